// dynsolve/core/activecontrol/control_setup.h, namespace dyn
// The controller set-up of the preliminary calculation: the counts at the
// end of the controller data file (kind "Act_in"), the controllers' blocks
// into the tables, sensor and actuator nodes turned into unknown numbers,
// the node each semi-active actuator acts through, then the brace lists, the
// limit-condition and semi-active files, and the delay ring.
#pragma once

#include <cstdint>

#include "dynsolve/core/activecontrol/control_tables.h"
#include "structure/model/model_records.h"

namespace dyn {

// READ_ACT_COUNTS  NC and the five maxima from the file's last two records.
// result out  0 read; 1 the file is not enabled for input; 2 it cannot be
//             opened; 3 its last two records cannot be read (NC may hold
//             the new count). On 1 and 2 n keeps its values.
void READ_ACT_COUNTS(ActiveControlCounts& n, int32_t& result);

// CHECK_ACT_COUNTS  0 when the counts fit what the control code holds
// (none negative, at most 100 actuators a controller); else 1 with a log line.
int32_t CHECK_ACT_COUNTS(const ActiveControlCounts& n);

// SEMIACT_FORCE_NODE  Node, unknown, end and dominant direction of
// semi-active actuator k of controller c: the j end when it has an unknown
// in the dominant direction, else the i end. error 1 when neither has, or
// the direction is (0, 0, 0); the entry is then left as it was.
void SEMIACT_FORCE_NODE(const int32_t& c, const int32_t& k, ActiveControlTables& t,
                        const Array1<NodeData>& nodes, const int32_t& n_unknown, int32_t& error);

// READ_CONTROLLER_BLOCK  One controller's block from unit 20 into the
// tables of c. status 0 read; 1 a record of the block cannot be read; 2 a
// size of the header exceeds its maximum of the count records or is
// negative. Both are logged with the controller number.
void READ_CONTROLLER_BLOCK(const int32_t& c, const ActiveControlCounts& n, ActiveControlTables& t,
                           const double& dt, int32_t& status);

// SETUP_ACTIVE_CONTROLLERS  Every controller's block, the sensor and
// actuator tables, the semi-active nodes and their log.
// result  out  0 done; 1 not enabled; 2 cannot be opened; 3 a block was
//              refused by READ_CONTROLLER_BLOCK (reading stops there); 4
//              the actuators of all controllers exceed the output record.
void SETUP_ACTIVE_CONTROLLERS(ActiveControlCounts& n, ActiveControlTables& t, const int32_t& n_unknown,
                              const double& dt, const Array1<NodeData>& nodes, int32_t& result);

// ACTIVE_CONTROL_SETUP  The whole sequence of the preliminary calculation.
// active_on   out  1 when the analysis runs with control.
// error_code  out  0, or CODE_ACTIVE_CONTROL_DATA when the controller data,
//                  limit-condition or semi-active file holds what cannot be
//                  used (sizes beyond their maxima, a record that cannot be
//                  read, another number of controllers, negative delays);
//                  CODE_ALLOCATION when the tables cannot be had. Cases
//                  whose controller file is not enabled or not found run
//                  without control (code 0).
void ACTIVE_CONTROL_SETUP(const int32_t& n_unknown, const double& dt, const Array1<NodeData>& nodes,
                          int32_t& active_on, int32_t& error_code);

}  // namespace dyn

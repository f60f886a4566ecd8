// dynsolve/core/activecontrol/actuator_display.h, namespace dyn
// The actuators as extra display members: what the main frame reads of the
// controller data file (end nodes and code of every actuator, and per
// controller its settings, target damping ratio, delay time and actuator
// count for the limit and semi-active dialogs), and the orientation of a
// member from its end nodes, in single precision as the display holds it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "display/display_model.h"

namespace dyn {

struct DisplayController {
    // kind, law number, control mode (header integer 11 when integer 12 is
    // not 0, else 1), evaluation-function code (integer 12).
    std::array<int32_t, 4> setting{};
    float target = 0.0f;       // target damping ratio
    float delay_time = 0.0f;   // [s]
    int32_t actuators = 0;
};

struct DisplayActuator {
    int32_t i_node = 0, j_node = 0;
    int32_t code = 0;       // the member's display code (field B)
    float kind_field = 0;   // controller kind + 0.5 (field D)
};

// READ_ACTUATORS_FOR_DISPLAY  Reads the controller data file of the case
// (kind "Act_in") whole: its count records, then every block.
// controllers, actuators  out  one entry per controller and per actuator,
//                              controller after controller.
// result  out  0 read; 1 the file is not enabled for input; 2 it cannot be
//              opened or its counts read; 3 a block cannot be read (the
//              controllers and actuators before it stay).
void READ_ACTUATORS_FOR_DISPLAY(std::vector<DisplayController>& controllers, std::vector<DisplayActuator>& actuators,
                                int32_t& result);

// ADD_ACTUATOR_DISPLAY_MEMBERS  The actuators of the case's controller data
// file as display members after the M0 members of the structure.
// mode 0 (count): total = M0 + the actuators, NC = the controllers, and the
//   per-controller data (setting, target damping ratio); nothing is drawn
//   from it yet. A file not enabled, missing or unreadable leaves total = M0
//   and NC = 0.
// mode 1 (fill): the caller has allocated the display model for total
//   members; members M0 + 1.. get the end nodes, element 0, group 1, the
//   actuator code, the controller kind + 0.5 and the orientation from the
//   nodes; the per-controller data gain delay time and actuator count. The
//   members beyond what fits the model's D are not written.
// A non-zero mode is stored back as 1.
void ADD_ACTUATOR_DISPLAY_MEMBERS(int32_t& mode, const int32_t& M0, int32_t& NC, int32_t& total,
                                  disp::DisplayModel& model, std::vector<DisplayController>& controllers);

// COUNT_ACTUATOR_MEMBERS  M0 plus the actuators of the controller data file
// (M0 when it is not enabled, missing or unreadable).
int32_t COUNT_ACTUATOR_MEMBERS(const int32_t& M0);

// MEMBER_ORIENTATIONS  The orientation matrices of display members first to
// last from their end nodes (MEMBER_ANGLES), into the model's member axes.
void MEMBER_ORIENTATIONS(const int32_t& first, const int32_t& last, disp::DisplayModel& model);

// OPEN_ACT_IN_AT_END  Opens the case's file of the kind on the unit for
// reading, positioned two records before its end (where the controller data
// file keeps its count records). 0 opened; 1 the kind is not enabled for
// input; 2 it is missing or cannot be opened.
int32_t OPEN_ACT_IN_AT_END(const int32_t& kind, const int32_t& unit);

// MEMBER_ANGLES  Plan angle A (of (dx, dy) from the x axis, -180..180) and
// elevation B (negative for a member rising from I to J) in degrees, and
// the orientation matrix, column by column: rows (cos A cos B, sin A cos B,
// -sin B), (-sin A, cos A, 0), (cos A sin B, sin A sin B, cos B).
void MEMBER_ANGLES(const std::array<float, 3>& xi, const std::array<float, 3>& xj, float& A, float& B,
                   std::array<float, 9>& orientation);

// ROTATION_FROM_ANGLES  Roll P, pitch Q, yaw R in degrees to nine reals,
// column by column; P = 0, Q = B, R = A gives MEMBER_ANGLES' matrix.
void ROTATION_FROM_ANGLES(const float& P, const float& Q, const float& R, std::array<float, 9>& out);

}  // namespace dyn

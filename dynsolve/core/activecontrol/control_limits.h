// dynsolve/core/activecontrol/control_limits.h, namespace dyn
// The two small files the user may change between analyses: the
// limit-condition file (kind "Act_lm": delay of each controller, its
// power-loss time, the limit force of each actuator) and the semi-active
// isolation file (kind "Act_mn": MR damper and control-type settings per
// controller). Read once per preliminary calculation on unit 20; a missing
// file means built-in values, and the driver then writes the file so that
// the next run finds it.
#pragma once

#include <cstdint>

#include "dynsolve/core/activecontrol/control_tables.h"

namespace dyn {

inline constexpr int ACT_FILE_UNIT = 20;

// READ_CONTROL_LIMITS
// n        in/out  NC and nact in; continuous_delay and max_delay_steps out
//                  (untouched when the file is missing or refused).
// t        in/out  delay steps and type of every controller, PowerLossTime,
//                  ForceLimit: zero first (the values of a missing file),
//                  then the file's.
// dt_file  out     the time increment of record 1 (informative only).
// status   out     0 read; 1 the file is missing; 2 refused: record 1 names
//                  another number of controllers, a delay step count is
//                  negative, or a record cannot be read (the log names it;
//                  every value is left at zero and the file untouched).
void READ_CONTROL_LIMITS(ActiveControlCounts& n, ActiveControlTables& t, double& dt_file, int32_t& status);

// WRITE_CONTROL_LIMITS  Writes the limit-condition file from the tables
// (records laid out 100 values a line). status 1 when the file cannot be
// written (logged), else 0.
void WRITE_CONTROL_LIMITS(const ActiveControlCounts& n, const ActiveControlTables& t, const double& dt,
                          int32_t& status);

// READ_SEMIACT_SETTINGS
// status   out     0 the file's values were read into SemiActiveSetting,
//                  SemiActiveType and SemiActiveParams; 1 the file is
//                  missing or its record 1 is 0 (no data): the built-in
//                  values of each controller's kind and law were set and the
//                  caller writes them; 2 refused: record 1 names another
//                  number of controllers, a record cannot be read, or the
//                  MR damper of a semi-active controller has a1 = a2 = 0
//                  with a0 or C0 set (logged; built-in values set, the file
//                  left as it is).
void READ_SEMIACT_SETTINGS(const ActiveControlCounts& n, ActiveControlTables& t, int32_t& status);

// WRITE_SEMIACT_SETTINGS  status 1 when the file cannot be written, else 0.
void WRITE_SEMIACT_SETTINGS(const ActiveControlCounts& n, const ActiveControlTables& t, int32_t& status);

// Built-in semi-active values of default row r (1..5; 1 for controllers
// other than kind 2, law + 1 for kind 2): control type number T, the MR
// damper's C0, a0, a1, a2 and the law parameters p2, p3, p4, as the
// single-precision constants widened.
struct SemiActiveDefaults {
    int32_t T = 0;
    double mr[4]{};
    double p[3]{};
};
SemiActiveDefaults semiactive_defaults(int32_t r);

}  // namespace dyn

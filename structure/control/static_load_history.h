// structure/control/static_load_history.h, namespace dyn
// The load curve of the static loading stage: up to ten breakpoints (time,
// value, shape code) per direction turned into one load factor per step.
#pragma once

#include <cstdint>

#include "platform/num/array.h"

namespace dyn {

// STATIC_LOAD_HISTORY  Fills column d of the per-step load table from the
// breakpoints of direction d: straight (code 1) or half-cosine (any other
// code) segments from the previous breakpoint, a step change where two times
// are equal, the last factor held to the end of the table.
// dt               in      load time step [s]; 0 or less leaves the column 0.
// n_step_less_one  in      n_step - 1; 1 or less leaves the column 0.
// t1               in      end of the stage [s]; segments are cut there.
// times, values    in      30 entries, direction d at 10(d-1)+1 .. 10d.
// shape_codes      in      30 entries, alike.
// table            in/out  (3, n_step): entry (d, k) the factor at time k dt;
//                          only row d is written, never past step n_step.
// n_step           in      steps of the table.
// direction        in      1..3.
// status           out     0 built; 1 the breakpoints need more steps than
//                          the table holds (a factor would be lost): the
//                          column holds the steps that fit, the log says
//                          which direction; the caller refuses the history
//                          (output code 23).
void STATIC_LOAD_HISTORY(const double& dt, const int& n_step_less_one, const double& t1,
                         Vec1<const double> times, Vec1<const double> values,
                         Vec1<const std::int32_t> shape_codes, Mat1<double> table, const int& n_step,
                         const int& direction, int& status);

}  // namespace dyn

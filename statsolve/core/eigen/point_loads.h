// statsolve/core/eigen/point_loads.h, namespace statsolve
// The load vector of one analysis state from the point loads of the static
// load cases: the point-load array holds three reals per equation, the case
// fastest (case c of equation i at 3(i − 1) + c), filled by
// PSEUDO_STATIC_LOAD_STATIC. Only cases 1 and 2 take part, each when its
// Control.load_point switch is non-zero; the third case and its factor
// never reach the vector. The vector is added to, never cleared; case 1 is
// added to the whole vector before case 2.
#pragma once

#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace statsolve {

// Add_point_ld  F(i) += f1 P(1, i) + f2 P(2, i) over the active cases.
// F  in/out  n reals (n <= 0: untouched).
void Add_point_ld(const double& f1, const double& f2, const double& f3, Vec1<double> F, const int& n,
                  const ControlRecord& control, Vec1<const double> point_load);

// ADD_POINT_LD_ZERO  The same, and the factor of an inactive case is set
// to 0 in the caller's variable (also when n <= 0), so that the caller's
// later use of the factors finds that case at zero.
void ADD_POINT_LD_ZERO(double& f1, double& f2, const double& f3, Vec1<double> F, const int& n,
                       const ControlRecord& control, Vec1<const double> point_load);

}  // namespace statsolve

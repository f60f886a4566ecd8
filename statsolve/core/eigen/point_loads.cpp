/*
 * Adds the first two point-load cases to a load vector through the static solver's shared routine.
 * The zeroing variant first clears the factors of switched-off cases in the caller's own
 * variables, then takes the same path.
 */
#include "statsolve/core/eigen/point_loads.h"

#include "statsolve/core/solver/parallel_solver.h"

namespace statsolve {

void Add_point_ld(const double& f1, const double& f2, const double&, Vec1<double> F, const int& n,
                  const ControlRecord& control, Vec1<const double> point_load)
{
    // The shared addition on one thread; the third case with factor 0.
    ADD_POINT_LD_PA(f1, f2, 0.0, F, n, control, point_load, 1);
}

void ADD_POINT_LD_ZERO(double& f1, double& f2, const double& f3, Vec1<double> F, const int& n,
                       const ControlRecord& control, Vec1<const double> point_load)
{
    if (control.load_point(1) == 0) f1 = 0.0;
    if (control.load_point(2) == 0) f2 = 0.0;
    Add_point_ld(f1, f2, f3, F, n, control, point_load);
}

}  // namespace statsolve

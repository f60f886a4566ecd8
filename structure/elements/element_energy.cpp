// structure/elements/element_energy.cpp
#include "structure/elements/element_energy.h"

namespace dyn {

// Integrates twelve end forces over a step by the trapezoidal rule; only the increment's
// half-product is returned, the whole work going into sum.
double ADD_ELEMENT_ENERGY(double& sum, Vec1<const double> F, Vec1<const double> dF,
                          Vec1<const double> du)
{
    double work = 0.0, h = 0.0;
    for (int i = 1; i <= 12; ++i) {
        work += F(i) * du(i);
        h += dF(i) * du(i);
    }
    h *= 0.5;
    sum += work + h;
    return h;
}

}  // namespace dyn

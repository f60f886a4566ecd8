// structure/elements/element_energy.h, namespace dyn
// The work of an element over a step, which the element and damper loops of
// both solvers add to their energy sums.
#pragma once

#include "platform/num/array.h"

namespace dyn {

// ADD_ELEMENT_ENERGY  The work of one element over the step with its end
// forces varying linearly: sum += Σ F(i) du(i) + h, h = ½ Σ dF(i) du(i).
// F, dF, du: 12 reals each, element axes (forces at the step start, their
// increments, the end displacement increments). Returns h.
double ADD_ELEMENT_ENERGY(double& sum, Vec1<const double> F, Vec1<const double> dF,
                          Vec1<const double> du);

}  // namespace dyn

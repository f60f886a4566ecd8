// modelwork/sections/torsion.cpp, namespace mw
#include "modelwork/sections/torsion.h"

#include <algorithm>
#include <cmath>

namespace mw {

// Orders the sides so that one zero test on the shorter covers both and guards the divisions; a 10
// by 10 square gives about 1406.
double RectTorsionConstant(double x, double y)
{
    const double u = std::min(x, y), v = std::max(x, y);
    if (u <= 0) return 0;
    const double k = 3.14159 * v / (2 * u);
    const double s = std::tanh(3 * k) / 243 + std::tanh(k) + std::tanh(5 * k) / 3125 + std::tanh(7 * k) / 16807;
    return u * u * u * v / 3 * (1 - 192 * u / (306.0184 * v) * s);
}

}  // namespace mw

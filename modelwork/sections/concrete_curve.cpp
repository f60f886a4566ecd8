// modelwork/sections/concrete_curve.cpp, namespace mw
#include "modelwork/sections/concrete_curve.h"

#include <cmath>

namespace mw {

namespace {

// The value as its field shows it, "%.3f", and reads it back.
float three_decimals(float v) { return float(std::round(double(v) * 1000.0) / 1000.0); }

}  // namespace

bool compute_concrete_curve(ConcreteCurve& c)
{
    if (c.ak1 == 0) return false;
    const float q1 = three_decimals(-c.q3 * c.r1);
    const float q2 = three_decimals(c.q3 * c.r2);
    const float q4 = three_decimals(c.q3 * c.r4);
    const float q5 = three_decimals(c.r5 * q1);
    const float d2 = q2 / c.ak1 + 0.01f * c.eps3;
    const float d3 = 0.01f * c.eps3 - 0.01f * c.eps4;
    const float d4 = -0.01f * c.eps_t - q1 / c.ak1;
    if (d2 == 0 || d3 == 0 || d4 == 0) return false;
    c.q1 = q1;
    c.q2 = q2;
    c.q4 = q4;
    c.q5 = q5;
    c.ak2 = (q2 - c.q3) / d2;
    c.ak3 = -(c.q3 - q4) / d3;
    c.ak4 = q5 / d4;
    return true;
}

}  // namespace mw

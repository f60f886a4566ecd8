// casehub/dcalcl.cpp
#include "casehub/dcalcl.h"

#include <cmath>

namespace casehub {

std::optional<double> newmark_beta(int method)
{
    switch (method) {
    case 1: return 0.0;
    case 2: return 0.25;
    case 3: return 1.0 / 6.0;
    case 4: return 0.3025;
    default: return std::nullopt;
    }
}

std::int32_t run_step_count(double t1, double t2, double dt)
{
    const double q = (t1 + t2) / dt;
    if (!(q > 0.0)) return 0;
    if (!(q < 2147483647.0)) return 2147483647;
    // A control-data file keeps six significant decimals of each real, so a
    // duration and a step that make a whole count of steps can divide up to
    // a part in 10^5 off it (and a single-precision quotient far less).
    const double whole = std::round(q);
    const double slack = 1.0e-5 * q;
    return static_cast<std::int32_t>(std::abs(q - whole) <= slack ? whole : std::floor(q));
}

bool damp_items(std::span<const std::int32_t, 6> I, std::span<const float, 11> R, Damp& out)
{
    Damp d;
    d.type = I[2];
    d.mode1 = I[4] < 1 ? 1 : I[4];
    d.mode2 = I[5] < 1 ? 2 : I[5];
    switch (d.type) {
    case 1: case 2: d.count = 1; break;
    case 3: d.count = 2; break;
    case 4: d.count = I[3] < 1 ? 2 : I[3]; break;
    default: d.count = 0; break;
    }
    if (d.count > DAMP_RATIOS) return false;
    for (std::size_t j = 1; j <= static_cast<std::size_t>(d.count); ++j) {
        d.first[j - 1] = static_cast<double>(R[j]);
        d.second[j - 1] = static_cast<double>(R[j + 5]);
    }
    out = d;
    return true;
}

}  // namespace casehub

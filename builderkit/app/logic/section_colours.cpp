/*
 * Converts a fibre value q and its reference p into a brush colour or a pen index, and lays out
 * the ring points of pipe cells. Both conversions go through the same guarded ratio and the same
 * limited step, so their scales share the middle step 50. The ring layout is independent of them,
 * and no function keeps state.
 */
#include "builderkit/app/logic/section_colours.h"

#include <cmath>

namespace sm::app {

namespace {

// q / p with a zero reference read as "beyond it" on the value's side.
float ratio(float p, float q)
{
    // A NaN q fails both comparisons and gives 0 here; with a usable p it passes through the
    // division, which is why the callers test for NaN.
    if (p == 0.0f || !std::isfinite(p)) return q > 0.0f ? 1.0f : (q < 0.0f ? -1.0f : 0.0f);
    return q / p;
}

// trunc(50 + 50 x), kept inside the int range before the cast.
std::int32_t scale_step(float x)
{
    const float a = 50.0f + 50.0f * x;
    // Limits are applied while the value is still a float, since casting one outside the int range
    // is undefined.
    if (a >= 101.0f) return 101;
    if (a <= -1.0f) return -1;
    return static_cast<std::int32_t>(a);
}

}  // namespace

void STRESS_COLOUR_RGB(std::int32_t& red, std::int32_t& green, std::int32_t& blue, const float& p,
                       const float& q)
{
    const float x = ratio(p, q);
    if (std::isnan(x)) {
        red = green = blue = 255;
    } else if (x <= -1.0f) {
        red = 100, green = 0, blue = 0;
    } else if (x >= 1.0f) {
        red = 0, green = 0, blue = 100;
    } else {
        // Here x lies strictly between -1 and 1. x = 0.5 gives a = 75 and (131, 131, 255); x =
        // -0.5 gives a = 25 and (255, 130, 130). Truncation keeps 0 <= x < 0.02 white, while x =
        // -0.01 already falls to 49.
        const std::int32_t a = scale_step(x);
        if (a == 50)
            red = green = blue = 255;
        else if (a < 50)
            red = 255, green = blue = 5 * a + 5;
        else
            red = green = 506 - 5 * a, blue = 255;
    }
}

void STRESS_COLOUR_INDEX_SM(std::int32_t& index, const float& p, const float& q)
{
    const float x = ratio(p, q);
    if (std::isnan(x)) {
        index = 50;
        return;
    }
    const std::int32_t a = scale_step(x);
    // Ratios beyond the reference reach this line, unlike in the colour routine: x = 3 arrives as
    // 101 and becomes 100.
    index = a > 100 ? 100 : (a < 1 ? 0 : a);
}

void PIPE_FIBRE_CELLS_SM(const float& D, const float& t, const int& n, std::vector<float>& points, int& per_ring,
                         const int& m)
{
    points.clear();
    per_ring = 0;
    if (n < 1 || m < 1) return;
    const float two_pi = 6.283185f;
    const float R = D / 2.0f, h = t / 2.0f;
    const int nm = n * m;
    points.assign(static_cast<std::size_t>(4 * nm), 0.0f);
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j < m; ++j) {
            // With n = 4 and m = 2, sector 1 has its points at -45 and 0 degrees and sector 2
            // starts at 45.
            const float theta = (static_cast<float>(i) - 1.5f) * two_pi / static_cast<float>(n) +
                                static_cast<float>(j) * two_pi / static_cast<float>(nm);
            const float c = std::cos(theta), s = std::sin(theta);
            const auto outer = static_cast<std::size_t>(2 * ((i - 1) * m + j));
            const auto inner = static_cast<std::size_t>(2 * (nm + (i - 1) * m + j));
            points[outer] = (R + h) * c;
            points[outer + 1] = (R + h) * s;
            points[inner] = (R - h) * c;
            points[inner + 1] = (R - h) * s;
        }
    }
    per_ring = nm;
}

}  // namespace sm::app

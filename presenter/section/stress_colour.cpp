/*
 * Turns a stress into a place on the colour scale, either as a pen index or as brush channels.
 * Both public functions take the signed ratio from stress_ratio, deal with NaN before any cast,
 * and share the truncation in scale_index, so pens and brushes change colour at the same stresses.
 */
#include "presenter/section/stress_colour.h"

#include <cmath>

namespace dynview {

namespace {

// The ratio r of the scale, guarded: NaN stays NaN for the callers to catch.
float stress_ratio(const StressLimits& limits, float stress, float reversed)
{
    const float limit = std::fabs(stress >= 0.0f ? limits[0] : limits[1]);
    float r;
    if (limit == 0.0f || !std::isfinite(limit))
        r = stress > 0.0f ? 1.0f : (stress < 0.0f ? -1.0f : 0.0f);
    else
        r = stress / limit;
    // The sign is turned after the limit was chosen: with limits 200 and 100, a stress of -50
    // reversed gives 0.5, not 0.25.
    return reversed != 0.0f ? -r : r;
}

// trunc(50 + 50 r) kept inside the int range before the cast.
std::int32_t scale_index(float r)
{
    const float c = 50.0f + 50.0f * r;
    if (c >= 101.0f) return 101;
    if (c <= -1.0f) return -1;
    return static_cast<std::int32_t>(c);
}

}  // namespace

void STRESS_COLOUR_INDEX(std::int32_t& index, const StressLimits& limits, const float& stress, const float& reversed)
{
    const float r = stress_ratio(limits, stress, reversed);
    if (std::isnan(r)) {
        index = 50;
        return;
    }
    const std::int32_t c = scale_index(r);
    index = c > 100 ? 100 : (c <= 0 ? 0 : c);
}

void STRESS_COLOUR_RGB(std::int32_t& red, std::int32_t& green, std::int32_t& blue, const StressLimits& limits,
                       const float& stress, const float& reversed)
{
    const float r = stress_ratio(limits, stress, reversed);
    if (std::isnan(r)) {
        red = green = blue = 255;
        return;
    }
    if (r <= -1.0f) {
        red = 100, green = 0, blue = 0;
        return;
    }
    if (r >= 1.0f) {
        red = 0, green = 0, blue = 100;
        return;
    }
    const std::int32_t c = scale_index(r);
    if (c == 50) {
        red = green = blue = 255;
    } else if (c < 50) {
        // At r = -0.5, c is 25 and green and blue are 130; r = 0.5 gives c = 75 and 130 for red
        // and green.
        red = 255, green = blue = 5 * c + 5;
    } else {
        red = green = 505 - 5 * c, blue = 255;
    }
}

}  // namespace dynview

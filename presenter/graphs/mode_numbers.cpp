// presenter/graphs/mode_numbers.cpp, namespace dynview
#include "presenter/graphs/mode_numbers.h"

#include <cmath>

namespace dynview {

// Works out the plain numbers behind an animated mode shape and its graph axes. The factor
// functions stand alone; for the vertical axis, mode_value_axis comes first and its step then
// feeds mode_value_ticks and mode_value_format.
float mode_sin_factor(float omega, float t, float a)
{
    const float wt = omega * t;
    return a * std::sin(wt);
}

float mode_damped_cos_factor(float omega, float h, float t, float a)
{
    const float wt = omega * t;
    const float decay = std::exp(-(h * omega * t));
    return decay * a * std::cos(wt);
}

float mode_damped_sin_factor(float omega, float h, float t, float a)
{
    const float wt = omega * t;
    const float decay = std::exp(-(h * omega * t));
    return decay * a * std::sin(wt);
}

ModeAxisTicks mode_axis_ticks(int n)
{
    // Integer division rounds down to the last whole tick: n = 57 gives last = 50.
    if (n > 49) return {10, 10 * (n / 10), "%3d"};
    if (n >= 11) return {5, 5 * (n / 5), "%2d"};
    if (n >= 1) return {1, n, "%2d"};
    return {1, 0, "%2d"};
}

ModeAxis mode_value_axis(float v)
{
    const double wide = v;
    if (wide < 0.1) return {0.1f, 0.02f};
    if (wide < 0.2) return {0.2f, 0.05f};
    if (wide < 0.3) return {0.3f, 0.05f};
    if (v < 0.5f) return {0.5f, 0.1f};
    if (v < 1.0f) return {1.0f, 0.2f};
    if (v < 2.0f) return {2.0f, 0.5f};
    if (v < 3.0f) return {3.0f, 0.5f};
    if (v <= 5.0f) return {5.0f, 1.0f};
    return {v, 1.0f};
}

int mode_value_ticks(const ModeAxis& axis, bool printed_period_graph)
{
    // Written as a negation so that a NaN step also returns 0.
    if (!(axis.step > 0.0f)) return 0;
    const float q = axis.top / axis.step + (printed_period_graph ? 0.5f : 1.0f);
    // Capped before the cast, since converting a float beyond the int range is undefined.
    return q >= 1.0e6f ? 1000000 : static_cast<int>(q);
}

const char* mode_value_format(float step)
{
    return step < 0.1f ? "%3.2f" : "%3.1f";
}

}  // namespace dynview

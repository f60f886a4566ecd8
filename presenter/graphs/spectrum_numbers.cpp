// presenter/graphs/spectrum_numbers.cpp, namespace dynview
#include "presenter/graphs/spectrum_numbers.h"

#include <algorithm>
#include <cmath>

namespace dynview {

// Stateless arithmetic turns a transform's length and time step into sample indices, axis figures
// and plot positions. Several of these rest on the record length, N times dt. Tests written as !(x
// > 0) or !(x >= 0) also catch NaN.
int spectrum_start_index(float start_time, float dt)
{
    if (!(dt > 0.0f)) return 1;
    const float q = start_time / dt + 1.0f;
    if (!(q >= 1.0f)) return 1;
    // The limit is applied before the cast, since a float beyond the int range cannot be
    // converted.
    if (q >= 2.0e9f) return 2000000000;
    return static_cast<int>(q);
}

int spectrum_points_shown(int n_fft, float dt, float max_frequency)
{
    const int half = n_fft / 2;
    const float whole = std::trunc(max_frequency);
    if (whole == 0.0f || !(dt > 0.0f)) return half;
    // With N = 1024, dt = 0.01 and 10.7 Hz, the whole 10 Hz gives 102.4, hence 102 points, fewer
    // than the half of 512.
    const float steps = static_cast<float>(n_fft) * dt * whole;
    if (!(steps >= 0.0f)) return 0;
    if (steps >= static_cast<float>(half)) return half;
    return static_cast<int>(steps);
}

float spectrum_axis_end(int points, int n_fft, float dt)
{
    const float length = static_cast<float>(n_fft) * dt;
    return length > 0.0f ? static_cast<float>(points) / length : 0.0f;
}

float spectrum_frequency_step(float f_end)
{
    if (f_end <= 1.0f) return 0.1f;
    if (f_end <= 10.0f) return 1.0f;
    if (f_end <= 20.0f) return 2.0f;
    if (f_end <= 30.0f) return 3.0f;
    if (f_end <= 50.0f) return 5.0f;
    if (f_end <= 100.0f) return 10.0f;
    if (f_end <= 1000.0f) return 100.0f;
    return f_end / 10.0f;
}

float PERIOD_POSITION(const float& record_length, const int& j)
{
    if (j == 0) return std::log10(2.0f * record_length) + 1.5f;
    return std::log10(record_length / static_cast<float>(j)) + 1.5f;
}

int spectrum_first_period_point(float record_length, int points)
{
    // Positions fall as j grows, so the first hit suffices. A 40.96 s record gives 2.51 at j = 4
    // and 2.41 at j = 5, so 5 is returned.
    for (int j = 0; j < points; ++j)
        if (PERIOD_POSITION(record_length, j) <= 2.5f) return j;
    return points;
}

float spectrum_scale(int graph_kind, int curve, float max_value, float second_max, float own_max)
{
    switch (graph_kind) {
    case 0:
    case 1: return max_value;
    case 9:
        if (curve == 3) return max_value;
        if (curve == 0) return second_max;
        return own_max;
    case 10: return curve == 3 ? max_value : second_max;
    default: return 1.0f;
    }
}

}  // namespace dynview

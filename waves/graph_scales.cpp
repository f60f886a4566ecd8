#include "waves/graph_scales.h"

#include <algorithm>
#include <cmath>

namespace qg::app {

void MAX_ABS_VALUE(const int& n, const float* values, float& result)
{
    result = 0.0f;
    for (int i = 0; i < n; ++i) result = std::max(result, std::abs(values[i]));
    if (n < 1 || result == 0.0f) result = 1.0f;
}

namespace {

// The n-th of 1, 2, 5, 10, 20, 50, ...
long long nice_step(int n)
{
    static constexpr int MANTISSA[3] = {1, 2, 5};
    long long decade = 1;
    for (int k = 0; k < n / 3 && decade < (1LL << 50); ++k) decade *= 10;
    return MANTISSA[n % 3] * decade;
}

}  // namespace

TimeAxisSteps TIME_AXIS_STEPS(const float& duration, const float& length, const float& tick_room,
                              const float& label_width, const float& label_gap)
{
    TimeAxisSteps s;
    if (!(duration > 0.0f) || !(length > 0.0f) || !std::isfinite(duration) || !std::isfinite(length)) return s;
    const double per_second = double(length) / double(duration);
    int n = 0;
    while (nice_step(n) * per_second < double(tick_room) && n < 60) ++n;
    const long long tick = nice_step(n);
    // Labels from 5 s on (5 is the third step), each on a tick; a record
    // too short for two of them takes the 1 and 2 s steps too, so that its
    // time axis is labelled at all.
    const auto fits = [&](int k) {
        return nice_step(k) % tick == 0 && nice_step(k) * per_second >= double(label_width) + double(label_gap);
    };
    int m = 2;
    while (!fits(m) && m < 60) ++m;
    if (double(nice_step(m)) * 2.0 > double(duration)) {
        for (int k = 0; k < 2; ++k)
            if (fits(k)) {
                m = k;
                break;
            }
    }
    const auto clamp_int = [](long long v) { return int(std::min<long long>(v, 1LL << 30)); };
    s.tick = clamp_int(tick);
    s.label = clamp_int(nice_step(m));
    s.mark = clamp_int(10 * tick);
    return s;
}

}  // namespace qg::app

namespace rg {

void LOG_SCALE_OFFSET(float& out, const float& x, const int& n) { out = std::log10(x / float(n + 1)) + 1.5f; }

}  // namespace rg

// presenter/graphs/load_curves.cpp, namespace dynview
#include "presenter/graphs/load_curves.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dynview {
namespace {

// The programme's own single-precision π of the sine transition.
constexpr float PI_SINGLE = 3.1415925f;

// Walks up to ten break points and writes the segment leading to each. p is the 1-based number of
// the last sample reached, t0 and f0 the time and factor of the previous break point.
void sample_curve(float* s, int n, float ts, float dt, const float* times, const float* factors,
                  const int* forms)
{
    int p = 1;
    float t0 = 0.0f, f0 = 0.0f;
    for (int k = 0; k < 10; ++k) {
        const float t = times[k], v = factors[k];
        // Times must not fall: with 0, 2, 5, 0 the fourth row ends the curve, which is how the
        // zero rows after the last point are recognised.
        if (t < t0) return;
        float te = t;
        int m = 0;
        if (t != t0) {
            // The 0.5 rounds to the nearest count: from 1 s to 3 s at a step of 0.5 s gives 4.5,
            // so 4 samples.
            te = std::min(t, ts);
            const float steps = (te - t0) / dt + 0.5f;
            // Only the samples inside the curve are written, so a count beyond
            // an int's range needs no more than to stay representable.
            m = !(steps >= 1.0f) ? 0 : steps >= 1.0e9f ? 1000000000 : static_cast<int>(steps);
        }
        if (m == 0) {
            // A break point at the same time, or less than half a step on, overwrites the current
            // sample, which makes a jump or sets the starting factor.
            s[p - 1] = v;
        } else {
            for (int i = 1; i <= m && p + i - 1 < n; ++i) {
                float value;
                if (forms[k] == 1) {
                    value = f0 + static_cast<float>(i) * (v - f0) / static_cast<float>(m);
                } else {
                    const float h = (v - f0) / 2.0f;
                    // The sine runs from -1 to 1, so the value leaves f0 level, passes f0 + h
                    // halfway and arrives level at f0 + 2h, which is v.
                    value = f0 + h +
                            h * std::sin(static_cast<float>(i) * PI_SINGLE / static_cast<float>(m) -
                                         PI_SINGLE / 2.0f);
                }
                s[p + i - 1] = value;
            }
            // Capping at n keeps s[p - 1] inside the curve for the next row, and the wider type
            // keeps the sum from overflowing.
            p = static_cast<int>(std::min<long long>(static_cast<long long>(p) + m, n));
        }
        if (t > ts) return;
        // The first two rows may both stand at time 0, a start value and a jump; a later row at 0
        // ends the curve.
        if (t == 0.0f && k >= 2) return;
        t0 = te;
        f0 = v;
    }
}

}  // namespace

void BUILD_LOAD_CURVES(std::span<float> samples, const int& n, const float& ts, const float& dt,
                       float& overall_max, float curve_max[3], const LoadProgramme& programme)
{
    const int count = n < 1 ? 0 : static_cast<int>(std::min<std::size_t>(samples.size() / 3, n));
    std::fill(samples.begin(), samples.end(), 0.0f);
    overall_max = 0.0f;
    for (int c = 0; c < 3; ++c) curve_max[c] = 0.0f;
    if (count < 1) return;
    // Three samples are the least for which the copy of the second-last sample below leaves a real
    // segment.
    if (count >= 3 && dt > 0.0f) {
        for (int c = 0; c < 3; ++c)
            sample_curve(samples.data() + static_cast<std::size_t>(c) * count, count, ts, dt, programme.times[c],
                         programme.factors[c], programme.forms[c]);
        for (int c = 0; c < 3; ++c) {
            float* s = samples.data() + static_cast<std::size_t>(c) * count;
            s[count - 1] = s[count - 2];
        }
    }
    for (int c = 0; c < 3; ++c) {
        const float* s = samples.data() + static_cast<std::size_t>(c) * count;
        for (int i = 0; i < count; ++i) curve_max[c] = std::max(curve_max[c], std::fabs(s[i]));
        overall_max = std::max(overall_max, curve_max[c]);
    }
}

int load_sample_total(float ts, float dt)
{
    // Written as a negation so that a NaN step is refused as well.
    if (!(dt > 0.0f)) return 0;
    const float total = (ts / dt + 2.0f) * 3.0f;
    // Tested before the cast, which is undefined for a float an int cannot hold. For 10 s at 0.5 s
    // the total is (20 + 2) * 3 = 66.
    if (!(total >= 0.0f) || total >= static_cast<float>(std::numeric_limits<int>::max() / 2)) return 0;
    return static_cast<int>(total);
}

float load_factor_at(std::span<const float> d1, int n, float dt, float t)
{
    n = std::min<int>(n, static_cast<int>(d1.size()));
    if (n < 1 || !(dt > 0.0f)) return 0.0f;
    const float q = t / dt;
    if (q < 0.0f) return d1[0];
    // The range is checked in float before the cast, so a very late time cannot overflow. Between
    // samples there is no interpolation: q = 3.7 reads sample 3.
    if (q >= static_cast<float>(n - 1)) return d1[n - 1];
    return d1[static_cast<std::size_t>(q)];
}

FactorAxis load_factor_axis(float m, bool print)
{
    if (print) {
        if (m < 1.0f) return {1.0f, 0.5f};
        if (m < 1.5f) return {1.5f, 0.5f};
        if (m < 2.0f) return {2.0f, 1.0f};
    } else {
        if (m <= 1.0f) return {1.0f, 0.5f};
        if (m <= 1.5f) return {1.5f, 0.5f};
        if (m <= 2.0f) return {2.0f, 1.0f};
    }
    // Above 2 the top is the next whole number, even for a whole maximum: 3.4 and 3.0 both give 4.
    return {std::floor(m) + 1.0f, 1.0f};
}

}  // namespace dynview

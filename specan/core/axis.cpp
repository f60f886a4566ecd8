/*
 * Scales a panel's largest value by powers of ten until its integer part is at most 30, then looks
 * that integer up for a tick count and an axis top. The equal step that follows is handed to fill,
 * which writes the ticks. Both spectrum entry points run the same spectrum_rule, while the wave
 * rule has its own tables. No state is kept between calls.
 */
#include "specan/core/axis.h"

#include <cmath>

namespace sa {

namespace {

// By leading value k = 1 .. 30: tick count and axis top − k.
constexpr int SPECTRUM_TICKS[31] = {0, 5, 4, 5, 5, 6, 4, 4, 3, 5, 6, 6, 7, 7, 3, 4, 6,
                                    6, 4, 4, 7, 6, 6, 6, 5, 7, 7, 7, 6, 6, 7};
// Read together with the counts: k = 12 rises by 2 to a top of 14, cut into 7 ticks of 2. Changing
// one table alone breaks the round steps.
constexpr int SPECTRUM_RISE[31] = {0, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 1, 2,
                                   1, 2, 1, 1, 3, 2, 1, 1, 3, 2, 1, 2, 1, 5};
// By leading value b = 0 .. 30.
constexpr int WAVE_TICKS[31] = {3, 2, 2, 2, 2, 3, 2, 2, 1, 2, 2, 2, 7, 7, 3, 4,
                                6, 6, 4, 4, 7, 6, 6, 6, 5, 7, 7, 7, 6, 6, 7};
// Entry 0 is reachable here, unlike in the spectrum tables, because the wave rule never scales a
// maximum below 1 upwards.
constexpr int WAVE_RISE[31] = {7, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 1,
                               2, 1, 2, 1, 1, 3, 2, 1, 1, 3, 2, 1, 2, 1, 5};

float power10(int i) { return std::pow(10.0f, float(i)); }

// Ticks are running sums, so the last one equals the axis top only to within float rounding.
void fill(Vec1<float> ticks, int count, float step)
{
    float sum = 0.0f;
    for (int j = 1; j <= count; ++j) {
        sum += step;
        ticks(j) = sum;
    }
}

void spectrum_rule(const float data_max, Vec1<float> ticks, int& count, const float user_max, int& range,
                   int& exponent)
{
    const float a = user_max != 0.0f ? user_max : data_max;
    // An empty panel gets one tick at zero; range and exponent keep the caller's values.
    if (a == 0.0f) {
        count = 1;
        ticks(1) = 0.0f;
        return;
    }
    if (a <= 1.0f) {
        range = 0;
        for (int i = 1; i <= 20; ++i) {
            const int k = int(a * power10(i));
            // Values of 0 to 2 are too coarse, so another digit is taken: 0.0256 gives 0, 2, then
            // 25 at i = 3, hence a top of 0.028 in 7 ticks of 0.004.
            if (k > 2 && k <= 30) {
                exponent = i;
                count = SPECTRUM_TICKS[k];
                fill(ticks, count, (float(k + SPECTRUM_RISE[k]) / power10(i)) / float(count));
                return;
            }
        }
    } else {
        for (int i = 1; i <= 20; ++i) {
            const float q = a / power10(i - 1);
            if (q <= 30.0f) {
                // For 250 the second pass gives k = 25: top 280, 7 ticks of 40, exponent 2.
                const int k = int(q);
                range = 1;
                exponent = i;
                count = SPECTRUM_TICKS[k];
                fill(ticks, count, float(k + SPECTRUM_RISE[k]) * power10(i - 1) / float(count));
                return;
            }
        }
    }
    // No power of ten fitted, so the unrounded maximum is the top and exponent stays unset.
    count = 5;
    fill(ticks, 5, a / 5.0f);
}

}  // namespace

void SPECTRUM_AXIS_TICKS(const float& data_max, Vec1<float> ticks, int& count, const float& user_max, int& range,
                         int& exponent)
{
    spectrum_rule(data_max, ticks, count, user_max, range, exponent);
}

void SPECTRUM_AXIS_TICKS_B(const float& data_max, Vec1<float> ticks, int& count, const float& user_max, int& range,
                           int& exponent)
{
    spectrum_rule(data_max, ticks, count, user_max, range, exponent);
}

void GRAPH_AXIS_TICKS_SA(const int& /*unused*/, const float& data_max, Vec1<float> ticks, int& count,
                         const float& user_max, int& range, int& exponent)
{
    const float a = user_max != 0.0f ? user_max : data_max;
    // The negated test also catches NaN, which would pass a plain a <= 0.
    if (!(a > 0.0f)) {
        count = 1;
        ticks(1) = 0.0f;
        return;
    }
    for (int i = 1; i <= 20; ++i) {
        const float q = a / power10(i - 1);
        if (q <= 30.0f) {
            // For 45 the second pass gives b = 4: top 50 in 2 ticks of 25.
            const int b = int(q);
            exponent = i;
            range = 1;
            count = WAVE_TICKS[b];
            fill(ticks, count, float(b + WAVE_RISE[b]) * power10(i - 1) / float(count));
            return;
        }
    }
    count = 5;
    const float step = a / 5.0f;
    fill(ticks, 4, step);
    ticks(5) = 4.0f * step + step;
}

}  // namespace sa

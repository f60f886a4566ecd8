// presenter/graphs/axis_ticks.cpp, namespace dynview
#include "presenter/graphs/axis_ticks.h"

namespace dynview {
namespace {

// Row d (1..29): tick count and axis top in leading-value units.
constexpr int TICK_COUNT[30] = {0, 5, 4, 5, 5, 6, 4, 4, 3, 5, 6, 6, 7, 7, 3, 4,
                                6, 6, 4, 4, 7, 6, 6, 6, 5, 7, 7, 7, 6, 6};
// Each top is at least d + 1, so the value stays below the axis end: d = 7 gives 8, in 4 ticks of
// 2.
constexpr int AXIS_TOP[30] = {0, 2, 3, 4, 5, 6, 8, 8, 9, 10, 12, 12, 14, 14, 15, 16,
                              18, 18, 20, 20, 21, 24, 24, 24, 25, 28, 28, 28, 30, 30};
constexpr int SEARCH_STEPS = 20;

// Ticks are numbered from 1 and start one step above zero; the last is the axis top, up to
// rounding of the running sum.
void fill(Vec1<float> ticks, int count, float step)
{
    float t = 0.0f;
    for (int j = 1; j <= count; ++j) {
        t += step;
        ticks(j) = t;
    }
}

}  // namespace

// Scales the value to a leading part below 30 and looks up a round axis: 0.045 becomes 4.5 at
// decade 2, giving 5 ticks of 0.01 up to 0.05.
void AXIS_TICKS(const float& fallback, Vec1<float> ticks, int& count, const float& value, int& size_class,
                int& decade)
{
    float a = value;
    if (a == 0.0f) a = fallback;
    // With the fallback also 0 there is a single tick at 0, and size_class and decade keep the
    // caller's values.
    if (a == 0.0f) {
        count = 1;
        ticks(1) = 0.0f;
        return;
    }
    if (a <= 1.0f) {
        size_class = 0;
        float power = 1.0f;
        for (int p = 1; p <= SEARCH_STEPS; ++p) {
            power *= 10.0f;
            const float q = a * power;
            // Compared as a real first: a value that never reaches 3 must not
            // be converted at a size an int cannot hold.
            if (q >= 3.0f && q < 30.0f) {
                const int d = static_cast<int>(q);
                decade = p;
                count = TICK_COUNT[d];
                const float top = static_cast<float>(AXIS_TOP[d]) / power;
                fill(ticks, count, top / static_cast<float>(count));
                return;
            }
            if (q >= 30.0f) break;
        }
    } else if (a > 1.0f) {
        float power = 1.0f;
        for (int p = 1; p <= SEARCH_STEPS; ++p) {
            const float q = a / power;
            // For example, 250 gives q = 25 at decade 2 while power is 10: top 280, 7 ticks of 40.
            if (q < 30.0f) {
                const int d = static_cast<int>(q);
                decade = p;
                size_class = 1;
                count = TICK_COUNT[d];
                const float top = static_cast<float>(AXIS_TOP[d]) * power;
                fill(ticks, count, top / static_cast<float>(count));
                return;
            }
            power *= 10.0f;
        }
    }
    // Negative values and those outside the searched decades end here, split into fifths with
    // decade unchanged: -10 gives -2 to -10.
    count = 5;
    fill(ticks, count, a / 5.0f);
}

const char* amplitude_label_format(int size_class, int decade)
{
    static const char* const below_one[4] = {"%4.1f", "%4.2f", "%4.3f", "%5.4f"};
    static const char* const above_one[4] = {"%4.2f", "%4.1f", "%4.0f", "%5.0f"};
    // Decades outside 1 to 4 have no format, so a caller must test for null before printing.
    if (decade < 1 || decade > 4) return nullptr;
    return size_class == 0 ? below_one[decade - 1] : above_one[decade - 1];
}

}  // namespace dynview

// specan/app/logic/axis_labels.cpp, namespace sa::app
#include "specan/app/logic/axis_labels.h"

#include <cstdio>

namespace sa::app {

// The exponent is checked against the length of the chosen table, six entries for range 1 and four
// otherwise, before it is used as an index. Formats of panel 2 hold two conversions and the others
// one, so whoever prints with the result must pass as many values.
const char* value_label_format(int panel, int range, int exponent)
{
    static const char* const acc_above[6] = {"%4.2f(%4.2f)", "%4.1f(%4.2f)", "%4.0f(%4.2f)",
                                             "%5.0f(%5.2f)", "%6.0f(%6.2f)", "%7.0f(%7.2f)"};
    static const char* const acc_below[4] = {"%4.1f(%4.2f)", "%4.2f(%4.2f)", "%4.3f (%4.2f)", "%5.4f (%4.2f)"};
    static const char* const above[6] = {"%4.2f", "%4.1f", "%4.0f", "%5.0f", "%6.0f", "%7.0f"};
    static const char* const below[4] = {"%4.1f", "%4.2f", "%4.3f", "%5.4f"};
    const bool acc = panel == 2;
    if (range == 1) return exponent >= 1 && exponent <= 6 ? (acc ? acc_above : above)[exponent - 1] : nullptr;
    return exponent >= 1 && exponent <= 4 ? (acc ? acc_below : below)[exponent - 1] : nullptr;
}

std::string value_label(int panel, int range, int exponent, float q)
{
    const char* f = value_label_format(panel, range, exponent);
    // A decade without a format gives an empty text; the null pointer must not reach snprintf.
    if (!f) return {};
    char b[64];
    // With q = 6000 and exponent 4 in range 1 this writes " 6000( 6.12)", since 6000 / 980 = 6.12.
    if (panel == 2) std::snprintf(b, sizeof b, f, double(q), double(q / 980.0f));
    else std::snprintf(b, sizeof b, f, double(q));
    return b;
}

// Each limit belongs to its own step: 10 gives 1, while 10.5 already gives 2. Above 1000 the axis
// is cut into ten, so 2500 gives 250.
float frequency_step(float fmax)
{
    if (fmax <= 1.0f) return 0.1f;
    if (fmax <= 10.0f) return 1.0f;
    if (fmax <= 20.0f) return 2.0f;
    if (fmax <= 30.0f) return 3.0f;
    if (fmax <= 50.0f) return 5.0f;
    if (fmax <= 100.0f) return 10.0f;
    if (fmax <= 1000.0f) return 100.0f;
    return fmax / 10.0f;
}

const char* wave_label_format(int range, int exponent)
{
    static const char* const above[5] = {"%4.1f", "%4.0f", "%4.0f", "%5.0f", "%6.0f"};
    static const char* const below[5] = {"%4.1f", "%4.2f", "%4.3f", "%5.4f", "%6.4f"};
    if (exponent < 1 || exponent > 5) return nullptr;
    return range == 1 ? above[exponent - 1] : below[exponent - 1];
}

std::string axis_number(float v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%4.1f", double(v));
    return b;
}

void fit_x_labels(std::vector<XLabel>& labels, int right, int margin)
{
    for (std::size_t k = 0; k < labels.size(); ++k) {
        XLabel& l = labels[k];
        if (l.left + l.width <= right - margin) continue;
        // With right 100 and margin 2, a label 20 wide at 90 ends at 110 and moves to 78. A
        // neighbour covering 60 to 80 would need 82 and is hidden.
        l.left = right - margin - l.width;
        for (std::size_t j = k; j-- > 0;) {
            if (!labels[j].shown) continue;
            if (labels[j].left + labels[j].width + margin > l.left) labels[j].shown = false;
            else break;
        }
    }
    // Labels closer than `margin` to the next (a narrow panel, long
    // numbers): every second, third, ... label, the fewest left out that
    // keeps each clear of the next by its own room.
    const std::vector<XLabel> fitted = labels;
    // The last step equals the number of labels and leaves at most the first one shown, which is
    // always clear, so a non-empty list returns from inside the loop.
    for (std::size_t step = 1; step <= labels.size(); ++step) {
        bool clear = true;
        int last_right = 0;
        bool any = false;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            labels[k].shown = fitted[k].shown && k % step == 0;
            if (!labels[k].shown) continue;
            // A gap of exactly the margin is enough.
            if (any && labels[k].left < last_right + margin) clear = false;
            last_right = labels[k].left + labels[k].width;
            any = true;
        }
        if (clear) return;
    }
}

}  // namespace sa::app

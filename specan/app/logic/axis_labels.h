// specan/app/logic/axis_labels.h, namespace sa::app
// The texts and steps of the spectrum panels' axes: the value label format
// by panel, range flag and decade number (the acceleration panel adds the
// value in units of g), the frequency axis step, and the signed labels of
// the printed wave panel.
#pragma once
#include <string>
#include <vector>

namespace sa::app {

// The format of a value label; nullptr where the decade writes none.
const char* value_label_format(int panel, int range, int exponent);
// The label of tick value q (the acceleration panel: q and q / 980).
std::string value_label(int panel, int range, int exponent, float q);
// The frequency axis's step for the highest frequency shown.
float frequency_step(float fmax);
// The printed wave panel's label format; nullptr beyond the table.
const char* wave_label_format(int range, int exponent);
// The screen x labels, "%4.1f".
std::string axis_number(float v);

// One x label: its left end and its width, in pixels.
struct XLabel {
    int left = 0, width = 0;
    bool shown = true;
};
// Labels of an axis, left to right, kept inside the panel whose right edge
// is `right`: a label that passes it moves left until it ends `margin`
// units before it, and a label the moved one would then touch (closer than
// `margin`) is not shown. Where labels still stand closer than `margin` to
// the next, only every second (third, ...) is shown, the fewest left out
// that keeps them apart.
void fit_x_labels(std::vector<XLabel>& labels, int right, int margin = 2);

}  // namespace sa::app

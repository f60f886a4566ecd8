// dynview/graphs/mode_graph.h, namespace dynview
// The period graph of the mode window: natural frequency, natural period
// and damping factor of every mode against the mode number, each on its
// own vertical scale (the period on the left axis, the damping 0 to 20 %
// on the right, the frequency reaching nine tenths of the height).
//
// Screen layout in a client area w x h: W = w - 40 from x0 = 30, H = h - 40
// above y0 = H + 20.
#pragma once

#include <algorithm>
#include <vector>

#include "appkit/logic/canvas.h"

namespace dynview {

inline constexpr ui::Colour MODE_BACKGROUND = ui::rgb(0, 40, 100);

// The natural period table: per mode its frequency (Hz), period (s) and
// damping ratio; max_* the largest of each column.
struct PeriodTable {
    std::vector<float> frequency, period, damping;
    float max_frequency = 0.0f, max_period = 0.0f, max_damping = 0.0f;
    int modes() const { return static_cast<int>(std::min({frequency.size(), period.size(), damping.size()})); }
};

struct ModeGraphGeometry {
    int extent_x = 0, extent_y = 0, origin_x = 0, origin_y = 0;
    float step_x = 0.0f, scale_y = 0.0f;
};

// DrawPeriodGraph  Axes, mode-number ticks, the period and damping scales,
// the legend and the three curves; 1 drawn, 0 no room or no modes.
int DrawPeriodGraph(appkit::Canvas& c, int width, int height, const PeriodTable& table, ModeGraphGeometry& g);

}  // namespace dynview

// presenter/graphs/mode_graph.h, namespace dynview
// The period graph of the mode window: natural frequency, natural period
// and damping factor of every mode against the mode number, each on its
// own vertical scale (the period on the left axis, the damping 0 to 20 %
// on the right, the frequency reaching nine tenths of the height).
//
// Screen layout in a client area w x h: W = w - 40 from x0 = 30, H = h - 40
// above y0 = H + 20.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/frame/print_frame.h"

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
// PrintPeriodGraph  The same graph on paper in `frame` (axis from 2u right
// of its left, on its bottom; u = page.lineHeight): black labels in the
// print fonts, the series in the page's black pens 5, 4, 3 (in colour
// 2-pixel red, blue, black), one tick fewer than the screen, the damping
// labels outside the right end, the titles below; no caption, no ground.
// Everything stays inside the frame: the plot ends 5u inside its right,
// the legend stands in a band of 5u above the plot (no curve reaches it)
// and the curves stop at the plot's edges.
int PrintPeriodGraph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame,
                     const PeriodTable& table, ModeGraphGeometry& g);

// The participation factors of every mode: |beta| in X, Y and up-down,
// with the frequency (Hz) and period (s) of the mode; max_beta the largest
// of the three columns, max_frequency and max_period of theirs.
struct ParticipationTable {
    std::vector<float> beta[3], frequency, period;
    float max_axis[3] = {};
    float max_beta = 0.0f, max_frequency = 0.0f, max_period = 0.0f;
    int modes() const
    {
        return static_cast<int>(std::min({beta[0].size(), beta[1].size(), beta[2].size(), frequency.size(),
                                          period.size()}));
    }
};

// How the participation factors are shown: against the mode number (0),
// the frequency (1) or the period (2); all directions (0) or one (1 X,
// 2 Y, 3 up-down); a horizontal axis limited to user_max (Hz or s) when
// user_max_on is 1 and user_max > 0.
struct ParticipationOptions {
    int x_axis = 0, direction = 0, user_max_on = 0;
    float user_max = 0.0f;
};

// DrawParticipationGraph  Axes, ticks, legend and a stem with a circle for
// every mode whose factor exceeds one per cent of the largest; over the
// frequency or the period each stem carries its mode number. 1 drawn, 0 no
// room, no modes or an axis choice outside 0..2.
int DrawParticipationGraph(appkit::Canvas& c, int width, int height, const ParticipationTable& table,
                           const ParticipationOptions& o, ModeGraphGeometry& g);
// PrintParticipationGraph  The same graph on paper, as PrintPeriodGraph
// puts it there; circles of radius int(0.3 u), the stems' mode numbers in
// the print value font, the horizontal, graph and vertical titles below.
int PrintParticipationGraph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame,
                            const ParticipationTable& table, const ParticipationOptions& o, ModeGraphGeometry& g);

// The caption of the mode window at its top left over the dark blue
// background that fills the whole client area: the largest natural period,
// or the largest participation factor of the directions shown.
void DrawModeCaption(appkit::Canvas& c, int width, int height, const std::string& text);
std::string period_caption(float max_period);
std::string participation_caption(float max_beta);

}  // namespace dynview

// appkit/logic/fibre_graphs.h, namespace appkit
// The two graphs of one fibre (or spring) of a section window, shared by
// the presenters' section windows: its value over time (the history) and
// its value against its deformation (the stress-strain or force curve). On
// the screen they fill the client area; on paper the print frame. The
// value axes come from the fixed axis table (axis_range.h), so that two
// windows of one quantity compare at a glance.
#pragma once

#include <span>
#include <string>

#include "appkit/logic/canvas.h"

namespace appkit {

// What the graphs draw: `values` (the ordinate) and `strains` (the
// abscissa of the curve) one a step, `steps` of them, the largest absolute
// values, and the time of the steps (1 / dt, 1 / steps, steps x dt). With
// `load_steps` the x variable is the load step of a static analysis: the
// curve starts at the unloaded origin and the history puts step j at j.
struct FibreGraphData {
    std::span<const float> values, strains;
    int steps = 0;
    float largest_value = 0.0f, largest_strain = 0.0f;
    float inverse_dt = 0.0f, inverse_steps = 0.0f, duration = 0.0f;
    bool load_steps = false;
    // The values are a run's stored steps: value j (from 0) at (j + 1) dt,
    // the time the solver stored it; else value j at j dt.
    bool stored_steps = false;
    // With `load_steps`, the solver's load steps per stored step: the
    // history's axis names stored step s by load step s times it.
    int load_step_interval = 1;
};

// The axis captions of the curve: on screen the vertical one above the
// value axis at `vertical_dx` from the origin, the horizontal one
// `horizontal_inset` pixels in from the right end of the strain axis; on
// paper the vertical one above the plot at its axis, the horizontal one
// under the strain labels at the plot's right end. The fibre's own:
// "Sigma_x" and "Epsilon_x".
struct CurveCaptions {
    std::string vertical = "Sigma_x", horizontal = "Epsilon_x";
    int vertical_dx = -30;
    int horizontal_inset = 55;
};

// The print settings (nullptr: the screen's). On paper every label stands
// outside the plot, clear of its grid and inside the picture (the plot
// leaves the room, a character half the font's height): the values in a
// column right-aligned half a line unit left of the plot, each centred on
// its grid line; the strain or time labels in a row a quarter line below
// it, each centred under its grid line, one that would touch the label
// before it left out; `line_unit` device units a line.
struct FibreGraphPrint {
    int axis_width = 1;     // axes and grids
    int curve_width = 1;
    // Colour printing: white axes and grids over the print colour, the
    // curve in red; else black.
    bool colour = false;
    // The graph prints on the paper's white (no print colour under it):
    // its axes and grids stay black in colour printing too.
    bool white_ground = false;
    ui::Font font;
    int line_unit = 40;
};

// Where the graph was drawn, for the step marker: pixel of (x, value) is
// (trunc(x x_scale + origin_x), trunc(origin_y - value y_scale)); `shown`
// false when nothing was drawn (no area, no steps).
struct FibreGraphLayout {
    bool shown = false;
    int half_width = 0, half_height = 0, origin_x = 0, origin_y = 0;
    float x_scale = 0.0f, y_scale = 0.0f;
};

// The history in (left, top, right, bottom). Screen: time axis from
// (left + 40) across width right - left - 50, value axis of half height
// (bottom - top - 40) / 2 about top + 20 + that half; the time labelled
// every second (5 s past 13 s, 10 s past 50 s) with white grid lines, the
// values at the axis table's ticks, the curve in red.
FibreGraphLayout draw_fibre_history(Canvas& c, const FibreGraphData& d, int left, int top, int right, int bottom,
                                    const FibreGraphPrint* print);

// The curve in (left, top, right, bottom): origin in the middle (screen:
// half sizes (width - 40) / 2 and (height - 60) / 2, 20 pixels in from the
// left and top), both axes at the axis table's ticks with grid lines and
// labels either side, the captions, the curve in red.
FibreGraphLayout draw_fibre_curve(Canvas& c, const FibreGraphData& d, const CurveCaptions& captions, int left,
                                  int top, int right, int bottom, const FibreGraphPrint* print);

// The screen font of the section windows ("ＭＳ　ゴシック", 16 high) and their
// light background (160, 200, 160).
ui::Font section_screen_font();
inline constexpr ui::Colour SECTION_LIGHT = ui::rgb(160, 200, 160);

}  // namespace appkit

// presenter/graphs/frequency_graph.h, namespace dynview
// The frequency-response window's picture: |H| of the output freedom
// against the period of the harmonic input, on a blue ground with a grid
// whose period labels start at the first period; and the checks of the
// window's settings before anything is computed.
//
// Screen layout in a client area w x h: W = w - 70 from L = 50, H = h - 60
// above B = 10 + H.
#pragma once

#include <vector>

#include "appkit/logic/canvas.h"
#include "presenter/frame/projection.h"

namespace dynview {

inline constexpr ui::Colour FREQUENCY_BACKGROUND = ui::rgb(0, 10, 250);

// The curve of N + 1 points (points 0 to N) and the modes it used.
struct FrequencyCurve {
    std::vector<double> magnitude, phase, period;
    int modes_used = 0;
    int divisions = 0;
    // N + 10 values each, as the computation may use them.
    void resize(int n)
    {
        divisions = n;
        magnitude.assign(std::size_t(n) + 10, 0.0);
        phase.assign(std::size_t(n) + 10, 0.0);
        period.assign(std::size_t(n) + 10, 0.0);
    }
};

// The first failing check of the settings, in the window's order (output
// node, load factor, input node of a nodal load, divisions, periods); null
// when they pass.
const char* frequency_refusal(int output_node, float load_factor, int input_kind, int input_node, int divisions,
                              float start_period, float end_period, int node_count);

// DrawFrequencyResponse  The ground, the grid with its labels, the frame,
// the captions and the curve; the ground only without points.
void DrawFrequencyResponse(appkit::Canvas& c, int width, int height, const FrequencyCurve& curve);

// PrintFrequencyResponseGraph  The same graph on paper in the print frame,
// every size times the print scale s: the plot box 0.85 of the frame wide
// and 0.8 high, 70 s from its left and 10 s below its top; the grid in the
// same thin blue, frame, captions and curve in black, one "ＭＳ　明朝" font
// of 16 s for every text, labels of the value axis to two decimals.
void PrintFrequencyResponseGraph(appkit::Canvas& c, const FrameRect& frame, float s, const FrequencyCurve& curve);

}  // namespace dynview

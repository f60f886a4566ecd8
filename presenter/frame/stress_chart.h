// presenter/frame/stress_chart.h, namespace dynview
// The nondimensional stress chart of a chain of members (the member-stress
// window): one equal cell per member along the horizontal axis, the ratios
// N/Np, My/Myp, Mz/Mzp and the plastic function at the members' section
// positions on a scale from -1.0 to 1.0, and the plastic hinges of the step
// as coloured stretches on the zero line.
#pragma once

#include <cstdint>
#include <span>

#include "appkit/logic/canvas.h"
#include "presenter/frame/frame_scene.h"

namespace dynview {

// A chain as the chart reads it: member numbers (from 1) in chain order and
// the direction of each (+1 along the chain, -1 against it), borrowed from
// whoever holds the chain.
struct ChainSpans {
    std::span<const std::int32_t> members;
    std::span<const std::int32_t> directions;
};

// Geometry of the chart: width W, half height H, zero line y0, left edge x0,
// cell width e.
struct ChartGeometry {
    int W = 0, H = 0, y0 = 0, x0 = 0;
    float e = 0.0f;
};
// Screen: from the WindowFrame's right R and bottom B, W = R - 60, H =
// trunc((B - 70) / 2), y0 = H + 30, x0 = 40. Print: from the PrintFrame and
// the line height u, W = right - left, H = trunc((bottom - top) / 2),
// y0 = top + H, x0 = left + 2u. e = W / n.
ChartGeometry chart_geometry(const FrameScene& s, int n);

// DrawNondimStressChart (print: PrintNondimStressChart by the scene): the
// scale labels, member and end-node numbers, cell ticks and axes; from step
// 1 on (limited to the loaded steps) the captions, the four polylines and
// the hinge stretches. Nothing unless W >= 1, H >= 1 and the chain has a
// member.
void DrawNondimStressChart(appkit::Canvas& c, const FrameScene& s, const ChainSpans& chain, int step);

// PaintMemberStressChart: the dark background and the screen chart.
void PaintMemberStressChart(appkit::Canvas& c, const FrameScene& s, const ChainSpans& chain, int step);

}  // namespace dynview

/*
 * Prints the structure window's picture as a page. PrintPlanePage lays out the furniture and
 * listing, gets the frame and scale from what is left, maps the model through the window's view
 * onto the paper and hands that mapping to DrawStructureModel. That one builds a reduced copy of
 * the model for the builder's drawing routine and then adds the load arrows, using the same
 * mapping so that arrows and nodes coincide.
 */
#include "planemodel/app/logic/plane_print.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "builderkit/app/logic/builder_window.h"

namespace pm::app {

namespace {
constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour PAPER = ui::rgb(255, 255, 255);

// Meant for counts and indexes that are not negative; a negative k would wrap to a huge size.
std::size_t z(int k) { return static_cast<std::size_t>(k); }
}  // namespace

void PrintNodeMaxValueArrow(appkit::Canvas& c, const PlaneModel& pm, const Projected& paper, int n, int j, int k,
                            float reference, float arrow_size)
{
    ArrowPoints a;
    if (node_load_arrow(pm, n, j, k, reference, arrow_size, a)) draw_arrow_strokes(c, paper, a);
}

void DrawStructureModel(appkit::Canvas& c, const PlaneModel& pm, const Projected& paper,
                        const appkit::OptionSettings& options, const sm::app::PrintSettings& print, float s,
                        float arrow_size)
{
    // The builder's print form over the live part of the model: the
    // restraint classes in the builder's boundary codes, a member on a
    // deleted node joining nothing.
    const sm::BuilderModel& m = pm.m;
    // Deleted nodes and dropped members keep their slots in this copy, with zero restraint and
    // mass or the ends {0, 0}, so numbers still match the paper points and the model's tables.
    sm::BuilderModel shown;
    shown.nNodes = std::min<int>(m.nNodes, static_cast<int>(paper.x.size()));
    shown.nMembers = std::min<int>(m.nMembers, static_cast<int>(m.memberNodes.size()));
    shown.nodeHasRestraint.assign(z(shown.nNodes), 0);
    shown.nodeMass.assign(z(shown.nNodes), {0.0f, 0.0f});
    std::vector<sm::app::ScreenPoint> points(z(shown.nNodes));
    for (int n = 1; n <= shown.nNodes; ++n) {
        const std::size_t i = z(n - 1);
        points[i] = {paper.x[i], paper.y[i]};
        if (!live_node(pm, n)) continue;
        // The field carries the restraint class here, not the 0 or 1 that store_node writes into
        // the model's own table.
        if (i < pm.restraintClass.size()) shown.nodeHasRestraint[i] = pm.restraintClass[i];
        if (i < m.nodeMass.size()) shown.nodeMass[i] = m.nodeMass[i];
    }
    shown.memberNodes.assign(z(shown.nMembers), {0, 0});
    shown.memberGroup.assign(z(shown.nMembers), 0);
    shown.memberRotation.assign(z(shown.nMembers), 0.0f);
    for (int k = 1; k <= shown.nMembers; ++k) {
        const auto& ends = m.memberNodes[z(k - 1)];
        // An end must be live and also within the copy, which is shorter than the model when the
        // paper mapping holds fewer nodes.
        if (live_node(pm, ends[0]) && live_node(pm, ends[1]) && ends[0] <= shown.nNodes && ends[1] <= shown.nNodes)
            shown.memberNodes[z(k - 1)] = ends;
        if (z(k - 1) < m.memberGroup.size()) shown.memberGroup[z(k - 1)] = m.memberGroup[z(k - 1)];
        if (z(k - 1) < m.memberRotation.size()) shown.memberRotation[z(k - 1)] = m.memberRotation[z(k - 1)];
    }
    sm::app::MemberAxesPicture axes;
    // Views the model's coordinates without copying them, so pm has to stay unchanged until the
    // call below returns.
    axes.xyz = std::span(m.nodeXyzFile.data(), std::min(z(shown.nNodes), m.nodeXyzFile.size()));
    axes.paper = paper.map;
    axes.length = 100.0f * arrow_size;
    sm::app::DrawStructureModel(c, shown, points, options, print, s, &axes);

    const int k = options.static_load;
    if (k < 1 || k > 3) return;
    const float reference = load_reference(pm, k);
    if (reference == 0.0f) return;
    // Selected after the builder's drawing, because PrintNodeMaxValueArrow sets no pen of its own
    // and uses the current one.
    c.pen(RED, print.graphLineWidth);
    for (int n = 1; n <= shown.nNodes; ++n) {
        // This test is needed here: node_load_arrow accepts a deleted node whose loads are still
        // in its row.
        if (!live_node(pm, n)) continue;
        for (int j = 0; j < 3; ++j) PrintNodeMaxValueArrow(c, pm, paper, n, j, k, reference, arrow_size);
    }
}

float PrintPlanePage(appkit::Canvas& c, int L0, int T0, int R0, int B0, const PlaneModel& pm, const PlanePage& page,
                     sm::app::PrintSettings print, Projected& paper)
{
    appkit::PageTexts texts = page.texts;
    texts.program_title = sm::app::PRINT_TITLE;
    appkit::PrintPageLayout layout = appkit::DrawPageFurniture(c, L0, T0, R0, B0, texts, false);
    appkit::write_caption_columns(c, layout, "Shape of the Frame Structure", appkit::option_file_lines(page.files),
                                  appkit::option_mark_lines(page.options));
    const auto [left, top, right, bottom] = layout.print_area;
    // print is the function's own copy, so the caller's settings keep their line height.
    print.lineHeight = layout.lineHeight;
    sm::app::PrintFrame frame;
    // Fills frame and returns the scale. Both must exist before on_paper, which puts the picture's
    // top left corner at the frame's and scales by s.
    const float s = sm::app::SetPrintFrame({left, top, right, bottom}, right - left, bottom - top, page.window.width,
                                           page.window.height, frame);
    sm::app::DrawPrintFrameFilled(c, frame, print);
    // Limits the model and its arrows to the frame. The clip is lifted again afterwards so that
    // later drawing on this canvas is not cut off.
    c.clip(frame.left, frame.top, frame.right, frame.bottom);
    paper = on_paper(project(pm, page.window), s, frame.left, frame.top);
    DrawStructureModel(c, pm, paper, page.options, print, s, page.arrowSize);
    c.clip_none();
    return s;
}

}  // namespace pm::app

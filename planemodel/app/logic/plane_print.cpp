#include "planemodel/app/logic/plane_print.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "builderkit/app/logic/builder_window.h"

namespace pm::app {

namespace {
constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour YELLOW = ui::rgb(255, 255, 0);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour PAPER = ui::rgb(255, 255, 255);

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
        if (i < pm.restraintClass.size()) shown.nodeHasRestraint[i] = pm.restraintClass[i];
        if (i < m.nodeMass.size()) shown.nodeMass[i] = m.nodeMass[i];
    }
    shown.memberNodes.assign(z(shown.nMembers), {0, 0});
    shown.memberGroup.assign(z(shown.nMembers), 0);
    for (int k = 1; k <= shown.nMembers; ++k) {
        const auto& ends = m.memberNodes[z(k - 1)];
        if (live_node(pm, ends[0]) && live_node(pm, ends[1]) && ends[0] <= shown.nNodes && ends[1] <= shown.nNodes)
            shown.memberNodes[z(k - 1)] = ends;
        if (z(k - 1) < m.memberGroup.size()) shown.memberGroup[z(k - 1)] = m.memberGroup[z(k - 1)];
    }
    sm::app::DrawStructureModel(c, shown, points, options, print, s);

    const int k = options.static_load;
    if (k < 1 || k > 3) return;
    const float reference = load_reference(pm, k);
    if (reference == 0.0f) return;
    c.pen(RED, print.graphLineWidth);
    for (int n = 1; n <= shown.nNodes; ++n) {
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
    print.lineHeight = layout.lineHeight;
    sm::app::PrintFrame frame;
    const float s = sm::app::SetPrintFrame({left, top, right, bottom}, right - left, bottom - top, page.window.width,
                                           page.window.height, frame);
    sm::app::DrawPrintFrameFilled(c, frame, print);
    c.clip(frame.left, frame.top, frame.right, frame.bottom);
    paper = on_paper(project(pm, page.window), s, frame.left, frame.top);
    DrawStructureModel(c, pm, paper, page.options, print, s, page.arrowSize);
    c.clip_none();
    return s;
}

bool node_force_arrow(const PlaneModel& pm, const PlaneStep& st, std::span<const float> forces, float largest,
                      int n, int j, float arrow_size, ArrowPoints& points)
{
    if (st.step < 1 || largest == 0.0f || j < 0 || j > 2 || !live_node(pm, n) || n > st.nodes) return false;
    if (z(n) > pm.m.nodeXyzFile.size()) return false;
    const std::size_t at = (z(st.step - 1) * z(st.nodes) + z(n - 1)) * 3;
    if (at + 3 > forces.size()) return false;
    const float v = forces[at + z(j)];
    if (v == 0.0f) return false;
    std::array<float, 3> node = pm.m.nodeXyzFile[z(n - 1)];
    if (at + 3 <= st.displaced.size())
        for (std::size_t d = 0; d < 3; ++d) {
            const bool shown = st.displacementChoice == 0 || st.displacementChoice == static_cast<int>(d) + 1;
            if (shown) node[d] += st.displaced[at + d] * st.scale;
        }
    node[z(j)] -= v > 0.0f ? 10.0f : -10.0f;
    points = arrow_points(node, j, v / largest * 300.0f * arrow_size);
    return true;
}

void DrawNodeForceArrows(appkit::Canvas& c, const PlaneModel& pm, const PlaneStep& st, const Projected& p,
                         int choice, bool stress_colour, float arrow_size, int line_width)
{
    if (st.step < 1 || (choice != 1 && choice != 2)) return;
    const std::span<const float> forces = choice == 1 ? st.nodal : st.unbalanced;
    const float largest = choice == 1 ? st.nodalMax : st.unbalancedMax;
    c.pen(choice == 1 && stress_colour ? YELLOW : RED, line_width);
    ArrowPoints a;
    for (int n = 1; n <= pm.m.nNodes; ++n)
        for (int j = 0; j < 3; ++j)
            if (node_force_arrow(pm, st, forces, largest, n, j, arrow_size, a)) draw_arrow_strokes(c, p, a);
}

LegendPositions PrintAxialForceLegend(appkit::Canvas& c, const appkit::PrintPageLayout& layout)
{
    const auto [L, T, R, B] = layout.print_area;
    const int h = layout.lineHeight;
    const int w = (R - L) / 2, e = (B - T) / 25;
    const int y0 = static_cast<int>(static_cast<double>(B - e) - 0.5 * h);
    const int y1 = static_cast<int>(static_cast<double>(y0) - 0.1 * e);
    const ui::Font font = appkit::caption_font(h);
    auto write = [&](double x, int y, const char* s) { c.text(static_cast<int>(x), y, s, font, BLACK, PAPER, false); };
    if (layout.printInColour == 1) {
        const double cell = 0.01 * w;
        for (int t = 0; t <= 102; ++t)
            appkit::DrawLegendBox(c, L + static_cast<int>(t * cell), y0, L + static_cast<int>((t + 1) * cell), y0 + e,
                                  t, BLACK);
        c.pen(BLACK, 1);
        const int xe = L + static_cast<int>(1.01 * w);
        appkit::outline_rect(c, L, y0, xe, y0 + e);
        c.line(L, y0, L, y1);
        for (int i = 0; i <= 4; ++i) {
            const int x = L + static_cast<int>(i * 0.25 * 1.01 * w);
            c.line(x, y0, x, y1);
            char label[16];
            std::snprintf(label, sizeof label, "%4.1f", 0.5 * i - 1.0);
            write(x - h, y1, label);
        }
        const int yc = static_cast<int>(y0 - 2.5 * h);
        write(L + 0.5 * w - 3 * h, yc, "Axial force(N/Np)");
        write(L + w - 3 * h, yc, "Plastic domain of section");
        char domain[40];
        std::snprintf(domain, sizeof domain, "0%%<P<80%%   80%%=<P");
        write(L + w + h, y1, domain);
    }
    LegendPositions out;
    out.x1 = static_cast<int>(L + 0.6 * (R - L) + 6 * h);
    out.x2 = static_cast<int>(L + 0.85 * (R - L));
    out.y2 = static_cast<int>(y0 + 1.5 * h);
    return out;
}

}  // namespace pm::app

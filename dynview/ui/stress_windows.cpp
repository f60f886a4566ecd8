// dynview/ui/stress_windows.cpp, namespace dynview
#include "dynview/ui/stress_windows.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "appkit/ui/dc_canvas.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/stress_chart_scene.h"
#include "presenter/frame/load_cases.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/stress_graph.h"
#include "platform/ui/commands.h"
#include "presenter/shell/structure_readers.h"

namespace dynview {

// Draws and prints the member-stress pictures, on screen and on paper. The history picture hands
// its one graph to the graph functions, while the chart content rebuilds its drawing from the
// member chain and the clock's step each time it paints. Printing wraps the device in a canvas and
// works down the page, each block of text lowering the top of the area left for the chart. The
// load conditions come from the solver's case table, and the summary stays as constructed when
// that table cannot be loaded.
LoadCaseSummary print_load_cases(const Program& p)
{
    LoadCaseSummary loads;
    int status = 0;
    std::string message;
    if (load_solver_case_table(p.startup.c)) GET_LOAD_CASES(loads, status, message);
    return loads;
}

namespace {

// The spans look into the chain's own arrays, so the chain must outlive the drawing. A count
// outside the array is clamped: -1 gives an empty drawing, and the same length serves the
// directions.
StressChartDrawing drawing_of(const MemberChain& chain, int loaded_steps, int step)
{
    const std::size_t n = std::size_t(std::clamp(chain.count, 0, int(chain.members.size())));
    return {std::span<const int>(chain.members.data(), n), std::span<const int>(chain.directions.data(), n),
            loaded_steps, step};
}

}  // namespace

std::string MissingCapacitiesText(const DynResultStore& s, const MemberChain& chain)
{
    const auto& m = s.model;
    std::string members;
    int listed = 0;
    const int n = std::clamp(chain.count, 0, int(chain.members.size()));
    for (int j = 0; j < n; ++j) {
        const int member = chain.members[std::size_t(j)];
        // Member numbers start at 1, so 0 or a number past the table is skipped before it can be
        // used as an index.
        if (member < 1 || std::size_t(member) > m.member_element.size()) continue;
        const int e = m.member_element(std::size_t(member));
        // The range tests come first because the flag lookup relies on them; a nonzero flag means
        // the capacities were given.
        if (e < 1 || std::size_t(e) > m.element_capacities_given.size() || m.element_capacities_given(std::size_t(e)) != 0)
            continue;
        // Reached only by a ninth member without capacities, so exactly eight are listed without
        // the dots.
        if (listed == 8) {
            members += ", ...";
            break;
        }
        members += (listed++ ? ", " : "") + std::to_string(member);
    }
    // An empty result tells print_page to leave the note's row out.
    if (members.empty()) return {};
    return ui::pick("  耐力（Np, Myp, Mzp）が与えられていない部材：", "  No capacities Np, Myp, Mzp for members ") + members +
           ui::pick("（比は 1.0 で割った力）", " (ratios: forces / 1.0)");
}

void StressHistoryPicture::draw(appkit::Canvas& c, int width, int height)
{
    drawn_ = DrawStressHistory(c, graph_, width, height);
}

void StressHistoryPicture::step(appkit::Canvas& c, int width, int height, float time)
{
    StepMarkerStress(c, graph_, width, height, time);
}

GraphPrintHead StressHistoryPicture::print_head() const
{
    return {StressPrintTitle(graph_), StressPrintLines(graph_)};
}

void StressHistoryPicture::print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame)
{
    PrintStressGraph(c, graph_, page, frame);
}

void StressChartContent::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    const StressChartDrawing d = drawing_of(chain_, loaded_steps_, p_.clock.current_step);
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) { paint_stress_chart(c, p_.store, d, sz.cx, sz.cy); });
}

void StressChartContent::step_frame()
{
    // Past the last loaded step nothing is repainted, so the picture already on the window stays.
    if (p_.clock.current_step > loaded_steps_) return;
    auto dc = v_.get_dc();
    draw(*dc);
}

void StressChartContent::print(ui::DC& dc, ui::PrintInfo& info)
{
    appkit::DcCanvas c(dc);
    print_page(c, info.draw_rect);
}

void StressChartContent::print_page(appkit::Canvas& c, const ui::Rect& r)
{
    PrintPageLayout page = DrawPageFurniture(c, r.left, r.top, r.right, r.bottom,
                                             {p_.startup.c.title, print_date(), p_.print.comment}, false);
    take_print_settings(page, p_.print);
    const int u = page.lineHeight, d = print_line_step(u);
    c.text(page.titlePosition[0], page.titlePosition[1], "Nondimensional Stress and plastic function of Member",
           print_text_font(u), ui::BLACK, ui::WHITE, false);
    const float time = p_.clock.current_time;
    // The number of rows the load conditions took, compared below with the rows of the right-hand
    // column.
    const int left = PrintLoadConditions(c, page, print_load_cases(p_), &time);
    // The page counts the members of the chart it prints: the memory the
    // chain came from may have been emptied by taking it.
    const int x = page.print_area[0] + static_cast<int>(0.5f * static_cast<float>(page.print_area[2] - page.print_area[0]));
    const ui::Font font = print_value_font(u);
    char value[32];
    std::snprintf(value, sizeof value, ": %5d", chain_.count);
    c.text(x, page.print_area[1] + d, "The number of member", font, ui::BLACK, ui::WHITE, false);
    c.text(x + 10 * u, page.print_area[1] + d, value, font, ui::BLACK, ui::WHITE, false);
    int right = 1;
    const std::string missing = MissingCapacitiesText(p_.store, chain_);
    if (!missing.empty()) {
        c.text(x, page.print_area[1] + 2 * d, missing, font, ui::BLACK, ui::WHITE, false);
        right = 2;
    }
    // The longer column decides how far the chart moves down: 3 rows on the left and 2 on the
    // right lower the top by 3 * d. This must precede SetPrintFrame, which is given the height
    // that remains.
    page.print_area[1] += std::max(left, right) * d;
    const ui::Size sz = v_.client_size();
    FrameRect frame;
    SetPrintFrame(page, page.print_area[2] - page.print_area[0], page.print_area[3] - page.print_area[1], sz.cx, sz.cy,
                  frame);
    const ui::Rect body = page_body(r.left, r.top, r.right, r.bottom);
    // Confines the frame and chart to the page body; clip_none at the end lifts the limit again
    // for whatever is drawn next on this canvas.
    c.clip(body.left, body.top, body.right, body.bottom);
    DrawPrintFrameWide(c, page, frame);
    print_stress_chart(c, p_.store, drawing_of(chain_, loaded_steps_, p_.clock.current_step), frame, page);
    c.clip_none();
}

}  // namespace dynview

// dynview/ui/stress_chart_scene.cpp, namespace dynview
#include "dynview/ui/stress_chart_scene.h"

#include <vector>

#include "presenter/frame/stress_chart.h"

namespace dynview {
namespace {

// Makes a view without copying, so the store's array must outlive the scene built from it.
template <class T> std::span<const T> all(const T* data, std::size_t n) { return {data, n}; }

// Shared by screen and print: a null page means the screen, and otherwise the page supplies line
// height, widths and colour choice.
void draw(appkit::Canvas& c, const DynResultStore& s, const StressChartDrawing& d, const FrameRect& frame,
          const PrintPageLayout* page)
{
    const auto& m = s.model;
    FrameModel model;
    model.nodes = s.node_count;
    model.members = s.member_count;
    // Matrices are passed flat in their storage order, with rows times columns as the length; the
    // two end nodes of 100 members give 200 values.
    model.member_ends = all(m.member_nodes.data(), m.member_nodes.rows() * m.member_nodes.cols());
    model.member_elements = all(m.member_element.data(), m.member_element.size());
    model.element_layouts = all(m.element_layout_kind.data(), m.element_layout_kind.size());
    model.np = all(m.element_np.data(), m.element_np.rows() * m.element_np.cols());
    model.myp = all(m.element_mpy.data(), m.element_mpy.rows() * m.element_mpy.cols());
    model.mzp = all(m.element_mpz.data(), m.element_mpz.rows() * m.element_mpz.cols());
    FrameResults results;
    results.loaded_steps = d.loaded_steps;
    results.plastic_states = s.spring_state;
    // The member records hold Nx, My, Mz and the plastic function first.
    results.member_values = {s.spring_values[0], s.spring_values[1], s.spring_values[2], s.spring_values[3]};
    // Settings and view stay at their defaults, so no structure window's display choices or
    // viewpoint affect the chart.
    const FrameSettings settings;
    const FrameView view;
    FrameScene scene{model, results, settings, view, frame};
    const bool print = page != nullptr;
    if (print) {
        scene.print = true;
        scene.line_height = page->lineHeight;
        // Both colour flags follow the one page setting, and only the value 1 prints in colour.
        scene.colour_printing = scene.print_in_colour = page->colourPrinting == 1;
        scene.members_line_width = page->membersLineWidth;
        scene.other_line_width = page->otherLineWidth;
    }
    // The chain is copied into 32-bit integers, and these vectors must live until the drawing call
    // returns because the chain refers to them.
    const std::vector<std::int32_t> members(d.members.begin(), d.members.end());
    const std::vector<std::int32_t> directions(d.directions.begin(), d.directions.end());
    const ChainSpans chain{members, directions};
    if (print) DrawNondimStressChart(c, scene, chain, d.step);
    else PaintMemberStressChart(c, scene, chain, d.step);
}

}  // namespace

void paint_stress_chart(appkit::Canvas& c, const DynResultStore& s, const StressChartDrawing& d, int width, int height)
{
    // Only the right and bottom edges are set; left and top keep the defaults of FrameRect.
    FrameRect frame;
    frame.right = width;
    frame.bottom = height;
    draw(c, s, d, frame, nullptr);
}

void print_stress_chart(appkit::Canvas& c, const DynResultStore& s, const StressChartDrawing& d,
                        const dyn::disp::DrawRect& frame, const PrintPageLayout& page)
{
    draw(c, s, d, frame, &page);
}

}  // namespace dynview

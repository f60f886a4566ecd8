// statview/frame/print_pictures.cpp, namespace statview
#include "statview/frame/print_pictures.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "presenter/frame/pictures.h"
#include "presenter/frame/print_pictures.h"
#include "presenter/graphs/print_page.h"
#include "presenter/frame/projection.h"
#include "statview/frame/pictures.h"
#include "statview/shell/window_texts.h"

namespace statview {

namespace {

using appkit::Canvas;
using dynview::FrameRect;
using dynview::PrintPageLayout;

using dynview::file_name_value;

const ui::Colour PAPER = ui::rgb(255, 255, 255);

// Writes into a 160-byte buffer, so a text longer than 159 characters is cut there. The arguments
// go through C varargs: each must match its conversion in `f`, and a std::string can't be passed.
template <class... A>
std::string format(const char* f, A... a)
{
    char text[160];
    std::snprintf(text, sizeof text, f, a...);
    return text;
}

// Sets the print fields on the scene built for `frame`, so `frame` and `s` must already come from
// write_text_block. The page's colour state is read at this moment: a caller that switches
// printInColour has to do it before this call.
dynview::FrameScene print_scene(const StatScene& st, const PrintPageLayout& layout, const FrameRect& frame, float s)
{
    dynview::FrameScene p = st.scene(frame);
    p.print = true;
    p.print_scale = s;
    p.print_in_colour = layout.printInColour == 1;
    p.members_line_width = layout.membersLineWidth;
    p.other_line_width = layout.otherLineWidth;
    return p;
}

// Returns string literals, so the pointer stays valid for good. 0 and values outside 1 to 4 fall
// to the text for all directions.
const char* direction_line(int direction)
{
    switch (direction) {
    case 1: return "Displacements in X direction are shown";
    case 2: return "Displacements in Y direction are shown";
    case 3: return "Displacements in Z direction are shown";
    case 4: return "NO displacement is shown";
    default: return "All displacements are shown";
    }
}

// The right column of the load-step picture, values at 18 u.
std::vector<TextLine> response_lines(const dynview::FrameScene& s, const PrintInputs& in)
{
    const dynview::FrameSettings& st = s.settings;
    std::vector<TextLine> r;
    r.push_back({{0, direction_line(st.displacementDirection)}});
    if (st.hingeDisplay == 1) r.push_back({{0, "Plastic hinges"}});
    if (st.arrowKind == 1) r.push_back({{0, "Nodal force"}});
    if (st.arrowKind == 2) r.push_back({{0, "Unbalanced force"}});
    // graph_caption gives null for a kind without a caption, and the column then gets no line for
    // it.
    if (const char* g = dynview::graph_caption(st.graphKind)) r.push_back({{0, g}});
    r.push_back({{0, "Scale of displacements"}, {18, format(": %10.2f", s.view.magnifications[2])}});
    if (st.stressLowerLimit != 0.0f)
        r.push_back({{0, "Lower limit value of stresses shown in Fig."},
                     {18, format(": %10.2f", st.stressLowerLimit)}});
    if (in.member_list_on != 0) {
        const auto& m = in.member_list;
        r.push_back({{0, "Member displacements as follows are shown"}});
        // The ten entries are printed as they stand, unused ones included. With four-digit numbers
        // the text takes 63 characters, well inside format's buffer.
        r.push_back({{0, format("[ %4d  %4d  %4d  %4d  %4d  %4d  %4d  %4d  %4d  %4d ] ", m[0], m[1], m[2], m[3], m[4],
                                m[5], m[6], m[7], m[8], m[9])}});
    }
    return r;
}

// A picture larger than its frame (a large magnification, a zoomed view)
// stops at the frame and never runs over the text block or the comment.
void clip_to(Canvas& c, const FrameRect& f) { c.clip(f.left, f.top, f.right, f.bottom); }

}  // namespace

// Each entry pushed is one printed line, and its index alone sets its height on the page, so a
// skipped item closes the gap. `point_row` is used as a printf format and must take three ints and
// then a floating-point ratio, as STEP_POINT_ROW and PANEL_POINT_ROW do.
std::vector<TextLine> load_block(const ScontlDetails& d, bool with_load, bool with_structure, const char* point_row)
{
    std::vector<TextLine> l;
    if (with_load) l.push_back({{0, "Load"}, {12, format(": S1 : %8.3f S2: %8.3f", d.s1_factor, d.s2_factor)}});
    if (with_structure && d.struct_present == 1)
        l.push_back({{0, "Structure File"}, {12, file_name_value(d.struct_name)}});
    if (d.sload1_present == 1) l.push_back({{0, "Static load No,1  "}, {12, file_name_value(d.sload1_name)}});
    if (d.sload2_present == 1) l.push_back({{0, "Static load No,2  "}, {12, file_name_value(d.sload2_name)}});
    if (d.inidis_present == 1) {
        l.push_back({{0, "Initial displacement(I.D.)  "}, {12, file_name_value(d.inidis_name)}});
        l.push_back({{0, "Coefficient of I.D."}, {12, format(": %8.3f", d.initial_disp_coeff)}});
    }
    if (d.load_stage_count > 0) {
        l.push_back({{0, "Parameter for Load Incrimental Method"}});
        l.push_back({{0, "Step_No.    ratio"}, {9, "Step_No.    ratio"}, {18, "Step_No.    ratio"}});
        // Three stages share a line: i = 4 goes to the second line at column 9, and 7 stages give
        // lines of 3, 3 and 1. The second ratio of stage k lies at 12 + k, so the count must stay
        // within 12 for the two sets of ratios not to overlap.
        for (int i = 0; i < d.load_stage_count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // Opens a new line before the cell is added. i = 0 does so too, which keeps back()
            // from landing on the heading line.
            if (i % 3 == 0) l.push_back({});
            l.back().push_back({9 * (i % 3), format("%3d   %6.3f %6.3f ", d.stage_steps[k], d.stage_ratios[k],
                                                    d.stage_ratios[12 + k])});
        }
    }
    if (d.displacement_point_count > 0) {
        static const char* const patterns[3] = {"Incrimental Pattern [S1]", "Incrimental Pattern [S2]",
                                                "Incrimental Pattern [S1 + S2]"};
        l.push_back({{0, "Parameter for Displacement Incrimental Method"}});
        // A pattern without a text of its own leaves its line empty.
        const int p = d.incremental_pattern;
        // The range check keeps the index inside the three patterns. The empty text still takes a
        // line, so the rows below keep their places.
        l.push_back({{0, p >= 0 && p <= 2 ? patterns[p] : ""}});
        l.push_back({{0, "Step_No.   Node    ratio"}, {12, "Step_No.   Node    ratio"}});
        // Two points share a line, 12 units apart: i = 3 is the second cell of the second line, at
        // column 12.
        for (int i = 0; i < d.displacement_point_count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (i % 2 == 0) l.push_back({});
            const auto& row = d.point_rows[k];
            l.back().push_back({12 * (i % 2), format(point_row, row[0], row[1], row[2], d.point_ratios[k])});
        }
    }
    return l;
}

int panel_frame_margin(const PrintPageLayout& layout)
{
    // Only the 0.2 part is truncated: a line height of 48 gives 9 + 96 = 105.
    return static_cast<int>(0.2 * layout.lineHeight) + 2 * layout.lineHeight;
}

// Moves the print area's top in `layout` for good, so a second call on the same layout writes
// below the first. `frame` is purely an output, and scenes for drawing are built after this call.
float write_text_block(Canvas& c, PrintPageLayout& layout, const std::string& title, const std::vector<TextLine>& left,
                       const std::vector<TextLine>& right, int client_width, int client_height, FrameRect& frame,
                       int frame_margin)
{
    const int u = layout.lineHeight, L = static_cast<int>(0.9 * u);
    // The names are references into print_area: `top +=` below changes the layout itself, which
    // SetPrintFrame then receives.
    auto& [x0, top, R, B] = layout.print_area;
    const int xr = x0 + static_cast<int>(0.5 * (R - x0));
    if (!title.empty())
        c.text(layout.titlePosition[0], layout.titlePosition[1], title, dynview::print_text_font(u), ui::BLACK, PAPER,
               false);
    const ui::Font font = dynview::print_value_font(u);
    // Rows start one step below `top`. With u = 48, L is 43: the first line stands at top + 43,
    // the second at top + 86, and a cell of column 18 lies 864 right of its column's edge. Empty
    // cells are skipped but their line keeps its height.
    auto column = [&](const std::vector<TextLine>& lines, int x) {
        for (std::size_t k = 0; k < lines.size(); ++k)
            for (const TextCell& cell : lines[k])
                if (!cell.text.empty())
                    c.text(x + cell.column * u, top + L * static_cast<int>(k + 1), cell.text, font, ui::BLACK, PAPER,
                           false);
    };
    column(left, x0);
    column(right, xr);
    // The longer column decides, so the picture clears both. With two empty columns the top stays
    // where it was, as on the mode and undeformed pages.
    top += L * static_cast<int>(std::max(left.size(), right.size()));
    // The frame may be 1.1 times the width it is given: given this, the
    // picture and the frame drawn round it stay within the page's area.
    const int width = frame_margin > 0 ? static_cast<int>((R - x0 - 2 * frame_margin) / 1.1) : R - x0;
    // For an area 2000 wide and a margin of 105 the width is trunc(1790 / 1.1) = 1627. Enlarged
    // 1.1 times and with both margins added it comes to 1999.7, just inside the area.
    return dynview::SetPrintFrame(layout, width, B - top, client_width, client_height, frame);
}

void DrawGraphLegendMarks(Canvas& c, const PrintPageLayout& layout, int graph_kind, const dynview::LegendAnchor& a,
                          float r)
{
    // Kinds 5 to 7 and 10 to 12 get lines, 1 to 4 circles. Other kinds, 0, 8 and 9 among them,
    // draw nothing here.
    const bool lines = (graph_kind >= 5 && graph_kind <= 7) || (graph_kind >= 10 && graph_kind <= 12);
    const bool circles = graph_kind >= 1 && graph_kind <= 4;
    const bool colour = layout.printInColour == 1;
    const int u = layout.lineHeight;
    if (lines) {
        // Without colour the two lines are told apart by width, 4 against 2 pixels; in colour both
        // take the same width and differ by hue.
        c.pen(colour ? ui::rgb(0, 220, 0) : ui::BLACK, colour ? layout.otherLineWidth : 4);
        c.line(a.x1, a.y, a.x1 + 2 * u, a.y);
        c.pen(colour ? ui::rgb(0, 0, 255) : ui::BLACK, colour ? layout.otherLineWidth : 2);
        c.line(a.x2, a.y, a.x2 + 2 * u, a.y);
    } else if (circles) {
        c.pen(ui::BLACK, 2);
        // Both radii are truncated to whole pixels: r = 25 gives 25 and 12.
        const int r1 = static_cast<int>(r), r2 = static_cast<int>(r / 2.0f);
        c.ellipse(a.x1 - r1, a.y - r1, a.x1 + r1, a.y + r1);
        c.ellipse(a.x2 - r2, a.y - r2, a.x2 + r2, a.y + r2);
    }
}

float PrintResponseFrame(Canvas& c, const StatScene& st, PrintPageLayout& layout, const PrintInputs& in, int step,
                         std::vector<float>& xy, dynview::StationTables& tables)
{
    FrameRect frame{};
    // The text column needs the settings and the magnification before the frame is known, since
    // the frame depends on the text's height. This scene over an empty frame serves the text only;
    // the picture uses `p`, built later.
    const dynview::FrameScene base = st.scene(frame);
    const float s = write_text_block(c, layout, "Displacements of Structure",
                                     load_block(in.details, true, false, STEP_POINT_ROW), response_lines(base, in),
                                     in.client_width, in.client_height, frame);
    dynview::DrawPrintFrame(c, layout, frame);
    const dynview::FrameSettings& set = st.settings;
    // Drawn before the clip is set, so the legend strip isn't cut to the picture's frame.
    // DrawPlasticLegend comes first because the marks are placed at its anchor.
    if (set.graphKind != 0 || set.memberColouring != 0) {
        dynview::LegendAnchor anchor;
        dynview::DrawPlasticLegend(c, layout, set.graphKind, anchor);
        DrawGraphLegendMarks(c, layout, set.graphKind, anchor, s * st.view.circle);
    }
    clip_to(c, frame);
    const dynview::FrameScene p = print_scene(st, layout, frame, s);
    // Steps count from 1, and the response must hold 3 floats per node for every step up to this
    // one: step 4 of 100 nodes needs 1200. Testing step >= 1 first keeps a negative step from
    // turning into a huge size_t. If a test fails, the page keeps its text and an empty frame.
    if (step >= 1 && step <= p.results.loaded_steps &&
        p.results.response[0].size() >= 3 * static_cast<std::size_t>(step) * static_cast<std::size_t>(p.model.nodes)) {
        dynview::DrawResponseLayers(c, p, step, xy, tables);
        // Must follow DrawResponseLayers, which fills `xy` with the displaced positions the mark
        // is placed on.
        DrawSearchedItem(c, st, p, xy);
    }
    // Lifts the clip so that whatever is drawn on the page next isn't cut to this picture.
    c.clip_none();
    return s;
}

namespace {

// The print frame and the frame displaced by `mode` times `factor` (the
// undeformed frame when the shape does not cover the nodes) with its
// members, marks and the searched item; the page below `title`.
float print_shape(Canvas& c, const StatScene& st, PrintPageLayout& layout, const PrintInputs& in,
                  const std::string& title, std::span<const float> mode, float factor, std::vector<float>& xy)
{
    FrameRect frame{};
    const float s = write_text_block(c, layout, title, {}, {}, in.client_width, in.client_height, frame);
    dynview::DrawPrintFrame(c, layout, frame);
    clip_to(c, frame);
    const dynview::FrameScene p = print_scene(st, layout, frame, s);
    const int n = p.model.nodes;
    // The projections write through a span and can't grow the vector, so it gets its 2 floats per
    // node first. The max keeps a negative count from becoming a huge size.
    xy.assign(2 * static_cast<std::size_t>(std::max(n, 0)), 0.0f);
    // An empty shape takes the undeformed branch as soon as there is a node. With none, 0 >= 0
    // holds and the mode projection writes nothing. The two zeros are the pan offsets: the
    // window's pan isn't carried to paper.
    if (mode.size() >= 3 * static_cast<std::size_t>(std::max(n, 0)))
        PROJECT_MODE_NODES_PRINT(mode, p.model.coordinates, n, p.view.transform, xy, frame, 0, 0, factor,
                                 p.view.origin, s);
    else
        dynview::PROJECT_NODES_PRINT(p.model.coordinates, n, p.view.transform, xy, frame, p.view.origin, s);
    dynview::DrawMemberLines(c, p, xy);
    DrawSearchedItem(c, st, p, xy);
    c.clip_none();
    return s;
}

}  // namespace

std::string BucklingModeTitle(int mode_number, double load_factor)
{
    return "Buckling mode of structure   (Mode No. " + std::to_string(mode_number) +
           "   Load factor: " + BucklingLoadFactorText(load_factor) + ")";
}

float PrintModeFrame(Canvas& c, const StatScene& st, PrintPageLayout& layout, const PrintInputs& in,
                     std::span<const float> mode, float factor, int mode_number, double load_factor,
                     std::vector<float>& xy)
{
    return print_shape(c, st, layout, in, BucklingModeTitle(mode_number, load_factor), mode, factor, xy);
}

float PrintUndeformedStructure(Canvas& c, const StatScene& st, PrintPageLayout& layout, const PrintInputs& in,
                               std::vector<float>& xy)
{
    // The empty title makes write_text_block skip the header text, and the empty shape leads to
    // the undeformed projection, so the factor has no effect.
    return print_shape(c, st, layout, in, "", {}, 0.0f, xy);
}

float PrintOptionFrame(Canvas& c, const StatScene& st, PrintPageLayout& layout, const PrintInputs& in,
                       std::vector<float>& xy)
{
    // Colour printing prints the option page in colour; the page's own
    // state comes back afterwards, so that nothing printed later inherits it.
    const int page_colour = layout.printInColour;
    // Has to precede the border choice and print_scene, as both read this state.
    if (layout.colourPrinting == 1) layout.printInColour = 1;
    const dynview::FrameSettings& set = st.settings;
    std::vector<TextLine> right;
    if (set.optionBoundaries != 0) right.push_back({{0, "Boundary positions"}});
    if (set.optionStaticLoad == 1) right.push_back({{0, "Staic loads ( S1 )"}});
    if (set.optionStaticLoad == 2) right.push_back({{0, "Staic loads ( S2 )"}});
    if (set.optionMemberAxes != 0) right.push_back({{0, "Coodinate directions of members"}});
    FrameRect frame{};
    const float s = write_text_block(c, layout, "Shape of the Frame Structure",
                                     load_block(in.details, false, true, PANEL_POINT_ROW), right, in.client_width,
                                     in.client_height, frame);
    // The border only: the picture lies on the page's white.
    PrintPageLayout border = layout;
    border.printInColour = 0;
    if (layout.printInColour == 1) {
        // The red border stands off the picture by 0.4 of a line, truncated: 19 pixels at a line
        // height of 48.
        const int d = static_cast<int>(0.4 * layout.lineHeight);
        c.pen(ui::RED, 3);
        dynview::outline_rect(c, frame.left - d, frame.top - d, frame.right + d, frame.bottom + d);
    } else {
        dynview::DrawPrintFrame(c, border, frame);
    }
    clip_to(c, frame);
    const dynview::FrameScene p = print_scene(st, layout, frame, s);
    xy.assign(2 * static_cast<std::size_t>(std::max(p.model.nodes, 0)), 0.0f);
    dynview::PROJECT_NODES_PRINT(p.model.coordinates, p.model.nodes, p.view.transform, xy, frame, p.view.origin, s);
    dynview::DrawMemberLines(c, p, xy);
    DrawSearchedItem(c, st, p, xy);
    c.clip_none();
    // Comes after the last drawing call, and no path returns before it.
    layout.printInColour = page_colour;
    return s;
}

float PrintMemberStressWindow(Canvas& c, const StatScene& st, PrintPageLayout& layout, const PrintInputs& in,
                              const dynview::ChainSpans& chain, int step)
{
    FrameRect frame{};
    // A ratio beyond 1 is drawn outside the chart's frame, up to 2: on paper
    // it stops at the comment box at the page's foot rather than running
    // through it.
    const int foot = layout.print_area[3];
    const std::vector<TextLine> right = {
        {{0, "The number of member"}, {10, format(": %5d", static_cast<int>(chain.members.size()))}}};
    const float s = write_text_block(c, layout, "Nondimensional Stress and plastic function of Member",
                                     load_block(in.details, true, false, PANEL_POINT_ROW), right, in.client_width,
                                     in.client_height, frame, panel_frame_margin(layout));
    dynview::DrawPrintFrameWide(c, layout, frame);
    dynview::FrameScene p = print_scene(st, layout, frame, s);
    // print_scene leaves these two fields unset; they are filled in here, before the chart is
    // drawn from `p`.
    p.line_height = layout.lineHeight;
    p.colour_printing = layout.colourPrinting == 1;
    // Only the foot limits the chart in practice: the right side is left open and the left and top
    // start at 0, so ratios beyond the frame still show.
    c.clip(0, 0, std::numeric_limits<int>::max(), foot);
    dynview::DrawNondimStressChart(c, p, chain, step);
    c.clip_none();
    return s;
}

float PrintSectionStressStrain(Canvas& c, PrintPageLayout& layout, const PrintInputs& in, const SectionPanel& section)
{
    std::vector<TextLine> right = {{{0, "The number of member"}, {10, format(": %5d", section.member)}}};
    switch (section.position) {
    case 1: right.push_back({{0, "The position of section  is  i end of member"}}); break;
    case 2: right.push_back({{0, "The position of section  is  j end of member"}}); break;
    case 3: right.push_back({{0, "The position of section  is  center of member "}}); break;
    // A position without a text of its own leaves its line empty.
    default: right.push_back({}); break;
    }
    // The fibre number is listed for expressions 1 and 2 alone, the ones that show a fibre.
    if (section.expression == 1 || section.expression == 2)
        right.push_back({{0, format("The number of fiber  is  %5d", section.fibre)}});
    FrameRect frame{};
    const float s = write_text_block(c, layout, "Stress and Strain of Member's Section",
                                     load_block(in.details, true, false, PANEL_POINT_ROW), right, in.client_width,
                                     in.client_height, frame, panel_frame_margin(layout));
    // A section picture prints its colour scale in colour printing; the
    // page's colour state is its own again afterwards.
    const int page_colour = layout.printInColour;
    // The switch comes before the legend so that the strip is drawn in the page's colour state.
    // The anchor is discarded, since kind 0 has no marks to place.
    if ((section.expression == 0 || section.expression == 3) && layout.colourPrinting == 1) {
        layout.printInColour = 1;
        dynview::LegendAnchor anchor;
        dynview::DrawPlasticLegend(c, layout, 0, anchor);
    }
    // The section's texts, curves and grid are dark: in colour printing too
    // they print on the paper's white, in the frame black-and-white pages
    // have, not on the print fill colour.
    PrintPageLayout plain = layout;
    plain.colourPrinting = 0;
    dynview::DrawPrintFrameWide(c, plain, frame);
    clip_to(c, frame);
    // Calling an empty std::function throws, so a panel without a print function leaves its frame
    // blank.
    if (section.print) section.print(c, frame, s);
    c.clip_none();
    layout.printInColour = page_colour;
    return s;
}

}  // namespace statview

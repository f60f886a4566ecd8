// presenter/frame/print_pictures.cpp
#include "presenter/frame/print_pictures.h"

#include <algorithm>
#include <cstdio>

#include "appkit/logic/wave_graph.h"
#include "platform/num/convert.h"

namespace dynview {

namespace {

// Composes the printed pages of the structure window: time response, mode decomposition, mode
// shape, maximum stress, maximum displacement and the plain frame with its option marks. Each page
// function builds its caption lines from the settings and loads, lets write_captions write them
// and fit the picture frame below, then clips to that frame. It then draws from a print copy of
// the scene, using the drawing code shared with the screen where it can. Node positions go through
// the caller's xy buffer, which each projection overwrites, and the scale of the fit is returned.
const ui::Colour TEXT_BLACK = ui::rgb(0, 0, 0), PAPER = ui::rgb(255, 255, 255);

// text_font starts from this font and replaces the face, so the charset and pitch family set here
// carry over to the text drawn with it.
ui::Font title_font(int h)
{
    ui::Font f;
    f.height = h;
    f.charset = 128;
    f.pitch_family = 0x30;
    f.face = "ＭＳ　明朝";
    return f;
}

ui::Font text_font(int h)
{
    ui::Font f = title_font(static_cast<int>(0.8 * h));
    f.face = "Times New Roman";
    return f;
}

// Text beyond 299 characters is cut off by snprintf instead of overrunning the buffer. The
// arguments go through C varargs, so their types must match the format, and a std::string has to
// be passed as its c_str().
template <class... A>
std::string format(const char* f, A... a)
{
    char text[300];
    std::snprintf(text, sizeof text, f, a...);
    return text;
}

const char* response_title(int kind)
{
    switch (kind) {
    case 1: return "Velocity of Structure";
    case 2: return "Relative Acceleration of Structure";
    case 3: return "Absolute Acceleration of Structure";
    case 4: return "Absolute Displacement of Structure";
    default: return "Displacement of Structure";
    }
}

// The right column of the time-response print and of the decomposition.
std::vector<CaptionLine> settings_lines(const FrameScene& s, const PrintContext& in)
{
    const FrameSettings& st = s.settings;
    std::vector<CaptionLine> r;
    r.push_back({direction_caption(st.displacementDirection), ""});
    if (st.hingeDisplay == 1) r.push_back({"Plastic hinges", ""});
    if (st.arrowKind == 1) r.push_back({"Nodal force", ""});
    if (st.arrowKind == 2) r.push_back({"Unbalanced force", ""});
    // graph_caption returns null for a kind without a caption, such as 0, and the line is then
    // left out.
    if (const char* g = graph_caption(st.graphKind)) r.push_back({g, ""});
    if (st.responseKind == 0) r.push_back({"Scale of displacements", format(": %10.2f", s.view.magnifications[2])});
    if (st.stressLowerLimit != 0.0f)
        r.push_back({"Lower limit value of stresses shown in Fig.", format(": %10.2f", st.stressLowerLimit)});
    // The member list must stay the last thing added, and must stay two lines long. PrintModeFrame
    // and PrintMaxDisplacementFrame take just these lines by cutting the last two off the result,
    // under the same memberListShown test; a line appended after them would end up on those pages
    // instead.
    if (in.memberListShown != 0) {
        const auto& m = in.memberList;
        r.push_back({"Member displacements as follows are shown", ""});
        r.push_back({format("[ %4d  %4d  %4d  %4d  %4d  %4d  %4d  %4d  %4d  %4d ] ", m[0], m[1], m[2], m[3], m[4],
                            m[5], m[6], m[7], m[8], m[9]),
                     ""});
    }
    return r;
}

// Works on a copy, so the caller's scene keeps its window frame and screen mode. The drawing
// functions choose between screen and paper by p.print and take pens and scale from these fields.
// The colour flag is read from printInColour at this moment, so a page that derives it from
// colourPrinting must do so beforehand.
FrameScene print_scene(const FrameScene& s, const PrintPageLayout& layout, const FrameRect& frame, float scale)
{
    FrameScene p = s;
    p.frame = frame;
    p.print = true;
    p.print_scale = scale;
    p.print_in_colour = layout.printInColour == 1;
    p.members_line_width = layout.membersLineWidth;
    p.other_line_width = layout.otherLineWidth;
    return p;
}

// The print frame, then the undeformed frame with its members and marks.
// A picture larger than its frame (a large magnification, a zoomed view)
// stops at the frame and never runs over the captions or the comment box.
void clip_to(appkit::Canvas& c, const FrameRect& frame)
{
    c.clip(frame.left, frame.top, frame.right, frame.bottom);
}

// Shared by the maximum-stress and option pages. The border lies outside the frame, so it is drawn
// before the clip is set. The symbols of either page, such as the stress circles of displayMode 3,
// come from DrawMemberLines, which picks them by the scene's settings.
void print_undeformed(appkit::Canvas& c, const FrameScene& scene, const PrintPageLayout& layout,
                      const FrameRect& frame, float s, std::vector<float>& xy)
{
    DrawPrintFrame(c, layout, frame);
    clip_to(c, frame);
    const FrameScene p = print_scene(scene, layout, frame, s);
    // Two floats per node; the max keeps a negative node count from turning into a huge size when
    // cast.
    xy.resize(2 * static_cast<std::size_t>(std::max(p.model.nodes, 0)));
    PROJECT_NODES_PRINT(p.model.coordinates, p.model.nodes, p.view.transform, xy, frame, p.view.origin, s);
    DrawMemberLines(c, p, xy);
    c.clip_none();
}

}  // namespace

const char* graph_caption(int kind)
{
    switch (kind) {
    case 1: return "Plastic function (Circle)";
    case 2: return "Axial force (Circle)";
    case 3: return "Y_Bending Moment (Circle)";
    case 4: return "Z_Bending Moment (Circle)";
    case 5: return "Y, Z axis Moment (Graph)";
    case 6: return "Y axis Moment (Graph)";
    case 7: return "Z axis Moment (Graph)";
    case 10: return "Y, Z axis Shear (Graph)";
    case 11: return "Y axis Shear (Graph)";
    case 12: return "Z axis Shear (Graph)";
    default: return nullptr;
    }
}

const char* direction_caption(int displacementDirection)
{
    switch (displacementDirection) {
    case 1: return "Displacements for X direction are shown in Fig.";
    case 2: return "Displacements for Y direction are shown in Fig.";
    case 3: return "Displacements for Z direction are shown in Fig.";
    case 4: return "NO displacement is shown in Fig.";
    default: return "All displacements are shown in Fig.";
    }
}

// Builds the left caption column from three parallel arrays whose indices do not line up. The
// static loads use flags and names 0 to 2. The waves use flags and values 3 to 5 but names 4 to 6,
// because names[3] belongs to the initial displacement, whose flag and value are at 6. The Y wave,
// for example, reads flags[4], names[5] and values[4].
std::vector<CaptionLine> load_case_lines(const LoadCaseSummary& loads, bool with_time, double time,
                                         bool blank_after_name)
{
    // The graph pages write ": " and the name up to its first blank, the
    // structure pages one blank more.
    const auto file_name_value = [blank_after_name](const std::string& name) {
        // A negative position counts as 0, so the name is then left empty; cast directly, it would
        // become a huge length and keep the whole name.
        const int cut = appkit::CDynviewwave::BlankPosition(name, 60);
        return ": " + name.substr(0, static_cast<std::size_t>(std::max(cut, 0))) + (blank_after_name ? " " : "");
    };
    std::vector<CaptionLine> l;
    if (with_time) l.push_back({"Time", format(": %8.3f sec.", time)});
    const char* statics[3] = {"Static load No,1  ", "Static load No,2  ", "Static load No,3  "};
    for (std::size_t k = 0; k < 3; ++k)
        if (loads.flags[k] == 1) l.push_back({statics[k], file_name_value(loads.names[k])});
    const char* waves[3] = {"Dynamic load for X direction  ", "Dynamic load for Y direction ",
                            "Dynamic load for Z direction "};
    for (std::size_t k = 0; k < 3; ++k) {
        if (loads.flags[3 + k] != 1) continue;
        l.push_back({waves[k], file_name_value(loads.names[4 + k])});
        l.push_back({"Maximum acceleration ", format(": %10.2f gal ", loads.values[3 + k])});
    }
    // These two lines must remain the last ones: PrintMaxDisplacementFrame removes the final two
    // when this flag is 1 and puts them back below its range line.
    if (loads.flags[6] == 1) {
        l.push_back({"Initial displacement(I.D.) ", file_name_value(loads.names[3])});
        l.push_back({"Coefficient of I.D. ", format(": %10.2f", loads.values[6])});
    }
    return l;
}

// Writes the title and both columns, then fits a picture of the window's client size into the
// print area. The area is read after the columns are written, so a change made to the layout
// meanwhile counts. The result is the print scale that projection and circle sizes need.
float write_captions(appkit::Canvas& c, PrintPageLayout& layout, const std::string& title,
                     const std::vector<CaptionLine>& left, const std::vector<CaptionLine>& right, int client_width,
                     int client_height, FrameRect& frame)
{
    appkit::write_caption_columns(c, layout, title, left, right);
    const auto& [L, T, R, B] = layout.print_area;
    return SetPrintFrame(layout, R - L, B - T, client_width, client_height, frame);
}

float PrintResponseFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout,
                         const PrintContext& in, int step, std::vector<float>& xy, StationTables& tables,
                         LegendAnchor& anchor)
{
    FrameRect frame{};
    const float s = write_captions(c, layout, response_title(scene.settings.responseKind),
                                   load_case_lines(in.loads, true, in.time), settings_lines(scene, in),
                                   in.client_width, in.client_height, frame);
    DrawPrintFrame(c, layout, frame);
    // Either a graph or coloured members call for the legend. Without both, the anchor keeps what
    // the caller had in it. With colouring alone the bar is drawn, but DrawGraphCircleLegend
    // returns at once for graphKind 0. All of this comes before the clip, which would cut off what
    // lies outside the frame.
    if (scene.settings.graphKind != 0 || scene.settings.memberColouring != 0) {
        DrawPlasticLegend(c, layout, scene.settings.graphKind, anchor);
        // The sample circle is scaled by the print scale as well as the window's magnification, so
        // it grows with the printed picture.
        DrawGraphCircleLegend(c, layout, scene.settings.graphKind, anchor, s * in.graphCircleMagnification);
    }
    clip_to(c, frame);
    DrawResponseLayers(c, print_scene(scene, layout, frame, s), step, xy, tables);
    c.clip_none();
    return s;
}

// The mode list is laid out in two passes. The headings go into the right column before
// write_captions runs, while the signed mode numbers are kept aside with their place and row, and
// are drawn over the heading lines afterwards.
float PrintModeDecompositionFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout,
                                  const PrintContext& in, int step, const DecompositionSet& set,
                                  const std::array<int, 20>& mode_numbers, std::vector<float>& xy,
                                  StationTables& tables)
{
    const char* titles[4] = {"Displacements decomposed vibration modes", "Velocity decomposed vibration modes",
                             "Relative Acceleration decomposed vibration modes",
                             "Absolute Acceleration  decomposed vibration modes"};
    // The absolute displacement has no title of its own: it is decomposed
    // from the displacements, so it takes theirs.
    const int rk = scene.settings.responseKind;
    const char* title = rk >= 0 && rk <= 3 ? titles[rk] : titles[0];
    std::vector<CaptionLine> right = settings_lines(scene, in);
    if (!set.selection.empty() && set.selection[0] == 1) right.push_back({"+ Practical displacement", ""});
    // The mode list: five entries a line after "Mode number :"; the entries
    // are written into the label text at their places.
    const int h = layout.lineHeight;
    std::vector<std::pair<int, std::string>> entries;   // (place on its line, text) per listed slot
    std::vector<std::size_t> line_of;
    // Starting at a full line makes the first selected mode open a heading. No selected mode means
    // no heading at all.
    int on_line = 5;
    for (std::size_t slot = 0; slot < 20; ++slot) {
        // selection[0] is the flag for the actual frame, so the sign code of a slot sits one
        // further on. A selection shorter than 21 counts as 0 for the missing slots, which skips
        // them.
        const int code = slot + 1 < set.selection.size() ? set.selection[slot + 1] : 0;
        if (code != 1 && code != 2) continue;
        if (on_line == 5) {
            right.push_back({"Mode number :", ""});
            on_line = 0;
        }
        entries.push_back({on_line, format(code == 1 ? "+ %4d" : "- %4d", mode_numbers[slot])});
        // The size after the heading was added is the heading's index plus one, which gives the
        // row its numbers are drawn on. With seven modes selected, the first five share one row
        // and the last two get places 0 and 1 on the next.
        line_of.push_back(right.size());
        ++on_line;
    }
    const int top = layout.print_area[1];
    const int step_h = static_cast<int>(static_cast<float>(h) * 0.9f);
    FrameRect frame{};
    const float s = write_captions(c, layout, title, load_case_lines(in.loads, true, in.time), right,
                                   in.client_width, in.client_height, frame);
    const int C = layout.print_area[0] + static_cast<int>((layout.print_area[2] - layout.print_area[0]) * 0.5);
    // Rows are 0.9 of a line height apart and columns four line heights: with h = 40, a row is 36
    // high, and places 0, 1 and 4 start 240, 400 and 880 right of the centre.
    for (std::size_t k = 0; k < entries.size(); ++k)
        c.text(C + 6 * h + entries[k].first * 4 * h, top + step_h * static_cast<int>(line_of[k]), entries[k].second,
               text_font(h), TEXT_BLACK, PAPER, false);
    DrawPrintFrame(c, layout, frame);
    clip_to(c, frame);
    DrawDecompositionLayers(c, print_scene(scene, layout, frame, s), step, set, xy, tables);
    c.clip_none();
    return s;
}

float PrintModeFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout, const PrintContext& in,
                     const ModeShape& mode, int mode_number, double omega, std::vector<float>& xy)
{
    const double two_pi = 6.283185;
    // A mode shape is no state of the run: its page has no clock, and says
    // which stage's modes it shows.
    const std::vector<CaptionLine> left = {
        {"Stage of the modes", in.mode_stage > 0 ? format(": %4d ", in.mode_stage) : std::string(": ")},
        {"Mode number", format(": %4d ", mode_number)},
        {"Frequency of mode", format(": %8.3f 1/sec. ", omega / two_pi)},
        {"Natural period", format(": %8.3f sec. ", omega != 0.0 ? two_pi / omega : 0.0)},
    };
    const char* captions[5] = {"All displacements are shown in Fig.", "Displacements for X direction are shown in FIg.",
                               "Displacements for Y direction are shown in Fig.",
                               "Displacements for Z direction are shown in Fig.", "NO displacement are shown in Fig."};
    const int dir = scene.settings.displacementDirection;
    std::vector<CaptionLine> right = {{captions[dir >= 1 && dir <= 4 ? dir : 0], ""}};
    if (in.memberListShown != 0) {
        const std::vector<CaptionLine> list = settings_lines(scene, in);
        // Takes the two member-list lines that settings_lines puts last; the rest of its column
        // describes the time response and does not belong on a mode page.
        right.insert(right.end(), list.end() - 2, list.end());
    }
    FrameRect frame{};
    const float s = write_captions(c, layout, "Mode Displacement of Structure", left, right, in.client_width,
                                   in.client_height, frame);
    clip_to(c, frame);
    const FrameScene p = print_scene(scene, layout, frame, s);
    xy.resize(2 * static_cast<std::size_t>(std::max(p.model.nodes, 0)));
    // A damped mode combines both vector sets with their own factors; otherwise mode.second and f2
    // are not read. Time has already gone into the factors, so no step is needed here.
    if (mode.damped)
        PROJECT_COMPLEX_MODE_NODES_PRINT(mode.first, mode.second, p.model.coordinates, p.model.nodes, p.view.transform,
                                         xy, frame, mode.f1, mode.f2, p.view.origin, s, dir);
    else
        PROJECT_VECTOR_NODES_PRINT(mode.first, p.model.coordinates, p.model.nodes, p.view.transform, xy, frame,
                                   mode.f1, p.view.origin, s, dir);
    DrawMemberLines(c, p, xy);
    c.clip_none();
    return s;
}

float PrintMaxStressFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout,
                          const PrintContext& in, std::vector<float>& xy)
{
    // DrawPrintFrame and print_scene look at printInColour, so the colour choice is copied there
    // before either runs. The layout is the caller's, so the change outlasts this call; a
    // colourPrinting of 0 leaves the flag as it was.
    if (layout.colourPrinting != 0) layout.printInColour = 1;
    const FrameSettings& st = scene.settings;
    const int kind = std::clamp(st.maxStressKind, 0, 3);
    const char* titles[4] = {"Maximum Plastic Functions", "Maximum Axial Force", "Maximum Bending Moment with Y axis",
                             "Maximum Bending Moment with Z axis"};
    const char* sides[2][4] = {
        {" Maximum Plastic Functions", " Maximum Axial Force      :   Compresson",
         " Maximum Bending Moment   :   +Bendinng with Y axis", " Maximum Bending Moment   :   +Bendinng with Z axis"},
        {" Maximum Plastic Functions", " Maximum Axial Force      :   Tension",
         " Maximum Bending Moment   :   =Bendinng with Y axis", " Maximum Bending Moment   :   -Bendinng with Z axis"},
    };
    std::vector<CaptionLine> right = {{sides[st.maxStressSide == 0 ? 0 : 1][kind], ""}};
    const char* lower = "Lower limit value of stresses shown in Fig.";
    const char* upper = "Upper limit value of stresses shown in Fig.";
    // With a single bound, its value is in stressLimitLow whether it is the lower or the upper
    // one; stressLimitHigh is read in mode 3 alone, where both apply.
    if (st.stressLimitMode == 1) right.push_back({lower, format(": %10.2f", st.stressLimitLow)});
    if (st.stressLimitMode == 2) right.push_back({upper, format(": %10.2f", st.stressLimitLow)});
    if (st.stressLimitMode == 3) {
        right.push_back({lower, format(": %10.2f", st.stressLimitLow)});
        right.push_back({upper, format(": %10.2f", st.stressLimitHigh)});
    }
    FrameRect frame{};
    // The maxima belong to the whole run, so the time line is left out.
    const float s = write_captions(c, layout, titles[kind], load_case_lines(in.loads, false, in.time), right,
                                   in.client_width, in.client_height, frame);
    print_undeformed(c, scene, layout, frame, s, xy);
    return s;
}

float PrintMaxDisplacementFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout,
                                const PrintContext& in, int step, const std::array<float, 8>& extremes,
                                std::vector<float>& xy)
{
    if (layout.colourPrinting != 0) layout.printInColour = 1;
    const int rk = scene.settings.responseKind;
    const char* titles[5] = {"Maximum Displacement of Structure", "Maximum Velocity of Structure",
                             "Maximum Relative Acceleration of Structure", "Maximum Absolute Acceleration of Structure",
                             "Maximum Absolute Displacement of Structure"};
    std::vector<CaptionLine> left = load_case_lines(in.loads, true, in.time);
    // The initial displacement's two lines come after the range line.
    std::vector<CaptionLine> initial;
    if (in.loads.flags[6] == 1) {
        // A flag of 1 guarantees that load_case_lines has just added two lines at the end, so
        // stepping back two stays within the list.
        initial.assign(left.end() - 2, left.end());
        left.resize(left.size() - 2);
    }
    const struct { const char* label; const char* unit; } ranges[4] = {
        {" Maximum Displacement ", ": %10.2f  - %10.2f cm "},
        {" Maximum Velocity ", ": %10.2f  - %10.2f kine "},
        {" Maximum Relative Acceleration ", ": %10.2f  - %10.2f gal "},
        {" Maximum Absolute Acceleration ", ": %10.2f  - %10.2f gal "}};
    // extremes holds four pairs with the partners four apart: kind 2 prints extremes[2] and
    // extremes[6]. Kind 4 has a title but no pair, so it gets no range line.
    if (rk >= 0 && rk <= 3)
        left.push_back({ranges[rk].label, format(ranges[rk].unit, extremes[static_cast<std::size_t>(rk)],
                                                 extremes[static_cast<std::size_t>(rk + 4)])});
    left.insert(left.end(), initial.begin(), initial.end());
    std::vector<CaptionLine> right;
    if (in.memberListShown != 0) {
        const std::vector<CaptionLine> list = settings_lines(scene, in);
        right.assign(list.end() - 2, list.end());
    }
    FrameRect frame{};
    const float s = write_captions(c, layout, titles[rk >= 0 && rk <= 4 ? rk : 0], left, right, in.client_width,
                                   in.client_height, frame);
    DrawPrintFrame(c, layout, frame);
    clip_to(c, frame);
    const FrameScene p = print_scene(scene, layout, frame, s);
    const FrameModel& md = p.model;
    xy.resize(2 * static_cast<std::size_t>(std::max(md.nodes, 0)));
    // The envelopes follow maximumKind, which counts from 1, while the title and the step's frame
    // follow responseKind, which counts from 0. Hence the kind - 1 for both the maxima and their
    // magnification.
    const int kind = std::clamp(p.settings.maximumKind, 1, 4);
    const std::span<const float> maxima = p.results.maxima[static_cast<std::size_t>(kind - 1)];
    const float mag = response_magnification(p, kind - 1);
    // Draws whatever positions xy holds at the time of the call, so every projection below must be
    // followed by its own call before the next one overwrites them. Member ends count nodes from
    // 1; a member with an end outside the model is skipped, as it would index past xy.
    auto members = [&](ui::Colour colour, int width) {
        c.pen(colour, width);
        for (int m = 0; m < md.members; ++m) {
            if (!member_selected(p, m)) continue;
            const int i = md.member_ends[2 * static_cast<std::size_t>(m)], j = md.member_ends[2 * static_cast<std::size_t>(m) + 1];
            if (i < 1 || j < 1 || i > md.nodes || j > md.nodes) continue;
            c.line(num::pixel_int32(xy[2 * static_cast<std::size_t>(i - 1)]),
                   num::pixel_int32(xy[2 * static_cast<std::size_t>(i - 1) + 1]),
                   num::pixel_int32(xy[2 * static_cast<std::size_t>(j - 1)]),
                   num::pixel_int32(xy[2 * static_cast<std::size_t>(j - 1) + 1]));
        }
    };
    for (std::size_t half = 0; half < 2; ++half) {
        // Each half holds three values per node, so with 4 nodes the second starts at 12. If the
        // maxima are shorter than that, an empty span is passed, since subspan must not start
        // beyond the end.
        const std::size_t offset = half * 3 * static_cast<std::size_t>(std::max(md.nodes, 0));
        const std::span<const float> v = offset <= maxima.size() ? maxima.subspan(offset) : std::span<const float>{};
        PROJECT_VECTOR_NODES_PRINT(v, md.coordinates, md.nodes, p.view.transform, xy, frame, mag, p.view.origin, s,
                                   p.settings.displacementDirection);
        members(p.print_in_colour ? ui::WHITE : ui::BLACK, 1);
    }
    PROJECT_DISPLACED_NODES_PRINT(step, response_array(p, rk), md.coordinates, md.nodes, p.view.transform, xy, frame,
                                  response_magnification(p, rk), p.view.origin, p.settings.displacementDirection, s);
    // The frame of the step stands out from the two envelopes: red in
    // colour, in black at the members' line width on white paper.
    if (p.print_in_colour)
        members(ui::RED, p.other_line_width);
    else
        members(ui::BLACK, std::max(p.members_line_width, 2));
    c.clip_none();
    return s;
}

float PrintOptionFrame(appkit::Canvas& c, const FrameScene& scene, PrintPageLayout& layout, const PrintContext& in,
                       const OptionFiles& files, std::vector<float>& xy)
{
    if (layout.colourPrinting != 0) layout.printInColour = 1;
    const FrameSettings& st = scene.settings;
    // These marks serve the caption column alone; the symbols in the picture follow the scene's
    // own settings when print_undeformed draws the members.
    appkit::OptionSettings marks;
    marks.boundaries = st.optionBoundaries;
    marks.static_load = st.optionStaticLoad;
    marks.mass = st.optionMass;
    marks.member_axes = st.optionMemberAxes;
    const std::vector<CaptionLine> left = appkit::option_file_lines(files);
    const std::vector<CaptionLine> right = appkit::option_mark_lines(marks);
    FrameRect frame{};
    const float s = write_captions(c, layout, "Shape of the Frame Structure", left, right, in.client_width,
                                   in.client_height, frame);
    print_undeformed(c, scene, layout, frame, s, xy);
    return s;
}

}  // namespace dynview

/*
 * Builds the captions of the result pictures and draws their structure, on the printed page and in
 * the window. The results come as flat step arrays, which displaced_nodes turns into moved screen
 * points for the drawing routines. PrintResultPicture writes the text block first and fits the
 * picture afterwards, because both share the layout's print area. ResultWindow::current supplies
 * the arrays as views, so the window must outlive what is drawn from them. Steps, sets, nodes and
 * members are numbered from 1, and step 0 means that none is current.
 */
#include "planemodel/app/logic/result_print.h"

#include <algorithm>
#include <cstdio>

namespace pm::app {

namespace {

constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);

std::size_t z(int k) { return static_cast<std::size_t>(k); }

// The format must hold exactly one conversion, for a double; text beyond 95 characters is cut.
std::string format(const char* f, double a)
{
    char text[96];
    std::snprintf(text, sizeof text, f, a);
    return text;
}

std::string format_int(const char* f, int a)
{
    char text[32];
    std::snprintf(text, sizeof text, f, a);
    return text;
}

// The live members between the points of a mapping, in the pen selected.
void member_lines(appkit::Canvas& c, const PlaneModel& pm, const Projected& p)
{
    // The stated count is held to the array's size, so a model whose two figures differ is not
    // read past its end.
    const int members = std::min<int>(pm.m.nMembers, static_cast<int>(pm.m.memberNodes.size()));
    const int nodes = static_cast<int>(p.x.size());
    for (int k = 1; k <= members; ++k) {
        const auto& e = pm.m.memberNodes[z(k - 1)];
        // A member is drawn only when both its ends are live and have a projected point; node n
        // has its point at index n - 1.
        if (!live_node(pm, e[0]) || !live_node(pm, e[1]) || e[0] > nodes || e[1] > nodes) continue;
        c.line(static_cast<int>(p.x[z(e[0] - 1)]), static_cast<int>(p.y[z(e[0] - 1)]),
               static_cast<int>(p.x[z(e[1] - 1)]), static_cast<int>(p.y[z(e[1] - 1)]));
    }
}

// SetPrintFrame over the layout's print area; `paper` the window's
// picture placed in the frame.
float fit(const appkit::PrintPageLayout& layout, const PlaneModel& pm, const sm::app::PictureMap& window,
          sm::app::PrintFrame& frame, Projected& paper)
{
    // The area is read at the call, so captions that are to stand above the picture must be
    // written before it.
    const auto [left, top, right, bottom] = layout.print_area;
    const float s = sm::app::SetPrintFrame({left, top, right, bottom}, right - left, bottom - top, window.width,
                                           window.height, frame);
    // The same scale and corner place the points and the frame, so the paper picture keeps the
    // view the window shows.
    paper = on_paper(project(pm, window), s, frame.left, frame.top);
    return s;
}

}  // namespace

std::string result_title(ResultPicture picture, int q)
{
    static const char* const response[4] = {"Displacement of Structure", "Velocity of Structure",
                                             "Relative Acceleration of Structure",
                                             "Absolute Acceleration of Structure"};
    static const char* const maximum[4] = {"Maximum Displacement of Structure", "Maximum Velocity of Structure",
                                            "Maximum Relative Acceleration of Structure",
                                            "Maximum Absolute Acceleration of Structure"};
    static const char* const modes[4] = {"Displacements decomposed vibration modes",
                                          "Velocity decomposed vibration modes",
                                          "Relative Acceleration decomposed vibration modes",
                                          "Absolute Acceleration  decomposed vibration modes"};
    // The quantity indexes the tables directly, so anything outside 0 to 3 leaves here with an
    // empty title.
    if (q < 0 || q > 3) return "";
    if (picture == ResultPicture::response) return response[q];
    if (picture == ResultPicture::maximum) return maximum[q];
    return modes[q];
}

std::vector<appkit::CaptionLine> result_left_lines(ResultPicture picture, const ResultPage& r)
{
    std::vector<appkit::CaptionLine> left{{"Time", format(": %8.3f sec.", r.time)}};
    // A copy, because the structure line is switched off and the units replaced for this page
    // only; the caller's data stay as they were.
    appkit::OptionFiles files = r.files;
    files.structure_present = false;
    files.acceleration_units = {"cm/sec2", "cm/sec2", "cm/sec2"};
    for (appkit::CaptionLine& line : appkit::option_file_lines(files)) left.push_back(std::move(line));
    if (picture == ResultPicture::maximum && r.quantity >= 0 && r.quantity <= 3) {
        static const char* const labels[4] = {" Maximum Displacement ", " Maximum Velocity ",
                                               " Maximum Relative Acceleration ", " Maximum Absolute Acceleration "};
        static const char* const units[4] = {"cm ", "cm/sec ", "cm/sec2 ", "cm/sec2 "};
        char value[96];
        // The two sets lie four apart: velocity, quantity 1, prints extremes[1] and extremes[5] in
        // cm/sec. The range test above keeps the higher index within the eight values.
        std::snprintf(value, sizeof value, ": %10.2f  - %10.2f ", static_cast<double>(r.extremes[z(r.quantity)]),
                      static_cast<double>(r.extremes[z(r.quantity + 4)]));
        left.push_back({labels[r.quantity], value + std::string(units[r.quantity])});
    }
    if (r.initialPresent) {
        left.push_back({"Initial displacement(I.D.) ", appkit::file_name_value(r.initialName.substr(0, 60))});
        left.push_back({"Coefficient of I.D. ", format(": %10.2f", r.initialCoefficient)});
    }
    return left;
}

std::vector<std::string> mode_places(std::span<const int> modes)
{
    std::vector<std::string> places;
    for (const int m : modes) {
        if (m == 0) continue;
        // The sign is written apart from the number, so the magnitude is formatted: -7 becomes
        // "-", a blank and the 7 right-aligned in four places.
        places.push_back(format_int(m > 0 ? "+ %4d" : "- %4d", m > 0 ? m : -m));
    }
    return places;
}

namespace {
// Dropping the empty places closes the gaps between modes. The caption line count and the printed
// places both start from this list, so they agree.
std::vector<int> chosen_modes(const ResultPage& r)
{
    std::vector<int> chosen;
    for (const int m : r.modes)
        if (m != 0) chosen.push_back(m);
    return chosen;
}
}  // namespace

// The order of the tests is the order on the page. PrintResultPicture later looks up the first
// "Mode number :" line in this list to place the numbers, so that text must stay the same in both.
std::vector<appkit::CaptionLine> result_right_lines(ResultPicture picture, const ResultPage& r)
{
    std::vector<appkit::CaptionLine> right;
    if (picture == ResultPicture::maximum) return right;
    static const char* const shown[5] = {"All displacements are shown in Fig.",
                                          "Displacements for X direction are shown in Fig.",
                                          "Displacements for Y direction are shown in Fig.",
                                          "Displacements for Z direction are shown in Fig.",
                                          "NO displacement is shown in Fig."};
    if (r.displacementChoice >= 0 && r.displacementChoice <= 4) right.push_back({shown[r.displacementChoice], ""});
    if (r.arrowChoice == 1) right.push_back({"Nodal force", ""});
    if (r.arrowChoice == 2) right.push_back({"Unbalanced force", ""});
    if (r.quantity == 0) right.push_back({"Scale of displacements", format(": %10.2f", r.scale)});
    if (r.lowerLimit != 0.0f)
        right.push_back({"Lower limit value of stresses shown in Fig.", format(": %10.2f", r.lowerLimit)});
    if (r.memberFlag) {
        right.push_back({"Member displacements as follows are shown", ""});
        std::string list = "[";
        // Each number takes six characters, a blank on either side of four places.
        for (const int m : r.members) list += format_int(" %4d ", m);
        right.push_back({list + "] ", ""});
    }
    if (picture == ResultPicture::decomposition) {
        if (r.practical) right.push_back({"+ Practical displacement", ""});
        // Rounds up to whole lines of five: 7 modes give 11 / 5 = 2 lines, none gives 0. The
        // values are left empty because the numbers are drawn separately.
        const std::size_t lines = (chosen_modes(r).size() + 4) / 5;
        for (std::size_t k = 0; k < lines; ++k) right.push_back({"Mode number :", ""});
    }
    return right;
}

// Starts from a copy of the unmoved points, so whatever is not reached below keeps its place.
// Moved nodes are projected afresh from the model's coordinates instead of shifting the old
// points, so the displacement follows the view's mapping.
Projected displaced_nodes(const PlaneModel& pm, const Projected& p, std::span<const float> values, int step,
                          float scale, int choice)
{
    Projected d = p;
    if (step < 1) return d;
    const int nodes = pm.m.nNodes;
    for (int n = 1; n <= nodes && z(n) <= d.x.size() && z(n) <= pm.m.nodeXyzFile.size(); ++n) {
        // Steps are stored one after another, each with the model's full node count: with 10
        // nodes, step 2 and node 3 start at (10 + 2) * 3 = 36.
        const std::size_t at = (z(step - 1) * z(nodes) + z(n - 1)) * 3;
        // An array too short for this node is too short for the later ones as well, so they stay
        // unmoved.
        if (at + 3 > values.size()) break;
        std::array<float, 3> xyz = pm.m.nodeXyzFile[z(n - 1)];
        // Choice 4 matches no axis, so the node is projected at its undeformed place.
        for (std::size_t k = 0; k < 3; ++k)
            if (choice == 0 || choice == static_cast<int>(k) + 1) xyz[k] += values[at + k] * scale;
        const sm::app::ScreenPoint q = p.map.at(xyz);
        d.x[z(n - 1)] = q.x;
        d.y[z(n - 1)] = q.y;
    }
    return d;
}

// Works in a fixed order: captions, fit, frame, clip, structure. The clip is lifted again before
// each return that follows drawing, so the caller's later output is not cut.
float PrintResultPicture(appkit::Canvas& c, appkit::PrintPageLayout& layout, ResultPicture picture,
                         const PlaneModel& pm, const ResultPage& r, const ResultSteps& steps,
                         const appkit::OptionSettings& options, const sm::app::PrintSettings& print,
                         const sm::app::PictureMap& window, float arrow_size)
{
    sm::app::PrintSettings pens = print;
    // The copy carries the line height of this page's layout; the caller's settings are left
    // alone.
    pens.lineHeight = layout.lineHeight;
    sm::app::PrintFrame frame;
    Projected paper;
    const int step = steps.step.step;
    // The response picture leaves before anything is drawn. The other two get the undeformed
    // structure over the area as it came in, without captions.
    if (step < 1) {
        if (picture == ResultPicture::response) return 0.0f;
        const float s = fit(layout, pm, window, frame, paper);
        sm::app::DrawPrintFrameFilled(c, frame, pens);
        c.clip(frame.left, frame.top, frame.right, frame.bottom);
        DrawStructureModel(c, pm, paper, options, pens, s, arrow_size);
        c.clip_none();
        return s;
    }

    const int h = layout.lineHeight;
    // Kept from before the captions are written, as that call may change the layout and the mode
    // numbers are placed from the original top.
    const int T0 = layout.print_area[1];
    const std::vector<appkit::CaptionLine> right = result_right_lines(picture, r);
    appkit::write_caption_columns(c, layout, result_title(picture, r.quantity), result_left_lines(picture, r), right);
    if (picture == ResultPicture::decomposition) {
        // The chosen modes, five to a "Mode number :" line, 4 h apart from
        // the value column.
        const int line_step = static_cast<int>(static_cast<float>(h) * 0.9f);
        const auto [L, T, R, B] = layout.print_area;
        // The column starts 18 line heights right of the middle: with L 100, R 1100 and h 20, x0
        // is 100 + 500 + 360 = 960.
        const int x0 = L + static_cast<int>((R - L) * 0.5) + 18 * h;
        const std::vector<std::string> places = mode_places(chosen_modes(r));
        const auto first = static_cast<std::size_t>(
            std::find(right.begin(), right.end(), appkit::CaptionLine{"Mode number :", ""}) - right.begin());
        const ui::Font font = appkit::caption_font(h);
        for (std::size_t k = 0; k < places.size(); ++k) {
            // The extra 1 steps over the title row. With T0 200, h 20 (line step 18) and first 3,
            // the seventh mode (k = 6) goes to 200 + 18 * (3 + 1 + 1) = 290, one place to the
            // right.
            const int y = T0 + line_step * static_cast<int>(first + k / 5 + 1);
            c.text(x0 + 4 * h * static_cast<int>(k % 5), y, places[k], font, BLACK, WHITE, false);
        }
    }

    // The page's scale and choice replace those of the step, so the drawing agrees with the
    // captions just written.
    PlaneStep st = steps.step;
    st.scale = r.scale;
    st.displacementChoice = r.displacementChoice;
    // Has to follow the captions, so that the picture is fitted into the area they leave.
    const float s = fit(layout, pm, window, frame, paper);
    sm::app::DrawPrintFrameFilled(c, frame, pens);
    // Drawn before the clip is set, so the frame does not cut the legend.
    if (picture == ResultPicture::response && r.stressColour) PrintAxialForceLegend(c, layout);
    c.clip(frame.left, frame.top, frame.right, frame.bottom);
    const bool colour = pens.colourMode != 0;
    if (picture == ResultPicture::response) {
        DrawStructureModel(c, pm, displaced_nodes(pm, paper, st.displaced, step, st.scale, st.displacementChoice),
                           options, pens, s, arrow_size);
        // The arrows are given the unmoved points together with the step, not the displaced points
        // used for the structure.
        if (r.arrowChoice != 0)
            DrawNodeForceArrows(c, pm, st, paper, r.arrowChoice, r.stressColour, arrow_size, pens.graphLineWidth);
    } else if (picture == ResultPicture::maximum) {
        // Both sets of extremes, then the frame of the current step.
        colour ? c.pen(WHITE, pens.graphLineWidth) : c.pen(BLACK, 1);
        // The set number takes the place of the step: with 10 nodes, set 2 starts at index 30.
        // Every component is shown here, whatever the page's choice.
        for (int set = 1; set <= 2; ++set)
            member_lines(c, pm, displaced_nodes(pm, paper, steps.maxima, set, st.scale, 0));
        // Drawn after the extremes, so the current frame lies on top of them.
        colour ? c.pen(RED, pens.graphLineWidth) : c.pen(BLACK, 1);
        member_lines(c, pm, displaced_nodes(pm, paper, st.displaced, step, st.scale, st.displacementChoice));
    } else {
        // The actual frame of the step under the decomposed one when force
        // arrows are chosen; the arrows themselves are not drawn here.
        if (r.arrowChoice != 0)
            DrawStructureModel(c, pm, displaced_nodes(pm, paper, st.displaced, step, st.scale, st.displacementChoice),
                               options, pens, s, arrow_size);
        // The decomposed displacements are a single set, hence step 1 even when the current step
        // is a later one.
        DrawStructureModel(c, pm, displaced_nodes(pm, paper, steps.decomposed, 1, st.scale, 0), options, pens, s,
                           arrow_size);
    }
    c.clip_none();
    return s;
}

// The arrays are handed out as spans over this window's vectors. Resizing or replacing a vector,
// or destroying the window, leaves the result dangling, so take it afresh for each drawing.
ResultSteps ResultWindow::current() const
{
    ResultSteps s;
    // A step outside 1 to steps becomes 0, which the drawing code takes as no current step.
    s.step.step = step >= 1 && step <= steps ? step : 0;
    s.step.nodes = nodes;
    s.step.displaced = displaced;
    s.step.scale = page.scale;
    s.step.displacementChoice = page.displacementChoice;
    s.step.nodal = nodal;
    s.step.unbalanced = unbalanced;
    s.step.nodalMax = nodalMax;
    s.step.unbalancedMax = unbalancedMax;
    s.maxima = maxima;
    s.decomposed = decomposed;
    return s;
}

// Listed case by case, so a subkind without a printed result picture gives no value instead of an
// invalid enumerator.
std::optional<ResultPicture> printed_picture(int subkind)
{
    switch (subkind) {
    case 1: return ResultPicture::response;
    case 4: return ResultPicture::maximum;
    case 5: return ResultPicture::decomposition;
    default: return std::nullopt;
    }
}

void DrawResponseFrame(appkit::Canvas& c, const PlaneModel& pm, const ResultWindow& w, const Projected& window,
                       ui::Colour background, float arrow_size)
{
    const ResultSteps st = w.current();
    // With step 0 this is a plain copy of the window's points, which gives the undeformed picture.
    const Projected moved =
        displaced_nodes(pm, window, st.step.displaced, st.step.step, st.step.scale, st.step.displacementChoice);
    // Comes before the arrows because it also paints the background, which would cover them.
    draw_plane(c, pm, moved, background);
    if (w.page.arrowChoice != 0)
        DrawNodeForceArrows(c, pm, st.step, window, w.page.arrowChoice, w.page.stressColour, arrow_size, 1);
}

}  // namespace pm::app

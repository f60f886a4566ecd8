// statview/frame/pictures.cpp, namespace statview
#include "statview/frame/pictures.h"

#include <cmath>
#include <cstddef>

#include "platform/num/convert.h"
#include "presenter/frame/member_values.h"
#include "presenter/frame/pictures.h"
#include "presenter/frame/projection.h"

namespace statview {

namespace {

using appkit::Canvas;
using dynview::FrameRect;
using dynview::FrameScene;

// Turns a count or an index into an unsigned one, with zero and negatives giving 0, so a value of
// -1 cannot wrap round to a huge index. Since z(-1) is also 0, a node or element number has to be
// tested against 1 before z(i - 1) is used, or number 0 would pass for number 1.
std::size_t z(int v) { return v > 0 ? static_cast<std::size_t>(v) : 0; }

// A read past the end gives T{}, which is 0 for a number. Node and element numbers count from 1,
// so the callers' tests against 1 take a missing entry as none.
template <class T>
T at(std::span<const T> a, std::size_t i)
{
    return i < a.size() ? a[i] : T{};
}

// The projected ends of member p (from 0); false when xy does not hold them.
bool chord(const FrameScene& s, std::span<const float> xy, int p, float& x1, float& y1, float& x2, float& y2)
{
    const int i = at(s.model.member_ends, 2 * z(p)), j = at(s.model.member_ends, 2 * z(p) + 1);
    // Node i takes the values 2(i - 1) and 2(i - 1) + 1, so node 5 sits at 8 and 9 and xy must
    // hold 10.
    if (i < 1 || j < 1 || 2 * z(i) > xy.size() || 2 * z(j) > xy.size()) return false;
    x1 = xy[2 * z(i - 1)], y1 = xy[2 * z(i - 1) + 1];
    x2 = xy[2 * z(j - 1)], y2 = xy[2 * z(j - 1) + 1];
    return true;
}

// Draws the stretch of the member between the fractions a and b of its projected length, the whole
// of it by default. Ends at x 100 and 200 with a = 0.25 and b = 0.5 give a line from 125 to 150;
// the conversion to pixels comes last.
void member_chord(Canvas& c, const FrameScene& s, std::span<const float> xy, int p, float a = 0.0f, float b = 1.0f)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!chord(s, xy, p, x1, y1, x2, y2)) return;
    c.line(num::pixel_int32(x1 + a * (x2 - x1)), num::pixel_int32(y1 + a * (y2 - y1)),
           num::pixel_int32(x1 + b * (x2 - x1)), num::pixel_int32(y1 + b * (y2 - y1)));
}

// A circle of radius r about node n (from 1) of xy; nothing for a node xy
// does not hold.
void node_circle(Canvas& c, std::span<const float> xy, int n, int r)
{
    if (n < 1 || 2 * z(n) > xy.size()) return;
    const int x = num::pixel_int32(xy[2 * z(n - 1)]), y = num::pixel_int32(xy[2 * z(n - 1) + 1]);
    c.ellipse(x - r, y - r, x + r, y + r);
}

// The projections write into a span, which cannot grow, so the room must be made before they run.
// Values of an earlier frame are cleared too.
void resize_for_nodes(std::vector<float>& xy, const FrameScene& s)
{
    xy.assign(2 * z(s.model.nodes), 0.0f);
}

}  // namespace

void FillWindowBackground(Canvas& c, const StatScene& s, const FrameRect& frame)
{
    c.fill(frame.left, frame.top, frame.right, frame.bottom, s.background);
}

// Marks the item searched for over a picture already drawn: kind 1 a node, 2 a member, 3 the
// members of an element, 4 the stretches of members that carry a section number. The marks are
// placed from xy, so the nodes must have been projected for this frame first.
void DrawSearchedItem(Canvas& c, const StatScene& st, const FrameScene& s, std::span<const float> xy)
{
    const int kind = st.search_kind, number = st.search_number;
    if (kind < 1 || kind > 4 || number < 1) return;
    int width = 2;
    ui::Colour colour = ui::RED;
    if (s.print) {
        width = s.print_in_colour ? s.other_line_width : 4;
        colour = s.print_in_colour ? ui::RED : ui::BLACK;
    }
    c.pen(colour, width);
    switch (kind) {
    case 1: node_circle(c, xy, number, s.print ? static_cast<int>(5.0f * s.print_scale) : 5); return;
    case 2:
        if (number <= s.model.members) member_chord(c, s, xy, number - 1);
        return;
    case 3:
        for (int p = 0; p < s.model.members; ++p)
            if (at(s.model.member_elements, z(p)) == number) member_chord(c, s, xy, p);
        return;
    default: break;
    }
    if (!s.print) c.pen(colour, 3);
    for (int p = 0; p < s.model.members; ++p) {
        const int e = at(s.model.member_elements, z(p));
        if (e < 1 || at(st.model_types, z(e - 1)) <= 10) continue;
        const int L = at(s.model.element_layouts, z(e - 1));
        // L indexes the table of position counts, so it is checked before the lookup.
        if (L < 1 || L > 4) continue;
        const int count = dynview::SECTION_POSITION_COUNT[L];
        for (int j = 0; j < count; ++j) {
            // Each element has five places for section numbers: position j = 1 of element 3 is at
            // 5 * 2 + 1 = 11.
            if (at(st.section_numbers, 5 * z(e - 1) + z(j)) != number) continue;
            float a = 0, b = 0;
            dynview::STATION_PAIR(j, L, 1, a, b, count);
            member_chord(c, s, xy, p, a, b);
        }
    }
}

// A nonzero node_flag picks the node, and the member is then ignored.
void DrawPickedItem(Canvas& c, const FrameScene& s, std::span<const float> xy, int member, int node, int node_flag)
{
    c.pen(ui::RED, 2);
    if (node_flag != 0) node_circle(c, xy, node, 5);
    else if (member >= 1 && member <= s.model.members) member_chord(c, s, xy, member - 1);
}

void DrawResponseFrame(Canvas& c, const StatScene& s, const FrameRect& frame, int step, std::vector<float>& xy,
                       dynview::StationTables& tables)
{
    FillWindowBackground(c, s, frame);
    const FrameScene scene = s.scene(frame);
    // Steps count from 1, with three values per node in each: step 2 of 100 nodes needs 600. When
    // the step is not held, the frame keeps its bare background and xy is left as it was.
    if (step < 1 || step > scene.results.loaded_steps ||
        scene.results.response[0].size() < 3 * z(step) * z(scene.model.nodes))
        return;
    dynview::DrawResponseLayers(c, scene, step, xy, tables);
    DrawSearchedItem(c, s, scene, xy);
}

float BucklingModeFactor(double t, float mode_scale)
{
    // A buckling mode has no frequency of its own: it swings at 0.1 a unit
    // of the clock's time.
    return dynview::SinFactor(0.1, t, mode_scale);
}

void PROJECT_MODE_NODES(std::span<const float> mode, std::span<const float> X, const int& n,
                        const dynview::ViewTransform& T, std::span<float> out, const FrameRect& frame,
                        const int& pan_x, const int& pan_y, const float& f, const dynview::Point3& target)
{
    // Both edges move by the same pan, so the size and with it the picture's scale stay: 0 to 800
    // panned by 30 becomes 30 to 830. The order here is left, right, top, bottom, unlike that of
    // fill.
    const FrameRect moved{frame.left + pan_x, frame.right + pan_x, frame.top + pan_y, frame.bottom + pan_y};
    dynview::PROJECT_VECTOR_NODES(mode, X, n, T, out, moved, f, target, 0);
}

void PROJECT_MODE_NODES_PRINT(std::span<const float> mode, std::span<const float> X, const int& n,
                              const dynview::ViewTransform& T, std::span<float> out, const FrameRect& frame,
                              const int& pan_x, const int& pan_y, const float& f, const dynview::Point3& target,
                              const float& s)
{
    const FrameRect moved{frame.left + pan_x, frame.right + pan_x, frame.top + pan_y, frame.bottom + pan_y};
    dynview::PROJECT_VECTOR_NODES_PRINT(mode, X, n, T, out, moved, f, target, s, 0);
}

void DrawModeFrame(Canvas& c, const StatScene& s, const FrameRect& frame, std::span<const float> mode, float factor,
                   std::vector<float>& xy)
{
    FillWindowBackground(c, s, frame);
    const FrameScene scene = s.scene(frame);
    resize_for_nodes(xy, scene);
    const int n = scene.model.nodes;
    // A shape that does not cover every node is not drawn: the frame stays
    // at rest rather than reading past the shape.
    if (mode.size() >= 3 * z(n))
        PROJECT_MODE_NODES(mode, scene.model.coordinates, n, scene.view.transform, xy, frame, 0, 0, factor,
                           scene.view.origin);
    else
        dynview::PROJECT_NODES(scene.model.coordinates, n, scene.view.transform, xy, frame, scene.view.origin);
    dynview::DrawMemberLines(c, scene, xy);
    DrawSearchedItem(c, s, scene, xy);
}

// Leaves the projected nodes in xy, where marks drawn afterwards can find them.
void DrawUndeformedStructure(Canvas& c, const StatScene& s, const FrameRect& frame, std::vector<float>& xy)
{
    FillWindowBackground(c, s, frame);
    const FrameScene scene = s.scene(frame);
    resize_for_nodes(xy, scene);
    dynview::PROJECT_NODES(scene.model.coordinates, scene.model.nodes, scene.view.transform, xy, frame,
                           scene.view.origin);
    dynview::DrawMemberLines(c, scene, xy);
    DrawSearchedItem(c, s, scene, xy);
}

// Neither clears nor projects: xy must come from a picture drawn with the same scene and frame, or
// the marks miss their nodes.
void DrawNodeMarks(Canvas& c, const StatScene& s, const FrameRect& frame, std::span<const float> xy,
                   std::span<const std::int32_t> nodes)
{
    // The window's member mask is the scene's cutting filter.
    dynview::DrawNodeMarks(c, s.scene(frame), xy, nodes, true);
}

}  // namespace statview

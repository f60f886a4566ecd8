// statsolve/app/logic/structure_picture.cpp, namespace statsolve::app
#include "statsolve/app/logic/structure_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "display/force_diagrams.h"
#include "display/projection.h"
#include "statsolve/app/logic/view_geometry.h"

namespace statsolve::app {
namespace {

namespace disp = dyn::disp;
using appkit::Canvas;
using appkit::StructureScene;

constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour YELLOW = ui::rgb(255, 255, 0);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);

// The static program's arrow is force x 100 x the arrow size long, the
// kit's force x 10 x the arrow magnification.
constexpr float ARROW_LENGTH_RATIO = 10.0f;

// Which diagrams a graph mode draws. Each builder writes two: the first
// from the moments about local z, standing along local y; the second from
// those about local y, along local z.
struct DiagramChoice {
    bool moments = false, first = false, second = false;
};

DiagramChoice diagram_choice(int mode)
{
    switch (mode) {
    case 5: return {true, true, true};
    case 6: return {true, false, true};
    case 7: return {true, true, false};
    case 10: return {false, true, true};
    case 11: return {false, false, true};
    case 12: return {false, true, false};
    default: return {};
    }
}

// Segments between the projected points first..last (from 0), one move and
// line each, from the float positions truncated.
void polyline(Canvas& c, std::span<const float> p, std::size_t first, std::size_t last)
{
    for (std::size_t k = first; k < last; ++k)
        c.line(int(p[2 * k]), int(p[2 * k + 1]), int(p[2 * k + 2]), int(p[2 * k + 3]));
}

void draw_member_diagrams(Canvas& c, const StructureScene& s, int m, const DiagramChoice& want)
{
    const disp::DisplayModel& model = s.model;
    const int e = m <= int(model.member_element.size()) ? model.member_element(std::size_t(m)) : 0;
    if (e < 1 || e > int(model.element_layout_kind.size()) || model.node_xyz.rows() != 3) return;
    const int pattern = model.element_layout_kind(std::size_t(e));
    // Beam elements have moments along the member, whose differences over
    // the flexible lengths are the shears; springs, trusses, cables,
    // isolators and dampers report their shears themselves.
    const bool beam = e <= int(model.element_class.size()) && model.element_class(std::size_t(e)) == 1;
    const int i = model.member_nodes(1, std::size_t(m)), j = model.member_nodes(2, std::size_t(m));

    std::array<float, 36> offsets{}, base{};
    std::array<std::int32_t, 2> over_limit{0, 0};
    int not_positive_first = 0, not_positive_second = 0;
    disp::NodeVectorSets moved;
    moved.v1 = s.step.node;
    const float magnification = s.program_magnifications[2];
    const int set = 0;   // the displacements
    const StructureDisplaySettings& settings = s.settings;
    std::size_t points = 12;
    if (want.moments) {
        points = 10;
        if (beam)
            disp::MOMENT_DIAGRAM_GEOMETRY(pattern, i, j, model.node_xyz, offsets, base, m, s.step.my, s.step.mz,
                                          model.member_axis_matrix, set, magnification, moved, over_limit,
                                          settings.stress_limit, settings.displacement_direction);
    } else {
        const bool lengths = m <= int(model.member_clear_length.cols()) && model.member_clear_length.rows() >= 2;
        const float l1 = lengths ? model.member_clear_length(1, std::size_t(m)) : 0.0f;
        const float l2 = lengths ? model.member_clear_length(2, std::size_t(m)) : 0.0f;
        const auto builder = beam ? disp::SHEAR_DIAGRAM_FROM_MOMENTS : disp::SHEAR_DIAGRAM_FROM_VALUES;
        builder(pattern, i, j, model.node_xyz, offsets, base, m, s.step.my, s.step.mz, model.member_axis_matrix,
                set, magnification, moved, over_limit, settings.stress_limit, settings.displacement_direction, l1,
                l2, not_positive_second, not_positive_first);
    }
    if (!(want.first && over_limit[0] == 1) && !(want.second && over_limit[1] == 1)) return;

    std::array<float, 24> projected{};
    const float scale = want.moments ? 0.01f * s.magnifications.moment : 0.1f * s.magnifications.shear;
    PROJECT_OFFSET_POINTS_STATIC(std::span<const float>(offsets.data(), 3 * points),
                                 std::span<const float>(base.data(), 3 * points), int(points), s.view.transform,
                                 projected, {0, s.width, 0, s.height}, 0.0f, 0.0f, scale, s.view.origin);
    const std::size_t half = points / 2;
    // A shear diagram whose first value is not positive is green, else blue.
    const auto pen = [&](int not_positive) {
        return want.moments || not_positive == 1 ? DIAGRAM_GREEN : SHEAR_BLUE;
    };
    if (want.first && over_limit[0] == 1) {
        c.pen(pen(not_positive_first), 1);
        polyline(c, projected, 0, half - 1);
    }
    if (want.second && over_limit[1] == 1) {
        c.pen(pen(not_positive_second), 1);
        polyline(c, projected, half, points - 1);
    }
}

// The kit's drawing reads its own snapshot type: the shown arrays are
// copied into one per picture (a few floats per node and member, small
// beside the drawing).
appkit::DisplaySnapshot snapshot_of(const StructurePicture& p)
{
    const DisplayArrays& a = p.arrays;
    appkit::DisplaySnapshot s;
    s.node_on = a.disp_on != 0;
    s.force_on = a.force_on != 0;
    s.member_on = a.member_on != 0;
    if (s.node_on) s.node = a.disp;
    if (s.force_on) s.force = a.force;
    if (s.member_on) {
        s.axial = a.n;
        s.my = a.my;
        s.mz = a.mz;
        s.ratio = a.ratio;
        s.state = a.state;
    }
    s.drawn_step = p.drawn_step;
    return s;
}

// The kit's scene of a picture: the static program has one displacement
// magnification, and only displacements among the node vectors.
StructureScene scene_of(const StructurePicture& p, const appkit::DisplaySnapshot& step)
{
    return StructureScene{p.model,          p.view,     p.width, p.height, step, p.settings,
                          p.magnifications, {1.0f, 1.0f, p.displacement_magnification}, {}};
}

// The line of member m between its projected end nodes, truncated.
void member_line(Canvas& c, const disp::DisplayModel& model, std::span<const float> xy, int m)
{
    const int i = model.member_nodes(1, std::size_t(m)), j = model.member_nodes(2, std::size_t(m));
    if (i < 1 || j < 1 || 2 * std::size_t(std::max(i, j)) > xy.size()) return;
    const std::size_t a = 2 * std::size_t(i - 1), b = 2 * std::size_t(j - 1);
    c.line(int(xy[a]), int(xy[a + 1]), int(xy[b]), int(xy[b + 1]));
}

// CStatsolveView::DrawMembersPlain: the members that pass the member
// filter in the frame pen, the control devices after them in red as the
// undeformed picture draws them.
void draw_members_plain(Canvas& c, const StructureScene& s, std::span<const float> xy)
{
    const disp::DisplayModel& model = s.model;
    const int members = std::min<int>(model.member_count, int(model.member_nodes.cols()));
    const int last = std::min<int>(model.display_member_count, int(model.member_nodes.cols()));
    if (model.member_nodes.rows() < 2) return;
    c.pen(FRAME_PEN, 1);
    for (int m = 1; m <= members; ++m)
        if (appkit::member_considered(model, s.settings, m)) member_line(c, model, xy, m);
    c.pen(RED, 1);
    for (int m = model.member_count + 1; m <= last; ++m) member_line(c, model, xy, m);
}

void draw_result_graphics(Canvas& c, const StructureScene& s, std::span<const float> node_screen)
{
    if (s.step.drawn_step < 1) return;
    const int mode = s.settings.graph_kind;
    if (mode >= 1 && mode <= 4) {
        // The circles are the kit's; the arrows follow at the static length.
        StructureDisplaySettings circles_only = s.settings;
        circles_only.arrows = 0;
        const StructureScene circles{s.model,          s.view,          s.width,
                                     s.height,         s.step,          circles_only,
                                     s.magnifications, s.program_magnifications, s.mass_flags};
        appkit::DrawMemberResults(c, circles, node_screen);
    }
    const DiagramChoice diagrams = diagram_choice(mode);
    if (diagrams.first || diagrams.second) {
        const int members = std::min<int>(s.model.member_count, int(s.model.member_nodes.cols()));
        for (int m = 1; m <= members; ++m)
            if (appkit::member_considered(s.model, s.settings, m)) draw_member_diagrams(c, s, m, diagrams);
    }
    if (s.settings.arrows == 1) {
        StructureScene arrows = s;
        arrows.magnifications.arrow *= ARROW_LENGTH_RATIO;
        c.pen(s.settings.colouring != 0 ? YELLOW : RED, 1);
        for (int a = 0; a < s.model.node_count; ++a)
            for (int t = 0; t < 3; ++t) appkit::DrawNodeForceArrow(c, arrows, a, t);
    }
}

}  // namespace

void PaintStructureWindow(Canvas& c, const StructurePicture& p)
{
    if (p.drawn_step > 0) {
        DrawStructureWireframe(c, p);
        return;
    }
    const appkit::DisplaySnapshot step = snapshot_of(p);
    appkit::PaintStructureWindowBuffered(c, scene_of(p, step));
}

void DrawStructureWireframe(Canvas& c, const StructurePicture& p)
{
    const appkit::DisplaySnapshot step = snapshot_of(p);
    const StructureScene s = scene_of(p, step);
    appkit::FillStructureBackground(c, s);
    const std::vector<float> node_screen = appkit::project_step_nodes(s);
    if (s.settings.colouring == 0) draw_members_plain(c, s, node_screen);
    else appkit::DrawColouredMembers(c, s, node_screen);
    if (s.settings.plastic_hinges == 1) appkit::DrawHingeMarks(c, s, node_screen);
    if (s.settings.graph_kind != 0 || s.settings.arrows != 0) draw_result_graphics(c, s, node_screen);
    c.text(10, 10, load_caption(p.drawn_step), ui::Font{}, BLACK, WHITE, true);
}

void DrawMemberResultGraphics(Canvas& c, const StructurePicture& p, std::span<const float> node_screen)
{
    const appkit::DisplaySnapshot step = snapshot_of(p);
    draw_result_graphics(c, scene_of(p, step), node_screen);
}

std::vector<float> project_step_nodes(const StructurePicture& p)
{
    const appkit::DisplaySnapshot step = snapshot_of(p);
    return appkit::project_step_nodes(scene_of(p, step));
}

std::string load_caption(std::int32_t drawn_step)
{
    char text[32];
    std::snprintf(text, sizeof text, "Load No. : %5d ", int(drawn_step));
    return text;
}

}  // namespace statsolve::app

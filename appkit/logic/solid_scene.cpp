// appkit/logic/solid_scene.cpp, namespace appkit
#include "appkit/logic/solid_scene.h"

#include <algorithm>
#include <cmath>

#include "display/graph_scale.h"
#include "display/picking.h"
#include "display/solid_points.h"
#include "display/wall_floor_points.h"

namespace appkit {
namespace {

using dyn::disp::Point3;

// One solid's scratch: 2000 bytes, 166 points.
constexpr std::size_t SCRATCH_FLOATS = 500;
using Scratch = std::array<float, SCRATCH_FLOATS>;

// Draws a display model as solids: members, plastic marks and joints in the opaque pass, wall
// panels and floors in the translucent one. Each pass takes its view values from frame_of, looks
// up nodes, displacements and records through helpers that tolerate missing entries, builds points
// in a scratch buffer and gives them to a painter. member_solid_shape picks a member's section,
// and outline_of and paint must then agree on the shape number. The emitter keeps the current
// material, so material() has to come before the faces it colours. Other functions fill default
// settings and choose the material table.
struct MaterialRow { int index; float shininess; dyn::disp::Rgba ad, specular, emission; };
// SetDefaultMaterials stores each row under its index, so the order of rows carries no meaning,
// but an index must not appear twice.
constexpr MaterialRow DEFAULT_MATERIALS[] = {
    {1, 100, {0.56f, 0, 0.18f, 0.2f}, {0.2f, 0.2f, 0.2f, 0.2f}, {0, 0, 0, 0.2f}},
    {2, 70, {0, 0.2f, 0.2f, 0.2f}, {0, 0, 0.4f, 0.2f}, {0, 0, 0, 0.2f}},
    {3, 70, {0.73f, 0.1f, 0, 0.2f}, {0, 0.06f, 0.12f, 0.2f}, {0, 0.44f, 0.27f, 0.2f}},
    {4, 70, {0, 0.2f, 0.4f, 0.2f}, {0, 0, 0, 0.2f}, {0, 0.12f, 0, 0.2f}},
    {0, 70, {0, 0, 0.1f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
    {7, 70, {0.47f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
    {8, 70, {1, 1, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
    {9, 70, {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
    {5, 70, {0, 0.42f, 0.74f, 0.2f}, {0, 0, 0, 0.2f}, {0, 0.07f, 0.72f, 0.2f}},
    {6, 70, {0, 0.1f, 0.4f, 0.2f}, {0, 0, 0, 0.2f}, {0, 0, 0, 0.2f}},
    {100, 70, {0, 0.3f, 0.4f, 0.2f}, {0.3f, 0.14f, 0.14f, 0.2f}, {0, 0.12f, 0, 0.2f}},
    {10, 70, {0, 0, 0.2f, 0.078f}, {0, 0, 0, 0.1f}, {0, 0, 0, 0.1f}},
    {11, 70, {0, 0.25f, 0.545f, 0.078f}, {0, 0, 0, 0.1f}, {0, 0, 0, 0.1f}},
    {16, 70, {0, 0.25f, 0.545f, 0.278f}, {0, 0, 0, 0.2f}, {0, 0, 0, 0.2f}},
    {12, 70, {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
    {13, 70, {1, 1, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
    {14, 70, {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
    {15, 70, {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
};

// Node numbers are 1-based. A number outside the table gives the point (0, 0, 0) instead of a read
// past the end.
Point3 node_point(const dyn::disp::DisplayModel& m, int k)
{
    if (k < 1 || k > int(m.node_xyz.cols()) || m.node_xyz.rows() != 3) return {};
    return {m.node_xyz(1, k), m.node_xyz(2, k), m.node_xyz(3, k)};
}

// Displacements lie three per node, so node 4 uses floats 9 to 11. Without node results, or for a
// node the list lacks, the displacement is zero and the node stays where it is.
Point3 node_disp(const SolidScene& s, int k)
{
    const std::size_t at = 3 * std::size_t(k - 1);
    if (k < 1 || !s.step.node_on || at + 3 > s.step.node.size()) return {};
    return {s.step.node[at], s.step.node[at + 1], s.step.node[at + 2]};
}

// The view values one drawing pass needs, computed once and then passed along unchanged.
struct Frame {
    dyn::disp::RowMatrix v{};
    float size = 0.0f;
    Point3 origin{};
    bool displaced = false;
};

Frame frame_of(const SolidScene& s)
{
    Frame f;
    dyn::disp::SOLID_VIEW_MATRIX(s.view.eye, s.target, s.view.scale, f.v, s.view.angles);
    // The user's scale times the fit scale; lengths such as the joint radius must be multiplied by
    // it too.
    f.size = s.view.scale * s.fit_scale;
    f.origin = s.view.origin;
    // Step 0 is the undeformed state, so displacements and plastic marks appear only from step 1
    // on.
    f.displaced = s.step.drawn_step > 0;
    return f;
}

// Entry 0 of the flags switches the filter on, and entry g belongs to group g. With flags {1, 0,
// 1}, group 1 is hidden and group 2 shown; group 3 has no entry and is hidden, as is a member
// without a group.
bool hidden(const SolidScene& s, int member)
{
    const auto& flags = s.settings.group_visible_flags;
    if (flags.empty() || flags[0] != 1) return false;
    const int g = member <= int(s.model.member_group.size()) ? s.model.member_group(std::size_t(member)) : 0;
    return g < 1 || g >= int(flags.size()) || flags[std::size_t(g)] == 0;
}

// Row and member are 1-based. Missing data reads as 0, which in row 1 means an ordinary member, so
// such an element goes to draw_members and not to draw_panels.
int record_word(const dyn::disp::DisplayModel& m, int row, int member)
{
    if (m.element_display.rows() < std::size_t(row) || member > int(m.element_display.cols())) return 0;
    return m.element_display(std::size_t(row), std::size_t(member));
}

// Falls back to the unit axes when the model has no 9-row matrix for the member. Otherwise the
// result looks straight into the model's storage and relies on a column's nine floats being
// contiguous.
std::span<const float, 9> axes_of(const dyn::disp::DisplayModel& m, int member)
{
    static constexpr float none[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (m.member_axis_matrix.rows() != 9 || member > int(m.member_axis_matrix.cols())) return std::span<const float, 9>(none, 9);
    return std::span<const float, 9>(&m.member_axis_matrix(1, std::size_t(member)), 9);
}

using Shape = MemberSolidShape;

}  // namespace

// Tries the sources in order of priority: the fibre section, the element's own section if the
// rules ask for it, then the drawing setting. If none gives a usable shape, m stays 0 and the
// member is drawn as a line. The record may be a view into the scene, so the shape must not
// outlive it.
MemberSolidShape member_solid_shape(const SolidScene& s, int i, int sec)
{
    const dyn::disp::DisplayModel& model = s.model;
    const auto& settings = s.settings.table.section_draw_settings;
    Shape out;
    int code = 0;
    const bool has_sec = sec >= 1 && sec <= int(model.element_model_type.size());
    if (has_sec && model.element_model_type(std::size_t(sec)) > 10) {
        const int no = sec <= int(model.element_section_no.size()) ? model.element_section_no(std::size_t(sec)) : 0;
        if (no >= 1 && no <= int(model.fibre_sections.size())) {
            const auto& f = model.fibre_sections[std::size_t(no - 1)];
            // Skips f[0], so record[0] is the shape code and the later words move down by one.
            out.record = std::span<const float>(f.data() + 1, f.size() - 1);
            code = int(out.record[0]);
        }
    }
    // Codes above 100 name special sections, which share the drawing shape 100 and are told apart
    // by `special`.
    if (code > 100) {
        out.m = 100;
        out.special = dyn::disp::special_section_of(code);
        out.fibre = true;
        return out;
    }
    if (code >= 1 && code <= 6) {
        out.m = code;
        out.fibre = true;
        return out;
    }
    out.m = 0;
    // Codes from 7 to 100 and below 1 get this far with a record that no outline can use, so it is
    // dropped before the next source is tried.
    out.record = {};
    if (s.rules.element_section_first && has_sec && sec <= int(model.member_sections.size())) {
        const dyn::disp::MemberSection& own = model.member_sections[std::size_t(sec - 1)];
        if (own.shape >= 1 && own.shape <= 6) {
            out.m = own.shape;
            out.own = true;
            // This record is converted, not viewed, so the shape has to hold the words itself.
            out.words = member_section_record(own);
            return out;
        }
    }
    // Drawn from the drawing-section setting of the member model.
    const dyn::disp::SectionDrawSetting* setting = nullptr;
    if (has_sec) {
        // Model types 1 to 10 map to setting rows 0 to 9. Higher types without a usable fibre
        // section find no row and end as a line.
        const int t = model.element_model_type(std::size_t(sec)) - 1;
        if (t >= 0 && t <= 9) setting = &settings[std::size_t(t)];
    } else if (sec < 1 && model.display_member_count > model.member_count) {
        // Devices follow the members in the display list: with 50 members, element 52 is device 1
        // counting from 0. Kinds 1 and 2 use rows 7 and 8, kinds 3 and 4 share row 9.
        const int d = i - model.member_count - 1;
        const int k = d >= 0 && d < int(s.device_kinds.size()) ? int(s.device_kinds[std::size_t(d)]) : 0;
        if (k == 1) setting = &settings[7];
        else if (k == 2) setting = &settings[8];
        else if (k == 3 || k == 4) setting = &settings[9];
    }
    if (setting) {
        // The setting counts shapes from 0 and the drawing code from 1, so a stored 0 is the pipe
        // (1) and a stored 1 the box tube (2).
        const int shape = int((*setting)[0] + 1.0f);
        if (shape >= 1 && shape <= 6 && shape - 1 != s.rules.row_shapes.other) {
            out.m = shape;
            out.record = *setting;
        } else {
            // "その他": a line, material 0 whatever the shape index said.
            out.m = 0;
        }
    }
    return out;
}

namespace {

// The outline of shape m into the scratch; its point count.
int outline_of(const SolidScene& s, const Shape& sh, float scale, int draw_type, Scratch& buffer)
{
    int n = 0;
    std::span<float> out(buffer);
    switch (sh.m) {
    case 1: dyn::disp::OUTLINE_PIPE(n, out, scale, sh.words_in_use(), draw_type); break;
    case 2: dyn::disp::OUTLINE_BOX_TUBE(n, out, scale, sh.words_in_use(), draw_type); break;
    case 3: dyn::disp::OUTLINE_H(n, out, scale, sh.words_in_use(), draw_type); break;
    case 4: dyn::disp::OUTLINE_BOX(n, out, scale, sh.words_in_use(), draw_type); break;
    case 5: dyn::disp::OUTLINE_CYLINDER(n, out, scale, sh.words_in_use(), draw_type); break;
    case 6: dyn::disp::OUTLINE_T(n, out, scale, sh.words_in_use(), draw_type); break;
    case 100:
        // An unknown special section leaves n at 0, and solid_between then draws nothing.
        if (sh.special >= 0 && sh.special < int(s.model.special_headers.size()))
            dyn::disp::OUTLINE_SPECIAL(n, out, scale, sh.record, draw_type, s.model.special_headers[std::size_t(sh.special)],
                                  0, s.model.special_parts);
        break;
    default: dyn::disp::OUTLINE_POINT(n, out); break;
    }
    return n;
}

void paint(SolidEmitter& e, int m, int n, std::span<const float> points)
{
    switch (m) {
    case 1: DrawSolidPipe(e, n, points); break;
    case 2: DrawSolidBoxTube(e, points); break;
    case 3: DrawSolidHSection(e, points); break;
    case 4: DrawSolidBox(e, points); break;
    case 5: DrawSolidCylinder(e, n, points); break;
    case 6: DrawSolidTSection(e, points); break;
    case 100: DrawSolidSpecialSection(e, n, points); break;
    default: DrawMemberLine(e, points); break;
    }
}

// One solid of shape `sh` between the (model) points p1 and p2, moved by
// u1 and u2 times the magnification.
void solid_between(SolidEmitter& e, const SolidScene& s, const Frame& f, Shape sh, int member, const Point3& p1,
                   const Point3& p2, const Point3& u1, const Point3& u2, float mag, float scale, int draw_type)
{
    Scratch buffer{};
    const bool drawn_shape = (sh.m >= 1 && sh.m <= 6) || sh.m == 100;
    // Any other number becomes the line before both outline_of and paint see it, so the points
    // built always suit the painter chosen.
    if (!drawn_shape) sh.m = 0;
    const int n = outline_of(s, sh, scale, draw_type, buffer);
    if (n <= 0) return;
    // Works in place: the n outline points in the buffer become 2n points, n for each end.
    dyn::disp::MEMBER_SOLID_POINTS_DISP(u1, u2, mag, n, buffer, axes_of(s.model, member), f.origin, p1, p2, f.size, f.v,
                                   draw_type);
    // Two ends of n points take 6n floats, so the 500 floats of the scratch hold outlines of up to
    // 83 points (498 floats).
    paint(e, sh.m, n, std::span<const float>(buffer.data(), 6 * std::size_t(n)));
}

void draw_members(SolidEmitter& e, const SolidScene& s)
{
    const dyn::disp::DisplayModel& model = s.model;
    if (model.member_count <= 0) return;
    const Frame f = frame_of(s);
    const float mag = f.displaced ? s.displacement_magnification : 0.0f;
    // The display list can run past member_count, as it also holds devices; the node table limits
    // it as well, since it is read without a further check.
    const int last = std::min<int>(model.display_member_count, int(model.member_nodes.cols()));
    for (int i = 1; i <= last; ++i) {
        if (record_word(model, 1, i) != 0 || hidden(s, i)) continue;
        const int sec = i <= int(model.member_element.size()) ? model.member_element(std::size_t(i)) : 0;
        const int a1 = model.member_nodes(1, i), a2 = model.member_nodes(2, i);
        const Shape sh = member_solid_shape(s, i, sec);
        Shape mark_shape = sh;
        // Under this rule a mark on a member without a fibre section is a plain line, while the
        // member keeps its full shape.
        if (s.rules.fibre_shaped_marks_only && !sh.fibre) mark_shape.m = 0;
        // The shape number doubles as the material index, so a line gets material 0 and a special
        // section 100. Set for every member, because marks change the material.
        e.material(sh.m);
        const Point3 p1 = node_point(model, a1), p2 = node_point(model, a2);
        const Point3 u1 = f.displaced ? node_disp(s, a1) : Point3{}, u2 = f.displaced ? node_disp(s, a2) : Point3{};
        solid_between(e, s, f, sh, i, p1, p2, u1, u2, mag, 1.0f, s.settings.member_draw_type);
        // Marks need a displaced step, a real member (not a device) and a section; the same test
        // ends the work for all others.
        if (!f.displaced || s.settings.show_plastic_marks != 1 || i > model.member_count || sec < 1) continue;
        const int kind = sec <= int(model.element_layout_kind.size()) ? model.element_layout_kind(std::size_t(sec)) : 0;
        // Also guards the table lookup below, which is indexed by kind.
        if (kind < 1 || kind > 4) continue;
        for (int mark = 0; mark < dyn::disp::SECTION_POSITION_COUNT[kind]; ++mark) {
            // Every member has five state slots: member 3, mark 1 reads slot 5 x 2 + 1 = 11. A
            // slot the step lacks counts as 0, no mark.
            const std::size_t at = 5 * std::size_t(i - 1) + std::size_t(mark);
            const int code = at < s.step.state.size() ? s.step.state[at] : 0;
            // Stays -1 for codes without a mark. Codes 1, 2 and 3 have partners ten higher with
            // their own colours, except that 3 and 13 share material 15.
            int material = -1;
            switch (code) {
            case 1: material = 8; break;
            case 11: material = 13; break;
            case 2: material = 9; break;
            case 12: material = 14; break;
            case 3:
            case 13: material = 15; break;
            default: break;
            }
            if (material < 0) continue;
            e.material(material);
            Point3 a{}, b{};
            const bool rigid = model.member_rigid_ratio.rows() == 2 && i <= int(model.member_rigid_ratio.cols());
            // Finds the two ends of the mark along the member; without rigid ratios both are taken
            // as 0.
            dyn::disp::MEMBER_ENDS_DISP(mark, kind, u1, u2, mag, p1, p2, a, b,
                                   rigid ? model.member_rigid_ratio(1, i) : 0.0f,
                                   rigid ? model.member_rigid_ratio(2, i) : 0.0f);
            // 1.2 times the section about the axis, so it shows through the member.
            solid_between(e, s, f, mark_shape, i, a, b, {}, {}, 0.0f, 1.2f, dyn::disp::DRAW_CENTROID);
        }
    }
}

void draw_joints(SolidEmitter& e, const SolidScene& s)
{
    const dyn::disp::DisplayModel& model = s.model;
    if (model.member_count <= 0) return;
    const Frame f = frame_of(s);
    e.material(7);
    float r = s.settings.table.section_draw_settings[10][1];
    // A stored radius of 0 counts as unset and becomes 20, so joints cannot be made to vanish this
    // way; draw_joints in the settings does that.
    if (r == 0.0f) r = 20.0f;
    const int n = std::min<int>(model.node_count, int(model.node_display_flag.size()));
    for (int k = 1; k <= n; ++k) {
        if (model.node_display_flag(std::size_t(k)) != 1) continue;
        std::array<float, 3> q{};
        dyn::disp::VIEW_POINT_DISP(f.displaced ? node_disp(s, k) : Point3{}, s.displacement_magnification, 1, q,
                              f.origin, node_point(model, k), f.size, f.v);
        // The radius is a model length and is scaled like the coordinates, so spheres keep their
        // proportion to the members when the view zooms.
        e.sphere({q[0], q[1], q[2]}, f.size * r);
    }
}

void draw_panels(SolidEmitter& e, const SolidScene& s)
{
    const dyn::disp::DisplayModel& model = s.model;
    if (model.member_count <= 0) return;
    const Frame f = frame_of(s);
    const float mag = s.displacement_magnification;
    const int type = s.settings.member_draw_type;
    for (int i = 1; i <= std::min<int>(model.member_count, int(model.member_nodes.cols())); ++i) {
        // Takes exactly the elements with 1 in the first record word, which draw_members passes
        // over.
        if (record_word(model, 1, i) != 1 || hidden(s, i)) continue;
        int c[4];
        Point3 n[4], u[4];
        for (int k = 0; k < 4; ++k) {
            // Words 2 to 5 of the record are the four corner nodes.
            c[k] = record_word(model, 2 + k, i);
            n[k] = node_point(model, c[k]);
            u[k] = f.displaced ? node_disp(s, c[k]) : Point3{};
        }
        float ux = 0, uy = 0;
        dyn::disp::MEMBER_DIR_XY(n[0], n[1], ux, uy);
        const auto axes = axes_of(model, i);
        Scratch outline{}, points{};
        int count = 0;
        // Word 6 is the 1-based number of a panel record; 0 or a missing row means the wall has no
        // inner panels.
        const int o = record_word(model, 6, i);
        if (o >= 1 && o <= int(model.panels.size())) {
            e.material(16);
            const dyn::disp::PanelRecord& pr = model.panels[std::size_t(o - 1)];
            const Point3 ref = node_point(model, pr.ints[2]);
            for (int j = 0; j < pr.ints[1]; ++j) {
                // A panel record names its first geometry and their number: first 4 and count 3
                // give geometries 4, 5 and 6. Numbers outside the list are skipped one by one.
                const int g = pr.ints[0] + j;
                if (g < 1 || g > int(model.panel_geometry.size())) continue;
                const dyn::disp::PanelGeometry& pg = model.panel_geometry[std::size_t(g - 1)];
                // Floats 4 to 15 are four corners of three coordinates; floats 0 to 3 are used
                // only for the displacements below.
                const Point3 k1{pg[4], pg[5], pg[6]}, k2{pg[7], pg[8], pg[9]}, k3{pg[10], pg[11], pg[12]},
                    k4{pg[13], pg[14], pg[15]};
                dyn::disp::PANEL_OUTLINE(count, outline, 1.0f, 0.0f, ux, uy);
                // The point functions overwrite their buffer, so they get a copy of the outline.
                points = outline;
                if (f.displaced) {
                    Point3 d[4];
                    // The inner panel's corners are not nodes, so their displacements d are
                    // derived from those of the wall's four corners.
                    dyn::disp::PANEL2_CORNER_DISP(j, u[0], u[1], u[2], u[3], d[0], d[1], d[2], d[3], pr.reals[0],
                                             pr.reals[1], std::span<const float, 4>(pg.data(), 4), pr.reals[2],
                                             pr.reals[3]);
                    dyn::disp::PANEL2_POINTS_DISP(d[0], d[1], d[2], d[3], mag, count, points, axes, f.origin, k1, k2, k3,
                                             k4, f.size, f.v, type, ref);
                } else {
                    dyn::disp::PANEL2_POINTS(count, points, axes, f.origin, k1, k2, k3, k4, f.size, f.v, type, ref);
                }
                DrawPanelQuadTriangle(e, std::span<const float>(points.data(), 24));
            }
        }
        // Set again after the inner panels, which leave material 16 behind.
        e.material(11);
        // This outline must survive the wall's own drawing, because every mark below starts from a
        // copy of it.
        dyn::disp::PANEL_OUTLINE(count, outline, 1.0f, 10.0f, ux, uy);
        points = outline;
        if (f.displaced)
            dyn::disp::PANEL_POINTS_DISP(u[0], u[1], u[2], u[3], mag, count, points, axes, f.origin, n[0], n[1], n[2],
                                    n[3], f.size, f.v, type);
        else
            dyn::disp::PANEL_POINTS(count, points, axes, f.origin, n[0], n[1], n[2], n[3], f.size, f.v, type);
        DrawPanelQuadPairStrip(e, std::span<const float>(points.data(), 24));
        if (!f.displaced || s.settings.show_plastic_marks != 1) continue;
        const int sec = i <= int(model.member_element.size()) ? model.member_element(std::size_t(i)) : 0;
        const int kind = sec >= 1 && sec <= int(model.element_layout_kind.size())
                             ? model.element_layout_kind(std::size_t(sec)) : 0;
        if (kind < 1 || kind > 4) continue;
        for (int mark = 0; mark < dyn::disp::SECTION_POSITION_COUNT[kind]; ++mark) {
            const std::size_t at = 5 * std::size_t(i - 1) + std::size_t(mark);
            const int code = at < s.step.state.size() ? s.step.state[at] : 0;
            if (code == 1) e.material(8);
            if (code == 2) e.material(9);
            if (code <= 0) continue;
            int m = 0;
            Scratch mark_points = outline;
            // Mark 1 is the wall's middle and is drawn as two quads; the other marks sit at the
            // ends and are drawn as two triangles.
            if (mark == 1) {
                dyn::disp::WALL_MID_MARK_POINTS(u[0], u[1], u[2], u[3], mag, m, mark_points, 0, f.origin, n[0], n[1], n[2],
                                           n[3], f.size, f.v);
                // A negative m would become a huge length, hence the floor at 0. A span of fewer
                // than eight points draws nothing.
                DrawPanelQuadPair(e, std::span<const float>(mark_points.data(), 3 * std::size_t(std::max(0, m))));
            } else {
                const Point3 e1 = node_point(model, model.member_nodes(1, i)), e2 = node_point(model, model.member_nodes(2, i));
                dyn::disp::WALL_END_MARK_POINTS(mark, e1, e2, u[0], u[1], u[2], u[3], mag, m, mark_points, 0, f.origin,
                                           n[0], n[1], n[2], n[3], f.size, f.v);
                DrawPanelTrianglePair(e, std::span<const float>(mark_points.data(), 3 * std::size_t(std::max(0, m))));
            }
        }
    }
}

void draw_floors(SolidEmitter& e, const SolidScene& s)
{
    const dyn::disp::DisplayModel& model = s.model;
    if (model.floors.empty()) return;
    const Frame f = frame_of(s);
    // Without members a displaced step shows no floors, although the undeformed view still does.
    if (f.displaced && model.member_count <= 0) return;
    // A displaced step without node results draws the floors in their undeformed place.
    const bool moved = f.displaced && s.step.node_on;
    for (const dyn::disp::FloorRecord& r : model.floors) {
        if (r.drawn == -1) continue;
        e.material(10);
        Scratch points{};
        int n = 0;
        if (moved)
            dyn::disp::FLOOR_POINTS_DISP(n, points, f.origin, model.node_xyz, s.step.node, model.floor_nodes, r.first,
                                    r.count, r.level, r.thickness, f.size, f.v, 0, s.displacement_magnification);
        else
            dyn::disp::FLOOR_POINTS(n, points, f.origin, model.node_xyz, model.floor_nodes, r.first, r.count, r.level,
                               r.thickness, f.size, f.v);
        // n counts one face; the buffer holds both, so 6n floats are passed. DrawFloorSlab itself
        // refuses fewer than three points.
        DrawFloorSlab(e, n, std::span<const float>(points.data(), 6 * std::size_t(std::max(0, n))));
    }
}

}  // namespace

std::array<float, 12> member_section_record(const dyn::disp::MemberSection& section)
{
    std::array<float, 12> r{};
    r[0] = float(section.shape);
    // Section words 9 to 16 go to places 3 to 10, so word 9 becomes r[3]. Places 1, 2 and 11 stay
    // 0.
    for (int k = 3; k <= 10; ++k) r[std::size_t(k)] = section.word(k + 6);
    return r;
}

void SetDefaultMaterials(dyn::disp::SolidColourTable& t)
{
    for (const MaterialRow& r : DEFAULT_MATERIALS) {
        dyn::disp::GlMaterial& m = t.material(r.index);
        m.shininess = r.shininess;
        m.ambient_diffuse = r.ad;
        m.specular = r.specular;
        m.emission = r.emission;
    }
}

void SetDefaultLight(dyn::disp::SolidColourTable& t)
{
    t.solid_light.ambient = t.solid_light.diffuse = t.solid_light.specular = {1, 1, 1, 1};
    t.solid_light.position = {1, 1, 1, 1};
}

void ResetSectionDrawSettings(dyn::disp::SectionDrawSettings& s)
{
    // Everything is cleared first because the zeros count: a first word of 0 selects the pipe for
    // rows 0 to 6.
    for (auto& r : s) r.fill(0.0f);
    for (int k = 0; k <= 6; ++k) s[std::size_t(k)][3] = 20.0f;   // pipes of diameter 20
    for (int k = 7; k <= 9; ++k) {
        // 1 is the box tube once member_solid_shape has added one.
        s[std::size_t(k)][0] = 1.0f;                           // square pipes of 10 by 20
        s[std::size_t(k)][5] = 10.0f;
        s[std::size_t(k)][6] = 20.0f;
    }
    s[10][0] = 7.0f;
    // Read by draw_joints; row 10 is not a member shape.
    s[10][1] = 30.0f;   // joint sphere radius
}

SolidSettings default_solid_settings()
{
    SolidSettings s;
    SetDefaultMaterials(s.table);
    SetDefaultLight(s.table);
    s.table.background_colour = {0.52f, 0.62f, 0.62f, 1.0f};
    ResetSectionDrawSettings(s.table.section_draw_settings);
    return s;
}

// Chooses between the view's own table and a live one. Without a live table the view's is used,
// with material 0 for an unknown index. With one, 13, 14 and 15 still come from the view, 1 to 12
// and 100 from the live table, and all others take live material 0.
const dyn::disp::GlMaterial& material_in_use(const dyn::disp::SolidColourTable& view, const dyn::disp::SolidColourTable* live,
                                        int index)
{
    const bool known = dyn::disp::material_slot(index) >= 0;
    if (!live) return view.material(known ? index : 0);
    if (index == 13 || index == 14 || index == 15) return view.material(index);
    if ((index >= 1 && index <= 12) || index == 100) return live->material(index);
    return live->material(0);
}

// A view of the model's kinds for the devices only, so entry 0 belongs to element member_count +
// 1, as member_solid_shape expects. With 50 members and 53 displayed elements it covers entries 50
// to 52. It is valid only while the model's list is unchanged.
std::span<const float> device_kinds_of(const dyn::disp::DisplayModel& model)
{
    const std::size_t first = std::size_t(std::max(model.member_count, 0));
    const std::size_t last = std::min(std::size_t(std::max(model.display_member_count, 0)),
                                      model.member_device_kind.size());
    if (last <= first) return {};
    return std::span<const float>(model.member_device_kind.data() + first, last - first);
}

float solid_fit_scale(const dyn::disp::DisplayModel& model, const dyn::disp::ViewParameters& view)
{
    float fit = 0.003f;
    const int n = std::min<int>(model.node_count, int(model.node_xyz.cols()));
    // Keeps the starting value of 0.003 when there is nothing to measure; the test for a zero
    // scale also protects the division below.
    if (n <= 0 || model.node_xyz.rows() != 3 || view.scale == 0.0f) return fit;
    dyn::disp::VIEW_EXTENT(fit, n, std::span<const float>(model.node_xyz.data(), 3 * std::size_t(n)), view.origin,
                      1.0f / view.scale);
    return fit;
}

// Joints follow the members, and only if the settings ask for them.
void DrawSolidOpaque(SolidEmitter& e, const SolidScene& s)
{
    draw_members(e, s);
    if (s.settings.draw_joints != 0) draw_joints(e, s);
}

// Panels and floors use materials 10, 11 and 16, whose default alphas are below 0.3. With blending
// they belong after the opaque pass, so that the members behind them are already in the picture.
void DrawSolidTranslucent(SolidEmitter& e, const SolidScene& s)
{
    draw_panels(e, s);
    draw_floors(e, s);
}

}  // namespace appkit

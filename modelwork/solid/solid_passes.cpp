// modelwork/solid/solid_passes.cpp, namespace mw
#include "modelwork/solid/solid_passes.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "display/solid_points.h"
#include "display/wall_floor_points.h"
#include "modelwork/solid/member_solids.h"
#include "modelwork/solid/solid_settings.h"
#include "platform/num/array.h"
#include "structure/model/member_code.h"

namespace mw {
namespace {

using dyn::disp::Point3;

// Room for one solid: the largest outline (a circle of 36 points) at both
// ends. The buffer grows when a member needs more; the display's routines
// refuse what would not fit, so nothing is written past it either way.
constexpr std::size_t SOLID_FLOATS = 3 * 2 * 64;

// Paints one frame of the solid model through an emitter: members first, then joints if asked for,
// then walls and floors blended over them. Each pass walks the store's records, drops those that
// are deleted, filtered out or without valid nodes, and sends a material followed by the shape.
// For a member, the shape is decided first from its element and section, an outline is made for
// that shape, and the outline is placed at both ends in view coordinates before it is painted.
// Record numbers count from 1, and every count is capped by the size of its array, so damaged
// references lead to a skipped or simpler drawing.
bool node_at(const ModelStore& s, int n, Point3& p)
{
    if (n < 1 || n > s.counts.n_node || std::size_t(n) > s.node_array.size()) return false;
    const NodeRecord& r = s.node(n);
    p = {r.x, r.y, r.z};
    return true;
}

int members_of(const ModelStore& s) { return std::min(s.counts.n_member, int(s.member_array.size())); }

int code_class(const MemberRecord& r)
{
    int c = 0;
    dyn::MEMBER_CODE_CLASS(r.code, c);
    return c;
}

// The skip rules of the member and wall passes: linked display, deleted,
// the code class of the pass, the member selection.
bool drawn(const SolidFrame& f, int m, int pass_class)
{
    const MemberRecord& r = f.store.member(m);
    // A deleted record goes first, whatever the other filters say.
    if (r.state == -1) return false;
    if (f.linked_display && r.state < 2) return false;
    if (code_class(r) != pass_class) return false;
    // Without a selection function, all members that came this far are drawn.
    return !f.shows || f.shows(m);
}

const dyn::disp::SectionDrawSettings& shapes_of(const SolidFrame& f)
{
    // Built once and kept for the life of the program, because the function returns a reference
    // that a local table would not outlive.
    static const dyn::disp::SectionDrawSettings defaults = [] {
        dyn::disp::SectionDrawSettings t{};
        reset_section_shape_table(t);
        return t;
    }();
    return f.shapes ? *f.shapes : defaults;
}

// A view into the record and not a copy, so it holds only as long as the record stays where it is.
std::span<const float, 9> direction(const MemberRecord& r) { return std::span<const float, 9>(r.direction, 9); }

// The see-through inner parts of member r drawn with shape e, before its
// own solid: the bars of fibre members (types 11 and 12) drawn as
// rectangles, circles or T-beams, the hinge plates of plastic-hinge members
// (types 31 and 32), and of arbitrary member models the bars of their fibre
// elements (rectangles, circles, T-beams) and the plates of their springs.
void draw_inner_parts(appkit::SolidEmitter& e, const SolidFrame& f, const MemberRecord& r, int shape,
                      std::vector<float>& w, const Point3& ni, const Point3& nj)
{
    const ModelStore& s = f.store;
    // Members without an element, or with one outside the store, have no inner parts; their own
    // solid is still drawn by the caller.
    if (r.element < 1 || r.element > std::min(s.counts.n_element, int(s.element_array.size()))) return;
    const int type = s.element(r.element).m_type;
    int total = 0;
    if ((type == 11 || type == 12) && shape >= 4 && shape <= 6) {
        // Type 11 has sections at two positions and type 12 adds a third at mid-length; the
        // outline and points calls must get the same number.
        const int positions = type == 11 ? 2 : 3;
        std::array<int, 3> bars{};
        FIBER_BAR_OUTLINES(total, w, f.section_scale, positions, bars, s.element(r.element), s);
        if (total <= 0) return;
        FIBER_BAR_POINTS(total, w, r, f.centre, ni, nj, f.scale, f.rotation, positions, bars);
        e.material(material_index_of_code(11));
        appkit::DrawBarPrisms(e, total, w);
    } else if (type == 31 || type == 32) {
        HINGE_PLATE_OUTLINES(total, w, f.section_scale, 2);
        HINGE_PLATE_POINTS(total, w, r, f.centre, ni, nj, f.scale, f.rotation, 2);
        e.material(material_index_of_code(11));
        appkit::DrawPlateQuads(e, total, w);
    } else if (type >= 51 && type <= 70 && f.arb_models) {
        const ElementRecord& el = s.element(r.element);
        // Shared by bars and springs one after the other. Each outline routine empties both
        // `pieces` and `w`, so the bars have to be painted before the spring outlines are made.
        ArbPieces pieces;
        if (shape >= 4 && shape <= 6) {
            ARB_BAR_OUTLINES(type, total, w, f.section_scale, pieces, el, s, *f.arb_models);
            if (total > 0) {
                ARB_BAR_POINTS(total, w, r, f.centre, ni, nj, f.scale, f.rotation, pieces);
                e.material(material_index_of_code(11));
                appkit::DrawBarPrisms(e, total, w);
            }
        }
        ARB_SPRING_PLATE_OUTLINES(type, total, w, f.section_scale, pieces, el, s, *f.arb_models);
        if (total > 0) {
            ARB_SPRING_PLATE_POINTS(total, w, r, f.centre, ni, nj, f.scale, f.rotation, pieces);
            e.material(material_index_of_code(11));
            appkit::DrawPlateQuads(e, total, w);
        }
    }
}

// The arbitrary special sections of the store in the display's terms: the
// head words 1..7 and the 58-word parameter records have the display's
// layout (the count of dimensions, of pieces and the pieces before the
// section's own; per piece the term counts, coefficients and dimension
// indices of the corners).
struct SpecialSections {
    bool ready = false;
    std::vector<dyn::disp::SpecialSectionHeader> headers;
    std::vector<dyn::disp::SpecialSectionPart> parts;

    void load(const ModelStore& s)
    {
        // Set even when the store has no special sections, so the tables are built at most once
        // per object.
        ready = true;
        const int n = std::min(s.counts.n_arb_section, int(s.arb_section_array.size()));
        for (int k = 0; k < n; ++k) {
            const ArbSectionRecord& a = s.arb_section_array[std::size_t(k)];
            dyn::disp::SpecialSectionHeader h;
            h.present = a.words[0];
            // Word 0 is the presence flag, so words 1..7 land in places 0..6 of the header.
            for (int w = 1; w < 8; ++w) h.words[std::size_t(w - 1)] = a.words[w];
            // The search stops after 60 characters, so a name that fills the field without a
            // terminating zero does not run into the words behind it.
            h.name = std::string(a.text, std::find(a.text, a.text + 60, '\0'));
            headers.push_back(h);
        }
        const int p = std::min(s.counts.n_arb_param, int(s.arb_section_params.size()));
        for (int k = 0; k < p; ++k) {
            const ArbSectionParamRecord& r = s.arb_section_params[std::size_t(k)];
            dyn::disp::SpecialSectionPart q;
            for (int c = 0; c < 4; ++c) {
                // The 58 words lie in this order: y counts 0..3, y coefficients 4..15, y indices
                // 16..27, z counts 28..31, z coefficients 32..43, z indices 44..55, and two head
                // words 56..57.
                q.count_y[std::size_t(c)] = r.words[c];
                q.count_z[std::size_t(c)] = r.words[28 + c];
            }
            for (int i = 0; i < 12; ++i) {
                q.coeff_y[std::size_t(i)] = r.real(4 + i);
                q.index_y[std::size_t(i)] = r.words[16 + i];
                q.coeff_z[std::size_t(i)] = r.real(32 + i);
                q.index_z[std::size_t(i)] = r.words[44 + i];
            }
            q.head = {r.words[56], r.words[57]};
            parts.push_back(q);
        }
    }
    // Special section `number` (1-based), when it is there and active.
    const dyn::disp::SpecialSectionHeader* header(int number) const
    {
        // A null result is an ordinary outcome: the drawing pass then shows the member as a line.
        if (number < 1 || number > int(headers.size())) return nullptr;
        const dyn::disp::SpecialSectionHeader& h = headers[std::size_t(number - 1)];
        return h.present == 1 ? &h : nullptr;
    }
};

}  // namespace

// Decides how a member is drawn. A section shape code gives `e`, with 100 standing for a special
// section whose number goes to `special`; when the section gives no usable shape, `row` and `g`
// name a row of the drawing table and the outline to make from it. An invalid member number
// returns the shape as first built.
MemberShape member_shape(const ModelStore& s, int m, const dyn::disp::SectionDrawSettings& shapes)
{
    MemberShape sh;
    if (m < 1 || m > members_of(s)) return sh;
    const MemberRecord& r = s.member(m);
    const int sections = std::min(s.counts.n_fiber_section, int(s.fiber_section_array.size()));
    // Answers 0 for a section number outside the store, so the code below can ask about any
    // reference without checking it first.
    auto shape_code = [&](int k) { return k >= 1 && k <= sections ? whole(s.fiber_section_array[std::size_t(k - 1)].values[1]) : 0; };
    int type = 0;
    if (r.element >= 1 && r.element <= std::min(s.counts.n_element, int(s.element_array.size()))) {
        const ElementRecord& el = s.element(r.element);
        type = el.m_type;
        // The reference chosen is the section that represents the whole member; for type 12 the
        // third one is the section the bar routines place at mid-length.
        switch (type) {
        case 11: case 15: case 21: case 31: sh.section = el.refs[1]; break;
        case 12: case 22: case 32: sh.section = el.refs[2]; break;
        case 13: case 33: sh.section = el.refs[0]; break;
        default:
            if (type >= 51 && type <= 70) {
                // The first reference drawn with a plain shape, else the last.
                const int refs = std::min(s.counts.n_element_ref, int(s.element_ref_array.size()));
                int first = 0, last = 0;
                // With references whose codes are 120, 0 and 5 the third is taken, as 5 is a plain
                // shape. With 120 and 130 no plain shape is found and the last reference is used.
                for (int k = 0; k < el.refs[1]; ++k) {
                    const std::int64_t at = std::int64_t{el.refs[0]} + k;
                    if (at < 1 || at > refs) break;
                    const int ref = s.element_ref_array[std::size_t(at - 1)];
                    if (ref == 0) continue;
                    last = ref;
                    const int code = shape_code(ref);
                    if (code >= 1 && code <= 8) {
                        first = ref;
                        break;
                    }
                }
                sh.section = first ? first : last;
            }
        }
        // Zeroed so that a shape code can never be paired with a section outside the array; the
        // drawing pass indexes it without another check.
        if (sh.section < 1 || sh.section > sections) sh.section = 0;
        const int code = shape_code(sh.section);
        // Special sections are numbered from 101; a code of exactly 100
        // names none and the member takes its drawing shape row.
        if (code > 100) {
            // A code of 103 becomes shape 100 with special section 3.
            sh.e = 100;
            sh.special = code - 100;
        } else if (code > 0 && code < 100) {
            sh.e = code;
        }
    }
    if (sh.e >= 1 && sh.e <= 6) return sh;
    if (sh.e == 100) return sh;
    // Codes 7..99 have no outline here, so they are dropped and the member falls back to a table
    // row.
    sh.e = 0;
    // A member without an element in group 99 takes its row from the stress output code: 1 gives
    // row 8, 2 gives row 9, 3 and 4 give row 10.
    if (r.element == 0 && r.group == 99) {
        const int kind = r.stress_output;
        sh.row = kind == 1 ? 8 : kind == 2 ? 9 : (kind == 3 || kind == 4) ? 10 : 0;
    } else if (type >= 1 && type <= 10) {
        sh.row = type;
    }
    // The table stores shape codes one lower than the drawing switch uses: 0 draws a pipe and 4 a
    // cylinder.
    if (sh.row) sh.g = whole(shapes[std::size_t(sh.row - 1)][0] + 1.0f);
    return sh;
}

void DrawMemberSolids(appkit::SolidEmitter& e, const SolidFrame& f)
{
    const ModelStore& s = f.store;
    const int members = members_of(s);
    if (members <= 0) return;
    const dyn::disp::SectionDrawSettings& shapes = shapes_of(f);
    const float c = f.section_scale;
    const int type = f.member_draw_type;
    // Reused for all members and never shrunk, so a large special section makes it grow once and
    // not at each member.
    std::vector<float> points(SOLID_FLOATS);
    // Kept apart from `points`, because the inner part routines clear and resize their vector
    // while the outlines rely on the fixed room in `points`.
    std::vector<float> inner;
    SpecialSections special;
    for (int m = 1; m <= members; ++m) {
        if (!drawn(f, m, 0)) continue;
        const MemberRecord& r = s.member(m);
        Point3 ni{}, nj{};
        // A member needs both end nodes; if either number is invalid there is no place to draw it.
        if (!node_at(s, r.i_node, ni) || !node_at(s, r.j_node, nj)) continue;
        const MemberShape sh = member_shape(s, m, shapes);
        // Both ends of an outline of n points; false (nothing to paint) for
        // an outline that came out empty.
        auto solid = [&](int n) {
            if (n <= 0) return false;
            dyn::disp::MEMBER_SOLID_POINTS(n, points, direction(r), f.centre, ni, nj, f.scale, f.rotation, type);
            return true;
        };
        int n = 0;
        if (sh.e >= 1 && sh.e <= 6) {
            // The index is valid because `e` is 1..6 only when the code was read from a section
            // inside the array.
            const std::span<const float> rec(s.fiber_section_array[std::size_t(sh.section - 1)].values, 42);
            if (f.transparent) draw_inner_parts(e, f, r, sh.e, inner, ni, nj);
            // Set after the inner parts, which leave their own material active.
            e.material(material_index_of_code(sh.e));
            switch (sh.e) {
            case 1: dyn::disp::OUTLINE_PIPE(n, points, c, rec, type); if (solid(n)) appkit::DrawSolidPipe(e, n, points); break;
            case 2: dyn::disp::OUTLINE_BOX_TUBE(n, points, c, rec, type); if (solid(n)) appkit::DrawSolidBox(e, points); break;
            case 3: dyn::disp::OUTLINE_H(n, points, c, rec, type); if (solid(n)) appkit::DrawSolidHSection(e, points); break;
            case 4: dyn::disp::OUTLINE_BOX(n, points, c, rec, type); if (solid(n)) appkit::DrawSolidBox(e, points); break;
            case 5: dyn::disp::OUTLINE_CYLINDER(n, points, c, rec, type); if (solid(n)) appkit::DrawSolidPipe(e, n, points); break;
            default: dyn::disp::OUTLINE_T(n, points, c, rec, type); if (solid(n)) appkit::DrawSolidTSection(e, points); break;
            }
            continue;
        }
        if (sh.e == 100) {
            if (f.transparent) draw_inner_parts(e, f, r, sh.e, inner, ni, nj);
            e.material(material_index_of_code(100));
            if (!special.ready) special.load(s);
            const dyn::disp::SpecialSectionHeader* header = special.header(sh.special);
            // Without a header n stays 0, and the member takes the line branch below.
            if (header) {
                // Four points a piece at both ends: the buffer grows to a
                // section whose pieces are in the table (the outline refuses
                // any other), never written past.
                const long first = header->first_part(), count = header->part_count();
                // A piece needs 4 points at 2 ends with 3 coordinates, 24 floats. The starting
                // buffer of 384 floats holds 16 pieces; a section of 20 makes it grow to 480.
                if (first >= 0 && count > 0 && first + count <= long(special.parts.size()) &&
                    points.size() < 6 * 4 * std::size_t(count))
                    points.resize(6 * 4 * std::size_t(count));
                const std::span<const float> rec(s.fiber_section_array[std::size_t(sh.section - 1)].values, 42);
                dyn::disp::OUTLINE_SPECIAL(n, points, c, rec, type, *header, 0, special.parts);
            }
            if (solid(n)) {
                appkit::DrawSolidSpecialSection(e, n, points);
            } else {
                // A section the table cannot draw shows as a line.
                dyn::disp::OUTLINE_POINT(n, points);
                if (solid(n)) appkit::DrawMemberLine(e, points);
            }
            continue;
        }
        e.material(material_index_of_code(sh.g));
        // Members without a table row get an empty span, and their `g` decides which outline call
        // sees it.
        const std::span<const float> row = sh.row ? std::span<const float>(shapes[std::size_t(sh.row - 1)]) : std::span<const float>();
        switch (sh.g) {
        case 1: dyn::disp::OUTLINE_PIPE(n, points, c, row, type); if (solid(n)) appkit::DrawSolidPipe(e, n, points); break;
        case 2: dyn::disp::OUTLINE_BOX_TUBE(n, points, c, row, type); if (solid(n)) appkit::DrawSolidBox(e, points); break;
        case 3: dyn::disp::OUTLINE_H(n, points, c, row, type); if (solid(n)) appkit::DrawSolidHSection(e, points); break;
        case 4: dyn::disp::OUTLINE_BOX(n, points, c, row, type); if (solid(n)) appkit::DrawSolidBox(e, points); break;
        case 5: OUTLINE_CYLINDER_DIA(n, points, c, row, type); if (solid(n)) appkit::DrawSolidPipe(e, n, points); break;
        case 6: dyn::disp::OUTLINE_T(n, points, c, row, type); if (solid(n)) appkit::DrawSolidTSection(e, points); break;
        case 100: dyn::disp::OUTLINE_T(n, points, c, row, type); if (solid(n)) appkit::DrawSolidSpecialSection(e, n, points); break;
        default:
            dyn::disp::OUTLINE_POINT(n, points);
            if (solid(n)) appkit::DrawMemberLine(e, points);
            break;
        }
    }
}

void DrawJoints(appkit::SolidEmitter& e, const SolidFrame& f)
{
    const ModelStore& s = f.store;
    const int nodes = std::min(s.counts.n_node, int(s.node_array.size()));
    // Index 10 is the row after the ten that `member_shape` can assign to members.
    const dyn::disp::SectionDrawSetting& joint = shapes_of(f)[10];
    // A radius never set draws a sphere of 20, not a point.
    const float radius = joint[1] == 0.0f ? 20.0f : joint[1];
    for (int k = 1; k <= nodes; ++k) {
        const NodeRecord& n = s.node(k);
        if (n.joint_display <= 0 || n.state == -1) continue;
        e.material(material_index_of_code(8));
        if (n.joint_display != 1) continue;
        Point3 q{};
        dyn::disp::VIEW_POINT(q, f.centre, Point3{n.x, n.y, n.z}, f.scale, f.rotation);
        // Scaled by both factors, so the spheres grow with the zoom and with enlarged sections: 20
        // at scale 0.01 and section scale 2 is drawn as 0.4.
        e.sphere(q, radius * f.scale * f.section_scale);
    }
}

void DrawWalls(appkit::SolidEmitter& e, const SolidFrame& f)
{
    const ModelStore& s = f.store;
    const int members = members_of(s);
    const int models = std::min(s.counts.n_member_model, int(s.member_model_array.size()));
    std::array<float, 24> points{};
    for (int m = 1; m <= members; ++m) {
        // Code class 1 selects the walls; the member pass takes class 0, so a record is drawn by
        // one of the two at most.
        if (!drawn(f, m, 1)) continue;
        const MemberRecord& r = s.member(m);
        Point3 a{}, b{}, c{}, d{};
        // A wall hangs on its four corner nodes and is left out as a whole if one of them is
        // invalid.
        if (!node_at(s, r.wall_corner[0], a) || !node_at(s, r.wall_corner[1], b) || !node_at(s, r.wall_corner[2], c) ||
            !node_at(s, r.wall_corner[3], d))
            continue;
        float u = 0.0f, v = 0.0f;
        dyn::disp::MEMBER_DIR_XY(a, b, u, v);
        int n = 0;
        Point3 reference{};
        if (r.member_model >= 1 && r.member_model <= models) {
            const MemberModelRecord& mm = s.member_model_array[std::size_t(r.member_model - 1)];
            // Openings are placed relative to this node, so without it they are skipped while the
            // wall itself is still drawn.
            if (node_at(s, mm.words[2], reference)) {
                e.material(material_index_of_code(16));
                // The limit of 4 bounds the reads below: the last coordinate of the fourth opening
                // is word 25 + 36 + 9 + 2 = 72.
                const int openings = std::clamp(mm.words[1], 0, 4);
                for (int k = 0; k < openings; ++k) {
                    Point3 corner[4];
                    for (int j = 0; j < 4; ++j)
                        for (int x = 0; x < 3; ++x)
                            corner[j][std::size_t(x)] = std::bit_cast<float>(mm.words[25 + 12 * k + 3 * j + x]);
                    dyn::disp::PANEL_OUTLINE(n, points, 1.0f, 0.0f, u, v);
                    dyn::disp::PANEL2_POINTS(n, points, direction(r), f.centre, corner[0], corner[1], corner[2],
                                             corner[3], f.scale, f.rotation, f.member_draw_type, reference);
                    appkit::DrawWallOpening(e, points);
                }
            }
        }
        // Set again for each wall, since its openings may have changed the material.
        e.material(material_index_of_code(10));
        dyn::disp::PANEL_OUTLINE(n, points, 1.0f, 10.0f, u, v);
        dyn::disp::PANEL_POINTS(n, points, direction(r), f.centre, a, b, c, d, f.scale, f.rotation, f.member_draw_type);
        appkit::DrawPanelQuadPairStrip(e, points);
    }
}

void DrawFloors(appkit::SolidEmitter& e, const SolidFrame& f)
{
    const ModelStore& s = f.store;
    const int floors = std::min(s.counts.n_floor, int(s.floor_array.size()));
    if (floors <= 0) return;
    const int nodes = std::min(s.counts.n_node, int(s.node_array.size()));
    // Gathers the node coordinates into one packed table for the floor routine. Deleted nodes are
    // copied too, because leaving one out would shift the numbers of those behind it.
    std::vector<float> xyz(3 * std::size_t(std::max(nodes, 0)));
    for (int k = 0; k < nodes; ++k) {
        const NodeRecord& n = s.node_array[std::size_t(k)];
        xyz[3 * std::size_t(k)] = n.x, xyz[3 * std::size_t(k) + 1] = n.y, xyz[3 * std::size_t(k) + 2] = n.z;
    }
    const Mat1<const float> table(xyz, 3, std::size_t(nodes));
    const std::span<const std::int32_t> list(s.floor_node_list.data(),
                                             std::min(std::size_t(std::max(s.counts.n_floor_node, 0)), s.floor_node_list.size()));
    std::vector<float> points;
    for (int k = 0; k < floors; ++k) {
        const FloorRecord& r = s.floor_array[std::size_t(k)];
        if (r.state == -1 || r.count <= 0) continue;
        e.material(material_index_of_code(9));
        // Both faces of a floor of any corner count that lies in the list;
        // the display refuses any other (and a damaged count asks for no
        // memory).
        const bool listed = r.first >= 0 && std::size_t(r.count) <= list.size() - std::min(list.size(), std::size_t(r.first));
        // Six floats per corner: three coordinates on each of two faces. An unlisted floor gets an
        // empty buffer.
        points.assign(listed ? 6 * std::size_t(r.count) : 0, 0.0f);
        int n = 0;
        dyn::disp::FLOOR_POINTS(n, points, f.centre, table, list, r.first, r.count, r.offset, r.thickness, f.scale,
                                f.rotation);
        appkit::DrawFloorSlab(e, n, points);
    }
}

void render_solid_scene(appkit::SolidEmitter& e, const SolidFrame& f, const SolidFrameSteps& steps)
{
    // The blending steps are optional, so an unset one is passed over.
    auto blend = [&] { if (steps.begin_blending) steps.begin_blending(); };
    // In a transparent frame the begin step runs here and again before the walls, with a single
    // end step, so it must bear being called twice in a row.
    if (f.transparent) blend();
    DrawMemberSolids(e, f);
    if (f.joint_drawing == 1) DrawJoints(e, f);
    // Walls, floors and openings are always blended over the members.
    blend();
    DrawWalls(e, f);
    // A negative count passes this test, but `DrawFloors` returns at once for it.
    if (f.store.counts.n_floor != 0) DrawFloors(e, f);
    if (steps.end_blending) steps.end_blending();
}

}  // namespace mw

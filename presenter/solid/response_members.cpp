/*
 * Turns a time-step scene into solids, one member after another in input order. For each member
 * the section outline goes into the shared work.points, is placed there in the undeformed,
 * straight or curved position, and is handed to the emitter before the next outline overwrites it.
 * A see-through member's interior is drawn ahead of its own solid. Its plastic zones come after
 * it, because they build their own outlines in the same buffer. The buffers are sized once, before
 * the first member, for the largest outline and the station count in use.
 */
#include "presenter/solid/response_members.h"

#include <algorithm>

#include "display/solid_points.h"
#include "presenter/frame/member_values.h"
#include "presenter/solid/curved_emitters.h"
#include "presenter/solid/panels.h"
#include "presenter/solid/solid_settings.h"

namespace dynview {

namespace {

// Room of the largest member outline: four points per part of a special
// section may exceed it, and grows the buffers when met.
constexpr std::size_t DEFAULT_OUTLINE_POINTS = 36;

// Four points a part, so a section of 12 parts asks for 48 while one of 9 or fewer stays within
// the default 36. Counts of zero or below are skipped before the cast, which would turn a negative
// one into a huge size.
std::size_t special_points(const SpecialSections& s)
{
    std::size_t most = DEFAULT_OUTLINE_POINTS;
    for (const auto& h : s.headers)
        if (h.part_count() > 0) most = std::max(most, 4 * static_cast<std::size_t>(h.part_count()));
    return most;
}

}  // namespace

void ResponseWork::fit(std::size_t outline_points, std::int32_t divisions)
{
    // A division lies between two stations, so 10 divisions and 36 points take 3 x 36 x 11 = 1188
    // floats. Zero or negative divisions count as one, which still leaves room for the two ends of
    // a straight solid.
    const std::size_t stations = static_cast<std::size_t>(std::max(divisions, 1)) + 1;
    const std::size_t need = 3 * outline_points * stations;
    if (outline.size() < 3 * outline_points) outline.resize(3 * outline_points);
    if (points.size() < need) points.resize(need);
    if (world.size() < need) world.resize(need);
}

int member_draw_kind(int shape_code, int outline_points)
{
    // Tested first, so that a member whose outline fell back to a single point gets the line
    // material even if its code names a section.
    if (outline_points == 1) return 0;
    if (shape_code > dyn::disp::SPECIAL_SHAPE_BASE) return 100;
    return shape_code >= SHAPE_PIPE && shape_code <= SHAPE_T ? shape_code : 0;
}

namespace {

void draw_plastic_zones(appkit::SolidEmitter& e, const ResponseSceneInput& in, const SolidMemberInput& m,
                        bool curved, ResponseWork& work)
{
    const int positions = hinge_position_count(m.hinge_class);
    const float ri = m.rigid_zones[0], rj = m.rigid_zones[1];
    const float zone_scale = in.section_scale * 1.2f;
    for (int k = 0; k < positions && static_cast<std::size_t>(k) < m.hinge_states.size(); ++k) {
        const std::int32_t state = m.hinge_states[static_cast<std::size_t>(k)];
        const int kind = hinge_state_kind(state);
        if (kind < 0) continue;
        if (!in.mark_unnamed_states && !hinge_state_named(state)) continue;
        e.material(kind);
        int n = 0;
        // Rebuilt for each position, since placing the previous zone overwrote work.points with
        // placed points.
        MEMBER_OUTLINE(n, work.points, m.shape_code, m.record, zone_scale, dyn::disp::DRAW_CENTROID, in.rebar_scale,
                       in.specials);
        if (n < 1) continue;
        if (curved) {
            // The zone's two stations follow the table's stations past the
            // member's divisions.
            work.zone_tables = *in.tables;
            // Writes into the copy, so the shared tables stay as filled for the members still to
            // come.
            MEMBER_STATION_SHAPE(k, m.hinge_class, in.divisions, 0, ri, rj, work.zone_tables);
            const MemberFrame frame{m.axes, m.end_i, in.centre, in.scale, in.view};
            const DeflectedMember member{m.end_values, m.length, in.magnification, in.divisions, &work.zone_tables};
            if (!DEFLECTED_SEGMENT_RINGS(member, n, work.points, frame, work.world)) continue;
        } else {
            Point3 start{}, end{};
            const Point3 vi = filter_direction(m.values_i, in.direction), vj = filter_direction(m.values_j, in.direction);
            MEMBER_SEGMENT_ENDS(k, m.hinge_class, vi, vj, in.result_magnification, m.end_i, m.end_j, start, end, ri,
                                rj);
            dyn::disp::MEMBER_SOLID_POINTS(n, work.points, m.axes, in.centre, start, end, in.scale, in.view,
                                           dyn::disp::DRAW_CENTROID);
        }
        // A zone has just two end sections in either branch, so the straight emitter serves the
        // curved drawing too.
        emit_straight_member(e, m.shape_code, n, work.points);
    }
}

}  // namespace

void DrawSolidResponseMembers(appkit::SolidEmitter& e, const ResponseSceneInput& in, ResponseWork& work)
{
    const bool at_step = in.step > 0;
    // Missing tables or a division count outside 1 ... MAX_STATION_DIVISIONS drop the whole scene
    // back to straight members.
    const bool curved = at_step && in.curved && in.tables && in.divisions >= 1 &&
                        in.divisions <= MAX_STATION_DIVISIONS;
    const std::size_t most = special_points(in.specials);
    work.fit(most, curved ? in.divisions : 1);
    const std::int32_t stations = in.divisions + 1;
    for (const SolidMemberInput& m : in.members) {
        int n = 0;
        MEMBER_OUTLINE(n, work.points, m.shape_code, m.record, in.section_scale, in.draw_type, in.rebar_scale,
                       in.specials);
        if (n < 1) continue;
        const bool bent = curved && m.length > 0.0f;
        if (in.transparent && in.interiors && in.fibre_model && in.colours && m.interior.model_type != 0) {
            // Copied because the curved flag can differ from member to member while the input is
            // shared and const.
            InteriorScene scene = *in.interiors;
            scene.curved = bent;
            // Without a current step the chord's magnification is 0, so node values cannot move
            // the interior.
            const InteriorPlacement at{
                MemberFrame{m.axes, m.end_i, in.centre, in.scale, in.view},
                ChordMember{m.end_j, filter_direction(m.values_i, in.direction),
                            filter_direction(m.values_j, in.direction), at_step ? in.result_magnification : 0.0f,
                            m.length},
                DeflectedMember{m.end_values, m.length, in.magnification, in.divisions, in.tables}};
            DrawSolidMemberInteriors(e, *in.colours, scene, *in.fibre_model, m.interior, at, work.interior);
        }
        e.material(member_draw_kind(m.shape_code, n));
        if (bent) {
            const MemberFrame frame{m.axes, m.end_i, in.centre, in.scale, in.view};
            const DeflectedMember member{m.end_values, m.length, in.magnification, in.divisions, in.tables};
            if (DEFLECTED_MEMBER_RINGS(member, n, work.points, frame, in.draw_type, work.world))
                emit_curved_member(e, m.shape_code, n, stations, work.points, in.transparent,
                                   in.see_through_circle_caps);
        } else if (at_step) {
            dyn::disp::MEMBER_SOLID_POINTS_DISP(filter_direction(m.values_i, in.direction),
                                                filter_direction(m.values_j, in.direction), in.result_magnification, n,
                                                work.points, m.axes, in.centre, m.end_i, m.end_j, in.scale, in.view,
                                                in.draw_type);
            emit_straight_member(e, m.shape_code, n, work.points, in.transparent, in.see_through_circle_caps);
        } else {
            dyn::disp::MEMBER_SOLID_POINTS(n, work.points, m.axes, in.centre, m.end_i, m.end_j, in.scale, in.view,
                                           in.draw_type);
            emit_straight_member(e, m.shape_code, n, work.points, in.transparent, in.see_through_circle_caps);
        }
        // Has to follow the member's own emission: the zones reuse work.points and work.world.
        if (at_step && in.show_plastic_zones) draw_plastic_zones(e, in, m, bent, work);
    }
}

}  // namespace dynview

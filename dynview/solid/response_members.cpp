/*
 * Turns the members of a response scene into solids for the emitter, one after another, through
 * work buffers that all members share. The buffers are sized once for the largest outline and then
 * overwritten, so each member has to be emitted before the next outline is made. The outline's
 * point count decides whether a member is skipped and which material it takes; after that it
 * follows either the deflected or the straight path.
 */
#include "dynview/solid/response_members.h"

#include <algorithm>

#include "display/solid_points.h"
#include "dynview/solid/curved_emitters.h"

namespace dynview {

namespace {

// Room of the largest member outline: four points per part of a special
// section may exceed it, and grows the buffers when met.
constexpr std::size_t DEFAULT_OUTLINE_POINTS = 36;

std::size_t special_points(const SpecialSections& s)
{
    std::size_t most = DEFAULT_OUTLINE_POINTS;
    for (const auto& h : s.headers)
        if (h.part_count() > 0) most = std::max(most, 4 * static_cast<std::size_t>(h.part_count()));
    return most;
}

}  // namespace

// Only grows the buffers. Each point takes three coordinates at every station: 36 points and 10
// divisions need 3 * 36 * 11 = 1188 values.
void ResponseWork::fit(std::size_t outline_points, std::int32_t divisions)
{
    const std::size_t stations = static_cast<std::size_t>(std::max(divisions, 1)) + 1;
    const std::size_t need = 3 * outline_points * stations;
    if (outline.size() < 3 * outline_points) outline.resize(3 * outline_points);
    if (points.size() < need) points.resize(need);
    if (world.size() < need) world.resize(need);
}

int member_draw_kind(int shape_code, int outline_points)
{
    // Tested first, so a one-point outline gives 0 even for a special shape.
    if (outline_points == 1) return 0;
    if (shape_code > dyn::disp::SPECIAL_SHAPE_BASE) return 100;
    return shape_code >= SHAPE_PIPE && shape_code <= SHAPE_T ? shape_code : 0;
}

void DrawSolidResponseMembers(appkit::SolidEmitter& e, const ResponseSceneInput& in, ResponseWork& work)
{
    const bool curved = in.step > 0 && in.tables && in.divisions >= 1 && in.divisions <= MAX_STATION_DIVISIONS;
    const std::size_t most = special_points(in.specials);
    work.fit(most, curved ? in.divisions : 1);
    const std::int32_t stations = in.divisions + 1;
    for (const SolidMemberInput& m : in.members) {
        int n = 0;
        MEMBER_OUTLINE(n, work.points, m.shape_code, m.record, in.section_scale, in.draw_type, in.rebar_scale,
                       in.specials);
        if (n < 1) continue;
        e.material(member_draw_kind(m.shape_code, n));
        if (curved && m.length > 0.0f) {
            const MemberFrame frame{m.axes, m.end_i, in.centre, in.scale, in.view};
            const DeflectedMember member{m.end_values, m.length, in.magnification, in.divisions, in.tables};
            // A member whose rings fail is left out; it is not drawn straight instead.
            if (DEFLECTED_MEMBER_RINGS(member, n, work.points, frame, in.draw_type, work.world))
                emit_curved_member(e, m.shape_code, n, stations, work.points, in.transparent);
            continue;
        }
        dyn::disp::MEMBER_SOLID_POINTS(n, work.points, m.axes, in.centre, m.end_i, m.end_j, in.scale, in.view,
                                       in.draw_type);
        emit_straight_member(e, m.shape_code, n, work.points);
    }
}

}  // namespace dynview

/*
 * Turns a flat section outline into solid points along a bent member. Both ring builders check the
 * array sizes, get the station states, build their rings in local axes inside `world`, and then
 * let to_view carry the whole set into world axes and view coordinates. Since `points` holds the
 * outline on entry and the result on return, it must stay untouched until the last ring stands.
 * The placement routine works on station states handed to it and stops at local coordinates,
 * without the member frame.
 */
#include "presenter/solid/deflected_rings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/solid_points.h"

namespace dynview {

namespace {

Point3 get(std::span<const float> a, std::size_t i) { return {a[3 * i], a[3 * i + 1], a[3 * i + 2]}; }

void put(std::span<float> a, std::size_t i, const Point3& p)
{
    a[3 * i] = p[0];
    a[3 * i + 1] = p[1];
    a[3 * i + 2] = p[2];
}

// World and view of points [first, first + count): world from the local
// points in `world`, view into `points`.
void to_view(const MemberFrame& f, std::span<float> points, std::span<float> world, std::size_t first, std::size_t count)
{
    // Each local triple in `world` is replaced by its world point, so a second pass over the same
    // range would transform it twice.
    for (std::size_t i = first; i < first + count; ++i) {
        const Point3 w = member_world(f, get(world, i));
        put(world, i, w);
        put(points, i, dyn::disp::times_view(w, f.view));
    }
}

bool fits(std::span<const float> a, std::size_t triples) { return a.size() >= 3 * triples; }

// Station states of the member, in a buffer of the call (m <= 98).
bool station_states(const DeflectedMember& m, std::array<StationState, MAX_STATION_DIVISIONS + 1>& states)
{
    return m.tables && MEMBER_STATION_STATES(states, m.divisions, *m.tables, m.end_values, m.length, m.magnification);
}

}  // namespace

Point3 member_world(const MemberFrame& f, const Point3& q)
{
    Point3 w{};
    for (std::size_t r = 0; r < 3; ++r) {
        // The sum runs in double, and the centre is taken from the node before narrowing to float,
        // so a small offset between large coordinates keeps its digits.
        const double a = double(f.axes[3 * r]) * q[0] + double(f.axes[3 * r + 1]) * q[1] +
                         double(f.axes[3 * r + 2]) * q[2];
        w[r] = static_cast<float>(a + (double(f.end_i[r]) - f.centre[r])) * f.scale;
    }
    return w;
}

bool DEFLECTED_MEMBER_RINGS(const DeflectedMember& member, const std::int32_t& n, std::span<float> points,
                            const MemberFrame& frame, const std::int32_t& draw_type, std::span<float> world)
{
    const std::int32_t m = member.divisions;
    if (n < 1 || m < 1) return false;
    const std::size_t ring = static_cast<std::size_t>(n), total = ring * (static_cast<std::size_t>(m) + 1);
    if (!fits(points, total) || !fits(world, total)) return false;
    std::array<StationState, MAX_STATION_DIVISIONS + 1> states;
    if (!station_states(member, states)) return false;
    const float v = points[0];
    const float e = draw_type == 1 ? v : (draw_type == 0 ? -v : 0.0f);
    for (std::int32_t k = 0; k <= m; ++k) {
        std::array<float, 9> r{};
        ROTATION_MATRIX(states[static_cast<std::size_t>(k)].rotation, r);
        // With L = 100, e = 5 and m = 10 the rings run from -5 through 50 at k = 5 to 105; with e
        // = -5 they run from 5 to 95.
        const float x = k == 0 ? -e : static_cast<float>(k) * (member.length + 2.0f * e) / static_cast<float>(m) - e;
        const Point3& d = states[static_cast<std::size_t>(k)].displacement;
        for (std::size_t i = 0; i < ring; ++i) {
            // The outline's own e is replaced by 0 and x is added after the turn, so the section
            // rotates about its station and not about end i.
            Point3 q = rotate(r, Point3{0.0f, points[3 * i + 1], points[3 * i + 2]});
            q[0] += x;
            for (std::size_t c = 0; c < 3; ++c) q[c] += d[c];
            put(world, static_cast<std::size_t>(k) * ring + i, q);
        }
    }
    to_view(frame, points, world, 0, total);
    return true;
}

bool DEFLECTED_SEGMENT_RINGS(const DeflectedMember& member, const std::int32_t& n, std::span<float> points,
                             const MemberFrame& frame, std::span<float> world)
{
    if (n < 1 || !member.tables) return false;
    const std::size_t ring = static_cast<std::size_t>(n);
    if (!fits(points, 2 * ring) || !fits(world, 2 * ring)) return false;
    std::array<StationState, 2> states;
    if (!SEGMENT_STATION_STATES(states, member.divisions, *member.tables, member.end_values, member.length,
                                member.magnification))
        return false;
    for (std::size_t k = 0; k < 2; ++k) {
        std::array<float, 9> r{};
        ROTATION_MATRIX(states[k].rotation, r);
        for (std::size_t i = 0; i < ring; ++i) {
            Point3 q = rotate(r, Point3{0.0f, points[3 * i + 1], points[3 * i + 2]});
            for (std::size_t c = 0; c < 3; ++c) q[c] += states[k].displacement[c];
            q[0] += states[k].position;
            put(world, k * ring + i, q);
        }
    }
    to_view(frame, points, world, 0, 2 * ring);
    return true;
}

void STATION_PLACEMENT(std::span<const StationState> states, const std::int32_t& m, const float& station,
                       const float& length, std::span<const float> group, std::span<float> out)
{
    const float s = std::clamp(station, 0.0f, 1.0f);
    // Truncation gives the station at or before s: s = 0.37 with m = 10 gives 4.7, cut to 4, so k
    // = 3 and t = 0.7.
    std::int32_t k = static_cast<std::int32_t>(s * static_cast<float>(m) + 1.0f) - 1;
    k = std::clamp(k, 0, m);
    float t = s / (1.0f / static_cast<float>(m)) - static_cast<float>(k);
    std::int32_t k2 = k + 1;
    // At s = 1 the index is m, and k + 1 would lie past the m + 1 states, so both ends fall on the
    // last one.
    if (k >= m) {
        k = k2 = m;
        t = 0.0f;
    }
    const StationState& a = states[static_cast<std::size_t>(k)];
    const StationState& b = states[static_cast<std::size_t>(k2)];
    std::array<float, 9> r1{}, r2{};
    ROTATION_MATRIX(a.rotation, r1);
    ROTATION_MATRIX(b.rotation, r2);
    Point3 d{};
    for (std::size_t c = 0; c < 3; ++c) d[c] = a.displacement[c] + (b.displacement[c] - a.displacement[c]) * t;
    const std::size_t count = group.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
        const Point3 p = get(group, i);
        Point3 q = rotate(r1, p);
        const Point3 q2 = rotate(r2, p);
        // The blend is between the two turned positions, not between the rotation angles.
        for (std::size_t c = 0; c < 3; ++c) q[c] += (q2[c] - q[c]) * t;
        q[0] += s * length;
        for (std::size_t c = 0; c < 3; ++c) q[c] += d[c];
        put(out, i, q);
    }
}

}  // namespace dynview

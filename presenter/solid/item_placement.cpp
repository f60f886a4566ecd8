/*
 * Moves the points of a member's fibre sections, rebar zones and items from member coordinates to
 * their stations along the member, leaving world coordinates in `world` and view coordinates in
 * `points`. Each PLACE function checks its inputs, builds a Layout and hands it to one of two
 * engines: place_chord for the straight chord with interpolated end displacements, place_deflected
 * for computed station states. Both first derive the second set of points from the first, then
 * place group by group, and convert to view last. That last step overwrites the local points, so a
 * caller must refill them before placing again.
 */
#include "presenter/solid/item_placement.h"

#include <algorithm>
#include <functional>

#include "display/solid_points.h"

namespace dynview {

namespace {

// How the second set arises from the first: not at all, as the far end of a prism, or reflected in
// one axis.
enum class Second { none, prism, mirror };

// What one placement run needs. Group g has counts[g] * per points and sits at the single station
// start(g). The first set fills the front of the array in group order; the second set, if there is
// one, follows as a block of the same length.
struct Layout {
    std::span<const std::int32_t> counts;
    std::int32_t per = 1;                       // points a count unit
    Second second = Second::none;
    std::span<const std::int32_t> directions;   // a square's mirror code
    // When set, directions is not read and may stay empty.
    bool hinge_codes = false;                   // codes 1, 6, 5 of each section's squares
    std::function<float(std::size_t)> start;    // station of a group (first set)
    std::function<float(std::size_t)> end;      // station of its second set (prisms)
};

float inside(float s) { return std::clamp(s, 0.0f, 1.0f); }

Point3 get(std::span<const float> a, std::size_t i) { return {a[3 * i], a[3 * i + 1], a[3 * i + 2]}; }

void put(std::span<float> a, std::size_t i, const Point3& p)
{
    a[3 * i] = p[0], a[3 * i + 1] = p[1], a[3 * i + 2] = p[2];
}

// Points of the first set; -1 for counts that cannot be laid out.
std::int64_t first_set(const Layout& l)
{
    // The sum is 64-bit, so large 32-bit counts do not wrap before the size check.
    std::int64_t n = 0;
    for (std::int32_t c : l.counts) {
        if (c < 0) return -1;
        n += std::int64_t(c) * l.per;
    }
    return n;
}

// Checks the arrays and writes the second set; the number of points to
// place (n or 2n), or -1.
std::int64_t prepare(const Layout& l, std::span<float> points, std::span<float> world, float prism_x)
{
    const std::int64_t n = first_set(l);
    if (n < 0) return -1;
    const std::int64_t total = l.second == Second::none ? n : 2 * n;
    // Sizes are checked before the first write, so a refusal here leaves both arrays as they were.
    if (static_cast<std::int64_t>(points.size()) < 3 * total || static_cast<std::int64_t>(world.size()) < 3 * total)
        return -1;
    if (l.second == Second::mirror && !l.hinge_codes && static_cast<std::int64_t>(l.directions.size()) < n / 4)
        return -1;
    const std::size_t m = static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < m; ++i) {
        Point3 p = get(points, i);
        switch (l.second) {
        // With no second set the point is flattened into its section plane in place; continue goes
        // to the next point and skips the put below.
        case Second::none: points[3 * i] = 0.0f; continue;
        // A negative prism_x marks the deflected path: the far end gets x = 0 there, because it is
        // later placed by a station call of its own. The chord path adds its real offset along the
        // member instead.
        case Second::prism: p[0] = prism_x < 0.0f ? 0.0f : p[0] + prism_x; break;
        case Second::mirror: {
            const std::size_t square = i / 4;
            constexpr std::int32_t HINGE[3] = {1, 6, 5};
            const std::int32_t d = l.hinge_codes ? HINGE[square % 3] : l.directions[square];
            // Codes 2 and 5 flip y, 3 and 6 flip z, all others x; the hinge codes 1, 6, 5 thus
            // flip x, z, y for a section's three squares.
            const std::size_t axis = (d == 2 || d == 5) ? 1 : ((d == 3 || d == 6) ? 2 : 0);
            p[axis] = -p[axis];
            break;
        }
        }
        put(points, m + i, p);
    }
    return total;
}

void to_view(const MemberFrame& f, std::span<float> points, std::span<float> world, std::size_t count)
{
    // Local points are replaced by view coordinates, so this must come after all reading of them.
    for (std::size_t i = 0; i < count; ++i) put(points, i, dyn::disp::times_view(get(world, i), f.view));
}

bool place_chord(const ChordMember& m, std::span<float> points, const MemberFrame& f, const Layout& l,
                 std::span<float> world)
{
    // Moves the far prism set a tenth of the length along local x, matching the 0.1 station step
    // used for its displacement below.
    const std::int64_t total = prepare(l, points, world, 0.1f * m.length);
    if (total < 0) return false;
    const std::size_t n = static_cast<std::size_t>(l.second == Second::none ? total : total / 2);
    // O(t, u) = (Ni - C) + t (Nj - Ni) + M (Di + u (Dj - Di)).
    auto offset = [&](float t, float u) {
        Point3 o{};
        for (std::size_t c = 0; c < 3; ++c)
            o[c] = (f.end_i[c] - f.centre[c]) + t * (m.end_j[c] - f.end_i[c]) +
                   m.magnification * (m.values_i[c] + u * (m.values_j[c] - m.values_i[c]));
        return o;
    };
    auto place = [&](std::size_t first, std::size_t count, const Point3& o) {
        for (std::size_t i = first; i < first + count; ++i) {
            const Point3 q = get(points, i);
            Point3 w{};
            for (std::size_t r = 0; r < 3; ++r)
                w[r] = static_cast<float>(double(f.axes[3 * r]) * q[0] + double(f.axes[3 * r + 1]) * q[1] +
                                          double(f.axes[3 * r + 2]) * q[2] + o[r]) *
                       f.scale;
            put(world, i, w);
        }
    };
    std::size_t first = 0;
    for (std::size_t g = 0; g < l.counts.size(); ++g) {
        const std::size_t c = static_cast<std::size_t>(l.counts[g]) * static_cast<std::size_t>(l.per);
        const float t = inside(l.start(g));
        place(first, c, offset(t, t));
        // t stays the same because the far points already carry a tenth of the length in x; only
        // the displacement is taken further on. At t = 0.95 it is clamped to u = 1.
        if (l.second == Second::prism) place(n + first, c, offset(t, inside(t + 0.1f)));
        if (l.second == Second::mirror) place(n + first, c, offset(t, t));
        first += c;
    }
    to_view(f, points, world, static_cast<std::size_t>(total));
    return true;
}

bool place_deflected(const DeflectedMember& m, std::span<float> points, const MemberFrame& f, const Layout& l,
                     std::span<float> world)
{
    if (!m.tables) return false;
    const std::int64_t total = prepare(l, points, world, -1.0f);
    if (total < 0) return false;
    std::array<StationState, MAX_STATION_DIVISIONS + 1> states;
    if (!MEMBER_STATION_STATES(states, m.divisions, *m.tables, m.end_values, m.length, m.magnification)) return false;
    const std::span<const StationState> used(states.data(), static_cast<std::size_t>(m.divisions) + 1);
    const std::size_t n = static_cast<std::size_t>(l.second == Second::none ? total : total / 2);
    std::size_t first = 0;
    for (std::size_t g = 0; g < l.counts.size(); ++g) {
        const std::size_t c = static_cast<std::size_t>(l.counts[g]) * static_cast<std::size_t>(l.per);
        const float a = l.start(g);
        STATION_PLACEMENT(used, m.divisions, a, m.length, points.subspan(3 * first, 3 * c), world.subspan(3 * first, 3 * c));
        if (l.second != Second::none) {
            // A mirrored square lies at the station of its original, so only prisms ask for end.
            const float b = l.second == Second::prism ? l.end(g) : a;
            STATION_PLACEMENT(used, m.divisions, b, m.length, points.subspan(3 * (n + first), 3 * c),
                              world.subspan(3 * (n + first), 3 * c));
        }
        first += c;
    }
    // Until here world holds the station results; member_world must be applied to both sets before
    // the view step reads them.
    for (std::size_t i = 0; i < static_cast<std::size_t>(total); ++i) put(world, i, member_world(f, get(world, i)));
    to_view(f, points, world, static_cast<std::size_t>(total));
    return true;
}

// Share of the length left between the rigid ends: 0.1 and 0.2 leave 0.7.
float flexible(const std::array<float, 2>& r) { return 1.0f - r[0] - r[1]; }

// Records are rows of three floats, of which just the first is read here; a missing row counts as
// 0.
float record(std::span<const float> records, std::size_t g) { return 3 * g < records.size() ? records[3 * g] : 0.0f; }

// The zone is 0.1 long. With a rigid end of 0.1 it runs from 0.8 to 0.9 and stops where the rigid
// part begins; with none it runs from 0.88 to 0.98, clear of the member's end.
float end_zone_start(const std::array<float, 2>& r) { return r[1] == 0.0f ? 0.88f : 0.9f - r[1]; }

float first_zone_start(const std::array<float, 2>& r) { return r[0] == 0.0f ? 0.02f : r[0]; }

Layout layers(std::span<const std::int32_t> counts, std::function<float(std::size_t)> at)
{
    return Layout{counts, 1, Second::none, {}, false, std::move(at), {}};
}

Layout prisms(std::span<const std::int32_t> bars, std::function<float(std::size_t)> at)
{
    // at is captured by copy, since end outlives this function's parameter.
    auto end = [at](std::size_t g) { return at(g) + 0.1f; };
    return Layout{bars, 8, Second::prism, {}, false, at, end};
}

Layout squares(std::span<const std::int32_t> counts, std::int32_t per, std::span<const std::int32_t> directions,
               bool hinge, std::function<float(std::size_t)> at)
{
    return Layout{counts, per, Second::mirror, directions, hinge, std::move(at), {}};
}

bool enough_records(std::span<const float> records, std::size_t groups) { return records.size() >= 3 * groups; }

}  // namespace

float fibre_section_station(std::size_t g, const std::array<float, 2>& rigid)
{
    // The order is near the first end, near the second end, middle. With 0.1 rigid at both ends, g
    // = 1 gives 0.1 + 0.985 * 0.8 = 0.888.
    constexpr float AT[3] = {0.015f, 0.985f, 0.5f};
    return rigid[0] + AT[std::min<std::size_t>(g, 2)] * flexible(rigid);
}

float rebar_zone_start(std::size_t g, const std::array<float, 2>& rigid)
{
    const float a = first_zone_start(rigid);
    if (g == 0) return a;
    if (g == 1) return end_zone_start(rigid);
    return a + 0.45f * flexible(rigid);
}

float arb_rebar_zone_start(std::size_t g, std::size_t groups, std::span<const float> records,
                           const std::array<float, 2>& rigid)
{
    // Tested before g == 0, so a single group takes the far-end zone. The records of the first and
    // last groups are not used.
    if (g + 1 == groups) return end_zone_start(rigid);
    if (g == 0) return first_zone_start(rigid);
    // Taking off 0.05, half the zone length, centres the zone on its station: record 0.5 with 0.1
    // rigid at both ends gives 0.45 to 0.55.
    return first_zone_start(rigid) - 0.05f + record(records, g) * flexible(rigid);
}

float item_station(float p, const std::array<float, 2>& rigid)
{
    const float w = flexible(rigid), s = p * w + rigid[0];
    // A station at or past a member end is moved inward by 5% of the flexible length: with no
    // rigid ends, p = 0 gives 0.05 and p = 1 gives 0.95. With 0.1 rigid at the first end, p = 0
    // stays at 0.1.
    if (s <= 0.0f) return s + 0.05f * w;
    if (s >= 1.0f) return s - 0.05f * w;
    return s;
}

void hinge_positions(std::span<float> records, const std::array<float, 2>& rigid)
{
    const float w = flexible(rigid);
    const float p[3] = {rigid[0], rigid[0] + w, rigid[0] + 0.5f * w};
    for (std::size_t k = 0; k < 3 && 3 * k < records.size(); ++k) records[3 * k] = p[k];
}

bool PLACE_FIBRE_SECTIONS_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                                std::span<const std::int32_t> counts, const std::array<float, 2>& rigid,
                                std::span<float> world)
{
    // fibre_section_station has three stations and would put a fourth group on the middle one.
    if (counts.size() > 3) return false;
    return place_chord(member, points, frame, layers(counts, [&](std::size_t g) { return fibre_section_station(g, rigid); }),
                       world);
}

bool PLACE_ARB_FIBRE_SECTIONS_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                                    std::span<const std::int32_t> counts, std::span<const float> records,
                                    const std::array<float, 2>& rigid, std::span<float> world)
{
    // Without this check, record would quietly supply 0 for a group that lacks a row.
    if (!enough_records(records, counts.size())) return false;
    return place_chord(member, points, frame, layers(counts, [&](std::size_t g) {
                           return rigid[0] + flexible(rigid) * record(records, g);
                       }),
                       world);
}

bool PLACE_REBAR_ZONES_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                             std::span<const std::int32_t> bars, const std::array<float, 2>& rigid,
                             std::span<float> world)
{
    if (bars.size() > 3) return false;
    return place_chord(member, points, frame, prisms(bars, [&](std::size_t g) { return rebar_zone_start(g, rigid); }),
                       world);
}

bool PLACE_ARB_REBAR_ZONES_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                                 std::span<const std::int32_t> bars, std::span<const float> records,
                                 const std::array<float, 2>& rigid, std::span<float> world)
{
    if (!enough_records(records, bars.size())) return false;
    return place_chord(member, points, frame, prisms(bars, [&](std::size_t g) {
                           return arb_rebar_zone_start(g, bars.size(), records, rigid);
                       }),
                       world);
}

bool PLACE_ARB_ELEMENT_ITEMS_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                                   std::span<const std::int32_t> counts, std::span<const float> records,
                                   const std::array<float, 2>& rigid, std::span<const std::int32_t> directions,
                                   std::span<float> world)
{
    if (!enough_records(records, counts.size())) return false;
    return place_chord(member, points, frame, squares(counts, 4, directions, false, [&](std::size_t g) {
                           return item_station(record(records, g), rigid);
                       }),
                       world);
}

bool PLACE_HINGE_ITEMS_CHORD(const ChordMember& member, std::span<float> points, const MemberFrame& frame,
                             std::int32_t sections, std::span<float> records, const std::array<float, 2>& rigid,
                             std::span<float> world)
{
    if (sections < 0 || sections > 3 || records.size() < 9) return false;
    // Overwrites the first float of the caller's three rows; it must come first because the
    // station function reads them back during placement.
    hinge_positions(records, rigid);
    // Each section is one unit of 12 points, three squares. The array must outlive the placement,
    // as the layout only views it.
    const std::array<std::int32_t, 3> ones{1, 1, 1};
    return place_chord(member, points, frame,
                       squares(std::span(ones.data(), static_cast<std::size_t>(sections)), 12, {}, true,
                               [&](std::size_t g) { return item_station(record(records, g), rigid); }),
                       world);
}

bool PLACE_FIBRE_SECTIONS(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                          std::span<const std::int32_t> counts, const std::array<float, 2>& rigid,
                          std::span<float> world)
{
    if (counts.size() > 3) return false;
    // The lambda holds rigid by reference, which is enough because the layout is used up within
    // this call.
    return place_deflected(member, points, frame,
                           layers(counts, [&](std::size_t g) { return fibre_section_station(g, rigid); }), world);
}

bool PLACE_ARB_FIBRE_SECTIONS(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                              std::span<const std::int32_t> counts, std::span<const float> records,
                              const std::array<float, 2>& rigid, std::span<float> world)
{
    if (!enough_records(records, counts.size())) return false;
    return place_deflected(member, points, frame, layers(counts, [&](std::size_t g) {
                               return record(records, g) * flexible(rigid) + rigid[0];
                           }),
                           world);
}

bool PLACE_REBAR_ZONES(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                       std::span<const std::int32_t> bars, const std::array<float, 2>& rigid, std::span<float> world)
{
    if (bars.size() > 3) return false;
    return place_deflected(member, points, frame,
                           prisms(bars, [&](std::size_t g) { return rebar_zone_start(g, rigid); }), world);
}

bool PLACE_ARB_REBAR_ZONES(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                           std::span<const std::int32_t> bars, std::span<const float> records,
                           const std::array<float, 2>& rigid, std::span<float> world)
{
    if (!enough_records(records, bars.size())) return false;
    return place_deflected(member, points, frame, prisms(bars, [&](std::size_t g) {
                               return arb_rebar_zone_start(g, bars.size(), records, rigid);
                           }),
                           world);
}

bool PLACE_ARB_ELEMENT_ITEMS(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                             std::span<const std::int32_t> counts, std::span<const float> records,
                             const std::array<float, 2>& rigid, std::span<const std::int32_t> directions,
                             std::span<float> world)
{
    if (!enough_records(records, counts.size())) return false;
    // directions is indexed by square across all groups in sequence, so it needs a code for each
    // square, not one for each group.
    return place_deflected(member, points, frame, squares(counts, 4, directions, false, [&](std::size_t g) {
                               return item_station(record(records, g), rigid);
                           }),
                           world);
}

bool PLACE_HINGE_ITEMS(const DeflectedMember& member, std::span<float> points, const MemberFrame& frame,
                       std::int32_t sections, std::span<float> records, const std::array<float, 2>& rigid,
                       std::span<float> world)
{
    if (sections < 0 || sections > 3 || records.size() < 9) return false;
    // The nine floats checked above cover the three rows written here, even when sections is below
    // 3.
    hinge_positions(records, rigid);
    const std::array<std::int32_t, 3> ones{1, 1, 1};
    // With three sections the first set has 36 points, so points and world must each hold 72
    // points, 216 floats.
    return place_deflected(member, points, frame,
                           squares(std::span(ones.data(), static_cast<std::size_t>(sections)), 12, {}, true,
                                   [&](std::size_t g) { return item_station(record(records, g), rigid); }),
                           world);
}

}  // namespace dynview

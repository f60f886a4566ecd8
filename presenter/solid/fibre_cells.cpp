/*
 * Cuts fibre sections into cell polygons and draws bars and spring or hinge markers as small
 * outlines, all into buffers of the caller. The member builders loop over a section list, while
 * the builders for arbitrary models go through walk_internal, which hands each internal element to
 * a callback. Both kinds append through a Writer, whose running counts say where the next points,
 * numbers and groups go. A refusal at any step makes the builder return zero counts, although the
 * buffers may already hold part of the output, so a caller must go by the counts alone.
 */
#include "presenter/solid/fibre_cells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/solid_points.h"
#include "presenter/section/general_section.h"
#include "presenter/section/section_geometry.h"

namespace dynview {

namespace {

// Slightly below a full turn, so the last cell of a ring ends a hair before angle 0 and does not
// share its exact corner with the first.
constexpr float TWO_PI_MESH = 6.283184f;
constexpr float PI_MESH = 3.141592f;

// Cuts toward zero. Records keep codes and counts as floats, and a value that needs rounding must
// have 0.5 added before the call.
std::int32_t whole(float v) { return static_cast<std::int32_t>(v); }

void put_yz(std::span<float> points, std::size_t i, float y, float z)
{
    points[3 * i + 1] = y;
    points[3 * i + 2] = z;
}

// One ring of cells between radii r1 < r2, n cells of p points from angle
// 0; the angle advanced by adding its step.
void ring_cells(std::span<float> points, std::size_t& next, float r1, float r2, std::int32_t n, std::int32_t p)
{
    // Each arc has its two corners and k points between them: p = 8 gives k = 2, four points an
    // arc and a step of a third of the cell's angle.
    const std::int32_t k = (p - 4) / 2;
    const float delta = TWO_PI_MESH / static_cast<float>(n);
    const float step = delta / static_cast<float>(k + 1);
    float a1 = 0.0f;
    for (std::int32_t c = 0; c < n; ++c) {
        const float a2 = a1 + delta;
        auto at = [&](float r, float a) { put_yz(points, next++, r * std::cos(a), r * std::sin(a)); };
        at(r1, a1);
        for (std::int32_t j = 1; j <= k; ++j) at(r1, a1 + static_cast<float>(j) * step);
        at(r1, a2);
        at(r2, a2);
        // The outer arc runs backwards, so the p points go once round the cell and form a closed
        // polygon without crossing.
        for (std::int32_t j = k; j >= 1; --j) at(r2, a1 + static_cast<float>(j) * step);
        at(r2, a1);
        // The next cell starts from the very value this one ended on, so neighbours share
        // identical edge coordinates with no rounding gap.
        a1 = a2;
    }
}

// An odd p could not be split evenly between the inner and outer arc.
bool cell_shape_ok(std::int32_t p) { return p >= 4 && p % 2 == 0; }

bool room(std::span<const float> points, std::size_t used, std::int64_t triples)
{
    // Signed 64-bit arithmetic lets `used` exceed the capacity and give a negative remainder,
    // where an unsigned difference would wrap to a huge one.
    return triples >= 0 && static_cast<std::int64_t>(points.size() / 3) - static_cast<std::int64_t>(used) >= triples;
}

// Section numbers start at 1. A null result means a number outside the table, on which the
// builders refuse the whole member.
const SectionRecord* section_of(const FibreModel& m, std::int32_t number)
{
    if (number < 1 || static_cast<std::size_t>(number) > m.sections.size()) return nullptr;
    return &m.sections[static_cast<std::size_t>(number - 1)];
}

// Special-section cells: each part on its grid, y and z scaled by the
// section scale, the one across fewer divisions also by the rebar scale.
std::int32_t special_cells(const SectionRecord& r, float s, float b, const SpecialSections& sp, std::span<float> points)
{
    const int index = dyn::disp::special_section_of(whole(r[1]));
    if (index < 0 || static_cast<std::size_t>(index) >= sp.headers.size()) return -1;
    const auto& header = sp.headers[static_cast<std::size_t>(index)];
    const std::int64_t parts = header.part_count(), first = header.first_part();
    if (parts < 0 || first < 0 || first + parts > static_cast<std::int64_t>(sp.parts.size())) return -1;
    // Parameters follow value [5] and end before the origin at [16].
    const std::size_t count = static_cast<std::size_t>(std::clamp(header.dimension_count(), 0, 11));
    const std::span<const float> p(r.data() + 5, count);
    const SectionPoint origin{r[16], r[17]};
    // Kept between calls on the same thread, so its storage is reused; its contents are valid only
    // within one part.
    thread_local std::vector<SectionQuad> quads;
    std::size_t next = 0;
    for (std::int64_t z = first; z < first + parts; ++z) {
        const auto& part = sp.parts[static_cast<std::size_t>(z)];
        // Both divisions are tested before multiplying, since two negative ones would give a
        // positive product.
        const std::int64_t cells = part.head[0] > 0 && part.head[1] > 0 ? std::int64_t(part.head[0]) * part.head[1] : 0;
        // Room is asked for the full grid of the part, though only the `written` cells are copied
        // afterwards.
        if (!room(points, next, 4 * cells)) return -1;
        quads.resize(static_cast<std::size_t>(cells));
        std::int32_t written = 0;
        if (!TABLE_ZONE_CELLS(quads, p, origin, part, written)) return -1;
        // A part of 8 by 2 divisions has z scaled by s b and y by s; one of 2 by 8, or with equal
        // divisions, has y scaled by s b.
        const bool across = part.head[0] > part.head[1];
        const float ys = across ? s : s * b, zs = across ? s * b : s;
        for (std::int32_t c = 0; c < written; ++c)
            for (const SectionPoint& q : quads[static_cast<std::size_t>(c)]) put_yz(points, next++, q.h * ys, q.v * zs);
    }
    return static_cast<std::int32_t>(next / 4);
}

// Walk of the internal elements of an arbitrary member model: calls
// found(kind, section, start, length) for each; false when the model's
// tables are left.
template <class Found>
bool walk_internal(const FibreModel& m, std::int32_t model_type, std::span<const std::int32_t> element_sections,
                   Found found)
{
    if (element_sections.size() < 2) return false;
    const std::int32_t count = element_sections[1], first = element_sections[0];
    // An element without internal elements is a success with nothing to show, not a refusal.
    if (count < 1) return true;
    const std::int64_t row = static_cast<std::int64_t>(model_type) - 51;
    if (row < 0 || row >= 20 || count > 100 || m.arb_kinds.size() < 2000 || m.arb_lengths.size() < 2000) return false;
    // `first` counts from 1, so the last entry read is first + count - 1; the sum is 64-bit so
    // that large table values cannot overflow it.
    if (first < 1 || static_cast<std::int64_t>(first) + count - 1 > static_cast<std::int64_t>(m.internal_sections.size()))
        return false;
    float t = 0.0f;
    for (std::int32_t k = 0; k < count; ++k) {
        // Rows hold 100 entries: model type 53 is row 2, and its fifth element (k = 4) sits at
        // 204.
        const std::size_t at = static_cast<std::size_t>(row * 100 + k);
        const float length = m.arb_lengths[at];
        if (!found(m.arb_kinds[at], m.internal_sections[static_cast<std::size_t>(first - 1 + k)], t, length))
            return false;
        // Lengths add up over every element, also those the callback passes over, so t is the true
        // start of the next one.
        t += length;
    }
    return true;
}

// Append cursor over the caller's buffers. Once a method clears ok it stays cleared, and result()
// then gives zeros whatever was counted before.
struct Writer {
    const InteriorBuffers& out;
    InteriorCounts counts;
    bool ok = true;
    // The cell count doubles as the write position, so it must be advanced here and nowhere else.
    bool number(std::int32_t n)
    {
        if (static_cast<std::size_t>(counts.cells) >= out.numbers.size()) return ok = false;
        out.numbers[static_cast<std::size_t>(counts.cells++)] = n;
        return true;
    }
    bool group(std::int32_t v)
    {
        if (static_cast<std::size_t>(counts.groups) >= out.group_counts.size()) return ok = false;
        out.group_counts[static_cast<std::size_t>(counts.groups++)] = v;
        return true;
    }
    // Sets the first of the three floats of entry j and leaves the other two as they were.
    bool station(std::size_t j, float v)
    {
        if (out.stations.size() < 3 * (j + 1)) return ok = false;
        out.stations[3 * j] = v;
        return true;
    }
    InteriorCounts result() const { return ok ? counts : InteriorCounts{}; }
};

// The cells of one section appended: numbers from value [19] on.
bool append_cells(Writer& w, const SectionRecord& r, float s, float b, std::int32_t p, const SpecialSections& sp)
{
    std::int32_t per_cell = 4;
    // The section routine writes from the start of the span it gets, so it is handed the rest of
    // the buffer behind the points already counted.
    const std::int32_t cells =
        SECTION_FIBRE_CELLS(r, s, b, p, sp, w.out.points.subspan(3 * static_cast<std::size_t>(w.counts.points)), per_cell);
    if (cells < 0) return w.ok = false;
    for (std::int32_t c = 0; c < cells; ++c)
        if (!w.number(whole(r[19]) + c)) return false;
    w.counts.points += cells * per_cell;
    // This group count is in points: 12 cells of 4 points store 48.
    return w.group(cells * per_cell);
}

// An octagon of each bar of one section appended.
bool append_bars(Writer& w, const FibreModel& m, const SectionRecord& r, float s, float f)
{
    const std::int32_t parts = whole(r[0]), bars = whole(r[5]), first = whole(r[19]);
    // A section without bars still adds a group of 0, so that group k stays with section k of the
    // list.
    if (bars < 1) return w.group(0);
    // Bars are the last parts of a section. With first = 30, 20 parts and 4 bars, last is 50, the
    // 1-based parts 47 to 50 are drawn, and the numbers stored are 46 to 49.
    const std::int64_t last = static_cast<std::int64_t>(first) + parts;
    if (last - bars < 0 || 3 * last > static_cast<std::int64_t>(m.fibre_parts.size()) ||
        !room(w.out.points, static_cast<std::size_t>(w.counts.points), 8 * std::int64_t(bars)))
        return w.ok = false;
    for (std::int64_t part = last - bars + 1; part <= last; ++part) {
        const std::size_t at = 3 * static_cast<std::size_t>(part - 1);
        // Radius of the circle with the bar's area, enlarged by f. Only the radius takes f; the
        // bar's position takes s alone, so bars grow in place.
        const float radius = std::sqrt(m.fibre_parts[at] / 3.1415925f) * f * s;
        const float yc = m.fibre_parts[at + 1] * s, zc = m.fibre_parts[at + 2] * s, d = 0.7071f * radius;
        const float yz[8][2] = {{yc + radius, zc}, {yc + d, zc + d}, {yc, zc + radius}, {yc - d, zc + d},
                                {yc - radius, zc}, {yc - d, zc - d}, {yc, zc - radius}, {yc + d, zc - d}};
        for (const auto& q : yz) {
            const std::size_t i = static_cast<std::size_t>(w.counts.points++);
            w.out.points[3 * i] = 0.0f;
            put_yz(w.out.points, i, q[0], q[1]);
        }
        if (!w.number(static_cast<std::int32_t>(part - 1))) return false;
    }
    // The count stored here is in bars, each of 8 points, unlike the point count of append_cells.
    return w.group(bars);
}

bool append_square(Writer& w, std::int32_t d, float l, float c)
{
    // Must come before ITEM_SQUARE, which copies 12 floats without looking at the size of its
    // span.
    if (!room(w.out.points, static_cast<std::size_t>(w.counts.points), 4)) return w.ok = false;
    ITEM_SQUARE(w.out.points.subspan(3 * static_cast<std::size_t>(w.counts.points)), d, l, c);
    w.counts.points += 4;
    return true;
}

bool append_direction(Writer& w, std::size_t square, std::int32_t d)
{
    if (square >= w.out.directions.size()) return w.ok = false;
    w.out.directions[square] = d;
    return true;
}

}  // namespace

std::int32_t CIRCLE_CELL_GRID(const float& r, const std::int32_t& rings, const std::int32_t& sectors,
                              std::span<float> points, const std::int32_t& p)
{
    if (rings < 1 || sectors < 1 || !cell_shape_ok(p)) return 0;
    const std::int64_t cells = std::int64_t(rings) * sectors;
    if (!room(points, 0, cells * p)) return -1;
    const float dr = r / static_cast<float>(rings);
    std::size_t next = 0;
    // With r = 30 and 3 rings the cells span 0 to 10, 10 to 20 and 20 to 30. In the first ring the
    // inner arc collapses onto the centre, yet it still takes its p / 2 points.
    for (std::int32_t q = 0; q < rings; ++q) ring_cells(points, next, q * dr, (q + 1) * dr, sectors, p);
    return static_cast<std::int32_t>(cells);
}

std::int32_t EQUAL_AREA_CIRCLE_CELLS(const float& r, const float& cover, const std::int32_t& rings,
                                     const std::int32_t& sectors, std::span<float> points, const std::int32_t& p)
{
    if (rings < 1 || sectors < 1 || !cell_shape_ok(p)) return 0;
    const float dr = (r - cover) / static_cast<float>(rings);
    // Area of one cell of the central disc, the measure for all other rings. With r = 40, cover
    // 10, 3 rings and 6 sectors, dr is 10, rings 1 and 2 have the area of 18 and 30 such cells,
    // and the cover ring that of 42.
    const float a0 = PI_MESH * dr * dr / static_cast<float>(sectors);
    auto cells_between = [&](float inner, float outer) {
        return mesh_cell_count(PI_MESH * (outer * outer - inner * inner) / a0);
    };
    std::int64_t total = sectors;
    // Counts come from the nominal radii both here and when drawing. Using the stretched radii in
    // one place only could make the drawn cells differ from the total checked against the buffer.
    for (std::int32_t j = 1; j < rings; ++j) total += cells_between(j * dr, (j + 1) * dr);
    const std::int32_t cover_cells = cells_between(r - cover, r);
    total += cover_cells;
    if (!room(points, 0, total * p)) return -1;
    std::size_t next = 0;
    // Drawn radii overlap: with dr = 10 the disc reaches 10.2 and the next ring starts at 9.8.
    // Rings of different cell counts do not share corners, and their straight edges would
    // otherwise leave gaps.
    ring_cells(points, next, 0.0f, 1.02f * dr, sectors, p);
    for (std::int32_t j = 1; j < rings; ++j)
        ring_cells(points, next, 0.98f * j * dr, (j + 1) * dr, cells_between(j * dr, (j + 1) * dr), p);
    if (cover_cells > 0) ring_cells(points, next, 0.98f * (r - cover), r, cover_cells, p);
    return static_cast<std::int32_t>(total);
}

std::int32_t SECTION_FIBRE_CELLS(const SectionRecord& r, const float& s, const float& b, const std::int32_t& p,
                                 const SpecialSections& specials, std::span<float> points,
                                 std::int32_t& points_per_cell)
{
    // Set before the switch, so that shapes of four-point cells and the refusals of special
    // sections also leave a defined value.
    points_per_cell = 4;
    const std::int32_t code = whole(r[1]);
    switch (code) {
    // Only the thickness takes b: with s = 0.5 and b = 3, r[3] = 200 becomes 100 while r[4] = 8
    // becomes 12.
    case SHAPE_PIPE: return PIPE_FACE_QUADS(r[3] * s, r[4] * s * b, whole(r[0]), points);
    case SHAPE_BOX_TUBE:
        return BOX_TUBE_FACE_QUADS(r[6] * s, r[5] * s, r[8] * s * b, r[7] * s * b, whole(r[4]), whole(r[3]), points);
    case SHAPE_H:
        return H_SHAPE_FACE_QUADS(r[6] * s, r[5] * s, r[8] * s * b, r[7] * s * b, whole(r[4]), whole(r[3]), points);
    case SHAPE_RECTANGLE:
    case SHAPE_T:
        // Value [8] selects between the plain grid at 0 and the layout with cover, which reads
        // four more dimensions from [9] to [12].
        if (whole(r[8]) == 0) return GRID_SECTION_FACE_QUADS(r[7] * s, r[6] * s, whole(r[3]), whole(r[4]), 0.0f, points);
        return COVERED_SECTION_FACE_QUADS(r[7] * s, r[6] * s, r[9] * s, r[10] * s, r[11] * s, r[12] * s, whole(r[3]),
                                          whole(r[4]), 0.0f, points);
    case SHAPE_CIRCLE:
        // The solid circle is the only shape whose cells take p points; [5] = 0 selects the even
        // grid, anything else the equal-area cells.
        points_per_cell = p;
        if (whole(r[5]) == 0) return CIRCLE_CELL_GRID(r[6] * s, whole(r[4]), whole(r[3]), points, p);
        return EQUAL_AREA_CIRCLE_CELLS(r[6] * s, r[7] * s, whole(r[4]), whole(r[3]), points, p);
    // An unknown code yields 0 cells and so an empty group, while -1 would make the callers give
    // up the whole member.
    default: return code > dyn::disp::SPECIAL_SHAPE_BASE ? special_cells(r, s, b, specials, points) : 0;
    }
}

InteriorCounts FIBRE_MEMBER_CELLS(const FibreModel& model, std::span<const std::int32_t> section_list, const float& s,
                                  const float& b, const std::int32_t& p, const InteriorBuffers& out)
{
    Writer w{out, {}};
    for (std::int32_t number : section_list) {
        const SectionRecord* r = section_of(model, number);
        // One bad section number or a full buffer drops the whole member, not just that section.
        if (!r || !append_cells(w, *r, s, b, p, model.specials)) return {};
    }
    return w.result();
}

InteriorCounts ARB_FIBRE_CELLS(const FibreModel& model, const std::int32_t& model_type,
                               std::span<const std::int32_t> element_sections, const float& s, const float& b,
                               const std::int32_t& p, const InteriorBuffers& out)
{
    Writer w{out, {}};
    std::size_t found = 0;
    const bool walked = walk_internal(model, model_type, element_sections, [&](int kind, int section, float t, float l) {
        // Other kinds are passed over without advancing `found`, so station entry j and group j
        // belong to the same fibre element.
        if (kind != 2) return true;
        const SectionRecord* r = section_of(model, section);
        // An element starting at 0.2 with length 0.1 gets station 0.25. The && chain stops at the
        // first refusal, which also ends the walk.
        return r && w.station(found++, t + 0.5f * l) && append_cells(w, *r, s, b, p, model.specials);
    });
    return walked ? w.result() : InteriorCounts{};
}

InteriorCounts REBAR_OUTLINE_POINTS(const FibreModel& model, std::span<const std::int32_t> section_list,
                                    const float& s, const float& f, const InteriorBuffers& out)
{
    Writer w{out, {}};
    for (std::int32_t number : section_list) {
        const SectionRecord* r = section_of(model, number);
        if (!r || !append_bars(w, model, *r, s, f)) return {};
    }
    return w.result();
}

InteriorCounts ARB_REBAR_OUTLINE_POINTS(const FibreModel& model, const std::int32_t& model_type,
                                        std::span<const std::int32_t> element_sections, const float& s,
                                        const float& f, const InteriorBuffers& out)
{
    Writer w{out, {}};
    std::size_t found = 0;
    const bool walked = walk_internal(model, model_type, element_sections, [&](int kind, int section, float t, float) {
        if (kind != 2) return true;
        const SectionRecord* r = section_of(model, section);
        // Bars are stationed at the element's start t, where ARB_FIBRE_CELLS uses its middle.
        return r && w.station(found++, t) && append_bars(w, model, *r, s, f);
    });
    return walked ? w.result() : InteriorCounts{};
}

void ITEM_SQUARE(std::span<float> points, const std::int32_t& d, const float& l, const float& c)
{
    // Corners lie on the two axes of the plane, in order round the square, so l = 10 gives a side
    // of about 14.1. Any d other than 2, 3, 5 and 6 falls to the square across x. The span must
    // hold 12 floats.
    float q[4][3];
    if (d == 2 || d == 5) {
        const float v[4][3] = {{l, c, 0}, {0, c, l}, {-l, c, 0}, {0, c, -l}};
        std::copy(&v[0][0], &v[0][0] + 12, &q[0][0]);
    } else if (d == 3 || d == 6) {
        const float v[4][3] = {{l, 0, c}, {0, l, c}, {-l, 0, c}, {0, -l, c}};
        std::copy(&v[0][0], &v[0][0] + 12, &q[0][0]);
    } else {
        const float v[4][3] = {{c, l, 0}, {c, 0, l}, {c, -l, 0}, {c, 0, -l}};
        std::copy(&v[0][0], &v[0][0] + 12, &q[0][0]);
    }
    std::copy(&q[0][0], &q[0][0] + 12, points.begin());
}

InteriorCounts HINGE_ITEM_POINTS(const FibreModel& model, std::span<const std::int32_t> section_list, const float& s,
                                 const float& f, const InteriorBuffers& out)
{
    Writer w{out, {}};
    for (std::int32_t number : section_list) {
        const SectionRecord* r = section_of(model, number);
        // The order across x, z, y fixes which square gets which number: value [19] plus 0, 1 and
        // 2. The plane offsets -20 and -10 are not scaled by s or f.
        if (!r || !append_square(w, 1, 2 * s * f, -20) || !append_square(w, 6, 4 * s * f, -10) ||
            !append_square(w, 5, 4 * s * f, -10))
            return {};
        for (std::int32_t l = 0; l < 3; ++l)
            if (!w.number(whole((*r)[19]) + l)) return {};
        if (!w.group(12)) return {};
    }
    return w.result();
}

InteriorCounts ARB_ELEMENT_ITEM_POINTS(const FibreModel& model, const std::int32_t& model_type,
                                       std::span<const std::int32_t> element_sections, const float& s,
                                       const float& f, const InteriorBuffers& out)
{
    Writer w{out, {}};
    std::size_t found = 0;
    const bool walked = walk_internal(model, model_type, element_sections, [&](int kind, int section, float t, float) {
        if (kind <= 3) return true;
        const SectionRecord* r = section_of(model, section);
        if (!r || !w.station(found++, t)) return false;
        const std::int32_t parts = whole((*r)[0]), first = whole((*r)[19]);
        // Checked once for the whole element, before the loop reads part values.
        if (parts > 0 && 3 * (static_cast<std::int64_t>(first) + parts) > static_cast<std::int64_t>(model.fibre_parts.size()))
            return w.ok = false;
        for (std::int32_t part = 1; part <= parts; ++part) {
            constexpr std::int32_t KIND4[3] = {1, 5, 6};
            // A kind-4 element takes directions 1, 5, 6 for its first three parts and 1 for
            // further ones. For other kinds 0.5 is added before the cut, so 4.9999 gives 5.
            std::int32_t d = kind == 4 ? (part <= 3 ? KIND4[part - 1] : 1)
                                       : whole(model.fibre_parts[3 * static_cast<std::size_t>(first + part - 1)] + 0.5f);
            // Must precede the choice of size, so that a replaced direction also gets the size and
            // offset of direction 1.
            if (d < 1 || d > 6) d = 1;
            const float size = d <= 3 ? 2.0f : 4.0f, offset = d <= 3 ? -30.0f : -15.0f;
            // The direction goes to the index counts.cells has before number() advances it, so
            // direction and number of a square share one index; the calls cannot be swapped.
            if (!append_direction(w, static_cast<std::size_t>(w.counts.cells), d) ||
                !append_square(w, d, size * s * f, offset) || !w.number(first + part - 1))
                return false;
        }
        return w.group(parts);
    });
    return walked ? w.result() : InteriorCounts{};
}

}  // namespace dynview

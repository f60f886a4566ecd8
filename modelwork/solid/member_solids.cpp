// modelwork/solid/member_solids.cpp, namespace mw
#include "modelwork/solid/member_solids.h"

#include <algorithm>
#include <cmath>

#include "display/solid_points.h"
#include "modelwork/store/model_tables.h"

namespace mw {
namespace {

using dyn::disp::Point3;

// Builds the inner parts of see-through members in two steps. An outline routine first fills a
// flat x, y, z vector with octagons or plates in the member's own axes and reports the number of
// points; the matching points routine then doubles that vector and overwrites it with view points,
// the first set in front and its shifted or mirrored copy `total` points behind. The second step
// must get the vector, the total and the piece lists of the first step unchanged, since it finds
// each point's position along the member by counting through them.
Point3 at(const std::vector<float>& p, int k)
{
    const std::size_t i = 3 * std::size_t(k);
    return {p[i], p[i + 1], p[i + 2]};
}

void put(std::vector<float>& p, int k, const Point3& q)
{
    const std::size_t i = 3 * std::size_t(k);
    p[i] = q[0], p[i + 1] = q[1], p[i + 2] = q[2];
}

// R^T ((M q + model point at t - centre) s): products in single precision,
// sums in double, as the display's member points are formed.
Point3 place(const MemberRecord& r, const Point3& q, float t, const Point3& centre, const Point3& ni, const Point3& nj,
             float s, const dyn::disp::RowMatrix& rotation)
{
    // With M the identity, q[0] = 200, nodes at x = 0 and 6000, t = 0.1, centre 3000 and s =
    // 0.001, the x before rotation is (200 + 600 - 3000) 0.001 = -2.2. The offset q is added in
    // model units, so it is scaled together with the node position.
    Point3 w{};
    for (int row = 0; row < 3; ++row) {
        double sum = 0.0;
        for (int col = 0; col < 3; ++col) sum += double(r.direction[3 * row + col] * q[std::size_t(col)]);
        const std::size_t k = std::size_t(row);
        const float along = ni[k] + t * (nj[k] - ni[k]);
        w[k] = float((sum + double(along) - double(centre[k])) * double(s));
    }
    return dyn::disp::times_view(w, rotation);
}

// Point p of the first set and its copy at p + total, both placed at t.
void place_pair(std::vector<float>& points, int p, int total, const Point3& first, const Point3& second, float t,
                const MemberRecord& r, const Point3& centre, const Point3& ni, const Point3& nj, float s,
                const dyn::disp::RowMatrix& rotation)
{
    put(points, p, place(r, first, t, centre, ni, nj, s, rotation));
    put(points, total + p, place(r, second, t, centre, ni, nj, s, rotation));
}

// The outline's `total` points are there; room for the second set behind them.
bool room_for_second_set(std::vector<float>& points, int total)
{
    if (total <= 0 || points.size() < 3 * std::size_t(total)) return false;
    // Growing the vector keeps the outline in the first half, where the placing loops still have
    // to read it.
    points.resize(6 * std::size_t(total));
    return true;
}

// The first point of each position, by the counts of points per position.
std::array<int, 4> starts(const std::array<int, 3>& counts, int positions)
{
    // Entry k + 1 is the end of position k. Counts 24 and 16 with two positions give 0, 24, 40,
    // 40: the unused third position gets an empty range.
    std::array<int, 4> b{};
    for (int k = 0; k < std::min(positions, 3); ++k) b[std::size_t(k + 1)] = b[std::size_t(k)] + counts[std::size_t(k)];
    for (int k = std::min(positions, 3); k < 3; ++k) b[std::size_t(k + 1)] = b[std::size_t(k)];
    return b;
}

// The octagons of the bars of section k (1-based) appended to `points`;
// the number of bars.
int bar_octagons(std::vector<float>& points, int k, float c, const ModelStore& s)
{
    // The store's count and the vector's size may differ; the smaller one bounds each index below.
    const int sections = std::min(s.counts.n_fiber_section, int(s.fiber_section_array.size()));
    const int parts = std::min(s.counts.n_fiber_part, int(s.fiber_part_array.size()));
    if (k < 1 || k > sections) return 0;
    constexpr float d = 0.7071f;
    const float* w = s.fiber_section_array[std::size_t(k - 1)].values;
    // The bars are the last entries of the section's part list: with last = 20, bars = 4 and base
    // = 100, b runs 17..20 and reads parts 117..120, at indices 116..119.
    const int last = whole(w[0]), bars = whole(w[5]), base = whole(w[19]);
    int drawn = 0;
    // Bars last - bars + 1 .. last, as far as their parts lie in the array.
    const int from = std::max({last - bars + 1, 1, 1 - base}), to = std::min(last, parts - base);
    for (int b = from; b <= to; ++b) {
        const int part = base + b;
        const float* bar = s.fiber_part_array[std::size_t(part - 1)].values;
        // The record holds a bar's area, so the radius comes from the circle formula: an area of
        // 314.15925 gives 10, and c = 2 draws it as 20.
        const float h = float(std::sqrt(double(bar[1]) / 3.1415925)) * c;
        const float y = bar[2] * c, z = bar[3] * c;
        // The factor d, about the cosine of 45 degrees, keeps the four diagonal corners at the
        // same distance from the bar's centre as the four on the axes.
        const float offsets[8][2] = {{h, 0}, {d * h, d * h}, {0, h}, {-d * h, d * h},
                                     {-h, 0}, {-d * h, -d * h}, {0, -h}, {d * h, -d * h}};
        for (const auto& o : offsets) points.insert(points.end(), {0.0f, y + o[0], z + o[1]});
        ++drawn;
    }
    return drawn;
}

// A square with its corners on the two axes across `axis` (0 x, 1 y, 2 z),
// at distance `q` from it, lying at `offset` along `axis`.
void plate(std::vector<float>& points, int axis, float offset, float q)
{
    // Picks the two axes other than `axis`: y and z for 0, x and z for 1, x and y for 2.
    const int u = axis == 0 ? 1 : 0, v = axis == 2 ? 1 : 2;
    const float corner[4][2] = {{q, 0}, {0, q}, {-q, 0}, {0, -q}};
    for (const auto& k : corner) {
        Point3 p{};
        p[std::size_t(axis)] = offset;
        p[std::size_t(u)] = k[0];
        p[std::size_t(v)] = k[1];
        points.insert(points.end(), p.begin(), p.end());
    }
}

// The model of an arbitrary element type, or null.
const AnyModelSlot* model_of(int type, const AnyModelTable& models)
{
    // Types 51..70 map to slots 0..19. A slot without elements counts as no model, so the walk
    // ends before it calls `take`.
    if (type < 51 || type > 70) return nullptr;
    const AnyModelSlot& m = models.models[std::size_t(type - 51)];
    return m.n > 0 ? &m : nullptr;
}

// Walks the internal elements of the model of `element`: `take` is called
// with the fraction reached before each element, its kind and its section
// (0 when its list entry is missing).
template <class F>
void walk_model(const ElementRecord& element, const ModelStore& s, const AnyModelTable& models, F take)
{
    const AnyModelSlot* model = model_of(element.m_type, models);
    if (!model) return;
    const int refs = std::min(s.counts.n_element_ref, int(s.element_ref_array.size()));
    // Added to only after `take` has run, so an element sees its own start: lengths 0.2, 0.6, 0.2
    // are reported at 0, 0.2 and 0.8.
    float f = 0.0f;
    for (int k = 0; k < std::min(model->n, MAX_INTERNAL); ++k) {
        // Formed in 64 bits, because a damaged first reference near the int limit would overflow
        // when k is added.
        const std::int64_t at = std::int64_t{element.refs[0]} + k;
        // A missing entry is passed on as section 0 and not skipped, so the fractions and the
        // piece order stay in step with the model.
        const int section = k < element.refs[1] && at >= 1 && at <= refs ? s.element_ref_array[std::size_t(at - 1)] : 0;
        take(f, model->kind[std::size_t(k)], section);
        f += model->length[std::size_t(k)];
    }
}

}  // namespace

int whole(float v)
{
    // NaN passes through a clamp unchanged, and converting it to int is undefined, so it is caught
    // first. The clamp then does the same for infinities and huge values.
    if (std::isnan(v)) return 0;
    return int(std::clamp(v, -1e9f, 1e9f));
}

void OUTLINE_CYLINDER_DIA(int& n, std::span<float> outline, const float& c, std::span<const float> row,
                          const int& draw_type)
{
    // The section record's circle holds a radius; half the scale reads the
    // row's diameter as one.
    const float half = 0.5f * c;
    dyn::disp::OUTLINE_CYLINDER(n, outline, half, row, draw_type);
}

std::array<float, 3> inner_part_positions(const MemberRecord& r)
{
    // A member of length 5000 with rigid zones of 500 and 250 has a = 0.1, b = 0.05 and g = 0.85,
    // giving positions 0.1, 0.95 and 0.525. A zero length skips the divisions and gives 0, 1 and
    // 0.5.
    const float l = r.clear_length[0];
    const float a = l != 0.0f ? r.rigid_zone[0] / l : 0.0f;
    const float b = l != 0.0f ? r.rigid_zone[1] / l : 0.0f;
    const float g = 1.0f - a - b;
    return {a, 1.0f - b, a + 0.5f * g};
}

void FIBER_BAR_OUTLINES(int& total, std::vector<float>& points, const float& c, const int& positions,
                        std::array<int, 3>& bars_per_position, const ElementRecord& element, const ModelStore& s)
{
    total = 0;
    bars_per_position = {};
    points.clear();
    for (int i = 0; i < std::min(positions, 3); ++i) {
        const int bars = bar_octagons(points, element.refs[i], c, s);
        // Stored even when it is 0, since the placing step uses the position's index to choose
        // both t and the shift.
        bars_per_position[std::size_t(i)] = bars;
        total += 8 * bars;
    }
}

void FIBER_BAR_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r, const Point3& centre,
                      const Point3& node_i, const Point3& node_j, const float& s, const dyn::disp::RowMatrix& rotation,
                      const int& positions, const std::array<int, 3>& bars_per_position)
{
    if (!room_for_second_set(points, total)) return;
    const std::array<float, 3> t = inner_part_positions(r);
    const float l = r.clear_length[0];
    std::array<int, 3> counts{};
    // Eight points per bar turns the bar counts into point counts; both steps must agree on this
    // figure.
    for (int k = 0; k < 3; ++k) counts[std::size_t(k)] = 8 * bars_per_position[std::size_t(k)];
    const std::array<int, 4> b = starts(counts, positions);
    // For a length of 5000 the prisms run 500 inwards from positions 1 and 2, while the one at
    // position 3 runs from -250 to +250 about the middle.
    const float shift[3] = {0.1f * l, -0.1f * l, 0.05f * l};
    for (int k = 0; k < std::min(positions, 3); ++k)
        for (int p = b[std::size_t(k)]; p < b[std::size_t(k) + 1] && p < total; ++p) {
            // Both ends are read from slot p before `place_pair` overwrites it; a read after that
            // would take a view point for an outline point.
            Point3 first = at(points, p);
            if (k == 2) first[0] -= 0.05f * l;
            Point3 second = at(points, p);
            second[0] += shift[k];
            const float tk = t[std::size_t(k)];
            place_pair(points, p, total, first, second, tk, r, centre, node_i, node_j, s, rotation);
        }
}

void HINGE_PLATE_OUTLINES(int& total, std::vector<float>& points, const float& c, const int& positions)
{
    points.clear();
    total = 0;
    for (int k = 0; k < std::min(positions, 3); ++k) {
        plate(points, 0, -20.0f, 2 * c);
        plate(points, 1, -10.0f, 4 * c);
        plate(points, 2, -10.0f, 4 * c);
        // Three squares of four corners each; the placing step divides by this 12 to find the
        // position again.
        total += 12;
    }
}

void HINGE_PLATE_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r, const Point3& centre,
                        const Point3& node_i, const Point3& node_j, const float& s, const dyn::disp::RowMatrix& rotation,
                        const int& positions)
{
    if (!room_for_second_set(points, total)) return;
    const std::array<float, 3> t = inner_part_positions(r);
    for (int p = 0; p < total; ++p) {
        // Points 0..11 belong to position 0 and 12..23 to position 1. The upper limit keeps any
        // further points at the last position.
        const int k = std::min(p / 12, std::min(positions, 3) - 1);
        const Point3 first = at(points, p);
        const Point3 second{-first[0], first[1], first[2]};
        const float tk = t[std::size_t(std::max(k, 0))];
        place_pair(points, p, total, first, second, tk, r, centre, node_i, node_j, s, rotation);
    }
}

void ARB_BAR_OUTLINES(const int& element_type, int& total, std::vector<float>& points, const float& c,
                      ArbPieces& pieces, const ElementRecord& element, const ModelStore& s, const AnyModelTable& models)
{
    total = 0;
    points.clear();
    pieces = {};
    // A type that differs from the element's own leaves the results empty, so the caller's total
    // of 0 means nothing to draw.
    if (element_type != element.m_type) return;
    walk_model(element, s, models, [&](float f, int kind, int section) {
        if (kind != 2) return;
        const int bars = bar_octagons(points, section, c, s);
        // A fibre element without bars still makes a piece with count 0, because the shift of a
        // piece depends on its place among all fibre elements.
        pieces.fractions.push_back(f);
        pieces.counts.push_back(bars);
        total += 8 * bars;
    });
}

void ARB_SPRING_PLATE_OUTLINES(const int& element_type, int& total, std::vector<float>& points, const float& c,
                               ArbPieces& pieces, const ElementRecord& element, const ModelStore& s,
                               const AnyModelTable& models)
{
    total = 0;
    points.clear();
    pieces = {};
    if (element_type != element.m_type) return;
    const int sections = std::min(s.counts.n_fiber_section, int(s.fiber_section_array.size()));
    const int parts = std::min(s.counts.n_fiber_part, int(s.fiber_part_array.size()));
    walk_model(element, s, models, [&](float f, int kind, int section) {
        if (kind <= 3) return;
        int springs = 0;
        if (section >= 1 && section <= sections) {
            const float* w = s.fiber_section_array[std::size_t(section - 1)].values;
            const int base = whole(w[19]);
            // A kind-4 element names directions for three springs; other
            // springs read theirs from parts that lie in the array.
            const int first = kind == 4 ? 1 : std::max(1, 1 - base);
            const int last = kind == 4 ? std::min(whole(w[0]), 3) : std::min(whole(w[0]), parts - base);
            for (int e = first; e <= last; ++e) {
                const int d = kind == 4 ? (e == 1 ? 1 : e == 2 ? 5 : 6)
                                        : whole(std::round(s.fiber_part_array[std::size_t(base + e - 1)].values[1]));
                // A skipped spring adds to neither the directions, the count nor the total, so
                // those three keep matching the plates in `points`.
                if (d < 1 || d > 6) continue;
                // Directions 1 and 4 share the x axis, 2 and 5 the y axis, 3 and 6 the z axis: d =
                // 5 gives axis 1, offset -15 and corner distance 4 c.
                plate(points, (d - 1) % 3, d <= 3 ? -30.0f : -15.0f, (d <= 3 ? 2.0f : 4.0f) * c);
                pieces.directions.push_back(d);
                ++springs;
                total += 4;
            }
        }
        pieces.fractions.push_back(f);
        pieces.counts.push_back(springs);
    });
}

void ARB_BAR_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r, const Point3& centre,
                    const Point3& node_i, const Point3& node_j, const float& s, const dyn::disp::RowMatrix& rotation,
                    const ArbPieces& pieces)
{
    if (!room_for_second_set(points, total)) return;
    const std::array<float, 3> t = inner_part_positions(r);
    const float a = t[0], g = t[1] - t[0], l = r.clear_length[0];
    const int n = int(pieces.counts.size());
    int p = 0;
    for (int k = 0; k < n && p < total; ++k) {
        // The test for the first piece comes before the one for the last, so a lone piece, which
        // is both, takes +0.1 L.
        const float m = k == 0 ? 0.1f * l : k == n - 1 ? -0.1f * l : 0.05f * l;
        // Fractions cover only the flexible part, so they are stretched by g and moved past the
        // rigid zone: a = 0.1, g = 0.85 and a fraction of 0.2 give 0.27.
        const float tk = a + pieces.fractions[std::size_t(k)] * g;
        for (int q = 0; q < 8 * pieces.counts[std::size_t(k)] && p < total; ++q, ++p) {
            Point3 first = at(points, p);
            Point3 second = first;
            second[0] += m;
            if (k == 2) first[0] -= m;
            place_pair(points, p, total, first, second, tk, r, centre, node_i, node_j, s, rotation);
        }
    }
}

void ARB_SPRING_PLATE_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r,
                             const Point3& centre, const Point3& node_i, const Point3& node_j, const float& s,
                             const dyn::disp::RowMatrix& rotation, const ArbPieces& pieces)
{
    if (!room_for_second_set(points, total)) return;
    const std::array<float, 3> t = inner_part_positions(r);
    const float a = t[0], g = t[1] - t[0];
    int p = 0, spring = 0;
    for (std::size_t k = 0; k < pieces.counts.size() && p < total; ++k) {
        float tk = a + pieces.fractions[k] * g;
        if (tk == 0.0f) tk = 0.05f * g;
        // `spring` runs on across the pieces, as `directions` is one list for the whole member.
        for (int e = 0; e < pieces.counts[k] && spring < int(pieces.directions.size()); ++e, ++spring) {
            const int axis = (pieces.directions[std::size_t(spring)] - 1) % 3;
            for (int q = 0; q < 4 && p < total; ++q, ++p) {
                const Point3 first = at(points, p);
                Point3 second = first;
                // The outline lies on the negative side of its axis, so a plate at -30 gets its
                // partner at +30 and the two become the ends of a prism around the piece's point.
                second[std::size_t(axis)] = -second[std::size_t(axis)];
                place_pair(points, p, total, first, second, tk, r, centre, node_i, node_j, s, rotation);
            }
        }
    }
}

}  // namespace mw

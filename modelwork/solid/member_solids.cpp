// modelwork/solid/member_solids.cpp, namespace mw
#include "modelwork/solid/member_solids.h"

#include <algorithm>
#include <cmath>

#include "display/solid_points.h"

namespace mw {
namespace {

using dyn::disp::Point3;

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

// The first point of each position, by the counts of points per position.
std::array<int, 4> starts(const std::array<int, 3>& counts, int positions)
{
    std::array<int, 4> b{};
    for (int k = 0; k < std::min(positions, 3); ++k) b[std::size_t(k + 1)] = b[std::size_t(k)] + counts[std::size_t(k)];
    for (int k = std::min(positions, 3); k < 3; ++k) b[std::size_t(k + 1)] = b[std::size_t(k)];
    return b;
}

}  // namespace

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
    const int sections = std::min(s.counts.n_fiber_section, int(s.fiber_section_array.size()));
    const int parts = std::min(s.counts.n_fiber_part, int(s.fiber_part_array.size()));
    constexpr float d = 0.7071f;
    for (int i = 0; i < std::min(positions, 3); ++i) {
        const int k = element.refs[i];
        if (k < 1 || k > sections) continue;
        const float* w = s.fiber_section_array[std::size_t(k - 1)].values;
        const int last = int(w[0]), bars = int(w[5]), base = int(w[19]);
        for (int b = last - bars + 1; b <= last; ++b) {
            const int part = base + b;
            if (b < 1 || part < 1 || part > parts) continue;
            const float* bar = s.fiber_part_array[std::size_t(part - 1)].values;
            const float h = float(std::sqrt(double(bar[1]) / 3.1415925)) * c;
            const float y = bar[2] * c, z = bar[3] * c;
            const float offsets[8][2] = {{h, 0}, {d * h, d * h}, {0, h}, {-d * h, d * h},
                                         {-h, 0}, {-d * h, -d * h}, {0, -h}, {d * h, -d * h}};
            for (const auto& o : offsets) points.insert(points.end(), {0.0f, y + o[0], z + o[1]});
            bars_per_position[std::size_t(i)] += 1;
            total += 8;
        }
    }
}

void FIBER_BAR_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r, const Point3& centre,
                      const Point3& node_i, const Point3& node_j, const float& s, const dyn::disp::RowMatrix& rotation,
                      const int& positions, const std::array<int, 3>& bars_per_position)
{
    if (total <= 0 || points.size() < 3 * std::size_t(total)) return;
    points.resize(6 * std::size_t(total));
    const std::array<float, 3> t = inner_part_positions(r);
    const float l = r.clear_length[0];
    std::array<int, 3> counts{};
    for (int k = 0; k < 3; ++k) counts[std::size_t(k)] = 8 * bars_per_position[std::size_t(k)];
    const std::array<int, 4> b = starts(counts, positions);
    const float shift[3] = {0.1f * l, -0.1f * l, 0.05f * l};
    for (int k = 0; k < std::min(positions, 3); ++k)
        for (int p = b[std::size_t(k)]; p < b[std::size_t(k) + 1] && p < total; ++p) {
            Point3 first = at(points, p);
            if (k == 2) first[0] -= 0.05f * l;
            Point3 second = at(points, p);
            second[0] += shift[k];
            const float tk = t[std::size_t(k)];
            put(points, p, place(r, first, tk, centre, node_i, node_j, s, rotation));
            put(points, total + p, place(r, second, tk, centre, node_i, node_j, s, rotation));
        }
}

void HINGE_PLATE_OUTLINES(int& total, std::vector<float>& points, const float& c, const int& positions)
{
    points.clear();
    total = 0;
    const float corner[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int k = 0; k < std::min(positions, 3); ++k) {
        for (const auto& q : corner) points.insert(points.end(), {-20.0f, 2 * c * q[0], 2 * c * q[1]});
        for (const auto& q : corner) points.insert(points.end(), {4 * c * q[0], -10.0f, 4 * c * q[1]});
        for (const auto& q : corner) points.insert(points.end(), {4 * c * q[0], 4 * c * q[1], -10.0f});
        total += 12;
    }
}

void HINGE_PLATE_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r, const Point3& centre,
                        const Point3& node_i, const Point3& node_j, const float& s, const dyn::disp::RowMatrix& rotation,
                        const int& positions)
{
    if (total <= 0 || points.size() < 3 * std::size_t(total)) return;
    points.resize(6 * std::size_t(total));
    const std::array<float, 3> t = inner_part_positions(r);
    for (int p = 0; p < total; ++p) {
        const int k = std::min(p / 12, std::min(positions, 3) - 1);
        const Point3 first = at(points, p);
        const Point3 second{-first[0], first[1], first[2]};
        const float tk = t[std::size_t(std::max(k, 0))];
        put(points, p, place(r, first, tk, centre, node_i, node_j, s, rotation));
        put(points, total + p, place(r, second, tk, centre, node_i, node_j, s, rotation));
    }
}

}  // namespace mw

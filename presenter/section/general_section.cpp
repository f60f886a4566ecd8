/*
 * Turns the zones of a parametric section table into quadrilateral cells or into the points and
 * edges of a wireframe. The table routines first let table_zones pick out and check the header's
 * zones, and only then evaluate corners, because corner_sum indexes the parameters without a test
 * of its own. Room in the caller's arrays is checked before anything is written. Corners have the
 * origin subtracted, so cells, outline and extent share one coordinate system.
 */
#include "presenter/section/general_section.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dynview {

namespace {

using dyn::disp::SpecialSectionHeader;
using dyn::disp::SpecialSectionPart;

// The zones of a table, checked; empty when the header points outside the
// zone table or a term cannot be read.
bool zone_terms_ok(const SpecialSectionPart& z, std::size_t parameters)
{
    // Corner c owns the three entries from 3 * c, so corner 2 (c = 1) uses entries 3 to 5. A
    // negative count passes as no terms, because neither this loop nor the one in corner_sum then
    // runs.
    auto terms_ok = [&](const std::array<std::int32_t, 4>& counts, const std::array<std::int32_t, 12>& index) {
        for (std::size_t c = 0; c < 4; ++c) {
            if (counts[c] > 3) return false;
            for (std::int32_t t = 0; t < counts[c]; ++t) {
                const std::int32_t j = index[3 * c + static_cast<std::size_t>(t)];
                if (j < 1 || static_cast<std::size_t>(j) > parameters) return false;
            }
        }
        return true;
    };
    return terms_ok(z.count_y, z.index_y) && terms_ok(z.count_z, z.index_z);
}

bool table_zones(const SpecialSectionHeader& header, std::span<const SpecialSectionPart> zones,
                 std::span<const SpecialSectionPart>& out)
{
    const std::int64_t n = header.part_count(), first = header.first_part();
    // The sum is formed in 64 bits, so a large start and count from the header cannot wrap round
    // and pass the test.
    if (n < 0 || first < 0 || first + n > static_cast<std::int64_t>(zones.size())) return false;
    out = zones.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(n));
    // The limit 10 is the length of TableParameters; the indices are 1-based.
    return std::all_of(out.begin(), out.end(), [](const SpecialSectionPart& z) { return zone_terms_ok(z, 10); });
}

// Needs indices already checked by zone_terms_ok. With the terms 0.5 x P3 and -1 x P5, P3 = 40 and
// P5 = 10 give 20 - 10 = 10. No terms give 0.
float corner_sum(std::span<const float> p, std::int32_t count, const std::array<float, 12>& coeff,
                 const std::array<std::int32_t, 12>& index, std::size_t corner)
{
    float s = 0.0f;
    for (std::int32_t t = 0; t < count; ++t) {
        const std::size_t k = 3 * corner + static_cast<std::size_t>(t);
        s += coeff[k] * p[static_cast<std::size_t>(index[k] - 1)];
    }
    return s;
}

std::array<SectionPoint, 4> zone_corners(const SpecialSectionPart& z, std::span<const float> p, const SectionPoint& o)
{
    std::array<SectionPoint, 4> c{};
    for (std::size_t k = 0; k < 4; ++k)
        c[k] = {corner_sum(p, z.count_y[k], z.coeff_y, z.index_y, k) - o.h,
                corner_sum(p, z.count_z[k], z.coeff_z, z.index_z, k) - o.v};
    return c;
}

void extent(std::span<const SpecialSectionPart> zones, std::span<const float> p, const SectionPoint& o, float& width,
            float& height)
{
    // The start values lie the wrong way round so that the first corner replaces them. Without
    // zones they remain, and |-1000000 - 1000000| gives the 2,000,000 of NO_ZONE_EXTENT.
    // Coordinates are expected to stay within a million either way.
    float lo_h = 1000000.0f, hi_h = -1000000.0f, lo_v = 1000000.0f, hi_v = -1000000.0f;
    for (const SpecialSectionPart& z : zones)
        for (const SectionPoint& c : zone_corners(z, p, o)) {
            lo_h = std::min(lo_h, c.h), hi_h = std::max(hi_h, c.h);
            lo_v = std::min(lo_v, c.v), hi_v = std::max(hi_v, c.v);
        }
    width = std::fabs(hi_h - lo_h);
    height = std::fabs(hi_v - lo_v);
}

SectionPoint along(const SectionPoint& a, const SectionPoint& b, float f)
{
    return {a.h + (b.h - a.h) * f, a.v + (b.v - a.v) * f};
}

// The nu x nv cells of one zone on its bilinear grid; the caller has room.
std::size_t write_zone(std::span<SectionQuad> cells, std::span<const float> p, const SectionPoint& origin,
                       const SpecialSectionPart& z)
{
    const std::int32_t nu = z.head[0], nv = z.head[1];
    // A zone without divisions yields no cells, and the divisions by nu and nv below are not
    // reached.
    if (nu < 1 || nv < 1) return 0;
    const auto c = zone_corners(z, p, origin);
    // Grid point in row j and column i: first along the sides 1-4 and 2-3 by j / nv, then across
    // by i / nu. With nu = 4 and nv = 2, q(1, 2) is halfway both ways.
    auto q = [&](std::int32_t j, std::int32_t i) {
        const float fj = static_cast<float>(j) / static_cast<float>(nv);
        const SectionPoint a = j == 0 ? c[0] : along(c[0], c[3], fj);
        const SectionPoint b = j == 0 ? c[1] : along(c[1], c[2], fj);
        return along(a, b, static_cast<float>(i) / static_cast<float>(nu));
    };
    std::size_t next = 0;
    // The order of cells is part of the contract: the colour map gives cell i the value of fibre
    // i.
    for (std::int32_t j = 1; j <= nv; ++j)
        for (std::int32_t i = 1; i <= nu; ++i) cells[next++] = {q(j - 1, i - 1), q(j - 1, i), q(j, i), q(j, i - 1)};
    return next;
}

}  // namespace

bool TABLE_SECTION_CELLS(std::span<SectionQuad> cells, const TableParameters& p, const SectionPoint& origin,
                         float& width, float& height, const SpecialSectionHeader& header, const std::int32_t&,
                         std::span<const SpecialSectionPart> zones, std::int32_t& cell_count)
{
    cell_count = 0;
    std::span<const SpecialSectionPart> table;
    if (!table_zones(header, zones, table)) return false;
    // Counts zones by the same rule as write_zone, so the total equals the cells written, and
    // write_zone needs no room check. A refusal returns before extent, leaving width and height as
    // the caller set them.
    std::int64_t total = 0;
    for (const SpecialSectionPart& z : table)
        if (z.head[0] > 0 && z.head[1] > 0) total += static_cast<std::int64_t>(z.head[0]) * z.head[1];
    if (total > static_cast<std::int64_t>(cells.size())) return false;
    extent(table, p, origin, width, height);
    std::size_t next = 0;
    for (const SpecialSectionPart& z : table) next += write_zone(cells.subspan(next), p, origin, z);
    cell_count = static_cast<std::int32_t>(next);
    return true;
}

bool TABLE_ZONE_CELLS(std::span<SectionQuad> cells, std::span<const float> p, const SectionPoint& origin,
                      const SpecialSectionPart& zone, std::int32_t& cell_count)
{
    cell_count = 0;
    // The same 64-bit count for one zone; its terms are checked against the length of `p`, which
    // need not be ten.
    const std::int64_t need = zone.head[0] > 0 && zone.head[1] > 0 ? std::int64_t(zone.head[0]) * zone.head[1] : 0;
    if (!zone_terms_ok(zone, p.size()) || need > static_cast<std::int64_t>(cells.size())) return false;
    cell_count = static_cast<std::int32_t>(write_zone(cells, p, origin, zone));
    return true;
}

bool TABLE_OUTLINE_POINTS(std::span<SectionPoint> points, const TableParameters& p, const SectionPoint& origin,
                          float& width, float& height, const SpecialSectionHeader& header, const std::int32_t&,
                          std::span<const SpecialSectionPart> zones, std::int32_t& first_count,
                          std::int32_t& edge_count, std::span<OutlineEdge> edges)
{
    first_count = edge_count = 0;
    std::span<const SpecialSectionPart> table;
    if (!table_zones(header, zones, table)) return false;
    const std::int32_t n = static_cast<std::int32_t>(table.size());
    // Only the 4n front points are stored. The back points 4n + 1 to 8n appear in the edges as
    // numbers, and the caller's projection has to supply them.
    if (points.size() < 4 * table.size() || edges.size() < 12 * table.size()) return false;
    extent(table, p, origin, width, height);
    std::size_t k = 0;
    for (const SpecialSectionPart& z : table)
        for (const SectionPoint& c : zone_corners(z, p, origin)) points[k++] = c;
    std::size_t e = 0;
    // With two zones the front uses points 1 to 8 and the back 9 to 16: edge (1, 2) returns as (9,
    // 10), and the last loop adds (1, 9). That makes 8 + 8 + 8 = 24 edges, with the front ones
    // first, as the arrow pictures rely on when they choose pens.
    for (std::int32_t shift : {0, 4 * n})
        for (std::int32_t z = 0; z < n; ++z) {
            const std::int32_t a = shift + 4 * z;
            edges[e++] = {a + 1, a + 2};
            edges[e++] = {a + 2, a + 3};
            edges[e++] = {a + 3, a + 4};
            edges[e++] = {a + 4, a + 1};
        }
    for (std::int32_t q = 1; q <= 4 * n; ++q) edges[e++] = {q, 4 * n + q};
    first_count = 4 * n;
    edge_count = 12 * n;
    return true;
}

}  // namespace dynview

// presenter/section/general_section.h, namespace dynview
// Geometry of a general fibre table (shape code 100 + table number): its
// quadrilateral zones, whose corners are sums of coefficient x parameter,
// divided into grids of fibre cells for the colour map, or drawn as a
// wireframe prism. Both routines also measure the section's extent, the
// picture's scale and the prism's depth.
//
// Zone record: a special-section part of the display model
// (SpecialSectionPart): per corner up to three terms of h (count_y, coeff_y,
// index_y) and of v (count_z, ...), and head = (nu, nv): cells of a row from
// corner 1 towards corner 2, rows from corner 1 towards corner 4.
// The table header's part_count() zones follow its first_part() records of
// the zone table (0-based).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "display/solid_points.h"
#include "presenter/section/section_geometry.h"

namespace dynview {

// Four corners (h, v) of one fibre cell.
using SectionQuad = std::array<SectionPoint, 4>;

// P1 ... P10: values 5 ... 14 of the section shape record.
using TableParameters = std::array<float, 10>;

// TABLE_ZONE_CELLS  The cells of zone `zone` alone with parameters P1 ...
// P(p.size()), written as TABLE_SECTION_CELLS writes them (the origin
// subtracted). False, nothing written, for a term beyond 3 or a parameter
// outside 1 ... p.size(), or cells that do not fit.
bool TABLE_ZONE_CELLS(std::span<SectionQuad> cells, std::span<const float> p, const SectionPoint& origin,
                      const dyn::disp::SpecialSectionPart& zone, std::int32_t& cell_count);

// Extent of a table without zones.
inline constexpr float NO_ZONE_EXTENT = 2000000.0f;

// TABLE_SECTION_CELLS  The cells of every zone, zone after zone, row after
// row (corner 1 towards 4), within a row from corner 1's side towards 2's:
// Q(j-1, i-1), Q(j-1, i), Q(j, i), Q(j, i-1) on the bilinear grid of the
// zone.
// origin       in   subtracted from every corner (values 16, 17).
// width/height out  |max - min| of the corners' h and v (2,000,000 without
//                   zones).
// cell_count   out  cells written.
// Returns false, writing no cell and a count of 0, when the table refers
// past the zone table, a term count exceeds 3, a term names a parameter
// outside 1 ... 10, or the cells would not fit `cells`: model data never
// read or write outside their arrays.
bool TABLE_SECTION_CELLS(std::span<SectionQuad> cells, const TableParameters& p, const SectionPoint& origin,
                         float& width, float& height, const dyn::disp::SpecialSectionHeader& header,
                         const std::int32_t& unused, std::span<const dyn::disp::SpecialSectionPart> zones,
                         std::int32_t& cell_count);

// TABLE_OUTLINE_POINTS  The 4n zone corners as outline points (first count
// 4n) and 12n edges: each zone's front quadrilateral, the back ones shifted
// by 4n, then (k, 4n + k). The same refusals, with 0 counts.
bool TABLE_OUTLINE_POINTS(std::span<SectionPoint> points, const TableParameters& p, const SectionPoint& origin,
                          float& width, float& height, const dyn::disp::SpecialSectionHeader& header,
                          const std::int32_t& unused, std::span<const dyn::disp::SpecialSectionPart> zones,
                          std::int32_t& first_count, std::int32_t& edge_count, std::span<OutlineEdge> edges);

}  // namespace dynview

// presenter/solid/fibre_cells.h, namespace dynview
// What the transparent time-step scene shows inside a member, in the
// section plane before placement: the fibre cells of its fibre sections
// (one cell per fibre, with the fibre's number, by which the cell finds its
// stress), the octagons of its reinforcing bars, the marker squares of its
// plastic hinges and of the spring internal elements of arbitrary member
// models. Points are float triples (x along the member, y, z); the cell
// routines write y and z and leave x to the placement.
//
// The standard shapes are cut by the section window's own cell routines
// (section_geometry.h), so that a cell's place is its fibre's place in both
// windows. Every builder refuses, writing no count but 0, when the model
// data ask for more than the caller's buffers hold or name a section or
// part outside their tables.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "presenter/solid/solid_outlines.h"

namespace dynview {

using SectionRecord = std::array<float, 22>;

// The fibre model of the member drawers: section records (row k - 1 is
// section k), the fibre parts (area, y, z per part, over all sections), the
// internal elements of the arbitrary member models (section numbers, and per
// model 51 ... 70 a row of 100 kinds and 100 length fractions) and the
// special sections.
struct FibreModel {
    std::span<const SectionRecord> sections;
    std::span<const float> fibre_parts;
    std::span<const std::int32_t> internal_sections;
    std::span<const std::int32_t> arb_kinds;    // [20][100]
    std::span<const float> arb_lengths;         // [20][100]
    SpecialSections specials;
};

// The builders' output, all the caller's.
struct InteriorBuffers {
    std::span<float> points;                  // float triples
    std::span<std::int32_t> numbers;          // one fibre or item number a cell
    std::span<std::int32_t> group_counts;     // points of each section or element
    std::span<float> stations;                // 3 floats a found internal element
    std::span<std::int32_t> directions;       // one direction code a square (items)
};

struct InteriorCounts {
    std::int32_t points = 0;   // total points written
    std::int32_t groups = 0;   // sections, or internal elements found
    std::int32_t cells = 0;    // cells, bars or squares written
};

// CIRCLE_CELL_GRID  A disc of radius r in `rings` rings and `sectors`
// sectors of 6.283184 / sectors from angle 0, ring by ring from the centre;
// each cell of p points (p >= 4): inner arc then outer arc, k = (p - 4) / 2
// points between the corners of each arc. Returns the cells (-1, nothing
// written, when they do not fit; 0 for no rings, sectors or an odd p).
std::int32_t CIRCLE_CELL_GRID(const float& r, const std::int32_t& rings, const std::int32_t& sectors,
                              std::span<float> points, const std::int32_t& p);

// EQUAL_AREA_CIRCLE_CELLS  Cells of about equal area: the central disc of
// `sectors` cells, ring j of the rounded pi((j+1)^2 - j^2) / (pi / sectors)
// cells drawn from 0.98 j dr, the cover ring from 0.98 (r - cover) to r.
std::int32_t EQUAL_AREA_CIRCLE_CELLS(const float& r, const float& cover, const std::int32_t& rings,
                                     const std::int32_t& sectors, std::span<float> points, const std::int32_t& p);

// The cells of one fibre section by its own shape code, scaled by s (plate
// thicknesses also by the rebar scale b), p points a solid-circle cell.
// Returns the cells, -1 when they do not fit `points` or a special section
// leaves its tables; points_per_cell gets 4, or p for a solid circle.
std::int32_t SECTION_FIBRE_CELLS(const SectionRecord& r, const float& s, const float& b, const std::int32_t& p,
                                 const SpecialSections& specials, std::span<float> points,
                                 std::int32_t& points_per_cell);

// FIBRE_MEMBER_CELLS  The cells of a fibre member's sections (section
// numbers in `section_list`, in station order), section after section, the
// fibre numbers from value [19] of each record on, group_counts the points
// of each section.
InteriorCounts FIBRE_MEMBER_CELLS(const FibreModel& model, std::span<const std::int32_t> section_list, const float& s,
                                  const float& b, const std::int32_t& p, const InteriorBuffers& out);

// ARB_FIBRE_CELLS  The same for the fibre internal elements (kind 2) of
// arbitrary member model `model_type` (51 ... 70); element_sections [0] the
// 1-based position of its first internal element's section, [1] their
// count. Each found element's middle, a fraction of the flexible length,
// goes to stations[3 j].
InteriorCounts ARB_FIBRE_CELLS(const FibreModel& model, const std::int32_t& model_type,
                               std::span<const std::int32_t> element_sections, const float& s, const float& b,
                               const std::int32_t& p, const InteriorBuffers& out);

// REBAR_OUTLINE_POINTS  An octagon of the bar's area (radius
// sqrt(A / 3.1415925) f s) around each bar of the sections (the last [5]
// parts of each), numbers the bars' part indices (0-based).
InteriorCounts REBAR_OUTLINE_POINTS(const FibreModel& model, std::span<const std::int32_t> section_list,
                                    const float& s, const float& f, const InteriorBuffers& out);

// ARB_REBAR_OUTLINE_POINTS  The bars of the fibre internal elements; each
// found element's start (fraction of the flexible length) to stations.
InteriorCounts ARB_REBAR_OUTLINE_POINTS(const FibreModel& model, const std::int32_t& model_type,
                                        std::span<const std::int32_t> element_sections, const float& s,
                                        const float& f, const InteriorBuffers& out);

// An item square across direction d (1, 4 across x; 2, 5 across y; 3, 6
// across z), half diagonal l, at plane offset c: four points.
void ITEM_SQUARE(std::span<float> points, const std::int32_t& d, const float& l, const float& c);

// HINGE_ITEM_POINTS  Three squares for each hinge section: across x (l =
// 2 s f, at -20), across z (4 s f, at -10), across y (4 s f, at -10); the
// squares numbered from value [19] of their section on.
InteriorCounts HINGE_ITEM_POINTS(const FibreModel& model, std::span<const std::int32_t> section_list, const float& s,
                                 const float& f, const InteriorBuffers& out);

// ARB_ELEMENT_ITEM_POINTS  A square per part of each spring internal
// element (kind above 3), by the part's direction (kind 4: 1, 5, 6 by part;
// else the part's first value rounded); a direction outside 1 ... 6 has no
// size and gets the square across x of direction 1, so that no part goes
// unmarked. Element starts to stations, parts' indices to numbers.
InteriorCounts ARB_ELEMENT_ITEM_POINTS(const FibreModel& model, const std::int32_t& model_type,
                                       std::span<const std::int32_t> element_sections, const float& s,
                                       const float& f, const InteriorBuffers& out);

}  // namespace dynview

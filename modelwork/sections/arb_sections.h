// modelwork/sections/arb_sections.h, namespace mw
// Geometry and properties of arbitrary-type sections: quadrilaterals whose
// corner coordinates are sums of coefficient x parameter value. Corners run
// clockwise from the upper left; edges 1-2 and 3-4 are widths along y,
// 2-3 and 4-1 heights along z. Single precision throughout, lengths in cm.
//
// An ArbSectionRecord's words: 0 state, 1 parameter count, 2 first name
// (0-based), 3 quadrilateral count, 4 first quadrilateral (0-based), 5 y
// reference code, 6 z reference code, 7 closed flag. A reference code of -1
// is the centroid, c >= 1 corner c mod 10 of quadrilateral c div 10, any
// other value (and a code naming no corner of the section) the coordinate 0.
#pragma once

#include "modelwork/store/model_store.h"

#include <array>
#include <string>
#include <vector>

namespace mw {

struct ArbPoint { float y = 0, z = 0; };
using ArbQuad = std::array<ArbPoint, 4>;

// ARB_SECTION_VERTICES: the corners of the section's quadrilaterals, in
// record order. Terms beyond three, and terms whose parameter number lies
// outside the given values, add nothing; quadrilaterals outside the array
// are left out.
void ARB_SECTION_VERTICES(std::vector<ArbQuad>& vertices, const std::vector<float>& values, const ArbSectionRecord& section,
                          const std::vector<std::string>& names, const std::vector<ArbSectionParamRecord>& quads);

// QUAD_AREA: the area enclosed by the four corners (shoelace formula).
void QUAD_AREA(float& area, const ArbQuad& q);
// QUAD_CENTROID: the mean of the four corners.
void QUAD_CENTROID(ArbPoint& c, const ArbQuad& q);
// ARB_SECTION_CENTROID: area-weighted mean of the quadrilaterals' centroids
// ((0, 0) without area).
void ARB_SECTION_CENTROID(ArbPoint& c, const std::vector<ArbQuad>& vertices, int count);
// QUAD_LENGTH_THICKNESS: the distances between opposite edge midpoints, the
// larger as the wall length, the smaller as its thickness.
void QUAD_LENGTH_THICKNESS(float& length, float& thickness, const ArbQuad& q);
// QUAD_MIDLINE_SEGMENT: the wall's mid-line length s and thickness t, and
// the two halves c1, c2 of twice the area its mid-line encloses with the
// origin (summed over a closed section: twice the enclosed area).
void QUAD_MIDLINE_SEGMENT(float& s, float& t, float& c1, float& c2, const ArbQuad& q);

// ARB_SECTION_PROPERTIES: for section `index` (0-based), the area, the
// second moments Iy (about the y axis) and Iz, the torsion constant (open:
// sum of L t^3 / 3; closed: 4 Am^2 / sum s/t, Am the area within the
// walls' mid-lines), the plastic moduli Zpy, Zpz
// and the origin (y0, z0, fibre count). The moments are about the axes
// through the origin the reference codes name. An index outside the array
// gives zeros.
void ARB_SECTION_PROPERTIES(float& area, float& iy, float& iz, float& torsion, float& zpy, float& zpz,
                            const std::vector<float>& values, int index, const std::vector<ArbSectionRecord>& sections,
                            const std::vector<std::string>& names, const std::vector<ArbSectionParamRecord>& quads,
                            std::array<float, 3>& origin);

// QUAD_STRIP_SEGMENT: strip line i of n across a quadrilateral: for i = 0
// the edge from corner 1 to corner 2, else the segment from the point i/n
// of the way along edge 1-4 to the point i/n along edge 2-3; `start` is
// the segment's first point.
void QUAD_STRIP_SEGMENT(ArbPoint& start, std::array<ArbPoint, 2>& segment, int i, const ArbQuad& q, int n);
// SEGMENT_POINT: the point i/n of the way along the segment.
void SEGMENT_POINT(ArbPoint& p, const std::array<ArbPoint, 2>& segment, int i, int n);

// ARB_SECTION_FIBRE_COUNT: the sum of nd1 x nd2 over the section's
// quadrilaterals that lie in the array, counts of 0 or less adding none.
long ARB_SECTION_FIBRE_COUNT(const ArbSectionRecord& section, const std::vector<ArbSectionParamRecord>& quads);

// ARB_SECTION_FIBRES: divides every quadrilateral of the section (its
// corners shifted to the origin its reference codes name) into nd2 strips
// from edge 1-2 towards edge 4-3 and each strip into nd1 cells from the
// corner 1 side; each cell becomes the next part from index p0 on (area,
// centre, and the material of record p), and p0 moves past them. Returns
// the parts written; none is written past the part array.
int ARB_SECTION_FIBRES(std::vector<FiberPartRecord>& parts, int& p0, const SectionParamRecord& p,
                       const std::vector<float>& values, const ArbSectionRecord& section,
                       const std::vector<std::string>& names, const std::vector<ArbSectionParamRecord>& quads);

}  // namespace mw

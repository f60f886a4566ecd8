// presenter/solid/interior_emitters.h, namespace dynview
// Faces of the section interiors: bars as eight-sided prisms and items as
// four-sided ones (a loop of the first set joined to its copy in the second
// set, n points further on), plain in the bar material or each coloured by
// the stress of its fibre or item at the current step; fibre cells as flat
// quadrilaterals (solid-circle cells as polygons of m points), each in the
// colour of its fibre's stress.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "appkit/logic/solid_painters.h"

namespace dynview {

// Receives the colour of the next cell's faces: the front material gets
// shininess 70 and this colour, opaque, as ambient-and-diffuse, specular
// and emission.
class CellColourSink {
public:
    virtual ~CellColourSink() = default;
    virtual void cell_colour(const std::array<float, 3>& rgb) = 0;
};

// ValueToColour  The colour of a stress between its limits (positive limit,
// negative limit): 0 white; v > 0 with r = v / limit: (0, 0, 0.2) from the
// limit on, else ((1 - r) / 2, (1 - r) / 2, 1); v < 0 with r = -v / |negative
// limit|: (0.2, 0, 0) beyond, else (1, (1 - r) / 2, (1 - r) / 2); the sides
// swapped while `reversed` is 1. A zero limit counts its side as beyond it.
std::array<float, 3> value_to_colour(float value, const std::array<float, 2>& limits, std::int32_t reversed);

// The stresses of a member's cells at the current step: cell c (the c-th of
// a group) takes values[first + c] and limits[numbers[c]].
struct CellStresses {
    std::span<const float> values;                        // the step's record from the member's position
    std::span<const std::array<float, 2>> limits;         // by fibre or item number
    std::span<const std::int32_t> numbers;                // a number a cell
    std::int32_t reversed = 0;
    std::array<float, 3> colour(std::size_t cell) const;
};

// Plain prisms: loops of 4 (items) or 8 (bars) over 2n points.
void GlDrawRingPanels4(appkit::SolidEmitter& e, std::int32_t n, std::span<const float> points);
void GlDrawRingPanels8(appkit::SolidEmitter& e, std::int32_t n, std::span<const float> points);

// Coloured prisms and cells; each cell's colour goes to `sink` before its
// faces.
void GlDrawItemsStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t n, std::span<const float> points,
                       const CellStresses& stresses);
void GlDrawRebarZonesStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t n,
                            std::span<const float> points, const CellStresses& stresses);
// Up to nine squares, coloured in the order 0, 2, 1, 3, 5, 4, 6, 8, 7.
void GlDrawHingeItemsStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t n,
                            std::span<const float> points, const CellStresses& stresses);
// count points in cells of m points (4 for quadrilaterals); one normal for
// all, from points 0, 1 and m - 1 (quadrilaterals: 0, 1, 2).
void GlDrawFibreCellsStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t count,
                            std::span<const float> points, const CellStresses& stresses);
void GlDrawCircleFibreCellsStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t count,
                                  std::span<const float> points, const CellStresses& stresses, std::int32_t m);

}  // namespace dynview

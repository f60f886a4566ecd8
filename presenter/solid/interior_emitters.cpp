/*
 * Turns arrays of placed points into faces on an emitter. Prisms go through one checked loop that
 * sends each group of points to the side-building helpers, while flat cells are emitted directly
 * as polygons. The stress variants look up a cell's colour and hand it to the sink before that
 * cell's faces, so the two calls must stay in this order. A count that does not divide into whole
 * groups, or an array too short for it, draws nothing and reports nothing.
 */
#include "presenter/solid/interior_emitters.h"

#include <cmath>
#include <functional>
#include <vector>

#include "presenter/solid/curved_emitters.h"

namespace dynview {

using dyn::disp::Point3;

namespace {

Point3 at(std::span<const float> p, std::int32_t i)
{
    const std::size_t k = 3 * static_cast<std::size_t>(i);
    return {p[k], p[k + 1], p[k + 2]};
}

// The count is 64-bit so that a doubled 32-bit count cannot wrap; a negative one never passes.
bool holds(std::span<const float> p, std::int64_t points) { return points >= 0 && static_cast<std::int64_t>(p.size()) >= 3 * points; }

// Side (a, b) of a straight prism: a, b, b', a', normal from a, b, b'.
void side(appkit::SolidEmitter& e, std::span<const float> p, std::int32_t n, std::int32_t a, std::int32_t b)
{
    const std::array<Point3, 4> q{at(p, a), at(p, b), at(p, b + n), at(p, a + n)};
    e.face(face_normal(q[0], q[1], q[2]), q);
}

void loop(appkit::SolidEmitter& e, std::span<const float> p, std::int32_t n, std::int32_t first, std::int32_t size)
{
    // The remainder closes the loop: with size 4, k = 3 joins point first + 3 back to first.
    for (std::int32_t k = 0; k < size; ++k) side(e, p, n, first + k, first + (k + 1) % size);
}

void loops(appkit::SolidEmitter& e, std::int32_t n, std::span<const float> points, std::int32_t size,
           const std::function<void(std::int32_t)>& before)
{
    // n < size also turns away zero and negative counts. With size 8, n = 16 means two prisms and
    // needs 32 points, 96 floats.
    if (n < size || n % size != 0 || !holds(points, 2 * std::int64_t(n))) return;
    for (std::int32_t g = 0; g < n / size; ++g) {
        if (before) before(g);
        loop(e, points, n, g * size, size);
    }
}

}  // namespace

std::array<float, 3> value_to_colour(float value, const std::array<float, 2>& limits, std::int32_t reversed)
{
    if (value == 0.0f || std::isnan(value)) return {1, 1, 1};
    const bool positive = value > 0.0f;
    const float limit = std::fabs(positive ? limits[0] : limits[1]);
    const float r = limit == 0.0f ? 1.0f : std::fabs(value) / limit;
    // Only the value 1 swaps the sides; any other value of reversed leaves positive stress blue.
    const bool blue = positive != (reversed == 1);
    if (r >= 1.0f) return blue ? std::array<float, 3>{0, 0, 0.2f} : std::array<float, 3>{0.2f, 0, 0};
    // Half the limit gives r = 0.5 and h = 0.25, so (0.25, 0.25, 1) on the blue side. h never
    // exceeds 0.5, so even a tiny stress stands out from white.
    const float h = (1.0f - r) / 2.0f;
    return blue ? std::array<float, 3>{h, h, 1} : std::array<float, 3>{1, h, h};
}

std::array<float, 3> CellStresses::colour(std::size_t cell) const
{
    if (cell >= values.size() || cell >= numbers.size()) return {1, 1, 1};
    const std::int32_t number = numbers[cell];
    // A number outside the table gets zero limits, so a nonzero stress there shows the dark colour
    // and a zero one white.
    const std::array<float, 2> limit =
        number >= 0 && static_cast<std::size_t>(number) < limits.size() ? limits[static_cast<std::size_t>(number)]
                                                                          : std::array<float, 2>{0, 0};
    return value_to_colour(values[cell], limit, reversed);
}

void GlDrawRingPanels4(appkit::SolidEmitter& e, std::int32_t n, std::span<const float> points)
{
    loops(e, n, points, 4, {});
}

void GlDrawRingPanels8(appkit::SolidEmitter& e, std::int32_t n, std::span<const float> points)
{
    loops(e, n, points, 8, {});
}

void GlDrawItemsStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t n, std::span<const float> points,
                       const CellStresses& stresses)
{
    loops(e, n, points, 4, [&](std::int32_t g) { sink.cell_colour(stresses.colour(static_cast<std::size_t>(g))); });
}

void GlDrawRebarZonesStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t n,
                            std::span<const float> points, const CellStresses& stresses)
{
    loops(e, n, points, 8, [&](std::int32_t g) { sink.cell_colour(stresses.colour(static_cast<std::size_t>(g))); });
}

void GlDrawHingeItemsStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t n,
                            std::span<const float> points, const CellStresses& stresses)
{
    constexpr std::size_t ORDER[9] = {0, 2, 1, 3, 5, 4, 6, 8, 7};
    // 36 points make nine squares, as many as ORDER has entries; more would read past it.
    if (n > 36) return;
    loops(e, n, points, 4, [&](std::int32_t g) { sink.cell_colour(stresses.colour(ORDER[g])); });
}

void GlDrawCircleFibreCellsStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t count,
                                  std::span<const float> points, const CellStresses& stresses, std::int32_t m)
{
    if (m < 3 || count < m || count % m != 0 || !holds(points, count)) return;
    // Point m - 1 is the neighbour of point 0 across the polygon's closing edge, so the normal
    // comes from one corner of the first cell.
    const Point3 normal = face_normal(at(points, 0), at(points, 1), at(points, m - 1));
    // The buffer keeps its capacity between calls on a thread; its m entries are rewritten for
    // each cell.
    thread_local std::vector<Point3> cell;
    cell.resize(static_cast<std::size_t>(m));
    for (std::int32_t g = 0; g < count / m; ++g) {
        sink.cell_colour(stresses.colour(static_cast<std::size_t>(g)));
        for (std::int32_t k = 0; k < m; ++k) cell[static_cast<std::size_t>(k)] = at(points, g * m + k);
        e.face(normal, cell);
    }
}

void GlDrawFibreCellsStress(appkit::SolidEmitter& e, CellColourSink& sink, std::int32_t count,
                            std::span<const float> points, const CellStresses& stresses)
{
    if (count < 4 || count % 4 != 0 || !holds(points, count)) return;
    const Point3 normal = face_normal(at(points, 0), at(points, 1), at(points, 2));
    for (std::int32_t g = 0; g < count / 4; ++g) {
        sink.cell_colour(stresses.colour(static_cast<std::size_t>(g)));
        const std::array<Point3, 4> q{at(points, 4 * g), at(points, 4 * g + 1), at(points, 4 * g + 2),
                                      at(points, 4 * g + 3)};
        e.face(normal, q);
    }
}

}  // namespace dynview

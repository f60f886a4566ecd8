/*
 * Turns section dimensions and division counts into cells, outline points with edges, face quads
 * and spokes, written into spans the caller owns. For the box, H and rectangular shapes one
 * generator template walks the cells, and a small writer object decides whether they become
 * rectangles or quad corners, so both products keep the same order. The outline and mesh routines
 * work out their full size first, compare it with the spans, and only then write. No state
 * survives a call; routines are linked only by the data passed between them, such as a ring size
 * or a list of fibre positions.
 */
#include "appkit/logic/section_geometry.h"

#include <cmath>
#include <cstddef>

namespace appkit {

namespace {

// The pipe routines share this value, so ring points and face quads use the same angle step. The
// circle meshes use the next one, which is twice PI_MESH. Exchanging them shifts coordinates in
// the last digits.
constexpr float TWO_PI_PIPE = 6.283185f;
constexpr float TWO_PI_MESH = 6.283184f;
constexpr float PI_MESH = 3.141592f;

// Mirrors the generators' loops, which run zero times for a negative count; without it a negative
// division count would lower the total below the number of cells really put.
std::int32_t at_least_zero(std::int32_t n) { return n > 0 ? n : 0; }

// Every rectangle generator below calls put(left, top, right, bottom) once
// per cell in the fibres' order; count_* gives the number beforehand so that
// a short buffer is refused before anything is written.
std::int32_t count_box(std::int32_t ns, std::int32_t nf) { return 4 + 2 * at_least_zero(nf) + 2 * at_least_zero(ns); }

// The corners do not depend on ns or nf, so they come out even when both are 0. With b = 100, tw =
// 10 and nf = 4, hl is -40 and af is 20, so the top cells run -40 ... -20 up to 20 ... 40 and meet
// the right corner.
template <class Put>
void box_cells(float h, float b, float tf, float tw, std::int32_t ns, std::int32_t nf, Put put)
{
    // A count of 0 makes this float division infinite or NaN, which does no harm because the loops
    // that use the width then do not run.
    const float af = (b - 2.0f * tw) / static_cast<float>(nf);
    const float as = (h - 2.0f * tf) / static_cast<float>(ns);
    const float hl = -b / 2.0f + tw;
    const float vt = h / 2.0f - tf;
    put(-b / 2.0f, h / 2.0f, hl, vt);
    put(b / 2.0f - tw, h / 2.0f, b / 2.0f, vt);
    put(-b / 2.0f, -vt, hl, -h / 2.0f);
    put(b / 2.0f - tw, -vt, b / 2.0f, -h / 2.0f);
    for (std::int32_t k = 0; k < nf; ++k) put(hl + k * af, h / 2.0f, hl + (k + 1) * af, vt);
    for (std::int32_t k = 0; k < nf; ++k) put(hl + k * af, -vt, hl + (k + 1) * af, -h / 2.0f);
    for (std::int32_t k = 0; k < ns; ++k) put(-b / 2.0f, vt - k * as, hl, vt - (k + 1) * as);
    for (std::int32_t k = 0; k < ns; ++k) put(b / 2.0f - tw, vt - k * as, b / 2.0f, vt - (k + 1) * as);
}

// mf / 2 is divided before the multiplication, as in h_cells: mf = 5 gives 4 * 2 = 8 flange cells,
// not 10.
std::int32_t count_h(std::int32_t nw, std::int32_t mf) { return 2 + 4 * at_least_zero(mf / 2) + at_least_zero(nw); }

template <class Put>
void h_cells(float h, float b, float tf, float tw, std::int32_t nw, std::int32_t mf, Put put)
{
    // The width divides both overhangs together by mf, while each side gets half of the cells.
    // With b = 110, tw = 10 and mf = 4 it is 25, so the two left cells run from -55 to -5, the
    // web's left face.
    const float af = (b - tw) / static_cast<float>(mf);
    const std::int32_t half = mf / 2;
    const float aw = (h - 2.0f * tf) / static_cast<float>(nw);
    const float vt = h / 2.0f - tf;
    put(-tw / 2.0f, h / 2.0f, tw / 2.0f, vt);
    put(-tw / 2.0f, -vt, tw / 2.0f, -h / 2.0f);
    // Order is top left, top right, bottom left, bottom right, each from left to right. Reordering
    // these loops would attach cells to other fibres.
    for (std::int32_t k = 0; k < half; ++k) put(-b / 2.0f + k * af, h / 2.0f, -b / 2.0f + (k + 1) * af, vt);
    for (std::int32_t k = 0; k < half; ++k) put(tw / 2.0f + k * af, h / 2.0f, tw / 2.0f + (k + 1) * af, vt);
    for (std::int32_t k = 0; k < half; ++k) put(-b / 2.0f + k * af, -vt, -b / 2.0f + (k + 1) * af, -h / 2.0f);
    for (std::int32_t k = 0; k < half; ++k) put(tw / 2.0f + k * af, -vt, tw / 2.0f + (k + 1) * af, -h / 2.0f);
    for (std::int32_t k = 0; k < nw; ++k) put(-tw / 2.0f, vt - k * aw, tw / 2.0f, vt - (k + 1) * aw);
}

std::int32_t count_grid(std::int32_t nc, std::int32_t nr)
{
    // Both counts are tested because two negative ones would multiply to a positive number: -2 by
    // -3 would ask for 6 cells that grid_cells never puts.
    return nc < 1 || nr < 1 ? 0 : nc * nr;
}

// Row by row, so the cell in row i and column j, both from 0, lands at index i * nc + j. Edges are
// computed from the index rather than summed, so rounding does not build up across the section.
template <class Put>
void grid_cells(float h, float b, std::int32_t nc, std::int32_t nr, Put put)
{
    if (nc < 1 || nr < 1) return;
    const float ac = b / static_cast<float>(nc);
    const float ar = h / static_cast<float>(nr);
    for (std::int32_t i = 0; i < nr; ++i)
        for (std::int32_t j = 0; j < nc; ++j)
            put(-b / 2.0f + j * ac, h / 2.0f - i * ar, -b / 2.0f + (j + 1) * ac, h / 2.0f - (i + 1) * ar);
}

// Agrees with (nc + 2)(nr + 2) even for an empty core: nc = 3, nr = 2 gives 6 + 6 + 4 + 4 = 20,
// and nc = 0, nr = 2 gives 0 + 0 + 4 + 4 = 8.
std::int32_t count_covered(std::int32_t nc, std::int32_t nr)
{
    const std::int32_t c = at_least_zero(nc), r = at_least_zero(nr);
    return (c >= 1 && r >= 1 ? c * r : 0) + 2 * c + 2 * r + 4;
}

// Only an exact 0 counts as not given; any other value, however small, is kept. The top cover is
// never replaced, so if it is 0 as well, the zero widths stay.
void fill_covers(float ct, float& cb, float& cl, float& cr)
{
    if (cb == 0.0f) cb = ct;
    if (cl == 0.0f) cl = ct;
    if (cr == 0.0f) cr = ct;
}

// Expects covers already passed through fill_covers. With h = 60, b = 40, all covers 5, nc = 3 and
// nr = 5, the core spans -15 ... 15 by -25 ... 25 in cells of 10 by 10.
template <class Put>
void covered_cells(float h, float b, float ct, float cb, float cl, float cr, std::int32_t nc, std::int32_t nr, Put put)
{
    const float ac = (b - cl - cr) / static_cast<float>(nc);
    const float ar = (h - ct - cb) / static_cast<float>(nr);
    const float hl = -b / 2.0f + cl, vt = h / 2.0f - ct, vb = -h / 2.0f + cb, hr = b / 2.0f - cr;
    for (std::int32_t i = 0; i < nr; ++i)
        for (std::int32_t j = 0; j < nc; ++j) put(hl + j * ac, vt - i * ar, hl + (j + 1) * ac, vt - (i + 1) * ar);
    put(-b / 2.0f, h / 2.0f, hl, vt);
    for (std::int32_t j = 0; j < nc; ++j) put(hl + j * ac, h / 2.0f, hl + (j + 1) * ac, vt);
    put(hr, h / 2.0f, b / 2.0f, vt);
    // Left and right strip cells alternate within a row, unlike the box tube, which finishes one
    // wall before starting the other.
    for (std::int32_t i = 0; i < nr; ++i) {
        put(-b / 2.0f, vt - i * ar, hl, vt - (i + 1) * ar);
        put(hr, vt - i * ar, b / 2.0f, vt - (i + 1) * ar);
    }
    put(-b / 2.0f, vb, hl, -h / 2.0f);
    for (std::int32_t j = 0; j < nc; ++j) put(hl + j * ac, vb, hl + (j + 1) * ac, -h / 2.0f);
    put(hr, vb, b / 2.0f, -h / 2.0f);
}

// Writers of the two products.
struct CellWriter {
    // Indexing is unchecked, so write_cells must have compared the size first. The generators take
    // the writer by value: the copy writes into the same buffer, but its advance of next is lost
    // to the caller.
    std::span<SectionCell> cells;
    std::size_t next = 0;
    void operator()(float l, float t, float r, float b) { cells[next++] = SectionCell{l, t, r, b}; }
};

// Each cell takes 12 floats, so cell k starts at 12k. Like CellWriter it relies on the caller's
// size check.
struct QuadWriter {
    std::span<float> quads;
    std::size_t next = 0;
    void corner(float y, float z)
    {
        // quads[next] is skipped on purpose of the layout: it is the x slot and keeps whatever the
        // caller has there. The first corner of cell 2 therefore writes floats 25 and 26 and
        // leaves 24 alone.
        quads[next + 1] = y;
        quads[next + 2] = z;
        next += 3;
    }
    void operator()(float l, float t, float r, float b)
    {
        corner(l, t);
        corner(r, t);
        corner(r, b);
        corner(l, b);
    }
};

// The need is 64-bit so that callers can widen a product before comparing it. A negative need is
// refused, and a need of 0 fits even an empty span.
bool room(std::size_t have, std::int64_t need) { return need >= 0 && static_cast<std::int64_t>(have) >= need; }

// gen must put exactly count cells, since count is both what the size check covers and what is
// reported.
template <class Gen>
void write_cells(std::int32_t count, std::span<SectionCell> cells, std::int32_t& cell_count, Gen gen)
{
    if (!room(cells.size(), count)) {
        cell_count = 0;
        return;
    }
    CellWriter w{cells};
    gen(w);
    // Reported from count, not from w.next, which is still 0 here because the generator advanced
    // its own copy of the writer.
    cell_count = count;
}

// Tells an empty result from a refused one: no cells returns 0, even with an empty span, while a
// short span returns -1.
template <class Gen>
std::int32_t write_quads(std::int32_t count, std::span<float> quads, Gen gen)
{
    if (!room(quads.size(), static_cast<std::int64_t>(count) * QUAD_FLOATS)) return -1;
    QuadWriter w{quads};
    gen(w);
    return count;
}

// first is the number of the point before the ring, and e moves on by n. With first = 4 and n = 4
// the edges are 5-6, 6-7, 7-8 and 8-5. n must be at least 1, because the closing edge is written
// in any case.
void ring_edges(std::span<OutlineEdge> edges, std::size_t& e, std::int32_t first, std::int32_t n)
{
    for (std::int32_t k = 1; k < n; ++k) edges[e++] = {first + k, first + k + 1};
    edges[e++] = {first + n, first + 1};
}

// The rectangle prisms: 4 corners and nb bars from fibres[skip ...].
void rectangle_prism(float h, float b, std::int32_t skip, std::int32_t nb, std::span<OutlineEdge> edges,
                     std::int32_t& first_count, std::int32_t& edge_count, std::span<SectionPoint> points,
                     std::int32_t& point_count, std::span<const SectionPoint> fibres)
{
    const std::int32_t bars = at_least_zero(nb);
    const std::int32_t p = bars + 4;
    // Fibres are examined only when there are bars, so a plain rectangle may pass an empty span.
    // The sum skip + bars is widened before it is added.
    if (!room(points.size(), p) || !room(edges.size(), p + 8) ||
        (bars > 0 && (skip < 0 || !room(fibres.size(), static_cast<std::int64_t>(skip) + bars)))) {
        first_count = edge_count = point_count = 0;
        return;
    }
    points[0] = {-b / 2.0f, h / 2.0f};
    points[1] = {b / 2.0f, h / 2.0f};
    points[2] = {b / 2.0f, -h / 2.0f};
    points[3] = {-b / 2.0f, -h / 2.0f};
    for (std::int32_t k = 0; k < bars; ++k) points[static_cast<std::size_t>(4 + k)] = fibres[static_cast<std::size_t>(skip + k)];
    std::size_t e = 0;
    ring_edges(edges, e, 0, 4);
    // The back face starts after all p front points, bars included. With 3 bars p is 7, the back
    // corners are 8 ... 11, and the 15 edges are two rings of 4 and 7 links, 1-8 to 7-14. Only the
    // p front points are written; numbers above p refer to the second face.
    ring_edges(edges, e, p, 4);
    for (std::int32_t k = 1; k <= p; ++k) edges[e++] = {k, p + k};
    first_count = 2;
    edge_count = p + 8;
    point_count = p;
}

// Spoke 0 lies on the +h axis and the angle grows anticlockwise. Each angle comes from j directly,
// so no rounding error accumulates around the ring. n must be positive for the step to mean
// anything.
template <class PutSpoke>
void ring_of_spokes(std::int32_t n, float inner, float outer, PutSpoke put)
{
    const float step = TWO_PI_MESH / static_cast<float>(n);
    for (std::int32_t j = 0; j < n; ++j) {
        const float a = static_cast<float>(j) * step;
        const float c = std::cos(a), s = std::sin(a);
        put(Spoke{inner * c, inner * s, outer * c, outer * s});
    }
}

}  // namespace

// The tolerance keeps float noise from adding a spoke: 24.00001 stays 24, and 23.99999 becomes 24
// through the round-up. Likewise 4.05 gives 4, 4.25 gives 5 and 0.05 gives 0.
std::int32_t mesh_cell_count(float x)
{
    const float whole = std::floor(x);
    return static_cast<std::int32_t>(whole) + (x - whole < 0.1f ? 0 : 1);
}

// Point j of fibre i sits at (i - 1) * m + j on the outer ring and n * m further on for the inner
// one. With n = 4 and m = 3, fibre 1 has points at -45, -15 and 15 degrees; its end at 45 is the
// first point of fibre 2.
void RING_SECTION_POINTS(const float& d, const float& t, const std::int32_t& n, std::span<SectionPoint> points,
                         std::int32_t& ring_size, const std::int32_t& m)
{
    if (n < 1 || m < 1 || !room(points.size(), 2 * static_cast<std::int64_t>(n) * m)) {
        ring_size = 0;
        return;
    }
    const std::int32_t size = n * m;
    const float r = d / 2.0f, ri = r - t;
    const float delta = TWO_PI_PIPE / static_cast<float>(n), small = delta / static_cast<float>(m);
    for (std::int32_t i = 1; i <= n; ++i) {
        // The start angle is computed afresh for each fibre, so the error of the repeated
        // additions below is limited to m steps.
        float a = (static_cast<float>(i) - 1.5f) * delta;
        for (std::int32_t j = 0; j < m; ++j) {
            const std::size_t k = static_cast<std::size_t>((i - 1) * m + j);
            points[k] = {r * std::cos(a), r * std::sin(a)};
            points[static_cast<std::size_t>(size) + k] = {ri * std::cos(a), ri * std::sin(a)};
            a += small;
        }
    }
    ring_size = size;
}

// Takes the points per ring, not the number of fibres, and needs the same m as the ring points, or
// the lengthwise edges miss the fibre boundaries. A ring size of 0, as reported for refused
// points, gives 0 edges.
void RING_EDGE_PAIRS(std::span<OutlineEdge> edges, const std::int32_t& ring_size, std::int32_t& edge_count,
                     const std::int32_t& m)
{
    const std::int32_t n = ring_size;
    if (n < 1 || m < 1) {
        edge_count = 0;
        return;
    }
    // Ceiling division: the number of ring points 1, 1 + m, 1 + 2m and so on that fit within n.
    const std::int32_t c = (n + m - 1) / m;
    if (!room(edges.size(), 4 * static_cast<std::int64_t>(n) + 2 * c)) {
        edge_count = 0;
        return;
    }
    std::size_t e = 0;
    for (std::int32_t ring = 0; ring < 4; ++ring) ring_edges(edges, e, ring * n, n);
    // Links outer to outer and then inner to inner, two rings apart. With 12 points and m = 3
    // these are 1-25, 4-28, 7-31, 10-34, then 13-37 and so on, which makes 48 + 8 = 56 edges.
    for (std::int32_t k = 0; k < c; ++k) edges[e++] = {1 + k * m, 2 * n + 1 + k * m};
    for (std::int32_t k = 0; k < c; ++k) edges[e++] = {n + 1 + k * m, 3 * n + 1 + k * m};
    edge_count = static_cast<std::int32_t>(e);
}

// Drives the writer's corners directly because the quads are ring sectors, not axis-parallel
// rectangles. The straight sides between corners are chords of the two circles. For n = 4, quad 1
// runs from -135 to -45 degrees and quad 2 from -45 to 45.
std::int32_t PIPE_FACE_QUADS(const float& d, const float& t, const std::int32_t& n, std::span<float> quads)
{
    if (n < 1) return 0;
    if (!room(quads.size(), static_cast<std::int64_t>(n) * QUAD_FLOATS)) return -1;
    const float r = d / 2.0f, ri = r - t;
    const float delta = TWO_PI_PIPE / static_cast<float>(n);
    QuadWriter w{quads};
    for (std::int32_t k = 1; k <= n; ++k) {
        const float a = (static_cast<float>(k) - 2.5f) * delta, b = (static_cast<float>(k) - 1.5f) * delta;
        w.corner(r * std::cos(a), r * std::sin(a));
        w.corner(r * std::cos(b), r * std::sin(b));
        w.corner(ri * std::cos(b), ri * std::sin(b));
        w.corner(ri * std::cos(a), ri * std::sin(a));
    }
    return n;
}

void BOX_TUBE_CELLS(const float& h, const float& b, const float& tf, const float& tw, const std::int32_t& ns,
                    const std::int32_t& nf, std::span<SectionCell> cells, std::int32_t& cell_count)
{
    // The count and the generator must get the same divisions, as the count is the only bound on
    // what the generator writes.
    write_cells(count_box(ns, nf), cells, cell_count, [&](auto& w) { box_cells(h, b, tf, tw, ns, nf, w); });
}

void BOX_TUBE_PRISM_POINTS(const float& h, const float& b, const float& tf, const float& tw,
                           std::span<OutlineEdge> edges, std::int32_t& first_count, std::int32_t& edge_count,
                           std::span<SectionPoint> points, std::int32_t& point_count)
{
    if (!room(points.size(), 8) || !room(edges.size(), 24)) {
        first_count = edge_count = point_count = 0;
        return;
    }
    const float ih = h / 2.0f - tf, ib = b / 2.0f - tw;
    const SectionPoint p[8] = {{-b / 2.0f, h / 2.0f}, {b / 2.0f, h / 2.0f}, {b / 2.0f, -h / 2.0f}, {-b / 2.0f, -h / 2.0f},
                               {-ib, ih},             {ib, ih},             {ib, -ih},             {-ib, -ih}};
    for (std::size_t k = 0; k < 8; ++k) points[k] = p[k];
    std::size_t e = 0;
    // The rings start after points 0, 4, 8 and 12: front outer, front inner, back outer, back
    // inner. That is why each link below joins k to k + 8 and not to k + 4.
    for (std::int32_t ring = 0; ring < 4; ++ring) ring_edges(edges, e, 4 * ring, 4);
    for (std::int32_t k = 1; k <= 8; ++k) edges[e++] = {k, k + 8};
    first_count = 4;
    edge_count = 24;
    point_count = 8;
}

std::int32_t BOX_TUBE_FACE_QUADS(const float& h, const float& b, const float& tf, const float& tw,
                                 const std::int32_t& ns, const std::int32_t& nf, std::span<float> quads)
{
    return write_quads(count_box(ns, nf), quads, [&](auto& w) { box_cells(h, b, tf, tw, ns, nf, w); });
}

void H_SHAPE_CELLS(const float& h, const float& b, const float& tf, const float& tw, const std::int32_t& nw,
                   const std::int32_t& mf, std::span<SectionCell> cells, std::int32_t& cell_count)
{
    write_cells(count_h(nw, mf), cells, cell_count, [&](auto& w) { h_cells(h, b, tf, tw, nw, mf, w); });
}

// Has no point count to return: on success it is always 12, and first_count and edge_count of 0
// are the sign of refusal.
void H_SHAPE_PRISM_POINTS(const float& h, const float& b, const float& tf, const float& tw,
                          std::span<OutlineEdge> edges, std::int32_t& first_count, std::int32_t& edge_count,
                          std::span<SectionPoint> points)
{
    if (!room(points.size(), 12) || !room(edges.size(), 36)) {
        first_count = edge_count = 0;
        return;
    }
    const float vt = h / 2.0f - tf, hb = b / 2.0f, hh = h / 2.0f, hw = tw / 2.0f;
    const SectionPoint p[12] = {{-hb, hh}, {hb, hh},   {hb, vt},   {hw, vt},   {hw, -vt},  {hb, -vt},
                                {hb, -hh}, {-hb, -hh}, {-hb, -vt}, {-hw, -vt}, {-hw, vt},  {-hb, vt}};
    for (std::size_t k = 0; k < 12; ++k) points[k] = p[k];
    std::size_t e = 0;
    // The outline is a single closed ring, so the point order above is also the drawing order;
    // moving a point in the array would cross the edges.
    ring_edges(edges, e, 0, 12);
    ring_edges(edges, e, 12, 12);
    for (std::int32_t k = 1; k <= 12; ++k) edges[e++] = {k, k + 12};
    first_count = 6;
    edge_count = 36;
}

std::int32_t H_SHAPE_FACE_QUADS(const float& h, const float& b, const float& tf, const float& tw,
                                const std::int32_t& nw, const std::int32_t& mf, std::span<float> quads)
{
    return write_quads(count_h(nw, mf), quads, [&](auto& w) { h_cells(h, b, tf, tw, nw, mf, w); });
}

void GRID_SECTION_CELLS(const float& h, const float& b, const std::int32_t& nc, const std::int32_t& nr,
                        std::span<SectionCell> cells, std::int32_t& cell_count)
{
    write_cells(count_grid(nc, nr), cells, cell_count, [&](auto& w) { grid_cells(h, b, nc, nr, w); });
}

std::int32_t GRID_SECTION_FACE_QUADS(const float& h, const float& b, const std::int32_t& nc, const std::int32_t& nr,
                                     const float&, std::span<float> quads)
{
    return write_quads(count_grid(nc, nr), quads, [&](auto& w) { grid_cells(h, b, nc, nr, w); });
}

void COVERED_SECTION_CELLS(const float& h, const float& b, float& ct, float& cb, float& cl, float& cr,
                           const std::int32_t& nc, const std::int32_t& nr, std::span<SectionCell> cells,
                           std::int32_t& cell_count)
{
    // Runs before the size check, so the filled widths reach the caller even when the cells are
    // refused and cell_count is 0.
    fill_covers(ct, cb, cl, cr);
    write_cells(count_covered(nc, nr), cells, cell_count,
                [&](auto& w) { covered_cells(h, b, ct, cb, cl, cr, nc, nr, w); });
}

std::int32_t COVERED_SECTION_FACE_QUADS(const float& h, const float& b, const float& ct, const float& cb,
                                        const float& cl, const float& cr, const std::int32_t& nc,
                                        const std::int32_t& nr, const float&, std::span<float> quads)
{
    // Works on copies, so the caller's covers stay as given. The same zero rule as in
    // COVERED_SECTION_CELLS keeps quads and cells on the same rectangles.
    float b2 = cb, l2 = cl, r2 = cr;
    fill_covers(ct, b2, l2, r2);
    return write_quads(count_covered(nc, nr), quads,
                       [&](auto& w) { covered_cells(h, b, ct, b2, l2, r2, nc, nr, w); });
}

void GRID_OUTLINE_POINTS(const float& h, const float& b, const std::int32_t& nc, const std::int32_t& nr,
                         const std::int32_t& nb, std::span<OutlineEdge> edges, std::int32_t& first_count,
                         std::int32_t& edge_count, std::span<SectionPoint> points, std::int32_t& point_count,
                         std::span<const SectionPoint> fibres)
{
    // The number of grid cells is the index of the first bar: 4 by 5 cells means bars are read
    // from fibres[20] on.
    rectangle_prism(h, b, count_grid(nc, nr), nb, edges, first_count, edge_count, points, point_count, fibres);
}

void COVERED_OUTLINE_POINTS(const float& h, const float& b, const float&, const std::int32_t& nc,
                            const std::int32_t& nr, const std::int32_t& nb, std::span<OutlineEdge> edges,
                            std::int32_t& first_count, std::int32_t& edge_count, std::span<SectionPoint> points,
                            std::int32_t& point_count, std::span<const SectionPoint> fibres)
{
    // Skips the strip and corner cells as well: nc = 3 and nr = 5 puts the first bar at
    // fibres[35].
    rectangle_prism(h, b, count_covered(nc, nr), nb, edges, first_count, edge_count, points, point_count, fibres);
}

void SPRING_OUTLINE_POINTS(const float& h, const float& b, const std::int32_t& nc, const std::int32_t& nr,
                           const std::int32_t& nb, std::span<OutlineEdge> edges, std::int32_t& first_count,
                           std::int32_t& edge_count, std::span<SectionPoint> points, std::int32_t& point_count,
                           std::span<const SectionPoint> fibres)
{
    GRID_OUTLINE_POINTS(h, b, nc, nr, nb, edges, first_count, edge_count, points, point_count, fibres);
}

void CIRCLE_OUTLINE_POINTS(const std::int32_t& nb, const float& r, std::span<SectionPoint> points,
                           std::span<OutlineEdge> edges, std::int32_t& first_count, std::int32_t& edge_count,
                           const std::int32_t& fibre_count, std::int32_t& point_count,
                           std::span<const SectionPoint> fibres)
{
    const std::int32_t bars = at_least_zero(nb);
    const std::int32_t p = 72 + bars;
    // Bars are found from the end of the list, so the number of concrete cells is not needed: 200
    // fibres with 8 bars gives indices 192 ... 199. A negative result, more bars than fibres, is
    // refused below.
    const std::int64_t first_bar = static_cast<std::int64_t>(fibre_count) - bars;
    if (!room(points.size(), p) || !room(edges.size(), 144 + p) ||
        (bars > 0 && (first_bar < 0 || !room(fibres.size(), fibre_count)))) {
        first_count = edge_count = point_count = 0;
        return;
    }
    // Four points at a time, 5 degrees apart, from a base advanced by 20.
    constexpr float OFFSETS[4] = {0.0f, 0.08726646f, 0.1745329f, 0.2617994f};
    for (std::int32_t g = 0; g < 18; ++g) {
        const float base = static_cast<float>(g) * 0.3490658f;
        for (std::int32_t q = 0; q < 4; ++q) {
            const float a = base + OFFSETS[q];
            points[static_cast<std::size_t>(4 * g + q)] = {r * std::cos(a), r * std::sin(a)};
        }
    }
    for (std::int32_t k = 0; k < bars; ++k)
        points[static_cast<std::size_t>(72 + k)] = fibres[static_cast<std::size_t>(first_bar + k)];
    std::size_t e = 0;
    ring_edges(edges, e, 0, 72);
    // The back ring starts after p, not after 72, because the bars lie between the two circles in
    // the numbering. They belong to no ring and get only their lengthwise link.
    ring_edges(edges, e, p, 72);
    for (std::int32_t k = 1; k <= p; ++k) edges[e++] = {k, p + k};
    first_count = 36;
    edge_count = 144 + p;
    point_count = p;
}

void CIRCLE_FIBRE_MESH(const float& r, const float& cover, const std::int32_t& nr, const std::int32_t& sectors,
                       const std::int32_t&, std::span<OutlineEdge> edges, std::span<Spoke> spokes,
                       std::int32_t& spoke_count, std::int32_t& edge_count)
{
    // Cleared first, so every early return already reports an empty mesh.
    spoke_count = edge_count = 0;
    if (nr < 1 || sectors < 1) return;
    const float rc = r - cover;
    const float l = rc / static_cast<float>(nr);
    // Area of one spoke's sector in the central disk, the unit for all other rings. Ring q so gets
    // about sectors * (2q + 1) spokes. With r = 40, cover = 10, nr = 3 and 8 sectors, the rings
    // have 8, 24 and 40 spokes and the cover ring (1600 - 900) / 100 * 8 = 56, in total 128.
    const float a0 = PI_MESH * l * l / static_cast<float>(sectors);
    // Ring sizes first, so that a short buffer is refused whole.
    auto ring_count = [&](float inner, float outer) {
        return mesh_cell_count(PI_MESH * (outer * outer - inner * inner) / a0);
    };
    std::int64_t total = sectors;
    for (std::int32_t q = 1; q < nr; ++q) total += ring_count(q * l, (q + 1) * l);
    const std::int32_t nc = cover != 0.0f ? ring_count(rc, r) : 0;
    total += nc;
    if (!room(spokes.size(), total) || !room(edges.size(), total)) return;
    std::size_t s = 0, e = 0;
    // first is taken before the spokes advance s. The edges here number spokes, from 1 across the
    // whole mesh, not prism points, and each ring closes on itself. Returning for n below 1 keeps
    // ring_edges from writing its closing edge for an empty ring.
    auto ring = [&](std::int32_t n, float inner, float outer) {
        if (n < 1) return;
        const std::int32_t first = static_cast<std::int32_t>(s) + 1;
        ring_of_spokes(n, inner, outer, [&](const Spoke& k) { spokes[s++] = k; });
        ring_edges(edges, e, first - 1, n);
    };
    ring(sectors, 0.0f, l);
    // The count uses the true radii, as in the total above, so that the size check holds. Only the
    // drawn spoke starts at 0.98 of the inner radius, reaching slightly into the ring inside it.
    for (std::int32_t q = 1; q < nr; ++q) ring(ring_count(q * l, (q + 1) * l), 0.98f * q * l, (q + 1) * l);
    ring(nc, 0.98f * rc, r);
    spoke_count = static_cast<std::int32_t>(s);
    edge_count = static_cast<std::int32_t>(e);
}

void CIRCLE_RING_MESH(const float& r, const std::int32_t& nr, const std::int32_t& sectors,
                      std::span<OutlineEdge> edges, std::span<Spoke> spokes, std::int32_t& spoke_count,
                      std::int32_t& edge_count)
{
    spoke_count = edge_count = 0;
    if (nr < 1 || sectors < 1) return;
    // Widened before multiplying, so large counts cannot wrap round and pass the size check.
    const std::int64_t total = static_cast<std::int64_t>(nr) * sectors;
    if (!room(spokes.size(), total) || !room(edges.size(), total)) return;
    const float dr = r / static_cast<float>(nr);
    const float delta = TWO_PI_MESH / static_cast<float>(sectors);
    std::size_t s = 0, e = 0;
    for (std::int32_t q = 0; q < nr; ++q) {
        for (std::int32_t j = 0; j < sectors; ++j) {
            const float a = static_cast<float>(j) * delta, c = std::cos(a), sn = std::sin(a);
            // The rings have equal thickness, not equal area, and share the same angles, so spokes
            // line up from the centre outwards. In ring 0 the inner end is the centre itself.
            spokes[s++] = Spoke{q * dr * c, q * dr * sn, (q + 1) * dr * c, (q + 1) * dr * sn};
        }
        // Spoke numbers run on from ring to ring: with 8 sectors, ring q = 2 joins 17-18 up to
        // 23-24 and closes with 24-17.
        ring_edges(edges, e, q * sectors, sectors);
    }
    spoke_count = static_cast<std::int32_t>(s);
    edge_count = static_cast<std::int32_t>(e);
}

}  // namespace appkit

// appkit/logic/section_geometry.h, namespace appkit
// The geometry of a fibre section of the standard shapes, one family for the
// section windows of the presenters and the builder and the solid display: fibre cells (axis-parallel
// rectangles) of the colour map, outline points with an edge list for the
// wireframe prism, face quads of the solid display's fibre cells, and the
// spoke mesh of circular sections. A cell's place in the output is its
// fibre's place in the section, which is how a cell finds its stress.
//
// Section coordinates: origin at the centre of the bounding rectangle (of
// the circle), h to the right, v upwards; the solid display calls them y, z.
// H depth (along v), B width (along h), tf thickness of the horizontal
// plates, tw of the vertical plates, D and t a pipe's outer diameter and
// wall, R a circle's radius.
//
// Every routine writes from the first element of the caller's spans. A span
// too short for what the counts ask writes nothing and reports 0 counts, so
// that model data never write past a buffer; a division count below 1 gives
// no cells of its group.
#pragma once

#include <cstdint>
#include <span>

namespace appkit {

// left h, top v, right h, bottom v.
struct SectionCell {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct SectionPoint {
    float h = 0, v = 0;
};

// 1-based point numbers into the projected prism points: front face
// 1 ... P, back face P + 1 ... 2P.
struct OutlineEdge {
    std::int32_t a = 0, b = 0;
};

// A radial segment of a circular mesh: inner (h, v), outer (h, v).
struct Spoke {
    float inner_h = 0, inner_v = 0, outer_h = 0, outer_v = 0;
};

// Face quads are four float triples (x, y, z) per cell; the routines write
// y = h and z = v of the corners top-left, top-right, bottom-right,
// bottom-left (the pipe: outer start, outer end, inner end, inner start) and
// leave x, the position along the member, to the caller. They return the
// quads written, or -1, writing nothing, when `quads` is too short.
inline constexpr int QUAD_FLOATS = 12;

// ---- pipe ----
// RING_SECTION_POINTS  Outer ring then inner ring of N = n m points: fibre i
// spans (i - 1.5) 2pi/n ... (i - 0.5) 2pi/n in m steps, so fibre 1 is
// centred on +h. N = 0 for n or m below 1.
void RING_SECTION_POINTS(const float& d, const float& t, const std::int32_t& n, std::span<SectionPoint> points,
                         std::int32_t& ring_size, const std::int32_t& m);
// RING_EDGE_PAIRS  Edges of the pipe prism over four rings of N points
// (front outer, front inner, back outer, back inner): each ring closed, then
// the longitudinal edges at the fibre boundaries; 4N + 2 ceil(N / m) edges.
void RING_EDGE_PAIRS(std::span<OutlineEdge> edges, const std::int32_t& ring_size, std::int32_t& edge_count,
                     const std::int32_t& m);
// PIPE_FACE_QUADS  n quads; quad k spans (k - 2.5) 2pi/n ... (k - 1.5) 2pi/n.
std::int32_t PIPE_FACE_QUADS(const float& d, const float& t, const std::int32_t& n, std::span<float> quads);

// ---- box tube ----
// Cells: four corners (top-left, top-right, bottom-left, bottom-right), nf
// top-wall cells and nf bottom-wall cells from the left, ns left-wall cells
// and ns right-wall cells from the top; 4 + 2 nf + 2 ns.
void BOX_TUBE_CELLS(const float& h, const float& b, const float& tf, const float& tw, const std::int32_t& ns,
                    const std::int32_t& nf, std::span<SectionCell> cells, std::int32_t& cell_count);
// Prism: 8 points (outer, inner outline), 24 edges, first count 4.
void BOX_TUBE_PRISM_POINTS(const float& h, const float& b, const float& tf, const float& tw,
                           std::span<OutlineEdge> edges, std::int32_t& first_count, std::int32_t& edge_count,
                           std::span<SectionPoint> points, std::int32_t& point_count);
std::int32_t BOX_TUBE_FACE_QUADS(const float& h, const float& b, const float& tf, const float& tw,
                                 const std::int32_t& ns, const std::int32_t& nf, std::span<float> quads);

// ---- H shape ----
// Cells: the flange cells over and under the web, each flange in a left and
// a right part of mf / 2 cells (integer division) of width (B - tw) / mf,
// top flange before bottom, then nw web cells from the top; 2 + 4 (mf / 2)
// + nw.
void H_SHAPE_CELLS(const float& h, const float& b, const float& tf, const float& tw, const std::int32_t& nw,
                   const std::int32_t& mf, std::span<SectionCell> cells, std::int32_t& cell_count);
// Prism: 12 points clockwise from the top-left, 36 edges, first count 6.
void H_SHAPE_PRISM_POINTS(const float& h, const float& b, const float& tf, const float& tw,
                          std::span<OutlineEdge> edges, std::int32_t& first_count, std::int32_t& edge_count,
                          std::span<SectionPoint> points);
std::int32_t H_SHAPE_FACE_QUADS(const float& h, const float& b, const float& tf, const float& tw,
                                const std::int32_t& nw, const std::int32_t& mf, std::span<float> quads);

// ---- rectangle ----
// nr rows from the top, nc cells a row from the left.
void GRID_SECTION_CELLS(const float& h, const float& b, const std::int32_t& nc, const std::int32_t& nr,
                        std::span<SectionCell> cells, std::int32_t& cell_count);
std::int32_t GRID_SECTION_FACE_QUADS(const float& h, const float& b, const std::int32_t& nc, const std::int32_t& nr,
                                     const float& unused, std::span<float> quads);
// With cover strips ct (top), cb, cl, cr: a width of exactly 0 among cb, cl,
// cr takes ct (and the cell routine writes it back). The core grid, then the
// top-left corner, top strip, top-right corner, the left and right strip
// cells of each core row, bottom-left corner, bottom strip, bottom-right
// corner; (nc + 2)(nr + 2) cells.
void COVERED_SECTION_CELLS(const float& h, const float& b, float& ct, float& cb, float& cl, float& cr,
                           const std::int32_t& nc, const std::int32_t& nr, std::span<SectionCell> cells,
                           std::int32_t& cell_count);
std::int32_t COVERED_SECTION_FACE_QUADS(const float& h, const float& b, const float& ct, const float& cb,
                                        const float& cl, const float& cr, const std::int32_t& nc,
                                        const std::int32_t& nr, const float& unused, std::span<float> quads);
// Rectangle prisms: 4 corners, then the nb bars from the fibre positions
// after the concrete cells (nc nr of them, (nc + 2)(nr + 2) with covers);
// P = nb + 4 points, P + 8 edges, first count 2. The spring model's
// placeholder is the plain prism 60 by 10 without bars.
void GRID_OUTLINE_POINTS(const float& h, const float& b, const std::int32_t& nc, const std::int32_t& nr,
                         const std::int32_t& nb, std::span<OutlineEdge> edges, std::int32_t& first_count,
                         std::int32_t& edge_count, std::span<SectionPoint> points, std::int32_t& point_count,
                         std::span<const SectionPoint> fibres);
void COVERED_OUTLINE_POINTS(const float& h, const float& b, const float& unused, const std::int32_t& nc,
                            const std::int32_t& nr, const std::int32_t& nb, std::span<OutlineEdge> edges,
                            std::int32_t& first_count, std::int32_t& edge_count, std::span<SectionPoint> points,
                            std::int32_t& point_count, std::span<const SectionPoint> fibres);
void SPRING_OUTLINE_POINTS(const float& h, const float& b, const std::int32_t& nc, const std::int32_t& nr,
                           const std::int32_t& nb, std::span<OutlineEdge> edges, std::int32_t& first_count,
                           std::int32_t& edge_count, std::span<SectionPoint> points, std::int32_t& point_count,
                           std::span<const SectionPoint> fibres);

// ---- circle ----
// Prism: 72 points every 5 degrees, then the last nb of the F fibre
// positions (the bars); P = 72 + nb, 144 + P edges, first count 36.
void CIRCLE_OUTLINE_POINTS(const std::int32_t& nb, const float& r, std::span<SectionPoint> points,
                           std::span<OutlineEdge> edges, std::int32_t& first_count, std::int32_t& edge_count,
                           const std::int32_t& fibre_count, std::int32_t& point_count,
                           std::span<const SectionPoint> fibres);
// CIRCLE_FIBRE_MESH  Equal-area mesh of a circle with bars: core R - c in nr
// rings; S disk spokes, ring q the rounded pi((q+1)^2 - q^2) l^2 / A0 spokes
// (a fraction of 0.1 or more rounds up), the cover ring likewise. Spokes and
// the edges between neighbouring spokes of a ring; the counts are returned
// through spoke_count and edge_count.
void CIRCLE_FIBRE_MESH(const float& r, const float& cover, const std::int32_t& nr, const std::int32_t& sectors,
                       const std::int32_t& unused_bars, std::span<OutlineEdge> edges, std::span<Spoke> spokes,
                       std::int32_t& spoke_count, std::int32_t& edge_count);
// CIRCLE_RING_MESH  nr rings of S spokes each, the angle restarting at 0.
void CIRCLE_RING_MESH(const float& r, const std::int32_t& nr, const std::int32_t& sectors,
                      std::span<OutlineEdge> edges, std::span<Spoke> spokes, std::int32_t& spoke_count,
                      std::int32_t& edge_count);

// Spokes of ring q of CIRCLE_FIBRE_MESH: x cells, rounded up from a fraction
// of 0.1.
std::int32_t mesh_cell_count(float x);

}  // namespace appkit

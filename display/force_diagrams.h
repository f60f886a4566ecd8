// display/force_diagrams.h, namespace dyn::disp
// Geometry of the member force diagrams of the wireframe window: per
// diagram a row of base points on the (moved) member axis and a matching row
// of offset vectors; the window draws base + factor x offset. The Mz diagram
// stands along the member's local y, the My diagram along local z.
//
// Common arguments:
// k            layout kind 1..4 of the member's element: positions (1, 2),
//              (2, 3), (1, 2, 3), (2, 3, 4); another kind writes nothing.
// xyz          Mat1(3, N) node coordinates; nodes outside it write nothing.
// my, mz       five floats per member (position p of member m at
//              5 (m - 1) + p - 1).
// axes         Mat1(9, members) member axis matrices.
// set          vector set 0, 1, 2, other = the fourth; each three floats per
//              node, node i at 3 (i - 1).
// f            magnification of the node vectors; direction as the
//              projection's selector (1 x, 2 y, 3 z, 4 none, other all).
// exceed       out: [0] for Mz, [1] for My: 1 when threshold < |ordinate| at
//              a position used, else 0.
#pragma once

#include <cstdint>
#include <span>

#include "platform/num/array.h"

namespace dyn::disp {

struct NodeVectorSets {
    std::span<const float> v1, v2, v3, v4;
};

// MOMENT_DIAGRAM_GEOMETRY  Ten base points Pi', Pi', M', Pj', Pj' twice and
// ten offsets (30 floats each): two positions give the end values and their
// mean at M'; three give the three values.
void MOMENT_DIAGRAM_GEOMETRY(const int& k, const int& i_node, const int& j_node, Mat1<const float> xyz,
                             std::span<float> offsets, std::span<float> base, const int& m,
                             std::span<const float> my, std::span<const float> mz, Mat1<const float> axes,
                             const int& set, const float& f, const NodeVectorSets& vectors,
                             std::span<std::int32_t, 2> exceed, const float& threshold, const int& direction);

// SHEAR_DIAGRAM_FROM_MOMENTS  Twelve base points Pi', Pi', M', M', Pj', Pj'
// twice and twelve offsets (36 floats each): the moment differences between
// positions over the segment lengths L1 (and L2). sign_y / sign_z = 1 when
// the first shear from Mz / My is not positive; both cleared first.
// A segment length of 0 gives a shear of 0 there (no division by zero).
void SHEAR_DIAGRAM_FROM_MOMENTS(const int& k, const int& i_node, const int& j_node, Mat1<const float> xyz,
                                std::span<float> offsets, std::span<float> base, const int& m,
                                std::span<const float> my, std::span<const float> mz,
                                Mat1<const float> axes, const int& set, const float& f,
                                const NodeVectorSets& vectors, std::span<std::int32_t, 2> exceed,
                                const float& threshold, const int& direction, const float& l1,
                                const float& l2, int& sign_z, int& sign_y);

// SHEAR_DIAGRAM_FROM_VALUES  The same layout as a step diagram of the values
// reported at the positions (the middle one of three is not drawn); the
// segment lengths are not read.
void SHEAR_DIAGRAM_FROM_VALUES(const int& k, const int& i_node, const int& j_node, Mat1<const float> xyz,
                               std::span<float> offsets, std::span<float> base, const int& m,
                               std::span<const float> my, std::span<const float> mz,
                               Mat1<const float> axes, const int& set, const float& f,
                               const NodeVectorSets& vectors, std::span<std::int32_t, 2> exceed,
                               const float& threshold, const int& direction, const float& l1,
                               const float& l2, int& sign_z, int& sign_y);

}  // namespace dyn::disp

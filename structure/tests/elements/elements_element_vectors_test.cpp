// Element vector transforms: each triple by its end's matrix, the inverse
// by the transpose for any mode but 1, against products written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure/beams/element_vectors.h"

namespace {

using dyn::TRANSFORM_VEC12;

// R w: R by columns, (r, c) at r + 3 c (0-based).
std::vector<double> times(const std::vector<double>& R, const double* v, bool transpose)
{
    std::vector<double> w(3, 0.0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) w[r] += (transpose ? R[c + 3 * r] : R[r + 3 * c]) * v[c];
    return w;
}

// Two different rotations, so that the ends cannot be confused.
std::vector<double> rotation(double a, double b)
{
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    // Rz(a) Ry(b), by columns.
    return {ca * cb, sa * cb, -sb, -sa, ca, 0.0, ca * sb, sa * sb, cb};
}

TEST(VectorTransform, RoundTripAndDirection)
{
    // Λ: member x along global y (rows = member axes in node components).
    const std::vector<double> L{0, -1, 0, 1, 0, 0, 0, 0, 1};   // by columns
    std::vector<double> v(12), w(12), back(12);
    for (int i = 0; i < 12; ++i) v[i] = i + 1;
    TRANSFORM_VEC12(1, Vec1<const double>(v), Mat1<const double>(L.data(), 3, 3),
                    Mat1<const double>(L.data(), 3, 3), Vec1<double>(w));
    EXPECT_DOUBLE_EQ(w[0], 2.0);    // member x = global y component
    EXPECT_DOUBLE_EQ(w[1], -1.0);
    TRANSFORM_VEC12(2, Vec1<const double>(w), Mat1<const double>(L.data(), 3, 3),
                    Mat1<const double>(L.data(), 3, 3), Vec1<double>(back));
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(back[i], v[i]);
}

TEST(VectorTransform, EachEndByItsOwnMatrixAndEveryOtherModeTransposes)
{
    const std::vector<double> Ri = rotation(0.3, -0.7), Rj = rotation(-1.1, 0.4);
    std::vector<double> v(12);
    for (int i = 0; i < 12; ++i) v[i] = std::sin(1.0 + i);
    for (int mode : {1, 0, 2, -1}) {
        SCOPED_TRACE(mode);
        std::vector<double> w(12), back(12);
        TRANSFORM_VEC12(mode, Vec1<const double>(v), Mat1<const double>(Ri.data(), 3, 3),
                        Mat1<const double>(Rj.data(), 3, 3), Vec1<double>(w));
        for (int t = 0; t < 4; ++t) {
            const std::vector<double> ref = times(t < 2 ? Ri : Rj, v.data() + 3 * t, mode != 1);
            for (int r = 0; r < 3; ++r) EXPECT_NEAR(w[3 * t + r], ref[r], 1e-15);
        }
        // The inverse: the other direction with the same orthonormal matrices.
        TRANSFORM_VEC12(mode == 1 ? 2 : 1, Vec1<const double>(w), Mat1<const double>(Ri.data(), 3, 3),
                        Mat1<const double>(Rj.data(), 3, 3), Vec1<double>(back));
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(back[i], v[i], 1e-14);
        // In place: the output may be the input.
        std::vector<double> same = v;
        TRANSFORM_VEC12(mode, Vec1<const double>(same), Mat1<const double>(Ri.data(), 3, 3),
                        Mat1<const double>(Rj.data(), 3, 3), Vec1<double>(same));
        for (int i = 0; i < 12; ++i) EXPECT_EQ(same[i], w[i]);
    }
}

TEST(VectorTransform, NodeSixAndOneTriple)
{
    const std::vector<double> R = rotation(0.8, 0.2);
    const std::vector<double> v{1.0, -2.0, 0.5, 3.0, 0.25, -1.5};
    for (int mode : {1, 2}) {
        std::vector<double> w(6), t(3);
        dyn::TRANSFORM_VEC6(mode, Vec1<const double>(v), Mat1<const double>(R.data(), 3, 3), Vec1<double>(w));
        dyn::ROTATE_VEC3(mode, Vec1<const double>(v.data() + 3, 3), Mat1<const double>(R.data(), 3, 3),
                         Vec1<double>(t));
        for (int h = 0; h < 2; ++h) {
            const std::vector<double> ref = times(R, v.data() + 3 * h, mode != 1);
            for (int r = 0; r < 3; ++r) EXPECT_NEAR(w[3 * h + r], ref[r], 1e-15);
        }
        for (int r = 0; r < 3; ++r) EXPECT_EQ(t[r], w[3 + r]);
    }
}

}  // namespace

// Force diagram geometry: the ordinates against the member results, the
// shear from moments as the moment difference over the segment length.
#include <gtest/gtest.h>

#include <vector>

#include "display/force_diagrams.h"

using namespace dyn::disp;

namespace {

// Member 1 from (0,0,0) to (10,0,0), local y = (0,1,0), z = (0,0,1).
struct Fixture {
    std::vector<float> xyz{0, 0, 0, 10, 0, 0};
    std::vector<float> axes{1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<float> my{1, 2, 3, 4, 5}, mz{10, 20, 30, 40, 50};
    std::vector<float> disp{0, 0, 0, 1, 2, 3};
    std::vector<float> offsets = std::vector<float>(36, -9.0f), base = std::vector<float>(36, -9.0f);
    std::array<std::int32_t, 2> exceed{7, 7};
    Mat1<const float> nodes() const { return Mat1<const float>(xyz.data(), 3, 2); }
    Mat1<const float> ax() const { return Mat1<const float>(axes.data(), 9, 1); }
    NodeVectorSets sets() const { return {disp, {}, {}, {}}; }
    float off(int k, int c) const { return offsets[static_cast<std::size_t>(3 * (k - 1) + c)]; }
    float at(int k, int c) const { return base[static_cast<std::size_t>(3 * (k - 1) + c)]; }
};

}  // namespace

TEST(MomentDiagram, TwoAndThreePositions)
{
    Fixture f;
    MOMENT_DIAGRAM_GEOMETRY(2, 1, 2, f.nodes(), f.offsets, f.base, 1, f.my, f.mz, f.ax(), 0, 1.0f, f.sets(),
                            f.exceed, 25.0f, 0);
    // Kind 2: positions 2 and 3. Mz along y: 20, 25, 30; My along z: 2, 2.5, 3.
    EXPECT_EQ(f.off(2, 1), 20.0f);
    EXPECT_EQ(f.off(3, 1), 25.0f);
    EXPECT_EQ(f.off(4, 1), 30.0f);
    EXPECT_EQ(f.off(8, 2), 2.5f);
    EXPECT_EQ(f.off(1, 1), 0.0f);
    EXPECT_EQ(f.off(2, 2), 0.0f);   // the Mz diagram lies in the x-y plane
    EXPECT_EQ(f.at(4, 0), 11.0f);   // the j end moved by its displacement
    EXPECT_EQ(f.at(3, 0), 5.5f);
    EXPECT_EQ(f.exceed[0], 1);
    EXPECT_EQ(f.exceed[1], 0);

    MOMENT_DIAGRAM_GEOMETRY(4, 1, 2, f.nodes(), f.offsets, f.base, 1, f.my, f.mz, f.ax(), 0, 0.0f, f.sets(),
                            f.exceed, 40.0f, 0);
    EXPECT_EQ(f.off(2, 1), 20.0f);
    EXPECT_EQ(f.off(3, 1), 30.0f);
    EXPECT_EQ(f.off(4, 1), 40.0f);
    EXPECT_EQ(f.exceed[0], 0);   // a threshold equal to the largest ordinate
    EXPECT_EQ(f.at(4, 0), 10.0f);

    f.exceed = {7, 7};
    MOMENT_DIAGRAM_GEOMETRY(5, 1, 2, f.nodes(), f.offsets, f.base, 1, f.my, f.mz, f.ax(), 0, 1.0f, f.sets(),
                            f.exceed, 0.0f, 0);
    EXPECT_EQ(f.exceed[0], 7);   // no kind: nothing written
}

TEST(ShearFromMoments, DifferenceOverLength)
{
    Fixture f;
    int sz = 9, sy = 9;
    SHEAR_DIAGRAM_FROM_MOMENTS(1, 1, 2, f.nodes(), f.offsets, f.base, 1, f.my, f.mz, f.ax(), 0, 1.0f, f.sets(),
                               f.exceed, 1.5f, 4, 5.0f, 5.0f, sz, sy);
    // (Mz2 - Mz1) / L1 = 10 / 5 = 2 along y; (My2 - My1) / 5 = 0.2 along z.
    for (int k = 2; k <= 5; ++k) EXPECT_FLOAT_EQ(f.off(k, 1), 2.0f);
    for (int k = 8; k <= 11; ++k) EXPECT_FLOAT_EQ(f.off(k, 2), 0.2f);
    EXPECT_EQ(f.at(6, 0), 10.0f);   // direction 4: the undeformed member
    EXPECT_EQ(f.exceed[0], 1);
    EXPECT_EQ(f.exceed[1], 0);
    EXPECT_EQ(sy, 0);
    EXPECT_EQ(sz, 0);

    // Three positions: two segments, and equal moments give 0 (not positive).
    f.mz = {10, 10, 16, 0, 0};
    SHEAR_DIAGRAM_FROM_MOMENTS(3, 1, 2, f.nodes(), f.offsets, f.base, 1, f.my, f.mz, f.ax(), 0, 1.0f, f.sets(),
                               f.exceed, 100.0f, 0, 4.0f, 3.0f, sz, sy);
    EXPECT_FLOAT_EQ(f.off(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(f.off(5, 1), 2.0f);
    EXPECT_EQ(sy, 1);
    SHEAR_DIAGRAM_FROM_MOMENTS(0, 1, 2, f.nodes(), f.offsets, f.base, 1, f.my, f.mz, f.ax(), 0, 1.0f, f.sets(),
                               f.exceed, 100.0f, 0, 4.0f, 3.0f, sz, sy);
    EXPECT_EQ(sy, 0);   // cleared even without a kind
}

TEST(ShearFromValues, StepOfThePositionValues)
{
    Fixture f;
    f.mz = {-4, 6, 8, 0, 0};
    int sz = 9, sy = 9;
    SHEAR_DIAGRAM_FROM_VALUES(3, 1, 2, f.nodes(), f.offsets, f.base, 1, f.my, f.mz, f.ax(), 0, 1.0f, f.sets(),
                              f.exceed, 7.0f, 0, 0.0f, 0.0f, sz, sy);
    EXPECT_EQ(f.off(2, 1), -4.0f);
    EXPECT_EQ(f.off(3, 1), -4.0f);
    EXPECT_EQ(f.off(4, 1), 8.0f);
    EXPECT_EQ(f.off(5, 1), 8.0f);
    EXPECT_EQ(f.exceed[0], 1);
    EXPECT_EQ(sy, 1);
    EXPECT_EQ(sz, 0);
}

// Grid-line offsets against hand values on a 4 x 3 grid of 3 levels:
// single points in one frame and in all, an interpolated run with its ends
// given in either order, and a run over a zero span.
#include <gtest/gtest.h>

#include "modelwork/editing/grid_offsets.h"

namespace {

using namespace mw;

constexpr int NX = 4, NY = 3, NL = 3;

std::vector<GridNodeRecord> grid(float x_span = 600)
{
    std::vector<GridNodeRecord> g(NX * NY * NL);
    for (int l = 1; l <= NL; ++l)
        for (int y = 1; y <= NY; ++y)
            for (int x = 1; x <= NX; ++x) {
                GridNodeRecord& r = g[std::size_t(GRID_NODE_INDEX(x, y, l, NX, NY) - 1)];
                r.base[0] = float(x - 1) * x_span, r.base[1] = float(y - 1) * 500, r.base[2] = float(l - 1) * 350;
                r.level = l, r.y_line = y, r.x_line = x;
                r.offset[2] = 7;   // the normal offset of a plan must stay
            }
    return g;
}

const GridNodeRecord& at(const std::vector<GridNodeRecord>& g, int x, int y, int l)
{
    return g[std::size_t(GRID_NODE_INDEX(x, y, l, NX, NY) - 1)];
}

TEST(GridOffsets, NodeNumbering)
{
    EXPECT_EQ(GRID_NODE_INDEX(1, 1, 1, NX, NY), 1);
    EXPECT_EQ(GRID_NODE_INDEX(2, 1, 1, NX, NY), 2);
    EXPECT_EQ(GRID_NODE_INDEX(1, 2, 1, NX, NY), 1 + NX);
    EXPECT_EQ(GRID_NODE_INDEX(1, 1, 2, NX, NY), 1 + NX * NY);
    EXPECT_FLOAT_EQ(INTERPOLATE_OFFSET(0, 1, 10, 3, 5), 2);
    EXPECT_FLOAT_EQ(INTERPOLATE_OFFSET(4, 1, 4, 3, 5), 1);
}

TEST(GridOffsets, SinglePointInOneLevelOrAll)
{
    for (int shown : {2, 0}) {
        auto g = grid();
        int s = 3, e = 3;
        float as = 5, ae = 0, bs = -3, be = 0;
        SET_GRID_NODE_OFFSETS(g, 0, 1, shown, s, e, 1, 2, as, ae, bs, be, NL, NX, NY);
        for (int l = 1; l <= NL; ++l) {
            const bool set = shown == 0 || l == shown;
            EXPECT_EQ(at(g, 3, 2, l).offset[0], set ? 5.0f : 0.0f) << "shown " << shown << " level " << l;
            EXPECT_EQ(at(g, 3, 2, l).offset[1], set ? -3.0f : 0.0f);
            EXPECT_EQ(at(g, 3, 2, l).offset[2], 7.0f);
        }
        EXPECT_EQ(at(g, 2, 2, 2).offset[0], 0.0f);
    }
}

TEST(GridOffsets, InterpolatedRunInEitherOrder)
{
    // Y elevation of Y line 3, fixed level 2, run X1..X4, a from 0 to 6.
    struct Case { int s, e; float as, ae; } cases[] = {{1, 4, 0, 6}, {4, 1, 6, 0}};
    for (const Case& c : cases) {
        auto g = grid();
        int s = c.s, e = c.e;
        float as = c.as, ae = c.ae, bs = 1, be = 1;
        SET_GRID_NODE_OFFSETS(g, 1, 2, 3, s, e, 1, 2, as, ae, bs, be, NL, NX, NY);
        const float want[] = {0, 2, 4, 6};
        for (int x = 1; x <= 4; ++x) {
            EXPECT_NEAR(at(g, x, 3, 2).offset[0], want[x - 1], 1e-5) << "X" << x << " from " << c.s;
            EXPECT_EQ(at(g, x, 3, 2).offset[2], 1.0f);
        }
        EXPECT_EQ(at(g, 2, 2, 2).offset[0], 0.0f);   // another frame
        EXPECT_EQ(s, 1);                                // the caller sees the ends exchanged
        EXPECT_EQ(as, 0.0f);
    }
}

TEST(GridOffsets, ZeroSpanGivesTheStartOffsets)
{
    auto g = grid(0.0f);
    int s = 1, e = 3;
    float as = 2, ae = 9, bs = 3, be = 9;
    SET_GRID_NODE_OFFSETS(g, 1, 1, 1, s, e, 1, 1, as, ae, bs, be, NL, NX, NY);
    for (int x = 1; x <= 3; ++x) {
        EXPECT_EQ(at(g, x, 1, 1).offset[0], 2.0f);
        EXPECT_EQ(at(g, x, 1, 1).offset[1], 3.0f);
    }
    // Lines past the grid write nothing.
    auto small = grid();
    s = 9, e = 9;
    SET_GRID_NODE_OFFSETS(small, 0, 1, 0, s, e, 1, 9, as, ae, bs, be, NL, NX, NY);
}

}  // namespace

// The member symbols against hand values: the axis arrows of a member
// turned about its own axis, and the rigid-zone segments along members of
// any direction.
#include <cmath>

#include <gtest/gtest.h>

#include "modelwork/drawing/member_symbols.h"

namespace {

using namespace mw;

NodeRecord at(float x, float y, float z)
{
    NodeRecord n;
    n.x = x, n.y = y, n.z = z;
    return n;
}

// A member from (1, 2, 3) to (1, 6, 3) along +y, turned 30 degrees about
// its axis: local x = (0, 1, 0), local y = (-c, 0, s), local z = (s, 0, c)
// with c = cos 30, s = sin 30 (x cross y = z). M = (1, 4, 3), L = 10:
// tips M + 10 e, barbs M + 7 e +- 3 e' (e' = local z for the x arrow,
// local x for the y and z arrows).
TEST(MemberLocalAxes, ArrowsOfATurnedMemberAtTheirHandValues)
{
    const double c = std::sqrt(3.0) / 2, s = 0.5;
    const std::vector<NodeRecord> nodes = {at(9, 9, 9), at(1, 2, 3), at(1, 6, 3)};
    // Row by row, the local axes as columns.
    const float R[9] = {0, float(-c), float(s), 1, 0, 0, 0, float(s), float(c)};
    const double want[10][3] = {
        {1, 4, 3},                                     // M
        {1, 14, 3},                                    // x tip
        {1 + 3 * s, 11, 3 + 3 * c},                    // x barbs: 7 x +- 3 z
        {1 - 3 * s, 11, 3 - 3 * c},
        {1 - 10 * c, 4, 3 + 10 * s},                   // y tip
        {1 - 7 * c, 4 + 3, 3 + 7 * s},                 // y barbs: 7 y +- 3 x
        {1 - 7 * c, 4 - 3, 3 + 7 * s},
        {1 + 10 * s, 4, 3 + 10 * c},                   // z tip
        {1 + 7 * s, 4 + 3, 3 + 7 * c},                 // z barbs: 7 z +- 3 x
        {1 + 7 * s, 4 - 3, 3 + 7 * c},
    };
    float points[30] = {};
    MEMBER_LOCAL_AXES(2, 3, nodes, points, R, 10.0f);
    for (int p = 0; p < 10; ++p)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(points[3 * p + k], want[p][k], 1e-5) << "point " << p << " component " << k;

    // An end node outside the array: ten points at the origin.
    for (float& v : points) v = 7.0f;
    MEMBER_LOCAL_AXES(2, 4, nodes, points, R, 10.0f);
    for (float v : points) EXPECT_EQ(v, 0.0f);
}

// The zone runs along the member for its length, from the named end,
// measured in 3-D: a diagonal (3, 4, 0) member, one whose coordinate
// differences add up to 0, one along -x and one rising in space; two
// coincident nodes have no direction.
TEST(MemberEndSegment, TheZoneRunsAlongTheMemberWhateverItsDirection)
{
    struct Case {
        const char* what;
        NodeRecord i, j;
        int mode;
        float length;
        int mode_after;
        float want[6];
    };
    const Case cases[] = {
        {"diagonal, i end", at(0, 0, 0), at(3, 4, 0), 1, 0.5f, 1, {0, 0, 0, 0.3f, 0.4f, 0}},
        {"differences summing to 0, j end", at(0, 0, 0), at(2, -2, 0), 2, 1.0f, 2,
         {float(2 - 1 / std::sqrt(2.0)), float(-2 + 1 / std::sqrt(2.0)), 0, 2, -2, 0}},
        {"along -x, i end towards j", at(5, 1, 1), at(1, 1, 1), 1, 0.5f, 1, {5, 1, 1, 4.5f, 1, 1}},
        // (2, 3, 6) is 7 long: 1.4 of it is a fifth.
        {"in space, j end", at(1, 1, 1), at(3, 4, 7), 2, 1.4f, 2, {3 - 0.4f, 4 - 0.6f, 7 - 1.2f, 3, 4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int mode = c.mode;
        float seg[6] = {};
        MEMBER_END_SEGMENT(mode, c.i, c.j, c.length, seg);
        EXPECT_EQ(mode, c.mode_after);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(seg[k], c.want[k], 1e-6) << k;
        EXPECT_NEAR(std::hypot(seg[3] - seg[0], seg[4] - seg[1], seg[5] - seg[2]), c.length, 1e-6);
    }
    int mode = 1;
    float seg[6] = {9, 9, 9, 9, 9, 9};
    MEMBER_END_SEGMENT(mode, at(1, 2, 3), at(1, 2, 3), 1.0f, seg);
    EXPECT_EQ(mode, 0);
    for (float v : seg) EXPECT_EQ(v, 9.0f);   // nothing written
}

}  // namespace

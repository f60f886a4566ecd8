// Wall, opening and floor points against the wall's own geometry, and the
// bilinear interpolation of opening corners against a direct evaluation.
#include <gtest/gtest.h>

#include <vector>

#include "display/tests/display_fixture.h"

#include "display/solid_points.h"
#include "display/wall_floor_points.h"

using namespace dyn::disp;

namespace {

// k counts from 0 and each point takes three floats, so point 3 is buf[9] to buf[11]. The index is
// not checked: buf must hold at least 3k + 3 values.
Point3 point(const std::vector<float>& buf, int k)
{
    return {buf[static_cast<std::size_t>(3 * k)], buf[static_cast<std::size_t>(3 * k + 1)], buf[static_cast<std::size_t>(3 * k + 2)]};
}

void expect_near(const Point3& a, const Point3& b)
{
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[static_cast<std::size_t>(c)], b[static_cast<std::size_t>(c)], 1e-4);
}

}  // namespace

TEST(PanelPoints, WallSlabAtItsCorners)
{
    const Point3 n1{0, 0, 0}, n2{100, 0, 0}, n3{0, 0, 50}, n4{100, 0, 50};
    // Neither 9 is a possible result here, so the checks also prove that both values were written.
    float cx = 9, cy = 9;
    MEMBER_DIR_XY(n1, n2, cx, cy);
    EXPECT_EQ(cx, 1.0f);
    EXPECT_EQ(cy, 0.0f);
    std::vector<float> buf(100);
    int n = 0;
    PANEL_OUTLINE(n, buf, 1.0f, 10.0f, cx, cy);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(point(buf, 0), (Point3{0, 0, 10}));
    EXPECT_EQ(point(buf, 3), (Point3{0, 0, -10}));
    PANEL_POINTS(n, buf, dfix::AXES_X, {0, 0, 0}, n1, n2, n3, n4, 1.0f, dfix::identity_view(), DRAW_NORMAL);
    // The 10 given to the outline moves the corners in from the node levels: 0 + 10 = 10 at N1 and
    // N2, 50 - 10 = 40 at N3 and N4. Points 4 to 7 repeat the first four, hence k % 4.
    const Point3 expected[4] = {{0, 0, 10}, {100, 0, 10}, {0, 0, 40}, {100, 0, 40}};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(point(buf, k), expected[k % 4]) << k;

    // Both ends are the same node, so there is no direction to normalise; the result is (0, 0),
    // not a division by zero.
    MEMBER_DIR_XY(n1, n1, cx, cy);
    EXPECT_EQ(cx, 0.0f);
    EXPECT_EQ(cy, 0.0f);
}

TEST(PanelPoints, OpeningOnItsCornersAndMoved)
{
    std::vector<float> buf(100);
    int n = 0;
    PANEL_OUTLINE(n, buf, 1.0f, 0.0f, 0.6f, 0.8f);
    const Point3 c[4] = {{1, 0, 1}, {3, 0, 1}, {1, 0, 2}, {3, 0, 2}};
    const Point3 r{10, 20, 30};
    PANEL2_POINTS(n, buf, dfix::AXES_X, {0, 0, 0}, c[0], c[1], c[2], c[3], 1.0f, dfix::identity_view(), 0, r);
    for (int k = 0; k < 8; ++k) {
        const Point3 e{c[k % 4][0] + 10, c[k % 4][1] + 20, c[k % 4][2] + 30};
        EXPECT_EQ(point(buf, k), e) << k;
    }
    // The outline has to be built again, because PANEL2_POINTS left its finished points in the
    // same buffer.
    PANEL_OUTLINE(n, buf, 1.0f, 0.0f, 0.6f, 0.8f);
    // The origin (10, 20, 30) cancels the shift r, which leaves corner + 2 x displacement: point 0
    // is (1, 0, 1) + 2 x (1, 0, 0), point 7 is (3, 0, 2) + 2 x (1, 1, 1).
    PANEL2_POINTS_DISP({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, 2.0f, n, buf, dfix::AXES_X, {10, 20, 30}, c[0],
                       c[1], c[2], c[3], 1.0f, dfix::identity_view(), 0, r);
    EXPECT_EQ(point(buf, 0), (Point3{3, 0, 1}));
    EXPECT_EQ(point(buf, 7), (Point3{5, 2, 4}));
}

TEST(Panel2CornerDisp, BilinearReproducesTheCorners)
{
    const Point3 u1{1, -2, 3}, u2{4, 0, -1}, u3{-2, 5, 2}, u4{7, 1, 0};
    const float l1 = 4.0f, l2 = 2.0f;
    // Independent bilinear interpolation of the four node values.
    const auto reference = [&](float xi, float eta, int c) {
        // s and t run from 0 to 1 across the wall, with u1 at (0, 0), u2 at (l1, 0), u3 at (0, l2)
        // and u4 at (l1, l2).
        const float s = xi / l1, t = eta / l2;
        return (1 - s) * (1 - t) * u1[c] + s * (1 - t) * u2[c] + (1 - s) * t * u3[c] + s * t * u4[c];
    };
    struct Case { std::array<float, 4> rect; };
    // Each rectangle is x, y, width, height: the second has corners at x 1 and 3, y 0.5 and 1.5.
    const Case cases[] = {{{0, 0, 4, 2}}, {{1, 0.5f, 2, 1}}, {{0.25f, 1.5f, 3.5f, 0.25f}}};
    for (const Case& cs : cases) {
        Point3 d[4];
        PANEL2_CORNER_DISP(0, u1, u2, u3, u4, d[0], d[1], d[2], d[3], l1, l2, cs.rect, 0.6f, 0.8f);
        const float xs[4] = {cs.rect[0], cs.rect[0] + cs.rect[2], cs.rect[0], cs.rect[0] + cs.rect[2]};
        const float ys[4] = {cs.rect[1], cs.rect[1], cs.rect[1] + cs.rect[3], cs.rect[1] + cs.rect[3]};
        for (int j = 0; j < 4; ++j)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(d[j][c], reference(xs[j], ys[j], c), 1e-5);
    }
    // The whole wall as the opening: the corners are the node values.
    Point3 d[4];
    PANEL2_CORNER_DISP(0, u1, u2, u3, u4, d[0], d[1], d[2], d[3], l1, l2, std::array<float, 4>{0, 0, 4, 2}, 1, 0);
    EXPECT_EQ(d[0], u1);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(d[3][c], u4[c], 1e-6);
    // A wall of zero extent stays finite.
    PANEL2_CORNER_DISP(0, u1, u2, u3, u4, d[0], d[1], d[2], d[3], 0.0f, 0.0f, std::array<float, 4>{1, 1, 1, 1}, 1, 0);
    // With no extent to divide by, even the corner opposite the first takes the value of u1.
    EXPECT_EQ(d[3], u1);
}

TEST(WallMarks, MidAndEndMarks)
{
    const Point3 n1{0, 0, 0}, n2{100, 0, 0}, n3{0, 0, 50}, n4{100, 0, 50}, z{};
    std::vector<float> buf(30);
    int n = 0;
    WALL_MID_MARK_POINTS(z, z, z, z, 1.0f, n, buf, 0, {0, 0, 0}, n1, n2, n3, n4, 1.0f, dfix::identity_view());
    ASSERT_EQ(n, 8);
    expect_near(point(buf, 0), (Point3{30, 0, 15}));     // 0.3 of W1-W4
    // Measured from W2, so x falls: 100 - 0.51 x 100 = 49, while z rises to 0.51 x 50 = 25.5.
    expect_near(point(buf, 1), (Point3{49, 0, 25.5f}));  // 0.51 of W2-W3

    // Reference end equally far from N1 and N3: side B.
    WALL_END_MARK_POINTS(0, {0, 0, 25}, {100, 0, 0}, z, z, z, z, 1.0f, n, buf, 0, {0, 0, 0}, n1, n2, n3, n4,
                         1.0f, dfix::identity_view());
    ASSERT_EQ(n, 6);
    expect_near(point(buf, 0), (Point3{0, 0, 10}));   // 0.2 of W1-W3
    // The second point now lies 1 from N3 and 49 from N1, and the mark moves up to 0.74 x 50 = 37.
    WALL_END_MARK_POINTS(1, {0, 0, 25}, {0, 0, 49}, z, z, z, z, 1.0f, n, buf, 0, {0, 0, 0}, n1, n2, n3, n4,
                         1.0f, dfix::identity_view());
    expect_near(point(buf, 0), (Point3{0, 0, 37}));   // side A: 0.74
    EXPECT_EQ(INTERPOLATE(2.0f, 2.0f, 1e30f), 2.0f);
    // The first four arguments are coefficients, not corner values: 1 + 2 x 0.5 + 3 x 2 + 4 x 0.5
    // x 2 = 12.
    EXPECT_EQ(BILINEAR_VALUE(1, 2, 3, 4, 0.5f, 2.0f), (4 * 2.0f + 2) * 0.5f + (3 * 2.0f + 1));
}

TEST(FloorPoints, BottomThenTopRingAndRefusals)
{
    const std::vector<float> xyz{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    // The leading 9 is no node of this four-node table; reading starts at index 1, counted from 0,
    // and passes over it.
    const std::vector<std::int32_t> list{9, 1, 2, 3, 4};
    std::vector<float> buf(24);
    int n = -1;
    FLOOR_POINTS(n, buf, {0, 0, 0}, Mat1<const float>(xyz.data(), 3, 4), list, 1, 4, 300.0f, 20.0f, 1.0f, dfix::identity_view());
    ASSERT_EQ(n, 4);
    // The thickness 20 is split about the level 300, giving 290 and 310. The top ring follows the
    // four bottom points, so point 6 is the third node on top.
    EXPECT_EQ(point(buf, 0), (Point3{0, 0, 290}));
    EXPECT_EQ(point(buf, 6), (Point3{10, 10, 310}));

    const std::vector<float> disp{0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4};
    FLOOR_POINTS_DISP(n, buf, {0, 0, 0}, Mat1<const float>(xyz.data(), 3, 4), disp, list, 1, 4, 300.0f, 20.0f,
                      1.0f, dfix::identity_view(), 0, 10.0f);
    // Node 4 on the bottom ring: 290 plus its displacement 4 times the scale 10.
    EXPECT_EQ(point(buf, 3), (Point3{0, 10, 330}));

    struct Refusal { int first, count; std::size_t buffer; };
    // In turn: the list's 9 is read as a node, the range runs past the list's end, the start is
    // negative, the buffer is one float short of 2 rings x 4 points x 3, and the count is zero.
    const Refusal refusals[] = {{0, 4, 24}, {2, 4, 24}, {-1, 2, 24}, {1, 4, 23}, {1, 0, 24}};
    for (const Refusal& r : refusals) {
        // The fill of 5 shows that a refused call sets n to 0 without touching the start of the
        // buffer.
        std::vector<float> small(r.buffer, 5.0f);
        FLOOR_POINTS(n, small, {0, 0, 0}, Mat1<const float>(xyz.data(), 3, 4), list, r.first, r.count, 0, 1, 1,
                     dfix::identity_view());
        EXPECT_EQ(n, 0);
        EXPECT_EQ(small[0], 5.0f);
    }
}

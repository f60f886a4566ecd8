// Picking and the small drawing geometry of the wireframe window.
#include <gtest/gtest.h>

#include <vector>

#include "display/picking.h"
#include "display/projection.h"

using namespace dyn::disp;

namespace {

// Window axes = model x right, model z up; d = 1: pixels are model units
// about the window centre.
ViewTransform flat()
{
    ViewTransform t{};
    t[0] = {1, 0, 0, 0};
    t[1] = {0, 1, 0, 0};
    t[2] = {0, 0, 1, 0};
    t[3] = {0, 0, 0, 1};
    return t;
}

struct Pick { int member = -1, node = -1; };

Pick pick(const std::vector<float>& xyz, const std::vector<std::int32_t>& nodes, float mx, float my,
          const std::vector<std::int32_t>& visible = {1, 1}, const std::vector<std::int32_t>& groups = {},
          int visible_only = 0)
{
    std::vector<float> projected(2 * xyz.size() / 3);
    const std::array<std::int32_t, 4> extent{0, 200, 0, 100};   // centre (100, 50)
    std::vector<std::int32_t> g = groups.empty() ? std::vector<std::int32_t>(nodes.size() / 2, 1) : groups;
    Pick p;
    PICK_NEAREST_MEMBER(Mat1<const float>(xyz.data(), 3, xyz.size() / 3), static_cast<int>(xyz.size() / 3), flat(),
                        projected, extent, 0.0f, 0.0f,
                        Mat1<const std::int32_t>(nodes.data(), 2, nodes.size() / 2),
                        static_cast<int>(nodes.size() / 2), mx, my, p.member, p.node, {0, 0, 0},
                        Vec1<const std::int32_t>(visible.data(), visible.size()),
                        Vec1<const std::int32_t>(g.data(), g.size()), visible_only);
    return p;
}

}  // namespace

TEST(PickNearestMember, Table)
{
    // Node 1 at the centre (100, 50), node 2 ten right, node 3 ten up
    // (window y 40), node 4 ten left.
    const std::vector<float> xyz{0, 0, 0, 10, 0, 0, 0, 0, 10, -10, 0, 0};
    const std::vector<std::int32_t> nodes{1, 2, 1, 3, 1, 4};
    struct Case { float mx, my; int member, node; };
    const Case cases[] = {
        {108, 50, 1, 2},    // near member 1, nearer its second node
        {101, 48, 2, 1},    // member 2 (midpoint (100, 45)), nearer node 1
        {100, 50, 1, 1},    // members tie: the lower number; nodes tie: the first
        {5000, 50, 1, 2},   // nothing within 1000 pixels: member 1, its nearer end
    };
    for (const Case& c : cases) {
        const Pick p = pick(xyz, nodes, c.mx, c.my);
        EXPECT_EQ(p.member, c.member) << c.mx << "," << c.my;
        EXPECT_EQ(p.node, c.node) << c.mx << "," << c.my;
    }
}

TEST(PickNearestMember, VisibleOnlySkipsHiddenGroups)
{
    const std::vector<float> xyz{0, 0, 0, 10, 0, 0, 0, 0, 10};
    const std::vector<std::int32_t> nodes{1, 2, 1, 3};
    EXPECT_EQ(pick(xyz, nodes, 108, 50, {0, 1}, {1, 2}, 1).member, 2);
    EXPECT_EQ(pick(xyz, nodes, 108, 50, {0, 0}, {1, 2}, 1).member, 1);   // none visible
    EXPECT_EQ(pick(xyz, nodes, 108, 50, {0, 1}, {1, 7}, 1).member, 1);   // group without a flag: hidden
    EXPECT_EQ(pick(xyz, {}, 108, 50).node, 0);                            // no member at all
}

TEST(ViewExtent, ScaleFromLargestDistance)
{
    float scale = -1;
    const std::vector<float> points{1, 2, 3, -4, 2, 3};
    VIEW_EXTENT(scale, 2, points, {1, 2, 3}, 100.0f);
    EXPECT_FLOAT_EQ(scale, 20.0f);
    VIEW_EXTENT(scale, 1, points, {1, 2, 3}, 100.0f);
    EXPECT_EQ(scale, 0.0f);
    VIEW_EXTENT(scale, 0, points, {1, 2, 3}, 100.0f);
    EXPECT_EQ(scale, 0.003f);
}

TEST(MemberEndsDisp, MarksOnTheFlexibleLength)
{
    struct Case { int e, kind; float r1, r2; float start, end; };
    const Case cases[] = {
        {0, 2, 0, 0, 0, 0.08f},
        {1, 1, 0, 0, 0.85f, 0.9f},
        {1, 3, 0.1f, 0.1f, 0.1f + 0.475f * 0.8f, 0.1f + 0.525f * 0.8f},
        {4, 4, 0, 0.2f, 0.92f * 0.8f, 0.8f},
        {2, 1, 0, 0, 0, 0},   // beyond kind 1's marks: the first end twice
    };
    for (const Case& c : cases) {
        Point3 a{}, b{};
        // Ends at x = 0 and 100, moved by 2 x (5, 0, 0) and 2 x (15, 0, 0): 10 .. 130.
        MEMBER_ENDS_DISP(c.e, c.kind, {5, 0, 0}, {15, 0, 0}, 2.0f, {0, 0, 0}, {100, 0, 0}, a, b, c.r1, c.r2);
        EXPECT_NEAR(a[0], 10.0f + 120.0f * c.start, 1e-4) << c.e << " " << c.kind;
        EXPECT_NEAR(b[0], 10.0f + 120.0f * c.end, 1e-4) << c.e << " " << c.kind;
    }
}

TEST(SegmentPoint, EqualDivisions)
{
    std::array<float, 2> p{};
    const std::array<float, 4> seg{0, 10, 30, -20};
    SEGMENT_POINT(p, seg, 1, 3);
    EXPECT_FLOAT_EQ(p[0], 10.0f);
    EXPECT_FLOAT_EQ(p[1], 0.0f);
    SEGMENT_POINT(p, seg, 2, 0);
    EXPECT_EQ(p, (std::array<float, 2>{0, 10}));
}

// The node and member dialogs' decisions: boundary words as the node
// dialog shows them and stores them, member position codes, and the picks
// of the elevation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "planemodel/app/logic/plane_editing.h"
#include "planemodel/app/tests/logic/portal_fixture.h"

namespace {

using namespace pm::app;

TEST(Freedoms, WordsDecodeAndStoreAsTheDialogShowsThem)
{
    struct Case { int32_t word; int state, same, ref; int32_t stored; };
    const Case cases[] = {
        {0, 1, 0, 0, 0},        // free
        {-1, 2, 0, 0, -1},      // fixed
        {-122, 0, 12, 2, -122}, // tied to y of node 12
        {-5, -1, 0, 0, 0},      // no state selected: stored as free
        {3, -1, 0, 0, 0},
        // The extremes a damaged file may hold: tied to node 214748364 in
        // direction 8, stored back as read; a large positive word is no state.
        {INT32_MIN, 0, 214748364, 8, INT32_MIN},
        {INT32_MAX, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const Freedom f = decode_freedom(c.word);
        EXPECT_EQ(f.state, c.state);
        EXPECT_EQ(f.sameNode, c.same);
        EXPECT_EQ(f.refDir, c.ref);
        EXPECT_EQ(encode_freedom(f), c.stored);
    }
}

TEST(MemberCodes, PackAndUnpack)
{
    const int32_t brace = encode_member_code({-2, 3, 12, 5, 1});
    EXPECT_EQ(brace, -20312051);
    const MemberCode c = decode_member_code(brace);
    EXPECT_EQ(c.kind, -2);
    EXPECT_EQ(c.layer, 3);
    EXPECT_EQ(c.x, 12);
    EXPECT_EQ(c.y, 5);
    EXPECT_EQ(c.position, 1);
    EXPECT_LT(encode_member_code({0, 99, 99, 99, 9}), 10000000);
    EXPECT_EQ(kind_position(-3), 5);
    EXPECT_EQ(kind_position(7), 2);
    EXPECT_EQ(kind_of_position(3), -1);
}

// A portal: nodes 1 (0, 0), 2 (0, 300), 3 (600, 300), 4 (600, 0) in its
// front elevation of 760 x 460 pixels at 680/600 pixels per unit: the
// columns stand at x = 40 and 720 and the beam at y = 60.
TEST(Picture, PicksTheNearestLiveNodeAndMember)
{
    pm::PlaneModel p = pmtest::portal();
    const Projected q = project(p, pmtest::elevation());
    EXPECT_NEAR(q.x[0], 40.0f, 1e-3f);
    EXPECT_NEAR(q.x[2], 720.0f, 1e-3f);
    EXPECT_NEAR(q.y[1], 60.0f, 1e-3f);
    EXPECT_EQ(pick(p, q, 380, 65, 0), 2);   // the beam's middle
    EXPECT_EQ(pick(p, q, 0, 0, 1), 2);
    p.nodeState[1] = -1;                    // node 2 deleted: members 1 and 2 go
    EXPECT_EQ(pick(p, q, 380, 65, 0), 3);
    EXPECT_EQ(pick(p, q, 0, 0, 1), 1);
    EXPECT_EQ(pick(pm::PlaneModel{}, project(pm::PlaneModel{}, pmtest::elevation()), 0, 0, 1), 0);
}

// A frame in the y-z plane (every x 0) and two frames one behind the
// other, y 0 and 500, as a case that names no view opens them: the
// oblique view fitted to the nodes keeps every node apart on the window
// and inside it, so that a click on the back frame's node picks that node.
TEST(Picture, TheOpeningViewShowsAFrameInAnyPlaneAndFramesBehindOneAnother)
{
    struct Case { const char* name; std::vector<std::array<float, 3>> nodes; };
    const Case cases[] = {
        {"y-z frame", {{0, 0, 0}, {0, 0, 350}, {0, 600, 350}, {0, 600, 0}}},
        {"two frames", {{0, 0, 0}, {0, 0, 350}, {0, 500, 0}, {0, 500, 350}, {600, 0, 0}, {600, 500, 350}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        pm::PlaneModel p;
        const int n = static_cast<int>(k.nodes.size());
        pm::allocate_plane_model(p, n, 1, 0, 0, 0, 0);
        for (int i = 0; i < n; ++i) p.m.nodeXyzFile[static_cast<std::size_t>(i)] = k.nodes[static_cast<std::size_t>(i)];
        const sm::app::StructureView v = plane_view(p, {0, 0, 0}, {0, 0, 0}, 60.0f, 760, 460);
        const Projected q = project(p, sm::app::window_map(v, 760, 460));
        for (int i = 0; i < n; ++i) {
            EXPECT_GT(q.x[std::size_t(i)], 0.0f);
            EXPECT_LT(q.x[std::size_t(i)], 760.0f);
            EXPECT_GT(q.y[std::size_t(i)], 0.0f);
            EXPECT_LT(q.y[std::size_t(i)], 460.0f);
            for (int j = 0; j < i; ++j)
                EXPECT_GT(std::hypot(q.x[std::size_t(i)] - q.x[std::size_t(j)], q.y[std::size_t(i)] - q.y[std::size_t(j)]),
                          20.0f)
                    << i + 1 << " and " << j + 1;
            EXPECT_EQ(pick(p, q, static_cast<int>(q.x[std::size_t(i)]), static_cast<int>(q.y[std::size_t(i)]), 1), i + 1);
        }
        // Not on one line: the y-z frame's rectangle keeps an area.
        const float area = (q.x[1] - q.x[0]) * (q.y[3] - q.y[0]) - (q.x[3] - q.x[0]) * (q.y[1] - q.y[0]);
        EXPECT_GT(std::abs(area), 1000.0f);
    }
}

// Additions past the room of the tables grow them first.
TEST(Additions, GrowTheTablesBeforeWriting)
{
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 1, 1, 0, 0, 0, 0);
    p.m.elemModelType[0] = 1;
    const std::size_t room = p.m.nodeXyz.size();
    for (std::size_t k = 0; k < room + 5; ++k) add_node(p, new_node_values(p));
    EXPECT_EQ(p.m.nNodes, static_cast<int>(room + 6));
    EXPECT_GE(p.m.nodeXyz.size(), room + 6);
    EXPECT_EQ(p.m.nodeXyzFile[room + 5][2], 1.0f);
    EXPECT_EQ(p.nodeState[room + 5], 1);
    MemberValues v = new_member_values(p);
    v.nodeI = 1, v.nodeJ = 2;
    for (int k = 0; k < 150; ++k) ASSERT_TRUE(add_member(p, v));
    EXPECT_EQ(p.m.nMembers, 150);
    EXPECT_EQ(p.m.memberNodes[149], (std::array<int32_t, 2>{1, 2}));
    v.element = 2;
    EXPECT_FALSE(add_member(p, v));
}

// A member names two live nodes of the model: node 40000 of a three-node
// model, node 0 or a deleted node is refused at entry (added or changed)
// instead of being dropped at Save.
TEST(Additions, AMemberNeedsTwoLiveNodes)
{
    struct Case { int i, j; bool taken; };
    const Case cases[] = {{1, 2, true}, {1, 40000, false}, {0, 2, false}, {3, 1, false}, {2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << "-" << c.j);
        pm::PlaneModel p;
        pm::allocate_plane_model(p, 3, 1, 1, 0, 0, 0);
        p.m.elemModelType[0] = 1;
        p.nodeState[2] = -1;   // node 3 deleted
        p.m.memberNodes[0] = {1, 2};
        p.m.memberElement[0] = 1;
        MemberValues v = new_member_values(p);
        v.nodeI = c.i, v.nodeJ = c.j, v.element = 1;
        EXPECT_STREQ(member_node_refusal(p, v), c.taken ? nullptr : MSG_NO_NODE);
        EXPECT_EQ(add_member(p, v), c.taken);
        EXPECT_EQ(p.m.nMembers, c.taken ? 2 : 1);
        v.number = 1;
        EXPECT_EQ(change_member(p, v), c.taken);
        EXPECT_EQ(p.m.memberNodes[0], (c.taken ? std::array<int32_t, 2>{c.i, c.j} : std::array<int32_t, 2>{1, 2}));
    }
}

// The load arrows of a node at (100, 50, 300), reference 10, arrow size
// 0.5: c = v / 10 x 200 x 0.5 = 10 v. Each row gives the tail and barbs by
// the table of the arrow, worked by hand.
TEST(LoadArrows, TailAndBarbsByDirectionAndSign)
{
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 1, 0, 0, 0, 0, 0);
    p.m.nodeXyzFile[0] = {100.0f, 50.0f, 300.0f};
    using P = std::array<float, 3>;
    struct Case { int k, j; float v; bool drawn; P tail, barb1, barb2; };
    const Case cases[] = {
        {1, 0, 2.0f, true, {0, 50, 300}, {80, 50, 280}, {80, 50, 320}},
        {2, 1, 1.0f, true, {100, 0, 300}, {100, 40, 290}, {100, 40, 310}},
        {3, 2, 1.0f, true, {100, 50, 250}, {90, 50, 290}, {110, 50, 290}},
        // A negative load: the tail on the positive side.
        {1, 2, -1.0f, true, {100, 50, 350}, {110, 50, 310}, {90, 50, 310}},
        {1, 0, 0.0f, false, {}, {}, {}},
        {4, 0, 1.0f, false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " " << c.j << " " << c.v);
        for (auto& loads : p.m.nodeLoads) loads[0] = {};
        if (c.k <= 3) p.m.nodeLoads[std::size_t(c.k - 1)][0][std::size_t(c.j)] = c.v;
        ArrowPoints a{};
        ASSERT_EQ(node_load_arrow(p, 1, c.j, c.k, 10.0f, 0.5f, a), c.drawn);
        if (!c.drawn) continue;
        EXPECT_EQ(a[0], (P{100, 50, 300}));
        EXPECT_EQ(a[1], c.tail);
        EXPECT_EQ(a[2], c.barb1);
        EXPECT_EQ(a[3], c.barb2);
    }
    ArrowPoints a{};
    EXPECT_FALSE(node_load_arrow(p, 1, 2, 1, 0.0f, 0.5f, a));   // no reference, no arrow
}

// The portal of the pick test (600 wide, 300 high) with a load (0, 5, 0,
// 7, 7, 7) of static load 1 at node 2 and 4 along x at node 3: the largest
// force is 5 (the moments take no part), and the longest arrow a fifth of
// the 600 extent, 120, so the reference is 5 x 1000 / 120; only the y and x
// arrows are drawn, three strokes each from the projected node, and the x
// arrow's tail lies 4 / 5 x 120 = 96 model units to the left (arrow size 1).
TEST(LoadArrows, ThePictureDrawsTheForceComponentsOnly)
{
    pm::PlaneModel p = pmtest::portal();
    p.m.nodeLoads[0][1] = {0.0f, 5.0f, 0.0f, 7.0f, 7.0f, 7.0f};
    p.m.nodeLoads[0][2] = {4.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(load_reference(p, 1), 5.0f * 1000.0f / 120.0f);
    EXPECT_FLOAT_EQ(load_reference(p, 2), 0.0f);
    appkit::test::RecordingCanvas c;
    const Projected q = project(p, pmtest::elevation());
    draw_load_arrows(c, p, q, 1, 1.0f);
    const auto lines = c.of(appkit::test::Drawn::line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].x1, 40);   // node 2's arrow starts at node 2
    EXPECT_EQ(lines[0].y1, 60);
    EXPECT_EQ(lines[3].x1, 720);  // node 3's
    EXPECT_NEAR(lines[3].x2, 720 - 96 * pmtest::ELEVATION_SCALE, 1.0);
    EXPECT_EQ(lines[3].y2, 60);
    // The case without loads draws nothing.
    appkit::test::RecordingCanvas none;
    draw_load_arrows(none, p, q, 2, 1.0f);
    EXPECT_TRUE(none.items.empty());
}

}  // namespace

// The fibre element page's "詳細" for a number that names no section says
// which numbers there are, or that there are none yet.
TEST(FibreSections, ATypedNumberOfNoSectionIsNamedWithWhatToType)
{
    struct Case { int typed, sections; const char* text; };
    const Case cases[] = {
        {1, 3, ""}, {3, 3, ""},
        {4, 3, "fiber要素番号 4 のfiber要素はありません。1 から 3 までの番号を入力して下さい。"},
        {0, 3, "fiber要素番号 0 のfiber要素はありません。1 から 3 までの番号を入力して下さい。"},
        {-2, 1, "fiber要素番号 -2 のfiber要素はありません。1 から 1 までの番号を入力して下さい。"},
        {1, 0, "fiber要素番号 1 のfiber要素はありません。このモデルにはfiber要素がまだありません。"},
    };
    for (const Case& c : cases) EXPECT_EQ(pm::app::fibre_section_number_text(c.typed, c.sections), c.text) << c.typed;
}

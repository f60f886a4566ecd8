// The structure window's picture and picks on a recording canvas: nodes
// where the window's view puts them, dampers beside their springs, a pick
// in an empty model picks nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "appkit/tests/logic/recording_canvas.h"
#include "builderkit/app/tests/logic/view_fixture.h"
#include "builderkit/tests/shear_fixture.h"
#include "platform/testkit/testkit.h"
#include "shearmodel/app/logic/build_link.h"
#include "shearmodel/app/logic/shear_program.h"
#include "shearmodel/app/logic/structure_picture.h"

namespace {

using namespace sm::app;
namespace fs = std::filesystem;

// The golden building (frames at y = -150 and +150, floors at 0, 300, 650)
// in front elevation about (0, 0, 325) at 1 pixel per cm in 700 x 730
// pixels: the frames stand at x = 350 -+ 150, the base at y = 690 and the
// roof at y = 40.
PictureMap golden_elevation()
{
    return window_map(smfix::front_view({0.0f, 0.0f, 325.0f}, smfix::Across::y, 1.0f, 700, 730), 700, 730);
}

TEST(StructurePicture, TheViewPutsTheNodes)
{
    const smfix::Building b = smfix::golden_building();
    const PictureMap map = golden_elevation();
    const std::vector<ScreenPoint> p = project_nodes(b.model, map);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_NEAR(p[0].x, 200.0f, 1e-3f);
    EXPECT_NEAR(p[0].y, 690.0f, 1e-3f);
    EXPECT_NEAR(p[2].y, 40.0f, 1e-3f);
    EXPECT_NEAR(p[5].x, 500.0f, 1e-3f);
    appkit::test::RecordingCanvas c;
    draw_structure(c, b.model, b.in, map);
    int blue = 0, red = 0;
    for (const auto& d : c.items) {
        if (d.kind != appkit::test::Drawn::line) continue;
        if (d.colour == SPRING_BLUE) ++blue;
        if (d.colour == DAMPER_RED) {
            ++red;
            EXPECT_EQ(d.x1, 200 + DAMPER_OFFSET);
        }
    }
    EXPECT_EQ(blue, 4);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(pick(b.model, map, 499, 40, 1), 6);
    EXPECT_EQ(pick(b.model, map, 207, 600, 0), 5);   // the damper beside member 1
    EXPECT_EQ(pick(b.model, map, 198, 600, 0), 1);
    EXPECT_EQ(pick(sm::BuilderModel{}, map, 10, 10, 1), 0);
}

// A model that names no view opens on the oblique view fitted to it: the
// two frames of the golden building stand apart, so that a click on each
// node picks that node.
TEST(StructurePicture, TheOpeningViewSetsTheFramesApart)
{
    const smfix::Building b = smfix::golden_building();
    const PictureMap map = window_map(shear_view(b.model, {}, {}, 60.0f, 700, 730), 700, 730);
    const std::vector<ScreenPoint> p = project_nodes(b.model, map);
    for (int n = 1; n <= 6; ++n) {
        const ScreenPoint q = p[std::size_t(n - 1)];
        EXPECT_GT(q.x, 0.0f);
        EXPECT_LT(q.x, 700.0f);
        EXPECT_EQ(pick(b.model, map, int(q.x), int(q.y), 1), n);
    }
}

// Ties: two nodes at one window point pick the lower number; two members
// with one mid-point the first. Nodes 1 and 2 coincide at the base, 3 and
// 4 at the top; members 1 (1-3) and 2 (2-4) share their mid-point, member
// 3 (1-4) too.
TEST(StructurePicture, TiesPickTheLowerNumber)
{
    sm::BuilderModel m;
    m.nNodes = 4;
    m.nodeXyz = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 300.0f}};
    m.nMembers = 3;
    m.memberNodes = {{1, 3}, {2, 4}, {1, 4}};
    m.memberElement = {1, 1, 1};
    m.elemModelType = {3};
    const PictureMap map = window_map(smfix::front_view({0.0f, 0.0f, 150.0f}, smfix::Across::y, 1.0f, 200, 400), 200, 400);
    const std::vector<ScreenPoint> p = project_nodes(m, map);
    struct Case { int x, y, mode, picked; };
    const Case cases[] = {
        {int(p[0].x), int(p[0].y), 1, 1},
        {int(p[2].x), int(p[2].y), 1, 3},
        {int(p[0].x) + 5, int((p[0].y + p[2].y) / 2), 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(pick(m, map, c.x, c.y, c.mode), c.picked) << c.mode << " " << c.y;
}

}  // namespace

namespace {

// Level names stand beside a node of their level. In the golden building
// frame 1's nodes come first: levels 0, 1, 2 at nodes 1, 2, 3. In the
// two-storey steel example converted as a 3-D frame the base nodes come
// first: each level's name stands at the first node of its height, its
// roof "RF" on a node of the roof and never on a support.
TEST(StructurePicture, EachLevelIsNamedAtANodeOfItsHeight)
{
    const smfix::Building b = smfix::golden_building();
    for (int level = 0; level <= 2; ++level) EXPECT_EQ(level_node(b.model, b.in, level), level + 1) << level;
    EXPECT_EQ(level_node(b.model, b.in, 3), 0);

    const fs::path dir = testkit::scratch();
    const fs::path example = fs::path(VARDO_TEST_DATA) / ".." / ".." / ".." / "examples" / "buildlp" / "steel2.inp";
    fs::copy_file(example, dir / "steel2.inp");
    ShearProgram p;
    BuildLinkValues v;
    v.m_baseFolder = dir.string() + "/";
    v.m_lpFileName = "steel2.inp";
    v.m_direction = 2;
    BuildLinkDialogs d;
    d.settings = [](BuildLinkValues&) { return 1; };
    std::vector<std::string> said;
    d.message = [&said](const std::string& m) { said.push_back(m); };
    const fs::path here = fs::current_path();
    fs::current_path(dir);   // the conversion's listing goes to the current folder
    const bool converted = OnBuildLpLink(p, v, d, std::tm{});
    fs::current_path(here);
    ASSERT_TRUE(converted) << (said.empty() ? "" : said.front());
    const sm::BuilderModel& m = p.model;
    ASSERT_EQ(p.input.nStories, 2);
    float base = m.nodeXyz[0][2];
    for (int n = 0; n < m.nNodes; ++n) base = std::min(base, m.nodeXyz[static_cast<std::size_t>(n)][2]);
    ASSERT_EQ(m.nodeXyz[1][2], base);   // node 2 is a base node too
    double z = base;
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE(level);
        if (level > 0) z += p.input.storyHeights[static_cast<std::size_t>(level - 1)];
        const int n = level_node(m, p.input, level);
        ASSERT_GE(n, 1);
        EXPECT_NEAR(m.nodeXyz[static_cast<std::size_t>(n - 1)][2], z, 1.0);
        for (int k = 1; k < n; ++k) EXPECT_GT(std::abs(m.nodeXyz[static_cast<std::size_t>(k - 1)][2] - z), 1.0) << k;
    }
    EXPECT_NE(level_node(m, p.input, 2), level_node(m, p.input, 0));
    // On the window: each name at the left of its node, the roof's above
    // the base's.
    const PictureMap map = window_map(shear_view(m, {}, {}, 60.0f, 700, 560), 700, 560);
    const std::vector<ScreenPoint> q = project_nodes(m, map);
    appkit::test::RecordingCanvas c;
    draw_structure(c, m, p.input, map);
    int named = 0;
    for (const auto& item : c.items) {
        if (item.kind != appkit::test::Drawn::label) continue;
        for (int level = 0; level <= 2; ++level) {
            if (item.text != sm::slot_name(p.input.levelNames, level)) continue;
            const ScreenPoint& at = q[static_cast<std::size_t>(level_node(m, p.input, level) - 1)];
            EXPECT_EQ(item.y1, static_cast<int>(std::lround(at.y)) - 6) << item.text;
            ++named;
        }
    }
    EXPECT_EQ(named, 3);
}

}  // namespace

// Wireframe geometry: members land where the camera puts them (the origin
// at the window centre, a vertical column straight up from it, a beam along
// X to the right on the centre line for an eye on the +Y axis, which
// turns the azimuth to 0 (no turn of the plan)), and the
// displaced frame moves by the magnified displacement along the chosen axis.
#include <gtest/gtest.h>

#include "appkit/logic/wireframe.h"
#include "appkit/tests/logic/display_models.h"

namespace {

using namespace appkit;

using test::l_frame;

TEST(Wireframe, MembersLandWhereTheCameraPutsThem)
{
    const auto model = l_frame();
    const auto view = opening_view({0.0f, 5000.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f);
    const auto s = wireframe_segments(model, view, 400, 300, {}, 0.0f, 0);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].x1, 200.0f, 0.5f);   // the origin at the centre
    EXPECT_NEAR(s[0].y1, 150.0f, 0.5f);
    EXPECT_NEAR(s[0].x2, 200.0f, 0.5f);   // the column straight up
    EXPECT_LT(s[0].y2, 150.0f - 1.0f);
    EXPECT_GT(s[1].x2, 200.0f + 1.0f);    // the beam to the right, on the centre line
    EXPECT_NEAR(s[1].y2, 150.0f, 0.5f);
}

TEST(Wireframe, DisplacementsMoveTheNodesAlongTheChosenAxis)
{
    const auto model = l_frame();
    const auto view = opening_view({0.0f, 5000.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f);
    // Node 2 sways 1 along X and settles 1 along Z; magnification 1000 (the frame spans 500).
    const std::vector<float> u{0, 0, 0, 1, 0, -1, 0, 0, 0};
    const auto still = wireframe_segments(model, view, 400, 300, {}, 0.0f, 0);
    struct Case { int direction; bool moves_x, moves_y; };
    const Case cases[] = {{0, true, true}, {1, true, false}, {3, false, true}, {4, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const auto s = wireframe_segments(model, view, 400, 300, u, 1000.0f, c.direction);
        EXPECT_EQ(s[0].x2 > still[0].x2 + 1.0f, c.moves_x);
        EXPECT_EQ(s[0].y2 > still[0].y2 + 1.0f, c.moves_y);   // down the window
        EXPECT_NEAR(s[1].x2, still[1].x2, 1e-3f);             // node 3 does not move
    }
    // A displacement array for fewer nodes is not read: the frame stays.
    const auto s = wireframe_segments(model, view, 400, 300, std::span<const float>(u.data(), 6), 1000.0f, 0);
    EXPECT_NEAR(s[0].x2, still[0].x2, 1e-3f);
}

}  // namespace

namespace {

using appkit::test::l_frame;

TEST(Wireframe, ACaseWithoutAViewIsFittedIntoTheWindow)
{
    const auto model = l_frame();
    const auto view = appkit::fitted_view(model, {0, 0, 0}, {0, 0, 0}, 60.0f, 400, 300);
    for (const auto& s : appkit::wireframe_segments(model, view, 400, 300, {}, 0.0f, 0))
        for (auto [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            EXPECT_GE(x, 0.0f);
            EXPECT_LE(x, 400.0f);
            EXPECT_GE(y, 0.0f);
            EXPECT_LE(y, 300.0f);
        }
    // The middle of the model's box is drawn at the window centre, so the
    // picture sits in the middle and not beside the first node.
    const std::array<float, 3> middle{250.0f, 0.0f, 150.0f};
    float at[2] = {0, 0};
    dyn::disp::PROJECT_NODES_RECT(1, middle, view.transform, view.origin, {0, 400, 0, 300}, 0.0f, 0.0f, at);
    EXPECT_NEAR(at[0], 200.0f, 0.5f);
    EXPECT_NEAR(at[1], 150.0f, 0.5f);
    float low = 400.0f, high = 0.0f;
    for (const auto& s : appkit::wireframe_segments(model, view, 400, 300, {}, 0.0f, 0))
        for (float x : {s.x1, s.x2}) low = std::min(low, x), high = std::max(high, x);
    EXPECT_NEAR(0.5f * (low + high), 200.0f, 20.0f);
    // A case with its own view keeps it.
    const auto own = appkit::fitted_view(model, {0, 5000, 0}, {0, 0, 0}, 1.0f, 400, 300);
    EXPECT_FLOAT_EQ(own.scale, 1.0f);
}

}  // namespace

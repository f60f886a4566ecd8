// The member chain's stress chart on the small frame's two members (the
// beam against the chain's direction) in a 260 x 170 window: W 200, H 50,
// zero line at 80, cells of 100 from x = 40.
#include <gtest/gtest.h>

#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/frame/pictures.h"
#include "presenter/frame/stress_chart.h"
#include "presenter/tests/logic/frame_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using namespace dynview;
using dynview::test::Fixture;
using dynview::test::has_line;
using dynview::test::text_at;

struct Chart : testing::Test {
    Fixture f;
    std::vector<std::int32_t> members = {1, 2}, directions = {1, -1};
    FrameScene scene()
    {
        FrameScene s = f.scene();
        s.frame = {0, 260, 0, 170};
        return s;
    }
};

TEST_F(Chart, AxesAndNumbersBeforeTheFirstStep)
{
    RecordingCanvas c;
    DrawNondimStressChart(c, scene(), {members, directions}, 0);
    EXPECT_EQ(c.of(Drawn::line).size(), 2u + 7u);   // two cell ticks, the axes
    EXPECT_TRUE(has_line(c, 40, 80, 240, 80, ui::WHITE, 1));
    EXPECT_TRUE(has_line(c, 140, 90, 140, 70, ui::WHITE, 1));
    EXPECT_EQ(text_at(c, " 1")->x1, 90);
    EXPECT_EQ(text_at(c, "1.0")->y1, 30);
    EXPECT_EQ(text_at(c, "-1.0")->x1, 7);
    EXPECT_EQ(text_at(c, "(    2) -")->x1, 140);   // the beam's end i
    EXPECT_EQ(text_at(c, ": Nx/Np"), nullptr);
}

TEST_F(Chart, ValuesAndHingesOfTheStep)
{
    const auto at2 = [](int member, int k) { return static_cast<std::size_t>((2 + member - 1) * 5 + k - 1); };
    f.N[at2(1, 1)] = 100.0f, f.N[at2(1, 2)] = -50.0f;                  // column: 1.0, -0.5
    f.pf[at2(2, 1)] = 0.2f, f.pf[at2(2, 2)] = 0.4f, f.pf[at2(2, 3)] = 0.6f;   // beam, reversed in the chain
    f.states[at2(2, 1)] = 2;                                           // beam position 0, from its j-end
    RecordingCanvas c;
    DrawNondimStressChart(c, scene(), {members, directions}, 5);       // limited to the loaded step 2
    EXPECT_TRUE(has_line(c, 40, 30, 140, 105, ui::WHITE, 2));
    EXPECT_TRUE(has_line(c, 140, 50, 190, 60, ui::RED, 1));
    EXPECT_TRUE(has_line(c, 190, 60, 240, 70, ui::RED, 1));
    EXPECT_TRUE(has_line(c, 220, 80, 230, 80, ui::RED, 2));
    EXPECT_TRUE(has_line(c, 340, 20, 350, 20, ui::RED, 1));                // the plastic function's sample
    EXPECT_EQ(text_at(c, ": Plastic function")->x1, 360);
}

TEST_F(Chart, EmptyChainOrSmallWindowDrawsNothing)
{
    RecordingCanvas c;
    DrawNondimStressChart(c, scene(), {{}, {}}, 2);
    EXPECT_TRUE(c.items.empty());
    FrameScene s = scene();
    s.frame = {0, 60, 0, 170};
    DrawNondimStressChart(c, s, {members, directions}, 2);
    s.frame = {0, 260, 0, 71};
    DrawNondimStressChart(c, s, {members, directions}, 2);
    EXPECT_TRUE(c.items.empty());
}

}  // namespace

// The story shear window through a recording canvas on the two-storey
// frame: selection, drift-angle labels in thousandths, the clamped marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/graphs/shear_graph.h"
#include "presenter/tests/logic/graphs_story_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using storyfix::TwoStoreys;

TEST(ShearGraph, SelectionListsTheStoriesThatHaveMembers)
{
    const TwoStoreys m;
    dynview::CDynviewshear g;
    dynview::StorySelection s;
    s.story[0] = 0;
    EXPECT_EQ(g.SelectStoryMembers(s, m.codes), 0);
    s.story[0] = 9;
    EXPECT_EQ(g.SelectStoryMembers(s, m.codes), -1);
    s.story[0] = 2;
    s.story[1] = 9;   // no members: no curve of its own
    s.story[2] = 1;
    EXPECT_EQ(g.SelectStoryMembers(s, m.codes), 2);
    EXPECT_EQ(g.story_count, 2);
    EXPECT_EQ(g.shown_story[0], 2);
    EXPECT_EQ(g.shown_story[1], 1);
    EXPECT_EQ(g.members(), (std::vector<std::int32_t>{2, 1}));
}

// Storey 4's only member is a column part ending in 2: nothing of the
// storey carries its shear, so its drift is not taken, and the graph says
// so while storey 1 keeps its curve.
TEST(ShearGraph, StoryWithoutAShearCarryingPartIsNamed)
{
    const TwoStoreys m;
    dynview::CDynviewshear g;
    dynview::StorySelection s;
    s.story[0] = 1;
    s.story[1] = 4;
    ASSERT_EQ(g.SelectStoryMembers(s, m.codes), 2);
    EXPECT_EQ(g.stories_without_drift, (std::vector<int>{4}));
    EXPECT_EQ(g.drift_note(), " No member of story 4 has a code ending in 1 (the part that carries the story's "
                              "shear): its shear and drift are not computed and stay 0. ");
    ASSERT_TRUE(g.PrepareStoryData(2, 1.0f, m.data()));
    ASSERT_EQ(g.history().size(), 8u);
    EXPECT_FLOAT_EQ(g.history()[2], 50.0f);   // storey 1 after the step: shear 50, drift 1 cm
    EXPECT_FLOAT_EQ(g.history()[3], 1.0f);
    EXPECT_EQ(g.history()[6], 0.0f);          // storey 4
    EXPECT_EQ(g.history()[7], 0.0f);

    // Every storey with a part ending in 1: no note.
    s.story[1] = 2;
    ASSERT_EQ(g.SelectStoryMembers(s, m.codes), 2);
    EXPECT_TRUE(g.stories_without_drift.empty());
    EXPECT_EQ(g.drift_note(), "");
    // Two such storeys are named together.
    g.stories_without_drift = {3, 4};
    EXPECT_EQ(g.drift_note(), " No member of stories 3, 4 has a code ending in 1 (the part that carries the "
                              "story's shear): their shears and drifts are not computed and stay 0. ");
}

TEST(ShearGraph, DriftAngleLabelsInThousandthsAndMarkerHeldAtTheEnd)
{
    const TwoStoreys m;
    dynview::CDynviewshear g;
    dynview::StorySelection s;
    s.story[0] = 1;
    s.story[1] = 2;
    s.drift_angle = 1;
    s.height[0] = 250.0f;   // storey 1: 1 cm / 250 = 0.004
    s.height[1] = 250.0f;   // storey 2: 2 cm / 250 = 0.008
    ASSERT_EQ(g.SelectStoryMembers(s, m.codes), 2);
    ASSERT_TRUE(g.PrepareStoryData(2, 1.0f, m.data()));
    EXPECT_FLOAT_EQ(g.max_drift, 0.008f);
    RecordingCanvas c;
    ASSERT_EQ(g.Draw(c, 540, 460), 1);
    // Drift axis 0.01 with steps of 0.002: five ticks a side, shown as
    // 2 .. 10 thousandths.
    std::vector<std::string> drift;
    for (const Drawn& t : c.of(Drawn::label))
        if (t.y1 == g.origin_y) drift.push_back(t.text);
    EXPECT_EQ(drift, (std::vector<std::string>{"  2", " -2", "  4", " -4", "  6", " -6", "  8", " -8", " 10",
                                               "-10"}));
    const auto texts = c.of(Drawn::label);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Drawn& t) { return t.text == "Gumma*1000"; }));

    c.items.clear();
    g.OnStep(c, 540, 460, 100.0f, false);   // far past the last pair
    const auto marks = c.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].x1 + 2, static_cast<int>(0.004f * g.scale_x + static_cast<float>(g.origin_x)));
    EXPECT_EQ(marks[0].y1 + 2, static_cast<int>(static_cast<float>(g.origin_y) - 50.0f * g.scale_y));
    EXPECT_EQ(c.of(Drawn::label).back().text,
              "Time:[100.00]sec   Q:[        50.000] dv:[    0.0040]");
}

TEST(ShearGraph, NoStepsDrawsTheHeaderOnly)
{
    const TwoStoreys m;
    dynview::CDynviewshear g;
    dynview::StorySelection s;
    ASSERT_EQ(g.SelectStoryMembers(s, m.codes), 1);
    ASSERT_TRUE(g.PrepareStoryData(0, 1.0f, m.data()));
    RecordingCanvas c;
    EXPECT_EQ(g.Draw(c, 540, 460), 0);
    EXPECT_TRUE(c.of(Drawn::line).empty());
    EXPECT_EQ(g.marker_on, 0);
}

}  // namespace

// The story shear window as Statview uses Dynview's graph object: a
// two-column portal whose column end forces and top displacements are known
// gives, at every load step, the story shear H (the sum of the column
// shears) and the drift of its top; pair 0 is the unloaded origin, pair s
// the state after load step s, and the marker of load step s stands on it.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/graphs/shear_graph.h"
#include "presenter/tests/logic/graphs_story_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

// Columns of story 1 on grid lines 1 and 2, counted for the shear.
const std::int32_t COLUMN_1 = storyfix::code(-1, 1, 1, 1, 1);
const std::int32_t COLUMN_2 = storyfix::code(-1, 1, 1, 2, 1);

// Nodes 1 (0, 0, 0), 2 (0, 0, 300), 3 (600, 0, 0), 4 (600, 0, 300);
// column 1 from 1 up to 2, column 2 from 4 down to 3 (its first node the
// upper one). Local x along the member, y along X, z along Y. A lateral
// load H = 10 s at load step s is shared equally by the two equal
// columns; the top moves 0.5 s cm.
struct Portal : storyfix::TwoStoreys {
    static constexpr int STEPS = 3;
    Portal()
    {
        coords = {0, 0, 0, 0, 0, 300, 600, 0, 0, 600, 0, 300};
        ends = {1, 2, 4, 3};
        axes = {0, 1, 0, 0, 0, 1, 1, 0, 0,     // column 1: x = +Z
                0, 1, 0, 0, 0, 1, -1, 0, 0};   // column 2: x = -Z
        element_of = {1, 1};
        flags = {2};   // a fibre element: its shears in values 2 and 3
        disp.assign(STEPS * 4 * 3, 0.0f);
        for (auto* f : {&f1, &f2, &f3, &f5, &f6}) f->assign(STEPS * 2 * 5, 0.0f);
        for (int s = 1; s <= STEPS; ++s) {
            const std::size_t k = std::size_t(s - 1);
            disp[k * 12 + 3] = 0.5f * float(s);      // node 2, X
            disp[k * 12 + 9] = 0.5f * float(s);      // node 4, X
            f2[(k * 2 + 0) * 5] = 5.0f * float(s);   // column 1, slot 1
            f2[(k * 2 + 1) * 5] = 5.0f * float(s);   // column 2, slot 1
            f1[(k * 2 + 0) * 5] = 100.0f;            // axial forces: no X component
            f1[(k * 2 + 1) * 5] = 100.0f;
        }
    }
};

TEST(StoryShear, PortalShearIsTheLateralLoadAtEveryLoadStep)
{
    const Portal portal;
    const std::vector<std::int32_t> codes = {COLUMN_1, COLUMN_2};
    for (int angle = 0; angle <= 1; ++angle) {
        SCOPED_TRACE(angle);
        dynview::CDynviewshear g;
        g.load_steps = true;
        dynview::StorySelection s;
        s.drift_angle = angle;
        s.height[0] = 300.0f;
        ASSERT_EQ(g.SelectStoryMembers(s, codes), 2);
        ASSERT_TRUE(g.PrepareStoryData(Portal::STEPS + 1, 1.0f, portal.data()));
        ASSERT_EQ(g.history().size(), std::size_t(2 * (Portal::STEPS + 1)));
        EXPECT_FLOAT_EQ(g.history()[0], 0.0f);
        EXPECT_FLOAT_EQ(g.history()[1], 0.0f);
        for (int step = 1; step <= Portal::STEPS; ++step) {
            const float drift = 0.5f * float(step) / (angle ? 300.0f : 1.0f);
            EXPECT_FLOAT_EQ(g.history()[std::size_t(2 * step)], 10.0f * float(step));
            EXPECT_FLOAT_EQ(g.history()[std::size_t(2 * step + 1)], drift);
        }
        EXPECT_FLOAT_EQ(g.max_shear, 30.0f);

        RecordingCanvas c;
        ASSERT_EQ(g.Draw(c, 440, 360), 1);
        g.OnStep(c, 440, 360, 2.0f, false);
        const std::vector<Drawn> boxes = c.of(Drawn::invert);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].x1 + 2, int(float(g.origin_x) + g.history()[5] * g.scale_x));
        EXPECT_EQ(boxes[0].y1 + 2, int(float(g.origin_y) - 20.0f * g.scale_y));
        const std::string caption = c.of(Drawn::label).back().text;
        EXPECT_EQ(caption.substr(0, 16), "Load No.:[     2");
        // Stored every 10 load steps: the same pair is the solver's step 20.
        g.load_step_interval = 10;
        g.OnStep(c, 440, 360, 2.0f, true);
        EXPECT_EQ(c.of(Drawn::label).back().text.substr(0, 16), "Load No.:[    20");
    }
}

}  // namespace

// The x labels kept inside their panel: a label past the edge moves left,
// and the one it would then touch gives way; labels closer than their room
// show every second or third.
#include "specan/app/logic/axis_labels.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sa::app;

TEST(AxisLabels, LastLabelMovesInsideThePanelAndItsNeighbourGivesWay)
{
    struct Case {
        std::vector<XLabel> in;
        int right;
        std::vector<int> left;      // after fitting
        std::vector<bool> shown;
    };
    const Case cases[] = {
        // All inside: nothing moves.
        {{{0, 30}, {50, 30}, {100, 30}}, 200, {0, 50, 100}, {true, true, true}},
        // The last passes the edge by 10 and moves left by 12; its neighbour
        // stays clear.
        {{{0, 30}, {50, 30}, {100, 40}}, 130, {0, 50, 88}, {true, true, true}},
        // A five-character "100.0" after "90.0", 49 pixels apart: moved, it
        // would touch "90.0", which gives way.
        {{{411, 36}, {460, 45}}, 490, {411, 443}, {false, true}},
        // Labels 25 apart but 30 wide (a narrow page panel): every second.
        {{{0, 30}, {25, 30}, {50, 30}, {75, 30}, {100, 30}}, 200, {0, 25, 50, 75, 100}, {true, false, true, false, true}},
        // Four-character labels 17 apart: every third keeps them clear.
        {{{0, 36}, {17, 36}, {34, 36}, {51, 36}, {68, 36}, {85, 36}, {102, 36}},
         200,
         {0, 17, 34, 51, 68, 85, 102},
         {true, false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        std::vector<XLabel> labels = c.in;
        fit_x_labels(labels, c.right);
        ASSERT_EQ(labels.size(), c.left.size());
        for (std::size_t k = 0; k < labels.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(labels[k].left, c.left[k]);
            EXPECT_EQ(labels[k].shown, c.shown[k]);
            if (labels[k].shown) {
                EXPECT_LE(labels[k].left + labels[k].width, c.right - 2);
            }
        }
    }
}

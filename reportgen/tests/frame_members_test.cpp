// The plan and elevation selection over a small hand-made model: which
// members each figure takes by code and brace slope, the running pairwise
// mean of the marks and the whole-model extents, against values worked by
// hand.
#include <gtest/gtest.h>

#include <vector>

#include "reportgen/core/frame_members.h"
#include "structure/model/member_code.h"

namespace {

int32_t code(int kind, int story, int x_frame, int y_frame)
{
    int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, x_frame, y_frame, 1, story, kind);
    return c;
}

// Members: 1, 2 X beams of X-frame 1 (first end y 0), 3 an X beam of the
// same line whose first end lies at y −600; 4 a diagonal floor brace
// (ΔX 3, ΔY 4, ΔZ 0); 5 a floor brace along x; 6 a brace with ΔX = ΔY;
// 7 a column of storey 1 on Y-frame 2 at x 600; 8 a Y beam of Y-frame 1;
// 9 a plain member number.
struct Model {
    std::vector<float> coords{0, 0, 300, 600, 0, 300, 0, 0, 0, 0, -600, 300, 600, -600, 300, 0, 0, 300,
                              3, 4, 300, 0, 0, 0, 100, 100, 300, 600, 0, 0};
    std::vector<int32_t> ends{1, 2, 1, 2, 4, 5, 6, 7, 1, 2, 8, 9, 10, 2, 1, 4, 1, 2};
    std::vector<int32_t> codes{code(2, 2, 1, 1), code(2, 2, 1, 1), code(2, 2, 1, 1), code(4, 2, 2, 2), code(4, 2, 1, 1),
                               code(4, 1, 1, 1), code(1, 1, 1, 2), code(3, 2, 1, 1), 12345};
    struct Figure {
        std::vector<int32_t> members = std::vector<int32_t>(9, 0), rows = std::vector<int32_t>(3, -1),
                             columns = std::vector<int32_t>(3, -1);
        std::vector<float> row_at = std::vector<float>(3, -1), column_at = std::vector<float>(3, -1);
        float xmin = -7, yedge = -7, zedge = -7;
        int count = -1;
    };
    Figure run(int figure_kind, int direction, int story_position, int line_position, int n_story = 3) const
    {
        Figure f;
        rg::FrameFigureArrays a{f.members, f.rows, f.row_at, f.columns, f.column_at};
        int pass = 0;
        rg::SELECT_FRAME_MEMBERS(pass, 9, codes, ends, coords, 10, 3, 3, n_story, figure_kind, direction,
                                 story_position, line_position, a, f.xmin, f.yedge, f.zedge);
        const int counted = pass;
        pass = figure_kind == 1 ? 1 : direction == 2 ? 2 : 3;
        rg::SELECT_FRAME_MEMBERS(pass, 9, codes, ends, coords, 10, 3, 3, n_story, figure_kind, direction,
                                 story_position, line_position, a, f.xmin, f.yedge, f.zedge);
        EXPECT_EQ(pass, counted);
        f.count = pass;
        f.members.resize(std::size_t(pass));
        return f;
    }
};

TEST(SelectFrameMembers, PlanOfAStory)
{
    const auto f = Model{}.run(1, 0, 1, -1);
    EXPECT_EQ(f.members, (std::vector<int32_t>{1, 2, 3, 4, 8}));
    // X-frame 1 row: −y of 0, 0, 600: 0, then 0, then 300.
    EXPECT_EQ(f.rows[0], 3);
    EXPECT_EQ(f.row_at[0], 300.0f);
    EXPECT_EQ(f.rows[1], 0);
    EXPECT_EQ(f.columns[0], 1);   // the Y beam at x 0
    EXPECT_EQ(f.column_at[0], 0.0f);
    EXPECT_EQ(f.xmin, 0.0f);
    EXPECT_EQ(f.yedge, 600.0f);
    EXPECT_EQ(f.zedge, -7.0f);   // not the plan's
}

TEST(SelectFrameMembers, ElevationsOfOneLine)
{
    const Model m;
    const auto x = m.run(2, 1, -1, 0);
    EXPECT_EQ(x.members, (std::vector<int32_t>{1, 2, 3, 5, 7}));
    EXPECT_EQ(x.rows[1], 3);   // storey 2: the three beams, not the brace
    EXPECT_EQ(x.row_at[1], -300.0f);
    EXPECT_EQ(x.rows[0], 1);   // storey 1: the column
    EXPECT_EQ(x.columns[1], 1);
    EXPECT_EQ(x.column_at[1], 600.0f);
    EXPECT_EQ(x.zedge, 0.0f);
    EXPECT_EQ(x.xmin, 0.0f);
    const auto y = m.run(2, 2, -1, 0);
    EXPECT_EQ(y.members, (std::vector<int32_t>{8}));
    EXPECT_EQ(y.rows[1], 1);
    EXPECT_EQ(y.yedge, -600.0f);
    // A story list of one: storey 2's marks have no slot.
    const auto short_list = m.run(2, 1, -1, 0, 1);
    EXPECT_EQ(short_list.count, 5);
    EXPECT_EQ(short_list.rows[0], 1);
    EXPECT_EQ(short_list.rows[1], -1);   // beyond the list: untouched
}

TEST(SelectFrameMembers, NothingChosenSelectsOnlyNumberZero)
{
    // A story of columns only, and no story chosen (number 0): only members
    // decoding to story 0, here the plain number, which is no beam.
    const Model m;
    EXPECT_EQ(m.run(1, 0, 0, -1).count, 0);
    EXPECT_EQ(m.run(1, 0, -1, -1).count, 0);
}

}  // namespace

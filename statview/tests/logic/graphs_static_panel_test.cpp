// The static analysis's parameters on a printed graph page: the input
// files, three load-incremental stages to a line, two displacement-
// incremental stages to a line, the lines counted for the page's head, and
// the stages read from a case's "scontl" by the solver's own reader.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "data_fixture.h"
#include "statview/graphs/static_panel.h"

namespace {

using namespace datafix;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using statview::StaticPanelData;

dynview::PrintPageLayout page()
{
    dynview::PrintPageLayout p;
    p.print_area = {100, 1000, 4100, 6000};
    p.lineHeight = 60;
    return p;
}

std::vector<std::string> texts(const RecordingCanvas& c)
{
    std::vector<std::string> out;
    for (const Drawn& d : c.of(Drawn::label)) out.push_back(d.text);
    return out;
}

TEST(StaticPanel, LinesOfFilesAndStages)
{
    StaticPanelData d;
    d.present = {true, true, false, false};
    d.names[0] = "struct.dat" + std::string(40, ' ');
    d.names[1] = "my load.dat" + std::string(39, ' ');   // printed up to its blank
    d.load_rows = 7;
    for (int i = 0; i < 7; ++i) {
        d.load_step[std::size_t(i)] = 10 * (i + 1);
        d.ratio_s1[std::size_t(i)] = 0.1f;
    }
    d.disp_rows = 5;
    d.pattern = 2;
    d.disp_step[4] = 90, d.disp_node[4] = 7, d.disp_freedom[4] = 1, d.disp_ratio[4] = 0.5f;
    RecordingCanvas c;
    // Two file lines; 2 header lines and 3 lines of 3 + 3 + 1 load stages;
    // 3 header lines and 3 lines of 2 + 2 + 1 displacement stages.
    EXPECT_EQ(statview::PrintStaticPanel(c, page(), d), 2 + 5 + 6);
    const std::vector<std::string> t = texts(c);
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t[0], "Structure File");
    EXPECT_EQ(t[1], ": struct.dat");
    EXPECT_EQ(t[3], ": my");
    EXPECT_EQ(std::count(t.begin(), t.end(), "Step_No.    ratio"), 3);
    EXPECT_NE(std::find(t.begin(), t.end(), " 70    0.100  0.000 "), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "Incrimental Pattern [S1 + S2]"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), " 90       7   1     0.50 "), t.end());
    // The seventh load stage opens the third stage line, in the first column.
    const auto seventh = std::find_if(c.items.begin(), c.items.end(),
                                      [](const Drawn& x) { return x.text == " 70    0.100  0.000 "; });
    EXPECT_EQ(seventh->x1, 100);
    EXPECT_EQ(seventh->y1, 1000 + 7 * 54);   // line 7 of the panel, int(0.9 u) apart
}

TEST(StaticPanel, NothingListedNoLines)
{
    RecordingCanvas c;
    EXPECT_EQ(statview::PrintStaticPanel(c, page(), StaticPanelData{}), 0);
    EXPECT_TRUE(c.items.empty());
}

struct PanelCase : DataCase {};

TEST_F(PanelCase, StagesAsTheSolverReadsThem)
{
    c.loads = {{6, 0.25}, {3, 0.5}};
    c.sload1 = point_load(2, 1, 1.0);
    write();
    const statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    StaticPanelData d;
    statview::READ_SCONTL_DETAILS(s.c, d);
    EXPECT_TRUE(d.present[0]);
    EXPECT_TRUE(d.present[1]);
    EXPECT_FALSE(d.present[3]);
    ASSERT_EQ(d.load_rows, 2);
    EXPECT_EQ(d.load_step[0], 6);
    EXPECT_FLOAT_EQ(d.ratio_s1[0], 0.25f);
    EXPECT_EQ(d.load_step[1], 3);
    EXPECT_FLOAT_EQ(d.ratio_s1[1], 0.5f);
}

}  // namespace

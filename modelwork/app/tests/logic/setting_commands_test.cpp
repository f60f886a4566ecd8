// The settings commands' values and the special sections handed to the
// outside section tool: written alone and recorded in the case, read back
// after the tool, and kept when the tool leaves a file that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "modelwork/app/logic/setting_commands.h"
#include "modelwork/app/tests/example_case.h"
#include "modelwork/store/model_case.h"
#include "modelwork/store/section_files.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace mw::app;

TEST(SettingValues, GrowthStepsGoToTheirSlots)
{
    mw::ModelCounts c;
    mw::init_growth_steps(c);
    GrowthSteps g = growth_steps_of(c);
    EXPECT_EQ(g.steps, (std::array<int, 6>{200, 100, 200, 200, 500, 50}));   // the default steps
    g.steps = {10, 20, 30, 40, 50, 1000};
    store_growth_steps(c, g);
    EXPECT_EQ(c.growth_step[mw::SLOT_NODE], 10);
    EXPECT_EQ(c.growth_step[mw::SLOT_MEMBER], 30);
    EXPECT_EQ(c.growth_step[mw::SLOT_RO_MODEL], 1000);
    EXPECT_EQ(c.growth_step[mw::SLOT_FLOOR], 200);   // not offered: untouched
}

// The box of the split point at the J end is stored as the user left it.
TEST(SettingValues, CreationSettingsKeepEveryBoxAsShown)
{
    ProgramState p;
    CreationValues v = creation_values_of(p);
    EXPECT_EQ(v.creation.j_end_split, 1);
    v.creation.j_end_split = 0;
    v.creation.beam_divisions = 5;
    v.grid_node_mode = 1;
    store_creation_values(p, v);
    EXPECT_EQ(p.creation.j_end_split, 0);
    EXPECT_EQ(p.creation.beam_divisions, 5);
    EXPECT_EQ(p.display.GridNodeMode, 1);
    EXPECT_EQ(p.creation.search_grid_nodes, 1);
}

TEST(SettingValues, SameDisplacementBoxesStoreMinusTheirNumber)
{
    PanelSettings panel;
    EXPECT_EQ(same_dof_boxes(panel), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    store_same_dof_boxes(panel, {1, 0, 1, 0, 0, 1});
    EXPECT_EQ(std::vector<int>(panel.same_dof, panel.same_dof + 6), (std::vector<int>{-1, 0, -3, 0, 0, -6}));
    EXPECT_EQ(same_dof_boxes(panel), (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
}

TEST(SectionTool, MissingToolMessageNamesIt)
{
    EXPECT_EQ(section_tool_missing_text(), "Sorry! This module [ Toolcove ] can not use for no integratiatin in the system.");
}

// The example case with its special-section file marked for reading and
// writing, and a store holding one section of one part.
struct SectionFile : testing::Test {
    void SetUp() override
    {
        dir = testkit::scratch();
        const auto ctl = mw::app::test::example_case(dir);
        testkit::replace_in(ctl, "||*||fiberm||", "|| ||fiberm||");
        testkit::replace_in(ctl, "||fiberm.dat                                        ||*", "||fiberm.dat                                        || ");
        ASSERT_TRUE(mw::load_model_case(ctl.string(), c).ok());
        mw::init_growth_steps(s.counts);
        ASSERT_EQ(mw::alloc_model_arrays(s, 0), 0);
        mw::FiberSectionRecord& r = s.fiber_section_array[0];
        r.values[0] = 1.0f;      // one part
        r.values[1] = 1.0f;      // shape code
        r.values[2] = 30.0f;
        r.values[19] = 0.0f;     // its first part
        s.fiber_part_array[0].values[0] = 1.0f;
        s.fiber_part_array[0].values[1] = 12.5f;
        s.counts.n_fiber_section = 1;
        s.counts.n_fiber_part = 1;
    }
    std::filesystem::path dir;
    mw::ModelCase c;
    mw::ModelStore s;
};

TEST_F(SectionFile, WrittenAloneRecordedInTheCaseAndReadBack)
{
    int result = -1;
    std::string message;
    WRITE_SPECIAL_SECTIONS_FOR_TOOL(result, c, s, message);
    ASSERT_EQ(result, 0) << message;
    EXPECT_TRUE(std::filesystem::exists(dir / "fiberm.dat"));
    // The case control file now carries the date of the write beside the file.
    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
    EXPECT_EQ(again.note(mw::KIND_FIBERM).substr(8, 2), " /");

    s.counts.n_fiber_section = 0;
    s.fiber_section_array[0] = {};
    OutlineBuffers b;
    const mw::ReadReport r = reread_special_sections(c, s, b);
    EXPECT_EQ(r.status, 0) << r.message;
    EXPECT_EQ(s.counts.n_fiber_section, 1);
    EXPECT_EQ(s.counts.n_fiber_part, 1);
    EXPECT_FLOAT_EQ(s.fiber_section_array[0].values[2], 30.0f);
    EXPECT_FLOAT_EQ(s.fiber_part_array[0].values[1], 12.5f);
}

TEST_F(SectionFile, AFileTheToolSpoiltLeavesTheSectionsAsTheyWere)
{
    testkit::write_file(dir / "fiberm.dat", "x y z\n");
    OutlineBuffers b;
    const mw::ReadReport r = reread_special_sections(c, s, b);
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.message, "");
    EXPECT_EQ(s.counts.n_fiber_section, 1);
    EXPECT_FLOAT_EQ(s.fiber_section_array[0].values[2], 30.0f);
}

TEST_F(SectionFile, AFolderThatCannotBeWrittenIsReported)
{
    c.folder = (dir / "gone/").string();
    int result = -1;
    std::string message;
    WRITE_SPECIAL_SECTIONS_FOR_TOOL(result, c, s, message);
    EXPECT_EQ(result, 1);
    EXPECT_NE(message, "");
}

}  // namespace

// The start-up of Modelwork on the example case and without one, and the
// outline buffer sizes of the solid drawing.
#include <gtest/gtest.h>

#include "modelwork/app/logic/program_state.h"
#include "casehub/case_records.h"
#include "modelwork/app/tests/example_case.h"
#include "modelwork/store/info_file.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/zone_table.h"
#include "platform/recio/recio.h"

namespace {

using namespace mw::app;
using mw::LoadReport;

struct StartUp : testing::Test {
    void TearDown() override { (void)recio::try_close(76); }
    mw::ModelStore store;
    ProgramState p;
    void SetUp() override
    {
        p.store = &store;
        p.reference_db = (testkit::scratch() / "vardo_db.sqlite").string();
    }
};

TEST_F(StartUp, ExampleCaseLoadsItsModelAndStartValues)
{
    mw::app::test::example_case(testkit::scratch());
    p.display.BackgroundScheme = 0;     // left over from an earlier run
    p.switches.CheckSameNode = 0;
    start_up(p);
    ASSERT_EQ(p.status, 0) << p.message;
    EXPECT_EQ(p.message, "");
    EXPECT_EQ(p.analysis_type, 1);
    EXPECT_EQ(store.counts.n_node, 24);      // struct.dat: 24 nodes, 2 elements, 39 members
    EXPECT_EQ(store.counts.n_element, 2);
    EXPECT_EQ(store.counts.n_member, 39);
    EXPECT_EQ(p.panel.element, 1);            // elements exist: the first is selected
    EXPECT_EQ(p.display.BackgroundScheme, 3);
    EXPECT_EQ(p.switches.CheckSameNode, 1);
    EXPECT_EQ(p.creation.beam_divisions, 3);
    EXPECT_EQ(p.buffers.OutlineBufferSize, 72);   // no arbitrary or shape-4 sections
    EXPECT_EQ(p.buffers.PartBufferSize, 72);
    // dload1's largest value is 10; sload1 is not marked for reading.
    EXPECT_FLOAT_EQ(p.display.LoadCaseScale[2], 10.0f);
    EXPECT_FLOAT_EQ(p.display.LoadCaseScale[0], 100.0f);
    EXPECT_EQ(store.counts.n_scom_model, -1);     // no "Scom_M" file
    EXPECT_EQ(p.catalogues.tables.size(), catalogue_names().size());
    EXPECT_EQ(p.catalogue_message, "");
}

// A model whose grid holds a dome zone is fitted whole after a restart, as
// it was when it was generated; a plain frame fits its grid nodes.
TEST_F(StartUp, AModelWithARoofZoneIsFittedWholeAgain)
{
    const auto ctl = mw::app::test::example_case(testkit::scratch()).string();
    std::vector<std::string> records;
    ASSERT_TRUE(casehub::read_case_control_file(ctl, records).result.ok());
    for (std::string& r : records)
        if (casehub::record_kind(r) == "info  ") casehub::set_record_entry(r, "info.dat", 1, 1, "");
    ASSERT_TRUE(casehub::write_case_control_file(ctl, records).ok());
    start_up(p);
    ASSERT_EQ(p.status, 0) << p.message;
    EXPECT_EQ(p.display.FitToGridNodes, 1);

    ASSERT_TRUE(mw::register_zone(store, 3));
    p.model_case.output_flags.fill(0);
    p.model_case.output_flag(mw::KIND_STRUCT) = 1;
    p.model_case.output_flag(mw::KIND_INFO) = 1;
    mw::WriteReport written;
    mw::WRITE_MODEL_FILES(p.model_case, store, written);
    ASSERT_EQ(written.result, 0) << written.message;

    mw::ModelStore again;
    ProgramState q;
    q.store = &again;
    q.reference_db = p.reference_db;
    start_up(q);
    ASSERT_EQ(q.status, 0) << q.message;
    EXPECT_EQ(q.display.FitToGridNodes, 0);
}

TEST_F(StartUp, WithoutACaseTheModelIsEmptyAndTheUserIsTold)
{
    const auto dir = testkit::scratch();
    setenv("TMP", dir.string().c_str(), 1);
    setenv("TEMP", dir.string().c_str(), 1);
    // No hand-off file: the box names the one it looked for.
    start_up(p);
    EXPECT_EQ(p.status, 1);
    const std::string handoff = (dir / "vardosys.xxx").string();
    EXPECT_EQ(p.message.rfind(std::string(case_missing_text()) + "\n引き継ぎファイル " + handoff + " を読めません：", 0),
              0u)
        << p.message;
    // A hand-off file naming a case control file that is not there: the
    // box names that file.
    const std::string ctl = (dir / "gone.ctl").string();
    testkit::write_file(dir / "vardosys.xxx", "       1\n" + ctl + std::string(550 - ctl.size(), ' ') + "\n");
    start_up(p);
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(p.message, std::string(case_missing_text()) + "\n解析ケースファイル " + ctl + " がありません。");
    EXPECT_EQ(store.counts.n_node, 0);
    EXPECT_EQ(store.counts.capacity[mw::SLOT_NODE], 200);
    EXPECT_EQ(int(store.node_array.size()), 200);
    EXPECT_EQ(p.panel.element, 0);
}

// The example's case control file cut after 54 of its 100 records: no
// model is read from a case that lost records, the user is told which file
// and what is missing, and the file stays as it was.
TEST_F(StartUp, ACutCaseControlFileIsSaidWithItsFileAndLeftAlone)
{
    const auto ctl = mw::app::test::example_case(testkit::scratch());
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(ctl));
    std::string cut;
    for (std::size_t i = 0; i <= 54; ++i) cut += lines.at(i) + "\n";
    testkit::write_file(ctl, cut);
    start_up(p);
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(p.message, std::string(case_missing_text()) + "\n" + ctl.string() +
                             ": the count line says 100 records, the file holds 54: records 55 to 100 are missing");
    EXPECT_EQ(store.counts.n_node, 0);
    EXPECT_EQ(testkit::read_file(ctl), cut);
}

TEST(LoadJudgement, MemoryShortageAndRefusedFilesAreTold)
{
    LoadReport load;
    int status = -1;
    std::string message = "old";
    judge_load(load, status, message);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(message, "");
    load.structure.status = 1;   // no structure file: an empty model, no message
    judge_load(load, status, message);
    EXPECT_EQ(message, "");
    load.info = {3, "info.dat record 4: a member number from 1 to 39"};
    judge_load(load, status, message);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(message, load.info.message);
    load.structure.status = 4;
    judge_load(load, status, message);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(message, memory_shortage_text());
}

TEST(OutlineBuffers, FollowTheLargestArbitraryAndShapeFourSections)
{
    struct Case {
        int arb_params;        // the largest word 3 of an arbitrary section, 0 none
        int shape4_parts;      // parts of a shape-4 special section, 0 none
        int fibre_elements;    // MaxModelFiberElements
        int outline, part, type4;
    };
    const Case cases[] = {
        {0, 0, 3, 72, 72, 0},
        {9, 0, 3, 72, 72, 0},       // 4 x 9 = 36: not above the pipe's 36
        {10, 0, 3, 80, 80, 0},
        {0, 2, 3, 72, 96, 2},       // 16 x 2 x 3
        {20, 1, 3, 160, 160, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline);
        mw::ModelStore s;
        if (c.arb_params) {
            s.arb_section_array.resize(2);
            s.arb_section_array[1].words[3] = c.arb_params;
            s.counts.n_arb_section = 2;
        }
        s.fiber_section_array.resize(2);
        s.fiber_section_array[0].values[1] = 3.0f;
        s.fiber_section_array[0].values[5] = 50.0f;   // another shape: not counted
        if (c.shape4_parts) {
            s.fiber_section_array[1].values[1] = 4.0f;
            s.fiber_section_array[1].values[5] = float(c.shape4_parts);
        }
        s.counts.n_fiber_section = 2;
        OutlineBuffers b;
        b.MaxModelFiberElements = c.fibre_elements;
        size_outline_buffers(s, b);
        EXPECT_EQ(b.OutlineBufferSize, c.outline);
        EXPECT_EQ(b.PartBufferSize, c.part);
        EXPECT_EQ(b.SpecialType4Parts, c.type4);
    }
}

}  // namespace

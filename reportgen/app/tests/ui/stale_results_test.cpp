// reportgen/app/tests/ui/stale_results_test.cpp
// The reporter over the example frame's results after the model changed,
// through its own program: one node added to struct.dat after the run,
// with or without the stamp a builder gives the file it writes. The
// start-up says, in one box, which step files are older than the
// structure (both files and their stamps) or hold records that are not
// whole steps of the model, and no report reads them; the unchanged case
// starts as before.
#include "reportgen/app/ui/program.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "casehub/control_data.h"
#include "casehub/file_kinds.h"
#include "casehub/session.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/tests/ui/case_edits.h"
#include "reportgen/app/logic/report_rules.h"
#include "reportgen/app/tests/ui/story_example.h"
#include "reportgen/app/ui/report_dialogs.h"

using namespace rg::app;
using namespace presenter_test;
namespace fs = std::filesystem;

namespace {

// A copy of the example's results in the test's scratch folder, handed to
// the reporter; its structure stamped `structure_stamp`.
fs::path results_copy(const std::string& name, const std::string& structure_stamp)
{
    const fs::path from = testing_story::example_results(), d = testkit::scratch() / name;
    fs::create_directories(d);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    set_stamp(d / "frame3-story.ctl", "struct", structure_stamp);
    testing_story::hand_to_reporter(d);
    return d;
}

int kind_of(const char* kind) { return casehub::FileKindTable.find(kind); }

// A 25th node above the middle of the roof, and a 26th beside it.
void add_roof_node(const fs::path& dir) { add_node(dir, 24, "25 600.0 250.0 1050.0 0"); }
void add_second_roof_node(const fs::path& dir) { add_node(dir, 25, "26 300.0 250.0 1050.0 0"); }

}  // namespace

// The structure stamped a minute after the run, as a builder stamps the
// file it writes: each step file the run stamped is named with its stamp,
// the structure with its own, and none of them is left for a report.
// (The time-history run does not stamp absa_d.)
TEST(ReportgenStale, StepFilesOlderThanTheStructureAreNamedAndLeftOut)
{
    const std::string structure_stamp = builder_stamp(60);
    const fs::path dir = results_copy("node-added", structure_stamp);
    add_roof_node(dir);
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ReportgenProgram program;
    const ReportCase& c = program.report_case();
    ASSERT_EQ(asker.messages().size(), 1u);
    const std::string said = asker.messages()[0];
    for (const char* kind : {"disp_d", "vel_d", "acc_d", "stsp_d"}) {
        SCOPED_TRACE(kind);
        const std::string name = std::string(kind) + ".out";
        const std::string stamp = stamp_of(dir / "frame3-story.ctl", kind);
        ASSERT_NE(stamp.find('/'), std::string::npos) << "the run stamped no " << kind << ": " << stamp;
        EXPECT_NE(said.find((dir / name).string() + " (" + stamp + ") is older than the structure file " +
                            (dir / "struct.dat").string() + " (" + structure_stamp + ")"),
                  std::string::npos)
            << said;
        EXPECT_EQ(c.results.flag(kind_of(kind)), 0);
        EXPECT_EQ(c.results.path(kind_of(kind)), "");
    }
    EXPECT_EQ(c.model.node_count(), 25);
    // The reports over the steps are not offered.
    const MenuCase m = menu_case(c);
    for (int button : {BUTTON_DRIFT_TABLE, BUTTON_SHEAR_TABLE, BUTTON_GRAPHS})
        EXPECT_FALSE(report_enabled(button, m)) << button;
}

// Without stamps to tell, the counts do: the node files hold 24 records a
// stored step, which are no whole steps of 26 nodes; the member forces
// (one group of records a member, the members unchanged) stay in use.
TEST(ReportgenStale, NodeFilesOfAnotherNodeCountAreNamedWithTheirCounts)
{
    const fs::path dir = results_copy("nodes-added-unstamped", "                  ");
    add_roof_node(dir);
    add_second_roof_node(dir);
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ReportgenProgram program;
    const ReportCase& c = program.report_case();
    ASSERT_EQ(asker.messages().size(), 1u);
    const std::string said = asker.messages()[0];
    for (const char* kind : {"disp_d", "vel_d", "acc_d", "absa_d"}) {
        SCOPED_TRACE(kind);
        const fs::path file = dir / (std::string(kind) + ".out");
        const long long records = cut_node_records(file, 0, 26);
        EXPECT_NE(said.find(no_whole_steps_text(file, records, dir / "struct.dat", 26)), std::string::npos) << said;
        EXPECT_EQ(c.results.flag(kind_of(kind)), 0);
    }
    EXPECT_EQ(said.find("stsp_d"), std::string::npos) << said;
    EXPECT_EQ(c.results.flag(kind_of("stsp_d")), 1);
}

// The structure stamped before the run, or not at all: no word, and the
// step files are in use.
TEST(ReportgenStale, TheUnchangedCaseStartsAsBefore)
{
    for (const char* stamp : {"20000101 /00:00:00", "                  "}) {
        SCOPED_TRACE(stamp);
        results_copy(std::string("unchanged-") + (stamp[0] == ' ' ? "unstamped" : "stamped"), stamp);
        ui::ScriptedAsker asker;
        ReportgenProgram program;
        EXPECT_EQ(asker.messages(), std::vector<std::string>{});
        for (const char* kind : {"disp_d", "vel_d", "acc_d", "absa_d", "stsp_d"})
            EXPECT_EQ(program.report_case().results.flag(kind_of(kind)), 1) << kind;
        EXPECT_TRUE(report_enabled(BUTTON_DRIFT_TABLE, menu_case(program.report_case())));
    }
}

// The calculation control data changed after the run (its second stage
// twice as long, stamped a minute later): the story drift table's read of
// the step files ends before the steps the data now give, and its box
// says why, naming the result file and the control data with their stamps.
TEST(ReportgenStale, AReportOverResultsOlderThanTheControlDataNamesTheStamps)
{
    const fs::path dir = results_copy("control-changed", "20000101 /00:00:00");
    const fs::path ctl = dir / "frame3-story.ctl";
    casehub::Session s;
    ASSERT_TRUE(s.load(ctl.string()).result);
    const std::string dcalcl = s.path(s.find("dcalcl"));
    std::array<std::int32_t, 8> I{};
    std::array<float, 13> R{};
    ASSERT_TRUE(casehub::read_control_data(dcalcl, I, R).result);
    R[1] *= 2.0f;   // the second stage
    ASSERT_TRUE(casehub::write_control_data(dcalcl, I, R));
    const std::string control_stamp = builder_stamp(60);
    set_stamp(ctl, "dcalcl", control_stamp);

    ui::ScriptedAsker asker;
    ReportgenProgram program;
    ReportgenView& view = program.view();
    view.skip_first_menu();
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(BUTTON_DRIFT_TABLE);
        return ui::IDCANCEL;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1003);
        EXPECT_FALSE(d.ended());
        return ui::IDCANCEL;
    });
    asker.answer(ui::IDOK);   // the refusal
    view.open_menu();
    ASSERT_FALSE(asker.messages().empty());
    const std::string said = asker.messages().back();
    const bool japanese = ui::language() == ui::Language::japanese;
    const std::size_t bracket = said.find("The file ends before the stored steps.[");
    ASSERT_NE(bracket, std::string::npos) << said;
    const std::string kind = said.substr(bracket + 39, said.find(']') - bracket - 39);
    SCOPED_TRACE(kind);
    const std::string result = kind + " (" + (dir / (kind + ".out")).string() + ", " + stamp_of(ctl, kind) + ")";
    const std::string control = "dcalcl (" + dcalcl + ", " + control_stamp + ")";
    EXPECT_NE(said.find(japanese ? "結果ファイル " + result + " は制御データ " + control + " より前に書かれています。"
                                 : "The result file " + result + " was written before the control data " + control),
              std::string::npos)
        << said;
}


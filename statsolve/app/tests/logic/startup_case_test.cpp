// The main frame's start-up load on small case folders the test writes: step
// totals, the output interval, the section file's entries, a missing case.
#include "statsolve/app/logic/startup_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "casehub/handoff.h"
#include "display/structure_display.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "statsolve/app/logic/display_loaders.h"
#include "structure/casefiles/static_case_files.h"
#include "structure/tests/control/stat_fixture.h"

using namespace statfix;
using statsolve::app::load_startup_case;
using statsolve::app::StartupCase;

namespace {

// Control data of n integers and m reals with the given items set.
void write_items(const fs::path& p, int n, int m, std::vector<std::pair<int, int>> ints,
                 std::vector<std::pair<int, float>> reals = {})
{
    std::vector<std::int32_t> i(static_cast<std::size_t>(n), 0);
    std::vector<float> r(static_cast<std::size_t>(m), 0.0f);
    for (auto [k, v] : ints) i[static_cast<std::size_t>(k - 1)] = v;
    for (auto [k, v] : reals) r[static_cast<std::size_t>(k - 1)] = v;
    write_control_data(p, i, r);
}

// "scontl": 53 integers and 38 reals.
void write_scontl(const fs::path& p, std::vector<std::pair<int, int>> ints,
                  std::vector<std::pair<int, float>> reals = {})
{
    write_items(p, 53, 38, std::move(ints), std::move(reals));
}

// A structure file of `elements` two-node beams (M_TYPE 1) on a line.
std::string beams(int elements)
{
    std::string s = "1\ntitle\n" + std::to_string(elements + 1) + " " + std::to_string(elements) + " " +
                    std::to_string(elements) + " 0 0 0\n";
    for (int n = 1; n <= elements + 1; ++n) s += std::to_string(n) + " " + std::to_string(100 * n) + " 0 0 0\n";
    for (int e = 1; e <= elements; ++e) s += "1 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n";
    for (int m = 1; m <= elements; ++m)
        s += std::to_string(m) + " " + std::to_string(m) + " " + std::to_string(m + 1) + " " + std::to_string(m) +
             " 0 1 0 0 0 0 0 0 0\n";
    return s;
}

struct StartupCaseTest : StatTest {
    fs::path dir;
    std::string saved_tmp, saved_temp;
    bool had_tmp = false, had_temp = false;

    void SetUp() override
    {
        StatTest::SetUp();
        dir = scratch();
        if (const char* t = std::getenv("TMP")) { had_tmp = true; saved_tmp = t; }
        if (const char* t = std::getenv("TEMP")) { had_temp = true; saved_temp = t; }
        ::setenv("TMP", dir.c_str(), 1);
        ::unsetenv("TEMP");
    }
    void TearDown() override
    {
        if (had_tmp) ::setenv("TMP", saved_tmp.c_str(), 1); else ::unsetenv("TMP");
        if (had_temp) ::setenv("TEMP", saved_temp.c_str(), 1);
        StatTest::TearDown();
    }
    // The case control file of the entries and the hand-off file naming it.
    void write_case(const std::vector<Entry>& entries, int analysis_type = 1)
    {
        const fs::path ctl = write_case_control(dir, entries);
        ASSERT_TRUE(casehub::write_handoff_file((dir / "vardosys.xxx").string(), analysis_type, ctl.string()).ok());
    }
};

}  // namespace

TEST_F(StartupCaseTest, StepTotalsFromTheStagesAtTheOutputInterval)
{
    struct Case {
        const char* what;
        bool soutcl, scontl;
        int interval;
        std::vector<std::pair<int, int>> stages;
        int steps, chunk;
        float last;
    };
    const std::vector<Case> cases = {
        // 100 and 55 load steps, 20 displacement steps at 10: 100 + 50 + 20.
        {"two load stages and one displacement", true, true, 10, {{2, 2}, {3, 1}, {4, 100}, {5, 55}, {16, 20}},
         170, 10, 169.0f},
        // Stages 5 and 6 of the displacement stages sit in items 34 and 35.
        {"six displacement stages", true, true, 1,
         {{3, 6}, {16, 10}, {17, 10}, {18, 10}, {19, 10}, {34, 5}, {35, 5}}, 50, 1, 49.0f},
        {"no output control data: interval 1", false, true, 0, {{2, 1}, {4, 7}}, 7, 1, 6.0f},
        {"no static control data", true, false, 10, {}, 0, 10, -1.0f},
        {"an interval of 0 is taken as 1", true, true, 0, {{2, 1}, {4, 7}}, 7, 1, 6.0f},
        {"13 load stages are refused", true, true, 1, {{2, 13}, {4, 5}}, 0, 1, -1.0f},
        {"11 displacement stages are refused", true, true, 1, {{3, 11}, {16, 5}}, 0, 1, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all();
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<Entry> entries;
        if (c.soutcl) {
            write_items(dir / "soutcl.dat", 27, 2, {{1, c.interval}});
            entries.push_back({"soutcl", "soutcl.dat"});
        }
        if (c.scontl) {
            write_scontl(dir / "scontl.dat", c.stages);
            entries.push_back({"scontl", "scontl.dat"});
        }
        write_case(entries);
        const StartupCase s = load_startup_case();
        EXPECT_EQ(s.status, 0);
        EXPECT_EQ(s.analysis_type, 1);
        EXPECT_EQ(s.total_load_steps, c.steps);
        EXPECT_EQ(s.chunk_steps, c.chunk);
        EXPECT_EQ(s.output_interval, c.chunk);
        EXPECT_EQ(s.output_interval_f, static_cast<float>(c.chunk));
        EXPECT_EQ(s.last_step_f, c.last);
        EXPECT_TRUE(s.messages.empty());
    }
}

TEST_F(StartupCaseTest, ImperfectionAndViewDataReachTheModel)
{
    // Two nodes 400 apart at z 50; perscl keeps z (item 3 = 1) and centres x.
    write_scontl(dir / "scontl.dat", {{1, 1}}, {{1, 2.0f}});
    write_items(dir / "perscl.dat", 3, 17, {{1, 0}, {2, 0}, {3, 1}}, {{7, 45.0f}, {8, 2.0f}, {12, 3.0f}});
    testkit::write_file(dir / "s.dat", "1\nt\n2 1 1 0 0 0\n1 100 0 50 0\n2 500 0 50 0\n"
                                       "1 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n1 1 2 1 0 1 0 0 0 0 0 0 0\n");
    testkit::write_file(dir / "i.dat", "1\n2 1.0 0.0 0.5\n");
    write_case({{"scontl", "scontl.dat"}, {"perscl", "perscl.dat"}, {"struct", "s.dat"}, {"inidis", "i.dat"}});
    const StartupCase s = load_startup_case();
    ASSERT_EQ(s.status, 0);
    EXPECT_EQ(s.init_imperfection, 1);
    EXPECT_EQ(s.amp_imperfection, 2.0f);
    EXPECT_EQ(s.axis_keep, (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(s.view_parameter, 45.0f);
    EXPECT_EQ(s.view_parameter_copy, 45.0f);
    EXPECT_EQ(s.magnifications[0], 2.0f);
    EXPECT_EQ(s.view_settings[0], 3.0f);
    // x about (100 + 500)/2; z kept; node 2 moved by 2 x (1, 0, 0.5) after the centring.
    EXPECT_EQ(s.model.node_xyz(1, 1), -200.0f);
    EXPECT_EQ(s.model.node_xyz(1, 2), 202.0f);
    EXPECT_EQ(s.model.node_xyz(3, 2), 51.0f);
    EXPECT_FLOAT_EQ(s.model.member_length(1), std::hypot(402.0f, 1.0f));
    EXPECT_EQ(s.section_points, (std::array<int, 5>{0, 2, 4, 3, 5}));
    EXPECT_FALSE(recio::opened(dyn::disp::STRUCT_UNIT));
}

TEST_F(StartupCaseTest, SectionEntriesGiveRoomBehindTheElements)
{
    testkit::write_file(dir / "s.dat", beams(30));
    testkit::write_file(dir / "sectio.dat", "12 5 0.0\n");
    // Kind 60 by the kind text the registry gives it.
    write_case({{"struct", "s.dat"}, {dyn::file_kind_text(statsolve::app::KIND_SECTIO), "sectio.dat"}});
    const StartupCase s = load_startup_case();
    ASSERT_EQ(s.status, 0);
    const auto& m = s.model;
    EXPECT_EQ(s.section_entries, 12);
    EXPECT_EQ(m.element_count, 30);
    EXPECT_EQ(m.element_all_count(), 42);
    EXPECT_EQ(m.element_model_type.size(), 42u);
    EXPECT_EQ(m.element_np.cols(), 42u);
    EXPECT_EQ(m.member_sections.size(), 43u);
    EXPECT_EQ(m.element_model_type(30), 1);   // the structure reader read 30
    EXPECT_EQ(m.element_model_type(31), 0);   // the section file's entries stay cleared
    EXPECT_EQ(m.member_sections[41].name, std::string(26, ','));   // names rewritten for all 42
    EXPECT_EQ(m.member_nodes(2, 30), 31);
    EXPECT_FALSE(recio::opened(statsolve::app::SECTIO_UNIT));
}

TEST_F(StartupCaseTest, MissingFilesLeaveTheStartValues)
{
    // A case without a structure file: every count 0, an empty model.
    write_case({});
    StartupCase s = load_startup_case();
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.model.node_count, 0);
    EXPECT_EQ(s.model.element_all_count(), 0);
    EXPECT_EQ(s.model.member_count, 0);
    EXPECT_EQ(s.model.member_sections.size(), 1u);
    EXPECT_EQ(s.total_load_steps, 0);
    EXPECT_EQ(s.output_interval, 1);
    EXPECT_EQ(s.view_parameter, 60.0f);
    EXPECT_TRUE(fs::exists(dir / "SOUTPUT"));   // the run's message log

    // No hand-off file: nothing loaded, no log written anywhere, and the
    // message names the hand-off file.
    reset_all();
    fs::remove_all(dir);
    fs::create_directories(dir);
    s = load_startup_case();
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.analysis_type, 0);
    EXPECT_EQ(s.total_load_steps, 0);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].rfind("The hand-off file cannot be read:\n", 0), 0u) << s.messages[0];
    EXPECT_NE(s.messages[0].find((dir / "vardosys.xxx").string()), std::string::npos) << s.messages[0];
    EXPECT_FALSE(recio::opened(statsolve::LOG_UNIT));
    EXPECT_TRUE(fs::is_empty(dir));
}

// The structure window's member axes by the solver's own rule: the
// member's roll of 30 degrees turned into radians by 0.0174533, not the
// presenters' 0.0174532. A member along x rolled by a has local y
// (0, cos a, sin a): the sines of the two factors lie 1.5e-6 apart.
TEST_F(StartupCaseTest, MemberAxesTakeTheSolversDegreeFactor)
{
    testkit::write_file(dir / "s.dat", "1\nt\n2 1 1 0 0 1\n1 0 0 0 0\n2 400 0 0 0\n"
                                       "1 0 0 0 0 0 0 0 0 0 0 1 1 1 0\n1 1 2 1 0 1 0 0 0 0 0 0 0\n1 30.0\n");
    write_case({{"struct", "s.dat"}});
    const StartupCase s = load_startup_case();
    ASSERT_EQ(s.status, 0);
    ASSERT_EQ(s.model.member_count, 1);
    const double solver = std::sin(30.0 * double(0.0174533f)), presenters = std::sin(30.0 * double(0.0174532f));
    ASSERT_GT(std::fabs(solver - presenters), 1e-6);
    EXPECT_NEAR(s.model.member_axis_matrix(5, 1), std::cos(30.0 * double(0.0174533f)), 2e-7);   // y along y
    EXPECT_NEAR(s.model.member_axis_matrix(8, 1), solver, 2e-7);                               // y along z
}

// A case the program cannot find says what is missing and, on the next
// line, the file and what is wrong; nothing is loaded and no log written.
TEST_F(StartupCaseTest, ACaseThatCannotBeFoundIsSaidWithItsFile)
{
    const fs::path handoff = dir / "vardosys.xxx", ctl = dir / "case.ctl";
    struct Row {
        const char* what;
        std::string handoff_text;   // "": the hand-off file of the case
        bool control_file;
        const char* heading;
        std::string names;
    };
    std::string path_field = ctl.string();
    path_field.resize(550, ' ');
    const Row rows[] = {
        {"an empty hand-off file", "", true, "The hand-off file cannot be read:\n",
         handoff.string() + ": the hand-off file is empty"},
        {"a hand-off file without its second record", "       3\n", true, "The hand-off file cannot be read:\n",
         handoff.string()},
        {"a blank path", "       3\n" + std::string(550, ' ') + "\n", true, "The hand-off file cannot be read:\n",
         handoff.string() + ": record 2 names no case control file"},
        {"no case control file", "       3\n" + path_field + "\n", false,
         " エラー：コントロールファイルが存在しません。\n", ctl.string()},
        {"a cut case control file", "       3\n" + path_field + "\n", true,
         "The case control file cannot be read:\n", ctl.string() + ": the count line says"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_all();
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (r.control_file) {
            // Six records stated, three there.
            testkit::write_file(ctl, "       6\n||T||      ||title||\n|| ||struct||struct.dat||x||\n|| ||mass  ||mass.dat||x||\n");
        }
        testkit::write_file(handoff, r.handoff_text);
        const StartupCase s = load_startup_case();
        EXPECT_EQ(s.status, 1);
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(s.messages[0].rfind(r.heading, 0), 0u) << s.messages[0];
        EXPECT_NE(s.messages[0].find(r.names), std::string::npos) << s.messages[0];
        EXPECT_EQ(s.model.node_count, 0);
        EXPECT_FALSE(recio::opened(statsolve::LOG_UNIT));
        EXPECT_FALSE(fs::exists(dir / "SOUTPUT"));
    }
}

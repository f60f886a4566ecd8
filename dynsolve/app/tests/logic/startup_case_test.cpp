// The start-up load of the example case: the hand-off file leads to the
// case, its counts and nodes are read, the chunk length follows the drawing
// interval; a missing hand-off file stops the load with its reason; the
// actuators of a controller data file join the display members.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/app/logic/startup_case.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

// The example case copied to dir with its hand-off file; its path.
fs::path example_case(const fs::path& dir)
{
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
        fs::copy_file(e.path(), dir / e.path().filename());
    std::ostringstream handoff;
    handoff.width(8);
    handoff << 7 << "\n" << (dir / "frame3.ctl").string() << "\n";
    testkit::write_file(dir / "vardosys.xxx", handoff.str());
    return dir / "vardosys.xxx";
}

dyn::app::StartupCase load(const fs::path& handoff)
{
    dyn::app::StartupCase s = dyn::app::load_startup_case(handoff.string());
    recio::close(76);
    return s;
}

TEST(StartupCase, TheExampleCaseLoadsForDisplay)
{
    const fs::path dir = testkit::scratch();
    const dyn::app::StartupCase s = load(example_case(dir));
    ASSERT_EQ(s.status, 0) << s.message;
    EXPECT_EQ(s.analysis_type, 7);
    EXPECT_EQ(s.control_path, (dir / "frame3.ctl").string());
    EXPECT_EQ(s.title, "Example three-storey frame");
    // struct.dat: 24 nodes, 2 element records, 39 members.
    EXPECT_EQ(s.model.node_count, 24);
    EXPECT_EQ(s.model.element_count, 2);
    EXPECT_EQ(s.model.member_count, 39);
    // No controller data file: no members beyond the structure's.
    EXPECT_EQ(s.model.display_member_count, 39);
    EXPECT_TRUE(s.controllers.empty());
    float reach = 0.0f;
    for (int k = 1; k <= 24; ++k) reach = std::max(reach, std::abs(s.model.node_xyz(3, k)));
    EXPECT_GT(reach, 0.0f);
    EXPECT_GE(s.chunk_steps, 1);
    // Record timing from the control files: p and dt of the calculation and
    // output data; the lead-in is the dynamic data's first stage of 1 s.
    EXPECT_FLOAT_EQ(s.lead_in, 1.0f);
    EXPECT_EQ(s.output_interval, 10);
    EXPECT_FLOAT_EQ(s.record_step, 0.1f);      // 10 steps of 0.01 s
    // 4 s in 400 steps: 41 records, after 1 s / 0.1 s = 10 of lead-in.
    EXPECT_EQ(s.plot_record_count, 51);
    EXPECT_FLOAT_EQ(s.max_accelerations[0], 300.0f);
}

// The example case naming a controller data file of one controller (kind 2)
// whose two actuators join nodes 1-5 and 2-6.
TEST(StartupCase, ActuatorsOfTheControllerFileBecomeDisplayMembers)
{
    const fs::path dir = testkit::scratch();
    const fs::path handoff = example_case(dir);
    std::string ctl = testkit::read_file(dir / "frame3.ctl");
    const std::size_t first_line = ctl.find('\n') + 1;
    const int records = std::stoi(ctl.substr(0, first_line)) + 1;
    std::ostringstream head;
    head.width(8);
    head << records;
    ctl = head.str() + "\n" + ctl.substr(first_line) + drv::ctl_record("Act_in", "Act_in.dat", true, false);
    testkit::write_file(dir / "frame3.ctl", ctl);
    actfix::Block b;
    b.kind = 2;
    b.reduced = {{1}};
    b.direction = {{1, 1}, {0, 0}, {0, 0}};
    b.state = b.disp_gain = b.vel_gain = {{0}, {0}};
    b.sensors = {{2}, {1}, {1}};
    b.actuators = {{1, 2}, {5, 6}, {0, 0}};
    b.values = {0, 0};
    b.codes = {31, 32};
    b.groups = b.serial = b.same = {0, 0};
    b.order = {1, 2};
    testkit::write_file(dir / "Act_in.dat", actfix::controller_file({b}));

    const dyn::app::StartupCase s = load(handoff);
    ASSERT_EQ(s.status, 0) << s.message;
    EXPECT_EQ(s.model.member_count, 39);
    ASSERT_EQ(s.model.display_member_count, 41);
    ASSERT_EQ(s.controllers.size(), 1u);
    EXPECT_EQ(s.controllers[0].actuators, 2);
    const int32_t ends[2][3] = {{1, 5, 31}, {2, 6, 32}};
    for (int k = 0; k < 2; ++k) {
        const int32_t m = 40 + k;
        SCOPED_TRACE(m);
        EXPECT_EQ(s.model.member_nodes(1, m), ends[k][0]);
        EXPECT_EQ(s.model.member_nodes(2, m), ends[k][1]);
        EXPECT_EQ(s.model.member_device_code(m), ends[k][2]);
        EXPECT_EQ(s.model.member_device_kind(m), 2.5f);
        EXPECT_EQ(s.model.member_element(m), 0);
        // The member's local x axis (first column, stored row by row) points
        // from its I node to its J node.
        const int32_t i = ends[k][0], j = ends[k][1];
        float dx[3], length = 0.0f;
        for (int r = 0; r < 3; ++r) {
            dx[r] = s.model.node_xyz(r + 1, j) - s.model.node_xyz(r + 1, i);
            length += dx[r] * dx[r];
        }
        length = std::sqrt(length);
        ASSERT_GT(length, 0.0f);
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(s.model.member_axis_matrix(3 * r + 1, m), dx[r] / length, 1e-4f);
    }
    // The structure's own members are untouched by the device fields.
    for (int32_t m = 1; m <= 39; ++m) EXPECT_EQ(s.model.member_device_kind(m), 0.0f);
}

TEST(StartupCase, AMissingHandOffFileStopsTheLoad)
{
    const dyn::app::StartupCase s =
        dyn::app::load_startup_case((testkit::scratch() / "vardosys.xxx").string());
    EXPECT_EQ(s.status, 1);
    EXPECT_FALSE(s.message.empty());
    EXPECT_EQ(s.model.node_count, 0);
}

// A case control file that is missing, or there but not whole, stops the
// load: the box's first line says which, the next the file and what is
// wrong; a cut file is no missing one.
TEST(StartupCase, ACaseControlFileThatCannotBeTakenIsSaidWithItsFile)
{
    struct Row {
        const char* what;
        int kept;   // records kept after the count line; -1 no file
        std::string heading, detail;
    };
    const Row rows[] = {
        {"no case control file", -1, " エラー：コントロールファイルが存在しません。", ": no such file"},
        {"cut after 54 of its 100 records", 54, "The case control file cannot be read:",
         ": the count line says 100 records, the file holds 54: records 55 to 100 are missing"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const fs::path dir = testkit::scratch();
        const fs::path handoff = example_case(dir), ctl = dir / "frame3.ctl";
        if (r.kept < 0) {
            fs::remove(ctl);
        } else {
            const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(ctl));
            std::string cut;
            for (int i = 0; i <= r.kept; ++i) cut += lines[std::size_t(i)] + "\n";
            testkit::write_file(ctl, cut);
        }
        const dyn::app::StartupCase s = dyn::app::load_startup_case(handoff.string());
        EXPECT_EQ(s.status, 1);
        EXPECT_EQ(s.message, r.heading + "\n" + ctl.string() + r.detail);
        EXPECT_EQ(s.model.node_count, 0);
        EXPECT_FALSE(recio::opened(76));
    }
}

}  // namespace

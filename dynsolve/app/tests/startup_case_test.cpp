// The start-up load of the example case: the hand-off file leads to the
// case, its counts and nodes are read, the chunk length follows the drawing
// interval; a missing hand-off file stops the load with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "dynsolve/app/views/startup_case.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

TEST(StartupCase, TheExampleCaseLoadsForDisplay)
{
    const fs::path dir = testkit::scratch();
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
        fs::copy_file(e.path(), dir / e.path().filename());
    std::ostringstream handoff;
    handoff.width(8);
    handoff << 7 << "\n" << (dir / "frame3.ctl").string() << "\n";
    testkit::write_file(dir / "vardosys.xxx", handoff.str());
    const dyn::app::StartupCase s = dyn::app::load_startup_case((dir / "vardosys.xxx").string());
    recio::close(76);
    ASSERT_EQ(s.status, 0) << s.message;
    EXPECT_EQ(s.analysis_type, 7);
    EXPECT_EQ(s.control_path, (dir / "frame3.ctl").string());
    EXPECT_EQ(s.title, "Example three-storey frame");
    // struct.dat: 24 nodes, 2 element records, 39 members.
    EXPECT_EQ(s.model.node_count, 24);
    EXPECT_EQ(s.model.element_count, 2);
    EXPECT_EQ(s.model.member_count, 39);
    float reach = 0.0f;
    for (int k = 1; k <= 24; ++k) reach = std::max(reach, std::abs(s.model.node_xyz(3, k)));
    EXPECT_GT(reach, 0.0f);
    EXPECT_GE(s.chunk_steps, 1);
    // Record timing from the control files: p and dt of the calculation and
    // output data; the example has no lead-in (the dynamic data's third real is 0).
    EXPECT_FLOAT_EQ(s.lead_in, 0.0f);
    EXPECT_EQ(s.output_interval, 10);
    EXPECT_FLOAT_EQ(s.record_step, 0.1f);      // 10 steps of 0.01 s
    EXPECT_EQ(s.plot_record_count, 41);   // 4 s in 400 steps: 41 records
    EXPECT_FLOAT_EQ(s.max_accelerations[0], 300.0f);
}

TEST(StartupCase, AMissingHandOffFileStopsTheLoad)
{
    const dyn::app::StartupCase s =
        dyn::app::load_startup_case((testkit::scratch() / "vardosys.xxx").string());
    EXPECT_EQ(s.status, 1);
    EXPECT_FALSE(s.message.empty());
    EXPECT_EQ(s.model.node_count, 0);
}

}  // namespace

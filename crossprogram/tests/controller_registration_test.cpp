// The builder's controller registration against the dynamic solver's
// reading of the analysis controller file: blocks written by the solver's
// own test writer go through replace, append, delete, a delay update and
// Cancel in the builder, and after each edit the solver's READ_ACT_COUNTS
// and READ_CONTROLLER_BLOCK (through its set-up) take the file as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/control_setup.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"
#include "modelwork/control/controller_files.h"
#include "modelwork/store/tests/store_fixture.h"

namespace {

namespace fs = std::filesystem;

// One AMD of two sensors and one actuator, adopting `modes` modes; the
// delay tells the blocks apart.
actfix::Block amd(int modes, double delay)
{
    actfix::Block b;
    b.L = modes;
    b.modes.assign(std::size_t(modes), 1);
    for (int i = 0; i < modes; ++i) b.modes[std::size_t(i)] = i + 1;
    b.reduced.assign(std::size_t(modes), {0.5, 0.25});
    b.delay_time = delay;
    b.direction = {{1.0}, {0.0}, {0.0}};
    b.state = {{1.5, 2.5, 3.5}};
    b.disp_gain = {{0.125, 0.375}};
    b.vel_gain = {{0.625, 0.875}};
    b.sensors = {{2, 3}, {1, 1}, {1, 1}};
    b.actuators = {{2}, {3}, {0}};
    b.values = {0};
    b.codes = {7};
    b.groups = {0};
    b.serial = {0};
    b.order = {1.0};
    b.same = {0};
    return b;
}

Array1<dyn::NodeData> three_nodes()
{
    Array1<dyn::NodeData> nodes(3);
    const int32_t dof[3][3] = {{0, 0, 0}, {1, 0, 2}, {3, 4, 5}};
    for (int n = 1; n <= 3; ++n)
        for (int d = 1; d <= 3; ++d) nodes(std::size_t(n)).dof(d) = dof[n - 1][d - 1];
    return nodes;
}

struct Registration : testing::Test {
    fs::path dir;
    mw::ModelCase c;
    void SetUp() override
    {
        fixture::reset_all();
        dir = testkit::scratch();
        c = storefix::write_case(dir, {{"Actmod", "Actmod.act"}, {"Act_in", "Act_in.dat"}});
        ASSERT_EQ(fixture::load_case(dir, "case.ctl"), 0);
    }
    int reg(int operation, int status = 0)
    {
        mw::REGISTER_CONTROLLER(c, operation, status, mw::KIND_ACTMOD, mw::KIND_ACT_IN);
        return status;
    }
    // The solver's reading: counts, then every block into its tables. The
    // delays of the controllers read, in file order.
    std::vector<double> solver_reads(dyn::ActiveControlCounts& n)
    {
        n.reset();
        int32_t result = -1;
        dyn::READ_ACT_COUNTS(n, result);
        EXPECT_EQ(result, 0);
        std::vector<double> delays;
        if (result != 0 || n.NC == 0) return delays;
        dyn::ActiveControlTables t;
        t.allocate(n);
        dyn::SETUP_ACTIVE_CONTROLLERS(n, t, 5, 0.01, three_nodes(), result);
        EXPECT_EQ(result, 0);
        for (int32_t k = 1; k <= n.NC; ++k) {
            delays.push_back(t.controllers(k).delay_time);
            EXPECT_EQ(t.controllers(k).n_s, 2);
            EXPECT_DOUBLE_EQ(t.VelGain(1, 2, std::size_t(k)), 0.875);
            EXPECT_EQ(t.ActuatorCode(1, std::size_t(k)), 7);
        }
        return delays;
    }
};

TEST_F(Registration, EveryEditIsReadByTheSolver)
{
    std::string path, backup;
    int result = -1, count = -1;
    mw::ANALYSIS_CONTROLLER_BACKUP(c, 1, mw::KIND_ACT_IN, path, backup, result, count);
    ASSERT_EQ(result, 0);
    dyn::ActiveControlCounts n;
    EXPECT_TRUE(solver_reads(n).empty());
    EXPECT_EQ(n.NC, 0);

    testkit::write_file(dir / "Actmod.act", actfix::block_text(amd(2, 0.01)));
    ASSERT_EQ(reg(1), 0);
    EXPECT_EQ(solver_reads(n), (std::vector<double>{0.01}));
    EXPECT_EQ(n.nrdim, 2);

    testkit::write_file(dir / "Actmod.act", actfix::block_text(amd(3, 0.02)));
    ASSERT_EQ(reg(2), 10);
    testkit::write_file(dir / "Actmod.act", actfix::block_text(amd(1, 0.03)));
    ASSERT_EQ(reg(2), 10);
    EXPECT_EQ(solver_reads(n), (std::vector<double>{0.01, 0.02, 0.03}));
    EXPECT_EQ(n.nrdim, 3);
    EXPECT_EQ(n.nsens, 2);
    EXPECT_EQ(n.nact, 1);
    EXPECT_EQ(n.nstate, 3);

    ASSERT_EQ(reg(3, 1), 31);   // the second goes
    EXPECT_EQ(solver_reads(n), (std::vector<double>{0.01, 0.03}));
    EXPECT_EQ(n.nrdim, 2);

    int error = -1;
    mw::UPDATE_CONTROLLER_DELAY(c, mw::KIND_ACT_IN, std::vector<int>{0, 2}, 0.045f, error);
    ASSERT_EQ(error, 0);
    const std::vector<double> delays = solver_reads(n);
    ASSERT_EQ(delays.size(), 2u);
    EXPECT_DOUBLE_EQ(delays[0], 0.01);
    EXPECT_NEAR(delays[1], 0.045, 1e-9);

    // Cancel: the file the dialog opened on, which held no controller.
    mw::ANALYSIS_CONTROLLER_BACKUP(c, 2, mw::KIND_ACT_IN, path, backup, result, count);
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(solver_reads(n).empty());
    EXPECT_EQ(n.NC, 0);
}

// A replace whose new block is cut short leaves the registered controllers
// for the solver as they were.
TEST_F(Registration, AnIncompleteNewBlockChangesNothingTheSolverReads)
{
    testkit::write_file(dir / "Actmod.act", actfix::block_text(amd(2, 0.01)));
    ASSERT_EQ(reg(1), 0);
    std::string cut = actfix::block_text(amd(2, 0.05));
    cut.erase(cut.find("sensors\n"));
    testkit::write_file(dir / "Actmod.act", cut);
    EXPECT_EQ(reg(1), 1);
    EXPECT_EQ(reg(2), 13);
    dyn::ActiveControlCounts n;
    EXPECT_EQ(solver_reads(n), (std::vector<double>{0.01}));
}

}  // namespace

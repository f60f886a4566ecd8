// The static presenter's step readers against the static driver's own
// state: a fibre cantilever the driver runs in the test, its totals of every
// step kept, read back by Statview's readers of the node, member-end and
// node-force files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/tests/statdrv_fixture.h"
#include "statview/shell/step_files.h"
#include "statview/tests/logic/data_fixture.h"

namespace {

using namespace datafix;

struct StepFiles : DataCase {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        DataCase::TearDown();
    }
};

constexpr int STEPS = 4;   // P / 4 per load step

// Runs the cantilever in STEPS equal load steps up to P with the result
// files `outputs` in the driver of this process; its totals of every step
// are kept in `w`.
void run_cantilever_here(const fs::path& dir, const std::vector<std::string>& outputs, Window& w)
{
    write_cantilever(dir, STEPS, outputs, w.analysis);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    ASSERT_EQ(w.finished, 1);
    let_results_be_read(dir / "case.ctl", outputs);
}

TEST_F(StepFiles, NodeAndMemberStepsAreTheDriversOwn)
{
    Window w(1);
    run_cantilever_here(dir, {"disp_s", "shar_s", "nofc_s", "pd_s"}, w);
    if (HasFatalFailure()) return;
    statview::StatStartup s = load();
    ASSERT_EQ(s.status, 0);
    ASSERT_EQ(s.m.n_result_steps, STEPS);
    const int N = s.m.model.node_count;
    ASSERT_EQ(N, 2);
    // K steps of N records of 3 R4, each framed by two 4-byte lengths.
    EXPECT_EQ(fs::file_size(dir / "disp_s.dat"), static_cast<std::uintmax_t>(STEPS * N * 20));

    std::vector<float> disp(statview::step_array_size(STEPS, N, 3), -1.0f);
    std::int32_t loaded = -1;
    EXPECT_EQ(load_nodes(s, 1, disp, loaded, STEPS), 1);   // every step read, no end met
    // The driver's totals of every step but the last, which ends the run.
    ASSERT_EQ(w.totals.size(), static_cast<std::size_t>(STEPS - 1));
    for (int k = 0; k < STEPS - 1; ++k) {
        SCOPED_TRACE(testing::Message() << "step " << k);
        const std::vector<double>& u = w.totals[static_cast<std::size_t>(k)];
        EXPECT_FLOAT_EQ(disp[static_cast<std::size_t>(k * N * 3 + 3 + 2)],
                        static_cast<float>(u[2]));   // w of node 2, whose freedoms are the unknowns 1..6
        EXPECT_EQ(disp[static_cast<std::size_t>(k * N * 3)], 0.0f);   // the clamped node
    }
    const double tip = CANT_P * CANT_L * CANT_L * CANT_L / (3.0 * CANT_E * CANT_I);
    EXPECT_NEAR(disp[static_cast<std::size_t>((STEPS - 1) * N * 3 + 5)], -tip, 2e-3 * tip);

    // Asking for one step more than the file holds ends the loading there.
    std::vector<float> more(statview::step_array_size(STEPS + 2, N, 3), 0.0f);
    EXPECT_EQ(load_nodes(s, 1, more, loaded, STEPS + 2), -1);
    EXPECT_EQ(loaded, STEPS);

    // Member end displacements: 12 per member, the open clears the array.
    std::vector<float> ends(statview::step_array_size(STEPS, 1, 12), 9.0f);
    int state = 0;
    std::int32_t steps = STEPS;
    statview::READ_SHAR_S(s.c, ends, state, 0, 1, steps);
    ASSERT_EQ(state, 0);
    EXPECT_EQ(ends, std::vector<float>(ends.size(), 0.0f));
    for (int k = 0; k < STEPS; ++k) {
        state = 1;
        statview::READ_SHAR_S(s.c, ends, state, k, 1, steps);
        ASSERT_EQ(state, 1);
    }
    // The j-end's w is the tip deflection of that step.
    for (int k = 0; k < STEPS; ++k)
        EXPECT_FLOAT_EQ(ends[static_cast<std::size_t>(k * 12 + 8)], disp[static_cast<std::size_t>(k * N * 3 + 5)]);
    state = -1;
    statview::READ_SHAR_S(s.c, ends, state, 0, 1, steps);

    // Nodal forces: the reaction and the load; the peak is P.
    std::vector<float> forces(statview::step_array_size(STEPS, N, 3), 0.0f);
    float peak = 0.0f;
    state = 0;
    statview::READ_STEP_RECORD2_STATIC(s.c, 5, forces, state, 0, N, peak);
    ASSERT_EQ(state, 0);
    for (int k = 0; k < STEPS; ++k) {
        state = 1;
        statview::READ_STEP_RECORD2_STATIC(s.c, 5, forces, state, k, N, peak);
    }
    EXPECT_NEAR(peak, CANT_P, 1e-4 * CANT_P);
}

}  // namespace

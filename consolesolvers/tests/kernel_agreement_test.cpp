// The console solvers give the same results in either kernel of the
// matrices: the skyline in its best profile and the supernodal factor in
// its fill-reducing order, each chosen through the set-up as the programs
// choose it (VARDO_SKYLINE_ORDER forces the one or the other), on the
// example-sized frame and the benchmarks' frames. The sums run in another
// order, so the results agree to rounding: eigenvalues to 1e-10 of their
// value, a time history to 1e-9 of its peak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "consolesolvers/common/records.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/stepsolve/dynamic_load.h"
#include "consolesolvers/stepsolve/newmark.h"
#include "consolesolvers/tests/test_support.h"
#include "platform/testkit/testkit.h"

namespace {

// The frames: the example's size, the block iteration's benchmark frame
// and the Newmark step's (its run shortened to a few steps).
struct Case {
    const char* name;
    int bays, storeys;
    int modes;    // 0: no eigenvalue run
    int steps;
};
constexpr Case CASES[] = {
    {"3 x 3 bays, 3 storeys", 3, 3, 6, 200},
    {"9 x 9 bays, 10 storeys (6,000 unknowns)", 9, 10, 20, 100},
    {"9 x 9 bays, 34 storeys (20,400 unknowns)", 9, 34, 0, 12},
};

// The model sized in the kernel the environment names.
contest::Model in_kernel(const contest::Model& base, const char* kernel)
{
    testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string(kernel));
    contest::Model m = base;
    con::SKYLINE_HEIGHTS_CON(m.D, m.parameter, m.members, m.order);
    return m;
}

// A linear run of `steps` steps of 0.01 s under a decaying sine in x,
// Rayleigh damping of 2 % at 8 and 40 rad/s; the displacements of every
// step, one after the other.
std::vector<double> time_history(const contest::Model& base, int steps, int& status)
{
    const con::ParameterRecord& parameter = base.parameter;
    con::DynamicModel m = contest::dynamic_model(base);
    con::NewmarkRecord p;
    const double dt = 0.01;
    con::SET_NEWMARK_P_CON(p, 0.0, steps * dt, 0.0, 0.0, 0.0, 0.0, dt, 0.25, 0.0, 0, 0.0, 0, 1, 2);
    double a0 = 0.0, a1 = 0.0;
    con::rayleigh(3, 0.02, 0.02, 8.0, 40.0, a0, a1);
    p.bet2_1 = a0;
    p.bet2_2 = a1;
    con::DynamicLoadRecord record;
    record.load_d = {1, 0, 0};
    record.n_load_dynamic = steps;
    record.dt_load_dynamic = {dt, 0.0, 0.0};
    m.load_dynamic.assign(3 * static_cast<std::size_t>(steps), 0.0);
    for (int k = 1; k <= steps; ++k)
        m.waves(steps)(1, k) = 300.0 * std::sin(2.0 * 3.14159 * 1.3 * k * dt) * std::exp(-0.05 * k * dt);

    con::StepState state;
    state.allocate(parameter.n_unknown, parameter.n_skyline, parameter.n_point, parameter.n_member);
    con::BUILD_EFFECTIVE_MATRIX_CON(2, m, state, parameter, p, record, status);
    std::vector<double> history;
    const con::ResultUnits none;
    double max_disp = 0.0;
    int node = 0;
    for (int i = 1; i <= p.n_step_total && status == 0; ++i) {
        con::NEWMARK_STEP_CON(i, m, state, parameter, p, record, none, 1, max_disp, node, status);
        history.insert(history.end(), state.d.begin(), state.d.end());
    }
    return history;
}

TEST(KernelAgreement, EigenvaluesAndTimeHistoriesAgreeInEitherKernel)
{
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER"});
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        const contest::Model base = contest::frame(c.bays, c.bays, c.storeys);
        const contest::Model sky = in_kernel(base, "profile"), sup = in_kernel(base, "supernodal");
        ASSERT_FALSE(sky.order.supernodal());
        ASSERT_TRUE(sup.order.supernodal());
        ASSERT_EQ(sup.parameter.n_skyline, sup.order.terms());

        if (c.modes > 0) {
            const contest::BlockResult a = contest::block_iteration(sky, contest::mass_store(sky, 1, 1), c.modes, 1);
            const contest::BlockResult b = contest::block_iteration(sup, contest::mass_store(sup, 1, 1), c.modes, 1);
            ASSERT_EQ(a.status, 0);
            ASSERT_EQ(b.status, 0);
            for (int k = 0; k < c.modes; ++k)
                EXPECT_NEAR(b.lambda[static_cast<std::size_t>(k)], a.lambda[static_cast<std::size_t>(k)],
                            1e-10 * a.lambda[static_cast<std::size_t>(k)])
                    << "mode " << k + 1;
        }

        int status_a = -1, status_b = -1;
        const std::vector<double> ha = time_history(sky, c.steps, status_a), hb = time_history(sup, c.steps, status_b);
        ASSERT_EQ(status_a, 0);
        ASSERT_EQ(status_b, 0);
        ASSERT_EQ(ha.size(), hb.size());
        double peak = 0.0;
        for (const double x : ha) peak = std::max(peak, std::abs(x));
        ASSERT_GT(peak, 0.0);
        double worst = 0.0;
        for (std::size_t i = 0; i < ha.size(); ++i) worst = std::max(worst, std::abs(ha[i] - hb[i]));
        EXPECT_LE(worst, 1e-9 * peak);
    }
}

}  // namespace

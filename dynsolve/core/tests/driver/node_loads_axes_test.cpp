// Nodal loads raised over the static loading stage at a node whose
// unknowns are counted in axes of its own: the loads are given in global
// axes, so the motion, the restoring forces and the unbalanced forces of
// hing_d (which hold the equation of motion at every free node) are those
// of the same frame without node axes.
#include <gtest/gtest.h>

#include <cmath>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct NodeLoadsAxes : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

struct Outcome {
    std::vector<std::string> disp, restoring, unbalanced;
};

// The portal with a load of direction 1 at node 5 (global X, Y, Z forces and
// a moment), raised along a straight line to its full value at 0.1 s and
// held; the static stage lasts 0.15 s, the ground motion follows it.
Outcome loaded_portal(const fs::path& dir, bool turned)
{
    reset_all();
    fs::create_directories(dir);
    Controls c;
    c.steps = 40;
    c.load_mass = 1;
    c.damp_type = 3;
    c.damp_ratio = 0.05f;
    const CaseFolder f = write_case(dir, portal(0.002, turned), c);
    const float t1 = 20 * c.dt;
    std::vector<int32_t> ints(33, 0);
    ints[0] = 32;
    ints[2] = 1;   // I(2): the first breakpoint of direction 1 is a straight line
    std::vector<float> reals(64, 0.0f);
    reals[0] = 63.1f;
    reals[2] = t1;               // R(2): end of the static loading stage
    reals[3] = 13 * c.dt;        // R(3): time of the first breakpoint
    reals[13] = 1.0f;            // R(13): its value
    EXPECT_TRUE(casehub::write_control_data((dir / "dcontl.dat").string(), ints, reals).ok());
    write_file(dir / "dload1.dat", "1\n5 300 -200 150 0 0 5000\n");
    std::string ctl = read_file(f.ctl);
    const std::size_t eol = ctl.find('\n');
    std::ostringstream head;
    head.width(8);
    head << std::stoi(ctl.substr(0, eol)) + 1;
    ctl = head.str() + ctl.substr(eol) + ctl_record("dload1", "dload1.dat", true, false);
    write_file(f.ctl, ctl);

    Window w;
    w.setup(f, 7);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(dyn::Parameter_C.locod, turned ? 1 : 0);
    EXPECT_EQ(dyn::Dynamic_load.load_s(1), 1);
    w.run(40);
    EXPECT_EQ(w.finished, 1);
    return {records_of(dir / "disp_d.dat"), records_of(dir / "nofc_d.dat"), records_of(dir / "hing_d.dat")};
}

double peak_of(const std::vector<std::string>& records)
{
    double peak = 0.0;
    for (const auto& r : records)
        for (float x : floats_of(r)) peak = std::max(peak, double(std::abs(x)));
    return peak;
}

TEST_F(NodeLoadsAxes, LoadsAtANodeInItsOwnAxes)
{
    const fs::path dir = scratch();
    const Outcome plain = loaded_portal(dir / "plain", false);
    const Outcome turned = loaded_portal(dir / "turned", true);
    ASSERT_EQ(plain.disp.size(), 6u * (20 + 40));   // the static stage, then the 40 steps
    ASSERT_EQ(turned.disp.size(), plain.disp.size());
    ASSERT_EQ(turned.restoring.size(), plain.disp.size());
    ASSERT_EQ(turned.unbalanced.size(), plain.disp.size());
    ASSERT_EQ(plain.unbalanced.size(), plain.disp.size());
    const double d = peak_of(plain.disp), r = peak_of(plain.restoring);
    ASSERT_GT(d, 0.0);
    // The load moves the frame out of its plane as well.
    double across = 0.0;
    for (const auto& rec : plain.disp) across = std::max(across, double(std::abs(floats_of(rec)[1])));
    ASSERT_GT(across, 1e-3 * d);
    for (std::size_t k = 0; k < plain.disp.size(); ++k) {
        const auto a = floats_of(plain.disp[k]), b = floats_of(turned.disp[k]);
        const auto p = floats_of(plain.restoring[k]), q = floats_of(turned.restoring[k]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b[i], a[i], 1e-5 * d) << "record " << k;
            EXPECT_NEAR(q[i], p[i], 1e-5 * r) << "record " << k;
        }
        if (k % 6 < 2) continue;   // the fixed bases carry the reactions
        for (const Outcome* o : {&plain, &turned}) {
            const auto u = floats_of(o->unbalanced[k]);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(u[i], 0.0, 1e-5 * r) << (o == &plain ? "plain" : "turned") << " record " << k;
        }
    }
}

}  // namespace

// The unbalanced node forces of hing_d hold the equation of motion at every
// free node: restoring force + inertia of the relative and the ground
// motion + damping - load = 0. That holds whatever axes a node's unknowns
// are counted in, so the same frame with a node in axes of its own must
// give records that vanish as well, and the same restoring forces in nofc_d.
#include <gtest/gtest.h>

#include <cmath>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct NodeForcesAxes : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

struct Forces {
    std::vector<std::string> restoring, unbalanced;
};

Forces portal_forces(const fs::path& dir, bool turned, int load_mass, int damp_type, int analysis)
{
    reset_all();
    fs::create_directories(dir);
    Controls c;
    c.analysis = analysis;
    c.steps = 40;
    c.load_mass = load_mass;
    c.damp_type = damp_type;
    c.damp_ratio = damp_type != 0 ? 0.05f : 0.0f;
    const CaseFolder f = write_case(dir, portal(load_mass != 0 ? 0.002 : 0.0, turned), c);
    Window w;
    w.setup(f, analysis);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(dyn::Parameter_C.locod, turned ? 1 : 0);
    w.run(40);
    EXPECT_EQ(w.finished, 1);
    return {records_of(dir / "nofc_d.dat"), records_of(dir / "hing_d.dat")};
}

TEST_F(NodeForcesAxes, UnbalancedForcesVanishInAnyNodeAxes)
{
    struct Case { const char* what; int load_mass, damp_type; };
    const Case cases[] = {
        {"nodal masses, undamped", 0, 0},
        {"nodal masses, mass-proportional damping", 0, 1},
        {"member masses, Rayleigh damping", 1, 3},
    };
    const fs::path dir = scratch();
    for (const Case& cs : cases) {
        for (bool turned : {false, true}) {
            SCOPED_TRACE(testing::Message() << cs.what << (turned ? ", node 5 turned" : ", global axes"));
            const Forces f = portal_forces(dir / cs.what / (turned ? "turned" : "plain"), turned, cs.load_mass,
                                           cs.damp_type, 7);
            ASSERT_EQ(f.restoring.size(), 6u * 40);
            ASSERT_EQ(f.unbalanced.size(), f.restoring.size());
            // Scale: the largest restoring force of the run.
            double peak = 0.0;
            for (const auto& r : f.restoring)
                for (float x : floats_of(r)) peak = std::max(peak, double(std::abs(x)));
            ASSERT_GT(peak, 0.0);
            for (std::size_t r = 0; r < f.unbalanced.size(); ++r) {
                const int node = int(r % 6) + 1;
                if (node <= 2) continue;   // the fixed bases carry the reactions
                const auto u = floats_of(f.unbalanced[r]);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(u[k], 0.0, 1e-5 * peak) << "step " << r / 6 + 1 << " node " << node << " dir " << k;
            }
        }
    }
}

TEST_F(NodeForcesAxes, RestoringForcesDoNotDependOnNodeAxes)
{
    const fs::path dir = scratch();
    const Forces plain = portal_forces(dir / "plain", false, 1, 3, 7);
    const Forces turned = portal_forces(dir / "turned", true, 1, 3, 7);
    ASSERT_EQ(plain.restoring.size(), turned.restoring.size());
    double peak = 0.0;
    for (const auto& r : plain.restoring)
        for (float x : floats_of(r)) peak = std::max(peak, double(std::abs(x)));
    for (std::size_t r = 0; r < plain.restoring.size(); ++r) {
        const auto a = floats_of(plain.restoring[r]), b = floats_of(turned.restoring[r]);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-5 * peak) << "record " << r;
    }
}

}  // namespace

// The force pass of the damper members after a converged step: a Maxwell
// damper the frame carries puts its force into its end forces (which the
// node forces sum) and its work into the energy; one whose element has no
// velocity flag, which the frame does not carry, keeps its force to itself.
#include "structure/iteration/damper_loops.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/vibration/iir_filter.h"
#include "platform/testkit/testkit.h"

namespace {

// One Maxwell damper along x from the fixed node 1 to node 2, whose x is
// the one unknown; member axes the global ones.
struct DamperMember {
    Array1<dyn::MemberData> members{1};
    Array1<dyn::NodeData> nodes{2};
    Array1<dyn::ElementData> elements{1};
    Array1<dyn::DamperState> states{1};
    Array1<dyn::LinkSpringState> links{1};
    Array1<dyn::MemberMatrix> tangent{1};
    std::array<double, 18> axes{1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    dyn::NewmarkRecord nm;

    explicit DamperMember(int velocity_flag)
    {
        dyn::ElementData& e = elements(1);
        e.place(2) = 50.0;     // AK
        e.place(3) = 2.0;      // C0
        e.place(4) = 2.0;      // C1
        e.place(5) = 0.4;      // C2
        e.place(6) = 1.0e6;    // F0: no relief within reach
        e.place(7) = 5.0e5;
        e.place(8) = 3.0e5;
        e.NM_TYPE = 1;
        e.coupled_damping = velocity_flag;
        dyn::MemberData& md = members(1);
        md.element_type = 6;
        md.nm_element = 1;
        md.n_model_type = 1;
        md.node_i = 1;
        md.node_j = 2;
        md.end_unknown(7) = 1;
        nm.dt = 0.01;
        dyn::SETUP_MAXWELL_DAMPER(e, nm, states(1), 0);
    }

    // One step of the end node from u to u + du at the velocity v.
    double step(double u, double du, double v)
    {
        const std::vector<double> disp{u}, vel{v}, ddisp{du};
        double energy = 0.0;
        dyn::DAMPER_LINK_FORCES(members, nodes, 1, elements, Vec1<const double>(disp), Vec1<const double>(vel),
                                Vec1<const double>(ddisp), Vec1<const double>(axes.data(), axes.size()), tangent,
                                9, 0, states, links, energy);
        return energy;
    }
};

TEST(DamperLoops, MaxwellDamperReachesTheNodesOnlyWhereTheFrameCarriesIt)
{
    fixture::LogCapture log{testkit::scratch()};
    dyn::IIR_filter.reset();
    DamperMember carried(1), loose(0);
    double u = 0.0, carried_work = 0.0, loose_work = 0.0;
    const double v = 3.0;
    for (int k = 1; k <= 20; ++k) {
        const double du = v * carried.nm.dt;
        carried_work += carried.step(u, du, v);
        loose_work += loose.step(u, du, v);
        u += du;
        // Both run the same damper: the same force, tension as the end
        // pulls away.
        const double F = carried.members(1).state_block(1);
        EXPECT_GT(F, 0.0) << "step " << k;
        EXPECT_EQ(loose.members(1).state_block(1), F) << "step " << k;
        for (int i = 1; i <= 12; ++i) {
            const double expected = i == 1 ? -F : i == 7 ? F : 0.0;
            EXPECT_DOUBLE_EQ(carried.members(1).end_values(std::size_t(i)), expected) << i;
            EXPECT_EQ(loose.members(1).end_values(std::size_t(i)), 0.0) << i;
        }
    }
    EXPECT_GT(carried_work, 0.0);
    EXPECT_EQ(loose_work, 0.0);
}

}  // namespace

// The slip rules of the link springs (type 8, decades 2 to 6) and of the
// shear springs (the S-shaped slip codes 25 and 26) through the state
// updates the dynamic core runs after a step, in coarse steps of a cyclic
// history that reverse on yielded and slipping branches and pass several
// break points within one step, against the same rule called directly in
// 20000 equal sub-steps of every coarse step (slip_alone_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "structure/dampers/link_springs.h"
#include "structure/hysteresis/spring_dispatch.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"

namespace {

using namespace slipfix;
// Every coarse step ends within 1e-4 of the peak force of the fine path.
// The fine path's own error is a sub-step's difference of tangents at each
// break: up to 4e-5 of the peak here, a quarter of it in sub-steps four
// times finer, where the coarse steps' difference falls alike; the rules
// called once a coarse step are 0.6 to 4 times the peak off.
TEST(SlipRulesCoarseSteps, EndEveryStepOnTheRulesFinePath)
{
    // The type-8 set-up gives decade 2 a third stiffness of place 2.
    const Places sslip_link = {0, 100, 10, 1, 10, 0, 500};
    struct Row {
        const char* name;
        std::function<Spring()> coarse, fine;
    };
    const Row rows[] = {
        {"shear 25, S-shaped slip", [] { return shear_spring(25, kSslip); }, [] { return s_slip_alone(100, 10, 1, 10); }},
        {"link 21, S-shaped slip", [&] { return link_spring(21, sslip_link); },
         [] { return s_slip_alone(100, 10, 10, 10); }},
        {"shear 26, S-shaped slip of three breaks", [] { return shear_spring(26, kSslip3); },
         [] { return s_slip3_dyn_alone(kSslip3); }},
        {"link 31, S-shaped slip trilinear", [] { return link_spring(31, kSlipSTri); },
         [] { return slip_decade_alone(3, kSlipSTri); }},
        {"link 41, box-type slip", [] { return link_spring(41, kSlipBox); },
         [] { return slip_decade_alone(4, kSlipBox); }},
        {"link 51, slip bilinear", [] { return link_spring(51, kSlipBi); }, [] { return slip_decade_alone(5, kSlipBi); }},
        {"link 61, slip trilinear", [] { return link_spring(61, kSlipTri); },
         [] { return slip_decade_alone(6, kSlipTri); }},
    };
    const std::vector<double> ends = path(kTargets, kStep);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<double> coarse = forces(r.coarse(), ends, 1), fine = forces(r.fine(), ends, kSub);
        double peak = 0.0;
        for (const double f : fine) peak = std::max(peak, std::abs(f));
        for (std::size_t i = 0; i < ends.size(); ++i)
            EXPECT_NEAR(coarse[i], fine[i], 1e-4 * peak) << "step " << i + 1 << " at " << ends[i];
    }
}

}  // namespace

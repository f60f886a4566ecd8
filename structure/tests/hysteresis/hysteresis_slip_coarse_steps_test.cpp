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
    const std::vector<double> ends = path(kTargets, kStep);
    for (const SlipRow& r : slip_rows()) {
        SCOPED_TRACE(r.name);
        const std::vector<double> coarse = forces(r.form(), ends, 1), fine = forces(r.alone(), ends, kSub);
        double peak = 0.0;
        for (const double f : fine) peak = std::max(peak, std::abs(f));
        for (std::size_t i = 0; i < ends.size(); ++i)
            EXPECT_NEAR(coarse[i], fine[i], 1e-4 * peak) << "step " << i + 1 << " at " << ends[i];
    }
}

}  // namespace

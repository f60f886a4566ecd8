// The slip rules of the shear springs (S-shaped slip, codes 25 and 26) and
// of the link springs (type 8, decades 2 to 6) through the element forms
// the dynamic core runs after a step, in short equal steps that end
// exactly on their skeletons' breaks and come back exactly to their
// earlier peaks: the rests of such steps past a break lie below what the
// shares of a step resolve. Every step ends, and on the rule called
// directly in sub-steps of 5e-7 at most.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

#include "structure/tests/hysteresis/slip_alone_fixture.h"

namespace {

using namespace slipfix;

// The form's force at each step end against the fine path's, to 2e-5 of
// its peak (the fine path's own error is a sub-step's difference of
// tangents at a break, up to 1.1e-5 of the peak here, the box-type slip's
// the most); the largest difference, a share of that peak.
double apart_from_the_law(const SlipRow& r, const std::vector<double>& ends)
{
    Spring form = r.form();
    const std::vector<double> fine = fine_forces(r.alone(), ends, 5e-7);
    double peak = 0.0, apart = 0.0;
    for (const double f : fine) peak = std::max(peak, std::abs(f));
    double x = 0.0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const double F = form(x, ends[i] - x);
        x = ends[i];
        apart = std::max(apart, std::abs(F - fine[i]));
        EXPECT_NEAR(F, fine[i], 2e-5 * peak) << "step " << i + 1 << " at " << ends[i];
        if (std::abs(F - fine[i]) > 2e-5 * peak) break;
    }
    return apart / peak;
}

// Onto the breaks at 0.1 and 1.1 (exactly, or where the steps add up to)
// and back to the peaks of both sides after unloading on the elastic line
// or through the slip.
TEST(SlipRulesShortSteps, StepsOntoBreaksAndBackToPeaksEndOnTheLaw)
{
    for (const double back : kBacks)
        for (const double h : kShortSteps)
            for (const bool accumulate : {true, false}) {
                const std::vector<double> ends = legs_path(peak_returns(h, back), accumulate);
                for (const SlipRow& r : slip_rows()) {
                    SCOPED_TRACE(testing::Message() << r.name << ", back " << back << ", steps of " << h
                                                    << (accumulate ? " added" : ""));
                    std::cout << r.name << ", back " << back << ", h " << h << (accumulate ? " added" : "") << ": "
                              << ends.size() << " steps, apart " << apart_from_the_law(r, ends) << " of the peak\n";
                }
            }
}

// From rest in equal steps of 0.00025, 0.0004 and 0.0007 to a peak, back
// by more than the peak's force unloads and to the peak again where the
// steps add up to, as a driver under displacement control takes them: the
// returns whose rests past a break lie below what a step's shares
// resolve. Every step ends,
// on the law to 2e-5 of the peak.
TEST(SlipRulesShortSteps, ReturnsToAPeakInEqualStepsFromRestEndOnTheLaw)
{
    for (const Return& ret : kReturns)
        for (const double h : kShortSteps) {
            const std::vector<double> ends = return_to_peak(h, ret).ends;
            for (const SlipRow& r : slip_rows()) {
                SCOPED_TRACE(testing::Message() << r.name << ", peak " << ret.P << " back " << ret.back << ", steps of "
                                                << h);
                std::cout << r.name << ", peak " << ret.P << " back " << ret.back << ", h " << h << ": " << ends.size()
                          << " steps, apart " << apart_from_the_law(r, ends) << " of the peak\n";
            }
        }
}

}  // namespace

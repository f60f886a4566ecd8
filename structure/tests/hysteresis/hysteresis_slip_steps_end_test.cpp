// The slip rules of the shear springs (S-shaped slip, codes 25 and 26) and
// of the link springs (type 8, decades 2 to 6) through the element forms
// the dynamic core runs after a step, in short equal steps that end
// exactly on their skeletons' breaks and come back exactly to their
// earlier peaks: the rests of such steps past a break lie below what the
// shares of a step resolve, where a step once never ended. Every step
// ends, and on the rule called directly in sub-steps of 2e-6 at most.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

#include "structure/tests/hysteresis/slip_alone_fixture.h"

namespace {

using namespace slipfix;

// The fine path's own error is a sub-step's difference of tangents at a
// break, 1e-4 of force on peaks of about 20 here: the steps end within
// 1e-5 of the peak of it.
TEST(SlipRulesShortSteps, StepsOntoBreaksAndBackToPeaksEndOnTheLaw)
{
    const Places sslip_link = {0, 100, 10, 1, 10, 0, 500};
    struct Row {
        const char* name;
        std::function<Spring()> form, alone;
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
    for (const double back : kBacks)
    for (const double h : {0.00025, 0.0004, 0.0007})
        for (const bool accumulate : {true, false}) {
            const std::vector<double> ends = legs_path(peak_returns(h, back), accumulate);
            for (const Row& r : rows) {
                SCOPED_TRACE(testing::Message() << r.name << ", back " << back << ", steps of " << h
                                                << (accumulate ? " added" : ""));
                Spring form = r.form();
                const std::vector<double> fine = fine_forces(r.alone(), ends, 1e-6);
                double peak = 0.0, apart = 0.0;
                for (const double f : fine) peak = std::max(peak, std::abs(f));
                double x = 0.0;
                for (std::size_t i = 0; i < ends.size(); ++i) {
                    const double F = form(x, ends[i] - x);
                    x = ends[i];
                    apart = std::max(apart, std::abs(F - fine[i]));
                    ASSERT_NEAR(F, fine[i], 1e-5 * peak) << "step " << i + 1 << " at " << ends[i];
                }
                std::cout << r.name << ", back " << back << ", h " << h << (accumulate ? " added" : "") << ": " << ends.size()
                          << " steps, apart " << apart / peak << " of the peak\n";
            }
        }
}

}  // namespace

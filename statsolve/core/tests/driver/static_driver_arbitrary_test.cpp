// The static driver on arbitrary members (types 51 to 70) in whole models:
// an isolator element of the modified bilinear and the Kikuchi law beside
// the type-5 bearing of the same values, read with the isolation file,
// through one cyclic history.
#include "statsolve/core/driver/static_driver.h"

#include <string>

#include "statsolve/core/tests/statdrv_fixture.h"

using namespace drvfix;

namespace {

struct DriverArbitrary : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// The two-bearing case under each device law: the run reads the isolation
// file, sets up the arbitrary member's isolator element with the run's own
// springs and devices and takes the whole history. Until the first spring
// yields (x below QY Σcos² / (GK1 Σ|cos|) = 1.18 cm with the 16 springs of
// a 3-D run) both bearings carry GK1 x, and the load factor is their sum.
TEST_F(DriverArbitrary, IsolatorElementRunsBesideTheType5BearingUnderTheDeviceLaws)
{
    for (const int code : {42, 43}) {
        SCOPED_TRACE(testing::Message() << "law code " << code);
        reset_all();
        const fs::path dir = scratch();
        bearing::write_two_bearing_case(dir, code);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        int steps = 0;
        for (int step = 1; step <= 80 && w.finished == 0; ++step) {
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            ++steps;
            if (step > 4) continue;
            SCOPED_TRACE(testing::Message() << "step " << step);
            const std::vector<double>& f = statsolve::Static_run.end_force;
            const double x = 0.25 * step, F = bearing::GK1 * x;
            EXPECT_NEAR(f[6], F, 1e-4 * F);    // the type-5 bearing
            EXPECT_NEAR(f[18], F, 1e-4 * F);   // the arbitrary member
            EXPECT_NEAR(w.s1.back(), 2.0 * F, 1e-4 * F);
        }
        EXPECT_EQ(w.finished, 1);
        EXPECT_EQ(steps, 80);
        w.finish();
    }
}

}  // namespace

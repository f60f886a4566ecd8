// The return of a hinge's forces onto its yield surface: functions 12 and
// 13 give no forces; function 11's second form takes the forces along the
// ray from the origin onto its middle part or an end cap (hand-worked
// points), and where the ray passes beside a cap keeps the moments and
// moves N, finite where the cap formula would take the root of a negative
// number.
#include <gtest/gtest.h>

#include <cmath>

#include "structure/members/yield_surface.h"

namespace {

constexpr double A = 0.9506000280380249, R2 = 0.0019485161972987997;

TEST(ScaleToYieldSurface, FunctionsTwelveAndThirteenGiveNoForces)
{
    for (const int32_t code : {12, 13}) {
        double N = 150.0, My = -20.0, Mz = 7.0;
        EXPECT_EQ(dyn::SCALE_TO_YIELD_SURFACE(code, N, My, Mz, 200.0, 50.0, 80.0), 0.0);
        EXPECT_EQ(N, 0.0);
        EXPECT_EQ(My, 0.0);
        EXPECT_EQ(Mz, 0.0);
    }
}

TEST(ScaleToYieldSurface, SecondFormOfFunctionElevenHandWorkedPoints)
{
    const double Np = 200.0, Mpy = 50.0, Mpz = 80.0;
    struct Case {
        double n, my, mz;   // normalised forces given
        double n_after;     // hand value of N/Np after the return
        bool ray;           // along the ray (else the moments are kept)
    };
    const Case cases[] = {
        // Middle part: (c 0.5)² + c 0.9 = 1, c = (√1.81 - 0.9) / 0.5.
        {0.5, 0.9, 0.0, 0.5 * (std::sqrt(1.81) - 0.9) / 0.5, true},
        // Middle part with both moments: c 0.3 = ... with m = 0.5 (0.3, 0.4):
        // 0.09 c² + 0.5 c = 1, c = (√(0.25 + 0.36) - 0.5) / 0.18.
        {-0.3, 0.3, 0.4, -0.3 * (std::sqrt(0.61) - 0.5) / 0.18, true},
        // On the n axis the cap is met at a + r.
        {0.995, 0.0, 0.0, A + std::sqrt(R2), true},
        {-1.3, 0.0, 0.0, -(A + std::sqrt(R2)), true},
        // Beside the cap: a²n² - (a² - r²)(m² + n²) < 0; the moments stay
        // and N goes to the middle part, n² + 0.3 = 1.
        {1.2, 0.3, 0.0, std::sqrt(0.7), false},
        {-1.5, 0.0, 0.3, -std::sqrt(0.7), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " my " << c.my << " mz " << c.mz);
        double N = c.n * Np, My = c.my * Mpy, Mz = c.mz * Mpz;
        dyn::SCALE_TO_YIELD_SURFACE(11, N, My, Mz, Np, Mpy, Mpz);
        ASSERT_TRUE(std::isfinite(N) && std::isfinite(My) && std::isfinite(Mz));
        EXPECT_NEAR(N / Np, c.n_after, 1e-12);
        const double k = c.ray ? c.n_after / c.n : 1.0;
        EXPECT_NEAR(My / Mpy, k * c.my, 1e-12);
        EXPECT_NEAR(Mz / Mpz, k * c.mz, 1e-12);
    }
}

// Moments alone beyond the surface and N past the break: N becomes 0 and
// the moments are scaled onto the surface at N = 0 (m = 1).
TEST(ScaleToYieldSurface, MomentsBeyondTheSurfaceLoseTheAxialForce)
{
    double N = 1.2, My = 1.5, Mz = 0.8;
    dyn::SCALE_TO_YIELD_SURFACE(11, N, My, Mz, 1.0, 1.0, 1.0);
    EXPECT_EQ(N, 0.0);
    EXPECT_NEAR(std::hypot(My, Mz), 1.0, 1e-14);
    EXPECT_NEAR(My / Mz, 1.5 / 0.8, 1e-14);
}

}  // namespace

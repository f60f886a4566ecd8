// The root of the arc-length constraint a1 x² + 2 a2 x + a3 = 0 against the
// quadratic formula, with its degenerate cases guarded.
#include "statsolve/core/driver/iteration_schemes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ArcLengthRoots, QuadraticFormulaAndDegenerateCases)
{
    struct Case { double a1, a2, a3; int status; double x1, x2; };
    const Case cases[] = {
        {1.0, 0.0, -4.0, 0, 2.0, -2.0},      // x² = 4
        {2.0, -3.0, 4.0, 0, 2.0, 1.0},       // 2x² - 6x + 4 = 2(x - 1)(x - 2)
        {1.0, 1.0, 1.0, 0, -1.0, -1.0},      // D = 0: the double root
        {0.0, 2.0, -8.0, 0, 2.0, 2.0},       // a1 = 0: 4x - 8 = 0
        {0.0, 0.0, -1.0, 1, 0.0, 0.0},       // a1 = a2 = 0: no root, no division
        {1.0, 0.0, 1.0, 1, 0.0, 0.0},        // D < 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1 << " " << c.a2 << " " << c.a3);
        double x1 = 0.0, x2 = 0.0;
        const double D = c.a2 * c.a2 - c.a1 * c.a3;
        ASSERT_EQ(statsolve::ARC_LENGTH_ROOTS(c.a1, c.a2, c.a3, D, x1, x2), c.status);
        if (c.status != 0) continue;
        EXPECT_DOUBLE_EQ(x1, c.x1);
        EXPECT_DOUBLE_EQ(x2, c.x2);
        for (double x : {x1, x2}) EXPECT_NEAR(c.a1 * x * x + 2.0 * c.a2 * x + c.a3, 0.0, 1e-12);
    }
}

}  // namespace

// Origin-oriented RC spring rule (hysteresis numbers 31, 32, 34, 40).
#include "structure/hysteresis/rc_origin.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::rc_origin;

TEST(RcOrigin, WorkedExamples)
{
    {
        // Cracking carries the overshoot on K2 and keeps the increment.
        Origin s;
        s.state = 0;
        s.k = 100.0;
        double dx = 0.15;
        s.switch_word = 0;
        dyn::ORIGIN_ORIENTED_RULE(s.k, s.state, s.K1, s.K2, s.K3, s.Qc, s.Q, s.Qy, s.Qu, s.h1, s.h2, dx, s.delta,
                                  s.h3, s.irc, s.switch_word);
        EXPECT_EQ(s.state, 1);
        EXPECT_DOUBLE_EQ(s.Q, 10.0 + 20.0 * 0.05);
        EXPECT_EQ(dx, 0.15);
    }
    {
        // Reaching Qy cuts the increment back to the part that reaches it.
        Origin s;
        s.state = 1;
        s.k = 20.0;
        s.Q = 28.0;
        EXPECT_NEAR(s.step(0.2), 0.1, 1e-15);
        EXPECT_EQ(s.Q, 30.0);
        EXPECT_EQ(s.state, 2);
        EXPECT_EQ(s.k, 5.0);
    }
    {
        // Unloading from the third branch: the line through the origin, no
        // motion on that step.
        Origin s;
        s.state = 2;
        s.k = 5.0;
        s.Q = 25.0;
        s.delta = 0.5;
        EXPECT_EQ(s.step(-0.1), 0.0);
        EXPECT_EQ(s.state, 5);
        EXPECT_EQ(s.h1, 25.0);
        EXPECT_EQ(s.h2, 0.5);
        EXPECT_EQ(s.h3, 2.0);
        EXPECT_EQ(s.k, 50.0);
        EXPECT_EQ(s.Q, 25.0);
        // Through the origin to -25: the negative third branch, even though
        // the negative side never reached Qy.
        Driven d = s.driven();
        double x = s.delta;
        run(d, x, {-0.6}, 0.05);
        EXPECT_EQ(s.state, 4);
        EXPECT_LE(s.Q, -25.0);
    }
    {
        // A softening third slope kept out of the matrix: K1 x 1e-6 (single)
        // as tangent and the switch raised on every loading step, while the
        // force follows K3.
        Origin s;
        s.K3 = -5.0;
        s.Qu = 20.0;
        s.irc = 1;
        s.state = 1;
        s.k = 20.0;
        s.Q = 28.0;
        s.step(0.2);
        EXPECT_EQ(s.state, 2);
        EXPECT_EQ(s.k, 100.0 * 9.999999974752427e-07);
        EXPECT_EQ(s.switch_word, 1);
        s.step(0.1);
        EXPECT_EQ(s.switch_word, 1);
        EXPECT_NEAR(s.Q, 30.0 - 0.5, 1e-12);
        // The force on K3 passes Qu = 20: the plateau, with the increment cut
        // to the part that reaches it.
        s.Q = 21.0;
        EXPECT_NEAR(s.step(0.4), 0.2, 1e-12);
        EXPECT_EQ(s.state, 7);
        EXPECT_EQ(s.Q, 20.0);
    }
}

TEST(RcOrigin, ThirdSlopeMovingAwayFromQuNeverJumpsToThePlateau)
{
    struct Case {
        double K3, Qu, Q, dx;
        std::int32_t state;
        double Q_out, dx_out;
    };
    const Case cases[] = {
        // Hardening toward Qu = 40: on K3 until the force passes 40.
        {5.0, 40.0, 30.0, 0.1, 2, 30.5, 0.1},
        {5.0, 40.0, 39.8, 0.1, 7, 40.0, 0.1 - 0.3 / 5.0},
        // Qu below Qy with a hardening K3: the force moves away, stays on K3.
        {5.0, 20.0, 30.0, 0.1, 2, 30.5, 0.1},
        // Softening K3 with Qu above Qy: moving away too.
        {-5.0, 40.0, 30.0, 0.1, 2, 29.5, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.K3 << " " << c.Qu << " " << c.Q);
        Origin s;
        s.K3 = c.K3;
        s.Qu = c.Qu;
        s.state = 2;
        s.k = c.K3;
        s.Q = c.Q;
        EXPECT_NEAR(s.step(c.dx), c.dx_out, 1e-12);
        EXPECT_EQ(s.state, c.state);
        EXPECT_NEAR(s.Q, c.Q_out, 1e-12);
    }
}

TEST(RcOrigin, UnloadingAtZeroDeformationStaysFinite)
{
    Origin s;
    s.state = 1;
    s.k = 20.0;
    s.Q = 12.0;
    s.delta = 0.0;
    s.step(-0.1);
    EXPECT_EQ(s.state, 5);
    EXPECT_EQ(s.k, 100.0);
}

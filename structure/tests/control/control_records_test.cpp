// Control, Newmark_P and the static load history, against closed forms.
#include "structure/tests/casefiles/casefiles_fixture.h"

#include <cmath>
#include <numbers>

#include "structure/control/static_load_history.h"

using namespace fixture;

namespace {

struct Records : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

void set_control(double angle, int code = 9)
{
    dyn::SET_CONTROL(dyn::Control, code, 1, 0.5, 2, 1.5, 50.0, 0, 0, 1, 3, 0.25, 13, 14, 17, 0, 19, 20, 21, 22,
                     angle, 18);
}

void set_newmark(double t1, double t2, double dt, double beta)
{
    dyn::SET_NEWMARK_P(dyn::Newmark_P, t1, t2, 0.02, 0.03, 0.05, 0.06, dt, beta, 1e-4, 10, 1.0, 3, 1, 2);
}

}  // namespace

TEST_F(Records, ControlCopiesEveryValueAndEchoesIt)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    dyn::Control.segment_flag = 1;
    set_control(0.0);
    const auto& c = dyn::Control;
    EXPECT_EQ(c.IANAL, 9);
    EXPECT_EQ(c.NINDIT, 1);
    EXPECT_EQ(c.GINDIS, 0.5);
    EXPECT_EQ(c.IWSTP, 2);
    EXPECT_EQ(c.SOUTSC, 1.5);
    EXPECT_EQ(c.collapse_maxdisp, 50.0);
    EXPECT_EQ(c.IT_ANALYS, 1);
    EXPECT_EQ(c.JIKUZERO, 3);
    EXPECT_EQ(c.G_JIKUZERO_ALPH, 0.25);
    EXPECT_EQ(c.IRC_NANKA, 13);
    EXPECT_EQ(c.IRC_SENDAN, 14);
    EXPECT_EQ(c.IRC_CONC_OUT_ST, 17);
    EXPECT_EQ(c.IRC_SHEAR_BANE, 18);
    EXPECT_EQ(c.IRC_BANE_OUT, 19);
    EXPECT_EQ(c.IRC_RCC_OUT, 20);
    EXPECT_EQ(c.IRC_RCW_OUT, 21);
    EXPECT_EQ(c.IRC_NANKA_CL, 22);
    EXPECT_EQ(c.segment_flag, 1);   // the step loop's, not touched
    EXPECT_EQ(c.AN_KAKUDO_COS, 1.0);
    EXPECT_EQ(c.AN_KAKUDO_SIN, 0.0);

    std::string want = "\n\n 構造体：Control: \n";
    want += list_line(9, "       =  IANAL") + list_line(0, "       =  in_disp") + list_line(0, "       =  in_stres") +
            list_line(1, "       =  NINDIT") + list_line(0.5, "       =  GINDIS") +
            list_line(50.0, "       =  DMAXCK") + list_line(1.5, "       =  SOUTSC") +
            list_line(2, "       =  IWSTP") + list_line(1, "       =  IT_ANALYS") +
            list_line(3, "       =  JIKUZERO") + list_line(0.25, "       =  G_JIKUZERO_ALPH") +
            list_line(13, "       =  IRC_NANKA") + list_line(14, "       =  IRC_SENDAN") +
            list_line(17, "       =  IRC_CONC_OUT_ST") + list_line(0, "       =  IRC_STRAIN_OUT") +
            list_line(19, "       =  IRC_BANE_OUT") + list_line(20, "       =  IRC_RCC_OUT") +
            list_line(21, "       =  IRC_RCW_OUT") + list_line(22, "       =  IRC_NANKA_CL") +
            list_line(0.0, "              =  AN_KAKUDO") + list_line(18, "              =  IRC_SHEAR_BANE") +
            list_line(1.0, "           =  AN_KAKUDO_COS") + list_line(0.0, "           =  AN_KAKUDO_SIN");
    EXPECT_EQ(log.text(), want);
}

TEST_F(Records, GroundMotionDirectionUsesTheStoredPi)
{
    // The stored pi falls short of pi by e = pi - 3.141592502593994, so the
    // angles fall short by e/2 and e: cos(pi/2 - e/2) = sin(e/2), about 7.55e-8.
    const double e = std::numbers::pi - 3.141592502593994;
    struct Case { double angle, cosine, sine, tolerance; };
    const Case cases[] = {
        {90.0, std::sin(e / 2.0), std::cos(e / 2.0), 1e-15},
        {45.0, 0.70710681, 0.70710675, 1e-8},
        {180.0, -std::cos(e), std::sin(e), 1e-15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        set_control(c.angle);
        EXPECT_NEAR(dyn::Control.AN_KAKUDO_COS, c.cosine, c.tolerance);
        EXPECT_NEAR(dyn::Control.AN_KAKUDO_SIN, c.sine, c.tolerance);
    }
    EXPECT_NEAR(std::sin(e / 2.0), 7.55e-8, 1e-10);
}

TEST_F(Records, NewmarkStepCountsAndConstants)
{
    // The reals as the control data give them: single precision widened.
    const double dt = static_cast<double>(0.01f);   // 0.009999999776482582
    struct Case { double t1, t2, dt, beta; int first, last; double delta; };
    const Case cases[] = {
        // The last step reaches the end of the run, t1 + t2; the state at 0
        // is where the run starts, no step of it.
        {0.0, 10.0, dt, 0.25, 1, 1000, 0.5},
        {2.0, 10.0, dt, 0.25, 201, 1200, 0.5},          // 2 / dt = 200.0000045
        {0.0, 1.0, dt, 0.3025, 1, 100, static_cast<double>(0.6f)},
        {0.0, 1.0, dt, 0.3, 1, 100, 0.5},               // 0.3 as a double lies below 0.3f
        {0.0, 1.0, dt, 0.0, 1, 100, 0.5},
        // 0.001f lies above 0.001: 10 s divide to 9999.9995, still 10 000 steps.
        {0.0, 10.0, static_cast<double>(0.001f), 0.25, 1, 10000, 0.5},
        // 100.5 steps: the run stops at the last whole step before its end.
        {0.0, static_cast<double>(1.005f), dt, 0.25, 1, 100, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t1 << " " << c.t2 << " " << c.dt << " " << c.beta);
        set_newmark(c.t1, c.t2, c.dt, c.beta);
        const auto& n = dyn::Newmark_P;
        EXPECT_EQ(n.first_dynamic_step, c.first);
        EXPECT_EQ(n.nn_step, c.last);
        EXPECT_EQ(n.delta, c.delta);
        EXPECT_EQ(n.t_total, c.t1 + c.t2);
        EXPECT_DOUBLE_EQ(n.dt2, c.dt * c.dt);
        EXPECT_DOUBLE_EQ(n.delta_dt, c.delta * c.dt);
        EXPECT_DOUBLE_EQ(n.beta_dt2, c.beta * c.dt * c.dt);
        EXPECT_DOUBLE_EQ(n.one_minus_delta_dt, (1.0 - c.delta) * c.dt);
        EXPECT_DOUBLE_EQ(n.half_minus_beta_dt2, (0.5 - c.beta) * c.dt * c.dt);
        EXPECT_DOUBLE_EQ(n.half_dt2, c.dt * c.dt / 2.0);
        EXPECT_EQ(n.alf1_1, 0.02);
        EXPECT_EQ(n.alf1_2, 0.03);
        EXPECT_EQ(n.alf2_1, 0.05);
        EXPECT_EQ(n.alf2_2, 0.06);
    }
    set_newmark(0.0, 1.0, dt, 0.3025);
    EXPECT_NEAR(dyn::Newmark_P.one_minus_delta_dt, 0.3999999761581421 * dt, 1e-18);
    set_newmark(0.0, 1.0, dt, 0.25);
    EXPECT_DOUBLE_EQ(dyn::Newmark_P.half_minus_beta_dt2, 0.25 * dt * dt);
    // A step count beyond 32 bits is held, not undefined.
    set_newmark(0.0, 1.0e12, 1e-3, 0.25);
    EXPECT_EQ(dyn::Newmark_P.nn_step, 2147483647);
}

TEST_F(Records, NewmarkEchoesInItsOrder)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    set_newmark(2.0, 10.0, 0.01, 0.25);
    const auto lines = lines_of(log.text());
    ASSERT_EQ(lines.size(), 3u + 24u);
    EXPECT_EQ(lines[2], " 構造体：Newmark_P ");
    const auto& n = dyn::Newmark_P;
    EXPECT_EQ(lines[3] + "\n", list_line(2.0, "=  t1"));
    EXPECT_EQ(lines[5] + "\n", list_line(12.0, "=  t1 + t2"));
    EXPECT_EQ(lines[6] + "\n", list_line(n.first_dynamic_step, "=  t1/dt + 1"));
    EXPECT_EQ(lines[7] + "\n", list_line(n.nn_step, "=  (t1 + t2)/dt"));
    EXPECT_EQ(lines[11] + "\n", list_line(0.02, "=  bet1_1"));
    EXPECT_EQ(lines[19] + "\n", list_line(10, "=  iroop"));
    EXPECT_EQ(lines[25] + "\n", list_line(n.half_minus_beta_dt2, "=  (0.5- beta )*dt*dt"));
    EXPECT_EQ(lines[26] + "\n", list_line(n.half_dt2, "=  0.5*dt*dt"));
}

namespace {

// Breakpoints of one direction in the 30-entry tables.
struct Curve {
    std::vector<double> times = std::vector<double>(30, 0.0), values = std::vector<double>(30, 0.0);
    std::vector<std::int32_t> codes = std::vector<std::int32_t>(30, 0);
    void set(int d, int k, double t, double v, int code)
    {
        const std::size_t e = static_cast<std::size_t>(10 * (d - 1) + k - 1);
        times[e] = t;
        values[e] = v;
        codes[e] = code;
    }
};

// Runs the history into a (3, steps) table with two sentinel columns behind
// it, so that a write past the table shows.
struct History {
    std::vector<double> storage;
    int status = -1;
    History(const Curve& c, double dt, double t1, int steps, int d)
        : storage(static_cast<std::size_t>(3 * (steps + 2)), 99.0)
    {
        dyn::STATIC_LOAD_HISTORY(dt, steps - 1, t1, Vec1<const double>(c.times), Vec1<const double>(c.values),
                                 Vec1<const std::int32_t>(c.codes), Mat1<double>(storage.data(), 3, steps), steps,
                                 d, status);
    }
    double at(int d, int k) const { return storage[static_cast<std::size_t>(3 * (k - 1) + d - 1)]; }
};

}  // namespace

TEST_F(Records, LoadHistoryStraightAndHalfCosine)
{
    Curve c;
    c.set(1, 1, 1.0, 1.0, 1);
    c.set(2, 1, 1.0, 1.0, 2);
    const History h1(c, 0.1, 2.0, 30, 1), h2(c, 0.1, 2.0, 30, 2);
    ASSERT_EQ(h1.status, 0);
    ASSERT_EQ(h2.status, 0);
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(k);
        const double m = std::min(k, 10);
        EXPECT_NEAR(h1.at(1, k), m / 10.0, 1e-12);
        // Half-cosine from 0 to 1 over ten steps: (1 - cos(pi m / 10)) / 2.
        EXPECT_NEAR(h2.at(2, k), (1.0 - std::cos(std::numbers::pi * m / 10.0)) / 2.0, 1e-6);
        EXPECT_EQ(h1.at(2, k), 99.0);   // only the row of the direction is written
        EXPECT_EQ(h1.at(3, k), 99.0);
    }
    EXPECT_NEAR(h2.at(2, 5), 0.5, 1e-7);
    EXPECT_NEAR(h2.at(2, 10), 1.0, 1e-7);
    EXPECT_EQ(h1.at(1, 31), 99.0);
}

TEST_F(Records, LoadHistoryJumpsAndEndings)
{
    // Two breakpoints at 1 s: a step change between consecutive entries.
    Curve jump;
    jump.set(1, 1, 1.0, 1.0, 1);
    jump.set(1, 2, 1.0, 0.0, 1);
    const History hj(jump, 0.1, 2.0, 30, 1);
    EXPECT_EQ(hj.status, 0);
    EXPECT_NEAR(hj.at(1, 10), 1.0, 1e-12);
    EXPECT_EQ(hj.at(1, 11), 1.0);
    EXPECT_EQ(hj.at(1, 12), 0.0);
    EXPECT_EQ(hj.at(1, 30), 0.0);

    // A third breakpoint at time 0 ends the walk: the later ones never count.
    Curve end;
    end.set(3, 1, 1.0, 1.0, 1);
    end.set(3, 2, 2.0, 0.5, 1);
    end.set(3, 3, 0.0, 9.0, 1);
    end.set(3, 4, 2.5, 7.0, 1);
    const History he(end, 0.1, 3.0, 40, 3);
    EXPECT_EQ(he.status, 0);
    EXPECT_NEAR(he.at(3, 15), 0.75, 1e-12);
    for (int k = 20; k <= 40; ++k) EXPECT_NEAR(he.at(3, k), 0.5, 1e-12) << k;

    // A breakpoint later than t1 is cut there.
    Curve late;
    late.set(1, 1, 4.0, 4.0, 1);
    const History hl(late, 0.1, 2.0, 30, 1);
    EXPECT_EQ(hl.status, 0);
    EXPECT_NEAR(hl.at(1, 20), 4.0, 1e-12);   // reaches the value at the cut in 20 steps
    EXPECT_NEAR(hl.at(1, 10), 2.0, 1e-12);
}

TEST_F(Records, LoadHistoryLeavesColumnZeroWithoutSteps)
{
    Curve c;
    c.set(1, 1, 1.0, 1.0, 1);
    for (auto [dt, steps] : {std::pair{0.0, 30}, std::pair{-0.1, 30}, std::pair{0.1, 2}}) {
        SCOPED_TRACE(testing::Message() << dt << " " << steps);
        const History h(c, dt, 2.0, steps, 1);
        EXPECT_EQ(h.status, 0);
        for (int k = 1; k <= steps; ++k) EXPECT_EQ(h.at(1, k), 0.0);
        EXPECT_EQ(h.at(1, steps + 1), 99.0);
    }
}

TEST_F(Records, LoadHistoryNeverWritesPastTheLastStep)
{
    const fs::path dir = scratch();
    // The usual curve: a jump at 0, a ramp to t1. Only the repeated last value
    // falls beyond the t1/dt + 1 steps of the table.
    Curve ok;
    ok.set(1, 1, 0.0, 0.5, 1);
    ok.set(1, 2, 1.0, 1.0, 1);
    {
        LogCapture log(dir);
        const History h(ok, 0.125, 1.0, 9, 1);
        EXPECT_EQ(h.status, 0);
        EXPECT_EQ(h.at(1, 1), 0.0);
        EXPECT_EQ(h.at(1, 2), 0.5625);   // the ramp starts on the jump's entry
        EXPECT_NEAR(h.at(1, 9), 1.0, 1e-12);
        EXPECT_EQ(h.at(1, 10), 99.0);
        EXPECT_EQ(log.text(), "");
    }
    // One more jump at t1: its value has no step left and is refused.
    Curve over = ok;
    over.set(1, 3, 1.0, 0.0, 1);
    LogCapture log(dir);
    const History h(over, 0.125, 1.0, 9, 1);
    EXPECT_EQ(h.status, 1);
    EXPECT_EQ(h.at(1, 10), 99.0);
    EXPECT_EQ(h.at(1, 11), 99.0);
    EXPECT_EQ(log.text(), "\n\n エラー：静的荷重の時刻歴が解析ステップ数を超えています。 方向：   1\n");
}

// Concrete fibre codes 4 and 3 on strain histories worked by hand: the
// exponential envelope without tension after cracking, crushing, the
// trilinear envelope with its plateau, the stress drop at cracking, the
// degraded unloading modulus and the option that keeps the tangent positive.
#include <gtest/gtest.h>

#include <cmath>

#include "structure/hysteresis/fibre_concrete.h"
#include "structure/tests/hysteresis/hysteresis_fibre_fixture.h"

using fibre_test::Fibre;
using fibre_test::Step;

namespace {

// Code 4: E 20000, Ets -2000, ft 2, fc -20, e0 -0.002, elim -0.0035.
Fibre code4() { return Fibre(4, {{1, 20000.0}, {3, -2000.0}, {4, 2.0}, {5, -20.0}, {6, -0.002}, {7, -0.0035}}); }
// Code 3: E 20000, Ec2 10000, Es -2000, ft 2, fc1 -10, fc -20, fcu -4,
// Et -1000, ftc 1.
Fibre code3(double ft = 2.0)
{
    return Fibre(3, {{1, 20000.0}, {2, 10000.0}, {3, -2000.0}, {4, ft}, {5, -10.0}, {6, -20.0}, {7, -4.0},
                     {8, -1000.0}, {10, 1.0}});
}

// The envelope of code 4 written out: 6.75 fc (e^(-0.812 M/e0) - e^(-1.218
// M/e0)) with e taken as the single-precision 2.71828.
double env4(double M)
{
    const double ln_base = std::log(static_cast<double>(2.71828f));
    return 6.75 * -20.0 * (std::exp(-static_cast<double>(0.812f) * M / -0.002 * ln_base) -
                          std::exp(-static_cast<double>(1.218f) * M / -0.002 * ln_base));
}
int32_t upper_word(const Fibre& f)   // T of the medium record
{
    int32_t a, b;
    dyn::get_word_pair(f.medium_h[0], a, b);
    return b;
}
int32_t word1(const Fibre& f) { return dyn::word_int(f.medium_h[1]); }

TEST(FibreConcrete, Code4EnvelopeReachesTheStrengthAtItsStrain)
{
    EXPECT_NEAR(dyn::FIBRE_ENVELOPE_04(-20.0, -0.002, -0.002), -20.0, 0.01);
    EXPECT_NEAR(dyn::FIBRE_ENVELOPE_04(-20.0, -0.002, -0.0007), env4(-0.0007), 1e-12);
    EXPECT_EQ(dyn::FIBRE_ENVELOPE_04(-20.0, -0.002, 0.0), 0.0);
}

TEST(FibreConcrete, Code4ZeroIncrementChangesNothing)
{
    Fibre f = code4();
    const auto before = f.medium_h;
    f.step(0.0);
    EXPECT_EQ(f.medium_h, before);
    EXPECT_EQ(f.stress(), 0.0);
    EXPECT_EQ(f.Et(), 20000.0);
    f.step(-0.001);
    const auto after = f.medium_h;
    const double s = f.stress();
    f.step(0.0);
    EXPECT_EQ(f.medium_h, after);
    EXPECT_EQ(f.stress(), s);
}

TEST(FibreConcrete, Code4CracksSoftensAndCarriesNoTensionAgain)
{
    Fibre f = code4();
    fibre_test::run_history(f, {
        {0.00005, 1.0, 20000.0, 3},              // first call in tension: state 3
        {0.0001, 1.9, -2000.0, 4},               // 3 > ft: 2 + (1 / 20000) x -2000
        {0.001, 0.0, 0.0, 6},                    // softened below zero: exhausted
        {0.001, 0.0, 0.0, 6},
    });
    EXPECT_EQ(upper_word(f), 2);
    // Closing the crack (strain 0.00215 - 0.003 below the closing strain 0):
    // back on the envelope with the secant from stress 0.
    fibre_test::run_history(f, {{-0.003, env4(-0.00085), env4(-0.00085) / -0.003, 0}});
    // Back along the envelope (strain still negative), then tension again:
    // the stress stays 0 in every step that ends in tension.
    f.step(0.0005);
    EXPECT_NEAR(f.stress(), env4(-0.00035), 1e-12);
    for (int i = 0; i < 4; ++i) {
        f.step(0.0005);
        EXPECT_EQ(f.stress(), 0.0);
        EXPECT_EQ(f.rule_state, 6);
    }
}

TEST(FibreConcrete, Code4UnloadsLinearlyBeyondTheLimitAndReloadsToTheEnvelope)
{
    Fibre f = code4();
    const double h3 = env4(-0.004), reload = static_cast<double>(0.9f) * -4.0 / -0.0002;
    fibre_test::run_history(f, {
        {-0.004, env4(-0.004), env4(-0.004) / -0.004, 0},
        // beyond elim: unloading with E from (-0.004, h3)
        {0.0002, h3 + 4.0, 20000.0, 1},
        // reloading aims 0.9 x the secant back to the reversal point; its
        // trial h3 + 4 - 0.0004 x reload overshoots the envelope at -0.0042
        {-0.0004, env4(-0.0042), (env4(-0.0042) - (h3 + 4.0)) / -0.0004, 0},
    });
    EXPECT_LT(h3 + 4.0 - 0.0004 * reload, env4(-0.0042));   // the row above is the envelope case
}

TEST(FibreConcrete, Code4CrushedFibreNeverReturnsToTension)
{
    Fibre f = code4();
    f.step(-0.006);
    // Unloading from -0.006 (beyond -0.005): crushed; E from env(-0.006)
    // crosses zero within the step.
    f.step(0.001);
    EXPECT_EQ(f.rule_state, 6);
    EXPECT_EQ(word1(f), 1);
    EXPECT_EQ(upper_word(f), 2);
    for (int i = 0; i < 5; ++i) {
        f.step(0.002);
        EXPECT_EQ(f.stress(), 0.0);
    }
    f.step(-0.03);   // closes the crack: crushed reload with E, capped by the envelope
    EXPECT_EQ(f.rule_state, 0);
    EXPECT_NEAR(f.stress(), env4(-0.005 + 0.01 - 0.03), 1e-12);
}

TEST(FibreConcrete, Code3TrilinearEnvelopePlateauAndCracking)
{
    Fibre f = code3();
    const double ec = -10.0 / 20000.0 + -10.0 / 10000.0;          // strain at fc: -0.0015
    const double Eu = 20000.0 / std::sqrt(-0.0035 / ec);          // unloading from strain -0.0035
    const double s6 = -16.0 + Eu * 0.001;
    const double s7 = s6 + Eu * 0.0005;                           // trial past zero
    fibre_test::run_history(f, {
        {-0.0004, -8.0, 20000.0, 0},
        {-0.0002, -10.0, 10000.0, 1, -0.0001},     // cut at fc1: -12 overshoots by 2 / 20000
        {-0.0012, -20.0, -2000.0, 2, -0.001},      // cut at fc: -22 overshoots by 2 / 10000
        {-0.002, -16.0, -2000.0, 2},               // softening -20 + 0.002 x 2000
        {0.0001, -16.0, Eu, 5, 0.0},               // reversal keeps the stress, drops the strain
        {0.001, s6, Eu, 5},
        {0.0005, 0.0, 20000.0, 3, 0.0005 - s7 / Eu},   // cut at zero stress
        {0.00005, 1.0, 20000.0, 3},
        // 3 >= ft: x = 1 / 20000, stress drops to ftc + Et x = 1 - 0.05
        {0.0001, 0.95, -1000.0, 4},
        {0.0001, 0.85, -1000.0, 4},
        // softened past zero: crack open, cut where 0.85 - 1000 g = 0
        {0.001, 0.0, static_cast<double>(1e-7f) * 20000.0, 8, 0.00085},
    });
    EXPECT_NEAR(f.history(4), -0.0025 + 0.0005 - s7 / Eu, 1e-15);   // crack-closing strain
    f.step(0.001);
    EXPECT_NEAR(f.stress(), static_cast<double>(1e-7f) * 20000.0 * 0.001, 1e-15);
}

TEST(FibreConcrete, Code3KeepsTheTangentPositiveAndReportsTheSoftening)
{
    Fibre f = code3();
    f.nanka = 1;
    const double tiny = static_cast<double>(1e-6f) * 20000.0;
    fibre_test::run_history(f, {{-0.0004, -8.0, 20000.0, 0}, {-0.0002, -10.0, 10000.0, 1, -0.0001}});
    EXPECT_EQ(f.stiffness_switch, 0);
    fibre_test::run_history(f, {{-0.0012, -20.0, tiny, 2, -0.001}});
    EXPECT_EQ(f.stiffness_switch, 1);   // the matrix takes slot 3, Es
    Fibre t = code3();
    t.nanka = 1;
    fibre_test::run_history(t, {{0.00005, 1.0, 20000.0, 3}, {0.0001, 0.95, tiny, 4}});
    EXPECT_EQ(t.stiffness_switch, 2);
    EXPECT_NEAR(t.switched, (0.95 - 2.0) / 0.00005, 1e-9);   // the secant from ft to the dropped stress
}

TEST(FibreConcrete, Code3WithoutTensileStrengthCarriesNoTension)
{
    Fibre f = code3(0.0005);   // ft <= 0.001
    fibre_test::run_history(f, {
        {-0.0001, -2.0, 20000.0, 0},
        {0.0002, 0.0, static_cast<double>(1e-7f) * 20000.0, 8, 0.0001},
    });
    for (int i = 0; i < 3; ++i) {
        f.step(0.001);
        EXPECT_LT(f.stress(), 1e-4);
    }
}

TEST(FibreConcrete, CyclesStayWithinStrengthsAndDissipate)
{
    for (const int code : {3, 4}) {
        SCOPED_TRACE(code);
        Fibre f = code == 3 ? code3() : code4();
        fibre_test::check_cycles(f, {0.00005, 0.0005, 0.002, 0.004, 0.01}, 100, 20000.0,
                                 [](double, const Fibre& fib) {
                                     // compression never beyond the strength, tension never beyond ft
                                     return fib.stress() < 0.0 ? 20.0 * 1.0001 : 2.0;
                                 },
                                 1e-6);
    }
}

}  // namespace

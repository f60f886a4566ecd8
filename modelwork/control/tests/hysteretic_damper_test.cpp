// The hysteretic damper estimate against textbook equivalent linearisation
// of an elastic-perfectly-plastic device beside an elastic frame (devices
// joined rigidly, J = 0): the elastic period T / sqrt(1 + P), the secant
// period beyond yield, the damping from the loop's energy over 4 pi times
// the strain energy, and the resonance amplitude a / (2 h omega^2).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "modelwork/control/hysteretic_damper.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace mw;
constexpr double pi = 3.14159265358979323846;

HystereticInput rigid_frame()
{
    HystereticInput in;
    in.T = 0.8;
    in.beta = 1.5;
    in.dm = 0.2;
    in.h = 0.02;
    in.rho = 0.5;
    in.J = 3.0;
    in.rigid_auxiliary = true;  // J0 = 0: the device alone yields
    in.stud_column = true;
    in.n = 400;
    in.dx = 0.01;
    in.x_max = 4;
    in.m = 200;
    in.da = 1;
    return in;
}

// Jacobsen's equivalent damping of an elastic-perfectly-plastic device of
// stiffness P K beside a frame K at ductility mu: loop energy 4 Fy (x - xy)
// over 4 pi times the secant strain energy (K + P K / mu) x^2 / 2.
double jacobsen(double P, double mu)
{
    const double x = mu, xy = 1, K = 1;
    const double loop = 4 * P * K * xy * (x - xy);
    const double strain = 0.5 * (K + P * K / mu) * x * x;
    return loop / (4 * pi * strain);
}

TEST(HystereticDamper, SkeletonElasticThenSecant)
{
    const HystereticInput in = rigid_frame();
    int status = -1;
    const HystereticCurves c = hysteretic_response_curves(in, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(c.curves.size(), 1u);
    const HystereticCurve& k = c.curves[0];
    ASSERT_EQ(k.period.size(), 400u);  // 4 cm reached at the last step
    for (size_t j = 0; j < k.period.size(); ++j) {
        const double x = (j + 1) * in.dx, mu = x / in.dm;
        const double want = mu <= 1 ? in.T / std::sqrt(1 + in.beta) : in.T / std::sqrt(1 + in.beta / mu);
        EXPECT_NEAR(k.period[j], want, 1e-12) << j;
        EXPECT_NEAR(k.skeleton_u[j], x / in.rho, 1e-12);
    }
    // Softening beyond yield: the longest period is the last.
    EXPECT_EQ(c.max_period, k.period.back());
    EXPECT_GT(k.period.back(), k.period.front());
}

TEST(HystereticDamper, ResonanceAmplitudeByEquivalentLinearisation)
{
    const HystereticInput in = rigid_frame();
    int status = -1;
    const HystereticCurves c = hysteretic_response_curves(in, status);
    ASSERT_EQ(status, 0);
    const HystereticCurve& k = c.curves[0];
    ASSERT_FALSE(k.accel.empty());
    const double w2 = std::pow(2 * pi / in.T, 2), P = in.beta;
    // The equivalent linear system's resonance amplitude at amplitude x.
    const auto resonance = [&](double a, double x) {
        const double mu = x / in.dm;
        return a / (2 * (in.h + jacobsen(P, mu)) * w2 * (1 + P / mu));
    };
    int plastic = 0;
    for (size_t i = 0; i < k.accel.size(); ++i) {
        const double a = k.accel[i], x = k.response_u[i] * in.rho;
        EXPECT_NEAR(a, (i + 1) * in.da, 1e-9);
        const double elastic = a / (2 * in.h * w2 * (1 + P));
        if (elastic <= in.dm) {
            EXPECT_NEAR(x, elastic, 1e-12);
            EXPECT_EQ(k.damping[i], in.h);
            continue;
        }
        ++plastic;
        const double mu = x / in.dm;
        EXPECT_NEAR(k.damping[i], in.h + jacobsen(P, mu), 1e-9) << a;
        // The first amplitude step beyond the equivalent system's resonance.
        EXPECT_GT(x, resonance(a, x)) << a;
        if (x - in.dx > in.dm + 1e-9) {
            EXPECT_LE(x - in.dx, resonance(a, x - in.dx) + 1e-9) << a;
        }
    }
    EXPECT_GT(plastic, 10);
}

TEST(HystereticDamper, TrialsOfBeta)
{
    HystereticInput in = rigid_frame();
    in.trial = 1;
    in.trials = 3;
    in.trial_initial = 0.5;
    in.trial_increment = 0.5;
    in.devices = 2;
    int status = -1;
    const HystereticCurves c = hysteretic_response_curves(in, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(c.curves.size(), 3u);
    for (size_t t = 0; t < 3; ++t) {
        const double P = 2 * (0.5 + 0.5 * static_cast<double>(t));
        EXPECT_NEAR(c.curves[t].period[0], in.T / std::sqrt(1 + P), 1e-12);
    }
}

// What would divide by zero or take the root of a negative value is
// refused before any curve is drawn.
TEST(HystereticDamper, Refusals)
{
    struct Case { const char* what; void (*spoil)(HystereticInput&); int status; };
    const Case cases[] = {
        {"period 0", [](HystereticInput& i) { i.T = 0; }, 1},
        {"yield 0", [](HystereticInput& i) { i.dm = 0; }, 1},
        {"rho 0", [](HystereticInput& i) { i.rho = 0; }, 1},
        {"no steps", [](HystereticInput& i) { i.n = 0; }, 1},
        {"increment 0", [](HystereticInput& i) { i.dx = 0; }, 1},
        {"negative beta", [](HystereticInput& i) { i.beta = -2; }, 1},
        {"trial yield 0", [](HystereticInput& i) { i.trial = 2; i.trials = 2; i.trial_initial = 0; i.trial_increment = 0.1; }, 1},
        {"six trials", [](HystereticInput& i) { i.trial = 1; i.trials = 6; }, 2},
        {"no trials", [](HystereticInput& i) { i.trial = 2; i.trials = 0; }, 2},
    };
    for (const Case& c : cases) {
        HystereticInput in = rigid_frame();
        c.spoil(in);
        int status = 0;
        const HystereticCurves r = hysteretic_response_curves(in, status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_TRUE(r.curves.empty()) << c.what;
    }
}

// The CSV file laid out by hand: five curve names whatever the count, the
// count in five columns, a shorter curve padded with zeros.
TEST(HystereticDamper, CsvFileLaidOutByHand)
{
    HystereticCurves c;
    HystereticCurve a, b;
    a.period = {0.5, 0.75};
    a.skeleton_u = {1, 2};
    a.accel = {1};
    a.damping = {0.02};
    a.response_u = {0.125};
    b.period = {0.25};
    b.skeleton_u = {3};
    c.curves = {a, b};
    testkit::TempDir dir;
    const std::string path = dir.file("h.csv");
    int status = -1;
    WRITE_HYSTERETIC_CSV(path + "   ", c, status);
    ASSERT_EQ(status, 0);
    const auto heading = [](const std::string& name) {
        std::string h = "No.ステップ,";
        for (const char* k : {"1", "2", "3", "4", "5"}) h += std::string("No.") + k + ":" + name + ",変位(cm),";
        return h + "    2\n";
    };
    const std::string want = "骨組骨格曲線\n" + heading("固有周期(sec)") +
                             "         1,        0.500000,        1.000000,        0.250000,        3.000000\n"
                             "         2,        0.750000,        2.000000,        0.000000,        0.000000\n"
                             "周期外乱と最大応答\n" + heading("周期外乱(gal)") +
                             "         1,        1.000000,        0.125000,        0.000000,        0.000000\n"
                             "減衰定数と最大応答\n" + heading("骨組減衰定数") +
                             "         1,        0.020000,        0.125000,        0.000000,        0.000000\n";
    EXPECT_EQ(testkit::read_file(path), want);

    WRITE_HYSTERETIC_CSV(dir.file("no/such/folder/h.csv"), c, status);
    EXPECT_EQ(status, 1);
}

} // namespace

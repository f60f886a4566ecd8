// The static driver on arbitrary members (types 51 to 70) in whole models:
// an isolator element of the modified bilinear and the Kikuchi law beside
// the type-5 bearing of the same values, read with the isolation file,
// through one cyclic history, and the Kikuchi bearings' forces in coarse
// steps against the same history in fine ones.
#include "statsolve/core/driver/static_driver.h"

#include <algorithm>
#include <cmath>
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
//
// Past yield the type-5 bearing of the modified bilinear law (42) is held
// to its loop worked by hand spring by spring: 16 springs at 22.5°, k1 =
// GK1 / Σcos² = 2.5, k2 = GK2 / Σcos² = 0.25, Qy = QY / Σ|cos| = 2.9837,
// spring i carrying x cos θi. At x = 1.25 only the springs along x (cos ±1)
// have passed Qy / k1 = 1.1935: F = GK1 x - 2 (k1 - k2)(x - Qy / k1). At
// x = 4 every inclined spring yields: F = QY (1 - GK2 / GK1) + GK2 x = 35.
// At the reversal each spring's loop is rebuilt from the device at γ = 4
// |cos θi| / Hr: Ck = 1 + γ, Cq = 1, k2 = Ck Kd / Σcos², k1 = (GK1 / GK2)
// k2, Qy = k1 (Cq Qd / Σ|cos|) / (k1 - k2), the band 2 Qy wide below the
// reversal force, and the reversal step unloads on it at once: the springs
// along x and at 22.5° cross their band within it (k1 0.25 |cos θi| > 2
// Qy); past it the springs run on the rebuilt k2, so the bearing's slope to
// -4 cm is Σ Ck Kd cos² / Σcos² = 21.59 kN/cm, and the second reversal (|x|
// not beyond the amplitude) keeps those values. The points below worked
// spring by spring on each spring's parallel form (an elastic spring k2 and
// a perfectly plastic one of the band, rebuilt at the first reversal).
// The arbitrary member's isolator spring of the same law and values follows
// the same loop: its springs step by the same law and its end forces are
// theirs, its axial stiffness (E A / (L / 1000) = 2e7, a thousand times
// the type-5 bearing's) along the vertical exactly, apart from its shear.
struct HandLoopPoint {
    int step;
    double force;
};
constexpr HandLoopPoint kModifiedBilinearLoop[] = {
    {5, 24.745634},    {6, 27.021300},    {16, 35.0},         {17, -6.245282},   {18, -14.356645},
    {19, -21.189060},  {20, -26.585413},  {24, -48.170825},   {32, -91.341651},  {48, -177.683302},
    {49, -136.438020}, {50, -128.326657}, {51, -121.494242},  {64, -51.341651},
};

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
            if (code == 42) {
                for (const HandLoopPoint& p : kModifiedBilinearLoop) {
                    if (p.step != step) continue;
                    SCOPED_TRACE(testing::Message() << "step " << step);
                    const std::vector<double>& f = statsolve::Static_run.end_force;
                    const double tolerance = 1e-5 * std::max(std::abs(p.force), 10.0);
                    EXPECT_NEAR(f[6], p.force, tolerance);                      // the type-5 bearing
                    EXPECT_NEAR(f[18], p.force, tolerance);   // the arbitrary member
                }
            }
            if (w.finished != 0) continue;   // the run has released its forces
            // Under either law the two bearings carry one force at every step.
            EXPECT_NEAR(statsolve::Static_run.end_force[18], statsolve::Static_run.end_force[6], 1e-6 * bearing::QY)
                << "step " << step;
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

// The wall panel in its frame under P at the top, in two equal steps. Per
// step the frame and the wall stand in parallel: each column 12 E Ic / h³,
// the wall its elastic element, clamped at the base and held at its top by
// the rotational spring kr of the spring element, in series with the shear
// spring. A linear run keeps the spring's initial stiffness K0 (the wall
// rule, which reduces it for the openings, never runs); an elasto-plastic
// run takes K0 in its first step's matrix, and the reduced D K0 from the
// rule's first call on, its force after that step included: the chain is
// balanced on the rule, so that the wall's force is that of its bending in
// series with D K0 from the first step on, on which the first step's
// iterations bring the frame into balance with half the load. Rows with kr far above the wall's 4 E I / h are checked once more
// against the same frame with a plain beam for the wall whose shear
// deformation stands for the spring (G As / h = K0).
TEST_F(DriverArbitrary, WallPanelInAFrameTakesItsShareOfTheLateralLoad)
{
    using namespace wall_frame;
    struct Row { int analysis; double kr; bool plain; };
    const Row rows[] = {{1, 1.0e9, false}, {3, 1.0e9, false}, {1, 1.0e15, true}};
    const double column = 12.0 * E * Ic / (h * h * h);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "analysis " << row.analysis << " kr " << row.kr);
        const double second = row.analysis == 1 ? K0 : opening_stiffness_factor() * K0;
        const double k1 = wall_stiffness(K0, row.kr), k2 = wall_stiffness(second, row.kr);
        // The wall's force after the first step is its spring's; the second
        // step balances the whole load against what the first one left.
        const double first = row.analysis == 1 ? k1 : k2;
        const double du1 = 0.5 * P / (2.0 * column + first);
        const double W1 = first * du1;
        const double du2 = (P - 2.0 * column * du1 - W1) / (2.0 * column + k2);
        const double u = du1 + du2, shear = W1 + k2 * du2;
        double top = 0.0;
        for (const bool plain : {false, true}) {
            if (plain && !row.plain) continue;
            reset_all();
            const fs::path dir = scratch();
            write_case(dir, row.analysis, row.kr, plain);
            Window w(row.analysis);
            w.setup();
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            w.run(1, 2);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            ASSERT_EQ(w.totals.size(), 2u);
            const double u5 = w.totals.back()[std::size_t(equation(5, 1) - 1)];
            if (!plain) {
                top = u5;
                EXPECT_NEAR(w.totals.front()[std::size_t(equation(5, 1) - 1)], du1, 1e-4 * du1);
                EXPECT_NEAR(u5, u, 1e-4 * u);
                // The wall's shear at its top, in global x.
                EXPECT_NEAR(std::abs(statsolve::Static_run.end_force[12 + 6]), shear, 1e-4 * shear);
            } else {
                EXPECT_NEAR(top, u5, 1e-5 * u5);
            }
            w.finish();
        }
    }
}

}  // namespace

namespace {

// A high-damping device (category 11) for the Kikuchi law: γ0 2, γ1 0.1, γ2
// 0.2 (0.2 and 0.4 cm at the bearing's Hr of 2 cm); Geq 1, heq 0.2, u 0.4,
// n 1, each constant.
std::string high_damping_devices()
{
    std::string s = recio::format("(2I10,F10.5,I10)", 1, 0, 0.0f, 0) + "\n" + text::fixed("high damping", 50) + "\n";
    s += recio::format("(2I10)", 5, 11) + "\n" + text::fixed("HDR", 30) + "\n";
    s += recio::format("(I4,10E14.6)", 1, 10.0, 1.0, 2.0, 0.1, 0.2, 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
    for (const double c1 : {1.0, 0.2, 0.4, 1.0})
        s += recio::format("(I4,10E14.6)", 1, 10.0, c1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
    return s;
}

}  // namespace

TEST_F(DriverArbitrary, KikuchiBearingsEndTheirStepsOnTheLawPastItsFixedPoints)
{
    // The two bearings of the Kikuchi law on the high-damping device, node 2
    // driven from rest to 2 cm (the springs along x yield and pass γ2 within
    // the step), back to -2 cm, then along small legs within γ1 that turn
    // the springs (each carrying x cos θi) onto inner loops and past the
    // points where the law fixes the force, and out to 2.5 cm; each leg in
    // one step and in 20, the last (to 2.6 cm) only ending the run. The
    // node's displacement is prescribed, so every step's forces are the
    // springs' laws at it, the same whatever the steps: 1e-6 of the peak
    // leaves the driver's rounding and the chain's balance room.
    const std::vector<double> ends = {2.0, -2.0, 0.15, -2.5, 0.1, -0.1, 0.05, -0.06, 2.5, 2.6};
    auto history = [&](int per_leg) {
        std::vector<std::vector<double>> forces;
        reset_all();
        const fs::path dir = scratch() / (per_leg == 1 ? "coarse" : "fine");
        fs::create_directories(dir);
        write_file(dir / "scom.dat", bearing::kModel);
        write_file(dir / "fiberm.dat", bearing::sections(43));
        write_file(dir / "mensin.dat", high_damping_devices());
        StaticCase c;
        c.structure = bearing::structure(3);
        c.sload1 = point_load(2, 1, 1.0);
        double x = 0.0;
        for (const double e : ends) {
            c.disps.push_back({per_leg, 2, 1, (e - x) / per_leg});
            x = e;
        }
        c.extra = {{"Scom_M", "scom.dat"}, {"fiberm", "fiberm.dat"}, {"mensin", "mensin.dat"}};
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        EXPECT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        for (int step = 1; w.finished == 0 && w.error == 0; ++step) {
            w.run(1, 1);
            EXPECT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            if (w.finished == 0 && step % per_leg == 0)
                forces.push_back({statsolve::Static_run.end_force[6], statsolve::Static_run.end_force[18]});
        }
        w.finish();
        return forces;
    };
    const std::vector<std::vector<double>> coarse = history(1), fine = history(20);
    ASSERT_EQ(coarse.size(), ends.size() - 1);   // the last step ends the run
    ASSERT_EQ(fine.size(), coarse.size());
    double peak = 0.0;
    for (const auto& f : fine) peak = std::max(peak, std::abs(f[0]));
    for (std::size_t leg = 0; leg < coarse.size(); ++leg) {
        SCOPED_TRACE(testing::Message() << "leg to " << ends[leg]);
        for (int member = 0; member < 2; ++member) EXPECT_NEAR(coarse[leg][member], fine[leg][member], 1e-6 * peak);
    }
}

// The static driver end to end on case folders the tests write: a linear
// cantilever against P L³ / 3 E I, a spring under displacement and
// arc-length control against k u / P and the arc-length constraint, a
// slip-rule spring against its skeleton, an elasto-plastic portal against
// its storey mechanism, the chunks of a run
// and the files they write, the same run on 1 and 8 threads, and the set-up
// and run codes with the message log they leave.
#include "statsolve/core/driver/static_driver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/testkit/address_limit.h"
#include "statsolve/core/tests/statdrv_fixture.h"

using namespace drvfix;

namespace {

constexpr double E = 20500.0, L = 300.0, I = 4000.0, A = 100.0, P = 10.0;   // kN, cm

// A type-8 spring: k its stiffness (value 1), k2, k3 and Q its trilinear
// branches (values 2, 3, 4 = 5), ka the axial stiffness (value 6), code NM_TYPE.
std::string spring_line(double k, double k2, double k3, double Q, double ka, int code)
{
    std::ostringstream s;
    s.precision(17);
    s << "8 " << k << " " << k2 << " " << k3 << " " << Q << " " << Q << " " << ka << " 0 0 0 0 0 0 0 " << code
      << "\n";
    return s.str();
}

// Cantilever along x: node 1 clamped, tip node 2.
std::string cantilever()
{
    return "1\ncantilever\n2 1 1 1 0 0\n1 0 0 0 0\n2 " + std::to_string(L) + " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
           + beam_line(E, A, I) + "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
}

// One axial spring from the fixed node 1 to node 2, node 2 free in x only.
constexpr double K_SPRING = 250.0;
std::string axial_spring(int rule = 0)
{
    return "1\nspring\n2 1 1 2 0 0\n1 0 0 0 0\n2 100 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
           + spring_line(K_SPRING, K_SPRING, K_SPRING, 1.0e9, 1.0e6, rule) + "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
}

// Portal in the x-z plane: columns 1-3 and 2-4 are elasto-plastic storey
// springs (trilinear rule with equal yield points: k up to Q, k3 after),
// beam 3-4 elastic; bases fixed.
constexpr double K_COL = 50.0, Q_COL = 20.0, H = 350.0, W = 600.0;
std::string portal(double k3)
{
    std::ostringstream s;
    s << "1\nportal\n4 2 3 2 0 0\n1 0 0 0 0\n2 " << W << " 0 0 0\n3 0 0 " << H << " 0\n4 " << W << " 0 " << H
      << " 0\n1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n"
      << beam_line(E, A, I) << spring_line(K_COL, K_COL, k3, Q_COL, 1.0e5, 13)
      << "1 1 3 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 2 4 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n3 3 4 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The cantilever under its tip load -P in z, in one load stage.
StaticCase cantilever_case(int steps, double increment)
{
    StaticCase c;
    c.structure = cantilever();
    c.sload1 = point_load(2, 3, -P);
    c.loads = {{steps, increment}};
    return c;
}

struct StaticDriver : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

TEST_F(StaticDriver, CantileverTipDeflectionIsPL3Over3EI)
{
    const double tip = P * L * L * L / (3.0 * E * I);
    for (int type : {1, 3}) {
        SCOPED_TRACE(type);
        reset_all();
        const fs::path dir = scratch();
        StaticCase c = cantilever_case(4, 0.25);
        c.outputs.insert(c.outputs.end(), {"nofc_s", "disp_l"});
        write_static_case(dir, c, type);
        Window w(type);
        w.setup(2);
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        EXPECT_EQ(w.chunk, 1);   // one stage
        w.run(1, 3);
        ASSERT_EQ(w.error, 0);
        const int e = equation(2, 3);
        ASSERT_GT(e, 0);
        for (int s = 1; s <= 3; ++s) EXPECT_NEAR(w.totals[s - 1][e - 1], -0.25 * s * tip, 1e-9 * tip);
        w.run(1);
        ASSERT_EQ(w.finished, 1);
        EXPECT_EQ(w.counter, 4);
        EXPECT_NEAR(w.disp[5], -tip, 1e-6 * tip);   // node 2, z, single precision
        EXPECT_NEAR(w.s1.back(), 1.0, 1e-7);
        const std::string log = read_file(dir / "SOUTPUT");
        EXPECT_NE(log.find(" Static analysis stop. No error."), std::string::npos);
        EXPECT_FALSE(recio::opened(76));
        // The end forces summed at the nodes: the load at the tip, its
        // reaction at the support; less the applied load, nothing is left.
        const std::vector<float> nofc = float_records(dir / "nofc_s.dat"), left = float_records(dir / "disp_l.dat");
        ASSERT_EQ(nofc.size(), 4u * 2 * 3);   // 4 written steps, 2 nodes, x y z
        ASSERT_EQ(left.size(), nofc.size());
        EXPECT_NEAR(nofc[20], P, 1e-4);   // last group: node 1 at 18-20, node 2 at 21-23
        EXPECT_NEAR(nofc[23], -P, 1e-4);
        EXPECT_NEAR(left[20], P, 1e-4);
        EXPECT_NEAR(left[23], 0.0, 1e-4);
    }
}

// A bar along x pulled at its free end in four steps of a quarter of its
// load, two absurd models whose step gives a value beyond the largest
// 4-byte real (3.4e38) of a result file: an axial capacity ANP of 1e-9 (the least the reader takes) under a
// load of 4e10 (within the loads it takes), plasticity ratio (N / ANP)²
// 1e38 then 4e38 in stsp_s, the run stopped at step 2; and a modulus of
// 1e-28 over an area of 0.75 (L / E A = 4e30) under 4e8, displacement 4e38
// in disp_s at step 1, which would pass the displacement bound and end
// the run as a whole one. Each run stops with its code and a log line
// naming the file, the step,
// the member or unknown (node 2's x, the only one) and the value; it keeps
// none of its results (the old files stay as they were) and stamps nothing.
TEST_F(StaticDriver, AResultBeyondTheResultRealsStopsTheRunAndKeepsNoResult)
{
    struct Row {
        const char* what;
        double modulus, area, capacity, load;
        std::size_t steps;   // the steps run, the last the one that stops
        const char* line;
    };
    const Row rows[] = {
        {"plasticity ratio", E, 1.0e4, 1.0e-9, 4.0e10, 2,
         " エラー：stsp_s.dat に書けない値（4 バイト実数を超える）：ステップ       2 部材     1 塑性比：  4.0000E+38"},
        {"displacement", 1.0e-28, 0.75, 0.0, 4.0e8, 1,
         " エラー：disp_s.dat に書けない値（4 バイト実数を超える）：ステップ       1 未知数       1 値：  4.0000E+38"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        reset_all();
        statsolve::Static_run.reset();
        const fs::path dir = scratch();
        StaticCase c;
        std::ostringstream bar;
        bar.precision(17);
        bar << "1\nbar\n2 1 1 2 0 0\n1 0 0 0 0\n2 " << L << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
            << "1 " << row.modulus << " " << row.modulus / 2.6 << " " << row.area << " " << 2 * I << " " << I << " "
            << I << " 0 0 0 0 " << row.capacity << " 0 0 0\n1 1 2 1 0 0 0 0 1 0.0 0.0 0.0 0.0\n";
        c.structure = bar.str();
        c.sload1 = point_load(2, 1, row.load);
        c.loads = {{4, 0.25}};
        const fs::path ctl = write_static_case(dir, c, 1);
        for (const std::string& kind : c.outputs) write_file(dir / (kind + ".dat"), "old " + kind + "\n");
        const std::string control = read_file(ctl);
        Window w(1);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        w.run(1);
        EXPECT_EQ(w.error, statsolve::SDRV_UNRECORDABLE);
        EXPECT_EQ(w.s1.size(), row.steps);
        w.finish();
        const std::string log = read_file(dir / "SOUTPUT");
        EXPECT_NE(log.find(row.line), std::string::npos) << log;
        for (const std::string& kind : c.outputs)
            EXPECT_EQ(read_file(dir / (kind + ".dat")), "old " + kind + "\n") << kind;
        EXPECT_EQ(read_file(ctl), control);
    }
}

// Two equal cantilevers side by side, tips 2 and 4 under the same load:
// both tips move P L³ / 3 E I, and the step line names the later of the
// two equal tips.
TEST_F(StaticDriver, EqualLargestDisplacementsNameTheLaterNode)
{
    const double tip = P * L * L * L / (3.0 * E * I);   // above the tip rotation P L² / 2 E I
    StaticCase c;
    c.structure = "1\ntwin cantilevers\n4 1 2 2 0 0\n1 0 0 0 0\n2 " + std::to_string(L) + " 0 0 0\n3 0 500 0 0\n4 "
                  + std::to_string(L) + " 500 0 0\n1 -1 -1 -1 -1 -1 -1\n3 -1 -1 -1 -1 -1 -1\n" + beam_line(E, A, I)
                  + "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 3 4 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    c.sload1 = "2\n2 0 0 " + std::to_string(-P) + " 0 0 0\n4 0 0 " + std::to_string(-P) + " 0 0 0\n";
    c.loads = {{1, 1.0}};
    const fs::path dir = scratch();
    write_static_case(dir, c, 1);
    Window w(1);
    w.setup(4);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1);
    ASSERT_EQ(w.finished, 1);
    EXPECT_NEAR(w.max_disp, tip, 1e-9 * tip);
    EXPECT_EQ(w.max_node, 4);
    EXPECT_NE(read_file(dir / "SOUTPUT").find("    Max. disp.(No. node:   4 ) :"), std::string::npos);
}

// A linear spring pulled by its node: every step moves it by the stage's
// amount, and the load factor is k u / P exactly, linear or iterated.
TEST_F(StaticDriver, SpringUnderDisplacementControlFollowsKUOverP)
{
    const double du = 0.25;   // exact in the control file's single precision
    for (int type : {1, 3}) {
        SCOPED_TRACE(type);
        reset_all();
        const fs::path dir = scratch();
        StaticCase c;
        c.structure = axial_spring();
        c.sload1 = point_load(2, 1, P);
        c.disps = {{5, 2, 1, du}};
        write_static_case(dir, c, type);
        Window w(type);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        w.run(1, 4);
        ASSERT_EQ(w.error, 0);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_NEAR(w.totals[s - 1][0], s * du, 1e-13);
            EXPECT_NEAR(w.s1[s - 1], K_SPRING * s * du / P, 1e-12);
        }
        w.finish();
        // The work of the load case, step by step λ P Δu with the step's
        // factor λ = k s du / P: k du² (1 + 2 + 3 + 4) after four steps.
        const std::vector<std::string> engy = lines_of(read_file(dir / "engy_s.dat"));
        ASSERT_EQ(engy.size(), 4u);
        EXPECT_NEAR(std::stod(engy[3].substr(64, 16)), K_SPRING * du * du * 10.0, 1e-5);
    }
}

// The bound on the first increment of a displacement-controlled step: at
// most limit_ratio (2) times the previous step's, with the previous one 1
// before the first step. The spring asks for k du / P = 6.25 every step;
// the bound allows 2, then 4, then the full 6.25, and the spring follows.
TEST_F(StaticDriver, FirstIncrementBoundedByThePreviousStep)
{
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = axial_spring();
    c.sload1 = point_load(2, 1, P);
    c.disps = {{4, 2, 1, 0.25}};
    c.limit_on = 1;
    c.limit = 2.0;
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0);
    w.run(1, 3);
    ASSERT_EQ(w.error, 0);
    const double expected[3] = {2.0, 6.0, 12.25};
    for (int s = 0; s < 3; ++s) {
        EXPECT_NEAR(w.s1[std::size_t(s)], expected[s], 1e-12);
        EXPECT_NEAR(w.totals[std::size_t(s)][0], expected[s] * P / K_SPRING, 1e-13);
    }
    w.finish();
}

// Arc length ds on a linear spring: Δu = Δλ P / k and Δu² + ψ² Δλ² = ds²,
// so every step adds ds / sqrt((P/k)² + ψ²) to the load factor, in the
// direction of the sign of ds.
TEST_F(StaticDriver, ArcLengthStepsOnALinearSpringKeepTheirLength)
{
    struct Row { int type; double ds, psi; };
    const Row rows[] = {{1, 0.375, 0.0}, {1, 0.375, 0.0625}, {3, 0.375, 0.0625}, {3, -0.375, 0.0625}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " ds " << row.ds << " psi " << row.psi);
        reset_all();
        const fs::path dir = scratch();
        StaticCase c;
        c.structure = axial_spring();
        c.sload1 = point_load(2, 1, P);
        c.disps = {{4, 2, 1, row.ds}};
        c.method = 1;
        c.beta = row.psi;
        write_static_case(dir, c, row.type);
        Window w(row.type);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        w.run(1, 3);
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        const double dl = row.ds / std::sqrt((P / K_SPRING) * (P / K_SPRING) + row.psi * row.psi);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_NEAR(w.s1[s - 1], s * dl, 1e-9 * std::abs(dl));
            EXPECT_NEAR(w.totals[s - 1][0], s * dl * P / K_SPRING, 1e-9);
        }
        w.finish();
    }
}

// A link spring of the slip bilinear rule (decade 5, x) pulled by its node
// and pushed back. Loading follows the rule's skeleton, k u up to Q, then
// Q + k2 (u - Q/k): exactly at every step that starts on the branch it ends
// on (the step that passes Q is solved on the tangent it began with, and
// the next step takes back the difference). Pushed back far enough, the
// spring has unloaded to zero force and slips: the load factor is 0.
TEST_F(StaticDriver, SlipRuleSpringUnderDisplacementControlFollowsItsSkeleton)
{
    const double k2 = 0.125 * K_SPRING, Q = 20.0, uy = Q / K_SPRING, du = 0.0625;   // uy 0.08, in step 2
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = "1\nslip spring\n2 1 1 2 0 0\n1 0 0 0 0\n2 100 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
                  + spring_line(K_SPRING, k2, k2, Q, 1.0e6, 50) + "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    c.sload1 = point_load(2, 1, P);
    c.disps = {{8, 2, 1, du}, {6, 2, 1, -du}};
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 13);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    ASSERT_EQ(w.totals.size(), 13u);
    for (int s = 1; s <= 13; ++s) {
        const double u = s <= 8 ? s * du : (16 - s) * du;
        EXPECT_NEAR(w.totals[s - 1][0], u, 1e-12) << "step " << s;
    }
    for (int s : {1, 3, 4, 5, 6, 7, 8}) {
        const double u = s * du, F = u <= uy ? K_SPRING * u : Q + k2 * (u - uy);
        EXPECT_NEAR(w.s1[s - 1] * P, F, 1e-8) << "step " << s;
    }
    // Peak (0.5, 33.125); unloading along k reaches zero force by u = 0.37.
    // The slip stiffness is k x 1e-9: a few 1e-8 kN over the slip.
    for (int s : {12, 13}) EXPECT_NEAR(w.s1[s - 1] * P, 0.0, 1e-6) << "step " << s;
    w.finish();
}

// The portal's storey mechanism: both storey springs at Q plus their
// hardening k3 (u - Q/k), so λ P = 2 (Q + k3 (u - Q/k)) once both yield;
// below yield λ P = 2 k u.
TEST_F(StaticDriver, PortalPushedOverReachesItsStoreyMechanism)
{
    const double k3 = 1.0e-3 * K_COL, du = 0.125;   // exact in single precision
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = portal(k3);
    c.sload1 = point_load(3, 1, P);
    c.disps = {{30, 3, 1, du}};
    c.plane = 1;
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 29);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    // Column 2 is pushed through the beam, whose axial flexibility c = W / E A
    // it meets in series: F2 = k u / (1 + k c) elastic, (Q + k3 (u - uy)) /
    // (1 + k3 c) plastic.
    const double uy = Q_COL / K_COL, c_beam = W / (E * A);   // uy 0.4 cm: passed in step 4
    for (int s : {1, 2, 3}) {
        const double u = s * du;
        EXPECT_NEAR(w.s1[s - 1] * P, K_COL * u + K_COL * u / (1.0 + K_COL * c_beam), 1e-8) << "step " << s;
    }
    for (int s : {10, 20, 29}) {
        const double u = s * du, F1 = Q_COL + k3 * (u - uy);
        EXPECT_NEAR(w.s1[s - 1] * P, F1 + F1 / (1.0 + k3 * c_beam), 1e-8) << "step " << s;
    }
    w.finish();
}

// A vertical storey spring (code 13: shear in y and z, axial stiffness 1e5)
// from the fixed node 1 up to node 2, node 2 pushed 6 cm sideways in x, past
// the spring's yield: the spring shears along its local z (-X) alone and
// carries no axial force, its axes being exactly the global ones (axes 8.4e-6
// off would give 1e5 x 8.4e-6 x 6 cm, 5 kN, an eighth of its shear).
TEST_F(StaticDriver, AVerticalSpringShearedSidewaysCarriesNoAxialForce)
{
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = "1\nvertical spring\n2 1 1 2 0 0\n1 0 0 0 0\n2 0 0 350 0\n1 -1 -1 -1 -1 -1 -1\n"
                  "2 0 -1 -1 -1 -1 -1\n"
                  + spring_line(K_COL, K_COL, 1.0e-3 * K_COL, Q_COL, 1.0e5, 13) + "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    c.sload1 = point_load(2, 1, P);
    c.disps = {{49, 2, 1, 0.125}};   // a step beyond the 48 checked keeps the run open
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 48);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    const dyn::LinkSpringState& s = statsolve::Static_run.link_state(1);
    const double shear = Q_COL + 1.0e-3 * K_COL * (6.0 - Q_COL / K_COL);   // on its hardening branch
    EXPECT_NEAR(-s.force(3), shear, 1e-9 * shear);
    EXPECT_EQ(s.force(2), 0.0);
    EXPECT_LE(std::abs(s.force(1)), 1e-12 * shear);
    EXPECT_NEAR(w.s1.back() * P, shear, 1e-9 * shear);
    w.finish();
}

// A square one-storey frame of elastic beams, one bay of W each way: pushed
// along x by equal loads at the two top nodes of one side, it is symmetric
// about its plane y = W / 2, so each top node moves as its mirror in that
// plane does: the same along x and z, opposite along y (to rounding, where
// member axes 8.4e-6 off the global ones moved the pairs apart by 1e-5 of
// the sway).
TEST_F(StaticDriver, ASymmetricFrameMovesAlongItsLoadAlone)
{
    const fs::path dir = scratch();
    std::ostringstream s;
    s.precision(17);
    s << "1\nsquare frame\n8 1 8 4 0 0\n";
    for (int k = 0; k < 8; ++k)
        s << k + 1 << " " << ((k % 4 == 1 || k % 4 == 2) ? W : 0.0) << " " << (k % 4 >= 2 ? W : 0.0) << " "
          << (k < 4 ? 0.0 : H) << " 0\n";
    for (int n = 1; n <= 4; ++n) s << n << " -1 -1 -1 -1 -1 -1\n";
    s << beam_line(E, A, I);
    const int ends[8][2] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}};
    for (int m = 0; m < 8; ++m) s << m + 1 << " " << ends[m][0] << " " << ends[m][1] << " 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    StaticCase c;
    c.structure = s.str();
    c.sload1 = "2\n5 " + std::to_string(P) + " 0 0 0 0 0\n8 " + std::to_string(P) + " 0 0 0 0 0\n";
    c.loads = {{2, 1.0}};
    write_static_case(dir, c, 1);
    Window w(1);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 1);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    const std::vector<double>& u = w.totals.back();
    const auto at = [&](int node, int f) { return u[std::size_t(equation(node, f) - 1)]; };
    // Nodes 5 (y = 0) and 8 (y = W) mirror each other, as do 6 and 7.
    const double ux = at(5, 1);
    ASSERT_GT(ux, 0.0);
    for (const auto& [a, b] : {std::pair{5, 8}, std::pair{6, 7}}) {
        SCOPED_TRACE(testing::Message() << "nodes " << a << " " << b);
        EXPECT_NEAR(at(a, 1), at(b, 1), 1e-12 * ux);
        EXPECT_NEAR(at(a, 2) + at(b, 2), 0.0, 1e-12 * ux);
        EXPECT_NEAR(at(a, 3), at(b, 3), 1e-12 * ux);
    }
    w.finish();
}

// Load control cannot pass the mechanism of softening storey springs (their
// third stiffness -k / 1000): the step past the collapse factor 2 Q / P
// (step 9, 4.05 in steps of 0.45) finds no equilibrium on the laws and ends
// on its springs' yielded branch with the rest carried; then both have
// yielded, the storey's lateral stiffness is negative (a negative pivot),
// the next step cannot find equilibrium, and the run stops with its code
// after that step; the load factor stays at the last step that ended, past
// the collapse factor.
TEST_F(StaticDriver, LoadControlStopsAtThePortalMechanism)
{
    const double collapse = 2.0 * Q_COL / P;   // load factor 4
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = portal(-1.0e-3 * K_COL);
    c.sload1 = point_load(3, 1, P);
    c.loads = {{20, 0.45}};
    c.plane = 1;
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1);
    EXPECT_EQ(w.error, statsolve::SDRV_NOT_CONVERGED);
    EXPECT_EQ(w.finished, 0);
    EXPECT_EQ(w.counter, 10);
    EXPECT_NEAR(w.s1.back(), 9 * double(0.45f), 1e-12);   // the control data hold single-precision reals
    EXPECT_GT(w.s1.back(), collapse);
    EXPECT_TRUE(recio::opened(76));   // the log stays open until the finish
    w.finish();
    EXPECT_FALSE(recio::opened(76));
    // The step that stopped the run is on file although it ended no chunk.
    EXPECT_EQ(written_s1(dir / "pd_s.dat").size(), 10u);
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" 収束しないステップ：     9"), std::string::npos);
    EXPECT_NE(log.find(" 未収束ステップ：    10"), std::string::npos);
    EXPECT_NE(log.find(" 未収束のため解析を中止します。"), std::string::npos);
}

// A shallow two-bar truss (half span a, rise h, pinned supports) under a
// vertical apex load, its bars slender beams with geometric stiffness. As a
// truss its closed form is l = √(a² + (h - w)²), N = E A (L0 - l) / L0,
// P(w) = 2 N (h - w) / l: a limit point near w = h (1 - 1/√3), negative P
// (snap-through) between w = h and 2 h, rising load beyond.
namespace truss {
constexpr double a = 200.0, h = 10.0, Eb = 20500.0, Ab = 10.0;
double closed(double w)
{
    const double L0 = std::sqrt(a * a + h * h), l = std::sqrt(a * a + (h - w) * (h - w));
    return 2.0 * Eb * Ab * (L0 - l) / L0 * (h - w) / l;
}
std::string structure(double Ib)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\ntruss\n3 1 2 2 0 0\n1 " << -a << " 0 0 0\n2 " << a << " 0 0 0\n3 0 0 " << h << " 0\n"
      << "1 -1 -1 -1 0 0 0\n2 -1 -1 -1 0 0 0\n" << beam_line(Eb, Ab, Ib)
      << "1 1 3 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 2 3 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}
// The path under arc-length control (arc length 0.125, a unit upward load
// and a negative arc length, so that the reference load presses the apex
// down and the root choice follows it downwards): apex deflection and load.
struct Path { std::vector<double> w, P; };
Path arc_length_path(const fs::path& dir, double Ib, int steps)
{
    StaticCase c;
    c.structure = structure(Ib);
    c.sload1 = point_load(3, 3, 1.0);
    c.disps = {{steps + 1, 3, 3, -0.125}};
    c.method = 1;
    c.plane = 1;
    write_static_case(dir, c, 2);
    Window w(2);
    w.setup();
    EXPECT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, steps);
    EXPECT_EQ(w.error, 0);
    Path p;
    const int e = equation(3, 3);
    for (std::size_t k = 0; k < w.totals.size(); ++k) {
        p.w.push_back(-w.totals[k][std::size_t(e - 1)]);
        p.P.push_back(-w.s1[k]);
    }
    w.finish();
    return p;
}
// The limit point: the first maximum of the path.
double first_peak(const Path& p)
{
    double peak = 0.0;
    for (std::size_t k = 0; k < p.P.size() && p.P[k] >= peak; ++k) peak = p.P[k];
    return peak;
}
}  // namespace truss

// Bars of negligible bending stiffness: the arc-length run follows the
// truss through its limit point, the snap-through and onto the rising
// branch (the incremental beam kinematics stay within 5 % of the truss's
// limit load).
TEST_F(StaticDriver, ShallowTrussSnapsThroughUnderArcLength)
{
    double peak = 0.0, w_peak = 0.0;
    for (int k = 0; k <= 10000; ++k) {
        const double w = truss::h * k / 10000.0;
        if (truss::closed(w) > peak) { peak = truss::closed(w); w_peak = w; }
    }
    const truss::Path p = truss::arc_length_path(scratch(), 0.01, 200);
    ASSERT_EQ(p.P.size(), 200u);
    for (std::size_t k = 0; k < p.P.size() && p.w[k] < 0.2; ++k)
        EXPECT_NEAR(p.P[k], truss::closed(p.w[k]), 0.02 * peak) << "step " << k + 1;
    const double arc_peak = truss::first_peak(p);
    EXPECT_NEAR(arc_peak, peak, 0.05 * peak);
    const std::size_t at = std::size_t(std::find(p.P.begin(), p.P.end(), arc_peak) - p.P.begin());
    EXPECT_NEAR(p.w[at], w_peak, 0.1 * truss::h);
    EXPECT_LT(*std::min_element(p.P.begin(), p.P.end()), -0.5 * peak);   // through the snap-through
    EXPECT_GT(p.P.back(), 0.0);                                          // onto the rising branch
    EXPECT_GT(p.w.back(), 2.0 * truss::h);
}

// Bars stiff enough in bending not to buckle before the limit point: load
// control meets a tangent that is no longer positive definite one step
// after it has passed the limit load that the arc-length run finds, and
// stops there with its code, the load factor at its last converged step.
TEST_F(StaticDriver, LoadControlStopsAtTheTrussLimitPoint)
{
    const double Ib = 25.0;
    const double arc_peak = truss::first_peak(truss::arc_length_path(scratch(), Ib, 80));
    reset_all();
    const fs::path dir = scratch();
    StaticCase c;
    c.structure = truss::structure(Ib);
    c.sload1 = point_load(3, 3, -1.0);
    c.loads = {{60, 0.5}};
    c.plane = 1;
    write_static_case(dir, c, 2);
    Window w(2);
    w.setup();
    ASSERT_EQ(w.error, 0);
    w.run(1);
    EXPECT_EQ(w.error, statsolve::SDRV_NOT_CONVERGED);
    EXPECT_GT(w.s1.back(), arc_peak);
    EXPECT_LE(w.s1.back(), arc_peak + 0.5 + 1e-9);
    w.finish();
}

// 30 steps in chunks of 10: the calls begin at steps 1, 11 and 21, results
// are written at steps 10, 20 and 30, and the run finishes by itself.
TEST_F(StaticDriver, ChunksWriteTheirLastStepOnly)
{
    const fs::path dir = scratch();
    StaticCase c = cantilever_case(30, 0.1);
    c.interval = 10;
    write_static_case(dir, c, 1);
    Window w(1);
    w.setup();
    ASSERT_EQ(w.error, 0);
    std::vector<std::int32_t> starts;
    for (int call = 0; call < 3; ++call) {
        starts.push_back(w.start(1));
        w.run(10, 1);
        ASSERT_EQ(w.error, 0);
    }
    EXPECT_EQ(starts, (std::vector<std::int32_t>{1, 11, 21}));
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(w.counter, 30);
    const std::vector<double> s1 = written_s1(dir / "pd_s.dat");
    ASSERT_EQ(s1.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(s1[k], 1.0 * (k + 1), 1e-5);
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" 予備計算時間："), std::string::npos);
    // The run stamped its result files in the case control file, and only them.
    const std::string ctl = read_file(dir / "case.ctl");
    EXPECT_EQ(ctl.find("desc-pd_s"), std::string::npos);
    EXPECT_NE(ctl.find("desc-struct"), std::string::npos);
}

// What no routine handles itself, here memory that cannot be had, ends the
// set-up with its code and the fault on the log: a star of 1500 members
// from one free hub node couples every unknown to the hub's, a profile of
// 18 n² terms (324 MB) with the hub numbered first, with room for 128 MB
// more than the process holds. The solver's own order would number the
// hub last and need a few hundred kB: the numbered order is kept here.
TEST_F(StaticDriver, MemoryThatCannotBeHadEndsTheCallWithASystemFault)
{
    if (!testkit::ADDRESS_LIMIT_WORKS) GTEST_SKIP() << "no address-space limit under the address sanitizer";
    testkit::EnvGuard numbered({"VARDO_SKYLINE_ORDER"});
    testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string("numbered"));
    const int nodes = 1501;
    std::ostringstream s;
    s << "1\nstar\n" << nodes << " 1 " << nodes - 1 << " 0 0 0\n";
    for (int k = 1; k <= nodes; ++k) s << k << " " << 10 * (k - 1) << " " << (k % 7) * 10 << " 100 0\n";
    s << beam_line(E, A, I);
    for (int k = 2; k <= nodes; ++k) s << k - 1 << " 1 " << k << " 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    StaticCase c = cantilever_case(1, 0.1);
    c.structure = s.str();
    const fs::path dir = scratch();
    write_static_case(dir, c, 1);
    const int code = testkit::with_address_room(std::size_t(128) << 20, [&] {
        Window w(1);
        w.setup();
        const std::int32_t error = w.error;
        w.finish();
        // The child ends without the process's exit: the log goes to disk here.
        if (recio::opened(76)) recio::close(76);
        return error == statsolve::SDRV_SYSTEM_FAULT ? 0 : 1;
    });
    if (code == 77) GTEST_SKIP() << "no address-space limit can be set here";
    EXPECT_EQ(code, 0);
    EXPECT_NE(read_file(dir / "SOUTPUT").find("bad_alloc"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "disp_s.dat"));
}

// Where a run ends or turns: a displacement bound of 0 ends it after the
// first step that moves a node (with the timing lines, and its code for
// the caller); a stage cut to 0
// steps by the output interval ends it when reached (without them); a stage
// that ends inside a chunk ends that call, and the next call begins the
// next stage at its step 1.
TEST_F(StaticDriver, RunEndsAndStageTurns)
{
    {
        const fs::path dir = scratch();
        StaticCase c = cantilever_case(4, 0.25);
        c.max_disp = 0.0;
        write_static_case(dir, c, 1);
        Window w(1);
        w.setup();
        w.run(1);
        EXPECT_EQ(w.error, statsolve::SDRV_DISPLACEMENT_BOUND);
        EXPECT_EQ(w.finished, 1);
        EXPECT_EQ(w.counter, 1);
        const std::string log = read_file(dir / "SOUTPUT");
        EXPECT_NE(log.find(" 総計算時間　："), std::string::npos);
        EXPECT_NE(log.find(" Static analysis stop. No error."), std::string::npos);
    }
    {
        reset_all();
        const fs::path dir = scratch();
        StaticCase c = cantilever_case(10, 0.1);
        c.loads.push_back({5, 0.1});   // cut to 0 steps by the interval 10
        c.interval = 10;
        write_static_case(dir, c, 1);
        Window w(1);
        w.setup();
        EXPECT_EQ(w.chunk, 2);
        w.run(10, 1);
        EXPECT_EQ(w.finished, 0);
        w.run(10, 1);
        EXPECT_EQ(w.error, 0);
        EXPECT_EQ(w.finished, 1);
        EXPECT_EQ(w.counter, 10);
        EXPECT_EQ(read_file(dir / "SOUTPUT").find(" Static analysis stop. No error."), std::string::npos);
    }
    {
        reset_all();
        const fs::path dir = scratch();
        StaticCase c = cantilever_case(3, 0.1);
        c.loads.push_back({2, 0.5});
        write_static_case(dir, c, 1);
        Window w(1);
        w.setup();
        statsolve::Static_run.reset_stage = 1;   // scontl integer 53: the rules re-set in stage 2
        w.run(5, 1);
        EXPECT_EQ(w.counter, 3);
        EXPECT_EQ(w.start(1), 1);
        EXPECT_EQ(statsolve::Static_run.current_stage, 2);
        EXPECT_NEAR(w.s1.back(), 3.0 * static_cast<double>(0.1f), 1e-12);   // the control file's single precision
        EXPECT_EQ(statsolve::Control.final_step, 0);
        w.run(1, 1);   // the first call of stage 2
        // Its first step re-sets the members' strengths, through the flag
        // the shared member routines read.
        EXPECT_EQ(statsolve::Control.final_step, 1);
        EXPECT_EQ(statsolve::Static_run.family_control.segment_flag, 1);
        w.run(1, 1);
        EXPECT_EQ(w.finished, 1);
        EXPECT_EQ(w.counter, 5);
        EXPECT_NEAR(w.s1.back(), 1.3, 1e-6);   // the display's single precision
    }
    {
        // One call over two steps of the stage after the named one: the
        // re-set belongs to its first step only.
        reset_all();
        const fs::path dir = scratch();
        StaticCase c = cantilever_case(3, 0.1);
        c.loads.push_back({2, 0.5});
        c.loads.push_back({2, 0.5});
        write_static_case(dir, c, 1);
        Window w(1);
        w.setup();
        statsolve::Static_run.reset_stage = 1;
        w.run(5, 1);
        w.run(2, 1);
        EXPECT_EQ(w.counter, 5);
        EXPECT_EQ(statsolve::Control.final_step, 0);
        EXPECT_EQ(statsolve::Static_run.family_control.segment_flag, 0);
    }
}

// A new preliminary calculation over a run that was never finished starts
// afresh: the old run's files are closed, and the new run is the same as
// one set up in a clean process.
TEST_F(StaticDriver, SetUpAgainOverAnUnfinishedRun)
{
    const fs::path dir = scratch();
    write_static_case(dir, cantilever_case(4, 0.25), 1);
    Window first(1);
    first.setup();
    first.run(1, 2);
    ASSERT_EQ(first.error, 0);
    Window again(1);
    again.setup();
    ASSERT_EQ(again.error, 0);
    EXPECT_EQ(again.start(1), 1);
    again.run(1);
    EXPECT_EQ(again.finished, 1);
    EXPECT_EQ(again.counter, 4);
    EXPECT_EQ(written_s1(dir / "pd_s.dat").size(), 4u);   // the new run's steps only
}

// A model without fibre or spring sections: the fibre files hold their
// header (concrete_stress_out + 10 bane_out) and nothing else, the section
// file lists no member.
TEST_F(StaticDriver, SectionFilesOfAModelWithoutSections)
{
    const fs::path dir = scratch();
    StaticCase c = cantilever_case(2, 0.5);
    c.outputs = {"linr_s", "sry_s", "stbm_s"};
    c.soutcl_items = {{23, 2}, {25, 1}};
    write_static_case(dir, c, 1);
    Window w(1);
    w.setup();
    ASSERT_EQ(w.error, 0);
    w.run(1);
    ASSERT_EQ(w.finished, 1);
    auto ints = [](const std::string& bytes) {
        std::vector<std::int32_t> out(bytes.size() / 4);
        std::memcpy(out.data(), bytes.data(), 4 * out.size());
        return out;
    };
    // One record each: length 4, the value, length 4.
    EXPECT_EQ(ints(read_file(dir / "linr_s.dat")), (std::vector<std::int32_t>{4, 12, 4}));
    EXPECT_EQ(ints(read_file(dir / "sry_s.dat")), (std::vector<std::int32_t>{4, 12, 4}));
    EXPECT_EQ(ints(read_file(dir / "stbm_s.dat")), (std::vector<std::int32_t>{4, 0, 4}));
}

// The per-member state tables of the link springs and of the chain and
// hinge families are had only by a model that holds such members: the
// cantilever's beams reach none of them (a read would fall outside the
// empty tables, which the sanitizer build stops at), the portal's storey
// springs reach the link states of every member number.
TEST_F(StaticDriver, SetUpKeepsStateTablesOnlyForTheMembersThatReachThem)
{
    struct Row {
        const char* name;
        std::string structure, load;
        std::size_t link_states;
    };
    const Row rows[] = {
        {"cantilever", cantilever(), point_load(2, 3, -P), 0},
        {"portal", portal(0.1 * K_COL), point_load(3, 1, P), 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path dir = scratch();
        StaticCase c;
        c.structure = row.structure;
        c.sload1 = row.load;
        c.loads = {{2, 0.5}};
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        const statsolve::StaticRunState& r = statsolve::Static_run;
        EXPECT_EQ(r.link_state.size(), row.link_states);
        EXPECT_EQ(r.families.chains.words.size(), 0u);
        EXPECT_EQ(r.families.hinge.words.size(), 0u);
        w.run(2);
        EXPECT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        EXPECT_EQ(w.finished, 1);
        reset_all();
    }
}

// A chain of n beams along x from a fixed node 1, every node free in all
// six freedoms: 6 n unknowns; P pushes its far end in y.
StaticCase chain_case(int n)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nchain\n" << n + 1 << " 1 " << n << " 1 0 0\n";
    for (int k = 1; k <= n + 1; ++k) s << k << " " << 10.0 * (k - 1) << " 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n" << beam_line(E, A, I);
    for (int m = 1; m <= n; ++m) s << m << " " << m << " " << m + 1 << " 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    StaticCase c;
    c.structure = s.str();
    c.sload1 = point_load(n + 1, 2, 1.0e-3 * P);
    c.loads = {{3, 1.0}};
    return c;
}

// The pushover portal and a chain of more than SERIAL_MODEL_BELOW unknowns
// on 1 and on 8 threads: the same load factors and displacements step by
// step; the portal runs on one thread whatever it is given, the chain on
// the 8.
TEST_F(StaticDriver, OneAndEightThreadsRunTheSameAnalysis)
{
    const int chain = statsolve::SERIAL_MODEL_BELOW / 6 + 1;
    struct Row { const char* what; StaticCase c; int calls; int team_of_8; };
    StaticCase portal_case;
    portal_case.structure = portal(1.0e-3 * K_COL);
    portal_case.sload1 = point_load(3, 1, P);
    portal_case.loads = {{2, 1.0}};
    portal_case.disps = {{10, 3, 1, 0.1}};
    portal_case.plane = 1;
    const Row rows[] = {{"portal", portal_case, 11, 1}, {"chain", chain_case(chain), 2, 8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<double> s1[2];
        std::vector<std::vector<double>> totals[2];
        for (int t = 0; t < 2; ++t) {
            reset_all();
            const fs::path dir = scratch();
            write_static_case(dir, row.c, 3);
            Window w(3, t == 0 ? 1 : 8);
            w.setup();
            ASSERT_EQ(w.error, 0);
            EXPECT_EQ(statsolve::Static_run.threads, t == 0 ? 1 : row.team_of_8);
            w.run(1, row.calls);
            ASSERT_EQ(w.error, 0);
            s1[t] = w.s1;
            totals[t] = w.totals;
            w.finish();
        }
        // The factor's sums run in another order on a team: the long
        // chain's stiffness spans about 1e8, so its rounding reaches 1e-10
        // of the largest displacement.
        ASSERT_EQ(s1[0].size(), s1[1].size());
        for (std::size_t s = 0; s < s1[0].size(); ++s) {
            EXPECT_NEAR(s1[0][s], s1[1][s], 1e-12 * std::abs(s1[0][s]) + 1e-14);
            double largest = 0.0;
            for (const double u : totals[0][s]) largest = std::max(largest, std::abs(u));
            for (std::size_t i = 0; i < totals[0][s].size(); ++i)
                EXPECT_NEAR(totals[0][s][i], totals[1][s][i], 1e-12 + 1e-9 * largest);
        }
    }
}

// Set-up refusals: each code, its log text where it has one, the message
// log closed by the finish, nothing left running.
TEST_F(StaticDriver, SetUpCodesAndTheirLogTexts)
{
    struct Case {
        const char* what;
        int type;
        std::int32_t code;
        const char* text;   // nullptr: code without a text of its own
    };
    const Case cases[] = {
        {"linear buckling", 5, 1, " *** エラー：解析種別が間違っている。***"},
        {"scontl missing", 1, 3, nullptr},
        {"soutcl missing", 1, 4, nullptr},
        {"both missing", 1, 3, nullptr},
        {"output interval 0", 1, 4, " エラー：ファイル[ soutcl ]の出力ステップ間隔が不正です。"},
        {"structure missing", 1, 10, "構造データファイルが存在しないか、オープンできない。"},
        {"stage node 9", 1, 101, " 増分変位法における節点番号が不適切("},
        {"arc-length stage node 9", 1, 101, " 増分変位法における節点番号が不適切("},
        {"load file missing", 1, 23, "荷重データにエラーがある。処理を中止します。"},
        {"all restrained", 1, 44, " エラー：未知数がありません。"},
        {"initial-stress file missing", 1, 10, "構造データファイルが存在しないか、オープンできない。"},
        {"condensation models missing", 1, 19, " 任意静的縮合型モデル用ファイルがありません "},
        {"section file missing", 1, 25, "ファイバーデータにエラーがある。処理を中止します。"},
        // A new case's control data: no stage, or stages of no step.
        {"no load stage", 1, 51, " エラー：静的解析の制御データ（scontl）に荷重ステップがありません。"},
        {"stages of no step", 1, 51, " エラー：静的解析の制御データ（scontl）に荷重ステップがありません。"},
        // Every result kind of a static run switched off (a buckling run's
        // "mode_s" is no result of it).
        {"no result file", 1, 52, " エラー：書き込み可能な結果ファイルがありません。"},
        {"only mode_s", 1, 52, " エラー：書き込み可能な結果ファイルがありません。"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        reset_all();
        const std::string what = cs.what;
        const fs::path dir = scratch();
        StaticCase c;
        c.structure = axial_spring();
        c.sload1 = point_load(2, 1, P);
        c.loads = {{2, 1.0}};
        if (what == "condensation models missing") {
            const std::size_t at = c.structure.find("\n8 ");
            const std::string arbitrary = "51 20500 7884 100 800 200 400 0 0 0 0 0 0 0 0\n3 0 0 0\n";
            c.structure.replace(at + 1, c.structure.find('\n', at + 1) - at, arbitrary);
        }
        if (what == "section file missing") {
            const std::size_t at = c.structure.find("\n8 ");
            const std::string fibre = "11 20500 7884 100 800 200 200 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
            c.structure.replace(at + 1, c.structure.find('\n', at + 1) - at, fibre);
        }
        if (what == "all restrained") c.structure.replace(c.structure.find("2 0 -1 -1"), 9, "2 -1 -1 -1");
        if (what == "stage node 9" || what == "arc-length stage node 9") c.disps = {{2, 9, 1, 0.5}};
        if (what == "arc-length stage node 9") c.method = 1;
        if (what == "output interval 0") c.interval = 0;
        if (what == "no load stage") c.loads.clear();
        if (what == "stages of no step") c.loads = {{0, 1.0}, {0, 2.0}};
        if (what == "no result file") c.outputs.clear();
        if (what == "only mode_s") c.outputs = {"mode_s"};
        if (what == "initial-stress file missing") c.extra = {{"inistr", "inistr.dat"}};
        write_static_case(dir, c, cs.type);
        if (what == "scontl missing" || what == "both missing") fs::remove(dir / "scontl.dat");
        if (what == "soutcl missing" || what == "both missing") fs::remove(dir / "soutcl.dat");
        if (what == "structure missing") fs::remove(dir / "struct.dat");
        if (what == "load file missing") fs::remove(dir / "sload1.dat");
        Window w(cs.type);
        w.setup();
        EXPECT_EQ(w.error, cs.code);
        EXPECT_TRUE(recio::opened(76));
        w.finish();
        EXPECT_EQ(w.finished, 1);
        EXPECT_FALSE(recio::opened(76));
        EXPECT_FALSE(recio::opened(5));
        const std::string log = read_file(dir / "SOUTPUT");
        EXPECT_NE(log.find("i_calnum=,N_analysis"), std::string::npos);
        if (cs.text) EXPECT_NE(log.find(cs.text), std::string::npos) << log;
        else EXPECT_EQ(log.find(" ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊"), std::string::npos);
    }
}

// A pre-stressed bar: beams 1-2 (k1 = E A1 / L1) and 2-3 (k2 = E A2 / L2)
// in line along x, nodes 1 and 3 fixed, node 2 free in x only; beam 1
// starts with the tension N0 of the initial-stress file, and P pulls node
// 2 in +x, in 4 steps of P / 4. Node 2 balances P - N1 + N2 = 0 with
// N1 = N0 + k1 u and N2 = -k2 u: u = (λ P - N0) / (k1 + k2). The iterating
// analysis reaches that balance from the first step's commit on; the
// linear one adds only the load's forces, u = λ P / (k1 + k2), N1 = N0 +
// k1 u. Both beams keep no force across their axis.
TEST_F(StaticDriver, InitialStressIsTheStartingAxialForce)
{
    constexpr double L1 = 200.0, L2 = 400.0, A1 = 10.0, A2 = 30.0, N0 = 100.0, Pull = 50.0;
    const double k1 = E * A1 / L1, k2 = E * A2 / L2;
    std::ostringstream s;
    s.precision(17);
    s << "1\npre-stressed bar\n3 2 2 3 0 0\n1 0 0 0 0\n2 " << L1 << " 0 0 0\n3 " << L1 + L2
      << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n3 -1 -1 -1 -1 -1 -1\n"
      << beam_line(E, A1, I) << beam_line(E, A2, I)
      << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 2 3 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    struct Row { int type; bool balanced; };
    for (const Row row : {Row{3, true}, Row{1, false}}) {
        SCOPED_TRACE(row.type);
        reset_all();
        const fs::path dir = scratch();
        StaticCase c;
        c.structure = s.str();
        c.sload1 = point_load(2, 1, Pull);
        c.loads = {{4, 0.25}};   // λ grows by 1/4 a step
        // Member 1 and twelve values, only the first of which is the force;
        // member 7 does not exist and is passed over.
        write_file(dir / "inistr.dat", "2\n1 " + std::to_string(N0) + " 0 0 0 0 0 0 0 0 0 0 0\n"
                                       "7 5.0 0 0 0 0 0 0 0 0 0 0 0\n");
        c.extra = {{"inistr", "inistr.dat"}};
        write_static_case(dir, c, row.type);
        Window w(row.type);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        w.run(3, 1);   // 3 of the 4 steps: the run's state stays for reading
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        ASSERT_EQ(w.finished, 0);
        const double load = 0.75 * Pull;
        const double u = row.balanced ? (load - N0) / (k1 + k2) : load / (k1 + k2);
        const auto& r = statsolve::Static_run;
        EXPECT_NEAR(r.total_disp[std::size_t(equation(2, 1) - 1)], u, 1e-9 * std::abs(u));
        const dyn::MemberData& bar = r.members(1);
        const dyn::MemberData& tie = r.members(2);
        EXPECT_NEAR(bar.state_block(1), N0 + k1 * u, 1e-9 * N0);
        EXPECT_NEAR(bar.state_block(7), N0 + k1 * u, 1e-9 * N0);
        EXPECT_NEAR(tie.state_block(1), -k2 * u, 1e-9 * N0);
        for (const dyn::MemberData* md : {&bar, &tie})
            for (int k : {2, 3, 8, 9}) EXPECT_NEAR(md->state_block(k), 0.0, 1e-9 * N0) << k;
        w.finish();
    }
}

// Run codes: an arc-length stage whose reference load moves nothing has no
// root (stopped with its code, not repeated for ever), and a run call or a
// mid-run eigenvalue analysis without a set-up is refused.
TEST_F(StaticDriver, RunCodes)
{
    {
        const fs::path dir = scratch();
        StaticCase c;
        c.structure = axial_spring();
        c.sload1 = "1\n2 0 0 0 0 0 0\n";   // a load case of zero loads
        c.disps = {{4, 2, 1, 0.5}};
        c.method = 1;
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0);
        w.run(1);
        EXPECT_EQ(w.error, statsolve::SDRV_ARC_NO_ROOT);
        EXPECT_EQ(w.counter, 1);
        EXPECT_EQ(w.start(1), 1);   // the failed step is not committed
        w.error = 0;
        w.run(1, 1);                 // a further call does not repeat it
        EXPECT_EQ(w.error, statsolve::SDRV_ARC_NO_ROOT);
        EXPECT_EQ(w.counter, 1);
        w.finish();
        EXPECT_NE(read_file(dir / "SOUTPUT").find("  収束エラー(解が見つからない！）"), std::string::npos);
    }
    reset_all();
    Window idle(1);
    idle.run(1);
    EXPECT_EQ(idle.error, statsolve::SDRV_NOT_READY);
    idle.error = 0;
    idle.call(98);
    EXPECT_EQ(idle.error, statsolve::SDRV_NOT_READY);
}

// A response poisoned between two run calls: the next step is not finite,
// and the run stops on it with its code and line before anything of it is
// written; the steps before it stay on file.
TEST_F(StaticDriver, AStepThatIsNotFiniteStopsTheRunBeforeItIsWritten)
{
    const fs::path dir = scratch();
    StaticCase c = cantilever_case(4, 0.25);
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup(2);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 2);
    ASSERT_EQ(w.error, 0);
    statsolve::Static_run.total_disp[0] = std::nan("");
    w.run(1, 1);
    EXPECT_EQ(w.error, statsolve::SDRV_NOT_A_NUMBER);
    EXPECT_EQ(w.counter, 3);
    w.finish();
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" エラー：応答が有限の数値でないため解析を中止します。ステップ：     3"), std::string::npos) << log;
    const std::vector<double> s1 = written_s1(dir / "pd_s.dat");
    EXPECT_EQ(s1.size(), 2u);   // the two good steps only
    for (double v : s1) EXPECT_TRUE(std::isfinite(v));
}

// No eigenvalue analysis reads the member matrices while a run call
// rewrites them.
TEST_F(StaticDriver, MidRunEigenvaluesWaitForTheRunCall)
{
    const fs::path dir = scratch();
    write_static_case(dir, cantilever_case(4, 0.25), 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0);
    statsolve::Static_run.running = true;   // a worker's run call in progress
    w.call(98);
    EXPECT_EQ(w.error, statsolve::SDRV_NOT_READY);
    statsolve::Static_run.running = false;
    w.finish();
}

// A mid-run eigenvalue analysis between two run calls leaves the run where
// it was (here it fails for want of its control data, and says so), and the
// thread count of a later call does not change the run set up with one.
TEST_F(StaticDriver, MidRunEigenvaluesAndALaterThreadCountLeaveTheRunAlone)
{
    const fs::path dir = scratch();
    write_static_case(dir, cantilever_case(4, 0.25), 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0);
    w.run(1, 2);
    w.call(98);
    EXPECT_NE(w.error, 0);
    EXPECT_EQ(w.start(1), 3);
    EXPECT_EQ(statsolve::Static_run.current_stage, 1);
    w.threads = 8;   // more than the work arrays were sized for
    w.run(1, 1);
    ASSERT_EQ(w.error, 0);
    const double tip = P * L * L * L / (3.0 * E * I);
    EXPECT_NEAR(w.totals.back()[std::size_t(equation(2, 3) - 1)], -0.75 * tip, 1e-9 * tip);
    w.finish();
}

}  // namespace

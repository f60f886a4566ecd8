// The static driver on models of the member families and the two-node
// members: a two-bar truss against its statics, a fibre cantilever against
// P L³ / 3 E I of its fibres, a portal of plastic-hinge columns pushed to
// its sway mechanism, braces pushed through buckling (an H section about
// its weak axis), a member family that cannot be set up, and a run of
// families equal on 1 and 8 threads.
#include "statsolve/core/driver/static_driver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "statsolve/core/tests/law_fixture.h"
#include "statsolve/core/tests/statdrv_fixture.h"
#include "statsolve/core/members/static_member_families.h"
#include "structure/elements/chain_member.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/section_fibre.h"
#include "structure/output/result_layout.h"
#include "platform/testkit/testkit.h"

using namespace drvfix;

namespace {

struct DriverFamilies : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// Runs the case as the window's analysis through two steps of a stage of
// three half load factors: the run stays open at load factor 1.
void run_to_full_load(const fs::path& dir, StaticCase& c, Window& w)
{
    c.loads = {{3, 0.5}};
    write_static_case(dir, c, w.analysis);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 2);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    ASSERT_EQ(w.s1.back(), 1.0);
}

// Element entry of a truss (type 3): E, A and rule code 0 (elastic).
std::string truss_line(double e, double area)
{
    std::ostringstream s;
    s.precision(17);
    s << "3 " << e << " 0 " << area << " 0 0 0 0 0 0 0 0 0 0 0\n";
    return s.str();
}

// Two bars from the supports (-a, 0, 0) and (b, 0, 0) to the apex (0, 0, h),
// pinned; the apex free in x and z only.
namespace two_bar {
constexpr double a = 300.0, b = 200.0, h = 250.0, E = 20500.0, A = 12.0;
std::string structure()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\ntwo-bar truss\n3 1 2 3 0 0\n1 " << -a << " 0 0 0\n2 " << b << " 0 0 0\n3 0 0 " << h << " 0\n"
      << "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n3 0 -1 0 -1 -1 -1\n" << truss_line(E, A)
      << "1 1 3 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 2 3 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}
}  // namespace two_bar

// The apex under (H, 0, -V): the equilibrium of the apex gives the bar
// forces, the elongations N L / E A the apex displacement by compatibility.
// Small displacements: the linear and the elasto-plastic analysis (elastic
// bars) both meet it.
TEST_F(DriverFamilies, TwoBarTrussMeetsItsStatics)
{
    using namespace two_bar;
    const double H = 30.0, V = 50.0;
    const double L1 = std::hypot(a, h), L2 = std::hypot(b, h);
    // Unit vectors from the apex towards each support.
    const double e1x = -a / L1, e1z = -h / L1, e2x = b / L2, e2z = -h / L2;
    // Tension N pulls the apex towards the support: N1 e1 + N2 e2 + (H, -V) = 0.
    const double det = e1x * e2z - e2x * e1z;
    const double N1 = (-H * e2z - V * e2x) / det;
    const double N2 = (e1x * V + e1z * H) / det;
    // Elongation of bar k = -u·e_k = N_k L_k / E A.
    const double d1 = N1 * L1 / (E * A), d2 = N2 * L2 / (E * A);
    const double ux = (-d1 * e2z + d2 * e1z) / det, uz = (-e1x * d2 + e2x * d1) / det;

    for (const int analysis : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        reset_all();
        const fs::path dir = scratch();
        StaticCase c;
        c.structure = structure();
        c.sload1 = "1\n3 " + std::to_string(H) + " 0 " + std::to_string(-V) + " 0 0 0\n";
        Window w(analysis);
        run_to_full_load(dir, c, w);
        if (HasFatalFailure()) return;
        const std::vector<double>& u = w.totals.back();
        // Inclined members take their axes from angles in degrees turned
        // into radians by the system's single-precision 0.0174532: each bar
        // leans some 5e-6 rad off its chord, which moves the answer by 1e-5.
        EXPECT_NEAR(u[std::size_t(equation(3, 1) - 1)], ux, 1e-4 * std::abs(uz));
        EXPECT_REAL_NEAR(u[std::size_t(equation(3, 3) - 1)], uz, 1e-4);
        // The committed end forces at end i (the support): -N along the bar
        // from i to j, i.e. N times the unit vector from the apex to the support.
        const std::vector<double>& f = statsolve::Static_run.end_force;
        EXPECT_NEAR(f[0], N1 * e1x, 1e-4 * V);
        EXPECT_NEAR(f[2], N1 * e1z, 1e-4 * V);
        EXPECT_NEAR(f[12], N2 * e2x, 1e-4 * V);
        EXPECT_NEAR(f[14], N2 * e2z, 1e-4 * V);
        w.finish();
    }
}

// Two axial members in series along x, node 1 fixed, nodes 2 and 3 free in
// x only, node 3 pulled by P: the first member is a truss, a cable (Ty
// far above P) or a coupling spring, the second a truss. In series,
// u2 = P / k1 and u3 = u2 + P / k2, the linear and the elasto-plastic
// analysis alike; both members carry P.
TEST_F(DriverFamilies, AxialMembersInSeriesCarryTheirLoad)
{
    constexpr double E = 20500.0, A = 4.0, L1 = 250.0, L2 = 400.0, P = 30.0, K_COUPLING = 150.0;
    struct Row { const char* what; std::string element; double k1; };
    const auto entry = [](int type, double p1, double p2, double p3, double p4) {
        std::ostringstream s;
        s.precision(17);
        s << type << " " << p1 << " " << p2 << " " << p3 << " " << p4 << " 0 0 0 0 0 0 0 0 0 0\n";
        return s.str();
    };
    const Row rows[] = {
        {"truss", entry(3, E, 0.0, A, 0.0), E * A / L1},
        {"cable", entry(4, E, 0.0, A, 1.0e6), E * A / L1},
        {"coupling spring", entry(9, 0.0, K_COUPLING, 0.0, 0.0), K_COUPLING},
    };
    const double k2 = E * A / L2;
    for (const Row& row : rows)
        for (const int analysis : {1, 3}) {
            SCOPED_TRACE(testing::Message() << row.what << ", analysis " << analysis);
            reset_all();
            const fs::path dir = scratch();
            std::ostringstream st;
            st << "1\nin series\n3 2 2 3 0 0\n1 0 0 0 0\n2 " << L1 << " 0 0 0\n3 " << L1 + L2 << " 0 0 0\n"
               << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n3 0 -1 -1 -1 -1 -1\n" << row.element
               << entry(3, E, 0.0, A, 0.0)
               << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n2 2 3 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
            StaticCase c;
            c.structure = st.str();
            c.sload1 = point_load(3, 1, P);
            Window w(analysis);
            run_to_full_load(dir, c, w);
            if (HasFatalFailure()) return;
            const std::vector<double>& u = w.totals.back();
            const double u2 = P / row.k1, u3 = u2 + P / k2;
            EXPECT_NEAR(u[std::size_t(equation(2, 1) - 1)], u2, 1e-9 * u3);
            EXPECT_NEAR(u[std::size_t(equation(3, 1) - 1)], u3, 1e-9 * u3);
            // Committed j-end forces in global axes: P along x for both.
            const std::vector<double>& f = statsolve::Static_run.end_force;
            EXPECT_NEAR(f[6], P, 1e-9 * P);
            EXPECT_NEAR(f[18], P, 1e-9 * P);
            w.finish();
        }
}

// The section file of one square section (number 1) of n x n steel fibres
// (code 1: E, E/100 after fy, G = E / 2.6) on a side of b, centred on the
// member axis.
struct FibreSquare {
    double b, E, fy;
    int n;
    double area() const { return b * b; }
    // Σ a z² of the fibres as written: n rows of area b²/n at their centres,
    // the same about either axis.
    double second_moment() const
    {
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            const double z = -b / 2 + (k + 0.5) * b / n;
            sum += b * b / n * z * z;
        }
        return sum;
    }
    std::string file() const
    {
        std::ostringstream s;
        s.precision(17);
        s << "1\n1 " << n * n << " 1.0";
        for (int k = 2; k <= 20; ++k) s << " 0.0";
        s << "\n";
        const double cell = b / n;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                s << "1 1 " << cell * cell << " " << -b / 2 + (i + 0.5) * cell << " " << -b / 2 + (j + 0.5) * cell
                  << " " << E << " " << E * 0.01 << " " << fy << " " << E / 2.6 << " 0 0\n";
        return s.str();
    }
};

// Element entry of a fibre member (type 11) whose ends are section 1, its
// elastic values those of the fibres: E, G, A, J, Iy, Iz.
std::string fibre_member_line(const FibreSquare& q)
{
    std::ostringstream s;
    s.precision(17);
    const double I = q.second_moment();
    s << "11 " << q.E << " " << q.E / 2.6 << " " << q.area() << " " << 2 * I << " " << I << " " << I
      << " 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
    return s.str();
}

// A cantilever of one fibre member along x: node 1 clamped, tip node 2
// under -P in z. The fibres stay elastic (fy far above the stresses).
TEST_F(DriverFamilies, FibreCantileverTipDeflectionIsPL3Over3EI)
{
    const FibreSquare q{20.0, 20500.0, 1.0e6, 8};
    const double L = 300.0, P = 10.0;
    const double tip = P * L * L * L / (3.0 * q.E * q.second_moment());
    for (const int analysis : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        reset_all();
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", q.file());
        StaticCase c;
        c.structure = "1\nfibre cantilever\n2 1 1 1 0 0\n1 0 0 0 0\n2 " + std::to_string(L)
                      + " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n" + fibre_member_line(q)
                      + "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
        c.sload1 = point_load(2, 3, -P);
        c.extra = {{"fiberm", "fiberm.dat"}};
        Window w(analysis);
        run_to_full_load(dir, c, w);
        if (HasFatalFailure()) return;
        const std::vector<double>& u = w.totals.back();
        EXPECT_NEAR(u[std::size_t(equation(2, 3) - 1)], -tip, 1e-6 * tip);
        EXPECT_NEAR(u[std::size_t(equation(2, 5) - 1)], P * L * L / (2.0 * q.E * q.second_moment()),
                    1e-6 * tip / L);
        w.finish();
    }
}

// A portal in the x-z plane whose columns are plastic-hinge members (read
// type 31: hinges at both ends, each section 1 of the section file) and
// whose beam is elastic; bases fixed.
namespace hinge_portal {
constexpr double E = 20500.0, A = 100.0, I = 4000.0, H = 350.0, W = 600.0;
constexpr double Mp = 1000.0;            // kN cm, about either axis
std::string section_file() { return hinge_section_file(Mp); }
std::string structure() { return hinge_portal_structure(E, A, I, H, W, 1); }

// The case folder: the portal pushed at node 3 in x by du per step under
// a unit reference load, as an elasto-plastic analysis in the x-z plane.
void write_case(const fs::path& dir, int steps, double du)
{
    write_file(dir / "fiberm.dat", section_file());
    StaticCase c;
    c.structure = structure();
    c.sload1 = point_load(3, 1, 1.0);
    c.disps = {{steps, 3, 1, du}};
    c.plane = 1;
    c.extra = {{"fiberm", "fiberm.dat"}};
    write_static_case(dir, c, 3);
}
}  // namespace hinge_portal

// Pushed sideways at the beam under displacement control, the portal rises
// to the load of its sway mechanism, four hinges at Mp: P = 4 Mp / H
// (the hinges yield on the step that passes Mp, so the load lies at most
// one step's elastic increase above it), and stays there.
TEST_F(DriverFamilies, HingePortalReachesItsSwayMechanism)
{
    using namespace hinge_portal;
    const double collapse = 4.0 * Mp / H;
    const fs::path dir = scratch();
    write_case(dir, 400, 0.005);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 399);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    ASSERT_EQ(w.s1.size(), 399u);
    // Elastic at first: well below the mechanism after one step.
    EXPECT_LT(w.s1[0], 0.2 * collapse);
    const double last = w.s1.back();
    EXPECT_NEAR(last, collapse, 0.02 * collapse);
    // A mechanism: the last hundred steps (0.5 cm) add next to nothing.
    EXPECT_NEAR(w.s1[298], last, 0.005 * collapse);
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" member:plastic "), std::string::npos);
    w.finish();
}

// A cantilever column of one plastic-hinge member (read type 31, element
// type 16) from the fixed base node 1 up to node 2, which moves in x and
// turns about y: its tip free to turn, only the base hinge carries a
// moment, P H. The hinge (function 12, axial capacity far beyond) is
// rigid-plastic in bending at Mp with a least tangent of 1e-2 kN cm, so the
// tip load follows an elastic-perfectly-plastic law: the column's bending
// and the hinge's rigid spring in series up to Mp / H, then Mp / H (the
// least tangent adds 1e-2 / H² kN/cm, 1e-7 of the yield load over the
// travel). The yield displacement is 0.498 cm.
namespace hinge_cantilever {
constexpr double E = 20500.0, A = 100.0, I = 4000.0, H = 350.0, Mp = 1000.0, K_hinge = 1e10;
const double k = 1.0 / (H * H * H / (3.0 * E * I) + H * H / K_hinge);
const double Py = Mp / H;

std::string structure()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nhinge cantilever\n2 1 1 2 0 0\n1 0 0 0 0\n2 0 0 " << H << " 0\n1 -1 -1 -1 -1 -1 -1\n"
      << "2 0 -1 -1 -1 0 -1\n31 " << E << " " << E / 2.6 << " " << A << " " << 2 * I << " " << I << " " << I
      << " 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

// The tip load of the elastic-perfectly-plastic law at every step of the
// push, at the tips the driver reached (its steps are read as 4-byte reals).
std::vector<double> reference(const std::vector<double>& tips)
{
    std::vector<double> P;
    double p = 0.0, last = 0.0;
    for (const double d : tips) {
        p = std::clamp(p + k * (d - last), -Py, Py);
        last = d;
        P.push_back(p);
    }
    return P;
}
}  // namespace hinge_cantilever

// The tip pushed +a, -2a, +a in n steps of a: each step ends with the
// hinge on its law, the member's committed tip force and the step's load
// factor the closed form's tip load. Steps of 0.3 cm cross yield in their
// middle and reverse from the yielded hinge onto the elastic line; steps
// of 1.2 cm, beyond the whole elastic range of 0.996 cm, reverse from one
// side of the surface through to the other within the step.
TEST_F(DriverFamilies, HingeCantileverFollowsItsHingeLawThroughReversals)
{
    using namespace hinge_cantilever;
    struct Row {
        double du;
        int n;
    };
    for (const Row row : {Row{0.3, 6}, Row{1.2, 2}}) {
        SCOPED_TRACE(testing::Message() << "steps of " << row.du << " cm");
        reset_all();
        const fs::path dir = scratch() / std::to_string(row.n);
        fs::create_directories(dir);
        write_file(dir / "fiberm.dat", hinge_section_file(Mp));
        StaticCase c;
        c.structure = structure();
        c.sload1 = point_load(2, 1, 1.0);
        c.disps = {{row.n, 2, 1, row.du}, {2 * row.n, 2, 1, -row.du}, {row.n, 2, 1, row.du}};
        c.plane = 1;
        c.extra = {{"fiberm", "fiberm.dat"}};
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        // The last step would finish the run and release its state.
        std::vector<double> tips, forces;
        for (int step = 0; step < 4 * row.n - 1; ++step) {
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            tips.push_back(w.totals.back()[std::size_t(equation(2, 1) - 1)]);
            forces.push_back(statsolve::Static_run.end_force[6]);
        }
        const std::vector<double> P = reference(tips);
        int off = 0;
        for (std::size_t s = 0; s < P.size(); ++s) {
            SCOPED_TRACE(testing::Message() << "step " << s + 1 << " tip " << tips[s]);
            // The iterations stop at the driver's tolerance: within 0.1 %
            // of the yield load at the steps that cross a kink, to rounding
            // at the others.
            EXPECT_NEAR(forces[s], P[s], 1e-3 * Py);
            EXPECT_NEAR(w.s1[s], P[s], 1e-3 * Py);
            if (std::abs(w.s1[s] - P[s]) > 1e-2 * Py) ++off;
        }
        EXPECT_EQ(off, 0);
        // The push yields both ways.
        EXPECT_NEAR(*std::max_element(P.begin(), P.end()), Py, 1e-12 * Py);
        EXPECT_NEAR(*std::min_element(P.begin(), P.end()), -Py, 1e-12 * Py);
        w.finish();
        statsolve::Static_run.reset();
    }
}

// A hinge buckling brace (read type 33, element type 19) pulled, pushed and
// pulled again along its axis under displacement control in an
// elasto-plastic analysis: its hinge (function 12) sees the axial force
// alone, so the brace is its half chain's elastic segments and the hinge's
// rigid axial spring (1e10) in series, halved for the two halves, up to
// the hinge's Np, then on the hinge's least tangent (1e-2) in series, its
// surface fixed at ±Np. Steps of 0.7 of the yield elongation cross yield
// in their middle and reverse onto the elastic line; every step's
// committed force and load factor are that law's at the tip the driver
// reached.
TEST_F(DriverFamilies, HingeBraceFollowsItsHingeLawThroughReversals)
{
    const double E = 20500.0, G = 7880.0, A = 20.0, I = 50.0, L = 500.0, Np = 200.0;
    const double k = 1.0 / (L / (E * A) + 2.0 / 1e10), kp = 1.0 / (L / (E * A) + 2.0 / 1e-2);
    const double step = 0.7 * Np / k;
    const int n = 6;
    const fs::path dir = scratch();
    write_file(dir / "fiberm.dat", hinge_section_file(1.0e9, Np));
    StaticCase c;
    c.structure = brace_structure(E, G, A, I, L, 33);
    c.sload1 = point_load(2, 1, 1.0);
    c.disps = {{n, 2, 1, step}, {2 * n, 2, 1, -step}, {n, 2, 1, step}};
    c.extra = {{"fiberm", "fiberm.dat"}};
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    // The last step would finish the run and release its state.
    std::vector<double> tips, forces, turns;
    for (int s = 0; s < 4 * n - 1; ++s) {
        w.run(1, 1);
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        tips.push_back(w.totals.back()[std::size_t(equation(2, 1) - 1)]);
        forces.push_back(statsolve::Static_run.end_force[6]);
    }
    double largest = 0.0, least = 0.0;
    for (std::size_t s = 0; s < tips.size(); ++s) {
        SCOPED_TRACE(testing::Message() << "step " << s + 1 << " tip " << tips[s]);
        if (s == std::size_t(n) || s == std::size_t(3 * n)) turns.push_back(tips[s - 1]);
        const double law = lawfix::fixed_surface_spring(k, kp, Np, turns, tips[s]);
        EXPECT_NEAR(forces[s], law, 1e-9 * Np);
        EXPECT_NEAR(w.s1[s], law, 1e-9 * Np);
        largest = std::max(largest, law);
        least = std::min(least, law);
    }
    // The push yields both ways.
    EXPECT_GT(largest, Np);
    EXPECT_LT(least, -Np);
    w.finish();
    statsolve::Static_run.reset();
}

// A pin-ended elastic brace (read type 13) shortened under displacement
// control in a geometrically non-linear analysis: at first it is the axial
// spring of its five parts in series, E A / L; its force then rises to the
// Euler load π² E I / L² and does not pass it by more than a step's rise,
// and as it bows on it holds that load.
TEST_F(DriverFamilies, BracePushedThroughBucklingHoldsItsEulerLoad)
{
    const double E = 20500.0, G = 7880.0, A = 20.0, I = 50.0, L = 500.0, du = 0.005;
    const double Pcr = std::numbers::pi * std::numbers::pi * E * I / (L * L);
    const double k = 0.5 / (4.0 * 0.11999999731779099 * L / (E * A) + 0.019999999552965164 * L / (E * A));
    const fs::path dir = scratch();
    write_file(dir / "fiberm.dat", brace_section_file(E, G, A, I, 1e6));
    StaticCase c;
    c.structure = brace_structure(E, G, A, I, L);
    c.sload1 = point_load(2, 1, -1.0);
    c.disps = {{200, 2, 1, -du}};
    c.extra = {{"fiberm", "fiberm.dat"}};
    write_static_case(dir, c, 2);
    Window w(2);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    w.run(1, 199);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    ASSERT_EQ(w.s1.size(), 199u);
    // The first step, well below the Euler load, is the elastic spring
    // (the initial bow of the brace softens it by less than a per cent).
    EXPECT_NEAR(w.s1[0], k * du, 0.01 * k * du);
    double largest = 0.0;
    for (const double P : w.s1) largest = std::max(largest, P);
    // The step that passes the Euler load may carry its elastic rise.
    EXPECT_LT(largest, Pcr + k * du);
    EXPECT_GT(largest, 0.98 * Pcr);
    // Shortened twenty times its elastic shortening at the Euler load, it
    // still carries it.
    EXPECT_NEAR(w.s1.back(), Pcr, 0.02 * Pcr);
    // The steps are read in single precision.
    EXPECT_NEAR(w.totals.back()[std::size_t(equation(2, 1) - 1)], -199 * du, 1e-6 * 199 * du);
    w.finish();
}

// An H-section brace (read type 13) of second moments Iy and Iz, its
// section two flanges of two fibres (A / 6 each) at y = ±b, z = ±h and a
// web of two fibres (A / 6) at y = 0, z = ±h / 2 (swap: y and z exchanged),
// the element's Iy = Σ A z² and Iz = Σ A y² those of its fibres.
namespace h_brace {
constexpr double E = 20500.0, G = 7880.0, A = 20.0, b = 3.0, h = 6.0, L = 500.0;
struct Fibre { double y, z; };
constexpr Fibre fibres[6] = {{b, h}, {-b, h}, {b, -h}, {-b, -h}, {0.0, h / 2}, {0.0, -h / 2}};
double second_moment(bool about_y, bool swap)
{
    double I = 0.0;
    for (const Fibre& f : fibres) {
        const double y = swap ? f.z : f.y, z = swap ? f.y : f.z;
        I += A / 6 * (about_y ? z * z : y * y);
    }
    return I;
}
std::string section_file(bool swap)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 6 1";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    int n = 0;
    for (const Fibre& f : fibres)
        s << ++n << " 1 " << A / 6 << " " << (swap ? f.z : f.y) << " " << (swap ? f.y : f.z) << " " << E << " "
          << E / 100 << " 1e6 " << G << " 0 0\n";
    return s.str();
}
std::string structure(bool swap)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nh brace\n2 1 1 2 0 0\n1 0 0 0 0\n2 " << L << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n"
      << "13 " << E << " " << G << " " << A << " 0 " << second_moment(true, swap) << " "
      << second_moment(false, swap) << " 0 0 0 0 200 50 50 1\n"
      << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}
}  // namespace h_brace

// Shortened through buckling in a geometrically non-linear analysis, the H
// brace buckles about its weak axis, whichever way its web runs: its force
// rises to the Euler load π² E I / L² of the weak axis (within a step's
// elastic rise) and, shortened to two and a half times its elastic
// shortening there, still holds it, far below the strong axis's Euler load
// (4.5 times higher).
TEST_F(DriverFamilies, HSectionBraceBucklesAboutItsWeakAxis)
{
    using namespace h_brace;
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "web along y" : "web along z");
        const double Iy = second_moment(true, swap), Iz = second_moment(false, swap);
        ASSERT_NEAR(std::max(Iy, Iz) / std::min(Iy, Iz), 4.5, 1e-12);
        const double Pcr = std::numbers::pi * std::numbers::pi * E * std::min(Iy, Iz) / (L * L);
        const double k = 0.5 / (4.0 * 0.11999999731779099 * L / (E * A) + 0.019999999552965164 * L / (E * A));
        const int steps = 200;
        const double du = 2.5 * Pcr / k / steps;
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", section_file(swap));
        StaticCase c;
        c.structure = structure(swap);
        c.sload1 = point_load(2, 1, -1.0);
        c.disps = {{steps + 1, 2, 1, -du}};
        c.extra = {{"fiberm", "fiberm.dat"}};
        write_static_case(dir, c, 2);
        Window w(2);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        w.run(1, steps);
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        ASSERT_EQ(w.s1.size(), std::size_t(steps));
        double largest = 0.0;
        for (const double P : w.s1) largest = std::max(largest, P);
        EXPECT_LT(largest, Pcr + k * du);
        EXPECT_GT(largest, 0.98 * Pcr);
        EXPECT_NEAR(w.s1.back(), Pcr, 0.02 * Pcr);
        w.finish();
    }
}

// A fibre finite-element member (type 15) pairs the fibres of its two end
// sections by order: sections of different fibre counts are refused at the
// set-up with the section file's code, the member named on the log.
TEST_F(DriverFamilies, FibreMemberWithUnpairedSectionsIsRefused)
{
    const FibreSquare two{20.0, 20500.0, 1.0e6, 2}, three{20.0, 20500.0, 1.0e6, 3};
    // Section 1 of two x two fibres, section 2 of three x three.
    std::string sections = two.file();
    sections.replace(0, 2, "2\n");
    std::string second = three.file();
    second.replace(0, 4, "2 ");
    const fs::path dir = scratch();
    write_file(dir / "fiberm.dat", sections + second);
    const double I = two.second_moment();
    std::ostringstream structure;
    structure.precision(17);
    structure << "1\nfibre element\n2 1 1 1 0 0\n1 0 0 0 0\n2 300 0 0 0\n1 -1 -1 -1 -1 -1 -1\n15 " << two.E << " "
              << two.E / 2.6 << " " << two.area() << " " << 2 * I << " " << I << " " << I
              << " 0 0 0 0 0 0 0 0\n0 0 0 0 1 2\n1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    StaticCase c;
    c.structure = structure.str();
    c.sload1 = point_load(2, 3, -1.0);
    c.loads = {{2, 0.5}};
    c.extra = {{"fiberm", "fiberm.dat"}};
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    EXPECT_EQ(w.error, statsolve::SDRV_FIBERM);
    w.finish();
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" エラー：材端断面のファイバー数が異なる部材："), std::string::npos) << log;
    EXPECT_NE(log.find("ファイバーデータにエラーがある。"), std::string::npos);
}

// A member family that cannot form a member in a step ends the run call
// with its own code and a log line naming the member; the step is not
// taken for converged, and every later run call returns the same code.
// Shown by taking the hinge tables away from a set-up portal.
// A column of one arbitrary member: an elastic element and, at its top, a
// zero-length RC spring element whose bending spring follows the
// degrading trilinear rule with strengths that depend on the axial force
// (Qy = s9 N (1 - s10 N) + My, Qc = s7 N + Mc); its other springs are
// elastic.
namespace rc_column {
constexpr double L = 300.0, P = 100.0;
constexpr double Mc = 10.0, My = 50.0, s7 = 0.02, s9 = 0.1, s10 = 0.001;
std::string structure()
{
    std::ostringstream s;
    s << "1\nrc column\n2 1 1 1 0 0\n1 0 0 0 0\n2 0 0 " << L << " 0\n1 -1 -1 -1 -1 -1 -1\n"
      << "51 20500 7880 120 30000 20000 20000 0 0 0 0 5000 30000 30000 0\n2 0 1\n"
      << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}
constexpr const char* kModel =
    "1\nelastic column with an rc spring at its top\n1 51\ncolumn\n51 2\n1 6\n1.0 0.0\n"
    "-1 -2 -3 -4 -5 -6\n1 1 1 1 1 1\n-7 -8 -9 -10 -11 -12\n1 2\n0 0 0 0 0 0\n";
std::string sections()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 6 6";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    const double K[5] = {1.0e6, 1.0e6, 1.0e6, 1.0e8, 1.0e8};
    for (int d = 1; d <= 5; ++d) s << d << " 21 0 " << d << " " << K[d - 1] << " 0 0 0 0 0 0\n";
    s << "6 33 6 1e8 1e7 1e6 " << Mc << " " << My << " " << s7 << " " << s9 << " " << s10 << "\n";
    return s.str();
}
}  // namespace rc_column

// The column loaded in compression to P by stage 1, then further by stage
// 2; the case names stage 1 as the loading stage after which the strengths
// follow the axial force. The first step of stage 2 re-sets the bending
// spring once, from the compression P that stage 1 ended with (not from
// the 1.5 P the step itself reaches), as the dynamic run re-sets from the
// force its first segment ended with.
TEST_F(DriverFamilies, ArbitraryMemberRcSpringsReSetFromTheLoadingStagesAxialForce)
{
    const fs::path dir = scratch();
    write_file(dir / "scom.dat", rc_column::kModel);
    write_file(dir / "fiberm.dat", rc_column::sections());
    StaticCase c;
    c.structure = rc_column::structure();
    c.sload1 = point_load(2, 3, -rc_column::P);
    c.loads = {{1, 1.0}, {2, 0.5}};
    c.extra = {{"Scom_M", "scom.dat"}, {"fiberm", "fiberm.dat"}};
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    statsolve::Static_run.reset_stage = 1;
    w.run(1);
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    ASSERT_EQ(w.finished, 1);
    EXPECT_NEAR(w.s1.back(), 2.0, 1e-6);
    const std::string log = read_file(dir / "SOUTPUT");
    const std::string title = "Degrading_Trilinear再設定  ";
    const std::size_t at = log.find(title);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(title, at + 1), std::string::npos);   // once only
    std::istringstream values(log.substr(at + title.size(), log.find('\n', at) - at - title.size()));
    double Qc = 0.0, Qy = 0.0, N = 0.0;
    values >> Qc >> Qy >> N;
    using namespace rc_column;
    EXPECT_NEAR(N, P, 0.005);
    EXPECT_NEAR(Qy, s9 * P * (1.0 - s10 * P) + My, 0.005);   // 59
    EXPECT_NEAR(Qc, s7 * P + Mc, 0.005);                     // 12
}

TEST_F(DriverFamilies, FamilyFailureInAStepStopsTheRun)
{
    using namespace hinge_portal;
    const fs::path dir = scratch();
    write_case(dir, 4, 0.005);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    statsolve::Member_families.hinge = nullptr;
    w.run(1, 1);
    EXPECT_EQ(w.error, statsolve::SDRV_MEMBER_FAMILY_STEP);
    EXPECT_EQ(w.finished, 0);
    EXPECT_EQ(w.counter, 1);
    w.run(1, 1);
    EXPECT_EQ(w.error, statsolve::SDRV_MEMBER_FAMILY_STEP);
    EXPECT_EQ(w.counter, 1);
    w.finish();
    const std::string log = read_file(dir / "SOUTPUT");
    EXPECT_NE(log.find(" エラー：部材の状態を求められないため解析を中止します。部材："), std::string::npos) << log;
}

// The hinge portal on 1 and on 8 threads: the same
// load factors and displacements step by step through first yield and the
// mechanism.
TEST_F(DriverFamilies, OneAndEightThreadsRunTheSameFamilies)
{
    using namespace hinge_portal;
    std::vector<double> s1[2];
    std::vector<std::vector<double>> totals[2];
    for (int t = 0; t < 2; ++t) {
        reset_all();
        const fs::path dir = scratch();
        write_case(dir, 80, 0.025);
        Window w(3, t == 0 ? 1 : 8);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        w.run(4, 19);
        ASSERT_EQ(w.error, 0);
        s1[t] = w.s1;
        totals[t] = w.totals;
        w.finish();
    }
    ASSERT_EQ(s1[0].size(), 19u);
    ASSERT_EQ(s1[0].size(), s1[1].size());
    EXPECT_GT(s1[0].back(), 0.9 * 4.0 * Mp / H);   // the hinges have yielded
    for (std::size_t s = 0; s < s1[0].size(); ++s) {
        EXPECT_NEAR(s1[0][s], s1[1][s], 1e-12 * std::abs(s1[0][s]) + 1e-14);
        for (std::size_t i = 0; i < totals[0][s].size(); ++i)
            EXPECT_NEAR(totals[0][s][i], totals[1][s][i], 1e-12);
    }
}

// The fibre cantilever of member 1 listed for the section records, each
// step written: the header names its two sections; every step's records
// are the member's own section state (read back from the run's tables
// while it runs), the fibres' strains follow the plane section of the
// record's deformations (axial + κy z − κz y), the elastic stresses are
// E times them, and the clamped end's curvature is the moment over EI
// across the section's length at the support.
TEST_F(DriverFamilies, SectionRecordsAreTheMembersOwnState)
{
    const FibreSquare q{20.0, 20500.0, 1.0e6, 4};
    const double L = 300.0, P = 10.0, EI = q.E * q.second_moment();
    const fs::path dir = scratch();
    write_file(dir / "fiberm.dat", q.file());
    StaticCase c;
    c.structure = "1\nfibre cantilever\n2 1 1 1 0 0\n1 0 0 0 0\n2 " + std::to_string(L)
                  + " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n" + fibre_member_line(q) + "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    c.sload1 = point_load(2, 3, -P);
    c.loads = {{3, 0.5}};
    c.extra = {{"fiberm", "fiberm.dat"}};
    c.outputs = {"stbm_s"};
    c.soutcl_items = {{6, 1}};
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    // The state of the run after each call: stress and strain of every
    // fibre of both sections, and their deformations, from the tables.
    std::vector<std::vector<statsolve::FibreSectionState>> own;
    for (int call = 0; call < 2; ++call) {
        w.run(1, 1);
        ASSERT_EQ(w.error, 0);
        dyn::ChainSections sec;
        const auto& r = statsolve::Static_run;
        ASSERT_TRUE(const_cast<dyn::ChainMemberTables&>(r.families.chains).member_sections(r.members(1), r.elements(1), sec));
        std::vector<statsolve::FibreSectionState> step;
        for (const int e : {1, 2}) {
            statsolve::FibreSectionState st;
            const Vec1<double> slot = dyn::section_slot(sec.record, e);
            const int first = dyn::slot_state_index(Vec1<const double>(slot));
            for (int k = 0; k < 3; ++k) st.section[std::size_t(k)] = float(slot(std::size_t(10 + k)));
            for (int j = 0; j < q.n * q.n; ++j) {
                st.stress.push_back(float(dyn::state_word(sec.states, first + j, 4)));
                st.strain.push_back(float(dyn::state_word(sec.states, first + j, 1)));
            }
            step.push_back(st);
        }
        own.push_back(step);
    }
    w.finish();

    open_unit(30, dir / "stbm_s.dat", false);
    statsolve::FibreOutputHeader h;
    ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(30, h), 0);
    EXPECT_EQ(h.members, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(h.section_counts, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(h.section_numbers, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(h.fibre_counts, (std::vector<std::int32_t>{16, 16}));
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step + 1);
        std::vector<statsolve::FibreSectionState> got;
        ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(30, h, got), 0);
        ASSERT_EQ(got.size(), 2u);
        for (std::size_t e = 0; e < 2; ++e) EXPECT_EQ(got[e], own[std::size_t(step)][e]) << "section " << e + 1;
        const statsolve::FibreSectionState& root = got[0];
        // |κ| at the clamped section: between M / EI at the support and at
        // the far side of the section's sub-element (3 % of the length).
        const double M = 0.5 * (step + 1) * P * L;
        const double kappa = std::max(std::abs(root.section[1]), std::abs(root.section[2]));
        EXPECT_LE(kappa, M / EI * (1.0 + 1e-6));
        EXPECT_GE(kappa, 0.97 * M / EI);
        const double cell = q.b / q.n;
        for (int i = 0; i < q.n; ++i)
            for (int j = 0; j < q.n; ++j) {
                const std::size_t k = std::size_t(i * q.n + j);
                const double y = -q.b / 2 + (i + 0.5) * cell, z = -q.b / 2 + (j + 0.5) * cell;
                const double plane = root.section[0] + root.section[1] * z - root.section[2] * y;
                EXPECT_NEAR(root.strain[k], plane, 1e-5 * kappa * q.b) << "fibre " << k + 1;
                EXPECT_NEAR(root.stress[k], q.E * root.strain[k], 1e-5 * q.E * kappa * q.b) << "fibre " << k + 1;
            }
    }
    std::vector<statsolve::FibreSectionState> more;
    EXPECT_NE(statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(30, h, more), 0);   // two steps only
    recio::close(30);
}

// The output list against the section record: a member the records cannot
// carry (a beam) is left out and named; a listed section of more fibres
// than one record holds is refused at the set-up with its code.
TEST_F(DriverFamilies, SectionRecordListRefusals)
{
    struct Row { const char* what; int fibres_per_side; bool beam; std::int32_t error; const char* log; int members; };
    const Row rows[] = {
        {"beam listed", 4, true, 0, " 断面出力の対象外の部材：", 0},
        {"1024 fibres", 32, false, statsolve::SDRV_SECTION_RECORD, " エラー：断面出力の繊維数が多すぎます。部材：", -1},
        {"961 fibres", 31, false, 0, nullptr, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        reset_all();
        const FibreSquare q{20.0, 20500.0, 1.0e6, row.fibres_per_side};
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", q.file());
        StaticCase c;
        c.structure = "1\nlisted\n2 1 1 1 0 0\n1 0 0 0 0\n2 300 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
                      + (row.beam ? beam_line(q.E, q.area(), q.second_moment()) : fibre_member_line(q))
                      + "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
        c.sload1 = point_load(2, 3, -1.0);
        c.loads = {{2, 0.5}};
        if (!row.beam) c.extra = {{"fiberm", "fiberm.dat"}};
        c.outputs = {"stbm_s"};
        c.soutcl_items = {{6, 1}};
        write_static_case(dir, c, 3);
        Window w(3);
        w.setup();
        EXPECT_EQ(w.error, row.error);
        // The header is the set-up's; the file replaces the old one only
        // after a run that did steps.
        if (w.error == 0) w.run(1);
        w.finish();
        const std::string log = read_file(dir / "SOUTPUT");
        if (row.log) {
            EXPECT_NE(log.find(row.log), std::string::npos) << log;
        }
        if (row.members < 0) continue;
        open_unit(30, dir / "stbm_s.dat", false);
        statsolve::FibreOutputHeader h;
        EXPECT_EQ(statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(30, h), 0);
        EXPECT_EQ(h.members.size(), std::size_t(row.members));
        recio::close(30);
    }
}

}  // namespace

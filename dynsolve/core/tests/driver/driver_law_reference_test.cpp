// Yielding members through the driver against an exact reference: the
// histories of spring storeys, a two-storey portal and a fibre bar under
// the example wave at 300 gal, dt 0.01 s, against Newmark's method with
// the same constants solved by Newton on the springs' laws themselves
// (law_reference.h). With equilibrium iterations every step ends in
// equilibrium with the laws; the implicit pass, one tangent solution a
// step, carries what its linear force missed into the next step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>

#include "dynsolve/core/step/load_terms.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "dynsolve/core/tests/driver/law_reference.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/model/model_globals.h"
#include "structure/tests/arbitrary/spring_series_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"

namespace {

using namespace drv;

using DriverLaws = DriverTest;

// The run's scheme: the iteration (code 9 with iroop iterations to eps_v)
// or the implicit pass at every step.
struct Scheme {
    const char* name;
    bool implicit;
    int iroop;
    float eps_v;
    double share;   // the part of the peak the history may miss
};
const Scheme ITERATION{"iteration", false, 50, 1.0e-8f, 1e-3};
const Scheme IMPLICIT{"implicit", true, 50, 1.0e-8f, 1e-2};

// The example wave of the shipped cases (400 samples at 0.01 s), which
// the reader scales to the amplitude of the control data.
std::string example_wave()
{
    return read_file(fs::path(VARDO_EXAMPLES) / "frame3" / "groundx.wav");
}

// A model of the test: its structure file, the reference system, the
// freedoms of the reference by node (node n's X is freedom dof[n], 0 none).
struct Model {
    Frame frame;
    lawref::System reference;
    std::vector<int> dof;   // by node, 1-based nodes
    std::string fiberm;     // the section file, when the model has one
};

struct History {
    std::vector<std::vector<double>> solver;      // X of the reference's freedoms, by step
    std::vector<std::vector<double>> reference;
    double peak = 0.0, apart = 0.0;
    int implicit_steps = 0;   // the steps the iteration handed to the implicit pass
    // What a run is told by: the history's share of the peak it misses, and
    // the signed extreme and the last value of the first freedom, solver's
    // then the reference's.
    std::string figures() const
    {
        double s_ext = 0.0, r_ext = 0.0;
        for (std::size_t k = 0; k < solver.size(); ++k) {
            if (std::abs(solver[k][0]) > std::abs(s_ext)) s_ext = solver[k][0];
            if (std::abs(reference[k][0]) > std::abs(r_ext)) r_ext = reference[k][0];
        }
        std::ostringstream o;
        o.precision(4);
        o << "history off " << 100.0 * apart / peak << " % of the peak; extreme " << s_ext << " (exact " << r_ext
          << ") cm, at the end " << solver.back()[0] << " (exact " << reference[solver.size() - 1][0] << ") cm; "
          << implicit_steps << " steps by the implicit pass";
        return o.str();
    }
};

// Runs the model at dt 0.01 s for 4 s under the example wave at 300 gal
// with the scheme, and integrates the reference under the ground motion
// the solver applied at every step. scom: the arbitrary members' model
// file, when the model has such members.
History run_model(const fs::path& dir, const Model& model, const Scheme& scheme, const std::string& scom)
{
    fs::create_directories(dir);
    Controls c;
    c.analysis = 9;
    c.dt = 0.01f;
    c.steps = 400;   // the wave's 4 s
    c.ground = 300.0f;
    c.iroop = scheme.iroop;
    c.eps_v = scheme.eps_v;
    const CaseFolder f = write_case(dir, model.frame, c, false, model.fiberm);
    if (!scom.empty()) add_model_file(f, scom);
    write_file(f.dir / "xeathf.dat", example_wave());
    Window w;
    w.implicit_on = scheme.implicit ? 1 : 0;
    w.setup(f, c.analysis);
    EXPECT_EQ(w.error, 0);
    std::vector<double> g;
    for (int S = 1; S <= dyn::Newmark_P.nn_step; ++S)
        g.push_back(dyn::GROUND_ACCELERATION(S * dyn::Newmark_P.dt, 1, dyn::WAVE_TABLE, dyn::Dynamic_load,
                                             dyn::Newmark_P.t1));
    const double dt = dyn::Newmark_P.dt, beta = dyn::Newmark_P.beta, gamma = dyn::Newmark_P.delta;
    w.run(100);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(w.finished, 1);

    History h;
    h.implicit_steps = w.implicit_count;
    h.reference = lawref::integrate(model.reference, dt, beta, gamma, g);
    const auto disp = records_of(dir / "disp_d.dat");
    const std::size_t nodes = model.dof.size();
    EXPECT_EQ(disp.size(), nodes * h.reference.size());
    for (std::size_t s = 0; s < h.reference.size() && (s + 1) * nodes <= disp.size(); ++s) {
        std::vector<double> x(model.reference.mass.size(), 0.0);
        for (std::size_t n = 0; n < nodes; ++n)
            if (model.dof[n] > 0) x[std::size_t(model.dof[n] - 1)] = floats_of(disp[s * nodes + n])[0];
        h.solver.push_back(x);
        for (std::size_t q = 0; q < x.size(); ++q) {
            h.peak = std::max(h.peak, std::abs(h.reference[s][q]));
            h.apart = std::max(h.apart, std::abs(x[q] - h.reference[s][q]));
        }
    }
    return h;
}

// The model under both schemes: it yields (its peak beyond `yielding`
// cm), and its history lies within each scheme's share of the peak of the
// exact one. The histories, by scheme.
std::vector<History> follows_its_law(const fs::path& dir, const std::string& name, const Model& model,
                                     double yielding, const std::vector<Scheme>& schemes = {ITERATION, IMPLICIT},
                                     const std::string& scom = {})
{
    std::vector<History> out;
    for (const Scheme& s : schemes) {
        SCOPED_TRACE(testing::Message() << name << ", " << s.name);
        reset_all();
        const History h = run_model(dir / (name + "_" + s.name), model, s, scom);
        out.push_back(h);
        if (h.solver.empty()) {
            ADD_FAILURE() << "no step written";
            continue;
        }
        EXPECT_GT(h.peak, yielding);
        EXPECT_LE(h.apart, s.share * h.peak) << "peak " << h.peak;
        std::cout << name << ", " << s.name << ": " << h.figures() << "\n";
    }
    return out;
}

// ---- the models -------------------------------------------------------

// The one-storey spring models: m = 1 (980 kN) on a spring of k1 = 4π²
// (T = 1 s) that yields at 2 cm; its post-yield stiffness 10 % of k1. The
// mass (node 2) moves in X only.
constexpr double W = 980.0, H = 300.0;
const double k1 = 4.0 * std::numbers::pi * std::numbers::pi, Qy = k1 * 2.0;

// A type-8 link spring along X from the fixed node 1 to the mass, on the
// axial component (digit 0): decade 0 bilinear (k1 up to Qy, then k2),
// decade 1 trilinear (k1 to Q1, k2 to Q2, then k3).
Model link_storey(int decade)
{
    const double k2 = 0.1 * k1, k3 = 0.02 * k1, Q2 = 1.2 * Qy;
    std::ostringstream s;
    s.precision(17);
    s << "1\nlink spring storey\n2 1 1 2 0 0\n1 -200 0 0 0\n2 0 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    if (decade == 0) s << "8 " << k1 << " " << k2 << " 0 " << Qy << " 0 0 0 0 0 0 0 0 0 0\n";
    else s << "8 " << k1 << " " << k2 << " " << k3 << " " << Qy << " " << Q2 << " 0 0 0 0 0 0 0 0 10\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, {}};
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    m.reference.springs = {decade == 0 ? lawref::Spring::bilinear(0, 1, k1, k2, Qy)
                                       : lawref::Spring::trilinear(0, 1, k1, k2, k3, Qy, Q2)};
    return m;
}

// A vertical type-2 shear spring under the mass: code 4 bilinear (k1 up
// to Qy, then k3), code 1 trilinear (k1 to Q1, k2 to Q2, then k3), code 7
// origin-oriented on the same skeleton (no third break: k3 runs on).
Model shear_storey(int code)
{
    const double k2 = 0.1 * k1, k3 = 0.02 * k1, Q2 = 1.2 * Qy;
    std::ostringstream s;
    s.precision(17);
    s << "1\nshear spring storey\n2 1 1 2 0 0\n1 0 0 0 0\n2 0 0 " << H << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    if (code == 4) s << "2 " << k1 << " 0 " << 0.1 * k1 << " " << Qy << " 0 1000 0 0 0 0 0 0 0 4\n";
    else s << "2 " << k1 << " " << k2 << " " << k3 << " " << Qy << " " << Q2 << " 1000 0 0 0 0 0 0 0 " << code << "\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, {}};
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    m.reference.springs = {code == 4   ? lawref::Spring::bilinear(0, 1, k1, 0.1 * k1, Qy)
                           : code == 7 ? lawref::Spring::origin_oriented(0, 1, k1, k2, k3, Qy, Q2)
                                       : lawref::Spring::trilinear(0, 1, k1, k2, k3, Qy, Q2)};
    return m;
}

struct Row {
    const char* name;
    Model model;
};

TEST_F(DriverLaws, SpringStoreysFollowTheirLaws)
{
    const Row rows[] = {
        {"link bilinear", link_storey(0)},
        {"link trilinear", link_storey(1)},
        {"shear bilinear", shear_storey(4)},
        {"shear trilinear", shear_storey(1)},
        {"shear origin-oriented", shear_storey(7)},
    };
    // The spring yields at 2 cm.
    for (const Row& r : rows) follows_its_law(scratch(), r.name, r.model, 2.0);
}

// The slip rules' storeys: the mass on a link spring along X (type 8,
// unit 0) of the slip decades 2 to 6, or on a vertical shear spring of the
// S-shaped slip codes 5 and 6, with the parameters of slip_alone_fixture.h
// scaled to k1 = 4π² and a first break at 2 cm (stiffnesses by k1 / 100,
// forces by 20 k1 / 100); the reference's spring is the rule itself driven
// in 1000 sub-steps of each of the reference's steps (in 100 the iterated
// histories lie up to 0.17 % of the peak off, in 1000 below 0.008 %: what
// is left of the sub-steps' own error).
struct SlipRow {
    const char* name;
    int type, code;
    slipfix::Places places;
    const char* kinds;   // of places 1 .. 10: k a stiffness, f a force, else (or past its end) kept
    std::function<lawref::Rule(const slipfix::Places&)> rule;
};

Model slip_storey(const SlipRow& r)
{
    const double a = k1 / 100.0;
    slipfix::Places p = r.places;
    // Places past the end of kinds are kept.
    const std::string_view kinds = r.kinds;
    for (std::size_t k = 1; k <= 10 && k <= kinds.size(); ++k)
        p[k] *= kinds[k - 1] == 'k' ? a : (kinds[k - 1] == 'f' ? 20.0 * a : 1.0);
    std::ostringstream s;
    s.precision(17);
    if (r.type == 8)
        s << "1\nslip link storey\n2 1 1 2 0 0\n1 -200 0 0 0\n2 0 0 0 0\n";
    else
        s << "1\nslip shear storey\n2 1 1 2 0 0\n1 0 0 0 0\n2 0 0 " << H << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n" << r.type;
    for (std::size_t k = 1; k <= 10; ++k) s << " " << p[k];
    s << " 0 0 0 " << r.code << "\n1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, {}};
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    m.reference.springs = {lawref::Spring::of_rule(0, 1, r.rule(p), 1000, p[1])};
    return m;
}

void init3(dyn::ShearSpringState& s, const dyn::ElementData& e) { dyn::SHEAR_RULE_INIT_3(0, e, s); }
void step3(dyn::ShearSpringState& s, double dx, double x) { dyn::SHEAR_RULE_SSLIP3_STEP(s, 1, dx, x); }

TEST_F(DriverLaws, SlipSpringStoreysFollowTheirRules)
{
    using namespace slipfix;
    // The type-8 set-up gives decade 2 a third stiffness of place 2.
    const SlipRow rows[] = {
        {"link S-shaped slip", 8, 20, {0, 100, 10, 10, 10, 0, 500}, "kkkf--", [](const Places& p) {
             return s_slip_alone(p[1], p[2], p[3], p[4]);
         }},
        {"link S-shaped slip trilinear", 8, 30, kSlipSTri, "kkkff--k-k",
         [](const Places& p) { return slip_decade_alone(3, p); }},
        {"link box-type slip", 8, 40, kSlipBox, "kkkff-k-f-", [](const Places& p) { return slip_decade_alone(4, p); }},
        {"link slip bilinear", 8, 50, kSlipBi, "kk-f--", [](const Places& p) { return slip_decade_alone(5, p); }},
        {"link slip trilinear", 8, 60, kSlipTri, "kkkff-", [](const Places& p) { return slip_decade_alone(6, p); }},
        {"shear S-shaped slip", 2, 5, kSslip, "kkkff-", [](const Places& p) {
             return s_slip_alone(p[1], p[2], p[3], p[4]);
         }},
        {"shear S-shaped slip of three breaks", 2, 6, kSslip3, "kkkff--kfk",
         [](const Places& p) { return s_slip3_alone(p, init3, step3); }},
    };
    // The springs pass their first break at 2 cm.
    for (const SlipRow& r : rows) follows_its_law(scratch(), r.name, slip_storey(r), 2.0);
}

// The two-storey portal: bays of 400 cm, storeys of 300 cm, 490 kN at
// each upper node, which moves in X only; the columns are type-2 shear
// springs (the ground storey's trilinear, code 1: k1 40, k2 8, k3 2 kN/cm
// to 60 and 90 kN; the upper storey's bilinear, code 4: k1 30 to 40 kN,
// then 3), the floors elastic beams whose axial stiffness E A / L joins the
// two nodes of a floor.
Model portal()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\ntwo-storey portal of shear springs\n6 3 6 6 0 0\n";
    s << "1 0 0 0 0\n2 400 0 0 0\n3 0 0 300 0\n4 400 0 300 0\n5 0 0 600 0\n6 400 0 600 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n";
    for (int n = 3; n <= 6; ++n) s << n << " 0 -1 -1 -1 -1 -1\n";
    s << "2 40 8 2 60 90 1000 0 0 0 0 0 0 0 1\n";
    s << "2 30 0 3 40 0 1000 0 0 0 0 0 0 0 4\n";
    s << "1 20500 7880 80 20000 40000 15000 0 0 0 0 0 0 0 0\n";
    s << "1 1 3 1 0 0 0 0 0 0 0 0 0\n2 2 4 1 0 0 0 0 0 0 0 0 0\n";
    s << "3 3 5 2 0 0 0 0 0 0 0 0 0\n4 4 6 2 0 0 0 0 0 0 0 0 0\n";
    s << "5 3 4 3 0 0 0 0 0 0 0 0 0\n6 5 6 3 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "4\n3 490 490\n4 490 490\n5 490 490\n6 490 490\n"}, {}, {0, 0, 1, 2, 3, 4}, {}};
    const double beam = 20500.0 * 80.0 / 400.0;   // E A / L of a floor beam
    m.reference.mass = std::vector<double>(4, 490.0 / 980.0);
    m.reference.linear = {{beam, -beam, 0, 0}, {-beam, beam, 0, 0}, {0, 0, beam, -beam}, {0, 0, -beam, beam}};
    for (int n = 1; n <= 2; ++n) {
        m.reference.springs.push_back(lawref::Spring::trilinear(0, n, 40.0, 8.0, 2.0, 60.0, 90.0));
        m.reference.springs.push_back(lawref::Spring::bilinear(n, n + 2, 30.0, 3.0, 40.0));
    }
    return m;
}

TEST_F(DriverLaws, PortalFollowsItsColumnsLaws)
{
    // Both storeys yield (at 1.5 and 1.3 cm).
    follows_its_law(scratch(), "portal", portal(), 3.0);
}

// An axial fibre member of element type `type` along X from the fixed
// node 1 to the mass, 500 cm long, of four bilinear fibres of 0.25 cm² at
// (±1, ±1) (E 20000, E2 = E / 100, fy 50), bilinear: ka up to A fy, then kb.
constexpr double FIBRE_E = 20000.0, FIBRE_A = 1.0, FIBRE_L = 500.0, FIBRE_FY = 50.0;
Model axial_fibre_member(int type, const char* title, double ka, double kb)
{
    const double E = FIBRE_E, A = FIBRE_A, L = FIBRE_L;
    std::ostringstream s;
    s.precision(17);
    s << "1\n" << title << "\n2 1 1 2 0 0\n1 -" << L << " 0 0 0\n2 0 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    s << type << " " << E << " " << E / 2.6 << " " << A << " 1 1 1 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, fixture::four_fibre_section_file(E, FIBRE_FY)};
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    m.reference.springs = {lawref::Spring::bilinear(0, 1, ka, kb, A * FIBRE_FY)};
    return m;
}

// The fibre bar (element type 11): axial, it is its two end sections of
// 0.03 of its length in series with the elastic segments between them, E A
// of the element. Both sections carry one force, so the bar is bilinear:
// E A / L up to A fy, then 1 / (Le / (E A) + Ls / (E2 A)) with Ls, Le the
// section and segment lengths (the division's single-precision fractions).
Model fibre_bar()
{
    const double E = FIBRE_E, A = FIBRE_A, L = FIBRE_L;
    const double Ls = 2.0 * double(0.03f) * L, Le = 2.0 * double(0.47f) * L;
    const double ka = 1.0 / (Le / (E * A) + Ls / (E * A)), kb = 1.0 / (Le / (E * A) + Ls / (E / 100 * A));
    return axial_fibre_member(11, "fibre bar", ka, kb);
}

TEST_F(DriverLaws, FibreBarFollowsItsFibresLaw)
{
    // It yields at 1.25 cm.
    follows_its_law(scratch(), "fibre bar", fibre_bar(), 3.0);
}

// A fibre buckling member (element type 18, model 13) along X from the
// fixed node 1 to the mass, 500 cm long, on the fibre bar's section: axial,
// its half chain is two elastic segments of 0.24 of its length at E A in
// series with its fibre segment of 0.02 (the division's single-precision
// fractions), so that the member is bilinear: 0.5 / (Le / (E A) + Ls /
// (E A)) up to A fy, then with E / 100 over Ls. Its slenderness of 500
// leaves it a bow of 5e-5 cm, which the code without geometric terms
// does not see.
Model fibre_brace()
{
    const double E = 20000.0, A = 1.0, L = 500.0, fy = 50.0;
    std::ostringstream s;
    s.precision(17);
    s << "1\nfibre brace\n2 1 1 2 0 0\n1 -" << L << " 0 0 0\n2 0 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    s << "13 " << E << " " << E / 2.6 << " " << A << " 0 1 1 0 0 0 0 0 0 0 1\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, fixture::four_fibre_section_file(E, fy)};
    const double Le = 2.0 * double(0.24f) * L, Ls = double(0.02f) * L;
    const double ka = 0.5 / (Le / (E * A) + Ls / (E * A)), kb = 0.5 / (Le / (E * A) + Ls / (E / 100 * A));
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    m.reference.springs = {lawref::Spring::bilinear(0, 1, ka, kb, A * fy)};
    return m;
}

TEST_F(DriverLaws, FibreBraceFollowsItsFibresLaw)
{
    // It yields at 1.25 cm.
    follows_its_law(scratch(), "fibre brace", fibre_brace(), 3.0);
}

// The fibre element (type 15) of the same fibres at both ends: axial, both
// ends take the bar's one strain, so it is bilinear, E A / L up to A fy,
// then E2 A / L.
Model fibre_element_bar()
{
    const double E = FIBRE_E, A = FIBRE_A, L = FIBRE_L;
    return axial_fibre_member(15, "fibre element bar", E * A / L, E / 100 * A / L);
}

TEST_F(DriverLaws, FibreElementBarFollowsItsFibresLaw)
{
    // It yields at 1.25 cm.
    follows_its_law(scratch(), "fibre element bar", fibre_element_bar(), 3.0);
}

// A cantilever column of one plastic-hinge member (element type 16) from
// the fixed node 1 up to the mass, which moves in X and turns about Y: its
// tip free to turn, only the base hinge carries a moment, P H. The hinge
// (function 12, axial capacity far beyond) is rigid (1e10) in bending up
// to Mp, then keeps a least tangent of 1e-2: at the tip, the column's
// bending and the hinge in series, k1 = 4π² up to Mp / H = 2 k1 (2 cm),
// then 1 / (H³ / 3 E I + H² / 1e-2). Its surface does not move with the
// hinge's hardening, which the reference's kinematic spring does: they
// differ by 1e-2 times the hinge's plastic turn, below 1e-7 of Mp.
Model hinge_cantilever()
{
    const double E = 20500.0, K_hinge = 1e10, floor = 1e-2;
    const double I = H * H * H / (3.0 * E * (1.0 / k1 - H * H / K_hinge));
    const double Mp = Qy * H;
    const double k2 = 1.0 / (H * H * H / (3.0 * E * I) + H * H / floor);
    std::ostringstream s;
    s.precision(17);
    s << "1\nhinge cantilever\n2 1 1 2 0 0\n1 0 0 0 0\n2 0 0 " << H << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 0 -1\n";
    s << "31 " << E << " " << E / 2.6 << " 100 " << 2 * I << " " << I << " " << I << " 0 0 0 0 0 0 0 0\n0 0 0 0 1 1\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, fixture::hinge_section_file(Mp)};
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    m.reference.springs = {lawref::Spring::bilinear(0, 1, k1, k2, Qy)};
    return m;
}

TEST_F(DriverLaws, HingeCantileverFollowsItsHingeLaw)
{
    // The hinge yields at 2 cm. The tip's rotation has no mass: the
    // iteration converges at every step all the same, none left to the
    // implicit pass.
    const std::vector<History> h = follows_its_law(scratch(), "hinge cantilever", hinge_cantilever(), 3.0);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].implicit_steps, 0);
}

// A hinge buckling brace (element type 19) along X from the fixed node 1
// to the mass: pulled and pushed along its axis without geometric terms
// (code 9) its hinge sees the axial force alone, so the brace is its half
// chain's elastic segments (E A over half its length) and the hinge's
// axial spring in series, halved for the two halves: k1 up to the hinge's
// Np = Qy (2 cm), then the hinge's least tangent of 1e-5 in series. Its
// surface does not move with that tangent, the reference's kinematic
// spring's does: they differ by the tangent times the plastic stretch,
// below 1e-6 of Qy (with a least tangent of 1e-2 they would differ by 0.2 %
// of the peak).
Model hinge_brace()
{
    const double E = 20500.0, L = 500.0, I = 50.0, K_hinge = 1e10, floor = 1e-5;
    const double A = L / (E * (1.0 / k1 - 2.0 / K_hinge));
    const double k2 = 1.0 / (L / (E * A) + 2.0 / floor);
    std::ostringstream s;
    s.precision(17);
    s << "1\nhinge brace\n2 1 1 2 0 0\n1 -" << L << " 0 0 0\n2 0 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    s << "33 " << E << " " << E / 2.6 << " " << A << " 0 " << I << " " << I << " 0 0 0 0 0 0 0 1\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, fixture::hinge_section_file(1.0e9, Qy, floor)};
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    m.reference.springs = {lawref::Spring::bilinear(0, 1, k1, k2, Qy)};
    return m;
}

TEST_F(DriverLaws, HingeBraceFollowsItsHingeLaw)
{
    // The hinge yields at 2 cm.
    follows_its_law(scratch(), "hinge brace", hinge_brace(), 3.0);
}

// A storey of one arbitrary member (model 51) along X from the fixed node
// 1 to the mass, 500 cm long: an elastic segment of E A / L = 80 kN/cm in
// series with a spring element of no length on its axis, of a wood or an
// RC rule whose values are scaled as the slip storeys' (stiffnesses by k1
// / 100, forces by 20 k1 / 100, deformations by 20), so that the spring
// passes its first break at 2 cm. The reference's spring is the series
// itself: the rule driven alone in 1000 sub-steps of each of the
// reference's steps, the segment's share solved for at every sub-step.
struct ArbitrarySpringRow {
    const char* name;
    int kind, code;
    std::array<double, 9> line;   // the component line: direction 1 (the axis), then the rule's values
    const char* kinds;            // of the rule's values: k a stiffness, f a force, d a deformation, else kept
    std::function<slipfix::Spring(const std::array<double, 9>&)> rule;
};

constexpr double SEGMENT_E = 40000.0, SEGMENT_A = 1.0, SEGMENT_L = 500.0;

Model arbitrary_spring_storey(const ArbitrarySpringRow& r)
{
    const double a = k1 / 100.0, ke = SEGMENT_E * SEGMENT_A / SEGMENT_L;
    std::array<double, 9> p = r.line;
    const std::string_view kinds = r.kinds;
    for (std::size_t k = 1; k < 9 && k <= kinds.size(); ++k)
        p[k] *= kinds[k - 1] == 'k' ? a : kinds[k - 1] == 'f' ? 20.0 * a : kinds[k - 1] == 'd' ? 20.0 : 1.0;
    std::ostringstream s;
    s.precision(17);
    s << "1\narbitrary spring storey\n2 1 1 2 0 0\n1 -" << SEGMENT_L << " 0 0 0\n2 0 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    s << "51 " << SEGMENT_E << " " << SEGMENT_E / 2.6 << " " << SEGMENT_A << " 2 1 1 0 0 0 0 0 0 0 0\n2 0 1\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, seriesfix::one_spring_section(r.kind, r.code, p)};
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    // The rule's first stiffness is the line's first value after the
    // direction.
    const double K1 = p[1];
    m.reference.springs = {
        lawref::Spring::of_rule(0, 1, seriesfix::series_spring(r.rule(p), ke), 1000, 1.0 / (1.0 / K1 + 1.0 / ke))};
    return m;
}

TEST_F(DriverLaws, ArbitrarySpringStoreysFollowTheirSeriesLaws)
{
    // The line's values as the section file gives them, and the rule's
    // slots they fill: the wood rules' K1, K2 (, K3), Q1 (, Q2) in slots 1
    // to 5; the RC rules' in slots 2 to 7 (slot 1 the direction).
    auto wood_slots = [](const std::array<double, 9>& p) {
        slipfix::Places s{};
        for (std::size_t k = 1; k <= 5; ++k) s[k] = p[k];
        return s;
    };
    auto rc_slots = [](const std::array<double, 9>& p) {
        slipfix::Places s{};
        for (std::size_t k = 2; k <= 7; ++k) s[k] = p[k - 1];
        return s;
    };
    const ArbitrarySpringRow rows[] = {
        {"wood slip bilinear", dyn::INTERNAL_WOOD_SPRING, 23, {1, 100, 10, 10, 0, 0, 0, 0, 0}, "kkf",
         [&](const std::array<double, 9>& p) {
             slipfix::Places s = wood_slots(p);
             s[3] = 0.0;
             s[4] = p[3];
             return slipfix::slip_decade_alone(5, s);
         }},
        {"wood slip trilinear", dyn::INTERNAL_WOOD_SPRING, 24, {1, 100, 10, 2, 10, 12, 0, 0, 0}, "kkkff",
         [&](const std::array<double, 9>& p) { return slipfix::slip_decade_alone(6, wood_slots(p)); }},
        {"RC origin-oriented", dyn::INTERNAL_RC_SPRING, 34, {1, 100, 20, 2, 10, 30, 33, 0, 0}, "kkkfff",
         [&](const std::array<double, 9>& p) { return seriesfix::rc_alone(34, rc_slots(p)); }},
        {"RC compression slip", dyn::INTERNAL_RC_SPRING, 38, {1, 5, 100, 5, 0.1, 20, 0, 0, 0}, "kkkdf",
         [&](const std::array<double, 9>& p) { return seriesfix::rc_alone(38, rc_slots(p)); }},
        {"RC tension slip", dyn::INTERNAL_RC_SPRING, 39, {1, 100, 5, 1, 40, 20, 0, 0, 0}, "kkkff",
         [&](const std::array<double, 9>& p) { return seriesfix::rc_alone(39, rc_slots(p)); }},
    };
    // The springs pass their first break at 2 cm, the storey 2 k1 / 80 =
    // 0.99 cm of the segment's later: beyond 3 cm.
    for (const ArbitrarySpringRow& r : rows)
        follows_its_law(scratch(), r.name, arbitrary_spring_storey(r), 3.0, {ITERATION, IMPLICIT},
                        seriesfix::segment_and_spring_model(r.kind));
}

// A brace of one arbitrary member (model 51) along X from the fixed node 1
// to the mass, 500 cm long: a hinge (yield function 12, axial stiffness kN,
// 4 k1 unless given, up to Np = Qy in tension and compression, its bending rigid,
// 1e10, with capacities far beyond; least tangent 1e-5) in series with an
// elastic segment that makes the series k1. Along its axis the hinge sees
// the axial force alone, so the brace is k1 up to Qy (2 cm), then the
// hinge's least tangent in series with the segment. Its surface does not move
// with that tangent, the reference's kinematic spring's does: they differ
// by the tangent times the plastic stretch, below 1e-6 of Qy.
Model arbitrary_hinge_brace(const double kN = 4.0 * k1)
{
    const double E = 20500.0, L = 500.0, floor = 1e-5;
    const double A = L / (E * (1.0 / k1 - 1.0 / kN));
    const double k2 = 1.0 / (L / (E * A) + 1.0 / floor);
    std::ostringstream s;
    s.precision(17);
    s << "1\narbitrary hinge brace\n2 1 1 2 0 0\n1 -" << L << " 0 0 0\n2 0 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n";
    s << "51 " << E << " " << E / 2.6 << " " << A << " 100 50 50 0 0 0 0 0 0 0 0\n2 1 0\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    std::ostringstream section;
    section.precision(17);
    section << "1\n1 3 4";
    for (int k = 2; k <= 20; ++k) section << " 0";
    section << "\n";
    const double stiffness[3] = {kN, 1e10, 1e10}, capacity[3] = {Qy, 1e9, 1e9};
    for (int c = 0; c < 3; ++c) section << "1 12 " << stiffness[c] << " " << floor << " 0 " << capacity[c] << " 0 0 0 0 0\n";
    Model m{{s.str(), "1\n2 980 980\n"}, {}, {0, 1}, section.str()};
    m.reference.mass = {W / 980.0};
    m.reference.linear = {{0.0}};
    m.reference.springs = {lawref::Spring::bilinear(0, 1, k1, k2, Qy)};
    return m;
}

TEST_F(DriverLaws, ArbitraryHingeBraceFollowsItsHingeLaw)
{
    // The hinge yields at 2 cm.
    follows_its_law(scratch(), "arbitrary hinge brace", arbitrary_hinge_brace(), 3.0, {ITERATION, IMPLICIT},
                    seriesfix::hinge_and_segment_model());
}

// A hinge far stiffer than its segment (its bending stiffness, 1e10, the
// plastic-hinge sections' own) has an elastic range far narrower than a
// step's increment: the step that unloads it from its plastic branch must
// still end with the chain balanced on its elastic spring.
TEST_F(DriverLaws, ArbitraryRigidHingeBraceFollowsItsHingeLaw)
{
    for (const double kN : {1e8, 1e10}) {
        SCOPED_TRACE(testing::Message() << "hinge stiffness " << kN);
        follows_its_law(scratch(), "arbitrary rigid hinge brace", arbitrary_hinge_brace(kN), 3.0,
                        {ITERATION, IMPLICIT}, seriesfix::hinge_and_segment_model());
    }
}

// The log names the scheme of every chunk, with the iteration's limits,
// and each step that the implicit pass took over: with one iteration to a
// tolerance no yielding step meets, every such step is named, as many as
// the run counts.
TEST_F(DriverLaws, LogNamesTheSchemeAndTheImplicitSteps)
{
    struct Case {
        const char* name;
        Scheme scheme;
        const char* line;
    };
    const Scheme one_iteration{"one iteration", false, 1, 1.0e-12f, 0.0};
    const Case cases[] = {
        {"iteration", ITERATION, " 解法：反復法（初期剛性の有効行列、反復ごとに部材力を履歴則から、収束しないステップは陰解法）"},
        {"implicit", IMPLICIT, " 解法：陰解法（各ステップ現在の接線剛性で一回の求解、部材力はステップ末に履歴則上、"},
        {"one iteration", one_iteration, " 解法：反復法"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        reset_all();
        const fs::path dir = scratch() / (std::string("log_") + cs.name);
        fs::create_directories(dir);
        Controls c;
        c.analysis = 9;
        c.dt = 0.01f;
        c.steps = 400;
        c.ground = 300.0f;
        c.iroop = cs.scheme.iroop;
        c.eps_v = cs.scheme.eps_v;
        const CaseFolder f = write_case(dir, link_storey(0).frame, c);
        write_file(f.dir / "xeathf.dat", example_wave());
        Window w;
        w.implicit_on = cs.scheme.implicit ? 1 : 0;
        w.setup(f, c.analysis);
        ASSERT_EQ(w.error, 0);
        w.run(100);
        ASSERT_EQ(w.error, 0);
        const std::string log = read_file(dir / "DOUTPUT");
        // One scheme line per chunk of 100 steps.
        std::size_t lines = 0;
        for (std::size_t at = log.find(cs.line); at != std::string::npos; at = log.find(cs.line, at + 1)) ++lines;
        EXPECT_EQ(lines, 4u);
        const std::string step_line = " 陰解法で計算するステップ:";
        std::size_t named = 0;
        for (std::size_t at = log.find(step_line); at != std::string::npos; at = log.find(step_line, at + 1)) ++named;
        EXPECT_EQ(named, std::size_t(w.implicit_count));
        if (cs.scheme.iroop == 1) {
            EXPECT_GT(named, 0u);
        } else {
            EXPECT_EQ(named, 0u);
        }
    }
}

}  // namespace

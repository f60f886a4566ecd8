// The static shear spring rules increment by increment: rule 7 against its
// trilinear skeleton and origin-oriented unloading traced by hand and its
// curve in closed form along coarse paths, the
// modified R-O law against its closed form and a finite-difference
// tangent, and, for every static form, antisymmetry (a negated history
// gives negated forces and equal stiffnesses), zero increments that move
// nothing, and a first call that applies its increment.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"
#include "platform/testkit/testkit.h"
#include "statsolve/core/members/static_springs.h"

namespace {

using dyn::ShearSpringState;

// K1 100, K2 10, K3 1, Q1 1, Q2 2, Q3 3: the skeleton breaks at
// δ1 = 0.01, δ2 = 0.01 + 1/10 = 0.11, δ3 = 0.11 + 1/1 = 1.11.
dyn::ElementData rule7_element(int code)
{
    dyn::ElementData e;
    e.NM_TYPE = code;
    e.place(1) = 100.0; e.place(2) = 10.0; e.place(3) = 1.0; e.place(4) = 1.0; e.place(5) = 2.0;
    e.place(7) = 3.0;
    return e;
}

// Skeleton force of rule 7 at deformation x >= 0, up to the plateau.
double skeleton7(double x)
{
    if (x <= 0.01) return 100.0 * x;
    if (x <= 0.11) return 1.0 + 10.0 * (x - 0.01);
    if (x <= 1.11) return 2.0 + (x - 0.11);
    return 3.0 + statsolve::RULE7_PLATEAU_SINGLE * (x - 1.11);
}

// One spring and its deformations (y, z) at the start of the next increment.
struct Spring {
    dyn::ElementData element;
    ShearSpringState state;
    double y = 0.0, z = 0.0;
};

using Form = std::function<void(ShearSpringState&, const dyn::ElementData&, Vec1<const double>, Vec1<const double>)>;

void push(Spring& s, const Form& form, double dy, double dz)
{
    std::array<double, 12> du{}, u{};
    du[7] = dy; du[8] = dz;
    u[7] = s.y; u[8] = s.z;
    form(s.state, s.element, Vec1<const double>(du.data(), 12), Vec1<const double>(u.data(), 12));
    s.y += dy;
    s.z += dz;
}

Spring set_up_rule7(int code)
{
    Spring s;
    s.element = rule7_element(code);
    // The type-2 set-up leaves a rule-7 spring at -1 with its first stiffness.
    s.state.state(1) = s.state.state(2) = statsolve::t02_start_state(code);
    return s;
}

TEST(ShearRule7Static, HistoryFollowsSkeletonAndOriginLinesTracedByHand)
{
    Spring s = set_up_rule7(27);
    const Form y = statsolve::SHEAR_RULE_7_Y_STATIC;
    // First call from the set-up's state: started and the increment applied.
    push(s, y, 0.005, 0.0);
    EXPECT_EQ(s.state.state(1), 0);
    EXPECT_NEAR(s.state.force(1), 0.5, 1e-12);
    EXPECT_NEAR(s.state.tangent(1), 100.0, 1e-12);
    // Past δ1 and past δ2 in single increments: on the skeleton each time.
    push(s, y, 0.015, 0.0);
    EXPECT_EQ(s.state.state(1), 1);
    EXPECT_NEAR(s.state.force(1), skeleton7(0.02), 1e-12);
    push(s, y, 0.2, 0.0);
    EXPECT_EQ(s.state.state(1), 2);
    EXPECT_NEAR(s.state.force(1), skeleton7(0.22), 1e-12);
    EXPECT_NEAR(s.state.tangent(1), 1.0, 1e-12);
    // A zero increment is no reversal.
    push(s, y, 0.0, 0.0);
    EXPECT_EQ(s.state.state(1), 2);
    EXPECT_NEAR(s.state.force(1), skeleton7(0.22), 1e-12);
    // Unloading: the secant through the origin, the force moved by it.
    const double F = skeleton7(0.22), secant = F / 0.22;
    push(s, y, -0.05, 0.0);
    EXPECT_EQ(s.state.state(1), 5);
    EXPECT_NEAR(s.state.tangent(1), secant, 1e-12);
    EXPECT_NEAR(s.state.force(1), secant * 0.17, 1e-12);
    // Reloading along the same line past the reversal point: back on the
    // third branch exactly where the skeleton is.
    push(s, y, 0.06, 0.0);
    EXPECT_EQ(s.state.state(1), 2);
    EXPECT_NEAR(s.state.force(1), skeleton7(0.23), 1e-12);
    // On to the plateau.
    push(s, y, 1.0, 0.0);
    EXPECT_EQ(s.state.state(1), 7);
    EXPECT_NEAR(s.state.force(1), skeleton7(1.23), 1e-12);
    EXPECT_NEAR(s.state.tangent(1), statsolve::RULE7_PLATEAU_SINGLE, 1e-18);
    // Reversal on the plateau: like every reversal, onto the line through
    // the origin and the reversal point, the force on it at once.
    const double Fp = skeleton7(1.23);
    push(s, y, -0.1, 0.0);
    EXPECT_EQ(s.state.state(1), 5);
    EXPECT_NEAR(s.state.tangent(1), Fp / 1.23, 1e-12);
    EXPECT_NEAR(s.state.force(1), Fp / 1.23 * 1.13, 1e-12);
    // Through the origin to the mirrored reversal force: the plateau it had
    // left, mirrored, with the double-precision plateau stiffness.
    const double k5 = Fp / 1.23, F5 = s.state.force(1);
    push(s, y, -2.5, 0.0);
    EXPECT_EQ(s.state.state(1), 8);
    const double trial = F5 - k5 * 2.5;
    EXPECT_NEAR(s.state.force(1), -Fp + (trial + Fp) / k5 * statsolve::RULE7_PLATEAU_DOUBLE, 1e-12);
    EXPECT_NEAR(s.state.tangent(1), statsolve::RULE7_PLATEAU_DOUBLE, 1e-18);
    // The z component of the y-only form was never touched.
    EXPECT_EQ(s.state.state(2), -1);
    EXPECT_EQ(s.state.force(2), 0.0);
}

TEST(ShearRule7Static, CoarseStepsEndOnTheRulesCurve)
{
    springs::shear_origin::expect_steps_end_on_the_law(statsolve::SHEAR_RULE_7_Y_STATIC);
}

TEST(ShearRule7Static, ThirdBranchReachesThePlateauOnlyAtQ3)
{
    // From the third branch an increment that stays below Q3 stays on it.
    Spring s = set_up_rule7(27);
    const Form y = statsolve::SHEAR_RULE_7_Y_STATIC;
    push(s, y, 0.02, 0.0);
    push(s, y, 0.2, 0.0);
    EXPECT_EQ(s.state.state(1), 2);
    push(s, y, 0.03, 0.0);
    EXPECT_EQ(s.state.state(1), 2);
    EXPECT_NEAR(s.state.force(1), skeleton7(0.25), 1e-12);
    EXPECT_NEAR(s.state.tangent(1), 1.0, 1e-12);
}

// The log of rule 7 in the dynamic solver's form and in the static one,
// history by history (y increments): the dynamic form writes one line at
// an unloading from the positive second slope, its secant through the
// origin (the force at the reversal over its deformation), the increment
// and their product, once however far the increment carries the spring
// past the origin and the mirrored breaks and however many steps follow
// on the origin line; an unloading from any other branch writes nothing.
// The static form writes nothing, and the two leave the same forces,
// states and stiffnesses on these histories, which take no plateau from
// the origin line and no zero increment. Skeleton: 1 + 10 (x - 0.01)
// from 0.01, 2 + (x - 0.11) from 0.11.
TEST(ShearRule7Static, OnlyTheDynamicFormLogsUnloadingFromTheSecondSlope)
{
    struct Row {
        const char* name;
        std::vector<double> increments;
        std::string dynamic_log;
    };
    const Row rows[] = {
        // At 0.06 the force is 1.5: secant 25.
        {"unloading from the second slope", {0.06, -0.02}, "     25.0000     -0.0200     -0.5000\n"},
        {"one increment through the origin past both mirrored breaks", {0.06, -0.56},
         "     25.0000     -0.5600    -14.0000\n"},
        {"steps on along the origin line and back", {0.06, -0.01, -0.01, -0.01, 0.01},
         "     25.0000     -0.0100     -0.2500\n"},
        // Reloaded past 0.06 back onto the second slope, unloaded at 0.08
        // (1.7): secant 21.25.
        {"every unloading from the second slope", {0.06, -0.02, 0.04, -0.03},
         "     25.0000     -0.0200     -0.5000\n     21.2500     -0.0300     -0.6375\n"},
        {"from the third slope", {0.5, -0.1}, ""},
        {"from the plateau", {1.5, -0.1}, ""},
        {"from the negative second slope", {-0.06, 0.02}, ""},
        {"from the negative third slope", {-0.5, 0.1}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Spring dynamic = set_up_rule7(27), quiet = set_up_rule7(27);
        std::string dynamic_log, static_log;
        {
            fixture::reset_all();
            fixture::LogCapture log(testkit::scratch());
            for (double d : row.increments) push(dynamic, dyn::SHEAR_RULE_7_Y, d, 0.0);
            dynamic_log = log.text();
        }
        {
            fixture::reset_all();
            fixture::LogCapture log(testkit::scratch());
            for (double d : row.increments) push(quiet, statsolve::SHEAR_RULE_7_Y_STATIC, d, 0.0);
            static_log = log.text();
        }
        EXPECT_EQ(dynamic_log, row.dynamic_log);
        EXPECT_EQ(static_log, "");
        EXPECT_EQ(quiet.state.state(1), dynamic.state.state(1));
        EXPECT_EQ(quiet.state.force(1), dynamic.state.force(1));
        EXPECT_EQ(quiet.state.tangent(1), dynamic.state.tangent(1));
    }
}

// Drives two springs through a history and its negation, comparing each
// step.
// The history: a few hand-picked steps (zero increments among them), then
// cycles of growing amplitude in uneven steps, so that every branch is
// left in both directions.
std::vector<double> mixed_history()
{
    std::vector<double> h = {0.004, 0.02, 0.1, 0.0, -0.05, -0.3, 0.12, 0.0, 1.4, -0.02,
                             -0.4, 0.6, -3.0, 0.0, 0.3, 2.5, -0.7, 1e-3, -1e-3, 4.0};
    for (int i = 0; i < 400; ++i)
        h.push_back(0.002 * (1 + i / 40) * std::sin(0.37 * i) * (0.2 + std::abs(std::sin(0.11 * i))));
    return h;
}

void expect_antisymmetric(Spring up, Spring down, const Form& form)
{
    const std::vector<double> history = mixed_history();
    for (std::size_t i = 0; i < history.size(); ++i) {
        SCOPED_TRACE(i);
        const double dy = history[i], dz = 0.5 * history[(i + 3) % history.size()];
        push(up, form, dy, dz);
        push(down, form, -dy, -dz);
        for (int c = 1; c <= 2; ++c) {
            EXPECT_NEAR(down.state.force(c), -up.state.force(c), 1e-9 * (1 + std::abs(up.state.force(c))));
            EXPECT_NEAR(down.state.tangent(c), up.state.tangent(c), 1e-9 * (1 + std::abs(up.state.tangent(c))));
        }
    }
}

// Three-point S-slip: K0 100, K1 10, K2 2, K3 0.5 (value 10), Ks 5 (value
// 8), Q1 1, Q2 2, Q3 3 (value 9). Skeleton breaks at δ1 = 0.01, δ2 = 0.11,
// δ3 = 0.61.
Spring set_up_sslip3(int code)
{
    Spring s;
    dyn::ElementData& e = s.element;
    e.NM_TYPE = code;
    e.place(1) = 100.0; e.place(2) = 10.0; e.place(3) = 2.0; e.place(10) = 0.5; e.place(8) = 5.0;
    e.place(4) = 1.0; e.place(5) = 2.0; e.place(9) = 3.0;
    return s;  // state words 0, as the type-2 set-up leaves them
}

double skeleton3(double x)  // x >= 0
{
    if (x <= 0.01) return 100.0 * x;
    if (x <= 0.11) return 1.0 + 10.0 * (x - 0.01);
    if (x <= 0.61) return 2.0 + 2.0 * (x - 0.11);
    return 3.0 + 0.5 * (x - 0.61);
}

// A form driven along the member axis by what push gives the y direction.
Form axial_driven(const Form& form)
{
    return [form](ShearSpringState& s, const dyn::ElementData& e, Vec1<const double> du, Vec1<const double> u) {
        std::array<double, 12> a{}, b{};
        a[6] = du(8);
        b[6] = u(8);
        form(s, e, Vec1<const double>(a.data(), 12), Vec1<const double>(b.data(), 12));
    };
}

void expect_sslip3_trace(Spring s, const Form& y)
{
    struct Row { double dy; int state; double force, stiffness; };
    const Row rows[] = {
        {0.005, 10, skeleton3(0.005), 100.0},  // first call: started, the increment applied with K0
        {0.015, 1, skeleton3(0.02), 10.0},
        {-0.005, 3, 1.1 - 100.0 * 0.005, 100.0},  // unloading with K0 from the first branch
        // Past zero force at 0.009 within the step: slip from there.
        {-0.008, 4, -5.0 * (0.009 - 0.007), 5.0},
        {0.0, 4, -0.01, 5.0},  // a zero increment moves nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dy);
        push(s, y, r.dy, 0.0);
        EXPECT_EQ(s.state.state(1), r.state);
        EXPECT_NEAR(s.state.force(1), r.force, 1e-12);
        EXPECT_NEAR(s.state.tangent(1), r.stiffness, 1e-12);
    }
    // The y-only form leaves the z stiffness at 0.
    EXPECT_EQ(s.state.tangent(2), 0.0);
    // Slipping on past zero deformation: reloading along the line from the
    // slip line's value at zero deformation, G, to the negative side's first
    // break (-δ1, -Q1), which that side never passed.
    push(s, y, -0.015, 0.0);  // deformation 0.007 -> -0.008
    EXPECT_EQ(s.state.state(1), 5);
    const double G = -0.01 - 5.0 * 0.007;
    const double k = (-1.0 - G) / -0.01;
    EXPECT_NEAR(s.state.tangent(1), k, 1e-9);
    EXPECT_NEAR(s.state.force(1), G + k * -0.008, 1e-12);
    // On past that break within the step: the negative skeleton.
    push(s, y, -0.005, 0.0);  // -> -0.013
    EXPECT_EQ(s.state.state(1), 1);
    EXPECT_NEAR(s.state.force(1), -skeleton3(0.013), 1e-12);
    EXPECT_NEAR(s.state.tangent(1), 10.0, 1e-12);
    push(s, y, -0.01, 0.0);
    EXPECT_EQ(s.state.state(1), 1);
    EXPECT_NEAR(s.state.force(1), -skeleton3(0.023), 1e-12);
    EXPECT_NEAR(s.state.tangent(1), 10.0, 1e-12);
}

TEST(ShearSslip3Static, SkeletonUnloadingSlipAndReloadingTracedByHand)
{
    // The y-only form, and the axial form on the same fields.
    expect_sslip3_trace(set_up_sslip3(26), statsolve::SHEAR_RULE_SSLIP3_Y_STATIC);
    expect_sslip3_trace(set_up_sslip3(6), axial_driven(statsolve::SHEAR_RULE_SSLIP3_X_STATIC));
}

// Modified R-O record: A1..A5 at values 4..8 (P(d) = 1 - 2 d + 3 d² - 0.5 d³
// + 0.1 d⁴), E = 50 (element value 9), L = 10.
dyn::RoModel ro_model()
{
    dyn::RoModel r;
    r(4) = 1.0; r(5) = 2.0; r(6) = 3.0; r(7) = 0.5; r(8) = 0.1;
    return r;
}

double ro_force(double x)  // x = deformation / L
{
    const double d = std::abs(x);
    const double P = 1.0 - 2.0 * d + 3.0 * d * d - 0.5 * d * d * d + 0.1 * d * d * d * d;
    return (x < 0 ? -1.0 : 1.0) * 50.0 * d * P;
}

Form mod_ro_form()
{
    static const dyn::RoModel model = ro_model();
    return [](ShearSpringState& s, const dyn::ElementData& e, Vec1<const double> du, Vec1<const double> u) {
        statsolve::SHEAR_RULE_MOD_RO_STATIC(s, e, model, 10.0, du, u);
    };
}

Spring set_up_mod_ro()
{
    Spring s;
    s.element.NM_TYPE = 12;
    s.element.place(9) = 50.0;
    return s;
}

TEST(ModifiedRoStatic, FollowsItsCurveBothWaysWithTheSignOfTheDeformation)
{
    Spring s = set_up_mod_ro();
    const Form f = mod_ro_form();
    const double steps[] = {0.5, 1.0, -0.3, -2.5, 0.0, 0.7, 3.0};
    for (double dy : steps) {
        SCOPED_TRACE(dy);
        const double before = s.state.force(1);
        push(s, f, dy, 0.0);
        if (dy == 0.0) {
            EXPECT_EQ(s.state.force(1), before);
            continue;
        }
        const double x = s.y / 10.0;
        EXPECT_NEAR(s.state.force(1), ro_force(x), 1e-12);
        // Tangent: the slope of the curve, by central differences in x.
        const double h = 1e-6;
        const double slope = (ro_force(x + h) - ro_force(x - h)) / (2 * h) / 10.0;
        EXPECT_NEAR(s.state.tangent(1), slope, 1e-6 * (1 + std::abs(slope)));
    }
    EXPECT_EQ(std::abs(s.state.state(1)), 10);
    // The first call already applied its increment; z never moved.
    EXPECT_EQ(s.state.force(2), 0.0);
}

TEST(ModifiedRoStatic, StartsFromEitherSetUpState)
{
    for (int start : {0, -1}) {
        SCOPED_TRACE(start);
        Spring s = set_up_mod_ro();
        s.state.state(1) = s.state.state(2) = start;
        push(s, mod_ro_form(), 0.4, -0.2);
        EXPECT_NEAR(s.state.force(1), ro_force(0.04), 1e-12);
        EXPECT_NEAR(s.state.force(2), ro_force(-0.02), 1e-12);
    }
}

// Modified bilinear record: break strain 0.01 (value 1), C2 400, C1 300
// (values 4, 5), the damping table (values 10 to 12, 16 to 19, 22 to 24).
dyn::RoModel bilinear_model()
{
    dyn::RoModel r;
    r(1) = 0.01; r(4) = 400.0; r(5) = 300.0;
    r(10) = 0.005; r(11) = 0.02; r(12) = 0.05;
    r(16) = 0.1; r(17) = 2.0; r(18) = 0.11; r(19) = 1.0; r(22) = 0.125; r(23) = 0.5; r(24) = 0.14;
    return r;
}

// Through the static dispatch as the loops run a non-slip code: the
// end-force routine first advances the forces by the current stiffnesses,
// then the rule.
Form dispatch_form(const dyn::RoModel& model, double length)
{
    return [model, length](ShearSpringState& s, const dyn::ElementData& e, Vec1<const double> du,
                           Vec1<const double> u) {
        for (int c = 1; c <= 2; ++c) s.force(c) += s.tangent(c) * dyn::relative_component(du, c + 1);
        statsolve::UPDATE_STATE_T02_STATIC(s, e, model, length, du, u);
    };
}

// A modified bilinear spring (code 11, or any other decade-1 code but 12)
// after its set-up: the rule's first call made there.
Spring set_up_mod_bilinear(int code)
{
    Spring s;
    s.element.NM_TYPE = code;
    push(s, dispatch_form(bilinear_model(), 10.0), 0.0, 0.0);
    return s;
}

TEST(ModifiedBilinearStatic, FirstStepAfterTheSetUpFollowsTheSkeleton)
{
    Spring s = set_up_mod_bilinear(11);
    EXPECT_EQ(s.state.state(1), 100);
    push(s, dispatch_form(bilinear_model(), 10.0), 0.05, 0.0);
    // Strain 0.005 below the break: F = L C2 x^0.70 (the exponent in single
    // precision), on the positive skeleton.
    EXPECT_EQ(s.state.state(1), 10);
    EXPECT_NEAR(s.state.force(1), 10.0 * 400.0 * std::pow(0.005, static_cast<double>(0.70f)), 1e-9);
}

TEST(StaticShearRules, NegatedHistoryGivesNegatedForcesForEveryForm)
{
    struct Case { const char* name; Spring spring; Form form; };
    const Case cases[] = {
        {"rule 7 y and z", set_up_rule7(7), statsolve::SHEAR_RULE_7_YZ_STATIC},
        {"rule 7 y", set_up_rule7(27), statsolve::SHEAR_RULE_7_Y_STATIC},
        {"rule 7 z", set_up_rule7(27), statsolve::SHEAR_RULE_7_Z_STATIC},
        {"modified R-O", set_up_mod_ro(), mod_ro_form()},
        {"three-point S-slip y and z", set_up_sslip3(6), statsolve::SHEAR_RULE_SSLIP3_YZ_STATIC},
        {"three-point S-slip z", set_up_sslip3(36), statsolve::SHEAR_RULE_SSLIP3_Z_STATIC},
        {"three-point S-slip, axial", set_up_sslip3(6), axial_driven(statsolve::SHEAR_RULE_SSLIP3_X_STATIC)},
        {"modified bilinear", set_up_mod_bilinear(11), dispatch_form(bilinear_model(), 10.0)},
        {"modified bilinear, code 13", set_up_mod_bilinear(13), dispatch_form(bilinear_model(), 10.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_antisymmetric(c.spring, c.spring, c.form);
    }
}

TEST(StaticShearRules, ZeroIncrementMovesNoComponent)
{
    struct Case { const char* name; Spring spring; Form form; };
    const Case cases[] = {
        {"rule 7", set_up_rule7(7), statsolve::SHEAR_RULE_7_YZ_STATIC},
        {"modified R-O", set_up_mod_ro(), mod_ro_form()},
        {"three-point S-slip", set_up_sslip3(6), statsolve::SHEAR_RULE_SSLIP3_YZ_STATIC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spring s = c.spring;
        push(s, c.form, 0.3, -0.2);
        const ShearSpringState before = s.state;
        push(s, c.form, 0.0, 0.0);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(s.state.state(k), before.state(k));
            EXPECT_EQ(s.state.force(k), before.force(k));
            EXPECT_EQ(s.state.tangent(k), before.tangent(k));
        }
        EXPECT_EQ(s.state.memory_words, before.memory_words);
    }
}

}  // namespace

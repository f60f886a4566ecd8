// statsolve/core/members/static_springs.cpp
#include "statsolve/core/members/static_springs.h"

#include <cmath>

#include "structure/hysteresis/law_step.h"
#include "structure/hysteresis/shear_modified.h"
#include "structure/hysteresis/spring_dispatch.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"

namespace statsolve {

namespace {

// Advances the shear springs of type 2 members by one increment under the hysteresis rule their
// NM_TYPE selects. UPDATE_STATE_T02_STATIC chooses the rule; rule 7 and the S-slip rule go through
// a form that starts an unstarted spring and then steps the wanted components from the
// displacement u by du, and codes without a static form go to the shared dispatch. State, tangent,
// force and memory words live in ShearSpringState and carry the history between calls, so
// increments must come once each and in order. SETUP_TWO_NODE_STATIC checks the elements before
// the run.
enum Rule7Word { REVERSAL_FORCE = 1 };

// State 0 is a live state of rule 7, the start on the first stiffness, so it cannot also mean "not
// started"; that is what -1 stands for in rule7_form.
void start7(dyn::ShearSpringState& s, int c, const dyn::SpringParams& p)
{
    s.state(c) = 0;
    s.word(c) = 0;
    s.memory(REVERSAL_FORCE, c) = 0.0;
    s.tangent(c) = p.AK_1;
    s.force(c) = 0.0;
}

// flag 0 both components, 1 y, 2 z.
void rule7_form(int flag, dyn::ShearSpringState& s, const dyn::ElementData& element, Vec1<const double> du,
                Vec1<const double> u)
{
    const dyn::SpringParams& p = dyn::own_spring_params(s, element);
    // With flag 0 both components start together, which also clears the axial force; a
    // single-component form starts its own spring and leaves the other one and the axial force as
    // they are.
    if (flag == 0 && s.state(1) == -1 && s.state(2) == -1) SHEAR_RULE_7_INIT_STATIC(0, p, s);
    else if (flag != 0 && s.state(flag) == -1) SHEAR_RULE_7_INIT_STATIC(flag, p, s);
    for (int c = 1; c <= 2; ++c)
        if (flag == 0 || flag == c)
            SHEAR_RULE_7_STEP_STATIC(s, c, dyn::relative_component(du, c + 1), dyn::relative_component(u, c + 1));
}

double sign_of(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

}  // namespace

// Index 1 or 2 starts one component and 0 starts both. Another value does nothing.
void SHEAR_RULE_7_INIT_STATIC(const int& index, const dyn::SpringParams& params, dyn::ShearSpringState& spring)
{
    if (index == 1 || index == 0) start7(spring, 1, params);
    if (index == 2 || index == 0) start7(spring, 2, params);
    if (index == 0) spring.axial_force = 0.0;
}

void SHEAR_RULE_7_STEP_STATIC(dyn::ShearSpringState& s, const int& c, const double& du, const double& D)
{
    const std::int32_t st = s.state(c);
    // A spring still at -1, or in a state the rule does not have, is left exactly as it is.
    if (st < 0 || st > 8) return;
    // The static form logs nothing, takes up a plateau from the origin line
    // with the double-precision stiffness and is not moved by an increment
    // of exactly 0.
    const dyn::OriginRuleForm quiet{false, RULE7_PLATEAU_DOUBLE, false};
    dyn::SHEAR_RULE_7_STEP(s, c, du, D, quiet);
}

void SHEAR_RULE_7_YZ_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element, Vec1<const double> du,
                            Vec1<const double> u)
{
    rule7_form(0, spring, element, du, u);
}

void SHEAR_RULE_7_Y_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element, Vec1<const double> du,
                           Vec1<const double> u)
{
    rule7_form(1, spring, element, du, u);
}

void SHEAR_RULE_7_Z_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element, Vec1<const double> du,
                           Vec1<const double> u)
{
    rule7_form(2, spring, element, du, u);
}

namespace {

// Memory words of the three-point S-slip rule (see the header).
enum Sslip3Word { P1 = 1, N1 = 4, DP = 7, DN = 8, MP = 9, MN = 10, SAVED_K = 11, SAVED_F = 12 };

// Component c's step, ending on the rule's law whatever its size.
void sslip3_on_the_law(dyn::ShearSpringState& s, int c, double du, double D)
{
    // The callback receives the start deformation before the part of the increment, while the step
    // function takes the increment first, so the two are swapped here. Splitting matters because
    // one call of the step function makes at most one change of state.
    dyn::STEP_ON_THE_LAW(s, D, du, dyn::same_spring_branch(c), [c](dyn::ShearSpringState& t, double at, double part) {
        SHEAR_RULE_SSLIP3_STEP_STATIC(t, c, part, at);
    });
}

// flag 0 both components, 1 y, 2 z.
void sslip3_form(int flag, dyn::ShearSpringState& s, const dyn::ElementData& element, Vec1<const double> du,
                 Vec1<const double> u)
{
    const dyn::SpringParams& p = dyn::own_spring_params(s, element);
    // The start always puts both components in state 10, even for a one-component form, so this
    // test succeeds only on the first call.
    if (s.state(1) <= 0 && s.state(2) <= 0) SHEAR_RULE_INIT_3_STATIC(flag, p, s);
    for (int c = 1; c <= 2; ++c)
        if (flag == 0 || flag == c) sslip3_on_the_law(s, c, dyn::relative_component(du, c + 1),
                                                      dyn::relative_component(u, c + 1));
}

}  // namespace

// Starts both components on the first stiffness with the same break forces on both sides. Index 1
// or 2 only takes the other component's tangent to 0, so that it adds no stiffness; 0 leaves both
// tangents in place.
void SHEAR_RULE_INIT_3_STATIC(const int& index, const dyn::SpringParams& p, dyn::ShearSpringState& s)
{
    for (int c = 1; c <= 2; ++c) {
        s.state(c) = 10;
        s.tangent(c) = p.AK_1;
        s.force(c) = 0.0;
        // The offset 0 addresses words 1 to 3 (positive side) and 3 addresses words 4 to 6
        // (negative side), one word for each break force. They are stored as positive sizes on
        // both sides.
        for (int side : {0, 3}) {
            s.memory(P1 + side, c) = p.Q_1;
            s.memory(P1 + side + 1, c) = p.Q_2;
            s.memory(P1 + side + 2, c) = p.AQPV;
        }
        // The first yield deformation stands in for a reversal that has not happened: with Q_1 50
        // and AK_1 100 it is 0.5. Reloading towards an untouched side then aims at its first yield
        // point.
        s.memory(DP, c) = s.memory(DN, c) = dyn::finite_quotient(p.Q_1, p.AK_1, 0.0);
        s.memory(MP, c) = s.memory(MN, c) = 0.0;
        s.memory(SAVED_K, c) = s.memory(SAVED_F, c) = 0.0;
    }
    if (index == 1) s.tangent(2) = 0.0;
    if (index == 2) s.tangent(1) = 0.0;
}

void SHEAR_RULE_SSLIP3_STEP_STATIC(dyn::ShearSpringState& s, const int& c, const double& du, const double& D)
{
    // A reference, so the helpers below change the stored state through it. The switch has read
    // its value before any of them runs.
    std::int32_t& st = s.state(c);
    // An increment of 0 has no direction and would be taken for a fall, since dir is -1 for
    // everything not above 0.
    if (!((st >= 1 && st <= 7) || st == 10) || du == 0.0) return;
    const dyn::SpringParams& p = s.params;
    // K0 is the elastic stiffness, K1 to K3 the slopes after the first, second and third break,
    // and Ks the slope of the slip line. Q2 and Q3 are kept to recognise untouched break words.
    const double K0 = p.AK_1, K1 = p.AK_2, K2 = p.AK_3, K3 = p.AQPW, Ks = p.ANP, Q2 = p.Q_2, Q3 = p.AQPV;
    const double Fo = s.force(c), k = s.tangent(c);
    const double Ft = Fo + k * du, end = D + du;
    const double dir = du > 0.0 ? 1.0 : -1.0;
    // The side of a force: its sign, and at exactly zero the side the
    // increment leaves, so that a mirrored history takes the mirrored branch.
    const auto side_of = [&](double f) { return f > 0.0 ? 1.0 : (f < 0.0 ? -1.0 : -dir); };
    // The side's break force i (1..3), reversal deformation and memory.
    const auto brk = [&](double sg, int i) -> double& { return s.memory((sg > 0.0 ? P1 : N1) + i - 1, c); };
    const auto rev = [&](double sg) -> double& { return s.memory(sg > 0.0 ? DP : DN, c); };
    const auto mem = [&](double sg) -> double& { return s.memory(sg > 0.0 ? MP : MN, c); };
    double& ks = s.memory(SAVED_K, c);
    double& FB = s.memory(SAVED_F, c);

    // The trial force is stored first, so a branch that returns without a change has completed a
    // step on the current tangent.
    s.force(c) = Ft;
    // Up to the break force B of side sg with stiffness kn into state T: the
    // part of the trial beyond B is carried with kn; true when entered.
    const auto up = [&](double sg, double B, double kn, std::int32_t T) {
        // B is a positive size, so both sides share this test. With k 100, kn 20, B 50 and a trial
        // of 60, the 10 beyond B is 0.1 of deformation and the force becomes 50 + 0.1 x 20 = 52.
        if (sg * Ft < B) return false;
        st = T;
        s.force(c) = sg * B + dyn::finite_quotient(Ft - sg * B, k, 0.0) * kn;
        s.tangent(c) = kn;
        return true;
    };
    // Unloading from skeleton branch i of side sg: K0 from the reversal.
    const auto unload = [&](double sg, int i) {
        // The force and deformation at the start of the step become the side's new break i and
        // reversal point, so a return resumes branch i where it was left. Leaving branch 1 at
        // force 60 and deformation 1.2 stores 60, 1.2 and memory 1.
        st = 3;
        s.tangent(c) = K0;
        s.force(c) = Fo + K0 * du;
        rev(sg) = sg * D;
        brk(sg, i) = sg * Fo;
        mem(sg) = i;
    };
    // A reversal on the slip or reloading line: elastic with K0, the line's
    // stiffness and force kept to return to.
    const auto elastic_reversal = [&](std::int32_t T) {
        // k and Fo are copies taken at the start of the step, so the line's stiffness is still at
        // hand after the tangent has been replaced by K0.
        st = T;
        ks = k;
        s.tangent(c) = K0;
        s.force(c) = Fo + K0 * du;
        FB = Fo;
    };
    // The skeleton point reloading aims at on side sg: the first break while
    // the side never left the first branch, the third once it reached it.
    const auto target_branch = [&](double sg) {
        // The exact comparison works because the word is a plain copy: it holds Q_2 from the start
        // until an unloading from branch 2 writes its force there or entry into state 7 writes Q3.
        const double b2 = brk(sg, 2);
        return b2 == Q2 ? 1 : (b2 == Q3 ? 3 : 2);
    };

    switch (st) {
    case 10:
        // The untouched spring is one straight line between both first breaks, so the direction of
        // the increment, not the sign of the force, tells which break lies ahead.
        up(dir, brk(dir, 1), K1, 1);
        return;
    case 1:
    case 2:
    case 7: {
        const double sg = side_of(Ft);
        // State 7 is the third branch of the skeleton; the memory words count branches 1 to 3.
        const int branch = st == 7 ? 3 : st;
        if (sg * du < 0.0) return unload(sg, branch);
        if (st == 1) up(sg, brk(sg, 2), K2, 2);
        else if (st == 2 && up(sg, brk(sg, 3), K3, 7)) brk(sg, 2) = Q3;
        return;
    }
    case 3: {
        // The side comes from the force at the start, because the trial may already have crossed
        // zero.
        const double sg = side_of(Fo);
        if (sg * du < 0.0) {
            // Unloading stays on K0 until the force reaches zero, and from there the spring slips
            // with Ks.
            if (sg * Ft <= 0.0) {
                st = 4;
                s.tangent(c) = Ks;
            }
            return;
        }
        // The memory names the line to resume: 1 to 3 a skeleton branch, at its stored break
        // force. Any other value returns to the reloading line at the force FB with its saved
        // stiffness.
        const double m = mem(sg);
        if (m == 1.0) up(sg, brk(sg, 1), K1, 1);
        else if (m == 2.0) up(sg, brk(sg, 2), K2, 2);
        else if (m == 3.0) up(sg, brk(sg, 3), K3, 7);
        else if (sg * Ft >= sg * FB) {
            st = 5;
            s.force(c) = FB + dyn::finite_quotient(Ft - FB, k, 0.0) * ks;
            s.tangent(c) = ks;
        }
        return;
    }
    case 4: {
        const double sg = side_of(Ft);
        if (sg * du < 0.0) return elastic_reversal(6);
        // The slip goes on until the deformation has crossed the origin to the side of the force;
        // only then does reloading begin.
        if (sg * end < 0.0) return;
        st = 5;
        const int b = mem(sg) <= 1.0 ? 1 : (mem(sg) == 3.0 ? 3 : 2);
        // G is the slip line's force at zero deformation. The reloading line runs from there to
        // the side's target: with G 10, a break force of 100 and a reversal deformation of 2, the
        // slope is (100 - 10) / 2 = 45, which gives 100 at 2.
        const double G = Ft - k * end;
        s.tangent(c) = dyn::finite_quotient(brk(sg, b) - sg * G, rev(sg), Ks);
        s.force(c) = G + s.tangent(c) * end;
        return;
    }
    case 5: {
        const double sg = side_of(Ft);
        if (sg * du < 0.0) {
            // D - Fo / K0 is where the unloading line meets zero force. With K0 100 and Fo 100, a
            // start at 2 gives 1, still on the loaded side, so state 3 leads to the slip line; a
            // start at 0.5 gives -0.5, and state 6 passes zero without slipping.
            elastic_reversal(sg * (D - Fo / K0) > 0.0 ? 3 : 6);
            // Set after the reversal so that a return in state 3 finds none of the skeleton
            // branches and goes back to the saved line.
            mem(sg) = 4.0;
            return;
        }
        const int b = target_branch(sg);
        if (b == 1) up(sg, brk(sg, 1), K1, 1);
        else if (b == 3) up(sg, brk(sg, 3), K3, 7);
        else up(sg, brk(sg, 2), K2, 2);
        return;
    }
    case 6: {
        const double sg = side_of(Fo);
        if (sg * du > 0.0) {
            if (sg * Ft < sg * FB) return;
            // A non-zero memory means the spring left a reloading line and goes back to it with
            // the saved stiffness; zero means it left the slip line.
            const bool reloading = mem(sg) != 0.0;
            const double kn = reloading ? ks : Ks;
            st = reloading ? 5 : 4;
            s.force(c) = FB + dyn::finite_quotient(Ft - FB, k, 0.0) * kn;
            s.tangent(c) = kn;
            mem(sg) = 0.0;
            return;
        }
        if (sg * Ft > 0.0) return;
        // Through zero force onto the reloading line of the other side.
        st = 5;
        mem(sg) = 0.0;
        const double other = -sg;
        const double G = dyn::finite_quotient(Ft, k, 0.0);
        const double T = brk(other, target_branch(other));
        s.tangent(c) = dyn::finite_quotient(T, rev(other) + sg * (end + G), K0);
        s.force(c) = G * s.tangent(c);
        return;
    }
    default:
        return;
    }
}

void SHEAR_RULE_SSLIP3_YZ_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                 Vec1<const double> du, Vec1<const double> u)
{
    sslip3_form(0, spring, element, du, u);
}

void SHEAR_RULE_SSLIP3_Y_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                Vec1<const double> du, Vec1<const double> u)
{
    sslip3_form(1, spring, element, du, u);
}

void SHEAR_RULE_SSLIP3_Z_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                Vec1<const double> du, Vec1<const double> u)
{
    sslip3_form(2, spring, element, du, u);
}

void SHEAR_RULE_SSLIP3_X_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                Vec1<const double> du, Vec1<const double> u)
{
    // The axial form keeps its history in component 1, the place the y spring has in the other
    // forms, but drives it with the x displacement.
    const dyn::SpringParams& p = dyn::own_spring_params(spring, element);
    if (spring.state(1) <= 0 && spring.state(2) <= 0) SHEAR_RULE_INIT_3_STATIC(1, p, spring);
    sslip3_on_the_law(spring, 1, dyn::relative_component(du, 1), dyn::relative_component(u, 1));
}

void SHEAR_RULE_MOD_BILINEAR_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                                    const dyn::RoModel& model, const double& length, Vec1<const double> du,
                                    Vec1<const double> u)
{
    dyn::SHEAR_RULE_MOD_BILINEAR(spring, element, model, length, du, u);
}

// The factor multiplies E d to give the force, so it is a secant and not a tangent. The sign of x
// is dropped, which makes the curve the same in both directions.
double RO_SECANT_FACTOR_STATIC(const dyn::RoModel& model, const double& x)
{
    const double d = std::abs(x);
    return model(4) - model(5) * d + model(6) * d * d - model(7) * d * d * d + model(8) * d * d * d * d;
}

void SHEAR_RULE_MOD_RO_STATIC(dyn::ShearSpringState& s, const dyn::ElementData& element, const dyn::RoModel& model,
                              const double& length, Vec1<const double> du, Vec1<const double> u)
{
    const dyn::SpringParams& p = dyn::own_spring_params(s, element);
    // Not started: 0, or -1 where a set-up marks its non-linear springs.
    const auto fresh = [](std::int32_t w) { return w == 0 || w == -1; };
    if (fresh(s.state(1)) && fresh(s.state(2))) {
        s.state(1) = s.state(2) = 100;
        for (int k = 1; k <= 5; ++k) s.memory(k, 1) = s.memory(k, 2) = 0.0;
    }
    const double E = p.AQPV;
    for (int c = 1; c <= 2; ++c) {
        const double dx = dyn::relative_component(du, c + 1);
        // A component that does not move keeps its force and tangent. Without a positive length
        // there is no strain to form, and the spring is left unchanged.
        if (dx == 0.0 || !(length > 0.0)) continue;
        std::int32_t& st = s.state(c);
        // The first movement fixes the state at 10 or -10 and later reversals do not change it;
        // force and tangent depend only on the end deformation.
        if (st == 100) st = dx >= 0.0 ? 10 : -10;
        const double end = dyn::relative_component(u, c + 1) + dx;
        const double d = std::abs(end / length);
        // The derivative of d times the secant factor, hence the multipliers 2 to 5. With model(4)
        // 1, model(5) 10 and the rest 0, d 0.01 gives a factor of 0.9 and a slope of 0.8; for E
        // 1000 and length 2 the force is 9 and the tangent 400. The two formulas must be changed
        // together.
        const double slope = model(4) - 2.0 * model(5) * d + 3.0 * model(6) * d * d - 4.0 * model(7) * d * d * d +
                             5.0 * model(8) * d * d * d * d;
        s.tangent(c) = E / length * slope;
        s.force(c) = sign_of(end) * E * d * RO_SECANT_FACTOR_STATIC(model, d);
    }
}

void UPDATE_STATE_T02_STATIC(dyn::ShearSpringState& spring, const dyn::ElementData& element,
                             const dyn::RoModel& model, const double& length, Vec1<const double> du,
                             Vec1<const double> u)
{
    const std::int32_t code = element.NM_TYPE;
    // Codes with a static form of their own are taken first. Code 12 has to be caught here, or the
    // decade test below would send it to the modified bilinear rule.
    switch (code) {
    case 7: SHEAR_RULE_7_YZ_STATIC(spring, element, du, u); return;
    case 27: SHEAR_RULE_7_Y_STATIC(spring, element, du, u); return;
    case 6: SHEAR_RULE_SSLIP3_YZ_STATIC(spring, element, du, u); return;
    case 26: SHEAR_RULE_SSLIP3_Y_STATIC(spring, element, du, u); return;
    case 36: SHEAR_RULE_SSLIP3_Z_STATIC(spring, element, du, u); return;
    case 12: SHEAR_RULE_MOD_RO_STATIC(spring, element, model, length, du, u); return;
    case 37: {
        // The z-only trilinear rule.
        const std::int32_t trilinear_z = 31;
        dyn::APPLY_SPRING_RULE(trilinear_z, spring, element, model, length, du, u);
        return;
    }
    default:
        if (code >= -9 && code <= -1) {
            // The negative codes of the first decade run the Takeda rule
            // of both springs.
            const std::int32_t takeda = 3;
            dyn::APPLY_SPRING_RULE(takeda, spring, element, model, length, du, u);
            return;
        }
        // Integer division leaves codes 10 to 19 here, less the 12 handled above.
        if (code / 10 == 1) return SHEAR_RULE_MOD_BILINEAR_STATIC(spring, element, model, length, du, u);
        dyn::APPLY_SPRING_RULE(code, spring, element, model, length, du, u);
        return;
    }
}

// Rule 7 needs -1 because 0 is one of its working states; the S-slip and modified curve rules take
// 0 as not started.
std::int32_t t02_start_state(std::int32_t code) { return code == 7 || code == 27 ? -1 : 0; }

dyn::RoModel ro_model_of_element(const dyn::SpringFamilyStates& two_node, const dyn::ElementData& element)
{
    dyn::RoModel r;
    const int k = element.ro_index();
    // Each model fills 27 words, so model 2 takes words 28 to 54. The test k >= 1 comes first
    // because k - 1 is converted to an unsigned size; an index outside the table returns the
    // record as constructed.
    if (k >= 1 && 27 * std::size_t(k) <= two_node.ro_models.size())
        for (int i = 1; i <= 27; ++i) r(i) = two_node.ro_models(27 * std::size_t(k - 1) + i);
    return r;
}

void SETUP_TWO_NODE_STATIC(const Array1<dyn::ElementData>& elements, const Array1<dyn::MemberData>& members,
                           const int& count, dyn::ModelTypeTable& model_type_table,
                           dyn::SpringFamilyStates& two_node, std::int32_t& status)
{
    // The shear springs are checked here by the static rule table (every
    // decade-1 code reads its spring model); the shared set-up sees the
    // other types only.
    // Only a model with shear springs needs the copy that hides them.
    bool shear_springs = false;
    for (int m = 1; m <= count && !shear_springs; ++m) shear_springs = members(m).element_type == 2;
    Array1<dyn::MemberData> others;
    if (shear_springs) {
        // The types are changed in a copy, so the caller's members keep type 2 and the loop below
        // can still find them.
        others = members;
        for (int m = 1; m <= count; ++m)
            if (others(m).element_type == 2) others(m).element_type = 0;
    }
    dyn::ParameterC parameter;
    parameter.memb = count;
    dyn::SETUP_SPRING_FAMILY(elements, shear_springs ? others : members, parameter, model_type_table, two_node,
                             status);
    // A failure of the shared set-up skips this loop, and the first bad spring ends it, so status
    // holds the first code found.
    for (int m = 1; m <= count && status == 0; ++m) {
        const dyn::MemberData& md = members(m);
        if (md.inactive != 0 || md.element_type != 2) continue;
        const dyn::ElementData& e = elements(md.nm_element);
        const std::int32_t decade = e.NM_TYPE / 10;
        if (decade == 1) {
            // Both modified rules of this decade are handed the model and the member length, so
            // each is required here before the first step. The length test is written as a
            // negation so that a value that is not a number is refused too.
            const int k = e.ro_index();
            if (k < 1 || 27 * std::size_t(k) > two_node.ro_models.size()) {
                status = dyn::CODE_SPRING_ELEMENT;
                dyn::log_format("(A,I8,A,A)", " エラー：ばね要素のデータが不正です。部材:", m, "  ",
                                "履歴モデルのデータがない。");
            } else if (!(md.length > 0.0)) {
                status = dyn::CODE_SPRING_ELEMENT;
                dyn::log_format("(A,I8,A,A)", " エラー：ばね要素のデータが不正です。部材:", m, "  ",
                                "部材長がない。");
            }
        } else if (e.NM_TYPE >= 0 && decade <= 3) {
            // Reached by codes 0 to 9 and 20 to 39. The sign test is needed because -9 to -1 also
            // divide to decade 0.
            dyn::CHECK_SPRING_PARAMETERS(md.nm_element, e.NM_TYPE, dyn::spring_params(e), status);
        }
    }
}

}  // namespace statsolve

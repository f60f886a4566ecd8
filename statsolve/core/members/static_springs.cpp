// statsolve/core/members/static_springs.cpp
#include "statsolve/core/members/static_springs.h"

#include <cmath>

#include "dynsolve/core/hysteresis/spring_dispatch.h"

namespace statsolve {

namespace {

enum Rule7Word { REVERSAL_FORCE = 1 };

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
    if (flag == 0 && s.state(1) == -1 && s.state(2) == -1) SHEAR_RULE_7_INIT_STATIC(0, p, s);
    else if (flag != 0 && s.state(flag) == -1) SHEAR_RULE_7_INIT_STATIC(flag, p, s);
    for (int c = 1; c <= 2; ++c)
        if (flag == 0 || flag == c)
            SHEAR_RULE_7_STEP_STATIC(s, c, dyn::relative_component(du, c + 1), dyn::relative_component(u, c + 1));
}

double sign_of(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

}  // namespace

void SHEAR_RULE_7_INIT_STATIC(const int& index, const dyn::SpringParams& params, dyn::ShearSpringState& spring)
{
    if (index == 1 || index == 0) start7(spring, 1, params);
    if (index == 2 || index == 0) start7(spring, 2, params);
    if (index == 0) spring.axial_force = 0.0;
}

void SHEAR_RULE_7_STEP_STATIC(dyn::ShearSpringState& s, const int& c, const double& du, const double& D)
{
    std::int32_t& st = s.state(c);
    if (st < 0 || st > 8 || du == 0.0) return;
    const dyn::SpringParams& p = s.params;
    const double K1 = p.AK_1, K2 = p.AK_2, K3 = p.AK_3, Q1 = p.Q_1, Q2 = p.Q_2, Q3 = p.ALFA;
    const double F = s.force(c), k = s.tangent(c);
    const double Ft = F + k * du;
    std::int32_t& m = s.word(c);
    double& Fr = s.memory(REVERSAL_FORCE, c);

    // Onto state T with stiffness kn at break force B on the side sg: the
    // part of the trial beyond B is carried with kn instead of k.
    auto enter = [&](std::int32_t T, double kn, double B, double sg) {
        st = T;
        s.force(c) = sg * B + dyn::finite_quotient(Ft - sg * B, k, 0.0) * kn;
        s.tangent(c) = kn;
    };
    // Unloading towards the origin along the secant; `move` is the
    // stiffness the force moves with in this increment.
    auto reverse = [&](std::int32_t T, std::int32_t memory, bool from_plateau) {
        const double secant = dyn::finite_quotient(F, D, K1);
        const double move = from_plateau ? k : secant;
        Fr = F;
        m = memory;
        st = T;
        s.tangent(c) = secant;
        s.force(c) = F + move * du;
    };
    // A third break force that is not positive leaves the third branch open.
    const bool plateau = Q3 > 0.0;

    switch (st) {
    case 0:
        if (du > 0.0) Ft >= Q1 ? enter(1, K2, Q1, 1.0) : void(s.force(c) = Ft);
        else Ft <= -Q1 ? enter(3, K2, Q1, -1.0) : void(s.force(c) = Ft);
        return;
    case 1:
        if (du < 0.0) reverse(5, 1, false);
        else Ft >= Q2 ? enter(2, K3, Q2, 1.0) : void(s.force(c) = Ft);
        return;
    case 2:
        if (du < 0.0) reverse(5, 2, false);
        else plateau && Ft >= Q3 ? enter(7, RULE7_PLATEAU_SINGLE, Q3, 1.0) : void(s.force(c) = Ft);
        return;
    case 3:
        if (du > 0.0) reverse(6, 3, false);
        else Ft <= -Q2 ? enter(4, K3, Q2, -1.0) : void(s.force(c) = Ft);
        return;
    case 4:
        if (du > 0.0) reverse(6, 4, false);
        else plateau && Ft <= -Q3 ? enter(8, RULE7_PLATEAU_SINGLE, Q3, -1.0) : void(s.force(c) = Ft);
        return;
    case 7:
        if (du > 0.0) s.force(c) = Ft;
        else reverse(5, 5, true);
        return;
    case 8:
        if (du < 0.0) s.force(c) = Ft;
        else reverse(6, 6, true);
        return;
    case 5:
    case 6: {
        // The level to pass is |Fr| on either side; the branch memories of
        // the two states mirror each other (1/3, 2/4, 5/6).
        const double level = std::abs(Fr);
        const bool positive = du > 0.0;
        if (positive ? Ft < level : Ft > -level) {
            s.force(c) = Ft;
            return;
        }
        const bool second = m == 1 || m == 3, third = m == 2 || m == 4;
        if (positive) {
            if (second) enter(1, K2, level, 1.0);
            else if (third) enter(2, K3, level, 1.0);
            else enter(7, RULE7_PLATEAU_DOUBLE, level, 1.0);
        } else {
            if (second) enter(3, K2, level, -1.0);
            else if (third) enter(4, K3, level, -1.0);
            else enter(8, RULE7_PLATEAU_DOUBLE, level, -1.0);
        }
        return;
    }
    default:
        return;
    }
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

double RO_SECANT_FACTOR_STATIC(const dyn::RoModel& model, const double& x)
{
    const double d = std::abs(x);
    return model(4) - model(5) * d + model(6) * d * d - model(7) * d * d * d + model(8) * d * d * d * d;
}

void SHEAR_RULE_MOD_RO_STATIC(dyn::ShearSpringState& s, const dyn::ElementData& element, const dyn::RoModel& model,
                              const double& length, Vec1<const double> du, Vec1<const double> u)
{
    const dyn::SpringParams& p = dyn::own_spring_params(s, element);
    if (s.state(1) == 0 && s.state(2) == 0) {
        s.state(1) = s.state(2) = 100;
        for (int k = 1; k <= 5; ++k) s.memory(k, 1) = s.memory(k, 2) = 0.0;
    }
    const double E = p.AQPV;
    for (int c = 1; c <= 2; ++c) {
        const double dx = dyn::relative_component(du, c + 1);
        if (dx == 0.0 || !(length > 0.0)) continue;
        std::int32_t& st = s.state(c);
        if (st == 100) st = dx >= 0.0 ? 10 : -10;
        const double end = dyn::relative_component(u, c + 1) + dx;
        const double d = std::abs(end / length);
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
    switch (code) {
    case 7: SHEAR_RULE_7_YZ_STATIC(spring, element, du, u); return;
    case 27: SHEAR_RULE_7_Y_STATIC(spring, element, du, u); return;
    case 12: SHEAR_RULE_MOD_RO_STATIC(spring, element, model, length, du, u); return;
    case 37: {
        // The z-only trilinear rule.
        const std::int32_t trilinear_z = 31;
        dyn::APPLY_SPRING_RULE(trilinear_z, spring, element, model, length, du, u);
        return;
    }
    default: dyn::APPLY_SPRING_RULE(code, spring, element, model, length, du, u); return;
    }
}

std::int32_t t02_start_state(std::int32_t code) { return code == 7 || code == 27 ? -1 : 0; }

dyn::RoModel ro_model_of_element(const dyn::SpringFamilyStates& two_node, const dyn::ElementData& element)
{
    dyn::RoModel r;
    const int k = element.ro_index();
    if (k >= 1 && 27 * std::size_t(k) <= two_node.ro_models.size())
        for (int i = 1; i <= 27; ++i) r(i) = two_node.ro_models(27 * std::size_t(k - 1) + i);
    return r;
}

void SETUP_TWO_NODE_STATIC(const Array1<dyn::ElementData>& elements, const Array1<dyn::MemberData>& members,
                           const int& count, dyn::ModelTypeTable& model_type_table,
                           dyn::SpringFamilyStates& two_node, std::int32_t& status)
{
    dyn::ParameterC parameter;
    parameter.memb = count;
    dyn::SETUP_SPRING_FAMILY(elements, members, parameter, model_type_table, two_node, status);
}

}  // namespace statsolve

// statsolve/core/members/spring_rules.cpp
#include "statsolve/core/members/spring_rules.h"

#include <array>

#include "structure/hysteresis/shear_sslip.h"
#include "structure/hysteresis/shear_trilinear.h"
#include "structure/hysteresis/spring_records.h"
#include "statsolve/core/members/law_steps.h"
#include "statsolve/core/members/static_springs.h"

namespace statsolve {

namespace {

// The form of the spring's components, as the shared rules number them:
// 0 y and z, 1 y, 2 z, 3 the axial component in the y words.
int form_of(const dyn::ElementData& e)
{
    switch (dyn::link_digit(e)) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 0;
    default: return 3;
    }
}

// The link spring's record seen as the shared rules' spring state, and back.
dyn::ShearSpringState as_shear(const dyn::LinkSpringState& s)
{
    dyn::ShearSpringState h;
    h.state(1) = s.word25;
    h.state(2) = s.word26;
    h.tangent(1) = s.k_first;
    h.tangent(2) = s.k_second;
    h.axial_force = s.force(1);
    h.force(1) = s.force(2);
    h.force(2) = s.force(3);
    h.memory_words = s.rule_reals;
    h.params = dyn::spring_params(s.values);
    h.params_set = 1;
    return h;
}

void take_back(const dyn::ShearSpringState& h, dyn::LinkSpringState& s)
{
    s.word25 = h.state(1);
    s.word26 = h.state(2);
    s.k_first = h.tangent(1);
    s.k_second = h.tangent(2);
    s.force(1) = h.axial_force;
    s.force(2) = h.force(1);
    s.force(3) = h.force(2);
    s.rule_reals = h.memory_words;
    const dyn::SpringParams& p = h.params;
    const double values[10] = {p.AK_1, p.AK_2, p.AK_3, p.Q_1, p.Q_2, p.AKU, p.ALFA, p.ANP, p.AQPV, p.AQPW};
    for (int k = 1; k <= 10; ++k) s.values.place(k) = values[k - 1];
}

void trilinear(int form, dyn::ShearSpringState& h, const dyn::ElementData& values, Vec1<const double> du,
               Vec1<const double> u)
{
    if (h.state(1) == 0 && h.state(2) == 0) dyn::SHEAR_RULE_INIT_2(form == 3 ? 1 : form, values, h);
    if (form == 3) {
        dyn::SHEAR_RULE_TRILINEAR_STEP(1, h, h.axial_force, dyn::relative_component(du, 1),
                                       dyn::relative_component(u, 1));
        return;
    }
    for (int c = 1; c <= 2; ++c)
        if (form == 0 || form == c)
            dyn::SHEAR_RULE_TRILINEAR_STEP(c, h, h.force(c), dyn::relative_component(du, c + 1),
                                           dyn::relative_component(u, c + 1));
}

void sslip(int form, dyn::ShearSpringState& h, const dyn::ElementData& values, Vec1<const double> du,
           Vec1<const double> u)
{
    switch (form) {
    case 0: dyn::SHEAR_RULE_SSLIP_YZ(h, values, du, u); break;
    case 1: dyn::SHEAR_RULE_SSLIP_Y(h, values, du, u); break;
    case 2: dyn::SHEAR_RULE_SSLIP_Z(h, values, du, u); break;
    default: dyn::SHEAR_RULE_SSLIP_X(h, values, du, u); break;
    }
}

// The branch the spring's components are on: their state words, tangents
// and rule words. An increment that leaves them as they were has moved the
// forces along one branch of the law.
bool same_branch(const dyn::LinkSpringState& a, const dyn::LinkSpringState& b)
{
    return a.word25 == b.word25 && a.word26 == b.word26 && a.k_first == b.k_first && a.k_second == b.k_second
           && a.rule_code(1) == b.rule_code(1) && a.rule_code(2) == b.rule_code(2);
}

// One increment of a spring by its rule `once`, its forces ending on the
// law at u + du (STEP_ON_THE_LAW) when the rule is multilinear (the
// trilinear and bilinear, peak-oriented and Takeda rules).
// multilinear  false: the rule forms its own trial (the slip rules) or
//              follows a curved skeleton; it is called once, as it stands.
template <class Once> void on_the_law(bool multilinear, dyn::LinkSpringState& spring, Vec1<const double> du,
                                      Vec1<const double> u, Once&& once)
{
    if (!multilinear) {
        once(spring, du, u);
        return;
    }
    STEP_ON_THE_LAW(spring, same_branch, [&](dyn::LinkSpringState& s, double from, double share) {
        std::array<double, 12> part{}, at{};
        for (std::size_t k = 1; k <= 12; ++k) {
            part[k - 1] = share * du(k);
            at[k - 1] = u(k) + from * du(k);
        }
        once(s, Vec1<const double>(part.data(), 12), Vec1<const double>(at.data(), 12));
    });
}

void dispatch_once(dyn::LinkSpringState& spring, Vec1<const double> du, Vec1<const double> u);

// The type-2 codes whose rule is multilinear: the trilinear (bilinear),
// peak-oriented and Takeda rules of decades 0, 2 and 3, the negative codes
// of the first decade (Takeda) and 37 (the trilinear z rule).
bool multilinear_t02(std::int32_t code)
{
    if (code == 37 || (code >= -9 && code <= -1)) return true;
    const dyn::SpringRule rule = dyn::spring_rule_of_code(code).rule;
    return rule == dyn::SpringRule::trilinear || rule == dyn::SpringRule::peak_oriented
           || rule == dyn::SpringRule::takeda;
}

void commit_once(dyn::LinkSpringState& spring, const std::int32_t& type_analysis, const double& member_length,
                 const dyn::RoModel& model, Vec1<const double> du, Vec1<const double> u)
{
    dyn::SpringElementState state = shear_spring_of(spring);
    std::array<double, 12> previous{}, increment{};
    const bool elasto_plastic = type_analysis > 8;
    dyn::ELEMENT_FORCES_T02(state, spring.values, du, elasto_plastic, Vec1<double>(previous.data(), 12),
                            Vec1<double>(increment.data(), 12));
    if (elasto_plastic) {
        // The end-force routine leaves the z force of code 37 to a slip
        // rule; here the trilinear rule runs it, which moves only the forces
        // of the branches it changes.
        if (spring.values.NM_TYPE == 37) state.spring.force(2) += state.spring.tangent(2) * dyn::relative_component(du, 3);
        UPDATE_STATE_T02_STATIC(state.spring, spring.values, model, member_length, du, u);
    }
    store_shear_spring(state, spring);
}

}  // namespace

bool static_spring_rule_built(std::int32_t) { return true; }

bool static_shear_spring_built(std::int32_t, std::int32_t) { return true; }

void INIT_ELEMENT_T02_STATIC(const dyn::MemberData& member, const dyn::ElementData& element,
                             dyn::LinkSpringState& spring, dyn::MemberMatrix& matrix)
{
    spring.reset();
    spring.values = element;
    dyn::SpringElementState state;
    dyn::INIT_ELEMENT_T02(member, element, state, matrix);
    // The z-only trilinear code starts from the trilinear rule's set-up state.
    if (element.NM_TYPE == 37) state.spring.state(1) = state.spring.state(2) = 0;
    store_shear_spring(state, spring);
    // The rules take their parameters from this copy from the first step on.
    spring.values = element;
    // Some rules' first call only initialises them; making that call here,
    // with no increment (which moves no rule), lets the first converged step
    // move the spring by its rule like every later one. No first call reads
    // a spring-model record.
    state = shear_spring_of(spring);
    const std::array<double, 12> none{};
    const dyn::RoModel no_model{};
    UPDATE_STATE_T02_STATIC(state.spring, spring.values, no_model, member.length,
                            Vec1<const double>(none.data(), 12), Vec1<const double>(none.data(), 12));
    store_shear_spring(state, spring);
}

dyn::SpringElementState shear_spring_of(const dyn::LinkSpringState& spring)
{
    dyn::SpringElementState state;
    state.spring = as_shear(spring);
    state.spring.word(1) = spring.rule_code(1);
    state.spring.word(2) = spring.rule_code(2);
    return state;
}

void store_shear_spring(const dyn::SpringElementState& state, dyn::LinkSpringState& spring)
{
    take_back(state.spring, spring);
    spring.rule_code(1) = state.spring.word(1);
    spring.rule_code(2) = state.spring.word(2);
}

void SHEAR_SPRING_COMMIT_STATIC(dyn::LinkSpringState& spring, const std::int32_t& type_analysis,
                                const double& member_length, const dyn::RoModel& model, Vec1<const double> du,
                                Vec1<const double> u)
{
    on_the_law(multilinear_t02(spring.values.NM_TYPE), spring, du, u,
               [&](dyn::LinkSpringState& s, Vec1<const double> d, Vec1<const double> at) {
                   commit_once(s, type_analysis, member_length, model, d, at);
               });
}

void SPRING_RULE_DISPATCH_STATIC(dyn::LinkSpringState& spring, Vec1<const double> du, Vec1<const double> u)
{
    const std::int32_t decade = spring.values.NM_TYPE / 10;
    on_the_law(decade < 2 || decade > 6, spring, du, u, dispatch_once);
}

namespace {

void dispatch_once(dyn::LinkSpringState& spring, Vec1<const double> du, Vec1<const double> u)
{
    const dyn::Fixed1<double, 3> start = spring.force;
    std::array<double, 12> end_force{}, increment{};
    const bool rule_moves_forces = false;
    dyn::ELEM_FORCE_T8(spring, spring.values, du, rule_moves_forces, Vec1<double>(end_force.data(), 12),
                       Vec1<double>(increment.data(), 12));
    const std::int32_t code = spring.values.NM_TYPE;
    const std::int32_t decade = code / 10;
    if (decade >= 3 && decade <= 6) {
        // The slip rules form their own trial from the force before the
        // increment; only the linear axial spring of units 1 to 3 keeps the
        // force the pass above advanced.
        const double axial = spring.force(1);
        spring.force = start;
        // A component that does not deform over the increment stays where
        // it is: the slip rules take an increment of exactly 0 for a load
        // reversal of one sign, which would turn a spring at rest onto its
        // unloading branch (and a negated history onto a different path).
        dyn::UPDATE_STATE_T8(spring, u, du, [](int rule_decade, int component, const dyn::ElementData& element, double d,
                                               double dd, dyn::LinkSpringState& state) {
            if (dd != 0.0) dyn::LINK_SLIP_RULE_T8(rule_decade, component, element, d, dd, state);
        });
        const int unit = dyn::link_digit(spring.values);
        if (unit >= 1 && unit <= 3) spring.force(1) = axial;
        return;
    }
    const int form = form_of(spring.values);
    dyn::ShearSpringState h = as_shear(spring);
    if (decade == 2) {
        // The slip rule forms its trial from the force before the increment.
        if (form == 3) h.axial_force = start(1);
        if (form == 0 || form == 1) h.force(1) = start(2);
        if (form == 0 || form == 2) h.force(2) = start(3);
        sslip(form, h, spring.values, du, u);
    } else {
        trilinear(form, h, spring.values, du, u);
    }
    take_back(h, spring);
}

}  // namespace

}  // namespace statsolve

// structure/hysteresis/spring_dispatch.cpp
#include "structure/hysteresis/spring_dispatch.h"

#include "structure/hysteresis/shear_modified.h"
#include "structure/hysteresis/shear_origin.h"
#include "structure/hysteresis/shear_peak.h"
#include "structure/hysteresis/shear_sslip.h"
#include "structure/hysteresis/shear_sslip3.h"
#include "structure/hysteresis/shear_trilinear.h"

namespace dyn {

namespace {

using Form = void (*)(ShearSpringState&, const ElementData&, Vec1<const double>, Vec1<const double>);

// Forms by rule, for both springs, the y spring and the z spring.
struct Forms {
    Form both, y, z;
};

// The two rules that take extra arguments, mod_bilinear and mod_ro, fall to the default here, as
// does any rule without a case; the caller has to test the chosen pointer for null.
Forms forms_of(SpringRule rule)
{
    switch (rule) {
    case SpringRule::trilinear: return {SHEAR_RULE_TRILINEAR_YZ, SHEAR_RULE_TRILINEAR_Y, SHEAR_RULE_TRILINEAR_Z};
    case SpringRule::peak_oriented: return {SHEAR_RULE_PEAK_YZ, SHEAR_RULE_PEAK_Y, SHEAR_RULE_PEAK_Z};
    case SpringRule::takeda: return {SHEAR_RULE_TAKEDA_YZ, SHEAR_RULE_TAKEDA_Y, SHEAR_RULE_TAKEDA_Z};
    case SpringRule::sslip: return {SHEAR_RULE_SSLIP_YZ, SHEAR_RULE_SSLIP_Y, SHEAR_RULE_SSLIP_Z};
    case SpringRule::sslip3: return {SHEAR_RULE_SSLIP3_YZ, SHEAR_RULE_SSLIP3_Y, SHEAR_RULE_SSLIP3_Z};
    case SpringRule::origin_oriented: return {SHEAR_RULE_7_YZ, SHEAR_RULE_7_Y, SHEAR_RULE_7_Z};
    default: return {nullptr, nullptr, nullptr};
    }
}

}  // namespace

void APPLY_SPRING_RULE(const std::int32_t& code, ShearSpringState& spring, const ElementData& element,
                       const RoModel& ro_model, const double& member_length, Vec1<const double> du,
                       Vec1<const double> d)
{
    const SpringRuleChoice choice = spring_rule_of_code(code);
    // The two modified rules also need ro_model and member_length, so they do not fit the Form
    // signature. They return before the bilinear setting, which therefore has no effect on them.
    if (choice.rule == SpringRule::mod_bilinear)
        return SHEAR_RULE_MOD_BILINEAR(spring, element, ro_model, member_length, du, d);
    if (choice.rule == SpringRule::mod_ro) return SHEAR_RULE_MOD_RO(spring, element, ro_model, member_length, du, d);
    // The parameters are rewritten on each call while both states are 0; once either is nonzero
    // they are left as they stand.
    if (choice.bilinear && spring.state(1) == 0 && spring.state(2) == 0) {
        // The bilinear setting on the spring's own parameters: a second
        // branch of zero length, so that the skeleton is AK_1 to Q_1, then
        // AK_3.
        spring.params = spring_params(element);
        spring.params_set = 1;
        // The overrides have to follow the assignment above, which replaces all of params. If
        // spring_params gives Q_1 = 100 and Q_2 = 150, the spring ends with Q_2 = 100; the element
        // is const and keeps its values.
        spring.params.AK_2 = spring.params.AK_1;
        spring.params.Q_2 = spring.params.Q_1;
    }
    const Forms f = forms_of(choice.rule);
    // Direction 0 runs both springs, 1 the y spring, and any other value the z spring.
    const Form form = choice.direction == 0 ? f.both : (choice.direction == 1 ? f.y : f.z);
    // A rule without forms applies nothing and reports no error.
    if (form) form(spring, element, du, d);
}

}  // namespace dyn

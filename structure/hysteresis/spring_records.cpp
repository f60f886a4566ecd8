// structure/hysteresis/spring_records.cpp
#include "structure/hysteresis/spring_records.h"

#include "structure/casefiles/message_log.h"

namespace dyn {

SpringParams spring_params(const ElementData& element)
{
    SpringParams p;
    p.AK_1 = element.place(1);
    p.AK_2 = element.place(2);
    p.AK_3 = element.place(3);
    p.Q_1 = element.place(4);
    p.Q_2 = element.place(5);
    p.AKU = element.place(6);
    p.ALFA = element.place(7);
    p.ANP = element.place(8);
    p.AQPV = element.place(9);
    p.AQPW = element.place(10);
    return p;
}

const SpringParams& own_spring_params(ShearSpringState& spring, const ElementData& element)
{
    if (!spring.params_set) {
        spring.params = spring_params(element);
        spring.params_set = 1;
    }
    return spring.params;
}

double relative_component(Vec1<const double> end_values, int axis)
{
    return end_values(static_cast<std::size_t>(axis + 6)) - end_values(static_cast<std::size_t>(axis));
}

std::int32_t INT_SIGN(const std::int32_t& i) { return i > 0 ? 1 : (i < 0 ? -1 : 0); }

SpringRuleChoice spring_rule_of_code(std::int32_t code)
{
    SpringRuleChoice c;
    if (code < 0) return c;
    const std::int32_t decade = code / 10, model = code % 10;
    if (decade == 1) {
        c.rule = model == 2 ? SpringRule::mod_ro : SpringRule::mod_bilinear;
        return c;
    }
    if (decade != 0 && decade != 2 && decade != 3) return c;
    c.direction = decade == 0 ? 0 : decade - 1;
    switch (model) {
    case 1: c.rule = SpringRule::trilinear; break;
    case 2: c.rule = SpringRule::peak_oriented; break;
    case 3: c.rule = SpringRule::takeda; break;
    case 4: c.rule = SpringRule::trilinear; c.bilinear = true; break;
    case 5: c.rule = SpringRule::sslip; break;
    case 6: c.rule = SpringRule::sslip3; break;
    case 7: c.rule = SpringRule::origin_oriented; break;
    default: c.rule = decade == 0 ? SpringRule::takeda : SpringRule::trilinear; break;
    }
    return c;
}

DamperRuleChoice damper_rule_of_code(std::int32_t code)
{
    DamperRuleChoice c;
    const std::int32_t digit = code % 10;
    c.direction = digit == 0 ? 0 : (digit == 1 ? 1 : (digit == 2 ? 2 : 3));
    switch (code / 10) {
    case 2: c.rule = DamperRule::sslip; break;
    case 3: c.rule = DamperRule::slip_s_tri; break;
    case 4: c.rule = DamperRule::slip_box; break;
    case 5: c.rule = DamperRule::slip_bi; break;
    case 6: c.rule = DamperRule::slip_tri; break;
    default: c.rule = DamperRule::trilinear; break;
    }
    return c;
}

namespace {

void refuse(int element, const char* name, int& status)
{
    log_format("(A,I8,2X,A)", " エラー：履歴パラメータ不正　要素", element, name);
    status = CODE_SPRING_PARAMETERS;
}

struct Need {
    const char* name;
    double value;
    bool positive;   // true: must be > 0; false: must not be 0
};

void check_all(int element, std::initializer_list<Need> needs, int& status)
{
    for (const Need& n : needs) {
        if (n.positive ? !(n.value > 0.0) : (n.value == 0.0 || !std::isfinite(n.value))) {
            refuse(element, n.name, status);
            return;
        }
    }
}

}  // namespace

void CHECK_SPRING_PARAMETERS(const int& element, const std::int32_t& code, const SpringParams& params,
                             int& status)
{
    status = 0;
    SpringParams p = params;
    const SpringRuleChoice choice = spring_rule_of_code(code);
    // The repairs the trilinear, peak-oriented and Takeda rules make at their
    // first call come first: what they repair is accepted.
    if (choice.rule == SpringRule::trilinear || choice.rule == SpringRule::peak_oriented ||
        choice.rule == SpringRule::takeda) {
        if (choice.bilinear) {
            p.AK_2 = p.AK_1;
            p.Q_2 = p.Q_1;
        }
        if (p.AK_1 <= 0.0) p.AK_1 = 1.0;
        if (p.AK_2 <= 0.0) p.AK_2 = p.AK_1;
        if (p.Q_2 <= p.Q_1) p.Q_2 = p.Q_1;
    }
    switch (choice.rule) {
    case SpringRule::peak_oriented:
    case SpringRule::takeda:
        // The yield deformation divides the Takeda stiffness and ends every
        // peak-oriented line; it is 0 when both break forces are.
        check_all(element, {{"Q_2", p.Q_2, true}}, status);
        return;
    case SpringRule::sslip:
        check_all(element, {{"AK_1", p.AK_1, true}, {"Q_1", p.Q_1, true}}, status);
        return;
    case SpringRule::sslip3:
        // Every slope change rescales by the slope it leaves; the first peak
        // deformation Q_1 / K1 is the length of the first reloading secant.
        check_all(element,
                  {{"AK_1", p.AK_1, true}, {"AK_2", p.AK_2, false}, {"AK_3", p.AK_3, false},
                   {"Q_1", p.Q_1, true}},
                  status);
        return;
    case SpringRule::origin_oriented:
        check_all(element, {{"AK_1", p.AK_1, true}, {"AK_2", p.AK_2, false}, {"AK_3", p.AK_3, false}}, status);
        return;
    default:
        return;
    }
}

void CHECK_SLIP_RULE_PARAMETERS(const int& element, std::span<const double> slots, int& status)
{
    status = 0;
    if (slots.size() < 11) return;
    const std::int32_t number = word_int(slots[0]);
    auto s = [&](int k) { return slots[static_cast<std::size_t>(k)]; };
    // Only what a rule divides by: a slip stiffness of 0 is pure slip, a
    // second stiffness of 0 a plateau, where no slope change divides by them.
    switch (number) {
    case 21:   // unloading E_4; first peak Q_1 / E_1
        check_all(element, {{"E_1", s(1), true}, {"E_4", s(6), false}, {"Q_1", s(4), true}}, status);
        return;
    case 22:   // leaves E_2 at Q_2; unloading E_5
        check_all(element, {{"E_1", s(1), true}, {"E_2", s(2), false}, {"E_5", s(7), false}, {"Q_1", s(4), true}},
                  status);
        return;
    case 23:
        check_all(element, {{"E_1", s(1), true}}, status);
        return;
    case 24:   // leaves E_2 at Q_2
        check_all(element, {{"E_1", s(1), true}, {"E_2", s(2), false}}, status);
        return;
    case 25:   // unloading E_3, peak-oriented E_4, slip E_1 / SP
        check_all(element,
                  {{"E_1", s(1), true}, {"E_2", s(2), false}, {"E_3", s(3), false}, {"E_4", s(6), false},
                   {"SP", s(10), true}},
                  status);
        return;
    case 26:   // compression E_4, unloading E_5
        check_all(element, {{"E_1", s(1), true}, {"E_4", s(6), true}, {"E_5", s(7), false}, {"Q_1", s(4), true}},
                  status);
        return;
    case 27:   // unloading E_5, compression E_6
        check_all(element,
                  {{"E_1", s(1), true}, {"E_2", s(2), false}, {"E_5", s(7), false}, {"E_6", s(8), true},
                   {"Q_1", s(4), true}},
                  status);
        return;
    default:
        break;
    }
    if (number < 31) return;
    // RC springs: stiffnesses in slots 2 to 4.
    switch (number) {
    case 33:
    case 35:
        check_all(element, {{"K_1", s(2), true}, {"K_2", s(3), false}}, status);
        if (status == 0 && number == 35)
            check_all(element, {{"Mc_u+Mc_d", s(5) + s(7), true}, {"My_u+My_d", s(6) + s(8), true}}, status);
        return;
    case 36:
        check_all(element, {{"Kt_1", s(2), true}, {"Qt_1", s(4), true}, {"Kc_1", s(6), true}}, status);
        return;
    case 37:
        check_all(element, {{"K1", s(2), true}, {"Kc", s(5), true}, {"Fb", s(6), true}}, status);
        return;
    case 38:
        check_all(element, {{"K_1", s(2), true}, {"K_2", s(3), true}}, status);
        if (status == 0 && s(2) == s(3)) refuse(element, "K_1=K_2", status);
        return;
    case 39:
        check_all(element, {{"K_1", s(2), true}}, status);
        if (status == 0 && s(2) == s(4)) refuse(element, "K_1=K_3", status);
        return;
    default:
        // Origin-oriented models (31, 32, 34, 40 and above): K3 cuts back the
        // increment at the third break force.
        check_all(element, {{"K_1", s(2), true}, {"K_3", s(4), false}}, status);
        return;
    }
}

}  // namespace dyn

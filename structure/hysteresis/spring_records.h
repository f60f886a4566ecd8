// structure/hysteresis/spring_records.h, namespace dyn
// What the spring hysteresis rules share: the parameters of a shear spring
// element, the state a spring member keeps between steps, the rule codes and
// their decoding, the parameter checks of the set-up, and the guard that
// keeps a quotient of the rules finite.
//
// Every rule runs once per converged step of an elasto-plastic analysis and
// is a function of (parameters, state, deformation increment) → (force,
// tangent, new state); none of them reads a process-wide record.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "structure/casefiles/output_codes.h"
#include "structure/model/model_records.h"

namespace dyn {

// The ten reals of a shear spring element record (places 1 to 10) under the
// names of the report legends. Models 2, 3 and the trilinear rule complete
// ANP with the cracking deformation Dc (D_1) and AQPV with the yield
// deformation Dy (D_2); model 6 reads ANP as its slip stiffness AK_5, AQPV as
// its third break force Q_3 and AQPW as its fourth stiffness AK_4; model 7
// reads ALFA as its third break force.
struct SpringParams {
    double AK_1 = 0.0, AK_2 = 0.0, AK_3 = 0.0, Q_1 = 0.0, Q_2 = 0.0;
    double AKU = 0.0, ALFA = 0.0, ANP = 0.0, AQPV = 0.0, AQPW = 0.0;
};
SpringParams spring_params(const ElementData& element);

// The state of one shear spring element (or hysteretic damper) between
// steps, kept per member. Several members share one element record, so the
// parameters a rule repairs and completes at its first call are kept here,
// per spring, and never written back into the element record.
struct ShearSpringState {
    // Rule states of the y and z springs. 0 marks a spring whose rule has not
    // started (-1 for model 7, as its set-up leaves it).
    Fixed1<std::int32_t, 2> state;
    double axial_force = 0.0;          // N, also the force of an axial-component rule
    Fixed1<double, 2> force;           // Qy, Qz
    Fixed1<double, 2> tangent;         // ky, kz; an axial-component rule uses ky
    // Rule memory in pairs: memory(k, 1) the y spring's word k, memory(k, 2)
    // the z spring's (k = 1 .. 12); each rule names its words.
    std::array<double, 24> memory_words{};
    // Integer words per spring: the unloading branch of model 7, the branch
    // parity of the modified R-O rule.
    Fixed1<std::int32_t, 2> word;
    // The spring's own parameters, copied from the element record at the
    // first call of its rule (set = 1) and repaired there where the rule does.
    SpringParams params;
    std::int32_t params_set = 0;

    double& memory(int k, int d)
    {
        assert(k >= 1 && k <= 12 && d >= 1 && d <= 2);
        return memory_words[static_cast<std::size_t>(2 * (k - 1) + (d - 1))];
    }
    double memory(int k, int d) const { return const_cast<ShearSpringState*>(this)->memory(k, d); }
    void reset() { *this = ShearSpringState{}; }
};

// The spring's parameters as its rule runs them: the element record's on the
// first call (copied into the state), the state's own afterwards.
const SpringParams& own_spring_params(ShearSpringState& spring, const ElementData& element);

// Deformations of a shear spring member from its 12 end values in member
// axes: end j minus end i along the axis (1 axial, 2 local y, 3 local z).
double relative_component(Vec1<const double> end_values, int axis);

// INT_SIGN  -1, 0 or 1 by the sign of i.
std::int32_t INT_SIGN(const std::int32_t& i);

// Quotient num / den, or `fallback` when den is 0 or the quotient is not a
// finite number. The rules use it where a secant's length comes from the
// spring's path (a turning point on the target's deformation, an unloading
// at zero deformation), which no set-up check can exclude.
inline double finite_quotient(double num, double den, double fallback)
{
    if (den == 0.0) return fallback;
    const double q = num / den;
    return std::isfinite(q) ? q : fallback;
}

// A secant of length `len` rising by `rise`; a secant of no positive length
// (a start on or beyond the point it aims at) has no slope, and the fallback
// slope carries the spring on until the next step passes that point.
inline double secant_or(double rise, double len, double fallback)
{
    return len > 0.0 ? finite_quotient(rise, len, fallback) : fallback;
}

// ---- rule codes ---------------------------------------------------------
// SPRING_RULE_CODE (NM_TYPE of a shear spring element) = 10 x decade + model;
// decade 0 both springs, 2 the y spring, 3 the z spring, 1 the modified
// models of the "romodl" file.
enum class SpringRule : std::int32_t {
    none = 0,          // decades 4 and above: no rule
    trilinear,         // model 1, bilinear 4, and the decade-2/3 codes without a rule
    peak_oriented,     // model 2
    takeda,            // model 3 and the decade-0 codes without a rule
    sslip,             // model 5
    sslip3,            // model 6
    origin_oriented,   // model 7
    mod_bilinear,      // 11 and the decade-1 codes but 12
    mod_ro,            // 12
};
// Springs served by a code: 0 both, 1 the y spring, 2 the z spring.
struct SpringRuleChoice {
    SpringRule rule = SpringRule::none;
    int direction = 0;
    bool bilinear = false;   // codes 4, 24, 34: the second branch has zero length
};
SpringRuleChoice spring_rule_of_code(std::int32_t code);

// HYSTERETIC_DAMPER_RULE_CODE (NM_TYPE of a hysteretic damper) = 10 x model
// digit + direction digit; direction 0 the axial component, 1 y, 2 z, any
// other both.
enum class DamperRule : std::int32_t {
    trilinear,      // every model digit not below
    sslip,          // 2
    slip_s_tri,     // 3: SLIP_RULE_S_TRILINEAR
    slip_box,       // 4: SLIP_RULE_BOX
    slip_bi,        // 5: SLIP_RULE_BILINEAR
    slip_tri,       // 6: SLIP_RULE_TRILINEAR
};
struct DamperRuleChoice {
    DamperRule rule = DamperRule::trilinear;
    int direction = 3;       // 0 axial, 1 y, 2 z, 3 y and z
};
DamperRuleChoice damper_rule_of_code(std::int32_t code);

// ---- set-up checks --------------------------------------------------------
// CHECK_SPRING_PARAMETERS  Refuses the parameters of a shear spring element
// whose rule would divide by zero: a zero stiffness that a slope change
// divides by, a first break force of 0 where the first peak deformation is a
// secant's length, Q_1 = Q_2 = 0 where the yield deformation divides. The
// rules that repair AK_1, AK_2 and Q_2 at their first call (trilinear,
// peak-oriented, Takeda) are checked after that repair.
// element  in   element record number, named in the log line.
// code     in   SPRING_RULE_CODE.
// params   in   the element's ten reals.
// status   out  0 accepted; CODE_SPRING_PARAMETERS refused, with one log line
//               " エラー：履歴パラメータ不正　要素" + number + the parameter.
void CHECK_SPRING_PARAMETERS(const int& element, const std::int32_t& code, const SpringParams& params,
                             int& status);

// CHECK_SLIP_RULE_PARAMETERS  The same for a wood spring (hysteresis numbers
// 21 to 27) or an RC spring (31 to 40) of an arbitrary member model, on its
// FIBRE_RECORD.
// element  in   element record number, named in the log line.
// slots    in   the spring's FIBRE_RECORD, slot s at slots[s] (24 slots).
// status   out  as above.
void CHECK_SLIP_RULE_PARAMETERS(const int& element, std::span<const double> slots, int& status);

}  // namespace dyn

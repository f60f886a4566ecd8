// statsolve/core/members/static_brace.h, namespace statsolve
// The static program's set-up of buckling braces: axial members (element
// type 3) whose element record names the brace rule codes 1, 2 or 6 get the
// parameters of the buckling-brace rule. The parameters are the dynamic
// solver's (members/brace.h); what is the static program's own is which
// form each rule code takes: code 1 reaches its compression parameter from
// the root of the brace cubic (form 2), code 2 from the slenderness (form 1).
#pragma once

#include <cstdint>

#include "structure/elements/spring_elements.h"
#include "structure/members/member_words.h"
#include "structure/model/model_records.h"

namespace statsolve {

// BRACE_BUCKLING_INIT_2_STATIC  The brace block of words for an axial
// stiffness K over the clear length Lc: form 1 takes the compression
// parameter -(1 - 0.4 r)/(1 + 4 r / 9), r = (λ/Λ)², below the limit
// slenderness Λ and -h from it on; form 2 takes -m, m the root of the
// brace cubic, so that the ratio |s / m| is 1.
void BRACE_BUCKLING_INIT_2_STATIC(const int& mode, dyn::MemberModelWords& words, const dyn::ElementData& element,
                                  const double& K, const double& Lc);

// The form of BRACE_BUCKLING_INIT_2_STATIC for a rule code: 2 for code 1,
// 1 for code 2, 0 for the codes it does not serve.
int brace_form_static(const std::int32_t& rule_code);

// BRACE_SETUP_T03_STATIC  The brace block of an axial member by the rule
// code of its element (element.NM_TYPE): K = E A / Lc over the clear length
// Lc = length - rigid_i - rigid_j; codes 1 and 2 BRACE_BUCKLING_INIT_2_STATIC
// in their form, code 6 the dynamic solver's BRACE_BUCKLING_INIT; other
// codes leave the block cleared. The brace state word is cleared in every
// case.
// status  out  0 set up; 1 Lc is not a positive length (rigid zones as long
//              as the member): the log gets " エラー：ブレース部材の剛域を除いた
//              長さが正ではありません。部材：" with m, and the block stays
//              cleared.
void BRACE_SETUP_T03_STATIC(const int& m, const dyn::MemberData& member, const dyn::ElementData& element,
                            dyn::MemberModelWords& words, int& status);

// INIT_ELEMENT_T03_STATIC  The set-up of an axial member's state in the
// static program: the dynamic solver's (dyn::INIT_ELEMENT_T03: axial
// stiffness, rule state, brace record), with the brace codes 1 and 2 taking
// the static program's form (brace_form_static), so that the brace block
// and the rule's values read from it agree with BRACE_SETUP_T03_STATIC.
// K     out  the member-axes axial matrix.
// status out 0; 1 a brace code (1, 2, 6) on a member without clear length
//            (BRACE_SETUP_T03_STATIC's log line; the state is as the
//            dynamic set-up leaves it).
void INIT_ELEMENT_T03_STATIC(const int& m, const dyn::MemberData& member, const dyn::ElementData& element,
                             dyn::SpringElementState& state, dyn::MemberMatrix& K, int& status);

}  // namespace statsolve

// statsolve/core/members/static_brace.cpp
#include "statsolve/core/members/static_brace.h"

#include "structure/casefiles/message_log.h"
#include "structure/members/brace.h"

namespace statsolve {

void BRACE_BUCKLING_INIT_2_STATIC(const int& mode, dyn::MemberModelWords& words, const dyn::ElementData& element,
                                  const double& K, const double& Lc)
{
    // The static program adds nothing to the calculation itself: mode is already the form number,
    // not the element's rule code, so a caller must first translate the code with
    // brace_form_static.
    dyn::BRACE_BUCKLING_INIT_2(mode, words, element, K, Lc);
}

int brace_form_static(const std::int32_t& rule_code)
{
    // The default covers code 6 as well, so a result of 0 does not mean that the member is no
    // buckling brace; callers test for 6 themselves.
    switch (rule_code) {
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}

void BRACE_SETUP_T03_STATIC(const int& m, const dyn::MemberData& member, const dyn::ElementData& element,
                            dyn::MemberModelWords& words, int& status)
{
    status = 0;
    words.brace.reset();
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    // The negated test also refuses a length that is NaN, and it has to stand before the division
    // by Lc.
    if (!(Lc > 0.0)) {
        dyn::log_format("(A,I8)", " エラー：ブレース部材の剛域を除いた長さが正ではありません。部材：", m);
        status = 1;
        return;
    }
    const double K = element.E * element.A / Lc;
    const std::int32_t code = element.NM_TYPE;
    if (const int form = brace_form_static(code); form != 0)
        BRACE_BUCKLING_INIT_2_STATIC(form, words, element, K, Lc);
    else if (code == 6)
        dyn::BRACE_BUCKLING_INIT(words, element, K, Lc);
}

void INIT_ELEMENT_T03_STATIC(const int& m, const dyn::MemberData& member, const dyn::ElementData& element,
                             dyn::SpringElementState& state, dyn::MemberMatrix& K, int& status)
{
    status = 0;
    const std::int32_t code = element.NM_TYPE;
    const int form = brace_form_static(code);
    if (form != 0 || code == 6) {
        dyn::MemberModelWords words;
        BRACE_SETUP_T03_STATIC(m, member, element, words, status);
        // The words filled here are local and dropped; only the length check carries over. On
        // failure state and K are left as the caller passed them.
        if (status != 0) return;
    }
    if (form == 0) {
        dyn::INIT_ELEMENT_T03(member, element, state, K);
        return;
    }
    // The shared set-up takes the form from the code itself; the static
    // program's codes 1 and 2 name the forms the other way round.
    dyn::ElementData as_form = element;
    // The code is changed on a copy so that the element record shared by other members keeps its
    // own: code 1 goes in as 2, code 2 as 1.
    as_form.NM_TYPE = form;
    dyn::INIT_ELEMENT_T03(member, as_form, state, K);
}

}  // namespace statsolve

// structure/elements/multispring_member.cpp
#include "structure/elements/multispring_member.h"

namespace dyn {

namespace {

// The spring sections use no control value at set-up or in the iteration.
const ControlRecord NO_CONTROL{};

// Both UPDATE_STATE entries end here, so a change to this body affects types 13 and 14 alike. It
// hands on the caller's control, where set-up and stiffness pass NO_CONTROL, because the concrete
// springs' rule needs IRC_NANKA_CL from it.
void update(const ControlRecord& control, const int& IANAL, const int& m, const ModelTypeTable& t,
            const MemberData& member, const ElementData& element, const ChainSections& sections,
            MemberModelWords& words, Vec1<double> du, Vec1<double> dF, int& status)
{
    // Local to the call: a value put here by chain_update is dropped, and status is the only flag
    // the caller gets back.
    int changed = 0;   // the spring members report no change
    chain_update(control, IANAL, m, t, member, element, sections, words, du, dF, changed, status);
}

}  // namespace

// The element type is not passed on, so the chain code can tell 13 from 14 only by the table, the
// member, the element or the sections.
void INIT_ELEMENT_T13(const ModelTypeTable& t, const MemberData& member, const ElementData& element, Mat1<double> K,
                      const ChainSections& sections, MemberModelWords& words, int& status)
{
    // NO_CONTROL is default-built, so a set-up rule that came to read a control value would see
    // its default and not the run's setting.
    chain_setup(NO_CONTROL, t, member, element, K, sections, words, status);
}

void INIT_ELEMENT_T14(const ModelTypeTable& t, const MemberData& member, const ElementData& element, Mat1<double> K,
                      const ChainSections& sections, MemberModelWords& words, int& status)
{
    chain_setup(NO_CONTROL, t, member, element, K, sections, words, status);
}

// words is const here: forming the tangent leaves the spring state alone, and only set-up and
// update may write it. status stands before sections in this signature but goes last to
// chain_tangent.
void ELEMENT_STIFFNESS_T13(const int& IANAL, const ModelTypeTable& t, const MemberData& member,
                           const ElementData& element, Mat1<double> K, int& status, const ChainSections& sections,
                           const MemberModelWords& words)
{
    // Fixed at 0 for every call, so neither IANAL nor a control value alters it; type 14 must keep
    // the same value to match.
    const int stored = 0;
    chain_tangent(NO_CONTROL, IANAL, stored, t, member, element, K, sections, words, status);
}

void ELEMENT_STIFFNESS_T14(const int& IANAL, const ModelTypeTable& t, const MemberData& member,
                           const ElementData& element, Mat1<double> K, int& status, const ChainSections& sections,
                           const MemberModelWords& words)
{
    const int stored = 0;
    chain_tangent(NO_CONTROL, IANAL, stored, t, member, element, K, sections, words, status);
}

void UPDATE_STATE_T13(const ControlRecord& control, const int& IANAL, const int& m, const ModelTypeTable& t,
                      const MemberData& member, const ElementData& element, const ChainSections& sections,
                      MemberModelWords& words, Vec1<double> du, Vec1<double> dF, int& status)
{
    update(control, IANAL, m, t, member, element, sections, words, du, dF, status);
}

void UPDATE_STATE_T14(const ControlRecord& control, const int& IANAL, const int& m, const ModelTypeTable& t,
                      const MemberData& member, const ElementData& element, const ChainSections& sections,
                      MemberModelWords& words, Vec1<double> du, Vec1<double> dF, int& status)
{
    update(control, IANAL, m, t, member, element, sections, words, du, dF, status);
}

}  // namespace dyn

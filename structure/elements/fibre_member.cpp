// structure/elements/fibre_member.cpp
#include "structure/elements/fibre_member.h"

#include "structure/members/section_fibre.h"
#include "structure/members/subelement_dispatch.h"

namespace dyn {

namespace {

// The section routine of a type: FIBRE_SECTIONS_T11 or FIBRE_SECTIONS_T12.
using FibreSections = void (*)(const ControlRecord&, const int&, Mat1<double>, const double&, const MemberData&,
                               const ElementData&, Vec1<const int32_t>, Vec1<const double>, Vec1<double>,
                               Vec1<const double>, const int&);

// Binds element types 11 and 12 to the shared chain frame. Set-up, iteration matrix and state
// update pass their arguments straight on to chain_setup, chain_tangent and chain_update, so both
// types run the same code there. The types part only in the sub-element tangents, where each hands
// its own section routine to one common helper. That helper lets the sub-element's kind decide
// what is formed and keeps a running section counter, which the caller owns and carries from one
// sub-element to the next.
void tangent(FibreSections sections, const ControlRecord& control, const int& k, int& counter, const int32_t& kind,
             Mat1<double> K, const MemberData& member, Vec1<const double> lengths, const ElementData& element,
             const ChainSections& s, const int& source)
{
    subelement_by_kind(k, counter, kind, K, member, lengths, element, [&] {
        // Raised before the call because the section routine takes the new value as its section
        // number: a counter of 0 on entry makes this section 1. Sub-elements must therefore be
        // visited once each in chain order; a skipped or repeated one would shift the number of
        // every section after it.
        ++counter;
        sections(control, counter, K, lengths(k), member, element, s.entries, s.fibres, s.record, s.states, source);
        // Forming a section matrix reports no failure of its own; a singular chain shows only when
        // the internal matrix is factored.
        return int(CODE_OK);
    });
}

}  // namespace

void TANGENT_SUBELEMENTS_T11(const ControlRecord& control, const int& k, int& counter, const int32_t& kind,
                             Mat1<double> K, const MemberData& member, Vec1<const double> lengths,
                             const ElementData& element, const ChainSections& s, const int& source)
{
    tangent(FIBRE_SECTIONS_T11, control, k, counter, kind, K, member, lengths, element, s, source);
}

void TANGENT_SUBELEMENTS_T12(const ControlRecord& control, const int& k, int& counter, const int32_t& kind,
                             Mat1<double> K, const MemberData& member, Vec1<const double> lengths,
                             const ElementData& element, const ChainSections& s, const int& source)
{
    // The pointer type fixes the signature, so both section routines must keep identical parameter
    // lists.
    tangent(FIBRE_SECTIONS_T12, control, k, counter, kind, K, member, lengths, element, s, source);
}

// Nothing in the argument list tells chain_setup which type called; the difference reaches it only
// through the records passed.
void INIT_ELEMENT_T11(const ControlRecord& control, const ModelTypeTable& Model_type_table, const MemberData& member,
                      const ElementData& element, Mat1<double> K, const ChainSections& sections,
                      MemberModelWords& words, int& status)
{
    chain_setup(control, Model_type_table, member, element, K, sections, words, status);
}

void INIT_ELEMENT_T12(const ControlRecord& control, const ModelTypeTable& Model_type_table, const MemberData& member,
                      const ElementData& element, Mat1<double> K, const ChainSections& sections,
                      MemberModelWords& words, int& status)
{
    chain_setup(control, Model_type_table, member, element, K, sections, words, status);
}

void ELEMENT_STIFFNESS_T11(const int& matrix_source, const ControlRecord& control, const int& IANAL,
                           const ModelTypeTable& Model_type_table, const MemberData& member,
                           const ElementData& element, Mat1<double> K, int& status, const ChainSections& sections,
                           const MemberModelWords& words)
{
    // matrix_source comes first in this routine but third in chain_tangent, after IANAL. Both are
    // plain int references, so exchanging them would still compile and would choose the wrong
    // moduli and geometric terms.
    chain_tangent(control, IANAL, matrix_source, Model_type_table, member, element, K, sections, words, status);
}

void ELEMENT_STIFFNESS_T12(const int& matrix_source, const ControlRecord& control, const int& IANAL,
                           const ModelTypeTable& Model_type_table, const MemberData& member,
                           const ElementData& element, Mat1<double> K, int& status, const ChainSections& sections,
                           const MemberModelWords& words)
{
    chain_tangent(control, IANAL, matrix_source, Model_type_table, member, element, K, sections, words, status);
}

void UPDATE_STATE_T11(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& Model_type_table, const MemberData& member, const ElementData& element,
                      const ChainSections& sections, MemberModelWords& words, Vec1<double> du, Vec1<double> dF,
                      int& changed, int& status)
{
    // du is both input and output: on return it holds the increments at the faces of the rigid
    // zones, so a caller that still needs the nodal values must copy them first.
    chain_update(control, IANAL, m, Model_type_table, member, element, sections, words, du, dF, changed, status);
}

void UPDATE_STATE_T12(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& Model_type_table, const MemberData& member, const ElementData& element,
                      const ChainSections& sections, MemberModelWords& words, Vec1<double> du, Vec1<double> dF,
                      int& changed, int& status)
{
    chain_update(control, IANAL, m, Model_type_table, member, element, sections, words, du, dF, changed, status);
}

}  // namespace dyn

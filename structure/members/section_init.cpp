/*
 * Prepares the sub-elements of a member one at a time and forms their initial matrices. The
 * INIT_SUBELEMENTS routines share one pattern: subelement_by_kind receives the sub-element's kind
 * together with a callback that sets up a section of that member type. The callbacks work on the
 * caller's counter by reference, and apart from type 18 they advance it and use it as the section
 * number, so the calls for a member must follow the order of its chain. Types 11, 12 and 18 hand a
 * status back to the caller; the others return nothing.
 */
#include "structure/members/section_init.h"

#include "structure/casefiles/output_codes.h"
#include "structure/members/division.h"
#include "structure/members/hinge_members.h"
#include "structure/members/multispring_section.h"
#include "structure/members/section_fibre.h"
#include "structure/members/subelement_dispatch.h"
#include "structure/members/subelement_matrices.h"

namespace dyn {


// A section number other than 1 or 2 returns CODE_OK with K and the record untouched. A refused
// section also leaves K as it was passed in, so the caller must look at the status before using
// it.
void FIBRE_SECTIONS_INIT_T11(const ControlRecord& control, const int& section, Mat1<double> K, const double& L,
                             const MemberData&, const ElementData& element, Vec1<const int32_t> entries,
                             Vec1<double> fibres, Vec1<double> record, Vec1<double> states,
                             const FibreHistories& histories, int& status)
{
    status = CODE_OK;
    if (section != 1 && section != 2) return;
    // The last 30 words are cleared along with section 1 and left alone for section 2. In a record
    // of 54 words these are words 25 to 54, just past the two slots of 12. The record must have at
    // least 30 words, as the subtraction is unsigned.
    if (section == 1)
        for (std::size_t w = record.size() - 29; w <= record.size(); ++w) record(w) = 0.0;
    // Section 2 reads entries(3) and entries(4).
    const int F = entries(2 * section - 1), n = entries(2 * section);
    Vec1<double> slot = section_slot(record, section);
    FIBRE_SECTION_INIT(fibres, F, n, slot, states, histories, status);
    if (status != CODE_OK) return;
    // The slot keeps the sums without a floor, while K is built from a fresh sum with it, so the
    // two can differ in EA from the start.
    section_segment_matrix(K, L, recomputed_section(control, fibres, F, n, states, slot_state_index(slot)), element);
}

// The counter has to be 0 before the member's first section: the callback raises it to 1, and that
// value selects the i end and triggers the clearing of the record's tail.
void INIT_SUBELEMENTS_T11(const ControlRecord& control, const int& s, int& counter, const int32_t& kind,
                          Mat1<double> K, const MemberData& member, Vec1<const double> lengths, const int&,
                          const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                          Vec1<double> record, Vec1<double> states, const FibreHistories& histories, int& status)
{
    status = subelement_by_kind(s, counter, kind, K, member, lengths, element, [&] {
        ++counter;
        int st = 0;
        FIBRE_SECTIONS_INIT_T11(control, counter, K, lengths(s), member, element, entries, fibres, record, states,
                                histories, st);
        return st;
    });
}

// The counter runs 1, 2, 3 along the member, and FIBRE_SECTIONS_INIT_T12 turns it into entry and
// slot 1, 3, 2. Starting from another value would set up the wrong section and miss the clearing
// tied to section 1.
void INIT_SUBELEMENTS_T12(const ControlRecord& control, const int& s, int& counter, const int32_t& kind,
                          Mat1<double> K, const MemberData& member, Vec1<const double> lengths, const int&,
                          const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                          Vec1<double> record, Vec1<double> states, const FibreHistories& histories, int& status)
{
    status = subelement_by_kind(s, counter, kind, K, member, lengths, element, [&] {
        ++counter;
        int st = 0;
        FIBRE_SECTIONS_INIT_T12(control, counter, K, lengths(s), member, element, entries, fibres, record, states,
                                histories, st);
        return st;
    });
}

// The counter is not advanced here. It is passed as the axis argument, so it comes back as 1 or 2
// according to the larger bending stiffness, whatever it held before.
void INIT_SUBELEMENTS_T18(const ControlRecord& control, const int& s, int& counter, const int32_t& kind,
                          Mat1<double> K, const MemberData& member, Vec1<const double> lengths, const int&,
                          const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                          Vec1<double> record, Vec1<double> states, const FibreHistories& histories, int& status)
{
    status = subelement_by_kind(s, counter, kind, K, member, lengths, element, [&] {
        int st = 0;
        FIBRE_SECTION_INIT_T18(control, counter, K, lengths(s), member, element, entries, fibres, record, states,
                               histories, st);
        return st;
    });
}

// The set-up call yields no status, so the callback returns a fixed CODE_OK, cast to int to give
// the same return type as the callbacks above. The result of subelement_by_kind is dropped.
void INIT_SUBELEMENTS_T13(const int& s, int& counter, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int&, const ElementData& element,
                          Vec1<const int32_t> entries, Vec1<double> fibres, Vec1<double> record,
                          Vec1<double> states, const FibreHistories& histories)
{
    subelement_by_kind(s, counter, kind, K, member, lengths, element, [&] {
        ++counter;
        SECTION_SPRING_MATRIX_T13_INIT(counter, K, lengths(s), member, element, entries, fibres, record, states,
                                       histories);
        return int(CODE_OK);
    });
}

void INIT_SUBELEMENTS_T14(const int& s, int& counter, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int&, const ElementData& element,
                          Vec1<const int32_t> entries, Vec1<double> fibres, Vec1<double> record,
                          Vec1<double> states, const FibreHistories& histories)
{
    subelement_by_kind(s, counter, kind, K, member, lengths, element, [&] {
        ++counter;
        SECTION_SPRING_MATRIX_T14_INIT(counter, K, lengths(s), member, element, entries, fibres, record, states,
                                       histories);
        return int(CODE_OK);
    });
}

// The hinge set-up gets no segment length; lengths goes to subelement_by_kind alone. The table mat
// is read-only here, while record and st are passed on as writable.
void INIT_SUBELEMENTS_T16(const int& s, int& counter, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int&, const ElementData& element,
                          Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                          Vec1<double> st)
{
    subelement_by_kind(s, counter, kind, K, member, lengths, element, [&] {
        ++counter;
        HINGE_SECTIONS_T16_INIT(counter, K, 0, element, entries, mat, record, st);
        return int(CODE_OK);
    });
}

// Differs from type 16 just in the set-up routine called, so a change to the counter handling has
// to be made in both.
void INIT_SUBELEMENTS_T17(const int& s, int& counter, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int&, const ElementData& element,
                          Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                          Vec1<double> st)
{
    subelement_by_kind(s, counter, kind, K, member, lengths, element, [&] {
        ++counter;
        HINGE_SECTIONS_T17_INIT(counter, K, 0, element, entries, mat, record, st);
        return int(CODE_OK);
    });
}

}  // namespace dyn

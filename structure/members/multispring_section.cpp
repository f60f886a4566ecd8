/*
 * Turns the uniaxial springs of a cross-section into the matrix of a zero-length section spring,
 * for member types 13 and 14. Set-up sums the springs into the section's slot of the member record
 * and builds the first matrix from it. The later routines take a section's stiffness from that
 * slot alone, so set-up must come first. Both types share one path and differ in the
 * counter-to-entry map and the number of words cleared.
 */
#include "structure/members/multispring_section.h"

#include "structure/members/division.h"
#include "structure/members/section_fibre.h"
#include "structure/members/subelement_dispatch.h"
#include "structure/members/subelement_matrices.h"

namespace dyn {

namespace {

void spring_matrix(int e, Mat1<double> K, Vec1<double> record)
{
    const Vec1<double> slot = section_slot(record, e);
    const double unused = 0.0;
    SECTION_STIFF_MATRIX(K, unused, slot(3), slot(4), slot(5), slot(6), slot(7), slot(8));
}

void spring_init(int e, bool clear, int tail, Mat1<double> K, Vec1<const int32_t> entries, Vec1<double> fibres,
                 Vec1<double> record, Vec1<double> states, const FibreHistories& histories)
{
    // With a record of 100 words and a tail of 30, words 71 to 100 are cleared; the record must
    // hold at least tail words.
    if (clear)
        for (std::size_t w = record.size() - tail + 1; w <= record.size(); ++w) record(w) = 0.0;
    // Two integers per section, 1-based: section 3 reads entries 5 and 6.
    const int F = entries(2 * e - 1), n = entries(2 * e);
    Vec1<double> slot = section_slot(record, e);
    const int S = slot_state_index(slot);
    // The reset comes before the sums, which read the spring states and would otherwise be taken
    // from old ones.
    FIBRE_SECTION_SETUP(fibres, F, n, states, S, histories);
    SectionValues v;
    int area = 0;
    FIBRE_SECTION_SUMS(fibres, F, n, states, S, 7, v, area);
    store_section(slot, v, false);
    slot(10) = slot(11) = slot(12) = 0.0;
    // Reads the slot back, so it must follow store_section.
    spring_matrix(e, K, record);
}

// The counter carries over from one sub-element to the next, so the chain is walked in order,
// starting from 0.
void tangent(int e_of_counter(int), const int& k, int& counter, const int32_t& kind, Mat1<double> K,
             const MemberData& member, Vec1<const double> lengths, const ElementData& element, Vec1<double> record)
{
    subelement_by_kind(k, counter, kind, K, member, lengths, element, [&] {
        // Raised before it is mapped: a type 14 chain goes 0 to 1, 2, 3 and so reads slots 1, 3,
        // 2.
        ++counter;
        spring_matrix(e_of_counter(counter), K, record);
        return int(CODE_OK);
    });
}

}  // namespace

// No range check: a counter other than 1, even 0, gives the j end.
int multispring_entry_t13(int counter) { return counter == 1 ? 1 : 2; }
int multispring_entry_t14(int counter) { return counter == 1 ? 1 : counter == 2 ? 3 : 2; }

void SECTION_SPRING_MATRIX_T13_INIT(const int& counter, Mat1<double> K, const double&, const MemberData&,
                                    const ElementData&, Vec1<const int32_t> entries, Vec1<double> fibres,
                                    Vec1<double> record, Vec1<double> states, const FibreHistories& histories)
{
    spring_init(multispring_entry_t13(counter), counter == 1, 30, K, entries, fibres, record, states, histories);
}

void SECTION_SPRING_MATRIX_T14_INIT(const int& counter, Mat1<double> K, const double&, const MemberData&,
                                    const ElementData&, Vec1<const int32_t> entries, Vec1<double> fibres,
                                    Vec1<double> record, Vec1<double> states, const FibreHistories& histories)
{
    // Only counter 1 clears the tail, so repeating it later wipes the member's stored node forces.
    spring_init(multispring_entry_t14(counter), counter == 1, 36, K, entries, fibres, record, states, histories);
}

void SECTION_SPRING_MATRIX_T13(const int& counter, Mat1<double> K, const double&, const MemberData&,
                               const ElementData&, Vec1<const int32_t>, Vec1<const double>, Vec1<double> record)
{
    spring_matrix(multispring_entry_t13(counter), K, record);
}

// Unlike the tangent routine, this leaves the counter alone: it must already name the section.
void SECTION_SPRING_MATRIX_T14(const int& counter, Mat1<double> K, const double&, const MemberData&,
                               const ElementData&, Vec1<const int32_t>, Vec1<const double>, Vec1<double> record)
{
    spring_matrix(multispring_entry_t14(counter), K, record);
}

void TANGENT_SUBELEMENTS_T13(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int&,
                             const ElementData& element, Vec1<const int32_t>, Vec1<const double>,
                             Vec1<double> record)
{
    tangent(multispring_entry_t13, k, counter, kind, K, member, lengths, element, record);
}

void TANGENT_SUBELEMENTS_T14(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int&,
                             const ElementData& element, Vec1<const int32_t>, Vec1<const double>,
                             Vec1<double> record)
{
    tangent(multispring_entry_t14, k, counter, kind, K, member, lengths, element, record);
}

}  // namespace dyn

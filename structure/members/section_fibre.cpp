/*
 * Sums tangent modulus times area moments over a section's fibres and turns the sums into the 12 x
 * 12 matrix of a member segment. A set-up has to run first: it writes the area moments into the
 * fibre records and starts the state tangents at E, and the sums read both. After that a matrix
 * comes either from the values kept in the section's slot or from a new sum with a floor on the
 * axial stiffness, which is not written back. The first word of the slot, filled in before the
 * set-up, says where the section's state records begin.
 */
#include "structure/members/section_fibre.h"

#include <cmath>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/division.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/subelement_matrices.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

// Fibres are counted from 1 and words within a record from 0, on a table counted from 1: with 24
// words a record, word 12 of fibre 2 is element 24 + 12 + 1 = 37.
double fibre_word(Vec1<const double> fibres, int f, int w) { return fibres((f - 1) * FIBRE_RECORD_WORDS + w + 1); }
double state_of(Vec1<const double> states, int s, int w) { return states((s - 1) * SPRING_STATE_RECORD_WORDS + w + 1); }

// The caller finds its place in the returned array with FIBRE_HISTORY_WORDS of the same kind, so
// array and record length must be chosen by one kind.
Vec1<double> history_array(const FibreHistories& h, FibreHistoryKind kind)
{
    switch (kind) {
    case FibreHistoryKind::LONG: return h.LONG;
    case FibreHistoryKind::MEDIUM: return h.MEDIUM;
    default: return h.SHORT;
    }
}

// The last 36 of 72 words are words 37 to 72. The subtraction is unsigned, so count must not
// exceed the record length.
void clear_tail(Vec1<double> record, std::size_t count)
{
    for (std::size_t w = record.size() - count + 1; w <= record.size(); ++w) record(w) = 0.0;
}

// Table entry e of an element: first fibre and count.
void entry_of(Vec1<const int32_t> entries, int e, int& F, int& n)
{
    F = entries(2 * e - 1);
    n = entries(2 * e);
}

// The recompute path finds the fibres' states through the first word of the slot, so the slot is
// needed for both paths. A floor applied here reaches K but leaves the slot as it was.
void section_matrix(const ControlRecord& control, Mat1<double> K, const double& L, const ElementData& element,
                    Vec1<const int32_t> entries, int e, Vec1<const double> fibres, Vec1<double> slot,
                    Vec1<const double> states, int flag)
{
    SectionValues v;
    if (flag == 0) {
        v = stored_section(slot);
    } else {
        int F = 0, n = 0;
        entry_of(entries, e, F, n);
        v = recomputed_section(control, fibres, F, n, states, slot_state_index(slot));
    }
    section_segment_matrix(K, L, v, element);
}

}  // namespace

// The view points into the record, so a write through it changes the record itself. Slot 2 is
// words 13 to 24.
Vec1<double> section_slot(Vec1<double> record, int k)
{
    return Vec1<double>(&record((k - 1) * SECTION_SUMS_WORDS + 1), SECTION_SUMS_WORDS);
}

int32_t slot_state_index(Vec1<const double> slot) { return word_int(slot(1)); }

// Fibre and state record advance together, so the section needs n consecutive state records from
// S. A, y, z, E, the material code and the history index must already be in place.
void FIBRE_SECTION_SETUP(Vec1<double> fibres, const int& F, const int& n, Vec1<double> states, const int& S,
                         const FibreHistories& histories)
{
    for (int f = F; f < F + n; ++f) {
        const int s = S + (f - F);
        const double A = fibre_slot(fibres, f, 12), y = fibre_slot(fibres, f, 15), z = fibre_slot(fibres, f, 16);
        // These products depend on A, y and z alone, so the sums can multiply them by Et without
        // going back to the coordinates. A fibre of area 2 at y = 3, z = -1 gives 6, -2, 18, 2 and
        // -6.
        fibre_slot(fibres, f, 17) = A * y;
        fibre_slot(fibres, f, 18) = A * z;
        fibre_slot(fibres, f, 19) = A * y * y;
        fibre_slot(fibres, f, 20) = A * z * z;
        fibre_slot(fibres, f, 21) = A * y * z;
        int32_t index = 0, second = 0;
        // One word packs two integers. Reading both and writing them back keeps the history index,
        // which is needed below, while the second becomes 0.
        get_word_pair(state_word(states, s, 0), index, second);
        set_word_pair(state_word(states, s, 0), index, 0);
        state_word(states, s, 1) = 0.0;
        state_word(states, s, 4) = 0.0;
        const double E = fibre_slot(fibres, f, 1);
        // Both tangents start at E, so sums taken before the first step are the elastic ones
        // whichever of the two words they read.
        state_word(states, s, 7) = E;
        state_word(states, s, 12) = E;
        const FibreHistoryKind kind = FIBRE_HISTORY_KIND(fibre_code(fibres, f));
        Vec1<double> h = history_array(histories, kind);
        const int words = FIBRE_HISTORY_WORDS(kind);
        // The test for index >= 1 comes first because a negative index cast to size_t would turn
        // into a huge number. With index 3 and 10 words a record the array needs 30 words, and -1
        // goes into word 21.
        if (index >= 1 && static_cast<std::size_t>(index) * words <= h.size())
            set_word_int(h((index - 1) * words + 1), -1);
    }
}

void FIBRE_SECTION_SUMS(Vec1<const double> fibres, const int& F, const int& n, Vec1<const double> states,
                        const int& S, const int& tangent_word, SectionValues& v, int& status)
{
    // A count of zero or less gives an empty list; the summing loop then does not run and the
    // status comes back as 1.
    std::vector<double> tangents(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) tangents[static_cast<std::size_t>(i)] = state_of(states, S + i, tangent_word);
    FIBRE_SECTION_SUMS_OF(fibres, F, n, Vec1<const double>(tangents), v, status);
}

void FIBRE_SECTION_SUMS_OF(Vec1<const double> fibres, const int& F, const int& n, Vec1<const double> tangents,
                           SectionValues& v, int& status)
{
    v = SectionValues{};
    double AG = 0.0;
    for (int f = F; f < F + n; ++f) {
        const double Et = tangents(f - F + 1);
        const double A = fibre_word(fibres, f, 12);
        v.A += A;
        v.EA += Et * A;
        // First moments are named by the lever arm, second moments by the axis: ESy takes A y and
        // ESz takes A z, but EIz takes A y² and EIy takes A z². Exchanging the words would swap
        // the bending directions.
        v.ESz += Et * fibre_word(fibres, f, 18);
        v.ESy += Et * fibre_word(fibres, f, 17);
        v.EIz += Et * fibre_word(fibres, f, 19);
        v.EIy += Et * fibre_word(fibres, f, 20);
        v.EIyz += Et * fibre_word(fibres, f, 21);
        AG += A * fibre_word(fibres, f, 11);
    }
    // The area is tested before the division. Fibres of area 2 and 1 with G 10 and 40 give AG = 60
    // and G = 60 / 3 = 20.
    status = v.A == 0.0 ? 1 : 0;
    v.G = status == 0 ? AG / v.A : 0.0;
}

// Word 1 is not written, so the state index survives. Without with_G, word 9 keeps its earlier
// content.
void store_section(Vec1<double> slot, const SectionValues& v, bool with_G)
{
    slot(2) = v.A;
    slot(3) = v.EA;
    slot(4) = v.ESz;
    slot(5) = v.ESy;
    slot(6) = v.EIz;
    slot(7) = v.EIy;
    slot(8) = v.EIyz;
    if (with_G) slot(9) = v.G;
}

// The slot is stored and its accumulators are cleared before the area is tested, so a refused
// section still leaves a filled slot behind.
void FIBRE_SECTION_INIT(Vec1<double> fibres, const int& F, const int& n, Vec1<double> slot,
                        Vec1<double> states, const FibreHistories& histories, int& status)
{
    const int S = slot_state_index(slot);
    FIBRE_SECTION_SETUP(fibres, F, n, states, S, histories);
    SectionValues v;
    int area = 0;
    FIBRE_SECTION_SUMS(fibres, F, n, states, S, 7, v, area);
    store_section(slot, v, true);
    slot(10) = slot(11) = slot(12) = 0.0;
    status = CODE_OK;
    if (area != 0) {
        log_format("(A,I8)", " エラー：ファイバー断面の面積が０", F);
        status = CODE_SECTION_AREA;
    }
}

void AXIAL_STIFF_FLOOR(const ControlRecord& control, double& EA, const double& E1, const double& A1,
                       const bool& quiet)
{
    if (control.JIKUZERO == 0) return;
    double floor = E1 * A1;
    if (control.JIKUZERO != 1) floor *= control.G_JIKUZERO_ALPH;
    // NaN fails any ordered comparison, so without the isnan test it would run on to the last line
    // and be replaced by -floor, hiding the failure.
    if (std::abs(EA) >= floor || std::isnan(EA)) return;
    if (!quiet) log_format("(A,5F16.3)", " 軸力剛性", EA, floor, control.G_JIKUZERO_ALPH);
    // With E1 = 200, A1 = 50 and a ratio of 0.01 in use the floor is 100: 30 becomes 100, -30
    // becomes -100, and -250 has already returned unchanged.
    EA = EA >= 0.0 ? floor : -floor;
}

void SECTION_AXIAL_FLOOR(const ControlRecord& control, double& EA, Vec1<const double> fibres, const int& F,
                         const int& n, const bool& quiet)
{
    // With no fibres there is no first fibre to read E and A from.
    if (n <= 0) return;
    if (control.JIKUZERO_SECTION_BASIS != 1) {
        AXIAL_STIFF_FLOOR(control, EA, fibre_word(fibres, F, 1), fibre_word(fibres, F, 12), quiet);
        return;
    }
    // AXIAL_STIFF_FLOOR multiplies its two arguments, so the sum goes in with 1.0. Two fibres with
    // E A of 2000 and 3000 base the floor on 5000, where the first-fibre path would use 2000.
    double initial = 0.0;
    for (int f = F; f < F + n; ++f) initial += fibre_word(fibres, f, 1) * fibre_word(fibres, f, 12);
    const double one = 1.0;
    AXIAL_STIFF_FLOOR(control, EA, initial, one, quiet);
}

// The floor changes EA alone; the first and second moments stay as summed. The area status is not
// passed on, so the set-ups test it before they call this.
SectionValues recomputed_section(const ControlRecord& control, Vec1<const double> fibres, const int& F,
                                 const int& n, Vec1<const double> states, const int& S, const bool& quiet)
{
    SectionValues v;
    int area = 0;
    FIBRE_SECTION_SUMS(fibres, F, n, states, S, 12, v, area);
    SECTION_AXIAL_FLOOR(control, v.EA, fibres, F, n, quiet);
    return v;
}

// The values are assigned by position, so the field order of SectionValues must follow words 2 to
// 9 as store_section writes them.
SectionValues stored_section(Vec1<const double> slot)
{
    return {slot(2), slot(3), slot(4), slot(5), slot(6), slot(7), slot(8), slot(9)};
}

// G and A follow the stiffness sums here, unlike in SectionValues. They are all doubles, so a
// swapped pair would compile unnoticed.
void section_segment_matrix(Mat1<double> K, const double& L, const SectionValues& v, const ElementData& element)
{
    FIBRE_SEGMENT_MATRIX(K, L, v.EA, v.ESz, v.ESy, v.EIz, v.EIy, v.EIyz, v.G, v.A, element.RIX, element.ASY,
                         element.ASZ);
}

void FIBRE_SECTIONS_T11(const ControlRecord& control, const int& section, Mat1<double> K, const double& L,
                        const MemberData&, const ElementData& element, Vec1<const int32_t> entries,
                        Vec1<const double> fibres, Vec1<double> record, Vec1<const double> states,
                        const int& flag)
{
    const int e = section == 1 ? 1 : 2;
    section_matrix(control, K, L, element, entries, e, fibres, section_slot(record, e), states, flag);
}

void FIBRE_SECTIONS_T12(const ControlRecord& control, const int& section, Mat1<double> K, const double& L,
                        const MemberData&, const ElementData& element, Vec1<const int32_t> entries,
                        Vec1<const double> fibres, Vec1<double> record, Vec1<const double> states,
                        const int& flag)
{
    // Sections are numbered along the member, while entries and slots hold the two ends first:
    // section 2 reads entries(5), entries(6) and words 25 to 36.
    const int e = section == 1 ? 1 : section == 3 ? 2 : 3;
    section_matrix(control, K, L, element, entries, e, fibres, section_slot(record, e), states, flag);
}

void FIBRE_SECTION_T15(const ControlRecord& control, const int&, Mat1<double> K, const double& L,
                       const MemberData&, const ElementData& element, Vec1<const int32_t> entries,
                       Vec1<const double> fibres, Vec1<double> record, Vec1<const double> states,
                       const int& flag)
{
    section_matrix(control, K, L, element, entries, 1, fibres, section_slot(record, 1), states, flag);
}

// With no flag, K follows whatever was last stored in slot 1; a changed fibre tangent has no
// effect until the slot is stored again.
void FIBRE_SECTION_T18(const int&, Mat1<double> K, const double& L, const MemberData&, const ElementData& element,
                       const int&, const int&, Vec1<double> record)
{
    section_segment_matrix(K, L, stored_section(section_slot(record, 1)), element);
}

void FIBRE_ELEMENT_MATRIX(const ControlRecord& control, Mat1<double> K, const double& L, const MemberData&,
                          const ElementData& element, Vec1<const int32_t> entry, Vec1<const double> fibres,
                          Vec1<double> slot, Vec1<const double> states, const int& flag)
{
    section_matrix(control, K, L, element, entry, 1, fibres, slot, states, flag);
}

void FIBRE_SECTIONS_INIT_T12(const ControlRecord& control, const int& section, Mat1<double> K, const double& L,
                             const MemberData&, const ElementData& element, Vec1<const int32_t> entries,
                             Vec1<double> fibres, Vec1<double> record, Vec1<double> states,
                             const FibreHistories& histories, int& status)
{
    const int e = section == 1 ? 1 : section == 3 ? 2 : 3;
    if (section == 1) clear_tail(record, 36);
    int F = 0, n = 0;
    entry_of(entries, e, F, n);
    Vec1<double> slot = section_slot(record, e);
    FIBRE_SECTION_INIT(fibres, F, n, slot, states, histories, status);
    if (status != CODE_OK) return;
    // Straight after the set-up words 7 and 12 both hold E, so these sums differ from the stored
    // ones just by the axial floor.
    section_segment_matrix(K, L, recomputed_section(control, fibres, F, n, states, slot_state_index(slot)), element);
}

void FIBRE_SECTION_INIT_T18(const ControlRecord&, int& axis, Mat1<double> K, const double& L, const MemberData&,
                            const ElementData& element, Vec1<const int32_t> entry, Vec1<double> fibres,
                            Vec1<double> record, Vec1<double> states, const FibreHistories& histories,
                            int& status)
{
    clear_tail(record, 25);
    Vec1<double> slot = section_slot(record, 1);
    FIBRE_SECTION_INIT(fibres, entry(1), entry(2), slot, states, histories, status);
    // Words 6 and 7 of the slot are EIz and EIy; equal values give axis 2. The axis is set before
    // the status test, so the caller gets it even for a refused section.
    axis = slot(6) > slot(7) ? 1 : 2;
    if (status != CODE_OK) return;
    section_segment_matrix(K, L, stored_section(slot), element);
}

void INIT_MEMBER_T15(const ControlRecord& control, const int&, Mat1<double> K, const double& L, const MemberData&,
                     const ElementData& element, Vec1<const int32_t> entries, Vec1<double> fibres,
                     Vec1<double> record, Vec1<double> states, const FibreHistories& histories, int& status)
{
    Vec1<double> slot = section_slot(record, 1);
    int F2 = 0, n2 = 0;
    entry_of(entries, 2, F2, n2);
    // The second section stores no sums of its own: the record keeps just its state index in word
    // 13 and its accumulators in words 14 to 16.
    FIBRE_SECTION_SETUP(fibres, F2, n2, states, word_int(record(13)), histories);
    int F = 0, n = 0;
    entry_of(entries, 1, F, n);
    FIBRE_SECTION_INIT(fibres, F, n, slot, states, histories, status);
    record(14) = record(15) = record(16) = 0.0;
    if (status != CODE_OK) return;
    SectionValues j;
    int area = 0;
    // The j-end sums serve to test the area and are then dropped.
    FIBRE_SECTION_SUMS(fibres, F2, n2, states, word_int(record(13)), 7, j, area);
    if (area != 0) {
        log_format("(A,I8)", " エラー：ファイバー断面の面積が０", F2);
        status = CODE_SECTION_AREA;
        return;
    }
    section_segment_matrix(K, L, recomputed_section(control, fibres, F, n, states, slot_state_index(slot)), element);
}

void FIBRE_ELEMENT_INIT(const ControlRecord&, Mat1<double> K, const double& L, const MemberData&,
                        const ElementData& element, Vec1<const int32_t> entry, Vec1<double> fibres,
                        Vec1<double> slot, Vec1<double> states, const FibreHistories& histories, int& status)
{
    FIBRE_SECTION_INIT(fibres, entry(1), entry(2), slot, states, histories, status);
    if (status != CODE_OK) return;
    section_segment_matrix(K, L, stored_section(slot), element);
}

// The counter carries over from call to call and is handed to the shear spring, so sub-elements
// must be visited in chain order.
void TANGENT_SUBELEMENTS_T18(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int&,
                             const ElementData& element, Vec1<const int32_t>, Vec1<const double>,
                             Vec1<double> record, Vec1<const double>)
{
    // Zeroing first means that a kind from 4 to 10 which is neither a section nor a shear spring
    // returns a zero matrix.
    for (std::size_t c = 1; c <= 12; ++c)
        for (std::size_t r = 1; r <= 12; ++r) K(r, c) = 0.0;
    if (kind == KIND_SECTION) {
        ++counter;
        const int unused = 0;
        FIBRE_SECTION_T18(unused, K, lengths(k), member, element, unused, unused, record);
    } else if (kind == KIND_SHEAR_SPRING) {
        SHEAR_SPRING_MATRIX(counter, K, member);
    } else if (kind < 4 || kind > 10) {
        ELASTIC_SEGMENT_MATRIX(member, element, K, lengths(k));
    }
}

}  // namespace dyn

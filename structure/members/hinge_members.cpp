/*
 * Gives zero-length plastic hinges their 12 x 12 stiffness, keeps their deformations and forces,
 * and passes them to the yield routines. What a hinge remembers lies in two places: its slot in
 * the member record and a run of rows in the state array st, whose first row number is slot word
 * 1. Initialisation resets both; after that a step builds tangents, adds the sub-element forces to
 * the rows, and takes the new deformation increments before checking yield. The gradient words
 * handed to the yield routines shape the next tangent. Types 16 and 17 share all of this and
 * differ in the way a section's position in the chain selects its hinge entry.
 */
#include "structure/members/hinge_members.h"

#include <algorithm>

#include "structure/members/condensation.h"
#include "structure/members/division.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/subelement_matrices.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

// Record m counts from 1 but word w from 0, so w = 0 is the record's first word, the one
// hinge_state reads as the yield code.
double mat_word(Vec1<const double> mat, int m, int w) { return mat((m - 1) * FIBRE_RECORD_WORDS + w + 1); }

void zero(Mat1<double> K)
{
    for (std::size_t c = 1; c <= 12; ++c)
        for (std::size_t r = 1; r <= 12; ++r) K(r, c) = 0.0;
}

// A hinge uses three consecutive material records from m: axial, then the two rotations. Word 1 of
// each is the elastic stiffness and word 2 the lower limit of the plastic diagonal. K is only
// partly written, as in HINGE_SPRING_MATRIX.
void hinge_matrix(int e, int32_t state, Mat1<double> K, Vec1<const int32_t> entries, Vec1<const double> mat,
                  Vec1<double> record)
{
    const int m = entries(2 * e - 1);
    Vec1<double> slot = hinge_slot(record, e);
    const double stiff[3] = {mat_word(mat, m, 1), mat_word(mat, m + 1, 1), mat_word(mat, m + 2, 1)};
    const double floor[3] = {mat_word(mat, m, 2), mat_word(mat, m + 1, 2), mat_word(mat, m + 2, 2)};
    const double g[3] = {slot(2), slot(3), slot(4)};
    HINGE_SPRING_MATRIX(K, stiff, floor, g, state);
}

// Resets one hinge and writes its elastic matrix. Slot word 1 is read here and not set, so the
// first row number must already be in the record.
void hinge_init(int e, bool clear, int tail, Mat1<double> K, Vec1<const int32_t> entries, Vec1<const double> mat,
                Vec1<double> record, Vec1<double> st)
{
    // Clears the last tail words of the record: with 100 words and a tail of 30, words 71 to 100.
    // The record must hold at least tail words, because the subtraction is unsigned.
    if (clear)
        for (std::size_t w = record.size() - tail + 1; w <= record.size(); ++w) record(w) = 0.0;
    Vec1<double> slot = hinge_slot(record, e);
    const int s = word_int(slot(1)), c = entries(2 * e);
    for (int r = s; r < s + c; ++r) {
        set_plastic_state(st, r, PLASTIC_ELASTIC);
        state_word(st, r, 1) = 0.0;
        state_word(st, r, 4) = 0.0;
        state_word(st, r, 7) = 0.0;
    }
    // A new analysis starts from an undeformed hinge: the accumulated
    // deformations go with the forces.
    for (int w = 2; w <= 4; ++w) slot(w) = 0.0;
    for (int w = 9; w <= 11; ++w) slot(w) = 0.0;
    hinge_matrix(e, PLASTIC_ELASTIC, K, entries, mat, record);
}

// Builds the tangent of sub-element k. The counter holds the number of sections passed so far, so
// it must be 0 before the first sub-element, and the chain must be walked in order; otherwise a
// section picks up another hinge's state.
void tangent(int (*entry_of)(int), int fallback, const int& k, int& counter, const int32_t& kind, Mat1<double> K,
             const MemberData& member, Vec1<const double> lengths, const ElementData& element,
             Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record, Vec1<double> st)
{
    zero(K);
    if (kind == KIND_SECTION) {
        ++counter;
        int e = entry_of(counter);
        if (e == 0) e = fallback;
        // The state in the hinge's first row stands for all three of its springs.
        const int s = word_int(hinge_slot(record, e)(1));
        hinge_matrix(e, plastic_state(st, s), K, entries, mat, record);
    } else if (kind == KIND_SHEAR_SPRING) {
        // The counter tells the ends apart: it is still 0 for a spring ahead of the first section.
        SHEAR_SPRING_MATRIX(counter, K, member);
    } else if (kind < 4 || kind > 10) {
        const double unused = 0.0;
        ELASTIC_SEGMENT_MATRIX_CALL(member, element, unused, K, lengths(k));
    }
}

// Takes the increments in every analysis, but runs the yield check only for IANAL of 9 or more and
// a member code 5 other than -1. Entry 0 marks a section without a hinge and leaves everything as
// it was.
void hinge_state(int e, int IANAL, const MemberData& member, MemberModelWords& words, Vec1<const int32_t> entries,
                 Vec1<double> mat, Vec1<double> record, Vec1<double> st, Vec1<const double> d)
{
    if (e == 0) return;
    Vec1<double> slot = hinge_slot(record, e);
    const int s = word_int(slot(1)), m = entries(2 * e - 1);
    take_hinge_increments(slot, st, s, member, d);
    if (IANAL < 9 || member.member_code(5) == -1) return;
    int32_t& out = words.section_state(e);
    const int32_t code = word_int(mat((m - 1) * FIBRE_RECORD_WORDS + 1));
    if (hinge_check_12_13(code, mat, m, st, s, out, slot)) return;
    int32_t branch = 0;
    // Any code other than 12 and 13 ends here. The check goes before the gradient because both
    // share the branch variable, which starts at 0.
    YIELD_CHECK_YF11(mat, m, st, s, out, slot(2), slot(3), slot(4), branch);
    YIELD_GRADIENT_YF11(mat, m, st, s, slot(2), slot(3), slot(4), branch);
}

}  // namespace

// Returns a view into the record, not a copy, so writes through it change the member's stored
// hinge. Hinge k counts from 1, and the record must reach the end of slot k.
Vec1<double> hinge_slot(Vec1<double> record, int k)
{
    return Vec1<double>(&record((k - 1) * HINGE_SLOT_WORDS + 1), HINGE_SLOT_WORDS);
}

// Returns true when the code was dealt with here. On false nothing has been touched, and the
// caller must run its own check.
bool hinge_check_12_13(const int32_t& code, Vec1<double> mat, const int& m, Vec1<double> st, const int& s,
                       int32_t& out, Vec1<double> slot)
{
    if (code == 12) {
        YIELD_CHECK_YF12(mat, m, st, s, out, slot(2), slot(3), slot(4));
        YIELD_GRADIENT_YF12(mat, m, st, s, slot(2), slot(3), slot(4));
        return true;
    }
    if (code == 13) {
        YIELD_CHECK_YF13(mat, m, st, s, out, slot(2), slot(3), slot(4));
        YIELD_GRADIENT_YF13(mat, m, st, s, slot(2), slot(3), slot(4));
        return true;
    }
    return false;
}

// Hinge deformation is the j-end minus the i-end value of the axial displacement and the two
// rotations. The slot accumulates while the state rows keep just the latest increment, so a second
// call with the same d would count it twice in the slot.
void take_hinge_increments(Vec1<double> slot, Vec1<double> st, const int& s, const MemberData& member,
                           Vec1<const double> d)
{
    const double dN = d(7) - d(1);
    double dy = d(11) - d(5), dz = d(12) - d(6);
    // A member confined to one plane gets no rotation increment about the other axis, so nothing
    // builds up there.
    if (member.plane_axis == 1) dz = 0.0;
    if (member.plane_axis == 2) dy = 0.0;
    slot(9) += dN;
    slot(10) += dy;
    slot(11) += dz;
    state_word(st, s, 1) = dN;
    state_word(st, s + 1, 1) = dy;
    state_word(st, s + 2, 1) = dz;
}

int hinge_entry_t16(int section) { return section == 1 ? 1 : section == 2 ? 2 : 0; }
// Sections are numbered along the chain, but entries 1 and 2 stay the two end hinges as in type
// 16, so the middle section takes entry 3.
int hinge_entry_t17(int section) { return section == 1 ? 1 : section == 2 ? 3 : section == 3 ? 2 : 0; }

// Writes only the terms of freedoms 1, 5, 6, 7, 11 and 12, and in the elastic case only their
// diagonals and the i-j couplings. The caller must pass a zeroed K, or old terms survive.
void HINGE_SPRING_MATRIX(Mat1<double> K, const double (&stiff)[3], const double (&floor)[3], const double (&g)[3],
                         const int32_t& state)
{
    double k[3][3] = {{stiff[0], 0, 0}, {0, stiff[1], 0}, {0, 0, stiff[2]}};
    // D is the stiffness along the gradient g. A zero gradient makes it 0, and the hinge then
    // stays elastic instead of dividing by zero.
    const double D = stiff[0] * g[0] * g[0] + stiff[1] * g[1] * g[1] + stiff[2] * g[2] * g[2];
    const bool plastic = state != PLASTIC_ELASTIC && D != 0.0;
    if (plastic) {
        const double w[3] = {stiff[0] * g[0], stiff[1] * g[1], stiff[2] * g[2]};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                k[a][b] = a == b ? std::max(stiff[a] - w[a] * w[a] / D, floor[a])
                                 : -HINGE_COUPLING_FACTOR * w[a] * w[b] / D;
    }
    const int i[3] = {1, 5, 6}, j[3] = {7, 11, 12};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            if (!plastic && a != b) continue;
            K(i[a], i[b]) = k[a][b];
            K(j[a], j[b]) = k[a][b];
            // The opposite signs make the end forces balance, and equal movement of both ends
            // causes none.
            K(i[a], j[b]) = -k[a][b];
            K(j[a], i[b]) = -k[a][b];
        }
}

// Section 1 also clears the record's tail for the whole member, so it must be initialised before
// section 2.
void HINGE_SECTIONS_T16_INIT(const int& section, Mat1<double> K, const int&, const ElementData&,
                             Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                             Vec1<double> st)
{
    const int e = hinge_entry_t16(section);
    if (e == 0) return;
    hinge_init(e, section == 1, 30, K, entries, mat, record, st);
}

void HINGE_SECTIONS_T17_INIT(const int& section, Mat1<double> K, const int&, const ElementData&,
                             Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                             Vec1<double> st)
{
    const int e = hinge_entry_t17(section);
    if (e == 0) return;
    hinge_init(e, section == 1, 36, K, entries, mat, record, st);
}

void HINGE_SECTIONS_T16(const int& section, const int32_t& state, Mat1<double> K, const MemberData&,
                        const ElementData&, Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                        Vec1<const double>, const int&)
{
    const int e = section == 1 ? 1 : 2;
    hinge_matrix(e, state, K, entries, mat, record);
}

// The state comes from the caller rather than from st. The mapping is that of hinge_entry_t17,
// except that any other section number falls to entry 3 instead of 0.
void HINGE_SECTIONS_T17(const int& section, const int32_t& state, Mat1<double> K, const MemberData&,
                        const ElementData&, Vec1<const int32_t> entries, Vec1<const double> mat, Vec1<double> record,
                        Vec1<const double>, const int&)
{
    const int e = section == 1 ? 1 : section == 3 ? 2 : 3;
    hinge_matrix(e, state, K, entries, mat, record);
}

void TANGENT_SUBELEMENTS_T16(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int&,
                             const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> mat,
                             Vec1<double> record, Vec1<double> st)
{
    tangent(hinge_entry_t16, 2, k, counter, kind, K, member, lengths, element, entries, mat, record, st);
}

void TANGENT_SUBELEMENTS_T17(const int& k, int& counter, const int32_t& kind, Mat1<double> K,
                             const MemberData& member, Vec1<const double> lengths, const int&,
                             const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> mat,
                             Vec1<double> record, Vec1<double> st)
{
    tangent(hinge_entry_t17, 3, k, counter, kind, K, member, lengths, element, entries, mat, record, st);
}

void ASSEMBLE_SUBELEMENT_FORCES_HINGE(Mat1<const double> S, std::span<const int32_t> map, Vec1<const double> Ue,
                                      Vec1<const double> X, Vec1<double> Fe, Vec1<double> Fi,
                                      const int32_t& kind, const int&, Vec1<double> st, const int& s)
{
    // Runs for every kind of sub-element, since the member's force vectors need them all; only
    // sections go on to store hinge forces.
    const std::array<double, 12> f = element_forces(S, map, Ue, X, Fe, Fi);
    if (kind != KIND_SECTION) return;
    // Indices 6, 10 and 11 count from 0 and are the j-end freedoms 7, 11 and 12. The forces are
    // added, so word 4 holds a running total that only hinge_init sets back to 0.
    state_word(st, s, 4) += f[6];
    state_word(st, s + 1, 4) += f[10];
    state_word(st, s + 2, 4) += f[11];
}

void HINGE_STATE_T16(const int& IANAL, const int&, const int& section, const int&, const MemberData& member,
                     MemberModelWords& words, Vec1<const int32_t> entries, Vec1<double> mat, Vec1<double> record,
                     Vec1<double> st, Vec1<const double> d)
{
    hinge_state(hinge_entry_t16(section), IANAL, member, words, entries, mat, record, st, d);
}

void HINGE_STATE_T17(const int& IANAL, const int&, const int& section, const int&, const MemberData& member,
                     MemberModelWords& words, Vec1<const int32_t> entries, Vec1<double> mat, Vec1<double> record,
                     Vec1<double> st, Vec1<const double> d)
{
    hinge_state(hinge_entry_t17(section), IANAL, member, words, entries, mat, record, st, d);
}

}  // namespace dyn

// dynsolve/core/elements/hinge_elements.cpp
#include "dynsolve/core/elements/hinge_elements.h"

#include <array>

#include "dynsolve/core/elements/hinge_chain.h"
#include "dynsolve/core/elements/member_transforms.h"
#include "dynsolve/core/log/message_log.h"
#include "dynsolve/core/log/output_codes.h"
#include "dynsolve/core/members/band.h"
#include "dynsolve/core/members/condensation.h"
#include "dynsolve/core/members/division.h"
#include "dynsolve/core/members/hinge_members.h"
#include "dynsolve/core/members/hinge_t19.h"
#include "dynsolve/core/members/hinge_yield.h"
#include "dynsolve/core/members/section_init.h"
#include "dynsolve/core/members/subelement_matrices.h"

namespace dyn {

namespace {


// The twins 16 and 17 differ in their division, their hinge order and the
// routines of their hinge sections.
struct Twin {
    // The pointer types are taken from the T16 routines, so each T17 routine must keep exactly the
    // same signature or the table T17 below does not compile.
    decltype(&MEMBER_DIVISION_T16) divide;
    decltype(&INIT_SUBELEMENTS_T16) init;
    // Called by both twin_stiffness and twin_update, so the matrices solved with and those used to
    // recover the interior displacements come from one routine.
    decltype(&TANGENT_SUBELEMENTS_T16) tangent;
    // Called only by twin_update, once the end forces of the step are complete.
    decltype(&HINGE_STATE_T16) state;
    int (*block_of)(int);   // hinge counter -> block (range pair, slot)
    int last_block;         // the block a counter beyond the table falls to
};
const Twin T16{MEMBER_DIVISION_T16, INIT_SUBELEMENTS_T16, TANGENT_SUBELEMENTS_T16, HINGE_STATE_T16,
               hinge_entry_t16, 2};
const Twin T17{MEMBER_DIVISION_T17, INIT_SUBELEMENTS_T17, TANGENT_SUBELEMENTS_T17, HINGE_STATE_T17,
               hinge_entry_t17, 3};

// The chain of a type-16/17 member and its blocks; false with status set.
bool twin_chain(const Twin& t, const ModelTypeTable& model_types, const MemberData& member,
                const ElementData& element, ChainWork& w, bool keep, int& status)
{
    // The segment count of the element type is passed to make_chain as the limit nmax. keep is
    // true only for twin_update, which goes back to the matrix and entries of each subelement
    // after the solve; the initial and tangent stiffness need only the condensed result.
    const int nmax = model_types.segment_count(static_cast<std::size_t>(member.element_type));
    return make_chain(w, nmax, keep, [&](ChainWork& c) {
        int division = 0;
        t.divide(c.map, c.N, c.n, c.MU, element, member, c.kinds, c.lengths, member.rigid_i, member.rigid_j,
                 member.member_real(3), member.member_real(4), division);
        return division;
    }, status);
}

// The chain of a type-19 member.
bool t19_chain(const ModelTypeTable& model_types, const MemberData& member, const ElementData& element,
               ChainWork& w, bool keep, int& status)
{
    return make_chain(w, model_types.segment_count(19), keep, [&](ChainWork& c) {
        int division = 0;
        MEMBER_DIVISION_T19(c.map, c.N, c.n, c.MU, element, member, c.kinds, c.lengths, division);
        return division;
    }, status);
}


// Geometric terms of an elastic segment under 8 and 10.
void geometric(const int& IANAL, int k, Mat1<double> S, const MemberData& member, const MemberModelWords& words,
               const double& EA, const double& L)
{
    // Only 7 and 9 skip the terms; any other value of IANAL gets them. The axial force and chords
    // are those advance_segment has accumulated for the same segment number k, so the numbering of
    // the division must stay the same from step to step.
    if (IANAL == 7 || IANAL == 9) return;
    ADD_GEOM_STIFF(words.seg_axial_force(static_cast<std::size_t>(k)), member, S, L);
    ADD_GEOM_STIFF_CHORD(S, words.chord_dy(static_cast<std::size_t>(k)), words.chord_dz(static_cast<std::size_t>(k)),
                         EA, L);
}

void clear_chain_words(MemberModelWords& words)
{
    words.reset();
}

// The first word of a block's slot holds an integer stored in a real record; it is the offset
// handed to the force assembly as the start of that block's states.
int first_state_of(Vec1<double> record, int block) { return word_int(hinge_slot(record, block)(1)); }

// Builds the starting stiffness: divide, assemble each subelement, condense the interior freedoms
// onto the 12 end freedoms, then carry the matrix from the faces of the rigid zones to the member
// ends. K is cleared first, so a failed division returns a zero matrix, and the member words are
// reset only once the chain exists.
void twin_init(const Twin& t, const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
               const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    ChainWork w;
    clear12(K);
    if (!twin_chain(t, model_types, member, element, w, false, status)) return;
    clear_chain_words(words);
    // The hinge counter lives outside the callback so that it runs on from one subelement to the
    // next; k counts subelements from 1, while kinds and lengths are indexed from 0.
    int c = 0;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        t.init(k, c, w.kinds[static_cast<std::size_t>(k - 1)], S, member, Vec1<const double>(w.lengths), 0,
               element, r.entries, r.fibres, r.record, r.states);
    });
    condense_chain(w, K, 12, status);
    // The rigid zone transformation assumes a condensed matrix, so it is skipped when the
    // condensation reports a failure.
    if (status != 0) return;
    RIGID_ZONE_MATRIX(K, member.rigid_i, member.rigid_j);
}

// Follows the same path as twin_init, but with the tangents of the current hinge states and the
// geometric terms. The member words are const here and are not reset, because they carry the
// forces and chords of the steps before.
void twin_stiffness(const Twin& t, const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                    const MemberModelWords& words, const ElementData& element, Mat1<double> K, int& status,
                    const HingeMemberRecords& r)
{
    ChainWork w;
    clear12(K);
    if (!twin_chain(t, model_types, member, element, w, false, status)) return;
    const double EA = element.E * element.A;
    int c = 0;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        t.tangent(k, c, kind, S, member, Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres,
                  r.record, r.states);
        if (kind == KIND_ELASTIC_SEGMENT)
            geometric(IANAL, k, S, member, words, EA, w.lengths[static_cast<std::size_t>(k - 1)]);
    });
    condense_chain(w, K, 12, status);
    if (status != 0) return;
    RIGID_ZONE_MATRIX(K, member.rigid_i, member.rigid_j);
}

// Elastic segment after the step: axial force and chords.
void advance_segment(int k, Mat1<const double> Kk, Vec1<const double> d, MemberModelWords& words)
{
    // The increment comes from the matrix the step was solved with. Freedoms 1 to 3 are the
    // translations at the i end and 7 to 9 those at the j end, so the chord grows by the
    // difference of the transverse ones: d(2) = 1 and d(8) = 3 add 2 to chord_dy.
    double dN = 0.0;
    MEMBER_AXIAL_FORCE(Kk, d, dN);
    words.chord_dy(static_cast<std::size_t>(k)) += d(8) - d(2);
    words.chord_dz(static_cast<std::size_t>(k)) += d(9) - d(3);
    words.seg_axial_force(static_cast<std::size_t>(k)) += dN;
}

// Takes the member through one step: rebuild the tangent chain, recover the interior
// displacements, sum the end forces, and only then advance hinges and segments. du is both input
// and output: it arrives at the member ends and leaves at the faces of the rigid zones.
void twin_update(const Twin& t, const int& IANAL, const int& m, const ModelTypeTable& model_types,
                 const MemberData& member, MemberModelWords& words, const ElementData& element,
                 const HingeMemberRecords& r, Vec1<double> du, Vec1<double> dF, int& status)
{
    // Cleared before the first possible return, so a failed division or recovery hands back zero
    // forces; the assembly below also adds into it.
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = 0.0;
    ChainWork w;
    if (!twin_chain(t, model_types, member, element, w, true, status)) return;
    const double EA = element.E * element.A;
    int c = 0;
    // Must form the same matrices as twin_stiffness, geometric terms included; otherwise the
    // recovered interior displacements would not belong to the stiffness the step was solved with.
    auto tangent = [&](int k, Mat1<double> Kk) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        t.tangent(k, c, kind, Kk, member, Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres,
                  r.record, r.states);
        if (kind == KIND_ELASTIC_SEGMENT)
            geometric(IANAL, k, Kk, member, words, EA, w.lengths[static_cast<std::size_t>(k - 1)]);
    };
    // The chain's ends are the faces of the rigid zones.
    std::array<double, 12> face{};
    // The transformation works on a copy, so du still holds the end displacements if recover_chain
    // fails.
    for (std::size_t i = 1; i <= 12; ++i) face[i - 1] = du(i);
    Vec1<double> uf(face.data(), 12);
    RIGID_ZONE_DISP(uf, member.rigid_i, member.rigid_j);
    if (!recover_chain(w, tangent, uf, status)) return;
    // From here on du means the face displacements, which both the force assembly and
    // gather_chain_disp combine with the interior ones in w.
    for (std::size_t i = 1; i <= 12; ++i) du(i) = face[i - 1];

    // The tangent callback shares this counter, so it has to start again from zero for the hinge
    // order to match the blocks.
    c = 0;
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        int s = 0;
        if (kind == KIND_SECTION) {
            ++c;
            // A zero from block_of marks a counter beyond the table. It then falls to block 2 for
            // type 16 and to block 3 for type 17.
            const int block = t.block_of(c) != 0 ? t.block_of(c) : t.last_block;
            s = first_state_of(r.record, block);
        }
        ASSEMBLE_SUBELEMENT_FORCES_HINGE(w.matrix_of(k), w.entries_of(k), du, Vec1<const double>(w.du_int), dF,
                                         Vec1<double>(w.f_int), kind, 0, r.states, s);
    }
    // The interior forces are carried to the chain ends first and the result is then moved from
    // the faces to the member ends, the reverse of the way the displacements came in.
    condense_forces(w, dF);
    RIGID_ZONE_FORCE(dF, member.rigid_i, member.rigid_j);

    // A separate pass with a fresh count: the forces of all subelements are summed before any
    // hinge state or segment word is advanced, so no subelement sees a mixture of old and new
    // state.
    c = 0;
    std::array<double, 12> dk{};
    Vec1<double> d(dk.data(), 12);
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        gather_chain_disp(w, k, du, d);
        if (kind == KIND_SECTION) {
            ++c;
            t.state(IANAL, m, c, 0, member, words, r.entries, r.fibres, r.record, r.states, d);
        } else if (kind == KIND_ELASTIC_SEGMENT || kind < 1 || kind > 10) {
            // Kinds outside 1 to 10 are advanced like elastic segments, although the geometric
            // terms go to KIND_ELASTIC_SEGMENT alone. The remaining kinds within the range keep no
            // words of their own.
            advance_segment(k, w.matrix_of(k), d, words);
        }
    }
}

}  // namespace

// Replaces the end translations by those of a half chain and returns the elongation of the whole
// length. Under 8 and 10 the elongation includes the transverse motion of the step projected on
// the chord slope, which is ut divided by Lc. The rotations in du are left as they are.
double half_chain_elongation(const int& IANAL, const double& Lc, Vec1<double> du, Vec1<const double> ut)
{
    double de = du(7) - du(1);
    if (IANAL == 8 || IANAL == 10)
        de += ((du(8) - du(2)) * (ut(8) - ut(2)) + (du(9) - du(3)) * (ut(9) - ut(3))) / Lc;
    // The i end takes half of the elongation, as if the middle stood still. With du(1) = 0.2 and
    // du(7) = 1.0, de is 0.8 and du(1) becomes -0.4. de must be complete before this line, since
    // it reads the values overwritten here.
    du(1) = -de / 2;
    du(2) = du(3) = du(7) = du(8) = du(9) = 0.0;
    return de;
}

// Recovers the interior displacements of a type-19 chain from the step. On success du holds the
// half-chain displacements, de the elongation of the step, and words.elongation its running sum;
// on failure du and the sum are unchanged.
bool recover_half_chain(const int& IANAL, const MemberData& member, ChainWork& w,
                        const std::function<void(int, Mat1<double>)>& tangent, Vec1<double> du,
                        Vec1<const double> ut, MemberModelWords& words, double& de, int& status)
{
    // The clear length between the rigid zones, which divides the transverse terms and so must not
    // be zero.
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    std::array<double, 12> half{};
    for (std::size_t i = 1; i <= 12; ++i) half[i - 1] = du(i);
    Vec1<double> uh(half.data(), 12);
    de = half_chain_elongation(IANAL, Lc, uh, ut);
    if (!recover_chain(w, tangent, uh, status)) return false;
    for (std::size_t i = 1; i <= 12; ++i) du(i) = half[i - 1];
    words.elongation += de;
    return true;
}

void INIT_ELEMENT_T16(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    twin_init(T16, model_types, member, words, element, K, r, status);
}

void INIT_ELEMENT_T17(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    twin_init(T17, model_types, member, words, element, K, r, status);
}

void ELEMENT_STIFFNESS_T16(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r)
{
    twin_stiffness(T16, IANAL, model_types, member, words, element, K, status, r);
}

void ELEMENT_STIFFNESS_T17(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r)
{
    twin_stiffness(T17, IANAL, model_types, member, words, element, K, status, r);
}

// The unnamed vector is accepted but not read: the twins take their chords from words, whereas
// UPDATE_STATE_T19 needs it for the elongation.
void UPDATE_STATE_T16(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double>, Vec1<double> dF, int& status)
{
    twin_update(T16, IANAL, m, model_types, member, words, element, r, du, dF, status);
}

void UPDATE_STATE_T17(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double>, Vec1<double> dF, int& status)
{
    twin_update(T17, IANAL, m, model_types, member, words, element, r, du, dF, status);
}

// Differs from the twins after assembly: the chain models half of the member, so half_chain_spring
// forms K and no rigid zone transformation follows.
void INIT_ELEMENT_T19(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    ChainWork w;
    clear12(K);
    if (!t19_chain(model_types, member, element, w, false, status)) return;
    clear_chain_words(words);
    // The offset lies in the weaker plane of the hinge; a chain without a
    // hinge keeps the plane of the first flag.
    int axis = 1;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        INIT_SUBELEMENTS_T19(k, axis, w.kinds[static_cast<std::size_t>(k - 1)], S, member,
                             Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres, r.record, r.states);
    });
    // Has to follow both the assembly, which settles axis, and the reset of the words, which would
    // otherwise wipe out the deflection stored here.
    INITIAL_DEFLECTION_T19(member, element, axis, words);
    half_chain_spring(w, K, 12, status);
}

void ELEMENT_STIFFNESS_T19(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r)
{
    ChainWork w;
    clear12(K);
    if (!t19_chain(model_types, member, element, w, false, status)) return;
    const double EA = element.E * element.A;
    int axis = 1;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        TANGENT_SUBELEMENTS_T19(k, axis, kind, S, member, Vec1<const double>(w.lengths), 0, element, r.entries,
                                r.fibres, r.record, r.states);
        if (kind == KIND_ELASTIC_SEGMENT)
            geometric(IANAL, k, S, member, words, EA, w.lengths[static_cast<std::size_t>(k - 1)]);
    });
    // The chain touches the i-end translations only.
    const int NE = 3;
    half_chain_spring(w, K, NE, status);
}

// Works like twin_update with a half chain: the ends are reduced to an elongation, and the forces
// found at one end are mirrored onto the other.
void UPDATE_STATE_T19(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double> ut, Vec1<double> dF, int& status)
{
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = 0.0;
    ChainWork w;
    if (!t19_chain(model_types, member, element, w, true, status)) return;
    const double EA = element.E * element.A;
    int axis = 1;
    auto tangent = [&](int k, Mat1<double> Kk) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        TANGENT_SUBELEMENTS_T19(k, axis, kind, Kk, member, Vec1<const double>(w.lengths), 0, element, r.entries,
                                r.fibres, r.record, r.states);
        if (kind == KIND_ELASTIC_SEGMENT)
            geometric(IANAL, k, Kk, member, words, EA, w.lengths[static_cast<std::size_t>(k - 1)]);
    };
    double de = 0.0;
    // words.elongation already includes this step when the forces below are assembled, because the
    // recovery adds de to it.
    if (!recover_half_chain(IANAL, member, w, tangent, du, ut, words, de, status)) return;

    // Type 19 uses block 1 alone, so the state offset is read once and no hinge counter is needed.
    const int s = first_state_of(r.record, 1);
    for (int k = 1; k <= w.n; ++k)
        ASSEMBLE_SUBELEMENT_FORCES_T19(w.matrix_of(k), w.entries_of(k), du, Vec1<const double>(w.du_int), dF,
                                       Vec1<double>(w.f_int), w.kinds[static_cast<std::size_t>(k - 1)], r.record,
                                       r.states, s, words);
    condense_forces(w, dF);
    // Needs the condensed forces: the interior shares must have reached the chain end before that
    // end is copied across.
    MIRROR_END_FORCES(dF);

    std::array<double, 12> dk{};
    Vec1<double> d(dk.data(), 12);
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        gather_chain_disp(w, k, du, d);
        // The hinge receives de, the elongation of the whole member, besides its own displacements
        // d.
        if (kind == KIND_SECTION)
            HINGE_STATE_T19(IANAL, m, 0, 0, member, words, element, r.entries, r.fibres, r.record, r.states, d, de);
        else if (kind == KIND_ELASTIC_SEGMENT || kind < 1 || kind > 10)
            advance_segment(k, w.matrix_of(k), d, words);
    }
}

}  // namespace dyn

// structure/elements/buckling_elements.cpp
#include "structure/elements/buckling_elements.h"

#include <array>
#include <cmath>
#include <vector>

#include "structure/elements/hinge_chain.h"
#include "structure/elements/hinge_elements.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/band.h"
#include "structure/members/condensation.h"
#include "structure/members/division.h"
#include "structure/members/section_fibre.h"
#include "structure/members/section_init.h"
#include "structure/members/section_state.h"
#include "structure/members/subelement_matrices.h"

namespace dyn {

namespace {


// plane: that of a solver's own chain (the shared chain has both).
bool t18_chain(const ModelTypeTable& model_types, const MemberData& member, const ElementData& element,
               ChainWork& w, bool keep, int32_t plane, int& status, const HalfChainForm* form)
{
    return make_chain(w, model_types.segment_count(18), keep, [&](ChainWork& c) {
        if (form) return form->divide18(c, member, plane);
        int division = 0;
        MEMBER_DIVISION_T18(c.map, c.N, c.n, c.MU, element, member, c.kinds, c.lengths, member.rigid_i,
                            member.rigid_j, division);
        return division;
    }, status);
}

// EA of sub-element k: the stored section sum of the fibre segment, E A of
// the element for every other kind.
double axial_rigidity(int32_t kind, const ElementData& element, Vec1<double> record)
{
    if (kind == KIND_SECTION) return stored_section(section_slot(record, 1)).EA;
    return element.E * element.A;
}

// Geometric terms of a sub-element under 8 and 10 (shear springs none).
void geometric(const int& IANAL, int k, int32_t kind, Mat1<double> S, const MemberData& member,
               const MemberModelWords& words, const double& EA, const double& L)
{
    if (IANAL == 7 || IANAL == 9 || kind == KIND_SHEAR_SPRING) return;
    ADD_GEOM_STIFF(words.seg_axial_force(static_cast<std::size_t>(k)), member, S, L);
    ADD_GEOM_STIFF_CHORD(S, words.chord_dy(static_cast<std::size_t>(k)), words.chord_dz(static_cast<std::size_t>(k)),
                         EA, L);
}

// The slenderness of the member in the plane of its buckling.
double slenderness_t18(const MemberData& member, const ElementData& element)
{
    const double L = member.length;
    auto of = [&](double I) { return L / std::sqrt(I / element.A); };
    if (member.plane_axis == 1) return of(element.RIY);
    if (member.plane_axis == 2) return of(element.RIZ);
    return std::max(of(element.RIZ), of(element.RIY));
}

// Sub-element k's material matrix S, c counting the sections as
// TANGENT_SUBELEMENTS_T18 does; between steps a run's own form of the fibre
// segment takes the stored section's place when it gives one.
void tangent_t18(int k, int& c, Mat1<double> S, const MemberData& member, const ElementData& element,
                 const HingeMemberRecords& r, const ChainWork& w, const HalfChainForm* between_steps)
{
    const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
    const Vec1<const double> lengths(w.lengths);
    if (kind != KIND_SECTION || !between_steps || !between_steps->section18) {
        TANGENT_SUBELEMENTS_T18(k, c, kind, S, member, lengths, 0, element, r.entries, r.fibres, r.record, r.states);
        return;
    }
    ++c;
    clear12(S);
    between_steps->section18(S, lengths(static_cast<std::size_t>(k)), member, element, r.entries, r.fibres, r.record,
                             r.states);
}

// The material matrices of the chain under IANAL 8 and 10, without
// geometric terms: the chain adds those from where each piece is.
// between_steps: the run's form when the chain is formed for the tangent
// between steps, null after a step.
ChainPiece piece_t18(int& c, const MemberData& member, const ElementData& element, const HingeMemberRecords& r,
                     const ChainWork& w, const HalfChainForm* between_steps)
{
    return [&c, &member, &element, &r, &w, between_steps](int k, Mat1<double> S) {
        if (k == 1) c = 0;
        tangent_t18(k, c, S, member, element, r, w, between_steps);
    };
}

}  // namespace

void INIT_ELEMENT_T18(const ControlRecord& control, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, Mat1<double> K,
                      const HingeMemberRecords& r, int& status, const HalfChainForm* form)
{
    ChainWork w;
    clear12(K);
    // A solver's own chain lies in one plane, which the section's set-up
    // decides: it is set up in the x-z plane and laid again in the x-y
    // plane when that is the one the member bows in.
    if (!t18_chain(model_types, member, element, w, false, HALF_CHAIN_XZ, status, form)) return;
    words.reset();
    int axis = 0;
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        int section = 0;
        INIT_SUBELEMENTS_T18(control, k, axis, w.kinds[static_cast<std::size_t>(k - 1)], S, member,
                             Vec1<const double>(w.lengths), 0, element, r.entries, r.fibres, r.record, r.states,
                             r.histories, section);
        if (section != CODE_OK && status == 0) status = section;
    });
    if (status != 0) {
        clear12(K);
        return;
    }
    const int32_t plane = half_chain_plane(member, axis);
    words.chain_plane = plane;
    ChainWork laid;
    ChainWork* chain = &w;
    if (form && plane != HALF_CHAIN_XZ) {
        clear12(K);
        if (!t18_chain(model_types, member, element, laid, false, plane, status, form)) return;
        int c = 0;
        assemble_each(laid, K, [&](int k, Mat1<double> S) {
            TANGENT_SUBELEMENTS_T18(k, c, laid.kinds[static_cast<std::size_t>(k - 1)], S, member,
                                    Vec1<const double>(laid.lengths), 0, element, r.entries, r.fibres, r.record,
                                    r.states);
        });
        chain = &laid;
    }
    // The offset is written after the assembly: it enters the matrices of
    // the steps, not the set-up matrix. A zero second moment makes the
    // slenderness infinite and gives the smallest factor.
    const double lambda = slenderness_t18(member, element);
    const double delta = static_cast<double>(0.001f) * member.length * OFFSET_FACTOR_T18(lambda);
    Fixed1<double, 10>& chord = plane == HALF_CHAIN_XY ? words.chord_dy : words.chord_dz;
    chord(1) = delta;
    if (chain->n >= 2) chord(2) = delta / 2;
    half_chain_offset(form, *chain, words);
    half_chain_shape(*chain, words);
    half_chain_spring(*chain, K, 12, status);
}

void ELEMENT_STIFFNESS_T18(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r, const HalfChainForm* form)
{
    ChainWork w;
    clear12(K);
    if (!t18_chain(model_types, member, element, w, false, words.chain_plane, status, form)) return;
    int c = 0;
    const ChainPiece material = piece_t18(c, member, element, r, w, form);
    const bool positional = (IANAL == 8 || IANAL == 10) && !(form && form->segment_terms);
    assemble_each(w, K, [&](int k, Mat1<double> S) {
        if (positional) return half_chain_tangent(w, words, material, k, S);
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        tangent_t18(k, c, S, member, element, r, w, form);
        geometric(IANAL, k, kind, S, member, words, axial_rigidity(kind, element, r.record),
                  w.lengths[static_cast<std::size_t>(k - 1)]);
    });
    const int NE = 3;
    half_chain_spring(w, K, NE, status);
    if (status == 0 && positional) member_chord_terms(K, member, words);
}

void UPDATE_STATE_T18(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, const HingeMemberRecords& r, Vec1<double> du,
                      Vec1<const double> ut, Vec1<double> dF, int& status, const HalfChainForm* form)
{
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = 0.0;
    ChainWork w;
    if (!t18_chain(model_types, member, element, w, true, words.chain_plane, status, form)) return;
    int c = 0;
    auto tangent = [&](int k, Mat1<double> Kk) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        TANGENT_SUBELEMENTS_T18(k, c, kind, Kk, member, Vec1<const double>(w.lengths), 0, element, r.entries,
                                r.fibres, r.record, r.states);
        geometric(IANAL, k, kind, Kk, member, words, axial_rigidity(kind, element, r.record),
                  w.lengths[static_cast<std::size_t>(k - 1)]);
    };
    double de = 0.0;
    if (IANAL == 8 || IANAL == 10) {
        int cs = 0;
        const Fixed1<double, 12> before = words.section_force;
        std::array<double, 12> step{};
        if (!solve_half_chain(IANAL, member, w, piece_t18(cs, member, element, r, w, nullptr), du, ut, words, de, dF,
                              Vec1<double>(step.data(), 12), status))
            return;
        MIRROR_END_FORCES(dF);
        words.row_moment(1) += words.section_force(5) - before(5);
        words.row_moment(2) += words.section_force(6) - before(6);
        // The fibres take the segment's stretch with its bow and its
        // curvatures; its chord, axial force and the other segments are up
        // to date.
        step[1] = step[2] = step[7] = step[8] = 0.0;
        for (int k = 1; k <= w.n; ++k)
            if (w.kinds[static_cast<std::size_t>(k - 1)] == KIND_SECTION)
                FIBRE_STATE_T18(control, k, IANAL, m, w.lengths[static_cast<std::size_t>(k - 1)], member, words,
                                element, r.entries, r.fibres, r.record, r.states, r.histories,
                                Vec1<const double>(step.data(), 12));
        return;
    }
    if (!recover_half_chain(IANAL, member, w, tangent, du, ut, words, de, status)) return;
    for (int k = 1; k <= w.n; ++k)
        ASSEMBLE_SUBELEMENT_FORCES_T18(w.matrix_of(k), w.entries_of(k), du, Vec1<const double>(w.du_int), dF,
                                       Vec1<double>(w.f_int), words, w.kinds[static_cast<std::size_t>(k - 1)]);
    condense_forces(w, dF);
    MIRROR_END_FORCES(dF);

    std::array<double, 12> dk{};
    Vec1<double> d(dk.data(), 12);
    for (int k = 1; k <= w.n; ++k) {
        const int32_t kind = w.kinds[static_cast<std::size_t>(k - 1)];
        gather_chain_disp(w, k, du, d);
        if (kind == KIND_SECTION)
            FIBRE_STATE_T18(control, k, IANAL, m, w.lengths[static_cast<std::size_t>(k - 1)], member, words, element,
                            r.entries, r.fibres, r.record, r.states, r.histories, d);
        double dN = 0.0;
        MEMBER_AXIAL_FORCE(w.matrix_of(k), d, dN);
        words.chord_dy(static_cast<std::size_t>(k)) += d(8) - d(2);
        words.chord_dz(static_cast<std::size_t>(k)) += d(9) - d(3);
        words.seg_axial_force(static_cast<std::size_t>(k)) += dN;
    }
}

void INIT_ELEMENT_T15(const ControlRecord& control, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status)
{
    clear12(K);
    words.reset();
    INIT_MEMBER_T15(control, 0, K, member.length, member, element, r.entries, r.fibres, r.record, r.states,
                    r.histories, status);
}

void ELEMENT_STIFFNESS_T15(const ControlRecord& control, const int& IANAL, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           const HingeMemberRecords& r)
{
    clear12(K);
    const int stored = 0;
    FIBRE_SECTION_T15(control, 0, K, member.length, member, element, r.entries, r.fibres, r.record, r.states,
                      stored);
    if (IANAL == 7 || IANAL == 9) return;
    ADD_GEOM_STIFF(words.seg_axial_force(1), member, K, member.length);
    ADD_GEOM_STIFF_CHORD(K, words.chord_dy(1), words.chord_dz(1), stored_section(section_slot(r.record, 1)).EA,
                         member.length);
}

bool FIBRE_ELEMENT_ON_LAW(const MemberData& member, const int& IANAL)
{
    return member.element_type == 15 && member.inactive == 0 && (IANAL == 9 || IANAL == 10) &&
           member.member_code(5) != -1;
}

void UPDATE_STATE_T15(const ControlRecord& control, const int& IANAL, const int& m, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<const double> du, Vec1<double> dF, int& changed)
{
    if (FIBRE_ELEMENT_ON_LAW(member, IANAL)) {
        // The matrix of the step, before the fibres and words move.
        std::array<double, 144> k{};
        const Mat1<double> K(k.data(), 12, 12);
        ELEMENT_STIFFNESS_T15(control, IANAL, member, words, element, K, r);
        SectionForces defect[2];
        FIBRE_STATE_T15(control, 1, IANAL, m, 0, member.length, member, words, element, r.entries, r.fibres,
                        r.record, r.states, r.histories, du, control.IRC_NANKA_CL, changed, defect);
        std::array<double, 12> g{};
        FIBRE_ELEMENT_DEFECT_FORCES(defect, member.length, member.plane_axis, g);
        for (std::size_t i = 1; i <= 12; ++i) {
            double f = g[i - 1];
            for (std::size_t j = 1; j <= 12; ++j) f += K(i, j) * du(j);
            dF(i) = f;
        }
        words.seg_axial_force(1) = member.state_block(7) + dF(7);
        words.chord_dy(1) += du(8) - du(2);
        words.chord_dz(1) += du(9) - du(3);
        return;
    }
    FIBRE_STATE_T15(control, 1, IANAL, m, 0, member.length, member, words, element, r.entries, r.fibres, r.record,
                    r.states, r.histories, du, control.IRC_NANKA_CL, changed);
    // The geometric terms of the next steps: the member's axial force (its
    // j-end force, tension positive) and its chords.
    words.seg_axial_force(1) = member.state_block(7);
    words.chord_dy(1) += du(8) - du(2);
    words.chord_dz(1) += du(9) - du(3);
    for (std::size_t i = 1; i <= 12; ++i) dF(i) = member.state_block(i);
}

}  // namespace dyn

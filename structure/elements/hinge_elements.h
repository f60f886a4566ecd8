// structure/elements/hinge_elements.h, namespace dyn
// Element routines of the plastic-hinge members (types 16, hinges at the i
// and j ends, and 17, with a third hinge at mid-length) and of the hinge
// buckling member (type 19, half of an axial member with a plastic hinge at
// mid-length). Each member is a chain of elastic segments and zero-length
// hinge springs of N, My and Mz (members/hinge_members.h, hinge_t19.h),
// condensed to its end freedoms. Set-up once per analysis, iteration
// matrix for every step of analyses 8 to 10, state update after every
// converged step.
//
// Shared arguments:
//   model_types  in      segment_count at the member's slot: the chain's
//                        largest sub-element count (6, 7; 3 for type 19).
//   member       in      length, rigid zones, end springs, plane code,
//                        elastic marker (member_code(5) = -1 never yields).
//   words        in/out  the member's chain words (seg_axial_force,
//                        chord_dy, chord_dz, elongation, row_moment,
//                        section_state): cleared by the set-up, advanced by
//                        the state update, read by the iteration.
//   element      in      E, G, A, RIX, RIY, RIZ, ASY, ASZ.
//   r            in/out  the member's records (elements/hinge_tables.h):
//                        the element's hinge range pairs (i, j, centre),
//                        the hinge records, the member's state record (its
//                        hinge slots), the state records.
//   K            out     12 x 12 in member axes at the member's nodes.
//   status       out     0 done;
//                        CODE_MEMBER_CHAIN   the chain is beyond the
//                                            division's tables (logged);
//                        CODE_ALLOCATION     work arrays refused (logged);
//                        CODE_MEMBER_SINGULAR the chain's internal matrix
//                                            is singular: nothing of the
//                                            member's state is changed.
// Types 16 and 17 carry their rigid zones (the chain spans the clear
// length); type 19 is pinned at its i end and reduced to the axial spring
// of the whole member (AXIAL_SPRING_MATRIX).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "structure/elements/hinge_tables.h"
#include "structure/members/member_words.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

struct ChainWork;
struct HalfChainForm;

// INIT_ELEMENT_T16, _T17, _T19  Words cleared, every hinge elastic with zero
// forces, increments, flow vector and accumulated deformations, K the
// condensed matrix of the elastic chain. Type 19 also writes the member's
// initial lateral offset into chord entry 1 (INITIAL_DEFLECTION_T19).
// form (type 19): a solver's own half chain (hinge_chain.h), laid in the
// plane of the member's plane code, else in that of the element's smaller
// second moment (words.chain_plane), its offset laid again there; null,
// the shared one.
void INIT_ELEMENT_T16(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status);
void INIT_ELEMENT_T17(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status);
void INIT_ELEMENT_T19(const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status,
                      const HalfChainForm* form = nullptr);

// ELEMENT_STIFFNESS_T16, _T17, _T19  K from the stored state: each hinge's
// spring for its PLASTIC_STATE and flow vector; under IANAL 8 and 10 the
// elastic segments add the geometric terms of their axial force and chord
// (EA = E A). Type 19 under 8 and 10 takes instead each piece's tangent at
// the chain's position and the member's chord terms (as type 18), unless
// its form has segment_terms. Nothing of the state changes.
void ELEMENT_STIFFNESS_T16(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r);
void ELEMENT_STIFFNESS_T17(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r);
void ELEMENT_STIFFNESS_T19(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r, const HalfChainForm* form = nullptr);

// UPDATE_STATE_T16, _T17, _T19  After a converged step.
// m   in      member number (the hinges' log lines name it).
// du  in/out  the member's 12 end increments in member axes; moved to the
//             faces of the rigid zones (16, 17) or replaced by the half
//             chain's loading (19: du(1) = -de/2, the lateral and j-end
//             translations 0).
// ut  in      end displacements at the start of the step (type 19: the
//             chord term of the elongation under IANAL 8 and 10).
// dF  out     the step's end-force increment in member axes (type 19: the
//             i-end forces, mirrored to the j end).
// The internal forces start from zero at every call: the matrices of the
// state update are those of the iteration, so the chain's internal
// equilibrium of the step is exact and nothing is carried to the next.
// Type 19 under IANAL 8 and 10 is the exception: its half chain is solved
// at its position (solve_half_chain below), and dF is the change of its
// axial force along the chord of its ends.
// Hinge forces take the step's forces at their far node (16, 17) or the
// negative of those at their near node (19); each hinge then advances by its
// yield function (IANAL 9 and 10 and a member that may yield), the elastic
// segments by their axial force and chords.
void UPDATE_STATE_T16(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double> ut, Vec1<double> dF, int& status);
void UPDATE_STATE_T17(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double> ut, Vec1<double> dF, int& status);
void UPDATE_STATE_T19(const int& IANAL, const int& m, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<double> du, Vec1<const double> ut, Vec1<double> dF, int& status,
                      const HalfChainForm* form = nullptr);

// half_chain_elongation  The elongation increment of an axial member of
// clear length Lc from its end increments du and (IANAL 8 and 10) the
// chord term of its lateral displacements ut at the start of the step;
// then du := the loading of the half chain (du(1) = -de/2; du(2), du(3),
// du(7), du(8), du(9) = 0). Returns de.
double half_chain_elongation(const int& IANAL, const double& Lc, Vec1<double> du, Vec1<const double> ut);

// recover_half_chain  The state update's first half for an axial member's
// half chain: du becomes the half chain's loading (half_chain_elongation),
// each sub-element's increment is recovered through tangent (recover_chain)
// and the elongation word advances by de. False, with status set and words
// untouched, when the chain could not be solved.
bool recover_half_chain(const int& IANAL, const MemberData& member, ChainWork& w,
                        const std::function<void(int, Mat1<double>)>& tangent, Vec1<double> du,
                        Vec1<const double> ut, MemberModelWords& words, double& de, int& status);

// ---- the half chain under geometric terms (types 18, 19; IANAL 8, 10) ----
// The chain's pieces are stored by position, not by sums of increments: its
// internal freedoms' totals (chain_disp) over the stress-free offset shape
// (chain_shape). Each elastic segment's forces and tangent come from where
// its ends are (segment_large_deflection), so that the chain's forces are
// the gradient of one energy, and every step ends with the chain in
// equilibrium with them (Newton's method on the internal freedoms). An
// increment-by-increment chain drifts off its equilibrium as it buckles and
// straightens again, and then gives back more work than it took. The
// section sub-element (the fibre segment, the hinge) keeps its tangent over
// the step, as its own rules expect.

// ChainPiece: matrix(k, K) fills K (cleared) with sub-element k's material
// matrix: an elastic segment's without geometric terms; a section
// sub-element's tangent for the step, with the geometric terms its type
// gives it.
using ChainPiece = std::function<void(int, Mat1<double>)>;

// half_chain_shape  chain_shape and chain_disp from the chord words the
// set-up left (the offset): each chain row at the sum of the chords before
// it, turned by the mean slope of its segments; section_force 0.
void half_chain_shape(const ChainWork& w, MemberModelWords& words);

// half_chain_offset  With a solver's own half chain (form not null): the
// offset the set-up laid into the chord words, taken as its rise at
// mid-length, cleared and laid again by form->offset. Null: nothing.
void half_chain_offset(const HalfChainForm* form, const ChainWork& w, MemberModelWords& words);

// half_chain_tangent  K := sub-element k's tangent at the chain's stored
// position (bowed_forces with matrix(k)): an elastic segment's material
// forces from its deformation, the section sub-element's section_force.
void half_chain_tangent(const ChainWork& w, const MemberModelWords& words, const ChainPiece& matrix, int k,
                        Mat1<double> K);

// member_chord_terms  Adds to the member's axial spring K (member axes) the
// terms of its ends' chord and axial force (words.member_chord,
// member_force): those of ADD_GEOM_STIFF_CHORD with EA = K(1,1) Lc, and
// N / Lc across the axis at both ends, so that the structure sees the
// spring along the line of its ends.
void member_chord_terms(Mat1<double> K, const MemberData& member, const MemberModelWords& words);

// HalfChainSectionLaw  The section sub-element's forces on its law: called
// as law(k, step, g, K) with the sub-element's number and its deformation
// over the step (12), it gives in g what the law moves its forces beyond
// those of the step's matrix, and in K the matrix of the section as the
// law leaves it there; each call runs from the step's start.
using HalfChainSectionLaw =
    std::function<void(int, const std::array<double, 12>&, std::array<double, 12>&, Mat1<double>)>;

// solve_half_chain  The state update's first half under IANAL 8 and 10:
// de the change of the distance of the member's ends (its chord before,
// ut, and after the step), du := the half chain's loading, then the
// internal freedoms brought to equilibrium with the i end at -elongation/2
// (Newton's method; the step split in up to 64 parts when it does not
// settle); an equilibrium that is not stable (a straight strut past its
// buckling load) is left for the stable one of least energy nearby. Out:
// w.matrices the step's matrix(k), w.du_int the internal increments of the
// step, dF(1..3) the change of the member's i-end forces, its axial force
// along its chord (the rest 0; the caller mirrors them to the j end),
// section_step the section sub-element's deformation over the step
// (bowed_deformation: its bow in entry 7); words: elongation, chain_disp,
// section_force, member_force, member_chord, and every sub-element's
// axial force and chords. With law, the section sub-element's forces
// within the iterations and after them are those of its law, its tangent
// the law's (its energy over the step by the trapezoid rule); without, they
// are linear over the step from its start. False,
// with status CODE_MEMBER_SINGULAR (CODE_MEMBER_CHAIN for a chain beyond
// the words) and words untouched, when the chain cannot be solved.
bool solve_half_chain(const int& IANAL, const MemberData& member, ChainWork& w,
                      const ChainPiece& matrix, Vec1<double> du, Vec1<const double> ut, MemberModelWords& words,
                      double& de, Vec1<double> dF, Vec1<double> section_step, int& status,
                      const HalfChainSectionLaw* law = nullptr);

}  // namespace dyn

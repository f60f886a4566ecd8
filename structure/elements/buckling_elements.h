// structure/elements/buckling_elements.h, namespace dyn
// Element routines of the fibre buckling member (type 18) and of the fibre
// finite-element member (type 15).
//
// Type 18 is an axial member seen from the frame: half of it, from the
// pinned i end to mid-length, is a chain of two elastic segments and a short
// fibre segment (0.24, 0.24, 0.02 of the clear length) with an initial
// lateral offset set by its slenderness; the chain condensed to the i-end
// translations gives the axial stiffness of the half, and the member's
// matrix is the axial spring of the whole (AXIAL_SPRING_MATRIX). Under
// IANAL 8 and 10 the axial force acting on the bowed chain lowers that
// stiffness, so the member buckles.
// Type 15 is one fibre element over the whole member, without a chain.
//
// Arguments as in hinge_elements.h; control passes the axial-stiffness
// floor and the code-3 switch to the fibre routines; r also carries the
// history arrays of the fibre rules.
#pragma once

#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/elements/hinge_tables.h"
#include "structure/members/member_words.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// form: a solver's own half chain (hinge_chain.h) for the three routines of
// type 18; null, the shared one.
// INIT_ELEMENT_T18  Words cleared, the fibres started, the initial offset
// δ = 0.001 L f (f = OFFSET_FACTOR_T18 of the slenderness with the whole
// length; in the plane of half_chain_plane, division.h: plane code 1 the
// x-z plane, 2 the x-y plane, else the weaker plane of the section) into
// chord entry 1 and δ/2 into entry 2, K the axial spring of the elastic
// chain. A form's chain lies in that plane (words.chain_plane), its offset
// laid again by form->offset. status also CODE_SECTION_AREA (a fibre
// section of no area, logged).
void INIT_ELEMENT_T18(const ControlRecord& control, const ModelTypeTable& model_types, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, Mat1<double> K,
                      const HingeMemberRecords& r, int& status, const HalfChainForm* form = nullptr);
// ELEMENT_STIFFNESS_T18  K from the stored section sums, or the form's own
// fibre segment (form->section18) when it gives one; under IANAL 8 and
// 10 every piece's tangent at the chain's stored position
// (half_chain_tangent, hinge_elements.h) and the terms of the member's
// chord and axial force (member_chord_terms), or, for a form with
// segment_terms, every piece but an end shear spring with the terms of its
// stored axial force and chords (ADD_GEOM_STIFF, ADD_GEOM_STIFF_CHORD with
// the fibre segment's stored EA, E A for the others) and the axial spring
// alone; under IANAL 5 (not 7 or 9) the latter terms too.
void ELEMENT_STIFFNESS_T18(const int& IANAL, const ModelTypeTable& model_types, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           int& status, const HingeMemberRecords& r, const HalfChainForm* form = nullptr);
// UPDATE_STATE_T18  The half chain pulled by half the elongation of the
// step, its fibres advanced, dF the i-end forces mirrored to the j end;
// elongation, axial forces and chords of every sub-element advance. Under
// IANAL 8 and 10 the chain is solved at its position (solve_half_chain,
// hinge_elements.h): the elongation is the change of the distance of the
// member's ends, dF the change of its axial force along their chord, and
// the fibres take the fibre segment's deformation with its bow. Under the
// rules (IANAL 9 and 10, elastic marker not -1) the chain is balanced with
// its fibre segment on its fibres' law, each trial run from the step's
// start, so that the step's forces are the law's; a chain that does not
// settle so takes the segment's matrix of the step's start.
void UPDATE_STATE_T18(const ControlRecord& control, const int& IANAL, const int& m,
                      const ModelTypeTable& model_types, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, const HingeMemberRecords& r, Vec1<double> du,
                      Vec1<const double> ut, Vec1<double> dF, int& status, const HalfChainForm* form = nullptr);

// INIT_ELEMENT_T15  Both sections started, K the fibre element over the
// whole length (axial-stiffness floor applied).
void INIT_ELEMENT_T15(const ControlRecord& control, const MemberData& member, MemberModelWords& words,
                      const ElementData& element, Mat1<double> K, const HingeMemberRecords& r, int& status);
// ELEMENT_STIFFNESS_T15  K from the stored sums over the whole length;
// under 8 and 10 the geometric terms of its axial force and chord.
void ELEMENT_STIFFNESS_T15(const ControlRecord& control, const int& IANAL, const MemberData& member,
                           const MemberModelWords& words, const ElementData& element, Mat1<double> K,
                           const HingeMemberRecords& r);
// FIBRE_ELEMENT_ON_LAW  True when a type-15 member's steps end on its
// fibres' laws: an active member that may yield, under IANAL 9 and 10.
bool FIBRE_ELEMENT_ON_LAW(const MemberData& member, const int& IANAL);

// UPDATE_STATE_T15  Both sections advanced by du; changed := 1 when a
// code-3 fibre switched its stiffness (else unchanged). On its law
// (FIBRE_ELEMENT_ON_LAW): dF := the step's end-force increment, the
// step-start matrix (ELEMENT_STIFFNESS_T15 from the words and sums the
// step began with) times du plus what the fibres moved the two sections'
// forces beyond it (FIBRE_ELEMENT_DEFECT_FORCES); the axial force of the
// geometric terms is state_block(7), the step-start j-end force, plus
// dF(7). Otherwise dF := the member's end forces (state_block 1..12) as
// the end-force routine left them.
void UPDATE_STATE_T15(const ControlRecord& control, const int& IANAL, const int& m, const MemberData& member,
                      MemberModelWords& words, const ElementData& element, const HingeMemberRecords& r,
                      Vec1<const double> du, Vec1<double> dF, int& changed);

}  // namespace dyn

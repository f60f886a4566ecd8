// structure/beams/condensed_forces.h, namespace dyn
// End forces of the members whose matrix is condensed to the twelve end
// freedoms, and of the elastic beam, after a converged step: the member-axes
// end forces (state_block 1-12: the i-end section forces, stored as the
// negative of the element end force, then the j-end element end force) are
// advanced by the member matrix times the step's end displacement
// increments. One computation, one name per element type, so that the
// end-force dispatch can name a routine for every type.
//
// Arguments of every routine:
//   member     in/out  its state_block 1-12 advance.
//   element    in      not read (the computation needs no section values).
//   Kg         in      the member matrix in global axes as last assembled
//                      (rigid zones and rigid-floor offsets included).
//   dg         in      12 global end displacement increments, picked by the
//                      member's unknowns (0 for a fixed freedom), before any
//                      rigid-floor correction.
//   Li, Lj     in      the member's i-end and j-end axes (3 x 3).
//   nodes      in      floor_group and floor_offset of the end nodes.
//   df         out     12 member-axes force increments, for the energy.
#pragma once

#include <array>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// member_force_increment  df = the member matrix times dg, carried to the
// floor masters of slave ends and turned into member axes: the end-force
// increment of every element whose forces follow its matrix.
void member_force_increment(const MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                            Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
                            Vec1<double> df);

// BeamLocalMatrix  An elastic beam's fixed member matrix Kg turned back
// into member axes, Λ Kg Λᵀ, and kept as the four groups of end freedoms a
// straight beam couples, each group's block column by column: the axial
// pair (1, 7), the torsion pair (4, 10) and the two bending quads
// (2, 6, 8, 12) and (3, 5, 9, 11), 40 terms in all. A linear step reads
// these instead of the 144 terms of Kg for every member, so the forces of a
// large frame stream a third of the memory. usable is false where the
// member cannot take this form (see BEAM_LOCAL_MATRIX); the step then takes
// member_force_increment on Kg.
struct BeamLocalMatrix {
    std::array<double, 40> k{};
    bool usable = false;
    bool operator==(const BeamLocalMatrix&) const = default;
};

// BEAM_LOCAL_MATRIX  local = Λ Kg Λᵀ of member m (Λ its end axes, 18 reals
// per member in member_end_axes), grouped. usable only for an active beam
// of type 1 with neither end on a rigid floor (the floor's transfer would
// not commute with Λ), end axes orthonormal to 1e-12 (so that Λᵀ Λ = I and
// Λ Kg g = local Λ g to rounding), and every term outside the four groups
// within 1e-12 of the largest term (rounding of the turn back).
void BEAM_LOCAL_MATRIX(const MemberData& member, int m, const MemberMatrix& Kg, Vec1<const double> member_end_axes,
                       const Array1<NodeData>& nodes, BeamLocalMatrix& local);

// ELEMENT_FORCES_T01_LOCAL  The elastic beam's end forces advanced as
// ELEMENT_FORCES_T01 advances them, from its increment in member axes:
//   local  in   a usable BeamLocalMatrix of the member.
//   dl     in   12 member-axes end increments (Λ times the gathered
//               increment).
//   df     out  12 member-axes force increments, local dl.
// The same forces as ELEMENT_FORCES_T01 to rounding.
void ELEMENT_FORCES_T01_LOCAL(MemberData& member, const BeamLocalMatrix& local, Vec1<const double> dl,
                              Vec1<double> df);

#define DYN_CONDENSED_END_FORCES(name)                                                        \
    void name(MemberData& member, const ElementData& element, const MemberMatrix& Kg,        \
              Vec1<const double> dg, Mat1<const double> Li, Mat1<const double> Lj,            \
              const Array1<NodeData>& nodes, Vec1<double> df)
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T01);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T11);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T12);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T13);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T14);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T15);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T16);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T17);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T18);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T19);
DYN_CONDENSED_END_FORCES(ELEMENT_FORCES_T51_70);
#undef DYN_CONDENSED_END_FORCES

}  // namespace dyn

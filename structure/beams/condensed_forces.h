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

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// member_force_increment  df = the member matrix times dg, carried to the
// floor masters of slave ends and turned into member axes: the end-force
// increment of every element whose forces follow its matrix.
void member_force_increment(const MemberData& member, const MemberMatrix& Kg, Vec1<const double> dg,
                            Mat1<const double> Li, Mat1<const double> Lj, const Array1<NodeData>& nodes,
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

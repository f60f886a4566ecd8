// structure/arbitrary/arbitrary_analogy.h, namespace dyn
// The analogy hinge internal element (INTERNAL_ELEMENT_KIND 4 of the
// arbitrary members): a zero-length plastic hinge of N, My and Mz between
// two chain nodes, with the yield functions and state machine of
// hinge_yield.h and the hinge spring of hinge_members.h. The element has no
// shear or torsion stiffness of its own.
//
// Records: the element's three FIBRE_RECORDs f, f+1, f+2 (N, My, Mz: word 1
// stiffness, word 2 least diagonal stiffness, word 4 full-plastic value;
// record f's first integer the YIELD_FUNCTION_CODE, 12, 13 or any other
// value as 11), its SECTION_SUMS slot (12 words: word 1 the first state
// record s, words 2..4 the flow gradient, 9..11 the accumulated elongation
// and rotations about y and z) and the state records s, s+1, s+2 (word 4
// the component force, advanced by ASSEMBLE_SUBELEMENT_FORCES_16R before
// the state routine runs).
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// ANALOGY_MATRIX_INIT  The hinge's records s.. s+count-1 elastic and
// unloaded (PLASTIC_STATE, words 1, 4, 7 to 0), its gradient 0, and the
// elastic hinge spring into K (zeroed by the caller).
void ANALOGY_MATRIX_INIT(Mat1<double> K, const int& f, const int& count, Vec1<const double> mat,
                         Vec1<double> slot, Vec1<double> st);
// ANALOGY_MATRIX  The hinge spring of the current state: elastic, or from
// the stored gradient while plastic.
void ANALOGY_MATRIX(Mat1<double> K, const int& f, Vec1<const double> mat, Vec1<const double> slot,
                    Vec1<double> st);
// ANALOGY_HINGE_STATE  The step's hinge deformations from the element's 12
// end increments d (the member's plane code drops a rotation), then under
// IANAL 9 and 10 for a member that is not kept elastic the yield check and
// the new gradient. The member's section_state word at the element's
// display position (1..5; any other position, or no words given, writes
// nothing) becomes 2 for a plastic hinge, else 0.
void ANALOGY_HINGE_STATE(const int32_t& IANAL, const MemberData& member, const int& f, Vec1<double> mat,
                         Vec1<double> slot, Vec1<double> st, Vec1<const double> d, const int& position,
                         Vec1<int32_t> section_state);
// ANALOGY_HINGE_ON_LAW  The hinge through the element's 12 end increments
// d from the state its records hold, on its law (analyses 9 and 10, a
// member that may yield): a plastic hinge moves on its plastic tangent
// unless its check finds it unloading, and then, as an elastic one, on its
// elastic spring up to where its forces meet its surface (HINGE_SURFACE_
// SHARE), where the check finds it yielding, and on the plastic tangent of
// that point for the rest of the step. A plastic piece takes the tangent
// of the direction that ends it on the curved surface of a hinge of
// several components (SURFACE_DIRECTIONS), and the check measures its
// flow ratio against that direction. Its forces (word 4), state,
// gradient, the step's deformations and the accumulators advance; the
// section_state word as ANALOGY_HINGE_STATE's. moved (6 words by member
// direction, added to): what the forces moved beyond the hinge spring of
// the state held times the increments, in directions 1, 5 and 6.
void ANALOGY_HINGE_ON_LAW(const MemberData& member, const int& f, Vec1<double> mat, Vec1<double> slot,
                          Vec1<double> st, Vec1<const double> d, const int& position, Vec1<int32_t> section_state,
                          Vec1<double> moved);

}  // namespace dyn

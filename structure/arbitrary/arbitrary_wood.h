// structure/arbitrary/arbitrary_wood.h, namespace dyn
// The wood spring element of the arbitrary members (internal element kind 5,
// "木造バネ"): a zero-length element between two internal nodes holding
// uncoupled springs, each on one of the six relative displacements of its
// ends (j minus i), each following the slip rule of its HYSTERESIS_NUMBER.
//
// Records (arbitrary_fibre.h finds them):
//   range   (first spring record, count) in the FIBRE_TABLE.
//   spring  a FIBRE_RECORD: slot 0 the HYSTERESIS_NUMBER (integer), 1 K1,
//           2 the second stiffness (0 takes number 21 and the numbers above
//           28 off their rule), 3 to 10 rule parameters, 11 the direction 1
//           to 6 (u, v, w, θx, θy, θz of the element's axes) as a real.
//   state   a SPRING_STATE_RECORD (consecutive from the block's first state
//           index): word 0 the index of its record in the long history
//           array (rule state in word 0, reals 1 to 15), slot 1 the
//           deformation, 4 the force, 7 the tangent, 8 to 10 rule words,
//           12 the initial stiffness.
//   block   the element's ARB_SECTION_RECORD: first state index in word 1,
//           reals 9 to 11 the accumulated axial deformation and rotation
//           differences about y and z; the sums are not used.
//
// Slip rules by number (parameters are spring slots; history reals in
// order h1.., S8..S10 state slots 8 to 10):
//   20 and below, 28  no rule: the spring keeps deformation, force, tangent
//   21, above 28      SLIP_RULE_S_BILINEAR (1, 2, 3, 6, S10, 4) when slot 2
//                     is not 0; else force := tangent x increment
//   22  SLIP_RULE_S_TRILINEAR (1, 2, 3, 6, 7, S10, 4, 5)
//   23  SLIP_RULE_BILINEAR (1, 2, 4)
//   24  SLIP_RULE_TRILINEAR (1, 2, 3, 4, 5)
//   25  SLIP_RULE_BOX (1, 2, 3, 6, 4, 5, 9, ..., SP = 10)
//   26  SLIP_RULE_COMP_ELASTIC_BI (1, 2, 3, 6, 7, 4)
//   27  SLIP_RULE_COMP_ELASTIC_TRI (1, 2, 3, 6, 7, 4, 5, 8)
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// wood_spring_direction  Direction (1 to 6) of spring f (1-based) of the
// FIBRE_TABLE, 0 when slot 11 is not a whole number 1 to 6.
int wood_spring_direction(Vec1<const double> springs, const int& f);

// WOOD_SPRING_INIT  Set-up: for every spring word 1 (the second integer of
// word 0) and slots 1 to 6 := 0, its history's rule state := -1 (the rule
// starts itself on its first call), tangent and slot 12 := K1; then the
// matrix of WOOD_SPRING_MATRIX is added to K.
// status  out  0 set up; 1 a spring's direction is not 1 to 6, or its
//              history record lies outside the long array: nothing is
//              added to K for it, and the set-up refuses the member.
void WOOD_SPRING_INIT(Mat1<double> K, const ElementData& element, Vec1<const int32_t> range,
                      Vec1<const double> springs, Vec1<double> block, Vec1<double> states,
                      Vec1<double> history_long, int& status);

// WOOD_SPRING_MATRIX  For every spring with tangent k in direction d:
// K(d, d) and K(d + 6, d + 6) += k, K(d, d + 6) and K(d + 6, d) -= k.
// Springs of one direction add up; a spring of no valid direction adds
// nothing.
void WOOD_SPRING_MATRIX(Mat1<double> K, Vec1<const int32_t> range, Vec1<const double> springs,
                        Vec1<double> block, Vec1<const double> states);

// WOOD_SPRING_STATE  After a converged step.
// IANAL  in   8 or less, or a member whose elastic switch is -1: every
//             spring deformation += r_d, force += tangent x r_d; otherwise
//             the table above, deformation += r_d as the rule left it.
// d      in   the element's 12 end increments.
// r      out  6 relative increments r_m = d(m + 6) - d(m).
// defect in/out  6 words (or empty: not wanted), by direction: what the
//             springs their rule moved carry beyond their tangent at the
//             step start times r, added to. Springs that stay elastic or
//             keep their values add nothing.
void WOOD_SPRING_STATE(const int32_t& IANAL, const MemberData& member, const ElementData& element,
                       Vec1<const int32_t> range, Vec1<const double> springs, Vec1<double> block,
                       Vec1<double> states, Vec1<double> history_long, Vec1<const double> d, Vec1<double> r,
                       Vec1<double> defect = {});

}  // namespace dyn

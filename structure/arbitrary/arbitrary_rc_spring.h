// structure/arbitrary/arbitrary_rc_spring.h, namespace dyn
// The RC spring internal element (INTERNAL_ELEMENT_KIND 6 of the arbitrary
// members, "RCバネ"): a zero-length element whose uncoupled springs each act
// on one relative displacement of its two ends (1 u, 2 v, 3 w, 4 θx, 5 θy,
// 6 θz; above 6 the inclined shear spring of hysteresis 32) and follow the
// RC rule of their HYSTERESIS_NUMBER 31 to 40 (hysteresis/rc_*.h).
//
// Records of one element, every index 1-based, slot k of a record at word
// k + 1 of its view:
//   spring record  FIBRE_RECORD (24 slots) of spring j: slot 0 the number
//                  (32-bit), 1 the direction, 2..10 the rule parameters,
//                  12..16 the direction cosines of an inclined spring
//                  (c_z, c_y, c_z², c_y², c_y c_z). Never written here.
//   spring state   SPRING_STATE_RECORD (14 slots), consecutive from the
//                  block's word 0: word 0 the spring's history record;
//                  1 deformation, 2 Qc, 3 Qy, 4 force, 5 Qu, 6 the N of the
//                  last re-set, 7 tangent, 8..11 rule words (10: K2 of the
//                  origin-oriented springs), 12 the stiffness of the matrix
//                  after a step, 13 the reduced initial stiffness of a wall.
//   history        FIBRE_HISTORY_LONG (16 words): word 0 the rule state,
//                  h1..h15; rule 37 keeps the spring's own reloading
//                  stiffness Ka in h5.
//   block          the element's SECTION_SUMS slot (12 words): word 0 the
//                  first spring state, slots 9..11 the accumulated axial
//                  deformation and rotation differences about y and z.
#pragma once

#include <cstdint>

#include "structure/arbitrary/arbitrary_fibre.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The records of one RC spring element.
struct RcSpringRecords {
    int32_t first = 0, count = 0;         // the element's spring range
    Vec1<const double> springs;           // FIBRE_RECORD
    Vec1<double> block;                   // its SECTION_SUMS slot, 12 words
    Vec1<double> states;                  // SPRING_STATE_RECORD
    Vec1<double> histories;               // FIBRE_HISTORY_LONG
};

// rc_spring_records  The records of an RC spring element as the section
// tables hold them: its range, its section block's first 12 words, the
// spring state records and the long histories.
RcSpringRecords rc_spring_records(const ArbitrarySections& tables, const InternalSection& section);

// True when every spring, state and history record of the element lies
// inside its table: the routines below trust it.
bool rc_spring_records_valid(const RcSpringRecords& r);

// OPENING_REDUCTION_FACTORS  r = 1 - 6a² + 10a³ - 7.5a⁴ + 3a⁵ - 0.5a⁶ for
// the opening-perimeter ratio a, times 0.8 (single precision) for 0.4 < a <
// 0.8 (both single-precision bounds); D = 1 - 1.25 c for the opening ratio c.
void OPENING_REDUCTION_FACTORS(double& r, const double& a, double& D, const double& c);

// DEGRADING_TRILINEAR_INIT  Starts every spring (history state -1, state
// slots 1..6 zero, tangent and slot 12 the spring's K1), its strengths by
// hysteresis number with the member's opening factors (a, c: member_real(3)
// and (4)), writes the set-up lines of the log, and adds the matrix of the
// tangents to K.
void DEGRADING_TRILINEAR_INIT(Mat1<double> K, const MemberData& member, RcSpringRecords& r);

// RC_SPRING_MATRIX  Adds each spring's stiffness (slot 12 when recompute is
// 1, else the tangent, slot 7) on its direction; springs of one direction
// add up. A direction below 1 adds nothing.
void RC_SPRING_MATRIX(Mat1<double> K, const RcSpringRecords& r, const int32_t& recompute);

// RC_SPRING_STATE  One converged step: the relative increments r = u(j end)
// - u(i end) into out (6 words), the block's sums, then each spring: under
// IANAL <= 8 or for an elastic member (member_code(5) = -1) elastic
// accumulation; otherwise, for numbers above 30, the re-set on the step that
// opens the second segment (SEGMENT2_START = 1) and the rule. Every spring,
// the slip rules 38 and 39 included, is driven by its own direction's
// increment, which the rule may cut back for the next spring of that
// direction. A step that changes a rule's branch is taken in pieces where
// it changes (law_step.h), so that the spring ends the step on its rule's
// law; what a rule does once a step (rule 33's re-set of its peaks) it
// does before the first piece. A cracking strength √(s10 (N + s10)) under a tension beyond
// the tension term (N < -s10) is 0.
// N, compression positive, is minus the member's accumulated i-end axial
// force (tension positive) at the end of the last step: the step that
// opens the second segment takes the force the first segment ended with.
// The forces loop of both solvers advances state_block(1) by the step's
// prediction before the state update, so the solvers take the force
// before that loop and hand it in as axial_before; null: state_block(1)
// as it stands.
// section_state  in/out  the member's five plastic-state words; word q
//                (1..5) takes the larger of its value and this step's
//                mark. Springs of 38 and 39 mark their current state, so
//                an element holding one starts its word from 0 each step,
//                and the marks of its other springs of the step are kept.
// stiffness_switch  set to 1 when a column spring's matrix is to take K3.
// defect  in/out  6 words (or empty: not wanted), by relative
//                displacement: what the springs their rule moved carry
//                beyond the matrix's stiffness of the step start (slot 12)
//                times the step, added to; an inclined spring's on v and w
//                by its cosines. Springs that stay elastic or have no rule
//                add nothing.
// Returns the element's mark of the step (0, 1 or 2).
int RC_SPRING_STATE(const int32_t& SEGMENT2_START, const int32_t& IANAL, const MemberData& member,
                    RcSpringRecords& r, Vec1<const double> u, const int& q, Vec1<int32_t> section_state,
                    const int& IRC_NANKA_CL, int32_t& stiffness_switch, Vec1<double> out,
                    const double* axial_before = nullptr, Vec1<double> defect = {});

}  // namespace dyn

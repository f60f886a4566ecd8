// structure/arbitrary/arbitrary_fibre.h, namespace dyn
// The sectioned internal elements of the arbitrary members (types 51 to 70):
// the fibre element (kind 2, a segment with a length whose section is made
// of fibres) and the multi-spring element (kind 3, a zero-length section
// spring made of axial springs), and the tables through which every
// sectioned kind (2, 3 and the wood spring of arbitrary_wood.h) reaches its
// records.
//
// Records of one internal element (section_fibre.h for the fibre and state
// records):
//   range  its (first fibre, count) pair of ARB_SECTION_RANGES, found
//          through the element's NEW_ELEMENT_TABLE entry (arb_index).
//   block  its ARB_SECTION_RECORD (24 words), named by word 0 of its
//          INTERNAL_ELEMENT_STATE record; the first 12 words are a section
//          slot: word 1 the first state index, reals 1 to 7 the sums ΣA,
//          EA, ΣEt A z, ΣEt A y, ΣEt A y², ΣEt A z², ΣEt A y z, real 8 the
//          mean shear modulus (fibre element only), reals 9 to 11 the
//          accumulated axial value and the two accumulated rotation values
//          (strain and curvatures for the fibre element, deformations for
//          the springs).
#pragma once

#include "structure/members/section_state.h"

#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/hysteresis/fibre_records.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

struct ArbitraryIsolators;
extern ArbitraryIsolators Arbitrary_isolators;   // arbitrary_isolator.h

// The run's section tables as the arbitrary members' sectioned kinds take
// them; all views, empty when the run has no section file. control: the
// run's Control (floor switches, IRC_NANKA_CL, segment_flag); null only
// when no member has a sectioned kind. isolators: the state of the isolator
// elements (kinds 8, 9), the run's own unless a caller gives another.
struct ArbitrarySections {
    Vec1<const NewElementEntry> new_elements;  // NEW_ELEMENT_TABLE
    Vec1<const int32_t> ranges;                // ARB_SECTION_RANGES
    Vec1<double> records;                      // ARB_SECTION_RECORD, 24 words each
    Vec1<double> fibres;                       // FIBRE_TABLE
    Vec1<double> states;                       // FIBRE_STATE_TABLE
    FibreHistories histories;
    const ControlRecord* control = nullptr;
    ArbitraryIsolators* isolators = &Arbitrary_isolators;
};

// The records of one sectioned internal element.
struct InternalSection {
    Vec1<const int32_t> range;  // 2 words: first fibre, count
    Vec1<double> block;         // 24 words
};

// True for the kinds that work on section records: the fibre (2),
// multi-spring (3), analogy hinge (4), wood spring (5), RC spring (6),
// isolator shear spring (8) and isolator macro (9) elements.
bool sectioned_kind(const int32_t& kind);

// What the kind dispatch hands to a sectioned element's routines: the run's
// tables and the element's own records in them.
struct SectionedElement {
    const ArbitrarySections* tables = nullptr;
    InternalSection records;
    int64_t record_number = 0;   // its INTERNAL_ELEMENT_STATE record
    double axial_force = 0.0;    // its accumulated axial force, tension positive
};

// internal_section  The records of internal element k (1-based) of a member
// whose element record is `element` and whose n INTERNAL_ELEMENT_STATE
// records are `member_states`. False when the element has no section
// (NEW_ELEMENT_TABLE entry 0 or not numbered by the section reader), or
// when its range, block, fibres or state records do not lie wholly inside
// the tables: such an element cannot be run, and the set-up refuses it.
bool internal_section(const ArbitrarySections& tables, const ElementData& element,
                      Vec1<const double> member_states, const int& k, InternalSection& out);

// MULTI_SPRING_INIT  Set-up of a multi-spring element: its springs as
// FIBRE_SECTION_SETUP leaves fibres (products, state cleared, tangents = E,
// history unstarted), reals 1 to 7 of the block the sums of E, real 8 and
// the accumulators 0; K += SECTION_STIFF_MATRIX of the sums (L not used:
// the element has no length).
void MULTI_SPRING_INIT(Mat1<double> K, const double& L, const MemberData& member, const ElementData& element,
                       Vec1<const int32_t> range, Vec1<double> springs, Vec1<double> block,
                       Vec1<double> states, const FibreHistories& histories);

// MULTI_SPRING_MATRIX  K += SECTION_STIFF_MATRIX of reals 2 to 7 of the
// block, as the last state update left them.
void MULTI_SPRING_MATRIX(Mat1<double> K, const double& L, const MemberData& member, const ElementData& element,
                         Vec1<const int32_t> range, Vec1<const double> springs, Vec1<double> block,
                         Vec1<const double> states);

// FIBRE_STATE_T51_70  A fibre element after a converged step.
//
// control      in      JIKUZERO, G_JIKUZERO_ALPH (axial floor), IRC_NANKA_CL.
// IANAL        in      analysis code: 8 and 10 add CHORD_AXIAL_STRAIN of the
//                      chord values to the axial strain; above 8 the fibres
//                      follow their rules (code 19: FIBRE_RULE_19) unless the
//                      member's elastic switch is -1; otherwise stress +=
//                      Et x strain increment.
// L            in      the element's length (> 0; the set-up refuses less).
// member       in      elastic switch member_code(5), plane_axis (1 drops
//                      the curvature about z, 2 that about y).
// range, fibres, block, states, histories  the element's records; block
//                      reals 1 to 8 and 9 to 11 are rewritten and advanced.
// d            in      its 12 end increments of the step.
// chord_dv, chord_dw  in  its accumulated chords before the step.
// word         in      the member's state word the element reports to
//                      (1 to 5; any other number reports nothing).
// state_words  in/out  the member's five plastic-state words: 0, 1, 2 by the
//                      share of yielded fibres, 11, 12, 13 with a code-3
//                      fibre (classify_fibre_section). A code-15 or -17
//                      fibre in state 2 sets the count to 11, a code-19
//                      fibre above state 1 to 1 (both replace the count).
// changed      in/out  set to 1 when a code-3 fibre switched its stiffness.
// defect       out     (when given) under the rules, what the fibres moved
//                      the element's forces beyond the sums its state
//                      update's matrix took (the tangents of word 12,
//                      floored; section_state.h); 0 otherwise.
void FIBRE_STATE_T51_70(const ControlRecord& control, const int32_t& IANAL, const double& L,
                        const MemberData& member, const ElementData& element, Vec1<const int32_t> range,
                        Vec1<const double> fibres, Vec1<double> block, Vec1<double> states,
                        const FibreHistories& histories, Vec1<const double> d, const double& chord_dv,
                        const double& chord_dw, const int32_t& word, Vec1<int32_t> state_words,
                        int32_t& changed, SectionForces* defect = nullptr);

// MULTI_SPRING_STATE  A multi-spring element after a converged step: the
// springs deform by u_j - u_i and the rotation differences (no length, no
// chord term); code 19 has no rule; no floor and no mean shear modulus;
// otherwise as FIBRE_STATE_T51_70 (same classification and count rows);
// its defect against the block's stored sums, which its matrix takes.
void MULTI_SPRING_STATE(const int32_t& IANAL, const MemberData& member, const ElementData& element,
                        Vec1<const int32_t> range, Vec1<const double> springs, Vec1<double> block,
                        Vec1<double> states, const FibreHistories& histories, Vec1<const double> d,
                        const int32_t& word, Vec1<int32_t> state_words, const int& IRC_NANKA_CL,
                        SectionForces* defect = nullptr);

}  // namespace dyn

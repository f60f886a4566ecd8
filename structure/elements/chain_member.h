// structure/elements/chain_member.h, namespace dyn
// The frame shared by the chain members of element types 11 to 14 (fibre
// members 11, 12; multi-spring members 13, 14): a member is divided into a
// chain of sub-elements (members/division.h), whose matrices are assembled
// into an end block, an internal band and a coupling block (members/band.h)
// and condensed to the twelve end freedoms (TYPICAL_MEMBER_MODEL); after a
// converged step the internal increments are recovered from the member's
// stored internal-node forces, every sub-element's forces and state follow
// from its twelve increments, and the end-force increments are condensed
// back (members/condensation.h); under the rules the internal nodes are
// then balanced with the sections' laws (chain_update). The routines of
// each type (fibre_member.h, multispring_member.h) are thin wrappers over
// it.
//
// Every call divides the member afresh and allocates its work arrays; a
// chain is never kept. Nothing here is shared between two calls, so the
// routines may run for different members at the same time.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/hysteresis/fibre_records.h"
#include "structure/members/member_words.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The section records one chain member works on.
//   entries    the element's (first fibre, count) pairs: i end, j end, centre.
//   fibres     the FIBRE_RECORD table (24 words per fibre).
//   record     the member's section state record (its 96 or 120 words):
//              12-word section blocks (section_fibre.h), the internal-node
//              force vector in its last 30 (types 11, 13) or 36 (12, 14)
//              words.
//   states     the SPRING_STATE_RECORD table (14 words per record).
//   histories  the three rule-history arrays.
struct ChainSections {
    Vec1<const int32_t> entries;
    Vec1<double> fibres;
    Vec1<double> record;
    Vec1<double> states;
    FibreHistories histories;
};

// Words of the internal-node force vector at the end of a member's record.
int chain_residual_words(int element_type);

// chain_setup  The set-up of a member of type 11 to 14: its chain's first
// matrix condensed, rigid zones applied, into K (member axes); its sections
// set up (every fibre or spring unstarted, its history marked -1, the section
// sums of E0), the internal-node forces and entries 1..n of seg_axial_force,
// chord_dy and chord_dz cleared.
// status  out  0 set up; CODE_MEMBER_CHAIN the division has no table for the
//              member's chain length; CODE_SECTION_AREA a section whose
//              fibres (springs) have no area in sum, logged with its first
//              fibre; CODE_MEMBER_SINGULAR the chain's internal matrix cannot
//              be factored (logged by the band solver). K is zero unless 0.
void chain_setup(const ControlRecord& control, const ModelTypeTable& model_types, const MemberData& member,
                 const ElementData& element, Mat1<double> K, const ChainSections& sec, MemberModelWords& words,
                 int& status);

// chain_tangent  The member's condensed matrix for its current state, rigid
// zones applied, into K (member axes). source 0: fibre sections from their
// stored sums; 1: summed again from the fibres' update moduli (with the
// axial floor). Multi-spring sections always from their stored sums.
// Geometric terms under IANAL 8 and 10. Nothing of the state changes.
// status  out  0 formed; CODE_MEMBER_CHAIN no chain table; CODE_MEMBER_SINGULAR
//              the internal matrix cannot be factored (K then undefined).
void chain_tangent(const ControlRecord& control, const int& IANAL, const int& source,
                   const ModelTypeTable& model_types, const MemberData& member, const ElementData& element,
                   Mat1<double> K, const ChainSections& sec, const MemberModelWords& words, int& status);

// chain_update  The member after a converged step (or an iteration's
// trial, whose states the caller puts back). Under the rules (IANAL above
// 8, a member that may yield) its internal nodes are brought into balance
// with what its sections' fibres (springs) carry: its sections run again
// from their states at the step's start by Newton's method on the internal
// increments until the residual stands at the rounding of the internal
// sums (SECTION_LAW_* of section_state.h), and what stays unbalanced is
// kept for the next update's recovery; the end forces are those of the
// balanced chain. Otherwise the step's matrices times the increments.
// du       in/out  12 end-displacement increments in member axes at the
//                  nodes; out: at the faces of the rigid zones.
// dF       out     12 end-force increments in member axes at the nodes.
// changed  in/out  set to 1 when a fibre's rule changed the stiffness branch
//                  (fibre members only); never cleared here.
// status   out     0 done; CODE_MEMBER_CHAIN; CODE_MEMBER_SINGULAR the
//                  internal matrix cannot be factored: no force and no state
//                  of the member is formed, and the caller stops the step.
void chain_update(const ControlRecord& control, const int& IANAL, const int& m, const ModelTypeTable& model_types,
                  const MemberData& member, const ElementData& element, const ChainSections& sec,
                  MemberModelWords& words, Vec1<double> du, Vec1<double> dF, int& changed, int& status);

// The tables of a run that the chain members reach: the section file's
// tables, the rule histories sized by the counts of the section reader
// (Model_type_table.n_hysteresis_1 .. 3) and the member-model words, one
// per member. The driver fills them in its set-up.
struct ChainMemberTables {
    FibreSectionTables sections;
    std::vector<double> history_short, history_medium, history_long;
    Array1<MemberModelWords> words;

    // Sizes the histories (each marked unstarted) and the member words.
    void allocate(const ModelTypeTable& model_types, const int& memb);
    FibreHistories histories();
    // The section records of member md (types 11 to 14) of element ed; false
    // when the tables hold no records for it.
    bool member_sections(const MemberData& md, const ElementData& ed, ChainSections& out);
    void reset() { *this = ChainMemberTables{}; }
};
// The run's instance: the time-history set-up fills it after the structure
// file, the element set-up and loops receive it from the driver; the
// release of the run arrays and reset_globals clear it.
extern ChainMemberTables Chain_tables;

}  // namespace dyn

// structure/arbitrary/arbitrary_element.h, namespace dyn
// The element routines of the arbitrary members (types 51 to 70): set-up,
// iteration matrix and state update, each of which divides the member again
// (arbitrary_member.h), forms its internal elements' matrices, assembles and
// condenses them in binary128 and rounds only the 12 x 12 result to double.
//
// Every internal element keeps one INTERNAL_ELEMENT_STATE record of 14
// 64-bit words (the member's n records are consecutive, the first at
// member.n_model_type): word 0 the property number (32-bit, set by the
// section reader), then the running sums of the converged steps (words
// below).
// Words 4 to 9 are cleared at set-up and not otherwise used here.
//
// The process-wide tables these routines read come in as arguments: the
// element loops hand over the model definitions and the internal records
// in one ArbitraryModels.
#pragma once

#include <array>
#include <cstdint>

#include "structure/arbitrary/arbitrary_fibre.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

inline constexpr int INTERNAL_STATE_WORDS = 14;
inline constexpr int IE_CHORD_DV = 1;      // j end minus i end, local y
inline constexpr int IE_CHORD_DW = 2;      // the same along local z
inline constexpr int IE_AXIAL_FORCE = 3;   // tension positive
inline constexpr int IE_END_ROTATION = 10; // 10, 11: i end about y, z; 12, 13: j end

struct ArbitraryModels {
    Vec1<SCompModel> models;       // S_COMP_MODEL, record model - 50
    Vec1<double> internal_states;  // INTERNAL_ELEMENT_STATE, 14 words per internal element
    // Set by the element loops to the output code of the first member whose
    // chain could not be condensed or solved (0 while none); the driver
    // stops the step on it.
    int32_t failure = 0;
    // The section tables of the fibre, multi-spring and wood spring
    // elements; empty when no member has one.
    ArbitrarySections sections;
    // Per member, on a step whose RC springs re-set their strengths: its
    // i-end axial force (state_block(1)) as the last step left it, taken
    // before the step's forces loop advances it; empty on other steps.
    Vec1<const double> axial_before;
};

// arbitrary_models_over  The arbitrary members' view of one model's tables:
// its model definitions, the section tables of a section file and their
// histories, the internal records (those of the section tables when the
// section file was read, for its reader numbered each sectioned element's
// record there; else own_states) and the model's new-element table.
ArbitraryModels arbitrary_models_over(Vec1<SCompModel> models, FibreSectionTables& sections,
                                      const FibreHistories& histories, Vec1<double> own_states,
                                      Vec1<const NewElementEntry> new_elements, const ControlRecord* control);

// models_need_sections  True when an arbitrary member model has an internal
// element whose records the section file holds (sectioned_kind).
bool models_need_sections(Vec1<const SCompModel> models);

// member_internal_states  The member's n records (14 n words) inside the
// table; an empty view when they do not lie wholly inside it.
Vec1<double> member_internal_states(const MemberData& member, const int& n, Vec1<double> internal_states);

// INIT_ELEMENT_T51_70  Set-up of member m: division (numbering the model's
// map on its first member), words 1..13 of its internal records cleared,
// each internal element's initial matrix assembled, the end block condensed
// and rounded to double into K with RIGID_ZONE_MATRIX applied.
//
// status  out  an output code (log/output_codes.h), each with a log line
//              naming member m:
//              0                           K built;
//              CODE_MEMBER_CHAIN           no model definition of the type,
//                                          an element count that is not the
//                                          definition's, a freedom pattern
//                                          that cannot be numbered, internal
//                                          records outside the table, or no
//                                          flexible length;
//              CODE_ARBITRARY_SECTION      a sectioned element (kinds 2 to
//                                          6, 8, 9) without its section
//                                          records, a fibre element of no
//                                          length, a wood spring of no
//                                          direction 1 to 6, an analogy
//                                          hinge of fewer than three
//                                          components, or an RC spring whose
//                                          records leave their tables;
//              CODE_ARBITRARY_ISOLATOR     an isolator element without
//                                          springs or K1, on a device the
//                                          isolation file lacks, or a macro
//                                          element of no length;
//              CODE_SECTION_AREA           a fibre element of no area;
//              CODE_ARBITRARY_SINGULAR     the internal matrix is singular
//                                          (the band routine's line too).
//              K is zero after any refusal: an uncondensed end block is no
//              member matrix.
void INIT_ELEMENT_T51_70(const int& m, const MemberData& member, const ElementData& element,
                         ArbitraryModels& arbitrary, MemberMatrix& K, int& status);

// ELEMENT_STIFFNESS_T51_70  The iteration matrix in member axes (rigid zones
// applied): the current matrix of every internal element with, outside an
// isolator chain (no kind 7 or 9), the geometric and chord terms of its
// axial force and chord under IANAL 8 and 10 for kinds <= 3; in an
// isolator chain every element but kinds 8 and 9 gets them under any IANAL.
// Kinds 8 and 9 take ISO_STIFF_OFFSET_TRANSFORM instead, with their
// accumulated shears and their own axial force (IE_AXIAL_FORCE, zero until
// a step has loaded them).
// matrix_source 0 (all members) or 1 (members whose state changed) is
// passed to the kind routines.
// status  out  0 built; otherwise the chain could not be divided (10 + its
//              division code) or condensed (the code of
//              TYPICAL_MEMBER_MODEL_16R), and K is left as it was.
// sections  the run's section tables (kinds 2 to 6, 8, 9), null when none.
void ELEMENT_STIFFNESS_T51_70(const int32_t& IANAL, const MemberData& member, const ElementData& element,
                              SCompModel& model, Vec1<double> states, Mat1<double> K, int& status,
                              const int32_t& matrix_source, const ArbitrarySections* sections = nullptr);

// UPDATE_STATE_T51_70  State after a converged step. The end increments are
// moved to the rigid-zone faces, the internal increments solved from
// K_ii x = -K_ie u_e (no internal residual is carried between steps, so a
// member brought back to its start returns to zero force), every internal
// element's forces gathered and condensed onto the end force increments,
// which are moved back to the nodes; then each element's axial force (row 7
// of its matrix times its increments), chord and end-rotation sums advance.
//
// Ue       in/out  12 end displacement increments in member axes; out:
//                  at the rigid-zone faces.
// Fe       out     12 end force increments in member axes.
// changed  in/out  raised when a code-3 fibre of a fibre element switched
//                  its stiffness branch; never cleared here.
// sections     in      the run's section tables (kinds 2 to 6, 8, 9),
//                      null when none.
// state_words  in/out  the member's five plastic-state words, which the
//                      fibre and multi-spring elements classify at their
//                      display position (empty: none recorded).
// The sectioned elements advance their records from their twelve
// increments once the forces are formed: FIBRE_STATE_T51_70,
// MULTI_SPRING_STATE, ANALOGY_HINGE_STATE (whose three forces the force
// assembly has advanced), WOOD_SPRING_STATE, RC_SPRING_STATE (the run's
// segment flag and IRC_NANKA_CL; a switch to the third stiffness raises
// `changed`), ISOLATOR_SUBELEMENT_STATE_PLAIN (kind 8) and
// ISOLATOR_SUBELEMENT_STATE (kind 9, with its length; the springs' law of
// the run's ArbitraryIsolators). What the springs of the wood, RC and
// isolator elements carry after the step beyond their starting forces plus
// the step's tangents times the increment is condensed through the chain
// and added to Fe, so that the member's end forces are those of the
// springs' rules; it is given alone in `defect` (member axes, zero when no
// spring left its tangent) when the caller asks for it. Springs that stay
// elastic (IANAL 8 or less, an elastic member) or have no rule add nothing.
// The fibre and multi-spring elements add what their fibres (springs)
// carry beyond their sums in the same way. Under the rules (IANAL above 8,
// a member that may yield) a chain of only elastic, fibre, multi-spring and
// empty elements is instead brought into balance with its fibres by
// Newton's method on its internal increments, its elements run again from
// their states at the step's start, as the members of types 11 to 14 on the
// same sections are (chain_member.h); Fe is then the balanced chain's and
// `defect` what it carries beyond the condensed tangent times the
// increment. The analogy hinge's forces are the force assembly's, as the
// plastic-hinge members'.
// status   out     0 done; otherwise the internal matrix could not be
//                  divided or solved (RECOVER_INTERNAL_DISP_16R's code, with
//                  its log line) and nothing of the member was changed:
//                  the caller stops the step with CODE_MEMBER_SINGULAR.
// axial_before  in  the member's i-end axial force at the end of the last
//                   step, for the RC springs' re-set (RC_SPRING_STATE);
//                   null: state_block(1).
void UPDATE_STATE_T51_70(const int32_t& IANAL, const MemberData& member, const ElementData& element,
                         SCompModel& model, Vec1<double> states, Vec1<double> Ue, Vec1<double> Fe,
                         int32_t& changed, int& status, const ArbitrarySections* sections = nullptr,
                         Vec1<int32_t> state_words = {}, const double* axial_before = nullptr,
                         std::array<double, 12>* defect = nullptr);

// The member's entry of ArbitraryModels::axial_before, null when none was
// taken for it.
const double* axial_before_of(const ArbitraryModels& arbitrary, const int& m);

}  // namespace dyn

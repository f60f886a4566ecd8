// statsolve/core/solver/element_loops.h, namespace statsolve
// The member loops of a static load increment, the one place where the
// static solver dispatches on ELEMENT_TYPE during the run:
//   ELEMENT_FORCES_ALL_STATIC      each iteration: the members' end-force
//                                  increments leave the right-hand side;
//   CAL_STRESS_ONE_STATIC          after the iteration, per member: section
//                                  forces and strain energy of the increment;
//   UPDATE_ELEMENT_STATES_STATIC   then, per member: the committed state and
//                                  end_force_committed;
//   ELEMENT_STIFFNESS_ALL_STATIC   then, per member: the next tangent;
//   ELEMENT_STIFFNESS_CHANGED_STATIC  before that region when
//                                  Control.stiffness_check is 1.
// Each loop gathers a member's twelve values at its equation numbers (0
// where a number is below 1), makes rigid-floor slaves' values their own
// (RIGID_FLOOR_DISP mode 1) and turns them into member axes.
//
// A type whose routine is not part of this build is passed over like a type
// without a routine (it keeps its matrix, forces and state): the driver's
// set-up refuses every model with such a member (static_loops_built), so a
// run never meets one.
//
// Every member whose tangent the increment assembles also gives its forces
// to the iteration: the graded spring (7) and the coupling spring (9) take
// the matrix product like the other two-node types, and their committed end
// forces are kept, so that a converged increment has no residual left over
// from them.
//
// Shared arguments:
//   members, count      the member records and their number. state_block
//                       1-12 holds section_forces (block 1 end i, block 2
//                       end j), 13-18 the centre section; preset_word the end
//                       flags; member_code(5) = -1 the exclusion mark;
//                       stiffness_changed the change_flag.
//   nodes               floor_group (the rigid-floor flag) and floor_offset.
//   elements            the element records.
//   member_end_axes     18 reals per member, i-end then j-end 3 x 3 axes.
//   member_matrix       Member_matrix: each member's tangent in global axes,
//                       rigid floors applied.
//   link_state          the type-8 and type-2 springs' states, indexed by
//                       member number (ELEM_T8_INIT_STATIC and
//                       INIT_ELEMENT_T02_STATIC fill them at set-up).
//   two_node            the states of the truss (3), cable (4), isolator (5,
//                       by its record_index n_model_type), graded spring (7)
//                       and coupling spring (9): member(m), isolator(r),
//                       link(m), the isolators' spring directions and device
//                       tables (SETUP_TWO_NODE_STATIC fills them at set-up).
#pragma once

#include <cstdint>

#include "structure/dampers/link_springs.h"
#include "structure/elements/spring_family.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace statsolve {

// Output code of a force pass whose work area could not be obtained: the
// vector is left as it was and the driver ends the step.
inline constexpr int CODE_FORCE_WORK_AREA = 1;

// Output code of a commit region whose model holds a truss, cable, isolator
// or graded spring without its state in two_node (SETUP_TWO_NODE_STATIC
// not run for it): nothing is committed and the driver ends the run. Apart
// from the member families' loop codes (2 to 4, static_member_families.h),
// so that one status names one cause.
inline constexpr int CODE_TWO_NODE_STATES = 5;

// Tangent_stores: whether a tangent pass of the run
// (ELEMENT_STIFFNESS_ALL_STATIC, ELEMENT_STIFFNESS_CHANGED_STATIC) stored
// in a member's slot terms other than those the slot held (bit for bit)
// since the driver cleared it. The driver clears it when it keeps the
// terms of the factor it holds and sets it when it holds none (reset()
// too): while it stays clear, every slot holds the terms the held factor
// was assembled from, and no comparison of the slots has to say so. The
// passes' threads set it with an atomic write.
struct TangentStores {
    std::int32_t changed = 1;
    void reset() { *this = TangentStores{}; }
};
extern TangentStores Tangent_stores;

// True when two_node holds a state for every active member of types 3, 4,
// 5 (by n_model_type) and 7 among members 1..count.
bool two_node_states_ready(const Array1<dyn::MemberData>& members, const int& count,
                           const dyn::SpringFamilyStates& two_node);

// True when the loops of this build carry a member of this element type
// (with this rule code, NM_TYPE) at this type_analysis through every pass
// (forces, stresses, state, tangent). True for the member families 11-19
// and 51-70 (static_member_families.h; their set-up refuses what their
// tables cannot carry). The link springs (type 8, static_spring_rule_built)
// and shear springs (type 2, static_shear_spring_built) are carried under
// every rule code.
bool static_loops_built(std::int32_t element_type, std::int32_t rule_code, std::int32_t type_analysis);

// SUBTRACT_ELEMENT_FORCES  vector(eq(k)) -= f(k) for k = 1..12 with eq(k) > 0.
void SUBTRACT_ELEMENT_FORCES(Vec1<const double> f, Vec1<double> vector, const dyn::MemberData& member);

// ELEMENT_FORCE_T01_STATIC, _T03_, _T06_  f = K d: the member's slot times
// the global increments d gathered at its equation numbers. K carries the
// rigid-floor kinematics of both ends, so f is already in master form and no
// further floor transfer is applied.
void ELEMENT_FORCE_T01_STATIC(const dyn::MemberMatrix& K, Vec1<const double> d, Vec1<double> f);
void ELEMENT_FORCE_T03_STATIC(const dyn::MemberMatrix& K, Vec1<const double> d, Vec1<double> f);
void ELEMENT_FORCE_T06_STATIC(const dyn::MemberMatrix& K, Vec1<const double> d, Vec1<double> f);

// ELEMENT_FORCE_ONE_STATIC  Member m's twelve global force increments for
// the increment's disp_step so far, by the dispatch of
// ELEMENT_FORCES_ALL_STATIC: the slot times d for codes 1 and below, 2 to 5,
// 7, 8, 9 and a Voigt damper. Returns false (f untouched) when the member is
// passed over: inactive, code 10, 20, a type-6 member whose model
// switch (place 13 + 0.5, truncated) is 0, decades 2-4 and codes above 70.
// A member family (11-19, 51-70) gives its slot times the increments: the
// tangent pass leaves there the selector-0 tangent of its committed state
// (without the half-member chains' second-order elongation, which needs
// the totals: ELEMENT_FORCES_ALL_STATIC forms it).
bool ELEMENT_FORCE_ONE_STATIC(const int& m, const Array1<dyn::NodeData>& nodes,
                              const Array1<dyn::MemberMatrix>& member_matrix,
                              const Array1<dyn::MemberData>& members, const Array1<dyn::ElementData>& elements,
                              Vec1<const double> disp_step, Vec1<double> f);

// ELEMENT_FORCE_ITERATION_STATIC  Member m's increment as
// ELEMENT_FORCES_ALL_STATIC forms it for the vector: a member family's from
// its committed state (ELEMENT_FORCE_FAMILY_STATIC, in global axes at the
// masters of rigid-floor slaves), every other member's by
// ELEMENT_FORCE_ONE_STATIC. Returns false when the member is passed over
// (f untouched) or, with status set to the family's code, cannot be formed.
bool ELEMENT_FORCE_ITERATION_STATIC(const ControlRecord& control, const int& m, const Array1<dyn::NodeData>& nodes,
                                    const Array1<dyn::MemberMatrix>& member_matrix,
                                    const Array1<dyn::MemberData>& members, const Array1<dyn::ElementData>& elements,
                                    Vec1<const double> disp_total, Vec1<const double> disp_step,
                                    Vec1<const double> member_end_axes, Vec1<double> f, int& status);

// ELEMENT_FORCES_ALL_STATIC  vector -= every member's end-force increment,
// evaluated into a 12 x count work area first and subtracted member after
// member in a serial pass (members share equations). An active member of
// a family forms its increment from its own committed state
// (ELEMENT_FORCE_FAMILY_STATIC with the tables of Member_families, on its
// member-axis increments of disp_step and totals of disp_total), carried
// to global axes and to the masters of rigid-floor slaves.
// status  out  0 done; CODE_FORCE_WORK_AREA the work area could not be
//              obtained (the log says so; vector unchanged); a family's
//              code (CODE_MEMBER_FAMILY_SINGULAR, _RECORDS, _WORK_AREA)
//              when a member cannot be formed: the log names it, the
//              vector is unchanged and the driver ends the step.
void ELEMENT_FORCES_ALL_STATIC(const ControlRecord& control, const Array1<dyn::NodeData>& nodes,
                               const Array1<dyn::MemberMatrix>& member_matrix,
                               const Array1<dyn::MemberData>& members, const int& count,
                               const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                               Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                               Vec1<double> vector, int& status);

// ELEMENT_FORCES_DIRECT_STATIC  The force pass without a work area: each
// member's increment (the dispatch of ELEMENT_FORCE_ONE_STATIC) leaves the
// vector as soon as it is formed. Equal to ELEMENT_FORCES_ALL_STATIC up to
// the order of the sums. No caller in the run.
void ELEMENT_FORCES_DIRECT_STATIC(const Array1<dyn::NodeData>& nodes, const Array1<dyn::MemberMatrix>& member_matrix,
                                  const Array1<dyn::MemberData>& members, const int& count,
                                  const Array1<dyn::ElementData>& elements, Vec1<const double> disp_step,
                                  Vec1<double> vector);

// CAL_STRESS_ONE_STATIC  Member m after the iteration of an increment: the
// end-force increment of its type added to its section forces (matrix
// types: slot times d, into member axes; type 6 with switch 0 and code 10:
// nothing; types 2 and 8: the linear increment into section forces 1-3,
// the spring state left to the state update; 3 ELEMENT_FORCES_T03; 4, 5, 7
// and 9 their own force routines, which add their own energy term),
// the centre section of codes 12, 14, 17, 51-70 set to the mean of the ends,
// and energy_sum += F0·ΔU + ½ ΔF·ΔU (ADD_ELEMENT_ENERGY; ΔF = 0 for members
// without a routine, and no term at all for code 10 or a switch-0 damper).
void CAL_STRESS_ONE_STATIC(const int& m, Array1<dyn::MemberData>& members, const Array1<dyn::NodeData>& nodes,
                           const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                           Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                           const Array1<dyn::MemberMatrix>& member_matrix,
                           Array1<dyn::LinkSpringState>& link_state, dyn::SpringFamilyStates& two_node,
                           double& energy_sum);

// CAL_STRESS_PA  CAL_STRESS_ONE_STATIC for members 1..count on two threads
// (one contiguous block each), each thread's energy summed privately and
// the total added to energy_sum after the region. Equal to the serial pass
// up to the order of the energy sum.
void CAL_STRESS_PA(const int& count, Array1<dyn::MemberData>& members, const Array1<dyn::NodeData>& nodes,
                   const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                   Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                   const Array1<dyn::MemberMatrix>& member_matrix, Array1<dyn::LinkSpringState>& link_state,
                   dyn::SpringFamilyStates& two_node, double& energy_sum);

// UPDATE_ELEMENT_STATES_STATIC  Member m's commit after the increment:
// decade 0 re-forms its end forces in member axes from its section forces
// s1..s12 (1 and below: (-s1..-s6, s7..s12); 2, 5, 8: (-s1..-s3, 0, 0, 0,
// s1..s3, 0, 0, 0); 3 and 7: (-s1..-s3, 0, 0, 0, s7..s9, 0, 0, 0), the
// j-end forces where the truss and graded-spring routines keep them; 4 and
// 9: axial only) and sets column m of
// end_force_committed (12 x count) to their global image. A type-2 spring
// first commits its increment (SHEAR_SPRING_COMMIT_STATIC: linear growth,
// then its rule from type_analysis 9 on). A type-8 spring
// first commits its increment: SPRING_RULE_DISPATCH_STATIC from
// type_analysis 9 on, else its forces grow linearly; its section forces
// 1-3 then mirror its spring forces. The truss (UPDATE_STATE_T03) and the
// cable (UPDATE_STATE_T04) commit their elongation and, from type_analysis 9
// on, their rule, and keep the accumulated elongation in section force 16
// (truss) or 8 (cable), where the member-force records read it; the
// isolator (UPDATE_STATE_T05_STATIC) its springs from 9 on.
// 6, 10, 20,
// decades 2-4 and codes above 70 keep everything. Inactive members keep
// everything. A member family runs UPDATE_STATE_FAMILY_STATIC with the
// tables of Member_families: column m grows by the global image of its
// end-force increment (type 15: is set to the image of its section
// forces), and codes 11, 12, 15, 51-70 store their change flag. A member
// that cannot be advanced keeps everything and its code is kept in
// Member_families.step_error, on which the driver ends the step.
// energy_sum  in/out  when given: the work of the arbitrary members' spring
//                     force defects (UPDATE_STATE_FAMILY_STATIC) is added,
//                     beside the tangent's work of CAL_STRESS_ONE_STATIC.
void UPDATE_ELEMENT_STATES_STATIC(const int& m, const ControlRecord& control, const std::int32_t& type_analysis,
                                  const Array1<dyn::NodeData>& nodes, Array1<dyn::MemberData>& members,
                                  const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                                  Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                                  Mat1<double> end_force_committed, Array1<dyn::LinkSpringState>& link_state,
                                  dyn::SpringFamilyStates& two_node, double* energy_sum = nullptr);

// state_update_own_member  True when UPDATE_ELEMENT_STATES_STATIC of the
// member reads and writes nothing but its own record and column m of
// end_force_committed, and adds nothing to the energy (an inactive member,
// the elastic beam of code 1 and below): CAL_STRESS_ONE_STATIC of no
// member reads either, so its update may follow its own stress pass at
// once, while the member's record is at hand, with the same results.
bool state_update_own_member(const dyn::MemberData& member);

// CHECK_STRESS_PA, CHECK_STRESS_PAXXX  UPDATE_ELEMENT_STATES_STATIC for
// members 1..count on two threads, one contiguous block each (each member
// writes only its own records and column). CHECK_STRESS_SERIAL_STATIC the
// same on the calling thread, members in order. All three commit what the
// driver's pass commits, type-8 springs included. No caller in the run.
void CHECK_STRESS_PA(const int& count, const ControlRecord& control, const std::int32_t& type_analysis,
                     const Array1<dyn::NodeData>& nodes, Array1<dyn::MemberData>& members,
                     const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                     Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                     Mat1<double> end_force_committed, Array1<dyn::LinkSpringState>& link_state,
                     dyn::SpringFamilyStates& two_node);
void CHECK_STRESS_PAXXX(const int& count, const ControlRecord& control, const std::int32_t& type_analysis,
                        const Array1<dyn::NodeData>& nodes, Array1<dyn::MemberData>& members,
                        const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                        Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                        Mat1<double> end_force_committed, Array1<dyn::LinkSpringState>& link_state,
                        dyn::SpringFamilyStates& two_node);
void CHECK_STRESS_SERIAL_STATIC(const int& count, const ControlRecord& control, const std::int32_t& type_analysis,
                                const Array1<dyn::NodeData>& nodes, Array1<dyn::MemberData>& members,
                                const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                                Vec1<const double> disp_step, Vec1<const double> member_end_axes,
                                Mat1<double> end_force_committed, Array1<dyn::LinkSpringState>& link_state,
                                dyn::SpringFamilyStates& two_node);

// ELEMENT_STIFFNESS_ALL_STATIC  Member m's tangent for the next increment,
// from disp_total (which must already hold the converged increment), into
// its slot in global axes with rigid floors. Decade 0: the beam (code 1 and
// below) keeps its slot at type_analysis 9; at 8 and 10 it gets the elastic
// matrix plus the geometric stiffness of its axial force state_block(7) over
// the clear length and the chord terms of its current member-axis chord
// (E A over the length); at 7 the elastic matrix alone, so a linear analysis
// stays linear; then its rigid zones. Types 2 and 8 keep their slot at 8
// and otherwise take ELEMENT_STIFFNESS_T02 / ELEM_T8_STIFFNESS of their
// state. The truss (3) takes its non-linear matrix (ELEMENT_STIFFNESS_T03_NL
// of its axial force and current chord) at 8 and 10, and its axial matrix
// at every other code, so that a linear analysis keeps its trusses. The
// cable (4), isolator (5) and coupling spring (9) keep their slot at 8 and
// otherwise take ELEMENT_STIFFNESS_T04, _T05 and their axial spring;
// 6 and 7 keep; 10, 20,
// decades 2-4 and codes above 70 store the cleared matrix. A member family
// (11-19, 51-70) takes its selector-0 tangent at every analysis code
// (ELEMENT_STIFFNESS_FAMILY_STATIC with the tables of Member_families).
// status  out  0; 1 the beam's clear length is not positive (slot cleared);
//              a family's code (CODE_MEMBER_FAMILY_SINGULAR, _RECORDS,
//              _WORK_AREA): the member keeps its slot, the log names it and
//              the driver ends the step.
void ELEMENT_STIFFNESS_ALL_STATIC(const int& m, const ControlRecord& control, const std::int32_t& type_analysis,
                                  const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                                  Array1<dyn::MemberMatrix>& member_matrix, Array1<dyn::MemberData>& members,
                                  const Array1<dyn::ElementData>& elements, Vec1<const double> disp_total,
                                  Vec1<const double> member_end_axes,
                                  const Array1<dyn::LinkSpringState>& link_state,
                                  const dyn::SpringFamilyStates& two_node, int& status);

// GET_NONLINEAR_STIFF_PA  ELEMENT_STIFFNESS_ALL_STATIC for members 1..count
// whose exclusion mark is not -1, on two threads (one contiguous block
// each); nothing at type_analysis 7. Each member writes only its own slot.
// status  out  0; 1 some beam's clear length is not positive.
void GET_NONLINEAR_STIFF_PA(const ControlRecord& control, const std::int32_t& type_analysis,
                            const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                            Array1<dyn::MemberMatrix>& member_matrix, Array1<dyn::MemberData>& members,
                            const int& count, const Array1<dyn::ElementData>& elements,
                            Vec1<const double> disp_total, Vec1<const double> member_end_axes,
                            const Array1<dyn::LinkSpringState>& link_state, const dyn::SpringFamilyStates& two_node,
                            int& status);

// ELEMENT_STIFFNESS_SERIAL_STATIC  ELEMENT_STIFFNESS_ALL_STATIC for members
// 1..count whose exclusion mark is not -1, in order on the calling thread;
// nothing at type_analysis 7 or without members. Every member keeps the
// tangent its type gives in the driver's pass (springs and dampers
// included). No caller in the run.
// status  out  0; 1 some beam's clear length is not positive.
void ELEMENT_STIFFNESS_SERIAL_STATIC(const ControlRecord& control, const std::int32_t& type_analysis,
                                     const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                                     Array1<dyn::MemberMatrix>& member_matrix, Array1<dyn::MemberData>& members,
                                     const int& count, const Array1<dyn::ElementData>& elements,
                                     Vec1<const double> disp_total, Vec1<const double> member_end_axes,
                                     const Array1<dyn::LinkSpringState>& link_state,
                                     const dyn::SpringFamilyStates& two_node, int& status);

// ELEMENT_STIFFNESS_CHANGED_STATIC  Logs " 接線剛性の計算", count and
// type_analysis; at 7 or without members nothing more. Otherwise every
// member whose change_flag is set and exclusion mark is not -1 is visited:
// active codes 11, 12, 51-70 take their family's selector-1 tangent
// (ELEMENT_STIFFNESS_FAMILY_STATIC with the tables of Member_families; the
// sections summed afresh, with the floor's log lines) into their slot; a
// member that cannot be formed keeps its slot and is kept in
// Member_families.step_error; without elements they are passed over. 13-19
// and decade 0 are passed over, code 20, decades 2-4 and 71 up store the
// cleared matrix. No member ends the pass.
void ELEMENT_STIFFNESS_CHANGED_STATIC(const ControlRecord& control, const std::int32_t& type_analysis,
                                      const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                                      Array1<dyn::MemberMatrix>& member_matrix,
                                      const Array1<dyn::MemberData>& members, const int& count,
                                      Vec1<const double> member_end_axes,
                                      const Array1<dyn::ElementData>* elements = nullptr);

}  // namespace statsolve

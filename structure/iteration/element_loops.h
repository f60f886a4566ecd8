// structure/iteration/element_loops.h, namespace dyn
// The four member loops of a converged step, the one place where element
// types are dispatched during the run. Each loop gathers a member's end
// values from the global vectors (rigid floors made the node's own, then
// turned into member axes), hands them to the routine of the member's
// element type and brings the result back into global axes.
//
// A type whose routine is not part of this build is passed over exactly like
// a type without a routine: it keeps its matrix, forces and state. The
// set-up refuses every model that would need such a routine (see
// unsupported_model in driver/setup.h), so a run never meets one. The
// dampers and link springs (types 6 and 8) have a force pass of their own,
// DAMPER_LINK_FORCES (iteration/damper_loops.h), which keeps their states.
//
// Shared arguments:
//   members, memb        the member records and their count.
//   nodes                floor_group and floor_offset of the end nodes.
//   elements             the element records (nm_element of a member).
//   member_end_axes      18 reals per member: the i-end then the j-end 3 x 3
//                        axes (MEMBER_END_AXES).
//   tangent              Member_tangent, the current member matrices in
//                        global axes.
//   springs              the states of the spring family (types 2 to 5, 7,
//                        9; elements/spring_family.h).
//   only                 (ELEMENT_FORCES_ALL, UPDATE_ELEMENT_STATES) the
//                        members to visit, ascending; null: 1..memb. The
//                        trial of a step's forces at a trial displacement
//                        (iteration/member_trial.h) visits the members whose
//                        forces follow a law of their own and no other.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/beams/condensed_forces.h"
#include "structure/control/control_record.h"
#include "structure/elements/chain_member.h"
#include "structure/elements/spring_family.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

struct ArbitraryModels;

// True when this build has the iteration-matrix routine of an element type
// at an analysis code (table A of the loops); false also where the type has
// no such routine at all. The elastic beam keeps its set-up matrix under 7
// and 9, so it needs none there.
bool element_stiffness_built(int32_t element_type, int32_t IANAL);
// True when this build computes the end forces and the state update of an
// element type (tables B and C of the loops).
bool element_response_built(int32_t element_type);

// member_values_local  The member's 12 values of the global vector x (0
// where a freedom has no unknown), made the end nodes' own at rigid-floor
// slaves and turned into member axes: the gather of every element loop.
void member_values_local(const MemberData& member, const int32_t& m, Vec1<const double> x,
                         const Array1<NodeData>& nodes, Vec1<const double> member_end_axes,
                         Vec1<double> local);
// visited_count, visited_member  The loops' walk: `only`'s members, or
// 1..memb without it; visited_member(i) is the i-th (1-based).
inline int32_t visited_count(const int32_t& memb, const std::vector<int32_t>* only)
{
    return only ? static_cast<int32_t>(only->size()) : memb;
}
inline int32_t visited_member(const int32_t& i, const std::vector<int32_t>* only)
{
    return only ? (*only)[static_cast<std::size_t>(i - 1)] : i;
}

// member_end_axes_of  The i-end (end 0) or j-end (end 1) 3 x 3 axes of member m.
Mat1<const double> member_end_axes_of(Vec1<const double> member_end_axes, const int32_t& m, const int& end);

// ELEMENT_STIFFNESS_ALL  Every member's iteration matrix for the next step
// into tangent; nothing under 7. Under 8 and 10 an elastic beam gets
// ELEMENT_STIFFNESS_T01 with its axial force state_block(7) and its chord at
// disp, then its rigid zones, axes and rigid floors; under 9 it keeps its
// set-up matrix. Members of types 11 to 14 get ELEMENT_STIFFNESS_T11 .. T14
// (matrix source 0) with their records of `chains`, then axes and rigid
// floors. The spring family (types 2 to 5, 7, 9) gets
// SPRING_FAMILY_STIFFNESS under 8 to 10, then its axes and rigid floors.
// Types 15 to 19 (fibre finite-element, plastic-hinge and buckling
// members) get their iteration matrix under 8 to 10 from their chains and
// the run's section tables (elements/hinge_dispatch.h); a chain that cannot
// be condensed keeps the member's matrix and sets HINGE_SECTIONS.step_error,
// which stops the run. Under 8, 9 and 10 an arbitrary member (types 51-70)
// gets ELEMENT_STIFFNESS_T51_70 with matrix_source 0 (1 in the CHANGED loop)
// from the tables of arbitrary, then its axes and rigid floors; a chain
// that cannot be condensed keeps its matrix, is named on the log and sets
// arbitrary->failure to CODE_MEMBER_SINGULAR, on which the driver stops.
// Inactive members and members with member_code(5) =
// -1 keep their matrix.
// chains  in   the chain members' tables; none: those members keep their matrix.
// status  out  (when given) 0; CODE_MEMBER_SINGULAR when a chain member's
//              internal matrix cannot be factored (logged with the member):
//              the step stops, that member's entry is left as it was.
void ELEMENT_STIFFNESS_ALL(const ControlRecord& control, const int32_t& IANAL,
                           const Array1<NodeData>& nodes, const ParameterC& parameter,
                           Array1<MemberMatrix>& tangent, Array1<MemberData>& members,
                           const int32_t& memb, const ModelTypeTable& model_types,
                           const Array1<ElementData>& elements, Vec1<const double> disp,
                           Vec1<const double> member_end_axes, SpringFamilyStates& springs,
                           ChainMemberTables* chains = nullptr, int* status = nullptr,
                           ArbitraryModels* arbitrary = nullptr);
// ELEMENT_STIFFNESS_CHANGED  The same for the members whose
// stiffness_changed flag is set; fibre members with matrix source 1.
void ELEMENT_STIFFNESS_CHANGED(const ControlRecord& control, const int32_t& IANAL,
                               const Array1<NodeData>& nodes, const ParameterC& parameter,
                               Array1<MemberMatrix>& tangent, Array1<MemberData>& members,
                               const int32_t& memb, const ModelTypeTable& model_types,
                               const Array1<ElementData>& elements, Vec1<const double> disp,
                               Vec1<const double> member_end_axes, SpringFamilyStates& springs,
                               ChainMemberTables* chains = nullptr, int* status = nullptr,
                               ArbitraryModels* arbitrary = nullptr);

// ELEMENT_FORCES_ALL  The end forces of the step from the displacement
// increment ddisp (state_block 1-12; the centre forces 13-18 of the types
// with a centre section), and every member's work of the step added to
// energy_sum (types 18 and 19: in UPDATE_ELEMENT_STATES) (the current element value of ENERGY_RECORD) through
// ADD_ELEMENT_ENERGY. A member of the spring family has its forces and its
// state advanced together (SPRING_FAMILY_STEP), so that its work is taken
// with the forces its rule reached. beams, when given (one entry per
// member), holds the elastic beams' matrices in member axes
// (BEAM_LOCAL_MATRIX of their tangents): a usable entry's forces are taken
// from it (ELEMENT_FORCES_T01_LOCAL) rather than from its tangent, the same
// to rounding, and its end forces in global axes (end_values) refreshed
// with them; the caller gives it only while those tangents stay, and gives
// the same to UPDATE_ELEMENT_STATES, which then leaves those beams alone.
void ELEMENT_FORCES_ALL(Array1<MemberData>& members, const Array1<NodeData>& nodes,
                        const int32_t& memb, const ModelTypeTable& model_types,
                        const Array1<ElementData>& elements, Vec1<const double> disp_n,
                        Vec1<const double> vel_n, Vec1<const double> ddisp,
                        Vec1<const double> member_end_axes,
                        const Array1<MemberMatrix>& tangent, const ControlRecord& control,
                        double& energy_sum,
                        SpringFamilyStates& springs, const Array1<BeamLocalMatrix>* beams = nullptr,
                        const std::vector<int32_t>* only = nullptr);

// UPDATE_ELEMENT_STATES  Advances every member's state for the completed
// step and refreshes its end forces in global axes (end_values): replaced
// for the elastic beam and type 15, the step's increment added for types 16
// to 19; a chain member of types 11 to 14 runs UPDATE_STATE_T11 .. T14 on
// its local increment and adds the returned force increment, in global
// axes; fibre members store their change flag in stiffness_changed. The
// spring family's states were advanced with their forces (their end forces
// replaced); a type-9 member writes its force line (LOG_COUPLING_FORCE). A
// type-16 to 19 chain whose internal matrix cannot be factored is left as
// it was and sets HINGE_SECTIONS.step_error. For an arbitrary member the end
// force increments of UPDATE_STATE_T51_70 (on the step's increment ddisp)
// are added and its change flag becomes stiffness_changed; a chain that
// cannot be solved sets arbitrary->failure and ends the loop.
// chains, status  as ELEMENT_STIFFNESS_ALL: CODE_MEMBER_SINGULAR when a chain
//              member's internal increments cannot be recovered; the loop
//              stops at that member, whose forces and state stay as they were.
// The fibre and hinge buckling members (types 18, 19) have their end forces
// (state_block 1-12) advanced here by the increments their chain returned,
// and their work of the step added to energy_sum (when given) through
// ADD_ELEMENT_ENERGY, instead of in ELEMENT_FORCES_ALL: under geometric
// terms the chain's forces follow its position, which the tangent of the
// step's start does not foresee (a strut that buckles within the step).
void UPDATE_ELEMENT_STATES(const ControlRecord& control, const int32_t& IANAL,
                           const Array1<NodeData>& nodes, const Array1<MemberMatrix>& tangent,
                           Array1<MemberData>& members, const int32_t& memb,
                           const ModelTypeTable& model_types, const Array1<ElementData>& elements,
                           Vec1<const double> disp_n, Vec1<const double> ddisp,
                           Vec1<const double> member_end_axes, SpringFamilyStates& springs,
                           ChainMemberTables* chains = nullptr, int* status = nullptr,
                           ArbitraryModels* arbitrary = nullptr, double* energy_sum = nullptr,
                           const Array1<BeamLocalMatrix>* beams = nullptr,
                           const std::vector<int32_t>* only = nullptr);

}  // namespace dyn

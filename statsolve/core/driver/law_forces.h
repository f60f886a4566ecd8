// statsolve/core/driver/law_forces.h, namespace statsolve
// The members' forces of an iteration taken from their laws at the trial
// displacement. The iteration's force pass (ELEMENT_FORCES_ALL_STATIC)
// gives every member its step-start tangent times the increment so far; a
// member whose law bends within the step (a yielding spring, a brace, a
// cable, an isolator) then carries a force its tangent does not know, and
// an iteration on the tangent alone converges on the tangent's line, not on
// the law. The pass below brings those members onto their laws.
#pragma once

#include <cstdint>

#include "statsolve/core/solver/increment_region.h"

namespace statsolve {

// True when the member's committed state update moves its forces by a law
// that its tangent does not carry at this type_analysis (9 on): an active
// member of a type of dyn::LAW_MEMBER_TYPE, the dynamic iterations' rule;
// of the chain, fibre and hinge members (11 to 19) only one that may yield
// (member_code(5) not -1), for one that never yields moves on its tangent.
// Inactive members, the elastic types and the other member families are
// not.
bool law_member(const dyn::MemberData& member, const std::int32_t& type_analysis);

// SUBTRACT_LAW_DEFECTS_STATIC  For every law_member m of members 1..count:
// its state update of the commit (CAL_STRESS_ONE_STATIC, then
// UPDATE_ELEMENT_STATES_STATIC) run on its committed state for the trial
// increment disp_step, its end forces read, its state put back as it was
// (a member family's section records, fibre states, histories and words
// with it); vector -= (the law's end-force increment - the increment the
// force pass gave it, ELEMENT_FORCE_ITERATION_STATIC), each carried to the
// equations as
// SUBTRACT_ELEMENT_FORCES_ALL_STATIC carries the committed forces (floor
// slaves to their masters). Called after ELEMENT_FORCES_ALL_STATIC has
// subtracted the tangent's increments, it leaves in vector the law's
// forces. No member's committed state, committed end forces or log is
// touched: what a trial would note the commit notes. A family member that
// its trial cannot form keeps the force pass's increment (the commit meets
// the failure and stops the step).
// model       in/out  the run's records; restored on return.
// disp_total  in      the totals of the last converged increment.
// disp_step   in      the increment of the step so far.
void SUBTRACT_LAW_DEFECTS_STATIC(const IncrementModel& model, Vec1<const double> disp_total,
                                 Vec1<const double> disp_step, Vec1<double> vector);

// TRIAL_TANGENTS_STATIC  For every law_member of members 1..count: the
// tangent of the state its law reaches at disp_total + disp_step
// (ELEMENT_STIFFNESS_ALL_STATIC on that state) into its slot of
// member_matrix, its state put back as it was. The other members keep
// their slots. A step whose iterations on the step-start tangent do not
// converge solves again on these: a spring that left its yielded branch in
// the step (a reversal) is stiff again there, one that yielded soft.
// status  out  0; a slot the tangent pass could not form keeps its terms
//              and status is that pass's code.
void TRIAL_TANGENTS_STATIC(const IncrementModel& model, Vec1<const double> disp_total, Vec1<const double> disp_step,
                           int& status);

}  // namespace statsolve

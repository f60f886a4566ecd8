// dynsolve/core/driver/step_members.h, namespace dyn
// The member loops of a time step, over the run's records: the forces and
// states of the step as its common part commits them, and the trial of the
// same loops at an equilibrium iteration's displacement, which takes the
// members' restoring forces from their laws and then puts every state back.
// Only the step (time_steps.cpp) calls them.
#pragma once

#include <cstdint>

#include "dynsolve/core/driver/driver_state.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "platform/num/array.h"

namespace dyn {

// members_failed  A member that could not be condensed or solved in an
// element loop, by its own status or its arbitrary chain's, ends the step
// with that code: error_code := it; true then.
bool members_failed(int32_t& member_status, const ArbitraryModels& arbitrary, int32_t& error_code);

// member_chain_failed  A member chain of types 15 to 19 whose internal
// matrix could not be factored in the last element loop stops the run with
// its code (logged with the step S): a step would go on with a member that
// has neither a matrix nor a state.
bool member_chain_failed(int32_t& error_code, int32_t S);

// step_member_forces  The members' forces and states of the completed
// step S from its increment Run.ddisp (the changed tangents first when
// IRC_NANKA_CL is 1), their work added to the element energy e_cur. False,
// with error_code set, when a member failed.
bool step_member_forces(double& e_cur, int32_t S, int32_t& error_code);

// law_iteration_begin  At the start of an iterative pass: the members of
// the step whose forces follow a law of their own (LAW_MEMBERS under
// IANAL) and a checkpoint of their states. False when there are none: the
// iterations then take every member on its tangent, as a linear member is.
bool law_iteration_begin(const int32_t& IANAL);

// law_iteration_trial  One iteration's restoring forces from the members'
// laws: the loops of step_member_forces run for the law members on the
// trial increment Run.ddisp (velocities Run.vel_trial), what each member's
// end forces moved beyond its tangent is taken off rhs_iter
// (SUBTRACT_MEMBER_FORCE_DEFECTS), and the checkpoint puts every state
// back. No energy, no log line and no state of the trial remain. Returns 0,
// or the output code of a member that failed at the trial displacement
// (its states put back as well).
int32_t law_iteration_trial(Vec1<double> rhs_iter);

// release_law_iteration  Frees the checkpoint's storage (the release of
// the run arrays calls it).
void release_law_iteration();

}  // namespace dyn

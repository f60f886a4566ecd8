// statsolve/core/members/law_steps.h, namespace statsolve
// One increment of a multilinear hysteresis rule, its force ending on the
// law at the increment's end. The rules move a force by the tangent over
// the increment and correct it where a branch ends inside the increment;
// a reversal at the increment's start turns them onto the new branch, but
// the force they leave is the one the old tangent gave. An increment that
// changes the branch is therefore taken again from the start as a sliver
// of itself, which meets any reversal at its start, and the rest, which
// the branch taken there carries to the end: the force then misses the law
// only by the sliver's difference of tangents, 1e-12 of the increment's
// force. An increment that stays on its branch is taken once, as it stands.
#pragma once

namespace statsolve {

// The share of an increment taken first when it changes the branch: a
// power of two, so that the share itself is exact.
inline constexpr double REVERSAL_SHARE = 0x1p-40;

// state        in/out  the rule's state (copied to be taken again).
// same_branch  (start, end) -> true when the increment left the branch as
//              it was.
// step         (state, from, share): the part of the increment from `from`
//              (a share of it already behind the state) over `share` of it.
template <class State, class SameBranch, class Step>
void STEP_ON_THE_LAW(State& state, SameBranch&& same_branch, Step&& step)
{
    const State start = state;
    step(state, 0.0, 1.0);
    if (same_branch(start, state)) return;
    state = start;
    step(state, 0.0, REVERSAL_SHARE);
    step(state, REVERSAL_SHARE, 1.0 - REVERSAL_SHARE);
}

}  // namespace statsolve

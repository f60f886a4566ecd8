// structure/hysteresis/law_step.h, namespace dyn
// One increment of a piecewise-linear hysteresis rule whose single call
// knows one branch change at most, its force ending on the rule's law at
// the increment's end whatever the increment's size. Such a rule moves the
// force along the tangent of the branch it starts on and corrects it where
// that branch ends inside the increment; a reversal at the increment's
// start, a branch that ends within the step the increment takes after a
// first break, or a slip range that the increment leaves are then missed
// or carried on the wrong slope until the next call. Taken here, an
// increment that changes the branch goes in pieces: a sliver of the rest,
// which meets a reversal at its start, and otherwise the part of the rest
// that stays on the branch and a share of 2^-42 of it over the break (found
// by bisection), so that the rule's own update turns it onto the next
// branch; the force misses the law only by the difference of tangents over
// that share. An increment that stays on its branch is one call, as it
// stands.
//
// Near the increment's end the shares are doubles close to 1, which
// resolve no finer than 2^-53: a rest below about 2^-10 of the increment
// has a break width finer than that, below about 2^-13 a sliver too. The
// sliver is then the next share the doubles hold, and the bisection stops
// where its middle falls on one of its ends (or after LAW_STEP_HALVINGS
// halvings), so that the break is found to the share's resolution instead
// of being sought for ever. A piece that rounds to no length is not
// taken: a rule reads a call of 0 as a reversal, which the increment is
// not.
#pragma once

#include <algorithm>
#include <cmath>

#include "structure/casefiles/message_log.h"
#include "structure/hysteresis/spring_records.h"

namespace dyn {

// The sliver of an increment's rest taken first when the rest changes the
// branch, and the share of the rest within which a break is found: powers
// of two, so that the shares themselves are exact.
inline constexpr double LAW_STEP_SLIVER = 0x1p-40;
inline constexpr double LAW_STEP_BREAK = 0x1p-42;
// Breaks crossed within one increment beyond which the rest is one call:
// a rule that changes its branch at every call cannot hold the step.
inline constexpr int LAW_STEP_PIECES = 16;
// Halvings of a break's search at most: past the width above, or where the
// shares no longer part, the search ends sooner.
inline constexpr int LAW_STEP_HALVINGS = 64;

// Narrows [lo, hi], `below(lo)` true and `below(hi)` false, to `width` by
// halving: at most LAW_STEP_HALVINGS halvings, and none once the middle
// rounds to an end. Returns the halvings taken.
template <class Below>
int law_step_bisect(double& lo, double& hi, double width, Below&& below)
{
    int n = 0;
    for (; n < LAW_STEP_HALVINGS && hi - lo > width; ++n) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) break;
        (below(mid) ? lo : hi) = mid;
    }
    return n;
}

// state        in/out  the rule's state (copied for the trials).
// x, dx        in      the deformation at the increment's start and the increment.
// same_branch  (start, end) -> true when the call left the branch as it was.
// once         (state, at, part): one call of the rule over `part` from the
//              deformation `at`.
// An increment of exactly 0 is one call, as it stands: the rules take it as
// a reversal of their own choosing.
template <class State, class SameBranch, class Once>
void STEP_ON_THE_LAW(State& state, double x, double dx, SameBranch&& same_branch, Once&& once)
{
    if (dx == 0.0) {
        once(state, x, dx);
        return;
    }
    // The piece from share `from` to share `to` of the increment; the last
    // one ends on x + dx itself. A piece that rounds to no length is no
    // call: it leaves the state as it is.
    const auto piece = [&](State& s, double from, double to) {
        const double part = to >= 1.0 ? dx - from * dx : (to - from) * dx;
        if (part != 0.0) once(s, x + from * dx, part);
    };
    // The trials write nothing on the log; the pieces taken write what the
    // rule notes where it turns (a call that stays on its branch notes
    // nothing, so the trial of such a call is the call taken).
    const auto trial_of = [&](double from, double to) {
        State trial = state;
        const QuietLog quiet;
        piece(trial, from, to);
        return trial;
    };
    double done = 0.0;
    for (int n = 0; n < LAW_STEP_PIECES && done < 1.0; ++n) {
        State whole = trial_of(done, 1.0);
        if (same_branch(state, whole)) {
            state = whole;
            return;
        }
        const double rest = 1.0 - done;
        // The sliver: at least the next share above `done`.
        double lo = std::min(1.0, std::max(done + rest * LAW_STEP_SLIVER, std::nextafter(done, 2.0))), hi = 1.0;
        if (lo >= 1.0 || !same_branch(state, trial_of(done, lo))) {
            piece(state, done, lo);
            done = lo;
            continue;
        }
        law_step_bisect(lo, hi, rest * LAW_STEP_BREAK,
                        [&](double mid) { return same_branch(state, trial_of(done, mid)); });
        // Up to the break on the branch, then over it in the share left:
        // a rule that sets the force where it turns (a slip range's end)
        // drops no more of the increment than that share.
        piece(state, done, lo);
        piece(state, lo, hi);
        done = hi;
    }
    if (done < 1.0) piece(state, done, 1.0);
}

// The branch of component c of a spring rule's state: its state word,
// tangent and integer word, as a `same_branch` of STEP_ON_THE_LAW.
inline auto same_spring_branch(int c)
{
    return [c](const ShearSpringState& a, const ShearSpringState& b) {
        return a.state(c) == b.state(c) && a.tangent(c) == b.tangent(c) && a.word(c) == b.word(c);
    };
}

}  // namespace dyn

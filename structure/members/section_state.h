// structure/members/section_state.h, namespace dyn
// The state of fibre sections (types 11, 12, 15, 18) and multi-spring
// sections (types 13, 14) after a converged step: each fibre or spring
// takes its strain increment (Δε0 + Δφy z - Δφz y), runs the rule of its
// FIBRE_MATERIAL_CODE (FIBRE_RULE_BY_CODE) in elasto-plastic analyses of a
// member that may yield, or grows its stress elastically otherwise; the
// section's SECTION_STATE_CODE is classified from the fibres that yielded,
// and the section's sums are formed anew for the next stiffness rebuild.
// Records as in section_fibre.h.
//
// SECTION_STATE_CODE (MemberModelWords::section_state, 1 i end, 2 j end,
// 3 centre):
//   sections in which no code-3 fibre ran a rule: share = count / fibres in
//   single precision: 0 none, 2 at least 0.8 (single), 1 otherwise; set
//   afresh at every update.
//   fibre sections with a code-3 fibre: 11 another fibre yielded, 12 a
//   code-3 fibre failed in compression (rule state 2 or 7), 13 both, in one
//   step or in different steps; they only move forward to 13.
//   multi-spring sections with a code-3 spring: m = count + 2 when a code-3
//   spring failed, else count, taken at most 3 (a count of three or more
//   yielded springs is already the combination's top); m = 0 keeps the code,
//   m = 3 sets 3, a code 0 becomes m, a different code becomes 3.
// Counting: a fibre counts once when its rule state says it yielded (table
// in the source); every fibre counts at most once, so the share never
// exceeds 1. Code-3 fibres are never counted; codes 9, 10, 18 to 20 have no
// rule and are not counted.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/hysteresis/fibre_records.h"
#include "structure/members/member_words.h"
#include "structure/members/section_fibre.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The strain increments of one section and what the fibres did with them.
struct SectionStep {
    double axial = 0.0, curvature_y = 0.0, curvature_z = 0.0;   // Δε0, Δφy, Δφz
    int yielded = 0;             // fibres counted as yielded
    bool concrete = false;       // a code-3 fibre ran its rule
    bool concrete_failed = false;  // ... and ended in state 2 or 7
    bool switched = false;       // a code-3 fibre changed its stiffness branch
};

// The forces of a section: N = Σ A σ, My = Σ A σ z, Mz = -Σ A σ y (the
// moments conjugate to Δφy and Δφz of the fibres' strain Δε0 + Δφy z -
// Δφz y); also what a step moved them beyond its tangent sums.
struct SectionForces {
    double N = 0.0, My = 0.0, Mz = 0.0;
};

// FIBRE_SECTION_FORCES  The forces of the n fibres (springs) F.. with state
// records S.. (fibre words 12 A, 15 y, 16 z; state word 4 the stress).
SectionForces FIBRE_SECTION_FORCES(Vec1<const double> fibres, const int& F, const int& n, Vec1<const double> states,
                                   const int& S);

// SECTION_FORCE_DEFECT  The forces `after` less `before` less what the sums
// v foresaw for the step's strains st: the part of the step's force change
// that a sub-element matrix built from v does not carry.
SectionForces SECTION_FORCE_DEFECT(const SectionForces& before, const SectionForces& after, const SectionValues& v,
                                   const SectionStep& st);

// SECTION_DEFECT_FORCES  A section sub-element's force defect as forces at
// its two nodes (12, member axes of the sub-element): the axial force and
// the mean moments, minus at its first node and plus at its second.
void SECTION_DEFECT_FORCES(const SectionForces& defect, std::array<double, 12>& g);

// SECTION_CHANGE_MATRIX  K += Gᵀ (to - from) G / L, G the section's strains
// from its twelve increments (u7 - u1, θy11 - θy5, θz12 - θz6): the change
// of a section matrix from the sums `from` to `to` in the modes its fibres
// take (L = 1 for a section of no length).
void SECTION_CHANGE_MATRIX(Mat1<double> K, const SectionValues& from, const SectionValues& to, const double& L);

// The internal iterations of a member whose sections run again until its
// internal nodes balance what the fibres carry; the residual they stop at,
// relative to the member's largest end force or, where larger, to its
// stiffest internal term times its largest increment (the rounding of the
// internal sums); and the halvings of a step that does not lower it, past
// which the residual stands at that rounding and the iterations stop.
inline constexpr int SECTION_LAW_ITERATIONS = 40;
inline constexpr double SECTION_LAW_TOLERANCE = 1e-10;
inline constexpr double SECTION_LAW_ROUNDING = 1e-12;
inline constexpr int SECTION_LAW_HALVINGS = 12;

// energy_step  How far a chain's internal iterations go along a Newton
// step dX from its internal increments X, its residual r (N terms) at X.
// The residual is the gradient of the energy the chain's sub-elements and
// fibres store from the states held at the step's start, so r·dX is that
// energy's slope along the step; a step that is downhill at its start goes
// to where the energy stops falling: the full step while the slope there
// is still downhill, else the root of the slope between the start and the
// full step by regula falsi (Illinois), at most SECTION_LAW_HALVINGS
// evaluations, ending early where the residual is within `stop`. The
// largest residual term is no measure of progress there: it rises across
// the kinks of the fibres' laws (a yield, a reversal) on the way down, and
// a step that must lower it stops short of the first kink again and again.
// evaluate(Y) runs the chain at the increments Y, leaving its sections and
// r there, and returns the largest residual term. False when the step is
// not downhill (nothing evaluated) or its end is not a number; else true,
// with the chain at `trial` and `reached` its largest residual term.
// bracketed: where those evaluations leave the slope above ENERGY_STEP_
// SLOPE_SHARE of its start's, the bracket is halved on until the slope
// falls below it or the bracket closes at the rounding of the step, and
// the step ends at its downhill end then. An element far stiffer than
// its neighbours puts its whole elastic range on a sliver of the step,
// across which the slope leaps from downhill to uphill; regula falsi
// closes on such a leap no faster than halving, and a step that ends on
// either side of it leaves the next Newton step on the tangent of the
// wrong branch, to leap back.
inline constexpr double ENERGY_STEP_SLOPE_SHARE = 0.1;
inline constexpr int ENERGY_STEP_BRACKET_HALVINGS = 64;

template <class T, class Evaluate>
bool energy_step(const std::vector<T>& X, const std::vector<T>& dX, std::vector<T>& trial,
                 const std::vector<double>& r, const std::size_t N, Evaluate evaluate, const double stop,
                 double& reached, const bool bracketed = false)
{
    auto slope = [&] {
        double g = 0.0;
        for (std::size_t q = 0; q < N; ++q) g += r[q] * static_cast<double>(dX[q]);
        return g;
    };
    auto at = [&](const double fraction) {
        for (std::size_t q = 0; q < X.size(); ++q) trial[q] = X[q] + T(fraction) * dX[q];
        reached = evaluate(trial);
        return slope();
    };
    const double g0 = slope();
    if (!(g0 < 0.0)) return false;
    double g = at(1.0);
    if (g > 0.0) {
        double lo = 0.0, g_lo = g0, hi = 1.0, g_hi = g;
        int kept = 0;   // the end the last cut kept: -1 the upper, 1 the lower
        for (int cut = 0; reached > stop && cut < SECTION_LAW_HALVINGS; ++cut) {
            const double t = lo - g_lo * (hi - lo) / (g_hi - g_lo);
            if (!(t > lo && t < hi)) break;
            g = at(t);
            if (g == 0.0) break;
            if (g < 0.0) {
                lo = t;
                g_lo = g;
                if (kept < 0) g_hi /= 2.0;
                kept = -1;
            } else {
                hi = t;
                g_hi = g;
                if (kept > 0) g_lo /= 2.0;
                kept = 1;
            }
        }
        if (bracketed && reached > stop && std::abs(g) > ENERGY_STEP_SLOPE_SHARE * std::abs(g0) &&
            !std::isnan(reached)) {
            for (int cut = 0; cut < ENERGY_STEP_BRACKET_HALVINGS; ++cut) {
                const double t = lo + (hi - lo) / 2.0;
                if (!(t > lo && t < hi)) break;
                g = at(t);
                if (!(reached > stop && std::abs(g) > ENERGY_STEP_SLOPE_SHARE * std::abs(g0)) ||
                    std::isnan(reached))
                    return !std::isnan(reached);
                if (g < 0.0) lo = t;
                else hi = t;
            }
            if (lo > 0.0 && g > 0.0) at(lo);
        }
    }
    return !std::isnan(reached);
}

// for_fibre_records  Calls f(first word, count, array) for the state
// records of the n fibres F.. (state records S..) and then for each
// fibre's history record in the array of its material code (one its index
// does not reach is left out, as the rules leave it): every record their
// rules move.
template <class F>
void for_fibre_records(Vec1<const double> fibres, Vec1<double> states, const FibreHistories& histories, int first,
                       int n, int S, F f)
{
    if (n <= 0) return;
    constexpr std::size_t state_words = 14, fibre_words = 24;
    f(static_cast<std::size_t>(S - 1) * state_words + 1, static_cast<std::size_t>(n) * state_words, states);
    for (int i = 0; i < n; ++i) {
        const int32_t code = word_int(fibres(static_cast<std::size_t>(first + i - 1) * fibre_words + 1));
        const int32_t index = word_int(states(static_cast<std::size_t>(S + i - 1) * state_words + 1));
        const FibreHistoryKind kind = FIBRE_HISTORY_KIND(code);
        const std::size_t w = static_cast<std::size_t>(FIBRE_HISTORY_WORDS(kind));
        const Vec1<double> array = kind == FibreHistoryKind::SHORT    ? histories.SHORT
                                   : kind == FibreHistoryKind::MEDIUM ? histories.MEDIUM
                                                                      : histories.LONG;
        if (index >= 1 && static_cast<std::size_t>(index) * w <= array.size())
            f((static_cast<std::size_t>(index) - 1) * w + 1, w, array);
    }
}

// ADVANCE_SECTION_FIBRES  Runs the n fibres F.. (state records S..) through
// the step: strain increment per fibre, the rule when `plastic`, else
// stress += word 7 x increment; word 12 := word 7 (code 3: p3 on switch 1,
// the rule's alternative tangent on any other non-zero switch); strain +=
// the increment as the rule left it. Fills yielded and the code-3 marks.
// caller: FIBRE_RULE_BY_CODE's; the fibre internal elements of arbitrary
// members (FIBRE_CALLER_ELEMENT) run code 19, which counts as yielded in a
// rule state above 1.
void ADVANCE_SECTION_FIBRES(Vec1<const double> fibres, const int& F, const int& n, Vec1<double> states,
                            const int& S, const FibreHistories& histories, const bool& plastic,
                            const int& IRC_NANKA_CL, SectionStep& step,
                            const int& caller = FIBRE_CALLER_SECTION);

// ADVANCE_SECTION_FIBRES_ON_LAW  ADVANCE_SECTION_FIBRES, and, when defect
// is given, what the fibres moved the section's forces beyond the sums the
// state update's matrix was built from (SECTION_FORCE_DEFECT): recomputed
// from the section tangents of word 12 (floored without the floor's line)
// when `recomputed`, else the slot's stored sums; 0 when no rule runs.
void ADVANCE_SECTION_FIBRES_ON_LAW(const ControlRecord& control, Vec1<const double> fibres, const int& F,
                                   const int& n, Vec1<double> states, const int& S, Vec1<const double> slot,
                                   const bool& recomputed, const FibreHistories& histories, const bool& plastic,
                                   const int& IRC_NANKA_CL, SectionStep& step, const int& caller,
                                   SectionForces* defect);

// Whether a fibre of material code `code` whose rule left state s (and the
// increment g; p6 = word 6 of its record) counts as yielded: 2, 6 states 4,
// 5; 3 never; 4 state 0 when p6 > g, else any state but 3; 7 states 2 to 5;
// 8 states 4 to 7; 15, 17 state 2; 16 states 1, 2, 5, 6, 8; 9, 10, 18 to 20
// never; every other code any state but 0.
bool fibre_counts_as_yielded(const int32_t& code, const int32_t& s, const double& g, const double& p6);

// Classification of a fibre section (types 11, 12, 15, 18) and of a multi-
// spring section (13, 14); `code` in/out.
void classify_fibre_section(int32_t& code, const SectionStep& step, const int& n);
void classify_spring_section(int32_t& code, const SectionStep& step, const int& n);

// FIBRE_STATE_T11, FIBRE_STATE_T12, FIBRE_STATE_T18  One section sub-element
// after a step. k: sub-element number (its chord values); section as in
// FIBRE_SECTIONS_T11 / _T12 (type 18: slot 1; a number outside the type's
// range changes nothing); L its length; d its 12 end increments. Δε0 =
// (u_j - u_i)/L (plus CHORD_AXIAL_STRAIN when IANAL is 8 or 10), Δφ =
// rotation difference / L; plane code 1 drops Δφz, 2 drops Δφy. Rules run
// when IANAL > 8 and the member's elastic marker is not -1. The slot's
// accumulators grow; its reals 1 to 8 are formed anew from word 7 with the
// axial floor; notify := 1 when a code-3 fibre switched its stiffness.
// defect (when given) out: under the rules, what the fibres moved the
// section's forces beyond the sums the state update's matrix took (types 11
// and 12 the section tangents of word 12, floored; type 18 the slot's
// stored sums); 0 otherwise.
void FIBRE_STATE_T11(const ControlRecord& control, const int& k, const int& IANAL, const int& unused,
                     const int& section, const double& L, const MemberData& member, MemberModelWords& words,
                     const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> fibres,
                     Vec1<double> record, Vec1<double> states, const FibreHistories& histories,
                     Vec1<const double> d, const int& IRC_NANKA_CL, int& notify, SectionForces* defect = nullptr);
void FIBRE_STATE_T12(const ControlRecord& control, const int& k, const int& IANAL, const int& unused,
                     const int& section, const double& L, const MemberData& member, MemberModelWords& words,
                     const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> fibres,
                     Vec1<double> record, Vec1<double> states, const FibreHistories& histories,
                     Vec1<const double> d, const int& IRC_NANKA_CL, int& notify, SectionForces* defect = nullptr);
void FIBRE_STATE_T18(const ControlRecord& control, const int& k, const int& IANAL, const int& unused,
                     const double& L, const MemberData& member, MemberModelWords& words, const ElementData& element,
                     Vec1<const int32_t> entry, Vec1<const double> fibres, Vec1<double> record,
                     Vec1<double> states, const FibreHistories& histories, Vec1<const double> d,
                     SectionForces* defect = nullptr);
// FIBRE_STATE_T15  Both sections of a type-15 member over its length L,
// with the end curvatures of the cubic bending field; then one set of sums
// in slot 1 with each fibre's Et the mean of its i-end and j-end tangents
// (the sections have matching fibres), no floor. defect, when given (two
// entries, i end then j end): what each end's fibres moved its section's
// forces beyond the step-start sums of slot 1, which the member's matrix
// of the step was built from.
void FIBRE_STATE_T15(const ControlRecord& control, const int& k, const int& IANAL, const int& unused1,
                     const int& unused2, const double& L, const MemberData& member, MemberModelWords& words,
                     const ElementData& element, Vec1<const int32_t> entries, Vec1<const double> fibres,
                     Vec1<double> record, Vec1<double> states, const FibreHistories& histories,
                     Vec1<const double> d, const int& IRC_NANKA_CL, int& notify, SectionForces* defect = nullptr);

// FIBRE_ELEMENT_DEFECT_FORCES  The end forces (12, member axes) of a
// fibre element of length L whose section forces move, beyond its matrix,
// by defect[0] at the i end and defect[1] at the j end and linearly
// between: the work of that field over the element's strains (a uniform
// axial strain, the curvatures of its cubic bending field), integrated
// exactly. plane_axis 1 drops the bending about z, 2 that about y, as the
// fibres' strains do.
void FIBRE_ELEMENT_DEFECT_FORCES(const SectionForces* defect, const double& L, const int32_t& plane_axis,
                                 std::array<double, 12>& g);

// SECTION_STATE_T13, SECTION_STATE_T14  One multi-spring section after a
// step: deformations u_j - u_i and the rotation differences (plane code as
// above) grow the slot's accumulators and deform the springs; the code is
// classified; words 2 to 8 of the slot := the sums of word 7; N := Σ A σ.
// Section numbers: type 13 1 i end, 2 j end; type 14 1 i end, 2 centre,
// 3 j end; any other changes nothing. defect as for the fibre sections,
// against the slot's stored sums, which the springs' matrix takes.
void SECTION_STATE_T13(const ControlRecord& control, const int& IANAL, const int& section, const MemberData& member,
                       MemberModelWords& words, const ElementData& element, Vec1<const int32_t> entries,
                       Vec1<const double> fibres, Vec1<double> record, Vec1<double> states,
                       const FibreHistories& histories, Vec1<const double> d, double& N,
                       SectionForces* defect = nullptr);
void SECTION_STATE_T14(const ControlRecord& control, const int& IANAL, const int& section, const MemberData& member,
                       MemberModelWords& words, const ElementData& element, Vec1<const int32_t> entries,
                       Vec1<const double> fibres, Vec1<double> record, Vec1<double> states,
                       const FibreHistories& histories, Vec1<const double> d, double& N,
                       SectionForces* defect = nullptr);

}  // namespace dyn

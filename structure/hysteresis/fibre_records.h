// structure/hysteresis/fibre_records.h, namespace dyn
// The history records of the uniaxial fibre rules and the table of material
// codes to rules. Every fibre (and every axial spring of a section) owns one
// history record in one of three arrays, chosen by its FIBRE_MATERIAL_CODE;
// word 0 of its SPRING_STATE_RECORD holds the 1-based index of that record
// in its array. Word 0 of every history record holds the rule state as a
// 32-bit integer in its first half; the other words are doubles, named
// h1, h2, ... by the rules, except in the medium record (below). The
// set-up writes state -1; a rule that finds a state outside its range
// starts afresh.
#pragma once

#include <cstdint>

#include "platform/num/array.h"

namespace dyn {

// Words per history record.
inline constexpr int FIBRE_HISTORY_SHORT_WORDS = 6;    // state, h1 .. h5
inline constexpr int FIBRE_HISTORY_MEDIUM_WORDS = 9;   // state | T, K or C, h2 .. h8
inline constexpr int FIBRE_HISTORY_LONG_WORDS = 16;    // state, h1 .. h15

// FIBRE_HISTORY_SHORT: codes 1, 5, 7 and every code not named below.
// FIBRE_HISTORY_MEDIUM: codes 3, 4; word 0 holds a second 32-bit integer
// (T) in its upper half and word 1 a third (K or C) in its lower half.
// FIBRE_HISTORY_LONG: codes 2, 6, 8, 9, 10, 15 to 20 (9, 10, 18, 20 have a
// record that no rule uses).
enum class FibreHistoryKind : int { SHORT = 1, MEDIUM = 2, LONG = 3 };

FibreHistoryKind FIBRE_HISTORY_KIND(int32_t code);
int FIBRE_HISTORY_WORDS(FibreHistoryKind kind);

// The three arrays of one model, flat: record r of a kind occupies words
// (r - 1) * words + 1 .. r * words of its array.
struct FibreHistories {
    Vec1<double> SHORT, MEDIUM, LONG;
};

// FIBRE_RULE_BY_CODE  The dispatch of every caller: runs the rule of the
// fibre's material code on its records after a converged step.
//
// caller            in   FIBRE_CALLER_SECTION: sections and multi-spring
//                        elements, where code 19 has no rule;
//                        FIBRE_CALLER_ELEMENT: the fibre internal elements
//                        of arbitrary members, where it has FIBRE_RULE_19.
// fibre             in   the fibre's FIBRE_RECORD, 24 words (slot k is
//                        fibre(k + 1); slot 0 the code).
// state_record      in/out  its SPRING_STATE_RECORD, 14 words (slot k is
//                        state_record(k + 1)): slot 1 strain before the
//                        step (read; codes 16 and 19 may set it), 4 stress,
//                        7 tangent, 8 to 11 rule words.
// histories         in/out  the three history arrays.
// g                 in/out  strain increment; as the rule leaves it. The
//                        caller adds it to slot 1.
// IRC_NANKA_CL      in   control switch handed to the code-3 rule.
// stiffness_switch, switched_stiffness  out  the code-3 rule's report
//                        (cleared here first; see FIBRE_RULE_03).
// rule_state        out  the rule state after the call (0 when no rule ran).
// status            out  0 a rule ran;
//                        1 the code has no rule here (9, 10, 18, 20, and 19
//                          outside the fibre internal elements): stress,
//                          tangent and g unchanged;
//                        2 the history index of word 0 lies outside the
//                          array of its kind: nothing is changed.
inline constexpr int FIBRE_CALLER_SECTION = 0;
inline constexpr int FIBRE_CALLER_ELEMENT = 1;
void FIBRE_RULE_BY_CODE(const int& caller, Vec1<const double> fibre, Vec1<double> state_record,
                        const FibreHistories& histories, double& g, const int& IRC_NANKA_CL,
                        int& stiffness_switch, double& switched_stiffness, int32_t& rule_state, int& status);

}  // namespace dyn

// presenter/frame/load_cases.h, namespace dynview
// The load cases of the open case for the caption blocks of the printed
// pictures: which static loads, earthquake waves and initial displacement
// the case uses, their file names, the waves' maximum accelerations and the
// coefficient of the initial displacement.
#pragma once

#include <array>
#include <string>

namespace dynview {

// Entries: 0..2 static loads 1..3 (kinds 5, 6, 7), 3..5 the waves X, Y and
// up-down (kinds 57, 58, 59), 6 the initial displacement (kind 16). Names
// are in the order static loads 1..3, initial displacement, waves X, Y,
// up-down (names[3] belongs to entry 6).
struct LoadCaseSummary {
    std::array<std::string, 7> names;   // 60-byte blank-padded fields
    std::array<int, 7> flags{};
    std::array<float, 7> values{};
};

// Status of GET_LOAD_CASES, bits: the control files that could not be read.
inline constexpr int LOAD_CASES_DCALCL_UNREADABLE = 1;
inline constexpr int LOAD_CASES_DCONTL_UNREADABLE = 2;

// GET_LOAD_CASES  From the dynamic case's CaseFileTable (structure/casefiles) and the control data of kinds
// "dcontl" (integer 1 the initial-displacement switch, real 1 its
// coefficient) and "dcalcl" (reals 3..5 the waves' maximum accelerations in
// gal), read through READ_DCONTL and READ_DCALCL:
// - flags 0..2: kind 5, 6, 7 present (flag A = 1); values 0..2 = 0;
// - flags 3..5: kind 57, 58, 59 present; values 3..5 the accelerations;
// - flag 6: the switch is 1 and kind 16 is present; value 6 the coefficient;
// - every flagged entry's 50-byte file name, padded to 60, in its name.
// A control file that cannot be read gives no values: entries that need it
// keep the caller's values (flag 6 is 0 without dcontl, since its switch is
// unknown), its bit is set in status and `message` says which file failed;
// nothing is taken over from an earlier call. Entries whose flag is 0 keep
// the caller's name and value (values 0..2 are always 0).
void GET_LOAD_CASES(LoadCaseSummary& summary, int& status, std::string& message);

}  // namespace dynview

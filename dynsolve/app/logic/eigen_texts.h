// dynsolve/app/logic/eigen_texts.h, namespace dyn::app
// What the end of an eigenvalue-only run tells: the periods it found, and
// the reason of a failure code in the status bar and the box.
#pragma once

#include <cstdint>
#include <string>

namespace dyn::app {

// The periods of every table of the omeg_d file at `omeg_path` (one per
// stage, each under "Stage k" when there are more), as the run's log lists
// them: a heading, then per mode its number, the period in seconds to four
// decimals, the frequency in hertz to three and the participation factors
// βx, βy and βz with their signs to three, so that the modes that move the
// structure along X, along Y or vertically can be told apart; the first
// MAX_LISTED_MODES modes and then how many more. "" when the file is not
// there or holds no table.
inline constexpr int MAX_LISTED_MODES = 20;
std::string eigen_periods_text(const std::string& omeg_path, bool english);

// The status-bar text of a result code of the eigenvalue-only run
// (dyn::EigenRunResult, the structure reader's 11 to 19); every text begins
// with two blanks, as the time history's do.
std::string eigen_run_error_text(int32_t code, bool english);

}  // namespace dyn::app

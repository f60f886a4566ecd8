// casehub/units.h, namespace casehub
// The record I/O unit numbers every program of the suite opens its files
// on, held once so that two programs never disagree on a number.
#pragma once

namespace casehub {

inline constexpr int INPUT_UNIT = 5;     // model, load and wave files opened by kind
inline constexpr int CONTROL_UNIT = 7;   // the case control file and control-data files
inline constexpr int HANDOFF_UNIT = 12;  // the hand-off file "vardosys.xxx"
inline constexpr int LOG_UNIT = 76;      // the message log of a run
inline constexpr int SCRATCH_UNIT = 77;  // scratch files of a run

}  // namespace casehub

// statsolve/app/logic/display_loaders.h, namespace statsolve::app
// The small readers of the main frame's start-up besides the structure
// loader: the section file's entry count, the output interval and the step
// totals of the static control data. Each reads its file through the static
// core's reader of that file and changes its outputs only when the file was
// read and accepted; none shows a message (the readers log their failures).
#pragma once

namespace statsolve::app {

inline constexpr int SECTIO_UNIT = 19;
inline constexpr int KIND_SECTIO = 60;

// READ_SECTIO_HEADER  The first record of the section file (kind 60):
// entries, one further integer and a real.
// element_count  in/out  plus `added` when the record was read.
// added          out     0 when the case lists no section file, it does not
//                        open, its record is short or malformed, or the
//                        count is negative or beyond the display's limit;
//                        else the entry count.
// third          out     the record's real (unchanged when not read).
// The file is closed again: nothing else of it is read.
void READ_SECTIO_HEADER(int& element_count, int& added, float& third);

// READ_OUTPUT_INTERVAL  The output interval of "soutcl" (analysis steps per
// written result record). interval in/out: left as it is when the file is
// not read or is refused; the reader refuses an interval below 1, so the
// result is never used as a zero divisor.
void READ_OUTPUT_INTERVAL(int& interval);

// READ_STEP_TOTALS  From "scontl": the initial-imperfection switch and
// amplitude, and the load-stage and displacement-stage step totals, each
// stage's steps cut down to a multiple of `interval` first. A file that is
// not read or is refused (more than 12 load or 10 displacement stages, or
// stages with an interval below 1) leaves every output as it was.
void READ_STEP_TOTALS(int& init_imperfection, float& amp_imperfection, int& load_total, int& displacement_total,
                      const int& interval);

}  // namespace statsolve::app

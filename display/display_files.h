// display/display_files.h, namespace dyn::disp
// The optional files that only the drawings need: the fibre section file
// (kind 54 "fiberm", unit 7), the information file (kind 19 "info", unit 29)
// and the special-section file (kind 66 "Toku_D", unit 5). Each reader takes
// what the solid drawing and the section-name parsing use and reads past the
// rest. A file the case does not list, or that does not open, leaves its
// tables empty and the drawing shows less.
//
// Numbers from the files (node, element, member-section numbers, counts) are
// checked against the tables before use: a record naming an entry outside
// is read and skipped; a negative count reads as none; a count above
// MAX_DISPLAY_COUNT ends the reader with a line on the display log.
#pragma once

#include "display/display_case.h"
#include "display/display_model.h"

namespace dyn::disp {

inline constexpr int FIBRE_UNIT = 7;
inline constexpr int INFO_UNIT = 29;
inline constexpr int TOKU_UNIT = 5;

// READ_FIBERM_HEADER  count = the first value of the fibre section file (0
// when it does not open or holds no count); ierr as OPEN_KIND_FILE gives it.
void READ_FIBERM_HEADER(const DisplayCase& c, int& count, int& ierr);

// READ_FIBERM_DISPLAY  Reads up to `count` sections (the header's count)
// into model.fibre_sections and fibre_extra (sized to count): per section
// the part count and 20 header values, a second line of 20 values when
// header value 14 is 1.0, then per part its line and the material records
// its code reads past. ierr 0 after a complete read; 2 the file did not
// open; 3 a record was missing or malformed: the read stopped there (logged)
// and the sections read so far stay.
void READ_FIBERM_DISPLAY(const DisplayCase& c, int& ierr, const int& count, DisplayModel& model);

// READ_INFO_FILE  Two passes over the information file.
// pass                  in/out  0 on the first call: sets every node display
//                               flag to 1, reads the header, names, spans,
//                               node and section records (into the node
//                               flags and model.member_sections, sized E + 1)
//                               and the counts record; leaves 1 when a
//                               second call is needed (unit 29 open), else 0.
//                               1 on the second call: floors, the floor node
//                               list, element records and panels; leaves 0.
// element_record_count  in/out  kept by the caller between the two calls.
// End of file in the second pass ends the data (what was read stays); a
// malformed record there is skipped.
void READ_INFO_FILE(const DisplayCase& c, int& pass, DisplayModel& model, int& element_record_count);

// READ_TOKU_D  Two passes over the special-section file.
// pass  in/out  0: opens the file and reads the three counts and the title
//               into model.counts; stays 0 with the unit open, or becomes
//               the open error (1, 2) with the counts 0. 1: reads the
//               headers, names, texts and parts into model's special tables
//               (sized from the counts, with one spare entry each) and closes
//               the unit; a missing or malformed record ends the read there
//               (logged), what was read stays.
void READ_TOKU_D(const DisplayCase& c, int& pass, DisplayModel& model);

}  // namespace dyn::disp

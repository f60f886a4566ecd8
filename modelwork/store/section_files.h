// modelwork/store/section_files.h, namespace mw
// The special-section file ("fiberm", kind 54): per section its line (the
// part count and twenty values), a second line of twenty values when its
// word 14 is 1.0, then per part its line (number, type, nine values) and
// the extra line of values its type carries. The extra line holds exactly
// the values every reader of the file takes for the part
// (casehub::FIBRE_EXTRA_VALUES), from part word 10 on, so that writer and
// readers never disagree on where a part ends.
#pragma once

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/structure_data.h"

namespace mw {

inline constexpr int KIND_FIBERM = 54;
inline constexpr int FIBERM_UNIT = 7;

// WRITE_SPECIAL_SECTION_DATA: nothing without sections; else the count
// line (every section written, marked ones too, so that the count and the
// blocks agree) and every section with its parts. Parts lie at the 0-based
// index of section word 19 on; a section whose parts would run past the
// part array is refused before anything is written (recio::Error).
void WRITE_SPECIAL_SECTION_DATA(const int& unit, const ModelStore& s);

// The start-up reading of the file into the sections and parts (grown to
// the counts): section word 19 the 0-based index of its first part as
// stored, word 42 0. report.status -1 not listed or not opened; 0 read;
// 3 refused (a malformed or short file, or negative counts; the message
// names the file and record): no sections.
void load_special_sections(const ModelCase& c, ModelStore& s, ReadReport& report);

}  // namespace mw

// modelwork/store/arb_sections.h, namespace mw
// The arbitrary-section file ("Toku_D", kind 66): the counts, the title,
// a head line per active section, its 60-byte text, its 30-byte names and
// its parameter records of four lines each. A section's number in the file
// is its position in the store; only active sections are written, and with
// them only their names and records, listed one after the other: the head
// names them where they stand in the file, so that a section after an
// inactive one still finds its own.
#pragma once

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/structure_data.h"

namespace mw {

inline constexpr int KIND_TOKU_D = 66;
inline constexpr int TOKU_UNIT = 5;

// WRITE_ARB_SECTION_DATA on an open unit. A section whose names or records
// lie outside the store's lists is refused before anything is written
// (recio::Error).
void WRITE_ARB_SECTION_DATA(const int& unit, const ModelStore& s);

// The start-up reading: sections, names and records stored from position
// 1 on whatever numbers the file carries, every section active. status -1
// not listed or not opened (no sections); 0 read; 3 refused (a malformed or
// short file, negative counts, or a section whose names or records lie
// outside the file's lists; the message names the file and record): no
// sections.
void load_arb_sections(const ModelCase& c, ModelStore& s, ReadReport& report);

}  // namespace mw

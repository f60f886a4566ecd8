// modelwork/sections/arb_section_definitions.h, namespace mw
// The definitions of the arbitrary-type sections as the parameter dialog
// edits them: one section's title, parameter names, quadrilaterals, origin
// codes and closed flag, read from and stored into the store's
// arb_section_array, arb_section_names and arb_section_params. A section is
// never removed: deleting only marks its state -1.
#pragma once

#include <string>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr int ARB_MAX_PARAMETERS = 10;
inline constexpr std::size_t ARB_TITLE_BYTES = 59, ARB_NAME_BYTES = 29, ARB_FILE_TITLE_BYTES = 60;

struct ArbSectionDefinition {
    std::string title;                          // cut to 59 bytes when stored
    std::vector<std::string> names;             // one per parameter, cut to 29 bytes
    std::vector<ArbSectionParamRecord> quads;   // one per quadrilateral
    int y_code = 0, z_code = 0;                 // origin codes (see arb_sections.h)
    bool closed = false;
};

// The definition of section `index` (0-based) as stored; names and
// quadrilaterals that lie outside the arrays are left out.
ArbSectionDefinition arb_section_definition(const ModelStore& s, int index);

// open_arb_section_slot: the slot after the last section (n_arb_section),
// the array grown when it is full, its state 0 (being created); -1 when
// the array cannot grow.
int open_arb_section_slot(ModelStore& s);

// store_arb_section ("設定"): section `index` takes the definition and state
// 1 (a deleted one is restored), the file title goes to arb_title (60 bytes).
// A new section (`new_mode`, index = n_arb_section) puts its names and
// quadrilaterals after all stored ones, and the counts grow by the
// section and its rows. An existing section with unchanged counts keeps
// its places; with a changed count its rows move after all stored rows,
// so that no other section's rows are overwritten, and that count grows.
// Status 0 stored; 1 refused, nothing changed: more than 10 parameters,
// an index that names no slot (new: not n_arb_section; existing: not a
// stored section), or arrays that cannot grow.
int store_arb_section(ModelStore& s, int index, bool new_mode, const std::string& file_title,
                      const ArbSectionDefinition& d);

}  // namespace mw

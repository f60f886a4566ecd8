// modelwork/editing/names.h, namespace mw
// The names and titles the grid-line, storey and title dialogs store: a
// name field holds at most 4 bytes and its terminating NUL, a title line
// 80 blank-padded bytes; a longer text is cut on a whole character, so no
// double-byte character is ever split.
#pragma once

#include <string_view>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// A grid-line, storey or level name into its 5-byte field: at most 4 bytes
// of the text, cut on a character, then NULs.
void store_short_name(char (&field)[5], std::string_view text);

// The structure title from the title dialog: count lines (0..8), each the
// text cut on a character to 80 bytes and padded with blanks. The store
// keeps exactly the lines in use, which the structure file writes. false
// (nothing changed) for a count outside 0..8.
bool store_structure_title(ModelStore& s, const std::vector<std::string>& lines, int count);

}  // namespace mw

// shearmodel/core/buildlp_listing.h, namespace sm
// The conversion listing "buildlp.out": an echo of everything the
// conversion took from the card file, for the engineer to hold against the
// cards. Nothing reads it back.
#pragma once

#include <string>

#include "shearmodel/core/buildlp_data.h"

namespace sm {

// The listing's file name, opened in the current folder.
inline constexpr const char* LISTING_FILE = "buildlp.out";

// BUILDLP_LIST_OUT  Writes the listing of `data` and `title` to `path`
// (replaced whole): title, counts, names, spans, grid coordinates (each
// level as a plan, the first X-group line at the bottom), MAT1-MAT4, the
// girder, column and brace sections, the girder, column and brace
// placements, supports, ELD2, RCQC and the column axial forces. Plan rows
// hold 15 values a line, continuing on further lines. A grade number that
// names no grade prints as blanks. false: the file could not be written
// (a listing is a courtesy: the conversion goes on without it).
bool BUILDLP_LIST_OUT(const CardData& data, const ModelTitle& title, const std::string& path = LISTING_FILE);

}  // namespace sm

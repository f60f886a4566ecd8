// display/section_names.h, namespace dyn::disp
// The section names of the member sections rewritten into plain lists of
// numbers, so that PARSE_SECTION_SIZES reads the dimensions from them.
#pragma once

#include <string>
#include <vector>

#include "display/display_model.h"

namespace dyn::disp {

// A 26-byte section name as a comma list of its dimensions: every byte up
// to and including the first '-' becomes a blank (a name without '-' becomes
// all blanks; a two-byte character there gives two), every 'X', 'x', 'Ｘ' and
// '×' becomes one comma (a two-byte sign gives one byte), trailing blanks,
// tabs and line ends go, 31 commas follow, and the first 26 bytes are kept.
// The scan steps over two-byte characters whole, so the trail byte of one
// is never taken for an 'X'.
std::string section_name_as_list(const std::string& name);

// NORMALISE_SECTION_NAMES  For member sections 1..count (no more than the
// table holds): a name beginning with 'W' or 'w' sets the shape code 6
// (a T section), and the name becomes section_name_as_list of itself.
void NORMALISE_SECTION_NAMES(const int& count, std::vector<MemberSection>& sections);

}  // namespace dyn::disp

// display/section_sizes.h, namespace dyn::disp
// Section dimensions from the section names of the information file: the
// name, rewritten at start-up into a plain list of numbers, gives the
// dimension words of its member section by shape code.
#pragma once

#include <cstdint>
#include <vector>

#include "display/display_model.h"

namespace dyn::disp {

// PARSE_SECTION_SIZES  For member sections 1..count: clears words 9..16,
// keeps the shape code 1..6 (any other becomes 0) and reads the numbers of
// the name, separated by commas or blanks (an empty item between two commas
// is a number not given), into the words of its shape (a, b, c, d the first
// four numbers; x 0.1 when the numbers are millimetres, unit flag 1):
//   1 steel pipe         unit 1: word 9 = 0.1 a, word 10 = 0.1 b;
//                        else word 9 = a, word 10 = 1.0
//   2 square steel pipe  word 11 = 0.1 a, word 12 = 0.1 b (any unit)
//   3 H section          word 12 = 0.1 a (depth), word 11 = 0.1 b (width),
//                        word 13 = 0.1 c (web), word 14 = 0.1 d (flange),
//                        each number to its own word (any unit)
//   4 rectangle          word 12 = a, word 13 = b (x 0.1 for unit 1)
//   5 solid circle       word 12 = a (x 0.1 for unit 1)
//   6 T section          (a name beginning "W", NORMALISE_SECTION_NAMES),
//                        its numbers read as an H section's: a depth,
//                        b slab width, c web, d slab thickness; word 12 =
//                        0.1 c, word 13 = 0.1 a, words 14 and 15 = the
//                        slab's reach beyond the web on either side,
//                        0.05 (b - c) (0 when b is not above c), word 16 =
//                        0.1 d (any unit), as the T outline reads them
// A number the name does not give, or a text that is no number, leaves 0 in
// its word; nothing in a name stops the load. A count beyond the table reads
// only the records it holds.
void PARSE_SECTION_SIZES(const int& count, std::vector<MemberSection>& sections);

}  // namespace dyn::disp

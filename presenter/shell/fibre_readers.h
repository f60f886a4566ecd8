// presenter/shell/fibre_readers.h, namespace dynview
// The fibre section models at start-up: a count pass and a data pass over
// the fibre section file ("fiberm", unit 7), and each member's stretch of a
// fibre result row. A section is its number, part count d and 20 section
// reals (s1 the type, s5 the first group's part count of a two-group
// section of type 4..6, s8 not 0 one more value for codes 3 and 16, s14 =
// 1.0 a second block of 20 reals); a part is its number, material code c
// and q1..q9, then the extra record of its code.
#pragma once

#include <cstdint>

#include "presenter/shell/case_access.h"
#include "presenter/shell/result_store.h"

namespace dynview {

inline constexpr int FIBRE_UNIT = 7;
inline constexpr int KIND_FIBERM = 54;

// COUNT_FIBRE_SECTIONS  The section count P, the part total Q and the
// largest first- and second-group part counts into store.fibre (zero
// first). status out: as OPEN_KIND_FILE (0 opened). A file whose section
// count cannot be read or is not positive gives 0 sections; a record that
// breaks off ends the count there with what was counted; a count beyond the
// display's largest is taken as a damaged file (0 sections).
void COUNT_FIBRE_SECTIONS(const DynCase& c, DynResultStore& store, int& status);

// READ_FIBRE_SECTIONS  The data pass into the tables COUNT_FIBRE_SECTIONS
// sized: the section heads (model.fibre_sections: d as a real, then
// s1..s20), the second blocks (model.fibre_extra, zeros when none), each
// part's q1..q3 and its tension and compression limits by its material
// code. Reads no more sections or parts than the tables hold. A record that
// breaks off ends the pass (what was read stays). status out: 0 opened (or
// nothing to read), else as OPEN_KIND_FILE.
void READ_FIBRE_SECTIONS(const DynCase& c, DynResultStore& store, int& status);

// The tension and compression limits of a part of code c from q6 (and q4,
// q5) and its extra record x (1-based x1.. in extra[0..]). With
// `isolator_by_q4` the isolator springs (codes 41..50) take |q4| for both.
std::array<float, 2> FIBRE_PART_LIMITS(std::int32_t code, const std::array<float, 9>& q,
                                       std::span<const float> extra, bool isolator_by_q4 = false);

// MEMBER_FIBRE_OFFSETS  Each member's first, second and third offset into
// a fibre result row and its split flag (member_fibre_offset, (4, M)), and
// the row's length fibre_result_total, from the section heads, the members'
// elements, the arbitrary item lists and kinds and the output switches 17
// (fibre output mode) and 19 (spring output). A section number outside the
// fibre table, or an arbitrary item list reaching past the list, counts as
// a section of no parts. Sized to M here.
void MEMBER_FIBRE_OFFSETS(DynResultStore& store);

}  // namespace dynview

// builderkit/core/fibre_file.h, namespace sm
// The builder's fibre section file ("fiberm", kind 54), as the builders'
// writers lay it out and read it back: the section count, then per section
// its record (section number, fibre count, 20 section values) and for each
// fibre its record (fibre number, material code c, nine values: words 1 to
// 9), with a second record of words 10 to 16 for c = 2 and of words 10 to
// 14 for c = 3, and for the other codes that have one (the other builder's
// steel and concrete fibres) as long as the solvers read it
// (casehub::FIBRE_EXTRA_VALUES, up to nine values); list-directed
// throughout.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sm {

// A section's head: word 0 the fibre count, words 1..20 the section values.
using FibreHead = std::array<float, 21>;
// A fibre's row: word 0 the material code, words 1..18 its values (the
// longest extra record, nine values, ends at word 18).
using FibreRow = std::array<float, 19>;

// The most sections, and fibres of one section, a file may announce: a
// count beyond it is a damaged file, not a size to allocate.
inline constexpr int FIBRE_COUNT_LIMIT = 1000000;

// One section as the file holds it.
struct FibreSectionRecords {
    int number = 0;
    FibreHead head{};
    std::vector<FibreRow> rows;
};

// READ_FIBRE_COUNT  The section count on `unit` (open for formatted
// reading). Throws recio::Error at the end of the file, on a malformed
// record or on a count outside 0..FIBRE_COUNT_LIMIT.
int READ_FIBRE_COUNT(int unit);

// READ_FIBRE_SECTION_RECORDS  The next section on `unit`: its record and
// its fibres' records. Throws recio::Error as READ_FIBRE_COUNT.
void READ_FIBRE_SECTION_RECORDS(int unit, FibreSectionRecords& s);

}  // namespace sm

// reportgen/core/plasticity_tables.h, namespace rg
// The story and member tables of the plasticity ratios: per story, for columns, beams
// and braces (or, for shear-type models, shear members and the other
// spring members), the largest maximum ratio with its time, member,
// section position and grid lines, the largest cumulative ratio and the
// largest excursion count with theirs; per member, its maximum with time
// and position, its largest cumulative ratio and count; as text and CSV. The fills feed the
// printed pages too, so they run whether or not a file is written.
//
// Story s (1-based) holds SOSEI_STORY_REALS reals at 18(s − 1) and
// SOSEI_STORY_INTS integers at 39(s − 1), item k of the story at offset
// k − 1; items come in triples by group g = 1..3:
//   reals  1-3 largest maximum ratio; 4-6 its time [s]; 7-9 largest
//          cumulative ratio; 10-12, 13-15, 16-18 the three raw components of
//          the last record of the position that holds the largest maximum;
//   ints   1-3, 4-6 x and y grid lines of the largest maximum; 7-9, 10-12
//          those of the largest cumulative ratio; 13-15 largest count;
//          16-18, 19-21 its grid lines; 22-24, 25-27 member and section
//          position of the largest maximum; 28-30, 31-33 of the largest
//          cumulative ratio; 34-36, 37-39 of the largest count (the
//          shear-type tables put the direction in the position places).
// Strict comparisons: among equal values the first member, and within it
// the first position, stays.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "reportgen/core/plasticity.h"

namespace rg {

inline constexpr int SOSEI_STORY_REALS = 18;
inline constexpr int SOSEI_STORY_INTS = 39;

// UPDATE_STORY_SOSEI  Folds position j of member i, of report kind `kind`
// (1 column, 2 and 3 beams, 4 brace: groups 1, 2, 3) into one story's 39
// integers and 18 reals. With table_kind 1 only members on the selected
// line pass (direction 1 their x line, 2 their y line, another nothing).
void UPDATE_STORY_SOSEI(const int& i, const int& j, const int& table_kind, const int& x_line, const int& y_line,
                        const int& kind, const int& direction, const int& line, const SOSEI_POSITION_RECORD& record,
                        const int& count, std::span<int32_t> story_ints, std::span<float> story_reals);

// UPDATE_STORY_SOSEI_S  The shear-type form: kind 6 into group 1; kinds 5,
// 8, 9 and 10 into group 2; direction d (1 y, 2 z) in the position places.
void UPDATE_STORY_SOSEI_S(const int& i, const int& d, const int& x_line, const int& y_line, const int& kind,
                          const SOSEI_POSITION_RECORD& record, const int& count, std::span<int32_t> story_ints,
                          std::span<float> story_reals);

// WRITE_SOSEI_STORY_OUT, WRITE_SOSEI_STORY_CSV  Clear and fill the story
// arrays for stories 1..story_count from the N members' positions (records
// and counters 5 per member, counts their section counts), then, with
// write_flag 1, write the table from the top story down.
// status  out  0 filled (and written); 1 the file could not be written;
//              2 refused, nothing filled: the arrays are shorter than N
//              members or story_count stories.
void WRITE_SOSEI_STORY_OUT(const int& write_flag, const std::string& path, const int& length, const int& table_kind,
                           const int& N, std::span<const int32_t> codes, std::span<const SOSEI_POSITION_RECORD> records,
                           std::span<const SOSEI_COUNTER> counters, std::span<const int32_t> counts,
                           std::span<float> story_reals, std::span<int32_t> story_ints, const int& direction,
                           const int& line, const int& story_count, int& status);
void WRITE_SOSEI_STORY_CSV(const int& write_flag, const std::string& path, const int& length, const int& table_kind,
                           const int& N, std::span<const int32_t> codes, std::span<const SOSEI_POSITION_RECORD> records,
                           std::span<const SOSEI_COUNTER> counters, std::span<const int32_t> counts,
                           std::span<float> story_reals, std::span<int32_t> story_ints, const int& direction,
                           const int& line, const int& story_count, int& status);

// WRITE_SOSEI_STORY_S_OUT, WRITE_SOSEI_STORY_S_CSV  The shear-type tables
// of direction d (1 y, 2 z) from position 1 of each member, group 1 listed
// for every story from the top down. table_kind is not used; status as
// above.
void WRITE_SOSEI_STORY_S_OUT(const int& write_flag, const std::string& path, const int& length,
                             const int& table_kind, const int& N, std::span<const int32_t> codes,
                             std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                             const int& d, std::span<const int32_t> counts, std::span<float> story_reals,
                             std::span<int32_t> story_ints, const int& story_count, int& status);
void WRITE_SOSEI_STORY_S_CSV(const int& write_flag, const std::string& path, const int& length,
                             const int& table_kind, const int& N, std::span<const int32_t> codes,
                             std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                             const int& d, std::span<const int32_t> counts, std::span<float> story_reals,
                             std::span<int32_t> story_ints, const int& story_count, int& status);

// SOSEI_MEMBER_REALS, SOSEI_MEMBER_INTS  Member m (1-based) holds three
// reals at 3(m − 1) (maximum ratio over its positions, its time [s], the
// largest cumulative ratio) and six integers at 6(m − 1) (x and y grid
// lines of the maximum, end digit, position of the maximum (0 when no
// ratio rose above 0), the largest excursion count, the report kind).
inline constexpr int SOSEI_MEMBER_REALS = 3;
inline constexpr int SOSEI_MEMBER_INTS = 6;

// UPDATE_MEMBER_SOSEI  Folds position p into one member's six integers and
// three reals; position_of_max out: p when it raised the maximum. The
// shear-type tables fold the same way (UPDATE_MEMBER_SOSEI_S).
void UPDATE_MEMBER_SOSEI(int& position_of_max, const int& p, const int& x_line, const int& y_line,
                         const SOSEI_POSITION_RECORD& record, const int& count, std::span<int32_t> member_ints,
                         std::span<float> member_reals);
void UPDATE_MEMBER_SOSEI_S(int& position_of_max, const int& p, const int& x_line, const int& y_line,
                           const SOSEI_POSITION_RECORD& record, const int& count, std::span<int32_t> member_ints,
                           std::span<float> member_reals);

// WRITE_SOSEI_MEMBER_OUT, WRITE_SOSEI_MEMBER_CSV  Clear and fill the member
// arrays of the frame members (kinds 4 and below) and, with write_flag 1,
// list columns, X beams, Y beams and braces. A member left out (table_kind 3
// and off the line: direction 1 its x line, 2 its y line; or a maximum below
// `limit`) gets its section count set to 0 in `counts`; members of other
// kinds keep theirs.
// status  out  0 filled (and written); 1 the file could not be written;
//              2 refused, nothing changed: the arrays are shorter than N.
void WRITE_SOSEI_MEMBER_OUT(const int& write_flag, const std::string& path, const int& length,
                            const int& table_kind, const int& N, std::span<const int32_t> codes,
                            std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                            std::span<int32_t> counts, std::span<float> member_reals, std::span<int32_t> member_ints,
                            const int& direction, const int& line, const float& limit, int& status);
void WRITE_SOSEI_MEMBER_CSV(const int& write_flag, const std::string& path, const int& length,
                            const int& table_kind, const int& N, std::span<const int32_t> codes,
                            std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                            std::span<int32_t> counts, std::span<float> member_reals, std::span<int32_t> member_ints,
                            const int& direction, const int& line, const float& limit, int& status);

// WRITE_SOSEI_MEMBER_S_OUT, WRITE_SOSEI_MEMBER_S_CSV  The same for the
// shear-type members (kinds 5 and above, no grid line); the files list
// every one of them that stays in, in member order. table_kind and
// direction are not used; status as above.
void WRITE_SOSEI_MEMBER_S_OUT(const int& write_flag, const std::string& path, const int& length,
                              const int& table_kind, const int& N, std::span<const int32_t> codes,
                              std::span<const SOSEI_POSITION_RECORD> records,
                              std::span<const SOSEI_COUNTER> counters, const int& direction,
                              std::span<int32_t> counts, std::span<float> member_reals,
                              std::span<int32_t> member_ints, const float& limit, int& status);
void WRITE_SOSEI_MEMBER_S_CSV(const int& write_flag, const std::string& path, const int& length,
                              const int& table_kind, const int& N, std::span<const int32_t> codes,
                              std::span<const SOSEI_POSITION_RECORD> records,
                              std::span<const SOSEI_COUNTER> counters, const int& direction,
                              std::span<int32_t> counts, std::span<float> member_reals,
                              std::span<int32_t> member_ints, const float& limit, int& status);

}  // namespace rg

// reportgen/core/plasticity_tables.cpp, namespace rg
#include "reportgen/core/plasticity_tables.h"

#include <algorithm>

#include "platform/recio/recio.h"
#include "reportgen/core/members.h"
#include "reportgen/core/table_file.h"

namespace rg {

namespace {

// The group (1..3) of a report kind in the frame table, 0 for none.
int frame_group(int kind) { return kind == 1 ? 1 : (kind == 2 || kind == 3) ? 2 : kind == 4 ? 3 : 0; }

// The group of a report kind in the shear-type table, 0 for none.
int shear_group(int kind) { return kind == 6 ? 1 : (kind == 5 || kind >= 8) ? 2 : 0; }

// Folds one section position into the arrays of one story, where g picks one of three neighbouring
// slots in each block. Reals: 1-3 maximum ratio, 4-6 its time, 7-9 cumulative ratio, 10-18 the
// three raw components. Integers: 1-6 the x and y lines of the maximum, 7-12 those of the
// cumulative ratio, 13-15 the count, 16-21 its lines, then member and position for the maximum
// (22-27), the cumulative ratio (28-33) and the count (34-39). The writers below read by the same
// numbers, so a change here must be made there too.
void fold(int g, int i, int j, int x_line, int y_line, const SOSEI_POSITION_RECORD& p, int count,
          std::span<int32_t> ints, std::span<float> reals)
{
    auto R = [&](int k) -> float& { return reals[std::size_t(k - 1)]; };
    auto I = [&](int k) -> int32_t& { return ints[std::size_t(k - 1)]; };
    // Compared in single precision because the stored value is. As a double, 1.3 lies above its
    // own stored float, and a second member with the same ratio would replace the first. A ratio
    // of 0 does not enter, so member number 0 in a row means that nothing was found.
    if (float(p[0]) > R(g)) {
        R(g) = float(p[0]);
        R(3 + g) = float(p[1]);
        R(9 + g) = float(p[4]);
        R(12 + g) = float(p[5]);
        R(15 + g) = float(p[6]);
        I(g) = x_line;
        I(3 + g) = y_line;
        I(21 + g) = i;
        I(24 + g) = j;
    }
    // The three maxima are searched independently: the largest cumulative ratio may come from
    // another member or position than the largest ratio, so it keeps its own member, position and
    // lines.
    if (float(p[2]) > R(6 + g)) {
        R(6 + g) = float(p[2]);
        I(6 + g) = x_line;
        I(9 + g) = y_line;
        I(27 + g) = i;
        I(30 + g) = j;
    }
    // An excursion count of 0 leaves the slot empty, just as a ratio of 0 does above.
    if (count > I(12 + g)) {
        I(12 + g) = count;
        I(15 + g) = x_line;
        I(18 + g) = y_line;
        I(33 + g) = i;
        I(36 + g) = j;
    }
}

bool story_arrays_hold(int N, std::span<const int32_t> codes, std::span<const SOSEI_POSITION_RECORD> records,
                       std::span<const SOSEI_COUNTER> counters, std::span<const int32_t> counts,
                       std::span<float> reals, std::span<int32_t> ints, int story_count)
{
    // Negative sizes are raised to 0 here only to keep the conversion from wrapping to a huge
    // number; the test below still refuses them.
    const std::size_t n = std::size_t(std::max(N, 0)), s = std::size_t(std::max(story_count, 0));
    return N >= 0 && story_count >= 0 && codes.size() >= n && counts.size() >= n &&
           records.size() >= n * SOSEI_POSITIONS && counters.size() >= n * SOSEI_POSITIONS &&
           reals.size() >= s * SOSEI_STORY_REALS && ints.size() >= s * SOSEI_STORY_INTS;
}

// s counts from 1 and must already lie within the story count; fill_story checks it before the
// call.
std::span<int32_t> ints_of(std::span<int32_t> ints, int s)
{
    return ints.subspan(std::size_t(s - 1) * SOSEI_STORY_INTS, SOSEI_STORY_INTS);
}
std::span<float> reals_of(std::span<float> reals, int s)
{
    return reals.subspan(std::size_t(s - 1) * SOSEI_STORY_REALS, SOSEI_STORY_REALS);
}

// Clears and fills the story arrays; false when they or the inputs are short.
bool fill_story(bool shear, const int& table_kind, const int& N, std::span<const int32_t> codes,
                std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                std::span<const int32_t> counts, std::span<float> reals, std::span<int32_t> ints,
                const int& direction, const int& line, const int& story_count)
{
    // Checked before the clearing, so a refusal leaves the story arrays as they were.
    if (!story_arrays_hold(N, codes, records, counters, counts, reals, ints, story_count)) return false;
    std::fill(reals.begin(), reals.begin() + std::ptrdiff_t(story_count) * SOSEI_STORY_REALS, 0.0f);
    std::fill(ints.begin(), ints.begin() + std::ptrdiff_t(story_count) * SOSEI_STORY_INTS, 0);
    // Members run upwards and the fold replaces on strictly larger values, so among equals the
    // lowest member number, and within it the lowest position, stays in the table.
    for (int i = 1; i <= N; ++i) {
        const int count = counts[std::size_t(i - 1)];
        // Besides members without sections this skips those whose count a member table has set to
        // 0. Story tables that are to cover all members must therefore be filled before
        // fill_members runs on the same counts.
        if (count == 0) continue;
        int x_line = 0, y_line = 0, end_digit = 0, s = 0, kind = 0;
        SPLIT_PACKED_NUMBER_REPORT(codes[std::size_t(i - 1)], x_line, y_line, end_digit, s, kind);
        // The story comes out of the packed code. One outside 1..story_count has no slot, and
        // using it would reach past the arrays.
        if (s < 1 || s > story_count) continue;
        const std::size_t first = std::size_t(i - 1) * SOSEI_POSITIONS;
        // The shear-type pass puts every record of a member into position 1, so the first record
        // holds the whole result and the other four are still 0.
        if (shear) {
            UPDATE_STORY_SOSEI_S(i, direction, x_line, y_line, kind, records[first], counters[first][0],
                                 ints_of(ints, s), reals_of(reals, s));
            continue;
        }
        // The count is that of the file and may exceed the positions kept: with 7 sections the
        // loop stops at 5, where the next member's records begin.
        for (int j = 1; j <= std::min(count, SOSEI_POSITIONS); ++j)
            UPDATE_STORY_SOSEI(i, j, table_kind, x_line, y_line, kind, direction, line,
                               records[first + std::size_t(j - 1)], counters[first + std::size_t(j - 1)][0],
                               ints_of(ints, s), reals_of(reals, s));
    }
    return true;
}

const char* const HEAD_MAX = "         　        柱                                       はり" "　　　　　　　        　             ブレース";
const char* const HEAD_CUM = "         　      柱                            はり" "　　　　　　　         ブレース";
const char* const HEAD_COUNT = "               柱                   はり" "　　　　        ブレース";

// Prints three blocks for maximum ratio, cumulative ratio and excursion count, with columns, beams
// and braces side by side as groups 1 to 3. Both beam kinds, 2 and 3, share the middle group.
void write_frame_out(int u, const int& table_kind, const int& direction, const int& line, const int& story_count,
                     std::span<const float> reals, std::span<const int32_t> ints)
{
    // Story and entry both count from 1: with s = 2 and k = 1 the first real of the second story's
    // slice is read. The entry numbers are those of fold.
    auto R = [&](int s, int k) { return reals[std::size_t(s - 1) * SOSEI_STORY_REALS + std::size_t(k - 1)]; };
    auto I = [&](int s, int k) { return ints[std::size_t(s - 1) * SOSEI_STORY_INTS + std::size_t(k - 1)]; };
    recio::write(u, "(A,3I4)", " 通り芯番号", table_kind, direction, line);
    recio::write(u, "(/,A)", " 最大塑性率");
    recio::write(u, "(A)", HEAD_MAX);
    // Top story first, so the table stands like the building.
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
        // Ratio and time come from the reals, then member, position, x line and y line from the
        // integers. A group without a member in this story prints zeros.
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(F10.3,A,F8.3,A,I5,I2,2X,2I3)", R(s, g), " (", R(s, 3 + g), " )", I(s, 21 + g),
                                 I(s, 24 + g), I(s, g), I(s, 3 + g)) + (g < 3 ? "   " : "");
        recio::write(u, "(A)", row);
    }
    recio::write(u, "(/,A)", " 最大累積塑性率");
    recio::write(u, "(A)", HEAD_CUM);
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
        // Same layout without a time, since no time is kept for the cumulative ratio. Member and
        // position are its own, from entries 28 to 33.
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(F10.3,I5,I2,2X,2I3)", R(s, 6 + g), I(s, 27 + g), I(s, 30 + g), I(s, 6 + g),
                                 I(s, 9 + g)) + (g < 3 ? "   " : "");
        recio::write(u, "(A)", row);
    }
    recio::write(u, "(/,A)", " 最大累積回数");
    recio::write(u, "(A)", HEAD_COUNT);
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
        // The count is an integer and sits in the integer array, so this block needs no reals.
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(I4,I5,I2,2X,2I3)", I(s, 12 + g), I(s, 33 + g), I(s, 36 + g), I(s, 15 + g),
                                 I(s, 18 + g)) + (g < 3 ? "   " : "");
        recio::write(u, "(A)", row);
    }
}

void write_frame_csv(int u, const int& table_kind, const int& direction, const int& line, const int& story_count,
                     std::span<const float> reals, std::span<const int32_t> ints)
{
    auto R = [&](int s, int k) { return reals[std::size_t(s - 1) * SOSEI_STORY_REALS + std::size_t(k - 1)]; };
    auto I = [&](int s, int k) { return ints[std::size_t(s - 1) * SOSEI_STORY_INTS + std::size_t(k - 1)]; };
    recio::write(u, "(A,3(A,I4))", " 通り芯番号", ",", table_kind, ",", direction, ",", line);
    recio::write(u, "(/,A)", " 最大塑性率");
    // One story column and six per group give 19 labels, and the rows below must keep that number
    // and order. The two blocks after this one have five per group, 16 in total.
    recio::write(u, "(A)", "層,柱:最大塑性率,生起時刻,部材番号,位置,x通り芯,y通り芯,"
                           "はり:最大塑性率,生起時刻,部材番号,位置,x通り芯,y通り芯,"
                           "ブレース:最大塑性率,生起時刻,部材番号,位置,x通り芯,y通り芯");
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
        // The comma stands before each value, so the pieces can be strung behind the story number
        // without leaving one at the end.
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(A,F10.3,A,F8.3,A,I5,A,I2,A,I3,A,I3)", ",", R(s, g), ",", R(s, 3 + g), ",",
                                 I(s, 21 + g), ",", I(s, 24 + g), ",", I(s, g), ",", I(s, 3 + g));
        recio::write(u, "(A)", row);
    }
    recio::write(u, "(/,A)", " 最大累積塑性率");
    recio::write(u, "(A)", "層,柱:累積塑性率,部材番号,位置,x通り芯,y通り芯,"
                           "はり:累積塑性率,部材番号,位置,x通り芯,y通り芯,"
                           "ブレース:累積塑性率,部材番号,位置,x通り芯,y通り芯");
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(A,F10.3,A,I5,A,I2,A,I3,A,I3)", ",", R(s, 6 + g), ",", I(s, 27 + g), ",",
                                 I(s, 30 + g), ",", I(s, 6 + g), ",", I(s, 9 + g));
        recio::write(u, "(A)", row);
    }
    recio::write(u, "(/,A)", " 最大累積回数");
    recio::write(u, "(A)", "層,柱:回数,部材番号,位置,x通り芯,y通り芯,はり:回数,"
                           "部材番号,位置,x通り芯,y通り芯,"
                           "ブレース:回数,部材番号,位置,x通り芯,y通り芯");
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
        // Entries 13-15 give the counts, 34-39 the member and position, 16-21 the lines, in the
        // order of the labels above.
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(A,I4,A,I5,A,I2,A,I3,A,I3)", ",", I(s, 12 + g), ",", I(s, 33 + g), ",",
                                 I(s, 36 + g), ",", I(s, 15 + g), ",", I(s, 18 + g));
        recio::write(u, "(A)", row);
    }
}

// A direction other than 1 gets the Z title.
const char* shear_title(int d)
{
    return d == 1 ? " せん断部材の塑性率:解析Ｙ軸方向" : " せん断部材の塑性率:解析Ｚ軸方向";
}

}  // namespace

void UPDATE_STORY_SOSEI(const int& i, const int& j, const int& table_kind, const int& x_line, const int& y_line,
                        const int& kind, const int& direction, const int& line, const SOSEI_POSITION_RECORD& record,
                        const int& count, std::span<int32_t> story_ints, std::span<float> story_reals)
{
    // Kinds outside 1 to 4 have no group and leave the story as it is, so shear-type members may
    // stand in the same lists.
    const int g = frame_group(kind);
    if (g == 0 || story_ints.size() < SOSEI_STORY_INTS || story_reals.size() < SOSEI_STORY_REALS) return;
    // Table kind 1 keeps the members on one grid line: direction 1 compares the x line, direction
    // 2 the y line, and another direction lets nothing through. Other table kinds take the members
    // of the whole story.
    if (table_kind == 1) {
        if (direction == 1 && x_line != line) return;
        if (direction == 2 && y_line != line) return;
        if (direction != 1 && direction != 2) return;
    }
    fold(g, i, j, x_line, y_line, record, count, story_ints, story_reals);
}

void UPDATE_STORY_SOSEI_S(const int& i, const int& d, const int& x_line, const int& y_line, const int& kind,
                          const SOSEI_POSITION_RECORD& record, const int& count, std::span<int32_t> story_ints,
                          std::span<float> story_reals)
{
    const int g = shear_group(kind);
    if (g == 0 || story_ints.size() < SOSEI_STORY_INTS || story_reals.size() < SOSEI_STORY_REALS) return;
    // The direction goes in where the frame form stores the section position, so entries 25 to 39
    // that name a position hold d here. There is no filter by grid line.
    fold(g, i, d, x_line, y_line, record, count, story_ints, story_reals);
}

void WRITE_SOSEI_STORY_OUT(const int& write_flag, const std::string& path, const int& length, const int& table_kind,
                           const int& N, std::span<const int32_t> codes, std::span<const SOSEI_POSITION_RECORD> records,
                           std::span<const SOSEI_COUNTER> counters, std::span<const int32_t> counts,
                           std::span<float> story_reals, std::span<int32_t> story_ints, const int& direction,
                           const int& line, const int& story_count, int& status)
{
    // The arrays are filled whatever write_flag says, so a caller can use this for the figures
    // alone; a flag other than 1 then returns with status 0.
    if (!fill_story(false, table_kind, N, codes, records, counters, counts, story_reals, story_ints, direction, line,
                    story_count)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
    // A failed write gives status 1 but leaves the filled arrays valid.
    if (!write_table(path, length, [&](int u) {
            write_frame_out(u, table_kind, direction, line, story_count, story_reals, story_ints);
        }))
        status = 1;
}

void WRITE_SOSEI_STORY_CSV(const int& write_flag, const std::string& path, const int& length, const int& table_kind,
                           const int& N, std::span<const int32_t> codes, std::span<const SOSEI_POSITION_RECORD> records,
                           std::span<const SOSEI_COUNTER> counters, std::span<const int32_t> counts,
                           std::span<float> story_reals, std::span<int32_t> story_ints, const int& direction,
                           const int& line, const int& story_count, int& status)
{
    // Clears and folds anew rather than relying on an earlier text call, so the two writers can be
    // called in either order or alone.
    if (!fill_story(false, table_kind, N, codes, records, counters, counts, story_reals, story_ints, direction, line,
                    story_count)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
    if (!write_table(path, length, [&](int u) {
            write_frame_csv(u, table_kind, direction, line, story_count, story_reals, story_ints);
        }))
        status = 1;
}

void WRITE_SOSEI_STORY_S_OUT(const int& write_flag, const std::string& path, const int& length,
                             const int& table_kind, const int& N, std::span<const int32_t> codes,
                             std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                             const int& d, std::span<const int32_t> counts, std::span<float> story_reals,
                             std::span<int32_t> story_ints, const int& story_count, int& status)
{
    // The 0 stands for the grid line. Neither it nor table_kind has an effect on the shear branch;
    // d affects the title and the stored direction, while the ratios already carry the direction
    // given to CAL_SOSEI_MAX_S.
    if (!fill_story(true, table_kind, N, codes, records, counters, counts, story_reals, story_ints, d, 0,
                    story_count)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
    auto R = [&](int s, int k) { return story_reals[std::size_t(s - 1) * SOSEI_STORY_REALS + std::size_t(k - 1)]; };
    auto I = [&](int s, int k) { return story_ints[std::size_t(s - 1) * SOSEI_STORY_INTS + std::size_t(k - 1)]; };
    if (!write_table(path, length, [&](int u) {
            recio::write(u, "(A)", shear_title(d));
            recio::write(u, "(/,A)", " せん断部材の塑性率");
            recio::write(u, "(A)", "  階　" "    最大塑性率（生起時間）   部材番号      最大累積塑性率" "　最大累積回数");
            // Prints group 1, that is kind 6. The results of kinds 5 and 8 upwards are in the
            // arrays as group 2. The member number belongs to the maximum ratio; the cumulative
            // ratio and the count beside it may come from other members.
            for (int s = story_count; s >= 1; --s)
                recio::write(u, "(I4,5X,F10.3,A,F8.3,A,I6,12X,F8.3,12X,I4)", s, R(s, 1), " (", R(s, 4), " )",
                             I(s, 22), R(s, 7), I(s, 13));
        }))
        status = 1;
}

void WRITE_SOSEI_STORY_S_CSV(const int& write_flag, const std::string& path, const int& length,
                             const int& table_kind, const int& N, std::span<const int32_t> codes,
                             std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                             const int& d, std::span<const int32_t> counts, std::span<float> story_reals,
                             std::span<int32_t> story_ints, const int& story_count, int& status)
{
    // As in the text form, the records must come from a pass in the same direction d, because the
    // title is taken from d and not from the data.
    if (!fill_story(true, table_kind, N, codes, records, counters, counts, story_reals, story_ints, d, 0,
                    story_count)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
    auto R = [&](int s, int k) { return story_reals[std::size_t(s - 1) * SOSEI_STORY_REALS + std::size_t(k - 1)]; };
    auto I = [&](int s, int k) { return story_ints[std::size_t(s - 1) * SOSEI_STORY_INTS + std::size_t(k - 1)]; };
    if (!write_table(path, length, [&](int u) {
            recio::write(u, "(A)", shear_title(d));
            recio::write(u, "(A,/)", "せん断部材の塑性率");
            recio::write(u, "(A,A,A,A)", "階", ",", "最大塑性率,生起時間,部材番号,最大累積塑性率,", "最大累積回数");
            // Six values per row under six labels, read from the same group 1 entries as the text
            // table.
            for (int s = story_count; s >= 1; --s)
                recio::write(u, "(I4,A,F10.3,A,F8.3,A,I6,A,F8.3,A,I4)", s, ",", R(s, 1), ",", R(s, 4), ",", I(s, 22),
                             ",", R(s, 7), ",", I(s, 13));
        }))
        status = 1;
}

namespace {

// Folds one position into the arrays of one member. Reals: maximum ratio, its time, cumulative
// ratio. Integers: x line, y line, end digit, position of the maximum, excursion count, kind. The
// end digit and the kind are not set here but by fill_members.
void fold_member(int& position_of_max, int p, int x_line, int y_line, const SOSEI_POSITION_RECORD& r, int count,
                 std::span<int32_t> ints, std::span<float> reals)
{
    if (ints.size() < SOSEI_MEMBER_INTS || reals.size() < SOSEI_MEMBER_REALS) return;
    // Strict, so the first position with the largest ratio is named. If the ratio is 0 throughout,
    // the position and both lines stay 0.
    if (float(r[0]) > reals[0]) {
        reals[0] = float(r[0]);
        reals[1] = float(r[1]);
        ints[3] = p;
        ints[0] = x_line;
        ints[1] = y_line;
        position_of_max = p;
    }
    // The cumulative ratio and the count are the largest over the positions, not sums, and may
    // belong to other positions than the one named.
    if (float(r[2]) > reals[2]) reals[2] = float(r[2]);
    ints[4] = std::max<int32_t>(ints[4], count);
}

// Clears and fills the member arrays and the selection; false when short.
bool fill_members(bool shear, const int& table_kind, const int& N, std::span<const int32_t> codes,
                  std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                  std::span<int32_t> counts, std::span<float> reals, std::span<int32_t> ints, const int& direction,
                  const int& line, const float& limit)
{
    const std::size_t n = std::size_t(std::max(N, 0));
    // Refused before anything is cleared or deselected, so a status 2 leaves counts intact as
    // well.
    if (N < 0 || codes.size() < n || counts.size() < n || records.size() < n * SOSEI_POSITIONS ||
        counters.size() < n * SOSEI_POSITIONS || reals.size() < n * SOSEI_MEMBER_REALS ||
        ints.size() < n * SOSEI_MEMBER_INTS)
        return false;
    std::fill(reals.begin(), reals.begin() + std::ptrdiff_t(n * SOSEI_MEMBER_REALS), 0.0f);
    std::fill(ints.begin(), ints.begin() + std::ptrdiff_t(n * SOSEI_MEMBER_INTS), 0);
    for (int m = 1; m <= N; ++m) {
        // A reference into the caller's array: setting it to 0 is how a member is dropped, and the
        // writers test for it. The selection lasts, so a later call with a lower limit or another
        // line does not bring members back until counts is read again.
        int32_t& count = counts[std::size_t(m - 1)];
        if (count == 0) continue;
        int x_line = 0, y_line = 0, end_digit = 0, s = 0, kind = 0;
        SPLIT_PACKED_NUMBER_REPORT(codes[std::size_t(m - 1)], x_line, y_line, end_digit, s, kind);
        // Members of the other family keep their count, but their arrays stay cleared. Their kind
        // of 0 then keeps them out of the lists, as it matches no group and lies below 5.
        if (shear ? kind < 5 : kind > 4) continue;
        auto mi = ints.subspan(std::size_t(m - 1) * SOSEI_MEMBER_INTS, SOSEI_MEMBER_INTS);
        auto mr = reals.subspan(std::size_t(m - 1) * SOSEI_MEMBER_REALS, SOSEI_MEMBER_REALS);
        mi[5] = kind;
        mi[2] = end_digit;
        // Table kind 3 limits this table to one grid line, where the story table uses kind 1 for
        // that. With a direction other than 1 or 2 every frame member is dropped.
        if (!shear && table_kind == 3) {
            const bool on = (direction == 1 && x_line == line) || (direction == 2 && y_line == line);
            if (!on) {
                count = 0;
                continue;
            }
        }
        int position_of_max = 0;
        // For shear-type members the positions after the first hold zeros from the pass and change
        // nothing. The cap keeps a larger section count from running into the next member's
        // records.
        for (int p = 1; p <= std::min<int>(count, SOSEI_POSITIONS); ++p) {
            const std::size_t at = std::size_t(m - 1) * SOSEI_POSITIONS + std::size_t(p - 1);
            if (shear)
                UPDATE_MEMBER_SOSEI_S(position_of_max, p, x_line, y_line, records[at], counters[at][0], mi, mr);
            else
                UPDATE_MEMBER_SOSEI(position_of_max, p, x_line, y_line, records[at], counters[at][0], mi, mr);
        }
        // Tested after the fold, since it needs the final maximum. A member exactly at the limit
        // stays: with a limit of 1.0, a maximum of 0.98 drops out and 1.0 is listed. The member's
        // figures remain in the arrays.
        if (limit > mr[0]) count = 0;
    }
    return true;
}

// The order of the entries is the order of the lists, and kind is matched against the one stored
// by fill_members. The two beam directions, merged in the story table, are listed apart here.
struct MemberGroup { int kind; const char* title_out; const char* title_csv; };
constexpr MemberGroup GROUPS[4] = {{1, "　柱", "柱"}, {2, "　x方向はり", "x方向はり"}, {3, "　y方向はり", "y方向はり"},
                                   {4, "　ブレース", "ブレース"}};

}  // namespace

void UPDATE_MEMBER_SOSEI(int& position_of_max, const int& p, const int& x_line, const int& y_line,
                         const SOSEI_POSITION_RECORD& record, const int& count, std::span<int32_t> member_ints,
                         std::span<float> member_reals)
{
    // Frame and shear-type members share the fold; they differ in the records handed in.
    fold_member(position_of_max, p, x_line, y_line, record, count, member_ints, member_reals);
}

void UPDATE_MEMBER_SOSEI_S(int& position_of_max, const int& p, const int& x_line, const int& y_line,
                           const SOSEI_POSITION_RECORD& record, const int& count, std::span<int32_t> member_ints,
                           std::span<float> member_reals)
{
    fold_member(position_of_max, p, x_line, y_line, record, count, member_ints, member_reals);
}

void WRITE_SOSEI_MEMBER_OUT(const int& write_flag, const std::string& path, const int& length,
                            const int& table_kind, const int& N, std::span<const int32_t> codes,
                            std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                            std::span<int32_t> counts, std::span<float> member_reals, std::span<int32_t> member_ints,
                            const int& direction, const int& line, const float& limit, int& status)
{
    // Changes counts as well as the member arrays, even when write_flag keeps the table from being
    // written.
    if (!fill_members(false, table_kind, N, codes, records, counters, counts, member_reals, member_ints, direction,
                      line, limit)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
    if (!write_table(path, length, [&](int u) {
            recio::write(u, "(/,A,/)", "部材塑性率の表示");
            // Goes through the members once per kind, which groups the rows while keeping
            // ascending member numbers. The title and labels appear even for a kind without
            // members.
            for (const MemberGroup& g : GROUPS) {
                recio::write(u, "(/,A)", g.title_out);
                recio::write(u, "(A,A)", "  部材番号　　ix   iy", "      最大塑性率  発生時刻　累積塑性率　発生回数");
                for (int m = 1; m <= N; ++m) {
                    const auto i = member_ints.subspan(std::size_t(m - 1) * SOSEI_MEMBER_INTS, SOSEI_MEMBER_INTS);
                    const auto r = member_reals.subspan(std::size_t(m - 1) * SOSEI_MEMBER_REALS, SOSEI_MEMBER_REALS);
                    // A count of 0 means no sections, off the chosen line, or below the limit.
                    // Without this test the last of these would be printed, because their figures
                    // are still stored.
                    if (counts[std::size_t(m - 1)] == 0 || i[5] != g.kind) continue;
                    recio::write(u, "(2I4,3X,3I4,3X,3F10.3,I6)", m, i[3], i[0], i[1], i[2], r[0], r[1], r[2], i[4]);
                }
            }
        }))
        status = 1;
}

void WRITE_SOSEI_MEMBER_CSV(const int& write_flag, const std::string& path, const int& length,
                            const int& table_kind, const int& N, std::span<const int32_t> codes,
                            std::span<const SOSEI_POSITION_RECORD> records, std::span<const SOSEI_COUNTER> counters,
                            std::span<int32_t> counts, std::span<float> member_reals, std::span<int32_t> member_ints,
                            const int& direction, const int& line, const float& limit, int& status)
{
    // Run on counts already thinned by the text writer with the same settings, the selection comes
    // out the same, so both files list the same members.
    if (!fill_members(false, table_kind, N, codes, records, counters, counts, member_reals, member_ints, direction,
                      line, limit)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
    if (!write_table(path, length, [&](int u) {
            recio::write(u, "(A)", "部材塑性率の表示");
            for (const MemberGroup& g : GROUPS) {
                recio::write(u, "(A)", g.title_csv);
                // Every value of a row has its label: the end digit as "端部".
                recio::write(u, "(A,A)", "部材番号,位置,x通り,y通り,端部,", "最大塑性率,発生時刻,累積塑性率,発生回数");
                for (int m = 1; m <= N; ++m) {
                    const auto i = member_ints.subspan(std::size_t(m - 1) * SOSEI_MEMBER_INTS, SOSEI_MEMBER_INTS);
                    const auto r = member_reals.subspan(std::size_t(m - 1) * SOSEI_MEMBER_REALS, SOSEI_MEMBER_REALS);
                    if (counts[std::size_t(m - 1)] == 0 || i[5] != g.kind) continue;
                    // Nine values under nine labels: member, position, x line, y line, end digit,
                    // maximum, time, cumulative ratio, count.
                    recio::write(u, "(I4,4(A,I4),3(A,F10.3),A,I6)", m, ",", i[3], ",", i[0], ",", i[1], ",", i[2], ",",
                                 r[0], ",", r[1], ",", r[2], ",", i[4]);
                }
            }
        }))
        status = 1;
}

void WRITE_SOSEI_MEMBER_S_OUT(const int& write_flag, const std::string& path, const int& length,
                              const int& table_kind, const int& N, std::span<const int32_t> codes,
                              std::span<const SOSEI_POSITION_RECORD> records,
                              std::span<const SOSEI_COUNTER> counters, const int& direction,
                              std::span<int32_t> counts, std::span<float> member_reals,
                              std::span<int32_t> member_ints, const float& limit, int& status)
{
    // Of the selecting arguments limit alone has an effect here. Table kind, direction and the
    // line of 0 are looked at for frame members only, and the direction of the ratio was settled
    // when the records were folded.
    if (!fill_members(true, table_kind, N, codes, records, counters, counts, member_reals, member_ints, direction, 0,
                      limit)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
    if (!write_table(path, length, [&](int u) {
            recio::write(u, "(/,A,/)", "せん断部材塑性率の表示ｖｖ");
            recio::write(u, "(/,A)", "　せん断部材");
            recio::write(u, "(A,A)", "  部材番号　 ix  iy", "      最大塑性率  発生時刻　累積塑性率　発生回数");
            for (int m = 1; m <= N; ++m) {
                const auto i = member_ints.subspan(std::size_t(m - 1) * SOSEI_MEMBER_INTS, SOSEI_MEMBER_INTS);
                const auto r = member_reals.subspan(std::size_t(m - 1) * SOSEI_MEMBER_REALS, SOSEI_MEMBER_REALS);
                // Kind 5 and above share one list, including kind 7, which has no group in the
                // story table. The kind of 0 left on frame members fails this test.
                if (counts[std::size_t(m - 1)] == 0 || i[5] < 5) continue;
                // Position and end digit are left out, since the results of a shear-type member
                // stand in position 1.
                recio::write(u, "(I6,5X,2I4,6X,3F10.3,4X,I6)", m, i[0], i[1], r[0], r[1], r[2], i[4]);
            }
        }))
        status = 1;
}

void WRITE_SOSEI_MEMBER_S_CSV(const int& write_flag, const std::string& path, const int& length,
                              const int& table_kind, const int& N, std::span<const int32_t> codes,
                              std::span<const SOSEI_POSITION_RECORD> records,
                              std::span<const SOSEI_COUNTER> counters, const int& direction,
                              std::span<int32_t> counts, std::span<float> member_reals,
                              std::span<int32_t> member_ints, const float& limit, int& status)
{
    // The limit is applied to the same counts as in the text form, so members it removed there
    // stay out here too.
    if (!fill_members(true, table_kind, N, codes, records, counters, counts, member_reals, member_ints, direction, 0,
                      limit)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
    if (!write_table(path, length, [&](int u) {
            // N is the number of members handed in, not the number of rows that follow, which the
            // limit and the kind reduce.
            recio::write(u, "(A,I4)", "せん断部材塑性率の表示", N);
            recio::write(u, "(A,A)", "  部材番号,ｘ通り芯,ｙ通り芯,", "最大塑性率,発生時刻,累積塑性率,発生回数");
            for (int m = 1; m <= N; ++m) {
                const auto i = member_ints.subspan(std::size_t(m - 1) * SOSEI_MEMBER_INTS, SOSEI_MEMBER_INTS);
                const auto r = member_reals.subspan(std::size_t(m - 1) * SOSEI_MEMBER_REALS, SOSEI_MEMBER_REALS);
                if (counts[std::size_t(m - 1)] == 0 || i[5] < 5) continue;
                // Seven values for the seven labels, again without position and end digit.
                recio::write(u, "(I6,2(A,I4),3(A,F10.3),A,I6)", m, ",", i[0], ",", i[1], ",", r[0], ",", r[1], ",",
                             r[2], ",", i[4]);
            }
        }))
        status = 1;
}

}  // namespace rg

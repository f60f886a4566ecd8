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

void fold(int g, int i, int j, int x_line, int y_line, const SOSEI_POSITION_RECORD& p, int count,
          std::span<int32_t> ints, std::span<float> reals)
{
    auto R = [&](int k) -> float& { return reals[std::size_t(k - 1)]; };
    auto I = [&](int k) -> int32_t& { return ints[std::size_t(k - 1)]; };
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
    if (float(p[2]) > R(6 + g)) {
        R(6 + g) = float(p[2]);
        I(6 + g) = x_line;
        I(9 + g) = y_line;
        I(27 + g) = i;
        I(30 + g) = j;
    }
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
    const std::size_t n = std::size_t(std::max(N, 0)), s = std::size_t(std::max(story_count, 0));
    return N >= 0 && story_count >= 0 && codes.size() >= n && counts.size() >= n &&
           records.size() >= n * SOSEI_POSITIONS && counters.size() >= n * SOSEI_POSITIONS &&
           reals.size() >= s * SOSEI_STORY_REALS && ints.size() >= s * SOSEI_STORY_INTS;
}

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
    if (!story_arrays_hold(N, codes, records, counters, counts, reals, ints, story_count)) return false;
    std::fill(reals.begin(), reals.begin() + std::ptrdiff_t(story_count) * SOSEI_STORY_REALS, 0.0f);
    std::fill(ints.begin(), ints.begin() + std::ptrdiff_t(story_count) * SOSEI_STORY_INTS, 0);
    for (int i = 1; i <= N; ++i) {
        const int count = counts[std::size_t(i - 1)];
        if (count == 0) continue;
        int x_line = 0, y_line = 0, end_digit = 0, s = 0, kind = 0;
        SPLIT_PACKED_NUMBER_REPORT(codes[std::size_t(i - 1)], x_line, y_line, end_digit, s, kind);
        if (s < 1 || s > story_count) continue;
        const std::size_t first = std::size_t(i - 1) * SOSEI_POSITIONS;
        if (shear) {
            UPDATE_STORY_SOSEI_S(i, direction, x_line, y_line, kind, records[first], counters[first][0],
                                 ints_of(ints, s), reals_of(reals, s));
            continue;
        }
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

void write_frame_out(int u, const int& table_kind, const int& direction, const int& line, const int& story_count,
                     std::span<const float> reals, std::span<const int32_t> ints)
{
    auto R = [&](int s, int k) { return reals[std::size_t(s - 1) * SOSEI_STORY_REALS + std::size_t(k - 1)]; };
    auto I = [&](int s, int k) { return ints[std::size_t(s - 1) * SOSEI_STORY_INTS + std::size_t(k - 1)]; };
    recio::write(u, "(A,3I4)", " 通り芯番号", table_kind, direction, line);
    recio::write(u, "(/,A)", " 最大塑性率");
    recio::write(u, "(A)", HEAD_MAX);
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(F10.3,A,F8.3,A,I5,I2,2X,2I3)", R(s, g), " (", R(s, 3 + g), " )", I(s, 21 + g),
                                 I(s, 24 + g), I(s, g), I(s, 3 + g)) + (g < 3 ? "   " : "");
        recio::write(u, "(A)", row);
    }
    recio::write(u, "(/,A)", " 最大累積塑性率");
    recio::write(u, "(A)", HEAD_CUM);
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(F10.3,I5,I2,2X,2I3)", R(s, 6 + g), I(s, 27 + g), I(s, 30 + g), I(s, 6 + g),
                                 I(s, 9 + g)) + (g < 3 ? "   " : "");
        recio::write(u, "(A)", row);
    }
    recio::write(u, "(/,A)", " 最大累積回数");
    recio::write(u, "(A)", HEAD_COUNT);
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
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
    recio::write(u, "(A)", "層,柱:最大塑性率,生起時刻,部材番号,位置,x通り芯,y通り芯,"
                           "はり:最大塑性率,生起時刻,部材番号,位置,x通り芯,y通り芯,"
                           "ブレース:最大塑性率,生起時刻,部材番号,位置,x通り芯,y通り芯");
    for (int s = story_count; s >= 1; --s) {
        std::string row = recio::format("(I4)", s);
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
        for (int g = 1; g <= 3; ++g)
            row += recio::format("(A,I4,A,I5,A,I2,A,I3,A,I3)", ",", I(s, 12 + g), ",", I(s, 33 + g), ",",
                                 I(s, 36 + g), ",", I(s, 15 + g), ",", I(s, 18 + g));
        recio::write(u, "(A)", row);
    }
}

const char* shear_title(int d)
{
    return d == 1 ? " せん断部材の塑性率:解析Ｙ軸方向" : " せん断部材の塑性率:解析Ｚ軸方向";
}

}  // namespace

void UPDATE_STORY_SOSEI(const int& i, const int& j, const int& table_kind, const int& x_line, const int& y_line,
                        const int& kind, const int& direction, const int& line, const SOSEI_POSITION_RECORD& record,
                        const int& count, std::span<int32_t> story_ints, std::span<float> story_reals)
{
    const int g = frame_group(kind);
    if (g == 0 || story_ints.size() < SOSEI_STORY_INTS || story_reals.size() < SOSEI_STORY_REALS) return;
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
    fold(g, i, d, x_line, y_line, record, count, story_ints, story_reals);
}

void WRITE_SOSEI_STORY_OUT(const int& write_flag, const std::string& path, const int& length, const int& table_kind,
                           const int& N, std::span<const int32_t> codes, std::span<const SOSEI_POSITION_RECORD> records,
                           std::span<const SOSEI_COUNTER> counters, std::span<const int32_t> counts,
                           std::span<float> story_reals, std::span<int32_t> story_ints, const int& direction,
                           const int& line, const int& story_count, int& status)
{
    if (!fill_story(false, table_kind, N, codes, records, counters, counts, story_reals, story_ints, direction, line,
                    story_count)) {
        status = 2;
        return;
    }
    status = 0;
    if (write_flag != 1) return;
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
            for (int s = story_count; s >= 1; --s)
                recio::write(u, "(I4,A,F10.3,A,F8.3,A,I6,A,F8.3,A,I4)", s, ",", R(s, 1), ",", R(s, 4), ",", I(s, 22),
                             ",", R(s, 7), ",", I(s, 13));
        }))
        status = 1;
}

}  // namespace rg

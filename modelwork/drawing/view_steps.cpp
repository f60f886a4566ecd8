/*
 * Works out which plane, number flags and grid zone the plane and perspective views refer to,
 * without drawing anything or keeping state of its own. Plane stepping takes its count from the
 * model counts, while the flag rebuild reads the members and rewrites the caller's array in place.
 * The zone lookups read a packed table of words addressed by row offsets, and zone_axis then trims
 * the result to the tables the store holds.
 */
#include "modelwork/drawing/view_steps.h"

#include <algorithm>

namespace mw {

// Expects a count of at least 1. With 5 planes, up from 5 gives 1 and down from 1 gives 5.
int step_plane_index(int index, int count, PlaneStep step)
{
    switch (step) {
    case PlaneStep::up: return index + 1 > count ? 1 : index + 1;
    case PlaneStep::down: return index - 1 <= 0 ? count : index - 1;
    case PlaneStep::first: return 1;
    case PlaneStep::last: return count;
    }
    return index;
}

int plane_count(const ModelCounts& counts, int plane_mode)
{
    switch (plane_mode) {
    case 1: return counts.n_level;
    case 2: return counts.n_y_line;
    case 3: return counts.n_x_line;
    default: return 0;
    }
}

void rebuild_number_flags(std::array<int, NUMBER_FLAG_COUNT + 1>& flags, int display_kind,
                          const std::array<int, 8>& numbers, const std::vector<MemberRecord>& members,
                          int member_count)
{
    const int count = std::clamp<int>(member_count, 0, static_cast<int>(members.size()));
    const auto number_of = [display_kind](const MemberRecord& m) { return display_kind == 1 ? m.group : m.element; };
    int m = 0;
    // Starts from 0, so members whose numbers are all zero or negative leave m at 0 and the flags
    // untouched.
    for (int i = 0; i < count; ++i) m = std::max(m, number_of(members[std::size_t(i)]));
    if (count == 0 || m == 0) return;
    m = std::min(m, NUMBER_FLAG_COUNT);
    // Flags above m keep their earlier values.
    std::fill(flags.begin() + 1, flags.begin() + 1 + m, 0);
    int p = 1;
    for (int k = 0; k < 6; ++k) {
        int c = numbers[std::size_t(k)];
        if (c == 0) {
            p = 0;
            continue;
        }
        // With m = 5 the entries 3, -9 become 3, -5 and set flags 3..5.
        c = std::clamp(c, -m, m);
        if (c > 0) {
            flags[std::size_t(c)] = 1;
            p = c;
        } else {
            for (int g = std::max(p, 1); g <= -c; ++g) flags[std::size_t(g)] = 1;
            p = -c;
        }
    }
}

namespace {

// Word positions of a zone's values: zone z is column z + 1 of each row of
// ten; per axis (1 X, 2 Y, 3 storeys) the first and last line among the
// integers, the tag and reference, offset and total among the reals.
constexpr int FIRST_LINE_ROW[4] = {0, 70, 90, 110};
constexpr int TAG_ROW[4] = {0, 10, 30, 50};
constexpr int OFFSET_ROW[4] = {0, 130, 150, 170};
constexpr int ZONE_INDEX_BASE[4] = {0, 190, 690, 1190};
// The lists lie end to end, and the third length makes base + j stop at the table's last word.
constexpr int ZONE_INDEX_LIST[4] = {0, 500, 500, ZONE_TABLE_WORDS - 1190 - 1};

}  // namespace

void GetSubWindowParams(const GridZoneTable& table, const int& zone, const int& axis, ZoneAxis& out)
{
    if (axis < 1 || axis > 3 || zone < 0 || zone > 9) return;
    const int i = zone + 1;
    out.tag = table.real(i + TAG_ROW[axis]);
    out.reference = table.real(i + TAG_ROW[axis] + 10);
    out.first = table.words[std::size_t(i + FIRST_LINE_ROW[axis])];
    out.last = table.words[std::size_t(i + FIRST_LINE_ROW[axis] + 10)];
    out.offset = table.real(i + OFFSET_ROW[axis]);
    out.total = table.real(i + OFFSET_ROW[axis] + 10);
}

ZoneAxis zone_axis(const ModelStore& store, int zone, int axis)
{
    ZoneAxis a;
    GetSubWindowParams(store.grid_zone_table, zone, axis, a);
    const std::size_t held = axis == 1 ? store.grid_x_lines.size()
                             : axis == 2 ? store.grid_y_lines.size()
                                         : store.storey_table.size();
    // For a refused zone or axis the zeros of a become first 1, last 0, an empty range for a loop.
    a.first = std::max(a.first, 1);
    a.last = static_cast<int>(std::min<long long>(a.last, static_cast<long long>(held)));
    return a;
}

void GetDisplayedLine(const GridZoneTable& table, const int& axis, const int& line, int& zone, int& kind)
{
    zone = 0;
    if (axis >= 1 && axis <= 3) {
        const int j = std::max(line, 1);
        // The clamp to 0..9 keeps the kind lookup below within words 1..10.
        if (j <= ZONE_INDEX_LIST[axis]) zone = std::clamp(table.words[std::size_t(ZONE_INDEX_BASE[axis] + j)], 0, 9);
    }
    kind = table.words[std::size_t(zone + 1)];
}

}  // namespace mw

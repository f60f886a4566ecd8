/*
 * Keeps a growing list of zones in one flat array of words, where word 0 holds the last zone's
 * number and the rest are rows indexed by zone or by line. The table is cleared first, then each
 * zone is opened and its directions filled; only the zone opened last can be filled. A zone's
 * lines start after the previous zone's, so zones must be filled in order. Shifting the Y spans
 * reads the stored line range, so it comes after Y is set, and it also changes the store's own Y
 * lines.
 */
#include "modelwork/store/zone_table.h"

#include <algorithm>

namespace mw {

namespace {

// Word rows of a zone's values (zone z in column z + 1 of each row of ten).
constexpr int A_ROW[4] = {0, 10, 30, 50};
constexpr int FIRST_ROW[4] = {0, 70, 90, 110};
constexpr int ORIGIN_ROW[4] = {0, 130, 150, 170};
constexpr int OWNER_BASE[4] = {0, 190, 690, 1190};

float line_value(const ModelStore& s, int d, int line)
{
    const std::size_t k = std::size_t(line - 1);
    if (d == 1) return k < s.grid_x_lines.size() ? s.grid_x_lines[k].span : 0.f;
    if (d == 2) return k < s.grid_y_lines.size() ? s.grid_y_lines[k].span : 0.f;
    return k < s.storey_table.size() ? s.storey_table[k].height : 0.f;
}

}  // namespace

void clear_zone_table(ModelStore& s)
{
    s.grid_zone_table.words.fill(0);
    // Left at 0 by the fill, this word would mean one zone, numbered 0.
    s.grid_zone_table.words[0] = -1;
    s.counts.zone_table_flag = 1;
}

int zone_count(const ModelStore& s) { return std::clamp(s.grid_zone_table.words[0] + 1, 0, MAX_ZONES); }

bool zones_hold_a_roof(const ModelStore& s)
{
    if (s.counts.zone_table_flag == 0) return false;
    for (int i = 1; i <= zone_count(s); ++i)
        if (s.grid_zone_table.words[std::size_t(i)] > 0) return true;
    return false;
}

bool register_zone(ModelStore& s, int kind)
{
    GridZoneTable& z = s.grid_zone_table;
    if (z.words[0] < -1 || z.words[0] >= MAX_ZONES - 1) return false;
    ++z.words[0];
    z.words[std::size_t(z.words[0] + 1)] = kind;
    s.counts.zone_table_flag = 1;
    return true;
}

bool set_zone_lines(ModelStore& s, int d, float a, float b, int last)
{
    GridZoneTable& z = s.grid_zone_table;
    const int zone = z.words[0];
    if (zone < 0 || zone >= MAX_ZONES || d < 1 || d > 3 || last < 0 || last > MAX_ZONE_LINE) return false;
    const int i = zone + 1;
    const int first = zone >= 1 ? z.words[std::size_t(i - 1 + FIRST_ROW[d] + 10)] + 1 : 1;
    z.set_real(i + A_ROW[d], a);
    z.set_real(i + A_ROW[d] + 10, b);
    z.words[std::size_t(i + FIRST_ROW[d])] = first;
    z.words[std::size_t(i + FIRST_ROW[d] + 10)] = last;
    float extent = 0;
    for (int line = std::max(first, 1); line <= last; ++line) extent += line_value(s, d, line);
    z.set_real(i + ORIGIN_ROW[d], d == 2 && first >= 1 ? line_value(s, 2, first) : 0.f);
    z.set_real(i + ORIGIN_ROW[d] + 10, extent);
    for (int line = std::max(first, 1); line <= last; ++line) z.words[std::size_t(OWNER_BASE[d] + line)] = zone;
    return true;
}

void shift_zone_y_spans(ModelStore& s)
{
    GridZoneTable& z = s.grid_zone_table;
    const int zone = z.words[0];
    if (zone < 0 || zone >= MAX_ZONES) return;
    const int i = zone + 1;
    const int first = z.words[std::size_t(i + FIRST_ROW[2])];
    const int last = std::min<int>(z.words[std::size_t(i + FIRST_ROW[2] + 10)], static_cast<int>(s.grid_y_lines.size()));
    if (first < 1 || first > last) return;
    z.set_real(i + ORIGIN_ROW[2], s.grid_y_lines[std::size_t(first - 1)].span);
    // Ascending order reads each span before it is overwritten: spans 5, 7, 9 become 7, 9, 9 with
    // origin 5. A second call would shift them again.
    for (int k = first; k < last; ++k) s.grid_y_lines[std::size_t(k - 1)].span = s.grid_y_lines[std::size_t(k)].span;
}

}  // namespace mw

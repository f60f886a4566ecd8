// modelwork/store/info_file.cpp, namespace mw
#include "modelwork/store/info_file.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "casehub/info_head.h"
#include "modelwork/store/record_read.h"
#include "platform/text/text.h"

namespace mw {

namespace {

// A fixed text field as the file holds it: its full width, NUL as blank.
std::string field_text(const char* field, std::size_t width)
{
    // Built from pointer and width, the string takes bytes behind a NUL as well, so the text keeps
    // its full column width in the file.
    std::string t(field, width);
    std::replace(t.begin(), t.end(), '\0', ' ');
    return t;
}

// A text read into a fixed field: NUL-ended behind its last non-blank byte.
template <std::size_t N> void set_field(char (&field)[N], const std::string& text)
{
    // The field is cleared first and at most N - 1 bytes are copied, so a NUL always remains at
    // the end: a label field of 5 holds 4 characters, and a longer text is cut.
    std::memset(field, 0, N);
    const std::string_view t = text::rtrim(text);
    if (!t.empty()) std::memcpy(field, t.data(), std::min(t.size(), N - 1));
}

// The words of a member model are integers, some of which hold the bits of a float. The bytes are
// copied, not converted, so the value survives unchanged; set_word_real is the inverse.
float word_real(const MemberModelRecord& r, int w)
{
    float v;
    std::memcpy(&v, &r.words[w], sizeof v);
    return v;
}
void set_word_real(MemberModelRecord& r, int w, float v) { std::memcpy(&r.words[w], &v, sizeof v); }

// An empty list writes no record at all, unlike write_ints.
void write_reals(int unit, const std::vector<float>& v)
{
    if (!v.empty()) recio::write(unit, "(10F10.2)", v);
}

// An empty list still takes one blank record. The list reader in read_first_part skips one record
// for a count of 0, so the two must change together.
void write_ints(int unit, const std::vector<std::int32_t>& v)
{
    if (v.empty()) recio::write(unit, "(A)", "");
    else recio::write(unit, "(20I4)", v);
}

// Drops the deleted floor records and closes up the corner list.
void compact_floors(ModelStore& s)
{
    // Kept floors move down to slot k and their corners to position t. With a deleted floor of 4
    // corners followed by a live one of 3 starting at 4, the live floor ends in slot 0 with first
    // = 0 and count = 3, and the counts become 1 and 3.
    ModelCounts& c = s.counts;
    if (c.n_floor <= 0) return;
    int k = 0, t = 0;
    for (int f = 0; f < c.n_floor; ++f) {
        const FloorRecord r = s.floor_array[std::size_t(f)];
        if (r.state == -1) continue;
        // Corners outside the list are not the floor's: only those inside it move.
        const int n = r.first < 0 ? 0 : std::max(0, std::min(r.count, c.n_floor_node - r.first));
        for (int j = 0; j < n; ++j) s.floor_node_list[std::size_t(t + j)] = s.floor_node_list[std::size_t(r.first + j)];
        // The corner count is stored as clipped above: first = 8 and count = 4 in a list of 10
        // leave 2 corners. A floor clipped to 0 corners keeps its record.
        s.floor_array[std::size_t(k)] = {t, n, 1, r.panel_member, r.thickness, r.offset};
        t += n;
        ++k;
    }
    c.n_floor = k;
    c.n_floor_node = t;
}

}  // namespace

void WRITE_INFORMATION_DATA(const int& unit, ModelStore& s)
{
    // The order and formats of the records below are the file's layout. The read functions further
    // down take them back by position, so a change here needs the same change there.
    ModelCounts& c = s.counts;
    recio::write(unit, "(12I10)", c.n_storey, c.info_option, c.n_y_line, c.n_x_line, c.n_section_param, c.model_state,
                 c.n_level, c.n_x_span, c.n_y_span);
    auto label = [&](const char (&field)[5]) { recio::write(unit, "(A)", field_text(field, 4)); };
    for (int i = 0; i < c.n_storey; ++i) label(s.storey_table[std::size_t(i)].storey_label);
    // Level labels share storey_table with the storeys but run to their own count, so the table
    // must have a record for the larger of n_storey and n_level.
    for (int i = 0; i < c.n_level; ++i) label(s.storey_table[std::size_t(i)].level_label);
    for (int i = 0; i < c.n_y_line; ++i) label(s.grid_y_lines[std::size_t(i)].label);
    for (int i = 0; i < c.n_x_line; ++i) label(s.grid_x_lines[std::size_t(i)].label);
    std::vector<float> reals;
    for (int i = 0; i < c.n_storey; ++i) reals.push_back(s.storey_table[std::size_t(i)].height);
    write_reals(unit, reals);
    reals.clear();
    // Span i is kept in the record of line i, so the spans are gathered from the same arrays as
    // the labels, up to the span count.
    for (int i = 0; i < c.n_y_span; ++i) reals.push_back(s.grid_y_lines[std::size_t(i)].span);
    write_reals(unit, reals);
    reals.clear();
    for (int i = 0; i < c.n_x_span; ++i) reals.push_back(s.grid_x_lines[std::size_t(i)].span);
    write_reals(unit, reals);
    // These two integers steer what follows: a zero zone_table_flag means the zone block is left
    // out, and grid_node_state is used as the number of grid node records.
    recio::write(unit, "(3F10.2,2I6)", std::span<const float>(c.grid_origin), c.zone_table_flag, c.grid_node_state);
    if (c.zone_table_flag != 0) {
        const GridZoneTable& z = s.grid_zone_table;
        recio::write(unit, "(10I8)", z.words[0]);
        // words[0] holds the zone count less one, so 2 means zones 1 to 3 and -1 means none. The
        // table is stored by columns of ten words, hence the limit of 10: zone 2 takes words 2,
        // 72, 82 and so on, and its reals start at word 12.
        for (int i = 1; i <= std::min(z.words[0] + 1, 10); ++i) {
            std::vector<std::int32_t> ints;
            for (int k : {0, 70, 80, 90, 100, 110, 120}) ints.push_back(z.words[std::size_t(i + k)]);
            std::vector<float> zr;
            for (int k : {10, 20, 30, 40, 50, 60, 130, 140, 150, 160, 170, 180}) zr.push_back(z.real(i + k));
            // The slash in the format splits a zone over two records, seven integers and then
            // twelve reals.
            recio::write(unit, "(7I8,/,15F12.4)", ints, zr);
        }
        std::vector<std::int32_t> v;
        // Writes words base + 1 to base + n. The three bases lie 500 words apart, which is why the
        // reader allows at most 499 X or Y lines.
        auto list = [&](int base, int n) {
            v.clear();
            for (int j = 1; j <= n; ++j) v.push_back(z.words[std::size_t(base + j)]);
            write_ints(unit, v);
        };
        list(190, c.n_x_line);
        list(690, c.n_y_line);
        list(1190, c.n_level);
        // The first extra value of all lines makes one list and the second another; the values of
        // one line are not written side by side.
        for (int which = 0; which < 2; ++which) {
            v.clear();
            for (int j = 0; j < c.n_x_line; ++j) v.push_back(s.grid_x_lines[std::size_t(j)].extra[which]);
            write_ints(unit, v);
        }
        for (int which = 0; which < 2; ++which) {
            v.clear();
            for (int j = 0; j < c.n_y_line; ++j) v.push_back(s.grid_y_lines[std::size_t(j)].extra[which]);
            write_ints(unit, v);
        }
        for (int which = 0; which < 2; ++which) {
            v.clear();
            for (int j = 0; j < c.n_level; ++j) v.push_back(s.storey_table[std::size_t(j)].extra[which]);
            write_ints(unit, v);
        }
    }
    for (int g = 0; g < c.grid_node_state; ++g) {
        const GridNodeRecord& r = s.grid_nodes[std::size_t(g)];
        recio::write(unit, "(6F14.3,7I8)", std::span<const float>(r.base), std::span<const float>(r.offset), r.level,
                     r.y_line, r.x_line, r.state, r.node, r.flags[0], r.flags[1]);
    }
    recio::write(unit, "(4I8)", c.n_node, c.n_element, c.n_member);
    for (int n = 1; n <= c.n_node; ++n) {
        const NodeRecord& r = s.node(n);
        // The number is for orientation: read_first_part goes by the position of the line, not by
        // it.
        recio::write(unit, "(5I8)", n, r.storey, r.y_line, r.x_line, r.joint_display);
    }
    for (int e = 1; e <= c.n_element; ++e) {
        const ElementRecord& r = s.element(e);
        // The references are written to fill their columns, but the reader drops them and leaves
        // those of the store as they are.
        recio::write(unit, "(6I6,E16.8,8I8,A8,A26,A16)", e, std::span<const std::int32_t>(r.refs), r.class_value,
                     r.member_count, r.unit_flag, std::span<const std::int32_t>(r.codes2), r.shape_form,
                     field_text(r.name, 8), field_text(r.description, 26), field_text(r.label, 16));
    }
    for (int k = 0; k < c.n_section_param; ++k) {
        SectionParamRecord& r = s.section_param_array[std::size_t(k)];
        // The last value is not kept in the file. It is cleared in the store too, so that the
        // model in memory matches what a reading gives back; an integer 0 takes its place in the
        // record.
        r.values[24] = 0.0f;
        const std::int32_t zero = 0;
        recio::write(unit, "(24E16.8,I8)", std::span<const float>(r.values, 24), zero);
    }
    // This has to come before the counts line, since it changes n_floor and n_floor_node as well
    // as the records.
    compact_floors(s);
    // Member lines name members as the structure file numbers them.
    const std::vector<int> file_number = file_member_numbers(s);
    // A member gets a line when its first wall corner is set and the structure file gives it a
    // number. Both passes over the members use this test, so the number of lines agrees with the
    // count written ahead of them.
    auto wall_line = [&](int m) { return s.member(m).wall_corner[0] > 0 && file_number[std::size_t(m - 1)] != 0; };
    // A first pass is needed because the counts line precedes the member lines. It also sets
    // words[0] to the place of a model's first entry: entry counts of 2, 0 and 3 give 1, unchanged
    // and 3, with 5 entries in total.
    int walls = 0, models = 0, entries = 0;
    for (int m = 1; m <= c.n_member; ++m) {
        const MemberRecord& r = s.member(m);
        if (!wall_line(m)) continue;
        ++walls;
        if (r.member_model < 1 || r.member_model > c.n_member_model) continue;
        ++models;
        MemberModelRecord& mm = s.member_model_array[std::size_t(r.member_model - 1)];
        if (mm.words[1] != 0) {
            mm.words[0] = entries + 1;
            entries += mm.words[1];
        }
    }
    recio::write(unit, "(5I8)", c.n_floor, c.n_floor_node, walls, models, entries);
    if (c.n_floor > 0) {
        for (int f = 0; f < c.n_floor; ++f) {
            const FloorRecord& r = s.floor_array[std::size_t(f)];
            // Offset comes before thickness here, the reverse of the order in FloorRecord;
            // read_second_part reads them in this same order.
            recio::write(unit, "(3I8,2F16.4)", r.first, r.count, r.panel_member, r.offset, r.thickness);
        }
        if (c.n_floor_node > 0)
            recio::write(unit, "(10I8)", std::span<const std::int32_t>(s.floor_node_list.data(), std::size_t(c.n_floor_node)));
    }
    // Models and entries are counted only for members with a wall line, so without walls there is
    // nothing further to write.
    if (walls == 0) return;
    // Every model the member lines name gets its model line under the same
    // number, one without entries too: the reader takes as many model lines
    // as the counts line says, and the numbers of the member lines.
    int number = 0;
    // Holds the store numbers of the models in the order of their member lines. Position in this
    // list, counted from 1, is the number a model has in the file.
    std::vector<int> with_models;
    for (int m = 1; m <= c.n_member; ++m) {
        const MemberRecord& r = s.member(m);
        if (!wall_line(m)) continue;
        const bool has = r.member_model >= 1 && r.member_model <= c.n_member_model;
        if (has) ++number;
        recio::write(unit, "(6I8)", file_number[std::size_t(m - 1)], std::span<const std::int32_t>(r.wall_corner), has ? number : 0);
        if (has) with_models.push_back(r.member_model);
    }
    int running = 0;
    for (int k : with_models) {
        const MemberModelRecord& mm = s.member_model_array[std::size_t(k - 1)];
        ++running;
        std::vector<float> v;
        // The words go out in this order, not ascending; read_second_part uses the same sequence
        // to put them back.
        for (int w : {5, 6, 3, 4, 7, 8}) v.push_back(word_real(mm, w));
        recio::write(unit, "(4I8,6E16.8)", running, mm.words[0], mm.words[1], mm.words[2], v);
    }
    running = 0;
    for (int k : with_models) {
        const MemberModelRecord& mm = s.member_model_array[std::size_t(k - 1)];
        ++running;
        // Entry n owns four words from 9 + 4 (n - 1) and twelve from 25 + 12 (n - 1). Entry 2 is
        // words 13 to 16 and 37 to 48; the fourth ends at word 72.
        for (int n = 1; n <= std::min(mm.words[1], 4); ++n) {
            std::vector<float> v;
            for (int w = 9 + 4 * (n - 1); w <= 12 + 4 * (n - 1); ++w) v.push_back(word_real(mm, w));
            for (int w = 25 + 12 * (n - 1); w <= 36 + 12 * (n - 1); ++w) v.push_back(word_real(mm, w));
            recio::write(unit, "(2I8,16E16.8)", running, n, v);
        }
    }
}

namespace {

// Tells a file that stops early from one that is refused, by the wording of the error. A text
// passed to refuse must therefore not contain "end of file", or load_info_file would accept the
// file as merely short.
bool at_end(const recio::Error& e) { return e.expected().find("end of file") != std::string::npos; }

// Takes the file and the current record from the unit, so it has to be called while INFO_UNIT is
// still open. load_info_file catches the error and turns it into status 3.
[[noreturn]] void refuse(const std::string& expected)
{
    throw recio::Error(INFO_UNIT, recio::path_of(INFO_UNIT), recio::record_of(INFO_UNIT), expected);
}

// Both limits are allowed values. A zone count less one of 12 is reported as "a zone count less
// one from -1 to 9, not 12".
void check(int value, int low, int high, const char* what)
{
    if (value < low || value > high)
        refuse(std::string(what) + " from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
               std::to_string(value));
}

// The builder's counts to and from the information file's head.
casehub::InfoHead head_of(const ModelCounts& c)
{
    // This and take_counts copy the same ten counts in opposite directions; a count added to one
    // belongs in the other as well, or it is lost on the way through header_defaults.
    casehub::InfoHead h;
    h.n_storey = c.n_storey;
    h.info_option = c.info_option;
    h.n_y_line = c.n_y_line;
    h.n_x_line = c.n_x_line;
    h.n_section_param = c.n_section_param;
    h.model_state = c.model_state;
    h.n_level = c.n_level;
    h.n_x_span = c.n_x_span;
    h.n_y_span = c.n_y_span;
    h.plane_frame_flag = c.plane_frame_flag;
    return h;
}

void take_counts(const casehub::InfoHead& h, ModelCounts& c)
{
    c.n_storey = h.n_storey;
    c.info_option = h.info_option;
    c.n_y_line = h.n_y_line;
    c.n_x_line = h.n_x_line;
    c.n_section_param = h.n_section_param;
    c.model_state = h.model_state;
    c.n_level = h.n_level;
    c.n_x_span = h.n_x_span;
    c.n_y_span = h.n_y_span;
    c.plane_frame_flag = h.plane_frame_flag;
}

void header_defaults(ModelCounts& c)
{
    // The default rules are casehub's, so the counts make a round trip through its head record.
    casehub::InfoHead h = head_of(c);
    casehub::info_head_defaults(h);
    take_counts(h, c);
}

// Builds a table of a single zone that covers the whole grid. It sums the spans and heights, so
// the grid arrays must be allocated and filled before the call.
void default_zones(ModelStore& s)
{
    const ModelCounts& c = s.counts;
    GridZoneTable& z = s.grid_zone_table;
    // Clearing also sets words[0] to 0, which by the count-less-one rule means one zone.
    z.words.fill(0);
    z.words[71] = 1;
    z.words[81] = c.n_x_line;
    z.words[91] = 1;
    z.words[101] = c.n_y_line;
    z.words[111] = 1;
    z.words[121] = c.n_level;
    float x = 0, y = 0, h = 0;
    for (int i = 0; i < c.n_x_span; ++i) x += s.grid_x_lines[std::size_t(i)].span;
    for (int i = 0; i < c.n_y_span; ++i) y += s.grid_y_lines[std::size_t(i)].span;
    for (int i = 0; i < c.n_storey; ++i) h += s.storey_table[std::size_t(i)].height;
    // The extents are reals in the integer table. Three X spans of 6.0 put 18.0 in word 141.
    z.set_real(141, x);
    z.set_real(161, y);
    z.set_real(181, h);
}

// The body's first part, up to the floor and member-model counts; true when
// the second part follows.
bool read_first_part(ModelStore& s, casehub::InfoHead& head, int& walls, int& entries)
{
    // The grid arrays must already be allocated for the counts in s.counts, because the loops
    // below index them without a test of their own.
    ModelCounts& c = s.counts;
    casehub::read_info_labels(INFO_UNIT, head);
    for (int i = 0; i < c.n_storey; ++i) {
        set_field(s.storey_table[std::size_t(i)].storey_label, head.storey_labels[std::size_t(i)]);
        s.storey_table[std::size_t(i)].height = head.storey_heights[std::size_t(i)];
    }
    for (int i = 0; i < c.n_level; ++i)
        set_field(s.storey_table[std::size_t(i)].level_label, head.level_labels[std::size_t(i)]);
    for (int i = 0; i < c.n_y_line; ++i)
        set_field(s.grid_y_lines[std::size_t(i)].label, head.y_line_labels[std::size_t(i)]);
    for (int i = 0; i < c.n_x_line; ++i)
        set_field(s.grid_x_lines[std::size_t(i)].label, head.x_line_labels[std::size_t(i)]);
    for (int i = 0; i < c.n_y_span; ++i) s.grid_y_lines[std::size_t(i)].span = head.y_spans[std::size_t(i)];
    for (int i = 0; i < c.n_x_span; ++i) s.grid_x_lines[std::size_t(i)].span = head.x_spans[std::size_t(i)];
    read_fields(INFO_UNIT, "(3F10.2,2I6)", std::span<float>(c.grid_origin), c.zone_table_flag, c.grid_node_state);
    // Checked before the value is used, as it limits the loop that fills grid_nodes.
    check(c.grid_node_state, 0, c.n_grid_node_records, "a grid node count");
    if (c.zone_table_flag != 0) {
        GridZoneTable& z = s.grid_zone_table;
        z.words.fill(0);
        read_fields(INFO_UNIT, "(10I8)", z.words[0]);
        // At most 9 keeps the zones within ten, the length of a column in the table; a further one
        // would run into the next column.
        check(z.words[0], -1, 9, "a zone count less one");
        for (int i = 1; i <= z.words[0] + 1; ++i) {
            std::int32_t ints[7] = {};
            float reals[12] = {};
            read_fields(INFO_UNIT, "(7I8,/,15F12.4)", std::span<std::int32_t>(ints), std::span<float>(reals));
            int k = 0;
            for (int off : {0, 70, 80, 90, 100, 110, 120}) z.words[std::size_t(i + off)] = ints[k++];
            k = 0;
            for (int off : {10, 20, 30, 40, 50, 60, 130, 140, 150, 160, 170, 180}) z.set_real(i + off, reals[k++]);
        }
        auto list = [&](int n, auto store) {
            std::vector<std::int32_t> v(static_cast<std::size_t>(std::max(n, 0)));
            // The list is read whole and then handed to store one value at a time, so one routine
            // serves the table words and the extra fields. For a count of 0 it passes over the
            // blank record that write_ints leaves.
            if (n > 0) read_fields(INFO_UNIT, "(20I4)", v);
            else recio::read(INFO_UNIT, "(A)");
            for (int j = 0; j < n; ++j) store(j, v[std::size_t(j)]);
        };
        // 499 lines end at word 689 for X and 1189 for Y, just short of the next list. The level
        // limit puts the last level in word ZONE_TABLE_WORDS - 1.
        check(c.n_x_line, 0, 499, "an X line count");
        check(c.n_y_line, 0, 499, "a Y line count");
        check(c.n_level, 0, ZONE_TABLE_WORDS - 1191, "a level count");
        list(c.n_x_line, [&](int j, int v) { z.words[std::size_t(191 + j)] = v; });
        list(c.n_y_line, [&](int j, int v) { z.words[std::size_t(691 + j)] = v; });
        list(c.n_level, [&](int j, int v) { z.words[std::size_t(1191 + j)] = v; });
        for (int w = 0; w < 2; ++w) list(c.n_x_line, [&](int j, int v) { s.grid_x_lines[std::size_t(j)].extra[w] = v; });
        for (int w = 0; w < 2; ++w) list(c.n_y_line, [&](int j, int v) { s.grid_y_lines[std::size_t(j)].extra[w] = v; });
        for (int w = 0; w < 2; ++w) list(c.n_level, [&](int j, int v) { s.storey_table[std::size_t(j)].extra[w] = v; });
    } else {
        // A file without a zone block still leaves a usable table, made from the spans and heights
        // read above.
        default_zones(s);
    }
    for (int g = 0; g < c.grid_node_state; ++g) {
        GridNodeRecord& r = s.grid_nodes[std::size_t(g)];
        read_fields(INFO_UNIT, "(6F14.3,7I8)", std::span<float>(r.base), std::span<float>(r.offset), r.level, r.y_line,
                    r.x_line, r.state, r.node, r.flags[0], r.flags[1]);
    }
    // The file's own counts stay in local variables. They say how many lines to read, while
    // c.n_node and c.n_element remain the size of the store.
    std::int32_t nodes = 0, elements = 0, members = 0;
    read_fields(INFO_UNIT, "*", nodes, elements, members);
    if (nodes < 0 || elements < 0 || members < 0) refuse("counts of 0 or more");
    for (int k = 1; k <= nodes; ++k) {
        std::int32_t number = 0, v[4] = {};
        read_fields(INFO_UNIT, "(5I8)", number, std::span<std::int32_t>(v));
        // Lines beyond the store's nodes are read and dropped, which keeps the file position right
        // for the records behind them.
        if (k > c.n_node) continue;
        NodeRecord& r = s.node(k);
        r.state = 0;
        r.storey = v[0];
        r.y_line = v[1];
        r.x_line = v[2];
        r.joint_display = v[3];
    }
    if (c.n_element != 0)
        for (int k = 0; k < elements; ++k) {
            std::int32_t number = 0, dropped[5] = {}, ints[8] = {};
            float class_value = 0;
            std::string name(8, ' '), description(26, ' '), label(16, ' ');
            read_fields(INFO_UNIT, "(6I6,E16.8,8I8,A8,A26,A16)", number, std::span<std::int32_t>(dropped), class_value,
                        std::span<std::int32_t>(ints), name, description, label);
            // Unlike the node lines, an element line is placed by its number, so the lines may
            // come in any order but the number must be a valid index.
            check(number, 1, c.n_element, "an element number");
            ElementRecord& r = s.element(number);
            r.class_value = class_value;
            r.member_count = ints[0];
            r.unit_flag = ints[1];
            // The eight integers are the member count, the unit flag, five codes and the shape
            // form, as the writer lays them out.
            std::copy(ints + 2, ints + 7, r.codes2);
            r.shape_form = ints[7];
            r.state = 0;
            set_field(r.name, name);
            set_field(r.description, description);
            set_field(r.label, label);
        }
    for (int k = 0; k < c.n_section_param; ++k) {
        SectionParamRecord& r = s.section_param_array[std::size_t(k)];
        std::int32_t last = 0;
        read_fields(INFO_UNIT, "*", std::span<float>(r.values, 24), last);
        r.values[24] = 0.0f;
    }
    // n_floor, n_floor_node and n_member_model go straight into the store before they are tested.
    // When a refusal follows, load_info_file sets them back to 0.
    read_fields(INFO_UNIT, "*", c.n_floor, c.n_floor_node, walls, c.n_member_model, entries);
    if (c.n_floor < 0 || c.n_floor_node < 0 || walls < 0 || c.n_member_model < 0 || entries < 0)
        refuse("floor and member-model counts of 0 or more");
    return c.n_floor > 0 || walls > 0;
}

void grow_floors_and_models(ModelStore& s)
{
    ModelCounts& c = s.counts;
    auto grow = [](auto& v, std::int32_t count, std::int32_t& capacity) {
        // Grows but never shrinks, with 20 spare records: a count of 50 against a capacity of 30
        // gives 70. Array size and capacity are changed together, as other code may rely on the
        // capacity.
        if (capacity >= count) return;
        v.resize(std::size_t(count) + 20);
        capacity = count + 20;
    };
    grow(s.floor_array, c.n_floor, c.capacity[SLOT_FLOOR]);
    grow(s.floor_node_list, c.n_floor_node, c.capacity[SLOT_FLOOR_NODE]);
    grow(s.member_model_array, c.n_member_model, c.capacity[SLOT_MEMBER_MODEL]);
}

void read_second_part(ModelStore& s, int walls, int entries)
{
    ModelCounts& c = s.counts;
    for (int f = 0; f < c.n_floor; ++f) {
        FloorRecord& r = s.floor_array[std::size_t(f)];
        read_fields(INFO_UNIT, "*", r.first, r.count, r.panel_member, r.offset, r.thickness);
        // The sum is formed in 64 bits, since two large 32-bit values from the file could overflow
        // and slip under the limit.
        if (r.first < 0 || r.count < 0 || std::int64_t(r.first) + r.count > c.n_floor_node)
            refuse("a floor whose corners lie in the corner list");
        // The state is not in the file. The writer drops deleted floors, so one that is read
        // counts as live.
        r.state = 1;
    }
    if (c.n_floor_node > 0)
        read_fields(INFO_UNIT, "*", std::span<std::int32_t>(s.floor_node_list.data(), std::size_t(c.n_floor_node)));
    for (int k = 0; k < walls; ++k) {
        std::int32_t number = 0, v[5] = {};
        read_fields(INFO_UNIT, "*", number, std::span<std::int32_t>(v));
        check(number, 1, c.n_member, "a member number");
        // 0 is allowed and means a member without a model.
        check(v[4], 0, c.n_member_model, "a member model number");
        MemberRecord& r = s.member(number);
        std::copy(v, v + 4, r.wall_corner);
        r.member_model = v[4];
    }
    for (int k = 0; k < c.n_member_model; ++k) {
        std::int32_t number = 0, ints[3] = {};
        float reals[6] = {};
        read_fields(INFO_UNIT, "*", number, std::span<std::int32_t>(ints), std::span<float>(reals));
        check(number, 1, c.n_member_model, "a member model number");
        check(ints[1], 0, 4, "an entry count");
        MemberModelRecord& mm = s.member_model_array[std::size_t(number - 1)];
        // The record is cleared before it is filled, so entries without a line stay zero. For the
        // same reason the model lines must come before the entry lines.
        mm = MemberModelRecord{};
        std::copy(ints, ints + 3, mm.words);
        int j = 0;
        for (int w : {5, 6, 3, 4, 7, 8}) set_word_real(mm, w, reals[j++]);
    }
    for (int k = 0; k < entries; ++k) {
        std::int32_t number = 0, n = 0;
        float v[16] = {};
        read_fields(INFO_UNIT, "*", number, n, std::span<float>(v));
        check(number, 1, c.n_member_model, "a member model number");
        check(n, 1, 4, "an entry number");
        MemberModelRecord& mm = s.member_model_array[std::size_t(number - 1)];
        // The sixteen reals are split as the writer joined them: for n = 3 the first four go to
        // words 17 to 20 and the other twelve to 49 to 60.
        for (int q = 0; q < 4; ++q) set_word_real(mm, 9 + 4 * (n - 1) + q, v[q]);
        for (int q = 0; q < 12; ++q) set_word_real(mm, 25 + 12 * (n - 1) + q, v[4 + q]);
    }
}

}  // namespace

void load_info_file(const ModelCase& mc, ModelStore& s, ReadReport& report)
{
    report = {};
    ModelCounts& c = s.counts;
    // Reset before the file is opened, so that a case without the file starts from these values
    // and not from those of an earlier model.
    c.n_storey = 0;
    c.info_option = 1;
    c.n_x_line = c.n_y_line = 0;
    c.plane_frame_flag = 0;
    c.grid_origin[0] = c.grid_origin[1] = c.grid_origin[2] = 0.0f;
    int status = 0;
    OPEN_PROJECT_FILE(mc, KIND_INFO, INFO_UNIT, status);
    bool second = false;
    int walls = 0, entries = 0;
    if (status != 0) {
        report.status = -1;
        // The order matters: the defaults fix the counts, the grid is allocated for them, and the
        // zones are then built from both.
        header_defaults(c);
        alloc_grid_arrays(s, 0);
        default_zones(s);
        return;
    }
    try {
        casehub::InfoHead head;
        casehub::read_info_counts(INFO_UNIT, head);
        take_counts(head, c);
        // A span is stored in the record of its line, so there may be no more spans than lines: 5
        // lines allow up to 5 spans.
        if (c.n_x_span >= c.n_x_line + 1 || c.n_y_span >= c.n_y_line + 1 || c.n_level > 10000 || c.n_x_line > 10000 ||
            c.n_y_line > 10000)
            refuse("grid counts that fit one another");
        if (alloc_grid_arrays(s, 0) != 0) refuse("a grid the memory can hold");
        if (c.n_section_param > c.capacity[SLOT_SECTION_PARAM]) {
            // Every parameter set takes a record at least: a count the file
            // cannot hold is refused before the array is sized for it.
            const long at = recio::record_of(INFO_UNIT);
            const long long present = recio::count_records(INFO_UNIT, c.n_section_param);
            // Counting moves the unit forward, so it is set back to the remembered record; the
            // labels are read from there next.
            casehub::back_to_record(INFO_UNIT, at);
            if (present < c.n_section_param)
                throw recio::Error(INFO_UNIT, recio::path_of(INFO_UNIT), 1,
                                   std::to_string(c.n_section_param) + " section parameter sets by the counts, " +
                                       "the file holds " + std::to_string(present) + " records after them");
            c.capacity[SLOT_SECTION_PARAM] = c.n_section_param + 100;
            s.section_param_array.resize(std::size_t(c.capacity[SLOT_SECTION_PARAM]));
        }
        second = read_first_part(s, head, walls, entries);
    } catch (const recio::Error& e) {
        recio::try_close(INFO_UNIT);
        // Cleared before the end-of-file test, so a file that stops in the first part also loads
        // without floors and member models.
        c.n_floor = c.n_floor_node = c.n_member_model = 0;
        if (at_end(e)) return;
        report.status = 3;
        report.message = e.what();
        return;
    }
    if (!second) {
        recio::try_close(INFO_UNIT);
        // The file may give a corner or model count even though no floor or wall line follows;
        // clearing them keeps the counts from naming records that were never read.
        c.n_floor = c.n_floor_node = c.n_member_model = 0;
        return;
    }
    try {
        // Must precede the reading, which indexes the three arrays up to the counts just taken
        // from the file.
        grow_floors_and_models(s);
        read_second_part(s, walls, entries);
    } catch (const recio::Error& e) {
        recio::try_close(INFO_UNIT);
        if (at_end(e)) return;   // what was read stays
        c.n_floor = c.n_floor_node = c.n_member_model = 0;
        // The member models are dropped with their count, so the numbers that members already took
        // from the file would point at nothing.
        for (int m = 1; m <= c.n_member; ++m) s.member(m).member_model = 0;
        report.status = 3;
        report.message = e.what();
        return;
    }
    recio::try_close(INFO_UNIT);
}

}  // namespace mw

// modelwork/editing/info_panels.cpp, namespace mw
#include "modelwork/editing/info_panels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "modelwork/store/geometry.h"
#include "platform/text/numbers.h"

namespace mw {

namespace {

// Holds one number, so `pattern` must contain exactly one floating-point conversion. The buffer
// keeps 63 characters and the terminator; longer text is cut there, not overrun.
std::string format(const char* pattern, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, v);
    return text;
}
std::string format_int(int v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d", v);
    return text;
}

// The label for kinds 1 to 11, null outside them so that the caller can show the bare number
// instead. Kind 9 reads labels[8], the TMD label, and is the kind the member panel treats
// specially.
const char* kind_label(int kind)
{
    static const char* const labels[] = {"柱", "x方向梁", "y方向梁", "ブレース", "免震", "せん断部材", "壁", "床置換要素",
                                         "TMD・MTMD要素", "制振要素", "連結制振要素"};
    return kind >= 1 && kind <= 11 ? labels[kind - 1] : nullptr;
}

// Element numbers are 1-based and are tested against both the model's count and the array's real
// length, since the two are held apart. 0, which the panel accepts as an element number, fails
// here, so such a member shows no name and gets no TMD data.
bool valid_element(const ModelStore& s, int e) { return e >= 1 && e <= s.counts.n_element && e <= int(s.element_array.size()); }

// A TMD element's six-decimal columns 3..10 and the words they stand for:
// the spring stiffnesses are shown divided by 100.
float* tmd_word(ElementRecord& e, int column)
{
    // Column order is not word order: the two frequencies (columns 7 and 8) sit in end_values 0
    // and 2, the band widths (9 and 10) in 1 and 3. The default branch serves column 10, so
    // callers must stay within 3 to 10.
    switch (column) {
    case 3: return &e.section[1];       // word 4, spring 1
    case 4: return &e.section[5];       // word 8, spring 2
    case 5: return &e.section[2];       // word 5, damping 1
    case 6: return &e.section[6];       // word 9, damping 2
    case 7: return &e.end_values[0];    // word 17, angular frequency 1
    case 8: return &e.end_values[2];    // word 19, angular frequency 2
    case 9: return &e.end_values[1];    // word 18, band width 1
    default: return &e.end_values[3];   // word 20, band width 2
    }
}
// One factor for both directions: the display divides by it and the write-back multiplies. A
// stored stiffness of 25000 shows as 250.000000, and typing 260 over it stores 26000.
float tmd_scale(int column) { return column == 3 || column == 4 ? 100.0f : 1.0f; }

}  // namespace

// strtod skips leading blanks and stops at the first character that cannot continue the number, so
// the element cell "   12:G1" gives 12. An `end` still at `begin` means that nothing was
// converted.
double cell_number(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    return end == begin ? 0.0 : v;
}

CellRefusal check_typed_cells(const PanelTable& shown, const PanelTable& edited, const char* kinds)
{
    const std::size_t n_kinds = std::strlen(kinds);
    // Only rows and columns present in both tables are compared, and columns beyond the length of
    // `kinds` go unchecked.
    for (std::size_t r = 0; r < std::min(shown.size(), edited.size()); ++r)
        for (std::size_t c = 0; c < std::min({shown[r].size(), edited[r].size(), n_kinds}); ++c) {
            const std::string& t = edited[r][c];
            // An unchanged cell passes without being parsed. This matters for the blank rows shown
            // for members out of range, whose empty number cells would otherwise be refused.
            if (t == shown[r][c]) continue;
            const char k = kinds[c];
            if (k == 'r' && !text::parse_real(t)) return {r, c, "数値を入力してください。"};
            if (k == 'i' && !text::parse_integer(t)) return {r, c, "整数を入力してください。"};
            // With no colon, find gives npos and the min takes the whole text, so a bare "12" is
            // read like the "   12" in front of ":G1".
            if (k == 'e') {
                // The number before the element's name, as the cell shows it.
                const std::string number = t.substr(0, std::min(t.find(':'), t.size()));
                if (!text::parse_integer(number)) return {r, c, "整数を入力してください。"};
            }
        }
    return {};
}

std::vector<MemberPanelRow> member_panel_rows(const ModelStore& s, const std::vector<int>& members, int mode)
{
    std::vector<MemberPanelRow> rows;
    for (int n : members) {
        MemberPanelRow row;
        // A number out of range still yields a row, left blank, because the write-back pairs row r
        // with members[r]. Dropping the row would shift every later edit to the wrong member.
        if (n < 1 || n > s.counts.n_member || n > int(s.member_array.size())) {
            rows.push_back(row);
            continue;
        }
        const MemberRecord& m = s.member(n);
        const bool tmd = m.kind == 9;
        row.main[0] = format_int(n);
        char element[64];
        std::snprintf(element, sizeof element, "%5d:%s", m.element,
                      valid_element(s, m.element) ? s.element(m.element).name : "");
        row.main[1] = element;
        const char* label = kind_label(m.kind);
        row.main[2] = label != nullptr ? label : format_int(m.kind);
        row.main[3] = format_int(m.group);
        row.main[4] = format("%.2f", m.rotation);
        // A TMD is always shown as elastic, because its `elastic` word carries the number shown in
        // the next column and not the analysis kind.
        row.main[5] = tmd || m.elastic != 0 ? "弾性部材" : "弾塑性部材";
        row.main[6] = tmd ? format_int(m.elastic) : format("%.2f", m.initial_stress);
        row.main[7] = m.stress_output == 0 ? "部材応力出力" : "応力出力なし";
        row.ends[0] = format_int(n);
        row.ends[1] = format_int(m.i_node);
        row.ends[2] = format_int(m.j_node);
        if (tmd && valid_element(s, m.element)) {
            // A copy, because the store is const here while tmd_word hands out a writable pointer.
            ElementRecord e = s.element(m.element);
            for (int c = 3; c <= 10; ++c) row.ends[std::size_t(c)] = format("%f", *tmd_word(e, c) / tmd_scale(c));
        } else {
            // Also reached by a TMD whose element number is out of range. The order of these four
            // words must match `words` in apply_member_panel, which writes the same cells back.
            const float v[4] = {m.rigid_zone[0], m.rigid_zone[1], m.value12, m.value13};
            for (int c = 0; c < 4; ++c) row.ends[std::size_t(3 + c)] = format("%.2f", v[c]);
            // In other modes cells 7 to 10 of such a row stay empty.
            if (mode == 1)
                for (int c = 0; c < 4; ++c) row.ends[std::size_t(7 + c)] = format_int(m.wall_corner[c]);
        }
        rows.push_back(row);
    }
    return rows;
}

// Works in three passes: the typed text, then the ranges, then the writing. Each refusal returns
// from the first two passes, which touch only `message`, so an edit that can be refused must be
// tested there and not in the last loop.
bool apply_member_panel(ModelStore& s, const std::vector<int>& members, int mode,
                        const std::vector<MemberPanelRow>& shown, const std::vector<MemberPanelRow>& edited,
                        std::string& message)
{
    const std::size_t n_rows = std::min({members.size(), shown.size(), edited.size()});
    // Change is judged on the text, not on the number: a stored 1.234 shown as "1.23" and left
    // alone is not rewritten as 1.23.
    auto changed_main = [&](std::size_t r, int c) { return shown[r].main[std::size_t(c)] != edited[r].main[std::size_t(c)]; };
    auto changed_end = [&](std::size_t r, int c) { return shown[r].ends[std::size_t(c)] != edited[r].ends[std::size_t(c)]; };
    // For the element column this takes the number ahead of the colon, so picking "   12:G1" from
    // the list yields 12.
    auto main_int = [&](std::size_t r, int c) { return int(cell_number(edited[r].main[std::size_t(c)])); };
    auto end_int = [&](std::size_t r, int c) { return int(cell_number(edited[r].ends[std::size_t(c)])); };
    // Typed numbers first: a word the user typed is never taken as 0.
    PanelTable was_main, now_main, was_ends, now_ends;
    // The rows are fixed arrays, while check_typed_cells takes tables of vectors, hence the
    // copies.
    for (std::size_t r = 0; r < n_rows; ++r) {
        was_main.emplace_back(shown[r].main.begin(), shown[r].main.end());
        now_main.emplace_back(edited[r].main.begin(), edited[r].main.end());
        was_ends.emplace_back(shown[r].ends.begin(), shown[r].ends.end());
        now_ends.emplace_back(edited[r].ends.begin(), edited[r].ends.end());
    }
    // One letter per column, in column order: in the main grid 'e' is the element, 'i' the group
    // and 'r' the angle and column 6. The main grid is tested first, so its message wins when both
    // grids have a bad cell. The comma in the return sets `message` and then yields false.
    for (const CellRefusal& c : {check_typed_cells(was_main, now_main, "tetirtrt"),
                                 check_typed_cells(was_ends, now_ends, "tiirrrriiii")})
        if (c.message) return message = c.message, false;
    // Every row is checked before any is written.
    for (std::size_t r = 0; r < n_rows; ++r) {
        const int n = members[r];
        // The same test as in the writing loop below, so a row that is not checked is not written
        // either.
        if (n < 1 || n > s.counts.n_member || n > int(s.member_array.size())) continue;
        if (changed_main(r, 1)) {
            const int e = main_int(r, 1);
            // 0 is accepted and leaves the member without an element; negative numbers and those
            // above the count are refused.
            if (e < 0 || e > s.counts.n_element) {
                message = "!! 要素番号は0から最大要素番号までの番号を入力して下さい。";
                return false;
            }
        }
        const char* const low[2] = {"!! 1以上の節点番号を入力して下さい。", "!! 1以上の節点番号を入力してください。"};
        for (int end = 0; end < 2; ++end) {
            // An end node left as shown is not tested, so a member that already holds an odd node
            // number can still have its other cells edited.
            if (!changed_end(r, 1 + end)) continue;
            const int node = end_int(r, 1 + end);
            if (node < 1) return message = low[end], false;
            if (node > s.counts.n_node) return message = "!! 最大節点番号を越えましたので、節点番号を入力して下さい。", false;
        }
    }
    for (std::size_t r = 0; r < n_rows; ++r) {
        const int n = members[r];
        if (n < 1 || n > s.counts.n_member || n > int(s.member_array.size())) continue;
        MemberRecord& m = s.member(n);
        const bool tmd = m.kind == 9;
        bool geometry = false;
        // The element number has to be stored before the TMD block below, which looks the element
        // up through m.element: changing the element and a spring in one go puts the spring into
        // the new element.
        if (changed_main(r, 1)) m.element = main_int(r, 1);
        if (changed_main(r, 3)) m.group = main_int(r, 3);
        if (changed_main(r, 4)) {
            const float angle = float(cell_number(edited[r].main[4]));
            // Retyping an angle in another form, such as "45.0" over a stored 45 shown as "45.00",
            // changes the text but not the value and so does not by itself cause the matrix to be
            // rebuilt.
            geometry |= angle != m.rotation;
            m.rotation = angle;
        }
        // In a TMD the `elastic` word is the number typed in column 6, so the analysis kind in
        // column 5 is not written for it; it would overwrite that number. Changing the number also
        // zeroes the initial stress.
        if (tmd) {
            if (changed_main(r, 6)) m.initial_stress = 0, m.elastic = main_int(r, 6);
        } else {
            // Stores -1 or 0, though the display takes any nonzero value as elastic. Another
            // nonzero value therefore survives as long as the cell is not changed.
            if (changed_main(r, 5)) m.elastic = edited[r].main[5] == "弾性部材" ? -1 : 0;
            if (changed_main(r, 6)) m.initial_stress = float(cell_number(edited[r].main[6]));
        }
        if (changed_main(r, 7)) m.stress_output = edited[r].main[7] == "部材応力出力" ? 0 : 1;
        if (changed_end(r, 1)) m.i_node = end_int(r, 1), geometry = true;
        if (changed_end(r, 2)) m.j_node = end_int(r, 2), geometry = true;
        if (tmd) {
            if (valid_element(s, m.element)) {
                // A reference into the store, not a copy: other members that refer to the same
                // element number get the new values too.
                ElementRecord& e = s.element(m.element);
                for (int c = 3; c <= 10; ++c)
                    if (changed_end(r, c))
                        *tmd_word(e, c) = float(cell_number(edited[r].ends[std::size_t(c)])) * tmd_scale(c);
            }
        } else {
            // Same order as `v` in member_panel_rows, for ends columns 3 to 6.
            float* const words[4] = {&m.rigid_zone[0], &m.rigid_zone[1], &m.value12, &m.value13};
            for (int c = 0; c < 4; ++c)
                if (changed_end(r, 3 + c)) *words[c] = float(cell_number(edited[r].ends[std::size_t(3 + c)]));
            if (mode == 1)
                for (int c = 0; c < 4; ++c)
                    if (changed_end(r, 7 + c)) m.wall_corner[c] = end_int(r, 7 + c);
        }
        // The matrix from the end nodes the member has now.
        if (geometry) {
            // Has to follow the writes of rotation, i_node and j_node above, since it works from
            // the stored records. Of the results of the length call only `length` is kept, and
            // both clear lengths are set to it.
            UPDATE_MEMBER_ROTATION(n, s.node_array, s.member_array);
            float third = 0, elevation = 0, plan = 0, length = 0;
            MEMBER_LENGTH_ANGLES(third, elevation, plan, m, s.node_array, length);
            m.clear_length[0] = m.clear_length[1] = length;
        }
    }
    return true;
}

namespace {

// Looks up a 1-based number and gives null outside the array, which lets a caller leave the cell
// blank. The pointer goes into the vector itself and holds only until that vector is resized.
template <class T>
const T* record_at(const std::vector<T>& v, int n)
{
    return n >= 1 && n <= int(v.size()) ? &v[std::size_t(n - 1)] : nullptr;
}

}  // namespace

std::vector<GridNodePanelRow> grid_node_panel_rows(const ModelStore& s, const std::vector<int>& grid_nodes)
{
    std::vector<GridNodePanelRow> rows;
    for (int n : grid_nodes) {
        GridNodePanelRow row;
        // An unknown grid node leaves its row blank but in place, so that rows and `grid_nodes`
        // stay in step for the write-back.
        if (const GridNodeRecord* g = record_at(s.grid_nodes, n)) {
            row[0] = format_int(n);
            row[1] = g->state == -1 ? "削除" : "有効";
            // Each label is looked up on its own: a grid node whose level or line number has no
            // record shows an empty cell there and still shows the rest.
            if (const StoreyRecord* st = record_at(s.storey_table, g->level)) row[2] = st->level_label;
            if (const GridLineRecord* x = record_at(s.grid_x_lines, g->x_line)) row[3] = x->label;
            if (const GridLineRecord* y = record_at(s.grid_y_lines, g->y_line)) row[4] = y->label;
            for (int k = 0; k < 3; ++k) {
                row[std::size_t(5 + k)] = format("%.2f", g->base[k]);
                row[std::size_t(8 + k)] = format("%.2f", g->offset[k]);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

bool apply_grid_node_panel(ModelStore& s, const std::vector<int>& grid_nodes,
                           const std::vector<GridNodePanelRow>& shown, const std::vector<GridNodePanelRow>& edited,
                           std::string& message)
{
    const std::size_t n_rows = std::min({grid_nodes.size(), shown.size(), edited.size()});
    PanelTable was, now;
    for (std::size_t r = 0; r < n_rows; ++r) {
        was.emplace_back(shown[r].begin(), shown[r].end());
        now.emplace_back(edited[r].begin(), edited[r].end());
    }
    // Five text columns, then six numbers. Only the coordinates and offsets can cause a refusal,
    // and this happens before the first write.
    if (const CellRefusal c = check_typed_cells(was, now, "tttttrrrrrr"); c.message) return message = c.message, false;
    for (std::size_t r = 0; r < n_rows; ++r) {
        const int n = grid_nodes[r];
        if (n < 1 || n > int(s.grid_nodes.size())) continue;
        GridNodeRecord& g = s.grid_nodes[std::size_t(n - 1)];
        for (int k = 0; k < 3; ++k) {
            if (shown[r][std::size_t(5 + k)] != edited[r][std::size_t(5 + k)])
                g.base[k] = float(cell_number(edited[r][std::size_t(5 + k)]));
            if (shown[r][std::size_t(8 + k)] != edited[r][std::size_t(8 + k)])
                g.offset[k] = float(cell_number(edited[r][std::size_t(8 + k)]));
        }
        // Any text other than "削除" stores 1. The comparison with the shown text keeps a state that
        // is neither -1 nor 1 as it was when the cell is untouched.
        if (shown[r][1] != edited[r][1]) g.state = edited[r][1] == "削除" ? -1 : 1;
    }
    return true;
}

namespace {

// `headers` leaves out the node number column, and its length sets how many values are read from
// the record for a tab. Adding a header therefore needs a matching word in node_real or node_int.
struct NodeTab {
    const char* caption;
    std::vector<const char*> headers;
    const char* format;
};
// The position in this table is the tab number that node_real switches on and that the tests for
// tab 2 rely on, so reordering the entries means changing those as well.
const NodeTab NODE_TABS[NODE_PANEL_TABS] = {
    {"座標", {"x座標", "y座標", "ｚ座標", "不整ｘ座標", "不整y座標", "不整z座標"}, "%.2f"},
    {"局所座標系", {"x軸回転角", "y軸回転角", "z軸回転角"}, "%.2f"},
    {"境界条件・剛床", {"変位u(x)", "変位v(y)", "変位w(z)", "回転θx", "回転θy", "回転θz", "剛床番号"}, "%d"},
    {"静的荷重1", {"Px", "Py", "Pz", "Mx", "My", "Mz"}, "%.4f"},
    {"静的荷重2", {"Px", "Py", "Pz", "Mx", "My", "Mz"}, "%.4f"},
    {"動的荷重1", {"Px", "Py", "Pz", "Mx", "My", "Mz"}, "%.4f"},
    {"動的荷重2", {"Px", "Py", "Pz", "Mx", "My", "Mz"}, "%.4f"},
    {"動的荷重3", {"Px", "Py", "Pz", "Mx", "My", "Mz"}, "%.4f"},
    {"質量", {"質量1", "質量2"}, "%.4f"},
};

// The word a cell shows: a real, or (boundary tab) an integer.
float* node_real(NodeRecord& r, int tab, int col)
{
    // Tabs 3 to 7 are load sets 0 to 4: tab 5, column 1 is load[2][1]. In tab 0, columns 3 to 5
    // are initial_disp 0 to 2. Tab 2 gives null because its words are integers, so callers must
    // turn to node_int there before dereferencing.
    switch (tab) {
    case 0: return col == 0 ? &r.x : col == 1 ? &r.y : col == 2 ? &r.z : &r.initial_disp[col - 3];
    case 1: return &r.local_axis[col];
    case 8: return &r.mass[col];
    case 2: return nullptr;
    default: return &r.load[tab - 3][col];
    }
}
// Columns 0 to 5 are the fixities and column 6 the rigid-floor group.
std::int32_t* node_int(NodeRecord& r, int col) { return col < 6 ? &r.fixity[col] : &r.rigid_group; }

bool live_node(const ModelStore& s, int n) { return n >= 1 && n <= s.counts.n_node && n <= int(s.node_array.size()); }

}  // namespace

const char* node_panel_caption(int tab) { return tab >= 0 && tab < NODE_PANEL_TABS ? NODE_TABS[tab].caption : ""; }

std::vector<std::string> node_panel_headers(int tab)
{
    std::vector<std::string> out{"節点番号"};
    if (tab >= 0 && tab < NODE_PANEL_TABS)
        for (const char* h : NODE_TABS[tab].headers) out.emplace_back(h);
    return out;
}

NodePanelTable node_panel_rows(const ModelStore& s, const std::vector<int>& nodes)
{
    NodePanelTable t;
    char text[64];
    for (int tab = 0; tab < NODE_PANEL_TABS; ++tab) {
        const int cols = int(NODE_TABS[tab].headers.size());
        for (int n : nodes) {
            std::vector<std::string> row;
            std::snprintf(text, sizeof text, "%d", n);
            row.emplace_back(text);
            // A node number out of range shows the values of a default record instead of blanks,
            // and its row keeps its place. The copy also gives node_real the writable record it
            // asks for.
            NodeRecord r = live_node(s, n) ? s.node_array[std::size_t(n - 1)] : NodeRecord{};
            for (int c = 0; c < cols; ++c) {
                if (tab == 2)
                    std::snprintf(text, sizeof text, "%d", int(*node_int(r, c)));
                else
                    std::snprintf(text, sizeof text, NODE_TABS[tab].format, double(*node_real(r, tab, c)));
                row.emplace_back(text);
            }
            t[std::size_t(tab)].push_back(std::move(row));
        }
    }
    return t;
}

bool apply_node_panel(ModelStore& s, const std::vector<int>& nodes, const NodePanelTable& shown,
                      const NodePanelTable& edited, std::string& message)
{
    // Tab 2 holds the fixities and the rigid-floor group, the others reals.
    for (int tab = 0; tab < NODE_PANEL_TABS; ++tab) {
        // One 't' for the node number, then one letter per header: tab 2 with seven headers gives
        // "tiiiiiii", tab 8 gives "trr".
        const std::string kinds = "t" + std::string(node_panel_headers(tab).size() - 1, tab == 2 ? 'i' : 'r');
        const CellRefusal c = check_typed_cells(shown[std::size_t(tab)], edited[std::size_t(tab)], kinds.c_str());
        if (c.message) return message = c.message, false;
    }
    // Starts only after every tab has passed the check above; joining the two loops would leave
    // earlier tabs written when a later one is refused.
    for (int tab = 0; tab < NODE_PANEL_TABS; ++tab) {
        const auto& was = shown[std::size_t(tab)];
        const auto& now = edited[std::size_t(tab)];
        const std::size_t rows = std::min({nodes.size(), was.size(), now.size()});
        for (std::size_t row = 0; row < rows; ++row) {
            const int n = nodes[row];
            if (!live_node(s, n)) continue;
            NodeRecord& r = s.node_array[std::size_t(n - 1)];
            const std::size_t cols = std::min(was[row].size(), now[row].size());
            // Column 0 is the node number and is not written, so table column c stands for value c
            // - 1 of the record.
            for (std::size_t c = 1; c < cols; ++c) {
                if (now[row][c] == was[row][c]) continue;
                const double v = cell_number(now[row][c]);
                // Converting a double outside the 32-bit range to an integer is undefined in C++,
                // so the value is clamped first: 3000000000 would become 2147483647.
                if (tab == 2)
                    *node_int(r, int(c) - 1) = std::int32_t(std::clamp(v, -2147483648.0, 2147483647.0));
                else
                    *node_real(r, tab, int(c) - 1) = float(v);
            }
        }
    }
    return true;
}

namespace {

// In these three lists the position of a text is the value stored in the record, for example 2 for
// "速度". Inserting or reordering entries changes the meaning of values already stored.
const char* const SENSOR_KINDS[4] = {"なし", "変位", "速度", "変位・速度"};
const char* const FORCE_DIRECTIONS[4] = {"なし", "u方向", "v方向", "w方向"};
const char* const CONTROLLERS[5] = {"なし", "AMD", "SA免震", "Aブレース", "連結制振"};

// A value outside the list is shown as its number. choice_index finds no such text and returns -1,
// which the write-backs take as no change, so an unknown 7 is shown as "7" and stays 7.
template <std::size_t N>
std::string choice_text(const char* const (&names)[N], int v)
{
    return v >= 0 && v < int(N) ? std::string(names[v]) : std::to_string(v);
}
// The index of a choice text, -1 when it is none of them.
template <std::size_t N>
int choice_index(const char* const (&names)[N], const std::string& text)
{
    for (std::size_t k = 0; k < N; ++k)
        if (text == names[k]) return int(k);
    return -1;
}

bool live_member(const ModelStore& s, int m)
{
    return m >= 1 && m <= s.counts.n_member && m <= int(s.member_array.size());
}

}  // namespace

std::vector<std::string> sensor_panel_headers()
{
    return {"節点番号", "", "注意事項", "X方向センサー", "Y方向センサー", "Z方向センサー", "削除処理"};
}

PanelTable sensor_panel_rows(const ModelStore& s, const std::vector<int>& nodes)
{
    PanelTable t;
    for (int n : nodes) {
        // Numbers out of range get no row here, unlike in the node panel, so a row's index can lag
        // behind the node's. The write-back has to skip the same numbers.
        if (!live_node(s, n)) continue;
        const NodeRecord& r = s.node_array[std::size_t(n - 1)];
        t.push_back({std::to_string(n), "現在では", "変位・速度を選択", choice_text(SENSOR_KINDS, r.sensor[0]),
                     choice_text(SENSOR_KINDS, r.sensor[1]), choice_text(SENSOR_KINDS, r.sensor[2]),
                     r.state == 1 ? "有効" : "削除"});
    }
    return t;
}

void apply_sensor_panel(ModelStore& s, const std::vector<int>& nodes, const PanelTable& edited)
{
    std::size_t row = 0;
    for (int n : nodes) {
        if (!live_node(s, n)) continue;
        // `row` moves on only for live nodes, matching sensor_panel_rows. With nodes 5, 900 and 7
        // in a model of 100, row 1 belongs to node 7. A missing or narrow row ends the loop, and
        // the rows before it stay written.
        if (row >= edited.size() || edited[row].size() < 7) break;
        const std::vector<std::string>& e = edited[row++];
        NodeRecord& r = s.node_array[std::size_t(n - 1)];
        if (e[6] == "削除") {
            r.sensor[0] = r.sensor[1] = r.sensor[2] = 0;
            continue;
        }
        // Cells 3 to 5 are the three directions. A text that is not in the list, such as one of
        // the empty entries of the choice list, leaves that sensor as it was.
        for (int k = 0; k < 3; ++k)
            if (const int v = choice_index(SENSOR_KINDS, e[std::size_t(3 + k)]); v >= 0) r.sensor[k] = v;
    }
}

std::vector<std::string> controller_panel_headers()
{
    return {"部材番号", "", "注意事項", "i端節点番号", "j端節点番号", "制御力方向", "角度", "制御器名", "削除"};
}

PanelTable controller_panel_rows(const ModelStore& s, const std::vector<int>& members)
{
    PanelTable t;
    char angle[32];
    for (int m : members) {
        if (!live_member(s, m)) continue;
        // For these rows stress_output is read as an index into CONTROLLERS and word7 as one into
        // FORCE_DIRECTIONS, whereas the member panel shows stress_output as an output flag.
        const MemberRecord& r = s.member_array[std::size_t(m - 1)];
        std::snprintf(angle, sizeof angle, "%f", double(r.rotation));
        t.push_back({std::to_string(m), "制御力方向と", "角度に注意", std::to_string(r.i_node), std::to_string(r.j_node),
                     choice_text(FORCE_DIRECTIONS, r.word7), angle, choice_text(CONTROLLERS, r.stress_output),
                     r.state == 1 ? "有効" : "削除"});
    }
    return t;
}

bool apply_controller_panel(ModelStore& s, const std::vector<int>& members, const PanelTable& shown,
                            const PanelTable& edited, std::string& message)
{
    // Filtered just as in controller_panel_rows, so live[r] is the member that row r was made
    // from; indexing `members` by r would go wrong after the first number left out.
    std::vector<int> live;
    for (int m : members)
        if (live_member(s, m)) live.push_back(m);
    const std::size_t rows = std::min({live.size(), shown.size(), edited.size()});
    if (const CellRefusal c = check_typed_cells(shown, edited, "tttiitrtt"); c.message) return message = c.message, false;
    // Every row's end nodes first: a refusal leaves the model as it was.
    for (std::size_t r = 0; r < rows; ++r) {
        // A row marked for deletion is exempt, since its end nodes are not going to be written.
        if (edited[r].size() < 9 || edited[r][8] == "削除") continue;
        // Both end nodes are tested even when unchanged, unlike in the member panel. The
        // comparison is made on the double, so a number too large for an int is refused before the
        // conversion further down.
        for (int c : {3, 4}) {
            const double v = cell_number(edited[r][std::size_t(c)]);
            if (v < 1) {
                message = c == 3 ? "!! 1以上の節点番号を入力して下さい。" : "!! 1以上の節点番号を入力してください。";
                return false;
            }
            if (v > s.counts.n_node) {
                message = "!! 最大節点番号を越えましたので、節点番号を入力して下さい。";
                return false;
            }
        }
    }
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<std::string>& e = edited[r];
        const std::vector<std::string>& was = shown[r];
        if (e.size() < 9 || was.size() < 9) continue;
        MemberRecord& m = s.member_array[std::size_t(live[r] - 1)];
        // Deletion sets only the state; other edits in the same row are dropped.
        if (e[8] == "削除") {
            m.state = -1;
            continue;
        }
        // Controller and direction need no comparison with the shown text: an untouched choice
        // maps back to the value it came from, and an unlisted one gives -1 and is passed over.
        if (const int k = choice_index(CONTROLLERS, e[7]); k >= 0) m.stress_output = k;
        if (e[3] != was[3]) m.i_node = int(cell_number(e[3]));
        if (e[4] != was[4]) m.j_node = int(cell_number(e[4]));
        if (const int k = choice_index(FORCE_DIRECTIONS, e[5]); k >= 0) m.word7 = k;
        if (e[6] != was[6]) m.rotation = float(cell_number(e[6]));
    }
    return true;
}

bool element_label_fits_class(int element_class, const std::string& name)
{
    // Indexed by the class itself: 8 gives 'T'. The blanks at 0 and 4 only hold places, because
    // class 4 is decided before the lookup and class 0 is accepted before it. An empty name
    // compares as '\0' and so fits none of the classes 1 to 11.
    static const char LETTERS[] = " GCB MWSTVRR";
    const char first = name.empty() ? '\0' : name[0];
    if (element_class == 4) return first == 'A' || first == 'P';
    if (element_class < 1 || element_class > 11) return true;
    return first == LETTERS[element_class];
}

namespace {

// A design-time list: its entries between the bars, empty ones kept.
std::vector<std::string> split_choices(const std::string& joined)
{
    // There is one entry more than there are bars: "a||b|" gives "a", "", "b" and "", so a closing
    // bar adds an empty last entry.
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = joined.find('|', from);
        out.push_back(joined.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) return out;
        from = bar + 1;
    }
}

}  // namespace

std::vector<std::pair<int, std::vector<std::string>>> member_panel_choices(const ModelStore& s, int mode,
                                                                           int element_class)
{
    // Built from SENSOR_KINDS so that a picked text matches choice_index exactly. Its six bars
    // give seven entries, three of them empty.
    const std::string sensor = std::string(SENSOR_KINDS[0]) + "|" + SENSOR_KINDS[1] + "||" + SENSOR_KINDS[2] + "||" +
                               SENSOR_KINDS[3] + "|";
    const std::string state = "有効|削除|";
    if (mode == 2) return {{3, split_choices(sensor)}, {4, split_choices(sensor)}, {5, split_choices(sensor)},
                           {6, split_choices(state)}};
    if (mode == 3) {
        const std::string directions = std::string(FORCE_DIRECTIONS[0]) + "|" + FORCE_DIRECTIONS[1] + "|" +
                                       FORCE_DIRECTIONS[2] + "|" + FORCE_DIRECTIONS[3];
        std::string controllers;
        // Each name brings its own bar, so the five controllers give six entries, the last one
        // empty; the directions have no closing bar and give four.
        for (const char* c : CONTROLLERS) controllers += std::string(c) + "|";
        return {{5, split_choices(directions)}, {7, split_choices(controllers)}, {8, split_choices(state)}};
    }
    char first[16];
    // The entry for no element has no colon or name; both the check and cell_number read it as 0.
    std::snprintf(first, sizeof first, "%5d", 0);
    std::string elements = first;
    const int n = std::min<int>(s.counts.n_element, int(s.element_array.size()));
    for (int e = 1; e <= n; ++e) {
        const ElementRecord& r = s.element_array[std::size_t(e - 1)];
        // strnlen stops at the end of the field, so a name that fills it without a terminator is
        // still read correctly.
        const std::string name(r.name, strnlen(r.name, sizeof r.name));
        if (!element_label_fits_class(element_class, name)) continue;
        char entry[64];
        std::snprintf(entry, sizeof entry, "|%5d:%s", e, name.c_str());
        elements += entry;
    }
    // These texts must stay identical to those that member_panel_rows shows and apply_member_panel
    // compares with; a differing spelling would be stored as the other choice.
    return {{1, split_choices(elements)}, {5, split_choices("弾性部材|弾塑性部材")},
            {7, split_choices("部材応力出力|応力出力なし")}};
}

}  // namespace mw

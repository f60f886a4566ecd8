// modelwork/app/logic/setting_panel.cpp, namespace mw::app
#include "modelwork/app/logic/setting_panel.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "modelwork/app/logic/commands.h"
#include "platform/text/numbers.h"
#include "platform/text/text.h"

namespace mw::app {

namespace {

using text::c_format;

std::string real(float v) { return c_format("%.2f", double(v)); }
std::string whole(int v) { return c_format("%d", v); }

// Elements count from 1. A number outside the count or the array gives an empty name, which the
// callers treat as no element. The length is bounded by the field, so a name without a terminator
// is not read past its end.
std::string element_name(const ModelStore& s, int e)
{
    if (e < 1 || e > s.counts.n_element || e > int(s.element_array.size())) return {};
    return std::string(s.element(e).name, strnlen(s.element(e).name, sizeof s.element(e).name - 1));
}

// With `none_text`, element 0 reads as not set, in the same words as the first entry of the
// element list. Otherwise it shows the number 0 with an empty name.
std::string element_cell(const ProgramState& p, bool none_text)
{
    const int e = p.panel.element;
    if (e == 0 && none_text) return c_format("%5d:設定なし", 0);
    return c_format("%5d:", e) + element_name(*p.store, e);
}

const char* const LOAD_SETS[] = {"全荷重", "荷重No.1", "荷重No.2", "荷重No.3"};
const char* const BRACE_PATTERNS[] = {"斜めブレース", "Ｘ型ブレース", "Ｖ型ブレース", "逆Ｖ型ブレース"};
const char* const IMPERFECTIONS[] = {"不整なし", "断面弱軸", "断面強軸"};
// The first text belongs to code -1, so a boundary code is looked up at code + 1. A new code also
// needs the text count in panel_contents and the upper limits in panel_choices.
const char* const BOUNDARIES[] = {"任意", "自由", "固定", "ピン", "Xﾛｰﾗｰ", "Yﾛｰﾗｰ", "XYﾛｰﾗｰ"};
const char* const DOF_HEADERS[] = {"節点変位:\n  u(x)", "節点変位:\n  v(y)", "節点変位:\n  w(z)",
                                   "回転角:\n θx",      "回転角:\n θy",      "回転角:\n θz"};

const char* pick_text(const char* const* texts, int n, int k) { return k >= 0 && k < n ? texts[k] : ""; }

// The unit is looked up before the header is moved away. Each call appends to all three lists,
// which keeps headers, values and units of one column at the same index.
void add(PanelContents& c, std::string header, std::string value)
{
    c.units.push_back(panel_unit(header));
    c.headers.push_back(std::move(header));
    c.values.push_back(std::move(value));
}

// The member columns shared by types 1 and 12-15: element, group, rotation.
// Only a panel shown anew takes the rotation and the element of its kind; a
// refresh after a setting dialog shows what the user chose there.
void member_columns(PanelContents& c, ProgramState& p, const char* element_header, bool shown_anew)
{
    if (shown_anew) {
        const int k = p.display.PanelMemberKind;
        // Kinds 2, 4, 5 and 6 start at -90 degrees, the others at 0.
        p.panel.rotation = (k == 2 || k == 4 || k == 5 || k == 6) ? -90.0f : 0.0f;
        match_panel_element(p);
    }
    add(c, element_header, element_cell(p, false));
    add(c, "選択\nGp番号", whole(p.panel.member_group));
    add(c, "部材\n回転角", real(p.panel.rotation));
}

// These four columns follow the rotation directly on the pages that have them. The member rows of
// panel_value_edited count on that order.
void end_columns(PanelContents& c, const ProgramState& p)
{
    add(c, "i 端\n剛域長", real(p.panel.rigid_zone[0]));
    add(c, "j 端\n剛域長", real(p.panel.rigid_zone[1]));
    add(c, "i 端\nｾﾝ断剛性", real(p.panel.shear_stiffness[0]));
    add(c, "j 端\nｾﾝ断剛性", real(p.panel.shear_stiffness[1]));
}

}  // namespace

// The unit hangs on the exact header text, line break included. A header reworded in
// panel_contents but not here loses its unit, because an unmatched text gives an empty string.
std::string panel_unit(const std::string& header)
{
    static const char* const LENGTHS[] = {"i 端\n剛域長", "j 端\n剛域長", "剛域長さ", "床心はり\n心のずれ", "壁全体幅",
                                          "壁全体\n高さ"};
    static const char* const ANGLES[] = {"部材\n回転角", "局所座標:\n  x回転", "局所座標:\n  y回転", "局所座標:\n  z回転"};
    for (const char* h : LENGTHS)
        if (header == h) return "cm";
    for (const char* h : ANGLES)
        if (header == h) return "度";
    if (header == "第1段階\n節点重量" || header == "第2段階\n節点重量") return "kN";
    // The wall openings' places and sizes, "No.k:" and what follows.
    if (header.rfind("No.", 0) == 0 && header.size() > 5) {
        // Five characters cover "No.", one digit and the colon, so "No.2:Mx" leaves "Mx" and gives
        // kN・cm. A number of two digits would shift the cut and match nothing.
        const std::string part = header.substr(5);
        if (part == "\n位置ｘ" || part == "\n位置ｙ" || part == "幅" || part == "高さ") return "cm";
        if (part == "Px" || part == "Py" || part == "Pz") return "kN";
        if (part == "Mx" || part == "My" || part == "Mz") return "kN・cm";
    }
    return {};
}

// Keeps the selected element when its name suits the member kind, so that the user's choice
// survives a change of page. Otherwise the first element whose name starts with the kind's letter
// is taken. A kind outside 1 to 12 leaves the selection alone.
void match_panel_element(ProgramState& p)
{
    const ModelStore& s = *p.store;
    const int kind = p.display.PanelMemberKind;
    // Indexed by the member kind itself. The leading blank fills place 0, so kind 1 is G, 2 is C
    // and 3 is B.
    static const char* const LETTERS = " GCBAMWSTVRAA";
    if (kind < 1 || kind > 12) return;
    const std::string name = element_name(s, p.panel.element);
    const char letter = LETTERS[kind];
    bool keep = false;
    if (kind == 4) {
        // For kind 4 a name such as "A1" or "P3" stays, while "AM1" does not. The length test
        // comes first because strchr also finds the terminating null, so a missing second letter
        // would count as a match.
        keep = (!name.empty() && name[0] == 'A' && !(name.size() > 1 && std::strchr("MRTV", name[1]))) ||
               (!name.empty() && name[0] == 'P');
    } else if (kind == 12) {
        keep = name.rfind("AA", 0) == 0;
    } else if (kind != 11) {
        keep = !name.empty() && name[0] == letter;
    }
    if (keep) return;
    // Cleared before the search, so a model without a fitting element leaves the panel on 0 and
    // not on an element of another kind.
    p.panel.element = 0;
    for (int e = 1; e <= s.counts.n_element && e <= int(s.element_array.size()); ++e)
        if (s.element(e).name[0] == letter) {
            p.panel.element = e;
            return;
        }
}

// Builds the columns of one page. Their order is a contract: the first add is row 1, and
// panel_value_edited, panel_choices and element_row address the fields by that number, so a column
// inserted here shifts their rows too. The state is not const because a page shown anew may change
// the rotation and the selected element, and pages 16 and 17 reset their choices. An unknown type
// gives empty contents.
PanelContents panel_contents(int type, ProgramState& p, bool shown_anew)
{
    PanelContents c;
    PanelSettings& f = p.panel;
    const CreationSettings& cs = p.creation;
    switch (type) {
    case 1:
    // Types 1 and 12 share rows 1 to 7 and part at row 8, where type 1 has the beam and column
    // divisions and type 12 the isolator divisions.
    case 12:
        c.title = "部材設定";
        member_columns(c, p, "選択\n要素番号", shown_anew);
        end_columns(c, p);
        if (type == 1) {
            add(c, "はり\n分割数", c_format("%2d", cs.beam_divisions));
            add(c, "柱\n分割数", c_format("%2d", cs.column_divisions));
        } else {
            add(c, "免震\n分割数", c_format("%2d", cs.isolator_divisions));
        }
        break;
    case 2:
        c.title = "ブレース部材設定";
        if (shown_anew) match_panel_element(p);
        add(c, "ブレース\n型種別", pick_text(BRACE_PATTERNS, 4, f.brace_pattern));
        add(c, "選択\n要素番号", element_cell(p, true));
        add(c, "選択\nGp番号", whole(f.member_group));
        add(c, "部材\n回転角", real(0.0f));
        end_columns(c, p);
        add(c, "ブレース\n分割数", c_format("%2d", cs.brace_divisions));
        add(c, "形状不整\n方向", pick_text(IMPERFECTIONS, 3, cs.imperfection_axis));
        add(c, "不整量\nL/x", c_format("%.1f", double(cs.imperfection_ratio)));
        break;
    case 3: {
        c.title = "静的荷重設定";
        // Static loads have two sets of six values, so three texts apply here against four on the
        // dynamic page. Both pages share load_set: a 3 chosen for dynamic loads shows as blank
        // here.
        add(c, "設定ファイル", pick_text(LOAD_SETS, 3, f.load_set));
        static const char* const H[] = {"No.1:Px", "No.1:Py", "No.1:Pz", "No.1:Mx", "No.1:My", "No.1:Mz",
                                        "No.2:Px", "No.2:Py", "No.2:Pz", "No.2:Mx", "No.2:My", "No.2:Mz"};
        for (int k = 0; k < 12; ++k) add(c, H[k], c_format("%.4f", double(f.static_loads[k])));
        break;
    }
    case 4: {
        c.title = "動的荷重設定";
        add(c, "設定ファイル", pick_text(LOAD_SETS, 4, f.load_set));
        static const char* const SETS[] = {"No.1:", "No.2:", "No.3:"};
        static const char* const COMPONENTS[] = {"Px", "Py", "Pz", "Mx", "My", "Mz"};
        // Six components per set: k = 7 gives set 7 / 6 = 1 and component 7 % 6 = 1, hence
        // "No.2:Py".
        for (int k = 0; k < 18; ++k)
            add(c, std::string(SETS[k / 6]) + COMPONENTS[k % 6], c_format("%.4f", double(f.dynamic_loads[k])));
        break;
    }
    case 5:
        c.title = "質量設定";
        add(c, "第1段階\n節点重量", real(f.weights[0]));
        add(c, "第2段階\n節点重量", real(f.weights[1]));
        // A dynamic run has two stages, each with its own nodal masses: the
        // first before the ground motion starts, the second the earthquake
        // response; each stage's eigen analysis takes that stage's weights.
        c.note = "第1段階：動的解析の第1段階（地震動の入力前）の節点重量。\n"
                 "第2段階：第2段階（地震応答）の節点重量。各段階の固有値解析はその段階の重量で行います。"
                 "地震応答を解析する節点には第2段階の重量も入力して下さい。";
        c.note_english = "Stage 1: the nodal weight of the first stage of a dynamic run (before the ground motion).\n"
                         "Stage 2: the nodal weight of the second stage (the earthquake response); each stage's "
                         "eigen analysis takes its own weights. Give the nodes of an earthquake response their "
                         "stage 2 weight too.";
        break;
    case 6:
        c.title = "境界設定";
        // The code runs from -1, so the text index is one higher: code 2 shows as " 2:" with the
        // text at index 3.
        add(c, "境界条件", c_format("%2d:", f.boundary_type) + pick_text(BOUNDARIES, 7, f.boundary_type + 1));
        for (int k = 0; k < 6; ++k) add(c, DOF_HEADERS[k], whole(f.fixity[k]));
        add(c, "局所座標:\n  x回転", real(f.local_rotation[0]));
        add(c, "局所座標:\n  y回転", real(f.local_rotation[1]));
        add(c, "局所座標:\n  z回転", real(f.local_rotation[2]));
        break;
    case 7:
        c.title = "剛床設定";
        add(c, "剛床\nGp番号", whole(f.rigid_floor_group));
        break;
    case 8:
        c.title = "節点自由度";
        // The stored codes are shown as they are: -1 to -6 for a ticked box of the dialog, 0 for
        // one left empty.
        for (int k = 0; k < 6; ++k) add(c, DOF_HEADERS[k], whole(f.same_dof[k]));
        break;
    case 9:
        c.title = "床置換材設定";
        if (shown_anew) match_panel_element(p);
        add(c, "選択\n要素番号", element_cell(p, false));
        add(c, "選択\nGp番号", whole(f.member_group));
        add(c, "床心はり\n心のずれ", real(f.floor_offset));
        break;
    case 10:
        c.title = "剛域設定";
        add(c, "剛域長さ", real(f.rigid_zone_length));
        break;
    case 11: {
        c.title = "壁開口　";
        add(c, "壁全体幅", real(f.wall_size[0]));
        add(c, "壁全体\n高さ", real(f.wall_size[1]));
        add(c, "開口数", whole(f.openings));
        static const char* const PARTS[] = {"\n位置ｘ", "\n位置ｙ", "幅", "高さ"};
        // Four values per opening: k = 6 is opening 6 / 4 + 1 = 2 and part 6 % 4 = 2, its width.
        // All sixteen are listed, whatever the number of openings.
        for (int k = 0; k < 16; ++k) add(c, "No." + std::to_string(k / 4 + 1) + ":" + PARTS[k % 4], real(f.opening[k]));
        break;
    }
    case 13:
        c.title = "部材設定";
        member_columns(c, p, "選択\n要素番号", shown_anew);
        add(c, "MTMD\n番号", whole(0));
        break;
    case 14:
        c.title = "部材設定";
        member_columns(c, p, "選択\n要素番号", shown_anew);
        break;
    case 15:
        c.title = "部材設定";
        member_columns(c, p, "選択\n連結要素", shown_anew);
        break;
    case 16:
        c.title = "位置登録";
        // Done at each filling, not just when the page is shown anew, so that the fields agree
        // with the fixed texts added below.
        for (int& s : f.sensor_kind) s = 0;
        add(c, "センサー\nX方向", "なし");
        add(c, "センサー\nY方向", "なし");
        add(c, "センサー\nZ方向", "なし");
        break;
    case 17:
        c.title = "制御器\n登録";
        // The kind, direction and rotation start over at each filling of the page, while the group
        // number keeps its value.
        f.controller_kind = f.control_direction = 0;
        f.controller_rotation = 0.0f;
        add(c, "制御器\n選択", "なし");
        add(c, "制御力\n作用方向", "なし");
        add(c, "部材軸回\n転角(度)", real(f.controller_rotation));
        add(c, "グループ\n番号", whole(f.controller_group));
        break;
    default:
        break;
    }
    return c;
}

// Stores what was typed into one row of a page, with rows counted as panel_contents adds them.
// Rows without a case are ignored, among them those chosen from a list. The result does not say
// whether a value was stored: it is true just for a fixity that was taken. `refused` is written on
// a refusal and otherwise left untouched, so the caller has to clear it beforehand.
bool panel_value_edited(int type, int row, const std::string& text, ProgramState& p, std::string& refused)
{
    PanelSettings& f = p.panel;
    CreationSettings& cs = p.creation;
    // A typed value is taken as the dialogs take it: a whole number where
    // the field is one, a number where it is a real; anything else is
    // refused and leaves the field as it was.
    const std::optional<long long> whole_value = text::parse_integer(text);
    const std::optional<double> real_value = text::parse_real(text);
    // The parser yields a long long, so a number such as 3000000000 parses but does not fit the
    // field. It is refused here, before the cast could change it.
    const bool whole_ok = whole_value && *whole_value >= INT_MIN && *whole_value <= INT_MAX;
    // The limit keeps the cast to float in range: 1e39 is refused. Not-a-number fails the
    // comparison and is refused as well.
    const bool real_ok = real_value && std::fabs(*real_value) <= FLT_MAX;
    const int i = whole_ok ? int(*whole_value) : 0;
    const float r = real_ok ? float(*real_value) : 0.0f;
    auto set_int = [&](int& field) {
        // The comma operator sets the message first and then yields false as the result.
        if (!whole_ok) return refused = "整数を入力してください。", false;
        field = i;
        return true;
    };
    auto set_real = [&](float& field) {
        if (!real_ok) return refused = "数値を入力してください。", false;
        field = r;
        return true;
    };
    // The member rows shared by the member pages: group, rotation, rigid
    // zones and shear stiffnesses from row `first` on.
    auto member_rows = [&](int first, int last) {
        // The offset makes pages with different first rows share one mapping. On page 1 (first =
        // 2) row 5 gives k = 3, the rigid zone at the J end. On page 2 (first = 3) row 7 gives k =
        // 4, the first shear stiffness.
        const int k = row - first;
        if (row < first || row > last) return false;
        if (k == 0) set_int(f.member_group);
        else if (k == 1) set_real(f.rotation);
        else if (k <= 3) set_real(f.rigid_zone[k - 2]);
        else set_real(f.shear_stiffness[k - 4]);
        // True means that the row was one of these, even when its value was refused, so the caller
        // looks no further.
        return true;
    };
    switch (type) {
    case 1:
        if (member_rows(2, 7)) break;
        if (row == 8) set_int(cs.beam_divisions);
        if (row == 9) set_int(cs.column_divisions);
        break;
    case 2:
        if (member_rows(3, 8)) break;
        if (row == 9) set_int(cs.brace_divisions);
        // Row 10 between these two is the direction of the imperfection, which is picked from a
        // list and stored by panel_choice_made.
        if (row == 11) set_real(cs.imperfection_ratio);
        break;
    case 3:
        if (row >= 2 && row <= 13) set_real(f.static_loads[row - 2]);
        break;
    case 4:
        if (row >= 2 && row <= 19) set_real(f.dynamic_loads[row - 2]);
        break;
    case 5:
        if (row >= 1 && row <= 2) set_real(f.weights[row - 1]);
        break;
    case 6:
        // The rows of the fixities return directly, so a refused number gives false and a stored
        // one true. The rotations below report nothing.
        if (row >= 2 && row <= 7) return set_int(f.fixity[row - 2]);
        if (row >= 8 && row <= 10) set_real(f.local_rotation[row - 8]);
        break;
    case 7:
        if (row == 1) set_int(f.rigid_floor_group);
        break;
    case 8:
        if (row >= 1 && row <= 6) set_int(f.same_dof[row - 1]);
        break;
    case 9:
        if (row == 2) set_int(f.member_group);
        if (row == 3) set_real(f.floor_offset);
        break;
    case 10:
        if (row == 1) set_real(f.rigid_zone_length);
        break;
    case 11:
        if (row == 1 || row == 2) set_real(f.wall_size[row - 1]);
        if (row == 3) set_int(f.openings);
        if (row >= 4 && row <= 19) set_real(f.opening[row - 4]);
        break;
    case 12:
        // Whatever is not row 8 is finished here, so the code below deals with the isolator
        // divisions alone.
        if (member_rows(2, 7) || row != 8) break;
        // The division ratios and elements hold 11 entries: a count beyond
        // them is refused like one of none.
        if (!whole_ok || i <= 0 || i > int(cs.isolator_ratios.size())) {
            refused = "!! 免震部材の分割数が不正です。";
            break;
        }
        // One division confirmed as one keeps its ratio and element. Any other accepted count
        // starts the division afresh, even when it equals the present one.
        if (i == 1 && cs.isolator_divisions == 1) break;
        // The length is shared out evenly: 4 divisions give four ratios of 0.25 and clear four
        // elements. Entries beyond the new count keep their old values.
        for (int k = 0; k < i; ++k) {
            cs.isolator_ratios[std::size_t(k)] = 1.0f / float(i);
            cs.isolator_elements[std::size_t(k)] = 0;
        }
        cs.isolator_divisions = i;
        break;
    case 13:
    case 14:
    case 15:
        // These pages have just the group and the rotation in common with the member rows, so the
        // range ends at row 3.
        member_rows(2, 3);
        break;
    case 17:
        if (row == 3) set_real(f.controller_rotation);
        if (row == 4) set_int(f.controller_group);
        break;
    default:
        break;
    }
    return false;
}

// The filter of the element list: whether a name belongs to a member kind by its first one or two
// letters. Kind 0 lets every name through, an empty one too. A kind without a rule lets none
// through.
bool match_element_prefix(int kind, const std::string& name)
{
    const char first = name.empty() ? '\0' : name[0];
    const char second = name.size() > 1 ? name[1] : '\0';
    // The test for a null second letter is needed because strchr would find the terminator of the
    // list, and a name of the single letter A would pass as a device.
    const bool a_device = first == 'A' && second != '\0' && std::strchr("BMRT", second) != nullptr;
    switch (kind) {
    case 0: return true;
    // "P2" and "A1" belong to kind 4, while "AM1" falls to kind 20.
    case 4: return first == 'P' || (first == 'A' && !a_device);
    case 11: return first == 'A' && second == 'S';
    case 12: return first == 'A' && second == 'A';
    case 20: return a_device;
    default: break;
    }
    // Place 4 is blank because kind 4 has been answered above. The bounds are tested before the
    // index is used.
    static const char LETTERS[] = " GCB MWSTVR";
    return kind >= 1 && kind <= 10 && kind != 4 && first == LETTERS[kind];
}

namespace {

const char* const SENSOR_KINDS[] = {"なし", "変位", "速度", "変位と速度"};
const char* const CONTROLLER_KINDS[] = {"なし", "AMD", "SA免振", "Aブレース", "A連結制振"};
const char* const FORCE_DIRECTIONS[] = {"なし", "u方向", "v方向", "w方向"};

// A list of fixed texts whose index is the value stored.
PanelChoices indexed(const char* const* texts, int n, int value)
{
    PanelChoices c;
    for (int k = 0; k < n; ++k) {
        c.entries.emplace_back(texts[k]);
        c.values.push_back(k);
    }
    // A value outside the list selects no entry, so nothing wrong is shown as chosen.
    c.current = value >= 0 && value < n ? value : -1;
    return c;
}

// Tells which row holds the selected element: row 1 on the member and floor pages, row 2 on the
// brace page, where the bracing pattern comes first.
bool element_row(int type, int row)
{
    return (row == 1 && (type == 1 || type == 9 || (type >= 12 && type <= 15))) || (type == 2 && row == 2);
}

}  // namespace

// Gives the list of one row, with entries and stored values at matching indices. A row without a
// list gives an empty one, and panel_choice_made relies on that to turn such rows away.
PanelChoices panel_choices(int type, int row, const ProgramState& p)
{
    const PanelSettings& f = p.panel;
    if (element_row(type, row)) {
        const ModelStore& s = *p.store;
        PanelChoices c;
        c.entries.push_back(c_format("%5d:設定なし", 0));
        c.values.push_back(0);
        for (int e = 1; e <= s.counts.n_element && e <= int(s.element_array.size()); ++e) {
            const std::string name = element_name(s, e);
            // Skipped elements make positions and numbers differ, which is why the values are kept
            // beside the entries. With G, C and G elements and kind 1, the values are 0, 1 and 3,
            // so index 2 means element 3.
            if (s.element(e).state == -1 || !match_element_prefix(p.display.PanelMemberKind, name)) continue;
            c.entries.push_back(c_format("%5d:", e) + name);
            c.values.push_back(e);
        }
        // The entry of the element selected, wherever the filter puts it.
        const auto at = std::find(c.values.begin(), c.values.end(), f.element);
        c.current = at == c.values.end() ? -1 : int(at - c.values.begin());
        return c;
    }
    if (type == 2 && row == 1) return indexed(BRACE_PATTERNS, 4, f.brace_pattern);
    if (type == 2 && row == 10) return indexed(IMPERFECTIONS, 3, p.creation.imperfection_axis);
    if ((type == 3 || type == 4) && row == 1) return indexed(LOAD_SETS, type == 3 ? 3 : 4, f.load_set);
    if (type == 6 && row == 1) {
        PanelChoices c;
        // Codes -1 to 5 fill places 0 to 6, so the current entry is the code plus one.
        for (int code = -1; code <= 5; ++code) {
            c.entries.push_back(c_format("%2d:", code) + BOUNDARIES[code + 1]);
            c.values.push_back(code);
        }
        c.current = f.boundary_type >= -1 && f.boundary_type <= 5 ? f.boundary_type + 1 : -1;
        return c;
    }
    if (type == 16 && row >= 1 && row <= 3) return indexed(SENSOR_KINDS, 4, f.sensor_kind[row - 1]);
    if (type == 17 && row == 1) return indexed(CONTROLLER_KINDS, 5, f.controller_kind);
    if (type == 17 && row == 2) return indexed(FORCE_DIRECTIONS, 4, f.control_direction);
    return {};
}

PanelChoices panel_edit_starting(int type, int row, ProgramState& p)
{
    // An empty model cannot hold the element selected earlier. Clearing it before the list is
    // built makes the entry for none the current one.
    if (element_row(type, row) && p.store->counts.n_element <= 0) p.panel.element = 0;
    return panel_choices(type, row, p);
}

// Stores the entry picked from a row's list. The list is built again from the state, so `index` is
// right only while the elements and the member kind are as they were when the list was shown. The
// result is true for a boundary condition and false for everything else, stored or not.
bool panel_choice_made(int type, int row, int index, ProgramState& p)
{
    const PanelChoices c = panel_choices(type, row, p);
    if (index < 0 || index >= int(c.values.size())) return false;
    const int v = c.values[std::size_t(index)];
    PanelSettings& f = p.panel;
    if (element_row(type, row)) {
        if (p.store->counts.n_element > 0) f.element = v;
    } else if (type == 2 && row == 1) {
        f.brace_pattern = v;
        // The pattern is kept in the model's counts as well as in the panel, and both have to
        // change together.
        p.store->counts.brace_pattern = v;
    } else if (type == 2 && row == 10) {
        p.creation.imperfection_axis = v;
    } else if (type == 3 || type == 4) {
        // No row test is needed: on the load pages just row 1 has a list, and other rows have left
        // at the index check.
        f.load_set = v;
    } else if (type == 6) {
        f.boundary_type = v;
        return true;
    } else if (type == 16) {
        f.sensor_kind[row - 1] = v;
    } else if (type == 17) {
        (row == 1 ? f.controller_kind : f.control_direction) = v;
    }
    return false;
}

// Switches to a page and tells whether it has to be filled anew. The same page counts as new when
// the member kind has changed since, because its element and rotation depend on the kind.
bool show_panel(PanelState& state, int type, ProgramState& p)
{
    if (state.type == type && state.kind == p.display.PanelMemberKind) return false;
    if (type == 2) p.display.PanelMemberKind = 3;
    if (type == 9) p.display.PanelMemberKind = 7;
    state.type = type;
    // Taken after pages 2 and 9 have set their own kind. Were the earlier kind remembered, the
    // next call for the same page would see a difference and report it as new again.
    state.kind = p.display.PanelMemberKind;
    return true;
}

// The code carries the action in its hundreds: 103 is the registration of braces, with kind 3 and
// page 2, and 303 their deletion, with the same page and kind -1. A code that matches no row, such
// as 118, gives the default caption.
EditModeCaption edit_mode_caption(int code)
{
    struct Row {
        int code;
        const char* registration;
        int kind;
        int panel;
        const char* deletion;
    };
    static constexpr Row ROWS[] = {
        {1, "はり登録\n処理実行", 1, 1, "はり消去"},
        {2, "柱登録", 2, 1, "柱消去"},
        {3, "ブレース登録", 3, 2, "ブレース消去"},
        {4, "せん断部材登録", 4, 1, "せん断部材消去"},
        {5, "免震部材登録", 5, 12, "免震部材消去"},
        {6, "節点登録", 0, 0, "節点消去"},
        {7, "動的荷重設定", 0, 4, "動的荷重消去"},
        {8, "質量設定", 0, 5, "質量消去"},
        {9, "境界設定", 0, 6, "境界消去"},
        {10, "剛床設定", 0, 7, "剛床消去"},
        {11, "静的荷重設定", 0, 3, "静的荷重消去"},
        {12, "同一変位節点設定", 0, 8, "同一変位節点消去"},
        {13, "壁設定", 6, 1, "壁消去"},
        {14, "床置換要素設定", 7, 9, "床置換材消去"},
        {15, "部材剛域設定", 7, 10, "部材剛域消去"},
        {16, "応力出力部材設定", 7, 0, "応力部材出力削除"},
        {17, "壁開口部設定", 6, 11, "壁開口部消去"},
        {19, "TMD部材登録", 8, 13, "TMD・MTMD部材消去"},
        {20, "制振部材登録", 9, 14, "制振Mxwell部材消去"},
        {21, "連結制振部材登録", 10, 15, "連結制振部材消去"},
        {22, "センサー位置仮想点登録", 0, 16, "センサー位置仮想点消去"},
        {23, "制御器位置登録", 0, 17, "制御器位置消去"},
    };
    for (const Row& r : ROWS) {
        if (code == 100 + r.code) return {r.registration, r.kind, r.panel};
        if (code == 300 + r.code) return {r.deletion, -1, r.panel};
    }
    return {};
}

// The last value of each button is its page, numbered as in panel_contents.
std::vector<PanelButton> panel_buttons()
{
    return {{1091, "部材", "Member", 1}, {1092, "筋交", "Brace", 2},    {1017, "静荷", "Static", 3},
            {1018, "動荷", "Dynamic", 4}, {1016, "質量", "Mass", 5},     {1089, "境界", "Boundary", 6},
            {1019, "剛床", "Rigid floor", 7}, {1093, "床", "Floor", 9}};
}

// Gives the command that brings the armed mode in line with the load or mass page shown, or 0 when
// nothing has to change. With mode 11 armed, page 5 gives ID_MASS and page 3 gives 0, as it is
// that mode's own page.
int load_mode_command(int panel_type, int edit_armed, int edit_mode)
{
    // The modes whose picks store the values of a node page, and the page
    // each one shows.
    struct NodePage { int type, mode, command; };
    static constexpr NodePage PAGES[] = {{3, 11, ID_STATIC_LOAD}, {4, 7, ID_NODAL_LOAD}, {5, 8, ID_MASS}};
    if (!edit_armed) return 0;
    const NodePage* button = nullptr;
    bool node_mode = false;
    for (const NodePage& g : PAGES) {
        if (g.type == panel_type) button = &g;
        // Collected over the whole table, because the armed mode may stand in another row than the
        // page. It limits the switch to these three modes, so that an armed member mode stays as
        // it is.
        node_mode = node_mode || g.mode == edit_mode;
    }
    if (!button || !node_mode || button->mode == edit_mode) return 0;
    return button->command;
}

}  // namespace mw::app

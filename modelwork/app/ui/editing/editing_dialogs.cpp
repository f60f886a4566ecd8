// modelwork/app/ui/editing/editing_dialogs.cpp, namespace mw::app
#include "modelwork/app/ui/editing/editing_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "modelwork/editing/info_panels.h"
#include "modelwork/editing/node_edits.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"

#include <QComboBox>

namespace mw::app {

using ui::pick;

namespace {

// The fixity boxes in the order of the fixities u, v, w, θx, θy, θz.
const int FIXITY_BOXES[6] = {1071, 1072, 1016, 1018, 1019, 1020};

// The codes start at -1, so an entry's place in the list is its code + 1: code -1 is index 0 and
// code 5 is index 6. The dialog's methods convert with this offset in both directions, and a code
// added in front would shift them.
std::vector<std::string> boundary_entries()
{
    std::vector<std::string> out;
    for (int code = -1; code <= 5; ++code) {
        char text[32];
        std::snprintf(text, sizeof text, "%d:%s", code, boundary_type_name(code));
        out.push_back(text);
    }
    return out;
}

}  // namespace

BoundaryDialog::BoundaryDialog() : ui::Dialog(174, pick("境界条件の設定", "Boundary Conditions"))
{
    combo(1000, pick("境界条件", "Boundary"), boundary_entries());
    next_row();
    const char* names[6] = {"u(x)", "v(y)", "w(z)", "θx", "θy", "θz"};
    for (int k = 0; k < 6; ++k) check(FIXITY_BOXES[k], names[k]);
    next_row();
    edit(1028, pick("X軸回転角：", "Turn about X:"));
    next_row();
    edit(1029, pick("Ｙ軸回転角：", "Turn about Y:"));
    next_row();
    edit(1030, pick("Ｚ軸回転角：", "Turn about Z:"));
    next_row();
    ok_cancel();
    // Boxes and list describe the same fixities, so a change on either side is carried to the
    // other: boxes_changed derives the type from the boxes, and type_chosen sets the boxes from
    // the type.
    for (int id : FIXITY_BOXES) on_button(id, [this] { boxes_changed(); });
    on_change(1000, [this] { type_chosen(); });
    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 0; k < 3; ++k) ui::ddx_real(dx, 1028 + k, angles[k]);
        int boxes[6];
        for (int k = 0; k < 6; ++k) {
            // A nonzero fixity shows as a ticked box, whatever its value, while saving writes -1
            // for ticked and 0 for clear. A fixity of 1 therefore comes back as -1 after OK.
            boxes[k] = fixity[k] != 0 ? 1 : 0;
            ui::ddx_check(dx, FIXITY_BOXES[k], boxes[k]);
        }
        // On loading, or when a field was refused, fixity and boundary_type stay as they were;
        // they change together or not at all.
        if (!dx.save() || dx.failed()) return;
        for (int k = 0; k < 6; ++k) fixity[k] = boxes[k] == 1 ? -1 : 0;
        // The type is worked out again from the saved fixities and not read from the list, so the
        // two cannot disagree.
        boundary_type = BOUNDARY_TYPE(fixity);
    });
}

bool BoundaryDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The list is not part of the exchange, so it is set here from the fixities.
    set_combo_index(1000, BOUNDARY_TYPE(fixity) + 1);
    return ok;
}

// Works on a local copy of the boxes, so fixity itself is untouched until the exchange saves.
void BoundaryDialog::boxes_changed()
{
    std::int32_t f[6];
    for (int k = 0; k < 6; ++k) f[k] = checked(FIXITY_BOXES[k]) == 1 ? -1 : 0;
    set_combo_index(1000, BOUNDARY_TYPE(f) + 1);
}

// Fills the boxes from the preset of the chosen type. When BOUNDARY_PRESET reports that the code
// has none, the boxes are left alone.
void BoundaryDialog::type_chosen()
{
    // "任意" keeps the boxes.
    const int code = combo_index(1000) - 1;
    std::int32_t f[6];
    if (!BOUNDARY_PRESET(code, f)) return;
    for (int k = 0; k < 6; ++k) set_check(FIXITY_BOXES[k], f[k] != 0 ? 1 : 0);
    // The list is set once more after the boxes, so that it ends on the chosen code whatever
    // happened to it while they were being set.
    set_combo_index(1000, code + 1);
}

LoadDialog::LoadDialog() : ui::Dialog(176, pick("荷重設定", "Loads"))
{
    const char* rows[5] = {"静的荷重NO1", "静的荷重NO2", "動的荷重NO1", "動的荷重NO2", "動的荷重NO3"};
    const char* columns[6] = {"Px(kN)", "Py(kN)", "Pz(kN)", "Mx(kNcm)", "My(kNcm)", "Mz(kNcm)"};
    // The empty label takes the corner above the row names, so that the six headings stand over
    // their columns.
    label("");
    for (const char* c : columns) label(c);
    next_row();
    for (int r = 0; r < 5; ++r) {
        label(rows[r]);
        for (int c = 0; c < 6; ++c) edit(control(r, c), {}, 8);
        next_row();
    }
    ok_cancel();
    // The same control(r, c) numbering creates the fields and exchanges them, so loads[r][c]
    // belongs to the field in row r and column c; a change to the numbering must keep the 30
    // fields distinct.
    set_exchange([this](ui::DataExchange& dx) {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c) ui::ddx_real(dx, control(r, c), loads[r][c]);
    });
}

MassDialog::MassDialog() : ui::Dialog(220, pick("節点質量項の設定", "Node Weights"))
{
    edit(1031, pick("擬似的静的解析用：", "Pseudo-static analysis:"));
    label("kN");
    next_row();
    edit(1032, pick("動的解析用：", "Dynamic analysis:"));
    label("kN");
    next_row();
    span_next(0);
    label(pick("ここでは、1節点あたりの重量（kN）を設定してください。質量には、システムが自動的に変換します。",
               "Give the weight per node (kN); the system converts it into a mass."));
    next_row();
    ok_cancel();
    // The weights are exchanged in kN as typed; the conversion into a mass is not done in this
    // dialog.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_real(dx, 1031, weights[0]);
        ui::ddx_real(dx, 1032, weights[1]);
    });
}

MemberSettingsDialog::MemberSettingsDialog(int element_count)
    : ui::Dialog(215, pick("部材設定用パネル", "Member Settings")), element_count_(element_count)
{
    edit(1031, pick("選択要素番号：", "Element:"));
    next_row();
    edit(1032, pick("選択グループ番号：", "Group:"));
    next_row();
    edit(1037, pick("部材軸回転角：", "Axis rotation:"));
    next_row();
    edit(1033, pick("i　端剛域長さ：", "Rigid zone at i:"));
    next_row();
    edit(1034, pick("j　端剛域長さ：", "Rigid zone at j:"));
    next_row();
    edit(1035, pick("i　端せん断剛性：", "Shear stiffness at i:"));
    next_row();
    edit(1036, pick("ｊ　端せん断剛性：", "Shear stiffness at j:"));
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        // This exchange has to come before the check, because on saving it is what puts the typed
        // number into element. With an element_count_ of 5 the numbers 0 to 5 pass, while -1 and 6
        // are refused; on loading there is no check.
        ui::ddx_int(dx, 1031, element);
        // The members made next take this element: it must be one of the
        // model's (0 for none).
        if (dx.save() && !dx.failed() && (element < 0 || element > element_count_)) {
            char text[96];
            std::snprintf(text, sizeof text, "!! 要素番号「%d」が存在しません。", element);
            dx.fail(text);
        }
        ui::ddx_int(dx, 1032, group);
        ui::ddx_real(dx, 1037, rotation);
        ui::ddx_real(dx, 1033, rigid_zone[0]);
        ui::ddx_real(dx, 1034, rigid_zone[1]);
        ui::ddx_real(dx, 1035, shear_stiffness[0]);
        ui::ddx_real(dx, 1036, shear_stiffness[1]);
    });
}

MemberKindsDialog::MemberKindsDialog() : ui::Dialog(212, pick("節点・部材の表示項目変更", "Member Kinds Shown"))
{
    const char* names[7][2] = {{"柱", "Columns"},
                               {"ｘ方向はり", "X beams"},
                               {"ｙ方向はり", "Y beams"},
                               {"ブレース", "Braces"},
                               {"免震・制振", "Isolators and dampers"},
                               {"せん断部材", "Shear members"},
                               {"アクティブ制御器やその他の部材", "Active controllers and others"}};
    // The boxes have consecutive numbers from 1012 to 1018 in the order of the names, and the
    // exchange below relies on that to pair box 1012 + k with shown[k].
    for (int k = 0; k < 7; ++k) {
        check(1012 + k, pick(names[k][0], names[k][1]));
        next_row();
    }
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 0; k < 7; ++k) ui::ddx_check(dx, 1012 + k, shown[std::size_t(k)]);
    });
}

// Copies the seven boxes into the kinds 1 to 7, one place further on: boxes[0] goes to
// kind_shown[1] and boxes[6] to kind_shown[7]. The entries 0, 8, 9, 11 and 12 keep their values.
void store_member_kinds(std::array<int, 13>& kind_shown, const std::array<int, 7>& boxes)
{
    // Any box value other than 1 counts as not shown, so the flags end up as 0 or 1.
    for (int k = 1; k <= 7; ++k) kind_shown[std::size_t(k)] = boxes[std::size_t(k - 1)] == 1 ? 1 : 0;
    // Kind 10 has no box of its own and follows kind 5, so this must come after the loop: boxes[4]
    // = 1 switches on both 5 and 10.
    kind_shown[10] = kind_shown[5];
}

StructureTitleDialog::StructureTitleDialog() : ui::Dialog(219, pick("構造ファイルのタイトル", "Structure File Title"))
{
    edit(1001, pick("タイトル行数", "Title lines"), 4);
    button(1014, pick("内容変更", "Change"));
    next_row();
    for (int k = 0; k < 8; ++k) {
        span_next(0);
        edit(1044 + k, {}, 60);
        next_row();
    }
    ok_cancel();
    // The count and the lines start locked. This button unlocks the count and then as many lines
    // as it allows; from there on, a change of the count adjusts the lines.
    on_button(1014, [this] {
        enable(1001, true);
        enable_lines();
    });
    on_change(1001, [this] { enable_lines(); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1001, count);
        ui::ddv_range(dx, count, 0, 8);
        // The eight lines are exchanged whatever the count is, so a line beyond it may still hold
        // text; count says how many belong to the title.
        for (int k = 0; k < 8; ++k) ui::ddx_text(dx, 1044 + k, lines[std::size_t(k)]);
    });
}

// Takes the title from the store into the dialog's fields, so it has to run before the dialog is
// shown. Lines past the count are not cleared here.
void StructureTitleDialog::load_title(const ModelStore& s)
{
    // The count is held to the eight lines the dialog has: a stored 12 becomes 8 and a negative
    // count becomes 0.
    count = std::clamp(s.counts.title_count, 0, 8);
    // The stored vector may be shorter than the count, so both limit the loop; the lines without a
    // stored entry keep their present text.
    for (int k = 0; k < count && k < int(s.structure_title.size()); ++k) {
        // The trailing blanks are cut from a copy, and a line made of blanks alone becomes empty.
        std::string line = s.structure_title[std::size_t(k)];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines[std::size_t(k)] = line;
    }
}

bool StructureTitleDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    enable(1001, false);
    for (int k = 0; k < 8; ++k) enable(1044 + k, false);
    return ok;
}

// Enables as many lines as the count field says. It reads the field's text and not count, which
// gets the typed number when the exchange saves.
void StructureTitleDialog::enable_lines()
{
    const std::optional<long long> n = ui::parse_integer(text(1001));
    // An empty field, text that is not a number, or a number outside 0 to 8 enables no line.
    // Typing 3 enables 1044 to 1046 and disables the other five.
    const int lines_on = n && *n >= 0 && *n <= 8 ? int(*n) : 0;
    for (int k = 0; k < 8; ++k) enable(1044 + k, k < lines_on);
}

StressOutputDialog::StressOutputDialog(const std::vector<std::string>& storey_names, const std::vector<std::string>& floors,
                                       const std::vector<std::string>& x_lines, const std::vector<std::string>& y_lines)
    : ui::Dialog(384, pick("ファイバー応力出力部材の選択", "Members Writing Fibre Stresses")), x_lines_(x_lines),
      y_lines_(y_lines)
{
    begin_group(pick("処理方法", "Start from"));
    radio(1701, pick("現在の状態", "The current state"), true);
    radio(1008, pick("全部材出力設定", "Output for all members"));
    radio(1007, pick("全部材出力削除", "No output for any member"));
    end_group();
    next_row();
    const char* clears[4] = {"柱部材削除", "X方向はり部材削除", "Y方向はり部材削除", "その他の部材削除"};
    const char* sets[4] = {"柱部材設定", "X方向はり部材設定", "Y方向はり部材設定", "その他の部材設定"};
    begin_group(pick("詳細選択", "Details"));
    // The four member classes share one numbering: class k has its clear box at 1702 + k, its set
    // box at 1706 + k and its range at 1710 + 2k and 1711 + 2k. For the Y beams, k = 2, these are
    // 1704, 1708, 1714 and 1715.
    for (int k = 0; k < 4; ++k) {
        check(1702 + k, clears[k]);
        check(1706 + k, sets[k]);
        // Columns are chosen by storey, the three other classes by floor, so equal indices in
        // these lists can mean different levels.
        const std::vector<std::string>& names = k == 0 ? storey_names : floors;
        combo(1710 + 2 * k, pick("下側の階、層", "Lower storey"), names);
        combo(1711 + 2 * k, pick("上側の階、層", "Upper storey"), names);
        next_row();
    }
    end_group();
    next_row();
    begin_group(pick("通りの選択", "Lines"));
    radio(1006, pick("全通り", "All lines"), true);
    radio(1009, pick("X方向通り全て", "All X lines"));
    radio(1010, pick("Y方向通り全て", "All Y lines"));
    radio(1011, pick("X方向通り選択", "Chosen X lines"));
    radio(1012, pick("Ｙ方向通り選択", "Chosen Y lines"));
    next_row();
    // Both lists start empty, because their entries depend on the direction; selection_changed
    // fills them.
    combo(1718, pick("下側の通り", "Lower line"), {});
    combo(1719, pick("上側の通り", "Upper line"), {});
    end_group();
    next_row();
    span_next(0);
    label("１：下側、上側とは、下側から上側までの通り、階、層に対し、選択項目が適用されます。");
    next_row();
    span_next(0);
    label("２：上側は下側の値より上位の値としてください。下位の値を設定した場合は下側の値にのみ適用されます。");
    next_row();
    span_next(0);
    label("３：通りを選択した場合、全部材設定や削除、及び詳細選択項目はこの通りに対して適用されます。");
    next_row();
    ok_cancel();
    set_text(ui::IDOK, pick("設定開始", "Start"));
    set_text(ui::IDCANCEL, pick("キャンセル", "Cancel"));
    for (int id : {1701, 1008, 1007}) on_button(id, [this] { mode_changed(); });
    for (int id : {1006, 1009, 1010, 1011, 1012}) on_button(id, [this] { selection_changed(); });
    // Runs over the clear boxes and then the set boxes, and k % 4 gives the class of either. Box
    // 1708 is k = 6, class 2, so it enables the range 1714 and 1715.
    for (int k = 0; k < 8; ++k)
        on_button(1702 + k, [this, k] {
            const int cls = k % 4;
            enable(1710 + 2 * cls, true);
            enable(1711 + 2 * cls, true);
        });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1701, mode);
        ui::ddx_radio(dx, 1006, selection);
        for (int k = 0; k < 4; ++k) {
            ui::ddx_check(dx, 1702 + k, clear[std::size_t(k)]);
            ui::ddx_check(dx, 1706 + k, set[std::size_t(k)]);
            // The ranges are exchanged as positions in the name lists, counted from 0, and not as
            // names. The caller must read them against the same lists it passed in.
            ui::ddx_combo_index(dx, 1710 + 2 * k, storeys[std::size_t(k)][0]);
            ui::ddx_combo_index(dx, 1711 + 2 * k, storeys[std::size_t(k)][1]);
        }
        ui::ddx_combo_index(dx, 1718, lines[0]);
        ui::ddx_combo_index(dx, 1719, lines[1]);
    });
}

bool StressOutputDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The ranges start on their first entry and locked; pressing one of a class's two boxes
    // unlocks its pair.
    for (int id = 1710; id <= 1717; ++id) {
        set_combo_index(id, 0);
        enable(id, false);
    }
    enable(1718, false);
    enable(1719, false);
    return ok;
}

// Locks the detail boxes that would repeat the starting point: after output for all members there
// is nothing left to set, and after removing it everywhere there is nothing left to clear. From
// the current state both kinds are open.
void StressOutputDialog::mode_changed()
{
    const int m = checked(1008) == 1 ? 1 : checked(1007) == 1 ? 2 : 0;
    for (int k = 0; k < 4; ++k) {
        enable(1702 + k, m != 2);
        enable(1706 + k, m != 1);
    }
}

void StressOutputDialog::selection_changed()
{
    const bool x = checked(1011) == 1, y = checked(1012) == 1;
    for (int id : {1718, 1719}) {
        enable(id, x || y);
        // With no single direction chosen, the two lists are just locked and keep the entries they
        // had.
        if (!x && !y) continue;
        // The chosen direction's line labels.
        if (auto* c = qobject_cast<QComboBox*>(control(id))) {
            c->clear();
            for (const std::string& name : x ? x_lines_ : y_lines_) c->addItem(ui::to_q(name));
        }
        // An index from before the refill would refer to the other direction's lines, so both
        // lists go back to the first.
        set_combo_index(id, 0);
    }
}

namespace {

// These texts are both what the grid shows and what on_ok compares to decide about a row, so the
// two uses must share this table. Its order is: in force, change, delete.
const char* const FLOOR_STATES[3] = {"有効", "変更", "削除"};
// The places here are the column numbers that on_init and on_ok use: 2 and 3 hold the real values,
// 4 the member, 5 the node count, and 6 to 9 the corners.
const char* const FLOOR_HEADERS[10] = {"床番号", "状態変更", "床版厚", "軸芯ずれ", "部材番号",
                                       "節点数", "節点番号１", "節点番号２", "節点番号３", "節点番号４"};

}  // namespace

FloorDataDialog::FloorDataDialog(ModelStore& s)
    : ui::Dialog(286, pick("床表示用データの削除・変更", "Floor Data")), s_(s)
{
    span_next(0);
    // The grid is created with its heading row alone; on_init gives it its size once the floors to
    // show are known.
    grid(1524, 1, 10, 1, 0);
    next_row();
    span_next(0);
    label("節点数は変更できません");
    next_row();
    span_next(0);
    label("値を変更する場合は、該当床番号の「状態変更」の欄で、変更を選択して下さい。ただし、ここでは、削除は使用しないで下さい。");
    next_row();
    button(ui::IDOK, "実施");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
}

// Lists the floors whose state is 1. shown_ keeps the array index of each row, which on_ok needs
// to find the record again: with the states 1, -1, 1 it holds 0 and 2, and the rows show the floor
// numbers 1 and 3.
bool FloorDataDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    shown_.clear();
    // The smaller of the recorded count and the array's size is used, so a count beyond the array
    // does not lead past its end.
    const int n = std::min<int>(s_.counts.n_floor, int(s_.floor_array.size()));
    for (int f = 0; f < n; ++f)
        if (s_.floor_array[std::size_t(f)].state == 1) shown_.push_back(f);
    ui::Grid g = grid_view(1524);
    // The additional row is for the headings, which is why data row 0 is grid row 1 here and in
    // on_ok.
    g.set_size(int(shown_.size()) + 1, 10, 1, 0);
    for (int c = 0; c < 10; ++c) g.set_text(0, c, FLOOR_HEADERS[c]);
    char text[64];
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        const FloorRecord& r = s_.floor_array[std::size_t(shown_[row])];
        const int gr = int(row) + 1;
        std::snprintf(text, sizeof text, "%d", shown_[row] + 1);
        g.set_text(gr, 0, text);
        g.set_text(gr, 1, FLOOR_STATES[0]);
        std::snprintf(text, sizeof text, "%f", r.thickness);
        g.set_text(gr, 2, text);
        std::snprintf(text, sizeof text, "%f", r.offset);
        g.set_text(gr, 3, text);
        std::snprintf(text, sizeof text, "%d", r.panel_member);
        g.set_text(gr, 4, text);
        std::snprintf(text, sizeof text, "%d", r.count);
        g.set_text(gr, 5, text);
        // Only the record's own corners: the entries behind them are the
        // next floor's.
        for (int k = 0; k < 4; ++k) {
            // A record's corners lie one after another from first. With first = 4 and count = 3
            // the columns show the entries 4, 5 and 6, and the fourth stays blank.
            const int at = r.first + k;
            const bool own = k < r.count && at >= 0 && at < int(s_.floor_node_list.size());
            if (own) std::snprintf(text, sizeof text, "%d", s_.floor_node_list[std::size_t(at)]);
            g.set_text(gr, 6 + k, own ? text : "");
        }
    }
    lists_.attach(g, {{1, {FLOOR_STATES[0], FLOOR_STATES[1], FLOOR_STATES[2]}}}, {});
    return ok;
}

// Works in two passes, first checking and then writing, so that a bad number in a late row cannot
// leave earlier floors already changed in the store.
void FloorDataDialog::on_ok()
{
    ui::Grid g = grid_view(1524);
    // The rows to be changed are read whole: each of their numbers is
    // checked before any row is written, as the dialogs check theirs.
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        const int gr = int(row) + 1;
        if (g.text(gr, 1) != FLOOR_STATES[1]) continue;
        const FloorRecord& r = s_.floor_array[std::size_t(shown_[row])];
        // Whole numbers are needed in column 4 and in the corners the floor has: for a count of 3
        // these are the columns 4, 6, 7 and 8. The node count in column 5 is not read back.
        std::vector<int> whole{4};
        for (int k = 0; k < r.count && k < 4; ++k) whole.push_back(6 + k);
        const char* refused = nullptr;
        // The first refusal found is kept, and the later checks are skipped once refused is set.
        for (int col : {2, 3})
            if (!refused && !ui::parse_real(g.text(gr, col))) refused = "数値を入力してください。";
        for (int col : whole)
            if (!refused && !ui::parse_integer(g.text(gr, col))) refused = "整数を入力してください。";
        // Returning without end keeps the dialog open with the user's entries, and the store is
        // still untouched.
        if (refused) return (void)ui::message_box(refused, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        FloorRecord& r = s_.floor_array[std::size_t(shown_[row])];
        const int gr = int(row) + 1;
        const std::string state = g.text(gr, 1);
        if (state == FLOOR_STATES[0]) {
            r.state = 1;
        } else if (state == FLOOR_STATES[2]) {
            // A floor set to -1 is no longer listed when the dialog is next opened, since on_init
            // takes state 1 alone.
            r.state = -1;
        } else if (state == FLOOR_STATES[1]) {
            r.state = 1;
            // Numbers are taken back from rows marked as changed and from no others. The grid
            // holds them as text with six decimals, so reading back an unmarked row could alter
            // its stored values by rounding.
            r.thickness = float(cell_number(g.text(gr, 2)));
            r.offset = float(cell_number(g.text(gr, 3)));
            r.panel_member = int(cell_number(g.text(gr, 4)));
            for (int k = 0; k < r.count && k < 4; ++k) {
                // The same limits as in on_init apply: a corner whose place lies outside the node
                // list was shown blank and is not written.
                const int at = r.first + k;
                if (at >= 0 && at < int(s_.floor_node_list.size()))
                    s_.floor_node_list[std::size_t(at)] = int(cell_number(g.text(gr, 6 + k)));
            }
        }
    }
    end(ui::IDOK);
}

PerspectiveItemsDialog::PerspectiveItemsDialog() : ui::Dialog(142, pick("骨組表示選択", "Frame Display Items"))
{
    begin_group("構造物・質量・荷重");
    check(1027, "構造物表示");
    check(1022, "主軸方向");
    check(1021, "境界");
    next_row();
    check(1012, "質量１");
    check(1013, "質量２");
    next_row();
    check(1015, "静的荷重＿１");
    check(1016, "静的荷重＿２");
    next_row();
    check(1018, "動的荷重＿１");
    check(1019, "動的荷重＿２");
    check(1020, "動的荷重＿３");
    end_group();
    next_row();
    begin_group("構造物全体表示");
    radio(1023, "構造物全体表示", true);
    radio(1024, "構造物グループ表示");
    radio(1025, "構造物要素表示");
    radio(1045, "要素にリンクされていない部材");
    end_group();
    next_row();
    begin_group("グループ表示");
    // The group numbers take the controls 1028 to 1035 and the element numbers 1036 to 1043. The
    // exchange and numbers_enabled count on both runs being unbroken.
    for (int k = 0; k < 8; ++k) edit(1028 + k, {}, 4);
    end_group();
    next_row();
    begin_group("要素表示");
    for (int k = 0; k < 8; ++k) edit(1036 + k, {}, 4);
    end_group();
    next_row();
    begin_group("エラー部材表示");
    check(1057, "剛床グループ番号");
    edit(1058, {}, 4);
    check(1026, "変位同一視節点");
    check(1044, "部材剛域表示");
    check(1046, "床部材");
    check(2232, "接合部ソリッド表示位置の確認");
    end_group();
    next_row();
    begin_group("ファイバー応力出力部材の表示");
    check(1700, "応力出力部材の表示");
    end_group();
    next_row();
    begin_group("アクティブ用センサー位置の表示");
    check(1701, "X方向センサー");
    check(1703, "Y方向センサー");
    check(1704, "Z方向センサー");
    end_group();
    next_row();
    begin_group("アクティブ制御器用位置の表示");
    check(1702, "AMD");
    check(1705, "セミアクティブ免振");
    check(1706, "アクティブブレース");
    check(1707, "連結制振");
    end_group();
    next_row();
    ok_cancel();
    // The number fields follow the display kind: the whole structure needs none, groups open the
    // first row and elements the second. Pressing the structure box 1027 closes both rows as well.
    on_button(1023, [this] { numbers_enabled(false, false); });
    on_button(1024, [this] { numbers_enabled(true, false); });
    on_button(1025, [this] { numbers_enabled(false, true); });
    on_button(1027, [this] { numbers_enabled(false, false); });
    on_button(1057, [this] { enable(1058, true); });
    set_exchange([this](ui::DataExchange& dx) {
        PerspectiveItemSet& t = items;
        ui::ddx_check(dx, 1027, t.structure);
        ui::ddx_check(dx, 1022, t.principal_axes);
        ui::ddx_check(dx, 1021, t.boundaries);
        ui::ddx_check(dx, 1012, t.masses[0]);
        ui::ddx_check(dx, 1013, t.masses[1]);
        // The load boxes are not numbered in one run, as 1017 is left out, so a table pairs them
        // with t.loads. The sensors and controllers below need tables too, because their numbers
        // are interleaved: 1702 is a controller between the sensors 1701 and 1703.
        const int loads[5] = {1015, 1016, 1018, 1019, 1020};
        for (int k = 0; k < 5; ++k) ui::ddx_check(dx, loads[k], t.loads[std::size_t(k)]);
        ui::ddx_radio(dx, 1023, t.display_kind);
        for (int k = 0; k < 8; ++k) {
            ui::ddx_int(dx, 1028 + k, t.group_numbers[std::size_t(k)]);
            ui::ddx_int(dx, 1036 + k, t.element_numbers[std::size_t(k)]);
        }
        ui::ddx_check(dx, 1057, t.rigid_floor_on);
        ui::ddx_int(dx, 1058, t.rigid_floor_group);
        ui::ddx_check(dx, 1026, t.same_displacement);
        ui::ddx_check(dx, 1044, t.rigid_zones);
        ui::ddx_check(dx, 1046, t.floor_members);
        ui::ddx_check(dx, 1700, t.stress_output);
        ui::ddx_check(dx, 2232, t.joint_solids);
        const int sensors[3] = {1701, 1703, 1704};
        for (int k = 0; k < 3; ++k) ui::ddx_check(dx, sensors[k], t.sensors[std::size_t(k)]);
        const int controllers[4] = {1702, 1705, 1706, 1707};
        for (int k = 0; k < 4; ++k) ui::ddx_check(dx, controllers[k], t.controllers[std::size_t(k)]);
    });
}

bool PerspectiveItemsDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // Both rows of numbers start locked, until one of the display buttons opens its row.
    numbers_enabled(false, false);
    return ok;
}

void PerspectiveItemsDialog::numbers_enabled(bool groups, bool elements)
{
    for (int k = 0; k < 8; ++k) {
        enable(1028 + k, groups);
        enable(1036 + k, elements);
    }
}

ModeChoiceDialog::ModeChoiceDialog() : ui::Dialog(216, pick("登録する部材・境界などの選択", "What the Mouse Registers"))
{
    const char* modes[10] = {"はり", "柱", "ブレース", "せん断部材", "免震・制振部材",
                             "節点", "荷重", "質量", "境界", "剛床条件"};
    begin_group(pick("部材・境界など", "Members, boundaries"));
    for (int k = 0; k < 10; ++k) {
        radio(1006 + k, modes[k], k == 0);
        // Breaks the row after the fifth and the tenth button, k = 4 and k = 9, which puts the
        // member types on the first row and the node items on the second.
        if (k % 5 == 4) next_row();
    }
    end_group();
    next_row();
    begin_group(pick("登録方法", "Method"));
    const char* ops[4] = {"1・2点登録", "集団登録", "1点消去", "集団消去"};
    for (int k = 0; k < 4; ++k) radio(1032 + k, ops[k], k == 0);
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1006, choice);
        ui::ddx_radio(dx, 1032, operation);
    });
}

RigidFloorGroupDialog::RigidFloorGroupDialog() : ui::Dialog(217, pick("剛床グループ番号", "Rigid-Floor Group"))
{
    edit(1031, pick("剛床グループ番号：", "Rigid-floor group:"));
    next_row();
    // OK is the one button made here, so the dialog offers no Cancel.
    button(ui::IDOK, "OK");
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_int(dx, 1031, group); });
}

namespace {

// The place in this table is the brace type, and the control numbers do not follow that order:
// type 0 is 1097 and type 2 is 1094. The pictures and labels in the constructor are in the same
// type order.
const int BRACE_BUTTONS[4] = {1097, 1096, 1094, 1095};

}  // namespace

BraceTypeDialog::BraceTypeDialog() : ui::Dialog(182, pick("ブレースの選択", "Brace Type"))
{
    const char* pictures[4] = {"／", "×", "∨", "∧"};
    for (int k = 0; k < 4; ++k) button(BRACE_BUTTONS[k], pictures[k]);
    next_row();
    // The label of type 0 gets no number, because choose switches just the labels 1000 to 1002.
    label("一般ブレース");
    label("X型ブレース", 1000);
    label("V型ブレース", 1001);
    label("逆V型ブレース", 1002);
    next_row();
    ok_cancel();
    // The pressed picture sets type at once through choose; this dialog sets up no exchange to
    // carry it over at OK.
    for (int k = 0; k < 4; ++k) on_button(BRACE_BUTTONS[k], [this, k] { choose(k); });
}

bool BraceTypeDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // Running the stored type through choose marks its label and also corrects a value out of
    // range before the user sees it.
    choose(type);
    return ok;
}

// Takes 0 to 3 as they are and turns anything else into 0. The label of type k is 999 + k, so type
// 2 enables 1001 and disables 1000 and 1002, while type 0 disables all three.
void BraceTypeDialog::choose(int t)
{
    type = t >= 0 && t <= 3 ? t : 0;
    for (int k = 1; k <= 3; ++k) enable(999 + k, k == type);
}

namespace {

// Captions by plane (index plane - 1).
const char* const PLANE_NAMES[3] = {"平面図", "Ｙ立面図", "Ｘ立面図"};
// The wording follows the plane shown, while refill works with the direction's number: 1 for this
// table and 2 for the next. The order of the two tables must therefore match the lists refill
// picks.
const char* const DIRECTION_1[3] = {"Ｙ方向", "上下方向", "上下方向"};
const char* const DIRECTION_2[3] = {"Ｘ方向", "Ｘ方向", "Ｙ方向"};
const char* const COMPONENT_A[3] = {"Ｘ方向ずれ", "Ｘ方向ずれ", "Ｙ方向ずれ"};
const char* const COMPONENT_B[3] = {"Ｙ方向ずれ", "上下方向ずれ", "上下方向ずれ"};

// Replaces the entries of a list and selects the first one, or -1 for none when there are no
// names.
void fill_combo(ui::Dialog& d, int id, const std::vector<std::string>& names)
{
    if (auto* c = qobject_cast<QComboBox*>(d.control(id))) {
        c->clear();
        for (const std::string& n : names) c->addItem(ui::to_q(n));
    }
    d.set_combo_index(id, names.empty() ? -1 : 0);
}

}  // namespace

// The plane is held to 1 to 3 so that it can index the caption tables. The names are moved into
// the dialog, but the offsets stay the caller's object, which must outlive the dialog and is
// written directly when the exchange saves.
GridOffsetsDialog::GridOffsetsDialog(int view_plane, const std::string& shown_text, std::vector<std::string> x_lines,
                                     std::vector<std::string> y_lines, std::vector<std::string> levels,
                                     GridOffsetValues& offsets)
    : ui::Dialog(228, pick("通り芯のずれ設定", "Grid Line Offsets")), plane_(std::clamp(view_plane, 1, 3)),
      x_(std::move(x_lines)), y_(std::move(y_lines)), levels_(std::move(levels)), offsets_(offsets)
{
    const int k = plane_ - 1;
    radio(1103, "単独で通り芯位置のずれ設定", true);
    radio(1104, "2点で通り芯位置のずれ設定(線形補間）");
    next_row();
    label("図面：");
    label(PLANE_NAMES[k], 1105);
    label("階・通り：");
    label(shown_text, 1106);
    next_row();
    radio(1124, DIRECTION_1[k], true);
    radio(1125, DIRECTION_2[k]);
    next_row();
    combo(1123, "指定位置", {});
    next_row();
    combo(1126, "起点位置", {});
    combo(1127, "終点位置", {});
    next_row();
    // The fields 1110 and 1111 are the two components at the start or single position, 1112 and
    // 1113 the same components at the end, so they share their captions.
    edit(1110, COMPONENT_A[k]);
    edit(1111, COMPONENT_B[k]);
    next_row();
    edit(1112, COMPONENT_A[k]);
    edit(1113, COMPONENT_B[k]);
    next_row();
    ok_cancel();
    on_button(1103, [this] { two_points(false); });
    on_button(1104, [this] { two_points(true); });
    on_button(1124, [this] { refill(1); });
    on_button(1125, [this] { refill(2); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1103, point_mode);
        ui::ddx_real(dx, 1110, offsets_.a_start);
        ui::ddx_real(dx, 1111, offsets_.b_start);
        ui::ddx_real(dx, 1112, offsets_.a_end);
        ui::ddx_real(dx, 1113, offsets_.b_end);
        if (!dx.save()) return;
        // A list without a selection gives -1, which is raised to 0 here. A position of 0 can
        // therefore also mean an empty list, and the caller has to check it against the size of
        // its own list.
        position = std::max(combo_index(1123), 0);
        start = std::max(combo_index(1126), 0);
        end = std::max(combo_index(1127), 0);
    });
}

bool GridOffsetsDialog::on_init()
{
    // The choices of an earlier showing are dropped before the base class sets up the controls, so
    // the dialog opens on a single position.
    point_mode = 0, direction = 0, position = start = end = 0;
    const bool ok = ui::Dialog::on_init();
    // Neither direction is marked at the start. direction stays 0 and the three position lists
    // stay empty until the user presses one and refill runs.
    set_check(1124, 0);
    set_check(1125, 0);
    two_points(false);
    return ok;
}

// Opens or locks what belongs to the end point, among it the list 1127 and the offsets 1112 and
// 1113; a single position has no use for them.
void GridOffsetsDialog::two_points(bool on)
{
    for (int id : {1117, 1120, 1121, 1112, 1113, 1127}) enable(id, on);
}

// Picks the lists for the chosen direction: one names the line that is shifted, the other the
// positions along it, used for both start and end. In plane 2, direction 1 takes a level and runs
// over the X lines; direction 2 swaps them.
void GridOffsetsDialog::refill(int d)
{
    direction = d;
    // The fixed line's list and the run's lists, by plane and direction.
    const std::vector<std::string>* fixed = nullptr;
    const std::vector<std::string>* run = nullptr;
    // The constructor holds plane_ to 1 to 3, so the last branch below stands for plane 3, and
    // both pointers are set before they are used.
    if (plane_ == 1) fixed = d == 1 ? &y_ : &x_, run = d == 1 ? &x_ : &y_;
    else if (plane_ == 2) fixed = d == 1 ? &levels_ : &x_, run = d == 1 ? &x_ : &levels_;
    else fixed = d == 1 ? &levels_ : &y_, run = d == 1 ? &y_ : &levels_;
    fill_combo(*this, 1123, *fixed);
    fill_combo(*this, 1126, *run);
    fill_combo(*this, 1127, *run);
    // The old positions counted in the lists just replaced, so they go back to 0 along with the
    // selections.
    position = start = end = 0;
}

}  // namespace mw::app

/*
 * Builds the basic data, horizontal load, node, member search and member dialogs and moves their
 * values between controls and records. Constructors lay out the controls and attach handlers;
 * exchange() pairs control numbers with fields, so the two must change together. update_data(true)
 * reads the controls, update_data(false) shows the fields again, and a handler that changes a
 * field needs both, in that order. The node and member dialogs work on a copy, which reaches the
 * model only through the add, store and change calls, while the other three write straight into
 * records the caller owns.
 */
#include "planemodel/app/ui/plane_dialogs.h"

#include "planemodel/app/ui/element_dialogs.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace pm::app {

namespace {
constexpr int NOTE = 22000;   // static texts: beyond every control number
int note_id = NOTE;
void note(ui::Dialog& d, std::string_view text) { d.label(text, ++note_id); }

// Indexed by freedom d, 0 to 5 for x, y, z, θx, θy, θz. The numbers are not one run: 1117 and 1118
// are the weight boxes and 1441 the delete button of the same dialog, so use the tables and not a
// base plus d.
constexpr int STATE_IDS[6] = {1115, 1116, 1119, 1120, 1121, 1122};
constexpr int SAME_IDS[6] = {1438, 1439, 1440, 1442, 1443, 1444};
constexpr int REF_IDS[6] = {1123, 1124, 1125, 1126, 1127, 1128};
constexpr int LOAD_IDS[3][6] = {{1423, 1424, 1425, 1162, 1163, 1164},
                                {1426, 1427, 1428, 1429, 1430, 1431},
                                {1432, 1433, 1434, 1435, 1436, 1437}};
}  // namespace

YesNoDialog::YesNoDialog(std::string_view text) : ui::Dialog(158, ui::pick("確認ﾀﾞｲｱﾛｸﾞ", " Are you OK?"))
{
    label(text, 1148);
    next_row();
    button(ui::IDOK, "OK");
    button(ui::IDCANCEL, ui::pick("ｷｬﾝｾﾙ", "NO"));
}

int AskYesNo(std::string_view text)
{
    YesNoDialog d(text);
    return d.do_modal() == ui::IDOK ? 1 : 2;
}

// v_ is a reference to the caller's record, so the radio handlers below change it before OK is
// pressed. A caller that must keep the old values on cancel passes a scratch record, as
// information_data() does.
PlaneBasicDataDialog::PlaneBasicDataDialog(PlaneBasicData& values) : ui::Dialog(234, "モデル基本データ"), v_(values)
{
    edit(1106, "階数", 6);
    next_row();
    edit(1443, "フレーム数", 6);
    edit(1036, {}, 6);
    next_row();
    begin_group("解析モデル");
    radio(1043, "せん断型", true);
    radio(1003, "フレーム");
    end_group();
    next_row();
    begin_group("解析方向");
    radio(1444, "Ｘ方向", true);
    radio(1445, "Ｙ方向");
    radio(1002, "立体");
    end_group();
    next_row();
    button(1418, "Button1");
    show_control(1418, false);
    button(ui::IDOK, "OK");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    for (int id : {1444, 1445, 1002})
        on_button(id, [this] {
            update_data(true);
            direction_rule();
            update_data(false);
        });
    on_button(1003, [this] { enable(1002, true); });
    // A shear model has no 3D direction. With direction 2 chosen, the switch falls back to 0, X,
    // and runs the rule again, which disables the Y frame count; the closing update_data(false)
    // moves the radio mark to X.
    on_button(1043, [this] {
        update_data(true);
        enable(1002, false);
        if (v_.direction == 2) {
            v_.direction = 0;
            direction_rule();
        }
        update_data(false);
    });
}

void PlaneBasicDataDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1106, v_.stories);
    ui::ddv_range(dx, v_.stories, 1, 40);
    ui::ddx_int(dx, 1443, v_.framesX);
    ui::ddv_range(dx, v_.framesX, 0, 20);
    ui::ddx_int(dx, 1036, v_.framesY);
    ui::ddv_range(dx, v_.framesY, 0, 20);
    // The radios travel as positions in their group, named by its first control: 0 is 1043 and 1
    // is 1003 here, and 0, 1, 2 are 1444, 1445, 1002 below.
    ui::ddx_radio(dx, 1043, v_.modelKind);
    ui::ddx_radio(dx, 1444, v_.direction);
}

void PlaneBasicDataDialog::direction_rule()
{
    enable(1443, v_.direction != 1);
    enable(1036, v_.direction != 0);
}

bool PlaneBasicDataDialog::on_init()
{
    ui::Dialog::on_init();
    direction_rule();
    if (v_.modelKind == 0) enable(1002, false);
    return true;
}

void PlaneBasicDataDialog::on_ok()
{
    if (!update_data(true)) return;
    if (const char* refusal = basic_data_refusal(v_)) {
        ui::message_box(refusal);
        return;
    }
    ui::Dialog::on_ok();
    // Unused counts are cleared only once the dialog has really ended, so a dialog that stays open
    // keeps them in v_.
    if (ended()) clear_unused_frames(v_);
}

HorizontalLoadDialog::HorizontalLoadDialog(HorizontalLoads& loads, PlaneModel& model)
    : ui::Dialog(248, "静的水平荷重"), h_(loads), pm_(model)
{
    span_next(0);
    note(*this, "せん断系モデルの静的水平荷重（Sload No.1ファイル）");
    next_row();
    edit(1482, "方向", 4, true);
    radio(1043, "X方向荷重", true);
    radio(1044, "Ｙ方向荷重");
    next_row();
    for (int r = 0; r < 10; ++r) {
        for (int col = 0; col < 4; ++col) {
            // The boxes count down the columns though they are laid out row by row: r = 2 in col =
            // 1 gives k = 13, so label 1453 and edit 1094.
            const int k = 10 * col + r + 1;
            label("", 1440 + k);
            edit(1081 + k, {}, 8);
        }
        next_row();
    }
    button(1418, "データ設定");
    button(1419, "データ表示変更");
    button(ui::IDOK, "処理終了");
    on_button(1418, [this] {
        update_data(true);
        set_loads(h_, pm_);
        update_data(false);
    });
    on_button(1419, [this] {
        update_data(true);
        change_shown_loads(h_, pm_);
        update_data(false);
    });
    // Choosing a radio only changes the direction shown, 0 giving 1 and 1 giving 2; the rows keep
    // their numbers until 1419 is pressed, so typed loads can be stored under the other direction
    // with 1418.
    for (int id : {1043, 1044})
        on_button(id, [this] {
            update_data(true);
            h_.dirShown = h_.dirRadio + 1;
            update_data(false);
        });
}

void HorizontalLoadDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1482, h_.dirShown);
    ui::ddx_radio(dx, 1043, h_.dirRadio);
    for (int k = 1; k <= LOAD_ROWS; ++k) ui::ddx_real(dx, 1081 + k, h_.load[static_cast<std::size_t>(k - 1)]);
}

// Rows past load_rows() stay visible but disabled: with 12 rows, k = 13 to 40 take no input. The
// labels are set here and not in exchange(), so they do not change while the dialog is open.
bool HorizontalLoadDialog::on_init()
{
    const int rows = load_rows(h_);
    for (int k = 1; k <= LOAD_ROWS; ++k) {
        set_text(1440 + k, h_.label[static_cast<std::size_t>(k - 1)]);
        enable(1081 + k, k <= rows);
        enable(1440 + k, k <= rows);
    }
    return ui::Dialog::on_init();
}

NodeDialog::NodeDialog(PlaneModel& model, int node)
    : ui::Dialog(238, "節点情報"), pm_(model), adding_(node == 0),
      v_(node == 0 ? new_node_values(model) : node_values(model, node))
{
    edit(1311, "節点番号", 6, true);
    next_row();
    note(*this, "");
    for (const char* h : {"x", "y", "z", "θx", "θy", "θz"}) note(*this, h);
    next_row();
    note(*this, "座標(cm)");
    edit(1062, {}, 8);
    edit(1148, {}, 8);
    edit(1167, {}, 8);
    next_row();
    note(*this, "局所座標(度)");
    note(*this, "");
    note(*this, "");
    note(*this, "");
    edit(1168, {}, 8);
    edit(1169, {}, 8);
    edit(1170, {}, 8);
    next_row();
    note(*this, "状態");
    // d is captured by value, as the handler runs long after this loop has ended. The list
    // positions are what v_ holds: 0 is "**:他", 1 free, 2 fixed.
    for (int d = 0; d < 6; ++d) {
        combo(STATE_IDS[d], {}, {"**:他", "00:ﾌﾘｰ", "-1:固定"});
        on_change(STATE_IDS[d], [this, d] { state_rule(d); });
    }
    next_row();
    note(*this, "同一節点番号");
    for (int d = 0; d < 6; ++d) edit(SAME_IDS[d], {}, 8);
    next_row();
    note(*this, "参照方向");
    for (int d = 0; d < 6; ++d) combo(REF_IDS[d], {}, {"0:**", "1:x", "2:y", "3:z", "4:θx", "5θ:y", "6:θz"});
    next_row();
    // The solvers take both values as weights in kN (the mass is the
    // weight over g), as Shearmodel's sheet names them.
    note(*this, "重量(kN)");
    edit(1117, "第１段階重量", 8);
    edit(1118, "第２段階重量", 8);
    next_row();
    note(*this, "");
    for (const char* h : {"x(kN)", "y(kN)", "z(kN)", "Mx(kN･cm)", "My(kN･cm)", "Mz(kN･cm)"}) note(*this, h);
    next_row();
    const char* load_names[3] = {"静的荷重No.1", "静的荷重No.2", "動的荷重No.1"};
    for (int l = 0; l < 3; ++l) {
        note(*this, load_names[l]);
        for (int id : LOAD_IDS[l]) edit(id, {}, 8);
        next_row();
    }
    button(1441, "削除");
    button(ui::IDOK, adding_ ? "追加" : "変更");
    show_control(1441, !adding_);
    button(ui::IDCANCEL, "終了");
    on_button(1441, [this] {
        if (AskYesNo(ASK_DELETE_NODE) != 1) return;
        delete_node(pm_, v_.number);
        end(ui::IDOK);
    });
}

void NodeDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1311, v_.number);
    ui::ddx_real(dx, 1062, v_.x);
    ui::ddx_real(dx, 1148, v_.y);
    ui::ddx_real(dx, 1167, v_.z);
    for (int a = 0; a < 3; ++a) ui::ddx_real(dx, 1168 + a, v_.angles[a]);
    for (int d = 0; d < 6; ++d) {
        ui::ddx_combo_index(dx, STATE_IDS[d], v_.freedoms[d].state);
        ui::ddx_int(dx, SAME_IDS[d], v_.freedoms[d].sameNode);
        ui::ddx_combo_index(dx, REF_IDS[d], v_.freedoms[d].refDir);
    }
    ui::ddx_real(dx, 1117, v_.mass1);
    ui::ddx_real(dx, 1118, v_.mass2);
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 6; ++c) ui::ddx_real(dx, LOAD_IDS[l][c], v_.loads[l][c]);
}

bool NodeDialog::on_init()
{
    ui::Dialog::on_init();
    // state_rule() begins by reading the controls into v_, so they have to show the node before
    // this loop; the base call must stay first.
    for (int d = 0; d < 6; ++d) state_rule(d);
    return true;
}

// Only state 0, tied to another node, uses the same-node number and the reference direction; the
// other states disable both. An unset direction becomes the freedom's own, so d = 1 gets 2, "2:y",
// while one already chosen is kept. The whole dialog is read and shown again, not just freedom d.
void NodeDialog::state_rule(int d)
{
    update_data(true);
    Freedom& f = v_.freedoms[d];
    enable(SAME_IDS[d], f.state == 0);
    enable(REF_IDS[d], f.state == 0);
    if (f.state == 0 && f.refDir == 0) f.refDir = d + 1;
    update_data(false);
}

void NodeDialog::on_ok()
{
    update_data(true);
    if (adding_) {
        add_node(pm_, v_);
        ui::message_box(MSG_NODE_ADDED);
        // The dialog stays open for the next node: the number moves to one past the count, 13 when
        // the model now has 12, and the other boxes keep the last node's values as a start.
        v_.number = pm_.m.nNodes + 1;
        update_data(false);
        return;
    }
    store_node(pm_, v_);
    ui::message_box(MSG_NODE_CHANGED);
    end(ui::IDOK);
}

MemberSearchDialog::MemberSearchDialog(MemberSearch& criteria) : ui::Dialog(175, "部材検索"), c_(criteria)
{
    check(1456, "種類");
    combo(1147, {}, {"00:制震装置", "01:X方向梁", "02:Y方向梁", "-1:柱", "-2:ﾌﾞﾚｰｽ", "-3:せん断型"});
    next_row();
    check(1457, "層");
    edit(1167, {}, 6);
    next_row();
    check(1458, "Ｘ軸");
    edit(1062, {}, 6);
    next_row();
    check(1459, "Ｙ軸");
    edit(1148, {}, 6);
    next_row();
    check(1460, "位置");
    edit(1149, {}, 6);
    next_row();
    button(ui::IDOK, "検索");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
}

void MemberSearchDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_check(dx, 1456, c_.useKind);
    ui::ddx_combo_index(dx, 1147, kindPosition_);
    ui::ddx_check(dx, 1457, c_.useLayer);
    ui::ddx_int(dx, 1167, c_.layer);
    ui::ddx_check(dx, 1458, c_.useX);
    ui::ddx_int(dx, 1062, c_.x);
    ui::ddx_check(dx, 1459, c_.useY);
    ui::ddx_int(dx, 1148, c_.y);
    ui::ddx_check(dx, 1460, c_.usePosition);
    ui::ddx_int(dx, 1149, c_.position);
    // Position 0 gives kind 1 and position 5 gives kind 6, while no choice, -1, gives 0. Done only
    // when saving, so filling the dialog leaves c_.kind alone.
    if (dx.save()) c_.kind = kindPosition_ + 1;   // the list position as the search's selector
}

MemberDialog::MemberDialog(PlaneModel& model, int member)
    : ui::Dialog(169, "部材情報"), pm_(model), adding_(member == 0),
      v_(member == 0 ? new_member_values(model) : member_values(model, member))
{
    begin_group("部材情報");
    edit(1311, "部材番号", 6, true);
    next_row();
    edit(1107, "節点番号", 6);
    note(*this, "--");
    edit(1108, {}, 6);
    next_row();
    combo(1110, "端部状態", {"0:固定", "1:ﾋﾟﾝ"});
    note(*this, "--");
    combo(1111, {}, {"0:固定", "1:ﾋﾟﾝ"});
    next_row();
    edit(1312, "ｸﾞﾙｰﾌﾟ番号", 6);
    edit(1313, "要素番号", 6);
    combo(1145, "部材解析種別", {"0弾性", "1:弾塑性"});
    next_row();
    combo(1147, "種類", {"00:制震装置", "01:X方向梁", "02:Y方向梁", "-1:柱", "-2:ﾌﾞﾚｰｽ", "-3:せん断型"});
    edit(1146, "層", 4);
    edit(1062, "Ｘ軸", 4);
    edit(1148, "Ｙ軸", 4);
    edit(1149, "位置", 4);
    next_row();
    edit(1317, "ｉ端部剛域(cm)", 8);
    edit(1319, "ｊ端部剛域(cm)", 8);
    next_row();
    edit(1192, "ｉ端部せん断剛性(kN/cm2)", 8);
    edit(1053, "ｊ端部せん断剛性(kN/cm2)", 8);
    next_row();
    edit(1109, "部材ﾀｲﾌﾟ", 28, true);
    end_group();
    next_row();
    button(1446, "要素情報");
    button(1422, "削除");
    button(3, "END");
    button(ui::IDOK, adding_ ? "追加" : "変更");
    button(ui::IDCANCEL, ui::pick("ｷｬﾝｾﾙ", "Cancel"));
    show_control(1422, !adding_);
    show_control(3, !adding_);
    enable(1110, false);
    enable(1111, false);
    enable(1145, false);
    // Ends with its own code and writes nothing to the model; member_search() takes END_RESULT as
    // the sign to stop its walk.
    on_button(3, [this] {
        update_data(true);
        end(END_RESULT);
    });
    on_button(1446, [this] {
        update_data(true);
        element_dialog();
    });
    on_button(1422, [this] {
        if (AskYesNo(ASK_DELETE_MEMBER) != 1) return;
        delete_member(pm_, v_.number);
        end(ui::IDOK);
    });
}

void MemberDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1311, v_.number);
    ui::ddx_int(dx, 1107, v_.nodeI);
    ui::ddx_int(dx, 1108, v_.nodeJ);
    ui::ddx_combo_index(dx, 1110, v_.endI);
    ui::ddx_combo_index(dx, 1111, v_.endJ);
    ui::ddx_int(dx, 1312, v_.group);
    ui::ddx_int(dx, 1313, v_.element);
    ui::ddx_combo_index(dx, 1145, v_.analysis);
    ui::ddx_combo_index(dx, 1147, v_.kindPosition);
    ui::ddx_int(dx, 1146, v_.layer);
    ui::ddx_int(dx, 1062, v_.x);
    ui::ddx_int(dx, 1148, v_.y);
    ui::ddx_int(dx, 1149, v_.position);
    ui::ddx_real(dx, 1317, v_.rigidI);
    ui::ddx_real(dx, 1319, v_.rigidJ);
    ui::ddx_real(dx, 1192, v_.shearI);
    ui::ddx_real(dx, 1053, v_.shearJ);
    ui::ddx_text(dx, 1109, v_.type);
}

// Opens the element named by v_.element, or a new one while adding, then brings v_ and the
// controls into line with the model. With 30 elements, number 12 opens index 11; number 45 opens
// index 30, one past the last, as a new element.
int MemberDialog::element_dialog()
{
    const int count = pm_.m.nElements;
    const bool known = v_.element >= 1 && v_.element <= count;
    // Only an added member makes a new element; a changed one names one of
    // the model's (an element past the count would be written nowhere).
    if (!known && !adding_) {
        ui::message_box(MSG_NO_ELEMENT);
        return ui::IDCANCEL;
    }
    // A number past the elements makes a new one, in the dialog of the
    // type the member shows (the elastic beam for a new member).
    const int index = known ? v_.element - 1 : count;
    if (!known)
        if (const std::string note = new_element_number_text(v_.element, count); !note.empty()) ui::message_box(note);
    const int type = known ? pm_.m.elemModelType[static_cast<std::size_t>(index)] : 1;
    ElementDialog dialog(pm_, element_form(type), index, !known, type);
    const int code = dialog.do_modal();
    // The element made is the model's last, so the typed number gives way to it: 45 becomes 31
    // when 30 elements have grown to 31.
    if (code == ui::IDOK && !known) v_.element = pm_.m.nElements;
    const bool now_known = v_.element >= 1 && v_.element <= pm_.m.nElements;
    v_.type = member_type_entry(now_known ? pm_.m.elemModelType[static_cast<std::size_t>(v_.element - 1)] : 0);
    update_data(false);
    return code;
}

void MemberDialog::on_ok()
{
    update_data(true);
    // The nodes are checked before any element is made, so a member refused here does not leave a
    // new element behind.
    if (const char* refusal = member_node_refusal(pm_, v_)) {
        ui::message_box(refusal);
        return;
    }
    // A new member on an element the model does not have yet: its element
    // dialog makes it first; cancelled, neither is added.
    if (adding_ && (v_.element < 1 || v_.element > pm_.m.nElements) && element_dialog() != ui::IDOK) return;
    if (adding_) {
        if (!add_member(pm_, v_)) {
            ui::message_box(MSG_NO_ELEMENT);
            return;
        }
        ui::message_box(MSG_MEMBER_ADDED);
        v_.number = pm_.m.nMembers + 1;
        update_data(false);
        return;
    }
    if (!change_member(pm_, v_)) {
        ui::message_box(MSG_NO_ELEMENT);
        return;
    }
    ui::message_box(MSG_MEMBER_CHANGED);
    end(ui::IDOK);
}

}  // namespace pm::app

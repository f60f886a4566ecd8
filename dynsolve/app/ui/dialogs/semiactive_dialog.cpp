// dynsolve/app/ui/dialogs/semiactive_dialog.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/semiactive_dialog.h"

#include <QString>

#include "dynsolve/app/ui/dialogs/control_limits_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/form_layout.h"

namespace dyn::app {

namespace {

// Edits semi-active controllers on the dialog's own copy of the rows, through one SemiActiveState
// that mirrors the fields. A double click loads a row into the state, the reset buttons change the
// state, and 1048 hands it to set_semiactive with the rows, which the caller reads back through
// rows(). Handlers for buttons and rows pull the controls into the state first, act on it and then
// push it out again, so the order of the two update_data calls matters.
constexpr int PARAMETER_FIELDS[] = {1053, 1054, 1055, 1056, 1064, 1065, 1066, 1067};
// The order is that of state_.edits: entries 0 to 3 are the damper coefficients in 1049 to 1052,
// entries 4 to 7 the type constants in 1053 to 1056.
constexpr int EDITS[8] = {1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056};

}  // namespace

SemiActiveDialog::SemiActiveDialog(std::vector<LimitController> controllers, std::vector<SemiActiveRow> rows,
                                   float dt)
    : ui::Dialog(235, "セミアクティブ免震装置の情報更新"), controllers_(std::move(controllers)),
      rows_(std::move(rows)), dt_(dt)
{
    edit(1034, "制御器数：", 6, true);
    edit(1036, "解析増分時間：", 10, true);
    next_row();
    span_next(3);
    ui::ListView l = list(1043, 6);
    next_row();
    edit(1047, "選択制御器番号：", 4, true);
    edit(1062, "非線形制御センサー番号：", 4, true);
    edit(1063, "評価関数：", 14, true);
    next_row();
    span_next(3);
    edit(1061, {}, 40, true);
    next_row();
    begin_group("MRダンパー係数");
    edit(1049, "C0：", 10);
    edit(1050, "a0：", 10);
    next_row();
    edit(1051, "a1：", 10);
    edit(1052, "a2：", 10);
    button(1059, "初期値リセット");
    end_group();
    next_row();
    begin_group("制御タイプ");
    edit(1058, "制御タイプ番号：", 4);
    edit(1057, {}, 18, true);
    button(1060, "初期値リセット");
    // The label of the control type stands in one cell beside the column
    // of its constants, one line per constant: only one label shows at a
    // time, so the four share the cell.
    next_row();
    label("パラメータ\n入力なし", 1064);
    label("定数γ:\n\n電流制限値:", 1065);
    label("定数γ1:\n\n定数γ2:\n\n電流制限値:", 1066);
    label("定数γ1:\n\n定数γ2:\n\n電流制限値:", 1067);
    edit(1053, {}, 10);
    edit(1054, {}, 10);
    edit(1055, {}, 10);
    edit(1056, {}, 10);
    end_group();
    // Explicit places replace the ones the controls got as they were made: 1054, 1055 and 1056 run
    // down beside the shared label cell, and 1053 stands next to 1054 on the first line.
    for (int id : {1064, 1065, 1066, 1067}) ui::place_control(*this, id, 1, 0, 3, 1);
    ui::place_control(*this, 1053, 1, 2);
    ui::place_control(*this, 1054, 1, 1);
    ui::place_control(*this, 1055, 2, 1);
    ui::place_control(*this, 1056, 3, 1);
    next_row();
    label("制御タイプ番号を負にすると、MRダンパーを使わない直接制御となる");
    next_row();
    button(1048, "セット");
    ok_cancel();

    insert_controller_columns(l);
    on_double_click(l, [this](int row) { choose_row(row); });

    set_exchange([this](ui::DataExchange& dx) {
        // A local copy, so whatever the exchange reads back into it is dropped and the count shown
        // follows controllers_.
        int nc = int(controllers_.size());
        ui::ddx_int(dx, 1034, nc);
        ui::ddx_real(dx, 1036, dt_);
        ui::ddx_int(dx, 1047, state_.controller_number);
        ui::ddx_int(dx, 1062, state_.sensor);
        ui::ddx_text(dx, 1061, state_.message);
        ui::ddx_text(dx, 1063, state_.evaluation);
        for (std::size_t e = 0; e < 8; ++e) ui::ddx_real(dx, EDITS[e], state_.edits[e]);
        ui::ddx_text(dx, 1057, state_.type_name);
        ui::ddx_int(dx, 1058, state_.type_number);
    });
    on_button(1048, [this] {
        // A failed exchange ends the handler here, before any row is touched; the two reset
        // buttons keep the same rule.
        if (!update_data(true)) return;
        set_semiactive(state_, rows_);
        update_data(false);
    });
    on_button(1059, [this] {
        if (!update_data(true)) return;
        reset_mr_defaults(state_);
        update_data(false);
    });
    on_button(1060, [this] {
        if (!update_data(true)) return;
        reset_control_type_defaults(state_);
        show_fields();
        update_data(false);
    });
    // Reads this one field as it is typed. The other edits keep their unsaved text until the next
    // full exchange.
    on_change(1058, [this] {
        bool ok = false;
        // toInt fails on empty text as well as on a lone minus, while "-2" gives -2 and goes on to
        // control_type_changed.
        const int t = QString::fromStdString(text(1058)).trimmed().toInt(&ok);
        if (!ok) return;   // a sign alone while typing
        state_.type_number = t;
        if (!control_type_changed(state_)) {
            ui::message_box("入力値が間違っています。記入しなおしてください", ui::MB_OK);
            return;
        }
        // Only the name is written. A full update_data(false) would rewrite 1058 under the user's
        // typing and put old state values over edits not yet read.
        set_text(1057, state_.type_name);
        show_fields();
    });
}

bool SemiActiveDialog::on_init()
{
    fill_controller_list(list_view(1043), controllers_);
    show_fields();
    return ui::Dialog::on_init();
}

void SemiActiveDialog::show_fields()
{
    // Hides the whole set first, so that nothing of the type shown before stays visible beside the
    // new label and edits.
    for (int id : PARAMETER_FIELDS) show_control(id, false);
    const int t = state_.shown_type;
    // A label id of 0 means that the type has no label to show.
    if (const int label_id = control_type_label(t)) show_control(label_id, true);
    for (int id : control_type_edits(t)) {
        show_control(id, true);
        enable(id, true);
    }
}

void SemiActiveDialog::choose_row(int row)
{
    // The exchange comes first, so an entry it refuses leaves the present row chosen.
    if (!update_data(true)) return;
    choose_semiactive(state_, rows_, row);
    show_fields();
    update_data(false);
}

}  // namespace dyn::app

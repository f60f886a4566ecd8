// dynsolve/app/ui/dialogs/control_limits_dialog.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/control_limits_dialog.h"

#include <QTreeWidget>

#include "platform/ui/asker.h"

namespace dyn::app {

namespace {

// Edits the dialog's own rows of controllers and actuators, which the caller reads back after OK.
// The vectors hold the data; the two lists are only views, emptied and refilled whole after a
// change. Each button handler runs the same cycle: update_data(true) reads the fields into the
// members, the rows are changed, the list is refilled, and update_data(false) shows the members
// again. If the reading fails, the handler stops before it touches a row. A double click passes
// the row's index and selected_ to the choosing function, and the single-row buttons later use the
// index kept there.
void fill_list(ui::ListView l, const std::vector<std::vector<std::string>>& rows)
{
    l.delete_all_items();
    for (int r = 0; r < int(rows.size()); ++r) {
        const std::vector<std::string>& t = rows[std::size_t(r)];
        // The item brings the text of column 0, so every row needs at least one text. It must
        // exist before the loop below can set the columns from 1 on.
        l.insert_item(r, t[0]);
        for (int k = 1; k < int(t.size()); ++k) l.set_item_text(r, k, t[std::size_t(k)]);
    }
}

}  // namespace

void insert_controller_columns(ui::ListView list)
{
    const int widths[] = {70, 64, 100, 72, 76, 76, 78};
    const char* heads[] = {"制御器番号", "制御器名称", "アクチュエータ数", "遅延タイプ", "遅延ステップ",
                           "遅延時間(秒)", "喪失時刻(秒)"};
    // The count 7 is tied to both arrays above, and the order of the headings has to match the
    // texts that controller_row_texts returns.
    for (int k = 0; k < 7; ++k) list.insert_column(k, heads[k], widths[k], ui::ColumnAlign::right);
}

void fill_controller_list(ui::ListView list, const std::vector<LimitController>& rows)
{
    std::vector<std::vector<std::string>> texts;
    for (int r = 0; r < int(rows.size()); ++r) texts.push_back(controller_row_texts(r, rows[std::size_t(r)]));
    fill_list(list, texts);
}

void on_double_click(ui::ListView list, std::function<void(int)> chosen)
{
    QTreeWidget* w = list.widget();
    // The list widget is also the context object, so the connection ends with it. The lambda keeps
    // its own copy of chosen, but whatever chosen refers to must live as long as the list. The
    // clicked column is ignored; the index among the top-level items is the row number, counted
    // from 0.
    QObject::connect(w, &QTreeWidget::itemDoubleClicked, w,
                     [w, chosen](QTreeWidgetItem* item, int) { chosen(w->indexOfTopLevelItem(item)); });
}

ControlLimitsDialog::ControlLimitsDialog(std::vector<LimitController> controllers,
                                         std::vector<LimitActuator> actuators, float dt)
    : ui::Dialog(143, "アクティブ制御器の制限を指定"), controllers_(std::move(controllers)),
      actuators_(std::move(actuators)), dt_(dt)
{
    edit(1034, "制御器数：", 6, true);
    edit(1035, "アクチュエータ総数：", 6, true);
    edit(1036, "解析増分時間：", 10, true);
    next_row();
    span_next(3);
    ui::ListView c = list(1043, 6);
    next_row();
    begin_group("一括変更");
    edit(1053, "制御器\n遅延タイプ：", 4);
    edit(1037, "制御器遅延\nステップ数：", 6);
    edit(1051, "制御器電源\n喪失時刻：", 8);
    button(1039, "遅延ステップ一括変更セット");
    next_row();
    edit(1038, "アクチュエータ制限制御力：", 10);
    button(1040, "制御力一括変更セット");
    end_group();
    next_row();
    begin_group("遅延時間個別変換");
    edit(1047, "選択制御器番号：", 4, true);
    edit(1054, "遅延タイプ：", 4);
    edit(1041, "遅延\nステップ数：", 6);
    edit(1052, "電源\n喪失時刻：", 8);
    button(1045, "セット");
    end_group();
    next_row();
    span_next(3);
    ui::ListView a = list(1044, 6);
    next_row();
    begin_group("制御力個別変換");
    label("選択アクチュエータ番号：");
    edit(1048, {}, 4, true);
    edit(1049, {}, 4, true);
    edit(1050, {}, 4, true);
    edit(1042, "制限制御力：", 10);
    button(1046, "セット");
    end_group();
    next_row();
    label("Ⅰ：電源喪失の時刻ゼロは電源喪失なしを意味する");
    next_row();
    label("Ⅱ：制御力ゼロは無制限を意味する");
    next_row();
    label("遅延タイプ　0：遅延なし　1：連続型遅延　2：ステップ型遅延");
    next_row();
    ok_cancel();

    insert_controller_columns(c);
    const int widths_a[] = {60, 72, 120, 60, 60, 95};
    const char* heads_a[] = {"通し番号", "制御器番号", "アクチュエータ番号", "i端節点", "j端節点",
                             "制限制御力(Kn)"};
    // Six columns here, in the order of the texts from actuator_row_texts; a new column needs a
    // heading, a width, a text and a higher count.
    for (int k = 0; k < 6; ++k) a.insert_column(k, heads_a[k], widths_a[k], ui::ColumnAlign::right);
    on_double_click(c, [this](int row) { choose_controller_row(row); });
    on_double_click(a, [this](int row) { choose_actuator_row(row); });

    set_exchange([this](ui::DataExchange& dx) {
        // The counts are locals made anew for each exchange. Reading the fields writes only to
        // these copies, so the sizes of the vectors stay the authority.
        int nc = int(controllers_.size()), na = int(actuators_.size());
        ui::ddx_int(dx, 1034, nc);
        ui::ddx_int(dx, 1035, na);
        ui::ddx_real(dx, 1036, dt_);
        ui::ddx_int(dx, 1053, batch_type_);
        ui::ddx_int(dx, 1037, batch_steps_);
        ui::ddx_real(dx, 1051, batch_loss_);
        ui::ddx_real(dx, 1038, batch_limit_);
        // The fields of the chosen controller and of the chosen actuator share selected_, and
        // every exchange moves them all together with the batch fields. Each button therefore
        // reads the whole form, not just its own group.
        ui::ddx_int(dx, 1047, selected_.controller_number);
        ui::ddx_int(dx, 1054, selected_.delay_type);
        ui::ddx_int(dx, 1041, selected_.delay_steps);
        ui::ddx_real(dx, 1052, selected_.loss_time);
        ui::ddx_int(dx, 1048, selected_.serial);
        ui::ddx_int(dx, 1049, selected_.actuator_controller);
        ui::ddx_int(dx, 1050, selected_.actuator_number);
        ui::ddx_real(dx, 1042, selected_.limit);
    });
    on_button(1039, [this] { set_all_delays(); });
    on_button(1045, [this] { set_selected_delay(); });
    on_button(1040, [this] {
        if (!update_data(true)) return;
        // Overwrites the limit of every actuator, whatever was set singly before. A 0 stands for
        // no limit, as the note on the form says.
        for (LimitActuator& x : actuators_) x.limit = batch_limit_;
        fill_actuators();
        update_data(false);
    });
    on_button(1046, [this] {
        if (!update_data(true)) return;
        // Nothing is changed before a row has been chosen.
        if (selected_.actuator_row >= 0 && selected_.actuator_row < int(actuators_.size()))
            actuators_[std::size_t(selected_.actuator_row)].limit = selected_.limit;
        fill_actuators();
        update_data(false);
    });
}

bool ControlLimitsDialog::on_init()
{
    fill_controllers();
    fill_actuators();
    return ui::Dialog::on_init();
}

void ControlLimitsDialog::fill_controllers()
{
    fill_controller_list(list_view(1043), controllers_);
}

void ControlLimitsDialog::fill_actuators()
{
    std::vector<std::vector<std::string>> texts;
    for (int r = 0; r < int(actuators_.size()); ++r) texts.push_back(actuator_row_texts(r, actuators_[std::size_t(r)]));
    fill_list(list_view(1044), texts);
}

void ControlLimitsDialog::set_all_delays()
{
    if (!update_data(true)) return;
    // Type and steps are checked before the loop, so a refused pair leaves every row as it was.
    // The return also skips update_data(false), which leaves the typed values in the fields for
    // correction.
    const std::string refused = delay_check(batch_type_, batch_steps_);
    if (!refused.empty()) {
        ui::message_box(refused, ui::MB_OK);
        return;
    }
    for (LimitController& c : controllers_) set_delay(c, batch_type_, batch_steps_, batch_loss_, dt_);
    fill_controllers();
    update_data(false);
}

void ControlLimitsDialog::set_selected_delay()
{
    if (!update_data(true)) return;
    // Same check as for the batch change, but on the selected row's own type and steps; the loss
    // time is not part of it.
    const std::string refused = delay_check(selected_.delay_type, selected_.delay_steps);
    if (!refused.empty()) {
        ui::message_box(refused, ui::MB_OK);
        return;
    }
    // Nothing is changed before a row has been chosen.
    if (selected_.controller_row >= 0 && selected_.controller_row < int(controllers_.size()))
        set_delay(controllers_[std::size_t(selected_.controller_row)], selected_.delay_type, selected_.delay_steps,
                  selected_.loss_time, dt_);
    fill_controllers();
    update_data(false);
}

void ControlLimitsDialog::choose_controller_row(int row)
{
    // The fields are read first because update_data(false) rewrites the whole form. Without this,
    // batch values typed but not yet applied would be replaced by the older members.
    if (!update_data(true)) return;
    choose_controller(selected_, controllers_, row);
    update_data(false);
}

void ControlLimitsDialog::choose_actuator_row(int row)
{
    // As for a controller row, typed values are saved before the form is rewritten; if they can't
    // be read, the double click chooses nothing.
    if (!update_data(true)) return;
    choose_actuator(selected_, actuators_, row);
    update_data(false);
}

}  // namespace dyn::app

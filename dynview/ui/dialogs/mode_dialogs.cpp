// dynview/ui/dialogs/mode_dialogs.cpp, namespace dynview
#include "dynview/ui/dialogs/mode_dialogs.h"

#include <QComboBox>
#include <QString>

#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"
#include "structure/eigen/mode_tables.h"

namespace dynview {

// Two dialogs collect choices into plain structs: one picks a mode, its display and its eigenvalue
// problem, the other the axes and limit of a participation plot. Their constructors build the
// controls and register an exchange, which update_data(true) runs from the controls into the
// struct and update_data(false) runs back. In the mode dialog the eigenvalue buttons also refill
// or disable the run list and show or hide the time-history choice. The chosen run is not part of
// the exchange; the list's change handler keeps it.
CCprop::CCprop(const dyn::ResultCase& files) : ui::Dialog(130, ui::pick("振動モードの選択", "Dialog for mode window")), files_(files)
{
    begin_group(ui::pick("モード番号", "Mode number"));
    edit(IDC_MODE_NUMBER, ui::pick("モード番号", "Mode number"), 8);
    end_group();
    next_row();
    begin_group(ui::pick("表示", "Display"));
    radio(IDC_MODE_DISPLAY, ui::pick("振動モード", "Mode shape"), true);
    radio(IDC_MODE_HISTORY, ui::pick("時刻歴", "Time history"));
    next_row();
    span_next(0);
    label(ui::pick("モード分解した一般化変位の時刻暦", "Generalized displacement of the mode"), IDC_MODE_HISTORY_LABEL);
    end_group();
    next_row();
    begin_group(ui::pick("固有ベクトル（振動モード）の選択", "Eigenvectors (mode shapes)"));
    radio(IDC_EIGEN_KIND, ui::pick("一般固有値問題", "General eigenvalue problem"), true);
    next_row();
    radio(IDC_MID_ANALYSIS, ui::pick("解析途中固有値問題", "Eigenvalue problem during the analysis"));
    next_row();
    radio(IDC_COMPLEX, ui::pick("複素固有値問題", "Complex eigenvalue problem"));
    next_row();
    combo(IDC_RUN_LIST, ui::pick("解析番号", "Analysis number"), {});
    end_group();
    next_row();
    ok_cancel();
    on_button(IDC_EIGEN_KIND, [this] { on_general(); });
    on_button(IDC_MID_ANALYSIS, [this] { on_mid_analysis(); });
    on_button(IDC_COMPLEX, [this] { on_complex(); });
    // An index of -1, no selection, leaves the run as it was; otherwise the 0-based index becomes
    // a 1-based run, so the first entry gives 1.
    on_change(IDC_RUN_LIST, [this] {
        if (combo_index(IDC_RUN_LIST) >= 0) choice.run = combo_index(IDC_RUN_LIST) + 1;
    });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_MODE_NUMBER, choice.mode_number);
        ui::ddx_radio(dx, IDC_MODE_DISPLAY, choice.display);
        ui::ddx_radio(dx, IDC_EIGEN_KIND, choice.eigen_kind);
    });
}

bool CCprop::on_init()
{
    const bool ok = ui::Dialog::on_init();
    fill_runs(runs);
    enable(IDC_RUN_LIST, choice.eigen_kind != 0);
    return ok;
}

void CCprop::fill_runs(const std::vector<std::string>& entries)
{
    auto* box = static_cast<QComboBox*>(control(IDC_RUN_LIST));
    // Qt selects the first item added to an empty combo box. With signals on, that would run the
    // change handler and set choice.run during the refill.
    box->blockSignals(true);
    box->clear();
    for (const std::string& e : entries) box->addItem(ui::to_q(e));
    if (!entries.empty()) box->setCurrentIndex(0);
    box->blockSignals(false);
}

void CCprop::on_general()
{
    // Pulled first, so that the button just clicked and any typed mode number are in choice before
    // the push below writes choice back.
    update_data(true);
    enable(IDC_RUN_LIST, false);
    show_control(IDC_MODE_HISTORY, true);
    show_control(IDC_MODE_HISTORY_LABEL, true);
    update_data(false);
}

void CCprop::on_mid_analysis()
{
    int status = 1, count = 0;
    float frequency = 0.0f;
    std::string labels;
    dyn::READ_TRANS_EIGEN(files_, status, 0, count, choice.run, frequency, {}, labels);
    // Emptied before the status is tested, so a failed read leaves an empty list instead of the
    // titles of an earlier one.
    runs.clear();
    if (status == 0 && count > 0) {
        for (int k = 0; k < count && k < dyn::MODE_BLOCK_LABELS; ++k) {
            // The titles lie end to end at a fixed width, title k starting at k times that width.
            // A last title cut short is padded with blanks to the full width.
            std::string title = labels.substr(std::size_t(k) * dyn::MODE_LABEL_WIDTH, dyn::MODE_LABEL_WIDTH);
            title.resize(dyn::MODE_LABEL_WIDTH, ' ');
            runs.push_back(title + " ");
        }
        // Matches the first entry that fill_runs selects with signals blocked, when the change
        // handler cannot set it.
        choice.run = 1;
    }
    fill_runs(runs);
    update_data(true);
    // Tested after the pull, so eigen_kind is the clicked one.
    enable(IDC_RUN_LIST, choice.eigen_kind != 0);
    show_control(IDC_MODE_HISTORY, false);
    show_control(IDC_MODE_HISTORY_LABEL, false);
    update_data(false);
}

void CCprop::on_complex()
{
    update_data(true);
    enable(IDC_RUN_LIST, false);
    show_control(IDC_MODE_HISTORY, false);
    show_control(IDC_MODE_HISTORY_LABEL, false);
    update_data(false);
}

CDID_PARTIC::CDID_PARTIC() : ui::Dialog(155, ui::pick("刺激係数ｸﾞﾗﾌのﾌﾟﾛﾊﾟﾃｨ", "Properties of Participation factor "))
{
    begin_group(ui::pick("ｸﾞﾗﾌの横軸", "The Horizontal Axis"));
    radio(IDC_X_AXIS, ui::pick("ﾓｰﾄﾞ次数", "Mode Number"), true);
    // The numbers jump from 1171 to 1174, so a button's place in the group cannot be had by
    // subtracting the first number. 1174 and 1001 also number buttons of CCprop: a number has
    // meaning only within its own dialog.
    radio(1171, ui::pick("振動数", "Frequency Expression"));
    radio(1174, ui::pick("固有周期", "Period Expression"));
    end_group();
    next_row();
    begin_group(ui::pick("ｸﾞﾗﾌの縦軸", "The Vertical Axis"));
    radio(IDC_PARTICIPATION_DIRECTION, ui::pick("全て", "All"), true);
    radio(1001, ui::pick("X方向", "X direction"));
    radio(1002, ui::pick("Y方向", "Y direction"));
    radio(1003, ui::pick("UD方向", "UD direction"));
    end_group();
    next_row();
    begin_group(ui::pick("刺激係数表示パラメータ設定", "Participation factor"));
    check(IDC_USER_MAX_ON, ui::pick("最大振動数、最大固有周期", "Maximum Frequency or Maximum Period"));
    edit(IDC_USER_MAX, {}, 8);
    label("Hz / Sec.");
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, IDC_X_AXIS, choice.x_axis);
        ui::ddx_radio(dx, IDC_PARTICIPATION_DIRECTION, choice.direction);
        ui::ddx_check(dx, IDC_USER_MAX_ON, choice.user_max_on);
        ui::ddx_real(dx, IDC_USER_MAX, choice.user_max, ui::FLOAT_DIGITS);
    });
}

}  // namespace dynview

// dynview/ui/dialogs/mode_dialogs.cpp, namespace dynview
#include "dynview/ui/dialogs/mode_dialogs.h"

#include <QComboBox>
#include <QString>

#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"
#include "structure/eigen/mode_tables.h"

namespace dynview {

CCprop::CCprop(const dyn::ResultCase& files) : ui::Dialog(130, "振動モードの選択"), files_(files)
{
    begin_group("モード番号");
    edit(IDC_MODE_NUMBER, "モード番号", 8);
    end_group();
    next_row();
    begin_group("表示");
    radio(IDC_MODE_DISPLAY, "振動モード", true);
    radio(IDC_MODE_HISTORY, "時刻歴");
    next_row();
    span_next(0);
    label("モード分解した一般化変位の時刻暦", IDC_MODE_HISTORY_LABEL);
    end_group();
    next_row();
    begin_group("固有ベクトル（振動モード）の選択");
    radio(IDC_EIGEN_KIND, "一般固有値問題", true);
    next_row();
    radio(IDC_MID_ANALYSIS, "解析途中固有値問題");
    next_row();
    radio(IDC_COMPLEX, "複素固有値問題");
    next_row();
    combo(IDC_RUN_LIST, "解析番号", {});
    end_group();
    next_row();
    ok_cancel();
    on_button(IDC_EIGEN_KIND, [this] { on_general(); });
    on_button(IDC_MID_ANALYSIS, [this] { on_mid_analysis(); });
    on_button(IDC_COMPLEX, [this] { on_complex(); });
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
    box->blockSignals(true);
    box->clear();
    for (const std::string& e : entries) box->addItem(ui::to_q(e));
    if (!entries.empty()) box->setCurrentIndex(0);
    box->blockSignals(false);
}

void CCprop::on_general()
{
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
    runs.clear();
    if (status == 0 && count > 0) {
        for (int k = 0; k < count && k < dyn::MODE_BLOCK_LABELS; ++k) {
            std::string title = labels.substr(std::size_t(k) * dyn::MODE_LABEL_WIDTH, dyn::MODE_LABEL_WIDTH);
            title.resize(dyn::MODE_LABEL_WIDTH, ' ');
            runs.push_back(title + " ");
        }
        choice.run = 1;
    }
    fill_runs(runs);
    update_data(true);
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

CDID_PARTIC::CDID_PARTIC() : ui::Dialog(155, "刺激係数ｸﾞﾗﾌのﾌﾟﾛﾊﾟﾃｨ")
{
    begin_group("ｸﾞﾗﾌの横軸");
    radio(IDC_X_AXIS, "ﾓｰﾄﾞ次数", true);
    radio(1171, "振動数");
    radio(1174, "固有周期");
    end_group();
    next_row();
    begin_group("ｸﾞﾗﾌの縦軸");
    radio(IDC_PARTICIPATION_DIRECTION, "全て", true);
    radio(1001, "X方向");
    radio(1002, "Y方向");
    radio(1003, "UD方向");
    end_group();
    next_row();
    begin_group("刺激係数表示パラメータ設定");
    check(IDC_USER_MAX_ON, "最大振動数、最大固有周期");
    edit(IDC_USER_MAX, {}, 8);
    label("Hz / Sec.");
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, IDC_X_AXIS, choice.x_axis);
        ui::ddx_radio(dx, IDC_PARTICIPATION_DIRECTION, choice.direction);
        ui::ddx_check(dx, IDC_USER_MAX_ON, choice.user_max_on);
        ui::ddx_real(dx, IDC_USER_MAX, choice.user_max);
    });
}

}  // namespace dynview

// dynsolve/app/ui/dialogs/control_commands.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/control_commands.h"

#include <algorithm>

#include "dynsolve/app/ui/dialogs/control_limits_dialog.h"
#include "dynsolve/app/ui/dialogs/erase_info_dialog.h"
#include "dynsolve/app/ui/dialogs/semiactive_dialog.h"
#include "dynsolve/core/activecontrol/control_limits.h"
#include "platform/ui/asker.h"

namespace dyn::app {
namespace {

// The common start of the vibration-control commands: offered only while
// no analysis computes (the files are the analysis's own), refused for a
// case without controllers; the controllers and actuators of the limit file.
bool controller_rows(const AnalysisControl& control, const StartupCase& s, int command,
                     std::vector<LimitController>& rows, std::vector<LimitActuator>& actuators)
{
    if (!control.enabled(command)) return false;
    if (s.model.display_member_count == s.model.member_count) {
        ui::message_box("この解析では、アクティブ制御器はありません。", ui::MB_OK);
        return false;
    }
    load_limit_rows(s.model, s.controllers, s.time_step, rows, actuators);
    return true;
}

}  // namespace

// Command 32799: dialog 146, then the files asked for erased. Offered only
// while no analysis computes (the files are the analysis's own).
void erase_analysis_info(const AnalysisControl& control)
{
    if (!control.enabled(ID_CLEAR_INFO)) return;
    EraseInfoDialog d;
    if (ui::asker().dialog(d) != ui::IDOK) {
        ui::message_box("解析情報ファイルの消去処理はキャンセルされました", ui::MB_OK);
        return;
    }
    int limits = 1, semiactive = 1;
    if (d.erase_limits()) dyn::ERASE_ANALYSIS_INFO_FILE(1, limits);
    if (d.erase_semiactive()) dyn::ERASE_ANALYSIS_INFO_FILE(2, semiactive);
    for (const std::string& m : erase_info_messages(d.erase_limits(), limits, d.erase_semiactive(), semiactive))
        ui::message_box(m, ui::MB_OK);
}

// Command 32794: dialog 143 over the case's limit file, written back after OK.
void active_control_limits(const AnalysisControl& control, const StartupCase& s)
{
    std::vector<LimitController> rows;
    std::vector<LimitActuator> actuators;
    if (!controller_rows(control, s, ID_ACT_LIMITS, rows, actuators)) return;
    ControlLimitsDialog d(std::move(rows), std::move(actuators), s.time_step);
    if (ui::asker().dialog(d) != ui::IDOK) return;
    if (save_limit_rows(d.controllers(), d.actuators(), double(s.time_step)) != 0)
        ui::message_box("制限条件ファイルに書き込めませんでした。", ui::MB_OK);
}

// Command 32796: dialog 235 over the case's semi-active isolation file,
// written with its defaults first when it is missing, and written back
// after OK.
void semiactive_update(const AnalysisControl& control, const StartupCase& s)
{
    std::vector<LimitController> rows;
    std::vector<LimitActuator> actuators;
    if (!controller_rows(control, s, ID_SEMIACT_UPDATE, rows, actuators)) return;
    // The kind of each controller is its own (member M + i is the i-th
    // actuator, not the i-th controller).
    const auto semiactive = std::count_if(s.controllers.begin(), s.controllers.end(),
                                          [](const dyn::DisplayController& c) { return c.setting[0] == 2; });
    if (semiactive == 0) {
        ui::message_box("各制御器にはセミアクティブ免震は含まれていません。\n処理を中止します", ui::MB_OK);
        return;
    }
    const int32_t NC = int32_t(s.controllers.size());
    dyn::Table2<int32_t> settings;
    settings.allocate(4, std::size_t(NC));
    for (std::size_t c = 1; c <= std::size_t(NC); ++c)
        for (std::size_t i = 1; i <= 4; ++i) settings(i, c) = s.controllers[c - 1].setting[i - 1];
    std::vector<int32_t> types(std::size_t(NC), 0);
    dyn::Table3<float> params;
    params.allocate(2, 4, std::size_t(NC));
    int32_t result = 0;
    dyn::READ_SEMIACT_ISO_FILE(NC, settings, Vec1<int32_t>(types), params, result);
    if (result == 1) {
        int32_t written = 0;
        dyn::WRITE_SEMIACT_ISO_FILE(NC, settings, Vec1<const int32_t>(types), params, written);
        ui::message_box(written == 1 ? "セミアクティブ免震用ファイルが存在しません。\n免震用情報を初期設定しましたが、ファイル作成に失敗しました。"
                                     : "セミアクティブ免震用ファイルが存在しません。\n免震用情報を初期設定し、ファイルを作成しました。",
                        ui::MB_OK);
    }
    SemiActiveDialog d(std::move(rows), semiactive_to_rows(settings, types, params), s.time_step);
    if (ui::asker().dialog(d) != ui::IDOK) return;
    rows_to_semiactive(d.rows(), settings, types, params);
    int32_t written = 0;
    dyn::WRITE_SEMIACT_ISO_FILE(NC, settings, Vec1<const int32_t>(types), params, written);
    if (written != 0) ui::message_box("セミアクティブ免震用ファイルに書き込めませんでした。", ui::MB_OK);
}

}  // namespace dyn::app

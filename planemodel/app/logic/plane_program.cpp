#include "planemodel/app/logic/plane_program.h"

#include "shearmodel/core/shear_case.h"

namespace pm::app {

std::vector<std::string> PlaneProgram::start(const std::string& handoff)
{
    std::vector<std::string> messages;
    std::array<int, 100> a{}, b{};
    int mode = 0, type = 0;
    std::string title, message;
    sm::READ_SYSTEM_FILE_SM(session, a, b, mode, title, type, message, handoff);
    if (mode != 0) messages.push_back(message);
    const sm::ProjectFileCheck check = sm::CheckProjectFiles(session);
    if (check.classes != 0) messages.push_back(check.message);
    model.info.caseTitle = title;
    LoadReport report;
    load_plane_model(session, model, report);
    for (const std::string& p : report.problems) messages.push_back(p);
    return messages;
}

namespace {
using ui::MenuKind;
constexpr ui::MenuLine MENU[] = {
    {MenuKind::popup, 0, "ファイル", "&File"},
    {MenuKind::item, ui::ID_FILE_SAVE, "保存\tCtrl+S", "Save\tCtrl+S"},
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷\tCtrl+P", "&Print...\tCtrl+P"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ", "Print Pre&view"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "閉じる", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ウィンドウ", "&Window"},
    {MenuKind::item, CMD_STRUCTURE_WINDOW, "ｵﾌﾟｼｮﾝ画面", "Structure Window"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾓﾃﾞﾙ編集", "&Edit"},
    {MenuKind::item, CMD_MEMBER_ADDITION, "部材追加", nullptr},
    {MenuKind::item, CMD_NODE_ADDITION, "節点追加", "Point addition"},
    {MenuKind::item, CMD_MEMBER_SEARCH, "部材修正", nullptr},
    {MenuKind::item, CMD_INFORMATION_DATA, "ｲﾝﾌｫﾒｰｼｮﾝﾃﾞｰﾀ編集", "info data"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ヘルプ", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "VARDOについて", "&About Planemodel..."},
    {MenuKind::end},
};
constexpr int TOOLBAR[] = {ui::ID_FILE_SAVE, ui::ID_FILE_PRINT, 0, CMD_MEMBER_ADDITION, CMD_NODE_ADDITION, 0,
                           CMD_MEMBER_SEARCH, 0, CMD_INFORMATION_DATA, 0, CMD_STATIC_LOAD_SETTING, 0,
                           ui::ID_APP_ABOUT};
constexpr ui::CommandIcon ICONS[] = {{CMD_MEMBER_ADDITION, ui::Icon::new_model},
                                     {CMD_NODE_ADDITION, ui::Icon::edit_model},
                                     {CMD_MEMBER_SEARCH, ui::Icon::frame_modeler},
                                     {CMD_STATIC_LOAD_SETTING, ui::Icon::static_data},
                                     {CMD_INFORMATION_DATA, ui::Icon::shear_data}};
constexpr ui::CommandText PROMPTS[] = {
    {CMD_NODE_ADDITION, "新規に節点追加する\n新規に節点を作成", "Point addition\nPoint addition"},
    {CMD_MEMBER_ADDITION, "部材追加\n新規に部材を作成", "Member addition\nMember addition"},
    {CMD_MEMBER_SEARCH, "部材を編集する\n部材を編集", "Member search\nMember search"},
    {CMD_INFORMATION_DATA, "ｲﾝﾌｫﾒｰｼｮﾝ\nｲﾝﾌｫﾒｰｼｮﾝﾃﾞｰﾀ編集", "Information data\ninfo data"},
    {CMD_STATIC_LOAD_SETTING, "静的荷重の設定\n静的荷重の設定", "Static loads\nStatic loads"},
};
constexpr ui::Accelerator KEYS[] = {{"Ctrl+S", ui::ID_FILE_SAVE}, {"Ctrl+P", ui::ID_FILE_PRINT}};
}  // namespace

std::span<const ui::MenuLine> planemodel_menu() { return MENU; }
std::span<const int> planemodel_toolbar() { return TOOLBAR; }
std::span<const ui::Accelerator> planemodel_keys() { return KEYS; }
std::span<const ui::CommandIcon> planemodel_icons() { return ICONS; }
std::span<const ui::CommandText> planemodel_prompts() { return PROMPTS; }

}  // namespace pm::app

/*
 * Starts the editor's process state from a hand-off file and supplies the constant tables its
 * menus, toolbar and keys are built from. The session is read first, since the file check and the
 * model load both work from it; the views, origin choices and magnifications follow, and a
 * fingerprint of the model closes the start. Comparing the model with that fingerprint later tells
 * whether it holds unwritten edits, and a complete save renews it. The tables are tied to each
 * other by command numbers alone, so a command may stand in several of them.
 */
#include "planemodel/app/logic/plane_program.h"

#include <algorithm>

#include "builderkit/app/logic/builder_window.h"
#include "builderkit/core/shear_case.h"
#include "platform/text/text.h"

namespace pm::app {

// Failures do not stop the start: each step adds its text to the returned list, in the order met,
// and the state is still filled with defaults. A mode other than 0 means the case was refused; the
// file check and the presentation data are then passed over.
std::vector<std::string> PlaneProgram::start(const std::string& handoff)
{
    std::vector<std::string> messages;
    std::array<int, 100> a{}, b{};
    int mode = 0, type = 0;
    std::string title, message;
    sm::READ_SYSTEM_FILE_SM(session, a, b, mode, title, type, message, handoff);
    if (mode != 0) messages.push_back(message);
    // The files of a case that could not be read are not its files: the
    // refusal above names the case, and nothing is listed after it.
    if (mode == 0) {
        // A finding here is only reported; the model is loaded all the same.
        const sm::ProjectFileCheck check = sm::CheckProjectFiles(session, sm::CheckAdvice::PlaneEditor);
        if (check.classes != 0) messages.push_back(check.message);
    }
    model.info.caseTitle = title;
    LoadReport report;
    load_plane_model(session, model, report);
    for (const std::string& p : report.problems) messages.push_back(p);
    // A structure file without a title yet (a new case has none) heads its
    // title with the case's own, typed in the case manager, rather than
    // with nothing.
    // Held as the structure file's reader holds a title line, so that the
    // file read back saves the same.
    if (model.titleLines.empty() && !text::rtrim(title).empty())
        model.titleLines = {text::fixed(text::rtrim(title), pm::TITLE_WIDTH)};

    // These values stand when the case was refused: origin mode 1 on each axis, which becomes
    // choice 0 below, and zeros for the rest. The eye, target and view angle are written straight
    // into the members, so they too keep their initial values then.
    std::array<int, 3> modes{1, 1, 1};
    std::array<float, 4> presentation{};
    std::array<float, 6> scales{};
    if (mode == 0) sm::app::read_perspective(handoff, modes, eye, target, viewAngle, presentation, scales);
    magnifications = sm::app::start_magnifications(presentation, scales);
    // Written as a negated comparison so that a NaN falls back to 1 as well as zero and negative
    // sizes.
    if (!(magnifications.arrow > 0.0f)) magnifications.arrow = 1.0f;
    window.options.group_number = 0;
    // Modes count from 1 and choices from 0, so mode 2 gives choice 1; the clamp takes a mode of 0
    // to choice 0 and one of 7 to choice 2.
    for (std::size_t k = 0; k < 3; ++k) window.choices[k] = std::clamp(modes[k] - 1, 0, 2);
    appkit::OptionSettings start;
    start.origin_options = window.choices;
    const sm::BuilderModel& m = model.m;
    // The node count and the coordinate array may disagree, so the smaller one bounds the reading.
    const int n = std::min<int>(m.nNodes, static_cast<int>(m.nodeXyzFile.size()));
    // A view of 3 values per node over the model's own array, not a copy. The test on n keeps
    // front() from being called on an empty array, and the max keeps a negative count from turning
    // into a huge size.
    const Mat1<const float> xyz(n > 0 ? m.nodeXyzFile.front().data() : nullptr, 3, static_cast<std::size_t>(std::max(n, 0)));
    window.offsets = appkit::option_origin_offsets(start, n, xyz);
    // Taken last, after the title may have been filled in from the case, so that this default does
    // not count as an edit.
    written = plane_model_fingerprint(model);
    return messages;
}

// After a partial save the old fingerprint stays, so the edits still count as unwritten. The
// fingerprint is taken from the model as it is at this call, so call it before the model is edited
// again.
void PlaneProgram::note_save(const sm::SaveOutcome& out)
{
    if (sm::save_wrote_everything(out)) written = plane_model_fingerprint(model);
}

namespace {
using ui::MenuKind;
// Each popup runs to its own end line, and popups nest: Kind of Window closes before the Window
// menu goes on. Dropping an end would pull the following menus into the open one. A key named
// after the tab is label text; the binding itself is in KEYS.
constexpr ui::MenuLine MENU[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ", "&File"},
    {MenuKind::item, ui::ID_FILE_SAVE, "保存\tCtrl+S", "Save\tCtrl+S"},
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷\tCtrl+P", "&Print...\tCtrl+P"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ&view", "Print Pre&view"},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "印刷設定", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "閉じる", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "画面", "&Window"},
    {MenuKind::item, CMD_NEW_WINDOW, "新規画面", "New Window"},
    {MenuKind::item, CMD_PROPERTIES_OF_WINDOW, "画面ﾀｲﾄﾙ", "Properties of Window"},
    {MenuKind::popup, 0, "画面の選択", "Kind of Window"},
    {MenuKind::item, CMD_STRUCTURE_WINDOW, "ｵﾌﾟｼｮﾝ画面", "Structure Window"},
    {MenuKind::item, CMD_STRESS_OF_SECTIONS, "断面応力", "Stress of sections"},
    {MenuKind::end},
    {MenuKind::item, CMD_CHANGE_WINDOW_COLOR, "ﾊﾞｯｸの色を白に変更", "Change of Window Color"},
    {MenuKind::popup, 0, "図形出力", "Output of Graph"},
    {MenuKind::item, CMD_COMMENTS_OF_GRAPH, "コメントと色指定", "Comments of Graph"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "図形出力", "Output of Graph"},
    {MenuKind::end},
    {MenuKind::item, ui::ID_WINDOW_CASCADE, "ｶｽｹｰﾄﾞ", "&Cascade"},
    {MenuKind::item, ui::ID_WINDOW_TILE_HORZ, "ﾀｲﾙ", "&Tile"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾓﾃﾞﾙ編集", "&Edit"},
    {MenuKind::item, CMD_MEMBER_ADDITION, "部材追加", "Member addition"},
    {MenuKind::item, CMD_NODE_ADDITION, "節点追加", "Point addition"},
    {MenuKind::item, CMD_MEMBER_SEARCH, "部材修正", "Member search"},
    {MenuKind::item, CMD_INFORMATION_DATA, "ｲﾝﾌｫﾒｰｼｮﾝﾃﾞｰﾀ編集", "info data"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙﾊﾞｰ", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｲﾀｽﾊﾞｰ", "&Status Bar"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "Planemodelについて", "&About Planemodel..."},
    {MenuKind::end},
};
// While no window is open.
constexpr ui::MenuLine FRAME_MENU[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ", "&File"},
    {MenuKind::item, ui::ID_FILE_NEW, "新規\tCtrl+N", "&New\tCtrl+N"},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "印刷設定", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "閉じる", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙﾊﾞｰ", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｲﾀｽﾊﾞｰ", "&Status Bar"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "Planemodelについて", "&About Planemodel..."},
    {MenuKind::end},
};
// One outer popup wraps the whole menu, hence the two end lines at the bottom. Its commands are
// also in MENU under the same numbers, so one handler serves both places.
constexpr ui::MenuLine POPUP[] = {
    {MenuKind::popup, 0, "画面", "Window"},
    {MenuKind::item, CMD_PROPERTIES_OF_WINDOW, "ﾌﾟﾛﾊﾟﾃｨ", "Properties of Window"},
    {MenuKind::item, CMD_STRUCTURE_WINDOW, "形状", "Structure Window"},
    {MenuKind::item, CMD_STRESS_OF_SECTIONS, "断面形状", "Stress of sections"},
    {MenuKind::item, CMD_CHANGE_WINDOW_COLOR, "バックの色を白に変更", "Change of Window Color"},
    {MenuKind::popup, 0, "図形出力", "Output of Graph"},
    {MenuKind::item, CMD_COMMENTS_OF_GRAPH, "コメントと色指定", "Comments of Graph"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "図形出力", "Output of Graph"},
    {MenuKind::end},
    {MenuKind::end},
};
// A 0 is no command but the gap between two groups of buttons.
constexpr int TOOLBAR[] = {CMD_NEW_WINDOW,       ui::ID_FILE_SAVE,       ui::ID_FILE_PRINT, 0,
                           CMD_MEMBER_ADDITION,  CMD_NODE_ADDITION,      0,                 CMD_MEMBER_SEARCH,
                           0,                    CMD_INFORMATION_DATA,   0,                 CMD_STATIC_LOAD_SETTING,
                           CMD_MAGNIFICATION,    ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0,
                           ui::ID_APP_ABOUT};
// Every CMD_ button of the toolbar has its entry here; a new one needs a line in both tables. The
// ui:: commands are not listed.
constexpr ui::CommandIcon ICONS[] = {{CMD_NEW_WINDOW, ui::Icon::new_window},{CMD_MEMBER_ADDITION, ui::Icon::new_model},
                                     {CMD_NODE_ADDITION, ui::Icon::edit_model},
                                     {CMD_MEMBER_SEARCH, ui::Icon::frame_modeler},
                                     {CMD_STATIC_LOAD_SETTING, ui::Icon::static_data},
                                     {CMD_INFORMATION_DATA, ui::Icon::shear_data},
                                     {CMD_MAGNIFICATION, ui::Icon::magnification}};
// Each text has two parts split by a newline, in both languages; keep both when editing.
constexpr ui::CommandText PROMPTS[] = {
    {CMD_NEW_WINDOW, "新規画面を開きます。\n新規画面", "Open a new window\nNew Window"},
    {ui::ID_FILE_SAVE, "ファイルに保存します。\n保存", "Save the model to the case's files\nSave"},
    {ui::ID_FILE_PRINT, "印刷します。\n印刷", "Print the window\nPrint"},
    {CMD_NODE_ADDITION, "新規に節点追加する\n新規に節点を作成", "Point addition\nPoint addition"},
    {CMD_MEMBER_ADDITION, "部材追加\n新規に部材を作成", "Member addition\nMember addition"},
    {CMD_MEMBER_SEARCH, "部材を編集する\n部材を編集", "Member search\nMember search"},
    {CMD_INFORMATION_DATA, "ｲﾝﾌｫﾒｰｼｮﾝ\nｲﾝﾌｫﾒｰｼｮﾝﾃﾞｰﾀ編集", "Information data\ninfo data"},
    {CMD_STATIC_LOAD_SETTING, "静的荷重の設定\n静的荷重の設定", "Static loads\nStatic loads"},
    {CMD_MAGNIFICATION, "変位・応力などの表示大きさを変更する\n変位・応力などの表示大きさを変更",
     "Set the drawn size of displacements and stresses\nMagnifications"},
};
// Ctrl+N is bound here although only FRAME_MENU shows it.
constexpr ui::Accelerator KEYS[] = {
    {"Ctrl+S", ui::ID_FILE_SAVE}, {"Ctrl+P", ui::ID_FILE_PRINT}, {"Ctrl+N", ui::ID_FILE_NEW}};
}  // namespace

// The spans point at constant tables with static storage, so callers may keep them for the life of
// the process.
std::span<const ui::MenuLine> planemodel_menu() { return MENU; }
std::span<const ui::MenuLine> planemodel_frame_menu() { return FRAME_MENU; }
std::span<const ui::MenuLine> planemodel_popup() { return POPUP; }
std::span<const int> planemodel_toolbar() { return TOOLBAR; }
std::span<const ui::Accelerator> planemodel_keys() { return KEYS; }
std::span<const ui::CommandIcon> planemodel_icons() { return ICONS; }
std::span<const ui::CommandText> planemodel_prompts() { return PROMPTS; }

}  // namespace pm::app

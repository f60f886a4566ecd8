/*
 * Holds the command tables of the frame as constant arrays and hands them out as spans. The
 * command id ties the tables together: one id can have a menu line, a toolbar button, an icon, a
 * prompt and a key, each in its own table. Menu and prompt texts come in pairs, Japanese first and
 * English second. Nothing is built at run time, so the getters can be called in any order.
 */
#include "shearmodel/app/logic/shell_tables.h"

namespace sm::app {

namespace {
using ui::MenuKind;
// The list is flat: a popup line opens a menu, the lines after it belong to that menu, and an end
// line closes it, so each popup needs its own end. The part of a text after the tab only shows the
// shortcut; the key itself comes from KEYS, and the two have to agree. A null text means the line
// has no wording in that language, as with the English of CMD_STATIC_LOAD.
constexpr ui::MenuLine MENU[] = {
    {MenuKind::popup, 0, "ファイル", "&File"},
    {MenuKind::item, ui::ID_FILE_SAVE, "保存\tCtrl+S", "Save\tCtrl+S"},
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷\tCtrl+P", "&Print...\tCtrl+P"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ&view", "Print Pre&view"},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "印刷設定", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "閉じる", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "モデル作成", "&Make"},
    {MenuKind::item, CMD_LUMPED_MASS, "せん断型モデル", "Lumped Mass"},
    {MenuKind::item, CMD_STATIC_LOAD, "静的荷重ベクトル作成", nullptr},
    {MenuKind::item, CMD_BUILD_LP_LINK, "Buildリンク", "Build.LP Link"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙﾊﾞｰ", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｲﾀｽﾊﾞｰ", "&Status Bar"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ウィンドウ", "&Window"},
    {MenuKind::item, CMD_NEW_WINDOW, "新規画面", "New Window"},
    {MenuKind::item, CMD_PROPERTIES_OF_WINDOW, "画面ﾀｲﾄﾙ", "Properties of Window"},
    {MenuKind::item, CMD_STRUCTURE_WINDOW, "ｵﾌﾟｼｮﾝ画面", "Structure Window"},
    {MenuKind::item, CMD_STRESS_OF_SECTIONS, "断面応力", "Stress of sections"},
    {MenuKind::item, CMD_CHANGE_WINDOW_COLOR, "ﾊﾞｯｸの色を白に変更", "Change of Window Color"},
    {MenuKind::item, CMD_COMMENTS_OF_GRAPH, "コメントと色指定", "Comments of Graph"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_WINDOW_CASCADE, "ｶｽｹｰﾄﾞ", "&Cascade"},
    {MenuKind::item, ui::ID_WINDOW_TILE_HORZ, "ﾀｲﾙ", "&Tile"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ヘルプ", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "VARDOについて", "&About Shearmodel..."},
    {MenuKind::end},
};
// While no window is open.
constexpr ui::MenuLine FRAME_MENU[] = {
    {MenuKind::popup, 0, "ファイル", "&File"},
    {MenuKind::item, ui::ID_FILE_NEW, "新規\tCtrl+N", "&New\tCtrl+N"},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "印刷設定", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "閉じる", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙﾊﾞｰ", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｲﾀｽﾊﾞｰ", "&Status Bar"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ヘルプ", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "VARDOについて", "&About Shearmodel..."},
    {MenuKind::end},
};
// The ids here all occur in MENU too, but the wording is separate: ID_FILE_PRINT_PREVIEW reads as
// graph output here and as print preview there. Renaming a command therefore means looking at both
// tables.
constexpr ui::MenuLine POPUP[] = {
    {MenuKind::popup, 0, "画面", "Window"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "図形出力", "Output of Graph"},
    {MenuKind::item, CMD_PROPERTIES_OF_WINDOW, "ﾌﾟﾛﾊﾟﾃｨ", "Properties of Window"},
    {MenuKind::item, CMD_STRUCTURE_WINDOW, nullptr, "Structure Window"},
    {MenuKind::item, CMD_STRESS_OF_SECTIONS, "断面形状", "Stress of sections"},
    {MenuKind::item, CMD_CHANGE_WINDOW_COLOR, "バックの色を白に変更", "Change of Window Color"},
    {MenuKind::item, CMD_COMMENTS_OF_GRAPH, "コメントと色指定", "Comments of Graph"},
    {MenuKind::end},
};
// A zero is no command but parts the buttons into groups. CMD_MAGNIFICATION is in none of the
// menus above, so this button is its only entry among them.
constexpr int TOOLBAR[] = {CMD_NEW_WINDOW,    ui::ID_FILE_SAVE,       ui::ID_FILE_PRINT, 0,
                           CMD_LUMPED_MASS,   CMD_BUILD_LP_LINK,      0,                 CMD_STATIC_LOAD,
                           CMD_MAGNIFICATION, ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0,
                           ui::ID_APP_ABOUT};
// Pairs the builder's own toolbar commands with their pictures; the buttons with ui ids are not
// listed. A new CMD_ button on the toolbar needs a line here as well.
constexpr ui::CommandIcon ICONS[] = {{CMD_NEW_WINDOW, ui::Icon::new_window},
                                     {CMD_LUMPED_MASS, ui::Icon::shear_data},
                                     {CMD_BUILD_LP_LINK, ui::Icon::frame_modeler},
                                     {CMD_STATIC_LOAD, ui::Icon::static_data},
                                     {CMD_MAGNIFICATION, ui::Icon::magnification}};
// A newline splits each text into a description and a short name, so both languages must keep it
// when a text is edited. The two parts may be the same, as for the static loads.
constexpr ui::CommandText PROMPTS[] = {
    {CMD_NEW_WINDOW, "新規画面を開きます。\n新規画面", "Open a new window\nNew Window"},
    {CMD_LUMPED_MASS, "せん断型モデルの作成\nせん断型モデル", "Lumped mass model\nLumped Mass"},
    {CMD_STATIC_LOAD, "静的荷重の設定\n静的荷重の設定", "Static loads\nStatic loads"},
    {CMD_BUILD_LP_LINK, "Build.LPからデータを作成します。\nBuild.LP", "Build.LP link\nBuild.LP Link"},
    {CMD_STRUCTURE_WINDOW, "構造画面\nｵﾌﾟｼｮﾝ画面", "Structure window\nStructure Window"},
    {CMD_MAGNIFICATION, "変位や応力の表示大きさを設定する\n表示の大きさ",
     "Set the drawn size of displacements and stresses\nMagnifications"},
};
// One table serves both menus: Ctrl+N matches a line of FRAME_MENU, Ctrl+S and Ctrl+P match lines
// of MENU.
constexpr ui::Accelerator KEYS[] = {
    {"Ctrl+S", ui::ID_FILE_SAVE}, {"Ctrl+P", ui::ID_FILE_PRINT}, {"Ctrl+N", ui::ID_FILE_NEW}};
}  // namespace

// The arrays have static storage, so the spans stay valid for the whole run. Their length is taken
// from the array, so an added line needs no count changed.
std::span<const ui::MenuLine> shearmodel_menu() { return MENU; }
std::span<const ui::MenuLine> shearmodel_frame_menu() { return FRAME_MENU; }
std::span<const ui::MenuLine> shearmodel_popup() { return POPUP; }
std::span<const int> shearmodel_toolbar() { return TOOLBAR; }
std::span<const ui::CommandIcon> shearmodel_icons() { return ICONS; }
std::span<const ui::CommandText> shearmodel_prompts() { return PROMPTS; }
std::span<const ui::Accelerator> shearmodel_keys() { return KEYS; }

}  // namespace sm::app

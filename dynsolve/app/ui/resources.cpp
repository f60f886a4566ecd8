// dynsolve/app/ui/resources.cpp, namespace dyn::app
#include "dynsolve/app/ui/resources.h"

#include <vector>

#include "dynsolve/app/logic/kit.h"
#include "appkit/logic/analysis_control.h"
#include "appkit/logic/resource_tables.h"
#include "appkit/ui/program_frame.h"

namespace dyn::app {

namespace {

using ui::MenuKind;

// Dynsolve's own lines of menus 128 and 129 between the kit's standard
// pieces (appkit/logic/resource_tables.h).
const ui::MenuLine VIEW_128[] = {
    {MenuKind::item, ID_CONTROL_PANEL, "Control Panel", "Control Panel"},
    {MenuKind::end},
};

// Has no end line on purpose: it stands inside the File popup, which file_end() closes in
// menu_129.
const ui::MenuLine NEW_129[] = {
    {MenuKind::item, ID_NEW_WINDOW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
    {MenuKind::separator},
};

// The first end closes the View popup that view_popup() opened, so this table has to follow that
// piece directly. The Operation popup after it is opened and closed here.
const ui::MenuLine VIEW_129[] = {
    {MenuKind::item, ID_CONTROL_PANEL, "Control Panael", "Control Panael"},
    {MenuKind::end},
    {MenuKind::popup, 0, "操作", "&Operation"},
    {MenuKind::item, ID_START_ANALYSIS, "動的解析開始", "Start Dynamic Analysis"},
    {MenuKind::item, ID_STOP_ANALYSIS, "計算停止", "Stop Calculation"},
    {MenuKind::item, ID_RESUME_ANALYSIS, "計算再開", "Resume Calculation"},
    {MenuKind::item, ID_MIDCOURSE_EIGEN, "途中固有値解析", "Eigenvalue Analysis in Mid-course"},
    {MenuKind::item, ID_FINISH_PROCESSING, "計算終了処理", "Finish Calculation"},
    {MenuKind::item, ID_ACT_LIMITS, "アクティブ制御の制限条件の設定", "Limits of Active Control..."},
    {MenuKind::item, ID_SEMIACT_UPDATE, "セミアクティブ免震の情報更新", "Update of Semi-active Isolation..."},
    {MenuKind::end},
};

// The window popup: the right button's menu 133 and, under a caption of
// its own language, the menu bar. The Japanese popup adds the solid-drawing
// data submenu.
const ui::MenuLine POPUP_133[] = {
    {MenuKind::popup, 0, "Window", "Window"},
};
// Only opens the popup. WINDOW_LINES has to come next, as it brings the items and the closing end;
// POPUP_133 depends on it in the same way.
const ui::MenuLine WINDOW_129[] = {
    {MenuKind::popup, 0, "ｳｨﾝﾄﾞｳ(&W)", "&Window"},
};
// Begins inside a popup opened by another table. Of the two ends at the bottom, the first closes
// the OpenGL submenu and the second that outer popup, so dropping one would leave the nesting
// unbalanced. The null English texts belong to the submenu that only the Japanese popup has.
const ui::MenuLine WINDOW_LINES[] = {
    {MenuKind::item, ID_WINDOW_PROPERTIES, "ﾌﾟﾛﾊﾟﾃｨ", "Properties of Window"},
    {MenuKind::item, ID_STRUCTURE_WINDOW, "解析画面", "Structure Window"},
    {MenuKind::popup, 0, "地震波と変位", "Waves"},
    {MenuKind::item, ID_QUAKE_X, "X方向入力地震波", "Earthquake wave of X direction"},
    {MenuKind::item, ID_QUAKE_Y, "Y方向入力地震波", "Earthquake wave of Y direction"},
    {MenuKind::item, ID_QUAKE_UD, "UD方向入力地震波", "Earthquake wave of UD direction"},
    {MenuKind::item, ID_NODE_WAVE, "節点における波形", "Displacement wave of node"},
    {MenuKind::end},
    {MenuKind::item, ID_CONTROL_PANEL, "制御画面", "Control Window"},
    {MenuKind::popup, 0, "OpenGL描画用データ入出力", nullptr},
    {MenuKind::item, ID_SAVE_GL_COLOURS, "OpenGL用描画データ出力", nullptr},
    {MenuKind::item, ID_LOAD_GL_COLOURS, "OpenGL用描画データ入力", nullptr},
    {MenuKind::end},
    {MenuKind::end},
};

// The order here is the order on the bar, with 0 between groups in place of a command id. A new
// command also wants an entry in TOOLBAR_ICONS and one in PROMPTS.
const int TOOLBAR_128[] = {ID_CONTROL_PANEL, ui::ID_FILE_NEW, 0, ID_START_ANALYSIS, ID_STOP_ANALYSIS,
                           ID_RESUME_ANALYSIS, 0, ID_FINISH_PROCESSING, 0, ID_MAGNIFICATION,
                           ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0, ID_ACT_LIMITS, ID_SEMIACT_UPDATE,
                           ID_TOGGLE_SOLID, 0, ID_MIDCOURSE_EIGEN, ID_CLEAR_INFO};

// Entries are paired with commands by id, so their order need not follow the bar. The tile and
// cascade commands of the bar have no entry in this table.
const ui::CommandIcon TOOLBAR_ICONS[] = {
    {ID_CONTROL_PANEL, ui::Icon::control_panel},     {ui::ID_FILE_NEW, ui::Icon::new_window},
    {ID_START_ANALYSIS, ui::Icon::start},            {ID_STOP_ANALYSIS, ui::Icon::stop},
    {ID_RESUME_ANALYSIS, ui::Icon::resume},          {ID_FINISH_PROCESSING, ui::Icon::finish},
    {ID_MAGNIFICATION, ui::Icon::magnification},     {ID_ACT_LIMITS, ui::Icon::act_limits},
    {ID_SEMIACT_UPDATE, ui::Icon::semiact_update},   {ID_TOGGLE_SOLID, ui::Icon::toggle_solid},
    {ID_MIDCOURSE_EIGEN, ui::Icon::midcourse_eigen}, {ID_CLEAR_INFO, ui::Icon::clear_info},
};

// The prompts; those both solvers give alike are the kit's
// (appkit/logic/resource_tables.h).
const ui::CommandText PROMPTS[] = {
    {ID_START_ANALYSIS, "動的解析を始める（最初はここから始める）\n動的解析の開始",
     "Start the dynamic analysis (begin here)\nStart dynamic analysis"},
    prompt(ID_MAGNIFICATION, MAGNIFICATION_PROMPT),
    {ID_STOP_ANALYSIS, "動的解析を途中で中断する\n動的解析の中断", "Stop the dynamic analysis on its way\nStop analysis"},
    prompt(ID_RESUME_ANALYSIS, RESUME_PROMPT),
    prompt(ID_FINISH_PROCESSING, FINISH_PROMPT),
    prompt(ID_CONTROL_PANEL, CONTROL_PANEL_PROMPT),
    prompt(ID_TOGGLE_SOLID, SOLID_DRAWING_PROMPT),
    {ID_MIDCOURSE_EIGEN, "解析途中で固有周期並びに固有振動モードを求める\n解析途中の固有値解析",
     "Find the natural periods and modes on the way of the analysis\nEigenvalue analysis in mid-course"},
    {ID_ACT_LIMITS, "アクティブ制御の制限条件を指定する\nアクティブ制御の制限条件の指定",
     "Set the limits of the active control\nLimits of active control"},
    {ID_SEMIACT_UPDATE, "セミアクティブ免震のj情報を更新する\nセミアクティブ免震の情報更新",
     "Update the semi-active isolation controllers\nSemi-active isolation"},
    {ID_CLEAR_INFO, "解析情報消去する\n解析情報の消去", "Erase the analysis information files\nErase analysis information"},
};

}  // namespace

ui::FrameSpec frame_spec()
{
    // The menus, prompts, toolbar and icons go in as spans over static storage, so they stay valid
    // however long the frame keeps them.
    return mdi_frame_spec("VARDO Dynsolve", {menu_128(), menu_129(), prompts(), toolbar_128(), toolbar_icons()},
                          {"CAP", "NUM", "SCRL"});
}

std::span<const ui::MenuLine> menu_128()
{
    // Joined on the first call and kept, so the returned span stays valid and later calls give the
    // same lines. The order of the pieces carries the nesting: file_end() closes what file_popup()
    // opened, and the end in VIEW_128 closes view_popup().
    static const std::vector<ui::MenuLine> lines =
        menu_of({file_popup(), file_new_line(), separator(), file_end(), view_popup(), VIEW_128, help_popup()});
    return lines;
}
// The window popup of the right button also stands in the menu bar, so that
// graph windows are found without knowing the mouse.
std::span<const ui::MenuLine> menu_129()
{
    // Between file_popup() and file_end() stand the new-window and print lines. VIEW_129 then
    // closes View and adds Operation, and WINDOW_129 with WINDOW_LINES makes one complete popup
    // before Help. Moving a piece across one of these borders would put its lines under another
    // caption.
    static const std::vector<ui::MenuLine> lines = menu_of({file_popup(), NEW_129, print_lines(), separator(),
                                                            file_end(), view_popup(), VIEW_129, WINDOW_129,
                                                            WINDOW_LINES, help_popup()});
    return lines;
}
std::span<const ui::MenuLine> menu_133()
{
    // Uses the same WINDOW_LINES as the menu bar, so a line added there shows up in both places.
    // DynsolveView tracks this menu on a right click.
    static const std::vector<ui::MenuLine> lines = menu_of({POPUP_133, WINDOW_LINES});
    return lines;
}
// The span takes its length from the array, so a new entry needs no count changed here; the icons
// and prompts below work alike.
std::span<const int> toolbar_128() { return TOOLBAR_128; }
std::span<const ui::CommandIcon> toolbar_icons() { return TOOLBAR_ICONS; }
// Each text has two parts split by a line break, a full sentence and then a short name, in both
// languages. A new prompt should keep that form.
std::span<const ui::CommandText> prompts() { return PROMPTS; }

}  // namespace dyn::app

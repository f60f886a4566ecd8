// statsolve/app/ui/resources.cpp, namespace statsolve::app
#include "statsolve/app/ui/resources.h"

#include <vector>

#include "appkit/logic/resource_tables.h"
#include "appkit/ui/program_frame.h"

namespace statsolve::app {

namespace {

using ui::MenuKind;

// Statsolve's own lines of menus 128 and 129 between the kit's standard
// pieces (appkit/logic/resource_tables.h).
const ui::MenuLine VIEW_128[] = {
    {MenuKind::item, ID_CONTROL_PANEL, "制御パネル", "Control Panel"},
    {MenuKind::end},
};

// The table does not balance by itself. Its first end closes the View popup opened by the kit
// piece before it in menu_129(), and its own Window popup stays open after the last separator, so
// that the kit's arrange lines land inside it. The inner Load and Displacement popup is closed
// here.
const ui::MenuLine WINDOW_129[] = {
    {MenuKind::end},
    {MenuKind::popup, 0, "ｳｨﾝﾄﾞｳ(&W)", "&Window"},
    {MenuKind::item, ID_WINDOW_PROPERTIES, "ﾌﾟﾛﾊﾟﾃｨ", "Properties of Window"},
    {MenuKind::item, ID_STRUCTURE_WINDOW, "解析画面", "Structure Window"},
    {MenuKind::popup, 0, "荷重と変位", "Load and Displacement"},
    {MenuKind::item, ID_LOAD_DISPLACEMENT_WINDOW, "荷重と変位の関係", "Load and Displacement"},
    {MenuKind::item, ID_NODE_DISPLACEMENT_WAVE, "節点における変位", "Displacement wave of node"},
    {MenuKind::end},
    {MenuKind::item, ID_CONTROL_PANEL, "制御画面", "Control Window"},
    {MenuKind::separator},
};

// The first end closes the Window popup that WINDOW_129 left open; the last one closes Operation
// itself. Moving this table away from its place after the arrange lines would break the nesting of
// the whole menu.
const ui::MenuLine OPERATION_129[] = {
    {MenuKind::end},
    {MenuKind::popup, 0, "操作", "&Operation"},
    {MenuKind::item, ID_START_ANALYSIS, "静的解析開始", "Start Static Analysis"},
    {MenuKind::item, ID_STOP_ANALYSIS, "計算停止", "Stop Calculation"},
    {MenuKind::item, ID_RESUME_ANALYSIS, "再開", "Resume Calculation"},
    {MenuKind::item, ID_MIDCOURSE_EIGEN, "解析途中の固有値解析", "Eigenvalue Analysis in Mid-course"},
    {MenuKind::item, ID_FINISH_PROCESSING, "終了処理", "Finish Calculation"},
    {MenuKind::end},
};

// Unlike the tables above, this one is complete: the depth goes 1 at Window, 2 at Wave Window,
// back to 1 and then 0 at the last end. Both language columns hold the same English text, so the
// popup reads alike in either language.
const ui::MenuLine MENU_133[] = {
    {MenuKind::popup, 0, "Window", "Window"},
    {MenuKind::item, ID_WINDOW_PROPERTIES, "Properties of Window", "Properties of Window"},
    {MenuKind::item, ID_STRUCTURE_WINDOW, "Structure Window", "Structure Window"},
    {MenuKind::popup, 0, "Wave Window", "Wave Window"},
    {MenuKind::item, ID_LOAD_DISPLACEMENT_WINDOW, "Load and Displacement", "Load and Displacement"},
    {MenuKind::item, ID_NODE_DISPLACEMENT_WAVE, "Displacement wave of node", "Displacement wave of node"},
    {MenuKind::end},
    {MenuKind::item, ID_CONTROL_PANEL, "Control Window", "Control Window"},
    {MenuKind::end},
};

// The order here is the order of the buttons, and the zeros split them into five groups. Each
// other entry is a command id that the menus use too, so a button and its menu line reach the same
// handler.
const int TOOLBAR_128[] = {ID_CONTROL_PANEL,     ui::ID_FILE_NEW,   0, ID_START_ANALYSIS, ID_STOP_ANALYSIS,
                           ID_RESUME_ANALYSIS,   ID_FINISH_PROCESSING, 0, ID_MAGNIFICATION,
                           ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0, ID_TOGGLE_SOLID,
                           ID_MIDCOURSE_EIGEN,   0, ui::ID_APP_ABOUT};

// Pictures are tied to commands by id, so the order need not follow the toolbar. Nine of the
// twelve toolbar commands are listed; tile, cascade and about have no entry here. A new button
// needs its id in TOOLBAR_128 and, for a picture of this kind, a pair here.
const ui::CommandIcon TOOLBAR_ICONS[] = {
    {ID_CONTROL_PANEL, ui::Icon::control_panel},     {ui::ID_FILE_NEW, ui::Icon::new_window},
    {ID_START_ANALYSIS, ui::Icon::start},            {ID_STOP_ANALYSIS, ui::Icon::stop},
    {ID_RESUME_ANALYSIS, ui::Icon::resume},          {ID_FINISH_PROCESSING, ui::Icon::finish},
    {ID_MAGNIFICATION, ui::Icon::magnification},     {ID_TOGGLE_SOLID, ui::Icon::toggle_solid},
    {ID_MIDCOURSE_EIGEN, ui::Icon::midcourse_eigen},
};

// The prompts; those both solvers give alike are the kit's
// (appkit/logic/resource_tables.h).
const ui::CommandText PROMPTS[] = {
    {ID_START_ANALYSIS, "静的解析を始める（最初はここから始める）\n静的解析の開始",
     "Start the static analysis (begin here)\nStart static analysis"},
    appkit::prompt(ID_MAGNIFICATION, appkit::MAGNIFICATION_PROMPT),
    {ID_STOP_ANALYSIS, "静的解析を途中で中断する\n静的解析の中断", "Stop the static analysis on its way\nStop analysis"},
    appkit::prompt(ID_RESUME_ANALYSIS, appkit::RESUME_PROMPT),
    appkit::prompt(ID_FINISH_PROCESSING, appkit::FINISH_PROMPT),
    appkit::prompt(ID_CONTROL_PANEL, appkit::CONTROL_PANEL_PROMPT),
    appkit::prompt(ID_TOGGLE_SOLID, appkit::SOLID_DRAWING_PROMPT),
    {ID_MIDCOURSE_EIGEN, "解析途中の固有値解析を実施します\n解析途中の振動用固有値解析の実施",
     "Find the natural periods and modes on the way of the analysis\nEigenvalue analysis in mid-course"},
    {ID_LOAD_DISPLACEMENT_WINDOW, "荷重と変位の関係を表示する\n荷重と変位の関係",
     "Show the relationship of load and displacement of a node\nLoad and displacement"},
    {ID_NODE_DISPLACEMENT_WAVE, "節点の変位を荷重ステップごとに表示する\n節点における変位",
     "Show the displacement of a node for the load steps\nDisplacement of node"},
};

}  // namespace

// Gathers the tables of this file into the description from which the main frame is made. The
// tables go in as spans, which own nothing, so the arrays and menu vectors behind them must live
// as long as the frame uses them; all of them have static storage.
ui::FrameSpec frame_spec()
{
    return appkit::mdi_frame_spec("VARDO Statsolve",
                                  {menu_128(), menu_129(), prompts(), toolbar_128(), toolbar_icons()},
                                  {"KANA", "CAP", "NUM", "SCRL"});
}

std::span<const ui::MenuLine> menu_128()
{
    // The joined menu is built at the first call and then kept. It has to be static because the
    // function returns a span: with a plain local vector the span would point to freed lines as
    // soon as the function returned.
    static const std::vector<ui::MenuLine> lines =
        appkit::menu_of({appkit::file_popup(), appkit::file_new_line(), appkit::separator(), appkit::file_end(),
                         appkit::view_popup(), VIEW_128, appkit::help_popup()});
    return lines;
}
std::span<const ui::MenuLine> menu_129()
{
    // The order of the pieces carries the nesting. View is opened by the kit and closed by the
    // first line of WINDOW_129; Window is opened there, filled further by the arrange lines and
    // closed by the first line of OPERATION_129. A piece put between two of these would end up
    // inside the popup that is open at that point.
    static const std::vector<ui::MenuLine> lines =
        appkit::menu_of({appkit::file_popup(), appkit::file_new_line(), appkit::separator(), appkit::print_lines(),
                         appkit::separator(), appkit::file_end(), appkit::view_popup(), WINDOW_129,
                         appkit::arrange_lines(), OPERATION_129, appkit::help_popup()});
    return lines;
}
// Needs no joining, so the constant table is handed out directly; the view's right-click menu is
// made from it.
std::span<const ui::MenuLine> menu_133() { return MENU_133; }
std::span<const int> toolbar_128() { return TOOLBAR_128; }
std::span<const ui::CommandIcon> toolbar_icons() { return TOOLBAR_ICONS; }
// In the prompts written out above, each text holds two parts split by a newline: the full
// sentence first, then a short name. A new entry needs both parts in both languages.
std::span<const ui::CommandText> prompts() { return PROMPTS; }

}  // namespace statsolve::app

// dynsolve/app/ui/resources.cpp, namespace dyn::app
#include "dynsolve/app/ui/resources.h"

#include <iterator>
#include <vector>

#include "dynsolve/app/logic/kit.h"
#include "appkit/logic/analysis_control.h"

namespace dyn::app {

namespace {

using ui::MenuKind;

const ui::MenuLine MENU_128[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {MenuKind::item, ui::ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示(&V)", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "&Status Bar"},
    {MenuKind::item, ID_CONTROL_PANEL, "Control Panel", "Control Panel"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About..."},
    {MenuKind::end},
};

const ui::MenuLine MENU_129[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {MenuKind::item, ID_NEW_WINDOW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷(&P)...", "&Print..."},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "Print Pre&view"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示(&V)", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "&Status Bar"},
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

const ui::MenuLine HELP_129[] = {
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About..."},
    {MenuKind::end},
};

// The Japanese popup adds the solid-drawing data submenu.
const ui::MenuLine MENU_133[] = {
    {MenuKind::popup, 0, "Window", "Window"},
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

const int TOOLBAR_128[] = {ID_CONTROL_PANEL, ui::ID_FILE_NEW, 0, ID_START_ANALYSIS, ID_STOP_ANALYSIS,
                           ID_RESUME_ANALYSIS, 0, ID_FINISH_PROCESSING, 0, ID_MAGNIFICATION,
                           ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0, ID_ACT_LIMITS, ID_SEMIACT_UPDATE,
                           ID_TOGGLE_SOLID, 0, ID_MIDCOURSE_EIGEN, ID_CLEAR_INFO};

const ui::CommandIcon TOOLBAR_ICONS[] = {
    {ID_CONTROL_PANEL, ui::Icon::control_panel},     {ui::ID_FILE_NEW, ui::Icon::new_window},
    {ID_START_ANALYSIS, ui::Icon::start},            {ID_STOP_ANALYSIS, ui::Icon::stop},
    {ID_RESUME_ANALYSIS, ui::Icon::resume},          {ID_FINISH_PROCESSING, ui::Icon::finish},
    {ID_MAGNIFICATION, ui::Icon::magnification},     {ID_ACT_LIMITS, ui::Icon::act_limits},
    {ID_SEMIACT_UPDATE, ui::Icon::semiact_update},   {ID_TOGGLE_SOLID, ui::Icon::toggle_solid},
    {ID_MIDCOURSE_EIGEN, ui::Icon::midcourse_eigen}, {ID_CLEAR_INFO, ui::Icon::clear_info},
};

const ui::CommandText PROMPTS[] = {
    {ID_START_ANALYSIS, "動的解析を始める（最初はここから始める）\n動的解析の開始",
     "Start the dynamic analysis (begin here)\nStart dynamic analysis"},
    {ID_MAGNIFICATION, "変位や応力の表示大きさを設定する\n変位・応力の表示大きさの設定",
     "Set the drawn size of displacements and stresses\nMagnifications"},
    {ID_STOP_ANALYSIS, "動的解析を途中で中断する\n動的解析の中断", "Stop the dynamic analysis on its way\nStop analysis"},
    {ID_RESUME_ANALYSIS, "中断した解析を再開する\n解析の再開", "Resume the stopped analysis\nResume analysis"},
    {ID_FINISH_PROCESSING, "解析を途中で中止する場合、このボタンを押し、後処理を行う\n解析の中止",
     "End the analysis on its way and write its results\nFinish analysis"},
    {ID_CONTROL_PANEL, "解析制御パネルを表示する\n制御パネルの表示", "Show the analysis control panel\nControl panel"},
    {ID_TOGGLE_SOLID, "ワイヤフレーム表示とソリッド表示を反転する\nソリッド表示に変更",
     "Switch between wireframe and solid drawing\nSolid drawing"},
    {ID_MIDCOURSE_EIGEN, "解析途中で固有周期並びに固有振動モードを求める\n解析途中の固有値解析",
     "Find the natural periods and modes on the way of the analysis\nEigenvalue analysis in mid-course"},
    {ID_ACT_LIMITS, "アクティブ制御の制限条件を指定する\nアクティブ制御の制限条件の指定",
     "Set the limits of the active control\nLimits of active control"},
    {ID_SEMIACT_UPDATE, "セミアクティブ免震のj情報を更新する\nセミアクティブ免震の情報更新",
     "Update the semi-active isolation controllers\nSemi-active isolation"},
    {ID_CLEAR_INFO, "解析情報消去する\n解析情報の消去", "Erase the analysis information files\nErase analysis information"},
};

}  // namespace

std::span<const ui::MenuLine> menu_128() { return MENU_128; }
// The window popup of the right button also stands in the menu bar, so that
// graph windows are found without knowing the mouse.
std::span<const ui::MenuLine> menu_129()
{
    static const std::vector<ui::MenuLine> lines = [] {
        std::vector<ui::MenuLine> out(std::begin(MENU_129), std::end(MENU_129));
        out.insert(out.end(), std::begin(MENU_133), std::end(MENU_133));
        out.insert(out.end(), std::begin(HELP_129), std::end(HELP_129));
        return out;
    }();
    return lines;
}
std::span<const ui::MenuLine> menu_133() { return MENU_133; }
std::span<const int> toolbar_128() { return TOOLBAR_128; }
std::span<const ui::CommandIcon> toolbar_icons() { return TOOLBAR_ICONS; }
std::span<const ui::CommandText> prompts() { return PROMPTS; }

ui::FrameSpec frame_spec()
{
    ui::FrameSpec spec;
    spec.mdi = true;
    spec.title = "VARDO Dynsolve";
    spec.menu = menu_128();
    spec.child_menu = menu_129();
    spec.prompts = prompts();
    spec.toolbar = toolbar_128();
    spec.icons = toolbar_icons();
    spec.status_panes = {"CAP", "NUM", "SCRL"};
    return spec;
}

}  // namespace dyn::app

// statsolve/app/ui/resources.cpp, namespace statsolve::app
#include "statsolve/app/ui/resources.h"

namespace statsolve::app {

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
    {MenuKind::item, ID_CONTROL_PANEL, "制御パネル", "Control Panel"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About..."},
    {MenuKind::end},
};

const ui::MenuLine MENU_129[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {MenuKind::item, ui::ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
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
    {MenuKind::item, ui::ID_WINDOW_CASCADE, "重ねて表示(&C)", "&Cascade"},
    {MenuKind::item, ui::ID_WINDOW_TILE_HORZ, "並べて表示(&T)", "&Tile"},
    {MenuKind::end},
    {MenuKind::popup, 0, "操作", "&Operation"},
    {MenuKind::item, ID_START_ANALYSIS, "静的解析開始", "Start Static Analysis"},
    {MenuKind::item, ID_STOP_ANALYSIS, "計算停止", "Stop Calculation"},
    {MenuKind::item, ID_RESUME_ANALYSIS, "再開", "Resume Calculation"},
    {MenuKind::item, ID_MIDCOURSE_EIGEN, "解析途中の固有値解析", "Eigenvalue Analysis in Mid-course"},
    {MenuKind::item, ID_FINISH_PROCESSING, "終了処理", "Finish Calculation"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About..."},
    {MenuKind::end},
};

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

const int TOOLBAR_128[] = {ID_CONTROL_PANEL,     ui::ID_FILE_NEW,   0, ID_START_ANALYSIS, ID_STOP_ANALYSIS,
                           ID_RESUME_ANALYSIS,   ID_FINISH_PROCESSING, 0, ID_MAGNIFICATION,
                           ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0, ID_TOGGLE_SOLID,
                           ID_MIDCOURSE_EIGEN,   0, ui::ID_APP_ABOUT};

const ui::CommandIcon TOOLBAR_ICONS[] = {
    {ID_CONTROL_PANEL, ui::Icon::control_panel},     {ui::ID_FILE_NEW, ui::Icon::new_window},
    {ID_START_ANALYSIS, ui::Icon::start},            {ID_STOP_ANALYSIS, ui::Icon::stop},
    {ID_RESUME_ANALYSIS, ui::Icon::resume},          {ID_FINISH_PROCESSING, ui::Icon::finish},
    {ID_MAGNIFICATION, ui::Icon::magnification},     {ID_TOGGLE_SOLID, ui::Icon::toggle_solid},
    {ID_MIDCOURSE_EIGEN, ui::Icon::midcourse_eigen},
};

const ui::CommandText PROMPTS[] = {
    {ID_START_ANALYSIS, "静的解析を始める（最初はここから始める）\n静的解析の開始",
     "Start the static analysis (begin here)\nStart static analysis"},
    {ID_MAGNIFICATION, "変位や応力の表示大きさを設定する\n変位・応力の表示大きさの設定",
     "Set the drawn size of displacements and stresses\nMagnifications"},
    {ID_STOP_ANALYSIS, "静的解析を途中で中断する\n静的解析の中断", "Stop the static analysis on its way\nStop analysis"},
    {ID_RESUME_ANALYSIS, "中断した解析を再開する\n解析の再開", "Resume the stopped analysis\nResume analysis"},
    {ID_FINISH_PROCESSING, "解析を途中で中止する場合、このボタンを押し、後処理を行う\n解析の中止",
     "End the analysis on its way and write its results\nFinish analysis"},
    {ID_CONTROL_PANEL, "解析制御パネルを表示する\n制御パネルの表示", "Show the analysis control panel\nControl panel"},
    {ID_TOGGLE_SOLID, "ワイヤフレーム表示とソリッド表示を反転する\nソリッド表示に変更",
     "Switch between wireframe and solid drawing\nSolid drawing"},
    {ID_MIDCOURSE_EIGEN, "解析途中の固有値解析を実施します\n解析途中の振動用固有値解析の実施",
     "Find the natural periods and modes on the way of the analysis\nEigenvalue analysis in mid-course"},
    {ID_LOAD_DISPLACEMENT_WINDOW, "荷重と変位の関係を表示する\n荷重と変位の関係",
     "Show the relationship of load and displacement of a node\nLoad and displacement"},
    {ID_NODE_DISPLACEMENT_WAVE, "節点の変位を荷重ステップごとに表示する\n節点における変位",
     "Show the displacement of a node for the load steps\nDisplacement of node"},
};

}  // namespace

std::span<const ui::MenuLine> menu_128() { return MENU_128; }
std::span<const ui::MenuLine> menu_129() { return MENU_129; }
std::span<const ui::MenuLine> menu_133() { return MENU_133; }
std::span<const int> toolbar_128() { return TOOLBAR_128; }
std::span<const ui::CommandIcon> toolbar_icons() { return TOOLBAR_ICONS; }
std::span<const ui::CommandText> prompts() { return PROMPTS; }

ui::FrameSpec frame_spec()
{
    ui::FrameSpec spec;
    spec.mdi = true;
    spec.title = "VARDO Statsolve";
    spec.menu = menu_128();
    spec.child_menu = menu_129();
    spec.prompts = prompts();
    spec.toolbar = toolbar_128();
    spec.icons = toolbar_icons();
    spec.status_panes = {"KANA", "CAP", "NUM", "SCRL"};
    return spec;
}

}  // namespace statsolve::app

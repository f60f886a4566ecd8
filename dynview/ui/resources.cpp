// dynview/ui/resources.cpp, namespace dynview
#include "dynview/ui/resources.h"

#include <iterator>
#include <vector>

#include "dynview/ui/commands.h"
#include "dynview/ui/window_parts.h"

namespace dynview {

namespace {

using ui::MenuKind;

const ui::MenuLine MENU_128[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {MenuKind::item, ID_NEW_WINDOW, "新しいウィンドウ(&N)", "&New Window"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示(&V)", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "&Status Bar"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About..."},
    {MenuKind::end},
};

const ui::MenuLine MENU_129[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {MenuKind::item, ID_NEW_WINDOW, "新しいウィンドウ(&N)", "&New Window"},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷(&P)...", "&Print..."},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "Print Pre&view"},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "E&xit"},
    {MenuKind::end},
    {MenuKind::popup, 0, "表示(&V)", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "&Status Bar"},
    {MenuKind::end},
    {MenuKind::popup, 0, "操作", "Operation"},
    {MenuKind::popup, 0, "Dynamic Controls", "Dynamic Controls"},
    {MenuKind::item, ID_DYNAMIC_START, "Dynamic start", "Dynamic start"},
    {MenuKind::item, ID_DYNAMIC_STOP, "Dynamic stop", "Dynamic stop"},
    {MenuKind::item, ID_RESTART, "Restart", "Restart"},
    {MenuKind::item, ID_STEP_FORWARD, "One forward step", "One forward step"},
    {MenuKind::item, ID_TEN_STEPS_BACKWARD, "Ten backward step", "Ten backward step"},
    {MenuKind::end},
    {MenuKind::popup, 0, "Test Dynamic action", "Test Dynamic action"},
    {MenuKind::item, ID_ROTATE_ALL, "Start of Rotation in all windows", "Start of Rotation in all windows"},
    {MenuKind::item, ID_STOP_ROTATE_ALL, "Stop of Rotation in all windows", "Stop of Rotation in all windows"},
    {MenuKind::item, ID_ROTATE_ONE, "Start of Rotation in one window", "Start of Rotation in one window"},
    {MenuKind::item, ID_STOP_ROTATE_ONE, "Stop of Rotation in one window", "Stop of Rotation in one window"},
    {MenuKind::end},
    {MenuKind::separator},
    {MenuKind::item, ID_MEMORY_MEMBERS, "Input memory of members", "Input memory of members"},
    {MenuKind::item, ID_MEMORY_CLEAR_MEMBERS, "Memory Crear of members", "Memory Crear of members"},
    {MenuKind::item, ID_MEMORY_NODES, "Input memory of nodes", "Input memory of nodes"},
    {MenuKind::item, ID_MEMORY_CLEAR_NODES, "Memory crear of nodes", "Memory crear of nodes"},
    {MenuKind::end},
};

// The window popup: the window's properties, then the kinds a window can
// take and the commands on them, group by group (window_parts.h).
const ui::MenuLine MENU_133_HEAD[] = {
    {MenuKind::popup, 0, "画面", "Window"},
    {MenuKind::item, ID_PROPERTIES_OF_WINDOW, "Properties of Window", "Properties of Window"},
};
const ui::MenuLine MENU_133_END[] = {
    {MenuKind::end},
};

const std::vector<ui::MenuLine>& menu_133_lines()
{
    static const std::vector<ui::MenuLine> lines = [] {
        std::vector<ui::MenuLine> out(std::begin(MENU_133_HEAD), std::end(MENU_133_HEAD));
        for (std::span<const ui::MenuLine> part :
             {structure_menu_lines(), solid_menu_lines(), section_menu_lines(), wave_menu_lines(),
              stress_menu_lines(), mode_menu_lines(), output_menu_lines()})
            out.insert(out.end(), part.begin(), part.end());
        out.insert(out.end(), std::begin(MENU_133_END), std::end(MENU_133_END));
        return out;
    }();
    return lines;
}

const ui::MenuLine WINDOW_129[] = {
    {MenuKind::popup, 0, "ｳｨﾝﾄﾞｳ(&W)", "&Windows"},
    {MenuKind::item, ID_NEW_WINDOW, "新しいウィンドウ(&N)", "&New Window"},
    {MenuKind::item, ui::ID_WINDOW_CASCADE, "重ねて表示(&C)", "&Cascade"},
    {MenuKind::item, ui::ID_WINDOW_TILE_HORZ, "並べて表示(&T)", "&Tile"},
    {MenuKind::end},
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About..."},
    {MenuKind::end},
};

const int TOOLBAR_128[] = {
    ID_NEW_WINDOW, ui::ID_FILE_PRINT, 0,
    ID_DYNAMIC_START, ID_DYNAMIC_STOP, ID_RESTART, 0,
    ID_STEP_FORWARD, 0,
    ID_TEN_STEPS_FORWARD, ID_TEN_STEPS_BACKWARD, 0,
    ID_MAGNIFICATION, ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0,
    ID_MEMORY_NODES, ID_MEMORY_CLEAR_NODES, ID_MEMORY_MEMBERS, ID_MEMORY_CLEAR_MEMBERS, ID_MEMORY_FIBRES,
    ID_MEMORY_CLEAR_FIBRES, 0,
    ID_WIRE_TO_SOLID, ID_MEMBER_END_RESULTS, ID_PERSPECTIVE_CUT, ID_CUT_FORWARD, ID_CUT_BACK, ID_TOGGLE_ROTATE_ALL,
    ID_SEE_THROUGH, ID_FIBRE_STRESSES, ID_FIBRE_SETTING,
};

const ui::CommandIcon TOOLBAR_ICONS[] = {
    {ID_NEW_WINDOW, ui::Icon::new_window},
    {ID_DYNAMIC_START, ui::Icon::start},
    {ID_DYNAMIC_STOP, ui::Icon::stop},
    {ID_RESTART, ui::Icon::resume},
    {ID_STEP_FORWARD, ui::Icon::step_forward},
    {ID_TEN_STEPS_FORWARD, ui::Icon::ten_steps_forward},
    {ID_TEN_STEPS_BACKWARD, ui::Icon::ten_steps_backward},
    {ID_MAGNIFICATION, ui::Icon::magnification},
    {ID_MEMORY_NODES, ui::Icon::memorise_nodes},
    {ID_MEMORY_CLEAR_NODES, ui::Icon::clear_nodes},
    {ID_MEMORY_MEMBERS, ui::Icon::memorise_members},
    {ID_MEMORY_CLEAR_MEMBERS, ui::Icon::clear_members},
    {ID_MEMORY_FIBRES, ui::Icon::memorise_fibres},
    {ID_MEMORY_CLEAR_FIBRES, ui::Icon::clear_fibres},
    {ID_WIRE_TO_SOLID, ui::Icon::toggle_solid},
    {ID_MEMBER_END_RESULTS, ui::Icon::member_end_results},
    {ID_PERSPECTIVE_CUT, ui::Icon::perspective_cut},
    {ID_CUT_FORWARD, ui::Icon::cut_forward},
    {ID_CUT_BACK, ui::Icon::cut_back},
    {ID_TOGGLE_ROTATE_ALL, ui::Icon::rotate_all},
    {ID_SEE_THROUGH, ui::Icon::see_through},
    {ID_FIBRE_STRESSES, ui::Icon::fibre_stresses},
    {ID_FIBRE_SETTING, ui::Icon::fibre_setting},
};

const ui::CommandText PROMPTS[] = {
    {ID_NEW_WINDOW, "新しい結果ウィンドウを開く\n新しいウィンドウ", "Open a new result window\nNew Window"},
    {ID_DYNAMIC_START, "時刻 0 から応答を動かす\nDynamic start", "Animate the response from time 0\nDynamic start"},
    {ID_DYNAMIC_STOP, "応答の動きを止める\nDynamic stop", "Stop the animation\nDynamic stop"},
    {ID_RESTART, "止めた時刻から応答を動かす\nRestart", "Animate on from the time it stopped\nRestart"},
    {ID_STEP_FORWARD, "1 ステップ進める\nOne forward step", "One step forward\nOne forward step"},
    {ID_TEN_STEPS_FORWARD, "10 ステップ進める\nforward of ten step", "Ten steps forward\nforward of ten step"},
    {ID_TEN_STEPS_BACKWARD, "10 ステップ戻す\nTen backward step", "Ten steps back\nTen backward step"},
    {ID_MAGNIFICATION, "変位や応力の表示大きさを設定する\n表示の大きさ",
     "Set the drawn size of displacements and stresses\nMagnifications"},
    {ID_MEMORY_NODES, "節点番号を記憶する\nInput memory of nodes", "Memorise node numbers\nInput memory of nodes"},
    {ID_MEMORY_CLEAR_NODES, "記憶した節点番号を消す\nMemory crear of nodes",
     "Clear the memorised nodes\nMemory crear of nodes"},
    {ID_MEMORY_MEMBERS, "部材番号を記憶する\nInput memory of members",
     "Memorise member numbers\nInput memory of members"},
    {ID_MEMORY_CLEAR_MEMBERS, "記憶した部材番号を消す\nMemory Crear of members",
     "Clear the memorised members\nMemory Crear of members"},
    {ID_MEMORY_FIBRES, "ファイバー番号を記憶する\nInput memory of fiber numbers",
     "Memorise fibre numbers\nInput memory of fiber numbers"},
    {ID_MEMORY_CLEAR_FIBRES, "記憶したファイバー番号を消す\nMemory crear of fiber numbers",
     "Clear the memorised fibres\nMemory crear of fiber numbers"},
    {ID_WIRE_TO_SOLID, "ワイヤフレーム表示をソリッド表示に変更\nワイヤフレーム表示をソリッド表示に変更",
     "Switch between wireframe and solid drawing\nSolid drawing"},
    {ID_MEMBER_END_RESULTS, "部材両端変位を表示する\n部材両端変位", "Show the member end displacements\nMember ends"},
    {ID_PERSPECTIVE_CUT, "通り心及び高さ方向に切断して描画する\n通り心及び高さ方向に切断して描画する",
     "Cut the perspective\nPerspective cut"},
    {ID_CUT_FORWARD, "通り心及び高さ方向に前進描画する\n通り心及び高さ方向に前進描画する",
     "Move the cut forward\nCut forward"},
    {ID_CUT_BACK, "通り心及び高さ方向に後退描画する\n通り心及び高さ方向に後退描画する",
     "Move the cut back\nCut back"},
    {ID_TOGGLE_ROTATE_ALL, "全ての構造図の回転と停止を反転させる\n全ての構造図の回転と停止を反転させる",
     "Start or stop the rotation of all structure windows\nRotate all"},
    {ID_SEE_THROUGH, "ソリッドモデルの全部材を透視描画にする\nソリッドモデルの全部材を透視描画にする",
     "See through the solid model\nSee-through"},
    {ID_FIBRE_STRESSES, "ソリッド断面内のファイバー応力を描画する\nソリッド断面内のファイバー応力を描画する",
     "Show the fibre stresses in the solid sections\nFibre stresses"},
    {ID_FIBRE_SETTING, "ファイバー応力表示設定機能を開始する\nファイバー応力表示設定機能を開始する",
     "Set the fibre-stress display\nFibre-stress setting"},
};

}  // namespace

std::span<const ui::MenuLine> menu_128() { return MENU_128; }
// The window popup of the right button also stands in the menu bar, so that
// the window kinds are found without knowing the mouse.
std::span<const ui::MenuLine> menu_129()
{
    static const std::vector<ui::MenuLine> lines = [] {
        std::vector<ui::MenuLine> out(std::begin(MENU_129), std::end(MENU_129));
        out.insert(out.end(), menu_133_lines().begin(), menu_133_lines().end());
        out.insert(out.end(), std::begin(WINDOW_129), std::end(WINDOW_129));
        return out;
    }();
    return lines;
}
std::span<const ui::MenuLine> menu_133() { return menu_133_lines(); }
std::span<const int> toolbar_128() { return TOOLBAR_128; }
std::span<const ui::CommandIcon> toolbar_icons() { return TOOLBAR_ICONS; }
std::span<const ui::CommandText> prompts() { return PROMPTS; }

ui::FrameSpec frame_spec()
{
    ui::FrameSpec spec;
    spec.mdi = true;
    spec.title = "VARDO Dynview";
    spec.menu = menu_128();
    spec.child_menu = menu_129();
    spec.prompts = prompts();
    spec.toolbar = toolbar_128();
    spec.icons = toolbar_icons();
    spec.status_panes = {"                    ", "     ", "      "};
    return spec;
}

}  // namespace dynview

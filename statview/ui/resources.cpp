// statview/ui/resources.cpp, namespace statview
#include "statview/ui/resources.h"

#include <vector>

#include "appkit/logic/resource_tables.h"
#include "appkit/ui/program_frame.h"
#include "presenter/ui/resources.h"
#include "statview/shell/commands.h"
#include "statview/ui/window_parts.h"

namespace statview {

namespace {

using ui::MenuKind;

// Statview's own lines between the presenters' and the kit's pieces
// (presenter/ui/resources.h, appkit/logic/resource_tables.h), each with
// its Japanese and its English caption: every command of the Japanese form
// is reached from the English one.
const ui::MenuLine PRINT_129[] = {
    {MenuKind::item, ui::ID_FILE_PRINT, "&Print...\tCtrl+P", "&Print...\tCtrl+P"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Print Pre&view"},
};

// The end line stands here because the Operation popup is built from two pieces: menu_129() puts
// dynview::operation_lines() before this table, and nothing else closes the popup before the
// window popup starts. PRINT_129 has no end line, since appkit::file_end() follows it. A new
// Operation command must therefore go above the end line.
const ui::MenuLine OPERATION_129[] = {
    {MenuKind::item, ID_MEMORY_FIBRES, "Input memory of fiber numbers", "Input memory of fiber numbers"},
    {MenuKind::item, ID_MEMORY_CLEAR_FIBRES, "Memory crear of fiber numbers", "Memory crear of fiber numbers"},
    {MenuKind::separator},
    {MenuKind::item, ID_MEMBER_DIVISIONS, "高精度ソリッド描画区間設定", "Divisions of Precise Solid Drawing"},
    {MenuKind::item, ID_FIBRE_SECTION_DISPLAY, "ファイバー断面内鉄筋描画", "Bars in Fibre Sections"},
    {MenuKind::end},
};

// The window popup: the window's properties, then the kinds a window can
// take and the commands on them, group by group (window_parts.h), then the
// colour file of the solid pictures.
const ui::MenuLine MENU_133_END[] = {
    {MenuKind::item, ID_COMMENTS_OF_GRAPH, "Comments of Graph", "Comments of Graph"},
    {MenuKind::item, ID_SAVE_GL_COLOURS, "OpenGL用描画データ出力", "Write OpenGL Drawing Data..."},
    {MenuKind::item, ID_LOAD_GL_COLOURS, "OpenGL用描画データ入力", "Read OpenGL Drawing Data..."},
    {MenuKind::end},
};

// Gives menu_133() and menu_129() the same lines, so a command added to one of the groups shows up
// in both the right-button menu and the menu bar. The head must stay first and MENU_133_END last,
// as that table carries the end line for the whole popup.
const std::vector<ui::MenuLine>& menu_133_lines()
{
    // Built on the first call and kept until the program ends. The reference returned here and the
    // span menu_133() makes from it rely on that lifetime. The group functions are asked only
    // once, so lines they would give later do not appear.
    static const std::vector<ui::MenuLine> lines =
        appkit::menu_of({dynview::window_popup_head(), structure_menu_lines(), graph_menu_lines(),
                         output_menu_lines(), pick_menu_lines(), fibre_menu_lines(), info_menu_lines(),
                         MENU_133_END});
    return lines;
}

// Statview's own buttons, pictures and prompts beside the presenters'
// (presenter/ui/resources.h).
const int TOOLBAR_TEN_STEPS[] = {
    ID_TEN_STEPS_BACKWARD, 0,
};

// A 0 is no command but parts two groups of buttons. No 0 leads this table, so the two fibre
// memory buttons follow straight on dynview::toolbar_memories() in toolbar_128().
const int TOOLBAR_SOLIDS[] = {
    ID_MEMORY_FIBRES, ID_MEMORY_CLEAR_FIBRES, 0,
    ID_WIRE_TO_SOLID, ID_MEMBER_END_DISPLACEMENTS, ID_PERSPECTIVE_CUT, ID_CUT_FORWARD, ID_CUT_BACK,
    ID_TOGGLE_ROTATE_ALL, ID_SEE_THROUGH, ID_FIBRE_SECTION_DISPLAY, ID_FIBRE_STRESS_SETTING,
};

// Pictures are tied to buttons by command number, not by position, so the order here need not
// follow the toolbar. Each command in TOOLBAR_SOLIDS has its row; a button added there needs one
// here too. ID_TEN_STEPS_BACKWARD has none in this table.
const ui::CommandIcon OWN_ICONS[] = {
    {ID_MEMORY_FIBRES, ui::Icon::memorise_fibres},
    {ID_MEMORY_CLEAR_FIBRES, ui::Icon::clear_fibres},
    {ID_WIRE_TO_SOLID, ui::Icon::toggle_solid},
    {ID_MEMBER_END_DISPLACEMENTS, ui::Icon::member_end_results},
    {ID_PERSPECTIVE_CUT, ui::Icon::perspective_cut},
    {ID_CUT_FORWARD, ui::Icon::cut_forward},
    {ID_CUT_BACK, ui::Icon::cut_back},
    {ID_TOGGLE_ROTATE_ALL, ui::Icon::rotate_all},
    {ID_SEE_THROUGH, ui::Icon::see_through},
    {ID_FIBRE_SECTION_DISPLAY, ui::Icon::fibre_stresses},
    {ID_FIBRE_STRESS_SETTING, ui::Icon::fibre_setting},
};

// Each row holds the Japanese text, then the English one. A line break splits each text into a
// sentence and a name, which are alike in some rows: ID_STEP_FORWARD gives "One load step forward"
// and then "One forward step". Both parts must be kept when a text is edited.
const ui::CommandText OWN_PROMPTS[] = {
    {ID_DYNAMIC_START, "荷重ステップ 0 から動かす\nDynamic start", "Animate the load steps from step 0\nDynamic start"},
    {ID_DYNAMIC_STOP, "動きを止める\nDynamic stop", "Stop the animation\nDynamic stop"},
    {ID_RESTART, "止めた荷重ステップから動かす\nRestart", "Animate on from the step it stopped\nRestart"},
    {ID_STEP_FORWARD, "1 荷重ステップ進める\nOne forward step", "One load step forward\nOne forward step"},
    {ID_TEN_STEPS_BACKWARD, "10 荷重ステップ戻す\nTen backward step", "Ten load steps back\nTen backward step"},
    {ID_MAGNIFICATION, "変位の表示倍率を設定する\nMagnification of displacements",
     "Set the magnification of displacements\nMagnification of displacements"},
    {ID_MEMORY_FIBRES, "ファイバー番号を記憶する\nInput memory of fiber numbers",
     "Memorise fibre numbers\nInput memory of fiber numbers"},
    {ID_MEMORY_CLEAR_FIBRES, "記憶したファイバー番号を消す\nMemory crear of fiber numbers",
     "Clear the memorised fibres\nMemory crear of fiber numbers"},
    {ID_WIRE_TO_SOLID, "ワイヤフレーム表示とソリッド表示を反転する\nワイヤフレーム表示とソリッド表示を反転する",
     "ワイヤフレーム表示とソリッド表示を反転する\nワイヤフレーム表示とソリッド表示を反転する"},
    {ID_MEMBER_END_DISPLACEMENTS, "部材両端変位を表示する\n部材両端変位", "Show the member end displacements\nMember ends"},
    {ID_PERSPECTIVE_CUT, "通り心及び高さ方向に切断して描画する\n通り心及び高さ方向に切断して描画する",
     "Cut the perspective\nPerspective cut"},
    {ID_CUT_FORWARD, "通り心及び高さ方向に前進して描画する\n通り心及び高さ方向に前進して描画する",
     "通り心及び高さ方向に前進して描画する\n通り心及び高さ方向に前進して描画する"},
    {ID_CUT_BACK, "通り心及び高さ方向に後退して描画する\n通り心及び高さ方向に後退して描画する",
     "通り心及び高さ方向に後退して描画する\n通り心及び高さ方向に後退して描画する"},
    {ID_TOGGLE_ROTATE_ALL, "全ての構造図の回転と停止を反転させる\n全ての構造図の回転と停止を反転させる",
     "全ての構造図の回転と停止を反転させる\n全ての構造図の回転と停止を反転させる"},
    {ID_SEE_THROUGH, "ソリッドモデルの全部材を透視描画にする\nソリッドモデルの全部材を透視描画にする",
     "ソリッドモデルの全部材を透視描画にする\nソリッドモデルの全部材を透視描画にする"},
    {ID_FIBRE_SECTION_DISPLAY,
     "ソリッド断面内のファイバー用鉄筋や応力をを描画する\nソリッド断面内のファイバー用鉄筋や応力をを描画する",
     "ソリッド断面内のファイバー用鉄筋や応力をを描画する\nソリッド断面内のファイバー用鉄筋や応力をを描画する"},
    {ID_FIBRE_STRESS_SETTING, "部材のファイバーやバネの応力ー歪履歴を表示する\n部材のファイバーやバネの応力ー歪履歴を表示する",
     "部材のファイバーやバネの応力ー歪履歴を表示する\n部材のファイバーやバネの応力ー歪履歴を表示する"},
    {ID_OUTPUT_CSV, "データを出力してExcelを起動する\nEXCEL起動：波形データ出力",
     "データを出力してExcelを起動する\nEXCEL起動：波形データ出力"},
};

}  // namespace

ui::FrameSpec frame_spec()
{
    // Ctrl+P, shown beside the File menu's Print, prints the active window.
    static const ui::Accelerator KEYS[] = {{"Ctrl+P", ui::ID_FILE_PRINT}};
    // The pieces go in by position. menu_128() and menu_129() have the same type, so swapping them
    // would still compile and exchange the two menus.
    ui::FrameSpec spec = appkit::mdi_frame_spec("VARDO Statview",
                                                {menu_128(), menu_129(), prompts(), toolbar_128(), toolbar_icons()},
                                                {"                    ", "     ", "      "});
    // KEYS is static so that the table outlives this call, even if the returned spec only refers
    // to it.
    spec.accelerators = KEYS;
    return spec;
}

std::span<const ui::MenuLine> menu_128() { return dynview::presenter_menu_128(); }
// The window popup of the right button also stands in the menu bar, so that
// the window kinds are found without knowing the mouse.
std::span<const ui::MenuLine> menu_129()
{
    // The order decides which popup a line falls into: PRINT_129 lands in the File popup because
    // it comes before file_end(), and OPERATION_129 continues the lines of operation_lines(). A
    // piece put after an end line would fall outside that popup.
    static const std::vector<ui::MenuLine> lines =
        appkit::menu_of({appkit::file_popup(), dynview::new_window_lines(), PRINT_129, appkit::file_end(),
                         appkit::view_popup(), appkit::popup_end(), dynview::operation_lines(), OPERATION_129,
                         menu_133_lines(), dynview::windows_and_help()});
    return lines;
}
std::span<const ui::MenuLine> menu_133() { return menu_133_lines(); }
std::span<const int> toolbar_128()
{
    // The 0 that ends TOOLBAR_TEN_STEPS sets the clock buttons and the ten-step button apart from
    // the memory buttons after them. The vector is static because the function returns a span,
    // which owns nothing and would dangle over a local one.
    static const std::vector<int> buttons = appkit::joined<int>(
        {dynview::toolbar_clock(), TOOLBAR_TEN_STEPS, dynview::toolbar_memories(), TOOLBAR_SOLIDS});
    return buttons;
}
std::span<const ui::CommandIcon> toolbar_icons()
{
    static const std::vector<ui::CommandIcon> icons =
        appkit::joined<ui::CommandIcon>({dynview::presenter_icons(), OWN_ICONS});
    return icons;
}
std::span<const ui::CommandText> prompts()
{
    static const std::vector<ui::CommandText> texts =
        appkit::joined<ui::CommandText>({dynview::presenter_prompts(), OWN_PROMPTS});
    return texts;
}

}  // namespace statview

// dynview/ui/resources.cpp, namespace dynview
#include "dynview/ui/resources.h"

#include <vector>

#include "appkit/logic/resource_tables.h"
#include "appkit/ui/program_frame.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/window_parts.h"
#include "presenter/ui/resources.h"

namespace dynview {

namespace {

using ui::MenuKind;

// The window popup: the window's properties, then the kinds a window can
// take and the commands on them, group by group (window_parts.h).
const std::vector<ui::MenuLine>& menu_133_lines()
{
    // The list is built at the first call and then kept for the life of the program. That matters
    // because menu_133 hands out a span over it: a list rebuilt per call would leave that span
    // dangling. The order here is the order on screen, and the popup has to be complete in itself,
    // closed by popup_end, since menu_129 sets the same lines whole between two other popups.
    static const std::vector<ui::MenuLine> lines =
        appkit::menu_of({window_popup_head(), structure_menu_lines(), solid_menu_lines(), section_menu_lines(),
                         wave_menu_lines(), stress_menu_lines(), mode_menu_lines(), output_menu_lines(),
                         appkit::popup_end()});
    return lines;
}

// Dynview's own buttons, pictures and prompts beside the presenters'
// (presenter/ui/resources.h).
const int TOOLBAR_TEN_STEPS[] = {
    0, ID_TEN_STEPS_FORWARD, ID_TEN_STEPS_BACKWARD, 0,
};

// These buttons end the toolbar, in this order. Each command here also has its row in OWN_ICONS
// and in OWN_PROMPTS, so a button added here wants one in both tables.
const int TOOLBAR_SOLIDS[] = {
    ID_MEMORY_FIBRES, ID_MEMORY_CLEAR_FIBRES, 0,
    ID_WIRE_TO_SOLID, ID_MEMBER_END_RESULTS, ID_PERSPECTIVE_CUT, ID_CUT_FORWARD, ID_CUT_BACK, ID_TOGGLE_ROTATE_ALL,
    ID_SEE_THROUGH, ID_FIBRE_STRESSES, ID_FIBRE_SETTING,
};

const ui::CommandIcon OWN_ICONS[] = {
    {ID_TEN_STEPS_FORWARD, ui::Icon::ten_steps_forward},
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

// Each row holds the command, the Japanese text and the English text. A text has two parts split
// by the newline, the full sentence first and the short name after it; keep both parts when
// changing one.
const ui::CommandText OWN_PROMPTS[] = {
    {ID_DYNAMIC_START, "時刻 0 から応答を動かす\nDynamic start", "Animate the response from time 0\nDynamic start"},
    {ID_DYNAMIC_STOP, "応答の動きを止める\nDynamic stop", "Stop the animation\nDynamic stop"},
    {ID_RESTART, "止めた時刻から応答を動かす\nRestart", "Animate on from the time it stopped\nRestart"},
    {ID_STEP_FORWARD, "1 ステップ進める\nOne forward step", "One step forward\nOne forward step"},
    {ID_TEN_STEPS_FORWARD, "10 ステップ進める\nforward of ten step", "Ten steps forward\nforward of ten step"},
    {ID_TEN_STEPS_BACKWARD, "10 ステップ戻す\nTen backward step", "Ten steps back\nTen backward step"},
    {ID_MAGNIFICATION, "変位や応力の表示大きさを設定する\n表示の大きさ",
     "Set the drawn size of displacements and stresses\nMagnifications"},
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

// The spec is made anew at each call, while the tables it is built from are statics. KEYS is
// static as well, so it is still there after the return if the spec keeps only a view of it.
ui::FrameSpec frame_spec()
{
    // Ctrl+P prints the active window's page, as its File menu does.
    static const ui::Accelerator KEYS[] = {{"Ctrl+P", ui::ID_FILE_PRINT}};
    // The tables go in by position: the menu without a window, the menu with one, prompts,
    // buttons, pictures. The three strings of blanks match the three panes that the header puts
    // after the prompt pane: mouse position, then the two button indicators.
    ui::FrameSpec spec = appkit::mdi_frame_spec("VARDO Dynview",
                                                {menu_128(), menu_129(), prompts(), toolbar_128(), toolbar_icons()},
                                                {"                    ", "     ", "      "});
    spec.accelerators = KEYS;
    return spec;
}

// With no window open the presenter's menu serves unchanged; nothing of Dynview's own is added to
// it.
std::span<const ui::MenuLine> menu_128() { return presenter_menu_128(); }
// The window popup of the right button also stands in the menu bar, so that
// the window kinds are found without knowing the mouse.
std::span<const ui::MenuLine> menu_129()
{
    // Each popup_end closes the popup begun before it, so the order of the pieces is also their
    // nesting: the new-window and print lines fall inside the File popup. The window popup is
    // copied in from menu_133_lines, so a line added there appears in both places.
    static const std::vector<ui::MenuLine> lines =
        appkit::menu_of({appkit::file_popup(), new_window_lines(), appkit::print_lines(), appkit::file_end(),
                         appkit::view_popup(), appkit::popup_end(), operation_lines(), appkit::popup_end(),
                         menu_133_lines(), windows_and_help()});
    return lines;
}
std::span<const ui::MenuLine> menu_133() { return menu_133_lines(); }
std::span<const int> toolbar_128()
{
    // Four runs of buttons are copied into one vector, left to right as they stand on the bar. The
    // vector is static because the caller gets only a span over it.
    static const std::vector<int> buttons =
        appkit::joined<int>({toolbar_clock(), TOOLBAR_TEN_STEPS, toolbar_memories(), TOOLBAR_SOLIDS});
    return buttons;
}
std::span<const ui::CommandIcon> toolbar_icons()
{
    static const std::vector<ui::CommandIcon> icons =
        appkit::joined<ui::CommandIcon>({presenter_icons(), OWN_ICONS});
    return icons;
}
std::span<const ui::CommandText> prompts()
{
    static const std::vector<ui::CommandText> texts =
        appkit::joined<ui::CommandText>({presenter_prompts(), OWN_PROMPTS});
    return texts;
}

}  // namespace dynview

// presenter/ui/resources.cpp, namespace dynview
#include "presenter/ui/resources.h"

#include <vector>

#include "appkit/logic/resource_tables.h"
#include "presenter/shell/commands.h"

namespace dynview {

namespace {

using ui::MenuKind;

// Holds the menu, toolbar, icon and prompt tables that the presenters share and hands them out as
// spans. The fixed pieces are static arrays returned as they stand, while presenter_menu_128 and
// windows_and_help join pieces with appkit's into a vector built on the first call and kept. A
// popup line opens a level that an end line closes. Some pieces leave their level open, so whoever
// joins them must supply the missing end.
const ui::MenuLine NEW_WINDOW[] = {
    {MenuKind::item, ID_NEW_WINDOW, "新しいウィンドウ(&N)", "&New Window"},
    {MenuKind::separator},
};

// Three popups open here but only two ends follow, which close the two inner submenus. The
// separator and the four memory commands therefore sit directly in the outer popup, and that popup
// is still open after the last line: whatever is joined behind this piece lands in it until an end
// comes.
const ui::MenuLine OPERATION[] = {
    {MenuKind::popup, 0, "操作", "Operation"},
    {MenuKind::popup, 0, "アニメーション操作", "Dynamic Controls"},
    {MenuKind::item, ID_DYNAMIC_START, "アニメーション開始", "Dynamic start"},
    {MenuKind::item, ID_DYNAMIC_STOP, "アニメーション停止", "Dynamic stop"},
    {MenuKind::item, ID_RESTART, "アニメーション再開", "Restart"},
    {MenuKind::item, ID_STEP_FORWARD, "1ステップ進む", "One forward step"},
    {MenuKind::item, ID_TEN_STEPS_BACKWARD, "10ステップ戻る", "Ten backward step"},
    {MenuKind::end},
    {MenuKind::popup, 0, "構造図の回転", "Test Dynamic action"},
    {MenuKind::item, ID_ROTATE_ALL, "全画面の回転開始", "Start of Rotation in all windows"},
    {MenuKind::item, ID_STOP_ROTATE_ALL, "全画面の回転停止", "Stop of Rotation in all windows"},
    {MenuKind::item, ID_ROTATE_ONE, "この画面の回転開始", "Start of Rotation in one window"},
    {MenuKind::item, ID_STOP_ROTATE_ONE, "この画面の回転停止", "Stop of Rotation in one window"},
    {MenuKind::end},
    {MenuKind::separator},
    {MenuKind::item, ID_MEMORY_MEMBERS, "部材番号の記憶", "Input memory of members"},
    {MenuKind::item, ID_MEMORY_CLEAR_MEMBERS, "部材番号の記憶消去", "Memory Crear of members"},
    {MenuKind::item, ID_MEMORY_NODES, "節点番号の記憶", "Input memory of nodes"},
    {MenuKind::item, ID_MEMORY_CLEAR_NODES, "節点番号の記憶消去", "Memory crear of nodes"},
};

// The result window's popup (what the active window shows) and the frame's
// menu of its windows are named apart in either language.
const ui::MenuLine WINDOW_POPUP_HEAD[] = {
    {MenuKind::popup, 0, "画面", "Result Window"},
    {MenuKind::item, ID_PROPERTIES_OF_WINDOW, "画面のプロパティ", "Properties of Window"},
};

// Opens a popup without closing it; windows_and_help puts the arrangement lines behind it and then
// the end.
const ui::MenuLine WINDOWS_HEAD[] = {
    {MenuKind::popup, 0, "ｳｨﾝﾄﾞｳ(&W)", "&Window"},
    {MenuKind::item, ID_NEW_WINDOW, "新しいウィンドウ(&N)", "&New Window"},
};

const int TOOLBAR_CLOCK[] = {
    ID_NEW_WINDOW, ui::ID_FILE_PRINT, 0,
    ID_DYNAMIC_START, ID_DYNAMIC_STOP, ID_RESTART, 0,
    ID_STEP_FORWARD,
};

const int TOOLBAR_MEMORIES[] = {
    ID_MAGNIFICATION, ui::ID_WINDOW_TILE_HORZ, ui::ID_WINDOW_CASCADE, 0,
    ID_MEMORY_NODES, ID_MEMORY_CLEAR_NODES, ID_MEMORY_MEMBERS, ID_MEMORY_CLEAR_MEMBERS,
};

// Ten steps backward has a picture although neither toolbar list above names it, while print, tile
// and cascade stand in those lists without a row here.
const ui::CommandIcon ICONS[] = {
    {ID_NEW_WINDOW, ui::Icon::new_window},
    {ID_DYNAMIC_START, ui::Icon::start},
    {ID_DYNAMIC_STOP, ui::Icon::stop},
    {ID_RESTART, ui::Icon::resume},
    {ID_STEP_FORWARD, ui::Icon::step_forward},
    {ID_TEN_STEPS_BACKWARD, ui::Icon::ten_steps_backward},
    {ID_MAGNIFICATION, ui::Icon::magnification},
    {ID_MEMORY_NODES, ui::Icon::memorise_nodes},
    {ID_MEMORY_CLEAR_NODES, ui::Icon::clear_nodes},
    {ID_MEMORY_MEMBERS, ui::Icon::memorise_members},
    {ID_MEMORY_CLEAR_MEMBERS, ui::Icon::clear_members},
};

// Each text has two parts split by a line break, the full sentence first and the short name
// second; keep the break in both languages when editing.
const ui::CommandText PROMPTS[] = {
    {ID_NEW_WINDOW, "新しい結果ウィンドウを開く\n新しいウィンドウ", "Open a new result window\nNew Window"},
    {ID_MEMORY_NODES, "節点番号を記憶する\nInput memory of nodes", "Memorise node numbers\nInput memory of nodes"},
    {ID_MEMORY_CLEAR_NODES, "記憶した節点番号を消す\nMemory crear of nodes",
     "Clear the memorised nodes\nMemory crear of nodes"},
    {ID_MEMORY_MEMBERS, "部材番号を記憶する\nInput memory of members",
     "Memorise member numbers\nInput memory of members"},
    {ID_MEMORY_CLEAR_MEMBERS, "記憶した部材番号を消す\nMemory Crear of members",
     "Clear the memorised members\nMemory Crear of members"},
};

}  // namespace

std::span<const ui::MenuLine> presenter_menu_128()
{
    // The order of the pieces sets the nesting: New Window must stand between file_popup and
    // file_end to land inside File. The vector is static because the returned span only points
    // into it.
    static const std::vector<ui::MenuLine> lines =
        appkit::menu_of({appkit::file_popup(), NEW_WINDOW, appkit::file_end(), appkit::view_popup(),
                         appkit::popup_end(), appkit::help_popup()});
    return lines;
}

std::span<const ui::MenuLine> new_window_lines() { return NEW_WINDOW; }
std::span<const ui::MenuLine> operation_lines() { return OPERATION; }
std::span<const ui::MenuLine> window_popup_head() { return WINDOW_POPUP_HEAD; }

std::span<const ui::MenuLine> windows_and_help()
{
    // Here popup_end closes the level WINDOWS_HEAD opened; without it Help would be nested in the
    // window menu instead of standing beside it.
    static const std::vector<ui::MenuLine> lines =
        appkit::menu_of({WINDOWS_HEAD, appkit::arrange_lines(), appkit::popup_end(), appkit::help_popup()});
    return lines;
}

std::span<const int> toolbar_clock() { return TOOLBAR_CLOCK; }
std::span<const int> toolbar_memories() { return TOOLBAR_MEMORIES; }
std::span<const ui::CommandIcon> presenter_icons() { return ICONS; }
std::span<const ui::CommandText> presenter_prompts() { return PROMPTS; }

}  // namespace dynview

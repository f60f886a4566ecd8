// appkit/logic/resource_tables.cpp, namespace appkit
#include "appkit/logic/resource_tables.h"

namespace appkit {

namespace {

using ui::MenuKind;

// Holds the shared menu pieces as constant tables, each caption in Japanese and English, and hands
// them out as spans that menu_of copies into one table. Nesting follows from order alone: a popup
// line opens a menu and an end line closes it, so the pieces must be joined in the order they are
// to appear.
const ui::MenuLine FILE_POPUP[] = {
    {MenuKind::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
};

const ui::MenuLine FILE_NEW[] = {
    {MenuKind::item, ui::ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
};

const ui::MenuLine PRINT[] = {
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷(&P)...", "&Print..."},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "Print Pre&view"},
};

// Carries the end line of File, so a program's own File items have to come before this piece.
const ui::MenuLine FILE_END[] = {
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "P&rint Setup..."},
    {MenuKind::separator},
    {MenuKind::item, ui::ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "E&xit"},
    {MenuKind::end},
};

const ui::MenuLine VIEW_POPUP[] = {
    {MenuKind::popup, 0, "表示(&V)", "&View"},
    {MenuKind::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", "&Toolbar"},
    {MenuKind::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "&Status Bar"},
};

// Has neither a popup nor an end line; the caller opens the popup before it and closes it after,
// for instance with popup_end.
const ui::MenuLine ARRANGE[] = {
    {MenuKind::item, ui::ID_WINDOW_CASCADE, "重ねて表示(&C)", "&Cascade"},
    {MenuKind::item, ui::ID_WINDOW_TILE_HORZ, "並べて表示(&T)", "&Tile"},
};

const ui::MenuLine HELP_POPUP[] = {
    {MenuKind::popup, 0, "ﾍﾙﾌﾟ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About..."},
    {MenuKind::end},
};

const ui::MenuLine SEPARATOR[] = {
    {MenuKind::separator},
};

const ui::MenuLine END[] = {
    {MenuKind::end},
};

}  // namespace

std::span<const ui::MenuLine> file_popup() { return FILE_POPUP; }
std::span<const ui::MenuLine> file_new_line() { return FILE_NEW; }
std::span<const ui::MenuLine> print_lines() { return PRINT; }
std::span<const ui::MenuLine> file_end() { return FILE_END; }
std::span<const ui::MenuLine> view_popup() { return VIEW_POPUP; }
std::span<const ui::MenuLine> arrange_lines() { return ARRANGE; }
std::span<const ui::MenuLine> help_popup() { return HELP_POPUP; }
std::span<const ui::MenuLine> separator() { return SEPARATOR; }
std::span<const ui::MenuLine> popup_end() { return END; }

// Does not check that popups and ends balance. file_popup, file_new_line and file_end together
// give 1 + 1 + 4 = 6 lines.
std::vector<ui::MenuLine> menu_of(std::initializer_list<std::span<const ui::MenuLine>> parts)
{
    return joined(parts);
}

}  // namespace appkit

// specan/app/ui/resources.cpp, namespace sa::app
#include "specan/app/ui/resources.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "specan/core/command_guards.h"

namespace sa::app {

namespace {

using ui::MenuKind;
// Supplies the frame window's fixed resources and the about box. The menu and key tables are
// constant arrays which specan_frame_spec() puts into the spec with the title. A popup line opens
// a menu that runs to the next end line, so a new popup needs its own end; texts come in Japanese
// and English pairs.
const ui::MenuLine menu_128[] = {
    {MenuKind::popup, 0, "ファイル", "&File"},
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷(&P)\tCtrl+P", "&Print...\tCtrl+P"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷プレビュー(&V)", "Print Pre&view"},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "P&rint Setup..."},
    {MenuKind::separator, 0, "", ""},
    {MenuKind::item, CMD_RESULT_CSV, "ファイル出力", "File Output"},
    {MenuKind::separator, 0, "", ""},
    {MenuKind::item, CMD_FILE_OPEN, "データファイル入力", "Data File Input", true},
    {MenuKind::separator, 0, "", ""},
    {MenuKind::item, ui::ID_APP_EXIT, "終了(&X)", "E&xit"},
    {MenuKind::end, 0, nullptr, nullptr},
    {MenuKind::popup, 0, "ヘルプ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About Specan..."},
    {MenuKind::end, 0, nullptr, nullptr},
};

// Carries the same command as the print line of the menu, whose label spells out this key after
// its tab; change both together.
const ui::Accelerator keys[] = {
    {"Ctrl+P", ui::ID_FILE_PRINT},
};

}  // namespace

ui::FrameSpec specan_frame_spec()
{
    ui::FrameSpec spec;
    spec.title = "VARDO Ver.4.10 入力地震動の定常パワースペクトル解析ー";
    spec.menu = menu_128;
    spec.accelerators = keys;
    // The window has neither a toolbar nor a status bar.
    spec.status_bar = false;
    return spec;
}

void show_about()
{
    ui::message_box("Specan  VARDO Ver.4.10\n入力地震動の定常パワースペクトル解析");
}

}  // namespace sa::app

// quakegen/app/ui/resources.cpp, namespace qg::app
#include "quakegen/app/ui/resources.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "quakegen/app/logic/command_guard.h"

namespace qg::app {

namespace {

using ui::MenuKind;
// Supplies the frame's menu, shortcut keys, title and about box. quakegen_frame_spec hands the two
// static tables to the frame; in the menu table each popup line opens a submenu that runs to the
// next end line, and every text stands in Japanese and English.
const ui::MenuLine menu_128[] = {
    {MenuKind::popup, 0, "ファイル", "&File"},
    {MenuKind::item, ui::ID_FILE_PRINT, "印刷(&P)\tCtrl+P", "&Print...\tCtrl+P"},
    {MenuKind::item, ui::ID_FILE_PRINT_PREVIEW, "印刷プレビュー(&V)", "Print Pre&view"},
    {MenuKind::item, ui::ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "P&rint Setup..."},
    {MenuKind::separator, 0, "", ""},
    {MenuKind::item, ui::ID_APP_EXIT, "終了(&X)", "E&xit"},
    {MenuKind::end, 0, nullptr, nullptr},
    {MenuKind::popup, 0, "ヘルプ(&H)", "&Help"},
    {MenuKind::item, ui::ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About Quakegen..."},
    {MenuKind::end, 0, nullptr, nullptr},
};

// The key text after \t in a menu caption is only a label; the binding itself stands here, so
// change both together.
const ui::Accelerator keys[] = {
    {"Ctrl+N", ID_WAVE_OUTPUT},
    {"Ctrl+O", ID_BACK},
    {"Ctrl+P", ui::ID_FILE_PRINT},
};

}  // namespace

ui::FrameSpec quakegen_frame_spec()
{
    ui::FrameSpec spec;
    spec.title = "VARDO Ver.4.10 設計用入力地震動の選定最適化支援システム ー模擬地震動ー ";
    spec.menu = menu_128;
    spec.accelerators = keys;
    spec.status_bar = true;
    return spec;
}

void show_about()
{
    ui::message_box("Quakegen  VARDO Ver.4.10\n設計用入力地震動の選定最適化支援システム ー模擬地震動ー");
}

}  // namespace qg::app

// quakegen/app/main.cpp
// Quakegen: the artificial earthquake wave generator. One window whose
// left column sets the parameters, generates a wave fitted to a design
// spectrum, writes it as an earthquake wave file and prints the report;
// the graphs show the fit converging pass by pass. The decisions live in
// logic/, the view, dialogs and graphs in ui/; this file builds the frame.
#include <vector>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/screenshot.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "quakegen/app/ui/screenshots.h"

using namespace qg::app;

namespace {

using ui::MenuKind;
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

const ui::Accelerator keys[] = {
    {"Ctrl+N", ID_WAVE_OUTPUT},
    {"Ctrl+O", ID_BACK},
    {"Ctrl+P", ui::ID_FILE_PRINT},
};

}  // namespace

int main(int argc, char** argv)
{
    ui::Application app(argc, argv, "Quakegen");
    ui::FrameSpec spec;
    spec.title = "VARDO Ver.4.10 設計用入力地震動の選定最適化支援システム ー模擬地震動ー ";
    spec.menu = menu_128;
    spec.accelerators = keys;
    spec.status_bar = true;
    ui::MainFrame frame(spec);
    auto* view = new QuakegenView;
    frame.set_view(view);
    frame.commands().on(ui::ID_APP_ABOUT, [] {
        ui::message_box("Quakegen  VARDO Ver.4.10\n設計用入力地震動の選定最適化支援システム ー模擬地震動ー");
    });
    frame.resize(1200, 820);
    if (!ui::screenshot::requested()) frame.setWindowState(Qt::WindowMaximized);
    QuakegenPictures pictures(frame, *view);
    return app.run(frame, "Quakegen");
}

// modelwork/app/ui/program.cpp, namespace mw::app
#include "modelwork/app/ui/program.h"

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/setting_commands.h"
#include "modelwork/app/ui/editing/grid_lines_dialog.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/view_editing.h"
#include "appkit/ui/dialogs/close_question.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

#include <vector>

namespace mw::app {

Sender Program::sender() const
{
    return [](Handle window, int msg, std::uintptr_t wparam, std::intptr_t lparam) {
        return ui::send_message(window, msg, wparam, lparam);
    };
}

void Program::wire_frame()
{
    ui::CommandMap& c = frame->commands();
    c.on(ui::ID_APP_ABOUT, [] { show_about(); });
    c.on(ID_FRAME_NOTHING_1, [] {});
    c.on(ID_FRAME_NOTHING_2, [] {});
    bars = std::make_unique<FrameBars>(*this);
    wire_editing_frame_commands(*this);
    // The wizard's and the generators' grid-line step: dialog 187 with Back,
    // on one direction for a plane frame (kind 1 the X-Z plane, 2 the Y-Z
    // plane) or on both; only OK goes on.
    grid_lines = [](ModelStore& s, int kind) {
        GridLinesDialog d(s, 0, kind == 3 ? 2 : 1, kind == 1 ? 1 : 2);
        (void)d.do_modal();
        return d.dialog_result == 1;
    };
    frame->set_view_factory([this] { return new ModelworkView(*this); });
    // Edits the files do not hold are lost at exit: the user is asked first.
    // Save runs the file output of the active window, and the program ends
    // once the files hold every edit.
    frame->on_close([this] {
        return appkit::close_after_question(
            unwritten_edits_question(), [this] { return model_has_unwritten_edits(*this); },
            [this] { frame->run_command(ui::ID_FILE_SAVE); }, "VARDO");
    });
    frame->on_message(WM_SECTION_TOOL_ENDED, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
        const ReadReport r = reread_special_sections(model_case, *store, buffers);
        if (r.status >= 3) ui::message_box(r.message, ui::MB_OK, "VARDO");
        InvalidateAllViews(views, 0, sender());
        return 0;
    });
}

void Program::tell_start_up() const
{
    if (!message.empty()) ui::message_box(message, ui::MB_OK, "VARDO");
    if (!access_message.empty()) ui::message_box(access_message, ui::MB_OK | ui::MB_ICONEXCLAMATION, "VARDO");
    if (!catalogue_message.empty()) ui::message_box(catalogue_message, ui::MB_OK | ui::MB_ICONEXCLAMATION, "VARDO");
}

ModelworkView* Program::new_view()
{
    return static_cast<ModelworkView*>(frame->add_child(new ModelworkView(*this), " New Window"));
}

void Program::open_startup_windows()
{
    std::vector<ModelworkView*> opened;
    for (int k = 1; k <= 4; ++k) {
        opened.push_back(new_view());
        opened.back()->set_startup_kind(k);
    }
    frame->tile();
    frame->activate(opened.front());
}

const char* unwritten_edits_question()
{
    return " !! モデルの変更がファイルに出力されていません。\n出力せずに終了しますか？";
}

void show_about()
{
    ui::message_box("VARDO Modelwork\nモデラー", ui::MB_OK, "ﾊﾞｰｼﾞｮﾝ情報");
}

}  // namespace mw::app

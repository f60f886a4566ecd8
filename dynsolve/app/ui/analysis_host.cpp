// dynsolve/app/ui/analysis_host.cpp, namespace dyn::app
#include "dynsolve/app/ui/analysis_host.h"

#include "appkit/ui/dialogs/run_dialogs.h"
#include "dynsolve/app/logic/commands.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace dyn::app {

// Puts the analysis control's questions to the user through the shared asker and turns each answer
// into a plain value. An answer other than IDOK becomes false or nullopt, so a caller sees a
// closed dialog as a refusal. Notices go out as message boxes or to the status bar, and a redraw
// reaches the panel first and then the registered windows.
void WindowHost::message(const std::string& text, bool app_caption)
{
    ui::message_box(text, ui::MB_OK, app_caption ? std::string_view{} : std::string_view("VARDO"));
}

bool WindowHost::confirm_setup()
{
    TextDialog d(233, ui::pick("予備計算確認", "Preliminary calculation"),
                 ui::pick("予備計算を実施します。", "The preliminary calculation starts."));
    return ui::asker().dialog(d) == ui::IDOK;
}

std::optional<StopTimeChoice> WindowHost::confirm_run()
{
    RunDialog d(232, ui::pick("本計算実施確認", "Main calculation"),
                ui::pick("予備計算が正常終了しました。続いて逐次型の動的解析を実施します。",
                         "The preliminary calculation ended normally. The step-by-step dynamic analysis follows."),
                true, appkit::stop_time_field());
    if (ui::asker().dialog(d) != ui::IDOK) return std::nullopt;
    // The stop time is handed on even when stop_set is 0, so a caller has to test the flag before
    // using the time.
    return StopTimeChoice{d.stop_set != 0, d.stop_time};
}

std::optional<StopTimeChoice> WindowHost::confirm_resume(double time)
{
    const std::unique_ptr<RunDialog> d = resume_dialog(time);
    if (ui::asker().dialog(*d) != ui::IDOK) return std::nullopt;
    return StopTimeChoice{d->stop_set != 0, d->stop_time};
}

bool WindowHost::confirm_finish()
{
    const std::unique_ptr<TextDialog> d = finish_dialog();
    return ui::asker().dialog(*d) == ui::IDOK;
}

void WindowHost::status_text(const std::string& text)
{
    if (p_.frame) p_.frame->set_status_text(0, text);
}

void WindowHost::broadcast_redraw()
{
    // The last argument is the panel's count of implicit passes, so each redraw through here shows
    // 0 there.
    if (p_.panel) p_.panel->refresh(p_.control->drawn_time(), p_.control->shown_iterations(), 0);
    p_.registry.broadcast([this](int n) { ui::send_message(p_.registry.handle(n), WM_RESULT_REDRAW, 0, n); });
}

}  // namespace dyn::app

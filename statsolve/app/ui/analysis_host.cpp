// statsolve/app/ui/analysis_host.cpp, namespace statsolve::app
#include "statsolve/app/ui/analysis_host.h"

#include "appkit/ui/dialogs/run_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "statsolve/app/logic/commands.h"

namespace statsolve::app {

namespace {

// The eigenvalue step of dialogs 232 and 234: a load step number.
appkit::StopField step_field()
{
    appkit::StopField f;
    f.check_id = 1002;
    f.check_caption = ui::pick("解析途中で振動固有値解析を実施", "Vibration eigenvalue analysis on the way");
    f.edit_id = 1001;
    f.edit_label = ui::pick("解析ステップ番号", "Load step");
    f.unit = "";
    f.whole_steps = true;
    f.refusal = "解析中断ステップが不適切です";
    return f;
}

}  // namespace

// The caller owns the dialog; on OK the number typed is read back from its count member, which
// starts out as the preset.
std::unique_ptr<appkit::TextDialog> thread_dialog(std::int32_t threads)
{
    const appkit::CountField field{1001, ui::pick("並列スレッド数の設定", "Parallel threads")};
    auto d = std::make_unique<appkit::TextDialog>(
        233, ui::pick("予備計算確認及び並列スレッド数設定", "Preliminary Calculation and Threads"),
        ui::pick("予備計算を実施します。", "The preliminary calculation runs now."), &field);
    d->count = threads;
    // No run is made without a thread to run it.
    appkit::TextDialog* raw = d.get();
    // The closure keeps a plain pointer because d is moved out to the caller on return; the dialog
    // itself stays at the same address, so raw holds as long as the dialog does.
    d->set_exchange([raw](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1001, raw->count);
        // The range is checked only when values are taken from the controls, so a preset of 300 is
        // still displayed, while 300 on saving fails the 1 to 256 check.
        if (dx.save()) ui::ddv_range(dx, raw->count, 1, 256);
    });
    return d;
}

std::unique_ptr<appkit::RunDialog> run_dialog(int resource, std::int32_t step)
{
    // Any number other than 234 gets the wording and buttons of the first run.
    const bool resume = resource == 234;
    auto d = std::make_unique<appkit::RunDialog>(
        resource, ui::pick("本計算実施確認", resume ? "Resume Calculation" : "Main Calculation"),
        resume ? ui::pick("計算を再開します。", "The calculation resumes.")
               : ui::pick("予備計算が正常終了しました。続いて静的解析を実施します。",
                          "The preliminary calculation ended normally; the static analysis runs next."),
        !resume, step_field());
    // The same number is both preset and lower bound: resuming at step 12 shows 12, and a ticked
    // box needs 13 or later.
    d->stop_step = step;
    d->lower_step = step;
    return d;
}

const char* WindowHost::in_language(const char* japanese, const char* english) const
{
    return ui::pick(japanese, english);
}

void WindowHost::message(const std::string& text, bool app_caption)
{
    ui::message_box(text, ui::MB_OK, app_caption ? std::string_view{} : std::string_view("VARDO"));
}

std::optional<std::int32_t> WindowHost::ask_thread_count(std::int32_t threads)
{
    const std::unique_ptr<appkit::TextDialog> d = thread_dialog(threads);
    if (ui::asker().dialog(*d) != ui::IDOK) return std::nullopt;
    return d->count;
}

std::optional<EigenStepChoice> WindowHost::confirm_run()
{
    const std::unique_ptr<appkit::RunDialog> d = run_dialog(232, 0);
    if (ui::asker().dialog(*d) != ui::IDOK) return std::nullopt;
    // The step is handed back even when the box is clear, so the flag must be tested before the
    // number is used.
    return EigenStepChoice{d->stop_set != 0, d->stop_step};
}

std::optional<EigenStepChoice> WindowHost::confirm_resume(std::int32_t step)
{
    const std::unique_ptr<appkit::RunDialog> d = run_dialog(234, step);
    // Any answer but OK yields nullopt, which differs from an OK with the box clear.
    if (ui::asker().dialog(*d) != ui::IDOK) return std::nullopt;
    return EigenStepChoice{d->stop_set != 0, d->stop_step};
}

bool WindowHost::confirm_finish()
{
    const std::unique_ptr<appkit::TextDialog> d = appkit::finish_dialog();
    return ui::asker().dialog(*d) == ui::IDOK;
}

void WindowHost::status_text(const std::string& text)
{
    // Without a frame the text is dropped, not kept for later.
    if (p_.frame) p_.frame->set_status_text(0, text);
}

void WindowHost::broadcast_redraw()
{
    // The window number n both selects the handle and travels as the last argument of the message.
    p_.registry.broadcast([this](int n) { ui::send_message(p_.registry.handle(n), WM_RESULT_REDRAW, 0, n); });
}

}  // namespace statsolve::app

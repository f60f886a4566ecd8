// statsolve/app/ui/dialogs/run_dialogs.cpp, namespace statsolve::app
#include "statsolve/app/ui/dialogs/run_dialogs.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "statsolve/app/logic/solver_dialogs.h"

namespace statsolve::app {

// The exchange below moves threads both ways: into edit 1001 when the dialog fills its controls,
// out of it when they are read back. The caller reads the public member once the dialog has ended.
ThreadCountDialog::ThreadCountDialog(int count)
    : ui::Dialog(233, ui::pick("予備計算確認及び並列スレッド数設定", "Preliminary Calculation and Threads")),
      threads(count)
{
    using ui::pick;
    label(pick("予備計算を実施します。", "The preliminary calculation runs now."), 1148);
    next_row();
    edit(1001, pick("並列スレッド数の設定", "Parallel threads"), 6);
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1001, threads);
        // The range is checked only on the way out of the control, so the starting count is shown
        // as given, while an entry of 0 or 257 fails.
        if (dx.save()) ui::ddv_range(dx, threads, 1, 256);
    });
}

EigenStepDialog::EigenStepDialog(int resource, std::int32_t step)
    : ui::Dialog(resource, ui::pick("本計算実施確認", resource == 234 ? "Resume Calculation" : "Main Calculation")),
      opened_at(step), step_(step)
{
    using ui::pick;
    label(resource == 234 ? pick("計算を再開します。", "The calculation resumes.")
                          : pick("予備計算が正常終了しました。続いて静的解析を実施します。",
                                 "The preliminary calculation ended normally; the static analysis runs next."),
          1148);
    next_row();
    check(1002, pick("解析途中で振動固有値解析を実施", "Vibration eigenvalue analysis on the way"));
    next_row();
    edit(1001, pick("解析ステップ番号", "Load step"), 8);
    next_row();
    if (resource == 234) button(ui::IDOK, "OK");
    else ok_cancel();
    on_button(1002, [this] {
        update_data(true);
        // The step edit follows the box at each click. on_init sets the same state once for the
        // opening, where requested_ is still 0 and the edit therefore starts closed.
        enable(1001, checked(1002) != 0);
    });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_check(dx, 1002, requested_);
        ui::ddx_int(dx, 1001, step_);
    });
}

bool EigenStepDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    enable(1001, requested_ != 0);
    return ok;
}

void EigenStepDialog::on_ok()
{
    // A failed exchange keeps the dialog open with nothing judged yet.
    if (!update_data(true)) return;
    if (resource() == 234) {
        // The exchange has just overwritten step_ with the entry, so the opening step must come
        // from opened_at. With opened_at 40, a ticked box and 40 in the edit are refused.
        if (const auto why = resume_dialog_refusal(requested_ != 0, step_, opened_at)) {
            ui::message_box(*why, ui::MB_OK, "VARDO");
            return;
        }
    }
    end(ui::IDOK);
}

}  // namespace statsolve::app

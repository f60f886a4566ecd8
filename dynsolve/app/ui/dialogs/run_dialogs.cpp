// dynsolve/app/ui/dialogs/run_dialogs.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/run_dialogs.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace dyn::app {

// Builds the small dialogs that ask before the analysis goes on or ends. The constructors lay out
// the controls and tie 1031 and 1032 to public fields, so a caller sets the fields before showing
// the dialog and reads them after OK. The two factories supply the wording, and the resume one
// also the starting times.
RunDialog::RunDialog(int resource, const char* caption, const char* text, bool with_cancel)
    : ui::Dialog(resource, caption)
{
    label(text);
    next_row();
    check(1031, "解析途中で固有値問題を実施");
    next_row();
    label("解析中断時刻");
    edit(1032, {}, 10);
    label("秒");
    next_row();
    if (with_cancel) ok_cancel();
    else button(ui::IDOK, "OK");
    on_button(1031, [this] {
        update_data(true);
        enable(1032, checked(1031) != 0);
    });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_check(dx, 1031, stop_set);
        ui::ddx_real(dx, 1032, stop_time);
    });
}

bool RunDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The click handler of 1031 has not run yet, so the first state of the edit comes from
    // stop_set.
    enable(1032, stop_set != 0);
    return ok;
}

void RunDialog::on_ok()
{
    if (!update_data(true)) return;
    // Equality is refused too: with lower at 2.3, a ticked 2.3 keeps the dialog open and 2.4
    // passes. Unticked, the time is not looked at.
    if (resource() == 234 && stop_set != 0 && stop_time <= lower) {
        ui::message_box("解析中断時刻が不適切です", ui::MB_OK, "VARDO");
        return;
    }
    end(ui::IDOK);
}

std::unique_ptr<RunDialog> resume_dialog(double time)
{
    auto d = std::make_unique<RunDialog>(
        234, "計算の再開",
        "計算を再開します。続いて、解析途中で固有値解析を実施する場合は、下のチェックマークをチェックしてください。",
        false);
    // Both fields get the same rounding to float, so ticking the box without raising the time
    // meets the equality test in on_ok.
    d->stop_time = float(time);
    d->lower = float(time);
    return d;
}

TextDialog::TextDialog(int resource, const char* caption, const char* text) : ui::Dialog(resource, caption)
{
    label(text, 1148);
    next_row();
    ok_cancel();
}

std::unique_ptr<TextDialog> finish_dialog()
{
    auto d = std::make_unique<TextDialog>(
        158, ui::pick("確認ﾀﾞｲｱﾛｸﾞ", " Are you OK?"),
        ui::pick(" 計算を中止し、後処理を実行しますか？", " End the calculation and write its results?"));
    // Only the caption changes; the button still answers as IDCANCEL.
    d->set_text(ui::IDCANCEL, ui::pick("ｷｬﾝｾﾙ", "NO"));
    return d;
}

}  // namespace dyn::app

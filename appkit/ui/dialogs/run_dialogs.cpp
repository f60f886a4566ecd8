// appkit/ui/dialogs/run_dialogs.cpp, namespace appkit
#include "appkit/ui/dialogs/run_dialogs.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace appkit {

// Supplies the confirmations shown around an analysis run, with an optional point at which to
// stop. A StopField carries the ids and texts, RunDialog turns it into a tick box and an edit, and
// TextDialog covers the plain questions. The two factory functions return dialogs already filled,
// which the caller owns and can still adjust before opening.
StopField stop_time_field()
{
    StopField f;
    f.check_caption = ui::pick("解析途中で固有値問題を実施", "Eigenvalue problem in the middle of the analysis");
    f.edit_label = ui::pick("解析中断時刻", "Time to pause the analysis");
    f.unit = ui::pick("秒", "s");
    f.refusal = ui::pick("解析中断時刻が不適切です", "The time to pause the analysis is not after the time reached.");
    return f;
}

// Keeps its own copy of the stop field, because the handlers read it long after a default argument
// has gone.
RunDialog::RunDialog(int resource, const char* caption, const char* text, bool with_cancel, const StopField& field)
    : ui::Dialog(resource, caption), field_(field)
{
    label(text);
    next_row();
    check(field_.check_id, field_.check_caption);
    next_row();
    label(field_.edit_label);
    edit(field_.edit_id, {}, 10);
    // The unit may be empty but not null, as its first character is read.
    if (*field_.unit) label(field_.unit);
    next_row();
    if (with_cancel) ok_cancel();
    else button(ui::IDOK, "OK");
    on_button(field_.check_id, [this] {
        update_data(true);
        enable(field_.edit_id, checked(field_.check_id) != 0);
    });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_check(dx, field_.check_id, stop_set);
        // One edit serves both kinds of stop point; the member not in use keeps its value.
        if (field_.whole_steps) ui::ddx_int(dx, field_.edit_id, stop_step);
        else ui::ddx_real(dx, field_.edit_id, stop_time);
    });
}

bool RunDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The initial state follows stop_set as the caller left it; later clicks on the box are
    // handled by the constructor's handler.
    enable(field_.edit_id, stop_set != 0);
    return ok;
}

void RunDialog::on_ok()
{
    // Input that fails the exchange keeps the dialog open.
    if (!update_data(true)) return;
    // Equality counts as reached: with lower_step 40, step 40 is refused and 41 accepted.
    const bool reached = field_.whole_steps ? stop_step <= lower_step : stop_time <= lower;
    if (resource() == 234 && stop_set != 0 && reached) {
        ui::message_box(field_.refusal, ui::MB_OK, "VARDO");
        return;
    }
    end(ui::IDOK);
}

std::unique_ptr<RunDialog> resume_dialog(double time)
{
    auto d = std::make_unique<RunDialog>(
        234, ui::pick("計算の再開", "Resume of the calculation"),
        ui::pick("計算を再開します。続いて、解析途中で固有値解析を実施する場合は、下のチェックマークをチェックしてください。",
                 "The calculation resumes. To run an eigenvalue analysis in the middle of the analysis, tick the "
                 "mark below."),
        false, stop_time_field());
    d->stop_time = float(time);
    // Both bounds are the same float. Held as a double, a lower of 0.1 would lie just below 0.1f,
    // and an unchanged time would pass as later.
    d->lower = float(time);
    return d;
}

TextDialog::TextDialog(int resource, const char* caption, const char* text, const CountField* count_field)
    : ui::Dialog(resource, caption)
{
    label(text, 1148);
    next_row();
    if (count_field) {
        // The id is copied for the exchange, since the caller's CountField need not outlive this
        // constructor.
        const int id = count_field->id;
        label(count_field->label);
        edit(id, {}, 10);
        next_row();
        set_exchange([this, id](ui::DataExchange& dx) { ui::ddx_int(dx, id, count); });
    }
    ok_cancel();
}

std::unique_ptr<TextDialog> finish_dialog()
{
    auto d = std::make_unique<TextDialog>(
        158, ui::pick("確認ﾀﾞｲｱﾛｸﾞ", " Are you OK?"),
        ui::pick(" 計算を中止し、後処理を実行しますか？", " End the calculation and write its results?"));
    d->set_text(ui::IDCANCEL, ui::pick("ｷｬﾝｾﾙ", "NO"));
    return d;
}

}  // namespace appkit

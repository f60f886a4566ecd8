// appkit/ui/dialogs/magnification_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/magnification_dialog.h"

#include <cmath>
#include <cstring>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace appkit {

// Edits the display magnifications and the redraw timing in one dialog that takes three forms, one
// for each constructor. The forms share the magnification fields through build_values() and
// exchange_values(), and each adds its own timing controls and range checks. Edits travel between
// the controls and v_ through the exchange; the synchronised display keeps its inputs in sync_
// and, on "Calculate", overwrites interval and steps in v_ with the result of
// SynchronisedTiming(). The control numbers in ids_ must be settled before the controls are built,
// which is why the constructors set them in the initialiser list.
bool SynchronisedTiming(const SynchronisedSpeed& s, int& interval_ms, int& steps_per_frame)
{
    if (s.speed_factor == 0.0f || s.time_per_frame == 0.0f || s.frames_per_second == 0) return false;
    // With factor 2 at 30 frames a second and a time step of 0.01, d is 0.0667 seconds.
    const double d = double(s.speed_factor) / double(float(s.frames_per_second));
    // The interval is cut, not rounded: 66.67 becomes 66 ms.
    interval_ms = int(std::trunc(d * 1000.0));
    // Adding 0.5 before the cut rounds positive values to the nearest step: 6.67 becomes 7.
    // Nothing is clamped here, so 0.4 steps give 0; the ranges belong to the dialog's exchange.
    steps_per_frame = int(std::trunc(d / double(s.time_per_frame) + 0.5));
    return true;
}

MagnificationDialog::MagnificationDialog(const MagnificationValues& start)
    : ui::Dialog(145, ui::pick("倍率のﾌﾟﾛﾊﾟﾃｨ", "Magnification of displacements")), v_(start)
{
    build(false);
}

// animation_speed_ does more than choose the layout: the exchange and on_init() test it later, so
// it must agree with the argument given to build().
MagnificationDialog::MagnificationDialog(const MagnificationValues& start, float time_step)
    : ui::Dialog(145, ui::pick("倍率のﾌﾟﾛﾊﾟﾃｨ", "Magnification of displacements")), v_(start),
      animation_speed_(true), time_step_(time_step)
{
    build(true);
}

void MagnificationDialog::build(bool animation_speed)
{
    build_values(ui::pick("ﾓｰﾄﾞ", "Mode"));
    if (animation_speed) {
        begin_group(ui::pick("アニメーションの速度", "Animation speed"));
        edit(1048, {}, 8);
        label(ui::pick("millisec.   再描画の間隔", "millisec.   Redraw interval "));
        edit(ids_.steps_per_frame, {}, 6);
        label(ui::pick("コマ", "steps"));
        next_row();
        check(1285, ui::pick("シンクロ表示", "Synchronised display"));
        next_row();
        label(ui::pick("倍速表示", "Speed factor"), 1289);
        edit(1287, {}, 6);
        label(ui::pick("１秒間表示コマ数", "Frames a second"), 1290);
        edit(1286, {}, 6);
        next_row();
        edit(1291, ui::pick("１コマ増分時間", "Time a frame"), 8, true);
        button(1288, ui::pick("計算", "Calculate"));
        end_group();
        next_row();
        // The check box is read into sync_.on first, because enable_synchronised() goes by the
        // field and not by the control.
        on_button(1285, [this] {
            update_data(true);
            enable_synchronised();
            update_data(false);
        });
        // Reads the typed factor and frame rate, computes into v_ and shows the result. When an
        // input is 0, v_ keeps its interval and steps and the message appears.
        on_button(1288, [this] {
            update_data(true);
            if (!SynchronisedTiming(sync_, v_.redraw_interval_ms, v_.steps_per_frame))
                ui::message_box("データに誤りがあります。適切なデータを設定してください。");
            update_data(false);
        });
    } else {
        edit(1048, {}, 8);
        span_next(0);
        label(ui::pick("millisec.   再描画の間隔", "millisec.   Interval of redrawing"));
        next_row();
    }
    ok_cancel();
    // The Japanese form of the solvers shows the redraw interval without
    // letting it change; the presenters set it with the animation speed.
    if (!animation_speed && std::strcmp(ui::pick("ja", "en"), "ja") == 0) enable(1048, false);
    // The form without animation speed stops after the common values: the controls named further
    // down were never created for it, and its interval gets no range check.
    set_exchange([this](ui::DataExchange& dx) {
        exchange_values(dx);
        if (!animation_speed_) return;
        // A timer needs a period and each frame a step to move on.
        ui::ddv_range(dx, v_.redraw_interval_ms, 1, 60000);
        ui::ddx_int(dx, ids_.steps_per_frame, v_.steps_per_frame);
        ui::ddv_range(dx, v_.steps_per_frame, 1, 1000000);
        ui::ddx_check(dx, 1285, sync_.on);
        ui::ddx_real(dx, 1287, sync_.speed_factor, ui::FLOAT_DIGITS);
        ui::ddx_int(dx, 1286, sync_.frames_per_second);
        ui::ddx_real(dx, 1291, sync_.time_per_frame, ui::FLOAT_DIGITS);
    });
}

// The five magnifications of the window and the steps per frame go through ids_, because the same
// number means different things in different forms: 1104 is the moment by default but the arrow in
// the static presenter's form. The remaining edits have fixed numbers. A field added here needs
// its line in exchange_values() too.
void MagnificationDialog::build_values(const char* mode_label)
{
    edit(ids_.arrow, ui::pick("矢印", "Arrow"), 8);
    edit(ids_.moment, ui::pick("ﾓｰﾒﾝﾄ", "Bending Moment"), 8);
    edit(ids_.shear, ui::pick("せん断力", "Shear Force"), 8);
    next_row();
    edit(1049, ui::pick("加速度", "Acceleration"), 8);
    edit(1045, ui::pick("速度", "Velocity"), 8);
    edit(1046, ui::pick("変位", "Displacements"), 8);
    next_row();
    // The caption is a label with its own number, apart from the edit, since its text differs
    // between the forms.
    label(mode_label, IDC_MODE_LABEL);
    edit(1047, {}, 8);
    edit(1050, ui::pick("ｸﾞﾗﾌの円", "Graph Circle"), 8);
    next_row();
    edit(ids_.strain, ui::pick("歪", "Strain"), 8);
    edit(ids_.stress, ui::pick("応力", "Stress"), 8);
    next_row();
}

void MagnificationDialog::exchange_values(ui::DataExchange& dx)
{
    ui::ddx_real(dx, ids_.arrow, v_.arrow, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, ids_.moment, v_.moment, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, 1049, v_.acceleration, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, 1045, v_.velocity, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, 1046, v_.displacement, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, 1047, v_.mode, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, 1050, v_.circle, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, ids_.shear, v_.shear, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, ids_.strain, v_.strain, ui::FLOAT_DIGITS);
    ui::ddx_real(dx, ids_.stress, v_.stress, ui::FLOAT_DIGITS);
    // The interval comes last, so that a caller's range check follows directly on its transfer.
    ui::ddx_int(dx, 1048, v_.redraw_interval_ms);
}

// animation_speed_ stays false here, so on_init() leaves the synchronised display alone.
MagnificationDialog::MagnificationDialog(const MagnificationValues& start, const StepMagnificationForm& form)
    : ui::Dialog(145, ui::pick("倍率のﾌﾟﾛﾊﾟﾃｨ", "Magnification of displacements")), v_(start),
      ids_(form.controls)
{
    build_steps();
}

void MagnificationDialog::build_steps()
{
    // The language is read once and captured below, so that the controls built and the controls
    // exchanged agree. Without the steps edit, v_.steps_per_frame keeps the value it was given.
    const bool japanese = ui::language() == ui::Language::japanese;
    build_values(ui::pick("座屈ﾓｰﾄﾞ", "Buckling mode"));
    edit(1048, {}, 8);
    label(ui::pick("millisec.   再描画の間隔", "millisec.   Interval of redrawing"));
    if (japanese) {
        edit(ids_.steps_per_frame, {}, 6);
        label("コマ");
    }
    next_row();
    ok_cancel();
    // Static results have neither accelerations nor velocities.
    enable(1049, false);
    enable(1045, false);
    set_exchange([this, japanese](ui::DataExchange& dx) {
        exchange_values(dx);
        // An interval of 0 is accepted in this form, while the animated one requires at least 1.
        ui::ddv_range(dx, v_.redraw_interval_ms, 0, 60000);
        if (!japanese) return;
        // Each frame moves on by at least one step.
        ui::ddx_int(dx, ids_.steps_per_frame, v_.steps_per_frame);
        ui::ddv_range(dx, v_.steps_per_frame, 1, 1000000);
    });
}

void MagnificationDialog::enable_synchronised()
{
    // Covers the inputs of the calculation, their labels and the button. Interval and steps stay
    // editable either way, and 1291 is read-only in any case.
    for (int id : {1287, 1286, 1288, 1289, 1290}) enable(id, sync_.on != 0);
}

bool MagnificationDialog::on_init()
{
    if (!animation_speed_) return ui::Dialog::on_init();
    sync_.on = 0;
    // The time step is put back at each showing; speed factor and frame rate keep what was last
    // entered.
    sync_.time_per_frame = time_step_;
    const bool filled = ui::Dialog::on_init();
    // Follows the reset of sync_.on, so the group starts out disabled.
    enable_synchronised();
    return filled;
}

}  // namespace appkit

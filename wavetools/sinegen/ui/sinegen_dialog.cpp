/*
 * Lays out the parameter form for a sine acceleration wave and turns its entries into a saved
 * file. The constructor places the controls and ties the save button to OnSave, while exchange
 * pairs the controls with fields of p_. OnSave works in a fixed order: read the form, validate p_,
 * ask for a path, write. A failure at one step ends the save there and leaves the dialog open for
 * another try.
 */
#include "wavetools/sinegen/ui/sinegen_dialog.h"

#include "platform/ui/asker.h"

namespace sg {

SinegenDialog::SinegenDialog() : ui::Dialog(130, "周期変動sin型加速度データ生成(VARDO Ver.4.10)")
{
    label("タイトル");
    span_next(3);
    edit(SG_TITLE, {}, 30);
    button(SG_SAVE, "保存");
    button(ui::IDCANCEL, "終了");
    next_row();

    span_next(0);
    begin_group("パラメータ設定");
    label("振幅係数c");
    edit(SG_AMPLITUDE);
    next_row();
    label("振幅増幅区間T1");
    edit(SG_RAMP_END);
    label("秒");
    next_row();
    label("加速度を作成する区間T2");
    edit(SG_LENGTH);
    label("秒");
    next_row();
    label("増分時間Δｔ[sec]");
    edit(SG_STEP);
    next_row();
    span_next(0);
    begin_group("振幅増幅関数A(t)");
    radio(SG_TYPE_CONSTANT, "定数", true);
    radio(SG_TYPE_EXP, "e^t");
    radio(SG_TYPE_LINEAR, " x");
    radio(SG_TYPE_SQUARE, "x^2");
    radio(SG_TYPE_CUBE, "x^3");
    end_group();
    end_group();
    next_row();

    span_next(0);
    begin_group("パラメータ設定");
    label("初期周期T0");
    edit(SG_PERIOD);
    label("秒");
    next_row();
    label("増分周期ΔT");
    edit(SG_PERIOD_STEP);
    label("秒");
    next_row();
    radio(SG_BY_INTERVAL, "増分時間間隔", true);
    edit(SG_INTERVAL);
    label("秒");
    next_row();
    radio(SG_BY_CYCLES, "サイクル回数");
    edit(SG_CYCLES);
    end_group();
    next_row();
    span_next(0);
    label("振幅は y = cA(t) に沿ってT1まで増え、T2まで一定");

    on_button(SG_SAVE, [this] { OnSave(); });
}

void SinegenDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_real(dx, SG_AMPLITUDE, p_.c);
    ui::ddx_real(dx, SG_PERIOD, p_.T0);
    ui::ddx_real(dx, SG_STEP, p_.dt);
    ui::ddx_text(dx, SG_TITLE, p_.title);
    // Only the first button of the group is named here; p_.type holds the choice for all five.
    ui::ddx_radio(dx, SG_TYPE_CONSTANT, p_.type);
    ui::ddx_real(dx, SG_RAMP_END, p_.T1);
    ui::ddx_real(dx, SG_LENGTH, p_.T2);
    ui::ddx_real(dx, SG_PERIOD_STEP, p_.dT);
    ui::ddx_real(dx, SG_INTERVAL, p_.interval);
    ui::ddx_int(dx, SG_CYCLES, p_.cycles);
    ui::ddx_radio(dx, SG_BY_INTERVAL, p_.mode);
}

void SinegenDialog::on_cancel()
{
    // Cancelling drops the wave even after a successful save, so wave() then returns an empty one;
    // p_ and path_ keep their values.
    wave_ = SineWave{};
    ui::Dialog::on_cancel();
}

void SinegenDialog::OnSave()
{
    if (!update_data(true)) return;
    // An empty message means the input passed; checking first avoids asking for a file that could
    // not be written.
    if (const std::string m = ErrorMessage(ValidateInput(p_)); !m.empty()) {
        ui::message_box(m);
        return;
    }
    ui::FileRequest r;
    r.save = true;
    r.default_ext = "dat";
    r.filter = "加速度ファイル (*.dat)|*.dat|すべてのファイル(*.*)|*.*||";
    const std::optional<std::string> chosen = ui::asker().file(r);
    if (!chosen || chosen->empty()) return;
    // Set before writing, so path() names the chosen file even when the write fails.
    path_ = *chosen;
    const int code = WriteSineWaveFile(p_, path_, wave_);
    if (code != 0) {
        ui::message_box(ErrorMessage(code));
        return;
    }
    ui::message_box("ファイルは保存されました。");
}

}  // namespace sg

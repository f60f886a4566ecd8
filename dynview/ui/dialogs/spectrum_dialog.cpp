// dynview/ui/dialogs/spectrum_dialog.cpp, namespace dynview
#include "dynview/ui/dialogs/spectrum_dialog.h"

namespace dynview {

CDIG_FOUR::CDIG_FOUR() : ui::Dialog(150, "ﾌｰﾘｴﾃﾞｰﾀの選択")
{
    begin_group("データ");
    edit(IDC_TOTAL_STEPS, "全ｽﾃｯﾌﾟ", 8, true);
    edit(IDC_STEP_SHOWN, "dt:", 8, true);
    end_group();
    next_row();
    begin_group("解析範囲");
    edit(IDC_START_TIME, {}, 8);
    label("sec.　から");
    edit(IDC_RANGE, {}, 8);
    label("ｽﾃｯﾌﾟ");
    end_group();
    next_row();
    begin_group("ｽﾍﾟｸﾄﾙｸﾞﾗﾌ");
    radio(IDC_AXIS_KIND, "周期表現", true);
    radio(1016, "振動数表現");
    next_row();
    edit(IDC_MAX_FREQUENCY, "最大振動数", 8);
    label("Hz");
    end_group();
    next_row();
    begin_group("ｽﾍﾟｸﾄﾙ・ｳｨﾝﾄﾞｳ");
    radio(IDC_WINDOW_KIND, "選択せず", true);
    radio(1001, "Parzen ｳｨﾝﾄﾞｳ");
    radio(1013, "Hanning ｳｨﾝﾄﾞｳ");
    radio(1014, "Hamming ｳｨﾝﾄﾞｳ");
    next_row();
    edit(IDC_BAND, "ｽﾍﾟｸﾄﾙ・ｳｨﾝﾄﾞｳのﾊﾞﾝﾄﾞの幅", 8);
    label("Hz");
    end_group();
    next_row();
    begin_group("応力");
    radio(IDC_STRESS_CURVE, "塑性関数", true);
    radio(1114, "軸力");
    radio(1115, "Y軸回りの曲げﾓｰﾒﾝﾄ");
    radio(1116, "Z軸回りの曲げﾓｰﾒﾝﾄ");
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_real(dx, IDC_BAND, settings.band);
        ui::ddx_real(dx, IDC_STEP_SHOWN, settings.dt);
        ui::ddx_real(dx, IDC_START_TIME, settings.start_time);
        ui::ddx_int(dx, IDC_RANGE, settings.range);
        ui::ddx_int(dx, IDC_TOTAL_STEPS, settings.total_steps);
        ui::ddx_radio(dx, IDC_WINDOW_KIND, settings.window_kind);
        ui::ddx_radio(dx, IDC_AXIS_KIND, settings.axis_kind);
        ui::ddx_real(dx, IDC_MAX_FREQUENCY, settings.max_frequency);
        ui::ddx_radio(dx, IDC_STRESS_CURVE, settings.stress_curve);
    });
}

bool CDIG_FOUR::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // Only the Parzen window is offered; the three-point windows stay shown.
    enable(1013, false);
    enable(1014, false);
    return ok;
}

}  // namespace dynview

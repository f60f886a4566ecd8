// dynview/ui/dialogs/spectrum_dialog.cpp, namespace dynview
#include "dynview/ui/dialogs/spectrum_dialog.h"

#include "platform/ui/commands.h"

namespace dynview {

// The exchange captures this and binds to the public settings member, so a caller fills settings
// before showing the dialog and reads the result from the same object. The texts are picked here,
// so they keep the language in force at construction.
CDIG_FOUR::CDIG_FOUR() : ui::Dialog(150, ui::pick("ﾌｰﾘｴﾃﾞｰﾀの選択", "SET OF FOURIER DATA"))
{
    // Needed besides ui::pick because the analysis range differs between the languages in the
    // order of its controls, not only in its wording.
    const bool jp = ui::language() == ui::Language::japanese;
    begin_group(ui::pick("データ", "Data"));
    edit(IDC_TOTAL_STEPS, ui::pick("全ｽﾃｯﾌﾟ", "Total Steps"), 8, true);
    edit(IDC_STEP_SHOWN, "dt:", 8, true);
    end_group();
    next_row();
    begin_group(ui::pick("解析範囲", "Analysis range"));
    // The English form reads "<steps> STEP from <start> sec.".
    if (jp) {
        edit(IDC_START_TIME, {}, 8);
        label("sec.　から");
        edit(IDC_RANGE, {}, 8);
        label("ｽﾃｯﾌﾟ");
    } else {
        // Both branches create the same two ids, so the exchange below works whichever order was
        // laid out.
        edit(IDC_RANGE, {}, 8);
        label("STEP from");
        edit(IDC_START_TIME, {}, 8);
        label("sec.");
    }
    end_group();
    next_row();
    begin_group(ui::pick("ｽﾍﾟｸﾄﾙｸﾞﾗﾌ", "Spectrum graph"));
    // The first button gives axis_kind 0 (period), the second 1 (frequency).
    radio(IDC_AXIS_KIND, ui::pick("周期表現", "Period expression"), true);
    radio(1016, ui::pick("振動数表現", "Frequency expression"));
    next_row();
    edit(IDC_MAX_FREQUENCY, ui::pick("最大振動数", "Maximum Frequency"), 8);
    label("Hz");
    end_group();
    next_row();
    begin_group(ui::pick("ｽﾍﾟｸﾄﾙ・ｳｨﾝﾄﾞｳ", "Spectral window"));
    // window_kind follows the order in which these buttons are created, as their ids are not in
    // sequence: 1011 is 0, 1001 is 1, 1013 is 2 and 1014 is 3. The default of 1 therefore means
    // Parzen. Reordering these lines would change the meaning of the stored value.
    radio(IDC_WINDOW_KIND, ui::pick("選択せず", "No spectral window"), true);
    radio(1001, ui::pick("Parzen ｳｨﾝﾄﾞｳ", "Parzen type"));
    radio(1013, ui::pick("Hanning ｳｨﾝﾄﾞｳ", "Hanning type"));
    radio(1014, ui::pick("Hamming ｳｨﾝﾄﾞｳ", "Hamming type"));
    next_row();
    edit(IDC_BAND, ui::pick("ｽﾍﾟｸﾄﾙ・ｳｨﾝﾄﾞｳのﾊﾞﾝﾄﾞの幅", "Band width for Spectral Window"), 8);
    label("Hz");
    end_group();
    next_row();
    begin_group(ui::pick("応力", "Stress"));
    // stress_curve counts from this button: 0 plastic function, 1 axial force, 2 and 3 the bending
    // moments about Y and Z.
    radio(IDC_STRESS_CURVE, ui::pick("塑性関数", "Plastic function"), true);
    radio(1114, ui::pick("軸力", "Axial force"));
    radio(1115, ui::pick("Y軸回りの曲げﾓｰﾒﾝﾄ", "Y_Bending Moment"));
    radio(1116, ui::pick("Z軸回りの曲げﾓｰﾒﾝﾄ", "Z_Bending Moment"));
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_real(dx, IDC_BAND, settings.band, ui::FLOAT_DIGITS);
        ui::ddx_real(dx, IDC_STEP_SHOWN, settings.dt, ui::FLOAT_DIGITS);
        ui::ddx_real(dx, IDC_START_TIME, settings.start_time, ui::FLOAT_DIGITS);
        ui::ddx_int(dx, IDC_RANGE, settings.range);
        ui::ddx_int(dx, IDC_TOTAL_STEPS, settings.total_steps);
        ui::ddx_radio(dx, IDC_WINDOW_KIND, settings.window_kind);
        ui::ddx_radio(dx, IDC_AXIS_KIND, settings.axis_kind);
        ui::ddx_real(dx, IDC_MAX_FREQUENCY, settings.max_frequency, ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, IDC_STRESS_CURVE, settings.stress_curve);
    });
}

// Runs the base set-up first and hands back its result, then disables two window buttons, so a
// click can only produce window_kind 0 or 1.
bool CDIG_FOUR::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // Only the Parzen window is offered; the three-point windows stay shown.
    enable(1013, false);
    enable(1014, false);
    return ok;
}

}  // namespace dynview

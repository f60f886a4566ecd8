// modelwork/app/ui/editing/wall_opening_dialog.cpp, namespace mw::app
#include "modelwork/app/ui/editing/wall_opening_dialog.h"

#include <string>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace mw::app {

using ui::pick;

// Edits the openings of one wall through a form that the exchange set up here ties to the
// controls. update_data(true) brings the typed values into the form and update_data(false) shows
// the form again; calculate() does both around the computation, while on_ok() reads once and lets
// accept_wall_openings decide whether to close. The form's valid flag is not part of the exchange:
// the two ratio radios set it, and both methods carry it over the read. The opening count in combo
// 1729 decides which rows of edits are open.
WallOpeningDialog::WallOpeningDialog(const ModelStore& s, WallOpeningForm& form)
    : ui::Dialog(388, pick("開口部の設定", "Wall Openings")), s_(s), f_(form)
{
    edit(1716, pick("壁番号：", "Wall:"), 6, true);
    edit(1723, pick("基本節点：", "Base node:"), 6, true);
    next_row();
    begin_group(pick("4節点番号", "Four nodes"));
    edit(1717, pick("i 端：", "i end:"), 6, true);
    edit(1718, pick("j 端：", "j end:"), 6, true);
    edit(1719, pick("k 端：", "k end:"), 6, true);
    edit(1720, pick("l 端：", "l end:"), 6, true);
    end_group();
    next_row();
    edit(1726, pick("壁内法幅 L ：", "Clear width L:"));
    label("cm");
    edit(1727, pick("壁内法高さ H ：", "Clear height H:"));
    label("cm");
    next_row();
    combo(1729, pick("開口数：", "Openings:"), {"0", "1", "2", "3", "4"});
    next_row();
    label("");
    for (const char* h : {"x方向", "z方向", "幅 ｌ", "高さ h"}) label(h);
    next_row();
    for (int k = 0; k < 4; ++k) {
        label(std::to_string(k + 1));
        for (int v = 0; v < 4; ++v) edit(control(k, v), {}, 8);
        next_row();
    }
    radio(1006, pick("複数開口の場合は開口を包絡し、ひとつの開口として計算", "Envelop the openings"), true);
    next_row();
    radio(1007, pick("等価開口周比率の手動入力", "Type the ratio"));
    next_row();
    edit(1772, pick("等価開口周比率：", "Equivalent opening ratio:"));
    edit(1773, {}, 8, true);
    button(1771, pick("計算", "Calculate"));
    next_row();
    span_next(0);
    label("VARDOでは、開口部を有する耐震壁のせん断耐力は、等価開口周比率を用いて、無開口壁の耐力を低減させて評価されます。"
          "従って、手動でこの値を入力する場合は、慎重に設定してください。");
    next_row();
    span_next(0);
    label("開口位置によっては耐力低減率が大きくなりすぎる場合があります。文献等を参考にして、開口間隔や開口位置を考慮し、"
          "等価開口周比率を設定してください。");
    next_row();
    ok_cancel();
    show_control(1773, false);
    on_button(1771, [this] { calculate(); });
    on_button(1006, [this] {
        enable(1772, false);
        f_.valid = 0;
    });
    on_button(1007, [this] {
        enable(1772, true);
        f_.valid = 1;
    });
    on_change(1729, [this] { rows_enabled(); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1716, f_.wall);
        for (int k = 0; k < 4; ++k) ui::ddx_int(dx, 1717 + k, f_.corner[k]);
        ui::ddx_int(dx, 1723, f_.base_node);
        ui::ddx_real(dx, 1726, f_.clear_width);
        ui::ddx_real(dx, 1727, f_.clear_height);
        ui::ddx_combo_index(dx, 1729, f_.n_openings);
        for (int k = 0; k < 4; ++k)
            for (int v = 0; v < 4; ++v) ui::ddx_real(dx, control(k, v), f_.opening[k][v]);
        ui::ddx_real(dx, 1772, f_.r0);
        ui::ddx_real(dx, 1773, f_.r1);
        ui::ddx_radio(dx, 1006, f_.ratio_method);
    });
}

bool WallOpeningDialog::on_init()
{
    f_.valid = 0;
    // Both resets come before the base on_init, so what it takes from the form already has method
    // 0. That agrees with the ratio edit being closed below, whatever an earlier use left in the
    // form.
    f_.ratio_method = 0;
    const bool ok = ui::Dialog::on_init();
    enable(1772, false);
    // Reads the combo itself, not the form, so it has to follow the base on_init.
    rows_enabled();
    return ok;
}

void WallOpeningDialog::rows_enabled()
{
    // With a count of 2, rows 0 and 1 are open and rows 2 and 3 closed; with 0 the four rows are
    // closed. Closing a row does not clear its values.
    const int n = combo_index(1729);
    for (int k = 0; k < 4; ++k)
        for (int v = 0; v < 4; ++v) enable(control(k, v), k < n);
}

void WallOpeningDialog::calculate()
{
    // Held over the exchange so that the calculation sees the flag as the radios last left it.
    const int valid = f_.valid;
    if (!update_data(true)) return;
    f_.valid = valid;
    std::string message;
    // A failure without a message passes silently. The controls are refreshed after success and
    // failure alike, showing the form as the calculation left it.
    if (!calculate_wall_openings(s_, f_, message) && !message.empty())
        ui::message_box(message, ui::MB_OK, "VARDO");
    update_data(false);
}

void WallOpeningDialog::on_ok()
{
    const int valid = f_.valid;
    if (!update_data(true)) return;
    f_.valid = valid;
    std::string message;
    // On refusal the dialog stays open and the controls are not reloaded, so the typed values can
    // be corrected.
    if (!accept_wall_openings(s_, f_, message)) {
        ui::message_box(message, ui::MB_OK, "VARDO");
        return;
    }
    end(ui::IDOK);
}

}  // namespace mw::app

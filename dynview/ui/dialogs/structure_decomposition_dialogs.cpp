// dynview/ui/dialogs/structure_decomposition_dialogs.cpp, namespace dynview
#include "dynview/ui/dialogs/structure_decomposition_dialogs.h"

#include <cstdio>
#include <string>

#include "platform/ui/commands.h"

namespace dynview {

namespace {

// Pads the number to two places so that the labels line up: slot 1 gives " 1:" and slot 20 gives
// "20:", three characters that fit the buffer with room to spare.
std::string slot_label(int k)
{
    char text[8];
    std::snprintf(text, sizeof text, "%2d:", k);
    return text;
}

bool japanese() { return ui::language() == ui::Language::japanese; }

}  // namespace

// Slot 1 lies outside the regular run. From slot 2 each slot takes four ids in a row, the mode box
// and then its three buttons: slot 2 has 1189 and 1190 to 1192, slot 20 has 1261 and 1262 to 1264.
int decomposition_mode_control(int k) { return k == 1 ? 1177 : 1181 + 4 * k; }
// One above the slot's mode box; the "+" and "-" buttons are this id plus 1 and plus 2.
int decomposition_option_control(int k) { return k == 1 ? 1178 : 1182 + 4 * k; }

CDIG_demodx::CDIG_demodx() : ui::Dialog(157, japanese() ? "ﾓｰﾄﾞ分解ﾃﾞｰﾀｾｯﾄ" : "Set of Mode Decomposition")
{
    begin_group("ﾓｰﾄﾞ次数");
    for (int k = 1; k <= DECOMPOSITION_DIALOG_SLOTS; ++k) {
        edit(decomposition_mode_control(k), slot_label(k), 6);
        // Five boxes to a line, so the 20 slots fill four lines.
        if (k % 5 == 0) next_row();
    }
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 1; k <= DECOMPOSITION_DIALOG_SLOTS; ++k)
            ui::ddx_int(dx, decomposition_mode_control(k), modes[std::size_t(k - 1)]);
    });
}

CDIG_demode::CDIG_demode() : ui::Dialog(156, japanese() ? "ﾓｰﾄﾞ分解" : "Mode Decomposition of Deformations")
{
    check(IDC_PRACTICAL_DISPLACEMENT, japanese() ? "ｽﾍﾟｰｽﾌﾚｰﾑの変形を使用" : "Add the actual displacement");
    next_row();
    begin_group(japanese() ? "モード選択" : "Modes");
    for (int k = 1; k <= DECOMPOSITION_DIALOG_SLOTS; ++k) {
        edit(decomposition_mode_control(k), slot_label(k), 6, true);
        // The stored option is 0 for unused, 1 for "+" and 2 for "-", so a zeroed table leaves
        // every mode out.
        const int first = decomposition_option_control(k);
        radio(first, japanese() ? "不使用" : "Unused", true);
        radio(first + 1, "+");
        radio(first + 2, "-");
        if (k % 2 == 0) next_row();
    }
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_check(dx, IDC_PRACTICAL_DISPLACEMENT, practical);
        for (int k = 1; k <= DECOMPOSITION_DIALOG_SLOTS; ++k) {
            int& mode = modes[std::size_t(k - 1)];
            ui::ddx_int(dx, decomposition_mode_control(k), mode);
            // The range is checked only when the controls are read into the table, and after
            // ddx_int, because mode refers to the entry that call has just filled. Both 0 and
            // 10000 are accepted.
            if (dx.save()) ui::ddv_range(dx, mode, 0, 10000);
            ui::ddx_radio(dx, decomposition_option_control(k), options[std::size_t(k - 1)]);
        }
    });
}

}  // namespace dynview

// dynview/ui/dialogs/mode_decomposition_dialogs.cpp, namespace dynview
#include "dynview/ui/dialogs/mode_decomposition_dialogs.h"

#include <cstdio>
#include <string>

#include "platform/ui/commands.h"

namespace dynview {

// Two dialogs lay out the same 1-based slots, one to enter mode numbers, the other to show them
// and choose an option for each. Constructors and exchanges both take their control numbers from
// the two functions here, so what is built and what is read stay matched. Slot 1 stands outside
// the formula with 1177, while slot 2 gives 1181 + 8 = 1189.
int decomposition_mode_control(int k) { return k == 1 ? 1177 : 1181 + 4 * k; }
// Each slot takes three consecutive option numbers: slot 2 has 1190 to 1192, and slot 3's mode box
// follows at 1193.
int decomposition_option_control(int k) { return k == 1 ? 1178 : 1182 + 4 * k; }

namespace {

std::string slot_label(int k)
{
    char text[8];
    std::snprintf(text, sizeof text, "%2d:", k);
    return text;
}

}  // namespace

CDIG_demodx::CDIG_demodx() : ui::Dialog(157, "ﾓｰﾄﾞ分解ﾃﾞｰﾀｾｯﾄ")
{
    begin_group("ﾓｰﾄﾞ次数");
    for (int k = 1; k <= DECOMPOSITION_SLOTS; ++k) {
        edit(decomposition_mode_control(k), slot_label(k), 6);
        if (k % 4 == 0) next_row();
    }
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 1; k <= DECOMPOSITION_SLOTS; ++k) ui::ddx_int(dx, decomposition_mode_control(k), modes[std::size_t(k - 1)]);
    });
}

CDIG_demode::CDIG_demode() : ui::Dialog(156, "ﾓｰﾄﾞ分解")
{
    check(IDC_ACTUAL_DEFORMATION, "ｽﾍﾟｰｽﾌﾚｰﾑの変形を使用");
    next_row();
    begin_group("モード選択");
    for (int k = 1; k <= DECOMPOSITION_SLOTS; ++k) {
        edit(decomposition_mode_control(k), slot_label(k), 6, true);
        const int first = decomposition_option_control(k);
        radio(first, "不使用", true);
        radio(first + 1, "+");
        radio(first + 2, "-");
        if (k % 2 == 0) next_row();
    }
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_check(dx, IDC_ACTUAL_DEFORMATION, actual_deformation);
        for (int k = 1; k <= DECOMPOSITION_SLOTS; ++k) {
            const std::size_t i = std::size_t(k - 1);
            ui::ddx_int(dx, decomposition_mode_control(k), modes[i]);
            // Zero is in range, so slots left at their initial 0 pass.
            ui::ddv_range(dx, modes[i], 0, 10000);
            ui::ddx_radio(dx, decomposition_option_control(k), options[i]);
        }
    });
}

}  // namespace dynview

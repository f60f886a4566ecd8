// dynview/ui/dialogs/structure_decomposition_dialogs.h, namespace dynview
// The two dialogs of the mode decomposition, on one table of 20 mode slots:
// CDIG_demodx (157) enters the mode numbers of the data set; CDIG_demode
// (156) shows them and takes, per slot, whether the mode is left out,
// added or subtracted, and whether the frame's own displacement is added.
#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/dialog.h"

namespace dynview {

inline constexpr int DECOMPOSITION_DIALOG_SLOTS = 20;

// The controls of slot k (from 1): the mode number, and the first of the
// slot's three option buttons ("不使用", "+", "-").
int decomposition_mode_control(int k);
int decomposition_option_control(int k);
inline constexpr int IDC_PRACTICAL_DISPLACEMENT = 1175;

class CDIG_demodx : public ui::Dialog {
public:
    CDIG_demodx();
    std::array<std::int32_t, DECOMPOSITION_DIALOG_SLOTS> modes{};
};

class CDIG_demode : public ui::Dialog {
public:
    CDIG_demode();
    int practical = 0;
    std::array<std::int32_t, DECOMPOSITION_DIALOG_SLOTS> modes{};
    std::array<std::int32_t, DECOMPOSITION_DIALOG_SLOTS> options{};
};

}  // namespace dynview

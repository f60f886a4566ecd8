// dynview/ui/dialogs/mode_decomposition_dialogs.h, namespace dynview
// The mode decomposition of the deformations: CDIG_demodx (157) takes the
// twenty mode numbers of the program-wide data set, CDIG_demode (156) shows
// them and takes, per slot, whether the mode is left out, added or
// subtracted, and whether the actual deformation is shown with them. Slot
// k pairs mode number k with option k.
#pragma once

#include <array>

#include "platform/ui/dialog.h"

namespace dynview {

inline constexpr int DECOMPOSITION_SLOTS = 20;

// The mode-number control of slot k (1-based): 1177, then 1181 + 4k.
int decomposition_mode_control(int k);
// The first option button ("不使用") of slot k: 1178, then 1182 + 4k.
int decomposition_option_control(int k);
inline constexpr int IDC_ACTUAL_DEFORMATION = 1175;

using DecompositionModes = std::array<int, DECOMPOSITION_SLOTS>;

class CDIG_demodx : public ui::Dialog {
public:
    CDIG_demodx();
    DecompositionModes modes{};
};

class CDIG_demode : public ui::Dialog {
public:
    CDIG_demode();
    int actual_deformation = 0;
    DecompositionModes modes{};                       // shown, not edited
    std::array<int, DECOMPOSITION_SLOTS> options{};   // 0 not used, 1 +, 2 -
};

}  // namespace dynview

// modelwork/members/cable_model.h, namespace mw
// The 3-D elasto-plastic cable element as its dialog writes it: a one-row
// grid of the hysteresis model type and seven axial parameters.
#pragma once

#include <array>
#include <string>

#include "modelwork/members/element_staging.h"

namespace mw {

inline constexpr int kCableColumns = 8;
inline constexpr const char* kCableHeaders[kCableColumns] = {"履歴モデルタイプ", "AK_1", "AK_2", "A",
                                                            "Q_1",             "Q_2",  "ANPT", "ANPC"};

// The hysteresis model types of the cable's type list: the bilinear
// cable (ntype 0) and the slip bilinear one (ntype 1), "|" between names.
inline constexpr const char* kCableModelTypes = "バイリニア|スリップバイリニア";

// OK's reading of the row: every cell set and cells 1..7 numbers; then
// e01..e05 = AK_1, AK_2, A, Q_1, Q_2, e11 = ANPT, e12 = ANPC, the others 0,
// kei 0, and ntype 1 for the type "スリップバイリニア" (any other type keeps
// ntype). Returns the message of the failed check, empty on success;
// `staged` is written only on success (its label by the caller).
std::string cable_cells_to_values(const std::array<std::string, kCableColumns>& cells, ElementStaging& staged);

}  // namespace mw

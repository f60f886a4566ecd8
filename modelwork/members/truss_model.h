// modelwork/members/truss_model.h, namespace mw
// The three-dimensional axial elasto-plastic element (M_TYPE 3) as its
// dialog edits it: a one-row grid of 13 cells, the axial hysteresis model,
// the section's moduli, area, second moment of area and yield stress, and
// seven cells reserved for a later extension.
#pragma once

#include <array>
#include <string>

#include "modelwork/members/element_staging.h"

namespace mw {

inline constexpr int kTrussColumns = 13;
// The axial hysteresis models, ntype 1 and 2.
inline constexpr const char* kTrussModelNames[2] = {"建築学会式から提案されたモデル", "論文から提案されたモデル"};
inline constexpr const char* kTrussHeaders[kTrussColumns] = {"履歴モデルタイプ", "E_1", "E_2", "A", "IY", "SIGMA", "Qt_1",
                                                            "Qc_1", "AK_1", "AK_2", "RAMDA", "ANPT", "ANPC"};

// OK's reading of the row: cells 0..7 set, the model one of the two, cells
// 1..12 numbers (the reserved cells 8..12 may be empty and read as 0); then
// e01..e12 the cells, e13 = 0 and ntype the model's. 符号 and kei are left
// alone (the registration names the element after its section). Returns the
// message of the first failed check, empty on success; `staged` is written
// only on success.
std::string truss_cells_to_values(const std::array<std::string, kTrussColumns>& cells, ElementStaging& staged);

}  // namespace mw

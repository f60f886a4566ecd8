// modelwork/members/bearing_model.h, namespace mw
// The MSS isolator element (M_TYPE 5) as the rubber bearing dialog writes
// it: a one-row grid of 9 cells (hysteresis model, axial modulus, the two
// horizontal stiffnesses, area, break shear, display values) and the
// bearing values the modified bilinear and Kikuchi models take from the
// chosen property set's kind.
#pragma once

#include <array>
#include <string>

#include "modelwork/members/element_staging.h"

namespace mw {

inline constexpr int kBearingColumns = 9;
// The hysteresis models of column 0, ntype 1..3.
inline constexpr const char* kBearingModelNames[3] = {"バイリニア", "修正バイリニア", "菊池モデル"};
inline constexpr const char* kBearingHeaders[kBearingColumns] = {"履歴モデルタイプ", "E", "GK1", "A", "GK2",
                                                                "QY", "ANP", "AQPV", "AQPW"};

struct BearingElementInput {
    int set_number = 1;      // the chosen property set, 1-based (1 without sets)
    int set_kind = 0;        // its analysis type: 11..20 high damping, 21..30 lead plug
    float h = 0, d = 0, ntr = 0, di = 0;
    float alpha = 0, sigma_pb = 0, ks = 0;
};

// OK's reading of the row: every cell set, the model one of the three, cells
// 1..8 numbers; then e01..e05 the cells E, GK1, A, GK2, QY, e06 the set
// number, e07 h, e08 D, e11..e13 ANP, AQPV, AQPW; for the modified bilinear
// and Kikuchi models a high-damping set gives e11 = ntr, a lead-plug set
// also e09 = (Ap α + ks) / h and e10 = Ap σpb (Ap the plug's area). kei 0,
// ntype the model's. Returns the message of the first failed check, empty
// on success; `staged` is written only on success (its label by the
// caller).
std::string bearing_cells_to_values(const std::array<std::string, kBearingColumns>& cells,
                                    const BearingElementInput& in, ElementStaging& staged);

}  // namespace mw

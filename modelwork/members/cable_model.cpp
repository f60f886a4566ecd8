// modelwork/members/cable_model.cpp
#include "modelwork/members/cable_model.h"

#include "modelwork/members/any_models.h"

namespace mw {

std::string cable_cells_to_values(const std::array<std::string, kCableColumns>& cells, ElementStaging& staged)
{
    constexpr const char* kMissing = "!! パラメータが全てセットされていません。\n 再度確認して下さい。";
    for (const std::string& c : cells)
        if (c.empty()) return kMissing;
    float v[kCableColumns] = {};
    for (int k = 1; k < kCableColumns; ++k) {
        double x = 0;
        // A cell that is no number is as good as unset: nothing is stored.
        if (!cell_number(cells[std::size_t(k)], x)) return kMissing;
        v[k] = float(x);
    }
    // Working on a copy carries over the members not set here, such as the label, and staged
    // changes only in the final assignment.
    ElementStaging out = staged;
    out.e.fill(0.0f);
    // Cells 1..5 go to e[0]..e[4]; e[5]..e[9] and e[12] keep the 0 from the fill.
    for (int k = 1; k <= 5; ++k) out.e[std::size_t(k - 1)] = v[k];
    out.e[10] = v[6];
    out.e[11] = v[7];
    out.kei = 0;
    if (cells[0] == "スリップバイリニア") out.ntype = 1;
    staged = out;
    return {};
}

}  // namespace mw

// modelwork/members/truss_model.cpp, namespace mw
#include "modelwork/members/truss_model.h"

#include "modelwork/members/any_models.h"

namespace mw {

// Values are collected in a local array and copied to `staged` only after the last cell has
// parsed, so a bad number in a late column cannot leave the element half written.
std::string truss_cells_to_values(const std::array<std::string, kTrussColumns>& cells, ElementStaging& staged)
{
    for (int col = 0; col <= 7; ++col)
        if (cells[std::size_t(col)].empty()) return "!! パラメータが全てセットされていません。再度確認して下さい。";
    int ntype = 0;
    for (int k = 0; k < 2; ++k)
        if (cells[0] == kTrussModelNames[k]) ntype = k + 1;
    if (ntype == 0) return "!! 履歴モデルタイプが不適切です。一覧から選択して下さい。";
    std::array<float, 13> e{};
    for (int col = 1; col < kTrussColumns; ++col) {
        const std::string& cell = cells[std::size_t(col)];
        double v = 0;
        if (cell.empty() && col >= 8) continue;
        if (!cell_number(cell, v)) return "!! 数値でないパラメータがあります。再度確認して下さい。";
        // Column n goes to e[n - 1]: column 12 fills e[11], and e[12] keeps its initial 0.
        e[std::size_t(col - 1)] = static_cast<float>(v);
    }
    staged.e = e;
    staged.ntype = ntype;
    return {};
}

}  // namespace mw

// modelwork/members/bearing_model.cpp, namespace mw
#include "modelwork/members/bearing_model.h"

#include "modelwork/members/any_models.h"

namespace mw {

namespace {
constexpr float kPiF = 3.1415925f;
}

// Every check runs before anything is stored. In v a number keeps its grid column as index, so
// v[0] stays 0 and cell 1 moves to e[0].
std::string bearing_cells_to_values(const std::array<std::string, kBearingColumns>& cells,
                                    const BearingElementInput& in, ElementStaging& staged)
{
    for (const std::string& c : cells)
        if (c.empty()) return "!! パラメータが全てセットされていません。再度確認して下さい。";
    int ntype = 0;
    for (int k = 0; k < 3; ++k)
        if (cells[0] == kBearingModelNames[k]) ntype = k + 1;
    if (ntype == 0) return "!! 履歴モデルタイプが不適切です。一覧から選択して下さい。";
    std::array<float, kBearingColumns> v{};
    for (int col = 1; col < kBearingColumns; ++col) {
        double x = 0;
        if (!cell_number(cells[std::size_t(col)], x)) return "!! 数値でないパラメータがあります。再度確認して下さい。";
        v[std::size_t(col)] = static_cast<float>(x);
    }
    // Slots without an assignment stay 0: e[8] and e[9] hold values only for a lead-plug set.
    std::array<float, 13> e{};
    for (int k = 0; k < 5; ++k) e[std::size_t(k)] = v[std::size_t(k + 1)];
    e[5] = static_cast<float>(in.set_number);
    e[6] = in.h;
    e[7] = in.d;
    e[10] = v[6];
    e[11] = v[7];
    e[12] = v[8];
    // For ntype 1, or a set kind outside 11..30, the typed cell 6 stays in e[10]; otherwise in.ntr
    // replaces it.
    if (ntype >= 2) {
        if (in.set_kind >= 11 && in.set_kind <= 20) {
            e[10] = in.ntr;
        } else if (in.set_kind >= 21 && in.set_kind <= 30) {
            const float ap = kPiF * (in.di / 2.0f) * (in.di / 2.0f);
            // A height of 0 gives 0 here instead of a division by zero.
            e[8] = in.h != 0.0f ? (ap * in.alpha + in.ks) / in.h : 0.0f;
            e[9] = ap * in.sigma_pb;
            e[10] = in.ntr;
        }
    }
    staged.e = e;
    staged.ntype = ntype;
    staged.kei = 0;
    return {};
}

}  // namespace mw

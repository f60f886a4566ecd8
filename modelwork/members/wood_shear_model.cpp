// modelwork/members/wood_shear_model.cpp
#include "modelwork/members/wood_shear_model.h"

#include "modelwork/members/any_models.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mw {

namespace {

std::string g_text(double v)
{
    // "%g" keeps six significant digits, so a cell holds a rounded value: 1234567 becomes
    // "1.23457e+06".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

bool wood_panel_skeleton(const WoodPanelInput& in, WoodPanelSkeleton& out)
{
    if (in.w == 0.0 || in.h == 0.0) return false;
    const double board = in.ck * in.p3, nail = in.p8 * in.p10;
    // Written as !(x > 0) so that a NaN is refused along with zero and negative values; both terms
    // are divisors further down.
    if (!(board > 0.0) || !(nail > 0.0) || in.p4 == 0.0) return false;
    // When p5 equals p4 the quotient is 2, the root 1 and so r = 1. A larger p5 raises it: board =
    // nail = 10, p4 = 1, p5 = 3 give 2 * 40 / 20 - 1 = 3.
    const double root = 2.0 * (in.p8 * in.p5 * in.p10 + in.p4 * board) / ((board + nail) * in.p4) - 1.0;
    if (!(root >= 0.0)) return false;
    WoodPanelSkeleton s;
    const double a = in.w * in.h;
    // Board and nail act as springs in series, so the softer one governs: 30 and 60 give 20.
    s.gs = 1.0 / (1.0 / board + 1.0 / nail);
    s.k = a * s.gs / (in.h * in.h);
    s.r = std::sqrt(root);
    s.q1 = std::min({a * s.gs / (150.0 * in.h), a * in.cq * in.p6 / in.h, 0.2 * s.r * a * in.cxy * in.cq * in.p6 / in.h});
    const auto& f = in.factors;
    const double values[8] = {s.k, f[0] * s.k, f[1] * s.k, f[2] * s.k, f[3] * s.k, s.q1, f[4] * s.q1, f[5] * s.q1};
    // Fills cells 2..6 with the stiffnesses and 7..9 with the forces, in the order of `values`.
    for (int c = 0; c < 8; ++c) s.cells[std::size_t(c + 2)] = g_text(values[c]);
    s.cells[10] = s.cells[11] = s.cells[12] = "0";
    // Both cells repeat the last break force of cell 9, f[5] * Q1.
    s.cells[13] = s.cells[14] = g_text(double(f[5]) * s.q1);
    out = s;
    return true;
}

const char* wood_panel_values_missing_text()
{
    return "!! 参照データベースにこの板と釘の値（すべり係数、降伏すべり、終局すべり、降伏耐力、板のせん断弾性係数と厚さ）"
           "がありません。\n3点折れ点のS字型スリップモデルの値（AK_1～AK_5、Q_1～Q_3）を表に直接入力して下さい。";
}

const char* nailing_table_of(const std::string& size)
{
    for (const PanelSizeTable& t : kPanelSizeTables)
        if (size == t.size) return t.table;
    return nullptr;
}

namespace {

bool row_values(const std::vector<std::string>& row, std::array<double, 6>& values)
{
    // Each column number is also the number of its p value, in the order that `values` keeps.
    static constexpr int kColumns[6] = {3, 4, 5, 6, 8, 10};
    std::array<double, 6> v{};
    for (int k = 0; k < 6; ++k) {
        const int col = kColumns[k];
        if (col >= int(row.size()) || !cell_number(row[std::size_t(col)], v[std::size_t(k)])) return false;
    }
    // Copied only after all six cells have parsed, so a half-filled row leaves the caller's
    // earlier values alone.
    values = v;
    return true;
}

}  // namespace

bool panel_board_nails(const std::string& board, const WoodTableRows& nails, PanelNails& out)
{
    const char* key = nullptr;
    for (const PanelBoardKey& b : kPanelBoardKeys)
        if (board == b.board) key = b.key;
    if (!key) return false;
    PanelNails p;
    const bool gypsum = board == kGypsumBoard;
    // Row 0 is passed over. Names are collected in table order, and a later row whose six values
    // all parse replaces the values of an earlier one, while an incomplete row adds only its name.
    for (std::size_t r = 1; r < nails.size(); ++r) {
        const std::vector<std::string>& row = nails[r];
        if (row.size() <= 9 || row[9] != key) continue;
        p.names.push_back(row.size() > 2 ? row[2] : std::string());
        if (!gypsum && row_values(row, p.values)) p.has_values = true;
    }
    out = std::move(p);
    return true;
}

bool wood_nail_values(const std::string& nail, const WoodTableRows& nails, std::array<double, 6>& values)
{
    // 0 stands for a nail without a row here; it can do so because neither known nail uses row 0.
    const int row = nail == "GN40" ? 6 : nail == "ボードピス(l=38mm)" ? 7 : 0;
    if (row == 0 || std::size_t(row) >= nails.size()) return false;
    return row_values(nails[std::size_t(row)], values);
}

std::string wood_shear_cells_to_values(const std::array<std::string, kShearColumns>& cells, ShearElementValues& out)
{
    ShearElementValues v;
    const std::string message = shear_cells_to_values(cells, v);
    if (!message.empty()) return message;
    const int type = shear_type_of(cells[0]);
    if (type == 1 || type == 2) {
        // Overwrites what the general conversion stored, so it has to follow that call: an e[0] of
        // 250 leaves 2.5 here.
        v.e[2] = v.e[0] / 100;
        v.e[5] = 0;
    }
    out = v;
    return {};
}

}  // namespace mw

// modelwork/members/spandrel_walls.cpp
#include "modelwork/members/spandrel_walls.h"

#include "modelwork/members/any_models.h"

#include <cmath>

namespace mw {

namespace {

// Rows are shifted by one for the heading: material 0 reads row 1. A negative index is refused
// before the unsigned cast. A missing row, a short row or a non-number gives 0, which both callers
// take as having no bar table.
int bar_kind(const SpandrelTables& t, int material)
{
    if (material < 0 || std::size_t(material + 1) >= t.materials.size()) return 0;
    const std::vector<std::string>& row = t.materials[std::size_t(material + 1)];
    double v = 0;
    return row.size() > 9 && cell_number(row[9], v) ? int(v) : 0;
}

// One bar's area of list row `bar` of the material's table, 0 without one.
float bar_area(const SpandrelTables& t, int material, int bar)
{
    const int kind = bar_kind(t, material);
    if (kind != 1 && kind != 2) return 0;
    const auto& rows = t.bars[std::size_t(kind - 1)];
    if (bar < 0 || std::size_t(bar + 1) >= rows.size() || rows[std::size_t(bar + 1)].size() <= 3) return 0;
    double v = 0;
    return cell_number(rows[std::size_t(bar + 1)][3], v) ? float(v) : 0.0f;
}

}  // namespace

// Stopping at the first blank name, and not skipping it, keeps entry i of the list at table row i
// + 1, the row bar_area reads for a chosen bar i.
std::vector<std::string> spandrel_bar_names(const SpandrelTables& t, int material)
{
    std::vector<std::string> out;
    const int kind = bar_kind(t, material);
    if (kind != 1 && kind != 2) return out;
    const auto& rows = t.bars[std::size_t(kind - 1)];
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() <= 1 || rows[r][1].empty()) break;
        out.push_back(rows[r][1]);
    }
    return out;
}

// `areas` is filled as the checks go, so after a failure it may already hold new values, and the
// entries of a wall not chosen keep what the caller had. A bar whose area can't be looked up
// stores 0 and still passes.
SpandrelCheck check_spandrel_walls(const SpandrelWalls& w, const SpandrelTables& t, std::array<float, 4>& areas)
{
    if (w.kind < 1 || w.kind > 3) return {"!! 付帯壁が選択されていません。", 0};
    if (w.position < 1 || w.position > 3) return {"!! 付帯壁位置が選択されていません。", 0};
    // Controls of the two groups: material, vertical, horizontal, arrangement, pitch, thickness, height.
    static constexpr int kIds[2][7] = {{1550, 1536, 1537, 1538, 1539, 1540, 1542},
                                       {1551, 1543, 1544, 1545, 1546, 1547, 1549}};
    for (int k = 0; k < 2; ++k) {
        // `kind` works as a bit mask: 1 passes only for k = 0, 2 only for k = 1, and 3 for both.
        if (!(w.kind & (k + 1))) continue;
        const AttachedWall& a = w.wall[std::size_t(k)];
        const int* id = kIds[k];
        if (a.material < 0) return {"!! 材種が設定されていません。設定し直して下さい。", id[0]};
        if (a.vertical < 0) return {"!! 縦筋が設定されていません。設定し直して下さい。", id[1]};
        areas[std::size_t(k)] = bar_area(t, a.material, a.vertical);
        if (a.horizontal < 0) return {"!! 横筋が設定されていません。設定し直して下さい。", id[2]};
        areas[std::size_t(2 + k)] = bar_area(t, a.material, a.horizontal);
        if (a.arrangement < 0) return {"!! 配筋種類が設定されていません。設定し直して下さい。", id[3]};
        // Written as a negated comparison so that a NaN is refused too, as with the thickness and
        // height below.
        if (!(a.pitch > 0)) return {"!! ピッチに0以下が入力されています。再度入力し直して下さい。", id[4]};
        if (!(a.thickness > 0)) return {"!! 壁厚に0以下が入力されています。再度入力し直して下さい。", id[5]};
        if (!(a.height > 0)) return {"!! 壁高さに0以下が入力されています。再度入力し直して下さい。", id[6]};
    }
    return {};
}

// Height 90 at pitch 20 gives a quotient of 4.5: single counts 5 bars, staggered 90 / 10 = 9,
// double 2 * 4 + 2 = 10. At height 80 the quotient is exactly 4 and nothing is added, giving 4, 8
// and 8.
float spandrel_horizontal_area(const AttachedWall& w, float one_bar)
{
    if (!(w.pitch > 0)) return 0;
    // "Rounded up": the cut quotient and one more when it leaves a remainder.
    const auto up = [](double q) {
        const double cut = std::trunc(q);
        return cut + (q > cut ? 1.0 : 0.0);
    };
    const double q = double(w.height) / double(w.pitch);
    double count = 0;
    switch (w.arrangement) {
    // Arrangement 0 is single, 1 staggered and 2 double. Anything else, including the unset -1,
    // yields no area.
    case 0: count = up(q); break;
    case 1: count = up(double(w.height) / (0.5 * double(w.pitch))); break;
    case 2: count = 2 * std::trunc(q) + (q > std::trunc(q) ? 2.0 : 0.0); break;
    default: return 0;
    }
    return float(count * double(one_bar));
}

}  // namespace mw

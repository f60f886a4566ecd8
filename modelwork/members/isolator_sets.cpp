// modelwork/members/isolator_sets.cpp, namespace mw
#include "modelwork/members/isolator_sets.h"

#include <algorithm>
#include <cmath>

namespace mw {

// Evaluates an isolator property set at one shear strain, and holds the texts, default strain and
// spring count rule that go with it. The property walk picks one row from each run of strain
// ranges and passes it to the row evaluator. In a row, values[0] is the strain bound and the
// coefficients start at values[1]. No state is kept between calls.
double isolator_row_value(const IsolationRow& row, double x)
{
    const float* a = row.values + 1;
    if (a[0] != 0.0f) {
        double v = 0, p = 1;
        for (int k = 0; k < 6; ++k) {
            v += a[k] * p;
            p *= x;
        }
        return v;
    }
    return a[1] * std::pow(x, static_cast<double>(a[2]));
}

std::string isolator_property_values(const IsolationElement& set, double x, std::vector<double>& values)
{
    values.clear();
    const int rows = std::clamp(set.rows, 0, 15);
    for (int i = 0; i < rows; ++i) {
        const int n = set.row[std::size_t(i)].divisions;
        // A positive count opens a run of that many rows, this one included. The other rows of the
        // run must hold 0 or less, or each would open a run of its own.
        if (n <= 0) continue;
        const int last = std::min(i + n, rows);
        int found = -1;
        // The bound is exclusive and the first match wins, so bounds must ascend: with 0.5 and
        // 1.0, strain 0.5 takes the second row.
        for (int k = i; k < last; ++k)
            if (set.row[std::size_t(k)].values[0] > x) {
                found = k;
                break;
            }
        // Values already found for earlier properties are dropped too, so a refusal never leaves a
        // partial list.
        if (found < 0) {
            values.clear();
            return "!! 設計ひずみが特性値の適用範囲を超えています。";
        }
        values.push_back(isolator_row_value(set.row[std::size_t(found)], x));
    }
    return {};
}

const char* isolator_type_information(int type)
{
    switch (type) {
    case 1: return "免震鋼棒用データ\n 1: Geq 等価せん断弾性率(kN/cm) \n 2: heq 等価粘性減衰定数\n 3: u 荷重切片比";
    case 2:
        return "免震U型ダンパー用データ\n 1: Geq 等価せん断弾性率(kN/cm) \n 2: heq 等価粘性減衰定数\n 3: u 荷重切片比\n 4: n "
               "履歴ループ操作パラメータ";
    case 11:
    case 12:
        return "高減衰ゴム用データ(修正バイリニア用）\n 1: Geq 等価せん断弾性率(kN/cm) \n 2: heq 等価粘性減衰定数\n 3: u "
               "荷重切片比\n\n高減衰ゴム用データ(菊池モデル用）\n 1: 解析用パラメータ　a0:c  a1:γ0 a2:γ1 a3:γ2\n 2: Geq "
               "等価せん断弾性率(kN/cm) \n 3: heq 等価粘性減衰定数\n 4: u 荷重切片比\n 5: n "
               "履歴ループ操作パラメータ\nc:菊池モデルの履歴特性を制御するパラメータ（6～7)\nγ0:"
               "同じく菊池モデルのパラメータでaの最大せん断ひずみ\nγ1:バイリニアを使用する最大せん断ひずみ\nγ2:"
               "バイリニアから菊池モデルに切り替えるせん断ひずみ\n注意：菊池モデルの場合、最初の適用分割個数には必ず「－１」を設定"
               "すること。";
    case 21:
    case 22:
        return "鉛プラグ入り用データ(修正バイリニア用）\n 1: Ck せん断剛性の修正係数 \n 2: Cq "
               "荷重切片の修正係数\n\n鉛プラグ入り用データ(菊池モデル用）\n 1: 解析用パラメータ　a0:γ1 a1:γ2 \n 1: Ck "
               "せん断剛性の修正係数 \n 2: Cq 荷重切片の修正係数\nγ1:バイリニアを使用する最大せん断ひずみ\nγ2:"
               "バイリニアから菊池モデルに切り替えるせん断ひずみ\n注意：菊池モデルの場合、最初の適用分割個数には必ず「－１」を設定"
               "すること。";
    default: return nullptr;
    }
}

bool mss_spring_count_allowed(int count) { return count >= 0 && count <= 32 && count % 4 == 0; }

double isolator_design_strain(const IsolationTable& t) { return t.strain == 0.0f ? 0.125 : t.strain; }

}  // namespace mw

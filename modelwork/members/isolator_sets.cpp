// modelwork/members/isolator_sets.cpp, namespace mw
#include "modelwork/members/isolator_sets.h"

#include <algorithm>
#include <cmath>

namespace mw {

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
        if (n <= 0) continue;
        const int last = std::min(i + n, rows);
        int found = -1;
        for (int k = i; k < last; ++k)
            if (set.row[std::size_t(k)].values[0] > x) {
                found = k;
                break;
            }
        if (found < 0) {
            values.clear();
            return "!! 設計ひずみが特性値の適用範囲を超えています。";
        }
        values.push_back(isolator_row_value(set.row[std::size_t(found)], x));
    }
    return {};
}

double isolator_design_strain(const IsolationTable& t) { return t.strain == 0.0f ? 0.125 : t.strain; }

}  // namespace mw

/*
 * Fetches one of the two static load sets through the solver's own reader and flattens it to X, Y,
 * Z per node, tracking the largest magnitude on the way.
 */
#include "statview/shell/static_loads.h"

#include <algorithm>
#include <cmath>

#include "structure/model/static_loads.h"
#include "structure/model/static_records.h"

namespace statview {

void READ_STATIC_LOAD_VECTORS(const int& selector, const int& node_count, std::vector<float>& loads, int& status,
                              float& largest)
{
    status = -1;
    if ((selector != 1 && selector != 2) || node_count < 0) return;
    statsolve::ParameterRecord counts;
    counts.node = node_count;
    statsolve::ControlRecord control;
    control.load_point(static_cast<std::size_t>(selector)) = 1;
    dyn::LoadPointTable table;
    int code = 0;
    statsolve::READ_LOAD_POINTS_STATIC(table, counts, control, code);
    // A zero code alone is not enough: the set's flag must also still be raised. Until this test
    // passes, loads and largest keep the caller's values.
    if (code != 0 || control.load_point(static_cast<std::size_t>(selector)) == 0) return;
    status = 0;
    loads.assign(static_cast<std::size_t>(node_count) * 3, 0.0f);
    largest = 0.0f;
    for (int n = 1; n <= node_count; ++n)
        for (int f = 1; f <= 3; ++f) {
            // Node 2, component 3 goes to index (2 - 1) * 3 + 2 = 5.
            const auto v = static_cast<float>(table(selector, f, n));
            loads[static_cast<std::size_t>(n - 1) * 3 + static_cast<std::size_t>(f - 1)] = v;
            largest = std::max(largest, std::fabs(v));
        }
    if (largest == 0.0f) largest = 1.0f;
}

}  // namespace statview

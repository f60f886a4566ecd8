#include "waves/graph_scales.h"

#include <algorithm>
#include <cmath>

namespace qg::app {

void MAX_ABS_VALUE(const int& n, const float* values, float& result)
{
    result = 0.0f;
    for (int i = 0; i < n; ++i) result = std::max(result, std::abs(values[i]));
    if (n < 1 || result == 0.0f) result = 1.0f;
}

}  // namespace qg::app

namespace rg {

void LOG_SCALE_OFFSET(float& out, const float& x, const int& n) { out = std::log10(x / float(n + 1)) + 1.5f; }

}  // namespace rg

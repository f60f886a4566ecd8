// display/result_values.cpp, namespace dyn::disp
#include "display/result_values.h"

#include <cmath>
#include <cstddef>

namespace dyn::disp {

namespace {

// Reals tested together: each block's tests are combined without a branch,
// which lets the compiler test several at once.
constexpr std::size_t BLOCK = 64;

bool block_fails(const float* v, std::size_t n)
{
    int fails = 0;
    for (std::size_t k = 0; k < n; ++k) fails |= !(std::fabs(v[k]) < UNSHOWABLE_FLOAT);
    return fails != 0;
}

}  // namespace

bool showable(double v) { return std::isfinite(v) && std::fabs(v) < UNSHOWABLE_MAGNITUDE; }

bool all_showable(std::span<const float> values)
{
    const float* v = values.data();
    const std::size_t n = values.size();
    std::size_t i = 0;
    for (; i + BLOCK <= n; i += BLOCK)
        if (block_fails(v + i, BLOCK)) return false;
    return !block_fails(v + i, n - i);
}

}  // namespace dyn::disp

// numeric/parallel_skyline.cpp
#include "numeric/parallel_skyline.h"

#include <algorithm>

namespace num {

SkylineSplit skyline_split(int n, int threads, int parallel_above)
{
    if (n <= parallel_above || threads < 1 || n - 10 < threads) return {std::max(n, 0), 0};
    // For n = 105 and 4 threads, 95 = 23 · 4 + 3 gives 13 serial columns and 23 blocks.
    return {10 + (n - 10) % threads, (n - 10) / threads};
}

}  // namespace num

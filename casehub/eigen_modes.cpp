// casehub/eigen_modes.cpp, namespace casehub
#include "casehub/eigen_modes.h"

#include <algorithm>

namespace casehub {

long long block_vector_count(long long nroot, int n_unknown)
{
    return std::min({2 * nroot, nroot + 8, std::max(static_cast<long long>(n_unknown), nroot)});
}

int modes_the_masses_allow(int with_mass, int n_unknown)
{
    // The block grows with the mode count, so the first count that does
    // not fit ends the search; it ends at `with_mass` modes at the latest,
    // since every mode needs a vector.
    int allowed = 0;
    while (allowed < with_mass && block_vector_count(allowed + 1LL, n_unknown) <= with_mass) ++allowed;
    return allowed;
}

}  // namespace casehub

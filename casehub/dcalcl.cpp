// casehub/dcalcl.cpp
#include "casehub/dcalcl.h"

namespace casehub {

std::optional<double> newmark_beta(int method)
{
    switch (method) {
    case 1: return 0.0;
    case 2: return 0.25;
    case 3: return 1.0 / 6.0;
    case 4: return 0.3025;
    default: return std::nullopt;
    }
}

}  // namespace casehub

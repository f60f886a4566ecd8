#include "numeric/eigen/sturm_check.h"

#include <algorithm>

namespace num {

double sturm_shift(double lambda_last, double tol)
{
    return lambda_last * (1.0 + std::clamp(10.0 * tol, 1e-8, 1e-3));
}

int count_below(Vec1<const double> lambda, int count, double shift)
{
    int below = 0;
    for (int i = 1; i <= count; ++i)
        if (lambda(i) < shift) ++below;
    return below;
}

}  // namespace num

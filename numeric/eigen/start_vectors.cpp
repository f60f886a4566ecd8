/*
 * Fills the start block in the caller's storage. The pseudo-random fill overwrites each entry of
 * its n x nc range, while the other two write few entries and rely on the zeros already there.
 */
#include "numeric/eigen/start_vectors.h"

#include <algorithm>

namespace num {

void start_pseudo_random(Mat1<double> X, int n, int nc)
{
    double x = 0.0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= nc; ++j) {
            // A zero x would keep the scaling loop below from ending, so the sequence restarts
            // from π.
            if (x == 0.0) x = static_cast<double>(3.14159265358979f);
            x = 10.0 * x * x;
            while (x < 1.0) x *= 10.0;
            // First entry: 10 π² = 98.696, less 99, gives -0.304.
            x -= static_cast<double>(static_cast<long long>(x + 0.5));
            X(i, j) = x;
        }
    }
}

void start_block_units(Mat1<double> X, int n, int nc)
{
    if (nc < 1) return;
    const int nd = std::max(n / nc, 1);
    // With n = 10 and nc = 4, nd is 2: equations 9 and 10 would fall in column 5 and the min holds
    // them in 4.
    for (int i = 1; i <= n; ++i) X(i, std::min(nc, 1 + (i - 1) / nd)) = 1.0;
}

void start_mass_and_ratios(Mat1<double> X, Vec1<double> ratio, Vec1<const double> mass_diag,
                           Vec1<const double> stiff_diag, int n, int nc)
{
    if (nc < 1) return;
    for (int i = 1; i <= n; ++i) {
        X(i, 1) = mass_diag(i);
        ratio(i) = stiff_diag(i) != 0.0 ? mass_diag(i) / stiff_diag(i) : 0.0;
    }
    const int nd = n / nc;
    for (int J = 2; J <= nc; ++J) {
        const int L = n - (J - 1) * nd;
        double rt = 0.0;
        int pick = 0;
        for (int i = 1; i <= L; ++i)
            if (ratio(i) >= rt) { rt = ratio(i); pick = i; }
        for (int i = std::max(L, 1); i <= n; ++i)
            if (ratio(i) > rt) { rt = ratio(i); pick = i; }
        if (pick == 0) continue;
        // Zeroed so that a later column picks another unknown.
        ratio(pick) = 0.0;
        X(pick, J) = 1.0;
    }
}

}  // namespace num

#include "numeric/eigen/block_products.h"

#include <algorithm>

extern "C" void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                       const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
                       const double* beta, double* c, const int* ldc);

namespace num {

void times_small_in_place(Mat1<double> X, Mat1<const double> Q, std::vector<double>& work)
{
    const int n = static_cast<int>(X.rows()), nc = static_cast<int>(X.cols());
    if (n == 0 || nc == 0) return;
    work.resize(static_cast<std::size_t>(n) * nc);
    const double one = 1.0, zero = 0.0;
    const int ldq = static_cast<int>(Q.rows());
    dgemm_("N", "N", &n, &nc, &nc, &one, X.data(), &n, Q.data(), &ldq, &zero, work.data(), &n);
    std::copy(work.begin(), work.end(), X.data());
}

}  // namespace num

/*
 * Forwards Hessenberg reduction, balancing and their back transformations unchanged to the num
 * kernels; only the dense solve adds work of its own, a pivot array, a status and a log line.
 */
#include "structure/eigen/general_matrix.h"

#include <algorithm>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "numeric/eigen/general_matrix.h"
#include "numeric/eigen/hessenberg_reduce.h"

namespace dyn {

void REDUCE_HESSENBERG(const int& nm, const int& n, const int& low, const int& igh, Mat1<double> a,
                       Vec1<int> pivots)
{
    num::reduce_hessenberg(nm, n, low, igh, a, pivots);
}

void ACCUMULATE_HESSENBERG(const int& nm, const int& n, const int& low, const int& igh, Mat1<const double> a,
                           Vec1<const int> pivots, Mat1<double> z)
{
    num::accumulate_hessenberg(nm, n, low, igh, a, pivots, z);
}

void BALANCE_MATRIX(const int& nm, const int& n, Mat1<double> a, int& low, int& igh, Vec1<double> scale)
{
    num::balance(nm, n, a, low, igh, scale);
}

// low, igh and scale must be those BALANCE_MATRIX returned for the same matrix, since they record
// the permutations and scalings undone here in the m columns of z.
void BALANCE_BACK_TRANSFORM(const int& nm, const int& n, const int& low, const int& igh,
                            Vec1<const double> scale, const int& m, Mat1<double> z)
{
    num::balance_back(nm, n, low, igh, scale, m, z);
}

void SOLVE_DENSE_MATRIX(Mat1<double> a, Mat1<double> b, Mat1<double> x, const int& n, const int& /*nm*/, int& status)
{
    status = 0;
    // An empty system counts as solved: status stays 0 and x is not written.
    if (n < 1) return;
    std::vector<int> perm(static_cast<std::size_t>(n));
    if (num::solve_dense(n, a, b, x, perm)) return;
    status = 1;
    log_format("(A,I8)", " エラー：係数行列が特異で連立方程式を解けない。次数：", n);
}

}  // namespace dyn

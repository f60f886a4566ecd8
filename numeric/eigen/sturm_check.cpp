/*
 * Compares the eigenvalue counts at two shifts around the last wanted cluster with the Ritz values
 * found below them, and turns a surplus into a restart plan. place_sturm_shift supplies the shifts
 * to check_block_sturm, whose SturmMiss feeds plan_sturm_retry. The matrix work stays with the
 * caller, behind count_at.
 */
#include "numeric/eigen/sturm_check.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "numeric/eigen/start_vectors.h"

namespace num {

double sturm_margin(double tol) { return std::clamp(10.0 * tol, 1e-8, 1e-3); }

double sturm_shift(double lambda_last, double tol) { return lambda_last * (1.0 + sturm_margin(tol)); }

int count_below(Vec1<const double> lambda, int count, double shift)
{
    int below = 0;
    for (int i = 1; i <= count; ++i)
        if (lambda(i) < shift) ++below;
    return below;
}

SturmPlacement place_sturm_shift(Vec1<const double> lambda, int count, int nroot, double tol)
{
    const double delta = sturm_margin(tol);
    SturmPlacement p;
    // Both walks compare neighbours, not the distance to λ(nroot), so a chain can grow wider than
    // 2δ. With δ = 1e-5, 100, 100.0015 and 100.003 form one cluster.
    int last = nroot, first = nroot;
    while (last < count && lambda(last + 1) <= lambda(last) * (1.0 + 2.0 * delta)) ++last;
    while (first > 1 && lambda(first - 1) * (1.0 + 2.0 * delta) >= lambda(first)) --first;
    p.cluster_end = last;
    p.shift = lambda(last) * (1.0 + delta);
    p.below = count_below(lambda, count, p.shift);
    p.lower = lambda(first) * (1.0 - delta);
    p.below_lower = count_below(lambda, count, p.lower);
    return p;
}

SturmMiss check_block_sturm(Vec1<const double> lambda, int nc, int nroot, double tol,
                            const std::function<int(double, bool)>& count_at)
{
    const SturmPlacement place = place_sturm_shift(lambda, nc, nroot, tol);
    SturmMiss m;
    m.cluster_end = place.cluster_end;
    m.shift = place.shift;
    m.reached = count_at(place.shift, true);
    // missing is still 0 here, so a singular matrix reports no miss.
    if (m.reached < 0) return m;
    m.missing = m.reached - place.below;
    if (m.missing > 0) return m;
    // From here shift and reached describe the lower count, and plan_sturm_retry builds its target
    // from them.
    m.shift = place.lower;
    m.reached = count_at(place.lower, false);
    m.missing = m.reached < 0 ? 0 : m.reached - place.below_lower;
    if (m.missing < 0) m.missing = 0;
    return m;
}

SturmRetry plan_sturm_retry(const SturmMiss& miss, int nc, double tol)
{
    SturmRetry r;
    // With nc = 20 and 2 missing, columns 19 and 20 start afresh, which is possible only when the
    // cluster ends at 18 or before.
    r.fresh = nc - miss.missing + 1;
    r.possible = miss.missing > 0 && r.fresh > miss.cluster_end;
    r.want = std::min(miss.cluster_end + miss.missing, nc);
    r.reached = miss.reached;
    r.target = miss.shift * (1.0 + sturm_margin(tol));
    return r;
}

void refresh_pseudo_random(Mat1<double> X, int n, int first)
{
    const int nc = static_cast<int>(X.cols());
    if (first > nc || n <= 0) return;
    const int k = nc - first + 1;
    const auto nz = static_cast<std::size_t>(n);
    // X may have more than n rows, so the numbers are built in a compact block and copied by
    // column; rows of X below n keep their values.
    std::vector<double> fresh(nz * static_cast<std::size_t>(k));
    start_pseudo_random(Mat1<double>(fresh, nz, static_cast<std::size_t>(k)), n, k);
    for (int c = 0; c < k; ++c)
        std::copy_n(fresh.data() + nz * static_cast<std::size_t>(c), nz,
                    X.data() + X.rows() * static_cast<std::size_t>(first - 1 + c));
}

}  // namespace num

/*
 * Factors a skyline matrix in place on the thread team and reports the outcome in the log. The
 * long overload does the work and also returns the number of negative pivots; the short one calls
 * it and drops that number.
 */
#include "statsolve/core/eigen/skyline_decomp.h"

#include "structure/casefiles/message_log.h"
#include "numeric/skyline_order.h"

namespace statsolve {

void DECOMP_SKY_STATIC(const int&, const int&, const int& neq, const dyn::SkylineLayout& maxa,
                       Vec1<double> A, Vec1<double> rpiv, Vec1<std::int32_t> top_row, Vec1<double>, int& ierr,
                       int& negative_pivots)
{
    // Both results are set before the size test, so an empty system returns success with a count
    // of 0.
    ierr = 0;
    negative_pivots = 0;
    if (neq <= 0) return;
    const numeric::SkylineFactor f =
        numeric::factor_skyline_ordered(neq, maxa, A, rpiv, top_row, numeric::team_blocking());
    if (f.status != numeric::SkylineStatus::factored) {
        dyn::log_format("(A,I4)", " Near singular:", f.column);
        ierr = 1;
        return;
    }
    // Copied only after the status test, so a failed factorisation leaves the count at 0.
    negative_pivots = f.negative_pivots;
    dyn::log_format("(A,I4)", " Unstable number:", negative_pivots);
}

void DECOMP_SKY_STATIC(const int& n_skyline, const int& n, const int& neq, const dyn::SkylineLayout& maxa,
                       Vec1<double> A, Vec1<double> rpiv, Vec1<std::int32_t> top_row, Vec1<double> work,
                       int& ierr)
{
    int negative = 0;
    DECOMP_SKY_STATIC(n_skyline, n, neq, maxa, A, rpiv, top_row, work, ierr, negative);
}

}  // namespace statsolve

// structure/skyline/skyline.cpp
#include "structure/skyline/skyline.h"

#include <algorithm>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "numeric/skyline.h"

namespace dyn {

void CLEAR_VEC(Vec1<double> v, const int& count)
{
    if (count <= 0) return;
    std::fill_n(v.data(), count, 0.0);
}

void CLEAR_VEC_16R(const int& count, Vec1<__float128> v)
{
    if (count <= 0) return;
    std::fill_n(v.data(), count, static_cast<__float128>(0));
}

namespace {

void log_unstable_number(int negative_pivots)
{
    log_format("(A,I4)", " -----------Unstable number:", negative_pivots);
}

// The kernel's status as this solver reports it: one failure code, and the
// log names the column by its unknown's number. A pivot that is no finite number is a singular
// system to the engineer as much as an exact zero is.
int report(const numeric::SkylineFactor& f, int& negative_pivots)
{
    negative_pivots = 0;
    if (f.status != numeric::SkylineStatus::factored) {
        log_format("(A,I4)", " -----------Near singular:", f.column);
        return 1;
    }
    negative_pivots = f.negative_pivots;
    log_unstable_number(negative_pivots);
    return 0;
}

}  // namespace

void Decomp_sky(const int&, const int&, const int& neq, const SkylineLayout& diag,
                Vec1<double> A, Vec1<double> RPIV, Vec1<std::int32_t> FIRST, Vec1<double>,
                int& ierr, int& negative_pivots)
{
    ierr = 0;
    negative_pivots = 0;
    if (neq <= 0) return;
    // The environment's team: the dynamic solver's runs have no thread
    // count of their own.
    ierr = report(numeric::factor_skyline_ordered(neq, diag, A, RPIV, FIRST, numeric::team_blocking()),
                  negative_pivots);
}

void Decomp_sky(const int& terms, const int& n, const int& neq, const SkylineLayout& diag,
                Vec1<double> A, Vec1<double> RPIV, Vec1<std::int32_t> FIRST, Vec1<double> WORK,
                int& ierr)
{
    int negative = 0;
    Decomp_sky(terms, n, neq, diag, A, RPIV, FIRST, WORK, ierr, negative);
}

void solve_sky(const int&, const int&, const int& neq, const SkylineLayout& diag,
               Vec1<const double> A, Vec1<const double> RPIV, Vec1<const std::int32_t> FIRST,
               Vec1<double> WORK, Vec1<double> b, Vec1<double> x)
{
    if (neq <= 0) return;
    numeric::solve_skyline_ordered(neq, diag, A, RPIV, FIRST, b, WORK, x);
    std::copy_n(WORK.data(), neq, b.data());
}

void SOLVE_SKY_TO(const int&, const int&, const int& neq, const SkylineLayout& diag,
                  Vec1<const double> A, Vec1<const double> RPIV, Vec1<const std::int32_t> FIRST,
                  Vec1<const double> b, Vec1<double> x)
{
    if (neq <= 0) return;
    numeric::solve_skyline_ordered(neq, diag, A, RPIV, FIRST, b, x, x);
}

void Decomp_sky_held(const int& neq, const int& negative_pivots)
{
    if (neq > 0) log_unstable_number(negative_pivots);
}

}  // namespace dyn

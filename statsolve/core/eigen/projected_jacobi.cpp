/*
 * Runs the shared packed Jacobi kernel for the static solver and turns its end state into log
 * lines and a result code. Success returns at once; a failure is traced to a diagonal position,
 * whose terms of A and B are printed before the code is set.
 */
#include "statsolve/core/eigen/projected_jacobi.h"

#include <algorithm>

#include "structure/casefiles/message_log.h"
#include "numeric/eigen/projected_jacobi.h"

namespace statsolve {

namespace {

void trace_sweep(Vec1<const double> E)
{
    dyn::log_text(" CURRENT EIGENVALUES IN *JACOBI* ARE ");
    dyn::log_text("");
    const int n = static_cast<int>(E.size());
    // Six values go to a line and the last line takes the rest: with n = 8 the lines start at i =
    // 1 and i = 7 and hold 6 and 2 values.
    for (int i = 1; i <= n; i += 6) {
        const int count = std::min(6, n - i + 1);
        dyn::log_format("(6E20.12)", Vec1<const double>(E.data() + i - 1, static_cast<std::size_t>(count)));
    }
}

// The position of the diagonal of the row that holds packed position p.
int row_diagonal(int p, int n)
{
    // Walks down the diagonals while the next one still lies at or before p. For n = 3 they sit at
    // 1, 4 and 6, so p = 5, the term (2, 3), stops at row 2 and gives 4.
    int row = 1;
    while (row < n && num::packed_index(row + 1, row + 1, n) <= p) ++row;
    return num::packed_index(row, row, n);
}

}  // namespace

void JACOBI_STATIC(Vec1<double> A, Vec1<double> B, Vec1<double> X, Vec1<double> eig, Vec1<double> d,
                   const int& n, const int&, const double& rtol, const int& nsmax, const int& trace, const int&,
                   const int&, const int& ldx, const int&, int& ierr, bool indefinite_a)
{
    using End = num::ProjectedJacobiEnd;
    const auto N = static_cast<std::size_t>(n);
    const End end = num::generalized_jacobi_packed(A, B, Mat1<double>(X.data(), static_cast<std::size_t>(ldx), N),
                                                   Vec1<double>(eig.data(), N), Vec1<double>(d.data(), N), n, rtol,
                                                   rtol * rtol, nsmax, indefinite_a, trace != 0 ? trace_sweep : nullptr);
    // ierr is not touched on success, so the caller must have set it beforehand.
    if (end.solved()) return;
    const int ii = end.kind == End::NegativeDiscriminant ? row_diagonal(end.where, n) : end.where;
    if (end.kind == End::NotPositiveAfterSweep) {
        dyn::log_text(" *** ERROR   SOLUTION STOP ");
        dyn::log_text(" MATRIXES NOT POSITIVE DEFINITE ");
        dyn::log_format("(A,I4,A,E20.12,A,E20.12)", " II= ", ii, " A(II)= ", A(ii), " B(II)= ", B(ii));
        ierr = JACOBI_NOT_POSITIVE_AFTER_SWEEP;
        return;
    }
    dyn::log_text(" *** ERROR  SOLUTION STOP ");
    dyn::log_text(" MATRICES NOT POSITIVE DEFINITE ");
    dyn::log_format("(A,I4,A,E20.12,A,E20.12)", " II= ", ii, "  A(II)= ", A(ii), "  B(II)= ", B(ii));
    ierr = end.kind == End::NegativeDiscriminant ? JACOBI_NEGATIVE_DISCRIMINANT : JACOBI_NOT_POSITIVE_AT_START;
}

}  // namespace statsolve

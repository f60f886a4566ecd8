// structure/elements/typical_member.cpp
#include "structure/elements/typical_member.h"

#include <cmath>

#include "structure/casefiles/message_log.h"
#include "structure/members/band.h"

namespace dyn {

namespace {

// Internal unknowns from which the uncoupled condensation spreads its rows
// over a team (an estimate: a team's start against 12 rows of N products).
constexpr int PARALLEL_ROWS_FROM = 4096;

// Reciprocals of an uncoupled internal matrix, each tested against the
// pivot tolerance of the band solver first, so that a member whose inner
// node has no stiffness in some direction is refused the same way whether
// its chain is banded or not. All terms are tested before any is replaced.
bool invert_diagonal(std::span<double> Kii, const int& N, const int& MUD, int& IERR)
{
    const std::size_t stride = static_cast<std::size_t>(MUD) + 1;
    for (int k = 1; k <= N; ++k)
        if (std::fabs(Kii[stride * static_cast<std::size_t>(k - 1)]) <= BAND_PIVOT_TOLERANCE) {
            IERR = BAND_SINGULAR;
            log_list(" Stiffness matrix of beams is singular at K =", k);
            return false;
        }
    for (int k = 1; k <= N; ++k) {
        double& d = Kii[stride * static_cast<std::size_t>(k - 1)];
        d = 1.0 / d;
    }
    return true;
}

// Row i of the uncoupled condensation, columns i..last of the upper triangle.
void uncoupled_row(std::span<const double> Kii, Mat1<const double> Kie, Mat1<double> Kee, const int& N,
                   const int& MUD, int i, int last)
{
    const std::size_t stride = static_cast<std::size_t>(MUD) + 1;
    for (int j = i; j <= last; ++j) {
        double sum = 0.0;
        for (int k = 1; k <= N; ++k) sum += Kie(k, i) * Kii[stride * static_cast<std::size_t>(k - 1)] * Kie(k, j);
        Kee(i, j) -= sum;
    }
}

// The banded condensation of columns 1..last (rows j..last of each), the
// factor of Kii already in place.
void banded_columns(std::span<const double> Kii, Mat1<const double> Kie, Mat1<double> Kee, const int& N,
                    const int& MU, const int& MUD, int last, Vec1<double> WORK)
{
    for (int j = 1; j <= last; ++j) {
        for (int k = 1; k <= N; ++k) WORK(k) = Kie(k, j);
        BAND_SOLVE(Kii, N, MUD, MU, WORK);
        for (int i = j; i <= last; ++i) {
            double sum = 0.0;
            for (int k = 1; k <= N; ++k) sum += Kie(k, i) * WORK(k);
            Kee(i, j) -= sum;
        }
    }
}

bool factor(std::span<double> Kii, const int& N, const int& MU, const int& MUD, Vec1<double> WORK, int& IERR)
{
    double tolerance = BAND_PIVOT_TOLERANCE;
    BAND_DECOMP(Kii, N, MUD, MU, tolerance, WORK, IERR);
    return IERR == 0;
}

}  // namespace

void TYPICAL_MEMBER_MODEL(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee, const int& N,
                          const int&, const int& MU, const int& MUD, Vec1<double> WORK, int& IERR)
{
    IERR = 0;
    if (N == 0) return;
    if (MU == 0) {
        if (!invert_diagonal(Kii, N, MUD, IERR)) return;
        for (int i = 1; i <= 12; ++i) uncoupled_row(Kii, Kie, Kee, N, MUD, i, 12);
        for (int i = 1; i <= 12; ++i)
            for (int j = i + 1; j <= 12; ++j) Kee(j, i) = Kee(i, j);
        return;
    }
    if (!factor(Kii, N, MU, MUD, WORK, IERR)) return;
    banded_columns(Kii, Kie, Kee, N, MU, MUD, 12, WORK);
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i < j; ++i) Kee(i, j) = Kee(j, i);
}

void TYPICAL_MEMBER_MODEL_EX(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee, const int& N,
                             const int&, const int& MU, const int& MUD, const int& NE, Vec1<double> WORK,
                             int& IERR)
{
    IERR = 0;
    if (N == 0) return;
    const int last = NE < 1 ? 0 : NE > 12 ? 12 : NE;
    if (MU == 0) {
        if (!invert_diagonal(Kii, N, MUD, IERR)) return;
        // Each row is one thread's: no two threads write one entry. At most
        // 12 rows of O(N) work: below PARALLEL_ROWS_FROM internal unknowns a
        // team costs more to start than the rows take, and the run stays on
        // the calling thread.
#pragma omp parallel for schedule(static) if (N >= PARALLEL_ROWS_FROM)
        for (int i = 1; i <= last; ++i) uncoupled_row(Kii, Kie, Kee, N, MUD, i, last);
        for (int i = 1; i <= last; ++i)
            for (int j = i + 1; j <= last; ++j) Kee(j, i) = Kee(i, j);
        return;
    }
    if (!factor(Kii, N, MU, MUD, WORK, IERR)) return;
    banded_columns(Kii, Kie, Kee, N, MU, MUD, last, WORK);
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i < j; ++i) Kee(i, j) = Kee(j, i);
}

}  // namespace dyn

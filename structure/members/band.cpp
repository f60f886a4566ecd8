// structure/members/band.cpp
// One body per routine, instantiated for double and for binary128; this
// file is compiled without floating-point contraction, so that every
// product and sum of the binary128 path is rounded on its own.
#include "structure/members/band.h"

#include <algorithm>
#include <cmath>

#include "structure/casefiles/message_log.h"

namespace dyn {

namespace {

template <class T>
void assemble(const int& s, Mat1<const double> S, std::span<const int32_t> map, Mat1<T> E,
              std::span<T> B, Mat1<T> C, const int& MB)
{
    // Neighbouring sub-elements share one row of six entries: s = 1 covers offsets 0 to 11, s = 2
    // covers 6 to 17.
    const std::size_t first = 6 * static_cast<std::size_t>(s - 1);
    const std::size_t stride = static_cast<std::size_t>(MB) + 1;
    for (int c = 1; c <= 12; ++c) {
        const int32_t mc = map[first + c - 1];
        if (mc == 0) continue;
        for (int r = 1; r <= 12; ++r) {
            const int32_t mr = map[first + r - 1];
            if (mr == 0) continue;
            const T term = static_cast<T>(S(r, c));
            // Only the upper triangle is stored: with MB = 4, row 3 and column 5 go to 2 + 5·2 =
            // 12. The mirrored term (mc < mr) and end rows against internal columns match no
            // branch, so no pair of distinct unknowns is counted twice.
            if (mr > 0 && mc >= mr)
                B[static_cast<std::size_t>(mc - mr) + stride * static_cast<std::size_t>(mr - 1)] += term;
            else if (mr > 0 && mc < 0)
                C(mr, -mc) += term;
            else if (mr < 0 && mc < 0)
                E(-mr, -mc) += term;
        }
    }
}

// |pivot| <= tolerance: equality is singular, a NaN pivot passes. The
// binary128 pivot is rounded to double first.
bool singular(double pivot, double tolerance) { return std::fabs(pivot) <= tolerance; }
bool singular(quad pivot, quad tolerance) { return quad(std::fabs(num::to_double(pivot))) <= tolerance; }

template <class T>
void decomp(std::span<T> B, const int& N, const int& MB, const int& MU, T& tolerance, Vec1<T> work,
            int& error)
{
    if (tolerance < T(0)) tolerance = T(BAND_DEFAULT_TOLERANCE);
    // MU must be at least 1 and below N, so N = 1 is refused too. MB is not tested; it must be at
    // least MU, or b(j, r) would run into the next column.
    if (N <= 0 || MU <= 0 || MU >= N) {
        error = BAND_INVALID_SIZE;
        log_list("  INVALID ARGUMENT.  MU, N =", MU, N);
        return;
    }
    error = BAND_OK;
    const std::size_t stride = static_cast<std::size_t>(MB) + 1;
    auto b = [&](int j, int r) -> T& { return B[static_cast<std::size_t>(j) + stride * static_cast<std::size_t>(r - 1)]; };
    for (int k = 1; k <= N; ++k) {
        // The test comes before the division by this pivot and also covers k = N, which has no
        // rows left to reduce.
        if (singular(b(0, k), tolerance)) {
            error = BAND_SINGULAR;
            log_list(" Stiffness matrix of beams is singular at K =", k);
            return;
        }
        const int o = std::min(k + MU, N);
        if (k >= o) continue;
        for (int j = 1; j <= o - k; ++j) work(k + j) = b(j, k);
        const T minus_pivot = -b(0, k);
        for (int r = k + 1; r <= o; ++r) {
            // By symmetry the multiplier of row r is read from pivot row k, and its negative sign
            // turns the elimination into an addition. For the matrix 4 2 / 2 5, f = 2 / -4 = -0.5
            // and the second pivot becomes 5 - 0.5·2 = 4. Row k itself stays unscaled, as solve
            // expects.
            const T f = b(r - k, k) / minus_pivot;
            for (int c = r; c <= o; ++c) b(c - r, r) = b(c - r, r) + f * work(c);
        }
    }
}

template <class T>
void solve(std::span<const T> B, const int& N, const int& MB, const int& MU, Vec1<T> X)
{
    if (N < 1) return;
    const std::size_t stride = static_cast<std::size_t>(MB) + 1;
    auto b = [&](int j, int r) { return B[static_cast<std::size_t>(j) + stride * static_cast<std::size_t>(r - 1)]; };
    for (int k = 1; k <= N; ++k) {
        const int o = std::min(k + MU, N);
        if (k >= o) continue;
        // X(k) is left undivided here, since the back substitution divides by the pivot. With the
        // factor 4 2 / 0 4 and X = (8, 12), g = 2 and X(2) becomes 12 - 2·2 = 8.
        const T g = X(k) / b(0, k);
        for (int j = 1; j <= o - k; ++j) X(k + j) = X(k + j) - b(j, k) * g;
    }
    // Runs downwards because each row needs the finished values to its right: in the same example
    // X(2) = 8 / 4 = 2, then X(1) = (8 - 2·2) / 4 = 1.
    for (int k = N; k >= 1; --k) {
        T sum = X(k);
        const int last = std::min(MU, N - k);
        for (int j = 1; j <= last; ++j) sum = sum - b(j, k) * X(k + j);
        X(k) = sum / b(0, k);
    }
}

}  // namespace

void ASSEMBLE_SUBELEMENT_BAND(const int& s, Mat1<const double> S, std::span<const int32_t> map,
                              Mat1<double> E, std::span<double> B, Mat1<double> C, const int& MB,
                              const int&)
{
    assemble<double>(s, S, map, E, B, C, MB);
}

void ASSEMBLE_SUBELEMENT_BAND_16R(const int& s, Mat1<const double> S, std::span<const int32_t> map,
                                  Mat1<quad> E, std::span<quad> B, Mat1<quad> C, const int& MB,
                                  const int&)
{
    assemble<quad>(s, S, map, E, B, C, MB);
}

void MEMBER_DOF_BANDWIDTH(std::span<const int32_t> map, const int& NSUB, int& MU)
{
    MU = 0;
    for (int s = 1; s <= NSUB; ++s) {
        // Unknowns start at 1, so lo = 0 means that none has been met yet. Entries -3, 0, 4 and 9
        // give 9 - 4 = 5; a sub-element without positive entries gives 0.
        int32_t lo = 0, hi = 0;
        for (int k = 0; k < 12; ++k) {
            const int32_t m = map[6 * static_cast<std::size_t>(s - 1) + k];
            if (m <= 0) continue;
            if (lo == 0 || m < lo) lo = m;
            if (m > hi) hi = m;
        }
        MU = std::max(MU, hi - lo);
    }
}

void BAND_DECOMP(std::span<double> B, const int& N, const int& MB, const int& MU, double& tolerance,
                 Vec1<double> work, int& error)
{
    decomp<double>(B, N, MB, MU, tolerance, work, error);
}

void BAND_DECOMP_16R(std::span<quad> B, const int& N, const int& MB, const int& MU, quad& tolerance,
                     Vec1<quad> work, int& error)
{
    decomp<quad>(B, N, MB, MU, tolerance, work, error);
}

void BAND_SOLVE(std::span<const double> B, const int& N, const int& MB, const int& MU, Vec1<double> X)
{
    solve<double>(B, N, MB, MU, X);
}

void BAND_SOLVE_16R(std::span<const quad> B, const int& N, const int& MB, const int& MU, Vec1<quad> X)
{
    solve<quad>(B, N, MB, MU, X);
}

}  // namespace dyn

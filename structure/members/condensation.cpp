// structure/members/condensation.cpp
// Compiled without floating-point contraction, as band.cpp: every product
// and sum of the binary128 forms is rounded on its own.
#include "structure/members/condensation.h"

#include <array>
#include <cmath>

#include "structure/casefiles/message_log.h"
#include "structure/members/band.h"

namespace dyn {

namespace {

// Eliminates the internal unknowns of a chain member, in double and in binary128, from one set of
// templates. The small decomp, solve and singular overloads pick the band routine and tolerance by
// number type, so recover and condense are written once. Control runs recover, then the force
// assembly for each sub-element, then condense, and the matrix B ties the first to the last:
// recover leaves it factored or as a reciprocal diagonal, and condense reads it in that form. The
// public functions are thin wrappers, apart from the two that also add selected row sums to a
// section or hinge record.
void decomp(std::span<double> B, const int& N, const int& MB, const int& MU, int& error, Vec1<double> work)
{
    double tolerance = BAND_PIVOT_TOLERANCE;
    BAND_DECOMP(B, N, MB, MU, tolerance, work, error);
}
void decomp(std::span<quad> B, const int& N, const int& MB, const int& MU, int& error, Vec1<quad> work)
{
    quad tolerance = BAND_PIVOT_TOLERANCE_16R;
    BAND_DECOMP_16R(B, N, MB, MU, tolerance, work, error);
}
void solve(std::span<const double> B, const int& N, const int& MB, const int& MU, Vec1<double> X)
{
    BAND_SOLVE(B, N, MB, MU, X);
}
void solve(std::span<const quad> B, const int& N, const int& MB, const int& MU, Vec1<quad> X)
{
    BAND_SOLVE_16R(B, N, MB, MU, X);
}

// The diagonal case tests its pivots as the decomposition does: a zero
// term on the diagonal is a mechanism inside the member, not a reciprocal.
bool singular(double d) { return std::fabs(d) <= BAND_PIVOT_TOLERANCE; }
bool singular(quad d) { return quad(std::fabs(num::to_double(d))) <= quad(BAND_PIVOT_TOLERANCE_16R); }

// Works in place on B, so a second call on the same B without a new assembly would factor a factor
// or invert a reciprocal. MU alone chooses between band and diagonal treatment.
template <class T>
void recover(std::span<T> B, Mat1<const T> C, Vec1<const T> Fi, const int& N, const int& MU,
             const int& MB, int& error, Vec1<const double> Ue, Vec1<T> X)
{
    error = 0;
    if (N == 0) return;
    // Captures by reference and is evaluated one row at a time, so no separate array for the
    // right-hand side is needed.
    auto rhs = [&](int r) {
        T sum = T(0);
        for (int e = 1; e <= 12; ++e) sum = sum + C(r, e) * static_cast<T>(Ue(e));
        return Fi(r) - sum;
    };
    if (MU != 0) {
        decomp(B, N, MB, MU, error, X);
        if (error != 0) return;
        // The right-hand side goes into X only now, because the decomposition above uses X as its
        // work array and would overwrite it.
        for (int r = 1; r <= N; ++r) X(r) = rhs(r);
        solve(std::span<const T>(B.data(), B.size()), N, MB, MU, X);
        return;
    }
    // Each internal unknown owns MB + 1 consecutive entries of B with the diagonal term first: for
    // MB = 2, row 3 has its diagonal at index 6.
    const std::size_t stride = static_cast<std::size_t>(MB) + 1;
    // The whole diagonal is tested before the first reciprocal is stored, so a refused matrix is
    // left as assembled and not half inverted.
    CHECK_DIAGONAL_PIVOTS(std::span<const T>(B.data(), B.size()), N, MB, error);
    if (error != 0) return;
    for (int r = 1; r <= N; ++r) {
        T& d = B[stride * static_cast<std::size_t>(r - 1)];
        d = T(1) / d;
        X(r) = d * rhs(r);
    }
}

// Subtracts Cᵀ B⁻¹ F_i from the 12 end forces. For one unknown with assembled B = 4, recover
// leaves 0.25; with F_i = 8 and C(1, 3) = 2, end force 3 drops by 2 * 0.25 * 8 = 4.
template <class T>
void condense(std::span<const T> B, Mat1<const T> C, Vec1<T> Fi, Vec1<T> Fe, const int& N,
              const int& MU, const int& MB)
{
    if (N == 0) return;
    if (MU != 0) {
        // Overwrites F_i with the solution, so a caller that still needs the forces must copy them
        // before this call.
        solve(B, N, MB, MU, Fi);
        for (int e = 1; e <= 12; ++e) {
            T sum = T(0);
            for (int r = 1; r <= N; ++r) sum = sum + C(r, e) * Fi(r);
            Fe(e) = Fe(e) - sum;
        }
        return;
    }
    const std::size_t stride = static_cast<std::size_t>(MB) + 1;
    for (int e = 1; e <= 12; ++e) {
        T sum = T(0);
        // B already holds reciprocals here, which is why the term is multiplied and not divided.
        for (int r = 1; r <= N; ++r) sum = sum + C(r, e) * B[stride * static_cast<std::size_t>(r - 1)] * Fi(r);
        Fe(e) = Fe(e) - sum;
    }
}

// The sign of a map entry routes both directions: an entry 3 reads X(3) and adds to Fi(3), an
// entry -7 reads Ue(7) and adds to Fe(7). Fe and Fi accumulate over the sub-elements that share a
// node, so they must be zeroed before the first one and not between them.
template <class T>
std::array<T, 12> gathered_forces(Mat1<const double> S, std::span<const int32_t> m, Vec1<const double> Ue,
                                  Vec1<const T> X, Vec1<T> Fe, Vec1<T> Fi)
{
    // Zero-filled so that a row skipped for a 0 map entry returns 0 to callers that pick fixed
    // rows.
    std::array<T, 12> d{}, f{};
    for (int c = 1; c <= 12; ++c) {
        const int32_t mc = m[c - 1];
        d[c - 1] = mc > 0 ? X(mc) : mc < 0 ? static_cast<T>(Ue(-mc)) : T(0);
    }
    for (int r = 1; r <= 12; ++r) {
        const int32_t mr = m[r - 1];
        if (mr == 0) continue;
        T sum = T(0);
        for (int c = 1; c <= 12; ++c) sum = sum + static_cast<T>(S(r, c)) * d[c - 1];
        f[r - 1] = sum;
        if (mr > 0) Fi(mr) = Fi(mr) + sum;
        else Fe(-mr) = Fe(-mr) + sum;
    }
    return f;
}

}  // namespace

std::array<double, 12> element_forces(Mat1<const double> S, std::span<const int32_t> m,
                                      Vec1<const double> Ue, Vec1<const double> X, Vec1<double> Fe,
                                      Vec1<double> Fi)
{
    return gathered_forces<double>(S, m, Ue, X, Fe, Fi);
}

void ASSEMBLE_SUBELEMENT_FORCES_16R(Mat1<const double> S, std::span<const int32_t> m,
                                    Vec1<const double> Ue, Vec1<const quad> X, Vec1<quad> Fe,
                                    Vec1<quad> Fi, const int32_t& kind,
                                    Vec1<double> SPRING_STATE_RECORD, const int32_t& s)
{
    const std::array<quad, 12> f = gathered_forces<quad>(S, m, Ue, X, Fe, Fi);
    // The member forces are complete at this point for any kind; only the hinge record depends on
    // what follows.
    if (kind != 4) return;
    const int words = 14, force_word = 4;
    const int rows[3] = {7, 11, 12};
    // The three component records must all exist: a hinge is updated whole
    // or not at all.
    if (s < 1 || static_cast<std::size_t>(s + 2) * words > SPRING_STATE_RECORD.size()) return;
    for (int c = 0; c < 3; ++c) {
        // One-based index of the force word: s = 1, c = 0 gives 5, and s = 2, c = 1 gives 2 * 14 +
        // 5 = 33.
        const std::size_t w = static_cast<std::size_t>(s - 1 + c) * words + force_word + 1;
        double& force = SPRING_STATE_RECORD(w);
        // The stored double is widened and the sum formed in binary128, so the only rounding is
        // the final conversion.
        force = num::to_double(quad(force) + f[static_cast<std::size_t>(rows[c] - 1)]);
    }
}

void ASSEMBLE_SUBELEMENT_FORCES_16R_B(Mat1<const double> S, std::span<const int32_t> m,
                                      Vec1<const double> Ue, Vec1<const quad> X, Vec1<quad> Fe,
                                      Vec1<quad> Fi)
{
    gathered_forces<quad>(S, m, Ue, X, Fe, Fi);
}

// Stops at the first failing row, so the log names the lowest-numbered singular unknown, counted
// from 1. N = 0 passes with error 0.
template <class T>
void check_diagonal(std::span<const T> B, const int& N, const int& MB, int& error)
{
    error = 0;
    const std::size_t stride = static_cast<std::size_t>(MB) + 1;
    for (int r = 1; r <= N; ++r) {
        if (!singular(B[stride * static_cast<std::size_t>(r - 1)])) continue;
        error = 1;
        log_list(" Stiffness matrix of beams is singular at K =", r);
        return;
    }
}

void CHECK_DIAGONAL_PIVOTS(std::span<const double> B, const int& N, const int& MB, int& error)
{
    check_diagonal<double>(B, N, MB, error);
}

void CHECK_DIAGONAL_PIVOTS(std::span<const quad> B, const int& N, const int& MB, int& error)
{
    check_diagonal<quad>(B, N, MB, error);
}

void RECOVER_INTERNAL_DISP(std::span<double> B, Mat1<const double> C, Vec1<const double> Fi,
                           const int& N, const int&, const int& MU, const int& MB, int& error,
                           Vec1<const double> Ue, Vec1<double> X)
{
    recover<double>(B, C, Fi, N, MU, MB, error, Ue, X);
}

void RECOVER_INTERNAL_DISP_16R(std::span<quad> B, Mat1<const quad> C, Vec1<const quad> Fi,
                               const int& N, const int&, const int& MU, const int& MB, int& error,
                               Vec1<const double> Ue, Vec1<quad> X)
{
    recover<quad>(B, C, Fi, N, MU, MB, error, Ue, X);
}

void ASSEMBLE_SUBELEMENT_FORCES(Mat1<const double> S, std::span<const int32_t> m,
                                Vec1<const double> Ue, Vec1<const double> X, Vec1<double> Fe,
                                Vec1<double> Fi)
{
    element_forces(S, m, Ue, X, Fe, Fi);
}

void ASSEMBLE_SUBELEMENT_FORCES_T18(Mat1<const double> S, std::span<const int32_t> m,
                                    Vec1<const double> Ue, Vec1<const double> X, Vec1<double> Fe,
                                    Vec1<double> Fi, MemberModelWords& words, const int32_t& kind)
{
    const std::array<double, 12> f = element_forces(S, m, Ue, X, Fe, Fi);
    if (kind != 2) return;
    // f counts from 0, so f[4] and f[5] are rows 5 and 6. The sums add up over calls, and a row
    // mapped to 0 contributes nothing.
    words.row_moment(1) += f[4];
    words.row_moment(2) += f[5];
}

void CONDENSE_MEMBER_FORCES(std::span<const double> B, Mat1<const double> C, Vec1<double> Fi,
                            Vec1<double> Fe, const int& N, const int&, const int& MU, const int& MB)
{
    condense<double>(B, C, Fi, Fe, N, MU, MB);
}

void CONDENSE_MEMBER_FORCES_16R(std::span<const quad> B, Mat1<const quad> C, Vec1<quad> Fi,
                                Vec1<quad> Fe, const int& N, const int&, const int& MU, const int& MB)
{
    condense<quad>(B, C, Fi, Fe, N, MU, MB);
}

}  // namespace dyn

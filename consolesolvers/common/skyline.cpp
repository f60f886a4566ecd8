#include "consolesolvers/common/skyline.h"

#include <algorithm>

#include "consolesolvers/common/log.h"

namespace con {

void ZERO_ARRAY_CON(Vec1<double> a, const std::size_t& n)
{
    std::fill(a.data(), a.data() + n, 0.0);
}

void SKYLINE_HEIGHTS_CON(std::span<int32_t> D, ParameterRecord& parameter,
                         const Array1<MemberData>& members)
{
    const int n = parameter.n_unknown;
    D[0] = 0;
    for (int j = 1; j <= n; ++j) D[j] = 1;
    for (int k = 1; k <= parameter.n_member; ++k) {
        const auto& u = members(k).end_unknowns;
        for (int p = 0; p < 12; ++p) {
            for (int q = 0; q < 12; ++q) {
                if (u[p] > 0 && u[q] > 0 && u[p] > u[q])
                    D[u[p]] = std::max(D[u[p]], u[p] - u[q] + 1);
            }
        }
    }
    // The addresses are 32-bit: a profile of more terms than that holds
    // cannot be stored (nor addressed), so it is refused rather than wrapped.
    long long total = 0;
    for (int j = 1; j <= n; ++j) {
        total += D[j];
        if (total > INT32_MAX) {
            log("(A,I12)", " err: スカイライン行列の項数が多すぎる。未知数:", n);
            parameter.n_skyline = -1;
            parameter.n_sky_ave = 0;
            return;
        }
        D[j] = static_cast<int32_t>(total);
    }
    parameter.n_skyline = D[n];
    parameter.n_sky_ave = n > 0 ? parameter.n_skyline / n : 0;
    log("*", "n_skyline", parameter.n_skyline);
    log("*", "n_sky_ave", parameter.n_sky_ave);
}

void ADD_MEMBER_SKYLINE_SCALED_CON(Vec1<double> s, const std::array<int32_t, 12>& unknowns,
                                   std::span<const int32_t> D, const double& c,
                                   Mat1<const double> G)
{
    for (int p = 1; p <= 12; ++p) {
        const int up = unknowns[p - 1];
        if (up <= 0) continue;
        for (int q = 1; q <= 12; ++q) {
            const int uq = unknowns[q - 1];
            if (uq <= 0 || uq > up) continue;
            s(D[up] - up + uq) += c * G(p, q);
        }
    }
}

void ASSEMBLE_DENSE_STIFFNESS_CON(Mat1<double> F, const int& /*n*/, const Array1<MemberData>& members,
                                  const int& n_member, const std::vector<double>& stiffness)
{
    for (int k = 1; k <= n_member; ++k) {
        const auto& u = members(k).end_unknowns;
        const auto G = mat12(stiffness, k);
        for (int p = 1; p <= 12; ++p) {
            if (u[p - 1] <= 0) continue;
            for (int q = 1; q <= 12; ++q) {
                if (u[q - 1] <= 0) continue;
                F(u[p - 1], u[q - 1]) += G(p, q);
            }
        }
    }
}

namespace {
// Dot product of two column pieces in four running sums, which lets the
// compiler keep the pipeline full; the order of the additions differs from
// a single running sum only in the last bits.
inline double dot(const double* a, const double* b, std::ptrdiff_t n)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::ptrdiff_t k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k) s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

void near_singular(int column)
{
    log("(A,I4)", " Near singular:", column);
}
}  // namespace

void decomp_sky(const int& n, std::span<const int32_t> D, Vec1<double> S, Vec1<double> inv,
                Vec1<int32_t> m, Vec1<double> w, int& negative, int& status)
{
    status = 0;
    negative = 0;
    if (n <= 0) return;
    if (S(D[1]) == 0.0) {
        near_singular(1);
        status = 1;
        return;
    }
    inv(1) = 1.0 / S(D[1]);
    for (int j = 1; j <= n; ++j) m(j) = j - (D[j] - D[j - 1]) + 1;

    // Term (i, j) of column j lives at S(D[j] - j + i); a column's terms are
    // contiguous, so the reductions below are dot products of column pieces.
    for (int j = 2; j <= n; ++j) {
        const int mj = m(j);
        double* s0 = S.data();
        const std::ptrdiff_t oj = D[j] - j - 1;   // s0[oj + i] = S(i, j), i = mj..j
        if (j >= 3) {
            for (int i = std::max(mj, 2); i <= j - 1; ++i) {
                const int mi = m(i);
                if (mi >= i) continue;
                const int k0 = std::max(mi, mj);
                if (k0 >= i) continue;
                const std::ptrdiff_t oi = D[i] - i - 1;
                s0[oj + i] -= dot(s0 + oi + k0, s0 + oj + k0, i - k0);
            }
        }
        if (mj == j) {
            if (s0[oj + j] == 0.0) {
                near_singular(j);
                status = 1;
                return;
            }
            inv(j) = 1.0 / s0[oj + j];
        } else {
            double d = s0[oj + j];
            for (int i = mj; i <= j - 1; ++i) {
                w(i) = s0[oj + i];
                s0[oj + i] = w(i) * inv(i);
                d -= s0[oj + i] * w(i);
            }
            if (d == 0.0) {
                near_singular(j);
                status = 1;
                return;
            }
            inv(j) = 1.0 / d;
            s0[oj + j] = 1.0 / inv(j);
        }
    }
    for (int j = 1; j <= n; ++j)
        if (inv(j) <= 0.0) ++negative;
    log("(A,I4)", " Unstable number:", negative);
}

void SKYLINE_SOLVE_CON(const int& n, std::span<const int32_t> D, Vec1<const double> S,
                       Vec1<const double> inv, Vec1<const int32_t> m, Vec1<double> y,
                       Vec1<double> b, Vec1<double> x)
{
    if (n <= 0) return;
    const double* s0 = S.data();
    y(1) = b(1);
    for (int i = 2; i <= n; ++i) {
        const std::ptrdiff_t oi = D[i] - i - 1;
        const int mi = m(i);
        const double sum = b(i) - dot(s0 + oi + mi, y.data() + (mi - 1), i - mi);
        y(i) = sum;
        b(i) = sum;
    }
    for (int i = 1; i <= n; ++i) x(i) = y(i) * inv(i);
    for (int i = n; i >= 2; --i) {
        const int mi = m(i);
        if (mi >= i) continue;
        const std::ptrdiff_t oi = D[i] - i - 1;
        const double xi = x(i);
        for (int j = mi; j <= i - 1; ++j) x(j) -= s0[oi + j] * xi;
    }
}

void SKYLINE_SOLVE_BLOCK_CON(const int& n, std::span<const int32_t> D, Vec1<const double> S,
                             Vec1<const double> inv, Vec1<const int32_t> m, Mat1<double> B)
{
    if (n <= 0) return;
    const double* s0 = S.data();
    const std::size_t k = B.cols(), rows = B.rows();
    double* b0 = B.data();
    for (int i = 2; i <= n; ++i) {
        const std::ptrdiff_t oi = D[i] - i - 1;
        const int mi = m(i);
        for (std::size_t c = 0; c < k; ++c) {
            double* y = b0 + c * rows;   // y[j - 1] = y(j) of column c
            y[i - 1] -= dot(s0 + oi + mi, y + (mi - 1), i - mi);
        }
    }
    for (std::size_t c = 0; c < k; ++c)
        for (int i = 1; i <= n; ++i) b0[c * rows + static_cast<std::size_t>(i - 1)] *= inv(i);
    for (int i = n; i >= 2; --i) {
        const int mi = m(i);
        if (mi >= i) continue;
        const std::ptrdiff_t oi = D[i] - i - 1;
        for (std::size_t c = 0; c < k; ++c) {
            double* x = b0 + c * rows;
            const double xi = x[i - 1];
            for (int j = mi; j <= i - 1; ++j) x[j - 1] -= s0[oi + j] * xi;
        }
    }
}

void MULT_MASS_VEC_CON(const int& mode, Vec1<const double> M, Vec1<const double> x,
                       Vec1<double> y, std::span<const int32_t> D, const int& n)
{
    if (mode == 0) {
        for (int i = 1; i <= n; ++i) y(i) = M(i) * x(i);
        return;
    }
    for (int i = 1; i <= n; ++i) y(i) = M(D[i]) * x(i);
    const double* M0 = M.data();
    for (int i = 1; i <= n; ++i) {
        const int h = D[i] - D[i - 1];
        if (h <= 1) continue;
        const int mi = i - h + 1;
        const std::ptrdiff_t oi = D[i] - i - 1;
        double yi = 0.0;
        const double xi = x(i);
        for (int r = mi; r <= i - 1; ++r) {
            yi += M0[oi + r] * x(r);
            y(r) += M0[oi + r] * xi;
        }
        y(i) += yi;
    }
}

void MULT_MASS_BLOCK_CON(const int& mode, Vec1<const double> M, Mat1<const double> X, Mat1<double> Y,
                         std::span<const int32_t> D, const int& n)
{
    const std::size_t k = X.cols(), rows = X.rows();
    const double* x0 = X.data();
    double* y0 = Y.data();
    if (mode == 0) {
        for (std::size_t c = 0; c < k; ++c)
            for (int i = 1; i <= n; ++i) y0[c * rows + static_cast<std::size_t>(i - 1)] = M(i) * x0[c * rows + static_cast<std::size_t>(i - 1)];
        return;
    }
    const double* M0 = M.data();
    for (std::size_t c = 0; c < k; ++c)
        for (int i = 1; i <= n; ++i) y0[c * rows + static_cast<std::size_t>(i - 1)] = M(D[i]) * x0[c * rows + static_cast<std::size_t>(i - 1)];
    for (int i = 1; i <= n; ++i) {
        const int h = D[i] - D[i - 1];
        if (h <= 1) continue;
        const int mi = i - h + 1;
        const std::ptrdiff_t oi = D[i] - i - 1;
        for (std::size_t c = 0; c < k; ++c) {
            const double* x = x0 + c * rows;
            double* y = y0 + c * rows;
            const double xi = x[i - 1];
            y[i - 1] += dot(M0 + oi + mi, x + (mi - 1), i - mi);
            for (int r = mi; r <= i - 1; ++r) y[r - 1] += M0[oi + r] * xi;
        }
    }
}

}  // namespace con

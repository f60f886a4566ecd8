#include "structure/eigen/complex_listings.h"

#include <algorithm>
#include <vector>

#include "structure/eigen/complex_kernels.h"
#include "structure/eigen/complex_residuals.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

namespace {

// One numbered row: the number and up to 12 values on the first line, the
// rest of the row 12 to a line under the values, so that no value lands in
// the number's field.
void log_numbered_row(int number, const std::vector<double>& values, const char* first, const char* more)
{
    const std::size_t n = values.size();
    const std::size_t head = std::min<std::size_t>(12, n);
    log_format(first, number, std::vector<double>(values.begin(), values.begin() + static_cast<long>(head)));
    for (std::size_t at = head; at < n; at += 12) {
        const std::size_t end = std::min(n, at + 12);
        log_format(more, std::vector<double>(values.begin() + static_cast<long>(at), values.begin() + static_cast<long>(end)));
    }
}

// Rows 1..rows of the columns 1..cols of M.
void log_matrix(Mat1<const double> M, int rows, int cols, const char* first, const char* more)
{
    std::vector<double> row(static_cast<std::size_t>(std::max(cols, 0)));
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= cols; ++j) row[j - 1] = M(i, j);
        log_numbered_row(i, row, first, more);
    }
}

}  // namespace

void MULT_MAT_CVEC(const int& /*nm*/, const int& n, Mat1<const double> M, Vec1<const double> xr,
                   Vec1<const double> xi, Vec1<double> yr, Vec1<double> yi, const int& conjugate)
{
    if (n <= 0) return;
    for (int i = 1; i <= n; ++i) {
        yr(i) = 0.0;
        yi(i) = 0.0;
    }
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i) {
            yr(i) += xr(k) * M(i, k);
            yi(i) += xi(k) * M(i, k);
        }
    if (conjugate != 0)
        for (int i = 1; i <= n; ++i) yi(i) = -yi(i);
}

void SCALE_CVEC(const int& /*nm*/, const int& n, Vec1<const double> xr, Vec1<const double> xi, const double& cr,
                const double& ci, Vec1<double> yr, Vec1<double> yi, const int& conjugate)
{
    if (n <= 0) return;
    COMPLEX_SCALE_VECTOR(n, xr, xi, cr, ci, yr, yi, conjugate);
}

void COMPLEX_RESIDUAL_CHECK(const int& nm, const int& n, const int& generalized, Mat1<const double> A,
                            Mat1<const double> B, Mat1<const double> Z, Vec1<const double> alfr,
                            Vec1<const double> alfi)
{
    if (n <= 0) return;
    const std::size_t len = static_cast<std::size_t>(std::max(nm, n));
    std::vector<double> ayr(len), ayi(len), byr(len), byi(len), lbr(len), lbi(len), yr(len), yi(len);
    for (int u = 1; u <= n; ++u) {
        // The vector of eigenvalue u; a lone member of a pair (its partner
        // outside 1..n) is taken as real rather than read past the matrix.
        const bool first = alfi(u) > 0.0 && u < n, second = alfi(u) < 0.0 && u > 1;
        for (int k = 1; k <= n; ++k) {
            yr[k - 1] = second ? Z(k, u - 1) : Z(k, u);
            yi[k - 1] = first ? Z(k, u + 1) : second ? -Z(k, u) : 0.0;
        }
        MULT_MAT_CVEC(nm, n, A, yr, yi, ayr, ayi, 0);
        const double lr = alfr(u), li = alfi(u);
        if (generalized != 0) {
            MULT_MAT_CVEC(nm, n, B, yr, yi, byr, byi, 0);
        } else {
            std::copy(yr.begin(), yr.begin() + n, byr.begin());
            std::copy(yi.begin(), yi.begin() + n, byi.begin());
        }
        for (int k = 0; k < n; ++k) {
            lbr[k] = lr * byr[k] - li * byi[k];
            lbi[k] = lr * byi[k] + li * byr[k];
        }
        RESIDUAL_LISTING(u, nm, n, ayr, ayi, lbr, lbi, byr, byi);
    }
}

void UNPACK_COMPLEX_EIGENVECTORS(const int& m, const int& p, const int& ld, Vec1<const double> wr,
                                 Vec1<const double> wi, Mat1<const double> z, Mat1<double> zr, Mat1<double> zi,
                                 Vec1<double> wr_sel, Vec1<double> wi_sel, int& selected)
{
    (void)ld;
    log_format("(/,A,I4)", "複素固有ベクトル", m);
    log_matrix(z, m, m, "(I8,12E14.4)", "(8X,12E14.4)");
    log_format("(/,A,I8,/,A)", "モード数：", m, "モード番号        固有値(実)　      固有値(虚)");
    for (int i = 1; i <= m; ++i) log_format("(I10,2E18.4)", i, wr(i), wi(i));

    // One mode per conjugate pair and per real eigenvalue: a real
    // eigenvalue (an overdamped mode) keeps its own real vector instead of
    // lending it as the imaginary part of its neighbour's.
    selected = 0;
    for (int j = 1; j <= m && selected < p; ++j) {
        const bool pair = wi(j) > 0.0 && j < m;
        if (wi(j) < 0.0) continue;   // the conjugate of the pair before it
        ++selected;
        wr_sel(selected) = wr(j);
        wi_sel(selected) = wi(j);
        for (int r = 1; r <= m; ++r) {
            zr(r, selected) = z(r, j);
            zi(r, selected) = pair ? z(r, j + 1) : 0.0;
        }
        if (pair) ++j;
    }
    log_format("(/,/,A)", " 固有値");
    for (int k = 1; k <= selected; ++k) log_format("(I8,12E14.5)", k, wr_sel(k), wi_sel(k));

    const int h = m / 2;
    for (int k = 1; k <= std::min(selected, h); ++k)
        for (int r = 1; r <= m; ++r) {
            zr(r, h + k) = zr(r, k);
            zi(r, h + k) = -zi(r, k);
        }
    log_format("(/,/,A)", " 固有ベクトル(実数)");
    log_matrix(zr, m, m, "(I8,12E14.5)", "(8X,12E14.5)");
    log_format("(/,/,A)", " 固有ベクトル(虚数)");
    log_matrix(zi, m, m, "(I8,12E14.5)", "(8X,12E14.5)");
}

void CAL_CHOKKOU(const int& m, const int& /*ld*/, const int& p, Mat1<const double> D, Vec1<double> ddR,
                 Vec1<double> ddI, Mat1<const double> zr, Mat1<const double> zi)
{
    log_format("(/,/,A)", " Dベクトル");
    log_matrix(D, m, m, "(I8,12E12.4)", "(8X,12E12.4)");
    const int pp = std::max(p, 0), mm = std::max(m, 0);
    // AR = zrᵀ D, AI = ziᵀ D (p x m); mmR, mmI (p x p).
    std::vector<double> ar(static_cast<std::size_t>(pp) * mm), ai(ar.size());
    std::vector<double> mr(static_cast<std::size_t>(pp) * pp), mi(mr.size());
    auto at = [pp](int i, int j) { return static_cast<std::size_t>(j - 1) * pp + (i - 1); };
    // Threads pay only for products of some size.
    const bool parallel = static_cast<long>(pp) * mm * mm > 100000;

#pragma omp parallel for schedule(static) if (parallel)
    for (int i = 1; i <= pp; ++i)
        for (int j = 1; j <= mm; ++j) {
            double sr = 0.0, si = 0.0;
            for (int k = 1; k <= mm; ++k) {
                sr += zr(k, i) * D(k, j);
                si += zi(k, i) * D(k, j);
            }
            ar[at(i, j)] = sr;
            ai[at(i, j)] = si;
        }
#pragma omp parallel for schedule(static) if (parallel)
    for (int i = 1; i <= pp; ++i)
        for (int j = 1; j <= pp; ++j) {
            double s = 0.0;
            for (int k = 1; k <= mm; ++k) s += ar[at(i, k)] * zr(k, j) - ai[at(i, k)] * zi(k, j);
            mr[at(i, j)] = s;
        }
#pragma omp parallel for schedule(static) if (parallel)
    for (int i = 1; i <= pp; ++i)
        for (int j = 1; j <= pp; ++j) {
            double s = 0.0;
            for (int k = 1; k <= mm; ++k) s += ar[at(i, k)] * zi(k, j) + ai[at(i, k)] * zr(k, j);
            mi[at(i, j)] = s;
        }
    for (int i = 1; i <= pp; ++i) {
        ddR(i) = mr[at(i, i)];
        ddI(i) = mi[at(i, i)];
    }
    const Mat1<const double> MR(mr.data(), pp, pp), MI(mi.data(), pp, pp);
    log_format("(/,/,A)", " 固有ベクトル mmR ");
    log_matrix(MR, pp, pp, "(I8,12E12.4)", "(8X,12E12.4)");
    log_format("(/,/,A)", " 固有ベクトル mmI ");
    log_matrix(MI, pp, pp, "(I8,12E12.4)", "(8X,12E12.4)");
    log_format("(/,/,A)", " 固有ベクトル dd ");
    for (int i = 1; i <= pp; ++i) log_format("(I8,12E12.4)", i, ddR(i), ddI(i));
}

}  // namespace dyn

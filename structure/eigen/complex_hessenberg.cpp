#include "structure/eigen/complex_hessenberg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/damped_modes.h"
#include "structure/eigen/lanczos.h"
#include "structure/casefiles/message_log.h"
#include "numeric/eigen/hessenberg_qr.h"
#include "numeric/eigen/hessenberg_reduce.h"

namespace dyn {

namespace {

// 2π in single precision, the constant of the mode listings.
constexpr double TWO_PI_SINGLE = static_cast<double>(6.283184f);

void log_mode_table(int n, Vec1<const double> wr, Vec1<const double> wi)
{
    log_damped_mode_heading(n);
    for (int i = 1; i <= n; ++i) log_damped_mode_line(i, wr(i), wi(i));
}

}  // namespace

void log_damped_mode_heading(int count)
{
    log_text("");
    log_format("(A,I8)", "モード数：", count);
    log_format("(3A)", "モード番号        固有値(実)　      固有値(虚)", "    　固有角振動数(ω)    ",
               "固有振動数(f)      固有周期(秒)       減衰定数(h)");
}

void log_damped_mode_line(int m, double lr, double li)
{
    const double omega = std::sqrt(lr * lr + li * li);
    double f = 0.0, T = 0.0, h = 0.0;
    if (omega != 0.0) {
        T = TWO_PI_SINGLE / omega;
        f = 1.0 / T;
        h = -lr / omega;
    }
    log_format("(I10,2E18.4,4F18.4)", m, lr, li, omega, f, T, h);
}

void HESSENBERG_EIGENPAIRS(Mat1<double> h, const int& nm, const int& n, Vec1<double> wr, Vec1<double> wi,
                           Mat1<double> z, int& ierr, const int& listing, const int& invert, Vec1<int> order,
                           const int& /*unused*/, Vec1<double> wr0, Vec1<double> wi0)
{
    ierr = 10;
    num::hqr2(nm, n, 1, n, h, wr, wi, z, ierr);
    for (int i = 1; i <= n; ++i) {
        wr0(i) = wr(i);
        wi0(i) = wi(i);
    }
    if (invert == 1) num::invert_eigenvalues(n, wr, wi);
    num::sort_eigenpairs(nm, n, wr, wi, z, order);
    NORMALIZE_COMPLEX_VECTORS(nm, n, wr, wi, z);
    if (listing == 0) return;
    log_text("");
    log_text("複素固有ベクトル");
    const int shown = std::min(n, 12);
    for (int i = 1; i <= n; ++i) {
        std::vector<double> row(static_cast<std::size_t>(shown));
        for (int j = 1; j <= shown; ++j) row[j - 1] = z(i, j);
        log_format("(I4,12F14.6)", i, Vec1<const double>(row));
    }
    log_mode_table(n, wr, wi);
}

void HESSENBERG_EIGENPAIRS_LISTED(Mat1<double> h, const int& nm, const int& n, Vec1<double> wr, Vec1<double> wi,
                                  Mat1<double> z, int& ierr, const int& listing, const int& invert,
                                  Vec1<int> order)
{
    ierr = 10;
    log_text("");
    log_text(" ヘッセンベルグ行列 検証ＯＫ");
    log_matrix_rows(h, n, false);
    num::hqr2(nm, n, 1, n, h, wr, wi, z, ierr);
    if (invert == 1) num::invert_eigenvalues(n, wr, wi);
    log_mode_table(n, wr, wi);
    log_text("");
    log_text("複素固有値 元データ");
    for (int i = 1; i <= n; ++i) log_format("(I4,2E14.4)", i, wr(i), wi(i));
    log_text("");
    log_text("複素固有ベクトル 元データ");
    log_matrix_rows(z, n, true);
    num::sort_eigenpairs_complex(nm, n, wr, wi, z, order);
    NORMALIZE_COMPLEX_VECTORS(nm, n, wr, wi, z);
    if (listing == 0) return;
    log_text("");
    log_text("複素固有ベクトル ");
    log_matrix_rows(z, n, false);
    log_mode_table(n, wr, wi);
}

void HESSENBERG_EIGENPAIRS_REAL(Mat1<double> H, const int& nm, const int& n, Vec1<double> wr, Vec1<double> wi,
                                Mat1<double> Z, int& ierr, const int& listing, const int& invert,
                                Vec1<int> order, const int& /*count*/, const int& hessenberg)
{
    log_text("");
    log_text(" ヘッセンベルグ行列 XX");
    log_matrix_rows(H, n, false);
    if (hessenberg != 1) {
        std::vector<int> perm(static_cast<std::size_t>(std::max(nm, 1)), 0);
        num::reduce_hessenberg(nm, n, 1, n, H, Vec1<int>(perm));
        num::accumulate_hessenberg(nm, n, 1, n, H, Vec1<const int>(perm), Z);
    }
    num::hqr2(nm, n, 1, n, H, wr, wi, Z, ierr);
    log_text("");
    log_text(" ヘッセンベルグ行列 三角行列");
    log_matrix_rows(H, n, false);
    if (invert == 1) num::invert_eigenvalues(n, wr, wi);
    num::sort_eigenpairs(nm, n, wr, wi, Z, order);
    NORMALIZE_COMPLEX_VECTORS(nm, n, wr, wi, Z);
    if (listing == 0) return;
    log_text("");
    log_text("");
    log_text("複素固有ベクトル");
    log_matrix_rows(Z, n, false);
    log_text("");
    log_format("(A,I8)", "モード数ss：", n);
    log_format("(3A)", "モード番号        固有値(実)　      固有値(虚)", "    　固有角振動数(ω)    ",
               "固有振動数(f)      固有周期(秒)");
    for (int i = 1; i <= n; ++i) {
        const double omega = std::sqrt(std::abs(wr(i)));
        double f = 0.0, T = 0.0;
        if (omega != 0.0) {
            T = TWO_PI_SINGLE / omega;
            f = 1.0 / T;
        }
        log_format("(I10,2E18.4,3F18.4)", i, wr(i), wi(i), omega, f, T);
    }
}

}  // namespace dyn

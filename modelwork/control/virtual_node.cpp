#include "modelwork/control/virtual_node.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "modelwork/control/dense_control.h"
#include "platform/recio/recio.h"

namespace mw {

namespace {

std::vector<double> outer(const std::vector<double>& phi, size_t n)
{
    std::vector<double> R(n * n, 0.0);
    for (size_t a = 0; a < n; ++a)
        for (size_t b = 0; b < n; ++b) {
            double s = 0;
            for (size_t c = 0; c < n; ++c) s += phi[c * n + a] * phi[c * n + b];
            R[b * n + a] = s;
        }
    return R;
}

// The iteration's log: entries of a title between empty lines, matrix rows
// in one edit descriptor with a fixed count of values to a line.
class IterationLog {
public:
    explicit IterationLog(std::vector<std::string>& lines) : lines_(lines) {}

    void title(const char* text)
    {
        lines_.insert(lines_.end(), {"", "", text, ""});
    }
    // A text and a count (I4) between empty lines; `after` the empty line behind.
    void counted(const char* text, int count, bool after = true)
    {
        lines_.insert(lines_.end(), {"", "", text + recio::format("(I4)", int32_t(count))});
        if (after) lines_.push_back("");
    }
    // `count` values from `first` on, `per` to a line, each in `fmt`; the
    // first line starts with `lead`.
    void values(const double* first, size_t count, size_t stride, const char* fmt, size_t per,
                std::string lead = std::string())
    {
        std::string line = std::move(lead);
        for (size_t k = 0; k < count; ++k) {
            if (k > 0 && k % per == 0) {
                lines_.push_back(line);
                line.clear();
            }
            line += recio::format(fmt, first[k * stride]);
        }
        lines_.push_back(line);
    }
    // Each row of the rows x cols matrix X (by columns).
    void rows(const std::vector<double>& X, size_t rows, size_t cols, const char* fmt, size_t per)
    {
        for (size_t i = 0; i < rows; ++i) values(&X[i], cols, rows, fmt, per);
    }
    // Each row after its number (I4).
    void numbered_rows(const std::vector<double>& X, size_t n, const char* fmt)
    {
        for (size_t i = 0; i < n; ++i) values(&X[i], n, n, fmt, 120, recio::format("(I4)", int32_t(i + 1)));
    }

private:
    std::vector<std::string>& lines_;
};

} // namespace

void MAKE_VIRTUAL_NODE_MODEL(const int& n, std::vector<double>& masses, const std::vector<double>& lambda,
                             const double& beta, std::vector<double>& phi, std::vector<double>& K,
                             std::vector<double>& C, int& result, std::vector<std::string>& lines)
{
    IterationLog log(lines);
    const auto finish = [&](int code) {
        result = code;
        log.title("仮想節点系低次元化モデル構築終了");
    };
    result = 1;
    if (n < 1) return finish(1);
    const size_t N = static_cast<size_t>(n);
    if (masses.size() != N || lambda.size() != N || phi.size() != N * N) return finish(1);
    for (size_t i = 0; i < N; ++i)
        if (!(masses[i] > 0) || !(lambda[i] > 0)) return finish(1);
    result = 0;

    lines.insert(lines.end(), {"", "", "仮想節点の情報", "節点番号　  等価質量      固有値", ""});
    for (size_t i = 0; i < N; ++i) lines.push_back(recio::format("(I8,2F12.4)", int32_t(i + 1), masses[i], lambda[i]));
    log.title(" 振動モード");
    log.rows(phi, N, N, "(F12.4)", 20);

    // Normalise with the initial masses; hand back the check Phi^T M Phi.
    std::vector<double> P(phi);
    for (size_t c = 0; c < N; ++c) {
        double s = 0;
        for (size_t i = 0; i < N; ++i) s += masses[i] * P[c * N + i] * P[c * N + i];
        if (!(s > 0)) return finish(3);
        for (size_t i = 0; i < N; ++i) P[c * N + i] *= std::sqrt(1 / s);
    }
    log.title("正規化振動モード");
    log.rows(P, N, N, "(F12.4)", 20);
    for (size_t a = 0; a < N; ++a)
        for (size_t b = 0; b < N; ++b) {
            double s = 0;
            for (size_t i = 0; i < N; ++i) s += P[a * N + i] * masses[i] * P[b * N + i];
            phi[b * N + a] = s;
        }
    log.title("正規化の確認");
    log.rows(phi, N, N, "(F12.4)", 20);

    const size_t pairs = N * (N - 1) / 2;
    const double tolerance = 1.0000000116860974e-7;   // 1.0e-7 in single precision
    std::vector<double> R = outer(P, N);
    log.title("誤差ベクトル ;M(c,c)の逆行列");
    if (N > 1) log.numbered_rows(R, N, "(E12.4)");
    int pass = 1;
    for (;; ++pass) {
        // J: d R(a, b) / d Phi, one row per pair a < b; e the off-diagonal R.
        std::vector<double> J(pairs * N * N, 0.0), aug(pairs * (pairs + 1), 0.0);
        size_t q = 0;
        for (size_t a = 0; a < N; ++a)
            for (size_t b = a + 1; b < N; ++b, ++q) {
                for (size_t c = 0; c < N; ++c) {
                    J[(c * N + a) * pairs + q] = P[c * N + b];
                    J[(c * N + b) * pairs + q] = P[c * N + a];
                }
                aug[pairs * pairs + q] = R[b * N + a];
            }
        log.counted("F=A*At ", int(pairs));
        for (size_t i = 0; i < pairs; ++i)
            for (size_t j = 0; j < pairs; ++j) {
                double s = 0;
                for (size_t v = 0; v < N * N; ++v) s += J[v * pairs + i] * J[v * pairs + j];
                aug[j * pairs + i] = s;
            }
        if (pairs > 0) log.rows(aug, pairs, pairs + 1, "(E12.4)", 20);
        int status = 0;
        GAUSS_JORDAN_SOLVE(aug, static_cast<int>(pairs), status);
        if (status != 0) return finish(3);
        // The least change that removes the off-diagonal terms to first order.
        std::vector<double> delta(N * N, 0.0);
        for (size_t v = 0; v < N * N; ++v) {
            double s = 0;
            for (size_t r = 0; r < pairs; ++r) s += J[v * pairs + r] * aug[pairs * pairs + r];
            delta[v] = 0.0 - s;   // a zero correction logs as +0
        }
        log.counted("次回増分ベクトル:Δφi", int(N * N));
        log.values(delta.data(), N * N, 1, "(E14.4)", 200);
        for (size_t v = 0; v < N * N; ++v) P[v] += delta[v];
        log.title("次回正規化振動もモード行列");
        log.rows(P, N, N, "(F12.4)", 20);
        log.title("反復時の誤差ベクトル;M(c,c)の逆行列");
        R = outer(P, N);
        for (size_t a = 0; a < N; ++a) masses[a] = 1 / R[a * N + a];
        if (N > 1) log.numbered_rows(R, N, "(E14.5)");
        // A value that is not finite is no convergence either.
        int off = 0;
        for (size_t a = 0; a < N; ++a)
            for (size_t b = a + 1; b < N; ++b)
                if (!(std::abs(R[b * N + a]) <= tolerance)) ++off;
        log.counted("収束判定:", off);
        if (off == 0) break;
        if (pass + 1 > 20) {
            log.counted("収束せず:エラーコード", pass + 1);
            return finish(2);
        }
    }
    log.counted("反復終了：反復回数 : ", pass, false);
    log.title("仮想節点の正規化振動モード行列");
    log.rows(P, N, N, "(F12.4)", 200);

    // M = (Phi Phi^T)^-1, diagonal now; K = (Phi Lambda^-1 Phi^T)^-1.
    std::vector<double> M, G(N * N, 0.0), Kf, check;
    int status = 0;
    INVERT_MATRIX(n, R, M, status);
    if (status != 0) return finish(3);
    log.title("質量行列");
    log.rows(M, N, N, "(F12.4)", 20);
    CONGRUENCE_PRODUCT(n, P, M, check);
    log.title("質量行列の直交化を確認");
    log.rows(check, N, N, "(F12.4)", 20);
    for (size_t a = 0; a < N; ++a)
        for (size_t b = 0; b < N; ++b) {
            double s = 0;
            for (size_t c = 0; c < N; ++c) s += P[c * N + a] * P[c * N + b] / lambda[c];
            G[b * N + a] = s;
        }
    INVERT_MATRIX(n, G, Kf, status);
    if (status != 0) return finish(3);
    for (size_t i = 0; i < N; ++i) masses[i] = M[i * N + i];
    log.title("剛性行列");
    log.rows(Kf, N, N, "(F12.4)", 100);
    CONGRUENCE_PRODUCT(n, P, Kf, check);
    log.title("剛性行列の直交化を確認");
    log.rows(check, N, N, "(F12.4)", 20);
    std::vector<double> Cf(Kf);
    for (double& v : Cf) v *= beta;
    log.title("剛性比例型減衰行列と減衰定数:");
    log.rows(Cf, N, N, "(F12.4)", 100);
    CONGRUENCE_PRODUCT(n, P, Cf, check);
    log.title("減衰行列の直交化を確認");
    log.rows(check, N, N, "(F12.4)", 100);

    K.assign(N * N, 0.0);
    C.assign(N * N, 0.0);
    for (size_t i = 0; i < N; ++i)
        for (size_t j = 0; j < N; ++j) {
            K[j * N + i] = -Kf[j * N + i] / M[i * N + i];
            C[j * N + i] = -Cf[j * N + i] / M[i * N + i];
        }
    // The first-order system [0 I; -M^-1 K -M^-1 C], for the log only.
    std::vector<double> S(4 * N * N, 0.0);
    for (size_t i = 0; i < N; ++i) {
        S[(N + i) * 2 * N + i] = 1.0;
        for (size_t j = 0; j < N; ++j) {
            S[j * 2 * N + N + i] = K[j * N + i];
            S[(N + j) * 2 * N + N + i] = C[j * N + i];
        }
    }
    log.title("状態方程式");
    log.rows(S, 2 * N, 2 * N, "(F12.4)", 20);
    finish(0);
}

} // namespace mw

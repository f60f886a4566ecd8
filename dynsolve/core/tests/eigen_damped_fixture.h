// dynsolve/core/tests/eigen_damped_fixture.h
// Damped problems (λ²M + λC + K)φ = 0 built on the banded pairs of
// eigen_fixture.h, with LAPACK's dggev on the 2n state pencil
//     [[0, I], [−K, −C]] z = λ [[I, 0], [0, M]] z
// as the independent reference, and the message log captured to a file.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "dynsolve/core/log/message_log.h"
#include "dynsolve/core/tests/eigen_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

extern "C" void dggev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* b,
                       const int* ldb, double* alphar, double* alphai, double* beta, double* vl, const int* ldvl,
                       double* vr, const int* ldvr, double* work, const int* lwork, int* info);

namespace damped_fixture {

struct Damped {
    eigen_fixture::Problem p;
    std::vector<double> C, Cd;   // skyline and dense damping
};

// C = aK K plus dashpots `dash` on the diagonal of every third unknown
// (0 keeps C stiffness-proportional).
inline Damped damped(int n, int band, bool consistent, double aK, double dash)
{
    Damped d;
    d.p = eigen_fixture::banded(n, band, consistent);
    d.C.resize(d.p.K.size());
    for (std::size_t i = 0; i < d.C.size(); ++i) d.C[i] = aK * d.p.K[i];
    d.Cd.resize(d.p.Kd.size());
    for (std::size_t i = 0; i < d.Cd.size(); ++i) d.Cd[i] = aK * d.p.Kd[i];
    for (int j = 1; j <= n; j += 3) {
        d.C[d.p.diag[j] - 1] += dash;
        d.Cd[(j - 1) * n + (j - 1)] += dash;
    }
    return d;
}

// Every λ of the state pencil (dggev), finite ones only.
inline std::vector<std::complex<double>> state_eigenvalues(const Damped& d)
{
    const int n = d.p.n, m = 2 * n;
    std::vector<double> A(static_cast<std::size_t>(m) * m, 0.0), B(A);
    auto at = [m](std::vector<double>& x, int i, int j) -> double& { return x[(j - 1) * m + (i - 1)]; };
    for (int i = 1; i <= n; ++i) {
        at(A, i, n + i) = 1.0;
        at(B, i, i) = 1.0;
        for (int j = 1; j <= n; ++j) {
            at(A, n + i, j) = -d.p.Kd[(j - 1) * n + (i - 1)];
            at(A, n + i, n + j) = -d.Cd[(j - 1) * n + (i - 1)];
            at(B, n + i, n + j) = d.p.Md[(j - 1) * n + (i - 1)];
        }
    }
    std::vector<double> ar(m), ai(m), be(m), work(static_cast<std::size_t>(16 * m));
    const int lwork = 16 * m, one = 1;
    int info = 0;
    double dummy = 0.0;
    dggev_("N", "N", &m, A.data(), &m, B.data(), &m, ar.data(), ai.data(), be.data(), &dummy, &one, &dummy, &one,
           work.data(), &lwork, &info);
    std::vector<std::complex<double>> out;
    if (info != 0) return out;
    for (int i = 0; i < m; ++i)
        if (be[i] != 0.0) out.emplace_back(ar[i] / be[i], ai[i] / be[i]);
    return out;
}

// The lowest `count` complex modes of the reference with Im λ > 0, by Im.
inline std::vector<std::complex<double>> lowest_modes(const Damped& d, int count)
{
    std::vector<std::complex<double>> all = state_eigenvalues(d), up;
    for (const auto& l : all)
        if (l.imag() > 0.0) up.push_back(l);
    std::sort(up.begin(), up.end(), [](auto a, auto b) { return a.imag() < b.imag(); });
    if (static_cast<int>(up.size()) > count) up.resize(static_cast<std::size_t>(count));
    return up;
}

// |(λ²M + λC + K)φ| / (|K| |φ|) with dense matrices: a mode check that
// owes nothing to the solver's own residual.
inline double mode_residual(const Damped& d, std::complex<double> l, const std::vector<std::complex<double>>& phi)
{
    const int n = d.p.n;
    double r2 = 0.0, p2 = 0.0, knorm = 0.0;
    for (double v : d.p.Kd) knorm = std::max(knorm, std::abs(v));
    for (int i = 0; i < n; ++i) {
        std::complex<double> s = 0.0;
        for (int j = 0; j < n; ++j) {
            const std::size_t at = static_cast<std::size_t>(j) * n + i;
            s += (l * l * d.p.Md[at] + l * d.Cd[at] + d.p.Kd[at]) * phi[j];
        }
        r2 += std::norm(s);
        p2 += std::norm(phi[i]);
    }
    return std::sqrt(r2 / p2) / knorm;
}

// The message log on unit 76 for one scope, read back as lines.
class CapturedLog {
public:
    CapturedLog() : path_(testkit::scratch() / "log.txt")
    {
        recio::open(dyn::LOG_UNIT, path_.string(),
                    {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    }
    ~CapturedLog() { close(); }
    void close()
    {
        if (dyn::log_is_open()) recio::close(dyn::LOG_UNIT);
    }
    std::vector<std::string> lines()
    {
        close();
        return testkit::lines_of(testkit::read_file(path_));
    }

private:
    std::filesystem::path path_;
};

}  // namespace damped_fixture

// structure/tests/eigen/eigen_damped_fixture.h
// Damped problems (λ²M + λC + K)φ = 0 built on the banded pairs of
// eigen_fixture.h, with LAPACK's dggev on the 2n state pencil
//     [[0, I], [−K, −C]] z = λ [[I, 0], [0, M]] z
// as the independent reference, the message log captured to a file, and
// the checks both Krylov solvers of the damped problem (one argument list)
// must pass.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "structure/eigen/arnoldi_comp.h"
#include "structure/eigen/complex_kernels.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/casefiles/message_log.h"
#include "structure/tests/eigen/eigen_fixture.h"
#include "structure/tests/eigen/eigen_frame_fixture.h"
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

// C = aK K plus dashpots `dash` on the diagonal of every third unknown of p
// (0 keeps C stiffness-proportional).
inline Damped with_damping(eigen_fixture::Problem p, double aK, double dash)
{
    Damped d;
    d.p = std::move(p);
    const int n = d.p.n;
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

// C = aK K plus dashpots `dash` on the diagonal of every unknown that has
// a mass: on a doubly symmetric plan the damping keeps the symmetry, so
// every lateral pair of damped modes stays exactly repeated.
inline Damped with_mass_dashpots(eigen_fixture::Problem p, double aK, double dash)
{
    Damped d = with_damping(std::move(p), aK, 0.0);
    const int n = d.p.n;
    for (int j = 1; j <= n; ++j) {
        if (!(d.p.Md[static_cast<std::size_t>(j - 1) * n + (j - 1)] > 0.0)) continue;
        d.C[d.p.diag[j] - 1] += dash;
        d.Cd[static_cast<std::size_t>(j - 1) * n + (j - 1)] += dash;
    }
    return d;
}

// The banded pair of eigen_fixture with that damping.
inline Damped damped(int n, int band, bool consistent, double aK, double dash)
{
    return with_damping(eigen_fixture::banded(n, band, consistent), aK, dash);
}

// The clustered plane frame of eigen_fixture::frame_grid with that damping.
inline Damped damped_frame(int lines, int storeys, double k_beam, double aK, double dash)
{
    return with_damping(eigen_fixture::frame_grid(lines, storeys, 100.0, k_beam), aK, dash);
}

// Every finite λ of the pencil A z = λ B z (dggev), N x N column-major.
inline std::vector<std::complex<double>> pencil_eigenvalues(std::vector<double> A, std::vector<double> B, int N)
{
    std::vector<double> ar(N), ai(N), be(N), work(static_cast<std::size_t>(16 * N));
    const int lwork = 16 * N, one = 1;
    int info = 0;
    double dummy = 0.0;
    dggev_("N", "N", &N, A.data(), &N, B.data(), &N, ar.data(), ai.data(), be.data(), &dummy, &one, &dummy, &one,
           work.data(), &lwork, &info);
    std::vector<std::complex<double>> out;
    if (info != 0) return out;
    for (int i = 0; i < N; ++i)
        if (be[i] != 0.0) out.emplace_back(ar[i] / be[i], ai[i] / be[i]);
    return out;
}

// Every λ of the state pencil of d, finite ones only.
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
    return pencil_eigenvalues(std::move(A), std::move(B), m);
}

// The lowest `count` complex modes of the reference with Im λ > 0, by Im.
inline std::vector<std::complex<double>> lowest_modes(const Damped& d, int count)
{
    std::vector<std::complex<double>> all = state_eigenvalues(d), up;
    for (const auto& l : all)
        if (l.imag() > 1e-8 * std::abs(l)) up.push_back(l);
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


// ---- the damped Krylov solvers ------------------------------------------
using DampedSolver = decltype(&dyn::ARNOLDI_COMP);
using cplx = std::complex<double>;

struct Result {
    std::vector<double> lr, li, Phi, d_re, d_im;
    std::vector<int> index;
    std::vector<double> K;   // the unfactored stiffness, for the [G] check
    int ierr = -1;
    int nc = 0;
    cplx lambda(int m) const { return {lr[m - 1], li[m - 1]}; }
    std::vector<cplx> shape(int m, int n) const
    {
        std::vector<cplx> s(static_cast<std::size_t>(n));
        const int c = index[m - 1];
        for (int k = 0; k < n; ++k) s[k] = {Phi[(c - 1) * n + k], Phi[c * n + k]};
        return s;
    }
};

inline Result run_damped(DampedSolver solve, const Damped& d, int nmode, int nc, double epsj = 1e-8, int passes = 20)
{
    Result r;
    r.nc = nc;
    const auto& p = d.p;
    r.lr.assign(nc, 0.0);
    r.li = r.lr;
    r.d_re = r.lr;
    r.d_im = r.lr;
    r.index.assign(nc, 0);
    r.Phi.assign(static_cast<std::size_t>(p.n) * nc, 0.0);
    r.K = p.K;
    std::vector<double> K = p.K;
    const int mass_length = p.consistent ? p.n_skyline() : p.n;
    solve(p.n, p.n_skyline(), mass_length, nc, K, p.M, d.C, p.diag, r.lr, r.li,
                      Mat1<double>(r.Phi, p.n, nc), 2 * nmode, epsj, passes, p.consistent ? 1 : 0, r.ierr, r.index,
                      r.d_re, r.d_im);
    return r;
}

inline void expect_pencil_modes(DampedSolver solve)
{
    struct Case { int n; bool consistent; double aK, dash; int nmode, nc; };
    const Case cases[] = {
        {30, false, 0.01, 0.3, 3, 24},
        {30, true, 0.02, 0.0, 3, 24},
        {40, false, 0.0, 0.5, 4, 30},   // dashpots only: non-proportional
        {24, true, 0.0, 0.0, 2, 24},    // undamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " consistent=" << c.consistent << " aK=" << c.aK
                                        << " dash=" << c.dash);
        const Damped d = damped_fixture::damped(c.n, 3, c.consistent, c.aK, c.dash);
        const auto ref = damped_fixture::lowest_modes(d, c.nmode);
        ASSERT_EQ(static_cast<int>(ref.size()), c.nmode);
        const Result r = run_damped(solve, d, c.nmode, c.nc);
        ASSERT_EQ(r.ierr, 0);
        for (int m = 1; m <= c.nmode; ++m) {
            // The solver reports each pair by its member with Im λ < 0.
            EXPECT_NEAR(r.lambda(m).real(), ref[m - 1].real(), 1e-7 * std::abs(ref[m - 1])) << "mode " << m;
            EXPECT_NEAR(-r.lambda(m).imag(), ref[m - 1].imag(), 1e-7 * std::abs(ref[m - 1])) << "mode " << m;
            EXPECT_LT(damped_fixture::mode_residual(d, r.lambda(m), r.shape(m, c.n)), 1e-6) << "mode " << m;
            if (c.aK == 0.0 && c.dash == 0.0) {
                EXPECT_NEAR(r.lambda(m).real(), 0.0, 1e-9 * std::abs(r.lambda(m)));
            }
        }
    }
}
inline void expect_closed_form(DampedSolver solve)
{
    // C = aK K: each undamped mode ω keeps its shape and gets
    // λ = −ζω ± iω√(1 − ζ²) with ζ = aK ω / 2.
    const double aK = 0.03;
    const Damped d = damped_fixture::damped(36, 4, false, aK, 0.0);
    const std::vector<double> w2 = eigen_fixture::reference(d.p);
    const Result r = run_damped(solve, d, 3, 30);
    ASSERT_EQ(r.ierr, 0);
    for (int m = 1; m <= 3; ++m) {
        const double omega = std::sqrt(w2[m - 1]), zeta = aK * omega / 2.0;
        const cplx expect(-zeta * omega, -omega * std::sqrt(1.0 - zeta * zeta));
        EXPECT_NEAR(std::abs(r.lambda(m) - expect), 0.0, 1e-7 * omega) << "mode " << m;
    }
}
inline void expect_diagonal_forms(DampedSolver solve)
{
    // g_mm / d_mm = −λ_m for an exact mode, with [G] formed in the test from
    // the returned shapes and the d_mm the solver returned.
    const Damped d = damped_fixture::damped(20, 2, true, 0.01, 0.2);
    const Result r = run_damped(solve, d, 2, 16);
    ASSERT_EQ(r.ierr, 0);
    const int n = d.p.n;
    std::vector<double> w1(n), w2(n);
    for (int m = 1; m <= 2; ++m) {
        const auto phi = r.shape(m, n);
        std::vector<double> pr(n), pi(n), vr(n), vi(n);
        for (int k = 0; k < n; ++k) {
            const cplx v = r.lambda(m) * phi[k];
            pr[k] = phi[k].real();
            pi[k] = phi[k].imag();
            vr[k] = v.real();
            vi[k] = v.imag();
        }
        double gr = 0, gi = 0, qr = 0, qi = 0;
        dyn::STATE_FORM_G(gr, gi, pr, pi, vr, vi, pr, pi, vr, vi, r.K, d.p.M, w1, w2, 0, d.p.diag, n, 1);
        dyn::COMPLEX_DIVIDE(qr, qi, r.d_re[m - 1], r.d_im[m - 1], gr, gi);
        EXPECT_NEAR(qr, -r.lambda(m).real(), 1e-6 * std::abs(r.lambda(m))) << "mode " << m;
        EXPECT_NEAR(qi, -r.lambda(m).imag(), 1e-6 * std::abs(r.lambda(m))) << "mode " << m;
    }
}
// Passes a run took: its "エラーノルムのチェック" summaries.
inline int passes_of(const std::vector<std::string>& lines)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("エラーノルムのチェック", 0) == 0;
    }));
}

inline void expect_clustered_frame(DampedSolver solve)
{
    // Soft beams between shear chains: close damped modes. A restart from
    // the first mode alone converges that one and then finds nothing new;
    // the sum of the wanted modes converges them all within a few passes.
    // Six lines hold six modes in each group: the driver's basis for the
    // factor 4, four vectors for each wanted eigenvalue, converges them at
    // once (two for each took a dozen passes and more).
    struct Case { int lines, storeys; double k_beam, aK, dash; int nmode, nc, passes; double tol; };
    const int six_by_three = dyn::damped_krylov_vectors(4, 4.0, 18, 18);
    const Case cases[] = {
        {4, 3, 2.0, 0.002, 0.0, 4, 16, 3, 1e-7},   // 16 vectors: factor 4 counted per mode
        {4, 3, 2.0, 0.0, 0.5, 4, 16, 3, 1e-7},     // dashpots only: non-proportional
        {11, 9, 1.0, 0.002, 0.2, 5, 40, 3, 1e-7},  // factor 8 per mode
        {6, 3, 2.0, 0.002, 0.0, 4, six_by_three, 2, 1e-8},
        {6, 3, 2.0, 0.0, 0.5, 4, six_by_three, 2, 1e-8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.storeys << " storeys, dash " << c.dash);
        const Damped d = damped_frame(c.lines, c.storeys, c.k_beam, c.aK, c.dash);
        const auto ref = lowest_modes(d, c.nmode);
        ASSERT_EQ(static_cast<int>(ref.size()), c.nmode);
        CapturedLog log;
        const Result r = run_damped(solve, d, c.nmode, c.nc, 1e-8, 30);
        const int passes = passes_of(log.lines());
        ASSERT_EQ(r.ierr, 0);
        EXPECT_LE(passes, c.passes);
        for (int m = 1; m <= c.nmode; ++m) {
            EXPECT_NEAR(std::abs(std::conj(r.lambda(m)) - ref[m - 1]), 0.0, c.tol * std::abs(ref[m - 1]))
                << "mode " << m;
            EXPECT_LT(mode_residual(d, r.lambda(m), r.shape(m, d.p.n)), 1e-6) << "mode " << m;
        }
    }
}

inline void expect_symmetric_frame(DampedSolver solve)
{
    // The steel frame of 4 x 4 equal bays and three storeys on a square plan
    // (eigen_frame_fixture.h), damped in proportion to its stiffness: its
    // three lateral pairs stay exactly equal. Six modes with the driver's
    // basis for the factor 2 are enough for the frame made 1 % longer in x;
    // the square one must give both members of both pairs with them, and
    // neither may skip its torsion (a start alike in x and y moves it little).
    for (const double stretch : {1.0, 1.01}) {
        SCOPED_TRACE(testing::Message() << "bays in x x " << stretch);
        const Damped d = with_damping(eigen_fixture::steel_frame(4, 4, 3, stretch), 0.002, 0.0);
        const int nmode = 6;
        const auto ref = lowest_modes(d, nmode);
        ASSERT_EQ(static_cast<int>(ref.size()), nmode);
        int masses = 0;
        for (double m : d.p.M) masses += m > 0.0 ? 1 : 0;
        CapturedLog log;
        const Result r = run_damped(solve, d, nmode, dyn::damped_krylov_vectors(nmode, 2.0, d.p.n, masses), 1e-8, 30);
        const int passes = passes_of(log.lines());
        ASSERT_EQ(r.ierr, 0);
        EXPECT_LE(passes, 3);
        for (int m = 1; m <= nmode; ++m) {
            EXPECT_NEAR(std::abs(std::conj(r.lambda(m)) - ref[m - 1]), 0.0, 1e-6 * std::abs(ref[m - 1]))
                << "mode " << m;
            EXPECT_LT(mode_residual(d, r.lambda(m), r.shape(m, d.p.n)), 1e-6) << "mode " << m;
        }
        // The members of a pair are two shapes: the second is not the first
        // scaled by a complex factor.
        for (int m : {1, 4}) {
            const auto a = r.shape(m, d.p.n), b = r.shape(m + 1, d.p.n);
            cplx ab = 0.0;
            double aa = 0.0, bb = 0.0;
            for (int k = 0; k < d.p.n; ++k) {
                ab += std::conj(a[k]) * b[k];
                aa += std::norm(a[k]);
                bb += std::norm(b[k]);
            }
            EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 0.999) << "pair at mode " << m;
        }
    }
}

// One frame run for expect_within_undamped_passes: the deigen factor sizes
// the damped basis as the complex driver does and the undamped one as the
// real driver does; tol bounds |λ − reference| / |reference|.
struct FrameRun {
    const char* what;
    eigen_fixture::Problem p;
    double aK, dash;
    int nmode;
    double factor, tol;
    // Passes allowed where the undamped run takes fewer than the damped one
    // can with its basis (0: the undamped run's).
    int most = 0;
};

// Passes of the undamped run of p by Lanczos: nmode modes with the real
// driver's basis for the factor, tolerance 1e-8.
inline int undamped_passes(eigen_fixture::Problem p, int nmode, double factor)
{
    const int nc = dyn::lanczos_vectors(nmode, factor);
    std::vector<double> lambda(static_cast<std::size_t>(nc)), X(static_cast<std::size_t>(p.n) * nc);
    const int mass_length = p.consistent ? p.n_skyline() : p.n;
    int ierr = -1;
    CapturedLog log;
    dyn::LANCZOS_REAL(p.n, p.n_skyline(), mass_length, nc, p.K, p.M, p.diag, lambda, Mat1<double>(X, p.n, nc),
                      nmode, 1e-8, 50, p.consistent ? 1 : 0, 0, ierr);
    const int passes = passes_of(log.lines());
    return ierr == 0 ? passes : -1;
}

// Each damped run converges every wanted pair (against the state pencil)
// within the passes the undamped run of the same frame at the same factor
// takes.
inline void expect_within_undamped_passes(DampedSolver solve, const std::vector<FrameRun>& runs)
{
    for (const FrameRun& c : runs) {
        SCOPED_TRACE(c.what);
        const Damped d = with_damping(c.p, c.aK, c.dash);
        const int undamped = undamped_passes(c.p, c.nmode, c.factor);
        ASSERT_GT(undamped, 0);
        const auto ref = lowest_modes(d, c.nmode);
        ASSERT_EQ(static_cast<int>(ref.size()), c.nmode);
        int masses = 0;
        for (double m : d.p.M) masses += m > 0.0 ? 1 : 0;
        CapturedLog log;
        const Result r = run_damped(solve, d, c.nmode, dyn::damped_krylov_vectors(c.nmode, c.factor, d.p.n, masses),
                                    1e-8, 50);
        const int passes = passes_of(log.lines());
        ASSERT_EQ(r.ierr, 0);
        EXPECT_LE(passes, std::max(undamped, c.most));
        for (int m = 1; m <= c.nmode; ++m) {
            EXPECT_NEAR(std::abs(std::conj(r.lambda(m)) - ref[m - 1]), 0.0, c.tol * std::abs(ref[m - 1]))
                << "mode " << m;
            EXPECT_LT(mode_residual(d, r.lambda(m), r.shape(m, d.p.n)), 1e-6) << "mode " << m;
        }
    }
}

inline void expect_failures(DampedSolver solve)
{
    struct Case { const char* what; int nmode, nc; double epsj; int passes; int ierr; const char* line; };
    const Case cases[] = {
        {"more vectors than masses", 1, 8, 1e-10, 5, 1, " STOP, NC IS LAGER THEN THE NUMBER "},
        {"a tolerance no pass meets", 2, 4, 1e-300, 1, 1, " エラー：収束しませんでした    1    0"},
        {"a singular stiffness", 1, 4, 1e-10, 5, 1, " 剛性行列の分解エラー "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Damped d = damped_fixture::damped(12, 2, false, 0.01, 0.1);
        if (c.nc == 8)   // three masses: six state directions, eight vectors
            for (int k = 3; k < 12; ++k) d.p.M[k] = 0.0;
        if (c.what[2] == 's') {                              // "a singular stiffness": a free end
            std::fill(d.p.K.begin(), d.p.K.end(), 0.0);
        }
        damped_fixture::CapturedLog log;
        const Result r = run_damped(solve, d, c.nmode, c.nc, c.epsj, c.passes);
        const auto lines = log.lines();
        EXPECT_EQ(r.ierr, c.ierr);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.rfind(c.line, 0) == 0; }));
        if (c.epsj == 1e-300) {   // both wanted modes named, the advice a larger factor
            const auto named = std::find(lines.begin(), lines.end(), " 収束しなかったモード番号：    1    2");
            ASSERT_NE(named, lines.end());
            ASSERT_NE(named + 1, lines.end());
            EXPECT_EQ(named[1].rfind(" deigen の係数を大きくして", 0), 0u);
        }
    }
}
}  // namespace damped_fixture

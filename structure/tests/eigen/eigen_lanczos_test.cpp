// The Lanczos solution against LAPACK dsygv, and the three methods of the
// eigenvalue run agreeing on one case.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/eigen/krylov_basis.h"
#include "numeric/eigen/start_vectors.h"
#include "numeric/eigen/sturm_check.h"
#include "platform/num/quad.h"
#include "structure/eigen/block_iteration.h"
#include "structure/eigen/dense_path.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/skyline/skyline.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"
#include "structure/tests/eigen/eigen_fixture.h"
#include "structure/tests/eigen/eigen_frame_fixture.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
                       int* info);
extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr,
                       double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr, double* work,
                       const int* lwork, int* info);

namespace {

using eigen_fixture::Problem;

struct Result {
    std::vector<double> lambda, X;
    int ierr = -1;
};

Result run_lanczos(Problem p, int nroot, int nc, double epsj = 1e-9, int passes = 30)
{
    Result r;
    r.lambda.assign(nc, 0.0);
    r.X.assign(static_cast<std::size_t>(p.n) * nc, 0.0);
    const int mass_length = p.consistent ? p.n_skyline() : p.n;
    dyn::LANCZOS_REAL(p.n, p.n_skyline(), mass_length, nc, p.K, p.M, p.diag, r.lambda,
                      Mat1<double>(r.X, p.n, nc), nroot, epsj, passes, p.consistent ? 1 : 0, 0, r.ierr);
    return r;
}

TEST(LanczosReal, LowestEigenpairsMatchLapack)
{
    struct Case { bool consistent; int nroot; double factor; };
    const Case cases[] = {{false, 4, 0.0}, {true, 4, 0.0}, {false, 3, 8.0}, {true, 2, 16.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "consistent=" << c.consistent << " nroot=" << c.nroot);
        const Problem p = eigen_fixture::banded(60, 4, c.consistent);
        std::vector<double> V;
        const std::vector<double> ref = eigen_fixture::reference(p, &V);
        const int nc = dyn::lanczos_vectors(c.nroot, c.factor);
        const Result r = run_lanczos(p, c.nroot, nc);
        ASSERT_EQ(r.ierr, 0);
        for (int i = 0; i < c.nroot; ++i) {
            EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
            // The same direction as LAPACK's vector: |cos| = 1.
            double xy = 0.0, xx = 0.0, yy = 0.0;
            for (int k = 0; k < p.n; ++k) {
                const double x = r.X[i * p.n + k], y = V[i * p.n + k];
                xy += x * y;
                xx += x * x;
                yy += y * y;
            }
            EXPECT_NEAR(std::abs(xy) / std::sqrt(xx * yy), 1.0, 1e-8) << "mode " << i + 1;
        }
    }
}

// The order at which a basis of K⁻¹M (dense, LAPACK) built from the run's
// start ends by the run's early-end rule for its nroot lowest estimates: the
// first test at which every one of them has |h(j + 1, j) y_j| / max|Q y| ·
// Σ|q_j+1| / n <= share · tol, its Ritz pairs by dgeev. Two classical
// Gram–Schmidt sweeps a vector; 0: none before nc. The first test comes at
// `first`; a failed one is followed after ceil(log r / log 5) vectors,
// within 1 … every, r the largest of the measures over share · tol, or,
// when any of them fails already with ‖y‖ (times 1.01) in place of
// max|Q y|, the largest of those bounds or the measure of the estimate
// that gave it, whichever is larger.
int reference_early_end(const Problem& p, int nroot, int nc, int first, int every, double share_tol)
{
    const int n = p.n;
    const auto nz = static_cast<std::size_t>(n);
    std::vector<double> A = p.Md, L = p.Kd;   // A := K⁻¹ M
    std::vector<int> ipiv(nz);
    int info = 0;
    dgesv_(&n, &n, L.data(), &n, ipiv.data(), A.data(), &n, &info);
    if (info != 0) return -1;
    auto apply = [&](const double* x, double* y) {
        for (int i = 0; i < n; ++i) y[i] = 0.0;
        for (int k = 0; k < n; ++k)
            for (int i = 0; i < n; ++i) y[i] += A[static_cast<std::size_t>(k) * nz + i] * x[k];
    };
    std::vector<double> Q(nz * static_cast<std::size_t>(nc + 1)), H(static_cast<std::size_t>(nc + 1) * nc, 0.0);
    auto unit = [&](double* x) {
        double s = 0.0;
        for (int i = 0; i < n; ++i) s += x[i] * x[i];
        const double f = 1.0 / std::sqrt(s);
        for (int i = 0; i < n; ++i) x[i] *= f;
        return std::sqrt(s);
    };
    const std::vector<double> ones(nz, 1.0);
    int next_test = first;
    auto test_after = [&](int j, double r) {
        const int steps = static_cast<int>(std::ceil(std::log(r) / std::log(5.0)));
        next_test = j + std::clamp(steps, 1, every);
    };
    apply(ones.data(), Q.data());
    unit(Q.data());
    for (int j = 1; j < nc; ++j) {
        double* w = Q.data() + nz * static_cast<std::size_t>(j);
        apply(w - nz, w);
        for (int sweep = 0; sweep < 2; ++sweep)
            for (int c = 0; c < j; ++c) {
                const double* q = Q.data() + nz * static_cast<std::size_t>(c);
                double h = 0.0;
                for (int i = 0; i < n; ++i) h += q[i] * w[i];
                H[static_cast<std::size_t>(j - 1) * (nc + 1) + c] += h;
                for (int i = 0; i < n; ++i) w[i] -= h * q[i];
            }
        H[static_cast<std::size_t>(j - 1) * (nc + 1) + j] = unit(w);
        if (j != next_test) continue;
        std::vector<double> h(static_cast<std::size_t>(j) * j), wr(j), wi(j), vr(static_cast<std::size_t>(j) * j);
        for (int c = 0; c < j; ++c)
            for (int r = 0; r < j; ++r) h[static_cast<std::size_t>(c) * j + r] = H[static_cast<std::size_t>(c) * (nc + 1) + r];
        const int lwork = 8 * j;
        std::vector<double> work(static_cast<std::size_t>(lwork));
        double vl = 0.0;
        const int one = 1;
        dgeev_("N", "V", &j, h.data(), &j, wr.data(), wi.data(), &vl, &one, vr.data(), &j, work.data(), &lwork, &info);
        if (info != 0) return -1;
        std::vector<int> real;
        for (int c = 0; c < j; ++c)
            if (wi[c] == 0.0 && wr[c] > 0.0) real.push_back(c);
        if (static_cast<int>(real.size()) < nroot) {
            next_test = j + every;
            continue;
        }
        std::sort(real.begin(), real.end(), [&](int a, int b) { return wr[a] > wr[b]; });
        const double beta = H[static_cast<std::size_t>(j - 1) * (nc + 1) + j];
        double next = 0.0;
        for (int i = 0; i < n; ++i) next += std::abs(w[i]);
        double bound = 0.0, worst = 0.0, of_bound = 0.0;
        for (int c = 0; c < nroot; ++c) {
            const double* y = vr.data() + static_cast<std::size_t>(real[c]) * j;
            double big = 0.0, norm2 = 0.0;
            for (int i = 0; i < n; ++i) {
                double x = 0.0;
                for (int k = 0; k < j; ++k) x += Q[nz * static_cast<std::size_t>(k) + i] * y[k];
                big = std::max(big, std::abs(x));
            }
            for (int k = 0; k < j; ++k) norm2 += y[k] * y[k];
            const double r = beta * std::abs(y[j - 1]) * next / n / share_tol;
            if (r / (1.01 * std::sqrt(norm2)) > bound) {
                bound = r / (1.01 * std::sqrt(norm2));
                of_bound = r / big;
            }
            worst = std::max(worst, r / big);
        }
        if (worst <= 1.0) return j;
        test_after(j, bound > 1.0 ? std::max(bound, of_bound) : worst);
    }
    return 0;
}

// The band with g i² / n added to the diagonal term of unknown i: its
// lowest modes lie further apart, and a Lanczos basis converges them in
// fewer vectors, faster from one vector to the next.
Problem with_growing_diagonal(Problem p, double g)
{
    const auto n = static_cast<std::size_t>(p.n);
    for (std::size_t i = 1; i <= n; ++i) {
        const double add = g * static_cast<double>(i * i) / static_cast<double>(n);
        p.K[static_cast<std::size_t>(p.diag[i]) - 1] += add;
        p.Kd[(i - 1) * n + (i - 1)] += add;
    }
    return p;
}

TEST(LanczosReal, ABasisEndsOnceItsWantedModesConverge)
{
    // Five modes at the default eight vectors a mode: the pass ends its
    // basis long before forty vectors, where the Arnoldi relation of a
    // dense reference basis says its five lowest estimates have converged
    // to a tenth of the tolerance (tests from ten vectors on, at most four
    // apart and sooner the nearer the last came),
    // and its modes are LAPACK's; the eigenvalue list of the pass (one line
    // a value) is as long as the basis, and the estimates beyond it are
    // zero. The longer bands, numbered at random so that the modes' largest
    // entries lie anywhere, take the Ritz vectors' largest entries over
    // several bands of rows, the last one short. On the bands with a
    // growing diagonal the next test set by the bound alone would come
    // sooner than the one the slowest estimate's own Ritz vector sets, and
    // the basis would end at another order (24 for 25 on the first, 27 for
    // 26 on the second).
    struct Case {
        int n, half_width;
        double growth;   // with_growing_diagonal's g; 0: the band as it is
        bool scrambled;
    };
    const Case cases[] = {{200, 3, 0.0, false}, {300, 3, 0.0, true},   {600, 3, 0.0, true},
                          {200, 3, 0.05, false}, {400, 5, 0.001, false}};
    for (const Case& row : cases) {
        const int n = row.n;
        SCOPED_TRACE(testing::Message() << "n=" << n << " half width " << row.half_width << " growth " << row.growth);
        const Problem band = with_growing_diagonal(eigen_fixture::banded(n, row.half_width, false), row.growth);
        const Problem p = row.scrambled ? eigen_fixture::scrambled(band, 7) : band;
        const std::vector<double> ref = eigen_fixture::reference(p);
        damped_fixture::CapturedLog log;
        const Result r = run_lanczos(p, 5, 40, 1e-9, 1);
        ASSERT_EQ(r.ierr, 0);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
        const auto lines = log.lines();
        const auto at = std::find(lines.begin(), lines.end(), "複素固有値 元データseiki");
        ASSERT_NE(at, lines.end());
        const auto end = std::find(at + 1, lines.end(), "");
        const auto order = end - at - 1;
        EXPECT_EQ(order, reference_early_end(p, 5, 40, 10, 4, 0.1 * 1e-9));
        EXPECT_LT(order, 40);
        for (auto c = static_cast<std::size_t>(order); c < 40; ++c) {
            EXPECT_EQ(r.lambda[c], 0.0) << c;
            EXPECT_TRUE(std::all_of(r.X.begin() + static_cast<std::ptrdiff_t>(c * p.n),
                                    r.X.begin() + static_cast<std::ptrdiff_t>((c + 1) * p.n),
                                    [](double x) { return x == 0.0; }))
                << "column " << c + 1;
        }
    }
}

TEST(LanczosReal, FailuresAreReported)
{
    Problem p = eigen_fixture::banded(12, 2, false);
    for (int i = 4; i < 12; ++i) p.M[i] = 0.0;
    EXPECT_EQ(run_lanczos(p, 1, 5).ierr, 1);              // four masses, five vectors
    const Problem q = eigen_fixture::banded(40, 3, false);
    EXPECT_EQ(run_lanczos(q, 8, 8, 1e-30, 1).ierr, 1);    // a tolerance no pass meets
    EXPECT_EQ(run_lanczos(q, 9, 8).ierr, 1);              // more modes than vectors
    // A symmetric chain of four equal masses: the start vector of ones and
    // K⁻¹M keep to the symmetric modes (λ1, λ3), so two vectors find λ1 and
    // λ3, both converged. The Sturm check finds λ2 between them, and a run
    // of one pass has none left to look for it.
    Problem chain;
    chain.n = 4;
    for (int i = 1; i <= 4; ++i) {
        if (i > 1) chain.K.push_back(-1.0);
        chain.K.push_back(2.0);
        chain.diag.push_back(static_cast<int32_t>(chain.K.size()));
        chain.M.push_back(1.0);
    }
    const Result missed = run_lanczos(chain, 2, 2, 1e-9, 1);
    EXPECT_EQ(missed.ierr, 1);
    EXPECT_NEAR(missed.lambda[1], 2.0 - 2.0 * std::cos(3.0 * std::numbers::pi / 5.0), 1e-9);   // λ3 in place of λ2
    // With passes left, λ1 and λ3 are held aside and the next pass finds λ2
    // in what remains (λk = 2 − 2 cos(kπ/5)).
    const Result found = run_lanczos(chain, 2, 2);
    ASSERT_EQ(found.ierr, 0);
    for (int k = 1; k <= 2; ++k)
        EXPECT_NEAR(found.lambda[k - 1], 2.0 - 2.0 * std::cos(k * std::numbers::pi / 5.0), 1e-9) << k;
}

// The "エラーノルムのチェック" summaries of a run: per pass its ierr and
// the count of converged columns.
struct PassCheck { int ierr, count; };
std::vector<PassCheck> pass_checks(const std::vector<std::string>& lines)
{
    const std::string head = "エラーノルムのチェック";
    std::vector<PassCheck> out;
    for (const std::string& l : lines) {
        if (l.rfind(head, 0) != 0) continue;
        std::istringstream in(l.substr(head.size()));
        int pass = 0, ierr = -1, count = -1;
        in >> pass >> ierr >> count;
        out.push_back({ierr, count});
    }
    return out;
}

TEST(LanczosReal, NonConvergenceNamesTheModesAndTheAdvice)
{
    // A tolerance no pass meets: every wanted mode is named, and the advice
    // is a larger factor while the basis is smaller than the problem.
    struct Case { int n, nroot, nc; const char* modes; const char* advice; };
    const Case cases[] = {
        {40, 3, 8, " 収束しなかったモード番号：    1    2    3", " deigen の係数を大きくしてベクトル数を増やしてください。ベクトル数：     8"},
        {8, 2, 8, " 収束しなかったモード番号：    1    2", " ベクトル数は上限です。反復回数か収束判定値を見直してください。ベクトル数：     8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        damped_fixture::CapturedLog log;
        EXPECT_EQ(run_lanczos(eigen_fixture::banded(c.n, 3, false), c.nroot, c.nc, 1e-30, 2).ierr, 1);
        const auto lines = log.lines();
        const auto at = std::find(lines.begin(), lines.end(), c.modes);
        ASSERT_NE(at, lines.end());
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(at[1], c.advice);
    }
}

TEST(LanczosReal, LongBasisListsTheLeadingBlockOfItsMatrices)
{
    // Sixty vectors: H before and after the QR step and the vectors of H
    // before and after their scaling each list their first 48 rows and
    // columns (four lines a row) and a line that says so. A tolerance no
    // estimate meets keeps the pass from ending its basis early.
    damped_fixture::CapturedLog log;
    run_lanczos(eigen_fixture::banded(120, 3, false), 2, 60, 1e-300, 1);
    const auto lines = log.lines();
    const std::string note = " （行列の次数    60 のうち先頭  48 行・列のみ出力）";
    for (const char* head : {" ヘッセンベルグ行列 XX", " ヘッセンベルグ行列 三角行列", "複素固有ベクトル 元データseiki",
                             "複素固有ベクトル 元データseiki後"}) {
        SCOPED_TRACE(head);
        const auto at = std::find(lines.begin(), lines.end(), head);
        ASSERT_NE(at, lines.end());
        ASSERT_GT(lines.end() - at, 48 * 4 + 1);
        EXPECT_EQ(at[48 * 4 + 1], note);
        EXPECT_NE(at[48 * 4], note);
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), note), 4);
}

Result run_frame(int lines, int storeys, double k_beam, int nroot, double factor, std::vector<PassCheck>& checks)
{
    const Problem p = eigen_fixture::frame_grid(lines, storeys, 100.0, k_beam);
    damped_fixture::CapturedLog log;
    Result r = run_lanczos(p, nroot, dyn::lanczos_vectors(nroot, factor), 1e-9, 50);
    checks = pass_checks(log.lines());
    return r;
}

TEST(LanczosReal, ClusteredFrameConvergesEveryWantedModeInAFewPasses)
{
    // Soft beams between eleven shear chains of nine storeys: the lowest
    // modes lie close together. A restart from the first Ritz vector alone
    // converges that one and then learns nothing more; the sum of the
    // wanted ones keeps them all in the next basis.
    struct Case { double k_beam; int nroot; double factor; int passes; };
    const Case cases[] = {{1.0, 5, 5.0, 1}, {1.0, 5, 4.0, 2}, {0.3, 8, 4.0, 1}, {3.0, 10, 4.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k_beam " << c.k_beam << ", nroot " << c.nroot << ", factor " << c.factor);
        std::vector<PassCheck> checks;
        const Result r = run_frame(11, 9, c.k_beam, c.nroot, c.factor, checks);
        ASSERT_EQ(r.ierr, 0);
        EXPECT_LE(static_cast<int>(checks.size()), c.passes);
        const std::vector<double> ref = eigen_fixture::frame_grid_eigenvalues(11, 9, 100.0, c.k_beam);
        for (int i = 0; i < c.nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
    }
}

TEST(LanczosReal, ExactlyRepeatedFrequenciesAreFoundBothTimes)
{
    // A square plan: every lateral frequency twice, in x and in y. The
    // start vector of ones moves x and y alike, so each basis holds one
    // member of each pair; the Sturm count finds the others missing, and
    // the passes with the found modes held aside converge them.
    const Problem p = eigen_fixture::square_plan(10);
    std::vector<double> V;
    const std::vector<double> ref = eigen_fixture::reference(p, &V);
    ASSERT_NEAR(ref[1], ref[0], 1e-12 * ref[0]);   // the fixture's pair
    struct Case { int nroot; double factor; };
    for (const Case c : {Case{2, 8.0}, Case{5, 4.0}, Case{7, 3.0}}) {
        SCOPED_TRACE(testing::Message() << "nroot " << c.nroot << ", factor " << c.factor);
        const int nc = dyn::lanczos_vectors(c.nroot, c.factor);
        const Result r = run_lanczos(p, c.nroot, nc, 1e-9, 20);
        ASSERT_EQ(r.ierr, 0);
        for (int i = 0; i < c.nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
        // Both members of a pair are modes of their own: M-orthogonal, and
        // each lies in the span of the reference's two vectors.
        for (int i = 0; i + 1 < c.nroot; ++i) {
            if (std::abs(ref[i + 1] - ref[i]) > 1e-9 * ref[i]) continue;
            const double* a = r.X.data() + static_cast<std::size_t>(i) * p.n;
            const double* b = a + p.n;
            double ab = 0.0, aa = 0.0, bb = 0.0;
            for (int k = 0; k < p.n; ++k) {
                ab += a[k] * p.M[k] * b[k];
                aa += a[k] * p.M[k] * a[k];
                bb += b[k] * p.M[k] * b[k];
            }
            EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 1e-7) << "pair at mode " << i + 1;
            for (const double* x : {a, b}) {
                double xx = 0.0, in_span = 0.0;
                for (int v = i; v <= i + 1; ++v) {
                    double xv = 0.0;   // V is M-orthonormal
                    for (int k = 0; k < p.n; ++k) xv += x[k] * p.M[k] * V[static_cast<std::size_t>(v) * p.n + k];
                    in_span += xv * xv;
                }
                for (int k = 0; k < p.n; ++k) xx += x[k] * p.M[k] * x[k];
                EXPECT_NEAR(in_span / xx, 1.0, 1e-8) << "pair at mode " << i + 1;
            }
        }
    }
}

TEST(LanczosReal, SturmCountsAfterAMissAreTheEigenvaluesBelowTheShift)
{
    // The square plan: the first Sturm check finds the other members of the
    // pairs missing, the passes after it find them, and the check that
    // follows passes with the count of the modes found below its shift,
    // which the earlier count settles without a factorisation of its own.
    // Every count the log shows (the first for K itself, 0) is the number
    // of LAPACK's eigenvalues below that check's shift.
    const Problem p = eigen_fixture::square_plan(10);
    const std::vector<double> ref = eigen_fixture::reference(p);
    const int nroot = 2;
    const double epsj = 1e-9;
    damped_fixture::CapturedLog log;
    const Result r = run_lanczos(p, nroot, dyn::lanczos_vectors(nroot, 8.0), epsj, 20);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(r.ierr, 0);
    const std::string unstable = " -----------Unstable number:";
    std::vector<int> counts;
    bool missed = false;
    for (const std::string& l : lines) {
        if (l.rfind(unstable, 0) == 0) counts.push_back(std::stoi(l.substr(unstable.size())));
        if (l.find("取りこぼしたモードを求めるため") != std::string::npos) missed = true;
    }
    ASSERT_TRUE(missed);
    ASSERT_GE(counts.size(), 3u);
    EXPECT_EQ(counts.front(), 0);
    const double shift = num::sturm_shift(r.lambda[nroot - 1], epsj);
    const auto below = std::count_if(ref.begin(), ref.end(), [&](double l) { return l < shift; });
    EXPECT_EQ(counts.back(), below);
    EXPECT_GE(below, nroot);
    // The columns of the last basis's work (its residuals among them)
    // beyond its estimates and the held modes: no eigenvalue, no vector.
    for (std::size_t c = 0; c < r.lambda.size(); ++c) {
        if (r.lambda[c] != 0.0) continue;
        EXPECT_TRUE(std::all_of(r.X.begin() + static_cast<std::ptrdiff_t>(c * p.n),
                                r.X.begin() + static_cast<std::ptrdiff_t>((c + 1) * p.n), [](double x) { return x == 0.0; }))
            << "column " << c + 1;
    }
}

TEST(LanczosReal, DoublySymmetricFrameGivesBothModesOfEveryPair)
{
    // A steel frame of 4 x 4 equal bays and three storeys on a square plan:
    // three lateral pairs of exactly equal frequencies, torsion above each.
    // Nine modes with 22 vectors (the factor 2.5) are enough for the frame
    // made 1 % longer in x; the square one must give both members of every
    // pair with them and in as few passes. The reference: LAPACK on the
    // dense pair (its rotations carry no mass).
    for (const double stretch : {1.0, 1.01}) {
        SCOPED_TRACE(testing::Message() << "bays in x x " << stretch);
        const Problem p = eigen_fixture::steel_frame(4, 4, 3, stretch);
        const int nroot = 9;
        const std::vector<double> ref = eigen_fixture::reference_massless(p, nroot);
        ASSERT_EQ(static_cast<int>(ref.size()), nroot);
        if (stretch == 1.0) {   // the fixture's pairs
            for (int i : {0, 3, 7}) ASSERT_NEAR(ref[i + 1], ref[i], 1e-12 * ref[i]) << "mode " << i + 1;
        }
        damped_fixture::CapturedLog log;
        const Result r = run_lanczos(p, nroot, dyn::lanczos_vectors(nroot, 2.5), 1e-9, 50);
        const std::vector<PassCheck> checks = pass_checks(log.lines());
        ASSERT_EQ(r.ierr, 0);
        EXPECT_LE(static_cast<int>(checks.size()), 2);
        for (int i = 0; i < nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-8 * ref[i]) << "mode " << i + 1;
        // The members of a pair are modes of their own: M-orthogonal.
        for (int i : {0, 3, 7}) {
            const double* a = r.X.data() + static_cast<std::size_t>(i) * p.n;
            const double* b = a + p.n;
            double ab = 0.0, aa = 0.0, bb = 0.0;
            for (int k = 0; k < p.n; ++k) {
                ab += a[k] * p.M[k] * b[k];
                aa += a[k] * p.M[k] * a[k];
                bb += b[k] * p.M[k] * b[k];
            }
            EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 1e-6) << "pair at mode " << i + 1;
        }
    }
}

TEST(LanczosReal, TheOtherMemberOfAPairAtTheTopIsFoundWithoutASecondPass)
{
    // The square steel frame with the wanted modes ending on the first
    // member of a pair (modes 4 and 5, 8 and 9 are pairs): the first pass
    // converges the wanted ones, the Sturm count finds the other member
    // missing just below its shift, and a few iterations with the count's
    // own factor give it: one pass, one shifted factorisation. In the
    // frame's numbering (the skyline kernel) and in AMD's (the supernodal
    // one, whose factor of K − σ M holds negative pivots). The reference:
    // LAPACK dsygv on the dense pair (the rotations carry no mass); both
    // members M-orthogonal, each with K x − λ M x small beside K x on the
    // dense pair: together they span the pair's space.
    const Problem frame = eigen_fixture::steel_frame(4, 4, 3, 1.0);
    const eigen_fixture::Ordered amd = eigen_fixture::in_order(frame, numeric::SkylineOrdering::amd);
    const std::vector<double> ref = eigen_fixture::reference_massless(frame, 10);
    ASSERT_EQ(ref.size(), 10u);
    for (int i : {3, 7}) ASSERT_NEAR(ref[i + 1], ref[i], 1e-12 * ref[i]) << "mode " << i + 1;   // the fixture's pairs
    const int n = frame.n;
    const auto nz = static_cast<std::size_t>(n);
    struct Case { bool ordered; int nroot; double factor; };
    for (const Case c : {Case{false, 4, 8.0}, Case{false, 8, 4.0}, Case{true, 4, 8.0}, Case{true, 8, 4.0}}) {
        SCOPED_TRACE(testing::Message() << (c.ordered ? "AMD" : "numbered") << ", nroot " << c.nroot << ", factor "
                                        << c.factor);
        const Problem& p = c.ordered ? amd.p : frame;
        const numeric::SkylineLayout layout = c.ordered ? amd.layout() : numeric::SkylineLayout(frame.diag);
        const int nc = dyn::lanczos_vectors(c.nroot, c.factor);
        std::vector<double> lambda(nc, 0.0), X(nz * nc, 0.0), K = p.K;
        int ierr = -1;
        damped_fixture::CapturedLog log;
        dyn::LANCZOS_REAL(n, p.n_skyline(), n, nc, K, p.M, layout, lambda, Mat1<double>(X, nz, nc), c.nroot, 1e-9, 20,
                          0, 0, ierr);
        const std::vector<std::string> lines = log.lines();
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(pass_checks(lines).size(), 1u);
        const auto misses = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("STURM SEQUENCE CHECK:") != std::string::npos;
        });
        EXPECT_EQ(misses, 1);   // the count did find it missing
        // The run's residual test at 1e-9 holds an eigenvalue to a few times
        // that share, and where the pass stops within it depends on the
        // build's rounding (1.8e-9 for the seventh in a build without
        // optimisation).
        for (int i = 0; i < c.nroot; ++i) EXPECT_NEAR(lambda[i], ref[i], 1e-8 * ref[i]) << "mode " << i + 1;
        // The pair at the top: the member the pass found and the one found
        // beside it, both among the returned columns.
        const int i = c.nroot - 1;
        ASSERT_NEAR(lambda[i + 1], ref[i + 1], 1e-9 * ref[i + 1]);
        const double* a = X.data() + static_cast<std::size_t>(i) * nz;
        const double* b = a + nz;
        double ab = 0.0, aa = 0.0, bb = 0.0;
        for (std::size_t k = 0; k < nz; ++k) {
            ab += a[k] * frame.M[k] * b[k];
            aa += a[k] * frame.M[k] * a[k];
            bb += b[k] * frame.M[k] * b[k];
        }
        EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 1e-7);
        for (int m = i; m <= i + 1; ++m) {
            const double* x = X.data() + static_cast<std::size_t>(m) * nz;
            const double l = ref[static_cast<std::size_t>(m)];
            double res = 0.0, kx2 = 0.0;
            for (std::size_t row = 0; row < nz; ++row) {
                double kx = 0.0, mx = 0.0;
                for (std::size_t k = 0; k < nz; ++k) {
                    kx += frame.Kd[k * nz + row] * x[k];
                    mx += frame.Md[k * nz + row] * x[k];
                }
                res += (kx - l * mx) * (kx - l * mx);
                kx2 += kx * kx;
            }
            EXPECT_LT(std::sqrt(res / kx2), 1e-6) << "mode " << m + 1;
        }
    }
}

TEST(LanczosReal, MissedModesAreFoundBesideMasslessUnknowns)
{
    // A symmetric chain fixed at both ends, a mass on every other node and
    // none between: K⁻¹M maps the massless directions to nothing, and the
    // passes that look for missed antisymmetric modes meet estimates 1/μ of
    // μ near 0, huge and of either sign, which must not stand in for the
    // wanted ones. The reference: dsygv on the dense pair, whose infinite
    // eigenvalues (the massless unknowns) lie beyond the wanted.
    struct Case { int n, nroot, nc; };
    // Nine unknowns, four vectors: the first pass keeps to the symmetric
    // modes and misses the antisymmetric λ2.
    for (const Case c : {Case{9, 2, 4}, Case{13, 3, 6}, Case{41, 6, 16}}) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ", nroot " << c.nroot << ", nc " << c.nc);
        Problem chain;
        chain.n = c.n;
        chain.Kd.assign(static_cast<std::size_t>(c.n) * c.n, 0.0);
        chain.Md.assign(chain.Kd.size(), 0.0);
        for (int i = 1; i <= c.n; ++i) {
            if (i > 1) chain.K.push_back(-1.0);
            chain.K.push_back(2.0);
            chain.diag.push_back(static_cast<int32_t>(chain.K.size()));
            chain.M.push_back(i % 2 == 1 ? 1.0 : 0.0);
            chain.Kd[static_cast<std::size_t>(i - 1) * c.n + i - 1] = 2.0;
            if (i > 1)
                chain.Kd[static_cast<std::size_t>(i - 1) * c.n + i - 2] =
                    chain.Kd[static_cast<std::size_t>(i - 2) * c.n + i - 1] = -1.0;
            chain.Md[static_cast<std::size_t>(i - 1) * c.n + i - 1] = chain.M.back();
        }
        const Result r = run_lanczos(chain, c.nroot, c.nc, 1e-9, 20);
        ASSERT_EQ(r.ierr, 0);
        // K x = λ M x with M singular: the generalized pair solved as
        // M x = (1/λ) K x, K positive definite, the largest 1/λ first.
        std::vector<double> a = chain.Md, b = chain.Kd, w(static_cast<std::size_t>(c.n));
        std::vector<double> work(static_cast<std::size_t>(8 * c.n));
        const int itype = 1, lwork = 8 * c.n;
        int info = 0;
        dsygv_(&itype, "N", "U", &c.n, a.data(), &c.n, b.data(), &c.n, w.data(), work.data(), &lwork, &info);
        ASSERT_EQ(info, 0);
        for (int i = 0; i < c.nroot; ++i) {
            const double ref = 1.0 / w[static_cast<std::size_t>(c.n - 1 - i)];
            EXPECT_NEAR(r.lambda[i], ref, 1e-9 * ref) << "mode " << i + 1;
        }
    }
}

TEST(LanczosReal, ConvergedHigherColumnsDoNotEndTheRun)
{
    // Five modes with a basis of twenty: the first pass passes eleven
    // columns, but not all of the five lowest; the run goes on to a pass
    // that converges those five, and no higher mode stands in for them.
    std::vector<PassCheck> checks;
    const Result r = run_frame(11, 9, 1.0, 5, 4.0, checks);
    ASSERT_EQ(r.ierr, 0);
    ASSERT_GE(checks.size(), 2u);
    EXPECT_EQ(checks[0].ierr, 1);
    EXPECT_GE(checks[0].count, 5);
    EXPECT_EQ(checks.back().ierr, 0);
    const std::vector<double> ref = eigen_fixture::frame_grid_eigenvalues(11, 9, 100.0, 1.0);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
}

// The Krylov basis of K⁻¹M (M lumped) from the start vector of ones, n x nc,
// each new vector made orthogonal by orthogonalise(Q, j, w), which returns
// its length.
template <class Orthogonalise>
std::vector<double> krylov_basis(const Problem& p, int nc, bool uniform, Orthogonalise orthogonalise)
{
    const int n = p.n;
    const auto nz = static_cast<std::size_t>(n);
    std::vector<double> K = p.K, rpiv(nz), work(nz), Q(nz * nc, 0.0), y(nz), w(nz);
    std::vector<int32_t> first(nz);
    int failed = 0;
    dyn::Decomp_sky(p.n_skyline(), n, n, p.diag, K, rpiv, first, work, failed);
    EXPECT_EQ(failed, 0);
    double norm2 = 0.0;
    for (std::size_t k = 0; k < nz; ++k) {
        Q[k] = uniform ? 1.0 : 1.0 + 0.5 * std::sin(1.3 * static_cast<double>(k));
        norm2 += Q[k] * Q[k];
    }
    for (std::size_t k = 0; k < nz; ++k) Q[k] /= std::sqrt(norm2);
    for (int j = 1; j < nc; ++j) {
        dyn::MULT_MASS_VEC(0, p.M, Vec1<const double>(Q.data() + (j - 1) * nz, nz), y, p.diag, n);
        dyn::SOLVE_SKY_TO(p.n_skyline(), n, n, p.diag, K, rpiv, first, y, w);
        const double beta = orthogonalise(Q, j, w);
        for (std::size_t k = 0; k < nz; ++k) Q[j * nz + k] = beta != 0.0 ? w[k] / beta : 0.0;
    }
    return Q;
}

// Modified Gram-Schmidt with every inner product and update evaluated in
// binary128 and the updated vector rounded to double: the reference form.
double orthogonalise_binary128(const std::vector<double>& Q, int j, std::vector<double>& w)
{
    const std::size_t nz = w.size();
    for (int i = 1; i <= j; ++i) {
        const double* q = Q.data() + (i - 1) * nz;
        quad h = 0;
        for (std::size_t k = 0; k < nz; ++k) h += static_cast<quad>(q[k]) * w[k];
        for (std::size_t k = 0; k < nz; ++k) w[k] = num::to_double(w[k] - h * q[k]);
    }
    quad s = 0;
    for (double x : w) s += static_cast<quad>(x) * x;
    return num::to_double(sqrt(s));
}

// max |qᵢᵀqⱼ − δᵢⱼ| over the basis, the products summed exactly enough
// (binary128) that the figure is the basis's and not the measurement's.
double departure_from_orthonormal(const std::vector<double>& Q, int n, int nc)
{
    double worst = 0.0;
    for (int i = 0; i < nc; ++i)
        for (int j = 0; j <= i; ++j) {
            quad s = i == j ? -1 : 0;
            for (int k = 0; k < n; ++k) s += static_cast<quad>(Q[i * n + k]) * Q[j * n + k];
            worst = std::max(worst, std::abs(num::to_double(s)));
        }
    return worst;
}

TEST(LanczosReal, BasisOfClusteredFramesStaysOrthonormal)
{
    // Eleven shear chains of nine storeys tied by soft beams (closely
    // spaced modes), with the bases of the clustered-frame runs and longer
    // ones. From the uniform start the Krylov space closes after nine
    // vectors (only the modes alike on every line are excited) and the
    // basis goes on from rounding noise; from a skewed start the new
    // vectors cancel ever more as the Ritz values converge. The reference
    // form rounds the updated vector after each projection and leaves those
    // roundings in the basis; two classical sweeps keep it orthonormal to
    // the rounding of double, and never worse than the reference.
    struct Case { double k_beam; int nc; bool uniform; };
    const Case cases[] = {{1.0, 8, true},   {1.0, 25, true},  {0.3, 32, true},  {1.0, 20, false},
                          {1.0, 25, false}, {0.3, 32, false}, {3.0, 40, false}, {1.0, 90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k_beam " << c.k_beam << ", nc " << c.nc << ", uniform " << c.uniform);
        const Problem p = eigen_fixture::frame_grid(11, 9, 100.0, c.k_beam);
        const std::vector<double> blocked = krylov_basis(p, c.nc, c.uniform, [&](const std::vector<double>& Q, int j,
                                                                                 std::vector<double>& w) {
            std::vector<double> h(static_cast<std::size_t>(j));
            return num::orthogonalise_against_basis(Mat1<const double>(Q, static_cast<std::size_t>(p.n), c.nc), j,
                                                    Vec1<double>(w), Vec1<double>(h));
        });
        const std::vector<double> binary128 = krylov_basis(p, c.nc, c.uniform, orthogonalise_binary128);
        const double d_blocked = departure_from_orthonormal(blocked, p.n, c.nc);
        EXPECT_LT(d_blocked, 1e-14);
        EXPECT_LE(d_blocked, departure_from_orthonormal(binary128, p.n, c.nc));
    }
}

// One case, three methods, the same lowest eigenvalues.
TEST(LanczosReal, AgreesWithBlockIterationAndDenseJacobi)
{
    const Problem p = eigen_fixture::banded(50, 3, false);
    const int nroot = 5;
    const Result lz = run_lanczos(p, nroot, dyn::lanczos_vectors(nroot, 0.0));
    ASSERT_EQ(lz.ierr, 0);

    const int n = p.n, nsky = p.n_skyline(), nc = dyn::block_vectors(nroot), nnc = nc * (nc + 1) / 2;
    std::vector<double> K = p.K, lambda(nc), vec(n * nc), work(n), ratio(n), AR(nnc), BR(nnc), ritz(nc * nc),
        prev(nc), change(nc), rpiv(n), fwork(n), rhs(n), copy(nsky);
    std::vector<int32_t> first(n);
    int code = -1;
    dyn::BUBUN_KUKAN_ITER(K, p.M, p.diag, lambda, Mat1<double>(vec, n, nc), work, ratio, AR, BR,
                          Mat1<double>(ritz, nc, nc), prev, change, n, nsky, nroot, 1e-12, nc, nnc, 200, 1, code, 0,
                          rpiv, first, fwork, rhs, copy);
    ASSERT_EQ(code, 0);

    std::vector<double> C = p.Kd, d(n), s(n), V(n * n), res(n), b(n), z(n), w(n);
    int flag = -1, converged = -1;
    dyn::MASS_SCALE_MATRIX(Mat1<double>(C, n, n), n, p.M, s, flag);
    ASSERT_EQ(flag, 0);
    dyn::JACOBI_DENSE_EIGEN(Mat1<double>(C, n, n), n, d, Mat1<double>(V, n, n), res, b, z, w, converged);
    ASSERT_EQ(converged, 1);
    for (int i = 0; i < nroot; ++i) {
        EXPECT_NEAR(lz.lambda[i], d[i], 1e-9 * d[i]) << "mode " << i + 1;
        EXPECT_NEAR(lambda[i], d[i], 1e-9 * d[i]) << "mode " << i + 1;
    }
}

TEST(LanczosReal, ErrorNormSumsBeyondDouble)
{
    // Mean residuals against a tolerance of exactly 0.25 over four rows: the
    // terms 2⁻⁶⁰ vanish in a double sum beside 1 (the mean would equal the
    // tolerance and pass), exactly summed they put it above (fail). Terms
    // below the sum, before it, and a column with no rounding at all.
    const double t = std::ldexp(1.0, -60);
    struct Case { double r[4]; int flag; };
    const Case cases[] = {
        {{1.0, t, t, t}, 0},
        {{t, t, -t, 1.0}, 0},
        {{0.25, 0.25, -0.25, 0.25}, 1},
        {{1.0, 0.0, 0.0, 0.0}, 1},
    };
    std::vector<double> res;
    for (const Case& c : cases) res.insert(res.end(), c.r, c.r + 4);
    const int nc = static_cast<int>(std::size(cases));
    std::vector<int> flags(nc, -1);
    int ierr = -1;
    double worst = -1.0;
    dyn::EIGEN_ERROR_NORM(1, 4, nc, Mat1<const double>(res, 4, nc), ierr, 0.25, worst, nc, flags);
    for (int c = 0; c < nc; ++c) EXPECT_EQ(flags[c], cases[c].flag) << "column " << c + 1;
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(worst, 0.25);
}

TEST(LanczosReal, ResidualsOfAWideBlockAreThoseOfBlocksOfSixteen)
{
    // The residuals of a pass go through the supernodal kernel in one
    // block; those of blocks of sixteen columns, as the skyline kernel
    // takes them, are the reference. A frame in AMD's order
    // (supernodes wide enough for the BLAS-3 products) and widths that
    // leave a short last block.
    const eigen_fixture::Ordered o =
        eigen_fixture::in_order(eigen_fixture::steel_frame(4, 4, 10), numeric::SkylineOrdering::amd);
    const numeric::SkylineLayout layout = o.layout();
    ASSERT_TRUE(layout.supernodal());
    const int n = o.p.n;
    const auto nz = static_cast<std::size_t>(n);
    std::vector<double> K = o.p.K, rpiv(nz), work(nz);
    std::vector<int32_t> first(nz);
    int failed = -1;
    dyn::Decomp_sky(o.p.n_skyline(), n, n, layout, K, rpiv, first, work, failed);
    ASSERT_EQ(failed, 0);
    for (const int nc : {16, 37, 70}) {
        SCOPED_TRACE(nc);
        std::vector<double> X(nz * nc), lambda(nc), wide(nz * nc), blocks(nz * nc);
        for (std::size_t i = 0; i < X.size(); ++i) X[i] = std::sin(0.37 * static_cast<double>(i)) + 0.1;
        for (int c = 0; c < nc; ++c) lambda[c] = 10.0 + c;
        dyn::KRYLOV_RESIDUALS(0, o.p.M, layout, K, rpiv, first, Mat1<const double>(X, nz, nc), lambda,
                              Mat1<double>(wide, nz, nc), n, nc);
        for (int c0 = 0; c0 < nc; c0 += 16) {
            const int cols = std::min(16, nc - c0);
            const std::size_t at = nz * static_cast<std::size_t>(c0);
            dyn::KRYLOV_RESIDUALS(0, o.p.M, layout, K, rpiv, first, Mat1<const double>(X.data() + at, nz, cols),
                                  Vec1<const double>(lambda.data() + c0, cols), Mat1<double>(blocks.data() + at, nz, cols),
                                  n, cols);
        }
        // The BLAS-3 products of a wide block add in another order than
        // those of sixteen columns: equal to the rounding of the column.
        for (int c = 0; c < nc; ++c) {
            const double* w = wide.data() + nz * c;
            const double* b = blocks.data() + nz * c;
            double big = 0.0, worst = 0.0;
            for (std::size_t k = 0; k < nz; ++k) {
                big = std::max(big, std::abs(b[k]));
                worst = std::max(worst, std::abs(w[k] - b[k]));
            }
            ASSERT_GT(big, 0.0);
            EXPECT_LE(worst, 1e-13 * big) << "column " << c + 1;
        }
    }
}

// K = V diag(λ) Vᵀ (dense, stored as a full skyline) with M = I: the modes
// are V's columns. Column 1 (eigenvalue lambda_hidden) is orthogonal to
// the vector of ones and holds `share` of the pseudo-random vector the
// searches for missed modes start from; the others are 1, 2, 3 and then
// 24, 25, …, 20 + (n − 1), far above, so that 3 converges in few vectors.
Problem hidden_mode(int n, double lambda_hidden, double share)
{
    const auto nz = static_cast<std::size_t>(n);
    std::vector<double> seed(nz);
    num::start_pseudo_random(Mat1<double>(seed, nz, 1), n, 1);
    std::vector<double> V(nz * nz);
    auto against = [&](std::vector<double>& v, const double* u) {
        double uv = 0.0, uu = 0.0;
        for (std::size_t k = 0; k < nz; ++k) {
            uv += u[k] * v[k];
            uu += u[k] * u[k];
        }
        for (std::size_t k = 0; k < nz; ++k) v[k] -= uv / uu * u[k];
    };
    auto unit = [&](std::vector<double>& v) {
        double vv = 0.0;
        for (double x : v) vv += x * x;
        for (double& x : v) x /= std::sqrt(vv);
    };
    const std::vector<double> ones(nz, 1.0);
    std::vector<double> s = seed, r(nz);
    for (int sweep = 0; sweep < 2; ++sweep) against(s, ones.data());
    unit(s);
    for (std::size_t k = 0; k < nz; ++k) r[k] = std::sin(2.1 * static_cast<double>(k) + 0.4);
    for (int sweep = 0; sweep < 2; ++sweep) {
        against(r, ones.data());
        against(r, s.data());
    }
    unit(r);
    for (std::size_t k = 0; k < nz; ++k) r[k] += share * s[k];
    unit(r);
    std::copy(r.begin(), r.end(), V.begin());
    for (int c = 1; c < n; ++c) {
        std::vector<double> v(nz);
        for (std::size_t k = 0; k < nz; ++k) v[k] = std::sin(0.7 * static_cast<double>(k + 1) * (c + 1) + 0.3 * c);
        for (int sweep = 0; sweep < 2; ++sweep)
            for (int b = 0; b < c; ++b) against(v, V.data() + nz * b);
        unit(v);
        std::copy(v.begin(), v.end(), V.begin() + static_cast<std::ptrdiff_t>(nz * c));
    }
    Problem p;
    p.n = n;
    p.Kd.assign(nz * nz, 0.0);
    p.Md.assign(nz * nz, 0.0);
    for (int c = 0; c < n; ++c) {
        const double l = c == 0 ? lambda_hidden : c <= 3 ? static_cast<double>(c) : 20.0 + c;
        for (std::size_t j = 0; j < nz; ++j)
            for (std::size_t i = 0; i < nz; ++i) p.Kd[j * nz + i] += l * V[nz * c + i] * V[nz * c + j];
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i <= j; ++i) p.K.push_back(p.Kd[(j - 1) * nz + i - 1]);
        p.diag.push_back(static_cast<int32_t>(p.K.size()));
        p.M.push_back(1.0);
        p.Md[(j - 1) * nz + j - 1] = 1.0;
    }
    return p;
}

TEST(LanczosReal, ASearchGoesOnUntilItReachesBelowTheShift)
{
    // The start of ones misses the hidden mode, and the Sturm count after
    // the first pass finds it below the two modes found (1 and 2). The
    // search from the pseudo-random vector beside them converges the mode
    // at 3 in a few vectors while the hidden one, of which the start holds
    // 1e-14, has not shown: a pass ended there would leave the count as it
    // was, and every pass after it, from the same start beside the same
    // modes, would repeat it. The modes are K's own, by construction.
    // Before that search the count's own factor of K − σ M, σ a relative
    // 1e-8 above 2, takes a few inverse iterations beside the modes found:
    // they reach a mode just below σ (2 − 1e-6, of which the start holds
    // 1e-3) and no search pass follows; from a mode 0.1 or 1.5 below σ,
    // with 3 at 1 above it, they shrink the other directions by a tenth a
    // step at best and end at their bound without it, and the search
    // pass finds it. M = I also as a consistent mass in K's skyline.
    struct Case { double hidden, share; std::size_t passes; bool consistent; };
    const Case cases[] = {{1.9, 1e-14, 2, false}, {1.9, 1e-6, 2, false}, {0.5, 1e-14, 2, false},
                          {2.0 - 1e-6, 1e-3, 1, false}, {1.9, 1e-6, 2, true}, {2.0 - 1e-6, 1e-3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hidden " << c.hidden << ", share " << c.share << ", consistent "
                                        << c.consistent);
        Problem p = hidden_mode(40, c.hidden, c.share);
        if (c.consistent) {
            p.consistent = true;
            p.M.assign(p.K.size(), 0.0);
            for (int j = 1; j <= p.n; ++j) p.M[static_cast<std::size_t>(p.diag[j]) - 1] = 1.0;
        }
        damped_fixture::CapturedLog log;
        const Result r = run_lanczos(p, 2, dyn::lanczos_vectors(2, 0.0), 1e-9, 10);
        ASSERT_EQ(r.ierr, 0);
        // Where the rounding of a build lets the first pass find the hidden
        // mode itself, no count misses it and one pass is all; where the
        // count misses it, the rows of a mode out of the iterations' reach
        // take the search pass.
        bool missed = false;
        for (const std::string& l : log.lines()) missed = missed || l.find("固有モードを取りこぼした") != std::string::npos;
        EXPECT_EQ(pass_checks(log.lines()).size(), missed ? c.passes : 1u);
        const double ref[2] = {std::min(c.hidden, 1.0), std::max(c.hidden, 1.0)};
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
    }
}


TEST(LanczosReal, ErrorNormsAreTheResidualsOfTheRitzVectorsReturned)
{
    // One pass of a frame whose profile is wide beside its basis, in its own
    // numbering (the skyline kernel) and in AMD's (the supernodal one):
    // the mean residuals the "err-norm:" lines give are those of the Ritz
    // vectors the run returns, formed anew here by solutions with K's
    // factor. Those at the rounding of the solutions (converged ones) only
    // pass the tolerance in both; the others agree to the lines' digits.
    const Problem frame = eigen_fixture::steel_frame(4, 4, 3, 1.01);
    struct Case { const char* name; bool ordered; int nroot; double factor; };
    const Case cases[] = {{"numbered, 5 modes", false, 5, 0.0}, {"AMD, 5 modes", true, 5, 0.0},
                          {"numbered, 3 modes, factor 16", false, 3, 16.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eigen_fixture::Ordered o = eigen_fixture::in_order(frame, numeric::SkylineOrdering::amd);
        const Problem& p = c.ordered ? o.p : frame;
        const numeric::SkylineLayout layout = c.ordered ? o.layout() : numeric::SkylineLayout(frame.diag);
        const int n = p.n, nc = dyn::lanczos_vectors(c.nroot, c.factor);
        const auto nz = static_cast<std::size_t>(n);
        std::vector<double> lambda(nc, 0.0), X(nz * nc, 0.0), K = p.K;
        int ierr = -1;
        damped_fixture::CapturedLog log;
        dyn::LANCZOS_REAL(n, p.n_skyline(), n, nc, K, p.M, layout, lambda, Mat1<double>(X, nz, nc), c.nroot, 1e-9, 1,
                          0, 0, ierr);
        ASSERT_EQ(ierr, 0);
        std::vector<double> logged;
        for (const std::string& l : log.lines()) {
            if (l.rfind("err-norm:", 0) != 0) continue;
            std::istringstream in(l.substr(9));
            int column = 0, flag = 0;
            double e = -1.0;
            in >> column >> flag >> e;
            logged.push_back(e);
        }
        const int m = static_cast<int>(logged.size());
        ASSERT_GE(m, 2 * c.nroot);
        ASSERT_LT(m, nc);   // a basis that ended early: its estimates alone
        std::vector<double> Kf = p.K, rpiv(nz), work(nz), R(nz * m);
        std::vector<int32_t> first(nz);
        int failed = -1;
        dyn::Decomp_sky(p.n_skyline(), n, n, layout, Kf, rpiv, first, work, failed);
        ASSERT_EQ(failed, 0);
        dyn::KRYLOV_RESIDUALS(0, p.M, layout, Kf, rpiv, first, Mat1<const double>(X, nz, m),
                              Vec1<const double>(lambda.data(), static_cast<std::size_t>(m)), Mat1<double>(R, nz, m),
                              n, m);
        std::vector<double> formed(static_cast<std::size_t>(m));
        for (int col = 0; col < m; ++col) {
            double s = 0.0;
            for (std::size_t k = 0; k < nz; ++k) s += std::abs(R[nz * col + k]);
            formed[static_cast<std::size_t>(col)] = s / n;
        }
        std::sort(logged.begin(), logged.end());
        std::sort(formed.begin(), formed.end());
        int settled = 0;
        for (int col = 0; col < m; ++col) {
            const double a = logged[static_cast<std::size_t>(col)], b = formed[static_cast<std::size_t>(col)];
            if (a <= 1e-12 && b <= 1e-12) {
                ++settled;
                continue;
            }
            EXPECT_NEAR(a, b, 1e-5 * b) << "residual " << col + 1 << " of " << m;
        }
        EXPECT_GE(settled, c.nroot);
        EXPECT_LT(settled, m);   // unconverged ones compared too
    }
}

TEST(LanczosReal, StorageHoldingAnEarlierRunsValuesGivesTheSameModes)
{
    // Dynsolve hands the run the array of its earlier segment's modes, and
    // a caller that solves again keeps its storage: nothing the run reads
    // may come from what X or lambda held before. The reference: the same
    // run into zeros. Stale values of NaN (which any sum that read one would
    // carry) and a finite value (which a maximum that skips NaN would meet),
    // over the paths that write X differently: a short basis and its images,
    // a consistent mass, a missed member found by the shifted search in the
    // skyline's and the supernodal kernel, search passes beside held modes,
    // and a run that fails with its estimates.
    const Problem frame = eigen_fixture::steel_frame(4, 4, 3, 1.0);
    const eigen_fixture::Ordered amd = eigen_fixture::in_order(frame, numeric::SkylineOrdering::amd);
    Problem chain;
    chain.n = 41;
    for (int i = 1; i <= chain.n; ++i) {
        if (i > 1) chain.K.push_back(-1.0);
        chain.K.push_back(2.0);
        chain.diag.push_back(static_cast<int32_t>(chain.K.size()));
        chain.M.push_back(i % 2 == 1 ? 1.0 : 0.0);
    }
    const Problem banded = eigen_fixture::banded(60, 4, false), consistent = eigen_fixture::banded(60, 4, true);
    struct Case { const char* name; const Problem* p; bool ordered; int nroot, nc, passes, ierr; };
    const Case cases[] = {{"banded, short basis", &banded, false, 4, 32, 30, 0},
                          {"consistent mass", &consistent, false, 3, 24, 30, 0},
                          {"frame, shifted search", &frame, false, 4, 32, 20, 0},
                          {"frame in AMD's order", &amd.p, true, 8, 32, 20, 0},
                          {"chain, search passes", &chain, false, 6, 16, 20, 0},
                          {"chain, no pass left", &chain, false, 6, 16, 1, 1}};
    for (const Case& c : cases) {
        const Problem& p = *c.p;
        const numeric::SkylineLayout layout = c.ordered ? amd.layout() : numeric::SkylineLayout(p.diag);
        const auto nz = static_cast<std::size_t>(p.n);
        const int mass_length = p.consistent ? p.n_skyline() : p.n;
        auto run = [&](double stale, std::vector<double>& lambda, std::vector<double>& X) {
            lambda.assign(static_cast<std::size_t>(c.nc), stale);
            X.assign(nz * c.nc, stale);
            std::vector<double> K = p.K;
            int ierr = -1;
            damped_fixture::CapturedLog log;
            dyn::LANCZOS_REAL(p.n, p.n_skyline(), mass_length, c.nc, K, p.M, layout, lambda,
                              Mat1<double>(X, nz, c.nc), c.nroot, 1e-9, c.passes, p.consistent ? 1 : 0, 0, ierr);
            return ierr;
        };
        std::vector<double> lambda0, X0;
        ASSERT_EQ(run(0.0, lambda0, X0), c.ierr) << c.name;
        for (const double stale : {std::numeric_limits<double>::quiet_NaN(), -3.25}) {
            SCOPED_TRACE(testing::Message() << c.name << ", stale " << stale);
            std::vector<double> lambda, X;
            EXPECT_EQ(run(stale, lambda, X), c.ierr);
            for (int i = 0; i < c.nc; ++i)
                ASSERT_EQ(std::bit_cast<uint64_t>(lambda[i]), std::bit_cast<uint64_t>(lambda0[i])) << "lambda " << i + 1;
            for (std::size_t k = 0; k < X.size(); ++k)
                ASSERT_EQ(std::bit_cast<uint64_t>(X[k]), std::bit_cast<uint64_t>(X0[k]))
                    << "X(" << k % nz + 1 << ", " << k / nz + 1 << ")";
        }
    }
}

}  // namespace

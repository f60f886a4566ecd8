// The static Krylov solver: the lowest modes against LAPACK dsygv and a
// closed form reached through a breakdown of the basis, the scaling of the
// vectors, a mode missed beside its exact twin or held by the start through
// rounding only and found by the passes left, and the failures with their
// codes and lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "statsolve/core/eigen/lanczos.h"
#include "statsolve/core/tests/eigen/eigen_fixture.h"
#include "structure/tests/eigen/eigen_frame_fixture.h"
#include "structure/tests/control/stat_fixture.h"

namespace {

using eigen_fixture::Problem;
using statfix::LogCapture;
using statfix::scratch;

struct KrylovRun {
    std::vector<double> lambda, X;
    int ierr = -1;
    std::string log;
};

KrylovRun run(Problem p, int nroot, int nc, double epsj = 1e-10, int n_iteration = 30)
{
    KrylovRun r;
    r.lambda.assign(nc, -1.0);
    r.X.assign(static_cast<std::size_t>(p.n) * nc, 0.0);
    LogCapture log(scratch());
    statsolve::LANCZOS_REAL_STATIC(p.n, p.n_skyline(), nc, p.K, p.M, p.diag, r.lambda,
                                   Mat1<double>(r.X.data(), static_cast<std::size_t>(p.n), static_cast<std::size_t>(nc)),
                                   nroot, epsj, n_iteration, 0, r.ierr);
    r.log = log.text();
    return r;
}

TEST(LanczosRealStatic, LowestModesMatchLapack)
{
    const Problem p = eigen_fixture::banded(40, 3, false);
    const std::vector<double> ref = eigen_fixture::reference(p);
    const KrylovRun r = run(p, 4, 16);
    ASSERT_EQ(r.ierr, 0) << r.log;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.lambda[i], ref[i], 1e-8 * ref[i]) << i;
        double big = 0.0;
        for (int k = 0; k < p.n; ++k) big = std::max(big, std::abs(r.X[static_cast<std::size_t>(i) * p.n + k]));
        EXPECT_DOUBLE_EQ(big, 1.0);
    }
}

TEST(LanczosRealStatic, ClusteredFrameConvergesEveryWantedMode)
{
    // Eleven shear chains of nine storeys tied by soft beams: close lowest
    // modes. Each restart starts from the sum of the wanted Ritz vectors, so
    // that the basis keeps every one of them and not only the first.
    struct Case { double k_beam; int nroot, nc, passes; };
    const Case cases[] = {{1.0, 5, 25, 2}, {1.0, 5, 20, 3}, {3.0, 10, 40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "nroot " << c.nroot << ", nc " << c.nc);
        const Problem p = eigen_fixture::frame_grid(11, 9, 100.0, c.k_beam);
        const std::vector<double> ref = eigen_fixture::frame_grid_eigenvalues(11, 9, 100.0, c.k_beam);
        const KrylovRun r = run(p, c.nroot, c.nc, 1e-9, 50);
        ASSERT_EQ(r.ierr, 0);
        int passes = 0;
        for (std::size_t at = r.log.find("エラーノルムのチェック"); at != std::string::npos;
             at = r.log.find("エラーノルムのチェック", at + 1))
            ++passes;
        EXPECT_LE(passes, c.passes);
        for (int i = 0; i < c.nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
    }
}

TEST(LanczosRealStatic, BreakdownOfTheBasisGoesOnWithAFreshDirection)
{
    // A free-free chain plus 0.5 on the diagonal, unit masses: the start
    // vector of ones is itself a mode (β = 0 at once). λ_k = 0.5 + 2 −
    // 2cos((k − 1)π/n). With nc = n the basis must span the whole space,
    // which it does only if it goes on past the breakdown.
    const int n = 12;
    Problem p;
    p.n = n;
    for (int j = 1; j <= n; ++j) {
        if (j > 1) p.K.push_back(-1.0);
        p.K.push_back((j == 1 || j == n ? 1.0 : 2.0) + 0.5);
        p.diag.push_back(static_cast<int32_t>(p.K.size()));
        p.M.push_back(1.0);
    }
    const KrylovRun r = run(p, 3, n);
    ASSERT_EQ(r.ierr, 0) << r.log;
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(r.lambda[k - 1], 2.5 - 2.0 * std::cos((k - 1) * std::numbers::pi / n), 1e-9) << k;
}

// The M-cosine of columns i and j of the run's modes.
double mass_cosine(const KrylovRun& r, const Problem& p, int i, int j)
{
    const double* a = r.X.data() + static_cast<std::size_t>(i) * p.n;
    const double* b = r.X.data() + static_cast<std::size_t>(j) * p.n;
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (int k = 0; k < p.n; ++k) {
        ab += a[k] * p.M[k] * b[k];
        aa += a[k] * p.M[k] * a[k];
        bb += b[k] * p.M[k] * b[k];
    }
    return std::abs(ab) / std::sqrt(aa * bb);
}

const char* const STURM_LINE = " STURM SEQUENCE CHECK:";
const char* const HELD_RERUN_LINE = " 取りこぼしたモードを求めるため、求まったモードを除いて再計算";

TEST(LanczosRealStatic, AMissedMemberOfAnExactPairIsFoundBesideTheModesFound)
{
    // A square plan: every lateral frequency twice, in x and in y. The start
    // vector of ones moves x and y alike, so the basis holds one member of
    // each pair and its second Ritz value is the next mode up: the Sturm
    // count of K − σ M finds the other member missing, and the passes left
    // find it beside the modes found, held aside, M-orthogonal to its twin.
    // With no pass left the count's miss is the run's failure. The same
    // building with its y masses a quarter heavier has no pair, and passes
    // without a count that misses.
    struct Case { double y_mass; int nroot, nc, n_iteration; bool pair; int ierr; };
    const Case cases[] = {
        {1.0, 2, 8, 20, true, 0},  {1.0, 4, 12, 20, true, 0},  // modes 1-2 and 3-4 are pairs
        {1.0, 2, 8, 1, true, 1},   // the one pass misses: no pass left
        {1.25, 3, 12, 20, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y mass " << c.y_mass << ", nroot " << c.nroot << ", passes "
                                        << c.n_iteration);
        Problem p = eigen_fixture::square_plan(6);
        for (int j = 2; j <= p.n; j += 3) {
            p.M[static_cast<std::size_t>(j) - 1] = c.y_mass;
            p.Md[static_cast<std::size_t>(j - 1) * p.n + (j - 1)] = c.y_mass;
        }
        const std::vector<double> ref = eigen_fixture::reference(p);
        ASSERT_EQ(std::abs(ref[1] - ref[0]) < 1e-12 * ref[0], c.pair);
        const KrylovRun r = run(p, c.nroot, c.nc, 1e-9, c.n_iteration);
        ASSERT_EQ(r.ierr, c.ierr) << r.log;
        EXPECT_EQ(r.log.find(STURM_LINE) != std::string::npos, c.pair);
        if (c.ierr != 0) {
            EXPECT_NE(r.log.find(" 固有モードを取りこぼした。計算モード数を変えて解析し直してください。"),
                      std::string::npos);
            EXPECT_EQ(r.log.find(HELD_RERUN_LINE), std::string::npos);
            continue;
        }
        EXPECT_EQ(r.log.find(HELD_RERUN_LINE) != std::string::npos, c.pair);
        for (int i = 0; i < c.nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
        if (c.pair) {
            for (int i = 0; i + 1 < c.nroot; i += 2)
                EXPECT_LT(mass_cosine(r, p, i, i + 1), 1e-6) << "pair at mode " << i + 1;
        }
    }
}

TEST(LanczosRealStatic, AModeTheStartHoldsByRoundingOnlyIsFound)
{
    // Steel frames of a plan symmetric about both its axes, their bays 5 %
    // longer in x: no pair, but modes of the plan's antisymmetric shapes,
    // which the start of ones holds by rounding only. Whether rounding grows
    // them within a pass depends on how the sums are split (one of them
    // lies just below a mode found, mode 9 at 1958.6 beside 1961.4, in the
    // first frame): the build's code and the BLAS's thread count decide
    // whether a first pass converges without one, so the run is judged by
    // its modes alone, every one of them found. Where the Sturm count finds
    // one missing, the passes left find it.
    // The reference: LAPACK on the dense pair (its rotations carry no mass).
    struct Case { int nx, ny, storeys, nroot; };
    for (const Case c : {Case{4, 4, 3, 9}, Case{4, 3, 8, 6}}) {
        SCOPED_TRACE(testing::Message() << c.nx << " x " << c.ny << " bays, " << c.storeys << " storeys");
        const Problem p = eigen_fixture::steel_frame(c.nx, c.ny, c.storeys, 1.05);
        const std::vector<double> ref = eigen_fixture::reference_massless(p, c.nroot);
        ASSERT_EQ(static_cast<int>(ref.size()), c.nroot);
        const KrylovRun r = run(p, c.nroot, 3 * c.nroot, 1e-9, 30);
        ASSERT_EQ(r.ierr, 0) << r.log;
        for (int i = 0; i < c.nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-8 * ref[i]) << "mode " << i + 1;
    }
}

TEST(LanczosRealStatic, FailuresGiveCode1WithTheirLines)
{
    const Problem p = eigen_fixture::banded(12, 2, false);
    Problem few = p;
    for (int i = 5; i < 12; ++i) few.M[i] = 0.0;   // five masses for six vectors
    const KrylovRun masses = run(few, 3, 6);
    EXPECT_EQ(masses.ierr, 1);
    EXPECT_NE(masses.log.find(" STOP, NC IS LAGER THEN THE NUMBER OF MASS DEGREES OF FREEDOM    6   5"),
              std::string::npos);
    EXPECT_EQ(masses.lambda, std::vector<double>(6, 0.0));
    Problem singular = p;
    singular.K[0] = 0.0;
    const KrylovRun pivot = run(singular, 2, 4);
    EXPECT_EQ(pivot.ierr, 1);
    EXPECT_NE(pivot.log.find(" 剛性行列の分解エラー "), std::string::npos);
    // One pass, a tolerance no pass meets: the report, code 1.
    const KrylovRun once = run(p, 3, 4, 1e-300, 1);
    EXPECT_EQ(once.ierr, 1);
    EXPECT_NE(once.log.find(" エラー：収束しませんでした    1"), std::string::npos);
    EXPECT_NE(once.log.find("モード数：       4"), std::string::npos);
}

}  // namespace

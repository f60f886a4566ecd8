// The two-sided Lanczos solver of the damped problem against LAPACK dggev
// on the 2n state pencil, the closed form of stiffness-proportional damping,
// its failure exits and the breakdown of the two-sided process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "structure/eigen/lanczos2_comp.h"
#include "structure/eigen/complex_kernels.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using damped_fixture::Damped;
using damped_fixture::Result;
using cplx = std::complex<double>;

Result run(const Damped& d, int nmode, int nc, double epsj = 1e-8, int passes = 20)
{
    return damped_fixture::run_damped(dyn::TWO_SIDED_LANCZOS_COMP, d, nmode, nc, epsj, passes);
}

TEST(TwoSidedLanczosComp, DampedModesMatchStatePencil)
{
    damped_fixture::expect_pencil_modes(dyn::TWO_SIDED_LANCZOS_COMP);
}

TEST(TwoSidedLanczosComp, StiffnessProportionalDampingFollowsClosedForm)
{
    damped_fixture::expect_closed_form(dyn::TWO_SIDED_LANCZOS_COMP);
}

TEST(TwoSidedLanczosComp, DiagonalFormsGiveTheEigenvalues)
{
    damped_fixture::expect_diagonal_forms(dyn::TWO_SIDED_LANCZOS_COMP);
}

TEST(TwoSidedLanczosComp, ClusteredFrameConvergesEveryWantedMode)
{
    damped_fixture::expect_clustered_frame(dyn::TWO_SIDED_LANCZOS_COMP);
}

TEST(TwoSidedLanczosComp, DoublySymmetricFrameGivesBothModesOfEveryPair)
{
    damped_fixture::expect_symmetric_frame(dyn::TWO_SIDED_LANCZOS_COMP);
}

TEST(TwoSidedLanczosComp, ClusteredFrameAtTheFactor4ConvergesWithinTheUndampedPasses)
{
    // Six shear chains of three storeys joined by soft beams, damped with
    // dashpots (and in proportion to the stiffness): the driver's basis for
    // the factor 4 converges the close modes in one pass, as undamped.
    using eigen_fixture::frame_grid;
    const std::vector<damped_fixture::FrameRun> runs = {
        {"dashpots", frame_grid(6, 3, 100.0, 2.0), 0.0, 0.5, 4, 4.0, 1e-8},
        {"dashpots and aK", frame_grid(6, 3, 100.0, 2.0), 0.002, 0.2, 4, 4.0, 1e-8},
        {"softer beams, dashpots", frame_grid(6, 3, 100.0, 1.0), 0.0, 0.5, 4, 4.0, 1e-8},
    };
    damped_fixture::expect_within_undamped_passes(dyn::TWO_SIDED_LANCZOS_COMP, runs);
}

TEST(TwoSidedLanczosComp, FailuresAreReported)
{
    damped_fixture::expect_failures(dyn::TWO_SIDED_LANCZOS_COMP);
}

TEST(TwoSidedLanczosComp, BreakdownIsReportedNotDividedThrough)
{
    // Four equal, uncoupled, undamped unknowns (K = M = I): the all-ones
    // start pair spans an invariant plane of the operator, so the third
    // right vector vanishes exactly and γ_2 = 0.
    Damped d;
    d.p.n = 4;
    for (int j = 1; j <= 4; ++j) {
        d.p.K.push_back(1.0);
        d.p.diag.push_back(j);
        d.p.M.push_back(1.0);
        d.C.push_back(0.0);
    }
    damped_fixture::CapturedLog log;
    const Result r = run(d, 1, 4);
    const auto lines = log.lines();
    EXPECT_EQ(r.ierr, dyn::LANCZOS2_BREAKDOWN);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l == " エラー：双ランチョス法の過程が破綻しました    1    2";
    }));
    for (double v : r.lr) EXPECT_TRUE(std::isfinite(v));
}

TEST(TwoSidedLanczosComp, LogsItsStartAndItsModeTable)
{
    const Damped d = damped_fixture::damped(10, 2, false, 0.01, 0.1);
    damped_fixture::CapturedLog log;
    const Result r = run(d, 1, 8);
    const auto lines = log.lines();
    ASSERT_EQ(r.ierr, 0);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], " Two-sided lanczos comp in");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l == "モード数：       1"; }));
    EXPECT_EQ(lines.back().substr(0, 8), "       1");   // the g/d line of the one mode
}

}  // namespace

// The Arnoldi solver of the damped problem against LAPACK dggev on the 2n
// state pencil, the closed form of stiffness-proportional damping, and its
// failure exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "structure/eigen/arnoldi_comp.h"
#include "structure/eigen/complex_kernels.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using damped_fixture::Damped;
using damped_fixture::Result;
using cplx = std::complex<double>;

Result run(const Damped& d, int nmode, int nc, double epsj = 1e-8, int passes = 20)
{
    return damped_fixture::run_damped(dyn::ARNOLDI_COMP, d, nmode, nc, epsj, passes);
}

TEST(ArnoldiComp, DampedModesMatchStatePencil)
{
    damped_fixture::expect_pencil_modes(dyn::ARNOLDI_COMP);
}

TEST(ArnoldiComp, StiffnessProportionalDampingFollowsClosedForm)
{
    damped_fixture::expect_closed_form(dyn::ARNOLDI_COMP);
}

TEST(ArnoldiComp, DiagonalFormsGiveTheEigenvalues)
{
    damped_fixture::expect_diagonal_forms(dyn::ARNOLDI_COMP);
}

TEST(ArnoldiComp, ClusteredFrameConvergesEveryWantedMode)
{
    damped_fixture::expect_clustered_frame(dyn::ARNOLDI_COMP);
}

TEST(ArnoldiComp, DoublySymmetricFrameGivesBothModesOfEveryPair)
{
    damped_fixture::expect_symmetric_frame(dyn::ARNOLDI_COMP);
}

TEST(ArnoldiComp, DampedFramesConvergeWithinTheUndampedPasses)
{
    // Six shear chains of three storeys joined by soft beams: six close
    // modes in each group. Four of them with the driver's basis for the
    // factor 2 (sixteen vectors) leave the nearest ones outside; with
    // dashpots a restart from one vector stalled (36 passes, or none
    // converged in 50); the undamped run takes three, and the damped rows
    // with dashpots are held to four. The factor 4 and the doubly
    // symmetric steel frame (and the one 1 % longer) converge at once, as
    // undamped.
    using eigen_fixture::frame_grid;
    using eigen_fixture::steel_frame;
    const std::vector<damped_fixture::FrameRun> runs = {
        {"6 x 3, dashpots, factor 2", frame_grid(6, 3, 100.0, 1.0), 0.0, 0.5, 4, 2.0, 1e-8, 4},
        {"6 x 3, dashpots and aK, factor 2", frame_grid(6, 3, 100.0, 1.0), 0.002, 0.2, 4, 2.0, 1e-8, 4},
        {"6 x 3, aK, factor 2", frame_grid(6, 3, 100.0, 1.0), 0.002, 0.0, 4, 2.0, 1e-8},
        {"6 x 3, dashpots, factor 4", frame_grid(6, 3, 100.0, 2.0), 0.0, 0.5, 4, 4.0, 1e-8},
        {"6 x 3, dashpots and aK, factor 4", frame_grid(6, 3, 100.0, 2.0), 0.002, 0.2, 4, 4.0, 1e-8},
        {"square steel frame, factor 4", steel_frame(4, 4, 3), 0.002, 0.0, 6, 4.0, 1e-8},
        {"steel frame 1 % longer, factor 4", steel_frame(4, 4, 3, 1.01), 0.002, 0.0, 6, 4.0, 1e-8},
    };
    damped_fixture::expect_within_undamped_passes(dyn::ARNOLDI_COMP, runs);
}

TEST(ArnoldiComp, FailuresAreReported)
{
    damped_fixture::expect_failures(dyn::ARNOLDI_COMP);
}

TEST(ArnoldiComp, ListingsOfAConvergedRun)
{
    const Damped d = damped_fixture::damped(10, 2, false, 0.01, 0.1);
    damped_fixture::CapturedLog log;
    const Result r = run(d, 1, 8);
    const auto lines = log.lines();
    ASSERT_EQ(r.ierr, 0);
    auto find = [&](const std::string& head) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    };
    const auto table = find("モード数：");
    ASSERT_NE(table, lines.end());
    EXPECT_EQ(*table, "モード数：       1");
    ASSERT_LT(table + 2, lines.end());
    EXPECT_EQ(table[2].substr(0, 10), "         1");      // one mode line
    EXPECT_NE(find(" 行列[D]を固有ベクトルで対角化する。 モード数：   1"), lines.end());
    EXPECT_NE(find(" 行列[G]を固有ベクトルで対角化する。  モード数：       1"), lines.end());
    EXPECT_NE(find(" 求めた対角項より、固有値を計算する。"), lines.end());
    const auto shapes = find(" 複素固有ベクトル（全体系）");
    ASSERT_NE(shapes, lines.end());
    EXPECT_EQ(*shapes, " 複素固有ベクトル（全体系）   10    8");
    // Ten unknowns, two to a line: five lines of four values after the head.
    ASSERT_LE(shapes + 8, lines.end());
    EXPECT_EQ(shapes[2].substr(0, 11), " モード番号");
    EXPECT_EQ(shapes[7].size(), 56u);
    EXPECT_EQ(shapes + 8, lines.end());
}

TEST(ArnoldiComp, RestartsFromTheFirstPair)
{
    // Two vectors hold one pair only, and a tight tolerance needs several
    // passes: each restart writes its line and the run still converges.
    const Damped d = damped_fixture::damped(16, 2, false, 0.01, 0.0);
    damped_fixture::CapturedLog log;
    const Result r = run(d, 1, 2, 1e-8, 200);
    const auto lines = log.lines();
    ASSERT_EQ(r.ierr, 0);
    const auto restarts = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind(" 再計算　初期条件の計算", 0) == 0;
    });
    EXPECT_GT(restarts, 0);
    const auto ref = damped_fixture::lowest_modes(d, 1);
    EXPECT_NEAR(std::abs(std::conj(r.lambda(1)) - ref[0]), 0.0, 1e-7 * std::abs(ref[0]));
}

}  // namespace

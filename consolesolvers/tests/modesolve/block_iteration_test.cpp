// Natural modes by block iteration and the generalized Jacobi solution of
// the projected pair, against LAPACK's dsygv on the same matrices.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <omp.h>

#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/modesolve/block_iteration.h"
#include "consolesolvers/modesolve/eigen_assembly.h"
#include "consolesolvers/modesolve/full_jacobi.h"
#include "consolesolvers/modesolve/mode_table.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "consolesolvers/tests/test_support.h"
#include "numeric/eigen/sturm_check.h"

using contest::block_iteration;
using contest::BlockResult;
using contest::dense_mass;
using contest::m_inner;

TEST(BlockIteration, LowestModesMatchLapackDsygv)
{
    struct Case { int bx, by, storeys, nroot, load_memb_mass; };
    const Case cases[] = {{1, 1, 3, 4, 0}, {2, 1, 4, 6, 1}, {1, 2, 5, 12, 1}, {2, 2, 2, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << "x" << c.by << "x" << c.storeys << " mass " << c.load_memb_mass);
        const contest::Model m = contest::frame(c.bx, c.by, c.storeys);
        const int n = m.parameter.n_unknown;
        const std::vector<double> M = contest::mass_store(m, 1, c.load_memb_mass);
        const BlockResult r = block_iteration(m, M, c.nroot, c.load_memb_mass);
        ASSERT_EQ(r.status, 0);

        std::vector<double> Kd = contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n);
        std::vector<double> Md = dense_mass(m, M, c.load_memb_mass);
        // K is definite and M may be singular (massless rotations): LAPACK
        // solves M z = μ K z, and λ = 1/μ for the largest μ.
        std::vector<double> mu, Z;
        ASSERT_TRUE(contest::lapack_dsygv(n, Md, Kd, mu, Z));
        for (int k = 1; k <= c.nroot; ++k) {
            const double ref = 1.0 / mu[static_cast<std::size_t>(n - k)];
            EXPECT_NEAR(r.lambda[k - 1], ref, 1e-8 * ref) << "mode " << k;
            const double* phi = r.modes.data() + static_cast<std::size_t>(k - 1) * n;
            const double* z = Z.data() + static_cast<std::size_t>(n - k) * n;
            const double zz = m_inner(Md, n, z, z);
            EXPECT_NEAR(m_inner(Md, n, phi, phi), 1.0, 1e-8) << "mode " << k;
            EXPECT_NEAR(std::abs(m_inner(Md, n, phi, z)) / std::sqrt(zz), 1.0, 1e-6) << "mode " << k;
            // The reported error norm, against the dense products.
            double kk = 0.0, rr = 0.0;
            for (int i = 0; i < n; ++i) {
                double kp = 0.0, mp = 0.0;
                for (int j = 0; j < n; ++j) {
                    kp += Kd[static_cast<std::size_t>(j) * n + i] * phi[j];
                    mp += Md[static_cast<std::size_t>(j) * n + i] * phi[j];
                }
                kk += kp * kp;
                rr += (kp - r.lambda[k - 1] * mp) * (kp - r.lambda[k - 1] * mp);
            }
            const double norm = std::sqrt(rr / kk);
            EXPECT_NEAR(r.error_norms[k - 1], norm, 1e-3 * norm + 1e-10) << "mode " << k;   // both rounding below 1e-10
            EXPECT_LT(r.error_norms[k - 1], 1e-6) << "mode " << k << " norm " << norm;
        }
    }
}

// Node local axes turn a node's unknowns by an orthogonal matrix; with the
// same mass on every translation the eigenvalues cannot change.
// In the kernel's order of the unknowns (each ordering forced, whatever
// its profile, and the solver's own) the same modes as in the numbered
// order: eigenvalues to 1e-10, the same status; lumped and consistent
// mass. The frame is numbered floor by floor, so the orderings permute
// every unknown.
TEST(BlockIteration, TheSolversOrderGivesTheNumberedOrdersModes)
{
    const contest::Model m = contest::frame(3, 2, 6);
    const int nroot = 6;
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER"});
    for (const int load_memb_mass : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mass " << load_memb_mass);
        const BlockResult ref = block_iteration(m, contest::mass_store(m, 1, load_memb_mass), nroot, load_memb_mass);
        ASSERT_EQ(ref.status, 0);
        for (const char* order : {"rcm", "sloan", ""}) {
            SCOPED_TRACE(order);
            testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", *order ? std::optional<std::string>(order) : std::nullopt);
            contest::Model o = m;
            con::SKYLINE_HEIGHTS_CON(o.D, o.parameter, o.members, o.order);
            if (*order) {
                ASSERT_FALSE(o.order.numbered());
            }
            const BlockResult r = block_iteration(o, contest::mass_store(o, 1, load_memb_mass), nroot, load_memb_mass);
            ASSERT_EQ(r.status, ref.status);
            for (int k = 0; k < nroot; ++k) EXPECT_NEAR(r.lambda[k], ref.lambda[k], 1e-10 * ref.lambda[k]) << "mode " << k + 1;
        }
    }
}

TEST(BlockIteration, NodeLocalAxesLeaveTheEigenvaluesUnchanged)
{
    const contest::Model plain = contest::frame(2, 1, 3);
    const contest::Model turned = contest::frame(2, 1, 3, 1.0, false, 4);
    ASSERT_EQ(turned.parameter.n_local_coord, 4);
    const BlockResult a = block_iteration(plain, contest::mass_store(plain, 1, 0), 6, 0);
    const BlockResult b = block_iteration(turned, contest::mass_store(turned, 1, 0), 6, 0);
    ASSERT_EQ(a.status, 0);
    ASSERT_EQ(b.status, 0);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(b.lambda[k], a.lambda[k], 1e-8 * a.lambda[k]) << "mode " << k + 1;
}

TEST(BlockIteration, IndefiniteStiffnessStopsTheSolution)
{
    contest::Model m = contest::frame(1, 1, 2);
    for (auto& v : m.stiffness) v = -v;
    const std::vector<double> M = contest::mass_store(m, 1, 0);
    EXPECT_EQ(block_iteration(m, M, 2, 0).status, 1);
}

TEST(BlockIteration, IterationLimitReportsNoConvergence)
{
    const contest::Model m = contest::frame(1, 1, 3);
    const std::vector<double> M = contest::mass_store(m, 1, 0);
    EXPECT_EQ(block_iteration(m, M, 3, 0, 1e-12, 1).status, 2);
}

TEST(GenJacobi, ProjectedPairMatchesLapackAndRefusesAnIndefinitePair)
{
    const int nc = 5, nnc = nc * (nc + 1) / 2;
    std::vector<double> A(nc * nc), B(nc * nc);
    for (int i = 0; i < nc; ++i)
        for (int j = 0; j < nc; ++j) {
            A[j * nc + i] = (i == j ? 10.0 + 3.0 * i : 0.0) + 1.0 / (1.0 + i + j);
            B[j * nc + i] = (i == j ? 2.0 : 0.0) + 0.3 / (1.0 + std::abs(i - j));
        }
    std::vector<double> AR(nnc), BR(nnc), Q(nc * nc), lambda(nc), p(nc);
    for (int j = 1; j <= nc; ++j)
        for (int k = j; k <= nc; ++k) {
            AR[con::packed(j, k, nc) - 1] = A[(k - 1) * nc + (j - 1)];
            BR[con::packed(j, k, nc) - 1] = B[(k - 1) * nc + (j - 1)];
        }
    int status = 0;
    con::GEN_JACOBI_CON(AR, BR, Mat1<double>(Q, nc, nc), lambda, p, nc, nnc, 1e-12, 12, status);
    ASSERT_EQ(status, 0);
    std::vector<double> sorted = lambda, ref, Z;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_TRUE(contest::lapack_dsygv(nc, A, B, ref, Z));
    for (int k = 0; k < nc; ++k) EXPECT_NEAR(sorted[k], ref[k], 1e-10 * ref[k]);
    // Qᵀ B Q = I.
    for (int a = 0; a < nc; ++a)
        for (int b = 0; b < nc; ++b) EXPECT_NEAR(m_inner(B, nc, &Q[a * nc], &Q[b * nc]), a == b ? 1.0 : 0.0, 1e-10);

    AR[con::packed(3, 3, nc) - 1] = -1.0;
    const std::string log = (testkit::scratch() / "log").string();
    recio::open(76, log, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    con::GEN_JACOBI_CON(AR, BR, Mat1<double>(Q, nc, nc), lambda, p, nc, nnc, 1e-12, 12, status);
    recio::close(76);
    EXPECT_EQ(status, 3);
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(log));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " *** ERROR  SOLUTION STOP ");
    EXPECT_EQ(lines[1], " MATRICES NOT POSITIVE DEFINITE ");
    EXPECT_EQ(lines[2].substr(0, 9), " II=   10");
    EXPECT_EQ(lines[2].substr(9, 9), "  A(II)= ");
}

namespace {

// The frame without skew, its bases fixed and its floors' nodes of equal
// mass in x and y: a plan symmetric in both directions.
void square_plan(contest::Model& m)
{
    for (int k = 1; k <= m.parameter.n_point; ++k) {
        con::NodeData& nd = m.nodes(k);
        nd.x = std::round(nd.x / 600.0) * 600.0;
        nd.dof = nd.z == 0.0 ? std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1} : std::array<int32_t, 6>{};
        if (nd.z != 0.0) nd.node_mass = {1.0, 1.0};
    }
    contest::finish(m);
}

}  // namespace

// A frame symmetric in plan with equal floor masses has modes that the
// start vectors do not reach, and X/Y pairs of one frequency that the
// member axes, rounded to single precision, split by a few parts in a
// million. The iteration converges to the modes it can see and the next
// one takes the place of the one it missed; the Sturm sequence check finds
// the miss, fresh vectors reach the missing modes, and the run ends with
// the lowest modes. A pair straddling the check's shift is counted whole.
// Every count of modes is LAPACK's, for both frames, with lumped masses
// and with the members' consistent masses beside them.
TEST(BlockIteration, SturmCheckedModesAreLapacksForEveryCount)
{
    struct Case { int bx, by, storeys, first, last, load_memb_mass; };
    const Case cases[] = {{2, 2, 3, 1, 20, 0}, {3, 3, 4, 16, 24, 0}, {2, 2, 3, 1, 20, 1}};
    for (const Case& c : cases) {
        contest::Model m = contest::frame(c.bx, c.by, c.storeys, 1.0, false, 0);
        square_plan(m);
        const int n = m.parameter.n_unknown;
        const std::vector<double> M = contest::mass_store(m, 1, c.load_memb_mass);
        // Reference: the mass may be singular (no rotary mass), so LAPACK
        // solves M x = μ K x and λ = 1/μ.
        std::vector<double> mu, Z;
        ASSERT_TRUE(contest::lapack_dsygv(n, dense_mass(m, M, c.load_memb_mass),
                                          contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n), mu, Z));
        std::vector<double> ref;
        for (double x : mu)
            if (x > 1e-14) ref.push_back(1.0 / x);
        std::sort(ref.begin(), ref.end());
        for (int nroot = c.first; nroot <= c.last; ++nroot) {
            SCOPED_TRACE(testing::Message() << c.bx << "x" << c.by << "x" << c.storeys << ", mass " << c.load_memb_mass
                                            << ", " << nroot << " modes");
            const BlockResult r = block_iteration(m, M, nroot, c.load_memb_mass, 1e-10);
            ASSERT_EQ(r.status, 0);
            for (int i = 0; i < nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
        }
    }
}

// The check's count at its upper shift, which factors K − σ M formed from
// the undecomposed K the error norms read just before: the number of
// LAPACK's eigenvalues below that shift (placed from the run's final
// values as the check places it), on frames that converge without a miss
// and on the square frames whose first check finds modes missing and whose
// last one follows a retry from fresh vectors; lumped and consistent mass.
// The count is the last factorisation the log names.
TEST(BlockIteration, TheUpperSturmCountIsTheEigenvaluesBelowItsShift)
{
    struct Case { int bx, by, storeys, nroot, load_memb_mass; bool square; };
    const Case cases[] = {{2, 1, 4, 6, 0, false}, {1, 2, 5, 12, 1, false}, {2, 2, 3, 8, 0, true},
                          {2, 2, 3, 13, 0, true},  {2, 2, 3, 13, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << "x" << c.by << "x" << c.storeys << ", " << c.nroot
                                        << " modes, mass " << c.load_memb_mass << (c.square ? ", square" : ""));
        contest::Model m = contest::frame(c.bx, c.by, c.storeys, 1.0, false, 0);
        if (c.square) square_plan(m);
        const int n = m.parameter.n_unknown;
        const std::vector<double> M = contest::mass_store(m, 1, c.load_memb_mass);
        std::vector<double> mu, Z;
        ASSERT_TRUE(contest::lapack_dsygv(n, dense_mass(m, M, c.load_memb_mass),
                                          contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n), mu, Z));
        const double tol = 1e-10;
        const std::string log = (testkit::scratch() / "log").string();
        recio::open(76, log, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
        const BlockResult r = block_iteration(m, M, c.nroot, c.load_memb_mass, tol);
        recio::close(76);
        ASSERT_EQ(r.status, 0);
        int counted = -1, factorisations = 0;
        bool missed = false;
        for (const std::string& l : testkit::lines_of(testkit::read_file(log))) {
            if (l.find("STURM") != std::string::npos) missed = true;
            const std::size_t at = l.find("Unstable number:");
            if (at == std::string::npos) continue;
            counted = std::stoi(l.substr(at + 16));
            ++factorisations;
        }
        // K's own, each check's upper count and each retry's K again.
        EXPECT_EQ(missed, c.square);
        EXPECT_GE(factorisations, missed ? 4 : 2);
        const int nc = static_cast<int>(r.lambda.size());
        const double shift =
            num::place_sturm_shift(Vec1<const double>(r.lambda.data(), r.lambda.size()), nc, c.nroot, tol).shift;
        int below = 0;
        for (double x : mu)
            if (x > 1e-14 && 1.0 / x < shift) ++below;
        EXPECT_EQ(counted, below) << "shift " << shift;
        EXPECT_GE(below, c.nroot);
    }
}

// The block solutions shared out by a team of two and every factorisation
// on the environment's team: one thread's modes to rounding, the same
// status, and the factorisations' counts of negative pivots and the Sturm
// check's lines in the log the same to the unit; lumped masses (the block
// held on the massed rows) and consistent ones. The square frame, put a
// hair (8.4e-6 of a storey and of a bay) out of plumb and out of square,
// has pairs close enough to send the check after missing modes and the
// iteration on with fresh vectors.
TEST(BlockIteration, ATeamOfTwoGivesOneThreadsModesAndSturmCounts)
{
    struct Case { int bays, nroot, load_memb_mass; bool square; };
    const Case cases[] = {{6, 20, 0, false}, {6, 20, 1, false}, {5, 12, 0, true}};
    const int before = omp_get_max_threads();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bays << " bays, " << c.nroot << " modes, mass " << c.load_memb_mass
                                        << (c.square ? ", square" : ""));
        contest::Model m = contest::frame(c.bays, c.bays, 8, 1.0, false, 0);
        if (c.square) {
            for (int k = 1; k <= m.parameter.n_point; ++k) {
                con::NodeData& nd = m.nodes(k);
                nd.x = std::round(nd.x / 600.0) * 600.0 + 8.394e-6 * (nd.y + nd.z);
                nd.dof = nd.z == 0.0 ? std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1} : std::array<int32_t, 6>{};
                if (nd.z != 0.0) nd.node_mass = {1.0, 1.0};
            }
            contest::finish(m);
        }
        con::SKYLINE_HEIGHTS_CON(m.D, m.parameter, m.members, m.order);
        ASSERT_NE(m.layout().supernodal(), nullptr);
        const std::vector<double> M = contest::mass_store(m, 1, c.load_memb_mass);
        std::vector<BlockResult> runs;
        std::vector<std::vector<std::string>> counts;
        for (const int threads : {1, 2}) {
            omp_set_num_threads(threads);
            const std::string log = (testkit::scratch() / "log").string();
            recio::open(76, log, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
            runs.push_back(block_iteration(m, M, c.nroot, c.load_memb_mass, 1e-10, 500));
            recio::close(76);
            std::vector<std::string> lines;
            for (const std::string& l : testkit::lines_of(testkit::read_file(log)))
                if (l.find("Unstable number") != std::string::npos || l.find("STURM") != std::string::npos)
                    lines.push_back(l);
            counts.push_back(lines);
        }
        omp_set_num_threads(before);
        ASSERT_EQ(runs[0].status, 0);
        EXPECT_EQ(runs[1].status, runs[0].status);
        EXPECT_EQ(counts[1], counts[0]);
        EXPECT_GE(counts[0].size(), 2u);
        if (c.square) {
            EXPECT_NE(std::find_if(counts[0].begin(), counts[0].end(),
                                   [](const std::string& l) { return l.find("STURM") != std::string::npos; }),
                      counts[0].end());
        }
        for (int i = 0; i < c.nroot; ++i)
            EXPECT_NEAR(runs[1].lambda[i], runs[0].lambda[i], 1e-10 * runs[0].lambda[i]) << "mode " << i + 1;
    }
}

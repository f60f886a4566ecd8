// The static solver's eigen solvers in the kernel's order of the unknowns:
// a band problem numbered at random (a profile over nearly the whole
// matrix) solved as numbered, the reference, and held in reverse
// Cuthill-McKee's, Sloan's and the solvers' own order and in the supernodal
// kernel in AMD's and METIS's order: the vibration block
// iteration, the buckling form (B in skyline storage) and Lanczos give the
// same eigenvalues to 1e-10 and the same result code; LAPACK's dsygv on the
// dense pair, the independent reference, agrees with them. A frame in
// METIS's order solved by a team of two against one thread, and by one
// thread whatever OpenBLAS's own count.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <omp.h>

#include "statsolve/core/eigen/block_iteration.h"
#include "statsolve/core/eigen/lanczos.h"
#include "structure/tests/control/stat_fixture.h"
#include "structure/tests/eigen/eigen_fixture.h"
#include "structure/tests/eigen/eigen_frame_fixture.h"

// OpenBLAS's own thread count; absent from a BLAS without threads.
extern "C" int openblas_get_num_threads() __attribute__((weak));
extern "C" void openblas_set_num_threads(int) __attribute__((weak));

namespace {

using eigen_fixture::Problem;
using numeric::SkylineOrdering;

enum class Solver { vibration, buckling, lanczos };

struct Modes {
    int ierr = -1;
    std::vector<double> lambda;
    std::string log;
};

void solve_into(Modes& r, Solver s, Problem& p, const dyn::SkylineLayout& maxa, int nroot)
{
    const int n = p.n, nsky = static_cast<int>(p.K.size());
    const std::size_t nz = static_cast<std::size_t>(n);
    if (s == Solver::lanczos) {
        const int nc = 3 * nroot;
        r.lambda.assign(static_cast<std::size_t>(nc), 0.0);
        std::vector<double> X(nz * static_cast<std::size_t>(nc));
        statsolve::LANCZOS_REAL_STATIC(n, nsky, nc, p.K, p.M, maxa, r.lambda, Mat1<double>(X, nz, static_cast<std::size_t>(nc)),
                                       nroot, 1e-9, 30, 0, r.ierr);
        return;
    }
    const int nc = std::min(2 * nroot, nroot + 8), nnc = nc * (nc + 1) / 2;
    r.lambda.assign(static_cast<std::size_t>(nc), 0.0);
    std::vector<double> X(nz * static_cast<std::size_t>(nc)), tt(nz), w(nz), AR(nnc), BR(nnc),
        vec(static_cast<std::size_t>(nc) * nc), prev(nc), rtolv(nc), rpiv(nz), work(nz), rhs(nz),
        copy(static_cast<std::size_t>(nsky));
    std::vector<int32_t> top(nz);
    const Mat1<double> Xm(X, nz, static_cast<std::size_t>(nc));
    const Mat1<double> V(vec, static_cast<std::size_t>(nc), static_cast<std::size_t>(nc));
    if (s == Solver::buckling)
        statsolve::BUBUN_KUKAN_ITER_BUCKLING_STATIC(p.K, p.M, maxa, r.lambda, Xm, tt, w, AR, BR, V, prev, rtolv, n, nsky,
                                                    nroot, 1e-12, nc, nnc, 200, 1, r.ierr, 1, rpiv, top, work, rhs, copy);
    else
        statsolve::BUBUN_KUKAN_ITER_STATIC(p.K, p.M, maxa, r.lambda, Xm, tt, w, AR, BR, V, prev, rtolv, n, nsky, nroot,
                                           1e-12, nc, nnc, 200, 1, r.ierr, 0, rpiv, top, work, rhs, copy);
}

// The solution and the lines of its log.
Modes solve(Solver s, Problem p, const dyn::SkylineLayout& maxa, int nroot)
{
    statfix::LogCapture log(statfix::scratch());
    Modes r;
    solve_into(r, s, p, maxa, nroot);
    r.log = log.text();
    return r;
}

TEST(StaticEigenOrder, TheSolversOrderGivesTheNumberedOrdersEigenvalues)
{
    struct Case { const char* name; Solver solver; bool skyline_b; };
    const Case cases[] = {
        {"vibration block iteration", Solver::vibration, false},
        {"buckling block iteration", Solver::buckling, true},
        {"Lanczos", Solver::lanczos, false},
    };
    const int nroot = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Problem p = eigen_fixture::scrambled(eigen_fixture::banded(70, 4, c.skyline_b), 5);
        const std::vector<double> lapack = eigen_fixture::reference(p);
        const Modes ref = solve(c.solver, p, dyn::SkylineLayout(p.diag), nroot);
        ASSERT_EQ(ref.ierr, 0);
        // The buckling form finds the load factors 1 / μ of B φ = μ A φ:
        // the eigenvalues of the pair, lowest first, the same.
        for (int i = 0; i < nroot; ++i) EXPECT_NEAR(ref.lambda[i], lapack[i], 1e-8 * lapack[i]);
        for (const SkylineOrdering which :
             {SkylineOrdering::reverse_cuthill_mckee, SkylineOrdering::sloan, SkylineOrdering::amd, SkylineOrdering::metis,
              SkylineOrdering::best}) {
            SCOPED_TRACE(static_cast<int>(which));
            const eigen_fixture::Ordered o = eigen_fixture::in_order(p, which);
            ASSERT_FALSE(o.order.numbered());
            const Modes r = solve(c.solver, o.p, o.layout(), nroot);
            ASSERT_EQ(r.ierr, ref.ierr);
            for (int i = 0; i < nroot; ++i)
                EXPECT_NEAR(r.lambda[i], ref.lambda[i], 1e-10 * ref.lambda[i]) << "mode " << i + 1;
        }
    }
}

// The block solutions shared out by a team of two, the factorisations on
// the environment's team of two: one thread's eigenvalues to rounding, the
// same result code and the same count of negative pivots in the log. One
// thread is one thread for OpenBLAS too, as the team holds it to its
// caller's thread: with a count of its own OpenBLAS splits its sums
// otherwise, and the passes may go another way to the same modes (the
// test below).
TEST(StaticEigenOrder, ATeamOfTwoGivesOneThreadsEigenvalues)
{
    if (!openblas_get_num_threads || !openblas_set_num_threads) GTEST_SKIP() << "a BLAS without threads";
    const int blas_before = openblas_get_num_threads();
    openblas_set_num_threads(1);
    // tol: the relative difference allowed. The team's factor is one
    // thread's to rounding only; the block iteration's modes converge far
    // below 1e-10, but Lanczos's last ones only to about 1e-10 of their
    // value (mode 20 of this frame, whose shape enters the start through
    // rounding alone, lies 2e-11 from LAPACK's on one thread and 8e-11 on
    // a team), so such a factor moves them by as much.
    // every_check: the team makes the same Sturm checks as one thread.
    // Lanczos's mode 20 enters its start through rounding alone, so a
    // factor equal to one thread's to rounding may leave it to the Sturm
    // check, whose retry finds it: the team may check more often, but its
    // first and its final count are one thread's.
    struct Case { const char* name; Solver solver; double tol; bool every_check; };
    const Case cases[] = {{"vibration block iteration", Solver::vibration, 1e-10, true},
                          {"Lanczos", Solver::lanczos, 1e-9, false}};
    const eigen_fixture::Ordered o =
        eigen_fixture::in_order(eigen_fixture::steel_frame(6, 6, 10, 1.01), SkylineOrdering::metis);
    const dyn::SkylineLayout layout = o.layout();
    ASSERT_NE(layout.supernodal(), nullptr);
    const int before = omp_get_max_threads(), nroot = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Modes> runs;
        std::vector<std::vector<std::string>> counts;
        for (const int threads : {1, 2}) {
            omp_set_num_threads(threads);
            runs.push_back(solve(c.solver, o.p, layout, nroot));
            std::vector<std::string> lines;
            std::istringstream in(runs.back().log);
            for (std::string l; std::getline(in, l);)
                if (l.find("Unstable number") != std::string::npos) lines.push_back(l);
            counts.push_back(lines);
        }
        omp_set_num_threads(before);
        ASSERT_EQ(runs[0].ierr, 0);
        EXPECT_EQ(runs[1].ierr, runs[0].ierr);
        ASSERT_FALSE(counts[0].empty());
        ASSERT_FALSE(counts[1].empty());
        if (c.every_check) {
            EXPECT_EQ(counts[1], counts[0]);
        } else {
            EXPECT_EQ(counts[1].front(), counts[0].front());
            EXPECT_EQ(counts[1].back(), counts[0].back());
        }
        for (int i = 0; i < nroot; ++i)
            EXPECT_NEAR(runs[1].lambda[i], runs[0].lambda[i], c.tol * runs[0].lambda[i]) << "mode " << i + 1;
    }
    openblas_set_num_threads(blas_before);
}

// One thread of ours leaves OpenBLAS its own count, whose products split
// their sums by it: the frame's Lanczos run must give the same modes
// whatever that count. The frame's plan is symmetric about both its axes,
// and its modes of antisymmetric shapes (mode 20 at 1008.09 among them)
// are in the start of ones through rounding alone; at eleven threads that
// rounding left mode 20 out of a first pass that converged. The
// reference: LAPACK on the dense pair (its rotations carry no mass). On a
// machine of fewer cores OpenBLAS takes no more threads than it has, and
// the rows ask the same run again.
TEST(StaticEigenOrder, OneThreadsLanczosGivesTheModesWhateverOpenBlasCount)
{
    if (!openblas_get_num_threads || !openblas_set_num_threads) GTEST_SKIP() << "a BLAS without threads";
    const eigen_fixture::Problem frame = eigen_fixture::steel_frame(6, 6, 10, 1.01);
    const int nroot = 20;
    const int omp_before = omp_get_max_threads(), blas_before = openblas_get_num_threads();
    openblas_set_num_threads(4);   // the dense reduction of 2,940 unknowns, in about a second
    const std::vector<double> ref = eigen_fixture::reference_massless(frame, nroot);
    ASSERT_EQ(static_cast<int>(ref.size()), nroot);
    const eigen_fixture::Ordered o = eigen_fixture::in_order(frame, SkylineOrdering::metis);
    omp_set_num_threads(1);
    for (const int blas_threads : {1, 4, 11}) {   // 11: the count that lost mode 20
        SCOPED_TRACE(testing::Message() << "OpenBLAS threads " << blas_threads);
        openblas_set_num_threads(blas_threads);
        const Modes r = solve(Solver::lanczos, o.p, o.layout(), nroot);
        ASSERT_EQ(r.ierr, 0) << r.log;
        for (int i = 0; i < nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-8 * ref[i]) << "mode " << i + 1;
    }
    omp_set_num_threads(omp_before);
    openblas_set_num_threads(blas_before);
}

}  // namespace

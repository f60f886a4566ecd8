// The dynamic solver's eigen solvers in the kernel's order of the
// unknowns: a band problem numbered at random (a profile over nearly the
// whole matrix) solved as numbered, the reference, and held in reverse
// Cuthill-McKee's, Sloan's and the solvers' own order and in the supernodal
// kernel in AMD's and METIS's order. The same modes come
// out: eigenvalues to 1e-10, mode shapes to 1e-8 of their largest entry (up
// to their sign), the same result code; and LAPACK's dsygv on the dense
// pair, the independent reference, agrees with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/tests/eigen/eigen_fixture.h"

namespace {

using eigen_fixture::Problem;
using numeric::SkylineOrdering;

struct Modes {
    int code = -1;
    std::vector<double> lambda, X;
};

enum class Solver { block_mass_ratios, block_pseudo_random, lanczos };

Modes solve(Solver s, Problem p, const dyn::SkylineLayout& layout, int nroot)
{
    Modes r;
    const int n = p.n, nsky = static_cast<int>(p.K.size());
    if (s == Solver::lanczos) {
        const int nc = dyn::lanczos_vectors(nroot, 0.0);
        r.lambda.assign(nc, 0.0);
        r.X.assign(static_cast<std::size_t>(n) * nc, 0.0);
        const int mass_length = p.consistent ? nsky : n;
        dyn::LANCZOS_REAL(n, nsky, mass_length, nc, p.K, p.M, layout, r.lambda, Mat1<double>(r.X, n, nc), nroot, 1e-9,
                          30, p.consistent ? 1 : 0, 0, r.code);
        return r;
    }
    const int nc = dyn::block_vectors(nroot), nnc = nc * (nc + 1) / 2;
    r.lambda.assign(nc, 0.0);
    r.X.assign(static_cast<std::size_t>(n) * nc, 0.0);
    std::vector<double> work(n), ratio(n), AR(nnc), BR(nnc), ritz(nc * nc), prev(nc), change(nc);
    std::vector<double> rpiv(n), fwork(n), rhs(n), copy(nsky);
    std::vector<int32_t> first(n);
    const int ntype = s == Solver::block_pseudo_random ? 0 : 1;
    dyn::BUBUN_KUKAN_ITER(p.K, p.M, layout, r.lambda, Mat1<double>(r.X, n, nc), work, ratio, AR, BR,
                          Mat1<double>(ritz, nc, nc), prev, change, n, nsky, nroot, 1e-12, nc, nnc, 500, ntype, r.code,
                          p.consistent ? 1 : 0, rpiv, first, fwork, rhs, copy);
    return r;
}

TEST(EigenOrder, TheSolversOrderGivesTheNumberedOrdersModes)
{
    struct Case { const char* name; Solver solver; bool consistent; };
    const Case cases[] = {
        {"block iteration, mass ratios", Solver::block_mass_ratios, false},
        {"block iteration, mass ratios, consistent mass", Solver::block_mass_ratios, true},
        {"block iteration, pseudo-random start", Solver::block_pseudo_random, false},
        {"Lanczos", Solver::lanczos, false},
        {"Lanczos, consistent mass", Solver::lanczos, true},
    };
    const int nroot = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Problem p = eigen_fixture::scrambled(eigen_fixture::banded(80, 4, c.consistent), 11);
        const std::vector<double> lapack = eigen_fixture::reference(p);
        const Modes ref = solve(c.solver, p, dyn::SkylineLayout(p.diag), nroot);
        ASSERT_EQ(ref.code, 0);
        for (int i = 0; i < nroot; ++i) EXPECT_NEAR(ref.lambda[i], lapack[i], 1e-8 * lapack[i]);
        for (const SkylineOrdering which :
             {SkylineOrdering::reverse_cuthill_mckee, SkylineOrdering::sloan, SkylineOrdering::amd, SkylineOrdering::metis,
              SkylineOrdering::best}) {
            SCOPED_TRACE(static_cast<int>(which));
            const eigen_fixture::Ordered o = eigen_fixture::in_order(p, which);
            ASSERT_FALSE(o.order.numbered());
            // The random numbering's profile is what the order is there for
            // (a band of single unknowns suits the profile better than
            // supernodes, which still store less than the random profile).
            EXPECT_LT((o.order.supernodal() ? 1 : 3) * o.p.K.size(), p.K.size());
            const Modes r = solve(c.solver, o.p, o.layout(), nroot);
            ASSERT_EQ(r.code, ref.code);
            for (int i = 0; i < nroot; ++i) {
                EXPECT_NEAR(r.lambda[i], ref.lambda[i], 1e-10 * ref.lambda[i]) << "mode " << i + 1;
                const double* a = ref.X.data() + static_cast<std::size_t>(i) * p.n;
                const double* b = r.X.data() + static_cast<std::size_t>(i) * p.n;
                double dot = 0.0, big = 0.0, worst = 0.0;
                for (int k = 0; k < p.n; ++k) {
                    dot += a[k] * b[k];
                    big = std::max(big, std::abs(a[k]));
                }
                const double sign = dot < 0.0 ? -1.0 : 1.0;
                for (int k = 0; k < p.n; ++k) worst = std::max(worst, std::abs(a[k] - sign * b[k]));
                EXPECT_LE(worst, 1e-8 * big) << "mode " << i + 1;
            }
        }
    }
}

}  // namespace

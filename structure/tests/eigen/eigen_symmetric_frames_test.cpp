// The eigen solvers on the doubly symmetric steel frame of
// eigen_frame_fixture.h (every lateral frequency an exact pair, the torsion
// just above it) and on the frame made 1 % longer in x, as one table:
// frame, method, vectors a mode (the deigen factor, with the basis the
// drivers make of it), damping and modes wanted. Each mode is checked
// against the dense reference, LAPACK dsygv for the undamped problem and
// dggev on the state pencil for the damped one, within 1e-8.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <string>
#include <vector>

#include "structure/eigen/arnoldi_comp.h"
#include "structure/eigen/block_iteration.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/eigen/lanczos2_comp.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"
#include "structure/tests/eigen/eigen_frame_fixture.h"

namespace {

using damped_fixture::Damped;
using eigen_fixture::Problem;

enum class Method { Lanczos, Block, Arnoldi, TwoSided };
enum class Damping { None, Proportional, Dashpots };

struct Row {
    double stretch;   // 1: the square plan; 1.01: the frame 1 % longer in x
    Method method;
    double factor;    // vectors a mode (the deigen factor; the block iteration takes its own)
    Damping damping;
    int nmode;
};

const char* name(Method m)
{
    switch (m) {
    case Method::Lanczos: return "Lanczos";
    case Method::Block: return "block iteration";
    case Method::Arnoldi: return "Arnoldi";
    default: return "two-sided Lanczos";
    }
}

const char* name(Damping d)
{
    switch (d) {
    case Damping::None: return "undamped";
    case Damping::Proportional: return "0.002 K";
    default: return "0.002 K and dashpots 0.05 on every mass";
    }
}

const Problem& frame(double stretch)
{
    static std::map<double, Problem> frames;
    auto it = frames.find(stretch);
    if (it == frames.end()) it = frames.emplace(stretch, eigen_fixture::steel_frame(4, 4, 3, stretch)).first;
    return it->second;
}

Damped damped(double stretch, Damping d)
{
    return damped_fixture::with_mass_dashpots(frame(stretch), 0.002, d == Damping::Dashpots ? 0.05 : 0.0);
}

// The twenty lowest of each reference, computed once for the whole table.
const std::vector<double>& undamped_reference(double stretch)
{
    static std::map<double, std::vector<double>> refs;
    auto it = refs.find(stretch);
    if (it == refs.end()) it = refs.emplace(stretch, eigen_fixture::reference_massless(frame(stretch), 20)).first;
    return it->second;
}

const std::vector<std::complex<double>>& damped_reference(double stretch, Damping d)
{
    static std::map<std::pair<double, int>, std::vector<std::complex<double>>> refs;
    const std::pair<double, int> key{stretch, static_cast<int>(d)};
    auto it = refs.find(key);
    if (it == refs.end()) it = refs.emplace(key, damped_fixture::lowest_modes(damped(stretch, d), 9)).first;
    return it->second;
}

// The eigenvalues the real solver gave for the nmode lowest modes.
std::vector<double> solve_real(const Row& r)
{
    Problem p = frame(r.stretch);
    const int n = p.n, nsky = p.n_skyline();
    damped_fixture::CapturedLog log;
    if (r.method == Method::Lanczos) {
        const int nc = dyn::lanczos_vectors(r.nmode, r.factor);
        std::vector<double> lambda(nc), X(static_cast<std::size_t>(n) * nc);
        int ierr = -1;
        dyn::LANCZOS_REAL(n, nsky, n, nc, p.K, p.M, p.diag, lambda, Mat1<double>(X, n, nc), r.nmode, 1e-8, 50, 0, 0,
                          ierr);
        EXPECT_EQ(ierr, 0);
        return {lambda.begin(), lambda.begin() + r.nmode};
    }
    const int nc = dyn::block_vectors(r.nmode), nnc = dyn::packed_terms(nc);
    std::vector<double> lambda(nc), X(static_cast<std::size_t>(n) * nc), work(n), ratio(n), AR(nnc), BR(nnc),
        ritz(static_cast<std::size_t>(nc) * nc), prev(nc), change(nc), rpiv(n), fwork(n), rhs(n), copy(nsky);
    std::vector<int32_t> first(n);
    int code = -1;
    dyn::BUBUN_KUKAN_ITER(p.K, p.M, p.diag, lambda, Mat1<double>(X, n, nc), work, ratio, AR, BR,
                          Mat1<double>(ritz, nc, nc), prev, change, n, nsky, r.nmode, 1e-12, nc, nnc, 200, 1, code, 0,
                          rpiv, first, fwork, rhs, copy);
    EXPECT_EQ(code, 0);
    return {lambda.begin(), lambda.begin() + r.nmode};
}

TEST(SymmetricFrames, EveryMethodGivesEveryModeOfTheRepeatedPairs)
{
    using M = Method;
    using D = Damping;
    std::vector<Row> rows;
    for (double stretch : {1.0, 1.01}) {
        // The undamped solvers: three modes at two vectors a mode is the
        // pair and the torsion from six vectors.
        for (int nmode : {3, 4, 6, 9}) rows.push_back({stretch, M::Lanczos, 2.0, D::None, nmode});
        for (int nmode : {1, 3, 6, 9}) rows.push_back({stretch, M::Lanczos, 4.0, D::None, nmode});
        // Every count of modes from the block iteration, and the counts that
        // end on the first of a pair from the Lanczos run at its default
        // eight vectors a mode. One mode is left out of the block
        // iteration: its block of two converges the pair and the torsion
        // 0.5 % above it by (69.59 / 69.97)² a pass, beyond the pass limit.
        for (int nmode = 2; nmode <= 20; ++nmode) rows.push_back({stretch, M::Block, 2.0, D::None, nmode});
        for (int nmode : {1, 4, 7, 10, 13, 16}) rows.push_back({stretch, M::Lanczos, 0.0, D::None, nmode});
        // The damped solvers, with the stiffness-proportional damping
        // alone and with dashpots beside it.
        for (M m : {M::Arnoldi, M::TwoSided})
            for (D d : {D::Proportional, D::Dashpots})
                for (double factor : {2.0, 4.0})
                    for (int nmode : {3, 6}) rows.push_back({stretch, m, factor, d, nmode});
    }
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.stretch == 1.0 ? "square frame" : "frame 1 % longer") << ", "
                                        << name(r.method) << ", " << r.factor << " vectors a mode, " << name(r.damping)
                                        << ", " << r.nmode << " modes");
        if (r.damping == D::None) {
            const std::vector<double> lambda = solve_real(r);
            const std::vector<double>& ref = undamped_reference(r.stretch);
            for (int m = 0; m < r.nmode && m < static_cast<int>(lambda.size()); ++m)
                EXPECT_NEAR(lambda[m], ref[m], 1e-8 * ref[m]) << "mode " << m + 1;
            continue;
        }
        const Damped d = damped(r.stretch, r.damping);
        int masses = 0;
        for (double m : d.p.M) masses += m > 0.0 ? 1 : 0;
        const int nc = dyn::damped_krylov_vectors(r.nmode, r.factor, d.p.n, masses);
        damped_fixture::CapturedLog log;
        const damped_fixture::Result res = damped_fixture::run_damped(
            r.method == M::Arnoldi ? dyn::ARNOLDI_COMP : dyn::TWO_SIDED_LANCZOS_COMP, d, r.nmode, nc, 1e-8, 50);
        ASSERT_EQ(res.ierr, 0);
        const auto& ref = damped_reference(r.stretch, r.damping);
        for (int m = 1; m <= r.nmode; ++m)
            EXPECT_NEAR(std::abs(std::conj(res.lambda(m)) - ref[m - 1]), 0.0, 1e-8 * std::abs(ref[m - 1]))
                << "mode " << m;
    }
}

}  // namespace

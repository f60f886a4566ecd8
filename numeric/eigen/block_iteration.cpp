/*
 * Runs a subspace iteration for the lowest eigenpairs and supplies two helpers for the routines
 * that host it. Each pass projects the problem, lets the host solve the small one, sorts its
 * values and turns the block by the sorted eigenvectors. Passes repeat until the tested values
 * settle or the pass limit is reached; one final pass then leaves the Ritz vectors in the block,
 * and a Sturm count may send the loop back with fresh directions. KeptStiffness gives such counts
 * while K and its factor share storage, and mode_sums measures the finished modes.
 */
#include "numeric/eigen/block_iteration.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric/skyline_order.h"

namespace num {

void block_iteration(const BlockPassMatrices& m, const BlockIterationRun& run, BlockIterationHost& host)
{
    const int n = m.n, nc = static_cast<int>(run.block.cols()), nroot = run.nroot;
    const std::size_t nz = static_cast<std::size_t>(n), ncz = static_cast<std::size_t>(nc);
    const Mat1<double> block = run.block;
    Vec1<double> lambda = run.lambda, previous = run.previous, changes = run.changes;
    Mat1<double> Q = run.Q;
    // Before convergence the passes hold the block on the massed rows
    // (BlockPasses); the block is read through passes.full().
    BlockPasses passes(m, block);
    // The test takes lambda(1 … want) and, with the Sturm check, the
    // cluster that follows lambda(nroot) within its margin; after the check
    // found modes missing, besides retry.reached values below retry.target.
    int pass = 0, phase = 0, want = nroot, retries = 0;
    SturmRetry retry;
    for (;;) {
        // Phase 0 iterates and tests; 1 is the final pass after a passed test, 2 the one after the
        // limit. The count is not reset by a retry and includes final passes, so max_passes spans
        // all retries together.
        ++pass;
        // While iterating, the block is left as M X̄, the next right-hand sides; a final pass
        // keeps the solved vectors instead.
        passes.project(phase == 0, run.AR, run.BR);
        if (!host.solve_projected(run.AR, run.BR, Q, lambda)) {
            passes.full();
            host.stopped();
            return;
        }
        // Neighbour exchanges, repeated until a sweep makes none: 3, 1, 2 becomes 1, 2, 3 in one
        // sweep and the second ends the loop. It ends only if before() is never true for a pair
        // both ways round, so equal values must not count as before.
        for (bool exchanged = nc > 1; exchanged;) {
            exchanged = false;
            for (int i = 1; i <= nc - 1; ++i) {
                if (!host.before(lambda(i + 1), lambda(i))) continue;
                std::swap(lambda(i), lambda(i + 1));
                for (int r = 1; r <= nc; ++r) std::swap(Q(r, i), Q(r, i + 1));
                host.exchanged(i);
                exchanged = true;
            }
        }
        // Before convergence the block holds M X̄.
        const Mat1<const double> ritz(Q.data(), Q.rows(), ncz);
        // The columns of Q are in their final order by now, so column i of the new block belongs
        // to lambda(i).
        if (phase == 0)
            passes.times_massed(ritz);
        else
            passes.times_solved(ritz);

        if (phase != 0) {
            if (!host.finish(passes.full(), lambda, passes.spare())) return;
            const SturmMiss miss = check_block_sturm(
                lambda, nc, nroot, run.tol, [&](double shift, bool upper) { return host.count_below(shift, upper); });
            host.counted(miss);
            if (miss.missing <= 0) return;
            retry = plan_sturm_retry(miss, nc, run.tol);
            // With three retries allowed, a fourth check that still finds modes missing is final.
            const bool final = retries == BLOCK_STURM_RETRIES || !retry.possible;
            host.missing(miss, final);
            if (final) return;
            ++retries;
            want = retry.want;
            // The next project() solves with the factor again, so it must be back in place before
            // the loop continues.
            host.refactor();
            // The next pass's right-hand sides: M times the Ritz vectors,
            // the top columns fresh directions.
            std::vector<double>& product = passes.spare();
            product.resize(std::max(product.size(), nz * ncz));
            const Mat1<double> full = passes.full();
            mass_product_block(n, m.diag, m.mass_form, m.mass, full, Mat1<double>(product.data(), nz, ncz));
            std::copy_n(product.data(), nz * ncz, full.data());
            // This follows the copy, which would otherwise overwrite the fresh columns.
            refresh_pseudo_random(full, n, retry.fresh);
            // The next test compares against the final pass's values, whatever the host left in
            // previous.
            std::copy_n(lambda.data(), nc, previous.data());
            host.retrying();
            phase = 0;
            continue;
        }

        for (int i = 1; i <= nc; ++i) changes(i) = host.change(lambda(i), previous(i));
        int tested = nroot;
        // With want = 10 and a cluster that ends at 12, all of the values 1 to 12 must settle.
        if (run.sturm) tested = std::max(want, place_sturm_shift(lambda, nc, std::max(nroot, 1), run.tol).cluster_end);
        bool converged = true;
        for (int i = 1; i <= tested && i <= nc; ++i)
            if (!host.settled(changes(i), run.tol)) converged = false;
        // Settled values are not enough after a retry: as many as the plan asks for must also lie
        // below its target.
        if (retry.reached > 0 && count_below(lambda, nc, retry.target) < retry.reached) converged = false;
        if (converged) {
            host.converged(pass);
            phase = 1;
            continue;
        }
        // With max_passes = 16, pass 16 makes the last test and pass 17 is the final pass.
        if (pass < run.max_passes) {
            host.unconverged(pass, changes);
            std::copy_n(lambda.data(), nc, previous.data());
            continue;
        }
        host.gave_up(pass);
        phase = 2;
    }
}

// The layout is held by reference, so it must outlive this object.
KeptStiffness::KeptStiffness(int n, int n_skyline, const numeric::SkylineLayout& D, Vec1<double> stiffness,
                             Vec1<double> copy, int mass_form, Vec1<const double> mass, Vec1<double> rpiv,
                             Vec1<std::int32_t> first, std::function<int(Vec1<double>)> factor_logged)
    : n_(n), n_skyline_(n_skyline), D_(D), K_(stiffness), copy_(copy), mass_form_(mass_form), mass_(mass),
      rpiv_(rpiv), first_(first), factor_logged_(std::move(factor_logged))
{
}

void KeptStiffness::shifted(Vec1<double> a, double shift) const
{
    // When a is the copy itself, K is already there and only the mass term is subtracted. A lumped
    // mass touches the diagonal alone; a skyline mass changes every stored entry.
    const bool apart = a.data() != copy_.data();
    if (mass_form_ == 0) {
        if (apart) std::copy_n(copy_.data(), n_skyline_, a.data());
        for (int i = 1; i <= n_; ++i) a(D_.diagonal(i)) -= shift * mass_(i);
    } else if (apart) {
        for (int k = 1; k <= n_skyline_; ++k) a(k) = copy_(k) - shift * mass_(k);
    } else {
        for (int k = 1; k <= n_skyline_; ++k) a(k) -= shift * mass_(k);
    }
}

int KeptStiffness::count_below(double shift, bool upper)
{
    if (upper) {
        shifted(K_, shift);
        return factor_logged_(K_);
    }
    // K must go back to its place before the copy is shifted and factored, since the copy is its
    // only source here.
    restore();
    copy_shifted_ = true;
    shifted(copy_, shift);
    const numeric::SkylineFactor f =
        numeric::factor_skyline_ordered(n_, D_, copy_, rpiv_, first_, numeric::team_blocking());
    // Any status other than a completed factorisation is reported as −1, not as a count.
    return f.status == numeric::SkylineStatus::factored ? f.negative_pivots : -1;
}

void KeptStiffness::restore_after(const SturmMiss& miss)
{
    // Without a lower count the copy still holds K and K's place does not. After one it is the
    // other way round, and the copy is refilled only if modes are missing; otherwise it keeps the
    // shifted factor and can serve no further count.
    if (!copy_shifted_)
        restore();
    else if (miss.missing > 0)
        std::copy_n(K_.data(), n_skyline_, copy_.data());
    copy_shifted_ = false;
}

void KeptStiffness::restore() { std::copy_n(copy_.data(), n_skyline_, K_.data()); }

void mode_sums(int n, const numeric::SkylineLayout& D, Vec1<const double> K, int mass_form, Vec1<const double> mass,
               Mat1<const double> modes, Vec1<const double> lambda, std::vector<ModeSums>& out,
               std::vector<double>& work)
{
    const std::size_t nz = static_cast<std::size_t>(n), k = modes.cols();
    // Old results are dropped even when there are no modes, so out then comes back empty.
    out.assign(k, ModeSums{});
    if (k == 0) return;
    if (work.size() < nz * k) work.resize(nz * k);
    const Mat1<const double> phi(modes.data(), modes.rows(), k);
    numeric::skyline_product_block_ordered(n, D, K, phi, Mat1<double>(work.data(), nz, k));
    std::vector<double> mphi;
    if (mass_form != 0) {
        mphi.resize(nz * k);
        numeric::skyline_product_block_ordered(n, D, mass, phi, Mat1<double>(mphi, nz, k));
    }
    for (std::size_t j = 1; j <= k; ++j) {
        const double* kp = work.data() + (j - 1) * nz;
        // A null pointer marks the lumped mass, whose products are formed row by row below.
        const double* mp = mass_form != 0 ? mphi.data() + (j - 1) * nz : nullptr;
        const double lj = lambda(j);
        double kk = 0.0, s = 0.0, rr = 0.0, mm = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double p = modes(static_cast<std::size_t>(i), j);
            const double kv = kp[i - 1], mv = mp ? mp[i - 1] : mass(i) * p, r = kv - lj * mv;
            kk += kv * kv;
            s += p * kv;
            rr += r * r;
            mm += mv * p;
        }
        // The residual is scaled by the norm of K φ: rr = 4 and kk = 100 give 2 / 10 = 0.2. A mode
        // with K φ = 0 keeps the plain residual, which avoids a division by zero.
        out[j - 1] = {mm, s, kk != 0.0 ? std::sqrt(rr) / std::sqrt(kk) : std::sqrt(rr)};
    }
}

}  // namespace num

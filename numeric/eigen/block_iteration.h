// numeric/eigen/block_iteration.h, namespace num
// The block (subspace) iteration of the solvers' eigen analyses, written
// once: the passes over the whole block (BlockPasses), the order of the
// Ritz values, the test of their relative changes, the final pass, and
// after it the Sturm check at shifts clear of the eigenvalues found
// (check_block_sturm) with its retries from fresh vectors. Each solver's
// routine keeps what is its own: its start block and first
// factorisation, its projected solver with its messages and codes, its log
// lines and tables, and where its K waits while the factor takes its place.
// It hands those over as a BlockIterationHost.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "numeric/eigen/block_products.h"
#include "numeric/eigen/sturm_check.h"
#include "platform/num/array.h"

namespace num {

// Times the iteration goes on with fresh vectors after a Sturm check found
// modes missing, before it gives up.
constexpr int BLOCK_STURM_RETRIES = 3;

// The arrays and controls of one block iteration (nc vectors of n rows,
// nnc = nc (nc + 1) / 2).
struct BlockIterationRun {
    Mat1<double> block;      // n x nc. In: the start block, the first pass's right-hand sides. Out: the Ritz
                             // vectors of the final pass (the host's tables may scale them)
    Vec1<double> lambda;     // nc: the Ritz values of the last pass, in the host's order
    Vec1<double> previous;   // nc: those of the pass before (zero at entry); the host's tables may overwrite them
    Vec1<double> changes;    // nc: the relative changes at the last test
    Vec1<double> AR, BR;     // nnc each: the projected pair
    Mat1<double> Q;          // nc x nc: its eigenvectors
    int nroot = 0;           // the wanted modes, 1 <= nroot <= nc
    double tol = 0.0;        // the relative change at which they count as converged
    int max_passes = 0;      // passes that test at most
    // Whether the Sturm check follows the final pass. With it the test takes
    // besides the wanted values the cluster that follows lambda(nroot)
    // within the check's margin (place_sturm_shift), whose place the upper
    // shift must keep clear of.
    bool sturm = false;
};

// What a solver's routine gives the shared iteration. Every hook runs on
// the caller's thread, in the order the iteration needs it.
class BlockIterationHost {
public:
    virtual ~BlockIterationHost() = default;
    // The projected pair AR q = λ BR q of a pass: lambda(1 … nc) in any
    // order, the columns of Q the eigenvectors with qᵀ BR q = 1, the log's
    // lines and the routine's code as its solver gives them. False: what the
    // solver left is no eigenproblem and the run stops (stopped() follows,
    // with the block full again).
    virtual bool solve_projected(Vec1<double> AR, Vec1<double> BR, Mat1<double> Q, Vec1<double> lambda) = 0;
    virtual void stopped() {}
    // The order of the Ritz values: true when a goes before b (ascending).
    // Neighbours are exchanged, with their columns of Q, while a later one
    // goes before an earlier; exchanged(i) is told of each exchange of i and
    // i + 1.
    virtual bool before(double a, double b) const { return a < b; }
    virtual void exchanged(int /*i*/) {}
    // The relative change of a Ritz value from the last pass's, and whether
    // one counts as converged at the tolerance.
    virtual double change(double now, double before) const = 0;
    virtual bool settled(double change, double tol) const { return change <= tol; }
    // The test passed at `pass`: its lines. One more pass follows.
    virtual void converged(int pass) = 0;
    // The test failed at `pass`, below the limit: another pass follows.
    virtual void unconverged(int /*pass*/, Vec1<const double> /*changes*/) {}
    // The test failed at the pass limit: the lines and the code. One more
    // pass follows, and the tables after it.
    virtual void gave_up(int pass) = 0;
    // After the final pass: the tables of the modes block(:, 1 … nroot).
    // spare: the passes' storage, free now, at least n nc reals. True when
    // the Sturm check follows (run.sturm, and nothing went wrong).
    virtual bool finish(Mat1<double> block, Vec1<const double> lambda, std::vector<double>& spare) = 0;
    // The negative pivots of K − σ M (−1 when it is singular), with the
    // factorisation of the log's own at the upper shift; counted() follows
    // the check.
    virtual int count_below(double shift, bool upper) = 0;
    virtual void counted(const SturmMiss& /*miss*/) {}
    // Modes were found missing: the lines, and with final the code (the
    // iteration gives up on them).
    virtual void missing(const SturmMiss& miss, bool final) = 0;
    // The iteration goes on: K factored again in the place the passes read
    // it from (the log's own factorisation).
    virtual void refactor() = 0;
    virtual void retrying() {}
};

// block_iteration  The passes of `run` over the factor and mass of `m`
// until the test, the final pass and the Sturm check are through, or the
// host stops them. The passes' storage lives as long as the call.
void block_iteration(const BlockPassMatrices& m, const BlockIterationRun& run, BlockIterationHost& host);

// KeptStiffness  The Sturm counts of a block iteration whose K waits in a
// copy of its own in memory while its factor lies in K's place. The upper
// count writes K − σ M from the copy over the factor and factors it by the
// solver's own routine (which logs its count); the lower one, which comes
// only after it, gives K back first and factors the copy itself shifted in
// place, unlogged: K is written twice for the two counts, not three times.
// restore_after puts K in its place again, and where modes were missing
// leaves K in the copy too, for the retry's counts.
class KeptStiffness {
public:
    // stiffness, copy: n_skyline reals each on the layout D. factor_logged
    // factors its argument in place and returns its negative pivots, or −1
    // when a pivot is zero.
    KeptStiffness(int n, int n_skyline, const numeric::SkylineLayout& D, Vec1<double> stiffness,
                  Vec1<double> copy, int mass_form, Vec1<const double> mass, Vec1<double> rpiv,
                  Vec1<std::int32_t> first, std::function<int(Vec1<double>)> factor_logged);
    int count_below(double shift, bool upper);
    void restore_after(const SturmMiss& miss);
    // K := its copy.
    void restore();

private:
    // a := K − σ M (a and the copy may be one).
    void shifted(Vec1<double> a, double shift) const;

    int n_, n_skyline_;
    const numeric::SkylineLayout& D_;
    Vec1<double> K_, copy_;
    int mass_form_;
    Vec1<const double> mass_;
    Vec1<double> rpiv_;
    Vec1<std::int32_t> first_;
    std::function<int(Vec1<double>)> factor_logged_;
    bool copy_shifted_ = false;
};

// ModeSums  Of a mode φ with its eigenvalue λ, K and M: φᵀ M φ, φᵀ K φ and
// the error norm ‖K φ − λ M φ‖ / ‖K φ‖ (‖K φ − λ M φ‖ when K φ = 0).
struct ModeSums {
    double mass = 0.0, stiffness = 0.0, error = 0.0;
};

// mode_sums  The sums of modes(:, 1 … k) (n x k) with lambda(1 … k): K and
// M (mass_form 0 lumped, n terms; otherwise a skyline on D) multiply all k
// modes in one read each, K Φ into work (resized to n k when smaller), M Φ
// of a skyline M into storage of its own; a lumped M multiplies the modes
// term by term in the sums.
void mode_sums(int n, const numeric::SkylineLayout& D, Vec1<const double> K, int mass_form, Vec1<const double> mass,
               Mat1<const double> modes, Vec1<const double> lambda, std::vector<ModeSums>& out,
               std::vector<double>& work);

}  // namespace num

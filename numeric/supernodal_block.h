// numeric/supernodal_block.h, namespace numeric
// The supernodal kernel's block solution shared out by a team of threads
// (numeric/supernodal.h holds the kernel, its storage and the one-thread
// forms of the block routines).
#pragma once

#include <span>

#include "numeric/blas.h"
#include "numeric/supernodal.h"

namespace numeric {

// solve_supernodal_block_ordered  As the one-thread form, by a team of
// `threads` (at most OpenMP's thread limit; numeric/team.h). The top of the
// elimination tree (the supernodes from the root down into every subtree
// that holds more than half the work) is shared; the subtrees below it go
// whole, in groups that the threads claim as they come free, and are
// reduced side by side, each group sending what it takes off the top's
// rows to rows of its own. The top is then solved on the calling thread,
// and the groups are back-substituted side by side again. The split is the
// same for every team, one thread's included, and the groups' sums are
// added in the groups' order: the same result to the bit on any team and
// in every run. A small system, or a tree that does not split, is solved
// on the calling thread alone.
void solve_supernodal_block_ordered(const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                                    Mat1<const double> B, Mat1<double> X, int threads);

// BlockLanes  How many right-hand sides a register of the block solutions'
// own loops takes: `automatic` eight on the cores with AVX-512 (for more
// than four columns), else four, chosen at load time. Either gives the
// same result to the bit, so the choice is the program's to leave alone;
// tests ask for each to compare them. A core without AVX-512 takes four
// whatever is asked.
enum class BlockLanes { automatic, four, eight };
void solve_supernodal_block_ordered(const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                                    Mat1<const double> B, Mat1<double> X, int threads, BlockLanes lanes);

// solve_supernodal_block_rows  X = A⁻¹ B as solve_supernodal_block_ordered
// for a block B that is zero outside the unknowns `rows` (0-based in the
// unknowns' numbering, ascending), of which X̄ is wanted only: B and X hold
// those rows alone, rows.size() x k each, a frame's massed rows of M times
// a block. The solution is the full block's, the same to the bit, read on
// those rows.
void solve_supernodal_block_rows(const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                                 std::span<const int> rows, Mat1<const double> B, Mat1<double> X, int threads);

// block_solution_team  The team of the eigen solvers' block solutions: two
// where OpenMP's thread count and limit allow it. The subtrees of a
// frame's elimination tree below its shared top are one large and many
// small ones, so a third thread would find little to do.
int block_solution_team();

// TeamBlas  Held by an eigen solver for its whole run: while its block
// solutions and factorisations share their work out on a team of ours
// (block_solution_team() above 1), OpenBLAS runs every call on its
// caller's thread alone. OpenBLAS's own threads wait spinning for a while
// after every call: on a machine of two cores they take the cores from the
// team (a block iteration ran at a quarter of one thread's speed). With a
// team of one, OpenBLAS keeps its own count.
class TeamBlas : public blas::BlasThreads {
public:
    TeamBlas();
};

}  // namespace numeric

// numeric/eigen/block_products.h, namespace num
// Products of a tall block of vectors (n x nc, column after column) through
// BLAS, and the solution and projections of one pass of the block (subspace)
// iterations: a pass costs the solutions of K X̄ = M X and the products with
// the block, and all of them go for the whole block at once, which reads the
// factor of K twice per pass instead of twice per vector.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "numeric/skyline_order.h"
#include "numeric/sparse_symmetric.h"
#include "platform/num/array.h"

namespace num {

// X := X Q for the n x nc block X and the nc x nc matrix Q. work is resized
// to n nc and holds the product before it is copied back.
void times_small_in_place(Mat1<double> X, Mat1<const double> Q, std::vector<double>& work);

// packed_cross_products  P(packed_index(j, i, nc)) = xᵢᵀ yⱼ for
// 1 <= j <= i <= nc, the upper triangle of the packed nc x nc matrix, from
// one matrix product Xᵀ Y. X and Y have n rows and nc columns each.
// P     out   nc (nc + 1) / 2 terms.
// work  work  resized to nc nc.
void packed_cross_products(Mat1<const double> X, Mat1<const double> Y, Vec1<double> P,
                           std::vector<double>& work);

// The factor of K (numeric/skyline.h) and the mass matrix the pass reads.
struct BlockPassMatrices {
    int n = 0;                             // unknowns
    numeric::SkylineLayout diag;           // skyline layout of K (and of a skyline M)
    Vec1<const double> factor;             // factor_skyline's factor of K
    Vec1<const double> rpiv;               // its reciprocal pivots
    Vec1<const std::int32_t> first;        // its column tops
    int mass_form = 0;                     // 0: M lumped (n terms); otherwise skyline M on diag
    Vec1<const double> mass;
    int threads = 1;                       // the team of a supernodal solution (numeric/supernodal_block.h)
};

// mass_product_block  MX = M X for the n x k block X: M lumped (mass_form 0,
// n terms) or a skyline matrix on the layout diag, in the unknowns'
// numbering. X and MX must not overlap.
void mass_product_block(int n, const numeric::SkylineLayout& diag, int mass_form, Vec1<const double> mass,
                        Mat1<const double> X, Mat1<double> MX);

// block_pass_projections  The solution and projections of one pass:
// X̄ = K⁻¹ X for the whole block, AR = Xᵀ X̄ (AR(j, i) = xᵢᵀ x̄ⱼ) and
// BR = X̄ᵀ M X̄, both packed (upper triangle row by row, packed_index).
// X           in/out  n x nc. In: the right-hand sides (M times the block of
//                     the last pass, or the start block). Out: M X̄ when
//                     keep_mass_product, else X̄.
// AR, BR      out     nc (nc + 1) / 2 terms each.
// solved      work    n x nc; out: X̄.
// mass_terms  in      null, or the nonzeros of a mass matrix (mass_form not
//                     0) whose layout holds twice as many terms or more
//                     (numeric::SparseSymmetric::take_nonzeros_where_fewer),
//                     for the product with the mass.
void block_pass_projections(const BlockPassMatrices& m, Mat1<double> X, bool keep_mass_product, Vec1<double> AR,
                            Vec1<double> BR, Mat1<double> solved,
                            const numeric::SparseSymmetric* mass_terms = nullptr);

// times_small_massed  X := X Q as times_small_in_place, for X = M times a
// block: X is zero on the rows where a lumped M has no mass, they stay as
// they are, and only the rows with mass are formed, half the work on a
// frame whose rotations carry none. A skyline M, or a lumped one with mass
// on every row, takes times_small_in_place. work: resized as needed.
void times_small_massed(const BlockPassMatrices& m, Mat1<double> X, Mat1<const double> Q, std::vector<double>& work);

// BlockPasses  The passes of a block iteration over its block X (n x nc):
// the solution and projections of block_pass_projections and the product
// with the Ritz coefficients of times_small_massed. When a lumped M leaves
// rows without mass (a frame's rotations) and K's factor is supernodal, the
// block M X̄ Q those give before convergence is zero on those rows and is
// held on the massed rows alone: the passes that follow solve from them,
// take X̄ on them only (all that M X̄ and the projections read) and form
// the products over them, about half the rows of a frame; a start block
// that is zero off those rows is held from the first pass. A mass matrix
// is multiplied through its nonzeros alone where its layout holds twice as
// many terms or more (numeric::SparseSymmetric::take_nonzeros_where_fewer).
// X itself holds the block again once a pass that keeps no mass product
// asks for it, or full() does: the caller reads or writes X only through
// full() between passes.
class BlockPasses {
public:
    BlockPasses(const BlockPassMatrices& m, Mat1<double> X);
    // project  As block_pass_projections(m, X, keep_mass_product, AR, BR,
    // solved) with storage of its own for X̄.
    void project(bool keep_mass_product, Vec1<double> AR, Vec1<double> BR);
    // times_massed  After a pass that kept the mass product: the block :=
    // the block Q (nc x nc), as times_small_massed.
    void times_massed(Mat1<const double> Q);
    // times_solved  After a pass that kept no mass product: X := X̄ Q (Q
    // nc x nc), formed from the passes' own X̄ into X, without X̄ copied
    // into X first; the same product as times_small_in_place(full(), Q).
    void times_solved(Mat1<const double> Q);
    // full  X with every row of the block.
    Mat1<double> full();
    // spare  Storage of the passes free until the next pass: after one that
    // kept no mass product, once X̄ is in X (times_solved, full()), it
    // holds at least n nc terms, which a caller may use as work instead of
    // faulting in storage of its own.
    std::vector<double>& spare() { return solved_; }

private:
    // Whether every row of X that carries no mass is zero in every column.
    bool zero_off_massed_rows() const;

    const BlockPassMatrices& m_;
    Mat1<double> X_;
    // A mass matrix's nonzeros, taken once for all the passes where they
    // are at most half the terms its layout holds; empty otherwise.
    numeric::SparseSymmetric mass_terms_;
    bool sparse_mass_ = false;
    std::vector<int> rows_;        // the massed rows (0-based); empty: the block is never held
    bool held_ = false;            // the block lies in block_, not in X
    bool solved_in_X_ = true;      // false: after a pass that kept no mass product, X̄ lies in solved_ alone
    std::vector<double> block_;    // mr x nc: the block on the massed rows, then M X̄ on them
    std::vector<double> solved_;   // X̄: n x nc in a full pass, mr x nc in a held one
    std::vector<double> work_;
};

}  // namespace num

// numeric/eigen/krylov_basis.h, namespace num
// The orthogonalisation of a Krylov (Arnoldi) basis: each new vector of the
// operator is made orthogonal to the basis so far before it is normalised
// into the next column.
//
// Classical Gram-Schmidt over the whole basis at once (BLAS matrix-vector
// products), applied twice. One classical sweep in double loses
// orthogonality in proportion to the cancellation ‖w before‖ / ‖w after‖,
// which grows as the Ritz values converge; a second sweep brings the new
// vector back to orthogonality at the level of the rounding of double,
// whatever the cancellation ("twice is enough"). The two sweeps read the
// basis three times, in long contiguous runs the memory streams; a
// column-by-column modified sweep with extended-precision sums reads it
// twice but cannot use the vector units, and the rounding of the updated
// vector after each projection stays in the basis.
#pragma once

#include <vector>

#include "platform/num/array.h"

namespace num {

// orthogonalise_against_basis  w := (I − Q Qᵀ)(I − Q Qᵀ) w over the columns
// 1 … j of Q, the two sweeps' coefficients summed into h: h = Qᵀ w of the
// vector on entry, the column of the Hessenberg matrix above its
// subdiagonal. Returns ‖w‖₂ on exit (the subdiagonal term).
// Q  in      n x (at least j), columns 1 … j orthonormal; j >= 0 (0: w is
//            left as it is and only its length is returned).
// w  in/out  n reals, not overlapping Q.
// h  out     j reals.
double orthogonalise_against_basis(Mat1<const double> Q, int j, Vec1<double> w, Vec1<double> h);

// ArnoldiBasis  The Arnoldi process over a basis Q and its Hessenberg matrix
// H, with the same two classical sweeps per new vector as
// orthogonalise_against_basis but two reads of the basis per step, each in
// panels of whole columns that the memory streams. The second sweep of a
// new column is small (the first sweep leaves only rounding along the
// basis), so it is neither taken nor applied at once: the column is stored
// as the first sweep left it, the operator is applied to that, and the next
// step takes the column's second-sweep projection in the same read as the
// projections of the operator's image, then corrects the column in the
// same read as it updates the image. What the operator's image of the
// correction would add is known without applying the operator again:
// A Q_(j-1) = Q_j H, so the image of Q_(j-1) s is Q_j (H s), and
// subtracting H s from the projection coefficients gives the column of H
// that the corrected vector has. The difference from applying A to the
// corrected vector is A's departure from the Arnoldi relation (rounding)
// times the correction, far below the rounding of the result. When the
// first sweep cancels nearly all of a vector (a Krylov space closing, the
// next direction drawn from rounding noise), and for the last column, the
// second sweep is taken and applied at once, as in the plain form.
//
// Use: column 1 of Q holds the unit start vector; for j = 1 … nc apply the
// operator to operand(j) and pass its image to step(j, ·). After step nc
// the columns 1 … nc of Q are orthonormal and H(1 … j + 1, j) hold the
// Hessenberg matrix (below the subdiagonal H is not written). A new start
// vector in column 1 starts a new basis (restart()).
class ArnoldiBasis {
public:
    // Q  n x (at least nc) storage, column 1 the unit start vector.
    // H  nc x nc.
    ArnoldiBasis(Mat1<double> Q, Mat1<double> H, int nc);

    // Forgets any correction pending: column 1 holds a new unit start.
    void restart();

    // The vector the operator is applied to at step j: column j of Q as
    // it stands (before step j it may still lack its correction).
    Vec1<const double> operand(int j) const;

    // Step j (1 … nc, in order): w in, the operator's image of operand(j);
    // destroyed. Writes H(1 … j, j) (completed at step j + 1), for j < nc
    // H(j + 1, j) (at once or at step j + 1), and column j + 1 of Q.
    // Returns the length of the new vector (the subdiagonal term) after
    // both sweeps, or, when its second sweep waits for the next step,
    // after the first, which differs from it by rounding.
    // settle: the second sweep at once, so that after the step H(1 … j + 1,
    // 1 … j) and columns 1 … j + 1 of Q are complete, and the basis may end
    // at j (a caller that tests its Ritz pairs before going on).
    double step(int j, Vec1<double> w, bool settle = false);

    // From now on every step j writes column j of U (nc x nc, upper
    // triangular, 1 … j): operand(j) as it was when the operator was
    // applied to it, in terms of the finished columns, operand(j) = Q_j
    // U(1 … j, j). The operator's images W of the operands then give its
    // images of the finished basis, A Q = W U⁻¹, without applying it again.
    // U empty: none kept.
    void keep_operands(Mat1<double> U) { U_ = U; }

private:
    Mat1<double> Q_, H_;
    Mat1<double> U_;                  // kept operands' coefficients, when not empty
    int n_, nc_;
    bool pending_ = false;            // column j + 1 awaits its second sweep
    double length_ = 1.0;             // pending column: the length of the remainder it is stored for
    std::vector<double> s_, g_, u_, t_;   // work: second sweep, projections, H s, update coefficients
};

}  // namespace num

/*
 * Carries a lumped-mass eigenproblem through a full symmetric matrix: stiffness and masses are
 * summed, the matrix is scaled on both sides, solved, and its vectors scaled back. Both scaling
 * routines derive d afresh from m, so m must be complete before the first and unchanged until the
 * second.
 */
#include "structure/eigen/dense_path.h"

#include <cmath>

#include "structure/casefiles/message_log.h"
#include "numeric/eigen/dense_jacobi.h"

namespace dyn {

void JACOBI_DENSE_EIGEN(Mat1<double> A, const int& n, Vec1<double> d, Mat1<double> V, Vec1<double> r,
                        Vec1<double> b, Vec1<double> z, Vec1<double> w, int& converged)
{
    converged = num::cyclic_jacobi(A, n, d, V, r, b, z, w) ? 1 : 0;
    if (converged == 0) log_text(" エラー：ヤコビ法が収束しなかった。");
}

void ASSEMBLE_DENSE_STIFFNESS(Mat1<double> C, const int& n, const Array1<MemberData>& Member_data,
                              const int& memb, const Array1<MemberMatrix>& matrices)
{
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        for (int k = 1; k <= 12; ++k) {
            const int c = mb.end_unknown(k);
            if (c <= 0 || c > n) continue;
            for (int j = 1; j <= 12; ++j) {
                const int r = mb.end_unknown(j);
                // Both triangles are filled, since j and k each run over all 12 end freedoms.
                if (r > 0 && r <= n) C(r, c) += matrices(m)(j, k);
            }
        }
    }
}

void ADD_NODE_MASS_VECTOR(const int& s, Vec1<double> m, const Array1<NodeData>& Node_data, const int& node,
                          Vec1<const double> node_masses)
{
    for (int i = 1; i <= node; ++i) {
        const double x = node_masses(2 * (i - 1) + (s == 1 ? 1 : 2));
        for (int f = 1; f <= 3; ++f) {
            const int u = Node_data(i).dof(f);
            if (u > 0) m(u) += x;
        }
    }
}

namespace {

bool scale_factors(int n, Vec1<const double> m, Vec1<double> d)
{
    for (int i = 1; i <= n; ++i) {
        // Written as a negation so that a NaN mass is refused as well.
        if (!(m(i) > 0.0)) return false;
        d(i) = 1.0 / std::sqrt(m(i));
    }
    return true;
}

}  // namespace

void MASS_SCALE_MATRIX(Mat1<double> C, const int& n, Vec1<const double> m, Vec1<double> d, int& flag)
{
    flag = 0;
    if (n <= 0) return;
    if (!scale_factors(n, m, d)) {
        flag = 1;
        return;
    }
    // Masses 4 and 1 give d = 0.5 and 1, so a coupling of 6 becomes 3, in both triangles alike.
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) C(i, j) = d(i) * C(i, j) * d(j);
}

void MASS_SCALE_VECTORS(Mat1<double> X, const int& n, Vec1<const double> m, Vec1<double> d, int& flag)
{
    flag = 0;
    if (n <= 0) return;
    if (!scale_factors(n, m, d)) {
        flag = 1;
        return;
    }
    // The column count comes from X, so a partial set of vectors works too. A y of unit length
    // becomes a φ with φᵀMφ = 1.
    for (int j = 1; j <= static_cast<int>(X.cols()); ++j)
        for (int i = 1; i <= n; ++i) X(i, j) *= d(i);
}

}  // namespace dyn

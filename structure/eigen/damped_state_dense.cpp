/*
 * Scatters member stiffness and nodal masses directly into two full matrices. Each routine only
 * adds, so they may run in either order, and the upper-left block of B collects a share of the
 * damping from both.
 */
#include "structure/eigen/damped_state_dense.h"

#include "structure/casefiles/message_log.h"

namespace dyn {

void DAMPED_STIFFNESS_DENSE(const int& segment, Mat1<double> A, Mat1<double> B, const int& N,
                            const Array1<MemberData>& Member_data, const int& memb,
                            const Array1<MemberMatrix>& matrices, const NewmarkRecord& Newmark_P)
{
    const double aK = segment == 1 ? Newmark_P.alf1_2 : Newmark_P.alf2_2;
    log_format("(A,E12.4)", " 減衰項　剛性比例パラメータ", aK);
    const int n = N / 2;
    for (int m = 1; m <= memb; ++m) {
        const auto& e = Member_data(m).end_unknown;
        for (int j = 1; j <= 12; ++j) {
            const int q = e(j);
            // Numbers of zero or less have no row. One above n would land among the velocity rows
            // n + 1..N and put stiffness into the mass block.
            if (q <= 0 || q > n) continue;
            for (int i = 1; i <= 12; ++i) {
                const int p = e(i);
                if (p <= 0 || p > n) continue;
                A(p, q) -= matrices(m)(i, j);
                B(p, q) += aK * matrices(m)(i, j);
            }
        }
    }
}

void DAMPED_MASS_DENSE(const int& segment, const int& /*N*/, const int& n, Mat1<double> A, Mat1<double> B,
                       const Array1<NodeData>& Node_data, const int& node, Vec1<const double> node_masses,
                       const NewmarkRecord& Newmark_P)
{
    const double aM = segment == 1 ? Newmark_P.alf1_1 : Newmark_P.alf2_1;
    for (int k = 1; k <= node; ++k) {
        // Masses lie in pairs by node: node 3, segment 2 reads term 2 · 2 + 2 = 6.
        const double m = node_masses(2 * (k - 1) + (segment == 1 ? 1 : 2));
        for (int d = 1; d <= 3; ++d) {
            const int f = Node_data(k).dof(d);
            if (f <= 0 || f > n) continue;
            // With n = 10, unknown 4 has its velocity at 14.
            const int l = n + f;
            A(l, l) += m;
            B(f, l) += m;
            B(l, f) += m;
            B(f, f) += aM * m;
        }
    }
}

}  // namespace dyn

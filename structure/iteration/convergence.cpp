/*
 * Measures how far an iterate moved and adds the member terms of the implicit pass to a matrix and
 * a right-hand side. Those two additions pick the same factor by segment and leave out the same
 * members, so both sides of the equation carry matching stiffness damping. Unknown numbers count
 * from 1, and 0 marks a freedom without an equation. Nothing is kept between calls.
 */
#include "structure/iteration/convergence.h"

#include <cmath>

#include "structure/members/elastic_beam.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

int32_t CHECK_CONVERGENCE(const int32_t& iteration, const int32_t& node,
                          const Array1<NodeData>& nodes, const int32_t& n,
                          Vec1<const double> disp_new, Vec1<const double> disp_trial,
                          const NewmarkRecord& newmark, double* norm_out)
{
    double sum = 0.0, largest = 0.0;
    int32_t at_node = 0, at_freedom = 0;
    for (int32_t i = 1; i <= node; ++i) {
        for (int k = 1; k <= 6; ++k) {
            const int32_t u = nodes(i).dof(k);
            if (u == 0) continue;
            const double e = std::abs(disp_new(std::size_t(u)) - disp_trial(std::size_t(u)));
            sum += e;
            // A NaN change fails this comparison, so the logged position passes over it, while the
            // sum has already become NaN.
            if (e > largest) {
                largest = e;
                at_node = i;
                at_freedom = k;
            }
        }
    }
    // Changes of 0.002 and 0.004 with n = 3 give 0.002. With n = 0 and no unknowns, 0/0 is NaN and
    // the result is 1.
    const double norm = sum / double(n);
    if (norm_out) *norm_out = norm;
    log_format("(A,I4,A,2E12.4,A,2I4,A,E12.4)", " Iteration No.：", iteration, "   Err. Norm:", norm,
               newmark.eps_v, "   Max. Position：", at_node, at_freedom, "   Disp. :", largest);
    // Written so that a NaN norm fails the test.
    return norm <= newmark.eps_v ? 0 : 1;
}

void VEC_DIFF(const int32_t& n, Vec1<double> c, Vec1<const double> a, Vec1<const double> b)
{
    for (int32_t i = 1; i <= n; ++i) c(i) = a(i) - b(i);
}

void ASSEMBLE_TANGENT_IMPLICIT(const int32_t& segment, Vec1<double> matrix,
                               const Array1<MemberData>& members, const int32_t& memb,
                               const Array1<MemberMatrix>& initial,
                               const Array1<MemberMatrix>& tangent, const NewmarkRecord& newmark,
                               const numeric::SkylineLayout& diag)
{
    // Any segment other than 1 takes the second factor.
    const double c = newmark.delta_dt * (segment == 1 ? newmark.alf1_2 : newmark.alf2_2);
    for (int32_t m = 1; m <= memb; ++m)
        if (members(m).nm_damp == 0) ASSEMBLE_SKYLINE(matrix, members(m).end_unknown, diag, c, initial(m));
    // Members with a damper number are included here, unlike in the loop above.
    for (int32_t m = 1; m <= memb; ++m)
        ASSEMBLE_SKYLINE(matrix, members(m).end_unknown, diag, newmark.beta_dt2, tangent(m));
}

void SUBTRACT_STIFFNESS_DAMPING_FORCES(const int32_t& segment, Vec1<double> rhs,
                                       const Array1<MemberData>& members, const int32_t& memb,
                                       Vec1<const double> velocity,
                                       const Array1<MemberMatrix>& initial,
                                       const NewmarkRecord& newmark)
{
    const double a = segment == 1 ? newmark.alf1_2 : newmark.alf2_2;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        if (md.nm_damp != 0) continue;
        double v[12];
        // The factor is applied once here, and an end freedom without an unknown gets velocity 0,
        // so its column of K adds nothing.
        for (int j = 1; j <= 12; ++j)
            v[j - 1] = md.end_unknown(j) != 0 ? a * velocity(std::size_t(md.end_unknown(j))) : 0.0;
        const MemberMatrix& K = initial(m);
        for (int k = 1; k <= 12; ++k) {
            const int32_t u = md.end_unknown(k);
            if (u == 0) continue;
            double s = 0.0;
            for (int j = 1; j <= 12; ++j) s += K(k, j) * v[j - 1];
            // Subtracts in place because members meeting at a node share its unknowns and their
            // forces must accumulate.
            rhs(std::size_t(u)) -= s;
        }
    }
}

}  // namespace dyn

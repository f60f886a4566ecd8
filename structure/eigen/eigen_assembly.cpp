/*
 * Builds the stiffness and mass matrices of an eigenvalue problem, multiplies them by vectors and
 * tests the resulting modes for finite numbers. The layout D decides which couplings have a place:
 * a member or floor coupling outside it is logged and counted in refused, and the loop goes on, so
 * one run lists them all. Assembly adds to what the matrix already holds, so several contributions
 * can share one array. The products overwrite y instead.
 */
#include "structure/eigen/eigen_assembly.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "structure/members/elastic_beam.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

namespace {

// Adds v at the term coupling unknowns r and c of the symmetric skyline
// matrix; false (nothing added) when the term is not stored.
bool add_term(Vec1<double> A, const SkylineLayout& D, int r, int c, double v)
{
    if (!D.holds(r, c)) return false;
    A(D.address(r, c)) += v;
    return true;
}

// y = K x over the kernel's addresses, every vector in the kernel's order.
void skyline_times(const double* a, std::span<const int32_t> D, const double* x, double* y, int n)
{
    // Shifted pointers let x and y be indexed from 1, as the columns are.
    const double* xx = x - 1;
    double* yy = y - 1;
    // D[j] is the 1-based address of diagonal j. This pass assigns y, so y needs no clearing, but
    // x must not overlap it because x is read again below.
    for (int j = 1; j <= n; ++j) yy[j] = a[D[j] - 1] * xx[j];
    for (int j = 2; j <= n; ++j) {
        // With D[1] = 1, D[2] = 3 and D[3] = 4, column 2 has one off-diagonal term, a[1], in row
        // 1; column 3 has none and is skipped.
        const int c = D[j] - D[j - 1] - 1;   // off-diagonal terms of column j
        if (c <= 0) continue;
        const double* col = a + D[j - 1];    // rows j - c .. j - 1
        const int r0 = j - c;
        const double xj = xx[j];
        double s = 0.0;
        for (int k = 0; k < c; ++k) {
            // Only one triangle is stored, so each term serves twice: here as (row, j), and in s
            // as its mirror (j, row).
            yy[r0 + k] += col[k] * xj;
            s += col[k] * xx[r0 + k];
        }
        yy[j] += s;
    }
}

void refuse_member(int m, int& refused)
{
    ++refused;
    log_format("(A,I8)", " エラー：スカイライン外の項を持つ部材:", m);
}

}  // namespace

void MULT_MASS_VEC(const int& mass_form, Vec1<const double> M, Vec1<const double> x, Vec1<double> y,
                   const SkylineLayout& D, const int& n)
{
    if (mass_form == 0) {
        for (int k = 1; k <= n; ++k) y(k) = M(k) * x(k);
        return;
    }
    MULT_SKYLINE_VEC(M, x, y, D, n);
}

void MULT_SKYLINE_VEC(Vec1<const double> K, Vec1<const double> x, Vec1<double> y,
                      const SkylineLayout& D, const int& n)
{
    // Here the vectors are used as they are, with no copies; the last branch permutes both ways.
    if (D.numbered()) {
        skyline_times(K.data(), D.diag(), x.data(), y.data(), n);
        return;
    }
    if (D.supernodal()) {
        numeric::skyline_product_ordered(n, D, K, x, y);
        return;
    }
    // The kernel holds K in its own order: x goes in and y comes out
    // through it.
    std::vector<double> xk(static_cast<std::size_t>(std::max(n, 0))), yk(xk.size());
    D.to_kernel(n, x.data(), xk.data());
    skyline_times(K.data(), D.diag(), xk.data(), yk.data(), n);
    D.to_unknowns(n, yk.data(), y.data());
}

// Tests every coupling of the member before a single term is added, so a refused member leaves
// nothing half assembled.
bool member_in_profile(const Fixed1<int32_t, 12>& dof, const SkylineLayout& D)
{
    for (int i = 1; i <= 12; ++i) {
        const int h = dof(i);
        if (h <= 0) continue;
        if (!D.reaches(h)) return false;
        for (int c = 1; c <= 12; ++c) {
            const int k = dof(c);
            // An unknown k out of reach is passed over here because the outer loop rejects it at
            // its own turn; holds is asked only about reachable pairs.
            if (k > 0 && D.reaches(k) && !D.holds(k, h)) return false;
        }
    }
    return true;
}

void ASSEMBLE_ELEM_VECTORS(Vec1<double> S, const Array1<MemberData>& Member_data, const int& memb,
                           const Array1<MemberMatrix>& matrices, const SkylineLayout& D, int& refused)
{
    refused = 0;
    for (int m = 1; m <= memb; ++m) {
        if (!member_in_profile(Member_data(m).end_unknown, D)) {
            refuse_member(m, refused);
            continue;
        }
        ASSEMBLE_SKYLINE_1(S, Member_data(m).end_unknown, D, matrices(m));
    }
}

void ASSEMBLE_NODE_MASS_EIGEN(const int& segment, Vec1<double> M, const Array1<NodeData>& Node_data,
                              const int& node, Vec1<const double> node_masses, const SkylineLayout& D,
                              const int& skyline, int& refused)
{
    refused = 0;
    const int pick = segment == 1 ? 1 : 2;
    for (int i = 1; i <= node; ++i) {
        const NodeData& nd = Node_data(i);
        const double m = node_masses(2 * (i - 1) + pick);
        for (int f = 1; f <= 3; ++f) {
            const int u = nd.dof(f);
            if (u <= 0) continue;
            // A diagonal M is indexed by the unknown itself, a skyline M by the address of its
            // diagonal term.
            if (skyline == 0)
                M(u) += m;
            else
                M(D.diagonal(u)) += m;
        }
        // The floor terms below couple different unknowns, which a diagonal M has no place for.
        if (skyline == 0 || nd.floor_group == 0) continue;
        const int t = nd.dof(6);
        if (t <= 0) continue;
        const double a = nd.floor_offset(1), b = nd.floor_offset(2);
        // These are the terms of a mass m moving by u + aθ and v + bθ, θ being unknown t. With m =
        // 2, a = 3, b = 4 the diagonal gains 50 and the couplings 6 and 8.
        M(D.diagonal(t)) += m * (a * a + b * b);
        const int u = nd.dof(1), v = nd.dof(2);
        // Here refused counts terms, not nodes: a node with both couplings outside the profile
        // adds 2, while its diagonal terms stay in M.
        if (u > 0 && !add_term(M, D, u, t, m * a)) {
            ++refused;
            log_format("(A,I8)", " エラー：スカイライン外の剛床質量項 節点:", i);
        }
        if (v > 0 && !add_term(M, D, v, t, m * b)) {
            ++refused;
            log_format("(A,I8)", " エラー：スカイライン外の剛床質量項 節点:", i);
        }
    }
}

void ASSEMBLE_MEMBER_MASS_EIGEN(const int& segment, Vec1<double> M, const Array1<MemberData>& Member_data,
                                const int& memb, const Array1<MemberMatrix>& mass_matrices,
                                const SkylineLayout& D, const Array1<ElementData>& Element_data,
                                int& refused)
{
    refused = 0;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        const ElementData& el = Element_data(mb.nm_element);
        // Comes before the profile test, so a member whose element has no mass in this segment is
        // not counted as refused.
        if ((segment == 1 ? el.AM1 : el.AM2) == 0.0) continue;
        if (!member_in_profile(mb.end_unknown, D)) {
            refuse_member(m, refused);
            continue;
        }
        ASSEMBLE_SKYLINE_1(M, mb.end_unknown, D, mass_matrices(m));
    }
}

void LUMPED_MASS_MIDCOURSE(Vec1<double> M, const Array1<NodeData>& Node_data, const int& node,
                           Vec1<const double> node_masses)
{
    for (int i = 1; i <= node; ++i)
        for (int f = 1; f <= 3; ++f) {
            const int u = Node_data(i).dof(f);
            // Takes the second mass of each node's pair, and indexes M by unknown, so M must be
            // the diagonal form.
            if (u > 0) M(u) += node_masses(2 * (i - 1) + 2);
        }
}

bool finite_modes(const std::vector<double>& lambda, const std::vector<double>& vectors, int modes, int n)
{
    const auto count = static_cast<std::size_t>(std::max(modes, 0));
    // Only the leading modes are tested: 3 modes of 4 unknowns cover the first 12 terms. Shorter
    // arrays are read to their end, and zero or negative modes give true.
    const auto terms = std::min(vectors.size(), count * static_cast<std::size_t>(std::max(n, 0)));
    const auto finite = [](double v) { return std::isfinite(v); };
    if (std::all_of(lambda.begin(), lambda.begin() + std::min(count, lambda.size()), finite) &&
        std::all_of(vectors.begin(), vectors.begin() + terms, finite))
        return true;
    log_text(" エラー：固有値または固有ベクトルが有限の数値でない。");
    return false;
}

}  // namespace dyn

/*
 * Connects the console solvers' member tables to the numeric skyline kernel. The members' end
 * unknowns become cliques of twelve, the cliques give an order and the address table D, and the
 * summing, factoring, solving and multiplying routines then work through that layout.
 * ParameterRecord brings n_unknown and n_member in and carries n_skyline and n_sky_ave out. The
 * layout has to exist before member matrices are added, the sum must be complete before decomp_sky
 * overwrites it with its factor, and SKYLINE_SOLVE_CON needs that factor with its inv and m.
 */
#include "consolesolvers/common/skyline.h"

#include <algorithm>

#include "consolesolvers/common/log.h"
#include "numeric/skyline.h"
#include "numeric/skyline_order.h"

namespace con {

void ZERO_ARRAY_CON(Vec1<double> a, const std::size_t& n)
{
    std::fill(a.data(), a.data() + n, 0.0);
}

std::vector<int32_t> member_cliques(const ParameterRecord& parameter, const Array1<MemberData>& members)
{
    const int n = parameter.n_unknown;
    std::vector<int32_t> cliques(12 * static_cast<std::size_t>(std::max(parameter.n_member, 0)));
    for (int k = 1; k <= parameter.n_member; ++k)
        for (std::size_t s = 0; s < 12; ++s) {
            // Each member owns one block of twelve, zeros included: the first unknown of member 2
            // goes to index 12 * (2 - 1) + 0 = 12.
            const int32_t u = members(k).end_unknowns[s];
            cliques[12 * static_cast<std::size_t>(k - 1) + s] = u <= n ? u : 0;
        }
    return cliques;
}

namespace {

void heights_in_order(std::span<int32_t> D, ParameterRecord& parameter, const std::vector<int32_t>& cliques,
                      const SkylineOrder& order)
{
    const int n = parameter.n_unknown;
    D[0] = 0;
    // A refused layout is reported only through n_skyline = -1, so callers have to test it before
    // they use D or size storage from it.
    if (!numeric::layout_addresses(n, numeric::SkylineCliques{cliques, 12}, order, D)) {
        log("(A,I12)", " err: スカイライン行列の項数が多すぎる。未知数:", n);
        parameter.n_skyline = -1;
        parameter.n_sky_ave = 0;
        return;
    }
    parameter.n_skyline = D[n];
    // Integer division gives a truncated mean column height: 10 terms over 4 unknowns give 2.
    parameter.n_sky_ave = n > 0 ? parameter.n_skyline / n : 0;
    log("*", "n_skyline", parameter.n_skyline);
    log("*", "n_sky_ave", parameter.n_sky_ave);
}

}  // namespace

void SKYLINE_HEIGHTS_CON(std::span<int32_t> D, ParameterRecord& parameter,
                         const Array1<MemberData>& members)
{
    heights_in_order(D, parameter, member_cliques(parameter, members), SkylineOrder{});
}

void SKYLINE_HEIGHTS_CON(std::span<int32_t> D, ParameterRecord& parameter,
                         const Array1<MemberData>& members, SkylineOrder& order)
{
    const std::vector<int32_t> cliques = member_cliques(parameter, members);
    order = numeric::order_skyline(parameter.n_unknown, numeric::SkylineCliques{cliques, 12});
    heights_in_order(D, parameter, cliques, order);
    // The order is reset along with the failed table, so that no caller pairs a reordered layout
    // with an unusable D.
    if (parameter.n_skyline < 0) order = SkylineOrder{};
}

void ADD_MEMBER_SKYLINE_SCALED_CON(Vec1<double> s, const std::array<int32_t, 12>& unknowns,
                                   const SkylineLayout& D, const double& c,
                                   Mat1<const double> G)
{
    numeric::add_member_skyline_ordered(s, unknowns, D, c, G);
}

void ASSEMBLE_DENSE_STIFFNESS_CON(Mat1<double> F, const int& /*n*/, const Array1<MemberData>& members,
                                  const int& n_member, const std::vector<double>& stiffness)
{
    for (int k = 1; k <= n_member; ++k) {
        const auto& u = members(k).end_unknowns;
        const auto G = mat12(stiffness, k);
        for (int p = 1; p <= 12; ++p) {
            // 0 marks a restrained freedom, which has no row or column in F.
            if (u[p - 1] <= 0) continue;
            for (int q = 1; q <= 12; ++q) {
                if (u[q - 1] <= 0) continue;
                F(u[p - 1], u[q - 1]) += G(p, q);
            }
        }
    }
}

void decomp_sky(const int& n, const SkylineLayout& D, Vec1<double> S, Vec1<double> inv,
                Vec1<int32_t> m, Vec1<double>, int& negative, int& status)
{
    status = 0;
    negative = 0;
    // An empty system counts as factored: status and negative are both 0 by now.
    if (n <= 0) return;
    // The environment's team: the console solvers have no thread count of
    // their own.
    const numeric::SkylineFactor f = numeric::factor_skyline_ordered(n, D, S, inv, m, numeric::team_blocking());
    if (f.status != numeric::SkylineStatus::factored) {
        // A pivot that is no finite number stops the run as a zero one does.
        log("(A,I4)", " Near singular:", f.column);
        status = 1;
        return;
    }
    // Set only after a full factorization. On failure negative stays 0, so status must be tested
    // first.
    negative = f.negative_pivots;
    log("(A,I4)", " Unstable number:", negative);
}

void SKYLINE_SOLVE_CON(const int& n, const SkylineLayout& D, Vec1<const double> S,
                       Vec1<const double> inv, Vec1<const int32_t> m, Vec1<double> y,
                       Vec1<double> b, Vec1<double> x)
{
    if (n <= 0) return;
    numeric::solve_skyline_ordered(n, D, S, inv, m, b, y, x);
    // The copy comes after the solve because b is still the right-hand side until then.
    std::copy_n(y.data(), n, b.data());
}

void MULT_MASS_VEC_CON(const int& mode, Vec1<const double> M, Vec1<const double> x,
                       Vec1<double> y, const SkylineLayout& D, const int& n)
{
    if (mode == 0) {
        for (int i = 1; i <= n; ++i) y(i) = M(i) * x(i);
        return;
    }
    numeric::skyline_product_ordered(n, D, M, x, y);
}

}  // namespace con

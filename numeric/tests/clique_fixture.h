// numeric/tests/clique_fixture.h
// Graphs of members for the tests of the orders and kernels: nodes of a
// few freedoms each, members between node pairs as cliques of twelve (the
// solvers' own form), grids of them, and a random matrix on a graph
// assembled through a layout beside its dense twin.
#pragma once

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "numeric/skyline.h"
#include "numeric/skyline_order.h"
#include "numeric/supernodal.h"

namespace clique_fixture {

// Members of `dofs` freedoms per node between node pairs; node k holds
// unknowns dofs (k - 1) + 1 .. dofs k, or none when it is restrained. The
// cliques hold 12 entries each, as the solvers' members do (unused
// entries 0).
struct Graph {
    int n = 0;
    std::vector<std::int32_t> cliques;
    numeric::SkylineCliques view() const { return {cliques, 12}; }
};

inline Graph members_between(int nodes, int dofs, const std::vector<std::pair<int, int>>& pairs,
                             const std::vector<int>& restrained = {})
{
    Graph g;
    std::vector<int> first(static_cast<std::size_t>(nodes) + 1, 0);
    for (int k = 1; k <= nodes; ++k) {
        if (std::find(restrained.begin(), restrained.end(), k) != restrained.end()) continue;
        first[static_cast<std::size_t>(k)] = g.n + 1;
        g.n += dofs;
    }
    for (const auto& [a, b] : pairs) {
        std::array<std::int32_t, 12> c{};
        for (int d = 0; d < dofs; ++d) {
            c[static_cast<std::size_t>(d)] = first[static_cast<std::size_t>(a)] ? first[static_cast<std::size_t>(a)] + d : 0;
            c[static_cast<std::size_t>(6 + d)] = first[static_cast<std::size_t>(b)] ? first[static_cast<std::size_t>(b)] + d : 0;
        }
        g.cliques.insert(g.cliques.end(), c.begin(), c.end());
    }
    return g;
}

// A side x side x side lattice of nodes with members along the three
// directions, node (i, j, k) numbered 1 + i + side (j + side k).
inline std::vector<std::pair<int, int>> lattice_members(int side)
{
    const auto node = [side](int i, int j, int k) { return 1 + i + side * (j + side * k); };
    std::vector<std::pair<int, int>> pairs;
    for (int k = 0; k < side; ++k)
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) {
                if (i + 1 < side) pairs.push_back({node(i, j, k), node(i + 1, j, k)});
                if (j + 1 < side) pairs.push_back({node(i, j, k), node(i, j + 1, k)});
                if (k + 1 < side) pairs.push_back({node(i, j, k), node(i, j, k + 1)});
            }
    return pairs;
}

// A slender tower: floors of (bays + 1)^2 nodes, storeys + 1 of them,
// columns between floors and beams along both directions of every floor,
// numbered floor by floor, node (i, j, z) 1 + i + (bays + 1) (j + (bays + 1) z).
inline std::vector<std::pair<int, int>> tower_members(int bays, int storeys)
{
    const int line = bays + 1;
    const auto node = [line](int i, int j, int z) { return 1 + i + line * (j + line * z); };
    std::vector<std::pair<int, int>> pairs;
    for (int z = 0; z <= storeys; ++z)
        for (int j = 0; j < line; ++j)
            for (int i = 0; i < line; ++i) {
                if (z > 0) pairs.push_back({node(i, j, z - 1), node(i, j, z)});
                if (i + 1 < line) pairs.push_back({node(i, j, z), node(i + 1, j, z)});
                if (j + 1 < line) pairs.push_back({node(i, j, z), node(i, j + 1, z)});
            }
    return pairs;
}

// A p x q grid of nodes with members along both directions, node (i, j)
// numbered 1 + j + q i (long_side_first) or 1 + i + p j.
inline Graph grid(int p, int q, int dofs, bool long_side_first)
{
    auto node = [&](int i, int j) { return long_side_first ? 1 + j + q * i : 1 + i + p * j; };
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < p; ++i)
        for (int j = 0; j < q; ++j) {
            if (i + 1 < p) pairs.push_back({node(i, j), node(i + 1, j)});
            if (j + 1 < q) pairs.push_back({node(i, j), node(i, j + 1)});
        }
    return members_between(p * q, dofs, pairs);
}

// A symmetric matrix on the graph's pattern: random 12 x 12 member blocks
// made definite (diagonal 14 ± 1 against off-diagonal terms in ±1, half of
// each block), 10 on the diagonal of an unknown in no clique, less `shift`
// on every diagonal; held in a layout's storage
// and, beside it unless `dense` is false, dense in the unknowns' numbering
// (n x n, column-major).
struct Assembled {
    std::vector<std::int32_t> diag;
    std::vector<double> a;
    std::vector<double> dense;
};

inline Assembled assemble(const Graph& g, const numeric::SkylineOrder& order, double shift, bool dense = true)
{
    Assembled s;
    const int n = g.n;
    s.diag.assign(static_cast<std::size_t>(n) + 1, 0);
    if (!numeric::layout_addresses(n, g.view(), order, s.diag)) return s;
    s.a.assign(static_cast<std::size_t>(s.diag[static_cast<std::size_t>(n)]), 0.0);
    if (dense) s.dense.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
    const numeric::SkylineLayout layout(s.diag, order);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> G(144);
    const std::size_t count = g.cliques.size() / 12;
    for (std::size_t c = 0; c < count; ++c) {
        for (int p = 1; p <= 12; ++p)
            for (int q = 1; q <= p; ++q) G[(p - 1) + 12 * (q - 1)] = G[(q - 1) + 12 * (p - 1)] = u(rng);
        for (int p = 1; p <= 12; ++p) G[(p - 1) * 13] = 14.0 + u(rng);
        const std::span<const std::int32_t, 12> e(g.cliques.data() + 12 * c, 12);
        numeric::add_member_skyline_ordered(s.a, e, layout, 0.5, Mat1<const double>(G.data(), 12, 12));
        for (int p = 0; p < 12 && dense; ++p)
            for (int q = 0; q < 12; ++q)
                if (e[p] > 0 && e[q] > 0)
                    s.dense[static_cast<std::size_t>(e[p] - 1) + static_cast<std::size_t>(n) * (e[q] - 1)] +=
                        0.5 * G[static_cast<std::size_t>(p) + 12 * static_cast<std::size_t>(q)];
    }
    std::vector<char> coupled(static_cast<std::size_t>(n) + 1, 0);
    for (const std::int32_t e : g.cliques)
        if (e > 0) coupled[static_cast<std::size_t>(e)] = 1;
    for (int k = 1; k <= n; ++k) {
        const double d = (coupled[static_cast<std::size_t>(k)] ? 0.0 : 10.0) - shift;
        s.a[static_cast<std::size_t>(layout.diagonal(k)) - 1] += d;
        if (dense) s.dense[static_cast<std::size_t>(k - 1) * (n + 1)] += d;
    }
    return s;
}

// f(at) for the place of every term of a supernodal factor the kernel
// reads (each supernode's lower triangle; above the diagonal of a block
// nothing is read).
template <class F>
void each_factor_term(const numeric::SupernodalPattern& p, F f)
{
    for (int s = 0; s < p.supernodes; ++s)
        for (int j = 0; j < p.width(s); ++j)
            for (int i = j; i < p.height(s); ++i)
                f(static_cast<std::size_t>(p.value_start[static_cast<std::size_t>(s)]) +
                  static_cast<std::size_t>(p.height(s)) * static_cast<std::size_t>(j) + static_cast<std::size_t>(i));
}

// The largest difference between two factors of one supernodal pattern
// over the terms the kernel reads, and between two sets of pivots given as
// their reciprocals (rpiv).
inline double factor_difference(const numeric::SupernodalPattern& p, const std::vector<double>& a,
                                const std::vector<double>& b)
{
    double most = 0.0;
    each_factor_term(p, [&](std::size_t at) { most = std::max(most, std::abs(a[at] - b[at])); });
    return most;
}
inline double pivot_difference(const std::vector<double>& rpiv_a, const std::vector<double>& rpiv_b)
{
    double most = 0.0;
    for (std::size_t k = 0; k < rpiv_a.size(); ++k) most = std::max(most, std::abs(1.0 / rpiv_a[k] - 1.0 / rpiv_b[k]));
    return most;
}

// The spread that another order of a factor's sums may show, from how far
// one thread's factor of the graph's matrix (assemble, with `shift`) moves
// when each term of the matrix moves by at most one unit in its last
// place: a hundred times that, as every sum of the factor rounds where the
// perturbation changes the terms once. A definite factor keeps it near the
// rounding of its terms; a factor shifted into the spectrum, without
// pivoting, magnifies it many times over (there a team's sums, ordered
// otherwise, differed from one thread's by up to 1.5 times the move).
// The largest factor and pivot differences.
struct Sensitivity {
    double factor = 0.0, pivots = 0.0;
};
inline Sensitivity rounding_sensitivity(const Graph& g, const numeric::SkylineOrder& order, double shift)
{
    Assembled plain = assemble(g, order, shift, false), moved = plain;
    for (std::size_t i = 0; i < moved.a.size(); ++i)
        moved.a[i] *= 1.0 + 2.2e-16 * (static_cast<double>((i * 2654435761u) % 3) - 1.0);
    const numeric::SkylineLayout layout(plain.diag, order);
    const std::size_t n = static_cast<std::size_t>(g.n);
    std::vector<double> r1(n), r2(n);
    std::vector<std::int32_t> f1(n), f2(n);
    numeric::SkylineBlocking one;
    one.threads = 1;
    numeric::factor_skyline_ordered(g.n, layout, plain.a, r1, f1, one);
    numeric::factor_skyline_ordered(g.n, layout, moved.a, r2, f2, one);
    Sensitivity out;
    out.pivots = 100.0 * pivot_difference(r1, r2);
    if (layout.supernodal()) out.factor = 100.0 * factor_difference(*layout.supernodal(), plain.a, moved.a);
    return out;
}

// The largest magnitude of a matrix's terms.
inline double largest(const std::vector<double>& a)
{
    double most = 0.0;
    for (const double v : a) most = std::max(most, std::abs(v));
    return most;
}

}  // namespace clique_fixture

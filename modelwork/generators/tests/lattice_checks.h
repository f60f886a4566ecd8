// Checks every generated model must pass whatever its shape: members join
// two distinct existing nodes, none is there twice, none has zero length,
// no two nodes coincide.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "modelwork/store/model_store.h"

namespace genfix {

// Widening one factor to double makes each product and the sum double, although the coordinate
// differences may be float.
inline double distance(const mw::NodeRecord& a, const mw::NodeRecord& b)
{
    return std::sqrt(double(a.x - b.x) * (a.x - b.x) + double(a.y - b.y) * (a.y - b.y) +
                     double(a.z - b.z) * (a.z - b.z));
}

// An empty model passes, so callers must first make sure that generation succeeded.
inline void expect_sound_lattice(const mw::ModelStore& s)
{
    const int n = s.counts.n_node;
    std::set<std::pair<int, int>> seen;
    for (int m = 1; m <= s.counts.n_member; ++m) {
        const mw::MemberRecord& r = s.member(m);
        SCOPED_TRACE(m);
        // These range checks are fatal because the numbers index the node records just below.
        ASSERT_GE(r.i_node, 1);
        ASSERT_LE(r.i_node, n);
        ASSERT_GE(r.j_node, 1);
        ASSERT_LE(r.j_node, n);
        EXPECT_NE(r.i_node, r.j_node);
        EXPECT_GT(distance(s.node(r.i_node), s.node(r.j_node)), 1e-3);
        // Ordering each pair makes 3-8 and 8-3 the same key, so a member repeated in reverse is
        // caught too.
        EXPECT_TRUE(seen.insert({std::min(r.i_node, r.j_node), std::max(r.i_node, r.j_node)}).second)
            << "member " << m << " repeats " << r.i_node << "-" << r.j_node;
        EXPECT_GT(r.clear_length[0], 1e-3f);
    }
    // Compares every pair, including nodes that no member joins; 121 nodes make 7260 comparisons.
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) EXPECT_GT(distance(s.node(a), s.node(b)), 1e-2) << a << " " << b;
}

// Turning the model by 60 degrees about the vertical axis maps its nodes
// onto its nodes and its members onto its members.
inline void expect_sixfold(const mw::ModelStore& s, int n_nodes, int n_members)
{
    // Cosine and sine of 60 degrees.
    const double c = 0.5, sn = std::sqrt(3.0) / 2;
    // Maps each node to the node found at its turned position, with 0 for none; a crown on the
    // axis maps to itself. Members are looked up through it, so n_nodes must cover every node
    // number they use.
    std::vector<int> image(std::size_t(n_nodes + 1), 0);
    for (int k = 1; k <= n_nodes; ++k) {
        const mw::NodeRecord& r = s.node(k);
        const double x = c * r.x - sn * r.y, y = sn * r.x + c * r.y;
        for (int j = 1; j <= n_nodes; ++j)
            if (std::hypot(s.node(j).x - x, s.node(j).y - y) < 0.05 && std::fabs(s.node(j).z - r.z) < 0.05)
                image[std::size_t(k)] = j;
        ASSERT_NE(image[std::size_t(k)], 0) << "node " << k << " has no image";
    }
    std::set<std::pair<int, int>> bars;
    for (int m = 1; m <= n_members; ++m)
        bars.insert({std::min(s.member(m).i_node, s.member(m).j_node), std::max(s.member(m).i_node, s.member(m).j_node)});
    // One direction is enough: the turn sends different bars to different bars, so if all land in
    // this finite set they fill it.
    for (const auto& [i, j] : bars) {
        const int a = image[std::size_t(i)], b = image[std::size_t(j)];
        EXPECT_TRUE(bars.count({std::min(a, b), std::max(a, b)})) << i << "-" << j;
    }
}

// Looks only at the three translations, and a tie to another node counts as a support. The numbers
// come out in ascending order, which callers compare against.
inline std::vector<int> supported_nodes(const mw::ModelStore& s)
{
    std::vector<int> out;
    for (int k = 1; k <= s.counts.n_node; ++k)
        if (s.node(k).fixity[0] != 0 || s.node(k).fixity[1] != 0 || s.node(k).fixity[2] != 0) out.push_back(k);
    return out;
}

// Sets the growth steps before any generator sees the store.
inline mw::ModelStore fresh_store()
{
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    return s;
}

}  // namespace genfix

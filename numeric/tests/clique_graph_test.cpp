// The grouped graph of cliques against a grouping by brute force: unknowns
// alike when the sets of cliques that list them are equal, two groups
// adjacent when one clique lists both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "numeric/clique_graph.h"
#include "numeric/tests/clique_fixture.h"

namespace {

struct Reference {
    std::vector<std::vector<std::int32_t>> groups;   // ascending by first unknown, each ascending
    std::vector<std::set<int>> adjacent;            // by group
    std::vector<std::int32_t> isolated;
};

Reference by_brute_force(int n, const std::vector<std::int32_t>& entries, int size)
{
    const std::size_t count = entries.size() / static_cast<std::size_t>(size);
    std::vector<std::set<std::size_t>> in(static_cast<std::size_t>(n) + 1);
    for (std::size_t c = 0; c < count; ++c)
        for (int s = 0; s < size; ++s) {
            const std::int32_t u = entries[c * static_cast<std::size_t>(size) + static_cast<std::size_t>(s)];
            if (u >= 1 && u <= n) in[static_cast<std::size_t>(u)].insert(c);
        }
    Reference r;
    std::map<std::set<std::size_t>, int> group_of_set;
    std::vector<int> group(static_cast<std::size_t>(n) + 1, -1);
    for (int u = 1; u <= n; ++u) {
        const std::set<std::size_t>& s = in[static_cast<std::size_t>(u)];
        if (s.empty()) {
            r.isolated.push_back(u);
            continue;
        }
        auto [it, fresh] = group_of_set.emplace(s, static_cast<int>(r.groups.size()));
        if (fresh) r.groups.emplace_back();
        r.groups[static_cast<std::size_t>(it->second)].push_back(u);
        group[static_cast<std::size_t>(u)] = it->second;
    }
    r.adjacent.resize(r.groups.size());
    for (std::size_t c = 0; c < count; ++c)
        for (int s = 0; s < size; ++s)
            for (int t = 0; t < size; ++t) {
                const std::int32_t u = entries[c * static_cast<std::size_t>(size) + static_cast<std::size_t>(s)];
                const std::int32_t v = entries[c * static_cast<std::size_t>(size) + static_cast<std::size_t>(t)];
                if (u < 1 || u > n || v < 1 || v > n) continue;
                const int a = group[static_cast<std::size_t>(u)], b = group[static_cast<std::size_t>(v)];
                if (a != b) r.adjacent[static_cast<std::size_t>(a)].insert(b);
            }
    return r;
}

TEST(GroupGraph, GroupsTheUnknownsOfEqualCliquesAsBruteForceDoes)
{
    struct Case {
        const char* name;
        int n;
        std::vector<std::int32_t> entries;
        int size;
    };
    std::vector<Case> cases;
    const clique_fixture::Graph grid = clique_fixture::grid(4, 5, 6, true);
    cases.push_back({"grid of six freedoms a node", grid.n, grid.cliques, 12});
    // A restrained node (entries 0), two nodes of no member, and a member
    // with only some freedoms of its nodes.
    std::vector<std::pair<int, int>> pairs{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 4}, {6, 7}};
    clique_fixture::Graph parts = clique_fixture::members_between(9, 6, pairs, {3});
    parts.cliques.insert(parts.cliques.end(), {1, 2, 0, 0, 0, 0, 13, 14, 0, 0, 0, 0});
    cases.push_back({"restrained node, free nodes, part of a node's freedoms", parts.n, parts.cliques, 12});
    // Cliques of four that list an unknown twice, and entries past n or
    // below 1 that couple nothing; unknowns numbered out of their groups'
    // order.
    cases.push_back({"repeated and foreign entries", 11,
                     {5, 1, 5, 9, 1, 5, 12, 9, 3, 7, 3, -2, 7, 3, 0, 3, 2, 8, 2, 8, 6, 4, 10, 6, 9, 3, 9, 0},
                     4});
    // Nodes listed twice in a clique, once apart, where no clique splits a
    // group (each group a clique meets lies in it whole), then the same
    // with one clique that does split one.
    cases.push_back({"nodes listed twice, no group split", 8,
                     {1, 2, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0, 1, 2, 3, 4, 1, 2, 7, 8, 5, 6, 7, 8, 5, 6, 1, 2, 5, 6},
                     6});
    cases.push_back({"nodes listed twice, one group split", 8,
                     {1, 2, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0, 1, 2, 3, 4, 1, 2, 7, 8, 5, 6, 7, 8, 5, 6, 1, 2, 5, 0},
                     6});
    // Cliques of many runs each (every entry another group than the one
    // before), more than the room first given to the runs' first entries:
    // single unknowns that cliques then list in turn, whole, and the halves
    // of a group that cliques split.
    {
        // Eight unknowns alone, then cliques that list 1-4, 5-8 and 1, 5 in
        // turn: the runs of the last come after the room has grown.
        std::vector<std::int32_t> turns;
        for (int u = 1; u <= 8; ++u) turns.insert(turns.end(), 12, u);
        for (int k = 0; k < 12; ++k) turns.push_back(1 + k % 4);
        for (int k = 0; k < 12; ++k) turns.push_back(5 + k % 4);
        for (int k = 0; k < 12; ++k) turns.push_back(k % 2 == 0 ? 1 : 5);
        cases.push_back({"many runs a clique, no group split", 8, turns, 12});
        std::vector<std::int32_t> halves;
        for (int k = 0; k < 12; ++k) halves.push_back(1 + 2 * k);
        for (int k = 0; k < 12; ++k) halves.push_back(2 + 2 * k);
        for (int k = 0; k < 24; ++k) halves.push_back(1 + k);
        cases.push_back({"many runs a clique, groups split", 24, halves, 12});
    }
    // Unknowns numbered in turn that do not all share a group: a clique
    // lists 1-6 after another split 3 off them, and 7-11 after one split
    // 10 off; runs that end at the last unknown or at the clique's end,
    // and one listed backwards.
    cases.push_back({"unknowns in turn of other groups", 11,
                     {1, 2, 3, 4, 5, 6, 3, 7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6, 10, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 0},
                     6});
    cases.push_back({"unknowns in turn to the last one and the clique's end", 7,
                     {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 3, 4, 5, 6},
                     5});
    // A clique that begins in what stays of a group the clique before it
    // split.
    cases.push_back({"a clique beginning in the rest of a split group", 6, {1, 2, 3, 4, 1, 2, 0, 0, 3, 5, 0, 6}, 4});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const numeric::CliqueGraph g = numeric::group_graph(c.n, {c.entries, c.size});
        const Reference r = by_brute_force(c.n, c.entries, c.size);
        ASSERT_EQ(g.vertices, static_cast<int>(r.groups.size()));
        EXPECT_EQ(g.isolated, r.isolated);
        for (int v = 0; v < g.vertices; ++v) {
            const std::vector<std::int32_t> members(g.members.begin() + g.member_start[static_cast<std::size_t>(v)],
                                                    g.members.begin() + g.member_start[static_cast<std::size_t>(v) + 1]);
            EXPECT_EQ(members, r.groups[static_cast<std::size_t>(v)]) << "vertex " << v;
            const std::vector<int> row(g.adjacent.begin() + g.start[static_cast<std::size_t>(v)],
                                       g.adjacent.begin() + g.start[static_cast<std::size_t>(v) + 1]);
            const std::set<int>& want = r.adjacent[static_cast<std::size_t>(v)];
            EXPECT_EQ(row, std::vector<int>(want.begin(), want.end())) << "vertex " << v;
        }
    }
}

}  // namespace

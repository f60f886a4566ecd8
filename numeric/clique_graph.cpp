// numeric/clique_graph.cpp
#include "numeric/clique_graph.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace numeric {

CliqueGraph group_graph(int n, const SkylineCliques& q)
{
    const std::size_t count = q.size > 0 ? q.unknowns.size() / static_cast<std::size_t>(q.size) : 0;

    // Partition refinement: every clique splits each group it meets into the
    // part inside it and the part outside; what stays together lies in the
    // same cliques. Group 0 keeps the unknowns of no clique. A group made by
    // clique c is marked as met by c with itself as its part, so an unknown
    // listed twice in c stays where its first entry put it.
    // Eight bytes a group: the table is written once through, and each of
    // its fresh pages costs a fault that outweighs the work done in it. The
    // cliques' numbers fit in 32 bits as the groups' fit in an int (at most
    // one group per entry).
    struct Split {
        std::uint32_t clique;   // the last clique that met the group
        int part;               // the group its unknowns in that clique moved to
    };
    std::vector<int> group(static_cast<std::size_t>(n) + 1, 0);
    // A clique's entries fall in runs, each a stretch of entries of one
    // group (a node's freedoms), and the first entry of every run is kept
    // (its head). Where no clique splits a group of unknowns in cliques
    // (every such group it meets moves into it whole), a run's unknowns
    // stay together to the end, and a clique's vertices are its heads'
    // alone: listed from a sixth of the entries on frames instead of all
    // of them. Every part made of group 0 begins a line of groups that
    // moves whole from clique to clique, and every split of another group
    // leaves one more group behind beside its part: so the vertices are as
    // many as the parts made of group 0 exactly when no such split came.
    // The partition's table has room for a group per entry, at most one
    // new group each, mostly never reached. The heads have the room of two
    // a clique (a member's two nodes), grown where a clique's entries might
    // not fit: room for every entry there too would raise the heap's peak
    // by as much, and the heap gives the freed top above its threshold back
    // to the system, whose pages the next order faults in again (about 390
    // an order of the tower in the benchmark's process). Written before
    // they are read: not cleared.
    const std::size_t entries = q.unknowns.size(), size = static_cast<std::size_t>(std::max(q.size, 0));
    // Read once: the stores to the groups could otherwise be the size's.
    const int clique_size = q.size;
    constexpr int RUN = 4;
    std::size_t room = std::min(entries, 2 * count + size);
    std::unique_ptr<int[]> heads = std::make_unique_for_overwrite<int[]>(room);
    const std::unique_ptr<Split[]> split = std::make_unique_for_overwrite<Split[]>(entries + 1);
    split[0] = {UINT32_MAX, 0};
    // Where every clique's heads (then its vertices) end: cvs[c + 1].
    const std::unique_ptr<std::size_t[]> cvs = std::make_unique_for_overwrite<std::size_t[]>(count + 1);
    cvs[0] = 0;
    int from_none = 0;   // the parts made of group 0
    {
        int* of = group.data();
        std::size_t at = 0;
        int groups = 1;
        for (std::uint32_t c = 0; c < count; ++c) {
            if (room - at < size) {
                room = std::min(entries, 2 * room + size);
                std::unique_ptr<int[]> more_heads = std::make_unique_for_overwrite<int[]>(room);
                std::copy_n(heads.get(), at, more_heads.get());
                heads = std::move(more_heads);
            }
            int* head = heads.get();
            Split* table = split.get();
            const std::int32_t* e = q.unknowns.data() + c * size;
            // A node's freedoms come one after another in the same group: the
            // group of the entry before, and its part, answer them at once.
            int before = -1, moved = -1;
            for (int s2 = 0; s2 < clique_size; ++s2) {
                const std::int32_t u = e[s2];
                if (u <= 0 || u > n) continue;
                int& gu = of[u];
                if (gu == before) {
                    gu = moved;
                    continue;
                }
                Split& met = table[gu];
                if (met.clique != c) {
                    from_none += gu == 0;
                    met = {c, groups};
                    table[groups] = {c, groups};
                    ++groups;
                }
                before = gu;
                moved = gu = met.part;
                head[at++] = u;
                // Mostly the next entries are the next unknowns, of the same
                // group (a node's freedoms numbered in turn): four of them
                // are judged at once, each as the entry after a head would
                // be, and moved together.
                if (s2 + RUN < clique_size && u <= n - RUN) {
                    bool along = true;
                    for (int i = 1; i <= RUN; ++i) along &= (e[s2 + i] == u + i) & (of[u + i] == before);
                    if (along) {
                        for (int i = 1; i <= RUN; ++i) of[u + i] = moved;
                        s2 += RUN;
                    }
                }
            }
            cvs[c + 1] = at;
        }
    }

    // Vertices numbered by their first unknown. A group's part, done with
    // once the cliques are, holds its vertex v as -1 - v (a group's part is
    // never below 1), and every unknown's group becomes its vertex in place
    // (-1: in no clique).
    CliqueGraph g;
    std::vector<int>& vertex = group;
    // Every unknown's vertex, and each vertex's count of unknowns (at most
    // one new vertex per unknown). Where every vertex's unknowns follow one
    // another (a node's freedoms), the unknowns in ascending order are
    // already the vertices' members one vertex after the other.
    g.member_start.assign(static_cast<std::size_t>(n) + 1, 0);
    g.members.resize(static_cast<std::size_t>(n));
    bool runs = true;
    {
        int* members = g.members.data();
        int* counted = g.member_start.data() + 1;
        int last = -1, taken = 0;
        for (int u = 1; u <= n; ++u) {
            int& gr = group[static_cast<std::size_t>(u)];
            if (gr == 0) {
                g.isolated.push_back(u);
                gr = -1;
                continue;
            }
            int& held = split[static_cast<std::size_t>(gr)].part;
            if (held >= 0) {
                held = -1 - g.vertices++;
            } else if (-1 - held != last) {
                runs = false;
            }
            const int v = -1 - held;
            last = v;
            gr = v;
            ++counted[v];
            members[taken++] = u;
        }
        g.members.resize(static_cast<std::size_t>(taken));
    }
    g.member_start.resize(static_cast<std::size_t>(g.vertices) + 1);
    for (int v = 0; v < g.vertices; ++v) g.member_start[static_cast<std::size_t>(v) + 1] += g.member_start[static_cast<std::size_t>(v)];
    if (!runs) {
        std::vector<int> fill(g.member_start.begin(), g.member_start.end() - 1);
        for (int u = 1; u <= n; ++u) {
            const int v = vertex[static_cast<std::size_t>(u)];
            if (v >= 0) g.members[static_cast<std::size_t>(fill[static_cast<std::size_t>(v)]++)] = u;
        }
    }

    // The distinct vertices of every clique, each vertex's count of
    // neighbours through them, then the edges between them, sorted and
    // made unique row by row. The vertices are written over the heads, a
    // clique's at most as many as its heads (or its entries).
    std::vector<int> row_count(static_cast<std::size_t>(g.vertices) + 1, 0);
    const bool whole = g.vertices == from_none;
    // Read from the entries, a clique's vertices may be as many as its
    // entries.
    if (!whole && room < entries) heads = std::make_unique_for_overwrite<int[]>(entries);
    int* const cv = heads.get();
    {
        std::vector<std::size_t> mark(static_cast<std::size_t>(g.vertices), SIZE_MAX);
        int* listed = cv;
        int* counted = row_count.data() + 1;
        std::size_t at = 0;
        // Lists the distinct vertices of clique c's unknowns u[0 .. size).
        // The vertex of the entry before answers a run without the mark.
        const auto list = [&](std::size_t c, const std::int32_t* u, std::size_t listed_entries) {
            const std::size_t from = at;
            int before = -1;
            for (std::size_t s2 = 0; s2 < listed_entries; ++s2) {
                if (u[s2] <= 0 || u[s2] > n) continue;
                const int v = vertex[static_cast<std::size_t>(u[s2])];
                if (v == before) continue;
                before = v;
                if (mark[static_cast<std::size_t>(v)] == c) continue;
                mark[static_cast<std::size_t>(v)] = c;
                listed[at++] = v;
            }
            const int others = static_cast<int>(at - from) - 1;
            for (std::size_t s2 = from; s2 < at; ++s2) counted[listed[s2]] += others;
        };
        std::size_t heads_from = 0;
        for (std::size_t c = 0; c < count; ++c) {
            if (whole) {
                const std::size_t heads_to = cvs[c + 1];
                list(c, cv + heads_from, heads_to - heads_from);
                heads_from = heads_to;
            } else {
                list(c, q.unknowns.data() + c * size, size);
            }
            cvs[c + 1] = at;
        }
    }
    for (int v = 0; v < g.vertices; ++v) row_count[static_cast<std::size_t>(v) + 1] += row_count[static_cast<std::size_t>(v)];
    std::vector<int> all(static_cast<std::size_t>(row_count[static_cast<std::size_t>(g.vertices)]));
    {
        std::vector<int> fill(row_count.begin(), row_count.end() - 1);
        for (std::size_t c = 0; c < count; ++c)
            for (std::size_t s2 = cvs[c]; s2 < cvs[c + 1]; ++s2)
                for (std::size_t t = cvs[c]; t < cvs[c + 1]; ++t)
                    if (s2 != t) all[static_cast<std::size_t>(fill[static_cast<std::size_t>(cv[s2])]++)] = cv[t];
    }
    // Each row sorted and made unique where it lies, then moved down over
    // the repeats of the rows before it.
    g.start.assign(static_cast<std::size_t>(g.vertices) + 1, 0);
    int* kept = all.data();
    for (int v = 0; v < g.vertices; ++v) {
        int* b = all.data() + row_count[static_cast<std::size_t>(v)];
        int* e = all.data() + row_count[static_cast<std::size_t>(v) + 1];
        sort_short(b, e, std::less<int>());
        e = std::unique(b, e);
        if (kept != b) std::copy(b, e, kept);
        kept += e - b;
        g.start[static_cast<std::size_t>(v) + 1] = static_cast<int>(kept - all.data());
    }
    all.resize(static_cast<std::size_t>(kept - all.data()));
    g.adjacent = std::move(all);
    return g;
}

}  // namespace numeric

// numeric/clique_graph.h, namespace numeric (the kernel's own)
// The graph of a matrix given as cliques, its unknowns grouped: unknowns
// that lie in exactly the same cliques (a node's freedoms) form one vertex,
// with its unknowns in ascending order. The orderings of the unknowns (for
// a small profile and for a small factor) work on this graph: a sixth of
// the vertices of the unknowns' own, and every unknown of a vertex stays
// beside the others of its vertex.
#pragma once

#include <algorithm>
#include <vector>

#include "numeric/skyline_order.h"

namespace numeric {

struct CliqueGraph {
    int vertices = 0;
    std::vector<int> start, adjacent;        // CSR, vertex v: adjacent[start[v] .. start[v+1]), ascending
    std::vector<int> member_start, members;  // vertex v: its unknowns (1-based), ascending
    std::vector<std::int32_t> isolated;      // unknowns in no clique
    int degree(int v) const { return start[v + 1] - start[v]; }
    int weight(int v) const { return member_start[static_cast<std::size_t>(v) + 1] - member_start[static_cast<std::size_t>(v)]; }
};

// Sorts [b, e) by `less`. The rows and a search's new neighbours are
// mostly a few: an insertion sort in place takes them in a fraction of the
// time of the general sort, which takes longer runs.
template <class Less>
void sort_short(int* b, int* e, Less less)
{
    if (e - b > 16) {
        std::sort(b, e, less);
        return;
    }
    for (int* a = b + 1; a < e; ++a) {
        const int x = *a;
        int* c = a;
        for (; c > b && less(x, c[-1]); --c) *c = c[-1];
        *c = x;
    }
}

// The grouped graph of n unknowns from the cliques; vertices numbered by
// their first unknown. Cost: linear in the cliques' entries plus the sort
// of every vertex's neighbours.
CliqueGraph group_graph(int n, const SkylineCliques& cliques);

}  // namespace numeric

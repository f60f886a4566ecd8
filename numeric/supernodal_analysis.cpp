// numeric/supernodal_analysis.cpp
// The symbolic side of the supernodal kernel: the fill-reducing order from
// AMD or METIS over the grouped graph, the elimination tree, the factor's
// structure and its supernodes, all on the graph of the vertices (a node's
// freedoms as one), then spread over the unknowns.
#include "numeric/supernodal.h"

#include <amd.h>
#include <camd.h>
#include <metis.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstddef>
#include <memory>
#include <numeric>
#include <span>

#include "numeric/clique_graph.h"

namespace numeric {

namespace {

using std::size_t;

// The room AMD's and CAMD's own routines get for their lists: the
// entries, half as many again and two per vertex. amd_order gives a fifth
// of the entries, with which a tower's elimination compresses its lists
// once, a few per cent of the ordering's time; the order does not depend
// on the room (a compression moves every list whole, in its order).
long long elbow_room(long long entries, long long vertices) { return entries + entries / 2 + 2 * vertices; }

// The vertex at every position of the fill-reducing order.
std::vector<int> amd_order_of(const CliqueGraph& g)
{
    std::vector<int> order(static_cast<size_t>(g.vertices));
    std::iota(order.begin(), order.end(), 0);
    if (g.vertices == 0 || g.adjacent.empty()) return order;
    double control[AMD_CONTROL], info[AMD_INFO];
    amd_defaults(control);
    // The grouped graph is what amd_order would make of it first: both
    // triangles, no diagonal, each row ascending and without repeats. So
    // AMD's own routine takes a copy of it as it is, instead of checking it
    // and building the same lists again, with elbow room (elbow_room).
    const int nv = g.vertices;
    const int entries = static_cast<int>(g.adjacent.size());
    const long long wanted = elbow_room(entries, nv);
    if (wanted > INT_MAX) {
        // Beyond AMD's own routine's int addresses: amd_order says whether
        // it can.
        std::vector<int> p(static_cast<size_t>(nv));
        if (amd_order(nv, g.start.data(), g.adjacent.data(), p.data(), control, info) >= AMD_OK) order = p;
        return order;
    }
    const int room = static_cast<int>(wanted);
    // AMD writes every word of its work before it reads it, and only the
    // lists are read from iw: neither is cleared first.
    const std::unique_ptr<int[]> iw = std::make_unique_for_overwrite<int[]>(static_cast<size_t>(room));
    std::copy(g.adjacent.begin(), g.adjacent.end(), iw.get());
    // Nine arrays of nv: each list's start and length, then the seven of
    // AMD's work (last among them, the order).
    const std::unique_ptr<int[]> work = std::make_unique_for_overwrite<int[]>(9 * static_cast<size_t>(nv));
    int* pe = work.get();
    int* len = pe + nv;
    for (int v = 0; v < nv; ++v) {
        pe[v] = g.start[static_cast<size_t>(v)];
        len[v] = g.degree(v);
    }
    int* nvs = len + nv;
    int* next = nvs + nv;
    int* last = next + nv;
    int* head = last + nv;
    int* elen = head + nv;
    int* degree = elen + nv;
    int* w = degree + nv;
    // Only the order is read back: no statistics are asked for.
    amd_2(nv, pe, iw.get(), len, room, entries, nvs, next, last, head, elen, degree, w, control, nullptr);
    // Last holds the vertex of every position.
    std::copy_n(last, nv, order.begin());
    return order;
}

std::vector<int> metis_order_of(const CliqueGraph& g)
{
    std::vector<int> order(static_cast<size_t>(g.vertices));
    std::iota(order.begin(), order.end(), 0);
    if (g.vertices < 2 || g.adjacent.empty()) return order;
    idx_t nv = g.vertices;
    std::vector<idx_t> xadj(g.start.begin(), g.start.end()), adjncy(g.adjacent.begin(), g.adjacent.end());
    std::vector<idx_t> weight(static_cast<size_t>(g.vertices)), perm(weight.size()), iperm(weight.size());
    for (int v = 0; v < g.vertices; ++v) weight[static_cast<size_t>(v)] = g.weight(v);
    idx_t options[METIS_NOPTIONS];
    METIS_SetDefaultOptions(options);
    options[METIS_OPTION_NUMBERING] = 0;
    // METIS's perm holds the vertex of every place (iperm the place of
    // every vertex), as its fill shows: the other way round fills like no
    // order at all.
    if (METIS_NodeND(&nv, xadj.data(), adjncy.data(), weight.data(), options, perm.data(), iperm.data()) == METIS_OK)
        for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(perm[k]);
    return order;
}

// The positions in a postorder of the tree (children in their order, the
// roots in theirs): post[k] = the old position that comes k-th. Every
// parent lies after its children (an elimination tree's does), so the
// subtrees' sizes come in one pass up, every subtree's place among its
// parent's children (those before it in order, with all their
// descendants, come first) in one pass in order, and the place of every
// subtree in one pass down; a position comes last in its subtree.
std::vector<int> postorder(const std::vector<int>& parent)
{
    const size_t nv = parent.size();
    std::vector<int> size(nv, 1), taken(nv, 0), start(nv);
    for (size_t k = 0; k < nv; ++k) {
        assert(parent[k] < 0 || parent[k] > static_cast<int>(k));
        if (parent[k] >= 0) size[static_cast<size_t>(parent[k])] += size[k];
    }
    int roots = 0;
    for (size_t k = 0; k < nv; ++k) {
        if (parent[k] < 0) {
            start[k] = roots;
            roots += size[k];
        } else {
            start[k] = taken[static_cast<size_t>(parent[k])];
            taken[static_cast<size_t>(parent[k])] += size[k];
        }
    }
    std::vector<int> post(nv);
    for (size_t k = nv; k-- > 0;) {
        if (parent[k] >= 0) start[k] += start[static_cast<size_t>(parent[k])];
        post[static_cast<size_t>(start[k] + size[k] - 1)] = static_cast<int>(k);
    }
    return post;
}

// True when a postorder keeps every position where it is.
bool in_order(const std::vector<int>& post)
{
    for (size_t k = 0; k < post.size(); ++k)
        if (post[k] != static_cast<int>(k)) return false;
    return true;
}

// The elimination tree of the vertices' factor in `order` (place: the
// position of every vertex), by position, -1 at a root. Each row climbs
// from its neighbours before it towards the roots found so far, and every
// climb points the positions it passes at the row (the paths compressed),
// so that the rows together take about as many steps as the graph has
// entries instead of the factor's.
std::vector<int> elimination_tree(const CliqueGraph& g, const std::vector<int>& order, const std::vector<int>& place)
{
    const size_t nv = order.size();
    std::vector<int> parent(nv, -1), ancestor(nv, -1);
    int* up = parent.data();
    int* anc = ancestor.data();
    for (size_t i = 0; i < nv; ++i) {
        const int row = static_cast<int>(i), v = order[i];
        for (int e = g.start[static_cast<size_t>(v)]; e < g.start[static_cast<size_t>(v) + 1]; ++e)
            for (int j = place[static_cast<size_t>(g.adjacent[static_cast<size_t>(e)])]; j >= 0 && j < row;) {
                const int next = anc[j];
                anc[j] = row;
                if (next < 0) up[j] = row;
                j = next;
            }
    }
    return parent;
}

// The counts of every column of the vertices' factor in a postorder of its
// tree (parent by position, place: the position of every vertex,
// unknowns: every position's unknowns): the rows below the diagonal
// (count) and their unknowns (weight). Gilbert, Ng
// and Peyton's count: row i holds column j when j lies on a path from a
// leaf of i's row subtree up to i, so each row adds its unknowns at the
// leaves of its subtree and takes them back where two paths meet (the
// least common ancestor of consecutive leaves) and above i; the count of a
// column is the sum over its subtree. The leaves and ancestors are found
// with a disjoint-set forest over the positions done, in about the
// graph's entries. The column at position `joined` (if any) takes the
// vertices `joined_rows` as its neighbours instead of its own.
struct Counts {
    std::vector<int> count;
    std::vector<long long> weight;
};

Counts column_counts(const CliqueGraph& g, const std::vector<int>& order, const std::vector<int>& place,
                     const std::vector<int>& parent, const std::vector<int>& unknowns, int joined = -1,
                     std::span<const int> joined_rows = {})
{
    const size_t nv = order.size();
    // The sums are made where they are returned: count[k] the leaves less
    // the meetings at k (then the sum over k's subtree, less the
    // diagonal), weight[k] the same in unknowns.
    Counts c;
    c.count.assign(nv, 0);
    c.weight.assign(nv, 0);
    int* delta = c.count.data();
    long long* weighted = c.weight.data();
    // first[j]: the least position of j's subtree (in a postorder, its
    // first descendant, which its first child passes up); a leaf of the
    // tree has no position below it. Every row i keeps the first of the
    // last column met (the greatest so far) and that column, side by side.
    struct Row {
        int max_first = -1, previous_leaf = -1;
    };
    std::vector<int> first(nv, -1), ancestor(nv);
    std::vector<Row> row(nv);
    std::iota(ancestor.begin(), ancestor.end(), 0);
    int* anc = ancestor.data();
    for (size_t k = 0; k < nv; ++k) {
        const int j = static_cast<int>(k);
        const int up = parent[k];
        // A leaf's row holds its diagonal alone: it counts itself.
        if (first[k] < 0) {
            first[k] = j;
            ++delta[k];
            weighted[k] += unknowns[k];
        }
        const int fk = first[k];
        // Row j's count stops above j.
        if (up >= 0) {
            --delta[static_cast<size_t>(up)];
            weighted[static_cast<size_t>(up)] -= unknowns[k];
            if (first[static_cast<size_t>(up)] < 0) first[static_cast<size_t>(up)] = fk;
        }
        const int v = order[k];
        const int* from = g.adjacent.data() + g.start[static_cast<size_t>(v)];
        const int* to = g.adjacent.data() + g.start[static_cast<size_t>(v) + 1];
        if (j == joined) {
            from = joined_rows.data();
            to = from + joined_rows.size();
        }
        for (const int* e = from; e != to; ++e) {
            const int i = place[static_cast<size_t>(*e)];
            // j is a leaf of row i's subtree when no column of i met so far
            // lies in j's subtree.
            if (i <= j) continue;
            Row& r = row[static_cast<size_t>(i)];
            if (fk <= r.max_first) continue;
            r.max_first = fk;
            const int before = r.previous_leaf;
            r.previous_leaf = j;
            ++delta[k];
            weighted[k] += unknowns[static_cast<size_t>(i)];
            if (before < 0) continue;
            // The least common ancestor of the leaf before and j: the root
            // of the leaf before's set, the path to it compressed.
            int q = before;
            while (q != anc[q]) q = anc[q];
            for (int s = before; s != q;) {
                const int next = anc[s];
                anc[s] = q;
                s = next;
            }
            --delta[static_cast<size_t>(q)];
            weighted[static_cast<size_t>(q)] -= unknowns[static_cast<size_t>(i)];
        }
        if (up >= 0) anc[k] = up;
    }
    // Every subtree's sum reaches its parent before the parent's is taken;
    // the sums hold the diagonal: the rows below it are one fewer.
    for (size_t k = 0; k < nv; ++k) {
        if (parent[k] >= 0) {
            delta[static_cast<size_t>(parent[k])] += delta[k];
            weighted[static_cast<size_t>(parent[k])] += weighted[k];
        }
        delta[k] -= 1;
        weighted[k] -= unknowns[k];
    }
    return c;
}

// The multiply-adds of eliminating w columns of a block whose last column
// has b rows below its diagonal: a column with r rows below it takes
// r (r + 3) / 2, and the block's columns have b .. b + w - 1. Whole
// numbers, exact in a double up to 2^53.
double block_multiply_adds(long long b, long long w)
{
    const long long sum = w * b + w * (w - 1) / 2;
    const long long squares = w * b * b + b * w * (w - 1) + (w - 1) * w * (2 * w - 1) / 6;
    return static_cast<double>((squares + 3 * sum) / 2);
}

// CHOLMOD's relaxed amalgamation: a supernode joins its parent when the
// joined block stays narrow or gains few zeros.
constexpr int RELAX_COLUMNS[3] = {4, 16, 48};
constexpr double RELAX_ZEROS[3] = {0.8, 0.1, 0.05};

}  // namespace

std::int64_t supernodal_address(const SupernodalPattern& p, int r, int c)
{
    if (r < c) std::swap(r, c);
    if (c < 1 || r > p.n) return 0;
    const int s = p.supernode_of[static_cast<size_t>(c) - 1];
    const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s);
    const int r0 = r - 1;
    int pos;
    if (r0 < c0 + w) {
        pos = r0 - c0;
    } else {
        const int* b = p.rows.data() + p.row_start[static_cast<size_t>(s)] + w;
        const int* e = p.rows.data() + p.row_start[static_cast<size_t>(s) + 1];
        const int* f = std::lower_bound(b, e, r0);
        if (f == e || *f != r0) return 0;
        pos = w + static_cast<int>(f - b);
    }
    return p.value_start[static_cast<size_t>(s)] + static_cast<std::int64_t>(m) * (c - 1 - c0) + pos + 1;
}

void supernodal_diagonal_addresses(const SupernodalPattern& p, std::span<std::int32_t> diag)
{
    diag[0] = 0;
    for (int s = 0; s < p.supernodes; ++s) {
        const int c0 = p.first_column[static_cast<size_t>(s)], w = p.width(s), m = p.height(s);
        for (int j = 0; j < w; ++j)
            diag[static_cast<size_t>(c0 + j) + 1] =
                static_cast<std::int32_t>(p.value_start[static_cast<size_t>(s)] + static_cast<std::int64_t>(m) * j + j + 1);
    }
}

// The elimination structure of one fill order, before the supernodes are
// formed (FillCandidate holds it).
struct FillStructure {
    std::vector<int> order, parent;          // postordered
    std::vector<int> place;                  // the position of every vertex
    std::vector<int> count;                  // positions in a position's structure
    std::vector<int> weight, first;          // unknowns per position, first kernel column
    std::vector<long long> below_weight;     // unknowns in a position's structure
    std::vector<double> work;                // multiply-adds of eliminating a position's columns
};

namespace {

// Unknowns per position, and the first kernel column (0-based) of every
// position: the unknowns of no clique take the first columns.
void place_columns(const CliqueGraph& g, FillStructure& fs)
{
    const size_t nv = fs.order.size();
    fs.weight.resize(nv);
    fs.first.resize(nv + 1);
    fs.first[0] = static_cast<int>(g.isolated.size());
    for (size_t k = 0; k < nv; ++k) {
        fs.weight[k] = g.weight(fs.order[k]);
        fs.first[k + 1] = fs.first[k] + fs.weight[k];
    }
}

// The counts of the factor a structure's columns give, and the structure,
// into c.
void count_factor(const CliqueGraph& g, std::shared_ptr<FillStructure> fs, FillCandidate& c)
{
    // Sums kept apart from the stores of the work, which the compiler
    // must otherwise take as a write to them each step.
    long long terms = static_cast<long long>(g.isolated.size());
    double flops = 0.0;
    const size_t nv = fs->order.size();
    fs->work.resize(nv);
    const long long* below_weight = fs->below_weight.data();
    const int* weight = fs->weight.data();
    double* work = fs->work.data();
    for (size_t k = 0; k < nv; ++k) {
        const long long below = below_weight[k];
        const long long w = weight[k];
        terms += w * (w + 1) / 2 + w * below;
        work[k] = block_multiply_adds(below, w);
        flops += work[k];
    }
    c.terms = terms;
    c.flops = flops;
    c.structure = std::move(fs);
}

// The elimination structure of a fill order of the vertices and the counts
// of the factor it gives, in c.
void fill_structure(const CliqueGraph& g, std::vector<int> vertex_order, FillCandidate& c)
{
    auto fs = std::make_shared<FillStructure>();
    const size_t nv = static_cast<size_t>(g.vertices);

    // The order, postordered: the factor's fill stays, and every subtree
    // takes consecutive positions, which the supernodes and the counts
    // need. The tree is found in the order as it came; the tree of the
    // postordered positions is the same tree relabelled.
    std::vector<int>& order = fs->order;
    std::vector<int>& place = fs->place;
    order = std::move(vertex_order);
    place.resize(nv);
    {
        for (size_t k = 0; k < nv; ++k) place[static_cast<size_t>(order[k])] = static_cast<int>(k);
        const std::vector<int> tree = elimination_tree(g, order, place);
        const std::vector<int> post = postorder(tree);
        std::vector<int> reordered(nv), label(nv);
        for (size_t k = 0; k < nv; ++k) {
            reordered[k] = order[static_cast<size_t>(post[k])];
            label[static_cast<size_t>(post[k])] = static_cast<int>(k);
        }
        order = std::move(reordered);
        fs->parent.resize(nv);
        for (size_t k = 0; k < nv; ++k) {
            const int up = tree[static_cast<size_t>(post[k])];
            fs->parent[k] = up < 0 ? -1 : label[static_cast<size_t>(up)];
            place[static_cast<size_t>(order[k])] = static_cast<int>(k);
        }
    }
    place_columns(g, *fs);
    Counts counts = column_counts(g, order, place, fs->parent, fs->weight);
    fs->count = std::move(counts.count);
    fs->below_weight = std::move(counts.weight);
    count_factor(g, std::move(fs), c);
}

// How a tree's work falls on two threads. From the heaviest root the path
// goes down through the heaviest child as long as that child's subtree
// holds at least half the work: `middle` is the last position on it, and
// `above` the work of the positions on the path above it (their own, not
// their other children's). Those positions can only be factored after
// everything below them; two threads take the middle's subtree and the
// rest beside it at best, so that `span` = above + the larger of the two
// is the least a team of two can take for the whole.
struct TreeSpan {
    int middle = -1;
    double above = 0.0, span = 0.0, total = 0.0;
};

TreeSpan tree_span(const FillStructure& fs)
{
    const size_t nv = fs.order.size();
    TreeSpan t;
    if (nv == 0) return t;
    const std::vector<double>& own = fs.work;
    std::vector<double> subtree(nv, 0.0);
    std::vector<int> heaviest(nv, -1);
    int root = -1;
    for (size_t k = 0; k < nv; ++k) {
        subtree[k] += own[k];
        t.total += own[k];
        // Postordered: every child comes before its parent.
        const int up = fs.parent[k];
        if (up >= 0) {
            subtree[static_cast<size_t>(up)] += subtree[k];
            int& h = heaviest[static_cast<size_t>(up)];
            if (h < 0 || subtree[k] > subtree[static_cast<size_t>(h)]) h = static_cast<int>(k);
        } else if (root < 0 || subtree[k] > subtree[static_cast<size_t>(root)]) {
            root = static_cast<int>(k);
        }
    }
    int at = root;
    double above = 0.0;
    // Each step goes one position down: at most nv steps.
    for (size_t step = 0; step < nv; ++step) {
        const int h = heaviest[static_cast<size_t>(at)];
        if (h < 0 || subtree[static_cast<size_t>(h)] < 0.5 * t.total) break;
        above += own[static_cast<size_t>(at)];
        at = h;
    }
    t.middle = at;
    t.above = above;
    const double below = subtree[static_cast<size_t>(at)];
    t.span = above + std::max(below, t.total - above - below);
    return t;
}

// AMD's order of a long, slender structure (a tower) is a chain: it
// eliminates the structure from one end to the other, so every position
// waits for the one before it and a team's second thread finds nothing to
// take. Where the path above the middle of the tree holds at least this
// share of the work, the chain is cut at its middle: the rows of the
// middle's column (the vertices that join its subtree to the rest, a
// separator) are held back to the end, and CAMD orders everything else
// first, so that the two sides of the separator become independent
// subtrees of about equal work. The cut is judged on the tree alone, so
// that every team size factors the same order.
constexpr double CHAIN_SHARE = 0.25;
// The cut order is taken only where it spares a team of two this share of
// its span, and costs one thread no more than this share of multiply-adds
// more than AMD's own.
constexpr double CUT_SPAN = 0.75;
constexpr double CUT_FLOPS = 1.1;

// CAMD's order of the vertices v with keep[v] != 0 (of the graph between
// them alone), those with keep[v] == 2 last. Empty when CAMD fails.
std::vector<int> camd_order_of(const CliqueGraph& g, const std::vector<char>& keep)
{
    std::vector<int> local(static_cast<size_t>(g.vertices), -1), vertex;
    vertex.reserve(static_cast<size_t>(g.vertices));
    for (int v = 0; v < g.vertices; ++v)
        if (keep[static_cast<size_t>(v)]) {
            local[static_cast<size_t>(v)] = static_cast<int>(vertex.size());
            vertex.push_back(v);
        }
    const int nv = static_cast<int>(vertex.size());
    // As for AMD (amd_order_of): the lists are what camd_order would make
    // of them first, so they are written straight into the room of CAMD's
    // own routine (elbow_room of the whole graph's entries, more than the
    // part's), and its work beside it (Head and W one longer than AMD's).
    // CAMD writes every word of its work before it reads it: nothing is
    // cleared first.
    const long long room = elbow_room(static_cast<long long>(g.adjacent.size()), nv);
    const size_t room_size = room > INT_MAX ? g.adjacent.size() : static_cast<size_t>(room);
    std::vector<int> order(static_cast<size_t>(nv));
    double control[CAMD_CONTROL], info[CAMD_INFO];
    camd_defaults(control);
    const std::unique_ptr<int[]> work = std::make_unique_for_overwrite<int[]>(10 * static_cast<size_t>(nv) + 2);
    int* pe = work.get();
    int* len = pe + nv;
    std::vector<int> held(static_cast<size_t>(nv));
    const std::unique_ptr<int[]> iw = std::make_unique_for_overwrite<int[]>(room_size);
    long long entries = 0;
    for (int k = 0; k < nv; ++k) {
        const int v = vertex[static_cast<size_t>(k)];
        pe[k] = static_cast<int>(entries);
        for (int e = g.start[static_cast<size_t>(v)]; e < g.start[static_cast<size_t>(v) + 1]; ++e) {
            const int w = local[static_cast<size_t>(g.adjacent[static_cast<size_t>(e)])];
            if (w >= 0) iw[static_cast<size_t>(entries++)] = w;
        }
        len[k] = static_cast<int>(entries) - pe[k];
        held[static_cast<size_t>(k)] = keep[static_cast<size_t>(v)] == 2 ? 1 : 0;
    }
    if (room > INT_MAX) {
        // Beyond CAMD's own routine's int addresses: camd_order says
        // whether it can, from the lists in the usual form.
        std::vector<int> start(static_cast<size_t>(nv) + 1);
        for (int k = 0; k < nv; ++k) start[static_cast<size_t>(k)] = pe[k];
        start[static_cast<size_t>(nv)] = static_cast<int>(entries);
        if (camd_order(nv, start.data(), iw.get(), order.data(), control, info, held.data()) < CAMD_OK) return {};
    } else {
        int* nvs = len + nv;
        int* next = nvs + nv;
        int* last = next + nv;
        int* head = last + nv;       // nv + 1
        int* elen = head + nv + 1;
        int* degree = elen + nv;
        int* w = degree + nv;        // nv + 1
        int* buckets = w + nv + 1;
        // As for AMD, only the order is read back.
        camd_2(nv, pe, iw.get(), len, static_cast<int>(room), static_cast<int>(entries), nvs, next, last, head, elen,
               degree, w, control, nullptr, held.data(), buckets);
        std::copy_n(last, nv, order.begin());
    }
    for (int& v : order) v = vertex[static_cast<size_t>(v)];
    return order;
}

// The structure and counts of the cut order, AMD's positions lo .. mid (the
// middle's subtree) and then `rest`, into c. The subtree is eliminated
// first in both orders, so its tree and counts are AMD's. Its elimination
// joins the separator (the rows of the middle's column) into one clique,
// as the middle's alone would if the middle were joined to every vertex
// of the separator: so the tree and counts of the rest are those of the
// graph in which the subtree is the middle alone, and only the rest's rows
// are climbed and counted. The tree of the whole is that tree with the
// subtree below the middle, so its postorder is that one's with the
// subtree (postordered already) in the middle's place.
void cut_structure(const CliqueGraph& g, const FillStructure& amd, int lo, int mid, const std::vector<int>& separator,
                   const std::vector<int>& rest, FillCandidate& c)
{
    const size_t nv = amd.order.size(), nr = rest.size() + 1;
    const int middle = amd.order[static_cast<size_t>(mid)];
    std::vector<int> reduced;
    reduced.reserve(nr);
    reduced.push_back(middle);
    reduced.insert(reduced.end(), rest.begin(), rest.end());
    // Every vertex of the subtree at the middle's position.
    std::vector<int> place(nv);
    for (int k = lo; k <= mid; ++k) place[static_cast<size_t>(amd.order[static_cast<size_t>(k)])] = 0;
    for (size_t r = 1; r < nr; ++r) place[static_cast<size_t>(reduced[r])] = static_cast<int>(r);
    std::vector<int> tree = elimination_tree(g, reduced, place);
    const std::vector<int> post = postorder(tree);
    std::vector<int> order, parent, weight(nr);
    if (in_order(post)) {
        // CAMD's order comes postordered already: nothing moves.
        order = std::move(reduced);
        parent = std::move(tree);
    } else {
        order.resize(nr);
        parent.resize(nr);
        std::vector<int> label(nr);
        for (size_t k = 0; k < nr; ++k) {
            order[k] = reduced[static_cast<size_t>(post[k])];
            label[static_cast<size_t>(post[k])] = static_cast<int>(k);
        }
        for (size_t k = 0; k < nr; ++k) {
            const int up = tree[static_cast<size_t>(post[k])];
            parent[k] = up < 0 ? -1 : label[static_cast<size_t>(up)];
            place[static_cast<size_t>(order[k])] = static_cast<int>(k);
        }
    }
    for (size_t k = 0; k < nr; ++k) weight[k] = g.weight(order[k]);
    // The subtree's other vertices lie before every column of the rest:
    // no row of theirs counts; the middle's rows are the separator.
    for (int k = lo; k < mid; ++k) place[static_cast<size_t>(amd.order[static_cast<size_t>(k)])] = -1;
    const Counts counts =
        column_counts(g, order, place, parent, weight, place[static_cast<size_t>(middle)], separator);

    // The whole: the subtree in the middle's place.
    const int m = mid - lo + 1;
    auto fs = std::make_shared<FillStructure>();
    fs->order.resize(nv);
    fs->parent.resize(nv);
    fs->count.resize(nv);
    fs->below_weight.resize(nv);
    std::vector<int> at(nr);   // the position of every reduced one (the middle's: its own)
    int base = -1;
    for (size_t k = 0, p = 0; k < nr; ++k) {
        if (order[k] == middle) {
            base = static_cast<int>(p);
            p += static_cast<size_t>(m);
        } else {
            ++p;
        }
        at[k] = static_cast<int>(p) - 1;
    }
    for (size_t k = 0; k < nr; ++k) {
        const int q = at[k], up = parent[k] < 0 ? -1 : at[static_cast<size_t>(parent[k])];
        if (order[k] != middle) {
            fs->order[static_cast<size_t>(q)] = order[k];
            fs->parent[static_cast<size_t>(q)] = up;
            fs->count[static_cast<size_t>(q)] = counts.count[k];
            fs->below_weight[static_cast<size_t>(q)] = counts.weight[k];
            continue;
        }
        assert(counts.count[k] == amd.count[static_cast<size_t>(mid)] &&
               counts.weight[k] == amd.below_weight[static_cast<size_t>(mid)]);
        for (int a = lo; a <= mid; ++a) {
            const size_t to = static_cast<size_t>(base + a - lo);
            fs->order[to] = amd.order[static_cast<size_t>(a)];
            fs->parent[to] = a < mid ? base + amd.parent[static_cast<size_t>(a)] - lo : up;
            fs->count[to] = amd.count[static_cast<size_t>(a)];
            fs->below_weight[to] = amd.below_weight[static_cast<size_t>(a)];
        }
    }
    fs->place.resize(nv);
    for (size_t k = 0; k < nv; ++k) fs->place[static_cast<size_t>(fs->order[k])] = static_cast<int>(k);
    place_columns(g, *fs);
    count_factor(g, std::move(fs), c);
}

// The chain cut at its middle (see CHAIN_SHARE), when it pays: c then
// holds the cut order's structure and counts.
void cut_chain(const CliqueGraph& g, FillCandidate& c)
{
    if (c.flops < SUPERNODAL_TEAM_FLOPS) return;
    const FillStructure& fs = *c.structure;
    const TreeSpan amd = tree_span(fs);
    if (amd.middle < 0 || amd.above < CHAIN_SHARE * amd.total) return;
    // The middle's subtree takes positions lo .. middle (postordered); the
    // vertices next to it at later positions are the rows of its column.
    const size_t nv = fs.order.size();
    // Postordered, the subtree is the run of positions down from the middle
    // whose parents lie in it: the first position below the run has its
    // parent above the middle, or none.
    const int mid = amd.middle;
    int lo = mid;
    while (lo > 0 && fs.parent[static_cast<size_t>(lo) - 1] <= mid && fs.parent[static_cast<size_t>(lo) - 1] >= lo) --lo;
    // The middle's subtree keeps AMD's order, which eliminates it without
    // a vertex of the rest; CAMD orders the rest, the separator last (2).
    std::vector<char> keep(nv, 1);
    for (int k = lo; k <= mid; ++k) keep[static_cast<size_t>(fs.order[static_cast<size_t>(k)])] = 0;
    std::vector<int> separator;
    for (int k = lo; k <= mid; ++k) {
        const int v = fs.order[static_cast<size_t>(k)];
        for (int e = g.start[static_cast<size_t>(v)]; e < g.start[static_cast<size_t>(v) + 1]; ++e) {
            const int w = g.adjacent[static_cast<size_t>(e)];
            if (keep[static_cast<size_t>(w)] == 1) {
                keep[static_cast<size_t>(w)] = 2;
                separator.push_back(w);
            }
        }
    }
    // Nothing on the far side: no cut.
    if (separator.empty() || separator.size() + static_cast<size_t>(mid - lo + 1) >= nv) return;
    const std::vector<int> rest = camd_order_of(g, keep);
    if (rest.empty()) return;
    FillCandidate cut;
    cut.ordering = c.ordering;
    cut_structure(g, fs, lo, mid, separator, rest, cut);
    const TreeSpan after = tree_span(*cut.structure);
    if (after.span <= CUT_SPAN * amd.span && cut.flops <= CUT_FLOPS * c.flops) c = std::move(cut);
}

}  // namespace

FillCandidate fill_candidate(int n, const CliqueGraph& g, FillOrdering ordering)
{
    FillCandidate c;
    c.ordering = ordering;
    if (n <= 0) return c;
    fill_structure(g, ordering == FillOrdering::metis ? metis_order_of(g) : amd_order_of(g), c);
    if (ordering == FillOrdering::amd) cut_chain(g, c);
    return c;
}

SupernodalAnalysis analyse_supernodal(int n, const SkylineCliques& cliques, FillOrdering ordering)
{
    if (n <= 0) return SupernodalAnalysis{};
    const CliqueGraph g = group_graph(n, cliques);
    return finish_supernodal(n, g, fill_candidate(n, g, ordering));
}

// The rows below the columns of every group of positions that forms a
// supernode (bottom[s] .. top[s], ascending, each a subtree's top part:
// every position's parent but the top's lies in the group): the kernel
// columns of the positions in its top's structure, ascending, written from
// rows[at[s]] on (at[s] is left past them). Row p lies in a group's
// structure when the group's top is on a path of the tree from a neighbour
// of p before it up to p: the rows climb the tree of the groups in
// ascending order, so that every group's rows come out ascending, and a
// climb stops at a group that row p met before. The steps are the
// structures' entries and the graph's.
void top_rows(const CliqueGraph& g, const FillStructure& fs, const std::vector<int>& bottom,
              const std::vector<int>& top, std::vector<std::int64_t>& at, int* rows)
{
    const size_t groups = top.size(), nv = fs.order.size();
    // The group of every position, and every group's parent group.
    std::vector<int> group_of(nv), group_parent(groups, -1), mark(groups, -1);
    for (size_t s = 0; s < groups; ++s)
        for (int k = bottom[s]; k <= top[s]; ++k) group_of[static_cast<size_t>(k)] = static_cast<int>(s);
    for (size_t s = 0; s < groups; ++s) {
        const int up = fs.parent[static_cast<size_t>(top[s])];
        if (up >= 0) group_parent[s] = group_of[static_cast<size_t>(up)];
    }
    const int* place = fs.place.data();
    const int* of = group_of.data();
    const int* up = group_parent.data();
    const int* first = fs.first.data();
    int* met = mark.data();
    std::int64_t* next = at.data();
    for (size_t k = 0; k < nv; ++k) {
        const int p = static_cast<int>(k), own = of[k], v = fs.order[k];
        const int c0 = first[k], w = first[k + 1] - c0;
        for (int e = g.start[static_cast<size_t>(v)]; e < g.start[static_cast<size_t>(v) + 1]; ++e) {
            const int j = place[g.adjacent[static_cast<size_t>(e)]];
            if (j >= p) continue;
            for (int s = of[j]; s >= 0 && s != own && met[s] != p; s = up[s]) {
                met[s] = p;
                int* r = rows + next[s];
                for (int d = 0; d < w; ++d) r[d] = c0 + d;
                next[s] += w;
            }
        }
    }
}

SupernodalAnalysis finish_supernodal(int n, const CliqueGraph& g, const FillCandidate& candidate)
{
    SupernodalAnalysis out;
    if (n <= 0 || !candidate.structure) return out;
    const FillStructure& fs = *candidate.structure;
    const size_t nv = static_cast<size_t>(g.vertices);
    const std::vector<int>& order = fs.order;
    const std::vector<int>& parent = fs.parent;
    const std::vector<int>& count = fs.count;
    const std::vector<int>& first = fs.first;
    const std::vector<long long>& below_weight = fs.below_weight;
    const int isolated = static_cast<int>(g.isolated.size());

    // Fundamental supernodes of positions: k + 1 continues k's when it is
    // k's parent, k its only child, and k's structure is k + 1 and k + 1's.
    std::vector<int> children(nv, 0);
    for (size_t k = 0; k < nv; ++k)
        if (parent[k] >= 0) ++children[static_cast<size_t>(parent[k])];
    std::vector<int> fstart;   // first position of each fundamental supernode
    for (size_t k = 0; k < nv; ++k) {
        const bool continues = k > 0 && parent[k - 1] == static_cast<int>(k) && children[k] == 1 &&
                               count[k - 1] == count[k] + 1;
        if (!continues) fstart.push_back(static_cast<int>(k));
    }
    const size_t nf = fstart.size();
    fstart.push_back(static_cast<int>(nv));
    std::vector<int> fsuper_of(nv);
    for (size_t f = 0; f < nf; ++f)
        for (int k = fstart[f]; k < fstart[f + 1]; ++k) fsuper_of[static_cast<size_t>(k)] = static_cast<int>(f);
    // Per fundamental supernode: columns, rows of its first column, its
    // parent; then the relaxed merges, from the last towards the first, so
    // that a chain joins into one.
    std::vector<long long> cols(nf), lnz(nf), zeros(nf, 0);
    std::vector<int> fparent(nf, -1), merged_into(nf, -1);
    for (size_t f = 0; f < nf; ++f) {
        const int k0 = fstart[f], k1 = fstart[f + 1] - 1;
        cols[f] = first[static_cast<size_t>(k1) + 1] - first[static_cast<size_t>(k0)];
        lnz[f] = cols[f] + below_weight[static_cast<size_t>(k1)];
        const int p = parent[static_cast<size_t>(k1)];
        fparent[f] = p < 0 ? -1 : fsuper_of[static_cast<size_t>(p)];
    }
    for (size_t j = nf >= 2 ? nf - 1 : 0; j-- > 0;) {
        if (fparent[j] != static_cast<int>(j) + 1) continue;
        const long long ns = cols[j], totcols = ns + cols[j + 1];
        const long long merged_lnz = ns + lnz[j + 1];
        const double newzeros = static_cast<double>(ns) * static_cast<double>(merged_lnz - lnz[j]);
        const double totzeros = static_cast<double>(zeros[j]) + static_cast<double>(zeros[j + 1]) + newzeros;
        const double size = static_cast<double>(totcols) * static_cast<double>(totcols + 1) / 2.0 +
                            static_cast<double>(totcols) * static_cast<double>(merged_lnz - totcols);
        const double z = size > 0.0 ? totzeros / size : 0.0;
        const bool merge = totcols <= RELAX_COLUMNS[0] || (totcols <= RELAX_COLUMNS[1] && z < RELAX_ZEROS[0]) ||
                           (totcols <= RELAX_COLUMNS[2] && z < RELAX_ZEROS[1]) || z < RELAX_ZEROS[2];
        if (!merge) continue;
        cols[j] = totcols;
        lnz[j] = merged_lnz;
        zeros[j] = static_cast<long long>(totzeros);
        merged_into[j + 1] = static_cast<int>(j);
    }

    // The final supernodes: the isolated unknowns one column each, then the
    // groups of fundamental supernodes.
    auto p = std::make_shared<SupernodalPattern>();
    SupernodalPattern& sp = *p;
    sp.n = n;
    std::vector<int> group_top, group_bottom;   // per final supernode past the isolated: its last and first position
    sp.first_column.reserve(static_cast<size_t>(isolated) + nf + 1);
    sp.first_column.push_back(0);
    for (int u = 0; u < isolated; ++u) sp.first_column.push_back(u + 1);
    for (size_t f = 0; f < nf; ++f) {
        if (merged_into[f] >= 0) continue;
        size_t last = f;
        while (last + 1 < nf && merged_into[last + 1] >= 0) ++last;
        group_bottom.push_back(fstart[f]);
        group_top.push_back(fstart[last + 1] - 1);
        sp.first_column.push_back(first[static_cast<size_t>(fstart[last + 1])]);
    }
    sp.supernodes = static_cast<int>(sp.first_column.size()) - 1;
    sp.supernode_of.resize(static_cast<size_t>(n));
    for (int s = 0; s < sp.supernodes; ++s)
        std::fill(sp.supernode_of.begin() + sp.first_column[static_cast<size_t>(s)],
                  sp.supernode_of.begin() + sp.first_column[static_cast<size_t>(s) + 1], s);
    sp.row_start.resize(static_cast<size_t>(sp.supernodes) + 1);
    sp.value_start.resize(static_cast<size_t>(sp.supernodes) + 1);
    sp.row_start[0] = 0;
    sp.value_start[0] = 0;
    sp.parent.assign(static_cast<size_t>(sp.supernodes), -1);
    // Every supernode's rows: its columns, then its last position's
    // structure, from the structures' unknowns.
    for (int s = 0; s < sp.supernodes; ++s) {
        const int w = sp.first_column[static_cast<size_t>(s) + 1] - sp.first_column[static_cast<size_t>(s)];
        const long long below = s >= isolated ? below_weight[static_cast<size_t>(group_top[static_cast<size_t>(s - isolated)])] : 0;
        sp.row_start[static_cast<size_t>(s) + 1] = sp.row_start[static_cast<size_t>(s)] + w + below;
    }
    sp.rows.resize(static_cast<size_t>(sp.row_start.back()));
    std::vector<std::int64_t> below_at(group_top.size());
    for (int s = 0; s < sp.supernodes; ++s) {
        const int c0 = sp.first_column[static_cast<size_t>(s)], c1 = sp.first_column[static_cast<size_t>(s) + 1];
        int* row = sp.rows.data() + sp.row_start[static_cast<size_t>(s)];
        for (int k = c0; k < c1; ++k) *row++ = k;
        if (s >= isolated) {
            const size_t t = static_cast<size_t>(s - isolated), top = static_cast<size_t>(group_top[t]);
            below_at[t] = sp.row_start[static_cast<size_t>(s)] + (c1 - c0);
            if (parent[top] >= 0) sp.parent[static_cast<size_t>(s)] = sp.supernode_of[static_cast<size_t>(first[static_cast<size_t>(parent[top])])];
        }
    }
    top_rows(g, fs, group_bottom, group_top, below_at, sp.rows.data());
    for (int s = 0; s < sp.supernodes; ++s) {
        const int w = sp.width(s), m = sp.height(s);
        assert(s < isolated || below_at[static_cast<size_t>(s - isolated)] == sp.row_start[static_cast<size_t>(s) + 1]);
        sp.value_start[static_cast<size_t>(s) + 1] = sp.value_start[static_cast<size_t>(s)] + static_cast<std::int64_t>(m) * w;
        sp.widest = std::max(sp.widest, w);
        sp.tallest = std::max(sp.tallest, m);
        sp.flops += block_multiply_adds(m - w, w);
    }
    sp.terms = sp.value_start.back();
    if (sp.terms > INT32_MAX) return out;
    // A row of L holds a term left of its diagonal unless it is the first
    // column of its supernode and nothing below an earlier column reaches
    // it: an isolated unknown, or a supernode whose first position is a
    // leaf of the elimination tree (a position that a column before it
    // reaches is that column's ancestor, so it has a child). A supernode's
    // other columns meet its first one in its own block.
    sp.coupled.assign(static_cast<size_t>(n), 1);
    for (int u = 0; u < isolated; ++u) sp.coupled[static_cast<size_t>(u)] = 0;
    for (size_t s = 0; s < group_bottom.size(); ++s)
        if (children[static_cast<size_t>(group_bottom[s])] == 0)
            sp.coupled[static_cast<size_t>(sp.first_column[static_cast<size_t>(isolated) + s])] = 0;

    // The unknowns' kernel columns (1-based).
    out.column.assign(static_cast<size_t>(n) + 1, 0);
    out.unknown.assign(static_cast<size_t>(n) + 1, 0);
    int k = 0;
    for (const std::int32_t u : g.isolated) {
        out.column[static_cast<size_t>(u)] = ++k;
        out.unknown[static_cast<size_t>(k)] = u;
    }
    for (size_t pos = 0; pos < nv; ++pos) {
        const int v = order[pos];
        for (int q = g.member_start[static_cast<size_t>(v)]; q < g.member_start[static_cast<size_t>(v) + 1]; ++q) {
            const std::int32_t u = g.members[static_cast<size_t>(q)];
            out.column[static_cast<size_t>(u)] = ++k;
            out.unknown[static_cast<size_t>(k)] = u;
        }
    }
    out.pattern = std::move(p);
    return out;
}

}  // namespace numeric

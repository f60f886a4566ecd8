// numeric/skyline_order.cpp
#include "numeric/skyline_order.h"

#include "numeric/clique_graph.h"
#include "numeric/supernodal.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

namespace numeric {

namespace {

// Breadth-first levels from a root over the vertices not yet ordered
// (mark[v] != done); returns the vertices level by level and the index
// where the last level starts.
struct Levels {
    std::vector<int> order;
    std::vector<int> level_start;   // level L: order[level_start[L] .. level_start[L+1])
    int depth() const { return static_cast<int>(level_start.size()) - 1; }
};

// Sorts the vertices [b, e) by ascending degree, the lowest vertex on a tie
// (a total order: any sort gives the same sequence). A vertex's new
// neighbours in a search are a few (sort_short).
void sort_by_degree(const CliqueGraph& g, int* b, int* e)
{
    sort_short(b, e, [&](int x, int y) { return g.degree(x) != g.degree(y) ? g.degree(x) < g.degree(y) : x < y; });
}

class Search {
public:
    explicit Search(const CliqueGraph& g) : g_(g), seen_(static_cast<std::size_t>(g.vertices), 0) {}

    Levels levels(int root, const std::vector<char>& done)
    {
        Levels l;
        levels(root, done, l);
        return l;
    }

    // The same into l, whose room is kept from one search to the next.
    // by_degree: every vertex's new neighbours join by ascending degree
    // (sort_by_degree), which is Cuthill-McKee's order from the root; the
    // levels are the same either way.
    void levels(int root, const std::vector<char>& done, Levels& l, bool by_degree = false)
    {
        ++stamp_;
        l.order.clear();
        l.level_start.clear();
        l.order.reserve(static_cast<std::size_t>(g_.vertices));
        l.order.push_back(root);
        seen_[static_cast<std::size_t>(root)] = stamp_;
        l.level_start.push_back(0);
        std::size_t lo = 0;
        for (;;) {
            const std::size_t hi = l.order.size();
            l.level_start.push_back(static_cast<int>(hi));
            for (std::size_t k = lo; k < hi; ++k) {
                const int v = l.order[k];
                const std::size_t from = l.order.size();
                for (int e = g_.start[static_cast<std::size_t>(v)]; e < g_.start[static_cast<std::size_t>(v) + 1]; ++e) {
                    const int w = g_.adjacent[static_cast<std::size_t>(e)];
                    if (done[static_cast<std::size_t>(w)] || seen_[static_cast<std::size_t>(w)] == stamp_) continue;
                    seen_[static_cast<std::size_t>(w)] = stamp_;
                    l.order.push_back(w);
                }
                if (by_degree) sort_by_degree(g_, l.order.data() + from, l.order.data() + l.order.size());
            }
            if (l.order.size() == hi) return;
            lo = hi;
        }
    }

    // The vertex of least degree in the last level (the lowest on a tie).
    int narrowest_of_last(const Levels& l) const
    {
        int best = -1;
        for (std::size_t k = static_cast<std::size_t>(l.level_start[static_cast<std::size_t>(l.depth() - 1)]);
             k < l.order.size(); ++k) {
            const int v = l.order[k];
            if (best < 0 || g_.degree(v) < g_.degree(best) || (g_.degree(v) == g_.degree(best) && v < best)) best = v;
        }
        return best;
    }

    // George and Liu's pseudo-peripheral pair from `from`: the root whose
    // level structure is deepest, and the narrowest vertex of its last level.
    // by_degree: the first search, from `from`, in Cuthill-McKee's order,
    // which root_order() gives where `from` stays the root.
    std::pair<int, int> ends(int from, const std::vector<char>& done, bool by_degree = false)
    {
        int root = from;
        levels(root, done, l_, by_degree);
        for (;;) {
            const int x = narrowest_of_last(l_);
            levels(x, done, lx_);
            if (lx_.depth() <= l_.depth()) return {root, x};
            root = x;
            std::swap(l_, lx_);
        }
    }

    // The vertices the last ends() reached: its component.
    std::size_t reached() const { return l_.order.size(); }
    // The search from the root the last ends() returned, given away.
    Levels take_root() { return std::move(l_); }
    // The levels from the far end the last ends() returned, given away.
    Levels take_far() { return std::move(lx_); }

private:
    const CliqueGraph& g_;
    std::vector<int> seen_;
    int stamp_ = 0;
    Levels l_, lx_;   // the two searches ends() compares
};

// The components of the graph in the order of their first vertices, each
// by its pseudo-peripheral pair (start, end) from its vertex of least
// degree (the lowest on a tie). Both orderings start from them. Where the
// graph is one piece, far gets the levels from its far end, which the
// search for the pair made last and Sloan's ordering starts from, and
// cuthill_mckee Cuthill-McKee's order from the start end where the first
// search, made in that order, found it (the start end is then the piece's
// least vertex), or nothing.
using Ends = std::vector<std::pair<int, int>>;
Ends component_ends(const CliqueGraph& g, Levels* far = nullptr, std::vector<int>* cuthill_mckee = nullptr)
{
    Ends out;
    std::vector<char> done(static_cast<std::size_t>(g.vertices), 0);
    Search search(g);
    if (g.vertices > 0) {
        // A model is mostly one piece: the least vertex of the whole graph
        // is then its piece's, and George and Liu's searches from it reach
        // the piece too, which spares the search that would find it first.
        int least = 0;
        for (int w = 1; w < g.vertices; ++w)
            if (g.degree(w) < g.degree(least)) least = w;
        const std::pair<int, int> whole = search.ends(least, done, cuthill_mckee != nullptr);
        if (search.reached() == static_cast<std::size_t>(g.vertices)) {
            if (far != nullptr) *far = search.take_far();
            if (cuthill_mckee != nullptr && whole.first == least) *cuthill_mckee = search.take_root().order;
            return {whole};
        }
    }
    Levels l;
    for (int v = 0; v < g.vertices; ++v) {
        if (done[static_cast<std::size_t>(v)]) continue;
        search.levels(v, done, l);
        int least = v;
        for (const int w : l.order)
            if (g.degree(w) < g.degree(least) || (g.degree(w) == g.degree(least) && w < least)) least = w;
        out.push_back(search.ends(least, done));
        for (const int w : l.order) done[static_cast<std::size_t>(w)] = 1;
    }
    return out;
}

// Reverse Cuthill-McKee's order; cuthill_mckee: the search from the start
// end of a graph of one piece in Cuthill-McKee's order (component_ends's),
// or empty.
std::vector<int> reverse_cuthill_mckee(const CliqueGraph& g, const Ends& ends, std::vector<int> cuthill_mckee = {})
{
    if (ends.size() == 1 && !cuthill_mckee.empty() && cuthill_mckee.front() == ends.front().first) {
        std::reverse(cuthill_mckee.begin(), cuthill_mckee.end());
        return cuthill_mckee;
    }
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(g.vertices));
    std::vector<char> done(static_cast<std::size_t>(g.vertices), 0);
    for (const auto& [root, far_end] : ends) {
        (void)far_end;
        std::size_t head = order.size();
        order.push_back(root);
        done[static_cast<std::size_t>(root)] = 1;
        while (head < order.size()) {
            const int w = order[head++];
            // The vertex's new neighbours join the queue by ascending
            // degree (the lowest vertex on a tie).
            const std::size_t from = order.size();
            for (int k = g.start[w]; k < g.start[w + 1]; ++k) {
                const int x = g.adjacent[static_cast<std::size_t>(k)];
                if (done[static_cast<std::size_t>(x)]) continue;
                done[static_cast<std::size_t>(x)] = 1;
                order.push_back(x);
            }
            sort_by_degree(g, order.data() + from, order.data() + order.size());
        }
    }
    std::reverse(order.begin(), order.end());
    return order;
}

// Sloan's ordering, component by component: from the start end of a
// pseudo-peripheral pair, always the vertex of highest priority among
// those in or next to the front, priority = W1 (distance to the far end)
// - W2 (current degree): far vertices first, and those that widen the
// front least. The weights are Sloan's (2, 1). whole_far: the levels from
// the far end of a graph of one piece (component_ends's), or empty.
std::vector<int> sloan(const CliqueGraph& g, const Ends& ends, const Levels& whole_far)
{
    constexpr int W1 = 2, W2 = 1;
    enum : char { INACTIVE, PREACTIVE, ACTIVE, POSTACTIVE };
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(g.vertices));
    std::vector<char> done(static_cast<std::size_t>(g.vertices), 0), status(static_cast<std::size_t>(g.vertices), INACTIVE);
    std::vector<long long> priority(static_cast<std::size_t>(g.vertices), 0);
    Search search(g);
    // The vertices in or next to the front, highest priority on top (the
    // lowest vertex on a tie), each once: a raised priority sifts it up.
    std::vector<int> heap, place(static_cast<std::size_t>(g.vertices), -1);
    auto above = [&](int a, int b) {
        const long long pa = priority[static_cast<std::size_t>(a)], pb = priority[static_cast<std::size_t>(b)];
        return pa > pb || (pa == pb && a < b);
    };
    auto sift_up = [&](std::size_t k) {
        const int v = heap[k];
        while (k > 0 && above(v, heap[(k - 1) / 2])) {
            heap[k] = heap[(k - 1) / 2];
            place[static_cast<std::size_t>(heap[k])] = static_cast<int>(k);
            k = (k - 1) / 2;
        }
        heap[k] = v;
        place[static_cast<std::size_t>(v)] = static_cast<int>(k);
    };
    auto pop = [&] {
        const int top = heap.front();
        place[static_cast<std::size_t>(top)] = -1;
        const int last = heap.back();
        heap.pop_back();
        if (!heap.empty()) {
            std::size_t k = 0;
            for (;;) {
                std::size_t c = 2 * k + 1;
                if (c >= heap.size()) break;
                if (c + 1 < heap.size() && above(heap[c + 1], heap[c])) ++c;
                if (!above(heap[c], last)) break;
                heap[k] = heap[c];
                place[static_cast<std::size_t>(heap[k])] = static_cast<int>(k);
                k = c;
            }
            heap[k] = last;
            place[static_cast<std::size_t>(last)] = static_cast<int>(k);
        }
        return top;
    };
    auto push = [&](int v) {
        if (place[static_cast<std::size_t>(v)] >= 0) {
            sift_up(static_cast<std::size_t>(place[static_cast<std::size_t>(v)]));
            return;
        }
        heap.push_back(v);
        sift_up(heap.size() - 1);
    };
    auto raise = [&](int v) {
        priority[static_cast<std::size_t>(v)] += W2;
        if (status[static_cast<std::size_t>(v)] == INACTIVE) status[static_cast<std::size_t>(v)] = PREACTIVE;
        push(v);
    };
    for (const auto& [s, e] : ends) {
        // Nothing is done before a graph of one piece is ordered: its
        // levels from the far end are those component_ends found.
        Levels own;
        const bool given = ends.size() == 1 && !whole_far.order.empty() && whole_far.order.front() == e;
        if (!given) search.levels(e, done, own);
        const Levels& far = given ? whole_far : own;
        for (int L = 0; L < far.depth(); ++L)
            for (int k = far.level_start[static_cast<std::size_t>(L)]; k < far.level_start[static_cast<std::size_t>(L) + 1]; ++k) {
                const int w = far.order[static_cast<std::size_t>(k)];
                priority[static_cast<std::size_t>(w)] = static_cast<long long>(W1) * L - static_cast<long long>(W2) * (g.degree(w) + 1);
            }
        status[static_cast<std::size_t>(s)] = PREACTIVE;
        push(s);
        while (!heap.empty()) {
            const int i = pop();
            if (status[static_cast<std::size_t>(i)] == PREACTIVE)
                for (int k = g.start[i]; k < g.start[i + 1]; ++k) {
                    const int j = g.adjacent[static_cast<std::size_t>(k)];
                    if (status[static_cast<std::size_t>(j)] != POSTACTIVE) raise(j);
                }
            status[static_cast<std::size_t>(i)] = POSTACTIVE;
            done[static_cast<std::size_t>(i)] = 1;
            order.push_back(i);
            for (int k = g.start[i]; k < g.start[i + 1]; ++k) {
                const int j = g.adjacent[static_cast<std::size_t>(k)];
                if (status[static_cast<std::size_t>(j)] != PREACTIVE) continue;
                status[static_cast<std::size_t>(j)] = ACTIVE;
                priority[static_cast<std::size_t>(j)] += W2;
                push(j);
                for (int l = g.start[j]; l < g.start[j + 1]; ++l) {
                    const int x = g.adjacent[static_cast<std::size_t>(l)];
                    if (status[static_cast<std::size_t>(x)] != POSTACTIVE) raise(x);
                }
            }
        }
    }
    return order;
}

// The unknowns' kernel columns for an order of the vertices, the unknowns
// of no clique last.
std::vector<std::int32_t> columns_of(int n, const CliqueGraph& g, const std::vector<int>& vertex_order)
{
    std::vector<std::int32_t> column(static_cast<std::size_t>(n) + 1, 0);
    std::int32_t k = 0;
    for (const int v : vertex_order)
        for (int m = g.member_start[static_cast<std::size_t>(v)]; m < g.member_start[static_cast<std::size_t>(v) + 1]; ++m)
            column[static_cast<std::size_t>(g.members[static_cast<std::size_t>(m)])] = ++k;
    for (const std::int32_t u : g.isolated) column[static_cast<std::size_t>(u)] = ++k;
    assert(k == n);
    return column;
}

// The profile where vertex v's w unknowns take kernel columns p .. p + w - 1,
// p = first[v]: each reaches up to the first column f of the vertices it
// shares a clique with (itself among them), w (p - f + 1) + w (w - 1) / 2
// terms; the unknowns of no clique one each. The same count as
// profile_terms of the expanded order, from the grouped graph alone.
long long grouped_profile(const CliqueGraph& g, const std::vector<long long>& first)
{
    long long total = static_cast<long long>(g.isolated.size());
    for (int v = 0; v < g.vertices; ++v) {
        const long long p = first[static_cast<std::size_t>(v)];
        long long f = p;
        for (int e = g.start[static_cast<std::size_t>(v)]; e < g.start[static_cast<std::size_t>(v) + 1]; ++e)
            f = std::min(f, first[static_cast<std::size_t>(g.adjacent[static_cast<std::size_t>(e)])]);
        const long long w = g.weight(v);
        total += w * (p - f + 1) + w * (w - 1) / 2;
    }
    return total;
}

// The two profiles of grouped_profile for two placements a and b, in one
// read of the graph.
std::pair<long long, long long> grouped_profiles(const CliqueGraph& g, const std::vector<long long>& a,
                                                 const std::vector<long long>& b)
{
    long long total_a = static_cast<long long>(g.isolated.size()), total_b = total_a;
    for (int v = 0; v < g.vertices; ++v) {
        const long long pa = a[static_cast<std::size_t>(v)], pb = b[static_cast<std::size_t>(v)];
        long long fa = pa, fb = pb;
        for (int e = g.start[static_cast<std::size_t>(v)]; e < g.start[static_cast<std::size_t>(v) + 1]; ++e) {
            const std::size_t w = static_cast<std::size_t>(g.adjacent[static_cast<std::size_t>(e)]);
            fa = std::min(fa, a[w]);
            fb = std::min(fb, b[w]);
        }
        const long long wv = g.weight(v);
        total_a += wv * (pa - fa + 1) + wv * (wv - 1) / 2;
        total_b += wv * (pb - fb + 1) + wv * (wv - 1) / 2;
    }
    return {total_a, total_b};
}

// The first kernel column of every vertex in a vertex order (the unknowns
// of no clique last), for grouped_profile.
std::vector<long long> first_columns(const CliqueGraph& g, const std::vector<int>& vertex_order)
{
    std::vector<long long> first(static_cast<std::size_t>(g.vertices), 0);
    long long k = 1;
    for (const int v : vertex_order) {
        first[static_cast<std::size_t>(v)] = k;
        k += g.weight(v);
    }
    return first;
}

// The profile of a vertex order.
long long vertex_profile(const CliqueGraph& g, const std::vector<int>& vertex_order)
{
    return grouped_profile(g, first_columns(g, vertex_order));
}

// The first columns of the numbered order, for grouped_profile, where
// every vertex's unknowns are numbered one after another (a node's
// freedoms): the unknowns of no clique may lie between them, a column
// each. False where a vertex's unknowns are not consecutive.
bool numbered_first_columns(const CliqueGraph& g, std::vector<long long>& first)
{
    first.assign(static_cast<std::size_t>(g.vertices), 0);
    for (int v = 0; v < g.vertices; ++v) {
        const int m0 = g.member_start[static_cast<std::size_t>(v)], m1 = g.member_start[static_cast<std::size_t>(v) + 1];
        if (g.members[static_cast<std::size_t>(m1) - 1] - g.members[static_cast<std::size_t>(m0)] != m1 - m0 - 1) return false;
        first[static_cast<std::size_t>(v)] = g.members[static_cast<std::size_t>(m0)];
    }
    return true;
}

bool is_identity(const std::vector<std::int32_t>& column)
{
    for (std::size_t u = 0; u < column.size(); ++u)
        if (column[u] != static_cast<std::int32_t>(u)) return false;
    return true;
}

// A thread's scratch for reordered vectors: grown, never shrunk, so a run's
// solutions allocate once.
std::vector<double>& scratch(std::size_t size)
{
    thread_local std::vector<double> s;
    if (s.size() < size) s.resize(size);
    return s;
}

}  // namespace

SkylineOrdering skyline_ordering_override()
{
    const char* v = std::getenv("VARDO_SKYLINE_ORDER");
    if (v == nullptr) return SkylineOrdering::best;
    if (std::strcmp(v, "numbered") == 0) return SkylineOrdering::numbered;
    if (std::strcmp(v, "rcm") == 0) return SkylineOrdering::reverse_cuthill_mckee;
    if (std::strcmp(v, "sloan") == 0) return SkylineOrdering::sloan;
    if (std::strcmp(v, "profile") == 0) return SkylineOrdering::profile;
    if (std::strcmp(v, "amd") == 0) return SkylineOrdering::amd;
    if (std::strcmp(v, "metis") == 0) return SkylineOrdering::metis;
    if (std::strcmp(v, "supernodal") == 0) return SkylineOrdering::supernodal;
    return SkylineOrdering::best;
}

long long profile_terms(int n, const SkylineCliques& cliques, std::span<const std::int32_t> column)
{
    if (n <= 0) return 0;
    std::vector<std::int32_t> height(static_cast<std::size_t>(n) + 1, 1);
    const std::size_t count = cliques.size > 0 ? cliques.unknowns.size() / static_cast<std::size_t>(cliques.size) : 0;
    for (std::size_t c = 0; c < count; ++c) {
        const std::int32_t* e = cliques.unknowns.data() + c * static_cast<std::size_t>(cliques.size);
        int lowest = n + 1;
        for (int s = 0; s < cliques.size; ++s)
            if (e[s] > 0 && e[s] <= n) lowest = std::min(lowest, column.empty() ? e[s] : column[static_cast<std::size_t>(e[s])]);
        for (int s = 0; s < cliques.size; ++s) {
            if (e[s] <= 0 || e[s] > n) continue;
            const int k = column.empty() ? e[s] : column[static_cast<std::size_t>(e[s])];
            height[static_cast<std::size_t>(k)] = std::max(height[static_cast<std::size_t>(k)], k - lowest + 1);
        }
    }
    long long total = 0;
    for (int k = 1; k <= n; ++k) total += height[static_cast<std::size_t>(k)];
    return total;
}

namespace {

bool is_supernodal(SkylineOrdering k)
{
    return k == SkylineOrdering::amd || k == SkylineOrdering::metis || k == SkylineOrdering::supernodal;
}

// Sloan's ordering is tried for the smallest profile only while the best
// profile so far is less than this many times the terms of the supernodal
// factor it competes with: Sloan's profile is seldom far below reverse
// Cuthill-McKee's (within a few per cent on the benchmark frames and
// towers), and it costs as much again.
constexpr double SLOAN_REACH = 1.5;

// The kernel's columns of a skyline order from its vertex order. An
// ordering that keeps every unknown in place is held as the numbered
// order, which the kernel's edge passes straight through.
void take_columns(SkylineOrder& out, int n, const CliqueGraph& g, const std::vector<int>& vertex_order)
{
    std::vector<std::int32_t> column = columns_of(n, g, vertex_order);
    if (is_identity(column)) return;
    out.unknown.assign(column.size(), 0);
    for (int u = 1; u <= n; ++u) out.unknown[static_cast<std::size_t>(column[static_cast<std::size_t>(u)])] = u;
    out.column = std::move(column);
}

// The skyline's order of `which` (numbered, rcm, sloan, or the smallest
// profile of them for profile) on the grouped graph g (null: made here,
// unless the numbered order is asked). `rival`: the terms of a supernodal
// factor the profile competes with (Sloan tried as SLOAN_REACH says).
// `chosen` non-null: the order's columns are left to the caller, which
// gets the vertex order of the ordering taken (empty: the numbered order)
// and may still prefer the supernodal factor.
SkylineOrder order_profile(int n, const SkylineCliques& cliques, const CliqueGraph* graph, SkylineOrdering which,
                           double rival = 0.0, std::vector<int>* chosen_order = nullptr)
{
    SkylineOrder out;
    if (which == SkylineOrdering::numbered) {
        out.numbered_profile = out.profile = profile_terms(n, cliques, {});
        return out;
    }

    CliqueGraph own;
    if (graph == nullptr) own = group_graph(n, cliques);
    const CliqueGraph& g = graph != nullptr ? *graph : own;
    // A node's freedoms numbered one after another give the numbered
    // profile from the graph, a sixth of the cliques' entries; counted in
    // the same read of the graph as reverse Cuthill-McKee's.
    std::vector<long long> numbered_first;
    const bool runs = numbered_first_columns(g, numbered_first);
    Levels far;
    const bool smallest = which == SkylineOrdering::profile;
    const bool rcm = smallest || which == SkylineOrdering::reverse_cuthill_mckee;
    std::vector<int> cuthill_mckee;
    const Ends ends = component_ends(g, &far, rcm ? &cuthill_mckee : nullptr);
    std::vector<int> rcm_order;
    long long numbered = -1, rcm_terms = 0;
    if (rcm) {
        rcm_order = reverse_cuthill_mckee(g, ends, std::move(cuthill_mckee));
        const std::vector<long long> first = first_columns(g, rcm_order);
        if (runs)
            std::tie(numbered, rcm_terms) = grouped_profiles(g, numbered_first, first);
        else
            rcm_terms = grouped_profile(g, first);
    } else if (runs) {
        numbered = grouped_profile(g, numbered_first);
    }
    out.numbered_profile = out.profile = numbered >= 0 ? numbered : profile_terms(n, cliques, {});
    std::vector<int> chosen;
    auto consider = [&](SkylineOrdering kind, std::vector<int> vertex_order, long long profile) {
        // The numbered order wins a tie: a well-numbered model runs as it is.
        if (which == kind || (smallest && profile < out.profile)) {
            out.profile = profile;
            out.kind = kind;
            chosen = std::move(vertex_order);
        }
    };
    if (rcm) {
        out.rcm_profile = rcm_terms;
        consider(SkylineOrdering::reverse_cuthill_mckee, std::move(rcm_order), rcm_terms);
    }
    if (which == SkylineOrdering::sloan ||
        (smallest && (rival <= 0.0 || static_cast<double>(out.profile) < SLOAN_REACH * rival))) {
        std::vector<int> sloan_order = sloan(g, ends, far);
        out.sloan_profile = vertex_profile(g, sloan_order);
        consider(SkylineOrdering::sloan, std::move(sloan_order), out.sloan_profile);
    }
    if (out.kind == SkylineOrdering::numbered) return out;
    if (chosen_order != nullptr) {
        *chosen_order = std::move(chosen);
        return out;
    }
    take_columns(out, n, g, chosen);
    return out;
}

}  // namespace

long long SkylineOrder::terms() const { return pattern ? pattern->terms : profile; }

// METIS's nested dissection takes about as long per vertex of the graph
// as a factorisation takes for this many multiply-adds; `best` tries it
// only where that fits in ORDER_SHARE of one factorisation in AMD's order
// (AMD's ordering, far cheaper, comes first and gives the count), so that
// the order of a model costs a small part of one factorisation.
constexpr double METIS_MULTIPLY_ADDS_PER_VERTEX = 6e4;
constexpr double ORDER_SHARE = 0.1;

SkylineOrder order_skyline(int n, const SkylineCliques& cliques, SkylineOrdering which)
{
    if (n <= 0) return SkylineOrder{};
    const SkylineOrdering asked = skyline_ordering_override();
    if (which == SkylineOrdering::best && asked != SkylineOrdering::best) which = asked;
    if (which == SkylineOrdering::profile && asked != SkylineOrdering::best && !is_supernodal(asked)) which = asked;
    if (!is_supernodal(which) && which != SkylineOrdering::best) return order_profile(n, cliques, nullptr, which);

    // One graph for every candidate. The fill orders first, counted before
    // their supernodes are formed: only the order taken is finished.
    const CliqueGraph g = group_graph(n, cliques);
    const bool best = which == SkylineOrdering::best;
    const bool both = best || which == SkylineOrdering::supernodal;
    FillCandidate amd, metis;
    if (both || which == SkylineOrdering::amd) amd = fill_candidate(n, g, FillOrdering::amd);
    const bool metis_affordable =
        amd.structure && ORDER_SHARE * amd.flops >= METIS_MULTIPLY_ADDS_PER_VERTEX * static_cast<double>(g.vertices);
    if (which == SkylineOrdering::supernodal || which == SkylineOrdering::metis || (best && metis_affordable))
        metis = fill_candidate(n, g, FillOrdering::metis);
    // AMD's wins a tie.
    const FillCandidate& pick = !metis.structure || (amd.structure && amd.terms <= metis.terms) ? amd : metis;
    const SkylineOrdering pick_kind = &pick == &amd ? SkylineOrdering::amd : SkylineOrdering::metis;

    SkylineOrder out;
    std::vector<int> profile_order;
    auto skyline = [&](SkylineOrder& o) {
        if (!profile_order.empty()) take_columns(o, n, g, profile_order);
        return std::move(o);
    };
    if (best) {
        // The skyline keeps a model whose profile stores no more terms than
        // the supernodal factor; the factor's count before its supernodes
        // are formed is a lower bound of its terms. The profile's columns
        // are made only where the skyline is taken.
        out = order_profile(n, cliques, &g, SkylineOrdering::profile, static_cast<double>(pick.terms), &profile_order);
        out.amd_terms = amd.terms;
        out.metis_terms = metis.terms;
        if (!pick.structure || out.profile <= pick.terms) return skyline(out);
    }
    SupernodalAnalysis chosen = finish_supernodal(n, g, pick);
    if (!chosen.pattern) return skyline(out);
    (pick_kind == SkylineOrdering::amd ? out.amd_terms : out.metis_terms) = chosen.pattern->terms;
    if (&pick == &amd && metis.structure) out.metis_terms = metis.terms;
    if (&pick == &metis && amd.structure) out.amd_terms = amd.terms;
    if (best && chosen.pattern->terms >= out.profile) return skyline(out);
    out.column = std::move(chosen.column);
    out.unknown = std::move(chosen.unknown);
    out.pattern = std::move(chosen.pattern);
    out.kind = pick_kind;
    return out;
}

bool layout_addresses(int n, const SkylineCliques& cliques, const SkylineOrder& order, std::span<std::int32_t> diag)
{
    if (n <= 0) {
        if (!diag.empty()) diag[0] = 0;
        return true;
    }
    if (order.pattern) {
        supernodal_diagonal_addresses(*order.pattern, diag);
        return true;
    }
    for (int k = 1; k <= n; ++k) diag[static_cast<std::size_t>(k)] = 1;
    const std::size_t count = cliques.size > 0 ? cliques.unknowns.size() / static_cast<std::size_t>(cliques.size) : 0;
    for (std::size_t c = 0; c < count; ++c) {
        const std::int32_t* e = cliques.unknowns.data() + c * static_cast<std::size_t>(cliques.size);
        // Every column of the clique reaches up to its lowest column.
        int lowest = n + 1;
        for (int s2 = 0; s2 < cliques.size; ++s2)
            if (e[s2] > 0 && e[s2] <= n) lowest = std::min(lowest, order.numbered() ? e[s2] : order.column[static_cast<std::size_t>(e[s2])]);
        for (int s2 = 0; s2 < cliques.size; ++s2) {
            if (e[s2] <= 0 || e[s2] > n) continue;
            const int k = order.numbered() ? e[s2] : order.column[static_cast<std::size_t>(e[s2])];
            diag[static_cast<std::size_t>(k)] = std::max(diag[static_cast<std::size_t>(k)], k - lowest + 1);
        }
    }
    return skyline_addresses(n, diag);
}

bool SkylineLayout::lone(int k) const
{
    if (pattern_) return pattern_->coupled[static_cast<std::size_t>(k) - 1] == 0;
    return diag_[static_cast<std::size_t>(k)] - diag_[static_cast<std::size_t>(k) - 1] == 1;
}

void SkylineLayout::to_kernel(int n, const double* x, double* xk) const
{
    if (column_.empty()) {
        if (xk != x) std::copy_n(x, n, xk);
        return;
    }
    const std::int32_t* c = column_.data();
    for (int u = 1; u <= n; ++u) xk[c[u] - 1] = x[u - 1];
}

void SkylineLayout::to_unknowns(int n, const double* xk, double* x) const
{
    if (column_.empty()) {
        if (xk != x) std::copy_n(xk, n, x);
        return;
    }
    const std::int32_t* c = column_.data();
    for (int u = 1; u <= n; ++u) x[u - 1] = xk[c[u] - 1];
}

SkylineFactor factor_skyline_ordered(int n, const SkylineLayout& layout, Vec1<double> a, Vec1<double> rpiv,
                             Vec1<std::int32_t> first, const SkylineBlocking& blocking)
{
    SkylineFactor f;
    if (const SupernodalPattern* sp = layout.supernodal()) {
        if (n <= 0) return f;
        f = factor_supernodal(*sp, a, rpiv, blocking.threads);
        for (int k = 1; k <= n; ++k) first(k) = k;
    } else {
        f = factor_skyline(n, layout.diag(), a, rpiv, first, blocking);
    }
    if (f.status != SkylineStatus::factored && f.column >= 1 && f.column <= n) f.column = layout.unknown(f.column);
    return f;
}

void skyline_from_factor_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                                 Vec1<const std::int32_t> first, Vec1<double> out)
{
    if (n <= 0) return;
    if (const SupernodalPattern* sp = layout.supernodal())
        supernodal_from_factor(*sp, a, out);
    else
        skyline_from_factor(n, layout.diag(), a, rpiv, first, out);
}

void solve_skyline_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                   Vec1<const std::int32_t> first, Vec1<const double> b, Vec1<double> y, Vec1<double> x)
{
    if (n <= 0) return;
    if (layout.numbered()) {
        solve_skyline(n, layout.diag(), a, rpiv, first, b, y, x);
        return;
    }
    std::vector<double>& s = scratch(2 * static_cast<std::size_t>(n));
    const Vec1<double> sy(s.data(), static_cast<std::size_t>(n)), sx(s.data() + n, static_cast<std::size_t>(n));
    if (const SupernodalPattern* sp = layout.supernodal()) {
        layout.to_kernel(n, b.data(), sx.data());
        solve_supernodal(*sp, a, rpiv, sx.data(), y.data() != x.data() ? sy.data() : nullptr);
    } else {
        layout.to_kernel(n, b.data(), sy.data());
        solve_skyline(n, layout.diag(), a, rpiv, first, sy, sy, sx);
    }
    if (y.data() != x.data()) layout.to_unknowns(n, sy.data(), y.data());
    layout.to_unknowns(n, sx.data(), x.data());
}

void solve_skyline_block_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                         Vec1<const std::int32_t> first, Mat1<double> B)
{
    if (n <= 0) return;
    if (layout.numbered()) {
        solve_skyline_block(n, layout.diag(), a, rpiv, first, B);
        return;
    }
    const std::size_t k = B.cols(), rows = static_cast<std::size_t>(n);
    std::vector<double>& s = scratch(rows * k);
    for (std::size_t c = 1; c <= k; ++c) layout.to_kernel(n, B.col(c).data(), s.data() + (c - 1) * rows);
    if (const SupernodalPattern* sp = layout.supernodal())
        solve_supernodal_block(*sp, a, rpiv, s.data(), static_cast<int>(k));
    else
        solve_skyline_block(n, layout.diag(), a, rpiv, first, Mat1<double>(s.data(), rows, k));
    for (std::size_t c = 1; c <= k; ++c) layout.to_unknowns(n, s.data() + (c - 1) * rows, B.col(c).data());
}

void skyline_product_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> x,
                     Vec1<double> y)
{
    if (n <= 0) return;
    if (layout.numbered()) {
        skyline_product(n, layout.diag(), a, x, y);
        return;
    }
    std::vector<double>& s = scratch(2 * static_cast<std::size_t>(n));
    const Vec1<double> sx(s.data(), static_cast<std::size_t>(n)), sy(s.data() + n, static_cast<std::size_t>(n));
    layout.to_kernel(n, x.data(), sx.data());
    if (const SupernodalPattern* sp = layout.supernodal())
        supernodal_product(*sp, a, sx.data(), sy.data());
    else
        skyline_product(n, layout.diag(), a, sx, sy);
    layout.to_unknowns(n, sy.data(), y.data());
}

void skyline_product_block_ordered(int n, const SkylineLayout& layout, Vec1<const double> a, Mat1<const double> X,
                           Mat1<double> Y)
{
    if (n <= 0) return;
    if (layout.numbered()) {
        skyline_product_block(n, layout.diag(), a, X, Y);
        return;
    }
    const std::size_t k = X.cols(), rows = static_cast<std::size_t>(n);
    std::vector<double>& s = scratch(2 * rows * k);
    double* sx = s.data();
    double* sy = s.data() + rows * k;
    if (const SupernodalPattern* sp = layout.supernodal()) {
        // Row by row in the kernel's order, as the supernodal product takes
        // its columns.
        for (int u = 1; u <= n; ++u) {
            double* r = sx + k * static_cast<std::size_t>(layout.column(u) - 1);
            for (std::size_t c = 1; c <= k; ++c) r[c - 1] = X(static_cast<std::size_t>(u), c);
        }
        supernodal_product_block(*sp, a, sx, sy, static_cast<int>(k));
        for (int u = 1; u <= n; ++u) {
            const double* r = sy + k * static_cast<std::size_t>(layout.column(u) - 1);
            for (std::size_t c = 1; c <= k; ++c) Y(static_cast<std::size_t>(u), c) = r[c - 1];
        }
        return;
    }
    for (std::size_t c = 1; c <= k; ++c) layout.to_kernel(n, X.col(c).data(), sx + (c - 1) * rows);
    skyline_product_block(n, layout.diag(), a, Mat1<const double>(sx, rows, k), Mat1<double>(sy, rows, k));
    for (std::size_t c = 1; c <= k; ++c) layout.to_unknowns(n, sy + (c - 1) * rows, Y.col(c).data());
}

void add_member_skyline_ordered(Vec1<double> a, std::span<const std::int32_t, 12> unknowns, const SkylineLayout& layout,
                        double factor, Mat1<const double> G)
{
    if (layout.numbered()) {
        add_member_skyline(a, unknowns, layout.diag(), factor, G);
        return;
    }
    const std::array<std::int32_t, 12> k = layout.columns(unknowns);
    if (const SupernodalPattern* sp = layout.supernodal()) {
        // The same pairs as the skyline's: (q, p) with column k(q) <= k(p),
        // held at row k(p) of column k(q).
        for (int p = 1; p <= 12; ++p) {
            const int kp = k[static_cast<std::size_t>(p) - 1];
            if (kp <= 0) continue;
            for (int q = 1; q <= 12; ++q) {
                const int kq = k[static_cast<std::size_t>(q) - 1];
                if (kq <= 0 || kq > kp) continue;
                a(static_cast<std::size_t>(supernodal_address(*sp, kp, kq))) += factor * G(p, q);
            }
        }
        return;
    }
    add_member_skyline(a, k, layout.diag(), factor, G);
}

void couple_skyline(std::span<std::int32_t> height, std::span<const std::int32_t, 12> unknowns,
                    const SkylineOrder& order)
{
    if (order.numbered()) {
        couple_skyline(height, unknowns);
        return;
    }
    std::array<std::int32_t, 12> k{};
    for (std::size_t s = 0; s < 12; ++s)
        k[s] = unknowns[s] > 0 ? order.column[static_cast<std::size_t>(unknowns[s])] : unknowns[s];
    couple_skyline(height, k);
}

}  // namespace numeric

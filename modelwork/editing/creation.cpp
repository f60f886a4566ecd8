// modelwork/editing/creation.cpp, namespace mw
#include "modelwork/editing/creation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "modelwork/editing/pick.h"
#include "modelwork/store/geometry.h"

namespace mw {

// Each array has one slot more than the capacity, because entries are numbered from 1 and slot 0
// stays unused.
CreationList::CreationList(int cap)
    : capacity(cap), entries(std::size_t(cap) + 1), points(std::size_t(cap) + 1), refs(std::size_t(cap) + 1),
      imperfections(std::size_t(cap) + 1)
{
}

namespace {

using Point = std::array<float, 3>;

// The smaller of the recorded count and the records held, so a number up to this value can index
// the grid.
int grid_count(const ModelCounts& c, const std::vector<GridNodeRecord>& grid)
{
    return std::min(c.grid_node_state, int(grid.size()));
}

Point grid_point(const GridNodeRecord& g)
{
    return {g.base[0] + g.offset[0], g.base[1] + g.offset[1], g.base[2] + g.offset[2]};
}

// The point at fraction t of the way from a to b: t = 0 gives a, 0.5 the midpoint.
Point along(const Point& a, const Point& b, float t)
{
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

// Fills one creation list, numbering new nodes from n_node + 1. The grid
// nodes it binds are remembered, so that a refused creation leaves no grid
// node bound to a number no node will ever get.
class ChainBuilder {
public:
    // Keeps references to the caller's list and grid, so both must outlive the builder and the
    // grid must not be resized meanwhile. n_node is the last number in use before the creation.
    ChainBuilder(CreationList& list, std::vector<GridNodeRecord>& grid, int n_node)
        : list_(list), grid_(grid), n_node_(n_node) {}

    int entries() const { return n_; }
    int new_nodes() const { return q_; }
    bool overflow() const { return overflow_; }
    // Takes a grid node number from 1 and checks no range; the creators test their numbers against
    // grid_count before calling it.
    GridNodeRecord& grid(int g) { return grid_[std::size_t(g - 1)]; }

    bool add(ChainEntry e, const Point& p, ChainRef r)
    {
        // A full list sets the overflow flag and writes nothing. The flag is never cleared, so one
        // lost entry makes finish refuse the whole chain.
        if (n_ >= list_.capacity) return overflow_ = true, false;
        ++n_;
        list_.entries[std::size_t(n_)] = e;
        list_.points[std::size_t(n_)] = p;
        list_.refs[std::size_t(n_)] = r;
        return true;
    }
    // The entry of grid node g: its bound node, or a new node bound to it.
    void grid_entry(int g, ChainRef r)
    {
        GridNodeRecord& rec = grid(g);
        // An entry starting with 0 names an existing node and carries no position; one starting
        // with 1 asks for a new node at the given point. A grid node used twice in a chain takes
        // this branch the second time, as the first use has bound it.
        if (rec.node != 0) {
            add({0, rec.node}, {}, r);
            return;
        }
        // The new node is counted and bound only once its entry is stored, so a full list uses up
        // no number and binds nothing. With 40 nodes and 2 new ones so far, the grid node becomes
        // node 43.
        if (!add({1, n_node_ + q_ + 1}, grid_point(rec), r)) return;
        ++q_;
        rec.node = n_node_ + q_;
        bound_.push_back(g);
    }
    // K - 1 division points from grid node g toward the point of grid node t.
    void divide(int g, int t, int k_parts, int ref_grid)
    {
        if (k_parts < 2) return;
        const Point a = grid_point(grid(g)), b = grid_point(grid(t));
        // Evenly spaced fractions: 4 parts give 0.25, 0.5 and 0.75. Both ends are left to the
        // caller, which enters them as grid nodes.
        divide_between(a, b, k_parts, ref_grid, [&](int i) { return float(i) * (1.0f / float(k_parts)); });
    }
    template <class T>
    void divide_between(const Point& a, const Point& b, int k_parts, int ref_grid, T fraction)
    {
        // Room for the whole span is tested before the first point, so either all its points are
        // entered or none, and the node count advanced below stays in step with the entries.
        if (n_ + k_parts - 1 > list_.capacity) {
            overflow_ = true;
            return;
        }
        // The part number in the reference starts at 2, because the span's starting node carries
        // part 1. Three parts add two points, labelled 2 and 3.
        for (int i = 1; i < k_parts; ++i) add({1, n_node_ + q_ + i}, along(a, b, fraction(i)), {ref_grid, i + 1});
        // Advanced after the loop, since the loop numbers its nodes from the old count plus i.
        q_ += k_parts - 1;
    }
    // Undoes the bindings of a refused creation.
    void release()
    {
        // Grid nodes that were bound before this builder started are not in the list and keep
        // their nodes.
        for (int g : bound_) grid(g).node = 0;
        bound_.clear();
    }

private:
    CreationList& list_;
    std::vector<GridNodeRecord>& grid_;
    int n_node_;
    int n_ = 0, q_ = 0;
    bool overflow_ = false;
    std::vector<int> bound_;
};

// The first of g + s, g + 2s, ... up to p2 whose grid node is not deleted.
int walk_target(ChainBuilder& b, int g, int s, int p2)
{
    if (s <= 0) return 0;
    // From g = 1 with s = 4 and p2 = 9 there are two candidates, 5 and 9; if 5 is deleted the
    // answer is 9. At g = p2 there are none and the result is 0.
    const int tries = (p2 - g) / s;
    for (int m = 1; m <= tries; ++m)
        if (b.grid(g + m * s).state != -1) return g + m * s;
    return 0;
}

// A straight span p1 -> p2 in K parts; ref_grid labels p1 and its division
// points (p1 itself, or 0 for a diagonal).
int straight_span(ChainBuilder& b, int p1, int p2, int k_parts, int ref_grid)
{
    // The order of these three calls is the order of the nodes along the member chain. With 3
    // parts they make 4 entries and so 3 members; a count below 2 makes the two ends a single
    // member.
    b.grid_entry(p1, {ref_grid, 1});
    b.divide(p1, p2, k_parts, ref_grid);
    b.grid_entry(p2, {p2, 1});
    return k_parts >= 2 ? k_parts : 1;
}

// The walk p1, p1 + s, ... to p2: each present grid node an entry, each
// span divided toward the next grid node that is not deleted (divide(g,
// t)). 0 members when the walk does not end at p2.
template <class Divide>
int walk(ChainBuilder& b, int p1, int p2, int s, Divide divide)
{
    // A step of 0, as from a model without grid lines, would divide by zero in the next line.
    if (s <= 0) return 0;
    // From 2 to 14 in steps of 4 there are four visits: 2, 6, 10, 14. To 13 there are three, which
    // end at 10 without meeting p2, and the chain is refused.
    const int visits = (p2 - p1) / s + 1;
    bool reached = false;
    for (int v = 0; v < visits && !b.overflow(); ++v) {
        const int g = p1 + v * s;
        // An absent grid node is passed over without an entry, so the members on either side of it
        // join into one longer span.
        if (b.grid(g).state < 1) continue;
        if (g == p2) {
            b.grid_entry(p2, {p2, 1});
            reached = true;
            break;
        }
        b.grid_entry(g, {g, 1});
        if (const int t = walk_target(b, g, s, p2)) divide(g, t);
    }
    // Neighbouring entries share a node, so the chain has one member fewer than entries.
    return reached ? b.entries() - 1 : 0;
}

// The end of a creator: status and counts, the bindings given back on refusal.
void finish(ChainBuilder& b, int members, int& n_new_nodes, int& n_members, int& status)
{
    // A creator that found no fitting case arrives here with 0 members and is refused like an
    // overflow. What was already written to the list stays there, so only the status and counts
    // tell whether it may be used.
    if (b.overflow() || members <= 0) {
        b.release();
        n_new_nodes = n_members = 0;
        status = GENERATION_NODE_ERROR;
        return;
    }
    n_new_nodes = b.new_nodes();
    n_members = members;
    status = GENERATION_OK;
}

// Real-node mode: one member from p1 to p2, both existing nodes (1..n).
bool one_member(CreationList& list, int p1, int p2, int n, int& n_members, int& status)
{
    // Returns false without touching the outputs, relying on the caller having set the refusal
    // first. Equal ends are not tested here either; the callers rule them out.
    if (std::min(p1, p2) < 1 || std::max(p1, p2) > n || list.capacity < 2) return false;
    list.entries[1] = {0, p1}, list.entries[2] = {0, p2};
    list.refs[1] = {0, 1};
    n_members = 1, status = GENERATION_OK;
    return true;
}

// Each creator calls this before its first test, so that every plain return further down already
// reports a refusal with zero counts.
void refuse(int& n_new_nodes, int& n_members, int& status)
{
    n_new_nodes = n_members = 0;
    status = GENERATION_NODE_ERROR;
}

}  // namespace

void CREATE_BEAM_CHAIN(int& p1, int& p2, const ModelCounts& counts, const CreationSettings& settings,
                       std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes, int& n_new_nodes,
                       int& n_members, CreationList& list, const int& display_plane, int& kind, int& status)
{
    refuse(n_new_nodes, n_members, status);
    if (p1 == p2) return;
    // The caller's own numbers are exchanged, so it sees the ends in rising order afterwards. The
    // walks count upward only and depend on this.
    if (p2 < p1) std::swap(p1, p2);
    if (settings.grid_node_mode != 1) {
        // The kind is read from the node records below, so the limit is also held to the records
        // present.
        const int n = std::min(counts.n_node, int(nodes.size()));
        if (!one_member(list, p1, p2, n, n_members, status)) return;
        // Two nodes on one X line give kind 3, otherwise kind 2; the grid branch below decides by
        // the same rule.
        kind = nodes[std::size_t(p1 - 1)].x_line == nodes[std::size_t(p2 - 1)].x_line ? 3 : 2;
        return;
    }
    if (p1 < 1 || p2 > grid_count(counts, grid)) return;
    // These references stay valid while the builder works, because it changes records in place and
    // never adds or removes one.
    const GridNodeRecord& a = grid[std::size_t(p1 - 1)];
    const GridNodeRecord& b = grid[std::size_t(p2 - 1)];
    if (a.state < 1 || b.state < 1) return;
    kind = a.x_line != b.x_line ? 2 : 3;
    const int k_parts = settings.beam_divisions;
    const int nx = counts.n_x_line;
    ChainBuilder chain(list, grid, counts.n_node);
    // Labels each division point with the grid node its span starts from.
    auto even = [&](int g, int t) { chain.divide(g, t, k_parts, g); };
    int members = 0;
    if (settings.follow_grid_lines == 0) {
        members = straight_span(chain, p1, p2, k_parts, p1);
    } else if (display_plane == 2 || display_plane == 3) {
        // Ends on different levels make a diagonal, which follows no grid line: it is one straight
        // span whose starting node and division points carry reference 0.
        if (a.level != b.level) members = straight_span(chain, p1, p2, k_parts, 0);
        else members = walk(chain, p1, p2, display_plane == 2 ? 1 : nx, even);
    } else if (a.level == b.level) {
        // Grid nodes are numbered along the X lines first, then the Y lines, then the levels. With
        // 4 X lines and 3 Y lines, node 6 has 7 on the next X line, 10 on the next Y line and 18
        // one level up. Ends that differ in both lines have no single step between them and become
        // a diagonal.
        if (a.x_line != b.x_line && a.y_line != b.y_line) members = straight_span(chain, p1, p2, k_parts, 0);
        else members = walk(chain, p1, p2, a.x_line != b.x_line ? 1 : nx, even);
    }
    // Outside the elevations, ends on different levels reach this call with 0 members and are
    // refused.
    finish(chain, members, n_new_nodes, n_members, status);
}

void CREATE_COLUMN_CHAIN(int& p1, int& p2, const ModelCounts& counts, const CreationSettings& settings,
                         std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                         const int& display_plane, int& kind, int& status)
{
    refuse(n_new_nodes, n_members, status);
    if (p1 == p2) return;
    if (p2 < p1) std::swap(p1, p2);
    kind = 1;
    if (settings.grid_node_mode != 1) {
        // The result needs no test, since a failed call leaves the refusal set at the top in
        // place. Without node records to consult, only the model's node count limits the numbers.
        one_member(list, p1, p2, counts.n_node, n_members, status);
        return;
    }
    if (p1 < 1 || p2 > grid_count(counts, grid)) return;
    const int k_parts = settings.column_divisions;
    ChainBuilder chain(list, grid, counts.n_node);
    const GridNodeRecord& a = chain.grid(p1);
    const GridNodeRecord& b = chain.grid(p2);
    auto even = [&](int g, int t) { chain.divide(g, t, k_parts, g); };
    int members = 0;
    if (settings.follow_grid_lines == 0) {
        members = straight_span(chain, p1, p2, k_parts, p1);
    } else if (display_plane == 2 || display_plane == 3) {
        // In a Y elevation a column keeps its X line, in an X elevation its Y line. Ends that do
        // not are joined by one inclined span with reference 0 instead of a walk.
        const bool on_line = display_plane == 2 ? a.x_line == b.x_line : a.y_line == b.y_line;
        if (!on_line) members = straight_span(chain, p1, p2, k_parts, 0);
        else members = walk(chain, p1, p2, counts.n_x_line * counts.n_y_line, even);
    }
    // When grid lines are followed, a display plane other than 2 or 3 gets this far with 0
    // members, so the creation is refused.
    finish(chain, members, n_new_nodes, n_members, status);
}

// Raises columns by one storey from the picked grid nodes of a plan, one for a single pick or a
// row for two. The count it returns is of entries, not members: each column repeats its own two
// ends, so three columns of 2 parts give 9 entries.
void CREATE_PLAN_COLUMNS(int& p1, int& p2, const ModelCounts& counts, const CreationSettings& settings,
                         std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_entries, CreationList& list,
                         int& kind, int& status)
{
    refuse(n_new_nodes, n_entries, status);
    kind = 1;
    const int n_grid = grid_count(counts, grid);
    // The distance in grid numbers from a node to the one straight above it: the nodes of one
    // level.
    const int up = counts.n_x_line * counts.n_y_line;
    if (settings.grid_node_mode != 1 || p1 < 1 || p1 > n_grid || up < 1) return;
    if (grid[std::size_t(p1 - 1)].level >= counts.n_level) return;   // no storey above the top level
    const int k_parts = settings.column_divisions;
    ChainBuilder chain(list, grid, counts.n_node);
    // Writes one complete column, its foot, division points and head, with the part numbers
    // starting again at 1 for each column.
    auto column = [&](int b) {
        chain.grid_entry(b, {b, 1});
        chain.divide(b, b + up, k_parts, b);
        chain.grid_entry(b + up, {b + up, 1});
    };
    if (p1 == p2) {
        // The caller gets the head of the column back in p2, although it picked only one node.
        p2 = p1 + up;
        if (p2 > n_grid || chain.grid(p2).state < 0) return;
        column(p1);
    } else {
        if (p2 < p1) std::swap(p1, p2);
        if (p2 + up > n_grid) return;
        const GridNodeRecord& a = chain.grid(p1);
        const GridNodeRecord& b = chain.grid(p2);
        int step = 0;
        // The row must run along one grid line of one level; picks that share neither line, or lie
        // on two levels, leave the refusal standing.
        if (a.y_line == b.y_line && a.level == b.level) step = 1;
        else if (a.x_line == b.x_line && a.level == b.level) step = counts.n_x_line;
        else return;
        // A position whose foot is absent or whose head is deleted is left out and the row goes
        // on. If no column remains, finish sees 0 entries and refuses.
        for (int g = p1; g <= p2 && !chain.overflow(); g += step)
            if (chain.grid(g).state > 0 && chain.grid(g + up).state >= 0) column(g);
    }
    finish(chain, chain.entries(), n_new_nodes, n_entries, status);
}

void CREATE_WALL_MEMBER(int& i, int& j, const int (&corners)[4], const ModelCounts& counts, int& n_new_nodes,
                        int& n_members, CreationList& list, int& status)
{
    refuse(n_new_nodes, n_members, status);
    if (i == j || list.capacity < 4) return;
    if (j < i) std::swap(i, j);
    for (int c : corners)
        if (c < 1 || c > counts.n_node) return;
    // Writes entries 1 and 2 as one ordinary member between existing nodes, so a wall adds no
    // nodes.
    if (!one_member(list, i, j, counts.n_node, n_members, status)) return;
    // Unlike the entries before them, these two hold a corner number in both places, so a reader
    // must not take the first value as a new-node mark.
    list.entries[3] = {corners[0], corners[1]};
    list.entries[4] = {corners[2], corners[3]};
}

void CREATE_FLOOR_PAIR(const int (&corners)[4], const ModelCounts& counts, int& n_new_nodes, int& n_members,
                       CreationList& list, int& status)
{
    refuse(n_new_nodes, n_members, status);
    if (list.capacity < 5) return;
    for (int c : corners)
        if (c < 1 || c > counts.n_node) return;
    // Corners 1 and 2 form the first member, corners 3 and 4 the second. All are existing nodes,
    // hence the leading 0 and no new nodes.
    for (int k = 1; k <= 4; ++k) list.entries[std::size_t(k)] = {0, corners[k - 1]};
    // References are given per entry here: the first entry of each pair has 0, the second the
    // first corner, and the second value numbers the pair.
    list.refs[1] = {0, 1}, list.refs[2] = {corners[0], 1};
    list.refs[3] = {0, 2}, list.refs[4] = {corners[0], 2};
    n_members = 2, status = GENERATION_OK;
}

bool part_ratios_valid(const std::array<float, MAX_DEVICE_PARTS>& ratios, int n)
{
    if (n < 1 || n > MAX_DEVICE_PARTS) return false;
    // Summed in single precision from the first ratio, as the ratios are
    // stored, and the sum widened for the two bounds.
    float sum = 0.0f;
    for (int k = 0; k < n; ++k) {
        // A part of no length would put two nodes on one point.
        if (!(ratios[std::size_t(k)] > 0.0f)) return false;
        sum += ratios[std::size_t(k)];
    }
    const double widened = sum;
    // The float after 1 is about 1.00000012 and already beyond the upper bound, so a sum may fall
    // slightly short of 1 but not exceed it. Three ratios of 0.333 add up to about 0.999 and are
    // refused.
    return widened >= 0.99999 && widened <= 1.0000001;
}

namespace {

// The chain of a device, a TMD or a shear member from i to j in the given
// order: n parts by the part ratios (shear members: one part, and the
// first reference of a diagonal names i in a Y elevation when i is bound).
void device_chain(int i, int j, const ModelCounts& counts, const CreationSettings& settings,
                  std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                  int display_plane, int& status, bool shear)
{
    if (settings.grid_node_mode != 1) {
        one_member(list, i, j, counts.n_node, n_members, status);
        return;
    }
    if (std::min(i, j) < 1 || std::max(i, j) > grid_count(counts, grid)) return;
    // More parts than the part ratios describe are refused.
    const int n = shear ? 1 : settings.device_divisions;
    if (n > MAX_DEVICE_PARTS) return;
    // The position of division point k is the sum of the first k ratios: 0.2, 0.5, 0.3 put the
    // points at 0.2 and 0.7. The last ratio is not read, because the end node is entered by
    // itself.
    auto t = [&](int k) {
        float sum = 0;
        for (int m = 0; m < k; ++m) sum += settings.part_ratios[std::size_t(m)];
        return sum;
    };
    ChainBuilder chain(list, grid, counts.n_node);
    const GridNodeRecord& a = chain.grid(i);
    const GridNodeRecord& b = chain.grid(j);
    int members = 0;
    if (settings.follow_grid_lines == 0) {
        chain.grid_entry(i, {i, 1});
        if (n >= 2) chain.divide_between(grid_point(a), grid_point(b), n, i, t);
        chain.grid_entry(j, {j, 1});
        members = n >= 2 ? n : 1;
    } else if (display_plane == 2 || display_plane == 3) {
        const bool vertical = display_plane == 2 ? a.x_line == b.x_line : a.y_line == b.y_line;
        const int s = counts.n_x_line * counts.n_y_line;
        if (vertical && s > 0) {
            // Each storey passed is divided anew by the same ratios, starting from its lower grid
            // node.
            members = walk(chain, i, j, s, [&](int g, int h) {
                if (n >= 2) chain.divide_between(grid_point(chain.grid(g)), grid_point(chain.grid(h)), n, g, t);
            });
        } else if (!vertical) {
            // Must be read before the next line: a refers to the record that grid_entry may bind,
            // after which the node would no longer be 0.
            const int first_ref = shear && display_plane == 2 && a.node != 0 ? i : 0;
            chain.grid_entry(i, {first_ref, 1});
            // A diagonal is cut into equal parts and does not use the part ratios.
            if (n >= 2)
                chain.divide_between(grid_point(a), grid_point(b), n, 0,
                                     [&](int k) { return float(k) / float(n); });
            chain.grid_entry(j, {j, 1});
            members = n >= 2 ? n : 1;
        }
    }
    finish(chain, members, n_new_nodes, n_members, status);
}

}  // namespace

void CREATE_DEVICE_CHAIN(int& i, int& j, const ModelCounts& counts, const CreationSettings& settings,
                         std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                         const int& display_plane, int& status)
{
    refuse(n_new_nodes, n_members, status);
    if (i == j) return;
    if (j < i) std::swap(i, j);
    device_chain(i, j, counts, settings, grid, n_new_nodes, n_members, list, display_plane, status, false);
}

// The ends are constant and keep the given order, so the chain may run from the higher number to
// the lower. The exception is a vertical line followed along the grid: that walk counts upward, so
// i has to be the lower number there.
void CREATE_TMD_CHAIN(const int& i, const int& j, const ModelCounts& counts, const CreationSettings& settings,
                      std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                      const int& display_plane, int& status)
{
    refuse(n_new_nodes, n_members, status);
    if (i == j) return;
    device_chain(i, j, counts, settings, grid, n_new_nodes, n_members, list, display_plane, status, false);
}

void CREATE_SHEAR_CHAIN(int& i, int& j, const ModelCounts& counts, const CreationSettings& settings,
                        std::vector<GridNodeRecord>& grid, int& n_new_nodes, int& n_members, CreationList& list,
                        const int& display_plane, int& status)
{
    refuse(n_new_nodes, n_members, status);
    if (i == j) return;
    if (j < i) std::swap(i, j);
    // The last argument limits the chain to one part per span, whatever the device divisions say.
    device_chain(i, j, counts, settings, grid, n_new_nodes, n_members, list, display_plane, status, true);
}

namespace {

// The brace lists: pairs of entries, one reference per member.
struct BraceLists {
    CreationList& list;
    const std::vector<NodeRecord>& nodes;
    int n_node;
    int entries = 0, members = 0, new_nodes = 0;

    // Checks no capacity; CREATE_BRACES compares the full need with the list before the first
    // entry is written.
    void entry(ChainEntry e) { list.entries[std::size_t(++entries)] = e; }
};

// Completes one brace from a to b. The caller must already have entered a and counted the first
// member, so this adds only the inner points and b. Each inner point is entered twice, as the end
// of one member and the start of the next: 3 parts give a n1, n1 n2, n2 b.
void DIVIDE_BRACE(const CreationSettings& s, int a, int b, BraceLists& l, float roll_angle)
{
    const int n = s.brace_divisions;
    const NodeRecord& na = l.nodes[std::size_t(a - 1)];
    const NodeRecord& nb = l.nodes[std::size_t(b - 1)];
    const Point pa{na.x, na.y, na.z}, pb{nb.x, nb.y, nb.z};
    Point d{0, 0, 0};
    const int axis = s.imperfection_axis;
    // Without a valid axis or with a ratio of 0, which could not divide the length, d stays zero
    // and the brace is straight.
    if (axis >= 1 && axis <= 2 && s.imperfection_ratio != 0.0f) {
        const float dx = pb[0] - pa[0], dy = pb[1] - pa[1], dz = pb[2] - pa[2];
        const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        float third = 0, elevation = 0, plan = 0;
        NODE_PAIR_ANGLES(third, elevation, plan, l.nodes, a, b);
        float r[9];
        ROTATION_MATRIX(roll_angle, elevation, plan, r);
        // The offset lies along the member's local axis `axis` (1 weak, 2
        // strong): column `axis` of the matrix, whose columns are the local
        // axes. Its row would lean the offset along the member itself.
        const float amount = length / s.imperfection_ratio;
        // The matrix is stored row by row, so axis 1 reads r[1], r[4] and r[7]. A brace 6 long
        // with ratio 500 is offset by 0.012, the same amount at each inner point.
        for (int k = 0; k < 3; ++k) d[std::size_t(k)] = amount * r[k * 3 + axis];
    }
    for (int k = 1; k < n; ++k) {
        const int node = l.n_node + l.new_nodes + k;
        l.entry({1, node});
        Point p = along(pa, pb, float(k) / float(n));
        Point imperfection{0, 0, 0};
        // The offset goes to one place only: into the node's position, or into the imperfection
        // list while the node stays on the straight line.
        if (s.imperfection_as_data == 0) {
            for (int c = 0; c < 3; ++c) p[std::size_t(c)] += d[std::size_t(c)];
        } else {
            imperfection = d;
        }
        l.list.points[std::size_t(l.entries)] = p;
        l.list.imperfections[std::size_t(l.entries)] = imperfection;
        l.entry({0, node});
        // One reference per member, not per entry. l.members still holds the count from before the
        // loop, which includes the first part, so k = 1 labels the member after it as part 2.
        l.list.refs[std::size_t(l.members + k)] = {a, k + 1};
    }
    l.members += n - 1;
    l.new_nodes += n - 1;
    l.entry({0, b});
    // Turns the last member round, so that it starts at b and ends at the last inner node.
    // Exchanging the numbers alone is enough, as both entries have a leading 0.
    if (s.division_at_j_end == 1 && n >= 2)
        std::swap(l.list.entries[std::size_t(l.entries)].node, l.list.entries[std::size_t(l.entries - 1)].node);
}

}  // namespace

void CREATE_BRACES(const int& i, const int& j, const ModelCounts& counts, const CreationSettings& settings,
                   const std::vector<NodeRecord>& nodes, int& n_new_nodes, int& n_members, CreationList& list,
                   const int& /*display_plane*/, int& kind, int& status, const int& brace_type,
                   const float& roll_angle)
{
    refuse(n_new_nodes, n_members, status);
    if (i == j) return;
    kind = 4;
    const int n_node = std::min(counts.n_node, int(nodes.size()));
    if (i < 1 || i > n_node || j < 1 || j > n_node) return;
    const bool typed = brace_type != 0;
    // Room for every entry and imperfection the brace needs, or none.
    const int parts = std::max(1, settings.brace_divisions);
    // Each part takes two entries, and a typed brace is two braces: 3 divisions need 12 entries.
    // The product is formed in 64 bits so that a large division count cannot overflow before it is
    // compared.
    const long long needed = (typed ? 4LL : 2LL) * parts;
    if (needed > list.capacity || needed > IMPERFECTION_CAPACITY || parts > 1'000'000) return;

    int first[2] = {i, j}, second[2] = {0, 0};
    if (typed) {
        const NodeRecord& ni = nodes[std::size_t(i - 1)];
        const NodeRecord& nj = nodes[std::size_t(j - 1)];
        // The missing brace ends are looked up by window position, so the result depends on the
        // coordinates left by the window drawn last.
        const int xi = int(ni.window_x), yi = int(ni.window_y), xj = int(nj.window_x), yj = int(nj.window_y);
        const int mid = int((ni.window_x + nj.window_x) * 0.5f);
        int a = -1, b = -1;
        switch (brace_type) {
        case 2:   // V
            NEAREST_NODE_ANY(a, nodes, n_node, mid, yj);
            NEAREST_NODE_ANY(b, nodes, n_node, xj, yi);
            // With i at (100, 50) and j at (300, 250), a is sought at (200, 250) and b at (300,
            // 50); the braces run i to a and a to b. Node j only supplies a position here.
            first[0] = i, first[1] = a, second[0] = a, second[1] = b;
            break;
        case 3:   // inverted V
            NEAREST_NODE_ANY(a, nodes, n_node, xi, yj);
            NEAREST_NODE_ANY(b, nodes, n_node, mid, yi);
            // For the same i and j, a is sought at (100, 250) and b at (200, 50); the braces run a
            // to b and b to j, and i only supplies a position.
            first[0] = a, first[1] = b, second[0] = b, second[1] = j;
            break;
        default:  // X
            NEAREST_NODE_ANY(a, nodes, n_node, xi, yj);
            NEAREST_NODE_ANY(b, nodes, n_node, xj, yi);
            // The first brace stays i to j, and the second joins the nodes found at the two other
            // corners of their rectangle.
            second[0] = a, second[1] = b;
            break;
        }
        // Both start at -1, so a corner left without a node refuses the pair before the list is
        // touched.
        if (a < 1 || b < 1) return;
    }
    BraceLists l{list, nodes, counts.n_node};
    // The start of the first brace and its member are recorded here because DIVIDE_BRACE expects
    // both.
    l.entry({0, first[0]});
    l.members = 1;
    list.refs[1] = {0, 1};
    if (settings.brace_divisions < 2) {
        l.entry({0, first[1]});
        if (typed) {
            l.entry({0, second[0]});
            l.entry({0, second[1]});
            list.refs[2] = {0, 1};
            l.members = 2;
        }
    } else {
        DIVIDE_BRACE(settings, first[0], first[1], l, roll_angle);
        if (typed) {
            l.entry({0, second[0]});
            // The second brace opens with a fresh reference, as the first did. With 3 divisions
            // the members go from 1 to 3, then 4, then 6, with 4 new nodes in all.
            list.refs[std::size_t(l.members + 1)] = {0, 1};
            l.members += 1;
            DIVIDE_BRACE(settings, second[0], second[1], l, roll_angle);
        }
    }
    if (l.members <= 0) return;
    n_new_nodes = l.new_nodes;
    n_members = l.members;
    status = GENERATION_OK;
}

}  // namespace mw

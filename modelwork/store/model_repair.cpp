// modelwork/store/model_repair.cpp, namespace mw
#include "modelwork/store/model_repair.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "structure/model/member_code.h"

namespace mw {

namespace {

// Exact comparison without a tolerance: nodes a rounding error apart count as two points.
bool same_point(const NodeRecord& a, const NodeRecord& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The larger of the two counts, so that on_grid accepts a storey number that either of them
// covers.
int grid_levels(const ModelCounts& c) { return std::max(c.n_storey, c.n_level); }

// Kinds outside 1..10 share class 10, which keeps the index into the rank table of class_rank
// within bounds.
int kind_class(int kind) { return kind >= 1 && kind <= 10 ? kind : 10; }

// Rank of a kind class in the order chosen: 0 beams first, else columns.
int class_rank(int cls, int class_order)
{
    // With a nonzero order the classes keep their own sequence, class 1 first. The table for order
    // 0 puts class 2 first, then 3, then 1, and leaves 4..10 where they were; its entry 0 is never
    // read, as kind_class gives 1 or more.
    if (class_order != 0) return cls - 1;
    static constexpr int rank[11] = {0, 2, 0, 1, 3, 4, 5, 6, 7, 8, 9};
    return rank[cls];
}

// The sort key of a grid position, slowest first, for an order option.
std::array<int, 3> grid_key(int option, int storey, int x_line, int y_line)
{
    switch (option) {
    case 1: return {storey, x_line, y_line};
    case 2: return {y_line, x_line, storey};
    case 3: return {x_line, y_line, storey};
    default: return {storey, y_line, x_line};
    }
}

bool on_grid(const ModelCounts& c, int storey, int x_line, int y_line)
{
    // The lower bound of 1 also turns away the 0 that stands for an index not set.
    return storey >= 1 && storey <= grid_levels(c) && x_line >= 1 && x_line <= c.n_x_line && y_line >= 1 &&
           y_line <= c.n_y_line;
}

// Floor records follow their panel members to their new numbers; a record
// whose member was removed no longer names one (0), so that no record names
// the member that took its place.
void move_floor_members(ModelStore& s, const std::vector<int>& old_of_new, int old_count)
{
    // Indexed by old number, with slot 0 unused. Members 1, 3 and 4 kept out of four give map[1] =
    // 1, map[2] = 0, map[3] = 2, map[4] = 3.
    std::vector<int> map(std::size_t(old_count) + 1, 0);
    for (std::size_t k = 0; k < old_of_new.size(); ++k) map[std::size_t(old_of_new[k])] = static_cast<int>(k) + 1;
    for (int f = 0; f < s.counts.n_floor; ++f) {
        FloorRecord& r = s.floor_array[std::size_t(f)];
        // Numbers outside 1..old_count name no member of the old numbering and stay as they are.
        if (r.panel_member >= 1 && r.panel_member <= old_count) r.panel_member = map[std::size_t(r.panel_member)];
    }
}

// Rewrites every node reference through map (old number -> new, 0 removed).
void rewrite_nodes(ModelStore& s, const std::vector<int>& map, int old_count)
{
    // Numbers outside the old range pass through unchanged. The records must already stand at
    // their new places and n_node must be the new count, since the loops below walk the new
    // numbering.
    auto mapped = [&](int n) { return n >= 1 && n <= old_count ? map[std::size_t(n)] : n; };
    for (int n = 1; n <= s.counts.n_node; ++n)
        for (std::int32_t& v : s.node(n).fixity) {
            // A fixity word below -10 is a link to another node, stored as -(10 * node + digit).
            // For -57 the node is 5 and the digit 7; if node 5 becomes 3 the word becomes -37, and
            // if node 5 was removed it becomes 0. Higher values are plain codes and stay.
            if (v >= -10) continue;
            // Widened before the sign changes, because the negative of the smallest 32-bit value
            // does not fit in 32 bits.
            const std::int64_t a = -std::int64_t(v);
            const int ref = static_cast<int>(a / 10), d = static_cast<int>(a % 10);
            const int now = ref <= old_count ? map[std::size_t(ref)] : ref;
            v = now == 0 ? 0 : -(10 * now + d);
        }
    for (int m = 1; m <= s.counts.n_member; ++m) {
        MemberRecord& r = s.member(m);
        if (r.i_node != 0) r.i_node = mapped(r.i_node);
        if (r.j_node != 0) r.j_node = mapped(r.j_node);
        // Corners are rewritten only for members whose code decodes to kind 7 and whose first
        // corner is set; a zero corner stays zero.
        if (dyn::decode_member_code(r.code).kind == 7 && r.wall_corner[0] != 0)
            for (std::int32_t& w : r.wall_corner)
                if (w != 0) w = mapped(w);
    }
    for (int f = 0; f < s.counts.n_floor; ++f) {
        const FloorRecord& r = s.floor_array[std::size_t(f)];
        for (int k = 0; k < r.count; ++k) {
            // Summed in 64 bits so that a large first cannot wrap; the walk over a record ends
            // where it leaves the list. The ranges of the floor records must not overlap, or a
            // shared entry would go through the map twice.
            const std::int64_t at = std::int64_t(r.first) + k;
            if (at < 0 || at >= s.counts.n_floor_node) break;
            std::int32_t& n = s.floor_node_list[std::size_t(at)];
            if (n != 0) n = mapped(n);
        }
    }
}

// Moves records to their new numbers: new_of_old[k] for record k + 1.
template <class T> void permute(std::vector<T>& array, int count, const std::vector<int>& new_of_old)
{
    // The copy is needed because a target slot may hold a record not yet moved. new_of_old must
    // name each of 1..count once, or records would be lost.
    std::vector<T> copy(array.begin(), array.begin() + count);
    for (int k = 0; k < count; ++k) array[std::size_t(new_of_old[std::size_t(k)] - 1)] = copy[std::size_t(k)];
}

// The nodes of a counting sort's cells in the order of `option`: the new
// number of each node, nodes of one cell in their old order.
std::vector<int> node_grid_order(const ModelStore& s, int option)
{
    const int n = s.counts.n_node;
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    // An unknown option falls back to 3 here, whereas member_grid_order falls back to 0.
    if (option < 0 || option > 3) option = 3;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const NodeRecord &p = s.node(a), &q = s.node(b);
        return grid_key(option, p.storey, p.x_line, p.y_line) < grid_key(option, q.storey, q.x_line, q.y_line);
    });
    // order lists old numbers by new place; this turns it round. An order of {3, 1, 2} gives
    // new_of_old {2, 3, 1}: old node 1 becomes 2, old node 3 becomes 1.
    std::vector<int> new_of_old(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) new_of_old[std::size_t(order[std::size_t(k)] - 1)] = k + 1;
    return new_of_old;
}

}  // namespace

// Only member ends count as use: a node named just by a wall corner, a floor list or a fixity link
// is flagged too.
void DELETE_FREE_NODES(ModelStore& s)
{
    const ModelCounts& c = s.counts;
    if (c.n_node == 0) return;
    std::vector<char> used(std::size_t(c.n_node) + 1, 0);
    for (int m = 1; m <= c.n_member; ++m) {
        if (s.member(m).state == -1) continue;
        for (int n : {s.member(m).i_node, s.member(m).j_node})
            if (n >= 1 && n <= c.n_node) used[std::size_t(n)] = 1;
    }
    for (int n = 1; n <= c.n_node; ++n)
        if (!used[std::size_t(n)]) s.node(n).state = -1;
}

void REPAIR_MEMBERS_AND_NODES(ModelStore& s)
{
    const ModelCounts& c = s.counts;
    if (c.n_node == 0) return;
    for (int m = 1; m <= c.n_member; ++m) {
        MemberRecord& r = s.member(m);
        if (r.state == -1 || r.i_node < 1 || r.i_node > c.n_node || r.j_node < 1 || r.j_node > c.n_node) continue;
        const NodeRecord &i = s.node(r.i_node), &j = s.node(r.j_node);
        // The sum is zero only when all three coordinates agree, which includes a member with the
        // same node at both ends. The merge below joins only nodes at one point, so it cannot
        // create another zero-length member.
        if (std::fabs(i.x - j.x) + std::fabs(i.y - j.y) + std::fabs(i.z - j.z) <= 0.0f) r.state = -1;
    }
    // Groups of coincident live nodes by sorting, each merged into its lowest number.
    std::vector<int> order;
    // Deleted nodes stay out, so a live node is never merged into a deleted one.
    for (int n = 1; n <= c.n_node; ++n)
        if (s.node(n).state != -1) order.push_back(n);
    auto key = [&](int n) { return std::array<float, 3>{s.node(n).x, s.node(n).y, s.node(n).z}; };
    // Sorting by coordinates brings coincident nodes next to each other, so one pass finds the
    // groups without comparing every pair.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    std::vector<int> into(std::size_t(c.n_node) + 1, 0);
    bool merged = false;
    for (std::size_t k = 0; k < order.size();) {
        std::size_t end = k + 1;
        while (end < order.size() && same_point(s.node(order[k]), s.node(order[end]))) ++end;
        const int keep = *std::min_element(order.begin() + std::ptrdiff_t(k), order.begin() + std::ptrdiff_t(end));
        for (std::size_t g = k; g < end; ++g)
            if (order[g] != keep) {
                // If nodes 4, 7 and 9 coincide, into[7] and into[9] become 4 and into[4] stays 0.
                // The kept node is never merged itself, so a single lookup per member end is
                // enough.
                into[std::size_t(order[g])] = keep;
                s.node(order[g]).state = -1;
                merged = true;
            }
        k = end;
    }
    if (!merged) return;
    for (int m = 1; m <= c.n_member; ++m) {
        MemberRecord& r = s.member(m);
        for (std::int32_t* end : {&r.i_node, &r.j_node})
            if (*end >= 1 && *end <= c.n_node && into[std::size_t(*end)] != 0) *end = into[std::size_t(*end)];
    }
}

void member_grid_order(const ModelStore& s, int option, int class_order, std::vector<int>& new_number)
{
    const ModelCounts& c = s.counts;
    const int n = c.n_member;
    if (option < 0 || option > 3) option = 0;
    // The members are compared in this order: class rank first, then on the grid before off it,
    // then the cell.
    struct Key { int rank; int off_grid; std::array<int, 3> cell; };
    std::vector<Key> keys(static_cast<std::size_t>(n));
    for (int m = 1; m <= n; ++m) {
        const dyn::MemberCodeParts p = dyn::decode_member_code(s.member(m).code);
        const bool placed = p.composite && on_grid(c, p.storey, p.x_line, p.y_line);
        // Off-grid members all get the same empty cell, so among themselves the stable sort leaves
        // them in their old order.
        keys[std::size_t(m - 1)] = {class_rank(kind_class(p.kind), class_order), placed ? 0 : 1,
                                    placed ? grid_key(option, p.storey, p.x_line, p.y_line) : std::array<int, 3>{}};
    }
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Key &p = keys[std::size_t(a - 1)], &q = keys[std::size_t(b - 1)];
        return std::tie(p.rank, p.off_grid, p.cell) < std::tie(q.rank, q.off_grid, q.cell);
    });
    new_number.assign(std::size_t(n), 0);
    for (int k = 0; k < n; ++k) new_number[std::size_t(order[std::size_t(k)] - 1)] = k + 1;
}

void RENUMBER_MODEL(ModelStore& s, const RenumberOptions& options, int& status)
{
    ModelCounts& c = s.counts;
    // A step runs only when its option is exactly 1. The steps depend on their order: members go
    // first so that the nodes only they used become free, and sorting comes after removal so that
    // it numbers only what remains.
    const bool remove_deleted_nodes = options[1] == 1, remove_free_nodes = options[2] == 1,
               remove_deleted_members = options[3] == 1, sort_members = options[4] == 1,
               sort_nodes = options[5] == 1;
    status = 0;

    // Everything a sort will number must sit on the grid; checked first, so
    // that a refused run changes nothing.
    if (sort_nodes)
        for (int n = 1; n <= c.n_node; ++n) {
            const NodeRecord& r = s.node(n);
            // A deleted record due for removal may lie off the grid without the run being refused.
            if (remove_deleted_nodes && r.state == -1) continue;
            if (!on_grid(c, r.storey, r.x_line, r.y_line)) {
                status = 1;
                return;
            }
        }
    if (sort_members)
        for (int m = 1; m <= c.n_member; ++m) {
            if (remove_deleted_members && s.member(m).state == -1) continue;
            const dyn::MemberCodeParts p = dyn::decode_member_code(s.member(m).code);
            if (!p.composite || !on_grid(c, p.storey, p.x_line, p.y_line)) {
                status = 1;
                return;
            }
        }

    if (remove_deleted_members && c.n_member != 0) {
        std::vector<int> old_of_new;
        for (int m = 1; m <= c.n_member; ++m) {
            if (s.member(m).state == -1) continue;
            old_of_new.push_back(m);
            // Compacting in place works because the target slot is never beyond the source, so no
            // unread record is overwritten.
            s.member_array[old_of_new.size() - 1] = s.member(m);
        }
        const int live = static_cast<int>(old_of_new.size());
        std::fill(s.member_array.begin() + live, s.member_array.begin() + c.n_member, MemberRecord{});
        // Called while n_member still holds the old count, which is the range of the old numbers
        // in the floor records.
        move_floor_members(s, old_of_new, c.n_member);
        c.n_member = live;
    }
    if (c.n_node == 0) return;

    // Marks the nodes named by the members that remain, including deleted ones when their removal
    // was not asked for, so that no member end loses its node.
    std::vector<char> used(std::size_t(c.n_node) + 1, 0);
    if (remove_free_nodes || remove_deleted_nodes)
        for (int m = 1; m <= c.n_member; ++m)
            for (int n : {s.member(m).i_node, s.member(m).j_node})
                if (n >= 1 && n <= c.n_node) used[std::size_t(n)] = 1;
    // Free nodes are only flagged here; they leave the array when the removal of deleted nodes is
    // also on.
    if (remove_free_nodes)
        for (int n = 1; n <= c.n_node; ++n)
            if (!used[std::size_t(n)]) s.node(n).state = -1;
    if (remove_deleted_nodes) {
        const int old_count = c.n_node;
        std::vector<int> map(std::size_t(old_count) + 1, 0);
        int kept = 0;
        for (int n = 1; n <= old_count; ++n) {
            NodeRecord r = s.node(n);
            if (r.state == -1) {
                // A deleted node that a member still names is kept and made live again; only
                // unused ones are dropped, with 0 left in the map.
                if (!used[std::size_t(n)]) continue;
                r.state = 0;
            }
            map[std::size_t(n)] = ++kept;
            s.node(kept) = r;
        }
        // When nothing was dropped every number is unchanged, so no references need rewriting.
        if (kept != old_count) {
            std::fill(s.node_array.begin() + kept, s.node_array.begin() + old_count, NodeRecord{});
            c.n_node = kept;
            rewrite_nodes(s, map, old_count);
        }
    }
    if (sort_members && c.n_member != 0) {
        std::vector<int> new_number;
        member_grid_order(s, options[7], options[6], new_number);
        permute(s.member_array, c.n_member, new_number);
        std::vector<int> old_of_new(std::size_t(c.n_member));
        // move_floor_members expects the old number at each new place, so the permutation is
        // inverted first.
        for (int k = 0; k < c.n_member; ++k) old_of_new[std::size_t(new_number[std::size_t(k)] - 1)] = k + 1;
        move_floor_members(s, old_of_new, c.n_member);
    }
    if (sort_nodes && c.n_node != 0) {
        const std::vector<int> new_of_old = node_grid_order(s, options[0]);
        permute(s.node_array, c.n_node, new_of_old);
        // rewrite_nodes looks up by node number, hence the shift by one and the unused slot 0.
        std::vector<int> map(std::size_t(c.n_node) + 1, 0);
        for (int k = 0; k < c.n_node; ++k) map[std::size_t(k + 1)] = new_of_old[std::size_t(k)];
        rewrite_nodes(s, map, c.n_node);
    }
}

}  // namespace mw

// modelwork/editing/registration.cpp, namespace mw
#include "modelwork/editing/registration.h"

#include <algorithm>
#include <cmath>

#include "modelwork/store/geometry.h"
#include "structure/model/member_code.h"

namespace mw {

// Scans the live nodes in number order, so the lowest matching number wins and found stays 0 when
// there is none. The test is per axis, not a distance: a node 0.0009 off in x, y and z still
// matches. The scan stops at counts.n_node, so records a caller has written beyond the count are
// not seen until it raises the count.
void FIND_NODE_AT(const ModelCounts& counts, const std::vector<NodeRecord>& nodes, int& found, const float point[3])
{
    found = 0;
    const int n = std::min(counts.n_node, int(nodes.size()));
    for (int k = 1; k <= n; ++k) {
        const NodeRecord& r = nodes[std::size_t(k - 1)];
        if (r.state < 1) continue;
        if (std::fabs(point[0] - r.x) <= 0.001f && std::fabs(point[1] - r.y) <= 0.001f &&
            std::fabs(point[2] - r.z) <= 0.001f) {
            found = k;
            return;
        }
    }
}

// The end order does not matter: a member from 5 to 8 is found for the pair 8, 5. Records with
// state 0 or less are passed over, so a pair whose only member is in that state counts as free.
void FIND_MEMBER(const ModelCounts& counts, const std::vector<MemberRecord>& members, int& found, const int& a,
                 const int& b)
{
    found = 0;
    const int n = std::min(counts.n_member, int(members.size()));
    for (int k = 1; k <= n; ++k) {
        const MemberRecord& m = members[std::size_t(k - 1)];
        if (m.state > 0 && ((m.i_node == a && m.j_node == b) || (m.i_node == b && m.j_node == a))) {
            found = k;
            return;
        }
    }
}

namespace {

// Grid numbers are 1-based, so 0, the mark for no grid node, gives null like any number past the
// end. The pointer goes into the vector's storage and holds only while the vector is not resized;
// the functions here write into existing records and do not grow it.
const GridNodeRecord* grid_at(const std::vector<GridNodeRecord>& grid, int g)
{
    return g >= 1 && g <= int(grid.size()) ? &grid[std::size_t(g - 1)] : nullptr;
}
const NodeRecord* node_at(const std::vector<NodeRecord>& nodes, int n)
{
    return n >= 1 && n <= int(nodes.size()) ? &nodes[std::size_t(n - 1)] : nullptr;
}

// The record is reset first, so nothing left in a reused slot survives. Storey and grid lines are
// not set here; each caller fills them afterwards, because the rules differ between chains and
// braces.
void fill_new_node(NodeRecord& r, const std::array<float, 3>& p, const EditSettings& s)
{
    r = NodeRecord{};
    r.x = p[0], r.y = p[1], r.z = p[2];
    r.rigid_group = s.rigid_floor_group;
    std::copy(s.local_axis, s.local_axis + 3, r.local_axis);
    r.boundary_flag = s.boundary_type;
    std::copy(s.fixity, s.fixity + 6, r.fixity);
    r.mass[0] = s.weight[0], r.mass[1] = s.weight[1];
    // The five load rows are shared: rows 0 and 1 take the two static cases, rows 2 to 4 the three
    // dynamic ones.
    for (int c = 0; c < 2; ++c) std::copy(s.static_load[c], s.static_load[c] + 6, r.load[c]);
    for (int c = 0; c < 3; ++c) std::copy(s.dynamic_load[c], s.dynamic_load[c] + 6, r.load[2 + c]);
    r.state = 1;
}

}  // namespace

// Turns the planned entries of a chain into nodes and writes the final number back into each
// entry, so it has to run before the members are registered from the same list. Entries already
// bound to a node only have that node set live. With status 1 nothing has been changed.
void REGISTER_CHAIN_NODES(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                          std::vector<GridNodeRecord>& grid, std::vector<NodeRecord>& nodes, const int& n_members,
                          CreationList& list, const int& display_plane, int& status, const int& pick1,
                          const int& pick2, const int& beam_flag, const RegistrationChecks& checks)
{
    status = 0;
    // A chain of n members has n + 1 entries, counted from 1.
    const int n_entries = std::min(n_members + 1, list.capacity);
    int needed = 0;
    for (int k = 1; k <= n_entries; ++k) needed += list.entries[std::size_t(k)].is_new == 1;
    // Room is tested for every planned node before anything is written. Entries that would turn
    // out to be duplicates count too, so a nearly full store can refuse a chain that would just
    // have fitted.
    if (counts.n_node + needed > int(nodes.size())) {
        status = 1;
        return;
    }
    const int first_new = counts.n_node;
    // The list was numbered as if every planned node were added, but a duplicate shifts the
    // numbers behind it. With 10 nodes and planned 11, 12, 13, where 12 coincides with node 4, the
    // entries get 11, 4 and 12, and this table holds 11, 4, 12 at places 1 to 3.
    std::vector<int> final_of(std::size_t(needed) + 1, 0);   // by expected number - n_node
    int running = counts.n_node, remembered_y = 0;
    const bool grid_mode = creation.grid_node_mode == 1;
    const GridNodeRecord* g1 = grid_mode ? grid_at(grid, pick1) : nullptr;
    const GridNodeRecord* g2 = grid_mode ? grid_at(grid, pick2) : nullptr;
    for (int k = 1; k <= n_entries; ++k) {
        ChainEntry& e = list.entries[std::size_t(k)];
        if (e.is_new != 1) {
            if (e.node >= 1 && e.node <= int(nodes.size())) {
                nodes[std::size_t(e.node - 1)].state = 1;
                remembered_y = nodes[std::size_t(e.node - 1)].y_line;
            }
            continue;
        }
        const int expected = e.node;
        const std::array<float, 3>& p = list.points[std::size_t(k)];
        int found = 0;
        // The count is raised only at the end, so this compares with the nodes that existed before
        // the call, not with those added earlier in the same chain.
        if (checks.duplicate_nodes == 1) FIND_NODE_AT(counts, nodes, found, p.data());
        if (found != 0 && found <= first_new) {
            e.node = found;
        } else {
            e.node = ++running;
            NodeRecord& r = nodes[std::size_t(running - 1)];
            fill_new_node(r, p, settings);
            // Grid indices of the new node.
            int storey = 0, x = 0, y = 0;
            bool candidate = true;
            const int g = list.refs[std::size_t(k)].grid_node;
            if (const GridNodeRecord* gr = g != 0 ? grid_at(grid, g) : nullptr) {
                storey = gr->level, x = gr->x_line, y = gr->y_line;
            } else if (g1 != nullptr && g1->node == 0) {
                storey = g1->level, x = g1->x_line, y = g1->y_line, candidate = false;
            } else if (g2 != nullptr && g2->node == 0) {
                storey = g2->level, x = g2->x_line, y = g2->y_line, candidate = false;
            } else if (g1 != nullptr && g2 != nullptr) {
                storey = std::min(g1->level, g2->level), x = std::min(g1->x_line, g2->x_line);
                y = std::min(g1->y_line, g2->y_line);
            }
            if (candidate && g1 != nullptr && g2 != nullptr) {
                if (display_plane == 3) {
                    if (g1->y_line != g2->y_line) y += 1;
                } else if (display_plane != 2 && beam_flag == 1 && g1->x_line == g2->x_line) {
                    if (y == remembered_y) y += 1;
                    else remembered_y = y;
                }
            }
            r.storey = storey, r.y_line = y, r.x_line = x;
        }
        if (expected > first_new && expected - first_new <= needed) final_of[std::size_t(expected - first_new)] = e.node;
    }
    // Grid nodes bound by the creator to an expected number follow the node
    // the entry actually got.
    auto rebind = [&](int g) {
        // Only numbers in the planned range are translated; a grid node bound to an older node
        // stays as it is.
        if (g < 1 || g > int(grid.size())) return;
        GridNodeRecord& r = grid[std::size_t(g - 1)];
        if (r.node > first_new && r.node - first_new <= needed && final_of[std::size_t(r.node - first_new)] != 0)
            r.node = final_of[std::size_t(r.node - first_new)];
    };
    if (grid_mode) {
        std::vector<int> seen;
        for (int k = 1; k <= n_entries; ++k) seen.push_back(list.refs[std::size_t(k)].grid_node);
        seen.push_back(pick1), seen.push_back(pick2);
        std::sort(seen.begin(), seen.end());
        // Each grid node must be translated once only. In the example of 11, 12, 13 above, a grid
        // node bound to 13 becomes 12; a second pass over it would take that 12 for a planned
        // number and turn it into 4.
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        for (int g : seen) rebind(g);
    }
    // Raised last, since the duplicate search and the planned range both rely on the old count.
    counts.n_node = running;
}

namespace {

// A wall's ends, lower end first, and its corners from the list slots
// behind its second entry: the two lowest (by z, the earlier slot on a
// tie) ordered by x, or by y when their x are equal, then the two highest
// by the same coordinate.
void order_wall(MemberRecord& m, const CreationList& list, int k, const std::vector<NodeRecord>& nodes)
{
    const NodeRecord* a = node_at(nodes, m.i_node);
    const NodeRecord* b = node_at(nodes, m.j_node);
    if (a != nullptr && b != nullptr && a->z > b->z) std::swap(m.i_node, m.j_node);
    // The two slots behind the wall's second entry carry four node numbers, with is_new used as a
    // number rather than a flag. If the slots do not fit in the list or a number names no node,
    // wall_corner is left as it was.
    if (k + 3 > list.capacity) return;
    int c[4] = {list.entries[std::size_t(k + 2)].is_new, list.entries[std::size_t(k + 2)].node,
                list.entries[std::size_t(k + 3)].is_new, list.entries[std::size_t(k + 3)].node};
    for (int n : c)
        if (node_at(nodes, n) == nullptr) return;
    auto z = [&](int n) { return nodes[std::size_t(n - 1)].z; };
    // Partial selection sort by height. For corners 1 to 4 at (x, z) = (0, 3), (5, 3), (5, 0), (0,
    // 0) it gives 3, 4, 1, 2, and the ordering by x below then gives 4, 3, 1, 2.
    for (int p = 0; p < 3; ++p) {
        int low = p;
        for (int q = p + 1; q < 4; ++q)
            if (z(c[q]) < z(c[low])) low = q;
        std::swap(c[p], c[low]);
    }
    const NodeRecord& l0 = nodes[std::size_t(c[0] - 1)];
    const NodeRecord& l1 = nodes[std::size_t(c[1] - 1)];
    // The lower pair alone chooses the coordinate, and the upper pair is ordered by the same one
    // so that both edges run the same way.
    const bool by_x = l0.x != l1.x;
    auto key = [&](int n) { return by_x ? nodes[std::size_t(n - 1)].x : nodes[std::size_t(n - 1)].y; };
    if (key(c[1]) < key(c[0])) std::swap(c[0], c[1]);
    if (key(c[3]) < key(c[2])) std::swap(c[2], c[3]);
    std::copy(c, c + 4, m.wall_corner);
}

// The members of a list: pair k joins entries k and k + 1 for k = 1 ..
// n_pairs, except where group_size divides k (the gap between two plan
// column groups).
void register_members(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                      const std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes,
                      std::vector<MemberRecord>& members, int n_pairs, int group_size, const CreationList& list,
                      bool y_step, int kind, int& result, const RegistrationChecks& checks, bool part_offsets,
                      int brace_plane = -1, bool ref_per_pair = false)
{
    // brace_plane >= 0: a pairs list (member k joins entries 2k - 1 and 2k)
    // labelled by its end nodes, its Y line stepped when they differ and
    // the window is no Y elevation.
    const bool pairs = brace_plane >= 0;
    // On return, result is -1 when the store has no room, with no member written, or else the
    // number of pairs skipped as duplicates.
    result = 0;
    // Limits k so that the second entry of the last member stays within the list: k + 1 in a
    // chain, 2k in a pairs list.
    const int m_count = std::min(n_pairs, pairs ? list.capacity / 2 : list.capacity - 1);
    if (m_count < 1) return;
    int made = 0;
    // Counts the members the loop can make, leaving out the gaps: 5 pairs with a group size of 3
    // skip k = 3 and need room for 4.
    for (int k = 1; k <= m_count; ++k) made += group_size <= 0 || k % group_size != 0;
    if (counts.n_member + made > int(members.size())) {
        result = -1;
        return;
    }
    const bool grid_mode = creation.grid_node_mode == 1;
    const ModelCounts before = counts;
    int running = counts.n_member;
    for (int k = 1; k <= m_count; ++k) {
        if (group_size > 0 && k % group_size == 0) continue;
        const int a = list.entries[std::size_t(pairs ? 2 * k - 1 : k)].node;
        const int b = list.entries[std::size_t(pairs ? 2 * k : k + 1)].node;
        if (checks.duplicate_members == 1) {
            int found = 0;
            // Compares with members that existed before the call. A skipped pair does not advance
            // running, so the new members stay consecutively numbered.
            FIND_MEMBER(before, members, found, a, b);
            if (found != 0) {
                ++result;
                continue;
            }
        }
        ++running;
        MemberRecord& m = members[std::size_t(running - 1)];
        m = MemberRecord{};
        m.i_node = a, m.j_node = b;
        m.element = settings.element;
        // The offset goes by the position k in the chain, not by the number of members made, so a
        // skipped duplicate does not shift the elements of the parts behind it.
        if (part_offsets && k <= MAX_DEVICE_PARTS && creation.part_element_offsets[std::size_t(k - 1)] != 0)
            m.element += creation.part_element_offsets[std::size_t(k - 1)];
        m.group = settings.group;
        m.elastic = settings.elastic;
        m.state = 1;
        m.kind = kind;
        m.rigid_zone[0] = settings.rigid_zone[0], m.rigid_zone[1] = settings.rigid_zone[1];
        m.value12 = settings.shear_stiffness[0], m.value13 = settings.shear_stiffness[1];
        m.rotation = settings.roll_angle;
        // The code's parts.
        // A floor's pairs are labelled by the first entry of each pair.
        const ChainRef& ref = list.refs[std::size_t(ref_per_pair ? 2 * k - 1 : k)];
        int storey = 0, x = 0, y = 0;
        // The same reference field is read as a grid number in grid-node mode and as a node number
        // otherwise. Pairs lists use neither and are labelled from their end nodes below.
        const GridNodeRecord* gr = grid_mode && !pairs ? grid_at(grid, ref.grid_node) : nullptr;
        const NodeRecord* nr = !grid_mode && !pairs ? node_at(nodes, ref.grid_node) : nullptr;
        bool step = y_step;
        if (ref.grid_node != 0 && gr != nullptr) {
            storey = gr->level, x = gr->x_line, y = gr->y_line;
        } else if (ref.grid_node != 0 && nr != nullptr) {
            storey = nr->storey, x = nr->x_line, y = nr->y_line;
        } else {
            const NodeRecord* na = node_at(nodes, a);
            const NodeRecord* nb = node_at(nodes, b);
            if (na != nullptr && nb != nullptr) {
                storey = std::min(na->storey, nb->storey), x = std::min(na->x_line, nb->x_line);
                y = std::min(na->y_line, nb->y_line);
                if (pairs) step = brace_plane != 2 && na->y_line != nb->y_line;
            }
        }
        if (step) y += 1;
        dyn::ENCODE_MEMBER_CODE(m.code, y, x, ref.sequence, storey, kind);
        // A wall stands on its lower end: the ends are put in order before
        // the rotation is taken from them.
        if (kind == 7 && !grid_mode && !pairs) order_wall(m, list, k, nodes);
        // Needs the record complete under its number running, with ends and roll angle set. The
        // angles returned by the next call are dropped; only the length is kept, as the clear
        // length at both ends.
        UPDATE_MEMBER_ROTATION(running, nodes, members);
        float third = 0, elevation = 0, plan = 0, length = 0;
        MEMBER_LENGTH_ANGLES(third, elevation, plan, m, nodes, length);
        m.clear_length[0] = m.clear_length[1] = length;
    }
    counts.n_member = running;
}

}  // namespace

// Counterpart of the chain version for a pairs list, two entries per member. A division point
// shared by two members is planned as new in one entry and only named by number in the other, so a
// changed number has to be passed on. Status 1 again means no room and nothing changed.
void REGISTER_BRACE_NODES(ModelCounts& counts, const EditSettings& settings, std::vector<NodeRecord>& nodes,
                          const int& n_members, CreationList& list, int& status, const int& pick1, const int& pick2,
                          const RegistrationChecks& checks)
{
    status = 0;
    const int n_entries = std::min(2 * n_members, list.capacity);
    int needed = 0;
    for (int k = 1; k <= n_entries; ++k) needed += list.entries[std::size_t(k)].is_new == 1;
    if (counts.n_node + needed > int(nodes.size())) {
        status = 1;
        return;
    }
    const NodeRecord* a = node_at(nodes, pick1);
    const NodeRecord* b = node_at(nodes, pick2);
    const ModelCounts before = counts;
    int running = counts.n_node;
    for (int k = 1; k <= n_entries; ++k) {
        ChainEntry& e = list.entries[std::size_t(k)];
        if (e.is_new != 1) continue;
        const int expected = e.node;
        const std::array<float, 3>& p = list.points[std::size_t(k)];
        int found = 0;
        if (checks.duplicate_nodes == 1) FIND_NODE_AT(before, nodes, found, p.data());
        if (found != 0) {
            e.node = found;
        } else {
            e.node = ++running;
            NodeRecord& r = nodes[std::size_t(running - 1)];
            fill_new_node(r, p, settings);
            // The imperfection goes only to nodes made here; an existing node taken over as a
            // duplicate keeps its own initial displacement.
            const std::array<float, 3>& d = list.imperfections[std::size_t(k)];
            std::copy(d.begin(), d.end(), r.initial_disp);
            if (a != nullptr && b != nullptr) {
                r.storey = std::min(a->storey, b->storey);
                r.y_line = std::min(a->y_line, b->y_line);
                r.x_line = std::min(a->x_line, b->x_line);
            }
        }
        // The entries that name this division point by its expected number
        // (the next one, or the one after when the j end came first) follow.
        for (int f = k + 1; f <= n_entries; ++f) {
            ChainEntry& later = list.entries[std::size_t(f)];
            if (later.is_new == 0 && later.node == expected) later.node = e.node;
        }
    }
    counts.n_node = running;
}

// Expects the entries as REGISTER_BRACE_NODES left them, with final node numbers. Grid-node mode
// is switched off in a copy of the settings, since brace ends are real nodes here and the grid
// passed on is empty.
void REGISTER_BRACE_MEMBERS(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                            const std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members,
                            const int& n_members, const CreationList& list, const int& display_plane, int& result,
                            const RegistrationChecks& checks)
{
    CreationSettings real = creation;
    // The plane is raised to at least 0 because a negative value would make register_members read
    // the list as a chain.
    real.grid_node_mode = 0;
    register_members(counts, settings, real, {}, nodes, members, n_members, 0, list, false, 4, result, checks,
                     false, std::max(display_plane, 0));
}

// Settles one Y step for the whole chain from the two picks, which are grid numbers in grid-node
// mode and node numbers otherwise. Picks on different Y lines move every label up one line, except
// in plane 2 and, outside grid-node mode, for kind 1. A pick that names no record gives no step.
void REGISTER_CHAIN_MEMBERS(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                            const std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes,
                            std::vector<MemberRecord>& members, const int& n_members, const CreationList& list,
                            const int& display_plane, const int& kind, int& result, const int& pick1,
                            const int& pick2, const RegistrationChecks& checks, bool part_offsets)
{
    bool y_step = false;
    if (display_plane != 2) {
        if (creation.grid_node_mode == 1) {
            const GridNodeRecord* a = grid_at(grid, pick1);
            const GridNodeRecord* b = grid_at(grid, pick2);
            y_step = a != nullptr && b != nullptr && a->y_line != b->y_line;
        } else if (kind != 1) {
            const NodeRecord* a = node_at(nodes, pick1);
            const NodeRecord* b = node_at(nodes, pick2);
            y_step = a != nullptr && b != nullptr && a->y_line != b->y_line;
        }
    }
    register_members(counts, settings, creation, grid, nodes, members, n_members, 0, list, y_step, kind, result,
                     checks, part_offsets);
}

// Reads the list in two layouts. In grid-node mode it is a chain, where member k joins entries k
// and k + 1, and the roll angle is forced to 0. Otherwise it is a pairs list, where member k joins
// entries 2k - 1 and 2k, and the members made get elastic -1 in place of the setting.
void REGISTER_FLOOR_MEMBERS(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                            const std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes,
                            std::vector<MemberRecord>& members, const int& n_members, const CreationList& list,
                            const int& display_plane, const int& kind, int& result, const RegistrationChecks& checks)
{
    const int before = counts.n_member;
    if (creation.grid_node_mode == 1) {
        EditSettings level = settings;
        level.roll_angle = 0;
        register_members(counts, level, creation, grid, nodes, members, n_members, 0, list, false, kind, result,
                         checks, false);
        return;
    }
    register_members(counts, settings, creation, grid, nodes, members, n_members, 0, list, false, kind, result,
                     checks, false, std::max(display_plane, 0), true);
    // Covers just the members added by this call: with 40 before and 43 after, numbers 41 to 43.
    // If all pairs were duplicates or there was no room, the count is unchanged and the loop does
    // nothing.
    for (int m = before + 1; m <= counts.n_member; ++m) members[std::size_t(m - 1)].elastic = -1;
}

void REGISTER_PLAN_COLUMN_MEMBERS(ModelCounts& counts, const EditSettings& settings, const CreationSettings& creation,
                                  const std::vector<GridNodeRecord>& grid, const std::vector<NodeRecord>& nodes,
                                  std::vector<MemberRecord>& members, const int& n_entries, const CreationList& list,
                                  int& result, const RegistrationChecks& checks)
{
    // Each column takes one more entry than it has divisions, or two when undivided, and the pair
    // that would join one column's last entry to the next column's first is skipped. With 3
    // divisions the group is 4: 8 entries give 7 pairs, pair 4 is the gap, and 6 members remain.
    const int group = creation.column_divisions >= 2 ? creation.column_divisions + 1 : 2;
    register_members(counts, settings, creation, grid, nodes, members, n_entries - 1, group, list, false, 1, result,
                     checks, false);
}

namespace {

// The model type of element e and its consecutive number (0 when it is no
// arbitrary model or carries none).
int element_type(const std::vector<ElementRecord>& elements, int n_element, int e)
{
    // Type 0 lies outside the arbitrary model range, so an invalid element number ends up with
    // consecutive number 0 as well.
    if (e < 1 || e > n_element || e > int(elements.size())) return 0;
    return elements[std::size_t(e - 1)].m_type;
}
int consecutive_of(const ConsecutiveNumbers& table, int type)
{
    // Slots are counted from 1: type 53 reads slot 3.
    return type >= 51 && type <= 50 + MODEL_SLOTS ? table[std::size_t(type - 50)] : 0;
}

}  // namespace

// Works on the last m members of the store, so it has to follow their registration directly, with
// m the number really added. It changes nothing for fewer than two members or when the first one's
// element has no consecutive number.
void ASSIGN_CONSECUTIVE_ELEMENTS(const int& m, std::vector<MemberRecord>& members,
                                 const std::vector<ElementRecord>& elements, const ConsecutiveNumbers& consecutive,
                                 const int& n_member, const int& n_element)
{
    const int last = std::min<int>(n_member, int(members.size()));
    if (m < 2 || m > last) return;
    const int first = last - m;   // 0-based index of the first new member
    const int e = members[std::size_t(first)].element;
    int model = element_type(elements, n_element, e);
    const int c = consecutive_of(consecutive, model);
    if (c == 0) return;
    // Number 1 is the start of a run, so the walk goes up through the element list; from any other
    // number it goes down, and members that take a part in that direction have their ends
    // exchanged.
    const int d = c == 1 ? 1 : -1;
    auto turn = [](MemberRecord& r) { std::swap(r.i_node, r.j_node); };
    if (d == -1) turn(members[std::size_t(first)]);
    int next = e + d;
    for (int k = 2; k <= m; ++k) {
        if (next < 1 || next > n_element) break;
        MemberRecord& r = members[std::size_t(first + k - 1)];
        const int type = element_type(elements, n_element, next);
        const int cc = consecutive_of(consecutive, type);
        if (cc == 0) {
            // next is not advanced, so the members left over repeat the last part accepted. If
            // element 12 carries number 1, 13 and 14 carry 2 and 3, and 15 none, five members get
            // 12, 13, 14, 14, 14.
            r.element = next - d;
            continue;
        }
        const int current = consecutive_of(consecutive, model);
        // The numbers must strictly rise or fall along the walk but need not be adjacent. An
        // element that breaks the order, such as the start of another run, ends the sequence just
        // like one without a number.
        if (d == 1 ? cc > current : cc < current) {
            r.element = next;
            if (d == -1) turn(r);
            model = type;
            next += d;
        } else {
            r.element = next - d;
        }
    }
}

}  // namespace mw

// modelwork/editing/pick.cpp, namespace mw
#include "modelwork/editing/pick.h"

#include <algorithm>
#include <cmath>

#include "structure/model/member_code.h"

namespace mw {

namespace {

// Turns a press point or a rubber band into record numbers by scanning the arrays from record 1
// upward. Each search cuts its loop to the array's size and filters by state, then either keeps
// the smallest distance below this starting value or counts and lists what a test accepts. The
// member searches also check the end nodes and decode the member code. The records are read only,
// and results leave through the reference arguments. The last function goes from pixels back to
// model coordinates for a node yet to be made.
constexpr float FAR = 1.0e9f;

template <class T>
int capped(const std::vector<T>& v, int n)
{
    // A count of 120 over 100 records gives 100, and a negative count gives 0, so the callers can
    // loop from 1 to the result without another check.
    return std::max(0, std::min(n, int(v.size())));
}

float manhattan(float xa, float ya, float x, float y) { return std::fabs(xa - x) + std::fabs(ya - y); }

// The test for -1 stands apart from the minimum so that a min_state of -1 or lower still does not
// let deleted nodes through.
bool node_takes(const NodeRecord& r, int min_state) { return r.state != -1 && r.state >= min_state; }

// Whether a member's decoded kind answers a kind argument (2: both beams;
// 99: any member, not decoded).
bool member_of_kind(const MemberRecord& m, int kind)
{
    if (kind == 99) return true;
    // The kind is taken from the code, not from the record's own kind field. The widening works
    // one way: a request for 2 also takes 3, while a request for 3 takes 3 alone.
    const int k = dyn::decode_member_code(m.code).kind;
    return k == kind || (kind == 2 && k == 3);
}

bool rigid_zone_kind(int window_type, int kind)
{
    switch (window_type) {
    case 2: return kind == 2 || kind == 3 || kind == 4;
    case 3: return kind == 1 || kind == 2 || kind == 4 || kind == 7;
    case 4: return kind == 1 || kind == 3 || kind == 4 || kind == 7;
    default: return false;
    }
}

bool ends_valid(const MemberRecord& m, int n_nodes)
{
    // Both numbers are used as indices right after this test, so a member with an end of 0 or
    // beyond the array is passed over as if it were not there.
    return m.i_node >= 1 && m.i_node <= n_nodes && m.j_node >= 1 && m.j_node <= n_nodes;
}

bool inside(const PickRect& r, float x, float y)
{
    // The bounds must be in order: with left greater than right, or top greater than bottom, no
    // point is inside. The caller has to sort the corners of a band drawn backwards.
    return float(r.left) <= x && x <= float(r.right) && float(r.top) <= y && y <= float(r.bottom);
}

template <class Accept>
void collect(int fill, int n, int& count, std::vector<int>& list, Accept accept)
{
    count = 0;
    // A pass that only counts leaves the caller's list as it was, so old numbers may still stand
    // in it. A filling pass clears it first and does not append to an earlier result.
    if (fill != 0) list.clear();
    for (int k = 1; k <= n; ++k) {
        if (!accept(k)) continue;
        ++count;
        if (fill != 0) list.push_back(k);
    }
}

}  // namespace

void NEAREST_NODE(const int& min_state, int& result, const std::vector<NodeRecord>& nodes, const int& n_node,
                  const int& x, const int& y)
{
    result = -1;
    // A distance has to be below this start value to count, so a record 1.0e9 pixels or more away
    // is not picked.
    float best = FAR;
    const int n = capped(nodes, n_node);
    for (int k = 1; k <= n; ++k) {
        const NodeRecord& r = nodes[std::size_t(k - 1)];
        if (!node_takes(r, min_state)) continue;
        const float d = manhattan(r.window_x, r.window_y, float(x), float(y));
        // For a press at (12, 12), a node at (10, 10) has distance 4 and one at (14, 12) has
        // distance 2, so the second replaces the first.
        if (d < best) best = d, result = k;
    }
}

void NEAREST_GRID_NODE(const int& min_state, int& result, const std::vector<GridNodeRecord>& grid,
                       const int& n_grid, const int& x, const int& y)
{
    result = -1;
    float best = FAR;
    const int n = capped(grid, n_grid);
    for (int k = 1; k <= n; ++k) {
        const GridNodeRecord& g = grid[std::size_t(k - 1)];
        if (g.state == -1 || g.state < min_state) continue;
        const float d = manhattan(g.window[0], g.window[1], float(x), float(y));
        if (d < best) best = d, result = k;
    }
}

void NEAREST_GRID_NODE_AND_NODE(const int& min_state, int& node_result, int& grid_result,
                                const std::vector<GridNodeRecord>& grid, const int& n_grid, const int& x,
                                const int& y, const std::vector<NodeRecord>& nodes, const int& n_node)
{
    // Set before the grid search so that the early return below reports no node either.
    node_result = -1;
    NEAREST_GRID_NODE(min_state, grid_result, grid, n_grid, x, y);
    if (grid_result < 1) return;
    const GridNodeRecord& g = grid[std::size_t(grid_result - 1)];
    const int gx = int(g.window[0]), gy = int(g.window[1]);   // truncated toward zero
    float best = FAR;
    const int n = capped(nodes, n_node);
    for (int k = 1; k <= n; ++k) {
        const NodeRecord& r = nodes[std::size_t(k - 1)];
        // min_state is not applied to the nodes: it has already filtered the grid nodes, and a
        // node with state 0 can still be the result.
        if (r.state == -1) continue;
        const float d = manhattan(r.window_x, r.window_y, float(gx), float(gy));
        if (d < best) best = d, node_result = k;
    }
}

void NEAREST_NODE_ANY(int& result, const std::vector<NodeRecord>& nodes, const int& n_node, const int& x,
                      const int& y)
{
    // The fixed minimum of 1 is what leaves out the nodes with state 0.
    NEAREST_NODE(1, result, nodes, n_node, x, y);
}

namespace {

// The member whose window midpoint is nearest among those `accept` takes.
template <class Accept>
int nearest_member(int min_state, const std::vector<MemberRecord>& members, const std::vector<NodeRecord>& nodes,
                   int n_member, int x, int y, Accept accept)
{
    int result = -1;
    float best = FAR;
    const int n = capped(members, n_member);
    const int n_nodes = int(nodes.size());
    for (int k = 1; k <= n; ++k) {
        const MemberRecord& m = members[std::size_t(k - 1)];
        // The order counts: the ends are checked before the node array is indexed below, and
        // accept, which may decode the member code, runs last and only for members that passed the
        // rest.
        if (m.state == -1 || m.state < min_state || !ends_valid(m, n_nodes) || !accept(m)) continue;
        const NodeRecord& a = nodes[std::size_t(m.i_node - 1)];
        const NodeRecord& b = nodes[std::size_t(m.j_node - 1)];
        // Ends at (100, 40) and (200, 80) give the midpoint (150, 60), and a press at (155, 62) is
        // 7 away. A press on the end of a long member can therefore pick a short one whose middle
        // is closer.
        const float d = manhattan(0.5f * (a.window_x + b.window_x), 0.5f * (a.window_y + b.window_y), float(x),
                                  float(y));
        if (d < best) best = d, result = k;
    }
    return result;
}

}  // namespace

void NEAREST_MEMBER(const int& min_state, int& result, const std::vector<MemberRecord>& members,
                    const std::vector<NodeRecord>& nodes, const int& n_member, const int& kind, const int& x,
                    const int& y)
{
    result = nearest_member(min_state, members, nodes, n_member, x, y,
                            [&](const MemberRecord& m) { return member_of_kind(m, kind); });
}

void NEAREST_MEMBER_END(const int& window_type, const int& min_state, int& result,
                        const std::vector<MemberRecord>& members, const std::vector<NodeRecord>& nodes,
                        const int& n_member, const int& x, const int& y, int& end_result)
{
    result = -1;
    // The end is 1 even when no member is found, so the caller must test result before using it.
    end_result = 1;
    if (window_type < 2 || window_type > 4) return;
    result = nearest_member(min_state, members, nodes, n_member, x, y, [&](const MemberRecord& m) {
        return rigid_zone_kind(window_type, dyn::decode_member_code(m.code).kind);
    });
    if (result < 1) return;
    const MemberRecord& m = members[std::size_t(result - 1)];
    // The ends can be indexed without another check, as nearest_member returns only members whose
    // end numbers lie in the array.
    const NodeRecord& a = nodes[std::size_t(m.i_node - 1)];
    const NodeRecord& b = nodes[std::size_t(m.j_node - 1)];
    const float di = manhattan(a.window_x, a.window_y, float(x), float(y));
    const float dj = manhattan(b.window_x, b.window_y, float(x), float(y));
    end_result = di > dj ? 2 : 1;
}

void NODES_IN_RECT(const int& fill, const PickRect& rect, int& count, const int& min_state, std::vector<int>& list,
                   const std::vector<NodeRecord>& nodes, const int& n_node)
{
    collect(fill, capped(nodes, n_node), count, list, [&](int k) {
        const NodeRecord& r = nodes[std::size_t(k - 1)];
        return node_takes(r, min_state) && inside(rect, r.window_x, r.window_y);
    });
}

void GRID_NODES_IN_RECT(const int& fill, const PickRect& rect, int& count, const int& min_state,
                        std::vector<int>& list, const std::vector<GridNodeRecord>& grid, const int& n_grid)
{
    collect(fill, capped(grid, n_grid), count, list, [&](int k) {
        const GridNodeRecord& g = grid[std::size_t(k - 1)];
        return g.state != -1 && g.state >= min_state && inside(rect, g.window[0], g.window[1]);
    });
}

void GRID_NODES_IN_RECT_ANY(const int& fill, const PickRect& rect, int& count, std::vector<int>& list,
                            const std::vector<GridNodeRecord>& grid, const int& n_grid)
{
    collect(fill, capped(grid, n_grid), count, list, [&](int k) {
        const GridNodeRecord& g = grid[std::size_t(k - 1)];
        return g.state != 0 && inside(rect, g.window[0], g.window[1]);
    });
}

void MEMBERS_IN_RECT(const int& fill, const PickRect& rect, int& count, const int& min_state, std::vector<int>& list,
                     const std::vector<MemberRecord>& members, const std::vector<NodeRecord>& nodes,
                     const int& n_member, const int& kind)
{
    const int n_nodes = int(nodes.size());
    collect(fill, capped(members, n_member), count, list, [&](int k) {
        const MemberRecord& m = members[std::size_t(k - 1)];
        // The end check must come before the node lookups below; the kind is tested last because
        // it may need the code decoded.
        if (m.state == -1 || m.state < min_state || !ends_valid(m, n_nodes) || !member_of_kind(m, kind))
            return false;
        const NodeRecord& a = nodes[std::size_t(m.i_node - 1)];
        const NodeRecord& b = nodes[std::size_t(m.j_node - 1)];
        return inside(rect, a.window_x, a.window_y) && inside(rect, b.window_x, b.window_y);
    });
}

void NEW_NODE_POSITION(const int& display_plane, const int& min_state, int& count,
                       const std::vector<GridNodeRecord>& grid, const int& n_grid, const int& x, const int& y,
                       const ModelCounts& counts, int entry[2], int reference[2], float point[3],
                       const WindowFrame& frame)
{
    // Every early return leaves the count at 0 and entry, reference and point unwritten. The scale
    // test below is a negated comparison, so a NaN scale is turned away along with zero and
    // negative ones.
    count = 0;
    // A window without a drawing scale maps no press to a point.
    if (!(frame.scale > 0.0f) || display_plane < 1 || display_plane > 3) return;
    int g = -1;
    NEAREST_GRID_NODE(min_state, g, grid, n_grid, x, y);
    if (g < 1) return;
    const GridNodeRecord& r = grid[std::size_t(g - 1)];
    count = 1;
    // The number is only proposed: the counts are const here, and the caller has to add the node
    // and raise n_node.
    entry[0] = 1, entry[1] = counts.n_node + 1;
    reference[0] = g, reference[1] = 1;
    // Pixels are measured from the middle of the window: with width 800, scale 2 and origin 5, x =
    // 500 gives (500 - 400) / 2 + 5 = 55.
    const float a = (float(x) - float(frame.width) / 2.0f) / frame.scale + frame.origin_x;
    // Window y grows downward, so the subtraction is turned round: with height 600, scale 2 and
    // origin 0, y = 200 gives (300 - 200) / 2 = 50.
    const float b = (float(frame.height) / 2.0f - float(y)) / frame.scale + frame.origin_y;
    if (display_plane == 1) point[0] = a, point[1] = b, point[2] = r.base[2] + r.offset[2];
    else if (display_plane == 2) point[0] = a, point[1] = r.base[1] + r.offset[1], point[2] = b;
    else point[0] = r.base[0] + r.offset[0], point[1] = a, point[2] = b;
}

}  // namespace mw

// modelwork/store/model_compaction.cpp, namespace mw
#include "modelwork/store/model_compaction.h"

#include <algorithm>
#include <cmath>

#include "structure/model/member_code.h"

namespace mw {

namespace {

// Section counts and indexes are held as floats; rounding to the nearest keeps 2.9999 at 3, where
// a plain cast would give 2.
int rounded(float v) { return static_cast<int>(std::lround(v)); }

// Builds a map from old to new node numbers, 0 for a dropped one, moves the kept records down and
// then rewrites the references. Only the ends of live members keep a deleted node; a wall corner,
// link, grid point or floor entry does not.
void compact_nodes(ModelStore& s)
{
    ModelCounts& c = s.counts;
    if (c.n_node == 0) return;
    const int old_count = c.n_node;
    std::vector<char> used(std::size_t(old_count) + 1, 0);
    for (int m = 1; m <= c.n_member; ++m) {
        if (s.member(m).state == -1) continue;
        for (int n : {s.member(m).i_node, s.member(m).j_node})
            if (n >= 1 && n <= old_count) used[std::size_t(n)] = 1;
    }
    std::vector<int> map(std::size_t(old_count) + 1, 0);
    int kept = 0;
    for (int n = 1; n <= old_count; ++n) {
        NodeRecord& r = s.node(n);
        if (r.state == -1) {
            if (!used[std::size_t(n)]) continue;
            r.state = 0;
        }
        map[std::size_t(n)] = ++kept;
    }
    // Equal counts mean that no number changed, so no reference needs rewriting; revived nodes
    // already have state 0 in place.
    if (kept == old_count) return;
    // A new number is never above the old one, so copying in ascending order overwrites only
    // records already moved or dropped.
    for (int n = 1; n <= old_count; ++n)
        if (map[std::size_t(n)] != 0) s.node(map[std::size_t(n)]) = s.node(n);
    std::fill(s.node_array.begin() + kept, s.node_array.begin() + old_count, NodeRecord{});
    c.n_node = kept;
    // Gives 0 for a dropped node and returns a number outside 1..old_count unchanged.
    auto mapped = [&](int n) { return n >= 1 && n <= old_count ? map[std::size_t(n)] : n; };
    for (int n = 1; n <= kept; ++n)
        for (std::int32_t& v : s.node(n).fixity) {
            // Below -10 the value is -(10 * node + digit). With -123 the node is 12 and the digit
            // 3; if node 12 becomes 9, the value becomes -93. If node 12 was dropped, the link is
            // cleared to 0. The 64-bit negation also holds for the lowest 32-bit value.
            if (v >= -10) continue;
            const std::int64_t a = -std::int64_t(v);
            const int ref = static_cast<int>(a / 10), d = static_cast<int>(a % 10);
            const int now = mapped(ref);
            v = now == 0 ? 0 : -(10 * now + d);
        }
    for (int m = 1; m <= c.n_member; ++m) {
        MemberRecord& r = s.member(m);
        // Deleted members are still in the array here and keep their old ends, as compact_members
        // removes them next.
        if (r.state == -1) continue;
        r.i_node = mapped(r.i_node);
        r.j_node = mapped(r.j_node);
        if (dyn::decode_member_code(r.code).kind == 7 && r.wall_corner[0] != 0)
            for (std::int32_t& w : r.wall_corner) w = mapped(w);
    }
    // The grid points' nodes, when the grid nodes came from the file.
    const int n_grid = std::min<int>(c.grid_node_state, int(s.grid_nodes.size()));
    for (int g = 0; g < n_grid; ++g) {
        std::int32_t& n = s.grid_nodes[std::size_t(g)].node;
        if (n != 0) n = mapped(n);
    }
    for (int f = 0; f < c.n_floor; ++f) {
        const FloorRecord& r = s.floor_array[std::size_t(f)];
        // r.first is a zero-based offset into the shared node list. A dropped node leaves a 0 in
        // its place, so the list keeps its length and the offsets and counts of the floors stay
        // valid.
        for (int k = 0; k < r.count; ++k) {
            const std::int64_t at = std::int64_t(r.first) + k;
            if (at < 0 || at >= c.n_floor_node) break;
            std::int32_t& n = s.floor_node_list[std::size_t(at)];
            if (n != 0) n = mapped(n);
        }
    }
}

// Closes the gaps in one forward pass, which works in place because kept never exceeds m. Member
// numbers are referenced here only from the floors' panel_member, which becomes 0 when its member
// is gone.
void compact_members(ModelStore& s)
{
    ModelCounts& c = s.counts;
    const int old_count = c.n_member;
    std::vector<int> map(std::size_t(old_count) + 1, 0);
    int kept = 0;
    for (int m = 1; m <= old_count; ++m) {
        if (s.member(m).state == -1) continue;
        map[std::size_t(m)] = ++kept;
        if (kept != m) s.member(kept) = s.member(m);
    }
    if (kept == old_count) return;
    std::fill(s.member_array.begin() + kept, s.member_array.begin() + old_count, MemberRecord{});
    c.n_member = kept;
    for (int f = 0; f < c.n_floor; ++f) {
        FloorRecord& r = s.floor_array[std::size_t(f)];
        if (r.panel_member >= 1 && r.panel_member <= old_count) r.panel_member = map[std::size_t(r.panel_member)];
    }
}

// Drops the sections with state -1 and packs the parts and parameters of the others in section
// order. Unlike a node or an element, a deleted section is not revived by being named: the
// reference becomes 0.
void compact_sections(ModelStore& s)
{
    ModelCounts& c = s.counts;
    const int old_count = c.n_fiber_section;
    std::vector<int> map(std::size_t(old_count) + 1, 0);
    int kept = 0;
    for (int k = 1; k <= old_count; ++k)
        if (s.fiber_section_array[std::size_t(k - 1)].state != -1) map[std::size_t(k)] = ++kept;
    if (kept == old_count) return;
    for (int e = 1; e <= c.n_element; ++e)
        for (std::int32_t* r : element_section_refs(s, e))
            if (*r >= 1 && *r <= old_count) *r = map[std::size_t(*r)];

    // Parameter runs: from a section's first index to the next section's.
    std::vector<int> param_end(std::size_t(old_count) + 1, c.n_section_param);
    // Index k of the zero-based array is section k + 1, so each run ends just before the next
    // section's first parameter. Starts of 1, 5 and 9 with 12 parameters give ends 4, 8 and 12.
    // Deleted sections count too, since their starts bound the run before them.
    for (int k = 1; k < old_count; ++k)
        param_end[std::size_t(k)] = rounded(s.fiber_section_array[std::size_t(k)].values[18]) - 1;
    // The packing reads from these copies, because the arrays are overwritten while later sections
    // still need their old parts, parameters and start indexes.
    const std::vector<FiberSectionRecord> sections(s.fiber_section_array.begin(), s.fiber_section_array.begin() + old_count);
    const std::vector<FiberPartRecord> parts(s.fiber_part_array.begin(), s.fiber_part_array.begin() + c.n_fiber_part);
    const std::vector<SectionParamRecord> params(s.section_param_array.begin(),
                                                 s.section_param_array.begin() + c.n_section_param);
    int part_count = 0, param_count = 0;
    for (int k = 1; k <= old_count; ++k) {
        if (map[std::size_t(k)] == 0) continue;
        FiberSectionRecord r = sections[std::size_t(k - 1)];
        const int first_part = rounded(r.values[19]), n_parts = rounded(r.values[0]);
        // values[19] is a zero-based part offset, while values[18] below is a one-based parameter
        // index, hence the + 1 there. After a kept section with 3 parts and 4 parameters, the next
        // one gets 3 and 5.
        r.values[19] = static_cast<float>(part_count);
        for (int p = 0; p < n_parts; ++p) {
            const int from = first_part + p;
            if (from < 0 || from >= int(parts.size())) break;
            s.fiber_part_array[std::size_t(part_count++)] = parts[std::size_t(from)];
        }
        const int first_param = rounded(r.values[18]);
        r.values[18] = static_cast<float>(param_count + 1);
        // A first index below 1 copies no parameters, and the run is also cut at the end of the
        // old array.
        for (int q = first_param; q >= 1 && q <= param_end[std::size_t(k)] && q <= int(params.size()); ++q)
            s.section_param_array[std::size_t(param_count++)] = params[std::size_t(q - 1)];
        r.state = 0;
        s.fiber_section_array[std::size_t(map[std::size_t(k)] - 1)] = r;
    }
    std::fill(s.fiber_section_array.begin() + kept, s.fiber_section_array.begin() + old_count, FiberSectionRecord{});
    std::fill(s.fiber_part_array.begin() + part_count, s.fiber_part_array.begin() + c.n_fiber_part, FiberPartRecord{});
    std::fill(s.section_param_array.begin() + param_count, s.section_param_array.begin() + c.n_section_param,
              SectionParamRecord{});
    c.n_fiber_section = kept;
    c.n_fiber_part = part_count;
    c.n_section_param = param_count;
}

// Drops deleted elements that no member names and marks the sections only they named for
// compact_sections. It does not test the members' state, so it relies on compact_members having
// removed the deleted ones.
void compact_elements(ModelStore& s)
{
    ModelCounts& c = s.counts;
    const int old_count = c.n_element;
    if (old_count == 0) return;
    std::vector<char> used(std::size_t(old_count) + 1, 0);
    for (int m = 1; m <= c.n_member; ++m) {
        const int e = s.member(m).element;
        if (e >= 1 && e <= old_count) used[std::size_t(e)] = 1;
    }
    // Sections named by elements that stay; a dropped element's sections go
    // only when no element that stays names them.
    std::vector<char> still_named(std::size_t(std::max(c.n_fiber_section, 0)) + 1, 0);
    for (int e = 1; e <= old_count; ++e) {
        if (s.element(e).state == -1 && !used[std::size_t(e)]) continue;
        for (std::int32_t* r : element_section_refs(s, e))
            if (*r >= 1 && *r <= c.n_fiber_section) still_named[std::size_t(*r)] = 1;
    }
    for (int e = 1; e <= old_count; ++e) {
        if (s.element(e).state != -1 || used[std::size_t(e)]) continue;
        for (std::int32_t* r : element_section_refs(s, e))
            if (*r >= 1 && *r <= c.n_fiber_section && !still_named[std::size_t(*r)])
                s.fiber_section_array[std::size_t(*r - 1)].state = -1;
    }
    std::vector<int> map(std::size_t(old_count) + 1, 0);
    int kept = 0;
    for (int e = 1; e <= old_count; ++e) {
        ElementRecord& r = s.element(e);
        if (r.state == -1) {
            if (!used[std::size_t(e)]) continue;
            r.state = 0;
        }
        map[std::size_t(e)] = ++kept;
        // The label lies in a parallel array and must move with its element. The runs in
        // element_ref_array are not moved, so the list start in a moved element's refs[0] still
        // holds.
        if (kept != e) {
            s.element(kept) = r;
            s.element_label_array[std::size_t(kept - 1)] = s.element_label_array[std::size_t(e - 1)];
        }
    }
    if (kept == old_count) return;
    std::fill(s.element_array.begin() + kept, s.element_array.begin() + old_count, ElementRecord{});
    c.n_element = kept;
    for (int m = 1; m <= c.n_member; ++m) {
        std::int32_t& e = s.member(m).element;
        if (e >= 1 && e <= old_count) e = map[std::size_t(e)];
    }
}

}  // namespace

// The pointers let callers renumber in place; they go stale once the element is moved or the
// arrays are reallocated, so use them at once.
std::vector<std::int32_t*> element_section_refs(ModelStore& s, int element)
{
    ElementRecord& r = s.element(element);
    const int t = r.m_type;
    std::vector<std::int32_t*> refs;
    if (t == 11 || t == 15 || t == 21 || t == 31) refs = {&r.refs[0], &r.refs[1]};
    else if (t == 12 || t == 22 || t == 32) refs = {&r.refs[0], &r.refs[1], &r.refs[2]};
    else if (t >= 51 && t <= 70)
        for (int k = 0; k < r.refs[1]; ++k) {
            // refs[0] is one-based: 4 with a count of 3 gives the indexes 3, 4 and 5. The 64-bit
            // sum cannot overflow on odd file values.
            const std::int64_t at = std::int64_t(r.refs[0]) - 1 + k;
            if (at < 0 || at >= s.counts.n_element_ref) break;
            refs.push_back(&s.element_ref_array[std::size_t(at)]);
        }
    return refs;
}

// The counts serve as loop bounds unchecked, so they must fit the arrays; WRITE_MODEL_FILES tests
// this before calling. Members go before elements so that only surviving members keep an element,
// and elements before sections because dropping an element can mark sections as deleted.
void COMPACT_MODEL_DATA(ModelStore& s)
{
    compact_nodes(s);
    compact_members(s);
    compact_elements(s);
    if (s.counts.n_fiber_section > 0) compact_sections(s);
}

}  // namespace mw

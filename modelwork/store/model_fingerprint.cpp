// modelwork/store/model_fingerprint.cpp, namespace mw
#include "modelwork/store/model_fingerprint.h"

#include <algorithm>
#include <cstddef>

namespace mw {

namespace {

// FNV-1a over the bytes given.
struct Hash {
    // The state starts at the FNV offset basis and carries over from call to call, so the result
    // depends on the order of the calls as well as on the bytes.
    std::uint64_t h = 14695981039346656037ULL;
    void bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t k = 0; k < n; ++k) h = (h ^ b[k]) * 1099511628211ULL;
    }
    // Hashes the object's memory as it lies, so T must have no padding and hold no pointers;
    // otherwise equal values could hash differently.
    template <class T> void value(const T& v) { bytes(&v, sizeof v); }
    // The first `count` records of an array of records without padding.
    template <class T> void records(const std::vector<T>& v, std::int32_t count)
    {
        // A negative count is taken as 0 and one beyond the array as the array's size. The number
        // used is hashed before the records, so that a record at the end of one array cannot pass
        // for one at the start of the next.
        const std::size_t n = std::min<std::size_t>(std::size_t(std::max(count, 0)), v.size());
        value(n);
        if (n != 0) bytes(v.data(), n * sizeof(T));
    }
    void text(const std::string& t)
    {
        // The length goes first so that neighbouring texts keep their boundary: "ab", "c" and "a",
        // "bc" have the same characters but different lengths.
        value(t.size());
        bytes(t.data(), t.size());
    }
};

// A deleted record stays deleted; any other state is the window's mark.
std::int32_t kept_state(std::int32_t state) { return state == -1 ? -1 : 0; }

}  // namespace

std::uint64_t model_fingerprint(const ModelStore& s)
{
    Hash h;
    const ModelCounts& c = s.counts;
    // The counts are hashed as stored; the loops below limit them to the array sizes for their own
    // walks.
    for (std::int32_t v : {c.model_state, c.n_node, c.sensor_count, c.n_element, c.n_arb_section, c.n_arb_param,
                           c.n_arb_name, c.n_member, c.actuator_count, c.n_ro_model, c.n_fiber_section,
                           c.n_fiber_part, c.n_section_param, c.n_element_ref, c.n_member_model, c.n_storey,
                           c.n_x_span, c.n_y_span, c.n_level, c.n_x_line, c.n_y_line, c.plane_frame_flag,
                           c.info_option, c.n_floor, c.n_floor_node, c.zone_table_flag, c.grid_node_state})
        h.value(v);
    h.value(c.grid_origin);
    const int n_node = std::min<int>(std::max(c.n_node, 0), int(s.node_array.size()));
    for (int n = 0; n < n_node; ++n) {
        NodeRecord r = s.node_array[std::size_t(n)];
        // Done on a copy, so the store keeps its window coordinates and marks while the hash sees
        // zeros in their place.
        r.window_x = r.window_y = 0;
        r.state = kept_state(r.state);
        h.value(r);
    }
    const int n_member = std::min<int>(std::max(c.n_member, 0), int(s.member_array.size()));
    for (int m = 0; m < n_member; ++m) {
        MemberRecord r = s.member_array[std::size_t(m)];
        r.state = kept_state(r.state);
        h.value(r);
    }
    // The element's texts end in their own bytes; what follows them is padding.
    const int n_element = std::min<int>(std::max(c.n_element, 0), int(s.element_array.size()));
    for (int e = 0; e < n_element; ++e)
        h.bytes(&s.element_array[std::size_t(e)], offsetof(ElementRecord, label) + sizeof(ElementRecord::label));
    h.records(s.ro_model_array, c.n_ro_model);
    h.records(s.fiber_section_array, c.n_fiber_section);
    h.records(s.fiber_part_array, c.n_fiber_part);
    h.records(s.section_param_array, c.n_section_param);
    h.records(s.element_ref_array, c.n_element_ref);
    h.records(s.floor_array, c.n_floor);
    h.records(s.floor_node_list, c.n_floor_node);
    h.records(s.member_model_array, c.n_member_model);
    h.records(s.arb_section_params, c.n_arb_param);
    for (const std::string& t : s.structure_title) h.text(t);
    const int n_arb = std::min<int>(std::max(c.n_arb_section, 0), int(s.arb_section_array.size()));
    for (int k = 0; k < n_arb; ++k) {
        // Of a section record only its words and its text take part.
        h.value(s.arb_section_array[std::size_t(k)].words);
        h.value(s.arb_section_array[std::size_t(k)].text);
    }
    for (int k = 0; k < std::min<int>(std::max(c.n_arb_name, 0), int(s.arb_section_names.size())); ++k)
        h.text(s.arb_section_names[std::size_t(k)]);
    h.text(s.arb_title);
    for (const StoreyRecord& t : s.storey_table) {
        // Hashed member by member, so that padding after the five-byte labels stays out.
        h.value(t.storey_label), h.value(t.level_label), h.value(t.height), h.value(t.extra);
    }
    for (const auto* lines : {&s.grid_x_lines, &s.grid_y_lines})
        for (const GridLineRecord& l : *lines) h.value(l.label), h.value(l.span), h.value(l.extra);
    for (const GridNodeRecord& g : s.grid_nodes) {
        GridNodeRecord r = g;
        // Grid nodes are treated like the nodes above: window position cleared, state reduced to
        // deleted or not.
        r.window[0] = r.window[1] = 0;
        r.state = kept_state(r.state);
        h.value(r);
    }
    h.value(s.grid_zone_table.words);
    return h.h;
}

}  // namespace mw

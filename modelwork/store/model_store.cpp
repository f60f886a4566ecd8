// modelwork/store/model_store.cpp, namespace mw
#include "modelwork/store/model_store.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

#include "structure/model/member_code.h"

namespace mw {

// The program's shared store. The functions below work on the store or arrays handed to them and
// do not reach for this one.
ModelStore Store;

namespace {

// Indexed by the SLOT_ constants, so the values must stay in the order of those slots.
constexpr std::int32_t DEFAULT_STEPS[SLOT_COUNT] = {200, 200, 100, 50, 200, 500, 200, 100, 200, 800, 20, 160, 200, 100};

// Rounds the count down to whole hundreds, takes per records for each hundred and adds base. A
// count of 250 with 100 and 200 gives 400; with 500 and 1000 it gives 2000. A negative count is
// taken as 0, and the 64-bit result is capped so that it fits the return type.
std::int32_t hundreds_plus(std::int32_t count, std::int32_t per, std::int32_t base)
{
    const std::int64_t c = std::max<std::int32_t>(count, 0);
    const std::int64_t cap = (c / 100) * per + base;
    return static_cast<std::int32_t>(std::min<std::int64_t>(cap, INT32_MAX));
}

// Resizes an array to `capacity` records, new records cleared; false when
// the storage cannot be had (the array is left as it was).
template <class T> bool resize_to(std::vector<T>& v, std::int64_t capacity)
{
    // Rejected before the cast, since a negative number would turn into a huge unsigned size.
    if (capacity < 0 || capacity > INT32_MAX) return false;
    try {
        v.resize(static_cast<std::size_t>(capacity));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// Mode 0: an array of `capacity` cleared records, capacity stored on success.
template <class T> int allocate(std::vector<T>& v, std::int32_t capacity, std::int32_t& stored)
{
    // Clearing first makes every record a fresh one; a resize alone would keep the old contents.
    // If the storage cannot be had, the array is left empty and the stored capacity is not
    // touched.
    v.clear();
    if (!resize_to(v, capacity)) return 1;
    stored = capacity;
    return 0;
}

// Mode 1: grows the array to count + extra when its capacity is below count.
template <class T> int grow_to_count(std::vector<T>& v, std::int32_t count, std::int32_t extra, std::int32_t& stored)
{
    // Nothing happens while the capacity covers the count, equality included. A capacity of 200
    // with a count of 250 and an extra of 100 grows to 350; existing records are kept.
    if (stored >= count) return 0;
    const std::int64_t cap = std::int64_t(count) + extra;
    if (!resize_to(v, cap)) return 1;
    stored = static_cast<std::int32_t>(cap);
    return 0;
}

}  // namespace

// Overwrites every step with its default; alloc_model_arrays in mode 0 replaces only those that
// are zero or negative.
void init_growth_steps(ModelCounts& c)
{
    for (int k = 0; k < SLOT_COUNT; ++k) c.growth_step[std::size_t(k)] = DEFAULT_STEPS[k];
    c.aux_growth_step = 20;
}

// The table stores reals as the bit pattern of a word. Copying the bytes reads them without
// breaking the aliasing rules; k is not checked, so the caller must keep it inside the table.
float GridZoneTable::real(int k) const
{
    float v;
    std::memcpy(&v, &words[std::size_t(k)], sizeof v);
    return v;
}

void GridZoneTable::set_real(int k, float v) { std::memcpy(&words[std::size_t(k)], &v, sizeof v); }

// Works like the reader of the zone table: the bits of word k are taken as a float, not converted
// from an integer.
float ArbSectionParamRecord::real(int k) const
{
    float v;
    std::memcpy(&v, &words[k], sizeof v);
    return v;
}

void ArbSectionParamRecord::set_real(int k, float v) { std::memcpy(&words[k], &v, sizeof v); }

namespace {

void copy_label(char (&field)[5], const std::string& text)
{
    // Blanks fill the four places and a zero byte ends them, so "X7" is stored as "X7" and two
    // blanks. Longer text is cut at four characters.
    std::memset(field, ' ', 4);
    field[4] = '\0';
    std::memcpy(field, text.data(), std::min<std::size_t>(4, text.size()));
}

}  // namespace

// Returns 0 on success and 1 on failure. Negative modes empty the tables, mode 0 builds them anew
// with default labels, mode 1 enlarges them where the counts have outgrown them, and other modes
// do nothing.
int alloc_grid_arrays(ModelStore& s, int mode)
{
    ModelCounts& c = s.counts;
    if (mode < 0) {
        s.storey_table.clear();
        s.grid_x_lines.clear();
        s.grid_y_lines.clear();
        s.grid_nodes.clear();
        // Mode -2 drops the records but leaves the counts and capacities standing; other negative
        // modes reset those as well.
        if (mode != -2) {
            c.n_storey = c.n_x_span = c.n_y_span = c.n_level = c.n_x_line = c.n_y_line = 0;
            c.storey_capacity = c.x_line_capacity = c.y_line_capacity = 0;
        }
        return 0;
    }
    // Rounds down to tens and adds 11, so there is room for at least two more: 23 gives 31, and 29
    // gives 31 too.
    const auto tens = [](std::int32_t n) { return (std::max(n, 0) / 10) * 10 + 11; };
    try {
        if (mode == 0) {
            if (std::max({c.n_level, c.n_storey, c.n_x_line, c.n_y_line, c.n_x_span, c.n_y_span}) > MAX_GRID_LINES)
                return 1;
            // One record beyond the storeys is needed for the roof's level label, set further down
            // at index n_storey.
            c.storey_capacity = std::max({tens(c.n_level), c.n_level + 1, c.n_storey + 1});
            c.x_line_capacity = std::max(tens(c.n_x_span), c.n_x_line + 1);
            c.y_line_capacity = std::max(tens(c.n_y_span), c.n_y_line + 1);
            // The node grid is sized from the capacities here, not from the counts. The product is
            // formed in 64 bits and tested before it is narrowed.
            const std::int64_t grid = std::int64_t(c.storey_capacity) * c.x_line_capacity * c.y_line_capacity;
            if (grid > MAX_GRID_NODES) return 1;
            s.storey_table.assign(std::size_t(c.storey_capacity), StoreyRecord{});
            s.grid_x_lines.assign(std::size_t(c.x_line_capacity), GridLineRecord{});
            s.grid_y_lines.assign(std::size_t(c.y_line_capacity), GridLineRecord{});
            c.n_grid_node_records = static_cast<std::int32_t>(grid);
            s.grid_nodes.assign(std::size_t(c.n_grid_node_records), GridNodeRecord{});
            c.grid_node_state = 0;
            // The remainders keep each label within four characters: storey 7 gets "  7F" and "
            // 7FL", storey 12 gets " 12F" and "12FL", and storey 1000 starts again at "  0F".
            for (int i = 1; i <= c.n_storey; ++i) {
                char text[16];
                std::snprintf(text, sizeof text, "%3dF", i % 1000);
                copy_label(s.storey_table[std::size_t(i - 1)].storey_label, text);
                std::snprintf(text, sizeof text, "%2dFL", i % 100);
                copy_label(s.storey_table[std::size_t(i - 1)].level_label, text);
            }
            // There is one level more than storeys; the one above the last storey is labelled as
            // the roof.
            if (c.n_storey >= 0 && c.n_storey < c.storey_capacity)
                copy_label(s.storey_table[std::size_t(c.n_storey)].level_label, " RFL");
            for (int i = 1; i <= c.n_x_line; ++i)
                copy_label(s.grid_x_lines[std::size_t(i - 1)].label, "X" + std::to_string(i % 1000));
            for (int i = 1; i <= c.n_y_line; ++i)
                copy_label(s.grid_y_lines[std::size_t(i - 1)].label, "Y" + std::to_string(i % 1000));
            return 0;
        }
        if (mode == 1) {
            if (std::max({c.n_level, c.n_storey, c.n_x_line, c.n_y_line}) > MAX_GRID_LINES) return 1;
            // A table is touched only when it lacks room for its count plus one. The resize keeps
            // the existing records and labels, and the added records are blank and get no default
            // label.
            if (c.storey_capacity < std::max(c.n_level, c.n_storey) + 1) {
                c.storey_capacity = std::max({tens(c.n_storey), c.n_level + 1, c.n_storey + 1});
                s.storey_table.resize(std::size_t(c.storey_capacity));
            }
            if (c.x_line_capacity < c.n_x_line + 1) {
                c.x_line_capacity = tens(c.n_x_line);
                s.grid_x_lines.resize(std::size_t(c.x_line_capacity));
            }
            if (c.y_line_capacity < c.n_y_line + 1) {
                c.y_line_capacity = tens(c.n_y_line);
                s.grid_y_lines.resize(std::size_t(c.y_line_capacity));
            }
            // Unlike mode 0, the grid is measured here by the counts alone. It only ever grows,
            // and the record count afterwards follows the actual size of the array.
            const std::int64_t need = std::int64_t(c.n_level) * c.n_x_line * c.n_y_line;
            if (need > MAX_GRID_NODES) return 1;
            if (std::int64_t(s.grid_nodes.size()) < need) s.grid_nodes.resize(std::size_t(need));
            c.n_grid_node_records = static_cast<std::int32_t>(s.grid_nodes.size());
        }
    } catch (const std::bad_alloc&) {
        // Failed storage becomes the result 1 instead of an exception; tables resized before the
        // failure keep their new size.
        return 1;
    } catch (const std::length_error&) {
        return 1;
    }
    return 0;
}

// Returns 0 when everything was done and 1 when any array failed. Mode 0 starts new arrays sized
// from the counts, mode 1 enlarges those the counts have outgrown, mode -1 empties the store but
// keeps some counts, and other modes do nothing. A failure does not stop the remaining arrays from
// being handled.
int alloc_model_arrays(ModelStore& s, int mode)
{
    ModelCounts& c = s.counts;
    auto& cap = c.capacity;
    int failed = 0;
    if (mode == 0) {
        // The refused files belong to the model being replaced. A load must note its own after
        // this call, or the notes are lost.
        s.unread_files.clear();
        // A step that was never set or is negative would add nothing when an array grows, so it
        // gets its default.
        for (int k = 0; k < SLOT_COUNT; ++k)
            if (c.growth_step[std::size_t(k)] <= 0) c.growth_step[std::size_t(k)] = DEFAULT_STEPS[k];
        if (c.aux_growth_step <= 0) c.aux_growth_step = 20;
        // Labels and elements share one size, because a label is found under the number of its
        // element. Only the element slot records it, so the label's own capacity is dropped.
        std::int32_t element_cap = hundreds_plus(c.n_element, 100, 200);
        failed |= allocate(s.node_array, hundreds_plus(c.n_node, 100, 200), cap[SLOT_NODE]);
        std::int32_t label_cap = 0;
        failed |= allocate(s.element_label_array, element_cap, label_cap);
        failed |= allocate(s.element_array, element_cap, cap[SLOT_ELEMENT]);
        failed |= allocate(s.member_array, hundreds_plus(c.n_member, 100, 200), cap[SLOT_MEMBER]);
        failed |= allocate(s.ro_model_array, hundreds_plus(c.n_ro_model, 100, 200), cap[SLOT_RO_MODEL]);
        failed |= allocate(s.fiber_section_array, hundreds_plus(c.n_fiber_section, 100, 200),
                           cap[SLOT_FIBER_SECTION]);
        failed |= allocate(s.fiber_part_array, hundreds_plus(c.n_fiber_part, 500, 1000), cap[SLOT_FIBER_PART]);
        // Twenties instead of hundreds: a count of 45 gives 40 + 40 = 80, so at least 21 places
        // are free.
        std::int32_t aux_cap = static_cast<std::int32_t>((std::max(c.n_aux, 0) / 20) * 20 + 40);
        failed |= allocate(s.aux_array, aux_cap, c.aux_capacity);
        failed |= allocate(s.element_ref_array, hundreds_plus(c.n_element_ref, 100, 200), cap[SLOT_ELEMENT_REF]);
        failed |= allocate(s.section_param_array, hundreds_plus(c.n_section_param, 100, 200),
                           cap[SLOT_SECTION_PARAM]);
        // The floor arrays are sized from their growth steps, not from the counts: a step of 200
        // gives 211 records.
        failed |= allocate(s.floor_array, (c.growth_step[SLOT_FLOOR] / 10) * 10 + 11, cap[SLOT_FLOOR]);
        failed |= allocate(s.floor_node_list, (c.growth_step[SLOT_FLOOR_NODE] / 10) * 10 + 11, cap[SLOT_FLOOR_NODE]);
        failed |= allocate(s.member_model_array, std::max<std::int32_t>(100, c.n_member_model),
                           cap[SLOT_MEMBER_MODEL]);
        // Only the capacities of the arbitrary sections are set here; this function does not size
        // their arrays.
        cap[SLOT_ARB_SECTION] = std::max(c.n_arb_section, 0) + c.growth_step[SLOT_ARB_SECTION];
        cap[SLOT_ARB_PARAM] = std::max(c.n_arb_param, 0) + c.growth_step[SLOT_ARB_PARAM];
        cap[SLOT_ARB_NAME] = std::max(c.n_arb_name, 0) + c.growth_step[SLOT_ARB_NAME];
        failed |= allocate(s.undo_log, 200, c.undo_capacity);
        failed |= allocate(s.undo_index, 500, c.undo_index_capacity);
        // undo_top is the index of the last entry, so -1 means an empty log and the number of
        // entries is undo_top + 1.
        c.undo_top = -1;
        c.n_undo_index = 0;
        return failed;
    }
    // Mode 1 leaves the auxiliary, floor, member model and undo arrays alone; of these, the member
    // models and the undo arrays grow through grow_model_array.
    if (mode == 1) {
        failed |= grow_to_count(s.node_array, c.n_node, 100, cap[SLOT_NODE]);
        std::int32_t element_cap = cap[SLOT_ELEMENT];
        failed |= grow_to_count(s.element_array, c.n_element, 100, cap[SLOT_ELEMENT]);
        // The labels follow only when the element array really grew, which shows in its changed
        // capacity.
        if (cap[SLOT_ELEMENT] != element_cap) {
            if (!resize_to(s.element_label_array, cap[SLOT_ELEMENT])) failed = 1;
        }
        failed |= grow_to_count(s.member_array, c.n_member, 100, cap[SLOT_MEMBER]);
        failed |= grow_to_count(s.ro_model_array, c.n_ro_model, 100, cap[SLOT_RO_MODEL]);
        failed |= grow_to_count(s.fiber_section_array, c.n_fiber_section, 100, cap[SLOT_FIBER_SECTION]);
        failed |= grow_to_count(s.fiber_part_array, c.n_fiber_part, 500, cap[SLOT_FIBER_PART]);
        failed |= grow_to_count(s.section_param_array, c.n_section_param, 100, cap[SLOT_SECTION_PARAM]);
        failed |= grow_to_count(s.element_ref_array, c.n_element_ref, 100, cap[SLOT_ELEMENT_REF]);
        return failed;
    }
    if (mode == -1) {
        // A copy, because c refers to the counts inside the store and is reset with it in the next
        // statement.
        const ModelCounts keep = c;
        s = ModelStore{};
        // c still refers to the counts of the same store, now at their defaults. What is not
        // restored here, such as the node and member counts, stays at the default.
        c.growth_step = keep.growth_step;
        c.aux_growth_step = keep.aux_growth_step;
        c.n_arb_section = keep.n_arb_section;
        c.n_arb_param = keep.n_arb_param;
        c.n_arb_name = keep.n_arb_name;
        c.n_section_param = keep.n_section_param;
        c.n_member_model = keep.n_member_model;
        c.model_state = keep.model_state;
        c.n_storey = keep.n_storey;
        c.n_x_span = keep.n_x_span;
        c.n_y_span = keep.n_y_span;
        c.n_level = keep.n_level;
        c.n_x_line = keep.n_x_line;
        c.n_y_line = keep.n_y_line;
        c.MemberLineWidth = 2;
        c.SymbolLineWidth = 2;
        return 0;
    }
    return 0;
}

namespace {

// The records in use and the room for them, as model_array_full compares them.
struct ArrayRef {
    std::int32_t count;
    std::int32_t capacity;
};

bool array_of(const ModelStore& s, int kind, ArrayRef& a)
{
    const ModelCounts& c = s.counts;
    switch (kind) {
    case KIND_NODES: a = {c.n_node, c.capacity[SLOT_NODE]}; return true;
    case KIND_ELEMENTS: a = {c.n_element, c.capacity[SLOT_ELEMENT]}; return true;
    case KIND_MEMBERS: a = {c.n_member, c.capacity[SLOT_MEMBER]}; return true;
    case KIND_FIBER_SECTIONS: a = {c.n_fiber_section, c.capacity[SLOT_FIBER_SECTION]}; return true;
    case KIND_FIBER_PARTS: a = {c.n_fiber_part, c.capacity[SLOT_FIBER_PART]}; return true;
    case KIND_RO_MODELS: a = {c.n_ro_model, c.capacity[SLOT_RO_MODEL]}; return true;
    // The log keeps the index of its last entry, so one is added to get a count.
    case KIND_UNDO_LOG: a = {c.undo_top + 1, c.undo_capacity}; return true;
    case KIND_UNDO_INDEX: a = {c.n_undo_index, c.undo_index_capacity}; return true;
    case KIND_SECTION_PARAMS: a = {c.n_section_param, c.capacity[SLOT_SECTION_PARAM]}; return true;
    case KIND_ELEMENT_REFS: a = {c.n_element_ref, c.capacity[SLOT_ELEMENT_REF]}; return true;
    // A count of 0 makes the question whether n records fit into the array by themselves, whatever
    // it holds now.
    case KIND_ELEMENT_REFS_ALONE: a = {0, c.capacity[SLOT_ELEMENT_REF]}; return true;
    case KIND_MEMBER_MODELS: a = {c.n_member_model, c.capacity[SLOT_MEMBER_MODEL]}; return true;
    default: return false;
    }
}

}  // namespace

// Returns 1 when n more records do not fit. An unknown kind counts as full.
int model_array_full(const ModelStore& s, int kind, int n)
{
    ArrayRef a{};
    if (!array_of(s, kind, a)) return 1;
    // Reaching the capacity exactly already counts as full, so one record stays spare: 198 in use,
    // 2 more and a capacity of 200 gives 1. The sum is formed in 64 bits so that it cannot wrap.
    return std::int64_t(a.count) + n >= a.capacity ? 1 : 0;
}

// Returns 1 when the array grew and 0 when it did not, the reverse of the alloc functions. A
// negative n and an unknown kind give 0.
int grow_model_array(ModelStore& s, int kind, int n)
{
    if (n < 0) return 0;
    ModelCounts& c = s.counts;
    // Grows by the larger of the request and the slot's step, so that small requests do not resize
    // the array each time.
    auto by = [&](int slot) { return std::max<std::int64_t>(n, c.growth_step[std::size_t(slot)]); };
    auto grow = [&](auto& v, std::int32_t& capacity, std::int64_t to) {
        // The capacity changes only after the resize succeeded, so it never promises records that
        // are not there.
        if (!resize_to(v, to)) return 0;
        capacity = static_cast<std::int32_t>(to);
        return 1;
    };
    auto& cap = c.capacity;
    switch (kind) {
    case KIND_NODES: return grow(s.node_array, cap[SLOT_NODE], cap[SLOT_NODE] + by(SLOT_NODE));
    case KIND_ELEMENTS: {
        const std::int64_t to = cap[SLOT_ELEMENT] + by(SLOT_ELEMENT);
        // Labels first: if the elements then fail, the label array is merely longer than the
        // capacity says, while the reverse would leave elements without a label slot.
        if (!resize_to(s.element_label_array, to)) return 0;
        return grow(s.element_array, cap[SLOT_ELEMENT], to);
    }
    case KIND_MEMBERS: return grow(s.member_array, cap[SLOT_MEMBER], cap[SLOT_MEMBER] + by(SLOT_MEMBER));
    case KIND_FIBER_SECTIONS:
        return grow(s.fiber_section_array, cap[SLOT_FIBER_SECTION], cap[SLOT_FIBER_SECTION] + by(SLOT_FIBER_SECTION));
    case KIND_FIBER_PARTS:
        return grow(s.fiber_part_array, cap[SLOT_FIBER_PART], cap[SLOT_FIBER_PART] + by(SLOT_FIBER_PART));
    case KIND_RO_MODELS:
        return grow(s.ro_model_array, cap[SLOT_RO_MODEL], std::int64_t(c.n_ro_model) + by(SLOT_RO_MODEL));
    // The undo arrays have no growth step of their own; they grow by n but by no less than 100
    // entries here and 500 for the index.
    case KIND_UNDO_LOG: return grow(s.undo_log, c.undo_capacity, c.undo_capacity + std::max(n, 100));
    case KIND_UNDO_INDEX:
        return grow(s.undo_index, c.undo_index_capacity, std::int64_t(c.undo_index_capacity) + std::max(n, 500));
    case KIND_SECTION_PARAMS:
        return grow(s.section_param_array, cap[SLOT_SECTION_PARAM], cap[SLOT_SECTION_PARAM] + by(SLOT_SECTION_PARAM));
    case KIND_ELEMENT_REFS:
    case KIND_ELEMENT_REFS_ALONE:
        return grow(s.element_ref_array, cap[SLOT_ELEMENT_REF], cap[SLOT_ELEMENT_REF] + by(SLOT_ELEMENT_REF));
    case KIND_MEMBER_MODELS:
        return grow(s.member_model_array, cap[SLOT_MEMBER_MODEL], cap[SLOT_MEMBER_MODEL] + by(SLOT_MEMBER_MODEL));
    default: return 0;
    }
}

// Gives each member its number when actuators are left out, and 0 to the actuators. With member 2
// of four an actuator the result is 1, 0, 2, 3.
std::vector<int> file_member_numbers(const ModelStore& s)
{
    std::vector<int> numbers(std::size_t(std::max(s.counts.n_member, 0)), 0);
    int next = 0;
    for (int m = 1; m <= s.counts.n_member; ++m)
        if (!is_actuator(s.member(m))) numbers[std::size_t(m - 1)] = ++next;
    return numbers;
}

// Codes ending in 1 or 2 from the three listed groups give 2 or 3, codes 51 to 70 give 1 and
// everything else 0: 21 gives 2, 32 gives 3, 60 gives 1.
int section_type_class(int code)
{
    if (code == 11 || code == 21 || code == 31) return 2;
    if (code == 12 || code == 22 || code == 32) return 3;
    if (code >= 51 && code <= 70) return 1;
    return 0;
}

int BOUNDARY_TYPE(const std::int32_t (&f)[6])
{
    int restrained = 0;
    // Any nonzero word counts as a restraint, negative link words included.
    for (std::int32_t v : f) restrained += v != 0;
    if (restrained == 0) return 0;
    if (restrained == 6) return 1;
    // Past the all-free and all-fixed cases, a type exists only when the last three words are free
    // and the third is restrained; other mixtures give -1. The first two words then choose 2 to 5:
    // {1, 0, 1, 0, 0, 0} gives 4.
    if (f[3] != 0 || f[4] != 0 || f[5] != 0 || f[2] == 0) return -1;
    const bool u = f[0] != 0, v = f[1] != 0;
    if (u && v) return 2;
    if (!u && v) return 3;
    if (u && !v) return 4;
    return 5;
}

void SET_MEMBER_KINDS(const int& n_member, std::vector<MemberRecord>& member_array)
{
    // The count is limited to the array, so a count ahead of the storage does no harm.
    const int n = std::min<int>(n_member, static_cast<int>(member_array.size()));
    for (int m = 0; m < n; ++m) member_array[std::size_t(m)].kind = dyn::decode_member_code(member_array[std::size_t(m)].code).kind;
}

// Derives the grid position of each node from the codes of the members ending there, in two
// passes. The first takes what a member fixes for both of its ends, the second fills gaps from the
// member's i end. Kept apart, a first-pass value wins whatever the order of the members.
void SET_NODE_GRID_INDICES(const int& n_member, const int& n_node, const std::vector<MemberRecord>& member_array,
                           std::vector<NodeRecord>& node_array)
{
    const int nodes = std::min<int>(n_node, static_cast<int>(node_array.size()));
    const int members = std::min<int>(n_member, static_cast<int>(member_array.size()));
    for (int k = 0; k < nodes; ++k) {
        NodeRecord& n = node_array[std::size_t(k)];
        n.storey = n.y_line = n.x_line = 0;
        // Deleted nodes stay deleted; every other mark is cleared and set again at the end.
        if (n.state != -1) n.state = 0;
    }
    auto node_at = [&](int number) -> NodeRecord* {
        // A null pointer stands for an end outside the node range, and both passes skip it.
        return number >= 1 && number <= nodes ? &node_array[std::size_t(number - 1)] : nullptr;
    };
    for (int m = 0; m < members; ++m) {
        const MemberRecord& r = member_array[std::size_t(m)];
        const dyn::MemberCodeParts p = dyn::decode_member_code(r.code);
        if (!p.composite) continue;
        for (NodeRecord* n : {node_at(r.i_node), node_at(r.j_node)}) {
            if (!n) continue;
            // A kind 1 member gives its X and Y line to both ends; kinds 2 and 3 give their storey
            // to both. Where several members meet, the last one in the array decides.
            if (p.kind == 1) {
                n->y_line = p.y_line;
                n->x_line = p.x_line;
            } else if (p.kind == 2 || p.kind == 3) {
                n->storey = p.storey;
            }
        }
    }
    for (int m = 0; m < members; ++m) {
        const MemberRecord& r = member_array[std::size_t(m)];
        const dyn::MemberCodeParts p = dyn::decode_member_code(r.code);
        NodeRecord* n = node_at(r.i_node);
        if (!p.composite || !n) continue;
        // Only indices still 0 are filled, so here the first member wins. A node at the i end of a
        // kind 1 member coded storey 2 takes storey 2 if no member of kind 2 or 3 gave it one.
        if (p.kind == 1) {
            if (n->storey == 0) n->storey = p.storey;
        } else if (p.kind == 2 || p.kind == 3) {
            if (n->y_line == 0) n->y_line = p.y_line;
            if (n->x_line == 0) n->x_line = p.x_line;
        }
    }
    for (int k = 0; k < nodes; ++k) {
        NodeRecord& n = node_array[std::size_t(k)];
        // State 1 marks a live node whose three indices are all known.
        if (n.state != -1 && n.storey != 0 && n.y_line != 0 && n.x_line != 0) n.state = 1;
    }
}

void REMAP_ELEMENT_SECTIONS(const int& m_type, std::span<std::int32_t, 3> sections,
                            const SectionChangeTable& table, std::vector<FiberSectionRecord>& fiber_section_array)
{
    // Element types above 50 are left alone, and no section is marked for them.
    if (m_type > 50) return;
    auto mark = [&](std::int32_t number, std::int32_t value) {
        // Numbers outside the section array are ignored, so a change may name a section that has
        // no record.
        if (number >= 1 && std::size_t(number) <= fiber_section_array.size())
            fiber_section_array[std::size_t(number - 1)].state = value;
    };
    for (std::int32_t& s : sections) {
        if (s <= 0) continue;
        for (const SectionChange& change : table.changes) {
            // The first matching change applies and the search ends, so changes do not chain: with
            // 3 to 5 and 5 to 8 in the table, section 3 becomes 5, not 8.
            if (change.old_number != s) continue;
            const std::int32_t old_number = s;
            s = change.new_number;
            // The new section's state records the number it replaces, and the old one gets -2.
            // With 3 changed to 5, record 5 holds 3 and record 3 holds -2.
            mark(s, old_number);
            mark(old_number, -2);
            break;
        }
    }
}

namespace {

// The checks both corner pairings share: error 1 for a repeated or unknown
// node; else k, the coordinates in which p1 and p3 agree.
bool floor_corners(int& error, int& k, const std::array<int, 4>& p, const std::vector<NodeRecord>& node_array)
{
    // Set before the checks so that every early return reports the error; it is cleared only when
    // all four corners are distinct and within the array.
    error = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[std::size_t(i)] < 1 || std::size_t(p[std::size_t(i)]) > node_array.size()) return false;
        for (int j = i + 1; j < 4; ++j)
            if (p[std::size_t(i)] == p[std::size_t(j)]) return false;
    }
    error = 0;
    const NodeRecord& n1 = node_array[std::size_t(p[0] - 1)];
    const NodeRecord& n3 = node_array[std::size_t(p[2] - 1)];
    // Two points that agree in two coordinates lie on a line along an axis, so they form a side:
    // (0, 0, 3) and (6, 0, 3) give 2. The diagonal points (0, 0, 3) and (6, 4, 3) give 1.
    k = (n1.x == n3.x) + (n1.y == n3.y) + (n1.z == n3.z);
    return true;
}

}  // namespace

// Returns the diagonals as the pairs a-b and c-d. On an error the four outputs keep their former
// values.
void FLOOR_BRACE_DIAGONALS(int& error, int& a, int& b, int& c, int& d, const std::array<int, 4>& picked,
                           const std::vector<NodeRecord>& node_array)
{
    int k = 0;
    if (!floor_corners(error, k, picked, node_array)) return;
    a = picked[0];
    d = picked[3];
    // Corners 1 and 3 on one side cannot be a diagonal, so 1-2 and 3-4 are paired; otherwise the
    // corners were picked around the floor and the pairs are 1-3 and 2-4.
    b = k >= 2 ? picked[1] : picked[2];
    c = k >= 2 ? picked[2] : picked[1];
}

void FLOOR_SHEAR_PAIRS(int& error, int& a, int& b, int& c, int& d, const std::array<int, 4>& picked,
                       const std::vector<NodeRecord>& node_array)
{
    int k = 0;
    if (!floor_corners(error, k, picked, node_array)) return;
    a = picked[0];
    b = picked[1];
    // Both pairs must run the same way along opposite sides. Picked around as (0, 0), (6, 0), (6,
    // 4), (0, 4) at one height, the pairs are 1-2 and 4-3, both from x = 0 to x = 6. With the last
    // two picked in the other order, corners 1 and 3 share a side and the pairs are 1-2 and 3-4.
    c = k >= 2 ? picked[2] : picked[3];
    d = k >= 2 ? picked[3] : picked[2];
}

}  // namespace mw

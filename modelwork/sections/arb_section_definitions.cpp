// modelwork/sections/arb_section_definitions.cpp, namespace mw
#include "modelwork/sections/arb_section_definitions.h"

#include "platform/text/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

namespace mw {

namespace {

std::string cut(const std::string& s, std::size_t bytes)
{
    return s.substr(0, text::cut_length(s, std::min(s.size(), bytes)));
}

// Grows `v` (its size is its capacity) to hold `needed` records, by at
// least `step`; false when the storage cannot be had (`v` as it was).
template <class T> bool hold(std::vector<T>& v, std::int32_t& capacity, std::int64_t needed, std::int32_t step)
{
    // A vector that is already long enough is left alone, `capacity` included. Otherwise the
    // larger of need and step wins: 100 records with step 50 become 150 when 101 are needed, but
    // 180 when 180 are. A step of 0 or less counts as 1. Growing can move the storage, so
    // references into `v` do not survive it.
    if (needed <= std::int64_t(v.size())) return true;
    const std::int64_t to = std::max<std::int64_t>(needed, std::int64_t(v.size()) + std::max(step, 1));
    // `capacity` is a 32-bit count, so a larger size is refused before anything is allocated.
    if (to > INT32_MAX) return false;
    try {
        v.resize(std::size_t(to));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    capacity = std::int32_t(to);
    return true;
}

}  // namespace

ArbSectionDefinition arb_section_definition(const ModelStore& s, int index)
{
    ArbSectionDefinition d;
    // The bound is the array's length, not n_arb_section, and the state word is not looked at, so
    // a section marked as deleted can still be read. An index outside the array gives an empty
    // definition.
    if (index < 0 || std::size_t(index) >= s.arb_section_array.size()) return d;
    const ArbSectionRecord& r = s.arb_section_array[std::size_t(index)];
    // strnlen stops at the end of the field, so a title that fills it without a closing zero is
    // still read correctly.
    d.title = std::string(r.text, strnlen(r.text, sizeof r.text));
    for (int k = 0; k < r.words[1]; ++k) {
        // Added in 64 bits so that a large stored start cannot overflow before the range check.
        const std::int64_t at = std::int64_t(r.words[2]) + k;
        if (at < 0 || at >= std::int64_t(s.arb_section_names.size())) break;
        d.names.push_back(s.arb_section_names[std::size_t(at)]);
    }
    for (int k = 0; k < r.words[3]; ++k) {
        const std::int64_t at = std::int64_t(r.words[4]) + k;
        if (at < 0 || at >= std::int64_t(s.arb_section_params.size())) break;
        d.quads.push_back(s.arb_section_params[std::size_t(at)]);
    }
    d.y_code = r.words[5];
    d.z_code = r.words[6];
    d.closed = r.words[7] == 1;
    return d;
}

int open_arb_section_slot(ModelStore& s)
{
    ModelCounts& c = s.counts;
    // The count itself is not raised here; store_arb_section does that. Until then, a second call
    // returns the same slot again.
    const int index = std::max(c.n_arb_section, 0);
    if (!hold(s.arb_section_array, c.capacity[SLOT_ARB_SECTION], std::int64_t(index) + 1,
              c.growth_step[SLOT_ARB_SECTION]))
        return -1;
    s.arb_section_array[std::size_t(index)].words[0] = 0;
    return index;
}

int store_arb_section(ModelStore& s, int index, bool new_mode, const std::string& file_title,
                      const ArbSectionDefinition& d)
{
    ModelCounts& c = s.counts;
    const int n_names = int(d.names.size()), n_quads = int(d.quads.size());
    if (n_names > ARB_MAX_PARAMETERS) return 1;
    if (new_mode ? index != c.n_arb_section : (index < 0 || index >= c.n_arb_section)) return 1;
    // A new section may arrive without its slot having been opened, so it is opened here; the slot
    // handed back must be the index asked for.
    if (index < 0 || std::size_t(index) >= s.arb_section_array.size()) {
        if (!new_mode || open_arb_section_slot(s) != index) return 1;
    }
    // Taken only after the slot exists, because growing arb_section_array would leave it dangling.
    // The calls of hold further down grow other arrays and do not disturb it.
    ArbSectionRecord& r = s.arb_section_array[std::size_t(index)];
    // Rows stay where they are only when they fit their old place; new
    // rows go after every stored one.
    auto place = [&](int old_first, int old_count, int count, int stored, std::size_t size) {
        // With 30 rows stored, a section holding 4 rows from 10 stays at 10 while it has 4. With 5
        // it moves to 30, the total becomes 35 and rows 10..13 are left unused.
        const bool fits = !new_mode && old_count == count && old_first >= 0 &&
                          std::int64_t(old_first) + count <= std::int64_t(size);
        return fits ? old_first : std::max(stored, 0);
    };
    const int first_name = place(r.words[2], r.words[1], n_names, c.n_arb_name, s.arb_section_names.size());
    const int first_quad = place(r.words[4], r.words[3], n_quads, c.n_arb_param, s.arb_section_params.size());
    // The count is compared as well as the place, because a section can grow without its start
    // changing: 0 names at 30 with 30 stored, now 3 names, still starts at 30, yet the total must
    // become 33.
    const bool names_move = new_mode || first_name != r.words[2] || r.words[1] != n_names;
    const bool quads_move = new_mode || first_quad != r.words[4] || r.words[3] != n_quads;
    // Both arrays get their room before the record is written, so a refusal cannot leave a section
    // pointing at rows that do not exist.
    if (!hold(s.arb_section_names, c.capacity[SLOT_ARB_NAME], std::int64_t(first_name) + n_names,
              c.growth_step[SLOT_ARB_NAME]) ||
        !hold(s.arb_section_params, c.capacity[SLOT_ARB_PARAM], std::int64_t(first_quad) + n_quads,
              c.growth_step[SLOT_ARB_PARAM]))
        return 1;

    s.arb_title = cut(file_title, ARB_FILE_TITLE_BYTES);
    r.words[0] = 1;
    r.words[1] = n_names;
    r.words[2] = first_name;
    r.words[3] = n_quads;
    r.words[4] = first_quad;
    r.words[5] = d.y_code;
    r.words[6] = d.z_code;
    r.words[7] = d.closed ? 1 : 0;
    // Cleared first, or the tail of a longer old title would remain behind a shorter new one.
    std::memset(r.text, 0, sizeof r.text);
    const std::string title = cut(d.title, ARB_TITLE_BYTES);
    std::memcpy(r.text, title.data(), title.size());
    for (int k = 0; k < n_names; ++k) s.arb_section_names[std::size_t(first_name + k)] = cut(d.names[std::size_t(k)], ARB_NAME_BYTES);
    for (int k = 0; k < n_quads; ++k) s.arb_section_params[std::size_t(first_quad + k)] = d.quads[std::size_t(k)];
    // The new rows are the last ones, so their end is the new total. Rows that stayed in place
    // must not touch it, since other sections' rows may follow them.
    if (names_move) c.n_arb_name = first_name + n_names;
    if (quads_move) c.n_arb_param = first_quad + n_quads;
    if (new_mode) c.n_arb_section = index + 1;
    return 0;
}

}  // namespace mw

/*
 * Finds which columns of a step row belong to one section of a member, and copies them out for the
 * section window. FIND_MEMBER_FIBRE_LAYOUT walks the member's sections up to the wanted position,
 * adds up what the earlier ones occupy and leaves counts and offsets in a FibreLayout. The two
 * gathering routines add those offsets to the member's three start columns and read the history,
 * so a layout must be found first and used with the same member. Table numbers are 1-based, and an
 * entry outside its table leaves a zero or an empty layout.
 */
#include "presenter/section/fibre_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dynview {

namespace {

// Truncates towards zero without rounding: a stored 120.0 gives 120, while 119.9 would give 119.
std::int32_t whole(float v) { return static_cast<std::int32_t>(v); }

// Bounds-checked read with a 0-based 64-bit index. On failure `out` keeps its former value, so
// callers set it to 0 beforehand and may then ignore the result; a 0 used later as a 1-based
// number is refused in turn.
template <class T>
bool at(std::span<const T> a, std::int64_t i, T& out)
{
    if (i < 0 || i >= static_cast<std::int64_t>(a.size())) return false;
    out = a[static_cast<std::size_t>(i)];
    return true;
}

// Codes 4 to 6 may keep their bars in a region of their own; codes 1 to 3 and from 100 up form one
// undivided region.
bool reinforced(std::int32_t code) { return code >= 4 && code <= 6; }
bool steel_or_table(std::int32_t code) { return (code >= 1 && code <= 3) || code >= 100; }

struct Record {
    std::int32_t fibres = 0, code = 0, bars = 0;
};

// `section` is 1-based, so the 0 of an unfilled section word is refused here. `r` is written only
// on success, and then as a whole, which lets callers reuse one Record in a loop.
bool record_of(const FibreTables& t, std::int32_t section, Record& r)
{
    if (section < 1 || static_cast<std::size_t>(section) > t.summary.size()) return false;
    const auto& s = t.summary[static_cast<std::size_t>(section - 1)];
    r = {whole(s[0]), whole(s[1]), whole(s[5])};
    return true;
}

// What a section keeps in the history before the selected one.
void add_offsets(const FibreTables& t, const Record& r, bool arbitrary, FibreLayout& l)
{
    // With bars kept apart, a section of 120 fibres and 20 bars moves the second region on by 20.
    // Mode 1 also moves the first region on by the 100 others; mode 0 does not, as it stores the
    // bars alone.
    if (reinforced(r.code) && r.bars != 0 && (t.fibre_output_mode == 0 || t.fibre_output_mode == 1)) {
        l.second_offset += r.bars;
        if (t.fibre_output_mode == 1) l.first_offset += r.fibres - r.bars;
    } else if (reinforced(r.code)) {
        l.first_offset += r.fibres;
    } else if (!arbitrary || steel_or_table(r.code)) {
        // Within an arbitrary model a section of some other code takes no room in the history;
        // within a fibre member it still counts with its full number of fibres.
        l.first_offset += r.fibres;
    }
}

void select_fibre_section(const FibreTables& t, std::int32_t section, const Record& r, FibreLayout& l)
{
    l.kind = 0;
    l.section = section;
    // This test must match the one in add_offsets, or the offsets summed for earlier sections
    // would not agree with the regions read here. A code outside both groups leaves value_count at
    // 0, which callers take as nothing to show.
    if (reinforced(r.code) && r.bars != 0 && (t.fibre_output_mode == 0 || t.fibre_output_mode == 1)) {
        l.value_count = r.fibres;
        l.first_count = t.fibre_output_mode == 1 ? r.fibres - r.bars : 0;
        l.second_count = r.bars;
        // The number of values before the bars, set in both modes. GATHER_FIBRE_HISTORY subtracts
        // it to turn a fibre number into a bar number.
        l.zero_count = r.fibres - r.bars;
    } else if (reinforced(r.code) || steel_or_table(r.code)) {
        l.value_count = l.first_count = r.fibres;
    }
}

void keep_offsets_only(FibreLayout& l)
{
    const FibreLayout kept = l;
    l = FibreLayout{};
    l.first_offset = kept.first_offset;
    l.second_offset = kept.second_offset;
    l.spring_offset = kept.spring_offset;
}

}  // namespace

bool FIND_MEMBER_FIBRE_LAYOUT(const std::int32_t& member, const std::int32_t& position, const FibreTables& t,
                              FibreLayout& layout)
{
    if (member == 0) return false;
    FibreLayout l;
    std::int32_t e = 0, type = 0;
    // A member or element outside its table still returns true, with an empty layout, so the
    // caller has to look at value_count and not only at the result.
    if (!at(t.member_elements, member - 1, e) || !at(t.model_types, e - 1, type)) {
        layout = l;
        return true;
    }
    std::array<std::int32_t, 5> header{};
    // Five section words per element, read from row e - 1. Words beyond the table stay 0, and
    // record_of then refuses them.
    for (std::size_t k = 0; k < 5; ++k) at(t.element_sections, std::int64_t(e - 1) * 5 + std::int64_t(k), header[k]);
    if (type >= 11 && type <= 13 && position >= 0 && position < 5) {
        for (std::int32_t k = 0; k < position; ++k) {
            Record r;
            if (record_of(t, header[static_cast<std::size_t>(k)], r)) add_offsets(t, r, false, l);
        }
        Record r;
        if (record_of(t, header[static_cast<std::size_t>(position)], r))
            select_fibre_section(t, header[static_cast<std::size_t>(position)], r, l);
    } else if (type >= 31 && type <= 33 && t.spring_switch == 1 && position >= 0 && position < 5) {
        Record r;
        // Each earlier hinge section occupies as many spring columns as its record has fibres,
        // although no more than three values of the chosen one are shown.
        for (std::int32_t k = 0; k < position; ++k)
            if (record_of(t, header[static_cast<std::size_t>(k)], r)) l.spring_offset += r.fibres;
        if (record_of(t, header[static_cast<std::size_t>(position)], r)) {
            l.kind = 2;
            l.section = header[static_cast<std::size_t>(position)];
            l.value_count = l.spring_count = 3;
            l.spring_codes = {1, 5, 6, 0, 0, 0};
            l.spring_values = r.fibres;
        }
    } else if (type >= 51 && type <= 70) {
        // Counts the selectable internal elements passed so far. With position 2, the first two
        // only add their offsets and the third is selected.
        std::int32_t counted = 0;
        for (std::int32_t s = 1; s <= header[1]; ++s) {
            std::int32_t kind = 0, section = 0;
            // header[0] is the 1-based start in sub_sections and header[1] the number of internal
            // elements, so s = 1 reads the 0-based entry header[0] - 1. The kinds lie in rows of
            // 100, one row per model type from 51 on.
            if (!at(t.internal_kinds, std::int64_t(type - 51) * 100 + s - 1, kind) ||
                !at(t.sub_sections, std::int64_t(header[0]) + s - 2, section))
                break;
            // Elements passed over here or by the spring switch below take no position and add no
            // offset.
            if (kind == 1 || kind == 3) continue;
            const bool fibre = kind == 2;
            if (!fibre && t.spring_switch != 1) continue;
            Record r;
            if (!record_of(t, section, r)) break;
            // The increment happens for the selected element too, but the loop ends with it, so
            // the count is not used again.
            if (counted++ < position) {
                if (fibre)
                    add_offsets(t, r, true, l);
                else
                    l.spring_offset += r.fibres;
                continue;
            }
            if (fibre) {
                select_fibre_section(t, section, r, l);
            } else if (r.fibres >= 0 && r.fibres <= 6) {
                l.kind = 1;
                l.section = section;
                l.value_count = l.spring_values = l.spring_count = r.fibres;
                for (std::int32_t k = 0; k < r.fibres; ++k) l.spring_codes[static_cast<std::size_t>(k)] = k + 1;
            } else {
                keep_offsets_only(l);
            }
            break;
        }
    }
    layout = l;
    return true;
}

std::int32_t values_per_step(const FibreLayout& l)
{
    // A hinge record may have more springs than the three shown, so the smaller number bounds the
    // row. For kind 1 both counts are equal, and a fibre section uses value_count.
    if (l.kind == 2) return std::min(l.spring_values, l.value_count);
    return l.kind != 0 ? l.spring_values : l.value_count;
}

void GATHER_SECTION_FIBRE_VALUES(std::int32_t& status, const FibreHistory& h, const std::int32_t& member,
                                 const FibreLayout& l, std::span<float> values)
{
    status = 0;
    const std::int32_t per = values_per_step(l);
    // No steps or an empty layout counts as success with nothing written; status stays 0.
    if (h.steps < 1 || per < 1) return;
    std::array<std::int32_t, 3> m{};
    // The member's start columns for the first region, the second region and the springs, three
    // per member. Member 0 gives a negative index and so status 1.
    for (std::size_t k = 0; k < 3; ++k)
        if (!at(h.offsets, std::int64_t(member - 1) * 3 + std::int64_t(k), m[k])) return void(status = 1);
    // Each stretch must lie inside a row.
    auto inside = [&](std::int64_t start, std::int64_t count) {
        return count <= 0 || (start >= 0 && start + count <= h.stride);
    };
    const bool spring = l.kind != 0;
    // When first_count is 0, the leading values are filled with zeros, and their number must still
    // count against the row of `per` values. All checks come before the first write, and the
    // products below are formed in 64 bits so that large histories cannot overflow them.
    const bool rows_ok = spring ? inside(std::int64_t(m[2]) + l.spring_offset, per)
                                : inside(std::int64_t(m[0]) + l.first_offset, l.first_count) &&
                                      inside(std::int64_t(m[1]) + l.second_offset, l.second_count) &&
                                      (l.first_count > 0 ? l.first_count : l.value_count - l.second_count) +
                                              l.second_count <= per;
    if (!rows_ok || std::int64_t(h.steps) * per > static_cast<std::int64_t>(values.size()) ||
        std::int64_t(h.steps) * h.stride > static_cast<std::int64_t>(h.stress.size()))
        return void(status = 1);
    for (std::int32_t step = 0; step < h.steps; ++step) {
        const float* row = h.stress.data() + std::size_t(step) * std::size_t(h.stride);
        float* out = values.data() + std::size_t(step) * std::size_t(per);
        if (spring) {
            std::copy_n(row + m[2] + l.spring_offset, per, out);
            continue;
        }
        // Bars-only storage: for 120 values with 20 bars, 100 zeros are written and `out` moves
        // on, so the bars land at places 100 to 119.
        if (l.first_count == 0) {
            out = std::fill_n(out, l.value_count - l.second_count, 0.0f);
        } else {
            out = std::copy_n(row + m[0] + l.first_offset, l.first_count, out);
        }
        if (l.second_count > 0) std::copy_n(row + m[1] + l.second_offset, l.second_count, out);
    }
}

void GATHER_FIBRE_HISTORY(std::int32_t& status, const FibreHistory& h, const std::int32_t& member,
                          const std::int32_t& f, const FibreLayout& l, std::span<float> stresses,
                          std::span<float> strains, float& largest_stress, float& largest_strain,
                          const std::int32_t& picture)
{
    status = 0;
    // A negative step count is taken as 0, which keeps the conversion to an unsigned size from
    // giving a huge number.
    const std::size_t steps = static_cast<std::size_t>(std::max(h.steps, 0));
    if (f < 1 || f > l.value_count || stresses.size() < steps || (picture != 1 && strains.size() < steps))
        return void(status = 1);
    std::array<std::int32_t, 3> m{};
    for (std::size_t k = 0; k < 3; ++k)
        if (!at(h.offsets, std::int64_t(member - 1) * 3 + std::int64_t(k), m[k])) return void(status = 1);
    // Stays -1 when the fibre has no column in the history. Example with 120 fibres and 20 bars:
    // fibre 101 is the first bar, 101 - 100 - 1 = 0 columns into the second region, while fibre
    // 100 is the last of the first region, or has no column if only bars are stored.
    std::int64_t column = -1;
    if (l.spring_values != 0)
        column = std::int64_t(m[2]) + l.spring_offset + f - 1;
    else if (f > l.value_count - l.second_count && l.second_count != 0)
        column = std::int64_t(m[1]) + l.second_offset + (f - l.zero_count) - 1;
    else if (f <= l.value_count - l.second_count && l.first_count != 0)
        column = std::int64_t(m[0]) + l.first_offset + f - 1;
    if (column < 0) {
        std::fill_n(stresses.begin(), steps, 0.0f);
        if (picture != 1) std::fill_n(strains.begin(), steps, 0.0f);
        largest_stress = largest_strain = 1.0f;
        return;
    }
    const bool strain_read = picture != 1;
    if (column >= h.stride || std::int64_t(steps) * h.stride > static_cast<std::int64_t>(h.stress.size()) ||
        (strain_read && std::int64_t(steps) * h.stride > static_cast<std::int64_t>(h.strain.size())))
        return void(status = 1);
    largest_stress = 0.0f;
    largest_strain = strain_read ? 0.0f : (l.spring_values != 0 ? 0.0f : 1.0f);
    for (std::size_t s = 0; s < steps; ++s) {
        const std::size_t k = s * std::size_t(h.stride) + std::size_t(column);
        stresses[s] = h.stress[k];
        largest_stress = std::max(largest_stress, std::fabs(h.stress[k]));
        if (strain_read) {
            strains[s] = h.strain[k];
            largest_strain = std::max(largest_strain, std::fabs(h.strain[k]));
        }
    }
}

void SPRING_FIBRE_LABELS(std::string& labels, const std::int32_t& member, std::int32_t& count, const FibreTables& t)
{
    if (member == 0) return;
    labels.clear();
    count = 0;
    auto field = [&](std::string text) {
        // Cuts or pads to 20 bytes, so label k (0-based) starts at byte 20 * k.
        text.resize(20, ' ');
        labels += text;
    };
    std::int32_t e = 0, type = 0;
    if (!at(t.member_elements, member - 1, e) || !at(t.model_types, e - 1, type)) return;
    if ((type >= 11 && type <= 13) || (type >= 31 && type <= 33)) {
        field("アナロジーバネ i 端");
        field("アナロジーバネ j 端");
        field("アナロジーバネ 中央");
        // Three names are written for these types, but `count` says how many may be chosen: three
        // for types 12 and 32, two for the others, and none for 31 to 33 while springs are not in
        // the history.
        const bool three = type == 12 || type == 32;
        if (type <= 13)
            count = three ? 3 : 2;
        else
            count = t.spring_switch == 1 ? (three ? 3 : 2) : 0;
        return;
    }
    if (type < 51 || type > 70) return;
    std::int32_t first = 0, elements = 0;
    at(t.element_sections, std::int64_t(e - 1) * 5, first);
    at(t.element_sections, std::int64_t(e - 1) * 5 + 1, elements);
    for (std::int32_t s = 1; s <= elements; ++s) {
        std::int32_t kind = 0;
        if (!at(t.internal_kinds, std::int64_t(type - 51) * 100 + s - 1, kind)) break;
        const char* name = kind == 2 ? "ファイバー" : (kind >= 4 && t.spring_switch == 1 ? "バネモデル" : nullptr);
        if (!name) continue;
        char number[8];
        // Fibre and spring elements share one running number. The remainder of 100 keeps it two
        // characters wide.
        std::snprintf(number, sizeof number, "%2d", (count + 1) % 100);
        field(std::string(name) + number + "端");
        ++count;
    }
}

}  // namespace dynview

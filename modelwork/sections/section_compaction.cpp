// modelwork/sections/section_compaction.cpp, namespace mw
#include "modelwork/sections/section_compaction.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace mw {

namespace {

// Keeps a log of section replacements and later squeezes the abandoned sections out of the model
// arrays. RecordSectionChange builds the log; COMPACT_SPECIAL_SECTIONS reads it together with each
// section's state word, renumbers the elements' references, then rebuilds sections, parts and
// parameters from copies of the old arrays. Section numbers are 1-based throughout, while the
// vectors holding them are 0-based.
int rounded(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int RecordSectionChange(SectionChangeTable& table, int old_number, int new_number)
{
    if (table.changes.size() >= std::size_t(MAX_SECTION_CHANGES)) return 2;
    std::int32_t o = old_number;
    for (SectionChange& c : table.changes)
        if (c.new_number == o) std::swap(c.old_number, o);
    table.changes.push_back({new_number, o});
    return table.changes.size() > 990 ? 1 : 0;
}

void COMPACT_SPECIAL_SECTIONS(ModelCounts& counts, std::vector<ElementRecord>& elements,
                              std::vector<FiberSectionRecord>& sections, std::vector<FiberPartRecord>& parts,
                              std::vector<SectionParamRecord>& params, std::vector<std::int32_t>& element_refs,
                              const SectionChangeTable& changes)
{
    const int n = std::min<int>(counts.n_fiber_section, int(sections.size()));
    const int n_elements = std::min<int>(counts.n_element, int(elements.size()));
    if (n_elements <= 0 || n <= 0) return;
    for (const SectionChange& c : changes.changes)
        if (c.new_number == c.old_number && c.new_number >= 1 && c.new_number <= n)
            sections[std::size_t(c.new_number - 1)].state = -1;

    std::vector<int> r(std::size_t(n) + 1, 0);   // r[k]: the new number of old section k
    // A running count of kept sections: with 2 and 4 of five dropped, r[1..5] is 1, 1, 2, 2, 3. A
    // dropped number maps to the kept one before it, so elements should have left it by now.
    for (int k = 1; k <= n; ++k) r[std::size_t(k)] = r[std::size_t(k - 1)] + (sections[std::size_t(k - 1)].state == -2 ? 0 : 1);
    if (r[std::size_t(n)] == n) return;
    auto renumber = [&](std::int32_t& s) {
        // Zero, negative numbers and numbers above n pass through unchanged.
        if (s >= 1 && s <= n) s = r[std::size_t(s)];
    };

    for (int e = 0; e < n_elements; ++e) {
        ElementRecord& el = elements[std::size_t(e)];
        const int t = el.m_type;
        if (t == 11 || t == 15 || t == 21 || t == 31) {
            renumber(el.refs[0]);
            renumber(el.refs[1]);
        } else if (t == 12 || t == 22 || t == 32) {
            for (int k = 0; k < 3; ++k) renumber(el.refs[k]);
        } else if (t >= 51 && t <= 70) {
            // refs[0] is the 1-based start of the run and refs[1] its length. Runs must not
            // overlap between elements, or an entry would be renumbered twice.
            const long first = el.refs[0], length = el.refs[1];
            for (long k = std::max(first, 1L); k < first + length && std::size_t(k) <= element_refs.size(); ++k)
                if (element_refs[std::size_t(k - 1)] != 0) renumber(element_refs[std::size_t(k - 1)]);
        }
    }

    // The source of each kept position: itself, or the section its state
    // word names.
    const std::vector<FiberSectionRecord> old_sections(sections.begin(), sections.begin() + n);
    auto source = [&](int j) {
        const int link = old_sections[std::size_t(j - 1)].state;
        return link >= 1 && link <= n ? link : j;
    };
    const int n_parts = std::min<int>(counts.n_fiber_part, int(parts.size()));
    const int n_params = std::min<int>(counts.n_section_param, int(params.size()));
    const std::vector<FiberPartRecord> old_parts(parts.begin(), parts.begin() + std::max(n_parts, 0));
    const std::vector<SectionParamRecord> old_params(params.begin(), params.begin() + std::max(n_params, 0));

    // Packed into fresh arrays: a section that takes another's contents
    // can make a run longer than the one it replaces, and the model arrays
    // grow to what was packed rather than being written past their ends.
    std::vector<FiberPartRecord> packed_parts;
    std::vector<SectionParamRecord> packed_params;
    int out = 0;
    for (int j = 1; j <= n; ++j) {
        if (old_sections[std::size_t(j - 1)].state == -2) continue;
        const int b = source(j);
        const FiberSectionRecord& src = old_sections[std::size_t(b - 1)];
        FiberSectionRecord& dst = sections[std::size_t(out++)];
        dst = src;
        dst.state = 0;
        // values[19] holds the number of parts ahead of the section, a 0-based start, whereas
        // values[18] below is the 1-based number of its first parameter record.
        dst.values[19] = float(packed_parts.size());
        const int first_part = rounded(src.values[19]);
        const int count = std::max(rounded(src.values[0]), 0);
        for (int k = 1; k <= count; ++k) {
            const int from = first_part + k - 1;
            // A part outside the old array becomes a blank record, so the run still has the length
            // values[0] states.
            packed_parts.push_back(from >= 0 && from < n_parts ? old_parts[std::size_t(from)] : FiberPartRecord{});
        }
        // The parameter run reaches to the next section's first record, the
        // last section's to the end of the array.
        dst.values[18] = float(packed_params.size() + 1);
        const int first = std::max(static_cast<int>(src.values[18]), 1);
        // The end comes from the old order, so runs must ascend with the section number: starts of
        // 5 and 11 give records 5 to 10. A next start at or below this one gives an empty run.
        const int last =
            std::min(b == n ? n_params : static_cast<int>(old_sections[std::size_t(b)].values[18] - 1.0f), n_params);
        for (int k = first; k <= last; ++k) packed_params.push_back(old_params[std::size_t(k - 1)]);
    }
    // The arrays grow but never shrink; entries past the new counts are leftovers, and the counts
    // alone mark what is valid.
    if (parts.size() < packed_parts.size()) parts.resize(packed_parts.size());
    if (params.size() < packed_params.size()) params.resize(packed_params.size());
    std::copy(packed_parts.begin(), packed_parts.end(), parts.begin());
    std::copy(packed_params.begin(), packed_params.end(), params.begin());
    counts.n_fiber_section = out;
    counts.n_fiber_part = int(packed_parts.size());
    counts.n_section_param = int(packed_params.size());
}

}  // namespace mw

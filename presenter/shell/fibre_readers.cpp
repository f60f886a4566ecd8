/*
 * Reads the fibre section file in two passes and lays out each member's stretch of a fibre result
 * row. COUNT_FIBRE_SECTIONS finds the table sizes, READ_FIBRE_SECTIONS allocates and fills the
 * tables from them, and MEMBER_FIBRE_OFFSETS then walks the members using the section heads, so
 * the three must run in that order on the same store. Both passes step over the records through
 * read_part, because the length of a part's extra record depends on values in the part itself. A
 * record that breaks off ends a pass quietly and keeps what was gathered before it.
 */
#include "presenter/shell/fibre_readers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "casehub/fibre_section_file.h"
#include "display/display_files.h"
#include "display/structure_display.h"
#include "platform/recio/recio.h"

namespace dynview {

namespace {

// Makes no sign check: -1 would become the largest index there is, so a count that may be negative
// is clamped by the caller first.
std::size_t at(std::int32_t k)
{
    return static_cast<std::size_t>(k);
}

// Tests the type after truncation, so 4.0 up to just below 7.0 counts as a two-group section.
bool two_groups(float s1)
{
    const auto type = static_cast<std::int32_t>(s1);
    return type >= 4 && type <= 6;
}

struct PartRecord {
    std::int32_t number = 0, code = 0;
    std::array<float, 9> q{};
    std::vector<float> extra;
};

// The first record must be read before the second, since the code, s8 and q9 (q[8]) decide how
// many extra values follow. The count pass needs this too: an extra record left unread would be
// taken for the next part. A part without extra values causes no second read.
recio::Result read_part(float s8, PartRecord& p)
{
    recio::Result r = recio::try_read(FIBRE_UNIT, "*", p.number, p.code, p.q);
    if (!r.ok()) return r;
    p.extra.assign(at(casehub::FIBRE_EXTRA_VALUES(p.code, s8, p.q[8])), 0.0f);
    if (!p.extra.empty()) r = recio::try_read(FIBRE_UNIT, "*", p.extra);
    return r;
}

// Section s's part count, type and first group (s counted from 1); zeros
// outside the table.
struct SectionShape {
    std::int32_t parts = 0, type = 0, group = 0;
};
SectionShape shape_of(const DynResultStore& store, std::int32_t s)
{
    const auto& heads = store.model.fibre_sections;
    if (s < 1 || at(s) > heads.size()) return {};
    const auto& h = heads[at(s) - 1];
    // The head holds d in slot 0 and s1..s20 in slots 1..20, so slot 1 is the type and slot 5 the
    // first group's part count.
    return {static_cast<std::int32_t>(h[0]), static_cast<std::int32_t>(h[1]), static_cast<std::int32_t>(h[5])};
}

}  // namespace

std::array<float, 2> FIBRE_PART_LIMITS(std::int32_t code, const std::array<float, 9>& q, std::span<const float> x,
                                       bool isolator_by_q4)
{
    if (isolator_by_q4 && code >= 41 && code <= 50) return {std::fabs(q[3]), std::fabs(q[3])};
    const float q6 = std::fabs(q[5]);
    // Takes the one-based number of an extra value, from 1 up. A number beyond the record gives a
    // limit of 0 instead of a read past its end.
    const auto xv = [&](std::size_t k) { return k <= x.size() ? std::fabs(x[k - 1]) : 0.0f; };
    switch (code) {
    case 2: case 6: return {xv(2), xv(2)};
    case 3: return {q[5] == 0.0f ? 1.0f : q6, xv(4)};
    case 4: return {q6, xv(2)};
    case 7: return {q6, xv(5)};
    case 8: return {xv(3), xv(9)};
    case 11: return {std::fabs(q[3]), std::fabs(q[3])};
    case 12: case 13: return {std::fabs(q[4]), std::fabs(q[4])};
    case 16: return {xv(2), xv(7)};
    case 18: case 19: return {10.0f * q6, 1000.0f * q6};
    default: return {q6, q6};
    }
}

void COUNT_FIBRE_SECTIONS(const DynCase& c, DynResultStore& store, int& status)
{
    FibreModelTables& f = store.fibre;
    // Cleared before the file is opened, so a failed open leaves counts from which the data pass
    // builds empty tables.
    f.fibre_section_count = 0;
    f.fibre_part_total = 0;
    f.fibre_group_max = {0, 0};
    OPEN_KIND_FILE(c, KIND_FIBERM, FIBRE_UNIT, status);
    if (status != 0) return;
    // The body is a lambda so that each early return still reaches the close below.
    [&] {
        std::int32_t ns = 0;
        if (!recio::try_read(FIBRE_UNIT, "*", ns).ok() || ns <= 0 || ns > dyn::disp::MAX_DISPLAY_COUNT) return;
        std::int64_t parts_total = 0;
        for (std::int32_t i = 1; i <= ns; ++i) {
            std::int32_t number = 0, d = 0;
            std::array<float, 20> s{};
            if (!recio::try_read(FIBRE_UNIT, "*", number, d, s).ok() || d < 0) return;
            std::array<float, 20> extra{};
            // The second block is not used in this pass, but it has to be read to bring the file
            // to the first part record.
            if (s[13] == 1.0f && !recio::try_read(FIBRE_UNIT, "*", extra).ok()) return;
            parts_total += d;
            // The total is kept in 64 bits so that adding a very large d cannot overflow before
            // this test. Sections counted before the one that exceeds the limit stay counted.
            if (parts_total > dyn::disp::MAX_DISPLAY_COUNT) return;
            if (two_groups(s[0])) {
                // A two-group section with d = 10 and s5 = 4 offers 4 to the first maximum and 6
                // to the second; any other section offers its full 10 to both.
                const auto g = static_cast<std::int32_t>(s[4]);
                f.fibre_group_max[0] = std::max(f.fibre_group_max[0], g);
                f.fibre_group_max[1] = std::max(f.fibre_group_max[1], d - g);
            } else {
                f.fibre_group_max[0] = std::max(f.fibre_group_max[0], d);
                f.fibre_group_max[1] = std::max(f.fibre_group_max[1], d);
            }
            // Recorded before the parts are read, so a section whose parts break off still counts
            // with all d of them. The data pass then leaves its unread parts at zero.
            f.fibre_section_count = i;
            f.fibre_part_total = static_cast<std::int32_t>(parts_total);
            PartRecord p;
            for (std::int32_t k = 1; k <= d; ++k)
                if (!read_part(s[7], p).ok()) return;
        }
    }();
    (void)recio::try_close(FIBRE_UNIT);
}

void READ_FIBRE_SECTIONS(const DynCase& c, DynResultStore& store, int& status)
{
    FibreModelTables& f = store.fibre;
    const std::size_t sections = at(std::max(f.fibre_section_count, 0));
    const std::size_t parts = at(std::max(f.fibre_part_total, 0));
    // The tables are sized and zeroed even when the file then fails to open, so their lengths
    // agree with the counts in either case.
    store.model.fibre_sections.assign(sections, dyn::disp::FibreSectionDisplay{});
    store.model.fibre_extra.assign(sections, std::array<float, 20>{});
    f.fibre_part_values.assign(parts, {});
    f.fibre_part_limits.assign(parts, {});
    OPEN_KIND_FILE(c, KIND_FIBERM, FIBRE_UNIT, status);
    if (status != 0) return;
    [&] {
        std::int32_t ns = 0;
        if (!recio::try_read(FIBRE_UNIT, "*", ns).ok()) return;
        // Runs on across sections: with part counts 3 and 5, the second section's parts are at
        // 3..7 of the flat tables.
        std::size_t part = 0;
        for (std::size_t i = 0; i < std::min(at(std::max(ns, 0)), sections); ++i) {
            std::int32_t number = 0, d = 0;
            std::array<float, 20> s{};
            if (!recio::try_read(FIBRE_UNIT, "*", number, d, s).ok()) return;
            auto& head = store.model.fibre_sections[i];
            head[0] = static_cast<float>(d);
            std::copy(s.begin(), s.end(), head.begin() + 1);
            if (s[13] == 1.0f && !recio::try_read(FIBRE_UNIT, "*", store.model.fibre_extra[i]).ok()) return;
            PartRecord p;
            for (std::int32_t k = 1; k <= d; ++k) {
                if (!read_part(s[7], p).ok()) return;
                // Guards the tables should the file hold more parts than the count pass found.
                if (part >= parts) return;
                f.fibre_part_values[part] = {p.q[0], p.q[1], p.q[2]};
                // isolator_limits_by_q4 is applied here, so it has to be set in the store before
                // this pass.
                f.fibre_part_limits[part] = FIBRE_PART_LIMITS(p.code, p.q, p.extra, f.isolator_limits_by_q4);
                ++part;
            }
        }
    }();
    status = 0;
    (void)recio::try_close(FIBRE_UNIT);
}

void MEMBER_FIBRE_OFFSETS(DynResultStore& store)
{
    const dyn::disp::StaticDisplayModel& m = store.model;
    const std::int32_t members = std::max(m.member_count, 0);
    store.member_fibre_offset = Matrix1<std::int32_t>(4, at(members), 0);
    const std::int32_t mode = store.stress_output_17, springs = store.stress_output_19;
    // The row length used by the members so far, and so the start of the next member's stretch.
    std::int32_t a = 0;
    for (std::size_t mb = 1; mb <= at(members); ++mb) {
        std::array<std::int32_t, 4> off{};
        const std::int32_t e = m.member_element(mb);
        // A member with an unknown element gets type 0 and no sections; it keeps four zeros and
        // takes no room in the row.
        const bool element_known = e >= 1 && at(e) <= m.element_model_type.size();
        const std::int32_t type = element_known ? m.element_model_type(at(e)) : 0;
        std::vector<std::int32_t> sections;
        std::vector<std::int32_t> item_kinds;
        if (element_known) {
            const std::int32_t k1 = m.section_refs(1, at(e)), k2 = m.section_refs(2, at(e)),
                               k3 = m.section_refs(3, at(e));
            if ((type >= 11 && type <= 13) || (type >= 31 && type <= 33)) {
                sections = {k1, k2};
                if (type == 12 || type == 32) sections.push_back(k3);
            } else if (type >= 51 && type <= 70) {
                const auto& kinds = store.arbitrary.arbitrary_model_kinds[at(type - 51)];
                // k1 is the one-based start in the item list and k2 the number of items: k1 = 5
                // and k2 = 3 take places 5, 6 and 7. A place outside the list gives item 0, which
                // shape_of treats as having no parts. Section and kind are pushed together because
                // later loops index both lists with the same j.
                for (std::int32_t j = 1; j <= k2 && j <= ARBITRARY_MODEL_ITEMS; ++j) {
                    const std::int64_t place = static_cast<std::int64_t>(k1) + j - 1;
                    const std::int32_t item = place >= 1 && place <= static_cast<std::int64_t>(m.arb_list.size())
                                                  ? m.arb_list[static_cast<std::size_t>(place - 1)]
                                                  : 0;
                    sections.push_back(item);
                    item_kinds.push_back(kinds[at(j) - 1]);
                }
            }
        }
        const auto splits = [&](std::int32_t s) {
            const SectionShape sh = shape_of(store, s);
            return sh.type >= 4 && sh.type <= 6 && sh.group != 0;
        };
        // The fibre sections of a fibre member or an arbitrary member's fibre
        // items, with the second offset's shift S.
        const auto add_fibres = [&](const std::vector<std::int32_t>& list) {
            std::int32_t shift = 0;
            for (const std::int32_t s : list) {
                const SectionShape sh = shape_of(store, s);
                if (sh.type >= 4 && sh.type <= 6) {
                    // In mode 0 a split section takes room for its first group alone; in mode 1 it
                    // takes all its parts and its second group adds to the shift. In other modes
                    // it takes all its parts without setting the flag.
                    if (mode == 0 && sh.group != 0) {
                        off[3] = 1;
                        a += sh.group;
                    } else if (mode == 1 && sh.group != 0) {
                        off[3] = 1;
                        shift += sh.parts - sh.group;
                        a += sh.parts;
                    } else {
                        a += sh.parts;
                    }
                } else if ((sh.type >= 1 && sh.type <= 3) || sh.type >= 100) {
                    a += sh.parts;
                }
            }
            // Two sections of 10 parts with first groups of 4, starting at 100 in mode 1, give a
            // shift of 12: the second offset is 112 and the next member starts at 120.
            if (shift != 0) off[1] = off[0] + shift;
        };

        // A member with a non-zero entry here takes no room and its offsets stay 0, but its split
        // flag is still set. Types 31..33 need just a two-group type for that, others a non-zero
        // first group as well.
        if (m.member_output.size() >= mb && m.member_output(mb) != 0) {
            for (const std::int32_t s : sections) {
                const SectionShape sh = shape_of(store, s);
                if (type >= 31 && type <= 33 ? (sh.type >= 4 && sh.type <= 6) : splits(s)) off[3] = 1;
            }
        } else if (type >= 11 && type <= 13) {
            off[0] = off[1] = off[2] = a;
            add_fibres(sections);
        } else if (type >= 31 && type <= 33) {
            // Without spring output these members keep zero offsets. With it, every part of each
            // section counts, whatever the section's type.
            if (springs == 1) {
                off[0] = off[1] = off[2] = a;
                for (const std::int32_t s : sections) a += shape_of(store, s).parts;
            }
        } else if (type >= 51 && type <= 70) {
            off[0] = off[1] = off[2] = a;
            if (!sections.empty()) {
                std::vector<std::int32_t> fibres;
                for (std::size_t j = 0; j < sections.size(); ++j)
                    if (item_kinds[j] == 2) fibres.push_back(sections[j]);
                add_fibres(fibres);
                if (springs == 1) {
                    // The fibre items come first and the spring items after them. From 100, a type
                    // 1 fibre item of 10 parts and a spring item of 3 give offsets 100, 100 and
                    // 110, and the next member starts at 113.
                    off[2] = a;
                    for (std::size_t j = 0; j < sections.size(); ++j)
                        if (item_kinds[j] > 3) a += shape_of(store, sections[j]).parts;
                }
            }
        }
        for (std::size_t w = 1; w <= 4; ++w) store.member_fibre_offset(w, mb) = off[w - 1];
    }
    store.fibre_result_total = a;
}

}  // namespace dynview

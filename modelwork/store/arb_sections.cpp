// modelwork/store/arb_sections.cpp, namespace mw
#include "modelwork/store/arb_sections.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "modelwork/store/record_read.h"
#include "platform/text/text.h"

namespace mw {

namespace {

// Words 1 and 2 give a section's name count and how many names stand before its own; words 3 and 4
// give the same for its parameter records. Each run must lie inside its list. The sum is taken in
// 64 bits, so a count such as 2000000000 plus its offset cannot wrap and pass. An offset equal to
// the list length is accepted when the count is 0.
void check_lists(int unit, const ArbSectionRecord& r, std::int64_t names, std::int64_t params, int number)
{
    const std::int32_t* w = r.words;
    if (w[1] < 0 || w[2] < 0 || std::int64_t(w[2]) + w[1] > names || w[3] < 0 || w[4] < 0 ||
        std::int64_t(w[4]) + w[3] > params)
        throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit),
                           "the names and records of section " + std::to_string(number) + " within the lists");
}

}  // namespace

// Every active section is checked while the totals are summed, so a range outside the lists throws
// before the first record is written. Inactive sections are left out, which closes the gaps in
// both lists. The order of the blocks (counts, title, heads, section texts, names, parameter
// records) must match load_arb_sections.
void WRITE_ARB_SECTION_DATA(const int& unit, const ModelStore& s)
{
    const ModelCounts& c = s.counts;
    std::vector<int> active;
    std::int32_t names = 0, params = 0;
    for (int k = 1; k <= c.n_arb_section; ++k) {
        const ArbSectionRecord& r = s.arb_section_array[std::size_t(k - 1)];
        if (r.words[0] != 1) continue;
        check_lists(unit, r, c.n_arb_name, c.n_arb_param, k);
        active.push_back(k);
        names += r.words[1];
        params += r.words[3];
    }
    recio::write(unit, "(4I8)", static_cast<std::int32_t>(active.size()), names, params);
    recio::write(unit, "(A)", text::fixed(s.arb_title, 60));
    // Only the names and records of active sections go into the file, one
    // list after the other: each head names them where they stand there.
    std::int32_t name_at = 0, param_at = 0;
    for (int k : active) {
        // This copy starts at word 1 of the record, so indices shift by one: w[0] and w[2] are the
        // counts, w[1] and w[3] the offsets to be replaced. With active sections of 2 and 3 names,
        // the offsets written are 0 and 2, whatever the store holds.
        std::int32_t w[7];
        std::copy(s.arb_section_array[std::size_t(k - 1)].words + 1, s.arb_section_array[std::size_t(k - 1)].words + 8, w);
        w[1] = name_at;
        w[3] = param_at;
        name_at += w[0];
        param_at += w[2];
        recio::write(unit, "(10I8)", k, std::span<const std::int32_t>(w));
    }
    std::int32_t running = 0;
    for (int k : active) {
        const ArbSectionRecord& r = s.arb_section_array[std::size_t(k - 1)];
        recio::write(unit, "(I4,A)", ++running, text::fixed(std::string_view(r.text, std::strlen(r.text)), 60));
    }
    name_at = 0;
    // Names are fetched through the offset in the store but numbered by their place in the file;
    // name_at restarts because the heads have already run it to the total.
    for (int k : active) {
        const ArbSectionRecord& r = s.arb_section_array[std::size_t(k - 1)];
        for (std::int32_t j = 1; j <= r.words[1]; ++j)
            recio::write(unit, "(I4,A)", ++name_at, text::fixed(s.arb_section_names[std::size_t(r.words[2] + j - 1)], 30));
    }
    param_at = 0;
    for (int k : active) {
        const ArbSectionRecord& r = s.arb_section_array[std::size_t(k - 1)];
        for (std::int32_t j = 1; j <= r.words[3]; ++j) {
            const ArbSectionParamRecord& p = s.arb_section_params[std::size_t(r.words[4] + j - 1)];
            recio::write(unit, "(4I4)", ++param_at, p.words[56], p.words[57]);
            // One line per corner q: the count of y terms, three factors, the three dimension
            // numbers they multiply, then the count of z terms with its own factors and numbers.
            // For q = 3 the z factors start at real 41 and their dimension numbers at word 53.
            for (int q = 0; q < 4; ++q) {
                const float a[3] = {p.real(4 + 3 * q), p.real(5 + 3 * q), p.real(6 + 3 * q)};
                const std::int32_t b[4] = {p.words[16 + 3 * q], p.words[17 + 3 * q], p.words[18 + 3 * q], p.words[28 + q]};
                const float d[3] = {p.real(32 + 3 * q), p.real(33 + 3 * q), p.real(34 + 3 * q)};
                const std::int32_t e[3] = {p.words[44 + 3 * q], p.words[45 + 3 * q], p.words[46 + 3 * q]};
                recio::write(unit, "(I4,3F12.4,4I4,3F12.4,3I4)", p.words[q], std::span<const float>(a),
                             std::span<const std::int32_t>(b), std::span<const float>(d), std::span<const std::int32_t>(e));
            }
        }
    }
}

// Everything is read into local lists and moved into the store only once the whole file has been
// accepted. A file that does not open gives status -1, a read error or failed check gives 3 with
// the message.
void load_arb_sections(const ModelCase& mc, ModelStore& s, ReadReport& report)
{
    report = {};
    ModelCounts& c = s.counts;
    int status = 0;
    OPEN_PROJECT_FILE(mc, KIND_TOKU_D, TOKU_UNIT, status);
    if (status != 0) {
        c.n_arb_section = 0;
        report.status = -1;
        return;
    }
    std::vector<ArbSectionRecord> sections;
    std::vector<std::string> names;
    std::vector<ArbSectionParamRecord> params;
    std::string title;
    try {
        std::int32_t n[3] = {};
        read_fields(TOKU_UNIT, "*", std::span<std::int32_t>(n));
        // The limits are tested before the counts size any list, so a damaged header cannot ask
        // for a huge allocation.
        if (n[0] < 0 || n[1] < 0 || n[2] < 0 || n[0] > 100000 || n[1] > 100000 || n[2] > 100000)
            throw recio::Error(TOKU_UNIT, recio::path_of(TOKU_UNIT), recio::record_of(TOKU_UNIT), "counts from 0 to 100000");
        std::string t(60, ' ');
        read_fields(TOKU_UNIT, "(A60)", t);
        title = std::string(text::rtrim(t));
        sections.resize(std::size_t(n[0]));
        names.resize(std::size_t(n[1]));
        params.resize(std::size_t(n[2]));
        for (int k = 0; k < n[0]; ++k) {
            std::int32_t number = 0;
            ArbSectionRecord& r = sections[std::size_t(k)];
            read_fields(TOKU_UNIT, "*", number, std::span<std::int32_t>(r.words + 1, 7));
            // The file holds active sections only, so the flag is set here instead of read. The
            // section number read is not used: a section's place follows file order.
            r.words[0] = 1;
            // The lists are still unread, but their lengths are known from the header.
            check_lists(TOKU_UNIT, r, n[1], n[2], k + 1);
        }
        for (int k = 0; k < n[0]; ++k) {
            std::int32_t number = 0;
            std::string text60(60, ' ');
            read_fields(TOKU_UNIT, "(I4,A60)", number, text60);
            const std::string_view v = text::rtrim(text60);
            std::memcpy(sections[std::size_t(k)].text, v.data(), v.size());
        }
        for (int k = 0; k < n[1]; ++k) {
            std::int32_t number = 0;
            std::string text30(30, ' ');
            read_fields(TOKU_UNIT, "(I4,A30)", number, text30);
            names[std::size_t(k)] = std::string(text::rtrim(text30));
        }
        for (int k = 0; k < n[2]; ++k) {
            ArbSectionParamRecord& p = params[std::size_t(k)];
            std::int32_t number = 0;
            read_fields(TOKU_UNIT, "*", number, p.words[56], p.words[57]);
            for (int q = 0; q < 4; ++q) {
                float a[3] = {}, d[3] = {};
                std::int32_t b[4] = {}, e[3] = {};
                read_fields(TOKU_UNIT, "*", p.words[q], std::span<float>(a), std::span<std::int32_t>(b), std::span<float>(d),
                            std::span<std::int32_t>(e));
                for (int i = 0; i < 3; ++i) {
                    p.set_real(4 + 3 * q + i, a[i]);
                    p.words[16 + 3 * q + i] = b[i];
                    p.set_real(32 + 3 * q + i, d[i]);
                    p.words[44 + 3 * q + i] = e[i];
                }
                // The count of z terms travels as the fourth integer after the y dimension
                // numbers, as the writer packs it.
                p.words[28 + q] = b[3];
            }
        }
    } catch (const recio::Error& e) {
        recio::try_close(TOKU_UNIT);
        // The store's lists keep their old contents; the zero counts make them read as empty.
        c.n_arb_section = c.n_arb_name = c.n_arb_param = 0;
        report.status = 3;
        report.message = e.what();
        return;
    }
    recio::try_close(TOKU_UNIT);
    s.arb_section_array = std::move(sections);
    s.arb_section_names = std::move(names);
    s.arb_section_params = std::move(params);
    s.arb_title = title;
    // Counts are taken before the lists grow, capacities after: 2 sections with a growth step of
    // 10 give count 2 and capacity 12.
    c.n_arb_section = static_cast<std::int32_t>(s.arb_section_array.size());
    c.n_arb_name = static_cast<std::int32_t>(s.arb_section_names.size());
    c.n_arb_param = static_cast<std::int32_t>(s.arb_section_params.size());
    // Room for the steps the editors grow by.
    s.arb_section_array.resize(std::size_t(c.n_arb_section + c.growth_step[SLOT_ARB_SECTION]));
    s.arb_section_names.resize(std::size_t(c.n_arb_name + c.growth_step[SLOT_ARB_NAME]));
    s.arb_section_params.resize(std::size_t(c.n_arb_param + c.growth_step[SLOT_ARB_PARAM]));
    c.capacity[SLOT_ARB_SECTION] = static_cast<std::int32_t>(s.arb_section_array.size());
    c.capacity[SLOT_ARB_NAME] = static_cast<std::int32_t>(s.arb_section_names.size());
    c.capacity[SLOT_ARB_PARAM] = static_cast<std::int32_t>(s.arb_section_params.size());
}

}  // namespace mw

// modelwork/store/section_files.cpp, namespace mw
#include "modelwork/store/section_files.h"

#include <cmath>
#include <span>
#include <string>

#include "casehub/fibre_section_file.h"
#include "casehub/ro_model_file.h"
#include "modelwork/store/record_read.h"

namespace mw {

namespace {

// Moves the special sections with their parts between the model store and a text file, and loads
// the RO models from theirs. Both loaders gather whole records in local vectors, then set the
// counts, have alloc_model_arrays make the room and copy last, so the copy must stay behind the
// allocation. The length of a part's extra line depends on values already read or written for it,
// which fixes the order of the fields. The RO loader ends with a pass over the elements, so these
// must be in the store before it runs.
int nearest(float v) { return static_cast<int>(std::lround(v)); }

// Writer and reader both take the length of the extra line from here, so a change moves both
// together. Part words 0 and 9 and section word 8 must be filled before the call. The cap is 22 -
// 10 + 1 = 13, which keeps a span starting at word 10 inside the record.
int extra_values(const FiberSectionRecord& section, const FiberPartRecord& part)
{
    // At most words 10..22 of a part exist.
    return std::min(casehub::FIBRE_EXTRA_VALUES(nearest(part.values[0]), section.values[8], part.values[9]), 13);
}

}  // namespace

void WRITE_SPECIAL_SECTION_DATA(const int& unit, const ModelStore& s)
{
    const ModelCounts& c = s.counts;
    if (c.n_fiber_section <= 0) return;
    // A pass of its own over all sections, so that a refused section throws before the count line
    // goes out.
    for (int k = 0; k < c.n_fiber_section; ++k) {
        const FiberSectionRecord& r = s.fiber_section_array[std::size_t(k)];
        const std::int64_t first = static_cast<std::int64_t>(r.values[19]);
        // A section starting at index 5 with 3 parts needs n_fiber_part of 8 or more. The sum is
        // taken in 64 bits so that it cannot wrap, and a negative part count weighs as 0.
        if (first < 0 || first + std::max(nearest(r.values[0]), 0) > c.n_fiber_part)
            throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit),
                               "the parts of section " + std::to_string(k + 1) + " within the " +
                                   std::to_string(c.n_fiber_part) + " parts of the model");
    }
    recio::write(unit, "(I8)", c.n_fiber_section);
    for (int k = 0; k < c.n_fiber_section; ++k) {
        const FiberSectionRecord& r = s.fiber_section_array[std::size_t(k)];
        // The same clamp as in the check above, so the count written equals the number of part
        // blocks that follow.
        const int parts = std::max(nearest(r.values[0]), 0);
        // Words 1 to 20 include word 14, which tells the reader whether a second line follows, and
        // word 19, which the reader replaces by its own index.
        recio::write(unit, "(I4,I8,20E16.8)", k + 1, parts, std::span<const float>(r.values + 1, 20));
        if (r.values[14] == 1.0f) recio::write(unit, "(20E16.8)", std::span<const float>(r.values + 21, 20));
        const int first = static_cast<int>(r.values[19]);
        for (int j = 1; j <= parts; ++j) {
            const FiberPartRecord& p = s.fiber_part_array[std::size_t(first + j - 1)];
            recio::write(unit, "(2I8,20E16.8)", j, nearest(p.values[0]), std::span<const float>(p.values + 1, 9));
            const int n = extra_values(r, p);
            if (n > 0) recio::write(unit, "(20E16.8)", std::span<const float>(p.values + 10, std::size_t(n)));
        }
    }
}

// When the file does not open, the return comes before the counts are touched, so sections already
// in the store stay. A refused file instead sets both counts to 0.
void load_special_sections(const ModelCase& mc, ModelStore& s, ReadReport& report)
{
    report = {};
    report.status = -1;
    ModelCounts& c = s.counts;
    int status = 0;
    OPEN_PROJECT_FILE(mc, KIND_FIBERM, FIBERM_UNIT, status);
    if (status != 0) return;
    report.status = 0;
    std::vector<FiberSectionRecord> sections;
    std::vector<FiberPartRecord> parts;
    try {
        std::int32_t n = 0;
        read_fields(FIBERM_UNIT, "*", n);
        if (n < 0) throw recio::Error(FIBERM_UNIT, recio::path_of(FIBERM_UNIT), recio::record_of(FIBERM_UNIT), "a count of 0 or more");
        for (int k = 0; k < n; ++k) {
            FiberSectionRecord r;
            std::int32_t number = 0, count = 0;
            read_fields(FIBERM_UNIT, "*", number, count, std::span<float>(r.values + 1, 20));
            if (count < 0)
                throw recio::Error(FIBERM_UNIT, recio::path_of(FIBERM_UNIT), recio::record_of(FIBERM_UNIT), "a part count of 0 or more");
            if (r.values[14] == 1.0f) read_fields(FIBERM_UNIT, "*", std::span<float>(r.values + 21, 20));
            r.values[0] = static_cast<float>(count);
            // The parts gathered so far give the index of this section's first part: sections of 3
            // and 2 parts get 0 and 3. It must be set before the loop below adds to the vector.
            r.values[19] = static_cast<float>(parts.size());
            for (int j = 0; j < count; ++j) {
                FiberPartRecord p;
                std::int32_t part = 0, type = 0;
                read_fields(FIBERM_UNIT, "*", part, type, std::span<float>(p.values + 1, 9));
                // The type goes into word 0 before extra_values is asked, since that reads it from
                // the record.
                p.values[0] = static_cast<float>(type);
                const int extra = extra_values(r, p);
                if (extra > 0) read_fields(FIBERM_UNIT, "*", std::span<float>(p.values + 10, std::size_t(extra)));
                parts.push_back(p);
            }
            sections.push_back(r);
        }
    } catch (const recio::Error& e) {
        recio::try_close(FIBERM_UNIT);
        report.status = 3;
        report.message = e.what();
        c.n_fiber_section = c.n_fiber_part = 0;
        return;
    }
    recio::try_close(FIBERM_UNIT);
    c.n_fiber_section = static_cast<std::int32_t>(sections.size());
    c.n_fiber_part = static_cast<std::int32_t>(parts.size());
    if (alloc_model_arrays(s, 1) != 0) {
        report.status = 3;
        report.message = "the special sections are too many for the memory at hand";
        c.n_fiber_section = c.n_fiber_part = 0;
        return;
    }
    std::copy(sections.begin(), sections.end(), s.fiber_section_array.begin());
    std::copy(parts.begin(), parts.end(), s.fiber_part_array.begin());
}

}  // namespace mw

namespace mw {

void load_ro_models(const ModelCase& mc, ModelStore& s, ReadReport& report)
{
    report = {};
    report.status = -1;
    int status = 0;
    OPEN_PROJECT_FILE(mc, KIND_ROMODL, ROMODL_UNIT, status);
    if (status != 0) return;
    std::vector<RoModelRecord> models;
    report.status = 0;
    // The file has one reader, shared with the solvers and the reporter; a
    // damaged model ends the reading, the models before it stay.
    const auto refuse = [&](const std::string& what) {
        report.status = 11;
        report.message = recio::path_of(ROMODL_UNIT) + ": " + what;
    };
    std::int32_t n = 0;
    int read = 0;
    casehub::READ_RO_MODEL_COUNT(ROMODL_UNIT, n, read);
    if (read != 0) refuse("no model count");
    else if (n < 0) refuse("a count of 0 or more");
    // After a failed count read, or with a negative count, the loop does not run and the steps
    // below store zero models under status 11.
    for (int k = 0; read == 0 && k < n; ++k) {
        casehub::RoModelValues v{};
        casehub::READ_RO_MODEL(ROMODL_UNIT, v, read);
        if (read != 0) {
            refuse("model " + std::to_string(k + 1) + (read == 2 ? " ends early" : " has a value that is not a number"));
            break;
        }
        RoModelRecord r;
        for (std::size_t j = 0; j < v.size(); ++j) r.values[j] = static_cast<float>(v[j]);
        models.push_back(r);
    }
    recio::try_close(ROMODL_UNIT);
    ModelCounts& c = s.counts;
    // Runs after a damaged model too: with the third of five models damaged, two are stored and
    // the status stays 11.
    c.n_ro_model = static_cast<std::int32_t>(models.size());
    if (alloc_model_arrays(s, 1) != 0) {
        c.n_ro_model = 0;
        report.status = 11;
        report.message = "the RO models are too many for the memory at hand";
        return;
    }
    std::copy(models.begin(), models.end(), s.ro_model_array.begin());
    // Word 27 of a model gains 1 for each element of m_type 2 and nm_type 11 or 12 that refers to
    // it. The reference is stored negated: refs[0] of -3 counts for the third model, while 0 and
    // positive values count for none.
    for (int e = 1; e <= c.n_element; ++e) {
        const ElementRecord& r = s.element(e);
        const int ro = -r.refs[0];
        if (r.m_type == 2 && (r.nm_type == 11 || r.nm_type == 12) && ro >= 1 && ro <= c.n_ro_model)
            s.ro_model_array[std::size_t(ro - 1)].values[27] += 1.0f;
    }
}

}  // namespace mw

/*
 * Completes the display model from two optional case files, one describing arbitrary member models
 * and one holding section data, then works out which section number each element shows. The model
 * descriptions go into tables in the result store at row = model number - 51, and the later passes
 * over the elements look their model up there, so those tables must be filled first. The section
 * data is read in two stages that share an open unit: the header adds its entry count to an
 * element total, and the records count back from the store's total to find their first element.
 * Model arrays indexed with parentheses count from 1, those with square brackets from 0.
 */
#include "presenter/shell/structure_readers.h"

#include <algorithm>
#include <vector>

#include "display/structure_display.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "structure/casefiles/case_files.h"
#include "structure/model/model_records.h"
#include "structure/model/scom_model.h"

namespace dynview {

namespace {

// Converts a signed file number to an index without checking it: a negative one becomes a huge
// value, so range tests on the signed number come first.
std::size_t at(std::int32_t k)
{
    return static_cast<std::size_t>(k);
}

// Gives the first `points` points of element e the same three section values, stopping at point 5
// however many are asked for. The values arrive by copy, so a caller may pass the element's own
// point 1.
void fill_points(dyn::disp::StaticDisplayModel& m, std::size_t e, int points, float np, float mpy, float mpz)
{
    for (int p = 1; p <= std::min(points, 5); ++p) {
        m.element_np(at(p), e) = np;
        m.element_mpy(at(p), e) = mpy;
        m.element_mpz(at(p), e) = mpz;
    }
}

}  // namespace

bool load_solver_case_table(const DynCase& c)
{
    return dyn::LOAD_CASE_FILE_TABLE(c.session.control_path);
}

int ARBITRARY_LAYOUT(std::span<const std::int32_t> kinds, std::span<const std::int32_t> positions,
                     std::span<std::int32_t> layout)
{
    std::fill(layout.begin(), layout.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(10, layout.size())), 0);
    int largest = 0;
    // Spans of unequal length are paired only as far as the shorter one reaches.
    const std::size_t n = std::min(kinds.size(), positions.size());
    for (std::size_t j = 0; j < n; ++j) {
        const std::int32_t p = positions[j];
        // Position 0 or one past the layout is skipped and does not count towards the largest;
        // where two items share a position, the later one stays.
        if (p < 1 || at(p) > layout.size()) continue;
        layout[at(p) - 1] = kinds[j];
        largest = std::max(largest, static_cast<int>(p));
    }
    // Kinds 1, 2, 6, 3 at positions 1 to 4 become 1, 6, 3, 2: the entries from the third on move
    // down one place and the saved second goes last. With one or two positions the order stands.
    if (largest >= 3) {
        const std::int32_t second = layout[1];
        for (int p = 2; p < largest; ++p) layout[at(p) - 1] = layout[at(p)];
        layout[at(largest) - 1] = second;
    }
    return largest;
}

void READ_ARBITRARY_MODELS(const DynCase& c, DynResultStore& store, int& status)
{
    store.arbitrary_model_point_kind.fill(1);
    store.model.arbitrary_sections.fill(0);
    // Set before the early return, so a case without the file reports 1.
    status = 1;
    // The case table has to be loaded before the reader is called, since the reader finds its file
    // through it.
    if (c.files.input_flag(KIND_SCOM_M) != 1 || !load_solver_case_table(c)) return;
    int max_index = 0, error = 0;
    dyn::ModelTypeTable types;
    // The first call is given no room for models; the largest index it returns sizes the array for
    // the second call.
    dyn::READ_SCOM_M(1, max_index, Vec1<dyn::SCompModel>(), types, error);
    if (error != 0) {
        status = error == 1 ? 1 : 2;
        return;
    }
    std::vector<dyn::SCompModel> models(at(std::max(max_index, 0)));
    dyn::READ_SCOM_M(2, max_index, Vec1<dyn::SCompModel>(models), types, error);
    if (error != 0) {
        status = error == 1 ? 1 : 2;
        return;
    }
    // Reached only after both calls succeeded, so a refused file leaves these tables untouched;
    // only the point kinds and section counts have been reset by then.
    ArbitraryModelTables& t = store.arbitrary;
    for (std::size_t row = 0; row < models.size() && row < ARBITRARY_MODEL_ROWS; ++row) {
        const int number = static_cast<int>(row) + 51;
        if (types.model_type(at(number)) != number) continue;   // not defined by the file
        const dyn::SCompModel& m = models[row];
        // Bounds the item loops below by the width of a table row, and turns a negative count into
        // an empty model.
        const std::size_t n = at(std::clamp(m.n_internal, 0, ARBITRARY_MODEL_ITEMS));
        std::vector<std::int32_t> positions(n);
        int fibres = 0;
        for (std::size_t j = 1; j <= n; ++j) {
            std::int32_t kind = m.internal_kind(j);
            if (kind == 7) kind = 1;
            if (kind == 8) kind = 6;
            // Tested after the kinds are translated, as are the kinds handed to the layout below.
            if (kind == 2) ++fibres;
            t.arbitrary_model_kinds[row][j - 1] = kind;
            t.arbitrary_model_fractions[row][j - 1] = static_cast<float>(m.fraction(j));
            positions[j - 1] = m.internal_number(j);
        }
        store.arbitrary_fibre_max = std::max(store.arbitrary_fibre_max, fibres);
        const int largest = ARBITRARY_LAYOUT(std::span<const std::int32_t>(t.arbitrary_model_kinds[row].data(), n),
                                             positions, t.arbitrary_model_layout[row]);
        store.arbitrary_model_point_kind[row] = n >= 1 ? dyn::STATION_KIND_OF_LARGEST_POSITION(largest) : 1;
        if (row < store.model.arbitrary_sections.size()) store.model.arbitrary_sections[row] = n >= 1 ? largest : 0;
        // Bounds the loop that looks up output kinds; the five output numbers themselves are
        // copied whatever this count is.
        const std::int32_t outputs = std::clamp(m.model_code, 0, 5);
        t.arbitrary_model_output_count[row] = outputs;
        for (std::size_t k = 1; k <= 5; ++k) t.arbitrary_model_outputs[row][k - 1] = m.model_param(k);
        store.arbitrary_model_first_output[row] = m.model_param(1);
        for (std::size_t i = 1; i <= at(outputs); ++i) {
            const std::int32_t item = m.model_param(i);
            // An output item names an internal element; one outside the
            // model shows nothing.
            t.arbitrary_model_layout[row][i - 1] =
                item >= 1 && at(item) <= n ? t.arbitrary_model_kinds[row][at(item) - 1] : 0;
        }
    }
    status = 0;
}

void READ_SECTIO_HEADER(const DynCase& c, std::int32_t& element_count, std::int32_t& entries, float& factor)
{
    entries = 0;
    int status = 0;
    OPEN_KIND_FILE(c, KIND_SECTIO, SECTIO_UNIT, status);
    if (status != 0) return;
    std::int32_t count = 0, second = 0;
    float real = 0.0f;
    const recio::Result r = recio::try_read(SECTIO_UNIT, "*", count, second, real);
    // A rejected head leaves the entry count at 0 and closes the unit here, as no records call is
    // then due to close it.
    if (!r.ok() || count <= 0 || count > dyn::disp::MAX_DISPLAY_COUNT) {
        (void)recio::try_close(SECTIO_UNIT);
        return;
    }
    entries = count;
    element_count += count;
    factor = real;
}

void READ_SECTIO_RECORDS(DynResultStore& store, const std::int32_t& entries, const float& factor)
{
    dyn::disp::StaticDisplayModel& m = store.model;
    const std::int32_t all = static_cast<std::int32_t>(m.element_model_type.size());
    // The store's total must already include these entries: with 105 elements of which 5 come from
    // this file, the first is 101.
    std::int32_t next = store.element_count - entries + 1;
    for (std::int32_t k = 1; k <= entries; ++k) {
        std::int32_t u = 0, d = 0, e = 0;
        std::array<float, 6> r{};
        if (!recio::try_read(SECTIO_UNIT, "*", u, d, e, r).ok()) break;
        if (e == 11) continue;
        const bool member_known = d >= 1 && d <= m.member_count && at(d) <= m.member_element.size();
        const bool element_known = next >= 1 && next <= all;
        const int kind = e >= 1 && e <= 4 ? e : 1;
        const int points = e >= 1 && e <= 4 ? section_points_per_kind(e) : 2;
        std::vector<std::array<float, 7>> values;
        // The value records are read before the entry can be refused, so that the next read starts
        // at the following entry. They are held aside, so a block cut short ends the loop with no
        // element half filled.
        if (u == 0) {
            values.resize(at(points));
            bool read = true;
            for (auto& v : values) read = read && recio::try_read(SECTIO_UNIT, "*", v).ok();
            std::array<float, 2> closing{};
            if (!read || !recio::try_read(SECTIO_UNIT, "*", closing).ok()) break;
        }
        if (!member_known || !element_known) continue;
        // The number advances only for an entry taken, so refused ones leave no gap between
        // elements.
        const std::size_t x = at(next++);
        m.element_model_type(x) = e;
        m.element_class(x) = 1;
        m.element_layout_kind(x) = kind;
        // If several entries name the same member, the last one taken is the element it keeps.
        m.member_element(at(d)) = static_cast<std::int32_t>(x);
        switch (u) {
        case 0:
            for (int p = 1; p <= points && p <= 5; ++p) {
                const auto& v = values[at(p) - 1];
                m.element_np(at(p), x) = v[3];
                m.element_mpy(at(p), x) = v[4];
                m.element_mpz(at(p), x) = v[5];
            }
            break;
        case 1: {
            // With r3 = 2, r4 = 3 and a factor of 1, every point gets 18.85 for the first value
            // and 18 for the other two.
            const float v = r[2], w = r[3];
            fill_points(m, x, points, 3.1415927f * v * w * factor, v * w * w * factor, v * w * w * factor);
            break;
        }
        case 10: fill_points(m, x, 2, r[3], 1.0f, 1.0f); break;
        case 11: fill_points(m, x, 2, r[5], r[4], r[4]); break;
        default: break;
        }
    }
    (void)recio::try_close(SECTIO_UNIT);
}

void APPLY_ARBITRARY_POINT_KINDS(DynResultStore& store)
{
    dyn::disp::StaticDisplayModel& m = store.model;
    const std::size_t count = std::min(at(std::max(m.element_count, 0)), m.element_model_type.size());
    for (std::size_t e = 1; e <= count; ++e) {
        const std::int32_t type = m.element_model_type(e);
        if (type < 51 || type > 70) continue;
        std::int32_t kind = store.arbitrary_model_point_kind[at(type - 51)];
        if (kind < SECTION_POINT_KIND_MIN || kind > SECTION_POINT_KIND_MAX) kind = 1;
        m.element_layout_kind(e) = kind;
        // Point 1 is the source for all points of the new kind, so its values must be in place
        // before this pass.
        fill_points(m, e, section_points_per_kind(kind), m.element_np(1, e), m.element_mpy(1, e), m.element_mpz(1, e));
    }
}

void ELEMENT_MAIN_SECTIONS(DynResultStore& store)
{
    const dyn::disp::StaticDisplayModel& m = store.model;
    const std::size_t count = m.element_model_type.size();
    store.element_main_section = Array1<std::int32_t>(count, 0);
    for (std::size_t e = 1; e <= count; ++e) {
        const std::int32_t type = m.element_model_type(e);
        std::int32_t section = 0;
        if (type == 7)
            section = m.section_refs(1, e);
        else if (type == 11 || type == 15 || type == 21 || type == 31)
            section = m.section_refs(2, e);
        else if (type == 12 || type == 22 || type == 32)
            section = m.section_refs(3, e);
        else if (type >= 51 && type <= 70) {
            // The element's items occupy `length` consecutive places of the shared list, starting
            // at the 1-based place `first`.
            const std::int32_t first = m.section_refs(1, e), length = m.section_refs(2, e);
            std::int32_t j = store.arbitrary_model_first_output[at(type - 51)];
            if (j == 0) j = 1;
            // Summed in 64 bits so that large file numbers cannot overflow. With first = 5 and j =
            // 2 the place is 6, read as arb_list[5]; an item outside the element's range or the
            // list leaves section 0.
            const std::int64_t place = static_cast<std::int64_t>(first) + j - 1;
            if (j >= 1 && j <= length && first >= 1 && place <= static_cast<std::int64_t>(m.arb_list.size()))
                section = m.arb_list[static_cast<std::size_t>(place - 1)];
        }
        store.element_main_section(e) = section;
    }
}

}  // namespace dynview

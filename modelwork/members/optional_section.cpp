// modelwork/members/optional_section.cpp
#include "modelwork/members/optional_section.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "modelwork/members/element_pages.h"
#include "platform/text/text.h"

namespace mw {

namespace {

// Takes an arbitrary-type element from the grid's section cells to records in the store. The model
// is checked against material and use part, the cells become a SectionAssignment, and the
// numbering gives each section its fibre section and parameter record numbers from a copy of the
// counts. Adding the element repeats that numbering on the store's own counts, makes room, then
// writes references, sections, parameters and the element itself. Elastic sections (kinds 1 and 7)
// get number 0 and no records throughout.
bool has_isolator_kind(const std::vector<int>& kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [](int k) { return k >= 7 && k <= 9; });
}

bool elastic(int kind) { return kind == 1 || kind == 7; }

// The cell's value truncated to a whole number; text that is no number gives 0.
int section_cell(const std::string& text)
{
    const char* p = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    // The range test keeps the cast to int defined and, written as a negation, also turns NaN into
    // 0. "2.7" gives 2, while "0.5" gives 0 and is later refused as a section number.
    if (end == p || !(v > -1e9 && v < 1e9)) return 0;
    return int(v);
}

// The kind of a section after one more row of `row_kind` uses it; false
// when the section keeps its combined kind (and its representative).
bool merge_kind(int& current, int row_kind)
{
    // A section starts at kind 0 and so takes its first row's kind. Rows of kinds 1, 2, 2 give 1,
    // then 20, then no change, which leaves the second row as representative.
    switch (current) {
    case 7: current = row_kind == 2 ? 21 : row_kind; return true;
    case 2: current = row_kind == 7 ? 21 : row_kind == 1 ? 20 : row_kind; return true;
    case 1: current = row_kind == 2 ? 20 : row_kind; return true;
    case 20: case 21: return false;
    default: current = row_kind; return true;
    }
}

// Parameter records a page of each class takes (wood: the page's own count).
int params_of_class(int page_class)
{
    switch (page_class) {
    case kPageSteel: return 1;
    case kPageRc: return 4;
    // The wall page writes an RC page's four records (the last two empty):
    // a section that took none would have them overwritten by the next.
    case kPageRcWall: return 4;
    case kPageSrc: return 6;
    case kPageAnalogy: return 1;
    case kPageSpring: return 6;
    // Wood and the isolator macro page also end here; number_optional_sections sets their counts
    // itself.
    default: return 0;
    }
}

// A text into a fixed field, cut on a whole character.
void put_text(char* field, std::size_t size, const std::string& text)
{
    // Clearing the whole field and copying at most size - 1 bytes keeps a terminating zero after
    // the text.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text::cut_length(text, std::min(text.size(), size - 1)));
}

}  // namespace

std::string optional_model_message(const std::vector<int>& kinds, int mate, int part)
{
    const bool isolator = has_isolator_kind(kinds);
    auto holds = [&](int k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
    bool mismatch = false;
    if (mate == 1) mismatch = holds(5) || holds(6);
    else if (mate == 2 || mate == 3) mismatch = holds(5);
    else if (mate == 5) mismatch = holds(6);
    if (mismatch && !isolator) return kModelMismatchMessage;
    // The use part and the isolator kinds must agree both ways: kind 8 in a column is refused, and
    // so is an isolator part without kind 7, 8 or 9.
    if ((part == 3) != isolator) return kModelMismatchMessage;
    return {};
}

std::string assign_optional_sections(const std::vector<int>& row_kinds, const std::vector<std::string>& cells, int part,
                                     SectionAssignment& out)
{
    const std::size_t rows = row_kinds.size();
    // The row limit also bounds the fixed arrays kinds and representative, since n can't exceed
    // the row count further down.
    if (rows > std::size_t(MAX_INTERNAL) || cells.size() != rows) return kGapMessage;
    std::vector<int> section(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        // Blanks are looked for in a pass over the rows that ends before any number is judged, so
        // an empty last row is reported ahead of a wrong first one.
        if (cells[r].find_first_not_of(' ') == std::string::npos) return kNoSectionMessage;
        section[r] = section_cell(cells[r]);
    }
    for (std::size_t r = 0; r < rows; ++r) {
        if (elastic(row_kinds[r])) {
            if (section[r] != 1) return kElasticNotOneMessage;
        } else if (section[r] < 1) {
            return kBadSectionMessage;
        }
    }
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = i + 1; j < rows; ++j) {
            if (section[i] != section[j] || row_kinds[i] == row_kinds[j]) continue;
            auto shares = [](int k) { return k <= 2 || k == 7; };
            if (!shares(row_kinds[i]) || !shares(row_kinds[j])) return kSharedSectionMessage;
        }
    // An empty grid gives n = 0 here, because max_element on an empty range has no element to
    // read.
    const int n = rows == 0 ? 0 : *std::max_element(section.begin(), section.end());
    // Section numbers above the row count leave a gap whatever the rows say.
    if (n > int(rows)) return kGapMessage;
    for (int s = 1; s <= n; ++s)
        if (std::find(section.begin(), section.end(), s) == section.end()) return kGapMessage;

    SectionAssignment a;
    a.n = n;
    a.row_kinds = row_kinds;
    a.row_sections = section;
    for (int s = 1; s <= n; ++s) {
        int& kind = a.kinds[std::size_t(s - 1)];
        for (std::size_t r = 0; r < rows; ++r)
            if (section[r] == s && merge_kind(kind, row_kinds[r])) a.representative[std::size_t(s - 1)] = int(r);
        // This runs after all rows are merged, because merge_kind must see the plain kinds; an
        // isolator's fibre section becomes 21 even when no row of kind 7 shares it.
        if (part == 3 && (kind == 20 || kind == 2)) kind = 21;
    }
    out = std::move(a);
    return {};
}

int optional_section_page_class(int section_kind, int mate, int part)
{
    return element_page_class(section_kind, mate, part);
}

OptionalNumbering number_optional_sections(const SectionAssignment& a, int mate, int part,
                                           const std::vector<int>& wood_blocks, RegistrationCounts& counts)
{
    OptionalNumbering out;
    const int n = a.n;
    // Read before n_element_ref is advanced below, so it points at this element's first reference
    // and not past its last.
    out.section_words[2] = counts.n_element_ref + 1;
    int next = counts.n_fiber_section;
    bool has_elastic = false;
    for (int s = 1; s <= n; ++s) {
        const int kind = a.kinds[std::size_t(s - 1)];
        has_elastic = has_elastic || elastic(kind);
        out.section_refs.push_back(elastic(kind) ? 0 : ++next);
    }
    for (std::size_t r = 0; r < a.row_kinds.size(); ++r) {
        const int s = a.row_sections[r];
        // The row's own kind decides: in a section of kind 20 the elastic rows refer to 0 while
        // the fibre rows refer to the section's number.
        out.ref_entries.push_back(elastic(a.row_kinds[r]) || s < 1 || s > n ? 0 : out.section_refs[std::size_t(s - 1)]);
    }
    counts.n_element_ref += int(a.row_kinds.size());
    // Elastic rows must use section 1, so at most one section is purely elastic and w is its
    // count.
    const int w = has_elastic ? 1 : 0;
    // With 10 fibre sections in the store, n = 3 and w = 1, the words are -12 and 2, and the
    // sections get 0, 11 and 12. This must come before the loop below advances n_fiber_section.
    out.section_words[0] = w - n - counts.n_fiber_section;
    out.section_words[1] = n - w;

    int p = counts.n_section_param;
    std::size_t wood_page = 0;
    for (int s = 1; s <= n; ++s) {
        const int kind = a.kinds[std::size_t(s - 1)];
        const int c = optional_section_page_class(kind, mate, part);
        out.page_class.push_back(c);
        // Elastic sections and the isolator's elastic one only borrow a page.
        int first = 0, advance = 0;
        if (!elastic(kind) && c != kPageNone) {
            // p is the last record taken. From 20, a steel page gets first record 21 and an SRC
            // page after it 22, which leaves p at 27.
            first = p + 1;
            advance = params_of_class(c);
            if (c == kPageWood) {
                advance = wood_page < wood_blocks.size() ? wood_blocks[wood_page] : 0;
                out.wood_blocks = advance;
            }
            if (c == kPageIsolatorMacro) advance = 1;
        }
        // Counted for elastic sections too, because wood_blocks has an entry for every section of
        // the wood class; skipping one would shift the later counts.
        if (c == kPageWood) ++wood_page;
        out.first_param.push_back(first);
        p += advance;
        if (!elastic(kind)) ++counts.n_fiber_section;
    }
    counts.n_section_param = p;
    return out;
}

std::string add_optional_element(ModelStore& s, int model_number, int mate, int part, const std::string& material_text,
                                 const std::string& name, const ElementStaging& staged, const SectionAssignment& a,
                                 const std::vector<PageRecords>& pages)
{
    if (int(pages.size()) != a.n) return "!! 要素データの領域を確保できません。要素は登録されていません。";
    ModelCounts& c = s.counts;
    RegistrationCounts counts{c.n_element, c.n_fiber_section, c.n_fiber_part, c.n_section_param, c.n_element_ref};
    std::vector<int> wood_blocks;
    for (int k = 0; k < a.n; ++k)
        if (optional_section_page_class(a.kinds[std::size_t(k)], mate, part) == kPageWood)
            wood_blocks.push_back(int(pages[std::size_t(k)].params.size()));
    // A section that takes a fibre section number must bring its records:
    // a section without a page (a multi-spring) would register an empty one.
    for (int k = 0; k < a.n; ++k)
        if (!elastic(a.kinds[std::size_t(k)]) && !pages[std::size_t(k)].has_records)
            return "!! 断面データが設定されていない断面があります。要素は登録されていません。";
    const RegistrationCounts before = counts;
    const OptionalNumbering numbering = number_optional_sections(a, mate, part, wood_blocks, counts);

    // Room first, so that a refusal leaves every array as it was.
    const int rows = int(a.row_kinds.size());
    const int params = counts.n_section_param - before.n_section_param;
    const int sections = counts.n_fiber_section - before.n_fiber_section;
    struct Need { int kind, count; };
    for (const Need& need : {Need{KIND_ELEMENTS, 1}, Need{KIND_ELEMENT_REFS, rows}, Need{KIND_FIBER_SECTIONS, sections},
                             Need{KIND_SECTION_PARAMS, params}}) {
        // Growth is tried only when the array reports itself full, and all four needs are met
        // before the first record is written.
        if (need.count > 0 && model_array_full(s, need.kind, need.count) != 0 &&
            grow_model_array(s, need.kind, need.count) == 0)
            return "!! 要素データの領域を確保できません。要素は登録されていません。";
    }
    auto room = [](auto& array, int size) {
        if (array.size() < std::size_t(size)) array.resize(std::size_t(size));
    };
    room(s.element_array, before.n_element + 1);
    room(s.element_ref_array, before.n_element_ref + rows);
    room(s.fiber_section_array, counts.n_fiber_section);
    room(s.section_param_array, counts.n_section_param);

    for (int r = 0; r < rows; ++r)
        s.element_ref_array[std::size_t(before.n_element_ref + r)] = numbering.ref_entries[std::size_t(r)];
    for (int k = 0; k < a.n; ++k) {
        const int number = numbering.section_refs[std::size_t(k)];
        if (number == 0) continue;
        FiberSectionRecord header = pages[std::size_t(k)].header;
        const int first = numbering.first_param[std::size_t(k)];
        header.values[18] = float(first);
        s.fiber_section_array[std::size_t(number - 1)] = header;
        const std::vector<SectionParamRecord>& p = pages[std::size_t(k)].params;
        // A first record of 0 means the section has none. The inner bound only stops writes past
        // the new total, so a page must not bring more records than its class reserves, or they
        // run into the next section's range.
        for (std::size_t j = 0; j < p.size() && first > 0; ++j)
            if (first - 1 + int(j) < counts.n_section_param)
                s.section_param_array[std::size_t(first - 1) + j] = p[j];
    }
    ElementRecord e;
    e.m_type = model_number;
    for (int k = 0; k < 13; ++k) e.section[k] = staged.e[std::size_t(k)];
    e.nm_type = staged.ntype;
    e.shape_form = staged.kei;
    e.refs[0] = numbering.section_words[2];
    e.refs[1] = rows;
    e.class_value = 1.0f;
    e.unit_flag = mate;
    put_text(e.name, sizeof e.name, name);
    put_text(e.description, sizeof e.description, staged.description);
    put_text(e.label, sizeof e.label, material_text);
    s.element_array[std::size_t(before.n_element)] = e;
    // The counts move last, once the records they cover are in place.
    c.n_element = before.n_element + 1;
    c.n_element_ref = counts.n_element_ref;
    c.n_fiber_section = counts.n_fiber_section;
    c.n_section_param = counts.n_section_param;
    return {};
}

}  // namespace mw

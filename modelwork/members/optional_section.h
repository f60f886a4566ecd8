// modelwork/members/optional_section.h, namespace mw
// Step 1 of an arbitrary-type element (models 51..70): whether a model
// suits the element's material and use part, the sections its inner
// elements share (the grid's "使用断面番号"), and, once the element-page
// sheet has been applied, the numbering that ties the element to its
// sections and the records the pages leave, added to the store. Pure: the
// window side (modelwork/app/ui/members/optional_section_dialog.h) shows
// the grid and the sheet.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/members/element_staging.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/model_tables.h"

namespace mw {

// Use parts of the element: 0 beam "はり", 1 column "柱", 2 wall "壁", 3 isolator "免震".
inline constexpr const char* kMemberPartPrefix[4] = {"G", "C", "W", "M"};

inline constexpr const char* kModelMismatchMessage =
    "!! 選択した特殊モデルと設定用部材種別が異なります。設定し直してください。";
inline constexpr const char* kNoSectionMessage = "!! 使用断面番号が設定されていません。設定して下さい。";
inline constexpr const char* kElasticNotOneMessage = "!! 弾性要素が１に設定されていません。";
inline constexpr const char* kBadSectionMessage =
    "!! 設定断面番号に「0」かもしくは数字以外の文字がセットされています。";
inline constexpr const char* kSharedSectionMessage = "!! 異なる要素には異なった要素番号を与えて下さい";
inline constexpr const char* kGapMessage = "!! 使用断面番号は通し番号を使用して下さい。";

// The message when a model of these inner kinds does not suit material
// `mate` (1 steel, 2 RC, 3 SRC, 5 wood) and use part `part`, empty when it
// does. A wood spring with steel, RC or SRC and an RC spring with steel or
// wood are mismatches unless the model holds an isolator kind (7, 8, 9);
// the isolator part needs an isolator kind, every other part none.
std::string optional_model_message(const std::vector<int>& kinds, int mate, int part);

// The sections of an element: n sections, the kind of each (an inner kind,
// 20 elastic and fibre sharing it, 21 fibre and isolator-elastic sharing it
// or any fibre section of an isolator), the inner element that last set
// it, and the section of every grid row.
struct SectionAssignment {
    int n = 0;
    std::array<int, MAX_INTERNAL> kinds{};            // sections 1..n at 0..n-1
    std::array<int, MAX_INTERNAL> representative{};   // 0-based inner element
    std::vector<int> row_kinds, row_sections;         // one per inner element
};

// Checks the grid's section cells (one per inner element, in order) and
// derives the sections. An elastic element (kinds 1, 7) must use section
// 1; only kinds 1, 2 and 7 share a section with another kind; the numbers
// run 1..n without gaps. Returns the first failed check's message, empty
// on success; `out` is set only on success. More rows than 50, or kinds
// and cells of different lengths, are refused with the gap message.
std::string assign_optional_sections(const std::vector<int>& row_kinds, const std::vector<std::string>& cells, int part,
                                     SectionAssignment& out);

// The page class of a section (element_page_class of the sheet) with the
// use part's rule for RC; the numbering below uses it.
int optional_section_page_class(int section_kind, int mate, int part);

// The counts the registration works on, copies of the store's while the
// registration dialog is open.
struct RegistrationCounts {
    int n_element = 0, n_fiber_section = 0, n_fiber_part = 0, n_section_param = 0, n_element_ref = 0;
};

// What the numbering gives the element and its pages.
struct OptionalNumbering {
    std::array<int, 3> section_words{};   // "断面番号1..3": W - n - F, n - W, first reference (1-based)
    std::vector<int> ref_entries;         // appended to element_ref_array, one per inner element
    std::vector<int> section_refs;        // per section: its fibre section number, 0 elastic
    std::vector<int> first_param;         // per section: its first parameter record (1-based), 0 none
    std::vector<int> page_class;          // per section
    int wood_blocks = 0;                  // the last wood page's block count
};

// Numbers the sections after an applied sheet and advances `counts`:
// each non-elastic section takes the next fibre section, each page with
// records its first parameter record (steel 1, RC beam or column 4, SRC
// 6, analogy 1, spring 6, isolator with section 1, wood its own block
// count from `wood_blocks`, one per section; an RC wall 4, the records its
// page writes), and the
// element one reference per inner element.
OptionalNumbering number_optional_sections(const SectionAssignment& a, int mate, int part,
                                           const std::vector<int>& wood_blocks, RegistrationCounts& counts);

// The records a page leaves: its fibre section header and parameter records.
struct PageRecords {
    bool has_records = false;
    FiberSectionRecord header;
    std::vector<SectionParamRecord> params;
};

// Adds an applied arbitrary-type element to the store: the element
// (model number, label, name, the staged values; "断面番号1" the first of
// its references and "断面番号2" their count, as the structure file reads
// them), its references, and per section with records the page's header
// (word 18 its first parameter record) and parameter records. `pages` holds
// one entry per section. Returns an empty text, or the message when a
// non-elastic section brings no records or an array cannot grow; then the
// store is as it was.
// `material_text` is the element's 種別, `name` its 符号 (prefix and label).
std::string add_optional_element(ModelStore& s, int model_number, int mate, int part, const std::string& material_text,
                                 const std::string& name, const ElementStaging& staged, const SectionAssignment& a,
                                 const std::vector<PageRecords>& pages);

}  // namespace mw

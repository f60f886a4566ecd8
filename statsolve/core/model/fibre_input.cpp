#include "statsolve/core/model/fibre_input.h"

#include <cmath>

#include "structure/casefiles/message_log.h"

namespace statsolve {

namespace {

constexpr int CONCRETE_CODE = 3;

// The isolator springs (codes 42 and 43) take the ratio of their second to
// their third value; the concrete (code 3) divides by its strains.
bool isolator_spring(std::int32_t code) { return code == 42 || code == 43; }
// Slot of the decoded record that holds an isolator spring's third value.
constexpr int ISOLATOR_THIRD_SLOT = 2;

// The first fibre whose law would divide by zero, or 0: a concrete fibre
// whose decoded record holds a value that is not finite, or an isolator
// spring whose third value is 0 (the shared decoding then sets its ratio to
// 0, a spring that would silently lose its second branch).
int first_unsound_fibre(Vec1<double> fibres)
{
    const int n = static_cast<int>(fibres.size() / dyn::FIBRE_RECORD_WORDS);
    const Vec1<const double> table(fibres.data(), fibres.size());
    for (int f = 1; f <= n; ++f) {
        const std::int32_t code = dyn::fibre_code(table, f);
        if (isolator_spring(code) && dyn::fibre_slot(fibres, f, ISOLATOR_THIRD_SLOT) == 0.0) return f;
        if (code != CONCRETE_CODE) continue;
        for (int s = 1; s < dyn::FIBRE_RECORD_WORDS; ++s)
            if (!std::isfinite(dyn::fibre_slot(fibres, f, s))) return f;
    }
    return 0;
}

// Positions of an element that take their fibres from the file: (type, pairs)
// of FIBRE_TYPES for its slot, or nullptr.
const dyn::FibreTypeLayout* fibre_layout(const dyn::ElementData& e)
{
    for (const dyn::FibreTypeLayout& l : dyn::FIBRE_TYPES)
        if (l.slot == e.M_TYPE) return &l;
    return nullptr;
}

constexpr std::int32_t NOT_MATCHED = -1;

// Marks the section positions that name a section, so that the counting
// pass shows which of them the file never matched.
void mark_named_sections(Vec1<dyn::ElementData> elements)
{
    for (std::size_t j = 1; j <= elements.size(); ++j) {
        dyn::ElementData& e = elements(j);
        if (const dyn::FibreTypeLayout* l = fibre_layout(e))
            for (int k = 1; k <= l->pairs; ++k)
                if (e.N_SECTION(k) != 0) e.section_fibre_count(k) = NOT_MATCHED;
    }
}

// The first element (or, negative, internal-element entry) that names a
// section the file does not hold; 0 when every name was matched. Marks left
// behind are cleared, so that no count stays undefined.
int first_unmatched(Vec1<dyn::ElementData> elements, Vec1<dyn::NewElementEntry> internal)
{
    int found = 0;
    for (std::size_t j = 1; j <= elements.size(); ++j) {
        dyn::ElementData& e = elements(j);
        for (int k = 1; k <= 3; ++k)
            if (e.section_fibre_count(k) == NOT_MATCHED) {
                e.section_fibre_count(k) = 0;
                if (found == 0) found = static_cast<int>(j);
            }
    }
    if (found != 0) return found;
    for (std::size_t q = 1; q <= internal.size(); ++q)
        if (internal(q).section != 0 && internal(q).arb_index == 0) return -static_cast<int>(q);
    return 0;
}

}  // namespace

void READ_FIBERM_STATIC(const int& pass, int& error, const int& n_member, const int& n_element,
                        Vec1<dyn::MemberData> Member_data, Vec1<dyn::ElementData> Element_data,
                        dyn::ModelTypeTable& Model_type_table, dyn::FibreSectionTables& tables,
                        Vec1<dyn::NewElementEntry> internal_elements, dyn::ParameterC& Parameter,
                        const int& concrete_nanka, const int& fibre_option_15, const int& fibre_option_16,
                        int& n_fibre_section, const int& rcc_sendan, const int& rcw_sendan,
                        const int& shear_bane)
{
    const int concrete_out = 0;          // not read by the section reader
    const int first_isolator_value = 0;  // the static decoding keeps the second value
    if (pass == 0) {
        tables.allocate_index(Model_type_table, Parameter);
        mark_named_sections(Element_data);
    }
    // The static form: no section count line, hinge members number only
    // their analogy components, and type 15 numbers both of its ends.
    const dyn::FibreReaderForm form{false, true, true};
    int repeated = 0;
    auto types = tables.type_arrays();
    dyn::READ_FIBERM(pass, error, n_member, n_element, Member_data, Element_data, Model_type_table,
                     Vec1<double>(tables.FIBRE_TABLE), Vec1<double>(tables.FIBRE_STATE_TABLE), types,
                     Vec1<double>(tables.INTERNAL_ELEMENT_RECORD), internal_elements,
                     Vec1<std::int32_t>(tables.ARB_SECTION_RANGES), Vec1<double>(tables.ARB_SECTION_RECORD),
                     Parameter, concrete_nanka, fibre_option_15, fibre_option_16,
                     Vec1<std::int32_t>(tables.SECTION_OUTPUT_TABLE), n_fibre_section, concrete_out, rcc_sendan,
                     rcw_sendan, shear_bane, first_isolator_value, form, &repeated, &tables.section_numbers);
    if (pass == 0) {
        // A repeated number would give its elements the later section while
        // the sections' own records keep both: the file is ambiguous.
        if (error == 0 && repeated != 0) {
            dyn::log_format("(A,I8)", " エラー：ファイバーデータの断面番号が重複している。断面番号：", repeated);
            error = 1;
        }
        // An element that names a missing section would run with a fibre
        // group and state records that nothing filled.
        const int unmatched = first_unmatched(Element_data, internal_elements);
        if (error == 0 && unmatched > 0) {
            dyn::log_format("(A,I8)", " エラー：ファイバーデータに存在しない断面番号を参照する要素：", unmatched);
            error = 1;
        } else if (error == 0 && unmatched < 0) {
            dyn::log_format("(A,I8)", " エラー：ファイバーデータに存在しない断面番号を参照する内部要素：", -unmatched);
            error = 1;
        }
        if (error == 0) tables.allocate_tables(Model_type_table, n_fibre_section);
        return;
    }
    if (error != 0) return;
    // A law whose ratio divides by zero would carry an infinite stiffness
    // into every step; such a section is refused.
    if (const int f = first_unsound_fibre(Vec1<double>(tables.FIBRE_TABLE)); f != 0) {
        const bool concrete = dyn::fibre_code(Vec1<const double>(tables.FIBRE_TABLE), f) == CONCRETE_CODE;
        dyn::log_format("(A,I8)", concrete ? " エラー：コンクリートファイバーの材料定数に0がある。ファイバー："
                                           : " エラー：免震材料の材料定数に0がある。ファイバー：", f);
        error = 1;
    }
}

int SECTION_ORDER_STATIC(const dyn::FibreSectionTables& tables, const std::int32_t& number)
{
    // The reader refuses a file that holds a number twice, so the first
    // match is the only one.
    const auto& numbers = tables.section_numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] == number) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace statsolve

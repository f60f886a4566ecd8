// structure/elements/hinge_tables.cpp
#include "structure/elements/hinge_tables.h"

#include <algorithm>

#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"

namespace dyn {

// Owns the run's section tables and hands each member of types 15 to 19 its part of them.
// read_section_tables reads the section file twice, once to count and once for data, sizing the
// tables in between and the run arrays at the end. hinge_member_records then picks one member's
// records by two 1-based numbers, the element's model_ordinal and the member's n_model_type, and
// checks the indices before any view is formed. The views point into the vectors, so views taken
// before a resize must not be used after it.
HingeSectionTables HINGE_SECTIONS;

FibreHistories HingeSectionTables::histories()
{
    return {Vec1<double>(history_short), Vec1<double>(history_medium), Vec1<double>(history_long)};
}

bool hinge_family_type(int32_t element_type) { return element_type >= 15 && element_type <= 19; }

namespace {

// Linear search for the layout of an element type. The position found also subscripts
// tables.fibre.ranges and tables.fibre.work, so these must stay in the order of FIBRE_TYPES.
int layout_index(int32_t slot)
{
    for (std::size_t i = 0; i < FIBRE_TYPES.size(); ++i)
        if (FIBRE_TYPES[i].slot == slot) return static_cast<int>(i);
    return -1;
}

// Returns void so that a caller can log, set status and leave in one return statement.
void refuse(const char* what, const int& m, int& status)
{
    log_format("(A,A,I8)", " エラー：断面データが部材に合わない（", what, m);
    status = CODE_FIBERM_DATA;
}

}  // namespace

void hinge_member_records(HingeSectionTables& tables, const MemberData& member, const ElementData& element,
                          const int& m, HingeMemberRecords& out, int& status)
{
    status = 0;
    // Emptied before the first test, so a refused member comes back with no records instead of
    // those of the member selected before.
    out = HingeMemberRecords{};
    const int idx = layout_index(member.element_type);
    // The -1 of layout_index has to be caught here, before idx is cast to an unsigned subscript.
    if (idx < 0 || !hinge_family_type(member.element_type)) return refuse("要素タイプ）部材：", m, status);
    const FibreTypeLayout& L = FIBRE_TYPES[static_cast<std::size_t>(idx)];
    const std::vector<int32_t>& ranges = tables.fibre.ranges[static_cast<std::size_t>(idx)];
    std::vector<double>& work = tables.fibre.work[static_cast<std::size_t>(idx)];
    const std::size_t pair_words = static_cast<std::size_t>(L.pairs) * 2;
    const int32_t ord = element.model_ordinal, rec = member.n_model_type;
    // Record ord fills words (ord - 1) * pair_words up to ord * pair_words - 1. With 3 pairs, ord
    // 2 takes words 6 to 11 and needs a size of at least 12. Testing ord < 1 first keeps a
    // negative number out of the unsigned cast.
    if (ord < 1 || static_cast<std::size_t>(ord) * pair_words > ranges.size())
        return refuse("断面範囲）部材：", m, status);
    if (rec < 1 || static_cast<std::size_t>(rec) * static_cast<std::size_t>(L.member_words) > work.size())
        return refuse("部材状態記録）部材：", m, status);
    // The integer division leaves an incomplete record at the end of a table out of the count.
    const auto n_fibre = static_cast<int64_t>(tables.fibre.FIBRE_TABLE.size() / FIBRE_RECORD_WORDS);
    const auto n_state = static_cast<int64_t>(tables.fibre.FIBRE_STATE_TABLE.size() / SPRING_STATE_RECORD_WORDS);
    const int32_t* pairs = ranges.data() + static_cast<std::size_t>(ord - 1) * pair_words;
    double* record = work.data() + static_cast<std::size_t>(rec - 1) * static_cast<std::size_t>(L.member_words);
    // A hinge is three records (N, My, Mz); a fibre section at least one.
    const bool hinge = member.element_type == 16 || member.element_type == 17 || member.element_type == 19;
    const int32_t least = hinge ? 3 : 1;
    for (int k = 1; k <= L.pairs; ++k) {
        // Widened to 64 bits so that f + c - 1 cannot overflow on a bad file. First record 4 with
        // count 3 needs records 4 to 6, hence n_fibre of at least 6.
        const int64_t f = pairs[2 * (k - 1)], c = pairs[2 * (k - 1) + 1];
        if (f < 1 || c < least || f + c - 1 > n_fibre) return refuse("ファイバー範囲）部材：", m, status);
        // The first word of each section block holds the number of its first state record, kept in
        // a double and read back through word_int. The section has as many state records as
        // fibres, so c serves both tests.
        const int64_t s = word_int(record[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(L.block_words)]);
        if (s < 1 || s + c - 1 > n_state) return refuse("状態記録）部材：", m, status);
    }
    // Reached after all pairs have passed, so out is filled completely or not at all.
    out.entries = Vec1<const int32_t>(pairs, pair_words);
    out.fibres = Vec1<double>(tables.fibre.FIBRE_TABLE);
    out.record = Vec1<double>(record, static_cast<std::size_t>(L.member_words));
    out.states = Vec1<double>(tables.fibre.FIBRE_STATE_TABLE);
    out.histories = tables.histories();
}

void size_hinge_run_arrays(HingeSectionTables& tables, const ModelTypeTable& model_types, const int& memb)
{
    // A negative count becomes 0 before the cast; cast directly it would turn into a huge unsigned
    // size.
    auto words = [](int32_t count, int per) {
        return static_cast<std::size_t>(std::max(count, 0)) * static_cast<std::size_t>(per);
    };
    tables.history_short.assign(words(model_types.n_hysteresis_1, FIBRE_HISTORY_SHORT_WORDS), 0.0);
    // Counts 2 and 3 do not follow the order of the names: n_hysteresis_2 sizes the long histories
    // and n_hysteresis_3 the medium ones.
    tables.history_long.assign(words(model_types.n_hysteresis_2, FIBRE_HISTORY_LONG_WORDS), 0.0);
    tables.history_medium.assign(words(model_types.n_hysteresis_3, FIBRE_HISTORY_MEDIUM_WORDS), 0.0);
    tables.words.assign(static_cast<std::size_t>(std::max(memb, 0)));
    tables.step_error = 0;
}

void read_section_tables(HingeSectionTables& tables, ModelTypeTable& model_types, ParameterC& counts,
                         Array1<MemberData>& members, Array1<ElementData>& elements,
                         Array1<NewElementEntry>& new_elements, const int& IRC_NANKA,
                         const int& fibre_option_15, const int& fibre_option_16, const int& IRC_CONC_OUT_ST,
                         const int& IRC_RCC_OUT, const int& IRC_RCW_OUT, const int& IRC_SHEAR_BANE,
                         const int& second_stiffness,
                         const std::function<int(const std::function<void()>&)>& with_file, int& status)
{
    status = 0;
    int n_fibre_section = 0;
    tables.fibre.allocate_index(model_types, counts);
    for (int pass = 0; pass <= 1; ++pass) {
        int error = 0;
        // The table views are built inside the callback, anew on each pass, because
        // allocate_tables resizes the tables between the passes.
        const int open_error = with_file([&] {
            auto types = tables.fibre.type_arrays();
            READ_FIBERM(pass, error, counts.memb, counts.nelem, members.view(), elements.view(), model_types,
                        Vec1<double>(tables.fibre.FIBRE_TABLE), Vec1<double>(tables.fibre.FIBRE_STATE_TABLE),
                        types, Vec1<double>(tables.fibre.INTERNAL_ELEMENT_RECORD), new_elements.view(),
                        Vec1<int32_t>(tables.fibre.ARB_SECTION_RANGES),
                        Vec1<double>(tables.fibre.ARB_SECTION_RECORD), counts, IRC_NANKA, fibre_option_15,
                        fibre_option_16, Vec1<int32_t>(tables.fibre.SECTION_OUTPUT_TABLE), n_fibre_section,
                        IRC_CONC_OUT_ST, IRC_RCC_OUT, IRC_RCW_OUT, IRC_SHEAR_BANE, second_stiffness);
        });
        // Tested ahead of error, which is still 0 when the reader did not get to run.
        if (open_error != 0) {
            status = CODE_FIBERM_OPEN;
            return;
        }
        if (error != 0) {
            status = CODE_FIBERM_DATA;
            return;
        }
        if (pass == 0) tables.fibre.allocate_tables(model_types, n_fibre_section);
    }
    // Every failure returns before this line, so after one the history arrays and member words
    // keep their earlier contents.
    size_hinge_run_arrays(tables, model_types, counts.memb);
}

}  // namespace dyn

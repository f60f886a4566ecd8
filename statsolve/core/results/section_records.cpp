// statsolve/core/results/section_records.cpp
#include "statsolve/core/results/section_records.h"

#include <vector>

#include "structure/casefiles/message_log.h"
#include "structure/setup/element_families.h"
#include "structure/casefiles/static_case_files.h"
#include "statsolve/core/results/state_runs.h"

namespace statsolve {

namespace {

// The most internal elements an arbitrary model names for section output.
constexpr int MAX_RECORDED_INTERNAL = 5;

// One section in record order. Its run points into the family tables, so it is looked up afresh on
// each call and not kept between steps.
struct ListedSection {
    std::int32_t number = 0;   // the section's number in the section file
    StateRun run;
};

// A section the tables hold whole: its first state record, its count of
// consecutive records inside the state table and its slot.
bool held(const StateRun& run)
{
    // The lookups return a partly filled run when an index fails, and this test is what turns such
    // a run into a refusal.
    if (!run.tables || run.first < 1 || !run.slot) return false;
    const std::size_t n_states = run.tables->FIBRE_STATE_TABLE.size() / dyn::SPRING_STATE_RECORD_WORDS;
    // The last record must lie inside the table: first 11 with count 4 ends at record 14 and is
    // refused when the table holds 13.
    return std::size_t(run.first) + std::size_t(run.count) - 1 <= n_states;
}

// The sections of member md in record order; false when the member's type
// has no section records or one of its sections is not held.
bool listed_sections(const FibreOutputModel& model, const dyn::MemberData& md, std::vector<ListedSection>& out)
{
    // A false return can leave some sections in the list, so a caller must test the result before
    // using it.
    out.clear();
    if (md.inactive != 0 || md.nm_element < 1 || static_cast<std::size_t>(md.nm_element) > model.elements.size())
        return false;
    const dyn::ElementData& ed = model.elements(std::size_t(md.nm_element));
    const dyn::FibreSectionTables& chain_tables = model.families.chains.sections;
    const std::int32_t t = md.element_type;
    if (t >= 11 && t <= 14) {
        // Entry 3 is the centre, hence its place between 1 and 2. The header and every step take
        // their order from this routine, so a change here moves both together.
        const std::vector<int> entries = (t == 11 || t == 13) ? std::vector<int>{1, 2} : std::vector<int>{1, 3, 2};
        for (const int e : entries)
            out.push_back({ed.N_SECTION(std::size_t(e)), section_run(chain_tables, md, ed, e)});
    } else if (t == 18) {
        // Type 18 has its state in the hinge family's tables, not in those of the chains.
        out.push_back({ed.N_SECTION(1), section_run(model.families.hinge.fibre, md, ed, 1)});
    } else if (t >= 51 && t <= 70) {
        const std::size_t model_number = std::size_t(t - 50);
        if (model_number > model.models.size()) return false;
        const dyn::SCompModel& sm = model.models(model_number);
        // Here model_code serves as the count u of internal elements named for output, and the
        // first u entries of model_param as their positions.
        const int u = sm.model_code;
        // For these types N_SECTION(1) and N_SECTION(2) are not section numbers: the first is the
        // start of the element's entries in the internal list, the second bounds how many there
        // are.
        const int n = std::min<int>({ed.N_SECTION(2), sm.n_internal, dyn::SCompModel::kMaxInternal});
        if (u < 1 || u > MAX_RECORDED_INTERNAL) return false;
        for (int k = 1; k <= u; ++k) {
            const int e = sm.model_param(std::size_t(k));
            // With entries starting at 21, position 3 is entry 23. The sum is formed in 64 bits so
            // that it cannot overflow before the range test.
            const std::int64_t q = std::int64_t(ed.N_SECTION(1)) + e - 1;
            if (e < 1 || e > n || q < 1 || static_cast<std::size_t>(q) > model.internal.size()) return false;
            const dyn::NewElementEntry& ne = model.internal(std::size_t(q));
            // An internal element without a section has no fibres to record, and one such element
            // refuses the whole member.
            if (ne.section == 0) return false;
            out.push_back({ne.section, internal_run(chain_tables, md, ne, e)});
        }
    } else {
        return false;
    }
    // A member is taken whole or not at all, because its section count in the header must match
    // what each step writes.
    for (const ListedSection& s : out)
        if (!held(s.run)) return false;
    return true;
}

}  // namespace

void BUILD_SECTION_OUTPUT_TABLE_STATIC(Vec1<const std::int32_t> list, const FibreOutputModel& model,
                                       FibreOutputHeader& header, int& status)
{
    status = 0;
    header = FibreOutputHeader{};
    // The count is cut to the entries really present: a count of 9 in a list of 5 words gives 4
    // members. An empty list gives none. A member listed twice is entered twice and written twice.
    const int listed = list.size() >= 1 ? std::min<int>(list(1), static_cast<int>(list.size()) - 1) : 0;
    std::vector<ListedSection> sections;
    for (int i = 1; i <= listed; ++i) {
        const std::int32_t m = list(std::size_t(i + 1));
        const bool known = m >= 1 && m <= model.memb && static_cast<std::size_t>(m) <= model.members.size();
        if (!known || !listed_sections(model, model.members(std::size_t(m)), sections)) {
            dyn::log_format("(A,I8)", " 断面出力の対象外の部材：", m);
            // Nothing of this member has been added yet, so the header's four arrays stay in step.
            continue;
        }
        for (const ListedSection& s : sections) {
            if (s.run.count > SECTION_RECORD_VALUES) {
                dyn::log_format("(A,I8,A,I6,A,I8)", " エラー：断面出力の繊維数が多すぎます。部材：", m, "　断面：",
                                s.number, "　繊維数：", s.run.count);
                status = 1;
                // Earlier members, and perhaps sections of this one, are already entered; clearing
                // them all keeps a half-built header from reaching the writer.
                header = FibreOutputHeader{};
                return;
            }
            // Numbers and counts run on over all sections without a break, while members and
            // section_counts have one entry per member; a reader needs section_counts to divide
            // them.
            header.section_numbers.push_back(s.number);
            header.fibre_counts.push_back(s.run.count);
        }
        header.members.push_back(m);
        header.section_counts.push_back(static_cast<std::int32_t>(sections.size()));
    }
}

void WRITE_MEMBER_RESULTS_STATIC(const FibreOutputHeader& header, const FibreOutputModel& model,
                                 Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, const int& skip)
{
    if (skip != 0 || flags(ENTRY_STBM_S) == 0 || header.members.empty()) return;
    std::vector<FibreSectionState> out;
    out.reserve(header.fibre_counts.size());
    std::vector<ListedSection> sections;
    // Runs over fibre_counts across all members. With section counts 2 and 3, the second member
    // uses entries 2 to 4, so the index must also advance for sections written as zeros.
    std::size_t at = 0;
    for (std::size_t i = 0; i < header.members.size(); ++i) {
        const std::int32_t m = header.members[i];
        const std::size_t count = std::size_t(header.section_counts[i]);
        const bool known = m >= 1 && static_cast<std::size_t>(m) <= model.members.size();
        // The sections are looked up again on each step and compared with the header. The member
        // number is tested first, as it indexes the member table.
        const bool whole =
            known && listed_sections(model, model.members(std::size_t(m)), sections) && sections.size() == count;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t n = std::size_t(header.fibre_counts[at++]);
            FibreSectionState s;
            s.stress.assign(n, 0.0f);
            s.strain.assign(n, 0.0f);
            // The header's count fixes the record length. Only when the present run has the same
            // count does the check made in listed_sections cover all n records read below.
            if (whole && sections[k].run.count == std::int32_t(n)) {
                const StateRun& run = sections[k].run;
                // SLOT_DEFORMATION counts words from 1 and the slot pointer from 0; the three
                // deformations are consecutive.
                for (int d = 0; d < 3; ++d) s.section[std::size_t(d)] = static_cast<float>(run.slot[SLOT_DEFORMATION - 1 + d]);
                const std::vector<double>& states = run.tables->FIBRE_STATE_TABLE;
                for (std::size_t j = 0; j < n; ++j) {
                    // Record numbers start at 1: with first 11 and j = 2 this is record 13, which
                    // begins after 12 whole records.
                    const std::size_t w = (std::size_t(run.first) + j - 1) * dyn::SPRING_STATE_RECORD_WORDS;
                    s.stress[j] = static_cast<float>(states[w + STATE_STRESS]);
                    s.strain[j] = static_cast<float>(states[w + STATE_STRAIN]);
                }
            }
            out.push_back(std::move(s));
        }
    }
    // The step goes out as one group after every section has been gathered, in the header's order.
    WRITE_FIBRE_OUTPUT_GROUP_STATIC(units(ENTRY_STBM_S), out);
}

}  // namespace statsolve

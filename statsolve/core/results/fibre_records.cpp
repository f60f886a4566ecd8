// statsolve/core/results/fibre_records.cpp
#include "statsolve/core/results/fibre_records.h"

#include <algorithm>

#include "structure/setup/element_families.h"
#include "platform/recio/recio.h"
#include "structure/casefiles/static_case_files.h"
#include "statsolve/core/model/fibre_input.h"
#include "statsolve/core/results/state_runs.h"

namespace statsolve {

// Shared record of the current step: the allocation sizes it, the gather fills it and the two
// writers empty its pending flags.
FibreStepRecords Fibre_step_records;

namespace {

constexpr int FIBRE_KIND = 2;

// Only the value 1 switches an output on; 2 or -1 counts as off.
bool on(int value) { return value == 1; }

// Output flag and first steel fibre of section `number`; a section the file
// does not hold records nothing.
struct SectionOutput {
    // The defaults describe a section with no output: flag 0, and a first steel fibre of 1 leaves
    // no concrete fibres before it.
    std::int32_t flag = 0, first_steel = 1;
};
SectionOutput section_output(const dyn::FibreSectionTables& t, std::int32_t number)
{
    const int order = number >= 1 ? SECTION_ORDER_STATIC(t, number) : 0;
    // Each section owns two entries, so order 3 needs a table of at least 6 and reads indices 4
    // and 5. Order 0, meaning the section was not found, falls back to the defaults.
    if (order < 1 || 2 * static_cast<std::size_t>(order) > t.SECTION_OUTPUT_TABLE.size()) return {};
    return {t.SECTION_OUTPUT_TABLE[2 * std::size_t(order) - 2], t.SECTION_OUTPUT_TABLE[2 * std::size_t(order) - 1]};
}

// The fibres of a section before its first steel fibre, clamped to its
// fibre count (a first steel fibre beyond the section would otherwise
// reach into the next section's records).
std::int32_t concrete_count(const SectionOutput& s, std::int32_t n)
{
    // With first_steel 5, a section of 12 fibres has 4 before the steel and one of 3 fibres has 3.
    // A first_steel of 0 or a negative n gives 0.
    return std::clamp(s.first_steel - 1, 0, std::max(n, 0));
}

bool spring_kind(std::int32_t kind) { return kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind == 9; }

// Walks the positions of one block in their order; visit(run, offset, n)
// takes n positions of run from its record first + offset. The count and
// the gather both go through here, so they cannot disagree.
template <class Visit>
void walk_positions(const FibreOutputModel& model, int concrete_stress_out, int bane_out, Visit&& visit)
{
    // The order of visits is the order of values in the output record, so changing any loop below
    // moves the columns a reader of the file sees.
    const bool c = on(concrete_stress_out), b = on(bane_out);
    const dyn::FibreSectionTables& chain_tables = model.families.chains.sections;
    const dyn::FibreSectionTables& hinge_tables = model.families.hinge.fibre;
    const int memb = std::min<int>(model.memb, static_cast<int>(model.members.size()));
    for (int m = 1; m <= memb; ++m) {
        const dyn::MemberData& md = model.members(std::size_t(m));
        const std::int32_t type = md.element_type;
        // Members with a non-zero eighth code, and types up to 10, take no positions at all.
        if (md.member_code(8) != 0 || type <= 10) continue;
        if (md.nm_element < 1 || static_cast<std::size_t>(md.nm_element) > model.elements.size()) continue;
        const dyn::ElementData& ed = model.elements(std::size_t(md.nm_element));
        if (type == 11 || type == 12 || type == 15) {
            // Type 15 keeps its sections in the hinge family's tables, types 11 and 12 in the
            // chain family's; the section number must be looked up in the matching set.
            const dyn::FibreSectionTables& t = type == 15 ? hinge_tables : chain_tables;
            const int sections = type == 12 ? 3 : 2;
            // Sections numbered 0 hold no fibres of their own: skipped.
            auto each = [&](bool concrete) {
                for (int k = 1; k <= sections; ++k) {
                    const SectionOutput s = section_output(t, ed.N_SECTION(std::size_t(k)));
                    // Any non-zero flag records the section here, whereas the internal elements
                    // further down are recorded for flag 1 only.
                    if (s.flag == 0) continue;
                    const StateRun run = section_run(t, md, ed, k);
                    const std::int32_t nc = concrete_count(s, run.count);
                    if (concrete)
                        visit(run, 0, nc);
                    else
                        visit(run, nc, run.count - nc);
                }
            };
            // Concrete of all sections comes before steel of all sections. Two sections with 4
            // concrete and 8 steel fibres each give 4, 4, 8, 8 positions, or 8, 8 with the
            // concrete switch off.
            if (c) each(true);
            each(false);
        } else if (type >= 16 && type <= 19) {
            if (!b) continue;
            // Type 16 has two spring parts, type 17 three, types 18 and 19 one.
            const int parts = type == 16 ? 2 : type == 17 ? 3 : 1;
            for (int k = 1; k <= parts; ++k) {
                const StateRun run = section_run(hinge_tables, md, ed, k);
                visit(run, 0, run.count);
            }
        } else if (type >= 51 && type <= 70) {
            // Types 51 to 70 name models 1 to 20; a model beyond the list leaves the member
            // without positions.
            const std::size_t model_number = std::size_t(type - 50);
            if (model_number > model.models.size()) continue;
            const dyn::SCompModel& sm = model.models(model_number);
            // The cap keeps j within the kinds a model can hold, whatever count the element gives.
            const int n = std::min<int>(ed.N_SECTION(2), dyn::SCompModel::kMaxInternal);
            auto entry = [&](int j) -> const dyn::NewElementEntry* {
                // N_SECTION(1) is the 1-based place of the first internal element: start 7 and j =
                // 3 give entry 9. The sum is 64-bit so that a large start cannot overflow before
                // the range test.
                const std::int64_t q = std::int64_t(ed.N_SECTION(1)) + j - 1;
                if (q < 1 || static_cast<std::size_t>(q) > model.internal.size()) return nullptr;
                return &model.internal(std::size_t(q));
            };
            auto fibre_pass = [&](bool concrete) {
                for (int j = 1; j <= n; ++j) {
                    const dyn::NewElementEntry* ne = entry(j);
                    if (!ne || ne->section == 0 || sm.internal_kind(std::size_t(j)) != FIBRE_KIND) continue;
                    const SectionOutput s = section_output(chain_tables, ne->section);
                    if (s.flag != 1) continue;
                    const StateRun run = internal_run(chain_tables, md, *ne, j);
                    const std::int32_t nc = concrete_count(s, run.count);
                    if (concrete)
                        visit(run, 0, nc);
                    else
                        visit(run, nc, run.count - nc);
                }
            };
            if (c) fibre_pass(true);
            fibre_pass(false);
            // Springs follow both fibre passes of the same member, so its fibre positions stay
            // together.
            if (b)
                for (int j = 1; j <= n; ++j) {
                    const dyn::NewElementEntry* ne = entry(j);
                    if (!ne || ne->section == 0 || !spring_kind(sm.internal_kind(std::size_t(j)))) continue;
                    const StateRun run = internal_run(chain_tables, md, *ne, j);
                    visit(run, 0, run.count);
                }
        }
    }
}

void write_block(Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, int entry, std::int32_t n,
                 const std::vector<float>& values, std::int32_t& pending)
{
    // A block goes out at most once per gather. The flag is cleared below even when the output is
    // off or the block is empty, so stale values are not written later.
    if (pending == 0) return;
    if (flags(std::size_t(entry)) == 1 && n > 0 && values.size() >= static_cast<std::size_t>(n)) {
        recio::RecordBlock& block = recio::thread_record_block();
        for (std::int32_t k = 0; k < n; ++k) block.add(values[std::size_t(k)]);
        recio::write_record_block(units(std::size_t(entry)), block);
    }
    pending = 0;
}

}  // namespace

void COUNT_FIBRE_OUTPUT_VALUES(const FibreOutputModel& model, Vec1<const std::int32_t> flags,
                               const int& concrete_stress_out, const int& bane_out, std::int32_t& n_fibre_values)
{
    n_fibre_values = 0;
    // The stress entry governs the positions of both records; with it off the count is 0 and
    // strains get no storage either.
    if (flags(ENTRY_LINR_S) != 1) return;
    std::int64_t n = 0;
    // A negative count adds nothing, which matches the gather, whose inner loop does not run for
    // it.
    walk_positions(model, concrete_stress_out, bane_out,
                   [&](const StateRun&, std::int32_t, std::int32_t count) { n += std::max(count, 0); });
    n_fibre_values = static_cast<std::int32_t>(n);
}

void ALLOCATE_FIBRE_STEP_ARRAYS(const std::int32_t& n_fibre_values, Vec1<const std::int32_t> flags,
                                FibreStepRecords& records)
{
    records.n_fibre_values = n_fibre_values;
    // Clearing comes before the early return, so a repeated call with count 0 leaves no old values
    // or pending writes behind.
    records.fibre_stress_step.clear();
    records.fibre_strain_step.clear();
    records.stress_step_pending = 0;
    records.strain_step_pending = 0;
    if (n_fibre_values <= 0) return;
    records.fibre_stress_step.assign(std::size_t(n_fibre_values), 0.0f);
    if (flags(ENTRY_SRY_S) == 1) records.fibre_strain_step.assign(std::size_t(n_fibre_values), 0.0f);
}

// Model and switches must be those used for the count, otherwise values shift to other positions
// or the tail is cut off at n. A skipped step returns before touching values or pending flags.
void GATHER_FIBRE_STEP_VALUES(const FibreOutputModel& model, Vec1<const std::int32_t> flags,
                              const int& concrete_stress_out, const int& bane_out, const int& skip,
                              FibreStepRecords& records)
{
    if (skip != 0 || flags(ENTRY_LINR_S) != 1) return;
    const std::size_t n = static_cast<std::size_t>(std::max(records.n_fibre_values, 0));
    // Strains are optional: if their array was not allocated to full length, stresses are still
    // gathered alone.
    const bool strains = flags(ENTRY_SRY_S) == 1 && records.fibre_strain_step.size() >= n;
    if (records.fibre_stress_step.size() < n) return;
    std::size_t k = 0;
    walk_positions(model, concrete_stress_out, bane_out, [&](const StateRun& run, std::int32_t offset, std::int32_t count) {
        const std::vector<double>& states = run.tables->FIBRE_STATE_TABLE;
        const std::size_t n_states = states.size() / dyn::SPRING_STATE_RECORD_WORDS;
        for (std::int32_t j = 0; j < count && k < n; ++j, ++k) {
            // The run's first record is 1-based: first 21 with offset 4 gives record 25 for j = 0,
            // whose words start at 24 record lengths.
            const std::int64_t r = std::int64_t(run.first) + offset + j;
            float stress = 0.0f, strain = 0.0f;
            // A position without a state record stores 0 but still uses up its place, so later
            // values keep their columns.
            if (run.first >= 1 && r >= 1 && static_cast<std::size_t>(r) <= n_states) {
                const std::size_t w = std::size_t(r - 1) * dyn::SPRING_STATE_RECORD_WORDS;
                stress = static_cast<float>(states[w + STATE_STRESS]);
                strain = static_cast<float>(states[w + STATE_STRAIN]);
            }
            records.fibre_stress_step[k] = stress;
            if (strains) records.fibre_strain_step[k] = strain;
        }
    });
    // Set only after the whole walk, so the writers see complete blocks.
    records.stress_step_pending = 1;
    if (strains) records.strain_step_pending = 1;
}

void WRITE_FIBRE_STRESS_STEP(Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units,
                             FibreStepRecords& records)
{
    write_block(flags, units, ENTRY_LINR_S, records.n_fibre_values, records.fibre_stress_step,
                records.stress_step_pending);
}

// Shares the value count with the stress block but has its own pending flag, so writing one leaves
// the other still due.
void WRITE_FIBRE_STRAIN_STEP(Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units,
                             FibreStepRecords& records)
{
    write_block(flags, units, ENTRY_SRY_S, records.n_fibre_values, records.fibre_strain_step,
                records.strain_step_pending);
}

}  // namespace statsolve

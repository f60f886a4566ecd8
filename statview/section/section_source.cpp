// statview/section/section_source.cpp, namespace statview
#include "statview/section/section_source.h"

#include <algorithm>

namespace statview {

namespace {

std::size_t at(std::int32_t k) { return static_cast<std::size_t>(k); }

}  // namespace

// Refills everything `source` holds, so it can be called again after a load or a change of case.
// `source.model` ends up pointing into `m`, so the store must outlive the use of `source`.
void section_source_of(const StatModelStore& m, const StaticSolidTables& tables, const StaticResultStore& r,
                       dynview::SectionSource& source)
{
    const dyn::disp::StaticDisplayModel& md = m.model;
    dynview::FibreTables& t = source.tables;
    t = {};
    t.summary = md.fibre_sections;
    t.element_sections = {md.section_refs.data(), md.section_refs.size()};
    t.model_types = {md.element_model_type.data(), md.element_model_type.size()};
    t.member_elements = {md.member_element.data(), md.member_element.size()};
    // The kind table is passed as one flat run from its first row, which relies on its rows lying
    // end to end in memory.
    t.internal_kinds = {m.ARB_PART_KIND[0].data(), m.ARB_PART_KIND.size() * m.ARB_PART_KIND[0].size()};
    t.sub_sections = md.arb_list;
    t.fibre_output_mode = m.concrete_stress_out;
    t.spring_switch = m.bane_out;

    const std::int32_t members = md.member_count;
    // Three values a member, zero unless the table has four rows and a column for that member.
    // Member 2 takes rows 1 to 3 of column 2 into places 3, 4 and 5.
    source.offsets.assign(at(std::max(0, members)) * 3, 0);
    const auto& o = m.FL_steel_st_1;
    for (std::int32_t k = 1; k <= members; ++k)
        if (o.rows() == 4 && at(k) <= o.cols())
            for (std::size_t j = 1; j <= 3; ++j) source.offsets[at(k - 1) * 3 + j - 1] = o(j, at(k));
    dynview::FibreHistory& h = source.history;
    h = {};
    h.stride = m.n_fiber_values;
    h.offsets = source.offsets;
    // Strains are passed on only together with stresses. The stride test also guards the division
    // below.
    if (r.fibre_stress_loaded && h.stride > 0) {
        h.stress = r.fibre_stress_all;
        if (r.fibre_strain_loaded) h.strain = r.fibre_strain_all;
        // Counts whole steps only. The array may have spare steps: with 10 result steps, a stride
        // of 40 and 4400 values, 110 are held and the minimum below gives 10.
        const std::int32_t held = std::int32_t(r.fibre_stress_all.size() / at(h.stride));
        h.steps = std::min(m.n_result_steps, held);
    }
    source.model = &md;
    source.part_values = tables.part_values;
    source.part_limits = tables.part_limits;
    source.step_interval = 1.0f;
}

void COUNT_SECTION_POINTS_STATIC(const std::int32_t& member, std::int32_t& count, const StatModelStore& m,
                                 const std::int32_t& output_switch)
{
    // Set first, so that every early return below means no points.
    count = 0;
    const dyn::disp::StaticDisplayModel& md = m.model;
    if (member < 1 || member > md.member_count || at(member) > md.member_element.size()) return;
    // A member beyond the end of this table counts as not excluded.
    if (at(member) <= md.member_output.size() && md.member_output(at(member)) != 0) return;
    const std::int32_t e = md.member_element(at(member));
    if (e < 1 || at(e) > md.element_model_type.size()) return;
    const std::int32_t type = md.element_model_type(at(e));
    const bool springs = output_switch == 1;
    switch (type) {
    case 11: case 13: count = 2; return;
    case 12: count = 3; return;
    case 31: case 33: count = springs ? 2 : 0; return;
    case 32: count = springs ? 3 : 0; return;
    default: break;
    }
    if (type < 51 || type > 70 || md.section_refs.rows() < 2 || at(e) > md.section_refs.cols()) return;
    // The clamp keeps the walk inside the kind table's row, whatever the record says.
    const std::int32_t items = std::clamp<std::int32_t>(md.section_refs(2, at(e)), 0, ARB_MODEL_PARTS);
    const auto& kinds = m.ARB_PART_KIND[at(type - 51)];
    for (std::int32_t j = 0; j < items; ++j) {
        const std::int32_t k = kinds[at(j)];
        // Kinds 2, 7 and 1 give 2 + 0 + 1 = 3 with the switch off and 4 with it on.
        if (k == 2) count += 2;
        else if (k != 7 || springs) count += 1;
    }
}

bool HasSectionMembers(const StatModelStore& m)
{
    for (std::int32_t member = 1; member <= m.model.member_count; ++member) {
        std::int32_t count = 2;
        COUNT_SECTION_POINTS_STATIC(member, count, m, m.bane_out);
        if (count > 0) return true;
    }
    return false;
}

void STEP_SECTION_MEMBER_STATIC(std::int32_t& found, const std::int32_t& direction,
                                const dynview::SectionMemberFilter& filter, std::int32_t& member,
                                std::int32_t& count, const StatModelStore& m)
{
    // The search works on copies, so the caller's member and count stay as they were when nothing
    // is found.
    int current = member, points = 0;
    found = dynview::step_section_member(direction, filter, current, points, m.model,
                                         [&m](int c, int& n) { COUNT_SECTION_POINTS_STATIC(c, n, m, m.bane_out); })
                ? 1
                : 0;
    if (found == 0) return;
    member = current;
    count = points;
}

}  // namespace statview

/*
 * Looks up section-point patterns with a fallback for numbers outside the tables, and sizes the
 * static model's arrays from its counts, which must therefore be set before allocate runs.
 */
#include "display/static_display_model.h"

#include <algorithm>

namespace dyn::disp {

int point_pattern_of(std::int32_t m_type)
{
    return m_type >= 1 && m_type <= 100 ? PATTERN_BY_M_TYPE[static_cast<std::size_t>(m_type)] : 1;
}

int section_points_of(std::int32_t pattern)
{
    return pattern >= 1 && pattern <= 4 ? SECTION_POINTS[static_cast<std::size_t>(pattern)] : 0;
}

void StaticDisplayModel::allocate()
{
    element_count = std::max(element_count, 0);
    section_entry_count = std::max(section_entry_count, 0);
    // The base sizes its per-element arrays from element_count; here they
    // hold the section file's entries too.
    const std::int32_t own = element_count;
    element_count = element_all_count();
    DisplayModel::allocate();
    // Put back before element_all_count() is called again; with the enlarged count still in place
    // the section entries would be added twice. For 10 elements and 4 entries, e would become 18
    // and not 14.
    element_count = own;

    const std::size_t e = static_cast<std::size_t>(element_all_count());
    const std::size_t d = static_cast<std::size_t>(std::max(display_member_count, 0));
    elem_model_no.assign(e);
    section_refs.assign(5, e);
    member_code.assign(d);
    member_output.assign(d);
    member_length.assign(d);
    arb_list_length = std::max(arb_list_length, 0);
    arb_list.assign(static_cast<std::size_t>(arb_list_length), 0);
    member_sections.assign(e + 1, MemberSection{});
}

}  // namespace dyn::disp

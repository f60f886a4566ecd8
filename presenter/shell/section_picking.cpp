/*
 * Computes a drawing scale from the node coordinates and finds the members that have section
 * positions to show. NEXT_SECTION_MEMBER gives the walk of step_section_member a counter bound to
 * COUNT_SECTION_POINTS; the walk moves through the member numbers, applies the filter and asks the
 * counter only about members that pass. The store is read and not changed, and results go out
 * through reference arguments. Member, element and group numbers start at 1, so 0 is out of range.
 */
#include "presenter/shell/section_picking.h"

#include <algorithm>
#include <cmath>

namespace dynview {

namespace {

std::size_t at(std::int32_t k)
{
    return static_cast<std::size_t>(k);
}

// The k >= 1 test comes first because 0 or a negative k would turn into an index outside the list.
// With three entries, k = 3 reads list[2] and k = 4 is hidden.
bool shown(std::span<const std::int32_t> list, std::int32_t k)
{
    return k >= 1 && at(k) <= list.size() && list[at(k) - 1] == 1;
}

}  // namespace

void STRUCTURE_EXTENT(float& scale, const int& node_count, Mat1<const float> node_coords,
                      const std::array<float, 3>& centre, const float& numerator)
{
    if (node_count == 0) {
        scale = 0.003f;
        return;
    }
    float d = 0.0f;
    const std::size_t nodes = std::min(at(std::max(node_count, 0)), node_coords.cols());
    for (std::size_t j = 1; j <= nodes; ++j)
        for (std::size_t k = 1; k <= 3; ++k) d = std::max(d, std::fabs(node_coords(k, j) - centre[k - 1]));
    // d stays 0 when the nodes all lie on the centre, and the test avoids dividing by it. With
    // numerator 0.5 and a farthest offset of 20, scale is 0.025.
    scale = d != 0.0f ? numerator / d : 0.0f;
}

void COUNT_SECTION_POINTS(const int& member, int& count, const DynResultStore& store)
{
    count = 0;
    const auto& m = store.model;
    if (member < 1 || member > m.member_count || at(member) > m.member_element.size()) return;
    if (at(member) <= m.member_output.size() && m.member_output(at(member)) != 0) return;
    const std::int32_t e = m.member_element(at(member));
    if (e < 1 || at(e) > m.element_model_type.size()) return;
    const std::int32_t type = m.element_model_type(at(e));
    const bool springs = store.stress_output_19 == 1;
    switch (type) {
    case 11: case 13: count = 2; return;
    case 12: count = 3; return;
    case 31: case 33: count = springs ? 2 : 0; return;
    case 32: count = springs ? 3 : 0; return;
    default: break;
    }
    if (type < 51 || type > 70) return;
    const std::int32_t items = std::min<std::int32_t>(m.section_refs(2, at(e)), ARBITRARY_MODEL_ITEMS);
    const auto& kinds = store.arbitrary.arbitrary_model_kinds[at(type - 51)];
    for (std::int32_t j = 1; j <= items; ++j) {
        const std::int32_t k = kinds[at(j) - 1];
        // Kind 3 does not count in either case. Kinds 2, 1, 4, 2 give 2 positions without spring
        // output and 3 with it.
        if (k == 2 || (springs && k > 3)) ++count;
    }
}

void NEXT_SECTION_MEMBER(int& done, const int& direction, const SectionMemberFilter& filter, int& current,
                         int& count, const DynResultStore& store)
{
    done = 1;
    step_section_member(direction, filter, current, count, store.model,
                        [&store](int m, int& n) { COUNT_SECTION_POINTS(m, n, store); });
}

bool step_section_member(const int& direction, const SectionMemberFilter& filter, int& current, int& count,
                         const dyn::disp::StaticDisplayModel& m,
                         const std::function<void(int member, int& count)>& count_of)
{
    const std::int32_t members = m.member_count;
    if (members <= 0) return false;
    // 0 and members + 1 are kept as starts: from either, a forward step lands on 1 and a backward
    // step on the last member.
    int c = std::clamp(current, 0, members + 1);
    for (std::int32_t step = 1; step <= members; ++step) {
        if (direction <= 0)
            c = c - 1 < 1 ? members : c - 1;
        else
            c = c + 1 > members ? 1 : c + 1;
        // Set before the skips, so the caller's member moves even when none is found. A start
        // within 1..members is itself tried last.
        current = c;
        if (at(c) <= m.member_output.size() && m.member_output(at(c)) != 0) continue;
        if (filter.shown_only == 1 && !shown(filter.member_shown, c)) continue;
        if (filter.group_filter == 1 && !shown(filter.group_shown, m.member_group(at(c)))) continue;
        count_of(c, count);
        if (count > 0) return true;
    }
    return false;
}

void SECTION_MEMBER_OF_MESSAGE(const long long& wparam, const long long& lparam, int& member, int& position)
{
    if (lparam < 1000000) {
        member = static_cast<int>(wparam / 10);
        position = static_cast<int>(lparam % 100);
    } else {
        member = static_cast<int>(wparam);
        position = static_cast<int>((lparam - 1000000) % 100);
    }
}

int CLAMP_SECTION_POSITION(const int& position, const int& count)
{
    return position >= 0 && position < count ? position : 0;
}

}  // namespace dynview

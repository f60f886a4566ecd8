// The section points a member offers Statview's section windows, by its
// element's member model: fibre members 2 or 3, plastic-hinge members only
// with the spring output switch, an arbitrary member by its internal
// elements (a fibre element two, an isolator elastic element one only with
// the switch, any other one), nothing for an excluded member or member 0;
// and the step from member to member that has section points.
#include <vector>

#include <gtest/gtest.h>

#include "statview/section/section_source.h"

using namespace statview;

namespace {

// One member of one element of `type`; an arbitrary model's internal
// elements `kinds` (model 51).
StatModelStore one_member(int type, std::vector<int> kinds = {}, int excluded = 0)
{
    StatModelStore m;
    auto& md = m.model;
    md.member_count = 1;
    md.member_element = Array1<std::int32_t>(1, 1);
    md.member_output = Array1<std::int32_t>(1, excluded);
    md.element_model_type = Array1<std::int32_t>(1, type);
    md.section_refs = Matrix1<std::int32_t>(5, 1, 0);
    md.section_refs(2, 1) = std::int32_t(kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) m.ARB_PART_KIND[std::size_t(type >= 51 ? type - 51 : 0)][k] = kinds[k];
    return m;
}

}  // namespace

TEST(SectionPoints, ByMemberModelAndOutputSwitch)
{
    const struct {
        int type;
        std::vector<int> kinds;
        int excluded, member, off, on;
    } cases[] = {
        {11, {}, 0, 1, 2, 2},
        {12, {}, 0, 1, 3, 3},
        {13, {}, 0, 1, 2, 2},
        {31, {}, 0, 1, 0, 2},
        {32, {}, 0, 1, 0, 3},
        {33, {}, 0, 1, 0, 2},
        // A fibre, an isolator elastic and a multi-spring element.
        {51, {2, 7, 4}, 0, 1, 3, 4},
        {70, {2, 2, 1}, 0, 1, 5, 5},
        {1, {}, 0, 1, 0, 0},
        {12, {}, 1, 1, 0, 0},   // excluded from the stress output
        {12, {}, 0, 0, 0, 0},   // member 0
        {12, {}, 0, 2, 0, 0},   // no such member
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const StatModelStore m = one_member(c.type, c.kinds, c.excluded);
        std::int32_t count = -1;
        COUNT_SECTION_POINTS_STATIC(c.member, count, m, 0);
        EXPECT_EQ(count, c.off);
        COUNT_SECTION_POINTS_STATIC(c.member, count, m, 1);
        EXPECT_EQ(count, c.on);
    }
}

// Five members of types 1, 12, 32, 11, 1 (one element each), member 4
// excluded from the stress output: without spring output only member 2
// has section points, with it also member 3.
TEST(SectionPoints, StepGoesToTheNextMemberWithPointsWrappingRound)
{
    StatModelStore m;
    auto& md = m.model;
    md.member_count = 5;
    md.member_element = Array1<std::int32_t>(5, 0);
    md.member_output = Array1<std::int32_t>(5, 0);
    md.member_group = Array1<std::int32_t>(5, 1);
    md.element_model_type = Array1<std::int32_t>(5, 1);
    md.section_refs = Matrix1<std::int32_t>(5, 5, 0);
    const int types[] = {1, 12, 32, 11, 1};
    for (int k = 1; k <= 5; ++k) {
        md.member_element(std::size_t(k)) = k;
        md.element_model_type(std::size_t(k)) = types[k - 1];
    }
    md.member_output(4) = 1;
    const std::vector<std::int32_t> shown_3_only{0, 0, 1, 0, 0};
    struct Case { int springs, direction, from; bool only_3; int found, member, count; };
    const Case cases[] = {
        {0, 1, 0, false, 1, 2, 3},   // the start before member 1
        {0, 1, 2, false, 1, 2, 3},   // round past 3 (no springs), 4 (excluded), 5 and 1
        {0, -1, 2, false, 1, 2, 3},
        {1, 1, 2, false, 1, 3, 3},
        {1, 1, 3, false, 1, 2, 3},   // past the end: wraps to the start
        {1, -1, 2, false, 1, 3, 3},  // before the start: wraps to the end
        {1, 1, 1, true, 1, 3, 3},    // only member 3 shown
        {0, 1, 1, true, 0, 1, -7},   // none: nothing changed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "springs " << c.springs << " from " << c.from << " dir " << c.direction);
        m.bane_out = c.springs;
        dynview::SectionMemberFilter filter;
        if (c.only_3) {
            filter.shown_only = 1;
            filter.member_shown = shown_3_only;
        }
        std::int32_t found = -1, member = c.from, count = -7;
        STEP_SECTION_MEMBER_STATIC(found, c.direction, filter, member, count, m);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(member, c.member);
        EXPECT_EQ(count, c.count);
    }
}

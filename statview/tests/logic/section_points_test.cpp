// The section points a member offers Statview's section windows, by its
// element's member model: fibre members 2 or 3, plastic-hinge members only
// with the spring output switch, an arbitrary member by its internal
// elements (a fibre element two, an isolator elastic element one only with
// the switch, any other one), nothing for an excluded member or member 0.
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

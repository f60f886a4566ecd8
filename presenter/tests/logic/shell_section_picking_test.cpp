// The solid display's scale, the section positions of a member and the
// stepping of the section window's member, on stores built in the test.
#include <gtest/gtest.h>

#include <vector>

#include "presenter/shell/section_picking.h"

namespace {

using dynview::DynResultStore;

// Members 1..n, member m on element m, element types as given.
DynResultStore store_of(const std::vector<int>& types)
{
    DynResultStore s;
    auto& m = s.model;
    m.member_count = static_cast<int>(types.size());
    m.display_member_count = m.member_count;
    m.element_count = m.member_count;
    m.allocate();
    for (std::size_t k = 1; k <= types.size(); ++k) {
        m.member_element(k) = static_cast<int>(k);
        m.member_group(k) = 1;
        m.element_model_type(k) = types[k - 1];
    }
    return s;
}

TEST(ShellSectionPicking, StructureExtent)
{
    std::vector<float> xyz = {-10, 0, 0, 8, 0, 0};
    float scale = -1.0f;
    dynview::STRUCTURE_EXTENT(scale, 2, Mat1<const float>(xyz.data(), 3, 2), {0, 0, 0}, 2.0f);
    EXPECT_FLOAT_EQ(scale, 0.2f);
    dynview::STRUCTURE_EXTENT(scale, 0, Mat1<const float>(xyz.data(), 3, 0), {0, 0, 0}, 2.0f);
    EXPECT_FLOAT_EQ(scale, 0.003f);
    std::vector<float> centre_only = {1, 2, 3};
    dynview::STRUCTURE_EXTENT(scale, 1, Mat1<const float>(centre_only.data(), 3, 1), {1, 2, 3}, 2.0f);
    EXPECT_FLOAT_EQ(scale, 0.0f);
}

TEST(ShellSectionPicking, SectionPositionsByElementType)
{
    DynResultStore s = store_of({11, 12, 13, 31, 32, 33, 1, 51});
    // Model 51: kinds 1, 2, 2, 4 and four items on the element.
    s.arbitrary.arbitrary_model_kinds[0] = {1, 2, 2, 4};
    s.model.section_refs(1, 8) = 1;
    s.model.section_refs(2, 8) = 4;
    struct Row {
        int member, springs, count;
    };
    const Row rows[] = {
        {1, 0, 2}, {2, 0, 3}, {3, 0, 2}, {4, 0, 0}, {5, 0, 0}, {5, 1, 3}, {4, 1, 2},
        {6, 1, 2}, {7, 1, 0}, {8, 0, 2}, {8, 1, 3}, {0, 1, 0}, {9, 1, 0},
    };
    for (const Row& r : rows) {
        s.stress_output_19 = r.springs;
        int count = -1;
        dynview::COUNT_SECTION_POINTS(r.member, count, s);
        EXPECT_EQ(count, r.count) << "member " << r.member << " springs " << r.springs;
    }
    // No stress output: nothing, whatever the type.
    s.model.member_output(2) = 1;
    int count = -1;
    dynview::COUNT_SECTION_POINTS(2, count, s);
    EXPECT_EQ(count, 0);
}

TEST(ShellSectionPicking, NextMemberWrapsAndSkips)
{
    DynResultStore s = store_of({1, 11, 1, 1, 1, 1, 1, 1, 1, 12});
    dynview::SectionMemberFilter all;
    int done = 0, current = 1, count = -1;
    dynview::NEXT_SECTION_MEMBER(done, -1, all, current, count, s);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(current, 10);
    EXPECT_EQ(count, 3);
    dynview::NEXT_SECTION_MEMBER(done, 1, all, current, count, s);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(count, 2);
    // Member 10 hidden: from 2 forward, round to 2 again.
    std::vector<std::int32_t> shown(10, 1);
    shown[9] = 0;
    dynview::SectionMemberFilter visible{0, {}, 1, shown};
    current = 2;
    dynview::NEXT_SECTION_MEMBER(done, 1, visible, current, count, s);
    EXPECT_EQ(current, 2);
    // Group 1 hidden: every member skipped, the count untouched, the
    // current member back where it started.
    std::vector<std::int32_t> groups = {0};
    dynview::SectionMemberFilter no_group{1, groups, 0, {}};
    current = 4;
    count = 7;
    dynview::NEXT_SECTION_MEMBER(done, 1, no_group, current, count, s);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(current, 4);
    EXPECT_EQ(count, 7);
}

TEST(ShellSectionPicking, NoMemberWithSectionsStaysAfterOneCycle)
{
    DynResultStore s = store_of({1, 1, 1});
    int done = 0, current = 2, count = -1;
    dynview::NEXT_SECTION_MEMBER(done, 1, {}, current, count, s);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(count, 0);
}

}  // namespace

namespace {

TEST(ShellSectionPicking, SectionMessageAndPosition)
{
    int member = 0, position = 0;
    dynview::SECTION_MEMBER_OF_MESSAGE(1232, 1502, member, position);
    EXPECT_EQ(member, 123);
    EXPECT_EQ(position, 2);
    dynview::SECTION_MEMBER_OF_MESSAGE(17, 1000003, member, position);
    EXPECT_EQ(member, 17);
    EXPECT_EQ(position, 3);
    // Positions count from 0: the count itself is past the last one.
    EXPECT_EQ(dynview::CLAMP_SECTION_POSITION(2, 3), 2);
    EXPECT_EQ(dynview::CLAMP_SECTION_POSITION(3, 3), 0);
    EXPECT_EQ(dynview::CLAMP_SECTION_POSITION(5, 3), 0);
    EXPECT_EQ(dynview::CLAMP_SECTION_POSITION(-1, 3), 0);
}

}  // namespace

// The element listing and the group-wise member deletion.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "modelwork/store/element_listing.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/text/text.h"
#include "structure/model/member_code.h"

namespace {

namespace fs = std::filesystem;
using testkit::lines_of;
using testkit::read_file;
using testkit::scratch;

TEST(ElementListing, ElementsSectionsAndLongSectionLists)
{
    const fs::path dir = scratch();
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    s.counts.n_element = 3;
    s.counts.n_element_ref = 120;
    s.counts.n_fiber_section = 1;
    mw::alloc_model_arrays(s, 0);
    s.element(1).m_type = 1;
    std::strcpy(s.element(1).name, "C1");
    std::strcpy(s.element(1).description, "柱 H-400x200x8x13");
    std::strcpy(s.element(1).label, "SN400B");
    s.element(1).shape_form = 3;
    s.element(2).m_type = 55;
    // References 1 and 120 make this element's list cover the whole reference array, long enough
    // to need continuation lines.
    s.element(2).refs[0] = 1;
    s.element(2).refs[1] = 120;
    for (int k = 0; k < 120; ++k) s.element_ref_array[std::size_t(k)] = k % 7;
    s.element(3).m_type = 12;
    // State -1 marks the element as deleted while its record stays in place. Its middle reference
    // is left at 0 to show that a gap in the list is printed and not closed up.
    s.element(3).state = -1;
    s.element(3).refs[0] = 1;
    s.element(3).refs[2] = 1;
    s.fiber_section_array[0].values[0] = 4.0f;
    s.fiber_section_array[0].values[20] = 2.5f;
    int result = -9;
    const std::string path = mw::element_listing_path(dir.string() + "/");
    ASSERT_TRUE(mw::WRITE_ELEMENT_LISTING(s, result, path).ok());
    EXPECT_EQ(result, 0);
    const auto lines = lines_of(read_file(path));
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(lines[1], "                 要素データ一覧");
    EXPECT_EQ(lines[6], recio::format("(I6,I10,I7,5X,A,A,I6,I6,3X,A,4X,I6)", 1, 0, 1, "C1      ",
                                      text::fixed("柱 H-400x200x8x13", 26), 3, 0, text::fixed("SN400B", 14), 0));
    // 120 numbers: 50, 50 and 20, the continuations after 85 blanks.
    EXPECT_EQ(lines[7].size(), 95u + 50u * 6u);
    EXPECT_EQ(lines[8].size(), 85u + 50u * 6u);
    EXPECT_EQ(lines[8].substr(0, 85), std::string(85, ' '));
    EXPECT_EQ(lines[9].size(), 85u + 20u * 6u);
    EXPECT_EQ(lines[10].substr(6, 10), "        -1");   // the deleted element is listed
    EXPECT_EQ(lines[10].substr(95), "     1     0     1");
    EXPECT_EQ(lines[15], "                 特殊断面データ一覧");
    EXPECT_EQ(lines[20].substr(0, 23), "   1   0          4.000");
    // The value at index 20 closes the second line of the section's record.
    EXPECT_EQ(lines[21].substr(lines[21].size() - 12), "       2.500");

    mw::ModelStore empty;
    mw::init_growth_steps(empty.counts);
    mw::alloc_model_arrays(empty, 0);
    const std::string none = (dir / "none").string();
    ASSERT_TRUE(mw::WRITE_ELEMENT_LISTING(empty, result, none).ok());
    // An empty model is no error: the call still returns ok, and only result -1 tells the caller
    // that no file was made.
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(fs::exists(none));
}

TEST(GroupDeletion, ByGroupAndKind)
{
    auto model = [] {
        mw::ModelStore s;
        mw::init_growth_steps(s.counts);
        s.counts.n_member = 6;
        mw::alloc_model_arrays(s, 0);
        // Members 4 and 5 share kind 8 but differ in group, and members 1 and 6 share kind 1, so a
        // deletion that ignores either the group or the kind removes too many.
        const int kinds[6] = {1, 2, 7, 8, 8, 1};
        const int groups[6] = {3, 3, 3, 3, 4, 0};
        for (int m = 1; m <= 6; ++m) {
            dyn::ENCODE_MEMBER_CODE(s.member(m).code, 1, 1, 0, 1, kinds[m - 1]);
            s.member(m).group = groups[m - 1];
        }
        return s;
    };
    struct Case { int group, choice; std::vector<int> gone; };
    // The choice is a list position and not the kind code: choice 7 removes kind 8, choice 3 kind
    // 1 and choice 1 kind 2, while choice 0 takes every kind. Group 0 is a group like the others
    // and not a wildcard, so it removes member 6 alone.
    const Case cases[] = {
        {3, 0, {1, 2, 3, 4}},
        {3, 7, {4}},          // "床置換部材": the floor replacement member, not the wall
        {3, 3, {1}},          // "柱"
        {3, 1, {2}},          // "X方向はり"
        {0, 0, {6}},
        {9, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.group << " " << k.choice);
        // Deletion changes the store, so each case starts from a new one.
        mw::ModelStore s = model();
        int deleted = 0;
        mw::DELETE_GROUP_MEMBERS(s, k.group, k.choice, deleted);
        EXPECT_EQ(deleted, int(k.gone.size()));
        for (int m = 1; m <= 6; ++m) {
            const bool gone = std::find(k.gone.begin(), k.gone.end(), m) != k.gone.end();
            // A deleted member is only marked with state -1 and keeps its number, which lets the
            // loop still address all six.
            EXPECT_EQ(s.member(m).state, gone ? -1 : 0) << m;
        }
        // Deleted members are passed over the second time.
        int again = 0;
        mw::DELETE_GROUP_MEMBERS(s, k.group, k.choice, again);
        EXPECT_EQ(again, 0);
    }
    // A count of 0 selects a sentence of its own; other counts are put between the brackets.
    EXPECT_EQ(mw::group_deletion_message(0), " 該当する部材は存在しません。");
    EXPECT_EQ(mw::group_deletion_message(4), "削除した部材は[4]です。");
}

}  // namespace

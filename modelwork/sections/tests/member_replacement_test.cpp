// The element replacement of a group of members on a small store with
// hand-made member codes: what each filter keeps, that counting changes
// nothing, and what replacing leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "modelwork/sections/member_replacement.h"
#include "structure/model/member_code.h"

namespace {

std::int32_t code(int kind, int storey, int x_line, int y_line)
{
    std::int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, y_line, x_line, 0, storey, kind);
    return c;
}

TEST(ReplaceMemberElements, FiltersCountAndReplace)
{
    // Members of element 3: an X beam (kind 2) of storey 2 on X line 1, Y
    // line 4; a column (kind 1) of storey 2 on X line 5, Y line 4; a plain
    // number; a deleted X beam; and an X beam of element 4.
    std::vector<mw::MemberRecord> members(6);
    const std::int32_t codes[5] = {code(2, 2, 1, 4), code(1, 2, 5, 4), 123, code(2, 2, 1, 4), code(2, 2, 1, 4)};
    const int elements[5] = {3, 3, 3, 3, 4};
    for (int k = 0; k < 5; ++k) members[std::size_t(k)].code = codes[k], members[std::size_t(k)].element = elements[k];
    members[3].state = -1;
    mw::ModelCounts counts;
    counts.n_member = 5;
    counts.n_element = 4;
    const std::vector<mw::ElementRecord> four(4);
    struct Case { int kind, storey_mode, storey, line_mode, line; int count; };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 3},   // every live member of element 3
        {1, 0, 0, 0, 0, 1},   // X beams
        {3, 0, 0, 0, 0, 1},   // columns
        {2, 0, 0, 0, 0, 0},   // Y beams
        {0, 1, 2, 0, 0, 2},   // storey 2 (the plain number has parts 0)
        {0, 1, 0, 0, 0, 1},   // storey 0: the plain number
        {0, 0, 0, 1, 5, 1},   // X line 5
        {0, 0, 0, 2, 4, 2},   // Y line 4
        {1, 1, 2, 1, 1, 1},   // all three
        {9, 0, 0, 0, 0, 0},   // a kind the table does not name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.storey_mode << " " << c.line_mode);
        int count = -2;
        const int r = mw::REPLACE_MEMBER_ELEMENTS(counts, members, four, 0, 3, 9, count, c.kind, c.storey_mode, c.storey,
                                                  c.line_mode, c.line);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(r, c.count);
    }
    for (const auto& m : members) EXPECT_NE(m.element, 9);   // counting changes nothing

    int count = 0;
    EXPECT_EQ(mw::REPLACE_MEMBER_ELEMENTS(counts, members, four, 1, 3, 9, count, 3, 0, 0, 0, 0), 1);
    EXPECT_EQ(members[1].element, 9);
    EXPECT_EQ(members[0].element, 3);
    EXPECT_EQ(members[3].element, 3);   // deleted: untouched
    EXPECT_EQ(members[4].element, 4);

    // A model without members or without elements: -1, count 0.
    counts.n_member = 0;
    EXPECT_EQ(mw::REPLACE_MEMBER_ELEMENTS(counts, members, four, 0, 3, 9, count, 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(count, 0);
    counts.n_member = 5;
    counts.n_element = 0;
    EXPECT_EQ(mw::REPLACE_MEMBER_ELEMENTS(counts, members, four, 0, 3, 9, count, 0, 0, 0, 0, 0), -1);
}

}  // namespace

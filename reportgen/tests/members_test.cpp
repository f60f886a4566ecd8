// The reports' member-code decoding against hand-decoded codes.
#include <gtest/gtest.h>

#include "reportgen/core/members.h"

namespace {

TEST(SplitPackedNumberReport, HandDecodedCodes)
{
    struct Case { int32_t code; int x, y, end, story, kind; };
    const Case cases[] = {
        {99999, 0, 0, 0, 0, 0},           // plain member numbers
        {-99999, 0, 0, 0, 0, 0},
        {100000, 0, 0, 0, 1, 5},          // isolator, story 1
        {-12345678, 67, 45, 8, 23, 1},    // column
        {12345678, 67, 45, 8, 23, 2},     // X beam
        {22345678, 67, 45, 8, 23, 3},     // Y beam
        {-22345678, 67, 45, 8, 23, 4},    // brace
        {-5012345, 34, 12, 5, 50, 5},     // negative with leading part 0: isolator
        {-32345671, 67, 45, 1, 23, 6},    // shear-type
        {-42345678, 67, 45, 8, 23, 7},    // wall
        {-52345678, 67, 45, 8, 23, 8},    // floor replacement
        {32345678, 67, 45, 8, 23, 0},     // leading part 3: no kind, parts kept
        {42345678, 67, 45, 8, 23, 0},
        {52345678, 67, 45, 8, 23, 9},     // TMD
        {62345678, 67, 45, 8, 23, 10},    // damper
        {72345678, 67, 45, 8, 23, 8},     // beyond 6
        {82345678, 67, 45, 8, 23, 8},
        {-62345678, 67, 45, 8, 23, 8},    // below -5
    };
    for (const Case& c : cases) {
        int x = -1, y = -1, end = -1, story = -1, kind = -1;
        rg::SPLIT_PACKED_NUMBER_REPORT(c.code, x, y, end, story, kind);
        EXPECT_EQ(x, c.x) << c.code;
        EXPECT_EQ(y, c.y) << c.code;
        EXPECT_EQ(end, c.end) << c.code;
        EXPECT_EQ(story, c.story) << c.code;
        EXPECT_EQ(kind, c.kind) << c.code;
    }
}

}  // namespace

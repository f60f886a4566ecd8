// Composite member codes: the worked decodings and encodings of the code's
// digit layout, and every kind's code read back to the parts it was built
// from.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "structure/model/member_code.h"

namespace {

TEST(MemberCode, DecodesTheDigitLayout)
{
    struct Case { std::int32_t code; int kind, storey, x, y, last, cls; };
    const Case cases[] = {
        {99999, -1, 0, 0, 0, 0, 0},        // largest plain number
        {-99999, -1, 0, 0, 0, 0, 0},
        {100000, 5, 1, 0, 0, 0, 0},        // smallest composite: isolator, storey 1
        {-100000, 5, 1, 0, 0, 0, 0},
        {30000000, -1, 0, 0, 0, 0, 0},     // leading part 3 names no kind
        {49999999, -1, 99, 99, 99, 9, 0},
        {90000000, 8, 0, 0, 0, 0, 2},      // leading part 9: outside the table
        {-60000000, 8, 0, 0, 0, 0, 2},
        {10102030, 2, 1, 2, 3, 0, 0},      // X beam
        {-10102034, 1, 1, 2, 3, 4, 0},     // column
        {-40203041, 7, 2, 3, 4, 1, 1},     // wall
        {-50203041, 8, 2, 3, 4, 1, 2},     // floor replacement
        {80100000, 12, 1, 0, 0, 0, 0},
        {INT32_MIN, 8, 74, 83, 64, 8, 2},  // 2147483648: leading -214
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int y = -7, x = -7, last = -7, storey = -7, kind = -7, cls = -7;
        dyn::DECODE_MEMBER_CODE(c.code, y, x, last, storey, kind);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(storey, c.storey);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(last, c.last);
        dyn::MEMBER_CODE_CLASS(c.code, cls);
        EXPECT_EQ(cls, c.cls);
    }
    EXPECT_FALSE(dyn::decode_member_code(-99999).composite);
    EXPECT_TRUE(dyn::decode_member_code(30000000).composite);   // kind -1, yet composite
}

TEST(MemberCode, EncodesKindsAndFoldsTheLastDigit)
{
    struct Case { int kind, storey, x, y, last; std::int32_t code; };
    const Case cases[] = {
        {2, 1, 2, 3, 0, 10102030},
        {1, 1, 2, 3, 4, -10102034},
        {5, 3, 4, 5, 6, -304056},
        {5, 0, 0, 0, 0, 0},
        {5, 0, 4, 5, 6, -4056},           // comes out a plain number
        {0, 1, 2, 3, 4, -10102034},       // unknown kind: the column's leading part
        {13, 1, 2, 3, 4, -10102034},
        {2, 1, 2, 3, 11, 10102030},       // 11 -> 0
        {2, 1, 2, 3, 12, 10102032},       // 12 -> 2
        {2, 1, 2, 3, 10, 10102030},       // 10 -> 0
        {2, 1, 2, 3, 19, 10102039},
        {2, 1, 2, 3, 21, 10102030},
        {2, 1, 2, 3, 1, 10102031},        // 1 stays 1
        {9, 4, 0, 0, 1, 50400001},
        {12, 2, 0, 1, 0, 80200010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " last " << c.last);
        std::int32_t code = 123;
        dyn::ENCODE_MEMBER_CODE(code, c.y, c.x, c.last, c.storey, c.kind);
        EXPECT_EQ(code, c.code);
    }
}

TEST(MemberCode, DecodeOfEncodeGivesThePartsBack)
{
    const int storeys[] = {1, 7, 99};
    const int lines[] = {0, 1, 42, 99};
    for (int kind = 1; kind <= 12; ++kind)
        for (int storey : storeys)
            for (int line : lines)
                for (int last = 0; last <= 9; ++last) {
                    std::int32_t code = 0;
                    const int x = line, y = 99 - line;
                    dyn::ENCODE_MEMBER_CODE(code, y, x, last, storey, kind);
                    const dyn::MemberCodeParts p = dyn::decode_member_code(code);
                    ASSERT_EQ(p.kind, kind) << code;
                    EXPECT_EQ(p.storey, storey) << code;
                    EXPECT_EQ(p.x_line, x) << code;
                    EXPECT_EQ(p.y_line, y) << code;
                    EXPECT_EQ(p.last_digit, last) << code;
                }
}

TEST(MemberCode, KindLabelsAreTheMemberListTexts)
{
    EXPECT_STREQ(dyn::member_kind_label(1), "柱");
    EXPECT_STREQ(dyn::member_kind_label(8), "床置換要素");
    EXPECT_STREQ(dyn::member_kind_label(11), "連結制振要素");
    EXPECT_STREQ(dyn::member_kind_label(12), "");
    EXPECT_STREQ(dyn::member_kind_label(-1), "");
    EXPECT_EQ(std::strlen(dyn::member_kind_label(1)), 2u);   // one double-byte character
}

}  // namespace

TEST(MemberCode, StoreyMembersByKindAndLine)
{
    // Storey 2 of a small model, codes laid out digit by digit: leading
    // part, storey, X line, Y line, last digit.
    const std::int32_t codes[] = {
        -10203011,   // 1 column, X line 3, Y line 1, the part that carries the shear
        -10203012,   // 2 the column's second part
        -20201021,   // 3 brace, X line 1, Y line 2
        60200051,    // 4 damper, Y line 5
        10200000,    // 5 X beam
        12345,       // 6 a plain number
        -10303011,   // 7 a column of storey 3
    };
    constexpr unsigned COLUMNS = 1u << 1, BRACES = 1u << 4, DAMPERS = 1u << 10;
    struct Case { unsigned kinds; dyn::StoreyLine line; std::vector<std::int32_t> taken; };
    const Case cases[] = {
        {COLUMNS, {}, {1, -2}},
        {COLUMNS | BRACES, {true, 0, 1}, {1, -2}},   // along the Y line 1
        {COLUMNS | BRACES, {true, 1, 1}, {3}},       // on the X line 1
        {DAMPERS, {}, {4}},
        {COLUMNS | BRACES | DAMPERS, {true, 2, 1}, {}},   // no such direction
        {~0u, {}, {1, -2, 3, 4, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        std::vector<std::int32_t> out(8, 0);
        const int n = dyn::select_storey_members(codes, 7, 2, c.kinds, c.line, out);
        ASSERT_EQ(n, int(c.taken.size()));
        EXPECT_EQ(std::vector<std::int32_t>(out.begin(), out.begin() + n), c.taken);
        EXPECT_EQ(dyn::select_storey_members(codes, 7, 2, c.kinds, c.line, {}), n);   // counting only
    }
    // A list shorter than the count is filled as far as it goes; a member
    // count beyond the codes reads no further.
    std::int32_t one[1] = {0};
    EXPECT_EQ(dyn::select_storey_members(codes, 7, 2, COLUMNS, {}, one), 2);
    EXPECT_EQ(one[0], 1);
    EXPECT_EQ(dyn::select_storey_members(std::span<const std::int32_t>(codes, 2), 100, 2, COLUMNS, {}, {}), 2);
}

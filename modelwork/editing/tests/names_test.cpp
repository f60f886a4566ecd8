// Names and titles cut on whole characters: 4-byte name fields with their
// NUL, 80-byte title lines, and the title line count.
#include <cstring>

#include <gtest/gtest.h>

#include "modelwork/editing/names.h"

namespace {

using namespace mw;

TEST(ShortNames, FourBytesOnAWholeCharacter)
{
    struct Case { const char* text; const char* stored; } cases[] = {
        {"X1", "X1"}, {"X1234", "X123"}, {"Ｘ１Ａ", "Ｘ１"}, {"ABＣ", "ABＣ"}, {"ABCＤ", "ABC"}, {"", ""},
    };
    for (const Case& c : cases) {
        char field[5];
        std::memset(field, 'z', sizeof field);
        store_short_name(field, c.text);
        EXPECT_STREQ(field, c.stored) << c.text;
        EXPECT_EQ(field[4], '\0');
    }
    // Straight into a record's field.
    GridLineRecord line;
    store_short_name(line.label, "Y12345");
    EXPECT_STREQ(line.label, "Y123");
}

TEST(StructureTitle, LinesCutOnACharacterAndCounted)
{
    ModelStore s;
    // 79 single bytes and a double-byte character: the cut at 80 would split it.
    const std::string first = std::string(79, 'a') + "漢字";
    ASSERT_TRUE(store_structure_title(s, {first, "second"}, 3));
    EXPECT_EQ(s.counts.title_count, 3);
    ASSERT_EQ(s.structure_title.size(), 3u);
    EXPECT_EQ(s.structure_title[0], std::string(79, 'a') + " ");
    EXPECT_EQ(s.structure_title[1], "second" + std::string(74, ' '));
    EXPECT_EQ(s.structure_title[2], std::string(80, ' '));
    EXPECT_FALSE(store_structure_title(s, {}, 9));
    EXPECT_FALSE(store_structure_title(s, {}, -1));
    EXPECT_EQ(s.counts.title_count, 3);
}

}  // namespace

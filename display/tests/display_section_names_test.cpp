// Section names rewritten into comma lists, byte for byte, and what the
// dimension parser then reads from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/section_names.h"
#include "display/section_sizes.h"

using namespace dyn::disp;

namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }
std::string commas(std::size_t n) { return std::string(n, ','); }

}  // namespace

TEST(SectionNames, RewrittenByteForByte)
{
    struct Case { std::string name, list; };
    const Case cases[] = {
        {"H-400x200x8x13", blanks(2) + "400,200,8,13" + commas(12)},
        {"□-200×200×9", blanks(3) + "200,200,9" + commas(14)},   // box and times sign: two bytes each
        {"BOX-300X300X12", blanks(4) + "300,300,12" + commas(12)},
        {"P-216.3Ｘ8.2", blanks(2) + "216.3,8.2" + commas(15)},
        {"W-300x150", blanks(2) + "300,150" + commas(17)},
        {"400x200", commas(26)},                                  // no '-': nothing before the commas
        {"", commas(26)},
        {"H-1x2x3x4x5x6x7x8x9x10x11x12", blanks(2) + "1,2,3,4,5,6,7,8,9,10,11,"},   // cut at 26 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = section_name_as_list(c.name);
        EXPECT_EQ(out.size(), 26u);
        EXPECT_EQ(out, c.list);
    }
    // "×" is the two bytes 81 7E: one comma in its place, the name one byte shorter.
    EXPECT_EQ(std::string("×"), "\x81\x7E");
    // A trail byte that reads as 'X' (0x58) is part of its character, not a sign.
    const std::string kanji_x = "\x83\x58";   // a katakana whose trail byte is 'X'
    EXPECT_EQ(section_name_as_list("A-" + kanji_x + "1x2"), blanks(2) + kanji_x + "1,2" + commas(19));
}

TEST(SectionNames, NormaliseSetsTheTeeShapeAndFeedsTheParser)
{
    std::vector<MemberSection> s(4);
    s[0].shape = 3;
    s[0].name = "H-400x200x8x13";
    s[1].shape = 4;
    s[1].name = "W-300x150";
    s[2].shape = 1;
    s[2].name = "w-1";
    s[3].shape = 3;
    s[3].name = "H-9x9x9x9";   // beyond the count: left as it is
    for (auto& r : s) r.name.resize(26, ' ');
    NORMALISE_SECTION_NAMES(3, s);
    EXPECT_EQ(s[0].shape, 3);
    EXPECT_EQ(s[1].shape, 6);
    EXPECT_EQ(s[2].shape, 6);
    EXPECT_EQ(s[3].name.substr(0, 9), "H-9x9x9x9");
    PARSE_SECTION_SIZES(1, s);
    // H section: depth, width, web and flange, each times 0.1.
    EXPECT_FLOAT_EQ(s[0].word(12), 40.0f);
    EXPECT_FLOAT_EQ(s[0].word(11), 20.0f);
    EXPECT_FLOAT_EQ(s[0].word(13), 0.8f);
    EXPECT_FLOAT_EQ(s[0].word(14), 1.3f);

    std::vector<MemberSection> none(1);
    NORMALISE_SECTION_NAMES(5, none);   // a count beyond the table reads what it holds
    EXPECT_EQ(none[0].name, commas(26));
}

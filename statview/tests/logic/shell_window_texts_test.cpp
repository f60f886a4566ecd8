// Captions and status texts of Statview's result windows, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "statview/shell/window_texts.h"

namespace {

using statview::GetWindowCaption;
using statview::SetStatusText;
using statview::StatusArgs;

// An unknown code yields a string of one blank, not an empty one, so the rows for 19, 20, -1 and
// 44 fail if the lookup returns "". The captions open with two blanks, and those blanks are
// compared too.
TEST(StatviewCaption, CodeGivesItsCaptionAndOthersOneBlank)
{
    struct Case { int code; const char* text; };
    const Case cases[] = {
        {0, "  Optional Window"},
        {1, "  Structure Window"},
        {2, "  Linear Buckling Mode Window"},
        {3, "  Relationship of Load and Displacement"},
        {8, "  Node Displacement for Load Steps"},
        {14, "  Static Load History Graph of Plastic Function and Member Stress in Memory"},
        {18, "  Stress and Strain of Member's Section"},
        {33, "  Stress and Strain of Member's Section"},   // the text of 18
        {32, "  Stress and Strain of Member's Fibers"},
        {39, "  Time History Graph of Energy"},
        {43, "  Time History of Member Stresses ( Nx, My and Mz) "},   // the trailing blank is the text's
        // No caption: the spring item's 19, the gaps and outside the table.
        {19, " "}, {20, " "}, {31, " "}, {35, " "}, {37, " "}, {40, " "}, {-1, " "}, {44, " "},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed code tells which row
    // failed.
    for (const Case& c : cases) EXPECT_EQ(GetWindowCaption(c.code), c.text) << c.code;
    // "Φ" is the two bytes 83 B3 of the Japanese character set.
    EXPECT_EQ(GetWindowCaption(15), "  Static Load History of Plastic Function and Member Stress(\x83\xb3, Nx/Np, My/Myp and "
                                    "Mz/Mzp)");
    // The expected text is built from the result for code 15, which the check above pins to a
    // literal. The two captions may differ only in the ending.
    EXPECT_EQ(GetWindowCaption(12), GetWindowCaption(15) + " in Memory");
}

// An argument outside its range blanks the whole text, not just the word it selects. With code 3,
// second = 2 gives "Y direction", while 0 and 4 give " ".
TEST(StatviewStatus, CodeFormatsItsArguments)
{
    // Fields a row does not name keep the defaults of StatusArgs. Designated initialisers must
    // follow the order in which the struct declares its fields.
    struct Case { int code; StatusArgs args; const char* text; };
    // Where a digit follows an escaped byte the literal is split, as in "\x81\x46" "4  ". Joined,
    // the 4 would be read as one more hex digit of the escape and the bytes would change.
    const Case cases[] = {
        {0, {}, " Please push the right button and select properties, finally select options."},
        {1, {.text = "as given"}, "as given"},
        {2, {.first = 3, .value = 252.91700000}, " Linear Buckling Mode Number: 3  Load factor: 252.917  "},
        {3, {.first = 12, .second = 2}, " Relationship of Load and Displacement (Point No. 12  : Y direction)"},
        {3, {.first = 12, .second = 0}, " "}, {3, {.first = 12, .second = 4}, " "},
        {8, {.first = 7, .second = 3}, " Displacements for Load Steps (Point No. 7  : UD direction)"},
        // The members' count is printed first.
        {14, {.first = 5, .second = 9, .third = 4},
         " Stress Graph of 4 Members (5 - 9)  Red: Plastic function  White: Nx/Np  Blue: My/Mp  Yellow: Mz/Mp"},
        {17, {.first = 5, .second = 9, .third = 4},
         " Stress Graph of 4 Members (5 - 9)  Red: Plastic function  White: Nx/Np  Blue: My/Myp  Yellow: Mz/Mzp"},
        {18, {.first = 6, .second = 1}, " Number of Member : 6   j end of member  "},
        {33, {.first = 6, .second = 2}, " Number of Member : 6   center of member  "},
        {33, {.first = 6, .second = 3}, " "},
        {32, {.first = 6, .second = 2, .third = 11}, " Number of Member : 6   Fiber No. : 11   center of member "},
        {34, {.first = 2, .second = 3, .third = 1}, " Y direction : Floor : 2   Street : 3  "},
        {34, {.first = 2, .second = 3, .third = 2}, " "},
        {38, {.first = 4, .second = 2, .third = 8}, " Number of Member : 4   Spring No. : 8   Position No. :  2"},
        // Full-width blank 81 40 and the long vowel mark 81 5B.
        {40, {.first = 4, .second = 2}, " \x92\x66\x96\xca\x89\x9e\x97\xcd\x81\x40\x95\x94\x8d\xde\x81\x46" "4  "
                                        "\x97\x76\x91\x66\x88\xca\x92\x75\x81\x46" "2"},
        {41, {.first = 1, .second = 2, .third = 3}, " 応力ー歪　部材：1  要素位置：2　ファイバー番号：3"},
        {19, {.first = 1}, " "}, {25, {}, " "}, {44, {}, " "}, {-3, {}, " "},
    };
    for (const Case& c : cases) EXPECT_EQ(SetStatusText(c.code, c.args), c.text) << c.code;
    // The row for code 41 is typed in Japanese characters, so its bytes depend on the character
    // set the compiler gives to literals. This check fails if that set is not the one the escaped
    // rows spell out.
    EXPECT_EQ(std::string("ー　"), "\x81\x5b\x81\x40");
}

// Second selects the position word, 0 to 4 for Left, Center, Right, Left Joint and Right Joint;
// anything else gives one blank whatever the ratio.
TEST(StatviewStatus, MemberTextsByPositionAndRatioSwitch)
{
    // Codes 12 and 15 share this text at the left end with ratios on.
    const std::string on_left = " Stress for Load Steps (Member No. 9  : Left)  Red: Plastic function  Blue: Nx/Np  "
                                "Yellow: My/Myp  Black: Mz/Mzp";
    // Shared by the rows with ratios off: 0, 0.999 and NaN, which compares unequal to 1.
    const std::string off_joint = " Stress for Load Steps (Member No. 9  : Right Joint)  Red: Plastic function  Blue: "
                                  "Nx  Yellow: My  Black: Mz";
    struct Case { int code; int position; float ratio; std::string text; };
    const Case cases[] = {
        {15, 0, 1.0f, on_left},
        {12, 0, 1.0f, on_left},
        // The right end of code 12 with ratios ends in "Mz/Mp"; code 15 does not.
        {12, 2, 1.0f, " Stress for Load Steps (Member No. 9  : Right)  Red: Plastic function  Blue: Nx/Np  Yellow: "
                      "My/Myp  Black: Mz/Mp"},
        {15, 2, 1.0f, " Stress for Load Steps (Member No. 9  : Right)  Red: Plastic function  Blue: Nx/Np  Yellow: "
                      "My/Myp  Black: Mz/Mzp"},
        {12, 4, 0.0f, off_joint},
        {15, 4, 0.999f, off_joint},   // only exactly 1 turns the ratios on
        {15, 4, std::nanf(""), off_joint},
        {12, 5, 1.0f, " "}, {15, -1, 0.0f, " "},
        {13, 1, 1.0f, " Relationships of Nx/Np and M/Mp (Member No. 9  : Center)  Red: Nx/Np and My/Myp  Black: Nx/Np "
                      "and Mz/Mzp Yellow: My/Myp and Mz/Mzp"},
        {16, 3, 0.0f, " Relationships of Nx and M (Member No. 9  : Left Joint)  Red: Nx and My  Black: Nx and Mz "
                      "Yellow: My and Mz"},
        {16, 7, 1.0f, " "},
    };
    // The member number is fixed at 9, which the expected texts contain. Position and ratio are
    // printed because several rows share a code.
    for (const Case& c : cases)
        EXPECT_EQ(SetStatusText(c.code, {.first = 9, .second = c.position, .ratio = c.ratio}), c.text)
            << c.code << " position " << c.position << " ratio " << c.ratio;
}

}  // namespace

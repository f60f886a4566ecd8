// Captions, status texts and the title cut of the result windows.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "presenter/shell/window_texts.h"

namespace {

using dynview::CutTitleAtBlanks;
using dynview::GetWindowCaption;
using dynview::StatusText;
using dynview::StatusValues;

TEST(WindowCaption, IndexGivesItsTextAfterOneBlank)
{
    struct Case { int index; const char* text; };
    const Case cases[] = {
        {0, "   Option Window"},
        {1, "   Structure Window"},
        {16, "   History Graph of Axial Stress "},
        {17, "   History Graph of Axial Stress "},                 // the same text as 16
        {31, "   Mode Deconposition of Deformations"},
        {40, "   Stress and Strain of Member's Section"},          // the text of 33
        {43, "   Time History of Member Stresses ( Nx, My and Mz) "},
        {-1, " "}, {44, " "},
    };
    for (const Case& c : cases) EXPECT_EQ(GetWindowCaption(c.index), c.text) << c.index;
    EXPECT_EQ(GetWindowCaption(41), GetWindowCaption(32));
    // "Φ" is the two bytes of the Japanese character set.
    EXPECT_NE(GetWindowCaption(12).find("\x83\xb3"), std::string::npos);
}

TEST(CutTitleAtBlanks, CutsAtTheSeventhBlankOfARunOrAfter200Bytes)
{
    EXPECT_EQ(CutTitleAtBlanks("ABC          "), " ABC      ");   // ten blanks: six stay
    EXPECT_EQ(CutTitleAtBlanks("A B  C"), " A B  C");              // no long run: whole
    EXPECT_EQ(CutTitleAtBlanks(""), " ");
    EXPECT_EQ(CutTitleAtBlanks("      X"), "      ");             // the added blank is the seventh
    const std::string long_title(250, 'x');
    EXPECT_EQ(CutTitleAtBlanks(long_title), " " + std::string(199, 'x'));
    // A double-byte character across byte 200 is left out whole.
    const std::string kanji = std::string(198, 'x') + "度";
    EXPECT_EQ(CutTitleAtBlanks(kanji), " " + std::string(198, 'x'));
}

TEST(StatusText, FormatsBySelectorAndOneBlankOutsideTheTable)
{
    struct Case { int index; StatusValues v; const char* text; };
    const Case cases[] = {
        {1, {.text = "FRAME3      title       "}, "  FRAME3      title      "},
        {2, {.member = 3, .a = 0, .b = 1}, " 解析途中固有値問題：Mode Number: 3  Output Number: 0"},
        {2, {.member = 3, .b = 3}, " "},
        {3, {.member = 0, .value = 1.5f},
         " Maximum Displacements on Response (Maximum Displacement:        1.500 ) of every analysis step (max_d)"},
        {4, {.member = 1, .a = 0, .value = 0.25f}, " Plastic Function (Maximum Value :   0.2500 )"},
        {4, {.member = 2}, " "},
        {5, {.text = "EL CENTRO", .incidence_angle = 30.0f}, " 水平入射角度（ｘ方向）:  30.00度  [  EL CENTRO ])"},
        {7, {.text = "UD"}, " 上下動地震波:  [  UD ])"},
        {8, {.member = 12, .a = 2, .b = 1}, " Velocity wave (Point No. 12  : Y direction)"},
        {8, {.member = 12, .a = 0, .b = 1}, " "},
        {12, {.member = 5, .a = 4, .value = 1.0f},
         " Stress wave (Member No. 5  : Right Joint)  Red: Plastic function  Blue: Nx/Np  Yellow: My/Myp  Black: Mz/Mzp"},
        {12, {.member = 5, .a = 1, .value = 0.0f}, " Stress wave (Member No. 5  : Center)  Blue: Nx  Yellow: My  Black: Mz"},
        {18, {.member = 1, .a = 9, .b = 9, .value = 2.0f},
         " Stress Graph of 9 Members (1 - 9)  Red: Plastic function  White: Nx  Blue: My  Yellow: Mz"},
        {25, {}, " "},
        {34, {.member = 2, .a = 3, .b = 1}, " Y direction : Floor : 2   Street : 3  "},
        {41, {.member = 7, .a = 1, .b = 15}, " 応力ー歪　部材：7  要素位置：1　ファイバー番号：15"},
        {44, {}, " "},
    };
    for (const Case& c : cases) EXPECT_EQ(StatusText(c.index, c.v), c.text) << c.index;
}

// The maxima window names the largest swing of either side with its sign:
// extremes 0..3 hold the largest columns' value of largest magnitude, 4..7
// the smallest columns'.
TEST(MaximumResponseValue, LargestMagnitudeOfBothSidesWithItsSign)
{
    struct Case { std::array<float, 8> extremes; int q; float value; };
    const Case cases[] = {
        {{10.23f, 0, 0, 0, -10.42f, 0, 0, 0}, 0, -10.42f},   // the negative swing is larger
        {{10.5f, 0, 0, 0, -10.42f, 0, 0, 0}, 0, 10.5f},
        {{0, 3.0f, 0, 0, 0, -3.0f, 0, 0}, 1, 3.0f},          // as large: the largest columns'
        {{0, 0, 0, -2.0f, 0, 0, 0, -5.0f}, 3, -5.0f},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 4, 0.0f},                 // no such kind
    };
    for (const Case& c : cases) EXPECT_EQ(dynview::MaximumResponseValue(c.extremes, c.q), c.value) << c.q;
    // Fewer extremes than the file gives: only what is there.
    const float four[4] = {0, 0, 7.0f, 0};
    EXPECT_EQ(dynview::MaximumResponseValue(four, 2), 7.0f);
}

}  // namespace

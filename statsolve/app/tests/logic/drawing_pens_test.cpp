// The drawings' pens and font as data.
#include "statsolve/app/logic/drawing_pens.h"

#include <gtest/gtest.h>

#include <string>

using namespace statsolve::app;

// Green and blue climb by 5 a pen up to white at index 50, then red and green fall by 5: index 49
// gives 5 x 50 = 250, index 99 gives 255 - 5 x 49 = 10. Both ends stop at 5, not 0.
TEST(DrawingPens, ScaleRunsFromRedThroughWhiteToBlue)
{
    const auto pens = pen_scale_101();
    struct Row { int index; PenSpec pen; };
    const Row rows[] = {
        {0, {255, 5, 5, 1}},        // nearly pure red
        {1, {255, 10, 10, 1}},
        {49, {255, 250, 250, 1}},   // nearly white
        {50, {255, 255, 255, 1}},   // white
        {51, {250, 250, 255, 1}},
        {99, {10, 10, 255, 1}},
        {100, {5, 5, 255, 1}},      // nearly pure blue
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(pens[static_cast<std::size_t>(r.index)], r.pen);
    }
    // The rows above sample seven pens; the width is checked on the whole scale.
    for (const PenSpec& p : pens) EXPECT_EQ(p.width, 1);
}

TEST(DrawingPens, NamedPensAndFont)
{
    const auto& pens = named_pens();
    struct Row { NamedPen pen; PenSpec spec; };
    const Row rows[] = {
        {PEN_WHITE_1, {255, 255, 255, 1}}, {PEN_RED_1, {255, 0, 0, 1}}, {PEN_RED_3, {255, 0, 0, 3}},
        {PEN_YELLOW_2, {255, 255, 0, 2}}, {PEN_BLACK_1, {0, 0, 0, 1}}, {PEN_BLACK_6, {0, 0, 0, 6}},
        {PEN_SKY_BLUE_2, {0, 100, 255, 2}}, {PEN_SEA_GREEN_2, {0, 255, 150, 2}}, {PEN_NAVY_1, {0, 0, 100, 1}},
        {PEN_DARK_BLUE_1, {0, 0, 220, 1}}, {PEN_BLUE_1, {0, 0, 255, 1}}, {PEN_GREEN_1, {0, 220, 0, 1}},
    };
    // The enumerator is the array index, so reordering either one alone fails here.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pen);
        EXPECT_EQ(pens[static_cast<std::size_t>(r.pen)], r.spec);
    }
    // The black pens must stay consecutive and ordered by width: PEN_BLACK_1 + 3 is 4 wide.
    for (int w = 1; w <= 6; ++w)
        EXPECT_EQ(pens[static_cast<std::size_t>(PEN_BLACK_1 + w - 1)].width, w);
    EXPECT_EQ(pens.size(), 18u);   // white 1, red 3, yellow 2, black 6 and six colours of one width

    const FontSpec& f = font_pgothic_48();
    EXPECT_EQ(f.height, 48);
    EXPECT_EQ(f.width, 0);
    EXPECT_EQ(f.weight, 400);
    EXPECT_FALSE(f.italic || f.underline || f.strike_out);
    EXPECT_EQ(f.charset, 128);
    // Compared as text, not by address; the full-width letters and space are part of the name.
    EXPECT_EQ(std::string(f.face), "ＭＳ　Ｐゴシック");
}

// The cable element's row: the values OK stores and its refusals.
#include <gtest/gtest.h>

#include "modelwork/members/cable_model.h"

namespace {

using Cells = std::array<std::string, mw::kCableColumns>;

// Cells 2 to 6 fill the first five values in order, the last two go to the eleventh and twelfth,
// and all others must be zero.
TEST(CableModel, RowReachesTheElement)
{
    mw::ElementStaging s;
    s.ntype = 7;
    s.e[8] = 9.0f;                                   // cleared: the cable sets every value
    Cells c = {"バイリニア", "20500", "205", "12.5", "100", "-50", "300", "-10"};
    ASSERT_EQ(mw::cable_cells_to_values(c, s), "");
    const float expect[13] = {20500, 205, 12.5f, 100, -50, 0, 0, 0, 0, 0, 300, -10, 0};
    for (int k = 0; k < 13; ++k) EXPECT_EQ(s.e[std::size_t(k)], expect[k]) << k;
    EXPECT_EQ(s.ntype, 7);                           // another type keeps ntype
    c[0] = "スリップバイリニア";
    ASSERT_EQ(mw::cable_cells_to_values(c, s), "");
    EXPECT_EQ(s.ntype, 1);
}

TEST(CableModel, RefusalsLeaveTheElementAlone)
{
    // The model, a middle cell and the last cell are blanked in turn, so a completeness check that
    // stops short at either end would show.
    for (int column : {0, 3, 7}) {
        Cells c = {"バイリニア", "1", "2", "3", "4", "5", "6", "7"};
        c[std::size_t(column)] = "";
        mw::ElementStaging s;
        s.e[0] = 4.0f;
        EXPECT_EQ(mw::cable_cells_to_values(c, s), "!! パラメータが全てセットされていません。\n 再度確認して下さい。");
        EXPECT_EQ(s.e[0], 4.0f);
    }
    // The cells before the bad one are valid numbers, so e[0] staying 0 shows that nothing is
    // stored until the whole row has been read.
    Cells c = {"バイリニア", "1", "2", "x", "4", "5", "6", "7"};
    mw::ElementStaging s;
    EXPECT_NE(mw::cable_cells_to_values(c, s), "");
    EXPECT_EQ(s.e[0], 0.0f);
}

}  // namespace

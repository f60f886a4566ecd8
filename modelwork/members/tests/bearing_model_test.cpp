// The MSS isolator element's row as OK reads it: the values by model and
// property-set kind, and the refusals.
#include <gtest/gtest.h>

#include <numbers>

#include "modelwork/members/bearing_model.h"

namespace {

using Cells = std::array<std::string, mw::kBearingColumns>;

// The same cells are read under each pairing of model and set kind, and only ntype and the ninth
// to eleventh values may differ between the cases.
TEST(BearingModel, ValuesByModelAndSetKind)
{
    mw::BearingElementInput in;
    in.set_number = 3;
    in.h = 30;
    in.d = 100;
    in.ntr = 20;
    in.di = 10;
    in.alpha = 0.0588f;
    in.sigma_pb = 0.833f;
    in.ks = 461.8f;
    const double ap = std::numbers::pi * 25;   // plug of diameter 10
    struct Case {
        const char* model;
        int set_kind;
        int ntype;
        double e09, e10, e11;
    };
    // For the lead plug ap = π·10²/4 = 78.54, so the ninth value is (78.54·0.0588 + 461.8)/30 =
    // 15.55 and the tenth is 78.54·0.833 = 65.42. An eleventh value of 6 is the seventh cell
    // itself; 20 is ntr taking its place.
    const Case cases[] = {
        {"バイリニア", 21, 1, 0, 0, 6},              // bilinear: the set does not matter
        {"修正バイリニア", 5, 2, 0, 0, 6},
        {"修正バイリニア", 12, 2, 0, 0, 20},         // high damping: ntr
        {"菊池モデル", 22, 3, (ap * 0.0588 + 461.8) / 30, ap * 0.833, 20},   // lead plug
        {"菊池モデル", 31, 3, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ntype << " kind " << c.set_kind);
        in.set_kind = c.set_kind;
        const Cells cells{c.model, "96.77", "30.8", "7854", "3.1", "12", "6", "7", "8"};
        mw::ElementStaging s;
        s.kei = 4;
        ASSERT_EQ(mw::bearing_cells_to_values(cells, in, s), "");
        EXPECT_EQ(s.ntype, c.ntype);
        EXPECT_FLOAT_EQ(s.e[0], 96.77f);
        EXPECT_FLOAT_EQ(s.e[4], 12.0f);
        // The sixth to eighth values come from the element input, not from the row: set number, h
        // and d.
        EXPECT_EQ(s.e[5], 3.0f);
        EXPECT_EQ(s.e[6], 30.0f);
        EXPECT_EQ(s.e[7], 100.0f);
        // The 1 + keeps the tolerance above zero where the expected value is 0 and makes it
        // relative for the large ones.
        EXPECT_NEAR(s.e[8], c.e09, 1e-5 * (1 + c.e09));
        EXPECT_NEAR(s.e[9], c.e10, 1e-5 * (1 + c.e10));
        EXPECT_NEAR(s.e[10], c.e11, 1e-6);
        EXPECT_EQ(s.e[12], 8.0f);
        EXPECT_EQ(s.kei, 0);
    }
}

// The preset ntype of 7 would change if a refused row were partly stored. One case each covers a
// blank cell, an unknown model and a text that is no number.
TEST(BearingModel, RefusalsLeaveTheElementAlone)
{
    const mw::BearingElementInput in;
    struct Case {
        Cells cells;
        const char* message;
    };
    const Case cases[] = {
        {{"バイリニア", "1", "1", "1", "1", "1", "1", "1", ""}, "!! パラメータが全てセットされていません。再度確認して下さい。"},
        {{"トリリニア", "1", "1", "1", "1", "1", "1", "1", "1"}, "!! 履歴モデルタイプが不適切です。一覧から選択して下さい。"},
        {{"バイリニア", "1", "one", "1", "1", "1", "1", "1", "1"}, "!! 数値でないパラメータがあります。再度確認して下さい。"},
    };
    for (const Case& c : cases) {
        mw::ElementStaging s;
        s.ntype = 7;
        EXPECT_EQ(mw::bearing_cells_to_values(c.cells, in, s), c.message);
        EXPECT_EQ(s.ntype, 7);
    }
}

}  // namespace

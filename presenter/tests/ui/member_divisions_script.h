// presenter/tests/ui/member_divisions_script.h
// The division count of curved members through a presenter's own command
// and its dialog (Dig_zukei_mx, edit 1292), for both presenters' tests:
// 31 and 3 are refused with the message and the count stays 10; Cancel
// keeps the preset and says nothing; 4 is taken, with the station tables
// of quarters.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "presenter/frame/member_shape.h"

namespace dynview::test {

// `run` runs the command; `divisions` and `tables` are the program's.
inline void expect_divisions_four_to_thirty(ui::ScriptedAsker& script, int resource, const std::function<bool()>& run,
                                            const int& divisions, const StationTables& tables)
{
    const std::string refused = "設定した値が制限内ではありません。設定を無視します。";
    const auto type = [&](const char* text, int button) {
        script.answer_dialog([resource, text, button](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), resource);
            EXPECT_EQ(d.caption(), "高精度ソリッド描画の部材分割設定");
            EXPECT_EQ(d.text(1292), "10");
            d.set_text(1292, text);
            d.press(button);
            return d.result_code();
        });
    };
    const std::size_t before = script.messages().size();
    for (const char* outside : {"31", "3"}) {
        SCOPED_TRACE(outside);
        type(outside, ui::IDOK);
        script.answer(ui::IDOK);
        EXPECT_TRUE(run());
        EXPECT_EQ(script.messages().back(), refused);
        EXPECT_EQ(divisions, 10);
    }
    // Cancel keeps the preset: nothing changes, nothing is said.
    type("4", ui::IDCANCEL);
    EXPECT_TRUE(run());
    EXPECT_EQ(divisions, 10);
    EXPECT_EQ(script.messages().size(), before + 2);
    type("4", ui::IDOK);
    EXPECT_TRUE(run());
    EXPECT_EQ(divisions, 4);
    EXPECT_EQ(script.messages().size(), before + 2);
    // The station tables of quarters: 1 - xi and xi at xi = 1/4, 2/4, 3/4,
    // the cubic N1 = 1 - 3 xi^2 + 2 xi^3 at 1/4 = 0.84375.
    EXPECT_FLOAT_EQ(tables.at(2, 1), 0.25f);
    EXPECT_FLOAT_EQ(tables.at(1, 3), 0.25f);
    EXPECT_FLOAT_EQ(tables.at(3, 1), 0.84375f);
}

}  // namespace dynview::test

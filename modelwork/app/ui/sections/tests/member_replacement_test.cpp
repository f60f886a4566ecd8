// The bulk replacement of members' elements driven by the scripted asker:
// the members counted and replaced are exactly those the filters name
// (members built here with their composite codes), the refusals and the
// result texts, Cancel of the report, and the storey list's floor labels
// for beams.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/member_replacement_dialog.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

constexpr int COLUMN = 1, X_BEAM = 2;

// A member's composite code: the kind's leading digit times 10^7 (-1 for
// columns, 1 for X beams), then storey, X line and Y line (here Y1) in
// the digits below, negative below a negative lead.
std::int32_t member_code(int kind, int storey, int x_line)
{
    const std::int32_t parts = storey * 100000 + x_line * 1000 + 1 * 10;
    return kind == COLUMN ? -10000000 - parts : 10000000 + parts;
}

struct Fixture : testing::Test {
    mw::ModelStore s;
    ui::ScriptedAsker script;
    mw::secdlg::ReplacementChoice choice;
    void SetUp() override
    {
        storefix::sample_model(s);
        s.counts.n_storey = 4;
        s.counts.n_level = 5;
        s.counts.n_x_line = 3;
        s.counts.n_y_line = 2;
        s.storey_table.assign(5, {});
        for (int k = 0; k < 5; ++k) {
            std::snprintf(s.storey_table[std::size_t(k)].storey_label, 5, "%3dF", k + 1);
            std::snprintf(s.storey_table[std::size_t(k)].level_label, 5, "%2dFL", k + 1);
        }
        s.grid_x_lines.assign(3, {});
        s.grid_y_lines.assign(2, {});
        for (int k = 0; k < 3; ++k) std::snprintf(s.grid_x_lines[std::size_t(k)].label, 5, "X%d", k + 1);
        for (int k = 0; k < 2; ++k) std::snprintf(s.grid_y_lines[std::size_t(k)].label, 5, "Y%d", k + 1);
        // kind, storey, X line, element, state
        const int rows[7][5] = {{COLUMN, 3, 1, 1, 0}, {COLUMN, 3, 2, 1, 0}, {COLUMN, 2, 1, 1, 0}, {X_BEAM, 3, 1, 1, 0},
                                {COLUMN, 3, 1, 2, 0}, {COLUMN, 3, 1, 1, -1}, {X_BEAM, 4, 2, 1, 0}};
        s.counts.n_member = 7;
        s.member_array.assign(7, {});
        for (int m = 0; m < 7; ++m) {
            mw::MemberRecord& r = s.member_array[std::size_t(m)];
            r.code = member_code(rows[m][0], rows[m][1], rows[m][2]);
            r.element = rows[m][3];
            r.state = rows[m][4];
        }
    }
    std::vector<int> elements() const
    {
        std::vector<int> out;
        for (const mw::MemberRecord& r : s.member_array) out.push_back(r.element);
        return out;
    }
};

using MemberReplacement = Fixture;

TEST_F(MemberReplacement, ColumnsOfOneStoreyAreReplacedAfterTheReport)
{
    std::string result;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "  部材要素の取替え処理");
        d.set_combo_index(1452, 0);
        d.set_combo_index(1453, 2);
        d.press(1443);   // columns
        d.press(1448);   // one storey
        d.set_combo_index(1459, 2);
        d.press(1455);
        result = dynamic_cast<mw::secdlg::rep_member&>(d).result();
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 276);
        EXPECT_EQ(d.text(1456), "2");
        EXPECT_EQ(d.text(1466), s.element(1).name);
        EXPECT_EQ(d.text(1469), s.element(3).description);
        EXPECT_EQ(d.text(1474), "柱");
        EXPECT_EQ(d.text(1470), "階指定");
        EXPECT_EQ(d.text(1472), "3F");
        EXPECT_EQ(d.text(1471), "通り指定なし");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    mw::secdlg::run_member_replacement(script, s, choice);
    EXPECT_EQ(result, "!! 処理は正常終了しました。");
    // The two live columns of storey 3 with element 1; not the deleted one.
    EXPECT_EQ(elements(), (std::vector<int>{3, 3, 1, 1, 2, 1, 1}));
    // The filters stay for the next run.
    EXPECT_EQ(choice.kind, 3);
    EXPECT_EQ(choice.storey_mode, 1);
    EXPECT_EQ(choice.storey, 2);
}

TEST_F(MemberReplacement, RefusalsResultsAndCancelChangeNothing)
{
    const std::vector<int> before = elements();
    std::vector<std::string> results;
    script.answer_dialog([&](ui::Dialog& d) {
        auto& r = dynamic_cast<mw::secdlg::rep_member&>(d);
        d.set_combo_index(1452, 1);
        d.set_combo_index(1453, 1);
        d.press(1455);   // the same element
        d.set_combo_index(1452, 2);
        d.press(1455);   // no member uses element 3
        results.push_back(r.result());
        d.set_combo_index(1452, 0);
        d.press(1461);   // X line
        d.set_combo_index(1463, 1);
        d.press(1455);   // the report, cancelled
        results.push_back(r.result());
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        // The two members on X2: a column and a beam.
        EXPECT_EQ(d.text(1456), "2");
        EXPECT_EQ(d.text(1471), "X方向通り芯");
        EXPECT_EQ(d.text(1473), "X2");
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    mw::secdlg::run_member_replacement(script, s, choice);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"!! 同一要素名をしています。"});
    EXPECT_EQ(results, (std::vector<std::string>{"!! 選択した要素を持つ部材が存在しません。", "!! 処理をキャンセルします。"}));
    EXPECT_EQ(elements(), before);
}

TEST_F(MemberReplacement, BeamsChooseAmongFloorsAndAModelWithoutMembersIsRefused)
{
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1448);
        d.set_combo_index(1459, 3);
        d.press(1441);   // X beams: the floor labels, the first chosen
        EXPECT_EQ(d.combo_index(1459), 0);
        d.set_combo_index(1459, 3);
        d.set_combo_index(1453, 1);
        d.press(1455);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_dialog([](ui::Dialog& d) {
        // The X beam of storey 4 (floor "4FL").
        EXPECT_EQ(d.text(1456), "1");
        EXPECT_EQ(d.text(1474), "X方向はり");
        EXPECT_EQ(d.text(1472), "4FL");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    mw::secdlg::run_member_replacement(script, s, choice);
    EXPECT_EQ(elements(), (std::vector<int>{1, 1, 1, 1, 2, 1, 2}));

    s.counts.n_member = 0;
    std::string result;
    script.answer_dialog([&](ui::Dialog& d) {
        d.set_combo_index(1453, 1);
        d.press(1455);
        result = dynamic_cast<mw::secdlg::rep_member&>(d).result();
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    mw::secdlg::run_member_replacement(script, s, choice);
    EXPECT_EQ(result, "!! 不適切な指定をしています。\n  再度指定を行ってください。");
}

}  // namespace

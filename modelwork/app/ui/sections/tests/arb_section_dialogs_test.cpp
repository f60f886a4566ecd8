// The choice of an arbitrary-type section for a steel section (dialog
// 383): it opens on the first section with values 0.00, refuses OK while a
// value is not above 0, refuses a deleted section, and hands over the
// chosen section, its values and the shear coefficients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelwork/app/ui/sections/arb_section_dialogs.h"
#include "modelwork/sections/arb_section_definitions.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

struct ArbChoice : testing::Test {
    mw::ModelStore s;
    void SetUp() override
    {
        mw::init_growth_steps(s.counts);
        for (const char* title : {"溝形", "山形", "平鋼"}) {
            mw::ArbSectionDefinition d;
            d.title = title;
            d.names = {"H", "B", "t"};
            d.quads.resize(2);
            const int index = mw::open_arb_section_slot(s);
            ASSERT_EQ(mw::store_arb_section(s, index, true, "鋼材", d), 0);
        }
        s.arb_section_array[1].words[0] = -1;   // "山形" deleted
    }
};

TEST_F(ArbChoice, ValuesAboveZeroAreTakenForTheSectionShown)
{
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // a value left at 0.00
    script.answer(ui::IDOK);   // the deleted section
    mw::secdlg::ArbSectionChoice start;
    start.kappa_z = 1.5f;      // kept from an earlier opening
    mw::secdlg::CDig_set_tokudan d(script, s, start);
    d.begin_modal();
    EXPECT_EQ(d.caption(), "特殊断面設定ダイアログ");
    EXPECT_EQ(d.text(1001), "1");
    EXPECT_EQ(d.text(1684), "溝形");
    EXPECT_EQ(d.text(1679), "鋼材");
    EXPECT_EQ(d.text(1686), "2");
    EXPECT_EQ(d.text(1660), "1.5");
    ui::Grid g = d.grid_view(1578);
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(2, 1), "B");
    EXPECT_EQ(g.text(3, 2), "0.00");
    d.set_combo_index(1683, 2);
    EXPECT_EQ(d.text(1001), "3");
    g.set_text(1, 2, "20");
    g.set_text(2, 2, "7.5");
    d.press(ui::IDOK);
    EXPECT_FALSE(d.ended());
    d.set_combo_index(1683, 1);
    EXPECT_EQ(d.text(1001), "3");   // the deleted one is not shown
    g.set_text(3, 2, "0.9");
    d.set_text(1659, "1.3");
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"!! パラメータに値が設定されていません。\n入力してください。",
                                                           "この任意型断面は既に消去されています。再選択をしてください。"}));
    const mw::secdlg::ArbSectionChoice& c = d.choice();
    EXPECT_EQ(c.index, 2);
    EXPECT_EQ(c.values[0], 20.0f);
    EXPECT_EQ(c.values[1], 7.5f);
    EXPECT_EQ(c.values[2], 0.9f);
    EXPECT_EQ(c.values[3], 0.0f);
    EXPECT_EQ(c.kappa_y, 1.3f);
    EXPECT_EQ(c.kappa_z, 1.5f);
}

}  // namespace

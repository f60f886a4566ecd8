// The setting panel's contents: the element cell, the rotation the member
// panels set, the element matched to the kind, the load and boundary texts,
// the mode captions, and a panel shown twice for one kind drawn once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "modelwork/app/logic/setting_panel.h"

namespace {

using namespace mw::app;

// Elements G1, C1, B1, AM1, A2 (numbers 1..5).
struct Panel : testing::Test {
    void SetUp() override
    {
        p.store = &store;
        for (const char* name : {"G1", "C1", "B1", "AM1", "A2"}) {
            mw::ElementRecord e;
            std::strncpy(e.name, name, 8);
            store.element_array.push_back(e);
        }
        store.counts.n_element = 5;
    }
    mw::ModelStore store;
    ProgramState p;
};

TEST_F(Panel, ColumnModeSelectsAColumnElementAndTurnsTheMember)
{
    const EditModeCaption m = edit_mode_caption(102);
    EXPECT_STREQ(m.caption, "柱登録");
    EXPECT_EQ(m.kind, 2);
    EXPECT_EQ(m.panel, 1);
    p.display.PanelMemberKind = m.kind;
    p.panel.element = 1;
    const PanelContents c = panel_contents(1, p);
    EXPECT_EQ(c.title, "部材設定");
    ASSERT_EQ(c.headers.size(), 9u);
    EXPECT_EQ(c.headers[0], "選択\n要素番号");
    EXPECT_EQ(c.values[0], "    2:C1");
    EXPECT_EQ(c.values[2], "-90.00");
    EXPECT_EQ(c.values[7], " 3");          // beam divisions, "%2d"
}

TEST_F(Panel, ElementMatchingFollowsTheKindsLetters)
{
    struct Case {
        int kind, from, to;
    };
    const Case cases[] = {
        {1, 0, 1}, {1, 1, 1}, {3, 1, 3},
        {4, 4, 4},   // AM is no shear member: the search finds the first A, AM1 itself
        {4, 5, 5},   // A2 kept
        {6, 1, 0},   // no wall element
        {11, 5, 4},  // kind 11 always searches
        {0, 3, 3},   // node items keep the selection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.from);
        p.display.PanelMemberKind = c.kind;
        p.panel.element = c.from;
        match_panel_element(p);
        EXPECT_EQ(p.panel.element, c.to);
    }
}

TEST_F(Panel, RefreshShowsTheChosenElementAndRotationWhereShowingAnewMatchesTheKind)
{
    // Column kind, element B1 and rotation 90 chosen in a setting dialog: a
    // refresh shows and keeps them (the brace page's rotation cell is always
    // 0), the member page shown anew turns to C1 and -90.
    struct Case {
        int type;
        std::size_t element_cell, rotation_cell;
        bool anew;
        const char* element;
        const char* rotation;
        int element_after;
        float rotation_after;
    };
    const Case cases[] = {
        {1, 0, 2, false, "    3:B1", "90.00", 3, 90.0f},  {1, 0, 2, true, "    2:C1", "-90.00", 2, -90.0f},
        {12, 0, 2, false, "    3:B1", "90.00", 3, 90.0f}, {15, 0, 2, false, "    3:B1", "90.00", 3, 90.0f},
        {2, 1, 3, false, "    3:B1", "0.00", 3, 90.0f},   {9, 0, 0, false, "    3:B1", nullptr, 3, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.anew ? " shown anew" : " refreshed"));
        p.display.PanelMemberKind = 2;
        p.panel.element = 3;
        p.panel.rotation = 90.0f;
        const PanelContents v = panel_contents(c.type, p, c.anew);
        EXPECT_EQ(v.values[c.element_cell], c.element);
        if (c.rotation) {
            EXPECT_EQ(v.values[c.rotation_cell], c.rotation);
        }
        EXPECT_EQ(p.panel.element, c.element_after);
        EXPECT_FLOAT_EQ(p.panel.rotation, c.rotation_after);
    }
}

TEST_F(Panel, TypedValuesGoToTheFieldOfTheirRow)
{
    // Whole-number rows drop the fraction, real rows keep it; rows of no
    // field, the element row and pages without edits change nothing.
    std::string refused;
    EXPECT_FALSE(panel_value_edited(1, 2, "2.5", p, refused));
    EXPECT_EQ(p.panel.member_group, 2);
    panel_value_edited(1, 3, "2.5", p, refused);
    EXPECT_FLOAT_EQ(p.panel.rotation, 2.5f);
    panel_value_edited(2, 11, "150", p, refused);
    EXPECT_FLOAT_EQ(p.creation.imperfection_ratio, 150.0f);
    panel_value_edited(4, 19, "-3", p, refused);
    EXPECT_FLOAT_EQ(p.panel.dynamic_loads[17], -3.0f);
    panel_value_edited(11, 19, "80", p, refused);
    EXPECT_FLOAT_EQ(p.panel.opening[15], 80.0f);
    const PanelSettings before = p.panel;
    const int beam_divisions = p.creation.beam_divisions;
    for (const auto& [type, row] : {std::pair{1, 1}, {1, 10}, {6, 11}, {16, 1}, {17, 1}, {0, 1}, {18, 1}}) {
        SCOPED_TRACE(testing::Message() << "type " << type << " row " << row);
        EXPECT_FALSE(panel_value_edited(type, row, "7", p, refused));
        EXPECT_EQ(std::memcmp(&p.panel, &before, sizeof before), 0);
        EXPECT_EQ(p.creation.beam_divisions, beam_divisions);
    }
    EXPECT_TRUE(panel_value_edited(6, 7, "-1", p, refused));
    EXPECT_EQ(p.panel.fixity[5], -1);
    EXPECT_TRUE(refused.empty());
    // Isolator divisions: 1..11, each ratio 1/n; others refused, kept.
    panel_value_edited(12, 8, "11", p, refused);
    EXPECT_EQ(p.creation.isolator_divisions, 11);
    EXPECT_FLOAT_EQ(p.creation.isolator_ratios[10], 1.0f / 11.0f);
    for (const char* bad : {"0", "-2", "12"}) {
        refused.clear();
        panel_value_edited(12, 8, bad, p, refused);
        EXPECT_EQ(refused, "!! 免震部材の分割数が不正です。") << bad;
        EXPECT_EQ(p.creation.isolator_divisions, 11) << bad;
    }
}

TEST_F(Panel, BracePanelWithoutElementSaysSoAndSetsTheKind)
{
    store.counts.n_element = 0;
    PanelState state;
    EXPECT_TRUE(show_panel(state, 2, p));
    EXPECT_EQ(p.display.PanelMemberKind, 3);
    EXPECT_FALSE(show_panel(state, 2, p));   // same type, same kind: not rebuilt
    const PanelContents c = panel_contents(2, p);
    EXPECT_EQ(c.values[0], "斜めブレース");
    EXPECT_EQ(c.values[1], "    0:設定なし");
    EXPECT_EQ(c.values.back(), "0.0");
}

TEST_F(Panel, LoadAndBoundaryPanelsShowTheirTexts)
{
    p.panel.load_set = 3;
    p.panel.dynamic_loads[17] = 1.5f;
    const PanelContents d = panel_contents(4, p);
    EXPECT_EQ(d.values[0], "荷重No.3");
    EXPECT_EQ(d.headers[18], "No.3:Mz");
    EXPECT_EQ(d.values[18], "1.5000");
    p.panel.boundary_type = -1;
    const PanelContents b = panel_contents(6, p);
    EXPECT_EQ(b.values[0], "-1:任意");
    p.panel.sensor_kind[1] = 2;
    const PanelContents s = panel_contents(16, p);
    EXPECT_EQ(p.panel.sensor_kind[1], 0);
    EXPECT_EQ(s.values[1], "なし");
}

TEST(EditModes, DeletionKeepsTheKindAndUnknownCodesEndTheMode)
{
    const EditModeCaption del = edit_mode_caption(305);
    EXPECT_STREQ(del.caption, "免震部材消去");
    EXPECT_EQ(del.kind, -1);
    EXPECT_EQ(del.panel, 12);
    const EditModeCaption none = edit_mode_caption(118);
    EXPECT_STREQ(none.caption, "処理終了");
    EXPECT_EQ(none.panel, 0);
}

}  // namespace

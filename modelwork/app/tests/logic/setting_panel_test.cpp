// The setting panel's contents: the element cell, the rotation the member
// panels set, the element matched to the kind, the load and boundary texts,
// the mode captions, and a panel shown twice for one kind drawn once.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "modelwork/app/logic/commands.h"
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
    // Whole-number rows take whole numbers, real rows any number; rows of
    // no field, the element row and pages without edits change nothing.
    std::string refused;
    EXPECT_FALSE(panel_value_edited(1, 2, " 2 ", p, refused));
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

// A word, a fraction in a whole-number row or an emptied cell is refused as
// the dialogs refuse a typed value; the field keeps what it held.
TEST_F(Panel, TypedTextThatIsNoNumberOfItsRowIsRefused)
{
    p.panel.weights[0] = 3.5f;
    p.panel.member_group = 4;
    p.panel.fixity[0] = -1;
    p.creation.isolator_divisions = 2;
    struct Case { int type, row; const char* typed; const char* refused; };
    const Case cases[] = {
        {5, 1, "abc", "数値を入力してください。"},          // the mass panel's first weight
        {5, 1, "", "数値を入力してください。"},
        {5, 1, "1e999", "数値を入力してください。"},        // no float holds it
        {1, 2, "2.5", "整数を入力してください。"},          // the group
        {6, 2, "x", "整数を入力してください。"},            // a fixity
        {12, 8, "two", "!! 免震部材の分割数が不正です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.row << " " << c.typed);
        const PanelSettings before = p.panel;
        std::string refused;
        EXPECT_FALSE(panel_value_edited(c.type, c.row, c.typed, p, refused));
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(std::memcmp(&p.panel, &before, sizeof before), 0);
        EXPECT_EQ(p.creation.isolator_divisions, 2);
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

// The mass panel says what its two weights are, in both languages: the
// second stage's weight is the earthquake response's, which its eigen
// analysis needs; the other panels need no note.
TEST_F(Panel, TheMassPanelSaysWhatEachStagesWeightIs)
{
    const PanelContents m = panel_contents(5, p);
    EXPECT_EQ(m.headers, (std::vector<std::string>{"第1段階\n節点重量", "第2段階\n節点重量"}));
    EXPECT_NE(m.note.find("第2段階：第2段階（地震応答）の節点重量"), std::string::npos);
    EXPECT_NE(m.note_english.find("Stage 2: the nodal weight of the second stage (the earthquake response)"),
              std::string::npos);
    for (int type : {1, 3, 4, 6})
        EXPECT_TRUE(panel_contents(type, p).note.empty()) << type;
}

// The panel's "静荷", "動荷" and "質量" while a load or mass mode is armed
// switch it to the page they show; any other mode, or none armed, stays.
TEST(LoadModeCommand, FollowsTheLoadsShown)
{
    struct Case { int type, armed, mode, command; } cases[] = {
        {3, 1, 7, ID_STATIC_LOAD}, {4, 1, 11, ID_NODAL_LOAD}, {3, 1, 11, 0}, {4, 1, 7, 0},
        {3, 0, 7, 0}, {3, 1, 1, 0},
        {3, 1, 8, ID_STATIC_LOAD}, {4, 1, 8, ID_NODAL_LOAD},   // from the masses to the loads
        {5, 1, 7, ID_MASS}, {5, 1, 11, ID_MASS}, {5, 1, 8, 0}, {5, 0, 11, 0},
        {3, 1, 9, 0}, {6, 1, 8, 0}, {1, 1, 8, 0},   // the boundary mode and the other pages stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.armed << " " << c.mode);
        EXPECT_EQ(load_mode_command(c.type, c.armed, c.mode), c.command);
    }
}

TEST(ElementPrefix, ClassesByTheirLetters)
{
    struct Case {
        int kind;
        const char* name;
        bool fits;
    };
    const Case cases[] = {
        {4, "A", true},    {4, "A1", true},   {4, "P3", true},  {4, "AB", false}, {4, "AM", false},
        {4, "AR", false},  {4, "AT", false},  {4, "AS1", true}, {20, "AB", true}, {20, "AT", true},
        {20, "AM", true},  {20, "AR", true},  {20, "A1", false}, {20, "A", false}, {11, "AS2", true},
        {11, "A2", false}, {12, "AA1", true}, {12, "AS", false}, {1, "G1", true}, {1, "C1", false},
        {7, "S2", true},   {10, "R1", true},  {0, "X", true},    {0, "", true},   {13, "G1", false},
        {-1, "G1", false}, {3, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(match_element_prefix(c.kind, c.name), c.fits) << "class " << c.kind << " \"" << c.name << "\"";
}

TEST_F(Panel, ListsOfferTheirEntriesAndStoreTheChosenValue)
{
    // Shear members (kind 4) of G1, C1, B1, AM1, A2: only A2 fits, so it is
    // the list's second entry; the entry of the selected element is current.
    p.display.PanelMemberKind = 4;
    p.panel.element = 5;
    PanelChoices e = panel_edit_starting(1, 1, p);
    EXPECT_EQ(e.entries, (std::vector<std::string>{"    0:設定なし", "    5:A2"}));
    EXPECT_EQ(e.current, 1);
    EXPECT_FALSE(panel_choice_made(1, 1, 0, p));
    EXPECT_EQ(p.panel.element, 0);
    EXPECT_EQ(panel_choices(1, 1, p).current, 0);
    panel_choice_made(14, 1, 1, p);
    EXPECT_EQ(p.panel.element, 5);
    // The brace page's element row is its second; its first the brace types.
    p.display.PanelMemberKind = 3;
    e = panel_choices(2, 2, p);
    EXPECT_EQ(e.entries, (std::vector<std::string>{"    0:設定なし", "    3:B1"}));
    EXPECT_EQ(e.current, -1);   // A2 is no brace element
    struct Case {
        int type, row;
        std::size_t entries;
        const char* last;
        int index;
        std::function<int()> stored;
        int value;
    };
    const Case cases[] = {
        {2, 1, 4, "逆Ｖ型ブレース", 3, [&] { return p.panel.brace_pattern * 10 + store.counts.brace_pattern; }, 33},
        {2, 10, 3, "断面強軸", 1, [&] { return p.creation.imperfection_axis; }, 1},
        {3, 1, 3, "荷重No.2", 2, [&] { return p.panel.load_set; }, 2},
        {4, 1, 4, "荷重No.3", 3, [&] { return p.panel.load_set; }, 3},
        {6, 1, 7, " 5:XYﾛｰﾗｰ", 4, [&] { return p.panel.boundary_type; }, 3},
        {6, 1, 7, " 5:XYﾛｰﾗｰ", 0, [&] { return p.panel.boundary_type; }, -1},
        {16, 3, 4, "変位と速度", 3, [&] { return p.panel.sensor_kind[2]; }, 3},
        {17, 1, 5, "A連結制振", 2, [&] { return p.panel.controller_kind; }, 2},
        {17, 2, 4, "w方向", 1, [&] { return p.panel.control_direction; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " row " << c.row);
        const PanelChoices l = panel_choices(c.type, c.row, p);
        ASSERT_EQ(l.entries.size(), c.entries);
        EXPECT_EQ(l.entries.back(), c.last);
        EXPECT_EQ(panel_choice_made(c.type, c.row, c.index, p), c.type == 6);
        EXPECT_EQ(c.stored(), c.value);
        EXPECT_EQ(panel_choices(c.type, c.row, p).current, c.index);
    }
    EXPECT_EQ(panel_choices(6, 1, p).entries.front(), "-1:任意");
    // Typed rows have no list, and an index beyond the list stores nothing.
    for (const auto& [type, row] : {std::pair{1, 2}, {2, 3}, {6, 2}, {16, 4}, {17, 3}, {5, 1}})
        EXPECT_TRUE(panel_choices(type, row, p).entries.empty()) << type << " " << row;
    EXPECT_FALSE(panel_choice_made(17, 1, 5, p));
    EXPECT_EQ(p.panel.controller_kind, 2);
}

TEST_F(Panel, WithoutElementsTheListHoldsNoneAndTheSelectionIsZero)
{
    store.counts.n_element = 0;
    p.panel.element = 3;
    const PanelChoices e = panel_edit_starting(9, 1, p);
    EXPECT_EQ(e.entries, (std::vector<std::string>{"    0:設定なし"}));
    EXPECT_EQ(e.current, 0);
    EXPECT_EQ(p.panel.element, 0);
    p.panel.element = 2;   // set elsewhere: a choice without elements keeps it
    panel_choice_made(9, 1, 0, p);
    EXPECT_EQ(p.panel.element, 2);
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

namespace {

// Each value of the panel has its unit beside it: lengths in cm, angles in
// degrees, weights and forces in kN, moments in kN・cm; codes, counts and
// ratios none. Every type's units stand one to a value.
TEST(SettingPanel, EachLengthAngleWeightAndLoadHasItsUnit)
{
    struct Case {
        const char* header;
        const char* unit;
    };
    const Case cases[] = {
        {"部材\n回転角", "度"},        {"i 端\n剛域長", "cm"},     {"j 端\n剛域長", "cm"},
        {"剛域長さ", "cm"},            {"床心はり\n心のずれ", "cm"}, {"壁全体幅", "cm"},
        {"壁全体\n高さ", "cm"},        {"No.3:\n位置ｙ", "cm"},     {"No.4:高さ", "cm"},
        {"第1段階\n節点重量", "kN"},   {"第2段階\n節点重量", "kN"}, {"No.2:Pz", "kN"},
        {"No.3:My", "kN・cm"},         {"局所座標:\n  z回転", "度"}, {"選択\n要素番号", ""},
        {"開口数", ""},                {"不整量\nL/x", ""},         {"はり\n分割数", ""},
        {"節点変位:\n  u(x)", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(mw::app::panel_unit(c.header), c.unit) << c.header;
    mw::app::ProgramState p;
    for (int type = 1; type <= 17; ++type) {
        const mw::app::PanelContents c = mw::app::panel_contents(type, p);
        EXPECT_EQ(c.units.size(), c.values.size()) << type;
    }
}

}  // namespace

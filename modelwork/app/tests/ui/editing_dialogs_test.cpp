// The editing dialogs through Modelwork's own commands on the example case:
// each dialog opened by its command number, answered by the scripted
// asker, and what it leaves in the program's settings or in the model.
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "modelwork/app/tests/ui/editing_fixture.h"
#include "modelwork/app/ui/editing/editing_dialogs.h"
#include "modelwork/app/ui/editing/wall_opening_dialog.h"
#include "modelwork/app/ui/frame_bars.h"
#include "platform/ui/commands.h"
#include "platform/text/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qtext.h"
#include "structure/model/member_code.h"

namespace {

using namespace mw::app;
using mw::app::test::Editing;
using mw::app::test::oks;

TEST_F(Editing, BoundaryDialogFollowsTheBoxesAndStoresTheirType)
{
    ui::ScriptedAsker script;
    const std::int32_t pin[6] = {-1, -1, -1, 0, 0, 0};
    std::copy(pin, pin + 6, program.panel.fixity);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), ui::pick("境界条件の設定", "Boundary Conditions"));
        EXPECT_EQ(d.combo_index(1000), 3);   // code 2, "ピン"
        EXPECT_EQ(d.checked(1071), 1);
        EXPECT_EQ(d.checked(1016), 1);
        EXPECT_EQ(d.checked(1018), 0);
        // "固定" checks all six; unchecking θz makes it "任意".
        d.set_combo_index(1000, 2);
        for (int id : {1071, 1072, 1016, 1018, 1019, 1020}) EXPECT_EQ(d.checked(id), 1);
        d.press(1020);
        EXPECT_EQ(d.checked(1020), 0);
        EXPECT_EQ(d.combo_index(1000), 0);
        // "任意" with u and θx: what the boxes say is stored.
        for (int id : {1072, 1016, 1019}) d.press(id);
        d.set_text(1030, "45");
        d.press(ui::IDOK);
        return 0;
    });
    frame->run_command(ID_BOUNDARY_PANEL);
    const std::int32_t expected[6] = {-1, 0, 0, -1, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(program.panel.fixity[k], expected[k]) << k;
    EXPECT_EQ(program.panel.boundary_type, -1);
    EXPECT_FLOAT_EQ(program.panel.local_rotation[2], 45.0f);
    // Cancel changes nothing.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_combo_index(1000, 2);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_BOUNDARY_PANEL);
    EXPECT_EQ(program.panel.boundary_type, -1);
    EXPECT_EQ(program.panel.fixity[1], 0);
}

TEST_F(Editing, LoadAndWeightDialogsWriteEachValueToItsCaseAndComponent)
{
    ui::ScriptedAsker script;
    program.panel.dynamic_loads[17] = 2.5f;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(LoadDialog::control(4, 5)), "2.5");
        d.set_text(LoadDialog::control(0, 0), "10");    // static 1 Px
        d.set_text(LoadDialog::control(1, 4), "-3.25");  // static 2 My
        d.set_text(LoadDialog::control(3, 2), "7");     // dynamic 2 Pz
        d.press(ui::IDOK);
        return 0;
    });
    frame->run_command(ID_LOAD_PANEL);
    EXPECT_FLOAT_EQ(program.panel.static_loads[0], 10.0f);
    EXPECT_FLOAT_EQ(program.panel.static_loads[10], -3.25f);
    EXPECT_FLOAT_EQ(program.panel.dynamic_loads[8], 7.0f);
    EXPECT_FLOAT_EQ(program.panel.dynamic_loads[17], 2.5f);
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1031, "12.5");
        d.set_text(1032, "30");
        d.press(ui::IDOK);
        return 0;
    });
    frame->run_command(ID_MASS_PANEL);
    EXPECT_FLOAT_EQ(program.panel.weights[0], 12.5f);
    EXPECT_FLOAT_EQ(program.panel.weights[1], 30.0f);
}

TEST_F(Editing, MemberSettingsRefuseAnElementBeyondTheCount)
{
    ui::ScriptedAsker script;
    const int n = program.store->counts.n_element;
    ASSERT_GT(n, 0);
    // The panel shows the member page, which the dialog's OK refreshes.
    ASSERT_EQ(program.bars->panel().state().type, 1);
    script.answer(ui::IDOK);
    script.answer_dialog([n](ui::Dialog& d) {
        d.set_text(1031, std::to_string(n + 1));
        d.set_text(1033, "30");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1031, std::to_string(n));
        d.set_text(1037, "90");
        d.press(ui::IDOK);
        return 0;
    });
    int types[4];
    for (int slot = 1; slot <= 4; ++slot) types[slot - 1] = GetViewSlotType(program.views, slot);
    ASSERT_GT(types[0], 0);
    frame->run_command(ID_MEMBER_PANEL);
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{"!! 要素番号「" + std::to_string(n + 1) + "」が存在しません。"});
    EXPECT_EQ(program.panel.element, n);
    EXPECT_FLOAT_EQ(program.panel.rigid_zone[0], 30.0f);
    EXPECT_FLOAT_EQ(program.panel.rotation, 90.0f);
    // The page shows what was typed: element, rotation, rigid zone at i.
    const mw::ElementRecord& e = program.store->element(n);
    const std::string name(e.name, strnlen(e.name, sizeof e.name - 1));
    ui::Grid g = program.bars->panel().grid_view(1073);
    EXPECT_EQ(g.text(1, 1), text::c_format("%5d:", n) + name);
    EXPECT_EQ(g.text(3, 1), "90.00");
    EXPECT_EQ(g.text(4, 1), "30.00");
    // The OK leaves the table of open windows alone: the window of the
    // first slot keeps its type and still takes the redraws sent to every
    // window.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(GetViewSlotType(program.views, slot), types[slot - 1]) << slot;
    EXPECT_EQ(perspective->window_type(), WINDOW_PERSPECTIVE);
    std::vector<int> reached;
    InvalidateAllViews(program.views, 0, [&reached](Handle, int, std::uintptr_t, std::intptr_t slot) {
        reached.push_back(int(slot));
        return std::intptr_t(0);
    });
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Editing, ValuesTypedIntoThePanelGridBecomeTheSettings)
{
    ui::ScriptedAsker script;
    SettingPanelBar& panel = program.bars->panel();
    ui::Grid g = panel.grid_view(1073);
    const std::int32_t x_roller[6] = {0, -1, -1, 0, 0, 0};
    std::copy(x_roller, x_roller + 6, program.panel.fixity);
    struct Step {
        int type, row, col;
        const char* typed;
        std::function<bool()> stored;
    };
    const float weight_before = 1.234567f;
    const Step steps[] = {
        {1, 2, 1, "2", [&] { return program.panel.member_group == 2; }},
        {1, 3, 1, "2.5", [&] { return program.panel.rotation == 2.5f; }},
        {1, 8, 1, "5", [&] { return program.creation.beam_divisions == 5; }},
        // A heading cell is no value.
        {1, 3, 0, "7", [&] { return program.panel.rotation == 2.5f && program.panel.member_group == 2; }},
        {3, 13, 1, "-1.25", [&] { return program.panel.static_loads[11] == -1.25f; }},
        // w freed from the X roller: no named type; restrained again: the
        // X roller.
        {6, 4, 1, "0", [&] { return program.panel.boundary_type == -1 && g.text(1, 1) == "-1:任意"; }},
        {6, 4, 1, "-1", [&] { return program.panel.boundary_type == 3 && g.text(1, 1) == " 3:Xﾛｰﾗｰ"; }},
        {6, 10, 1, "45", [&] { return program.panel.local_rotation[2] == 45.0f; }},
        {12, 8, 1, "4", [&] {
             const auto& c = program.creation;
             return c.isolator_divisions == 4 && c.isolator_ratios[0] == 0.25f && c.isolator_ratios[3] == 0.25f;
         }},
        {12, 8, 1, "0", [&] { return program.creation.isolator_divisions == 4; }},
        {12, 8, 1, "12", [&] { return program.creation.isolator_divisions == 4; }},
        {2, 9, 1, "3", [&] { return program.creation.brace_divisions == 3; }},
        // The texts the panel writes itself are no edits: the weight shown
        // as "1.23" keeps its full value.
        {5, 2, 1, "30", [&] { return program.panel.weights[1] == 30.0f && program.panel.weights[0] == weight_before; }},
        // A word where a number stands is refused, and the cell shows the
        // weight again: "abc" is no weight of 0.
        {5, 1, 1, "abc", [&] { return program.panel.weights[0] == weight_before && g.text(1, 1) == "1.23"; }},
        {1, 2, 1, "2.5", [&] { return program.panel.member_group == 2 && g.text(2, 1) == "2"; }},
    };
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);   // the refusals
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "type " << s.type << " row " << s.row << " \"" << s.typed << "\"");
        if (s.type == 5) program.panel.weights[0] = weight_before;
        panel.show_type(s.type);
        ASSERT_EQ(panel.state().type, s.type);
        g.set_text(s.row, s.col, s.typed);
        EXPECT_TRUE(s.stored());
    }
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"!! 免震部材の分割数が不正です。", "!! 免震部材の分割数が不正です。",
                                                           "数値を入力してください。", "整数を入力してください。"}));
}

// Picks entry `index` of the drop-down the panel offers in row `row`, as a
// user does: the cell made current, its editor opened, the entry chosen and
// committed. The entries offered and the one preselected come back.
struct Offered {
    std::vector<std::string> entries;
    int preselected = -2;
};
Offered choose_in_panel(SettingPanelBar& panel, int row, int index)
{
    QTableWidget* w = panel.grid_view(1073).widget();
    w->setCurrentCell(row, 1);
    QAbstractItemDelegate* delegate = w->itemDelegate();
    const QModelIndex cell = w->model()->index(row, 1);
    QWidget* editor = delegate->createEditor(w->viewport(), QStyleOptionViewItem(), cell);
    Offered o;
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box) {
        delegate->setEditorData(box, cell);
        o.preselected = box->currentIndex();
        for (int k = 0; k < box->count(); ++k) o.entries.push_back(ui::from_q(box->itemText(k)).value_or("?"));
        if (index >= 0) {
            box->setCurrentIndex(index);
            delegate->setModelData(box, w->model(), cell);
        }
    }
    delete editor;
    return o;
}

TEST_F(Editing, ChoicesPickedInThePanelGridBecomeTheSettings)
{
    ui::ScriptedAsker script;
    SettingPanelBar& panel = program.bars->panel();
    ui::Grid g = panel.grid_view(1073);
    // Boundary: "Xﾛｰﾗｰ" sets its fixities, shown below; freeing w then
    // makes the code arbitrary.
    panel.show_type(6);
    Offered o = choose_in_panel(panel, 1, 4);
    ASSERT_EQ(o.entries.size(), 7u);
    EXPECT_EQ(o.entries[0], "-1:任意");
    EXPECT_EQ(o.entries[6], " 5:XYﾛｰﾗｰ");
    EXPECT_EQ(o.preselected, 1);   // " 0:自由", the start value
    EXPECT_EQ(program.panel.boundary_type, 3);
    const std::int32_t x_roller[6] = {0, -1, -1, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(program.panel.fixity[k], x_roller[k]) << k;
        EXPECT_EQ(g.text(k + 2, 1), std::to_string(x_roller[k])) << k;
    }
    EXPECT_EQ(g.text(1, 1), " 3:Xﾛｰﾗｰ");
    g.set_text(4, 1, "0");   // w typed free
    EXPECT_EQ(program.panel.boundary_type, -1);
    EXPECT_EQ(g.text(1, 1), "-1:任意");
    // "任意" chosen keeps the fixities as they are.
    o = choose_in_panel(panel, 1, 0);
    EXPECT_EQ(o.preselected, 0);
    EXPECT_EQ(program.panel.fixity[2], 0);
    EXPECT_EQ(program.panel.fixity[1], -1);
    // A typed row has no list.
    EXPECT_TRUE(choose_in_panel(panel, 8, -1).entries.empty());

    // The member page in the column mode offers the column elements only;
    // the last one chosen becomes the selected element. The example's two
    // elements are named as columns.
    mw::ModelStore& st = *program.store;
    ASSERT_EQ(st.counts.n_element, 2);
    std::strncpy(st.element(1).name, "C1", 8);
    std::strncpy(st.element(2).name, "C2", 8);
    program.switches.RegistrationMessageFlag = 1;
    run(plan, ID_STOREY_TOP);
    script.answer(ui::IDOK);   // the real nodes its picks take are shown, whatever the switch
    run(plan, ID_COLUMN);
    ASSERT_EQ(panel.state().type, 1);
    const mw::ModelStore& s = *program.store;
    std::vector<std::string> columns{"    0:設定なし"};
    std::vector<int> numbers{0};
    for (int e = 1; e <= s.counts.n_element; ++e)
        if (s.element(e).name[0] == 'C') {
            columns.push_back(text::c_format("%5d:", e) + std::string(s.element(e).name));
            numbers.push_back(e);
        }
    ASSERT_GE(columns.size(), 2u) << "the example has column elements";
    o = choose_in_panel(panel, 1, int(columns.size()) - 1);
    EXPECT_EQ(o.entries, columns);
    EXPECT_EQ(o.preselected, 1);   // the column mode selected the first column element
    EXPECT_EQ(program.panel.element, numbers.back());
    EXPECT_EQ(g.text(1, 1), columns.back());
    // The brace page's type row.
    panel.show_type(2);
    o = choose_in_panel(panel, 1, 2);
    EXPECT_EQ(o.entries.size(), 4u);
    EXPECT_EQ(program.panel.brace_pattern, 2);
    EXPECT_EQ(g.text(1, 1), "Ｖ型ブレース");
    EXPECT_EQ(script.messages(), std::vector<std::string>{" 実節点を表示しました。"});
}

TEST_F(Editing, MemberKindsShownTakeTheDampersWithTheIsolators)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        for (int id = 1012; id <= 1018; ++id) EXPECT_EQ(d.checked(id), 1);
        d.set_check(1013, 0);   // X beams
        d.set_check(1016, 0);   // isolators and dampers
        d.press(ui::IDOK);
        return 0;
    });
    run(plan, ID_MEMBER_KINDS_SHOWN);
    const auto& k = plan->settings().MemberKindShown;
    EXPECT_EQ(k[1], 1);
    EXPECT_EQ(k[2], 0);
    EXPECT_EQ(k[5], 0);
    EXPECT_EQ(k[10], 0);
    EXPECT_EQ(k[11], 1);
    EXPECT_EQ(perspective->settings().MemberKindShown[2], 1);   // the window's own switches
}

TEST_F(Editing, StructureTitleTakesItsLinesWhenChanged)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_FALSE(d.enabled(1001));
        EXPECT_FALSE(d.enabled(1044));
        d.press(1014);
        EXPECT_TRUE(d.enabled(1001));
        d.set_text(1001, "2");
        EXPECT_TRUE(d.enabled(1045));
        EXPECT_FALSE(d.enabled(1046));
        d.set_text(1044, "三層骨組");
        d.set_text(1045, "test");
        d.set_text(1001, "9");   // refused on OK
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1001, "2");
        d.press(ui::IDOK);
        return 0;
    });
    script.answer(ui::IDOK);
    run(plan, ID_STRUCTURE_TITLE);
    const mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.title_count, 2);
    ASSERT_GE(s.structure_title.size(), 2u);
    EXPECT_EQ(s.structure_title[0], std::string("三層骨組") + std::string(80 - 8, ' '));
    EXPECT_EQ(s.structure_title[1].substr(0, 5), "test ");
    EXPECT_EQ(script.messages().size(), 1u);   // the range message
}

TEST_F(Editing, BatchStressOutputClearsAllButTheChosenColumns)
{
    ui::ScriptedAsker script;
    code_members();
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(ui::IDOK), ui::pick("設定開始", "Start"));
        EXPECT_EQ(d.text(ui::IDCANCEL), ui::pick("キャンセル", "Cancel"));
        d.press(1007);   // "全部材出力削除"
        EXPECT_FALSE(d.enabled(1702));
        EXPECT_TRUE(d.enabled(1706));
        d.press(1706);   // columns set
        EXPECT_TRUE(d.enabled(1710));
        d.set_combo_index(1711, 2);
        d.press(ui::IDOK);
        return 0;
    });
    run(plan, ID_STRESS_OUTPUT_ALL);
    const mw::ModelStore& s = *program.store;
    int columns = 0, others = 0;
    for (int m = 1; m <= s.counts.n_member; ++m) {
        const mw::MemberRecord& r = s.member_array[std::size_t(m - 1)];
        int y = 0, x = 0, last = 0, storey = 0, kind = 0;
        dyn::DECODE_MEMBER_CODE(r.code, y, x, last, storey, kind);
        SCOPED_TRACE(m);
        if (kind == 1 && storey >= 1 && storey <= 3) {
            EXPECT_EQ(r.stress_output, 0);
            ++columns;
        } else {
            EXPECT_EQ(r.stress_output, 1);
            ++others;
        }
    }
    EXPECT_GT(columns, 0);
    EXPECT_GT(others, 0);
}

// The example's first Y frame gets a wall between nodes 1 (0, 0, 0), 2
// (600, 0, 0), 7 (0, 0, 350) and 8 (600, 0, 350): Lw 600, Hw 350. With the
// clear size 540 x 260 an opening 180 x 200 gives r0 = sqrt(36000 / 140400)
// = 0.5064, refused; 90 x 200 gives sqrt(18000 / 140400) = 0.3581 and r1 =
// sqrt(18000 / 210000) = 0.2928.
TEST_F(Editing, WallOpeningsRefuseARatioAboveTheLimitAndStoreOneBelow)
{
    ui::ScriptedAsker script;
    mw::ModelStore& s = *program.store;
    if (s.counts.n_member + 1 > int(s.member_array.size())) {
        s.member_array.resize(std::size_t(s.counts.n_member + 10));
        s.counts.capacity[mw::SLOT_MEMBER] = int(s.member_array.size());
    }
    mw::MemberRecord w;
    w.i_node = 1, w.j_node = 2, w.kind = 7, w.state = 1;
    const int corners[4] = {1, 2, 7, 8};
    std::copy(corners, corners + 4, w.wall_corner);
    dyn::ENCODE_MEMBER_CODE(w.code, 1, 1, 1, 1, 7);
    s.member_array[std::size_t(s.counts.n_member++)] = w;
    const int wall = s.counts.n_member;

    run(elevation, ID_Y_FIRST);
    oks(script, 2);   // the start and the real nodes shown
    run(elevation, ID_WALL_OPENING);
    ASSERT_EQ(elevation->editing().state().EditMode, 17);
    elevation->editing().update_screen_coords();
    const mw::NodeRecord& a = s.node_array[0];
    const mw::NodeRecord& b = s.node_array[1];
    const int x = int((a.window_x + b.window_x) / 2), y = int((a.window_y + b.window_y) / 2);
    script.clear();
    oks(script, 2);
    script.answer_dialog([wall](ui::Dialog& d) {
        EXPECT_EQ(d.text(1716), std::to_string(wall));
        d.set_text(1726, "540");
        d.set_text(1727, "260");
        d.set_combo_index(1729, 1);
        EXPECT_TRUE(d.enabled(WallOpeningDialog::control(0, 0)));
        EXPECT_FALSE(d.enabled(WallOpeningDialog::control(1, 0)));
        const char* opening[4] = {"100", "50", "180", "200"};
        for (int v = 0; v < 4; ++v) d.set_text(WallOpeningDialog::control(0, v), opening[v]);
        d.press(1771);
        EXPECT_EQ(d.text(1772).substr(0, 5), "0.506");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(WallOpeningDialog::control(0, 2), "90");
        d.press(1771);
        EXPECT_EQ(d.text(1772).substr(0, 5), "0.358");
        d.press(ui::IDOK);
        return 0;
    });
    press(elevation, x, y);
    const std::vector<std::string> expected = {
        " 壁開口周比率が0.4を上回っています。\n 他の解析モデル（腰壁、垂れ壁、袖壁モデル）を選択してください。",
        " エラー：終了する前に計算ボタンを押してください"};
    EXPECT_EQ(script.messages(), expected);
    EXPECT_NEAR(s.member(wall).value12, std::sqrt(18000.0 / 140400.0), 1e-5);
    EXPECT_NEAR(s.member(wall).value13, std::sqrt(18000.0 / 210000.0), 1e-5);
    ASSERT_GT(s.member(wall).member_model, 0);
    EXPECT_EQ(s.member_model_array[std::size_t(s.member(wall).member_model - 1)].words[1], 1);
}

TEST_F(Editing, PerspectiveItemsOfTheWirePictureMarkTheChosenGroups)
{
    ui::ScriptedAsker script;
    for (int m = 1; m <= program.store->counts.n_member; ++m) program.store->member(m).group = m <= 4 ? 1 : 2;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1027), 1);
        EXPECT_FALSE(d.enabled(1028));
        d.press(1024);   // group display
        EXPECT_TRUE(d.enabled(1028));
        EXPECT_FALSE(d.enabled(1036));
        d.set_text(1028, "2");
        d.press(1021);   // boundaries
        d.press(ui::IDOK);
        return 0;
    });
    run(perspective, ID_PERSPECTIVE_ITEMS);
    const auto& v = perspective->settings();
    EXPECT_EQ(v.PerspectiveItems.display_kind, 1);
    EXPECT_EQ(v.PerspectiveItems.boundaries, 1);
    EXPECT_EQ(v.PerspectiveItems.group_numbers[0], 2);
    EXPECT_EQ(v.NumberFlags[1], 0);
    EXPECT_EQ(v.NumberFlags[2], 1);
    // Not in a plane window.
    run(plan, ID_PERSPECTIVE_ITEMS);
    EXPECT_EQ(script.pending(), 0u);
}

// A floor of three corners (as a case file may hold) beside one of four:
// the dialog shows and writes the record's own corners only, never the
// next floor's.
TEST_F(Editing, FloorDataDialogKeepsToEachRecordsOwnCorners)
{
    ui::ScriptedAsker script;
    mw::ModelStore& s = *program.store;
    s.floor_array.resize(3);
    s.floor_node_list.assign({1, 2, 5, 7, 8, 11, 10, 0});
    s.floor_array[0] = {0, 3, 1, 40, 12.0f, 5.0f};
    s.floor_array[1] = {3, 4, 1, 41, 15.0f, 0.0f};
    s.floor_array[2] = {7, 0, -1, 42, 0.0f, 0.0f};   // deleted: not listed
    s.counts.n_floor = 3, s.counts.n_floor_node = 7;
    script.answer_dialog([](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1524);
        EXPECT_EQ(g.rows(), 3);
        EXPECT_EQ(g.text(1, 5), "3");
        EXPECT_EQ(g.text(1, 8), "5");
        EXPECT_EQ(g.text(1, 9), "");
        EXPECT_EQ(g.text(2, 6), "7");
        EXPECT_EQ(g.text(1, 2), "12.000000");
        g.set_text(1, 1, "変更");
        g.set_text(1, 8, "6");
        g.set_text(1, 9, "99");   // no fourth corner to write
        g.set_text(2, 1, "削除");
        d.press(ui::IDOK);
        return 0;
    });
    mw::app::FloorDataDialog d(s);
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(s.floor_node_list, (std::vector<int>{1, 2, 6, 7, 8, 11, 10, 0}));
    EXPECT_FLOAT_EQ(s.floor_array[0].thickness, 12.0f);
    EXPECT_EQ(s.floor_array[0].state, 1);
    EXPECT_EQ(s.floor_array[1].state, -1);
    EXPECT_EQ(s.floor_array[2].state, -1);
}

TEST_F(Editing, ModeChoiceArmsTheChosenModeSilentlyAndRigidFloorGroupIsKept)
{
    ui::ScriptedAsker script;
    oks(script, 1);
    run(plan, ID_ANY_MEMBER);   // the whole plan: refused
    EXPECT_EQ(script.messages().back(),
              " !! 全部材表示かもしくは透視図表示になっています。各階・各フレーム表示に変更して下さい。");
    run(plan, ID_STOREY_LOWEST);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1006), 1);
        d.press(1013);   // "質量"
        d.press(1034);   // "1点消去"
        d.press(ui::IDOK);
        return 0;
    });
    run(plan, ID_ANY_MEMBER);
    EXPECT_EQ(plan->editing().state().edit_armed, 1);
    EXPECT_EQ(plan->editing().state().EditMode, 8);
    EXPECT_EQ(plan->editing().state().EditOperation, 2);
    EXPECT_EQ(script.messages().size(), 1u);
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1031, "4");
        d.press(ui::IDOK);
        return 0;
    });
    frame->run_command(ID_RIGID_FLOOR_PANEL);
    EXPECT_EQ(program.panel.rigid_floor_group, 4);
}

TEST_F(Editing, BraceTypeIsChosenByItsPicture)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_FALSE(d.enabled(1000));
        d.press(1094);   // V
        EXPECT_TRUE(d.enabled(1001));
        EXPECT_FALSE(d.enabled(1000));
        d.press(ui::IDOK);
        return 0;
    });
    frame->run_command(ID_BRACE_PANEL);
    EXPECT_EQ(program.panel.brace_pattern, 2);
    EXPECT_EQ(program.store->counts.brace_pattern, 2);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_TRUE(d.enabled(1001));
        d.press(1095);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_BRACE_PANEL);
    EXPECT_EQ(program.panel.brace_pattern, 2);
}

// The Y elevation of Y line 1, two points along level 2 from X1 to X3 with
// the X offset from 0 to 6: the spans are equal, so X2 gets 3; the other
// components and levels keep theirs.
TEST_F(Editing, GridOffsetsInterpolateAlongARunOfTheWindowsFrame)
{
    ui::ScriptedAsker script;
    run(elevation, ID_Y_FIRST);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1105), "Ｙ立面図");
        EXPECT_FALSE(d.enabled(1127));
        d.press(1104);
        EXPECT_TRUE(d.enabled(1127));
        d.press(1124);   // "上下方向": the fixed line is a level, the run along X
        d.set_combo_index(1123, 1);
        d.set_combo_index(1127, 2);
        d.set_text(1110, "0");
        d.set_text(1112, "6");
        d.press(ui::IDOK);
        return 0;
    });
    oks(script, 1);
    run(elevation, ID_GRID_OFFSETS);
    EXPECT_EQ(script.messages(), std::vector<std::string>{" !! 図芯位置ずれの設定が正常終了しました。"});
    const auto& g = program.store->grid_nodes;
    EXPECT_FLOAT_EQ(g[6].offset[0], 0.0f);
    EXPECT_FLOAT_EQ(g[7].offset[0], 3.0f);
    EXPECT_FLOAT_EQ(g[8].offset[0], 6.0f);
    EXPECT_FLOAT_EQ(g[7].offset[2], 0.0f);
    EXPECT_FLOAT_EQ(g[1].offset[0], 0.0f);    // level 1
    EXPECT_FLOAT_EQ(g[10].offset[0], 0.0f);   // Y line 2
    // Refused in the perspective window.
    oks(script, 1);
    run(perspective, ID_GRID_OFFSETS);
    EXPECT_EQ(script.messages().back(), " !! 透視図面では設定出来ません。");
}

// 32813 on the laid grid (3 X lines 600 apart, 2 Y lines 500, 4 levels
// 350): a span shown "600.0" keeps 600.04 unless typed over, names are cut
// on a whole character to 4 bytes, and the grid nodes follow the new span.
TEST_F(Editing, GridLinesKeepWhatWasNotTypedOverAndMoveTheGridNodes)
{
    ui::ScriptedAsker script;
    mw::ModelStore& s = *program.store;
    s.grid_x_lines[1].span = 600.04f;
    const float offset = 7.5f;
    s.grid_nodes[2].offset[0] = offset;
    script.answer_dialog([](ui::Dialog& d) {
        ui::Grid x = d.grid_view(1069), z = d.grid_view(1071);
        // Every column in sight, the heights of the level grid included.
        d.show();
        QApplication::processEvents();
        for (const ui::Grid* g : {&x, &z}) {
            int columns = 0;
            for (int col = 0; col < g->cols(); ++col) columns += g->widget()->columnWidth(col);
            EXPECT_GE(g->widget()->viewport()->width(), columns);
        }
        EXPECT_EQ(x.rows(), 4);
        // The header rows of the line grid and of the level and storey grid.
        const char* const x_heads[] = {"X情報", "通り名", "スパン"};
        const char* const z_heads[] = {"Z情報", "層名", "階名", "階高"};
        for (int col = 0; col < 3; ++col) EXPECT_EQ(x.text(0, col), x_heads[col]);
        for (int col = 0; col < 4; ++col) EXPECT_EQ(z.text(0, col), z_heads[col]);
        EXPECT_EQ(x.text(2, 2), "600.0");
        EXPECT_EQ(x.text(3, 2), "");   // the last line has no span
        EXPECT_EQ(z.text(4, 1), " RFL");
        EXPECT_EQ(z.text(4, 3), "");
        // The empty cells of the last rows cannot be entered; the others can.
        struct Move {
            ui::Grid* g;
            int row, col;
            bool moves;
        };
        const Move moves[] = {
            {&x, 2, 2, true}, {&x, 3, 2, false}, {&x, 3, 1, true}, {&z, 3, 3, true},
            {&z, 4, 3, false}, {&z, 4, 2, false}, {&z, 4, 1, true},
        };
        for (const Move& m : moves) {
            SCOPED_TRACE(testing::Message() << "grid " << (m.g == &x ? "X" : "Z") << " " << m.row << "," << m.col);
            QTableWidget* w = m.g->widget();
            w->setCurrentCell(1, 1);
            w->setCurrentCell(m.row, m.col);
            EXPECT_EQ(w->currentRow(), m.moves ? m.row : 1);
            EXPECT_EQ(w->currentColumn(), m.moves ? m.col : 1);
            const bool editable = (w->item(m.row, m.col)->flags() & Qt::ItemIsEditable) != 0;
            EXPECT_EQ(editable, m.moves);
        }
        x.set_text(1, 2, "450");
        x.set_text(1, 1, "通り芯A");   // 4 bytes hold two double-byte characters
        z.set_text(1, 3, "400");
        d.press(ui::IDOK);
        return 0;
    });
    run(plan, ID_GRID_SETTING);
    EXPECT_FLOAT_EQ(s.grid_x_lines[0].span, 450.0f);
    EXPECT_FLOAT_EQ(s.grid_x_lines[1].span, 600.04f);
    EXPECT_EQ(std::string(s.grid_x_lines[0].label), "通り");
    EXPECT_FLOAT_EQ(s.storey_table[0].height, 400.0f);
    // Grid node (X2, Y1, level 1) stands at 450, (X3, Y1, level 2) at 1050.04, 400 up.
    EXPECT_FLOAT_EQ(s.grid_nodes[1].base[0], 450.0f);
    EXPECT_FLOAT_EQ(s.grid_nodes[8].base[0], 450.0f + 600.04f);
    EXPECT_FLOAT_EQ(s.grid_nodes[8].base[2], 400.0f);
    EXPECT_FLOAT_EQ(s.grid_nodes[2].offset[0], offset);
    // Cancel writes nothing.
    script.answer_dialog([](ui::Dialog& d) {
        d.grid_view(1069).set_text(1, 2, "1");
        return int(ui::IDCANCEL);
    });
    run(plan, ID_GRID_SETTING);
    EXPECT_FLOAT_EQ(s.grid_x_lines[0].span, 450.0f);
}

}  // namespace

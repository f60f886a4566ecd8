// The member panel's texts and its OK: untouched values keep their full
// precision, a refused OK writes nothing, the element number is checked,
// the rotation follows the new end nodes, and a TMD's data go to the
// element the member refers to now.
#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "modelwork/editing/info_panels.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace mw;
using mw::test::grid_model;

// Nodes 1 (0,0,0), 2 (600,0,0), 3 (0,0,350); member 1 a beam 1-2 with
// values that two decimals cannot show; member 2 a TMD 1-3 on element 2.
ModelStore panel_model()
{
    ModelStore s = grid_model(1, 1, 1, 3);
    const float p[3][3] = {{0, 0, 0}, {600, 0, 0}, {0, 0, 350}};
    for (int n = 1; n <= 3; ++n) s.node(n).x = p[n - 1][0], s.node(n).y = p[n - 1][1], s.node(n).z = p[n - 1][2];
    s.counts.n_member = 2;
    MemberRecord& b = s.member(1);
    b.i_node = 1, b.j_node = 2, b.kind = 2, b.element = 1, b.state = 1;
    b.rotation = 12.3456f, b.rigid_zone[0] = 25.125f, b.initial_stress = 1.005f;
    MemberRecord& t = s.member(2);
    t.i_node = 1, t.j_node = 3, t.kind = 9, t.element = 2, t.elastic = 3, t.state = 1;
    s.counts.n_element = 3;
    s.element_array.resize(3);
    std::snprintf(s.element_array[0].name, sizeof s.element_array[0].name, "G1");
    s.element_array[1].section[1] = 1234.5f;   // spring 1, shown / 100
    return s;
}

TEST(MemberPanel, RowsShowTheRecords)
{
    const ModelStore s = panel_model();
    const auto rows = member_panel_rows(s, {1, 2}, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].main[1], "    1:G1");
    EXPECT_EQ(rows[0].main[2], "x方向梁");
    EXPECT_EQ(rows[0].main[4], "12.35");
    EXPECT_EQ(rows[0].main[5], "弾塑性部材");
    EXPECT_EQ(rows[0].ends[3], "25.12");   // 25.125 exactly, printf rounds to even
    EXPECT_EQ(rows[1].main[5], "弾性部材");
    EXPECT_EQ(rows[1].main[6], "3");
    EXPECT_EQ(rows[1].ends[3], "12.345000");
    EXPECT_DOUBLE_EQ(cell_number("12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(cell_number("x12"), 0.0);
}

TEST(MemberPanel, UntouchedValuesKeepTheirPrecision)
{
    ModelStore s = panel_model();
    const auto shown = member_panel_rows(s, {1}, 0);
    auto edited = shown;
    edited[0].main[3] = "7";   // only the group changes
    std::string message;
    ASSERT_TRUE(apply_member_panel(s, {1}, 0, shown, edited, message));
    EXPECT_EQ(s.member(1).group, 7);
    EXPECT_EQ(s.member(1).rotation, 12.3456f);
    EXPECT_EQ(s.member(1).rigid_zone[0], 25.125f);
    EXPECT_EQ(s.member(1).initial_stress, 1.005f);
}

TEST(MemberPanel, RefusedRowsWriteNothing)
{
    struct Case { int row; int grid; int column; const char* text; const char* message; } cases[] = {
        {1, 1, 2, "0", "!! 1以上の節点番号を入力してください。"},
        {1, 1, 1, "9", "!! 最大節点番号を越えましたので、節点番号を入力して下さい。"},
        {1, 0, 1, "    4:", "!! 要素番号は0から最大要素番号までの番号を入力して下さい。"},
        {0, 0, 1, "-1", "!! 要素番号は0から最大要素番号までの番号を入力して下さい。"},
        // Words where numbers stand are refused as the dialogs refuse them.
        {1, 0, 3, "abc", "整数を入力してください。"},             // group
        {1, 0, 4, "12,5", "数値を入力してください。"},            // angle
        {1, 1, 3, "", "数値を入力してください。"},                // rigid zone emptied
        {1, 1, 2, "2b", "整数を入力してください。"},              // j node
        {1, 0, 1, "G1", "整数を入力してください。"},              // element without its number
    };
    for (const Case& c : cases) {
        ModelStore s = panel_model();
        const MemberRecord before = s.member(1);
        const auto shown = member_panel_rows(s, {1, 2}, 0);
        auto edited = shown;
        edited[0].main[3] = "9";   // a valid edit in the first row
        (c.grid == 0 ? edited[std::size_t(c.row)].main[std::size_t(c.column)]
                     : edited[std::size_t(c.row)].ends[std::size_t(c.column)]) = c.text;
        std::string message;
        EXPECT_FALSE(apply_member_panel(s, {1, 2}, 0, shown, edited, message)) << c.text;
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(s.member(1).group, before.group) << "the first row stays as it was";
    }
}

TEST(MemberPanel, RotationFromTheNewEndsAndTmdDataToTheCurrentElement)
{
    ModelStore s = panel_model();
    const auto shown = member_panel_rows(s, {1, 2}, 0);
    auto edited = shown;
    edited[0].ends[2] = "3";        // the beam now runs up from node 1 to node 3
    edited[0].main[4] = "0.00";
    edited[1].main[1] = "    3:";   // the TMD moves to element 3 ...
    edited[1].ends[3] = "20";       // ... with a new spring 1
    std::string message;
    ASSERT_TRUE(apply_member_panel(s, {1, 2}, 0, shown, edited, message)) << message;
    const MemberRecord& b = s.member(1);
    EXPECT_EQ(b.j_node, 3);
    EXPECT_NEAR(b.direction[6], 1.0f, 1e-5);   // local x points up
    EXPECT_FLOAT_EQ(b.clear_length[0], 350);
    EXPECT_EQ(s.member(2).element, 3);
    EXPECT_FLOAT_EQ(s.element_array[2].section[1], 2000);
    EXPECT_FLOAT_EQ(s.element_array[1].section[1], 1234.5f);   // the former element untouched
}

TEST(GridNodePanel, LabelsUnderTheirLinesAndChangedCellsOnly)
{
    // Grid node 4 of a 3 x 2 x 1 grid lies on X line 1, Y line 2.
    ModelStore s = grid_model(3, 2, 1);
    s.grid_x_lines.resize(3);
    s.grid_y_lines.resize(2);
    s.storey_table.resize(1);
    std::snprintf(s.grid_x_lines[0].label, 5, "X1");
    std::snprintf(s.grid_y_lines[1].label, 5, "Y2");
    std::snprintf(s.storey_table[0].level_label, 5, " 1FL");
    s.grid_nodes[3].offset[0] = 0.125f;
    s.grid_nodes[3].state = 0;
    const auto shown = grid_node_panel_rows(s, {4});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0][1], "有効");
    EXPECT_EQ(shown[0][2], " 1FL");
    EXPECT_EQ(shown[0][3], "X1");   // under "x通"
    EXPECT_EQ(shown[0][4], "Y2");   // under "y通"
    EXPECT_EQ(shown[0][6], "500.00");
    auto edited = shown;
    edited[0][7] = "12.5";
    edited[0][3] = "Q9";   // labels are not read back
    std::string message;
    EXPECT_TRUE(apply_grid_node_panel(s, {4}, shown, edited, message));
    EXPECT_FLOAT_EQ(s.grid_nodes[3].base[2], 12.5f);
    EXPECT_EQ(s.grid_nodes[3].offset[0], 0.125f);   // not rounded to 0.13
    EXPECT_EQ(s.grid_nodes[3].state, 0);
    EXPECT_STREQ(s.grid_x_lines[0].label, "X1");
    edited = grid_node_panel_rows(s, {4});
    auto deleted = edited;
    deleted[0][1] = "削除";
    EXPECT_TRUE(apply_grid_node_panel(s, {4}, edited, deleted, message));
    EXPECT_EQ(s.grid_nodes[3].state, -1);
    // An offset typed as a word is refused; the state typed with it stays.
    auto bad = grid_node_panel_rows(s, {4});
    bad[0][1] = "有効";
    bad[0][9] = "half";
    EXPECT_FALSE(apply_grid_node_panel(s, {4}, grid_node_panel_rows(s, {4}), bad, message));
    EXPECT_EQ(message, "数値を入力してください。");
    EXPECT_EQ(s.grid_nodes[3].state, -1);
}

}  // namespace

namespace {

// The node panel: rows by tab, and only the cells typed over written back.
TEST(NodePanel, WritesOnlyTheCellsThatChanged)
{
    mw::ModelStore s;
    s.node_array.resize(3);
    s.counts.n_node = 2;
    mw::NodeRecord& a = s.node_array[0];
    a.x = 1.23456f, a.y = 2, a.z = 3;
    a.fixity[2] = -1, a.rigid_group = 4;
    a.load[3][5] = 0.123456f;   // dynamic load 2, Mz
    a.mass[1] = 9.87654f;
    const std::vector<int> nodes{1, 2};
    const mw::NodePanelTable shown = mw::node_panel_rows(s, nodes);
    ASSERT_EQ(shown[0].size(), 2u);
    EXPECT_EQ(shown[0][0], (std::vector<std::string>{"1", "1.23", "2.00", "3.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(shown[2][0][3], "-1");
    EXPECT_EQ(shown[2][0][7], "4");
    EXPECT_EQ(shown[6][0][6], "0.1235");
    EXPECT_EQ(shown[8][0][2], "9.8765");
    EXPECT_EQ(std::string(mw::node_panel_caption(2)), "境界条件・剛床");
    EXPECT_EQ(mw::node_panel_headers(8), (std::vector<std::string>{"節点番号", "質量1", "質量2"}));
    mw::NodePanelTable edited = shown;
    edited[0][0][2] = "5.5";      // y typed over
    edited[2][1][1] = " -1 ";     // node 2's u fixity, blanks around it
    std::string message;
    EXPECT_TRUE(mw::apply_node_panel(s, nodes, shown, edited, message));
    EXPECT_FLOAT_EQ(a.x, 1.23456f);   // shown as 1.23, untouched
    EXPECT_FLOAT_EQ(a.y, 5.5f);
    EXPECT_FLOAT_EQ(a.load[3][5], 0.123456f);
    EXPECT_FLOAT_EQ(a.load[3][0], 0.0f);
    EXPECT_FLOAT_EQ(a.mass[1], 9.87654f);
    EXPECT_EQ(s.node_array[1].fixity[0], -1);
    // Nothing changed: nothing written.
    const mw::NodeRecord before = a;
    EXPECT_TRUE(mw::apply_node_panel(s, nodes, mw::node_panel_rows(s, nodes), mw::node_panel_rows(s, nodes), message));
    EXPECT_EQ(std::memcmp(&before, &a, sizeof a), 0);
}

// A typed value that is no number of its column is refused as the dialogs
// refuse it, and nothing of the panel is written, the cells typed before
// it included.
TEST(NodePanel, TypedWordsAndFractionsInNumberCellsAreRefused)
{
    struct Case { int tab; std::size_t column; const char* typed; const char* message; };
    const Case cases[] = {
        {6, 1, "abc", "数値を入力してください。"},     // dynamic load 2, Px
        {8, 2, "", "数値を入力してください。"},        // weight 2 emptied
        {0, 3, "3.0x", "数値を入力してください。"},    // z with a tail
        {2, 1, "-1.9", "整数を入力してください。"},    // a fixity is whole
        {2, 7, "one", "整数を入力してください。"},     // the rigid-floor group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        mw::ModelStore s;
        s.node_array.resize(2);
        s.counts.n_node = 1;
        s.node_array[0].y = 2.0f;
        const std::vector<int> nodes{1};
        const mw::NodePanelTable shown = mw::node_panel_rows(s, nodes);
        mw::NodePanelTable edited = shown;
        edited[0][0][2] = "7.5";   // a good cell before the bad one
        edited[std::size_t(c.tab)][0][c.column] = c.typed;
        const mw::NodeRecord before = s.node_array[0];
        std::string message;
        EXPECT_FALSE(mw::apply_node_panel(s, nodes, shown, edited, message));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(std::memcmp(&before, &s.node_array[0], sizeof before), 0);
    }
}

}  // namespace

namespace {

TEST(SensorPanel, KindsByNameAndDeletionClearsAll)
{
    mw::ModelStore s;
    s.node_array.resize(2);
    s.counts.n_node = 2;
    s.node_array[0].sensor[0] = 1, s.node_array[0].sensor[2] = 3, s.node_array[0].state = 1;
    s.node_array[1].sensor[1] = 7;
    const std::vector<int> nodes{1, 2};
    mw::PanelTable t = mw::sensor_panel_rows(s, nodes);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], (std::vector<std::string>{"1", "現在では", "変位・速度を選択", "変位", "なし", "変位・速度", "有効"}));
    EXPECT_EQ(t[1][4], "7");
    EXPECT_EQ(t[1][6], "削除");
    t[0][4] = "速度";
    t[0][5] = "";        // an empty choice keeps the kind
    t[1][6] = "削除";
    mw::apply_sensor_panel(s, nodes, t);
    EXPECT_EQ(s.node_array[0].sensor[0], 1);
    EXPECT_EQ(s.node_array[0].sensor[1], 2);
    EXPECT_EQ(s.node_array[0].sensor[2], 3);
    EXPECT_EQ(s.node_array[1].sensor[1], 0);
    EXPECT_EQ(s.node_array[1].state, 0);   // the node's state is not the panel's
}

TEST(ControllerPanel, EndNodesCheckedForEveryRowBeforeAnythingIsWritten)
{
    mw::ModelStore s;
    s.node_array.resize(5);
    s.counts.n_node = 5;
    s.member_array.resize(2);
    s.counts.n_member = 2;
    for (int k = 0; k < 2; ++k) {
        mw::MemberRecord& m = s.member_array[std::size_t(k)];
        m.i_node = 1 + k, m.j_node = 3 + k, m.state = 1, m.rotation = 0.1234567f, m.stress_output = 1, m.word7 = 2;
    }
    const std::vector<int> members{1, 2};
    const mw::PanelTable shown = mw::controller_panel_rows(s, members);
    EXPECT_EQ(shown[0], (std::vector<std::string>{"1", "制御力方向と", "角度に注意", "1", "3", "v方向", "0.123457",
                                                   "AMD", "有効"}));
    struct Case { int row, col; const char* text; const char* message; };
    const Case refusals[] = {
        {1, 3, "0", "!! 1以上の節点番号を入力して下さい。"},
        {1, 4, "0", "!! 1以上の節点番号を入力してください。"},
        {1, 4, "6", "!! 最大節点番号を越えましたので、節点番号を入力して下さい。"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.message);
        mw::PanelTable edited = shown;
        edited[0][5] = "w方向";   // a change in the row before the bad one
        edited[std::size_t(c.row)][std::size_t(c.col)] = c.text;
        std::string message;
        EXPECT_FALSE(mw::apply_controller_panel(s, members, shown, edited, message));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(s.member_array[0].word7, 2);
    }
    mw::PanelTable edited = shown;
    edited[0][4] = "5";
    edited[0][7] = "Aブレース";
    edited[1][8] = "削除";
    edited[1][3] = "0";          // a deleted row is not checked
    std::string message;
    ASSERT_TRUE(mw::apply_controller_panel(s, members, shown, edited, message));
    EXPECT_EQ(s.member_array[0].j_node, 5);
    EXPECT_EQ(s.member_array[0].stress_output, 3);
    EXPECT_FLOAT_EQ(s.member_array[0].rotation, 0.1234567f);   // shown rounded, kept
    EXPECT_EQ(s.member_array[1].state, -1);
    EXPECT_EQ(s.member_array[1].i_node, 2);
}

// The element column lists the elements of the armed mode's class by the
// first letter of their names; class 4 takes "A" and "P", 10 and 11 "R",
// 0 and classes outside the table every name.
TEST(MemberPanel, ElementClassesByFirstLetter)
{
    struct Case { int cls; const char* name; bool fits; } cases[] = {
        {1, "G1", true},  {1, "C1", false}, {2, "C1", true},  {3, "B2", true},  {4, "A1", true},
        {4, "AB", true},  {4, "P3", true},  {4, "S1", false}, {5, "M1", true},  {6, "W1", true},
        {7, "S1", true},  {8, "T1", true},  {9, "V1", true},  {10, "R1", true}, {11, "R2", true},
        {10, "G1", false}, {0, "X", true},  {12, "G1", true}, {1, "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(element_label_fits_class(c.cls, c.name), c.fits) << c.cls << " " << c.name;
}

TEST(MemberPanel, ChoiceListsKeepTheirEmptyEntries)
{
    ModelStore s;
    auto lists = member_panel_choices(s, 2, 0);
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0].first, 3);
    EXPECT_EQ(lists[0].second, (std::vector<std::string>{"なし", "変位", "", "速度", "", "変位・速度", ""}));
    EXPECT_EQ(lists[3].second, (std::vector<std::string>{"有効", "削除", ""}));
    lists = member_panel_choices(s, 3, 0);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].second, (std::vector<std::string>{"なし", "u方向", "v方向", "w方向"}));
    EXPECT_EQ(lists[1].second, (std::vector<std::string>{"なし", "AMD", "SA免震", "Aブレース", "連結制振", ""}));
    lists = member_panel_choices(s, 0, 1);
    EXPECT_EQ(lists[0].second, std::vector<std::string>{"    0"});   // no element yet
}

}  // namespace

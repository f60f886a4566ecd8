// The member and node information of a pick: the summary of a member's
// records by its layout, a node's state and extremes against hand-built
// histories, the CSV tables line by line, and the node dialog through the
// program on the example's results with its "EXCEL出力" button.
#include <gtest/gtest.h>

#include <QLabel>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dialogs/info_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/graphs/graph_export.h"
#include "presenter/ui/output_info.h"

namespace {

using namespace dynview;
namespace fs = std::filesystem;

std::vector<std::string> lines_of(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// Two members over two steps; the record of member p at step s is
// ((s - 1) 2 + p - 1) 5. Member 2's values: step 1 (1, 2, 3, 4, 9), step
// 2 (-5, 0.5, 6, -7, 9) in every history, the plastic function negated.
struct TwoSteps {
    std::vector<float> N = std::vector<float>(20, 0.0f), My = N, Mz = N, plastic = N;
    TwoSteps()
    {
        const float a[5] = {1, 2, 3, 4, 9}, b[5] = {-5, 0.5f, 6, -7, 9};
        for (int k = 0; k < 5; ++k) {
            for (auto* h : {&N, &My, &Mz}) {
                (*h)[5 + std::size_t(k)] = a[k];
                (*h)[15 + std::size_t(k)] = b[k];
            }
            plastic[5 + std::size_t(k)] = -a[k];
            plastic[15 + std::size_t(k)] = -b[k];
        }
    }
    MemberResultArrays arrays() const { return {N, My, Mz, plastic}; }
};

TEST(MemberStressSummary, LayoutChoosesTheEndsAndCentre)
{
    const TwoSteps h;
    const std::vector<float> np{10, 20, 30, 40, 50}, myp{11, 21, 31, 41, 51}, mzp{12, 22, 32, 42, 52};
    struct Case { int layout; Triple capacity_np, current_n, max_n, max_plastic; };
    const Case cases[] = {
        // Current at step 2: b at the slots; maxima of |a|, |b|; the
        // plastic function's largest signed value (-b and -a).
        {1, {10, 0, 20}, {-5, 0, 0.5f}, {5, 0, 2}, {5, 0, -0.0f}},
        {2, {20, 0, 30}, {0.5f, 0, 6}, {2, 0, 6}, {0, 0, 0}},
        {3, {10, 20, 30}, {-5, 0.5f, 6}, {5, 2, 6}, {5, 0, 0}},
        {4, {20, 30, 40}, {0.5f, 6, -7}, {2, 6, 7}, {0, 0, 7}},
        {5, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        MemberStressSummary s;
        MEMBER_STRESS_SUMMARY(2, c.layout, 2, 2, 2, np, myp, mzp, h.arrays(), s);
        EXPECT_EQ(s.capacity[0], c.capacity_np);
        EXPECT_EQ(s.current[0], c.current_n);
        EXPECT_EQ(s.current[2], c.current_n);   // Mz holds the same values
        EXPECT_EQ(s.maximum[0], c.max_n);
        EXPECT_EQ(s.maximum[3], c.max_plastic);
    }
    // A step outside 1..steps: no current values, the maxima still there.
    MemberStressSummary s;
    MEMBER_STRESS_SUMMARY(2, 3, 2, 2, 3, np, myp, mzp, h.arrays(), s);
    EXPECT_EQ(s.current[0], (Triple{0, 0, 0}));
    EXPECT_EQ(s.maximum[0], (Triple{5, 2, 6}));
}

TEST(NodeInfo, ExtremesMarksAndBoundaryOfAHandBuiltNode)
{
    DynResultStore s;
    s.node_count = 2;
    s.model.node_restraints = Matrix1<std::int32_t>(6, 2);
    s.model.node_restraints(6, 2) = -1;
    // Node 2 over three steps: x 0.5, 2, -1; y never below 0; z within 9e-5.
    s.node_displacement = {0, 0, 0, 0.5f, 1, 0.00009f, 0, 0, 0, 2, 3, -0.00009f, 0, 0, 0, -1, 0, 0.00005f};
    s.node_velocity.assign(18, 4.0f);
    LoadedResults loaded;
    NodeInfo n = SetNodeInfo(s, loaded, 2, 3, 1, 0.25f);
    EXPECT_EQ(n.boundary, (std::array<std::string, 6>{"Free", "Free", "Free", "Free", "Free", "Fix"}));
    EXPECT_EQ(n.negative, (Triple{-1, 0, 0}));
    EXPECT_EQ(n.positive, (Triple{2, 3, 0}));        // 0.00009 is below 1e-4
    EXPECT_EQ(n.displacement, (Triple{0.5f, 1, 0.00009f}));
    EXPECT_FLOAT_EQ(n.time, 0.25f);
    EXPECT_EQ(n.current_marks, (std::array<std::string, 3>{"X", "X", "X"}));
    EXPECT_EQ(n.max_velocity, (Triple{0, 0, 0}));   // not loaded: not read
    loaded.loaded[std::size_t(OnDemand::velocity)] = true;
    n = SetNodeInfo(s, loaded, 2, 3, 4, 0.25f);
    EXPECT_EQ(n.maximum_marks, (std::array<std::string, 3>{"X", "X", "O"}));
    EXPECT_EQ(n.max_velocity, (Triple{4, 4, 4}));
    EXPECT_EQ(n.current_marks, (std::array<std::string, 3>{"X", "X", "X"}));   // step 4 of 3
    EXPECT_EQ(n.time, 0.0f);
    EXPECT_EQ(n.displacement, (Triple{0, 0, 0}));
}

TEST(InfoTables, NodeAndMemberCsvLines)
{
    testkit::TempDir dir;
    NodeCsvValues n;
    n.node = 7;
    n.time = 1.25f;
    n.displacement = {1.5f, -2.0f, 0.00009f};
    n.max_velocity = {1e13f, 0, 0};
    const std::string node_path = dir.file("node.csv");
    int error = -1;
    WRITE_NODE_CSV(node_path, int(node_path.size()), error, n);
    ASSERT_EQ(error, 0);
    const std::vector<std::string> l = lines_of(node_path);
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[0], " 節点情報の出力");
    EXPECT_EQ(l[1], " 節点番号,     7,時刻,      1.2500");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "現時刻の状態,ｘ方向,ｙ方向,ｚ方向");
    EXPECT_EQ(l[4], " 変位:(cm),          1.500000,         -2.000000,          0.000090");
    EXPECT_EQ(l[9], "解析結果の最大値,ｘ方向,ｙ方向,ｚ方向");
    EXPECT_EQ(l[14], " 速度:(cm/sec),******************,          0.000000,          0.000000");

    // Codes 2 to 10 carry shears, 1 and above 10 moments.
    for (int code : {2, 11}) {
        MemberCsvValues m;
        m.member = 12;
        m.code = code;
        m.current[0] = {-3, 0, 4.5f};
        const std::string path = dir.file("member.csv");
        WRITE_MEMBER_CSV(path, int(path.size()), error, m);
        ASSERT_EQ(error, 0);
        const std::vector<std::string> ml = lines_of(path);
        ASSERT_EQ(ml.size(), 14u);
        EXPECT_EQ(ml[0], " 部材情報の出力");
        EXPECT_EQ(ml[1], std::string(" 部材番号,    12,部材タイプ,") + (code == 2 ? "     2" : "    11") + ",時刻,      0.0000");
        EXPECT_EQ(ml[3], "現在応力,左端,中央,右端");
        EXPECT_EQ(ml[4], " 軸力:,         -3.000000,          0.000000,          4.500000");
        EXPECT_EQ(ml[5].substr(0, ml[5].find(',')), code == 2 ? " y軸せん断力:" : " y軸曲げモーメント:");
        EXPECT_EQ(ml[9], "最大応力,左端,中央,右端");
    }
}

// Information of Member in both languages: the type and the row names in
// the user interface's language, the axial forces in the results' kN.
TEST(MemberInfoDialog, TypeRowsAndUnitsInEitherLanguage)
{
    const ui::Language before = ui::language();
    struct Case {
        int code;
        const char* japanese_type;
        const char* japanese_row;
        const char* english_type;
        const char* english_row;
        const char* unit;
    };
    const Case cases[] = {
        {2, "3D せん断部材", "せん断力 Qy", "3D shear member", "Shear force Qy", "kN"},
        {11, "ファイバー部材 2型", "曲げモーメント My", "Fibre member type 2", "Bending moment My", "kNcm"},
    };
    for (const Case& c : cases) {
        MemberInfo info;
        info.member = 1;
        info.code = c.code;
        info.type_text = c.japanese_type;
        info.unit = c.unit;
        info.labels = {c.japanese_row, "z", "yp", "zp"};
        for (ui::Language language : {ui::Language::japanese, ui::Language::english}) {
            const bool english = language == ui::Language::english;
            SCOPED_TRACE(testing::Message() << c.code << (english ? " English" : " Japanese"));
            ui::set_language(language);
            CDIG_MEMPIK d(info);
            EXPECT_EQ(d.caption(), english ? "Information of Member" : "部材情報");
            EXPECT_EQ(d.text(1109), english ? c.english_type : c.japanese_type);
            EXPECT_EQ(d.text(1168), english ? c.english_row : c.japanese_row);
            EXPECT_EQ(d.text(1151), english ? c.english_row : c.japanese_row);
            int kn = 0, tf = 0;
            for (const QLabel* l : d.findChildren<QLabel*>()) {
                kn += l->text() == "kN";
                tf += l->text() == "tf";
            }
            // One beside each group's axial force, and for shears one
            // beside each of the groups' y and z rows.
            EXPECT_EQ(kn, std::string(c.unit) == "kN" ? 3 + 6 : 3);
            EXPECT_EQ(tf, 0);
        }
    }
    ui::set_language(before);
}

struct InfoRound : dynview_test::ExampleProgram {
    void TearDown() override
    {
        ui::set_language(language);
        dynview_test::ExampleProgram::TearDown();
    }
    ui::Language language = ui::language();
};

TEST_F(InfoRound, NodeDialogShowsThePickAndWritesItsTable)
{
    ui::ScriptedAsker script;
    // Before the displacements are loaded the pick names the number only.
    EXPECT_FALSE(ShowNodeInfo(program, 1));
    EXPECT_TRUE(script.shown().empty());
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    program.clock.current_step = 3;
    program.clock.current_time = 0.5f;

    ui::set_language(ui::Language::japanese);
    testkit::TempDir dir;
    const std::string csv = dir.file("node.csv");
    const DynResultStore& s = program.store;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 152);
        EXPECT_EQ(d.text(1114), "2");
        // Step 3's displacement of node 2, as the results hold it.
        EXPECT_EQ(d.text(1150), ui::real_text(s.node_displacement[2 * s.node_step_size() + 3]));
        EXPECT_EQ(d.text(1164), "X");   // velocities not loaded
        d.press(IDC_EXCEL_OUTPUT);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_file(csv);
    // The spreadsheet program may not start here; either way the table is written.
    const fs::path empty = fs::path(dir.path()) / "nothing";
    fs::create_directories(empty);
    testkit::EnvGuard env({"PATH"});
    setenv("PATH", empty.string().c_str(), 1);
    script.answer(ui::IDOK);
    ASSERT_TRUE(ShowNodeInfo(program, 2));
    const std::vector<std::string> l = lines_of(csv);
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[1], " 節点番号,     2,時刻,      0.5000");
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].rfind("Error! The system can not start the spreadsheet program.", 0), 0u);
}

// A pick in a structure window: with the displacements loaded the node
// under the mouse gets its dialog; a member's pick loads the member-end
// results it needs under the progress dialog, then shows its dialog.
TEST_F(InfoRound, PicksInTheStructureWindowShowWhatIsLoaded)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    v->resize(600, 400);
    frame->activate(v);
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    const std::size_t before = script.shown().size();

    int shown_node = 0;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 152);
        shown_node = std::atoi(d.text(1114).c_str());
        return ui::IDOK;
    });
    v->on_mouse({ui::MouseEvent::right_down, 300, 200, ui::MK_CONTROL, 0});
    ASSERT_EQ(script.shown().size(), before + 1);
    EXPECT_GE(shown_node, 1);
    EXPECT_LE(shown_node, program.store.node_count);

    ASSERT_FALSE(program.loaded.is_loaded(OnDemand::member_end));
    script.answer_dialog(dynview_test::let_it_load);
    int shown_member = 0;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 151);
        shown_member = std::atoi(d.text(1106).c_str());
        return ui::IDOK;
    });
    v->on_mouse({ui::MouseEvent::right_down, 300, 200, ui::MK_SHIFT, 0});
    EXPECT_TRUE(program.loaded.is_loaded(OnDemand::member_end));
    ASSERT_EQ(script.shown().size(), before + 3);
    EXPECT_EQ(script.shown()[before + 1].text, "Progress of the file inputting");
    EXPECT_GE(shown_member, 1);
    EXPECT_LE(shown_member, program.store.member_count);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace

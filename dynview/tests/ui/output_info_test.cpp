// The member and node information of a pick: the summary of a member's
// records by its layout, a node's state and extremes against hand-built
// histories, the CSV tables line by line, and the node dialog through the
// program on the example's results with its "EXCEL出力" button.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dialogs/info_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/structure_scene.h"
#include "dynview/ui/window_parts.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"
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
    // However small, an extreme is the file's: z runs from -9e-5 to 9e-5.
    EXPECT_EQ(n.negative, (Triple{-1, 0, -0.00009f}));
    EXPECT_EQ(n.positive, (Triple{2, 3, 0.00009f}));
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
            // Every field and button in either language: the member code
            // and the table's button.
            EXPECT_EQ(d.text(1145), std::to_string(c.code));
            ASSERT_TRUE(d.has_control(IDC_EXCEL_OUTPUT));
            EXPECT_EQ(d.text(IDC_EXCEL_OUTPUT), english ? "Output to EXCEL" : "EXCEL出力");
            CDIG_nodpik n(NodeInfo{});
            ASSERT_TRUE(n.has_control(IDC_EXCEL_OUTPUT));
            EXPECT_EQ(n.text(IDC_EXCEL_OUTPUT), english ? "Output to EXCEL" : "EXCEL出力");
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
    // A PATH of an empty folder below `dir`: no spreadsheet program starts
    // (the caller keeps the PATH to restore).
    static void without_spreadsheet(const testkit::TempDir& dir)
    {
        const fs::path empty = fs::path(dir.path()) / "nothing";
        fs::create_directories(empty);
        setenv("PATH", empty.string().c_str(), 1);
    }
    // A window made the Structure Window, its displacements loaded.
    CDynviewView* structure_window(ui::ScriptedAsker& script)
    {
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        script.answer_dialog(dynview_test::let_it_load);
        EXPECT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        return v;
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
    // The velocities and accelerations load for the dialog.
    for (int k = 0; k < 3; ++k) script.answer_dialog(dynview_test::let_it_load);
    // The rows of the table in its order with the dialog's boxes of each.
    const int rows[9][3] = {{1150, 1151, 1152}, {1156, 1157, 1158}, {1153, 1154, 1155}, {1159, 1160, 1161},
                            {1117, 1118, 1119}, {1123, 1124, 1125}, {1129, 1130, 1131}, {1135, 1136, 1137},
                            {1141, 1142, 1143}};
    std::vector<std::string> shown;
    bool read_column_named = false;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 152);
        EXPECT_EQ(d.text(1114), "2");
        // Step 3's displacement of node 2, as the results hold it.
        EXPECT_EQ(d.text(1150), ui::real_text(s.node_displacement[2 * s.node_step_size() + 3]));
        EXPECT_EQ(d.text(1164), "O");
        for (const auto& row : rows)
            for (int id : row) shown.push_back(d.text(id));
        // The column of the O and X marks is headed.
        for (const QLabel* q : d.findChildren<QLabel*>()) read_column_named |= ui::from_q(q->text()).value_or("") == "読込";
        d.press(IDC_EXCEL_OUTPUT);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_file(csv);
    // The spreadsheet program may not start here; either way the table is written.
    testkit::EnvGuard env({"PATH"});
    without_spreadsheet(dir);
    script.answer(ui::IDOK);
    ASSERT_TRUE(ShowNodeInfo(program, 2));
    const std::vector<std::string> l = lines_of(csv);
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[1], " 節点番号,     2,時刻,      0.5000");
    EXPECT_TRUE(read_column_named);
    // Every value of the table as its box shows it, the small ones too
    // (a box's 4.27567e-08 is no 0.000000 in the file).
    ASSERT_EQ(shown.size(), 27u);
    const int line_of_row[9] = {4, 5, 6, 7, 10, 11, 12, 13, 14};
    for (int r = 0; r < 9; ++r) {
        SCOPED_TRACE(l[std::size_t(line_of_row[r])]);
        std::vector<std::string> fields;
        std::istringstream items(l[std::size_t(line_of_row[r])]);
        for (std::string f; std::getline(items, f, ',');) fields.push_back(f);
        ASSERT_EQ(fields.size(), 4u);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(fields[std::size_t(c + 1)], shown[std::size_t(3 * r + c)]);
    }
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].rfind("Error! The system can not start the spreadsheet program.", 0), 0u);
}

// The records of an unformatted result file as the solver framed them
// (a 4-byte length before and after each), read here without the
// presenter's readers: the file is the reference.
using testkit::file_records;
using testkit::real_in;

// A dialog field against its file's value: the field's six significant
// digits read back.
void expect_field(const ui::Dialog& d, int id, double value)
{
    SCOPED_TRACE(testing::Message() << "control " << id << " shows " << d.text(id));
    const double shown = std::strtod(d.text(id).c_str(), nullptr);
    EXPECT_NEAR(shown, value, 5e-6 * std::abs(value) + 1e-30);
}

// Information of Node at the first, a middle and the last stored step,
// every field against disp_d, vel_d, acc_d and absa_d read record by
// record: the present state, the extremes of displacement as the files
// hold them, the largest magnitudes of the other kinds, the marks and the
// time of the step. The velocities and accelerations load for the
// dialog: no picture has asked for them.
TEST_F(InfoRound, NodeDialogEqualsTheFilesAtThreeSteps)
{
    ui::set_language(ui::Language::english);
    ui::ScriptedAsker script;
    CDynviewView* v = structure_window(script);
    ASSERT_FALSE(program.loaded.is_loaded(OnDemand::velocity));
    const fs::path& dir = dynview_test::example_results();
    const int nodes = program.store.node_count;
    // Kinds in the dialog's row order: displacement, relative
    // acceleration, absolute acceleration, velocity.
    const char* files[4] = {"disp_d.out", "acc_d.out", "absa_d.out", "vel_d.out"};
    std::array<std::vector<std::string>, 4> records;
    for (int q = 0; q < 4; ++q) {
        records[std::size_t(q)] = file_records(dir / files[q]);
        ASSERT_FALSE(records[std::size_t(q)].empty()) << files[q];
    }
    const int steps = int(records[0].size()) / nodes;
    ASSERT_EQ(steps, program.store.loaded_step_count);
    ASSERT_GE(steps, 3);
    const auto value = [&](int q, int step, int node, int d) {
        return double(real_in(records[std::size_t(q)][std::size_t((step - 1) * nodes + node - 1)], std::size_t(d)));
    };
    const int node = 19;   // a roof node
    int step = 0;
    for (int at : {1, steps / 2, steps}) {
        for (; step < at; ++step) v->commands().run(ID_STEP_FORWARD);
        ASSERT_EQ(program.clock.current_step, at);
        SCOPED_TRACE(testing::Message() << "stored step " << at);
        const std::size_t before = script.shown().size();
        // The first pick loads the three histories under their progress dialogs.
        if (at == 1)
            for (int k = 0; k < 3; ++k) script.answer_dialog(dynview_test::let_it_load);
        bool shown = false;
        script.answer_dialog([&](ui::Dialog& d) {
            shown = true;
            EXPECT_EQ(d.resource(), 152);
            EXPECT_EQ(d.text(1114), "19");
            expect_field(d, 1167, 0.1 * at);   // stored every 10 steps of 0.01 s
            const int present[4][3] = {{1150, 1151, 1152}, {1156, 1157, 1158}, {1153, 1154, 1155}, {1159, 1160, 1161}};
            const int largest[3][3] = {{1129, 1130, 1131}, {1135, 1136, 1137}, {1141, 1142, 1143}};
            for (int q = 0; q < 4; ++q)
                for (int c = 0; c < 3; ++c) expect_field(d, present[q][c], value(q, at, node, c));
            for (int c = 0; c < 3; ++c) {
                double low = 0.0, high = 0.0;
                std::array<double, 3> most{};
                for (int s = 1; s <= steps; ++s) {
                    low = std::min(low, value(0, s, node, c));
                    high = std::max(high, value(0, s, node, c));
                    for (int q = 1; q < 4; ++q)
                        most[std::size_t(q - 1)] = std::max(most[std::size_t(q - 1)], std::abs(value(q, s, node, c)));
                }
                expect_field(d, 1117 + c, low);
                expect_field(d, 1123 + c, high);
                for (int q = 0; q < 3; ++q) expect_field(d, largest[q][c], most[std::size_t(q)]);
            }
            for (int id : {1162, 1163, 1164, 1147, 1148, 1149}) EXPECT_EQ(d.text(id), "O") << id;
            for (int id : {1115, 1116, 1084, 1085, 1086, 1087}) EXPECT_EQ(d.text(id), "Free") << id;
            return ui::IDOK;
        });
        ASSERT_TRUE(ShowNodeInfo(program, node));
        EXPECT_TRUE(shown);
        EXPECT_EQ(script.shown().size(), before + (at == 1 ? 4u : 1u));
    }
    EXPECT_TRUE(program.loaded.is_loaded(OnDemand::velocity));
    EXPECT_TRUE(script.messages().empty());
    // A support of the example: every freedom fixed (code -1).
    script.answer_dialog([&](ui::Dialog& d) {
        for (int id : {1115, 1116, 1084, 1085, 1086, 1087}) EXPECT_EQ(d.text(id), "Fix") << id;
        return ui::IDOK;
    });
    ASSERT_TRUE(ShowNodeInfo(program, 1));
}

// Information of Member at the first, a middle and the last stored step,
// every field against stsp_d read record by record (a state word and seven
// reals per section; the example's elastic members write their i and j
// ends, N, My, the moment about z with its sign reversed, and the plastic
// function): the present forces, the moment about z as it acts, the
// largest magnitudes over the stored steps, the capacities and the type.
TEST_F(InfoRound, MemberDialogEqualsTheFilesAtThreeSteps)
{
    ui::set_language(ui::Language::japanese);
    ui::ScriptedAsker script;
    CDynviewView* v = structure_window(script);
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(load_member_results(program));
    const std::vector<std::string> records = file_records(dynview_test::example_results() / "stsp_d.out");
    const int members = program.store.member_count;
    const int steps = int(records.size()) / (2 * members);
    ASSERT_EQ(steps, program.loaded.member_end_steps);
    // Value q (0 N, 1 My, 2 the file's -Mz, 3 plastic function) of end e
    // (0 i, 1 j) of member m at step s; the reals follow the state word.
    const auto value = [&](int s, int m, int e, int q) {
        return double(real_in(records[std::size_t(((s - 1) * members + m - 1) * 2 + e)], std::size_t(q) + 1));
    };
    int step = 0;
    for (int member : {1, members}) {
        const std::size_t e = std::size_t(program.store.model.member_element(std::size_t(member)));
        ASSERT_EQ(program.store.model.element_model_type(e), 1);   // elastic FEM members
        ASSERT_EQ(program.store.model.element_layout_kind(e), 1);  // the two ends, no centre
    }
    for (int at : {1, steps / 2, steps}) {
        for (; step < at; ++step) v->commands().run(ID_STEP_FORWARD);
        for (int member : {1, members}) {
            SCOPED_TRACE(testing::Message() << "stored step " << at << ", member " << member);
            bool shown = false;
            script.answer_dialog([&](ui::Dialog& d) {
                shown = true;
                EXPECT_EQ(d.resource(), 151);
                EXPECT_EQ(d.text(1106), std::to_string(member));
                EXPECT_EQ(d.text(1145), "1");
                EXPECT_EQ(d.text(1109), "弾性FEM部材");
                EXPECT_EQ(d.text(1168), "曲げモーメント My");
                expect_field(d, 1167, 0.1 * at);   // stored every 10 steps of 0.01 s
                // Rows N, My, Mz, plastic function: present left, centre,
                // right, then the maxima; the sign the row shows per
                // stored value (Mz is the file's value negated).
                const int present[4][3] = {{1134, 1141, 1142}, {1131, 1132, 1133}, {1135, 1136, 1137}, {1138, 1139, 1140}};
                const int largest[4][3] = {{1113, 1120, 1121}, {1110, 1111, 1112}, {1114, 1115, 1116}, {1117, 1118, 1119}};
                const double sign[4] = {1, 1, -1, 1};
                for (int q = 0; q < 4; ++q) {
                    double most[2] = {};
                    for (int s = 1; s <= steps; ++s)
                        for (int end = 0; end < 2; ++end)
                            most[end] = std::max(most[end], std::abs(value(s, member, end, q)));
                    expect_field(d, present[q][0], sign[q] * value(at, member, 0, q));
                    expect_field(d, present[q][2], sign[q] * value(at, member, 1, q));
                    expect_field(d, present[q][1], 0.0);
                    expect_field(d, largest[q][0], most[0]);
                    expect_field(d, largest[q][2], most[1]);
                    expect_field(d, largest[q][1], 0.0);
                }
                // The example's elements give no capacities (0 in the
                // structure file): the 1.0 standing for them, said so.
                for (int id : {1122, 1124, 1126, 1128, 1125, 1130}) expect_field(d, id, 1.0);
                bool said = false;
                for (const QGroupBox* g : d.findChildren<QGroupBox*>())
                    said |= ui::from_q(g->title()).value_or("") == "部材の塑性ﾃﾞｰﾀ（構造データに無く 1.0）";
                EXPECT_TRUE(said);
                return ui::IDOK;
            });
            ASSERT_TRUE(ShowMemberInfo(program, member, store_member_values(program.store)));
            EXPECT_TRUE(shown);
        }
    }
    EXPECT_TRUE(script.messages().empty());

    // The table of the dialog at the last step carries what it shows: the
    // moment about z as it acts, the maxima as largest magnitudes.
    testkit::TempDir dir;
    const std::string csv = dir.file("member.csv");
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_EXCEL_OUTPUT);
        return ui::IDOK;
    });
    script.answer_file(csv);
    testkit::EnvGuard env({"PATH"});
    without_spreadsheet(dir);
    script.answer(ui::IDOK);   // the spreadsheet program is not there
    ASSERT_TRUE(ShowMemberInfo(program, 1, store_member_values(program.store)));
    // The numbers of each line after its label: the member line, then N,
    // y, z, plastic function present, then the same four maxima.
    std::vector<std::vector<double>> rows;
    for (const std::string& l : lines_of(csv)) {
        std::vector<double> row;
        std::istringstream fields(l);
        for (std::string f; std::getline(fields, f, ',');) {
            char* end = nullptr;
            const double x = std::strtod(f.c_str(), &end);
            if (end != f.c_str()) row.push_back(x);
        }
        if (!row.empty()) rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 9u);
    double most_z = 0.0;
    for (int s = 1; s <= steps; ++s) most_z = std::max(most_z, std::abs(value(s, 1, 0, 2)));
    // The table writes the dialog's six significant digits.
    EXPECT_NEAR(rows[3][0], -value(steps, 1, 0, 2), 5e-6 * std::abs(value(steps, 1, 0, 2)) + 1e-30);
    EXPECT_NEAR(rows[3][2], -value(steps, 1, 1, 2), 5e-6 * std::abs(value(steps, 1, 1, 2)) + 1e-30);
    EXPECT_NEAR(rows[7][0], most_z, 5e-6 * most_z + 1e-30);
}

// A pick in a structure window: with the displacements loaded the node
// under the mouse gets its dialog; a member's pick loads the member-end
// results it needs under the progress dialog, then shows its dialog.
// Before the clock's first step the window draws stored step 1 at its own
// time, and a pick there shows that step: its time and the node's values
// as the displacement file holds them.
TEST_F(InfoRound, PicksInTheStructureWindowShowWhatIsLoaded)
{
    const std::vector<std::string> records = file_records(dynview_test::example_results() / "disp_d.out");
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    v->resize(600, 400);
    frame->activate(v);
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    const std::size_t before = script.shown().size();

    int shown_node = 0;
    for (int k = 0; k < 3; ++k) script.answer_dialog(dynview_test::let_it_load);
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 152);
        shown_node = std::atoi(d.text(1114).c_str());
        expect_field(d, 1167, 0.1);   // stored every 10 steps of 0.01 s
        if (shown_node >= 1 && std::size_t(shown_node) <= records.size())
            for (int c = 0; c < 3; ++c)
                expect_field(d, 1150 + c, real_in(records[std::size_t(shown_node - 1)], std::size_t(c)));
        return ui::IDOK;
    });
    ASSERT_EQ(program.clock.current_step, 0);
    v->on_mouse({ui::MouseEvent::right_down, 300, 200, ui::MK_CONTROL, 0});
    ASSERT_EQ(script.shown().size(), before + 4);
    EXPECT_GE(shown_node, 1);
    EXPECT_LE(shown_node, program.store.node_count);

    ASSERT_FALSE(program.loaded.is_loaded(OnDemand::member_end));
    script.answer_dialog(dynview_test::let_it_load);
    int shown_member = 0;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 151);
        shown_member = std::atoi(d.text(1106).c_str());
        expect_field(d, 1167, 0.1);
        return ui::IDOK;
    });
    v->on_mouse({ui::MouseEvent::right_down, 300, 200, ui::MK_SHIFT, 0});
    EXPECT_TRUE(program.loaded.is_loaded(OnDemand::member_end));
    ASSERT_EQ(script.shown().size(), before + 6);
    EXPECT_EQ(script.shown()[before + 4].text, "Progress of the file inputting");
    EXPECT_GE(shown_member, 1);
    EXPECT_LE(shown_member, program.store.member_count);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace

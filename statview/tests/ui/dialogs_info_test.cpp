// The node and member information dialogs: the values they show of a
// picked node or member, worked out by hand from small result arrays, the
// labels by member type, and their CSV button through the scripted asker.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/ui/dialogs/member_info_dialog.h"
#include "statview/ui/dialogs/node_info_dialog.h"

namespace {

using namespace statview;

// The user interface's language for the time of a test, and back.
struct LanguageGuard {
    ui::Language saved = ui::language();
    ~LanguageGuard() { ui::set_language(saved); }
};

// Two nodes; node 1 fixed (code -1) in Z and θz, with a positive code (a
// free freedom) in X and Y tied to freedom 3 of node 2 (code -23).
dyn::disp::DisplayModel two_nodes()
{
    dyn::disp::DisplayModel m;
    m.node_count = 2;
    m.node_restraints = Matrix1<std::int32_t>(6, 2);
    m.node_restraints(1, 1) = 1;
    m.node_restraints(2, 1) = -23;
    m.node_restraints(3, 1) = -1;
    m.node_restraints(6, 1) = -1;
    return m;
}

// Three load steps of two nodes, [step][node][3]. Node 2: X grows from
// 0.5 to 1.5 (never negative), Y swings -2..+1, Z stays within noise.
const std::vector<float> DISP = {
    0, 0, 0, /* node 2 */ 0.5f, -2.0f, 0.00005f,
    0, 0, 0, /* node 2 */ 1.0f, 1.0f, -0.00005f,
    0, 0, 0, /* node 2 */ 1.5f, 0.25f, 0.00002f,
};

TEST(InfoDialogs, NodeExtremesStartFromZeroAndAreTheSolversValues)
{
    const dyn::disp::DisplayModel m = two_nodes();
    const StaticNodeInfo n = SetNodeInfo(m, DISP, 2, 3, 2, 20);
    EXPECT_EQ(n.node, 2);
    EXPECT_FLOAT_EQ(n.load_number, 20.0f);   // the solver's load step of stored step 2
    EXPECT_FLOAT_EQ(n.minimum[0], 0.0f);    // all X positive: the minimum is 0
    EXPECT_FLOAT_EQ(n.maximum[0], 1.5f);
    EXPECT_FLOAT_EQ(n.minimum[1], -2.0f);
    EXPECT_FLOAT_EQ(n.maximum[1], 1.0f);
    // Small extremes stay beside the present value they come from.
    EXPECT_FLOAT_EQ(n.minimum[2], -0.00005f);
    EXPECT_FLOAT_EQ(n.maximum[2], 0.00005f);
    EXPECT_FLOAT_EQ(n.current[0], 1.0f);    // step 2 as it stands
    EXPECT_FLOAT_EQ(n.current[2], -0.00005f);
}

TEST(InfoDialogs, NodeCurrentDisplacementsOnlyWithinTheLoadedSteps)
{
    const dyn::disp::DisplayModel m = two_nodes();
    struct Case { int steps, step; float x; };
    const Case cases[] = {{3, 0, 0.0f}, {3, 1, 0.5f}, {3, 3, 1.5f}, {3, 4, 0.0f}, {2, 3, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "steps " << c.steps << " step " << c.step);
        const StaticNodeInfo n = SetNodeInfo(m, DISP, 2, c.steps, c.step, c.step);
        EXPECT_FLOAT_EQ(n.current[0], c.x);
        EXPECT_FLOAT_EQ(n.load_number, float(c.step));
    }
    // Over two loaded steps the third step's 1.5 is not a maximum.
    EXPECT_FLOAT_EQ(SetNodeInfo(m, DISP, 2, 2, 1, 1).maximum[0], 1.0f);
}

TEST(InfoDialogs, NodeDialogShowsFixityAndWritesItsTableThroughTheWriter)
{
    const dyn::disp::DisplayModel m = two_nodes();
    std::vector<std::string> written;
    int flag = 1;
    CDIG_nodpik d(SetNodeInfo(m, DISP, 1, 3, 1, 1), [&](const std::string& path) {
        written.push_back(path);
        return flag;
    });
    EXPECT_EQ(d.resource(), 150);
    const int boundary[6] = {1115, 1116, 1084, 1085, 1086, 1087};
    const char* expected[6] = {"Free", "Free", "Fix", "Free", "Free", "Fix"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(d.text(boundary[k]), expected[k]) << k;
    EXPECT_FALSE(d.enabled(1120));   // rotations are not results here
    EXPECT_EQ(d.text(1147), "1");

    ui::ScriptedAsker script;
    script.answer_file(std::nullopt);          // cancelled: nothing written
    script.answer_file("/tmp/node.csv");       // the writer fails
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(IDC_INFO_EXCEL);
        dlg.press(IDC_INFO_EXCEL);
        EXPECT_FALSE(dlg.ended());             // the dialog stays open
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(written, std::vector<std::string>{"/tmp/node.csv"});
    EXPECT_EQ(script.messages(), std::vector<std::string>{"Error! The system can not output this file."});
    ASSERT_EQ(script.file_requests().size(), 2u);
    const ui::FileRequest& r = script.file_requests()[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.name, "node_info.csv");
    EXPECT_EQ(r.default_ext, "csv");
    EXPECT_EQ(r.filter, "Output of node data (*.csv)|*.csv|All files|*.*||");
}

// Under an English user interface the node dialog names each row by what
// it holds, in cm; values show six significant digits of the results'
// single precision.
TEST(InfoDialogs, NodeDialogNamesItsRowsWithTheirUnitAndSixDigits)
{
    const LanguageGuard guard;
    ui::set_language(ui::Language::english);
    const std::vector<float> disp = {0, 0, 0, 6.7053328f, -0.00005627973f, -3.1415926f};
    CDIG_nodpik d(SetNodeInfo(two_nodes(), disp, 2, 1, 1, 1), [](const std::string&) { return 0; });
    EXPECT_EQ(d.text(1129), "6.70533");
    EXPECT_EQ(d.text(1131), "-3.14159");
    EXPECT_EQ(d.text(1123), "6.70533");     // the largest X
    EXPECT_EQ(d.text(1119), "-3.14159");    // the smallest Z
    EXPECT_EQ(d.text(1130), "-0.0000562797");
    std::vector<std::string> labels;
    for (const QLabel* l : d.findChildren<QLabel*>()) labels.push_back(l->text().toStdString());
    for (const QGroupBox* g : d.findChildren<QGroupBox*>()) labels.push_back(g->title().toStdString());
    const auto has = [&](const char* t) { return std::find(labels.begin(), labels.end(), t) != labels.end(); };
    EXPECT_TRUE(has("Negative direction"));
    EXPECT_TRUE(has("Positive direction"));
    EXPECT_TRUE(has("Displacements at the load step"));
    EXPECT_FALSE(has("Maximum Displacement"));
    EXPECT_FALSE(has("Present Time Displacements"));
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "cm"), 3);
    bool excel = false;
    for (const QPushButton* b : d.findChildren<QPushButton*>()) excel |= b->text() == "Output to EXCEL";
    EXPECT_TRUE(excel);
}

// One member of one element with layout `layout` and type `m_type`,
// capacities Np 100, 200, 300, 400, 500 over its five slots (Myp and Mzp
// the same times 10 and 100).
dyn::disp::DisplayModel one_member(int layout, int m_type)
{
    dyn::disp::DisplayModel m;
    m.node_count = 2;
    m.member_count = 1;
    m.element_count = 1;
    m.member_nodes = Matrix1<std::int32_t>(2, 1);
    m.member_nodes(1, 1) = 4;
    m.member_nodes(2, 1) = 9;
    m.member_element = Array1<std::int32_t>(1, 1);
    m.member_group = Array1<std::int32_t>(1, 3);
    m.element_layout_kind = Array1<std::int32_t>(1, layout);
    m.element_model_type = Array1<std::int32_t>(1, m_type);
    m.element_np = Matrix1<float>(5, 1);
    m.element_mpy = Matrix1<float>(5, 1);
    m.element_mpz = Matrix1<float>(5, 1);
    for (std::size_t k = 1; k <= 5; ++k) {
        m.element_np(k, 1) = 100.0f * float(k);
        m.element_mpy(k, 1) = 1000.0f * float(k);
        m.element_mpz(k, 1) = 10000.0f * float(k);
    }
    return m;
}

// The type and the force rows by the element type, in the user
// interface's language; the units beside the y and z values.
TEST(InfoDialogs, MemberTypeTextAndLabelsFollowTheElementTypeInEitherLanguage)
{
    const LanguageGuard guard;
    struct Case {
        int m_type;
        const char *text, *my_label, *english_text, *english_label, *unit;
    };
    const Case cases[] = {
        {7, "TMD制振部材", "せん断力 Qy", "TMD damper", "Shear force Qy", "kN"},
        {8, "履歴型制振部材", "せん断力 Qy", "Hysteretic damper", "Shear force Qy", "kN"},
        {1, "弾性FEM部材", "曲げモーメント My", "Elastic FEM member", "Bending moment My", "kNcm"},
        {13, "", "曲げモーメント My", "", "Bending moment My", "kNcm"},
        {41, "", "曲げモーメント My", "", "Bending moment My", "kNcm"},
        {60, "特殊部材", "曲げモーメント My", "Special member", "Bending moment My", "kNcm"},
    };
    const std::vector<float> none(5, 0.0f);
    const dynview::MemberResultArrays values{none, none, none, none};
    for (const Case& c : cases)
        for (const ui::Language language : {ui::Language::japanese, ui::Language::english}) {
            const bool english = language == ui::Language::english;
            SCOPED_TRACE(testing::Message() << c.m_type << (english ? " English" : " Japanese"));
            ui::set_language(language);
            const dynview::MemberInfo info = dynview::SetMemberInfo(one_member(3, c.m_type), values, 1, 1, 1, 1.0f);
            CDIGmempik d(info, [](const std::string&) { return 0; });
            EXPECT_EQ(d.text(1109), english ? c.english_text : c.text);
            EXPECT_EQ(d.text(1131), english ? c.english_label : c.my_label);
            EXPECT_EQ(d.text(1147), english ? c.english_label : c.my_label);   // the current-state group too
            for (int id : {1135, 1136, 1146, 1163, 1171}) EXPECT_EQ(d.text(id), c.unit) << id;
            // No Japanese text left in the English form.
            if (english) {
                for (const QLabel* l : d.findChildren<QLabel*>())
                    for (const QChar ch : l->text()) EXPECT_LT(ch.unicode(), 0x3000) << l->text().toStdString();
            }
        }
}

TEST(InfoDialogs, MemberDialogShowsMaximaCapacitiesAndTheCurrentStep)
{
    // Two steps, layout 3 (left, centre, right in slots 1, 2, 3).
    // N: step 1 (-30, 5, 10), step 2 (20, -8, 4): the largest magnitudes
    // 30, 8, 10.
    const std::vector<float> N = {-30, 5, 10, 0, 0, 20, -8, 4, 0, 0};
    const std::vector<float> My = {1, 2, 3, 0, 0, -4, 5, -6, 0, 0};
    const std::vector<float> Mz = {7, 0, -0.0f, 0, 0, 0, -9, -0.0f, 0, 0};   // a zero moment's -Mz is -0
    const std::vector<float> f = {0.5f, 0.2f, 1.0f, 0, 0, 0.9f, 0.1f, 0.3f, 0, 0};
    const dynview::MemberInfo info =
        dynview::SetMemberInfo(one_member(3, 1), dynview::MemberResultArrays{N, My, Mz, f}, 1, 2, 2, 2.0f);
    CDIGmempik d(info, [](const std::string&) { return 0; });
    EXPECT_EQ(d.resource(), 149);
    EXPECT_EQ(d.text(1106), "1");
    EXPECT_EQ(d.text(1107), "4");
    EXPECT_EQ(d.text(1108), "9");
    EXPECT_EQ(d.text(1169), "3");
    EXPECT_EQ(d.text(1167), "2");
    struct Box { int id; const char* text; };
    const Box boxes[] = {
        {1113, "30"}, {1120, "8"}, {1121, "10"},          // largest |N|
        {1110, "4"}, {1111, "5"}, {1112, "6"},            // largest |My|
        {1114, "7"}, {1115, "9"}, {1116, "0"},            // largest |Mz|
        {1117, "0.9"}, {1118, "0.2"}, {1119, "1"},        // largest plastic function
        {1125, "100"}, {1129, "200"}, {1130, "300"},      // Np
        {1122, "1000"}, {1123, "2000"}, {1124, "3000"},   // Myp left, centre, right
        {1126, "10000"}, {1127, "20000"}, {1128, "30000"},
        {1151, "20"}, {1159, "-8"}, {1160, "4"},          // step 2
        {1148, "-4"}, {1149, "5"}, {1150, "-6"},
        {1153, "0"}, {1154, "-9"}, {1155, "0"},
        {1156, "0.9"}, {1157, "0.1"}, {1158, "0.3"},
    };
    for (const Box& b : boxes) EXPECT_EQ(d.text(b.id), b.text) << b.id;
    // The group of the maxima says that they are magnitudes.
    std::vector<QString> groups;
    for (const QGroupBox* g : d.findChildren<QGroupBox*>()) groups.push_back(g->title());
    const QString maxima = ui::to_q(ui::pick("最大応力（絶対値）", "Maximum stresses (absolute values)"));
    EXPECT_NE(std::find(groups.begin(), groups.end(), maxima), groups.end());
}

// A storey spring whose structure file gives no capacities shows the 1.0
// that stands for them, and says so in the group's caption; given ones
// stand under the plain caption.
TEST(InfoDialogs, CapacitiesTheStructureFileDoesNotGiveAreSaid)
{
    const LanguageGuard guard;
    const std::vector<float> none(5, 0.0f);
    const dynview::MemberResultArrays values{none, none, none, none};
    struct Case {
        int given;
        const char *japanese, *english;
    } cases[] = {{1, "塑性耐力", "Plastic capacities"},
                 {0, "塑性耐力（構造データに無く 1.0）", "Plastic capacities (not in the structure file: 1.0)"}};
    for (const Case& c : cases)
        for (const ui::Language language : {ui::Language::japanese, ui::Language::english}) {
            SCOPED_TRACE(testing::Message() << "given " << c.given << " english " << (language == ui::Language::english));
            ui::set_language(language);
            dyn::disp::DisplayModel m = one_member(1, 8);
            m.element_capacities_given = Array1<std::int32_t>(1, c.given);
            if (!c.given)
                for (std::size_t k = 1; k <= 5; ++k) m.element_np(k, 1) = m.element_mpy(k, 1) = m.element_mpz(k, 1) = 1.0f;
            const dynview::MemberInfo info = dynview::SetMemberInfo(m, values, 1, 1, 1, 1.0f);
            CDIGmempik d(info, [](const std::string&) { return 0; });
            std::vector<QString> groups;
            for (const QGroupBox* g : d.findChildren<QGroupBox*>()) groups.push_back(g->title());
            const QString caption = ui::to_q(ui::pick(c.japanese, c.english));
            EXPECT_NE(std::find(groups.begin(), groups.end(), caption), groups.end()) << caption.toStdString();
            if (!c.given) {
                EXPECT_EQ(d.text(1125), "1");   // Np at the left end
            }
        }
}

// The file's z moments (item 4, sign reversed) shown as they act: negated
// where the member carries moments, the centre of codes 13 and 33 (a
// state value there) and the shears of codes 2 to 10 as stored; the
// largest magnitudes unchanged.
TEST(InfoDialogs, StaticZMomentsShowTheirOwnSign)
{
    struct Case { int m_type; std::array<float, 3> z; };
    const Case cases[] = {
        {1, {-7, 9, -2}},
        {60, {-7, 9, -2}},
        {13, {-7, -9, -2}},
        {33, {-7, -9, -2}},
        {7, {7, -9, 2}},
        {2, {7, -9, 2}},
    };
    const std::vector<float> none(5, 0.0f), Mz = {7, -9, 2, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_type);
        dynview::MemberInfo info =
            dynview::SetMemberInfo(one_member(3, c.m_type), dynview::MemberResultArrays{none, none, Mz, none}, 1, 1, 1, 1.0f);
        dynview::SHOW_Z_MOMENTS_WITH_THEIR_SIGN(info);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(info.values.current[2][k], c.z[k]) << k;
            // One step: its value is the signed maximum, turned alike.
            EXPECT_EQ(info.values.signed_maximum[2][k], c.z[k]) << k;
        }
        EXPECT_EQ(info.values.maximum[2], (dynview::Triple{7, 9, 2}));
    }
}

}  // namespace

// Shearmodel's own wiring, headless: the program's frame with its command
// table and view on a fresh case, every question answered by the scripted
// asker. A two-storey, two-frame building goes through the Lumped Mass
// dialogs (with a Cancel back to the basic information on the way), gets a
// static load and is saved; the files on disk are checked afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <QImage>
#include <QLabel>

#include "appkit/ui/dialogs/option_dialog.h"
#include "casehub/control_data.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/ui_test_app.h"
#include "shearmodel/app/logic/option_page.h"
#include "shearmodel/app/logic/shell_tables.h"
#include "builderkit/app/ui/builder_dialogs.h"
#include "builderkit/app/tests/logic/section_fixture.h"
#include "shearmodel/app/logic/structure_picture.h"
#include "shearmodel/app/ui/frame_sheet.h"
#include "shearmodel/app/ui/screenshots.h"
#include "shearmodel/app/ui/shearmodel_view.h"
#include "builderkit/tests/shear_fixture.h"

using namespace sm::app;
namespace fs = std::filesystem;

namespace {

struct ShearmodelRound : testing::Test {
    void SetUp() override
    {
        dir = testkit::scratch();
        handoff = smfix::write_case(dir);
        frame = std::make_unique<ui::MainFrame>(shearmodel_frame_spec());
        frame->resize(800, 700);
        view = open_shearmodel_windows(*frame, program);
        const std::vector<std::string> startup = program.start(handoff);
        EXPECT_TRUE(startup.empty()) << startup.front();
    }
    fs::path dir;
    std::string handoff;
    ShearProgram program;
    std::unique_ptr<ui::MainFrame> frame;
    ShearmodelView* view = nullptr;
};

// Row r (1 = top) of the spring page: weight, height, K1 typed in; rule
// "04:BiLiear" chosen.
void type_spring_row(ui::Dialog& d, int row, const char* weight, const char* k1)
{
    const auto ids = FrameSheet::spring_row(row);
    d.set_text(ids[1], weight);
    d.set_combo_index(ids[3], 3);
    d.set_text(ids[4], k1);
    d.set_text(ids[5], "40");
    d.set_text(ids[7], "100");
}

// The formulas of the spring detail dialogs: every exponent raised above
// its term, none written after a caret.
void expect_raised_exponents(const ui::Dialog& d, std::initializer_list<const char*> exponents)
{
    QString all;
    for (const QLabel* l : d.findChildren<QLabel*>()) {
        EXPECT_EQ(l->text().indexOf(QLatin1Char('^')), -1) << l->text().toStdString();
        all += l->text();
    }
    for (const char* e : exponents)
        EXPECT_TRUE(all.contains(QStringLiteral("<sup>") + QLatin1String(e) + QStringLiteral("</sup>"))) << e;
}

// Dialog 170 on a story's record: G0 up to γ⁴ and heq's factor 10⁻².
TEST(SpringDetailDialogs, TheRambergOsgoodFormulasRaiseTheirExponents)
{
    RambergTerms terms = ramberg_initial();
    float area = 400.0f;
    RambergDialog d(terms, area);
    expect_raised_exponents(d, {"2", "3", "4", "-2"});
}

TEST_F(ShearmodelRound, LumpedMassStaticLoadAndSave)
{
    ui::ScriptedAsker asker;
    // Dialog 234: 2 stories, 2 frames, X.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 234);
        d.set_text(1106, "2");
        d.set_text(1035, "2");
        d.press(ui::IDOK);
        return 0;
    });
    // Dialog 167: a zero height is refused, then 350 and 300.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 167);
        EXPECT_EQ(d.text(1143), " RFL");   // the level above story 2
        EXPECT_FALSE(d.enabled(1204));     // height 3 is beyond the count
        d.set_text(1202, "350");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1203, "300");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);   // "階高を正しく入力して下さい。"
    // The first frame's sheet: Cancel goes back to dialog 167.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "せん断型モデル : 01");
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1203), "300");   // what was entered before
        d.press(ui::IDOK);
        return 0;
    });
    // Frame 1: the top row holds story 2; a passive damper in story 1.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(FrameSheet::spring_row(1)[0]), " 2F");
        EXPECT_EQ(d.text(FrameSheet::spring_row(2)[0]), " 1F");
        EXPECT_EQ(d.text(FrameSheet::spring_row(1)[2]), "300");
        EXPECT_EQ(d.text(FrameSheet::spring_row(2)[2]), "350");
        type_spring_row(d, 1, "200", "250");
        type_spring_row(d, 2, "300", "400");
        EXPECT_EQ(d.text(FrameSheet::spring_row(2)[6]), "40");   // K3 follows K2 under the bilinear rule
        EXPECT_FALSE(d.enabled(FrameSheet::spring_row(2)[6]));
        const auto damper = FrameSheet::damper_row(2);
        d.set_combo_index(DAMPER_IDS + damper[1], 1);
        EXPECT_TRUE(d.enabled(DAMPER_IDS + damper[2]));
        d.set_text(DAMPER_IDS + damper[2], "200");
        d.set_text(DAMPER_IDS + damper[3], "30");
        d.press(ui::IDOK);
        return 0;
    });
    // Frame 2 starts as a copy of frame 1.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "せん断型モデル : 02");
        EXPECT_EQ(d.text(FrameSheet::spring_row(1)[4]), "250");
        d.set_combo_index(DAMPER_IDS + FrameSheet::damper_row(2)[1], 0);   // no damper in frame 2
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_LUMPED_MASS));
    EXPECT_EQ(asker.messages(), std::vector<std::string>{"階高を正しく入力して下さい。"});
    const sm::BuilderModel& m = program.model;
    ASSERT_EQ(m.nNodes, 6);
    EXPECT_EQ(m.nElements, 5);
    EXPECT_EQ(m.nMembers, 5);
    EXPECT_EQ(m.nodeRestraint[4][0], -21);
    EXPECT_EQ(m.elemModelType[4], 6);
    EXPECT_EQ(m.elemParams[0][0], 400.0f);
    EXPECT_EQ(m.nodeMass[2][0], 200.0f);
    asker.clear();

    // The structure window: a Ctrl + right click on the roof of frame 2
    // names node 6.
    const std::vector<ScreenPoint> p = project_nodes(m, view->picture());
    asker.answer(ui::IDOK);
    ui::MouseEvent click;
    click.kind = ui::MouseEvent::right_down;
    click.x = static_cast<int>(p[5].x);
    click.y = static_cast<int>(p[5].y);
    click.keys = ui::MK_CONTROL;
    view->on_mouse(click);
    EXPECT_EQ(asker.messages(), std::vector<std::string>{" Number of Node ：6  "});
    asker.clear();

    // Static load: 50 kN at the top entry (node 6), set, closed.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 239);
        EXPECT_EQ(d.text(1441), "  RFL");   // the model's top level, as dialog 167 names it
        EXPECT_EQ(d.text(1445), "  2FL");
        EXPECT_FALSE(d.enabled(1087));   // entry 6: N - 1 = 5 entries
        d.set_text(1082, "50");
        d.press(1418);
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_STATIC_LOAD));
    EXPECT_EQ(m.nodeLoads[0][5][0], 50.0f);

    // Save: one message, a line per file; no rule-11/12 spring, no romodl.
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    const std::vector<std::string> saved = {"インフォメーション 書き込み完了\n形状データ 書き込み完了\n"
                                            "質量データ 書き込み完了\n静的荷重No.1 書き込み完了\n"
                                            "静的荷重No.2 書き込み完了\n動的荷重No.1 書き込み完了"};
    EXPECT_EQ(asker.messages(), saved);
    const std::vector<std::string> sload = testkit::lines_of(testkit::read_file(dir / "sload1.dat"));
    ASSERT_EQ(sload.size(), 2u);
    EXPECT_EQ(sload[0], "      1");
    EXPECT_EQ(sload[1].substr(0, 22), "      6        50.0000");
    const std::vector<std::string> structure = testkit::lines_of(testkit::read_file(dir / "struct.dat"));
    ASSERT_GE(structure.size(), 8u);
    EXPECT_EQ(structure[6], std::string("Lumped mass VARDO Ver4.10") + std::string(25, ' '));
    EXPECT_EQ(structure[7], "       6       5       5       6       0       0");
}

// Help > About, routed by the frame to the view: the about box, dialog 100.
TEST_F(ShearmodelRound, AboutOpensTheAboutBox)
{
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("バージョン情報", "About Shearmodel"));
}

// Cancel on the first dialog leaves no model: the static load refuses and
// Save finds no data, writing nothing.
TEST_F(ShearmodelRound, CancelLeavesNoModel)
{
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_LUMPED_MASS));
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(CMD_STATIC_LOAD));
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    EXPECT_EQ(asker.messages(), (std::vector<std::string>{"先に、せん断系要素を設定して下さい", "データがありません"}));
    EXPECT_FALSE(fs::exists(dir / "struct.dat"));
    EXPECT_TRUE(frame->command_state(CMD_BUILD_LP_LINK).enabled);
}

// A 25-storey sheet: the lower block shows stories 20..1 under the
// headings, the upper block 25..21 on its top rows; the block buttons name
// their stories. Its Cancel goes back to dialog 167, whose Cancel goes
// back to dialog 234, whose Cancel ends the command.
TEST_F(ShearmodelRound, ATwentyFiveStoreySheetShowsItsBlocks)
{
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1106, "25");
        d.set_text(1035, "1");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1252, "300");
        d.press(1420);
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(FrameSheet::spring_row(1)[0]), "20F");
        EXPECT_EQ(d.text(FrameSheet::spring_row(20)[0]), " 1F");
        EXPECT_EQ(d.text(1284), "21F～25F");
        d.press(1284);
        EXPECT_EQ(d.text(FrameSheet::spring_row(1)[0]), "25F");
        EXPECT_EQ(d.text(FrameSheet::spring_row(5)[0]), "21F");
        EXPECT_FALSE(d.control(FrameSheet::spring_row(6)[1])->isVisibleTo(&d));
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1106), "25");   // the counts proposed again
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_LUMPED_MASS));
    EXPECT_EQ(program.model.nNodes, 0);
    EXPECT_EQ(program.input.nStories, 0);
}

// One frame of one storey with the modified bilinear rule: choosing it
// fills the spring record with the initial terms, its detail dialog's
// Cancel changes nothing and its OK writes what was typed. Save with the
// mass file protected asks for a new name (a blank one is refused, then
// "mass2.dat" taken); a Shift + right click shows the member information.
TEST_F(ShearmodelRound, DetailDialogsFileNamePromptAndMemberInformation)
{
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1106, "1");
        d.set_text(1035, "1");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1202, "300");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        const auto ids = FrameSheet::spring_row(1);
        d.set_text(ids[1], "100");
        d.set_combo_index(ids[3], 4);   // "5:修正BiLinear"
        EXPECT_TRUE(d.enabled(ids[10]));
        EXPECT_FALSE(d.enabled(ids[4]));
        d.press(ids[10]);   // Cancelled below
        d.press(ids[10]);   // typed and confirmed below
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 237);
        expect_raised_exponents(d, {"-0.3", "-0.53"});
        EXPECT_EQ(d.text(1429), "0.664");
        d.set_text(1429, "0.9");
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1429), "0.664");   // the Cancel kept nothing
        d.set_text(1429, "0.7");
        d.set_text(1094, "0.2");
        EXPECT_EQ(d.text(1440), "0.2");     // the copies follow the bound
        EXPECT_EQ(d.text(1438), "0.2");
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_LUMPED_MASS));
    const sm::BuilderModel& m = program.model;
    ASSERT_EQ(m.nNodes, 2);
    EXPECT_EQ(m.elemRule[0], 11);
    EXPECT_EQ(m.springModelCodes[0], 11);
    EXPECT_EQ(m.springModels[0][3], 0.7f);   // a1
    EXPECT_EQ(m.springModels[0][9], 0.2f);   // γ2
    EXPECT_EQ(m.springModels[0][0], 0.4429f);

    // Mass protected: the prompt, a blank name refused, then a new one.
    program.session.entry(sm::KIND_MASS).flag_b = 0;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 238);
        EXPECT_EQ(d.text(1253), "mass.dat");
        d.set_text(1254, "");
        d.press(ui::IDOK);
        return 0;
    });
    for (int k = 0; k < 2; ++k) asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    ASSERT_EQ(asker.messages().size(), 2u);
    EXPECT_EQ(asker.messages()[0], " Error!!. file name is blank.");
    EXPECT_EQ(testkit::lines_of(asker.messages()[1])[3], "質量データ 書き込み禁止");
    EXPECT_FALSE(fs::exists(dir / "mass.dat"));
    EXPECT_TRUE(fs::exists(dir / "romodl.dat"));
    asker.clear();
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1254, "mass2.dat");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(testkit::lines_of(asker.messages()[0])[3], "質量データ 書き込み完了");
    EXPECT_EQ(testkit::read_file(dir / "mass2.dat"), "       1    0.000000\n       2     100.000     100.000\n");
    asker.clear();

    // Shift + right click at the middle of the spring: its information.
    const std::vector<ScreenPoint> p = project_nodes(m, view->picture());
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 169);
        EXPECT_EQ(d.text(1109), "３次元せん断弾塑性");
        EXPECT_EQ(d.text(1108), "2");
        d.press(ui::IDOK);
        return 0;
    });
    ui::MouseEvent click;
    click.kind = ui::MouseEvent::right_down;
    click.x = static_cast<int>((p[0].x + p[1].x) / 2);
    click.y = static_cast<int>((p[0].y + p[1].y) / 2);
    click.keys = ui::MK_SHIFT;
    view->on_mouse(click);
}

// Command 32826 from the toolbar: dialog 145 shows the program's
// magnifications; Cancel keeps them, OK takes the typed ones and hands the
// section magnifications to the section window as well.
TEST_F(ShearmodelRound, MagnificationsAreEditedThroughDialog145)
{
    ShearProgram::Magnifications& m = program.magnifications;
    m.arrow = 2.0f;
    m.stress = m.sectionStress = 3.0f;
    m.displacement = 40.0f;
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 145);
        EXPECT_EQ(d.text(1103), "2");    // arrow
        EXPECT_EQ(d.text(1106), "3");    // section stress
        EXPECT_EQ(d.text(1046), "40");   // displacement
        d.set_text(1103, "9");
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1103, "5");      // arrow
        d.set_text(1106, "2.5");    // section stress
        d.set_text(1107, "0.5");    // section strain
        d.set_text(1049, "7");      // acceleration
        d.set_text(1048, "20");     // redraw interval, ms
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_MAGNIFICATION));
    EXPECT_FLOAT_EQ(m.arrow, 2.0f);
    ASSERT_TRUE(frame->run_command(CMD_MAGNIFICATION));
    EXPECT_FLOAT_EQ(m.arrow, 5.0f);
    EXPECT_FLOAT_EQ(m.stress, 2.5f);
    EXPECT_FLOAT_EQ(m.sectionStress, 2.5f);
    EXPECT_FLOAT_EQ(m.sectionStrain, 0.5f);
    EXPECT_FLOAT_EQ(m.acceleration, 7.0f);
    EXPECT_FLOAT_EQ(m.displacement, 40.0f);
    EXPECT_EQ(m.redrawIntervalMs, 20);
}

// A structure window printed in colour onto a page image: the picture's
// frame filled with the print background, the members white across it,
// the nodes' squares red, with the nodes where the page's projection of
// the window picture puts them; outside the frame the page stays white.
TEST_F(ShearmodelRound, TheStructureWindowPrintsItsPictureInItsFrame)
{
    smfix::Building b = smfix::golden_building();
    program.model = b.model;
    program.input = b.in;
    program.print.colourMode = 1;
    program.window.options.boundaries = 1;
    view->structure_window();
    QImage image(1160, 1500, QImage::Format_RGB32);
    image.fill(Qt::white);
    ui::PrintInfo info;
    info.draw_rect = {0, 0, 1160, 1500};
    {
        ui::DC dc(&image);
        view->on_print(dc, info);
    }
    const ui::Size size = view->client_size();
    // The page frame: L = 58 + 29 = 87, R = 1131, T = 37, B = 1463; the
    // header 75 high, the drawing area from 145 to 1073 across and from
    // 112 to 1313 down: the picture's top 0.1 x 1201 + 112 = 232.
    const appkit::PageGeometry page = appkit::page_geometry(0, 0, 1160, 1500);
    EXPECT_EQ(page.layout.print_area, (std::array<int, 4>{145, 112, 1073, 1313}));
    EXPECT_EQ(page.layout.lineHeight, 18);
    // The listing: "Structure File" and "Static load No,1" (the case's
    // struct and dload1 entries) on the left, "Boundary positions" on the
    // right: two lines of trunc(0.9 x 18) = 16 lower the area's top to 144.
    PrintFrame f;
    const float s = SetPrintFrame({145, 144, 1073, 1313}, 928, 1169, size.cx, size.cy, f);
    EXPECT_EQ(f.top, 260);   // trunc(0.1 x 1169 + 144)
    EXPECT_EQ(image.pixel(87, 700), qRgb(0, 0, 0));   // the page frame's left side
    const QRgb fill = qRgb(0, 80, 130);
    EXPECT_EQ(image.pixel(f.left + 3, f.top + 3), fill);
    EXPECT_EQ(image.pixel(f.left / 2, f.top / 2), qRgb(255, 255, 255));
    const std::vector<ScreenPoint> paper = print_points(program.model, view->picture(), s, f);
    // The spring of frame 1 between nodes 1 and 2, half way up: white.
    const auto near = [&image](int x, int y, QRgb colour) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(x + dx, y + dy) == colour) return true;
        return false;
    };
    EXPECT_TRUE(near(static_cast<int>((paper[0].x + paper[1].x) * 0.5f),
                     static_cast<int>((paper[0].y + paper[1].y) * 0.5f), qRgb(255, 255, 255)));
    // The square round node 1: its left side 5 s to the left.
    const int r5 = static_cast<int>(5.0f * s);
    EXPECT_EQ(image.pixel(static_cast<int>(paper[0].x) - r5, static_cast<int>(paper[0].y)), qRgb(255, 0, 0));
}

// Properties of Window from the popup of a plain right click: nothing on a
// window that shows no structure; on the structure window dialog 144 comes
// filled from the program, and its answer (the supports, group 0 with
// colouring on, the X origin at the centre, the Z origin typed) comes back
// with colouring off and the offsets of the nodes' range. Cancel keeps the
// options; the origin choices of the last run show again.
TEST_F(ShearmodelRound, PropertiesOfWindowFromThePopup)
{
    smfix::Building b = smfix::golden_building();
    program.model = b.model;
    program.input = b.in;
    ui::ScriptedAsker asker;
    const ui::MouseEvent right{ui::MouseEvent::right_down, 10, 10, ui::MK_RBUTTON, 0};
    asker.answer_popup(CMD_PROPERTIES_OF_WINDOW);
    view->on_mouse(right);
    ASSERT_EQ(asker.popups().size(), 1u);

    view->structure_window();
    asker.answer_popup(CMD_PROPERTIES_OF_WINDOW);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 144);
        EXPECT_EQ(d.text(appkit::IDC_OPTION_GROUP_NUMBER), "1");
        d.press(appkit::IDC_OPTION_BOUNDARIES + 1000);
        d.press(appkit::IDC_OPTION_GROUP_COLOURING + 1000);
        d.set_text(appkit::IDC_OPTION_GROUP_NUMBER, "0");
        d.press(appkit::OPTION_ORIGIN_RADIOS[0] + 1000);   // X: Center
        d.press(appkit::OPTION_ORIGIN_RADIOS[2] + 1001);   // Z: Value
        d.set_text(appkit::OPTION_ORIGIN_VALUES[2], "125");
        d.press(ui::IDOK);
        return 0;
    });
    view->on_mouse(right);
    const appkit::OptionSettings& o = program.window.options;
    EXPECT_EQ(o.boundaries, 1);
    EXPECT_EQ(o.group_colouring, 0);   // group 0 switches it off
    float lo = 1e30f, hi = -1e30f;
    for (const auto& xyz : program.model.nodeXyz) lo = std::min(lo, xyz[0]), hi = std::max(hi, xyz[0]);
    EXPECT_FLOAT_EQ(program.window.offsets[0], 0.5f * (lo + hi));
    EXPECT_FLOAT_EQ(program.window.offsets[1], 0.0f);
    EXPECT_FLOAT_EQ(program.window.offsets[2], 125.0f);

    // Cancel: the options stay; the dialog shows the last run's choices.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(appkit::OPTION_ORIGIN_RADIOS[0] + 1000), 1);
        EXPECT_EQ(d.checked(appkit::IDC_OPTION_BOUNDARIES + 1000), 1);
        EXPECT_EQ(d.text(appkit::OPTION_ORIGIN_VALUES[2]), "125");
        d.press(appkit::IDC_OPTION_BOUNDARIES);
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(program.window.options.boundaries, 1);
    EXPECT_FLOAT_EQ(program.window.offsets[2], 125.0f);
}

// Stress of sections: a case without section results says so; a case
// with them (the fixture's hand-laid stbm_d, fiberm and dcalcl) fills
// dialog 165 with its members, and the j end of the first member's section
// makes the window a section window with the blank caption, the status
// text of type 33 and the rectangle's cells in the picture. The centre of
// a member the model does not have is refused, the window kept.
TEST_F(ShearmodelRound, StressOfSectionsMakesTheWindowASectionWindow)
{
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(CMD_STRESS_OF_SECTIONS));
    ASSERT_EQ(asker.messages(), (std::vector<std::string>{"Sorry! No section data."}));

    const fs::path results = testkit::scratch();
    const std::string with_results =
        smfix::write_case(results, {{"stbm_d", "stbm_d.dat"}, {"fiberm", "fiberm.dat"}, {"dcalcl", "dcalcl.dat"}});
    smfix::write_stbm(results / "stbm_d.dat", 3);
    ASSERT_TRUE(smfix::write_fiberm(results / "fiberm.dat"));
    std::array<std::int32_t, 8> ints{7, 0, 0, 0, 2};
    std::array<float, 13> reals{};
    reals[0] = 12.0f, reals[1] = 0.04f, reals[2] = 0.01f;
    ASSERT_TRUE(casehub::write_control_data((results / "dcalcl.dat").string(), ints, reals).ok());
    program.start(with_results);

    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 165);
        EXPECT_EQ(d.text(1227), "7");
        EXPECT_EQ(d.text(1228), "9");
        EXPECT_EQ(d.text(1229), "0");
        EXPECT_FALSE(d.has_control(1253));   // nine rows only
        EXPECT_EQ(d.checked(1239), 0);       // an empty fibre memory preselects no row
        EXPECT_EQ(d.text(1251), "1");
        d.press(1239);
        d.press(1237);
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_STRESS_OF_SECTIONS));
    EXPECT_EQ(view->title(), " ");
    EXPECT_EQ(frame->status_text(0), " Number of Member : 7   j end of member  ");
    QImage image(view->client_size().cx, view->client_size().cy, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        view->on_draw(dc);
    }
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) blue += image.pixel(x, y) == qRgb(0, 0, 220) ? 1 : 0;
    EXPECT_GT(blue, 100);

    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1237), 1);   // the position of the last run
        d.press(1238);
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(CMD_STRESS_OF_SECTIONS));
    EXPECT_EQ(asker.messages().back(), "Sorry! No section data.");
    EXPECT_EQ(frame->status_text(0), " Number of Member : 7   j end of member  ");
}

// Whether a pixel of `colour` lies within a pixel of (x, y).
bool near_colour(const QImage& image, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour) return true;
    return false;
}

QImage painted(ShearmodelView& view)
{
    QImage image(view.client_size().cx, view.client_size().cy, QImage::Format_RGB32);
    ui::DC dc(&image);
    view.on_draw(dc);
    return image;
}

// A fibre's history and its stress-strain curve through dialog 165: the
// hand-laid stbm_d gives fibre 2 of member 7's i end the stress 100 s + 12
// and the strain minus that in step s of 201 (2 s in steps of 0.01 s); the
// largest, 20,012, takes the axis table's end of 50,000. The history puts
// step s at x = 40 + s (w - 50) / 201, y = y0 - v h / 50,000 (h = (client
// height - 40) / 2, y0 = h + 20) in red on the light background, the
// seconds 1 and 2 written under the time axis; the curve puts it at
// (x0 - v a / 50,000, y0 - v b / 50,000) about its centre.
TEST_F(ShearmodelRound, StressOfSectionsDrawsAFibresHistory)
{
    const fs::path results = testkit::scratch();
    const std::string with_results =
        smfix::write_case(results, {{"stbm_d", "stbm_d.dat"}, {"fiberm", "fiberm.dat"}, {"dcalcl", "dcalcl.dat"}});
    const int steps = 201;
    smfix::write_stbm(results / "stbm_d.dat", steps);
    ASSERT_TRUE(smfix::write_fiberm(results / "fiberm.dat"));
    std::array<std::int32_t, 8> ints{7, 0, 0, 0, 2};
    std::array<float, 13> reals{};
    reals[0] = 12.0f, reals[1] = 2.0f, reals[2] = 0.01f;
    ASSERT_TRUE(casehub::write_control_data((results / "dcalcl.dat").string(), ints, reals).ok());
    program.start(with_results);

    ui::ScriptedAsker asker;
    const auto choose = [&](int display) {
        asker.answer_dialog([display](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 165);
            d.press(1239);
            d.press(1236);
            d.press(display);
            d.set_text(1251, "2");
            d.press(ui::IDOK);
            return 0;
        });
        ASSERT_TRUE(frame->run_command(CMD_STRESS_OF_SECTIONS));
        EXPECT_TRUE(asker.messages().empty());
        EXPECT_EQ(frame->status_text(0), " Number of Member : 7   Fiber No. : 2   i end of member  ");
    };
    const QRgb red = qRgb(255, 0, 0), black = qRgb(0, 0, 0), light = qRgb(160, 200, 160);
    const int w = view->client_size().cx, h = view->client_size().cy;
    const auto stress = [](int s) { return 100.0 * s + 12.0; };

    choose(1249);
    QImage image = painted(*view);
    EXPECT_EQ(image.pixel(w - 2, 2), light);
    const int half = (h - 40) / 2, y0 = half + 20;
    for (int s : {0, 50, 100, 150, 200}) {
        SCOPED_TRACE(s);
        const int x = 40 + s * (w - 50) / steps;
        const int y = y0 - static_cast<int>(stress(s) * half / 50000.0);
        EXPECT_TRUE(near_colour(image, x, y, red));
        EXPECT_FALSE(near_colour(image, x, y0 - half / 2 - 20, red));   // nothing above the data
    }
    EXPECT_EQ(image.pixel(40, y0 + half / 2 + 3), black);   // the value axis
    EXPECT_EQ(image.pixel(w / 2, y0), black);    // the time axis
    for (int second : {1, 2}) {
        SCOPED_TRACE(second);
        const int x = 40 + second * 100 * (w - 50) / steps;
        int ink = 0;
        for (int yy = y0 + 3; yy < y0 + 20; ++yy)
            for (int xx = x - 16; xx < x + 4; ++xx) ink += qGray(image.pixel(xx, yy)) < 100 ? 1 : 0;
        EXPECT_GT(ink, 5);   // its label
    }

    choose(1250);
    image = painted(*view);
    const int a = (w - 40) / 2, b = (h - 60) / 2, cx = a + 20, cy = b + 20;
    for (int s : {0, 100, 200}) {
        SCOPED_TRACE(s);
        const int x = cx - static_cast<int>(stress(s) * a / 50000.0);
        const int y = cy - static_cast<int>(stress(s) * b / 50000.0);
        EXPECT_TRUE(near_colour(image, x, y, red));
    }
    EXPECT_FALSE(near_colour(image, cx + a / 2, cy - b / 2, red));   // the curve runs to the upper left only
}

// The colour map and the prism at a step, through dialog 165 and the step
// message: the hand-laid stbm_d gives member 7's j end (the rectangle 40 x
// 40 of fibre section 32: two concrete cells, references 30, and a bar at
// (15, 15), reference 345) the stresses 100 s + 21, 100 s + 22 and
// 100 s + 23 in step s. By the builder's colour rule a = trunc(50 + 50 q / p)
// and (506 - 5a, 506 - 5a, 255) above white: step 0 colours the left cell
// 21 / 30 -> a = 85 (81, 81, 255) and the bar 23 / 345 -> a = 53
// (241, 241, 255); step 2 the cell beyond its reference (0, 0, 100) and
// the bar 223 / 345 -> a = 82 (96, 96, 255). The arrows of the prism take
// the pens of the indices: at step 0 the two cells' fibres, which stand on
// one point, the second (22 / 30 -> 86, (75, 75, 255)) over the first, and
// the bar 53 (240, 240, 255), an arrow of 1.15 units; at step 2 100
// (5, 5, 255) and 82 (95, 95, 255).
TEST_F(ShearmodelRound, TheColourMapAndThePrismOfASectionAtAStep)
{
    const fs::path results = testkit::scratch();
    const std::string with_results =
        smfix::write_case(results, {{"stbm_d", "stbm_d.dat"}, {"fiberm", "fiberm.dat"}, {"dcalcl", "dcalcl.dat"}});
    smfix::write_stbm(results / "stbm_d.dat", 3);
    ASSERT_TRUE(smfix::write_fiberm(results / "fiberm.dat"));
    std::array<std::int32_t, 8> ints{7, 0, 0, 0, 2};
    std::array<float, 13> reals{};
    reals[0] = 12.0f, reals[1] = 0.02f, reals[2] = 0.01f;
    ASSERT_TRUE(casehub::write_control_data((results / "dcalcl.dat").string(), ints, reals).ok());
    program.start(with_results);
    program.magnifications.sectionStress = 0.01f;   // as the perspective data would give it

    ui::ScriptedAsker asker;
    const auto choose = [&](int display) {
        asker.answer_dialog([display](ui::Dialog& d) {
            d.press(1239);
            d.press(1237);
            d.press(display);
            d.press(ui::IDOK);
            return 0;
        });
        ASSERT_TRUE(frame->run_command(CMD_STRESS_OF_SECTIONS));
        EXPECT_TRUE(asker.messages().empty());
        EXPECT_EQ(frame->status_text(0), " Number of Member : 7   j end of member  ");
    };
    const int w = view->client_size().cx, h = view->client_size().cy;
    const int a = (w - 50) / 2, b = (h - 40) / 2, cx = 25 + a, cy = 20 + b;
    const float scale = 2.0f * float(std::min(a, b)) / 40.0f;
    const auto at = [&](float x, float y) { return QPoint(cx + int(scale * x), cy - int(scale * y)); };
    const QPoint cell = at(-10.0f, 10.0f), bar = at(15.0f, 15.0f);
    const QRgb dark = qRgb(0, 20, 60);

    choose(1248);
    QImage image = painted(*view);
    EXPECT_EQ(image.pixel(2, 2), dark);
    EXPECT_EQ(image.pixel(cell), dark);   // the cells empty before a step
    EXPECT_EQ(ui::send_message(view->handle(), WM_STEP_CHANGED, 0, 0), 1);
    const QImage& shown = view->backing();
    EXPECT_EQ(shown.pixel(cell), qRgb(81, 81, 255));
    EXPECT_EQ(shown.pixel(bar), qRgb(241, 241, 255));
    ui::send_message(view->handle(), WM_STEP_CHANGED, 0, 2);
    EXPECT_EQ(view->backing().pixel(cell), qRgb(0, 0, 100));
    EXPECT_EQ(view->backing().pixel(bar), qRgb(96, 96, 255));
    image = painted(*view);   // a repaint keeps the step
    EXPECT_EQ(image.pixel(cell), qRgb(0, 0, 100));
    EXPECT_EQ(image.pixel(bar), qRgb(96, 96, 255));

    const auto count = [](const QImage& im, QRgb colour) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) == colour ? 1 : 0;
        return n;
    };
    choose(1252);
    image = painted(*view);
    EXPECT_GT(count(image, qRgb(255, 255, 255)), 100);   // the front face
    EXPECT_GT(count(image, qRgb(0, 100, 100)), 100);     // the rest of the prism
    EXPECT_EQ(count(image, qRgb(5, 5, 255)), 0);         // no arrows before a step
    ui::send_message(view->handle(), WM_STEP_CHANGED, 0, 0);
    image = view->backing().copy();
    EXPECT_GT(count(image, qRgb(75, 75, 255)), 3);
    EXPECT_GT(count(image, qRgb(240, 240, 255)), 3);
    EXPECT_EQ(count(image, qRgb(5, 5, 255)), 0);
    ui::send_message(view->handle(), WM_STEP_CHANGED, 0, 2);
    image = view->backing().copy();
    EXPECT_GT(count(image, qRgb(5, 5, 255)), 10);
    EXPECT_GT(count(image, qRgb(95, 95, 255)), 10);
    EXPECT_EQ(count(image, qRgb(75, 75, 255)), 0);
}

// Change of Window Color: the structure window is painted on grey
// (200, 200, 200), after the command on white, after a second one on grey
// again; the command is in the Window menu and in popup 133.
TEST_F(ShearmodelRound, ChangeOfWindowColorTogglesTheStructureWindowsBackground)
{
    enter_example_building(*view);
    const auto listed = [](std::span<const ui::MenuLine> menu) {
        return std::any_of(menu.begin(), menu.end(), [](const ui::MenuLine& l) { return l.id == CMD_CHANGE_WINDOW_COLOR; });
    };
    EXPECT_TRUE(listed(shearmodel_menu()));
    EXPECT_TRUE(listed(shearmodel_popup()));
    EXPECT_EQ(painted(*view).pixel(2, 2), qRgb(200, 200, 200));
    ASSERT_TRUE(frame->run_command(CMD_CHANGE_WINDOW_COLOR));
    EXPECT_EQ(painted(*view).pixel(2, 2), qRgb(255, 255, 255));
    ASSERT_TRUE(frame->run_command(CMD_CHANGE_WINDOW_COLOR));
    const QImage image = painted(*view);
    EXPECT_EQ(image.pixel(2, 2), qRgb(200, 200, 200));
    int ink = 0;   // the model is still drawn on it
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) == qRgb(0, 0, 200) ? 1 : 0;
    EXPECT_GT(ink, 50);
}

// Comments of Graph: dialog 160 shows the print settings (opening in black
// and white); its OK keeps the comment, colour printing and the two line
// widths, and the printed page writes the comment in its comment box (for
// a page of 1160 x 1500: L 87, R 1131, from 1463 - 2 x 75 = 1313 down to
// 1463), which stays empty before. Cancel keeps them.
TEST_F(ShearmodelRound, CommentsOfGraphGoOnThePrintedPage)
{
    smfix::Building b = smfix::golden_building();
    program.model = b.model;
    program.input = b.in;
    view->structure_window();
    const auto ink_in_comment_box = [&] {
        QImage image(1160, 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        ui::PrintInfo info;
        info.draw_rect = {0, 0, 1160, 1500};
        {
            ui::DC dc(&image);
            view->on_print(dc, info);
        }
        int ink = 0;
        for (int y = 1316; y < 1460; ++y)
            for (int x = 90; x < 1128; ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    EXPECT_EQ(ink_in_comment_box(), 0);

    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 160);
        EXPECT_EQ(d.text(1213), "");
        EXPECT_EQ(d.checked(1214), 1);
        EXPECT_EQ(d.text(1215), "3");
        EXPECT_EQ(d.text(1216), "3");
        d.set_text(1213, "Two storey shear building, first design");
        d.press(1001);
        d.set_text(1215, "2");
        d.set_text(1216, "4");
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_COMMENTS_OF_GRAPH));
    EXPECT_EQ(program.print.comment, "Two storey shear building, first design");
    EXPECT_EQ(program.print.colourMode, 1);
    EXPECT_EQ(program.print.memberLineWidth, 2);
    EXPECT_EQ(program.print.graphLineWidth, 4);
    EXPECT_GT(ink_in_comment_box(), 50);

    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1213), "Two storey shear building, first design");
        EXPECT_EQ(d.checked(1214), 1);   // black and white again at every opening
        d.set_text(1213, "");
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_COMMENTS_OF_GRAPH));
    EXPECT_EQ(program.print.comment, "Two storey shear building, first design");
    EXPECT_EQ(program.print.colourMode, 1);
}

// Printing a window that shows no structure (no window kind yet, or a
// section window) prints the page alone: the frame, the title band with
// the builder's title and the comment box with its comment; the drawing
// area (145 .. 1073 across, 112 .. 1313 down on 1160 x 1500) stays white.
TEST_F(ShearmodelRound, AWindowWithoutAStructurePrintsThePageAlone)
{
    program.print.comment = "Page without a picture";
    const auto print = [&] {
        QImage image(1160, 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        ui::PrintInfo info;
        info.draw_rect = {0, 0, 1160, 1500};
        ui::DC dc(&image);
        view->on_print(dc, info);
        return image;
    };
    const auto ink = [](const QImage& image, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        const QImage image = print();
        EXPECT_EQ(image.pixel(87, 700), qRgb(0, 0, 0));              // the frame's left side
        EXPECT_GT(ink(image, 90, 40, 1128, 110), 100);               // the title band's texts
        EXPECT_GT(ink(image, 90, 1316, 1128, 1460), 50);             // the comment
        EXPECT_EQ(ink(image, 146, 113, 1072, 1312), 0);              // nothing drawn inside
    };
    check("no window kind");

    const fs::path results = testkit::scratch();
    const std::string with_results =
        smfix::write_case(results, {{"stbm_d", "stbm_d.dat"}, {"fiberm", "fiberm.dat"}, {"dcalcl", "dcalcl.dat"}});
    smfix::write_stbm(results / "stbm_d.dat", 3);
    ASSERT_TRUE(smfix::write_fiberm(results / "fiberm.dat"));
    std::array<std::int32_t, 8> ints{7, 0, 0, 0, 2};
    std::array<float, 13> reals{};
    reals[0] = 12.0f, reals[1] = 0.02f, reals[2] = 0.01f;
    ASSERT_TRUE(casehub::write_control_data((results / "dcalcl.dat").string(), ints, reals).ok());
    program.start(with_results);
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1239);
        d.press(1237);   // the j end: fibre section 32 of the fixture's fiberm
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_STRESS_OF_SECTIONS));
    ASSERT_TRUE(asker.messages().empty());
    check("section window");
}

// Captions and status texts: a window without a window kind reads
// " New Window" with " No Window Title " when activated (as the program's
// start activates its window); Structure Window gives three blanks before
// "Option Window" and the hint of status type 0 (three blanks before it),
// which a later activation shows again.
TEST_F(ShearmodelRound, CaptionsAndStatusTextsOfTheWindowKinds)
{
    EXPECT_EQ(view->title(), " New Window");
    view->on_activate(true);
    EXPECT_EQ(frame->status_text(0), " No Window Title ");
    ASSERT_TRUE(frame->run_command(CMD_STRUCTURE_WINDOW));
    EXPECT_EQ(view->title(), "   Option Window");
    const std::string hint = "   Please push the right button and slect properties, finally select options.";
    EXPECT_EQ(frame->status_text(0), hint);
    frame->set_status_text(0, "x = 10  y = 20");
    view->on_activate(true);
    EXPECT_EQ(frame->status_text(0), hint);
    EXPECT_EQ(view->title(), "   Option Window");
}

// The right button's picks by the keys held, on the example building's
// structure window: Ctrl names the nearest node, Shift opens the member
// information of the nearest member, both together pick as Ctrl does; a
// click farther than 1000 pixels from every node names node 1.
TEST_F(ShearmodelRound, TheKeysOfARightClickChooseThePick)
{
    enter_example_building(*view);
    const std::vector<ScreenPoint> p = project_nodes(program.model, view->picture());
    ASSERT_EQ(p.size(), 6u);
    const auto click = [&](int x, int y, unsigned keys) {
        ui::MouseEvent e;
        e.kind = ui::MouseEvent::right_down;
        e.x = x, e.y = y, e.keys = keys;
        view->on_mouse(e);
    };
    struct Case { unsigned keys; int x, y; const char* said; };
    const Case cases[] = {
        {ui::MK_CONTROL, int(p[2].x), int(p[2].y), " Number of Node ：3  "},
        {ui::MK_CONTROL | ui::MK_SHIFT, int(p[2].x), int(p[2].y), " Number of Node ：3  "},
        {ui::MK_CONTROL, int(p[5].x), int(p[5].y), " Number of Node ：6  "},
        {ui::MK_CONTROL, int(p[5].x) + 3000, int(p[5].y), " Number of Node ：1  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ui::ScriptedAsker asker;
        asker.answer(ui::IDOK);
        click(c.x, c.y, c.keys);
        EXPECT_EQ(asker.messages(), std::vector<std::string>{c.said});
    }
    ui::ScriptedAsker asker;
    int shown = 0;
    asker.answer_dialog([&](ui::Dialog& d) {
        shown = d.resource();
        d.press(ui::IDOK);
        return 0;
    });
    click(int((p[0].x + p[1].x) / 2), int((p[0].y + p[1].y) / 2), ui::MK_SHIFT);
    EXPECT_EQ(shown, 169);
    EXPECT_TRUE(asker.messages().empty());
}

}  // namespace

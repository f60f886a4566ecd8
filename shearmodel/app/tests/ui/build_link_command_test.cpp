// The Build.LP Link command through Shearmodel's own frame, its dialog 235
// and the scripted asker: a card file picked from the case folder, with a
// second file from a folder below it, is converted and saved; the dialog keeps its values for the next command;
// a card file that cannot be read leaves the model as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/ui_test_app.h"
#include "builderkit/tests/shear_fixture.h"
#include "shearmodel/app/logic/shell_tables.h"
#include "shearmodel/app/logic/structure_picture.h"
#include "shearmodel/app/ui/shearmodel_view.h"

using namespace sm::app;
namespace fs = std::filesystem;

namespace {

const fs::path EXAMPLE = fs::path(VARDO_TEST_DATA) / ".." / ".." / ".." / "examples" / "buildlp" / "steel2.inp";

struct BuildLinkCommand : testing::Test {
    void SetUp() override
    {
        here = fs::current_path();
        dir = testkit::scratch();
        fs::copy_file(EXAMPLE, dir / "steel2.inp");
        frame = std::make_unique<ui::MainFrame>(shearmodel_frame_spec());
        frame->resize(800, 700);
        view = open_shearmodel_windows(*frame, program);
        const std::vector<std::string> startup = program.start(smfix::write_case(dir));
        EXPECT_TRUE(startup.empty()) << startup.front();
    }
    void TearDown() override { fs::current_path(here); }
    fs::path here, dir;
    ShearProgram program;
    std::unique_ptr<ui::MainFrame> frame;
    ShearmodelView* view = nullptr;
};

TEST_F(BuildLinkCommand, PickConvertAndSave)
{
    ASSERT_TRUE(frame->command_state(CMD_BUILD_LP_LINK).enabled);
    // The second file in a folder below the case's: its story heights.
    fs::create_directories(dir / "ikd");
    testkit::write_file(dir / "ikd" / "frame.ikd", "SHA1 2 2 3\nSHA3 Z 400 380\n");
    ui::ScriptedAsker asker;
    asker.answer_file((dir / "steel2.inp").string());
    asker.answer_file((dir / "ikd" / "frame.ikd").string());
    asker.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 235);
        EXPECT_EQ(d.caption(), "Buildリンク設定");
        // The defaults.
        EXPECT_EQ((std::array{d.text(1107), d.text(1036), d.text(1037), d.text(1109), d.text(1111), d.text(1124)}),
                  (std::array<std::string, 6>{"3", "3", "24", "6", "4", "4"}));
        EXPECT_EQ(d.checked(1259), 1);
        EXPECT_EQ(d.checked(1262), 1);
        EXPECT_FALSE(d.enabled(1263));   // MS cannot be chosen
        d.set_text(1035, "1");           // frame A alone
        d.press(1271);
        EXPECT_EQ(d.text(1272), "steel2.inp");   // relative to the case folder
        EXPECT_EQ(d.text(1035), "1");            // what was typed stays through the pick
        d.press(1274);
        EXPECT_EQ(d.text(1273), "ikd/frame.ikd");
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_BUILD_LP_LINK));
    EXPECT_TRUE(asker.messages().empty());
    const sm::BuilderModel& m = program.model;
    ASSERT_EQ((std::array{m.nNodes, m.nElements, m.nMembers}), (std::array{10, 10, 10}));
    EXPECT_EQ(program.input.modelKind, 2);
    EXPECT_EQ(program.input.nStories, 2);
    EXPECT_EQ(program.input.storyHeights, (std::vector<float>{400, 380}));
    EXPECT_TRUE(fs::exists(dir / "buildlp.out"));        // the listing beside the case
    EXPECT_FALSE(fs::exists(dir / "_checkfile.out"));    // no trace of a finished conversion
    // The structure window shows the converted frame: the feet stand apart.
    const std::vector<ScreenPoint> at = project_nodes(m, view->picture());
    EXPECT_GT(std::hypot(at[1].x - at[0].x, at[1].y - at[0].y), 100.0f);
    asker.clear();

    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ui::ID_FILE_SAVE));
    ASSERT_EQ(asker.messages().size(), 1u);   // one box, a line per file
    EXPECT_EQ(testkit::lines_of(asker.messages()[0]).size(), 6u);
    const std::vector<std::string> structure = testkit::lines_of(testkit::read_file(dir / "struct.dat"));
    ASSERT_GE(structure.size(), 8u);
    EXPECT_EQ(structure[7], "      10      10      10      10       0       4");
    const std::vector<std::string> info = testkit::lines_of(testkit::read_file(dir / "info.dat"));
    ASSERT_GE(info.size(), 2u);
    EXPECT_EQ(info[0].substr(0, 20), "         2         2");   // two stories, a converted model
}

TEST_F(BuildLinkCommand, ValuesKeptAndAFailedConversionKeepsTheModel)
{
    ui::ScriptedAsker asker;
    asker.answer_file((dir / "steel2.inp").string());
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1035, "1");
        d.set_text(1107, "2");
        d.set_check(1278, 1);   // fibre columns: the second button of the row
        d.press(1271);
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_BUILD_LP_LINK));
    ASSERT_EQ(program.model.nNodes, 8);   // girders in two pieces
    EXPECT_EQ(program.model.nFibreSections, 1);   // the box column's
    EXPECT_EQ(program.model.elemModelType[0], 1);   // elastic girders
    EXPECT_EQ(program.model.elemModelType[static_cast<std::size_t>(program.model.nElements - 1)], 11);

    // Cancel after changes: the values of the last OK come back next time.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1272), "steel2.inp");
        EXPECT_EQ(d.text(1107), "2");
        EXPECT_EQ(d.checked(1278), 1);
        d.set_text(1107, "5");
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_BUILD_LP_LINK));
    EXPECT_EQ(program.model.nNodes, 8);

    // A name typed by hand that names no file: refused, the model kept.
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1107), "2");
        d.set_text(1272, "none.inp");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(CMD_BUILD_LP_LINK));
    EXPECT_EQ(asker.messages(), std::vector<std::string>{"データが不備です。"});
    EXPECT_EQ(program.model.nNodes, 8);
    EXPECT_EQ(program.input.modelKind, 2);

    // A second file named but missing: refused with its name, the model kept.
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1272, "steel2.inp");
        d.set_text(1273, "none.ikd");
        d.set_text(1107, "3");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer(ui::IDOK);
    asker.clear();
    ASSERT_TRUE(frame->run_command(CMD_BUILD_LP_LINK));
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], "データが不備です。\nBuild.一貫 データファイルが開けません: none.ikd");
    EXPECT_EQ(program.model.nNodes, 8);
}

// A conversion of every frame in both directions ("立体") gives a 3-D
// frame: the structure window shows its frames apart, so that a Ctrl +
// right click on each node names that node; a Shift drag turns the
// picture, the status bar following the mouse, and the picks follow it.
TEST_F(BuildLinkCommand, AThreeDimensionalConversionIsShownFrameByFrame)
{
    ui::ScriptedAsker asker;
    asker.answer_file((dir / "steel2.inp").string());
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1261);
        d.set_text(1035, "0");
        d.press(1271);
        d.press(ui::IDOK);
        return 0;
    });
    ASSERT_TRUE(frame->run_command(CMD_BUILD_LP_LINK));
    ASSERT_TRUE(asker.messages().empty());
    const sm::BuilderModel& m = program.model;
    ASSERT_GT(m.nNodes, 8);
    float y_lo = 1e30f, y_hi = -1e30f, x_lo = 1e30f, x_hi = -1e30f;
    for (int n = 0; n < m.nNodes; ++n) {
        x_lo = std::min(x_lo, m.nodeXyz[std::size_t(n)][0]), x_hi = std::max(x_hi, m.nodeXyz[std::size_t(n)][0]);
        y_lo = std::min(y_lo, m.nodeXyz[std::size_t(n)][1]), y_hi = std::max(y_hi, m.nodeXyz[std::size_t(n)][1]);
    }
    ASSERT_GT(x_hi - x_lo, 0.0f);
    ASSERT_GT(y_hi - y_lo, 0.0f);   // frames in both directions
    const auto picks_every_node = [&] {
        const std::vector<ScreenPoint> p = project_nodes(m, view->picture());
        for (int n = 1; n <= m.nNodes; ++n) {
            ui::ScriptedAsker a;
            a.answer(ui::IDOK);
            ui::MouseEvent e;
            e.kind = ui::MouseEvent::right_down, e.keys = ui::MK_CONTROL;
            e.x = int(std::lround(p[std::size_t(n - 1)].x)), e.y = int(std::lround(p[std::size_t(n - 1)].y));
            view->on_mouse(e);
            EXPECT_EQ(a.messages(), std::vector<std::string>{" Number of Node ：" + std::to_string(n) + "  "});
        }
    };
    picks_every_node();
    const std::vector<ScreenPoint> before = project_nodes(m, view->picture());
    ui::MouseEvent e;
    e.kind = ui::MouseEvent::left_down, e.x = 300, e.y = 300, e.keys = ui::MK_SHIFT | ui::MK_LBUTTON;
    view->on_mouse(e);
    e.kind = ui::MouseEvent::move, e.x = 340, e.y = 320;
    view->on_mouse(e);
    e.kind = ui::MouseEvent::left_up;
    view->on_mouse(e);
    EXPECT_EQ(frame->status_text(1), "x = 340  y = 320");
    const std::vector<ScreenPoint> after = project_nodes(m, view->picture());
    EXPECT_GT(std::hypot(after[0].x - before[0].x, after[0].y - before[0].y), 2.0f);
    picks_every_node();
}

}  // namespace

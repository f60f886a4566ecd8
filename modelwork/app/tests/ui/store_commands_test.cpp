// The store's commands reached from a model window: the file output's
// cancel, the link check's result dialog, and the external-structure
// commands enabled as the held structure and the model allow.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/store/info_file.h"
#include "modelwork/store/model_load.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

struct StoreCommands : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        view = program.new_view();
        frame->activate(view);
        view->commands().run(ID_WHOLE_PLAN);
    }
    ModelworkView* view = nullptr;
};

TEST_F(StoreCommands, FileOutputCancelledSaysSo)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog&) { return int(ui::IDCANCEL); });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], " ファイル出力をキャンセルしました。");
}

TEST_F(StoreCommands, LinkCheckShowsItsResult)
{
    ui::ScriptedAsker script;
    int shown = 0;
    script.answer_dialog([&shown](ui::Dialog& d) {
        shown = d.resource();
        return int(ui::IDOK);
    });
    frame->run_command(ID_LINK_CHECK);
    EXPECT_NE(shown, 0);
}

// A free node deleted from the link check's result dialog leaves the
// window's picture when the dialog closes.
TEST_F(StoreCommands, LinkCheckRedrawsTheWindowAfterItsRepairs)
{
    mw::ModelStore& s = *program.store;
    frame->show();
    view->settings().ShowNodeSymbols = 1;
    view->invalidate();
    (void)view->grab();
    // The nodes the plan shows at node 1 made free: the members at them
    // deleted, so no line runs there.
    auto under_node_1 = [&s](int n) { return s.node(n).x == s.node(1).x && s.node(n).y == s.node(1).y; };
    for (int m = 1; m <= s.counts.n_member; ++m)
        if (under_node_1(s.member(m).i_node) || under_node_1(s.member(m).j_node)) s.member(m).state = -1;
    view->invalidate();
    (void)view->grab();
    const int x = int(s.node(1).window_x), y = int(s.node(1).window_y);
    auto symbol_near = [&] {
        const QImage& b = view->backing();
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= b.width() || py >= b.height()) continue;
                const QRgb c = b.pixel(px, py);
                if (qRed(c) < 30 && qGreen(c) < 30 && qBlue(c) > 30 && qBlue(c) < 90) return true;
            }
        return false;
    };
    ASSERT_TRUE(symbol_near());
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1014);   // 自由節点の消去
        return int(ui::IDOK);
    });
    frame->run_command(ID_LINK_CHECK);
    EXPECT_EQ(s.node(1).state, -1);
    (void)view->grab();
    EXPECT_FALSE(symbol_near());
}

// 32907 keeps the node check's choice for the drawings, 32931 compacts the
// store, 33006 edits the section shapes of a perspective window only.
TEST_F(StoreCommands, NodeCheckDataUpdateAndSectionShapesAreReached)
{
    for (int id : {ID_LOAD_CHECK, ID_DATA_UPDATE, ID_SECTION_SHAPES})
        EXPECT_TRUE(frame->command_state(id).enabled) << id;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 224);
        d.press(1014);   // 質量その１
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_LOAD_CHECK);
    EXPECT_EQ(program.display.NodeCheckItem, 8);

    mw::ModelStore& s = *program.store;
    const int members = s.counts.n_member;
    s.member(members).state = -1;
    script.answer(ui::IDOK);
    frame->run_command(ID_DATA_UPDATE);
    EXPECT_EQ(s.counts.n_member, members - 1);
    EXPECT_EQ(script.messages().back(), " !! 構造データ、断面データの更新を終了しました。");

    // In the plan window the section shapes are refused ...
    script.answer(ui::IDOK);
    frame->run_command(ID_SECTION_SHAPES);
    EXPECT_EQ(script.messages().back(), "エラー；透視図ウインドウではありません\n特殊部材の設定は透視図ウインドウをアクティ"
                                        "ブにし、そこからこのボタンを押してください");
    EXPECT_EQ(script.shown().back().caption, ui::app_title());
    // ... in the perspective window dialog 231 edits the window's table: a
    // square tube of 30 x 40 for the elastic members.
    view->commands().run(ID_PERSPECTIVE);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 231);
        d.press(1265);
        d.press(1277);
        d.set_text(1135, "30");
        d.set_text(1136, "40");
        d.press(1281);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    frame->run_command(ID_SECTION_SHAPES);
    // Row 1: value 1 the shape, values 6 and 7 B and D.
    const auto& row = view->solid().settings.colours.section_draw_settings[0];
    EXPECT_FLOAT_EQ(row[0], 1.0f);
    EXPECT_FLOAT_EQ(row[5], 30.0f);
    EXPECT_FLOAT_EQ(row[6], 40.0f);
}

TEST_F(StoreCommands, ExternalCommandsFollowTheHeldStructure)
{
    EXPECT_TRUE(frame->command_state(ID_EXTERNAL_INPUT).enabled);
    EXPECT_TRUE(frame->command_state(ID_STRUCTURE_CSV).enabled);   // the example has nodes and members
    for (int id : {ID_EXTERNAL_DEFAULTS, ID_REFERENCE_POINT, ID_EXTERNAL_JOIN, ID_EXTERNAL_CLEAR})
        EXPECT_FALSE(frame->command_state(id).enabled) << id;
    ui::ScriptedAsker script;
    script.answer_file(std::nullopt);   // the file dialog cancelled: nothing held
    frame->run_command(ID_EXTERNAL_INPUT);
    EXPECT_FALSE(frame->command_state(ID_EXTERNAL_JOIN).enabled);
}

}  // namespace

namespace {

// File output on the shipped pushover example: its structure box takes
// its information file along, both are written and the case control file
// stamps the information file; nothing is left to ask at exit.
struct PushoverOutput : StoreCommands {
    PushoverOutput() { example = "pushover"; }
};

TEST_F(PushoverOutput, TheStructureAndItsInformationFileAreWritten)
{
    namespace fs = std::filesystem;
    const fs::path dir = program.model_case.folder;
    const std::string info = testkit::read_file(dir / "info.dat");
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1012);
        EXPECT_EQ(d.checked(1024), 1);
        EXPECT_EQ(d.text(1026), "info.dat");
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    EXPECT_EQ(script.messages(), std::vector<std::string>{" 正常にファイル出力しました。"});
    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(program.model_case.ctl_path, again).ok());
    EXPECT_EQ(again.note(mw::KIND_INFO).substr(8, 2), " /");
    // The grid comes back as it went.
    mw::ModelStore back;
    mw::LoadReport load;
    mw::load_case_model(again, back, load);
    EXPECT_EQ(load.info.status, 0) << load.info.message;
    EXPECT_EQ(back.counts.n_storey, 2);
    EXPECT_EQ(back.counts.n_x_line, 2);
    EXPECT_FLOAT_EQ(back.grid_x_lines[0].span, 600);
    EXPECT_STREQ(back.element(1).name, "G1");
    EXPECT_FALSE(mw::app::model_has_unwritten_edits(program));
}

// A case that lists no information file: the structure box takes it along
// with an empty name, and OK says so before anything is written; without
// the information box the structure file alone is written.
TEST_F(PushoverOutput, AKindWithoutAFileNameIsNamedBeforeAnythingIsWritten)
{
    namespace fs = std::filesystem;
    program.model_case.name(mw::KIND_INFO).clear();
    const fs::path dir = program.model_case.folder;
    const std::string structure = testkit::read_file(dir / "struct.dat");
    ui::ScriptedAsker script;
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1012);
        EXPECT_EQ(d.checked(1024), 1);
        script.answer(ui::IDOK);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(script.messages().back(),
                  "!! 情報ファイルのファイル名がありません。ファイル名を入力するか、チェックを外して下さい。");
        EXPECT_EQ(testkit::read_file(dir / "struct.dat"), structure);
        d.press(1024);
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    EXPECT_EQ(script.messages().back(), " 正常にファイル出力しました。");
    EXPECT_NE(testkit::read_file(dir / "struct.dat"), structure);
}

}  // namespace

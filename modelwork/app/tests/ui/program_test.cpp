// Modelwork's own wiring on the example case: the main frame of the
// program's own tables, the one Program its windows share, the first paints
// that give the four start-up windows their kinds, commands routed by
// number, every question answered by the scripted asker.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include "appkit/ui/dialogs/close_question.h"
#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/toolbar_icons.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/icons.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

struct ModelworkProgram : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        frame->show();
    }
    std::vector<ModelworkView*> views() const
    {
        std::vector<ModelworkView*> out;
        for (ui::View* v : frame->views()) out.push_back(static_cast<ModelworkView*>(v));
        return out;
    }
    // The window's paint, as the window system asks for it.
    static void paint(ModelworkView* v) { (void)v->grab(); }
    // Runs a command in `v` as the menus do: routed from the active window.
    void run(ModelworkView* v, int id)
    {
        frame->activate(v);
        ASSERT_EQ(frame->active_view(), v);
        frame->run_command(id);
    }
    // The four start-up windows as the program opens them, painted last
    // to first.
    std::vector<ModelworkView*> start()
    {
        program.open_startup_windows();
        std::vector<ModelworkView*> v = views();
        for (auto w = v.rbegin(); w != v.rend(); ++w) paint(*w);
        return v;
    }
};

// Whatever order the window system paints them in, the windows take their
// kinds in the order they were opened.
TEST_F(ModelworkProgram, FirstFourPaintsMakePerspectivePlanAndElevations)
{
    ui::ScriptedAsker script;
    const std::vector<ModelworkView*> v = start();
    ASSERT_EQ(v.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(v[std::size_t(k)]->slot(), 4 - k);   // slots go in the order of the paints
        EXPECT_EQ(v[std::size_t(k)]->window_type(), k + 1);
        EXPECT_EQ(v[std::size_t(k)]->settings().ViewKind, k);
        EXPECT_EQ(v[std::size_t(k)]->settings().GridLineDisplay, 1);
        EXPECT_EQ(v[std::size_t(k)]->settings().ShowGridNodes, k == 0 ? 0 : 1);
    }
    EXPECT_EQ(program.startup_painted, 4);
    // The model set-up runs once the four stand, after the last first paint.
    EXPECT_TRUE(ui_test::pump_until([this] { return program.start_screen_shown; }));
    // A fifth window gets no kind from its paint and draws nothing.
    ModelworkView* fifth = program.new_view();
    paint(fifth);
    EXPECT_EQ(fifth->slot(), 0);
    EXPECT_EQ(fifth->window_type(), WINDOW_NONE);
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(ModelworkProgram, CommandsOfLaterWorkAreShownDisabled)
{
    start();
    run(views()[1], ID_REPAINT);
    for (int id : {ID_SPECIAL_SECTIONS_MENU, ID_FLOOR_BRACE_DATA, ID_REFERENCE_PLANE, ID_JOIN, ID_COPY_ROTATE_MOVE})
        EXPECT_FALSE(frame->command_state(id).enabled) << id;
    for (int id : {ID_WHOLE_PLAN, ID_PERSPECTIVE, ID_STOREY_UP, ID_LINKED_DISPLAY, ID_REGISTRATION_MESSAGES})
        EXPECT_TRUE(frame->command_state(id).enabled) << id;
}

// The switches of the registration: 32906's mark shows while the messages
// are shown, the opposite sense of its stored switch.
TEST_F(ModelworkProgram, RegistrationSwitchesToggleWithTheirMarks)
{
    ModelworkView* v = start()[0];
    frame->activate(v);
    EXPECT_EQ(frame->command_state(ID_REGISTRATION_MESSAGES).check, 1);
    run(v, ID_REGISTRATION_MESSAGES);
    EXPECT_EQ(program.switches.RegistrationMessageFlag, 1);
    EXPECT_EQ(frame->command_state(ID_REGISTRATION_MESSAGES).check, 0);
    run(v, ID_REGISTRATION_MESSAGES);
    EXPECT_EQ(frame->command_state(ID_REGISTRATION_MESSAGES).check, 1);
    run(v, ID_CHECK_SAME_NODE);
    EXPECT_EQ(program.switches.CheckSameNode, 0);
    EXPECT_EQ(frame->command_state(ID_CHECK_SAME_NODE).check, 0);
    run(v, ID_CHECK_SAME_MEMBER);
    EXPECT_EQ(frame->command_state(ID_CHECK_SAME_MEMBER).check, 0);
}

TEST_F(ModelworkProgram, StoreyStepsWrapAndLinkedWindowsFollow)
{
    ui::ScriptedAsker script;
    const std::vector<ModelworkView*> v = start();
    ModelworkView* plan = v[1];
    ModelworkView* yel = v[2];
    ModelworkView* yel2 = program.new_view();
    run(yel2, ID_WHOLE_Y_ELEVATION);
    EXPECT_EQ(yel2->slot(), 5);

    run(plan, ID_STOREY_TOP);
    EXPECT_EQ(plan->settings().PlaneIndex, program.store->counts.n_level);
    run(plan, ID_STOREY_UP);
    EXPECT_EQ(plan->settings().PlaneIndex, 1);
    EXPECT_EQ(program.display.LinkedPlaneIndex, 0);   // not linked: nothing published

    script.answer(ui::IDOK);
    run(yel, ID_LINKED_DISPLAY);
    EXPECT_EQ(script.messages().back(), " ウインドウの連動を開始します。");
    run(yel, ID_Y_LAST);
    EXPECT_EQ(program.display.LinkedViewKind, 2);
    EXPECT_EQ(program.display.LinkedPlaneIndex, program.store->counts.n_y_line);
    // From the perspective the linked plane steps and the Y elevations follow.
    run(v[0], ID_PLANE_NEARER);
    EXPECT_EQ(program.display.LinkedPlaneIndex, 1);
    EXPECT_EQ(yel->settings().PlaneIndex, 1);
    EXPECT_EQ(yel2->settings().PlaneIndex, 1);
    EXPECT_EQ(plan->settings().PlaneIndex, 1);   // the plan keeps its own storey
    EXPECT_EQ(plan->window_type(), WINDOW_PLAN);
}

TEST_F(ModelworkProgram, AClosedWindowsSlotGoesToTheNextWindow)
{
    const std::vector<ModelworkView*> v = start();
    const ui::Handle gone = v[1]->handle();
    const int freed = v[1]->slot();
    delete v[1]->parentWidget();   // the MDI child window with the view
    EXPECT_FALSE(ui::is_window(gone));
    EXPECT_EQ(GetViewSlotType(program.views, freed), -1);
    ModelworkView* next = program.new_view();
    run(next, ID_WHOLE_X_ELEVATION);
    EXPECT_EQ(next->slot(), freed);
    EXPECT_EQ(next->window_type(), WINDOW_X_ELEVATION);
}

// The table has 100 slots: the window that would need a 101st is refused
// with a message and draws nothing; nothing is written past the table.
TEST_F(ModelworkProgram, AHundredAndFirstWindowIsRefused)
{
    ui::ScriptedAsker script;
    start();
    for (int k = 5; k <= 100; ++k) program.new_view()->commands().run(ID_WHOLE_PLAN);
    EXPECT_EQ(program.views.count(), 100);
    ModelworkView* extra = program.new_view();
    script.answer(ui::IDOK);
    extra->commands().run(ID_WHOLE_PLAN);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], view_registry_full_text());
    EXPECT_EQ(extra->slot(), 0);
    EXPECT_EQ(extra->window_type(), WINDOW_NONE);
}

TEST_F(ModelworkProgram, CommandsUnderConstructionOnlySaySo)
{
    ui::ScriptedAsker script;
    ModelworkView* v = start()[1];
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    run(v, ID_LONG_TERM_LOAD);
    run(v, ID_SHORT_TERM_LOAD);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{" 現在構築中　!! 長期荷重の仮計算を行う",
                                                           "現在構築中　!! AI分布を用いて、水平荷重を計算"}));
}

}  // namespace

namespace {

TEST_F(ModelworkProgram, SettingPanelAndMemberToolbarShowAndHide)
{
    using namespace mw::app;
    start();
    EXPECT_EQ(frame->command_state(ID_SETTING_PANEL).check, 1);
    EXPECT_EQ(frame->command_state(ID_MEMBER_TOOLBAR).check, 1);
    frame->run_command(ID_SETTING_PANEL);
    frame->run_command(ID_MEMBER_TOOLBAR);
    EXPECT_FALSE(program.bars->panel_visible());
    EXPECT_EQ(frame->command_state(ID_SETTING_PANEL).check, 0);
    EXPECT_EQ(frame->command_state(ID_MEMBER_TOOLBAR).check, 0);
    frame->run_command(ID_SETTING_PANEL);
    EXPECT_TRUE(program.bars->panel_visible());

    // The brace button shows the brace panel for braces.
    SettingPanelBar& panel = program.bars->panel();
    EXPECT_EQ(panel.state().type, 1);
    panel.press(1092);
    EXPECT_EQ(panel.state().type, 2);
    EXPECT_EQ(program.display.PanelMemberKind, 3);
    EXPECT_EQ(panel.grid_view(1073).text(0, 0), "ブレース部材設定");
    // A mode that starts says so in the panel's text.
    panel.show_edit_mode(102);
    EXPECT_EQ(panel.text(1098), "柱登録");
    EXPECT_EQ(panel.state().type, 1);
    EXPECT_EQ(program.display.PanelMemberKind, 2);
}

}  // namespace

namespace {

// The right button offers the context menu; its choice runs in the window.
TEST_F(ModelworkProgram, ContextMenuTurnsTheWindowIntoTheChosenKind)
{
    using namespace mw::app;
    ui::ScriptedAsker script;
    ModelworkView* v = start()[0];
    const int slot = v->slot();
    frame->activate(v);
    script.answer_popup(ID_WHOLE_Y_ELEVATION);
    // The menu opens as the button goes down; its release opens nothing.
    v->on_mouse({ui::MouseEvent::right_down, 20, 20, ui::MK_RBUTTON, 0});
    v->on_mouse({ui::MouseEvent::right_up, 20, 20, 0, 0});
    EXPECT_EQ(v->window_type(), WINDOW_Y_ELEVATION);
    EXPECT_EQ(v->slot(), slot);   // the same slot, another kind
    ASSERT_EQ(script.popups().size(), 1u);
}

TEST_F(ModelworkProgram, RotationRunsOnlyInThePerspectiveWindow)
{
    using namespace mw::app;
    const std::vector<ModelworkView*> v = start();
    run(v[1], ID_ROTATION);
    EXPECT_EQ(v[1]->settings().RotationRunning, 0);
    run(v[0], ID_ROTATION);
    EXPECT_EQ(v[0]->settings().RotationRunning, 1);
    EXPECT_TRUE(v[0]->timer_running(ROTATION_TIMER));
    EXPECT_EQ(frame->command_state(ID_ROTATION).check, 1);
    run(v[0], ID_ROTATION);
    EXPECT_FALSE(v[0]->timer_running(ROTATION_TIMER));
}

// A rebuild runs every window's whole display again: the planes go back to
// the whole model.
TEST_F(ModelworkProgram, RebuildShowsEveryWindowWhole)
{
    using namespace mw::app;
    const std::vector<ModelworkView*> v = start();
    run(v[1], ID_STOREY_TOP);
    run(v[3], ID_X_LAST);
    EXPECT_EQ(v[1]->settings().PlaneMode, 1);
    RebuildAllViews(program.views, program.sender());
    for (ModelworkView* w : v) EXPECT_EQ(w->settings().PlaneMode, 0);
    EXPECT_EQ(v[3]->window_type(), WINDOW_X_ELEVATION);
}

TEST_F(ModelworkProgram, AWindowPrintsOnePage)
{
    const std::vector<mw::app::ModelworkView*> v = start();
    const auto pdf = testkit::scratch() / "plan.pdf";
    ui::PrintableView doc(*v[1]);
    EXPECT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

}  // namespace

namespace {

// frame3 names no view direction (eye and target both at the origin): its
// perspective window is fitted, so the members drawn at the nodes' window
// points stay inside the window and cover at least 40 % of it both ways,
// not the dot the projection with the eye on the target would draw.
TEST_F(ModelworkProgram, TheExamplesPerspectiveFillsTheWindow)
{
    ModelworkView* v = start()[0];
    ASSERT_EQ(v->window_type(), WINDOW_PERSPECTIVE);
    paint(v);   // the nodes' window points are those of the window painted last
    const int w = v->width(), h = v->height();
    ASSERT_GT(w, 50);
    ASSERT_GT(h, 50);
    const mw::ModelStore& s = *program.store;
    float left = float(w), right = 0, top = float(h), bottom = 0;
    int drawn = 0;
    for (int m = 1; m <= s.counts.n_member; ++m) {
        const mw::MemberRecord& r = s.member(m);
        if (r.state < 1 || r.state > 3) continue;   // the marks the wire frame draws
        for (int n : {r.i_node, r.j_node}) {
            const mw::NodeRecord& node = s.node(n);
            EXPECT_GE(node.window_x, 0.0f) << "member " << m;
            EXPECT_LE(node.window_x, float(w)) << "member " << m;
            EXPECT_GE(node.window_y, 0.0f) << "member " << m;
            EXPECT_LE(node.window_y, float(h)) << "member " << m;
            left = std::min(left, node.window_x), right = std::max(right, node.window_x);
            top = std::min(top, node.window_y), bottom = std::max(bottom, node.window_y);
        }
        ++drawn;
    }
    ASSERT_GT(drawn, 0);
    EXPECT_GE(right - left, 0.4f * float(w));
    EXPECT_GE(bottom - top, 0.4f * float(h));
}

}  // namespace

namespace {

// Every toolbar button shows a picture: the layer's for the standard
// commands and the three of its set Modelwork names, Modelwork's own for
// the rest (none left to the frame's lettered fallback), and no two
// buttons look alike.
// In the frame as it opens every toolbar button stands on a bar, none
// behind a bar's extension, and the bars keep the tables' order.
TEST_F(ModelworkProgram, ToolbarsFitTheFrameAsItOpens)
{
    start();
    EXPECT_EQ(frame->size(), QSize(900, 640));
    const QList<QToolBar*> bars = frame->findChildren<QToolBar*>();
    ASSERT_GE(bars.size(), 3);
    std::vector<QAction*> on_bars;
    for (QToolBar* bar : bars) {
        SCOPED_TRACE(bar->objectName().toStdString());
        const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(more == nullptr || !more->isVisible());
        for (QAction* a : bar->actions()) {
            if (a->isSeparator()) continue;
            QWidget* w = bar->widgetForAction(a);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible()) << a->toolTip().toStdString();
            on_bars.push_back(a);
        }
    }
    std::vector<QAction*> listed;
    for (int id : frame_toolbar())
        if (id != 0) listed.push_back(frame->action(id));
    std::sort(on_bars.begin(), on_bars.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(on_bars, listed);
    // The rows of the window toolbar come and go together.
    frame->run_command(ui::ID_VIEW_TOOLBAR);
    for (QToolBar* bar : bars) {
        if (bar->objectName().startsWith(QStringLiteral("toolbar"))) {
            EXPECT_FALSE(bar->isVisible());
        }
    }
    EXPECT_EQ(frame->command_state(ui::ID_VIEW_TOOLBAR).check, 0);
    frame->run_command(ui::ID_VIEW_TOOLBAR);
    EXPECT_EQ(frame->command_state(ui::ID_VIEW_TOOLBAR).check, 1);
}

// Closing the frame while the model holds edits its files do not asks
// first, with the program's text: Cancel keeps the program open; Save runs
// the file output, and a file output cancelled keeps it open too; a file
// output that writes the edits ends it; after the output it closes unasked.
TEST_F(ModelworkProgram, ClosingWithUnwrittenEditsAsksFirst)
{
    start();
    ui::ScriptedAsker script;
    EXPECT_FALSE(model_has_unwritten_edits(program));
    // The drawings' marks and window points are no edits.
    for (ModelworkView* v : views()) paint(v);
    EXPECT_FALSE(model_has_unwritten_edits(program));
    program.store->node(1).mass[0] += 10.0f;
    EXPECT_TRUE(model_has_unwritten_edits(program));
    auto question = [&script](int button) {
        script.answer_dialog([button](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), appkit::CLOSE_QUESTION_DIALOG);
            EXPECT_EQ(d.text(appkit::CLOSE_QUESTION_TEXT), unwritten_edits_question());
            EXPECT_EQ(d.caption(), "VARDO");
            d.press(button);
            return int(ui::IDCANCEL);
        });
    };
    question(appkit::CLOSE_CANCEL);
    EXPECT_FALSE(frame->close());
    // Save, its file output cancelled: nothing written, the program stays.
    question(appkit::CLOSE_SAVE);
    script.answer_dialog([](ui::Dialog&) { return int(ui::IDCANCEL); });
    script.answer(ui::IDOK);   // " ファイル出力をキャンセルしました。"
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(model_has_unwritten_edits(program));
    // Save, the mass file written: the program ends.
    question(appkit::CLOSE_SAVE);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(script.messages().back(), " 正常にファイル出力しました。");
    EXPECT_FALSE(model_has_unwritten_edits(program));
    // Node 1, a support without a mass before, now weighs: 18 nodes and it.
    EXPECT_EQ(std::stoi(testkit::read_file(std::filesystem::path(program.model_case.folder) / "mass.dat")), 19);
}

// Started on a case and closed at once, the program has nothing to ask:
// the start-up's own set-up after the first paints (a model read without
// its information file is taken as a loaded model) is no edit, whichever
// files the case holds.
TEST(ModelworkStart, TheStartOfAnExampleLeavesNoUnwrittenEdit)
{
    for (const char* example :
         {"frame3", "frame3-story", "frame3-static", "frame3-fibre", "pushover", "pushover-fibre", "buckling"}) {
        SCOPED_TRACE(example);
        const auto dir = testkit::scratch() / example;
        mw::app::test::example_case(dir, example);
        Program program;
        program.reference_db = (dir / "vardo_db.sqlite").string();
        start_up(program);
        ASSERT_EQ(program.status, 0) << program.message;
        ui::MainFrame frame(frame_spec());
        program.frame = &frame;
        program.wire_frame();
        frame.show();
        ui::ScriptedAsker script;
        program.open_startup_windows();
        for (ui::View* v : frame.views()) (void)static_cast<ModelworkView*>(v)->grab();
        ASSERT_TRUE(ui_test::pump_until([&program] { return program.start_screen_shown; }));
        EXPECT_FALSE(model_has_unwritten_edits(program));
        EXPECT_TRUE(frame.close());
        EXPECT_TRUE(script.shown().empty());
        (void)recio::try_close(76);
    }
}

// A reference database the program cannot read is named at the start, with
// why and what follows; a missing one is made from the schema, and then
// there is nothing to tell.
TEST(ModelworkStart, ADamagedReferenceDatabaseIsNamedAtTheStart)
{
    struct Case {
        const char* what;
        std::string bytes;   // the file's bytes; none: no file
        bool told;
    };
    const Case cases[] = {
        {"damaged", std::string(4096, 'x'), true},
        {"cut", "SQLite format 3" + std::string(1, '\0') + std::string(90, '\x01'), true},
        {"missing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dir = testkit::scratch();
        mw::app::test::example_case(dir);
        Program program;
        program.reference_db = (dir / "vardo_db.sqlite").string();
        if (!c.bytes.empty()) testkit::write_file(program.reference_db, c.bytes);
        start_up(program);
        ASSERT_EQ(program.status, 0) << program.message;
        ui::MainFrame frame(frame_spec());
        program.frame = &frame;
        program.wire_frame();
        ui::ScriptedAsker script;
        if (c.told) script.answer(ui::IDOK);
        program.tell_start_up();
        if (!c.told) {
            EXPECT_TRUE(script.shown().empty());
            EXPECT_FALSE(program.catalogues.tables.empty());
            continue;
        }
        ASSERT_EQ(script.messages().size(), 1u);
        const std::string said = script.messages()[0];
        EXPECT_EQ(said.rfind("!! 参照データベースのファイルが壊れているか、データベースではありません。", 0), 0u) << said;
        EXPECT_NE(said.find(program.reference_db), std::string::npos) << said;
        EXPECT_NE(said.find("断面・材料などの一覧は空のまま起動します。"), std::string::npos) << said;
        EXPECT_EQ(script.shown()[0].caption, "VARDO");
        EXPECT_TRUE(program.catalogues.tables.empty());
        // The file stays as it was, for the user to look at.
        EXPECT_EQ(testkit::read_file(program.reference_db), c.bytes);
    }
}

TEST_F(ModelworkProgram, EveryToolbarButtonHasAPictureOfItsOwn)
{
    std::vector<std::pair<int, QImage>> seen;
    for (int id : frame_toolbar()) {
        if (id == 0) continue;
        SCOPED_TRACE(testing::Message() << "command " << id);
        QAction* a = frame->action(id);
        ASSERT_NE(a, nullptr);
        const QImage shown = a->icon().pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
        const ui::Icon layer = ui::icon_for(toolbar_icons(), id);
        const QImage want = layer != ui::Icon::none ? ui::icon_image(layer, 22) : toolbar_picture(id, 22);
        ASSERT_FALSE(want.isNull()) << "no picture";
        EXPECT_EQ(shown, want.convertToFormat(QImage::Format_ARGB32));
        int inked = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 22; ++x) inked += qAlpha(shown.pixel(x, y)) > 0;
        EXPECT_GT(inked, 20) << "an empty picture";
        for (const auto& [other, picture] : seen) EXPECT_NE(picture, shown) << "looks like command " << other;
        seen.emplace_back(id, shown);
    }
    EXPECT_EQ(ui::icon_for(toolbar_icons(), ID_ROTATION), ui::Icon::rotate_all);
}

// Help > About through the frame's own routing: the version box.
TEST_F(ModelworkProgram, AboutOpensTheVersionBox)
{
    EXPECT_EQ(ui_test::about_message_text(*frame), "VARDO Modelwork\nモデラー");
}

}  // namespace

// Dynsolve's own wiring on the example case: the main frame of the
// program's own tables, the one Program its views share, commands run by
// number on a view, every question answered by the scripted asker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>
#include <memory>
#include <span>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "appkit/ui/dialogs/run_dialogs.h"
#include "dynsolve/app/logic/eigen_texts.h"
#include "dynsolve/app/tests/example_case.h"
#include "dynsolve/app/ui/dialogs/about_dialog.h"
#include "dynsolve/app/ui/dynsolve_view.h"
#include "dynsolve/app/ui/program.h"
#include "dynsolve/app/ui/resources.h"
#include "dynsolve/core/eigen/eigen_case.h"
#include "platform/recio/recio.h"
#include "platform/testkit/full_disk.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/japanese_text.h"
#include "platform/ui/tests/toolbar_pictures.h"
#include "platform/ui/tests/ui_test_app.h"
#include "structure/casefiles/output_codes.h"

namespace {

using namespace dyn::app;

// The case's mass file with every second-stage weight 0 (each entry: node,
// first-stage weight, second-stage weight), as a model whose second set was
// never filled in.
void empty_second_mass_set(const std::filesystem::path& dir)
{
    std::istringstream in(testkit::read_file(dir / "mass.dat"));
    std::string text, line;
    std::getline(in, line);
    text = line + "\n";
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string node, first;
        f >> node >> first;
        text += node + " " + first + " 0.0\n";
    }
    testkit::write_file(dir / "mass.dat", text);
}

struct DynsolveProgram : testing::Test {
    void SetUp() override
    {
        dir = testkit::scratch();
        dyn::app::test::example_case(dir, 7);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0) << program.startup.message;
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.start();
        frame->set_view_factory([this] { return new DynsolveView(program); });
    }
    void TearDown() override
    {
        frame.reset();
        (void)recio::try_close(76);
    }
    DynsolveView* new_view()
    {
        return static_cast<DynsolveView*>(frame->add_child(new DynsolveView(program), " New Window"));
    }

    std::filesystem::path dir;   // the case folder
    Program program;
    std::unique_ptr<ui::MainFrame> frame;
};

// Start and stop, the four analysis commands, tile and cascade: each button
// of the program's toolbar has a picture of its own.
TEST_F(DynsolveProgram, EveryToolbarButtonHasItsOwnPicture)
{
    ui_test::expect_distinct_toolbar_pictures(*frame, toolbar_128(), toolbar_icons());
}

// Help > About through the frame's own routing: the about box, dialog 100,
// with the free memory; the Window menu of the menu bar in the program's
// language.
TEST_F(DynsolveProgram, AboutOpensTheAboutBoxAndTheWindowMenuSpeaksTheLanguage)
{
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("バージョン情報", "About Dynsolve"));
    new_view();
    EXPECT_EQ(frame->menu_titles(), (std::vector<std::string>{ui::pick("ﾌｧｲﾙ(&F)", "&File"), ui::pick("表示(&V)", "&View"),
                                                               ui::pick("操作", "&Operation"),
                                                               ui::pick("ｳｨﾝﾄﾞｳ(&W)", "&Window"),
                                                               ui::pick("ﾍﾙﾌﾟ(&H)", "&Help")}));
}

TEST_F(DynsolveProgram, StructureWindowsTakeSlotsInTurn)
{
    ui::ScriptedAsker script;
    DynsolveView* a = new_view();
    DynsolveView* b = new_view();
    EXPECT_EQ(a->slot(), 0);
    a->commands().run(ID_STRUCTURE_WINDOW);
    b->commands().run(ID_STRUCTURE_WINDOW);
    EXPECT_EQ(a->slot(), 1);
    EXPECT_EQ(b->slot(), 2);
    EXPECT_EQ(program.registry.kind(1), KIND_STRUCTURE);
    EXPECT_EQ(program.registry.subkind(1), 1);
    EXPECT_EQ(a->title(), "  Structure Window");
    EXPECT_TRUE(program.buffers.snapshot().node_on);   // the wireframe follows the nodes
    EXPECT_TRUE(script.shown().empty());
}

// The box of the pixels of a window's picture that differ from its
// background (the colour of its top-left corner).
struct PictureBox { int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; };
PictureBox picture_box(DynsolveView* v)
{
    ui::Bitmap b(v->width(), v->height());
    {
        ui::DC dc(b);
        v->on_draw(dc);
    }
    PictureBox box;
    const ui::Colour ground = b.pixel(0, 0);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != ground) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// A structure window opened small and then made large (maximised or tiled
// in the frame): the frame follows the window and fills it, in a pen that
// reads on the dark background; once the user zooms, the scale is the
// user's.
TEST_F(DynsolveProgram, StructurePictureFollowsItsWindowAndReads)
{
    ui::ScriptedAsker script;
    frame->resize(1366, 768);
    frame->show();
    DynsolveView* v = new_view();
    // The window's frame in the frame's MDI area is what the user sizes.
    const auto size_to = [v](int w, int h) {
        QWidget* sub = v->parentWidget();
        sub->resize(sub->width() - v->width() + w, sub->height() - v->height() + h);
        QApplication::processEvents();
        ASSERT_EQ(v->width(), w);
        ASSERT_EQ(v->height(), h);
    };
    size_to(240, 160);
    v->commands().run(ID_STRUCTURE_WINDOW);
    const PictureBox small = picture_box(v);
    ASSERT_GE(small.right, 0);
    size_to(1300, 600);
    const PictureBox large = picture_box(v);
    ASSERT_GE(large.right, 0);
    // The picture keeps its share of the smaller side: 600 / 160 times as
    // tall, and at least a quarter of the window each way.
    EXPECT_NEAR(double(large.bottom - large.top), double(small.bottom - small.top) * 600.0 / 160.0,
                0.1 * double(large.bottom - large.top));
    EXPECT_GT(large.bottom - large.top, 600 / 4);
    EXPECT_GT(large.right - large.left, 1300 / 5);   // the example frame stands taller than wide
    EXPECT_LT(large.bottom, 600);
    // The members' pen against the background: a luminance apart that reads.
    const auto luminance = [](ui::Colour c) {
        return 0.299 * ui::red_of(c) + 0.587 * ui::green_of(c) + 0.114 * ui::blue_of(c);
    };
    EXPECT_GT(luminance(appkit::MEMBER_BLUE) - luminance(ui::rgb(20, 20, 22)), 100.0);
    // A zoom by the user (a plain drag upward makes the frame smaller): a
    // resize keeps the user's scale.
    v->on_mouse({ui::MouseEvent::left_down, 300, 300, ui::MK_LBUTTON, 0});
    v->on_mouse({ui::MouseEvent::move, 300, 200, ui::MK_LBUTTON, 0});
    v->on_mouse({ui::MouseEvent::left_up, 300, 200, 0, 0});
    const PictureBox zoomed = picture_box(v);
    size_to(650, 300);
    const PictureBox after = picture_box(v);
    EXPECT_NEAR(double(after.bottom - after.top), double(zoomed.bottom - zoomed.top),
                0.05 * double(zoomed.bottom - zoomed.top) + 2.0);
    EXPECT_TRUE(script.messages().empty());
}

// Command 32793: refused before a structure window has switched the node
// buffer on; a node outside the model's 24 is named an error; node 24 along
// Y makes the window a graph.
TEST_F(DynsolveProgram, NodeWaveNeedsAStructureWindowAndANodeOfTheModel)
{
    ui::ScriptedAsker script;
    DynsolveView* v = new_view();
    script.answer(ui::IDOK);
    v->commands().run(ID_NODE_WAVE);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Sorry! Now system cannot excute this option. ");
    EXPECT_EQ(script.shown()[0].caption, "VARDO");

    new_view()->commands().run(ID_STRUCTURE_WINDOW);
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1005, "25");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    v->commands().run(ID_NODE_WAVE);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "Error! Input node data error. ");
    EXPECT_EQ(v->slot(), 0);

    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1005, "24");
        d.set_check(1001, 1);   // Y
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    v->commands().run(ID_NODE_WAVE);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_GT(v->slot(), 0);
    EXPECT_EQ(program.registry.kind(v->slot()), KIND_GRAPH);
    EXPECT_EQ(v->title(), "  Displacement Wave of Node");
}

// A graph asked for in the structure window opens in a window of its own:
// the structure stays where it was.
TEST_F(DynsolveProgram, AGraphLeavesTheStructureWindowAsItIs)
{
    ui::ScriptedAsker script;
    DynsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    ASSERT_EQ(program.registry.kind(structure->slot()), KIND_STRUCTURE);
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1005, "24");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    structure->commands().run(ID_NODE_WAVE);
    structure->commands().run(ID_QUAKE_X);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(program.registry.kind(structure->slot()), KIND_STRUCTURE);
    const std::vector<ui::View*> views = frame->views();
    ASSERT_EQ(views.size(), 3u);
    std::vector<std::string> titles;
    for (ui::View* w : views) titles.push_back(w->title());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "  Displacement Wave of Node"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "  Earthquake Wave of X Direction"), titles.end());
}

// Command 32787 makes one panel, never a second; its data set takes the
// drawing interval and method, and a new analysis type before the start.
TEST_F(DynsolveProgram, OneControlPanelWhoseSettingsTheProgramTakes)
{
    ui::ScriptedAsker script;
    DynsolveView* v = new_view();
    v->commands().run(ID_CONTROL_PANEL);
    ControlPanel* panel = program.panel.get();
    ASSERT_NE(panel, nullptr);
    v->commands().run(ID_CONTROL_PANEL);
    EXPECT_EQ(program.panel.get(), panel);
    EXPECT_EQ(panel->values().analysis_type, 1);   // the case's type 7, less 6

    EXPECT_TRUE(program.take_panel_settings(1, 5, 1));
    EXPECT_EQ(program.control->chunk_steps, 5);
    EXPECT_EQ(program.control->implicit_method, 1);
    EXPECT_TRUE(program.take_panel_settings(0, 5, 1));
    EXPECT_EQ(program.analysis_type, 6);   // the analysis made again for type 6
    EXPECT_EQ(program.control->chunk_steps, 5);   // the panel's settings kept
    EXPECT_EQ(program.control->implicit_method, 1);
    EXPECT_TRUE(script.shown().empty());
}

// The start command names what it starts: the time history of the
// example's type 7, the eigenvalue analysis once the case is of type 6.
TEST_F(DynsolveProgram, TheStartCommandNamesTheAnalysisItStarts)
{
    DynsolveView* v = new_view();
    frame->activate(v);
    struct Case { int panel_type; const char *japanese, *english; };
    const Case cases[] = {{1, "", ""}, {0, "固有値解析開始", "Start Eigenvalue Analysis"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel_type);
        ASSERT_TRUE(program.take_panel_settings(c.panel_type, 5, 1));
        // An empty text keeps the menu's own caption, "動的解析開始".
        EXPECT_EQ(frame->command_state(ID_START_ANALYSIS).text, ui::pick(c.japanese, c.english));
    }
}

}  // namespace

namespace {

using namespace dyn::app;

// The graphs of the example case on its time base: the ground moves after
// the first (static) stage of 1 s, and 4 s of dynamic stage follow in
// records of 0.1 s. The X wave (400 values of 0.01 s) starts after the
// zeros up to 1 s, its sample k at 1 s + k x 0.01 s as the solvers take it;
// the displacement axis spans the 51 records of lead-in and run,
// (51 + 1) x 0.1 = 5.2 s, as the control panel's analysis time says.
TEST_F(DynsolveProgram, GraphsRunOnTheCaseTimeBaseAfterTheFirstStage)
{
    ui::ScriptedAsker script;
    DynsolveView* quake = new_view();
    quake->commands().run(ID_QUAKE_X);
    const CDynviewwave& wave = quake->wave().graph();
    ASSERT_EQ(wave.point_count(), 501);   // 0 s .. 5 s, 0.01 s apart
    const std::span<const float> v = wave.curve();
    EXPECT_TRUE(std::all_of(v.begin(), v.begin() + 102, [](float a) { return a == 0.0f; }));
    // The record's second value (0.946 gal of a 2.563-gal third) is the
    // first that moves: 1.02 s, and half of it at 1.015 s.
    EXPECT_NE(v[102], 0.0f);
    EXPECT_LT(wave.ValueAtTime(1.005f), 1e-6f);
    EXPECT_NEAR(wave.ValueAtTime(1.015f), 0.5f * v[102], 1e-3f * std::fabs(v[102]));
    EXPECT_NEAR(wave.ValueAtTime(1.02f), v[102], 1e-2f * std::fabs(v[102]));

    DynsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    DynsolveView* node = new_view();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    node->commands().run(ID_NODE_WAVE);
    const CDynviewwave& disp = node->wave().graph();
    ASSERT_EQ(disp.kind(), 1);
    EXPECT_EQ(disp.point_count(), 52);
    EXPECT_NEAR(disp.duration(), 5.2f, 1e-5f);

    node->commands().run(ID_CONTROL_PANEL);
    ASSERT_NE(program.panel, nullptr);
    EXPECT_EQ(program.panel->text(1008), "5.2");
    EXPECT_EQ(program.panel->text(1013), "0.01");
    EXPECT_TRUE(script.messages().empty());
    program.panel->destroy();
}

// Exit with the control panel open (a panel its close box does not close):
// the frame closes the panel with itself, so the application's event loop
// ends. A guard ends a loop that would run on, and the test fails.
TEST_F(DynsolveProgram, ExitEndsTheEventLoopWithTheControlPanelOpen)
{
    ui::ScriptedAsker script;
    DynsolveView* v = new_view();
    frame->show();
    v->commands().run(ID_CONTROL_PANEL);
    ASSERT_NE(program.panel, nullptr);
    ASSERT_TRUE(program.panel->isVisible());
    program.panel->close();   // its close box
    EXPECT_TRUE(program.panel->isVisible());

    bool guard_ended = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guard_ended = true;
        QApplication::exit(1);
    });
    guard.start(10000);
    QMetaObject::invokeMethod(
        frame.get(), [this] { frame->run_command(ui::ID_APP_EXIT); }, Qt::QueuedConnection);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(guard_ended);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(program.panel->isVisible());
    EXPECT_FALSE(program.panel->is_open());
}

// The share of a page's pixels that are white, and of those darker than
// mid grey; whether a pixel of `colour` is on it.
struct PageCount {
    double white = 0, dark = 0;
    bool has(const ui::Bitmap& page, ui::Colour colour) const
    {
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) == colour) return true;
        return false;
    }
};
PageCount count(const ui::Bitmap& page)
{
    PageCount c;
    const double all = double(page.width()) * page.height();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const ui::Colour p = page.pixel(x, y);
            const int l = (299 * ui::red_of(p) + 587 * ui::green_of(p) + 114 * ui::blue_of(p)) / 1000;
            c.white += p == ui::rgb(255, 255, 255) ? 1.0 / all : 0.0;
            c.dark += l < 128 ? 1.0 / all : 0.0;
        }
    return c;
}

ui::Bitmap printed_page(DynsolveView* v)
{
    ui::PrintableView doc(*v);
    return ui::print_to_bitmap(doc, 595, 842);
}

// A structure window and a wave graph printed through the view's own print
// command: white paper with dark lines, none of the screen's background, while
// the screen keeps its colours.
TEST_F(DynsolveProgram, PrintedWindowsAreDarkOnWhite)
{
    ui::ScriptedAsker script;
    DynsolveView* structure = new_view();
    structure->resize(400, 300);
    structure->commands().run(ID_STRUCTURE_WINDOW);
    DynsolveView* quake = new_view();
    quake->resize(400, 300);
    quake->commands().run(ID_QUAKE_X);
    for (DynsolveView* v : {structure, quake}) {
        SCOPED_TRACE(v->title());
        const ui::Bitmap page = printed_page(v);
        const PageCount c = count(page);
        EXPECT_GT(c.white, 0.9);
        EXPECT_GT(c.dark, 0.0005);   // lines, not a blank page
        EXPECT_LT(c.dark, 0.1);      // and no dark block
        EXPECT_FALSE(c.has(page, appkit::GRAPH_BACKGROUND));
    }
    // The screen's graph keeps its green background.
    ui::Bitmap screen(400, 300);
    {
        ui::DC dc(screen);
        quake->on_draw(dc);
    }
    EXPECT_EQ(screen.pixel(399, 150), appkit::GRAPH_BACKGROUND);
    EXPECT_TRUE(script.messages().empty());
}

// The English build: the program's menus and prompts, and every dialog
// its commands show with an English form (presentation, magnification,
// node, finish, about, control panel), carry no Japanese caption; the
// Japanese build keeps its own.
struct DynsolveEnglish : DynsolveProgram {
    void SetUp() override
    {
        before = ui::language();
        ui::set_language(ui::Language::english);
        DynsolveProgram::SetUp();
    }
    void TearDown() override
    {
        DynsolveProgram::TearDown();
        ui::set_language(before);
    }
    ui::Language before = ui::Language::english;
};

TEST_F(DynsolveEnglish, MenusPromptsAndDialogsAreEnglish)
{
    for (std::span<const ui::MenuLine> menu : {menu_128(), menu_129(), menu_133()})
        for (const ui::MenuLine& l : ui::menu_for_language(menu))
            if (const char* c = ui::pick(l.japanese, l.english)) {
                EXPECT_FALSE(ui_test::contains_japanese(c)) << c;
            }
    for (const ui::CommandText& t : prompts())
        EXPECT_FALSE(ui_test::contains_japanese(ui::pick(t.japanese, t.english))) << t.id;

    ui::ScriptedAsker script;
    std::vector<std::string> japanese;
    const auto collect = [&japanese](ui::Dialog& d) {
        for (std::string& t : ui_test::japanese_texts(d)) japanese.push_back(d.caption() + ": " + t);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    };
    DynsolveView* v = new_view();
    v->commands().run(ID_STRUCTURE_WINDOW);
    for (int i = 0; i < 3; ++i) script.answer_dialog(collect);
    v->commands().run(ID_WINDOW_PROPERTIES);
    v->commands().run(ID_MAGNIFICATION);
    new_view()->commands().run(ID_NODE_WAVE);
    v->commands().run(ID_CONTROL_PANEL);
    ASSERT_NE(program.panel, nullptr);
    for (std::string& t : ui_test::japanese_texts(*program.panel)) japanese.push_back("panel: " + t);
    EXPECT_EQ(program.panel->values().kind_name, "Linear analysis");   // the case's type 7
    AboutDialog about(ABOUT_TEXT, std::uint64_t{1} << 30);
    for (std::string& t : ui_test::japanese_texts(about)) japanese.push_back("about: " + t);
    const std::unique_ptr<TextDialog> finish = finish_dialog();
    EXPECT_EQ(finish->text(ui::IDCANCEL), "NO");
    for (std::string& t : ui_test::japanese_texts(*finish)) japanese.push_back("finish: " + t);
    for (std::string& t : ui_test::japanese_texts(*frame)) japanese.push_back("frame: " + t);
    for (const std::string& t : japanese) ADD_FAILURE() << "Japanese caption in the English build: " << t;
    EXPECT_EQ(script.unscripted(), 0);

    ui::set_language(ui::Language::japanese);
    const std::unique_ptr<TextDialog> ja = finish_dialog();
    EXPECT_EQ(ja->caption(), "確認ﾀﾞｲｱﾛｸﾞ");
    EXPECT_EQ(ja->text(ui::IDCANCEL), "ｷｬﾝｾﾙ");
}

// The start of an analysis in the English build: the confirmations of the
// preliminary calculation (233) and of the run (232), and the resume
// dialog (234), carry no Japanese caption.
TEST_F(DynsolveEnglish, AnalysisConfirmationsAreEnglish)
{
    std::vector<std::string> japanese, captions;
    const auto collect = [&](int button) {
        return [&, button](ui::Dialog& d) {
            captions.push_back(d.caption());
            if (ui_test::contains_japanese(d.caption())) japanese.push_back(d.caption());
            for (std::string& t : ui_test::japanese_texts(d)) japanese.push_back(d.caption() + ": " + t);
            return button;
        };
    };
    ui::ScriptedAsker script;
    DynsolveView* v = new_view();
    // The frequencies the time history's damping needs: the eigenvalue run
    // first, chosen in the control panel as a user chooses it.
    ASSERT_TRUE(program.take_panel_settings(0, 10, 0));
    script.answer(ui::IDOK);   // the start
    script.answer(ui::IDOK);   // the end, with the periods
    v->commands().run(appkit::ID_START_ANALYSIS);
    ASSERT_TRUE(ui_test::pump_until([this] { return program.control->state() == 0; }, 60000));
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], "The eigenvalue analysis starts.");
    EXPECT_EQ(script.messages()[1].substr(0, script.messages()[1].find('\n')), "The eigenvalue analysis ended normally.");
    for (const std::string& m : script.messages())
        if (ui_test::contains_japanese(m)) japanese.push_back(m);
    script.clear();
    ASSERT_TRUE(program.take_panel_settings(1, 10, 0));
    script.answer_dialog(collect(ui::IDOK));       // 233: the preliminary calculation
    script.answer_dialog(collect(ui::IDCANCEL));   // 232: the run is not started
    v->commands().run(appkit::ID_START_ANALYSIS);
    EXPECT_EQ(program.control->state(), 0);
    EXPECT_EQ(captions, (std::vector<std::string>{"Preliminary calculation", "Main calculation"}));
    const std::unique_ptr<RunDialog> resume = resume_dialog(1.5);
    for (std::string& t : ui_test::japanese_texts(*resume)) japanese.push_back("resume: " + t);
    if (ui_test::contains_japanese(resume->caption())) japanese.push_back(resume->caption());
    for (const std::string& t : japanese) ADD_FAILURE() << "Japanese caption in the English build: " << t;
    EXPECT_TRUE(script.messages().empty());
}

// A window command while a chunk computes is refused in English in the
// English build: a structure window, its properties, a node wave.
TEST_F(DynsolveEnglish, WindowCommandsDuringARunAreRefusedInEnglish)
{
    ui::ScriptedAsker script;
    DynsolveView* structure = new_view();
    structure->commands().run(ID_STRUCTURE_WINDOW);
    ASSERT_TRUE(program.take_panel_settings(0, 10, 0));
    script.answer(ui::IDOK);   // the start
    structure->commands().run(appkit::ID_START_ANALYSIS);
    // The chunk's end is posted to this thread: until events run, it computes.
    ASSERT_EQ(program.control->state(), 1);
    DynsolveView* other = new_view();
    for (int k = 0; k < 3; ++k) script.answer(ui::IDOK);
    other->commands().run(ID_STRUCTURE_WINDOW);
    structure->commands().run(ID_WINDOW_PROPERTIES);
    other->commands().run(ID_NODE_WAVE);
    script.answer(ui::IDOK);   // the end
    ASSERT_TRUE(ui_test::pump_until([this] { return program.control->state() == 0; }, 60000));
    const std::vector<std::string> m = script.messages();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[1], "The analysis is computing. Stop it before running this command.");
    EXPECT_EQ(m[2], "The analysis is computing. Stop it before running this command.");
    EXPECT_EQ(m[3], "The analysis is computing: this command is ignored.");
}

// The eigenvalue run through the program's own frame while the disk is
// full: the display log (DAMMY.dat, on a full disk) holds the lines of the
// start-up, and the run closes it before it opens its own log. The run
// ends as a failed one, in the box and on standard error; the program goes
// on, no result file is written and nothing is stamped.
TEST(DynsolveFullDisk, TheEigenRunFailsAndTheProgramGoesOn)
{
    const testkit::FullDisk full_disk("seed", "x\n");
    if (!full_disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
    const auto dir = testkit::scratch();
    const std::filesystem::path ctl = dyn::app::test::example_case(dir, 7);
    std::filesystem::create_symlink(full_disk.path() / "DAMMY.dat", dir / "DAMMY.dat");
    const std::string ctl_before = testkit::read_file(ctl);
    // Started before the log is open: the capture flushes every open stream.
    testing::internal::CaptureStderr();
    Program program;
    program.startup = load_startup_case((dir / "vardosys.xxx").string());
    if (program.startup.status != 0) (void)testing::internal::GetCapturedStderr();
    ASSERT_EQ(program.startup.status, 0) << program.startup.message;
    auto frame = std::make_unique<ui::MainFrame>(frame_spec());
    program.frame = frame.get();
    program.start();
    frame->set_view_factory([&program] { return new DynsolveView(program); });
    auto* v = static_cast<DynsolveView*>(frame->add_child(new DynsolveView(program), " New Window"));

    ui::ScriptedAsker script;
    ASSERT_TRUE(program.take_panel_settings(0, 10, 0));   // the eigenvalue run
    script.answer(ui::IDOK);                               // the start
    script.answer(ui::IDOK);                               // the end
    v->commands().run(appkit::ID_START_ANALYSIS);
    const bool ended = ui_test::pump_until([&program] { return program.control->state() == 0; }, 60000);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[1].substr(0, script.messages()[1].find('\n')),
              ui::language() == ui::Language::english ? "An error occurred. The processing stops."
                                                       : "エラーがありました。処理を中止します。");
    EXPECT_NE(program.control->error_code(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "mode_d.out"));
    EXPECT_FALSE(std::filesystem::exists(dir / "omeg_d.out"));
    EXPECT_EQ(testkit::read_file(ctl), ctl_before);
    frame.reset();
    (void)recio::try_close(76);
}

// The eigenvalue run through the program's own frame, its box read back:
// on the example, each period with its participation along X and Y, as
// omeg_d's last table holds them (mode, ω, T, h, βx, βy, βz), so that the
// first mode along either axis can be found; on the example without its
// second-stage node weights, a refusal that names the empty set and where
// to fill it, no mode written and no stamp.
TEST_F(DynsolveProgram, TheEigenRunsBoxGivesEachPeriodsDirectionOrNamesAnEmptyMassSet)
{
    const bool english = ui::language() == ui::Language::english;
    for (const bool empty_second_set : {false, true}) {
        SCOPED_TRACE(empty_second_set ? "no second-stage weights" : "the example");
        if (empty_second_set) {
            empty_second_mass_set(dir);
            std::filesystem::remove(dir / "omeg_d.out");
        }
        const std::string ctl_before = testkit::read_file(dir / "frame3.ctl");
        DynsolveView* v = new_view();
        ui::ScriptedAsker script;
        ASSERT_TRUE(program.take_panel_settings(0, 10, 0));   // the eigenvalue run
        script.answer(ui::IDOK);                               // the start
        script.answer(ui::IDOK);                               // the end
        v->commands().run(appkit::ID_START_ANALYSIS);
        ASSERT_TRUE(ui_test::pump_until([this] { return program.control->state() == 0; }, 60000));
        ASSERT_EQ(script.messages().size(), 2u);
        const std::vector<std::string> box = testkit::lines_of(script.messages()[1]);
        if (empty_second_set) {
            EXPECT_EQ(program.control->error_code(), dyn::EIGEN_NO_MASS_SEGMENT_2);
            ASSERT_GE(box.size(), 2u);
            const std::string said = script.messages()[1];
            EXPECT_NE(said.find(english ? "second-stage mass set is empty" : "第2段階の質量がない"), std::string::npos);
            EXPECT_NE(said.find(english ? "Modelwork's mass input" : "Modelwork の質量の入力"), std::string::npos);
            EXPECT_FALSE(std::filesystem::exists(dir / "omeg_d.out"));
            EXPECT_EQ(testkit::read_file(dir / "frame3.ctl"), ctl_before);
            continue;
        }
        ASSERT_EQ(program.control->error_code(), 0);
        std::istringstream omeg(testkit::read_file(dir / "omeg_d.out"));
        std::vector<std::vector<double>> rows;   // the last table's rows
        for (std::string head; std::getline(omeg, head);) {
            const int count = std::atoi(head.substr(0, 6).c_str());
            if (count < 1) break;
            std::string heading;
            std::getline(omeg, heading);
            rows.assign(std::size_t(count), {});
            for (auto& row : rows) {
                std::string line;
                std::getline(omeg, line);
                std::istringstream f(line);
                for (double x = 0.0; f >> x;) row.push_back(x);
            }
        }
        ASSERT_FALSE(rows.empty());
        // The second stage's table, omeg_d's last, under its name.
        const auto second = std::find(box.begin(), box.end(), std::string(english ? "Stage 2" : "第2段階"));
        ASSERT_NE(second, box.end());
        const std::vector<std::string> stage2(second + 1, box.end());
        ASSERT_EQ(stage2.size(), rows.size() + 1);
        EXPECT_NE(stage2[0].find(english ? "Participation" : "刺激係数"), std::string::npos);
        int first_x = 0, first_y = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(stage2[i + 1]);
            ASSERT_EQ(rows[i].size(), 7u);
            std::istringstream f(stage2[i + 1]);
            int mode = 0;
            double period = 0.0, frequency = 0.0, bx = 0.0, by = 0.0, bz = 0.0;
            std::string x_label, y_label, z_label;
            f >> mode >> period >> frequency >> x_label >> bx >> y_label >> by >> z_label >> bz;
            EXPECT_EQ(x_label, "βx");
            EXPECT_EQ(y_label, "βy");
            EXPECT_EQ(z_label, "βz");
            EXPECT_NEAR(bz, rows[i][6], 0.6e-3);
            EXPECT_EQ(mode, int(i) + 1);
            EXPECT_NEAR(period, rows[i][2], 0.6e-4 + 1e-6 * rows[i][2]);
            EXPECT_NEAR(bx, rows[i][4], 0.6e-3);
            EXPECT_NEAR(by, rows[i][5], 0.6e-3);
            if (first_x == 0 && std::abs(bx) > 0.5) first_x = mode;
            if (first_y == 0 && std::abs(by) > 0.5) first_y = mode;
        }
        // The frame's first modes along X and along Y are different modes.
        EXPECT_GT(first_x, 0);
        EXPECT_GT(first_y, 0);
        EXPECT_NE(first_x, first_y);
    }
}

// A linear and a non-linear time history through the program's own frame
// on the example without its second-stage node weights: the preliminary
// calculation refuses the case before any result file is opened, its box
// names the empty set and where to fill it in the words of the eigenvalue
// runs' refusal, the log names the mass file, and nothing is written or
// stamped.
TEST_F(DynsolveProgram, ATimeHistoryRefusesAnEmptySecondMassSetAsTheEigenRunsDo)
{
    const bool english = ui::language() == ui::Language::english;
    empty_second_mass_set(dir);
    DynsolveView* v = new_view();
    for (const int type_index : {1, 3}) {   // 7 linear, 9 elasto-plastic
        SCOPED_TRACE(type_index + 6);
        std::filesystem::remove(dir / "disp_d.out");
        const std::string ctl_before = testkit::read_file(dir / "frame3.ctl");
        ui::ScriptedAsker script;
        ASSERT_TRUE(program.take_panel_settings(type_index, 10, 0));
        script.answer_dialog([](ui::Dialog&) { return ui::IDOK; });   // 233: the preliminary calculation
        script.answer(ui::IDOK);                                       // the failure
        v->commands().run(appkit::ID_START_ANALYSIS);
        EXPECT_EQ(program.control->state(), 0);
        EXPECT_EQ(program.control->error_code(), dyn::CODE_NO_MASS_SEGMENT_2);
        ASSERT_EQ(script.messages().size(), 1u);
        const std::string said = script.messages()[0];
        // The eigenvalue runs' words, below the box's sentence without their indent.
        const std::string eigen_words = eigen_run_error_text(dyn::EIGEN_NO_MASS_SEGMENT_2, english);
        EXPECT_NE(said.find("\n" + eigen_words.substr(eigen_words.find_first_not_of(' '))), std::string::npos) << said;
        EXPECT_NE(said.find(english ? "second-stage mass set is empty" : "第2段階の質量がない"), std::string::npos);
        EXPECT_NE(said.find(english ? "Modelwork's mass input" : "Modelwork の質量の入力"), std::string::npos);
        const std::string log = testkit::read_file(dir / "DOUTPUT");
        EXPECT_NE(log.find(" エラー：第2段階の質量がない。"), std::string::npos);
        EXPECT_NE(log.find("mass.dat"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(dir / "disp_d.out"));
        EXPECT_EQ(testkit::read_file(dir / "frame3.ctl"), ctl_before);
    }
}

// The window popup stands in the menu bar too, and windows opened one after
// another stay inside the frame's client area.
TEST_F(DynsolveProgram, GraphCommandsInTheMenuBarAndNewWindowsInsideTheFrame)
{
    std::vector<int> ids;
    for (const ui::MenuLine& l : menu_129()) ids.push_back(l.id);
    for (int id : {ID_WINDOW_PROPERTIES, ID_STRUCTURE_WINDOW, ID_QUAKE_X, ID_QUAKE_Y, ID_QUAKE_UD, ID_NODE_WAVE})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    EXPECT_EQ(ui::check_menu(menu_129()), "");

    // A window opened before the frame shows keeps its own size.
    new_view();
    auto* area = frame->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_GE(area->subWindowList()[0]->width(), 420);
    EXPECT_GE(area->subWindowList()[0]->height(), 300);

    frame->resize(800, 600);
    frame->show();
    for (int i = 0; i < 8; ++i) new_view();
    const QRect inside = area->viewport()->rect();
    for (QMdiSubWindow* w : area->subWindowList())
        EXPECT_TRUE(inside.contains(w->geometry())) << w->geometry().x() << "," << w->geometry().y() << " "
                                                    << w->geometry().width() << "x" << w->geometry().height();
}

}  // namespace

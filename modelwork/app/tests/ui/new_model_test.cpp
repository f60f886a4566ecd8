// Modelwork's new-model command through its own frame: a new case (no
// structure file) started as main starts it, the fourth start-up paint
// running the command, every page and generator answered by the scripted
// asker.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <numbers>
#include <cmath>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QImage>
#include <QWidget>

#include "appkit/tests/logic/recording_canvas.h"
#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/setting_panel.h"
#include "modelwork/app/tests/example_case.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/view_editing.h"
#include "modelwork/store/zone_table.h"
#include "modelwork/drawing/window_drawing.h"
#include "modelwork/generators/new_model.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"
#include "modelwork/app/ui/sections/element_registration.h"
#include "platform/testkit/ordinary_user.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/qtext.h"
#include "modelwork/app/tests/ui/registration_answers.h"
#include "platform/ui/tests/ui_test_app.h"
#include "platform/ui/text_log.h"

namespace {

using namespace mw::app;

// What a window drew: the pixels off its background (read at the corner)
// and the box around them.
struct Drawn {
    int pixels = 0, width = 0, height = 0;
};
Drawn drawn_in(const QImage& img)
{
    Drawn d;
    int left = img.width(), right = 0, top = img.height(), bottom = 0;
    const QRgb background = img.pixel(1, 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background) {
                ++d.pixels;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    d.width = right - left, d.height = bottom - top;
    return d;
}

struct NewModel : testing::Test {
    // `with_model`: the example case as it stands, its model read without an
    // information file; otherwise the same case without its structure file.
    void open(bool with_model, const std::string& example = "frame3")
    {
        const auto dir = testkit::scratch();
        mw::app::test::example_case(dir, example);
        if (!with_model) std::filesystem::remove(dir / "struct.dat");
        program.reference_db = (dir / "vardo_db.sqlite").string();
        *program.store = mw::ModelStore{};   // as a process starts
        start_up(program);
        ASSERT_EQ(program.status, 0) << program.message;
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.wire_frame();
        frame->show();
    }
    void TearDown() override
    {
        frame.reset();
        (void)recio::try_close(76);
    }
    // The four start-up windows, painted: the fourth paint runs 32822.
    std::vector<ModelworkView*> start()
    {
        program.open_startup_windows();
        std::vector<ModelworkView*> v;
        for (ui::View* w : frame->views()) v.push_back(static_cast<ModelworkView*>(w));
        for (auto w = v.rbegin(); w != v.rend(); ++w) (void)(*w)->grab();
        EXPECT_TRUE(ui_test::pump_until([this] { return program.start_screen_shown; }));
        ui_test::pump_for(50);   // the windows' rebuilds
        return v;
    }
    // The grid-line dialog: answers in turn, true once they run out.
    void grid_answers(std::vector<bool> answers)
    {
        program.grid_lines = [this, answers](mw::ModelStore& s, int kind) {
            grid_kinds.push_back(kind);
            EXPECT_GE(int(s.grid_x_lines.size()), s.counts.n_x_line);
            const std::size_t k = grid_kinds.size() - 1;
            return k < answers.size() ? bool(answers[k]) : true;
        };
    }
    // The structure title dialog (219) that the command opens first: left
    // with Cancel, so the title stays as it is.
    void answer_title(ui::ScriptedAsker& script)
    {
        script.answer_dialog([this](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 219);
            steps.push_back("title");
            return ui::IDCANCEL;
        });
    }
    // The element registration (185) that ends the command, closed with
    // `button`: after OK the model is through the wizard.
    void answer_registration(ui::ScriptedAsker& script, int button)
    {
        script.answer_dialog([this, button](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 185);
            steps.push_back("elements");
            return button;
        });
    }
    // The grid-line step as the user fills it: spans of 600 and 500 cm,
    // storeys of 350 cm.
    void typed_spans()
    {
        program.grid_lines = [](mw::ModelStore& s, int) {
            for (auto& l : s.grid_x_lines) l.span = 600.0f;
            for (auto& l : s.grid_y_lines) l.span = 500.0f;
            for (auto& t : s.storey_table) t.height = 350.0f;
            return true;
        };
    }
    // The structure title left as it is, a three-dimensional frame chosen
    // and its size page: 2 x 1 spans and two storeys.
    void small_solid_frame(ui::ScriptedAsker& script)
    {
        answer_title(script);
        next_on_select(script, 1251);
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 172);
            d.set_text(1045, "2");
            d.set_text(1046, "1");
            d.set_text(1047, "2");
            d.press(1248);
            return ui::IDCANCEL;
        });
    }
    // The plane size page (186): a frame in the X-Z plane of 2 spans and 3
    // storeys.
    static void plane_frame_size(ui::ScriptedAsker& script)
    {
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 186);
            d.press(1241);
            d.set_text(1042, "2");
            d.set_text(1044, "3");
            d.press(1253);
            return ui::IDCANCEL;
        });
    }
    static void next_on_select(ui::ScriptedAsker& script, int picture)
    {
        script.answer_dialog([picture](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 132);
            if (picture != 0) d.press(picture);
            d.press(1014);
            return ui::IDCANCEL;
        });
    }
    Program program;
    std::unique_ptr<ui::MainFrame> frame;
    std::vector<std::string> steps;
    std::vector<int> grid_kinds;
};

TEST_F(NewModel, PlaneFrameInTheYZPlane)
{
    open(false);
    grid_answers({});
    ui::ScriptedAsker script;
    answer_title(script);
    next_on_select(script, 0);   // "次へ" alone: a plane frame
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 186);
        d.press(1242);
        d.set_text(1042, "5");
        d.set_text(1044, "0");
        d.press(1253);
        return ui::IDCANCEL;
    });
    answer_registration(script, ui::IDCANCEL);
    start();
    const mw::ModelCounts& c = program.store->counts;
    EXPECT_EQ(steps, (std::vector<std::string>{"title", "elements"}));
    EXPECT_EQ(grid_kinds, std::vector<int>{2});
    EXPECT_EQ(c.n_x_line, 1);
    EXPECT_EQ(c.n_y_line, 6);
    EXPECT_EQ(c.n_level, 1);
    EXPECT_EQ(c.plane_frame_flag, 2);
    EXPECT_EQ(c.grid_node_state, 6);
    EXPECT_EQ(c.info_option, 2);
    EXPECT_EQ(mw::zone_count(*program.store), 1);
    EXPECT_EQ(program.display.GridDefined, 1);
    // The element registration cancelled: the model waits at it.
    EXPECT_EQ(c.model_state, 2);
}

TEST_F(NewModel, BackFromTheGridLinesShowsTheSizesLastEntered)
{
    open(false);
    grid_answers({false});
    ui::ScriptedAsker script;
    answer_title(script);
    next_on_select(script, 1251);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 172);
        d.set_text(1045, "3");
        d.set_text(1046, "2");
        d.set_text(1047, "4");
        d.press(1248);
        return ui::IDCANCEL;
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 172);
        EXPECT_EQ(d.text(1045), "3");
        EXPECT_EQ(d.text(1046), "2");
        EXPECT_EQ(d.text(1047), "4");
        d.press(1248);
        return ui::IDCANCEL;
    });
    answer_registration(script, ui::IDOK);
    start();
    const mw::ModelCounts& c = program.store->counts;
    EXPECT_EQ(grid_kinds, (std::vector<int>{3, 3}));
    EXPECT_EQ(c.n_x_line, 4);
    EXPECT_EQ(c.n_y_line, 3);
    EXPECT_EQ(c.n_level, 5);
    EXPECT_EQ(c.plane_frame_flag, 0);
    EXPECT_EQ(c.grid_node_state, 4 * 3 * 5);
    EXPECT_EQ(steps, (std::vector<std::string>{"title", "elements"}));
    EXPECT_EQ(c.model_state, 3);
}

TEST_F(NewModel, RefusedSizesStayOnThePageAndCancelEndsTheWizard)
{
    open(false);
    grid_answers({});
    const mw::ModelCounts before = program.store->counts;
    ui::ScriptedAsker script;
    answer_title(script);
    next_on_select(script, 1250);
    bool stayed = false;
    script.answer_dialog([&](ui::Dialog& d) {
        d.set_text(1042, "0");
        d.set_text(1044, "2");
        d.press(1253);
        d.set_text(1042, "4");
        d.set_text(1044, "101");
        d.press(1253);
        stayed = !d.ended();
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    answer_registration(script, ui::IDCANCEL);
    start();
    EXPECT_TRUE(stayed);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], ui::message_integer_range(1, 100));
    EXPECT_EQ(script.messages()[1], ui::message_integer_range(0, 100));
    const mw::ModelCounts& c = program.store->counts;
    EXPECT_TRUE(grid_kinds.empty());
    EXPECT_EQ(c.n_x_line, before.n_x_line);
    EXPECT_EQ(c.n_y_line, before.n_y_line);
    EXPECT_EQ(c.n_level, before.n_level);
    EXPECT_EQ(mw::zone_count(*program.store), 0);
}

TEST_F(NewModel, StructureChoiceClosedRunsOnlyTheRegistration)
{
    open(false);
    ui::ScriptedAsker script;
    answer_title(script);
    script.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });
    answer_registration(script, ui::IDOK);
    start();
    EXPECT_EQ(steps, (std::vector<std::string>{"title", "elements"}));
    EXPECT_EQ(program.store->counts.model_state, 3);
    EXPECT_EQ(program.store->counts.n_node, 0);
}

// A new frame is a grid before it has a member: the perspective, whose case
// names no view direction, is fitted to that grid, not drawn as a dot.
TEST_F(NewModel, PerspectiveOfANewFrameFitsItsGrid)
{
    open(false);
    typed_spans();
    ui::ScriptedAsker script;
    small_solid_frame(script);
    answer_registration(script, ui::IDCANCEL);
    const std::vector<ModelworkView*> v = start();
    ASSERT_EQ(program.store->counts.n_node, 0);
    for (ModelworkView* view : v) {
        if (view->window_type() != WINDOW_PERSPECTIVE) continue;
        const QImage img = view->grab().toImage();
        const Drawn d = drawn_in(img);
        EXPECT_GE(d.width, img.width() * 2 / 5);
        EXPECT_GE(d.height, img.height() / 4);
        return;
    }
    ADD_FAILURE() << "no perspective window";
}

// The grid labels of a plane window stand inside it when the fitted grid
// fills it: the new frame's windows after their whole-model display in a
// narrow window, each grid label's box measured with the label font.
TEST_F(NewModel, GridLabelsStandInsideTheirWindows)
{
    open(false);
    typed_spans();
    ui::ScriptedAsker script;
    small_solid_frame(script);
    answer_registration(script, ui::IDCANCEL);
    const std::vector<ModelworkView*> views = start();
    ModelworkView* view = nullptr;
    for (ModelworkView* v : views)
        if (v->window_type() == WINDOW_Y_ELEVATION) view = v;
    ASSERT_NE(view, nullptr);

    struct Case { int command, type, width, height; };
    const Case cases[] = {
        {ID_WHOLE_Y_ELEVATION, WINDOW_Y_ELEVATION, 300, 400},
        {ID_WHOLE_X_ELEVATION, WINDOW_X_ELEVATION, 260, 400},
        {ID_WHOLE_PLAN, WINDOW_PLAN, 300, 400},
        {ID_WHOLE_Y_ELEVATION, WINDOW_Y_ELEVATION, 640, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window type " << c.type << ", " << c.width << " x " << c.height);
        view->parentWidget()->resize(c.width, c.height);
        ui_test::pump_for(20);
        frame->activate(view);
        frame->run_command(c.command);
        ui_test::pump_for(20);
        ASSERT_EQ(view->window_type(), c.type);
        const ui::Size size = view->client_size();
        appkit::test::RecordingCanvas canvas;
        (void)mw::paint_model_window(canvas, {*program.store, view->settings(), program.display, size.cx,
                                              size.cy, false});
        ui::Bitmap bitmap(size.cx, size.cy);
        ui::DC dc(bitmap);
        dc.select(mw::label_font(program.display.LabelFontSize));
        int labels = 0;
        for (const appkit::test::Drawn& d : canvas.of(appkit::test::Drawn::label)) {
            if (d.colour != ui::rgb(200, 50, 50) || d.text.empty()) continue;   // the grid labels
            SCOPED_TRACE(d.text);
            ++labels;
            const ui::Size e = dc.text_extent(d.text);
            EXPECT_GE(d.x1, 0);
            EXPECT_GE(d.y1, 0);
            EXPECT_LE(d.x1 + e.cx, size.cx);
            EXPECT_LE(d.y1 + e.cy, size.cy);
        }
        EXPECT_GE(labels, 4);
    }
}

// The frame as a user first sees it, its setting panel beside four tiled
// windows a quarter of its client area each: once the wizard has laid out
// the new frame, each window shows its grid with every label whole and
// apart, from the window's heading, from its edges and from one another
// (the perspective's three labels where the first lines meet among them).
TEST_F(NewModel, NewFrameLabelsStandApartInTheStartWindows)
{
    open(false);
    typed_spans();
    ui::ScriptedAsker script;
    small_solid_frame(script);
    answer_registration(script, ui::IDCANCEL);
    ui::text_log::start();
    const std::vector<ModelworkView*> views = start();
    ASSERT_EQ(views.size(), 4u);
    for (ModelworkView* v : views) {
        SCOPED_TRACE(v->window_type());
        v->repaint();
        // The start size: the windows are small, the fitted grid near their sides.
        EXPECT_LT(v->width(), 320);
        int labels = 0;
        for (const ui::text_log::Entry& e : ui::text_log::texts_on(&v->backing()))
            if (e.text.size() == 2 || e.text.find("FL") != std::string::npos) ++labels;
        EXPECT_GE(labels, 5);
    }
    for (const std::string& fault : ui::screenshot::text_faults(frame.get())) ADD_FAILURE() << fault;
    ui::text_log::stop();
}

// The plane frame a newcomer makes, one span and two storeys in the X-Z
// plane, opens in four small windows whose grid, fitted to each, runs its
// top level and its grid nodes just under the heading: the heading's texts
// stay whole, crossed by no grid line or node symbol of the drawing (the
// corner node's diamond across "[Y1]" read as "[X1]").
TEST_F(NewModel, TheHeadingStaysReadableOverTheGridUnderIt)
{
    open(false);
    program.grid_lines = [](mw::ModelStore&, int) { return true; };   // the grid as it starts: 600, 350
    ui::ScriptedAsker script;
    answer_title(script);
    next_on_select(script, 0);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 186);
        d.press(1241);
        d.set_text(1042, "1");
        d.set_text(1044, "2");
        d.press(1253);
        return ui::IDCANCEL;
    });
    answer_registration(script, ui::IDCANCEL);
    ui::text_log::start();
    const std::vector<ModelworkView*> views = start();
    // The pens of the grid: its lines and its grid nodes.
    const QRgb grid_line = qRgb(150, 150, 150), grid_node = qRgb(100, 100, 100);
    int headings = 0;
    for (ModelworkView* v : views) {
        if (v->window_type() == WINDOW_PERSPECTIVE) continue;
        SCOPED_TRACE(v->window_type());
        v->repaint();
        const QImage& picture = v->backing();
        int crossed = 0, ink = 0;
        for (const ui::text_log::Entry& e : ui::text_log::texts_on(&v->backing())) {
            if (e.text.empty() || e.ink.top > 20) continue;   // the heading's line
            ++headings;
            for (int y = std::max(e.ink.top, 0); y < std::min(e.ink.bottom, picture.height()); ++y)
                for (int x = std::max(e.ink.left, 0); x < std::min(e.ink.right, picture.width()); ++x) {
                    const QRgb c = picture.pixel(x, y) & 0xffffff;
                    ++ink;
                    if (c == (grid_line & 0xffffff) || c == (grid_node & 0xffffff)) ++crossed;
                }
        }
        EXPECT_GT(ink, 0);
        EXPECT_EQ(crossed, 0);
    }
    EXPECT_GE(headings, 9);   // three texts in each of the three windows
    ui::text_log::stop();
}

// A title typed in the first step stays the model's title through the
// wizard and the generation.
TEST_F(NewModel, TitleTypedBeforeTheWizardIsKept)
{
    open(false);
    grid_answers({});
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 219);
        d.press(1014);
        d.set_text(1001, "1");
        d.press(1014);
        d.set_text(1044, "Portal frame");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    next_on_select(script, 0);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1242);
        d.set_text(1042, "2");
        d.set_text(1044, "1");
        d.press(1253);
        return ui::IDCANCEL;
    });
    answer_registration(script, ui::IDCANCEL);
    start();
    ASSERT_EQ(program.store->counts.title_count, 1);
    ASSERT_EQ(program.store->structure_title.size(), 1u);
    EXPECT_EQ(program.store->structure_title[0].substr(0, 12), "Portal frame");
}

// The title dialog of a new case (no structure file) opens on the case's
// title, as the case manager wrote it into the case control file's title
// record: one line, "Example three-storey frame" in the example; a
// structure file's own title stands over it (frame3's struct.dat line 2).
TEST_F(NewModel, TheTitleDialogStartsFromTheCaseTitleUntilTheStructureFileHasOne)
{
    struct Case {
        bool with_model;
        const char* first_line;
    } cases[] = {{false, "Example three-storey frame"}, {true, "Example: three-storey steel frame, 2 x 1 bays"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.with_model);
        frame.reset();
        open(c.with_model);
        ui::ScriptedAsker script;
        std::string count, line, second;
        script.answer_dialog([&](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 219);
            count = d.text(1001), line = d.text(1044), second = d.text(1045);
            return ui::IDCANCEL;
        });
        if (!c.with_model) {
            script.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });   // the structure choice
            answer_registration(script, ui::IDCANCEL);
        }
        const std::vector<ModelworkView*> v = start();
        if (c.with_model) frame->run_command(ID_STRUCTURE_TITLE);
        EXPECT_EQ(count, "1");
        EXPECT_EQ(line, c.first_line);
        EXPECT_EQ(second, "");
    }
}

// A structure file whose title line is longer than the title width (84
// characters): an Output to Files that did not touch the title writes the
// line back as the file held it, not cut to 80.
TEST_F(NewModel, ALongTitleLineIsWrittenBackWhole)
{
    frame.reset();
    const std::string long_title = std::string(42, 'T') + " of a title line of eighty-four characters";
    ASSERT_EQ(long_title.size(), 84u);
    {
        const auto dir = testkit::scratch();
        mw::app::test::example_case(dir, "frame3");
        std::string bytes = testkit::read_file(dir / "struct.dat");
        const std::size_t first = bytes.find('\n') + 1, end = bytes.find('\n', first);
        bytes.replace(first, end - first, long_title);
        testkit::write_file(dir / "struct.dat", bytes);
        program.reference_db = (dir / "vardo_db.sqlite").string();
        *program.store = mw::ModelStore{};
        start_up(program);
        ASSERT_EQ(program.status, 0) << program.message;
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.wire_frame();
        frame->show();
    }
    start();
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1012);   // the structure
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    ASSERT_EQ(script.messages().back(), " 正常にファイル出力しました。");
    const std::vector<std::string> lines =
        testkit::lines_of(testkit::read_file(std::filesystem::path(program.model_case.folder) / "struct.dat"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(lines[0].find_first_not_of(' ')), "1");
    EXPECT_EQ(lines[1], long_title);
}

// Without a stand-in, the wizard's grid-line step is the program's dialog
// 187 on the one direction of a plane frame; its OK goes on.
TEST_F(NewModel, GridLineStepIsTheGridLineDialog)
{
    open(false);
    ui::ScriptedAsker script;
    answer_title(script);
    next_on_select(script, 0);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 186);
        d.press(1242);
        d.set_text(1042, "5");
        d.set_text(1044, "0");
        d.press(1253);
        return ui::IDCANCEL;
    });
    bool grid_dialog = false;
    script.answer_dialog([&grid_dialog](ui::Dialog& d) {
        grid_dialog = d.resource() == 187;
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    answer_registration(script, ui::IDCANCEL);
    start();
    EXPECT_TRUE(grid_dialog);
    EXPECT_EQ(steps, (std::vector<std::string>{"title", "elements"}));
    EXPECT_EQ(program.store->counts.n_y_line, 6);
    EXPECT_EQ(program.store->counts.model_state, 2);
}

// The example case has no information file: its model reads as state 0,
// but it is the case's own and no wizard replaces it.
TEST_F(NewModel, ModelReadWithoutItsInformationFileIsKept)
{
    open(true);
    const int nodes = program.store->counts.n_node;
    ASSERT_GT(nodes, 0);
    ASSERT_EQ(program.store->counts.model_state, 0);
    ui::ScriptedAsker script;   // no question may be asked
    const std::vector<ModelworkView*> v = start();
    EXPECT_TRUE(program.start_screen_shown);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(program.store->counts.n_node, nodes);
    EXPECT_EQ(program.store->counts.model_state, 3);
    // A model without the grid of its information file stands on no grid
    // line: its windows show every member.
    for (ModelworkView* w : v) EXPECT_EQ(w->settings().PlaneMode, 0) << w->window_type();
    // The perspective, activated before its first paint, is the active
    // window, and the frame reads its title, not an empty " New Window".
    ASSERT_EQ(frame->active_view(), v.front());
    EXPECT_EQ(v.front()->window_type(), WINDOW_PERSPECTIVE);
    EXPECT_NE(frame->title().find("骨組透視図"), std::string::npos) << frame->title();
    EXPECT_EQ(frame->status_text(0), "");
}

// A frame read back with the grid of its information file (frame3-story,
// whose members name their storeys and grid lines) shows one level or
// frame in its plan and elevations, where a member mode starts at once.
TEST_F(NewModel, AFrameReadWithItsGridShowsOneFrameWhereTheModesWork)
{
    open(true, "frame3-story");
    ASSERT_EQ(program.store->counts.info_option, 2);
    ui::ScriptedAsker script;
    const std::vector<ModelworkView*> v = start();
    ModelworkView* front = nullptr;
    for (ModelworkView* w : v) {
        if (w->window_type() == WINDOW_PERSPECTIVE) continue;
        EXPECT_NE(w->settings().PlaneMode, 0) << w->window_type();
        if (w->window_type() == WINDOW_Y_ELEVATION) front = w;
    }
    ASSERT_NE(front, nullptr);
    // The reopened model's first elevation is the active window, and the
    // frame reads its title: Create > Columns goes there at once.
    EXPECT_EQ(frame->active_view(), front);
    EXPECT_NE(front->title().find("立面軸組図（Ｙ面）"), std::string::npos) << front->title();
    EXPECT_EQ(frame->title(), "VARDO Modelwork -" + front->title());
    EXPECT_EQ(frame->status_text(0), "");
    // The frame shown draws its members: those whose code names its Y line.
    const mw::ModelStore& s = *program.store;
    const int line = front->settings().PlaneIndex;
    ASSERT_GE(line, 1);
    appkit::test::RecordingCanvas canvas;
    const ui::Size size = front->client_size();
    (void)mw::paint_model_window(canvas, {*program.store, front->settings(), program.display, size.cx, size.cy, false});
    const std::vector<appkit::test::Drawn> lines = canvas.lines_in(ui::rgb(0, 0, 200));
    int along = 0;
    for (int m = 1; m <= s.counts.n_member; ++m) {
        SCOPED_TRACE(m);
        // Y line: the two digits worth 10 and 100 of the code.
        const bool on = (std::abs(s.member(m).code) % 1000) / 10 == line;
        EXPECT_EQ(s.member(m).state, on ? 1 : 0);
        const mw::NodeRecord &a = s.node(s.member(m).i_node), &b = s.node(s.member(m).j_node);
        if (!on || a.y != b.y) continue;   // a member across the frame is seen end-on
        ++along;
        const auto joins = [&](const appkit::test::Drawn& d) {
            return d.x1 == int(a.window_x) && d.y1 == int(a.window_y) && d.x2 == int(b.window_x) &&
                   d.y2 == int(b.window_y);
        };
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), joins));
    }
    EXPECT_GT(along, 0);
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);   // its picks take the model's own nodes
    frame->run_command(ID_COLUMN);
    EXPECT_EQ(front->editing().state().edit_armed, 1);
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{" !! 柱の登録を行います。\n終了はshiftキィを押しながら左ボタンを押して下さい。",
                                        " 実節点を表示しました。"}));
}

// The shipped pushover example lays its portal on the grid of its
// information file, but its members carry plain numbers, which name no
// storey or grid line, and a plan or elevation at one level or frame draws
// none of them. Reopened, it is shown whole: the front elevation draws each
// of its six members from end node to end node where the window maps the
// nodes of the structure file, and the plan and the X elevation mark every
// member drawn.
TEST_F(NewModel, AGridModelWhoseMembersNameNoGridLineIsShownWhole)
{
    open(true, "pushover");
    ASSERT_EQ(program.store->counts.info_option, 2);
    ui::ScriptedAsker script;   // no question may be asked
    const std::vector<ModelworkView*> v = start();
    EXPECT_TRUE(script.shown().empty());
    const mw::ModelStore& s = *program.store;
    // examples/pushover/struct.dat: nodes (x, z) in cm, members by their
    // end nodes; every member code is 0.
    const std::array<std::array<float, 2>, 6> node{{{0, 0}, {600, 0}, {0, 350}, {600, 350}, {0, 700}, {600, 700}}};
    const std::array<std::array<int, 2>, 6> member{{{1, 3}, {2, 4}, {3, 5}, {4, 6}, {3, 4}, {5, 6}}};
    ASSERT_EQ(s.counts.n_member, 6);
    for (ModelworkView* w : v) {
        SCOPED_TRACE(w->window_type());
        EXPECT_EQ(w->settings().PlaneMode, 0);
        if (w->window_type() == WINDOW_PERSPECTIVE) continue;
        appkit::test::RecordingCanvas canvas;
        const ui::Size size = w->client_size();
        (void)mw::paint_model_window(canvas, {*program.store, w->settings(), program.display, size.cx, size.cy, false});
        for (int m = 1; m <= 6; ++m) EXPECT_EQ(s.member(m).state, 1) << "member " << m;
        if (w->window_type() != WINDOW_Y_ELEVATION) continue;
        // The elevation's map of a point (x, z): its scale and centre about
        // the middle of the window.
        const mw::ModelView& set = w->settings();
        const auto window = [&](const std::array<float, 2>& p) {
            return std::array<double, 2>{(p[0] - set.DrawCentre[0]) * set.DrawScale + size.cx / 2,
                                         size.cy / 2 - (p[1] - set.DrawCentre[1]) * set.DrawScale};
        };
        const std::vector<appkit::test::Drawn> lines = canvas.lines_in(ui::rgb(0, 0, 200));
        ASSERT_EQ(lines.size(), member.size());
        for (std::size_t m = 0; m < member.size(); ++m) {
            SCOPED_TRACE(m + 1);
            const auto a = window(node[std::size_t(member[m][0] - 1)]), b = window(node[std::size_t(member[m][1] - 1)]);
            EXPECT_NEAR(lines[m].x1, a[0], 1.0);
            EXPECT_NEAR(lines[m].y1, a[1], 1.0);
            EXPECT_NEAR(lines[m].x2, b[0], 1.0);
            EXPECT_NEAR(lines[m].y2, b[1], 1.0);
        }
        // The portal fills the window: no member is a point.
        EXPECT_GT(set.DrawScale * 350, 20);
    }
}

// A double-layer dome on a two-storey lower structure: the counts of its
// closed form, two zones, and every window drawing it.
TEST_F(NewModel, DoubleLayerDomeOnTwoStoreysInTheFourWindows)
{
    open(false);
    ui::ScriptedAsker script;
    answer_title(script);
    next_on_select(script, 1252);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 145);
        d.press(1014);
        d.press(1261);
        return ui::IDCANCEL;
    });
    script.answer_dialog([](ui::Dialog& g) {
        EXPECT_EQ(g.resource(), 232);
        g.set_text(1233, "4");
        g.set_text(1234, "300");
        g.set_text(1235, "2000");
        g.set_text(1080, "100");
        g.press(1090);
        g.set_text(1195, "2");
        EXPECT_TRUE(g.enabled(1197));
        EXPECT_FALSE(g.enabled(1198));
        g.set_text(1196, "400");
        g.set_text(1197, "350");
        g.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);   // the note of four elements
    answer_registration(script, ui::IDCANCEL);
    const std::vector<ModelworkView*> v = start();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "***** 注意 次のステップで4要素を設定して下さい。 *****\n 1:ドーム内部部材　"
                                    "2:ドームテンションリング\n 3:下部構造はり　4:下部構造柱  ");
    // m = n/2 rings; w = 6m nodes on each lower ring; S storeys:
    // nodes 1 + 6m(m+1) + S w, members 27m^2 + 9m + w(2S - 1).
    const int m = 2, S = 2, w = 6 * m;
    const mw::ModelCounts& c = program.store->counts;
    EXPECT_EQ(c.n_node, 1 + 6 * m * (m + 1) + S * w);
    EXPECT_EQ(c.n_member, 27 * m * m + 9 * m + w * (2 * S - 1));
    EXPECT_EQ(c.n_level, S + 1);
    EXPECT_EQ(c.info_option, 3);
    EXPECT_EQ(mw::zone_count(*program.store), 2);
    EXPECT_EQ(program.display.GridDefined, 1);
    EXPECT_EQ(program.display.FitToGridNodes, 0);
    ASSERT_EQ(v.size(), 4u);
    for (ModelworkView* view : v) {
        SCOPED_TRACE(view->window_type());
        const QImage img = view->grab().toImage();
        const Drawn d = drawn_in(img);
        EXPECT_GT(d.pixels, 1000);
        // The case names no view direction: the perspective is fitted to the
        // dome once it stands, not left at the empty case's scale (a dot).
        if (view->window_type() == WINDOW_PERSPECTIVE) {
            EXPECT_GE(d.width, img.width() * 2 / 5);
            EXPECT_GE(d.height, img.height() / 4);
        }
    }
}

}  // namespace
namespace {

// The end of the wizard leaves a beginner ready to build: a three-
// dimensional frame of 2 x 1 spans and two storeys, one beam element "G1"
// registered. The windows pick grid nodes, so that the beam mode's first
// two presses on grid points make a beam where the model has no node yet;
// the setting panel shows the element registered, each length, angle and
// weight with its unit beside it; the perspective shows the supports.
TEST_F(NewModel, TheWizardEndsReadyToAddMembersOnTheGrid)
{
    open(false);
    typed_spans();
    ui::ScriptedAsker script;
    small_solid_frame(script);
    // The element registration: one steel beam, as a beginner adds it.
    script.answer_dialog([this](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 185);
        steps.push_back("elements");
        d.press(1051);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 189);
        d.press(1035);
        d.set_combo_index(1003, 0);
        d.set_combo_index(1079, 0);
        d.press(1261);
        return int(ui::IDOK);
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 191);
        d.set_text(1077, "1");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    const std::vector<ModelworkView*> v = start();
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.model_state, 3);
    ASSERT_GE(s.counts.n_element, 1);
    EXPECT_EQ(s.counts.n_node, 0);

    // The grid-node mode is on, and the panel names the element.
    EXPECT_EQ(program.display.GridNodeMode, 1);
    EXPECT_EQ(frame->command_state(ID_GRID_NODE_MODE).check, 1);
    EXPECT_EQ(program.panel.element, 1);
    const PanelContents panel = panel_contents(1, program, false);
    EXPECT_EQ(panel.values[0], "    1:G1");
    EXPECT_EQ(panel.units[2], "度");
    EXPECT_EQ(panel.units[3], "cm");
    EXPECT_EQ(panel_contents(5, program, false).units, (std::vector<std::string>{"kN", "kN"}));
    for (ModelworkView* w : v) EXPECT_EQ(w->settings().PerspectiveItems.boundaries, 1) << w->window_type();

    // The plan on its lowest level: two presses on neighbouring grid
    // points make a beam (of its divisions), no "!! 検索節点が存在しません。".
    ModelworkView* plan = nullptr;
    for (ModelworkView* w : v)
        if (w->window_type() == WINDOW_PLAN) plan = w;
    ASSERT_NE(plan, nullptr);
    frame->activate(plan);
    frame->run_command(ID_STOREY_TOP);
    script.answer(ui::IDOK);
    frame->run_command(ID_BEAM);
    script.clear();
    plan->editing().update_screen_coords();
    int a = 0, b = 0;
    for (int g = 1; g <= s.counts.grid_node_state && !b; ++g)
        for (int h = 1; h <= s.counts.grid_node_state; ++h) {
            const mw::GridNodeRecord &p = s.grid_nodes[std::size_t(g - 1)], &q = s.grid_nodes[std::size_t(h - 1)];
            if (p.state == 1 && q.state == 1 && p.y_line == q.y_line && q.x_line == p.x_line + 1) {
                a = g, b = h;
                break;
            }
        }
    ASSERT_TRUE(a && b);
    for (int g : {a, b}) {
        const mw::GridNodeRecord& r = s.grid_nodes[std::size_t(g - 1)];
        plan->on_mouse({ui::MouseEvent::left_down, int(r.window[0]), int(r.window[1]), ui::MK_LBUTTON, 0});
        plan->on_mouse({ui::MouseEvent::left_up, int(r.window[0]), int(r.window[1]), 0, 0});
    }
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    EXPECT_GE(s.counts.n_member, 1);
    EXPECT_GE(s.counts.n_node, 2);
}


// The newcomer's road after the wizard: every structure kind is offered, the
// grid-line dialog starts at a grid that builds a frame, every plan and
// elevation shows one level or frame, each member mode takes the element
// of its kind, and the panel's "静荷" sets static loads that reach the
// case's first static load file.
TEST_F(NewModel, AfterTheWizardTheFrameShownTakesMembersAndStaticLoads)
{
    open(false);
    std::vector<float> spans, heights;
    program.grid_lines = [&](mw::ModelStore& s, int) {
        for (int i = 0; i < s.counts.n_x_span; ++i) spans.push_back(s.grid_x_lines[std::size_t(i)].span);
        for (int i = 0; i < s.counts.n_storey; ++i) heights.push_back(s.storey_table[std::size_t(i)].height);
        return true;
    };
    ui::ScriptedAsker script;
    answer_title(script);
    std::vector<int> captions;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 132);
        for (int id : {1000, 1001, 1002, 1250, 1251, 1252}) captions.push_back(d.enabled(id));
        d.press(1014);
        return ui::IDCANCEL;
    });
    plane_frame_size(script);
    // A steel beam G1 and a column C1, one material choice for both.
    script.answer_dialog(mw::app::test::registration_adds(2));
    script.answer_dialog(mw::app::test::steel_material());
    for (int use : {1224, 1225})
        script.answer_dialog([use](ui::Dialog& d) {
            d.set_text(1077, "1");
            d.press(use);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
    const std::vector<ModelworkView*> v = start();
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    EXPECT_EQ(captions, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(spans, (std::vector<float>{mw::NEW_FRAME_SPAN, mw::NEW_FRAME_SPAN}));
    EXPECT_EQ(heights, std::vector<float>(3, mw::NEW_FRAME_STOREY_HEIGHT));
    mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.n_element, 2);
    EXPECT_STREQ(s.element(1).name, "G1");
    EXPECT_STREQ(s.element(2).name, "C1");
    ModelworkView* front = nullptr;
    for (ModelworkView* w : v) {
        SCOPED_TRACE(w->window_type());
        const int type = w->window_type();
        const int expected = type == WINDOW_PLAN ? 1 : type == WINDOW_Y_ELEVATION ? 2 : type == WINDOW_X_ELEVATION ? 3 : 0;
        EXPECT_EQ(w->settings().PlaneMode, expected);
        if (type == WINDOW_Y_ELEVATION) {
            EXPECT_EQ(w->settings().PlaneIndex, 1);   // the front frame, Y line 1
            front = w;
        }
    }
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(frame->active_view(), front);   // the wizard ends in the front frame's elevation
    front->editing().update_screen_coords();
    auto grid_at = [&s](int x_line, int level) -> const mw::GridNodeRecord* {
        for (const mw::GridNodeRecord& g : s.grid_nodes)
            if (g.x_line == x_line && g.level == level && g.y_line == 1) return &g;
        return nullptr;
    };
    auto click = [front](float x, float y) {
        front->on_mouse({ui::MouseEvent::left_down, int(x), int(y), ui::MK_LBUTTON, 0});
        front->on_mouse({ui::MouseEvent::left_up, int(x), int(y), 0, 0});
    };
    // The column mode takes the column's element, the beam mode the beam's.
    script.answer(ui::IDOK);
    frame->run_command(ID_COLUMN);
    EXPECT_EQ(front->editing().state().EditMode, 2);
    EXPECT_EQ(program.panel.element, 2);
    script.clear();
    for (int level : {1, 2}) {
        const mw::GridNodeRecord* g = grid_at(1, level);
        ASSERT_NE(g, nullptr);
        click(g->window[0], g->window[1]);
    }
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
    ASSERT_GE(s.counts.n_member, 1);
    EXPECT_EQ(s.member(1).element, 2);
    script.answer(ui::IDOK);
    frame->run_command(ID_BEAM);
    EXPECT_EQ(program.panel.element, 1);
    // Create > Nodal Loads, then "静荷": the static load mode, its Pz typed
    // into the panel, set on the column's top.
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);   // the mode's picks take nodes: " 表示モードを変更しました。"
    frame->run_command(ID_NODAL_LOAD);
    EXPECT_EQ(front->editing().state().EditMode, 7);
    script.answer(ui::IDOK);
    program.bars->panel().press(1017);
    EXPECT_EQ(front->editing().state().EditMode, 11);
    program.bars->panel().grid_view(1073).set_text(4, 1, "-50");   // row 4: No.1:Pz
    EXPECT_FLOAT_EQ(program.panel.static_loads[2], -50.0f);
    script.clear();
    const int top = s.member(1).j_node;
    front->editing().update_screen_coords();
    click(s.node(top).window_x, s.node(top).window_y);
    EXPECT_FLOAT_EQ(s.node(top).load[0][2], -50.0f);
    EXPECT_FLOAT_EQ(s.node(top).load[2][2], 0.0f);   // no dynamic load
}


// The smallest circular frequency squared of a shear building, stiffness
// matrix K (symmetric, n x n) over equal storey masses m: inverse
// iteration on K, independent of the frame solvers.
double lowest_shear_building_omega2(const std::vector<std::vector<double>>& K, double m)
{
    const std::size_t n = K.size();
    std::vector<double> x(n, 1.0);
    double lambda = 0;
    for (int it = 0; it < 200; ++it) {
        // Solve K y = x by Gaussian elimination (K is positive definite).
        std::vector<std::vector<double>> a = K;
        std::vector<double> y = x;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t r = i + 1; r < n; ++r) {
                const double f = a[r][i] / a[i][i];
                for (std::size_t c = i; c < n; ++c) a[r][c] -= f * a[i][c];
                y[r] -= f * y[i];
            }
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t c = i + 1; c < n; ++c) y[i] -= a[i][c] * y[c];
            y[i] /= a[i][i];
        }
        double xy = 0, yy = 0;
        for (std::size_t i = 0; i < n; ++i) xy += x[i] * y[i], yy += y[i] * y[i];
        lambda = xy / yy;   // Rayleigh quotient of K
        for (std::size_t i = 0; i < n; ++i) x[i] = y[i] / std::sqrt(yy);
    }
    return lambda / m;
}

// The first table of an omeg_d file: its circular frequencies by mode.
std::vector<double> first_omegas(const std::filesystem::path& p)
{
    std::istringstream in(testkit::read_file(p));
    std::string line;
    std::vector<double> omega;
    if (!std::getline(in, line)) return omega;
    const int count = std::atoi(line.c_str());
    std::getline(in, line);
    for (int k = 0; k < count && std::getline(in, line); ++k) {
        std::istringstream fields(line);
        int mode = 0;
        double w = 0;
        fields >> mode >> w;
        omega.push_back(w);
    }
    return omega;
}

// The newcomer's round trip through the program's own frame: a 2-bay,
// 3-storey plane frame from the wizard with an H beam, a square tube column
// and a pipe brace of the catalogue, supports, masses and a static load set
// through the modes as they come; saved, read back (the store and the
// element registration dialog hold what was entered), solved by Modesolve
// (the first period against a D-value estimate of the frame, its brace's
// axial stiffness added to the first storey), and edited in one member,
// after which only that member's line of the structure file differs.
TEST_F(NewModel, ANewFrameIsSavedReadBackSolvedAndEditedInOneMember)
{
    namespace fs = std::filesystem;
    open(false);
    // The case lists its information and first static load files, as a
    // new case does: the next start reads them.
    for (const char* kind : {"info  ", "sload1"})
        testkit::replace_in(program.model_case.ctl_path, std::string("||*||") + kind, std::string("|| ||") + kind);
    ASSERT_TRUE(mw::load_model_case(program.model_case.ctl_path, program.model_case).ok());
    program.grid_lines = [](mw::ModelStore&, int) { return true; };   // the grid as it starts: 600, 350
    ui::ScriptedAsker script;
    answer_title(script);
    next_on_select(script, 0);
    plane_frame_size(script);
    script.answer_dialog(mw::app::test::registration_adds(3));
    script.answer_dialog(mw::app::test::steel_material());   // SS400
    struct Member { int use, shape; const char* size; };
    for (const Member m : {Member{1224, 2, "H-400x200x8x13"}, Member{1225, 1, "□-300x300x12"},
                           Member{1229, 0, "φ-139.8x4.5"}})
        script.answer_dialog([m](ui::Dialog& d) {
            d.set_text(1077, "1");
            d.press(m.use);
            d.set_combo_index(1053, m.shape);
            const auto* box = qobject_cast<const QComboBox*>(d.control(1054));
            d.set_combo_index(1054, box ? box->findText(ui::to_q(m.size)) : -1);
            d.press(ui::IDOK);
            return int(ui::IDOK);
        });
    const std::vector<ModelworkView*> v = start();
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.n_element, 3);
    ModelworkView* front = nullptr;
    for (ModelworkView* w : v)
        if (w->window_type() == WINDOW_Y_ELEVATION) front = w;
    ASSERT_NE(front, nullptr);
    frame->activate(front);
    auto grid_point = [&](int x_line, int level) {
        front->editing().update_screen_coords();
        for (const mw::GridNodeRecord& g : s.grid_nodes)
            if (g.x_line == x_line && g.level == level && g.y_line == 1) return std::array<int, 2>{int(g.window[0]), int(g.window[1])};
        ADD_FAILURE() << "no grid node " << x_line << " " << level;
        return std::array<int, 2>{};
    };
    auto node_at = [&](int x_line, int level) {
        for (int n = 1; n <= s.counts.n_node; ++n)
            if (std::abs(s.node(n).x - 600.0f * float(x_line - 1)) < 1 && std::abs(s.node(n).z - 350.0f * float(level - 1)) < 1)
                return n;
        return 0;
    };
    auto click = [&](std::array<int, 2> at) {
        front->on_mouse({ui::MouseEvent::left_down, at[0], at[1], ui::MK_LBUTTON, 0});
        front->on_mouse({ui::MouseEvent::left_up, at[0], at[1], 0, 0});
    };
    auto click_node = [&](int n) {
        front->editing().update_screen_coords();
        click({int(s.node(n).window_x), int(s.node(n).window_y)});
    };
    auto mode = [&](int id, int messages) {
        for (int k = 0; k < messages; ++k) script.answer(ui::IDOK);
        frame->run_command(id);
        script.clear();
    };
    auto panel_value = [&](int row, const char* text) { program.bars->panel().grid_view(1073).set_text(row, 1, text); };
    mode(ID_COLUMN, 1);
    for (int x = 1; x <= 3; ++x)
        for (int level = 1; level <= 3; ++level) {
            click(grid_point(x, level));
            click(grid_point(x, level + 1));
        }
    mode(ID_BEAM, 1);
    for (int level = 2; level <= 4; ++level)
        for (int x = 1; x <= 2; ++x) {
            click(grid_point(x, level));
            click(grid_point(x + 1, level));
        }
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    mode(ID_BRACE, 2);   // its picks take real nodes: the display mode changes
    click_node(node_at(1, 1));
    click_node(node_at(2, 2));
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    mode(ID_BOUNDARY, 1);
    for (int row = 2; row <= 7; ++row) panel_value(row, "-1");   // u v w and the rotations restrained
    for (int x = 1; x <= 3; ++x) click_node(node_at(x, 1));
    mode(ID_MASS, 1);
    panel_value(1, "240");
    panel_value(2, "240");
    for (int level = 2; level <= 4; ++level)
        for (int x = 1; x <= 3; ++x) click_node(node_at(x, level));
    mode(ID_STATIC_LOAD, 1);
    panel_value(4, "-50");   // No.1:Pz
    click_node(node_at(1, 4));
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    const int members = s.counts.n_member, nodes = s.counts.n_node;
    EXPECT_EQ(members, 9 + 6 * 3 + 1);   // beams of three divisions
    EXPECT_EQ(nodes, 12 + 6 * 2);

    // Output to Files: the structure (with its information file), the
    // masses and the first static loads.
    script.answer_dialog([](ui::Dialog& d) {
        for (int id : {1012, 1013, 1018}) d.press(id);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    ASSERT_EQ(script.messages().back(), " 正常にファイル出力しました。");
    script.clear();
    const fs::path dir = program.model_case.folder;
    const std::string first_struct = testkit::read_file(dir / "struct.dat");

    // Read back as a new start reads it: what was entered, the registration
    // dialog's grid showing the three elements with their catalogue areas.
    Program again;
    again.reference_db = program.reference_db;
    start_up(again);
    ASSERT_EQ(again.status, 0) << again.message;
    const mw::ModelStore& t = *again.store;
    ASSERT_EQ(t.counts.n_node, nodes);
    ASSERT_EQ(t.counts.n_member, members);
    ASSERT_EQ(t.counts.plane_frame_flag, 1);
    for (int n = 1; n <= nodes; ++n) {
        SCOPED_TRACE(n);
        const mw::NodeRecord &a = s.node(n), &b = t.node(n);
        EXPECT_EQ((std::array<float, 3>{a.x, a.y, a.z}), (std::array<float, 3>{b.x, b.y, b.z}));
        EXPECT_TRUE(std::equal(std::begin(a.fixity), std::end(a.fixity), b.fixity));
        EXPECT_EQ(a.mass[1], b.mass[1]);
        EXPECT_EQ(a.load[0][2], b.load[0][2]);
    }
    for (int m = 1; m <= members; ++m) {
        EXPECT_EQ(s.member(m).i_node, t.member(m).i_node) << m;
        EXPECT_EQ(s.member(m).element, t.member(m).element) << m;
    }
    std::vector<std::string> names, areas;
    {
    ui::ScriptedAsker readback;
    readback.answer_dialog([&](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1033);
        int area = 0;
        for (int c = 0; c < g.cols(); ++c)
            if (g.text(0, c) == "e03") area = c;
        for (int r = 1; r <= 3; ++r) names.push_back(g.text(r, 2)), areas.push_back(g.text(r, area));
        return int(ui::IDCANCEL);
    });
    mw::secdlg::MaterialChoice material;
    mw::ModelStore copy = t;
    (void)mw::secdlg::run_element_registration(readback, copy, mw::secdlg::MaterialCatalogue{}, material);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"G1", "C1", "B1"}));
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_NEAR(std::atof(areas[0].c_str()), 83.37, 1e-3);
    EXPECT_NEAR(std::atof(areas[1].c_str()), 134.5, 1e-3);
    EXPECT_NEAR(std::atof(areas[2].c_str()), 19.13, 1e-3);

    // Modesolve on the case: the first period against the D-values of the
    // frame (k = a 12 E Ic / h^3 per column, the base storey fixed), the
    // brace's E A cos^2 / L added to the first storey.
    {
        std::string ctl = (dir / "frame3.ctl").string();
        ctl.resize(550, ' ');
        testkit::write_file(dir / "vardosys.xxx", "       6\n" + ctl + "\n");
        const testkit::ProgramRun run = testkit::run_in_case(fs::path(VARDO_BIN_DIR) / "Modesolve", "Modesolve", dir,
                                                             false, {{"TMP", dir.string()}});
        ASSERT_EQ(run.status, 0) << run.err << testkit::read_file(dir / "EOUTPUT");
    }
    const std::vector<double> omega = first_omegas(dir / "omeg_d.out");
    ASSERT_FALSE(omega.empty());
    const double E = 20500, Ic = 18330, Ib = 23460, h = 350, L = 600, A_brace = 19.13;
    const double kc = Ic / h, kb = Ib / L, column = 12 * E * Ic / (h * h * h);
    auto upper = [](double k) { return k / (2 + k); };
    auto base = [](double k) { return (0.5 + k) / (2 + k); };
    const double k_upper = (2 * upper(2 * kb / (2 * kc)) + upper(4 * kb / (2 * kc))) * column;
    const double diagonal = std::sqrt(L * L + h * h), cos_t = L / diagonal;
    const double k_base = (2 * base(kb / kc) + base(2 * kb / kc)) * column + E * A_brace * cos_t * cos_t / diagonal;
    const std::vector<std::vector<double>> K = {
        {k_base + k_upper, -k_upper, 0}, {-k_upper, 2 * k_upper, -k_upper}, {0, -k_upper, k_upper}};
    const double m = 3 * 240 / 980.0;   // three nodes of 240 kN a floor
    const double estimate = 2 * std::numbers::pi / std::sqrt(lowest_shear_building_omega2(K, m));
    const double period = 2 * std::numbers::pi / omega[0];
    EXPECT_NEAR(period, estimate, 0.10 * estimate) << "first period " << period << " s, D-values " << estimate << " s";

    // One member edited through the member panel of a band around it (the
    // first beam of the roof): its group number; saved again, only its
    // line of the structure file differs.
    const int beam = [&] {
        for (int k = 1; k <= members; ++k)
            if (s.member(k).element == 1 && std::abs(s.node(s.member(k).i_node).z - 1050.0f) < 1) return k;
        return 0;
    }();
    ASSERT_GT(beam, 0);
    frame->run_command(ID_EDIT_MODE);   // the band of one operation
    mode(ID_BEAM, 1);
    script.answer_dialog([](ui::Dialog& d) {
        d.grid_view(1098).set_text(1, 3, "2");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    front->editing().update_screen_coords();
    const mw::NodeRecord &bi = s.node(s.member(beam).i_node), &bj = s.node(s.member(beam).j_node);
    const int x0 = int(std::min(bi.window_x, bj.window_x)) - 3, x1 = int(std::max(bi.window_x, bj.window_x)) + 3;
    const int y0 = int(bi.window_y) - 3, y1 = int(bi.window_y) + 3;
    script.answer(ui::IDOK);   // "登録処理を中止します": the band adds no member of its own
    front->on_mouse({ui::MouseEvent::left_down, x0, y0, ui::MK_LBUTTON, 0});
    front->on_mouse({ui::MouseEvent::move, x1, y1, ui::MK_LBUTTON, 0});
    front->on_mouse({ui::MouseEvent::left_up, x1, y1, 0, 0});
    script.clear();
    EXPECT_EQ(s.member(beam).group, 2);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1012);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    const std::vector<std::string> before = testkit::lines_of(first_struct),
                                   after = testkit::lines_of(testkit::read_file(dir / "struct.dat"));
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::size_t> changed;
    for (std::size_t k = 0; k < before.size(); ++k)
        if (before[k] != after[k]) changed.push_back(k);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(std::atoi(after[changed[0]].c_str()), beam);   // the member's own record
}

}  // namespace

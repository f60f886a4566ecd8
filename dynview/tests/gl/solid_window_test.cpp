// The solid display of Dynview's structure window under an X display
// (xvfb-run), through the program's own frame, views, command tables and
// dialogs (the scripted asker): the example frame as solids over the
// window, moved at the clock's step by the window's result kind and
// direction, filtered by its member groups, cut by grid lines and levels,
// curved by its member end values, see-through, in the colours of a colour file or
// of dialog 230 while it draws live, with dialog 230's section scales and
// joint radius, its section member stepped by Shift/Ctrl right clicks, and
// printed on white.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QImage>

#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/ui/solid_window.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/glview.h"
#include "platform/ui/print.h"
#include "platform/ui/text_log.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/tests/ui/member_divisions_script.h"
#include "presenter/ui/dialogs/properties_dialogs.h"

namespace {

using namespace dynview;
namespace fs = std::filesystem;

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// Member end values of every stored step: member m bowed sideways at step
// k by its end rotations (12 per member: u v w thx thy thz at i, then j).
class EndValueFiles : public StepFiles {
public:
    explicit EndValueFiles(DynResultStore& s) : s_(s) {}
    bool open(int kind) override { return kind == 9; }
    StepReader reader(int) override
    {
        return [this](int& status, int step) {
            if (status != 1) return;
            const std::size_t per = 12 * std::size_t(s_.member_count);
            for (int m = 0; m < s_.member_count; ++m) {
                float* e = s_.member_end_displacement.data() + std::size_t(step) * per + 12 * std::size_t(m);
                e[5] = 0.02f * float(step);    // thz at i
                e[11] = 0.02f * float(step);   // thz at j: an S-curve in the member's x-y plane
            }
        };
    }
    int absolute_displacements() override { return 1; }
    int mass_flags(std::vector<std::int32_t>&) override { return -1; }

private:
    DynResultStore& s_;
};

int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

struct SolidDisplayTest : testing::Test {
    void SetUp() override
    {
        if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
        dir = testkit::scratch() / "frame3";
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
        std::ostringstream handoff;
        handoff.width(8);
        handoff << 7 << "\n" << (dir / "frame3.ctl").string() << "\n";
        testkit::write_file(dir / "vardosys.xxx", handoff.str());
        setenv("TMP", dir.string().c_str(), 1);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0);
        DynResultStore& s = program.store;
        ASSERT_GT(s.member_count, 0);
        // Three stored steps: at rest, then every node 50 and 150 units
        // along x (the results a time-history run leaves, written here so
        // that the picture's movement is known).
        s.stored_step_count = 3;
        s.loaded_step_count = 3;
        s.node_displacement.assign(3 * s.node_step_size(), 0.0f);
        for (int step = 1; step < 3; ++step)
            for (int n = 0; n < s.node_count; ++n)
                s.node_displacement[std::size_t(step) * s.node_step_size() + 3 * std::size_t(n)] =
                    step == 1 ? 50.0f : 150.0f;
        s.display_factors_1[2] = 1.0f;
        program.loaded.displacements = true;
        program.files = std::make_unique<EndValueFiles>(s);
        frame = std::make_unique<CMainFrame>(program);
        frame->resize(900, 640);
        frame->show();
    }
    void TearDown() override
    {
        frame.reset();
        int status = 0;
        std::string message;
        if (program.startup.status == 0) close_startup_case(program.startup, status, message);
    }

    // A time-response window at `step`, switched to solids and drawn.
    CDynviewView* solid_window(int step = 1)
    {
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        EXPECT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        program.clock.current_step = step;
        EXPECT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
        if (!v->surface()) return nullptr;
        settle(v);
        return v;
    }
    // Lets the surface paint what the window's state asks for.
    void settle(CDynviewView* v)
    {
        const int before = paints(v);
        v->invalidate();
        ui_test::pump_until([&] { return paints(v) > before; }, 2000);
        ui_test::pump_for(30);
    }
    // Packed member codes: level (code mod 10^7) / 10^5, second-direction
    // line (code mod 10^5) / 1000, first-direction line (code mod 1000) / 10.
    // Members 1..3 lie on first-direction lines 1..3 of level 1; the rest
    // carry plain numbers and are on no cut.
    void code_three_members()
    {
        auto& codes = program.store.model.member_code;
        ASSERT_GE(codes.size(), 3u);
        for (std::size_t m = 1; m <= codes.size(); ++m) codes(m) = std::int32_t(m);
        for (int m = 1; m <= 3; ++m) codes(std::size_t(m)) = 1 * 100000 + 2 * 1000 + m * 10 + 5;
    }
    static int paints(CDynviewView* v) { return v->solid->surface ? v->solid->surface->paints() : 0; }
    QImage picture(CDynviewView* v) { return v->surface()->read_frame(); }
    ui::CommandUI state(int id) { return ui::query_command(frame->chain(), id); }

    fs::path dir;
    Program program;
    std::unique_ptr<CMainFrame> frame;
};

using Drawn = ui_test::DrawnPixels;
Drawn drawn(const QImage& img) { return ui_test::drawn_pixels(img); }

TEST_F(SolidDisplayTest, SolidsCoverTheWindowAndMoveWithTheClocksStep)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->surface_shown());
    EXPECT_EQ(v->surface()->geometry(), v->rect());
    EXPECT_EQ(state(ID_WIRE_TO_SOLID).check, 1);
    // The members of the frame as solids on the window's ground.
    const QImage rest = picture(v);
    const Drawn at_rest = drawn(rest);
    EXPECT_GT(at_rest.count, 2000);
    EXPECT_LT(at_rest.count, rest.width() * rest.height() / 2);
    EXPECT_EQ(v->solid->surface->frame().members().size(), std::size_t(program.store.member_count));
    // The example's elastic members take the drawing section of their model:
    // a pipe of diameter 20, read at the paint from the window's table.
    const SolidMemberInput& first = v->solid->surface->frame().members()[0];
    EXPECT_EQ(first.shape_code, 1);
    ASSERT_GT(first.record.size(), 3u);
    EXPECT_EQ(first.record[3], 20.0f);
    // The ground is the solid display's background (0.52, 0.62, 0.62).
    const QColor ground = rest.pixelColor(1, 1);
    EXPECT_NEAR(ground.redF(), 0.52, 0.01);
    EXPECT_NEAR(ground.greenF(), 0.62, 0.01);

    // Step 3 moves every node 150 units along x: the picture shifts, the
    // same frame is drawn (as many pixels within a tenth).
    program.clock.current_step = 3;
    program.clock.current_time = 0.5f;
    ui::send_message(v->handle(), WM_STEP_CHANGED, 0, v->slot());
    ui_test::pump_for(100);
    const QImage moved = picture(v);
    const Drawn at_three = drawn(moved);
    EXPECT_GT(std::abs(at_three.mean_x - at_rest.mean_x), 10.0);
    EXPECT_NEAR(at_three.count, at_rest.count, at_rest.count / 10);
    // The caption gives step 3's own time, three of the example's stored
    // intervals of 0.1 s, whatever time the clock was handed.
    EXPECT_EQ(v->solid->surface->caption(), "Time :    0.300 sec.");
    // Step 2, a third of the way: between the two.
    program.clock.current_step = 2;
    ui::send_message(v->handle(), WM_STEP_CHANGED, 0, v->slot());
    ui_test::pump_for(100);
    const double mid = drawn(picture(v)).mean_x;
    EXPECT_NEAR(mid - at_rest.mean_x, (at_three.mean_x - at_rest.mean_x) / 3.0, 4.0);

    // Back to the wire picture.
    EXPECT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    EXPECT_FALSE(v->surface_shown());
    EXPECT_EQ(state(ID_WIRE_TO_SOLID).check, 0);
    EXPECT_TRUE(script.messages().empty());
}

// Dialog 135 of the window, which its wire picture opens (the solids open
// dialog 230), answered with a response radio and a direction radio; with
// `groups` set, the group check is pressed (the dialog keeps its last
// entries, so a second press switches the list off again) and `first` goes
// into the first group box. Then the solids again at `step`.
void present(CMainFrame& frame, Program& program, CDynviewView* v, ui::ScriptedAsker& script, int response,
             int direction, int step, bool groups = false, const std::string& first = "")
{
    ASSERT_TRUE(frame.run_command(ID_WIRE_TO_SOLID));
    ASSERT_EQ(v->solid->solid_mode, 0);
    script.answer_dialog([=](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 135);
        d.press(response);
        d.press(direction);
        if (groups) {
            d.press(IDC_GROUP_CHECK);
            d.set_text(GROUP_BOXES[0], first);
        }
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame.run_command(ID_PROPERTIES_OF_WINDOW));
    program.clock.current_step = step;
    ASSERT_TRUE(frame.run_command(ID_WIRE_TO_SOLID));
    ASSERT_EQ(v->solid->solid_mode, 1);
}

// The pixels of the window's wire picture that are not its ground.
int wire_ink(CDynviewView* v)
{
    const ui::Size size = v->client_size();
    ui::Bitmap b(size.cx, size.cy);
    ui::DC dc(b);
    v->on_draw(dc);
    const ui::Colour ground = b.pixel(1, size.cy - 2);
    int n = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) n += b.pixel(x, y) != ground ? 1 : 0;
    return n;
}

TEST_F(SolidDisplayTest, GroupFilterShowsOnlyTheChosenGroupsMembers)
{
    ui::ScriptedAsker script;
    // Members 1 to 3 in group 1, every other member in group 2.
    dyn::disp::StaticDisplayModel& model = program.store.model;
    auto& groups = model.member_group;
    ASSERT_GE(groups.size(), 4u);
    for (std::size_t m = 1; m <= groups.size(); ++m) groups(m) = m <= 3 ? 1 : 2;
    model.member_group_max = 2;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const int all = drawn(picture(v)).count;
    ASSERT_EQ(v->solid->surface->frame().members().size(), std::size_t(program.store.member_count));

    present(*frame, program, v, script, IDC_RESPONSE, IDC_DIRECTION, 1, true, "1");
    ASSERT_EQ(v->structure().settings().group_display, 1);
    settle(v);
    // The wire picture's rule and the solid scene name the same members.
    std::size_t considered = 0;
    for (int m = 1; m <= program.store.member_count; ++m)
        considered += appkit::member_considered(model, v->structure().settings(), m) ? 1 : 0;
    EXPECT_EQ(considered, 3u);
    EXPECT_EQ(v->solid->surface->frame().members().size(), 3u);
    const int one = drawn(picture(v)).count;
    EXPECT_GT(one, 0);
    EXPECT_LT(one, all);
    // The wire picture of the window shows the same few members.
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    const int wire_one = wire_ink(v);
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));

    // The filter off again: every member.
    present(*frame, program, v, script, IDC_RESPONSE, IDC_DIRECTION, 1, true, "1");
    ASSERT_EQ(v->structure().settings().group_display, 0);
    settle(v);
    EXPECT_EQ(v->solid->surface->frame().members().size(), std::size_t(program.store.member_count));
    EXPECT_EQ(drawn(picture(v)).count, all);
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    EXPECT_LT(3 * wire_one, 2 * wire_ink(v));
    EXPECT_EQ(script.unscripted(), 0);
}

TEST_F(SolidDisplayTest, ResultKindAndDirectionMoveTheSolidsAsTheWindowSays)
{
    ui::ScriptedAsker script;
    // Velocities of half the displacements (75 along x at step 3) drawn with
    // a velocity magnification of 2 stand where the displacements stand.
    DynResultStore& s = program.store;
    s.node_velocity.assign(3 * s.node_step_size(), 0.0f);
    for (int n = 0; n < s.node_count; ++n) s.node_velocity[2 * s.node_step_size() + 3 * std::size_t(n)] = 75.0f;
    s.display_factors_1[1] = 2.0f;
    program.loaded.loaded[std::size_t(OnDemand::velocity)] = true;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const double rest = drawn(picture(v)).mean_x;
    program.clock.current_step = 3;
    settle(v);
    const double moved = drawn(picture(v)).mean_x;
    ASSERT_GT(std::abs(moved - rest), 10.0);

    struct Case {
        int response, direction;
        float value, magnification;   // of node 1 along x at step 3
        bool shifted;
    };
    const Case cases[] = {
        {IDC_RESPONSE, 1201, 150.0f, 1.0f, true},        // displacements, x kept
        {IDC_RESPONSE, 1202, 150.0f, 1.0f, false},       // y only: x dropped
        {IDC_RESPONSE, 1204, 150.0f, 1.0f, false},       // none
        {IDC_RESPONSE + 1, IDC_DIRECTION, 75.0f, 2.0f, true},   // velocities
        {IDC_RESPONSE + 1, 1203, 75.0f, 2.0f, false},           // velocities, z only
        {IDC_RESPONSE, IDC_DIRECTION, 150.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.response << " " << c.direction);
        present(*frame, program, v, script, c.response, c.direction, 3);
        settle(v);
        const SolidFrame& f = v->solid->surface->frame();
        ASSERT_FALSE(f.members().empty());
        EXPECT_EQ(f.members()[0].values_i[0], c.value);
        EXPECT_EQ(f.scene().result_magnification, c.magnification);
        // The curved members keep following the displacements.
        EXPECT_EQ(f.scene().magnification, s.display_factors_1[2]);
        EXPECT_NEAR(drawn(picture(v)).mean_x, c.shifted ? moved : rest, 1.0);
    }
    EXPECT_EQ(script.unscripted(), 0);
}

TEST_F(SolidDisplayTest, ModeWindowSwingsTheSolidsByTheModesTimeFactor)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    EXPECT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    // A mode moving every node 150 units along x, of period 2 s: its factor
    // sin(pi t) is 0 at t = 0, 1/2 at t = 1/6 and 1 at t = 1/2 (the mode
    // magnification of the case is taken as 1).
    DynResultStore& s = program.store;
    s.display_factors_1[3] = 0.0f;
    std::vector<float> shape(s.node_step_size(), 0.0f);
    for (int n = 0; n < s.node_count; ++n) shape[3 * std::size_t(n)] = 150.0f;
    v->structure().show_mode(1, 0, 0, shape, {}, float(M_PI), 0.0f);
    ASSERT_EQ(program.registry.subkind(v->slot()), SUB_MODE_SHAPE);
    program.clock.current_step = 1;
    program.clock.current_time = 0.0f;
    EXPECT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    ASSERT_NE(v->surface(), nullptr);
    settle(v);
    const SolidFrame& f = v->solid->surface->frame();
    ASSERT_FALSE(f.members().empty());
    EXPECT_EQ(f.members()[0].values_i[0], 150.0f);
    EXPECT_NEAR(f.scene().result_magnification, 0.0f, 1e-6);
    const double still = drawn(picture(v)).mean_x;
    std::array<double, 2> shift{};
    const std::array<float, 2> times{1.0f / 6.0f, 0.5f};
    for (std::size_t k = 0; k < 2; ++k) {
        program.clock.current_time = times[k];
        settle(v);
        EXPECT_NEAR(f.scene().result_magnification, std::sin(M_PI * times[k]), 1e-5);
        shift[k] = drawn(picture(v)).mean_x - still;
    }
    EXPECT_GT(std::abs(shift[1]), 10.0);
    EXPECT_NEAR(shift[0], shift[1] / 2.0, 4.0);
    // The fibre set-up mode leaves a mode shape's sections alone.
    std::vector<int> codes;
    for (const SolidMemberInput& m : f.members()) codes.push_back(m.shape_code);
    ASSERT_NE(std::count(codes.begin(), codes.end(), 0), std::ptrdiff_t(codes.size()));
    v->section.fibre_setting_mode = 1;
    v->section.member = 2;
    settle(v);
    for (std::size_t k = 0; k < codes.size(); ++k) EXPECT_EQ(f.members()[k].shape_code, codes[k]) << k + 1;
    v->section.fibre_setting_mode = 0;
    v->section.member = 0;
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(SolidDisplayTest, HingeDisplayMarksThePlasticPositionsOfTheStep)
{
    CDynviewView* v = solid_window(2);
    ASSERT_NE(v, nullptr);
    const int before = drawn(picture(v)).count;
    DynResultStore& s = program.store;
    auto& classes = s.model.element_layout_kind;
    for (std::size_t e = 1; e <= classes.size(); ++e) classes(e) = 1;
    // Both ends of every member plastic at step 2, none at step 1.
    s.spring_state.assign(3 * s.member_step_size(5), 0);
    for (int m = 0; m < s.member_count; ++m)
        for (std::size_t k = 0; k < 2; ++k) s.spring_state[s.member_step_size(5) + 5 * std::size_t(m) + k] = 2;
    program.loaded.loaded[std::size_t(OnDemand::member_end)] = true;
    v->structure().choices().hinge_display = 1;
    settle(v);
    const SolidFrame& f = v->solid->surface->frame();
    EXPECT_TRUE(f.scene().show_plastic_zones);
    ASSERT_EQ(f.members()[0].hinge_states.size(), 5u);
    EXPECT_EQ(f.members()[0].hinge_states[1], 2);
    // The zones stand out of the members, 1.2 times their section.
    EXPECT_GT(drawn(picture(v)).count, before);
    // Without the hinge display: no zones.
    v->structure().choices().hinge_display = 0;
    settle(v);
    EXPECT_FALSE(v->solid->surface->frame().scene().show_plastic_zones);
    EXPECT_EQ(drawn(picture(v)).count, before);
}

TEST_F(SolidDisplayTest, OnlyOptionResponseAndModeWindowsShowSolids)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    ASSERT_TRUE(v->take_slot(KIND_STRUCTURE, SUB_MAXIMUM_STRESS));
    EXPECT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    EXPECT_EQ(v->surface(), nullptr);
    EXPECT_EQ(v->solid->solid_mode, 0);
    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    EXPECT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    EXPECT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    EXPECT_EQ(w->solid->solid_mode, 1);
    EXPECT_TRUE(w->surface_shown());
    // Made a graph (the static load's) or a maximum picture, a solid
    // window leaves its solids: the new picture is not covered by them.
    ASSERT_TRUE(frame->run_command(ID_STATIC_LOAD));
    EXPECT_EQ(w->kind(), KIND_STATIC_LOAD);
    EXPECT_EQ(w->solid->solid_mode, 0);
    EXPECT_FALSE(w->surface_shown());
    EXPECT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    EXPECT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    ASSERT_TRUE(w->surface_shown());
    ASSERT_TRUE(w->take_slot(KIND_STRUCTURE, SUB_MAXIMUM_STRESS));
    EXPECT_EQ(w->solid->solid_mode, 0);
    EXPECT_FALSE(w->surface_shown());
}

TEST_F(SolidDisplayTest, CutShowsOneGridLineOrLevelAndSteps)
{
    ui::ScriptedAsker script;
    auto& codes = program.store.model.member_code;
    ASSERT_NO_FATAL_FAILURE(code_three_members());

    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    // Before the cut is on, forward and back say which button comes first.
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_CUT_FORWARD));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "エラー：先に、「C」チップを押してください。");
    EXPECT_EQ(script.shown()[0].caption, "VARDO");

    struct Step {
        int command;
        int direction;
        std::array<int, 3> index;
        std::vector<std::int32_t> on;   // members 1..3 on the cut
    };
    const Step steps[] = {
        {ID_PERSPECTIVE_CUT, 1, {1, 1, 1}, {1, 0, 0}},
        {ID_CUT_FORWARD, 1, {2, 1, 1}, {0, 1, 0}},
        {ID_CUT_FORWARD, 1, {3, 1, 1}, {0, 0, 1}},
        {ID_CUT_FORWARD, 1, {1, 1, 1}, {1, 0, 0}},   // past the last line: the first
        {ID_CUT_BACK, 1, {3, 1, 1}, {0, 0, 1}},      // before the first: the last
        {ID_PERSPECTIVE_CUT, 2, {3, 1, 1}, {0, 0, 0}},   // second direction, line 1
        {ID_CUT_FORWARD, 2, {3, 2, 1}, {1, 1, 1}},
        {ID_PERSPECTIVE_CUT, 3, {3, 2, 1}, {1, 1, 1}},   // levels, level 1
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.command);
        EXPECT_TRUE(frame->run_command(s.command));
        EXPECT_EQ(v->solid->cut_on, 1);
        EXPECT_EQ(v->solid->cut_direction, s.direction);
        EXPECT_EQ(v->solid->cut_index, s.index);
        ASSERT_EQ(v->solid->cut.size(), codes.size());
        for (std::size_t m = 0; m < 3; ++m) EXPECT_EQ(v->solid->cut[m], s.on[m]) << m + 1;
        for (std::size_t m = 3; m < codes.size(); ++m) EXPECT_EQ(v->solid->cut[m], 0);
        EXPECT_EQ(state(ID_PERSPECTIVE_CUT).check, 1);
    }
    // The picture holds the members of the cut only.
    settle(v);
    EXPECT_EQ(v->solid->surface->frame().members().size(), 3u);
    const int cut_pixels = drawn(picture(v)).count;
    // The fourth press switches the cut off: every member again.
    EXPECT_TRUE(frame->run_command(ID_PERSPECTIVE_CUT));
    EXPECT_EQ(v->solid->cut_on, 0);
    EXPECT_EQ(state(ID_PERSPECTIVE_CUT).check, 0);
    settle(v);
    EXPECT_EQ(v->solid->surface->frame().members().size(), std::size_t(program.store.member_count));
    EXPECT_GT(drawn(picture(v)).count, 2 * cut_pixels);
    // Off, the steps say so again.
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_CUT_BACK));
    EXPECT_EQ(script.messages().back(), "エラー：先に、「C」チップを押してください。");
}

// A building grid with lines beyond the last one a member's code names:
// the cut reaches them (and shows no member there) before it wraps.
TEST_F(SolidDisplayTest, CutStepsThroughEveryLineOfTheBuildingGrid)
{
    ui::ScriptedAsker script;
    ASSERT_NO_FATAL_FAILURE(code_three_members());
    // The information file's grid: five lines in the first direction,
    // two in the second, three levels.
    program.store.model.counts.first_line_count = 5;
    program.store.model.counts.second_line_count = 2;
    program.store.model.counts.level_count = 3;

    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(frame->run_command(ID_PERSPECTIVE_CUT));
    struct Step {
        int command;
        int line;
        int members_on;
    };
    const Step steps[] = {
        {ID_CUT_FORWARD, 2, 1}, {ID_CUT_FORWARD, 3, 1}, {ID_CUT_FORWARD, 4, 0}, {ID_CUT_FORWARD, 5, 0},
        {ID_CUT_FORWARD, 1, 1},   // past the grid's last line: the first
        {ID_CUT_BACK, 5, 0},      // before the first: the grid's last
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        EXPECT_TRUE(frame->run_command(s.command));
        EXPECT_EQ(v->solid->cut_index[0], s.line);
        EXPECT_EQ(std::count(v->solid->cut.begin(), v->solid->cut.end(), 1), s.members_on);
    }
    EXPECT_TRUE(script.shown().empty());
    // The levels wrap at the grid's third level, past the codes' first.
    EXPECT_TRUE(frame->run_command(ID_PERSPECTIVE_CUT));
    EXPECT_TRUE(frame->run_command(ID_PERSPECTIVE_CUT));
    ASSERT_EQ(v->solid->cut_direction, 3);
    for (int level : {2, 3, 1}) {
        EXPECT_TRUE(frame->run_command(ID_CUT_FORWARD));
        EXPECT_EQ(v->solid->cut_index[2], level);
    }
}

TEST_F(SolidDisplayTest, MemberDivisionsTakeFourToThirty)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const std::int32_t curved_room = program.store.solid_buffer_sizes[3];
    ASSERT_EQ(program.store.member_divisions, 10);
    test::expect_divisions_four_to_thirty(
        script, 170, [&] { return frame->run_command(ID_MEMBER_DIVISIONS); }, program.solid.member_divisions,
        program.solid.tables);
    // The program's count: the wire windows' curved members take it too,
    // and the room of a curved member's rings follows it (the largest
    // outline at 4 + 1 stations where it was at 10 + 1).
    EXPECT_EQ(program.store.member_divisions, 4);
    EXPECT_EQ(program.store.solid_buffer_sizes[3], curved_room / 11 * 5);
}

TEST_F(SolidDisplayTest, ComplexModesHaveNoSolidsAndSayItForCurvedMembers)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    EXPECT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    std::vector<float> shape(program.store.node_step_size(), 1.0f);
    v->structure().show_mode(1, 2, 0, shape, shape, float(M_PI), 0.05f);
    ASSERT_EQ(program.registry.subkind(v->slot()), SUB_MODE_SHAPE);
    const std::string refused = "複素固有値問題から求めたの振動モードはソリッド表示できません. ";
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], refused);
    EXPECT_EQ(v->solid->solid_mode, 0);
    EXPECT_FALSE(v->surface_shown());
    EXPECT_EQ(state(ID_WIRE_TO_SOLID).check, 0);
    // The curved members say the same and are switched all the same (their
    // end values load as ever).
    script.answer(ui::IDOK);
    script.answer_dialog(let_it_load);
    EXPECT_TRUE(frame->run_command(ID_MEMBER_END_RESULTS));
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[1], refused);
    EXPECT_EQ(v->solid->curved, 1);
}

// The example's members drawn as straight pipes of 60 cm, then curved,
// as the screen shows them: the light comes from the viewer's upper right
// (eye space (1, 1, 1)), so a pipe whose side faces point out of it is
// lit on the half towards the light, and one whose faces pointed into it
// would be lit on the other half (only the faces turned from the light
// catch it then). Across every pipe the picture shows, the right part of
// the pipe is brighter than the left.
TEST_F(SolidDisplayTest, PipeSidesFaceTheViewerLitFromTheLightsSide)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    v->solid->stored.table.section_draw_settings[0] = {0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0};   // M_TYPE 1: pipes
    settle(v);
    const auto luminance = [](QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); };
    const auto lit_from_the_right = [&](const QImage& img, int& runs) {
        const QRgb background = img.pixel(1, img.height() - 2);
        int right = 0;
        runs = 0;
        for (int y = 0; y < img.height(); y += 3) {
            int x = 0;
            while (x < img.width()) {
                while (x < img.width() && img.pixel(x, y) == background) ++x;
                const int from = x;
                while (x < img.width() && img.pixel(x, y) != background) ++x;
                const int w = x - from;
                // The width of a pipe crossed near square: not a beam along the row.
                if (w < 8 || w > 60) continue;
                const double l = luminance(img.pixel(from + w * 3 / 10, y)), r = luminance(img.pixel(from + w * 7 / 10, y));
                if (std::abs(l - r) < 4.0) continue;
                ++runs;
                right += r > l;
            }
        }
        return right;
    };
    int runs = 0;
    const int right = lit_from_the_right(picture(v), runs);
    ASSERT_GE(runs, 20);
    EXPECT_GE(right, runs * 9 / 10) << right << " of " << runs;
    // Curved, the same pipes keep their faces' sides.
    script.answer_dialog(let_it_load);
    EXPECT_TRUE(frame->run_command(ID_MEMBER_END_RESULTS));
    ASSERT_EQ(v->solid->curved, 1);
    settle(v);
    int curved_runs = 0;
    const int curved_right = lit_from_the_right(picture(v), curved_runs);
    ASSERT_GE(curved_runs, 20);
    EXPECT_GE(curved_right, curved_runs * 9 / 10) << curved_right << " of " << curved_runs;
}

TEST_F(SolidDisplayTest, CurvedMembersBendByTheirEndValues)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(3);
    ASSERT_NE(v, nullptr);
    const QImage straight = picture(v);
    script.answer_dialog(let_it_load);
    EXPECT_TRUE(frame->run_command(ID_MEMBER_END_RESULTS));
    EXPECT_EQ(program.solid.member_end_displacement_steps, 3);
    EXPECT_EQ(v->solid->curved, 1);
    EXPECT_EQ(state(ID_MEMBER_END_RESULTS).check, 1);
    settle(v);
    const QImage curved = picture(v);
    int changed = 0;
    for (int y = 0; y < curved.height(); ++y)
        for (int x = 0; x < curved.width(); ++x) changed += curved.pixel(x, y) != straight.pixel(x, y);
    EXPECT_GT(changed, 500);
    // At step 1 the end values are 0: curved members lie straight along
    // their moved ends... the picture of the straight members at that step.
    // Toggled off again without a second load.
    EXPECT_TRUE(frame->run_command(ID_MEMBER_END_RESULTS));
    EXPECT_EQ(v->solid->curved, 0);
    EXPECT_EQ(script.shown().size(), 1u);
    settle(v);
    EXPECT_EQ(picture(v), straight);
}

TEST_F(SolidDisplayTest, MemberEndFileMissingSwitchesCurvesOff)
{
    ui::ScriptedAsker script;
    program.files.reset();
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_MEMBER_END_RESULTS));
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{" Sorry! System did not open this file. 「部材両端変位ファイル」"});
    EXPECT_EQ(v->solid->curved, 0);
    EXPECT_EQ(program.solid.member_end_displacement_steps, 0);
}

TEST_F(SolidDisplayTest, SeeThroughBlendsTheMembers)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const QImage solid = picture(v);
    EXPECT_TRUE(frame->run_command(ID_SEE_THROUGH));
    EXPECT_EQ(state(ID_SEE_THROUGH).check, 1);
    settle(v);
    const QImage through = picture(v);
    // The same places drawn, in other (blended) colours: the members'
    // materials have alpha 0.2, so the ground shows through them.
    EXPECT_NEAR(drawn(through).count, drawn(solid).count, drawn(solid).count / 5);
    int blended = 0;
    const QRgb ground = solid.pixel(1, 1);
    for (int y = 0; y < solid.height(); ++y)
        for (int x = 0; x < solid.width(); ++x)
            blended += solid.pixel(x, y) != ground && through.pixel(x, y) != solid.pixel(x, y);
    EXPECT_GT(blended, drawn(solid).count / 2);
    EXPECT_TRUE(frame->run_command(ID_SEE_THROUGH));
    EXPECT_EQ(state(ID_SEE_THROUGH).check, 0);
}

TEST_F(SolidDisplayTest, FibreCommandsSayWhenTheStressFileCannotBeRead)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_FIBRE_STRESSES));
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_FIBRE_SETTING));
    // The example does not give its fibre stresses to read: said, naming the kind.
    const std::string unreadable = std::string("現在では応力ファイルが読めません。\n従って、断面応力表示機能は利用できません。\n") +
                                   ui::pick("このケースでは「ave_d」が読み込み対象になっていません。",
                                            "The case does not give \"ave_d\" to read.");
    EXPECT_EQ(script.messages(), (std::vector<std::string>{unreadable, unreadable}));
    EXPECT_EQ(v->solid->fibre_in_solid, 0);
    EXPECT_EQ(v->section.fibre_setting_mode, 0);
    EXPECT_FALSE(program.solid.fibre_stresses_loaded);
    // A window that is not a structure or section window refuses the
    // setting mode before anything is read.
    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    ASSERT_TRUE(w->take_slot(2));
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_FIBRE_SETTING));
    EXPECT_EQ(script.messages().back(), "このウインドウでは、ファイバー応力-歪表示機能は使用できません。\n "
                                        "ワイアフレームの構造画面で使用してください。");
}

// The colour file's last record: the version in 6 characters.
std::string last_line(const fs::path& p)
{
    std::ifstream in(p);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

TEST_F(SolidDisplayTest, ColoursSavedAndLoadedThroughTheFileDialogs)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const fs::path file = dir / "mine.rgb";
    // A dark blue ground, saved.
    v->solid->stored.table.background_colour = {0.0f, 0.0f, 0.5f, 1.0f};
    script.answer_file(file.string());
    EXPECT_TRUE(frame->run_command(ID_SAVE_GL_COLOURS));
    ASSERT_EQ(script.file_requests().size(), 1u);
    EXPECT_EQ(script.file_requests()[0].name, "openglcolor.rgb");
    EXPECT_EQ(script.file_requests()[0].default_ext, "rgb");
    EXPECT_EQ(script.file_requests()[0].filter, "Open_gl cloer (*.rgb)|*.rgb|All files|*.*||");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(last_line(file), "   998");
    // Another ground, then the file loaded again: the window shows its blue
    // from the next paint.
    v->solid->stored.table.background_colour = {1.0f, 0.0f, 0.0f, 1.0f};
    script.answer_file(file.string());
    EXPECT_TRUE(frame->run_command(ID_LOAD_GL_COLOURS));
    EXPECT_FLOAT_EQ(v->solid->stored.table.background_colour[2], 0.5f);
    settle(v);
    const QColor ground = picture(v).pixelColor(1, 1);
    EXPECT_EQ(ground.red(), 0);
    EXPECT_NEAR(ground.blue(), 128, 1);
    // A file cut short: the old-version message, the rows read kept.
    std::ifstream in(file);
    std::string text, line;
    for (int k = 0; k < 20 && std::getline(in, line); ++k) text += line + "\n";
    testkit::write_file(dir / "old.rgb", text);
    // The drawing sections are back at their defaults then, whatever the
    // window had (a joint radius of 55 here).
    v->solid->stored.table.section_draw_settings[10][1] = 55.0f;
    script.answer_file((dir / "old.rgb").string());
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_LOAD_GL_COLOURS));
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(v->solid->stored.table.section_draw_settings[10][1], 30.0f);
    // Cancelled dialogs read and write nothing.
    script.answer_file(std::nullopt);
    EXPECT_TRUE(frame->run_command(ID_SAVE_GL_COLOURS));
    EXPECT_EQ(script.messages().size(), 1u);
    // A file that cannot be written is said, with its path.
    const fs::path nowhere = dir / "no-such-folder" / "mine.rgb";
    script.answer_file(nowhere.string());
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_SAVE_GL_COLOURS));
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_NE(script.messages()[1].find(nowhere.string()), std::string::npos);
    // The case's own colour file, cut short: a new window says so as it
    // starts, and keeps the defaults it did not reach.
    testkit::write_file(fs::path(program.startup.c.files.folder) / "openglcolor.rgb", text);
    script.answer(ui::IDOK);
    CDynviewView* w = open_new_window(program);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(script.messages().size(), 3u);
    EXPECT_NE(script.messages()[2].find("openglcolor.rgb"), std::string::npos);
    EXPECT_EQ(w->solid->stored.table.section_draw_settings[10][1], 30.0f);
    fs::remove(fs::path(program.startup.c.files.folder) / "openglcolor.rgb");
}

TEST_F(SolidDisplayTest, ColourCommandsNeedSolids)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    EXPECT_TRUE(frame->run_command(ID_LOAD_GL_COLOURS));
    EXPECT_TRUE(frame->run_command(ID_SAVE_GL_COLOURS));
    EXPECT_TRUE(script.file_requests().empty());
}

// Properties of Window on a running response shown as solids: the
// animation stops before dialog 230 opens, and the clock stands still
// while the dialog is open.
TEST_F(SolidDisplayTest, SolidDialogOfARunningResponseStopsTheAnimationFirst)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(frame->run_command(ID_DYNAMIC_START));
    ui_test::pump_for(50);
    ASSERT_EQ(program.clock.running, 1);
    int running = -1, first = -1, last = -1;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 230);
        running = program.clock.running;
        first = program.clock.current_step;
        ui_test::pump_for(100);
        last = program.clock.current_step;
        return ui::IDCANCEL;
    });
    EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(running, 0);
    EXPECT_EQ(last, first);
    EXPECT_EQ(program.clock.running, 0);
}

TEST_F(SolidDisplayTest, MemberDrawingDialogPreviewsLiveAndCancelRestores)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const QColor before = picture(v).pixelColor(1, 1);
    QColor live;
    int reversed_inside = -1;
    // The background's red slider to 0 (direct drawing): the window shows it
    // while the dialog is open; check 1294 reverses the stress colours at
    // once; Cancel.
    const auto move_and = [&](int button) {
        script.answer_dialog([&, button](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 230);
            EXPECT_EQ(d.text(1171), "図芯描画");   // drawing type 2, on the centroid
            d.press(1021);
            d.set_slider(1130, 0);
            ui_test::pump_for(100);
            live = picture(v).pixelColor(1, 1);
            d.press(1294);
            reversed_inside = program.solid.stress_colour_reversed;
            d.press(button);
            return d.result_code();
        });
    };
    move_and(ui::IDCANCEL);
    EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(live.red(), 0);
    EXPECT_EQ(live.green(), before.green());
    EXPECT_EQ(reversed_inside, 1);
    EXPECT_EQ(program.solid.stress_colour_reversed, 0);
    EXPECT_EQ(program.solid.direct_drawing, 0);
    settle(v);
    EXPECT_EQ(picture(v).pixelColor(1, 1), before);
    // The same with OK: kept.
    move_and(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(program.solid.stress_colour_reversed, 1);
    EXPECT_FLOAT_EQ(v->solid->stored.table.background_colour[0], 0.0f);
    settle(v);
    EXPECT_EQ(picture(v).pixelColor(1, 1).red(), 0);
}

// Dialog 230's "初期値" gives every one of its eighteen member kinds the
// dialog's defaults, the two kinds of Dynview's form included; OK keeps
// them, the drawing sections stay.
TEST_F(SolidDisplayTest, MemberDrawingDialogDefaultsCoverEveryKind)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    dyn::disp::SolidColourTable& t = v->solid->stored.table;
    for (int kind : {1, 15, 16}) t.material(kind).shininess = 3.0f;
    const dyn::disp::SectionDrawSettings sections = t.section_draw_settings;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 230);
        d.press(1128);
        d.press(ui::IDOK);
        return d.result_code();
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    struct Case {
        int kind;
        float shininess, red, alpha;
    };
    for (const Case& c : {Case{1, 70, 0, 1}, Case{15, 70, 1, 1}, Case{16, 50, 0.8f, 0.5f}, Case{11, 50, 0.8f, 0.3f}}) {
        EXPECT_EQ(t.material(c.kind).shininess, c.shininess) << c.kind;
        EXPECT_FLOAT_EQ(t.material(c.kind).ambient_diffuse[0], c.red) << c.kind;
        EXPECT_FLOAT_EQ(t.material(c.kind).ambient_diffuse[3], c.alpha) << c.kind;
    }
    EXPECT_FLOAT_EQ(t.background_colour[0], 0.784f);
    EXPECT_EQ(t.section_draw_settings, sections);
}

// Dialog 230's group "断面描画倍率": its sliders stand at the window's
// section and bar-section magnifications and give them back on OK (1 + p /
// 10 and 1 + p / 20), Cancel keeps them; the joints' check is 1254 beside
// the member kind "接合部"; a joint sphere radius of 0 set in dialog 231
// comes back as 20.
TEST_F(SolidDisplayTest, MemberDrawingDialogSetsTheSectionScalesAndTheJointRadius)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    v->solid->stored.section_scale = 2.0f;
    v->solid->stored.rebar_scale = 1.5f;
    int section_position = -1, rebar_position = -1, paints_live = 0;
    const auto answer = [&](int button) {
        script.answer_dialog([&, button](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 230);
            EXPECT_EQ(d.text(1187), "倍率");
            EXPECT_EQ(d.text(1190), "鉄筋断面");
            EXPECT_EQ(d.text(1254), "接合部描画");
            EXPECT_EQ(d.text(1178), "接合部");
            EXPECT_EQ(d.text(1195), "壁開口部");
            section_position = d.slider(1145);
            rebar_position = d.slider(1188);
            EXPECT_EQ(d.text(1186), "2");
            EXPECT_EQ(d.text(1189), "1.5");
            const int before = paints(v);
            d.set_slider(1145, 45);
            d.set_slider(1188, 90);
            ui_test::pump_for(100);
            paints_live = paints(v) - before;
            EXPECT_EQ(d.text(1186), "5.5");
            EXPECT_EQ(d.text(1189), "5.5");
            if (d.checked(1254) != 1) d.press(1254);
            d.press(1170);
            d.press(button);
            return d.result_code();
        });
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 231);
            d.press(1256);   // "球"
            d.set_text(1131, "0");
            d.press(1281);   // "データ設定"
            d.press(ui::IDOK);
            return d.result_code();
        });
    };
    answer(ui::IDCANCEL);
    EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(section_position, 10);
    EXPECT_EQ(rebar_position, 10);
    EXPECT_GT(paints_live, 0);   // the scales draw live
    EXPECT_EQ(v->solid->stored.section_scale, 2.0f);
    EXPECT_EQ(v->solid->stored.rebar_scale, 1.5f);
    EXPECT_EQ(v->solid->show_joints, 0);
    EXPECT_EQ(v->solid->stored.table.section_draw_settings[10][1], 30.0f);

    answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_FLOAT_EQ(v->solid->stored.section_scale, 5.5f);
    EXPECT_FLOAT_EQ(v->solid->stored.rebar_scale, 5.5f);
    EXPECT_EQ(v->solid->show_joints, 1);
    EXPECT_EQ(v->solid->stored.table.section_draw_settings[10][0], 7.0f);
    EXPECT_EQ(v->solid->stored.table.section_draw_settings[10][1], 20.0f);
    EXPECT_EQ(script.unscripted(), 0);
}

TEST_F(SolidDisplayTest, SectionDialogWaitsForAModel)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const dyn::disp::SectionDrawSettings table = v->solid->stored.table.section_draw_settings;
    bool edits_before = true, edit_after = false;
    // Dialog 230's "断面設定" opens dialog 231 on its working set.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1170);
        d.press(ui::IDOK);
        return d.result_code();
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 231);
        // No model chosen: the sizes cannot be typed, and "データ設定"
        // stores nothing.
        edits_before = d.enabled(1135) || d.enabled(1136) || d.enabled(1137) || d.enabled(1138);
        d.set_text(1135, "77");
        d.press(1281);
        d.press(ui::IDOK);
        return d.result_code();
    });
    EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_FALSE(edits_before);
    for (std::size_t r = 0; r < table.size(); ++r)
        for (std::size_t k = 0; k < table[r].size(); ++k)
            EXPECT_EQ(v->solid->stored.table.section_draw_settings[r][k], table[r][k]) << r << " " << k;
    // With the first model chosen its sizes open.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1170);
        d.press(ui::IDCANCEL);
        return d.result_code();
    });
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1265);
        edit_after = d.enabled(1135);
        d.press(ui::IDCANCEL);
        return d.result_code();
    });
    EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_TRUE(edit_after);
    // The last member model (1286) with a "丸柱" of radius 30 in its row:
    // the shape radio 1282 and its one size, captioned "R:" (1272).
    v->solid->stored.table.section_draw_settings[9][0] = 4.0f;
    v->solid->stored.table.section_draw_settings[9][6] = 30.0f;
    std::string caption, size, shape_text;
    int round_checked = 0;
    bool only_one = false;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1170);
        d.press(ui::IDCANCEL);
        return d.result_code();
    });
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1286);
        caption = d.text(1272);
        size = d.text(1135);
        shape_text = d.text(1282);
        round_checked = d.checked(1282);
        only_one = d.enabled(1135) && !d.enabled(1136);
        d.press(ui::IDCANCEL);
        return d.result_code();
    });
    EXPECT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(caption, "R:");
    EXPECT_EQ(size, "30");
    EXPECT_EQ(shape_text, "丸柱");
    EXPECT_EQ(round_checked, 1);
    EXPECT_TRUE(only_one);
}

// Shift and Ctrl right clicks on the solids in the fibre-stress setting
// mode step the window's section member forward and back through the
// members with section positions that the picture shows, wrapping round;
// outside the mode they do nothing, and with none to show they say so.
TEST_F(SolidDisplayTest, FibreSettingModeKeepsOnlyTheSectionMembersSolid)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const int all = drawn(picture(v)).count;
    // The mode as command 32876 leaves it, with member 2 picked (its fibre
    // files and the picking are other tests').
    v->section.fibre_setting_mode = 1;
    v->section.member = 2;
    settle(v);
    const std::vector<SolidMemberInput>& members = v->solid->surface->frame().members();
    ASSERT_EQ(members.size(), std::size_t(program.store.member_count));
    for (std::size_t k = 0; k < members.size(); ++k) EXPECT_EQ(members[k].shape_code != 0, k == 1) << k + 1;
    // One pipe and lines: fewer pixels than every pipe.
    const int one = drawn(picture(v)).count;
    EXPECT_LT(one, all);
    // No member picked yet: every member is a line.
    v->section.member = 0;
    settle(v);
    for (const SolidMemberInput& m : v->solid->surface->frame().members()) EXPECT_EQ(m.shape_code, 0);
    EXPECT_LT(drawn(picture(v)).count, one);
    // The mode off: every member a solid again.
    v->section.fibre_setting_mode = 0;
    settle(v);
    for (const SolidMemberInput& m : v->solid->surface->frame().members()) EXPECT_NE(m.shape_code, 0);
    EXPECT_EQ(drawn(picture(v)).count, all);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(SolidDisplayTest, ShiftAndCtrlRightClickStepTheSectionMember)
{
    ui::ScriptedAsker script;
    auto& m = program.store.model;
    // Fibre sections (type 11, two positions) on every element, and
    // stresses output only for members 2, 4 and 6: the members offered.
    ASSERT_GE(m.member_count, 6);
    for (std::size_t e = 1; e <= m.element_model_type.size(); ++e) m.element_model_type(e) = 11;
    const std::vector<int> offered{2, 4, 6};
    for (std::size_t k = 1; k <= m.member_output.size(); ++k) m.member_output(k) = k == 2 || k == 4 || k == 6 ? 0 : 1;

    CDynviewView* v = solid_window(1);
    ASSERT_NE(v, nullptr);
    const auto click = [&](unsigned keys) { v->on_mouse({ui::MouseEvent::right_down, 200, 150, keys | ui::MK_RBUTTON, 0}); };
    // Outside the setting mode: nothing, not even the window menu.
    click(ui::MK_SHIFT);
    EXPECT_EQ(v->section.member, 0);
    EXPECT_TRUE(script.shown().empty());

    // The mode as command 32876 leaves it (its fibre files are another
    // test's): forward through every member offered and round to the first,
    // back from the first to the last.
    v->section.fibre_setting_mode = 1;
    for (std::size_t k = 0; k <= offered.size(); ++k) {
        click(ui::MK_SHIFT);
        EXPECT_EQ(v->section.member, offered[k % offered.size()]) << k;
    }
    click(ui::MK_CONTROL);
    EXPECT_EQ(v->section.member, offered.back());
    click(ui::MK_CONTROL);
    EXPECT_EQ(v->section.member, offered[offered.size() - 2]);
    EXPECT_TRUE(script.shown().empty());   // no section window bound: nothing to tell

    // A cut that shows member 4 alone offers member 4 alone.
    v->solid->cut_on = 1;
    v->solid->cut.assign(std::size_t(m.member_count), 0);
    v->solid->cut[3] = 1;
    for (unsigned keys : {ui::MK_SHIFT, ui::MK_CONTROL, ui::MK_SHIFT}) {
        click(keys);
        EXPECT_EQ(v->section.member, 4);
    }
    v->solid->cut_on = 0;
    v->solid->cut.clear();

    // No member with sections: said, and the member stays.
    for (std::size_t e = 1; e <= m.element_model_type.size(); ++e) m.element_model_type(e) = 0;
    const int before = v->section.member;
    script.answer(ui::IDOK);
    click(ui::MK_CONTROL);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "エラー：この画面では表示用部材が存在しません。\n他の通りまたは層に移動してください。");
    EXPECT_EQ(v->section.member, before);
    EXPECT_EQ(script.unscripted(), 0);
}

// The page of a window in solid mode holds the solid picture under its
// own title, not the wire frame of the same window: lit, coloured solids
// on white, where the wire page has black lines only.
TEST_F(SolidDisplayTest, PrintsTheSolidsOnWhite)
{
    ui::ScriptedAsker script;
    CDynviewView* v = solid_window(3);
    ASSERT_NE(v, nullptr);
    ui::PrintableView doc(*v);
    ui::text_log::start();
    const ui::Bitmap page = ui::print_to_bitmap(doc, 595, 842);
    const std::vector<ui::text_log::Entry> texts = ui::text_log::texts_on(&page.image());
    ui::text_log::stop();
    const auto shading = [](const ui::Bitmap& b) {
        int white = 0, dark = 0, coloured = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const ui::Colour p = b.pixel(x, y);
                const int r = ui::red_of(p), g = ui::green_of(p), bl = ui::blue_of(p);
                white += p == ui::rgb(255, 255, 255);
                dark += (r + g + bl) < 600;
                coloured += std::max({r, g, bl}) - std::min({r, g, bl}) > 40;
            }
        return std::array<int, 3>{white, dark, coloured};
    };
    const std::array<int, 3> solid = shading(page);
    EXPECT_GT(solid[0], page.width() * page.height() * 6 / 10);
    EXPECT_GT(solid[1], 500);
    EXPECT_GT(solid[2], 200);
    bool titled = false;
    const std::string title =
        ui::pick("立体骨組構造の３次元ソリッド図", "Three-dimensional solid figure of the frame structure");
    for (const ui::text_log::Entry& e : texts) titled = titled || e.text == title;
    EXPECT_TRUE(titled);
    // The same window in wire mode prints lines, no shaded solid.
    EXPECT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    ASSERT_FALSE(v->surface_shown());
    EXPECT_LT(shading(ui::print_to_bitmap(doc, 595, 842))[2], solid[2] / 4);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace

// Statview's section windows through its own frame, views, command tables
// and the scripted asker, on a fibre cantilever the static driver runs in
// the test: a section window fed a member shows the section's fibre
// stresses of every load step (the clamped end's against beam theory) and
// names the load step; a stress-strain window fed a fibre shows its
// stress-strain curve from the unloaded origin, its marker on the load
// step, kept at the last one, and one marker only after a repaint; the
// clock moves the picture; the page prints;
// a member without sections, and a window without loaded stresses, say so.
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/section/section_picture.h"
#include "appkit/ui/dc_canvas.h"
#include "presenter/shell/section_messages.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/rendered_pdf.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/section_window.h"

namespace {

using namespace statview;
using namespace datafix;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using dialogsfix::STEPS;
using statview_test::let_it_load;
using statview_test::mouse;
namespace fs = std::filesystem;

std::vector<std::string> labels(const RecordingCanvas& c)
{
    std::vector<std::string> out;
    for (const Drawn& d : c.of(Drawn::label)) out.push_back(d.text);
    return out;
}

bool has_label_starting(const RecordingCanvas& c, const std::string& start)
{
    for (const std::string& s : labels(c))
        if (s.rfind(start, 0) == 0) return true;
    return false;
}

struct SectionWindows : dialogsfix::CantileverWindow {
    // The cantilever's fibre stresses and strains, loaded by the fibre-stress
    // setting of its structure window.
    void load_fibres()
    {
        ui::ScriptedAsker script;
        script.answer_dialog(let_it_load);
        script.answer_dialog(let_it_load);
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
        ASSERT_TRUE(program.store.fibre_stress_loaded);
        ASSERT_TRUE(program.store.fibre_strain_loaded);
    }
    // The cantilever's structure window with its fibre stresses and strains
    // loaded, in a frame of 800 x 600 on the screen.
    void open_loaded(bool rectangle)
    {
        open({"linr_s", "sry_s"}, KIND_STRUCTURE, rectangle);
        ASSERT_FALSE(HasFatalFailure());
        load_fibres();
        ASSERT_FALSE(HasFatalFailure());
        frame->resize(800, 600);
        frame->show();
    }
    CDynviewView* open_section(bool strain)
    {
        CDynviewView* s = open_new_window(program);
        frame->activate(s);
        EXPECT_TRUE(frame->run_command(strain ? ID_NEW_STRESS_STRAIN_WINDOW : ID_NEW_SECTION_WINDOW));
        EXPECT_EQ(s->kind(), KIND_SECTION);
        return s;
    }
    // A stress-strain window fed fibre 2 of the cantilever's clamped end, as
    // a pick in the structure window feeds it.
    CDynviewView* open_fibre_curve()
    {
        CDynviewView* s = open_section(true);
        const auto [w, l] = dynview::EncodeSectionPoint(1, 1, 2, 0);
        ui::send_message(s->handle(), WM_SECTION_MEMBER, w, l);
        return s;
    }
    float stress(int step, int value) const
    {
        return program.store.fibre_stress_all[std::size_t((step - 1) * program.model.n_fiber_values + value)];
    }
    float strain_of(int step, int value) const
    {
        return program.store.fibre_strain_all[std::size_t((step - 1) * program.model.n_fiber_values + value)];
    }
};

TEST_F(SectionWindows, ASectionWindowShowsTheMembersFibreStressesByLoadStep)
{
    open({"linr_s", "sry_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    load_fibres();
    frame->resize(800, 600);
    frame->show();
    CDynviewView* s = open_section(false);
    const auto [w, l] = dynview::EncodeSectionMember(1, 0);
    ui::send_message(s->handle(), WM_SECTION_MEMBER, w, l);
    StaticSection* section = static_section_of(*s);
    ASSERT_NE(section, nullptr);
    const dynview::SectionContent& sc = section->content;
    EXPECT_EQ(sc.subkind, dynview::SECTION_COLOUR_MAP);
    EXPECT_EQ(sc.fibre_count, 4);
    EXPECT_EQ(sc.value_rows, STEPS);
    // The clamped end carries M c / I = P L 5 / I at the last load step.
    const double sigma = CANT_P * CANT_L * 5.0 / CANT_I;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(std::fabs(sc.values[std::size_t((STEPS - 1) * 4 + i)]), sigma, 0.05 * sigma);
        EXPECT_EQ(sc.values[std::size_t(i)], stress(1, i));
    }
    EXPECT_EQ(s->status_text(), SetStatusText(40, {.first = 1, .second = 0}));

    // The picture at load step 3 names its load step; the section's cell
    // display switch is off, so its cells are not filled.
    RecordingCanvas canvas;
    section->content.Draw(canvas, 400, 300);
    section->content.DrawStepFrame(canvas, 400, 300, 3, 3.0f);
    EXPECT_EQ(labels(canvas).back(), "Load step:[   3]");
    EXPECT_TRUE(canvas.of(Drawn::polygon).empty());

    // The clock moves the window's picture: its step frame on the dark ground.
    frame->activate(s);
    for (int k = 0; k < 2; ++k) frame->run_command(ID_STEP_FORWARD);
    EXPECT_EQ(program.clock.current_step, 2);
    const QImage& shown = s->backing();
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, 0x00143Cu);   // RGB(0, 20, 60)

    // On paper: a page that is not blank.
    ui::PrintableView doc(*s);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 420, 600);
    int dark = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2) {
            const ui::Colour px = page.pixel(x, y);
            dark += ui::red_of(px) + ui::green_of(px) + ui::blue_of(px) < 300;
        }
    EXPECT_GT(dark, 20);
}

TEST_F(SectionWindows, AStressStrainWindowDrawsFromTheOriginAndMarksTheLoadStep)
{
    open({"linr_s", "sry_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    load_fibres();
    // Fibre 2 of the clamped end, picked in the structure window.
    CDynviewView* s = open_fibre_curve();
    StaticSection* section = static_section_of(*s);
    ASSERT_NE(section, nullptr);
    dynview::SectionContent& sc = section->content;
    ASSERT_EQ(sc.subkind, dynview::SECTION_STRESS_STRAIN);
    ASSERT_EQ(sc.value_rows, STEPS);
    for (int k = 1; k <= STEPS; ++k) {
        EXPECT_EQ(sc.values[std::size_t(k - 1)], stress(k, 1));
        EXPECT_EQ(sc.strains[std::size_t(k - 1)], strain_of(k, 1));
        // Elastic: stress over strain is E.
        EXPECT_NEAR(sc.values[std::size_t(k - 1)] / sc.strains[std::size_t(k - 1)], CANT_E, 0.01 * CANT_E);
    }

    RecordingCanvas canvas;
    sc.Draw(canvas, 500, 400);
    // The curve starts at the unloaded origin.
    const std::vector<Drawn> red = canvas.lines_in(ui::RED);
    ASSERT_EQ(red.size(), std::size_t(STEPS));
    EXPECT_EQ(red[0].x1, sc.origin_x);
    EXPECT_EQ(red[0].y1, sc.origin_y);
    // The marker of the last load step, on the curve's last point, and kept.
    sc.DrawCursor(canvas, 500, 400, STEPS, float(STEPS), false);
    const std::vector<Drawn> marks = canvas.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ((marks[0].x1 + marks[0].x2) / 2, red.back().x2);
    EXPECT_EQ((marks[0].y1 + marks[0].y2) / 2, red.back().y2);
    EXPECT_TRUE(has_label_starting(canvas, "Load step:[    4] Y:["));
    EXPECT_EQ(sc.cursor_on, 1);

    // The stress history of the same fibre: the value of step k at k.
    ui::send_message(s->handle(), WM_SECTION_POSITION, 0, 100);
    ASSERT_EQ(sc.subkind, dynview::SECTION_STRESS_HISTORY);
    RecordingCanvas history;
    sc.Draw(history, 500, 400);
    const std::vector<Drawn> curve = history.lines_in(ui::RED);
    ASSERT_EQ(curve.size(), std::size_t(STEPS));
    EXPECT_EQ(curve[0].x1, sc.origin_x);
    EXPECT_EQ(curve[0].y1, sc.origin_y);
    sc.DrawCursor(history, 500, 400, 2, 2.0f, false);
    const Drawn mark = history.of(Drawn::invert).back();
    EXPECT_EQ((mark.x1 + mark.x2) / 2, curve[1].x2);
    EXPECT_TRUE(has_label_starting(history, "Load step:[   2]"));

    // The same curve as a force against a displacement: Statview's screen
    // names the two units with a blank between them.
    sc.subkind = dynview::SECTION_FORCE_CURVE;
    RecordingCanvas force;
    sc.Draw(force, 500, 400);
    const std::vector<std::string> texts = labels(force);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "kN (kN*cm)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "cm (theta)"), texts.end());
}

// Member 1's clamped section, a rectangle of four cells, shown as a colour
// map or in 3-D in a new section display window of an 800 x 600 frame,
// painted once.
struct ShownSection : SectionWindows {
    void show(int picture)
    {
        open_loaded(true);
        ASSERT_FALSE(HasFatalFailure());
        s = open_section(false);
        ui::send_message(s->handle(), WM_SECTION_VIEW, std::uintptr_t(picture), 10000);
        const auto [w, l] = dynview::EncodeSectionMember(1, 0);
        ui::send_message(s->handle(), WM_SECTION_MEMBER, w, l);
        section = static_section_of(*s);
        ASSERT_NE(section, nullptr);
        ASSERT_EQ(section->content.subkind, picture);
        auto dc = s->get_dc();
        section->draw(*dc);
        points = section->content.fibre_window_points();
        ASSERT_EQ(points.size(), 4u);
    }
    void SetUp() override
    {
        SectionWindows::SetUp();
        dynview::fibre_memory().reset();
    }
    void TearDown() override
    {
        dynview::fibre_memory().reset();
        SectionWindows::TearDown();
    }
    void right_click(int fibre, unsigned keys)
    {
        const dynview::WindowPoint at = points[std::size_t(fibre - 1)];
        s->on_mouse(mouse(ui::MouseEvent::right_down, at.x, at.y, keys));
    }
    CDynviewView* s = nullptr;
    StaticSection* section = nullptr;
    std::vector<dynview::WindowPoint> points;
};

// 32838 starts fibre memory input in the section picture: Shift and a
// right click remember the fibre under the mouse, Ctrl forgets it, a plain
// right click ends the input with the count; 32841 empties the memory once
// the user agrees. A structure window takes no fibre input.
TEST_F(ShownSection, RightClicksFillAndEmptyTheFibreMemory)
{
    show(dynview::SECTION_COLOUR_MAP);
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    frame->activate(v);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_MEMORY_FIBRES));
    EXPECT_EQ(v->memory_input, 0);
    // Shift picks fibres for the stress-strain windows while the fibre-stress
    // setting is on: the user ends it first.
    frame->activate(s);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
    ASSERT_FALSE(s->fibre_stress_setting);
    ASSERT_TRUE(frame->run_command(ID_MEMORY_FIBRES));
    EXPECT_EQ(s->memory_input, 3);

    const dynview::FibreMemory& m = dynview::fibre_memory();
    right_click(2, ui::MK_SHIFT);
    right_click(4, ui::MK_SHIFT);
    right_click(2, ui::MK_SHIFT);   // there already: kept once
    ASSERT_EQ(m.count, 2);
    EXPECT_EQ(m.codes[0], 10002);
    EXPECT_EQ(m.codes[1], 10004);
    right_click(2, ui::MK_CONTROL);
    ASSERT_EQ(m.count, 1);
    EXPECT_EQ(m.codes[0], 10004);
    script.answer(ui::IDOK);
    right_click(2, ui::MK_CONTROL);   // not there
    script.answer(ui::IDOK);
    right_click(1, 0);
    EXPECT_EQ(s->memory_input, 0);
    EXPECT_EQ(m.count, 1);

    script.answer(ui::IDCANCEL);
    script.answer(ui::IDOK);
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(frame->run_command(ID_MEMORY_CLEAR_FIBRES));
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{"Sorry! You try again this option after changing focus at structure window. ",
                                        "ファイバー応力表示設定機能を終了します。",
                                        "This point does not exist in the memory. Sorry! System ignore this option. ",
                                        " Stop memory in. Total section fibers：1 ",
                                        " Now the number of fibers in memory are：1. ",
                                        " Now the number of fibers in memory are：1. "}));
}

// Under the fibre-stress setting, Shift and a right click in a section
// display window send the fibre under the mouse to a stress-strain window,
// which then shows that fibre's stress-strain curve; without one it says so.
TEST_F(ShownSection, APickedFibreGoesToTheStressStrainWindow)
{
    show(dynview::SECTION_COLOUR_MAP);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(s->fibre_stress_setting);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    right_click(3, ui::MK_SHIFT);
    EXPECT_EQ(script.messages(), std::vector<std::string>{
                                     "エラー、応力ー歪表示用画面が存在しません。\n最初に応力断面ウインドウを作成してください。"});

    CDynviewView* strain = open_section(true);
    frame->activate(s);
    right_click(3, ui::MK_SHIFT);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(s->assignment.index, 0);
    EXPECT_EQ(s->assignment.point, 3);
    StaticSection* shown = static_section_of(*strain);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->content.subkind, dynview::SECTION_STRESS_STRAIN);
    EXPECT_EQ(strain->section.member, 1);
    EXPECT_EQ(strain->section.point, 3);
    for (int k = 1; k <= STEPS; ++k) {
        EXPECT_EQ(shown->content.values[std::size_t(k - 1)], stress(k, 2));
        EXPECT_EQ(shown->content.strains[std::size_t(k - 1)], strain_of(k, 2));
    }
}

// Left drags turn, zoom, pan and scale the 3-D section (Shift turns by a
// hundredth of a radian a pixel, Ctrl about the line of sight, a right
// click during the drag pans with the mouse, a plain drag scales); the
// colour map does not move.
TEST_F(ShownSection, DragsMoveTheThreeDimensionalSection)
{
    show(dynview::SECTION_ARROWS);
    if (HasFatalFailure()) return;
    dynview::SectionContent& sc = section->content;
    const float fitted = sc.view_scale;
    ASSERT_GT(fitted, 0.0f);
    const auto drag = [&](unsigned keys, int dx, int dy) {
        s->on_mouse(mouse(ui::MouseEvent::left_down, 300, 300, keys));
        s->on_mouse(mouse(ui::MouseEvent::move, 300 + dx, 300 + dy, keys));
        s->on_mouse(mouse(ui::MouseEvent::left_up, 300 + dx, 300 + dy, keys));
    };
    drag(ui::MK_SHIFT, 50, -20);
    EXPECT_FLOAT_EQ(sc.view_angles[0], -0.5f);
    EXPECT_FLOAT_EQ(sc.view_angles[1], -0.2f);
    drag(ui::MK_CONTROL | ui::MK_SHIFT, 10, 20);
    EXPECT_FLOAT_EQ(sc.view_angles[2], 0.3f);
    drag(0, -10, -15);   // up and to the left: smaller
    EXPECT_FLOAT_EQ(sc.view_scale, fitted * (1.0f - 0.002f * 25.0f));
    // A right click with the left button held: the rest of the drag pans.
    ui::ScriptedAsker script;
    script.answer_popup(0);
    s->on_mouse(mouse(ui::MouseEvent::left_down, 300, 300, 0));
    s->on_mouse(mouse(ui::MouseEvent::right_down, 300, 300, 0));
    s->on_mouse(mouse(ui::MouseEvent::move, 340, 290, 0));
    s->on_mouse(mouse(ui::MouseEvent::left_up, 340, 290, 0));
    EXPECT_EQ(sc.offset.x, 40);
    EXPECT_EQ(sc.offset.y, -10);
    // The picture drawn from the turned view differs from the fitted one.
    ui::send_message(s->handle(), WM_SECTION_VIEW, std::uintptr_t(dynview::SECTION_COLOUR_MAP), 10000);
    const auto [w, l] = dynview::EncodeSectionMember(1, 0);
    ui::send_message(s->handle(), WM_SECTION_MEMBER, w, l);
    ASSERT_EQ(sc.subkind, dynview::SECTION_COLOUR_MAP);
    const std::array<float, 3> turned = sc.view_angles;
    drag(ui::MK_SHIFT, 50, -20);
    EXPECT_EQ(sc.view_angles, turned);
}

// A full repaint of a stress-strain window (moved, uncovered, resized)
// draws the curve afresh with the marker and label of the clock's load
// step, not the bare curve; the next load step moves that one marker,
// leaving no stray mark where it stood before.
TEST_F(SectionWindows, AStressStrainWindowRepaintedKeepsOneMarker)
{
    open({"linr_s", "sry_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    load_fibres();
    frame->resize(800, 600);
    frame->show();
    CDynviewView* s = open_section(true);
    const auto [w, l] = dynview::EncodeSectionPoint(1, 1, 2, 0);
    ui::send_message(s->handle(), WM_SECTION_MEMBER, w, l);
    StaticSection* section = static_section_of(*s);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->content.subkind, dynview::SECTION_STRESS_STRAIN);
    frame->activate(s);
    ui_test::pump_for(30);
    for (int k = 0; k < 2; ++k) frame->run_command(ID_STEP_FORWARD);
    ASSERT_EQ(program.clock.current_step, 2);
    // The whole window painted again at load step 2.
    s->invalidate();
    ui_test::pump_for(50);
    frame->run_command(ID_STEP_FORWARD);
    ASSERT_EQ(program.clock.current_step, 3);
    ui_test::pump_for(30);
    // The same as a fresh picture of load step 3.
    const QImage shown = s->backing().copy();
    ui::Bitmap fresh(shown.width(), shown.height());
    {
        ui::DC dc(fresh);
        section->draw(dc);
    }
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differ += (shown.pixel(x, y) & 0xFFFFFF) != (fresh.image().pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differ, 0);
    // The marker is there: the picture without it differs.
    ui::Bitmap bare(shown.width(), shown.height());
    {
        ui::DC dc(bare);
        appkit::DcCanvas canvas(dc);
        section->content.Draw(canvas, shown.width(), shown.height());
    }
    int marked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            marked += (shown.pixel(x, y) & 0xFFFFFF) != (bare.image().pixel(x, y) & 0xFFFFFF);
    EXPECT_GT(marked, 0);
}

// Shift and a right click on the wireframe under the fibre-stress setting:
// the member is marked red in the structure window at once and goes to the
// section display window, which shows its clamped section.
TEST_F(SectionWindows, APickedMemberIsMarkedAndGoesToTheSectionWindow)
{
    open_loaded(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(v->fibre_stress_setting);
    CDynviewView* s = open_section(false);
    frame->activate(v);
    {
        auto dc = v->get_dc();
        v->on_draw(*dc);
    }
    const std::vector<float> xy = program.structure.xy;
    ASSERT_EQ(xy.size(), 4u);
    const int x = int((xy[0] + xy[2]) / 2), y = int((xy[1] + xy[3]) / 2);
    EXPECT_NE(v->backing().pixel(x, y) & 0xFFFFFF, 0xFF0000u);
    v->on_mouse(mouse(ui::MouseEvent::right_down, x, y, ui::MK_SHIFT));
    EXPECT_EQ(v->backing().pixel(x, y) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(v->assignment.member, 1);
    EXPECT_EQ(v->assignment.index, 0);
    StaticSection* section = static_section_of(*s);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->content.subkind, dynview::SECTION_COLOUR_MAP);
    EXPECT_EQ(s->section.member, 1);
    EXPECT_EQ(section->content.value_rows, STEPS);
}

// "Output of wave data" and "EXCEL起動：波形データ出力" of a stress-strain
// window write the fibre it shows: one row a load step, the step, the
// strain and the stress of the fibre as the result store holds them; the
// CSV under its title and header, opened by the desktop. The same fibre's
// stress history writes the same rows; a colour map of the section has no
// table and says so.
TEST_F(SectionWindows, AFibreWindowWritesItsTableThroughItsOwnCommands)
{
    open({"linr_s", "sry_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    load_fibres();
    CDynviewView* s = open_fibre_curve();
    ASSERT_NE(static_section_of(*s), nullptr);
    ASSERT_EQ(static_section_of(*s)->content.subkind, dynview::SECTION_STRESS_STRAIN);
    frame->activate(s);

    // The desktop's opener: a script on PATH that notes its argument.
    const fs::path out = testkit::scratch();
    fs::create_directories(out / "bin");
    testkit::write_file(out / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + (out / "opened").string() + "'\n");
    fs::permissions(out / "bin" / "xdg-open", fs::perms::owner_all);
    testkit::EnvGuard env({"PATH"});
    const char* path_now = std::getenv("PATH");
    testkit::EnvGuard::set("PATH", (out / "bin").string() + ":" + (path_now ? path_now : ""));

    // The rows of a table: step, strain, stress (commas or none).
    const auto rows_of = [](const std::string& text, std::size_t skip) {
        std::vector<std::array<double, 3>> rows;
        std::vector<std::string> lines = testkit::lines_of(text);
        for (std::size_t k = skip; k < lines.size(); ++k) {
            std::string line = lines[k];
            std::replace(line.begin(), line.end(), ',', ' ');
            std::array<double, 3> r{};
            std::istringstream in(line);
            in >> r[0] >> r[1] >> r[2];
            rows.push_back(r);
        }
        return rows;
    };
    const auto check_rows = [&](const std::vector<std::array<double, 3>>& rows) {
        ASSERT_EQ(rows.size(), std::size_t(STEPS));
        for (int k = 1; k <= STEPS; ++k) {
            SCOPED_TRACE(k);
            const auto& r = rows[std::size_t(k - 1)];
            EXPECT_EQ(r[0], k);
            // Eight digits of the exponent form.
            EXPECT_NEAR(r[1], strain_of(k, 1), 1e-7 * std::fabs(strain_of(k, 1)));
            EXPECT_NEAR(r[2], stress(k, 1), 1e-7 * std::fabs(stress(k, 1)));
            // Elastic: stress over strain is E.
            EXPECT_NEAR(r[2] / r[1], CANT_E, 0.01 * CANT_E);
        }
    };

    ui::ScriptedAsker script;
    const fs::path table = out / "fibre 2.out";
    script.answer_file(table.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    ASSERT_EQ(script.file_requests().size(), 1u);
    EXPECT_EQ(script.file_requests()[0].filter, "Output of Section data (*.out)|*.out|All files|*.*||");
    EXPECT_TRUE(script.messages().empty());
    check_rows(rows_of(testkit::read_file(table), 0));

    // The stress history of the same fibre, as a CSV table.
    ui::send_message(s->handle(), WM_SECTION_POSITION, 0, 100);
    ASSERT_EQ(static_section_of(*s)->content.subkind, dynview::SECTION_STRESS_HISTORY);
    const fs::path csv = out / "fibre 2.csv";
    script.answer_file(csv.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_CSV));
    EXPECT_EQ(script.file_requests().back().filter, "Output of Section data (*.csv)|*.csv|All files|*.*||");
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(csv));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "応力とひずみの関係");
    EXPECT_EQ(lines[1], "No.ステップ,ひずみ,応力");
    check_rows(rows_of(testkit::read_file(csv), 2));
    for (int k = 0; k < 500 && !fs::exists(out / "opened"); ++k) ui_test::pump_for(10);
    EXPECT_EQ(testkit::read_file(out / "opened"), csv.string());
    EXPECT_TRUE(script.messages().empty());

    // The section's colour map: no table.
    CDynviewView* map = open_section(false);
    const auto [mw, ml] = dynview::EncodeSectionMember(1, 0);
    ui::send_message(map->handle(), WM_SECTION_MEMBER, mw, ml);
    ASSERT_EQ(static_section_of(*map)->content.subkind, dynview::SECTION_COLOUR_MAP);
    frame->activate(map);
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_CSV));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"この画面ではデータの出力はできません。",
                                                           "この画面ではEXCELデータの出力はできません。"}));
    EXPECT_EQ(script.file_requests().size(), 2u);
}

// A printed section window is a page of Statview's: the band with the
// program's title, the case title and the comment; "Stress and Strain of
// Member's Section" with the load factors of the load step, the static
// load and the incremental stages beside the member, the section position
// and the fibre; the section's colour scale in colour printing only.
TEST_F(SectionWindows, APrintedSectionWindowIsAPageWithItsHeadLoadsAndScale)
{
    if (std::system("command -v pdftotext > /dev/null") != 0) GTEST_SKIP() << "pdftotext is not installed";
    open_loaded(true);
    if (HasFatalFailure()) return;
    CDynviewView* s = open_section(false);
    const auto [w, l] = dynview::EncodeSectionMember(1, 0);
    ui::send_message(s->handle(), WM_SECTION_MEMBER, w, l);
    ASSERT_EQ(static_section_of(*s)->content.subkind, dynview::SECTION_COLOUR_MAP);
    frame->activate(s);
    for (int k = 0; k < STEPS; ++k) frame->run_command(ID_STEP_FORWARD);
    ASSERT_EQ(program.clock.current_step, STEPS);
    program.print.comment = "Clamped end, last step";
    const fs::path out = testkit::scratch();
    const auto page_text = [&](int colour, const char* name) {
        program.print.colour_printing = colour;
        ui::PrintableView doc(*s);
        const fs::path pdf = out / (std::string(name) + ".pdf"), txt = out / (std::string(name) + ".txt");
        EXPECT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
        EXPECT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
        return testkit::read_file(txt);
    };
    const std::string colour = page_text(1, "colour"), black = page_text(0, "black");
    std::string title = program.startup.c.title;
    title.erase(title.find_last_not_of(' ') + 1);
    ASSERT_FALSE(title.empty());
    for (const std::string& text : {colour, black}) {
        for (const std::string& expected :
             {std::string("Stress and Strain of Member's Section"), std::string("Static Analysis of 3-D Frame Structures"),
              title, std::string("Clamped end, last step"), std::string(": S1 :"),
              std::string("Static load No,1"), std::string("Parameter for Load Incrimental Method"),
              std::string("The number of member"), std::string("i end of member"),
              std::string("Load step:[")})
            EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
        // A colour map has no fibre line.
        EXPECT_EQ(text.find("The number of fiber"), std::string::npos);
    }
    EXPECT_NE(colour.find("Axial force(Nx/Np)"), std::string::npos) << colour;
    EXPECT_EQ(black.find("Axial force(Nx/Np)"), std::string::npos) << black;

    // On the rendered pages the section's frame stands inside the page's
    // frame (a row through the picture has no ink left or right of the
    // page frame's long lines), and in colour printing the section's dark
    // texts print on white, not on the print fill colour.
    if (ui_test::can_render_pdf()) {
        for (const char* name : {"colour", "black"}) {
            SCOPED_TRACE(name);
            const std::string pdf = (out / (std::string(name) + ".pdf")).string();
            const QImage page = ui_test::rendered_pdf(pdf, 50, 0.0, 0.0, 8.27, 11.69, out, true);
            ASSERT_FALSE(page.isNull());
            const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
            int left = -1, right = -1;   // the page frame: dark over most of the page's height
            for (int x = 0; x < page.width(); ++x) {
                int n = 0;
                for (int y = 0; y < page.height(); ++y) n += dark(x, y);
                if (n > page.height() * 7 / 10) {
                    if (left < 0) left = x;
                    right = x;
                }
            }
            ASSERT_GT(right, left + page.width() / 2);
            const int row = page.height() * 35 / 100;   // through the picture, below the text block
            int inked = 0;
            for (int x = 0; x < page.width(); ++x) {
                if (!dark(x, row)) continue;
                ++inked;
                EXPECT_TRUE(x >= left && x <= right) << "ink at " << x << " outside " << left << ".." << right;
            }
            EXPECT_GT(inked, 2);   // the page frame and the picture's frame
            int fill = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const QRgb ink = page.pixel(x, y);
                    fill += qRed(ink) < 20 && std::abs(qGreen(ink) - 80) < 20 && std::abs(qBlue(ink) - 130) < 20;
                }
            EXPECT_EQ(fill, 0);
        }
    }

    // The picture takes the line widths of "Comments of Graph": a fibre's
    // stress-strain curve with its grid printed with wider lines puts more
    // ink on the page.
    CDynviewView* curve = open_fibre_curve();
    ASSERT_EQ(static_section_of(*curve)->content.subkind, dynview::SECTION_STRESS_STRAIN);
    const auto ink = [&](int width) {
        program.print.colour_printing = 0;
        program.print.members_line_width = width;
        program.print.other_line_width = width;
        ui::PrintableView doc(*curve);
        return statview_test::dark_pixels(ui::print_to_bitmap(doc, 1200, 1700));
    };
    EXPECT_GT(ink(9), ink(1) + 2000);

    // Printed in colour on the paper's white, the curve's grid and axes
    // stay black, as in black and white (one pixel wider in colour), and
    // the curve is red.
    const auto printed = [&](int in_colour) {
        program.print.colour_printing = in_colour;
        program.print.members_line_width = program.print.other_line_width = 1;
        ui::PrintableView doc(*curve);
        return ui::print_to_bitmap(doc, 1200, 1700);
    };
    const ui::Bitmap colour_page = printed(1), black_page = printed(0);
    int red = 0;
    for (int y = 0; y < colour_page.height(); ++y)
        for (int x = 0; x < colour_page.width(); ++x) {
            const ui::Colour px = colour_page.pixel(x, y);
            red += ui::red_of(px) > 200 && ui::green_of(px) < 80 && ui::blue_of(px) < 80;
        }
    EXPECT_GT(red, 100);
    EXPECT_GE(statview_test::dark_pixels(colour_page), statview_test::dark_pixels(black_page) * 9 / 10);
}

TEST_F(SectionWindows, AMemberWithoutSectionsOrWithoutStressesIsSaid)
{
    open({"linr_s", "sry_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    CDynviewView* s = open_section(false);
    ui::ScriptedAsker script;
    // The stresses are not loaded yet: no section data.
    script.answer(ui::IDOK);
    const auto [w, l] = dynview::EncodeSectionMember(1, 0);
    ui::send_message(s->handle(), WM_SECTION_MEMBER, w, l);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"Sorry! No section data"});
    ASSERT_NE(static_section_of(*s), nullptr);
    EXPECT_EQ(static_section_of(*s)->content.subkind, dynview::SECTION_NOTHING);
    // No member 2: nothing to show.
    script.clear();
    script.answer(ui::IDOK);
    const auto [w2, l2] = dynview::EncodeSectionMember(2, 0);
    ui::send_message(s->handle(), WM_SECTION_MEMBER, w2, l2);
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{" 断面応力:部材番号 2 \nこの部材には表示要素は存在しません。"});
}

}  // namespace

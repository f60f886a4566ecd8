// Statview's section windows through its own frame, views, command tables
// and the scripted asker, on a fibre cantilever the static driver runs in
// the test: a section window fed a member shows the section's fibre
// stresses of every load step (the clamped end's against beam theory) and
// names the load step; a stress-strain window fed a fibre shows its
// stress-strain curve from the unloaded origin, its marker on the load
// step, kept at the last one, and one marker only after a repaint; the
// clock moves the picture; the page prints;
// a member without sections, and a window without loaded stresses, say so.
#include <cmath>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "appkit/ui/dc_canvas.h"
#include "dynview/shell/section_messages.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/ui/section_window.h"

namespace {

using namespace statview;
using namespace datafix;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using dialogsfix::STEPS;

int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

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
    CDynviewView* open_section(bool strain)
    {
        CDynviewView* s = open_new_window(program);
        frame->activate(s);
        EXPECT_TRUE(frame->run_command(strain ? ID_NEW_STRESS_STRAIN_WINDOW : ID_NEW_SECTION_WINDOW));
        EXPECT_EQ(s->kind(), KIND_SECTION);
        return s;
    }
    float stress(int step, int value) const
    {
        return program.store.fibre_stress_all[std::size_t((step - 1) * program.model.n_fiber_values + value)];
    }
    float strain(int step, int value) const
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
    CDynviewView* s = open_section(true);
    // Fibre 2 of the clamped end, picked in the structure window.
    const auto [w, l] = dynview::EncodeSectionPoint(1, 1, 2, 0);
    ui::send_message(s->handle(), WM_SECTION_MEMBER, w, l);
    StaticSection* section = static_section_of(*s);
    ASSERT_NE(section, nullptr);
    dynview::SectionContent& sc = section->content;
    ASSERT_EQ(sc.subkind, dynview::SECTION_STRESS_STRAIN);
    ASSERT_EQ(sc.value_rows, STEPS);
    for (int k = 1; k <= STEPS; ++k) {
        EXPECT_EQ(sc.values[std::size_t(k - 1)], stress(k, 1));
        EXPECT_EQ(sc.strains[std::size_t(k - 1)], strain(k, 1));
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

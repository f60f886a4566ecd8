// Statview's wave graph windows through the program's own commands, on a
// cantilever the static driver runs in the test: the node wave (32793) and
// the energy window's work of the load (32848) against beam theory at every
// load step, the
// load-step marker driven by the clock, and the printed pages with the
// parameters of the static analysis, on paper and as a PDF file.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/graph_window.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/ui/dialogs/stress_history_dialog.h"
#include "statview/ui/graph_windows.h"
#include "statview/ui/page_print.h"
#include "statview/ui/result_loaders.h"
#include "statview/ui/structure_picture.h"
#include "platform/recio/recio.h"

namespace {

using namespace statview;
using namespace datafix;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using dialogsfix::STEPS;

// The free end's deflection under the whole load: P L³ / (3 E I).
const double TIP = CANT_P * CANT_L * CANT_L * CANT_L / (3.0 * CANT_E * CANT_I);

std::function<int(ui::Dialog&)> node_two_z()
{
    return [](ui::Dialog& d) {
        d.set_text(1005, "2");
        d.press(1007);
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    };
}

using GraphWindows = dialogsfix::CantileverWindow;

// The texts a printed page of the window writes, in order, with the page
// texts and print settings Statview's graph windows take of the program.
std::vector<std::string> page_texts(Program& p, CDynviewView& v, dynview::GraphWindow& w)
{
    RecordingCanvas c;
    const ui::Size client = v.client_size();
    const auto host = make_graph_host(p);
    dynview::print_graph_page(c, {0, 0, 4800, 6800}, client.cx, client.cy, {}, w.graph(), host->page_texts(),
                              host->print_settings());
    std::vector<std::string> out;
    for (const Drawn& d : c.items)
        if (d.kind == Drawn::label || d.kind == Drawn::box_text) out.push_back(d.text);
    return out;
}

// Where a printed page writes `text`: its x, -1 when it does not.
int x_of(const RecordingCanvas& c, const std::string& text)
{
    for (const Drawn& d : c.items)
        if (d.kind == Drawn::label && d.text == text) return d.x1;
    return -1;
}

bool has(const std::vector<std::string>& texts, const std::string& t)
{
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST_F(GraphWindows, NodeWaveFollowsBeamTheoryAtEveryLoadStep)
{
    open({"disp_s"});
    if (HasFatalFailure()) return;
    load_displacements();
    ui::ScriptedAsker script;
    script.answer_dialog(node_two_z());
    ASSERT_TRUE(frame->run_command(ID_NODE_DISPLACEMENT_WAVE));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    StaticWavePicture* picture = wave_picture_of(*v);
    ASSERT_NE(picture, nullptr);
    const CDynviewwave& g = picture->graph;
    ASSERT_EQ(g.graphKind, 1);
    ASSERT_EQ(g.curves().size(), std::size_t(STEPS));
    EXPECT_NEAR(g.maxY, TIP, 0.05 * TIP);
    for (int k = 1; k <= STEPS; ++k) {
        SCOPED_TRACE(k);
        // Point k - 1 is the displacement after load step k, the last included.
        EXPECT_NEAR(g.curves()[std::size_t(k - 1)] * g.maxY, -TIP * k / STEPS, 0.05 * TIP);
    }

    // The clock's load steps move the marker onto the step's own value.
    program.clock.mode = dynview::CLOCK_TIME;
    for (int s = 1; s <= STEPS; ++s) {
        program.clock.current_step = s;
        program.clock.current_time = float(s);
        v->on_step_changed(v->slot());
        EXPECT_FLOAT_EQ(g.lastMarkedStep, float(s));
        EXPECT_FLOAT_EQ(g.markedValue * g.maxY, g.curves()[std::size_t(s - 1)] * g.maxY);
    }

    // The printed page: the static analysis's parameters at the left, the
    // node at the right, the graph below.
    auto* window = dynamic_cast<dynview::GraphWindow*>(v->content());
    ASSERT_NE(window, nullptr);
    // The comment of the print settings goes on the page.
    program.print.comment = "Cantilever, run A";
    const std::vector<std::string> texts = page_texts(program, *v, *window);
    EXPECT_TRUE(has(texts, "Cantilever, run A"));
    EXPECT_TRUE(has(texts, "Displacement of Node"));
    EXPECT_TRUE(has(texts, "Structure File"));
    EXPECT_TRUE(has(texts, "Static load No,1  "));
    EXPECT_TRUE(has(texts, "Parameter for Load Incrimental Method"));
    EXPECT_TRUE(has(texts, "  4    0.250  0.000 "));
    EXPECT_TRUE(has(texts, "Node number"));
    EXPECT_TRUE(has(texts, ":     2"));
    EXPECT_TRUE(has(texts, "Displacement Wave of Node"));
    EXPECT_TRUE(has(texts, STATIC_PRINT_TITLE));
    // The graph page's band is the structure page's: the program's title
    // at 0.545 of the band's width, right of the divider at 0.54.
    {
        const ui::Rect page{0, 0, 4800, 6800};
        RecordingCanvas graph_page, structure_page;
        const ui::Size client = v->client_size();
        const auto host = make_graph_host(program);
        dynview::print_graph_page(graph_page, page, client.cx, client.cy, {}, window->graph(), host->page_texts(),
                                  host->print_settings());
        draw_page(program, structure_page, page, false);
        const int x = x_of(structure_page, STATIC_PRINT_TITLE);
        ASSERT_GT(x, 0);
        EXPECT_EQ(x_of(graph_page, STATIC_PRINT_TITLE), x);
        const auto verticals = [](const RecordingCanvas& drawn) {
            std::vector<int> xs;
            for (const Drawn& d : drawn.of(Drawn::line))
                if (d.x1 == d.x2) xs.push_back(d.x1);
            return xs;
        };
        const std::vector<int> band = verticals(structure_page), graph = verticals(graph_page);
        for (const int divider : band) EXPECT_NE(std::find(graph.begin(), graph.end(), divider), graph.end()) << divider;
    }

    // The data output writes the displacements as the files hold them,
    // the last load step's on the last line.
    const fs::path out = dir / "node wave.out";
    script.answer_file(out.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    EXPECT_TRUE(script.messages().empty());
    std::ifstream table(out);
    std::string line, last;
    while (std::getline(table, line))
        if (line.find_first_not_of(" \r") != std::string::npos) last = line;
    ASSERT_FALSE(last.empty());
    EXPECT_NEAR(std::stod(last.substr(last.find_last_of(' ') + 1)), -TIP, 0.05 * TIP);

    ui::PrintableView doc(*v);
    const fs::path pdf = dir / "node wave.pdf";
    ASSERT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
}

TEST_F(GraphWindows, EnergyWindowShowsTheWorkOfTheLoadStepByStep)
{
    open({"disp_s", "engy_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    ASSERT_TRUE(frame->run_command(ID_ENERGY_WINDOW));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->picture_kind, GRAPH_ENERGY);
    EXPECT_EQ(v->caption_text(), "  Time History Graph of Energy");
    StaticWavePicture* picture = wave_picture_of(*v);
    ASSERT_NE(picture, nullptr);
    const CDynviewwave& g = picture->graph;
    ASSERT_EQ(g.graphKind, 11);
    ASSERT_EQ(g.curves().size(), std::size_t(3 * STEPS));
    for (int k = 1; k <= STEPS; ++k) {
        SCOPED_TRACE(k);
        // The work of S1 (row 1) as the solver sums it, each increment of
        // the tip's travel δ / N under the load of its end, i P / N:
        // P δ k (k + 1) / (2 N²) after load step k.
        const double work = CANT_P * TIP * k * (k + 1) / (2.0 * STEPS * STEPS);
        EXPECT_NEAR(g.curves()[std::size_t(STEPS + k - 1)], work, 0.05 * work);
        // The strain energy (row 0) the member stores: ½ P δ at the load's
        // share k / N, P δ k² / (2 N²).
        const double energy = CANT_P * TIP * k * k / (2.0 * STEPS * STEPS);
        EXPECT_NEAR(g.curves()[std::size_t(k - 1)], energy, 0.05 * energy);
    }
    EXPECT_NEAR(g.maxY, CANT_P * TIP * (STEPS + 1) / (2.0 * STEPS), 0.05 * CANT_P * TIP);
    auto* window = dynamic_cast<dynview::GraphWindow*>(v->content());
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> texts = page_texts(program, *v, *window);
    EXPECT_TRUE(has(texts, "Energy of Structure"));
    EXPECT_TRUE(has(texts, "1: ひずみエネルギー　  Ｖ"));
}

// Cuts a run's files to their first `written` load steps, as a run stopped
// there leaves them: the text files by line, disp_s by its records (one of
// three reals per node and step).
void stop_run_after(const fs::path& dir, int written, int nodes)
{
    for (const char* text : {"pd_s.dat", "engy_s.dat"}) {
        std::ifstream in(dir / text, std::ios::binary);
        std::string kept, line;
        for (int k = 0; k < written && std::getline(in, line); ++k) kept += line + "\n";
        in.close();
        write_file(dir / text, kept);
    }
    std::vector<std::array<float, 3>> records;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Read;
    recio::open(90, (dir / "disp_s.dat").string(), o);
    std::array<float, 3> r{};
    while (records.size() < std::size_t(written * nodes) && recio::try_read_record(90, r).ok()) records.push_back(r);
    recio::close(90);
    ASSERT_EQ(records.size(), std::size_t(written * nodes));
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(90, (dir / "disp_s.dat").string(), o);
    for (const auto& k : records) recio::write_record(90, k);
    recio::close(90);
}

// A run that stopped at load step 2 of 4: the start-up says so once and
// every graph ends at step 2 with the values the files hold, no zeros
// after them; the load-displacement curve's last point is the tip's
// deflection at half the load.
TEST_F(GraphWindows, StoppedRunIsDrawnToItsLastWrittenStep)
{
    run_cantilever(dir, STEPS, {"disp_s", "pd_s", "engy_s"});
    ASSERT_FALSE(HasFatalFailure());
    stop_run_after(dir, 2, 2);
    ASSERT_FALSE(HasFatalFailure());
    program.startup = load();
    ASSERT_EQ(program.startup.status, 0);
    ASSERT_EQ(program.startup.messages.size(), 1u);
    EXPECT_EQ(program.startup.messages[0],
              "The analysis stopped at load step 2 of 4: the windows show the 2 steps written.");
    EXPECT_EQ(program.model.n_result_steps, 2);
    frame = std::make_unique<statview::CMainFrame>(program);
    v = statview::open_new_window(program);
    frame->activate(v);

    ui::ScriptedAsker script;
    ASSERT_TRUE(frame->run_command(ID_ENERGY_WINDOW));
    const StaticWavePicture* energy = wave_picture_of(*v);
    ASSERT_NE(energy, nullptr);
    ASSERT_EQ(energy->graph.curves().size(), 3u * 2u);
    // Strain energy (row 0) and the work of S1 (row 1) after step 2.
    EXPECT_NEAR(energy->graph.curves()[1], CANT_P * TIP * 4 / (2.0 * 16), 0.05 * CANT_P * TIP / 8);
    EXPECT_NEAR(energy->graph.curves()[3], CANT_P * TIP * 6 / (2.0 * 16), 0.05 * CANT_P * TIP / 8);

    // The displacements as a structure window loads them, through the
    // progress dialog: two steps, and nothing more to say.
    CDynviewView* w = statview::open_new_window(program);
    frame->activate(w);
    script.answer_dialog([](ui::Dialog&) {
        for (int k = 0; k < 100; ++k) QCoreApplication::processEvents();
        return ui::IDOK;
    });
    ASSERT_EQ(statview::load_displacements(program), statview::DisplacementLoad::loaded);
    EXPECT_EQ(program.store.steps_loaded, 2);
    program.store.disp_loaded = true;
    w->loaded_steps = program.store.steps_loaded;
    script.answer_dialog(node_two_z());
    ASSERT_TRUE(frame->run_command(ID_LOAD_DISPLACEMENT));
    const StaticWavePicture* curve = wave_picture_of(*w);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->graph.curves().size(), 2u);
    EXPECT_NEAR(curve->graph.curves()[1] * curve->graph.maxY, -TIP / 2, 0.05 * TIP);
    EXPECT_TRUE(script.messages().empty());
}

// Without load factor or work files the start-up cannot tell: the
// displacements' load says it once, and the clock ends at step 2.
TEST_F(GraphWindows, StoppedRunWithDisplacementsOnlyIsToldAtTheirLoad)
{
    run_cantilever(dir, STEPS, {"disp_s", "pd_s", "engy_s"});
    ASSERT_FALSE(HasFatalFailure());
    stop_run_after(dir, 2, 2);
    ASSERT_FALSE(HasFatalFailure());
    std::string ctl = read_file(dir / "case.ctl");
    for (const char* kind : {" ||pd_s", " ||engy_s"}) {
        const std::size_t at = ctl.find(kind);
        ASSERT_NE(at, std::string::npos) << kind;
        ctl[at] = '|';   // no longer readable
    }
    write_file(dir / "case.ctl", ctl);
    program.startup = load();
    ASSERT_EQ(program.startup.status, 0);
    EXPECT_TRUE(program.startup.messages.empty());
    EXPECT_EQ(program.model.n_result_steps, 4);
    frame = std::make_unique<statview::CMainFrame>(program);
    ui::ScriptedAsker script;
    const auto progress = [](ui::Dialog&) {
        for (int k = 0; k < 100; ++k) QCoreApplication::processEvents();
        return ui::IDOK;
    };
    script.answer_dialog(progress);
    script.answer(ui::IDOK);
    ASSERT_EQ(statview::load_displacements(program), statview::DisplacementLoad::loaded);
    EXPECT_EQ(program.store.steps_loaded, 2);
    EXPECT_EQ(program.model.n_result_steps, 2);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "The analysis stopped at load step 2 of 4: the windows show the 2 steps written.");
    // A second load says nothing more.
    script.answer_dialog(progress);
    ASSERT_EQ(statview::load_displacements(program), statview::DisplacementLoad::loaded);
    EXPECT_EQ(script.messages().size(), 1u);
}

TEST_F(GraphWindows, EnergyWithoutItsFileIsRefused)
{
    open({"disp_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_ENERGY_WINDOW));
    EXPECT_EQ(script.messages(), std::vector<std::string>{" Sorry! System did not open this file.\n"
                                                          "\"engy_s\" is not given to read in this case"});
    EXPECT_EQ(v->kind(), -1);
}

int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

TEST_F(GraphWindows, MemberStressWavesCarryTheClampedEndMoment)
{
    open({"disp_s", "stsp_s"});
    if (HasFatalFailure()) return;
    load_displacements();
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    ASSERT_EQ(load_structure_result(program, StructureResult::member_results, STEPS), LoadEnd::loaded);
    program.store.spring_loaded = true;
    // Dialog "Stress of spring": member 1, its left end, the stress waves
    // in forces.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_HISTORY_MEMBER, "1");
        d.press(IDC_HISTORY_POSITION);
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_SPRING_STRESS_HISTORY));
    EXPECT_TRUE(script.messages().empty());
    StaticStressPicture* picture = stress_picture_of(*v);
    ASSERT_NE(picture, nullptr);
    dynview::CDynviewwave& g = picture->graph;
    ASSERT_EQ(g.graph_kind, 2);
    ASSERT_EQ(g.curve().size(), std::size_t(4 * STEPS));
    const double moment = CANT_P * CANT_L;
    for (int k = 1; k <= STEPS; ++k) {
        SCOPED_TRACE(k);
        // My at the clamped end after load step k: P L k / N.
        EXPECT_NEAR(std::fabs(g.curve()[std::size_t(2 * STEPS + k - 1)]), moment * k / STEPS, 0.05 * moment);
    }
    EXPECT_NEAR(g.curve_max[1], moment, 0.05 * moment);
    EXPECT_FLOAT_EQ(g.max_value, g.curve_max[1]);   // the output's maximum: the largest force

    // The marker of load step s on the plotted Nx curve at s.
    program.clock.mode = dynview::CLOCK_TIME;
    program.clock.current_step = 2;
    program.clock.current_time = 2.0f;
    v->on_step_changed(v->slot());
    EXPECT_FLOAT_EQ(g.marker_time, 2.0f);
    EXPECT_FLOAT_EQ(g.marker_x, g.curve()[std::size_t(STEPS + 1)]);

    auto* window = dynamic_cast<dynview::GraphWindow*>(v->content());
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> texts = page_texts(program, *v, *window);
    EXPECT_TRUE(has(texts, "Stresses Histor of Member"));
    EXPECT_TRUE(has(texts, "Number of Menber"));
    EXPECT_TRUE(has(texts, ": Left"));
    EXPECT_TRUE(has(texts, "断面力の履歴"));
}

TEST_F(GraphWindows, StoryShearNeedsResultsAndStoryMembers)
{
    open({"disp_s", "stsp_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    // Each refusal says what is to be loaded first and where.
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR));
    load_displacements();
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR));
    script.answer_dialog(let_it_load);
    ASSERT_EQ(load_structure_result(program, StructureResult::member_results, STEPS), LoadEnd::loaded);
    program.store.spring_loaded = true;
    // Story 1 of a cantilever whose member numbers name no story.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR));
    const std::string members_first =
        "\nThe member results are not loaded: in a structure window, choose Properties of Window and show "
        "plastic hinges, member colours or a member graph, which loads them; then try again.";
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{
                  "Sorry! System cannot excute this option. "
                  "\nThe displacements of the load steps are not loaded: open a Structure Window first." +
                      members_first,
                  "Sorry! System cannot excute this option. " + members_first,
                  "Error! The required members did not find in the structure. ",
              }));
    EXPECT_EQ(v->kind(), -1);
}

}  // namespace

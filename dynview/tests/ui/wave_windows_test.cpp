// The wave, static-load and energy windows on the example frame after its
// time-history run, through Dynview's own frame, views, command tables and
// dialogs: each window opened by its command, drawn where its data say,
// its marker moved by the clock's steps, printed, and set through its
// dialogs answered by the scripted asker.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "appkit/tests/logic/recording_canvas.h"
#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/frame/print_frame.h"
#include "presenter/graphs/history_curves.h"
#include "presenter/graphs/print_page.h"
#include "presenter/section/axis_range.h"
#include "presenter/shell/case_step_files.h"
#include "presenter/ui/dialogs/wave_dialogs.h"
#include "presenter/ui/graph_window.h"
#include "presenter/ui/wave_windows.h"
#include "dynview/ui/mode_window.h"

namespace {

using namespace dynview;
namespace fs = std::filesystem;
using dynview_test::CaseProgram;
using dynview_test::case_copy;
using dynview_test::table_rows;

// The kinetic energy of record j of the energy file the tests write: a
// peak of 50 every 20 records.
double kinetic(int j)
{
    const double s = std::sin(2.0 * 3.14159265358979 * j / 20.0);
    return 50.0 * s * s;
}

const fs::path& example_results()
{
    static testkit::TempDir base(testkit::reachable_base(), "frame3-waves");
    static const fs::path dir = [] {
        const fs::path d = base.path() / "frame3";
        fs::create_directories(d);
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
        dynview_test::run_solver(d, VARDO_MODESOLVE, 6);
        dynview_test::run_solver(d, VARDO_STEPSOLVE, 7);
        dynview_test::let_results_be_read(d / "frame3.ctl");
        // The energy history as a solver that records it writes it: a
        // leading value and six energies a record.
        std::string energy;
        for (int j = 0; j < 80; ++j) {
            const double e[6] = {kinetic(j), 2.0 * j, 30.0, 4.0 * j, 0.0, 2.0 * j};
            char line[160];
            std::snprintf(line, sizeof line, "%d %g %g %g %g %g %g\n", j, e[0], e[1], e[2], e[3], e[4], e[5]);
            energy += line;
        }
        testkit::write_file(d / "engy_d.dat", energy);
        dynview_test::let_results_be_read(d / "frame3.ctl", {"||engy_d||"});
        return d;
    }();
    return dir;
}

// The example's X wave as its file holds it: the time step and the values.
struct WaveFile {
    float dt = 0.0f;
    std::vector<float> values;
};
WaveFile read_wave(const fs::path& path)
{
    std::istringstream in(testkit::read_file(path));
    std::string title;
    std::getline(in, title);
    WaveFile w;
    int n = 0;
    in >> n >> w.dt;
    w.values.resize(std::size_t(n));
    for (float& v : w.values) in >> v;
    return w;
}

// The ground acceleration of a wave at time t as the solvers drive the
// structure with it (in the file's unit): 0 up to t1, sample k (from 1)
// at t1 + k dt, rising from 0 at t1 to the first sample, linear between
// samples, the last held.
float ground_at(const WaveFile& w, float t1, float t)
{
    const double tau = double(t) - double(t1), d = w.dt;
    if (tau <= 0.0 || w.values.empty()) return 0.0f;
    const long k = long(tau / d);
    const std::size_t n = w.values.size();
    if (k < 1) return float(w.values[0] * tau / d);
    if (std::size_t(k) >= n) return w.values[n - 1];
    const double a = w.values[std::size_t(k - 1)], b = w.values[std::size_t(k)];
    return float(a + (b - a) * (tau - double(k) * d) / d);
}

// A desktop opener on PATH for the spreadsheet commands: it notes the
// file it was asked to open in `noted`, and PATH comes back afterwards.
struct FakeOpener {
    explicit FakeOpener(const fs::path& dir) : noted(dir / "opened")
    {
        const fs::path bin = dir / "bin";
        fs::create_directories(bin);
        testkit::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted.string() + ".tmp' && /bin/mv '" +
                                                 noted.string() + ".tmp' '" + noted.string() + "'\n");
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        old = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin.string() + ":" + old).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", old.c_str(), 1); }
    // The path the opener was given, once it has run.
    std::string opened() const
    {
        for (int k = 0; k < 200 && !fs::exists(noted); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fs::exists(noted) ? testkit::read_file(noted) : std::string();
    }
    fs::path noted;
    std::string old;
};

struct WaveWindows : testing::Test {
    void SetUp() override
    {
        const fs::path& dir = example_results();
        ASSERT_TRUE(fs::exists(dir / "disp_d.out"));
        setenv("TMP", dir.string().c_str(), 1);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        ASSERT_EQ(program.startup.status, 0);
        program.files = case_step_files(program.startup);
        frame = std::make_unique<CMainFrame>(program);
    }
    void TearDown() override
    {
        frame.reset();
        int status = 0;
        std::string message;
        close_startup_case(program.startup, status, message);
    }
    // A new window of the client size the pictures below are checked in.
    CDynviewView* window(int width = 650, int height = 440)
    {
        CDynviewView* v = open_new_window(program);
        v->resize(width, height);
        frame->activate(v);
        return v;
    }
    // The window's screen picture on its own backing image.
    static void paint(CDynviewView* v)
    {
        auto dc = v->get_dc();
        v->on_draw(*dc);
    }
    static ui::Colour at(const CDynviewView* v, int x, int y)
    {
        const QRgb c = v->backing().pixel(x, y);
        return ui::rgb(qRed(c), qGreen(c), qBlue(c));
    }

    Program program;
    std::unique_ptr<CMainFrame> frame;
};

constexpr ui::Colour CURVE = ui::rgb(0, 0, 200);

bool dark(ui::Colour c)
{
    return ui::red_of(c) < 110 && ui::green_of(c) < 110 && ui::blue_of(c) < 110;
}

// The curve runs through the file's values: the pixel of a sample taken
// half-way up the record's peak, and of the peak itself with nothing of the
// curve beyond it, laid out as the graph's frame says (x0 40, W = w - 50,
// H = (h - 40) / 2 about y0 = H + 20, the first-step time as zeros before
// the wave, sample k at t1 + k dt, the value axis AXIS_RANGE of the maximum
// acceleration).
TEST_F(WaveWindows, InputWaveDrawsTheFileAndItsMarkerFollowsTheClock)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_INPUT_WAVE_X));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->display_mode, 0);
    EXPECT_EQ(v->title(), "   Earthquake Wave of X Direction");
    const std::string status = v->status_text();
    EXPECT_EQ(status.rfind(" 水平入射角度（ｘ方向）:   0.00度  [", 0), 0u) << status;
    EXPECT_NE(status.find("Example ground acceleration, made-up two-tone record (gal)"), std::string::npos);
    ASSERT_NE(dynamic_cast<GraphWindow*>(v->content()), nullptr);

    const WaveFile wave = read_wave(example_results() / "groundx.wav");
    const DynResultStore& s = program.store;
    const int lead = int(s.first_step_time / wave.dt);
    const int n = lead + int(wave.values.size());
    float peak = 0.0f;
    std::size_t top = 0;
    for (std::size_t i = 0; i < wave.values.size(); ++i)
        if (std::fabs(wave.values[i]) > peak) peak = std::fabs(wave.values[top = i]);
    const float acceleration = s.wave_max_acceleration[0];
    // The caption gives the case's maximum acceleration with the sign of
    // the file's largest sample, as a node wave's caption does.
    auto* picture = dynamic_cast<WavePicture*>(&static_cast<GraphWindow*>(v->content())->graph());
    ASSERT_NE(picture, nullptr);
    char caption[96];
    std::snprintf(caption, sizeof caption, " Maximum Acceleration:[%6.1f]gal ",
                  double(wave.values[top] < 0.0f ? -acceleration : acceleration));
    EXPECT_EQ(picture->graph.WaveCaption(), caption);
    float M = 0.0f, S = 0.0f;
    AXIS_RANGE(acceleration, M, S);
    const int W = 600, H = 200, x0 = 40, y0 = 220;
    const float p = float(W) / float(n);
    // File value i (from 0) is sample i + 1: at t1 + (i + 1) dt, point lead + i + 1.
    auto x_of = [&](std::size_t i) { return x0 + int(float(lead + int(i) + 1) * p); };
    auto y_of = [&](float value) { return y0 - int(value / peak * (float(H) / M * acceleration)); };

    paint(v);
    std::size_t mid = 0;
    while (std::fabs(wave.values[mid]) < 0.5f * peak) ++mid;
    EXPECT_EQ(at(v, x_of(mid), y_of(wave.values[mid])), CURVE);
    EXPECT_EQ(at(v, x_of(top), y_of(wave.values[top])), CURVE);
    const int beyond = wave.values[top] > 0 ? -3 : 3;
    EXPECT_NE(at(v, x_of(top), y_of(wave.values[top]) + beyond), CURVE);
    // Before the wave the curve lies on the time axis.
    EXPECT_EQ(at(v, x0 + int(float(lead / 2) * p), y0), CURVE);

    // The clock's first step repaints the graph and puts the marker at the
    // wave's value at that time; the next step takes it away again, leaving
    // the graph as it was painted, and puts it at its own time.
    const QImage clean = v->backing().copy();
    auto marked = [&](int x, int y) {
        int changed = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) changed += v->backing().pixel(x + dx, y + dy) != clean.pixel(x + dx, y + dy);
        return changed;
    };
    auto value_at = [&](float t) {
        return ground_at(wave, s.first_step_time, t) / peak * acceleration;
    };
    ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    const float t1 = program.clock.current_time;
    const int mx = x0 + int(t1 * p / wave.dt), my = y0 - int(value_at(t1) * (float(H) / M));
    EXPECT_GE(marked(mx, my), 8);
    ASSERT_TRUE(frame->run_command(ID_TEN_STEPS_FORWARD));
    const float t2 = program.clock.current_time;
    ASSERT_GT(t2, s.first_step_time);   // on the wave itself now
    EXPECT_EQ(marked(mx, my), 0);
    const int nx = x0 + int(t2 * p / wave.dt), ny = y0 - int(value_at(t2) * (float(H) / M));
    EXPECT_GE(marked(nx, ny), 8);
    EXPECT_TRUE(script.messages().empty());

    // The window's data written out: a row a point, the zeros of the lead
    // and then the file's values scaled to the case's maximum acceleration,
    // as the analysis takes them, row k at k dt: sample k at t1 + k dt.
    const fs::path out = testkit::scratch() / "input wave.out";
    script.answer_file(out.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    EXPECT_TRUE(script.messages().empty());
    const auto rows = table_rows(out, 2);
    ASSERT_EQ(rows.size(), std::size_t(n));
    // Headed as what the rows hold: accelerations in gal.
    const std::vector<std::string> head = testkit::lines_of(testkit::read_file(out));
    ASSERT_GE(head.size(), 2u);
    EXPECT_EQ(head[0], ui::pick("入力地震波の出力", "Output of the input earthquake wave"));
    EXPECT_EQ(head[1], ui::pick("N.ステップ,T(sec),加速度(gal)", "N.Step,T(sec),Acceleration(gal)"));
    for (std::size_t i = 0; i < wave.values.size(); i += 37) {
        const auto& r = rows[std::size_t(lead) + i];
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0], double(lead + int(i) + 1));
        EXPECT_NEAR(r[1], double(lead + int(i) + 1) * wave.dt, 1e-6);
        EXPECT_NEAR(r[2], wave.values[i] / peak * acceleration, 1e-5 * acceleration) << i;
    }
    EXPECT_EQ(rows.front()[2], 0.0);
}

// The ground motion shown is the one that drives the response: at every
// stored step, node 19's absolute minus relative X acceleration (absa_d,
// acc_d, read by the node-wave command) equals the input wave's value at
// that step's time, on the window and in its export; the export's time
// column is each row's k dt, 5.0 s at row 500.
TEST_F(WaveWindows, GroundMotionShownIsTheOneThatDrivesTheResponse)
{
    ui::ScriptedAsker script;
    window();
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    for (int response : {2, 3}) {   // relative, absolute acceleration
        window();
        script.answer_dialog([response](ui::Dialog& d) {
            d.set_text(IDC_NODE_NUMBER, "19");
            d.press(IDC_NODE_DIRECTION);
            d.press(IDC_NODE_RESPONSE + response);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        script.answer_dialog(dynview_test::let_it_load);
        ASSERT_TRUE(frame->run_command(ID_NODE_WAVE));
    }
    ASSERT_TRUE(script.messages().empty()) << script.messages()[0];
    const DynResultStore& s = program.store;
    ASSERT_EQ(s.node_absolute_acceleration.size(), s.node_relative_acceleration.size());
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_INPUT_WAVE_X));
    auto* picture = dynamic_cast<WavePicture*>(&static_cast<GraphWindow*>(v->content())->graph());
    ASSERT_NE(picture, nullptr);
    const CDynviewwave& g = picture->graph;
    const fs::path out = testkit::scratch() / "ground.csv";
    const FakeOpener opener(testkit::scratch());
    script.answer_file(out.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_TO_SPREADSHEET));
    ASSERT_TRUE(script.messages().empty()) << script.messages()[0];
    const auto rows = table_rows(out, 2);
    const WaveFile wave = read_wave(example_results() / "groundx.wav");
    // The export's rows are the wave's own steps; a stored step of k
    // analysis steps of 0.01 s falls on row k of a wave of 0.01 s.
    ASSERT_FLOAT_EQ(wave.dt, s.time_step);
    const int per = s.output_step_interval;
    int checked = 0;
    for (int k = 1; k <= s.stored_step_count; ++k) {
        const float t = stored_step_time(s, k);
        const std::size_t at = std::size_t(k - 1) * s.node_step_size() + 3 * 18;   // node 19, X
        const double ground = double(s.node_absolute_acceleration[at]) - double(s.node_relative_acceleration[at]);
        SCOPED_TRACE(testing::Message() << "t = " << t);
        EXPECT_NEAR(g.ValueAtTime(t) * g.max_value, ground, 2e-3 + 2e-5 * std::fabs(ground));
        const std::size_t row = std::size_t(k * per - 1);
        ASSERT_LT(row, rows.size());
        EXPECT_NEAR(rows[row][1], double(k) * 0.1, 1e-12);   // k stored steps of 0.1 s
        EXPECT_NEAR(rows[row][2], ground, 2e-3 + 2e-5 * std::fabs(ground));
        ++checked;
    }
    EXPECT_EQ(checked, 50);   // 5 s of run, a step stored every 0.1 s
    // The reading: node 19 at 1.50 s, absa_d - acc_d = -175.9688 gal,
    // the 50th sample of the record scaled to 300 gal.
    EXPECT_NEAR(g.ValueAtTime(1.5f) * g.max_value, -175.9688, 2e-3);
    float peak = 0.0f;
    for (float a : wave.values) peak = std::max(peak, std::fabs(a));
    EXPECT_NEAR(wave.values[49] / peak * s.wave_max_acceleration[0], -175.9688, 2e-3);
    const std::string text = testkit::read_file(out);
    EXPECT_NE(text.find("   500,  0.50000000E+01,"), std::string::npos);
    EXPECT_NE(text.find("   150,  0.15000000E+01,"), std::string::npos);
    EXPECT_NE(text.find("    30,  0.30000000E+00,"), std::string::npos);
}

// The data output of a window starts on a name of its own in the file
// dialog, and a chosen file of the case (a result, the case control file)
// is replaced only when the user says Yes to the question naming it.
TEST_F(WaveWindows, DataOutputAsksBeforeReplacingAFileOfTheCase)
{
    const fs::path dir = case_copy("export-over-results");
    CaseProgram c(dir);
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(c.program);
    c.frame->activate(v);
    ASSERT_TRUE(c.frame->run_command(ID_INPUT_WAVE_X));
    const std::string disp = testkit::read_file(dir / "disp_d.out");
    struct Case { fs::path file; const char* kind; int answer; bool written; };
    const Case cases[] = {
        {dir / "disp_d.out", "disp_d", ui::IDNO, false},
        {dir / "frame3.ctl", "case control file", ui::IDNO, false},
        {dir / "." / "stsp_d.out", "stsp_d", ui::IDNO, false},   // the same file by another name
        {dir / "wave_data.out", nullptr, 0, true},                // none of the case's: no question
        {dir / "disp_d.out", "disp_d", ui::IDYES, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file.string());
        script.clear();
        const std::string before = fs::exists(k.file) ? testkit::read_file(k.file) : std::string();
        script.answer_file(k.file.string());
        if (k.kind) script.answer(k.answer);
        ASSERT_TRUE(c.frame->run_command(ID_OUTPUT_WAVE_DATA));
        ASSERT_EQ(script.file_requests().size(), 1u);
        EXPECT_EQ(script.file_requests()[0].name, "wave_data.out");
        ASSERT_EQ(script.messages().size(), k.kind ? 1u : 0u);
        if (k.kind) {
            EXPECT_NE(script.messages()[0].find(k.file.string()), std::string::npos) << script.messages()[0];
            EXPECT_NE(script.messages()[0].find(k.kind), std::string::npos)
                << script.messages()[0];
        }
        const std::string after = testkit::read_file(k.file);
        if (k.written) EXPECT_EQ(after.rfind(ui::pick("入力地震波の出力", "Output of the input earthquake wave"), 0), 0u);
        else EXPECT_EQ(after, before);
    }
    EXPECT_NE(testkit::read_file(dir / "disp_d.out"), disp);
}

// The Fourier spectrum of the input wave, written as a CSV table that the
// spreadsheet is asked to open: its head line names dt, the rows, the axis,
// N and df = 1 / (N dt); each row the frequency (i - 1) df and the raw and
// windowed spectrum the window draws.
TEST_F(WaveWindows, FourierSpectrumIsWrittenForTheSpreadsheet)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_INPUT_WAVE_X));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(script.messages().empty()) << script.messages()[0];
    EXPECT_EQ(v->display_mode, 1);
    const std::vector<float>* spectrum = spectrum_values(*v);
    ASSERT_NE(spectrum, nullptr);
    const std::size_t N = spectrum->size() / 2;
    ASSERT_GE(N, 64u);

    const fs::path dir = testkit::scratch() / "spectrum";
    fs::create_directories(dir);
    const FakeOpener opener(dir);
    const fs::path out = dir / "spectrum.csv";
    script.answer_file(out.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_TO_SPREADSHEET));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(opener.opened(), out.string());
    std::istringstream head_line(testkit::read_file(out));
    std::string head;
    std::getline(head_line, head);
    // The title, then its numbers after the first separator.
    head = head.substr(head.find(','));
    for (char& c : head)
        if (c == ',') c = ' ';
    std::istringstream items(head);
    double dt = 0.0, rows_shown = 0.0, axis = 0.0, n_fft = 0.0, df = 0.0;
    items >> dt >> rows_shown >> axis >> n_fft >> df;
    const WaveFile wave = read_wave(example_results() / "groundx.wav");
    EXPECT_NEAR(dt, wave.dt, 5e-4);
    EXPECT_EQ(n_fft, double(N));
    EXPECT_NEAR(df, 1.0 / (double(N) * wave.dt), 5e-4);
    const auto rows = table_rows(out, 2);
    ASSERT_EQ(rows.size(), std::size_t(rows_shown));
    ASSERT_GE(rows.size(), 10u);
    for (std::size_t i = 1; i < rows.size(); i += 7) {
        ASSERT_EQ(rows[i].size(), 3u);
        if (axis == 1.0) {
            EXPECT_NEAR(rows[i][0], double(i) / (double(N) * wave.dt), 1e-4 * (1.0 + double(i)));
        }
        EXPECT_NEAR(rows[i][1], (*spectrum)[i], 1e-6 * (1.0 + std::fabs((*spectrum)[i])));
        EXPECT_NEAR(rows[i][2], (*spectrum)[N + i], 1e-6 * (1.0 + std::fabs((*spectrum)[N + i])));
    }
}

// A wave the case does not use, or a node outside the model, leaves the
// window as it was with the message of the case; a response that is not
// loaded is refused.
TEST_F(WaveWindows, WaveCommandsRefuseWhatTheCaseDoesNotHave)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_INPUT_WAVE_Y));
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_GROUND_DISPLACEMENT_UD));
    // Displacements not loaded yet.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_NODE_NUMBER, "7");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_NODE_WAVE));
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_NODE_NUMBER, "25");   // the frame has 24 nodes
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_NODE_WAVE));
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{"Sorry! System cannot open this Y direction earthquake file.",
                                        "Sorry! System cannot open this UD direction earthquake file.",
                                        "Sorry! System cannot excute this option. \nThe wave of a node needs "
                                        "the displacements: open a Structure Window first, which loads them.",
                                        "Error! Input node data error. "}));
    EXPECT_EQ(v->slot(), 0);
    EXPECT_EQ(v->content(), nullptr);
}

// The ground displacement asks for the filter's cut period, shown from the
// program's cut frequency (0.5 rad/s: 12.5664 s); the entered period sets
// it. Cancel leaves the window and the frequency alone.
TEST_F(WaveWindows, GroundDisplacementTakesTheCutPeriodFromItsDialog)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    std::string shown;
    script.answer_dialog([&](ui::Dialog& d) {
        shown = d.text(IDC_CUT_PERIOD);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_GROUND_DISPLACEMENT_X));
    ASSERT_TRUE(ui::parse_real(shown).has_value()) << shown;
    EXPECT_NEAR(*ui::parse_real(shown), 12.5664, 1e-4);
    EXPECT_EQ(v->slot(), 0);
    EXPECT_FLOAT_EQ(program.store.low_cut, 0.5f);

    // A period of 0 would divide the frequency by zero: refused, the
    // dialog stays open.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_CUT_PERIOD, "0");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(IDC_CUT_PERIOD, "10");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_GROUND_DISPLACEMENT_X));
    EXPECT_FLOAT_EQ(program.store.low_cut, 0.6283185f);
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->title(), "   Earthquake Wave of X Direction");
    auto* graph = dynamic_cast<WavePicture*>(&static_cast<GraphWindow*>(v->content())->graph());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->graph.quantity, 5);
    EXPECT_GT(graph->graph.max_value, 0.0f);
    EXPECT_EQ(script.messages().size(), 1u);   // the refused period's message
}

// The node wave of a loaded response: the node's X displacement of every
// stored step, each step one point.
TEST_F(WaveWindows, NodeWaveDrawsTheNodesDisplacementOfEveryStep)
{
    ui::ScriptedAsker script;
    CDynviewView* structure = window();
    script.answer_dialog([](ui::Dialog&) {
        QCoreApplication::processEvents();
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_TRUE(program.loaded.displacements);
    (void)structure;

    program.node_memory.count = 1;
    program.node_memory.items[0] = 19;
    CDynviewView* v = window();
    std::string offered;
    script.answer_dialog([&](ui::Dialog& d) {
        offered = d.text(IDC_NODE_NUMBER);
        d.press(IDC_NODE_DIRECTION);   // X
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_NODE_WAVE));
    EXPECT_EQ(offered, "19");   // the last node of the memory
    EXPECT_EQ(program.node_memory.count, 0);
    EXPECT_EQ(v->title(), "   Displacement Wave of Node");
    EXPECT_EQ(v->status_text(), " Displacement wave (Point No. 19  : X direction)");

    const DynResultStore& s = program.store;
    const int n = s.stored_step_count;
    std::vector<float> x(std::size_t(n), 0.0f);
    float peak = 0.0f;
    for (int k = 0; k < n; ++k) {
        x[std::size_t(k)] = s.node_displacement[std::size_t(k) * s.node_step_size() + 3 * 18];
        peak = std::max(peak, std::fabs(x[std::size_t(k)]));
    }
    ASSERT_GT(peak, 0.0f);
    float M = 0.0f, S = 0.0f;
    AXIS_RANGE(peak, M, S);
    const int W = 600, H = 200, x0 = 40, y0 = 220;
    const float p = float(W) / float(n);
    paint(v);
    int checked = 0;
    for (int k = 1; k + 1 < n; k += n / 7) {
        // Stored step k + 1 at its time, (k + 1) intervals.
        const int px = x0 + int(float(k + 1) * p), py = y0 - int(x[std::size_t(k)] / peak * (float(H) / M * peak));
        EXPECT_EQ(at(v, px, py), CURVE) << "step " << k;
        ++checked;
    }
    EXPECT_GE(checked, 5);
    EXPECT_TRUE(script.messages().empty());
}

// A node wave names what it shows: the title its response, the caption the
// largest value of the node's history with its sign (node 19's X velocity
// peaks at a negative value); before any choice the dialog offers the node
// and direction of the largest displacement of the stored steps, not a
// support.
TEST_F(WaveWindows, NodeWaveNamesItsResponseAndItsSignedPeak)
{
    ui::ScriptedAsker script;
    window();
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    const DynResultStore& s = program.store;
    // The displacement of largest magnitude over the stored steps, from the store.
    std::size_t top = 0;
    for (std::size_t i = 0; i < std::size_t(s.stored_step_count) * s.node_step_size(); ++i)
        if (std::fabs(s.node_displacement[i]) > std::fabs(s.node_displacement[top])) top = i;
    const int top_node = int(top % s.node_step_size()) / 3 + 1, top_direction = int(top % 3);
    struct Case { int response; const char* title; const char* caption; };
    const Case cases[] = {
        {0, "   Displacement Wave of Node", " Maximum Displacement:[%6.1f]cm "},
        {1, "   Velocity Wave of Node", " Maximum Velocity:[%6.1f]kine "},
        {2, "   Relative Acceleration Wave of Node", " Maximum Relative Acceleration:[%6.1f]gal "},
        {3, "   Absolute Acceleration Wave of Node", " Maximum Absolute Acceleration:[%6.1f]gal "},
    };
    // The store's history of a response, as it stands once the command has
    // loaded it.
    const auto history_of = [&s](int response) -> std::span<const float> {
        switch (response) {
        case 0: return s.node_displacement;
        case 1: return s.node_velocity;
        case 2: return s.node_relative_acceleration;
        default: return s.node_absolute_acceleration;
        }
    };
    bool first = true;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        CDynviewView* v = window();
        std::string node, direction;
        script.answer_dialog([&](ui::Dialog& d) {
            node = d.text(IDC_NODE_NUMBER);
            const int radios[3] = {IDC_NODE_DIRECTION, 1001, 1007};   // X, Y, Z
            for (int q = 0; q < 3; ++q)
                if (d.checked(radios[q])) direction = std::to_string(q);
            d.set_text(IDC_NODE_NUMBER, "19");
            d.press(IDC_NODE_DIRECTION);
            d.press(IDC_NODE_RESPONSE + k.response);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        if (k.response > 0) script.answer_dialog(dynview_test::let_it_load);
        ASSERT_TRUE(frame->run_command(ID_NODE_WAVE));
        ASSERT_TRUE(script.messages().empty()) << script.messages()[0];
        if (first) {
            EXPECT_EQ(node, std::to_string(top_node));
            EXPECT_EQ(direction, std::to_string(top_direction));
            EXPECT_EQ(s.model.node_support_kind(std::size_t(top_node)), dyn::disp::SUPPORT_NONE);
            first = false;
        }
        EXPECT_EQ(v->title(), k.title);
        float peak = 0.0f;
        const std::span<const float> history = history_of(k.response);
        for (int st = 0; st < s.stored_step_count; ++st) {
            const float x = history[std::size_t(st) * s.node_step_size() + 3 * 18];
            if (std::fabs(x) > std::fabs(peak)) peak = x;
        }
        if (k.response == 1) {
            EXPECT_LT(peak, 0.0f);   // the case the caption lost the sign of
        }
        char want[96];
        std::snprintf(want, sizeof want, k.caption, double(peak));
        auto* picture = dynamic_cast<WavePicture*>(&static_cast<GraphWindow*>(v->content())->graph());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->graph.WaveCaption(), want);
    }
}

// A node wave of a response no picture has loaded yet: the command loads
// its file under the progress dialog and draws it; without the file it
// names it, and the window stays as it was.
TEST_F(WaveWindows, NodeWaveLoadsTheResponseItNeedsOrNamesItsFile)
{
    const auto velocity_of_node_19 = [](ui::Dialog& d) {
        d.set_text(IDC_NODE_NUMBER, "19");
        d.press(IDC_NODE_DIRECTION);
        d.press(IDC_NODE_RESPONSE + 1);   // velocity
        d.press(ui::IDOK);
        return ui::IDOK;
    };
    {
        ui::ScriptedAsker script;
        window();
        script.answer_dialog(dynview_test::let_it_load);
        ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        ASSERT_FALSE(program.loaded.is_loaded(OnDemand::velocity));
        CDynviewView* v = window();
        script.answer_dialog(velocity_of_node_19);
        script.answer_dialog(dynview_test::let_it_load);
        ASSERT_TRUE(frame->run_command(ID_NODE_WAVE));
        EXPECT_TRUE(script.messages().empty());
        EXPECT_TRUE(program.loaded.is_loaded(OnDemand::velocity));
        EXPECT_EQ(v->kind(), KIND_GRAPH);
        EXPECT_EQ(v->status_text(), " Velocity wave (Point No. 19  : X direction)");
    }
    const fs::path dir = case_copy("no-velocity");
    fs::remove(dir / "vel_d.out");
    CaseProgram c(dir);
    ui::ScriptedAsker script;
    CDynviewView* first = open_new_window(c.program);
    c.frame->activate(first);
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(c.frame->run_command(ID_STRUCTURE_WINDOW));
    CDynviewView* v = open_new_window(c.program);
    c.frame->activate(v);
    script.answer_dialog(velocity_of_node_19);
    script.answer(ui::IDOK);
    ASSERT_TRUE(c.frame->run_command(ID_NODE_WAVE));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "Sorry! System cannot excute this option. \n Sorry! System did not open this file.\n" +
                                        (dir / "vel_d.out").string());
    EXPECT_EQ(v->kind(), -1);
    EXPECT_FALSE(c.program.loaded.is_loaded(OnDemand::velocity));
}

// The static load: D1 of the example rises to 1.0 within the first stage
// and holds it to the end; on the screen's axis of 1.0 the red curve runs
// along the top of the plot from there on.
TEST_F(WaveWindows, StaticLoadDrawsTheLoadProgramme)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_STATIC_LOAD));
    EXPECT_EQ(v->kind(), KIND_STATIC_LOAD);
    EXPECT_EQ(v->title(), "   Static Load");
    EXPECT_EQ(v->status_text(), "  Red: D1 Load   Yellow: D2 Load   Green: D3 Load");
    paint(v);
    const float te = program.store.end_time;
    ASSERT_GT(te, 2.0f);
    const int W = 590, H = 190, x0 = 40, y0 = 220;
    const float sx = float(W) / te, dt = program.store.stored_step_interval;
    // D1 of the example: a straight line from 0 at time 0 to 1.0 at 0.5 s,
    // sampled every stored step; the screen's axis reaches 1.0.
    for (int j : {2, 3, 5}) {
        const float t = float(j) * dt, factor = std::min(1.0f, t / 0.5f);
        EXPECT_EQ(at(v, int(t * sx + float(x0)), int(float(y0) - factor * float(H))), ui::rgb(255, 0, 0)) << t;
    }
    // Nothing of D1 above the axis's top.
    EXPECT_NE(at(v, int(5.0f * dt * sx + float(x0)), y0 - H - 3), ui::rgb(255, 0, 0));
    EXPECT_TRUE(script.messages().empty());
}

// The energy balance: the six curves of the energy file, chosen through
// Properties of Window (dialog 169); the negative half of the axis too.
TEST_F(WaveWindows, EnergyWindowShowsTheCurvesItsDialogChooses)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_ENERGY_WINDOW));
    ASSERT_TRUE(script.messages().empty()) << script.messages()[0];
    EXPECT_EQ(v->display_mode, 3);
    EXPECT_EQ(v->title(), "   Time History Graph of Energy");
    auto& energy = dynamic_cast<EnergyPicture&>(static_cast<GraphWindow*>(v->content())->graph()).graph;
    EXPECT_EQ(energy.graph_kind, 11);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(energy.energy_shown[i], 1);

    std::vector<int> offered;
    script.answer_dialog([&](ui::Dialog& d) {
        for (int i = 0; i < 7; ++i) offered.push_back(d.checked(IDC_ENERGY_FIRST + i));
        for (int i = 1; i < 6; ++i) d.set_check(IDC_ENERGY_FIRST + i, 0);
        d.set_check(IDC_ENERGY_NEGATIVE, 1);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(offered, (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(energy.energy_shown[0], 1);
    EXPECT_EQ(energy.energy_shown[1], 0);
    EXPECT_EQ(energy.energy_shown[9], 0);
    // The maximum is that of the kinetic energy alone now: 50.
    EXPECT_NEAR(energy.max_value, 50.0f, 1e-3f);
    // Both halves of the value axis, the time axis in the middle at
    // y0 = 30 + H, H = (h - 60) / 2; the kinetic energy in red through its
    // records, one a stored step, record j + 1 at its time, j + 1 steps.
    paint(v);
    const int n = energy.point_count, W = 600, H = 190, y0 = 30 + H, x0 = 40;
    float M = 0.0f, S = 0.0f;
    AXIS_RANGE(50.0f, M, S);
    const float p = float(W) / float(n);
    for (int j : {3, 5, 12, 25}) {
        const int x = x0 + int(float(j + 1) * p), y = y0 - int(float(kinetic(j)) * float(H) / M);
        EXPECT_EQ(at(v, x, y), ui::rgb(255, 0, 0)) << j;
    }
    // The damping work is off: nothing of its line (2 j) shows.
    EXPECT_NE(at(v, x0 + int(10.0f * p), y0 - int(20.0f * float(H) / M)), ui::rgb(0, 100, 255));
    EXPECT_TRUE(script.messages().empty());

    // The data output writes all six series as the energy file holds them,
    // one row a record, the first at one stored step.
    const fs::path dir = testkit::scratch() / "energy";
    fs::create_directories(dir);
    const FakeOpener opener(dir);
    const fs::path out = dir / "energy.csv";
    script.answer_file(out.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_TO_SPREADSHEET));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(opener.opened(), out.string());
    const auto rows = table_rows(out, 2);
    ASSERT_EQ(rows.size(), std::size_t(n));
    const double dt = program.store.stored_step_interval;
    for (int j : {0, 3, 5, 12, 25}) {
        if (j >= n) continue;
        const auto& r = rows[std::size_t(j)];
        ASSERT_EQ(r.size(), 7u);
        EXPECT_NEAR(r[0], (j + 1) * dt, 1e-4);
        const double expected[6] = {kinetic(j), 2.0 * j, 30.0, 4.0 * j, 0.0, 2.0 * j};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(r[std::size_t(k + 1)], expected[k], 1e-4 * (1.0 + expected[k])) << j;
    }
}

// The printed energy graph: the two red curves (kinetic energy, balance)
// and the two black ones (earthquake and static work) differ on paper by
// more than a pixel's width: the second of a colour is dashed, in black and
// in colour printing, and each legend sample is drawn in its curve's pen.
TEST_F(WaveWindows, PrintedEnergyCurvesOfOneColourAreDashedApart)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_ENERGY_WINDOW));
    auto* g = dynamic_cast<GraphWindow*>(v->content());
    ASSERT_NE(g, nullptr);
    struct Pen {
        ui::Colour colour;
        int width;
        ui::PenStyle dash;
    };
    const Pen pens[6] = {{ui::RED, 1, ui::PenStyle::solid},       {ui::rgb(0, 100, 255), 2, ui::PenStyle::solid},
                         {ui::rgb(0, 0, 255), 1, ui::PenStyle::solid}, {ui::BLACK, 2, ui::PenStyle::solid},
                         {ui::BLACK, 1, ui::PenStyle::dash},      {ui::RED, 2, ui::PenStyle::dash}};
    for (int colour_printing : {0, 1}) {
        SCOPED_TRACE(colour_printing);
        program.print.colour_printing = colour_printing;
        appkit::test::RecordingCanvas c;
        print_graph_page(c, {0, 0, 4800, 6800}, 640, 420, LoadCaseSummary{}, g->graph(), {"Case", "", ""},
                         program.print);
        for (const Pen& p : pens) {
            int segments = 0, dashed_otherwise = 0;
            for (const appkit::test::Drawn& d : c.of(appkit::test::Drawn::line)) {
                if (d.colour != p.colour || d.width != p.width) continue;
                if (d.style == p.dash) ++segments;
                else if (d.style != ui::PenStyle::solid) ++dashed_otherwise;
            }
            // Its curve over the records and its legend sample in its pen
            // (the page's frame lines are thin solid black too).
            EXPECT_GT(segments, 10) << p.colour << " " << p.width;
            EXPECT_EQ(dashed_otherwise, 0) << p.colour << " " << p.width;
        }
    }
    // The page through the window's own print, into a PDF.
    ui::PrintableView doc(*v);
    const fs::path pdf = testkit::scratch() / "energy.pdf";
    EXPECT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_TRUE(script.messages().empty());
}

// A printed wave page: white paper, the head's load conditions from the
// case (the static load file and the X wave with its maximum), and the
// curve where the print frame puts the file's values.
// The filter, energy and story dialogs in both languages as their commands
// show them; the static presenter's story dialog stays Japanese.
TEST_F(WaveWindows, WaveDialogsSpeakTheLanguageOfTheUserInterface)
{
    struct Restore {
        ui::Language language = ui::language();
        ~Restore() { ui::set_language(language); }
    } restore;
    struct Text { int id; const char* japanese; const char* english; };
    struct Case {
        std::vector<int> before;   // commands that give the window its kind
        int command, resource;
        const char* japanese;
        const char* english;
        std::vector<Text> texts;
    };
    const Case cases[] = {
        {{}, ID_GROUND_DISPLACEMENT_X, 232, "地震波形の変位に変換する際のフィルター",
         "Filter for the Ground Displacement", {}},
        {{ID_ENERGY_WINDOW}, ID_PROPERTIES_OF_WINDOW, 169, "エネルギーの表示選択", "Selection of Energies",
         {{IDC_ENERGY_FIRST, "運動エネルギー", "Kinetic energy"},
          {IDC_ENERGY_NEGATIVE, "負の領域を表示する", "Show the negative range"}}},
    };
    for (ui::Language language : {ui::Language::english, ui::Language::japanese}) {
        ui::set_language(language);
        const bool english = language == ui::Language::english;
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.resource << (english ? " English" : " Japanese"));
            ui::ScriptedAsker script;
            window();
            for (int id : k.before) ASSERT_TRUE(frame->run_command(id));
            bool shown = false;
            script.answer_dialog([&](ui::Dialog& d) {
                shown = true;
                EXPECT_EQ(d.resource(), k.resource);
                EXPECT_EQ(d.caption(), english ? k.english : k.japanese);
                for (const Text& t : k.texts) EXPECT_EQ(d.text(t.id), english ? t.english : t.japanese) << t.id;
                return ui::IDCANCEL;
            });
            frame->run_command(k.command);
            EXPECT_TRUE(shown);
        }
        const CDIG_floor dynamic_form;
        EXPECT_EQ(dynamic_form.caption(),
                  english ? "Relationships of Shear force and displacements" : "層せん断力と層間と変位(変形角)の関係");
        EXPECT_EQ(dynamic_form.text(IDC_SHEAR_DIRECTION), english ? "x direction" : "x方向");
        // The static presenter's form speaks the same language.
        const CDIG_floor static_form(static_floor_form());
        EXPECT_EQ(static_form.caption(),
                  english ? "Relationships of Shear force and displacements" : "層せん断力と層間変位(変形角)の関係");
        EXPECT_EQ(static_form.text(IDC_SHEAR_DIRECTION), english ? "x direction" : "x方向");
    }
}

// Without its energy file the energy window says which file it is: the
// case's kind when the case does not give it or names no file, the path
// when the file does not open.
TEST_F(WaveWindows, MissingEnergyFileIsNamedInItsMessage)
{
    const std::size_t k = std::size_t(ENERGY_KIND - 1);
    const std::string folder = program.startup.c.files.folder;
    const struct {
        const char* what;
        int flag;
        std::string name;
        std::string reason;
    } cases[] = {
        {"not given", 0, "engy_d.dat", "\"engy_d\" is not given to read in this case"},
        {"no name", 1, std::string(50, ' '), "\"engy_d\" has no file name in this case"},
        {"absent", 1, "gone_engy.dat", folder + "gone_engy.dat: the file does not open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        program.startup.c.files.input_flags[k] = c.flag;
        program.startup.c.files.names[k] = c.name;
        ui::ScriptedAsker script;
        CDynviewView* v = window();
        // A window that shows something: the refusal leaves it so.
        ASSERT_TRUE(frame->run_command(ID_INPUT_WAVE_X));
        const std::string title = v->title(), status = v->status_text();
        const WindowContent* content = v->content();
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_ENERGY_WINDOW));
        EXPECT_EQ(script.messages(),
                  std::vector<std::string>{" Sorry! System did not open this file.\n" + c.reason});
        EXPECT_EQ(v->title(), title);
        EXPECT_EQ(v->status_text(), status);
        EXPECT_EQ(v->content(), content);
        EXPECT_EQ(v->display_mode, 0);
    }
}

TEST_F(WaveWindows, PrintedWavePageCarriesTheCaseAndTheCurve)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_INPUT_WAVE_X));
    paint(v);
    const QImage clean = v->backing().copy();
    ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));   // a marker on the screen
    ui::PrintableView doc(*v);
    const int pw = 1190, ph = 1684;
    const ui::Bitmap page = ui::print_to_bitmap(doc, pw, ph);
    auto* content = static_cast<GraphWindow*>(v->content());
    const LoadCaseSummary& loads = content->printed_loads();
    EXPECT_EQ(loads.flags[0], 1);
    EXPECT_EQ(loads.flags[3], 1);
    EXPECT_FLOAT_EQ(loads.values[3], program.store.wave_max_acceleration[0]);

    // The frame the head leaves: three load lines on the left, two on the
    // right.
    PrintPageLayout layout = page_geometry(0, 0, pw, ph).layout;
    appkit::PrintFrame f;
    FitBelowHead(layout, 3, 2, 650, 440, f);
    const int u = layout.lineHeight;
    const WaveFile wave = read_wave(example_results() / "groundx.wav");
    const int lead = int(program.store.first_step_time / wave.dt);
    const int n = lead + int(wave.values.size());
    float peak = 0.0f;
    for (float x : wave.values) peak = std::max(peak, std::fabs(x));
    float M = 0.0f, S = 0.0f;
    AXIS_RANGE(program.store.wave_max_acceleration[0], M, S);
    const int W = f.right - f.left, H = int(0.5f * float(f.bottom - f.top));
    const int x0 = f.left + 2 * u, y0 = f.top + H;
    const float p = float(W) / float(n);
    std::size_t mid = 0;
    while (std::fabs(wave.values[mid]) < 0.6f * peak) ++mid;
    const int px = int(float(lead + int(mid)) * p + float(x0));
    const int py = int(float(y0) - wave.values[mid] / peak * (float(H) / M * program.store.wave_max_acceleration[0]));
    EXPECT_TRUE(dark(page.pixel(px, py)));
    // Paper white around the plot, no screen background.
    EXPECT_EQ(page.pixel(pw - 5, ph / 2), ui::rgb(255, 255, 255));
    int green = 0;
    for (int y = 0; y < ph; y += 7)
        for (int x = 0; x < pw; x += 7) green += page.pixel(x, y) == WAVE_BACKGROUND;
    EXPECT_EQ(green, 0);

    // The print left the paper's geometry in the graph: the next step
    // repaints the window first, so its marker lands on the screen's graph
    // and the marker of the step before the print is gone.
    ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    const float sp = 600.0f / float(n) / wave.dt;   // pixels per second on the screen
    auto changed = [&](float t) {
        const int x = 40 + int(t * sp), y = 220;   // still in the zeros before the wave
        int k = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) k += v->backing().pixel(x + dx, y + dy) != clean.pixel(x + dx, y + dy);
        return k;
    };
    const float t2 = program.clock.current_time, dt = program.store.stored_step_interval;
    ASSERT_LT(t2, program.store.first_step_time);
    EXPECT_GE(changed(t2), 8);
    EXPECT_EQ(changed(t2 - dt), 0);
    EXPECT_TRUE(script.messages().empty());
}

// The story shear needs the member stresses and the displacements; its
// dialog refuses a drift angle without a story height; the stories are
// found by the members' composite codes (the example's plain member
// numbers carry none, so its columns are given the codes of their
// stories here). The drift of the first story is the mean of its columns'
// top displacements (their feet are fixed), divided by its height.
TEST_F(WaveWindows, StoryShearFollowsTheColumnsOfItsStories)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR_DRIFT));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].rfind("Sorry! System cannot excute this option. \n", 0), 0u);

    // The displacements and the member-end results loaded by a structure
    // window showing its plastic hinges.
    CDynviewView* structure = window();
    auto let_it_load = [](ui::Dialog&) {
        QCoreApplication::processEvents();
        return ui::IDCANCEL;
    };
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);   // plastic hinges: the member-end results
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program.loaded.is_loaded(OnDemand::member_end));
    (void)structure;

    frame->activate(v);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR_DRIFT));
    EXPECT_EQ(script.messages().back(), "Error! The required members did not find in the structure. ");
    EXPECT_EQ(v->slot(), 0);

    // Columns of stories 1 to 3 on grid lines A 1..2 and B 1..3.
    auto& codes = program.store.model.member_code;
    const int columns[3][6] = {{1, 2, 3, 4, 5, 6}, {14, 15, 16, 17, 18, 19}, {27, 28, 29, 30, 31, 32}};
    for (int story = 1; story <= 3; ++story)
        for (int k = 0; k < 6; ++k)
            codes(std::size_t(columns[story - 1][k])) = -(10000000 + story * 100000 + (k / 3 + 1) * 1000 + (k % 3 + 1) * 10 + 1);

    bool stayed_open = false;
    script.answer_dialog([&](ui::Dialog& d) {
        d.set_text(IDC_STORY_2, "2");
        d.press(IDC_DRIFT_ANGLE);
        EXPECT_TRUE(d.enabled(IDC_HEIGHT_1));
        d.set_text(IDC_HEIGHT_1, "350");
        d.set_text(IDC_HEIGHT_1 + 1, "0");
        d.press(ui::IDOK);
        stayed_open = !d.ended();
        d.set_text(IDC_HEIGHT_1 + 1, "350");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR_DRIFT));
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(script.messages().back(), "Error! Input member data error. ");
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->display_mode, 2);
    EXPECT_EQ(v->title(), "   Relationships of Shear forces and Displacements");
    EXPECT_EQ(v->status_text(), " X direction : Floor : 1   Street : 0  ");
    EXPECT_EQ(v->wave.story.drift_angle, 1);

    auto& shear = dynamic_cast<ShearPicture&>(static_cast<GraphWindow*>(v->content())->graph()).graph;
    ASSERT_EQ(shear.story_count, 2);
    const DynResultStore& s = program.store;
    const int n = s.stored_step_count;
    ASSERT_EQ(shear.step_count, n);
    float largest = 0.0f;
    for (int t = 1; t < n; t += 7) {
        double top = 0.0;
        for (int node = 7; node <= 12; ++node)
            top += s.node_displacement[std::size_t(t - 1) * s.node_step_size() + 3 * std::size_t(node - 1)];
        const double expected = top / 6.0 / 350.0;
        EXPECT_NEAR(shear.history()[2 * std::size_t(t) + 1], expected, 1e-6 * (1.0 + std::fabs(expected) * 1e3)) << t;
        largest = std::max(largest, std::fabs(float(expected)));
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_EQ(shear.history()[1], 0.0f);   // pair 0 is zero

    // The first story's curve runs through its pairs on the screen.
    paint(v);
    const int W = 305, H = 190, x0 = W + 20, y0 = H + 20;
    float MQ = 0.0f, SQ = 0.0f, MD = 0.0f, SD = 0.0f;
    AXIS_RANGE(shear.max_shear, MQ, SQ);
    AXIS_RANGE(shear.max_drift, MD, SD);
    int dark_points = 0, checked = 0;
    for (int t = 2; t < n; t += 9) {
        const float q = shear.history()[2 * std::size_t(t)], d = shear.history()[2 * std::size_t(t) + 1];
        const int x = int(d * float(W) / MD + float(x0)), y = int(float(y0) - q * float(H) / MQ);
        dark_points += dark(at(v, x, y));
        ++checked;
    }
    EXPECT_EQ(dark_points, checked);

    // Written out: per story its number and step count, then per step the
    // time, the shear and the drift angle, in that order.
    const fs::path out = testkit::scratch() / "story shear.out";
    script.answer_file(out.string());
    ASSERT_TRUE(frame->run_command(ID_OUTPUT_WAVE_DATA));
    EXPECT_EQ(script.messages().back(), "Error! Input member data error. ");   // no new message
    const auto rows = table_rows(out, 1);
    ASSERT_EQ(rows.size(), std::size_t(2 * (n + 1)));
    EXPECT_EQ(rows[0], (std::vector<double>{1, 1, double(n)}));
    EXPECT_EQ(rows[std::size_t(n + 1)], (std::vector<double>{2, 2, double(n)}));
    for (int story = 0; story < 2; ++story)
        for (int t = 1; t < n; t += 11) {
            const auto& r = rows[std::size_t(story * (n + 1) + 1 + t)];
            ASSERT_EQ(r.size(), 4u);
            const std::size_t k = 2 * (std::size_t(story) * std::size_t(n) + std::size_t(t));
            EXPECT_NEAR(r[1], t * program.store.stored_step_interval, 1e-3);
            EXPECT_NEAR(r[2], shear.history()[k], 1e-6 * (1.0 + std::fabs(shear.history()[k])));           // Q
            EXPECT_NEAR(r[3], shear.history()[k + 1], 1e-6 * (1.0 + std::fabs(shear.history()[k + 1])));   // drift
        }

    // Printed: one line per story in the head, the graph on white paper.
    ui::PrintableView doc(*v);
    const ui::Bitmap page = ui::print_to_bitmap(doc, 1190, 1684);
    int black = 0;
    for (int y = 0; y < 1684; y += 3)
        for (int x = 0; x < 1190; x += 3) black += dark(page.pixel(x, y));
    EXPECT_GT(black, 500);
    EXPECT_EQ(page.pixel(1185, 842), ui::rgb(255, 255, 255));

    // Story 3's columns made parts ending in 2: the window still opens for
    // stories 1 and 3, and says that story 3 has no shear and drift.
    for (int k = 0; k < 6; ++k) codes(std::size_t(columns[2][k])) -= 1;
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_STORY_2, "3");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STORY_SHEAR_DRIFT));
    EXPECT_EQ(script.messages().back(), " No member of story 3 has a code ending in 1 (the part that carries the "
                                        "story's shear): its shear and drift are not computed and stay 0. ");
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    auto& third = dynamic_cast<ShearPicture&>(static_cast<GraphWindow*>(v->content())->graph()).graph;
    ASSERT_EQ(third.story_count, 2);
    for (int t = 0; t < n; ++t) EXPECT_EQ(third.history()[2 * std::size_t(n + t) + 1], 0.0f) << t;
}

}  // namespace

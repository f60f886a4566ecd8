// The mode, spectrum and frequency-response windows on the example frame
// after its eigenvalue and time-history runs, through Dynview's own frame,
// views, command tables and dialogs, every question answered by the
// scripted asker: each window opened, drawn (pixels where the data say),
// printed, and set through its dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "appkit/tests/logic/recording_canvas.h"
#include "appkit/ui/dc_canvas.h"
#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dialogs/mode_dialogs.h"
#include "dynview/ui/dialogs/response_dialogs.h"
#include "dynview/ui/dialogs/spectrum_dialog.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/frequency_window.h"
#include "dynview/ui/mode_window.h"
#include "dynview/ui/window_parts.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/rendered_pdf.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/spectrum_numbers.h"
#include "presenter/section/axis_range.h"
#include "presenter/shell/result_files.h"
#include "presenter/ui/dialogs/comment_dialog.h"
#include "structure/eigen/complex_mode_tables.h"
#include "structure/eigen/mode_tables.h"

namespace {

using namespace dynview;
using dynview_test::ExampleCase;
namespace fs = std::filesystem;

struct ModeWindows : ExampleCase {
    CDynviewView* window()
    {
        CDynviewView* v = open_new_window(program);
        frame->activate(v);
        v->resize(640, 420);
        return v;
    }
    // The window's picture as the screen shows it.
    ui::Bitmap picture(CDynviewView& v)
    {
        ui::Bitmap b(v.width(), v.height());
        ui::DC dc(b);
        v.on_draw(dc);
        return b;
    }
    // The printed page: marks on white paper (light screen pens print grey).
    int dark_pixels_on_page(CDynviewView& v)
    {
        ui::PrintableView doc(v);
        const ui::Bitmap page = ui::print_to_bitmap(doc, 420, 600);
        EXPECT_EQ(page.pixel(page.width() - 2, page.height() - 2), ui::rgb(255, 255, 255));
        int dark = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) {
                const ui::Colour c = page.pixel(x, y);
                if (ui::red_of(c) + ui::green_of(c) + ui::blue_of(c) < 450) ++dark;
            }
        return dark;
    }
    dyn::ResultCase files() const { return result_case_of(program.startup.c.files); }
};

int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

// A pixel of colour `c` within two pixels of (x, y).
bool colour_near(const ui::Bitmap& b, int x, int y, ui::Colour c)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (b.pixel(x + dx, y + dy) == c) return true;
    return false;
}

TEST_F(ModeWindows, PeriodAndParticipationWindowsDrawTheTableAndPrint)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_MODE_FREQUENCIES));
    EXPECT_EQ(v->kind(), KIND_MODE_TABLE);
    EXPECT_EQ(v->caption_text(), GetWindowCaption(9));
    const CDynviewmode& m = v->mode_state.mode;
    ASSERT_TRUE(m.has_table());
    ASSERT_EQ(m.count, 6);
    // The example's last table: mode 1 at 0.83899837 s, the longest.
    EXPECT_NEAR(m.data[6 + 0], 0.83899837f, 1e-6f);
    EXPECT_NEAR(m.max[1], 0.83899837f, 1e-6f);
    {
        const ui::Bitmap b = picture(*v);
        EXPECT_EQ(b.pixel(v->width() - 3, v->height() / 2), ui::rgb(0, 40, 100));
        // The period curve (yellow) through mode 1 and mode 6 where the table puts them.
        const ModeGraphGeometry& g = m.geometry;
        for (int i : {1, 6}) {
            const int x = int(float(g.origin_x) + float(i) * g.step_x);
            const int y = int(float(g.origin_y) - g.scale_y * m.data[std::size_t(6 + i - 1)]);
            EXPECT_TRUE(colour_near(b, x, y, ui::rgb(255, 255, 0))) << "mode " << i;
        }
        // Axis maximum 1 s (step 0.2) for a longest period of 0.84 s.
        EXPECT_FLOAT_EQ(g.scale_y, float(g.extent_y) / 1.0f);
    }
    EXPECT_GT(dark_pixels_on_page(*v), 100);

    // Participation factors, then shown over the frequency up to 4 Hz, Y only.
    ASSERT_TRUE(frame->run_command(ID_PARTICIPATION_FACTORS));
    EXPECT_EQ(v->caption_text(), GetWindowCaption(10));
    EXPECT_EQ(v->slot(), 1);
    EXPECT_NEAR(m.max[3], 1.6114422f, 1e-6f);   // |beta y| of mode 1, the largest
    EXPECT_NEAR(m.data[0 * 6 + 1], 0.030493680f, 1e-8f);   // |beta x| of mode 2
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1171);   // over the frequency
        d.press(1002);   // Y direction
        d.set_check(IDC_USER_MAX_ON, 1);
        d.set_text(IDC_USER_MAX, "4");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(participation_properties(program, *v));
    EXPECT_EQ(m.options.x_axis, 1);
    EXPECT_EQ(m.options.direction, 2);
    {
        const ui::Bitmap b = picture(*v);
        const ModeGraphGeometry& g = m.geometry;
        EXPECT_FLOAT_EQ(g.step_x, float(g.extent_x) / 4.0f);   // axis 0..4 Hz
        // Mode 1's Y stem: 1.19 Hz (7.4889 rad/s), 1.61 high on an axis of 2.
        const float f1 = 7.4889124f / 6.283185f;
        const int x = int(f1 * g.step_x + float(g.origin_x));
        const int y = int(float(g.origin_y) - 1.6114422f * g.scale_y);
        EXPECT_TRUE(colour_near(b, x, (y + g.origin_y) / 2, ui::rgb(255, 255, 0)));
        // No X stem (red) of mode 4 (1.56 Hz, |beta x| 1.44): X is not shown.
        const int x4 = int(9.8324843f / 6.283185f * g.step_x + float(g.origin_x));
        EXPECT_FALSE(colour_near(b, x4, int(float(g.origin_y) - 0.7f * g.scale_y), ui::rgb(255, 0, 0)));
    }
    EXPECT_GT(dark_pixels_on_page(*v), 100);
    // A new table load shows the factors by mode number again.
    ASSERT_TRUE(frame->run_command(ID_PARTICIPATION_FACTORS));
    EXPECT_EQ(m.options.x_axis, 0);
    EXPECT_EQ(m.options.direction, 0);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(ModeWindows, WithoutTheNaturalPeriodFileTheWindowStaysAsItWas)
{
    ui::ScriptedAsker script;
    program.startup.c.files.input_flags[OMEG_D_KIND - 1] = 0;
    CDynviewView* v = window();
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_PARTICIPATION_FACTORS));
    EXPECT_EQ(script.messages(), std::vector<std::string>{" Sorry! System did not open this file."});
    EXPECT_EQ(v->slot(), 0);
    EXPECT_EQ(v->content(), nullptr);
}

// Dialog 130 answered: the mode, shape or history, the eigenvalue problem.
auto choose(int mode, int display)
{
    return [mode, display](ui::Dialog& d) {
        d.set_text(IDC_MODE_NUMBER, std::to_string(mode));
        d.press(display == 0 ? IDC_MODE_DISPLAY : IDC_MODE_HISTORY);
        d.press(ui::IDOK);
        return ui::IDOK;
    };
}

TEST_F(ModeWindows, ModeHistoryIsTheNormalisedModalCoordinateAndItsSpectrumFollows)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    // A mode the file does not hold: the message, nothing loaded.
    script.answer_dialog(choose(9, 1));
    script.answer(ui::IDOK);
    EXPECT_FALSE(choose_mode(program, *v));
    // Mode 2 as a time history before the displacements are loaded: refused.
    script.answer_dialog(choose(2, 1));
    ASSERT_TRUE(choose_mode(program, *v));
    EXPECT_EQ(v->mode_state.choice.display, 1);
    script.answer(ui::IDOK);
    EXPECT_FALSE(open_mode_history_window(program, *v));
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{" ファイルが読めないか、もしくは、指定モードが間違っています。",
                                        "Sorry! System cannot excute this option. "}));
    EXPECT_EQ(v->slot(), 0);

    // The displacements loaded by a structure window, then the history.
    CDynviewView* s = window();
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_TRUE(program.loaded.displacements);
    frame->activate(v);
    ASSERT_TRUE(open_mode_history_window(program, *v));
    EXPECT_EQ(v->kind(), KIND_GRAPH);
    EXPECT_EQ(v->caption_text(), GetWindowCaption(30));
    const CDynviewwave* wave = mode_group_wave(*v);
    ASSERT_NE(wave, nullptr);
    // Against the dot products of each step with mode 2's shape read here.
    const DynResultStore& st = program.store;
    std::vector<float> shape(st.node_step_size());
    float omega = 0.0f;
    int status = -1;
    dyn::READ_MODE_SHAPE(files(), shape, st.node_count, omega, 2, status);
    ASSERT_EQ(status, 0);
    std::vector<double> q(std::size_t(st.loaded_step_count));
    double largest = 0.0;
    for (std::size_t k = 0; k < q.size(); ++k) {
        for (std::size_t j = 0; j < shape.size(); ++j)
            q[k] += double(shape[j]) * double(st.node_displacement[k * st.node_step_size() + j]);
        largest = std::max(largest, std::abs(q[k]));
    }
    ASSERT_GT(largest, 0.0);
    EXPECT_NEAR(wave->max_value, largest, 1e-5 * largest);
    ASSERT_EQ(wave->point_count, st.loaded_step_count);
    for (std::size_t k = 0; k < q.size(); k += 37) EXPECT_NEAR(wave->curve()[k], q[k] / largest, 1e-5);
    {
        const ui::Bitmap b = picture(*v);
        EXPECT_NE(b.pixel(v->width() / 2, v->height() / 2), ui::rgb(255, 255, 255));
    }
    EXPECT_GT(dark_pixels_on_page(*v), 100);
    // The clock's step moves the marker without a message.
    frame->activate(s);
    frame->run_command(ID_STEP_FORWARD);

    // Its Fourier spectrum: 256 steps from 0 s, frequency axis, no window.
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.text(IDC_TOTAL_STEPS), std::to_string(st.stored_step_count));
        d.set_text(IDC_RANGE, "200");
        d.press(IDC_WINDOW_KIND);
        d.press(1016);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(open_spectrum_window(program, *v, mode_group_wave(*v)));
    EXPECT_EQ(v->caption_text(), GetWindowCaption(25));
    EXPECT_EQ(v->mode_state.spectrum.range, 200);
    // The zero-frequency amplitude is the block's integral: dt times the sum
    // of the first 256 modal coordinates (the rest of the block is zeros).
    double sum = 0.0;
    for (std::size_t k = 0; k < std::min<std::size_t>(256, q.size()); ++k) sum += q[k];
    const double dc_amplitude = std::abs(sum) * double(st.stored_step_interval);
    const std::vector<float>* spectrum = spectrum_values(*v);
    ASSERT_NE(spectrum, nullptr);
    ASSERT_EQ(spectrum->size(), 2u * 256u);
    EXPECT_NEAR((*spectrum)[0], dc_amplitude, 1e-4 * dc_amplitude + 1e-6);
    {
        const ui::Bitmap b = picture(*v);
        EXPECT_EQ(b.pixel(v->width() - 3, 3), ui::rgb(0, 20, 80));
    }
    EXPECT_GT(dark_pixels_on_page(*v), 100);
    // Set up again on the spectrum window: the same curve, the new block.
    script.answer_dialog([&](ui::Dialog& d) {
        d.set_text(IDC_RANGE, "128");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(open_spectrum_window(program, *v, mode_group_wave(*v)));
    EXPECT_EQ(v->mode_state.spectrum.range, 128);
    EXPECT_EQ(spectrum_values(*v)->size(), 2u * 128u);

    // A window without one curve (a story-shear graph): refused.
    script.answer(ui::IDOK);
    EXPECT_FALSE(open_spectrum_window(program, *s, nullptr));
    EXPECT_EQ(script.messages().back(), "Sorry! System cannot excute this option. ");
}

// C_Eign of one complex mode, lambda = -0.1 + 2i, factor 1, whose shape is
// x of node 1 alone, written by the damped eigenvalue writer.
void write_one_complex_mode(const fs::path& path, int node_count)
{
    dyn::ParameterC par;
    par.node = node_count;
    par.n_unknown = 1;
    dyn::EigenRecord eig;
    eig.NMODE = 1;
    Array1<dyn::NodeData> nodes{std::size_t(node_count)};
    nodes(1).dof(1) = 1;
    const std::vector<double> lr{-0.1}, li{2.0}, dr{1.0}, di{0.0}, vectors{1.0, 0.0};
    recio::open(41, path.string(), {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    dyn::MODE_TABLE_COMPLEX_PAIRS(1, par, eig, nodes, lr, li, Mat1<const double>(vectors, 1, 2), dr, di, 1, 41);
    recio::close(41);
}

auto frequency_settings(const char* divisions, const char* start, const char* end, int output_node)
{
    return [=](ui::Dialog& d) {
        d.press(IDC_NODAL_INPUT);
        d.set_text(IDC_INPUT_NODE, "1");
        d.set_text(IDC_OUTPUT_NODE, std::to_string(output_node));
        d.set_text(IDC_DIVISIONS, divisions);
        d.set_text(IDC_START_PERIOD, start);
        d.set_text(IDC_END_PERIOD, end);
        d.set_text(IDC_MODES_USED, "4");
        d.press(ui::IDOK);
        return ui::IDOK;
    };
}

TEST_F(ModeWindows, FrequencyResponseFromComplexModesKeepsItsCurveWhenAReadFails)
{
    ui::ScriptedAsker script;
    write_one_complex_mode(dir / "C_Eign.dat", program.store.node_count);
    program.startup.c.files.input_flags[dyn::RESULT_C_EIGN - 1] = 1;
    CDynviewView* v = window();

    // Settings refused before anything is computed, in the window's order.
    const struct {
        const char* n;
        const char* start;
        const char* end;
        int node;
        const char* message;
    } refused[] = {
        {"300", "0.1", "1.0", program.store.node_count + 1, "節点番号が適切でないので変更してください"},
        {"9", "0.1", "1.0", 1, "分割数が適切でないので変更してください"},
        {"10", "1.0", "1.0", 1, "周波数の初期値と最終値が適切でないので変更してください"},
    };
    for (const auto& r : refused) {
        script.answer_dialog(frequency_settings(r.n, r.start, r.end, r.node));
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_FREQUENCY_RESPONSE));
        EXPECT_EQ(script.shown().back().text, r.message);
        EXPECT_EQ(script.shown().back().caption, "VARDO");
        EXPECT_EQ(v->slot(), 0);
    }

    // N = 10 from T = pi: at omega = 2 one mode gives |H| = 100 x 10.00936.
    script.answer_dialog(frequency_settings("10", "3.141592", "4.0", 1));
    ASSERT_TRUE(frame->run_command(ID_FREQUENCY_RESPONSE));
    EXPECT_EQ(v->kind(), KIND_FREQUENCY_RESPONSE);
    const FrequencyCurve* f = frequency_curve(*v);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->divisions, 10);
    EXPECT_EQ(f->modes_used, 1);   // four asked, one in the file
    EXPECT_NEAR(f->magnitude[0], 1000.936, 1e-6 * 1000.936 + 5e-3);
    EXPECT_NEAR(f->period[10], 4.0, 1e-6);
    // The curve's first point in white where |H| puts it on the axis.
    {
        const ui::Bitmap b = picture(*v);
        EXPECT_EQ(b.pixel(v->width() - 3, 3), ui::rgb(0, 10, 250));
        float y_max = 0.0f, y_step = 0.0f;
        float largest = 0.0f;
        for (int i = 0; i <= 10; ++i) largest = std::max(largest, float(f->magnitude[std::size_t(i)]));
        AXIS_RANGE(largest, y_max, y_step);
        const int H = v->height() - 60, B = 10 + H;
        const int y = int(B - double(float(H) / y_max) * f->magnitude[0]);
        EXPECT_TRUE(colour_near(b, 50 + 1, y, ui::rgb(255, 255, 255)));
    }
    EXPECT_GT(dark_pixels_on_page(*v), 100);

    // The complex modes unreadable: the message, the last curve kept.
    const std::vector<double> before = f->magnitude;
    program.startup.c.files.input_flags[dyn::RESULT_C_EIGN - 1] = 0;
    script.answer_dialog(frequency_settings("20", "0.2", "1.0", 1));
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_FREQUENCY_RESPONSE));
    EXPECT_EQ(script.messages().back(), "複素固有値の情報が読めません。");
    ASSERT_EQ(frequency_curve(*v), f);
    EXPECT_EQ(f->magnitude, before);
    // The dialog keeps what was entered; it opens with a ground motion again.
    EXPECT_EQ(v->mode_state.frequency.divisions, 20);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(IDC_INPUT_KIND), 1);
        EXPECT_FALSE(d.enabled(IDC_INPUT_NODE));
        EXPECT_EQ(d.text(IDC_DIVISIONS), "20");
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_FREQUENCY_RESPONSE));
}

TEST_F(ModeWindows, ResponseEstimateShowsTheModesAndWritesNoLoadsForAnUnlistedFile)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    // Mode 1 and 4, x direction; spectrum 100 and 50; node 10 in x.
    script.answer_dialog([&](ui::Dialog& d) {
        d.set_text(ESTIMATE_MODE_IDS[0], "1");
        d.set_text(ESTIMATE_MODE_IDS[1], "4");
        d.press(IDC_SET_DATA);
        d.set_text(ESTIMATE_SPECTRUM_IDS[0], "100");
        d.set_text(ESTIMATE_SPECTRUM_IDS[1], "50");
        d.set_text(ESTIMATE_NODE_IDS[0], "10");
        d.set_text(ESTIMATE_FREEDOM_IDS[0], "1");
        d.press(IDC_CALCULATION);
        d.press(1001);   // mode 1 "+"
        d.press(IDC_OUT_FOR_LOAD);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1148), " The data output into the third static load file. Are you OK? ");
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_RESPONSE_ESTIMATION));
    const EstimateEntries& e = v->mode_state.estimate;
    // h, T and |beta x| of the omeg_d rows, as the mode table reads them.
    std::vector<float> table(5 * 6), extremes(6);
    int status = -1;
    dyn::READ_MODE_TABLE(files(), table, 6, status, 1, extremes);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(e.beta[0], table[0], 1e-6f);
    EXPECT_NEAR(e.beta[1], table[3], 1e-6f);
    EXPECT_NEAR(e.period[0], table[4 * 6 + 0], 1e-6f);
    EXPECT_NEAR(e.damping[0], 2.9999999f, 1e-4f);
    // sqrt of the sum of (beta S phi)^2 with the shapes of mode_d.
    std::vector<float> s1(program.store.node_step_size()), s4(s1.size());
    float omega = 0.0f;
    dyn::READ_MODE_SHAPE(files(), s1, program.store.node_count, omega, 1, status);
    dyn::READ_MODE_SHAPE(files(), s4, program.store.node_count, omega, 4, status);
    const double a = double(table[0]) * 100.0 * s1[9 * 3], b = double(table[3]) * 50.0 * s4[9 * 3];
    EXPECT_NEAR(e.magnitudes[0], std::sqrt(a * a + b * b), 1e-5 * std::sqrt(a * a + b * b) + 1e-7);
    // dload3 is not an output of the example: nothing written, and said so.
    EXPECT_EQ(script.messages(), std::vector<std::string>{"Error! The file can not open."});
    EXPECT_FALSE(fs::exists(dir / "dload3.dat"));
    EXPECT_TRUE(program.mode_shared.masses_loaded);
    // RETURN released the mode data.
    EXPECT_TRUE(v->mode_state.estimate_modes.buffer.empty());
}

}  // namespace

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

// The first recorded text `text`, or null.
const Drawn* label_of(const RecordingCanvas& c, const std::string& text)
{
    for (const Drawn& d : c.items)
        if (d.kind == Drawn::label && d.text == text) return &d;
    return nullptr;
}

// Every recorded text `text`, in drawing order.
std::vector<Drawn> labels_of(const RecordingCanvas& c, const std::string& text)
{
    std::vector<Drawn> out;
    for (const Drawn& d : c.items)
        if (d.kind == Drawn::label && d.text == text) out.push_back(d);
    return out;
}

bool has_line(const RecordingCanvas& c, int x1, int y1, int x2, int y2, int width)
{
    for (const Drawn& d : c.items)
        if (d.kind == Drawn::line && d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2 && d.width == width)
            return true;
    return false;
}

// The printed page of a graph window on A4 at 600 dpi (4800 x 6800: print
// area (600, 510, 4440, 5950), u = 74, line step d = 66, title position
// (835, 207)), for a window of 640 x 420, through the window's own graph.
RecordingCanvas printed_page(CDynviewView& v, PrintPageLayout& page)
{
    RecordingCanvas c;
    auto* g = dynamic_cast<GraphWindow*>(v.content());
    EXPECT_NE(g, nullptr);
    if (g) page = print_graph_page(c, {0, 0, 4800, 6800}, 640, 420, LoadCaseSummary{}, g->graph(), {"Case", "", ""},
                                   PrintSettings{});
    return c;
}

// The frame of a 640 x 420 picture fitted below `lines` head lines.
appkit::PrintFrame frame_below(int lines)
{
    PrintPageLayout layout = page_geometry(0, 0, 4800, 6800).layout;
    appkit::PrintFrame f;
    FitBelowHead(layout, lines, 0, 640, 420, f);
    return f;
}

// The mode window's page: its title and file lines at the left (no load
// conditions), the period graph below them with the paper's positions,
// pens and one tick fewer than the screen.
TEST_F(ModeWindows, PrintedPeriodPageCarriesItsOwnHeadAndGraph)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_MODE_FREQUENCIES));
    const CDynviewmode& m = v->mode_state.mode;
    PrintPageLayout page;
    const RecordingCanvas c = printed_page(*v, page);
    // The example's eigenvalue run writes a table per stage: the page names
    // the second's, the last, which it shows.
    const Drawn* title = label_of(c, "Natural Period, Natural Frequency and Damping Factor of Structure  (stage 2)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 835);
    EXPECT_EQ(title->y1, 207);
    // The title stands in the band, written before the form's clip.
    std::size_t clip_at = 0;
    while (clip_at < c.items.size() && c.items[clip_at].kind != Drawn::clip) ++clip_at;
    ASSERT_LT(clip_at, c.items.size());
    EXPECT_LT(std::size_t(title - c.items.data()), clip_at);
    // The example lists both files: two lines at the page's left.
    const Drawn* mode_file = label_of(c, "Mode file  ");
    ASSERT_NE(mode_file, nullptr);
    EXPECT_EQ(mode_file->x1, 600);
    EXPECT_EQ(mode_file->y1, 510 + 66);
    const Drawn* omeg = label_of(c, "Participation and furequency");
    ASSERT_NE(omeg, nullptr);
    EXPECT_EQ(omeg->x1, 600);
    EXPECT_EQ(omeg->y1, 510 + 2 * 66);
    EXPECT_EQ(label_of(c, "Dynamic load for X direction  "), nullptr);
    EXPECT_EQ(page.print_area[1], 510 + 2 * 66);

    // The plot inside the print frame: 2u in from its left, 5u in from its
    // right for the damping labels and their title, and 5u below its top
    // for the legend.
    const appkit::PrintFrame f = frame_below(2);
    const int u = 74, x0 = f.left + 2 * u, y0 = f.bottom, W = f.right - f.left - 7 * u, H = f.bottom - f.top - 5 * u;
    const ModeGraphGeometry& g = m.geometry;
    EXPECT_EQ(g.origin_x, x0);
    EXPECT_EQ(g.origin_y, y0);
    EXPECT_EQ(g.extent_x, W);
    EXPECT_EQ(g.extent_y, H);
    EXPECT_TRUE(has_line(c, x0, y0, x0 + W, y0, 1));
    // Six modes: every mode labelled, u left of and u below its tick.
    const float step = float(W) / 6.0f;
    const Drawn* six = label_of(c, " 6");
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->x1, int(6.0f * step + float(x0)) - u);
    EXPECT_EQ(six->y1, y0 + u);
    // Longest period 0.84 s: axis 1 s by 0.2; the paper stops at 1.0, the
    // screen draws 1.2 as well.
    EXPECT_NE(label_of(c, "1.0"), nullptr);
    EXPECT_EQ(label_of(c, "1.2"), nullptr);
    EXPECT_EQ(label_of(c, "1.0")->x1, x0 - 3 * u);
    RecordingCanvas screen;
    v->mode_state.mode.Draw(screen, 640, 420);
    EXPECT_NE(label_of(screen, "1.2"), nullptr);
    // The period series in black pen 4 (other width 3 + 4) from mode 1 to 2.
    const float sy = float(H) / 1.0f;
    auto at = [&](int i) {
        return std::pair{int(float(x0) + float(i) * step), int(float(y0) - sy * m.data[std::size_t(6 + i - 1)])};
    };
    EXPECT_TRUE(has_line(c, at(1).first, at(1).second, at(2).first, at(2).second, 3 + 4));
    // The titles below the graph and the damping labels outside its right end.
    const std::vector<Drawn> mode_number = labels_of(c, "Mode number");
    ASSERT_EQ(mode_number.size(), 2u);
    const Drawn* horizontal = &mode_number[1];
    EXPECT_EQ(horizontal->x1, x0 + int(0.5f * float(W)) - 2 * u);
    EXPECT_EQ(horizontal->y1, y0 + 3 * u);
    // The screen's small texts at the axes' corners, their offsets scaled
    // as a 16-pixel screen line is to u: "Mode number" 90 left of the
    // axis's end and 16 above it, "Sec." 30 left of the origin,
    // "Damp.F.(%)" 80 left and 32 above.
    EXPECT_EQ(mode_number[0].x1, x0 + W - 90 * u / 16);
    EXPECT_EQ(mode_number[0].y1, y0 - u);
    ASSERT_NE(label_of(c, "Sec."), nullptr);
    EXPECT_EQ(label_of(c, "Sec.")->x1, x0 - 30 * u / 16);
    EXPECT_EQ(label_of(c, "Sec.")->y1, y0 - u);
    ASSERT_NE(label_of(c, "Damp.F.(%)"), nullptr);
    EXPECT_EQ(label_of(c, "Damp.F.(%)")->x1, x0 + W - 80 * u / 16);
    EXPECT_EQ(label_of(c, "Damp.F.(%)")->y1, y0 - 2 * u);
    ASSERT_NE(label_of(c, "Natural Period and Damping Factor of Structure"), nullptr);
    ASSERT_NE(label_of(c, "Damping Factor(%)"), nullptr);
    EXPECT_EQ(label_of(c, "Damping Factor(%)")->x1, x0 + W + 3 * u);
    const Drawn* damping = label_of(c, " 20");   // 1.0 s of 1.0: 20 %
    ASSERT_NE(damping, nullptr);
    EXPECT_EQ(damping->x1, x0 + W + int(0.5f * float(u)));
    // The legend's white box stands above the plot, and no curve (the
    // frequency reaches nine tenths of the plot at the last mode) runs
    // past the plot's top or right into it; the damping title ends inside
    // the frame.
    const Drawn* box = nullptr;
    for (const Drawn& d : c.items)
        if (d.kind == Drawn::fill && d.colour == ui::WHITE) box = &d;
    ASSERT_NE(box, nullptr);
    EXPECT_LE(box->y2, y0 - H);
    EXPECT_GE(box->y1, f.top);
    EXPECT_LE(box->x2, f.right);
    // The series (other width 3 + 5, 4, 3) before the legend's box; its
    // samples follow the box.
    for (const Drawn* p = c.items.data(); p < box; ++p)
        if (const Drawn& d = *p; d.kind == Drawn::line && d.width >= 3 + 3 && std::min(d.y1, d.y2) >= f.top) {
            EXPECT_GE(std::min(d.y1, d.y2), y0 - H) << d.x1 << "," << d.y1 << " - " << d.x2 << "," << d.y2;
            EXPECT_LE(std::max(d.x1, d.x2), f.right);
        }
    EXPECT_LE(label_of(c, "Damping Factor(%)")->x1 + u, f.right);
    // The page's furniture is there: the outer frame's left side.
    EXPECT_TRUE(has_line(c, 360, 6630, 360, 170, 1) || has_line(c, 360, 170, 360, 6630, 1));
    EXPECT_TRUE(script.messages().empty());
}

// Frequency of modes says the stage of its table and reads its frequency
// curve on an axis of its own: ticks at the plot's left edge, each
// labelled in Hz right of its tick, and every point of the curve where
// the labels put its mode's frequency (f = 1 / T of the table).
TEST_F(ModeWindows, FrequencyCurveStandsOnItsOwnAxisUnderTheStageOfItsTable)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_MODE_FREQUENCIES));
    const CDynviewmode& m = v->mode_state.mode;
    EXPECT_EQ(m.stage, 2);   // the example's eigenvalue run writes both stages' tables
    EXPECT_NE(m.Caption().find("(stage 2)"), std::string::npos) << m.Caption();
    RecordingCanvas c;
    v->mode_state.mode.Draw(c, 640, 420);
    const ModeGraphGeometry& g = m.geometry;
    const int x0 = g.origin_x, y0 = g.origin_y;
    ASSERT_NE(label_of(c, "Hz"), nullptr);
    // The highest labelled tick of the frequency axis.
    int tick_y = y0;
    double tick_value = 0.0;
    for (const Drawn& d : c.items) {
        if (d.kind != Drawn::line || d.x1 != x0 || d.x2 != x0 + 6 || d.y1 != d.y2 || d.y1 >= tick_y) continue;
        for (const Drawn& l : c.items)
            if (l.kind == Drawn::label && l.x1 == x0 + 8 && l.y1 == d.y1) {
                tick_y = d.y1;
                tick_value = std::atof(l.text.c_str());
            }
    }
    ASSERT_GT(tick_value, 0.0);
    ASSERT_LT(tick_y, y0);
    int found = 0;
    for (int i = 1; i + 1 <= m.count; ++i) {
        const auto y_of = [&](int k) {
            const double f = 1.0 / double(m.data[std::size_t(m.count + k - 1)]);
            return double(y0) - f / tick_value * double(y0 - tick_y);
        };
        const int xa = int(float(x0) + float(i) * g.step_x), xb = int(float(x0) + float(i + 1) * g.step_x);
        for (const Drawn& d : c.items)
            if (d.kind == Drawn::line && d.x1 == xa && d.x2 == xb && std::abs(d.y1 - y_of(i)) <= 1.5 &&
                std::abs(d.y2 - y_of(i + 1)) <= 1.5) {
                ++found;
                break;
            }
    }
    EXPECT_EQ(found, m.count - 1);
    EXPECT_TRUE(script.messages().empty());
}

// The Comments of Graph settings reach the graph's page: in colour the
// three series in the 2-pixel red, azure and black pens, in black and white
// the graded black pens of the other graph width (+ 5, + 4, + 3); on paper
// through the window's own print, and into a PDF.
TEST_F(ModeWindows, PrintedGraphFollowsTheColourChoiceAndLineWidths)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_MODE_FREQUENCIES));
    const auto choose = [&](bool colour, const char* other_width) {
        script.answer_dialog([colour, other_width](ui::Dialog& d) {
            d.press(colour ? IDC_COLOUR_PRINT : IDC_MONOCHROME);
            d.set_text(IDC_OTHER_WIDTH, other_width);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        EXPECT_TRUE(frame->run_command(ID_GRAPH_COMMENTS));
    };
    const ui::Colour azure = ui::rgb(0, 100, 255);
    const auto lines_in = [](const RecordingCanvas& c, ui::Colour colour, int width) {
        int n = 0;
        for (const Drawn& d : c.of(Drawn::line)) n += d.colour == colour && d.width == width ? 1 : 0;
        return n;
    };
    const auto has_pixel = [](const ui::Bitmap& b, ui::Colour colour) {
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) == colour) return true;
        return false;
    };
    auto* g = dynamic_cast<GraphWindow*>(v->content());
    ASSERT_NE(g, nullptr);
    ui::PrintableView doc(*v);

    choose(true, "5");
    ASSERT_EQ(program.print.colour_printing, 1);
    RecordingCanvas colour;
    print_graph_page(colour, {0, 0, 4800, 6800}, 640, 420, LoadCaseSummary{}, g->graph(), {"Case", "", ""},
                     program.print);
    EXPECT_GT(lines_in(colour, ui::RED, 2), 0);
    EXPECT_GT(lines_in(colour, azure, 2), 0);
    EXPECT_EQ(lines_in(colour, ui::BLACK, 5 + 4), 0);
    EXPECT_TRUE(has_pixel(ui::print_to_bitmap(doc, 595, 842), azure));
    const fs::path pdf = testkit::scratch() / "mode_colour.pdf";
    EXPECT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
    EXPECT_GT(fs::file_size(pdf), 1000u);

    choose(false, "5");
    ASSERT_EQ(program.print.colour_printing, 0);
    RecordingCanvas black;
    print_graph_page(black, {0, 0, 4800, 6800}, 640, 420, LoadCaseSummary{}, g->graph(), {"Case", "", ""},
                     program.print);
    EXPECT_EQ(lines_in(black, azure, 2), 0);
    EXPECT_GT(lines_in(black, ui::BLACK, 5 + 5), 0);   // frequency
    EXPECT_GT(lines_in(black, ui::BLACK, 5 + 4), 0);   // period
    EXPECT_GT(lines_in(black, ui::BLACK, 5 + 3), 0);   // damping
    EXPECT_FALSE(has_pixel(ui::print_to_bitmap(doc, 595, 842), azure));
    EXPECT_TRUE(script.messages().empty());
}

// On paper in black the three series of the period graph are dashed
// apart, each legend sample in its curve's pen; the legend stands on a
// white box drawn after the curves, so that the frequency curve, which runs
// up into the plot's top right, passes behind its texts, not through them.
// In colour the three colours are solid.
TEST_F(ModeWindows, PrintedSeriesAreDashedApartBehindTheirLegend)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_MODE_FREQUENCIES));
    auto* g = dynamic_cast<GraphWindow*>(v->content());
    ASSERT_NE(g, nullptr);
    const auto choose = [&](bool colour) {
        script.answer_dialog([colour](ui::Dialog& d) {
            d.press(colour ? IDC_COLOUR_PRINT : IDC_MONOCHROME);
            d.set_text(IDC_OTHER_WIDTH, "5");
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        EXPECT_TRUE(frame->run_command(ID_GRAPH_COMMENTS));
    };
    const auto printed = [&] {
        RecordingCanvas c;
        print_graph_page(c, {0, 0, 4800, 6800}, 640, 420, LoadCaseSummary{}, g->graph(), {"Case", "", ""},
                         program.print);
        return c;
    };
    choose(false);
    const RecordingCanvas black = printed();
    const auto index_of_label = [&](const char* text) {
        for (std::size_t i = 0; i < black.items.size(); ++i)
            if (black.items[i].kind == Drawn::label && black.items[i].text == text) return i;
        return black.items.size();
    };
    // Frequency, period and damping: the black pens of widths 5 + 5, 4, 3.
    const struct Series {
        int width;
        ui::PenStyle dash;
        const char* legend;
    } series[3] = {{10, ui::PenStyle::solid, ": Natural Frequency"},
                   {9, ui::PenStyle::dash, ": Natural Period"},
                   {8, ui::PenStyle::dot, ": Damping Factor"}};
    std::size_t box = black.items.size();
    for (std::size_t i = 0; i < black.items.size(); ++i) {
        const Drawn& d = black.items[i];
        if (d.kind == Drawn::fill && d.colour == ui::WHITE) box = i;
    }
    ASSERT_LT(box, black.items.size());
    const Drawn& b = black.items[box];
    for (const Series& k : series) {
        SCOPED_TRACE(k.legend);
        std::vector<std::size_t> curve;
        for (std::size_t i = 0; i < black.items.size(); ++i) {
            const Drawn& d = black.items[i];
            if (d.kind == Drawn::line && d.colour == ui::BLACK && d.width == k.width) {
                EXPECT_EQ(d.style, k.dash);
                curve.push_back(i);
            }
        }
        // The curve's segments, then its sample after the box.
        ASSERT_GE(curve.size(), 3u);
        EXPECT_LT(curve.front(), box);
        EXPECT_GT(curve.back(), box);
        EXPECT_EQ(std::count_if(curve.begin(), curve.end(), [&](std::size_t i) { return i > box; }), 1);
        const std::size_t text = index_of_label(k.legend);
        ASSERT_LT(text, black.items.size());
        EXPECT_GT(text, box);
        const Drawn& t = black.items[text];
        EXPECT_TRUE(t.x1 >= b.x1 && t.x1 < b.x2 && t.y1 >= b.y1 && t.y1 + t.font_height <= b.y2)
            << t.x1 << "," << t.y1 << " in " << b.x1 << "," << b.y1 << "-" << b.x2 << "," << b.y2;
    }

    choose(true);
    const RecordingCanvas colour = printed();
    int coloured = 0;
    for (const Drawn& d : colour.of(Drawn::line))
        if (d.width == 2) {
            EXPECT_EQ(d.style, ui::PenStyle::solid);
            ++coloured;
        }
    EXPECT_GT(coloured, 6);
    EXPECT_TRUE(script.messages().empty());
}

// The period graph as a 600 dpi printer puts it on paper, read back from
// the PDF at 600 dpi: in colour the three series are red, azure and black
// pens two pixels wide, the grid one pixel, so every curve stands out of
// the grid and from the others.
TEST_F(ModeWindows, PrintedGraphAt600DpiDrawsItsSeriesWiderThanTheGrid)
{
    if (!ui_test::can_render_pdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_MODE_FREQUENCIES));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_COLOUR_PRINT);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_GRAPH_COMMENTS));
    ASSERT_EQ(program.print.colour_printing, 1);

    const fs::path scratch = testkit::scratch();
    const std::string pdf = (scratch / "period.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(600);
    ui::PrintableView doc(*v);
    ASSERT_EQ(ui::print_on(doc, printer, false), 1);

    // The plot's box on the page, from the geometry the print stored.
    const ModeGraphGeometry& g = v->mode_state.mode.geometry;
    ASSERT_GT(g.extent_x, 600);
    ASSERT_GT(g.extent_y, 600);
    const QRect area = printer.pageLayout().paintRectPixels(600);
    const double in = 1.0 / 600.0;
    const QImage plot = ui_test::rendered_pdf(pdf, 600, (area.left() + g.origin_x) * in,
                                              (area.top() + g.origin_y - g.extent_y) * in, g.extent_x * in,
                                              g.extent_y * in, scratch, true);
    ASSERT_FALSE(plot.isNull());

    // How much of a pixel each series and the black pens cover (0 to 1),
    // from its colour over the white paper.
    enum Ink { red, azure, black };
    const auto cover = [](QRgb p, Ink ink) {
        const double r = qRed(p) / 255.0, gr = qGreen(p) / 255.0, b = qBlue(p) / 255.0;
        switch (ink) {
        case red: return r > 0.8 && b < 0.8 && std::abs(gr - b) < 0.15 ? 1.0 - gr : 0.0;
        case azure: return b > 0.8 && r < 0.8 && gr > r ? 1.0 - r : 0.0;
        case black: return std::abs(r - gr) < 0.1 && std::abs(gr - b) < 0.1 ? 1.0 - gr : 0.0;
        }
        return 0.0;
    };
    // A curve's width: the ink a column holds, low in the spread over the
    // columns it crosses (a sloping line holds more than its width in a
    // column, one crossing another curve or the grid less).
    const auto width_of = [&](Ink ink) {
        std::vector<double> ink_of_column;
        for (int x = 10; x < plot.width() - 10; ++x) {
            double sum = 0.0;
            for (int y = 0; y < plot.height(); ++y) sum += cover(plot.pixel(x, y), ink);
            if (sum > 0.5) ink_of_column.push_back(sum);
        }
        if (ink_of_column.size() < 100) return 0.0;
        std::sort(ink_of_column.begin(), ink_of_column.end());
        return ink_of_column[ink_of_column.size() / 10];
    };
    // The grid's width: the ink of the plot's horizontal grid lines, the
    // rows whose black runs nearly across the plot, per column of it.
    double grid_ink = 0.0;
    int grid_lines = 0;
    bool in_line = false;
    for (int y = 5; y < plot.height() - 5; ++y) {
        double row = 0.0;
        for (int x = 0; x < plot.width(); ++x) row += cover(plot.pixel(x, y), black);
        const bool line = row > 0.2 * plot.width();
        if (line) grid_ink += row / plot.width();
        if (line && !in_line) ++grid_lines;
        in_line = line;
    }
    ASSERT_GE(grid_lines, 3);
    const double grid = grid_ink / grid_lines;
    EXPECT_NEAR(grid, 1.0, 0.35);
    for (const Ink ink : {red, azure}) {
        SCOPED_TRACE(ink == red ? "red" : "azure");
        const double w = width_of(ink);
        EXPECT_GT(w, 1.5 * grid);
        EXPECT_NEAR(w, 2.0, 0.6);
    }
    // The legend's words, read from the PDF, stand above the plot (no
    // curve reaches them) and within the plot's width.
    if (ui_test::can_read_pdf_text()) {
        const double pt = 72.0 / 600.0;   // points a printer pixel
        const double top = (area.top() + g.origin_y - g.extent_y) * pt;
        const double left = (area.left() + g.origin_x) * pt, right = left + g.extent_x * pt;
        int legend = 0;
        for (const ui_test::PdfWord& w : ui_test::pdf_words(pdf)) {
            if (w.text != "Frequency" && w.text != "Period" && w.text != "Factor") continue;
            // The titles below the plot and the page's head far above it.
            if (w.y_min > top || w.y_max < top - 50.0) continue;
            SCOPED_TRACE(w.text);
            EXPECT_LE(w.y_max, top);
            EXPECT_GE(w.x_min, left);
            EXPECT_LE(w.x_max, right);
            ++legend;
        }
        EXPECT_EQ(legend, 3);
    }
    EXPECT_TRUE(script.messages().empty());
}

// The participation factors over the frequency on paper: circles of
// radius int(0.3 u), the mode number above each stem in the value font,
// the horizontal title of the frequency axis.
TEST_F(ModeWindows, PrintedParticipationPageOverTheFrequency)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_PARTICIPATION_FACTORS));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1171);   // over the frequency
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    const CDynviewmode& m = v->mode_state.mode;
    PrintPageLayout page;
    const RecordingCanvas c = printed_page(*v, page);
    ASSERT_NE(label_of(c, "Participation factor illustrated by frequency  (stage 2)"), nullptr);
    // The plot inside the print frame, as the period page's.
    const appkit::PrintFrame f = frame_below(2);
    const int u = 74, x0 = f.left + 2 * u, y0 = f.bottom, W = f.right - f.left - 7 * u, H = f.bottom - f.top - 5 * u;
    // Largest |beta| 1.6114 (mode 1, Y): axis 2 by 0.5; mode 1 at 1.19 Hz on
    // an axis of AXIS_RANGE(largest frequency).
    float M = 0.0f, S = 0.0f;
    AXIS_RANGE(m.max[4], M, S);
    const float sx = float(W) / M, sy = float(H) / 2.0f;
    const int x = int(m.data[3 * 6 + 0] * sx + float(x0)), y = int(float(y0) - m.data[1 * 6 + 0] * sy);
    const int r = int(0.3f * float(u));
    bool circle = false;
    for (const Drawn& d : c.of(Drawn::ellipse)) circle = circle || (d.x1 == x - r && d.y1 == y - r && d.x2 == x + r);
    EXPECT_TRUE(circle);
    EXPECT_TRUE(has_line(c, x, y0, x, y, 3 + 4));   // Y: the second series, pen 4 (other width 3 + 4)
    bool number = false;
    for (const Drawn& d : c.of(Drawn::label))
        number = number || (d.text == "  1" && d.x1 == x - u && d.y1 == y - int(1.5f * float(u)));
    EXPECT_TRUE(number);
    const Drawn* horizontal = label_of(c, "Natural Frequency(Hz)");
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->x1, x0 + int(0.5f * float(W)) - 5 * u);
    ASSERT_NE(label_of(c, "Participation Factor for Natural Frequency"), nullptr);
    ASSERT_NE(label_of(c, "Participation factor"), nullptr);
    // The unit at the axis's end, 25 and 18 screen pixels scaled by u / 16.
    const Drawn* hz = label_of(c, "Hz");
    ASSERT_NE(hz, nullptr);
    EXPECT_EQ(hz->x1, x0 + W - 25 * u / 16);
    EXPECT_EQ(hz->y1, y0 - 18 * u / 16);
    // The tick one step past the axis top (2.5 on an axis of 2) stands above
    // the frame: its grid line is drawn there, its label left out (it stood
    // over the page's head); the page clips the form to its body, from the
    // title band's foot (T + b = 510) to the comment box (B - 2b = 5950)
    // between the outer frame's sides.
    EXPECT_EQ(label_of(c, "2.5"), nullptr);
    ASSERT_NE(label_of(c, "2.0"), nullptr);
    const int above = int(float(y0) - 0.5f * sy * 5.0f);
    EXPECT_LT(above, f.top);
    bool grid_above = false;
    for (const Drawn& d : c.of(Drawn::line)) grid_above = grid_above || (d.y1 == above && d.y2 == above && d.x1 == x0);
    EXPECT_TRUE(grid_above);
    const auto clips = c.of(Drawn::clip);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].x1, 360);
    EXPECT_EQ(clips[0].y1, 510);
    EXPECT_EQ(clips[0].x2, 4680);
    EXPECT_EQ(clips[0].y2, 5950);
    EXPECT_EQ(c.items.back().kind, Drawn::unclip);
    EXPECT_TRUE(script.messages().empty());
}

// The spectrum page: the graph page's head with its three lines, then the
// spectrum graph on paper (origin 2u right of the frame, pen 1 axes, no
// "Hz" on the axis but the axis, graph and vertical titles below and left,
// the raw curve in pen 3).
TEST_F(ModeWindows, PrintedSpectrumPageDrawsThePaperGraph)
{
    ui::ScriptedAsker script;
    CDynviewView* v = window();
    ASSERT_TRUE(frame->run_command(ID_INPUT_WAVE_X));
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_RANGE, "256");
        d.press(IDC_WINDOW_KIND);   // no spectral window
        d.press(1016);              // over the frequency
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_NE(spectrum_values(*v), nullptr);
    PrintPageLayout page;
    const RecordingCanvas c = printed_page(*v, page);
    const Drawn* n = label_of(c, "The number of N");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->x1, 600 + 3840 / 2);
    EXPECT_EQ(n->y1, 510 + 66);
    ASSERT_NE(label_of(c, ":   256"), nullptr);
    EXPECT_EQ(page.print_area[1], 510 + 3 * 66);
    const appkit::PrintFrame f = frame_below(3);
    const int u = 74, x0 = f.left + 2 * u, y0 = f.bottom, W = f.right - f.left;
    EXPECT_TRUE(has_line(c, x0, y0, x0 + W, y0, 3 + 1));
    EXPECT_EQ(label_of(c, "Hz"), nullptr);
    const Drawn* axis_title = label_of(c, "Frequency(Hz)");
    ASSERT_NE(axis_title, nullptr);
    EXPECT_EQ(axis_title->x1, x0 + int(0.5f * float(W)) - 3 * u);
    EXPECT_EQ(axis_title->y1, y0 + int(2.5f * float(u)));
    bool graph_title = false;
    for (const Drawn& d : c.of(Drawn::label))
        graph_title = graph_title || (d.text == "Fourier Spectrum" && d.y1 == y0 + 4 * u);
    EXPECT_TRUE(graph_title);
    ASSERT_NE(label_of(c, "Fourier coefficient"), nullptr);
    int raw = 0;
    for (const Drawn& d : c.of(Drawn::line)) raw += d.width == 3 + 3 && d.x1 >= x0 && d.x2 <= x0 + W;
    EXPECT_GT(raw, 10);
    EXPECT_TRUE(script.messages().empty());
}

// The frequency-response page: the title and the three setting lines
// 1.2 u apart from the area's top, the area left as it is, and the graph
// in the frame SetPrintFrame fits to the whole area, every size by s.
TEST_F(ModeWindows, PrintedFrequencyResponsePage)
{
    ui::ScriptedAsker script;
    write_one_complex_mode(dir / "C_Eign.dat", program.store.node_count);
    program.startup.c.files.input_flags[dyn::RESULT_C_EIGN - 1] = 1;
    CDynviewView* v = window();
    script.answer_dialog(frequency_settings("10", "3.141592", "4.0", 1));
    ASSERT_TRUE(frame->run_command(ID_FREQUENCY_RESPONSE));
    PrintPageLayout page;
    const RecordingCanvas c = printed_page(*v, page);
    const Drawn* title = label_of(c, "周波数応答関数");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 835);
    EXPECT_EQ(title->y1, 207);
    const Drawn* output = label_of(c, "出力節点:1     ｘ方向");
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->x1, 600);
    EXPECT_EQ(output->y1, 510 + int(1.2 * 74));
    const Drawn* range = label_of(c, "解析開始秒：3.14    終了秒：：4.00　　分割数：10");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->y1, 510 + 3 * int(1.2 * 74));
    EXPECT_EQ(page.print_area[1], 510);
    PrintPageLayout area = page_geometry(0, 0, 4800, 6800).layout;
    FrameRect f{};
    const float s = SetPrintFrame(area, 3840, 5440, 640, 420, f);
    const int W = int(0.85 * (f.right - f.left)), H = int(0.8 * (f.bottom - f.top));
    const int L = f.left + int(70.0f * s), B = f.top + int(10.0f * s) + H;
    EXPECT_TRUE(has_line(c, L, B, L + W, B, 1));
    const Drawn* caption = label_of(c, "周波数応答関数：|Hω(T)|");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x1, L + W / 2 - int(96.0f * s));
    EXPECT_EQ(caption->y1, B + int(30.0f * s));
    EXPECT_NE(label_of(c, "T(秒)"), nullptr);
    int curve = 0;
    for (const Drawn& d : c.of(Drawn::line)) curve += d.width == 2 && d.colour == ui::rgb(0, 0, 0);
    EXPECT_EQ(curve, 10);   // N = 10 segments in the black 2-pixel pen
    // The captions inside the plot come after the curve (on white), so that
    // the curve passes behind them.
    std::size_t last_segment = 0, inside = 0;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const Drawn& d = c.items[i];
        if (d.kind == Drawn::line && d.width == 2 && d.colour == ui::rgb(0, 0, 0)) last_segment = i;
        if (d.kind == Drawn::label && (d.text == "|Hω(T)|" || d.text == "T(秒)")) {
            EXPECT_GT(i, last_segment) << d.text;
            ++inside;
        }
    }
    EXPECT_EQ(inside, 2u);
    // The screen keeps its own caption "T".
    RecordingCanvas screen;
    DrawFrequencyResponse(screen, 640, 420, *frequency_curve(*v));
    EXPECT_NE(label_of(screen, "T"), nullptr);
    EXPECT_EQ(label_of(screen, "T(秒)"), nullptr);
    EXPECT_TRUE(script.messages().empty());
}

// The mode group's dialogs in both languages, opened by their commands: the
// English forms the dialogs have (130, 150, 155, 159) under the English UI,
// the Japanese under the Japanese; 172's English texts are the program's own.
TEST_F(ModeWindows, ModeDialogsShowTheirEnglishFormsUnderEnglish)
{
    struct Restore {
        ui::Language language = ui::language();
        ~Restore() { ui::set_language(language); }
    } restore;
    write_one_complex_mode(dir / "C_Eign.dat", program.store.node_count);
    program.startup.c.files.input_flags[dyn::RESULT_C_EIGN - 1] = 1;
    struct Text { int id; const char* japanese; const char* english; };
    struct Case {
        std::vector<int> before;   // commands that give the window its kind
        int command, resource;
        const char* japanese;
        const char* english;
        std::vector<Text> texts;
    };
    const Case cases[] = {
        {{}, ID_MODE_WINDOW, 130, "振動モードの選択", "Dialog for mode window",
         {{IDC_MODE_DISPLAY, "振動モード", "Mode shape"}}},
        {{ID_PARTICIPATION_FACTORS}, ID_PROPERTIES_OF_WINDOW, 155, "刺激係数ｸﾞﾗﾌのﾌﾟﾛﾊﾟﾃｨ",
         "Properties of Participation factor ",
         {{1171, "振動数", "Frequency Expression"},
          {IDC_USER_MAX_ON, "最大振動数、最大固有周期", "Maximum Frequency or Maximum Period"}}},
        {{ID_INPUT_WAVE_X}, ID_PROPERTIES_OF_WINDOW, 150, "ﾌｰﾘｴﾃﾞｰﾀの選択", "SET OF FOURIER DATA",
         {{1016, "振動数表現", "Frequency expression"}, {1001, "Parzen ｳｨﾝﾄﾞｳ", "Parzen type"},
          {IDC_STRESS_CURVE, "塑性関数", "Plastic function"}}},
        {{}, ID_RESPONSE_ESTIMATION, 159, "構造物の固有周期と地震波の応答ｽﾍﾟｸﾄﾙによる最大応答の評価",
         "Estimation of Maximum Values by using Response Spectrum ",
         {{IDC_CALCULATION, "計算", "Calculation"}, {ui::IDCANCEL, "戻る", "RETURN"}, {1198, "Y方向", "YDirection"}}},
        {{}, ID_FREQUENCY_RESPONSE, 172, "周波数応答関数データ設定（複素固有値・複素固有ベクトル使用）",
         "Frequency Response Function by Complex Modes",
         {{ui::IDOK, "計算・描画", "Calculate and draw"}, {IDC_NODAL_INPUT, "節点入力", "Nodal input"}}},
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
    }
}

}  // namespace

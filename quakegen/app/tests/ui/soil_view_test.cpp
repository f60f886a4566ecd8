// The site response through the generator's own window and the scripted
// asker: a recorded base wave, the soil column read by the soil structure
// dialog from a file written by the file's writer, the analysis and its
// surface peak against
// the same column computed here through the numeric core, and the soil
// commands' guards.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "platform/ui/text_log.h"
#include "platform/text/text.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/logic/graph_layout.h"
#include "quakegen/app/ui/graph_paint.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "quakegen/app/ui/screenshots.h"
#include "quakegen/core/soil_file.h"
#include "quakegen/core/soil_response.h"
#include "waves/wave_file.h"

using namespace qg;
using namespace qg::app;
namespace fs = std::filesystem;

namespace {

struct BackHome {
    fs::path before = fs::current_path();
    ~BackHome() { fs::current_path(before); }
};

// A recorded wave of 1000 samples at 0.01 s: two sines under a ramp.
std::string write_base_wave(const fs::path& dir)
{
    std::vector<float> w(1000);
    for (int k = 0; k < 1000; ++k) {
        const double t = 0.01 * k;
        w[std::size_t(k)] = float((150.0 * std::sin(2 * M_PI * 1.5 * t) + 60.0 * std::sin(2 * M_PI * 4.0 * t)) *
                                  std::min(1.0, t / 2) * std::exp(-0.3 * t));
    }
    const std::string path = (dir / "base.dat").string();
    WRITE_WAVE_FILE(path, int(path.size()), 1000, 0.01f, Vec1<const float>(w), "base wave");
    return path;
}

// The default column of four layers, as a soil structure file.
std::string write_column(const fs::path& dir, int method)
{
    SoilLayerFile records{};
    const float depth[] = {3.8f, 7.0f, 10.9f, 21.8f}, vs[] = {88.5f, 130.5f, 173.8f, 501.3f},
                gamma[] = {15.0f, 16.7f, 18.5f, 19.5f};
    for (int k = 0; k < 4; ++k) {
        SoilLayerFileRecord& l = records[std::size_t(k)];
        l.depth = depth[k];
        l.Vs = vs[k];
        l.unitWeight = gamma[k];
        l.alpha = 2.0f;
        l.beta = 0.02f;
        l.curveKind = k < 3 && method != SOIL_LINEAR ? int(CURVE_HYPERBOLIC) : int(CURVE_ELASTIC);
        l.gammaR = 0.1f;
        l.hmax = 0.2f;
    }
    const std::string path = (dir / (method == SOIL_LINEAR ? "column.dat" : "column_shake.dat")).string();
    int status = 1;
    WRITE_SOIL_STRUCT(int(path.size()), path, "four layers", method, 4, records, status);
    EXPECT_EQ(status, 0);
    return path;
}

// The pixels of `colour` in panel `graph` of the view drawn at 1000 x 700.
int pixels_of(QuakegenView& view, int graph, ui::Colour colour)
{
    ui::Bitmap bitmap(1000, 700);
    {
        ui::DC dc(bitmap);
        view.on_draw(dc);
    }
    const GraphRect r = GraphPainter::screen_rect(graph, {1000, 700});
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += bitmap.pixel(x, y) == colour;
    return n;
}

// The soil structure dialog of the next soil data command reads `path`
// and is confirmed.
void soil_dialog_reads(ui::ScriptedAsker& asker, const std::string& path, int end = ui::IDOK)
{
    asker.answer_file(path);
    asker.answer_dialog([end](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 139);
        d.press(1313);
        d.press(end);
        return end;
    });
}

// The dark pixels of `bitmap` inside `r`.
int ink(const ui::Bitmap& bitmap, const GraphRect& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const ui::Colour c = bitmap.pixel(x, y);
            n += ui::red_of(c) < 128 && ui::green_of(c) < 128 && ui::blue_of(c) < 128;
        }
    return n;
}

const ui::Colour RED = ui::rgb(255, 0, 0), CYAN = ui::rgb(0, 255, 255);

}  // namespace

TEST(QuakegenSoil, LinearRoundThroughTheWindow)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    QuakegenView view;
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    // Below stage 2 the soil commands do nothing and ask nothing.
    view.commands().run(ID_SOIL_DATA);
    view.commands().run(ID_SOIL_ANALYSIS);
    EXPECT_EQ(view.state().WorkflowStage, STAGE_NOTHING);
    EXPECT_TRUE(asker.messages().empty());

    asker.answer_file(write_base_wave(dir));
    view.commands().run(ID_WAVE_INPUT);
    ASSERT_EQ(view.state().WorkflowStage, STAGE_WAVE_EXISTS);
    // Analysis before soil data: nothing.
    view.commands().run(ID_SOIL_ANALYSIS);
    EXPECT_EQ(view.state().WorkflowStage, STAGE_WAVE_EXISTS);

    soil_dialog_reads(asker, write_column(dir, SOIL_LINEAR));
    view.commands().run(ID_SOIL_DATA);
    ASSERT_EQ(view.state().WorkflowStage, STAGE_SOIL_DATA_SET);
    view.commands().run(ID_SOIL_ANALYSIS);
    const QuakegenState& s = view.state();
    ASSERT_EQ(s.WorkflowStage, STAGE_SOIL_DONE);
    EXPECT_TRUE(asker.messages().empty());   // the linear method shows no message

    // The same column computed here: layer records from the depths,
    // unit weights and velocities, the surface as the target.
    const int NN = s.params.NN;
    ASSERT_EQ(NN, 1024);
    const float top[] = {0.0f, 3.8f, 7.0f, 10.9f}, vs[] = {88.5f, 130.5f, 173.8f, 501.3f},
                gamma[] = {15.0f, 16.7f, 18.5f, 19.5f};
    SoilLayerRecord layers[4];
    for (int k = 0; k < 4; ++k)
        layers[k] = {k < 3 ? top[k + 1] - top[k] : 0.1f * top[3], gamma[k] / 9.80665f, gamma[k] / 9.8f * vs[k] * vs[k],
                     2.0f, 0.02f};
    SoilAnalysisControl c;
    c.N = NN;
    c.dt = 0.01f;
    c.NFFT = 1024;
    c.NF = 513;
    c.dw = float(2 * M_PI / 0.01 / 1024);
    c.df = c.dw * 0.15915494f;
    c.layerCount = 4;
    c.targetLayer = 1;
    std::vector<float> tf(513), spec(513), history(1024), strain(4);
    float peak = 0.0f;
    int status = 0;
    const SoilNonlinearModel model;
    SOIL_RESPONSE(c, 4, layers, NN, s.BaseWave.data(), model, 513, tf.data(), spec.data(), 1024, history.data(), peak,
                  strain.data(), status);
    ASSERT_EQ(status, SOIL_DONE);
    SOIL_RESPONSE(c, 4, layers, NN, s.BaseWave.data(), model, 513, tf.data(), spec.data(), 1024, history.data(), peak,
                  strain.data(), status);
    EXPECT_NEAR(s.surfacePeak, peak, 1e-4f * peak);
    EXPECT_GT(s.surfacePeak, s.display.amax);   // a soft column amplifies
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.6g", double(s.surfacePeak));
    EXPECT_EQ(view.field_text(1004), shown);
    for (int k = 0; k < NN; k += 61) EXPECT_NEAR(s.soil.TargetLayerWave[std::size_t(k)], history[std::size_t(k)], 1e-3f);

    // The site response's panels: the linear curve in red, and no
    // equivalent-linear curve.
    EXPECT_GT(pixels_of(view, 9, RED), 50);
    EXPECT_GT(pixels_of(view, 8, RED), 50);
    EXPECT_GT(pixels_of(view, 8, ui::WHITE), 50);
    EXPECT_EQ(pixels_of(view, 9, CYAN), 0);
    EXPECT_EQ(pixels_of(view, 8, CYAN), 0);
    EXPECT_GT(pixels_of(view, 7, RED), 50);   // the strain profile and its circles
    EXPECT_GT(pixels_of(view, 5, RED), 200);   // the surface wave of the linear run
    EXPECT_GT(pixels_of(view, 6, ui::WHITE), 50);   // the velocity profile
    EXPECT_GT(pixels_of(view, 6, ui::rgb(0, 0, 255)), 20);   // the α circles
    EXPECT_EQ(pixels_of(view, 7, CYAN), 0);

    // A second press without new soil data does nothing.
    const float before = s.surfacePeak;
    view.commands().run(ID_SOIL_ANALYSIS);
    EXPECT_EQ(s.WorkflowStage, STAGE_SOIL_DONE);
    EXPECT_EQ(s.surfacePeak, before);
}

TEST(QuakegenSoil, ShakeIterationShowsItsMessage)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer_file(write_base_wave(dir));
    view.commands().run(ID_WAVE_INPUT);
    view.soil_values().iterationLimit = 1;
    soil_dialog_reads(asker, write_column(dir, SOIL_SHAKE));
    view.commands().run(ID_SOIL_DATA);
    ASSERT_EQ(view.state().WorkflowStage, STAGE_SOIL_DATA_SET);
    asker.answer(ui::IDOK);
    view.commands().run(ID_SOIL_ANALYSIS);
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], "エラー：未収束　反復回数 = 1　誤差閾値　=0.000100 現在誤差 =0.000000");
    EXPECT_EQ(view.state().WorkflowStage, STAGE_SOIL_DONE);
    // After a SHAKE-type run the equivalent-linear curves are cyan.
    view.resize(1000, 700);
    EXPECT_GT(pixels_of(view, 9, CYAN), 200);   // more than the legend's line and text
    EXPECT_GT(pixels_of(view, 8, CYAN), 200);
    EXPECT_GT(pixels_of(view, 7, CYAN), 50);
    EXPECT_GT(pixels_of(view, 5, CYAN), 200);

    // The report has its soil pages now: three pages, the soil column's
    // graph beside its table and the surface page's five graphs, each
    // where the page layout puts it (the page frame, header band and the
    // lines above the graphs as the report lays them out).
    view.commands().run(ui::ID_FILE_PRINT_PREVIEW);
    ASSERT_EQ(asker.preview_pages().size(), 1u);
    EXPECT_EQ(asker.preview_pages()[0], 3);
    const std::string pdf = (dir / "report.pdf").string();
    EXPECT_EQ(ui::print_to_pdf(view, pdf), 3);
    EXPECT_GT(fs::file_size(pdf), 10000u);
    const int W = 1240, H = 1754;
    const int dW = W / 20, m = dW / 2, dH = H / 40;
    const int left = m + dW, right = W - m, top = 2 * dH, bottom = H - dH;
    const float u = float((right - left) / 60);
    const int pitch = int(1.2 * u), y1 = top + int(u);
    const ui::Bitmap soil_page = view.report_page(2, W, H);
    GraphRect r;
    ASSERT_TRUE(print_graph_rect(6, left, y1 + 6 * pitch, right, bottom, u, r));
    EXPECT_GT(ink(soil_page, r), 500) << "the velocity profile";
    EXPECT_GT(ink(soil_page, {left, r.left - int(4 * u), y1 + 9 * pitch, y1 + 13 * pitch}), 300) << "the layer rows";
    const ui::Bitmap surface_page = view.report_page(3, W, H);
    for (int g : {10, 5, 7, 8, 9}) {
        ASSERT_TRUE(print_graph_rect(g, left, y1 + 12 * pitch, right, bottom, u, r));
        EXPECT_GT(ink(surface_page, r), 500) << "graph " << g;
    }
    EXPECT_EQ(ink(view.report_page(4, W, H), {0, W, 0, H}), 0);

    // An unreadable soil file: the message, the column as it was.
    soil_dialog_reads(asker, (dir / "missing.dat").string(), ui::IDCANCEL);
    asker.answer(ui::IDOK);
    view.commands().run(ID_SOIL_DATA);
    ASSERT_EQ(asker.messages().size(), 2u);
    EXPECT_EQ(asker.messages()[1], "Error! Please check the format, 'soil structure' file ");
    EXPECT_EQ(view.state().WorkflowStage, STAGE_SOIL_DONE);
    EXPECT_EQ(view.soil_values().method, SOIL_SHAKE);
}

namespace {

// The site response drawn at `width` x `height`: the texts on its picture
// that overlap or leave their place, one line each.
std::vector<std::string> site_response_text_faults(QuakegenView& view, int width, int height)
{
    ui::text_log::start();
    QImage image(width, height, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        view.on_draw(dc);
    }
    const std::vector<ui::text_log::Entry> texts = ui::text_log::texts_on(&image);
    std::vector<std::string> out;
    for (const ui::text_log::Fault& f : ui::text_log::faults(texts)) out.push_back(text::to_utf8(f.what()));
    ui::text_log::stop();
    EXPECT_GT(texts.size(), 40u);
    return out;
}

}  // namespace

// The soil column's depths, its layers' values and the axes' labels of the
// site response stand apart: a depth that would run into a layer's label
// (the damping of the fourth layer at 10 m) is left out.
TEST(QuakegenSoil, SiteResponseLabelsStandApart)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    QuakegenView view;
    site_response_example(view.state());
    ASSERT_EQ(view.state().WorkflowStage, STAGE_SOIL_DONE);
    for (const ui::Size size : {ui::Size{1200, 760}, ui::Size{1000, 700}}) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        view.resize(size.cx, size.cy);
        for (const std::string& f : site_response_text_faults(view, size.cx, size.cy)) ADD_FAILURE() << f;
    }
}

// The time-response picture of a generated plane frame (a grid of 50 x 100
// nodes: 5,000 nodes, 4,900 beams, 4,950 columns and 150 braces, 10,000
// members), members coloured by their axial force and the plastic hinges
// marked, drawn into a 1,600 x 1,200 window-layer bitmap through the kit's
// DcCanvas, against the floor of any such picture: one drawLines of the
// same 10,000 segments into the same bitmap.
//   DrawLinesAlone  one QPainter::drawLines of the projected members;
//   ResponseFrame   DrawResponseFrame: background, projection, coloured
//                   members, hinge marks;
//   ResponseFrameDecisions  the same picture against a canvas that only
//                   counts its calls: the picture's own share (projection,
//                   colour levels, hinge stretches) without the strokes.
// ResponseFrame reports frame_ms (target: under 16 ms, one frame at 60 per
// second) and ratio_to_draw_lines, its time over DrawLinesAlone's in this
// process. Run both in one process, DrawLinesAlone first:
//   build/bench/presenter_frame_response_bench
// Without a display the program runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QLineF>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "appkit/ui/dc_canvas.h"
#include "platform/ui/dc.h"
#include "platform/ui/frame.h"
#include "presenter/frame/pictures.h"

namespace {

using namespace dynview;

constexpr int COLS = 50, ROWS = 100, WIDTH = 1600, HEIGHT = 1200, BRACES = 150;

struct GeneratedFrame {
    std::vector<float> X, lengths, axes, np, disp, N, My, Mz, pf;
    std::vector<std::int32_t> ends, groups, elements, layouts, curve, model_flags, supports, states;
    FrameModel model;
    FrameResults results;
    FrameSettings settings;
    FrameView view;
    StationTables tables;

    GeneratedFrame()
    {
        const int nodes = COLS * ROWS;
        for (int r = 0; r < ROWS; ++r)
            for (int c = 0; c < COLS; ++c) X.insert(X.end(), {6.0f * c, 0.0f, 3.5f * r});
        auto add = [&](int a, int b) {
            ends.insert(ends.end(), {a + 1, b + 1});
            const float dx = X[3 * b] - X[3 * a], dz = X[3 * b + 2] - X[3 * a + 2];
            const float L = std::sqrt(dx * dx + dz * dz);
            lengths.push_back(L);
            axes.insert(axes.end(), {dx / L, 0, -dz / L, 0, 1, 0, dz / L, 0, dx / L});
        };
        for (int r = 0; r < ROWS; ++r)
            for (int c = 0; c + 1 < COLS; ++c) add(r * COLS + c, r * COLS + c + 1);
        for (int r = 0; r + 1 < ROWS; ++r)
            for (int c = 0; c < COLS; ++c) add(r * COLS + c, (r + 1) * COLS + c);
        for (int k = 0; k < BRACES; ++k) add((k % 99) * COLS + k % 49, (k % 99 + 1) * COLS + k % 49 + 1);
        const int members = static_cast<int>(lengths.size());
        for (int p = 0; p < members; ++p) {
            groups.push_back(1 + p % 4);
            elements.push_back(1 + p % 4);
        }
        layouts = {1, 2, 3, 4};
        curve = {0, 0, 0, 0};
        model_flags = {1, 1, 1, 1};
        np.assign(20, 1000.0f);
        supports.assign(static_cast<std::size_t>(nodes), 0);
        // Two steps: a sway growing with height; forces and hinges vary.
        disp.assign(static_cast<std::size_t>(2 * 3 * nodes), 0.0f);
        for (int i = 0; i < nodes; ++i) disp[static_cast<std::size_t>(3 * nodes + 3 * i)] = 0.002f * X[3 * static_cast<std::size_t>(i) + 2];
        N.assign(static_cast<std::size_t>(2 * members * 5), 0.0f);
        for (std::size_t k = 0; k < N.size(); ++k) N[k] = 1000.0f * std::sin(0.01f * static_cast<float>(k));
        My = Mz = pf = N;
        states.assign(N.size(), 0);
        for (std::size_t k = 0; k < states.size(); k += 7) states[k] = 1 + static_cast<int>(k % 3);
        model = {nodes, members, X, ends, groups, elements, lengths, axes, layouts, curve, model_flags,
                 np, np, np, supports, {}};
        results.loaded_steps = 2;
        results.response = {disp, {}, {}, {}, {}};
        results.plastic_states = states;
        results.member_values = {N, My, Mz, pf};
        settings.memberColouring = 1;
        settings.hingeDisplay = 1;
        view.magnifications = {1, 1, 20, 1};
        view.origin = {147.0f, 0.0f, 173.25f};
        SET_PROJECTION({0, 0, 0}, {-3000, -5000, 1500}, 3.0f, view.transform, {0, 0, 0});
    }
    FrameScene scene() const { return {model, results, settings, view, {0, WIDTH, 0, HEIGHT}}; }
};

GeneratedFrame& frame()
{
    static GeneratedFrame f;
    return f;
}

double draw_lines_seconds = 0.0;

void BM_DrawLinesAlone(benchmark::State& state)
{
    GeneratedFrame& f = frame();
    std::vector<float> xy(2 * static_cast<std::size_t>(f.model.nodes));
    PROJECT_DISPLACED_NODES(2, f.disp, f.X, f.model.nodes, f.view.transform, xy, {0, WIDTH, 0, HEIGHT}, 20.0f,
                            f.view.origin, 0);
    std::vector<QLineF> segments;
    for (int p = 0; p < f.model.members; ++p) {
        const std::size_t a = static_cast<std::size_t>(f.ends[2 * static_cast<std::size_t>(p)] - 1);
        const std::size_t b = static_cast<std::size_t>(f.ends[2 * static_cast<std::size_t>(p) + 1] - 1);
        segments.emplace_back(static_cast<int>(xy[2 * a]), static_cast<int>(xy[2 * a + 1]),
                              static_cast<int>(xy[2 * b]), static_cast<int>(xy[2 * b + 1]));
    }
    ui::Bitmap bitmap(WIDTH, HEIGHT);
    ui::DC dc(bitmap);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dc.painter().drawLines(segments.data(), static_cast<int>(segments.size()));
        benchmark::DoNotOptimize(bitmap.pixel(1, 1));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    draw_lines_seconds = total / static_cast<double>(state.iterations());
}

void BM_ResponseFrame(benchmark::State& state)
{
    GeneratedFrame& f = frame();
    ui::Bitmap bitmap(WIDTH, HEIGHT);
    ui::DC dc(bitmap);
    appkit::DcCanvas canvas(dc);
    std::vector<float> xy;
    const FrameScene scene = f.scene();
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DrawResponseFrame(canvas, scene, 2, xy, f.tables);
        benchmark::DoNotOptimize(bitmap.pixel(1, 1));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double per_frame = total / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = 1000.0 * per_frame;
    if (draw_lines_seconds > 0.0) state.counters["ratio_to_draw_lines"] = per_frame / draw_lines_seconds;
}

// A canvas that counts what it is asked to draw.
class CountingCanvas : public appkit::Canvas {
public:
    void fill(int, int, int, int, ui::Colour) override { ++calls; }
    void pen(ui::Colour, int) override { ++calls; }
    void line(double, double, double, double) override { ++calls; }
    void ellipse(int, int, int, int) override { ++calls; }
    void invert_rect(int, int, int, int) override { ++calls; }
    void text(int, int, std::string_view, const ui::Font&, ui::Colour, ui::Colour, bool) override { ++calls; }
    long calls = 0;
};

void BM_ResponseFrameDecisions(benchmark::State& state)
{
    GeneratedFrame& f = frame();
    CountingCanvas canvas;
    std::vector<float> xy;
    const FrameScene scene = f.scene();
    for (auto _ : state) {
        DrawResponseFrame(canvas, scene, 2, xy, f.tables);
        benchmark::DoNotOptimize(canvas.calls);
    }
    state.counters["calls_per_frame"] = static_cast<double>(canvas.calls) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_DrawLinesAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResponseFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResponseFrameDecisions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

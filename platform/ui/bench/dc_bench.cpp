// platform/ui/bench/dc_bench.cpp
// The device context's lines where most of a curve lies far off the
// device: a whole record drawn in a panel at the scale of its quiet start,
// a hundred panel heights tall, a million points. Only the parts that
// cross the panel cost more than a comparison.
#include <cmath>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/ui/dc.h"

namespace {

std::vector<ui::PointF> tall_curve(int width, int height, int points)
{
    std::vector<ui::PointF> c(static_cast<std::size_t>(points));
    const double amplitude = 100.0 * height;
    for (int i = 0; i < points; ++i)
        c[static_cast<std::size_t>(i)] = {double(i) * width / points,
                                          height / 2.0 - amplitude * std::sin(2.0 * std::numbers::pi * 5 * i / points)};
    return c;
}

void TallCurve(benchmark::State& state)
{
    const int pen_width = static_cast<int>(state.range(0));
    const std::vector<ui::PointF> curve = tall_curve(800, 200, 1000000);
    ui::Bitmap panel(800, 200);
    for (auto _ : state) {
        ui::DC dc(panel);
        dc.select(ui::Pen{ui::PenStyle::solid, pen_width, ui::rgb(255, 255, 0)});
        dc.polyline(curve);
    }
}
BENCHMARK(TallCurve)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

// dynview/graphs/frequency_graph.cpp, namespace dynview
#include "dynview/graphs/frequency_graph.h"

#include <cmath>
#include <span>

#include "dynview/graphs/step_marker.h"
#include "dynview/section/axis_range.h"
#include "dynview/shell/frequency_response.h"

namespace dynview {

// Gives the message for the first check that fails, in the order written, or nullptr when the
// whole setting is accepted. Node numbers run from 1 to node_count, both included. The input node
// is checked only for input_kind 1, so other kinds may carry any number there.
const char* frequency_refusal(int output_node, float load_factor, int input_kind, int input_node, int divisions,
                              float start_period, float end_period, int node_count)
{
    if (output_node < 1 || output_node > node_count) return "節点番号が適切でないので変更してください";
    if (load_factor == 0.0f) return "入力荷重係数が適切でないので変更してください";
    if (input_kind == 1 && (input_node < 1 || input_node > node_count))
        return "入力節点番号が適切でないので変更してください";
    if (divisions < 10) return "分割数が適切でないので変更してください";
    // The negated comparison refuses equal periods and also a NaN on either side.
    if (!(start_period < end_period)) return "周波数の初期値と最終値が適切でないので変更してください";
    return nullptr;
}

void DrawFrequencyResponse(appkit::Canvas& c, int width, int height, const FrequencyCurve& f)
{
    c.fill(0, 0, width, height, FREQUENCY_BACKGROUND);
    const int N = f.divisions;
    // N divisions need N + 1 points, since the curve loop reads index N. Longer arrays are
    // accepted and their surplus is ignored.
    if (N < 1 || f.magnitude.size() < std::size_t(N) + 1 || f.period.size() < std::size_t(N) + 1) return;
    // A 470 x 360 canvas gives W = 400, H = 300, L = 50 and B = 310, so the plot covers x 50 to
    // 450 and y 10 to 310.
    const int W = width - 70, H = height - 60, L = 50, B = 10 + H;
    if (W < 1 || H < 1) return;
    ui::Font small;
    small.height = 12;
    small.face = "ＭＳ　明朝";
    ui::Font large = small;
    large.height = 16;
    const ui::Colour white = ui::rgb(255, 255, 255);
    auto text = [&](int x, int y, const std::string& s, const ui::Font& font) {
        c.text(x, y, s, font, white, FREQUENCY_BACKGROUND, true);
    };
    // The axis is built on the length of the period range, not on its end value; the labels add
    // the first period back.
    const float x_range = static_cast<float>(f.period[std::size_t(N)] - f.period[0]);
    float x_max = 0.0f, x_step = 0.0f;
    AXIS_RANGE_FINE(x_range, x_max, x_step);
    const float sx = x_max != 0.0f ? static_cast<float>(W) / x_max : 0.0f;
    float y_value = 0.0f;
    MAX_ABS_DOUBLE(y_value, std::span<const double>(f.magnitude.data(), std::size_t(N) + 1), N + 1);
    float y_max = 0.0f, y_step = 0.0f;
    AXIS_RANGE(y_value, y_max, y_step);
    const float sy = y_max != 0.0f ? static_cast<float>(H) / y_max : 0.0f;
    const int nx = x_step > 0.0f ? static_cast<int>(x_max / x_step) : 0;
    const int ny = y_step > 0.0f ? static_cast<int>(y_max / y_step) : 0;
    c.pen(ui::rgb(80, 80, 255), 1);
    for (int i = 0; i <= nx; ++i) {
        const int x = static_cast<int>(sx * x_step * static_cast<float>(i) + static_cast<float>(L));
        c.line(x, B - H, x, B);
        text(x - 16, B + 7, graph_text("%.2f", double(static_cast<float>(i) * x_step + static_cast<float>(f.period[0]))),
             small);
    }
    for (int i = 0; i <= ny; ++i) {
        const int y = static_cast<int>(static_cast<float>(B) - sy * y_step * static_cast<float>(i));
        c.line(L + W, y, L, y);
        text(L - 35, y - 5, graph_text("%.1f", double(static_cast<float>(i) * y_step)), small);
    }
    // The white frame comes after the grid so that it covers the blue lines on the edges.
    c.pen(white, 1);
    c.line(L, B, L + W, B);
    c.line(L + W, B, L + W, B - H);
    c.line(L + W, B - H, L, B - H);
    c.line(L, B - H, L, B);
    text(L + W / 2 - 90, B + 25, "周波数応答関数：|Hω(T)|", large);
    text(L + 10, B - H + 10, "|Hω(T)|", large);
    text(L + W - 20, B - 20, "T", large);
    c.pen(white, 2);
    int px = L, py = static_cast<int>(B - double(sy) * f.magnitude[0]);
    for (int i = 1; i <= N; ++i) {
        const std::size_t k = std::size_t(i);
        // Subtracting the first period puts point 0 on the left edge. With periods from 0.5, sx =
        // 200 and L = 50, a period of 1.0 lands at x = 150.
        const int x = static_cast<int>((f.period[k] - f.period[0]) * double(sx) + L);
        const int y = static_cast<int>(B - double(sy) * f.magnitude[k]);
        c.line(px, py, x, y);
        px = x;
        py = y;
    }
}

}  // namespace dynview

// presenter/graphs/frequency_graph.cpp, namespace dynview
#include "presenter/graphs/frequency_graph.h"

#include <cmath>
#include <span>
#include <string>

#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/section/axis_range.h"
#include "presenter/shell/frequency_response.h"
#include "platform/num/convert.h"

namespace dynview {

// Refuses unusable settings before a run and draws the resulting curve on the screen or on paper.
// Both public drawing functions first reject a curve with too few points, then fill a Form with
// the plot box, fonts and colours and hand it to frequency_graph, which does the plotting for
// either. The order inside that function matters, since later strokes lie over earlier ones: grid,
// frame, curve, captions.
const char* frequency_refusal(int output_node, float load_factor, int input_kind, int input_node, int divisions,
                              float start_period, float end_period, int node_count)
{
    if (output_node < 1 || output_node > node_count) return "節点番号が適切でないので変更してください";
    if (load_factor == 0.0f) return "入力荷重係数が適切でないので変更してください";
    // The input node counts only for input kind 1; with another kind it may hold any number and
    // still pass.
    if (input_kind == 1 && (input_node < 1 || input_node > node_count))
        return "入力節点番号が適切でないので変更してください";
    if (divisions < 10) return "分割数が適切でないので変更してください";
    // Written as a negated "less than" so that a NaN period is refused as well as equal or
    // reversed ones.
    if (!(start_period < end_period)) return "周波数の初期値と最終値が適切でないので変更してください";
    return nullptr;
}

namespace {

// The plot box (x from L to L + W, y from T = B - H down to B) and how the
// graph looks in it: white on the blue ground on the screen, black on
// paper with every size scaled by the print scale.
struct Form {
    bool print = false;
    float s = 1.0f;            // print scale
    int L = 0, B = 0, W = 0, H = 0;
    ui::Font small, large;     // grid labels, captions
    ui::Colour text = ui::rgb(255, 255, 255), frame = ui::rgb(255, 255, 255), curve = ui::rgb(255, 255, 255);
    int scaled(float v) const { return num::pixel_int32(v * s); }
};

void frequency_graph(appkit::Canvas& c, const Form& f, const FrequencyCurve& curve)
{
    const int N = curve.divisions;
    const int L = f.L, B = f.B, W = f.W, H = f.H, T = B - H;
    // The last argument has the background painted behind the letters: blue on the screen, left
    // out on paper, where blue boxes would show.
    auto text = [&](int x, int y, const std::string& t, const ui::Font& font) {
        c.text(x, y, t, font, f.text, FREQUENCY_BACKGROUND, !f.print);
    };
    // The axis covers the distance from the first period, not from 0, so the grid labels below add
    // period[0] back.
    const float x_range = static_cast<float>(curve.period[std::size_t(N)] - curve.period[0]);
    float x_max = 0.0f, x_step = 0.0f;
    AXIS_RANGE_FINE(x_range, x_max, x_step);
    const float sx = x_max != 0.0f ? static_cast<float>(W) / x_max : 0.0f;
    float y_value = 0.0f;
    // The span ends at point N, which keeps the spare entries that resize adds behind the curve
    // out of the maximum.
    MAX_ABS_DOUBLE(y_value, std::span<const double>(curve.magnitude.data(), std::size_t(N) + 1), N + 1);
    float y_max = 0.0f, y_step = 0.0f;
    AXIS_RANGE(y_value, y_max, y_step);
    const float sy = y_max != 0.0f ? static_cast<float>(H) / y_max : 0.0f;
    // A step of 0 gives a count of 0, and the loops then draw just the line at the origin.
    const int nx = x_step > 0.0f ? static_cast<int>(x_max / x_step) : 0;
    const int ny = y_step > 0.0f ? static_cast<int>(y_max / y_step) : 0;
    c.pen(ui::scale_colour(85), 1);
    for (int i = 0; i <= nx; ++i) {
        const int x = num::pixel_int32(sx * x_step * static_cast<float>(i) + static_cast<float>(L));
        c.line(x, T, x, B);
        text(x - 16, B + (f.print ? f.scaled(10) : 7),
             graph_text("%.2f", double(static_cast<float>(i) * x_step + static_cast<float>(curve.period[0]))), f.small);
    }
    for (int i = 0; i <= ny; ++i) {
        // Pixel rows grow downwards, so larger values are subtracted from the bottom edge B.
        const int y = num::pixel_int32(static_cast<float>(B) - sy * y_step * static_cast<float>(i));
        c.line(L + W, y, L, y);
        text(f.print ? L - f.scaled(48) : L - 35, y - 5,
             graph_text(f.print ? "%.2f" : "%.1f", double(static_cast<float>(i) * y_step)), f.small);
    }
    c.pen(f.frame, 1);
    c.line(L, B, L + W, B);
    c.line(L + W, B, L + W, T);
    c.line(L + W, T, L, T);
    c.line(L, T, L, B);
    c.pen(f.curve, 2);
    // Point 0 lies exactly on the left edge because period[0] is the origin; the loop then joins N
    // + 1 points by N segments.
    int px = L, py = num::pixel_int32(B - double(sy) * curve.magnitude[0]);
    for (int i = 1; i <= N; ++i) {
        const std::size_t k = std::size_t(i);
        const int x = num::pixel_int32((curve.period[k] - curve.period[0]) * double(sx) + L);
        const int y = num::pixel_int32(B - double(sy) * curve.magnitude[k]);
        c.line(px, py, x, y);
        px = x;
        py = y;
    }
    // The captions after the curve: on paper the two inside the plot stand
    // on white, so that a curve that runs through their corner passes
    // behind them instead of through their letters.
    if (f.print) {
        text(L + W / 2 - f.scaled(96), B + f.scaled(30), "周波数応答関数：|Hω(T)|", f.large);
        c.text(L + f.scaled(16), T + f.scaled(16), "|Hω(T)|", f.large, f.text, ui::WHITE, true);
        c.text(L + W - f.scaled(48), B - f.scaled(20), "T(秒)", f.large, f.text, ui::WHITE, true);
    } else {
        text(L + W / 2 - 90, B + 25, "周波数応答関数：|Hω(T)|", f.large);
        text(L + 10, T + 10, "|Hω(T)|", f.large);
        text(L + W - 20, B - 20, "T", f.large);
    }
}

// The phase is not drawn and so not checked. A default curve has 0 divisions and fails here.
bool has_points(const FrequencyCurve& f)
{
    const int N = f.divisions;
    return N >= 1 && f.magnitude.size() >= std::size_t(N) + 1 && f.period.size() >= std::size_t(N) + 1;
}

}  // namespace

void DrawFrequencyResponse(appkit::Canvas& c, int width, int height, const FrequencyCurve& curve)
{
    c.fill(0, 0, width, height, FREQUENCY_BACKGROUND);
    if (!has_points(curve)) return;
    Form f;
    // A client area of 570 x 460 gives W = 500, H = 400 and B = 410: 10 pixels stay free above the
    // box, 20 to its right and 50 below for labels and caption.
    f.W = width - 70, f.H = height - 60, f.L = 50, f.B = 10 + f.H;
    if (f.W < 1 || f.H < 1) return;
    f.small = print_text_font(12);
    f.large = print_text_font(16);
    frequency_graph(c, f, curve);
}

void PrintFrequencyResponseGraph(appkit::Canvas& c, const FrameRect& frame, float s, const FrequencyCurve& curve)
{
    if (!has_points(curve)) return;
    Form f;
    f.print = true;
    f.s = s;
    f.W = num::pixel_int32(0.85 * (frame.right - frame.left));
    f.H = num::pixel_int32(0.8 * (frame.bottom - frame.top));
    if (f.W < 1 || f.H < 1) return;
    f.L = frame.left + f.scaled(70);
    f.B = frame.top + f.scaled(10) + f.H;
    f.small = f.large = print_text_font(f.scaled(16));
    // The Form starts with white text, frame and curve, which would vanish on paper.
    f.text = f.frame = f.curve = ui::rgb(0, 0, 0);
    frequency_graph(c, f, curve);
}

}  // namespace dynview

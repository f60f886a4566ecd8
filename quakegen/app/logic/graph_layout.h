// quakegen/app/logic/graph_layout.h, namespace qg::app
// Where the generator's graphs go on the screen and on the printed page,
// and their axes: the logarithmic period axis over a table of periods, the
// division of a value axis and the format of its labels, and the scale of
// the wave graphs (their largest value, MAX_ABS_VALUE, is the wave
// library's: waves/graph_scales.h). Device coordinates are integers, y
// growing downwards.
#pragma once
#include <array>

namespace qg::app {

// GraphKind: −1 convergence, 0 bedrock wave, 1 target spectrum, 2 envelope,
// 3 response spectrum, 4 Fourier spectrum, 5..9 soil graphs, 10 the
// printed bedrock wave of the surface-motion page.
enum GraphKind : int {
    GRAPH_CONVERGENCE = -1,
    GRAPH_BASE_WAVE = 0,
    GRAPH_TARGET = 1,
    GRAPH_ENVELOPE = 2,
    GRAPH_RESPONSE = 3,
    GRAPH_FOURIER = 4,
};

struct GraphRect {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The plot inside a graph rectangle: width W, height H, origin (x0, y0) at
// the lower left.
struct PlotFrame {
    int W = 0, H = 0, x0 = 0, y0 = 0;
};
PlotFrame plot_frame(const GraphRect& r);

// 1 when the view's window is narrower than 801 pixels.
int narrow_layout(int window_width);

// The screen rectangle of graph −1..9 in the client rectangle (CL, CT, CR,
// CB); false for another number (the rectangle is left alone).
bool screen_graph_rect(int graph, int CL, int CT, int CR, int CB, GraphRect& r);
// The printed rectangle of graph 0..10 in the page graph area and the
// print unit u; false for another number.
bool print_graph_rect(int graph, int PL, int PT, int PR, int PB, float u, GraphRect& r);

// PeriodTable.
inline constexpr int PERIOD_ENTRIES = 27;
struct PeriodTable {
    std::array<float, PERIOD_ENTRIES> T{};
    std::array<int, PERIOD_ENTRIES> label{};
    std::array<float, PERIOD_ENTRIES> P{};   // log10(T) + 2.1
};
// INIT_PERIOD_TABLE  Fills the table; the end index becomes 20.
void INIT_PERIOD_TABLE(int& end, PeriodTable& table);
// The table, built once.
const PeriodTable& period_table();

// LOG_PERIOD_POSITION  log10(L/j) + 2.1 for j ≥ 1, log10(2L) + 2.1 for j 0.
float LOG_PERIOD_POSITION(float& result, const float& L, const int& j);

// AxisDivision: ticks t(0..count−1) of a value axis, the last one its top.
struct AxisDivision {
    std::array<float, 7> ticks{};
    int count = 0;
    int aboveOne = 0;
    int decade = 0;
};
// VALUE_AXIS_TICKS  The division of an axis up to `maximum` (or
// `fallback` when maximum is 0). `aboveOne` keeps its value where the rule
// does not set it.
void VALUE_AXIS_TICKS(const float& fallback, AxisDivision& d, const float& maximum);

// GRAPH_AXIS_TICKS  The division of the wave graphs' value axis: up to 5
// ticks; `aboveOne` and `decade` set only when a leading value is found.
struct WaveDivision {
    std::array<float, 5> ticks{};
    int count = 0;
    int aboveOne = 0;
    int decade = 0;
};
void GRAPH_AXIS_TICKS(const float& maximum, WaveDivision& d, const float& alternative);

// The printf formats of a vertical value label (nullptr: no label).
const char* value_label_format(int decade, int aboveOne);
// The printf format of a wave graph's tick label (nullptr: no label).
const char* wave_label_format(int decade, int aboveOne);
// The period label of table entry k ("%4.1f", "%4.2f" below 0.1 s).
const char* period_label_format(float T);

}  // namespace qg::app

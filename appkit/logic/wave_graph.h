// appkit/logic/wave_graph.h, namespace appkit
// CDynviewwave: the time-history graph of a graph window, the input
// earthquake wave of one direction (kind 0, a time marker runs along it) or
// the displacement of one node in one direction (kind 1, one value appended
// after every chunk). Every painting starts from a clean picture: the
// caption strip, the axes with time labels and value levels, the curve.
//
// Layout of a painting in a client area of width w and height h:
//   W = w - 50 pixels of time axis from x0 = 40; H = (h - 40) / 2 pixels
//   above and below the zero line y0 = H + 20. Time labels every 1, 5 or
//   10 s for a duration up to 13 s, up to 50 s and above (with whole-second
//   ticks in the last two); value levels from NICE_SCALE of the maximum,
//   labelled with the decimals their step needs (the smallest scale, of a
//   graph without values, reads 0.0005 to 0.0020). The labels stand from
//   x = 5 in a column of five 8-pixel characters; a wider label moves x0
//   right and shortens W by its extra characters. The time text of the
//   marker and of the node values stands below the plot at x0 + 10, clear
//   of the lowest level's label.
// The curve joins all n points, the last one included.
//
// Window thread only; the numbers come from the caller (the view copies
// the node's displacement out of the published display buffers).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"

namespace dyn::disp {
struct DisplayCase;
}

namespace appkit {

// The graph colours and fonts.
inline constexpr ui::Colour GRAPH_BACKGROUND = ui::rgb(160, 200, 160);
inline constexpr ui::Colour GRAPH_CURVE = ui::rgb(0, 0, 220);
ui::Font graph_caption_font();   // "Times New Roman", 18
ui::Font graph_label_font();     // "ＭＳ　ゴシック", 16

// The message of a preparation whose buffer could not be had.
inline const char* graph_memory_text() { return "Sorry! Memory allocation failure."; }

// The record timing of the start-up load that the node waves are laid out by.
struct RecordTiming {
    int output_interval = 1;      // p, time steps per result record
    float record_step = 0.0f;     // r = p dt, seconds
    int plot_record_count = 0;    // PLOT_RECORD_COUNT
    int chunk_steps = 10;         // CHUNK_STEPS
};

// The node-wave layout of a timing: buffer capacity c = (P - 1) p + 1,
// point count a = (P - 1) p / CHUNK_STEPS + 1 (integer part), point
// interval r / (p / CHUNK_STEPS). A timing with p or CHUNK_STEPS below 1
// is taken as 1.
struct NodeWaveLayout {
    int capacity = 0;
    int points = 0;
    float interval = 0.0f;
};
NodeWaveLayout node_wave_layout(const RecordTiming& t);

// The time labels of a graph `duration` seconds long: one every `step`
// seconds (10 above 50 s, 5 above 13 s, else 1), `count` of them, and short
// ticks at the whole seconds when the step is above 1.
struct TimeLabels {
    int step = 1;
    int count = 0;
    bool second_ticks = false;
};
TimeLabels time_labels(float duration);

// The print frame the suite's graph classes draw their print forms into.
struct PrintFrame {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class CDynviewwave {
public:
    // PrepareEarthquakeWave  n = q + N points; the wave of `direction` (1 X,
    // 2 Y, 3 up-down) read after q zeros, scaled to peak 1; its time step
    // is the point interval. Returns 0 prepared; 1 the buffer could not be
    // had (the graph is left empty: n = 0, caption only); 2 the reader
    // failed (n = 0 as well). `maximum` is the direction's maximum
    // acceleration (gal) of the caption and the curve's scale.
    int PrepareEarthquakeWave(const dyn::disp::DisplayCase& files, int n, int direction, int q, float maximum);
    // The same from values already read (tests, and the reader above):
    // `values` holds n points with the lead-in, already scaled.
    int PrepareEarthquakeValues(std::vector<float> values, int direction, float interval, float maximum);
    // PrepareNodeWave  capacity + 1 zero values, a + 1 points of `interval`
    // seconds, node and direction 1..3; 1 when the buffer could not be had.
    int PrepareNodeWave(int capacity, int a, int node, int direction, float interval, int value_kind);

    // ValueAtTime  The earthquake curve at time t, linear between points;
    // before 0 the first point, at or past the last point the last one;
    // 0 for a graph without points.
    float ValueAtTime(float t) const;

    // Paints the caption and the curve on a client area of width x height
    // (the buffered painting's content; the window layer copies it to the
    // window in one transfer). Returns the active flag.
    int PaintWave(Canvas& c, int width, int height);
    void PaintWaveCaption(Canvas& c);
    // PaintEarthquakeCurve and PaintNodeCurve in one: kind picks the scale.
    int PaintCurve(Canvas& c);

    // MoveTimeMarker  Kind 0: the marker (a 5 x 5 square of the red 3-pixel
    // pen, inverted) leaves its old place and goes to time t; the time text
    // at the bottom. Nothing while inactive; stops at the end of the wave.
    // A window that moved is repainted first (width, height its client).
    void MoveTimeMarker(Canvas& c, int width, int height, float t);
    // AppendNodeValue  Kind 1: one value at the next index (t <= 0: the
    // curve restarts and the value is 0); the whole graph repainted with the
    // time text. `displacements` is 3 per node; a node outside it reads 0.
    void AppendNodeValue(Canvas& c, int width, int height, float t, std::span<const float> displacements,
                         const RecordTiming& timing);

    // BlankPosition  Index of the first blank in text[0, length), length
    // when none (a length of 0 or less comes back unchanged).
    static int BlankPosition(std::string_view text, int length);
    // SetPlotArea  The common scale that fits c x d into a x b, and the
    // print frame 10 % inside it from the page's left and top.
    static float SetPlotArea(int a, int b, int c, int d, int page_left, int page_top, PrintFrame& frame);

    // WM_MOVE: the next marker update repaints the whole graph first.
    void on_move() { repaint_needed_ = 1; marker_time_ = -1.0f; }

    int kind() const { return kind_; }
    int active() const { return active_; }
    int point_count() const { return n_; }
    int count() const { return count_; }
    float duration() const { return duration_; }
    float maximum() const { return maximum_; }
    float marker_time() const { return marker_time_; }
    int first_index() const { return first_; }
    int second_index() const { return second_; }
    std::span<const float> curve() const { return curve_; }
    // Layout of the last painting.
    int x0() const { return x0_; }
    int y0() const { return y0_; }
    int plot_width() const { return w_; }
    int half_height() const { return h_; }
    float pixels_per_second() const { return pps_; }
    float pixels_per_unit() const { return ppu_; }

private:
    void set_timing(int n, float interval);
    void time_text(Canvas& c, float t);

    int kind_ = -1, subkind_ = 0, active_ = 0;
    int width_ = 0, height_ = 0;
    int n_ = 0;
    float interval_ = 0.0f, duration_ = 0.0f, inv_n_ = 0.0f, inv_interval_ = 0.0f;
    int w_ = 0, h_ = 0, x0_ = 0, y0_ = 0;
    float pps_ = 0.0f, ppu_ = 0.0f;
    float marker_time_ = -1.0f, marker_value_ = 0.0f;
    int repaint_needed_ = 0;
    int first_ = 0, second_ = 0, count_ = 0;
    float maximum_ = 0.0f;
    std::vector<float> curve_;
};

}  // namespace appkit

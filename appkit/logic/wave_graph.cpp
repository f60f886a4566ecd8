// appkit/logic/wave_graph.cpp, namespace appkit
#include "appkit/logic/wave_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "appkit/logic/plot.h"
#include "display/graph_scale.h"
#include "display/wave_input.h"

namespace appkit {
namespace {

constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour RED = ui::rgb(255, 0, 0);

// Pixels of one character of the label font (half-width, 16 pixels high).
constexpr int LABEL_CHAR_WIDTH = 8;
// Characters the label column holds left of the value axis.
constexpr int LABEL_COLUMN_CHARS = 5;

// The decimals a level label shows: 2 below a step of 0.1, 1 below 1, 0
// from 1 on, and more where the step has them (0.005, 0.0005), so that
// no two levels read alike and none reads 0.
int level_decimals(float step)
{
    if (step >= 100.0f) return 0;
    return tick_decimals(double(step), step < 0.1f ? 2 : (step < 1.0f ? 1 : 0));
}

// A level label: "%3.<d>f", or "%5.0f" from a step of 100 on.
std::string level_label(float step, float value)
{
    char text[64];
    if (step >= 100.0f) std::snprintf(text, sizeof text, "%5.0f", double(value));
    else std::snprintf(text, sizeof text, "%3.*f", level_decimals(step), double(value));
    return text;
}

// One number by a format that takes a double.
std::string format(const char* f, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, f, v);
    return text;
}

}  // namespace

ui::Font graph_caption_font()
{
    ui::Font f;
    f.height = 18;
    f.charset = 128;   // Shift-JIS
    f.face = "Times New Roman";
    return f;
}

ui::Font graph_label_font()
{
    ui::Font f;
    f.height = 16;
    f.face = "ＭＳ　ゴシック";
    return f;
}

TimeLabels time_labels(float duration)
{
    const int whole = duration > 0.0f ? int(duration) : 0;
    if (duration > 50.0f) return {10, whole / 10, true};
    if (duration > 13.0f) return {5, whole / 5, true};
    return {1, whole, false};
}

NodeWaveLayout node_wave_layout(const RecordTiming& t)
{
    const int p = std::max(1, t.output_interval);
    const int chunk = std::max(1, t.chunk_steps);
    const int records = std::max(1, t.plot_record_count);
    NodeWaveLayout out;
    out.capacity = (records - 1) * p + 1;
    const float per_chunk = float(p) / float(chunk);
    out.points = int(float(records - 1) * per_chunk + 1.0f);
    out.interval = t.record_step / per_chunk;
    return out;
}

void CDynviewwave::set_timing(int n, float interval)
{
    n_ = n;
    interval_ = interval;
    inv_n_ = n > 0 ? 1.0f / float(n) : 0.0f;
    inv_interval_ = interval > 0.0f ? 1.0f / interval : 0.0f;
    duration_ = float(n) * interval;
}

int CDynviewwave::PrepareEarthquakeWave(const dyn::disp::DisplayCase& files, int n, int direction, int q,
                                        float maximum)
{
    // The point count goes with the buffer: a graph without one has none.
    curve_.clear();
    set_timing(0, interval_);
    std::vector<float> values;
    try {
        values.assign(std::size_t(std::max(0, n)), 0.0f);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    int status = 1, open_error = 0;
    float dt = 0.0f;
    dyn::disp::READ_WAVE_NORMALISED(files, status, direction, Vec1<float>(values), n, q, dt, open_error);
    if (status != 0) return 2;
    return PrepareEarthquakeValues(std::move(values), direction, dt, maximum);
}

int CDynviewwave::PrepareEarthquakeValues(std::vector<float> values, int direction, float interval,
                                          float maximum)
{
    curve_ = std::move(values);
    set_timing(int(curve_.size()), interval);
    kind_ = 0;
    subkind_ = 0;
    first_ = direction;
    second_ = -1;
    maximum_ = maximum;
    marker_time_ = -1.0f;
    return 0;
}

int CDynviewwave::PrepareNodeWave(int capacity, int a, int node, int direction, float interval,
                                  int value_kind)
{
    curve_.clear();
    set_timing(0, interval);
    try {
        curve_.assign(std::size_t(std::max(0, capacity) + 1), 0.0f);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    // More points than values would draw past the curve.
    set_timing(std::min(a + 1, int(curve_.size())), interval);
    subkind_ = value_kind;
    kind_ = 1;
    count_ = 0;
    first_ = node;
    second_ = direction;
    maximum_ = 0.0f;
    marker_time_ = -1.0f;
    return 0;
}

float CDynviewwave::ValueAtTime(float t) const
{
    if (n_ <= 0 || curve_.empty()) return 0.0f;
    const int last = std::min(n_, int(curve_.size())) - 1;
    const int b = int(t * inv_interval_);
    if (t < 0.0f || b < 0) return curve_[0];
    if (b >= last) return curve_[std::size_t(last)];
    const float f = t - float(b) * interval_;
    if (f == 0.0f) return curve_[std::size_t(b)];
    return curve_[std::size_t(b)] + (curve_[std::size_t(b) + 1] - curve_[std::size_t(b)]) * f * inv_interval_;
}

int CDynviewwave::PaintWave(Canvas& c, int width, int height)
{
    width_ = width;
    height_ = height;
    PaintWaveCaption(c);
    return PaintCurve(c);
}

void CDynviewwave::PaintWaveCaption(Canvas& c)
{
    c.fill(0, 0, width_, height_, GRAPH_BACKGROUND);
    const std::string caption = kind_ == 0 ? format(" Maximum Acceleration:[%5.0f]gal ", maximum_)
                                           : format(" Maximum Displacement:[%6.1f]cm ", maximum_);
    c.text(20, 0, caption, graph_caption_font(), BLACK, GRAPH_BACKGROUND, true);
}

int CDynviewwave::PaintCurve(Canvas& c)
{
    active_ = 1;
    c.pen(BLACK, 1);
    // The level labels first: one wider than the label column moves the
    // value axis right by what it needs, so that no label covers the plot.
    float top = 0.0f, step = 0.0f;
    dyn::disp::NICE_SCALE(maximum_, top, step);
    const int levels = int(top / step + 0.01f);
    std::vector<std::string> up, down;
    std::size_t widest = 0;
    for (int j = 1; j <= levels; ++j) {
        up.push_back(level_label(step, float(j) * step));
        down.push_back(level_label(step, -float(j) * step));
        widest = std::max({widest, up.back().size(), down.back().size()});
    }
    const int wider = LABEL_CHAR_WIDTH * std::max(0, int(widest) - LABEL_COLUMN_CHARS);
    w_ = width_ - 50 - wider;
    h_ = (height_ - 40) / 2;
    x0_ = 40 + wider;
    y0_ = h_ + 20;
    if (w_ < 1 || h_ < 1 || n_ <= 0) {
        active_ = 0;
        return active_;
    }
    const ui::Font label = graph_label_font();
    c.line(x0_, y0_, x0_ + w_, y0_);
    c.line(x0_, y0_ + h_, x0_, y0_ - h_);
    const float u = float(w_) * inv_n_;
    pps_ = u * inv_interval_;

    c.pen(WHITE, 1);
    const int whole = int(duration_);
    const TimeLabels t = time_labels(duration_);
    const int s = t.step, labels = t.count;
    if (t.second_ticks)
        for (int i = 1; i <= whole; ++i) {
            const int x = int(float(i) * pps_ + float(x0_));
            c.line(x, y0_ + 10, x, y0_ - 10);
        }
    for (int j = 1; j <= labels; ++j) {
        const int x = int(float(j * s) * pps_ + float(x0_));
        c.line(x, y0_ + h_, x, y0_ - h_);
        c.text(x - 16, y0_ + 2, format("%2.0f", double(j * s)), label, BLACK, GRAPH_BACKGROUND, true);
    }

    ppu_ = float(h_) / top;
    for (int j = 1; j <= levels; ++j) {
        const float d = step * ppu_ * float(j);
        const int yu = int(float(y0_) - d), yd = int(d + float(y0_));
        c.text(x0_ - 35 - wider, yu, up[std::size_t(j - 1)], label, BLACK, GRAPH_BACKGROUND, true);
        c.text(x0_ - 35 - wider, yd, down[std::size_t(j - 1)], label, BLACK, GRAPH_BACKGROUND, true);
        c.line(x0_, yu, x0_ + w_, yu);
        c.line(x0_, yd, x0_ + w_, yd);
    }
    // The earthquake curve holds values of peak 1: its peak reaches the
    // level of the maximum acceleration.
    if (kind_ == 0) ppu_ = float(h_) / top * maximum_;

    // Positions go to the canvas as computed: a damaged value far off the
    // plot (or not a number) is cut there, never made an int.
    c.pen(GRAPH_CURVE, 1);
    const int points = std::min(n_, int(curve_.size()));
    double px = x0_, py = float(y0_) - (points > 0 ? curve_[0] : 0.0f) * ppu_;
    for (int i = 1; i < points; ++i) {
        const double x = float(i) * u + float(x0_);
        const double y = float(y0_) - curve_[std::size_t(i)] * ppu_;
        c.line(px, py, x, y);
        px = x;
        py = y;
    }
    marker_time_ = -1.0f;
    return active_;
}

// Below the plot, right of the label column: the lowest level's label
// hangs below the plot's foot at the left and stays readable.
void CDynviewwave::time_text(Canvas& c, float t)
{
    c.text(x0_ + 10, y0_ + h_ + 1, format("Time:[%6.2f]sec.  ", t), graph_caption_font(), BLACK,
           GRAPH_BACKGROUND, true);
}

void CDynviewwave::MoveTimeMarker(Canvas& c, int width, int height, float t)
{
    if (kind_ != 0 || active_ == 0) return;
    if (repaint_needed_ != 0 || width != width_ || height != height_) {
        repaint_needed_ = 0;
        if (PaintWave(c, width, height) == 0) return;
    }
    c.pen(RED, 3);
    if (marker_time_ != -1.0f) {
        const int x = int(marker_time_ * pps_ + float(x0_));
        const int y = ui::whole_pixel(float(y0_) - marker_value_ * ppu_);
        c.invert_rect(x - 2, y - 2, x + 2, y + 2);
    }
    const float v = ValueAtTime(t);
    marker_value_ = v;
    const int x = int(t * pps_ + float(x0_));
    const int y = ui::whole_pixel(float(y0_) - v * ppu_);
    marker_time_ = t;
    c.invert_rect(x - 2, y - 2, x + 2, y + 2);
    time_text(c, t);
    if (t >= duration_) active_ = 0;
}

void CDynviewwave::AppendNodeValue(Canvas& c, int width, int height, float t,
                                   std::span<const float> displacements, const RecordTiming& timing)
{
    if (kind_ != 1) return;
    float value = 0.0f;
    if (t <= 0.0f) {
        std::fill(curve_.begin(), curve_.begin() + std::min<std::ptrdiff_t>(count_, std::ssize(curve_)), 0.0f);
        maximum_ = 0.0f;
        count_ = 0;
        // The same axis as the preparation's, so a new run is drawn as the first.
        const NodeWaveLayout l = node_wave_layout(timing);
        set_timing(std::min(l.points + 1, int(curve_.size())), l.interval);
    } else {
        const std::size_t at = std::size_t(first_ - 1) * 3 + std::size_t(second_ - 1);
        if (first_ >= 1 && second_ >= 1 && second_ <= 3 && at < displacements.size()) value = displacements[at];
    }
    ++count_;
    dyn::disp::STORE_TRACK_MAX(maximum_, Vec1<float>(curve_), value, count_);
    PaintWave(c, width, height);
    time_text(c, t);
}

int CDynviewwave::BlankPosition(std::string_view text, int length)
{
    if (length <= 0) return length;
    for (int k = 0; k < length; ++k)
        if (std::size_t(k) >= text.size() || text[std::size_t(k)] == ' ') return k;
    return length;
}

float CDynviewwave::SetPlotArea(int a, int b, int c, int d, int page_left, int page_top, PrintFrame& frame)
{
    const float sx = c != 0 ? float(a) / float(c) : 1.0f;
    const float sy = d != 0 ? float(b) / float(d) : 1.0f;
    float scale = 0.0f, margin = 0.0f;
    if (sx > sy) {
        scale = sy;
        margin = 0.1f * float(c) * scale;
    } else {
        scale = sx;
        margin = 0.1f * float(d) * scale;
    }
    frame.left = int(margin + float(page_left));
    frame.top = int(margin + float(page_top));
    frame.right = int(0.9f * float(c) * scale + float(page_left));
    frame.bottom = int(0.9f * float(d) * scale + float(page_top));
    return scale;
}

}  // namespace appkit

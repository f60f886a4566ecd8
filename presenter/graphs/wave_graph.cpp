// presenter/graphs/wave_graph.cpp, namespace dynview
#include "presenter/graphs/wave_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "appkit/logic/label_row.h"
#include "display/display_case.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/shell/ground_motion.h"
#include "presenter/section/axis_range.h"

namespace dynview {
namespace {

// Turns prepared histories into one flat array of curves laid end to end, and draws that array as
// time graphs with a moving marker. A preparer sizes the array, fills it, sets the kind and the
// maxima, and ends by deriving the timing values that the drawing and lookup code multiply by. A
// paint then stores its origin and scales in the object, and the marker code reuses them, so a
// paint has to come before a marker step. The marker is drawn by inversion, so the object
// remembers where it last stood, and each completed graph paint resets that memory.
constexpr ui::Colour CURVE_BLUE = ui::rgb(0, 0, 200);

std::string format(const char* f, double v)
{
    return graph_text(f, v);
}

}  // namespace

// Empties the object before it tries to get memory, so a failed preparer leaves zero points and
// the drawing code returns 0 instead of showing the previous history. On success the samples are
// all zero but point_count is still 0; the caller sets it.
bool CDynviewwave::allocate(std::size_t count)
{
    curve_.clear();
    point_count = 0;
    try {
        curve_.assign(count, 0.0f);
    } catch (const std::bad_alloc&) {
        curve_.clear();
        return false;
    }
    return true;
}

// Call this after point_count is final, because the duration and the point inverse come from it. A
// zero step or an empty history gives inverses of 0 rather than a division by zero. With 1000
// points of 0.01 s the duration is 10 s and inv_time_step is 100.
void CDynviewwave::finish_timing(float dt)
{
    time_step = dt;
    inv_time_step = dt != 0.0f ? 1.0f / dt : 0.0f;
    inv_point_count = point_count > 0 ? 1.0f / static_cast<float>(point_count) : 0.0f;
    duration = static_cast<float>(point_count) * dt;
}

int CDynviewwave::PrepareInputWave(const dyn::disp::DisplayCase& files, int count, int direction, int lead,
                                   float maximum)
{
    curve_.clear();
    point_count = 0;
    const int status = kit_.PrepareEarthquakeWave(files, count, direction, lead, maximum);
    // The graph is already empty here, so the timing is zeroed too. Status 1 is passed on as lack
    // of memory, any other nonzero status as an unread file.
    if (status != 0) {
        finish_timing(0.0f);
        return status == 1 ? PREPARE_NO_MEMORY : PREPARE_NOT_READ;
    }
    const std::span<const float> read = kit_.curve();
    curve_.assign(read.begin(), read.end());
    point_count = static_cast<int>(curve_.size());
    graph_kind = 0;
    quantity = 0;
    item = direction;
    item_part = -1;
    max_value = maximum;
    first_point = 1;
    // The kit supplies a total duration, so the step is recovered by dividing by the point count;
    // finish_timing multiplies it back.
    finish_timing(point_count > 0 ? kit_.duration() / static_cast<float>(point_count) : 0.0f);
    return PREPARED;
}

// Reuses PrepareInputWave for reading, then replaces the curve, the quantity and the maximum.
// graph_kind stays 0, so the displacement is also drawn from the origin and interpolated between
// points; quantity 5 is what switches the caption from gal to cm.
int CDynviewwave::PrepareGroundDisplacement(const dyn::disp::DisplayCase& files, int count, int direction,
                                            int lead, float maximum, float low_cut)
{
    const int status = PrepareInputWave(files, count, direction, lead, maximum);
    if (status != PREPARED) return status;
    int converted = 0;
    float largest = 0.0f;
    WAVE_TO_DISPLACEMENT(converted, curve_, time_step, point_count, lead, maximum, largest, low_cut);
    // Brings the peak to 1, as the drawing multiplies by max_value. An all-zero result is left
    // undivided.
    if (largest > 0.0f)
        for (float& v : curve_) v /= largest;
    quantity = 5;
    max_value = largest;
    return PREPARED;
}

int CDynviewwave::PrepareNodeWave(int n, int node_count, int node, int component, float dt, int q,
                                  std::span<const float> history)
{
    if (!allocate(static_cast<std::size_t>(std::max(n, 0)))) {
        finish_timing(dt);
        return PREPARE_NO_MEMORY;
    }
    point_count = std::max(n, 0);
    graph_kind = 1;
    first_point = 1;
    quantity = q;
    item = node;
    item_part = q == 4 ? 0 : component;
    max_value = 0.0f;
    // Any other quantity keeps the zeros from allocate and a maximum of 0; for a mode's history,
    // set_mode_history replaces both.
    if (q >= 0 && q <= 3) NODE_WAVE_CURVE(curve_, history, point_count, node_count, node, component, max_value);
    finish_timing(dt);
    return PREPARED;
}

// Needs PrepareNodeWave first, since that call sizes the curve and this one never grows it. Extra
// input samples are dropped, and a shorter input leaves the tail as it was.
void CDynviewwave::set_mode_history(std::span<const float> normalised, float maximum, int mode)
{
    const std::size_t k = std::min(curve_.size(), normalised.size());
    std::copy(normalised.begin(), normalised.begin() + static_cast<std::ptrdiff_t>(k), curve_.begin());
    max_value = maximum;
    item = mode;
}

int CDynviewwave::PrepareStressHistory(int n, MemberHistoryData data, int layout, int position, int history_type,
                                       float dt)
{
    data.slot = history_slot(layout, position);
    return PrepareStressHistoryOfKind(n, data, history_kind(history_type), position, dt);
}

int CDynviewwave::PrepareStressHistoryOfKind(int n, MemberHistoryData data, HistoryKind k, int position, float dt)
{
    // Room for four curves, which is why DrawStressWaves later divides the array size by 4.
    if (!allocate(4 * static_cast<std::size_t>(std::max(n, 0)))) {
        finish_timing(dt);
        return PREPARE_NO_MEMORY;
    }
    point_count = std::max(n, 0);
    graph_kind = k.kind;
    // load_steps is read here, so it has to be set before the preparer runs.
    first_point = load_steps ? 0 : 1;
    spring_form = k.spring_form;
    // The spring form overrides a request for the non-dimensional form. The result is written back
    // into data so that the curve builders and the later drawing agree on the form.
    nondimensional = k.spring_form ? 0 : (data.nondimensional ? 1 : 0);
    data.nondimensional = nondimensional == 1;
    // Keeps the count of loaded steps within the points allocated for each curve.
    data.loaded = std::min(data.loaded, point_count);
    item = data.member;
    item_part = position;
    HistoryMaxima out;
    if (graph_kind == 6) SPRING_LOOP_CURVES(curve_, data, out);
    else if (graph_kind == 2 || graph_kind == 3) MEMBER_STRESS_CURVES(curve_, graph_kind, data, out);
    else MEMBER_LOOP_CURVES(curve_, graph_kind, spring_form, data, out);
    std::copy(std::begin(out.curve_max), std::end(out.curve_max), curve_max);
    max_value = out.max_value;
    second_max = out.second_max;
    finish_timing(dt);
    return PREPARED;
}

int CDynviewwave::PrepareEnergyHistory(const dyn::disp::DisplayCase& files, int n, float dt)
{
    if (!allocate(6 * static_cast<std::size_t>(std::max(n, 0)))) {
        finish_timing(dt);
        return PREPARE_NO_MEMORY;
    }
    int status = -1, records = 0;
    READ_ENERGY_HISTORY(files, curve_, n, status, max_value, &records);
    if (status != 0) {
        curve_.clear();
        finish_timing(dt);
        return PREPARE_NOT_READ;
    }
    point_count = std::max(n, 0);
    // The curves were laid out for n points each, but lookups expect them point_count apart, so a
    // short file needs them packed. With n = 1000 and 600 records, curve 1 moves from 1000 to 600
    // and curve 2 from 2000 to 1200. Going upwards is safe for the data, since each target starts
    // below its source and ends before the next curve's source.
    if (records > 0 && records < point_count) {
        // Curve k moves from k n to k records.
        const auto m = static_cast<std::size_t>(records), full = static_cast<std::size_t>(point_count);
        for (std::size_t k = 1; k < 6; ++k)
            std::copy_n(curve_.begin() + static_cast<std::ptrdiff_t>(k * full), m,
                        curve_.begin() + static_cast<std::ptrdiff_t>(k * m));
        curve_.resize(6 * m);
        point_count = records;
    }
    graph_kind = 11;
    first_point = 1;
    item_part = -1;
    quantity = 0;
    std::fill(std::begin(energy_shown), std::end(energy_shown), 1);
    finish_timing(dt);
    return PREPARED;
}

// Recomputes only max_value from the curves switched on; the samples stay unchanged, so the graph
// has to be painted again to show the new scale.
void CDynviewwave::UpdateEnergyMax()
{
    ENERGY_MAX(curve_, point_count, max_value, std::span<const int>(energy_shown, 6));
}

float CDynviewwave::ValueAtTime(float t) const
{
    const int n = std::min<int>(point_count, static_cast<int>(curve_.size()));
    if (n < 1) return 0.0f;
    int c = 0;
    // The marker is placed with scale_y, which in the dimensional stress graph belongs to Nx,
    // curve 1. In the non-dimensional form all four curves share that scale and curve 0 is
    // followed.
    if (graph_kind == 2 && nondimensional != 1) c = 1;
    if (static_cast<std::size_t>(c + 1) * n > curve_.size()) c = 0;
    const float* p = curve_.data() + static_cast<std::size_t>(c) * n;
    // q is the position in points. For an input wave with dt = 0.01, t = 0.025 gives q = 1.5, so i
    // = 1 and f = 0.005, halfway between points 1 and 2. At t = 0.005, q is -0.5 and the result is
    // half of the first point.
    const float q = t * inv_time_step - static_cast<float>(first_point);
    if (!(q >= 0.0f)) {
        if (!starts_at_rest()) return p[0];
        const float rise = t * inv_time_step;
        return rise > 0.0f ? p[0] * rise : 0.0f;
    }
    // Holding the last point here also guarantees that p[i + 1] exists in the interpolation below.
    if (q >= static_cast<float>(n - 1)) return p[n - 1];
    const int i = static_cast<int>(q);
    if (graph_kind != 0) return p[i];
    const float f = t - static_cast<float>(i + first_point) * time_step;
    return f == 0.0f ? p[i] : p[i] + (p[i + 1] - p[i]) * f * inv_time_step;
}

// Steps from point to point without interpolation, and holds the first and last values outside the
// history.
float CDynviewwave::EnergyValueAtTime(float t) const
{
    const int n = std::min<int>(point_count, static_cast<int>(curve_.size() / 6));
    if (n < 1) return 0.0f;
    int c = 0;
    if (energy_shown[0] != 1)
        for (int k = 1; k <= 5; ++k)
            if (energy_shown[k] == 1) {
                c = k;
                break;
            }
    const float* p = curve_.data() + static_cast<std::size_t>(c) * n;
    const float q = t * inv_time_step - static_cast<float>(first_point);
    if (!(q >= 0.0f)) return p[0];
    if (q >= static_cast<float>(n - 1)) return p[n - 1];
    return p[static_cast<int>(q)];
}

float CDynviewwave::signed_max() const
{
    // The curve peaks at +-1 where it is scaled to its maximum: the first
    // point of the largest magnitude gives the sign.
    const int n = std::min<int>(point_count, static_cast<int>(curve_.size()));
    float peak = 0.0f;
    // The strict comparison keeps the first of equal peaks, so a curve reaching +1 and later -1
    // counts as positive.
    for (int i = 0; i < n; ++i)
        if (std::fabs(curve_[static_cast<std::size_t>(i)]) > std::fabs(peak)) peak = curve_[static_cast<std::size_t>(i)];
    return peak < 0.0f ? -max_value : max_value;
}

std::string CDynviewwave::WaveCaption() const
{
    // Waves carry the sign of their largest sample, the earthquake's as the
    // nodes' do; loops, stresses, modes and energies their magnitude.
    const double m = (graph_kind == 1 && quantity <= 3) || graph_kind == 0 ? double(signed_max()) : double(max_value);
    if (graph_kind == 0)
        return quantity == 5 ? format(" Maximum Displacement:[%6.1f]cm  ", m) : format(" Maximum Acceleration:[%6.1f]gal ", m);
    switch (quantity) {
    case 0: return format(" Maximum Displacement:[%6.1f]cm ", m);
    case 1: return format(" Maximum Velocity:[%6.1f]kine ", m);
    case 2: return format(" Maximum Relative Acceleration:[%6.1f]gal ", m);
    case 3: return format(" Maximum Absolute Acceleration:[%6.1f]gal ", m);
    default: return format(" Maximum Mode magnification:[%6.1f] ", m);
    }
}

int CDynviewwave::DrawWave(appkit::Canvas& c, int width, int height)
{
    c.fill(0, 0, width, height, WAVE_BACKGROUND);
    c.text(20, 0, WaveCaption(), appkit::graph_caption_font(), ui::BLACK, WAVE_BACKGROUND, true);
    return draw_wave_graph(c, width, height);
}

int CDynviewwave::draw_wave_graph(appkit::Canvas& c, int width, int height)
{
    marker_on = 1;
    c.pen(ui::BLACK, 1);
    // The margins are 40 pixels left, 10 right and 20 above and below. A 450 x 240 area gives W =
    // 400, H = 100 and y0 = 120, so the plot runs from y = 20 to y = 220.
    const int W = width - 50, H = (height - 40) / 2;
    if (W < 1) marker_on = 0;
    if (H < 1 || marker_on == 0 || point_count == 0 || curve_.empty()) {
        marker_on = 0;
        return 0;
    }
    const ui::Font font = appkit::graph_label_font();
    const int x0 = 40, y0 = H + 20;
    extent_x = W;
    extent_y = H;
    origin_x = x0;
    origin_y = y0;
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    // p is pixels per point and scale_x pixels per second. As point 0 sits one step from the axis
    // when first_point is 1, the last point lands exactly on the right edge.
    const float p = static_cast<float>(W) * inv_point_count;
    scale_x = p * inv_time_step;
    c.pen(ui::WHITE, 1);
    time_axis(c, x0, y0, H, H, duration, scale_x, 8,
              [&](int x, const std::string& s) { c.text(x - 16, y0 + 2, s, font, ui::BLACK, WAVE_BACKGROUND, true); });
    float top = 0.0f, step = 0.0f;
    AXIS_RANGE(max_value, top, step);
    const int K = axis_tick_count(top, step);
    // For the ticks scale_y means pixels per physical unit. It is multiplied by max_value further
    // down because the samples peak at 1: with H = 200, a top of 100 and a maximum of 85, a tick
    // unit is 2 pixels and a sample of 1 rises 170. The marker relies on that second value.
    scale_y = static_cast<float>(H) / top;
    const char* f = axis_label_format(step, "%5.0f");
    // The step's time caption takes the row at the window's foot, from 20
    // pixels in: a value label below the axis that would reach into it is
    // left out.
    appkit::LabelRow below(y0, height - 20);
    for (int k = 1; k <= K; ++k) {
        const int o = graph_pixel(step * scale_y * static_cast<float>(k));
        c.text(x0 - 35, y0 - o, format(f, double(static_cast<float>(k) * step)), font, ui::BLACK, WAVE_BACKGROUND, true);
        if (below.take(y0 + o, y0 + o + font.height))
            c.text(x0 - 35, y0 + o, format(f, double(-static_cast<float>(k) * step)), font, ui::BLACK, WAVE_BACKGROUND,
                   true);
        c.line(x0, y0 - o, x0 + W, y0 - o);
        c.line(x0, y0 + o, x0 + W, y0 + o);
    }
    scale_y = static_cast<float>(H) / top * max_value;
    c.pen(CURVE_BLUE, 1);
    const int n = std::min<int>(point_count, static_cast<int>(curve_.size()));
    int px = x0 + graph_pixel(point_x(0, p)), py = y0 - graph_pixel(curve_[0] * scale_y);
    if (starts_at_rest()) c.line(x0, y0, px, py);
    for (int i = 1; i < n; ++i) {
        const int x = x0 + graph_pixel(point_x(i, p));
        const int y = y0 - graph_pixel(curve_[static_cast<std::size_t>(i)] * scale_y);
        c.line(px, py, x, y);
        px = x;
        py = y;
    }
    // -1 means no marker is on the graph, so the next step has nothing to invert away.
    marker_time = -1.0f;
    return marker_on;
}

// The limits belong to the upper range: exactly 1 gives 2 and exactly 2 gives 4. Larger maxima
// stay at 4.
int CDynviewwave::StressRange(float m)
{
    if (m < 1.0f) return 1;
    if (m < 2.0f) return 2;
    return 4;
}

int CDynviewwave::DrawStressWaves(appkit::Canvas& c, int width, int height)
{
    marker_on = 1;
    const int n = std::min<int>(point_count, static_cast<int>(curve_.size() / 4));
    if (n == 0) {
        marker_on = 0;
        return 0;
    }
    const int W = width - 50, H = (height - 50) / 2;
    if (W < 1 || H < 1) {
        marker_on = 0;
        return 0;
    }
    const ui::Font font = appkit::graph_label_font();
    const int x0 = 40, y0 = 20 + H;
    extent_x = W;
    extent_y = H;
    origin_x = x0;
    origin_y = y0;
    const float p = static_cast<float>(W) * inv_point_count;
    scale_x = p * inv_time_step;
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, STRESS_BACKGROUND, false); };
    c.pen(ui::WHITE, 1);
    for (int j = 1, seconds = time_axis_seconds(duration); j <= seconds; ++j) {
        const int x = graph_pixel(static_cast<float>(j) * scale_x + static_cast<float>(x0));
        c.line(x, y0 + H, x, y0 - H);
        label(x - 16, y0 + 2, format("%3.0f", j));
    }
    // The pens follow the curve order: plastic function, Nx, My, Mz.
    const ui::Colour pens[4] = {ui::RED, CURVE_BLUE, ui::YELLOW, ui::BLACK};
    float scales[4] = {};
    int first = 0;
    if (nondimensional == 1) {
        static const char* const legend[4] = {": Plastic function", ": Nx/Np", ": My/Myp", ": Mz/Mzp"};
        for (int i = 0; i < 4; ++i) label(x0 + 50, y0 - H + 16 * i, legend[i]);
        const int o = StressRange(curve_max[3]);
        scale_y = static_cast<float>(H) / static_cast<float>(o);
        const int half = static_cast<int>(0.5f * static_cast<float>(H));
        for (int y : {y0 + H, y0 - H, y0 + half, y0 - half}) c.line(x0, y, x0 + W, y);
        label(x0 - 30, y0 - H, format("%2.1f", o));
        label(x0 - 30, y0 - half, format("%2.1f", 0.5 * o));
        label(x0 - 30, y0, format("%2.1f", 0.0));
        label(x0 - 35, y0 + half, format("%2.1f", -0.5 * o));
        label(x0 - 35, y0 + H, format("%2.1f", -double(o)));
        for (float& s : scales) s = scale_y;
    } else {
        static const char* const legend[3] = {":  Nx", ": (My)", ": (Mz)"};
        for (int i = 1; i <= 3; ++i) label(x0 + 150, y0 - H + 16 * (i - 1), legend[i - 1]);
        float m1 = 0.0f, s1 = 0.0f, m2 = 0.0f, s2 = 0.0f;
        AXIS_RANGE(curve_max[0], m1, s1);
        scale_y = static_cast<float>(H) / m1;
        const char* f1 = axis_label_format(s1, "%6.0f");
        // Labels for steps of 100 or more start 50 pixels left of the axis instead of 30.
        const int b = s1 >= 100.0f ? 2 : 1;
        for (int j = 1, K = axis_tick_count(m1, s1); j <= K; ++j) {
            const int ym = graph_pixel(static_cast<float>(y0) - s1 * scale_y * static_cast<float>(j));
            const int yp = graph_pixel(static_cast<float>(y0) + s1 * scale_y * static_cast<float>(j));
            label(x0 - (20 * b + 10), ym, format(f1, double(static_cast<float>(j) * s1)));
            label(x0 - (20 * b + 10), yp, format(f1, double(-static_cast<float>(j) * s1)));
            c.line(x0, ym, x0 + W, ym);
            c.line(x0, yp, x0 + W, yp);
        }
        AXIS_RANGE(second_max, m2, s2);
        scale_y2 = static_cast<float>(H) / m2;
        const char* f2 = axis_bracket_format(s2);
        for (int j = 1, K = axis_tick_count(m2, s2); j <= K; ++j) {
            const int ym = graph_pixel(static_cast<float>(y0) - s2 * scale_y2 * static_cast<float>(j));
            const int yp = graph_pixel(static_cast<float>(y0) + s2 * scale_y2 * static_cast<float>(j));
            label(x0 + 2, ym, format(f2, double(static_cast<float>(j) * s2)));
            label(x0 + 2, yp, format(f2, double(-static_cast<float>(j) * s2)));
            c.line(x0, ym, x0 + 10, ym);
            c.line(x0, yp, x0 + 10, yp);
        }
        // Nx keeps scale_y while both moments use scale_y2. Curve 0, the plastic function, is
        // skipped in this form, so its scale stays 0.
        scales[1] = scale_y;
        scales[2] = scales[3] = scale_y2;
        first = 1;
    }
    c.pen(ui::BLACK, 1);
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    for (int k = first; k < 4; ++k) {
        c.pen(pens[k], 1);
        // The two legend offsets differ because the dimensional form starts at k = 1: -11 + 16
        // equals the 5 used for k = 0, so either way the first stroke lies beside the first legend
        // row.
        if (nondimensional == 1) c.line(x0 + 20, y0 - H + 5 + 16 * k, x0 + 40, y0 - H + 5 + 16 * k);
        else c.line(x0 + 110, y0 - H - 11 + 16 * k, x0 + 130, y0 - H - 11 + 16 * k);
        const float* v = curve_.data() + static_cast<std::size_t>(k) * n;
        int px = graph_pixel(point_x(0, p) + static_cast<float>(x0));
        int py = graph_pixel(static_cast<float>(y0) - scales[k] * v[0]);
        for (int i = 1; i < n; ++i) {
            const int x = graph_pixel(point_x(i, p) + static_cast<float>(x0));
            const int y = graph_pixel(static_cast<float>(y0) - scales[k] * v[i]);
            c.line(px, py, x, y);
            px = x;
            py = y;
        }
    }
    marker_time = -1.0f;
    return marker_on;
}

int CDynviewwave::paint_by_kind(appkit::Canvas& c, int width, int height)
{
    if (graph_kind == 0 || graph_kind == 1) return DrawWave(c, width, height);
    // DrawStressWaves does not clear its area, whereas DrawWave fills its own background.
    c.fill(0, 0, width, height, STRESS_BACKGROUND);
    return DrawStressWaves(c, width, height);
}

void CDynviewwave::StepMarkerTime(appkit::Canvas& c, int width, int height, float t, bool restart)
{
    if (!begin_step(c, marker_on, restart, [&] { paint_by_kind(c, width, height); })) return;
    const MarkerPlace place{origin_x, origin_y, scale_x, scale_y};
    // The old marker has to be inverted with the exact time and value it was drawn with, so this
    // comes before marker_x is overwritten. After a restart the repaint has already removed it,
    // and inverting would draw a stray one.
    if (!restart && marker_time != -1.0f) invert_marker(c, place, marker_time, marker_x);
    marker_x = ValueAtTime(t);
    marker_time = t;
    invert_marker(c, place, t, marker_x);
    const ui::Colour back = graph_kind == 2 ? STRESS_BACKGROUND : graph_kind >= 9 ? DEVICE_BACKGROUND : WAVE_BACKGROUND;
    c.text(20, height - 20, format("Time:[%6.2f]sec.  ", t), appkit::graph_caption_font(), ui::BLACK, back, true);
    // The final marker stays visible, and further steps are ignored until a repaint turns the
    // marker on again.
    if (t >= duration) marker_on = 0;
}

}  // namespace dynview

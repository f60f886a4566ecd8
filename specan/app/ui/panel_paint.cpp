// specan/app/ui/panel_paint.cpp, namespace sa::app
#include "specan/app/ui/panel_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "specan/app/logic/axis_labels.h"
#include "specan/core/axis.h"
#include "platform/text/text.h"
#include "waves/graph_scales.h"

namespace sa::app {

namespace {

// Also serves as the text background on the panels: opaque text paints its cell in this colour, so
// a number written over a curve blends into the filled panel. It has to match the fill used in
// FillPanelBackground.
const ui::Colour GROUND = ui::rgb(0, 20, 80);
const ui::Colour LEGEND_GROUND = ui::rgb(0, 2, 80);
const ui::Colour YELLOW = ui::rgb(255, 255, 0);

std::string fmt(const char* f, double v) { return text::c_format(f, v); }

std::string fmt_int(const char* f, int v) { return text::c_format(f, v); }

// Indexed by waveKind clamped to 0..2, as is MAX_NOTES, so both arrays must keep the order
// acceleration, velocity, displacement. The entries of MAX_NOTES are passed to fmt as formats and
// must take exactly one double.
const char* const KIND_TITLES[3] = {"地震加速度波形 (gal)", "地震速度波形 (kine)", "地震変位波形 (cm)"};
const char* const MAX_NOTES[3] = {"Amax = %6.2f gal", "Vmax = %6.2f kine", "Dmax = %6.2f cm"};

}  // namespace

// Fills the panel, then frames it with a dark left and top edge and a white right and bottom edge,
// which makes it look sunken. The right and bottom of r count as exclusive, hence the lines at
// right - 1 and bottom - 1. The caller's pen is put back at the end.
void FillPanelBackground(ui::DC& dc, const PanelRect& r)
{
    dc.fill_rect({r.left, r.top, r.right, r.bottom}, {ui::BrushStyle::solid, GROUND});
    const ui::Pen before = dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(50, 50, 50)});
    dc.move_to(r.left, r.bottom - 1);
    dc.line_to(r.left, r.top);
    dc.line_to(r.right - 1, r.top);
    // Changing the pen leaves the current position alone, so the white half of the frame continues
    // from the top right corner where the dark half stopped.
    dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::WHITE});
    dc.line_to(r.right - 1, r.bottom - 1);
    dc.line_to(r.left, r.bottom - 1);
    dc.select(before);
}

// The value c is the character size in device units for printing. When it is above zero, pen()
// also scales its widths by it. The flag narrow affects the spacing used by DrawPanelCaption.
PanelPainter::PanelPainter(const SpecanDoc& d, ui::DC& dc, bool narrow, int c) : d_(d), dc_(dc), narrow_(narrow), c_(c)
{
}

// Selects a pen from the table by index and leaves it selected; callers don't get the earlier pen
// back. On paper the width is scaled by c_ / 24 and kept at 1 or more: width 2 with c_ = 48 gives
// 4, while width 1 with c_ = 10 would give 0 and becomes 1.
void PanelPainter::pen(int index)
{
    const GraphPen p = graph_pen(index);
    // A table entry that isn't created leaves the current pen in place. Callers use this by
    // selecting a fallback first and the wanted pen second.
    if (!p.created) return;
    static const ui::PenStyle styles[5] = {ui::PenStyle::solid, ui::PenStyle::dash, ui::PenStyle::dot,
                                           ui::PenStyle::dash_dot, ui::PenStyle::dash_dot_dot};
    // Paper widths are printer dots: a pen of width w stays visible as the
    // same share of the page as on the screen.
    const int width = c_ > 0 ? std::max(1, p.width * c_ / 24) : p.width;
    // The style is clamped so that a value outside 0..4 can't index past the five styles.
    dc_.select(ui::Pen{styles[std::clamp(p.style, 0, 4)], width, ui::rgb(p.r, p.g, p.b)});
}

ui::Font PanelPainter::screen_font(int height) const
{
    ui::Font f;
    f.height = height;
    f.weight = 400;
    f.face = "ＭＳ　ゴシック";
    return f;
}

// The escapement is in tenths of a degree, so 900 turns the text to run upwards. PrintPanelCaption
// uses that for the axis titles.
ui::Font PanelPainter::page_font(int height, int escapement) const
{
    ui::Font f;
    f.height = height;
    f.weight = 400;
    f.charset = 128;
    f.pitch_family = 48;
    f.escapement = escapement;
    f.face = "ＭＳ　明朝";
    return f;
}

// Asks the tick routine for up to seven tick values and takes the last one as the top of the axis.
// The twin flag picks the second routine, which spectrum() wants for a Fourier panel with a
// frequency axis while linearPeriodAxis is 0.
PanelPainter::ValueAxis PanelPainter::value_axis(float data_max, float user_max, bool twin) const
{
    ValueAxis a;
    Vec1<float> t(a.ticks, 7);
    if (twin) SPECTRUM_AXIS_TICKS_B(data_max, t, a.count, user_max, a.range, a.exponent);
    else SPECTRUM_AXIS_TICKS(data_max, t, a.count, user_max, a.range, a.exponent);
    // The clamp keeps the index count - 1 inside the ticks even when the routine reports no tick
    // or too many.
    a.count = std::clamp(a.count, 1, 7);
    a.top = a.ticks[a.count - 1];
    // The top divides tick and curve values later, so it must be positive. Written as a negated
    // comparison, the test also catches a NaN, which a plain a.top <= 0 would let through.
    if (!(a.top > 0.0f)) a.top = 1.0f;
    return a;
}

// Writes the numbers of the value axis. On the screen they stand inside the plot near its left
// edge; on paper they end at xL. The screen path runs this twice with the same arguments, before
// and after the curves, so the result must depend on the arguments alone for the second pass to
// cover the first.
void PanelPainter::value_labels(int panel, const ValueAxis& a, int xL, int yB, int H, int room_left,
                                const std::vector<ui::Rect>& taken, bool right_aligned)
{
    for (int i = 0; i < a.count; ++i) {
        const std::string t = value_label(panel, a.range, a.exponent, a.ticks[i]);
        // An empty text ends the whole axis, not just this tick.
        if (t.empty()) return;
        const ui::Size e = dc_.text_extent(t);
        // 16 left of the axis is one pixel past the screen panel's edge,
        // which would cut the first digit: the label starts at the edge
        // instead.
        const int x = right_aligned ? xL - e.cx : std::max(xL - 16, room_left);
        // Recorded before the overlap test, so a label that is left out still counts.
        // PrintPanelCaption reads this width to place the axis title clear of the numbers.
        if (right_aligned) printed_label_width_ = std::max(printed_label_width_, e.cx);
        // Maps 0 to yB and the top tick to yB - H. With yB = 300, H = 200 and top = 50, the tick
        // 25 lands on y = 200. grid_lines repeats this formula, and the two must stay equal or the
        // numbers drift off their lines.
        const int tick_y = int(float(yB) - a.ticks[i] / a.top * float(H));
        const int y = right_aligned ? tick_y - e.cy / 2 : tick_y - 10;
        // A value that would run into the legend is left out; its grid
        // line stays.
        const bool clear = std::none_of(taken.begin(), taken.end(), [&](const ui::Rect& o) {
            // The rectangles are half open: a label that merely touches a legend box is still
            // drawn.
            return x < o.right && o.left < x + e.cx && y < o.bottom && o.top < y + e.cy;
        });
        if (clear) dc_.text_out(x, y, t);
    }
}

void PanelPainter::grid_lines(const ValueAxis& a, const Plot& p, int pen_index)
{
    pen(pen_index);
    for (int i = 0; i < a.count; ++i) {
        const int y = int(float(p.yB) - a.ticks[i] / a.top * float(p.H));
        dc_.move_to(p.xL, y);
        dc_.line_to(p.xL + p.W, y);
    }
}

// Draws the two axes with the pen the caller has selected, then up to ten vertical grid lines with
// a pen of its own. Zero itself gets no line here because the value axis already stands there.
void PanelPainter::frequency_ticks(const Plot& p, bool paper)
{
    dc_.move_to(p.xL, p.yB);
    dc_.line_to(p.xL + p.W, p.yB);
    dc_.move_to(p.xL, p.yB);
    dc_.line_to(p.xL, p.yB - p.H);
    pen(paper ? 1 : 113);
    // One spectrum bin is 1 / (fftLength * timeStep) Hz wide, so the shown bins end at this
    // frequency: 512 bins of a 2048 point transform at 0.01 s give 512 / 20.48 = 25 Hz.
    const float fmax = float(d_.ShownSpectrumCount) / (float(d_.fftLength) * d_.timeStep);
    // Stops after the axes when nothing is shown or the division gave a NaN; fmax is a divisor
    // below.
    if (!(fmax > 0.0f)) return;
    const float step = frequency_step(fmax);
    for (int i = 1; i <= 10 && float(i) * step <= fmax; ++i) {
        const int x = p.xL + int(float(i) * step * float(p.W) / fmax);
        dc_.move_to(x, p.yB);
        dc_.line_to(x, p.yB - p.H);
    }
}

// Uses the same fmax and step as frequency_ticks, so the numbers belong to its lines, but starts
// at 0 to label the origin too. The texts start a fixed distance left of their line instead of
// being centred by measurement.
void PanelPainter::frequency_labels(const Plot& p, int label_y, bool paper)
{
    const float fmax = float(d_.ShownSpectrumCount) / (float(d_.fftLength) * d_.timeStep);
    if (!(fmax > 0.0f)) return;
    const float step = frequency_step(fmax);
    std::vector<std::pair<int, std::string>> labels;
    for (int i = 0; i <= 10 && float(i) * step <= fmax; ++i) {
        const int x = p.xL + int(float(i) * step * float(p.W) / fmax);
        labels.emplace_back(x - (paper ? c_ : 20), axis_number(float(i) * step));
    }
    x_labels(labels, label_y, p, paper);
    // On paper the axis title goes 1.3 characters below the number row. On the screen the unit
    // stands inside the plot, and spectrum() writes it again once the curves are drawn.
    if (paper) dc_.text_out(p.xL + p.W / 2 - 2 * c_, label_y + int(1.3 * c_), "振動数(Hz)");
    else dc_.text_out(p.xL + p.W - 30, p.yB - 16, "Hz");
}

// Takes pairs of wanted left edge and text, lets fit_x_labels decide which are shown and where,
// then draws those. The widths are measured with the font selected at this moment, so the caller
// must select the label font first.
void PanelPainter::x_labels(const std::vector<std::pair<int, std::string>>& labels, int y, const Plot& p, bool paper)
{
    std::vector<XLabel> fit;
    for (const auto& [x, t] : labels) fit.push_back({x, dc_.text_extent(t).cx});
    // On the screen the panel's edge, 15 pixels right of the plot, cuts
    // what passes it; the page leaves room beside its panels, and each
    // label stands half a character clear of the next.
    if (paper) fit_x_labels(fit, p.xL + p.W + 3 * c_, c_ / 2);
    else fit_x_labels(fit, p.xL + p.W + 15);
    // The results are matched to the texts by index, so the fitting step has to keep the order and
    // number of entries.
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (fit[k].shown) dc_.text_out(fit[k].left, y, labels[k].second);
}

// Gives the length of the period axis in axis units. The element of response.axis just after the
// periodCount curve points isn't a point: it holds the index of the tick where the axis ends,
// which is looked up in tickPositions. The result divides the plot width in spectrum(), so a
// missing or non-positive end becomes 1.
float PanelPainter::period_axis_end() const
{
    if (d_.response.axis.size() < std::size_t(d_.periodCount) + 1) return 1.0f;
    const int index = std::clamp(int(d_.response.axis[std::size_t(d_.periodCount)]), 0, PERIOD_TICKS - 1);
    const float pe = d_.tickPositions[std::size_t(index)];
    return pe > 0.0f ? pe : 1.0f;
}

void PanelPainter::period_ticks(const Plot& p, bool paper)
{
    dc_.move_to(p.xL, p.yB);
    dc_.line_to(p.xL + p.W, p.yB);
    dc_.move_to(p.xL, p.yB);
    dc_.line_to(p.xL, p.yB - p.H);
    // Read from the same extra element as in period_axis_end, but here as an exclusive bound, so
    // it may equal PERIOD_TICKS. The tick at the end index gets no line, as its position is the
    // right edge of the plot. Without the extra element the bound is 0 and no ticks follow.
    const int end = d_.response.axis.size() > std::size_t(d_.periodCount)
                        ? std::clamp(int(d_.response.axis[std::size_t(d_.periodCount)]), 0, PERIOD_TICKS)
                        : 0;
    if (d_.linearPeriodAxis == 0) {
        for (int i = 0; i < end; ++i) {
            // The listed ticks cross the full plot height, and the others are stubs of a twentieth
            // of it. Tick 21 is full height on the screen but a stub on paper.
            const bool full = i == 1 || i == 5 || i == 10 || i == 14 || i == 19 || (i == 21 && !paper);
            pen(paper ? 1 : i == 10 ? 106 : 113);
            const int x = p.xL + int(p.u * d_.tickPositions[std::size_t(i)]);
            dc_.move_to(x, p.yB);
            dc_.line_to(x, p.yB - (full ? p.H : int(0.05 * p.H)));
        }
        return;
    }
    pen(paper ? 1 : 113);
    // Rounds the axis end to whole units. The loop then steps by half units, where an odd i falls
    // on a whole unit: for R = 5, i = 0 gives a stub at 0.5, i = 1 a full line at 1, and i = 9 the
    // last full line at 5.
    const int R = int(d_.periodAxisEnd + 0.5f);
    for (int i = 0; i < 2 * R; ++i) {
        const int x = p.xL + int(float(i + 1) * 0.5f * p.u);
        dc_.move_to(x, p.yB);
        dc_.line_to(x, p.yB - (i % 2 == 1 ? p.H : int(0.05 * p.H)));
    }
}

// Collects the labels for either kind of period axis and leaves the fitting to x_labels. With
// tickPositions in use, the flags in tickLabels choose which ticks carry a number; on the linear
// axis whole units from 1 to R do, and 0 is not labelled.
void PanelPainter::period_labels(const Plot& p, int label_y, bool paper)
{
    const int shift = paper ? c_ : 20;
    if (d_.linearPeriodAxis == 0) {
        const int end = d_.response.axis.size() > std::size_t(d_.periodCount)
                            ? std::clamp(int(d_.response.axis[std::size_t(d_.periodCount)]), 0, PERIOD_TICKS)
                            : 0;
        std::vector<std::pair<int, std::string>> labels;
        for (int i = 0; i < end; ++i)
            if (d_.tickLabels[std::size_t(i)])
                labels.emplace_back(int(float(p.xL) + p.u * d_.tickPositions[std::size_t(i)]) - shift,
                                    axis_number(d_.tickValues[std::size_t(i)]));
        x_labels(labels, label_y, p, paper);
    } else {
        const int R = int(d_.periodAxisEnd + 0.5f);
        std::vector<std::pair<int, std::string>> labels;
        for (int k = 1; k <= R; ++k)
            labels.emplace_back(int(float(p.xL) + float(k) * p.u) - shift,
                                paper ? fmt_int("%2d", k) : axis_number(float(k)));
        x_labels(labels, label_y, p, paper);
    }
    if (paper) dc_.text_out(p.xL + p.W / 2 - 2 * c_, label_y + int(1.3 * c_), "周期(S)");
    else dc_.text_out(p.xL + p.W - 30, p.yB - 16, "sec.");
}

// Draws one spectrum row over the period axis. The row must hold periodCount values and scale must
// not be zero. The scale is the value that reaches the top of the plot, so larger values run above
// it; on paper the clip set in spectrum() cuts them.
void PanelPainter::curve(const Plot& p, const float* row, float scale)
{
    std::vector<ui::Point> pts;
    pts.reserve(std::size_t(d_.periodCount));
    for (int k = 0; k < d_.periodCount; ++k)
        pts.push_back({p.xL + int(p.u * d_.response.axis[std::size_t(k)]),
                       p.yB - int(row[k] / scale * float(p.H))});
    // A polyline needs two points, so an empty or one-point row draws nothing.
    if (pts.size() > 1) dc_.polyline(pts);
}

// Draws the raw Fourier spectrum and, with the Parzen window on, the smoothed one over it. The
// data are consecutive blocks of fftLength values, one block per wave kind, and base is the start
// of the chosen block.
void PanelPainter::fourier_curves(const Plot& p, float scale, bool paper)
{
    const int nfft = d_.fftLength, S = std::min(d_.ShownSpectrumCount, nfft);
    const std::size_t base = std::size_t(std::clamp(d_.waveKind, 0, 2)) * std::size_t(nfft);
    // Without a complete raw block for this wave kind, neither curve is drawn.
    if (d_.fourier.raw.size() < base + std::size_t(nfft)) return;
    for (int pass = 0; pass < (d_.parzenWindow ? 2 : 1); ++pass) {
        const float* F = (pass == 0 ? d_.fourier.raw : d_.fourier.smooth).data() + base;
        pen(pass == 0 ? (paper ? 2 : 50) : (paper ? 4 : 106));
        std::vector<ui::Point> pts;
        if (d_.frequencyAxis == 1) {
            for (int k = 0; k < S; ++k)
                pts.push_back({p.xL + int(float(k) * p.u), p.yB - int(F[k] / scale * float(p.H))});
        } else {
            const float length = float(nfft) * d_.timeStep;
            bool started = false;
            // Starts at 1 because bin 0 has no finite period. The period is the transform's length
            // in seconds divided by the bin number: 20.48 s and k = 4 give 5.12 s. Points
            // therefore run from right to left as k grows.
            for (int k = 1; k < S; ++k) {
                float x = length / float(k);
                if (d_.linearPeriodAxis == 0) rg::LOG_SCALE_OFFSET(x, length, k - 1);
                // Skips the long periods that lie right of the plot until the first one fits. The
                // break below ends the curve once it has passed the left edge, since later bins
                // lie further left still.
                if (!started && x * p.u > float(p.W)) continue;
                started = true;
                if (x < 0.0f) break;
                pts.push_back({p.xL + int(x * p.u), p.yB - int(F[k] / scale * float(p.H))});
            }
        }
        if (pts.size() > 1) dc_.polyline(pts);
    }
}

// For the energy variant the last row is the energy curve and has a fixed text; the other rows
// print their damping. The index is capped at 5, so a further row repeats the sixth damping
// instead of reading past it.
std::string PanelPainter::damping_legend_text(int row, int rows, bool energy, bool paper) const
{
    if (energy && row == rows - 1) return paper ? "h =0.1 Energy Spectrum" : "h = 0.1 Energy Spectrum";
    return fmt("h = %5.3f", double(d_.dampings[std::size_t(std::min(row, 5))]));
}

// Selects the page font itself and puts the earlier one back, so the result doesn't depend on what
// the caller has selected. paper_legend_text_x and paper_legend_box both rely on it.
int PanelPainter::paper_legend_width(int rows, bool energy)
{
    const ui::Font before = dc_.select(page_font(c_));
    int widest = 0;
    for (int i = 0; i < rows; ++i) widest = std::max(widest, dc_.text_extent(damping_legend_text(i, rows, energy, true)).cx);
    dc_.select(before);
    return widest;
}

int PanelPainter::paper_legend_text_x(const Plot& p, bool left, int rows, bool energy)
{
    if (left) return p.xL + 6 * c_;
    // At the right, moved left as far as the longest text needs to end
    // inside the panel, whose edge cuts the legend.
    return std::min(p.xL + p.W - 6 * c_, p.xL + p.W - paper_legend_width(rows, energy) - c_ / 2);
}

// Has two uses on the screen. Given boxes, it draws nothing and appends the rectangles of the
// texts, so that value_labels can keep clear of them; otherwise it draws samples and texts. On
// paper it draws, and the boxes argument is not consulted.
void PanelPainter::damping_legend(const Plot& p, bool left, int rows, bool energy, bool paper,
                                  std::vector<ui::Rect>* boxes)
{
    const int paper_tx = paper ? paper_legend_text_x(p, left, rows, energy) : 0;
    const ui::Font before = paper ? dc_.select(page_font(c_)) : dc_.select(screen_font(14));
    if (!paper && !boxes) {
        dc_.set_text_colour(YELLOW);
        dc_.set_bk_colour(LEGEND_GROUND);
    }
    for (int i = 0; i < rows; ++i) {
        const std::string t = damping_legend_text(i, rows, energy, paper);
        if (paper) {
            pen(paper_curve_pen(i));
            // The sample line runs through the middle of its text row: for row 0 the text starts
            // one character below the plot's top and the line lies at one and a half.
            const int y = (p.yB - p.H) + int(c_ * (i + 1.5)), ty = (p.yB - p.H) + c_ * (i + 1);
            dc_.move_to(paper_tx - 4 * c_, y);
            dc_.line_to(paper_tx - c_, y);
            dc_.text_out(paper_tx, ty, t);
        } else {
            const int y = (p.yB - p.H) + 20 + 20 * i;
            const int x1 = left ? p.xL + 30 : p.xL + p.W - 100, tx = left ? p.xL + 55 : p.xL + p.W - 75;
            if (boxes) {
                const ui::Size e = dc_.text_extent(t);
                // Must describe the same place as the text_out at the end of this branch, or the
                // value labels would avoid the wrong area.
                boxes->push_back({tx, y - 10, tx + e.cx, y - 10 + e.cy});
                continue;
            }
            // Pen 50 is selected first, so a row whose own pen isn't created falls back to it and
            // not to the pen of the row before.
            pen(50);
            if (i >= 1) pen(screen_curve_pen(i));
            dc_.move_to(x1, y);
            dc_.line_to(x1 + 20, y);
            dc_.text_out(tx, y - 10, t);
        }
    }
    dc_.select(before);
}

// The area to clear behind the paper legend, derived from the positions in damping_legend: samples
// start four characters left of the text, and rows are one character high. With c_ = 20 and three
// rows, the texts cover 20 to 80 below the plot's top and the box 10 to 85. Move one and the other
// must follow.
ui::Rect PanelPainter::paper_legend_box(const Plot& p, bool left, int rows, bool energy)
{
    const int tx = paper_legend_text_x(p, left, rows, energy), widest = paper_legend_width(rows, energy);
    const int top = p.yB - p.H + c_ / 2, bottom = p.yB - p.H + c_ * (rows + 1) + c_ / 4;
    return {tx - 4 * c_ - c_ / 2, top, tx + widest + c_ / 2, bottom};
}

// Tells whether a curve passes through the box or above it within the box's width. Only the lower
// edge is compared, so a peak rising over the top of the box counts as well. The rows are
// consecutive blocks of periodCount values, and the mapping is that of curve() without its
// rounding.
bool PanelPainter::curves_reach(const Plot& p, const ui::Rect& box, const float* rows, int curves, float scale) const
{
    const int np = d_.periodCount;
    const auto at = [&](int k) {
        return std::pair<double, double>{p.xL + double(p.u) * d_.response.axis[std::size_t(k)],
                                         p.yB - double(rows[k]) / double(scale) * p.H};
    };
    for (int row = 0; row < curves; ++row, rows += np)
        for (int k = 1; k < np; ++k) {
            auto [ax, ay] = at(k - 1);
            auto [bx, by] = at(k);
            // Puts the segment's ends in order from left to right, so the overlap with the box can
            // be taken with one max and one min.
            if (ax > bx) std::swap(ax, bx), std::swap(ay, by);
            const double from = std::max(ax, double(box.left)), to = std::min(bx, double(box.right));
            if (from > to) continue;
            // A segment is straight: its highest point over the box's width
            // is at one end of the part it has there.
            const auto y = [&](double x) { return bx > ax ? ay + (by - ay) * (x - ax) / (bx - ax) : std::min(ay, by); };
            // Smaller y is higher. A segment from (100, 200) to (120, 160) against a box from x =
            // 110 to 150 with bottom 185 is tested at x = 110 and 120, giving 180 and 160, and so
            // reaches it. A vertical segment uses its higher end.
            if (std::min(y(from), y(to)) < box.bottom) return true;
        }
    return false;
}

// Unlike damping_legend, this can measure both on paper and on the screen when boxes is given;
// nothing is drawn then. Panel 4 has its legend at the left and the other panels at the right. L
// is the panel's left edge, from which the screen positions are counted.
void PanelPainter::animation_legend(const Plot& p, int panel, int L, bool paper, std::vector<ui::Rect>* boxes)
{
    static const char* const energy[3] = {"Current Energy Spectrum", "Instantaneous Energy Spectrum",
                                          "Mximum Energy Spectrum"};
    static const char* const response[3] = {"Current Response Spectrum", "Instantaneous Response Spectrum",
                                            "Mximum Response Spectrum"};
    static const int screen_pens[3] = {105, 101, 107};
    const ui::Font before = paper ? dc_.select(page_font(c_)) : dc_.select(screen_font(14));
    if (!paper && !boxes) {
        dc_.set_text_colour(YELLOW);
        dc_.set_bk_colour(LEGEND_GROUND);
    }
    for (int i = 0; i < d_.animCurveCount && i < 3; ++i) {
        const char* t = panel == 1 ? energy[i] : response[i];
        if (paper) {
            const int y = (p.yB - p.H) + int(c_ * (i + 1.5)), ty = (p.yB - p.H) + c_ * (i + 1);
            int tx = p.xL + 6 * c_;
            if (panel != 4) {
                // Moved left as far as the longest text needs to stay inside
                // the panel, whose edge cuts the legend.
                int longest = 0;
                // Measures the three texts even when fewer curves are shown, so the legend keeps
                // its place whatever the curve count.
                for (const char* each : panel == 1 ? energy : response)
                    longest = std::max(longest, dc_.text_extent(each).cx);
                tx = std::min(p.xL + p.W - 13 * c_, p.xL + p.W - longest - c_ / 2);
            }
            if (boxes) {
                const ui::Size e = dc_.text_extent(t);
                boxes->push_back({tx, ty, tx + e.cx, ty + e.cy});
                continue;
            }
            pen(i + 1);
            if (panel == 4) {
                dc_.move_to(p.xL + 2 * c_, y);
                dc_.line_to(p.xL + 5 * c_, y);
            } else {
                dc_.move_to(tx - 3 * c_, y);
                dc_.line_to(tx - c_, y);
            }
            dc_.text_out(tx, ty, t);
        } else {
            const int y = (p.yB - p.H) + 20 + 20 * i, xa = L - 35;
            if (boxes) {
                // These offsets repeat those of the text_out calls further down and must be
                // changed together with them.
                const int tx = panel == 4 ? xa + 55 : xa + p.W - 175;
                const ui::Size e = dc_.text_extent(t);
                boxes->push_back({tx, y - 10, tx + e.cx, y - 10 + e.cy});
                continue;
            }
            pen(50);
            pen(screen_pens[i]);
            if (panel == 4) {
                dc_.move_to(xa + 30, y);
                dc_.line_to(xa + 50, y);
                dc_.text_out(xa + 55, y - 10, t);
            } else {
                dc_.move_to(xa + p.W - 200, y);
                dc_.line_to(xa + p.W - 180, y);
                dc_.text_out(xa + p.W - 175, y - 10, t);
            }
        }
    }
    dc_.select(before);
}

// Returns a reference into the document, so no spectrum is copied. The static Fourier panel isn't
// covered: panel 1 without animation would fall through to the displacement rows, which is why
// spectrum() picks fourier.raw for it beforehand.
const std::vector<float>& PanelPainter::spectra(int panel, bool animation) const
{
    if (animation) return panel == 1 ? d_.anim.energy : panel == 2 ? d_.anim.acc : panel == 3 ? d_.anim.vel : d_.anim.disp;
    return panel == 2 ? d_.response.acc : panel == 3 ? d_.response.vel : d_.response.disp;
}

int PanelPainter::normalised(int panel) const
{
    return panel == 2 ? d_.NormaliseAcc : panel == 3 ? d_.NormaliseVel : panel == 4 ? d_.NormaliseDisp : 0;
}

// The wave maximum that belongs to a response panel, panels 2 to 4 mapping to entries 0 to 2. It
// is used as a divisor, so a zero or negative maximum becomes 1 and leaves the values as they are.
float PanelPainter::normaliser(int panel) const
{
    const float m = d_.WaveMax[std::size_t(std::clamp(panel - 2, 0, 2))];
    return m > 0.0f ? m : 1.0f;
}

// The common painter behind the four Draw and Print entry points. The order matters: the legend is
// measured first, then come numbers, ticks and grid, then the curves, and the legend last so that
// it lies on top. The screen path finally writes the numbers and the unit again.
void PanelPainter::spectrum(const PanelRect& r, int panel, bool animation, bool paper)
{
    // Starts the width afresh for this panel. PrintPanelCaption reads it later, so a panel's
    // caption has to be printed after the panel and before the next one.
    printed_label_width_ = 0;
    Plot p;
    if (paper) p = {r.left, r.bottom, r.width(), r.height()};
    else p = {r.left + 15, r.bottom - 20, r.width() - 30, r.height() - 30};
    // From here on p.u is pixels per spectrum bin on a frequency axis and pixels per axis unit on
    // a period axis. The curve and tick routines take its meaning from the axis settings, so both
    // must agree.
    const bool frequency = panel == 1 && !animation && d_.frequencyAxis == 1;
    if (frequency) p.u = d_.ShownSpectrumCount > 0 ? float(p.W) / float(d_.ShownSpectrumCount) : 0.0f;
    else p.u = float(p.W) / period_axis_end();
    const ui::Font before = paper ? dc_.select(page_font(c_)) : dc_.select(screen_font(16));
    if (paper) {
        dc_.set_text_colour(ui::BLACK);
        dc_.set_bk_mode(ui::TRANSPARENT);
    } else {
        dc_.set_text_colour(YELLOW);
        dc_.set_bk_colour(GROUND);
    }
    pen(paper ? 1 : 113);

    // The axis top.
    float data_max = spectrum_data_max(d_, panel, animation);
    const std::vector<float>& rows = panel == 1 && !animation ? d_.fourier.raw : spectra(panel, animation);
    const int np = d_.periodCount;
    const int norm = panel >= 2 ? normalised(panel) : 0;
    // The axis of a normalised panel is laid out in ratios to the wave's maximum, while the stored
    // rows stay as they are.
    if (norm) data_max /= normaliser(panel);
    const float user = panel == 1 && animation && paper ? 0.0f : d_.UserAxisMax[std::size_t(panel)];
    const ValueAxis a = value_axis(data_max, user, panel == 1 && !animation && frequency && d_.linearPeriodAxis == 0);
    // Turns the top back into the rows' own unit, so curves need no division of their own. For a
    // wave maximum of 200 and a response peak of 500 the ratio is 2.5; an axis top of 3 gives a
    // scale of 600, and 500 / 600 is the same height as 2.5 / 3.
    const float scale = norm ? a.top * normaliser(panel) : a.top;

    // Axes, labels and grid. On the screen the value labels keep clear of
    // the legend drawn later over the plot.
    std::vector<ui::Rect> legend;
    // On paper the list stays empty and no number is left out, as the numbers stand outside the
    // panel there.
    if (!paper) {
        if (panel >= 2 && !animation) damping_legend(p, panel != 2, panel == 3 ? d_.dampingCount + 1 : d_.dampingCount, panel == 3, false, &legend);
        else if (animation && d_.animation_current()) animation_legend(p, panel, r.left, false, &legend);
    }
    const int room_left = paper ? std::numeric_limits<int>::min() : r.left;
    if (paper) value_labels(panel, a, p.xL - c_ / 2, p.yB, p.H, room_left, legend, true);
    else value_labels(panel, a, p.xL, p.yB, p.H, room_left, legend);
    const int label_y = paper ? p.yB + c_ : p.yB;
    if (frequency) {
        frequency_labels(p, label_y, paper);
        frequency_ticks(p, paper);
    } else {
        period_labels(p, label_y, paper);
        period_ticks(p, paper);
    }
    grid_lines(a, p, paper ? 1 : 113);
    // Set after the numbers, which lie outside the panel and would be cut away. It holds back
    // curves that exceed the axis top.
    if (paper) dc_.select_clip(ui::Region::rect({r.left, r.top, r.right, r.bottom}));

    if (panel == 1 && !animation) {
        fourier_curves(p, scale, paper);
        // On paper the note of the band stands over the grid and the curves.
        if (paper && d_.parzenWindow) print_band_note(r);
    } else if (!animation) {
        // Panel 3 has one row more than there are dampings: the energy spectrum, which
        // damping_legend names in its last row.
        const int D = d_.dampingCount, curves = panel == 3 ? D + 1 : D;
        for (int row = 0; row < curves; ++row) {
            // Stops at the first row that isn't completely stored, so curve() doesn't read past
            // the end.
            if (rows.size() < std::size_t(row + 1) * std::size_t(np)) break;
            pen(paper ? (row == 6 ? 7 : paper_curve_pen(row)) : screen_curve_pen(row));
            curve(p, rows.data() + std::size_t(row) * std::size_t(np), scale);
        }
        // On paper the legend stands on a cleared box over the grid and the
        // curves, its samples in each curve's own pen. Where the curves rise
        // into its box (a peak under it would be hidden) and leave the other
        // top corner free, it stands there.
        if (paper) {
            bool left = panel != 2;
            // Counts the complete rows, so curves_reach looks at stored data only. The inner max
            // avoids a division by zero when there are no periods.
            const int drawn = std::min(curves, int(rows.size() / std::size_t(std::max(np, 1))));
            if (curves_reach(p, paper_legend_box(p, left, curves, panel == 3), rows.data(), drawn, scale) &&
                !curves_reach(p, paper_legend_box(p, !left, curves, panel == 3), rows.data(), drawn, scale))
                left = !left;
            const ui::Rect box = paper_legend_box(p, left, curves, panel == 3);
            dc_.fill_rect(box, ui::Brush{ui::BrushStyle::solid, ui::WHITE});
            damping_legend(p, left, curves, panel == 3, paper);
        }
    } else if (d_.animation_current()) {
        if (!paper && panel >= 1) {
            const std::vector<float>& stop = panel == 1   ? d_.anim.stopEnergy
                                             : panel == 2 ? d_.anim.stopAcc
                                             : panel == 3 ? d_.anim.stopVel
                                                          : d_.anim.stopDisp;
            // Kept stop-motion curves are drawn before the current ones and so lie beneath them.
            // The size test ends the loop at the first incomplete row.
            for (int j = 0; j < d_.stmTaken && stop.size() >= std::size_t(j + 1) * std::size_t(np); ++j) {
                const int sp = stop_motion_pen(d_.stmColours[std::size_t(j)]);
                // With a negative result the pen stays as it was for the curve before.
                if (sp >= 0) pen(sp);
                curve(p, stop.data() + std::size_t(j) * std::size_t(np), scale);
            }
        }
        static const int screen_rows[3] = {105, 50, 107};
        for (int row = 0; row < d_.animCurveCount && row < 3; ++row) {
            pen(paper ? row + 1 : screen_rows[row]);
            curve(p, rows.data() + std::size_t(row) * std::size_t(np), scale);
        }
        // On paper the legend stands on a cleared box over the curves.
        if (paper) {
            std::vector<ui::Rect> texts;
            // First pass, which fills the list of text boxes without drawing. Their union is
            // cleared to white, and the second call then draws the legend on it.
            animation_legend(p, panel, r.left, true, &texts);
            if (!texts.empty()) {
                ui::Rect box = texts.front();
                for (const ui::Rect& t : texts)
                    box = {std::min(box.left, t.left), std::min(box.top, t.top), std::max(box.right, t.right),
                           std::max(box.bottom, t.bottom)};
                box.left -= 4 * c_;   // the samples' lines left of the texts
                dc_.fill_rect({box.left - c_ / 2, box.top - c_ / 4, box.right + c_ / 2, box.bottom + c_ / 4},
                              ui::Brush{ui::BrushStyle::solid, ui::WHITE});
            }
            animation_legend(p, panel, r.left, true);
        }
    }
    // The caption and axis titles are printed outside the panel, so the clip must be lifted before
    // they follow.
    if (paper) dc_.clip_none();
    if (!paper) {
        // The value labels and the axis' unit stand inside the plot, where
        // the curves pass: written again over them on the panel's ground,
        // so that no curve runs through a number or the unit.
        dc_.set_text_colour(YELLOW);
        dc_.set_bk_colour(GROUND);
        // The background mode is remembered and put back below. Opaque is needed here because
        // transparent text would let the curves show through the numbers.
        const int mode = dc_.set_bk_mode(ui::OPAQUE);
        value_labels(panel, a, p.xL, p.yB, p.H, room_left, legend);
        dc_.text_out(p.xL + p.W - 30, p.yB - 16, frequency ? "Hz" : "sec.");
        // The legends over the curves as well, their texts on their ground.
        if (panel >= 2 && !animation) {
            const int D = d_.dampingCount;
            damping_legend(p, panel != 2, panel == 3 ? D + 1 : D, panel == 3, paper);
        } else if (animation && d_.animation_current()) {
            animation_legend(p, panel, r.left, paper);
        }
        dc_.set_bk_mode(mode);
    }
    dc_.select(before);
}

void PanelPainter::DrawSpectrumPanel(const PanelRect& r, int panel) { spectrum(r, panel, false, false); }
void PanelPainter::DrawAnimationPanel(const PanelRect& r, int panel) { spectrum(r, panel, true, false); }
void PanelPainter::PrintSpectrumPanel(const PanelRect& r, int panel) { spectrum(r, panel, false, true); }
void PanelPainter::PrintAnimationPanel(const PanelRect& r, int panel) { spectrum(r, panel, true, true); }

// Draws the time history and returns the scale it used, which DrawTimeMarker needs to find a
// sample on the finished trace. The caller should replace its kept scale whenever the panel is
// drawn again.
MarkerScale PanelPainter::DrawWavePanel(const PanelRect& r)
{
    MarkerScale m;
    const ui::Font before = dc_.select(screen_font(16));
    dc_.set_text_colour(YELLOW);
    dc_.set_bk_colour(GROUND);
    pen(113);
    const int x0 = r.left + 20, g = r.width() - 30;
    // The time labels stand in a row of their own along the panel's foot,
    // under the trace, which fills the height above it.
    const ui::Size digit = dc_.text_extent("0");
    const int label_y = r.bottom - digit.cy - 2;
    // Centres the trace between 4 pixels below the top and 2 above the label row. A panel from 0
    // to 200 with digits 16 high has label_y = 182, y0 = 92 and f = 88, so the trace spans 4 to
    // 180. At least one pixel of half height is kept for tiny panels.
    const int y0 = (r.top + 4 + label_y - 2) / 2, f = std::max((label_y - 2 - (r.top + 4)) / 2, 1);
    dc_.move_to(x0, y0);
    dc_.line_to(x0 + g, y0);
    dc_.move_to(x0, y0 - f);
    dc_.line_to(x0, y0 + f);
    const float dt = d_.timeStep != 0.0f ? d_.timeStep : 1.0f;
    const int N = d_.pointCount;
    const int n = int(float(N) * dt);
    // v is pixels per second and t pixels per sample: g = 600, 3000 points and 0.01 s give v = 20
    // and t = 0.2. v is used only when more than one whole second is shown; t is 0 for an empty
    // record.
    const float v = float(g) / (float(N) * dt), t = N > 0 ? float(g) / float(N) : 0.0f;
    const int kind = std::clamp(d_.waveKind, 0, 2);
    const std::vector<float>& wave = kind == 0 ? d_.wave.acc : kind == 1 ? d_.fourier.velFd : d_.fourier.dispFd;
    // Limited by the stored values as well as the point count, and for velocity and displacement
    // by the transform length too, since those come from the Fourier data.
    const int count = kind == 0 ? std::min<int>(N, int(wave.size()))
                                : std::min({d_.fftLength, N, int(wave.size())});
    float top = 1.0f;
    qg::app::MAX_ABS_VALUE(count, wave.data(), top);
    // The peak's note stands in the panel's top right corner, left of
    // "sec." (the animation's time takes the top left one), both written
    // over the trace, where a record has calmed: the row of time labels
    // along the foot keeps every label.
    const std::string note = fmt(MAX_NOTES[kind], double(top));
    if (n > 1) {
        const qg::app::TimeAxisSteps st = qg::app::TIME_AXIS_STEPS(float(N) * dt, float(g), 3.0f,
                                                                   float(dc_.text_extent(std::to_string(n)).cx),
                                                                   float(digit.cx));
        const int w = int(0.3 * f);
        // The steps are added to the counter and used as a modulus, so TIME_AXIS_STEPS has to
        // return values of at least 1.
        for (int j = st.tick; j <= n; j += st.tick) {
            pen(j % st.mark == 0 ? 106 : 113);
            const int x = x0 + int(float(j) * v);
            dc_.move_to(x, y0 - w);
            dc_.line_to(x, y0 + w);
        }
        for (int k = st.label; k <= n; k += st.label) {
            const std::string label = std::to_string(k);
            const int width = dc_.text_extent(label).cx, x = x0 + int(float(k) * v) - width / 2;
            // Cut by the panel's edge: left out.
            if (x < r.left + 1 || x + width > r.right - 1) continue;
            dc_.text_out(x, label_y, label);
        }
    }
    pen(50);
    // The trace starts at zero on the axis, and sample i - 1 is drawn at i steps, so the first
    // sample lies one step to the right. DrawTimeMarker repeats this shift.
    std::vector<ui::Point> pts{{x0, y0}};
    for (int i = 1; i <= count; ++i)
        pts.push_back({x0 + int(float(i) * t), y0 - int(wave[std::size_t(i - 1)] / top * float(f))});
    if (pts.size() > 1) dc_.polyline(pts);
    const int mode = dc_.set_bk_mode(ui::OPAQUE);
    if (n > 1) dc_.text_out(x0 + g - 30, r.top + 2, "sec.");
    // Ends four digit widths left of "sec.", measured back from the note's own width so that
    // longer values grow to the left.
    dc_.text_out(x0 + g - 30 - 4 * digit.cx - dc_.text_extent(note).cx, r.top + 2, note);
    dc_.set_bk_mode(mode);
    dc_.select(before);
    m.valid = true;
    m.x0 = x0;
    m.y0 = y0;
    m.xstep = t;
    // The product of a sample and yscale is its height in pixels over y0, the same mapping as in
    // the trace above.
    m.yscale = float(f) / top;
    return m;
}

// The page version of the wave panel: a frame with a zero line, time ticks along the foot, and a
// value axis that is symmetric about zero. Everything is measured in c_, so the layout follows the
// character size. It records the label width for PrintPanelCaption as spectrum() does.
void PanelPainter::PrintWavePanel(const PanelRect& r)
{
    printed_label_width_ = 0;
    const ui::Font before = dc_.select(page_font(c_));
    dc_.set_text_colour(ui::BLACK);
    dc_.set_bk_mode(ui::TRANSPARENT);
    pen(1);
    const int h = int(0.5 * r.height()), ym = r.top + int(0.5 * r.height()), W = r.width();
    dc_.move_to(r.left, ym - h);
    dc_.line_to(r.right, ym - h);
    dc_.line_to(r.right, ym + h);
    dc_.line_to(r.left, ym + h);
    dc_.line_to(r.left, ym - h);
    dc_.move_to(r.left, ym);
    dc_.line_to(r.right, ym);
    const float dt = d_.timeStep != 0.0f ? d_.timeStep : 1.0f;
    const int N = d_.pointCount, seconds = int(float(N) * dt);
    // Ticks a third of a character apart at least, labels clear of the
    // next by a character, under the frame.
    const qg::app::TimeAxisSteps st = qg::app::TIME_AXIS_STEPS(
        float(N) * dt, float(W), float(c_) / 3.0f, float(dc_.text_extent(std::to_string(seconds)).cx), float(c_));
    for (int j = st.tick; j <= seconds; j += st.tick) {
        const int x = r.left + int(float(j) * float(W) / (float(N) * dt));
        dc_.move_to(x, ym + h - int((j % st.mark == 0 ? 0.2 : 0.1) * h));
        dc_.line_to(x, ym + h);
        // Numbers are placed inside the tick loop, so a label shows up only where its second is a
        // tick as well.
        if (j % st.label == 0) {
            const std::string t = std::to_string(j);
            dc_.text_out(x - dc_.text_extent(t).cx / 2, ym + h + int(0.5 * c_), t);
        }
    }
    dc_.text_out(r.left + W / 2 - 2 * c_, ym + h + int(1.5 * c_), "時間(S)");
    pen(2);
    const int kind = std::clamp(d_.waveKind, 0, 2);
    // The note concerns the integration, so it is left out for acceleration, which is taken from
    // the record itself.
    if (kind != 0) print_filter_note(r.left, r.top - 2 * c_);
    const std::vector<float>& wave = kind == 0 ? d_.wave.acc : kind == 1 ? d_.fourier.velFd : d_.fourier.dispFd;
    const int count = kind == 0 ? std::min<int>(N, int(wave.size()))
                                : std::min({d_.fftLength, N, int(wave.size())});
    float m = 1.0f;
    qg::app::MAX_ABS_VALUE(count, wave.data(), m);
    float ticks[8]{};
    int n = 0, range = 0, exponent = 0;
    GRAPH_AXIS_TICKS_SA(0, m, Vec1<float>(ticks, 7), n, m, range, exponent);
    n = std::clamp(n, 1, 7);
    // The last tick is the full half height of the frame, with 1 as a replacement when it isn't
    // positive, because it divides the ticks and the samples.
    const float A = ticks[n - 1] > 0.0f ? ticks[n - 1] : 1.0f;
    // The value axis: short ticks at the frame's left edge, labels left of it.
    if (const char* f = wave_label_format(range, exponent)) {
        // Each label ends half a character left of the frame.
        const auto label = [&](double value, int y) {
            // Labels are right aligned by their measured width and centred on their tick. The
            // widest one is kept for placing the axis title.
            const std::string t = fmt(f, value);
            const ui::Size e = dc_.text_extent(t);
            printed_label_width_ = std::max(printed_label_width_, e.cx);
            dc_.text_out(r.left - c_ / 2 - e.cx, y - e.cy / 2, t);
        };
        // Each tick value is labelled above the zero line and, negated, below it; zero is added
        // once after the loop. When wave_label_format gives no format, this part is skipped and
        // the tick marks below are still drawn.
        for (int i = 0; i < n; ++i) {
            const int dy = int(ticks[i] / A * float(h));
            label(double(ticks[i]), ym - dy);
            label(double(-ticks[i]), ym + dy);
        }
        label(0.0, ym);
    }
    for (int i = 0; i < n; ++i) {
        const int dy = int(ticks[i] / A * float(h));
        dc_.move_to(r.left, ym - dy);
        dc_.line_to(r.left + c_, ym - dy);
        dc_.move_to(r.left, ym + dy);
        dc_.line_to(r.left + c_, ym + dy);
    }
    std::vector<ui::Point> pts{{r.left, ym}};
    for (int i = 1; i <= count; ++i)
        pts.push_back({r.left + int(float(i) * float(W) / float(N)), ym - int(wave[std::size_t(i - 1)] / A * float(h))});
    if (pts.size() > 1) dc_.polyline(pts);
    dc_.text_out(r.left - 10 * c_ + W, ym + int(1.2 * c_) - h, fmt(MAX_NOTES[kind], double(m)));
    dc_.select(before);
}

// Measures and draws with whatever font is selected, so it relies on spectrum() having chosen the
// page font.
void PanelPainter::print_band_note(const PanelRect& r)
{
    // Inside the panel's top right, away from the spectrum's peaks at its
    // low frequencies (or long periods on the right of a period axis: then
    // at the top left), on a cleared box over the grid and the curve.
    const std::string t = fmt("バンド幅%6.2fHz (Parzen type)", double(d_.bandWidth));
    const int w = dc_.text_extent(t).cx, y = r.top + c_ / 2;
    const bool right = d_.frequencyAxis == 1;
    // On the right, the text starts at r.right - w - 2 * c_ and the cleared box ends at r.right -
    // c_ / 2. The 5 characters are 3 for the sample line and its gap, 1 of space after the text,
    // and 1 that covers the box's half-character margin and leaves the other half free.
    const int x1 = right ? r.right - w - 5 * c_ : r.left + c_;
    dc_.fill_rect({x1 - c_ / 2, y - c_ / 4, x1 + 3 * c_ + c_ + w + c_ / 2, y + c_ + c_ / 4},
                  ui::Brush{ui::BrushStyle::solid, ui::WHITE});
    pen(2);
    dc_.move_to(x1, y + int(0.3 * c_) + c_ / 2);
    dc_.line_to(x1 + 2 * c_, y + int(0.3 * c_) + c_ / 2);
    dc_.text_out(x1 + 3 * c_, y, t);
}

void PanelPainter::print_filter_note(int x, int y)
{
    dc_.text_out(x, y, d_.kurataFilter == 1 ? "積分に際し、倉田のフィルターを使用" : "フィルター処理なし");
}

// Writes the caption under a screen panel. Texts aren't measured: each start is the panel's centre
// minus a fixed number of e units, so changing a text means adjusting its factor. For a panel 400
// wide at 0 with narrow_ set, a factor of 12 starts at 200 - 72 = 128.
void PanelPainter::DrawPanelCaption(const PanelRect& r, int caption)
{
    const ui::Font before = dc_.select([] {
        ui::Font f;
        f.height = 18;
        f.weight = 400;
        f.charset = 128;
        f.face = "ＭＳ　明朝";
        return f;
    }());
    dc_.set_text_colour(YELLOW);
    dc_.set_bk_colour(LEGEND_GROUND);
    dc_.set_bk_mode(ui::OPAQUE);
    const int e = narrow_ ? 6 : 10, cx = r.left + int(0.5 * r.width()), y = r.bottom + 3;
    const int kind = std::clamp(d_.waveKind, 0, 2);
    switch (caption) {
    case 0:
        if (d_.startupLoaded) {
            dc_.text_out(cx - 20 * e, y, KIND_TITLES[kind]);
            dc_.text_out(cx, y, d_.startupLabel);
        } else {
            dc_.text_out(cx - 17 * e, y, "地震波形          ");
            dc_.text_out(cx, y, KIND_TITLES[kind]);
        }
        break;
    case 1: {
        static const char* const t[3] = {"加速度フーリエス振幅ペクトル", "速度フーリエス振幅ペクトル",
                                         "変位フーリエス振幅ペクトル"};
        dc_.text_out(cx - 12 * e, y, t[kind]);
        break;
    }
    case 2:
        if (d_.NormaliseAcc) dc_.text_out(cx - 13 * e, y, "規準化加速度応答スペクトル");
        else dc_.text_out(cx - 13 * e, y, "加速度応答スペクトル (gal)");
        break;
    case 3:
        dc_.text_out(cx - 12 * e, y, d_.NormaliseVel ? "規準化速度応答スペクトル" : "速度応答スペクトル (kine)");
        break;
    case 4:
        if (d_.NormaliseDisp) dc_.text_out(cx - 12 * e, y, "規準化変位応答スペクトル");
        else dc_.text_out(cx - 11 * e, y, "変位応答スペクトル (cm)");
        break;
    default: dc_.text_out(cx - 12 * e, y, "　エネルギースペクトル VE 　"); break;
    }
    dc_.select(before);
}

// Prints the caption under the panel and the axis title beside it. It must follow the printing of
// the same panel, whose label width it reads. left_limit is the leftmost position the title may
// take.
void PanelPainter::PrintPanelCaption(const PanelRect& r, int panel, int left_limit)
{
    const ui::Font before = dc_.select(page_font(int(1.2 * c_)));
    dc_.set_text_colour(ui::BLACK);
    dc_.set_bk_mode(ui::TRANSPARENT);
    const int cx = r.left + int(0.5 * r.width()), y = r.bottom + 4 * c_, ymid = r.top + int(0.5 * r.height());
    const int kind = std::clamp(d_.waveKind, 0, 2);
    const char* axis = nullptr;
    // How many characters below the panel's middle the turned title starts. It runs upwards from
    // there, so the longer titles of panel 1 use 7 and the others 3, which keeps them roughly
    // centred.
    int k = 3;
    switch (panel) {
    case 0:
        if (d_.startupLoaded) {
            static const char* const a[3] = {"加速度(gal)", "速度 (kine)", "変位 (cm)"};
            dc_.text_out(cx - 14 * c_, y, KIND_TITLES[kind]);
            dc_.text_out(cx + 2 * c_, y, d_.startupLabel);
            axis = a[kind];
        } else {
            dc_.text_out(cx - 9 * c_, y, "地震波形 (gal)");
            dc_.text_out(cx, y, "入力地震波形");
        }
        break;
    case 1:
        if (d_.animationView) {
            dc_.text_out(cx - 8 * c_, y, "エネルギースペクトルx　VE(cm/S)");
            axis = "エネルギースペクトルy　VE(cm/S)";
        } else {
            static const char* const t[3] = {"加速度フーリエスペクトル（絶対値)", "速度フーリエスペクトル（絶対値)",
                                             "変位フーリエスペクトル（絶対値)"};
            dc_.text_out(cx - 8 * c_, y, t[kind]);
            axis = t[kind];
        }
        k = 7;
        break;
    case 2:
        dc_.text_out(cx - (d_.NormaliseAcc ? 8 : 7) * c_, y,
                     d_.NormaliseAcc ? "規準化加速度応答スペクトル" : "加速度応答スペクトル (gal)");
        axis = d_.NormaliseAcc ? "規準化応答加速度" : "応答加速度(gal)";
        break;
    case 3:
        dc_.text_out(cx - 7 * c_, y, d_.NormaliseVel ? "規準化速度応答スペクトル" : "速度応答スペクトル (kine)");
        axis = d_.NormaliseVel ? "規準化応答速度" : "応答速度(kine)";
        break;
    default:
        dc_.text_out(cx - (d_.NormaliseDisp ? 7 : 6) * c_, y,
                     d_.NormaliseDisp ? "規準化変位応答スペクトル" : "変位応答スペクトル (cm)");
        axis = d_.NormaliseDisp ? "規準化応答変位" : "応答変位(cm)";
        break;
    }
    // Stays null for a wave panel without startupLoaded, which then gets no axis title.
    if (axis) {
        // Left of the value labels, whatever their width: the turned text
        // takes its line's height to the right of where it starts.
        dc_.select(page_font(int(1.2 * c_), 900));
        const int line = dc_.text_extent(axis).cy;
        // With c_ = 20, labels 60 wide and a line height of 24, the title needs 10 + 60 + 24 + 10
        // = 104, more than the minimum of 80, and so starts 104 left of the panel.
        const int room = std::max(4 * c_, c_ / 2 + printed_label_width_ + line + c_ / 2);
        if (r.left - room >= left_limit) {
            dc_.text_out(r.left - room, ymid + k * c_, axis);
        } else {
            // Without room at the left, the title is written level above the panel's top left
            // corner, starting where the widest value label does.
            dc_.select(page_font(int(1.2 * c_)));
            dc_.text_out(r.left - c_ / 2 - printed_label_width_, r.top - 2 * c_, axis);
        }
    }
    dc_.select(before);
}

// Moves the red square along the trace without repainting it. Drawing with R2_NOTXORPEN twice in
// the same place restores the pixels, so old_step must be the step drawn last and m the scale it
// was drawn with. After the panel is repainted there is no old square to remove, and passing one
// would draw it.
void DrawTimeMarker(ui::DC& dc, const SpecanDoc& d, const MarkerScale& m, int new_step, int old_step)
{
    if (!m.valid) return;
    const int kind = std::clamp(d.waveKind, 0, 2);
    const std::vector<float>& wave = kind == 0 ? d.wave.acc : kind == 1 ? d.fourier.velFd : d.fourier.dispFd;
    const ui::Pen pen = dc.select(ui::Pen{ui::PenStyle::solid, 3, ui::rgb(255, 0, 0)});
    // The null brush leaves the inside of the square untouched, so just the outline is inverted.
    const ui::Brush brush = dc.select(ui::Brush{ui::BrushStyle::null, ui::WHITE});
    const int rop = dc.set_rop2(ui::R2_NOTXORPEN);
    auto square = [&](int k) {
        // A step outside the stored wave draws nothing, so a caller may pass a negative step to
        // mean no marker.
        if (k < 0 || std::size_t(k) >= wave.size()) return;
        // Uses k + 1 because the trace puts sample k one step right of its index: with x0 = 20 and
        // xstep = 0.2, step 99 is at x = 40.
        const int x = m.x0 + int(float(k + 1) * m.xstep), y = m.y0 - int(wave[std::size_t(k)] * m.yscale);
        dc.rectangle(x - 3, y - 3, x + 3, y + 3);
    };
    if (old_step >= 1) square(old_step);
    square(new_step);
    dc.set_rop2(rop);
    dc.select(brush);
    dc.select(pen);
}

}  // namespace sa::app

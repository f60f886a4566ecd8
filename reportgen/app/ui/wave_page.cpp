// reportgen/app/ui/wave_page.cpp
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "reportgen/app/ui/page_frame.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/app/ui/wave_dialog.h"

namespace rg::app {

namespace {

// Draws the stored report as graphs and computes no spectrum itself. DrawWaveSpectra returns a
// single drawer, which picks its branch by the report's mode: one row for the input wave, or one
// row per node. Each graph is built in the same order: frame and labels with the thick pen, then
// the points gathered in a list and joined with the thin one. Positions are counted downwards from
// the top and negated when drawn, so a larger value has to give a less negative y.
std::string format(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// The smallest even integer above k and the smallest multiple of 10 above v.
double even_range(double k) { return 2.0 * (std::floor(k / 2.0) + 1.0); }
// Being strictly above the value keeps the divisors of the drawing code off zero: a flat curve
// with maximum 0 gets a range of 10, 87.3 gets 90, and 90 gets 100. even_range likewise turns 0
// into 2.
double ten_range(double v) { return 10.0 * (std::floor(v / 10.0) + 1.0); }

// The history spans x 1000 to 6000 and the spectrum 7000 to 10000; the gap between them holds the
// unit of the first graph and the vertical labels of the second.
constexpr int W_HISTORY = 5000, W_SPECTRUM = 3000, H = 1500;

// The frame of a graph box; a history graph's middle mark is its zero line.
void graph_frame(ReportPainter& p, int x0, int s, int w, bool history)
{
    // Tick length, a hundredth of the width: 50 for a history, 30 for a spectrum.
    const int t = w / 100;
    p.line(x0, -s, x0 + w, -s);
    for (int q = 1; q <= 3; ++q) {
        // With s = 3000 the three marks lie at -3375, -3750 and -4125, the second being the middle
        // of the box.
        const int y = -(s + q * H / 4);
        p.line(x0, y, history && q == 2 ? x0 + w : x0 + t, y);
    }
    p.line(x0, -(s + H), x0 + w, -(s + H));
    p.line(x0, -s, x0, -(s + H));
    for (int q = 1; q <= 3; ++q) p.line(x0 + q * w / 4, -(s + H), x0 + q * w / 4, -(s + H - t));
    p.line(x0 + w, -s, x0 + w, -(s + H));
}

// The labels of the left (history) graph's vertical axis and its end time.
void history_labels(ReportPainter& p, int x0, int s, double R_y, double end_time)
{
    // The axis is symmetric about the zero line, so one range labels both ends. text uses the
    // alignment in force, so it is set before each group of labels, and the last one stays set for
    // the caller.
    p.set_align(ui::TA_RIGHT | ui::TA_TOP);
    p.text(x0 - 120, -s, format("%10.0f", R_y));
    p.text(x0 - 120, -(s + H / 2), "0");
    p.text(x0 - 120, -(s + H), format("%10.0f", -R_y));
    p.set_align(ui::TA_CENTER | ui::TA_TOP);
    p.text(x0 + W_HISTORY, -(s + H + 100), format("%6.1f", end_time));
}

// The values of the horizontal axis at the graph's three bottom marks
// (a quarter, a half and three quarters of its width), from `from` at its
// left border to `to` at its right one, as its end label stands: the
// axis is read at every mark, not at its ends alone.
void mark_labels(ReportPainter& p, int x0, int s, int w, double from, double to)
{
    p.set_align(ui::TA_CENTER | ui::TA_TOP);
    // For an axis from 0.1 to 10.0 the middle mark reads 0.1 + 9.9 * 2 / 4 = 5.05.
    for (int q = 1; q <= 3; ++q) p.text(x0 + q * w / 4, -(s + H + 100), format("%6.2f", from + (to - from) * q / 4.0));
}

// Starts at the second point, so an empty list or a single point draws nothing.
void polyline(ReportPainter& p, const std::vector<std::pair<int, int>>& points)
{
    for (std::size_t j = 1; j < points.size(); ++j)
        p.line(points[j - 1].first, points[j - 1].second, points[j].first, points[j].second);
}

}  // namespace

// The drawer keeps references to the case and the report, not copies, so both must outlive it;
// each call draws what the report holds at that moment.
std::vector<SheetDrawer> DrawWaveSpectra(const ReportCase& c, const WaveSpectrumReport& r)
{
    return {[&c, &r](ReportPainter& p) {
        const ui::Pen frame{ui::PenStyle::solid, p.mapping().length(20), ui::rgb(0, 0, 0)};
        const ui::Pen curve{ui::PenStyle::solid, p.mapping().length(10), ui::rgb(0, 0, 0)};
        static constexpr const char* TITLE = "解析波形とスペクトル";
        if (r.mode == 1) {
            constexpr int x0 = 1000, s = 3000;
            const double R_x = even_range(r.N), R_y = ten_range(r.curve_max[0]);
            DrawPageTitle(p, c, TITLE);
            HeaderNames names;
            names.damping = r.damping;
            // Turns the direction 1 to 3 into a component 0 to 2. Adding spectrum_kind relies on
            // the three spectrum header codes following one another in the order Sa, Sv, Sd.
            DrawPageHeader(p, c, r.wave_direction - 1, "", HEADER_ACC_SPECTRUM + r.spectrum_kind, names);
            p.select_report_font(4);
            p.dc().select(frame);
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            p.text(x0, -(s - 200), "(gal)");
            p.set_align(ui::TA_LEFT | ui::TA_BOTTOM);
            p.text(x0 + W_HISTORY + 120, -(s + H), "(sec)");
            graph_frame(p, x0, s, W_HISTORY, true);
            history_labels(p, x0, s, R_y, double(r.N) * double(r.dt));
            mark_labels(p, x0, s, W_HISTORY, 0.0, R_x * double(r.dt));
            p.dc().select(curve);
            // Sample j + 1 of the wave at (j + 1) dt, the ground rising from
            // 0 at the record's start, as the solvers take it.
            std::vector<std::pair<int, int>> points{{x0, -(s + H / 2)}};
            // With 1000 samples R_x is 1002, so the last one falls at 4990 of the 5000 units, just
            // inside the frame. Vertically, a value of R_y would rise H / 2 above the zero line
            // and touch the top border.
            for (int j = 0; j < r.N; ++j)
                points.emplace_back(x0 + int((j + 1) * W_HISTORY / R_x),
                                    int(r.wave[std::size_t(j)] * H / (2.0 * R_y)) - (s + H / 2));
            polyline(p, points);

            constexpr int x1 = 7000;
            // Used as a divisor below; it is above zero because compute_spectrum refuses an end
            // period that does not exceed the start.
            const double S_x = r.end_period - r.start_period;
            const double S_y = ten_range(r.spectrum_max[std::size_t(std::clamp(r.spectrum_kind, 0, 2))]);
            static constexpr const char* UNITS[] = {"(gal)", "(kine)", "(cm)"};
            p.dc().select(frame);
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            p.text(x1, -(s - 200), UNITS[std::clamp(r.spectrum_kind, 0, 2)]);
            p.set_align(ui::TA_LEFT | ui::TA_BOTTOM);
            p.text(x1 + W_SPECTRUM + 120, -(s + H), "(sec)");
            graph_frame(p, x1, s, W_SPECTRUM, false);
            p.set_align(ui::TA_RIGHT | ui::TA_TOP);
            p.text(x1 - 120, -s, format("%5.0f", S_y));
            p.text(x1 - 120, -(s + H), "0");
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            p.text(x1, -(s + H + 120), format("%6.1f", r.start_period));
            p.text(x1 + W_SPECTRUM, -(s + H + 100), format("%6.1f", r.end_period));
            mark_labels(p, x1, s, W_SPECTRUM, r.start_period, r.end_period);
            p.dc().select(curve);
            points.clear();
            const std::vector<double>& S = r.spectrum();
            // Measured from the first period, so the curve begins at the left border. Values are
            // drawn upwards from the bottom line, since this axis starts at 0 and needs the full
            // height H for S_y.
            for (std::size_t i = 0; i < r.T.size() && i < S.size(); ++i)
                points.emplace_back(x1 + int((r.T[i] - r.T[0]) * W_SPECTRUM / S_x), int(S[i] * H / S_y) - (s + H));
            polyline(p, points);
        } else {
            static constexpr const char* UNITS[] = {"(cm)", "(kine)", "(gal)", "(gal)"};
            static constexpr const char* MAXIMA[] = {"最大変位: %6.2f cm", "最大速度: %6.2f kine",
                                                     "最大相対加速度: %6.1f gal", "最大絶対加速度: %6.1f gal"};
            const int kind = std::clamp(r.wave_kind, 0, 3);
            for (int i = 0; i < r.K; ++i) {
                // Rows follow one another every 2000 units, so a sixth curve starts at 13000.
                const int x0 = 1000, s = 3000 + 2000 * i;
                const double R_x = even_range(r.N_s), R_y = ten_range(r.curve_max[std::size_t(i)]);
                // Title and header belong to the page, not to a row, and are drawn once.
                if (i == 0) {
                    DrawPageTitle(p, c, TITLE);
                    DrawPageHeader(p, c, r.component, "", HEADER_WAVE);
                }
                p.select_report_font(4);
                p.dc().select(frame);
                p.set_align(ui::TA_CENTER | ui::TA_TOP);
                p.text(x0, -(s - 200), UNITS[kind]);
                p.set_align(ui::TA_LEFT | ui::TA_BOTTOM);
                p.text(x0 + W_HISTORY + 120, -(s + H), "(sec)");
                p.text(1500, -(s - 100), format(MAXIMA[kind], r.curve_max[std::size_t(i)]));
                p.text(4500, -(s - 100), "節点番号：");
                char node[16];
                std::snprintf(node, sizeof node, "%5d", r.nodes[std::size_t(i)]);
                p.text(5500, -(s - 100), node);
                graph_frame(p, x0, s, W_HISTORY, true);
                history_labels(p, x0, s, R_y, c.clock.calc_time);
                p.dc().select(curve);
                std::vector<std::pair<int, int>> points;
                const std::size_t node_at = std::size_t(r.nodes[std::size_t(i)] - 1);
                // Stored step j + 1 at its time, (j + 1) intervals.
                for (int j = 0; j < r.N_s; ++j) {
                    // Same step, node, component order as compute_fourier filled; a change to the
                    // layout has to be made in both places.
                    const std::size_t at = (std::size_t(j) * std::size_t(r.P) + node_at) * 3;
                    const float v = r.F_acc[at + std::size_t(r.component)];
                    points.emplace_back(x0 + int((j + 1) * W_HISTORY / R_x), int(v * H / (2.0 * R_y)) - (s + H / 2));
                }
                polyline(p, points);

                constexpr int x1 = 7000;
                // The number of spectrum lines up to the chosen frequency: 10 Hz at a step of
                // 0.0625 Hz gives 160, and F_x becomes 162. A step of 0 gives no lines instead of
                // a division by zero.
                const int k = r.df > 0.0 ? int(r.max_frequency / r.df) : 0;
                const double F_x = even_range(k), F_y = ten_range(r.spectrum_max[std::size_t(i)]);
                p.dc().select(frame);
                p.set_align(ui::TA_LEFT | ui::TA_BOTTOM);
                p.text(x1 + W_SPECTRUM + 120, -(s + H), "(Hz)");
                graph_frame(p, x1, s, W_SPECTRUM, false);
                p.set_align(ui::TA_RIGHT | ui::TA_TOP);
                p.text(x1 - 120, -s, format("%5.0f", F_y));
                p.set_align(ui::TA_CENTER | ui::TA_TOP);
                p.text(x1 + W_SPECTRUM, -(s + H + 100), format("%6.1f", r.max_frequency));
                mark_labels(p, x1, s, W_SPECTRUM, 0.0, F_x * r.df);
                p.dc().select(curve);
                points.clear();
                // Line q is the frequency q·df, as the tables list it.
                const int D = std::min(k, r.M - 1);
                const std::size_t block = std::size_t(i) * std::size_t(r.M);
                for (int q = 1; q <= D; ++q)
                    points.emplace_back(x1 + int(q * W_SPECTRUM / F_x),
                                        int(r.spectra[block + std::size_t(q)] * H / F_y) - (s + H));
                polyline(p, points);
            }
        }
        // Both branches end with other alignments; this leaves the painter at left and top
        // whichever one ran.
        p.set_align(ui::TA_LEFT | ui::TA_TOP);
    }};
}

}  // namespace rg::app

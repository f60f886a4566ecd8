// appkit/logic/fibre_graphs.cpp, namespace appkit
#include "appkit/logic/fibre_graphs.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "appkit/logic/axis_range.h"
#include "appkit/logic/label_row.h"
#include "appkit/logic/wave_graph.h"
#include "platform/text/text.h"

namespace appkit {

namespace {

int trunc_int(float v) { return static_cast<int>(v); }

std::string format_int(const char* f, int v) { return text::c_format(f, v); }

std::string format(const char* f, double v) { return text::c_format(f, v); }

// The number format of a tick step: the step, a single-precision value, is
// compared in double precision with the fractional thresholds and in single
// precision with the whole ones.
const char* stress_format(float s)
{
    if (double(s) < 0.01) return "%5.3f";
    if (s < 1.0f) return "%5.2f";
    if (s < 10.0f) return "%5.1f";
    return "%6.0f";
}

const char* strain_format(float s)
{
    if (double(s) < 0.001) return "%5.4f";
    if (double(s) < 0.1) return "%4.3f";
    if (s < 5.0f) return "%3.1f";
    return "%4.0f";
}

const char* history_format(float s)
{
    if (double(s) < 0.1) return "%3.2f";
    if (s < 1.0f) return "%3.1f";
    if (s < 100.0f) return "%3.0f";
    return "%5.0f";
}

// The widest value label of the printed graphs, in characters: a sign and
// six digits or five and a point ("-1000.0").
constexpr int LABEL_CHARS = 7;

// Where a label ends at `right` in a column of right-aligned labels, at
// `char_width` a character (its leading blanks take no room).
int column_x(int right, std::string_view label, int char_width)
{
    const LabelBox box = label_box(0, 0, label, char_width, 1);
    return right - box.right;
}

}  // namespace

ui::Font section_screen_font()
{
    ui::Font f;
    f.height = 16;
    f.face = "ＭＳ　ゴシック";
    return f;
}

FibreGraphLayout draw_fibre_curve(Canvas& c, const FibreGraphData& d, const CurveCaptions& captions, int l, int t,
                                  int r, int b, const FibreGraphPrint* print_style)
{
    const bool print = print_style != nullptr;
    FibreGraphLayout out;
    int hw, hh, x0, y0;
    if (!print) {
        hw = trunc_int(float(r - l - 40) * 0.5f);
        hh = trunc_int(float(b - t - 60) * 0.5f);
        x0 = l + hw + 20;
        y0 = t + hh + 20;
    } else {
        // On paper the value labels stand outside the plot, clear of its
        // grid: the stress labels in a column left of it, the strain labels
        // and the unit of the strain in two rows below it, the unit of the
        // stress above it; the plot is at most 0.9 of the picture and
        // leaves them that room inside the picture.
        const int ch = print_style->font.height, cw = std::max(1, ch / 2), u = print_style->line_unit;
        hw = trunc_int(std::min(float(r - l) * 0.45f, float(r - l) * 0.5f - float(LABEL_CHARS * cw + u)));
        hh = trunc_int(std::min(float(b - t) * 0.45f, float(b - t) * 0.5f - float(3 * ch + u)));
        x0 = l + trunc_int(float(r - l) * 0.5f);
        y0 = t + trunc_int(float(b - t) * 0.5f);
    }
    if (hw <= 0 || hh <= 0 || d.steps == 0 || d.values.empty()) return out;
    out.shown = true;
    out.half_width = hw, out.half_height = hh, out.origin_x = x0, out.origin_y = y0;
    const ui::Font font = print ? print_style->font : section_screen_font();
    const ui::Colour ink = ui::BLACK;
    const int axis_width = print ? print_style->axis_width : 1;
    const ui::Colour axis_pen = print && print_style->colour && !print_style->white_ground ? ui::WHITE : ui::BLACK;
    const ui::Colour curve_pen = print && !print_style->colour ? ui::BLACK : ui::RED;
    const int curve_width = print ? print_style->curve_width : 1;
    const int u = print ? print_style->line_unit : 0;
    float m = 0, s = 0;
    AXIS_RANGE(d.largest_value, m, s);
    out.y_scale = m > 0 ? float(hh) / m : 0.0f;
    c.pen(axis_pen, axis_width);
    int k = s > 0 ? trunc_int(m / s + 0.01f) : 0;
    // The negative labels start half a character further left, for the sign.
    const int plus_x = x0 - 25, minus_x = x0 - 33;
    const int ch = font.height, cw = std::max(1, ch / 2);
    for (int i = 1; i <= k; ++i) {
        const float v = float(i) * s;
        const int dy = trunc_int(v * out.y_scale);
        const std::string plus = format(stress_format(s), v), minus = format(stress_format(s), -v);
        if (print) {
            c.text(column_x(x0 - hw - u / 2, plus, cw), y0 - dy - ch / 2, plus, font, ink, SECTION_LIGHT, false);
            c.text(column_x(x0 - hw - u / 2, minus, cw), y0 + dy - ch / 2, minus, font, ink, SECTION_LIGHT, false);
        } else {
            c.text(plus_x, y0 - dy, plus, font, ink, SECTION_LIGHT, false);
            c.text(minus_x, y0 + dy, minus, font, ink, SECTION_LIGHT, false);
        }
        c.line(x0 - hw, y0 - dy, x0 + hw, y0 - dy);
        c.line(x0 - hw, y0 + dy, x0 + hw, y0 + dy);
    }
    if (print) c.text(column_x(x0 - hw - u / 2, "0", cw), y0 - ch / 2, "0", font, ink, SECTION_LIGHT, false);
    AXIS_RANGE(d.largest_strain, m, s);
    out.x_scale = m > 0 ? float(hw) / m : 0.0f;
    k = s > 0 ? trunc_int(m / s + 0.01f) : 0;
    // On paper below the lowest value label.
    const int ya = print ? y0 + hh + ch / 2 + u / 4 : y0;
    // On screen the outermost labels would stand half outside the window:
    // they are moved in until they fit (the screen font is fixed pitch, half
    // its height a character).
    const auto inside = [&](int x, const std::string& label) {
        if (print) return x;
        const int w = int(label.size()) * (font.height / 2);
        return std::max(l + 1, std::min(x, r - 1 - w));
    };
    // Strain labels are long beside their grid step: one that would run
    // into the label before it on its side (a character's blank between
    // them) is left out; the grid line stays. On paper each stands centred
    // under its grid line, below the plot, the origin's 0 among them.
    LabelRow right_row(l, r, cw), left_row(l, r, cw);
    if (print) {
        const int zero = x0 - cw / 2;
        right_row.take(zero, zero + cw);
        left_row.take(zero, zero + cw);
        c.text(zero, ya, "0", font, ink, SECTION_LIGHT, false);
    }
    const auto put = [&](LabelRow& row, int x, const std::string& label) {
        const LabelBox box = label_box(x, ya, label, cw, font.height);
        if (!row.take(box.left, box.right)) return;
        c.text(x, ya, label, font, ink, SECTION_LIGHT, false);
    };
    const auto centred = [&](int x, const std::string& label) {
        const LabelBox box = label_box(0, 0, label, cw, ch);
        return x - (box.left + box.right) / 2;
    };
    for (int i = 1; i <= k; ++i) {
        const float v = float(i) * s;
        const int dx = trunc_int(v * out.x_scale);
        const std::string plus = format(strain_format(s), v), minus = format(strain_format(s), -v);
        put(right_row, print ? centred(x0 + dx, plus) : inside(x0 + dx - 15, plus), plus);
        put(left_row, print ? centred(x0 - dx, minus) : inside(x0 - dx - 25, minus), minus);
        c.line(x0 + dx, y0 - hh, x0 + dx, y0 + hh);
        c.line(x0 - dx, y0 - hh, x0 - dx, y0 + hh);
    }
    if (print) {
        // The units: the stress's above the plot at its axis, the strain's
        // under the strain labels at the plot's right end.
        c.text(x0 - cw, y0 - hh - ch - u / 4, captions.vertical, font, ink, SECTION_LIGHT, false);
        const LabelBox unit = label_box(0, 0, captions.horizontal, cw, ch);
        c.text(x0 + hw - unit.right, ya + ch, captions.horizontal, font, ink, SECTION_LIGHT, false);
    } else {
        const int e = captions.horizontal_inset;
        const int dcap = 20;
        c.text(x0 + captions.vertical_dx, y0 - hh - dcap, captions.vertical, font, ink, SECTION_LIGHT, false);
        c.text(x0 + hw - e, y0 - dcap, captions.horizontal, font, ink, SECTION_LIGHT, false);
    }
    c.line(x0, y0 - hh, x0, y0 + hh);
    c.line(x0 - hw, y0, x0 + hw, y0);
    c.pen(curve_pen, curve_width);
    const auto at = [&](int j) {
        const float e_j = std::size_t(j) < d.strains.size() ? d.strains[std::size_t(j)] : 0.0f;
        return ui::Point{trunc_int(float(x0) + e_j * out.x_scale),
                         trunc_int(float(y0) - d.values[std::size_t(j)] * out.y_scale)};
    };
    // Load steps: the curve starts at the unloaded origin.
    ui::Point from = d.load_steps ? ui::Point{x0, y0} : at(0);
    for (int j = d.load_steps ? 0 : 1; j < d.steps && std::size_t(j) < d.values.size(); ++j) {
        const ui::Point to = at(j);
        c.line(from.x, from.y, to.x, to.y);
        from = to;
    }
    return out;
}

FibreGraphLayout draw_fibre_history(Canvas& c, const FibreGraphData& d, int l, int t, int r, int b,
                                    const FibreGraphPrint* print_style)
{
    const bool print = print_style != nullptr;
    FibreGraphLayout out;
    // On paper the stress labels stand in a column left of the plot and
    // the time labels in a row below it, clear of its grid and inside the
    // picture: the plot leaves them that room.
    const int pch = print ? print_style->font.height : 0, pcw = std::max(1, pch / 2);
    const int pu = print ? print_style->line_unit : 0;
    const int room = LABEL_CHARS * pcw + pu;
    const int x0 = print ? l + std::max(trunc_int(float(r - l) * 0.1f), room) : l + 40;
    const int width = print ? std::min(trunc_int(float(r - l) * 0.8f), r - x0 - 2 * pcw) : r - l - 50;
    const int hh = print ? trunc_int(std::min(float(b - t) * 0.4f, float(b - t) * 0.5f - float(2 * pch + pu)))
                         : (b - t - 40) / 2;
    if (width <= 0 || hh <= 0 || d.steps == 0 || d.values.empty()) return out;
    const int y0 = print ? t + trunc_int(float(b - t) * 0.5f) : t + hh + 20;
    out.shown = true;
    out.half_width = width, out.half_height = hh, out.origin_x = x0, out.origin_y = y0;
    const ui::Font font = print ? print_style->font : section_screen_font();
    const int axis_width = print ? print_style->axis_width : 1;
    const bool colour = print && print_style->colour && !print_style->white_ground;
    const ui::Colour grid = print && !colour ? ui::BLACK : ui::WHITE;
    c.pen(colour ? ui::WHITE : ui::BLACK, axis_width);
    c.line(x0, y0, x0 + width, y0);
    c.line(x0, y0 + hh, x0, y0 - hh);
    const float p = float(width) * d.inverse_steps;
    out.x_scale = p * d.inverse_dt;
    const float end = d.duration;
    // The wave graphs' label rule: a history just past 50 s is labelled
    // every 10 s as theirs is, not every 5 s.
    const TimeLabels time = time_labels(end);
    const int interval = time.step, labels = time.count;
    c.pen(grid, axis_width);
    if (time.second_ticks)
        for (int j = 1; j <= trunc_int(end); ++j) {
            const int x = x0 + trunc_int(float(j) * out.x_scale);
            c.line(x, y0 + 10, x, y0 - 10);
        }
    for (int j = 1; j <= labels; ++j) {
        const int x = x0 + trunc_int(float(j * interval) * out.x_scale);
        c.line(x, y0 - hh, x, y0 + hh);
        const int named = j * interval * (d.load_steps ? std::max(d.load_step_interval, 1) : 1);
        const std::string label = format_int("%2d", named);
        if (print) {
            // Centred under its grid line, below the plot.
            const LabelBox box = label_box(0, 0, label, pcw, pch);
            c.text(x - (box.left + box.right) / 2, y0 + hh + pch / 2 + pu / 4, label, font, ui::BLACK, SECTION_LIGHT,
                   false);
        } else {
            c.text(x - 16, y0 + 2, label, font, ui::BLACK, SECTION_LIGHT, false);
        }
    }
    float m = 0, s = 0;
    AXIS_RANGE(d.largest_value, m, s);
    out.y_scale = m > 0 ? float(hh) / m : 0.0f;
    const int k = s > 0 ? trunc_int(m / s + 0.01f) : 0;
    for (int i = 1; i <= k; ++i) {
        const float v = float(i) * s;
        const int dy = trunc_int(v * out.y_scale);
        const std::string plus = format(history_format(s), v), minus = format(history_format(s), -v);
        if (print) {
            c.text(column_x(x0 - pu / 2, plus, pcw), y0 - dy - pch / 2, plus, font, ui::BLACK, SECTION_LIGHT, false);
            c.text(column_x(x0 - pu / 2, minus, pcw), y0 + dy - pch / 2, minus, font, ui::BLACK, SECTION_LIGHT,
                   false);
        } else {
            c.text(x0 - 35, y0 - dy, plus, font, ui::BLACK, SECTION_LIGHT, false);
            c.text(x0 - 35, y0 + dy, minus, font, ui::BLACK, SECTION_LIGHT, false);
        }
        c.line(x0, y0 - dy, x0 + width, y0 - dy);
        c.line(x0, y0 + dy, x0 + width, y0 + dy);
    }
    if (print) {
        c.text(column_x(x0 - pu / 2, "0", pcw), y0 - pch / 2, "0", font, ui::BLACK, SECTION_LIGHT, false);
        c.text(x0 + pu / 2, y0 - hh - pch - pu / 4, "Sigma_x", font, ui::BLACK, SECTION_LIGHT, false);
    }
    c.pen(print && !print_style->colour ? ui::BLACK : ui::RED, print ? print_style->curve_width : 1);
    // Load steps: from the origin, the value of step j at j. A run's stored
    // steps: the value of step j at j dt, from the first step's.
    const int shift = d.load_steps || d.stored_steps ? 1 : 0;
    ui::Point from{x0 + (d.load_steps ? 0 : trunc_int(float(shift) * p)),
                   d.load_steps ? y0 : trunc_int(float(y0) - d.values[0] * out.y_scale)};
    for (int j = d.load_steps ? 0 : 1; j < d.steps && std::size_t(j) < d.values.size(); ++j) {
        const ui::Point to{x0 + trunc_int(float(j + shift) * p),
                           trunc_int(float(y0) - d.values[std::size_t(j)] * out.y_scale)};
        c.line(from.x, from.y, to.x, to.y);
        from = to;
    }
    return out;
}

}  // namespace appkit

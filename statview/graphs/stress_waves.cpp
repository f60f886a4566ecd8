// statview/graphs/stress_waves.cpp, namespace statview
#include "statview/graphs/stress_waves.h"

#include <algorithm>
#include <cmath>

#include "display/static_display_model.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/graphs/stress_graph.h"
#include "presenter/section/axis_range.h"
#include "statview/graphs/wave_graph.h"

namespace statview {

namespace {

constexpr ui::Colour NAVY = ui::rgb(0, 0, 100);
constexpr ui::Colour PRINT_BLUE = ui::rgb(0, 100, 255);
constexpr ui::Colour PRINT_GREEN = ui::rgb(0, 255, 150);

using dynview::axis_bracket_format;
using dynview::graph_text;

int trunc_i(double v) { return num::pixel_int32(v); }

// Where the stress waves are drawn: the screen's client area or the print
// frame, with the labels' font and offsets of each.
struct WaveForm {
    bool print = false;
    int u = 0;
    const dynview::PrintPageLayout* page = nullptr;
    ui::Font font;
    int height = 0;   // the window's, on screen: its foot row holds the load-step caption
};

int black(const WaveForm& f, int k) { return dynview::black_print_pen_width(*f.page, k - 1); }

// The curves of the graph, point k of row r at r n + k.
const float* row_of(const dynview::CDynviewwave& g, int r, int n)
{
    return g.curve().data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(n);
}

int points_of(const dynview::CDynviewwave& g)
{
    return std::min<int>(g.point_count, static_cast<int>(g.curve().size() / 4));
}

// The pixels the force labels of the dimensional waves take left of the
// axis on screen, placed as `draw_waves` places them (their leading blanks
// take no room); 0 for the non-dimensional form.
int force_label_room(const dynview::CDynviewwave& g)
{
    if (g.nondimensional == 1) return 0;
    float a = 0.0f, s = 0.0f;
    dynview::AXIS_RANGE(g.curve_max[0], a, s);
    const int b = s >= 100.0f ? 2 : 1;
    int room = 0;
    each_value_tick(g.curve_max[0], a, s, 1.0f, 0, 1, true, [&](float v, int) {
        const std::string text = value_tick_label(v, s, "%6.0f");
        const int size = static_cast<int>(text.size());
        const int blanks = static_cast<int>(std::min(text.find_first_not_of(' '), text.size()));
        room = std::max(room, std::max(b == 2 ? 50 : 30, 2 + 8 * size) - 8 * blanks);
    });
    return room;
}

// Everything of the stress waves between the axes and the curves, on
// screen or on paper; x0, y0, W, H set by the caller.
int draw_waves(appkit::Canvas& c, dynview::CDynviewwave& g, const WaveForm& f, int x0, int y0, int W, int H)
{
    const int n = points_of(g);
    const int u = f.u;
    auto label = [&](int x, int y, const std::string& s) {
        c.text(x, y, s, f.font, ui::BLACK, f.print ? ui::WHITE : dynview::STRESS_BACKGROUND, !f.print);
    };
    auto grid_pen = [&] {
        if (f.print) c.pen(ui::BLACK, black(f, 2));
        else c.pen(ui::WHITE, 1);
    };
    const StepTicks t = load_step_ticks(g.duration, W);
    const int interval = std::max(g.load_step_interval, 1);
    grid_pen();
    for (int j = 1; j <= t.count; ++j) {
        const int x = x0 + j * t.spacing;
        c.line(x, y0 + H, x, y0 - H);
        if (f.print && g.nondimensional == 1)
            label(x - trunc_i(1.5 * u), y0 + trunc_i(0.5 * u), graph_text("%4d", j * t.per_tick * interval));
        else label(x - 16, y0 + 2, step_tick_label(j * t.per_tick * interval));
    }
    const float w = t.scale;
    float scales[4] = {};
    int first = 0;
    if (g.nondimensional == 1) {
        static const char* const legend[4] = {": Plastic function", ": Nx/Np", ": My/Myp", ": Mz/Mzp"};
        for (int i = 0; i < 4; ++i) {
            if (f.print) label(x0 + trunc_i(4.5 * u), y0 - H + (i + 1) * u - 10, legend[i]);
            else label(x0 + 50, y0 - H + 16 * i, legend[i]);
        }
        const int E = dynview::CDynviewwave::StressRange(g.curve_max[3]);
        g.scale_y = static_cast<float>(H) / static_cast<float>(E);
        const int half = trunc_i(H / 2);
        grid_pen();
        for (int y : {y0 + H, y0 - H, y0 + half, y0 - half}) c.line(x0, y, x0 + W, y);
        const int xl = f.print ? x0 - 3 * u : x0 - 30, xn = f.print ? x0 - 3 * u : x0 - 35;
        label(xl, y0 - H, graph_text("%2.1f", double(E)));
        label(xl, y0 - half, graph_text("%2.1f", 0.5 * E));
        label(xl, y0, graph_text("%2.1f", 0.0));
        label(xn, y0 + half, graph_text("%2.1f", -0.5 * E));
        if (f.print || !in_caption_row(y0 + H, f.height)) label(xn, y0 + H, graph_text("%2.1f", -double(E)));
        for (float& s : scales) s = g.scale_y;
    } else {
        static const char* const legend[3] = {":  Nx", ": (My)", ": (Mz)"};
        for (int i = 0; i < 3; ++i) {
            if (f.print) label(x0 + trunc_i(9.5 * u), y0 - H + (i + 1) * u, legend[i]);
            else label(x0 + 150, y0 - H + 16 * i, legend[i]);
        }
        grid_pen();
        if (!f.print) {
            c.line(x0, y0 + H, x0 + W, y0 + H);
            c.line(x0, y0 - H, x0 + W, y0 - H);
        }
        float a = 0.0f, s = 0.0f;
        dynview::AXIS_RANGE(g.curve_max[0], a, s);
        g.scale_y = static_cast<float>(H) / a;
        const int b = s >= 100.0f ? 2 : 1;
        each_value_tick(g.curve_max[0], a, s, g.scale_y, y0, 1, true, [&](float v, int y) {
            const std::string text = value_tick_label(v, s, "%6.0f");
            // On paper as on screen a label longer than the room left of the
            // axis ends before it (the page font is u / 2 wide a byte).
            if (f.print)
                label(std::min(x0 - trunc_i(b * 1.5 * u + (v > 0.0f ? 10 : 20)),
                               x0 - trunc_i(0.25 * u) - (u / 2) * static_cast<int>(text.size())),
                      y + trunc_i(0.2 * u), text);
            // A label longer than the room left of the axis ends before it.
            else if (!in_caption_row(y, f.height))
                label(std::min(x0 - (b == 2 ? 50 : 30), x0 - 2 - 8 * static_cast<int>(text.size())), y, text);
            c.line(x0, y, x0 + W, y);
        });
        float a2 = 0.0f, s2 = 0.0f;
        dynview::AXIS_RANGE(g.second_max, a2, s2);
        g.scale_y2 = static_cast<float>(H) / a2;
        const int xl = f.print ? x0 + 10 : x0 + 2, dy = f.print ? trunc_i(0.2 * u) : 0;
        each_value_tick(g.second_max, a2, s2, g.scale_y2, y0, 1, true, [&](float v, int y) {
            c.line(x0, y, x0 + 10, y);
            if (!f.print && in_caption_row(y + dy, f.height)) return;
            // A step below 0.01 takes the decimals it needs, as the Nx axis
            // does, where two would write every moment (0.00).
            label(xl, y + dy, s2 < 0.01f ? "(" + value_tick_label(v, s2, "%6.0f") + ")"
                                         : graph_text(axis_bracket_format(s2), double(v)));
        });
        scales[1] = g.scale_y;
        scales[2] = scales[3] = g.scale_y2;
        first = 1;
    }
    if (f.print) {
        const bool nd = g.nondimensional == 1;
        label(x0 + trunc_i(W / 2) - 2 * u, y0 + H + trunc_i(1.5 * u), "Load step");
        label(x0 + trunc_i(W / 2) - (nd ? 10 * u : trunc_i(3.5 * u)), y0 + H + 3 * u,
              nd ? "Nondimensional Stress Waves of Member" : "断面力の履歴");
        c.text(x0 - 5 * u, y0 + 5 * u, nd ? "Nondimensional coefficient" : "断面力　Nx My Mz",
               dynview::print_vertical_font(u), ui::BLACK, ui::WHITE, false);
        c.pen(ui::BLACK, black(f, 3));
    } else {
        c.pen(ui::BLACK, 1);
    }
    c.line(x0, y0, x0 + W, y0);
    c.line(x0, y0 + H, x0, y0 - H);
    const bool colour = f.print && f.page->printInColour == 1;
    const ui::Colour screen[4] = {ui::RED, NAVY, ui::YELLOW, ui::BLACK};
    const ui::Colour paper[4] = {ui::RED, PRINT_BLUE, PRINT_GREEN, ui::BLACK};
    const int widths[4] = {6, 5, 4, 3};
    for (int r = first; r < 4; ++r) {
        if (!f.print) c.pen(screen[r], 1);
        else if (colour) c.pen(paper[r], 2);
        else c.pen(ui::BLACK, black(f, widths[r]));
        int ly = 0, lx0 = 0, lx1 = 0;
        if (f.print && first == 0) ly = y0 - H + trunc_i(u * (r + 1.5)), lx0 = x0 + u, lx1 = x0 + 3 * u;
        else if (f.print) ly = y0 - H + trunc_i(u * (r + 0.5)), lx0 = x0 + 5 * u, lx1 = x0 + 8 * u;
        else if (first == 0) ly = y0 - H + 16 * r + 5, lx0 = x0 + 20, lx1 = x0 + 40;
        else ly = y0 - H + 16 * r - 11, lx0 = x0 + 110, lx1 = x0 + 130;
        c.line(lx0, ly, lx1, ly);
        history_polyline(c, x0, y0, {row_of(g, r, n), static_cast<std::size_t>(n)}, w, scales[r]);
    }
    g.scale_x = w;
    g.marker_time = -1.0f;
    return g.marker_on;
}

}  // namespace

int SLOT_OF_MEMBER_PART(int layout_class, int part)
{
    static const int table[17] = {1, 1, 2, 1, 3, 1, 4, 1, 1, 2, 3, 1, 2, 3, 4, 1, 5};
    const int i = 4 * (layout_class - 1) + part;
    if (layout_class < 1 || layout_class > 4 || part < 0 || part > 4 || i >= 17) return 0;
    return table[i];
}

dynview::HistoryKind static_history_kind(int code)
{
    switch (code) {
    case 1: return {3, 0};
    case 2: return {6, 0};
    case 3: return {4, 0};
    case 4: return {5, 0};
    case 30: return {4, 1};
    case 40: return {5, 1};
    default: return {2, 0};
    }
}

bool PrepareStressHistory(dynview::CDynviewwave& g, int n, const StaticStressSource& s, int member, int part,
                          int code, bool nondimensional)
{
    g.load_steps = true;
    const dyn::disp::StaticDisplayModel* m = s.model;
    if (!m || member < 1 || member > m->member_count || std::size_t(member) > m->member_element.size()) return false;
    const int e = m->member_element(std::size_t(member));
    if (e < 1 || std::size_t(e) > m->element_layout_kind.size() || std::size_t(e) > m->element_model_type.size())
        return false;
    const int slot = SLOT_OF_MEMBER_PART(m->element_layout_kind(std::size_t(e)), part);
    if (slot == 0) return false;
    dynview::MemberHistoryData d;
    d.loaded = std::min(s.loaded, n);
    d.member_count = m->member_count;
    d.member = member;
    d.slot = slot;
    d.m_type = m->element_model_type(std::size_t(e));
    const auto capacity = [&](const Matrix1<float>& a) {
        return a.size() >= 5 * std::size_t(e) ? a(std::size_t(slot), std::size_t(e)) : 0.0f;
    };
    d.yield[0] = capacity(m->element_np);
    d.yield[1] = capacity(m->element_mpy);
    d.yield[2] = capacity(m->element_mpz);
    // Without an axial capacity the forces cannot be divided: the graph
    // shows them, and says so, in force units.
    d.nondimensional = nondimensional && d.yield[0] > 0.0f;
    for (int k = 0; k < 7; ++k) d.f[k] = s.values[k];
    d.node_count = m->node_count;
    d.displacement = s.displacement;
    if (m->member_nodes.size() >= 2 * std::size_t(member)) {
        d.end_i = m->member_nodes(1, std::size_t(member));
        d.end_j = m->member_nodes(2, std::size_t(member));
    }
    if (m->member_axis_matrix.size() >= 9 * std::size_t(member))
        d.direction = std::span<const float>(m->member_axis_matrix.data() + 9 * std::size_t(member - 1), 9);
    if (g.PrepareStressHistoryOfKind(n, d, static_history_kind(code), part, 1.0f) != dynview::PREPARED)
        return false;
    g.item = member;
    g.item_part = part;
    g.load_steps = true;
    // The stress waves' maximum as the captions show it, not the 0 the
    // builder leaves for them: the plastic function's in the
    // non-dimensional form, the largest force otherwise.
    if (g.graph_kind == 2)
        g.max_value = g.nondimensional == 1 ? g.curve_max[3]
                                            : std::max({g.curve_max[0], g.curve_max[1], g.curve_max[2]});
    return true;
}

namespace {

// The force of a relationship (curve 1, the loop's vertical quantity) of
// the largest magnitude over its points, with its sign: a spring pressed
// at every step shows its largest force as a pressure.
float signed_force_peak(const dynview::CDynviewwave& g)
{
    const std::size_t n = std::size_t(std::max(g.point_count, 0));
    const std::span<const float> c = g.curve();
    float peak = 0.0f;
    for (std::size_t k = 0; k < n && n + k < c.size(); ++k)
        if (std::fabs(c[n + k]) > std::fabs(peak)) peak = c[n + k];
    return peak;
}

}  // namespace

std::string StaticStressCaption(const dynview::CDynviewwave& g)
{
    // Statview's own forms of the interaction and axial captions, and of
    // the relationships' forces, signed and in kN; the others read as
    // Dynview's.
    const float* m = g.curve_max;
    if (g.graph_kind == 3 && g.nondimensional == 1)
        return graph_text(" Maximum Nx/Np :[%5.2f] My/Myp:[%5.2f] Mz/Mzp:[%5.2f]", double(m[0]), double(m[1]),
                          double(m[2]));
    if (g.graph_kind == 6) return graph_text(" Maximum Nx :[%7.2f] kN ", double(signed_force_peak(g)));
    if ((g.graph_kind == 4 || g.graph_kind == 5) && g.nondimensional != 1)
        return graph_text(g.graph_kind == 4 ? " Maximum Qy :[%12.2f] kN " : " Maximum Qz :[%12.2f] kN ",
                          double(signed_force_peak(g)));
    return dynview::StressCaption(g);
}

const char* StaticStressPrintTitle(const dynview::CDynviewwave& g)
{
    const bool nd = g.nondimensional == 1;
    switch (g.graph_kind) {
    case 2: return nd ? "Nondimensional Stresses History of Member" : "Stresses Histor of Member";
    case 3: return nd ? "Relationships of Nx/Np and My/Nyp,Mz/Mzp" : "Relationships of Nx and My,Mz";
    case 4: return "Relationship of Qy and dv";
    case 5: return "Relationship of Qz and dw";
    case 6: return "Relationship of Nx and du";
    default: return "";
    }
}

int DrawStaticStressWaves(appkit::Canvas& c, dynview::CDynviewwave& g, int width, int height)
{
    g.marker_on = 1;
    int W = width - 50;
    const int H = (height - 50) / 2;
    if (points_of(g) == 0 || W < 1 || H < 1) return g.marker_on = 0;
    WaveForm f;
    f.font = appkit::graph_label_font();
    f.height = height;
    // The force labels end before the axis: when the widest of them is
    // longer than the 40 pixels left of it, the axis moves right by what it
    // needs and the plot keeps its right end.
    const int left = std::max(40, force_label_room(g));
    W -= left - 40;
    if (W < 1) return g.marker_on = 0;
    g.extent_x = W;
    g.extent_y = H;
    g.origin_x = left;
    g.origin_y = H + 20;
    return draw_waves(c, g, f, g.origin_x, g.origin_y, W, H);
}

int DrawStaticStressHistory(appkit::Canvas& c, dynview::CDynviewwave& g, int width, int height)
{
    c.fill(0, 0, width, height, dynview::STRESS_BACKGROUND);
    c.text(20, 0, StaticStressCaption(g), appkit::graph_caption_font(), ui::BLACK, dynview::STRESS_BACKGROUND, true);
    if (g.graph_kind == 2) return DrawStaticStressWaves(c, g, width, height);
    return dynview::DrawStressRelation(c, g, width, height);
}

void MarkStressStep(appkit::Canvas& c, dynview::CDynviewwave& g, int width, int height, float s, bool repaint)
{
    if (g.graph_kind != 2) {
        if (repaint) DrawStaticStressHistory(c, g, width, height);
        dynview::StepMarkerStress(c, g, width, height, s);
        return;
    }
    if (!dynview::begin_step(c, g.marker_on, repaint, [&] { DrawStaticStressHistory(c, g, width, height); })) return;
    const dynview::MarkerPlace place{g.origin_x, g.origin_y, g.scale_x, g.scale_y};
    if (!repaint && g.marker_time != -1.0f) dynview::invert_marker(c, place, g.marker_time, g.marker_x);
    // The plotted curve on the first scale: the plastic function of the
    // non-dimensional form, Nx of the forces (the plastic function is not
    // drawn there). Load step s is its point s - 1.
    const int n = points_of(g);
    const float* row = row_of(g, g.nondimensional == 1 ? 0 : 1, n);
    const int i = std::clamp(num::pixel_int32(s - 1.0f), 0, std::max(n - 1, 0));
    g.marker_x = n > 0 ? row[i] : 0.0f;
    g.marker_time = s;
    dynview::invert_marker(c, place, s, g.marker_x);
    c.text(20, height - 20, graph_text("Load step:[%6.0f] ", double(s) * std::max(g.load_step_interval, 1)),
           appkit::graph_caption_font(), ui::BLACK,
           dynview::STRESS_BACKGROUND, true);
    if (s > g.duration) g.marker_on = 0;
}

int PrintStaticStressWaves(appkit::Canvas& c, dynview::CDynviewwave& g, const dynview::PrintPageLayout& page,
                     const appkit::PrintFrame& frame)
{
    g.marker_on = 1;
    const int W = frame.right - frame.left, H = trunc_i((frame.bottom - frame.top) * 0.5);
    if (points_of(g) == 0 || W < 1 || H < 1) return g.marker_on = 0;
    WaveForm f;
    f.print = true;
    f.u = page.lineHeight;
    f.page = &page;
    f.font = dynview::print_text_font(f.u);
    g.origin_x = frame.left + 2 * f.u;
    g.origin_y = frame.top + H;
    return draw_waves(c, g, f, g.origin_x, g.origin_y, W, H);
}

int PrintStaticStressGraph(appkit::Canvas& c, dynview::CDynviewwave& g, const dynview::PrintPageLayout& page,
                     const appkit::PrintFrame& frame)
{
    if (g.graph_kind == 2) return PrintStaticStressWaves(c, g, page, frame);
    return dynview::PrintStressGraph(c, g, page, frame);
}

}  // namespace statview

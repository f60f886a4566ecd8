// quakegen/app/logic/graph_layout.cpp, namespace qg::app
#include "quakegen/app/logic/graph_layout.h"

#include <cmath>

namespace qg::app {

// Computes the rectangles of the graphs on screen and page, and the ticks and label formats of
// their axes. A graph's number picks its rectangle, and plot_frame then leaves margins inside it.
// The two tick functions reduce a maximum to a leading value and a decade: tables indexed by the
// leading value give the axis top and the tick count, and the decade with aboveOne selects the
// label format. Apart from the period table, built once, nothing is kept between calls.
PlotFrame plot_frame(const GraphRect& r)
{
    return {r.right - r.left - 30, r.bottom - r.top - 30, r.left + 15, r.bottom - 20};
}

int narrow_layout(int window_width) { return window_width < 801 ? 1 : 0; }

bool screen_graph_rect(int graph, int CL, int CT, int CR, int CB, GraphRect& r)
{
    // Rows are laid out in tenths of the height less 20. For CT 0 and CB 620, s is 60: graph 0
    // runs from 10 to 105, graph 1 from 135 to 345 and graph 3 from 375 to 585, with gaps of 30
    // between them.
    const int s = int(0.1 * (CB - CT - 20));
    const int o = CR - CL - 200;
    const int o2 = o / 2, o4 = o / 4;
    switch (graph) {
    // Fixed in the left strip, this graph does not grow with the window.
    case -1: r = {CL + 10, CL + 185, CT + 560, CT + 650}; break;
    case 0: r = {CL + 190, CR - 15, CT + 10, CT - 15 + 2 * s}; break;
    case 1: r = {CL + 190, CL + 185 + o2, CT + 15 + 2 * s, CT - 15 + 6 * s}; break;
    case 2: r = {CL + 195 + o2, CR - 15, CT + 15 + 2 * s, CT - 15 + 6 * s}; break;
    case 3: r = {CL + 190, CL + 185 + o2, CT + 15 + 6 * s, CB - 35}; break;
    case 4: r = {CL + 195 + o2, CR - 15, CT + 15 + 6 * s, CB - 35}; break;
    case 5: r = {CL + 190, CR - 15, CT + 15 + 2 * s, CT - 15 + 4 * s}; break;
    case 6: r = {CL + 190, CL + 185 + o4, CT + 15 + 4 * s, CB - 35}; break;
    case 7: r = {CL + 195 + o4, CL + 185 + o2, CT + 15 + 4 * s, CB - 35}; break;
    case 8: r = {CL + 195 + o2, CR - 15, CT + 15 + 4 * s, CT - 15 + 7 * s}; break;
    case 9: r = {CL + 195 + o2, CR - 15, CT + 15 + 7 * s, CB - 35}; break;
    default: return false;
    }
    return true;
}

bool print_graph_rect(int graph, int PL, int PT, int PR, int PB, float u, GraphRect& r)
{
    const int al = int(PL + 2 * u), at = int(PT + 2 * u), ar = int(PR - 2 * u), ab = int(PB - 2 * u);
    const int gx = int(0.1 * (ar - al)), gy = int(0.1 * (ab - at));
    // Fractional rows are cut to whole units: 1.5 rows of 55 give 82.
    auto k = [](double f, int g) { return int(f * g); };
    switch (graph) {
    case 0: r = {al + gx, ar, at, at + k(1.5, gy)}; break;
    case 1: r = {al + gx, al + 5 * gx, at + k(2.5, gy), at + 5 * gy}; break;
    case 2: r = {al + 6 * gx, ar, at + k(2.5, gy), at + 5 * gy}; break;
    case 3: r = {al + gx, al + 5 * gx, at + 6 * gy, at + k(8.5, gy)}; break;
    case 4: r = {al + 6 * gx, ar, at + 6 * gy, at + k(8.5, gy)}; break;
    case 5: r = {al + gx, ar, at, at + k(1.5, gy)}; break;
    case 6: r = {al + k(6.5, gx), ar, at, at + 5 * gy}; break;
    case 7: r = {al + 6 * gx, ar, at + 5 * gy, at + 9 * gy}; break;
    case 8: r = {al + gx, al + 5 * gx, at + 5 * gy, at + k(6.5, gy)}; break;
    case 9: r = {al + gx, al + 5 * gx, at + k(7.5, gy), at + 9 * gy}; break;
    case 10: r = {al + gx, ar, at + k(2.5, gy), at + 4 * gy}; break;
    default: return false;
    }
    return true;
}

void INIT_PERIOD_TABLE(int& end, PeriodTable& table)
{
    static constexpr float periods[PERIOD_ENTRIES] = {0.005f, 0.01f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                                      0.7f, 0.8f, 0.9f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f,
                                                      7.0f, 8.0f, 9.0f, 10.0f, 15.0f, 20.0f, 30.0f, 40.0f, 50.0f};
    static constexpr int labels[PERIOD_ENTRIES] = {0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0,
                                                   0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1};
    for (int k = 0; k < PERIOD_ENTRIES; ++k) {
        table.T[std::size_t(k)] = periods[k];
        table.label[std::size_t(k)] = labels[k];
        // The offset brings 0.01 s to 0.1 on the axis, while the first entry, 0.005 s, stays
        // negative at about -0.2.
        table.P[std::size_t(k)] = float(std::log10(periods[k]) + 2.1f);
    }
    end = 20;
}

const PeriodTable& period_table()
{
    static const PeriodTable table = [] {
        PeriodTable t;
        int end = 0;
        INIT_PERIOD_TABLE(end, t);
        return t;
    }();
    return table;
}

float LOG_PERIOD_POSITION(float& result, const float& L, const int& j)
{
    // Index 0 would divide by zero, so it is placed at twice L, to the right of index 1: for L 10,
    // j 1 gives 3.1 and j 0 about 3.4.
    result = j >= 1 ? float(std::log10(L / float(j)) + 2.1f) : float(std::log10(2.0f * L) + 2.1f);
    return result;
}

namespace {

// By the leading value d = 1..29: ticks, and the amount added to d for the top.
constexpr int value_ticks[30] = {0, 5, 4, 5, 5, 6, 4, 4, 3, 5, 6, 6, 7, 7, 3, 4, 6, 6, 4, 4, 7, 6, 6, 6, 5, 7, 7, 7, 6, 6};
// The two tables are matched so that the top divides into even steps: 25 gives 28 in 7 ticks of 4,
// and 7 gives 8 in 4 ticks of 2. No count exceeds 7, the size of AxisDivision::ticks.
constexpr int value_added[30] = {0, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 3, 2, 1, 1, 3, 2, 1, 2, 1};

void fill(AxisDivision& d, float top, int count)
{
    d.count = count;
    const float step = top / float(count);
    for (int k = 0; k < count; ++k) d.ticks[std::size_t(k)] = step * float(k + 1);
}

}  // namespace

void VALUE_AXIS_TICKS(const float& fallback, AxisDivision& d, const float& maximum)
{
    // A maximum that is no number (a pass gone astray) gets the unit scale,
    // as an empty graph does, so that no value stops a graph.
    const float given = maximum != 0.0f ? maximum : fallback;
    const float a = std::isfinite(given) ? given : 1.0f;
    d.ticks = {};
    if (a == 0.0f) {
        d.decade = 1;
        d.count = 1;
        d.ticks[0] = 0.0f;
        return;
    }
    if (a <= 1.0f) {
        d.aboveOne = 0;
        for (int i = 1; i <= 20; ++i) {
            // The leading value is compared as a real first: its integer
            // part indexes the tick table, and a real beyond the int range
            // has none.
            const float scaled = a * std::pow(10.0f, float(i));
            if (scaled >= 30.0f) break;
            if (scaled >= 3.0f) {
                // 0.25 becomes 2.5, then 25 at i 2, so the top is 28 / 100 = 0.28 in 7 ticks of
                // 0.04, with decade 2.
                const int lead = int(scaled);
                fill(d, float(lead + value_added[lead]) / std::pow(10.0f, float(i)), value_ticks[lead]);
                d.decade = i;
                return;
            }
        }
    } else {
        for (int i = 1; i <= 20; ++i) {
            const float scaled = a / std::pow(10.0f, float(i - 1));
            if (scaled < 30.0f) {
                // 450 is brought down to 4.5 at i 3, so the top is 5 * 100 = 500 in 5 ticks of
                // 100.
                const int lead = int(scaled);
                fill(d, float(lead + value_added[lead]) * std::pow(10.0f, float(i - 1)), value_ticks[lead]);
                d.decade = i;
                d.aboveOne = 1;
                return;
            }
        }
    }
    // No leading value was found, as for a negative value or one beyond about 3e20: five equal
    // ticks end at the value itself.
    d.decade = 1;
    fill(d, a, 5);
}

void GRAPH_AXIS_TICKS(const float& maximum, WaveDivision& d, const float& alternative)
{
    static constexpr int n_of[31] = {0, 2, 2, 2, 2, 3, 2, 2, 1, 2, 2, 2, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    static constexpr int d_of[31] = {2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 3, 2, 1, 1, 3, 2, 1, 2, 1, 5};
    // The alternative wins whenever it is not zero; the maximum is only the fallback.
    float v = alternative != 0.0f ? alternative : maximum;
    d.ticks = {};
    // No positive number (none, or a pass gone astray): the axis alone.
    if (!(v > 0.0f) || !std::isfinite(v)) {
        d.count = 1;
        return;
    }
    for (int k = 0; k <= 19; ++k) {
        const float p = std::pow(10.0f, float(k));
        if (v / p <= 30.0f) {
            // b runs from 0 to 30, hence 31 entries in both tables. 450 gives b 4 at k 2 and e = 5
            // * 100 / 2 = 250, so the ticks are 250 and 500; a value below 1 gives b 0 and no
            // ticks.
            const int b = int(v / p);
            d.decade = k + 1;
            d.aboveOne = 1;
            const int n = n_of[b];
            d.count = n;
            if (n < 1) return;
            const float e = float(b + d_of[b]) * p / float(n);
            for (int j = 0; j < n; ++j) d.ticks[std::size_t(j)] = float(j + 1) * e;
            return;
        }
    }
    d.count = 5;
    for (int j = 0; j < 5; ++j) d.ticks[std::size_t(j)] = v * float(j + 1) / 5.0f;
}

const char* value_label_format(int decade, int aboveOne)
{
    static const char* const below[] = {"%4.1f", "%4.2f", "%4.3f", "%5.4f"};
    static const char* const above[] = {"%4.2f", "%4.1f", "%4.0f", "%5.0f"};
    if (decade < 1 || decade > 4) return nullptr;
    return aboveOne ? above[decade - 1] : below[decade - 1];
}

const char* wave_label_format(int decade, int aboveOne)
{
    static const char* const below[] = {"%4.1f", "%4.2f", "%4.3f", "%5.4f"};
    static const char* const above[] = {"%4.1f", "%4.0f", "%5.0f", "%6.0f"};
    if (decade < 1 || decade > 4) return nullptr;
    return aboveOne ? above[decade - 1] : below[decade - 1];
}

// The comparison is made in double, where the float 0.1 lies just above 0.1, so the 0.1 s entry
// takes one decimal.
const char* period_label_format(float T) { return double(T) < 0.1 ? "%4.2f" : "%4.1f"; }

}  // namespace qg::app

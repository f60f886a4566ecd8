// reportgen/app/logic/report_rules.cpp
#include "reportgen/app/logic/report_rules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "casehub/file_kinds.h"

namespace rg::app {

namespace {

// In use in the case: flag A of the kind is 1.
bool in_use(const MenuCase& c, std::string_view kind)
{
    // The table's numbers start at 1, so a kind it does not know (below 1) is turned away before
    // the subtraction. A number k reads kind_flag[k − 1] and must not pass the array's 100
    // entries.
    const int k = casehub::FileKindTable.find(kind);
    return k >= 1 && c.kind_flag[std::size_t(k - 1)] == 1;
}

bool all_in_use(const MenuCase& c, std::initializer_list<std::string_view> kinds)
{
    return std::all_of(kinds.begin(), kinds.end(), [&c](std::string_view k) { return in_use(c, k); });
}

}  // namespace

bool report_enabled(int button, const MenuCase& c)
{
    switch (button) {
    case BUTTON_EIGEN_TABLE: return all_in_use(c, {"omeg_d", "info"});
    case BUTTON_RESPONSE_TABLE: return all_in_use(c, {"max_d", "dcalcl"});
    case BUTTON_SHEAR_TABLE: return all_in_use(c, {"disp_d", "stsp_d", "mass"});
    case BUTTON_DRIFT_TABLE: return all_in_use(c, {"disp_d", "stsp_d"});
    // Both mode figures test for the other model kind rather than for their own, so a model_kind
    // of 0, as a fresh MenuCase has, leaves them to mode_d alone.
    case BUTTON_SHEAR_MODE: return in_use(c, "mode_d") && c.model_kind != 2;
    case BUTTON_FRAME_MODE: return in_use(c, "mode_d") && c.model_kind != 1;
    case BUTTON_QDELTA: return all_in_use(c, {"soutcl", "scontl", "stsp_s", "disp_s"});
    case BUTTON_GRAPHS: return all_in_use(c, {"max_d", "dcalcl", "disp_d", "stsp_d", "mass"});
    case BUTTON_SPECTRA: return in_use(c, "absa_d");
    case BUTTON_PLASTICITY:
    case BUTTON_SHEAR_PLASTICITY: return in_use(c, "dibm_d");
    case BUTTON_DAMPER_TABLE: return in_use(c, "stsp_d") && c.damper_members > 0;
    case BUTTON_RESPONSE_FIGURE:
    case BUTTON_INPUT_LISTING:
    case BUTTON_PLAN_ELEVATION: return true;
    default: return false;
    }
}

float drift_axis_max(float largest)
{
    // A value that is no number gives the axis of nothing.
    if (std::isnan(largest)) largest = 0.0f;
    // The running sum goes 0.0001, 0.000211, 0.000336 and so on up to 0.001929; a largest angle of
    // 0.001 stops at the seventh term with 0.001096.
    float sum = 0.0f;
    for (int k = 0; k <= 8; ++k) {
        sum += 1.0f / float(10000 - 1000 * k);
        if (sum > largest) return sum;
    }
    // The sum is carried on from 0.001929, so the first value tried here is 0.002929 and the last
    // about 0.0212.
    for (int k = 0; k <= 8; ++k) {
        sum += 1.0f / float(1000 - 100 * k);
        if (sum > largest) return sum;
    }
    // Starting afresh puts 0.01 and 0.0211 first, both below what the loop before has already
    // ruled out, so the smallest maximum given from here on is about 0.0336.
    sum = 0.0f;
    for (int k = 0; k <= 8; ++k) {
        sum += 1.0f / float(100 - 10 * k);
        if (sum > largest) return sum;
    }
    // Beyond the last sum, about 0.193, the angle is its own axis maximum; infinity ends here too
    // and becomes a finite float.
    return std::isfinite(largest) ? largest : FLT_MAX;
}

namespace {

// The first of start + k·step (k = 1, 2, ...) above `largest`, counted in
// double in one step rather than added up: a file may hold any float, and
// beyond 2^24 steps a float sum stops growing. A value that is no number
// counts as none; one too large for the floats gives the largest float.
float first_step_above(float largest, float start, float step)
{
    if (std::isnan(largest) || largest < start) return start + step;
    // floor plus 1 keeps the result strictly above: with start 0 and step 100, 250 gives 300 but
    // 300 gives 400.
    const double k = std::floor((double(largest) - start) / step) + 1.0;
    const double x = start + k * double(step);
    // The comparison is made in double before narrowing, so an infinite or too large x takes the
    // other branch and is not converted.
    return x < double(FLT_MAX) ? float(x) : FLT_MAX;
}

}  // namespace

float shear_axis_max(float largest)
{
    // The negated comparison also catches NaN, for which a plain `largest < 1` would be false.
    if (!(largest >= 1.0f)) return 1.0f;
    // 9.5 gives 10, while 10 already counts in tens from 1 and gives 11; 250 gives 251.
    return first_step_above(largest, 1.0f, largest < 10.0f ? 1.0f : 10.0f);
}

float acceleration_axis_max(float largest)
{
    if (!(largest >= 100.0f)) return 100.0f;
    return first_step_above(largest, 0.0f, 100.0f);
}

float moment_axis_max(float largest)
{
    // The step is the decade the largest value lies in: 5 takes step 1, 250 takes step 100. NaN
    // fails the first comparison and takes the smallest step.
    const float step = !(largest >= 0.01f) ? 0.001f
                       : largest < 0.1f    ? 0.01f
                       : largest < 1.0f    ? 0.1f
                       : largest < 10.0f   ? 1.0f
                       : largest < 100.0f  ? 10.0f
                                           : 100.0f;
    // Four times the first multiple of the step whose four times lies above.
    if (!(largest >= 4.0f * step)) return 4.0f * step;
    // Counting in fours of the step from 0 gives 8 for 5 and 12 for 9, both with step 1.
    return first_step_above(largest, 0.0f, 4.0f * step);
}

void NICE_SCALE_REPORT(std::span<const float> values, const int& n, const int& stride, const int& index,
                       float& maximum, float& axis_maximum, float& tick)
{
    // The rows that can qualify: the table's maxima above 1 with their steps.
    static constexpr std::array<std::array<float, 2>, 29> AXIS_TABLE = {{
        {2, 0.5f}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 1}, {8, 2}, {9, 3}, {10, 5}, {12, 4},
        {15, 5}, {20, 5}, {30, 10}, {40, 10}, {50, 10}, {80, 20}, {100, 20}, {200, 50}, {300, 100},
        {400, 100}, {500, 100}, {700, 100}, {1000, 200}, {2000, 500}, {3000, 1000}, {4000, 1000},
        {5000, 1000}, {8000, 2000}, {10000, 5000},
    }};
    maximum = 0.0f;
    for (int k = 0; k < n; ++k) {
        // Index and stride are widened before the product, so a long series cannot overflow int;
        // the first position outside the span ends the scan.
        const long long at = static_cast<long long>(index) + static_cast<long long>(k) * stride;
        if (at < 0 || at >= static_cast<long long>(values.size())) break;
        // The running maximum must stay the first argument: std::max returns it when the
        // comparison fails, so a NaN in the values is passed over instead of taking over the
        // result.
        maximum = std::max(maximum, std::fabs(values[std::size_t(at)]));
    }
    if (maximum > 1.0f) {
        // The search takes the first row that fits and so relies on the rows rising: 62 gives axis
        // 80 with tick 20.
        for (const auto& row : AXIS_TABLE) {
            if (row[0] >= maximum) {
                axis_maximum = row[0];
                tick = row[1];
                return;
            }
        }
        axis_maximum = maximum;
        tick = maximum / 5.0f;
    } else if (maximum > 0.6f) {
        axis_maximum = 1.0f;
        tick = 0.5f;
    } else {
        axis_maximum = 0.6f;
        tick = 0.3f;
    }
}

int sheet_count(int count)
{
    // 30 entries make one sheet and 31 make two.
    return (count - 1) / ROWS_PER_SHEET + 1;
}

std::vector<SheetWindow> sheet_plan(int top, int count)
{
    std::vector<SheetWindow> sheets;
    const int counted = sheet_count(count);
    for (int s = 1;; ++s) {
        const int first = top - ROWS_PER_SHEET * (s - 1);
        const int last = std::max(top - ROWS_PER_SHEET * s, 0);
        if (s > counted && (first <= 0 || first < last)) break;
        sheets.push_back({first, last});
        // The sheets end once the counted number is reached and entry 0 is covered. With top 70
        // and count 30 one sheet is counted, yet 70–40, 40–10 and 10–0 are listed.
        if (s >= counted && last <= 0) break;
    }
    return sheets;
}

std::vector<SheetWindow> upward_sheets(int n)
{
    std::vector<SheetWindow> sheets;
    const int counted = sheet_count(n);
    // n = 0 still counts one sheet, whose window runs from 0 to −1 and so holds no entry; n = 31
    // gives 0–29 and 30–30.
    for (int s = 1; s <= counted; ++s)
        sheets.push_back({ROWS_PER_SHEET * (s - 1), std::min(ROWS_PER_SHEET * s, n) - 1});
    return sheets;
}

std::array<int, 5> history_baselines(bool truncate_steps)
{
    const int R = static_cast<int>((-3440 - 4060) / 8.0);   // the row unit, −937
    std::array<int, 5> lines{};
    if (truncate_steps) {
        // Casts cut towards zero, so −2967.5 starts as −2967 and the half unit −468.5 counts as
        // −468. The lines come out at −5778, −8121, −9527, −11869 and −14211.
        int s = static_cast<int>(4060 + 7.5 * R);
        for (int g = 0; g < 2; ++g) {
            s = s + 3 * R;
            lines[std::size_t(g)] = s;
            s = s - static_cast<int>(0.5 * R);
        }
        s = s - static_cast<int>(0.5 * R);
        for (int g = 2; g < 5; ++g) {
            s = s + static_cast<int>(2.5 * R);
            lines[std::size_t(g)] = s;
        }
    } else {
        // The halves are kept in s here, which moves just the third line against the other branch:
        // −9526.5 is drawn at −9526 instead of −9527.
        float s = 4060.0f + 7.5f * float(R);
        for (int g = 0; g < 2; ++g) {
            s += 3.0f * float(R);
            lines[std::size_t(g)] = static_cast<int>(s);
            s -= 0.5f * float(R);
        }
        s -= 0.5f * float(R);
        for (int g = 2; g < 5; ++g) {
            s += 2.5f * float(R);
            lines[std::size_t(g)] = static_cast<int>(s);
        }
    }
    return lines;
}

StepClock make_step_clock(bool readable, int calc_steps, int out_interval, float calc_dt, int static_steps)
{
    StepClock c;
    if (!readable) return c;
    // An interval of 0 or less counts as 1, which also keeps the division below from dividing by
    // zero.
    const int interval = std::max(out_interval, 1);
    c.step_offset = std::max(static_steps, 0);
    // Record k holds the state at k intervals; the run's last step is the
    // last stored when the interval divides the steps.
    const int steps = std::max(calc_steps, 0);
    c.calc_time = float(steps) * calc_dt;
    // Steps after the last full interval have no record: 1005 steps at interval 10 and 0.01 s give
    // 100 records, so out_end_time is 10.0 while calc_time is 10.05.
    c.n_calc_step = steps / interval;
    c.out_dt = float(interval) * calc_dt;
    c.n_out_step = c.n_calc_step + c.step_offset;
    c.out_end_time = float(c.n_calc_step) * c.out_dt;
    return c;
}

int TwipsMapping::x(int twips_x) const
{
    return origin_x + static_cast<int>(std::lround(double(twips_x) * dpi_x / 1440.0));
}

int TwipsMapping::y(int twips_y) const
{
    // Subtracted because page y grows upward while device rows grow downward: at 600 dpi, y =
    // −1440 lands 600 pixels below the origin.
    return origin_y - static_cast<int>(std::lround(double(twips_y) * dpi_y / 1440.0));
}

int TwipsMapping::length(int twips) const
{
    // Lengths go by dpi_y in whichever direction they are drawn. One twip at 600 dpi rounds to 0
    // pixels and is raised to 1 below, so a thin line does not vanish.
    const int px = static_cast<int>(std::lround(double(twips) * dpi_y / 1440.0));
    return twips > 0 ? std::max(px, 1) : px;
}

int report_font_height(int size)
{
    static constexpr std::array<int, 6> heights = {320, 240, 200, 140, 180, 140};
    return size >= 1 && size <= 6 ? heights[std::size_t(size - 1)] : 0;
}

}  // namespace rg::app

// reportgen/app/logic/report_rules.h, namespace rg::app
// The reporter's plain decisions: which report of the menu the case allows,
// the automatic axis maxima of the response-maximum graphs, how a table
// page splits into sheets, the baselines of the plasticity history graphs,
// the step clock of the stored result steps and the twips page the drawers
// draw on. No Qt; the window side calls these.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rg::app {

// ---- The report menu -------------------------------------------------------

// ReportKindButton  The menu's report buttons; 2 ends the program.
enum ReportKindButton : int {
    BUTTON_EIGEN_TABLE = 1000, BUTTON_RESPONSE_TABLE = 1001, BUTTON_SHEAR_TABLE = 1002,
    BUTTON_DRIFT_TABLE = 1003, BUTTON_SHEAR_MODE = 1004, BUTTON_GRAPHS = 1005, BUTTON_QDELTA = 1006,
    BUTTON_RESPONSE_FIGURE = 1007, BUTTON_DAMPER_TABLE = 1008, BUTTON_SPECTRA = 1009,
    BUTTON_FRAME_MODE = 1010, BUTTON_INPUT_LISTING = 1011, BUTTON_PLAN_ELEVATION = 1012,
    BUTTON_PLASTICITY = 1167, BUTTON_SHEAR_PLASTICITY = 1168,
};
// The fifteen report buttons in the menu's order of ids.
inline constexpr std::array<int, 15> REPORT_BUTTONS = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                                       1008, 1009, 1010, 1011, 1012, 1167, 1168};

// What the enabling reads of the case: flag A of every kind (kind k at
// [k − 1]: 1 in use, 0 listed with "*", −1 not listed), the model kind (1
// shear-type, 2 frame) and the number of damper members over all stories.
struct MenuCase {
    std::array<int, 100> kind_flag{};
    int model_kind = 0;
    int damper_members = 0;
    MenuCase() { kind_flag.fill(-1); }
};

// report_enabled  A report is enabled only when every file it reads is in
// use in the case: a kind listed with "*" and a kind not listed at all both
// disable it (a report without its files has nothing to print). The mode
// figures go by the model kind as well, and the damper table needs damper
// members; the response figure, the input listing and the plan and
// elevation are always enabled. An id that is no report button: false.
bool report_enabled(int button, const MenuCase& c);

// ---- Axis maxima of the response-maximum graphs ------------------------------
// Each takes any float in constant time: NaN counts as 0, and an axis above
// the floats' range is the largest float (a damaged result file may hold
// any value; the graphs must still be drawn and printed).

// The automatic axis maximum of the story drift angle: the first of the
// running sums of 1/(10000 − 1000k), then on of 1/(1000 − 100k), then a new
// sum of 1/(100 − 10k) (k = 0..8, single precision) above the largest angle;
// the largest angle when none is.
float drift_axis_max(float largest);
// Story shear: 1 below 1, then the first whole number above it below 10,
// then the first of 1 + 10k above it.
float shear_axis_max(float largest);
// Floor acceleration: the first multiple of 100 above the largest (100 for 0).
float acceleration_axis_max(float largest);
// Overturning moment: four times the first sum of the decade step above a
// quarter of the largest (0 gives 0.004, 250 gives 400).
float moment_axis_max(float largest);

// NICE_SCALE_REPORT  The largest |values[index + k·stride]|, k = 0..n−1 (0
// for n < 1), and the axis maximum and tick step of the plasticity history
// graphs: above 1 the first row of the axis table that is not below it
// (above 10000: the maximum and a fifth of it); above 0.6 up to 1: (1, 0.5);
// else (0.6, 0.3).
void NICE_SCALE_REPORT(std::span<const float> values, const int& n, const int& stride, const int& index,
                       float& maximum, float& axis_maximum, float& tick);

// ---- Sheets of the table pages ------------------------------------------------

inline constexpr int ROWS_PER_SHEET = 30;

// The sheets the print set-up counts for `count` entries: (count − 1)/30 + 1,
// integer division towards zero (0 entries: one sheet).
int sheet_count(int count);

// One sheet of a table listed from entry `top` down to 0: entries first
// down to last, both included.
struct SheetWindow {
    int first = 0;
    int last = 0;
    bool operator==(const SheetWindow&) const = default;
};
// The sheets of a table page from entry `top` down to entry 0, 31 entries a
// full sheet, each later sheet starting again with the entry that ended the
// one before; as many sheets as sheet_count(count) and, where that count
// would leave entries out, more, so that every entry down to 0 is printed.
std::vector<SheetWindow> sheet_plan(int top, int count);

// The sheets of a table listed upwards (the eigen table: entries 0 .. n−1),
// 30 a sheet, none repeated.
std::vector<SheetWindow> upward_sheets(int n);

// ---- Plasticity history graphs ------------------------------------------------

// The baselines of the five graphs of a history page (y in twips, negative
// downwards): the two one-sided graphs' zero lines, then the three
// two-sided graphs' centre lines. truncate_steps: each step of the running
// baseline truncated (the member page); else the baseline runs in single
// precision and only the drawn positions are truncated (the shear-type
// member page).
std::array<int, 5> history_baselines(bool truncate_steps);

// ---- The step clock ------------------------------------------------------------

// The clock of the stored result steps from the control data.
struct StepClock {
    int step_offset = 0;    // stored steps of the static pre-load stages
    int n_calc_step = 0;    // stored earthquake steps
    float calc_time = 0;
    float out_dt = 0;
    int n_out_step = 0;
    float out_end_time = 0;
    // Time of stored step s [s]: (s − step_offset)·out_dt. The solver
    // stores step s at the end of its output interval, the first stage's
    // steps counted, so stored step s is at s·out_dt of the run's clock and
    // the first stage's length is in s already.
    float time_of(int s) const { return float(s - step_offset) * out_dt; }
};
// make_step_clock  calc_steps: calculation steps of the run (its first stage
// and its earthquake stage, as the solvers count them);
// static_steps: the stored steps of the static load stages that precede it
// in the result files (0 without static control data), which become the
// step offset. readable: every one of dcontl, dcalcl and doutcl was read;
// otherwise the clock is all 0.
StepClock make_step_clock(bool readable, int calc_steps, int out_interval, float calc_dt, int static_steps);

// ---- The twips page -------------------------------------------------------------

// The page drawers' coordinates: twips (1440 to the inch) from the top-left
// corner of the printable area, x to the right and y upward, so a page's
// points have negative y. The mapping to device pixels of a page of `dpi`.
struct TwipsMapping {
    int dpi_x = 600;
    int dpi_y = 600;
    int origin_x = 0;   // device pixel of twips x = 0
    int origin_y = 0;   // device pixel of twips y = 0
    int x(int twips_x) const;
    int y(int twips_y) const;
    // A length in twips as device pixels (at least 1 for a positive length).
    int length(int twips) const;
};

// ReportFontSize  Cell height in twips of the report font of size 1..6; 0
// for any other size.
int report_font_height(int size);

}  // namespace rg::app

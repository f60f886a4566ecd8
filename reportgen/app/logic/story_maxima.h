// reportgen/app/logic/story_maxima.h, namespace rg::app
// What the story drift and story shear dialogs compute when their print
// or file buttons are pressed: the members of every story by the choice,
// the stored steps of stsp_d and disp_d, the story shears and drifts with
// their maxima, the drift ratios and, for the shear table, the floor
// weights and the shear coefficients; and what the floor response table
// dialog computes: the largest acceleration, velocity and displacement of
// every floor. Plain code over the core's routines; the dialogs show the
// message it returns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reportgen/core/report_model.h"
#include "structure/casefiles/result_case.h"

namespace rg::app {

// The dialog's choice. direction 0 X, 1 Y; per_line 1 one grid line `line`
// (1-based) of that direction; the member kinds 0 or 1 each.
struct StoryChoice {
    int direction = 0;
    int per_line = 0;
    int line = 0;
    int columns = 1, braces = 1, dampers = 1;
};

// Per story from index 0 (the lowest); the drift and shear fields are filled
// by both story tables' computations, the coefficients and the weight by
// the shear table's.
struct StoryMaxima {
    std::vector<float> drift_ratio_r, d_story_max, d_story_step;
    std::vector<float> q_story_max, q_story_coef, q_story_step;
    float w_total_above_1f = 0.0f;
    int n_mem_sel = 0;
    // false when stsp_d carries no member shears (records of a code and
    // four reals): the shears, their coefficients and the overturning
    // moments are then zeros that are no results.
    bool shears_written = true;
};

inline constexpr const char* STORY_CHOICE_INCONSISTENT = "入力パラメータに矛盾がある";
inline constexpr const char* STORY_NO_MEMBERS = "選択された部材は存在しません";
// What the shear pages say, in a message and on the page, when the results
// hold no member shears.
inline constexpr const char* STORY_NO_SHEARS =
    "stsp_dファイルに部材のせん断力が記録されていないため、層せん断力・層せん断力係数・転倒モーメントは求められません";
inline constexpr const char* STORY_NO_SHEARS_NOTE = "部材のせん断力が記録されていない解析結果のため求められません";

// compute_story_maxima  The story maxima of `steps` stored steps. shear:
// the shear table's order (the choice checked before the results are read)
// and its floor weights; else the drift table's (stsp_d read first).
// Returns nullptr when computed; else the message, `out` then untouched:
// the choice inconsistent (a grid line outside the direction's lines), no
// member of the chosen kinds, a result file not available or ending before
// the stored steps, the mass file unreadable (shear table).
const char* compute_story_maxima(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m,
                                 int steps, const StoryChoice& choice, bool shear, StoryMaxima& out);

// Per floor level from index 0 (the base) to the roof: the largest
// |absolute acceleration| [gal], |velocity| [kine], |displacement| [cm] of
// its nodes and the stored step each first occurred at (0: none above 0).
struct FloorMaxima {
    std::vector<float> acc, vel, disp;
    std::vector<int32_t> acc_step, vel_step, disp_step;
};

// compute_floor_maxima  The floor maxima of `steps` stored steps in
// direction 0 X, 1 Y, 2 Z, from disp_d, vel_d and absa_d. Returns nullptr
// when computed; else the message (a file not available or ending before
// the stored steps, a case without stories), `out` then untouched.
const char* compute_floor_maxima(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m,
                                 int steps, int direction, FloorMaxima& out);

// What the response-maximum graphs show: the story drifts and shears of
// the choice, the floor maxima of its direction and the overturning moment
// at the bottom of each story [kN·m] with the story heights in m.
struct GraphMaxima {
    StoryMaxima story;
    FloorMaxima floors;
    std::vector<float> h_story_m, m_overturn;
};

// compute_graph_maxima  The graphs' computation: the choice checked first,
// then stsp_d, disp_d, vel_d and absa_d read. Messages as the story and
// floor computations give them; `out` untouched on a failure.
const char* compute_graph_maxima(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m,
                                 int steps, const StoryChoice& ch, GraphMaxima& out);

// stored_steps_refusal  The message `why` of a read refused because the
// result file ends before the stored steps ("...[disp_d]"), with the
// reason where the case's stamps show it: the file was written before the
// control data that give the steps (dcontl, dcalcl or doutcl for a
// dynamic result, scontl for a static one), both named with their stamps,
// in Japanese or English. Any other message comes back as it is.
std::string stored_steps_refusal(const casehub::Session& s, std::string_view why, bool japanese);

}  // namespace rg::app

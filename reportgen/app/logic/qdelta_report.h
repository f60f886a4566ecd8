// reportgen/app/logic/qdelta_report.h, namespace rg::app
// What the static Q-δ dialog computes when its print or file buttons are
// pressed: the stories chosen in its twenty boxes, the load steps the static
// control data store, and per chosen story the story shear Q [kN] against
// the story drift δ [cm] at every stored load step, from the static
// solver's stsp_s and disp_s. Plain code over the core's CAL_STATIC_QD; the
// dialog shows the message it returns.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "reportgen/core/report_model.h"
#include "structure/casefiles/result_case.h"

namespace rg::app {

inline constexpr int QDELTA_STORY_BOXES = 20;

// chosen_stories  The entries of the story boxes in box order that name a
// story of the model (1..n_story); the same story twice gives two rows.
std::vector<int32_t> chosen_stories(std::span<const int> boxes, int n_story);

// qdelta_load_steps  The stored load steps of the static run: each load
// and displacement stage of scontl counted in stored steps of soutcl's
// output interval (1 when soutcl cannot be read), summed; 0 when scontl
// cannot be read. The control files are reached through the case table.
int qdelta_load_steps();

// The dialog's choice: the chosen stories, the member kinds whose forces
// make the shear (0 or 1 each), direction 0 X or 1 Y, per_line 1 for one
// grid line `line` (1-based) of that direction.
struct QDeltaChoice {
    std::vector<int32_t> stories;
    int columns = 0, braces = 0, dampers = 0;
    int direction = 0, per_line = 0, line = 0;
};

// QDeltaTable  The curves: row r (0-based) is stories[r]; pair (r, k) of
// load step k (0-based) is m_shear[2·(r·steps + k)] = Q and the next entry δ.
struct QDeltaTable {
    std::vector<int32_t> stories;
    int steps = 0;
    std::vector<float> m_shear;
    float q_max_all = 0.0f, d_max_all = 0.0f;   // largest |Q|, |δ| over every row and step
    float Q(int r, int k) const { return m_shear[2 * (std::size_t(r) * std::size_t(steps) + std::size_t(k))]; }
    float delta(int r, int k) const { return m_shear[2 * (std::size_t(r) * std::size_t(steps) + std::size_t(k)) + 1]; }
};

// The automatic axis maxima of the Q-δ figure: δ the first whole number
// above the largest |δ| [cm] (3 gives 4), Q the first of 2, 12, 22, ...
// above the largest |Q| [kN] (12 gives 22); a largest value that is not a
// finite number gives the axis of 0.
float qdelta_axis_delta(float largest);
float qdelta_axis_q(float largest);

// The pen of curve c (0-based) of the Q-δ figure: the page's five pen
// styles in turn (0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot),
// so that up to five curves read apart on black-and-white paper, not only
// solid and dashed; the width in twips is 20 plus the number of curves of
// the same style before it (20 for the first five, 21 for the next).
struct QDeltaCurvePen {
    int style = 0;
    int width = 20;
};
QDeltaCurvePen qdelta_curve_pen(int c);

inline constexpr const char* QDELTA_NO_STORY = "層番号が入力されていません";
inline constexpr const char* QDELTA_NO_MEMBERS = "選択された部材は存在しません";

// compute_static_qd  The curves of `steps` load steps. Returns nullptr when
// computed; else the message, `out` then untouched: no story chosen, stsp_s
// or disp_s not available or ending before the last load step, no member of
// the chosen kinds in the chosen stories and grid line, the model not
// covering what the choice names.
const char* compute_static_qd(const dyn::ResultCase& c, const rg::ReportModel& m, int steps, const QDeltaChoice& ch,
                              QDeltaTable& out);

}  // namespace rg::app

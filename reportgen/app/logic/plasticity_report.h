// reportgen/app/logic/plasticity_report.h, namespace rg::app
// What the plasticity dialog of the frame members computes when one of its
// buttons is pressed: the choice checked, the maxima folded from dibm_d,
// and the form's table filled (and, with a path, written as text or CSV).
// Plain code over the core's plasticity routines; the dialog shows the
// message it returns.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reportgen/core/plasticity.h"
#include "reportgen/core/report_model.h"
#include "structure/casefiles/result_case.h"

namespace rg::app {

// PlasticityOutputForm of the dialog.
enum PlasticityOutputForm : int {
    SOSEI_STORY_ALL = 0, SOSEI_STORY_LINE = 1, SOSEI_MEMBER_ALL = 2, SOSEI_MEMBER_LINE = 3, SOSEI_HISTORY = 4,
};

// The shear-type members' dialog's forms.
enum ShearPlasticityForm : int { SOSEI_S_STORY = 0, SOSEI_S_MEMBER = 1, SOSEI_S_HISTORY = 2 };

// The dialog's choice. direction −1 none, 0 X, 1 Y (the shear-type
// members: 0 their Y axis, 1 their Z axis); line 1-based (0 none);
// function 0..6 for the evaluation function types 1..7; member and
// position of the history, 1-based. shear: the shear-type members' report,
// its form a ShearPlasticityForm.
struct PlasticityChoice {
    bool shear = false;
    int form = SOSEI_STORY_ALL;
    int direction = -1;
    int line = 0;
    int function = 0;
    float limit = 0.0f;
    int member = 1, position = 1;
};

// The work arrays the computation fills and the pages read: per member its
// section positions (5 each), their counters, its section count (0 for a
// member the table leaves out) and reciprocal yield values; the form's page
// table (story: 18 reals and 39 integers a floor level, as many as the
// case's levels or stories, whichever is more; member: 3 and 6 a member;
// history: 5 reals a step).
struct PlasticityWork {
    std::vector<rg::SOSEI_POSITION_RECORD> records;
    std::vector<rg::SOSEI_COUNTER> counters;
    std::vector<int32_t> counts;
    std::vector<std::array<double, 3>> reciprocals;
    std::vector<float> page_real;
    std::vector<int32_t> page_int;
};

inline constexpr int DIBM_D_KIND = 39;

// check_plasticity_line  The grid line of forms 1 and 3: within the X-frame
// lines for direction X, else within the Y-frame lines. nullptr when it
// holds (or the form takes none), else "x方向通り芯番号入力エラー" or
// "y方向通り芯番号入力エラー".
const char* check_plasticity_line(const PlasticityChoice& ch, const rg::ReportInfo& info);

// run_plasticity  The form's computation over S stored steps of dt [s]:
// path "" fills the tables only; otherwise the text table (csv false) or
// the CSV table is written to it, whole or not at all. Returns nullptr when
// done; else the message, `work` then as far as it came: the line refused,
// dibm_d not readable, or a history of a member or position it lacks, for
// the page ("最大塑性率は入力失敗"), the table not written ("Error! The
// system can not output this file."). The page the form prints
// comes back in `page` (13, 14 or 15).
const char* run_plasticity(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m, int S,
                           float dt, const PlasticityChoice& ch, const std::string& path, bool csv,
                           PlasticityWork& work, int& page);

}  // namespace rg::app

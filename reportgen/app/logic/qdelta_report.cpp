// reportgen/app/logic/qdelta_report.cpp
#include "reportgen/app/logic/qdelta_report.h"

#include <algorithm>
#include <cmath>

#include "platform/num/array.h"
#include "reportgen/core/case_readers.h"
#include "reportgen/core/static_qd.h"
#include "reportgen/core/story_steps.h"

namespace rg::app {

// Prepares the static Q-δ figure: filters the chosen stories, counts the stored load steps, has
// the core compute shear and drift, and picks axis ends and pens for the curves. The step count
// from qdelta_load_steps has the meaning of the `steps` argument of compute_static_qd, which also
// fixes the row length of the resulting table. The axis functions take a largest value such as
// that table's maxima.
std::vector<int32_t> chosen_stories(std::span<const int> boxes, int n_story)
{
    std::vector<int32_t> stories;
    for (int s : boxes)
        if (s >= 1 && s <= n_story) stories.push_back(s);
    return stories;
}

float qdelta_axis_delta(float largest)
{
    if (!std::isfinite(largest) || largest < 0.0f) return 1.0f;
    // Adding 1 after the floor keeps the end strictly above the curve: 2.3 gives 3, and exactly 3
    // gives 4.
    return std::floor(largest) + 1.0f;
}

float qdelta_axis_q(float largest)
{
    if (!std::isfinite(largest) || largest < 2.0f) return 2.0f;
    // Steps of 10 counted from 2: for 15, floor(1.3) + 1 = 2 steps, so the axis ends at 22.
    return 2.0f + 10.0f * (std::floor((largest - 2.0f) / 10.0f) + 1.0f);
}

QDeltaCurvePen qdelta_curve_pen(int c)
{
    constexpr int STYLES = 5;
    // A negative index is drawn as curve 0, since its remainder would be a negative style. Curve 7
    // gets style 2 and width 20 + 1 = 21.
    const int k = std::max(c, 0);
    return {k % STYLES, 20 + k / STYLES};
}

int qdelta_load_steps()
{
    int status = 0, interval = 1, count2 = 0, selector4 = 0, count3 = 0, selector5 = 0;
    rg::GET_SOUTCL_QD(status, interval, count2, selector4, count3, selector5);
    int integer1 = 0, integer28 = 0, stage_sum = 0, disp_sum = 0;
    double real1 = 0.0;
    rg::StaticStageTable stages;
    rg::DispStageTable disp_stages;
    // The status of the first read is dropped on purpose: `interval` starts at 1 as the fallback,
    // and only the stage table decides between a sum and 0.
    status = 0;
    rg::GET_SCONTL_STEPS_QD(integer1, real1, integer28, stage_sum, disp_sum, std::max(interval, 1), stages,
                            disp_stages, status);
    return status == 0 ? stage_sum + disp_sum : 0;
}

const char* compute_static_qd(const dyn::ResultCase& c, const rg::ReportModel& m, int steps, const QDeltaChoice& ch,
                              QDeltaTable& out)
{
    if (ch.stories.empty()) return QDELTA_NO_STORY;
    const int members = m.member_count();
    std::vector<int32_t> element_type, sections;
    rg::STSP_S_RECORD_SHAPES(m, element_type, sections);
    rg::StoryModel model;
    model.node_count = m.node_count();
    model.member_count = members;
    model.codes = m.codes();
    model.ends = m.ends();
    model.member_element = m.member_element();
    model.spring_flag = m.element_class();
    model.coords = m.coords();
    model.rotations = m.rotations();
    model.element_type = Vec1<const int32_t>(element_type);
    model.sections = Vec1<const int32_t>(sections);

    rg::StaticQd qd;
    int status = 0;
    const char* failed_array = nullptr;
    rg::CAL_STATIC_QD(c, steps, ch.stories, model, ch.columns, ch.braces, ch.dampers, ch.direction, ch.per_line,
                      ch.line, qd, status, &failed_array);
    switch (status) {
    case 0: break;
    case 1: return QDELTA_NO_STORY;
    case 3: return " Sorry! System did not open this file.[stsp_s]";
    case 4: return QDELTA_NO_MEMBERS;
    case 5: return " Sorry! System did not open this file.[disp_s]";
    case 6: return "Sorry! The file ends before the stored steps.[stsp_s]";
    case 8: return "Sorry! The file ends before the stored steps.[disp_s]";
    case 9: return rg::allocation_failure_message(failed_array);
    // Takes every status without a case of its own, such as 2 and 7.
    default: return "入力パラメータに矛盾がある";
    }
    // The table is built aside and moved into `out` only after success, so that a failed run
    // leaves the caller's earlier curves in place.
    QDeltaTable r;
    r.stories = ch.stories;
    r.steps = std::max(steps, 0);
    r.m_shear = std::move(qd.m_shear);
    r.q_max_all = qd.q_max_all;
    r.d_max_all = qd.d_max_all;
    out = std::move(r);
    return nullptr;
}

}  // namespace rg::app

// reportgen/app/logic/story_maxima.cpp
#include "reportgen/app/logic/story_maxima.h"

#include <exception>
#include <span>

#include "casehub/session.h"
#include "casehub/stamp_order.h"
#include "platform/text/text.h"
#include "platform/num/array.h"
#include "reportgen/core/story.h"
#include "reportgen/core/story_steps.h"

namespace rg::app {

namespace {

bool choice_consistent(const rg::ReportInfo& info, const StoryChoice& ch)
{
    // Without a grid line the line number must be 0; a number left over from an earlier choice
    // makes the choice inconsistent.
    if (ch.per_line == 0) return ch.line == 0;
    const int lines = ch.direction == 0 ? info.n_xline : info.n_yline;
    return ch.line >= 1 && ch.line <= lines;
}

const char* not_read(int missing_kind, int status, const rg::StorySteps& steps)
{
    // A failed allocation is reported first, since missing_kind then names no cause. Otherwise
    // status 1 means the file did not open and other values that it ended early.
    if (status == 3) return rg::allocation_failure_message(steps.failed_array);
    // The bracketed name at the end of these texts is read back by stored_steps_refusal, so the
    // wording "The file ends before the stored steps.[" has to match there.
    switch (missing_kind) {
    case dyn::RESULT_STSP_D:
        return status == 1 ? " Sorry! System did not open this file.[stsp_d]"
                           : "Sorry! The file ends before the stored steps.[stsp_d]";
    case dyn::RESULT_VEL_D:
        return status == 1 ? " Sorry! System did not open this file.[vel_d]"
                           : "Sorry! The file ends before the stored steps.[vel_d]";
    case dyn::RESULT_ABSA_D:
        return status == 1 ? " Sorry! System did not open this file.[absa_d]"
                           : "Sorry! The file ends before the stored steps.[absa_d]";
    default:
        return status == 1 ? " Sorry! System did not open this file.[disp_d]"
                           : "Sorry! The file ends before the stored steps.[disp_d]";
    }
}

}  // namespace

namespace {

// The story sums of the choice: the drifts with their ratios and the
// shears, read before the choice is checked unless check_first.
const char* story_sums(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m, int steps,
                       const StoryChoice& ch, bool check_first, StoryMaxima& r)
{
    const int N = info.n_story;
    // A negative step count becomes 0, because S is later converted to size_t for the shear
    // array's size.
    const int S = std::max(steps, 0);
    rg::StorySteps st;
    int status = 0, missing = 0;
    // Shared by the two places below that may read; check_first picks which one runs, so the steps
    // are read at most once. The lambda fills st, status and missing of the enclosing function.
    auto read = [&] {
        rg::read_story_steps(c, S, m.node_count(), m.member_count(), m.display.element_layout_kind.view(),
                             m.display.member_element.view(), m.display.element_model_type.view(), false, st, status,
                             missing);
        return status == 0;
    };
    if (!check_first && !read()) return not_read(missing, status, st);
    // Tested before the member table is built, so a grid line outside the direction's lines does
    // not reach BUILD_STORY_MEMBER_TABLE.
    if (!choice_consistent(info, ch)) return STORY_CHOICE_INCONSISTENT;
    rg::StoryMemberTable table;
    rg::BUILD_STORY_MEMBER_TABLE(table, N, m.member_count(), m.codes(), ch.columns, ch.braces, ch.dampers,
                                 ch.direction, ch.per_line, ch.line, status);
    // Status 1, or a case without stories, is told as no members; other failures of the table are
    // told as an inconsistent choice.
    if (status != 0) return status == 1 || N < 1 ? STORY_NO_MEMBERS : STORY_CHOICE_INCONSISTENT;
    if (check_first && !read()) return not_read(missing, status, st);

    std::vector<float> m_shear;
    try {
        // The size depends on table.n_story_q, so this has to follow the table. The factors are
        // widened first, so the product is not formed in int, and a size the vector refuses ends
        // in the message below instead of an exception reaching the dialog.
        m_shear.assign(std::size_t(2) * std::size_t(S) * std::size_t(table.n_story_q), 0.0f);
    } catch (const std::exception&) {   // bad_alloc, length_error
        return rg::allocation_failure_message("m_shear");
    }
    std::vector<float> q(std::size_t(N), 0.0f), qs(q), d(q), ds(q), ratio(q);
    float d_all = 0.0f, q_all = 0.0f;
    rg::CAL_STORY_SHEAR_DRIFT(m_shear, S, m.member_count(), m.node_count(), table.n_story_q, m.coords(), m.ends(),
                              st.F_n_spring, st.F_my_spring, st.F_mz_spring, st.F_disp, m.rotations(),
                              table.m_shear_story, table.m_shear_mem, table.n_story_sel, ch.direction,
                              m.element_class(), d_all, q_all, Vec1<float>(d), Vec1<float>(q), Vec1<float>(ds),
                              Vec1<float>(qs), m.member_element(), st.F_qy_spring, st.F_qz_spring, status);
    if (status != 0) return STORY_CHOICE_INCONSISTENT;
    // A copy is padded or cut to N entries, so the view handed on covers N stories even when the
    // case lists fewer heights; the missing ones count as 0.
    std::vector<float> heights = info.story_height;
    heights.resize(std::size_t(N), 0.0f);
    rg::RATIO_OR_ZERO(Vec1<const float>(d), Vec1<float>(ratio), N, Vec1<const float>(heights));
    r.n_mem_sel = table.n_mem_sel;
    r.drift_ratio_r = ratio;
    r.d_story_max = d;
    r.d_story_step = ds;
    r.q_story_max = q;
    r.q_story_step = qs;
    // The shears are stored even when the file holds none; this flag is how the caller tells such
    // zeros from results.
    r.shears_written = rg::spring_steps_hold_shears(c);
    return nullptr;
}

}  // namespace

const char* compute_story_maxima(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m,
                                 int steps, const StoryChoice& ch, bool shear, StoryMaxima& out)
{
    // Results gather in a local and are moved to `out` at the end, so an early return leaves the
    // caller's earlier values in place.
    StoryMaxima r;
    // The drift table reads its results before it looks at the choice.
    if (const char* why = story_sums(c, info, m, steps, ch, shear, r)) return why;
    if (shear) {
        const int N = info.n_story;
        // One entry more than there are stories, for the floor levels including the base; the
        // coefficients below have one per story.
        std::vector<float> ff(std::size_t(N) + 1, 0.0f);
        r.q_story_coef.assign(std::size_t(N), 0.0f);
        int status = 0;
        rg::READ_FLOOR_WEIGHTS(c, Vec1<float>(ff), N, m.member_count(), m.node_count(), r.w_total_above_1f, m.ends(),
                               m.coords(), m.codes(), status);
        if (status != 0) return "massファイルが読み込める状態か確認してください";
        // Needs the shears story_sums has put into r.q_story_max and the weights just read, so it
        // comes after both.
        rg::CAL_SHEAR_COEFF(Vec1<const float>(ff), Vec1<const float>(r.q_story_max), Vec1<float>(r.q_story_coef), N);
    }
    out = std::move(r);
    return nullptr;
}

const char* compute_graph_maxima(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m,
                                 int steps, const StoryChoice& ch, GraphMaxima& out)
{
    GraphMaxima r;
    // Passing true has the choice checked before stsp_d and disp_d are read, as for the shear
    // table.
    if (const char* why = story_sums(c, info, m, steps, ch, true, r.story)) return why;
    // Runs a separate read of the node steps after story_sums has returned. A failure here drops
    // the story results already computed, since r is not yet moved out.
    if (const char* why = compute_floor_maxima(c, info, m, steps, ch.direction, r.floors)) return why;
    const int N = info.n_story;
    std::vector<float> heights = info.story_height;
    heights.resize(std::size_t(N), 0.0f);
    r.h_story_m.assign(std::size_t(N), 0.0f);
    r.m_overturn.assign(std::size_t(N), 0.0f);
    // Works from the story shears, so where shears_written is false the moments rest on zeros as
    // well; the flag travels along in r.story.
    rg::overturning_moments(Vec1<const float>(r.story.q_story_max), Vec1<const float>(heights), N,
                            Vec1<float>(r.h_story_m), Vec1<float>(r.m_overturn));
    out = std::move(r);
    return nullptr;
}

const char* compute_floor_maxima(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m,
                                 int steps, int direction, FloorMaxima& out)
{
    // Tested first because the floor count below is used as a vector size; a case without stories
    // has no floors to report.
    if (info.n_story < 1) return STORY_NO_MEMBERS;
    const int S = std::max(steps, 0);
    rg::StorySteps st;
    int status = 0, missing = 0;
    rg::read_node_steps(c, S, m.node_count(), st, status, missing);
    if (status != 0) return not_read(missing, status, st);
    // The base counts as a level of its own: five stories give six levels, the base at index 0 and
    // the roof at 5.
    const int floors = info.n_story + 1;
    FloorMaxima r;
    r.acc.assign(std::size_t(floors), 0.0f);
    // Copies the zero-filled vector, so the three quantities start with the same length; the step
    // vectors below are made alike.
    r.vel = r.disp = r.acc;
    r.acc_step.assign(std::size_t(floors), 0);
    r.vel_step = r.disp_step = r.acc_step;
    // Levels the case does not list are filled with 0, so that the view passed on has `floors`
    // entries.
    std::vector<float> levels = info.floor_level;
    levels.resize(std::size_t(floors), 0.0f);
    rg::CAL_STORY_RESPONSE_MAX(m.node_count(), m.member_count(), Vec1<float>(r.disp), Vec1<float>(r.vel),
                               Vec1<float>(r.acc), floors, direction, m.coords(), m.ends(), m.memb_kind, m.memb_story,
                               st.F_disp, st.F_vel, st.F_accab, S, Vec1<int32_t>(r.disp_step),
                               Vec1<int32_t>(r.vel_step), Vec1<int32_t>(r.acc_step), Vec1<const float>(levels),
                               status);
    if (status != 0) return STORY_CHOICE_INCONSISTENT;
    out = std::move(r);
    return nullptr;
}

std::string stored_steps_refusal(const casehub::Session& s, std::string_view why, bool japanese)
{
    // Only messages holding this text are extended. From "Sorry! The file ends before the stored
    // steps.[vel_d]" the name vel_d is cut out; a missing closing bracket returns the message as
    // it came.
    constexpr std::string_view ENDS = "The file ends before the stored steps.[";
    std::string out(why);
    const std::size_t at = why.find(ENDS);
    if (at == std::string_view::npos) return out;
    const std::size_t from = at + ENDS.size(), to = why.find(']', from);
    if (to == std::string_view::npos) return out;
    const std::string_view name = why.substr(from, to - from);
    const int result = s.find(name);
    // find gives 0 for a name the case does not know, so that is tested before the entry is used.
    if (result == 0 || !s.valid(result)) return out;
    // The ending decides which controls are compared: disp_d is checked against the three dynamic
    // ones, disp_s against scontl.
    const bool dynamic = name.size() > 2 && name.substr(name.size() - 2) == "_d";
    static constexpr const char* DYNAMIC_CONTROLS[] = {"dcontl", "dcalcl", "doutcl"};
    static constexpr const char* STATIC_CONTROLS[] = {"scontl"};
    const std::string& result_stamp = s.entry(result).description;
    const auto note = [&](const char* control) -> std::string {
        const int kind = s.find(control);
        if (kind == 0 || !s.valid(kind)) return {};
        const std::string& control_stamp = s.entry(kind).description;
        // Without a result stamped before the control data there is nothing to explain, and the
        // empty string tells the loop below to try the next control.
        if (!casehub::STAMPED_BEFORE(result_stamp, control_stamp)) return {};
        // Trailing blanks of the path are trimmed and at most 18 characters of the stamp shown; a
        // shorter stamp is taken whole.
        const std::string r = std::string(name) + " (" + std::string(text::rtrim(s.path(result))) + ", " +
                              result_stamp.substr(0, 18) + ")";
        const std::string c = std::string(control) + " (" + std::string(text::rtrim(s.path(kind))) + ", " +
                              control_stamp.substr(0, 18) + ")";
        if (japanese)
            return "結果ファイル " + r + " は制御データ " + c +
                   " より前に書かれています。制御データを変更する前の解析の結果なので、保存ステップ数が合いません。解析をやり直してください。";
        return "The result file " + r + " was written before the control data " + c +
               ": it holds the steps of the run before the control data changed. Run the analysis again.";
    };
    // Stops at the first control that yields a note, in the order of the array, so the message
    // gains one reason at most. If dcontl and doutcl are both newer than the result, dcontl is the
    // one named.
    for (const char* control : dynamic ? std::span<const char* const>(DYNAMIC_CONTROLS)
                                       : std::span<const char* const>(STATIC_CONTROLS))
        if (const std::string n = note(control); !n.empty()) return out + "\n" + n;
    return out;
}

}  // namespace rg::app

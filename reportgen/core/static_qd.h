// reportgen/core/static_qd.h, namespace rg
// The static Q-δ report: for up to 20 chosen stories, the story shear Q
// [kN] against the story drift δ [cm] over the stored load steps of a
// static analysis, from the static solver's stsp_s and disp_s read through
// its own record layouts, summed by the story routines of the dynamic
// reports (story.h) over load steps instead of time steps.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "reportgen/core/report_model.h"
#include "reportgen/core/response_steps.h"
#include "reportgen/core/story.h"
#include "reportgen/core/story_steps.h"
#include "structure/casefiles/result_case.h"

namespace rg {

inline constexpr int RESULT_STSP_S = 25;
inline constexpr int QD_STORIES = 20;

// READ_STSP_S  stsp_s one stored load step per call into the eight step
// arrays ([step][member][5], the argument order of READ_STSP_D_REPORT).
// The first five records of a member go to its points 1..5.
// mode  in/out  0 open (unit 15): 0 opened, −1 not available; −1 close;
//               any other value reads the next step into slot `slot` and
//               comes back −1, the file closed, when the step could not be
//               read whole or lies past the arrays.
// step_count    not used (the arrays' sizes bound the slot).
// element_type, sections  per member (1-based): its ELEMENT_TYPE and its
//               model's section count, which fix its records per step.
void READ_STSP_S(const dyn::ResultCase& c, int& mode, const int& slot, const int& n_memb, const int& step_count,
                 Vec1<const int32_t> element_type, Vec1<const int32_t> sections, std::span<int32_t> F_stat_spring,
                 std::span<float> F_fay, std::span<float> F_n_spring, std::span<float> F_my_spring,
                 std::span<float> F_mz_spring, std::span<float> F_mt_spring, std::span<float> F_qy_spring,
                 std::span<float> F_qz_spring);

// STSP_S_RECORD_SHAPES  Per member (from index 0) the element type code
// and the section count that fix its records per step in stsp_s, as the
// static solver writes them: the type of its element's M_TYPE and its
// section points (at least 2), for an arbitrary model its section count
// (display.arbitrary_sections); a member whose element the model lacks
// gets type 0 and 2 sections.
void STSP_S_RECORD_SHAPES(const ReportModel& m, std::vector<int32_t>& element_type, std::vector<int32_t>& sections);

// The curves of the last successful computation.
struct StaticQd {
    StoryMemberTable table;
    StorySteps steps;
    std::vector<float> m_shear;   // n rows of N (Q, δ) pairs
    std::array<float, STORY_ROOM> q_story_max{}, d_story_max{}, q_story_step{}, d_story_step{};
    float q_max_all = 0.0f, d_max_all = 0.0f;
};

// The model of the case as the story sums need it (layouts of story.h).
struct StoryModel {
    int node_count = 0, member_count = 0;
    std::span<const int32_t> codes, ends, member_element, spring_flag;
    std::span<const float> coords, rotations;
    Vec1<const int32_t> element_type, sections;   // per member, for stsp_s
};

// CAL_STATIC_QD  The Q-δ curves of the chosen stories (row r the story
// stories[r − 1]) over N load steps, with the switches of the story member
// selection.
// status  out  0 computed into `out`; otherwise `out` keeps the previous
//              curves: 1 no story chosen ("層番号が入力されていません");
//              2 more than 20 stories; 3 stsp_s not available; 4 no member
//              selected ("選択された部材は存在しません"); 5 disp_s not
//              available; 6 stsp_s ended before load step N; 7 the model
//              arrays do not cover the members and nodes they name; 8
//              disp_s ended before load step N; 9 an array could not be
//              had (`failed_array`, when given, names it).
void CAL_STATIC_QD(const dyn::ResultCase& c, const int& N, std::span<const int32_t> stories, const StoryModel& model,
                   const int& columns, const int& braces, const int& dampers, const int& direction,
                   const int& per_line, const int& line, StaticQd& out, int& status,
                   const char** failed_array = nullptr);

}  // namespace rg

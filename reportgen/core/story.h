// reportgen/core/story.h, namespace rg
// The story-wise and floor-wise numbers of the dynamic reports: which
// members make up each story, the story shear and drift at every step with
// their maxima, the drift ratio, the overturning moment, the response maxima
// of every floor, and the floor weights behind the story shear coefficient.
// Plain computations over arrays the caller owns and fills from the result
// files (story_steps.h); they show nothing and allocate at most a work
// array per node.
//
// Shared layouts (members, nodes and steps from 1; arrays from index 0):
//   codes        one composite member code per member.
//   ends         2 per member: first-end node, second-end node.
//   coords       3 per node: x, y, z [cm] (z is the height), single precision.
//   rotations    9 per member: its 3x3 rotation matrix row by row; row i of
//                the matrix times a vector in member axes gives global
//                component i.
//   node steps   [step][node][3]: x, y, z of the node at the step (disp_d,
//                vel_d, absa_d as the step reader leaves them).
//   force steps  [step][member][5]: one value per section point; the story
//                sums use point 1, the member's first stress record.
// Direction: 0 X, 1 Y, 2 Z; it picks the component of displacements and of
// forces.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/num/array.h"
#include "structure/casefiles/result_case.h"

namespace rg {

// Room of every per-story table: stories 1 to 101.
inline constexpr int STORY_ROOM = 101;

// SELECT_STORY_MEMBERS  The members of one story the report asks for.
// mode_count  in/out  in: 0 counts only, anything else also fills `out`
//                     from its first place; out: the number of members found.
// codes       in      member_count codes.
// out         out     +m when the end digit of member m is 1, else −m.
//                     Places past the end of `out` are not written (the
//                     count still says how many were found).
// columns, braces, dampers  0 or 1: kind 1; kinds 4, 5, 6, 7; kind 10.
// direction, per_line, line  with per_line 1 a member also needs its X-frame
//                     number (direction 0) or its Y-frame number (1) equal
//                     to `line`; another direction passes nothing.
// story       in      the story number asked for.
void SELECT_STORY_MEMBERS(int& mode_count, const int& member_count, std::span<const int32_t> codes,
                          std::span<int32_t> out, const int& columns, const int& braces, const int& dampers,
                          const int& direction, const int& per_line, const int& line, const int& story);

// The story member table: m_shear_mem the signed members of story entry 1,
// then of entry 2, ...; m_shear_story per entry (1-based, room for 101) the
// end position in m_shear_mem after the entry and the row of m_shear it adds
// to.
struct StoryMemberTable {
    std::vector<int32_t> m_shear_mem;
    std::array<std::array<int32_t, 2>, STORY_ROOM> m_shear_story{};
    int n_mem_sel = 0, n_story_sel = 0, n_story_q = 0;
};

// BUILD_STORY_MEMBER_TABLE  Story entry e stands for story e, rows are the
// story numbers: the counting pass over every story, m_shear_mem sized
// n_mem_sel + 10, then the filling pass.
// status  out  0 built; 1 no member matches (n_mem_sel 0, nothing filled);
//              2 the story count lies outside 1..101 (table cleared).
void BUILD_STORY_MEMBER_TABLE(StoryMemberTable& table, const int& story_count,
                              const int& member_count, std::span<const int32_t> codes, const int& columns,
                              const int& braces, const int& dampers, const int& direction, const int& per_line,
                              const int& line, int& status);

// BUILD_CHOSEN_STORY_TABLE  The same for a list of chosen stories: row r
// (1..n) holds the members of stories[r − 1], a story without a matching
// member an empty range. status as above (2: the list is empty or longer
// than 101).
void BUILD_CHOSEN_STORY_TABLE(StoryMemberTable& table, std::span<const int32_t> stories, const int& member_count,
                              std::span<const int32_t> codes, const int& columns, const int& braces,
                              const int& dampers, const int& direction, const int& per_line, const int& line,
                              int& status);

// CAL_STORY_SHEAR_DRIFT  Story shear and story drift at every step and
// their maxima, over the story member table.
// m_shear       out  n_story_q rows, S steps each, of (shear, drift) pairs:
//                    pair of row r, step k at 2·((r−1)·S + k − 1).
// The drift of a story is the mean over its positive entries of the higher
// end's displacement minus the lower end's (the plain sum when it has none;
// negative entries add their drift but do not count); the shear is the sum
// over its positive entries of component direction + 1 of R·(±N, V1, V2),
// N negated for a member entered top first; V1, V2 are the member's My, Mz
// values when its element's spring flag is 2, its Qy, Qz otherwise.
// spring_flag   in   per element record: 2 for M_TYPE 2..10, 1 otherwise.
// member_element in  per member: its element record.
// Per story r = 1..n_story_q (Vec1, room for the rows): q_story_max,
// d_story_max the largest |shear|, |drift|; q_story_step, d_story_step the
// first step that reached them (0 when none rose above 0).
// status  out  0 computed; 1 refused, everything above left 0: a step,
//              member, node, element or row index outside the model or the
//              arrays, n_story_q beyond the story arrays, or an array shorter
//              than its layout.
void CAL_STORY_SHEAR_DRIFT(std::span<float> m_shear, const int& S, const int& member_count, const int& node_count,
                           const int& n_story_q, std::span<const float> coords, std::span<const int32_t> ends,
                           std::span<const float> F_n_spring, std::span<const float> F_my_spring,
                           std::span<const float> F_mz_spring, std::span<const float> F_disp,
                           std::span<const float> rotations, std::span<const std::array<int32_t, 2>> m_shear_story,
                           std::span<const int32_t> m_shear_mem, const int& n_story_sel, const int& direction,
                           std::span<const int32_t> spring_flag, float& d_max_all, float& q_max_all,
                           Vec1<float> d_story_max, Vec1<float> q_story_max, Vec1<float> d_story_step,
                           Vec1<float> q_story_step, std::span<const int32_t> member_element,
                           std::span<const float> F_qy_spring, std::span<const float> F_qz_spring, int& status);

// RATIO_OR_ZERO  output(i) = b(i) / a(i), or 0 where a(i) < 1e-10, i = 1..n.
void RATIO_OR_ZERO(Vec1<const float> a, Vec1<float> output, const int& n, Vec1<const float> b);

// ANY_NEGATIVE  flag := 1 when the first value of any of the n·m pairs of
// `table` is below 0 (the caller clears the flag first).
void ANY_NEGATIVE(int& flag, const int& n, const int& m, std::span<const float> table);

// The overturning moment at the base of each of the N stories [kNm]: the
// sum over the story and every story above of its largest shear [kN] times
// its height [m]. story_height in cm; h_story_m gets the heights in m.
void overturning_moments(Vec1<const float> q_story_max, Vec1<const float> story_height, const int& N,
                         Vec1<float> h_story_m, Vec1<float> m_overturn);

// CAL_STORY_RESPONSE_MAX  The largest |displacement|, |velocity| and
// |absolute acceleration| of every floor's nodes and the first step each
// occurred (0 while none). Columns (kind 1) and shear members (6) of story
// s put their higher end on floor s + 1, their lower end on floor s when it
// lies within 1e-5 of a floor level and on s + 1 otherwise; beams (2, 3) put
// both ends on floor s; other kinds nothing. Members count in order, steps
// in order: a later equal value never replaces an earlier one, so the step
// is that of the first member, and within it the first step, that reached
// the maximum. A member whose floor lies
// outside 1..floor_count, or whose node lies outside the model, adds nothing.
// kinds, stories  per member (the report's decoding of its code).
// floor_level     in  Vec1, floor_count heights [cm].
// status  out  0 computed; 1 an array shorter than its layout (floor arrays
//              left 0).
void CAL_STORY_RESPONSE_MAX(const int& node_count, const int& member_count, Vec1<float> disp_floor_max,
                            Vec1<float> vel_floor_max, Vec1<float> acc_floor_max, const int& floor_count,
                            const int& direction, std::span<const float> coords, std::span<const int32_t> ends,
                            std::span<const int32_t> kinds, std::span<const int32_t> stories,
                            std::span<const float> F_disp, std::span<const float> F_vel,
                            std::span<const float> F_accab, const int& S, Vec1<int32_t> disp_floor_step,
                            Vec1<int32_t> vel_floor_step, Vec1<int32_t> acc_floor_step,
                            Vec1<const float> floor_level, int& status);

// READ_FLOOR_WEIGHTS  FF_mass(f), f = 1..n + 1: the weight [kN] of floor
// level f and every level above it; w_total_above_1f the sum of all
// second-stage weights less the weight placed on level 1. Member by member
// (braces and story 0 skipped), each end not yet placed puts its node's
// weight on level s, or s + 1 for the end of a column, isolator or shear
// member more than 0.1 cm above its other end; a level outside 1..n + 1
// places nothing. The mass file is read through the model's mass reader
// (weights = masses x 980, a node listed twice keeps its later entry).
// status  out  0 filled; 1 the mass file is not listed or does not open;
//              2 it is malformed or names a node outside the model; 3 n lies
//              outside 1..101 or an array is shorter than its layout. FF_mass
//              and w_total_above_1f are set only with status 0.
void READ_FLOOR_WEIGHTS(const dyn::ResultCase& c, Vec1<float> FF_mass, const int& n, const int& member_count,
                        const int& node_count, float& w_total_above_1f, std::span<const int32_t> ends,
                        std::span<const float> coords, std::span<const int32_t> codes, int& status);

// CAL_SHEAR_COEFF  q_story_coef(i) = q_story_max(i) / FF_mass(i + 1), 0 when
// that weight is exactly 0; i = 1..story_count.
void CAL_SHEAR_COEFF(Vec1<const float> FF_mass, Vec1<const float> q_story_max, Vec1<float> q_story_coef,
                     const int& story_count);

}  // namespace rg

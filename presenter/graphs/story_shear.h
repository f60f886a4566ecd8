// presenter/graphs/story_shear.h, namespace dynview
// The numeric side of the story shear window: the members of a story found
// by their composite member codes, the story shear and drift of every stored
// step, and the small decisions of the graph (the pair the step marker
// shows, the tick labels).
//
// The members are found by their composite member codes, decoded by the
// model's one decoder (structure/model/member_code.h): 1 column, 2 and 3
// beams, 4 brace, 5 isolator, 6 shear member, 7 wall; the story, grid line
// A (the X-line part) and grid line B (the Y-line part).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dyn::disp {
struct StaticDisplayModel;
}

namespace dynview {

struct MemberCode {
    int kind = 0;   // the member kind; 0 for a plain member number
    int story = 0, grid_a = 0, grid_b = 0, last_digit = 0;
};
MemberCode split_member_code(std::int32_t code);

// SPLIT_PACKED_NUMBER  result 1 when the field chosen by mode (1 grid line
// B, 2 grid line A, any other the story) equals the number given for it;
// a plain member number has every field 0.
void SPLIT_PACKED_NUMBER(const std::int32_t& code, int& result, const int& mode, const int& grid_b,
                         const int& grid_a, const int& story);

// SELECT_STORY_MEMBERS  The members 1..member_count of story S, in member
// order, whose kind fits the class (0 columns; 1 braces, isolators, shear
// members and walls; 2 both; other classes none) and that lie on grid line
// G (0 every line; direction 0 grid line B, 1 grid line A).
// mode_count  in/out  in: 0 count only, 1 also write list[0..] (+m when
//                     the code's last digit is 1, else -m); out: the count.
//                     The list must hold the count of a mode-0 call.
void SELECT_STORY_MEMBERS(int& mode_count, const int& member_count, std::span<const std::int32_t> codes,
                          std::span<std::int32_t> list, const int& member_class, const int& direction,
                          const int& grid_line, const int& story);

// What the history reads of the results, all 0-based spans:
struct StoryResultData {
    int node_count = 0, member_count = 0;
    std::span<const float> coordinates;       // [node][3], z the height
    std::span<const std::int32_t> end_nodes;  // [member][2], 1-based nodes, i end first
    std::span<const float> directions;        // [member][9]: k, k+3, k+6 = X, Y, Z of local axis k
    std::span<const std::int32_t> element_of; // [member]: 1-based element number
    std::span<const std::int32_t> model_flag; // [element]: 2 fibre elements
    std::span<const float> displacement;      // [step][node][3]
    std::span<const float> f1, f2, f3, f5, f6;   // [loaded step][member][5 slots]
};

// The data of a presenter's model and stores: the displacement steps and
// the seven section-force arrays of the member results.
StoryResultData story_result_data(const dyn::disp::StaticDisplayModel& m, int node_count, int member_count,
                                  std::span<const float> displacement,
                                  const std::array<std::vector<float>, 7>& spring_values);

// The listed stories of one selection: ends[k] the number of list entries
// up to and including story k's members (0 when it has none), ordinal[k]
// its 1-based place among the stories that have members (0 when none),
// height[k] its height in cm (drift angle only).
struct StoryListing {
    int listed = 0;
    int ends[5] = {};
    int ordinal[5] = {};
    float height[5] = {};
};

// CAL_STORY_SHEAR_DRIFT  ns blocks of N pairs (Q, dv): pair t of block s at
// history[2 (s N + t)], from stored step t - 1; pair 0 is 0.
// dv is the mean over the story's members ending in 1 of the summed upper-
// minus-lower end displacements; Q the members' forces (slot 1) turned to
// global axes, component `direction` (0 X, 1 Y). With drift_form 1 each
// block's dv is divided by the height of its own story; a height of 0 or
// less leaves the block undivided. A story none of whose members ends in 1
// has nothing to average over: its pairs stay 0. A step past the loaded
// results (displacement or forces) adds nothing.
// history     out  ns * N * 2 reals, zeroed first.
// max_drift, max_shear  out  largest |dv|, |Q|; 0 with N < 2.
void CAL_STORY_SHEAR_DRIFT(std::span<float> history, float& max_drift, float& max_shear, const int& n,
                           const int& ns, const StoryResultData& data, const StoryListing& listing,
                           std::span<const std::int32_t> list, const int& direction, const int& drift_form);

// The pair the step marker shows at a time: int(t / dt) held within
// 0 .. n - 1 (-1 without pairs).
int story_marker_pair(float time, float inv_dt, int n);

// A tick label of the story shear graph: `value` with the decimals its
// `step` needs (at least 2 below 0.1, 1 below 1, none above) in the field
// width of the axis labels (5 from a step of 100, else 3).
std::string story_tick_label(float value, float step);

}  // namespace dynview

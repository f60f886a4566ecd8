// reportgen/core/frame_members.h, namespace rg
// The members of the plan and elevation page and where its grid-line and
// story marks go: the plan of one story (its beams and the braces lying
// flatter than steep), the elevation of one X-frame line or of one Y-frame
// line. Members are chosen by their member code alone; the coordinates only
// decide which braces lie in the figure's plane and place the marks.
#pragma once

#include <cstdint>
#include <span>

namespace rg {

// One figure's arrays, owned by the caller. Mark k (1-based) of a list is
// at index k − 1: a count of the members that placed it (0: no mark) and its
// position, the running pairwise mean (position + value) / 2 of their first
// end nodes' coordinates. Rows hold −y (plan) or −z (elevations), so that
// they grow down the page; columns x or y as they are.
struct FrameFigureArrays {
    std::span<int32_t> members;            // the selected member numbers, ascending
    std::span<int32_t> row_count;          // plan: per X-frame line; elevations: per story
    std::span<float> row_position;
    std::span<int32_t> column_count;       // plan and X-frame: per Y-frame line; Y-frame: per X-frame line
    std::span<float> column_position;
};

// SELECT_FRAME_MEMBERS
// pass_figure  in/out  in: 0 counts only; 1 (plan), 2 (Y-direction frame)
//                      or 3 (X-direction frame) also fills `out` and the
//                      extents. out: the number of members selected.
// ends         2 per member; coords 3 per node (layouts of story.h). A member
//              whose end nodes lie outside the model is never selected and
//              adds nothing to the extents.
// figure_kind  1 plan, 2 elevation; elevation_direction 1 X-direction frame
//              (the chosen line is an X-frame number), 2 Y-direction frame.
// story_position, line_position  the dialog's list positions (0 the first,
//              −1 none); the story and line chosen are one more.
// Selection: plan, the chosen story's beams (kinds 2, 3) and braces (4) with
// ΔX > ΔZ and ΔY > ΔZ; X-direction frame, the chosen X-frame line's members
// but Y beams, braces only with ΔX > ΔY; Y-direction frame likewise with X and
// Y exchanged. Marks: plan, an X beam's −y on the row of its X-frame line, a
// Y beam's x on the column of its Y-frame line; elevations, a column's x
// (X-direction) or y (Y-direction) on the column of its cross line and every
// selected member but a brace its −z on the row of its story. A mark whose
// line or story lies outside 1..the list's count (and the arrays) is not
// placed; members past the end of `out.members` are counted, not stored.
// fig_xmin, fig_yedge, fig_zedge  out  over every member's ends: the
//              smallest x (plan, X-direction frame); the largest −y (plan) or
//              the smallest y (Y-direction frame); the largest −z
//              (elevations). An extent the figure does not use is untouched.
void SELECT_FRAME_MEMBERS(int& pass_figure, const int& member_count, std::span<const int32_t> codes,
                          std::span<const int32_t> ends, std::span<const float> coords, const int& node_count,
                          const int& n_xline, const int& n_yline, const int& n_story, const int& figure_kind,
                          const int& elevation_direction, const int& story_position, const int& line_position,
                          FrameFigureArrays& out, float& fig_xmin, float& fig_yedge, float& fig_zedge);

}  // namespace rg

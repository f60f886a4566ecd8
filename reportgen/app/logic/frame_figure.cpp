// reportgen/app/logic/frame_figure.cpp
#include "reportgen/app/logic/frame_figure.h"

#include <algorithm>

#include "reportgen/core/frame_members.h"

namespace rg::app {

const char* select_frame_figure(const rg::ReportModel& m, const rg::ReportInfo& info, int kind, int position,
                                FrameFigure& out)
{
    if (kind != FIGURE_PLAN && kind != FIGURE_X_FRAME && kind != FIGURE_Y_FRAME) {
        out = FrameFigure{};
        out.kind = kind;
        return nullptr;
    }
    const int lines = std::max(info.n_xline, info.n_yline);
    const int figure = kind == FIGURE_PLAN ? 1 : 2;
    const int direction = kind == FIGURE_X_FRAME ? 1 : kind == FIGURE_Y_FRAME ? 2 : 0;
    // Beams and floor braces carry the number of their floor level, the
    // base being level 1, as the model builders code them: the floor a story
    // carries, the one at its top, is level s + 1 (as the shear coefficient
    // divides story s by the weight of level s + 1 and above). The plan of
    // story s is that floor's; taken as level s, the first story's plan
    // would show the foundation and the roof's none at all.
    const int story_position = kind != FIGURE_PLAN ? -1 : position >= 0 ? position + 1 : position;
    const int line_position = kind == FIGURE_PLAN ? -1 : position;
    FrameFigure f;
    f.kind = kind;
    f.position = position;
    // The plan's marks are per grid line both ways; an elevation's rows per story.
    const int rows = kind == FIGURE_PLAN ? lines : std::max(info.n_story, 0);
    f.row_count.assign(std::size_t(std::max(rows, 0)), 0);
    f.row_position.assign(f.row_count.size(), 0.0f);
    f.column_count.assign(std::size_t(std::max(lines, 0)), 0);
    f.column_position.assign(f.column_count.size(), 0.0f);
    rg::FrameFigureArrays arrays{f.members, f.row_count, f.row_position, f.column_count, f.column_position};
    int pass = 0;
    rg::SELECT_FRAME_MEMBERS(pass, m.member_count(), m.codes(), m.ends(), m.coords(), m.node_count(), info.n_xline,
                             info.n_yline, info.n_story, figure, direction, story_position, line_position, arrays,
                             f.fig_xmin, f.fig_yedge, f.fig_zedge);
    if (pass == 0) return kind == FIGURE_PLAN ? "選択された層に部材は存在しません" : "選択された通りに部材は存在しません";
    f.members.assign(std::size_t(pass), 0);
    arrays.members = f.members;
    pass = kind == FIGURE_PLAN ? 1 : kind == FIGURE_Y_FRAME ? 2 : 3;
    rg::SELECT_FRAME_MEMBERS(pass, m.member_count(), m.codes(), m.ends(), m.coords(), m.node_count(), info.n_xline,
                             info.n_yline, info.n_story, figure, direction, story_position, line_position, arrays,
                             f.fig_xmin, f.fig_yedge, f.fig_zedge);
    out = std::move(f);
    return nullptr;
}

}  // namespace rg::app

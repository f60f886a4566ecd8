// modelwork/editing/pick_handlers.cpp, namespace mw
#include "modelwork/editing/pick_handlers.h"

#include <algorithm>

#include "modelwork/editing/node_edits.h"

namespace mw {

namespace {

int device_kind(int mode)
{
    switch (mode) {
    case 5: return 5;
    case 20: return 10;
    case 21: return 11;
    default: return 0;
    }
}

void add_messages(PickOutcome& out, const StepOutcome& step)
{
    out.messages.insert(out.messages.end(), step.messages.begin(), step.messages.end());
    out.changed = step.status != STEP_NODE_SELECTION_ERROR;
}

}  // namespace

PickOutcome pick_register(EditState& st, ModelStore& s, EditContext& ctx, int display_plane, int x, int y)
{
    PickOutcome out;
    const int mode = st.EditMode;
    const bool creation = mode == 1 || device_kind(mode) != 0;
    const bool grid_pick = creation && ctx.creation.grid_node_mode == 1;
    int picked = -1;
    if (grid_pick) {
        const int n_grid = std::min(s.counts.grid_node_state, int(s.grid_nodes.size()));
        NEAREST_GRID_NODE(1, picked, s.grid_nodes, n_grid, x, y);
        if (picked < 1) {
            out.messages.push_back(" !! 検索通り芯節点が存在しません。");
            return out;
        }
    } else {
        NEAREST_NODE(1, picked, s.node_array, s.counts.n_node, x, y);
        if (picked < 1) {
            out.messages.push_back(mode == 12 ? " !! 検索実節点が存在しません。" : " !! 検索節点が存在しません。");
            return out;
        }
    }
    out.marks.point = picked;
    out.marks.point_is_grid = grid_pick;
    const std::vector<int> one{picked};
    if (creation) {
        if (st.pending_pick == 0) {
            st.pending_pick = picked;
            return out;
        }
        out.marks.line_from = st.pending_pick, out.marks.line_to = picked;
        const int first = st.pending_pick;
        st.pending_pick = 0;
        const StepOutcome step =
            mode == 1 ? create_beams(s, ctx.settings, ctx.creation, first, picked, display_plane, ctx.checks)
                      : create_devices(s, ctx.settings, ctx.creation, first, picked, display_plane, device_kind(mode),
                                       ctx.checks);
        add_messages(out, step);
        return out;
    }
    switch (mode) {
    case 7: SET_DYNAMIC_LOADS(one, -1, s.node_array, ctx.settings); break;
    case 8: SET_NODE_WEIGHTS(one, -1, s.node_array, ctx.settings); break;
    case 11: SET_STATIC_LOADS(one, -1, s.node_array, ctx.settings); break;
    case 18: SET_JOINT_DISPLAY(one, -1, s.node_array); break;
    case 9: SET_BOUNDARY(one, -1, s.node_array, ctx.settings.fixity, ctx.settings.boundary_type); break;
    case 10: SET_RIGID_FLOOR_GROUP(one, -1, s.node_array, ctx.settings.rigid_floor_group); break;
    case 12:
        if (st.pending_pick == 0) {
            st.pending_pick = picked;
            return out;
        }
        if (st.pending_pick == picked) {
            out.messages.push_back(" !! 指定した2節点が同一です。第2節点を再指定して下さい。");
            return out;
        }
        out.marks.line_from = st.pending_pick, out.marks.line_to = picked;
        SET_NODE_IDENTIFICATION(st.pending_pick, picked, s.node_array, ctx.settings);
        st.pending_pick = 0;
        break;
    default: return out;
    }
    out.changed = true;
    return out;
}

}  // namespace mw

// modelwork/editing/pick_handlers.h, namespace mw
// The single-register press of the armed modes, without the window: the
// pick (grid node or node, by the grid-node switch), the two-pick rule of
// the creation modes, the node edits of the one-pick modes, and what the
// window is to mark and say. The window has refreshed the window
// coordinates before, and switches its marks on as the modes need.
#pragma once

#include <string>
#include <vector>

#include "modelwork/editing/edit_state.h"
#include "modelwork/editing/edit_steps.h"

namespace mw {

struct EditContext {
    EditSettings settings;
    CreationSettings creation;
    RegistrationChecks checks;
};

struct PickMarks {
    int point = 0;               // a picked node or grid node to mark, 0 none
    bool point_is_grid = false;
    int line_from = 0, line_to = 0;   // a line between two picks, 0 none
};

struct PickOutcome {
    PickMarks marks;
    bool changed = false;        // the model was changed
    std::vector<std::string> messages;
};

// CModelworkView::PickRegister's work for the node and creation modes (1
// beams, 2 columns, 3 braces, 4 shear members, 5 isolators, 19 TMDs, 20 dampers, 21 connecting dampers; 7, 8, 9, 10, 11,
// 18 one-node settings; 22 the sensor kinds of the settings; 12 same-displacement pairs; 13 walls by six
// picks: the two ends, then the four corners clockwise). display_plane: 1
// plan, 2 Y elevation, 3 X elevation.
// 6 adds a node: at the nearest grid node in grid-node mode, else under the
// press in the window's `frame`.
PickOutcome pick_register(EditState& st, ModelStore& s, EditContext& ctx, int display_plane, int x, int y,
                          const WindowFrame& frame = {});

// CModelworkView::PickDelete's work: a member of the mode's kind marked
// deleted (modes 1, 2, 3, 4, 5, 13, 19, 20, 21, 23, 99) with its undo
// entry, a node or grid node deleted (6), or a node's setting cleared (7 to
// 11, 18, and the sensors of 22).
PickOutcome pick_delete(EditState& st, ModelStore& s, EditContext& ctx, int x, int y);

struct GroupOutcome {
    std::vector<int> list;       // the records found (members or nodes)
    bool members = false;        // the list holds members (for the member panel)
    bool grid_nodes = false;     // the list holds grid nodes
    bool changed = false;
    std::vector<std::string> messages;
};

// CModelworkView::GroupRegister over a rubber band: node settings of the
// list (7 to 11, 18), the members of the mode's kind found for the member
// panel (1 to 5, 13, 19 to 21, 23), or the fibre-stress output of every
// member in the band switched on (16; group_delete switches it off).
GroupOutcome group_register(EditState& st, ModelStore& s, EditContext& ctx, const PickRect& band);
// CModelworkView::GroupDelete: members of the mode's kind, nodes or grid
// nodes (6) deleted with one undo entry, or node settings cleared (7 to 11).
GroupOutcome group_delete(EditState& st, ModelStore& s, EditContext& ctx, const PickRect& band);

}  // namespace mw

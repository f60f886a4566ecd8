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

// The marks a pick needs on its window: the pick handlers switch them
// before they pick, so that what a press or a band can take is what the
// window draws. Procedure A (modes 1, 2, 4, 5, 19 to 21, 23, and 22 in
// single register) shows the grid-node marks in grid-node mode and the
// node symbols otherwise; procedure R (every other mode, and every mode but
// 6 in the delete and group operations) picks real nodes: grid-node mode
// off, node symbols on. Mode 6 shows both marks in single register, the
// marks of its pick in single delete and group delete, nothing in group
// register; 14 and 99 nothing in single register.
struct MarkSwitch {
    bool grid_mode_off = false;     // grid-node mode switched off
    bool node_symbols_on = false;   // the node symbols switched on
    bool grid_marks_on = false;     // the grid-node marks switched on
    const char* message = nullptr;  // what the window says of it, when anything changed
};
MarkSwitch pick_mark_switch(int mode, int operation, int grid_node_mode, int node_symbols, int grid_marks);

// Whether the members a mode creates take the selected element (beams,
// columns, braces, shear members, isolators, walls, TMDs, dampers and
// connecting dampers); the controllers of mode 23 are devices without one.
bool mode_takes_element(int mode);

// The message a creation mode gives instead of its first pick while the
// selected element is none of the model's live elements.
std::string no_element_message(int element);

// The count a band set, for the node-setting modes (7 to 11, 18).
std::string nodes_set_message(int count);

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

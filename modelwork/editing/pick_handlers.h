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
// beams, 5 isolators, 20 dampers, 21 connecting dampers; 7, 8, 9, 10, 11,
// 18 one-node settings; 12 same-displacement pairs). display_plane: 1
// plan, 2 Y elevation, 3 X elevation.
PickOutcome pick_register(EditState& st, ModelStore& s, EditContext& ctx, int display_plane, int x, int y);

}  // namespace mw

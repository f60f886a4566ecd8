// modelwork/app/ui/view_editing.h, namespace mw::app
// The editing side of a model window: the mode commands that arm, cycle
// and end the editing modes, the undo and grid-node switch commands, and
// the mouse of the window routed through the editing state (picks, rubber
// bands, Ctrl undo, Shift end) or, when no mode takes a press, into the
// window's navigation drags (plane zoom and pan, perspective zoom and
// turns). Picks are marked in red on the window's backing image and the
// rubber band is drawn by XOR, both gone with the next repaint.
#pragma once

#include "modelwork/editing/edit_state.h"
#include "modelwork/app/ui/editing/editing_dialogs.h"
#include "modelwork/editing/floor_replacement.h"
#include "modelwork/editing/pick_handlers.h"
#include "platform/ui/frame.h"

namespace mw::app {

class ModelworkView;
struct Program;

class ViewEditing {
public:
    ViewEditing(ModelworkView& view, Program& p);

    // Every mouse event of the window.
    void on_mouse(const ui::MouseEvent& e);

    EditState& state() { return st_; }
    const EditState& state() const { return st_; }
    // The floor-replacement pick under way (kind 0: none).
    const FloorPick& floor_pick() const { return floor_; }

    // UpdateScreenCoords: the window coordinates of this window's nodes and
    // grid nodes (and the members' marks of its storey or frame), which
    // the pickers read; every window writes the same records, so each
    // pick refreshes them first.
    void update_screen_coords();

    // 32819 in the wire picture: dialog 142 on the window's perspective
    // items; the chosen groups or elements marked; the window drawn again.
    void perspective_items();

private:
    void wire();
    void wire_dialogs();
    // Mode 14's band: its floor members shown in the member panel, then
    // their floors in dialog 286.
    void register_floor_group(const PickRect& band);
    // A mode command: refused in the whole-model display, else armed.
    void arm(int mode);
    // The marks the armed mode's picks need with `operation`, switched on
    // and said (pick_mark_switch); the window drawn again when anything
    // changed, so that what a press or a band takes is what it shows.
    void switch_marks(int operation);
    void end_mode();
    void undo();
    void toggle_grid_nodes();
    // 32946 (kind 1, braces) and 32948 (kind 2, shear elements).
    void floor_command(int kind);
    void floor_pick_click(int x, int y);

    void left_down(const ui::MouseEvent& e);
    void left_double(const ui::MouseEvent& e);
    void move(const ui::MouseEvent& e);
    void left_up();
    void right_down(const ui::MouseEvent& e);

    // The editing context of the program's current settings, and back.
    EditContext context();
    void keep(const EditContext& ctx);
    void show(const std::vector<std::string>& messages);
    void show_marks(const PickMarks& marks);
    void draw_band(const PickRect& r);
    void rigid_zone_pick(int x, int y, bool clear);
    // Mode 17: the openings of the wall nearest the press (cleared by a delete).
    void wall_opening_pick(int x, int y, bool clear);
    // Dialog 388 on one wall's openings, stored on OK.
    void edit_wall_openings(int wall);

    ModelworkView& view_;
    Program& p_;
    EditState st_;
    FloorPick floor_;
    GridOffsetValues offsets_;   // dialog 228 keeps its offsets per window
    ConsecutiveNumbers consecutive_{};
    bool band_drawn_ = false;
};

// The main frame's setting dialogs of the editing values: boundary (174),
// loads (176), node weights (220), rigid-floor group (217), brace type
// (182) and member settings (215), each back into the program's panel
// settings on OK only, the panel's page refreshed.
void wire_editing_frame_commands(Program& p);

// The pictures of the editing dialogs and panels, on the program's model.
void add_editing_screenshots(Program& p, ui::MainFrame& frame);

}  // namespace mw::app

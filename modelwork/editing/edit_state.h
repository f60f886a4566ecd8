// modelwork/editing/edit_state.h, namespace mw
// The editing state of one model window and the routing of its mouse:
// which mode is armed with which operation, the pending first pick of a
// two-pick mode, the rubber band of a group operation, and the navigation
// drags (zoom, pan) when no mode takes the press. The router decides; the
// view carries out what it is told (pick, undo, group operation, redraw)
// and shows the messages it is given.
//
// Window types: 1 perspective, 2 plan, 3 Y elevation, 4 X elevation.
// EditOperation: 0 single register, 1 group register, 2 single delete,
// 3 group delete.
#pragma once

#include <string>

#include "modelwork/editing/pick.h"

namespace mw {

struct EditState {
    int edit_armed = 0;
    int EditMode = 0;            // 1..23 and 99
    int EditOperation = 0;
    int pending_pick = 0;        // the first pick of a two-pick mode, 0 none
    int wall_pick_step = 0;      // picks of the wall mode so far (0..5)
    int wall_picks[6] = {};
    int drag_state = -1;         // 4 rubber band; plane navigation 1 Shift zoom, 2 Ctrl zoom, 3 pan, 10 none
    int drag_delete = 0;
    int capture_on = 0;
    int press_x = 0, press_y = 0;
    int drag_last_x = 0, drag_last_y = 0;
    int press_window_type = 0;
    PickRect band_rect;
    int messages_off = 0;
    std::string label;           // the dialog bar's label of the armed mode
};

// The lowest drawing scale a zoom drag may reach: a window must keep a
// positive scale to map presses to the model.
inline constexpr float MIN_DRAW_SCALE = 1.0e-6f;

// The start message of a mode and operation ("" for a mode without one).
std::string edit_start_message(int mode, int operation, int grid_node_mode);
// The dialog bar's label of a mode and operation.
std::string edit_mode_label(int mode, int operation);

// Arms a mode: replaces mode and operation, clears the pending pick, sets
// the label; the start message unless messages are off ("" then).
std::string arm_edit_mode(EditState& st, int mode, int operation, int grid_node_mode);

enum class PressAction {
    None,            // nothing for the view to do
    FloorPick,       // a floor-replacement corner pick
    EndMode,         // Shift: the mode ended; invalidate all views
    Undo,            // Ctrl: run the undo command
    PickRegister,    // a single register pick at the press
    PickDelete,      // a single delete pick at the press
    StartBand,       // a rubber band started; capture the mouse
    Navigate,        // a navigation drag started (capture when `capture_on`)
};
struct PressRoute {
    PressAction action = PressAction::None;
    std::string message;
};

// The left-button press.
PressRoute route_left_press(EditState& st, int window_type, bool shift, bool ctrl, int x, int y,
                            int floor_pick_kind);

// A mouse move while captured: the rubber band follows the mouse; a zoom
// or pan changes the plane window's scale or centre (the scale kept at
// MIN_DRAW_SCALE or above). true when the window is to be drawn again.
bool route_move(EditState& st, int x, int y, float& draw_scale, float& centre_u, float& centre_v);

enum class ReleaseAction { None, GroupRegister, GroupDelete };
struct ReleaseRoute {
    ReleaseAction action = ReleaseAction::None;
    PickRect band;               // the rectangle of the group operation
    std::string message;         // the end-of-mode message, after the group operation
};
// The left-button release: a rubber band runs its group operation and
// ends the mode (one rectangle per arming).
ReleaseRoute route_left_release(EditState& st);

// The end-of-mode command: the stop message ("" when messages are off or
// nothing was armed), the mode disarmed and the label "処理終了".
std::string end_edit_mode(EditState& st);

}  // namespace mw

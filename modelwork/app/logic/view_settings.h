// modelwork/app/logic/view_settings.h, namespace mw::app
// How one model window shows the model (its plane, labels, symbols and the
// perspective items) and the display commands that change it, decided in
// plain functions: each returns what changed and the message to show, and
// the view acts on it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "modelwork/app/logic/program_state.h"
#include "modelwork/drawing/view_state.h"

namespace mw::app {

// One window's settings: what the drawings read (ModelView) and the
// rotation timer of the perspective.
struct ViewSettings : ModelView {
    int RotationRunning = 0;
    std::array<float, 3> RotationStep{};   // angle increments per tick
};

// The window type a whole-model display or plane move makes of the window.
int window_type_of_kind(int view_kind);

// What a display command decided.
struct DisplayOutcome {
    bool changed = false;            // the window is to be refreshed as `window_type`
    int window_type = 0;             // 2 plan, 3 Y elevation, 4 X elevation
    const char* message = nullptr;   // shown with the caption "VARDO"
};

// Storey and frame moves (32827-32830, 32831-32834, 32836-32840): PlaneIndex
// moved with wrap-around over n_level, n_y_line or n_x_line, PlaneMode set.
// Any other command changes nothing.
DisplayOutcome move_plane(ViewSettings& v, int command, const ModelCounts& c);

// The plane moves that show one level or frame in a window of
// `window_type` showing every member: a plan its first floor (the lowest
// level when the model has one only), an elevation its first frame. None
// for another window.
std::vector<int> one_frame_moves(int window_type, const ModelCounts& c);

// What the member modes' refusal in a window showing every member adds:
// the menu entry that shows one level or frame there, in Japanese and in
// English; for the perspective or a window without a kind, the windows
// that take the modes.
struct MenuHint {
    const char* japanese = "";
    const char* english = "";
};
MenuHint one_frame_hint(int window_type);

// After a move or a number step: the linked plane published while linked
// display is on, cleared otherwise. True when the windows are to redraw.
bool publish_linked_plane(DisplaySettings& d, const ViewSettings& v);

// 32796 (nearer) and 32797 (further): the plane command of the window's kind;
// 0 in the perspective window, where with linked display the linked plane
// itself is stepped (`linked_stepped` true: the other windows follow).
int nearer_further_command(const ViewSettings& v, int command);
bool step_linked_plane(DisplaySettings& d, int command, const ModelCounts& c);

// 32843: linked display on or off; the message says which.
const char* toggle_linked_display(DisplaySettings& d);

// 32844 confirmed with `mode`: the numbering mode, its largest number and
// the message when the model has nothing to number.
const char* choose_numbering(DisplaySettings& d, int mode, const ModelStore& s);
// 32845 (up) and 32846 (down) in a plane window.
DisplayOutcome step_number(DisplaySettings& d, const ViewSettings& v, int command, const ModelStore& s);

// Label and symbol switches (32784, 32853, 32785, 32847, 32848, 32849,
// 32851): true when the command is one of them.
bool switch_label(ViewSettings& v, int command);

// The whole-model fit of a plane window (32823-32825) into a client of
// `width` x `height`: over the grid nodes while FitToGridNodes is 1 and the
// model has grid nodes, else over the nodes.
void fit_whole_plane(ViewSettings& v, const ProgramState& p, int width, int height);

// 32892 confirmed: the scheme, the line-width choice and the pen widths.
void apply_background(DisplaySettings& d, ModelCounts& c, int scheme, int width_choice);
const char* background_cancelled_text();

// 32891 in a plane window: the oblique display on (the factor its default,
// the first quarter turn) or off (factor 0). The perspective window turns
// its solid display instead.
void toggle_oblique(ViewSettings& v);

// 32922 (right) and 32923 (left): a quarter turn of the oblique Y
// elevation of a polar zone; false when the window or zone takes none.
bool turn_oblique(ViewSettings& v, int command, const GridZoneTable& zones);

// 32933: starts (true) or stops the rotation; the step is 1/100 of the
// angles at the start.
bool toggle_rotation(ViewSettings& v);
// One tick of the rotation: the angles advance, a turn past 2 pi back to 0.
void rotation_tick(ViewSettings& v);

// The defaults of a new window, with the perspective start-up values.
void reset_view(ViewSettings& v, ProgramState& p);
// The perspective display (32894): ViewKind 0, target, scale and centre
// from the start-up values, angles 0; the shared eye from the start-up
// values; the transform set up.
void perspective_defaults(ViewSettings& v, ProgramState& p);

}  // namespace mw::app

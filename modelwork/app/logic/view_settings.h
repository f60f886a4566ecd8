// modelwork/app/logic/view_settings.h, namespace mw::app
// How one model window shows the model (its plane, labels, symbols and the
// perspective items) and the display commands that change it, decided in
// plain functions: each returns what changed and the message to show, and
// the view acts on it.
#pragma once

#include <array>
#include <span>

#include "modelwork/app/logic/program_state.h"

namespace mw::app {

inline constexpr int MEMBER_KIND_COUNT = 12;
inline constexpr int NUMBER_FLAG_COUNT = 1000;

// PerspectiveItems: one int per item of the perspective display dialog.
struct PerspectiveItems {
    int structure = 1;
    int same_displacement = 0, boundaries = 0, principal_axes = 0, rigid_zones = 0, floor_members = 0;
    int mass[2] = {};
    int static_load[2] = {};
    int dynamic_load[3] = {};
    int display_kind = 0;             // 0 whole, 1 groups, 2 elements, 3 members without element
    std::array<int, 8> groups{};
    std::array<int, 8> elements{};
    int rigid_floor_group = 0, rigid_floor_on = 0;
    int stress_members = 0, joint_positions = 0;
    int sensors[3] = {};
    int controllers[4] = {};
};

struct ViewSettings {
    int ViewKind = 0;                 // 0 perspective, 1 plan, 2 Y elevation, 3 X elevation
    int PlaneMode = 0;                // 0 whole, 1 storey, 2 Y line, 3 X line
    int PlaneIndex = 0;
    float DrawScale = 1.0f;
    float TextScale = 1.0f;
    std::array<float, 2> DrawCentre{};
    int ObliqueOn = 0;
    float ObliqueFactor = 0.0f;
    float ObliqueFactorDefault = 0.2f;
    int ObliqueTurn = 1;
    float LoadArrowScale = 0.0f, AxisArrowScale = 0.0f;
    std::array<int, MEMBER_KIND_COUNT> MemberKindShown{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};   // MemberKind 1..12
    int ShowNodeNumbers = 0;
    int ShowMemberNumbers = 0;
    int ElementLabelMode = 0;         // 0 none, 1 number, 2 name
    int GridLineDisplay = 0;          // 0 off, 1 on, 2 second grid display (perspective)
    int ShowFigures = 1;
    int ShowNodeSymbols = 0;
    int ShowGridNodes = 0;
    int solid_display_on = 0;
    int SolidTransparent = 0;
    int RotationRunning = 0;
    std::array<float, 3> RotationStep{};
    // The perspective: target, angles, scale and centre of rotation.
    std::array<float, 3> ViewTarget{};
    std::array<float, 3> ViewAngles{};
    float PerspectiveScale = 60.0f;
    std::array<float, 3> RotationCentre{};
    PerspectiveItems items;
    std::array<int, NUMBER_FLAG_COUNT> NumberFlags{};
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

// 32892 confirmed: the scheme, the line-width choice and the pen widths.
void apply_background(DisplaySettings& d, ModelCounts& c, int scheme, int width_choice);
const char* background_cancelled_text();

// 32891: the solid display in the perspective window, the oblique display
// in a plane window.
void toggle_solid_or_oblique(ViewSettings& v, int window_type);

// 32933: starts (true) or stops the rotation; the step is 1/100 of the
// angles at the start.
bool toggle_rotation(ViewSettings& v);
// One tick of the rotation: the angles advance, a turn past 2 pi back to 0.
void rotation_tick(ViewSettings& v);

// The NumberFlags of a perspective group (display kind 1) or element (2)
// display from the first six numbers of that kind.
void rebuild_number_flags(ViewSettings& v, const ModelStore& s);

// The defaults of a new window, with the perspective start-up values.
void reset_view(ViewSettings& v, const ProgramState& p);
// The perspective display (32894): ViewKind 0, target, scale and centre
// from the start-up values, angles 0.
void perspective_defaults(ViewSettings& v, const ProgramState& p);

}  // namespace mw::app

// modelwork/app/logic/view_settings.cpp, namespace mw::app
#include "modelwork/app/logic/view_settings.h"

#include <algorithm>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/view_registry.h"
#include "modelwork/drawing/perspective.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/drawing/view_steps.h"

namespace mw::app {

// View kinds 0 to 3 become window types 1 to 4: kind 0 gives WINDOW_PERSPECTIVE, kind 2 gives
// WINDOW_Y_ELEVATION.
int window_type_of_kind(int view_kind) { return view_kind + 1; }

namespace {

constexpr int ZONE_POLAR = 3;   // the kind of a polar grid zone

// The plane moves: the plane mode they set and their step.
struct Move {
    int command, plane_mode;
    PlaneStep step;
};
constexpr Move MOVES[] = {
    {ID_STOREY_UP, 1, PlaneStep::up},  {ID_STOREY_DOWN, 1, PlaneStep::down}, {ID_STOREY_LOWEST, 1, PlaneStep::first},
    {ID_STOREY_TOP, 1, PlaneStep::last}, {ID_Y_NEXT, 2, PlaneStep::up},      {ID_Y_PREVIOUS, 2, PlaneStep::down},
    {ID_Y_FIRST, 2, PlaneStep::first}, {ID_Y_LAST, 2, PlaneStep::last},      {ID_X_NEXT, 3, PlaneStep::up},
    {ID_X_PREVIOUS, 3, PlaneStep::down}, {ID_X_FIRST, 3, PlaneStep::first},  {ID_X_LAST, 3, PlaneStep::last},
};

}  // namespace

// Looks the command up in MOVES and returns the window type that shows the new plane. A command
// not in the table leaves the settings untouched and gives an empty outcome.
DisplayOutcome move_plane(ViewSettings& v, int command, const ModelCounts& c)
{
    for (const Move& m : MOVES) {
        if (m.command != command) continue;
        // The count is that of the plane mode the command asks for, not of the mode shown so far,
        // while the step starts from the present PlaneIndex. This is why PlaneMode is set only
        // afterwards and to the same mode.
        v.PlaneIndex = step_plane_index(v.PlaneIndex, plane_count(c, m.plane_mode), m.step);
        v.PlaneMode = m.plane_mode;
        return {true, m.plane_mode + 1, nullptr};
    }
    return {};
}

std::vector<int> one_frame_moves(int window_type, const ModelCounts& c)
{
    switch (window_type) {
    case WINDOW_PLAN:
        // The order matters: ID_STOREY_UP steps from the index that ID_STOREY_LOWEST has just set.
        if (c.n_level > 1) return {ID_STOREY_LOWEST, ID_STOREY_UP};
        return {ID_STOREY_LOWEST};
    case WINDOW_Y_ELEVATION: return {ID_Y_FIRST};
    case WINDOW_X_ELEVATION: return {ID_X_FIRST};
    default: return {};
    }
}

MenuHint one_frame_hint(int window_type)
{
    switch (window_type) {
    case WINDOW_PLAN:
        return {"\n（表示 → 骨組平面表示 → 最下層へ移動 などで階を選んで下さい）",
                "\n(View > Plan of the Frame > Lowest Storey, or another storey)"};
    case WINDOW_Y_ELEVATION:
        return {"\n（表示 → 骨組立面表示（Y面） → 最前面に移動 などでフレームを選んで下さい）",
                "\n(View > Elevation of the Frame (Y) > Front Frame, or another frame)"};
    case WINDOW_X_ELEVATION:
        return {"\n（表示 → 骨組立面表示（X面） → 最右面に移動 などでフレームを選んで下さい）",
                "\n(View > Elevation of the Frame (X) > Rightmost Frame, or another frame)"};
    default:
        // The perspective (and a window showing nothing yet) never takes a
        // member mode: the refusal names the windows that do.
        return {"\n（作成は骨組平面図・立面軸組図（Ｙ面）・立面軸組図（Ｘ面）のウィンドウで、階またはフレームを表示して行って下さい）",
                "\n(Members are made in the windows 骨組平面図 (plan), 立面軸組図（Ｙ面） and 立面軸組図（Ｘ面） (elevations), "
                "each showing one storey or frame)"};
    }
}

bool publish_linked_plane(DisplaySettings& d, const ViewSettings& v)
{
    if (d.LinkedDisplay != 1) {
        // Clearing the mode to 0 also makes step_linked_plane refuse, since it accepts modes 1 to
        // 3 only.
        d.LinkedPlaneMode = d.LinkedViewKind = d.LinkedPlaneIndex = 0;
        return false;
    }
    d.LinkedPlaneMode = v.PlaneMode;
    d.LinkedViewKind = v.ViewKind;
    d.LinkedPlaneIndex = v.PlaneIndex;
    return true;
}

// Turns the common nearer and further commands into the move of the plane this window shows; the
// result can be passed to move_plane. A perspective has no such move and gives 0. Any command but
// ID_PLANE_NEARER counts as further.
int nearer_further_command(const ViewSettings& v, int command)
{
    const bool nearer = command == ID_PLANE_NEARER;
    switch (v.ViewKind) {
    case 1: return nearer ? ID_STOREY_UP : ID_STOREY_DOWN;
    case 2: return nearer ? ID_Y_NEXT : ID_Y_PREVIOUS;
    case 3: return nearer ? ID_X_NEXT : ID_X_PREVIOUS;
    default: return 0;
    }
}

// Moves the shared plane index, not that of a window, by the same stepping as move_plane. False
// means that linking is off or no plane has been published.
bool step_linked_plane(DisplaySettings& d, int command, const ModelCounts& c)
{
    if (d.LinkedDisplay != 1 || d.LinkedPlaneMode < 1 || d.LinkedPlaneMode > 3) return false;
    d.LinkedPlaneIndex = step_plane_index(d.LinkedPlaneIndex, plane_count(c, d.LinkedPlaneMode),
                                          command == ID_PLANE_NEARER ? PlaneStep::up : PlaneStep::down);
    return true;
}

const char* toggle_linked_display(DisplaySettings& d)
{
    d.LinkedDisplay = d.LinkedDisplay == 1 ? 0 : 1;
    return d.LinkedDisplay == 1 ? " ウインドウの連動を開始します。" : " ウインドウの連動を中止します。";
}

// Starts a selection afresh: the number returns to 0 and the upper limit used by step_number is
// read from the model. The mode stays set even when a message is returned; a null result means
// there is nothing to report.
const char* choose_numbering(DisplaySettings& d, int mode, const ModelStore& s)
{
    d.NumberingMode = mode;
    d.SelectedNumber = 0;
    d.MaxSelectableNumber = 0;
    if (mode == 1) {
        int largest = 0;
        // The flag goes in as 0 to ask for the largest group number, which comes back in the third
        // argument; step_number passes 1 or 2 in the same place to step.
        STEP_DISPLAY_GROUP(s.counts, s.member_array, d.MaxSelectableNumber, largest);
        if (d.MaxSelectableNumber == 0) return " !! グループ情報がセットされていません。";
    } else if (mode == 2) {
        MAX_ELEMENT_NUMBER(s.counts, s.element_array, d.MaxSelectableNumber, 0);
        if (d.MaxSelectableNumber == 0) return " !! 部材要素データがセットされていません。";
    }
    return nullptr;
}

DisplayOutcome step_number(DisplaySettings& d, const ViewSettings& v, int command, const ModelStore& s)
{
    if (v.ViewKind < 1 || v.ViewKind > 3) return {};
    const bool up = command == ID_NUMBER_UP;
    if (d.NumberingMode == 0)
        return {false, 0,
                up ? " !! グループもしくは要素選択になっていません。" : "  !! グループもしくは要素選択になっていません。"};
    if (d.NumberingMode == 1) {
        // The step works on a copy, so a refused one leaves SelectedNumber as it was. The flag
        // goes in as 1 for up or 2 for down and comes back as 1 when the end is reached, so an up
        // step succeeds only if the call changes it.
        int number = d.SelectedNumber, flag = up ? 1 : 2;
        STEP_DISPLAY_GROUP(s.counts, s.member_array, number, flag);
        if (flag == 1)
            return {false, 0, up ? " !! 既に最大グループ番号に達しています。" : " !! 既に最小グループ番号に達しています。"};
        d.SelectedNumber = number;
    } else {
        // Element numbers run from 0, the value choose_numbering sets, to MaxSelectableNumber.
        // With a maximum of 5, up from 5 gives 6 and is refused; down from 1 gives 0 and is
        // accepted, and the next one down is refused.
        const int n = d.SelectedNumber + (up ? 1 : -1);
        if (up && n > d.MaxSelectableNumber) return {false, 0, " !! 既に最大要素番号に達しています。"};
        if (!up && n < 0) return {false, 0, " !! 既に最小要素番号に達しています。"};
        d.SelectedNumber = n;
    }
    return {true, window_type_of_kind(v.ViewKind), nullptr};
}

bool switch_label(ViewSettings& v, int command)
{
    switch (command) {
    case ID_NODE_NUMBERS: v.ShowNodeNumbers = v.ShowNodeNumbers ? 0 : 1; return true;
    // Only the value 1 switches off here; any other value becomes 1.
    case ID_MEMBER_NUMBERS: v.ShowMemberNumbers = v.ShowMemberNumbers == 1 ? 0 : 1; return true;
    case ID_ELEMENT_LABELS: v.ElementLabelMode = (v.ElementLabelMode + 1) % 3; return true;
    // The perspective cycles through 0, 1, 2 and the plane views through 0, 1.
    case ID_GRID_LINES: v.GridLineDisplay = (v.GridLineDisplay + 1) % (v.ViewKind == 0 ? 3 : 2); return true;
    case ID_FIGURES: v.ShowFigures = v.ShowFigures ? 0 : 1; return true;
    case ID_GRID_NODES: v.ShowGridNodes = v.ShowGridNodes ? 0 : 1; return true;
    case ID_NODE_SYMBOLS: v.ShowNodeSymbols = v.ShowNodeSymbols ? 0 : 1; return true;
    default: return false;
    }
}

void apply_background(DisplaySettings& d, ModelCounts& c, int scheme, int width_choice)
{
    // The choice is stored as given and limited only for the table: a choice of 7 is kept as 7 but
    // takes the last row, member width 2 and symbol width 4.
    d.BackgroundScheme = scheme;
    d.LineWidthChoice = width_choice;
    static constexpr int widths[4][2] = {{2, 2}, {1, 2}, {3, 2}, {2, 4}};
    const int k = std::clamp(width_choice, 0, 3);
    c.MemberLineWidth = widths[k][0];
    c.SymbolLineWidth = widths[k][1];
}

const char* background_cancelled_text() { return " !! 処理をキャンセルします"; }

void toggle_oblique(ViewSettings& v)
{
    v.ObliqueOn = v.ObliqueOn ? 0 : 1;
    v.ObliqueFactor = v.ObliqueOn ? v.ObliqueFactorDefault : 0.0f;
    // Each switching on starts again from turn 1; switching off leaves the turn alone.
    if (v.ObliqueOn) v.ObliqueTurn = 1;
}

// Turns the oblique view only in a Y elevation with the oblique display on, and only when the line
// displayed on the asked side lies in a polar zone. False means nothing changed.
bool turn_oblique(ViewSettings& v, int command, const GridZoneTable& zones)
{
    if (v.ViewKind != 2 || !v.ObliqueOn) return false;
    int zone = 0, kind = 0;
    GetDisplayedLine(zones, command == ID_OBLIQUE_RIGHT ? 2 : 1, v.PlaneIndex, zone, kind);
    if (kind != ZONE_POLAR) return false;
    // The turn runs 1 to 4 and wraps both ways: right from 4 gives 1, left from 1 gives 4.
    if (command == ID_OBLIQUE_RIGHT)
        v.ObliqueTurn = v.ObliqueTurn >= 4 ? 1 : v.ObliqueTurn + 1;
    else
        v.ObliqueTurn = v.ObliqueTurn <= 1 ? 4 : v.ObliqueTurn - 1;
    return true;
}

// Returns whether the rotation is running after the call.
bool toggle_rotation(ViewSettings& v)
{
    if (v.RotationRunning) {
        v.RotationRunning = 0;
        return false;
    }
    v.RotationRunning = 1;
    // The steps are fixed at the start as a hundredth of the angles at that moment: 0.5 gives
    // 0.005 a tick, and an axis at 0 stands still.
    for (int k = 0; k < 3; ++k) v.RotationStep[std::size_t(k)] = 0.01f * v.ViewAngles[std::size_t(k)];
    return true;
}

// Advances the angles by one step without looking at RotationRunning, so the caller has to stop
// ticking once toggle_rotation returns false.
void rotation_tick(ViewSettings& v)
{
    constexpr float TWO_PI_SINGLE = 6.283185f;
    for (int k = 0; k < 3; ++k) {
        float& a = v.ViewAngles[std::size_t(k)];
        a += v.RotationStep[std::size_t(k)];
        // Past a full turn either way the angle restarts at 0 and the excess is dropped: 6.28 plus
        // 0.01 gives 0, not 0.007.
        if (a > TWO_PI_SINGLE || a < -TWO_PI_SINGLE) a = 0.0f;
    }
}

void perspective_defaults(ViewSettings& v, ProgramState& p)
{
    v.ViewKind = VIEW_PERSPECTIVE;
    v.ViewTarget = p.perspective.view_target;
    v.PerspectiveScale = p.perspective.perspective_scale;
    v.RotationCentre = p.rotation_centre;
    v.ViewAngles = {};
    // The eye is kept in the program's display settings, not in the view, so this replaces it for
    // everything that reads them.
    p.display.ViewEye = p.perspective.view_eye;
    // Comes last because it takes the target, eye, scale and angles set above.
    PERSPECTIVE_SETUP(v.ViewTarget, p.display.ViewEye, v.PerspectiveScale, v.PerspectiveTransform, v.ViewAngles);
}

// Fits scale and centre to a drawing area of the given size, by the grid nodes or by the model's
// nodes. The program's store must be set, as it is dereferenced unchecked.
void fit_whole_plane(ViewSettings& v, const ProgramState& p, int width, int height)
{
    const ModelStore& s = *p.store;
    const std::array<float, 2> size{float(width), float(height)};
    // Without grid nodes a fit to them would shrink the model to nothing.
    if (p.display.FitToGridNodes == 1 && s.counts.grid_node_state > 0)
        PLANE_EXTENTS_GRID(v.ViewKind, v.DrawScale, v.DrawCentre, size, s.counts.grid_node_state, s.grid_nodes);
    else
        PLANE_EXTENTS_NODES(v.ViewKind, v.DrawScale, v.DrawCentre, size, s.counts.n_node, s.node_array);
}

void reset_view(ViewSettings& v, ProgramState& p)
{
    // Must come first: it wipes every setting of the view, plane, labels and running rotation
    // included, and would undo the scales and perspective set below.
    v = ViewSettings{};
    v.LoadArrowScale = v.AxisArrowScale = p.perspective.arrow_scale;
    perspective_defaults(v, p);
}

}  // namespace mw::app

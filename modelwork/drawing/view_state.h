// modelwork/drawing/view_state.h, namespace mw
// What the model windows' drawings read besides the store: the settings of
// one window (ModelView, one per window, owned by its view object) and the
// display settings all windows share (DisplaySettings, one per program).
// The view object's commands change them; the drawings only read them,
// except for the perspective transform, which every perspective drawing
// rebuilds first. Defaults are those of a new window and of program start.
#pragma once

#include <array>
#include <string>

#include "display/geometry_types.h"

namespace mw {

// MemberKind runs 1..12 (structure/model/member_code.h); index 0 unused.
inline constexpr int MEMBER_KIND_SLOTS = 13;
// NumberFlags: entries 1..1000, one per group or element number.
inline constexpr int NUMBER_FLAG_COUNT = 1000;

// ViewKind of a window: the perspective and the three plane windows.
enum ViewKindValue : int { VIEW_PERSPECTIVE = 0, VIEW_PLAN = 1, VIEW_ELEVATION_Y = 2, VIEW_ELEVATION_X = 3 };

// PerspectiveItems: the items the perspective wire drawing shows, as the
// perspective items dialog stores them (1 ticked, else 0).
struct PerspectiveItemSet {
    int structure = 1;                      // "構造物表示"
    int same_displacement = 0;              // "変位同一視節点"
    int boundaries = 0;                     // "境界"
    int principal_axes = 0;                 // "主軸方向"
    int rigid_zones = 0;                    // "部材剛域表示"
    int floor_members = 0;                  // "床部材"
    std::array<int, 2> masses{};            // "質量１", "質量２"
    std::array<int, 5> loads{};             // static 1, 2; dynamic 1..3
    int display_kind = 0;                   // 0 all, 1 groups, 2 elements, 3 members without element
    std::array<int, 8> group_numbers{};
    std::array<int, 8> element_numbers{};
    int rigid_floor_group = 0;              // "剛床グループ番号"
    int rigid_floor_on = 0;
    int stress_output = 0;                  // "応力出力部材の表示"
    int joint_solids = 0;                   // "接合部ソリッド表示位置の確認"
    std::array<int, 3> sensors{};           // X, Y, Z
    std::array<int, 4> controllers{};       // AMD, semi-active, active brace, connected
};

// The settings of one window.
struct ModelView {
    int ViewKind = VIEW_PERSPECTIVE;
    int PlaneMode = 0;                      // 0 whole model, 1 storey, 2 Y line, 3 X line
    int PlaneIndex = 0;                     // 1-based plane shown; 0 with PlaneMode 0
    float DrawScale = 1.0f;                 // pixels per model unit
    float TextScale = 1.0f;                 // 1 on screen, the print ratio on paper
    std::array<float, 2> DrawCentre{};      // model (u, v) at the window centre
    int ObliqueOn = 0;
    float ObliqueFactor = 0.0f;             // 0: no oblique offset
    float ObliqueFactorDefault = 0.2f;
    int ObliqueTurn = 1;                    // 1..4
    float LoadArrowScale = 1.0f, AxisArrowScale = 1.0f;
    std::array<int, MEMBER_KIND_SLOTS> MemberKindShown = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int ShowNodeNumbers = 0, ShowMemberNumbers = 0;
    int ElementLabelMode = 0;               // 0 none, 1 element number, 2 element name
    int GridLineDisplay = 0;                // 0 off, 1 on, 2 with the vertical faces (perspective)
    int ShowFigures = 1, ShowNodeSymbols = 0, ShowGridNodes = 0;
    int EditMode = 0;                       // 0..3, the header's edit-mode text
    // The perspective window.
    dyn::disp::Point3 ViewTarget{};
    std::array<float, 3> ViewAngles{};      // a0 roll, a1 tilt, a2 turn
    float PerspectiveScale = 60.0f;
    dyn::disp::Point3 RotationCentre{};
    dyn::disp::ViewTransform PerspectiveTransform{};
    std::array<float, 2> DrawFrameOffset{};
    PerspectiveItemSet PerspectiveItems;
    std::array<int, NUMBER_FLAG_COUNT + 1> NumberFlags{};   // index 1..1000
};

// The display settings shared by all windows.
struct DisplaySettings {
    int LinkedDisplay = 0;
    int LinkedViewKind = 0, LinkedPlaneMode = 0, LinkedPlaneIndex = 0;
    int NumberingMode = 0;                  // 0 none, 1 group display, 2 element display
    int SelectedNumber = 0;
    int GridNodeMode = 0;                   // 1 picking on grid nodes
    int GridDefined = 0;
    int BackgroundScheme = 3;               // 0..3
    int LabelFontSize = 10;
    int NodeCheckItem = 0;                  // 0..12
    dyn::disp::Point3 ViewEye{};            // one eye for every perspective window
    // Largest load component per load case (static 1, 2, dynamic 1..3);
    // 0 suppresses that case's arrows.
    std::array<float, 5> LoadCaseScale = {100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::string CaseTitle;                  // CP932, at most 56 bytes
};

}  // namespace mw

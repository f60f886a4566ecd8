// appkit/logic/structure_drawing.h, namespace appkit
// The full wireframe picture of the drawn step and its member result
// overlays: background, members (plain or coloured by axial force or stress
// level), plastic-state marks, circles of non-dimensional member forces,
// bending-moment and shear-force diagrams on the displaced members, node
// force arrows, and the time caption. Everything is decided here against a
// Canvas; the window strokes it through a memory bitmap.
//
// Only the node displacements are filled by the driver: the velocity and
// acceleration kinds of the displacement setting (1 to 3) find no values
// and draw the nodes unmoved, and the value arrows (arrows 2) have no
// values to draw.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/display_buffers.h"
#include "display/display_model.h"
#include "display/projection.h"

namespace appkit {

// PresentationSettings: what a structure window shows; start values as a
// view is created.
struct PresentationSettings {
    int32_t displacement_direction = 0;   // 0 all, 1 X, 2 Y, 3 Z, 4 none
    int32_t plastic_hinges = 0;           // 1 shown
    int32_t colouring = 0;                // 0 none, 1 axial force, 2 stress level
    int32_t graph_kind = 0;               // 0..12, see DrawMemberResults
    int32_t arrows = 0;                   // 0 none, 1 loads and reactions, 2 node values
    int32_t displacement_kind = 0;        // 0 displacement, 1 velocity, 2, 3 accelerations
    float level_high = 1.0f;              // P(h)
    float level_low = 0.0f;               // P(l)
    int32_t group_display = 0;            // 1: only the groups flagged visible
    std::array<float, 3> origin_offsets{};
    int32_t mass_marks = 0;
    float stress_limit = 0.0f;
    std::vector<int32_t> group_visible;   // by group number, [g - 1]
    // Options of the drawing set that Dynsolve's commands never switch on
    // (the presenters' windows that share these procedures do): support
    // marks at the nodes, local-axis arrows of the frame members.
    int32_t support_marks = 0;
    int32_t member_axes = 0;
};

// The window's own magnifications.
struct WindowMagnifications {
    float arrow = 1.0f, moment = 1.0f, circle = 1.0f, shear = 1.0f, stress = 1.0f, strain = 1.0f;
};

struct StructureScene {
    const dyn::disp::DisplayModel& model;
    const dyn::disp::ViewParameters& view;
    int width = 0, height = 0;
    const DisplaySnapshot& step;
    const PresentationSettings& settings;
    WindowMagnifications magnifications;
    // The program's acceleration, velocity and displacement magnifications.
    std::array<float, 3> program_magnifications{1.0f, 1.0f, 1.0f};
    // Second-row mass flags, one per node (empty: no marks).
    std::span<const int32_t> mass_flags;
};

// Pens of the drawings. The plain members are a light blue that reads on
// the near-black background (a dark blue there is barely seen); on paper
// the print palette darkens it in its own hue.
inline constexpr ui::Colour MEMBER_BLUE = ui::rgb(110, 170, 255);
inline constexpr ui::Colour COLOURED_MEMBER_BLUE = ui::rgb(0, 0, 255);
inline constexpr ui::Colour GRAPH_CIRCLE_BLUE = ui::rgb(0, 0, 220);

// Whether a member (1..M) is drawn under the group settings.
bool member_considered(const dyn::disp::DisplayModel& model, const PresentationSettings& s, int member);

// The window positions of the nodes of the drawn step (2 per node), moved by
// the displacement magnification along the chosen direction.
std::vector<float> project_step_nodes(const StructureScene& scene);

// CDynsolveView::DrawStructureWireframe: the whole picture.
void DrawStructureWireframe(Canvas& c, const StructureScene& scene);

// The procedures it is made of, on the projected positions `xy`.
void FillStructureBackground(Canvas& c, const StructureScene& scene);
void DrawFrameMembers(Canvas& c, const StructureScene& scene, std::span<const float> xy);
void DrawColouredMembers(Canvas& c, const StructureScene& scene, std::span<const float> xy);
void DrawHingeMarks(Canvas& c, const StructureScene& scene, std::span<const float> xy);
void DrawMemberResults(Canvas& c, const StructureScene& scene, std::span<const float> xy);
// Node force arrow of node a (from 0), component t (0 x, 1 y, 2 z).
void DrawNodeForceArrow(Canvas& c, const StructureScene& scene, int a, int t);

// The undeformed model before the first chunk and while the view is
// dragged: background, then every display member as one line (white, the
// control-device members red), no results and no caption; only one
// projection and one line per member, so a drag stays quick.
void PaintStructureWindowBuffered(Canvas& c, const StructureScene& scene);
// The undeformed positions of the nodes (2 per node) and the plain lines.
std::vector<float> project_undeformed_nodes(const StructureScene& scene);
void DrawPlainFrame(Canvas& c, const StructureScene& scene, std::span<const float> xy);

// Support marks (support_marks 1), red 2-pixel pen about the node's
// truncated position (x, y): code 1 a square (x +- 5, y +- 5) from its
// top-left corner clockwise, 2 a triangle (x, y - 5), (x - 5, y + 5),
// (x + 5, y + 5), 3 the triangle with a bar at y + 8, 4 with bars at y + 8
// and y + 11, 5 a yellow circle of radius 5; other codes nothing.
void DrawSupports(Canvas& c, const StructureScene& scene, std::span<const float> xy);
// The local-axis arrows of member i (from 0) at its midpoint, length 10
// times the arrow magnification: x red, y blue, z green, each a shaft to
// the tip with one barb on each side.
void DrawMemberAxes(Canvas& c, const StructureScene& scene, int i);
// The picture of a pick: the frame members (white on a coloured
// background, else blue; only the visible groups under the group display),
// then with the red 2-pixel pen a circle of radius 5 at node `node` when
// the node is wanted, else the line of member `member`. `xy` are the
// undeformed positions the pick projected.
void DrawPickedMember(Canvas& c, const StructureScene& scene, std::span<const float> xy, int member, int node,
                      bool node_wanted);

}  // namespace appkit

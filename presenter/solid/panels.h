// presenter/solid/panels.h, namespace dynview
// Joints, walls with their openings and plastic marks, and floor slabs of
// the solid scenes, undeformed or moved by node values (a mode shape or the
// values of the current step) times a magnification. The vertices come
// from the display model's wall and floor routines; the faces go out
// through the kit's panel painters, each object after its material.
// The walls, slabs and nodes are the caller's already filtered by the cut
// and the member groups.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/solid_painters.h"
#include "display/geometry_types.h"

namespace dynview {

using dyn::disp::Point3;

struct WallInput {
    std::array<std::int32_t, 4> corners{};   // nodes (1-based): bottom 1, 2; 3 above 1, 4 above 2
    std::array<float, 9> axes{};
    std::int32_t opening_group = 0;          // 1-based, 0 none
    std::int32_t end_i = 0, end_j = 0;       // the member's end nodes (1-based)
    int hinge_class = 0;
    std::span<const std::int32_t> hinge_states;   // per position at the current step
};

struct OpeningGroup {
    std::int32_t first = 1, count = 0, reference_node = 0;   // 1-based
    float width = 0, height = 0, cosine = 1, sine = 0;
};

struct Opening {
    std::array<float, 4> rectangle{};        // x0, y0, width, height in the wall plane
    std::array<Point3, 4> corners{};         // offsets from the reference node
};

struct SlabInput {
    std::int32_t first = 0, count = 0;       // node-list entries before the first, node count
    std::int32_t state = 1;                  // -1 not drawn
    float thickness = 0, level = 0;
};

struct PanelSceneInput {
    std::span<const float> node_xyz;           // 3 per node
    std::span<const std::int32_t> node_shown;  // 1 = a joint; empty: every node
    std::span<const float> node_values;        // 3 per node at the state drawn; empty: undeformed
    float magnification = 1.0f;
    // 0 all components, 1 x only, 2 y only, 3 z only, 4 none. Joints, walls
    // and slabs follow it alike, so that a wall stays on its joints.
    int direction = 0;
    Point3 centre{};
    float scale = 1.0f;
    dyn::disp::RowMatrix view{};
    int draw_type = 0;
    float section_scale = 1.0f;
    float joint_radius = 0.0f;                 // model units; 0 draws 20
    std::span<const WallInput> walls;
    std::span<const OpeningGroup> groups;
    std::span<const Opening> openings;
    bool show_plastic = false;
    std::span<const SlabInput> slabs;
    std::span<const std::int32_t> floor_nodes;
};

// Buffers of the drawers, kept between frames.
struct PanelWork {
    std::vector<float> values;   // the node values after the direction filter
    std::vector<float> points;
};

// A value triple with the components the direction code drops set to 0.
Point3 filter_direction(const Point3& v, int direction);

// Joint spheres of radius scale x R at the shown nodes (DRAW_KIND_JOINT).
void DrawSolidJoints(appkit::SolidEmitter& e, const PanelSceneInput& in, PanelWork& work);

// Each wall: its openings first (DRAW_KIND_WALL_OPENING, flat quadrilaterals
// at their corners interpolated from the wall's), then the panel
// (DRAW_KIND_WALL); with plastic marks on and node values given, a mark per
// plastic hinge position in the material of its state: the cross mark for
// position 1, the edge marks near end i (position 0) or end j (2 on).
void DrawSolidWalls(appkit::SolidEmitter& e, const PanelSceneInput& in, PanelWork& work);

// Floor slabs not marked -1 (DRAW_KIND_FLOOR). A slab whose node list leaves
// the tables is skipped (the display log names it).
void DrawSolidFloors(appkit::SolidEmitter& e, const PanelSceneInput& in, PanelWork& work);

}  // namespace dynview

// modelwork/members/spandrel_walls.h, namespace mw
// The walls attached to an RC beam section: a spandrel wall (腰壁), a
// hanging wall (垂れ壁) or both, their position along the beam, and per
// wall its size, bar material, bars, arrangement and pitch, as the
// spandrel-wall dialog checks them on OK.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace mw {

struct AttachedWall {
    int material = -1, vertical = -1, horizontal = -1, arrangement = -1;   // list rows, -1 none
    float pitch = 0, thickness = 0, length = 0, height = 0;
};

struct SpandrelWalls {
    int kind = 0;       // 1 spandrel, 2 hanging, 3 both; 0 none
    int position = 0;   // 1 left end, 2 centre, 3 right end; 0 none
    std::array<AttachedWall, 2> wall;   // 0 the spandrel, 1 the hanging wall
};

// The bar tables by bar kind (1 deformed, 2 round; row 0 the heading,
// column 1 the name, column 3 one bar's area) and the material rows
// (column 1 the name, column 9 the bar kind).
struct SpandrelTables {
    std::vector<std::vector<std::string>> materials;
    std::array<std::vector<std::vector<std::string>>, 2> bars;
};

// The bar names a material's bar kind lists; none for another kind.
std::vector<std::string> spandrel_bar_names(const SpandrelTables& t, int material);

// OK's checks in their order (the spandrel first, then the hanging wall,
// only the walls chosen). The message and the control to focus, empty on
// success; `areas` (spandrel vertical, hanging vertical, spandrel
// horizontal, hanging horizontal) takes the area of each bar that passed.
struct SpandrelCheck {
    std::string message;
    int focus = 0;
};
SpandrelCheck check_spandrel_walls(const SpandrelWalls& w, const SpandrelTables& t, std::array<float, 4>& areas);

// The area of a wall's horizontal bars over its height: its bar count by
// the arrangement (single: the height over the pitch rounded up; staggered:
// over half the pitch rounded up; double: twice the height over the pitch
// cut, and 2 more when that leaves a remainder) times one bar's area.
// 0 for a pitch of 0 or less.
float spandrel_horizontal_area(const AttachedWall& w, float one_bar);

// What the RC page keeps of its walls for the RC springs: the walls as the
// wall dialog confirmed them, one vertical and one horizontal bar's area
// per wall (spandrel, hanging) and the horizontal bars' total area per
// wall; kind 0 for a beam without walls.
struct SpandrelWallData {
    SpandrelWalls walls;
    std::array<float, 2> vertical_bar{}, horizontal_bar{}, horizontal_area{};
};

}  // namespace mw

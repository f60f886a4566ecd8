// shearmodel/app/logic/structure_picture.h, namespace sm::app
// The structure window of the builder: the generated model as the window's
// view projects it (builderkit/app/logic/structure_view.h); story springs
// blue, Maxwell dampers red beside them, nodes as small circles, level
// names at the left of a node of their level. Picking: the nearest node,
// and the member with the nearest mid-point.
#pragma once

#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/app/logic/structure_view.h"
#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"

namespace sm::app {

// The view a window opens with over the drawn (centred) coordinates of
// nodes 1..nNodes (open_structure_view): the case's view, or with none
// the oblique one fitted to the model in width x height.
StructureView shear_view(const BuilderModel& m, const std::array<float, 3>& eye, const std::array<float, 3>& target,
                         float angle, int width, int height);

// The window (or paper) positions of nodes 1..nNodes (index node - 1)
// through `map`.
std::vector<ScreenPoint> project_nodes(const BuilderModel& m, const PictureMap& map);

inline constexpr ui::Colour SPRING_BLUE = ui::rgb(0, 0, 200);
inline constexpr ui::Colour DAMPER_RED = ui::rgb(200, 0, 0);
inline constexpr int DAMPER_OFFSET = 6;   // pixels a damper stands beside its spring

// The node a level's name stands beside: the lowest-numbered node at the
// level's height, the lowest node's height plus the storey heights below
// it (within 1 cm); 0 for a level no node stands at. In a shear model that
// is the first frame's node of the level; in a converted frame, whose base
// nodes come first, the node of the first grid point at that level.
int level_node(const BuilderModel& m, const ShearModelInput& in, int level);

// The picture on the window of `map`: the background, members, nodes and
// level names (each at the left of its level_node); a model without nodes
// leaves the background only.
void draw_structure(appkit::Canvas& c, const BuilderModel& m, const ShearModelInput& in, const PictureMap& map,
                    ui::Colour background = ui::rgb(255, 255, 255));

// The mark of a pick on the picture: a red circle of radius 5 round the
// node (mode 1) or the member drawn red 2 pixels wide (mode 0).
void draw_pick(appkit::Canvas& c, const BuilderModel& m, const PictureMap& map, int mode, int picked);

// The node (mode 1) or member (mode 0) nearest to the point (x, y)
// (PICK_NEAREST_NODE_MEMBER, a damper's mid-point beside its spring's); 0
// when the model has none, so that a click in an empty window picks
// nothing.
int pick(const BuilderModel& m, const PictureMap& map, int x, int y, int mode);

}  // namespace sm::app

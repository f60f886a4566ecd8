// shearmodel/app/logic/structure_picture.h, namespace sm::app
// The structure window of the builder: the generated model in elevation,
// looking along the frames (the frames side by side, the stories up), fitted
// into the client area; story springs blue, Maxwell dampers red beside
// them, nodes as small circles, level names at the left of the first frame.
// Picking: the nearest node, and the member with the nearest mid-point.
#pragma once

#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"

namespace sm::app {

// The elevation's window positions of nodes 1..nNodes (index node - 1) in a
// client area of width x height: the horizontal axis is y for direction 0
// and x otherwise, the vertical axis z (up); a margin of 40 pixels.
std::vector<ScreenPoint> project_nodes(const BuilderModel& m, int analysisDirection, int width, int height);

inline constexpr ui::Colour SPRING_BLUE = ui::rgb(0, 0, 200);
inline constexpr ui::Colour DAMPER_RED = ui::rgb(200, 0, 0);
inline constexpr int DAMPER_OFFSET = 6;   // pixels a damper stands beside its spring

// The picture: the background, members, nodes and level names; a model
// without nodes leaves the background only.
void draw_structure(appkit::Canvas& c, const BuilderModel& m, const ShearModelInput& in, int width, int height,
                    ui::Colour background = ui::rgb(255, 255, 255));

// The mark of a pick on the picture: a red circle of radius 5 round the
// node (mode 1) or the member drawn red 2 pixels wide (mode 0).
void draw_pick(appkit::Canvas& c, const BuilderModel& m, int analysisDirection, int width, int height, int mode,
               int picked);

// The node (mode 1) or member (mode 0) nearest to the point (x, y); 0 when
// the model has none, so that a click in an empty window picks nothing.
int pick(const BuilderModel& m, int analysisDirection, int width, int height, int x, int y, int mode);

}  // namespace sm::app

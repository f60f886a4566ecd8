// builderkit/app/logic/structure_view.h, namespace sm::app
// The projected picture of a builder's structure window, in Shearmodel and
// Planemodel alike: the window's view (eye, turn angles, scale and the
// model point drawn at the window's centre) through the display's
// perspective kernels, as the presenters' structure windows project theirs;
// the left-button drags that turn, zoom and scale it; the mapping of model
// points onto the window and onto paper; and the pick of the node and the
// member nearest to the mouse. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/structure_mouse.h"
#include "builderkit/app/logic/builder_window.h"
#include "display/projection.h"

namespace sm::app {

using ModelPoint = std::array<float, 3>;

// One structure window's view. `target` is the point a drag builds the
// projection towards again, `reference` the scale the scale drag is a
// fraction of, `centre` the model point the view opened on.
struct StructureView {
    dyn::disp::ViewParameters view;
    dyn::disp::Point3 target{};
    float reference = 60.0f;
    ModelPoint centre{};
    appkit::StructureDrag drag;
};

// The view a structure window opens with, and that Structure Window gives
// it again, over the points `nodes` it shows: the perspective control
// data's eye, target and view angle (the scale); for a case that names no
// view (eye on the target) the eye far out on an oblique line through the
// centre of the nodes' box, that centre drawn at the window's centre and a
// scale that fits the box into width x height (appkit::box_fitted_view),
// so that frames side by side, and a frame in any plane, stand apart.
StructureView open_structure_view(std::span<const ModelPoint> nodes, const std::array<float, 3>& eye,
                                  const std::array<float, 3>& target, float angle, int width, int height);

// The graph origin of Properties of Window: per axis the offset where the
// origin choice is not 0, otherwise the point the view opened on.
void set_graph_origin(StructureView& v, const std::array<int, 3>& choices, const std::array<float, 3>& offsets);

// The left button on a structure window: a press starts a drag, with Shift
// one that turns the view (0.01 radian per pixel), with Ctrl one that
// zooms (the turn about the depth axis, 0.02 per pixel; Ctrl decides when
// both are held), else one that scales (0.002 of the reference scale per
// pixel); each move of a drag changes the view by the previous minus the
// current position (true: the picture changed); the release ends it.
void begin_view_drag(StructureView& v, unsigned keys, int x, int y);
bool drag_view_to(StructureView& v, int x, int y);
bool end_view_drag(StructureView& v);

// The status text of the mouse at (x, y), shown in the status bar's second
// pane at every move: "x = %d  y = %d".
std::string cursor_text(int x, int y);
inline constexpr int CURSOR_PANE = 1;

// How model points reach the drawing: projected by the view into a client
// area of width x height, then on paper scaled by `scale` from the print
// frame's top left (left, top); on the window scale 1 from (0, 0).
struct PictureMap {
    dyn::disp::ViewTransform transform{};
    dyn::disp::Point3 origin{};
    int width = 0, height = 0;
    float scale = 1.0f;
    float left = 0.0f, top = 0.0f;
    ScreenPoint at(const ModelPoint& p) const;
};
PictureMap window_map(const StructureView& v, int width, int height);
// The window's picture `window` on paper, scaled by s, its top left at
// (left, top).
PictureMap paper_map(const PictureMap& window, float s, int left, int top);
// The points of nodes 1..n (index node - 1) through `map`.
std::vector<ScreenPoint> map_points(const PictureMap& map, std::span<const ModelPoint> nodes);

// PICK_NEAREST_NODE_MEMBER  Over the drawn points of the nodes (index
// node - 1): the node nearest to (x, y) and the member whose mid-point
// (of its end nodes' points, moved `shift_x(member)` pixels across) is
// nearest, by squared window distance below 1e6 (1000 pixels), the lower
// number on a tie. Nodes for which `node_shown` is false, and members
// with an end node outside the points or not shown, take no part. When
// none is that near the first that takes part is picked; 0 when none
// takes part (an empty window picks nothing).
struct NodeMemberPick {
    int node = 0, member = 0;
};
NodeMemberPick PICK_NEAREST_NODE_MEMBER(std::span<const ScreenPoint> points,
                                        std::span<const std::array<std::int32_t, 2>> member_nodes, int x, int y,
                                        const std::function<bool(int)>& node_shown = {},
                                        const std::function<float(int)>& shift_x = {});

// The mark of a pick over the picture, in the red 2-pixel pen: a circle of
// radius 5 round node `picked` (node_wanted), else the line of member
// `picked` (moved `shift_x(member)` pixels across); nothing for a number
// outside the points or the members.
void draw_pick_mark(appkit::Canvas& c, std::span<const ScreenPoint> points,
                    std::span<const std::array<std::int32_t, 2>> member_nodes, int picked, bool node_wanted,
                    const std::function<float(int)>& shift_x = {});

// CDynviewView::DrawHighlightedMember  Every member whose two end nodes are
// shown as a 1-pixel line RGB(0, 0, 200) (white when `stress_colour`),
// then the mark of `picked` over them (draw_pick_mark).
void DrawHighlightedMember(appkit::Canvas& c, std::span<const ScreenPoint> points,
                           std::span<const std::array<std::int32_t, 2>> member_nodes, int picked, bool node_wanted,
                           const std::function<bool(int)>& node_shown = {}, bool stress_colour = false);

}  // namespace sm::app

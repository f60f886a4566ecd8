// modelwork/drawing/window_drawing.h, namespace mw
// The line drawings of the model windows on the kit's canvas: the plan and
// the two elevations (one storey or grid-line plane, or the whole model),
// the perspective wire frame, and behind them the grid system and its grid
// nodes. Each paint rewrites the members' display marks (word 8) and the
// nodes' window coordinates (words 47, 48) through the plane and
// perspective kernels, so that after it they describe the window drawn
// last: the picking of the view relies on that.
//
// The view object's paint calls paint_model_window with its own settings
// and the client size, inside its off-screen bitmap (appkit's
// paint_through_bitmap), and takes the returned text as the window title.
#pragma once

#include <string>

#include "appkit/logic/canvas.h"
#include "modelwork/drawing/view_state.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dc.h"

namespace mw {

// One drawing: the model, the window's settings, the shared settings and
// the client size in pixels. `linked` draws the redraw of a linked step
// (the windows follow the plane another window stepped to): members and
// nodes on the linked plane in red.
struct WindowScene {
    ModelStore& store;
    ModelView& view;
    const DisplaySettings& display;
    int width = 0, height = 0;
    bool linked = false;
};

// The whole screen picture of a window by its ViewKind (0 perspective, 1
// plan, 2 Y elevation, 3 X elevation); the window title it shows.
std::string paint_model_window(appkit::Canvas& canvas, const WindowScene& scene);

// The plane windows (ViewKind 1..3): background, header, grid lines, grid
// nodes, node symbols and members. The title.
std::string paint_plane_window(appkit::Canvas& canvas, const WindowScene& scene);

// The perspective window (ViewKind 0): background, grid and the wire frame
// with the items of PerspectiveItems. The title.
std::string paint_perspective_window(appkit::Canvas& canvas, const WindowScene& scene);

// BuildViewTitle  " " and the name of a window type (0 new window, 1
// perspective, 2 plan, 3 Y elevation, 4 X elevation), CP932.
std::string BuildViewTitle(int window_type);

// The plane label of the header: "[label]" of the shown storey or line
// ("全部材" for the whole model), with the selected group or element number
// when the windows show one. CP932.
std::string plane_label_text(const ModelStore& store, const ModelView& view, const DisplaySettings& display);

// The background of a window kind under a background scheme (0..3).
ui::Colour background_colour(int scheme, int view_kind);

// The fonts of the labels and of the header: "ＭＳ　Ｐゴシック", weight 400,
// Shift-JIS, of the given height.
ui::Font label_font(int height);

}  // namespace mw

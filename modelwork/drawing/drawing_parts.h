// modelwork/drawing/drawing_parts.h, namespace mw::parts
// The pieces the screen paints and the printed drawings share: one pass of
// a plane window's drawing about a centre with its fonts, and the
// perspective wire frame mapped into a frame by a ratio. The screen draws
// them at scale 1 about the client centre, the paper scaled into the print
// frame. Used by window_drawing.cpp and print_page.cpp only.
#pragma once

#include <string>
#include <string_view>

#include "appkit/logic/canvas.h"
#include "modelwork/drawing/view_state.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dc.h"

namespace mw::parts {

struct PlanePass {
    appkit::Canvas& canvas;
    ModelStore& store;
    const ModelView& view;
    const DisplaySettings& display;
    int cx = 0, cy = 0;        // the drawing centre
    ui::Font label;            // LabelFont of the moment
    // The window (or the printed frame) the labels of the straight grid
    // lines stay inside; an empty box holds them nowhere.
    ui::Rect bounds{};
    // The foot of the heading a window writes along its top edge (0: none):
    // the label of a level in the window stands below it.
    int heading_foot = 0;
};

// Marks the members for an ordinary drawing or a linked redraw.
void mark_members(ModelStore& store, const ModelView& view, const DisplaySettings& display, bool linked);
// A font of the pages and labels: weight 400, Shift-JIS, pitch and family 0x30.
ui::Font jis_font(const char* face, int height);

// Marks the members (linked or not) and projects the nodes about the centre.
void mark_and_project_plane(PlanePass& p, bool linked);
void draw_grid_lines(PlanePass& p);
void draw_grid_nodes(PlanePass& p);
void draw_node_symbols(PlanePass& p, bool linked);
void draw_plane_members(PlanePass& p);

// The perspective wire frame: projection about the frame (0, width, 0,
// height), every projected point then mapped by x ratio + left, y ratio +
// top (1, 0, 0 on the screen). `paper` leaves out what the paper does not
// show (sensors, control devices, joint solids, the stress-output overlay)
// and adds the local z arrows.
struct PerspectivePass {
    appkit::Canvas& canvas;
    ModelStore& store;
    ModelView& view;
    const DisplaySettings& display;
    int width = 0, height = 0;
    float ratio = 1.0f;
    int left = 0, top = 0;
    bool paper = false;
    bool linked = false;
    ui::Font label;
};
void draw_perspective_grid(PerspectivePass& p);
void draw_perspective_scene(PerspectivePass& p);

// A window coordinate truncated to a pixel, as the device takes it. A
// point projected far off the window (the perspective's far factor) stays
// far off instead of overflowing the integer; NaN gives 0.
inline int pixel(float v)
{
    if (!(v == v)) return 0;
    // Room left for the offsets and sizes added to a pixel.
    if (v > 1e9f) return 1000000000;
    if (v < -1e9f) return -1000000000;
    return static_cast<int>(v);
}

// The box a label of `font` written at (left, top) takes, taken
// generously: the canvas measures no text, so a byte is 2/3 of the font
// height wide (a double-byte character two bytes), the line 5/4 of it high.
inline ui::Rect label_box(const ui::Font& font, int left, int top, std::string_view text)
{
    const int h = font.height < 0 ? -font.height : font.height;
    return {left, top, left + (2 * h * static_cast<int>(text.size()) + 2) / 3, top + h + (h + 3) / 4};
}

// Label numbers: "%2d" below 100, "%3d" to 999, "%5d" from 1000.
std::string label_number(int n);
// A fixed text field up to its first NUL, trailing blanks dropped.
std::string_view field_text(const char* field, std::size_t width);

}  // namespace mw::parts

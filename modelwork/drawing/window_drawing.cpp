/*
 * Paints one model window as a fixed series of passes and returns its title. The view kind picks
 * the plane or the perspective painter, which packs the scene into a pass object, fills the
 * background and hands that object to the drawing parts in back-to-front order. Fonts, background
 * colours and label texts come from small helpers that depend only on their arguments, so the
 * heading and the fill agree on the ground colour.
 */
#include "modelwork/drawing/window_drawing.h"

#include <cstdio>

#include "modelwork/drawing/drawing_parts.h"

namespace mw {

namespace {

constexpr ui::Colour BLACK = ui::rgb(0, 0, 0), RED = ui::rgb(255, 0, 0), HEADER_BLUE = ui::rgb(0, 0, 150);

void fill_background(appkit::Canvas& c, const WindowScene& scene)
{
    c.fill(0, 0, scene.width, scene.height, background_colour(scene.display.BackgroundScheme, scene.view.ViewKind));
}

// The heading's line: its texts written at this height in a font 10 high.
constexpr int HEADING_TOP = 5, HEADING_FONT = 10;

// DrawViewHeader: what the mouse works on, the edit mode and the plane
// label; in the two delete modes the mode and the label are red. A plane
// window writes it over its drawing, each text on the window's own ground:
// a grid fitted to a small window runs its top level under the heading,
// and a grid node's diamond across "[Y1]" read as "[X1]".
void draw_header(appkit::Canvas& c, const WindowScene& scene, int x)
{
    const ui::Font small = label_font(HEADING_FONT);
    const ui::Colour ground = background_colour(scene.display.BackgroundScheme, scene.view.ViewKind);
    // The two right-hand texts share one anchor: in a window 600 wide x is 500, so this one starts
    // at 460 and the edit mode at 500.
    c.text(x - 40, HEADING_TOP, scene.display.GridNodeMode == 1 ? "通り芯：" : "実節点：", small, HEADER_BLUE,
           ground, true);
    static const char* const modes[] = {"2節点による設定", "集団による設定", "1点で節点・部材消去",
                                        "集団で節点・部材消去"};
    const int mode = scene.view.EditMode;
    const ui::Colour colour = mode == 2 || mode == 3 ? RED : BLACK;
    // An edit mode outside 0..3 writes no mode text, which also keeps the index within modes; the
    // plane label still appears, in black.
    if (mode >= 0 && mode <= 3) c.text(x, HEADING_TOP, modes[mode], small, colour, ground, true);
    c.text(20, HEADING_TOP, plane_label_text(scene.store, scene.view, scene.display), small, colour, ground,
           true);
}

// Title types run one above view kinds, since type 0 is the new window: kind 2 gives type 3, and a
// kind outside 0..3 gives 0.
int window_type_of(int view_kind) { return view_kind >= 0 && view_kind <= 3 ? view_kind + 1 : 0; }

}  // namespace

ui::Font label_font(int height)
{
    return parts::jis_font("ＭＳ　Ｐゴシック", height);
}

ui::Colour background_colour(int scheme, int view_kind)
{
    switch (scheme) {
    // Only scheme 0 tells the perspective from the plane windows; an unknown scheme falls to the
    // colour of scheme 3.
    case 0: return view_kind == 0 ? ui::rgb(200, 220, 250) : ui::rgb(255, 255, 255);
    case 1: return ui::rgb(210, 230, 250);
    case 2: return ui::rgb(240, 235, 153);
    default: return ui::rgb(230, 230, 180);
    }
}

std::string BuildViewTitle(int window_type)
{
    static const char* const names[] = {"  New Window", "  骨組透視図", "  骨組平面図", "  立面軸組図（Ｙ面）",
                                        "  立面軸組図（Ｘ面）"};
    return std::string(" ") + names[window_type >= 0 && window_type <= 4 ? window_type : 0];
}

std::string plane_label_text(const ModelStore& store, const ModelView& view, const DisplaySettings& display)
{
    std::string plane;
    if (view.PlaneIndex == 0) {
        plane = "全部材";
    } else {
        std::string_view label;
        const std::size_t k = std::size_t(view.PlaneIndex - 1);
        // A negative index wraps to a huge k above, so this test and the size tests come before
        // any lookup. An index without a record shows as "[]".
        if (view.PlaneIndex > 0) {
            if (view.ViewKind == 2 && k < store.grid_y_lines.size())
                label = parts::field_text(store.grid_y_lines[k].label, 4);
            else if (view.ViewKind == 3 && k < store.grid_x_lines.size())
                label = parts::field_text(store.grid_x_lines[k].label, 4);
            else if (view.ViewKind != 2 && view.ViewKind != 3 && k < store.storey_table.size())
                label = parts::field_text(store.storey_table[k].level_label, 4);
        }
        plane = "[" + std::string(label) + "]";
    }
    // Stays empty when no numbering is on. The width of 4 pads short numbers, so group 12 reads
    // ":n_group:[  12]"; the longest int still fits the 32 bytes.
    char number[32] = "";
    if (display.NumberingMode == 1) std::snprintf(number, sizeof number, ":n_group:[%4d]", display.SelectedNumber);
    else if (display.NumberingMode == 2) std::snprintf(number, sizeof number, ":n_element:[%4d]", display.SelectedNumber);
    return plane + number;
}

std::string paint_plane_window(appkit::Canvas& canvas, const WindowScene& scene)
{
    // The last value is the lower edge of the heading's line, measured with an empty text because
    // only the box's bottom is used.
    parts::PlanePass p{canvas, scene.store, scene.view, scene.display, scene.width / 2, scene.height / 2,
                       label_font(scene.display.LabelFontSize), {0, 0, scene.width, scene.height},
                       parts::label_box(label_font(HEADING_FONT), 0, HEADING_TOP, "").bottom};
    // Comes before the drawing steps, so that they use marks and window coordinates of this window
    // and not of the one painted last.
    parts::mark_and_project_plane(p, scene.linked);
    fill_background(canvas, scene);
    parts::draw_grid_lines(p);
    parts::draw_grid_nodes(p);
    parts::draw_node_symbols(p, scene.linked);
    parts::draw_plane_members(p);
    draw_header(canvas, scene, scene.width - 100);
    return BuildViewTitle(window_type_of(scene.view.ViewKind));
}

std::string paint_perspective_window(appkit::Canvas& canvas, const WindowScene& scene)
{
    parts::PerspectivePass p{canvas, scene.store, scene.view, scene.display, scene.width, scene.height,
                             1.0f, 0, 0, false, scene.linked, label_font(scene.display.LabelFontSize)};
    fill_background(canvas, scene);
    parts::draw_perspective_grid(p);
    parts::draw_perspective_scene(p);
    return BuildViewTitle(1);
}

std::string paint_model_window(appkit::Canvas& canvas, const WindowScene& scene)
{
    // Every kind other than 0 goes to the plane painter, even one out of range, which then gets
    // the new-window title.
    if (scene.view.ViewKind == 0) return paint_perspective_window(canvas, scene);
    return paint_plane_window(canvas, scene);
}

}  // namespace mw

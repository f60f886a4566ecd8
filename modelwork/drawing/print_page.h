// modelwork/drawing/print_page.h, namespace mw
// A model window on paper: one page with margins, a title block (the case
// title, the date and the system's name), an empty comment box at the foot,
// and in the page area between them the window's drawing, scaled so that
// the client area fits: the plan and elevations through the plane drawing,
// the perspective through the wire frame, both framed and clipped. The
// window's own settings are not changed (the drawing works on a copy); the
// store's display marks and window coordinates are those of the paper
// afterwards, as after any drawing, until the window paints again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "appkit/logic/canvas.h"
#include "display/geometry_types.h"
#include "modelwork/drawing/window_drawing.h"
#include "platform/ui/dc.h"

namespace mw {

// The page of OnPrint, from the print rectangle (L0, T0, R0, B0) in device
// units: band height b = H / 20 (H / 18 on a landscape page, B0 < R0),
// w = (R0 - L0) / 20, margins L = L0 + 1.5 w, R = R0 - w / 2, T = T0 + b / 2,
// B = B0 - b / 2, the text unit U = (R - L) / 58, and the page area left
// for the drawing (L + w, T + b, R - w, B - 2 b).
struct PageLayout {
    int L0 = 0, T0 = 0, R0 = 0, B0 = 0;
    int band = 0, w = 0;
    int L = 0, T = 0, R = 0, B = 0, W = 0, unit = 0;
    bool landscape = false;
    ui::Rect area;                 // PageArea: left, top, right, bottom
    int title_x = 0, title_y = 0;  // where the drawing writes its title
};
PageLayout page_layout(const ui::Rect& print_rect);

// FitDrawingScale  The print ratio of a client area cw x ch on a page area
// W x H: the smaller of 1.1 W / cw and 0.9 H / ch (a zero client size
// gives 1 for its term). `frame` becomes the client rectangle scaled by
// the ratio, centred horizontally on the page area and 0.07 H below its top.
float FitDrawingScale(const int& W, const int& H, const int& cw, const int& ch, const ui::Rect& page_area,
                      dyn::disp::DrawRect& frame);

// The page fonts of a text unit U: the title font ("ＭＳ　明朝", U), the
// small title font (int(0.6 U)) and the text font ("Times New Roman",
// int(0.8 U)).
ui::Font page_title_font(int unit);
ui::Font page_small_title_font(int unit);
ui::Font page_text_font(int unit);

// The drawing title the print writes at the title position (CP932).
std::string print_drawing_title(int view_kind);

// print_page_frame  The page without a drawing: binding mark, page frame,
// title block with the system's mark (a small braced frame) in its logo
// box, the case title (up to its first NUL, at most 56 bytes)
// and the date, and the comment box; the layout, whose `area` a window's
// picture then fills (the solid window prints its picture there).
PageLayout print_page_frame(appkit::Canvas& canvas, const ui::Rect& print_rect, const std::string& case_title,
                            std::string_view date);

// print_solid_page  The page of a perspective window in solid display: the
// page without a drawing, the title "      骨組の立体ソリッド図" (in the small
// title font when the drawing area is wider than high), and the frame the
// window's client size fits into on the page, which `picture` fills with
// the window's solid picture before the frame's black line is drawn round
// it. Returns that frame.
dyn::disp::DrawRect print_solid_page(appkit::Canvas& canvas, const ui::Rect& print_rect, const std::string& case_title,
                                     std::string_view date, int client_width, int client_height,
                                     const std::function<void(const dyn::disp::DrawRect&)>& picture);

// print_model_page  The whole page of the window of `scene` (its width and
// height are the window's client size) on a canvas whose device rectangle
// is `print_rect`; `date` is the date text of the title block ("%Y/%m/%d").
void print_model_page(appkit::Canvas& canvas, const WindowScene& scene, const ui::Rect& print_rect,
                      std::string_view date);

}  // namespace mw

/*
 * Turns a print rectangle into one PageLayout and places everything on the page from it: first the
 * title block and boxes, then a frame fitted to the window's client size, then the picture inside
 * that frame. print_model_page and print_solid_page both start with print_page_frame and both get
 * their frame from FitDrawingScale, so the two kinds of page share one geometry. The code keeps
 * nothing between calls, but the canvas carries pen and clip settings from one step to the next.
 */
#include "modelwork/drawing/print_page.h"

#include <algorithm>
#include <cstring>

#include "modelwork/drawing/drawing_parts.h"

namespace mw {

namespace {

constexpr ui::Colour BLACK = ui::rgb(0, 0, 0), WHITE = ui::rgb(255, 255, 255);

// Cuts toward zero, so 37.9 gives 37. Unqualified calls in this file find this int version, not
// the library function that returns a floating value.
int trunc(double v) { return static_cast<int>(v); }

void rectangle(appkit::Canvas& c, int l, int t, int r, int b)
{
    c.line(l, t, r, t);
    c.line(r, t, r, b);
    c.line(r, b, l, b);
    c.line(l, b, l, t);
}

// The system's mark in the b x b logo box at (l, t): a one-bay portal on
// its ground line with a cross brace, a fifth of the box clear all round.
void draw_logo(appkit::Canvas& c, int l, int t, int b)
{
    // With b = 77, m is 15: the posts stand at l + 15 and l + 62, and the ground line runs m / 2 =
    // 7 beyond each.
    const int m = b / 5, x0 = l + m, x1 = l + b - m, y0 = t + m, y1 = t + b - m;
    c.line(x0 - m / 2, y1, x1 + m / 2, y1);
    c.line(x0, y1, x0, y0);
    c.line(x1, y1, x1, y0);
    c.line(x0, y0, x1, y0);
    c.line(x0, y1, x1, y0);
    c.line(x1, y1, x0, y0);
}

// The title block, binding mark and comment box of OnPrint.
void draw_page(appkit::Canvas& c, const PageLayout& p, const std::string& case_title, std::string_view date)
{
    c.pen(BLACK, 1);
    const int mid = (p.T0 + p.B0) / 2;
    // The binding mark ends at L0 + w / 2, clear of the page frame, which starts at L0 + 1.5 w.
    c.line(p.L0, mid, p.L0 + p.w / 2, mid);
    // The unit follows the page width and the band its height, so a landscape page needs the
    // smaller font. On 2000 x 1400 the unit is 31 and half a band about 38: text starting 15 down
    // at size 31 would reach 46, at size 18 only 33.
    const ui::Font font = p.landscape ? page_small_title_font(p.unit) : page_title_font(p.unit);
    const int b = p.band, W = p.W, U = p.unit;
    rectangle(c, p.L, p.T, p.R, p.B);
    rectangle(c, p.L, p.T, p.R, p.T + b);
    c.line(p.L + b, p.T + b / 2, p.R, p.T + b / 2);
    rectangle(c, p.L, p.T, p.L + b, p.T + b);
    draw_logo(c, p.L, p.T, b);
    c.text(p.L + trunc(0.905 * W), p.T + trunc(0.5 * U), date, font, BLACK, WHITE, false);
    const int row = p.T + b / 2 + trunc(0.5 * U);
    c.text(p.L + trunc(0.11 * W), row, case_title, font, BLACK, WHITE, false);
    c.text(p.L + trunc(0.535 * W), row, "   Models Creation System of VARDO ", font, BLACK, WHITE, false);
    c.line(p.L + trunc(0.53 * W), p.T + b / 2, p.L + trunc(0.53 * W), p.T + b);
    c.line(p.L + trunc(0.9 * W), p.T, p.L + trunc(0.9 * W), p.T + b);
    c.line(p.L + trunc(0.965 * W), p.T + trunc(0.6 * b), p.L + trunc(0.945 * W), p.T + trunc(0.9 * b));
    // The comment box is two bands high, so its top edge is the bottom of the page area.
    rectangle(c, p.L, p.B - 2 * b, p.R, p.B);
}

// The drawing of the window on the page: its title, the frame fitted into
// the page area, and inside it the window's picture at the print ratio.
void draw_window(appkit::Canvas& c, const WindowScene& scene, const PageLayout& page)
{
    c.text(page.title_x, page.title_y, print_drawing_title(scene.view.ViewKind), page_title_font(page.unit), BLACK,
           WHITE, false);
    dyn::disp::DrawRect frame;
    const float ratio = FitDrawingScale(page.area.width(), page.area.height(), scene.width, scene.height,
                                        page.area, frame);
    // The scales are changed on a copy, since the scene belongs to the window. DrawScale is
    // multiplied by the ratio, while TextScale is replaced by it.
    ModelView paper = scene.view;
    paper.DrawScale = scene.view.DrawScale * ratio;
    paper.TextScale = ratio;
    const ui::Font label = label_font(trunc(double(scene.display.LabelFontSize) * ratio));
    if (scene.view.ViewKind != 0) {
        // The plane pass is placed by the centre of the frame; the perspective pass below gets its
        // top left corner, the client size and the ratio instead.
        parts::PlanePass p{c, scene.store, paper, scene.display, (frame.left + frame.right) / 2,
                           (frame.top + frame.bottom) / 2, label, {frame.left, frame.top, frame.right, frame.bottom}};
        parts::mark_and_project_plane(p, false);
        c.text(frame.left, frame.top - 2 * page.unit, plane_label_text(scene.store, paper, scene.display),
               page_text_font(page.unit), BLACK, WHITE, false);
        c.pen(BLACK, 1);
        rectangle(c, frame.left, frame.top, frame.right, frame.bottom);
        // Clipping starts only after the label and the outline are drawn: the label lies two units
        // above the frame and would be cut off.
        c.clip(frame.left, frame.top, frame.right, frame.bottom);
        parts::draw_grid_lines(p);
        parts::draw_grid_nodes(p);
        parts::draw_node_symbols(p, false);
        parts::draw_plane_members(p);
    } else {
        c.pen(BLACK, 1);
        rectangle(c, frame.left, frame.top, frame.right, frame.bottom);
        c.clip(frame.left, frame.top, frame.right, frame.bottom);
        parts::PerspectivePass p{c, scene.store, paper, scene.display, scene.width, scene.height, ratio,
                                 frame.left, frame.top, true, false, label};
        parts::draw_perspective_grid(p);
        parts::draw_perspective_scene(p);
    }
    // The canvas belongs to the caller, so the clip must not outlast this drawing.
    c.clip_none();
}

}  // namespace

PageLayout page_layout(const ui::Rect& r)
{
    // The order matters, as later fields use earlier ones: w gives L and R, these give W, and W
    // gives unit. For (0, 0, 2000, 1400), w = 100, band = 77, L = 150, R = 1950, W = 1800 and unit
    // = 31, all in whole-number division.
    PageLayout p;
    p.L0 = r.left, p.T0 = r.top, p.R0 = r.right, p.B0 = r.bottom;
    const int H = p.B0 - p.T0;
    p.landscape = p.B0 < p.R0;
    p.band = p.landscape ? H / 18 : H / 20;
    p.w = (p.R0 - p.L0) / 20;
    p.L = p.L0 + p.w + p.w / 2;
    p.R = p.R0 - p.w / 2;
    p.T = p.T0 + p.band / 2;
    p.B = p.B0 - p.band / 2;
    p.W = p.R - p.L;
    p.unit = p.W / 58;
    p.title_x = p.L + trunc(0.11 * p.W);
    p.title_y = p.T + trunc(0.5 * p.unit);
    p.area = ui::Rect{p.L + p.w, p.T + p.band, p.R - p.w, p.B - 2 * p.band};
    return p;
}

float FitDrawingScale(const int& W, const int& H, const int& cw, const int& ch, const ui::Rect& page_area,
                      dyn::disp::DrawRect& frame)
{
    // For a page area of 1600 x 1093 and a client of 800 x 600, across is 2.2 and down about 1.64,
    // so the height decides. When the width decides, the frame is 1.1 W wide and passes the page
    // area by 5 percent on each side, which the margin w between area and page frame takes up.
    const float across = cw == 0 ? 1.0f : 1.1f * float(W) / float(cw);
    const float down = ch == 0 ? 1.0f : 0.9f * float(H) / float(ch);
    const float ratio = std::min(across, down);
    const float c = float(page_area.left + page_area.right) / 2.0f;
    frame.left = trunc(c - float(cw) * ratio / 2.0f);
    frame.right = trunc(c + float(cw) * ratio / 2.0f);
    // top stays a float so that bottom is cut once, from the exact sum. As 0.07 + 0.9 is below 1,
    // the frame ends above the comment box.
    const float top = float(page_area.top) + 0.07f * float(H);
    frame.top = trunc(top);
    frame.bottom = trunc(top + float(ch) * ratio);
    return ratio;
}

ui::Font page_title_font(int unit) { return parts::jis_font("ＭＳ　明朝", unit); }
ui::Font page_small_title_font(int unit) { return parts::jis_font("ＭＳ　明朝", trunc(0.6 * unit)); }
ui::Font page_text_font(int unit) { return parts::jis_font("Times New Roman", trunc(0.8 * unit)); }

std::string print_drawing_title(int view_kind)
{
    switch (view_kind) {
    case 1: return "      骨組の平面図";
    case 2: return "      骨組のＸ面軸組図";
    case 3: return "      骨組のＹ面軸組図";
    default: return "      骨組の透視図";
    }
}

PageLayout print_page_frame(appkit::Canvas& canvas, const ui::Rect& print_rect, const std::string& case_title,
                            std::string_view date)
{
    const PageLayout page = page_layout(print_rect);
    // The case title is a 56-byte field: it ends at its first NUL.
    const std::string title = case_title.substr(0, strnlen(case_title.c_str(), 56));
    draw_page(canvas, page, title, date);
    return page;
}

dyn::disp::DrawRect print_solid_page(appkit::Canvas& canvas, const ui::Rect& print_rect, const std::string& case_title,
                                     std::string_view date, int client_width, int client_height,
                                     const std::function<void(const dyn::disp::DrawRect&)>& picture)
{
    const PageLayout page = print_page_frame(canvas, print_rect, case_title, date);
    // This tests the drawing area, whereas the title block's font follows page.landscape.
    const bool wide = page.area.width() > page.area.height();
    canvas.text(page.title_x, page.title_y, "      骨組の立体ソリッド図",
                wide ? page_small_title_font(page.unit) : page_title_font(page.unit), BLACK, WHITE, false);
    dyn::disp::DrawRect frame;
    FitDrawingScale(page.area.width(), page.area.height(), client_width, client_height, page.area, frame);
    // An empty function may be passed; calling it would throw, so the page then gets just the
    // outline.
    if (picture) picture(frame);
    canvas.pen(BLACK, 1);
    rectangle(canvas, frame.left, frame.top, frame.right, frame.bottom);
    return frame;
}

void print_model_page(appkit::Canvas& canvas, const WindowScene& scene, const ui::Rect& print_rect,
                      std::string_view date)
{
    // The page frame is an argument, so it is drawn in full before draw_window begins.
    draw_window(canvas, scene, print_page_frame(canvas, print_rect, scene.display.CaseTitle, date));
}

}  // namespace mw

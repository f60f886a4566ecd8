// statsolve/app/logic/structure_page.cpp, namespace statsolve::app
#include "statsolve/app/logic/structure_page.h"

#include <algorithm>
#include <cmath>

#include "appkit/logic/framed_canvas.h"
#include "appkit/logic/print_palette.h"

namespace statsolve::app {
namespace {

// The height of a window's default text (a font of height 0), pixels.
constexpr int DEFAULT_TEXT_HEIGHT = 13;

// A text of the window's default font keeps its size relative to the
// picture: its height is given, so that the frame below scales it.
ui::Font sized(const ui::Font& f)
{
    ui::Font out = f;
    if (out.height == 0) out.height = DEFAULT_TEXT_HEIGHT;
    return out;
}

// A canvas whose pens are widened for the page and whose default texts are
// sized; all else passes through.
class PagePens : public appkit::Canvas {
public:
    PagePens(appkit::Canvas& target, float scale) : t_(target), scale_(scale) {}
    void fill(int l, int t, int r, int b, ui::Colour c) override { t_.fill(l, t, r, b, c); }
    void pen(ui::Colour c, int width) override { t_.pen(c, page_pen_width(width, scale_)); }
    void line(double x1, double y1, double x2, double y2) override { t_.line(x1, y1, x2, y2); }
    void ellipse(int l, int t, int r, int b) override { t_.ellipse(l, t, r, b); }
    void invert_rect(int l, int t, int r, int b) override { t_.invert_rect(l, t, r, b); }
    void text(int x, int y, std::string_view s, const ui::Font& f, ui::Colour c, ui::Colour bg, bool opaque) override
    {
        t_.text(x, y, s, sized(f), c, bg, opaque);
    }
    void fill_polygon(std::span<const ui::Point> p, ui::Colour c) override { t_.fill_polygon(p, c); }
    void text_box(int l, int t, int r, int b, std::string_view s, const ui::Font& f, ui::Colour c) override
    {
        t_.text_box(l, t, r, b, s, sized(f), c);
    }
    void clip(int l, int t, int r, int b) override { t_.clip(l, t, r, b); }
    void clip_none() override { t_.clip_none(); }

private:
    appkit::Canvas& t_;
    float scale_;
};

}  // namespace

appkit::PageTexts structure_page_texts(const std::string& case_title, const std::string& date)
{
    appkit::PageTexts t{case_title, date, {}};
    t.program_title = STATIC_PRINT_TITLE;
    // The static title is longer than the presenters': the divider and the
    // title stand a little further right.
    t.title_at = 0.545;
    t.divider_at = 0.54;
    return t;
}

ui::Rect fitted_picture(const std::array<int, 4>& area, int width, int height)
{
    const auto [L, T, R, B] = area;
    if (width <= 0 || height <= 0 || R <= L || B <= T) return {L, T, L, T};
    // In integers, so that the limiting side is the area's exactly.
    const long long W = R - L, H = B - T;
    const bool by_width = W * height <= H * width;
    const int w = int(by_width ? W : H * width / height), h = int(by_width ? W * height / width : H);
    const int left = L + (R - L - w) / 2, top = T + (B - T - h) / 2;
    return {left, top, left + w, top + h};
}

int page_pen_width(int width, float scale)
{
    const int w = std::max(1, width);
    return std::max(w, int(std::lround(double(w) * double(scale) * 0.75)));
}

ui::Rect PrintStructurePage(appkit::Canvas& c, const ui::Rect& page, const appkit::PageTexts& texts, int width,
                            int height, const std::function<void(appkit::Canvas&)>& draw)
{
    const appkit::PrintPageLayout layout =
        appkit::DrawPageFurniture(c, page.left, page.top, page.right, page.bottom, texts, false);
    const ui::Rect r = fitted_picture(layout.print_area, width, height);
    if (r.right <= r.left || r.bottom <= r.top) return r;
    c.clip(r.left, r.top, r.right, r.bottom);
    {
        appkit::PrintCanvas paper(c);
        appkit::FramedCanvas framed(paper, r.left, r.top, r.right, r.bottom, width, height);
        PagePens pens(framed, framed.scale());
        draw(pens);
    }
    c.clip_none();
    c.pen(ui::BLACK, 1);
    appkit::outline_rect(c, r.left, r.top, r.right, r.bottom);
    return r;
}

}  // namespace statsolve::app

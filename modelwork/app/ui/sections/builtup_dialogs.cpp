// modelwork/app/ui/sections/builtup_dialogs.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/builtup_dialogs.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "appkit/ui/dc_canvas.h"
#include "platform/ui/asker.h"
#include "platform/ui/dc.h"

namespace mw::secdlg {

namespace {

// Draws the four built-up steel shapes with their dimension names and runs the dialogs that edit
// their sizes. The shape number steers everything: built_up_dialog picks the class from it, and
// the shared base BuiltUpSection uses it to choose the picture, the caption line and the fields to
// create. The sizes live in dims_, which the exchange function ties to the edit fields, and on_ok
// pulls them in before it confirms.
constexpr ui::Colour PLATE = ui::rgb(200, 200, 200), OUTLINE = ui::rgb(0, 0, 0), NOTE = ui::rgb(0, 0, 160);
constexpr int PICTURE_W = 160, PICTURE_H = 140;

ui::Font note_font()
{
    ui::Font f;
    f.height = 12;
    f.face = "ＭＳ　ゴシック";
    return f;
}

// Fills first and strokes afterwards, so the fill cannot cover the border. The index wraps round,
// which closes the figure without repeating the first point.
void outline(appkit::Canvas& c, std::span<const ui::Point> p)
{
    c.fill_polygon(p, PLATE);
    c.pen(OUTLINE, 1);
    for (std::size_t k = 0; k < p.size(); ++k) {
        const ui::Point& a = p[k];
        const ui::Point& b = p[(k + 1) % p.size()];
        c.line(a.x, a.y, b.x, b.y);
    }
}

void rectangle(appkit::Canvas& c, int l, int t, int r, int b, ui::Colour inside)
{
    const std::array<ui::Point, 4> p = {{{l, t}, {r, t}, {r, b}, {l, b}}};
    c.fill_polygon(p, inside);
    c.pen(OUTLINE, 1);
    for (std::size_t k = 0; k < p.size(); ++k) c.line(p[k].x, p[k].y, p[(k + 1) % 4].x, p[(k + 1) % 4].y);
}

void note(appkit::Canvas& c, int x, int y, const char* text) { c.text(x, y, text, note_font(), NOTE, ui::WHITE, false); }

// A dimension line with its name beside it.
void dimension(appkit::Canvas& c, int x1, int y1, int x2, int y2, int tx, int ty, const char* name)
{
    c.pen(NOTE, 1);
    c.line(x1, y1, x2, y2);
    note(c, tx, ty, name);
}

}  // namespace

// The number is also the id of the label that the constructor looks up to place the drawing; 0
// stands for an unknown shape.
int built_up_picture(int shape)
{
    switch (shape) {
    case 0: return 264;
    case 1: return 268;
    case 2: return 267;
    case 3: return 269;
    default: return 0;
    }
}

// The margin of 40 leaves room for the names. At 160 by 140 the square has side 100 and runs from
// (30, 20) to (130, 120), with plates 10 thick; the minimum of 3 keeps the plates visible in a
// small picture.
void draw_built_up_shape(appkit::Canvas& c, int shape, int width, int height)
{
    c.fill(0, 0, width, height, ui::WHITE);
    // The section in a square of side s, centred, its names around it.
    const int s = std::min(width, height) - 40, l = (width - s) / 2, t = (height - s) / 2, r = l + s, b = t + s;
    const int cx = (l + r) / 2, cy = (t + b) / 2, plate = std::max(s / 10, 3);
    switch (shape) {
    case 0: {   // pipe: outer diameter R, wall t
        // The wall is a single stroke as wide as the plate. Insetting the ellipse by half of that
        // keeps the outer edge on the square.
        c.pen(OUTLINE, plate);
        c.ellipse(l + plate / 2, t + plate / 2, r - plate / 2, b - plate / 2);
        dimension(c, l, b + 8, r, b + 8, cx - 4, b + 10, "R");
        dimension(c, r - plate, cy, r, cy, r + 4, cy - 6, "t");
        break;
    }
    case 1:   // box: depth H, width B, webs tw, flanges tf
        rectangle(c, l, t, r, b, PLATE);
        // The hollow is a second, white rectangle laid over the filled one, so it must be drawn
        // after it.
        rectangle(c, l + plate, t + plate, r - plate, b - plate, ui::WHITE);
        dimension(c, l - 8, t, l - 8, b, l - 20, cy - 6, "H");
        dimension(c, l, b + 8, r, b + 8, cx - 4, b + 10, "B");
        dimension(c, r - plate, cy, r, cy, r + 4, cy - 6, "tw");
        dimension(c, cx, t, cx, t + plate, cx + 4, t + plate, "tf");
        break;
    case 2: {   // H: depth H, flange width B, web tw, flanges tf
        // Half the web's width: a plate of 10 gives 6, so the web is 12 wide about the centre
        // line.
        const int w = plate / 2 + 1;
        const std::array<ui::Point, 12> p = {{{l, t},
                                              {r, t},
                                              {r, t + plate},
                                              {cx + w, t + plate},
                                              {cx + w, b - plate},
                                              {r, b - plate},
                                              {r, b},
                                              {l, b},
                                              {l, b - plate},
                                              {cx - w, b - plate},
                                              {cx - w, t + plate},
                                              {l, t + plate}}};
        outline(c, p);
        dimension(c, l - 8, t, l - 8, b, l - 20, cy - 6, "H");
        dimension(c, l, b + 8, r, b + 8, cx - 4, b + 10, "B");
        dimension(c, cx - w, cy, cx + w, cy, cx + w + 4, cy - 6, "tw");
        dimension(c, r - 6, t, r - 6, t + plate, r + 4, t, "tf");
        break;
    }
    case 3:   // solid rectangle: depth H, width B
        rectangle(c, l, t, r, b, PLATE);
        dimension(c, l - 8, t, l - 8, b, l - 20, cy - 6, "H");
        dimension(c, l, b + 8, r, b + 8, cx - 4, b + 10, "B");
        break;
    default: break;
    }
}

BuiltUpSection::BuiltUpSection(int resource, const char* caption, int shape, const SteelDimensions& dims)
    : ui::Dialog(resource, caption), dims_(dims)
{
    const bool pipe = shape == 0, rectangle = shape == 3;
    static constexpr const char* names[4] = {"○-  R × t", "□-  H × B × tw × tf", "Ｈ-  H × B × tw × tf", "□-  H × B"};
    const int picture = built_up_picture(shape);
    label("", picture);
    next_row();
    label(names[std::clamp(shape, 0, 3)]);
    next_row();
    edit(1601, pipe ? "R" : "H", 8);
    label("cm");
    if (!pipe) {
        edit(1602, "B", 8);
        label("cm");
    }
    next_row();
    if (!rectangle) {
        edit(1603, pipe ? "t" : "tw", 8);
        label("cm");
    }
    if (!pipe && !rectangle) {
        edit(1604, "tf", 8);
        label("cm");
    }
    next_row();
    ok_cancel();
    // The conditions must match those under which the fields were created, so that no exchange is
    // asked of a control that does not exist. The two flags are captured by value because the
    // function is called after the constructor has returned.
    set_exchange([this, pipe, rectangle](ui::DataExchange& dx) {
        ui::ddx_real(dx, 1601, dims_.h);
        if (!pipe) ui::ddx_real(dx, 1602, dims_.b);
        if (!rectangle) ui::ddx_real(dx, 1603, dims_.tw);
        if (!pipe && !rectangle) ui::ddx_real(dx, 1604, dims_.tf);
    });
    ui::Bitmap bitmap(PICTURE_W, PICTURE_H);
    {
        // The inner block ends the painting on the bitmap before its image is read for the label.
        ui::DC dc(bitmap);
        appkit::DcCanvas canvas(dc);
        draw_built_up_shape(canvas, shape, PICTURE_W, PICTURE_H);
    }
    if (auto* l = qobject_cast<QLabel*>(control(picture))) l->setPixmap(QPixmap::fromImage(bitmap.image()));
}

// When a field cannot be taken over, the dialog stays open and confirmed is left untouched.
void BuiltUpSection::on_ok()
{
    if (!update_data(true)) return;
    confirmed = 1;
    end(ui::IDOK);
}

// The caller owns the dialog returned. Shape 2 and any unknown number give the H section, so the
// result is never null.
std::unique_ptr<BuiltUpSection> built_up_dialog(int shape, const SteelDimensions& dims)
{
    switch (shape) {
    case 0: return std::make_unique<CDlgBuildK>(dims);
    case 1: return std::make_unique<CDlgBuildKK>(dims);
    case 3: return std::make_unique<CDlgBuildKukei>(dims);
    default: return std::make_unique<CDlgBuildH>(dims);
    }
}

}  // namespace mw::secdlg

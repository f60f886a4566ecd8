// modelwork/app/ui/members/section_pictures.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/section_pictures.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

#include "appkit/ui/dc_canvas.h"
#include "modelwork/members/rc_page.h"
#include "platform/ui/dc.h"
#include "platform/ui/dialog.h"

namespace mw::members_ui {

namespace {

constexpr ui::Colour CONCRETE = ui::rgb(210, 210, 210), OUTLINE = ui::rgb(0, 0, 0), BAR = ui::rgb(200, 0, 0),
                     WALL = ui::rgb(230, 230, 230);

void box(appkit::Canvas& c, int l, int t, int r, int b, ui::Colour inside)
{
    c.fill(l, t, r, b, inside);
    c.pen(OUTLINE, 1);
    c.line(l, t, r, t);
    c.line(r, t, r, b);
    c.line(r, b, l, b);
    c.line(l, b, l, t);
}

void bar(appkit::Canvas& c, int x, int y)
{
    c.pen(BAR, 2);
    c.ellipse(x - 2, y - 2, x + 2, y + 2);
}

}  // namespace

void draw_beam_section(appkit::Canvas& c, int slab_kind, int wall_kind, int section_kind, int variant, int width,
                       int height)
{
    c.fill(0, 0, width, height, ui::WHITE);
    const bool tee = slab_kind != 2, above = wall_kind == 1 || wall_kind == 3, below = wall_kind == 2 || wall_kind == 3;
    // The beam in the middle, its depth half the picture's; the walls take
    // the rest above and below.
    const int bw = width / 5, bd = height * 2 / 5;
    const int left = (width - bw) / 2, right = left + bw, top = (height - bd) / 2, bottom = top + bd;
    const int slab = std::max(bd / 6, 3);
    if (tee) {
        const int from = section_kind == 0 ? left : 8, to = section_kind == 1 ? right : width - 8;
        box(c, from, top, to, top + slab, CONCRETE);
    }
    box(c, left, top, right, bottom, CONCRETE);
    if (tee) {
        // The slab and the beam are one piece: no line where they meet.
        c.pen(CONCRETE, 1);
        c.line(left + 1, top + slab, right - 1, top + slab);
    }
    // A wall half the beam's width, flush left, centred or flush right.
    const int ww = bw / 2;
    const int wl = variant == 1 ? left : variant == 3 ? right - ww : (left + right - ww) / 2;
    if (above) box(c, wl, 4, wl + ww, top, WALL);
    if (below) box(c, wl, bottom, wl + ww, height - 4, WALL);
    // The main bars of the beam's top and bottom.
    const int inset = std::max(bw / 6, 4);
    for (int x : {left + inset, (left + right) / 2, right - inset}) {
        bar(c, x, top + inset);
        bar(c, x, bottom - inset);
    }
    if (above)
        for (int y = top - inset; y > 10; y -= 2 * inset) bar(c, wl + ww / 2, y);
    if (below)
        for (int y = bottom + inset; y < height - 10; y += 2 * inset) bar(c, wl + ww / 2, y);
}

void draw_rc_section(appkit::Canvas& c, int shape, int slab_side, int wall_kind, int position, int width, int height)
{
    if (shape != kRcCircle) {
        const int walls = position >= 1 && position <= 3 ? wall_kind : 0;
        draw_beam_section(c, shape == kRcTee ? 0 : 2, walls, std::clamp(slab_side, 0, 2), position, width, height);
        return;
    }
    // A round column: its outline and a ring of bars inside.
    c.fill(0, 0, width, height, ui::WHITE);
    const int r = std::min(width, height) * 2 / 5, cx = width / 2, cy = height / 2;
    c.pen(OUTLINE, 1);
    c.ellipse(cx - r, cy - r, cx + r, cy + r);
    const int ring = r * 3 / 4;
    static const int steps[8][2] = {{100, 0}, {71, 71}, {0, 100}, {-71, 71}, {-100, 0}, {-71, -71}, {0, -100}, {71, -71}};
    for (const auto& s : steps) bar(c, cx + ring * s[0] / 100, cy + ring * s[1] / 100);
}

int rc_section_picture(int shape, int slab_side, int wall_kind, int position)
{
    if (shape == kRcCircle) return 2029;
    // Rows: rectangle, T right, T left, T both; the no-walls picture and the
    // first control of each row's walls.
    static const int plain[4] = {2013, 2016, 2017, 2015};
    static const int first[4] = {1938, 1947, 1956, 1929};
    const int row = shape == kRcTee ? 1 + std::clamp(slab_side, 0, 2) : 0;
    if (wall_kind < 1 || wall_kind > 3 || position < 1 || position > 3) return plain[row];
    // In each three the control of position 3 comes first, then 1 and 2.
    const int at = position == 3 ? 0 : position;
    return first[row] + 3 * (wall_kind - 1) + at;
}

void put_picture(ui::Dialog& d, int id, int width, int height, const std::function<void(appkit::Canvas&)>& draw)
{
    ui::Bitmap bitmap(width, height);
    {
        ui::DC dc(bitmap);
        appkit::DcCanvas canvas(dc);
        draw(canvas);
    }
    if (auto* l = qobject_cast<QLabel*>(d.control(id))) l->setPixmap(QPixmap::fromImage(bitmap.image()));
}

void put_section_picture(ui::Dialog& d, int id, int width, int height, int shape, int slab_side, int wall_kind,
                         int position)
{
    put_picture(d, id, width, height, [=](appkit::Canvas& c) {
        draw_rc_section(c, shape, slab_side, wall_kind, position, width, height);
    });
}

}  // namespace mw::members_ui

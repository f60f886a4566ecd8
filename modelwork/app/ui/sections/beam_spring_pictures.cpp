// modelwork/app/ui/sections/beam_spring_pictures.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/beam_spring_pictures.h"

#include <algorithm>
#include <array>
#include <string>

namespace mw::secdlg {

namespace {

constexpr ui::Colour CONCRETE = ui::rgb(210, 210, 210), OUTLINE = ui::rgb(0, 0, 0), BAR = ui::rgb(200, 0, 0),
                     WALL = ui::rgb(230, 230, 230), NOTE = ui::rgb(0, 0, 160);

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

ui::Font font(int height)
{
    ui::Font f;
    f.height = height;
    f.face = "ＭＳ　ゴシック";
    return f;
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

void draw_beam_formula(appkit::Canvas& c, int picture, int width, int height)
{
    c.fill(0, 0, width, height, ui::WHITE);
    std::array<const char*, 5> lines{};
    switch (picture) {
    case 2023:
        lines = {"My = 0.9 × at × σy × d", "  d：圧縮縁から引張鉄筋重心まで", "  σy：主筋の降伏点強度の1.1倍", "Mc = My / 3",
                 nullptr};
        break;
    case 2021:
        lines = {"My = 0.9 × (at + as) × σy' × d", "  as：協力幅内のスラブ筋", "  σy'：スラブ筋の降伏点強度の1.1倍",
                 "Mc = My / 3", nullptr};
        break;
    case 2024:
        lines = {"My = (d − a / 2) × at' × σy", "  a = at' × σy / (0.85 Fc × b)", "  at'：壁横筋を含む引張鉄筋",
                 "  d：圧縮縁から引張鉄筋群の重心まで", "Mc = My / 3"};
        break;
    default: return;
    }
    const int h = std::clamp(height / 6, 10, 16);
    int y = 6;
    for (const char* line : lines) {
        if (!line) break;
        c.text(6, y, line, font(h), NOTE, ui::WHITE, false);
        y += h + h / 2;
    }
}

}  // namespace mw::secdlg

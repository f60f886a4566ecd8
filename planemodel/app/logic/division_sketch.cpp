#include "planemodel/app/logic/division_sketch.h"

#include <algorithm>

namespace pm::app {

namespace {

constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour BLUE = ui::rgb(0, 0, 200);

ui::Font sketch_font(int height)
{
    ui::Font f;
    f.height = height;
    f.face = "Times New Roman";
    return f;
}

void rect(appkit::Canvas& c, int l, int t, int r, int b)
{
    c.line(l, t, r, t);
    c.line(r, t, r, b);
    c.line(r, b, l, b);
    c.line(l, b, l, t);
}

}  // namespace

int sketch_id(int shape)
{
    switch (shape) {
    case 1: return 180;
    case 2: return 179;
    case 3: return 178;
    case 4: return 177;
    default: return 0;
    }
}

void draw_division_sketch(appkit::Canvas& c, int shape, int width, int height)
{
    c.fill(0, 0, width, height, WHITE);
    if (sketch_id(shape) == 0) return;
    const int u = std::max(1, std::min(width, height) / 12);   // the label height and margins
    const ui::Font font = sketch_font(u);
    auto label = [&](int x, int y, const char* s) { c.text(x, y, s, font, BLUE, WHITE, false); };
    // The section's box: centred, room for the dimensions below and left.
    const int l = 3 * u, r = width - 2 * u, t = 2 * u, b = height - 3 * u;
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    const int tk = std::max(2, u / 2 + 2);   // a wall's drawn thickness
    c.pen(BLACK, 2);
    if (shape == 1) {
        const int rad = std::min(r - l, b - t) / 2;
        c.ellipse(cx - rad, cy - rad, cx + rad, cy + rad);
        c.ellipse(cx - rad + tk, cy - rad + tk, cx + rad - tk, cy + rad - tk);
        c.pen(BLUE, 1);
        c.line(cx - rad, b + u, cx + rad, b + u);   // D across
        label(cx - u / 2, b + u + u / 4, "D");
        c.line(cx + rad - tk, cy, cx + rad, cy);     // t on the wall
        label(cx + rad - tk - u, cy - u - u / 4, "t");
        return;
    }
    if (shape == 2) {
        rect(c, l, t, r, b);
        rect(c, l + tk, t + tk, r - tk, b - tk);
    } else if (shape == 3) {
        const int wl = cx - tk / 2, wr = cx + (tk + 1) / 2;
        const ui::Point h_shape[] = {{l, t},          {r, t},      {r, t + tk}, {wr, t + tk}, {wr, b - tk}, {r, b - tk},
                                     {r, b},          {l, b},      {l, b - tk}, {wl, b - tk}, {wl, t + tk}, {l, t + tk},
                                     {l, t}};
        for (std::size_t k = 0; k + 1 < std::size(h_shape); ++k)
            c.line(h_shape[k].x, h_shape[k].y, h_shape[k + 1].x, h_shape[k + 1].y);
    } else {
        rect(c, l, t, r, b);
        // The division into b x h cells, drawn as three by three.
        c.pen(BLACK, 1);
        for (int k = 1; k < 3; ++k) {
            c.line(l + (r - l) * k / 3, t, l + (r - l) * k / 3, b);
            c.line(l, t + (b - t) * k / 3, r, t + (b - t) * k / 3);
        }
    }
    c.pen(BLUE, 1);
    c.line(l, b + u, r, b + u);       // B across
    label(cx - u / 2, b + u + u / 4, "B");
    c.line(l - u, t, l - u, b);       // H up
    label(l - 3 * u, cy - u / 2, "H");
    if (shape == 4) {
        // One cell's b over the first column, its h beside the first row.
        label(l + (r - l) / 6 - u / 4, t - u - u / 4, "b");
        label(r + u / 4, t + (b - t) / 6 - u / 2, "h");
        return;
    }
    label(r + u / 4, t + tk / 2 - u / 2, "tf");   // the top flange's thickness, beside it
    // The web's beside it: the box's left wall, the H-shape's middle.
    label(shape == 2 ? l + tk + u / 4 : cx + tk, cy - u / 2, "tw");
}

}  // namespace pm::app

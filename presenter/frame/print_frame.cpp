// presenter/frame/print_frame.cpp
#include "presenter/frame/print_frame.h"

#include <algorithm>
#include <cstdio>

namespace dynview {

namespace {

// Places a picture on a printed page and draws what surrounds it: background, border, colour bar
// of axial force, and the graph caption with its sample marks. SetPrintFrame comes first, because
// both border functions draw around the frame it fills in. DrawPlasticLegend works from the foot
// of the print area instead and records in the LegendAnchor where the sample marks belong.
// DrawGraphCircleLegend reads that anchor, so it must run after it with the same graphKind.
ui::Font text_font(int u)
{
    ui::Font f;
    f.height = static_cast<int>(0.8 * u);
    f.face = "Times New Roman";
    return f;
}

}  // namespace

// One scale serves both directions, so the picture keeps its proportions. With a = 2000, b = 1000,
// c = 800 and d = 600, sx is 2.75 and sy is 1.5, so s = 1.5: the frame is 1200 wide, starts 70
// below the area's top and ends at 970. When the width decides, the 1.1 lets the frame overhang
// the print area by 5 percent of a on each side.
float SetPrintFrame(const PrintPageLayout& layout, int a, int b, int c, int d, FrameRect& frame)
{
    const float sx = c != 0 ? 1.1f * static_cast<float>(a) / static_cast<float>(c) : 1.0f;
    const float sy = d != 0 ? 0.9f * static_cast<float>(b) / static_cast<float>(d) : 1.0f;
    const float s = std::min(sy, sx);
    const float x0 = static_cast<float>(layout.print_area[0] + layout.print_area[2]) * 0.5f;
    const float half = static_cast<float>(c) * s * 0.5f;
    frame.left = static_cast<int>(x0 - half);
    frame.right = static_cast<int>(half + x0);
    frame.top = layout.print_area[1] + static_cast<int>(0.07f * static_cast<float>(b));
    frame.bottom = layout.print_area[1] +
                   static_cast<int>(static_cast<double>(d) * static_cast<double>(s) + 0.07 * static_cast<double>(b));
    return s;
}

// The fill covers just the frame, while the border lies outside it, so a caller that clips to the
// frame has to draw this before setting the clip.
void DrawPrintFrame(appkit::Canvas& c, const PrintPageLayout& layout, const FrameRect& f)
{
    if (layout.printInColour == 1) {
        c.fill(f.left, f.top, f.right, f.bottom, layout.printBackgroundColour);
        const int a = static_cast<int>(0.4 * layout.lineHeight);
        c.pen(ui::RED, 3);
        outline_rect(c, f.left - a, f.top - a, f.right + a, f.bottom + a);
    } else {
        c.pen(ui::BLACK, 1);
        outline_rect(c, f.left, f.top, f.right, f.bottom);
    }
}

void DrawPrintFrameWide(appkit::Canvas& c, const PrintPageLayout& layout, const FrameRect& f)
{
    // The fill reaches b past the frame on the left and right, and the outline a further out on
    // all four sides: with h = 20 the fill extends 40 sideways and the outline 44.
    const int h = layout.lineHeight, a = static_cast<int>(0.2 * h), b = 2 * h;
    if (layout.colourPrinting == 1) {
        c.fill(f.left - 2 * h, f.top, f.right + 2 * h, f.bottom, layout.printBackgroundColour);
        c.pen(ui::RED, 1);
    } else {
        c.pen(ui::BLACK, 5);
    }
    outline_rect(c, f.left - a - b, f.top - a, f.right + a + b, f.bottom + a);
}

void DrawPlasticLegend(appkit::Canvas& c, const PrintPageLayout& layout, int graphKind, LegendAnchor& anchor)
{
    const auto [L, T, R, B] = layout.print_area;
    const int u = layout.lineHeight, W = (R - L) / 2, h = (B - T) / 25;
    // The bar stands half a text line above the foot of the area, a 25th of its height tall, and
    // takes up about the left half.
    const int yb = B - static_cast<int>(u / 2.0), yt = yb - h;
    const float w = 0.01f * static_cast<float>(W);
    const int yk = yt - static_cast<int>(0.1 * h);
    const ui::Font font = text_font(u);
    auto write = [&](int x, int y, const char* s) { c.text(x, y, s, font, ui::BLACK, ui::rgb(255, 255, 255), false); };
    if (layout.printInColour == 1) {
        for (int t = 0; t <= 102; ++t)
            DrawLegendBox(c, L + static_cast<int>(static_cast<float>(t) * w), yt,
                          L + static_cast<int>(static_cast<float>(t + 1) * w), yb, t, ui::BLACK);
        c.pen(ui::BLACK, 1);
        outline_rect(c, L, yt, L + static_cast<int>(1.01 * W), yb);
        for (int i = 0; i <= 4; ++i) {
            const int x = L + static_cast<int>(i * 1.01 * W / 4);
            c.line(x, yt, x, yk);
            char label[16];
            std::snprintf(label, sizeof label, "%4.1f", i * 0.5 - 1.0);
            write(x - u, yk - u, label);
        }
        write(L - 3 * u + W / 2, yt - static_cast<int>(2.5 * u), "Axial force(Nx/Np)");
        write(L - 3 * u + W, yt - static_cast<int>(2.5 * u), "Plastic domain of section");
        char domain[40];
        std::snprintf(domain, sizeof domain, "0%%<P<80%%   80%%=<P");
        write(L + u + W, yk - u, domain);
    }
    // The caption and anchor are computed outside the colour branch, because black-and-white pages
    // carry them too.
    const int xc = L + static_cast<int>(0.6 * (R - L)), yc = yt - static_cast<int>(2.5 * u);
    anchor.x1 = xc + 6 * u;
    anchor.x2 = L + static_cast<int>(0.85 * (R - L));
    anchor.y = yt + static_cast<int>(1.5 * u);
    struct Caption { int kind; const char* title; const char* first; const char* second; int style; };
    static const Caption captions[] = {
        {1, "Plastic function", ": Pf=1.0", ": Pf=0.5", 0},
        {2, "Axial forceof Nx", ": Nx/Np=1.0", ": Nx/Np=0.5", 0},
        {3, "Y axis Bending Moment My", ": My/Myp=1.0", ": My/Myp=0.5", 0},
        {4, "Z axis Bending Moment Mz", ": Mz/Mzp=1.0", ": Mz/Mzp=0.5", 0},
        {5, "Y and Z axis Bending moments", ": My", ": Mz", 1},
        {6, "Y axis Bending moments My", ": My", ": Mz", 1},
        {7, "Y axis Bending moments Mz", ": My", ": Mz", 1},
        {10, "Y and Z axis Shears ", ": +Qy and +Qz", ": -Qy and -Qz", 1},
        {11, "Y axis Shear Qy", ": +Qy", ": -Qy", 1},
        {12, "Z axis Shear Qz", ": +Qz", ": -Qz", 1},
    };
    for (const Caption& k : captions) {
        // A graphKind without an entry, such as 0, writes no caption and leaves anchor.style as
        // the caller passed it, though x1, x2 and y are already set.
        if (k.kind != graphKind) continue;
        write(xc, yc, k.title);
        write(anchor.x1 + 2 * u, yt + u, k.first);
        write(anchor.x2 + 2 * u, yt + u, k.second);
        anchor.style = k.style;
    }
}

void DrawGraphCircleLegend(appkit::Canvas& c, const PrintPageLayout& layout, int graphKind,
                           const LegendAnchor& anchor, float size)
{
    if (graphKind == 0) return;
    const LegendAnchor& a = anchor;
    const int member_pen = layout.membersLineWidth + 1;
    if (a.style == 0) {
        c.pen(ui::BLACK, member_pen);
        // The second circle stands for half the value of the first, hence half the radius,
        // truncated again: size 17.9 gives radii 17 and 8.
        const int r = static_cast<int>(size), half = static_cast<int>(r * 0.5);
        c.ellipse(a.x1 - r, a.y - r, a.x1 + r, a.y + r);
        c.ellipse(a.x2 - half, a.y - half, a.x2 + half, a.y + half);
        return;
    }
    const int length = 2 * layout.lineHeight;
    const bool colour = layout.printInColour == 1;
    if (colour)
        c.pen(ui::rgb(0, 220, 0), layout.otherLineWidth);
    else
        c.pen(ui::BLACK, layout.otherLineWidth + 3);
    c.line(a.x1, a.y, a.x1 + length, a.y);
    if (colour)
        c.pen(ui::rgb(0, 0, 255), layout.otherLineWidth);
    else
        c.pen(ui::BLACK, member_pen);
    c.line(a.x2, a.y, a.x2 + length, a.y);
}

}  // namespace dynview

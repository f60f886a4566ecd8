// The printed page against the layout's hand values: margins, band and text
// unit of a portrait and a landscape page, the fit of a 400 x 300 window
// into the page area, the title block and the drawing framed and clipped
// at the print ratio.
#include <algorithm>

#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "modelwork/drawing/print_page.h"
#include "modelwork/drawing/tests/logic/small_frame.h"

namespace {

using namespace mw;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

TEST(PageLayout, PortraitAndLandscapeBands)
{
    // 4800 x 6800: H = 6800, b = 340, w = 240; L = 360, R = 4680, T = 170,
    // B = 6630, W = 4320, U = 74; page area (600, 510, 4440, 5950).
    const PageLayout p = page_layout({0, 0, 4800, 6800});
    EXPECT_FALSE(p.landscape);
    EXPECT_EQ(p.band, 340);
    EXPECT_EQ(p.L, 360);
    EXPECT_EQ(p.R, 4680);
    EXPECT_EQ(p.T, 170);
    EXPECT_EQ(p.B, 6630);
    EXPECT_EQ(p.unit, 74);
    EXPECT_EQ(p.area.left, 600);
    EXPECT_EQ(p.area.top, 510);
    EXPECT_EQ(p.area.right, 4440);
    EXPECT_EQ(p.area.bottom, 5950);
    EXPECT_EQ(p.title_x, 360 + 475);
    EXPECT_EQ(p.title_y, 170 + 37);
    const PageLayout l = page_layout({0, 0, 6800, 4800});
    EXPECT_TRUE(l.landscape);
    EXPECT_EQ(l.band, 4800 / 18);
    EXPECT_EQ(page_small_title_font(l.unit).height, int(0.6 * l.unit));
}

TEST(FitDrawingScale, CentredAcrossAndSevenPercentDown)
{
    struct Case { int W, H, cw, ch; float ratio; int left, right, top, bottom; };
    const Case cases[] = {
        // 1.1 x 3840 / 400 = 10.56 beats 0.9 x 5440 / 300 = 16.32
        {3840, 5440, 400, 300, 10.56f, 408, 4632, 890, 4058},
        // a tall window: 0.9 x 5440 / 800 = 6.12 decides, centred at 2520
        {3840, 5440, 200, 800, 6.12f, 1908, 3132, 890, 5786},
        // a zero client size takes 1 for its term
        {3840, 5440, 0, 0, 1.0f, 2520, 2520, 890, 890},
    };
    for (const Case& c : cases) {
        dyn::disp::DrawRect f;
        const float r = FitDrawingScale(c.W, c.H, c.cw, c.ch, {600, 510, 4440, 5950}, f);
        EXPECT_NEAR(r, c.ratio, 1e-5);
        EXPECT_NEAR(f.left, c.left, 1);
        EXPECT_NEAR(f.right, c.right, 1);
        EXPECT_EQ(f.top, c.top);
        EXPECT_NEAR(f.bottom, c.bottom, 1);
        EXPECT_LE(f.right - f.left, int(1.1 * c.W) + 1);
    }
}

TEST(PrintModelPage, TitleBlockAndThePlanFramedAtThePrintRatio)
{
    ModelStore store = test::small_frame();
    ModelView view;
    view.ViewKind = 1, view.PlaneMode = 1, view.PlaneIndex = 2;
    view.DrawScale = 20.0f, view.DrawCentre = {3.0f, 2.5f};
    DisplaySettings display;
    display.CaseTitle = std::string("frame3") + '\0' + "rest of the field";
    RecordingCanvas c;
    print_model_page(c, {store, view, display, 400, 300, false}, {0, 0, 4800, 6800}, "2026/12/18");

    const auto has_text = [&c](std::string_view t, int x, int y) {
        for (const Drawn& d : c.of(Drawn::label))
            if (d.text == t && d.x1 == x && d.y1 == y) return true;
        return false;
    };
    EXPECT_TRUE(has_text("2026/12/18", 360 + int(0.905 * 4320), 170 + 37));
    EXPECT_TRUE(has_text("frame3", 360 + int(0.11 * 4320), 170 + 170 + 37));
    EXPECT_TRUE(has_text("   Models Creation System of VARDO ", 360 + int(0.535 * 4320), 170 + 170 + 37));
    EXPECT_TRUE(has_text("      骨組の平面図", 835, 207));
    // The plane label two text units above the frame.
    EXPECT_TRUE(has_text("[ RFL]", 408, 890 - 2 * 74));

    const auto black = c.lines_in(ui::rgb(0, 0, 0));
    const auto has = [&black](int x1, int y1, int x2, int y2) {
        return std::any_of(black.begin(), black.end(), [&](const Drawn& d) {
            return d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2;
        });
    };
    EXPECT_TRUE(has(360, 170, 4680, 170));          // page frame, top
    EXPECT_TRUE(has(360, 6630 - 680, 4680, 6630 - 680));   // comment box, top
    EXPECT_TRUE(has(0, 3400, 120, 3400));           // binding mark

    // The frame clips the drawing; inside it the X beam on Y1 at the scaled
    // scale 20 x 10.56 about the frame's centre (2520, 2474).
    const auto frame = c.of(Drawn::clip);
    ASSERT_EQ(frame.size(), 1u);
    const auto [first, last] = c.clip_span(frame[0].x1, frame[0].y1, frame[0].x2, frame[0].y2);
    bool beam = false;
    const float s = 20.0f * 10.56f;
    const int xa = int(-3 * s + 2520), xb = int(3 * s + 2520), y = int(2474 + 2.5f * s);
    for (std::size_t i = first; i < last; ++i) {
        const Drawn& d = c.items[i];
        if (d.kind == Drawn::line && d.colour == ui::rgb(0, 0, 200) && std::abs(d.x1 - xa) <= 1 &&
            std::abs(d.x2 - xb) <= 1 && std::abs(d.y1 - y) <= 1)
            beam = true;
    }
    EXPECT_TRUE(beam);
    EXPECT_EQ(c.items.back().kind, Drawn::unclip);
    EXPECT_EQ(view.DrawScale, 20.0f);   // the window keeps its scale
}

// The logo box is the band-square at the title block's top left corner:
// (360, 170)-(700, 510) on a 4800 x 6800 page. Its mark (ground line,
// two columns, beam and two braces) lies inside it, clear of its sides,
// and spans most of it; no line crosses its sides.
TEST(PrintPageFrame, TheLogoIsABracedFrameInsideItsBox)
{
    for (const ui::Rect page : {ui::Rect{0, 0, 4800, 6800}, ui::Rect{0, 0, 6800, 4800}}) {
        SCOPED_TRACE(page.right);
        RecordingCanvas c;
        const PageLayout p = print_page_frame(c, page, "frame3", "2026/12/19");
        const int l = p.L, t = p.T, r = p.L + p.band, b = p.T + p.band;
        const auto inside = [&](int x, int y) { return x > l && x < r && y > t && y < b; };
        int in = 0, left = r, right = l, top = b, bottom = t, diagonals = 0;
        for (const Drawn& d : c.of(Drawn::line)) {
            const bool a = inside(d.x1, d.y1), z = inside(d.x2, d.y2);
            EXPECT_EQ(a, z) << "a line crosses the logo box: " << d.x1 << "," << d.y1 << " " << d.x2 << "," << d.y2;
            if (!a || !z) continue;
            ++in;
            left = std::min({left, d.x1, d.x2}), right = std::max({right, d.x1, d.x2});
            top = std::min({top, d.y1, d.y2}), bottom = std::max({bottom, d.y1, d.y2});
            diagonals += d.x1 != d.x2 && d.y1 != d.y2;
        }
        EXPECT_EQ(in, 6);
        EXPECT_EQ(diagonals, 2);
        EXPECT_GE(right - left, p.band / 2);
        EXPECT_GE(bottom - top, p.band / 2);
    }
}

TEST(PrintModelPage, ThePerspectiveOnPaperScalesItsSymbolsAndAddsTheZArrows)
{
    ModelStore store = test::small_frame();
    ModelView view;
    view.PerspectiveScale = 20.0f;
    view.RotationCentre = {3.0f, 0.0f, 1.75f};
    view.PerspectiveItems.masses[0] = 1;
    view.PerspectiveItems.sensors[0] = 1;
    view.PerspectiveItems.principal_axes = 1;
    DisplaySettings display;
    display.ViewEye = {0.0f, 1e6f, 0.0f};
    store.node(2).mass[0] = 1.0f;
    store.node(3).sensor[0] = 1;
    for (MemberRecord& m : store.member_array) m.direction[0] = m.direction[4] = m.direction[8] = 1.0f;

    RecordingCanvas screen;
    paint_model_window(screen, {store, view, display, 400, 300, false});
    EXPECT_EQ(screen.of(Drawn::ellipse).size(), 2u);                 // the mass and the sensor
    EXPECT_EQ(screen.lines_in(ui::rgb(0, 0, 255)).size(), 8u * 3);   // y arrows only

    RecordingCanvas paper;
    print_model_page(paper, {store, view, display, 400, 300, false}, {0, 0, 4800, 6800}, "");
    const auto circles = paper.of(Drawn::ellipse);
    ASSERT_EQ(circles.size(), 1u);                                    // no sensors on paper
    EXPECT_EQ(circles[0].x2 - circles[0].x1, 2 * int(5 * 10.56f));   // radius int(5 ratio)
    EXPECT_EQ(paper.lines_in(ui::rgb(0, 0, 255)).size(), 8u * 6);    // y and z arrows
    EXPECT_TRUE(std::any_of(paper.items.begin(), paper.items.end(), [](const Drawn& d) {
        return d.kind == Drawn::label && d.text == "      骨組の透視図";
    }));
    // The nodes lie in the frame: (0, 0, 0) at 10.56 times its screen pixel from the frame's corner.
    EXPECT_NEAR(store.node(1).window_x, 408 + 10.56f * 259.9988f, 2.0f);
}

// A perspective window in solid display: its title names the solid
// drawing, the picture goes into the fitted frame, and the frame's line is
// drawn after it, round it.
TEST(PrintSolidPage, TheSolidTitleAndThePictureInTheFittedFrame)
{
    for (const ui::Rect page : {ui::Rect{0, 0, 4800, 6800}, ui::Rect{0, 0, 6800, 4800}}) {
        SCOPED_TRACE(page.right);
        RecordingCanvas c;
        dyn::disp::DrawRect given{};
        std::size_t drawn_before = 0;
        const dyn::disp::DrawRect f = print_solid_page(c, page, "frame3", "2026/12/19", 400, 300,
                                                       [&](const dyn::disp::DrawRect& r) {
                                                           given = r;
                                                           drawn_before = c.items.size();
                                                       });
        const PageLayout p = page_layout(page);
        dyn::disp::DrawRect fitted;
        FitDrawingScale(p.area.width(), p.area.height(), 400, 300, p.area, fitted);
        EXPECT_EQ(f.left, fitted.left);
        EXPECT_EQ(f.top, fitted.top);
        EXPECT_EQ(given.right, fitted.right);
        EXPECT_EQ(given.bottom, fitted.bottom);
        int titles = 0;
        for (const Drawn& d : c.of(Drawn::label))
            if (d.text == "      骨組の立体ソリッド図") {
                ++titles;
                EXPECT_EQ(d.x1, p.title_x);
                EXPECT_EQ(d.y1, p.title_y);
            }
        EXPECT_EQ(titles, 1);
        // The four sides of the frame come after the picture.
        int sides = 0;
        for (std::size_t k = drawn_before; k < c.items.size(); ++k) {
            const Drawn& d = c.items[k];
            if (d.kind != Drawn::line) continue;
            const bool vertical = d.x1 == d.x2 && (d.x1 == f.left || d.x1 == f.right);
            const bool horizontal = d.y1 == d.y2 && (d.y1 == f.top || d.y1 == f.bottom);
            sides += vertical || horizontal;
        }
        EXPECT_EQ(sides, 4);
    }
}

}  // namespace

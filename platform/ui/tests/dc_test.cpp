// platform/ui/tests/dc_test.cpp
#include "platform/ui/dc.h"

#include <limits>
#include <vector>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPen>
#include <gtest/gtest.h>

#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

const ui::Colour white = ui::rgb(255, 255, 255);
const ui::Colour black = ui::rgb(0, 0, 0);
const ui::Colour red = ui::rgb(255, 0, 0);
const ui::Colour blue = ui::rgb(0, 0, 255);

// A picture that is not one colour, so that XOR has something to restore.
void pattern(ui::Bitmap& b)
{
    ui::DC dc(b);
    for (int y = 0; y < b.height(); y += 8)
        for (int x = 0; x < b.width(); x += 8)
            dc.fill_rect({x, y, x + 8, y + 8}, {ui::BrushStyle::solid, ui::rgb(x * 3 % 256, y * 5 % 256, (x + y) % 256)});
}

int count_not(const ui::Bitmap& b, ui::Colour c)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) != c ? 1 : 0;
    return n;
}

TEST(ScaleColour, DivergingScaleOf101Steps)
{
    struct Case {
        int k;
        ui::Colour c;
    };
    const Case cases[] = {
        {0, ui::rgb(255, 5, 5)},     {1, ui::rgb(255, 10, 10)}, {49, ui::rgb(255, 250, 250)},
        {50, white},                 {51, ui::rgb(250, 250, 255)}, {99, ui::rgb(10, 10, 255)},
        {100, ui::rgb(5, 5, 255)},   {-3, ui::rgb(255, 5, 5)},  {140, ui::rgb(5, 5, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(ui::scale_colour(c.k), c.c);
    }
    EXPECT_EQ(ui::scale_steps, 101);
}

TEST(FontFamily, ProgramFacesMapToInstalledFonts)
{
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {
        {"ＭＳ　ゴシック", "IPAGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"},
        {"ＭＳ　明朝", "IPAMincho"},     {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ　Ｐ明朝", "IPAPMincho"},
        {"Times New Roman", "serif"},    {"MS Shell Dlg", "sans-serif"}, {"", "sans-serif"},
        {"ＭＳ　明朝   ", "IPAMincho"},  // blank-padded field
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(ui::font_family(c.face), c.family);
    }
}

// The dialogs' face follows the language: under a Japanese user interface
// the Japanese templates' P Gothic, whose full stop is a dot set close to
// the digits around it. Measured at the dialog's sizes: the blank a full
// stop leaves in its cell is at most two pixels more than a digit's, so
// that "12.56637" does not read as "12, 56637" (as it does in the
// half-width cells of IPA Gothic, four pixels and more).
TEST(FontFamily, DialogFullStopSitsByItsDigits)
{
    const ui::Language before = ui::language();
    const QFont font_before = QApplication::font();
    for (const ui::Language lang : {ui::Language::japanese, ui::Language::english}) {
        SCOPED_TRACE(lang == ui::Language::japanese ? "Japanese" : "English");
        ui::set_language(lang);
        ui::apply_dialog_font();
        if (lang == ui::Language::japanese) {
            EXPECT_EQ(ui::dialog_face(), "ＭＳ Ｐゴシック");
            EXPECT_EQ(QFontInfo(QApplication::font()).family(), QFontInfo(QFont("IPAPGothic")).family());
        }
        for (const int points : {8, 9, 10, 12}) {
            SCOPED_TRACE(points);
            QFont f = QApplication::font();
            f.setPointSize(points);
            const QFontMetrics fm(f);
            const int dot_blank = fm.horizontalAdvance('.') - fm.tightBoundingRect(".").width();
            const int digit_blank = fm.horizontalAdvance('0') - fm.tightBoundingRect("0").width();
            EXPECT_LE(dot_blank, digit_blank + 2);
            // Row 0 is the first below the baseline: a comma reaches it, a full stop does not.
            EXPECT_LT(fm.tightBoundingRect(".").bottom(), 0);
            EXPECT_GE(fm.tightBoundingRect(",").bottom(), 0);
        }
    }
    ui::set_language(before);
    QApplication::setFont(font_before);
}

TEST(MemoryBitmap, DrawingLandsOnKnownPixels)
{
    ui::Bitmap b(40, 30);
    {
        ui::DC dc(b);
        // A rectangle fills [left, right) x [top, bottom): border in the pen,
        // inside in the brush.
        dc.select(ui::Pen{ui::PenStyle::solid, 1, red});
        dc.select(ui::Brush{ui::BrushStyle::solid, blue});
        dc.rectangle(2, 3, 12, 9);
        // A line leaves out its last pixel.
        dc.select(ui::Pen{ui::PenStyle::solid, 1, black});
        dc.move_to(20, 5);
        dc.line_to(30, 5);
        dc.set_pixel(35, 25, ui::rgb(1, 2, 3));
        dc.fill_rect({30, 20, 33, 22}, {ui::BrushStyle::solid, ui::rgb(0, 200, 0)});
    }
    struct Case {
        int x, y;
        ui::Colour c;
    };
    const Case cases[] = {
        {2, 3, red},   {11, 3, red},  {2, 8, red},  {11, 8, red},   // the four corners
        {12, 3, white}, {2, 9, white}, {12, 9, white},              // right and bottom left out
        {3, 4, blue},  {10, 7, blue},                               // inside
        {20, 5, black}, {29, 5, black}, {30, 5, white}, {19, 5, white},
        {35, 25, ui::rgb(1, 2, 3)},
        {30, 20, ui::rgb(0, 200, 0)}, {32, 21, ui::rgb(0, 200, 0)}, {33, 21, white}, {32, 22, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(b.pixel(c.x, c.y), c.c);
    }
    EXPECT_EQ(b.pixel(-1, 0), 0u);   // outside the bitmap
}

// A line includes its start and leaves out its end in every direction, so
// that lines joined end to start draw each pixel once.
TEST(MemoryBitmap, LinesLeaveOutTheirEndInEveryDirection)
{
    struct Case {
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        {1, 1, 60, 30}, {60, 30, 10, 45}, {30, 5, 20, 5}, {5, 20, 5, 5}, {20, 20, 10, 10}, {3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        ui::Bitmap b(70, 50);
        {
            ui::DC dc(b);
            dc.move_to(c.x0, c.y0);
            dc.line_to(c.x1, c.y1);
            EXPECT_EQ(dc.position().x, c.x1);
        }
        const bool empty = c.x0 == c.x1 && c.y0 == c.y1;
        EXPECT_EQ(b.pixel(c.x0, c.y0), empty ? white : black);
        EXPECT_EQ(b.pixel(c.x1, c.y1), white);
        const int length = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
        EXPECT_EQ(count_not(b, white), length);   // one pixel per step along the longer axis
    }
}

// Thin solid strokes land on the same pixels whatever the image they are
// drawn on: the 24-bit image takes the painter's own filling, the 32-bit
// ones their scan lines written directly. Under XOR a pixel is inverted by
// the pen's colour once for each part of the stroke that covers it.
TEST(MemoryBitmap, ThinStrokesDrawTheSamePixelsOnEveryImage)
{
    struct Case {
        const char* name;
        std::vector<ui::Point> points;   // two points: move_to and line_to; more: a polyline
    };
    const Case cases[] = {
        {"horizontal", {{3, 7}, {40, 7}}},
        {"horizontal reversed", {{40, 9}, {3, 9}}},
        {"vertical", {{12, 2}, {12, 30}}},
        {"vertical reversed", {{14, 30}, {14, 2}}},
        {"diagonal", {{2, 2}, {30, 30}}},
        {"diagonal reversed", {{30, 2}, {2, 30}}},
        {"shallow", {{1, 3}, {45, 17}}},
        {"shallow reversed", {{45, 17}, {1, 4}}},
        {"steep", {{5, 1}, {17, 33}}},
        {"steep reversed", {{17, 33}, {6, 1}}},
        {"crossing the left and top borders", {{-10, -6}, {25, 20}}},
        {"crossing the right and bottom borders", {{30, 20}, {60, 45}}},
        {"wholly outside", {{-20, 5}, {-2, 30}}},
        {"zero length", {{9, 9}, {9, 9}}},
        {"polyline", {{2, 30}, {20, 3}, {38, 30}, {46, 10}, {-5, 12}}},
        {"polyline turning back on itself", {{5, 5}, {40, 5}, {5, 5}, {5, 30}}},
    };
    const ui::Colour pen = ui::rgb(0x35, 0xA0, 0xE1);
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied};
    const auto draw = [](QImage& image, const Case& c, ui::Colour colour, int rop2, bool clipped) {
        ui::DC dc(&image);
        dc.set_rop2(rop2);
        dc.select(ui::Pen{ui::PenStyle::solid, 1, colour});
        if (clipped) {
            ui::Region clip = ui::Region::rect({4, 4, 20, 26});
            clip.combine(ui::Region::rect({24, 0, 36, 12}), ui::RGN_OR);
            dc.select_clip(clip);
        }
        if (c.points.size() == 2) {
            dc.move_to(c.points[0].x, c.points[0].y);
            dc.line_to(c.points[1].x, c.points[1].y);
        } else {
            dc.polyline(c.points);
        }
    };
    ui::Bitmap background(48, 36);
    pattern(background);
    for (const Case& c : cases)
        for (const bool clipped : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (clipped ? ", clipped" : ""));
            // How many parts of the stroke cover each pixel, each part drawn
            // alone black on white.
            std::vector<int> cover(48 * 36, 0);
            for (std::size_t i = 1; i < c.points.size(); ++i) {
                QImage mask(48, 36, QImage::Format_RGB888);
                mask.fill(Qt::white);
                draw(mask, Case{"part", {c.points[i - 1], c.points[i]}}, black, ui::R2_COPYPEN, clipped);
                for (int y = 0; y < 36; ++y)
                    for (int x = 0; x < 48; ++x) cover[static_cast<std::size_t>(y * 48 + x)] += mask.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            }
            QImage reference = background.image().convertToFormat(QImage::Format_RGB888);
            draw(reference, c, pen, ui::R2_COPYPEN, clipped);
            for (const QImage::Format format : formats) {
                SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(format));
                QImage copied = background.image().convertToFormat(format);
                draw(copied, c, pen, ui::R2_COPYPEN, clipped);
                EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                          reference.convertToFormat(QImage::Format_RGB32));
                QImage xored = background.image().convertToFormat(format);
                draw(xored, c, pen, ui::R2_XORPEN, clipped);
                int wrong = 0;
                for (int y = 0; y < 36; ++y)
                    for (int x = 0; x < 48; ++x) {
                        const QRgb before = background.image().pixel(x, y) & 0xFFFFFF;
                        const QRgb inverted = before ^ (qRgb(0x35, 0xA0, 0xE1) & 0xFFFFFF);
                        const bool odd = cover[static_cast<std::size_t>(y * 48 + x)] % 2 == 1;
                        wrong += (xored.pixel(x, y) & 0xFFFFFF) != (odd ? inverted : before) ? 1 : 0;
                    }
                EXPECT_EQ(wrong, 0);
            }
        }
}

// A wide pen draws with round caps the very pixels the painter's own stroke
// covers, wherever the stroke lies: strokes drawn again at other places
// (the same pixels moved), cut by the image's edges and by a clip, in
// several colours, on each image kind the programs draw on; the long and
// the very wide strokes, which the painter draws itself, alike.
TEST(MemoryBitmap, WideStrokesDrawThePaintersOwnPixels)
{
    constexpr int W = 120, H = 90;
    const int widths[] = {2, 3, 4, 5, 8, 15, 32, 33};
    const ui::Point vectors[] = {{0, 0},    {1, 0},  {0, 1},   {-1, -1},  {5, 2},   {-7, 3},  {2, -9},
                                 {12, 12},  {-20, 5}, {64, -64}, {3, 63},   {65, 4},  {-90, 30}};
    const ui::Point starts[] = {{40, 30}, {41, 31}, {2, 3}, {118, 85}, {-6, 50}, {60, -4}};
    const ui::Colour colours[] = {ui::rgb(0x35, 0xA0, 0xE1), red, ui::rgb(255, 255, 0)};
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied};
    ui::Region clip = ui::Region::rect({10, 8, 50, 60});
    clip.combine(ui::Region::rect({70, 0, 100, 40}), ui::RGN_OR);
    ui::Bitmap background(W, H);
    pattern(background);
    int case_number = 0, drawn = 0;
    for (const int width : widths)
        for (const ui::Point v : vectors)
            for (const ui::Point a : starts) {
                const ui::Colour colour = colours[case_number % 3];
                const QImage::Format format = formats[case_number % 3];
                const bool clipped = case_number % 2 == 1;
                ++case_number;
                SCOPED_TRACE(testing::Message() << "width " << width << " from (" << a.x << ", " << a.y << ") by ("
                                                << v.x << ", " << v.y << ")" << (clipped ? ", clipped" : ""));
                QImage ours = background.image().convertToFormat(format);
                {
                    ui::DC dc(&ours);
                    if (clipped) dc.select_clip(clip);
                    dc.select(ui::Pen{ui::PenStyle::solid, width, colour});
                    dc.move_to(a.x, a.y);
                    dc.line_to(a.x + v.x, a.y + v.y);
                }
                QImage qts = background.image().convertToFormat(format);
                {
                    QPainter p(&qts);
                    if (clipped) p.setClipRegion(clip.q());
                    QPen pen(QColor(ui::red_of(colour), ui::green_of(colour), ui::blue_of(colour)));
                    pen.setWidth(width);
                    pen.setCapStyle(Qt::RoundCap);
                    pen.setJoinStyle(Qt::RoundJoin);
                    p.setPen(pen);
                    p.drawLine(a.x, a.y, a.x + v.x, a.y + v.y);
                }
                EXPECT_EQ(ours, qts);
                drawn += qts != background.image().convertToFormat(format) ? 1 : 0;
            }
    EXPECT_GT(drawn, case_number / 2);   // most strokes land inside the image
}

TEST(MemoryBitmap, BlitCopiesAtAnOffset)
{
    ui::Bitmap src(20, 20), dst(30, 30);
    {
        ui::DC s(src);
        s.fill_rect({5, 5, 8, 7}, {ui::BrushStyle::solid, red});
    }
    ui::DC s(src), d(dst);
    d.bit_blt(10, 12, 10, 10, s, 4, 4);
    EXPECT_EQ(dst.pixel(11, 13), red);   // source (5, 5)
    EXPECT_EQ(dst.pixel(13, 14), red);   // source (7, 6)
    EXPECT_EQ(dst.pixel(14, 14), white);
    EXPECT_EQ(dst.pixel(10, 12), white);
    EXPECT_EQ(count_not(dst, white), 6);
}

// XOR drawing twice leaves the picture as it was: markers that move by XOR
// never leave a trace.
TEST(XorDrawing, TwiceRestoresThePicture)
{
    ui::Bitmap b(64, 48);
    pattern(b);
    const QImage before = b.image().copy();
    ui::Bitmap marker(10, 10);
    {
        ui::DC m(marker);
        m.fill_rect({2, 2, 8, 8}, {ui::BrushStyle::solid, ui::rgb(0x55, 0xAA, 0x0F)});
    }
    const ui::Point poly[] = {{5, 40}, {20, 10}, {35, 40}, {50, 12}};
    const ui::Point tri[] = {{40, 5}, {60, 5}, {50, 20}};
    auto draw = [&] {
        ui::DC dc(b);
        dc.set_rop2(ui::R2_XORPEN);
        dc.select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(0xFF, 0x80, 0x01)});
        dc.move_to(1, 1);
        dc.line_to(60, 30);
        dc.line_to(10, 45);        // a joined line: its shared pixel drawn once
        dc.polyline(poly);
        dc.select(ui::Brush{ui::BrushStyle::null});
        dc.rectangle(8, 8, 30, 20);
        dc.select(ui::Brush{ui::BrushStyle::solid, ui::rgb(0x12, 0x34, 0x56)});
        dc.rectangle(30, 25, 45, 35);   // border and inside drawn apart
        dc.polygon(tri);
        dc.set_rop2(ui::R2_NOT);
        dc.move_to(0, 47);
        dc.line_to(63, 0);
        ui::DC m(marker);
        dc.bit_blt(20, 30, 10, 10, m, 0, 0, ui::SRCINVERT);
    };
    draw();
    // Every pixel of a marker is drawn once: a pixel drawn twice by XOR
    // would vanish from the marker.
    const auto changed = [&](int x, int y) { return b.image().pixel(x, y) != before.pixel(x, y); };
    EXPECT_TRUE(changed(60, 30));   // where one line ends and the next begins
    EXPECT_TRUE(changed(30, 25));   // corner of the filled rectangle
    EXPECT_TRUE(changed(37, 25));   // its top border
    EXPECT_TRUE(changed(37, 30));   // its inside
    draw();
    EXPECT_EQ(b.image(), before);
}

TEST(Text, DrawnFromTheTopLeftOfItsCellUnlessAligned)
{
    ui::Bitmap b(200, 60);
    ui::Font f;
    f.height = -20;
    f.face = "ＭＳ　ゴシック";
    {
        ui::DC dc(b);
        dc.select(f);
        dc.set_bk_mode(ui::TRANSPARENT);
        dc.text_out(10, 10, "表示");
        dc.set_text_align(ui::TA_RIGHT | ui::TA_BOTTOM);
        dc.text_out(190, 55, "AB");
    }
    auto ink = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += b.pixel(x, y) != white ? 1 : 0;
        return n;
    };
    EXPECT_GT(ink(10, 10, 60, 35), 20);    // the two characters below and right of (10, 10)
    EXPECT_EQ(ink(0, 0, 200, 9), 0);       // nothing above the cell
    EXPECT_EQ(ink(0, 0, 9, 60), 0);
    EXPECT_GT(ink(150, 30, 190, 56), 10);  // right- and bottom-aligned text left of (190, 55)
    EXPECT_EQ(ink(191, 0, 200, 60), 0);
}

// A text placed by a damaged value (not finite, or far off every device)
// draws nothing; the same text at a real place draws.
TEST(Text, PlacedByDamagedValuesDrawsNothing)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const ui::PointF places[] = {{nan, 10}, {10, nan}, {inf, 10}, {10, -inf}, {1e30, 10}, {10, -1e30}, {-3e9, 3e9}};
    for (const ui::PointF& p : places) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        ui::Bitmap b(60, 30);
        {
            ui::DC dc(b);
            dc.text_out(p.x, p.y, "12.5");
        }
        EXPECT_EQ(count_not(b, white), 0);
    }
    ui::Bitmap b(60, 30);
    {
        ui::DC dc(b);
        dc.text_out(2.9, 3.0, "12.5");
        constexpr int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
        dc.set_bk_mode(ui::TRANSPARENT);
        dc.draw_text({small, small, big, big}, "x", ui::DT_LEFT);   // a box of the whole int range: no overflow
    }
    EXPECT_GT(count_not(b, white), 0);
}

// A positive height is the character cell's (ascent and descent), a
// negative one the characters' own. The Latin faces (whose installed cells
// are taller than their characters) are made smaller until a text of
// height 18 takes no more than 18 rows, and not much less; the Japanese
// faces, standing for faces whose cell is their characters' height, are
// taken at the height either way.
TEST(Text, APositiveHeightIsTheCellsHeight)
{
    struct Case {
        const char* face;
        bool latin;
    };
    const Case cases[] = {{"Times New Roman", true}, {"MS Shell Dlg", true}, {"", true},
                          {"ＭＳ　ゴシック", false}, {"ＭＳ　明朝", false}};
    for (const Case& c : cases)
        for (int h : {12, 18, 30}) {
            SCOPED_TRACE(testing::Message() << c.face << " " << h);
            ui::Bitmap b(10, 10);
            ui::DC dc(b);
            ui::Font f;
            f.face = c.face;
            f.height = h;
            dc.select(f);
            const int cell = dc.text_extent("Ag").cy;
            f.height = -h;
            dc.select(f);
            const int characters = dc.text_extent("Ag").cy;
            EXPECT_GE(characters, h);
            if (c.latin) {
                EXPECT_LE(cell, h);
                EXPECT_GE(cell, h - h / 6 - 1);
            } else {
                EXPECT_EQ(cell, characters);
            }
        }
}

TEST(Text, OpaqueBackgroundFillsTheCell)
{
    ui::Bitmap b(100, 40);
    ui::DC dc(b);
    dc.set_bk_colour(blue);
    dc.set_text_colour(white);
    dc.text_out(5, 5, "M");
    const ui::Size s = dc.text_extent("M");
    EXPECT_GT(s.cx, 0);
    EXPECT_GT(s.cy, 0);
    EXPECT_EQ(b.pixel(5, 5), blue);   // the cell's corner
    EXPECT_EQ(b.pixel(5 + s.cx, 5), white);
}

TEST(Arc, CounterClockwiseFromStartToEnd)
{
    ui::Bitmap b(50, 50);
    {
        ui::DC dc(b);
        // From the rightmost point to the leftmost, counter-clockwise on the
        // screen: the upper half only.
        dc.arc(5, 5, 45, 45, 45, 25, 5, 25);
    }
    int upper = 0, lower = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            if (b.pixel(x, y) == white) continue;
            if (y < 22) ++upper;
            else if (y > 28) ++lower;
        }
    EXPECT_GT(upper, 30);
    EXPECT_EQ(lower, 0);
}

TEST(Region, CombinedRegionsFillAndTest)
{
    ui::Region a = ui::Region::rect({0, 0, 20, 20});
    const ui::Region hole = ui::Region::rect({5, 5, 10, 10});
    a.combine(hole, ui::RGN_DIFF);
    EXPECT_TRUE(a.contains({1, 1}));
    EXPECT_FALSE(a.contains({6, 6}));
    EXPECT_FALSE(a.contains({20, 20}));
    const ui::Point tri[] = {{30, 0}, {40, 0}, {30, 10}};
    ui::Region t = ui::Region::polygon(tri);
    t.combine(a, ui::RGN_OR);
    const ui::Rect box = t.box();
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 40);
    ui::Bitmap b(50, 30);
    {
        ui::DC dc(b);
        dc.fill_region(t, {ui::BrushStyle::solid, red});
    }
    EXPECT_EQ(b.pixel(1, 1), red);
    EXPECT_EQ(b.pixel(7, 7), white);   // the hole
    EXPECT_EQ(b.pixel(31, 1), red);
    EXPECT_EQ(b.pixel(39, 9), white);  // outside the triangle
    ui::Region e = ui::Region::ellipse({0, 0, 10, 10});
    EXPECT_TRUE(e.contains({5, 5}));
    EXPECT_FALSE(e.contains({0, 0}));
    EXPECT_TRUE(ui::Region().empty());
}

TEST(Clip, DrawingStaysInsideTheClipRegion)
{
    ui::Bitmap b(30, 30);
    {
        ui::DC dc(b);
        dc.select_clip(ui::Region::rect({10, 10, 20, 20}));
        dc.fill_rect({0, 0, 30, 30}, {ui::BrushStyle::solid, red});
        dc.clip_none();
        dc.set_pixel(0, 0, blue);
    }
    EXPECT_EQ(count_not(b, white), 101);   // the 10 x 10 clip and one pixel
    EXPECT_EQ(b.pixel(15, 15), red);
    EXPECT_EQ(b.pixel(0, 0), blue);
}

TEST(Selection, ReturnsWhatWasSelectedBefore)
{
    ui::Bitmap b(4, 4);
    ui::DC dc(b);
    const ui::Pen thick{ui::PenStyle::solid, 3, red};
    const ui::Pen old = dc.select(thick);
    EXPECT_EQ(old.colour, black);
    EXPECT_EQ(dc.select(old).width, 3);
    ui::Font f;
    f.face = "ＭＳ　明朝";
    f.height = -12;
    const ui::Font before = dc.select(f);
    EXPECT_EQ(dc.select(before).face, "ＭＳ　明朝");
    EXPECT_EQ(dc.set_rop2(ui::R2_XORPEN), ui::R2_COPYPEN);
    EXPECT_EQ(dc.set_bk_mode(ui::TRANSPARENT), ui::OPAQUE);
}

}  // namespace

// A print preview records the page at the printer's resolution and shows
// it scaled down to the screen: a pen a few printer pixels wide would come
// out under a pixel and vanish, so in a preview every pen stays at least a
// screen pixel wide; on paper it keeps its own width.
TEST(PrintPreview, PensOfAFewPrinterPixelsStayVisible)
{
    const auto shown = [](bool preview, int width, bool frame) {
        QPicture page;
        {
            QPainter p(&page);
            ui::DC dc(&p, {12000, 12000});
            dc.set_printing(true);
            if (preview) dc.set_preview_resolution(1200);
            dc.select(ui::Pen{ui::PenStyle::solid, width, black});
            if (frame) {
                dc.select(ui::Brush{ui::BrushStyle::null, white});
                dc.rectangle(1000, 5000, 11000, 6000);
            } else {
                dc.move_to(1000, 5000);
                dc.line_to(11000, 5000);
            }
        }
        // The preview at about a screen's resolution: 1200 dpi to 96.
        QImage screen(960, 960, QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter s(&screen);
        s.scale(0.08, 0.08);
        s.drawPicture(0, 0, page);
        s.end();
        int dark = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) dark += qGray(screen.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    for (const int width : {1, 3}) {
        SCOPED_TRACE(width);
        EXPECT_GE(shown(true, width, false), 790);   // the whole 800-pixel line, a pixel or more wide
        EXPECT_GE(shown(true, width, true), 2 * 790 + 2 * 70);   // a frame's four sides
    }
    // On paper the pen keeps its three printer pixels.
    QPicture paper;
    {
        QPainter p(&paper);
        ui::DC dc(&p, {12000, 12000});
        dc.set_printing(true);
        dc.select(ui::Pen{ui::PenStyle::solid, 3, black});
        EXPECT_EQ(p.pen().widthF(), 3.0);
        EXPECT_FALSE(p.pen().isCosmetic());
    }
}

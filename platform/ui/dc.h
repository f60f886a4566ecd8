// platform/ui/dc.h, namespace ui
// A drawing context in the manner the programs' drawings expect of GDI,
// over QPainter: pens, brushes and fonts selected and restored, text at a
// point with its alignment and background mode, lines from a current
// position, polylines, polygons, rectangles, ellipses, arcs, regions, raster
// operations (XOR markers), memory bitmaps and blits.
//
// Coordinates are device pixels, x to the right and y down. As in GDI a
// line leaves out its last pixel, a rectangle or ellipse fills
// [left, right) x [top, bottom), and text is placed by its cell (top-left
// unless the alignment says otherwise). Raster operations other than copy
// work on images (memory bitmaps and windows' backing images); on a printer
// they draw as copy.
//
// Positions may be computed in floating point and reach anywhere: a
// position is truncated to whole pixels as GDI does, but only after lines,
// polylines and polygons have been cut, in floating point, to the drawing
// area (widened by a few pixels so that a wide pen's edge still shows), so
// that a line towards a far point costs no more than its visible part. A
// point that is not finite (NaN, infinite) breaks a line there: no segment
// to or from it is drawn, and a polygon with one draws nothing. A
// rectangle reaching beyond the area is cut at its widened edges; an
// ellipse, an arc or a text placed beyond +-COORD_LIMIT pixels draws
// nothing. No position is converted to an integer out of its range.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class QPainter;
class QPaintDevice;
class QRect;
class QRegion;

namespace ui {

// A colour as 0x00BBGGRR, the way the programs' tables write it.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b)
{
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red_of(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int green_of(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue_of(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// The plain colours every picture and page draws with.
inline constexpr Colour BLACK = rgb(0, 0, 0);
inline constexpr Colour WHITE = rgb(255, 255, 255);
inline constexpr Colour RED = rgb(255, 0, 0);
inline constexpr Colour GREEN = rgb(0, 255, 0);
inline constexpr Colour YELLOW = rgb(255, 255, 0);

// The diverging scale of 101 colours the result drawings colour values by:
// k = 0..49 deep red to pale red, RGB(255, 5k+5, 5k+5); 50 white; 100-k for
// k = 0..49 deep blue to pale blue, RGB(5k+5, 5k+5, 255). k outside 0..100
// takes the nearer end.
inline Colour scale_colour(int k)
{
    k = k < 0 ? 0 : (k > 100 ? 100 : k);
    if (k < 50) return rgb(255, 5 * k + 5, 5 * k + 5);
    if (k == 50) return rgb(255, 255, 255);
    const int j = 100 - k;   // 0 at the deep blue end
    return rgb(5 * j + 5, 5 * j + 5, 255);
}
inline constexpr int scale_steps = 101;

struct Point {
    int x = 0, y = 0;
};
// A point computed in floating point, in the same pixels.
struct PointF {
    double x = 0.0, y = 0.0;
};
// Beyond this many pixels from the origin a position lies off every
// device: ellipses, arcs and texts placed there are not drawn.
inline constexpr double COORD_LIMIT = 1 << 24;
// A position computed in floating point as a whole pixel for what takes
// ints (a marker's box, a region): truncated as the device context takes
// positions, and held within +-COORD_LIMIT; NaN lies at +COORD_LIMIT, off
// every device.
inline int whole_pixel(double v)
{
    if (!(v == v)) return static_cast<int>(COORD_LIMIT);
    return static_cast<int>(std::clamp(std::trunc(v), -COORD_LIMIT, COORD_LIMIT));
}
struct Size {
    int cx = 0, cy = 0;
};
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};
struct RectF {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

enum class PenStyle { solid, dash, dot, dash_dot, dash_dot_dot, null };
struct Pen {
    PenStyle style = PenStyle::solid;
    int width = 1;          // 0 and 1 both draw one pixel wide
    Colour colour = 0;
};

enum class BrushStyle { solid, null, horizontal, vertical, cross, fdiagonal, bdiagonal, diagcross };
struct Brush {
    BrushStyle style = BrushStyle::solid;
    Colour colour = rgb(255, 255, 255);
};

// A font as the programs describe one: height in pixels (negative: the
// character height, positive: the cell height; 0 the default size),
// escapement in tenths of a degree counter-clockwise, weight 100..900 (400
// normal, 700 bold), and the face name (CP932) that font_family maps.
struct Font {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false, underline = false, strike_out = false;
    int charset = 0;
    int pitch_family = 0;
    std::string face;
};

// The installed family (UTF-8) that a face name of the programs maps to:
// the Japanese Gothic and Mincho faces to IPA Gothic and IPA Mincho (their
// proportional forms to IPA P Gothic and IPA P Mincho), "Times New Roman"
// to the default serif family, "MS Shell Dlg", "MS Sans Serif" and an empty
// name to the default sans family; any other name as it stands.
std::string font_family(std::string_view face);

// The face (CP932) the dialogs and controls are written in: the Japanese
// templates' "ＭＳ Ｐゴシック" under a Japanese user interface, whose
// proportional IPA P Gothic sets a full stop as a dot beside its digits
// (IPA Gothic's half-width cells and small bitmaps make "12.56637" read
// "12, 56637"); the English templates' "MS Shell Dlg" otherwise.
std::string dialog_face();

// Text alignment flags (combine one horizontal and one vertical).
enum TextAlign : int {
    TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6,
    TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24,
};
// Background modes of text.
enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };
// Flags of draw_text.
enum DrawTextFlags : int {
    DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
};
// Mix modes of pens and brushes.
enum Rop2 : int { R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_NOTXORPEN = 10, R2_COPYPEN = 13, R2_WHITE = 16 };
// Raster operations of blits.
enum Rop : std::uint32_t {
    SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
    NOTSRCCOPY = 0x00330008, DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062,
};
// Ways of combining regions.
enum RegionOp : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

// A memory bitmap: an image of 32-bit pixels, white when made.
class Bitmap {
public:
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(Bitmap&&) noexcept;
    Bitmap& operator=(Bitmap&&) noexcept;

    int width() const;
    int height() const;
    Colour pixel(int x, int y) const;   // 0 outside the bitmap
    QImage& image() { return *image_; }
    const QImage& image() const { return *image_; }

private:
    std::unique_ptr<QImage> image_;
};

// A region: a set of pixels built from rectangles, polygons and ellipses.
class Region {
public:
    Region();
    static Region rect(const Rect& r);
    static Region ellipse(const Rect& r);
    static Region polygon(std::span<const Point> points, bool winding = false);
    ~Region();
    Region(const Region&);
    Region& operator=(const Region&);

    // This region combined with `other` (RGN_COPY takes `other`).
    void combine(const Region& other, RegionOp op);
    bool contains(Point p) const;
    bool empty() const;
    Rect box() const;
    const QRegion& q() const { return *region_; }

private:
    std::unique_ptr<QRegion> region_;
};

class DC {
public:
    // Draws on `device` (an image, a widget in its paint event, a printer).
    explicit DC(QPaintDevice* device);
    // Draws on a memory bitmap.
    explicit DC(Bitmap& bitmap);
    // Draws through a painter already begun by the caller (a paint event,
    // the print loop); the caller ends it. `size` is the drawing area.
    DC(QPainter* painter, Size size);
    ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    // Runs when the context goes (a window's context schedules its repaint).
    void on_release(std::function<void()> f) { release_ = std::move(f); }

    QPainter& painter() { return *painter_; }
    Size size() const { return size_; }
    // The image drawn on, when the device is one (nullptr otherwise).
    QImage* image() const { return image_; }
    bool is_printing() const { return printing_; }
    // On paper (a printer, or a page recorded for one) a pen keeps its
    // width in the page's own units and its dashes, at any resolution:
    // 0 and 1 are one unit wide, dashes and gaps grow with the width and
    // are never shorter than on a 96 dpi screen.
    void set_printing(bool on)
    {
        printing_ = on;
        apply_pen();
    }
    // A print preview records the page at `printer_dpi` and shows it scaled
    // to the screen: pens there stay at least one screen pixel wide (as
    // wide as they would be at 96 dpi), and thin lines are drawn as lines,
    // not as runs of printer pixels, where a few printer pixels would
    // vanish. 0: paper, pens their own width.
    void set_preview_resolution(int printer_dpi)
    {
        preview_dpi_ = printer_dpi;
        apply_pen();
    }

    // Selection returns what was selected before, to be selected back.
    Pen select(const Pen& pen);
    Brush select(const Brush& brush);
    Font select(const Font& font);
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const Font& font() const { return font_; }

    Colour set_text_colour(Colour c);
    Colour set_bk_colour(Colour c);
    int set_bk_mode(int mode);
    int set_text_align(int flags);
    int set_rop2(int mode);

    void move_to(double x, double y) { pos_ = {x, y}; }
    // The current position in whole pixels (0 for a coordinate that is not
    // finite, the nearest int for one beyond the int range).
    Point position() const;
    void line_to(double x, double y);
    void polyline(std::span<const Point> points);
    void polyline(std::span<const PointF> points);
    void polygon(std::span<const Point> points, bool winding = false);
    void polygon(std::span<const PointF> points, bool winding = false);
    void rectangle(double left, double top, double right, double bottom);
    void ellipse(double left, double top, double right, double bottom);
    // The arc of the ellipse in the box, counter-clockwise from the ray
    // towards (xs, ys) to the ray towards (xe, ye); pie closes it to the
    // centre and fills it.
    void arc(double left, double top, double right, double bottom, double xs, double ys, double xe, double ye);
    void pie(double left, double top, double right, double bottom, double xs, double ys, double xe, double ye);
    void fill_rect(const Rect& r, const Brush& brush);
    void set_pixel(int x, int y, Colour c);
    Colour get_pixel(int x, int y) const;   // images only; 0 elsewhere

    // Text (CP932) at (x, y) by the text alignment, in the text colour, on
    // the background colour when the mode is OPAQUE.
    void text_out(double x, double y, std::string_view text);
    // Text inside a rectangle by the DT_ flags; the height of the text.
    int draw_text(const Rect& r, std::string_view text, int flags);
    Size text_extent(std::string_view text);

    void fill_region(const Region& region, const Brush& brush);
    void frame_region(const Region& region, const Brush& brush, int width, int height);
    // Drawing is clipped to `region` until clip_none.
    void select_clip(const Region& region);
    void clip_none();

    // Copies w x h pixels from `src` at (sx, sy) to (x, y) by `rop`.
    void bit_blt(int x, int y, int w, int h, DC& src, int sx, int sy, std::uint32_t rop = SRCCOPY);
    void stretch_blt(int x, int y, int w, int h, DC& src, int sx, int sy, int sw, int sh,
                     std::uint32_t rop = SRCCOPY);

private:
    // The area of the DC's coordinates that lines are cut to: what the
    // device shows, widened by `margin` pixels on every side.
    RectF area(double margin) const;
    // The widening that keeps the pen's whole stroke inside the area.
    double pen_margin() const;
    bool on_paper() const { return printing_ && !image_ && preview_dpi_ == 0; }
    void apply_pen();
    void apply_brush();
    void apply_rop(bool for_pen);
    bool thin_solid() const;
    // The polyline through `points` (a point not finite breaks it), cut to
    // the area; the pen and mix mode are set.
    void stroke(std::span<const PointF> points);
    // Fills the gathered runs_ with the pen's colour and empties them.
    void draw_runs();
    // For the text record (text_log.h): where a text drawn now can show,
    // in the device's pixels, and an opaque fill of `r` in the DC's.
    QRect log_place() const;
    void log_cover(const QRect& r);

    std::unique_ptr<QPainter> owned_;
    QPainter* painter_ = nullptr;
    QImage* image_ = nullptr;
    Size size_;
    bool printing_ = false;
    int preview_dpi_ = 0;
    std::function<void()> release_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Colour text_colour_ = 0;
    Colour bk_colour_ = rgb(255, 255, 255);
    int bk_mode_ = OPAQUE;
    int align_ = TA_LEFT | TA_TOP;
    int rop2_ = R2_COPYPEN;
    PointF pos_;
    std::vector<QRect> runs_;   // pixels of the thin strokes being drawn, kept to save allocations
};

}  // namespace ui

// platform/ui/dc.cpp
#include "platform/ui/dc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <utility>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <QRegion>

#include "platform/text/text.h"
#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"
#include "platform/ui/text_log.h"

namespace ui {
namespace {

QColor qcolour(Colour c) { return QColor(red_of(c), green_of(c), blue_of(c)); }
Colour from_qrgb(QRgb c) { return rgb(qRed(c), qGreen(c), qBlue(c)); }

QPolygon qpolygon(std::span<const Point> points)
{
    QPolygon p(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) p.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    return p;
}

Qt::PenStyle qpen_style(PenStyle s)
{
    switch (s) {
    case PenStyle::solid: return Qt::SolidLine;
    case PenStyle::dash: return Qt::DashLine;
    case PenStyle::dot: return Qt::DotLine;
    case PenStyle::dash_dot: return Qt::DashDotLine;
    case PenStyle::dash_dot_dot: return Qt::DashDotDotLine;
    case PenStyle::null: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

QBrush qbrush(const Brush& b)
{
    const QColor c = qcolour(b.colour);
    switch (b.style) {
    case BrushStyle::solid: return QBrush(c);
    case BrushStyle::null: return QBrush(Qt::NoBrush);
    case BrushStyle::horizontal: return QBrush(c, Qt::HorPattern);
    case BrushStyle::vertical: return QBrush(c, Qt::VerPattern);
    case BrushStyle::cross: return QBrush(c, Qt::CrossPattern);
    case BrushStyle::fdiagonal: return QBrush(c, Qt::FDiagPattern);
    case BrushStyle::bdiagonal: return QBrush(c, Qt::BDiagPattern);
    case BrushStyle::diagcross: return QBrush(c, Qt::DiagCrossPattern);
    }
    return QBrush(c);
}

QPainter::CompositionMode blit_mode(std::uint32_t rop)
{
    switch (rop) {
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    default: return QPainter::CompositionMode_Source;
    }
}

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the end
// left out, always walked from the start: a joined line then draws the
// shared pixel once, whichever way each part runs (the painter's own line
// leaves out the right or lower end, whatever the direction). The pixels
// inside `visible` are gathered into runs of one row or one column, which
// are filled as rectangles: exact pixels, whatever the painter's rounding of
// points. The caller keeps the line short (a few times the device's size),
// so that the walk is quick and no sum overflows.
void append_line(std::vector<QRect>& runs, int x0, int y0, int x1, int y1, const QRect& visible)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    const std::size_t first = runs.size();   // runs of this line start here
    while (x0 != x1 || y0 != y1) {
        if (visible.contains(x0, y0)) {
            const QRect p(x0, y0, 1, 1);
            bool joined = false;
            if (runs.size() > first) {
                QRect& r = runs.back();
                const bool in_row = r.height() == 1 && y0 == r.top() && (x0 == r.left() - 1 || x0 == r.right() + 1);
                const bool in_column = r.width() == 1 && x0 == r.left() && (y0 == r.top() - 1 || y0 == r.bottom() + 1);
                if (in_row || in_column) {
                    r = r.united(p);
                    joined = true;
                }
            }
            if (!joined) runs.push_back(p);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

bool finite(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A whole pixel of any real: truncated towards zero as GDI takes a
// computed position, the nearer end of the int range beyond it, 0 for NaN.
int whole(double v)
{
    if (!(v == v)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
}

// An int rectangle of [left, right) x [top, bottom) given in any ints, cut
// to [-reach, reach] on both axes so that no width overflows.
QRect bounded_rect(long long left, long long top, long long right, long long bottom, long long reach)
{
    left = std::clamp(left, -reach, reach);
    right = std::clamp(right, -reach, reach);
    top = std::clamp(top, -reach, reach);
    bottom = std::clamp(bottom, -reach, reach);
    return QRect(int(left), int(top), int(std::max(0LL, right - left)), int(std::max(0LL, bottom - top)));
}
constexpr long long RECT_REACH = static_cast<long long>(COORD_LIMIT);

// Angle on the screen (y down), counter-clockwise from the x axis, degrees.
double screen_angle(double cx, double cy, double x, double y)
{
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

// Writes the runs in `colour` straight into the scan lines of `image`, the
// device `painter` draws on, where that gives the very pixels the painter's
// fillRect would: a raster painter with no transform and no opacity, an
// opaque colour drawn over (an opaque source over anything is the source),
// and a 32-bit image whose pixels hold the colour as it stands. The runs are
// clipped to the image and to the painter's clip. False, and nothing drawn,
// anywhere else; the painter then draws the runs itself.
bool write_runs(QPainter& painter, QImage& image, const std::vector<QRect>& runs, const QColor& colour)
{
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (colour.alpha() != 255 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1.0 || !painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster ||
        !painter.deviceTransform().isIdentity() || !painter.combinedTransform().isIdentity() ||
        image.devicePixelRatio() != 1.0 || !image.isDetached())
        return false;
    const QRgb pixel = colour.rgb();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto fill = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* const line = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(line + r.left(), line + r.right() + 1, pixel);
        }
    };
    if (!painter.hasClipping()) {
        const QRect bounds = image.rect();
        for (const QRect& run : runs) fill(run.intersected(bounds));
        return true;
    }
    const QRegion clip = painter.clipRegion().intersected(image.rect());
    for (const QRect& run : runs)
        for (const QRect& c : clip) fill(run.intersected(c));
    return true;
}

// Short wide strokes (hinge marks, arrows, the thick members of a picture)
// come by the thousand, and the painter's stroker is slow for each. A
// stroke with round caps and joins, drawn without antialiasing at whole
// pixels, covers the same pixels wherever it is drawn, moved by its start:
// those pixels are kept as runs once per width and length vector, drawn by
// the painter itself into a scratch image, and written like the thin
// strokes' runs. Only short strokes are kept, and at most STROKE_CACHE_SIZE
// of them, so that the store stays small whatever is drawn.
constexpr int STROKE_CACHE_REACH = 64;     // largest |dx|, |dy| kept
constexpr int STROKE_CACHE_WIDTH = 32;     // widest pen kept
constexpr std::size_t STROKE_CACHE_SIZE = 4096;

// The runs of the pixels `pen` covers on a line from (0, 0) to (dx, dy).
std::vector<QRect> stroke_pixels(const QPen& pen, int dx, int dy)
{
    const int pad = pen.width() + 2;
    const int x0 = pad + std::max(0, -dx), y0 = pad + std::max(0, -dy);
    QImage scratch(std::abs(dx) + 2 * pad, std::abs(dy) + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        QPen black = pen;
        black.setColor(Qt::black);
        p.setPen(black);
        p.drawLine(x0, y0, x0 + dx, y0 + dy);
    }
    std::vector<QRect> runs;
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* const line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && qAlpha(line[x]) != 0) ++x;
            runs.emplace_back(start - x0, y - y0, x - start, 1);
        }
    }
    return runs;
}

// Appends the runs of the stroke from (x0, y0) to (x1, y1) in the painter's
// pen to `runs`; false, and nothing appended, where the kept pixels might
// not be the painter's own (antialiasing, a pattern or a transform, a long
// or very wide stroke).
bool append_wide_stroke(std::vector<QRect>& runs, const QPainter& painter, int x0, int y0, int x1, int y1)
{
    const QPen& pen = painter.pen();
    const int dx = x1 - x0, dy = y1 - y0;
    if (pen.style() != Qt::SolidLine || pen.capStyle() != Qt::RoundCap || pen.width() < 2 ||
        pen.width() > STROKE_CACHE_WIDTH || pen.widthF() != pen.width() || pen.brush().style() != Qt::SolidPattern ||
        painter.testRenderHint(QPainter::Antialiasing) || std::abs(dx) > STROKE_CACHE_REACH ||
        std::abs(dy) > STROKE_CACHE_REACH || !painter.combinedTransform().isIdentity())
        return false;
    thread_local std::unordered_map<std::uint32_t, std::vector<QRect>> kept;
    const std::uint32_t key = static_cast<std::uint32_t>(pen.width()) << 16 |
                              static_cast<std::uint32_t>(dx + STROKE_CACHE_REACH) << 8 |
                              static_cast<std::uint32_t>(dy + STROKE_CACHE_REACH);
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= STROKE_CACHE_SIZE) kept.clear();
        it = kept.emplace(key, stroke_pixels(pen, dx, dy)).first;
    }
    for (const QRect& r : it->second) runs.push_back(r.translated(x0, y0));
    return true;
}

}  // namespace

std::string font_family(std::string_view face)
{
    const std::string_view f = text::trim(face);
    // The Japanese system faces are written with a full-width or a plain
    // blank between the parts, and by their English names.
    struct Map {
        const char* face;
        const char* family;
    };
    static const Map map[] = {
        {"ＭＳ　ゴシック", "IPAGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"},
        {"ＭＳ　Ｐゴシック", "IPAPGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"},
        {"MS UI Gothic", "IPAPGothic"},
        {"ＭＳ　明朝", "IPAMincho"}, {"ＭＳ 明朝", "IPAMincho"}, {"MS Mincho", "IPAMincho"},
        {"ＭＳ　Ｐ明朝", "IPAPMincho"}, {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"MS PMincho", "IPAPMincho"},
        {"Times New Roman", "serif"},
        {"MS Shell Dlg", "sans-serif"}, {"MS Shell Dlg 2", "sans-serif"}, {"MS Sans Serif", "sans-serif"},
        {"System", "sans-serif"}, {"", "sans-serif"},
    };
    for (const Map& m : map)
        if (f == m.face) return m.family;
    return text::to_utf8(f);
}

std::string dialog_face() { return language() == Language::japanese ? "ＭＳ Ｐゴシック" : "MS Shell Dlg"; }

// ---------------------------------------------------------------- Bitmap

Bitmap::Bitmap(int width, int height)
    : image_(std::make_unique<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32))
{
    image_->fill(Qt::white);
}
Bitmap::~Bitmap()
{
    if (image_) text_log::forget(image_.get());
}
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&& o) noexcept
{
    if (this != &o) {
        if (image_) text_log::forget(image_.get());
        image_ = std::move(o.image_);
    }
    return *this;
}
int Bitmap::width() const { return image_->width(); }
int Bitmap::height() const { return image_->height(); }
Colour Bitmap::pixel(int x, int y) const
{
    if (!image_->valid(x, y)) return 0;
    return from_qrgb(image_->pixel(x, y));
}

// ---------------------------------------------------------------- Region

Region::Region() : region_(std::make_unique<QRegion>()) {}
Region::~Region() = default;
Region::Region(const Region& o) : region_(std::make_unique<QRegion>(*o.region_)) {}
Region& Region::operator=(const Region& o)
{
    *region_ = *o.region_;
    return *this;
}

Region Region::rect(const Rect& r)
{
    Region g;
    *g.region_ = QRegion(bounded_rect(r.left, r.top, r.right, r.bottom, RECT_REACH));
    return g;
}

Region Region::ellipse(const Rect& r)
{
    Region g;
    *g.region_ = QRegion(bounded_rect(r.left, r.top, r.right, r.bottom, RECT_REACH), QRegion::Ellipse);
    return g;
}

Region Region::polygon(std::span<const Point> points, bool winding)
{
    Region g;
    *g.region_ = QRegion(qpolygon(points), winding ? Qt::WindingFill : Qt::OddEvenFill);
    return g;
}

void Region::combine(const Region& other, RegionOp op)
{
    switch (op) {
    case RGN_AND: *region_ = region_->intersected(*other.region_); break;
    case RGN_OR: *region_ = region_->united(*other.region_); break;
    case RGN_XOR: *region_ = region_->xored(*other.region_); break;
    case RGN_DIFF: *region_ = region_->subtracted(*other.region_); break;
    case RGN_COPY: *region_ = *other.region_; break;
    }
}

bool Region::contains(Point p) const { return region_->contains(QPoint(p.x, p.y)); }
bool Region::empty() const { return region_->isEmpty(); }
Rect Region::box() const
{
    const QRect b = region_->boundingRect();
    return {b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
}

// ---------------------------------------------------------------- DC

DC::DC(QPaintDevice* device) : owned_(std::make_unique<QPainter>(device)), painter_(owned_.get())
{
    image_ = dynamic_cast<QImage*>(device);
    size_ = {device->width(), device->height()};
    printing_ = device->devType() == QInternal::Printer;
    apply_pen();
    apply_brush();
    select(font_);
}

DC::DC(Bitmap& bitmap) : DC(&bitmap.image()) {}

DC::DC(QPainter* painter, Size size) : painter_(painter), size_(size)
{
    image_ = dynamic_cast<QImage*>(painter->device());
    printing_ = painter->device() && painter->device()->devType() == QInternal::Printer;
    apply_pen();
    apply_brush();
    select(font_);
}

DC::~DC()
{
    if (owned_ && owned_->isActive()) owned_->end();
    if (release_) release_();
}

void DC::apply_pen()
{
    if (pen_.style == PenStyle::null) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    Colour c = pen_.colour;
    if (rop2_ == R2_BLACK) c = rgb(0, 0, 0);
    if (rop2_ == R2_WHITE) c = rgb(255, 255, 255);
    QPen p(qcolour(c));
    p.setStyle(qpen_style(pen_.style));
    if (on_paper()) {
        // The width in the page's units, never the device's thinnest line,
        // which would be thinner than a curve of a few units on a fine
        // printer and a hairline at every zoom of a PDF file.
        const int width = std::max(pen_.width, 1);
        p.setWidth(width);
        p.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
        p.setJoinStyle(Qt::RoundJoin);
        if (pen_.style != PenStyle::solid) {
            // Dashes and gaps of the painter's pattern, counted in widths,
            // at least as long as on a 96 dpi screen so that a thin pen's
            // dashes still read as dashes on a fine page; flat ends keep
            // the gaps open.
            const QPaintDevice* device = painter_->device();
            const int dpi = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : 600;
            const double unit = std::max(double(width), dpi / 96.0) / width;
            QList<qreal> pattern = p.dashPattern();
            for (qreal& d : pattern) d *= unit;
            p.setDashPattern(pattern);
            p.setCapStyle(Qt::FlatCap);
        }
    } else if (pen_.width <= 1) {
        // One pixel wide, leaving out the last pixel of a line so that lines
        // joined end to start under XOR draw every pixel once.
        p.setWidth(0);
        p.setCapStyle(Qt::FlatCap);
    } else {
        p.setWidth(pen_.width);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        if (preview_dpi_ > 0) {
            // The width at 96 dpi, in screen pixels whatever the preview's
            // zoom; the page's own mapping counts in it.
            const QTransform t = painter_->combinedTransform();
            const double scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
            p.setCosmetic(true);
            p.setWidthF(std::max(1.0, pen_.width * scale * 96.0 / preview_dpi_));
        }
    }
    painter_->setPen(p);
}

void DC::apply_brush() { painter_->setBrush(qbrush(brush_)); }

void DC::apply_rop(bool for_pen)
{
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (image_ && for_pen) {
        switch (rop2_) {
        case R2_XORPEN: mode = QPainter::RasterOp_SourceXorDestination; break;
        case R2_NOTXORPEN: mode = QPainter::RasterOp_NotSourceXorDestination; break;
        case R2_NOT: mode = QPainter::RasterOp_NotDestination; break;
        default: break;
        }
    }
    painter_->setCompositionMode(mode);
}

Pen DC::select(const Pen& pen)
{
    Pen old = std::exchange(pen_, pen);
    apply_pen();
    return old;
}

Brush DC::select(const Brush& brush)
{
    Brush old = std::exchange(brush_, brush);
    apply_brush();
    return old;
}

Font DC::select(const Font& font)
{
    Font old = std::exchange(font_, font);
    const std::string family = font_family(font.face);
    QFont f(QString::fromUtf8(family.c_str()));
    if (font.face.empty() || family == "sans-serif") f.setStyleHint(QFont::SansSerif);
    if (family == "serif") f.setStyleHint(QFont::Serif);
    f.setPixelSize(font.height == 0 ? 13 : std::max(std::abs(font.height), 1));
    if (font.height > 0 && (family == "serif" || family == "sans-serif")) {
        // A positive height is the character cell's, its ascent and descent
        // together, as the drawings' layouts count it; a negative one the
        // characters' own. The Japanese faces stand for faces whose cell is
        // their characters' height and are taken at it; the Latin faces
        // installed here have taller cells than the faces they stand for,
        // and are made smaller until the cell fits the height.
        const double cell = QFontMetricsF(f).height();
        if (cell > font.height) {
            int size = std::max(1, int(font.height * double(font.height) / cell));
            f.setPixelSize(size);
            for (int k = 0; k < 3 && size > 1 && QFontMetrics(f).height() > font.height; ++k) f.setPixelSize(--size);
        }
    }
    f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? 400 : font.weight, 100, 900)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strike_out);
    painter_->setFont(f);
    return old;
}

Colour DC::set_text_colour(Colour c) { return std::exchange(text_colour_, c); }
Colour DC::set_bk_colour(Colour c) { return std::exchange(bk_colour_, c); }
int DC::set_bk_mode(int mode) { return std::exchange(bk_mode_, mode); }
int DC::set_text_align(int flags) { return std::exchange(align_, flags); }
int DC::set_rop2(int mode)
{
    const int old = std::exchange(rop2_, mode);
    apply_pen();
    return old;
}

// Thin solid lines go as runs of pixels (every pixel once, also under XOR),
// except on paper, where a line is a line of the page's units, and in a
// print preview, which scales them below a pixel.
bool DC::thin_solid() const
{
    return pen_.style == PenStyle::solid && pen_.width <= 1 && preview_dpi_ == 0 && !on_paper();
}

RectF DC::area(double margin) const
{
    double w = size_.cx, h = size_.cy;
    const QPaintDevice* device = painter_->device();
    const QTransform t = painter_->combinedTransform();
    if (device && t.isIdentity()) {
        w = std::max(w, double(device->width()));
        h = std::max(h, double(device->height()));
    } else if (device && t.isInvertible()) {
        // What the device shows, in the coordinates the drawing gives.
        const QRectF shown = t.inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
        w = std::max(w, shown.right());
        h = std::max(h, shown.bottom());
        return {std::min(0.0, shown.left()) - margin, std::min(0.0, shown.top()) - margin, w + margin, h + margin};
    }
    return {-margin, -margin, w + margin, h + margin};
}

double DC::pen_margin() const
{
    // A cosmetic preview pen is a screen pixel or more at any zoom: a few
    // hundredths of an inch of the page.
    return 4.0 + 2.0 * std::max(pen_.width, 1) + (preview_dpi_ > 0 ? preview_dpi_ / 4.0 : 0.0);
}

namespace {

bool inside(const PointF& p, const RectF& a) { return p.x >= a.left && p.x <= a.right && p.y >= a.top && p.y <= a.bottom; }

// The part of the segment from a to b inside the area; false when none of
// it is. Both points are finite. An end outside moves along the segment
// onto the border it lies beyond (Cohen and Sutherland): the coordinate
// cut is the border's own and the other is reckoned from the end that
// moves, so that a line between two points 1e30 away either side still
// crosses the device where it should.
bool cut(PointF& a, PointF& b, const RectF& r)
{
    enum : int { LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8 };
    const auto code = [&](const PointF& p) {
        return (p.x < r.left ? LEFT : p.x > r.right ? RIGHT : 0) | (p.y < r.top ? TOP : p.y > r.bottom ? BOTTOM : 0);
    };
    int ca = code(a), cb = code(b);
    // Each move puts an end on a border; an end crosses at most two.
    for (int moves = 0; moves < 8; ++moves) {
        if ((ca | cb) == 0) return true;
        if (ca & cb) return false;
        const bool first = ca != 0;
        PointF& p = first ? a : b;
        const PointF& q = first ? b : a;
        const int c = first ? ca : cb;
        if (c & (LEFT | RIGHT)) {
            const double x = c & LEFT ? r.left : r.right;
            p = {x, p.y + (q.y - p.y) * ((x - p.x) / (q.x - p.x))};
        } else {
            const double y = c & TOP ? r.top : r.bottom;
            p = {p.x + (q.x - p.x) * ((y - p.y) / (q.y - p.y)), y};
        }
        // Points near the ends of the double range overflow the difference.
        if (!finite(p)) return false;
        (first ? ca : cb) = code(p);
    }
    return (ca | cb) == 0;
}

// The polygon through `points` cut to the area (Sutherland and Hodgman):
// inside the area every point keeps its winding number, so both fill rules
// fill there as before; the edges added run along the area's border.
std::vector<PointF> cut_polygon(std::span<const PointF> points, const RectF& r)
{
    std::vector<PointF> out(points.begin(), points.end()), in;
    for (int edge = 0; edge < 4 && !out.empty(); ++edge) {
        in.swap(out);
        out.clear();
        const auto keeps = [&](const PointF& p) {
            switch (edge) {
            case 0: return p.x >= r.left;
            case 1: return p.x <= r.right;
            case 2: return p.y >= r.top;
            default: return p.y <= r.bottom;
            }
        };
        const auto crossing = [&](const PointF& a, const PointF& b) {
            const double bound = edge == 0 ? r.left : edge == 1 ? r.right : edge == 2 ? r.top : r.bottom;
            if (edge < 2) {
                const double t = (bound - a.x) / (b.x - a.x);
                return PointF{bound, a.y + t * (b.y - a.y)};
            }
            const double t = (bound - a.y) / (b.y - a.y);
            return PointF{a.x + t * (b.x - a.x), bound};
        };
        for (std::size_t i = 0; i < in.size(); ++i) {
            const PointF& a = in[(i + in.size() - 1) % in.size()];
            const PointF& b = in[i];
            if (keeps(b)) {
                if (!keeps(a)) out.push_back(crossing(a, b));
                out.push_back(b);
            } else if (keeps(a)) {
                out.push_back(crossing(a, b));
            }
        }
    }
    for (const PointF& p : out)
        if (!finite(p)) return {};
    return out;
}

}  // namespace

Point DC::position() const { return {whole(pos_.x), whole(pos_.y)}; }


namespace {

Rect rect_of(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace

QRect DC::log_place() const
{
    QRect place = image_ ? image_->rect() : QRect();
    if (painter_->hasClipping())
        place = place.intersected(painter_->combinedTransform().mapRect(painter_->clipBoundingRect()).toAlignedRect());
    return place;
}

void DC::log_cover(const QRect& r)
{
    if (image_ && text_log::on()) text_log::covered(image_, painter_->combinedTransform().mapRect(r));
}

void DC::draw_runs()
{
    const QColor c = painter_->pen().color();
    if (!image_ || !write_runs(*painter_, *image_, runs_, c))
        for (const QRect& r : runs_) painter_->fillRect(r, c);
    runs_.clear();
}

void DC::stroke(std::span<const PointF> points)
{
    if (points.size() < 2 || pen_.style == PenStyle::null) return;
    apply_rop(true);
    if (thin_solid()) {
        // Pixels of the device only. A line that stays within a few device
        // sizes of it is walked as it stands, pixel for pixel as ever; a
        // longer one is cut first, a pixel or two outside the device.
        const RectF shown = area(0.0);
        const QRect visible(whole(std::floor(shown.left)), whole(std::floor(shown.top)),
                            whole(std::ceil(shown.right - shown.left)), whole(std::ceil(shown.bottom - shown.top)));
        const double reach = (shown.right - shown.left) + (shown.bottom - shown.top) + 64.0;
        const RectF walked{shown.left - reach, shown.top - reach, shown.right + reach, shown.bottom + reach};
        const RectF cut_to{shown.left - 2.0, shown.top - 2.0, shown.right + 2.0, shown.bottom + 2.0};
        for (std::size_t i = 1; i < points.size(); ++i) {
            PointF a = points[i - 1], b = points[i];
            if (!finite(a) || !finite(b)) continue;
            if (std::max(a.x, b.x) < cut_to.left || std::min(a.x, b.x) > cut_to.right ||
                std::max(a.y, b.y) < cut_to.top || std::min(a.y, b.y) > cut_to.bottom)
                continue;
            if ((!inside(a, walked) || !inside(b, walked)) && !cut(a, b, cut_to)) continue;
            append_line(runs_, whole(a.x), whole(a.y), whole(b.x), whole(b.y), visible);
        }
        draw_runs();
        return;
    }
    // The painter strokes the line itself: a piece cut at the area's border
    // keeps its ends where the cut put them, so that what shows is the very
    // stroke of the whole line; a piece that was not cut goes in whole
    // pixels, as ever.
    const RectF cut_to = area(pen_margin());
    QPolygonF piece;
    bool moved = false;
    const auto flush = [&] {
        if (piece.size() == 2 && !moved) {
            const QPoint a = piece[0].toPoint(), b = piece[1].toPoint();
            const bool kept = image_ && append_wide_stroke(runs_, *painter_, a.x(), a.y(), b.x(), b.y()) &&
                              write_runs(*painter_, *image_, runs_, painter_->pen().color());
            runs_.clear();
            if (!kept) painter_->drawLine(a, b);
        } else if (piece.size() == 2) {
            painter_->drawLine(piece[0], piece[1]);
        } else if (piece.size() > 2 && !moved) {
            painter_->drawPolyline(piece.toPolygon());
        } else if (piece.size() > 2) {
            painter_->drawPolyline(piece);
        }
        piece.clear();
        moved = false;
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        PointF a = points[i - 1], b = points[i];
        if (!finite(a) || !finite(b)) {
            flush();
            continue;
        }
        const bool a_in = inside(a, cut_to), b_in = inside(b, cut_to);
        if ((!a_in || !b_in) && !cut(a, b, cut_to)) {
            flush();
            continue;
        }
        // Whole pixels as GDI takes them; a cut end stays where it fell.
        const QPointF from = a_in ? QPointF(whole(a.x), whole(a.y)) : QPointF(a.x, a.y);
        const QPointF to = b_in ? QPointF(whole(b.x), whole(b.y)) : QPointF(b.x, b.y);
        if (!a_in || piece.isEmpty()) {
            flush();
            piece << from;
        }
        piece << to;
        moved = moved || !a_in || !b_in;
        if (!b_in) flush();
    }
    flush();
}

void DC::line_to(double x, double y)
{
    const PointF ends[] = {pos_, {x, y}};
    stroke(ends);
    pos_ = {x, y};
}

void DC::polyline(std::span<const PointF> points) { stroke(points); }

void DC::polyline(std::span<const Point> points)
{
    std::vector<PointF> p(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) p[i] = {double(points[i].x), double(points[i].y)};
    stroke(p);
}

void DC::polygon(std::span<const PointF> points, bool winding)
{
    if (points.size() < 2) return;
    for (const PointF& p : points)
        if (!finite(p)) return;
    const RectF cut_to = area(pen_margin());
    std::vector<PointF> kept;
    std::span<const PointF> shape = points;
    if (!std::all_of(points.begin(), points.end(), [&](const PointF& p) { return inside(p, cut_to); })) {
        kept = cut_polygon(points, cut_to);
        if (kept.size() < 2) return;
        shape = kept;
    }
    QPolygon q(static_cast<int>(shape.size()));
    for (std::size_t i = 0; i < shape.size(); ++i) q.setPoint(static_cast<int>(i), whole(shape[i].x), whole(shape[i].y));
    apply_rop(true);
    painter_->drawPolygon(q, winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void DC::polygon(std::span<const Point> points, bool winding)
{
    std::vector<PointF> p(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) p[i] = {double(points[i].x), double(points[i].y)};
    polygon(p, winding);
}

void DC::rectangle(double left_, double top_, double right_, double bottom_)
{
    if (!std::isfinite(left_) || !std::isfinite(top_) || !std::isfinite(right_) || !std::isfinite(bottom_)) return;
    // Edges beyond the widened area move to it: what shows is the same.
    const RectF m = area(pen_margin());
    int left = whole(std::clamp(left_, m.left, m.right)), right = whole(std::clamp(right_, m.left, m.right));
    int top = whole(std::clamp(top_, m.top, m.bottom)), bottom = whole(std::clamp(bottom_, m.top, m.bottom));
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    apply_rop(true);
    // Inside and border apart, so that under XOR no pixel is drawn twice.
    const bool border = pen_.style != PenStyle::null;
    if (brush_.style != BrushStyle::null) {
        const QRect inner = border ? QRect(left + 1, top + 1, w - 2, h - 2) : QRect(left, top, w, h);
        if (inner.width() > 0 && inner.height() > 0) {
            painter_->fillRect(inner, qbrush(brush_));
            if (brush_.style == BrushStyle::solid && rop2_ == R2_COPYPEN) log_cover(inner);
        }
    }
    if (border && thin_solid()) {
        // The four sides as runs: every border pixel exactly once.
        runs_.emplace_back(left, top, w, 1);
        if (h > 1) runs_.emplace_back(left, bottom - 1, w, 1);
        if (h > 2) {
            runs_.emplace_back(left, top + 1, 1, h - 2);
            if (w > 1) runs_.emplace_back(right - 1, top + 1, 1, h - 2);
        }
        draw_runs();
    } else if (border) {
        painter_->save();
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(QRect(left, top, w - 1, h - 1));
        painter_->restore();
    }
}

namespace {

// A box whose every position is finite and within COORD_LIMIT.
bool placeable(std::initializer_list<double> v)
{
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x) && std::fabs(x) <= COORD_LIMIT; });
}

bool meets(const RectF& a, double left, double top, double right, double bottom)
{
    return std::max(left, right) >= a.left && std::min(left, right) <= a.right && std::max(top, bottom) >= a.top &&
           std::min(top, bottom) <= a.bottom;
}

struct ArcSpan {
    QRectF box;
    int start16 = 0, span16 = 0;
};

ArcSpan arc_span(int left, int top, int right, int bottom, double xs, double ys, double xe, double ye)
{
    ArcSpan a;
    a.box = QRectF(left, top, right - left - 1, bottom - top - 1);
    const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    const double s = screen_angle(cx, cy, xs, ys);
    double span = screen_angle(cx, cy, xe, ye) - s;
    while (span <= 0.0) span += 360.0;   // equal rays: the whole ellipse
    a.start16 = static_cast<int>(std::lround(s * 16.0));
    a.span16 = static_cast<int>(std::lround(span * 16.0));
    return a;
}

}  // namespace

void DC::ellipse(double left, double top, double right, double bottom)
{
    if (!placeable({left, top, right, bottom}) || !meets(area(pen_margin()), left, top, right, bottom)) return;
    apply_rop(true);
    const int l = whole(left), t = whole(top);
    painter_->drawEllipse(QRect(l, t, whole(right) - l - 1, whole(bottom) - t - 1));
}

void DC::arc(double left, double top, double right, double bottom, double xs, double ys, double xe, double ye)
{
    if (!placeable({left, top, right, bottom, xs, ys, xe, ye}) || !meets(area(pen_margin()), left, top, right, bottom))
        return;
    apply_rop(true);
    const ArcSpan a = arc_span(whole(left), whole(top), whole(right), whole(bottom), xs, ys, xe, ye);
    painter_->drawArc(a.box, a.start16, a.span16);
}

void DC::pie(double left, double top, double right, double bottom, double xs, double ys, double xe, double ye)
{
    if (!placeable({left, top, right, bottom, xs, ys, xe, ye}) || !meets(area(pen_margin()), left, top, right, bottom))
        return;
    apply_rop(true);
    const ArcSpan a = arc_span(whole(left), whole(top), whole(right), whole(bottom), xs, ys, xe, ye);
    painter_->drawPie(a.box, a.start16, a.span16);
}

void DC::fill_rect(const Rect& r, const Brush& brush)
{
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect area = bounded_rect(r.left, r.top, r.right, r.bottom, RECT_REACH);
    painter_->fillRect(area, qbrush(brush));
    if (brush.style == BrushStyle::solid) log_cover(area);
}

void DC::set_pixel(int x, int y, Colour c)
{
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->fillRect(QRect(x, y, 1, 1), qcolour(c));
}

Colour DC::get_pixel(int x, int y) const
{
    if (!image_ || !image_->valid(x, y)) return 0;
    return from_qrgb(image_->pixel(x, y));
}

void DC::text_out(double x_, double y_, std::string_view text)
{
    if (!placeable({x_, y_})) return;
    const int x = whole(x_), y = whole(y_);
    const QString s = to_q(text);
    const QFontMetrics fm(painter_->font());
    const int w = fm.horizontalAdvance(s);
    int dx = 0;
    if ((align_ & TA_CENTER) == TA_CENTER) dx = -w / 2;
    else if (align_ & TA_RIGHT) dx = -w;
    int base = fm.ascent();   // top of the cell -> baseline
    if ((align_ & TA_BASELINE) == TA_BASELINE) base = 0;
    else if (align_ & TA_BOTTOM) base = -fm.descent();

    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect shown = log_place();
    painter_->translate(x, y);
    if (font_.escapement != 0) painter_->rotate(-font_.escapement / 10.0);
    const QRect cell(dx, base - fm.ascent(), w, fm.height());
    if (bk_mode_ == OPAQUE) {
        painter_->fillRect(cell, qcolour(bk_colour_));
        log_cover(cell);
    }
    painter_->setPen(qcolour(text_colour_));
    painter_->drawText(dx, base, s);
    if (image_ && text_log::on()) {
        // The ink of the characters, the blanks at either end left out.
        qsizetype k = 0;
        while (k < s.size() && s[k].isSpace()) ++k;
        const QString inner = s.trimmed();
        const int lead = fm.horizontalAdvance(s.left(k));
        const QRect ink = painter_->combinedTransform().mapRect(fm.tightBoundingRect(inner).translated(dx + lead, base));
        text_log::drawn(image_, {std::string(text::trim(text)), rect_of(ink), rect_of(shown)});
    }
    painter_->restore();
}

int DC::draw_text(const Rect& r, std::string_view text, int flags)
{
    int q = Qt::AlignLeft | Qt::AlignTop;
    if (flags & DT_CENTER) q = (q & ~Qt::AlignLeft) | Qt::AlignHCenter;
    if (flags & DT_RIGHT) q = (q & ~Qt::AlignLeft) | Qt::AlignRight;
    if (flags & DT_VCENTER) q = (q & ~Qt::AlignTop) | Qt::AlignVCenter;
    if (flags & DT_BOTTOM) q = (q & ~Qt::AlignTop) | Qt::AlignBottom;
    if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE)) q |= Qt::TextWordWrap;
    const QRect box = bounded_rect(r.left, r.top, r.right, r.bottom, RECT_REACH);
    const QString s = to_q(text);
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect used = painter_->boundingRect(box, q, s);
    if (bk_mode_ == OPAQUE) {
        painter_->fillRect(used.intersected(box), qcolour(bk_colour_));
        log_cover(used.intersected(box));
    }
    painter_->setPen(qcolour(text_colour_));
    painter_->drawText(box, q, s);
    if (image_ && text_log::on()) {
        // The lines' cells, less the leading above the first line's
        // capitals and the room below the last one's baseline.
        const QFontMetrics fm(painter_->font());
        const QRect ink = used.adjusted(0, fm.ascent() - fm.capHeight(), 0, -fm.descent());
        const QRect place = log_place().intersected(painter_->combinedTransform().mapRect(box));
        text_log::drawn(image_, {std::string(text::trim(text)), rect_of(painter_->combinedTransform().mapRect(ink)),
                                 rect_of(place)});
    }
    painter_->restore();
    return used.height();
}

Size DC::text_extent(std::string_view text)
{
    const QFontMetrics fm(painter_->font());
    return {fm.horizontalAdvance(to_q(text)), fm.height()};
}

void DC::fill_region(const Region& region, const Brush& brush)
{
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QBrush b = qbrush(brush);
    for (const QRect& r : region.q()) {
        painter_->fillRect(r, b);
        if (brush.style == BrushStyle::solid) log_cover(r);
    }
}

void DC::frame_region(const Region& region, const Brush& brush, int width, int height)
{
    // The frame is what the region loses when shrunk by width and height.
    const QRegion& g = region.q();
    QRegion inner = g.intersected(g.translated(width, 0)).intersected(g.translated(-width, 0));
    inner = inner.intersected(g.translated(0, height)).intersected(g.translated(0, -height));
    const QRegion frame = g.subtracted(inner);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QBrush b = qbrush(brush);
    for (const QRect& r : frame) painter_->fillRect(r, b);
}

void DC::select_clip(const Region& region) { painter_->setClipRegion(region.q()); }
void DC::clip_none() { painter_->setClipping(false); }

void DC::bit_blt(int x, int y, int w, int h, DC& src, int sx, int sy, std::uint32_t rop)
{
    stretch_blt(x, y, w, h, src, sx, sy, w, h, rop);
}

void DC::stretch_blt(int x, int y, int w, int h, DC& src, int sx, int sy, int sw, int sh, std::uint32_t rop)
{
    const QRect target(x, y, w, h);
    painter_->save();
    if (rop == DSTINVERT || rop == BLACKNESS || rop == WHITENESS) {
        if (rop == DSTINVERT && image_) {
            painter_->setCompositionMode(QPainter::RasterOp_NotDestination);
            painter_->fillRect(target, Qt::black);
        } else if (rop != DSTINVERT) {
            painter_->setCompositionMode(QPainter::CompositionMode_Source);
            painter_->fillRect(target, rop == BLACKNESS ? Qt::black : Qt::white);
            log_cover(target);
        }
        painter_->restore();
        return;
    }
    if (!src.image_) {
        painter_->restore();
        return;
    }
    // A copy: source and target may be the same image.
    const QImage part = src.image_->copy(sx, sy, sw, sh);
    painter_->setCompositionMode(image_ ? blit_mode(rop) : QPainter::CompositionMode_SourceOver);
    painter_->drawImage(target, part);
    if (image_ && text_log::on() && (rop == SRCCOPY || rop == NOTSRCCOPY))
        text_log::copied(src.image_, QRect(sx, sy, sw, sh), image_, painter_->combinedTransform().mapRect(target));
    painter_->restore();
}

}  // namespace ui

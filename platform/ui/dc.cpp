// platform/ui/dc.cpp
#include "platform/ui/dc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <utility>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include "platform/text/text.h"
#include "platform/ui/qtext.h"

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
// are gathered into runs of one row or one column, which are filled as
// rectangles: exact pixels, whatever the painter's rounding of points.
void append_line(std::vector<QRect>& runs, int x0, int y0, int x1, int y1)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    const std::size_t first = runs.size();   // runs of this line start here
    while (x0 != x1 || y0 != y1) {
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

// Angle on the screen (y down), counter-clockwise from the x axis, degrees.
double screen_angle(double cx, double cy, int x, int y)
{
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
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

// ---------------------------------------------------------------- Bitmap

Bitmap::Bitmap(int width, int height)
    : image_(std::make_unique<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32))
{
    image_->fill(Qt::white);
}
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;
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
    *g.region_ = QRegion(r.left, r.top, std::max(r.width(), 0), std::max(r.height(), 0));
    return g;
}

Region Region::ellipse(const Rect& r)
{
    Region g;
    *g.region_ = QRegion(r.left, r.top, std::max(r.width(), 0), std::max(r.height(), 0), QRegion::Ellipse);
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
    if (pen_.width <= 1) {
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
    QFont f(QString::fromUtf8(font_family(font.face).c_str()));
    if (font.face.empty() || font_family(font.face) == "sans-serif") f.setStyleHint(QFont::SansSerif);
    if (font_family(font.face) == "serif") f.setStyleHint(QFont::Serif);
    f.setPixelSize(font.height == 0 ? 13 : std::max(std::abs(font.height), 1));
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
// except in a print preview, which scales them below a pixel.
bool DC::thin_solid() const { return pen_.style == PenStyle::solid && pen_.width <= 1 && preview_dpi_ == 0; }

void DC::draw_runs()
{
    const QColor c = painter_->pen().color();
    if (!image_ || !write_runs(*painter_, *image_, runs_, c))
        for (const QRect& r : runs_) painter_->fillRect(r, c);
    runs_.clear();
}

void DC::line_to(int x, int y)
{
    apply_rop(true);
    if (thin_solid()) {
        append_line(runs_, pos_.x, pos_.y, x, y);
        draw_runs();
    } else if (pen_.style != PenStyle::null) {
        const bool kept = image_ && append_wide_stroke(runs_, *painter_, pos_.x, pos_.y, x, y) &&
                          write_runs(*painter_, *image_, runs_, painter_->pen().color());
        runs_.clear();
        if (!kept) painter_->drawLine(pos_.x, pos_.y, x, y);
    }
    pos_ = {x, y};
}

void DC::polyline(std::span<const Point> points)
{
    if (points.size() < 2) return;
    apply_rop(true);
    if (thin_solid()) {
        for (std::size_t i = 1; i < points.size(); ++i)
            append_line(runs_, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        draw_runs();
        return;
    }
    painter_->drawPolyline(qpolygon(points));
}

void DC::polygon(std::span<const Point> points, bool winding)
{
    if (points.size() < 2) return;
    apply_rop(true);
    painter_->drawPolygon(qpolygon(points), winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void DC::rectangle(int left, int top, int right, int bottom)
{
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    apply_rop(true);
    // Inside and border apart, so that under XOR no pixel is drawn twice.
    const bool border = pen_.style != PenStyle::null;
    if (brush_.style != BrushStyle::null) {
        const QRect inner = border ? QRect(left + 1, top + 1, w - 2, h - 2) : QRect(left, top, w, h);
        if (inner.width() > 0 && inner.height() > 0) painter_->fillRect(inner, qbrush(brush_));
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

void DC::ellipse(int left, int top, int right, int bottom)
{
    apply_rop(true);
    painter_->drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

namespace {

struct ArcSpan {
    QRectF box;
    int start16 = 0, span16 = 0;
};

ArcSpan arc_span(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye)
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

void DC::arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye)
{
    apply_rop(true);
    const ArcSpan a = arc_span(left, top, right, bottom, xs, ys, xe, ye);
    painter_->drawArc(a.box, a.start16, a.span16);
}

void DC::pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye)
{
    apply_rop(true);
    const ArcSpan a = arc_span(left, top, right, bottom, xs, ys, xe, ye);
    painter_->drawPie(a.box, a.start16, a.span16);
}

void DC::fill_rect(const Rect& r, const Brush& brush)
{
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->fillRect(QRect(r.left, r.top, r.width(), r.height()), qbrush(brush));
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

void DC::text_out(int x, int y, std::string_view text)
{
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
    painter_->translate(x, y);
    if (font_.escapement != 0) painter_->rotate(-font_.escapement / 10.0);
    if (bk_mode_ == OPAQUE) painter_->fillRect(QRect(dx, base - fm.ascent(), w, fm.height()), qcolour(bk_colour_));
    painter_->setPen(qcolour(text_colour_));
    painter_->drawText(dx, base, s);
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
    const QRect box(r.left, r.top, r.width(), r.height());
    const QString s = to_q(text);
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect used = painter_->boundingRect(box, q, s);
    if (bk_mode_ == OPAQUE) painter_->fillRect(used.intersected(box), qcolour(bk_colour_));
    painter_->setPen(qcolour(text_colour_));
    painter_->drawText(box, q, s);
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
    for (const QRect& r : region.q()) painter_->fillRect(r, b);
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
    painter_->restore();
}

}  // namespace ui

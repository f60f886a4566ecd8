// platform/ui/icons.cpp
#include "platform/ui/icons.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace ui {
namespace {

// Draws the toolbar and menu pictures in code, so that no image files are needed. Each icon is a
// pair: a main shape that fills the picture and an optional small sign in its lower right corner.
// icon_of asks icon_image for several sizes; icon_image looks the pair up in parts_of, then lets
// draw_base and draw_badge paint with one shared QPainter. Shapes are laid out on a grid of 22 by
// 22 units with y running down, and the painter's scale turns units into pixels. Pen, brush and
// clip carry over from one step to the next, so a shape has to set what it uses.
enum class Base {
    page, pages, folder, disk, printer, tiled, cascaded, info, door, window, sliders, play, pause, resume, halt,
    magnifier, cube, mode, band, refresh, eraser, table, frame, shear, chips, monitor, report
};
// The corner signs, drawn over a Base by draw_badge. A new sign needs a value here, a case in
// draw_badge and at least one use in parts_of.
enum class Badge { none, plus, minus, pencil, arrow, wave, gear, lens, loop, masses };

// Maps an icon to its main shape and sign. The signs follow a pattern across the analysis icons:
// arrow for static, wave for dynamic, loop for active; plus and minus pair up for memorise and
// clear. For example, static_data gives a table with an arrow, and dynamic_data the same table
// with a wave. Keeping to the pattern lets related commands read as a family.
std::pair<Base, Badge> parts_of(Icon icon)
{
    // There is no default case, so a compiler that checks enum switches can report an Icon added
    // without a picture.
    switch (icon) {
    case Icon::none:
    case Icon::count_: break;
    case Icon::new_file: return {Base::page, Badge::plus};
    case Icon::open_file: return {Base::folder, Badge::none};
    case Icon::save_file: return {Base::disk, Badge::none};
    case Icon::copy_file: return {Base::pages, Badge::none};
    case Icon::print: return {Base::printer, Badge::none};
    case Icon::print_preview: return {Base::page, Badge::lens};
    case Icon::print_setup: return {Base::printer, Badge::gear};
    case Icon::tile: return {Base::tiled, Badge::none};
    case Icon::cascade: return {Base::cascaded, Badge::none};
    case Icon::about: return {Base::info, Badge::none};
    case Icon::exit: return {Base::door, Badge::none};
    case Icon::new_window: return {Base::window, Badge::plus};
    case Icon::control_panel: return {Base::sliders, Badge::none};
    case Icon::start: return {Base::play, Badge::none};
    case Icon::stop: return {Base::pause, Badge::none};
    case Icon::resume: return {Base::resume, Badge::none};
    case Icon::finish: return {Base::halt, Badge::none};
    case Icon::magnification: return {Base::magnifier, Badge::none};
    case Icon::toggle_solid: return {Base::cube, Badge::none};
    case Icon::midcourse_eigen: return {Base::mode, Badge::none};
    case Icon::act_limits: return {Base::band, Badge::none};
    case Icon::semiact_update: return {Base::refresh, Badge::none};
    case Icon::clear_info: return {Base::eraser, Badge::none};
    case Icon::new_shear_case: return {Base::page, Badge::masses};
    case Icon::shear_data: return {Base::table, Badge::masses};
    case Icon::static_data: return {Base::table, Badge::arrow};
    case Icon::dynamic_data: return {Base::table, Badge::wave};
    case Icon::frame_modeler: return {Base::frame, Badge::pencil};
    case Icon::new_model: return {Base::shear, Badge::plus};
    case Icon::edit_model: return {Base::shear, Badge::pencil};
    case Icon::static_analysis: return {Base::frame, Badge::arrow};
    case Icon::dynamic_analysis: return {Base::frame, Badge::wave};
    case Icon::lumped_dynamic: return {Base::shear, Badge::wave};
    case Icon::parallel_static: return {Base::chips, Badge::arrow};
    case Icon::parallel_dynamic: return {Base::chips, Badge::wave};
    case Icon::active_analysis: return {Base::frame, Badge::loop};
    case Icon::static_result: return {Base::monitor, Badge::arrow};
    case Icon::dynamic_result: return {Base::monitor, Badge::wave};
    case Icon::active_result: return {Base::monitor, Badge::loop};
    case Icon::reporter: return {Base::report, Badge::none};
    case Icon::step_forward: return {Base::play, Badge::arrow};
    case Icon::ten_steps_forward: return {Base::play, Badge::plus};
    case Icon::ten_steps_backward: return {Base::resume, Badge::minus};
    case Icon::memorise_nodes: return {Base::table, Badge::plus};
    case Icon::clear_nodes: return {Base::table, Badge::minus};
    case Icon::memorise_members: return {Base::frame, Badge::plus};
    case Icon::clear_members: return {Base::frame, Badge::minus};
    case Icon::memorise_fibres: return {Base::chips, Badge::plus};
    case Icon::clear_fibres: return {Base::chips, Badge::minus};
    case Icon::member_end_results: return {Base::frame, Badge::lens};
    case Icon::perspective_cut: return {Base::cube, Badge::lens};
    case Icon::cut_forward: return {Base::cube, Badge::plus};
    case Icon::cut_back: return {Base::cube, Badge::minus};
    case Icon::rotate_all: return {Base::cube, Badge::loop};
    case Icon::see_through: return {Base::monitor, Badge::lens};
    case Icon::fibre_stresses: return {Base::chips, Badge::lens};
    case Icon::fibre_setting: return {Base::chips, Badge::gear};
    }
    // The fallback is a plain page. icon_image turns away none and count_ before it asks, so from
    // there only a value without a case of its own would end here.
    return {Base::page, Badge::none};
}

const QColor ink(40, 40, 48);
const QColor paper(255, 255, 255);
const QColor steel(30, 70, 160);
const QColor go(40, 150, 60);
const QColor warn(230, 140, 20);
const QColor halt_red(200, 40, 40);
const QColor title_blue(60, 110, 200);

// The width is in grid units, so strokes grow and shrink with the icon: the default 1.2 comes to
// about 0.9 pixels at size 16 and 1.7 at size 32. The round cap also makes drawPoint leave a round
// dot as wide as the pen, which the printer's lamp and the door's knob rely on.
QPen pen(const QColor& c, double w = 1.2)
{
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// Draws a sheet with its upper right corner folded over 4 units. With x 4, y 2, w 14, h 18 the
// slanted edge runs from (14, 2) to (18, 6), and the fold's inner corner lies at (14, 6). w and h
// must both exceed 4, or the outline crosses itself.
void page_at(QPainter& p, double x, double y, double w, double h)
{
    const double f = 4.0;
    QPolygonF outline({{x, y}, {x + w - f, y}, {x + w, y + f}, {x + w, y + h}, {x, y + h}});
    p.setPen(pen(ink));
    p.setBrush(paper);
    p.drawPolygon(outline);
    p.drawPolyline(QPolygonF({{x + w - f, y}, {x + w - f, y + f}, {x + w, y + f}}));
}

void window_at(QPainter& p, double x, double y, double w, double h)
{
    p.setPen(pen(ink));
    p.setBrush(paper);
    p.drawRect(QRectF(x, y, w, h));
    p.setPen(Qt::NoPen);
    p.setBrush(title_blue);
    // The inset of 0.6 is half the border pen's width, so the title bar starts at the border's
    // inner edge and does not paint over it.
    p.drawRect(QRectF(x + 0.6, y + 0.6, w - 1.2, 2.6));
}

// Draws with the pen the caller has set and leaves the painter's state alone. The curve is 24
// straight pieces from x0 to x1 about the height yc; the amplitude is subtracted because y runs
// down, so a positive amp makes the first half-wave rise.
void sine(QPainter& p, double x0, double x1, double yc, double amp, double periods)
{
    QPolygonF line;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        line << QPointF(x0 + t * (x1 - x0), yc - amp * std::sin(2.0 * std::numbers::pi * periods * t));
    }
    p.drawPolyline(line);
}

// Fills a triangle whose point is at tip. The angle is in radians with y down: 0 points right,
// pi/2 points down. The other two corners lie 2.6 radians (about 149 degrees) to either side of
// that direction, so behind the tip. With tip (21, 11), angle 0 and size 4.5 they land near (17.1,
// 13.3) and (17.1, 8.7), which is why the door's shaft can stop at x 18 and still meet the head.
// Pen and brush are left changed.
void arrow_head(QPainter& p, QPointF tip, double angle, double size, const QColor& c)
{
    const double a1 = angle + 2.6, a2 = angle - 2.6;
    QPolygonF head({tip, tip + QPointF(size * std::cos(a1), size * std::sin(a1)),
                    tip + QPointF(size * std::cos(a2), size * std::sin(a2))});
    p.setPen(pen(c, 1.0));
    p.setBrush(c);
    p.drawPolygon(head);
}

// A circular arrow about (cx, cy), most of a turn, its head at the end.
void turning_arrow(QPainter& p, double cx, double cy, double r, const QColor& c, double width)
{
    p.setPen(pen(c, width));
    p.setBrush(Qt::NoBrush);
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    // drawArc counts in sixteenths of a degree: it starts at 60 degrees and sweeps 280
    // counter-clockwise, leaving a gap of 80 degrees. A change to either number must also be made
    // in the end angle below.
    p.drawArc(box, 60 * 16, 280 * 16);
    // Qt's angles run counter-clockwise with y down; the arc ends at 340 degrees.
    const double end = 340.0 * std::numbers::pi / 180.0;
    // The sine is subtracted to go from Qt's counter-clockwise angles to coordinates with y down.
    // For centre (11, 11) and radius 7 the tip falls near (17.6, 13.4), right of the centre and a
    // little below it.
    const QPointF tip(cx + r * std::cos(end), cy - r * std::sin(end));
    // The head follows the arc's direction of travel at its end. In arrow_head's y-down angles
    // this is -340 + 90 + 180 = -70 degrees, that is upwards and slightly to the right, as a
    // counter-clockwise turn runs there.
    arrow_head(p, tip, -end + std::numbers::pi / 2.0 + std::numbers::pi, r * 0.9, c);
}

void draw_base(QPainter& p, Base b)
{
    switch (b) {
    case Base::page:
        page_at(p, 4, 2, 14, 18);
        break;
    case Base::pages:
        page_at(p, 8, 1, 12, 15);
        // Drawn second so that its white fill hides the part of the rear sheet that it overlaps.
        page_at(p, 3, 6, 12, 15);
        break;
    case Base::folder: {
        p.setPen(pen(QColor(150, 110, 20)));
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygonF({{2, 5}, {8, 5}, {10, 7}, {19, 7}, {19, 18}, {2, 18}}));
        p.setBrush(QColor(250, 220, 120));
        p.drawPolygon(QPolygonF({{2, 18}, {5, 10}, {21, 10}, {19, 18}}));
        break;
    }
    case Base::disk:
        p.setPen(pen(ink));
        p.setBrush(steel);
        p.drawRoundedRect(QRectF(3, 3, 16, 16), 1.5, 1.5);
        p.setBrush(paper);
        p.drawRect(QRectF(6, 3, 10, 6));
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(6, 12, 10, 7));
        break;
    case Base::printer:
        p.setPen(pen(ink));
        p.setBrush(paper);
        p.drawRect(QRectF(6, 2, 10, 8));
        p.setBrush(QColor(170, 170, 180));
        p.drawRoundedRect(QRectF(2, 9, 18, 7), 1.5, 1.5);
        p.setBrush(paper);
        p.drawRect(QRectF(6, 14, 10, 6));
        p.setPen(pen(go, 1.5));
        p.drawPoint(QPointF(17.5, 11.5));
        break;
    case Base::tiled:
        window_at(p, 2, 2, 18, 8);
        window_at(p, 2, 12, 18, 8);
        break;
    case Base::cascaded:
        window_at(p, 2, 2, 12, 9);
        // Each window is moved 3 right and 4 down from the one before, more than the height of the
        // title bar, so the bars behind stay in view.
        window_at(p, 5, 6, 12, 9);
        window_at(p, 8, 10, 12, 9);
        break;
    case Base::info:
        p.setPen(pen(QColor(20, 60, 140)));
        p.setBrush(title_blue);
        p.drawEllipse(QRectF(2, 2, 18, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(paper);
        p.drawEllipse(QRectF(9.6, 5, 2.8, 2.8));
        p.drawRect(QRectF(9.7, 9, 2.6, 8));
        break;
    case Base::door:
        p.setPen(pen(ink));
        p.setBrush(QColor(170, 110, 60));
        p.drawRect(QRectF(3, 2, 9, 18));
        p.setPen(pen(paper, 1.4));
        p.drawPoint(QPointF(10, 11));
        p.setPen(pen(halt_red, 1.8));
        p.drawLine(QPointF(10, 11), QPointF(18, 11));
        arrow_head(p, {21, 11}, 0.0, 4.5, halt_red);
        break;
    case Base::window:
        window_at(p, 2, 3, 18, 15);
        break;
    case Base::sliders:
        p.setPen(pen(ink, 1.4));
        for (double x : {5.0, 11.0, 17.0}) p.drawLine(QPointF(x, 2), QPointF(x, 20));
        p.setPen(pen(ink));
        p.setBrush(warn);
        p.drawRect(QRectF(3, 12, 4, 3));
        p.drawRect(QRectF(9, 5, 4, 3));
        p.drawRect(QRectF(15, 14, 4, 3));
        break;
    case Base::play:
        p.setPen(pen(QColor(20, 100, 40)));
        p.setBrush(go);
        p.drawPolygon(QPolygonF({{5, 3}, {19, 11}, {5, 19}}));
        break;
    case Base::pause:
        p.setPen(pen(QColor(150, 80, 0)));
        p.setBrush(warn);
        p.drawRect(QRectF(5, 3, 4, 16));
        p.drawRect(QRectF(13, 3, 4, 16));
        break;
    case Base::resume:
        p.setPen(pen(QColor(20, 60, 140)));
        p.setBrush(title_blue);
        p.drawRect(QRectF(3, 4, 3, 14));
        p.drawPolygon(QPolygonF({{9, 4}, {20, 11}, {9, 18}}));
        break;
    case Base::halt:
        p.setPen(pen(QColor(120, 20, 20)));
        p.setBrush(halt_red);
        p.drawRoundedRect(QRectF(4, 4, 14, 14), 1.5, 1.5);
        break;
    case Base::magnifier:
        p.setPen(pen(ink, 2.6));
        // The handle starts at (13, 13), just inside the lens edge at about (13.6, 13.6); the lens
        // is painted afterwards and covers that end.
        p.drawLine(QPointF(13, 13), QPointF(19.5, 19.5));
        p.setPen(pen(ink, 1.4));
        p.setBrush(QColor(210, 235, 250));
        p.drawEllipse(QPointF(9, 9), 6.5, 6.5);
        p.setPen(pen(ink, 1.4));
        p.drawLine(QPointF(6, 9), QPointF(12, 9));
        p.drawLine(QPointF(9, 6), QPointF(9, 12));
        break;
    case Base::cube:
        p.setPen(pen(ink));
        p.setBrush(QColor(120, 160, 220));
        // The three faces meet at (11, 11) and go from light on top to dark on the right, which
        // gives the solid look.
        p.drawPolygon(QPolygonF({{3, 7}, {11, 3}, {19, 7}, {11, 11}}));
        p.setBrush(QColor(70, 110, 180));
        p.drawPolygon(QPolygonF({{3, 7}, {11, 11}, {11, 20}, {3, 16}}));
        p.setBrush(QColor(40, 70, 130));
        p.drawPolygon(QPolygonF({{11, 11}, {19, 7}, {19, 16}, {11, 20}}));
        break;
    case Base::mode: {
        p.setPen(pen(ink, 1.4));
        p.drawLine(QPointF(3, 20), QPointF(19, 20));
        QPen dashed = pen(QColor(150, 150, 150), 1.0);
        dashed.setStyle(Qt::DashLine);
        p.setPen(dashed);
        p.drawLine(QPointF(11, 20), QPointF(11, 2));
        QPolygonF shape;
        for (int i = 0; i <= 18; ++i) {
            const double t = i / 18.0;
            // The curve starts at the foot (11, 20) and bends out to (18, 2) at the top. The
            // factor t beside the sine makes it leave the foot upright, along the dashed rest
            // line.
            shape << QPointF(11 + 7.0 * std::sin(std::numbers::pi * 0.5 * t) * t, 20 - 18 * t);
        }
        p.setPen(pen(steel, 1.6));
        p.drawPolyline(shape);
        p.setBrush(steel);
        for (int k = 1; k <= 3; ++k) {
            const double t = k / 3.0;
            // Same formula as the curve, taken at a third, two thirds and the full height, so the
            // dots sit on it: about (12.2, 14), (15, 8) and (18, 2). Change both together.
            p.drawEllipse(QPointF(11 + 7.0 * std::sin(std::numbers::pi * 0.5 * t) * t, 20 - 18 * t), 1.6, 1.6);
        }
        break;
    }
    case Base::band:
        p.setPen(pen(halt_red, 1.4));
        p.drawLine(QPointF(2, 5), QPointF(20, 5));
        p.drawLine(QPointF(2, 17), QPointF(20, 17));
        p.setPen(pen(steel, 1.4));
        // The wave has an amplitude of 9 about y 11 and would reach from 2 to 20; the clip cuts it
        // flat at the two limit lines, 5 and 17.
        p.setClipRect(QRectF(0, 5, 22, 12));
        sine(p, 2, 20, 11, 9, 1.5);
        // The painter is shared, so a clip left on would also cut whatever is drawn after this
        // shape.
        p.setClipping(false);
        break;
    case Base::refresh:
        turning_arrow(p, 11, 11, 7, go, 2.2);
        break;
    case Base::eraser:
        p.setPen(pen(ink, 1.0));
        p.drawLine(QPointF(2, 19), QPointF(20, 19));
        p.setPen(pen(ink));
        p.setBrush(QColor(240, 150, 170));
        p.drawPolygon(QPolygonF({{10, 3}, {19, 10}, {13, 18}, {4, 11}}));
        p.setBrush(QColor(120, 140, 220));
        p.drawPolygon(QPolygonF({{4, 11}, {8, 14}, {6.8, 16.5}, {2, 13}}));
        break;
    case Base::table:
        p.setPen(pen(ink));
        p.setBrush(paper);
        p.drawRect(QRectF(2, 3, 17, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(title_blue);
        // The header band ends at 3.6 + 3.4 = 7, exactly on the first row line.
        p.drawRect(QRectF(2.6, 3.6, 15.8, 3.4));
        p.setPen(pen(ink, 0.8));
        for (double y : {7.0, 10.7, 14.4}) p.drawLine(QPointF(2, y), QPointF(19, y));
        for (double x : {7.7, 13.3}) p.drawLine(QPointF(x, 3), QPointF(x, 18));
        break;
    case Base::frame:
        p.setPen(pen(ink, 1.0));
        p.drawLine(QPointF(1, 20), QPointF(21, 20));
        p.setPen(pen(steel, 2.0));
        p.drawLine(QPointF(4, 20), QPointF(4, 3));
        p.drawLine(QPointF(17, 20), QPointF(17, 3));
        p.drawLine(QPointF(4, 3), QPointF(17, 3));
        p.drawLine(QPointF(4, 11), QPointF(17, 11));
        break;
    case Base::shear:
        p.setPen(pen(ink, 1.0));
        p.drawLine(QPointF(3, 20), QPointF(19, 20));
        p.setPen(pen(ink, 1.4));
        p.drawLine(QPointF(11, 20), QPointF(11, 3));
        p.setPen(pen(ink));
        p.setBrush(QColor(150, 150, 160));
        // The blocks come after the upright and cover it, so it shows only between them and below
        // the last.
        for (double y : {2.0, 8.0, 14.0}) p.drawRect(QRectF(6, y, 10, 3.5));
        break;
    case Base::chips:
        // Two equal chips, the second moved 6 units right and down and painted over the first. The
        // pins are lines running right across, from 1 to 15; the body from 3 to 13 hides their
        // middle, so 2 units stick out on each side.
        for (double o : {0.0, 6.0}) {
            p.setPen(pen(ink, 1.0));
            for (int k = 0; k < 3; ++k) {
                const double c = 5 + o + 3.0 * k;
                p.drawLine(QPointF(c, 1 + o), QPointF(c, 15 + o));
                p.drawLine(QPointF(1 + o, c), QPointF(15 + o, c));
            }
            p.setBrush(QColor(60, 60, 70));
            p.drawRect(QRectF(3 + o, 3 + o, 10, 10));
            p.setBrush(QColor(190, 170, 90));
            p.drawRect(QRectF(6 + o, 6 + o, 4, 4));
        }
        break;
    case Base::monitor:
        p.setPen(pen(ink));
        p.setBrush(QColor(60, 60, 70));
        p.drawRect(QRectF(4, 16, 14, 1.5));
        p.drawRect(QRectF(9.5, 14, 3, 2));
        p.drawRoundedRect(QRectF(1.5, 2, 19, 13), 1.5, 1.5);
        p.setBrush(QColor(220, 240, 230));
        p.drawRect(QRectF(3, 3.5, 16, 10));
        p.setPen(pen(go, 1.2));
        p.drawPolyline(QPolygonF({{4, 11}, {7, 7}, {10, 10}, {13, 5}, {16, 8}}));
        break;
    case Base::report:
        page_at(p, 4, 2, 14, 18);
        p.setPen(pen(ink, 0.9));
        for (double y : {6.0, 8.5, 11.0}) p.drawLine(QPointF(6.5, y), QPointF(13.5, y));
        p.setPen(Qt::NoPen);
        p.setBrush(title_blue);
        // The three bars have different tops but share the foot at y 18: 15 + 3, 13 + 5 and 14 +
        // 4.
        p.drawRect(QRectF(7, 15, 2, 3));
        p.drawRect(QRectF(10, 13, 2, 5));
        p.drawRect(QRectF(13, 14, 2, 4));
        break;
    }
}

// Paints the sign on a tile from 11.5 to 21.5 in both directions, centred on (16.5, 16.5). It must
// run after draw_base, or the main shape would cover it. With half its pen's width added the tile
// reaches 21.9, just inside the 22-unit picture.
void draw_badge(QPainter& p, Badge b)
{
    if (b == Badge::none) return;
    // A white ground keeps the sign readable over any main shape.
    p.setPen(pen(QColor(150, 150, 150), 0.8));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(11.5, 11.5, 10, 10), 2, 2);
    switch (b) {
    case Badge::none: break;
    case Badge::plus:
        p.setPen(pen(go, 2.2));
        p.drawLine(QPointF(16.5, 13.5), QPointF(16.5, 19.5));
        p.drawLine(QPointF(13.5, 16.5), QPointF(19.5, 16.5));
        break;
    case Badge::minus:
        p.setPen(pen(halt_red, 2.2));
        p.drawLine(QPointF(13.5, 16.5), QPointF(19.5, 16.5));
        break;
    case Badge::pencil:
        p.setPen(pen(ink, 0.8));
        p.setBrush(QColor(240, 190, 40));
        p.drawPolygon(QPolygonF({{18.5, 12.8}, {20.3, 14.6}, {15, 19.9}, {13.2, 18.1}}));
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({{13.2, 18.1}, {15, 19.9}, {12.6, 20.5}}));
        break;
    case Badge::arrow:
        p.setPen(pen(halt_red, 1.8));
        p.drawLine(QPointF(16.5, 12.8), QPointF(16.5, 17));
        arrow_head(p, {16.5, 20.6}, std::numbers::pi / 2.0, 4.0, halt_red);
        break;
    case Badge::wave:
        p.setPen(pen(steel, 1.5));
        sine(p, 12.8, 20.2, 16.5, 3.0, 1.5);
        break;
    case Badge::gear:
        p.setPen(pen(ink, 1.6));
        // Eight teeth, 45 degrees apart, reach from 2.5 to 4 units out. The hub painted next has a
        // radius of 2.8 and covers their inner ends.
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4.0;
            p.drawLine(QPointF(16.5 + 2.5 * std::cos(a), 16.5 + 2.5 * std::sin(a)),
                       QPointF(16.5 + 4.0 * std::cos(a), 16.5 + 4.0 * std::sin(a)));
        }
        p.setPen(pen(ink, 1.0));
        p.setBrush(QColor(170, 170, 180));
        p.drawEllipse(QPointF(16.5, 16.5), 2.8, 2.8);
        break;
    case Badge::lens:
        p.setPen(pen(ink, 1.8));
        p.drawLine(QPointF(17.5, 17.5), QPointF(20.5, 20.5));
        p.setPen(pen(ink, 1.1));
        p.setBrush(QColor(210, 235, 250));
        p.drawEllipse(QPointF(15.5, 15.5), 3.0, 3.0);
        break;
    case Badge::loop:
        turning_arrow(p, 16.5, 16.5, 3.2, QColor(140, 50, 160), 1.4);
        break;
    case Badge::masses:
        p.setPen(pen(ink, 0.9));
        p.drawLine(QPointF(16.5, 13), QPointF(16.5, 20.5));
        p.setBrush(QColor(150, 150, 160));
        for (double y : {12.6, 15.4, 18.2}) p.drawRect(QRectF(14, y, 5, 1.8));
        break;
    }
}

}  // namespace

// Returns a null image for none, count_ or a size that is not positive; otherwise a square picture
// with a transparent ground.
QImage icon_image(Icon icon, int size)
{
    if (icon == Icon::none || icon == Icon::count_ || size <= 0) return {};
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on drawing is in grid units: at size 16 a unit is about 0.73 pixels, at 32 about
    // 1.45. Pen widths scale as well.
    p.scale(size / 22.0, size / 22.0);
    const auto [base, badge] = parts_of(icon);
    draw_base(p, base);
    // The sign goes last so that its white tile covers the main shape.
    draw_badge(p, badge);
    return img;
}

// Returns an empty QIcon where there is no picture. It makes pixmaps, so the Qt application object
// must exist before it is called.
QIcon icon_of(Icon icon)
{
    QIcon out;
    if (icon == Icon::none || icon == Icon::count_) return out;
    // Each size is drawn anew from the shapes instead of being resampled, which keeps small icons
    // crisp; QIcon then picks the pixmap that suits the size asked for.
    for (int size : {16, 22, 32}) out.addPixmap(QPixmap::fromImage(icon_image(icon, size)));
    return out;
}

}  // namespace ui

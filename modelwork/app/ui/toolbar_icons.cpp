// modelwork/app/ui/toolbar_icons.cpp, namespace mw::app
#include "modelwork/app/ui/toolbar_icons.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/resources.h"
#include "platform/ui/frame.h"

namespace mw::app {

namespace {

// A picture as strokes on the 22-pixel grid, one per ';':
//   cK          pen and fill colour K (k black, b member blue, r red,
//               g green, o orange, s grey, p purple, c cyan)
//   L x y x y   thin line          W x y x y   member (thick line)
//   A x y x y   arrow to the second point
//   R x y w h   rectangle outline  F x y w h   filled rectangle
//   O x y r     circle outline     D x y r     filled dot
//   Z x y x y   spring (zigzag) between the points
//   T x y s     letters s (ASCII) with their lower left at x, y
struct Picture {
    // The command whose button shows the picture. The search takes the first entry with the id, so
    // a second one for the same command would not be drawn.
    int id;
    const char* strokes;
};

// The origin is the top left corner and y grows downwards. A colour holds until the next c stroke,
// and later strokes cover earlier ones: the beam draws its blue line first and then black dots of
// radius 2 on its ends. The letters of a T stroke can hold neither a space nor a semicolon, as
// both end them.
const Picture PICTURES[] = {
    // the window and its drawing
    {ID_REPAINT, "ck;R 3 3 16 16;cg;A 17 8 9 4;A 5 14 13 18"},
    {ID_SETTING_PANEL, "ck;R 2 2 18 18;F 2 2 6 18;cs;L 10 6 18 6;L 10 10 18 10;L 10 14 18 14"},
    {ID_GRID_LINES, "cs;L 2 6 20 6;L 2 11 20 11;L 2 16 20 16;L 6 2 6 20;L 11 2 11 20;L 16 2 16 20"},
    {ID_GRID_NODES, "cs;L 2 6 20 6;L 2 16 20 16;L 6 2 6 20;L 16 2 16 20;cr;D 6 6 2;D 16 6 2;D 6 16 2;D 16 16 2"},
    {ID_REGISTRATION_MESSAGES, "ck;R 2 4 18 12;L 6 16 4 20;L 4 20 10 16;T 6 13 !"},
    {ID_FIGURES, "cb;W 3 18 11 4;W 11 4 19 18;W 3 18 19 18;ck;D 3 18 2;D 11 4 2;D 19 18 2"},
    {ID_MEMBER_NUMBERS, "cb;W 2 19 20 19;ck;D 2 19 2;D 20 19 2;T 5 15 12"},
    {ID_ELEMENT_LABELS, "cb;W 2 19 20 19;ck;D 2 19 2;D 20 19 2;T 3 15 E1"},
    {ID_MEMBER_KINDS_SHOWN, "cb;W 4 20 4 4;cr;W 4 4 18 4;cg;W 4 20 18 4;ck;T 12 20 K"},
    {ID_NODE_SYMBOLS, "ck;O 6 6 3;R 13 3 6 6;cr;D 6 16 3;ck;L 13 19 19 19;L 13 19 16 13;L 16 13 19 19"},
    {ID_NODE_NUMBERS, "ck;D 5 17 3;T 9 13 N1"},
    {ID_GRID_NODE_MODE, "cs;L 2 7 20 7;L 7 2 7 20;cr;D 7 7 3;ck;D 16 16 3;A 9 9 14 14"},
    {ID_EDIT_MODE, "cg;F 2 4 8 8;cr;L 13 10 20 17;L 20 10 13 17;ck;L 2 18 10 18"},
    // the whole-model displays
    {ID_PERSPECTIVE, "cb;R 3 8 10 10;R 9 3 10 10;L 3 8 9 3;L 13 8 19 3;L 3 18 9 13;L 13 18 19 13"},
    {ID_WHOLE_PLAN, "cb;R 3 3 16 16;L 11 3 11 19;L 3 11 19 11;ck;D 3 3 1;D 19 19 1"},
    {ID_WHOLE_Y_ELEVATION, "cb;W 3 20 3 6;W 12 20 12 6;W 3 6 12 6;ck;T 14 20 Y"},
    {ID_WHOLE_X_ELEVATION, "cb;W 3 20 3 6;W 12 20 12 6;W 3 6 12 6;ck;T 14 20 X"},
    {ID_LINKED_DISPLAY, "cb;R 2 3 8 8;R 12 11 8 8;cr;L 10 7 16 7;A 16 7 16 11"},
    {ID_PLANE_NEARER, "cs;R 2 8 12 12;cb;R 8 2 12 12;cr;A 14 14 4 20"},
    {ID_PLANE_FURTHER, "cs;R 2 8 12 12;cb;R 8 2 12 12;cr;A 6 16 18 4"},
    {ID_NUMBERING_CHOICE, "ck;R 2 2 18 18;T 4 10 G;T 11 18 E"},
    {ID_NUMBER_DOWN, "ck;T 3 12 n;cr;A 18 6 10 6;A 14 16 6 16"},
    {ID_NUMBER_UP, "ck;T 3 12 n;cr;A 10 6 18 6;A 6 16 14 16"},
    // control devices
    {ID_SENSOR_POSITION, "cb;W 3 20 3 4;W 19 20 19 4;W 3 4 19 4;cr;O 11 11 4;D 11 11 1"},
    {ID_CONTROLLER_POSITION, "cb;W 3 20 3 4;W 19 20 19 4;W 3 4 19 4;co;F 7 8 8 6;ck;L 7 14 15 14"},
    {ID_REDUCED_MODEL, "cb;W 11 20 11 2;ck;D 11 5 2;D 11 11 2;D 11 17 2;cr;L 2 11 6 11;L 16 11 20 11"},
    {ID_CONTROLLER_INTEGRATION, "co;F 2 2 7 7;F 13 13 7 7;ck;L 9 5 16 5;A 16 5 16 13;L 13 16 5 16;A 5 16 5 9"},
    {ID_LOAD_CHECK, "cb;W 2 19 20 19;cr;A 6 4 6 17;A 16 4 16 17;ck;T 9 10 ?"},
    {ID_OBLIQUE_RIGHT, "cb;R 2 10 10 10;L 2 10 8 4;L 12 10 18 4;L 8 4 18 4;cr;A 14 12 20 18"},
    {ID_OBLIQUE_LEFT, "cb;R 10 10 10 10;L 20 10 14 4;L 10 10 4 4;L 14 4 4 4;cr;A 8 12 2 18"},
    {ID_SOLID_TRANSPARENT, "cs;R 3 8 10 10;R 9 3 10 10;cc;F 4 9 9 9;cs;L 3 8 9 3;L 13 18 19 13"},
    {ID_SECTION_SHAPES, "cb;F 4 3 14 3;F 4 16 14 3;F 10 6 3 10"},
    {ID_STRESS_OUTPUT_ALL, "cr;W 2 5 20 5;W 2 11 20 11;W 2 17 20 17;ck;T 15 21 A"},
    {ID_STRESS_OUTPUT_MODE, "cb;W 2 5 20 5;cr;W 2 11 20 11;cb;W 2 17 20 17;ck;T 15 21 1"},
    {ID_CREATION_SETTINGS, "cb;W 3 19 19 19;ck;L 11 3 11 13;O 11 8 4;cg;D 11 8 2"},
    {ID_JOINT_DISPLAY_ALL, "cb;W 2 11 20 11;W 11 2 11 20;co;F 8 8 7 7;ck;T 15 21 A"},
    {ID_JOINT_DISPLAY_EACH, "cb;W 2 11 20 11;W 11 2 11 20;co;F 8 8 7 7;ck;T 15 21 1"},
    {ID_LONG_TERM_LOAD, "cb;W 2 18 20 18;cr;A 4 4 4 16;A 9 4 9 16;A 14 4 14 16;A 19 4 19 16"},
    {ID_SHORT_TERM_LOAD, "cb;W 14 20 14 2;cr;A 2 5 12 5;A 2 11 12 11;A 2 17 12 17"},
    // member toolbar: checks, grid and elements
    {ID_CHECK_SAME_NODE, "ck;D 8 11 3;D 14 11 3;cr;L 2 20 20 2"},
    {ID_CHECK_SAME_MEMBER, "cb;W 2 8 20 8;W 2 14 20 14;cr;L 2 20 20 2"},
    {ID_GRID_SETTING, "cs;L 2 6 20 6;L 2 16 20 16;L 6 2 6 20;L 16 2 16 20;ck;T 8 14 G"},
    {ID_GRID_OFFSETS, "cs;L 6 2 6 20;L 16 2 16 20;cr;A 6 11 16 11;A 16 11 6 11"},
    {ID_ELEMENTS, "ck;R 2 2 18 18;L 2 8 20 8;L 2 14 20 14;L 9 2 9 20"},
    // member kinds
    {ID_BEAM, "cb;W 2 11 20 11;ck;D 2 11 2;D 20 11 2"},
    {ID_COLUMN, "cb;W 11 2 11 20;ck;D 11 2 2;D 11 20 2"},
    {ID_BRACE, "cs;R 3 3 16 16;cb;W 3 19 19 3;ck;D 3 19 2;D 19 3 2"},
    {ID_SHEAR_MEMBER, "cs;R 3 3 16 16;cb;W 3 19 19 3;W 3 3 19 19"},
    {ID_ISOLATOR, "ck;F 3 3 16 3;F 3 16 16 3;cb;R 6 6 10 10;L 6 9 16 9;L 6 13 16 13"},
    {ID_TMD, "cb;W 2 20 20 20;ck;Z 11 20 11 11;co;F 6 3 10 8"},
    {ID_BRACE_DAMPER, "cs;R 3 3 16 16;cb;W 3 19 8 14;W 14 8 19 3;co;F 8 8 6 6"},
    {ID_CONNECTING_DAMPER, "cb;W 3 20 3 2;W 19 20 19 2;co;F 8 8 6 6;ck;L 3 11 8 11;L 14 11 19 11"},
    {ID_RIGID_FLOOR, "cs;F 2 9 18 5;ck;L 2 9 8 4;L 20 9 14 4;L 8 4 14 4"},
    {ID_WALL, "cs;F 4 4 14 15;cb;W 4 19 4 4;W 18 19 18 4;W 4 4 18 4"},
    {ID_WALL_OPENING, "cs;F 4 4 14 15;cb;W 4 19 4 4;W 18 19 18 4;W 4 4 18 4;ck;R 8 9 6 6"},
    {ID_NODE, "ck;D 11 11 4;L 2 11 6 11;L 16 11 20 11"},
    // loads, masses, supports
    {ID_STATIC_LOAD, "ck;D 11 17 3;cr;A 11 2 11 13"},
    {ID_NODAL_LOAD, "ck;D 17 11 3;cr;A 2 11 13 11;A 2 4 13 4"},
    {ID_MASS, "ck;F 5 7 12 10;T 7 6 M"},
    {ID_BOUNDARY, "cb;W 11 2 11 12;ck;L 11 12 5 19;L 11 12 17 19;L 3 19 19 19"},
    {ID_RIGID_ZONE, "cb;W 2 11 20 11;ck;F 2 8 5 7;F 15 8 5 7"},
    {ID_FLOOR_BRACE, "cs;R 3 5 16 12;cb;W 3 17 19 5;W 3 5 19 17"},
    {ID_FLOOR_SHEAR, "cs;R 3 5 16 12;cb;W 3 5 19 5;W 3 17 19 17;ck;A 7 11 15 11"},
    {ID_SAME_DISPLACEMENT_MODE, "ck;D 5 16 3;D 17 16 3;cr;A 5 10 5 3;A 17 10 17 3;L 5 7 17 7"},
    {ID_END_EDITING, "cr;F 4 4 14 14"},
    {ID_DELETE_UNCODED, "cb;W 2 8 20 8;ck;T 3 20 ?;cr;L 11 12 19 20;L 19 12 11 20"},
};

// Black is also the answer for a letter not listed. The cyan is partly transparent (alpha 150), so
// strokes already drawn show through its fill.
QColor colour_of(char k)
{
    switch (k) {
    case 'b': return QColor(0, 0, 200);
    case 'r': return QColor(210, 0, 0);
    case 'g': return QColor(0, 150, 0);
    case 'o': return QColor(230, 140, 0);
    case 's': return QColor(140, 140, 140);
    case 'p': return QColor(140, 0, 160);
    case 'c': return QColor(0, 170, 200, 150);
    default: return QColor(0, 0, 0);
    }
}

// The head is a filled triangle with its tip at b, 4 units long and 5 wide. For A 11 2 11 13 the
// direction u is (0, 1) and the normal n is (-1, 0), which puts the back corners at (8.5, 9) and
// (13.5, 9).
void arrow(QPainter& p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Two equal points have no direction, and the division below would be by zero.
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << b << b - 4.0 * u + 2.5 * n << b - 4.0 * u - 2.5 * n;
    // The fill is set for the head alone; restoring gives the caller its own brush back.
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// Divides the way into six equal steps and puts the five inner points 3 units to either side in
// turn, ending straight on b. For Z 11 20 11 11 the normal is (1, 0), so the first points are (14,
// 18.5) and (8, 17).
void spring(QPainter& p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path(a);
    constexpr int TEETH = 6;
    for (int k = 1; k < TEETH; ++k) path.lineTo(a + d * (double(k) / TEETH) + (k % 2 ? 3.0 : -3.0) * n);
    path.lineTo(b);
    p.drawPath(path);
}

// Cuts the string at the semicolons and draws each piece as it is read. The colour is the one
// thing carried from piece to piece; pen and brush are set anew for every drawn stroke.
void paint(QPainter& p, const char* strokes)
{
    QColor colour(0, 0, 0);
    const char* s = strokes;
    while (*s) {
        // The last piece has no semicolon after it, so its length runs to the end of the string.
        const char* end = std::strchr(s, ';');
        const std::size_t n = end ? std::size_t(end - s) : std::strlen(s);
        // text holds the seven characters that %7s may read and the closing zero; longer letters
        // are cut there.
        char op[2] = {}, text[8] = {};
        double v[4] = {};
        const std::string one(s, n);
        // Colour pieces are taken out first and draw nothing. Their small c cannot be mistaken for
        // a drawing letter, since those are capitals.
        if (one.size() >= 2 && one[0] == 'c') {
            colour = colour_of(one[1]);
        } else if (std::sscanf(one.c_str(), "%1s", op) == 1) {
            // Missing numbers stay 0: the table is the program's own.
            if (op[0] == 'T')
                std::sscanf(one.c_str() + 1, "%lf %lf %7s", &v[0], &v[1], text);
            else
                std::sscanf(one.c_str() + 1, "%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]);
            // Widths are in grid units and grow with the painter's scale: at 32 pixels the thick
            // pen is 3 x 32 / 22, about 4.4 pixels wide.
            QPen thin(colour, 1.5), thick(colour, 3.0);
            thin.setCapStyle(Qt::RoundCap);
            thick.setCapStyle(Qt::RoundCap);
            p.setPen(op[0] == 'W' ? thick : thin);
            // Without this reset the fill of an earlier F or D would also fill a following R or O,
            // and the zigzag's path as well.
            p.setBrush(Qt::NoBrush);
            switch (op[0]) {
            case 'L': case 'W': p.drawLine(QPointF(v[0], v[1]), QPointF(v[2], v[3])); break;
            case 'A': arrow(p, QPointF(v[0], v[1]), QPointF(v[2], v[3])); break;
            case 'Z': spring(p, QPointF(v[0], v[1]), QPointF(v[2], v[3])); break;
            case 'R': p.drawRect(QRectF(v[0], v[1], v[2], v[3])); break;
            case 'F':
                // With no outline the shape keeps its exact size; a pen would add half its width
                // on every side.
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawRect(QRectF(v[0], v[1], v[2], v[3]));
                break;
            case 'O': p.drawEllipse(QPointF(v[0], v[1]), v[2], v[2]); break;
            case 'D':
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawEllipse(QPointF(v[0], v[1]), v[2], v[2]);
                break;
            case 'T': {
                QFont f(QStringLiteral(u"IPAGothic"));
                // The size is in the painter's units too, so the letters scale with the picture:
                // 10 at 22 pixels, about 14.5 at 32.
                f.setPixelSize(10);
                f.setBold(true);
                p.setFont(f);
                p.drawText(QPointF(v[0], v[1]), QString::fromLatin1(text));
                break;
            }
            // An unknown letter is passed over and the strokes after it are still drawn.
            default: break;
            }
        }
        // Leaves after the last piece, before end + 1 would be formed from a null pointer.
        if (!end) break;
        s = end + 1;
    }
}

// Returns a pointer into the constant table, valid for the whole run, or null for a command
// without a picture.
const Picture* picture_of(int id)
{
    for (const Picture& p : PICTURES)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

// An unknown id or a size of 0 or less gives a null image, which callers can test with isNull().
QImage toolbar_picture(int id, int size)
{
    const Picture* pic = picture_of(id);
    if (!pic || size <= 0) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the strokes go on.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 22-unit grid onto the image: at size 32 the grid's middle, 11, lands on pixel 16.
    p.scale(size / 22.0, size / 22.0);
    paint(p, pic->strokes);
    return image;
}

// The frame's actions must exist before this is called, because an id without an action is skipped
// and not tried again.
void apply_toolbar_pictures(ui::MainFrame& frame)
{
    for (int id : frame_toolbar()) {
        // Id 0 and commands without a picture are left alone, so their actions keep the icon or
        // text they had.
        if (id == 0 || !picture_of(id)) continue;
        QAction* a = frame.action(id);
        if (!a) continue;
        QIcon icon;
        // Each size is drawn from the strokes and not scaled from one bitmap, which keeps the
        // lines sharp at 16, 22 and 32 pixels.
        for (int size : {16, 22, 32}) icon.addPixmap(QPixmap::fromImage(toolbar_picture(id, size)));
        a->setIcon(icon);
    }
}

}  // namespace mw::app

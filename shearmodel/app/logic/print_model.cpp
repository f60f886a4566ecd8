/*
 * Draws a printed page of the structure: border and captions, the picture's frame, then members,
 * restraint marks and mass marks. page_layout derives the rectangles that DrawPageFrame strokes,
 * and SetPrintFrame fits the picture into an area and returns one scale. print_points applies that
 * scale to the projected nodes, and DrawStructureModel needs the same scale so that its symbols
 * shrink with the picture. Nothing is kept between calls; results travel in the layout, the frame
 * and the point list.
 */
#include "shearmodel/app/logic/print_model.h"

#include <algorithm>

namespace sm::app {

namespace {
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour YELLOW = ui::rgb(255, 255, 0);

// Joins consecutive points only, so a caller closes its figure by repeating the first point at the
// end. Testing k + 1 < size instead of k < size - 1 keeps an empty span from wrapping round to a
// huge count.
void closed(appkit::Canvas& c, std::span<const ui::Point> p)
{
    for (std::size_t k = 0; k + 1 < p.size(); ++k) c.line(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y);
}

// Cuts toward zero: 5.0 at scale 0.5 gives 2, and below scale 0.2 it gives 0, where a mark of that
// radius shrinks to its node.
int trunc_scaled(float f, float s) { return static_cast<int>(f * s); }
}  // namespace

// Margins are integer fractions of the sheet, the left one three times the right. A sheet 4000
// wide from 0 gives L = 200 + 100 = 300, R = 3900 and u = 3600 / 58 = 62.
PageLayout page_layout(int L0, int T0, int R0, int B0)
{
    const int W = R0 - L0, H = B0 - T0;
    PageLayout p;
    p.L = L0 + W / 20 + W / 40;
    p.R = R0 - W / 40;
    p.T = T0 + H / 40;
    p.B = B0 - H / 40;
    p.h = H / 20;
    p.u = (p.R - p.L) / 58;
    // Leaves out the strip of height h at the top and 2h at the bottom, the same strips
    // DrawPageFrame boxes in; a change to one needs the other.
    p.area = {p.L + W / 20, p.T + p.h, p.R - W / 20, p.B - 2 * p.h};
    return p;
}

void DrawPageFrame(appkit::Canvas& c, const PageLayout& p, const std::string& caseTitle, const std::string& date)
{
    c.pen(BLACK, 1);
    const auto box = [&](int l, int t, int r, int b) {
        const ui::Point q[] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
        closed(c, q);
    };
    box(p.L, p.T, p.R, p.B);
    box(p.L, p.T, p.R, p.T + p.h);
    box(p.L, p.B - 2 * p.h, p.R, p.B);
    const int F = p.R - p.L;
    ui::Font font;
    font.height = p.u;
    font.charset = 128;
    font.pitch_family = 0x30;
    font.face = "ＭＳ　明朝";
    // The rule splits the title strip in two but starts one strip height in from the left border.
    // The date sits in the upper half, the case title in the lower.
    const int g = p.h / 2;
    c.line(p.L + p.h, p.T + g, p.R, p.T + g);
    c.text(p.L + static_cast<int>(0.905f * static_cast<float>(F)), p.T + p.u / 2, date, font, BLACK, WHITE, false);
    c.text(p.L + static_cast<int>(0.11f * static_cast<float>(F)), p.T + g + p.u / 2, caseTitle, font, BLACK, WHITE,
           false);
}

// The picture may take 90 % of the width and 70 % of the height, and the smaller scale wins so
// that proportions hold. Area 1000 x 1000 with picture 500 x 500 gives 1.8 and 1.4, so the frame
// is 700 square, centred across, its top 100 below the area's.
float SetPrintFrame(const PrintArea& area, int areaWidth, int areaHeight, int pictureWidth, int pictureHeight,
                    PrintFrame& frame)
{
    const float W = static_cast<float>(areaWidth), H = static_cast<float>(areaHeight);
    const float w = static_cast<float>(pictureWidth), h = static_cast<float>(pictureHeight);
    // A zero picture side gives scale 1 for that axis instead of a division by zero.
    const float fx = pictureWidth != 0 ? 0.9f * W / w : 1.0f;
    const float fy = pictureHeight != 0 ? 0.7f * H / h : 1.0f;
    const float s = std::min(fx, fy);
    const float xc = static_cast<float>(area.left + area.right) * 0.5f;
    const float top0 = 0.1f * H + static_cast<float>(area.top);
    frame.left = static_cast<int>(xc - w * s * 0.5f);
    frame.right = static_cast<int>(xc + w * s * 0.5f);
    frame.top = static_cast<int>(top0);
    frame.bottom = static_cast<int>(top0 + h * s);
    return s;
}

void DrawPrintFrameFilled(appkit::Canvas& c, const PrintFrame& f, const PrintSettings& print)
{
    if (print.colourMode == 1) {
        c.fill(f.left, f.top, f.right, f.bottom, print.frameFill);
        c.pen(RED, 3);
        // The outline stands outside the filled rectangle: a line height of 20 moves it 8 units
        // out on each side.
        const float m = 0.4f * static_cast<float>(print.lineHeight);
        const int l = static_cast<int>(static_cast<float>(f.left) - m);
        const int t = static_cast<int>(static_cast<float>(f.top) - m);
        const int r = static_cast<int>(static_cast<float>(f.right) + m);
        const int b = static_cast<int>(static_cast<float>(f.bottom) + m);
        const ui::Point p[] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
        closed(c, p);
    } else {
        c.pen(BLACK, 1);
        const ui::Point p[] = {{f.left, f.top}, {f.right, f.top}, {f.right, f.bottom}, {f.left, f.bottom},
                               {f.left, f.top}};
        closed(c, p);
    }
}

std::vector<ScreenPoint> print_points(const BuilderModel& m, int analysisDirection, int pictureWidth,
                                      int pictureHeight, float s, const PrintFrame& frame)
{
    std::vector<ScreenPoint> p = project_nodes(m, analysisDirection, pictureWidth, pictureHeight);
    for (ScreenPoint& q : p) {
        q.x = static_cast<float>(frame.left) + q.x * s;
        q.y = static_cast<float>(frame.top) + q.y * s;
    }
    return p;
}

void DrawStructureModel(appkit::Canvas& c, const BuilderModel& m, std::span<const ScreenPoint> points,
                        const WindowOptions& o, const PrintSettings& print, float s)
{
    const bool colour = print.colourMode != 0;
    const int L = print.graphLineWidth;
    const int r5 = trunc_scaled(5.0f, s), r8 = trunc_scaled(8.0f, s), r11 = trunc_scaled(11.0f, s);
    // Bounded by both the model's count and the points given, so a node number from 1 to nodes is
    // a valid index in at().
    const int nodes = std::min<int>(m.nNodes, static_cast<int>(points.size()));
    auto at = [&](int node) {
        const ScreenPoint& q = points[static_cast<std::size_t>(node - 1)];
        return ui::Point{static_cast<int>(q.x), static_cast<int>(q.y)};
    };
    auto base_pen = [&] { colour ? c.pen(WHITE, L) : c.pen(BLACK, 1); };

    const int members = std::min<int>(m.nMembers, static_cast<int>(m.memberNodes.size()));
    for (int k = 1; k <= members; ++k) {
        const auto& ends = m.memberNodes[static_cast<std::size_t>(k - 1)];
        // A member pointing past the nodes drawn has nothing to join.
        if (ends[0] < 1 || ends[0] > nodes || ends[1] < 1 || ends[1] > nodes) continue;
        // A member beyond the end of memberGroup has no group and takes the ordinary pen.
        const bool highlighted = o.memberColouring == 1 && static_cast<std::size_t>(k) <= m.memberGroup.size() &&
                                 m.memberGroup[static_cast<std::size_t>(k - 1)] == o.colourGroup;
        if (highlighted) colour ? c.pen(RED, L) : c.pen(BLACK, print.thickBlack);
        else base_pen();
        const ui::Point a = at(ends[0]), b = at(ends[1]);
        c.line(a.x, a.y, b.x, b.y);
    }

    if (o.boundaryMarks == 1) {
        const int codes = std::min<int>(nodes, static_cast<int>(m.nodeHasRestraint.size()));
        for (int n = 1; n <= codes; ++n) {
            const int k = m.nodeHasRestraint[static_cast<std::size_t>(n - 1)];
            if (k < 1 || k > 5) continue;
            const ui::Point p = at(n);
            const int x = p.x, y = p.y;
            if (k == 1) {
                colour ? c.pen(RED, L + 1) : c.pen(BLACK, print.thickBlack);
                const ui::Point sq[] = {{x - r5, y - r5}, {x + r5, y - r5}, {x + r5, y + r5}, {x - r5, y + r5},
                                        {x - r5, y - r5}};
                closed(c, sq);
            } else if (k <= 4) {
                // Codes 2 to 4 share the triangle round the node; code 3 adds one line below it
                // and code 4 two. At scale 2 the offsets 5, 8 and 11 become 10, 16 and 22.
                colour ? c.pen(RED, L + 1) : c.pen(BLACK, print.thinBlack);
                const ui::Point tri[] = {{x, y - r5}, {x - r5, y + r5}, {x + r5, y + r5}, {x, y - r5}};
                closed(c, tri);
                if (k >= 3) c.line(x - r5, y + r8, x + r5, y + r8);
                if (k == 4) c.line(x - r5, y + r11, x + r5, y + r11);
            } else {
                colour ? c.pen(YELLOW, L + 1) : c.pen(BLACK, print.thinBlack);
                c.ellipse(x - r5, y - r5, x + r5, y + r5);
            }
        }
    }

    if (o.massMarks == 1 || o.massMarks == 2) {
        if (o.massMarks == 1) colour ? c.pen(RED, L) : c.pen(BLACK, print.thinBlack);
        else colour ? c.pen(BLACK, L) : c.pen(BLACK, print.thinBlack);
        const int masses = std::min<int>(nodes, static_cast<int>(m.nodeMass.size()));
        // massMarks 1 reads column 0 of nodeMass and 2 reads column 1; other values never get
        // here.
        const auto which = static_cast<std::size_t>(o.massMarks - 1);
        for (int n = 1; n <= masses; ++n) {
            if (m.nodeMass[static_cast<std::size_t>(n - 1)][which] == 0.0f) continue;
            const ui::Point p = at(n);
            c.ellipse(p.x - r5, p.y - r5, p.x + r5, p.y + r5);
        }
    }
}

}  // namespace sm::app

/*
 * Fits a picture onto a printed page and draws the structure model there through a Canvas.
 * SetPrintFrame yields the frame and a scale; DrawPrintFrameFilled paints that frame, and
 * DrawStructureModel takes a scale for its symbol sizes and already projected node points. Nothing
 * is kept between calls, but the canvas carries the current pen and whatever was painted earlier,
 * so the frame has to be drawn before the model or its fill would cover the lines. Node and member
 * numbers in the model tables count from 1, while the vectors holding them count from 0.
 */
#include "builderkit/app/logic/print_model.h"

#include <algorithm>
#include <vector>

#include "display/member_axes.h"

namespace sm::app {

namespace {
constexpr ui::Colour BLACK = ui::rgb(0, 0, 0);
constexpr ui::Colour WHITE = ui::rgb(255, 255, 255);
constexpr ui::Colour RED = ui::rgb(255, 0, 0);
constexpr ui::Colour YELLOW = ui::rgb(255, 255, 0);
constexpr ui::Colour BLUE = ui::rgb(0, 0, 255);

// Joins consecutive points only and never goes back to the first by itself, so callers repeat the
// first corner at the end: a square takes five points.
void closed(appkit::Canvas& c, std::span<const ui::Point> p)
{
    // Written as k + 1 < size because size - 1 would wrap around for an empty span; with zero or
    // one point nothing is drawn.
    for (std::size_t k = 0; k + 1 < p.size(); ++k) c.line(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y);
}

int trunc_scaled(float f, float s) { return static_cast<int>(f * s); }
}  // namespace

float SetPrintFrame(const PrintArea& area, int areaWidth, int areaHeight, int pictureWidth, int pictureHeight,
                    PrintFrame& frame)
{
    const float W = static_cast<float>(areaWidth), H = static_cast<float>(areaHeight);
    const float w = static_cast<float>(pictureWidth), h = static_cast<float>(pictureHeight);
    // For an area of 2000 x 3000 and a picture of 800 x 600, fx = 1800 / 800 = 2.25 and fy = 2100
    // / 600 = 3.5, so s = 2.25. With area.left = 0, area.right = 2000 and area.top = 0 the frame
    // runs from 100 to 1900 across and from 300 to 1650 down.
    const float fx = pictureWidth != 0 ? 0.9f * W / w : 1.0f;
    const float fy = pictureHeight != 0 ? 0.7f * H / h : 1.0f;
    // One factor serves both directions, which keeps the picture's proportions; the smaller one is
    // the limit that still fits both ways.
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
        // The fill comes first and the border lies outside it by m: with a line height of 50, m is
        // 20 and a left edge of 100 gets its border at 80.
        c.fill(f.left, f.top, f.right, f.bottom, print.frameFill);
        c.pen(RED, 3);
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

// Works in two passes: the first gathers end nodes and rotations of all members so that one call
// can compute every axis matrix and length, the second turns each usable member into arrows. It
// leaves the canvas on the last pen it used.
void PrintMemberAxes(appkit::Canvas& c, const BuilderModel& m, const MemberAxesPicture& axes,
                     const PrintSettings& print)
{
    const auto nodes = axes.xyz.size();
    const int members = std::min<int>(m.nMembers, static_cast<int>(m.memberNodes.size()));
    // Has to come before the view below, since front() on an empty span is undefined.
    if (members <= 0 || nodes == 0) return;
    // Reads the points as one run of 3 x nodes floats, so ModelPoint must remain exactly three
    // floats without padding.
    const Mat1<const float> xyz(axes.xyz.front().data(), 3, nodes);
    std::vector<float> matrices(9 * static_cast<std::size_t>(members)), lengths(static_cast<std::size_t>(members));
    std::vector<int32_t> ends(2 * static_cast<std::size_t>(members));
    std::vector<float> roll(static_cast<std::size_t>(members), 0.0f);
    for (int k = 0; k < members; ++k) {
        const auto& e = m.memberNodes[static_cast<std::size_t>(k)];
        // Both ends must be numbers from 1 to nodes. One bad end sets both entries to 0, so the
        // drawing pass needs to test only the first of the pair.
        const bool held = e[0] >= 1 && static_cast<std::size_t>(e[0]) <= nodes && e[1] >= 1 &&
                          static_cast<std::size_t>(e[1]) <= nodes;
        ends[2 * static_cast<std::size_t>(k)] = held ? e[0] : 0;
        ends[2 * static_cast<std::size_t>(k) + 1] = held ? e[1] : 0;
        // A rotation table shorter than the member list leaves the remaining members at a roll of
        // 0.
        if (static_cast<std::size_t>(k) < m.memberRotation.size()) roll[static_cast<std::size_t>(k)] = m.memberRotation[static_cast<std::size_t>(k)];
    }
    const Mat1<float> ax(matrices.data(), 9, static_cast<std::size_t>(members));
    dyn::disp::MEMBER_AXIS_MATRICES(members, 0, ax, xyz, Mat1<const int32_t>(ends.data(), 2, static_cast<std::size_t>(members)),
                                    Vec1<float>(lengths), Vec1<const float>(roll));
    const bool colour = print.colourMode != 0;
    const int L = print.graphLineWidth;
    const float length = axes.length > 0.0f ? axes.length : 100.0f;
    for (int k = 1; k <= members; ++k) {
        const std::size_t at = 2 * static_cast<std::size_t>(k - 1);
        if (ends[at] == 0 || lengths[static_cast<std::size_t>(k - 1)] == 0.0f) continue;
        // Ten points of three coordinates: point 0 is the midpoint, and axis a has its tip at 1 +
        // 3a and its head strokes' ends at 2 + 3a and 3 + 3a. The z axis (a = 2) therefore uses
        // points 7, 8 and 9, the last of the array.
        std::array<float, 30> arrows{};
        dyn::disp::MEMBER_AXIS_ARROWS(ends[at], ends[at + 1], xyz, arrows, k, Mat1<const float>(ax), length);
        const auto point = [&](int p) {
            const ScreenPoint q = axes.paper.at({arrows[static_cast<std::size_t>(3 * p)],
                                                 arrows[static_cast<std::size_t>(3 * p + 1)],
                                                 arrows[static_cast<std::size_t>(3 * p + 2)]});
            return ui::Point{static_cast<int>(q.x), static_cast<int>(q.y)};
        };
        const ui::Point mid = point(0);
        for (int a = 0; a < 3; ++a) {
            if (a == 0) colour ? c.pen(RED, L) : c.pen(BLACK, print.thinBlack);
            else if (a == 1) colour ? c.pen(RED, L) : c.pen(BLACK, print.thickBlack);
            else colour ? c.pen(BLUE, L) : c.pen(BLACK, print.thinBlack);
            const ui::Point tip = point(1 + 3 * a), left = point(2 + 3 * a), right = point(3 + 3 * a);
            c.line(mid.x, mid.y, tip.x, tip.y);
            c.line(tip.x, tip.y, left.x, left.y);
            c.line(tip.x, tip.y, right.x, right.y);
        }
    }
}

void DrawStructureModel(appkit::Canvas& c, const BuilderModel& m, std::span<const ScreenPoint> points,
                        const appkit::OptionSettings& o, const PrintSettings& print, float s,
                        const MemberAxesPicture* axes)
{
    const bool colour = print.colourMode != 0;
    const int L = print.graphLineWidth;
    const int r5 = trunc_scaled(5.0f, s), r8 = trunc_scaled(8.0f, s), r11 = trunc_scaled(11.0f, s);
    // Limited to the points supplied, because the lambda below indexes without a check; the loops
    // that follow rely on this bound for every node number they pass.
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
        // Members beyond the end of the group table count as not highlighted.
        const bool highlighted = o.group_colouring == 1 && static_cast<std::size_t>(k) <= m.memberGroup.size() &&
                                 m.memberGroup[static_cast<std::size_t>(k - 1)] == o.group_number;
        // The pen is chosen anew for each member, otherwise those after a highlighted one would
        // inherit its pen.
        if (highlighted) colour ? c.pen(RED, L) : c.pen(BLACK, print.thickBlack);
        else base_pen();
        const ui::Point a = at(ends[0]), b = at(ends[1]);
        c.line(a.x, a.y, b.x, b.y);
    }

    if (o.boundaries == 1) {
        const int codes = std::min<int>(nodes, static_cast<int>(m.nodeHasRestraint.size()));
        for (int n = 1; n <= codes; ++n) {
            const int k = m.nodeHasRestraint[static_cast<std::size_t>(n - 1)];
            // Codes outside 1 to 5 have no symbol, and the node is left unmarked.
            if (k < 1 || k > 5) continue;
            const ui::Point p = at(n);
            const int x = p.x, y = p.y;
            if (k == 1) {
                colour ? c.pen(RED, L + 1) : c.pen(BLACK, print.thickBlack);
                const ui::Point sq[] = {{x - r5, y - r5}, {x + r5, y - r5}, {x + r5, y + r5}, {x - r5, y + r5},
                                        {x - r5, y - r5}};
                closed(c, sq);
            } else if (k <= 4) {
                colour ? c.pen(RED, L + 1) : c.pen(BLACK, print.thinBlack);
                const ui::Point tri[] = {{x, y - r5}, {x - r5, y + r5}, {x + r5, y + r5}, {x, y - r5}};
                closed(c, tri);
                // Code 4 passes this test as well as the next, so it gets both lines and code 3
                // only the upper one. At s = 2.25 the triangle's base lies at y + 11 and the lines
                // at y + 18 and y + 24.
                if (k >= 3) c.line(x - r5, y + r8, x + r5, y + r8);
                if (k == 4) c.line(x - r5, y + r11, x + r5, y + r11);
            } else {
                colour ? c.pen(YELLOW, L + 1) : c.pen(BLACK, print.thinBlack);
                c.ellipse(x - r5, y - r5, x + r5, y + r5);
            }
        }
    }

    if (o.member_axes != 0 && axes) PrintMemberAxes(c, m, *axes, print);

    if (o.mass == 1 || o.mass == 2) {
        if (o.mass == 1) colour ? c.pen(RED, L) : c.pen(BLACK, print.thinBlack);
        else colour ? c.pen(BLACK, L) : c.pen(BLACK, print.thinBlack);
        const int masses = std::min<int>(nodes, static_cast<int>(m.nodeMass.size()));
        // Option 1 or 2 picks column 0 or 1 of the node's masses; the enclosing test keeps this
        // index in range.
        const auto which = static_cast<std::size_t>(o.mass - 1);
        for (int n = 1; n <= masses; ++n) {
            if (m.nodeMass[static_cast<std::size_t>(n - 1)][which] == 0.0f) continue;
            const ui::Point p = at(n);
            // The circle marks only that a mass is present: its radius follows the print scale,
            // not the size of the mass.
            c.ellipse(p.x - r5, p.y - r5, p.x + r5, p.y + r5);
        }
    }
}

}  // namespace sm::app

// builderkit/app/logic/section_mesh.cpp, namespace sm::app
#include "builderkit/app/logic/section_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "appkit/logic/fibre_graphs.h"
#include "appkit/logic/section_mesh.h"
#include "display/projection.h"
#include "builderkit/app/logic/section_colours.h"

namespace sm::app {

namespace {

// Codes and counts are held as floats; rounding to the nearest keeps 2.9999 from being read as 2.
int rounded(float v) { return static_cast<int>(std::lround(v)); }

dyn::disp::DrawRect window_rect(int width, int height) { return {0, width, 0, height}; }

// The projected prism: front face moved by `plane`, as window points.
std::vector<appkit::WindowPoint> projected(const SectionWindowData& w, int width, int height,
                                           const dyn::disp::Point3& plane)
{
    const int n = std::min<int>(w.outlinePoints, static_cast<int>(w.outline.size()));
    if (n < 1) return {};
    // Two floats go in for each outline point and four come out, so the result holds two window
    // points per outline point.
    std::vector<float> uv(2 * static_cast<std::size_t>(n)), xy(4 * static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        uv[2 * k] = w.outline[k].h;
        uv[2 * k + 1] = w.outline[k].v;
    }
    appkit::PROJECT_POINTS(uv, n, w.view, xy, window_rect(width, height), plane, w.halfLength);
    std::vector<appkit::WindowPoint> p(xy.size() / 2);
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = {static_cast<int>(xy[2 * k]), static_cast<int>(xy[2 * k + 1])};
    return p;
}

// CSection::DrawFibreMesh: the outline's edges, then the cells' own.
void draw_mesh(appkit::Canvas& c, const SectionWindowData& w, const std::vector<appkit::WindowPoint>& points)
{
    appkit::draw_outline_edges(c, w.edges, 2 * w.cellPoints, points, {});
}

}  // namespace

// Fills outline, edges, the point counts and halfLength from the shape code in values[0]. It has
// to run before SetSectionView, which fits its scale to the outline and half length, and before
// the drawing functions. A code outside 1 to 4 leaves both lists empty and halfLength 0.
void BuildFibreCells(SectionWindowData& w)
{
    // Takes positions counted from 1, so value(3) reads values[2].
    const auto value = [&](int k) { return w.values[static_cast<std::size_t>(k - 1)]; };
    const int shape = rounded(w.values[0]);
    const int fibres = std::max(w.fibreCount, 0);
    const std::size_t ring = static_cast<std::size_t>(fibres) * static_cast<std::size_t>(std::max(w.subdivisions, 0));
    // The lists are made large enough up front, filled by the shape's branch and cut to the real
    // counts at the end; assign also wipes the previous section. With 8 fibres and 4 subdivisions,
    // ring is 32, giving 64 outline points and 264 edges.
    w.outline.assign(std::max<std::size_t>(2 * ring, static_cast<std::size_t>(fibres) + 16), appkit::SectionPoint{});
    w.edges.assign(6 * ring + static_cast<std::size_t>(fibres) + 64, appkit::OutlineEdge{});
    std::int32_t first = 0, count = 0, points = 0;
    float size = 0.0f;
    if (shape == 1) {
        std::vector<float> p;
        int per_ring = 0;
        PIPE_FIBRE_CELLS_SM(value(3), value(4), fibres, p, per_ring, w.subdivisions);
        // The pipe yields 2 x fibres x subdivisions points, exactly the 2 x ring reserved above,
        // so this copy stays inside the outline.
        for (std::size_t k = 0; k < p.size() / 2; ++k) w.outline[k] = {p[2 * k], p[2 * k + 1]};
        appkit::RING_EDGE_PAIRS(w.edges, per_ring, count, w.subdivisions);
        first = per_ring;
        points = 2 * per_ring;
        size = value(3);
    } else if (shape == 2) {
        appkit::BOX_TUBE_PRISM_POINTS(value(6), value(5), value(8), value(7), w.edges, first, count, w.outline, points);
        size = value(6);
    } else if (shape == 3) {
        appkit::H_SHAPE_PRISM_POINTS(value(6), value(5), value(8), value(7), w.edges, first, count, w.outline);
        // This helper is not given the point total to fill, so it is derived as twice the first
        // count.
        points = 2 * first;
        size = value(6);
    } else if (shape == 4) {
        std::vector<appkit::SectionPoint> at;
        for (const auto& xy : w.coordinates) at.push_back({xy[0], xy[1]});
        appkit::GRID_OUTLINE_POINTS(value(7), value(6), rounded(value(3)), rounded(value(4)), rounded(value(5)),
                                    w.edges, first, count, w.outline, points, at);
        size = value(7);
    }
    w.cellPoints = first;
    w.outlinePoints = points;
    w.edges.resize(static_cast<std::size_t>(std::max(count, 0)));
    w.outline.resize(static_cast<std::size_t>(std::max(points, 0)));
    w.halfLength = size * 0.5f;
}

// Only the direction from eye to target matters; their distance is dropped, and the size on screen
// comes from fitting the outline to side.
void SetSectionView(SectionWindowData& w, const std::array<float, 3>& eye, const std::array<float, 3>& target,
                    int side)
{
    std::array<float, 3> d{target[0] - eye[0], target[1] - eye[1], target[2] - eye[2]};
    // Coinciding eye and target give no direction and would make the division by length 0 / 0, so
    // a fixed oblique one stands in.
    if (d == std::array<float, 3>{}) d = {1.0f, -1.0f, 0.6f};
    const float length = std::hypot(d[0], d[1], d[2]);
    constexpr float FAR = 100000.0f;
    // Stretches the direction to a length of 100000: a difference of (3, 4, 0) has length 5 and
    // gives (60000, 80000, 0).
    const dyn::disp::Point3 far{FAR * d[0] / length, FAR * d[1] / length, FAR * d[2] / length};
    const float scale = appkit::prism_fit_scale(w.outline, w.halfLength, side);
    // Cleared first, so that a scale of 0 or less leaves an empty view instead of the previous
    // section's.
    w.view = {};
    if (scale > 0.0f) dyn::disp::SET_PROJECTION({0.0f, 0.0f, 0.0f}, far, scale, w.view, {0.0f, 0.0f, 0.0f});
}

void DrawFibreMeshByShape(appkit::Canvas& c, const SectionWindowData& w, int width, int height)
{
    draw_mesh(c, w, projected(w, width, height, {0.0f, 0.0f, 0.0f}));
}

void DrawArrow(appkit::Canvas& c, const SectionWindowData& w, float v, float base, float x, float y, int width,
               int height)
{
    const appkit::StressArrow a = appkit::stress_arrow(v, w.arrowScale, base, x, y);
    if (!a.drawn) return;
    std::array<float, 12> corners{};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t j = 0; j < 3; ++j) corners[3 * k + j] = a.p[k][j];
    std::array<float, 8> q{};
    dyn::disp::PROJECT_QUAD(corners, w.view, {0.0f, 0.0f, 0.0f}, window_rect(width, height), 0.0f, 0.0f, q);
    const auto X = [&](std::size_t k) { return static_cast<int>(q[2 * k]); };
    const auto Y = [&](std::size_t k) { return static_cast<int>(q[2 * k + 1]); };
    c.line(X(0), Y(0), X(1), Y(1));
    // Points 0 and 1 are the shaft's ends, 2 and 3 the outer ends of the head strokes; head
    // decides which shaft end the strokes start from.
    const std::size_t head = a.head == 1 ? 1 : 0;
    c.line(X(head), Y(head), X(2), Y(2));
    c.line(X(head), Y(head), X(3), Y(3));
}

// When the time has no complete step in the history, the mesh is still drawn, unmoved and without
// arrows, and the time text still appears.
void DrawFibreMeshByShapeAtTime(appkit::Canvas& c, const SectionWindowData& w, int width, int height, float t)
{
    const int k = step_at_time(t, w.inverseDt);
    const std::size_t fibres = static_cast<std::size_t>(std::max(w.fibreCount, 0));
    // The whole row of step k must be present: k = 2 with 8 fibres needs at least 24 values.
    const bool held = k >= 0 && k < w.steps && (static_cast<std::size_t>(k) + 1) * fibres <= w.history.size();
    dyn::disp::Point3 plane{0.0f, 0.0f, 0.0f};
    // Three displacement values per step; the max keeps a negative step from becoming a huge
    // unsigned index.
    const std::size_t d = 3 * static_cast<std::size_t>(std::max(k, 0));
    if (held && d + 2 < w.displacements.size())
        for (std::size_t j = 0; j < 3; ++j) plane[j] = w.displacements[d + j] * w.displacementScale;
    c.pen(ui::rgb(0, 100, 100), 1);
    draw_mesh(c, w, projected(w, width, height, plane));
    for (std::size_t i = 0; held && i < fibres && i < w.coordinates.size(); ++i) {
        const float v = w.history[static_cast<std::size_t>(k) * fibres + i];
        const float x = w.coordinates[i][0], y = w.coordinates[i][1];
        std::int32_t index = 50;
        // A fibre without a reference passes 0, which puts any positive value at index 100, any
        // negative one at 0 and zero at 50.
        STRESS_COLOUR_INDEX_SM(index, i < w.references.size() ? w.references[i] : 0.0f, v);
        const auto pen = appkit::stress_pen_colour(index);
        c.pen(ui::rgb(pen[0], pen[1], pen[2]), 1);
        // The arrow's base follows the moved plane: plane[0] shifts all fibres alike, while the
        // other two tilt it by the fibre's position. With halfLength 50, plane (2, 0.1, 0.2), x =
        // 10 and y = 5 this is 25 + 2 - 2 + 0.5 = 25.5.
        DrawArrow(c, w, v, w.halfLength / 2.0f + plane[0] - plane[2] * x + plane[1] * y, x, y, width, height);
    }
    char text[64];
    // The fixed width keeps the text steady as time advances: 1.5 prints as 1.50 with two leading
    // blanks. An overlong text would be cut at the buffer's size.
    std::snprintf(text, sizeof text, "Time:[%6.2f]sec.  ", static_cast<double>(t));
    c.text(20, height - 20, text, appkit::section_screen_font(), ui::rgb(255, 255, 255), appkit::SECTION_LIGHT,
           false);
}

}  // namespace sm::app

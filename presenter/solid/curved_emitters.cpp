/*
 * Turns the outline points of member solids into faces, strips and thick lines on a SolidEmitter,
 * for members curved over many stations and for straight ones with two ends. The two emit
 * functions choose a painter by shape code; a curved painter tests the point count with enough,
 * then reads the flat float array through Stations and sends out edges as strips and ends as
 * polygons. The order in which an edge or a face names its points decides the side its normal
 * points to, so the edge tables must keep their directions. The strip and cap buffers belong to
 * the thread and are reused from call to call.
 */
#include "presenter/solid/curved_emitters.h"

#include <array>
#include <vector>

#include "display/solid_points.h"
#include "presenter/solid/solid_outlines.h"

namespace dynview {

using dyn::disp::Point3;

namespace {

// A view that owns nothing and checks no bounds, so enough must have passed for the same k. Points
// lie station by station: for k = 4, at(1, 2) is point 9 and reads floats 27 to 29.
struct Stations {
    std::span<const float> points;
    std::int32_t k;
    Point3 at(std::int32_t i, std::int32_t s) const
    {
        const std::size_t p = 3 * static_cast<std::size_t>(s * k + i);
        return {points[p], points[p + 1], points[p + 2]};
    }
};

// Two stations are the minimum because strip takes its normal from stations 0 and 1. The counts
// are tested before the casts, where a negative one would turn huge. k = 4 with 3 stations needs
// 36 floats.
bool enough(std::int32_t k, std::int32_t stations, std::span<const float> points)
{
    return k >= 1 && stations >= 2 &&
           points.size() >= 3 * static_cast<std::size_t>(k) * static_cast<std::size_t>(stations);
}

// The band of edge (a, b): one strip, points a then b at every station.
// Its vertices are kept between members of a frame, so that a repaint
// allocates once (the scenes run on the window thread only).
void strip(appkit::SolidEmitter& e, const Stations& p, std::int32_t stations, std::int32_t a, std::int32_t b)
{
    thread_local std::vector<Point3> band;
    // The size follows the station count up or down, and the loop then overwrites each entry, so
    // nothing of the previous strip is left.
    band.resize(2 * static_cast<std::size_t>(stations));
    for (std::int32_t s = 0; s < stations; ++s) {
        band[2 * static_cast<std::size_t>(s)] = p.at(a, s);
        band[2 * static_cast<std::size_t>(s) + 1] = p.at(b, s);
    }
    e.strip(face_normal(p.at(a, 0), p.at(b, 0), p.at(a, 1)), band);
}

// A polygon of outline points `corners` at station s, normal from its first
// three.
template <std::size_t N>
void polygon(appkit::SolidEmitter& e, const Stations& p, std::int32_t s, const std::array<std::int32_t, N>& corners)
{
    std::array<Point3, N> v{};
    for (std::size_t i = 0; i < N; ++i) v[i] = p.at(corners[i], s);
    e.face(face_normal(v[0], v[1], v[2]), v);
}

void box_strips(appkit::SolidEmitter& e, const Stations& p, std::int32_t stations)
{
    // The edges go round the outline in one sense, 0, 3, 2, 1 and back to 0, which keeps the four
    // normals on the same side of the surface.
    constexpr std::int32_t EDGES[4][2] = {{0, 3}, {2, 1}, {1, 0}, {3, 2}};
    for (const auto& ab : EDGES) strip(e, p, stations, ab[0], ab[1]);
}

void rectangle_ends(appkit::SolidEmitter& e, const Stations& p, std::int32_t stations, std::int32_t first_box,
                    std::int32_t boxes)
{
    // Box b owns outline points 4b to 4b + 3. The far end lists them backwards so that its normal
    // points away from the near end's: box 1 gives 4, 5, 6, 7 here and 7, 6, 5, 4 at the last
    // station.
    for (std::int32_t b = first_box; b < first_box + boxes; ++b)
        polygon(e, p, 0, std::array<std::int32_t, 4>{4 * b, 4 * b + 1, 4 * b + 2, 4 * b + 3});
    for (std::int32_t b = first_box; b < first_box + boxes; ++b)
        polygon(e, p, stations - 1, std::array<std::int32_t, 4>{4 * b + 3, 4 * b + 2, 4 * b + 1, 4 * b});
}

// The end face of a round solid, kept between members of a frame so that a
// repaint allocates once (the scenes run on the window thread only).
std::vector<Point3>& cap_buffer()
{
    thread_local std::vector<Point3> cap;
    return cap;
}

}  // namespace

Point3 face_normal(const Point3& p0, const Point3& p1, const Point3& p2)
{
    std::array<double, 3> n{};
    dyn::disp::CAL_NORMAL_VECTOR(p0, p1, p2, n);
    return {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
}

void GlDrawBoxSidesCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points)
{
    if (!enough(4, stations, points)) return;
    box_strips(e, Stations{points, 4}, stations);
}

void GlDrawRectSolidCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points,
                           bool transparent)
{
    if (!enough(4, stations, points)) return;
    const Stations p{points, 4};
    if (!transparent) rectangle_ends(e, p, stations, 0, 1);
    box_strips(e, p, stations);
}

void GlDrawPipeSidesCurved(appkit::SolidEmitter& e, std::int32_t k, std::int32_t stations, std::span<const float> points)
{
    if (!enough(k, stations, points)) return;
    const Stations p{points, k};
    // Edges run from j + 1 back to j, closed by (0, k - 1); for k = 4 these are the four edges of
    // box_strips.
    for (std::int32_t j = 0; j + 1 < k; ++j) strip(e, p, stations, j + 1, j);
    strip(e, p, stations, 0, k - 1);
}

void GlDrawCircleSolidCurved(appkit::SolidEmitter& e, std::int32_t k, std::int32_t stations,
                             std::span<const float> points, bool transparent)
{
    // With k below 5 the normals would read point 4 past the outline and point k - 5 before it.
    if (k < 5 || !enough(k, stations, points)) return;
    const Stations p{points, k};
    // These edges run the opposite way to the pipe's, so one outline given to both painters would
    // get its side normals turned round.
    for (std::int32_t j = 0; j + 1 < k; ++j) strip(e, p, stations, j, j + 1);
    strip(e, p, stations, k - 1, 0);
    if (transparent) return;
    const std::int32_t d = stations - 1;
    std::vector<Point3>& cap = cap_buffer();
    cap.resize(static_cast<std::size_t>(k));
    for (std::int32_t j = 0; j < k; ++j) cap[static_cast<std::size_t>(j)] = p.at(j, 0);
    e.face(face_normal(p.at(0, 0), p.at(2, 0), p.at(4, 0)), cap);
    // The buffer is refilled in reverse for the far end, after the near face has been emitted. The
    // normal takes entries 0, 2 and 4 of that order: points 7, 5 and 3 for k = 8.
    for (std::int32_t j = 0; j < k; ++j) cap[static_cast<std::size_t>(j)] = p.at(k - 1 - j, d);
    e.face(face_normal(p.at(k - 1, d), p.at(k - 3, d), p.at(k - 5, d)), cap);
}

void GlDrawHSectionCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points)
{
    if (!enough(12, stations, points)) return;
    const Stations p{points, 12};
    rectangle_ends(e, p, stations, 0, 3);
    // Together the edges form one contour round the three boxes: 0, 3, 2, 7, 6, 11, 10, 9, 8, 5,
    // 4, 1 and back to 0. The edges (2, 7), (4, 1), (6, 11) and (8, 5) pass from box to box, so
    // the faces 4-7 and 5-6 inside the section are not drawn.
    constexpr std::int32_t EDGES[12][2] = {{0, 3}, {10, 9}, {1, 0}, {5, 4},  {9, 8}, {3, 2},
                                           {7, 6}, {11, 10}, {4, 1}, {2, 7}, {8, 5}, {6, 11}};
    for (const auto& ab : EDGES) strip(e, p, stations, ab[0], ab[1]);
}

void GlDrawTSectionCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points)
{
    if (!enough(8, stations, points)) return;
    const Stations p{points, 8};
    rectangle_ends(e, p, stations, 0, 2);
    // One contour round two boxes: 0, 3, 2, 7, 6, 5, 4, 1 and back to 0, with the inner face 4-7
    // left out.
    constexpr std::int32_t EDGES[8][2] = {{0, 3}, {6, 5}, {4, 1}, {2, 7}, {3, 2}, {7, 6}, {1, 0}, {5, 4}};
    for (const auto& ab : EDGES) strip(e, p, stations, ab[0], ab[1]);
}

void GlDrawSpecialSectionCurved(appkit::SolidEmitter& e, std::int32_t k, std::int32_t stations,
                                std::span<const float> points)
{
    if (k % 4 != 0 || !enough(k, stations, points)) return;
    const Stations p{points, k};
    const std::int32_t d = stations - 1;
    // Each group of four points is a box of its own with both ends and four sides, so faces where
    // two boxes touch are drawn too, unlike in the H and T painters.
    for (std::int32_t q = 0; q < k; q += 4) {
        polygon(e, p, 0, std::array<std::int32_t, 4>{q, q + 1, q + 2, q + 3});
        const std::array<Point3, 4> end{p.at(q + 3, d), p.at(q + 2, d), p.at(q + 1, d), p.at(q, d)};
        e.face(face_normal(p.at(q + 2, d), p.at(q + 1, d), p.at(q, d)), end);
        strip(e, p, stations, q + 3, q);
        strip(e, p, stations, q + 1, q);
        strip(e, p, stations, q + 2, q + 1);
        strip(e, p, stations, q + 3, q + 2);
    }
}

void DrawMemberLineCurved(appkit::SolidEmitter& e, std::int32_t stations, std::span<const float> points)
{
    if (!enough(1, stations, points)) return;
    const Stations p{points, 1};
    // One point per station, so 5 stations give 4 segments.
    for (std::int32_t s = 0; s + 1 < stations; ++s) e.thick_line(p.at(0, s), p.at(0, s + 1));
}

void emit_curved_member(appkit::SolidEmitter& e, int code, std::int32_t k, std::int32_t stations,
                        std::span<const float> points, bool transparent, bool circle_caps)
{
    // Box, H, rectangle and T have fixed outlines of 4, 12, 4 and 8 points and ignore k. The flag
    // handed to the circle means "no end faces", so circle_caps turns it off for a see-through
    // member.
    switch (code) {
    case SHAPE_PIPE: GlDrawPipeSidesCurved(e, k, stations, points); break;
    case SHAPE_BOX_TUBE: GlDrawBoxSidesCurved(e, stations, points); break;
    case SHAPE_H: GlDrawHSectionCurved(e, stations, points); break;
    case SHAPE_RECTANGLE: GlDrawRectSolidCurved(e, stations, points, transparent); break;
    case SHAPE_CIRCLE: GlDrawCircleSolidCurved(e, k, stations, points, transparent && !circle_caps); break;
    case SHAPE_T: GlDrawTSectionCurved(e, stations, points); break;
    default:
        if (k == 1)
            DrawMemberLineCurved(e, stations, points);
        else
            GlDrawSpecialSectionCurved(e, k, stations, points);
    }
}

namespace {

// The straight side rule: edge (a, b) of an outline of n points as the
// polygon a, b, b', a' with the normal of its first three vertices.
void straight_side(appkit::SolidEmitter& e, std::int32_t n, std::span<const float> points, std::int32_t a,
                   std::int32_t b)
{
    // Stations 0 and 1 are read without a check here, so callers test enough(n, 2, points) first.
    const Stations p{points, n};
    const std::array<Point3, 4> v{p.at(a, 0), p.at(b, 0), p.at(b, 1), p.at(a, 1)};
    e.face(face_normal(v[0], v[1], v[2]), v);
}

}  // namespace

void GlDrawPipeSides(appkit::SolidEmitter& e, std::int32_t n, std::span<const float> points)
{
    if (!enough(n, 2, points)) return;
    // The closing edge comes first: n = 4 gives (0, 3), (1, 0), (2, 1), (3, 2), the same directed
    // edges as the curved pipe.
    straight_side(e, n, points, 0, n - 1);
    for (std::int32_t k = 1; k < n; ++k) straight_side(e, n, points, k, k - 1);
}

void emit_straight_member(appkit::SolidEmitter& e, int code, std::int32_t k, std::span<const float> points,
                          bool transparent, bool circle_caps)
{
    // A one-point outline is a line whatever the code, so this comes before the switch;
    // emit_curved_member asks for k == 1 under its default case alone.
    if (k == 1) {
        appkit::DrawMemberLine(e, points);
        return;
    }
    switch (code) {
    case SHAPE_PIPE: GlDrawPipeSides(e, k, points); break;
    case SHAPE_BOX_TUBE: appkit::DrawSolidBoxTube(e, points); break;
    case SHAPE_H: appkit::DrawSolidHSection(e, points); break;
    // A see-through rectangle or solid circle shows its sides only.
    case SHAPE_RECTANGLE:
        if (transparent) appkit::DrawSolidBoxTube(e, points);
        else appkit::DrawSolidBox(e, points);
        break;
    case SHAPE_CIRCLE:
        if (transparent && !circle_caps) {
            // The break leaves the switch, so too few points draw nothing.
            if (!enough(k, 2, points)) break;
            for (std::int32_t j = 0; j + 1 < k; ++j) straight_side(e, k, points, j, j + 1);
            straight_side(e, k, points, k - 1, 0);
        } else {
            appkit::DrawSolidCylinder(e, k, points);
        }
        break;
    case SHAPE_T: appkit::DrawSolidTSection(e, points); break;
    default: appkit::DrawSolidSpecialSection(e, k, points);
    }
}

}  // namespace dynview

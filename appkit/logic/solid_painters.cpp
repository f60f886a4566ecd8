// appkit/logic/solid_painters.cpp, namespace appkit
#include "appkit/logic/solid_painters.h"

#include <initializer_list>
#include <vector>

#include "display/solid_points.h"

namespace appkit {

// Joins lists of solid points into polygons and passes them, each with one normal, to a
// SolidEmitter. A painter first checks the list length with holds(), then names vertices by index;
// the local face() looks them up and takes the normal from three of them, while ring() handles
// faces of many points. The box painter adds its ends to the tube's sides, and the plate and bar
// painters share prism_sides. The default strip() breaks a band into quads for emitters that have
// no strips.
void SolidEmitter::strip(const dyn::disp::Point3& normal, std::span<const dyn::disp::Point3> v)
{
    // Two vertices are shared by neighbouring quads: six vertices give quads at 0 and 2, a seventh
    // is ignored, and fewer than four give nothing.
    for (std::size_t s = 0; s + 3 < v.size(); s += 2) {
        // The last two are swapped because strip order zigzags, while a polygon's vertices must go
        // round its edge.
        const dyn::disp::Point3 quad[4] = {v[s], v[s + 1], v[s + 3], v[s + 2]};
        face(normal, quad);
    }
}

namespace {

// Does no range check; callers must have passed holds() for the highest index they use.
dyn::disp::Point3 point(std::span<const float> p, int k)
{
    const std::size_t at = 3 * std::size_t(k);
    return {p[at], p[at + 1], p[at + 2]};
}

dyn::disp::Point3 normal_of(std::span<const float> p, int a, int b, int c)
{
    std::array<double, 3> n{};
    dyn::disp::CAL_NORMAL_VECTOR(point(p, a), point(p, b), point(p, c), n);
    return {float(n[0]), float(n[1]), float(n[2])};
}

// The face of the given vertices with the normal of points a, b, c.
void face(SolidEmitter& e, std::span<const float> p, std::initializer_list<int> vertices, int a, int b, int c)
{
    // Room for four vertices, so the list given must not be longer; larger faces go through
    // ring().
    dyn::disp::Point3 v[4];
    std::size_t k = 0;
    for (int i : vertices) v[k++] = point(p, i);
    e.face(normal_of(p, a, b, c), std::span<const dyn::disp::Point3>(v, k));
}

// The sign is tested before the cast, since a negative count would turn into a huge unsigned
// number. Eight points need 24 floats.
bool holds(std::span<const float> p, int points) { return points >= 0 && p.size() >= 3 * std::size_t(points); }

// The side faces of prisms of `corners` points per group, the second ends
// `a` points on.
void prism_sides(SolidEmitter& e, int a, std::span<const float> p, int corners)
{
    if (a <= 0 || !holds(p, 2 * a)) return;
    // Only whole groups are drawn: a = 10 with four corners gives groups at 0 and 4 and leaves
    // points 8 and 9 out.
    for (int b = 0; b + corners <= a; b += corners)
        for (int k = 0; k < corners; ++k) {
            // Wraps within the group, not the whole list: for a = 8, b = 4, k = 3 the face is (7,
            // 4, 12, 15).
            const int k1 = (k + 1) % corners;
            face(e, p, {b + k, b + k1, a + b + k1, a + b + k}, b + k, b + k1, a + b + k1);
        }
}

// A face of many points (the ends of a cylinder, a floor).
void ring(SolidEmitter& e, std::span<const float> p, int first, int count, int step, const dyn::disp::Point3& normal)
{
    std::vector<dyn::disp::Point3> v;
    v.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k) v.push_back(point(p, first + k * step));
    e.face(normal, v);
}

}  // namespace

void DrawSolidPipe(SolidEmitter& e, int n, std::span<const float> p)
{
    if (n <= 0 || !holds(p, 2 * n)) return;
    for (int i = 0; i < n; ++i) {
        const int j = i == n - 1 ? 0 : i + 1;
        // Sides only, so the ends stay open. For n = 36 the last side is (35, 0, 36, 71), which
        // closes the ring.
        face(e, p, {i, j, n + j, n + i}, i, j, n + i);
    }
}

void DrawSolidBoxTube(SolidEmitter& e, std::span<const float> p)
{
    if (!holds(p, 8)) return;
    face(e, p, {0, 3, 7, 4}, 0, 3, 7);
    face(e, p, {1, 5, 6, 2}, 1, 5, 6);
    face(e, p, {0, 4, 5, 1}, 0, 4, 5);
    face(e, p, {3, 2, 6, 7}, 3, 2, 6);
}

void DrawSolidHSection(SolidEmitter& e, std::span<const float> p)
{
    // Twelve outline points per end, as three rectangles of four: 0-3, 4-7 and 8-11.
    if (!holds(p, 24)) return;
    // Ends, then the plates' sides, then the flanges' inner sides.
    static constexpr int faces[18][4] = {
        {0, 1, 2, 3},     {4, 5, 6, 7},    {8, 9, 10, 11},   {13, 12, 15, 14}, {17, 16, 19, 18},
        {21, 20, 23, 22}, {0, 3, 15, 12},  {10, 9, 21, 22},  {1, 0, 12, 13},   {5, 4, 16, 17},
        {9, 8, 20, 21},   {3, 2, 14, 15},  {7, 6, 18, 19},   {11, 10, 22, 23}, {4, 1, 13, 16},
        {2, 7, 19, 14},   {8, 5, 17, 20},  {6, 11, 23, 18},
    };
    // The first three indices of a row also fix its normal, so reordering a row changes more than
    // the vertex order.
    for (const auto& f : faces) face(e, p, {f[0], f[1], f[2], f[3]}, f[0], f[1], f[2]);
}

void DrawSolidBox(SolidEmitter& e, std::span<const float> p)
{
    if (!holds(p, 8)) return;
    face(e, p, {0, 1, 2, 3}, 0, 1, 2);
    // Listed backwards so that the second end is wound opposite to the first.
    face(e, p, {7, 6, 5, 4}, 7, 6, 5);
    DrawSolidBoxTube(e, p);
}

void DrawSolidCylinder(SolidEmitter& e, int n, std::span<const float> p)
{
    if (n <= 0 || !holds(p, 2 * n)) return;
    for (int i = 0; i < n; ++i) {
        const int j = i == n - 1 ? 0 : i + 1;
        face(e, p, {i, j, n + j, n + i}, i, j, n + j);
    }
    // Normals from every second point: three distinct points of a ring of
    // at least five (the outlines have 36).
    auto at = [n](int k) { return ((k % (2 * n)) + 2 * n) % (2 * n); };
    // at() wraps into 0 ... 2n - 1, which keeps small n inside the list: for n = 2, 2n - 5 = -1
    // becomes 3.
    ring(e, p, 0, n, 1, normal_of(p, at(0), at(2), at(4)));
    // Walks from 2n - 1 down to n, opposite to the first end.
    ring(e, p, 2 * n - 1, n, -1, normal_of(p, at(2 * n - 1), at(2 * n - 3), at(2 * n - 5)));
}

void DrawSolidTSection(SolidEmitter& e, std::span<const float> p)
{
    // Eight outline points per end, as two rectangles.
    if (!holds(p, 16)) return;
    static constexpr int faces[12][4] = {
        {0, 1, 2, 3},  {4, 5, 6, 7},  {11, 10, 9, 8}, {15, 14, 13, 12}, {0, 3, 11, 8},  {6, 5, 13, 14},
        {4, 1, 9, 12}, {2, 7, 15, 10}, {3, 2, 10, 11}, {7, 6, 14, 15},  {1, 0, 8, 9},   {5, 4, 12, 13},
    };
    for (const auto& f : faces) face(e, p, {f[0], f[1], f[2], f[3]}, f[0], f[1], f[2]);
}

void DrawSolidSpecialSection(SolidEmitter& e, int n, std::span<const float> p)
{
    const int quads = n > 0 ? n / 4 : 0;
    // The second end is read from m, so n should be a multiple of four. For n = 8 the second quad
    // joins points 4-7 to 12-15.
    const int m = 4 * quads;
    if (quads == 0 || !holds(p, 2 * m)) return;
    for (int q = 0; q < quads; ++q) {
        const int f0 = 4 * q, f1 = f0 + 1, f2 = f0 + 2, f3 = f0 + 3;
        const int b0 = m + 4 * q, b1 = b0 + 1, b2 = b0 + 2, b3 = b0 + 3;
        face(e, p, {f0, f1, f2, f3}, f0, f1, f2);
        face(e, p, {b3, b2, b1, b0}, b2, b1, b0);
        face(e, p, {f0, f3, b3, b0}, f0, f3, b3);
        face(e, p, {f1, f0, b0, b1}, f1, f0, b0);
        face(e, p, {f2, f1, b1, b2}, f2, f1, b1);
        face(e, p, {f3, f2, b2, b3}, f3, f2, b2);
    }
}

void DrawMemberLine(SolidEmitter& e, std::span<const float> p)
{
    if (!holds(p, 2)) return;
    e.thick_line(point(p, 0), point(p, 1));
}

void DrawFloorSlab(SolidEmitter& e, int a, std::span<const float> p)
{
    if (a < 3 || !holds(p, 2 * a)) return;
    // Taken at vertex 0 with its two neighbours, the last one being a - 1.
    ring(e, p, 0, a, 1, normal_of(p, 0, 1, a - 1));
    dyn::disp::Point3 second = normal_of(p, a, a + 1, 2 * a - 1);
    // Both rings are walked in the same direction, so the second normal has its third component
    // turned by hand.
    second[2] = -second[2];
    ring(e, p, a, a, 1, second);
}

void DrawPanelQuadPairStrip(SolidEmitter& e, std::span<const float> p)
{
    if (!holds(p, 8)) return;
    // These points lie in strip order, hence 3 before 2; DrawPanelQuadPair takes points that
    // already go round the quad.
    face(e, p, {0, 1, 3, 2}, 0, 1, 3);
    face(e, p, {4, 5, 7, 6}, 4, 5, 7);
}

void DrawPanelQuadTriangle(SolidEmitter& e, std::span<const float> p)
{
    if (!holds(p, 4)) return;
    face(e, p, {0, 1, 3, 2}, 0, 1, 3);
    face(e, p, {0, 1, 3}, 0, 1, 3);
}

void DrawPanelQuadPair(SolidEmitter& e, std::span<const float> p)
{
    if (!holds(p, 8)) return;
    face(e, p, {0, 1, 2, 3}, 0, 1, 2);
    face(e, p, {4, 5, 6, 7}, 4, 5, 6);
}

void DrawPanelTrianglePair(SolidEmitter& e, std::span<const float> p)
{
    if (!holds(p, 6)) return;
    face(e, p, {0, 1, 2}, 0, 1, 2);
    face(e, p, {3, 4, 5}, 3, 4, 5);
}

void DrawPlateQuads(SolidEmitter& e, int a, std::span<const float> p) { prism_sides(e, a, p, 4); }

void DrawBarPrisms(SolidEmitter& e, int a, std::span<const float> p) { prism_sides(e, a, p, 8); }

void DrawWallOpening(SolidEmitter& e, std::span<const float> p)
{
    if (!holds(p, 4)) return;
    face(e, p, {0, 1, 3, 2}, 0, 1, 3);
    face(e, p, {0, 1, 3, 2}, 0, 1, 3);
}

}  // namespace appkit

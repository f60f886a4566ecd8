// modelwork/sections/arb_sections.cpp, namespace mw
#include "modelwork/sections/arb_sections.h"

#include "modelwork/sections/fibre_materials.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mw {

namespace {

ArbPoint midpoint(const ArbPoint& a, const ArbPoint& b) { return {(a.y + b.y) / 2, (a.z + b.z) / 2}; }
float distance(const ArbPoint& a, const ArbPoint& b) { return std::hypot(a.y - b.y, a.z - b.z); }

// One coordinate of a corner: its terms start at word `counts` (term
// counts of the four corners), `coefs` (three per corner) and `numbers`.
float coordinate(const ArbSectionParamRecord& r, int corner, int counts, int coefs, int numbers,
                 const std::vector<float>& values)
{
    // A coordinate is a sum of up to three terms, coefficient times parameter value. Coefficients
    // 1 and -0.5 on parameters 1 and 2 with values 40 and 10 give 35. A corner without terms lies
    // at 0.
    float sum = 0;
    const int terms = std::min(r.words[counts + corner], 3);
    for (int t = 0; t < terms; ++t) {
        const int number = r.words[numbers + 3 * corner + t];
        // Parameter numbers count from 1; a number without a value drops its term and the others
        // still add up.
        if (number < 1 || std::size_t(number) > values.size()) continue;
        sum += r.real(coefs + 3 * corner + t) * values[std::size_t(number - 1)];
    }
    return sum;
}

// The origin coordinate a reference code names; `pick` takes y or z.
template <class Pick>
float reference(int code, const std::vector<ArbQuad>& v, float centroid, Pick pick)
{
    if (code == -1) return centroid;
    if (code < 1) return 0;
    // The last digit is the corner and the rest the quadrilateral, both counted from 1: 23 is
    // corner 3 of quadrilateral 2. A code that names no existing corner gives 0, so that axis is
    // not shifted.
    const int quad = code / 10, corner = code % 10;
    if (quad < 1 || std::size_t(quad) > v.size() || corner < 1 || corner > 4) return 0;
    return pick(v[std::size_t(quad - 1)][std::size_t(corner - 1)]);
}

// The first moment of one quadrilateral's area about an axis, from its two
// edges across the axis direction: edge lengths w1, w2 at distances d1, d2.
float first_moment(float w1, float d1, float w2, float d2)
{
    // The axis cuts through the quadrilateral, so the parts on either side are added as positive
    // amounts: widths 2 at 2 and -1 give (8 + 2) / 2 = 5.
    if (d1 * d2 < 0) return (w1 * d1 * d1 + w2 * d2 * d2) / 2;
    // Mean width times half the difference of the squared distances: widths 2 at 3 and 1 give 8,
    // which is area 4 times its mean distance 2.
    return std::fabs((w1 + w2) / 4 * (d1 - d2) * (d1 + d2));
}

}  // namespace

void ARB_SECTION_VERTICES(std::vector<ArbQuad>& vertices, const std::vector<float>& values, const ArbSectionRecord& section,
                          const std::vector<std::string>&, const std::vector<ArbSectionParamRecord>& quads)
{
    vertices.clear();
    const int first = section.words[4], count = section.words[3];
    for (int q = 0; q < count; ++q) {
        const long at = long(first) + q;
        // Stopping, not skipping, keeps vertices[k] matched to row words[4] + k. The loops that
        // later read the division counts of entry k index `quads` by this match without a check of
        // their own.
        if (at < 0 || std::size_t(at) >= quads.size()) break;
        const ArbSectionParamRecord& r = quads[std::size_t(at)];
        ArbQuad quad;
        // In a row, the y terms take words 0..27 and the z terms words 28..55, each as 4 counts,
        // 12 coefficients and 12 parameter numbers. Words 56 and 57 after them are the fibre
        // divisions.
        for (int k = 0; k < 4; ++k)
            quad[std::size_t(k)] = {coordinate(r, k, 0, 4, 16, values), coordinate(r, k, 28, 32, 44, values)};
        vertices.push_back(quad);
    }
}

void QUAD_AREA(float& area, const ArbQuad& q)
{
    // The area from the angles of the diagonals to the y axis is wrong as
    // soon as both diagonals slope the same way; the shoelace sum is exact
    // for every simple quadrilateral, whichever way its corners run.
    float twice = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const ArbPoint& a = q[k];
        const ArbPoint& b = q[(k + 1) % 4];
        twice += a.y * b.z - b.y * a.z;
    }
    area = std::fabs(twice) / 2;
}

void QUAD_CENTROID(ArbPoint& c, const ArbQuad& q)
{
    // The mean of the four corners; ARB_SECTION_CENTROID and the fibres both take this point as
    // the quadrilateral's centre.
    c.y = ((q[0].y + q[1].y) / 2 + (q[2].y + q[3].y) / 2) / 2;
    c.z = ((q[0].z + q[1].z) / 2 + (q[2].z + q[3].z) / 2) / 2;
}

void ARB_SECTION_CENTROID(ArbPoint& c, const std::vector<ArbQuad>& vertices, int count)
{
    float sum = 0, sy = 0, sz = 0;
    for (int k = 0; k < count && std::size_t(k) < vertices.size(); ++k) {
        float a = 0;
        ArbPoint m;
        QUAD_AREA(a, vertices[std::size_t(k)]);
        QUAD_CENTROID(m, vertices[std::size_t(k)]);
        sum += a;
        sy += a * m.y;
        sz += a * m.z;
    }
    // Each centre weighs by its area: areas 10 and 30 at y = 0 and 4 give y = 3. Without any area
    // the result is the origin, which avoids a division by zero.
    c = sum > 0 ? ArbPoint{sy / sum, sz / sum} : ArbPoint{};
}

void QUAD_LENGTH_THICKNESS(float& length, float& thickness, const ArbQuad& q)
{
    // The two lines joining the midpoints of opposite sides; the longer is taken as the wall's
    // length, whichever way its corners were numbered.
    const float d1 = distance(midpoint(q[1], q[2]), midpoint(q[3], q[0]));
    const float d2 = distance(midpoint(q[2], q[3]), midpoint(q[0], q[1]));
    length = std::max(d1, d2);
    thickness = std::min(d1, d2);
}

void QUAD_MIDLINE_SEGMENT(float& s, float& t, float& c1, float& c2, const ArbQuad& q)
{
    const ArbPoint m12 = midpoint(q[0], q[1]), m23 = midpoint(q[1], q[2]);
    const ArbPoint m34 = midpoint(q[2], q[3]), m41 = midpoint(q[3], q[0]);
    const float d1 = distance(m23, m41), d2 = distance(m34, m12);
    ArbPoint a, b;
    if (d1 > d2) {
        a = m41; b = m23; s = d1; t = d2;
    } else {
        a = m12; b = m34; s = d2; t = d1;
    }
    // c1 + c2 is twice the signed area of the triangle that the mid-line a-b spans with the
    // coordinate origin, so `q` must already be given relative to the wanted point. From (-5, 5)
    // to (5, 5), c1 is 50 and c2 is 0, for a triangle of 25.
    c1 = ((a.z + b.z) / 2) * (b.y - a.y);
    c2 = -((a.y + b.y) / 2) * (b.z - a.z);
}

void ARB_SECTION_PROPERTIES(float& area, float& iy, float& iz, float& torsion, float& zpy, float& zpz,
                            const std::vector<float>& values, int index, const std::vector<ArbSectionRecord>& sections,
                            const std::vector<std::string>& names, const std::vector<ArbSectionParamRecord>& quads,
                            std::array<float, 3>& origin)
{
    // All outputs are cleared first because the loop below adds to them, and because an index
    // without a section returns with zeros.
    area = iy = iz = torsion = zpy = zpz = 0;
    origin = {0, 0, 0};
    if (index < 0 || std::size_t(index) >= sections.size()) return;
    const ArbSectionRecord& section = sections[std::size_t(index)];
    std::vector<ArbQuad> v;
    ARB_SECTION_VERTICES(v, values, section, names, quads);

    const int ycode = section.words[5], zcode = section.words[6];
    ArbPoint g;
    // `g` is needed only when a code asks for the centroid; otherwise it stays (0, 0) and
    // `reference` does not use it.
    if (ycode == -1 || zcode == -1) ARB_SECTION_CENTROID(g, v, int(v.size()));
    const float y0 = reference(ycode, v, g.y, [](const ArbPoint& p) { return p.y; });
    const float z0 = reference(zcode, v, g.z, [](const ArbPoint& p) { return p.z; });
    float fibres = 0;
    for (std::size_t k = 0; k < v.size(); ++k) {
        const ArbSectionParamRecord& r = quads[std::size_t(section.words[4]) + k];
        fibres += float(r.words[56]) * float(r.words[57]);
    }
    // The third entry is not a coordinate but the number of fibres, the sum of both division
    // counts multiplied.
    origin = {y0, z0, fibres};
    // The moments below are taken about the chosen origin, so every corner is shifted before the
    // first of them is formed.
    for (ArbQuad& q : v)
        for (ArbPoint& p : q) {
            p.y -= y0;
            p.z -= z0;
        }

    // A closed cell's mid-line area: each wall's mid-line spans a triangle
    // with the section's centroid. Taken from the origin with signs, walls
    // that run the same way across opposite sides of a box cancel and the
    // area comes out 0; from the centroid, without signs, they add up.
    ArbPoint cell;
    // Computed after the shift, so that it is in the same coordinates as the corners it is
    // subtracted from.
    if (section.words[7] != 0) ARB_SECTION_CENTROID(cell, v, int(v.size()));
    float sum_c = 0, sum_st = 0;
    for (const ArbQuad& q : v) {
        float a = 0;
        ArbPoint c;
        QUAD_AREA(a, q);
        QUAD_CENTROID(c, q);
        // Corners 0-1 and 2-3 are read as the sides running along y, 1-2 and 3-0 as those along z;
        // `b` and `h` are the mean extents of those pairs.
        const float b = (std::fabs(q[1].y - q[0].y) + std::fabs(q[2].y - q[3].y)) / 2;
        const float h = (std::fabs(q[1].z - q[2].z) + std::fabs(q[0].z - q[3].z)) / 2;
        area += a;
        // The rectangle's own moment plus area times squared distance: b = 4, h = 6 centred at z =
        // 10 adds 2400 + 72 = 2472.
        iy += a * c.z * c.z + b * h * h * h / 12;
        iz += a * c.y * c.y + b * b * b * h / 12;
        zpy += first_moment(std::fabs(q[1].y - q[0].y), (q[0].z + q[1].z) / 2, std::fabs(q[2].y - q[3].y),
                            (q[2].z + q[3].z) / 2);
        zpz += first_moment(std::fabs(q[1].z - q[2].z), (q[1].y + q[2].y) / 2, std::fabs(q[0].z - q[3].z),
                            (q[0].y + q[3].y) / 2);
        if (section.words[7] == 0) {
            float l = 0, t = 0;
            QUAD_LENGTH_THICKNESS(l, t, q);
            // An open section adds up its walls as thin strips, l t³ / 3 each; 12 by 1 adds 4.
            torsion += l * t * t * t / 3;
        } else {
            // Works on a copy, because `v` has to stay relative to the section's origin.
            ArbQuad around = q;
            for (ArbPoint& p : around) {
                p.y -= cell.y;
                p.z -= cell.z;
            }
            float s = 0, t = 0, c1 = 0, c2 = 0;
            QUAD_MIDLINE_SEGMENT(s, t, c1, c2, around);
            sum_c += std::fabs(c1 + c2);
            // A wall without thickness is left out of the sum instead of dividing by zero.
            if (t > 0) sum_st += s / t;
        }
    }
    if (section.words[7] != 0 && sum_st > 0) {
        const float am = sum_c / 2;
        // Bredt's formula for a single closed cell. A square mid-line of side 10 with walls 1
        // thick gives sum_c = 200, am = 100, sum_st = 40 and so 4 * 10000 / 40 = 1000.
        torsion = 4 * am * am / sum_st;
    }
}

void QUAD_STRIP_SEGMENT(ArbPoint& start, std::array<ArbPoint, 2>& segment, int i, const ArbQuad& q, int n)
{
    // With no divisions the strip line is the edge 0-1 itself, which also keeps n = 0 out of the
    // division below.
    if (i == 0 || n == 0) {
        start = q[0];
        segment = {q[0], q[1]};
        return;
    }
    // Moves from edge 0-1 at i = 0 to edge 3-2 at i = n, along sides 0-3 and 1-2 in equal
    // fractions; i = 1 of n = 4 lies a quarter of the way.
    const float f = float(i) / float(n);
    start = {q[0].y + (q[3].y - q[0].y) * f, q[0].z + (q[3].z - q[0].z) * f};
    segment = {start, ArbPoint{q[1].y + (q[2].y - q[1].y) * f, q[1].z + (q[2].z - q[1].z) * f}};
}

void SEGMENT_POINT(ArbPoint& p, const std::array<ArbPoint, 2>& segment, int i, int n)
{
    // Without divisions this is the segment's first point; otherwise i = n reaches its end.
    const float f = n == 0 ? 0.0f : float(i) / float(n);
    p = {segment[0].y + (segment[1].y - segment[0].y) * f, segment[0].z + (segment[1].z - segment[0].z) * f};
}

long ARB_SECTION_FIBRE_COUNT(const ArbSectionRecord& section, const std::vector<ArbSectionParamRecord>& quads)
{
    long count = 0;
    for (int q = 0; q < section.words[3]; ++q) {
        const long at = long(section.words[4]) + q;
        if (at < 0 || std::size_t(at) >= quads.size()) break;
        const ArbSectionParamRecord& r = quads[std::size_t(at)];
        // Skips the same quadrilaterals as ARB_SECTION_FIBRES, so the total is what that function
        // writes when `parts` has room for it all.
        if (r.words[56] > 0 && r.words[57] > 0) count += long(r.words[56]) * long(r.words[57]);
    }
    return count;
}

int ARB_SECTION_FIBRES(std::vector<FiberPartRecord>& parts, int& p0, const SectionParamRecord& p,
                       const std::vector<float>& values, const ArbSectionRecord& section,
                       const std::vector<std::string>& names, const std::vector<ArbSectionParamRecord>& quads)
{
    std::vector<ArbQuad> v;
    ARB_SECTION_VERTICES(v, values, section, names, quads);
    const int ycode = section.words[5], zcode = section.words[6];
    ArbPoint g;
    if (ycode == -1 || zcode == -1) ARB_SECTION_CENTROID(g, v, int(v.size()));
    const float y0 = reference(ycode, v, g.y, [](const ArbPoint& a) { return a.y; });
    const float z0 = reference(zcode, v, g.z, [](const ArbPoint& a) { return a.z; });
    for (ArbQuad& q : v)
        for (ArbPoint& c : q) {
            c.y -= y0;
            c.z -= z0;
        }
    // The number is held as a float, so it is rounded to the nearest whole number; a plain cast
    // would turn 2.9999 into 2.
    const int h = static_cast<int>(std::lround(p.values[2]));
    int written = 0;
    for (std::size_t k = 0; k < v.size(); ++k) {
        const ArbSectionParamRecord& r = quads[std::size_t(section.words[4]) + k];
        const int nd1 = r.words[56], nd2 = r.words[57];
        if (nd1 <= 0 || nd2 <= 0) continue;
        // The quadrilateral is cut into nd2 strips between edges 0-1 and 3-2, and each strip into
        // nd1 cells: 3 and 2 give 6 fibres, stored strip by strip.
        for (int u = 1; u <= nd2; ++u) {
            ArbPoint a, b;
            std::array<ArbPoint, 2> near_line, far_line;
            QUAD_STRIP_SEGMENT(a, near_line, u - 1, v[k], nd2);
            // The far line of one strip is computed exactly as the near line of the next, so
            // neighbouring cells meet without gap or overlap.
            QUAD_STRIP_SEGMENT(b, far_line, u, v[k], nd2);
            for (int i = 1; i <= nd1; ++i) {
                // `p0` is the next free place and moves on with each fibre, so several sections
                // can be written one after another. When `parts` is full the work ends here, and a
                // return value below ARB_SECTION_FIBRE_COUNT shows that fibres are absent.
                if (p0 < 0 || std::size_t(p0) >= parts.size()) return written;
                ArbQuad cell;
                // The corners must run round the cell, out along the near line and back along the
                // far one. With the last two swapped the outline would cross itself and the
                // shoelace area of a rectangle would come out 0.
                SEGMENT_POINT(cell[0], near_line, i - 1, nd1);
                SEGMENT_POINT(cell[1], near_line, i, nd1);
                SEGMENT_POINT(cell[2], far_line, i, nd1);
                SEGMENT_POINT(cell[3], far_line, i - 1, nd1);
                float area = 0;
                ArbPoint c;
                QUAD_AREA(area, cell);
                QUAD_CENTROID(c, cell);
                FiberPartRecord& f = parts[std::size_t(p0)];
                f.values[1] = area;
                f.values[2] = c.y;
                f.values[3] = c.z;
                SET_PART_MATERIAL(h, p, f);
                ++p0;
                ++written;
            }
        }
    }
    return written;
}

}  // namespace mw

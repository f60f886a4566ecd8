// The curved solids of Statview's load-step scene: an H member of 10
// divisions is 6 end polygons and one triangle strip of 22 vertices for
// each of the 12 edges of the H (132 points read); of 30 divisions 372
// points. Each strip runs point p then q at every station with the normal
// of (p, q, 12 + p); the last station's faces turn the other way. A round
// member is n strips and its two caps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "appkit/tests/logic/recording_emitter.h"
#include "presenter/solid/curved_emitters.h"

using appkit::test::RecordingEmitter;
using dyn::disp::Point3;

namespace {

// Stations of a k-point outline along x, each point distinct.
std::vector<float> stations(int k, int count)
{
    std::vector<float> p;
    for (int s = 0; s < count; ++s)
        for (int i = 0; i < k; ++i) {
            const float a = 6.2831853f * float(i) / float(k);
            p.insert(p.end(), {100.0f * float(s), 10.0f * std::cos(a) + 0.1f * float(i), 10.0f * std::sin(a)});
        }
    return p;
}

Point3 at(const std::vector<float>& p, int k) { return {p[3 * k], p[3 * k + 1], p[3 * k + 2]}; }

}  // namespace

TEST(StaticSolidEmitters, CurvedHSectionIsSixPolygonsAndTwelveStrips)
{
    const struct {
        int divisions;
        std::size_t points;
    } cases[] = {{10, 132}, {30, 372}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.divisions);
        const int n = c.divisions + 1;
        const std::vector<float> p = stations(12, n);
        ASSERT_EQ(p.size(), 3 * c.points);
        RecordingEmitter e;
        e.strips_only = true;
        dynview::GlDrawHSectionCurved(e, n, p);
        ASSERT_EQ(e.faces.size(), 6u);
        ASSERT_EQ(e.strips.size(), 12u);
        for (const auto& s : e.strips) EXPECT_EQ(s.v.size(), std::size_t(2 * n));
        // First station: the top flange 0-1-2-3; last: L+3 down to L.
        const int last = 12 * c.divisions;
        EXPECT_EQ(e.faces[0].v[0], at(p, 0));
        EXPECT_EQ(e.faces[3].v[0], at(p, last + 3));
        EXPECT_EQ(e.faces[3].v[3], at(p, last));
        // The strips in the H's edge order, p then q at each station.
        const int edges[12][2] = {{0, 3}, {10, 9}, {1, 0}, {5, 4},  {9, 8}, {3, 2},
                                  {7, 6}, {11, 10}, {4, 1}, {2, 7}, {8, 5}, {6, 11}};
        for (int j = 0; j < 12; ++j) {
            const auto& s = e.strips[std::size_t(j)];
            EXPECT_EQ(s.v[0], at(p, edges[j][0]));
            EXPECT_EQ(s.v[1], at(p, edges[j][1]));
            EXPECT_EQ(s.v[2 * std::size_t(n) - 2], at(p, 12 * c.divisions + edges[j][0]));
            EXPECT_EQ(s.v[2 * std::size_t(n) - 1], at(p, 12 * c.divisions + edges[j][1]));
            EXPECT_EQ(s.normal, dynview::face_normal(at(p, edges[j][0]), at(p, edges[j][1]), at(p, 12 + edges[j][0])));
        }
        // One point short of the last station: nothing is drawn.
        RecordingEmitter short_of;
        dynview::GlDrawHSectionCurved(short_of, n, std::span<const float>(p).first(p.size() - 3));
        EXPECT_TRUE(short_of.faces.empty());
        EXPECT_TRUE(short_of.strips.empty());
    }
}

TEST(StaticSolidEmitters, AStripDrawsAsItsQuadsWhereTheEmitterHasNoStrips)
{
    const std::vector<float> p = stations(12, 11);
    RecordingEmitter e;
    dynview::GlDrawHSectionCurved(e, 11, p);
    // 6 polygons and 12 x 10 quads, each quad a_s, b_s, b_s+1, a_s+1.
    ASSERT_EQ(e.faces.size(), 6u + 120u);
    const auto& q = e.faces[6];
    EXPECT_EQ(q.v[0], at(p, 0));
    EXPECT_EQ(q.v[1], at(p, 3));
    EXPECT_EQ(q.v[2], at(p, 15));
    EXPECT_EQ(q.v[3], at(p, 12));
}

TEST(StaticSolidEmitters, CurvedCylinderIsItsStripsAndTwoCaps)
{
    const int k = 36, n = 11;
    const std::vector<float> p = stations(k, n);
    RecordingEmitter e;
    e.strips_only = true;
    dynview::GlDrawCircleSolidCurved(e, k, n, p, false);
    ASSERT_EQ(e.strips.size(), std::size_t(k));
    ASSERT_EQ(e.faces.size(), 2u);
    // The closing strip joins point n - 1 to point 0.
    EXPECT_EQ(e.strips.back().v[0], at(p, k - 1));
    EXPECT_EQ(e.strips.back().v[1], at(p, 0));
    const int c = k * n - 1;
    EXPECT_EQ(e.faces[1].v[0], at(p, c));
    EXPECT_EQ(e.faces[1].normal, dynview::face_normal(at(p, c), at(p, c - 2), at(p, c - 4)));
}

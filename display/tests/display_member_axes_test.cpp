// Member axes of the display model against geometry worked by hand: the
// first column is the member's direction, the matrix is a rotation (rows
// orthonormal, determinant +1), and the roll turns y and z about x.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "display/member_axes.h"

using namespace dyn::disp;

namespace {

// Input and output tables of MEMBER_AXIS_MATRICES in flat form: three coordinates per node, two
// 1-based node numbers, one roll angle in degrees and nine matrix values per member. The roll list
// must have one entry for each member. Fill in the inputs, call compute(), then read lengths and
// a().
struct Model {
    std::vector<float> xyz;
    std::vector<std::int32_t> nodes;
    std::vector<float> roll;
    std::vector<float> axes, lengths;
    int members() const { return static_cast<int>(nodes.size() / 2); }
    void compute()
    {
        // The fill values cannot occur in a rotation or as a length, so an entry the routine fails
        // to write makes the checks fail.
        axes.assign(9 * nodes.size() / 2, -9.0f);
        lengths.assign(nodes.size() / 2, -1.0f);
        MEMBER_AXIS_MATRICES(members(), 0, Mat1<float>(axes.data(), 9, nodes.size() / 2),
                             Mat1<const float>(xyz.data(), 3, xyz.size() / 3),
                             Mat1<const std::int32_t>(nodes.data(), 2, nodes.size() / 2),
                             Vec1<float>(lengths.data(), lengths.size()), Vec1<const float>(roll.data(), roll.size()));
    }
    // The member number m counts from 1, row r and column c from 0. Column c holds local axis c in
    // global components, so local x of member m is a(m, 0, 0), a(m, 1, 0), a(m, 2, 0).
    float a(int m, int r, int c) const { return axes[static_cast<std::size_t>(9 * (m - 1) + 3 * r + c)]; }
};

}  // namespace

TEST(MemberAxisMatrices, RotationWithDirectionFirst)
{
    Model md;
    md.xyz = {0, 0, 0, 10, 0, 0, 0, 5, 0, 0, 0, 4, 3, -4, 12, -6, 0, 0, 2, 2, 2};
    // along +x; along +y; rising; oblique with roll; along -x with roll;
    // falling; two coincident nodes
    md.nodes = {1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 4, 1, 7, 7};
    md.roll = {0, 0, 0, 30, -75, 0, 0};
    md.compute();
    // Expected member lengths; the oblique one is sqrt(9 + 16 + 144) = 13.
    const float sums[7] = {10, 5, 4, 13, 6, 4, 0};
    for (int m = 1; m <= md.members(); ++m) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(md.lengths[static_cast<std::size_t>(m - 1)], sums[m - 1], 1e-5);
        double det = 0.0;
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s) {
                double dot = 0.0;
                // Dot product of columns r and s: 1 for a column with itself and 0 for two
                // different ones, which makes the local axes unit vectors at right angles.
                for (int c = 0; c < 3; ++c) dot += static_cast<double>(md.a(m, c, r)) * md.a(m, c, s);
                EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, 2e-6);
            }
        // Expansion along the first row. The dot products would also accept a left-handed set of
        // axes, whose determinant is -1, so the sign has to be checked separately.
        det = md.a(m, 0, 0) * (md.a(m, 1, 1) * md.a(m, 2, 2) - md.a(m, 1, 2) * md.a(m, 2, 1)) -
              md.a(m, 0, 1) * (md.a(m, 1, 0) * md.a(m, 2, 2) - md.a(m, 1, 2) * md.a(m, 2, 0)) +
              md.a(m, 0, 2) * (md.a(m, 1, 0) * md.a(m, 2, 1) - md.a(m, 1, 1) * md.a(m, 2, 0));
        EXPECT_NEAR(det, 1.0, 2e-6);
        // A member of length 0 has no direction to compare with, and the division below would
        // fail; its axis is checked after the loop.
        if (sums[m - 1] == 0) continue;
        const int i = md.nodes[static_cast<std::size_t>(2 * (m - 1))], j = md.nodes[static_cast<std::size_t>(2 * m - 1)];
        for (int c = 0; c < 3; ++c) {
            const float d = md.xyz[static_cast<std::size_t>(3 * (j - 1) + c)] - md.xyz[static_cast<std::size_t>(3 * (i - 1) + c)];
            EXPECT_NEAR(md.a(m, c, 0), d / sums[m - 1], 2e-6);
        }
    }
    // Along +x with roll 0: the identity.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(md.a(1, r, c), r == c ? 1.0f : 0.0f, 1e-6);
    // Coincident nodes: local x points down.
    EXPECT_NEAR(md.a(7, 2, 0), -1.0f, 1e-6);
}

// Both models have the same member, so their axes differ by the roll alone. The rolled y must
// equal cos 40 times the plain y plus sin 40 times the plain z. The sine fixes the sense of
// rotation: a positive roll turns y towards z, which the cosine alone would not show.
TEST(MemberAxisMatrices, RollTurnsLocalYAboutTheMemberAxis)
{
    Model plain, rolled;
    plain.xyz = rolled.xyz = {1, 2, 3, 4, -2, 15};
    plain.nodes = rolled.nodes = {1, 2};
    plain.roll = {0};
    rolled.roll = {40};
    plain.compute();
    rolled.compute();
    double cos_y = 0.0, cos_z_y = 0.0;
    for (int c = 0; c < 3; ++c) {
        cos_y += static_cast<double>(plain.a(1, c, 1)) * rolled.a(1, c, 1);
        cos_z_y += static_cast<double>(plain.a(1, c, 2)) * rolled.a(1, c, 1);
    }
    EXPECT_NEAR(cos_y, std::cos(40.0 * std::numbers::pi / 180.0), 1e-5);
    EXPECT_NEAR(cos_z_y, std::sin(40.0 * std::numbers::pi / 180.0), 1e-5);
}

TEST(MemberAxisMatrices, NodeOutsideTheTableIsAPointMember)
{
    Model md;
    md.xyz = {0, 0, 0, 1, 0, 0};
    // One node number lies above the table of two nodes and one below it, at different ends of
    // their members. Neither may be used to index the coordinates.
    md.nodes = {1, 99, 0, 2};
    md.roll = {0, 0};
    md.compute();
    EXPECT_EQ(md.lengths[0], 0.0f);
    EXPECT_EQ(md.lengths[1], 0.0f);
    EXPECT_NEAR(md.a(1, 2, 0), -1.0f, 1e-6);
}

// Azimuth is measured in the x-y plane from +x towards +y, and -y gives -90, not 270. Elevation is
// negative for a rising member: (1, 1, sqrt 2) climbs as far as it runs horizontally, hence -45. A
// vertical member has no horizontal direction and gets azimuth 0.
TEST(MemberAxisAngles, AzimuthAndElevationTable)
{
    struct Case { Point3 j; float az, el; };
    const Case cases[] = {
        {{1, 0, 0}, 0, 0}, {{0, 1, 0}, 90, 0}, {{-1, 0, 0}, 180, 0}, {{0, -1, 0}, -90, 0},
        {{0, 0, 2}, 0, -90}, {{0, 0, -2}, 0, 90}, {{1, 1, std::sqrt(2.0f)}, 45, -45},
    };
    for (const Case& c : cases) {
        const std::vector<float> xyz{0, 0, 0, c.j[0], c.j[1], c.j[2]};
        const std::vector<std::int32_t> nodes{1, 2};
        std::vector<float> lengths(1);
        float roll = 5, el = 0, az = 0;
        // Elevation comes before azimuth in the argument list, the reverse of the table above.
        // Roll starts at 5 to show that the call resets it to 0.
        MEMBER_AXIS_ANGLES(1, roll, el, az, Mat1<const std::int32_t>(nodes.data(), 2, 1), 0,
                           Mat1<const float>(xyz.data(), 3, 2), Vec1<float>(lengths.data(), 1));
        EXPECT_EQ(roll, 0.0f);
        EXPECT_NEAR(az, c.az, 1e-4);
        EXPECT_NEAR(el, c.el, 1e-4);
    }
}

TEST(MemberAxisArrows, TipsAndBarbsAlongTheColumns)
{
    Model md;
    md.xyz = {0, 0, 0, 0, 10, 0};   // along +y: x = (0,1,0), y = (-1,0,0), z = (0,0,1)
    md.nodes = {1, 2};
    md.roll = {0};
    md.compute();
    // Ten points of three coordinates: the member's midpoint, then a tip and two barbs for each of
    // the three axes.
    std::array<float, 30> arrows{};
    MEMBER_AXIS_ARROWS(1, 2, Mat1<const float>(md.xyz.data(), 3, 2), arrows, 1,
                       Mat1<const float>(md.axes.data(), 9, 1), 2.0f);
    // With size 2 a tip lies 2 from the midpoint (0, 5, 0). The barbs lie 0.3 * 2 = 0.6 back from
    // the tip and 0.6 to either side, so the x arrow ends at 7 with barbs at 6.4.
    const float expected[10][3] = {
        {0, 5, 0}, {0, 7, 0}, {0, 6.4f, 0.6f}, {0, 6.4f, -0.6f},           // x arrow, barbs along z
        {-2, 5, 0}, {-1.4f, 5.6f, 0}, {-1.4f, 4.4f, 0},                    // y arrow, barbs along x
        {0, 5, 2}, {0, 5.6f, 1.4f}, {0, 4.4f, 1.4f},                       // z arrow, barbs along x
    };
    for (int p = 0; p < 10; ++p)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(arrows[static_cast<std::size_t>(3 * p + c)], expected[p][c], 1e-5) << p;

    // At size 0 the points fall together on the midpoint, so each y coordinate is 5.
    MEMBER_AXIS_ARROWS(1, 2, Mat1<const float>(md.xyz.data(), 3, 2), arrows, 1,
                       Mat1<const float>(md.axes.data(), 9, 1), 0.0f);
    for (int p = 0; p < 10; ++p) EXPECT_NEAR(arrows[static_cast<std::size_t>(3 * p + 1)], 5.0f, 1e-6);
}

TEST(MultMat3Vec, RowTimesPointAndDirections)
{
    const std::array<float, 9> m{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Point3 out{};
    // Each row is multiplied by the point: 1 - 3, 4 - 6 and 7 - 9 all give -2. The transposed
    // product would give -6 in each component.
    MULT_MAT3_VEC(m, {1, 0, -1}, out);
    EXPECT_EQ(out, (Point3{-2, -2, -2}));

    const std::vector<float> v{1, 2, 3, 4, 5, 6};
    struct Case { int dir; Point3 out; };
    // Direction 0 scales the whole displacement {4, 5, 6} by 2, and 1 to 3 keep one component. Any
    // other direction tested gives zero. The result starts at 9, so components left out must be
    // written as 0, not skipped.
    const Case cases[] = {{0, {8, 10, 12}}, {1, {8, 0, 0}}, {2, {0, 10, 0}}, {3, {0, 0, 12}}, {4, {0, 0, 0}}, {-1, {0, 0, 0}}};
    for (const Case& c : cases) {
        Point3 r{9, 9, 9};
        DISP_BY_DIRECTION(2.0f, c.dir, v, r, 1, 2, 0);
        EXPECT_EQ(r, c.out) << c.dir;
    }
    Point3 beyond{9, 9, 9};
    // The index after the result counts from 0: 1 above took the second triple, while 2 lies past
    // the two triples of v and must give zero without reading there.
    DISP_BY_DIRECTION(2.0f, 0, v, beyond, 2, 2, 0);
    EXPECT_EQ(beyond, (Point3{0, 0, 0}));
}

// Member angles and rotation matrices against hand-worked members and the
// display's own member axes; the text helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "display/member_axes.h"
#include "modelwork/store/geometry.h"

namespace {

// Checks the angle, length and rotation routines on members given as coordinate differences, which
// two_nodes turns into a pair of node records. Angles go from the node pair into the rotation
// matrix, whose columns are tested for direction, length and handedness. The same members are
// collected into flat arrays and passed to the display in one call, so that its axes can be
// compared with the stored member directions. The last test covers the conversion between
// blank-padded and NUL-terminated text.
std::vector<mw::NodeRecord> two_nodes(float dx, float dy, float dz)
{
    std::vector<mw::NodeRecord> n(2);
    // The first node lies off the origin, so a routine that used coordinates instead of their
    // differences would give wrong angles.
    n[0].x = 1, n[0].y = 2, n[0].z = 3;
    n[1].x = 1 + dx, n[1].y = 2 + dy, n[1].z = 3 + dz;
    return n;
}

TEST(Geometry, AnglesAndLengthsOfHandWorkedMembers)
{
    struct Case { float dx, dy, dz; float plan, elevation, length; };
    // Angles are in degrees. Plan is measured from +X towards +Y, and elevation is negative for a
    // rising member: (1, 0, 1) gives -45. A vertical member has no plan direction and is expected
    // to report 0.
    const Case cases[] = {
        {0, 5, 0, 90, 0, 5},
        {-3, 0, 0, 180, 0, 3},
        {0, 0, 4, 0, -90, 4},
        {0, 0, -4, 0, 90, 4},
        {0, 0, 0, 0, 90, 0},        // both ends at one point
        {1, 0, 1, 0, -45, std::sqrt(2.0f)},
        {0, -2, 0, -90, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.dz);
        const auto nodes = two_nodes(c.dx, c.dy, c.dz);
        mw::MemberRecord m;
        m.i_node = 1, m.j_node = 2;
        // The outputs start at 9, a value no case expects, so one that is left unwritten fails.
        float third = 9, elevation = 9, plan = 9, length = 9;
        mw::MEMBER_LENGTH_ANGLES(third, elevation, plan, m, nodes, length);
        EXPECT_EQ(third, 0.0f);
        EXPECT_NEAR(plan, c.plan, 1e-4);
        EXPECT_NEAR(elevation, c.elevation, 1e-4);
        EXPECT_NEAR(length, c.length, 1e-5);
    }
}

TEST(Geometry, RotationMatrixIsARotationWithTheMemberFirst)
{
    float r[9];
    mw::ROTATION_MATRIX(0, 0, 0, r);
    // The matrix is stored row by row, so indices 0, 4 and 8 are the diagonal and zero angles must
    // give the identity.
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(r[k], k % 4 == 0 ? 1.0f : 0.0f, 1e-7) << k;
    mw::ROTATION_MATRIX(0, -90, 0, r);
    EXPECT_NEAR(r[2], -1.0f, 1e-6);   // R13
    EXPECT_NEAR(r[4], 1.0f, 1e-6);    // R22
    EXPECT_NEAR(r[6], 1.0f, 1e-6);    // R31: the first column along +Z

    // Members of every direction and rotation: orthonormal, determinant 1,
    // first column (dx, dy, dz) / length, and the display's matrix.
    struct Case { float dx, dy, dz, roll; };
    const Case cases[] = {{10, 0, 0, 0},  {0, 5, 0, 0},   {0, 0, 4, 0},    {3, -4, 12, 30},
                          {-6, 0, 0, -75}, {0, 0, -4, 15}, {-2, 1, -2, 120}, {2, 2, 2, 45}};
    std::vector<float> xyz, roll;
    std::vector<std::int32_t> ends;
    std::vector<mw::MemberRecord> members;
    std::vector<mw::NodeRecord> nodes;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.dz << " " << c.roll);
        const auto pair = two_nodes(c.dx, c.dy, c.dz);
        float third = 0, elevation = 0, plan = 0;
        mw::NODE_PAIR_ANGLES(third, elevation, plan, pair, 1, 2);
        mw::ROTATION_MATRIX(c.roll, elevation, plan, r);
        const float length = std::sqrt(c.dx * c.dx + c.dy * c.dy + c.dz * c.dz);
        // The first column sits at r[0], r[3] and r[6]. For (3, -4, 12) the length is 13 and the
        // column is (3/13, -4/13, 12/13). No case may have zero length, because of this division.
        const float along[3] = {c.dx / length, c.dy / length, c.dz / length};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[3 * i], along[i], 2e-6) << i;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                float dot = 0;
                for (int i = 0; i < 3; ++i) dot += r[3 * i + a] * r[3 * i + b];
                EXPECT_NEAR(dot, a == b ? 1.0f : 0.0f, 2e-6);
            }
        // Orthonormal columns would also fit a mirrored system with determinant -1, so the sign is
        // checked separately.
        const float det = r[0] * (r[4] * r[8] - r[5] * r[7]) - r[1] * (r[3] * r[8] - r[5] * r[6]) +
                          r[2] * (r[3] * r[7] - r[4] * r[6]);
        EXPECT_NEAR(det, 1.0f, 2e-6);
        // Node numbers count from 1 and are taken before the pair is appended: the second case
        // finds two nodes stored and becomes member 3 to 4.
        const std::int32_t first = static_cast<std::int32_t>(nodes.size()) + 1;
        nodes.insert(nodes.end(), pair.begin(), pair.end());
        for (const mw::NodeRecord& n : pair) xyz.insert(xyz.end(), {n.x, n.y, n.z});
        ends.insert(ends.end(), {first, first + 1});
        roll.push_back(c.roll);
        mw::MemberRecord m;
        m.i_node = first, m.j_node = first + 1, m.rotation = c.roll;
        members.push_back(m);
    }
    const std::size_t n = roll.size();
    std::vector<float> axes(9 * n), lengths(n);
    // The views lay nine axis values, three coordinates or two end numbers side by side per record
    // over the vectors' own storage, so the vectors must not grow during the call.
    dyn::disp::MEMBER_AXIS_MATRICES(static_cast<int>(n), 0, Mat1<float>(axes.data(), 9, n),
                                    Mat1<const float>(xyz.data(), 3, xyz.size() / 3),
                                    Mat1<const std::int32_t>(ends.data(), 2, n), Vec1<float>(lengths.data(), n),
                                    Vec1<const float>(roll.data(), n));
    for (std::size_t m = 0; m < n; ++m) {
        SCOPED_TRACE(m);
        // Takes the member number from 1, while the vector index m counts from 0.
        mw::UPDATE_MEMBER_ROTATION(static_cast<int>(m + 1), nodes, members);
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(members[m].direction[k], axes[9 * m + std::size_t(k)], 2e-5) << k;
    }
}

TEST(Geometry, TextHelpers)
{
    char name[41];
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, "ABC", 3);
    mw::TERMINATE_STRING(name, 41);
    // The terminator goes straight after the last non-blank character, here index 3 behind ABC.
    EXPECT_EQ(name[3], '\0');
    std::memset(name, 'x', sizeof name);
    mw::TERMINATE_STRING(name, 41);
    EXPECT_EQ(name[40], 'x');          // no room: nothing changes
    char blank[4] = {' ', ' ', ' ', ' '};
    mw::TERMINATE_STRING(blank, 4);
    EXPECT_EQ(blank[0], '\0');
    char label[5] = {'X', '1', '\0', '\0', '\0'};
    mw::BLANK_NULS(label, 5);
    // The length is given explicitly because the blanked label has no terminator left.
    EXPECT_EQ(std::string(label, 5), "X1   ");
}

}  // namespace

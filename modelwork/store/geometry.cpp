// modelwork/store/geometry.cpp, namespace mw
#include "modelwork/store/geometry.h"

#include <cmath>

namespace mw {

namespace {

constexpr float DEGREE = 0.0174533f;
constexpr float HALF_PI = 1.5707964f;
constexpr float PI = 3.1415927f;

void line_angles(float dx, float dy, float dz, float& elevation, float& plan)
{
    // The arctangent is of dx / dy, so it is measured from the Y axis and taken from plus or minus
    // 90: dx = 1, dy = 1 gives 90 - 45 = 45, and dx = 1, dy = -1 gives -90 + 45 = -45. A zero dy
    // never reaches the division.
    if (dy != 0.0f) plan = ((dy > 0.0f ? HALF_PI : -HALF_PI) - std::atan(dx / dy)) * 180.0f / PI;
    else plan = dx < 0.0f ? 180.0f : 0.0f;
    // A vertical line has no horizontal length to divide by, so its elevation is set directly. Two
    // coincident points take the second value, 90.
    if (dx == 0.0f && dy == 0.0f) elevation = dz > 0.0f ? -90.0f : 90.0f;
    else elevation = std::atan(dz / std::sqrt(dx * dx + dy * dy)) * 180.0f / (-PI);
}

// Node numbers count from 1; 0 or a number past the end gives null, which the callers test.
const NodeRecord* node_at(const std::vector<NodeRecord>& nodes, int n)
{
    return n >= 1 && n <= static_cast<int>(nodes.size()) ? &nodes[std::size_t(n - 1)] : nullptr;
}

}  // namespace

void ROTATION_MATRIX(const float& a1, const float& a2, const float& a3, float r[9])
{
    const float c1 = std::cos(a1 * DEGREE), s1 = std::sin(a1 * DEGREE);
    const float c2 = std::cos(a2 * DEGREE), s2 = std::sin(a2 * DEGREE);
    const float c3 = std::cos(a3 * DEGREE), s3 = std::sin(a3 * DEGREE);
    // The first column (r[0], r[3], r[6]) is the member's axis: at elevation -90 and plan 0 it is
    // about (0, 0, 1), straight up.
    r[0] = c3 * c2;
    r[1] = c3 * s2 * s1 - s3 * c1;
    r[2] = c3 * s2 * c1 + s3 * s1;
    r[3] = s3 * c2;
    r[4] = s3 * s2 * s1 + c3 * c1;
    r[5] = s3 * s2 * c1 - c3 * s1;
    r[6] = -s2;
    r[7] = c2 * s1;
    r[8] = c2 * c1;
}

void NODE_PAIR_ANGLES(float& third, float& elevation, float& plan, const std::vector<NodeRecord>& nodes, const int& i,
                      const int& j)
{
    third = 0.0f;
    const NodeRecord* a = node_at(nodes, i);
    const NodeRecord* b = node_at(nodes, j);
    float dx = 0, dy = 0, dz = 0;
    // A missing node leaves the differences at zero, so the line comes out with elevation 90 and
    // plan 0.
    if (a && b) dx = b->x - a->x, dy = b->y - a->y, dz = b->z - a->z;
    line_angles(dx, dy, dz, elevation, plan);
}

void MEMBER_LENGTH_ANGLES(float& third, float& elevation, float& plan, const MemberRecord& m,
                          const std::vector<NodeRecord>& nodes, float& length)
{
    NODE_PAIR_ANGLES(third, elevation, plan, nodes, m.i_node, m.j_node);
    const NodeRecord* a = node_at(nodes, m.i_node);
    const NodeRecord* b = node_at(nodes, m.j_node);
    length = 0.0f;
    if (!a || !b) return;
    const float dx = b->x - a->x, dy = b->y - a->y, dz = b->z - a->z;
    length = std::sqrt(dx * dx + dy * dy + dz * dz);
}

void UPDATE_MEMBER_ROTATION(const int& m, const std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members)
{
    if (m < 1 || m > static_cast<int>(members.size())) return;
    MemberRecord& r = members[std::size_t(m - 1)];
    float third = 0, elevation = 0, plan = 0;
    NODE_PAIR_ANGLES(third, elevation, plan, nodes, r.i_node, r.j_node);
    ROTATION_MATRIX(r.rotation, elevation, plan, r.direction);
}

void TERMINATE_STRING(char* text, const int& n)
{
    int last = 0;
    // A NUL counts as non-blank here. "AB" and two blanks with n = 4 give last = 2; a full field
    // gives last = n and stays unchanged.
    for (int k = 0; k < n; ++k)
        if (text[k] != ' ') last = k + 1;
    if (last < n) text[last] = '\0';
}

void BLANK_NULS(char* text, const int& n)
{
    for (int k = 0; k < n; ++k)
        if (text[k] == '\0') text[k] = ' ';
}

}  // namespace mw

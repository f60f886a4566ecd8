// structure/setup/member_geometry.cpp
#include "structure/setup/member_geometry.h"

#include <cmath>

#include "numeric/transforms.h"

namespace dyn {

void MEMBER_LENGTHS(Array1<MemberData>& Member_data, const Array1<NodeData>& Node_data,
                    const ParameterC& Parameter_C)
{
    for (int m = 1; m <= Parameter_C.memb; ++m) {
        MemberData& mb = Member_data(m);
        const NodeData& a = Node_data(mb.node_i);
        const NodeData& b = Node_data(mb.node_j);
        const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        // The differences are squared, so the order of the ends does not matter here, unlike in
        // SET_MEMBER_AXES. Coincident nodes give length 0.
        mb.length = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
}

void MEMBER_AXES_FROM_ANGLES(const double& rotation, const double& tilt, const double& azimuth,
                             Vec1<double> T)
{
    numeric::axes_from_degrees(rotation, tilt, azimuth, T.data());
}

void SET_MEMBER_AXES(Vec1<double> MEMBER_AXES, const ParameterC& Parameter_C,
                     const Array1<NodeData>& Node_data, const Array1<MemberData>& Member_data)
{
    for (int m = 1; m <= Parameter_C.memb; ++m) {
        const MemberData& mb = Member_data(m);
        const NodeData& a = Node_data(mb.node_i);
        const NodeData& b = Node_data(mb.node_j);
        // Taken as end j minus end i; swapping the two nodes would reverse local x. The stored
        // length is not used, so MEMBER_LENGTHS need not have run.
        const numeric::MemberDirection<double> d = numeric::member_direction_degrees(b.x - a.x, b.y - a.y, b.z - a.z);
        MEMBER_AXES_FROM_ANGLES(mb.rotation, d.tilt, d.azimuth, MEMBER_AXES.sub(9 * (m - 1) + 1, 9));
    }
}

void NODE_AXES_FROM_ANGLES(const double& a1, const double& a2, const double& a3, Vec1<double> Q)
{
    // axes_from_degrees builds its rotations from the negated angles, as MEMBER_AXES_FROM_ANGLES
    // shows, so negating here gives rotations by +a1, +a2 and +a3.
    numeric::axes_from_degrees(-a1, -a2, -a3, Q.data());
}

void SET_NODE_LOCAL_AXES(Vec1<double> NODE_AXES, const ParameterC& Parameter_C,
                         const Array1<NodeData>& Node_data)
{
    if (Parameter_C.locod == 0) return;
    for (int n = 1; n <= Parameter_C.node; ++n) {
        const NodeData& nd = Node_data(n);
        const int k = nd.local_system;
        if (k == 0) continue;
        // Stored by system number k, not by node number: system 2 fills reals 10 to 18. If two
        // nodes carry the same k, the later node's angles remain.
        NODE_AXES_FROM_ANGLES(nd.local_angle(1), nd.local_angle(2), nd.local_angle(3),
                              NODE_AXES.sub(9 * (k - 1) + 1, 9));
    }
}

void MATRIX3_PRODUCT(Vec1<const double> A, Vec1<const double> B, Vec1<double> C)
{
    for (int r = 1; r <= 3; ++r)
        for (int s = 1; s <= 3; ++s) {
            double sum = 0.0;
            for (int m = 1; m <= 3; ++m) sum += A(r + 3 * (m - 1)) * B(m + 3 * (s - 1));
            C(r + 3 * (s - 1)) = sum;
        }
}

// w must not share storage with v, since w(1) is written before v(1) is read for w(2). Each w(i)
// is the product of column i of T with v.
void VEC3_BY_TRANSPOSE(Vec1<const double> v, Vec1<double> w, Vec1<const double> T)
{
    for (int i = 1; i <= 3; ++i)
        w(i) = T(1 + 3 * (i - 1)) * v(1) + T(2 + 3 * (i - 1)) * v(2) + T(3 + 3 * (i - 1)) * v(3);
}

// Needs the results of SET_MEMBER_AXES and, where an end has a local system, of
// SET_NODE_LOCAL_AXES.
void COMBINE_NODE_LOCAL_AXES(Vec1<double> MEMBER_END_AXES, Vec1<const double> MEMBER_AXES,
                             Vec1<const double> NODE_AXES, const ParameterC& Parameter_C,
                             const Array1<MemberData>& Member_data)
{
    for (int m = 1; m <= Parameter_C.memb; ++m) {
        const MemberData& mb = Member_data(m);
        const Vec1<const double> T = MEMBER_AXES.sub(9 * (m - 1) + 1, 9);
        const int systems[2] = {mb.end_system_i, mb.end_system_j};
        for (int e = 0; e < 2; ++e) {
            // For member 2 the i-end block starts at 18 + 1 = 19 and the j-end block at 18 + 9 + 1
            // = 28.
            Vec1<double> out = MEMBER_END_AXES.sub(18 * (m - 1) + 9 * e + 1, 9);
            const int k = systems[e];
            if (k != 0) {
                // The node matrix stands on the right because it acts first: node components
                // become global, then T turns them into member components.
                MATRIX3_PRODUCT(T, NODE_AXES.sub(9 * (k - 1) + 1, 9), out);
            } else {
                for (int i = 1; i <= 9; ++i) out(i) = T(i);
            }
        }
    }
}

void SELECT_MEMBER_AXIS(const int& IT_ANALYS, const ParameterC& Parameter_C,
                        Array1<MemberData>& Member_data, Vec1<const double> MEMBER_END_AXES)
{
    if (IT_ANALYS != 1 && IT_ANALYS != 2) {
        for (int m = 1; m <= Parameter_C.memb; ++m) Member_data(m).plane_axis = 0;
        return;
    }
    const double v[3] = {IT_ANALYS == 2 ? 1.0 : 0.0, IT_ANALYS == 1 ? 1.0 : 0.0, 0.0};
    for (int m = 1; m <= Parameter_C.memb; ++m) {
        // Only the i-end matrix is read, so COMBINE_NODE_LOCAL_AXES must have run before this.
        const Vec1<const double> E = MEMBER_END_AXES.sub(18 * (m - 1) + 1, 9);
        double r[3];
        for (int i = 1; i <= 3; ++i)
            r[i - 1] = E(i) * v[0] + E(i + 3) * v[1] + E(i + 6) * v[2];
        // r[1] and r[2] are the components of the plane normal along local y and z. A member along
        // X with rotation 0 in analysis 1 has |r[1]| = 1 and r[2] = 0, giving 1; turned by 90
        // degrees it gives 2. The strict comparison makes a tie give 1.
        Member_data(m).plane_axis = std::abs(r[1]) < std::abs(r[2]) ? 2 : 1;
    }
}

}  // namespace dyn

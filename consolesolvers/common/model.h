// consolesolvers/common/model.h, namespace con
// The model records the structure reader fills: nodes and members stored at
// the position of their number, elements by their position in the file.
// Units kN, cm, s; masses are weights divided by 980.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/num/array.h"

namespace con {

// Small fixed arrays of a record are 0-based: dof[0] is the x translation.
struct NodeData {
    double x = 0.0, y = 0.0, z = 0.0;
    // Restraint code as read (0 or more free, -1 restrained, -(10k+d) tied to
    // degree of freedom d of node k); after NUMBER_UNKNOWNS_CON the unknown
    // number, 0 when restrained.
    std::array<int32_t, 6> dof{};
    int32_t local_coord = 0;               // local coordinate system, 0 none
    std::array<double, 3> local_angles{};  // degrees
    std::array<double, 2> node_mass{};     // pass 1, pass 2 (or period 1, 2)
    // Rigid-floor group of the node record, kept only to tell the user that
    // the console solvers leave the floors out (count_left_out_parts).
    int32_t floor_group = 0;
};

struct ElementData {
    int32_t M_TYPE = 0;
    double E = 0.0, G = 0.0, A = 0.0, RIX = 0.0, RIY = 0.0, RIZ = 0.0, ASY = 0.0, ASZ = 0.0;
    double AM1 = 0.0, AM2 = 0.0;  // mass per unit length, pass 1 and 2
    int32_t NM_TYPE = 0;
    std::array<int32_t, 3> N_SECTION{};
    double ANP = 0.0, AMPY = 0.0, AMPZ = 0.0;
    std::array<double, 4> continuation{};  // RDI, RDJ and two further values
};

struct MemberData {
    int32_t element = 0;
    int32_t M_TYPE = 0;
    int32_t member_int_7 = 0;
    int32_t arbitrary = 0;
    int32_t node_i = 0, node_j = 0;
    std::array<int32_t, 12> end_unknowns{};  // i end dof 1..6, then j end
    int32_t end_flag_i = 1, end_flag_j = 1;
    int32_t member_int_5 = 0, member_int_6 = 0;
    int32_t member_int_8 = 1, member_int_9 = 1;
    int32_t local_coord_i = 0, local_coord_j = 0;
    double length = 0.0;
    std::array<double, 4> member_values{};
    double rotation = 0.0;                   // principal-axis rotation, degrees
    std::array<double, 2> shear_stiffness{}; // current shear stiffness of a shear spring
    // Section forces of Stepsolve: end i (N, Qy, Qz, Mx, My, Mz), end j, midpoint.
    std::array<double, 18> forces{};
};

// 3 x 3 and 12 x 12 matrices of the run, column by column, one block per
// member or coordinate system; block k starts at (k - 1) * size.
inline Mat1<double> mat3(std::vector<double>& store, int k)
{
    return Mat1<double>(store.data() + static_cast<std::size_t>(k - 1) * 9, 3, 3);
}
inline Mat1<const double> mat3(const std::vector<double>& store, int k)
{
    return Mat1<const double>(store.data() + static_cast<std::size_t>(k - 1) * 9, 3, 3);
}
inline Mat1<double> mat12(std::vector<double>& store, int k)
{
    return Mat1<double>(store.data() + static_cast<std::size_t>(k - 1) * 144, 12, 12);
}
inline Mat1<const double> mat12(const std::vector<double>& store, int k)
{
    return Mat1<const double>(store.data() + static_cast<std::size_t>(k - 1) * 144, 12, 12);
}
// End matrices of a member: Ti of member k is block 2k - 1, Tj block 2k.
inline Mat1<const double> end_axes(const std::vector<double>& store, int k, int end)
{
    return mat3(store, 2 * (k - 1) + end);
}

// MAT3_VEC_CON  y = M x for a 3 x 3 matrix stored column by column.
inline void MAT3_VEC_CON(Mat1<const double> M, const double* x, double* y)
{
    for (int i = 1; i <= 3; ++i) y[i - 1] = M(i, 1) * x[0] + M(i, 2) * x[1] + M(i, 3) * x[2];
}

}  // namespace con

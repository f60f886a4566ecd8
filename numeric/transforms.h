// numeric/transforms.h, namespace numeric
// Congruences that carry a member's 12 x 12 matrix across a change of
// freedoms, G = Tᵀ K T with T block diagonal: the turn from member axes into
// the axes of the end nodes (3 x 3 blocks), and transfers built from one
// 6 x 6 block per end (rigid zones). Column-major views; the result is
// fully symmetric and must not overlap K. No state, no log.
// Also the member axes from a member's direction and its roll, which the
// solvers compute in double precision and the display in single: one
// arithmetic, the precision and each program's own constants as parameters.
#pragma once

#include <cmath>

#include "platform/num/array.h"

namespace numeric {

// congruence_3x3  G := Lᵀ K L, L = diag(Li, Li, Lj, Lj). Reads only the
// 3 x 3 blocks of K on and above the block diagonal (the rest is taken by
// symmetry). Li, Lj 3 x 3: rows = member axes in node components
// (u_member = L u_node).
void congruence_3x3(Mat1<const double> K, Mat1<const double> Li, Mat1<const double> Lj,
                    Mat1<double> G);

// congruence_6x6  R := Tᵀ K T, T = diag(Ti, Tj), Ti and Tj 6 x 6. Reads the
// blocks Kii, Kij and Kjj only (Kji is taken as Kijᵀ).
void congruence_6x6(Mat1<const double> K, Mat1<const double> Ti, Mat1<const double> Tj,
                    Mat1<double> R);

// MemberDirection  Azimuth: the angle of the member's plan (dx, dy) from the
// x axis; tilt: its elevation with the sign turned (a member rising from i to
// j has tilt -90). Degrees.
template <class Real>
struct MemberDirection {
    Real azimuth = 0;
    Real tilt = 0;
};

// member_direction  The angles of a member direction (dx, dy, dz) = j - i.
// A member parallel to Z (or of zero length) has azimuth 0 and tilt -90
// (dz > 0) or 90; one along -x has azimuth 180.
// half_pi             the program's own value of pi / 2 in Real.
// degrees_per_radian  the program's own 180 / pi in Real.
template <class Real>
MemberDirection<Real> member_direction(Real dx, Real dy, Real dz, Real half_pi, Real degrees_per_radian)
{
    MemberDirection<Real> a;
    if (dy != Real(0))
        a.azimuth = ((dy > Real(0) ? half_pi : -half_pi) - std::atan(dx / dy)) * degrees_per_radian;
    else
        a.azimuth = dx < Real(0) ? Real(180) : Real(0);
    if (dx == Real(0) && dy == Real(0))
        a.tilt = dz > Real(0) ? Real(-90) : Real(90);
    else
        a.tilt = -std::atan(dz / std::sqrt(dx * dx + dy * dy)) * degrees_per_radian;
    return a;
}

// axes_from_angles  T = Rx(-roll) Ry(-tilt) Rz(-azimuth): the rows of T are
// the member's local axes in global components (u_member = T u_global), its
// columns the global axes in member components. Angles in degrees, each
// turned into radians by the program's own radians_per_degree.
// T  out  nine reals column by column, T(i, j) at T[(i - 1) + 3 (j - 1)]
//         (read row by row, the same nine are the matrix whose columns are
//         the local axes).
template <class Real>
void axes_from_angles(Real roll, Real tilt, Real azimuth, Real radians_per_degree, Real* T)
{
    const Real g = azimuth * radians_per_degree, b = tilt * radians_per_degree, a = roll * radians_per_degree;
    const Real cg = std::cos(g), sg = std::sin(g), cb = std::cos(b), sb = std::sin(b);
    const Real ca = std::cos(a), sa = std::sin(a);
    T[0] = cg * cb;
    T[1] = cg * sb * sa - sg * ca;
    T[2] = sg * sa + cg * sb * ca;
    T[3] = sg * cb;
    T[4] = sg * sb * sa + cg * ca;
    T[5] = sg * sb * ca - cg * sa;
    T[6] = -sb;
    T[7] = cb * sa;
    T[8] = cb * ca;
}

}  // namespace numeric

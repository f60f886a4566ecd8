// numeric/transforms.h, namespace numeric
// Congruences that carry a member's 12 x 12 matrix across a change of
// freedoms, G = Tᵀ K T with T block diagonal: the turn from member axes into
// the axes of the end nodes (3 x 3 blocks), and transfers built from one
// 6 x 6 block per end (rigid zones). Column-major views; the result is
// fully symmetric and must not overlap K. No state, no log.
// Also the member axes from a member's direction and its roll: the
// display's in single precision with its own constants (member_direction,
// axes_from_angles), the solvers' in double precision with the angles in
// degrees (member_direction_degrees, axes_from_degrees), exact for a
// member along a global axis. One arithmetic of the matrix for both.
#pragma once

#include <cmath>
#include <numbers>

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
// axes_from_sines  The matrix of axes_from_angles from the cosines and sines
// of its three angles: g the azimuth, b the tilt, a the roll.
template <class Real>
void axes_from_sines(Real cg, Real sg, Real cb, Real sb, Real ca, Real sa, Real* T)
{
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

template <class Real>
void axes_from_angles(Real roll, Real tilt, Real azimuth, Real radians_per_degree, Real* T)
{
    const Real g = azimuth * radians_per_degree, b = tilt * radians_per_degree, a = roll * radians_per_degree;
    axes_from_sines(std::cos(g), std::sin(g), std::cos(b), std::sin(b), std::cos(a), std::sin(a), T);
}

// sin_cos_degrees  The sine and cosine of an angle in degrees. The angle is
// reduced in degrees, where the reduction is exact, to within 45 of a
// multiple of 90, and only the rest is turned into radians: a multiple of
// 90 gives exactly 0 and ±1, and an angle and its turn by 90 the same
// values exchanged.
inline void sin_cos_degrees(double degrees, double& s, double& c)
{
    const double r = std::remainder(degrees, 360.0);   // within [-180, 180], exact
    const double q = std::nearbyint(r / 90.0);          // the multiple of 90 nearest, -2 to 2
    const double x = (r - 90.0 * q) * (std::numbers::pi / 180.0);
    const double sx = std::sin(x), cx = std::cos(x);
    switch (static_cast<int>(q)) {
    case 1: s = cx; c = -sx; return;
    case -1: s = -cx; c = sx; return;
    case 2: case -2: s = -sx; c = -cx; return;
    default: s = sx; c = cx; return;
    }
}

// member_direction_degrees  The angles of member_direction in double
// precision, formed in degrees: the azimuth ±90 - atan(dx / dy) 180 / π
// when dy is not 0 (exactly ±90 for a member along ±y), 0 or 180 when it
// is; the tilt -atan(dz / h) 180 / π (exactly 0 for a horizontal member),
// -90 or 90 for a member parallel to z (or of zero length).
inline MemberDirection<double> member_direction_degrees(double dx, double dy, double dz)
{
    constexpr double to_degrees = 180.0 / std::numbers::pi;
    MemberDirection<double> a;
    if (dy != 0.0)
        a.azimuth = (dy > 0.0 ? 90.0 : -90.0) - std::atan(dx / dy) * to_degrees;
    else
        a.azimuth = dx < 0.0 ? 180.0 : 0.0;
    if (dx == 0.0 && dy == 0.0)
        a.tilt = dz > 0.0 ? -90.0 : 90.0;
    else
        a.tilt = -std::atan(dz / std::sqrt(dx * dx + dy * dy)) * to_degrees;
    return a;
}

// axes_from_degrees  The matrix of axes_from_angles with the sines and
// cosines of sin_cos_degrees: a member along a global axis, rolled by a
// multiple of 90, has exactly 0 and ±1 in it.
inline void axes_from_degrees(double roll, double tilt, double azimuth, double* T)
{
    double cg = 1.0, sg = 0.0, cb = 1.0, sb = 0.0, ca = 1.0, sa = 0.0;
    sin_cos_degrees(azimuth, sg, cg);
    sin_cos_degrees(tilt, sb, cb);
    sin_cos_degrees(roll, sa, ca);
    axes_from_sines(cg, sg, cb, sb, ca, sa, T);
}

}  // namespace numeric

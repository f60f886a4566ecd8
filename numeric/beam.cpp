// numeric/beam.cpp
#include "numeric/beam.h"

#include <algorithm>
#include <array>

namespace numeric {

namespace {

void set_sym(Mat1<double> K, int r, int c, double v)
{
    K(r, c) = v;
    K(c, r) = v;
}

}  // namespace

void beam_stiffness(const BeamSection& s, double L, Mat1<double> K)
{
    std::fill_n(K.data(), 144, 0.0);
    const double E = s.E, G = s.G, L2 = L * L, L3 = L2 * L;

    const double a = E * s.A / L;
    K(1, 1) = K(7, 7) = a;
    set_sym(K, 1, 7, -a);
    const double t = G * s.RIX / L;
    K(4, 4) = K(10, 10) = t;
    set_sym(K, 4, 10, -t);

    // Bending planes: translation, rotation, moment of inertia, shear area,
    // and the sign of the translation-rotation coupling.
    struct Plane { int tr, rot; double I, As, sign; };
    // A positive rotation about y tilts the member towards negative z, while one about z tilts it
    // towards positive y, hence the opposite signs.
    const Plane planes[2] = {{2, 6, s.RIZ, s.ASY, 1.0}, {3, 5, s.RIY, s.ASZ, -1.0}};
    for (const Plane& p : planes) {
        // A zero shear area skips the division, and phi = 0 leaves the plain bending terms 12, 6,
        // 4 and 2.
        const double phi = p.As != 0.0 ? 12.0 * E * p.I / (G * p.As * L2) : 0.0;
        const double k1 = 12.0 * E * p.I / (L3 * (1.0 + phi));
        const double k2 = p.sign * 6.0 * E * p.I / (L2 * (1.0 + phi));
        const double k3 = (4.0 + phi) * E * p.I / (L * (1.0 + phi));
        // The far-end term falls to zero at phi = 2 and turns negative beyond it. Together k3 + k4
        // equals 6 E I / (L (1 + phi)), the size of k2 times L, which keeps the member in
        // equilibrium.
        const double k4 = (2.0 - phi) * E * p.I / (L * (1.0 + phi));
        const int ti = p.tr, ri = p.rot, tj = p.tr + 6, rj = p.rot + 6;
        K(ti, ti) = K(tj, tj) = k1;
        set_sym(K, ti, tj, -k1);
        set_sym(K, ti, ri, k2);
        set_sym(K, ti, rj, k2);
        set_sym(K, ri, tj, -k2);
        set_sym(K, tj, rj, -k2);
        K(ri, ri) = K(rj, rj) = k3;
        set_sym(K, ri, rj, k4);
    }
}

void release_beam_end(Mat1<double> K, int end)
{
    const int pair[2] = {end == 1 ? 5 : 11, end == 1 ? 6 : 12};
    // Torsion goes at both ends, since a twist that one end does not resist leaves no torque at
    // the other.
    K(4, 4) = K(4, 10) = K(10, 4) = K(10, 10) = 0.0;
    std::array<double, 12> col[2]{};
    double recip[2] = {0.0, 0.0};
    bool eliminate[2] = {false, false};
    for (int q = 0; q < 2; ++q) {
        const int d = pair[q];
        const double p = K(d, d);
        // This also makes a repeated release of the same end harmless, because its diagonals are
        // already zero.
        if (p == 0.0) continue;
        eliminate[q] = true;
        recip[q] = 1.0 / p;
        // Both columns are saved before the clearing below wipes them.
        for (int r = 1; r <= 12; ++r) col[q][r - 1] = K(r, d);
        // Without this the update would write -p back onto the cleared diagonal.
        col[q][d - 1] = 0.0;
    }
    for (const int d : pair)
        for (int k = 1; k <= 12; ++k) K(d, k) = K(k, d) = 0.0;
    for (int q = 0; q < 2; ++q) {
        if (!eliminate[q]) continue;
        // Subtracts the saved column's outer product over its pivot. With E I = L = 1 and no
        // shear, releasing end 2 turns K(6,6) from 4 into 4 - 2 * 2 / 4 = 3, and K(2,2) from 12
        // into 12 - 6 * 6 / 4 = 3.
        for (int c = 1; c <= 12; ++c)
            for (int r = 1; r <= 12; ++r) K(r, c) -= col[q][r - 1] * col[q][c - 1] * recip[q];
    }
}

void consistent_mass(double mu, double L, double A, double RIX, double RIY, double RIZ,
                     const MassFractions& f, Mat1<double> M)
{
    std::fill_n(M.data(), 144, 0.0);
    const double m = mu * L;
    // A zero length also leaves here, before the divisions by L below.
    if (m == 0.0) return;
    const double L2 = L * L;
    // Squared radius of gyration; none without a moment or an area.
    auto r2 = [&](double J) { return J != 0.0 && A != 0.0 ? J / A : 0.0; };

    M(1, 1) = M(7, 7) = m / 3.0;
    set_sym(M, 1, 7, m / 6.0);
    M(4, 4) = M(10, 10) = m * r2(RIX) / 3.0;
    set_sym(M, 4, 10, m * r2(RIX) / 6.0);

    // Bending planes: (translation, rotation, moment, sign of the rotation terms).
    struct Plane { int t, r; double I, s; };
    const Plane planes[2] = {{2, 6, RIZ, 1.0}, {3, 5, RIY, -1.0}};
    for (const Plane& p : planes) {
        const int ti = p.t, ri = p.r, tj = p.t + 6, rj = p.r + 6;
        const double g = r2(p.I), s = p.s;
        // 13/35 + 9/70 is one half and the rotary parts cancel, so the four translation terms of a
        // plane add up to m.
        M(ti, ti) = M(tj, tj) = m * (f.f13_35 + 6.0 * g / (5.0 * L2));
        set_sym(M, ti, tj, m * (f.f9_70 - 6.0 * g / (5.0 * L2)));
        // c1 couples a translation with the rotation at its own end, c2 with the rotation at the
        // other end.
        const double c1 = m * (f.f11_210 * L + g / (10.0 * L));
        const double c2 = m * (f.f13_420 * L - g / (10.0 * L));
        set_sym(M, ti, ri, s * c1);
        set_sym(M, tj, rj, -s * c1);
        set_sym(M, ri, tj, s * c2);
        set_sym(M, ti, rj, -s * c2);
        // Only the translation and coupling fractions come from f; the rotation terms use
        // double-precision constants whatever the caller passes.
        M(ri, ri) = M(rj, rj) = m * (L2 / 105.0 + 2.0 * g / 15.0);
        set_sym(M, ri, rj, -m * (L2 / 140.0 + g / 30.0));
    }
}

}  // namespace numeric

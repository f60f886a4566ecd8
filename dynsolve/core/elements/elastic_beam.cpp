// dynsolve/core/elements/elastic_beam.cpp
#include "dynsolve/core/elements/elastic_beam.h"

#include <algorithm>
#include <array>

#include "dynsolve/core/elements/member_transforms.h"
#include "dynsolve/core/members/subelement_matrices.h"

namespace dyn {

namespace {

// Both triangles are kept filled: release_end reads whole columns, and ASSEMBLE_SKYLINE may take a
// term from either triangle, depending on how the unknowns are numbered.
void set_sym(Mat1<double> K, int r, int c, double v)
{
    K(r, c) = v;
    K(c, r) = v;
}

// Condenses out the bending rotations (p, q) of one end from K as it stands.
// The two are uncoupled in every beam matrix (K(5,6) = K(11,12) = 0), so
// eliminating them with columns read before either step is exact.
void release_end(Mat1<double> K, int p, int q)
{
    std::array<double, 12> col[2]{};
    double pivot[2] = {K(p, p), K(q, q)};
    const int d[2] = {p, q};
    for (int k = 0; k < 2; ++k) {
        // A rotation without stiffness, as with RIZ = 0, has nothing to condense and would divide
        // by zero. Its row and column are still cleared below.
        if (pivot[k] == 0.0) continue;
        for (int r = 1; r <= 12; ++r) col[k][r - 1] = K(r, d[k]);
        // With its own entry at zero, the subtraction below cannot refill the row and column of
        // the released rotation.
        col[k][d[k] - 1] = 0.0;
    }
    for (int k = 0; k < 2; ++k)
        for (int r = 1; r <= 12; ++r) K(r, d[k]) = K(d[k], r) = 0.0;
    for (int k = 0; k < 2; ++k) {
        if (pivot[k] == 0.0) continue;
        const double s = 1.0 / pivot[k];
        // Static condensation: K(i, j) loses K(i, r) K(r, j) / K(r, r). Without shear flexibility,
        // releasing rotation 6 takes K(12, 12) from 4 to 4 - 2 * 2 / 4 = 3 EI/L, and K(2, 2) from
        // 12 to 12 - 6 * 6 / 4 = 3 EI/L3.
        for (int j = 1; j <= 12; ++j)
            for (int i = 1; i <= 12; ++i) K(i, j) -= col[k][i - 1] * col[k][j - 1] * s;
    }
}

}  // namespace

// Freedoms 1 to 3 are the translations and 4 to 6 the rotations of the i end; 7 to 12 repeat them
// for the j end. lc must not be 0, because every stiffness is divided by it.
void elastic_beam_matrix(const double& E, const double& G, const double& A, const double& RIX,
                         const double& RIY, const double& RIZ, const double& ASY,
                         const double& ASZ, const double& lc, const int32_t& end_fix_i,
                         const int32_t& end_fix_j, Mat1<double> K)
{
    std::fill_n(K.data(), 144, 0.0);
    const double L = lc, L2 = L * L, L3 = L2 * L;

    const double a = E * A / L;
    K(1, 1) = K(7, 7) = a;
    set_sym(K, 1, 7, -a);

    // Ratio of bending to shear flexibility. A shear area of 0 means that shear deformation is
    // left out, which also avoids the division by zero.
    const double phy = ASY != 0.0 ? 12.0 * E * RIZ / (G * ASY * L2) : 0.0;
    const double phz = ASZ != 0.0 ? 12.0 * E * RIY / (G * ASZ * L2) : 0.0;

    const double k1 = 12.0 * E * RIZ / (L3 * (1.0 + phy));
    const double k2 = 6.0 * E * RIZ / (L2 * (1.0 + phy));
    // With phy = 0 these are the familiar 4 EI/L and 2 EI/L; with phy = 1 they fall to 2.5 and
    // 0.5. Above phy = 2 the carry-over term k4 turns negative.
    const double k3 = (4.0 + phy) * E * RIZ / (L * (1.0 + phy));
    const double k4 = (2.0 - phy) * E * RIZ / (L * (1.0 + phy));
    K(2, 2) = K(8, 8) = k1;
    set_sym(K, 2, 8, -k1);
    set_sym(K, 2, 6, k2);
    set_sym(K, 2, 12, k2);
    set_sym(K, 6, 8, -k2);
    set_sym(K, 8, 12, -k2);
    K(6, 6) = K(12, 12) = k3;
    set_sym(K, 6, 12, k4);

    // The same terms for bending about y. The translation-rotation terms change sign against the
    // other plane, because a positive rotation about y goes with a falling z displacement along
    // the member.
    const double m1 = 12.0 * E * RIY / (L3 * (1.0 + phz));
    const double m2 = 6.0 * E * RIY / (L2 * (1.0 + phz));
    const double m3 = (4.0 + phz) * E * RIY / (L * (1.0 + phz));
    const double m4 = (2.0 - phz) * E * RIY / (L * (1.0 + phz));
    K(3, 3) = K(9, 9) = m1;
    set_sym(K, 3, 9, -m1);
    set_sym(K, 5, 9, m2);
    set_sym(K, 9, 11, m2);
    set_sym(K, 3, 5, -m2);
    set_sym(K, 3, 11, -m2);
    K(5, 5) = K(11, 11) = m3;
    set_sym(K, 5, 11, m4);

    // Torsion is entered only in this branch, so with a release at either end freedoms 4 and 10
    // keep zero rows and columns.
    if (end_fix_i == END_RIGID && end_fix_j == END_RIGID) {
        const double t = G * RIX / L;
        K(4, 4) = K(10, 10) = t;
        set_sym(K, 4, 10, -t);
        return;
    }
    // Released ends one after the other: after the i end is condensed, the
    // j-end rotations are still uncoupled from each other, so the second
    // condensation is exact too and a beam released at both ends keeps only
    // its axial stiffness.
    if (end_fix_i != END_RIGID) release_end(K, 5, 6);
    if (end_fix_j != END_RIGID) release_end(K, 11, 12);
}

void INIT_ELEMENT_T01(const MemberData& member, const ElementData& element, MemberMatrix& matrix,
                      const int32_t& end_fix_i, const int32_t& end_fix_j)
{
    // Only the part between the rigid end zones deforms: a length of 6.0 with zones of 0.5 and 0.3
    // leaves 5.2. The zones must not use up the whole length.
    const double lc = member.length - member.rigid_i - member.rigid_j;
    elastic_beam_matrix(element.E, element.G, element.A, element.RIX, element.RIY, element.RIZ,
                        element.ASY, element.ASZ, lc, end_fix_i, end_fix_j, mat12(matrix));
}

void ELEMENT_STIFFNESS_T01(const MemberData& member, const ElementData& element, const double& N,
                           const double& chord_dy, const double& chord_dz, MemberMatrix& matrix,
                           const int32_t& end_fix_i, const int32_t& end_fix_j)
{
    // Has to come first, as it clears the matrix before filling it; the two geometric parts are
    // then added on top.
    INIT_ELEMENT_T01(member, element, matrix, end_fix_i, end_fix_j);
    ADD_GEOM_STIFF_CLEAR(N, member, mat12(matrix));
    ADD_GEOM_STIFF_CHORD(mat12(matrix), chord_dy, chord_dz, element.A * element.E, member.length);
}

// mu is mass per unit length and acts over the full member length, rigid end zones included,
// unlike the elastic stiffness.
void CONSISTENT_MASS_MATRIX(const double& mu, const MemberData& member, const ElementData& element,
                            MemberMatrix& out)
{
    Mat1<double> M = mat12(out);
    out.a.fill(0.0);
    const double L = member.length, A = element.A;
    const double Mt = mu * L;
    // A member without mass leaves with the zeroed matrix, before any division by A or L.
    if (Mt == 0.0) return;
    const double rx = element.RIX, ry = element.RIY, rz = element.RIZ;
    const double L2 = L * L;

    // The four axial terms add up to the whole mass: 1/3 + 1/3 + 1/6 + 1/6 = 1.
    M(1, 1) = M(7, 7) = Mt / 3.0;
    set_sym(M, 1, 7, Mt / 6.0);
    M(4, 4) = M(10, 10) = Mt * rx / (3.0 * A);
    set_sym(M, 4, 10, Mt * rx / (6.0 * A));

    // Bending planes: (translation, rotation, sign of the rotation terms).
    struct Plane { int t, r; double I, s; };
    // s carries the sign change between the two planes, so that one set of formulas serves both
    // and matches the rotation signs of the stiffness matrix.
    const Plane planes[2] = {{2, 6, rz, 1.0}, {3, 5, ry, -1.0}};
    for (const Plane& p : planes) {
        const int ti = p.t, ri = p.r, tj = p.t + 6, rj = p.r + 6;
        const double I = p.I, s = p.s;
        M(ti, ti) = M(tj, tj) = Mt * (13.0 / 35.0 + 6.0 * I / (5.0 * A * L2));
        set_sym(M, ti, tj, Mt * (9.0 / 70.0 - 6.0 * I / (5.0 * A * L2)));
        const double c1 = Mt * (11.0 * L / 210.0 + I / (10.0 * A * L));
        const double c2 = Mt * (13.0 * L / 420.0 - I / (10.0 * A * L));
        set_sym(M, ti, ri, s * c1);
        set_sym(M, tj, rj, -s * c1);
        set_sym(M, ri, tj, s * c2);
        set_sym(M, ti, rj, -s * c2);
        M(ri, ri) = M(rj, rj) = Mt * (L2 / 105.0 + 2.0 * I / (15.0 * A));
        set_sym(M, ri, rj, -Mt * (L2 / 140.0 + I / (30.0 * A)));
    }
}

// With dx and dy both 0 only the three translations carry mass, and the rotation terms vanish.
void ECCENTRIC_MASS_MATRIX(const double& m, Mat1<double> M6, const double& dx, const double& dy)
{
    std::fill_n(M6.data(), 36, 0.0);
    M6(1, 1) = M6(2, 2) = M6(3, 3) = m;
    M6(1, 6) = M6(6, 1) = m * dx;
    M6(2, 6) = M6(6, 2) = m * dy;
    M6(6, 6) = m * (dx * dx + dy * dy);
}

void ASSEMBLE_SKYLINE(Vec1<double> A, const Fixed1<int32_t, 12>& DOF, std::span<const int32_t> IDIAG,
                      const double& factor, const MemberMatrix& M)
{
    double* a = A.data();
    for (int i = 1; i <= 12; ++i) {
        const int h = DOF(i);
        if (h <= 0) continue;
        // IDIAG[h] is the 1-based place of the diagonal of column h. With IDIAG[5] = 12, base is
        // 6, so row 5 lands on index 11 and row 3 on index 9. The profile must already reach up to
        // every row the member couples, as it is not tested here.
        const int base = IDIAG[h] - h - 1;   // + row = 0-based position
        for (int c = 1; c <= 12; ++c) {
            const int k = DOF(c);
            // Freedoms of 0 or less have no equation, and k > h is the lower triangle, which is
            // not stored. Two member freedoms sharing one unknown both pass, so their mirrored
            // terms add up on the diagonal as they should.
            if (k <= 0 || k > h) continue;
            a[base + k] += factor * M.a[(i - 1) + 12 * (c - 1)];
        }
    }
}

void ASSEMBLE_SKYLINE_1(Vec1<double> A, const Fixed1<int32_t, 12>& DOF, std::span<const int32_t> IDIAG,
                        const MemberMatrix& M)
{
    ASSEMBLE_SKYLINE(A, DOF, IDIAG, 1.0, M);
}

}  // namespace dyn

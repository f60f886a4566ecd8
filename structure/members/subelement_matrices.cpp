// structure/members/subelement_matrices.cpp
#include "structure/members/subelement_matrices.h"

#include <algorithm>
#include <array>

#include "structure/members/elastic_beam.h"

namespace dyn {

namespace {

using Mat12 = std::array<double, 144>;

// Writes the non-zero terms of a matrix built in full.
void put_nonzero(Mat1<double> K, const Mat12& full)
{
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) {
            // Column-major with 1-based r and c, so (7, 2) sits at 6 + 12 = 18.
            const double v = full[(r - 1) + 12 * (c - 1)];
            // A zero leaves the target as it stands, which is why K has to arrive zeroed: a stale
            // value would survive here.
            if (v != 0.0) K(r, c) = v;
        }
}

// Assigns both mirror terms instead of adding, so a second call on the same pair replaces the
// first.
void set_sym(Mat1<double> K, int r, int c, double v)
{
    K(r, c) = v;
    K(c, r) = v;
}

// A piece of length L divides by L and, with a shear area, by G.
bool has_matrix(double L, double G, double Asy, double Asz)
{
    // G = 0 is accepted when both shear areas are 0. A NaN length fails the comparison and counts
    // as no matrix.
    return L > 0.0 && !(G == 0.0 && (Asy != 0.0 || Asz != 0.0));
}

// The consistent geometric stiffness terms of one force over one length,
// upper triangle: (row, column, which of a b c e, sign).
struct GeomTerm { int r, c, kind, sign; };
// The first ten entries are the x-y plane, the last ten the x-z plane with the signs of kind 1
// reversed. Each coupling is listed once, with r <= c; listing its mirror too would count it
// twice, because the users of the table fill the other triangle themselves.
constexpr GeomTerm GEOM_TERMS[] = {
    {2, 2, 0, 1},  {2, 6, 1, 1},  {2, 8, 0, -1}, {2, 12, 1, 1},  {6, 6, 2, 1},
    {6, 8, 1, -1}, {6, 12, 3, -1}, {8, 8, 0, 1}, {8, 12, 1, -1}, {12, 12, 2, 1},
    {3, 3, 0, 1},  {3, 5, 1, -1}, {3, 9, 0, -1}, {3, 11, 1, -1}, {5, 5, 2, 1},
    {5, 9, 1, 1},  {5, 11, 3, -1}, {9, 9, 0, 1}, {9, 11, 1, 1},  {11, 11, 2, 1},
};

// The order of the four values is what GeomTerm::kind indexes. N = 30 and L = 2 give 18, 3, 8 and
// 2. L must be non-zero; both callers return before this for L <= 0.
std::array<double, 4> geom_factors(double N, double L)
{
    return {6.0 * N / (5.0 * L), N / 10.0, 2.0 * N * L / 15.0, N * L / 30.0};
}

}  // namespace

void ELASTIC_SEGMENT_MATRIX(const MemberData& member, const ElementData& element, Mat1<double> K,
                            const double& L)
{
    // This test comes before the bar case, so even a two-force bar gets no terms when G = 0 and a
    // shear area is set.
    if (!has_matrix(L, element.G, element.ASY, element.ASZ)) return;
    const int32_t fi = member.preset_word(1), fj = member.preset_word(2);
    if (fi == 0 && fj == 0) {
        const double a = element.E * element.A / L;
        K(1, 1) = K(7, 7) = a;
        set_sym(K, 1, 7, -a);
        return;
    }
    int32_t end_i = END_RIGID, end_j = END_RIGID;
    // Only one end is ever released, as 0/0 has already returned: flags 1/0 release end j, 0/1
    // release end i, and 2/1 also end i because fj is tested first.
    if (!(fi == 1 && fj == 1)) (fj != 0 ? end_i : end_j) = END_RELEASED;
    Mat12 full{};
    elastic_beam_matrix(element.E, element.G, element.A, element.RIX, element.RIY, element.RIZ,
                        element.ASY, element.ASZ, L, end_i, end_j, Mat1<double>(full.data(), 12, 12));
    put_nonzero(K, full);
}

void ELASTIC_SEGMENT_MATRIX_CALL(const MemberData& member, const ElementData& element, const double&,
                                 Mat1<double> K, const double& L)
{
    ELASTIC_SEGMENT_MATRIX(member, element, K, L);
}

void FIBRE_SEGMENT_MATRIX(Mat1<double> K, const double& L, const double& EA, const double& ESz,
                          const double& ESy, const double& EIz, const double& EIy,
                          const double& EIyz, const double& G, const double&, const double& J,
                          const double& Asy, const double& Asz)
{
    if (!has_matrix(L, G, Asy, Asz)) return;
    // The fixed-ended elastic segment with E = 1 and the sums in place of
    // E A, E Iy and E Iz gives the axial, torsion and bending terms exactly.
    Mat12 full{};
    // With E = 1 the sums pass as area and second moments. G, J and the shear areas keep their own
    // values, since torsion and shear do not go through E.
    const double one = 1.0;
    elastic_beam_matrix(one, G, EA, J, EIy, EIz, Asy, Asz, L, END_RIGID, END_RIGID,
                        Mat1<double>(full.data(), 12, 12));
    put_nonzero(K, full);
    const double sz = ESz / L, sy = ESy / L, syz = EIyz / L;
    // The couplings are assigned even when they are zero, unlike the terms copied by put_nonzero.
    K(1, 5) = K(5, 1) = K(7, 11) = K(11, 7) = sz;
    K(1, 11) = K(11, 1) = K(5, 7) = K(7, 5) = -sz;
    // The sign is opposite to that of the y rotation because a positive rotation about z moves
    // fibres at positive y towards negative x. The product term syz carries the same single minus.
    K(1, 6) = K(6, 1) = K(7, 12) = K(12, 7) = -sy;
    K(1, 12) = K(12, 1) = K(6, 7) = K(7, 6) = sy;
    K(5, 6) = K(6, 5) = K(11, 12) = K(12, 11) = -syz;
    K(5, 12) = K(12, 5) = K(6, 11) = K(11, 6) = syz;
}

void SECTION_STIFF_MATRIX(Mat1<double> K, const double&, const double& kN, const double& kNy,
                          const double& kNz, const double& kz, const double& ky, const double& kyz)
{
    // The stiffnesses act on end differences directly, with no division by a length. Rows 2, 3, 4,
    // 8, 9 and 10 get nothing, so this piece by itself resists neither shear nor torsion.
    K(1, 1) = K(7, 7) = kN;
    set_sym(K, 1, 7, -kN);
    K(1, 5) = K(5, 1) = K(7, 11) = K(11, 7) = kNy;
    K(1, 11) = K(11, 1) = K(5, 7) = K(7, 5) = -kNy;
    K(1, 6) = K(6, 1) = K(7, 12) = K(12, 7) = -kNz;
    K(1, 12) = K(12, 1) = K(6, 7) = K(7, 6) = kNz;
    K(5, 5) = K(11, 11) = ky;
    set_sym(K, 5, 11, -ky);
    K(6, 6) = K(12, 12) = kz;
    set_sym(K, 6, 12, -kz);
    K(5, 6) = K(6, 5) = K(11, 12) = K(12, 11) = -kyz;
    K(5, 12) = K(12, 5) = K(6, 11) = K(11, 6) = kyz;
}

void SHEAR_SPRING_MATRIX(const int& end_selector, Mat1<double> K, const MemberData& member)
{
    const double k = end_selector <= 0 ? member.member_real(3) : member.member_real(4);
    K(2, 2) = K(8, 8) = K(3, 3) = K(9, 9) = k;
    set_sym(K, 2, 8, -k);
    set_sym(K, 3, 9, -k);
}

void AXIAL_SPRING_MATRIX(Mat1<double> K)
{
    // Read before the loop below clears K(1, 1). A half-member value of 500 gives a spring of 250.
    const double k = K(1, 1) / 2.0;
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) K(r, c) = 0.0;
    K(1, 1) = K(7, 7) = k;
    set_sym(K, 1, 7, -k);
}

void ADD_GEOM_STIFF(const double& N, const MemberData&, Mat1<double> K, const double& L)
{
    if (!(L > 0.0)) return;
    const std::array<double, 4> f = geom_factors(N, L);
    for (const GeomTerm& t : GEOM_TERMS) {
        const double v = t.sign * f[t.kind];
        K(t.r, t.c) += v;
        // A diagonal term is its own mirror and must be added only once.
        if (t.r != t.c) K(t.c, t.r) += v;
    }
}

void ADD_GEOM_STIFF_CHORD(Mat1<double> K, const double& cy, const double& cz, const double& EA,
                          const double& L)
{
    if (!(L > 0.0)) return;
    const double L2 = L * L, L3 = L2 * L;
    // With EA = 1000, L = 10, cy = 0.1 and cz = 0, p is 1 and s is 0.01. The plain axial terms EA
    // / L are not added here, so K must already hold them.
    const double p = EA * cy / L2, q = EA * cz / L2;
    const double s = EA * cy * cy / L3, t = EA * cy * cz / L3, w = EA * cz * cz / L3;
    auto add = [&](int r, int c, double v) {
        K(r, c) += v;
        if (r != c) K(c, r) += v;
    };
    add(1, 2, p);  add(1, 3, q);  add(1, 8, -p); add(1, 9, -q);
    add(2, 2, s);  add(2, 3, t);  add(2, 7, -p); add(2, 8, -s); add(2, 9, -t);
    add(3, 3, w);  add(3, 7, -q); add(3, 8, -t); add(3, 9, -w);
    add(7, 8, p);  add(7, 9, q);
    add(8, 8, s);  add(8, 9, t);  add(9, 9, w);
}

namespace {

Mat12 unit_geometric(double L)
{
    // Has to start at zero because ADD_GEOM_STIFF accumulates. For L <= 0 it stays zero, and the
    // bow and the force terms built from it vanish. The empty member only fills an argument that
    // is not read.
    Mat12 G{};
    const MemberData none{};
    ADD_GEOM_STIFF(1.0, none, Mat1<double>(G.data(), 12, 12), L);
    return G;
}

}  // namespace

void bowed_deformation(const double& L, Vec1<const double> d, Vec1<const double> d0, double* e, double* g)
{
    const Mat12 G = unit_geometric(L);
    double bow = 0.0;
    for (int r = 1; r <= 12; ++r) {
        double s = 0.0, s0 = 0.0;
        for (int c = 1; c <= 12; ++c) {
            s += G[(r - 1) + 12 * (c - 1)] * d(c);
            s0 += G[(r - 1) + 12 * (c - 1)] * d0(c);
        }
        g[r - 1] = s;
        // With L = 10, d(8) = 0.1, all else 0 and no initial shape, s in row 8 is 0.12 * 0.1 =
        // 0.012 and the bow 0.0006.
        bow += 0.5 * (d(r) * s - d0(r) * s0);
        e[r - 1] = d(r) - d0(r);
    }
    // Added after the loop, which assigns e[6] and would otherwise overwrite it.
    e[6] += bow;
}

void bowed_forces(Mat1<const double> K, const double& L, const double* g, const double* s, double* f, double* T)
{
    const double N = s[6];
    for (int r = 0; r < 12; ++r) f[r] = s[r] + N * g[r];
    // Without a tangent to fill, the unit matrix is not needed and its construction is skipped.
    if (!T) return;
    const Mat12 G = unit_geometric(L);
    // Jᵀ K J with J = I + e₇ gᵀ: K + g K(7,:) + K(:,7) gᵀ + K(7,7) g gᵀ.
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r)
            T[(r - 1) + 12 * (c - 1)] = K(r, c) + g[r - 1] * K(7, c) + K(r, 7) * g[c - 1] +
                                        K(7, 7) * g[r - 1] * g[c - 1] + N * G[(r - 1) + 12 * (c - 1)];
}

double segment_large_deflection(Mat1<const double> K, const double& L, Vec1<const double> d,
                                Vec1<const double> d0, double* f, double* T, double* energy)
{
    std::array<double, 12> e{}, g{}, s{}, ff{};
    bowed_deformation(L, d, d0, e.data(), g.data());
    double q = 0.0;
    for (int r = 1; r <= 12; ++r) {
        double v = 0.0;
        for (int c = 1; c <= 12; ++c) v += K(r, c) * e[c - 1];
        s[r - 1] = v;
        q += e[r - 1] * v;
    }
    // bowed_forces always writes its force output, so ff takes it when the caller passes no f.
    bowed_forces(K, L, g.data(), s.data(), f ? f : ff.data(), T);
    // q is the sum of e times K e, taken with the bow already in e, so the energy includes the
    // stretch from bending.
    if (energy) *energy = 0.5 * q;
    return s[6];
}

void ADD_GEOM_STIFF_CLEAR(const double& N, const MemberData& member, Mat1<double> K)
{
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    if (!(Lc > 0.0)) return;
    const std::array<double, 4> f = geom_factors(N, Lc);
    for (const GeomTerm& t : GEOM_TERMS) {
        K(t.c, t.r) += t.sign * f[t.kind];
        // Copies the lower term instead of adding to the upper one, so whatever K held above the
        // diagonal at these couplings is lost.
        if (t.r != t.c) K(t.r, t.c) = K(t.c, t.r);
    }
}

double MEMBER_AXIAL_FORCE(Mat1<const double> K, Vec1<const double> d, double& N)
{
    double sum = 0.0;
    for (int c = 1; c <= 12; ++c) sum += K(7, c) * d(c);
    // N is overwritten, not accumulated; the caller adds the increment to any running total.
    N = sum;
    return N;
}

double CHORD_AXIAL_STRAIN(const double& cy, const double& cz, Vec1<const double> d, const double& L)
{
    // Linear in d, so increments give a strain increment. L must be non-zero. With cy = 0.2, cz =
    // 0, d(8) - d(2) = 0.1 and L = 2 the result is 0.02 / 4 = 0.005.
    return ((d(8) - d(2)) * cy + (d(9) - d(3)) * cz) / (L * L);
}

void MIRROR_END_FORCES(Vec1<double> F)
{
    // Force balance of a piece with no load between its ends; the previous end j forces are
    // discarded.
    F(7) = -F(1);
    F(8) = -F(2);
    F(9) = -F(3);
}

}  // namespace dyn

// structure/beams/member_transforms.cpp
#include "structure/beams/member_transforms.h"

#include <array>

#include "numeric/beam.h"
#include "numeric/transforms.h"

namespace dyn {

namespace {

using M6 = std::array<double, 36>;   // 6 x 6 column by column
using M12 = std::array<double, 144>;

// Row and column count from 1: e6(m, 2, 6) is element 1 + 6 * 5 = 31.
inline double& e6(M6& m, int r, int c) { return m[(r - 1) + 6 * (c - 1)]; }

}  // namespace

void END_TRANSFER_MATRIX(Mat1<const double> K, Mat1<const double> Ti, Mat1<const double> Tj,
                         Mat1<double> R)
{
    numeric::congruence_6x6(K, Ti, Tj, R);
}

void RIGID_ZONE_MATRIX(Mat1<double> K, const double& a, const double& b)
{
    if (a == 0.0 && b == 0.0) return;
    M6 ti{}, tj{};
    for (int k = 1; k <= 6; ++k) e6(ti, k, k) = e6(tj, k, k) = 1.0;
    if (a != 0.0) {
        e6(ti, 2, 6) = a;
        e6(ti, 3, 5) = -a;
    }
    if (b != 0.0) {
        e6(tj, 2, 6) = -b;
        e6(tj, 3, 5) = b;
    }
    // END_TRANSFER_MATRIX must not write over the matrix it reads, so the product works from this
    // copy and K receives the result.
    M12 copy;
    for (int k = 0; k < 144; ++k) copy[k] = K.data()[k];
    END_TRANSFER_MATRIX(Mat1<const double>(copy.data(), 12, 12), Mat1<const double>(ti.data(), 6, 6),
                        Mat1<const double>(tj.data(), 6, 6), K);
}

void RIGID_ZONE_DISP(Vec1<double> d, const double& a, const double& b)
{
    if (a != 0.0) {
        // With a = 50 and d(6) = 0.01, uy grows by 0.5. The rotations are only read, so these
        // updates do not depend on their order.
        d(2) += a * d(6);
        d(3) -= a * d(5);
    }
    if (b != 0.0) {
        d(8) -= b * d(12);
        d(9) += b * d(11);
    }
}

void RIGID_ZONE_FORCE(Vec1<double> f, const double& a, const double& b)
{
    if (a != 0.0) {
        // The transpose of the step in RIGID_ZONE_DISP, which keeps the work f·d equal on both
        // sides: f(2) = 3 with a = 50 adds 150 to f(6).
        f(5) -= a * f(3);
        f(6) += a * f(2);
    }
    if (b != 0.0) {
        f(11) += b * f(9);
        f(12) -= b * f(8);
    }
}

void PIN_END_MATRIX(const int& code, Mat1<double> K)
{
    numeric::release_beam_end(K, code == 1 ? 1 : 2);
}

void TRANSFORM_MEMBER_MATRIX(Mat1<const double> K, Mat1<const double> Li, Mat1<const double> Lj,
                             Mat1<double> G)
{
    numeric::congruence_3x3(K, Li, Lj, G);
}

void RIGID_FLOOR_MATRIX(Mat1<double> G, const double& a_i, const double& b_i, const double& a_j,
                        const double& b_j)
{
    // All terms below come from the matrix as passed in; by the second end, G already holds the
    // changes of the first.
    M12 g0;
    for (int k = 0; k < 144; ++k) g0[k] = G.data()[k];
    auto in = [&](int r, int c) { return g0[(r - 1) + 12 * (c - 1)]; };
    struct End { int rz, kx, ky; double dx, dy; };
    const End ends[2] = {{6, 1, 2, a_i, b_i}, {12, 7, 8, a_j, b_j}};
    for (const End& e : ends) {
        for (int t = 1; t <= 12; ++t) {
            // The entries among freedoms 6 and 12 also need products of two offsets, so they are
            // left to the statements that follow.
            if (t == 6 || t == 12) continue;
            const double add = e.dx * in(e.kx, t) + e.dy * in(e.ky, t);
            G(e.rz, t) += add;
            G(t, e.rz) = G(e.rz, t);
        }
        // The rotation lies on both sides of the product, hence the doubled linear terms and the
        // squares: dx = 2, dy = 0, in(kx, rz) = 3 and in(kx, kx) = 5 add 12 + 20 = 32.
        G(e.rz, e.rz) += 2.0 * (e.dx * in(e.kx, e.rz) + e.dy * in(e.ky, e.rz)) +
                         e.dx * e.dx * in(e.kx, e.kx) + 2.0 * e.dx * e.dy * in(e.kx, e.ky) +
                         e.dy * e.dy * in(e.ky, e.ky);
    }
    // The coupling of the two ends takes the i offsets through the row and the j offsets through
    // the column; it is written once and mirrored.
    G(6, 12) += a_i * in(1, 12) + b_i * in(2, 12) + a_j * in(6, 7) + b_j * in(6, 8) +
                a_i * a_j * in(1, 7) + a_i * b_j * in(1, 8) + b_i * a_j * in(2, 7) +
                b_i * b_j * in(2, 8);
    G(12, 6) = G(6, 12);
}

void RIGID_FLOOR_FORCE(const int& mode, Vec1<double> v, const double& a, const double& b)
{
    // v(1) and v(2) stay as they are, so a call in the other mode with the same offsets takes back
    // exactly this term.
    if (mode == 1) v(6) -= a * v(1) + b * v(2);
    else v(6) += a * v(1) + b * v(2);
}

void RIGID_FLOOR_DISP(const int& mode, Vec1<double> v, const double& a, const double& b)
{
    if (mode == 1) {
        v(1) += a * v(6);
        v(2) += b * v(6);
    } else {
        v(1) -= a * v(6);
        v(2) -= b * v(6);
    }
}

}  // namespace dyn

// numeric/transforms.cpp
#include "numeric/transforms.h"

#include <array>
#include <cassert>

namespace numeric {

namespace {

// R(block br, block bc) = Taᵀ K(block br, block bc) Tb for square blocks of
// size b, as Taᵀ (K Tb).
template <int b>
void block_congruence(Mat1<const double> K, int br, int bc, Mat1<const double> Ta,
                      Mat1<const double> Tb, Mat1<double> R)
{
    // Blocks count from 0 and the views from 1: with b = 3, br = 2 gives ro = 6, so r runs over
    // rows 7 to 9.
    const int ro = b * br, co = b * bc;
    std::array<double, b * b> kt{};   // K Tb, column by column
    // Forming K Tb first costs two passes of b³ products, 432 for b = 6, where the direct double
    // sum has 1296 terms.
    for (int c = 1; c <= b; ++c)
        for (int r = 1; r <= b; ++r) {
            double s = 0.0;
            for (int m = 1; m <= b; ++m) s += K(ro + r, co + m) * Tb(m, c);
            kt[(r - 1) + b * (c - 1)] = s;
        }
    for (int c = 1; c <= b; ++c)
        for (int r = 1; r <= b; ++r) {
            double s = 0.0;
            for (int m = 1; m <= b; ++m) s += Ta(m, r) * kt[(m - 1) + b * (c - 1)];
            R(ro + r, co + c) = s;
        }
}

// Runs after every block on and above the diagonal is written. It also overwrites the lower
// triangles inside the diagonal blocks, so G is symmetric to the bit despite rounding.
void mirror_upper(Mat1<double> G)
{
    for (int c = 1; c <= 12; ++c)
        for (int r = c + 1; r <= 12; ++r) G(r, c) = G(c, r);
}

}  // namespace

void congruence_3x3(Mat1<const double> K, Mat1<const double> Li, Mat1<const double> Lj,
                    Mat1<double> G)
{
    assert(K.rows() == 12 && K.cols() == 12 && G.rows() == 12 && G.cols() == 12);
    assert(Li.rows() == 3 && Li.cols() == 3 && Lj.rows() == 3 && Lj.cols() == 3);
    // Indexed by block: block (1, 2) becomes Liᵀ K Lj.
    const Mat1<const double> lam[4] = {Li, Li, Lj, Lj};
    // Ten of the sixteen blocks. Diagonal blocks of K are read whole, so both their triangles must
    // be filled.
    for (int bc = 0; bc < 4; ++bc)
        for (int br = 0; br <= bc; ++br) block_congruence<3>(K, br, bc, lam[br], lam[bc], G);
    mirror_upper(G);
}

void congruence_6x6(Mat1<const double> K, Mat1<const double> Ti, Mat1<const double> Tj,
                    Mat1<double> R)
{
    assert(K.rows() == 12 && K.cols() == 12 && R.rows() == 12 && R.cols() == 12);
    assert(Ti.rows() == 6 && Ti.cols() == 6 && Tj.rows() == 6 && Tj.cols() == 6);
    block_congruence<6>(K, 0, 0, Ti, Ti, R);
    block_congruence<6>(K, 0, 1, Ti, Tj, R);
    block_congruence<6>(K, 1, 1, Tj, Tj, R);
    mirror_upper(R);
}

}  // namespace numeric

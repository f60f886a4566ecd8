// Member matrix congruences against explicit dense ones, G = Tᵀ K T with
// the whole 12 x 12 T written out.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "numeric/transforms.h"

namespace {

using Dense = std::vector<double>;   // column-major

// A random symmetric 12 x 12 whose blocks below the diagonal blocks hold
// `lower` instead: the congruences must not read them.
Dense random_symmetric(unsigned seed, double lower)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> v(-1.0, 1.0);
    Dense m(144);
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r <= c; ++r) m[r + 12 * c] = m[c + 12 * r] = v(gen);
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r)
            if (r / 3 > c / 3 && r / 6 > c / 6) m[r + 12 * c] = lower;
    return m;
}

Dense dense_congruence(const Dense& K, const Dense& T)
{
    Dense out(144, 0.0);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double s = 0.0;
            for (int p = 0; p < 12; ++p)
                for (int q = 0; q < 12; ++q) s += T[p + 12 * i] * K[p + 12 * q] * T[q + 12 * j];
            out[i + 12 * j] = s;
        }
    return out;
}

// A proper rotation from three angles.
void rotation(double a, double b, double c, double* R)
{
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    const double X[9] = {1, 0, 0, 0, ca, sa, 0, -sa, ca};
    const double Y[9] = {cb, 0, -sb, 0, 1, 0, sb, 0, cb};
    const double Z[9] = {cc, sc, 0, -sc, cc, 0, 0, 0, 1};
    double XY[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            XY[i + 3 * j] = 0;
            for (int k = 0; k < 3; ++k) XY[i + 3 * j] += X[i + 3 * k] * Y[k + 3 * j];
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i + 3 * j] = 0;
            for (int k = 0; k < 3; ++k) R[i + 3 * j] += XY[i + 3 * k] * Z[k + 3 * j];
        }
}

TEST(Congruence3x3, EqualsDenseCongruenceAndTellsTheEndsApart)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        double Li[9], Lj[9];
        rotation(0.3 * seed, -0.7 * seed, 1.1 * seed, Li);
        rotation(-0.2 * seed, 0.5, 2.0 * seed, Lj);   // another turn at the j end
        const Dense K = random_symmetric(seed, 1e300);
        Dense Ks = K;   // the symmetric matrix the congruence means
        for (int c = 0; c < 12; ++c)
            for (int r = c + 1; r < 12; ++r) Ks[r + 12 * c] = Ks[c + 12 * r];
        Dense T(144, 0.0);
        for (int blk = 0; blk < 4; ++blk)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) T[(3 * blk + r) + 12 * (3 * blk + c)] = (blk < 2 ? Li : Lj)[r + 3 * c];
        Dense G(144);
        numeric::congruence_3x3(Mat1<const double>(K.data(), 12, 12), Mat1<const double>(Li, 3, 3),
                                Mat1<const double>(Lj, 3, 3), Mat1<double>(G, 12, 12));
        const Dense ref = dense_congruence(Ks, T);
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(G[k], ref[k], 1e-12) << "term " << k;
    }
}

TEST(Congruence6x6, EqualsDenseCongruence)
{
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> v(-2.0, 2.0);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Dense Ti(36), Tj(36);
        for (double& x : Ti) x = v(gen);
        for (double& x : Tj) x = v(gen);
        const Dense K = random_symmetric(seed + 10, 1e300);
        Dense Ks = K;
        for (int c = 0; c < 12; ++c)
            for (int r = c + 1; r < 12; ++r) Ks[r + 12 * c] = Ks[c + 12 * r];
        Dense T(144, 0.0);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                T[r + 12 * c] = Ti[r + 6 * c];
                T[(6 + r) + 12 * (6 + c)] = Tj[r + 6 * c];
            }
        Dense R(144);
        numeric::congruence_6x6(Mat1<const double>(K.data(), 12, 12), Mat1<const double>(Ti.data(), 6, 6),
                                Mat1<const double>(Tj.data(), 6, 6), Mat1<double>(R, 12, 12));
        const Dense ref = dense_congruence(Ks, T);
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(R[k], ref[k], 1e-11) << "term " << k;
    }
}

}  // namespace

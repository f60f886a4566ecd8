// The dense eigensolution of a matrix pair: λ = α/β against LAPACK dggev
// and closed forms, the eigenpair ordering, the vectors' residuals and the
// log trace.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "structure/eigen/qz_projection.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using cd = std::complex<double>;
using damped_fixture::CapturedLog;

// Z holds the vectors by columns. A complex pair shares two neighbouring columns, real part then
// imaginary part, so it can be read only together with wi.
struct Solved {
    std::vector<double> wr, wi, beta, Z;
    int ierr = -1;
};

// A and B come in by value: the solver works on these copies, and the caller's matrices stay
// available for the residual check whatever happens to them here.
Solved project(int n, std::vector<double> A, std::vector<double> B, int print_switch = 1)
{
    Solved s;
    s.wr.assign(n, 0.0);
    s.wi.assign(n, 0.0);
    s.beta.assign(n, 0.0);
    s.Z.assign(static_cast<std::size_t>(n) * n, 0.0);
    std::vector<int> index(n);
    dyn::COMPLEX_PROJECTION(n, n, Mat1<double>(A, n, n), Mat1<double>(B, n, n), Mat1<double>(s.Z, n, n), s.wr, s.wi,
                            s.beta, s.ierr, 9.999999960041972e-13, print_switch, index);
    return s;
}

// max |A v − λ B v| / ((‖A‖ + |λ| ‖B‖) max|v|) over every eigenpair in the
// pair layout.
double worst_residual(int n, const std::vector<double>& A, const std::vector<double>& B, const Solved& s)
{
    double an = 0.0, bn = 0.0, worst = 0.0;
    for (double v : A) an = std::max(an, std::abs(v));
    for (double v : B) bn = std::max(bn, std::abs(v));
    for (int k = 0; k < n; ++k) {
        std::vector<cd> v(n);
        for (int i = 0; i < n; ++i) {
            const double* z = s.Z.data();
            // At the member with Im λ > 0 the vector is column k + i · column k + 1; at its
            // partner it is the conjugate, read from columns k − 1 and k. This relies on the
            // positive member coming first, otherwise the neighbour read would belong to another
            // eigenvalue.
            v[i] = s.wi[k] > 0.0 ? cd(z[k * n + i], z[(k + 1) * n + i])
                   : s.wi[k] < 0.0 ? cd(z[(k - 1) * n + i], -z[k * n + i])
                                    : cd(z[k * n + i], 0.0);
        }
        const cd lam(s.wr[k], s.wi[k]);
        double vmax = 0.0;
        for (const cd& x : v) vmax = std::max(vmax, std::abs(x));
        for (int i = 0; i < n; ++i) {
            cd r = 0.0;
            for (int j = 0; j < n; ++j) r += (A[j * n + i] - lam * B[j * n + i]) * v[j];
            // Dividing by the largest component makes the figure independent of how the solver
            // scales its vectors, and the matrix norms make it a relative error.
            worst = std::max(worst, std::abs(r) / ((an + std::abs(lam) * bn) * vmax));
        }
    }
    return worst;
}

TEST(ComplexProjection, DiagonalPairGivesRealEigenvaluesInDescendingOrder)
{
    CapturedLog log;
    const Solved s = project(3, {-1, 0, 0, 0, -2, 0, 0, 0, -3}, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    EXPECT_EQ(s.ierr, 0);
    const double expect[] = {-1, -2, -3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(s.wr[k], expect[k], 1e-15);
        EXPECT_EQ(s.wi[k], 0.0);
    }
    // The final table: ω = |λ|, h = 1 for a negative real eigenvalue.
    const std::vector<std::string> lines = log.lines();
    // The row for λ = −3: ω = 3, frequency 3 / 2π = 0.4775, period 2π / 3 = 2.0944 and h = 3 / 3 =
    // 1.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "         3       -0.3000E+01        0.0000E+00            3.0000            0.4775"
                        "            2.0944            1.0000"),
              lines.end());
}

TEST(ComplexProjection, DampedPairComesFirstWithItsFigures)
{
    // λ = −0.05 ± 0.99875 i (ω = 1, h = 0.05) from the 2 x 2 companion block,
    // beside the real eigenvalues −3 and −0.5.
    const int n = 4;
    std::vector<double> A(16, 0.0), B(16, 0.0);
    // Zero-based row and column to the column-major index, for order 4 only.
    auto at = [](int i, int j) { return j * 4 + i; };
    A[at(0, 1)] = 1.0;
    A[at(1, 0)] = -1.0;
    // The block's characteristic equation is λ² + 0.1 λ + 1 = 0, whose roots are −0.05 ± i√(1 −
    // 0.0025).
    A[at(1, 1)] = -0.1;
    A[at(2, 2)] = -3.0;
    A[at(3, 3)] = -0.5;
    for (int i = 0; i < n; ++i) B[at(i, i)] = 1.0;
    CapturedLog log;
    const Solved s = project(n, A, B);
    ASSERT_EQ(s.ierr, 0);
    EXPECT_NEAR(s.wr[0], -0.05, 1e-14);
    EXPECT_NEAR(s.wi[0], std::sqrt(1.0 - 0.0025), 1e-14);
    EXPECT_NEAR(s.wi[1], -s.wi[0], 1e-14);
    // The reals follow the pair in descending order, so −0.5 precedes −3 although the matrix holds
    // them the other way round.
    EXPECT_NEAR(s.wr[2], -0.5, 1e-14);
    EXPECT_NEAR(s.wr[3], -3.0, 1e-14);
    EXPECT_LT(worst_residual(n, A, B, s), 1e-14);
    // Joined into one string so that positions found in it can be compared to prove the order of
    // the output.
    const std::string text = [&] {
        std::string t;
        for (const std::string& l : log.lines()) t += l + "\n";
        return t;
    }();
    // ω = 1, frequency 1 / 2π = 0.1592, period 2π = 6.2832 and h = 0.05.
    EXPECT_NE(text.find("            1.0000            0.1592            6.2832            0.0500"), std::string::npos);
    // The stage-2 rows follow the stage-1 vectors without a heading.
    EXPECT_NE(text.find("1: Eigen Vector "), std::string::npos);
    EXPECT_LT(text.find("1: Eigen Vector "), text.find("2: PROJECTION OF D (MATRIX BR) "));
    EXPECT_NE(text.find("複素固有値 元データseiki後"), std::string::npos);
}

TEST(ComplexProjection, RandomPairsMatchDggev)
{
    // A fixed seed keeps the pencils the same from run to run.
    std::mt19937 gen(106);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int n : {2, 5, 10}) {
        SCOPED_TRACE(n);
        std::vector<double> A(n * n), B(n * n);
        for (double& v : A) v = u(gen);
        for (double& v : B) v = u(gen);
        const Solved s = project(n, A, B);
        ASSERT_EQ(s.ierr, 0);
        EXPECT_LT(worst_residual(n, A, B, s), 1e-10);   // backward error of random pencils
        std::vector<cd> ref = damped_fixture::pencil_eigenvalues(A, B, n);
        for (int k = 0; k < n; ++k) {
            double best = 1e300;
            // The reference need not share the solver's order, so each eigenvalue is compared with
            // its nearest neighbour. The tolerance grows with |λ|, since a random B can be nearly
            // singular and give large eigenvalues.
            for (const cd& r : ref) best = std::min(best, std::abs(r - cd(s.wr[k], s.wi[k])));
            EXPECT_LT(best, 1e-9 * (1.0 + std::abs(cd(s.wr[k], s.wi[k])))) << k;
        }
        // Pairs first by ascending |Im λ|, then the real ones descending.
        int k = 0;
        double last = 0.0;
        // Steps over both members of a pair and stops at the first real eigenvalue; k is then the
        // start of the real part of the list.
        for (; k + 1 < n && s.wi[k] > 0.0; k += 2) {
            EXPECT_GE(s.wi[k], last);
            last = s.wi[k];
        }
        for (int j = k; j < n; ++j) {
            EXPECT_EQ(s.wi[j], 0.0);
            // The first real value has no real predecessor: wr[k − 1] would belong to a pair.
            if (j > k) {
                EXPECT_LE(s.wr[j], s.wr[j - 1]);
            }
        }
    }
}

TEST(ComplexProjection, CallersPrintSwitchKeepsItsValue)
{
    const int print_switch = 0;
    const Solved s = project(2, {2, 0, 0, 3}, {1, 0, 0, 1}, print_switch);
    EXPECT_EQ(print_switch, 0);
    // The diagonal holds 2 then 3; descending order returns them swapped.
    EXPECT_NEAR(s.wr[0], 3.0, 1e-15);
    EXPECT_NEAR(s.wr[1], 2.0, 1e-15);
}

TEST(SortComplexEigenpairs, PairsByImaginaryPartThenRealsDescending)
{
    struct Case {
        const char* what;
        std::vector<double> wr, wi;
        // In the second case |Im| = 2 sorts before 5, so input columns 3 and 4 move to the front,
        // 1 and 2 follow and the real column 5 stays last.
        std::vector<int> columns;   // input column now at each position (1-based)
    };
    const Case cases[] = {
        {"three real", {-1, -3, -2}, {0, 0, 0}, {1, 3, 2}},
        {"pairs 5 and 2 then a real", {-1, -1, -2, -2, -7}, {5, -5, 2, -2, 0}, {3, 4, 1, 2, 5}},
        {"equal pairs keep their order", {-1, -1, -2, -2}, {3, -3, 3, -3}, {1, 2, 3, 4}},
        {"one pair before two reals", {-4, -0.5, -0.5, -1}, {0, 1, -1, 0}, {2, 3, 4, 1}},
        {"a tiny pair counts as real", {-2, -1, -1}, {0, 1e-7, -1e-7}, {2, 3, 1}},
        {"one value", {-9}, {0}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = static_cast<int>(c.wr.size());
        // Copies are sorted in place, leaving the case's own arrays as the reference.
        std::vector<double> wr = c.wr, wi = c.wi, Z(n * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) Z[j * n + i] = 10.0 * (j + 1) + i;   // column j + 1 tagged
        std::vector<int> index(n);
        dyn::SORT_COMPLEX_EIGENPAIRS(n, n, wr, wi, Mat1<double>(Z, n, n), index);
        for (int p = 0; p < n; ++p) {
            const int from = c.columns[p] - 1;
            EXPECT_EQ(wr[p], c.wr[from]) << p;
            // Imaginary parts must arrive unchanged, even the 1e-7 of the pair that is ranked as
            // real.
            EXPECT_EQ(wi[p], c.wi[from]) << p;
            // The first entry identifies the column: input column 3 begins with 30. Values and
            // vectors must move together.
            EXPECT_EQ(Z[p * n], 10.0 * (from + 1)) << p;
        }
    }
}

TEST(DotVec, SumOfProductsAndEmpty)
{
    std::vector<double> x{1, 2, 3}, y{4, -5, 6};
    double s = 99.0;
    dyn::DOT_VEC(3, x, y, s);
    // 1 · 4 − 2 · 5 + 3 · 6 = 12.
    EXPECT_EQ(s, 12.0);
    for (int n : {0, -2}) {
        // Reset to 99 so that a zero or negative count has to write 0, not merely leave the result
        // alone.
        s = 99.0;
        dyn::DOT_VEC(n, x, y, s);
        EXPECT_EQ(s, 0.0);
    }
}

}  // namespace

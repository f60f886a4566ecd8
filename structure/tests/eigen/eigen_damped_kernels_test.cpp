// Kernels of the damped eigen solvers: complex vectors and state forms
// against dense products written here, the residual and error norm, the
// Hessenberg eigenpairs in mode-table order, and the eigenvector scaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "structure/eigen/complex_hessenberg.h"
#include "structure/eigen/complex_kernels.h"
#include "structure/eigen/lanczos.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using cplx = std::complex<double>;

// The multiplier is i in each case of the table, passed as the parts 0.0 and 1.0; a flag of 1
// conjugates x before the product. With integer parts the products are exact, so the checks
// compare with EXPECT_EQ.
TEST(ComplexKernels, ScaleVectorWithAndWithoutConjugation)
{
    struct Case { cplx x; int flag; cplx y; };
    const Case cases[] = {
        {{1, 0}, 0, {0, 1}}, {{1, 0}, 1, {0, 1}},    // a = i, x real: conjugation changes nothing
        {{0, 1}, 0, {-1, 0}}, {{0, 1}, 1, {1, 0}},   // i·i = −1, i·conj(i) = 1
        {{2, -3}, 0, cplx(0, 1) * cplx(2, -3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x << " flag=" << c.flag);
        // y starts at 7 so that a routine that adds to it, or leaves it alone, fails.
        std::vector<double> xr{c.x.real()}, xi{c.x.imag()}, yr{7.0}, yi{7.0};
        dyn::COMPLEX_SCALE_VECTOR(1, xr, xi, 0.0, 1.0, yr, yi, c.flag);
        EXPECT_EQ(cplx(yr[0], yi[0]), c.y);
        // COMPLEX_AXPY has to add instead: from 1 − i, the case x = i with flag 1 ends at 1 + (1 −
        // i) = 2 − i.
        std::vector<double> ar{1.0}, ai{-1.0};
        dyn::COMPLEX_AXPY(1, xr, xi, 0.0, 1.0, ar, ai, c.flag);
        EXPECT_EQ(cplx(ar[0], ai[0]), c.y + cplx(1.0, -1.0));
    }
    std::vector<double> xr{1.0, 2.0}, xi{3.0, -1.0};
    // The first entry is (0.5 + 2i)(1 + 3i) = −5.5 + 3.5i. Were the real part stored before the
    // imaginary one is formed, the latter would come out as 0.5·3 + 2·(−5.5) = −9.5.
    dyn::COMPLEX_SCALE_IN_PLACE(2, xr, xi, 0.5, 2.0);   // both parts from the old x
    EXPECT_EQ(cplx(xr[0], xi[0]), cplx(0.5, 2.0) * cplx(1.0, 3.0));
    EXPECT_EQ(cplx(xr[1], xi[1]), cplx(0.5, 2.0) * cplx(2.0, -1.0));
}

TEST(ComplexKernels, DivideAndDot)
{
    double qr = 0, qi = 0;
    // The argument order is quotient, denominator, numerator, so the first pair of numbers, 1 − i,
    // is the divisor.
    dyn::COMPLEX_DIVIDE(qr, qi, 1.0, -1.0, 1.0, 1.0);   // (1 + i) / (1 − i) = i
    EXPECT_DOUBLE_EQ(qr, 0.0);
    EXPECT_DOUBLE_EQ(qi, 1.0);
    // qi still holds 1 from the division above, so the zeros show that the quotient is written
    // even when the denominator is zero, and is not NaN.
    dyn::COMPLEX_DIVIDE(qr, qi, 0.0, 0.0, 1.0, 1.0);    // no diagonal term: no quotient
    EXPECT_EQ(qr, 0.0);
    EXPECT_EQ(qi, 0.0);
    std::vector<double> x{1.0, 2.0}, y{3.0, 4.0};
    // The sum is carried through the three calls: length 0 leaves 1, flag 0 adds 1·3 + 2·4 = 11 to
    // give 12, and flag 1 subtracts the same 11 to return to 1.
    double s = 1.0;
    dyn::DOT_ACCUMULATE(s, x, y, 0, 0);
    EXPECT_EQ(s, 1.0);
    dyn::DOT_ACCUMULATE(s, x, y, 2, 0);
    EXPECT_EQ(s, 12.0);
    dyn::DOT_ACCUMULATE(s, x, y, 2, 1);
    EXPECT_EQ(s, 1.0);
}

TEST(ComplexKernels, StateFormsMatchDenseProducts)
{
    const auto d = damped_fixture::damped(6, 2, true, 0.05, 0.3);
    const int n = d.p.n;
    // Different frequencies for the real and imaginary parts of each vector keep the four vectors
    // unlike one another, so swapped arguments or mixed-up halves change the result.
    auto vec = [n](double a, double b) {
        std::vector<cplx> v(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) v[k] = {std::sin(a * (k + 1)), std::cos(b * (k + 1))};
        return v;
    };
    const auto y = vec(1.1, 0.7), yp = vec(0.3, 1.9), x = vec(2.3, 0.4), xp = vec(0.8, 1.3);
    // A plain bilinear product uᵀAv with neither side conjugated, reading A column by column; the
    // state forms are held to this convention.
    auto form = [n](const std::vector<cplx>& u, const std::vector<double>& A, const std::vector<cplx>& v) {
        cplx s = 0.0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) s += u[i] * A[static_cast<std::size_t>(j) * n + i] * v[j];
        return s;
    };
    auto re = [](const std::vector<cplx>& v) { std::vector<double> r; for (auto c : v) r.push_back(c.real()); return r; };
    auto im = [](const std::vector<cplx>& v) { std::vector<double> r; for (auto c : v) r.push_back(c.imag()); return r; };
    const std::vector<cplx> zero(static_cast<std::size_t>(n));
    std::vector<double> w1(n), w2(n);
    struct Case { const char* what; const std::vector<cplx>* velocity; };
    // The second case clears the velocity halves of both y and x, which leaves only yᵀCx in [D]
    // and yᵀKx in [G].
    for (const Case c : {Case{"full", &yp}, Case{"no velocity halves", &zero}}) {
        SCOPED_TRACE(c.what);
        const auto& vy = *c.velocity;
        const auto& vx = c.velocity == &zero ? zero : xp;
        double dr = 0, di = 0, gr = 0, gi = 0;
        // Each state vector goes in as four real arrays: displacement real and imaginary, then
        // velocity real and imaginary. w1 and w2 are scratch that both forms use in turn, so
        // nothing may be expected to survive in them.
        dyn::STATE_FORM_D(dr, di, re(y), im(y), re(vy), im(vy), re(x), im(x), re(vx), im(vx), d.C, d.p.M, w1, w2, 0,
                          d.p.diag, n, 1);
        dyn::STATE_FORM_G(gr, gi, re(y), im(y), re(vy), im(vy), re(x), im(x), re(vx), im(vx), d.p.K, d.p.M, w1, w2,
                          0, d.p.diag, n, 1);
        // With x' = λx and y' = λy for an exact mode x = y, these two definitions give g = −λd,
        // the relation the solver checks in the fixture rely on.
        const cplx dref = form(y, d.Cd, x) + form(y, d.p.Md, vx) + form(vy, d.p.Md, x);
        const cplx gref = form(y, d.p.Kd, x) - form(vy, d.p.Md, vx);
        EXPECT_NEAR(std::abs(cplx(dr, di) - dref), 0.0, 1e-12 * std::abs(dref));
        EXPECT_NEAR(std::abs(cplx(gr, gi) - gref), 0.0, 1e-12 * std::abs(gref));
    }
    // Unconjugated: a zero displacement half and y' = i e give +eᵀMe.
    std::vector<double> zr(n, 0.0), e(n);
    // The vector e goes in as the imaginary velocity part on both sides: −(ie)ᵀM(ie) = +eᵀMe,
    // whereas a conjugated form would give −eᵀMe and fail the sign check below.
    for (int k = 0; k < n; ++k) e[k] = 1.0 + k;
    double gr = 0, gi = 0;
    dyn::STATE_FORM_G(gr, gi, zr, zr, zr, e, zr, zr, zr, e, d.p.K, d.p.M, w1, w2, 0, d.p.diag, n, 1);
    std::vector<cplx> ec(e.begin(), e.end());
    EXPECT_NEAR(gr, form(ec, d.p.Md, ec).real(), 1e-12 * std::abs(gr));
    EXPECT_GT(gr, 0.0);
    EXPECT_EQ(gi, 0.0);
}

TEST(ComplexKernels, ResidualTouchesItsPairOnly)
{
    // R is filled with 9 to reveal stray writes, and λ is non-zero only in entry 3, so reading
    // another entry would use λ = 0. Column 3 takes the real part of λx − y and column 4 the
    // imaginary part; row 1 gives (2 + i)·1 − (1 + 2i) = 1 − i.
    std::vector<double> R(3 * 4, 9.0), xr{1, 2, 3}, xi{0, 1, 0}, yr{1, 1, 1}, yi{2, 2, 2}, lr{0, 0, 2, 0}, li{0, 0, 1, 0};
    dyn::COMPLEX_RESIDUAL(3, 3, xr, xi, yr, yi, lr, li, Mat1<double>(R, 3, 4));
    for (int i = 0; i < 3; ++i) {
        const cplx r = cplx(2, 1) * cplx(xr[i], xi[i]) - cplx(yr[i], yi[i]);
        EXPECT_EQ(R[6 + i], r.real());
        EXPECT_EQ(R[9 + i], r.imag());
        EXPECT_EQ(R[i], 9.0);
        EXPECT_EQ(R[3 + i], 9.0);
    }
}

TEST(ComplexKernels, ErrorNormNeedsTheLowestPairs)
{
    // Two rows, two pairs: pair 1 residual (3, 4i) in row 1, e = 5 / 4;
    // pair 2 zero.
    struct Case { double epsj; int nroot; int ncol; int ierr; int flag1, flag3; };
    // nroot counts eigenvalues, two to a pair, so the first nroot / 2 pairs must all pass for ierr
    // = 0. A pair passes when its e is at most epsj, and its flag is set whether or not that pair
    // was wanted.
    const Case cases[] = {
        {1.25, 4, 4, 0, 1, 1},      // e equal to epsj converges
        {1.0, 4, 4, 1, 0, 1},
        {1.0, 2, 4, 1, 0, 1},       // pair 2 passed, but the one wanted is pair 1
        {1.0, 3, 4, 1, 0, 1},       // nroot / 2 rounds down to pair 1, which failed
        {1.0, 1, 4, 0, 0, 1},       // nroot / 2 rounds down to no pair
        {1.0, 1, 0, 0, -1, -1},     // no pairs, none needed
        {1.0, 2, 0, 1, -1, -1},     // no pairs, one needed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "epsj=" << c.epsj << " nroot=" << c.nroot << " ncol=" << c.ncol);
        const std::vector<double> R{3, 0, 4, 0, 0, 0, 0, 0};
        // Both the flags and ierr start at −1, so a value that was never written can be told from
        // a 0; with no columns the flags must still be −1.
        std::vector<int> flags(4, -1);
        int ierr = -1;
        dyn::COMPLEX_ERROR_NORM(1, 2, c.nroot, Mat1<const double>(R, 2, 4), ierr, c.epsj, 0.0, c.ncol, flags);
        EXPECT_EQ(ierr, c.ierr);
        EXPECT_EQ(flags[0], c.flag1);
        EXPECT_EQ(flags[2], c.flag3);
        if (c.ncol == 4) {
            // A pair keeps its result on its first column; the second is written as 0, so summing
            // the flags counts a converged pair once.
            EXPECT_EQ(flags[1], 0);
            EXPECT_EQ(flags[3], 0);
        }
    }
}

TEST(HessenbergEigenpairs, ReciprocalOrderAndModeLine)
{
    // −0.1 ± 2i before the reciprocal: 1/θ = (−0.1 ∓ 2i) / 4.01.
    std::vector<double> h{-0.1, -2.0, 2.0, -0.1}, z{1, 0, 0, 1}, wr(2), wi(2), wr0(2), wi0(2);
    std::vector<int> order(2);
    damped_fixture::CapturedLog log;
    int ierr = -1;
    dyn::HESSENBERG_EIGENPAIRS(Mat1<double>(h, 2, 2), 2, 2, wr, wi, Mat1<double>(z, 2, 2), ierr, 1, 1, order, 0, wr0,
                               wi0);
    // Reading the lines closes the log unit, so this has to come after the last call that writes
    // to it.
    const auto lines = log.lines();
    ASSERT_EQ(ierr, 0);
    // After the reciprocal the member with the negative imaginary part comes first in the pair.
    EXPECT_NEAR(wr[0], -0.1 / 4.01, 1e-14);
    EXPECT_NEAR(wi[0], -2.0 / 4.01, 1e-14);
    EXPECT_NEAR(wr[1], -0.1 / 4.01, 1e-14);
    EXPECT_NEAR(wi[1], 2.0 / 4.01, 1e-14);
    // wr0 and wi0 keep the eigenvalue from before the reciprocal. Only the size of the imaginary
    // part is compared, which leaves its sign open.
    EXPECT_NEAR(wr0[0], -0.1, 1e-14);
    EXPECT_NEAR(std::abs(wi0[0]), 2.0, 1e-14);
    // Mode 1: ω = 1 / √4.01 = 0.4994, h = 0.1 / √4.01 = 0.0499.
    ASSERT_GE(lines.size(), 2u);
    // Counting from the end makes the check independent of how many heading lines precede the
    // table. The fields are 18 wide after a 10-wide mode number, so the third starts at 10 + 2·18
    // = 46 and the sixth at 10 + 5·18 = 100.
    const std::string& mode1 = lines[lines.size() - 2];
    EXPECT_EQ(mode1.substr(0, 10), "         1");
    EXPECT_EQ(mode1.substr(46, 18), "            0.4994");
    EXPECT_EQ(mode1.substr(100, 18), "            0.0499");
}

TEST(HessenbergEigenpairs, RealEigenvaluesPositiveFirst)
{
    // Real 4, −1, 2, −3 are ordered 2, 4, −3, −1; the vectors move with them.
    std::vector<double> h(16, 0.0), z(16, 0.0), wr(4), wi(4), wr0(4), wi0(4);
    const double diag[] = {4, -1, 2, -3};
    for (int i = 0; i < 4; ++i) {
        // A step of 5 walks the diagonal of a 4 x 4 column-major array. The identity in z makes
        // each returned column a unit vector that shows which eigenvalue it belongs to.
        h[i * 5] = diag[i];
        z[i * 5] = 1.0;
    }
    std::vector<int> order(4);
    int ierr = -1;
    dyn::HESSENBERG_EIGENPAIRS(Mat1<double>(h, 4, 4), 4, 4, wr, wi, Mat1<double>(z, 4, 4), ierr, 0, 0, order, 0, wr0,
                               wi0);
    ASSERT_EQ(ierr, 0);
    const double want[] = {2, 4, -3, -1};
    // For example 2 stands third on the diagonal, so after sorting it to the front its column must
    // have the 1 in row 3.
    const int row[] = {3, 1, 4, 2};   // where each eigenvalue's unit vector has its 1
    for (int j = 0; j < 4; ++j) {
        EXPECT_DOUBLE_EQ(wr[j], want[j]);
        EXPECT_EQ(wi[j], 0.0);
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(z[j * 4 + i - 1], i == row[j] ? 1.0 : 0.0, 1e-15) << j << " " << i;
    }
}

TEST(HessenbergEigenpairs, GeneralMatrixReducedFirst)
{
    // T upper triangular with diagonal 4, −1, 2, −3, its rows and columns
    // reversed: a lower triangular matrix that needs the reduction. With the
    // reciprocal: 1/4, 1/2 (positive, ascending), then −1, −1/3.
    const int n = 4;
    const double T[4][4] = {{4, 1, 2, 0}, {0, -1, 1, 1}, {0, 0, 2, 1}, {0, 0, 0, -3}};
    std::vector<double> a(16), a0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[j * n + i] = T[n - 1 - i][n - 1 - j];
    // The routine receives a as its working array, so the matrix is copied first for the check A v
    // = (1/λ) v.
    a0 = a;
    // z starts as zeros here, not as the identity the Hessenberg tests supply, because the basis
    // has to come out of the reduction itself.
    std::vector<double> z(16, 0.0), wr(n), wi(n);
    std::vector<int> order(n);
    int ierr = -1;
    dyn::HESSENBERG_EIGENPAIRS_REAL(Mat1<double>(a, n, n), n, n, wr, wi, Mat1<double>(z, n, n), ierr, 1, 1, order, 0,
                                    0);
    ASSERT_EQ(ierr, 0);
    // The sort acts on the reciprocals: ordering 4, −1, 2, −3 first and inverting afterwards would
    // give 1/2, 1/4, −1/3, −1.
    const double want[] = {0.25, 0.5, -1.0, -1.0 / 3.0};
    for (int j = 0; j < n; ++j) {
        EXPECT_NEAR(wr[j], want[j], 1e-14) << j;
        EXPECT_EQ(wi[j], 0.0);
        // A v = (1/λ) v, and the largest of the first half is 1.
        double big = 0.0;
        // big keeps the sign of the largest entry, so a vector scaled to −1 instead of 1 fails.
        for (int i = 0; i < n / 2; ++i)
            if (std::abs(z[j * n + i]) > std::abs(big)) big = z[j * n + i];
        EXPECT_NEAR(big, 1.0, 1e-14) << j;
        // (A vector with a first half of rounding noise is scaled up by it:
        // the check is relative to the vector's size.)
        double size = 0.0;
        for (int i = 0; i < n; ++i) size = std::max(size, std::abs(z[j * n + i]));
        for (int i = 0; i < n; ++i) {
            double s = 0.0;
            for (int k = 0; k < n; ++k) s += a0[k * n + i] * z[j * n + k];
            EXPECT_NEAR(s, z[j * n + i] / want[j], 1e-12 * size) << j << " " << i;
        }
    }
}

TEST(HessenbergEigenpairs, ListedVariantOrdersRealOnesDescending)
{
    // Stored by columns, this is the matrix T of the previous test. Being upper triangular it is
    // already in Hessenberg form, so z only needs the identity.
    std::vector<double> h{4, 0, 0, 0, 1, -1, 0, 0, 2, 1, 2, 0, 0, 1, 1, -3}, z(16, 0.0), wr(4), wi(4);
    for (int i = 0; i < 4; ++i) z[i * 5] = 1.0;
    std::vector<int> order(4);
    int ierr = -1;
    damped_fixture::CapturedLog log;
    dyn::HESSENBERG_EIGENPAIRS_LISTED(Mat1<double>(h, 4, 4), 4, 4, wr, wi, Mat1<double>(z, 4, 4), ierr, 1, 0, order);
    const auto lines = log.lines();
    ASSERT_EQ(ierr, 0);
    // Positive and negative values share one descending sequence here, unlike the positive-first
    // ascending order of HESSENBERG_EIGENPAIRS.
    const double want[] = {4, 2, -1, -3};
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(wr[j], want[j], 1e-14) << j;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], " ヘッセンベルグ行列 検証ＯＫ");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "複素固有ベクトル "), 1);
}

TEST(HessenbergEigenpairs, RigidModeLineStaysFinite)
{
    damped_fixture::CapturedLog log;
    // Frequency, period and damping ratio would divide by zero here; the expected line has plain
    // zeros in those fields, and comparing it whole also pins the column widths.
    dyn::log_damped_mode_line(3, 0.0, 0.0);   // λ = 0: no period, no damping ratio
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "         3" + std::string("        0.0000E+00") + "        0.0000E+00" +
                            "            0.0000" + "            0.0000" + "            0.0000" + "            0.0000");
}

TEST(NormalizeComplexVectors, LargestFirstHalfEntryBecomesOne)
{
    struct Case {
        const char* what;
        int n;
        std::vector<double> wi, z, want;
    };
    // The factor comes from the first n / 2 rows. In the second case column 2, (1, 3), stays as it
    // is because its first half is already 1, although 3 is larger. In the pair, −2 is the largest
    // of rows 1 and 2 of the real column, so the imaginary column of 8s becomes −4. A pair
    // starting at the last column has no column for its imaginary part, so its 3 is kept.
    const Case cases[] = {
        {"n = 1: the only column keeps its direction", 1, {0}, {-4}, {1}},
        {"negative largest entry reverses the signs", 2, {0, 0}, {-2, 1, 1, 3}, {1, -0.5, 1, 3}},
        {"a zero first half: scaled by the largest entry", 2, {0, 0}, {0, -5, 2, 1}, {0, 1, 1, 0.5}},
        {"a pair shares the real column's factor", 4, {1, -1, 0, 0},
         {1, -2, 6, 6, 8, 8, 8, 8, 0, 1, 0, 0, 0, 0, 0, 1},
         {-0.5, 1, -3, -3, -4, -4, -4, -4, 0, 1, 0, 0, 0, 0, 0, 1}},
        {"tie of opposite signs: the lower row decides", 4, {0, 0, 0, 0},
         {-2, 2, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
         {1, -1, -0.5, -0.5, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
        {"a pair starting at the last column is left", 3, {0, 0, 1},
         {2, 0, 0, 0, 4, 0, 0, 0, 3}, {1, 0, 0, 0, 1, 0, 0, 0, 3}},
        {"a zero vector stays", 2, {0, 0}, {0, 0, 0, 7}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scaling works in place, so each case gets its own copy of z.
        std::vector<double> wr(static_cast<std::size_t>(c.n), 0.0), z = c.z;
        dyn::NORMALIZE_COMPLEX_VECTORS(c.n, c.n, wr, c.wi, Mat1<double>(z, c.n, c.n));
        for (std::size_t i = 0; i < z.size(); ++i) EXPECT_DOUBLE_EQ(z[i], c.want[i]) << "entry " << i;
    }
}

}  // namespace

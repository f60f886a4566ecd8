// The dense method's listings: residuals of exact eigenpairs, the unpacking
// of pairs and of real (overdamped) eigenvalues, and Yᵀ D Y against a
// complex product formed here.
#include <gtest/gtest.h>

#include <complex>
#include <random>
#include <string>
#include <vector>

#include "structure/eigen/complex_listings.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using cd = std::complex<double>;
using damped_fixture::CapturedLog;

// M is real, so conjugating x or the product gives the same result: only the sign of yi depends on
// conj.
TEST(MultMatCvec, ProductAndConjugate)
{
    // M = [1 2; 3 4], x = (1 + i, 2 − i).
    const std::vector<double> M{1, 3, 2, 4};
    const std::vector<double> xr{1, 2}, xi{1, -1};
    for (int conj : {0, 1}) {
        // The 9.0 would show up in the sums if the routine added to y instead of setting it.
        std::vector<double> yr(2, 9.0), yi(2, 9.0);
        dyn::MULT_MAT_CVEC(2, 2, Mat1<const double>(M, 2, 2), xr, xi, yr, yi, conj);
        const double sign = conj != 0 ? -1.0 : 1.0;
        // Row 1: (1 + i) + 2(2 − i) = 5 − i. Row 2: 3(1 + i) + 4(2 − i) = 11 − i.
        EXPECT_EQ(yr[0], 5.0);
        EXPECT_EQ(yi[0], sign * -1.0);
        EXPECT_EQ(yr[1], 11.0);
        EXPECT_EQ(yi[1], sign * -1.0);
    }
    std::vector<double> yr{7.0}, yi{7.0};
    // A second size of zero leaves y as it was, not cleared. The one-term yr and yi have no room
    // for a full product.
    dyn::MULT_MAT_CVEC(2, 0, Mat1<const double>(M, 2, 2), xr, xi, yr, yi, 0);
    EXPECT_EQ(yr[0], 7.0);
}

TEST(ScaleCvec, ProductAndConjugate)
{
    // c = 2 + 3i, x = 1 − i: c x = 5 + i, c conj(x) = −1 + 5i.
    std::vector<double> xr{1}, xi{-1}, yr(1), yi(1);
    dyn::SCALE_CVEC(0, 1, xr, xi, 2.0, 3.0, yr, yi, 0);
    EXPECT_EQ(yr[0], 5.0);
    EXPECT_EQ(yi[0], 1.0);
    // The flag conjugates x before the product. Conjugating the product instead would give 5 − i,
    // so these numbers tell the two apart.
    dyn::SCALE_CVEC(0, 1, xr, xi, 2.0, 3.0, yr, yi, 1);
    EXPECT_EQ(yr[0], -1.0);
    EXPECT_EQ(yi[0], 5.0);
}

TEST(ComplexResidualCheck, ExactPairsListRoundingOnly)
{
    // A = [0 1; −1 0], B = I: λ = ±i with v = (1, i) and its conjugate.
    const std::vector<double> A{0, -1, 1, 0}, B{1, 0, 0, 1}, Z{1, 0, 0, 1};
    const std::vector<double> wr{0, 0}, wi{1, -1};
    CapturedLog log;
    dyn::COMPLEX_RESIDUAL_CHECK(2, 2, 1, Mat1<const double>(A, 2, 2), Mat1<const double>(B, 2, 2),
                                Mat1<const double>(Z, 2, 2), wr, wi);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u * 5u);   // per pair: blank, number, heading, two components
    // The table's second line ends in the eigenvalue's number.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 4), "   1");
    // Component 1 of eigenvalue 1: A y = i, λ B y = i, residual 0.
    EXPECT_EQ(lines[3], "   1      0.00000000      1.00000000      0.00000000      1.00000000    0.000000E+00"
                        "    0.000000E+00");
    // The conjugate's table: imaginary columns negated.
    EXPECT_EQ(lines[8], "   1      0.00000000     -1.00000000      0.00000000     -1.00000000    0.000000E+00"
                        "    0.000000E+00");
}

TEST(ComplexResidualCheck, StandardProblemReadsNoB)
{
    // generalized 0: λ y replaces λ B y; B is never read (an empty view).
    const std::vector<double> A{2}, Z{1}, wr{2}, wi{0};
    CapturedLog log;
    // The third argument 0 selects the standard problem. Both sides are then 2 · 1 = 2 and the
    // residual is exactly zero.
    dyn::COMPLEX_RESIDUAL_CHECK(1, 1, 0, Mat1<const double>(A, 1, 1), Mat1<const double>(), Mat1<const double>(Z, 1, 1),
                                wr, wi);
    const std::vector<std::string> lines = log.lines();
    // One real eigenvalue of one component: three leading lines and a single row.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "   1      2.00000000      0.00000000      2.00000000      0.00000000    0.000000E+00"
                        "    0.000000E+00");
}

TEST(UnpackComplexEigenvectors, PairsAndRealEigenvalues)
{
    struct Case {
        const char* what;
        std::vector<double> wr, wi;
        int p;
        std::vector<cd> sel;                 // selected eigenvalues
        // Columns are counted from 1 so that 0 can mean that there is no imaginary column.
        std::vector<std::pair<int, int>> cols;   // per mode: real column, imaginary column (0: none)
    };
    // A pair counts once towards p, by its member with positive imaginary part, and a real
    // eigenvalue counts by itself. With p = 2 the second case takes −1 + 3i and −2 and leaves out
    // −5.
    const Case cases[] = {
        {"two pairs", {-1, -1, -2, -2}, {3, -3, 5, -5}, 2, {cd(-1, 3), cd(-2, 5)}, {{1, 2}, {3, 4}}},
        // Overdamped: the real eigenvalues keep their own vectors.
        {"a pair and two real", {-1, -1, -2, -5}, {3, -3, 0, 0}, 2, {cd(-1, 3), cd(-2, 0)}, {{1, 2}, {3, 0}}},
        {"four real", {-1, -2, -4, -8}, {0, 0, 0, 0}, 2, {cd(-1, 0), cd(-2, 0)}, {{1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int m = 4;
        std::vector<double> z(16);
        // Each term names its place: 32 is column 3, row index 2. A wrong column or a shifted row
        // therefore changes the value.
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i) z[j * m + i] = 10.0 * (j + 1) + i;
        std::vector<double> zr(16, -1.0), zi(16, -1.0), wrs(m, -1.0), wis(m, -1.0);
        int selected = -1;
        dyn::UNPACK_COMPLEX_EIGENVECTORS(m, c.p, m, c.wr, c.wi, Mat1<const double>(z, m, m), Mat1<double>(zr, m, m),
                                         Mat1<double>(zi, m, m), wrs, wis, selected);
        // Asserted first, since the loop below relies on p modes having been delivered.
        ASSERT_EQ(selected, c.p);
        for (int k = 0; k < c.p; ++k) {
            EXPECT_EQ(cd(wrs[k], wis[k]), c.sel[k]);
            for (int i = 0; i < m; ++i) {
                // Back from the column number to a zero-based offset.
                const double re = z[(c.cols[k].first - 1) * m + i];
                const double im = c.cols[k].second > 0 ? z[(c.cols[k].second - 1) * m + i] : 0.0;
                EXPECT_EQ(zr[k * m + i], re);
                EXPECT_EQ(zi[k * m + i], im);
                // With m = 4 the conjugates start at column index 2. For a real eigenvalue im is 0
                // and the expected −0.0 compares equal to 0.0, so its second copy is the same
                // vector.
                EXPECT_EQ(zr[(2 + k) * m + i], re);    // the conjugate in column m/2 + k
                EXPECT_EQ(zi[(2 + k) * m + i], -im);
            }
        }
    }
}

TEST(UnpackComplexEigenvectors, EmptySolutionListsHeadingsOnly)
{
    CapturedLog log;
    std::vector<double> none;
    int selected = -1;
    // With zero sizes the views can be empty. selected goes in as −1, so the 0 expected below has
    // to be written by the routine.
    dyn::UNPACK_COMPLEX_EIGENVECTORS(0, 0, 0, none, none, Mat1<const double>(), Mat1<double>(), Mat1<double>(), none,
                                     none, selected);
    EXPECT_EQ(selected, 0);
    const std::vector<std::string> lines = log.lines();
    // Joined with line ends so that the search for a 0 followed by a newline finds it only at the
    // end of a line.
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    EXPECT_NE(text.find("   0\n"), std::string::npos);
    EXPECT_NE(text.find(" 固有ベクトル(虚数)"), std::string::npos);
}

TEST(CalChokkou, DiagonalOfYtDYMatchesComplexProduct)
{
    std::mt19937 gen(116);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    struct Case { int m, p; };
    // p is not tied to m: half of it, one less than it, and a single vector for an odd m.
    for (const Case c : {Case{4, 2}, Case{14, 13}, Case{3, 1}}) {
        SCOPED_TRACE(testing::Message() << c.m << " " << c.p);
        std::vector<double> D(c.m * c.m), zr(c.m * c.p), zi(c.m * c.p), ddR(c.p), ddI(c.p);
        for (double& v : D) v = u(gen);
        for (double& v : zr) v = u(gen);
        for (double& v : zi) v = u(gen);
        CapturedLog log;
        dyn::CAL_CHOKKOU(c.m, c.m, c.p, Mat1<const double>(D, c.m, c.m), ddR, ddI, Mat1<const double>(zr, c.m, c.p),
                         Mat1<const double>(zi, c.m, c.p));
        for (int j = 0; j < c.p; ++j) {
            cd s = 0.0;
            // The left factor is transposed but not conjugated: for D = 1 and y = i the result is
            // −1, where a conjugated product would give +1. D is random and not symmetric, so the
            // double sum takes both (a, b) and (b, a).
            for (int a = 0; a < c.m; ++a)
                for (int b = 0; b < c.m; ++b)
                    s += cd(zr[j * c.m + a], zi[j * c.m + a]) * D[b * c.m + a] * cd(zr[j * c.m + b], zi[j * c.m + b]);
            // The bound grows with the order, to 1.4e-12 for m = 14, since more rounded terms
            // enter the sum.
            EXPECT_NEAR(ddR[j], s.real(), 1e-13 * c.m);
            EXPECT_NEAR(ddI[j], s.imag(), 1e-13 * c.m);
        }
    }
    // p = 0: the diagonal is left alone.
    std::vector<double> D{1.0}, z{1.0}, keep{5.0};
    // keep stands for both the real and the imaginary diagonal, so a write to either would replace
    // the 5.0.
    dyn::CAL_CHOKKOU(1, 1, 0, Mat1<const double>(D, 1, 1), keep, keep, Mat1<const double>(z, 1, 1),
                     Mat1<const double>(z, 1, 1));
    EXPECT_EQ(keep[0], 5.0);
}

}  // namespace

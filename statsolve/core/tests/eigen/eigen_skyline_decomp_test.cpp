// The eigen side's serial skyline factorisation: inertia against closed-form
// eigenvalues, the log lines of both outcomes, and a solution against the
// dense product.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/skyline/skyline.h"
#include "statsolve/core/eigen/skyline_decomp.h"
#include "statsolve/core/tests/eigen/eigen_fixture.h"
#include "structure/tests/control/stat_fixture.h"

namespace {

using statfix::LogCapture;
using statfix::scratch;

// Tridiagonal (-1, 2 - shift, -1): eigenvalues 2 - 2cos(kπ/(n+1)) - shift.
struct Sky {
    // Upper triangle of the symmetric matrix, column by column, each column running down to its
    // diagonal entry.
    std::vector<double> a;
    // Column j occupies a[diag[j-1]] to a[diag[j] - 1], so diag has n + 1 entries and its last one
    // is the length of a.
    std::vector<int32_t> diag{0};
};
// Column 1 holds its diagonal alone, every later column the -1 above and then the diagonal. For n
// = 3 that gives 5 values and diag = {0, 1, 3, 5}.
Sky tridiagonal(int n, double shift)
{
    Sky s;
    for (int j = 1; j <= n; ++j) {
        if (j > 1) s.a.push_back(-1.0);
        s.a.push_back(2.0 - shift);
        s.diag.push_back(static_cast<int32_t>(s.a.size()));
    }
    return s;
}

struct Outcome {
    // Starting at -1 keeps a result that was never written from passing as zero.
    int ierr = -1, negative = -1;
    std::string log;
};
// Factors a in place, so a caller that still needs the matrix must pass a copy. The capture starts
// before the call and is read after it, so the log text belongs to this one factorisation.
Outcome decompose(std::vector<double>& a, const std::vector<int32_t>& diag, int n)
{
    std::vector<double> rpiv(static_cast<std::size_t>(n) + 1), work(static_cast<std::size_t>(n) + 1);
    std::vector<int32_t> top(static_cast<std::size_t>(n) + 1);
    Outcome o;
    LogCapture log(scratch());
    const int nsky = diag[static_cast<std::size_t>(n)];
    statsolve::DECOMP_SKY_STATIC(nsky, n, n, diag, a, rpiv, top, work, o.ierr, o.negative);
    o.log = log.text();
    return o;
}

// The value is right-aligned in four columns. The tests compare this with the whole log, so an
// extra line fails them too.
std::string line(const char* text, int value)
{
    char b[64];
    std::snprintf(b, sizeof b, "%s%4d\n", text, value);
    return b;
}

TEST(DecompSkyStatic, NegativePivotsCountEigenvaluesBelowTheShift)
{
    struct Case { int n; double shift; int below; };
    const Case cases[] = {
        {1, 1.0, 0}, {1, 3.0, 1},                       // N = 1: one pivot
        {5, 0.1, 0}, {5, 1.5, 2}, {5, 3.9, 5},          // λ 0.27 1 2 3 3.73
        {40, 0.5, 9},                                   // kπ/41 < acos(0.75): k <= 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " shift=" << c.shift);
        Sky s = tridiagonal(c.n, c.shift);
        int ref = 0;
        for (int k = 1; k <= c.n; ++k)
            if (2.0 - 2.0 * std::cos(k * std::numbers::pi / (c.n + 1)) - c.shift < 0.0) ++ref;
        // Checks the table against the closed form before the factorisation is judged by it. For n
        // = 5 and shift 1.5, k = 1 and 2 give 0.27 - 1.5 and 1 - 1.5, both negative, and k = 3
        // gives 0.5, so the count is 2.
        ASSERT_EQ(ref, c.below);
        const Outcome o = decompose(s.a, s.diag, c.n);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(o.negative, c.below);
        EXPECT_EQ(o.log, line(" Unstable number:", c.below));
    }
}

TEST(DecompSkyStatic, ThreeLowestModesOfABucklingPencilBelowTheShift)
{
    // K − μG with μ between the third and fourth load factor of a column:
    // three negative pivots.
    eigen_fixture::Problem p = stateig::column(stateig::Support::pinned_pinned, 300.0, 2.0e6,
                                               std::vector<double>(10, 1.0));
    const std::vector<double> lf = stateig::positive_load_factors(p);
    ASSERT_GE(lf.size(), 4u);
    // Reads lf[3], hence the check for four factors above. Halfway between the two factors no
    // pivot count hangs on rounding: lf[0] to lf[2] lie below μ, lf[3] above it.
    const double mu = 0.5 * (lf[2] + lf[3]);
    std::vector<double> a = p.K;
    // M carries the geometric matrix G on the same skyline as K, so the two subtract entry by
    // entry.
    for (std::size_t k = 0; k < a.size(); ++k) a[k] -= mu * p.M[k];
    const Outcome o = decompose(a, p.diag, p.n);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.negative, 3);
}

TEST(DecompSkyStatic, ZeroPivotStopsWithItsEquationAndATinyOneDoesNot)
{
    struct Case { double first; int n; int ierr; const char* text; int value; };
    const Case cases[] = {
        {0.0, 3, 1, " Near singular:", 1},     // exact zero: no tolerance
        {1e-300, 1, 0, " Unstable number:", 0},  // tiny but not zero: factored
    };
    for (const Case& c : cases) {
        Sky s = tridiagonal(c.n, 0.0);
        // The tiny pivot needs n = 1: with a second equation the next pivot would be 2 - 1/1e-300,
        // hugely negative, and the logged count would no longer be 0.
        s.a[0] = c.first;
        const Outcome o = decompose(s.a, s.diag, c.n);
        EXPECT_EQ(o.ierr, c.ierr);
        EXPECT_EQ(o.log, line(c.text, c.value));
    }
    // Two free masses: the second pivot is exactly zero.
    std::vector<double> a{1.0, -1.0, 1.0};
    const std::vector<int32_t> diag{0, 1, 3};
    const Outcome o = decompose(a, diag, 2);
    // The code is 1 here as for equation 1 above; which equation failed is told by the log alone.
    // Here the second pivot is 1 - (-1)²/1 = 0.
    EXPECT_EQ(o.ierr, 1);
    EXPECT_EQ(o.log, line(" Near singular:", 2));
}

TEST(DecompSkyStatic, FactorSolvesTheSystemWithTheSharedSolution)
{
    eigen_fixture::Problem p = eigen_fixture::banded(25, 4, false);
    // The factor replaces the copy; the check below multiplies by the separate dense matrix Kd,
    // which the factorisation never touches.
    std::vector<double> a = p.K;
    std::vector<double> rpiv(25), work(25), x(25), b(25);
    std::vector<int32_t> top(25);
    int ierr = -1;
    statsolve::DECOMP_SKY_STATIC(p.n_skyline(), p.n, p.n, p.diag, a, rpiv, top, work, ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 0; i < 25; ++i) b[i] = std::sin(0.3 * i) + 1.0;
    dyn::SOLVE_SKY_TO(p.n_skyline(), p.n, p.n, p.diag, a, rpiv, top, b, x);
    for (int i = 0; i < 25; ++i) {   // dense K x against b
        double s = 0.0;
        for (int j = 0; j < 25; ++j) s += p.Kd[static_cast<std::size_t>(j) * 25 + i] * x[j];
        EXPECT_NEAR(s, b[i], 1e-12);
    }
}

}  // namespace

// The complex block iterations against dggev on damped banded pairs, their
// stops and pass limits, and the stacked orthonormalisation.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "structure/eigen/complex_block.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using cd = std::complex<double>;
using damped_fixture::CapturedLog;
using damped_fixture::Damped;

// What one run leaves behind. The routines get a private copy of the problem, so K has to be
// carried out here for a test to compare it with its input. The ierr of -1 shows that a code was
// written at all.
struct Outcome {
    std::vector<double> eigr, eigi;
    // Only variant 2 takes started as an argument; after variant 1 it still holds this 0.
    int ierr = -1, started = 0;
    std::vector<double> K;   // as the routine left it
    std::vector<std::string> log;
};

// variant 1 or 2; start_mode only for variant 1.
Outcome run(int variant, Damped d, int NC, int nwant, double rtol, int itmax, int start_mode = 1)
{
    Outcome o;
    const int n = d.p.n, nsky = static_cast<int>(d.p.K.size());
    // The storage of M is told by its length: n terms are a diagonal (kind 0), anything else is a
    // skyline (kind 1). For n = 14, 14 terms give kind 0.
    const int kind = d.p.M.size() == static_cast<std::size_t>(n) ? 0 : 1;
    // Filled with 9.0 so that zeros found after a stop were written by the routine and are not
    // left over from here.
    o.eigr.assign(NC, 9.0);
    o.eigi.assign(NC, 9.0);
    std::vector<double> V(static_cast<std::size_t>(n) * NC);
    CapturedLog log;
    if (variant == 2)
        dyn::BUBUN_KUKAN_COMP2(n, nsky, 0, NC, d.p.K, d.p.M, d.C, d.p.diag, o.eigr, o.eigi, Mat1<double>(V, n, NC),
                               nwant, rtol, itmax, kind, o.started, o.ierr);
    else
        dyn::BUBUN_KUKAN_COMP1(n, nsky, 0, NC, d.p.K, d.p.M, d.C, d.p.diag, o.eigr, o.eigi, Mat1<double>(V, n, NC),
                               nwant, rtol, itmax, kind, start_mode, o.ierr);
    // d is a by-value copy, so the caller's K keeps its input values and can serve as the
    // reference.
    o.K = d.p.K;
    o.log = log.lines();
    return o;
}

// Compares whole lines, trailing blanks included. Lines that end in a varying number are matched
// by their beginning instead, with rfind(text, 0) == 0.
int count(const std::vector<std::string>& lines, const std::string& text)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

TEST(ComplexBlock, BothVariantsConvergeToTheLowestDampedModes)
{
    struct Case { const char* what; int variant, start_mode; bool consistent; };
    const Case cases[] = {
        {"variant 2, diagonal mass", 2, 1, false}, {"variant 2, skyline mass", 2, 1, true},
        {"variant 1, ratios", 1, 1, false},        {"variant 1, random", 1, 0, false},
        {"variant 1, block units", 1, 2, false},   {"variant 1, skyline mass", 1, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Damped d = damped_fixture::damped(14, 3, c.consistent, 0.01, 0.05);
        // Two reference modes against four wanted roots below: a damped mode takes two positions,
        // one for each member of its conjugate pair.
        const std::vector<cd> ref = damped_fixture::lowest_modes(d, 2);
        ASSERT_EQ(ref.size(), 2u);
        const Outcome o = run(c.variant, d, 8, 4, 1e-11, 40, c.start_mode);
        ASSERT_EQ(o.ierr, 0);
        // Pairs at positions 1-2 and 3-4, the member with Im λ > 0 first.
        for (int m = 0; m < 2; ++m) {
            // Mode m starts at index 2m: m = 1 reads indices 2 and 3, the positions 3 and 4.
            const cd got(o.eigr[2 * m], o.eigi[2 * m]);
            // The distance in the complex plane covers errors of frequency and of damping in one
            // number, relative to the size of the eigenvalue.
            EXPECT_NEAR(std::abs(got - ref[m]), 0.0, 1e-8 * std::abs(ref[m])) << got << " " << ref[m];
            EXPECT_NEAR(o.eigi[2 * m + 1], -o.eigi[2 * m], 1e-12 * std::abs(ref[m]));
        }
        EXPECT_TRUE(std::any_of(o.log.begin(), o.log.end(),
                                [](const std::string& l) { return l.rfind("   CONVERGENCE REACHED FOR RTOL :", 0) == 0; }));
    }
}

TEST(ComplexBlock, TooFewMassesStopsBeforeFactoring)
{
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        Damped d = damped_fixture::damped(6, 2, false, 0.01, 0.0);
        // With diagonal storage the index is the unknown itself, so this takes the mass from the
        // third of six unknowns.
        d.p.M[2] = 0.0;   // five positive masses for a block of six
        const std::vector<double> K0 = d.p.K;
        const Outcome o = run(variant, d, 6, 2, 1e-8, 10);
        EXPECT_EQ(o.ierr, 1);
        EXPECT_EQ(o.started, 0);
        EXPECT_EQ(o.K, K0);
        // Both variants clear the eigenvalues on this stop: 9.0 went in and 0.0 comes back.
        EXPECT_EQ(o.eigr, std::vector<double>(6, 0.0));
        // Asserted, not expected, because the next line indexes the fourth line of the log.
        ASSERT_EQ(o.log.size(), 4u);
        // The two numbers are the block size and the count of positive masses.
        EXPECT_EQ(o.log[3], " STOP, NC IS LAGER THEN THE NUMBER OF MASS DEGREES OF FREEDOM    6   5");
    }
}

TEST(ComplexBlock, PassLimitKeepsTheLastValues)
{
    // itmax 1: the limit is found at pass 2, pass 3 still solves; variant 2
    // writes every pass line twice, variant 1 its first one once.
    struct Case { int variant, pass_lines; };
    // Three passes are written: twice each gives 6 for variant 2, and 1 + 2 + 2 = 5 for variant 1.
    for (const Case c : {Case{2, 6}, Case{1, 5}}) {
        SCOPED_TRACE(c.variant);
        // The negative tolerance is there so that the limit of one, not convergence, ends the
        // iteration.
        const Outcome o = run(c.variant, damped_fixture::damped(10, 2, false, 0.01, 0.05), 4, 2, -1.0, 1);
        EXPECT_EQ(o.ierr, 2);
        int lines = 0;
        for (const std::string& l : o.log)
            if (l.rfind(" ITERATION NUMBER ", 0) == 0) ++lines;
        EXPECT_EQ(lines, c.pass_lines);
        EXPECT_EQ(count(o.log, " ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED"), 1);
        // Code 2 still delivers: the eigenvectors are listed once, as after a normal end.
        EXPECT_EQ(count(o.log, " *** THE CALCULATED EIGENVECTORS ***"), 1);
    }
}

TEST(ComplexBlock, WantedRootsBeyondTheBlockAreTakenAsTheBlock)
{
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        // Nine roots are asked of a block of four. Code 0 shows that the request is cut down to
        // the block and not refused.
        const Outcome o = run(variant, damped_fixture::damped(10, 2, false, 0.01, 0.05), 4, 9, 1e-10, 40);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(count(o.log, " THE CALCULATED EIGENVALUS（実数部） ARE "), 1);
    }
}

TEST(OrthonormalizeStacked, ClassicalGramSchmidtOverBothHalves)
{
    // n = 1, two equal vectors: the second reduces to exact zeros and stays 0.
    std::vector<double> X{1, 1}, Y{0, 0};
    // The first vector has norm 1 and the coefficient of the second on it is 1, so the rest is 1 −
    // 1 = 0 exactly. Dividing by that zero norm would leave NaN, which the comparisons below would
    // catch.
    dyn::ORTHONORMALIZE_STACKED(2, 1, 1, Mat1<double>(X, 1, 2), Mat1<double>(Y, 1, 2));
    EXPECT_EQ(X, (std::vector<double>{1, 0}));
    EXPECT_EQ(Y, (std::vector<double>{0, 0}));

    // One vector: both halves scaled together.
    std::vector<double> x1{3, 0}, y1{0, 4};
    // The common norm is √(9 + 16) = 5, hence 3/5 and 4/5. Scaling each half by itself would give
    // 1 and 1.
    dyn::ORTHONORMALIZE_STACKED(1, 2, 2, Mat1<double>(x1, 2, 1), Mat1<double>(y1, 2, 1));
    EXPECT_DOUBLE_EQ(x1[0], 0.6);
    EXPECT_DOUBLE_EQ(y1[1], 0.8);

    // A random block: orthonormal over the 2n terms; rows beyond n untouched.
    std::mt19937 gen(114);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    // The leading dimension 7 exceeds n = 5, so indices 5 and 6 of each column are padding that a
    // loop running to ld would change.
    const int n = 5, ld = 7, NC = 4;
    std::vector<double> A(ld * NC), B(ld * NC);
    for (double& v : A) v = u(gen);
    for (double& v : B) v = u(gen);
    const std::vector<double> A0 = A;
    dyn::ORTHONORMALIZE_STACKED(NC, n, ld, Mat1<double>(A, ld, NC), Mat1<double>(B, ld, NC));
    for (int j = 0; j < NC; ++j) {
        EXPECT_EQ(A[j * ld + 5], A0[j * ld + 5]);
        EXPECT_EQ(A[j * ld + 6], A0[j * ld + 6]);
        for (int k = 0; k < NC; ++k) {
            double s = 0.0;
            // One sum over both halves: neither A nor B need have orthogonal columns alone.
            for (int i = 0; i < n; ++i) s += A[j * ld + i] * A[k * ld + i] + B[j * ld + i] * B[k * ld + i];
            EXPECT_NEAR(s, j == k ? 1.0 : 0.0, 1e-13);
        }
    }
}

}  // namespace

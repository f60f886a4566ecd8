// The static solver's decomposition, solution and vector kernels: the
// parallel routes against the dynamic core's serial skyline routines, the
// log lines, the convergence norm and the load-increment limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "structure/skyline/skyline.h"
#include "statsolve/core/solver/parallel_solver.h"
#include "structure/tests/control/stat_fixture.h"
#include "platform/sys/large_pages.h"
#include "platform/testkit/testkit.h"

namespace {

using statfix::LogCapture;
using statfix::scratch;

// A random symmetric skyline matrix with its solver arrays for T threads,
// column heights drawn from low .. h; the diagonal dominates, less `shift`.
struct System {
    int n = 0, threads = 1, ready = 0;
    std::vector<double> a, rpiv, work, block;
    std::vector<std::int32_t> diag{0}, first;

    System(int n_, int h, double shift, int threads_, int low = 1) : n(n_), threads(threads_)
    {
        std::mt19937 gen(n);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        std::uniform_int_distribution<int> height(low, h);
        for (int j = 1; j <= n; ++j) diag.push_back(diag.back() + std::min(j, height(gen)));
        a.resize(diag.back());
        for (int j = 1; j <= n; ++j) {
            for (int t = diag[j - 1]; t < diag[j] - 1; ++t) a[t] = u(gen);
            a[diag[j] - 1] = 2.0 * h + u(gen) - shift;
        }
        rpiv.assign(n, 0.0);
        first.assign(n, 0);
        work.assign(static_cast<std::size_t>(n) * threads, 0.0);
        block.assign(threads, 0.0);
    }
    int terms() const { return static_cast<int>(a.size()); }
    int decompose()
    {
        int error = -1;
        statsolve::DECOMP_SKY_PA(terms(), n, n, diag, a, rpiv, first, work, block, error, ready, threads);
        return error;
    }
    std::vector<double> solve(std::vector<double>& b)
    {
        std::vector<double> x(n, 0.0);
        statsolve::SOLVE_SKY_PA(terms(), n, n, diag, a, rpiv, first, work, block, b, x, threads);
        return x;
    }
};

// Either side of the factorisation's threshold, parallel against the
// serial routines of the dynamic core; the solution is the serial one at
// every thread count, and overwrites b. The near-banded profile is large
// enough for the team to share its dense panels, whose boundaries fall
// inside its columns.
TEST(DecompSkyPa, EqualsTheSerialRoutinesForAnyThreadCount)
{
    struct Case { int n, low, h; };
    for (const Case c : {Case{100, 1, 40}, Case{101, 1, 40}, Case{5000, 1, 40}, Case{5001, 1, 40},
                         Case{3001, 110, 120}}) {
        const int n = c.n;
        System ref(n, c.h, 25.0, 1, c.low);
        int ierr = -1, negative = -1;
        dyn::Decomp_sky(ref.terms(), n, n, ref.diag, ref.a, ref.rpiv, ref.first, ref.work, ierr, negative);
        ASSERT_EQ(ierr, 0);
        std::vector<double> b0(n);
        for (int i = 0; i < n; ++i) b0[i] = std::cos(0.3 * i);
        std::vector<double> bref = b0, xref(n);
        dyn::solve_sky(ref.terms(), n, n, ref.diag, ref.a, ref.rpiv, ref.first, ref.work, bref, xref);
        for (int threads = 1; threads <= 8; ++threads) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " T=" << threads);
            System s(n, c.h, 25.0, threads, c.low);
            LogCapture log(scratch());
            ASSERT_EQ(s.decompose(), 0);
            EXPECT_EQ(s.ready, 1);
            char line[64];
            std::snprintf(line, sizeof line, " Unstable number:%4d\n", negative);
            EXPECT_EQ(log.text(), line);
            for (int i = 0; i < n; ++i) ASSERT_REAL_NEAR(s.rpiv[i], ref.rpiv[i], 1e-13);
            std::vector<double> b = b0;
            const std::vector<double> x = s.solve(b);
            for (int i = 0; i < n; ++i) ASSERT_NEAR(x[i], xref[i], 1e-11 * (1.0 + std::abs(xref[i])));
            EXPECT_NE(b, b0);   // the serial route at every thread count
        }
    }
}

TEST(DecompSkyPa, ZeroPivotLinesNameTheColumn)
{
    struct Case { int n, column; const char* lines; };
    // n = 101, T = 4: head 1..13, then blocks from column 14.
    const Case cases[] = {
        {1, 1, " Near singular:   1\n"},
        {101, 5, " Near singular:   5\n"},
        {101, 14, " Near singular :  14\n Near singular:  14\n"},
        {101, 19, " Near singular:  19\n Near singular:  19\n"},   // only its diagonal
    };
    for (const Case& c : cases) {
        System s(c.n, 1, 0.0, 4);   // height 1: diagonal only
        s.a[s.diag[c.column] - 1] = 0.0;
        LogCapture log(scratch());
        EXPECT_EQ(s.decompose(), 1);
        EXPECT_EQ(log.text(), c.lines);
    }
    // A second decomposition keeps the first rows it derived.
    System s(10, 3, 0.0, 2);
    s.ready = 1;
    s.first.assign(10, 1);   // wrong on purpose: must be read, not rebuilt
    s.decompose();
    EXPECT_EQ(s.first, std::vector<std::int32_t>(10, 1));
}

TEST(CheckConvergenceStatic, NormAndLine)
{
    struct Case { std::vector<double> total, correction; double tol; int result; const char* line; };
    const Case cases[] = {
        {{0, 0}, {1e-3, 1e-3}, 1e-3, 0,   // the mean, equal to the tolerance
         " Iteration No.：   3   Err. Norm:  0.1000E-02  0.1000E-02  0.0000E+00\n"},
        {{0.01, 0.01}, {1e-4, 1e-4}, 0.02, 0, " Iteration No.：   3   Err. Norm:  0.1000E-01  0.2000E-01  0.2000E-01\n"},
        {{1, -1}, {0.1, 0.1}, 0.05, 1, " Iteration No.：   3   Err. Norm:  0.1000E+00  0.5000E-01  0.2000E+01\n"},
        {{1, 1}, {NAN, 0}, 1.0, 1, nullptr},
    };
    for (const Case& c : cases) {
        LogCapture log(scratch());
        EXPECT_EQ(statsolve::CHECK_CONVERGENCE_STATIC(3, c.tol, c.total, c.correction, 2), c.result);
        const std::string text = log.text();
        if (c.line) {
            EXPECT_EQ(text, c.line);
        }
    }
}

// Member 1 runs from a floor slave (offsets 2, 3) to a plain node; member 2
// has a restrained end. Only the slave end's Mz moves, on a copy.
TEST(SubtractElementForcesAllStatic, FloorTransferOnACopy)
{
    Array1<dyn::NodeData> nodes(3);
    nodes(1).floor_group = 1;
    nodes(1).floor_offset(1) = 2.0;
    nodes(1).floor_offset(2) = 3.0;
    Array1<dyn::MemberData> members(2);
    members(1).node_i = 1; members(1).node_j = 2;
    members(2).node_i = 2; members(2).node_j = 3;
    for (int k = 1; k <= 12; ++k) {
        members(1).end_unknown(k) = k;          // i end 1..6, j end 7..12
        members(2).end_unknown(k) = k <= 6 ? 6 + k : -1;
    }
    std::vector<double> forces(24);
    for (int i = 0; i < 24; ++i) forces[i] = i + 1.0;
    const std::vector<double> kept = forces;
    for (int floors : {0, 1}) {
        statsolve::ParameterRecord parameter;
        parameter.rigid_floor_flag = floors;
        std::vector<double> v(12, 0.0), ref(12, 0.0);
        for (int k = 1; k <= 12; ++k) ref[k - 1] -= k;           // member 1
        for (int k = 1; k <= 6; ++k) ref[5 + k] -= 12 + k;       // member 2, i end only
        if (floors) ref[5] -= 2.0 * 1 + 3.0 * 2;                 // Mz += o1 Fx + o2 Fy at node 1
        statsolve::SUBTRACT_ELEMENT_FORCES_ALL_STATIC(v, members, Mat1<const double>(forces, 12, 2), 2,
                                                      parameter, nodes);
        EXPECT_EQ(v, ref) << floors;
        EXPECT_EQ(forces, kept);
    }
}

TEST(AddPointLdPa, CasesInOrderForAnyThreadCount)
{
    // Below and above the size from which the kernels use the team.
    for (const int n : {1001, statsolve::VECTOR_PARALLEL_FROM + 7}) {
    std::vector<double> load(3 * n);
    for (int i = 0; i < 3 * n; ++i) load[i] = std::sin(0.7 * i);
    for (int mask : {0, 1, 2, 3}) {
        statsolve::ControlRecord control;
        control.load_point(1) = mask & 1;
        control.load_point(2) = (mask >> 1) & 1;
        std::vector<double> ref(n, 0.5);
        for (int i = 0; i < n; ++i) {
            if (mask & 1) ref[i] += load[3 * i] * 1.25;
            if (mask & 2) ref[i] += load[3 * i + 1] * -0.75;
        }
        for (int threads : {1, 3, 8}) {
            std::vector<double> v(n, 0.5);
            statsolve::ADD_POINT_LD_PA(1.25, -0.75, 9.0, v, n, control, load, threads);
            EXPECT_EQ(v, ref) << n << " " << mask << " " << threads;
        }
    }
    }
    std::vector<double> none;
    statsolve::ControlRecord control;
    control.load_point(1) = 1;
    statsolve::ADD_POINT_LD_PA(1.0, 1.0, 0.0, none, 0, control, none, 4);
}

TEST(VectorKernels, AddClearScale)
{
    std::vector<double> a{1, 2, 3}, b{10, 20, 30};
    statsolve::DISP_TOTL_PA(a, b, 3, 2);
    EXPECT_EQ(a, (std::vector<double>{11, 22, 33}));
    statsolve::ADD_VEC(a, b, 2);
    EXPECT_EQ(a, (std::vector<double>{21, 42, 33}));
    statsolve::ADD_SCALED_VEC(b, a, -2.0, 3);
    EXPECT_EQ(a, (std::vector<double>{1, 2, -27}));
    statsolve::ADD_VEC_PA(3, a, b, 4);
    EXPECT_EQ(a, (std::vector<double>{11, 22, 3}));
    statsolve::CLEAR_VEC_PA(2, a, 4);
    EXPECT_EQ(a, (std::vector<double>{0, 0, 3}));
    statsolve::SET_SKY_ZERO_PA(a, 3, 8);
    EXPECT_EQ(a, (std::vector<double>{0, 0, 0}));
    std::vector<__float128> q{1, 2}, r{3, 4};
    statsolve::ADD_VEC_PA_16R(2, q, r, 2);
    EXPECT_TRUE(q[0] == 4 && q[1] == 6);
    statsolve::CLEAR_VEC_PA_16R(1, q, 2);
    EXPECT_TRUE(q[0] == 0 && q[1] == 6);
}

// Vectors large enough for the team give what the serial loops give.
TEST(VectorKernels, LargeVectorsAsSerial)
{
    const int n = statsolve::VECTOR_PARALLEL_FROM + 3;
    std::vector<double> a(n), b(n);
    for (int i = 0; i < n; ++i) {
        a[i] = std::sin(0.1 * i);
        b[i] = std::cos(0.3 * i);
    }
    std::vector<double> ref = a, par = a;
    statsolve::ADD_VEC(ref, b, n);
    statsolve::DISP_TOTL_PA(par, b, n, 4);
    EXPECT_EQ(par, ref);
    statsolve::ADD_VEC_PA(n, par, b, 3);
    statsolve::ADD_VEC(ref, b, n);
    EXPECT_EQ(par, ref);
    statsolve::CLEAR_VEC_PA(n, par, 8);
    EXPECT_EQ(par, std::vector<double>(n, 0.0));
}

// Storage on large pages holds its count of zeros whatever it held before,
// on either side of the size from which it asks for large pages, and
// takes every value written to it: a decomposition and solution in it
// equal those in an ordinary vector.
TEST(AssignLargePageStorage, ZerosOfTheCountThatHoldWhatIsWritten)
{
    const std::size_t large = sys::LARGE_PAGE_STORAGE_FROM / sizeof(double);
    for (const std::size_t terms : {std::size_t(0), std::size_t(7), large - 1, large + 4099}) {
        SCOPED_TRACE(terms);
        std::vector<double> v(3, 9.0);
        sys::assign_large_page_storage(v, terms);
        ASSERT_EQ(v.size(), terms);
        EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; }));
        for (std::size_t k = 0; k < terms; ++k) v[k] = static_cast<double>(k % 1021) - 510.5;
        bool kept = true;
        for (std::size_t k = 0; k < terms; ++k) kept = kept && v[k] == static_cast<double>(k % 1021) - 510.5;
        EXPECT_TRUE(kept);
    }
    // Records of the member matrices' size, value-initialised: all zeros.
    std::vector<dyn::MemberMatrix> matrices(2);
    matrices[1].a.fill(4.0);
    const std::size_t records = sys::LARGE_PAGE_STORAGE_FROM / sizeof(dyn::MemberMatrix) + 3;
    sys::assign_large_page_storage(matrices, records);
    ASSERT_EQ(matrices.size(), records);
    EXPECT_TRUE(std::all_of(matrices.begin(), matrices.end(), [](const dyn::MemberMatrix& k) {
        return std::all_of(k.a.begin(), k.a.end(), [](double x) { return x == 0.0; });
    }));
    // The held system's values at the front of a large block.
    System plain(300, 40, 0.0, 1), held(300, 40, 0.0, 1);
    sys::assign_large_page_storage(held.a, large + 5);
    std::copy(plain.a.begin(), plain.a.end(), held.a.begin());
    ASSERT_EQ(plain.decompose(), 0);
    ASSERT_EQ(held.decompose(), 0);
    std::vector<double> b(300);
    for (int i = 0; i < 300; ++i) b[i] = std::cos(0.7 * i);
    std::vector<double> b_held = b;
    const std::vector<double> x_plain = plain.solve(b), x_held = held.solve(b_held);
    EXPECT_EQ(x_held, x_plain);
}

TEST(LimitLoadIncrement, BoundsByTheRatioToThePrevious)
{
    struct Case { double d, p, c, d_out, r; };
    const Case cases[] = {
        {5, 2, 1.5, 3, 1.5}, {-5, 2, 1.5, -3, -1.5}, {2, 2, 1.5, 2, 1}, {10, -1, 2, 2, -2},
        {5, 0, 1.5, 1.5, 1.5},    // no previous increment: bounded by c itself
        {0.5, 0, 1.5, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        double d = c.d, p = c.p, r = 0.0;
        statsolve::LIMIT_LOAD_INCREMENT(d, p, r, c.c);
        EXPECT_DOUBLE_EQ(d, c.d_out) << c.d << " " << c.p;
        EXPECT_DOUBLE_EQ(r, c.r) << c.d << " " << c.p;
        EXPECT_EQ(p, d);
    }
}

}  // namespace

// The mid-course eigenvalue analysis run by mode 98 inside a time history.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "structure/eigen/dense_path.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
                       int* info);

namespace {

using namespace drv;

struct MidCourse : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// Controls of the portal frame: four loaded nodes give twelve masses.
Controls with_deigen(int nmode, int method, int ntype, float factor = 4.0f, int complex = 0)
{
    Controls c;
    c.deigen_ints = {nmode, 200, method, 0, complex, ntype};
    c.deigen_reals = {1.0e-9f, factor};
    return c;
}

// Lowest circular frequencies of the set-up's current matrices, from LAPACK:
// M φ = μ K φ (M is singular on the rotations, K is not), ω = 1/√μ of the
// largest μ.
std::vector<double> reference_omegas(int count)
{
    const dyn::ParameterC& p = dyn::Parameter_C;
    const int n = p.n_unknown;
    std::vector<double> K(n * n, 0.0), M(n, 0.0), Md(n * n, 0.0), w(n), work(64 * n);
    dyn::ASSEMBLE_DENSE_STIFFNESS(Mat1<double>(K, n, n), n, dyn::Member_data, p.memb, dyn::Run.Member_tangent);
    dyn::ADD_NODE_MASS_VECTOR(2, M, dyn::Node_data, p.node, dyn::Run.NODE_MASS_COPY);
    for (int i = 0; i < n; ++i) Md[i * n + i] = M[i];
    const int itype = 1, lwork = 64 * n;
    int info = 0;
    dsygv_(&itype, "N", "U", &n, Md.data(), &n, K.data(), &n, w.data(), work.data(), &lwork, &info);
    std::vector<double> omegas;
    for (int i = n - 1; i >= 0 && static_cast<int>(omegas.size()) < count; --i) omegas.push_back(1.0 / std::sqrt(w[i]));
    return omegas;
}

// The mode lines of T_Eign: (mode, ω) of every line whose first field is
// the mode number in 10 columns.
std::vector<std::pair<int, double>> mode_lines(const std::string& text)
{
    std::vector<std::pair<int, double>> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        // A mode line: I10, 2F18.3, F18.4, 3F17.6 (a vector line is shorter).
        if (line.size() != 10 + 3 * 18 + 3 * 17) continue;
        const std::string head = line.substr(0, 10);
        if (head.find_first_not_of(' ') == std::string::npos || head.find_first_not_of(" 0123456789") != std::string::npos)
            continue;
        out.emplace_back(std::stoi(head), std::stod(line.substr(10, 18)));
    }
    return out;
}

TEST_F(MidCourse, EveryMethodMatchesLapackAndAppendsToTEign)
{
    struct Case { const char* what; int method, ntype; };
    const Case cases[] = {
        {"block iteration, pseudo-random", 0, 0}, {"block iteration, mass and ratios", 0, 1},
        {"block iteration, block units", 0, 2},   {"Lanczos", 1, 0},
        {"code 2: Lanczos here", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = write_case(dir, portal(), with_deigen(2, c.method, c.ntype));
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0);
        const std::vector<double> ref = reference_omegas(2);
        w.time = 1.0;
        w.call(98);
        ASSERT_EQ(w.error, 0);
        EXPECT_EQ(w.finished, 1);
        w.time = 2.5;
        w.call(98);
        ASSERT_EQ(w.error, 0);
        w.call(99);
        const std::string t = read_file(dir / "T_Eign.dat");
        EXPECT_NE(t.find("解析時刻：       1.000     2     6"), std::string::npos);
        EXPECT_LT(t.find("       1.000"), t.find("       2.500"));
        const auto lines = mode_lines(t);
        ASSERT_EQ(lines.size(), 4u);   // two modes, two runs
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(lines[k].first, k % 2 + 1);
            EXPECT_NEAR(lines[k].second, ref[k % 2], 1.5e-3);   // three decimals written
        }
    }
}

// The storey on a type-2 shear spring, before it yields: the current
// tangent is k1, so ω = √(k1 / m) = 2π, whatever the member's family.
TEST_F(MidCourse, ShearSpringStoreyGivesItsClosedForm)
{
    using namespace drv::spring_storey;
    const fs::path dir = scratch();
    Controls c = with_deigen(1, 1, 0, 1.0f);
    c.analysis = 9;
    const CaseFolder f = write_case(dir, storey(2), c);
    Window w;
    w.setup(f, 9);
    ASSERT_EQ(w.error, 0);
    w.time = 0.0;
    w.call(98);
    ASSERT_EQ(w.error, 0);
    w.call(99);
    const auto lines = mode_lines(read_file(dir / "T_Eign.dat"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].second, std::sqrt(k1 / (W / 980.0)), 1.5e-3);   // three decimals written
}

TEST_F(MidCourse, RefusalsAndCodes)
{
    struct Case { const char* what; Controls c; int32_t code; };
    const Case cases[] = {
        {"complex switch", with_deigen(2, 0, 0, 4.0f, 1), 5},
        {"no modes", with_deigen(0, 0, 0), 3},
        {"more vectors than masses", with_deigen(7, 0, 0), 4},   // nc = 14 > 12 masses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = write_case(dir, portal(), c.c);
        Window w;
        w.setup(f, 7);
        ASSERT_EQ(w.error, 0);
        w.call(98);
        EXPECT_EQ(w.error, c.code);
        EXPECT_EQ(w.finished, 0);
        w.call(99);
        EXPECT_EQ(read_file(dir / "T_Eign.dat").find("解析時刻"), std::string::npos);
    }
}

TEST_F(MidCourse, TimeHistoryGoesOnUnchanged)
{
    auto run = [](bool with_98) {
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = write_case(dir, portal(), with_deigen(2, 0, 1));
        Window w;
        w.setup(f, 7);
        w.chunk = 10;
        w.call(1);
        if (with_98) {
            w.call(98);
            EXPECT_EQ(w.error, 0);
            EXPECT_EQ(w.start, 11);
            w.finished = 0;   // the window layer reads it only after a chunk
        }
        w.run(10);
        return records_of(dir / "disp_d.dat");
    };
    const auto plain = run(false);
    const auto interrupted = run(true);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain, interrupted);
}

}  // namespace

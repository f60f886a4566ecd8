// The complex eigenvalue run end to end: the damped modes of a shear chain
// (with and without a damper to the ground) by the three methods against
// LAPACK dggev on the first-order pair built here from the chain's
// closed-form matrices, and the run's result codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/eigen/complex_driver.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using namespace drv;
using cd = std::complex<double>;

// A shear chain: n masses m on a column of n storeys, every node free in X
// only (rotations held), so each storey is a spring k = 12 E I / h³.
constexpr double E = 20000.0, H = 100.0, W = 980.0;    // m = W / 980 = 1
constexpr double K_STOREY = 100.0;                      // ω_j = 20 sin((2j − 1)π / (4n + 2))
const double I_COLUMN = K_STOREY * H * H * H / (12.0 * E);
const double RATIO = static_cast<double>(0.05f);        // damping ratio at both reference modes, as read
constexpr double W1 = 6.0, W2 = 18.0;                   // the fixture's omeg_d: modes 1 and 2

// A Voigt damper (element type 6, form 1, direction 1: along the member)
// from a fixed node 200 cm beside floor `floor` to that floor, along X: a
// spring k [kN/cm] beside a dashpot c [kN s/cm]. floor 0: no damper.
// maxwell: the Maxwell form instead (spring and dashpot in series).
struct Dashpot {
    int floor = 0;
    double k = 0.0, c = 0.0;
    bool maxwell = false;
};

// springs: every storey a type-2 shear spring of stiffness K_STOREY (rule
// code 4, a yield force far beyond the modes' reach) instead of a column.
// The damper, when there is one, is member n + 1 on node n + 2.
Frame shear_chain(int n, bool springs = false, const Dashpot& d = {})
{
    const int extra = d.floor != 0 ? 1 : 0, nodes = n + 1 + extra;
    std::ostringstream s;
    s.precision(17);
    s << "1\nshear chain\n" << nodes << " " << 1 + extra << " " << n + extra << " " << nodes << " 0 0\n";
    for (int k = 1; k <= n + 1; ++k) s << k << " 0 0 " << (k - 1) * H << " 0\n";
    if (extra != 0) s << n + 2 << " -200 0 " << d.floor * H << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n";
    for (int k = 2; k <= n + 1; ++k) s << k << " 0 -1 -1 -1 -1 -1\n";
    if (extra != 0) s << n + 2 << " -1 -1 -1 -1 -1 -1\n";
    if (springs) s << "2 " << K_STOREY << " 0 " << K_STOREY / 10 << " 1e6 0 1000 0 0 0 0 0 0 0 4\n";
    else s << "1 " << E << " " << E / 2.6 << " 100 0 " << I_COLUMN << " " << I_COLUMN << " 0 0 0 0 0 0 0 0\n";
    if (extra != 0) s << "6 0 " << d.k << " " << d.c << " 0 0 0 0 0 0 0 0 0 " << (d.maxwell ? 0 : 1) << " 1\n";
    for (int k = 1; k <= n; ++k) s << k << " " << k << " " << k + 1 << " 1 0 0 0 0 0 0 0 0 0\n";
    if (extra != 0) s << n + 1 << " " << n + 2 << " " << d.floor + 1 << " 2 0 0 0 0 0 0 0 0 0\n";
    std::ostringstream m;
    m << n << "\n";
    for (int k = 2; k <= n + 1; ++k) m << k << " " << W << " " << W << "\n";
    return {s.str(), m.str()};
}

Controls complex_controls(int nmode, int method, float factor = 4.0f)
{
    Controls c;
    c.analysis = 6;
    c.damp_type = 3;
    c.damp_ratio = 0.05f;
    c.omega = static_cast<float>(W1);
    c.deigen_ints = {nmode, 300, method, 0, 1, 0};
    c.deigen_reals = {1.0e-8f, factor};
    return c;
}

// The case with C_Eign as its result kind.
CaseFolder complex_case(const fs::path& dir, int n, const Controls& c, bool c_eign = true, bool springs = false,
                        const Dashpot& d = {})
{
    const CaseFolder f = write_case(dir, shear_chain(n, springs, d), c);
    std::string ctl = read_file(f.ctl);
    const std::size_t first = ctl.find('\n') + 1;
    std::string body = ctl.substr(first) + ctl_record("C_Eign", "C_Eign.dat", false, c_eign);
    const std::size_t records = std::size_t(std::count(body.begin(), body.end(), '\n'));
    std::string head = std::to_string(records);
    head.insert(0, 8 - head.size(), ' ');
    write_file(f.ctl, head + "\n" + body);
    return f;
}

int32_t run_complex(const CaseFolder& f, int32_t code = 6)
{
    dyn::SET_PROJECT_FOLDER(text::fixed(f.ctl.string(), dyn::PATH_WIDTH));
    int32_t finished = 0, mode = 2, result = -1;
    dyn::SUBMAIN_DYNAMIC_COMP(code, finished, mode, result);
    EXPECT_EQ(finished, result == 0 ? 1 : 0);
    return result;
}

// λ of the mode lines of C_Eign (I5 then eight 16-wide values).
std::vector<cd> modes_of(const fs::path& file)
{
    std::vector<cd> out;
    std::istringstream in(read_file(file));
    std::string line;
    while (std::getline(in, line))
        if (line.size() == 5 + 8 * 16) out.emplace_back(std::stod(line.substr(5, 16)), std::stod(line.substr(21, 16)));
    return out;
}

// The line of each mode in C_Eign: i, Re λ, Im λ, ω, f, T, h, Re d, Im d.
std::vector<std::vector<double>> mode_lines_of(const fs::path& file)
{
    std::vector<std::vector<double>> out;
    std::istringstream in(read_file(file));
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() != 5 + 8 * 16) continue;
        std::vector<double> v{std::stod(line.substr(0, 5))};
        for (int k = 0; k < 8; ++k) v.push_back(std::stod(line.substr(5 + 16 * std::size_t(k), 16)));
        out.push_back(v);
    }
    return out;
}

// The damped modes of the chain from its own K, M = I and Rayleigh C with
// the given ratio at both reference modes, by dggev on A = [−K 0; 0 M],
// B = [C M; M 0]: those with Im λ > 0, by ascending Im λ. A damper adds
// its spring to K at its floor and, coupled, its dashpot to C there,
// carrying no share of b K; not coupled, it is one more spring of b K.
std::vector<cd> reference_modes(int n, const Dashpot& d = {}, bool coupled = true, double ratio = RATIO)
{
    const double a = 2.0 * ratio * W1 * W2 / (W1 + W2), b = 2.0 * ratio / (W1 + W2);
    const int L = 2 * n;
    std::vector<double> A(L * L, 0.0), B(L * L, 0.0);
    auto at = [L](int i, int j) { return j * L + i; };
    for (int i = 0; i < n; ++i) {
        const double kii = i + 1 < n ? 2.0 * K_STOREY : K_STOREY;
        A[at(i, i)] = -kii;
        B[at(i, i)] = b * kii + a;
        if (i + 1 < n) {
            A[at(i, i + 1)] = A[at(i + 1, i)] = K_STOREY;
            B[at(i, i + 1)] = B[at(i + 1, i)] = -b * K_STOREY;
        }
        A[at(n + i, n + i)] = 1.0;
        B[at(i, n + i)] = B[at(n + i, i)] = 1.0;
    }
    if (d.floor != 0) {
        const int f = d.floor - 1;
        A[at(f, f)] -= d.k;
        B[at(f, f)] += coupled ? d.c : b * d.k;
    }
    std::vector<cd> out;
    for (const cd& l : damped_fixture::pencil_eigenvalues(A, B, L))
        if (l.imag() > 0.0) out.push_back(l);
    std::sort(out.begin(), out.end(), [](cd x, cd y) { return x.imag() < y.imag(); });
    return out;
}

struct ComplexRun : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

TEST_F(ComplexRun, EveryMethodGivesTheLowestDampedModes)
{
    // Twenty storeys and a basis of 32: the Krylov solvers converge both
    // modes in their first pass.
    const int n = 20, nmode = 2;
    const std::vector<cd> ref = reference_modes(n);
    ASSERT_EQ(ref.size(), std::size_t(n));
    // The chain's own closed form for the undamped ω: |λ| differs from it
    // only through the damping.
    for (int j = 1; j <= n; ++j) {
        const double w = 20.0 * std::sin((2 * j - 1) * std::numbers::pi / (4 * n + 2));
        EXPECT_NEAR(std::abs(ref[j - 1]), w, 1e-9 * w);
    }
    struct Case { const char* what; int method; };
    for (const Case c : {Case{"Arnoldi", 0}, Case{"two-sided Lanczos", 1}, Case{"dense QZ", 2}, Case{"code 3 runs Arnoldi", 3}}) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = complex_case(dir, n, complex_controls(nmode, c.method, 8.0f));
        const int32_t result = run_complex(f);
        const std::string log = read_file(dir / "EOUTPUT");
        ASSERT_EQ(result, 0) << log.substr(0, log.find(" エラー   "));
        const std::vector<cd> got = modes_of(dir / "C_Eign.dat");
        ASSERT_EQ(got.size(), std::size_t(nmode));
        for (int k = 0; k < nmode; ++k) {
            EXPECT_NEAR(got[k].real(), ref[k].real(), 1e-6 * std::abs(ref[k]));
            EXPECT_NEAR(std::abs(got[k].imag()), ref[k].imag(), 1e-6 * std::abs(ref[k]));
        }
        EXPECT_NE(log.find(" ファイルのタイムスタンプ ok"), std::string::npos);
        EXPECT_EQ(log.find("アーノルディ法") != std::string::npos, c.method == 0);
        EXPECT_EQ(log.find("双ランチョス法") != std::string::npos, c.method == 1);
        EXPECT_EQ(log.find("0: PROJECTION OF A (MATRIX AR) ") != std::string::npos, c.method == 2);
        if (c.method != 2) {   // factor 8 for each of the four eigenvalues of two conjugate pairs
            const std::size_t nc_at = log.find("nc:");
            ASSERT_NE(nc_at, std::string::npos);
            EXPECT_EQ(std::stoi(log.substr(nc_at + 3, 20)), 32);
        }
        EXPECT_NE(read_file(f.ctl).find("20"), std::string::npos);   // C_Eign's description stamped
        EXPECT_FALSE(recio::opened(76));
        EXPECT_FALSE(recio::opened(28));
    }
}

// Eight storeys, four modes and a factor of 4: a basis of sixteen, the
// order of the first-order problem. Capped at the eight unknowns it would
// hold the four wanted pairs and nothing more, and no restart converged.
TEST_F(ComplexRun, KrylovBasisReachesTwiceTheUnknowns)
{
    const int n = 8, nmode = 4;
    const std::vector<cd> ref = reference_modes(n);
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = complex_case(dir, n, complex_controls(nmode, method, 4.0f));
        ASSERT_EQ(run_complex(f), 0);
        const std::string log = read_file(dir / "EOUTPUT");
        const std::size_t nc_at = log.find("nc:");
        ASSERT_NE(nc_at, std::string::npos);
        EXPECT_EQ(std::stoi(log.substr(nc_at + 3, 20)), 16);
        const std::vector<cd> got = modes_of(dir / "C_Eign.dat");
        ASSERT_EQ(got.size(), std::size_t(nmode));
        for (int k = 0; k < nmode; ++k) {
            EXPECT_NEAR(got[k].real(), ref[k].real(), 1e-6 * std::abs(ref[k]));
            EXPECT_NEAR(std::abs(got[k].imag()), ref[k].imag(), 1e-6 * std::abs(ref[k]));
        }
    }
}

// The chain of shear springs has the matrices of the chain of columns: the
// same damped modes.
TEST_F(ComplexRun, ShearSpringChainGivesTheSameModes)
{
    const int n = 20, nmode = 2;
    const std::vector<cd> ref = reference_modes(n);
    for (int method : {0, 2}) {
        SCOPED_TRACE(method);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = complex_case(dir, n, complex_controls(nmode, method, 8.0f), true, true);
        ASSERT_EQ(run_complex(f), 0) << read_file(dir / "EOUTPUT").size();
        const std::vector<cd> got = modes_of(dir / "C_Eign.dat");
        ASSERT_EQ(got.size(), std::size_t(nmode));
        for (int k = 0; k < nmode; ++k) {
            EXPECT_NEAR(got[k].real(), ref[k].real(), 1e-6 * std::abs(ref[k]));
            EXPECT_NEAR(std::abs(got[k].imag()), ref[k].imag(), 1e-6 * std::abs(ref[k]));
        }
    }
}

// A Voigt damper from the ground to the top floor of a lightly damped
// chain. The Krylov methods damp with its dashpot, and its spring carries
// no share of b K: h of mode 1 rises from 0.0059 to 0.0436, of mode 2 from
// 0.0021 to 0.0185 (ω from 0.766 to 0.877 and 2.29 to 2.34 with the
// spring). The dense method keeps Rayleigh damping alone, where the damper
// is one more spring (h 0.0052 and 0.0020).
TEST_F(ComplexRun, CoupledDamperDampsTheKrylovModes)
{
    const int n = 20, nmode = 2;
    const float ratio = 0.001f;
    const Dashpot top{n, 2.0, 0.8};   // a fiftieth of a storey's spring
    const std::vector<cd> plain = reference_modes(n, {}, true, ratio);
    struct Case { const char* what; int method; bool coupled; };
    for (const Case c : {Case{"Arnoldi", 0, true}, Case{"two-sided Lanczos", 1, true}, Case{"dense QZ", 2, false}}) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = scratch();
        Controls ctl = complex_controls(nmode, c.method, 8.0f);
        ctl.damp_ratio = ratio;
        const CaseFolder f = complex_case(dir, n, ctl, true, false, top);
        ASSERT_EQ(run_complex(f), 0) << read_file(dir / "EOUTPUT").size();
        const std::vector<cd> ref = reference_modes(n, top, c.coupled, ratio);
        const std::vector<std::vector<double>> got = mode_lines_of(dir / "C_Eign.dat");
        ASSERT_EQ(got.size(), std::size_t(nmode));
        for (int k = 0; k < nmode; ++k) {
            SCOPED_TRACE(k + 1);
            const double w = std::abs(ref[k]), h = -ref[k].real() / w;
            const double h_plain = -plain[k].real() / std::abs(plain[k]);
            EXPECT_NEAR(got[k][1], ref[k].real(), 1e-6 * w);
            EXPECT_NEAR(std::abs(got[k][2]), ref[k].imag(), 1e-6 * w);
            EXPECT_NEAR(got[k][3], w, 1e-6 * w);   // ω
            EXPECT_NEAR(got[k][6], h, 2e-6);       // h
            if (c.coupled) EXPECT_GT(h, 3.0 * h_plain);
            else EXPECT_LT(h, 1.1 * h_plain);
        }
    }
}

TEST_F(ComplexRun, ResultCodes)
{
    struct Case {
        const char* what; Controls c; int32_t code; int32_t result; const char* log_line;
        bool drop_omeg_d = false; bool c_eign = true; Dashpot damper{};
    };
    Controls tiny_step = complex_controls(2, 2);
    tiny_step.dt = 1e-7f;   // 1 s in ten million steps: dcalcl is there but refused
    tiny_step.steps = 10000001;
    const Case cases[] = {
        {"analysis code", complex_controls(2, 2), 7, 999, " 解析コードが異なる"},
        {"a dcalcl that is refused", tiny_step, 6, 3, " 動的解析ダイアログその２ファイルの内容に誤りがあります。"},
        {"no omeg_d", complex_controls(2, 2), 6, 29, "omeg_d", true},
        {"no omeg_d, Krylov", complex_controls(2, 0), 6, 29, "omeg_d", true},
        {"more modes than unknowns, dense", complex_controls(4, 2), 6, 68, "未知数の数を越えている"},
        {"more modes than unknowns, Krylov", complex_controls(4, 1), 6, 68, "未知数の数を越えている"},
        {"no modes, Krylov", complex_controls(0, 0), 6, 1000, "nroot:"},
        {"no modes, dense", complex_controls(0, 2), 6, 0, "モード数："},
        {"C_Eign not asked for", complex_controls(2, 2), 6, 0, " flcheck 0k", false, false},
        // The time history's refusal: a Maxwell damper without its spring.
        {"Maxwell damper without spring", complex_controls(2, 0), 6, 61, "ダンパーの剛性または減衰係数が正でない",
         false, true, Dashpot{1, 0.0, 1.0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = complex_case(dir, 3, c.c, c.c_eign, false, c.damper);
        if (c.drop_omeg_d) fs::remove(dir / "omeg_d.dat");
        const std::string ctl_before = read_file(f.ctl);
        EXPECT_EQ(run_complex(f, c.code), c.result);
        EXPECT_NE(read_file(dir / "EOUTPUT").find(c.log_line), std::string::npos);
        EXPECT_FALSE(recio::opened(76));
        EXPECT_FALSE(recio::opened(28));
        EXPECT_FALSE(recio::opened(5));
        if (c.result != 0 || !c.c_eign) {
            EXPECT_EQ(read_file(f.ctl), ctl_before);   // nothing stamped
        }
        if (c.result != 0) {
            EXPECT_TRUE(modes_of(dir / "C_Eign.dat").empty());
        }
    }
}

TEST_F(ComplexRun, MissingModeFileIsNotCalledAMassError)
{
    const fs::path dir = scratch();
    const CaseFolder f = complex_case(dir, 3, complex_controls(2, 2));
    fs::remove(dir / "omeg_d.dat");
    ASSERT_EQ(run_complex(f), 29);
    const std::string log = read_file(dir / "EOUTPUT");
    EXPECT_NE(log.find("omeg_d"), std::string::npos);
    EXPECT_EQ(log.find("質量データにエラーがある。"), std::string::npos);
}

TEST_F(ComplexRun, AFailedRunLeavesNothingForTheNext)
{
    // The first run fails after the model is built; the second, in the same
    // process, meets no unit left open and no array left over.
    const fs::path top = scratch();
    fs::create_directories(top / "first");
    fs::create_directories(top / "second");
    const CaseFolder bad = complex_case(top / "first", 3, complex_controls(4, 2));
    EXPECT_EQ(run_complex(bad), 68);
    const CaseFolder good = complex_case(top / "second", 3, complex_controls(2, 2));
    EXPECT_EQ(run_complex(good), 0);
    const std::vector<cd> got = modes_of(top / "second" / "C_Eign.dat");
    const std::vector<cd> ref = reference_modes(3);
    ASSERT_EQ(got.size(), 2u);
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(std::abs(got[k] - ref[k]), 0.0, 1e-7 * std::abs(ref[k])) << got[k] << ref[k];
}

TEST_F(ComplexRun, OverdampedModeStaysReal)
{
    // One mass, k = 100, m = 1, mass-proportional damping c = 2 h ω1 m with
    // h = 3 at ω1 = 6: c = 36 > 2√(km) = 20, two real λ = (−c ± √(c² − 4k)) / 2.
    // The slower one is the mode; its shape is real.
    const fs::path dir = scratch();
    Controls c = complex_controls(1, 2);
    c.damp_type = 1;
    c.damp_ratio = 3.0f;
    const CaseFolder f = complex_case(dir, 1, c);
    ASSERT_EQ(run_complex(f), 0);
    const std::vector<cd> got = modes_of(dir / "C_Eign.dat");
    ASSERT_EQ(got.size(), 1u);
    const double cc = 36.0, slow = (-cc + std::sqrt(cc * cc - 4.0 * K_STOREY)) / 2.0;
    EXPECT_NEAR(got[0].real(), slow, 1e-7 * std::abs(slow));
    EXPECT_EQ(got[0].imag(), 0.0);
    // Node 2's record: X real part 1 (the scaled shape), X imaginary part 0.
    std::istringstream in(read_file(dir / "C_Eign.dat"));
    std::string line, node2;
    while (std::getline(in, line))
        if (line.size() == 5 + 12 * 16 && std::stoi(line.substr(0, 5)) == 2) node2 = line;
    ASSERT_FALSE(node2.empty());
    EXPECT_NEAR(std::abs(std::stod(node2.substr(5, 16))), 1.0, 1e-12);
    EXPECT_EQ(std::stod(node2.substr(5 + 6 * 16, 16)), 0.0);
}

TEST_F(ComplexRun, FollowsARealRunOfTheSameCase)
{
    // The real run writes omeg_d; the complex run of every method then reads it.
    const fs::path dir = scratch();
    Controls real = complex_controls(2, 0);
    real.deigen_ints = {2, 300, 2, 0, 0, 1};   // the dense real path
    real.damp_type = 0;
    CaseFolder f = complex_case(dir, 20, real);
    {
        std::string ctl = read_file(f.ctl);
        const std::string in_record = ctl_record("omeg_d", "omeg_d.dat", true, false);
        ctl.replace(ctl.find(in_record), in_record.size(), ctl_record("omeg_d", "omeg_d.dat", true, true));
        write_file(f.ctl, ctl);
    }
    fs::remove(dir / "omeg_d.dat");
    dyn::SET_PROJECT_FOLDER(text::fixed(f.ctl.string(), dyn::PATH_WIDTH));
    int32_t code = 6, finished = 0, mode = 2, result = -1;
    dyn::SUBMAIN_DYNAMIC_EIGEN(code, finished, mode, result);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(fs::exists(dir / "omeg_d.dat"));
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        write_control_data(dir / "deigen.dat", {2, 300, method, 0, 1, 0}, {1.0e-8f, 8.0f});
        write_control_data(dir / "damp.dat", {0, 3, 0, 1, 2}, {0.02f, 0.02f, 0, 0, 0, 0.02f, 0.02f, 0, 0, 0});
        EXPECT_EQ(run_complex(f), 0);
        EXPECT_EQ(modes_of(dir / "C_Eign.dat").size(), 2u);
    }
}

}  // namespace

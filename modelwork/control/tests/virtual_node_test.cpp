// The virtual-node model against LAPACK: the mass and stiffness it builds
// (M = diag of the lumped masses once the shapes are orthogonal, K from the
// -M^-1 K block) have exactly the adopted eigenvalues (dsygv), the block
// -M^-1 K itself has -lambda (dgeev), dsygv's M-normalised modes Z give
// Z Z^T = M^-1 and are the corrected shapes of the log, and the damping
// block is beta times the stiffness block. The log of a one-node model
// laid out by hand, the single pass of shapes already orthogonal, and the
// refusals.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/virtual_node.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* b, const int* ldb, double* w, double* work,
                       const int* lwork, int* info);
extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr,
                       double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr, double* work,
                       const int* lwork, int* info);

namespace {

using namespace mw;

// The rows logged under `title` (after its empty line), as numbers.
std::vector<std::vector<double>> logged_rows(const std::vector<std::string>& log, const std::string& title, size_t n)
{
    std::vector<std::vector<double>> rows;
    const auto at = std::find(log.begin(), log.end(), title);
    if (at == log.end() || log.end() - at < std::ptrdiff_t(n + 2)) return rows;
    for (size_t i = 0; i < n; ++i) {
        std::istringstream line(*(at + 2 + std::ptrdiff_t(i)));
        std::vector<double> row;
        for (double v; line >> v;) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

TEST(VirtualNodeModel, BlocksCarryTheAdoptedEigenvalues)
{
    const int n = 3;
    std::vector<double> masses = {1.0, 1.5, 2.0};
    const std::vector<double> lambda = {4.0, 25.0, 81.0};
    // Shapes of a three-storey frame, not orthogonal in any mass.
    std::vector<double> phi = {0.3, 0.7, 1.0,  0.9, 0.6, -0.8,  1.0, -0.9, 0.4};
    std::vector<double> K, C;
    std::vector<std::string> log;
    int result = -1;
    MAKE_VIRTUAL_NODE_MODEL(n, masses, lambda, 0.01, phi, K, C, result, log);
    ASSERT_EQ(result, 0);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(phi[static_cast<size_t>(i * 4)], 1.0, 1e-12);

    // The stiffness block's own eigenvalues: -lambda.
    {
        std::vector<double> A(K), wr(3), wi(3), work(64);
        const int lwork = 64, one = 1;
        int info = 0;
        dgeev_("N", "N", &n, A.data(), &n, wr.data(), wi.data(), nullptr, &one, nullptr, &one, work.data(), &lwork,
               &info);
        ASSERT_EQ(info, 0);
        std::sort(wr.begin(), wr.end());
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(wr[static_cast<size_t>(i)], -lambda[static_cast<size_t>(2 - i)], 1e-6 * 81);
            EXPECT_NEAR(wi[static_cast<size_t>(i)], 0.0, 1e-6 * 81);
        }
    }

    // Rebuild M and K and solve K x = w M x.
    std::vector<double> Kf(9), Mf(9, 0.0), w(3), work(64);
    for (int i = 0; i < n; ++i) {
        Mf[static_cast<size_t>(i * 4)] = masses[static_cast<size_t>(i)];
        for (int j = 0; j < n; ++j)
            Kf[static_cast<size_t>(j * 3 + i)] = -K[static_cast<size_t>(j * 3 + i)] * masses[static_cast<size_t>(i)];
    }
    // K is symmetric.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            EXPECT_NEAR(Kf[static_cast<size_t>(j * 3 + i)], Kf[static_cast<size_t>(i * 3 + j)], 1e-6 * 81);
    const int itype = 1, lwork = 64;
    int info = 0;
    dsygv_(&itype, "V", "U", &n, Kf.data(), &n, Mf.data(), &n, w.data(), work.data(), &lwork, &info);
    ASSERT_EQ(info, 0);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(w[static_cast<size_t>(i)], lambda[static_cast<size_t>(i)], 1e-5 * 81);
    for (size_t k = 0; k < 9; ++k) EXPECT_NEAR(C[k], 0.01 * K[k], 1e-15);

    // Z (by columns, Z^T M Z = I): a diagonal mass matrix is (Z Z^T)^-1.
    const std::vector<double>& Z = Kf;
    for (size_t a = 0; a < 3; ++a)
        for (size_t b = 0; b < 3; ++b) {
            double s = 0;
            for (size_t c = 0; c < 3; ++c) s += Z[c * 3 + a] * Z[c * 3 + b];
            EXPECT_NEAR(s, a == b ? 1 / masses[a] : 0.0, 1e-9) << a << " " << b;
        }
    // The corrected shapes the log shows are Z's columns (up to sign).
    const auto shapes = logged_rows(log, "仮想節点の正規化振動モード行列", 3);
    ASSERT_EQ(shapes.size(), 3u);
    for (size_t c = 0; c < 3; ++c) {
        const double sign = (shapes[0][c] < 0) == (Z[c * 3] < 0) ? 1.0 : -1.0;
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(shapes[i].size(), 3u);
            EXPECT_NEAR(shapes[i][c], sign * Z[c * 3 + i], 1e-4) << i << " " << c;
        }
    }
    // The logged checks Phi^T M Phi = I and Phi^T K Phi = Lambda.
    const auto mass_check = logged_rows(log, "質量行列の直交化を確認", 3);
    const auto stiffness_check = logged_rows(log, "剛性行列の直交化を確認", 3);
    ASSERT_EQ(mass_check.size(), 3u);
    ASSERT_EQ(stiffness_check.size(), 3u);
    for (size_t a = 0; a < 3; ++a)
        for (size_t b = 0; b < 3; ++b) {
            EXPECT_NEAR(mass_check[a][b], a == b ? 1.0 : 0.0, 1e-4);
            EXPECT_NEAR(stiffness_check[a][b], a == b ? lambda[a] : 0.0, 1e-4);
        }
    EXPECT_EQ(log.end()[-2], "仮想節点系低次元化モデル構築終了");
}

// One virtual node of mass 2, λ = 9, β = 0.05, amplitude 0.5: no pairs, one
// pass, M = 2, K = 18, C = 0.9, the blocks -9 and -0.45 (by hand).
TEST(VirtualNodeModel, OneNodeLogLaidOutByHand)
{
    std::vector<double> masses = {2.0}, phi = {0.5}, K, C;
    std::vector<std::string> log;
    int result = -1;
    MAKE_VIRTUAL_NODE_MODEL(1, masses, {9.0}, 0.05, phi, K, C, result, log);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(K, std::vector<double>{-9.0});
    ASSERT_EQ(C.size(), 1u);
    EXPECT_NEAR(C[0], -0.45, 1e-15);
    EXPECT_DOUBLE_EQ(masses[0], 2.0);
    EXPECT_NEAR(phi[0], 1.0, 1e-15);
    const auto title = [](const char* t) { return std::vector<std::string>{"", "", t, ""}; };
    std::vector<std::string> want = {"", "", "仮想節点の情報", "節点番号　  等価質量      固有値", "",
                                     "       1      2.0000      9.0000"};
    const auto add = [&](std::vector<std::string> lines) { want.insert(want.end(), lines.begin(), lines.end()); };
    add(title(" 振動モード"));
    add({"      0.5000"});
    add(title("正規化振動モード"));
    add({"      0.7071"});
    add(title("正規化の確認"));
    add({"      1.0000"});
    add(title("誤差ベクトル ;M(c,c)の逆行列"));
    add({"", "", "F=A*At    0", ""});
    add({"", "", "次回増分ベクトル:Δφi   1", "", "    0.0000E+00"});
    add(title("次回正規化振動もモード行列"));
    add({"      0.7071"});
    add(title("反復時の誤差ベクトル;M(c,c)の逆行列"));
    add({"", "", "収束判定:   0", ""});
    add({"", "", "反復終了：反復回数 :    1"});
    add(title("仮想節点の正規化振動モード行列"));
    add({"      0.7071"});
    add(title("質量行列"));
    add({"      2.0000"});
    add(title("質量行列の直交化を確認"));
    add({"      1.0000"});
    add(title("剛性行列"));
    add({"     18.0000"});
    add(title("剛性行列の直交化を確認"));
    add({"      9.0000"});
    add(title("剛性比例型減衰行列と減衰定数:"));
    add({"      0.9000"});
    add(title("減衰行列の直交化を確認"));
    add({"      0.4500"});
    add(title("状態方程式"));
    add({"      0.0000      1.0000", "     -9.0000     -0.4500"});
    add(title("仮想節点系低次元化モデル構築終了"));
    EXPECT_EQ(log, want);
}

// Shapes whose Phi Phi^T is diagonal already still take one pass: the pair
// (1, 2) gives F = J J^T = 4 x 1/2 = 2 and e = 0, nothing to correct.
TEST(VirtualNodeModel, OrthogonalShapesConvergeInTheFirstPass)
{
    std::vector<double> masses = {1.0, 1.0}, phi = {1, 1, 1, -1}, K, C;
    std::vector<std::string> log;
    int result = -1;
    MAKE_VIRTUAL_NODE_MODEL(2, masses, {4.0, 16.0}, 0.0, phi, K, C, result, log);
    ASSERT_EQ(result, 0);
    const std::string text = [&] {
        std::string t;
        for (const std::string& l : log) t += l + "\n";
        return t;
    }();
    EXPECT_NE(text.find("\n\nF=A*At    1\n\n  0.2000E+01  0.0000E+00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\n収束判定:   0\n\n\n\n反復終了：反復回数 :    1\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("収束判定:   1"), std::string::npos);
    // β = 0: a zero damping block.
    EXPECT_EQ(C, std::vector<double>(4, 0.0));
    // K = diag(4, 16) back in the node coordinates: (1/2) [20 -12; -12 20].
    ASSERT_EQ(K.size(), 4u);
    EXPECT_NEAR(K[0], -10.0, 1e-12);
    EXPECT_NEAR(K[1], 6.0, 1e-12);
}

TEST(VirtualNodeModel, Refusals)
{
    struct Case { const char* what; std::vector<double> masses, lambda, phi; int result; };
    const std::vector<double> ok_phi = {1, 0.5, 0.2, 1};
    const Case cases[] = {
        {"zero mass", {0, 1}, {1, 4}, ok_phi, 1},
        {"zero eigenvalue", {1, 1}, {0, 4}, ok_phi, 1},
        {"short phi", {1, 1}, {1, 4}, {1, 0.5, 0.2}, 1},
        {"dependent modes", {1, 1}, {1, 4}, {1, 2, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        std::vector<double> masses = c.masses, phi = c.phi, K = {7}, C = {7};
        std::vector<std::string> log;
        int result = 0;
        MAKE_VIRTUAL_NODE_MODEL(2, masses, c.lambda, 0.01, phi, K, C, result, log);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(K, std::vector<double>{7}) << c.what;
        ASSERT_GE(log.size(), 2u) << c.what;
        EXPECT_EQ(log.end()[-2], "仮想節点系低次元化モデル構築終了") << c.what;
    }
}

} // namespace

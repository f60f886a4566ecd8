// The static eigen runs' output: the vibration mode table of a shear
// building against LAPACK (Σβ²m* = total mass with every mode kept), and
// the buckling mode file with its node transformations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "statsolve/core/eigen/mode_output.h"
#include "statsolve/core/tests/eigen/eigen_fixture.h"
#include "structure/tests/control/stat_fixture.h"

namespace {

using statfix::LogCapture;
using statfix::scratch;

// Checks two writers by running them on tiny hand-built models and reading back what they leave in
// a file and in the captured log. Each test fills the node table through the node helper, opens a
// scratch file on the one shared unit, calls the writer, and closes the unit before reading the
// file. The first test takes its modes from LAPACK and rebuilds the mass sum from the printed
// columns; the second compares whole lines with values worked out by hand.
constexpr int FILE_UNIT = 23;

// Replace makes every run start from an empty file. The unit stays open on return, so the caller
// has to close it.
void open_unit(const std::filesystem::path& p)
{
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(FILE_UNIT, p.string(), o);
}

// Takes the unknown numbers in the order u, v, w, θx, θy, θz; 0 marks a direction without an
// unknown. dof counts from 1, hence the start of f.
dyn::NodeData node(std::initializer_list<int> dofs)
{
    dyn::NodeData nd;
    int f = 1;
    for (int d : dofs) nd.dof(f++) = d;
    return nd;
}

TEST(ModeTableStatic, ShearBuildingParticipationAddsUpToTheTotalMass)
{
    // Three storeys, one x unknown per floor node.
    const int n = 3;
    const double m[3] = {2.0, 1.5, 1.0}, k[3] = {300.0, 200.0, 100.0};
    std::vector<double> Kd(9, 0.0), Md(9, 0.0);
    for (int i = 0; i < n; ++i) {
        // A floor's diagonal is the storey below plus the storey above, and the top floor has none
        // above: 300+200 = 500, 200+100 = 300, 100.
        Kd[i * n + i] = k[i] + (i + 1 < n ? k[i + 1] : 0.0);
        if (i + 1 < n) Kd[(i + 1) * n + i] = Kd[i * n + i + 1] = -k[i + 1];
        Md[i * n + i] = m[i];
    }
    // dsygv overwrites both matrices, so it gets copies: vec comes back holding the modes as
    // columns, lambda the eigenvalues in ascending order.
    std::vector<double> vec = Kd, b = Md, lambda(3), work(64 * n);
    const int itype = 1, lwork = 64 * n;
    int info = 0;
    dsygv_(&itype, "V", "U", &n, vec.data(), &n, b.data(), &n, lambda.data(), work.data(), &lwork, &info);
    ASSERT_EQ(info, 0);

    dyn::ParameterC pc;
    pc.node = 3;
    pc.n_unknown = 3;
    Array1<dyn::NodeData> nodes(3);
    for (int i = 1; i <= 3; ++i) nodes(i) = node({i, 0, 0, 0, 0, 0});
    std::vector<std::int32_t> holders(18, 0);
    for (int i = 0; i < 3; ++i) holders[6 * i] = 1;
    dyn::EigenRecord e;
    e.NMODE = 3;
    std::vector<double> M(m, m + 3), omega(3), w1(3), w2(3);
    // Column starts of the skyline, from 0: column 1 holds its diagonal alone, columns 2 and 3 one
    // coupling more, so 0, 1, 1+2 = 3, 3+2 = 5.
    const std::vector<std::int32_t> maxa{0, 1, 3, 5};
    const auto dir = scratch();
    open_unit(dir / "T_Eign");
    {
        LogCapture log(dir);
        statsolve::MODE_TABLE_STATIC(n, pc, e, nodes, lambda, Mat1<double>(vec.data(), 3, 3), omega, M, maxa, {},
                                     w1, w2, 1, FILE_UNIT, holders, 17);
        recio::close(FILE_UNIT);
        const std::string text = log.text();
        EXPECT_NE(text.find("\n\n     -----------"), std::string::npos);   // the log's empty line before a shape block
    }
    const std::vector<std::string> lines = statfix::lines_of(statfix::read_file(dir / "T_Eign"));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::string("解析ステップ：") + "      17     3     3");
    double sum = 0.0;
    for (int f = 0; f < 3; ++f) {
        const std::string& row = lines[2 + f];
        // Asserted before the substr calls, which throw when they start past the end of a row. The
        // first factor starts at 10 + 3·18 = 64.
        ASSERT_EQ(row.size(), 10u + 18 + 18 + 18 + 17 * 3);
        EXPECT_EQ(std::atoi(row.substr(0, 10).c_str()), f + 1);
        EXPECT_NEAR(std::atof(row.substr(10, 18).c_str()), std::sqrt(lambda[f]), 1e-3);
        const double beta = std::atof(row.substr(64, 17).c_str());
        double mstar = 0.0, big = 0.0;
        for (int i = 0; i < 3; ++i) big = std::max(big, std::abs(vec[f * 3 + i]));
        EXPECT_DOUBLE_EQ(big, 1.0);   // normalised in place
        // The writer has rescaled vec, so LAPACK's unit modal mass no longer holds and m* is
        // summed afresh. β²m* itself does not depend on the scale of the mode.
        for (int i = 0; i < 3; ++i) mstar += m[i] * vec[f * 3 + i] * vec[f * 3 + i];
        sum += beta * beta * mstar;
    }
    // The tolerance allows for β having been read back from printed digits.
    EXPECT_NEAR(sum, 4.5, 1e-4);   // m1 + m2 + m3
}

TEST(BucklingModeOutputStatic, ModeFileWithNodeTransformations)
{
    // Node 1 fixed; node 2 plain; node 3 with local axes turned 90° about z;
    // node 4 on a rigid floor with offsets (2, -1) sharing the unknowns of
    // node 2 (u, v, θz = 1, 2, 3).
    dyn::ParameterC pc;
    pc.node = 4;
    pc.n_unknown = 5;
    pc.locod = 1;
    pc.rigid_floor_flag = 1;
    Array1<dyn::NodeData> nodes(4);
    nodes(1) = node({0, 0, 0, 0, 0, 0});
    nodes(2) = node({1, 2, 0, 0, 0, 3});
    nodes(3) = node({4, 5, 0, 0, 0, 0});
    nodes(3).local_system = 1;
    nodes(4) = node({1, 2, 0, 0, 0, 3});
    nodes(4).floor_group = 1;
    nodes(4).floor_offset(1) = 2.0;
    nodes(4).floor_offset(2) = -1.0;
    const std::vector<double> axes{0, 1, 0, -1, 0, 0, 0, 0, 1};   // columns: x' = y, y' = -x
    dyn::EigenRecord e;
    e.NMODE = 1;
    std::vector<double> lambda{123.456}, x{0.5, -1.0, 0.25, 2.0, 0.0}, work(5);
    const auto dir = scratch();

    // Flag 0: nothing anywhere, the vector unchanged.
    {
        // The call gets a writable copy, so that a scaling done despite flag 0 would show against
        // x.
        std::vector<double> y = x;
        LogCapture log(dir);
        statsolve::BUCKLING_MODE_OUTPUT_STATIC(5, pc, e, nodes, lambda, Mat1<double>(y.data(), 5, 1), axes, work, 0,
                                               FILE_UNIT);
        EXPECT_EQ(log.text(), "");
        EXPECT_EQ(y, x);
    }
    // Opened only now: the flag 0 run above has to manage without an open file.
    open_unit(dir / "mode_s");
    LogCapture log(dir);
    statsolve::BUCKLING_MODE_OUTPUT_STATIC(5, pc, e, nodes, lambda, Mat1<double>(x.data(), 5, 1), axes, work, 1,
                                           FILE_UNIT);
    recio::close(FILE_UNIT);
    const std::vector<std::string> lines = statfix::lines_of(statfix::read_file(dir / "mode_s"));
    // One heading with the mode and its load factor, then one line per node, the fixed one
    // included.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "       1    123.45600000");
    // Scaled by the largest entry 2: x = (0.25, -0.5, 0.125, 1, 0).
    EXPECT_EQ(lines[1], "    1   0.00000   0.00000   0.00000   0.00000   0.00000   0.00000");
    EXPECT_EQ(lines[2], "    2   0.25000  -0.50000   0.00000   0.00000   0.00000   0.12500");
    // Local (1, 0) turned into global axes: (0, 1).
    EXPECT_EQ(lines[3], "    3   0.00000   1.00000   0.00000   0.00000   0.00000   0.00000");
    // u += θz·2, v += θz·(−1).
    EXPECT_EQ(lines[4], "    4   0.50000  -0.62500   0.00000   0.00000   0.00000   0.12500");
    const std::string text = log.text();
    EXPECT_NE(text.find(" No. of mode    1   Pcr. =     123.45600000"), std::string::npos);
    EXPECT_NE(text.find(" Point No.       u             v             w           Theta_x       Theta_y       Theta_z"),
              std::string::npos);
}

}  // namespace

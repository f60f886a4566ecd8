// The C_Eign file written by both complex mode tables and read back the way
// the presenter reads it: record boundaries, the order of the numbers, the
// closed-form ω, f, T and h, and the node components by unknown number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "structure/eigen/complex_mode_tables.h"
#include "structure/casefiles/result_case.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

constexpr int UNIT = 28;

struct Model {
    dyn::ParameterC par;
    dyn::EigenRecord eig;
    Array1<dyn::NodeData> nodes;
    // Two modes over three unknowns: node 1 carries u (1), w (3) and θz (2);
    // node 2 is fully restrained. Mode 1 is damped, mode 2 a rigid mode.
    std::vector<double> lr{-0.1, 0.0, 9, 9}, li{-2.0, 0.0, 9, 9}, d_re{0.5, 1.5, 9, 9}, d_im{-0.25, 0.0, 9, 9};
    std::vector<double> vec;   // 3 x 4, pairs at columns 1 and 3
    std::vector<int32_t> index{3, 1, 0, 0};
    Model() : nodes(2)
    {
        par.node = 2;
        par.n_unknown = 3;
        eig.NMODE = 2;
        nodes(1).dof(1) = 1;
        nodes(1).dof(3) = 3;
        nodes(1).dof(6) = 2;
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 3; ++r) vec.push_back(10.0 * c + r);
    }
};

std::string write_file(const Model& m, bool pairs, int flag)
{
    const auto path = (testkit::scratch() / "C_Eign.dat").string();
    recio::open(UNIT, path, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    const Mat1<const double> v(m.vec, 3, 4);
    if (pairs)
        dyn::MODE_TABLE_COMPLEX_PAIRS(3, m.par, m.eig, m.nodes, m.lr, m.li, v, m.d_re, m.d_im, flag, UNIT);
    else
        dyn::MODE_TABLE_COMPLEX(3, m.par, m.eig, m.nodes, m.lr, m.li, v, m.d_re, m.d_im, m.index, flag, UNIT);
    recio::close(UNIT);
    return path;
}

TEST(ModeTableComplex, FileReadsBackAsThePresenterReadsIt)
{
    for (const bool pairs : {false, true}) {
        SCOPED_TRACE(pairs ? "pairs" : "index");
        const Model m;
        const std::string path = write_file(m, pairs, 1);
        const auto lines = testkit::lines_of(testkit::read_file(path));
        ASSERT_EQ(lines.size(), 2u + 2u + 2u * 3u);
        EXPECT_EQ(lines[1].size(), 100u);
        EXPECT_EQ(lines[2].size(), 5u + 8u * 16u);
        EXPECT_EQ(lines[5].size(), 5u + 12u * 16u);

        recio::open(UNIT, path, {recio::Status::Old, recio::Form::Formatted, recio::Access::Read, false});
        int nmode = -1, nnode = -1;
        recio::read(UNIT, "*", nmode, nnode);
        EXPECT_EQ(nmode, 2);
        EXPECT_EQ(nnode, 2);
        std::string head;
        ASSERT_EQ(recio::try_read_line(UNIT, head).ok(), true);
        std::vector<double> mode(9);
        recio::read(UNIT, "*", mode);
        const double omega = std::sqrt(4.01), T = static_cast<double>(6.283184f) / omega;
        const double want1[] = {1, -0.1, -2.0, omega, 1.0 / T, T, 0.1 / omega, 0.5, -0.25};
        for (int k = 0; k < 9; ++k)   // eight digits in the file
            EXPECT_REAL_NEAR(mode[k], want1[k], 1e-7) << "field " << k;
        recio::read(UNIT, "*", mode);
        const double want2[] = {2, 0, 0, 0, 0, 0, 0, 1.5, 0};   // λ = 0: no period, no damping ratio
        for (int k = 0; k < 9; ++k) EXPECT_EQ(mode[k], want2[k]) << "field " << k;
        for (int i = 1; i <= 2; ++i) {
            std::string line;
            ASSERT_TRUE(recio::try_read_line(UNIT, line).ok());
            const int c = pairs ? 2 * i - 1 : m.index[i - 1];
            EXPECT_EQ(line, pairs ? recio::format("(A,I5)", " 振動モード", i)
                                  : recio::format("(A,2I5)", " 振動モード", i, c));
            std::vector<double> node(13);
            recio::read(UNIT, "*", node);
            auto at = [&](int row, int col) { return m.vec[(col - 1) * 3 + row - 1]; };
            const double want[] = {1, at(1, c), 0, at(3, c), 0, 0, at(2, c), at(1, c + 1), 0, at(3, c + 1), 0, 0,
                                   at(2, c + 1)};
            for (int k = 0; k < 13; ++k) EXPECT_NEAR(node[k], want[k], 1e-6) << "mode " << i << " field " << k;
            recio::read(UNIT, "*", node);
            EXPECT_EQ(node[0], 2.0);
            for (int k = 1; k < 13; ++k) EXPECT_EQ(node[k], 0.0);   // fully restrained
        }
        recio::close(UNIT);
    }
}

TEST(ModeTableComplex, FlagAndModeCount)
{
    Model m;
    EXPECT_TRUE(testkit::read_file(write_file(m, false, 0)).empty());
    m.eig.NMODE = 0;
    EXPECT_EQ(testkit::lines_of(testkit::read_file(write_file(m, false, 1))).size(), 2u);
    m.eig.NMODE = 1;
    m.par.node = 0;   // no nodes: the mode line only
    const auto lines = testkit::lines_of(testkit::read_file(write_file(m, true, 1)));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], recio::format("(A,I5)", " 振動モード", 1));
}

// The presenter's readers take what the table wrote: a mode's ω (third real)
// and damping ratio (sixth), its translations' real and imaginary parts, the
// whole file for the frequency response; refusals as status.
TEST(ModeTableComplex, PresenterReadersTakeModesAndShapes)
{
    const Model m;
    const std::string path = write_file(m, true, 1);
    dyn::ResultCase c;
    c.set(dyn::RESULT_C_EIGN, path);
    auto at = [&](int row, int col) { return m.vec[std::size_t((col - 1) * 3 + row - 1)]; };
    int status = -1;
    float omega = 0, h = 0;
    std::vector<float> re(6, -1.0f), im(6, -1.0f);
    dyn::READ_COMPLEX_MODE(c, status, 1, omega, h, re, im);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(omega, std::sqrt(4.01), 1e-6);
    EXPECT_NEAR(h, 0.1 / std::sqrt(4.01), 1e-7);
    const float want_re[] = {float(at(1, 1)), 0, float(at(3, 1)), 0, 0, 0};   // node 2 restrained
    const float want_im[] = {float(at(1, 2)), 0, float(at(3, 2)), 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(re[std::size_t(k)], want_re[k], 1e-5) << k;
        EXPECT_NEAR(im[std::size_t(k)], want_im[k], 1e-5) << k;
    }
    dyn::READ_COMPLEX_MODE(c, status, 2, omega, h, re, im);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(re[0], at(1, 3), 1e-5);
    for (int q : {0, 3}) {
        dyn::READ_COMPLEX_MODE(c, status, q, omega, h, re, im);
        EXPECT_EQ(status, 1) << q;
    }
    std::vector<float> small(3);
    dyn::READ_COMPLEX_MODE(c, status, 1, omega, h, small, small);   // two nodes, room for one
    EXPECT_EQ(status, 1);

    int M = 0, N = 0;
    dyn::READ_COMPLEX_EIGEN(c, 0, M, N, status, {}, {}, {}, {}, {}, {});
    ASSERT_EQ(status, 0);
    EXPECT_EQ(M, 2);
    EXPECT_EQ(N, 2);
    std::vector<double> lr(2), li(2), sr(24), si(24), dr(2), di(2);
    dyn::READ_COMPLEX_EIGEN(c, 1, M, N, status, lr, li, sr, si, dr, di);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(lr[0], -0.1, 1e-9);
    EXPECT_NEAR(li[0], -2.0, 1e-9);
    EXPECT_NEAR(dr[1], 1.5, 1e-9);
    EXPECT_NEAR(di[0], -0.25, 1e-9);
    EXPECT_NEAR(sr[12 + 5], at(2, 3), 1e-6);   // mode 2, node 1, θz
    EXPECT_NEAR(si[12 + 2], at(3, 4), 1e-6);   // mode 2, node 1, w imaginary
    dyn::READ_COMPLEX_EIGEN(c, 1, M, N, status, lr, li, std::span<double>(sr).first(20), si, dr, di);
    EXPECT_EQ(status, 1);

    // A file cut inside the second mode's nodes.
    const auto lines = testkit::lines_of(testkit::read_file(path));
    std::string cut;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) cut += lines[k] + "\n";
    testkit::write_file(path, cut);
    dyn::READ_COMPLEX_MODE(c, status, 2, omega, h, re, im);
    EXPECT_EQ(status, 1);
    dyn::READ_COMPLEX_EIGEN(c, 1, M, N, status, lr, li, sr, si, dr, di);
    EXPECT_EQ(status, 1);
    c.flag_a[dyn::RESULT_C_EIGN - 1] = 0;
    dyn::READ_COMPLEX_EIGEN(c, 0, M, N, status, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(status, -1);
    dyn::READ_COMPLEX_MODE(c, status, 1, omega, h, re, im);
    EXPECT_EQ(status, 1);
}

}  // namespace

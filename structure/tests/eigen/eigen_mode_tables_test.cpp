// Mode tables against closed forms: a shear building's frequencies, the
// participation-weighted modes adding up to the rigid translations, and
// omeg_d read back by the Rayleigh damping set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "structure/control/newmark_record.h"
#include "structure/eigen/dense_path.h"
#include "structure/eigen/mode_tables.h"
#include "structure/model/mass_damping.h"
#include "structure/casefiles/result_case.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

// A shear building of `floors` equal masses m on one line, story stiffness
// kx in x and ky in y; node i carries u = 2i − 1 and v = 2i. All its modes
// by the dense path (M lumped), K also in a full skyline profile.
struct Building {
    int floors = 0, n = 0;
    double m = 0.0, kx = 0.0, ky = 0.0;
    dyn::ParameterC pc;
    Array1<dyn::NodeData> nodes;
    std::vector<double> node_masses, M, lambda, vectors;
    std::vector<int32_t> diag{0};
    std::vector<int32_t> table;
};

Building building(int floors, double m, double kx, double ky)
{
    Building b;
    b.floors = floors;
    b.n = 2 * floors;
    b.m = m;
    b.kx = kx;
    b.ky = ky;
    const int n = b.n;
    b.pc.node = floors;
    b.pc.n_unknown = n;
    b.nodes.assign(floors);
    for (int i = 1; i <= floors; ++i) {
        b.nodes(i).dof(1) = 2 * i - 1;
        b.nodes(i).dof(2) = 2 * i;
        b.node_masses.push_back(m);
        b.node_masses.push_back(m);
    }
    std::vector<double> K(n * n, 0.0);
    auto add = [&](int r, int c, double v) { K[(c - 1) * n + (r - 1)] += v; };
    for (int i = 1; i <= floors; ++i)
        for (int d = 0; d < 2; ++d) {
            const double k = d == 0 ? kx : ky;
            const int u = 2 * i - 1 + d;
            add(u, u, k);   // the story below
            if (i < floors) {
                const int w = u + 2;
                add(u, u, k);
                add(w, u, -k);
                add(u, w, -k);
            }
        }
    for (int j = 1; j <= n; ++j) b.diag.push_back(b.diag.back() + j);
    b.M.assign(n, 0.0);
    dyn::ADD_NODE_MASS_VECTOR(1, b.M, b.nodes, floors, b.node_masses);
    std::vector<double> d(n), V(n * n), r(n), w1(n), w2(n), w3(n);
    b.lambda.assign(n, 0.0);
    int flag = 0, converged = 0;
    dyn::MASS_SCALE_MATRIX(Mat1<double>(K, n, n), n, b.M, d, flag);
    dyn::JACOBI_DENSE_EIGEN(Mat1<double>(K, n, n), n, b.lambda, Mat1<double>(V, n, n), r, w1, w2, w3, converged);
    dyn::MASS_SCALE_VECTORS(Mat1<double>(V, n, n), n, b.M, d, flag);
    b.vectors = V;
    b.table.assign(6 * floors, 0);
    dyn::PARTICIPATION_TABLE(b.pc, b.nodes, b.table);
    return b;
}

struct TableRun {
    std::vector<double> omega, sums;
    int status = -1;
};

TableRun table(Building& b, int s, const dyn::NewmarkRecord& nw, int omeg_flag = 0, int omeg_unit = 0)
{
    dyn::EigenRecord e;
    e.NMODE = b.n;
    TableRun t;
    t.omega.assign(b.n, 0.0);
    t.sums.assign(9 * b.floors, 0.0);
    std::vector<double> w1(b.n), w2(b.n);
    const std::vector<double> axes;
    dyn::MODE_TABLE_REAL(s, b.n, b.pc, e, b.nodes, nw, b.lambda, Mat1<double>(b.vectors, b.n, b.n), t.omega, b.M,
                         b.diag, axes, t.sums, w1, w2, 0, 0, omeg_flag, omeg_unit, b.table, t.status);
    return t;
}

TEST(ModeTables, ShearBuildingFrequenciesMatchClosedForm)
{
    Building b = building(5, 2.0, 800.0, 450.0);
    const TableRun t = table(b, 1, dyn::NewmarkRecord{});
    ASSERT_EQ(t.status, 0);
    // ω_j² = 4 k/m sin²((2j − 1) π / (2 (2N + 1))), for x and y each.
    std::vector<double> ref;
    for (double k : {b.kx, b.ky})
        for (int j = 1; j <= b.floors; ++j) {
            const double s = std::sin((2 * j - 1) * std::numbers::pi / (2.0 * (2 * b.floors + 1)));
            ref.push_back(std::sqrt(4.0 * k / b.m) * s);
        }
    std::sort(ref.begin(), ref.end());
    for (int i = 0; i < b.n; ++i) EXPECT_NEAR(t.omega[i], ref[i], 1e-10 * ref[i]);
}

TEST(ModeTables, ParticipationOfAllModesAddsUpToTheRigidTranslations)
{
    Building b = building(4, 1.5, 300.0, 700.0);
    const TableRun t = table(b, 2, dyn::NewmarkRecord{});
    ASSERT_EQ(t.status, 0);
    for (int p = 0; p < b.floors; ++p) {
        SCOPED_TRACE(p + 1);
        const double* c = t.sums.data() + 9 * p;   // (d, k) at 3(k−1) + d − 1
        EXPECT_NEAR(c[0], 1.0, 1e-12);             // u from x
        EXPECT_NEAR(c[1], 0.0, 1e-12);             // v from x
        EXPECT_NEAR(c[3], 0.0, 1e-12);             // u from y
        EXPECT_NEAR(c[4], 1.0, 1e-12);             // v from y
        EXPECT_EQ(c[2], 0.0);                      // w has no unknown
        for (int k = 6; k < 9; ++k) EXPECT_EQ(c[k], 0.0);   // no up-down freedom
    }
}

TEST(ModeTables, OmegReadBackByRayleighDampingReproducesTheRatios)
{
    const testkit::TempDir dir;
    const std::string path = dir.file("omeg_d");
    Building b = building(3, 1.0, 500.0, 200.0);
    dyn::NewmarkRecord nw;
    nw.n_damp_type = 3;
    nw.n_damp_1 = 1;
    nw.n_damp_2 = 4;
    nw.alf1_1 = 0.02;
    nw.alf1_2 = 0.05;
    nw.alf2_1 = 0.03;
    nw.alf2_2 = 0.04;
    recio::open(18, path, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    ASSERT_EQ(table(b, 1, nw, 1, 18).status, 0);
    const TableRun t = table(b, 2, nw, 1, 18);
    recio::close(18);

    recio::open(5, path, {recio::Status::Old, recio::Form::Formatted, recio::Access::Read, false});
    dyn::NewmarkRecord set = nw;
    int error = -1;
    dyn::SET_RAYLEIGH_DAMPING(set, error);
    recio::close(5);
    ASSERT_EQ(error, 0);
    auto ratio = [](double a, double k, double w) { return a / (2.0 * w) + k * w / 2.0; };
    const double w1 = t.omega[0], w2 = t.omega[3];
    EXPECT_NEAR(ratio(set.alf1_1, set.alf1_2, w1), 0.02, 1e-6);
    EXPECT_NEAR(ratio(set.alf1_1, set.alf1_2, w2), 0.05, 1e-6);
    EXPECT_NEAR(ratio(set.alf2_1, set.alf2_2, w1), 0.03, 1e-6);
    EXPECT_NEAR(ratio(set.alf2_1, set.alf2_2, w2), 0.04, 1e-6);
}

TEST(ModeTables, RefusalsWriteNothing)
{
    const testkit::TempDir dir;
    struct Case { int damp_type, damp_1, damp_2; double first_lambda; int status; };
    const Case cases[] = {
        {3, 1, 7, 0.0, dyn::MODE_TABLE_DAMP_MODE},    // six modes computed
        {1, 0, 0, 0.0, dyn::MODE_TABLE_DAMP_MODE},
        {4, 0, 99, 0.0, dyn::MODE_TABLE_OK},          // a table type uses no reference mode
        {0, 0, 0, -1.0, dyn::MODE_TABLE_NEGATIVE},    // not positive definite: no NaN written
    };
    for (const Case& c : cases) {
        Building b = building(3, 1.0, 500.0, 200.0);
        if (c.first_lambda < 0.0) b.lambda[0] = c.first_lambda;
        dyn::NewmarkRecord nw;
        nw.n_damp_type = c.damp_type;
        nw.n_damp_1 = c.damp_1;
        nw.n_damp_2 = c.damp_2;
        const std::string path = dir.file("omeg_d");
        recio::open(18, path, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
        EXPECT_EQ(table(b, 1, nw, 1, 18).status, c.status);
        recio::close(18);
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.empty(), c.status != 0);
        EXPECT_EQ(text.find("NaN"), std::string::npos);
    }
}

// omeg_d and mode_d as the presenter reads them back: the frequency table
// (f = ω/2π, T, h or the participation factors), a mode's ω and shape, and
// selected shapes at unit length, against the table's own ω and the vectors
// it normalised.
struct WrittenModes {
    testkit::TempDir dir;
    Building b = building(3, 1.0, 500.0, 200.0);
    TableRun t;
    dyn::ResultCase c;
    WrittenModes()
    {
        recio::open(18, dir.file("omeg_d"), {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
        recio::open(19, dir.file("mode_d"), {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
        dyn::EigenRecord e;
        e.NMODE = b.n;
        t.omega.assign(std::size_t(b.n), 0.0);
        t.sums.assign(9 * std::size_t(b.floors), 0.0);
        std::vector<double> w1(std::size_t(b.n)), w2(std::size_t(b.n));
        const std::vector<double> axes;
        dyn::MODE_TABLE_REAL(1, b.n, b.pc, e, b.nodes, dyn::NewmarkRecord{}, b.lambda,
                             Mat1<double>(b.vectors, b.n, b.n), t.omega, b.M, b.diag, axes, t.sums, w1, w2, 1, 19, 1,
                             18, b.table, t.status);
        recio::close(18);
        recio::close(19);
        c.set(dyn::RESULT_OMEG_D, dir.file("omeg_d"));
        c.set(dyn::RESULT_MODE_D, dir.file("mode_d"));
    }
    // Mode i's (u, v, w) at every node, as normalised by the table.
    std::vector<double> shape(int i) const
    {
        std::vector<double> v;
        for (int p = 1; p <= b.floors; ++p) {
            v.push_back(b.vectors[std::size_t((i - 1) * b.n + 2 * p - 2)]);
            v.push_back(b.vectors[std::size_t((i - 1) * b.n + 2 * p - 1)]);
            v.push_back(0.0);
        }
        return v;
    }
};

TEST(ModeTables, PresenterReadsTheFrequencyTableAndShapes)
{
    WrittenModes w;
    ASSERT_EQ(w.t.status, 0);
    int count = 0;
    dyn::READ_MODE_COUNT(w.c, count);
    EXPECT_EQ(count, 6);
    std::vector<float> table(5 * 6, -1.0f), ext(6, -1.0f);
    int status = -1;
    dyn::READ_MODE_TABLE(w.c, table, 6, status, 0, ext);
    ASSERT_EQ(status, 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(table[std::size_t(i)], w.t.omega[std::size_t(i)] / (2 * std::numbers::pi), 1e-6 * w.t.omega[std::size_t(i)]);
        EXPECT_NEAR(table[std::size_t(6 + i)], 2 * std::numbers::pi / w.t.omega[std::size_t(i)], 1e-5);
    }
    EXPECT_FLOAT_EQ(ext[0], table[5]);   // the highest frequency
    dyn::READ_MODE_TABLE(w.c, table, 6, status, 1, ext);
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(ext[4], *std::max_element(table.begin() + 18, table.begin() + 24));
    EXPECT_GE(ext[3], ext[0]);
    // With their signs: the last table's rows as the file holds them, read
    // here from its last six lines (mode, ω, T, h, βx, βy, βz).
    const std::vector<float> magnitudes(table.begin(), table.end());
    dyn::READ_MODE_TABLE(w.c, table, 6, status, 2, ext);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(w.c.path(dyn::RESULT_OMEG_D)));
    ASSERT_GE(lines.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        std::istringstream row(lines[lines.size() - 6 + std::size_t(i)]);
        double mode, omega, period, damping;
        std::array<double, 3> beta{};
        row >> mode >> omega >> period >> damping >> beta[0] >> beta[1] >> beta[2];
        for (int d = 0; d < 3; ++d) {
            const float got = table[std::size_t(6 * d + i)];
            EXPECT_NEAR(got, beta[std::size_t(d)], 1e-6 * (1.0 + std::abs(beta[std::size_t(d)])));
            EXPECT_EQ(std::abs(got), magnitudes[std::size_t(6 * d + i)]);
        }
        EXPECT_FLOAT_EQ(table[std::size_t(24 + i)], magnitudes[std::size_t(24 + i)]);   // the periods
    }
    EXPECT_FLOAT_EQ(ext[3], std::max({ext[0], ext[1], ext[2]}));
    dyn::READ_MODE_TABLE(w.c, table, 0, status, 0, ext);
    EXPECT_EQ(status, 1);
    dyn::READ_MODE_TABLE(w.c, table, 7, status, 0, ext);   // six rows on file
    EXPECT_EQ(status, -1);

    std::vector<float> shape(9, -1.0f);
    float omega = 0.0f;
    dyn::READ_MODE_SHAPE(w.c, shape, 3, omega, 2, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(omega, w.t.omega[1], 1e-6 * w.t.omega[1]);
    const auto ref = w.shape(2);
    for (std::size_t k = 0; k < 9; ++k) EXPECT_NEAR(shape[k], ref[k], 1e-5) << k;
    for (int mode : {0, 7}) {
        dyn::READ_MODE_SHAPE(w.c, shape, 3, omega, mode, status);
        EXPECT_EQ(status, 1) << mode;
    }

    // Modes 3 and 1 into slots 1 and 2, each of unit length.
    std::vector<float> shapes(18, -1.0f);
    const std::vector<int32_t> selected{3, 1};
    dyn::READ_SELECTED_MODE_SHAPES(w.c, 2, selected, shapes, status, 3);
    ASSERT_EQ(status, 0);
    for (int j = 0; j < 2; ++j) {
        const auto r = w.shape(selected[std::size_t(j)]);
        double norm = 0.0;
        for (double x : r) norm += x * x;
        for (std::size_t k = 0; k < 9; ++k) EXPECT_NEAR(shapes[9 * std::size_t(j) + k], r[k] / std::sqrt(norm), 2e-5);
    }
    const std::vector<int32_t> missing{7, 1};
    dyn::READ_SELECTED_MODE_SHAPES(w.c, 2, missing, shapes, status, 3);
    EXPECT_EQ(status, 2);
    dyn::ResultCase no_modes = w.c;
    no_modes.flag_a[dyn::RESULT_MODE_D - 1] = 0;
    dyn::READ_SELECTED_MODE_SHAPES(no_modes, 2, selected, shapes, status, 3);
    EXPECT_EQ(status, 1);
}

// An eigenvalue run writes a table per stage to omeg_d and each stage's
// shapes to mode_d, the first stage's first: the readers take the last
// table, the second stage's, and a mode's shape from that stage's block, so
// that shape and frequency are of one stage; the table count says which.
TEST(ModeTables, ShapesAreOfTheStageWhoseFrequencyIsRead)
{
    testkit::TempDir dir;
    testkit::write_file(dir.file("omeg_d"),
                        "     1     2\n heading\n"
                        "    1  0.1E+02  0.6E+00  0.2E-01  0.5E+00  0.1E+00  0.0E+00\n"
                        "     1     2\n heading\n"
                        "    1  0.9E+01  0.7E+00  0.3E-01  0.4E+00  0.2E+00  0.0E+00\n");
    // Stage 1 moves node 1 along x, stage 2 node 2 along y.
    testkit::write_file(dir.file("mode_d"),
                        "     ***** MODE  1 *****\n"
                        "    1   1.00000   0.00000   0.00000   0.00000   0.00000   0.00000\n"
                        "    2   0.50000   0.00000   0.00000   0.00000   0.00000   0.00000\n"
                        "     ***** MODE  1 *****\n"
                        "    1   0.00000   0.25000   0.00000   0.00000   0.00000   0.00000\n"
                        "    2   0.00000   1.00000   0.00000   0.00000   0.00000   0.00000\n");
    dyn::ResultCase c;
    c.set(dyn::RESULT_OMEG_D, dir.file("omeg_d"));
    c.set(dyn::RESULT_MODE_D, dir.file("mode_d"));
    int tables = 0;
    dyn::READ_MODE_TABLE_COUNT(c, tables);
    EXPECT_EQ(tables, 2);
    std::vector<float> shape(6, -1.0f);
    float omega = 0.0f;
    int status = -1;
    dyn::READ_MODE_SHAPE(c, shape, 2, omega, 1, status);
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(omega, 9.0f);   // the second table's
    EXPECT_EQ(shape, (std::vector<float>{0.0f, 0.25f, 0.0f, 0.0f, 1.0f, 0.0f}));
    std::vector<float> unit(6, -1.0f);
    const std::vector<int32_t> selected{1};
    dyn::READ_SELECTED_MODE_SHAPES(c, 1, selected, unit, status, 2);
    ASSERT_EQ(status, 0);
    const float n = std::sqrt(0.25f * 0.25f + 1.0f);   // the second block's length
    EXPECT_NEAR(unit[1], 0.25f / n, 1e-6f);
    EXPECT_NEAR(unit[4], 1.0f / n, 1e-6f);
    EXPECT_EQ(unit[0], 0.0f);
    // The first table, asked for by its number.
    std::vector<float> table(5, 0.0f), extremes(6, 0.0f);
    dyn::READ_MODE_TABLE(c, table, 1, status, 2, extremes, nullptr, 1);
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(table[0], 0.5f);   // βx of stage 1
    dyn::READ_MODE_TABLE(c, table, 1, status, 2, extremes, nullptr, 3);
    EXPECT_EQ(status, -1);   // no third table
    // A file of one table (a single stage) reads its only block.
    testkit::write_file(dir.file("omeg_d"), "     1     2\n heading\n"
                                            "    1  0.1E+02  0.6E+00  0.2E-01  0.5E+00  0.1E+00  0.0E+00\n");
    dyn::READ_MODE_SHAPE(c, shape, 2, omega, 1, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(shape, (std::vector<float>{1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f}));
}

// Two mid-course tables in T_Eign: the scan lists both labels, a read takes
// a mode's ω and translations of the block asked for; a mode the block lacks
// and a file cut short both fail.

TEST(ModeTables, ParticipationFactorsKeepTheirSignsWhenAskedFor)
{
    // Two tables, as a run with two damping stages writes them; the last is
    // read. Mode 2 moves against x, mode 1 against z.
    testkit::TempDir dir;
    testkit::write_file(dir.file("omeg_d"),
                        "     2     3\n heading\n"
                        "    1  0.1E+02  0.6E+00  0.2E-01  0.5E+00  0.1E+00 -0.3E+00\n"
                        "    2  0.2E+02  0.3E+00  0.2E-01 -0.7E+00  0.2E+00  0.4E+00\n"
                        "     2     3\n heading\n"
                        "    1  0.9E+01  0.7E+00  0.3E-01  0.5E+00  0.1E+00 -0.3E+00\n"
                        "    2  0.1E+02  0.6E+00  0.3E-01 -0.7E+00  0.2E+00  0.4E+00\n");
    dyn::ResultCase c;
    c.set(dyn::RESULT_OMEG_D, dir.file("omeg_d"));
    struct Case { int participation; std::vector<float> betas; };
    const Case cases[] = {
        {2, {0.5f, -0.7f, 0.1f, 0.2f, -0.3f, 0.4f}},
        {1, {0.5f, 0.7f, 0.1f, 0.2f, 0.3f, 0.4f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.participation);
        std::vector<float> table(10, -1.0f), ext(6, -1.0f);
        int status = -1;
        dyn::READ_MODE_TABLE(c, table, 2, status, k.participation, ext);
        ASSERT_EQ(status, 0);
        for (std::size_t q = 0; q < 6; ++q) EXPECT_FLOAT_EQ(table[q], k.betas[q]);
        EXPECT_FLOAT_EQ(table[8], 0.7f);   // mode 1's period, last table
        EXPECT_FLOAT_EQ(ext[0], 0.7f);     // the largest |βx|
        EXPECT_FLOAT_EQ(ext[2], 0.4f);
        EXPECT_FLOAT_EQ(ext[3], 0.7f);
    }
}
TEST(ModeTables, MidcourseBlocksScanAndRead)
{
    const testkit::TempDir dir;
    Building b = building(2, 1.0, 400.0, 100.0);
    dyn::EigenRecord e;
    e.NMODE = b.n;
    std::vector<double> omega(std::size_t(b.n)), w1(std::size_t(b.n)), w2(std::size_t(b.n));
    const std::string path = dir.file("T_Eign");
    recio::open(21, path, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    for (double time : {1.5, 3.25}) {
        dyn::MidcourseHeading heading;
        heading.time = time;
        dyn::MODE_TABLE_MIDCOURSE_AT(b.n, b.pc, e, b.nodes, b.lambda, Mat1<double>(b.vectors, b.n, b.n), omega, b.M,
                                     b.diag, {}, w1, w2, 1, 21, b.table, heading);
    }
    recio::close(21);
    dyn::ResultCase c;
    c.set(dyn::RESULT_T_EIGN, path);
    int status = -1, blocks = 0;
    float frequency = 0.0f;
    std::string labels;
    std::vector<float> shape(6, -1.0f);
    dyn::READ_TRANS_EIGEN(c, status, 0, blocks, 0, frequency, shape, labels);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(blocks, 2);
    ASSERT_EQ(labels.size(), 50u * 22u);
    EXPECT_EQ(labels.substr(0, 22), recio::format("(A,F12.3)", "解析時刻：", 1.5));
    EXPECT_EQ(labels.substr(22, 22), recio::format("(A,F12.3)", "解析時刻：", 3.25));
    EXPECT_EQ(labels.substr(44), std::string(48 * 22, ' '));

    int mode = 3;
    dyn::READ_TRANS_EIGEN(c, status, 1, mode, 2, frequency, shape, labels);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(frequency, omega[2], 1e-3);   // three decimals on file
    for (int p = 0; p < 2; ++p) {
        EXPECT_NEAR(shape[std::size_t(3 * p)], b.vectors[std::size_t(2 * b.n + 2 * p)], 1e-5);
        EXPECT_NEAR(shape[std::size_t(3 * p + 1)], b.vectors[std::size_t(2 * b.n + 2 * p + 1)], 1e-5);
    }
    mode = 5;   // four modes per block
    dyn::READ_TRANS_EIGEN(c, status, 1, mode, 1, frequency, shape, labels);
    EXPECT_EQ(status, 1);
    mode = 1;
    dyn::READ_TRANS_EIGEN(c, status, 1, mode, 3, frequency, shape, labels);   // two blocks only
    EXPECT_EQ(status, 1);
    const std::string whole = testkit::read_file(path);
    testkit::write_file(path, whole.substr(0, whole.size() - 95));
    mode = 4;
    dyn::READ_TRANS_EIGEN(c, status, 1, mode, 2, frequency, shape, labels);
    EXPECT_EQ(status, 1);
}

}  // namespace

// Mode tables against closed forms: a shear building's frequencies, the
// participation-weighted modes adding up to the rigid translations, and
// omeg_d read back by the Rayleigh damping set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "structure/control/newmark_record.h"
#include "structure/eigen/dense_path.h"
#include "structure/eigen/mode_tables.h"
#include "structure/model/mass_damping.h"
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

}  // namespace

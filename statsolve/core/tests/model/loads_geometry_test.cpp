#include "statsolve/core/model/loads_geometry.h"

#include <cmath>
#include <random>

#include "structure/setup/member_geometry.h"
#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

struct LoadsGeometry : StatTest {};

// The angles of the members along the global axes are exact multiples of
// 90 (degrees in double precision: no constant of π short of its double
// leaves 90 a hair below itself); a diagonal one is 45 to the double.
TEST_F(LoadsGeometry, DirectionAnglesAreExactAlongTheGlobalAxes)
{
    struct Row { double dx, dy, dz, elevation, azimuth; };
    const Row rows[] = {
        {1, 0, 0, 0, 0},   {-1, 0, 0, 0, 180}, {0, 1, 0, 0, 90},  {0, 0, 1, -90, 0}, {0, 0, -1, 90, 0},
        {0, -1, 0, 0, -90}, {1, 0, 1, -45, 0}, {1, 1, 0, 0, 45}, {-2, 0, -2, 45, 180},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dx << " " << r.dy << " " << r.dz);
        double e = 7, a = 7;
        statsolve::MEMBER_DIRECTION_ANGLES_STATIC(r.dx, r.dy, r.dz, e, a);
        EXPECT_DOUBLE_EQ(e, r.elevation);
        EXPECT_DOUBLE_EQ(a, r.azimuth);
        if (r.elevation == 0.0 || std::abs(r.elevation) == 90.0) {
            EXPECT_EQ(e, r.elevation);
        }
        if (std::fmod(r.azimuth, 90.0) == 0.0) {
            EXPECT_EQ(a, r.azimuth);
        }
    }
}

TEST_F(LoadsGeometry, MemberAlongXHasIdentityAxesAndEndsWithoutSystemsCopyThem)
{
    Array1<dyn::NodeData> nodes(2);
    nodes(2).x = 500.0;
    Array1<dyn::MemberData> members(1);
    members(1).node_i = 1;
    members(1).node_j = 2;
    statsolve::ParameterRecord p;
    p.node = 2;
    p.memb = 1;
    std::vector<double> axes(9, 7.0), ends(18, 7.0), node_axes(9, 0.0);
    statsolve::SET_MEMBER_AXES_STATIC(Vec1<double>(axes), p, nodes, members);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(axes[static_cast<std::size_t>(k)], identity[k], 1e-12) << k;
    statsolve::MEMBER_END_AXES_STATIC(Vec1<double>(ends), Vec1<const double>(axes), Vec1<const double>(node_axes), p,
                                      members);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(ends[static_cast<std::size_t>(k)], axes[static_cast<std::size_t>(k)]);
        EXPECT_EQ(ends[static_cast<std::size_t>(9 + k)], axes[static_cast<std::size_t>(k)]);
    }
}

TEST_F(LoadsGeometry, SkylineHeightsMatchABruteForceCount)
{
    std::mt19937 rng(7);
    for (int trial = 0; trial < 20; ++trial) {
        const int n = 1 + static_cast<int>(rng() % 40);
        const int memb = 1 + static_cast<int>(rng() % 15);
        Array1<dyn::MemberData> members(static_cast<std::size_t>(memb));
        for (int m = 1; m <= memb; ++m)
            for (int s = 1; s <= 12; ++s) {
                const int r = static_cast<int>(rng() % static_cast<unsigned>(n + 1));   // 0: restrained
                members(m).end_unknown(s) = (rng() % 4 == 0) ? -r : r;
            }
        statsolve::ParameterRecord p;
        p.n_unknown = n;
        p.memb = memb;
        std::vector<std::int32_t> diag(static_cast<std::size_t>(n) + 1, -1);
        statsolve::SKYLINE_STATISTICS_STATIC(diag, p, members);
        // Brute force: column k reaches from the smallest equation any
        // member couples with k down to the diagonal.
        std::vector<int> top(static_cast<std::size_t>(n) + 1);
        for (int k = 1; k <= n; ++k) top[static_cast<std::size_t>(k)] = k;
        for (int m = 1; m <= memb; ++m)
            for (int a = 1; a <= 12; ++a)
                for (int b = 1; b <= 12; ++b) {
                    const int i = std::abs(members(m).end_unknown(a)), j = std::abs(members(m).end_unknown(b));
                    if (i == 0 || j == 0 || j > i) continue;
                    top[static_cast<std::size_t>(i)] = std::min(top[static_cast<std::size_t>(i)], j);
                }
        int sum = 0;
        ASSERT_EQ(diag[0], 0);
        for (int k = 1; k <= n; ++k) {
            sum += k - top[static_cast<std::size_t>(k)] + 1;
            ASSERT_EQ(diag[static_cast<std::size_t>(k)], sum) << "trial " << trial << " column " << k;
        }
        EXPECT_EQ(p.n_skyline, sum);
        EXPECT_EQ(p.mean_half_band, sum / n);
    }
}

TEST_F(LoadsGeometry, SkylineOfAChainAndOfNoUnknowns)
{
    const int n = 6;
    Array1<dyn::MemberData> members(n - 1);
    for (int m = 1; m < n; ++m) {
        members(m).end_unknown(1) = m;
        members(m).end_unknown(7) = m + 1;
    }
    statsolve::ParameterRecord p;
    p.n_unknown = n;
    p.memb = n - 1;
    std::vector<std::int32_t> diag(n + 1);
    LogCapture log(scratch());
    statsolve::SKYLINE_STATISTICS_STATIC(diag, p, members);
    EXPECT_EQ(p.n_skyline, 2 * n - 1);
    EXPECT_EQ(log.text(), "\n" + std::string(33, '-') + "\nスカイライン行列の情報\n" + list_line("未知数：", 6) +
                              list_line("全項数：", 11) + list_line("平均幅：", 1));

    statsolve::ParameterRecord none;
    none.memb = n - 1;
    std::vector<std::int32_t> d0(1, 5);
    for (int m = 1; m < n; ++m) members(m).end_unknown.fill(0);
    statsolve::SKYLINE_STATISTICS_STATIC(d0, none, members);
    EXPECT_EQ(none.mean_half_band, 0);   // no division by zero unknowns
    EXPECT_EQ(none.n_skyline, 0);
}

TEST_F(LoadsGeometry, PointLoadVectorThroughRigidFloorsAndLocalAxes)
{
    // Node 1: master of a floor; node 2: its slave 100 cm east; node 3: a
    // local system turned 90 degrees about z; node 4: restrained.
    Array1<dyn::NodeData> nodes(4);
    for (int f = 1; f <= 6; ++f) nodes(1).dof(f) = f;
    nodes(2).floor_group = 1;
    nodes(2).floor_offset(1) = 0.0;     // y_master - y_node
    nodes(2).floor_offset(2) = 100.0;   // x_node - x_master
    const int slave[6] = {1, 2, 7, 8, 9, 6};
    for (int f = 1; f <= 6; ++f) nodes(2).dof(f) = slave[f - 1];
    for (int f = 1; f <= 6; ++f) nodes(3).dof(f) = 9 + f;
    nodes(3).local_system = 1;
    // Columns of Q: local x along global y, local y along -x, local z along z.
    const std::vector<double> node_axes = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    statsolve::ParameterRecord p;
    p.node = 4;
    p.n_unknown = 15;
    statsolve::ControlRecord c;
    c.load_point(1) = 0;   // only the second case is active
    c.load_point(2) = 1;
    dyn::LoadPointTable table;
    table.assign(4);
    table(1, 1, 1) = 99.0;   // inactive case: never assembled
    table(2, 2, 2) = 1.0;    // Fy on the slave
    table(2, 1, 3) = 2.0;    // Fx on the node with its own axes
    table(2, 1, 4) = 5.0;    // restrained: dropped
    std::vector<double> load(45, 3.0);
    statsolve::PSEUDO_STATIC_LOAD_STATIC(table, p, c, nodes, Vec1<double>(load), Vec1<const double>(node_axes));
    auto at = [&](int e, int cs) { return load[static_cast<std::size_t>(3 * (e - 1) + cs - 1)]; };
    EXPECT_EQ(at(2, 2), 1.0);      // Fy reaches the master's y equation
    EXPECT_EQ(at(6, 2), 100.0);    // and its moment about the master's z axis
    // Lᵀ F with F = (2, 0, 0): local (0, -2, 0).
    EXPECT_NEAR(at(10, 2), 0.0, 1e-15);
    EXPECT_NEAR(at(11, 2), -2.0, 1e-15);
    double others = 0.0;
    for (int e = 1; e <= 15; ++e) {
        others += std::abs(at(e, 1)) + std::abs(at(e, 3));
        if (e != 2 && e != 6 && e != 11) others += std::abs(at(e, 2));
    }
    EXPECT_EQ(others, 0.0);
}

TEST_F(LoadsGeometry, MassesAreWeightsOverGravityAndNodesAreChecked)
{
    struct Row { std::string file; int code; double m1_of_2; };
    const Row rows[] = {
        {"2\n2 980.0 1960.0\n2 1960.0 0.0\n", 0, 2.0},   // the second record wins
        {"1\n5 980.0 0.0\n", 1, 0.0},
        {"2\n2 980.0 0.0\n", 1, 1.0},
    };
    for (const Row& r : rows) {
        const fs::path dir = scratch();
        write_file(dir / "m.dat", r.file);
        recio::OpenOptions o;
        o.status = recio::Status::Old;
        o.access = recio::Access::Read;
        recio::open(5, (dir / "m.dat").string(), o);
        Array1<dyn::NodeData> nodes(2);
        statsolve::ParameterRecord p;
        p.node = 2;
        int code = -1;
        statsolve::GET_MASS_STATIC(code, nodes.view(), p);
        recio::close(5);
        EXPECT_EQ(code, r.code) << r.file;
        EXPECT_DOUBLE_EQ(nodes(2).node_mass(1), r.m1_of_2) << r.file;
    }
}

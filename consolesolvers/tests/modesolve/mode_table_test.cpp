// The mode tables: participation factors against the unit excitation that
// all modes together must give.
#include <gtest/gtest.h>

#include <cmath>

#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/modesolve/block_iteration.h"
#include "consolesolvers/modesolve/eigen_assembly.h"
#include "consolesolvers/modesolve/full_jacobi.h"
#include "consolesolvers/modesolve/mode_table.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "consolesolvers/tests/test_support.h"

using contest::block_iteration;
using contest::dense_mass;
using contest::m_inner;

// Participation: over all modes, Σ β_d φ is the unit excitation in
// direction d (1 in d, 0 across) at every node.
TEST(ModeCheck, ParticipationOverAllModesGivesTheUnitExcitation)
{
    const contest::Model m = contest::frame(1, 1, 3, 1.0, true, 3);
    const int n = m.parameter.n_unknown;
    std::vector<double> F(static_cast<std::size_t>(n) * n, 0.0);
    con::ASSEMBLE_DENSE_STIFFNESS_CON(Mat1<double>(F, n, n), n, m.members, m.parameter.n_member, m.stiffness);
    const std::vector<double> M = contest::diagonal_mass(m, 1);
    std::vector<double> s(n), d(n), V(static_cast<std::size_t>(n) * n), res(n), b(n), z(n), w(n), omega(n);
    int flag = 0;
    con::SCALE_BY_MASS_CON(Mat1<double>(F, n, n), n, M, s, flag);
    con::FULL_JACOBI_CON(Mat1<double>(F, n, n), n, d, Mat1<double>(V, n, n), res, b, z, w);
    con::BACK_TRANSFORM_MODES_CON(Mat1<double>(V, n, n), n, M, s, flag);

    con::EigenRecord eigen;
    eigen.NMODE = n;
    con::NewmarkRecord newmark;
    newmark.n_damp_type = 3;
    newmark.n_damp_1 = 1;
    newmark.n_damp_2 = 3;
    newmark.bet1_1 = 0.02;
    newmark.bet1_2 = 0.05;
    std::vector<double> sums(9 * static_cast<std::size_t>(m.parameter.n_point)), w1(n), w2(n);
    std::vector<con::ModeResult> results;
    con::MODE_CHECK_CON(1, n, m.parameter, eigen, m.nodes, newmark, d, Mat1<double>(V, n, n), omega, M,
                        m.local_systems, sums, w1, w2, 0, 0, 0, 0, &results);
    for (int node = 1; node <= m.parameter.n_point; ++node) {
        if (m.nodes(node).dof[0] == 0) continue;   // the fixed base
        for (int dir = 1; dir <= 3; ++dir)
            for (int c = 1; c <= 3; ++c)
                EXPECT_NEAR(con::node_sum(sums, node, dir, c), dir == c ? 1.0 : 0.0, 1e-9)
                    << "node " << node << " direction " << dir << " component " << c;
    }
    // Rayleigh damping reproduces the two target ratios at its two modes.
    EXPECT_NEAR(results[0].damping, 0.02, 1e-12);
    EXPECT_NEAR(results[2].damping, 0.05, 1e-12);
    EXPECT_NEAR(results[1].period, 6.2831853 / std::sqrt(d[1]), 1e-12);
}

// One axial unknown: node 2 of a single member, fixed at node 1, moving along x.
static contest::Model single_unknown_model()
{
    contest::Model m;
    auto& p = m.parameter;
    p.n_point = 2;
    p.n_element = 1;
    p.n_member = 1;
    m.nodes.assign(2);
    m.elements.assign(1);
    m.members.assign(1);
    m.nodes(2).x = 300.0;
    m.nodes(1).dof = {-1, -1, -1, -1, -1, -1};
    m.nodes(2).dof = {0, -1, -1, -1, -1, -1};
    m.nodes(2).node_mass = {2.0, 2.0};
    m.elements(1) = con::ElementData{1, 20500.0, 7900.0, 10.0, 1.0, 1.0, 1.0};
    m.members(1) = con::MemberData{};
    m.members(1).node_i = 1;
    m.members(1).node_j = 2;
    m.members(1).element = 1;
    m.members(1).M_TYPE = 1;
    contest::finish(m);
    return m;
}

TEST(ModeTable, SingleUnknownHasFullParticipation)
{
    contest::Model m = single_unknown_model();
    const auto& p = m.parameter;
    ASSERT_EQ(p.n_unknown, 1);
    std::vector<double> lambda{20500.0 * 10.0 / 300.0 / 2.0}, V{-0.25}, omega(1), M{2.0};
    std::vector<double> sums(18), w1(1), w2(1);
    con::EigenRecord eigen;
    eigen.NMODE = 1;
    std::vector<con::ModeResult> results;
    con::MODE_TABLE_CON(1, 1, p, eigen, m.nodes, con::NewmarkRecord{}, lambda, Mat1<double>(V, 1, 1), omega, M,
                        m.D, m.local_systems, sums, w1, w2, 0, 0, 0, 0, &results);
    EXPECT_DOUBLE_EQ(V[0], -1.0);   // largest component -1, sign kept
    EXPECT_NEAR(results[0].beta[0], -1.0, 1e-15);
    EXPECT_EQ(results[0].beta[1], 0.0);
    EXPECT_NEAR(con::node_sum(sums, 2, 1, 1), 1.0, 1e-15);
    EXPECT_NEAR(omega[0], std::sqrt(lambda[0]), 1e-12);
}

// The frequency table opens with the mode count and the structure's node
// count (2I6), which the design tools size their node arrays by; its mode
// record reads back list-directed with omega = sqrt(lambda), T = 2 pi / omega.
TEST(ModeTable, FrequencyTableHeadsWithModeAndNodeCounts)
{
    contest::Model m = single_unknown_model();
    const auto& p = m.parameter;
    ASSERT_EQ(p.n_point, 2);
    std::vector<double> lambda{20500.0 * 10.0 / 300.0 / 2.0}, V{-0.25}, omega(1), M{2.0};
    std::vector<double> sums(18), w1(1), w2(1);
    con::EigenRecord eigen;
    eigen.NMODE = 1;
    const std::string log = (testkit::scratch() / "EOUTPUT").string();
    const std::string omeg = (testkit::scratch() / "omeg_d").string();
    const recio::OpenOptions write{recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false};
    recio::open(76, log, write);
    recio::open(18, omeg, write);
    con::MODE_TABLE_CON(1, 1, p, eigen, m.nodes, con::NewmarkRecord{}, lambda, Mat1<double>(V, 1, 1), omega, M,
                        m.D, m.local_systems, sums, w1, w2, 0, 0, 1, 18, nullptr);
    recio::close(18);
    recio::close(76);
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(omeg));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "     1     2");
    int32_t modes = 0, nodes = 0;
    ASSERT_TRUE(recio::try_read_string(lines[0], "(2I6)", modes, nodes).ok());
    EXPECT_EQ(modes, 1);
    EXPECT_EQ(nodes, 2);
    int32_t mode = 0;
    float w = 0, T = 0, h = 0, bx = 0, by = 0, bz = 0;
    ASSERT_TRUE(recio::try_read_string(lines[2], "*", mode, w, T, h, bx, by, bz).ok());
    EXPECT_EQ(mode, 1);
    EXPECT_NEAR(w, std::sqrt(lambda[0]), 1e-4);
    EXPECT_NEAR(T, 6.2831853 / std::sqrt(lambda[0]), 1e-6);
}

// With member masses the mass matrix couples a node with axes of its own to
// its neighbours; the participation sums over all modes must still give the
// unit excitation in global axes at every free node.
TEST(ModeTable, ParticipationWithMemberMassesAndNodeAxesGivesTheUnitExcitation)
{
    const contest::Model m = contest::frame(1, 1, 2, 1.0, false, 3);
    ASSERT_EQ(m.parameter.n_local_coord, 3);
    const int n = m.parameter.n_unknown;
    const std::vector<double> M = contest::mass_store(m, 1, 1);   // rotary inertia: M is definite
    std::vector<double> lambda, V;
    ASSERT_TRUE(contest::lapack_dsygv(n, contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n),
                                      contest::dense_from_skyline(M, m.D, n), lambda, V));
    con::EigenRecord eigen;
    eigen.NMODE = n;
    eigen.load_memb_mass = 1;
    std::vector<double> omega(n), sums(9 * static_cast<std::size_t>(m.parameter.n_point)), w1(n), w2(n);
    std::vector<con::ModeResult> results;
    con::MODE_TABLE_CON(1, n, m.parameter, eigen, m.nodes, con::NewmarkRecord{}, lambda, Mat1<double>(V, n, n), omega,
                        M, m.D, m.local_systems, sums, w1, w2, 0, 0, 0, 0, &results);
    // Dense reference: beta_d = phiᵀ M r_d / phiᵀ M phi, where the unit ground
    // motion r_d along global axis d reads Rᵀ e_d at a node with axes of its
    // own (global = R local) and e_d elsewhere.
    const std::vector<double> Md = contest::dense_from_skyline(M, m.D, n);
    for (int d = 0; d < 3; ++d) {
        std::vector<double> r(static_cast<std::size_t>(n), 0.0);
        for (int node = 1; node <= m.parameter.n_point; ++node) {
            const con::NodeData& nd = m.nodes(node);
            for (int c = 0; c < 3; ++c) {
                const int u = nd.dof[static_cast<std::size_t>(c)];
                if (u <= 0) continue;
                r[static_cast<std::size_t>(u - 1)] =
                    nd.local_coord != 0 ? con::mat3(m.local_systems, nd.local_coord)(d + 1, c + 1) : (c == d ? 1.0 : 0.0);
            }
        }
        for (int k = 0; k < n; ++k) {
            const double* phi = V.data() + static_cast<std::size_t>(k) * n;
            const double ref = m_inner(Md, n, phi, r.data()) / m_inner(Md, n, phi, phi);
            EXPECT_NEAR(results[static_cast<std::size_t>(k)].beta[static_cast<std::size_t>(d)], ref,
                        1e-9 * (1.0 + std::abs(ref)))
                << "mode " << k + 1 << " direction " << d + 1;
        }
    }
    for (int node = 1; node <= m.parameter.n_point; ++node) {
        if (m.nodes(node).dof[0] == 0) continue;   // the fixed base
        for (int dir = 1; dir <= 3; ++dir)
            for (int c = 1; c <= 3; ++c)
                EXPECT_NEAR(con::node_sum(sums, node, dir, c), dir == c ? 1.0 : 0.0, 1e-8)
                    << "node " << node << " direction " << dir << " component " << c;
    }
}

// A rigid floor: the x and y translations of every top node are tied to
// those of the first, so four nodes share two unknowns. The unit ground
// motion moves each shared unknown by 1 (not by 1 per node that shares it),
// so the x mode has β = 1 and every floor node's completeness row is the
// unit excitation.
TEST(ModeCheck, TiedTranslationsCountOnceInTheParticipation)
{
    contest::Model m;
    auto& p = m.parameter;
    p.n_point = 8;
    p.n_element = 1;
    p.n_member = 4;
    m.nodes.assign(8);
    m.elements.assign(1);
    m.members.assign(4);
    const double xy[4][2] = {{0.0, 0.0}, {600.0, 0.0}, {0.0, 500.0}, {600.0, 500.0}};
    for (int c = 0; c < 4; ++c) {
        con::NodeData& base = m.nodes(c + 1);
        con::NodeData& top = m.nodes(c + 5);
        base.x = top.x = xy[c][0];
        base.y = top.y = xy[c][1];
        top.z = 350.0;
        base.dof = {-1, -1, -1, -1, -1, -1};
        top.dof = c == 0 ? std::array<int32_t, 6>{0, 0, -1, -1, -1, -1}
                         : std::array<int32_t, 6>{-51, -52, -1, -1, -1, -1};
        top.node_mass = {1.0 + 0.5 * c, 1.0 + 0.5 * c};
        con::MemberData& mb = m.members(c + 1);
        mb.node_i = c + 1;
        mb.node_j = c + 5;
        mb.element = 1;
        mb.M_TYPE = 1;
    }
    con::ElementData column;
    column.M_TYPE = 1;
    column.E = 20500.0; column.G = 7900.0; column.A = 150.0;
    column.RIX = 40000.0; column.RIY = 30000.0; column.RIZ = 24000.0;
    m.elements(1) = column;
    contest::finish(m);
    const int n = p.n_unknown;
    ASSERT_EQ(n, 2);
    const std::vector<double> M = contest::diagonal_mass(m, 1);
    ASSERT_NEAR(M[0], 7.0, 1e-12);   // the floor's whole mass on the shared unknown
    std::vector<double> lambda, V;
    ASSERT_TRUE(contest::lapack_dsygv(n, contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n),
                                      dense_mass(m, M, 0), lambda, V));

    con::EigenRecord eigen;
    eigen.NMODE = n;
    std::vector<double> omega(n), sums(9 * static_cast<std::size_t>(p.n_point)), w1(n), w2(n);
    std::vector<con::ModeResult> results;
    con::MODE_CHECK_CON(1, n, p, eigen, m.nodes, con::NewmarkRecord{}, lambda, Mat1<double>(V, n, n), omega, M,
                        m.local_systems, sums, w1, w2, 0, 0, 0, 0, &results);
    // The two modes are the sways along x and along y; take the one along x.
    const int kx = std::abs(V[0]) > std::abs(V[1]) ? 0 : 1;
    EXPECT_NEAR(std::abs(results[static_cast<std::size_t>(kx)].beta[0]), 1.0, 1e-12);
    EXPECT_NEAR(results[static_cast<std::size_t>(kx)].beta[1], 0.0, 1e-12);
    for (int node = 5; node <= 8; ++node)
        for (int dir = 1; dir <= 2; ++dir)
            for (int c = 1; c <= 3; ++c)
                EXPECT_NEAR(con::node_sum(sums, node, dir, c), dir == c ? 1.0 : 0.0, 1e-12)
                    << "node " << node << " direction " << dir << " component " << c;
}

// Natural modes by block iteration and by the full-matrix Jacobi route,
// against LAPACK's dsygv on the same matrices and against closed forms.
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
#include "test_support.h"

namespace {

std::vector<double> dense_mass(const contest::Model& m, const std::vector<double>& M, int load_memb_mass)
{
    const int n = m.parameter.n_unknown;
    if (load_memb_mass) return contest::dense_from_skyline(M, m.D, n);
    std::vector<double> B(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) B[static_cast<std::size_t>(i) * n + i] = M[static_cast<std::size_t>(i)];
    return B;
}

struct BlockResult {
    int status = -1;
    std::vector<double> lambda;
    std::vector<double> modes;   // n x nc
};

BlockResult block_iteration(const contest::Model& m, const std::vector<double>& M, int nroot,
                            int load_memb_mass, double epsj = 1e-10, int limit = 200)
{
    const int n = m.parameter.n_unknown;
    const int nc = std::min(2 * nroot, nroot + 8), nnc = nc * (nc + 1) / 2;
    std::vector<double> K = contest::skyline_stiffness(m);
    BlockResult r;
    r.lambda.assign(nc, 0.0);
    r.modes.assign(static_cast<std::size_t>(n) * nc, 0.0);
    std::vector<double> t(n), rr(n), AR(nnc), BR(nnc), Q(nc * nc), Dv(nc), rho(nc), rw(nc), inv(n), work(n), b(n);
    std::vector<double> X(static_cast<std::size_t>(n) * nc);
    std::vector<int32_t> mtop(n);
    int unit = 0;
    con::BLOCK_ITERATION_CON(K, M, m.D, r.lambda, Mat1<double>(r.modes, n, nc), t, rr, AR, BR,
                             Mat1<double>(Q, nc, nc), Dv, rho, rw, n, m.parameter.n_skyline,
                             static_cast<int>(M.size()), nroot, epsj, nc, nnc, limit, 1, r.status,
                             load_memb_mass, unit, inv, mtop, work, b, Mat1<double>(X, n, nc));
    recio::close(unit, recio::Dispose::Delete);
    return r;
}

double m_inner(const std::vector<double>& B, int n, const double* x, const double* y)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) s += x[i] * B[static_cast<std::size_t>(j) * n + i] * y[j];
    return s;
}

}  // namespace

TEST(BlockIteration, LowestModesMatchLapackDsygv)
{
    struct Case { int bx, by, storeys, nroot, load_memb_mass; };
    const Case cases[] = {{1, 1, 3, 4, 0}, {2, 1, 4, 6, 1}, {1, 2, 5, 12, 1}, {2, 2, 2, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << "x" << c.by << "x" << c.storeys << " mass " << c.load_memb_mass);
        const contest::Model m = contest::frame(c.bx, c.by, c.storeys);
        const int n = m.parameter.n_unknown;
        const std::vector<double> M = contest::mass_store(m, 1, c.load_memb_mass);
        const BlockResult r = block_iteration(m, M, c.nroot, c.load_memb_mass);
        ASSERT_EQ(r.status, 0);

        std::vector<double> Kd = contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n);
        std::vector<double> Md = dense_mass(m, M, c.load_memb_mass);
        // K is definite and M may be singular (massless rotations): LAPACK
        // solves M z = μ K z, and λ = 1/μ for the largest μ.
        std::vector<double> mu, Z;
        ASSERT_TRUE(contest::lapack_dsygv(n, Md, Kd, mu, Z));
        for (int k = 1; k <= c.nroot; ++k) {
            const double ref = 1.0 / mu[static_cast<std::size_t>(n - k)];
            EXPECT_NEAR(r.lambda[k - 1], ref, 1e-8 * ref) << "mode " << k;
            const double* phi = r.modes.data() + static_cast<std::size_t>(k - 1) * n;
            const double* z = Z.data() + static_cast<std::size_t>(n - k) * n;
            const double zz = m_inner(Md, n, z, z);
            EXPECT_NEAR(m_inner(Md, n, phi, phi), 1.0, 1e-8) << "mode " << k;
            EXPECT_NEAR(std::abs(m_inner(Md, n, phi, z)) / std::sqrt(zz), 1.0, 1e-6) << "mode " << k;
        }
    }
}

// Node local axes turn a node's unknowns by an orthogonal matrix; with the
// same mass on every translation the eigenvalues cannot change.
TEST(BlockIteration, NodeLocalAxesLeaveTheEigenvaluesUnchanged)
{
    const contest::Model plain = contest::frame(2, 1, 3);
    const contest::Model turned = contest::frame(2, 1, 3, 1.0, false, 4);
    ASSERT_EQ(turned.parameter.n_local_coord, 4);
    const BlockResult a = block_iteration(plain, contest::mass_store(plain, 1, 0), 6, 0);
    const BlockResult b = block_iteration(turned, contest::mass_store(turned, 1, 0), 6, 0);
    ASSERT_EQ(a.status, 0);
    ASSERT_EQ(b.status, 0);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(b.lambda[k], a.lambda[k], 1e-8 * a.lambda[k]) << "mode " << k + 1;
}

TEST(BlockIteration, IndefiniteStiffnessStopsTheSolution)
{
    contest::Model m = contest::frame(1, 1, 2);
    for (auto& v : m.stiffness) v = -v;
    const std::vector<double> M = contest::mass_store(m, 1, 0);
    EXPECT_EQ(block_iteration(m, M, 2, 0).status, 1);
}

TEST(BlockIteration, IterationLimitReportsNoConvergence)
{
    const contest::Model m = contest::frame(1, 1, 3);
    const std::vector<double> M = contest::mass_store(m, 1, 0);
    EXPECT_EQ(block_iteration(m, M, 3, 0, 1e-12, 1).status, 2);
}

TEST(FullJacobi, AllModesMatchLapackDsygv)
{
    for (int storeys : {1, 3, 5}) {
        SCOPED_TRACE(storeys);
        const contest::Model m = contest::frame(1, 1, storeys, 1.0, true);
        const int n = m.parameter.n_unknown;
        std::vector<double> F(static_cast<std::size_t>(n) * n, 0.0);
        con::ASSEMBLE_DENSE_STIFFNESS_CON(Mat1<double>(F, n, n), n, m.members, m.parameter.n_member, m.stiffness);
        const std::vector<double> Kd = F;
        const std::vector<double> M = contest::diagonal_mass(m, 1);
        std::vector<double> s(n), d(n), V(static_cast<std::size_t>(n) * n), res(n), b(n), z(n), w(n);
        int flag = -1;
        con::SCALE_BY_MASS_CON(Mat1<double>(F, n, n), n, M, s, flag);
        ASSERT_EQ(flag, 0);
        con::FULL_JACOBI_CON(Mat1<double>(F, n, n), n, d, Mat1<double>(V, n, n), res, b, z, w);
        con::BACK_TRANSFORM_MODES_CON(Mat1<double>(V, n, n), n, M, s, flag);

        std::vector<double> lambda, Z;
        ASSERT_TRUE(contest::lapack_dsygv(n, Kd, dense_mass(m, M, 0), lambda, Z));
        const std::vector<double> Md = dense_mass(m, M, 0);
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(d[k], lambda[k], 1e-9 * lambda[k]);
            const double* phi = V.data() + static_cast<std::size_t>(k) * n;
            EXPECT_NEAR(std::abs(m_inner(Md, n, phi, Z.data() + static_cast<std::size_t>(k) * n)), 1.0, 1e-6);
        }
    }
}

TEST(FullJacobi, EqualDiagonalTwoByTwoIsOneRotation)
{
    std::vector<double> A{2.0, 1.0, 1.0, 2.0}, d(2), V(4), res(2), b(2), z(2), w(2);
    con::FULL_JACOBI_CON(Mat1<double>(A, 2, 2), 2, d, Mat1<double>(V, 2, 2), res, b, z, w);
    EXPECT_NEAR(d[0], 1.0, 1e-15);
    EXPECT_NEAR(d[1], 3.0, 1e-15);
    EXPECT_NEAR(std::abs(V[0]), std::sqrt(0.5), 1e-15);
    EXPECT_LT(res[0], 1e-14);
}

// A cantilever along x of four beam elements with a tip mass: the lateral
// frequency in each bending plane is 1 / (m (L³ / 3EI + L / (G As))) with
// that plane's own moment of inertia and shear area.
TEST(CantileverTipMass, FrequenciesMatchClosedFormWithShear)
{
    const double L = 400.0, mass = 0.5;
    const double E = 20500.0, G = 7900.0, A = 80.0, RIX = 500.0;
    const double RIY = 9000.0, RIZ = 2500.0;
    struct Case { double ASY, ASZ; };
    const Case cases[] = {{0.0, 0.0}, {30.0, 0.0}, {0.0, 45.0}, {12.0, 45.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ASY=" << c.ASY << " ASZ=" << c.ASZ);
        contest::Model m;
        auto& p = m.parameter;
        const int parts = 4;
        p.n_point = parts + 1;
        p.n_element = 1;
        p.n_member = parts;
        m.nodes.assign(parts + 1);
        m.elements.assign(1);
        m.members.assign(parts);
        for (int i = 1; i <= parts + 1; ++i) m.nodes(i).x = L * (i - 1) / parts;
        m.nodes(1).dof = {-1, -1, -1, -1, -1, -1};
        m.nodes(parts + 1).node_mass = {mass, mass};
        con::ElementData& el = m.elements(1);
        el.M_TYPE = 1;
        el.E = E; el.G = G; el.A = A; el.RIX = RIX; el.RIY = RIY; el.RIZ = RIZ;
        el.ASY = c.ASY; el.ASZ = c.ASZ;
        for (int k = 1; k <= parts; ++k) {
            m.members(k).node_i = k;
            m.members(k).node_j = k + 1;
            m.members(k).element = 1;
            m.members(k).M_TYPE = 1;
        }
        contest::finish(m);
        const std::vector<double> M = contest::mass_store(m, 1, 0);
        const BlockResult r = block_iteration(m, M, 1, 0);
        ASSERT_EQ(r.status, 0);
        auto omega2 = [&](double I, double As) {
            const double flex = L * L * L / (3.0 * E * I) + (As != 0.0 ? L / (G * As) : 0.0);
            return 1.0 / (mass * flex);
        };
        const double wy = omega2(RIZ, c.ASY);   // sway along y: bending about z
        const double wz = omega2(RIY, c.ASZ);   // sway along z: bending about y
        const double wx = E * A / L / mass;     // axial
        std::vector<double> expected{wy, wz, wx};
        std::sort(expected.begin(), expected.end());
        EXPECT_NEAR(r.lambda[0], expected[0], 1e-9 * expected[0]);
        EXPECT_NEAR(r.lambda[1], expected[1], 1e-9 * expected[1]);
    }
}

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

TEST(ModeTable, SingleUnknownHasFullParticipation)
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

TEST(GenJacobi, ProjectedPairMatchesLapackAndRefusesAnIndefinitePair)
{
    const int nc = 5, nnc = nc * (nc + 1) / 2;
    std::vector<double> A(nc * nc), B(nc * nc);
    for (int i = 0; i < nc; ++i)
        for (int j = 0; j < nc; ++j) {
            A[j * nc + i] = (i == j ? 10.0 + 3.0 * i : 0.0) + 1.0 / (1.0 + i + j);
            B[j * nc + i] = (i == j ? 2.0 : 0.0) + 0.3 / (1.0 + std::abs(i - j));
        }
    std::vector<double> AR(nnc), BR(nnc), Q(nc * nc), lambda(nc), p(nc);
    for (int j = 1; j <= nc; ++j)
        for (int k = j; k <= nc; ++k) {
            AR[con::packed(j, k, nc) - 1] = A[(k - 1) * nc + (j - 1)];
            BR[con::packed(j, k, nc) - 1] = B[(k - 1) * nc + (j - 1)];
        }
    int status = 0;
    con::GEN_JACOBI_CON(AR, BR, Mat1<double>(Q, nc, nc), lambda, p, nc, nnc, 1e-12, 12, status);
    ASSERT_EQ(status, 0);
    std::vector<double> sorted = lambda, ref, Z;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_TRUE(contest::lapack_dsygv(nc, A, B, ref, Z));
    for (int k = 0; k < nc; ++k) EXPECT_NEAR(sorted[k], ref[k], 1e-10 * ref[k]);
    // Qᵀ B Q = I.
    for (int a = 0; a < nc; ++a)
        for (int b = 0; b < nc; ++b) EXPECT_NEAR(m_inner(B, nc, &Q[a * nc], &Q[b * nc]), a == b ? 1.0 : 0.0, 1e-10);

    AR[con::packed(3, 3, nc) - 1] = -1.0;
    const std::string log = (testkit::scratch() / "log").string();
    recio::open(76, log, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    con::GEN_JACOBI_CON(AR, BR, Mat1<double>(Q, nc, nc), lambda, p, nc, nnc, 1e-12, 12, status);
    recio::close(76);
    EXPECT_EQ(status, 3);
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(log));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " *** ERROR  SOLUTION STOP ");
    EXPECT_EQ(lines[1], " MATRICES NOT POSITIVE DEFINITE ");
    EXPECT_EQ(lines[2].substr(0, 9), " II=   10");
    EXPECT_EQ(lines[2].substr(9, 9), "  A(II)= ");
}

// A fixed-base portal (axially rigid members) sways with the stiffness of
// slope-deflection: joint rotation θ = (6 E Ic Δ / h²) / (4 E Ic / h + 6 E Ib / L),
// column shear V = (2 E Ic / h²)(6 Δ / h − 3 θ), k = 2 V / Δ; ω² = k / (2 m).
// In either plane and whichever way the members run.
TEST(PortalFrame, SwayMatchesSlopeDeflection)
{
    struct Case { double dx, dy; int sway; double Ib; };   // beam direction, sway (1 x, 2 y)
    const Case cases[] = {{600.0, 0.0, 1, 1e9}, {0.0, 600.0, 2, 1e9}, {-600.0, 0.0, 1, 1e9},
                          {600.0, 0.0, 1, 45000.0}, {0.0, 600.0, 2, 45000.0}, {0.0, -600.0, 2, 12000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "beam " << c.dx << "," << c.dy);
        contest::Model m;
        auto& p = m.parameter;
        p.n_point = 4;
        p.n_element = 2;
        p.n_member = 3;
        m.nodes.assign(4);
        m.elements.assign(2);
        m.members.assign(3);
        const double h = 350.0, mass = 0.8;
        m.nodes(2).x = c.dx;
        m.nodes(2).y = c.dy;
        m.nodes(3).z = h;
        m.nodes(4).x = c.dx;
        m.nodes(4).y = c.dy;
        m.nodes(4).z = h;
        m.nodes(1).dof = m.nodes(2).dof = {-1, -1, -1, -1, -1, -1};
        m.nodes(3).node_mass = m.nodes(4).node_mass = {mass, mass};
        con::ElementData column;
        column.M_TYPE = 1;
        column.E = 20500.0; column.G = 7900.0; column.A = 1e7; column.RIX = 500.0;
        column.RIY = 30000.0; column.RIZ = 30000.0;
        con::ElementData beam = column;
        beam.RIX = 1e9; beam.RIY = c.Ib; beam.RIZ = c.Ib; beam.A = 1e7;
        m.elements(1) = column;
        m.elements(2) = beam;
        const int ends[3][3] = {{1, 3, 1}, {2, 4, 1}, {3, 4, 2}};
        for (int k = 0; k < 3; ++k) {
            m.members(k + 1).node_i = ends[k][0];
            m.members(k + 1).node_j = ends[k][1];
            m.members(k + 1).element = ends[k][2];
            m.members(k + 1).M_TYPE = 1;
        }
        contest::finish(m);
        const std::vector<double> M = contest::mass_store(m, 1, 0);
        const int n = p.n_unknown;
        std::vector<double> Kd = contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n);
        std::vector<double> mu, Z;
        ASSERT_TRUE(contest::lapack_dsygv(n, dense_mass(m, M, 0), Kd, mu, Z));
        // The in-plane sway: the lowest mode whose top moves mainly in the
        // sway direction (the out-of-plane sway, with the joints free to turn
        // about the beam, is a cantilever mode of its own).
        double lambda = 0.0;
        for (int j = n - 1; j >= 0; --j) {
            const double* z = Z.data() + static_cast<std::size_t>(j) * n;
            double along = 0.0, across = 0.0;
            for (int d = 0; d < 3; ++d) {
                const double v = std::abs(z[m.nodes(3).dof[static_cast<std::size_t>(d)] - 1]);
                if (d == c.sway - 1) along = v;
                else across = std::max(across, v);
            }
            if (along > 100.0 * across) {
                lambda = 1.0 / mu[static_cast<std::size_t>(j)];
                break;
            }
        }
        const double E = column.E, Ic = column.RIY, L = 600.0;
        const double theta = (6.0 * E * Ic / (h * h)) / (4.0 * E * Ic / h + 6.0 * E * c.Ib / L);
        const double V = (2.0 * E * Ic / (h * h)) * (6.0 / h - 3.0 * theta);
        const double k = 2.0 * V;
        EXPECT_NEAR(lambda, k / (2.0 * mass), 1e-3 * k / (2.0 * mass));
    }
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

// A frame symmetric in plan with equal floor masses has modes that the
// start vectors do not reach: the iteration converges to the modes it can
// see and the next one takes the place of the one it missed. The Sturm
// sequence check refuses such a result; where nothing is missed the modes
// are LAPACK's.
TEST(BlockIteration, SturmCheckRefusesAMissedMode)
{
    contest::Model m = contest::frame(2, 2, 3, 1.0, false, 0);
    for (int k = 1; k <= m.parameter.n_point; ++k) {
        con::NodeData& nd = m.nodes(k);
        nd.x = std::round(nd.x / 600.0) * 600.0;   // no skew
        nd.dof = nd.z == 0.0 ? std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1} : std::array<int32_t, 6>{};
        if (nd.z != 0.0) nd.node_mass = {1.0, 1.0};
    }
    contest::finish(m);
    const int n = m.parameter.n_unknown;
    const std::vector<double> M = contest::mass_store(m, 1, 0);
    // Reference: the diagonal mass is singular (no rotary mass), so LAPACK
    // solves M x = μ K x and λ = 1/μ.
    std::vector<double> mu, Z;
    ASSERT_TRUE(contest::lapack_dsygv(n, dense_mass(m, M, 0),
                                      contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n), mu, Z));
    std::vector<double> ref;
    for (double x : mu)
        if (x > 1e-14) ref.push_back(1.0 / x);
    std::sort(ref.begin(), ref.end());

    const BlockResult missed = block_iteration(m, M, 8, 0, 1e-8);
    EXPECT_EQ(missed.status, 4);
    const BlockResult fine = block_iteration(m, M, 6, 0, 1e-8);
    ASSERT_EQ(fine.status, 0);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(fine.lambda[i], ref[i], 1e-8 * ref[i]) << "mode " << i + 1;
}

// Mass and stiffness assembled for the mode run, checked through the
// frequencies of structures with closed forms.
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
using contest::BlockResult;
using contest::dense_mass;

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

// A square one-storey frame, one bay of 600 cm each way, its four columns
// of one square section (equal moments of inertia), its four beams alike,
// equal masses at the top: turned by 90 degrees about its centre the frame
// is itself, so its sway along x and its sway along y are one frequency
// twice. Exact member axes keep the pair one value to rounding; with axes
// 8.4e-6 off their global axis the columns and the beams along y coupled
// the two sways and split them.
TEST(SquareFrame, SwaysAlongXAndYShareOneFrequency)
{
    contest::Model m;
    auto& p = m.parameter;
    p.n_point = 8;
    p.n_element = 2;
    p.n_member = 8;
    m.nodes.assign(8);
    m.elements.assign(2);
    m.members.assign(8);
    const double b = 600.0, h = 350.0, mass = 0.8;
    for (int k = 0; k < 8; ++k) {
        con::NodeData& nd = m.nodes(k + 1);
        nd.x = (k % 4 == 1 || k % 4 == 2) ? b : 0.0;
        nd.y = (k % 4 >= 2) ? b : 0.0;
        nd.z = k < 4 ? 0.0 : h;
        if (k < 4) nd.dof = {-1, -1, -1, -1, -1, -1};
        else nd.node_mass = {mass, mass};
    }
    con::ElementData column;
    column.M_TYPE = 1;
    column.E = 20500.0; column.G = 7900.0; column.A = 150.0;
    column.RIX = 40000.0; column.RIY = 30000.0; column.RIZ = 30000.0;
    con::ElementData beam = column;
    beam.RIY = 45000.0; beam.RIZ = 45000.0;
    m.elements(1) = column;
    m.elements(2) = beam;
    const int ends[8][3] = {{1, 5, 1}, {2, 6, 1}, {3, 7, 1}, {4, 8, 1}, {5, 6, 2}, {6, 7, 2}, {7, 8, 2}, {8, 5, 2}};
    for (int k = 0; k < 8; ++k) {
        m.members(k + 1).node_i = ends[k][0];
        m.members(k + 1).node_j = ends[k][1];
        m.members(k + 1).element = ends[k][2];
        m.members(k + 1).M_TYPE = 1;
    }
    contest::finish(m);
    const std::vector<double> M = contest::mass_store(m, 1, 0);
    const BlockResult r = block_iteration(m, M, 3, 0, 1e-12, 500);
    ASSERT_EQ(r.status, 0);
    EXPECT_NEAR(r.lambda[1], r.lambda[0], 1e-12 * r.lambda[0]);
    EXPECT_GT(r.lambda[2], 1.01 * r.lambda[1]);   // the third mode, torsion, stands apart
}

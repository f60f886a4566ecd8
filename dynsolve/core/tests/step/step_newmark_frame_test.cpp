// One Newmark step of a small elastic frame through the skyline path (set-up,
// effective matrix, decomposition, load terms, corrector) against a dense
// computation of the same step written out from the textbook form:
//   (M + δ dt C + β dt² K) a1 = p - C (v + (1-δ) dt a) - K (d + dt v + (½-β) dt² a),
//   C = α M + β_R K,  p = -M ι g + P f,
// with M and K of the frame without rigid floors or node axes, reduced by
// the kinematics of the floors and node axes (u_full = T u), so that the
// floor and node-axes terms are checked by a second route.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure/skyline/skyline.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "dynsolve/core/step/load_terms.h"
#include "dynsolve/core/step/newmark_step.h"
#include "structure/tests/setup/setup_model_fixture.h"

// Builds the frame twice for each case, once with the requested floor and node axes and once
// plain, and compares the step of the first with a dense solution derived from the second. The
// matrix T from constraint() links the two: full_matrices() gives K and M of the plain frame,
// reduce() brings them to the unknowns of the constrained one, and the loads go through the
// transpose of T. Both models must be set up before their unknown numbers, axes and member
// matrices are read. Node numbers have to agree between them, since T is built node by node.
extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
                       const int* ldb, int* info);

namespace {

using Dense = std::vector<double>;

// The segment selects the node mass, the distributed mass of the elements and the pair of damping
// coefficients; floor and local change the constraints of the frame, not its geometry.
struct Options { bool floor; bool local; int segment; };

const double kAM = 0.0021;   // distributed mass of the beams [kN s²/cm²]

// Two-bay... a one-storey 3-D frame: base nodes 1-4 fixed, top nodes 5-8,
// node 9 at mid-height of the first column; masses on the top nodes.
dyn_test::Model frame(const Options& o)
{
    dyn_test::Model md;
    const std::vector<int> fixed{-1, -1, -1, -1, -1, -1};
    const double X = 600, Y = 500, H = 380;
    const double base[4][2] = {{0, 0}, {X, 0}, {X, Y}, {0, Y}};
    for (auto& b : base) md.node(b[0], b[1], 0, fixed);
    // The two tops at X = 600 are shifted by 7, to 607, so their columns lean and their member
    // axes do not line up with the global ones.
    for (auto& b : base) md.node(b[0] + (b[0] > 0 ? 7 : 0), b[1], H);
    // Becomes node 9, after four base and four top nodes; the loads of the test refer to it by
    // that number.
    const int mid = md.node(0, 0, H / 2);
    const int col = md.element(2.05e3, 820, 900, 1.2e5, 6.8e4, 6.8e4, 750, 750, 0.0);
    const int beam = md.element(2.05e3, 820, 1200, 2.0e5, 3.4e5, 9.0e4, 1000, 0, kAM);
    // Three nonzero angles give an axes matrix that mixes all three directions. The mid node
    // belongs to no floor, so the two kinds of constraint do not meet in one node.
    if (o.local) {
        md.P.locod = 1;
        md.nodes(mid).local_system = 1;
        md.nodes(mid).local_angle(1) = 20;
        md.nodes(mid).local_angle(2) = -35;
        md.nodes(mid).local_angle(3) = 110;
    }
    if (o.floor) {
        md.nodes(7).floor_group = -1;   // centre
        for (int k : {5, 6, 8}) md.nodes(k).floor_group = 1;
    }
    md.member(1, mid, col);
    md.member(mid, 5, col, 15);
    md.member(2, 6, col);
    md.member(3, 7, col, 90);
    md.member(4, 8, col);
    md.member(5, 6, beam);
    md.member(6, 7, beam, 30);
    md.member(7, 8, beam);
    md.member(8, 5, beam);
    // This member has the beam element, so its distributed mass also reaches the node with its own
    // axes and couples it to the floor.
    md.member(mid, 7, beam, -10);   // a brace from the mid node
    // Masses differ from node to node and between segments, so a wrong node or segment shows: node
    // 5 has 1.3 and 1.5, node 6 has 1.4 and 1.7.
    for (int k = 5; k <= 8; ++k) {
        md.nodes(k).node_mass(1) = 0.8 + 0.1 * k;
        md.nodes(k).node_mass(2) = 0.5 + 0.2 * k;
    }
    md.nodes(mid).node_mass(1) = md.nodes(mid).node_mass(2) = 0.3;
    return md;
}

dyn::NewmarkRecord newmark(int segment)
{
    dyn::NewmarkRecord nm;
    nm.dt = 0.01;
    nm.beta = 0.25;
    nm.delta = 0.5;
    nm.t1 = 0.5;
    // These products repeat dt, beta and delta in the form the step routines use, while the dense
    // side works from the basic values. With dt = 0.01, delta_dt = 0.005 and beta_dt2 = 2.5e-5.
    nm.delta_dt = nm.delta * nm.dt;
    nm.beta_dt2 = (nm.dt * nm.beta) * nm.dt;
    nm.one_minus_delta_dt = (1.0 - nm.delta) * nm.dt;
    nm.half_minus_beta_dt2 = ((0.5 - nm.beta) * nm.dt) * nm.dt;
    nm.half_dt2 = (0.5 * nm.dt) * nm.dt;
    nm.alf1_1 = 0.31; nm.alf1_2 = 0.0021;
    // For segment 1 the second pair is zero, so a routine that took the wrong pair would lose all
    // damping. For segment 2 both pairs are set but differ, 0.31 against 0.52 for the mass term.
    nm.alf2_1 = segment == 2 ? 0.52 : 0.0; nm.alf2_2 = segment == 2 ? 0.0013 : 0.0;
    return nm;
}

// Node freedoms in global components: u_full = T u. Column j of T is the
// motion of every full unknown when reduced unknown j moves by one.
Dense constraint(const dyn_test::Model& full, const dyn_test::Model& red)
{
    const int nf = full.P.n_unknown, nr = red.P.n_unknown;
    Dense T(static_cast<std::size_t>(nf) * nr, 0.0);
    // Takes the 1-based unknown numbers of the nodes and addresses a column-major matrix with nf
    // rows.
    auto t = [&](int r, int c) -> double& { return T[(r - 1) + nf * (c - 1)]; };
    for (int k = 1; k <= full.P.node; ++k) {
        const dyn::NodeData& nf_ = full.nodes(k);
        const dyn::NodeData& nr_ = red.nodes(k);
        // The columns of Q are the node's axes in global components, so the same 3x3 block turns
        // translations and rotations. The loop then moves on, because the unit entries below would
        // be added on top of the turned ones.
        if (nr_.local_system != 0) {
            const double* Q = red.node_axes.data() + 9 * (nr_.local_system - 1);
            for (int blk = 0; blk < 6; blk += 3)
                for (int f = 1; f <= 3; ++f)
                    for (int g = 1; g <= 3; ++g)
                        if (nf_.dof(blk + f) > 0 && nr_.dof(blk + g) > 0)
                            t(nf_.dof(blk + f), nr_.dof(blk + g)) += Q[(f - 1) + 3 * (g - 1)];
            continue;
        }
        // Several full unknowns may lead to the same reduced one, as the nodes of a floor do; each
        // then has its own row with a one in that common column.
        for (int f = 1; f <= 6; ++f)
            if (nf_.dof(f) > 0 && nr_.dof(f) > 0) t(nf_.dof(f), nr_.dof(f)) += 1.0;
        // Rotation of the floor about Z also shifts a node in the plane by its offset times the
        // angle: an offset of 500 and a rotation of 0.001 add 0.5 to the translation. Vertical
        // motion gets no such term.
        if (nr_.floor_group != 0 && nr_.dof(6) > 0) {
            if (nf_.dof(1) > 0) t(nf_.dof(1), nr_.dof(6)) += nr_.floor_offset(1);
            if (nf_.dof(2) > 0) t(nf_.dof(2), nr_.dof(6)) += nr_.floor_offset(2);
        }
    }
    return T;
}

// Dense stiffness and mass of the plain frame, from the member matrices in
// global axes and the consistent masses turned with the member axes.
void full_matrices(const dyn_test::Model& md, int segment, Dense& K, Dense& M)
{
    const int n = md.P.n_unknown;
    K.assign(static_cast<std::size_t>(n) * n, 0.0);
    M = K;
    for (int m = 1; m <= md.P.memb; ++m) {
        const dyn::MemberData& mb = md.members(m);
        dyn::MemberMatrix local;
        const dyn::ElementData& e = md.elements(mb.nm_element);
        // The element carries one distributed mass for each segment; the choice must match the
        // node mass taken at the end of this function.
        dyn::CONSISTENT_MASS_MATRIX(segment == 1 ? e.AM1 : e.AM2, mb, e, local);
        const double* L = md.member_axes.data() + 9 * (m - 1);
        // Mg = Rᵀ Ml R with R = diag(L, L, L, L).
        double Mg[144] = {};
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) {
                double s = 0.0;
                for (int p = 0; p < 12; ++p) {
                    // R has nonzero 3x3 blocks on its diagonal alone, so p must lie in the block
                    // of i. For i = 7 that leaves p = 6 to 8 and column 1 (zero-based) of L.
                    if (p / 3 != i / 3) continue;
                    for (int q = 0; q < 12; ++q) {
                        if (q / 3 != j / 3) continue;
                        s += L[(p % 3) + 3 * (i % 3)] * local.a[p + 12 * q] * L[(q % 3) + 3 * (j % 3)];
                    }
                }
                Mg[i + 12 * j] = s;
            }
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) {
                const int r = mb.end_unknown(i), c = mb.end_unknown(j);
                // Fixed freedoms have no positive number and drop out, which is how the supports
                // enter K and M.
                if (r <= 0 || c <= 0) continue;
                K[(r - 1) + n * (c - 1)] += md.K(m)(i, j);
                M[(r - 1) + n * (c - 1)] += Mg[(i - 1) + 12 * (j - 1)];
            }
    }
    for (int k = 1; k <= md.P.node; ++k)
        for (int f = 1; f <= 3; ++f) {
            const int u = md.nodes(k).dof(f);
            if (u > 0) M[(u - 1) + n * (u - 1)] += md.nodes(k).node_mass(segment);
        }
}

// Tᵀ A T.
Dense reduce(const Dense& A, const Dense& T, int nf, int nr)
{
    // The product is formed in two stages, A T first and then its projection with the transpose of
    // T. This keeps the energy of any reduced motion equal to that of the full motion it stands
    // for, so K and M stay symmetric.
    Dense AT(static_cast<std::size_t>(nf) * nr, 0.0), R(static_cast<std::size_t>(nr) * nr, 0.0);
    for (int j = 0; j < nr; ++j)
        for (int k = 0; k < nf; ++k) {
            const double t = T[k + nf * j];
            // T is mostly zeros, so skipping them saves a whole column update each time.
            if (t == 0.0) continue;
            for (int i = 0; i < nf; ++i) AT[i + nf * j] += A[i + nf * k] * t;
        }
    for (int j = 0; j < nr; ++j)
        for (int i = 0; i < nr; ++i) {
            double s = 0.0;
            for (int k = 0; k < nf; ++k) s += T[k + nf * i] * AT[k + nf * j];
            R[i + nr * j] = s;
        }
    return R;
}

TEST(NewmarkStep, FrameStepMatchesDenseTextbookStep)
{
    // The first two cases have no constraint, T is then the identity and they check the plain step
    // in both segments. The others add the floor, the node axes and both together.
    const Options cases[] = {
        {false, false, 1}, {false, false, 2}, {true, false, 1}, {false, true, 2}, {true, true, 2},
    };
    for (const Options& o : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << o.floor << " local " << o.local << " segment " << o.segment);
        dyn_test::Model red = frame(o);
        ASSERT_EQ(red.set_up(), 0);
        // Same geometry, node order and segment as the reduced model, but without floor and node
        // axes, whatever the case asks for.
        dyn_test::Model full = frame({false, false, o.segment});
        ASSERT_EQ(full.set_up(), 0);
        const int n = red.P.n_unknown, nf = full.P.n_unknown;
        const int seg = o.segment;
        const dyn::NewmarkRecord nm = newmark(seg);

        // Ground motion and nodal loads of the step at t = 0.53.
        dyn::DynamicLoadRecord load;
        load.load_mass = 1;
        for (int d = 1; d <= 3; ++d) {
            load.load_d(d) = 1;
            load.dt_load_dynamic(d) = 0.02;
            // Nodal loads are switched on for the first history alone, which is why just row 1 of
            // history is filled and the other two factors are passed as zero later.
            load.load_s(d) = d == 1;
            load.dt_load_point(d) = 0.1;
        }
        load.n_load_dynamic = 3;
        load.n_load_point = 10;
        Matrix1<double> wave(3, 3), history(3, 10);
        for (int k = 1; k <= 3; ++k) {
            wave(1, k) = 100.0 * k;
            wave(2, k) = -40.0 * k;
            wave(3, k) = 15.0;
        }
        // Sample k is 0.1 k at time 0.1 k, so the interpolated value equals the time itself: 0.53
        // lies between samples 5 and 6. This history counts from zero, unlike the ground motion,
        // which counts from t1.
        for (int k = 1; k <= 10; ++k) history(1, k) = 0.1 * k;
        const double t = 0.53;
        double g[3];
        for (int d = 1; d <= 3; ++d) g[d - 1] = dyn::GROUND_ACCELERATION(t, d, wave, load, nm.t1);
        EXPECT_NEAR(g[0], 150.0, 1e-9);   // (t - t1) / 0.02 = 1.5: halfway between 100 and 200
        const double f1 = dyn::LOAD_HISTORY_VALUE(t, 1, history, load);
        EXPECT_NEAR(f1, 0.53, 1e-12);
        dyn::LoadPointTable points;
        points.assign(red.P.node);
        // The indices are history, freedom and node. Node 6 is off the floor centre, so its forces
        // also produce a moment on the floor; node 9 has its loads turned into its own axes when
        // local is set.
        points(1, 1, 6) = 3.0; points(1, 2, 6) = -2.0; points(1, 6, 6) = 50.0;
        points(1, 1, 9) = 4.0; points(1, 3, 9) = 1.5; points(1, 5, 9) = -20.0;

        // A start-of-step state in the reduced unknowns.
        Dense d0(n), v0(n), a0(n);
        for (int i = 0; i < n; ++i) {
            d0[i] = 1e-3 * std::sin(0.7 * i + 0.3);
            v0[i] = 1e-1 * std::cos(1.3 * i);
            a0[i] = 5.0 * std::sin(2.1 * i + 1.0);
        }

        // ---- the skyline path
        std::vector<double> mass_copy(2 * red.P.node);
        dyn::COPY_NODE_MASS(red.nodes, red.P, mass_copy);
        Array1<dyn::MemberMatrix> mass(red.P.memb);
        // Filled with ones so that CLEAR_VEC has something to remove; a leftover one would spoil
        // the decomposition.
        std::vector<double> A(red.P.n_skyline, 1.0);
        dyn::CLEAR_VEC(A, red.P.n_skyline);
        dyn::ASSEMBLE_NODE_MASS(seg, A, red.nodes, red.P.node, mass_copy, nm, red.diag);
        dyn::CONSISTENT_MASS_MATRICES(seg, red.elements, red.members, red.P, mass, load.load_mass);
        dyn::MASS_MATRICES_TO_GLOBAL(seg, red.elements, red.members, red.P.memb, mass, red.end_axes,
                                     load.load_mass, red.nodes, red.P);
        dyn::ASSEMBLE_MEMBER_MASS(seg, A, red.members, red.P.memb, mass, nm, red.diag, red.elements,
                                  load.load_mass);
        dyn::ASSEMBLE_MEMBER_STIFFNESS(seg, A, red.members, red.P.memb, red.K, nm, red.diag);
        std::vector<double> rpiv(n), work(n);
        std::vector<int32_t> first(n);
        int ierr = -1, negative = -1;
        dyn::Decomp_sky(red.P.n_skyline, n, n, red.diag, A, rpiv, first, work, ierr, negative);
        ASSERT_EQ(ierr, 0);
        // With positive masses and coefficients the effective matrix is positive definite, so no
        // negative pivot is expected.
        EXPECT_EQ(negative, 0);

        // The sevens in rhs must be gone after ZERO_VEC, since the load terms that follow add to
        // what is there. pattern holds one vector of n values for each of the three histories.
        std::vector<double> rhs(n, 7.0), vel_pred(n), ddisp_pred(n), pattern(3 * n);
        dyn::Fixed1<int32_t, 3> sw = load.load_s;
        dyn::PSEUDO_STATIC_LOAD(points, red.P, sw, red.nodes, pattern, red.node_axes);
        dyn::ZERO_VEC(n, rhs);
        dyn::GROUND_LOAD_NODE_MASS(seg, g[0], g[1], g[2], rhs, red.nodes, red.P.node, mass_copy,
                                   red.node_axes, red.P);
        dyn::GROUND_LOAD_MEMBER_MASS(red.nodes, g[0], g[1], g[2], rhs, red.members, red.P.memb, mass,
                                     red.node_axes, red.P, load);
        dyn::ADD_NODAL_LOAD(f1, 0.0, 0.0, rhs, n, pattern);
        // The predicted velocity has to exist before the mass damping terms, which multiply it.
        // The stiffness term further down starts from d0, v0 and a0 instead.
        dyn::NEWMARK_PREDICT(n, vel_pred, ddisp_pred, nm, v0, a0);
        dyn::MASS_DAMPING_NODE(seg, rhs, red.nodes, red.P.node, vel_pred, mass_copy, nm, red.P);
        dyn::MASS_DAMPING_MEMBER(seg, rhs, red.members, red.P.memb, vel_pred, mass, nm, red.elements,
                                 load.load_mass);
        dyn::MEMBER_STIFFNESS_LOAD(seg, rhs, red.members, red.P.memb, d0, v0, a0, red.K, nm);
        std::vector<double> a1(n), d1(n), v1(n);
        dyn::solve_sky(red.P.n_skyline, n, n, red.diag, A, rpiv, first, work, rhs, a1);
        dyn::NEWMARK_CORRECT(n, d1, v1, a1, d0, v0, a0, nm);

        // ---- the dense reference
        Dense Kf, Mf;
        full_matrices(full, seg, Kf, Mf);
        const Dense T = constraint(full, red);
        const Dense K = reduce(Kf, T, nf, n), M = reduce(Mf, T, nf, n);
        const double alpha = seg == 1 ? nm.alf1_1 : nm.alf2_1, betaR = seg == 1 ? nm.alf1_2 : nm.alf2_2;
        // p = Tᵀ (-M_full ι g + P f) in full unknowns.
        Dense pf(nf, 0.0);
        // The ground load is formed in the full unknowns because there a unit ground motion is
        // simply a one on each free translation; with node axes the reduced vector would need
        // their direction cosines.
        for (int i = 0; i < nf; ++i) {
            double s = 0.0;
            for (int k = 1; k <= full.P.node; ++k)
                for (int f = 1; f <= 3; ++f) {
                    const int u = full.nodes(k).dof(f);
                    if (u > 0) s += Mf[i + nf * (u - 1)] * g[f - 1];
                }
            pf[i] = -s;
        }
        for (int k = 1; k <= full.P.node; ++k)
            for (int f = 1; f <= 6; ++f) {
                const int u = full.nodes(k).dof(f);
                if (u > 0) pf[u - 1] += points(1, f, k) * f1;
            }
        Dense sys(static_cast<std::size_t>(n) * n), b(n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const double k = K[i + n * j], m = M[i + n * j], c = alpha * m + betaR * k;
                sys[i + n * j] = m + nm.delta * nm.dt * c + nm.beta * nm.dt * nm.dt * k;
            }
        for (int i = 0; i < n; ++i) {
            double s = 0.0;
            // The transpose of T gathers the full loads on each reduced unknown, including the
            // moments about the floor centre.
            for (int k = 0; k < nf; ++k) s += T[k + nf * i] * pf[k];
            for (int j = 0; j < n; ++j) {
                const double vp = v0[j] + (1 - nm.delta) * nm.dt * a0[j];
                const double dp = d0[j] + nm.dt * v0[j] + (0.5 - nm.beta) * nm.dt * nm.dt * a0[j];
                const double k = K[i + n * j], m = M[i + n * j];
                s -= (alpha * m + betaR * k) * vp + k * dp;
            }
            b[i] = s;
        }
        std::vector<int> ipiv(n);
        int one = 1, info = -1;
        // b goes in as the right-hand side and comes out as the reference accelerations; the scale
        // below is therefore taken from the solution.
        dgesv_(&n, &one, sys.data(), &n, ipiv.data(), b.data(), &n, &info);
        ASSERT_EQ(info, 0);
        double scale = 0.0;
        for (double v : b) scale = std::max(scale, std::abs(v));
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(a1[i], b[i], 1e-8 * scale) << "unknown " << i + 1;
            const double dref = d0[i] + nm.dt * v0[i] + (0.5 - nm.beta) * nm.dt * nm.dt * a0[i] +
                                nm.beta * nm.dt * nm.dt * b[i];
            const double vref = v0[i] + (1 - nm.delta) * nm.dt * a0[i] + nm.delta * nm.dt * b[i];
            // The relative part shrinks with dt² here and with dt for the velocity; the fixed
            // 1e-15 keeps the bound above round-off when the accelerations are small.
            EXPECT_NEAR(d1[i], dref, 1e-8 * scale * nm.dt * nm.dt + 1e-15);
            EXPECT_NEAR(v1[i], vref, 1e-8 * scale * nm.dt + 1e-15);
        }
    }
}

}  // namespace

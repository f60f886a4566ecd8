// A two-storey portal read from its structure and mass files, set up, its
// effective matrix assembled and decomposed, and one Newmark step of the
// linear analysis under a ground acceleration solved through the skyline
// path; the same step computed densely from M, K and C = α M + β K.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "structure/members/elastic_beam.h"
#include "structure/model/mass_damping.h"
#include "structure/model/model_records.h"
#include "structure/model/structure_file.h"
#include "structure/setup/element_setup.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"
#include "structure/skyline/skyline.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "dynsolve/core/step/load_terms.h"
#include "dynsolve/core/step/newmark_step.h"
#include "platform/recio/recio.h"

// Two routes to the same accelerations start from one set of model arrays: the skyline routines
// fill, decompose and solve a packed matrix, while LAPACK's dgesv_ solves a full one. Both take
// the member stiffness matrices and the member axes from the common set-up, so the comparison
// covers assembly, load terms, solver and corrector, not the member stiffness itself. The
// parameters must be read first because they size the arrays, and the unknowns must be numbered
// before any matrix can be sized.
extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
                       const int* ldb, int* info);

namespace {

const std::string kCase = std::string(VARDO_TEST_DATA) + "/step/portal2/";

// Connects unit 5 to a file of the case. The readers are given neither a name nor a unit, so each
// of them needs its file opened here just before the call and closed after it.
void open5(const std::string& name)
{
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    recio::open(5, kCase + name, o);
}

TEST(CaseFrame, OneNewmarkStepFromTheCaseFilesMatchesDenseStep)
{
    // ---- the model files, read as the set-up reads them
    dyn::ParameterC P;
    int error = -1;
    open5("struct.dat");
    dyn::READ_PARAMETER_C(P, error);
    recio::close(5);
    ASSERT_EQ(error, 0);
    Array1<dyn::NodeData> nodes;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> K;
    dyn::allocate_model_arrays(P, nodes, elements, members, K);
    dyn::ModelTypeTable types;
    dyn::INIT_MODEL_TYPE_TABLE(types);
    Array1<dyn::SCompModel> models;
    Array1<dyn::NewElementEntry> news(static_cast<std::size_t>(P.nE_New_Element));
    // Opened a second time so that reading starts again at the top: the first pass gave the counts
    // in P that size the arrays, this one fills them.
    open5("struct.dat");
    dyn::Get_structure(nodes.view(), members.view(), elements.view(), P, 0, types, error, models.view(),
                       news.view(), 0);
    recio::close(5);
    ASSERT_EQ(error, 0);
    open5("mass.dat");
    dyn::Get_mass(error, nodes.view(), P);
    recio::close(5);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(P.node, 6);
    ASSERT_EQ(P.memb, 6);
    EXPECT_DOUBLE_EQ(members(6).rotation, 15.0);
    EXPECT_DOUBLE_EQ(nodes(3).node_mass(2), 1.5);

    // ---- the set-up
    dyn::SET_RIGID_FLOORS(P, nodes);
    dyn::MEMBER_LENGTHS(members, nodes, P);
    // Nine numbers hold one 3x3 matrix in column-major order; a member has one such matrix in
    // member_axes and two, one for each end, in end_axes.
    std::vector<double> member_axes(9 * P.memb), node_axes(9), end_axes(18 * P.memb);
    dyn::SET_MEMBER_AXES(member_axes, P, nodes, members);
    dyn::SET_NODE_LOCAL_AXES(node_axes, P, nodes);
    dyn::COMBINE_NODE_LOCAL_AXES(end_axes, member_axes, node_axes, P, members);
    dyn::NUMBER_NODE_UNKNOWNS(P, nodes, 0);
    int status = -1;
    dyn::CHECK_UNKNOWN_COUNT(P, status);
    ASSERT_EQ(status, 0);
    const int n = P.n_unknown;
    // 24 unknowns are four nodes with six freedoms each. The dense side below has no floor or
    // node-axes terms, so it is valid just for a case without them.
    ASSERT_EQ(n, 24);
    std::vector<int32_t> diag(n + 2, 0);
    dyn::SET_MEMBER_CONSTRAINTS(P, members, nodes);
    dyn::SKYLINE_STATISTICS(diag, P, members);
    dyn::CLEAR_MEMBER_RESPONSE(members, P.memb);
    dyn::CLEAR_MEMBER_STATE(members, P.memb);
    dyn::SELECT_MEMBER_AXIS(0, P, members, end_axes);
    dyn::INIT_ELEMENTS(dyn::ControlRecord{}, types, elements, members, P, K, status);
    ASSERT_EQ(status, 0);
    dyn::INITIAL_STIFFNESS(P, K, end_axes, nodes, members);
    std::vector<double> mass_copy(2 * P.node);
    dyn::COPY_NODE_MASS(nodes, P, mass_copy);

    // ---- one step of segment 2 of the linear analysis
    const int seg = 2;
    dyn::NewmarkRecord nm;
    nm.dt = 0.005; nm.beta = 0.25; nm.delta = 0.5; nm.t1 = 0.0;
    // The products must agree with dt, beta and delta, since the dense side uses the three basic
    // values directly. Here delta_dt = 0.0025 and beta_dt2 = 6.25e-6.
    nm.delta_dt = nm.delta * nm.dt;
    nm.beta_dt2 = (nm.dt * nm.beta) * nm.dt;
    nm.one_minus_delta_dt = (1.0 - nm.delta) * nm.dt;
    nm.half_minus_beta_dt2 = ((0.5 - nm.beta) * nm.dt) * nm.dt;
    nm.alf2_1 = 0.4; nm.alf2_2 = 0.0015;
    dyn::DynamicLoadRecord load;
    load.load_mass = 1;
    load.load_d(1) = 1;
    load.dt_load_dynamic(1) = 0.01;
    load.n_load_dynamic = 2;
    Matrix1<double> wave(3, 2);
    wave(1, 1) = 120.0; wave(1, 2) = -80.0;
    // The time lies (0.015 - 0) / 0.01 = 1.5 intervals after t1, halfway between samples 1 and 2:
    // (120 - 80) / 2 = 20.
    const double g = dyn::GROUND_ACCELERATION(0.015, 1, wave, load, nm.t1);
    EXPECT_NEAR(g, 20.0, 1e-9);

    // The start state need not be in equilibrium: the step formula is linear in d0, v0 and a0, and
    // nonzero values in all three bring every predictor term into the comparison.
    std::vector<double> d0(n), v0(n), a0(n);
    for (int i = 0; i < n; ++i) {
        d0[i] = 2e-3 * std::cos(0.9 * i);
        v0[i] = 0.05 * std::sin(1.7 * i + 0.2);
        a0[i] = 3.0 * std::cos(0.4 * i + 1.1);
    }
    Array1<dyn::MemberMatrix> mass(P.memb);
    std::vector<double> A(P.n_skyline);
    dyn::CLEAR_VEC(A, P.n_skyline);
    dyn::ASSEMBLE_NODE_MASS(seg, A, nodes, P.node, mass_copy, nm, diag);
    // Order matters: the mass matrices are formed in member axes, turned in place, and then
    // assembled. The turned matrices are used again for the ground load and the mass damping.
    dyn::CONSISTENT_MASS_MATRICES(seg, elements, members, P, mass, load.load_mass);
    dyn::MASS_MATRICES_TO_GLOBAL(seg, elements, members, P.memb, mass, end_axes, load.load_mass, nodes, P);
    dyn::ASSEMBLE_MEMBER_MASS(seg, A, members, P.memb, mass, nm, diag, elements, load.load_mass);
    dyn::ASSEMBLE_MEMBER_STIFFNESS(seg, A, members, P.memb, K, nm, diag);
    std::vector<double> rpiv(n), work(n), rhs(n), vel_pred(n), ddisp_pred(n), a1(n), d1(n), v1(n);
    std::vector<int32_t> first(n);
    int ierr = -1;
    // The decomposition overwrites A with its factors, so all mass and stiffness terms must be in
    // by now. The solve below needs diag, rpiv and first unchanged from here.
    dyn::Decomp_sky(P.n_skyline, n, n, diag, A, rpiv, first, work, ierr);
    ASSERT_EQ(ierr, 0);
    dyn::ZERO_VEC(n, rhs);
    dyn::GROUND_LOAD_NODE_MASS(seg, g, 0.0, 0.0, rhs, nodes, P.node, mass_copy, node_axes, P);
    dyn::GROUND_LOAD_MEMBER_MASS(nodes, g, 0.0, 0.0, rhs, members, P.memb, mass, node_axes, P, load);
    dyn::NEWMARK_PREDICT(n, vel_pred, ddisp_pred, nm, v0, a0);
    dyn::MASS_DAMPING_NODE(seg, rhs, nodes, P.node, vel_pred, mass_copy, nm, P);
    dyn::MASS_DAMPING_MEMBER(seg, rhs, members, P.memb, vel_pred, mass, nm, elements, load.load_mass);
    // Takes the start state itself rather than the predicted velocity, and brings in both K terms:
    // the elastic force and the stiffness-proportional damping. The two calls before it cover the
    // mass-proportional part.
    dyn::MEMBER_STIFFNESS_LOAD(seg, rhs, members, P.memb, d0, v0, a0, K, nm);
    dyn::solve_sky(P.n_skyline, n, n, diag, A, rpiv, first, work, rhs, a1);
    dyn::NEWMARK_CORRECT(n, d1, v1, a1, d0, v0, a0, nm);

    // ---- the dense step: M from the node masses and the consistent member
    // masses turned with the member axes, K from the member matrices.
    std::vector<double> Kd(n * n, 0.0), Md(n * n, 0.0);
    for (int m = 1; m <= P.memb; ++m) {
        const dyn::MemberData& mb = members(m);
        const dyn::ElementData& e = elements(mb.nm_element);
        dyn::MemberMatrix local;
        dyn::CONSISTENT_MASS_MATRIX(e.AM2, mb, e, local);
        const double* L = member_axes.data() + 9 * (m - 1);
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) {
                const int r = mb.end_unknown(i), c = mb.end_unknown(j);
                // A fixed freedom has no positive unknown number and so no row or column here.
                if (r <= 0 || c <= 0) continue;
                Kd[(r - 1) + n * (c - 1)] += K(m)(i, j);
                double s = 0.0;   // (Rᵀ Ml R)(i, j), R = diag(L, L, L, L)
                // Picks the 3x3 block of the 12x12 matrix. For i = 8, bi = 6, so p runs over local
                // rows 7 to 9 with column 2 of L.
                const int bi = 3 * ((i - 1) / 3), bj = 3 * ((j - 1) / 3);
                for (int p = 1; p <= 3; ++p)
                    for (int q = 1; q <= 3; ++q)
                        s += L[(p - 1) + 3 * ((i - 1) % 3)] * local(bi + p, bj + q) * L[(q - 1) + 3 * ((j - 1) % 3)];
                Md[(r - 1) + n * (c - 1)] += s;
            }
    }
    // Lumped masses act on the three translations. The step n + 1 walks down the diagonal: unknown
    // 3 with n = 24 gives index 50 = 2 + 24 * 2.
    for (int k = 1; k <= P.node; ++k)
        for (int f = 1; f <= 3; ++f)
            if (nodes(k).dof(f) > 0) Md[(nodes(k).dof(f) - 1) * (n + 1)] += nodes(k).node_mass(seg);
    std::vector<double> sys(n * n), b(n, 0.0);
    for (int i = 0; i < n; ++i) {
        // Ground motion along X is a unit vector on every free X translation, so the load is minus
        // g times the sum of those columns of M, coupling terms included.
        for (int k = 1; k <= P.node; ++k)
            if (nodes(k).dof(1) > 0) b[i] -= Md[i + n * (nodes(k).dof(1) - 1)] * g;
        for (int j = 0; j < n; ++j) {
            const double k = Kd[i + n * j], m = Md[i + n * j], c = nm.alf2_1 * m + nm.alf2_2 * k;
            sys[i + n * j] = m + nm.delta * nm.dt * c + nm.beta * nm.dt * nm.dt * k;
            const double vp = v0[j] + (1 - nm.delta) * nm.dt * a0[j];
            const double dp = d0[j] + nm.dt * v0[j] + (0.5 - nm.beta) * nm.dt * nm.dt * a0[j];
            b[i] -= c * vp + k * dp;
        }
    }
    std::vector<int> ipiv(n);
    int one = 1, info = -1;
    // On return b holds the accelerations and sys its LU factors, so the right-hand side is gone
    // from here on.
    dgesv_(&n, &one, sys.data(), &n, ipiv.data(), b.data(), &n, &info);
    ASSERT_EQ(info, 0);
    // The largest acceleration sets the tolerance. Velocity and displacement take theirs times dt
    // and dt², the factors with which an acceleration error enters them.
    double scale = 0.0;
    for (double v : b) scale = std::max(scale, std::abs(v));
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(a1[i], b[i], 1e-9 * scale) << "unknown " << i + 1;
        EXPECT_NEAR(v1[i], v0[i] + (1 - nm.delta) * nm.dt * a0[i] + nm.delta * nm.dt * b[i], 1e-9 * scale * nm.dt);
        EXPECT_NEAR(d1[i], d0[i] + nm.dt * v0[i] + (0.5 - nm.beta) * nm.dt * nm.dt * a0[i] + nm.beta * nm.dt * nm.dt * b[i],
                    1e-9 * scale * nm.dt * nm.dt);
    }
}

}  // namespace

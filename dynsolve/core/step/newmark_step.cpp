// dynsolve/core/step/newmark_step.cpp
#include "dynsolve/core/step/newmark_step.h"

#include <algorithm>
#include <span>

#include "structure/beams/member_transforms.h"

namespace dyn {

// Carries the vector side of a Newmark step: the predictor, the member force and stiffness terms
// of the right-hand side, the trial state and the final update from the new accelerations. Member
// work follows one path: gather 12 end values from a global vector, multiply by the member's 12 x
// 12 matrix, scatter the result back by unknown number. Unknowns count from 1, and a number below
// 1 reads as zero and receives nothing. The stiffness load exists in two forms, one looping over
// members and one using sums that ASSEMBLE_MEMBER_STIFFNESS_SUM must have built beforehand.
void SET_IANAL(ControlRecord& control, const int& code) { control.IANAL = code; }

void ZERO_VEC(const int& n, Vec1<double> v)
{
    // The guard makes a zero or negative n a no-op.
    if (n > 0) std::fill_n(v.data(), n, 0.0);
}

void ADD_VEC(const int& n, Vec1<double> a, Vec1<const double> b)
{
    double* pa = a.data();
    const double* pb = b.data();
    for (int i = 0; i < n; ++i) pa[i] += pb[i];
}

// Gives the parts of the new state known before the solve; NEWMARK_CORRECT also includes the new
// acceleration. ddisp_pred is an increment, without disp_n. With dt 0.1, one_minus_delta_dt 0.05,
// half_minus_beta_dt2 0.0025, velocity 2 and acceleration 4, vel_pred is 2.2 and ddisp_pred is
// 0.21.
void NEWMARK_PREDICT(const int& n, Vec1<double> vel_pred, Vec1<double> ddisp_pred,
                     const NewmarkRecord& nm, Vec1<const double> vel_n, Vec1<const double> acc_n)
{
    for (int i = 1; i <= n; ++i) {
        vel_pred(i) = nm.one_minus_delta_dt * acc_n(i) + vel_n(i);
        ddisp_pred(i) = vel_n(i) * nm.dt + acc_n(i) * nm.half_minus_beta_dt2;
    }
}

void gather_member(const Fixed1<int32_t, 12>& u, Vec1<const double> x, double* g)
{
    for (int k = 1; k <= 12; ++k) g[k - 1] = u(k) >= 1 ? x(u(k)) : 0.0;
}

void scatter_member(const Fixed1<int32_t, 12>& u, const double* f, const double& sign, Vec1<double> result)
{
    // Values are added, not stored, so freedoms that share an unknown, within one member or across
    // members, accumulate.
    for (int j = 1; j <= 12; ++j)
        if (u(j) > 0) result(u(j)) += sign * f[j - 1];
}

// f is cleared before g is read, so the two arrays must not overlap. The whole matrix is used,
// with no assumption of symmetry.
void member_product(const MemberMatrix& M, const double* g, double* f)
{
    for (int j = 0; j < 12; ++j) f[j] = 0.0;
    for (int k = 0; k < 12; ++k) {
        const double gk = g[k];
        // Entries are stored column by column; column k starts at 12 * k, and each column is added
        // to f scaled by its own g value.
        const double* col = M.a.data() + 12 * k;
        for (int j = 0; j < 12; ++j) f[j] += col[j] * gk;
    }
}

namespace {

// End forces f of member mb at its nodes carried to the floor masters of
// the ends that lie on a rigid floor.
void forces_to_masters(const MemberData& mb, const ParameterC& Parameter_C, const Array1<NodeData>& Node_data,
                       double* f)
{
    // f is changed in place, entries 0 to 5 for end i and 6 to 11 for end j.
    if (Parameter_C.rigid_floor_flag == 0) return;
    const NodeData* ends[2] = {&Node_data(mb.node_i), &Node_data(mb.node_j)};
    for (int e = 0; e < 2; ++e)
        if (ends[e]->floor_group != 0)
            RIGID_FLOOR_FORCE(2, Vec1<double>(f + 6 * e, 6), ends[e]->floor_offset(1), ends[e]->floor_offset(2));
}

}  // namespace

void SUBTRACT_MEMBER_END_FORCES(Vec1<double> rhs, const Array1<MemberData>& Member_data, const int& memb,
                                const ParameterC& Parameter_C, const Array1<NodeData>& Node_data)
{
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        if (mb.element_type == 6) continue;
        double f[12];
        // Working on a copy keeps the transfer to the floor masters out of the member's stored
        // end_values.
        for (int k = 1; k <= 12; ++k) f[k - 1] = mb.end_values(k);
        forces_to_masters(mb, Parameter_C, Node_data, f);
        scatter_member(mb.end_unknown, f, -1.0, rhs);
    }
}

// For each member in the checkpoint, the defect is the actual change of its end forces minus the
// change its tangent predicts for ddisp. If a force went from 100 to 130 while the tangent gives
// 50, the defect is -20 and rhs rises by 20.
void SUBTRACT_MEMBER_FORCE_DEFECTS(Vec1<double> rhs, const Array1<MemberData>& Member_data,
                                   const MemberCheckpoint& start, Vec1<const double> ddisp,
                                   const Array1<MemberMatrix>& Member_tangent, const ParameterC& Parameter_C,
                                   const Array1<NodeData>& Node_data)
{
    for (std::size_t i = 1; i <= start.size(); ++i) {
        const MemberData& before = start.member(i);
        // The checkpoint may hold a subset of the members, so its position i has to be translated
        // to the member number before Member_data or Member_tangent is indexed.
        const std::size_t m = static_cast<std::size_t>(start.number(i));
        const MemberData& mb = Member_data(m);
        double f[12], g[12], t[12];
        for (int k = 1; k <= 12; ++k) f[k - 1] = mb.end_values(k) - before.end_values(k);
        // Only the force change needs this transfer; the tangent product is formed directly on the
        // member's unknowns and is subtracted afterwards.
        forces_to_masters(mb, Parameter_C, Node_data, f);
        gather_member(mb.end_unknown, ddisp, g);
        member_product(Member_tangent(m), g, t);
        for (int k = 0; k < 12; ++k) f[k] -= t[k];
        scatter_member(mb.end_unknown, f, -1.0, rhs);
    }
}

void MEMBER_STIFFNESS_LOAD(const int& segment, Vec1<double> rhs, const Array1<MemberData>& Member_data,
                           const int& memb, Vec1<const double> disp_n, Vec1<const double> vel_n,
                           Vec1<const double> acc_n, const Array1<MemberMatrix>& Member_matrix,
                           const NewmarkRecord& nm)
{
    const double beta = segment == 1 ? nm.alf1_2 : nm.alf2_2;
    // B and C fold beta times the predicted velocity into the predicted displacement, so one
    // matrix product covers stiffness and stiffness-proportional damping. With dt 0.1, beta 0.02,
    // one_minus_delta_dt 0.05 and half_minus_beta_dt2 0.0025, B is 0.12 and C is 0.0035.
    const double B = nm.dt + beta;
    const double C = beta * nm.one_minus_delta_dt + nm.half_minus_beta_dt2;
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        double x[12], f[12];
        for (int k = 1; k <= 12; ++k) {
            const int u = mb.end_unknown(k);
            if (u < 1) {
                x[k - 1] = 0.0;
            } else if (mb.nm_damp != 0) {
                // Dampers take the predicted displacement alone, matching the plain beta_dt2
                // factor they get in ASSEMBLE_MEMBER_STIFFNESS.
                x[k - 1] = vel_n(u) * nm.dt + disp_n(u) + acc_n(u) * nm.half_minus_beta_dt2;
            } else {
                x[k - 1] = B * vel_n(u) + disp_n(u) + C * acc_n(u);
            }
        }
        member_product(Member_matrix(m), x, f);
        scatter_member(mb.end_unknown, f, -1.0, rhs);
    }
}

void ASSEMBLE_MEMBER_STIFFNESS_SUM(MemberStiffnessSum& sum, const Array1<MemberData>& Member_data, const int& memb,
                                   const int& n, const Array1<MemberMatrix>& Member_matrix)
{
    sum = MemberStiffnessSum{};
    for (int m = 1; m <= memb; ++m) {
        // The sums use symmetric storage, so a single unsymmetric member matrix ends the build
        // before built is set. Callers then need the member-by-member form.
        if (!numeric::SparseSymmetric::symmetric_member(Mat1<const double>(Member_matrix(m).a.data(), 12, 12))) return;
        if (Member_data(m).nm_damp != 0) sum.with_dampers = true;
    }
    std::vector<int32_t> others, dampers;
    // The unknown lists of both groups are collected first, 12 per member, because each profile
    // has to be shaped before values can be added to it.
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        std::vector<int32_t>& into = mb.nm_damp != 0 ? dampers : others;
        for (int k = 1; k <= 12; ++k) into.push_back(mb.end_unknown(k) <= n ? mb.end_unknown(k) : 0);
    }
    sum.others.shape(n, numeric::SkylineCliques{others, 12});
    if (sum.with_dampers) sum.dampers.shape(n, numeric::SkylineCliques{dampers, 12});
    for (int m = 1; m <= memb; ++m) {
        const MemberData& mb = Member_data(m);
        (mb.nm_damp != 0 ? sum.dampers : sum.others)
            .add_member(std::span<const int32_t, 12>(mb.end_unknown.data(), 12), 1.0,
                        Mat1<const double>(Member_matrix(m).a.data(), 12, 12));
    }
    // This has to wait until the last member is added, since later members still add into the
    // shaped profile.
    sum.others.keep_nonzeros();
    if (sum.with_dampers) sum.dampers.keep_nonzeros();
    // The clamp keeps a negative n from turning into a huge unsigned size.
    sum.x.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    sum.built = true;
}

// Needs a sum that was built for the same n and the current matrices. sum.x is overwritten as work
// space, so one sum cannot serve two calls at the same time.
void MEMBER_STIFFNESS_LOAD(const int& segment, Vec1<double> rhs, MemberStiffnessSum& sum, const int& n,
                           Vec1<const double> disp_n, Vec1<const double> vel_n, Vec1<const double> acc_n,
                           const NewmarkRecord& nm)
{
    const double beta = segment == 1 ? nm.alf1_2 : nm.alf2_2;
    const double B = nm.dt + beta;
    const double C = beta * nm.one_minus_delta_dt + nm.half_minus_beta_dt2;
    Vec1<double> x(sum.x);
    for (int u = 1; u <= n; ++u) x(u) = B * vel_n(u) + disp_n(u) + C * acc_n(u);
    sum.others.subtract_product(x, rhs);
    if (!sum.with_dampers) return;
    // x is reused for the dampers, so the product for the other members must be finished before
    // this line.
    for (int u = 1; u <= n; ++u) x(u) = vel_n(u) * nm.dt + disp_n(u) + acc_n(u) * nm.half_minus_beta_dt2;
    sum.dampers.subtract_product(x, rhs);
}

// Mode 0 derives the trial state from the acceleration increment dacc. Other modes blend the
// existing trial with the new state, so disp_trial and vel_trial are then inputs too, and acc_new
// is left alone.
void NEWMARK_TRIAL_STATE(const int& mode, const int& n, Vec1<double> disp_trial, Vec1<double> vel_trial,
                         Vec1<double> ddisp, Vec1<const double> disp_n, Vec1<const double> vel_n,
                         Vec1<const double> acc_n, Vec1<const double> disp_new,
                         Vec1<const double> vel_new, Vec1<const double> dacc, Vec1<double> acc_new,
                         const NewmarkRecord& nm)
{
    if (mode == 0) {
        for (int i = 1; i <= n; ++i) {
            // half_dt2 goes with acc_n because dacc is an increment, not the full new
            // acceleration. With dt 0.1, half_dt2 0.005, beta_dt2 0.0025, velocity 2, acceleration
            // 4 and dacc 1, ddisp is 0.2225.
            ddisp(i) = nm.dt * vel_n(i) + nm.half_dt2 * acc_n(i) + nm.beta_dt2 * dacc(i);
            vel_trial(i) = vel_n(i) + nm.dt * acc_n(i) + dacc(i) * nm.delta_dt;
            acc_new(i) = acc_n(i) + dacc(i);
            disp_trial(i) = ddisp(i) + disp_n(i);
        }
        return;
    }
    // gumma is the weight of the new state: at 0.25, a new value of 8 and a trial of 4 give 5. A
    // value of 1 drops the old trial entirely.
    const double g = nm.gumma, rest = 1.0 - g;
    for (int i = 1; i <= n; ++i) {
        disp_trial(i) = g * disp_new(i) + rest * disp_trial(i);
        vel_trial(i) = g * vel_new(i) + rest * vel_trial(i);
        ddisp(i) = disp_trial(i) - disp_n(i);
    }
}

namespace {

void member_products(Vec1<double> result, const Array1<MemberData>& Member_data, int memb,
                     Vec1<const double> x, const Array1<MemberMatrix>& matrices, double sign)
{
    // Matrices are indexed by member number here, and dampers are not skipped. x must not share
    // storage with result, or later members would read values already changed.
    for (int m = 1; m <= memb; ++m) {
        double g[12], f[12];
        gather_member(Member_data(m).end_unknown, x, g);
        member_product(matrices(m), g, f);
        scatter_member(Member_data(m).end_unknown, f, sign, result);
    }
}

}  // namespace

void ADD_MEMBER_MATRIX_PRODUCT(Vec1<double> result, const Array1<MemberData>& Member_data, const int& memb,
                               Vec1<const double> x, const Array1<MemberMatrix>& matrices)
{
    // The product is added to what result already holds; a caller wanting the bare product must
    // zero it first.
    member_products(result, Member_data, memb, x, matrices, 1.0);
}

void SUBTRACT_MEMBER_MATRIX_PRODUCT(Vec1<double> result, const Array1<MemberData>& Member_data,
                                    const int& memb, Vec1<const double> x,
                                    const Array1<MemberMatrix>& matrices)
{
    member_products(result, Member_data, memb, x, matrices, -1.0);
}

void NEWMARK_CORRECT(const int& n, Vec1<double> disp_new, Vec1<double> vel_new, Vec1<const double> acc_new,
                     Vec1<const double> disp_n, Vec1<const double> vel_n, Vec1<const double> acc_n,
                     const NewmarkRecord& nm)
{
    for (int i = 1; i <= n; ++i) {
        // acc_new is the full new acceleration, hence half_minus_beta_dt2 on acc_n. The example of
        // NEWMARK_TRIAL_STATE with acc_new = 5 gives the same increment, 0.2 + 0.01 + 0.0125 =
        // 0.2225.
        disp_new(i) = nm.dt * vel_n(i) + nm.half_minus_beta_dt2 * acc_n(i) + nm.beta_dt2 * acc_new(i) + disp_n(i);
        vel_new(i) = vel_n(i) + nm.one_minus_delta_dt * acc_n(i) + nm.delta_dt * acc_new(i);
    }
}

}  // namespace dyn

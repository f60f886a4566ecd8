// dynsolve/core/step/newmark_step.h, namespace dyn
// The vector operations of the Newmark-beta step in acceleration form: the
// effective matrix times the end-of-step acceleration equals a right-hand
// side built from the start-of-step state; displacement and velocity follow
// from the corrector. Vectors hold one real per unknown (n = n_unknown);
// members gather with end_unknown (0 reads as 0) and scatter to positive
// unknowns only. A count n <= 0 or memb <= 0 does nothing.
#pragma once

#include <vector>

#include "numeric/sparse_symmetric.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "structure/iteration/member_trial.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// SET_IANAL  Control.IANAL = code (once at the start of each chunk).
void SET_IANAL(ControlRecord& Control, const int& code);
// ZERO_VEC  v(1..n) = 0.
void ZERO_VEC(const int& n, Vec1<double> v);
// ADD_VEC  a(i) += b(i), i = 1..n.
void ADD_VEC(const int& n, Vec1<double> a, Vec1<const double> b);

// NEWMARK_PREDICT  vel_pred = v + (1 - delta) dt a;
// ddisp_pred = dt v + (0.5 - beta) dt² a.
void NEWMARK_PREDICT(const int& n, Vec1<double> vel_pred, Vec1<double> ddisp_pred,
                     const NewmarkRecord& Newmark_P, Vec1<const double> vel_n, Vec1<const double> acc_n);

// SUBTRACT_MEMBER_END_FORCES  rhs minus every member's end_values (global
// axes; a slave end's forces moved to its floor master first). Members of
// type 6 are skipped.
void SUBTRACT_MEMBER_END_FORCES(Vec1<double> rhs, const Array1<MemberData>& Member_data,
                                const int& memb, const ParameterC& Parameter_C,
                                const Array1<NodeData>& Node_data);

// SUBTRACT_MEMBER_FORCE_DEFECTS  rhs minus what the end forces of each
// member of the checkpoint moved over an iteration's trial beyond its
// tangent: its end_values now less those the checkpoint took at the step's
// start (global axes at its nodes, carried to the floor masters as
// SUBTRACT_MEMBER_END_FORCES carries them), less its Member_tangent entry
// times its trial increment ddisp. The iteration has subtracted the
// tangent's part already; this brings its restoring force onto the law. A
// member that moved on its tangent adds nothing (to rounding).
void SUBTRACT_MEMBER_FORCE_DEFECTS(Vec1<double> rhs, const Array1<MemberData>& Member_data,
                                   const MemberCheckpoint& start, Vec1<const double> ddisp,
                                   const Array1<MemberMatrix>& Member_tangent, const ParameterC& Parameter_C,
                                   const Array1<NodeData>& Node_data);

// MEMBER_STIFFNESS_LOAD  rhs minus Member_matrix x (predicted displacement
// + β predicted velocity) of every member, β the segment's stiffness
// coefficient; dampers take the predicted displacement alone.
void MEMBER_STIFFNESS_LOAD(const int& segment, Vec1<double> rhs, const Array1<MemberData>& Member_data,
                           const int& memb, Vec1<const double> disp_n, Vec1<const double> vel_n,
                           Vec1<const double> acc_n, const Array1<MemberMatrix>& Member_matrix,
                           const NewmarkRecord& Newmark_P);

// MemberStiffnessSum  The member matrices MEMBER_STIFFNESS_LOAD reads,
// summed once over the unknowns: those of the members without a damper and
// those of the dampers, which take another vector. Member_matrix is the
// set-up's and stays for the run (the steps' tangents go to
// Member_tangent), so the restoring forces of every step are then one
// product with each sum instead of a member's gather, product and scatter
// for every member. The sums hold one triangle of each member matrix, as
// the effective matrix does, and only its nonzeros: a product reads no
// exact zero of the members' blocks. A member matrix that is not symmetric to
// rounding leaves them unbuilt and the steps take the members' loop.
struct MemberStiffnessSum {
    bool built = false, with_dampers = false;
    numeric::SparseSymmetric others, dampers;
    std::vector<double> x;   // the combined vector of a product, n reals
    bool operator==(const MemberStiffnessSum&) const = default;
};

// ASSEMBLE_MEMBER_STIFFNESS_SUM  The sums of Member_matrix over members
// 1..memb and n unknowns (built stays false where a member matrix is not
// symmetric to 1e-12 of its largest term).
void ASSEMBLE_MEMBER_STIFFNESS_SUM(MemberStiffnessSum& sum, const Array1<MemberData>& Member_data, const int& memb,
                                   const int& n, const Array1<MemberMatrix>& Member_matrix);

// MEMBER_STIFFNESS_LOAD over the sums (built): the same right-hand side as
// the members' loop, its terms summed in another order (the same to
// rounding).
void MEMBER_STIFFNESS_LOAD(const int& segment, Vec1<double> rhs, MemberStiffnessSum& sum, const int& n,
                           Vec1<const double> disp_n, Vec1<const double> vel_n, Vec1<const double> acc_n,
                           const NewmarkRecord& Newmark_P);

// NEWMARK_TRIAL_STATE  Mode 0: the trial state extrapolated with the last
// step's acceleration increment dacc. Mode >= 1: relaxation of the trial
// state towards the last solution with the weight gumma.
void NEWMARK_TRIAL_STATE(const int& mode, const int& n, Vec1<double> disp_trial, Vec1<double> vel_trial,
                         Vec1<double> ddisp, Vec1<const double> disp_n, Vec1<const double> vel_n,
                         Vec1<const double> acc_n, Vec1<const double> disp_new,
                         Vec1<const double> vel_new, Vec1<const double> dacc, Vec1<double> acc_new,
                         const NewmarkRecord& Newmark_P);

// ADD_MEMBER_MATRIX_PRODUCT / SUBTRACT_MEMBER_MATRIX_PRODUCT
// result ± Σ over members of M x gathered from x.
void ADD_MEMBER_MATRIX_PRODUCT(Vec1<double> result, const Array1<MemberData>& Member_data,
                               const int& memb, Vec1<const double> x,
                               const Array1<MemberMatrix>& matrices);
void SUBTRACT_MEMBER_MATRIX_PRODUCT(Vec1<double> result, const Array1<MemberData>& Member_data,
                                    const int& memb, Vec1<const double> x,
                                    const Array1<MemberMatrix>& matrices);

// NEWMARK_CORRECT  disp_new = d + dt v + (0.5 - beta) dt² a + beta dt² a_new;
// vel_new = v + (1 - delta) dt a + delta dt a_new.
void NEWMARK_CORRECT(const int& n, Vec1<double> disp_new, Vec1<double> vel_new,
                     Vec1<const double> acc_new, Vec1<const double> disp_n, Vec1<const double> vel_n,
                     Vec1<const double> acc_n, const NewmarkRecord& Newmark_P);

// Member gather and scatter shared by the step routines: g(k) = x(u(k)) for
// u(k) >= 1, else 0; result(u(j)) += sign f(j) for u(j) > 0.
void gather_member(const Fixed1<int32_t, 12>& end_unknown, Vec1<const double> x, double* g);
void scatter_member(const Fixed1<int32_t, 12>& end_unknown, const double* f, const double& sign,
                    Vec1<double> result);
// f = M g for a 12 x 12 member matrix.
void member_product(const MemberMatrix& M, const double* g, double* f);

}  // namespace dyn

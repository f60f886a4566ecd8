// structure/iteration/convergence.h, namespace dyn
// The equilibrium iteration of a step keeps the effective matrix of the
// initial stiffness and iterates until the end-of-step displacement settles.
// CHECK_CONVERGENCE judges one iterate; the implicit routines below add the
// member terms of the pass that takes over when the iteration does not
// settle: an effective matrix of the current tangents, solved once.
#pragma once

#include <cstdint>
#include <span>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"
#include "numeric/skyline_order.h"
#include "platform/num/array.h"

namespace dyn {

// CHECK_CONVERGENCE  Sum of |new - previous| over every node freedom that
// has an unknown, divided by n; converged when that norm is at most eps_v.
// Writes one line on the message log: the iteration number, the norm and
// eps_v, the node and freedom of the largest change (first one on ties;
// node 0, freedom 0 when nothing changed) and that change.
//
// iteration  in  iteration number (for the log line).
// node       in  node count; nodes the node records (dof(1..6) unknowns).
// n          in  unknowns, the divisor of the norm.
// disp_new, disp_trial  in  the new and the previous iterate, n reals.
// norm_out   out the norm, when given (the driver's divergence test).
// returns    0 converged, 1 not converged (also when the norm is not a
//            number: a poisoned iterate never counts as settled).
int32_t CHECK_CONVERGENCE(const int32_t& iteration, const int32_t& node,
                          const Array1<NodeData>& nodes, const int32_t& n,
                          Vec1<const double> disp_new, Vec1<const double> disp_trial,
                          const NewmarkRecord& newmark, double* norm_out = nullptr);

// VEC_DIFF  c(i) = a(i) - b(i), i = 1..n: the step's displacement increment
// once the step is settled. Nothing when n < 1.
void VEC_DIFF(const int32_t& n, Vec1<double> c, Vec1<const double> a, Vec1<const double> b);

// ASSEMBLE_TANGENT_IMPLICIT  Implicit pass: adds to the effective matrix
// c·Member_matrix for every member without a damper number (c = delta·dt
// times the stiffness-proportional factor of the segment) and
// beta·dt²·Member_tangent for every member.
//
// segment  in  1 or 2 (ANALYSIS_SEGMENT).
// matrix   in/out  the skyline matrix; diag its layout (addresses, order).
void ASSEMBLE_TANGENT_IMPLICIT(const int32_t& segment, Vec1<double> matrix,
                               const Array1<MemberData>& members, const int32_t& memb,
                               const Array1<MemberMatrix>& initial,
                               const Array1<MemberMatrix>& tangent, const NewmarkRecord& newmark,
                               const numeric::SkylineLayout& diag);

// SUBTRACT_STIFFNESS_DAMPING_FORCES  rhs -= a·K·v at the end unknowns of
// every member without a damper number, K its Member_matrix (the initial
// stiffness), a the stiffness-proportional factor of the segment, v the
// velocity vector (the predicted velocity of the step).
void SUBTRACT_STIFFNESS_DAMPING_FORCES(const int32_t& segment, Vec1<double> rhs,
                                       const Array1<MemberData>& members, const int32_t& memb,
                                       Vec1<const double> velocity,
                                       const Array1<MemberMatrix>& initial,
                                       const NewmarkRecord& newmark);

}  // namespace dyn

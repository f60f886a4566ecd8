// dynsolve/core/step/damper_terms.h, namespace dyn
// Damper members (nm_damp != 0) carry a 12 x 12 damping matrix of their own
// in node freedoms instead of the stiffness-proportional Rayleigh damping.
#pragma once

#include "dynsolve/core/control/newmark_record.h"
#include "dynsolve/core/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// DAMPER_DAMPING_LOAD  rhs minus C_d x (v + (1 - delta) dt a), the damping
// force of the predicted velocity, for every damper member d. Logs
// "部材減衰=" with the damper count at every call, and one trace line per
// loaded freedom of each damper.
// damper_matrices  in  damper_matrix (linear analysis) or
//                      damper_matrix_assembled (iterative method).
// n_damp_total     in  number of damper members; 0: only the count line.
void DAMPER_DAMPING_LOAD(Vec1<double> rhs, const Array1<MemberData>& Member_data, const int& memb,
                         Vec1<const double> vel_n, Vec1<const double> acc_n,
                         const Array1<MemberMatrix>& damper_matrices, const NewmarkRecord& Newmark_P,
                         const int& n_damp_total);

}  // namespace dyn

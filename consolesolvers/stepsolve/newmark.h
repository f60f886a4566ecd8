// consolesolvers/stepsolve/newmark.h, namespace con
// One step of Stepsolve's linear time history: Newmark-beta in acceleration
// form. The effective matrix M + delta dt C + beta dt² K (C = a0 M + a1 K of
// the period in force) is built and decomposed only at step 1 and at the
// first step of period 2; every step solves it once for the new acceleration.
#pragma once

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/stepsolve/dynamic_model.h"

namespace con {

// The period of step i: 2 from i = n_step_1 on (also at i = 1 when n_step_1
// is 1), else 1.
int step_period(int i, const NewmarkRecord& p);

// BUILD_EFFECTIVE_MATRIX_CON  Assembles and decomposes the effective matrix
// of `period` into state.skyline. member-mass switch from Dynamic_load.
// status out: 0; 1 a zero pivot; 2 the matrix is not positive definite
// (negative pivots; the log has " Unstable number:").
void BUILD_EFFECTIVE_MATRIX_CON(const int& period, DynamicModel& model, StepState& state,
                                const ParameterRecord& parameter, const NewmarkRecord& p,
                                const DynamicLoadRecord& record, int& status);

// NEWMARK_STEP_CON  Step i (time t = i dt) with the decomposed matrix of its
// period: right-hand side, new acceleration, Newmark update, the node records
// when i is a multiple of iwstp, node maxima, member forces and their output
// and envelope, and the advance of the state.
// max_disp, max_node out: the largest |displacement| of the state at the
// start of the step and its node (node unchanged when all are 0).
void NEWMARK_STEP_CON(const int& i, DynamicModel& model, StepState& state, const ParameterRecord& parameter,
                      const NewmarkRecord& p, const DynamicLoadRecord& record, const ResultUnits& units,
                      const int& iwstp, double& max_disp, int& max_node);

// WRITE_NODE_MAXIMA_CON and WRITE_MEMBER_MAXIMA_CON  The tables of maxima
// ("max_d", "beta_d"), each only when its slot is open.
void WRITE_NODE_MAXIMA_CON(const StepState& state, const ParameterRecord& parameter, const ResultUnits& units);
void WRITE_MEMBER_MAXIMA_CON(const StepState& state, const ParameterRecord& parameter, const ResultUnits& units);

}  // namespace con

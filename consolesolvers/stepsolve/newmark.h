// consolesolvers/stepsolve/newmark.h, namespace con
// One step of Stepsolve's linear time history: Newmark-beta in acceleration
// form. The effective matrix M + delta dt C + beta dt² K (C = a0 M + a1 K of
// the period in force) is built and decomposed only at step 1 and at the
// first step of period 2; every step solves it once for the new acceleration.
#pragma once

#include <limits>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/stepsolve/dynamic_model.h"

namespace con {

// The period of step i: 2 from i = n_step_1 on (also at i = 1 when n_step_1
// is 1), else 1.
int step_period(int i, const NewmarkRecord& p);

// BUILD_EFFECTIVE_MATRIX_CON  Assembles and decomposes the effective matrix
// of `period` into state.skyline, and sums the members' stiffness for the
// steps' restoring forces (state.stiffness_sum, where every member matrix
// is symmetric to 1e-12 of its largest term) and its rows for the steps'
// section forces (state.stiffness_rows). member-mass switch from
// Dynamic_load.
// status out: 0; 1 a zero pivot; 2 the matrix is not positive definite
// (negative pivots; the log has " Unstable number:").
void BUILD_EFFECTIVE_MATRIX_CON(const int& period, DynamicModel& model, StepState& state,
                                const ParameterRecord& parameter, const NewmarkRecord& p,
                                const DynamicLoadRecord& record, int& status);

// NEWMARK_STEP_CON  Step i (time t = i dt) with the decomposed matrix of its
// period: right-hand side, new acceleration, Newmark update, the advance of
// the state to time t, node maxima, the node records when i is a multiple
// of iwstp, member forces and their output and envelope. Every record and
// maximum of the step is of the state at t, so stored step k holds the
// state at k iwstp dt.
// max_disp, max_node out: the largest |displacement| of the state at t and
// its node (node unchanged when all are 0).
// status out: 0; 1 the new state holds a value that is not finite or that
// no 4-byte real of the result files holds: nothing of the step is written
// or folded into the maxima, and the state is not advanced.
// limit in: the displacement limit of the run (DMAXCK). A step whose
// max_disp exceeds it ends the run, so its records are written even off the
// output interval; infinity for none.
void NEWMARK_STEP_CON(const int& i, DynamicModel& model, StepState& state, const ParameterRecord& parameter,
                      const NewmarkRecord& p, const DynamicLoadRecord& record, const ResultUnits& units,
                      const int& iwstp, double& max_disp, int& max_node, int& status,
                      const double& limit = std::numeric_limits<double>::infinity());

// The parts of a step, in the order NEWMARK_STEP_CON calls them.
// ASSEMBLE_NODE_MASS_CON  scale x node mass of the period on the diagonal of
// each positive translational unknown (the same mass on every axis).
void ASSEMBLE_NODE_MASS_CON(const int& period, const double& scale, Vec1<double> S, const DynamicModel& model,
                            const ParameterRecord& parameter);
// ASSEMBLE_MEMBER_MASS_CON  scale x the global member mass matrices of the
// members whose element has a mass in the period (tested in single precision).
void ASSEMBLE_MEMBER_MASS_CON(const int& period, const double& scale, Vec1<double> S, const DynamicModel& model,
                              const ParameterRecord& parameter);
// CLEAR_VECTOR_CON  r = 0.
void CLEAR_VECTOR_CON(std::vector<double>& r);
// NODE_MASS_DAMPING_FORCE_CON  r -= m a0 (v + (1 - delta) dt a) at the nodes
// (unknown by unknown, also along a node's own axes: its mass is isotropic).
void NODE_MASS_DAMPING_FORCE_CON(const int& period, const double& a0, StepState& s, const DynamicModel& model,
                                 const ParameterRecord& parameter, const NewmarkRecord& p);
// MEMBER_MASS_DAMPING_FORCE_CON  r -= M_m a0 (v + (1 - delta) dt a) of the members with mass.
void MEMBER_MASS_DAMPING_FORCE_CON(const int& period, const double& a0, StepState& s, const DynamicModel& model,
                                   const ParameterRecord& parameter, const NewmarkRecord& p);
// MEMBER_STIFFNESS_FORCE_CON  r -= K_m (d + (dt + a1) v + ((1/2 - beta) dt² + a1 (1 - delta) dt) a)
// over the members: by one product with the members' stiffness summed
// with the effective matrix (state.stiffness_summed), the same terms in
// another order (the same to rounding), else member by member.
void MEMBER_STIFFNESS_FORCE_CON(const double& a1, StepState& s, const DynamicModel& model,
                                const ParameterRecord& parameter, const NewmarkRecord& p);
// NEWMARK_UPDATE_CON  d_new and v_new from d, v, a and a_new.
void NEWMARK_UPDATE_CON(StepState& s, const NewmarkRecord& p);
// DISPLACEMENT_INCREMENT_CON  dd = d_new - d.
void DISPLACEMENT_INCREMENT_CON(StepState& s);
// ADVANCE_STATE_CON  d, v, a take the new state; da = a_new - a.
void ADVANCE_STATE_CON(StepState& s);
// UPDATE_NODE_MAXIMA_CON  Node extremes, in global components like the node
// records, from the state d, v, a and the ground acceleration ag of its
// time; the largest |displacement component| and its node (the first where
// it occurs).
void UPDATE_NODE_MAXIMA_CON(StepState& s, const DynamicModel& model, const ParameterRecord& parameter,
                            const std::array<double, 3>& ag, double& max_disp, int& max_node);
// UPDATE_MEMBER_FORCES_CON  Section forces of the new state: end forces
// from K_m dd turned into member axes, end i less, end j more, midpoint the
// mean of the two ends.
void UPDATE_MEMBER_FORCES_CON(const StepState& s, DynamicModel& model, const ParameterRecord& parameter);
// WRITE_MEMBER_FORCES_CON  The "stsp_d" records of the step, when it is open.
void WRITE_MEMBER_FORCES_CON(const DynamicModel& model, const ParameterRecord& parameter, const ResultUnits& units);
// MEMBER_FORCE_ENVELOPE_CON  Maxima and minima of the 18 force values.
void MEMBER_FORCE_ENVELOPE_CON(StepState& s, const DynamicModel& model, const ParameterRecord& parameter);

// WRITE_NODE_MAXIMA_CON and WRITE_MEMBER_MAXIMA_CON  The tables of maxima
// ("max_d", "beta_d"), each only when its slot is open.
void WRITE_NODE_MAXIMA_CON(const StepState& state, const ParameterRecord& parameter, const ResultUnits& units);
void WRITE_MEMBER_MAXIMA_CON(const StepState& state, const ParameterRecord& parameter, const ResultUnits& units);

}  // namespace con

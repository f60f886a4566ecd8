// statsolve/core/driver/load_steps.h, namespace statsolve
// The run of SUBMAIN_STATIC_PA (mode 1) and the finish it shares with
// mode 99. One run call performs at most steps_per_call steps of the
// current stage (never past its end) and writes results on its last step
// only. Per step: the tangent assembled and decomposed once, the stage's
// equilibrium iteration on the members' laws (the scheme on the log at the
// stage's first step), the members' stresses, states and next tangents
// with the step's output beside them, and one summary line on the log. A
// step whose iterations do not converge within n_roop is solved again on
// the tangents of the states its first iterate reached (the log names the
// step); when that does not converge either, the step ends at the better
// pass's iterate of the smallest correction, its members on their laws, and
// what stays unbalanced is carried into the next step's right-hand side
// (the log names the step, and the count at the end of the run). Such a
// step does not stop the run, unless even that smallest correction is
// beyond DIVERGED_NORM: the step has diverged, and the run stops before it.
#pragma once

#include <cstdint>

#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/results/fibre_records.h"

namespace statsolve {

// RUN_STATIC_STEPS  Mode 1; arguments as SUBMAIN_STATIC_PA's. error_code
// out: SDRV_DECOMPOSITION, SDRV_ARC_NO_ROOT, SDRV_DIVERGED (all three in the
// middle of the step, which is not committed; the divergence test is
// DIVERGED_NORM's), SDRV_NOT_CONVERGED (after a step that could not
// iterate has been committed and written: a load step on a tangent that is
// no longer positive definite, a control freedom the reference load does
// not move, n_roop below 1), SDRV_ELEMENT_SETUP,
// SDRV_MEMBER_FAMILY_STEP (a member family could not form a member in the
// step's force, state, changed-members or tangent pass; the step has been
// written, and the log names the member), SDRV_RECORD_IO; the run is then
// stopped: every further run call returns
// the same code at once, and only mode 99 follows. SDRV_DISPLACEMENT_BOUND
// when the step that passed the bound of soutcl finished the run (finished
// 1, its results stamped). SDRV_NOT_READY without a set-up. Otherwise
// unchanged.
void RUN_STATIC_STEPS(std::int32_t& finished, std::int32_t& error_code, std::int32_t& step_counter,
                      const std::int32_t& steps_per_call, Fixed1<std::int32_t, 2>& start_step, double& max_disp,
                      std::int32_t& max_disp_node, StaticDisplays& displays);

struct StaticRunState;
// The model tables of the run that the fibre step records read.
FibreOutputModel fibre_output_model(StaticRunState& r);

// FINISH_STATIC_RUN  Mode 99: arrays released, message log closed,
// finished = 1, and the result files, written aside during the run, put in
// place of the old ones. It is the one way results of the static program
// reach their place: the eigen-only run hands its files to it in
// Static_run as a run of one step. The files:
//   - a run that ended by itself (its last stage, or the displacement
//     bound): the files replace the old ones, then their kinds are stamped
//     in the case control file;
//   - a run stopped after some steps (no convergence, a failed step, mode
//     99 before the end): the stamps of its kinds are cleared in the case
//     control file first, then the files replace the old ones: the steps
//     done stay viewable, and no stamp vouches for them;
//   - a run with no step done, or whose result writing failed: the files
//     are dropped; the old results and their stamps stay.
// Returns SDRV_OK; SDRV_RESULT_WRITE when a file could not be completed
// (that file stays the old one, unstamped); SDRV_CONTROL_REWRITE when the
// case control file could not be rewritten (a stopped run's files are then
// dropped). The reason goes to the log and to Static_run.failure.
std::int32_t FINISH_STATIC_RUN(std::int32_t& finished);

}  // namespace statsolve

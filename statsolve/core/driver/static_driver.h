// statsolve/core/driver/static_driver.h, namespace statsolve
// SUBMAIN_STATIC_PA: the static analysis of AnalysisType 1 to 4 (linear
// static, geometrically non-linear, elasto-plastic, both), one routine with
// four modes that the window layer calls in this order:
//   0   preliminary calculation (window thread): opens the message log
//       "SOUTPUT", reads the control data and the model, sets every member
//       up, opens the result files and leaves the run before step 1 of
//       stage 1; steps_per_call returns the number of stages;
//   1   run (worker thread): at most steps_per_call load steps of the
//       current stage (the chunk), results written on the chunk's last
//       step; at the end of the last stage, or when the largest displacement
//       passes the bound of the output control, the call finishes by itself;
//   98  vibration eigenvalues with the current tangent (window thread,
//       only between two run calls);
//   99  finish: result files put in place (or dropped) and stamped as
//       FINISH_STATIC_RUN says (load_steps.h), arrays released, message log
//       closed; a failure of the finish sets error_code.
// Any other mode counts as 0. The model and the run's state live in
// Static_run (static_state.h) between the calls.
#pragma once

#include <cstdint>

#include "platform/num/array.h"

namespace dyn {
struct MemberData;
}

namespace statsolve {

// Output codes of SUBMAIN_STATIC_PA. Codes 1 to 26 and 101 come from the
// preliminary calculation (their texts: ERROR_MESSAGE_BY_CODE_STATIC), as do
// 41, 42, 44, 45, 47, 48, 51 and 52 (their own log lines); 100, 31 to 33, 37 and 46 from a
// run call, which then returns without finishing: the caller ends the run
// with mode 99. 36 comes from the run call that finished the run at the
// displacement bound. 48 and 49 also come from the finish, whichever call
// runs it.
enum StaticDriverCode : std::int32_t {
    SDRV_OK = 0,
    SDRV_ANALYSIS_TYPE = 1,      // AnalysisType 5 or above (or below 1)
    SDRV_CASE_CONTROL = 2,       // the case control file cannot be read
    SDRV_SCONTL = 3,             // "scontl" cannot be read or is refused (no text)
    SDRV_SOUTCL = 4,             // "soutcl" cannot be read, or its output interval is below 1 (no text)
    SDRV_MENSIN = 7,             // the isolation file is needed and cannot be read
    SDRV_FIBERM_REOPEN = 8,      // the section file opened for counting cannot be opened to be read (no text)
    SDRV_STRUCT_OPEN = 10,       // the structure file cannot be opened, or the case's initial-stress file
    SDRV_PARAMETER = 11,         // the structure file's counts are malformed; 11 to 18 its reader's codes
    SDRV_SCOM = 19,              // the static-condensation model file is missing or wrong
    SDRV_ROMODL_OPEN = 21,       // the RO spring model file is needed and cannot be opened
    SDRV_ROMODL = 22,            // the RO spring model file is malformed or short
    SDRV_LOAD_POINTS = 23,       // a load file of an active load case cannot be opened or read
    SDRV_INIDIS = 24,            // the imperfection file is needed and cannot be opened or read
    SDRV_FIBERM = 25,            // the section file is needed and cannot be opened, or is malformed
    SDRV_RESULT_OPEN = 26,       // a result file could not be opened; the set-up goes on
    SDRV_ARC_NO_ROOT = 31,       // run: the arc-length constraint has no real root (log: "  収束エラー(解が見つからない！）")
    SDRV_NOT_CONVERGED = 32,     // run: a step did not converge (log: " 未収束のため解析を中止します。")
    SDRV_NOT_READY = 33,         // mode 1 or 98 without a completed set-up, or mode 98 during a run call
    SDRV_DISPLACEMENT_BOUND = 36,// run: the largest displacement passed the bound of "soutcl"; the run
                                 // ended there with its steps written and stamped, the step that passed
                                 // the bound the last (log: " 最大変位が制限値を超えたため解析を終了します。")
    SDRV_DIVERGED = 37,          // run: a step's iteration diverged (DIVERGED_NORM); nothing of the step
                                 // is written (log: " エラー：反復が発散したため解析を中止します。")
    SDRV_MEMBER_NOT_CARRIED = 41,// a member whose type or rule this build's loops do not carry (log names it)
    SDRV_ELEMENT_SETUP = 42,     // a member's set-up refused its data (log names it)
    SDRV_NO_UNKNOWNS = 44,       // the model has no free freedom
    SDRV_RECORD_IO = 45,         // a case file ended early or held a malformed field (log: " エラー：" and where)
    SDRV_MEMBER_FAMILY_STEP = 46,// run: a member family could not form a member in a step (log names the member)
    SDRV_SECTION_RECORD = 47,    // a section listed for "stbm_s" has more fibres than one record holds (log names it)
    SDRV_CONTROL_REWRITE = 48,   // the case control file cannot be rewritten, so the results could not be
                                 // stamped: found before any result file is opened, or at the finish (log: why)
    SDRV_RESULT_WRITE = 49,      // finish: a result file could not be written to its end; its old file stays (log: why)
    SDRV_SYSTEM_FAULT = 50,      // a routine could not go on (memory not to be had, a size past the library's): log " エラー：" and what
    SDRV_NO_LOAD_STEPS = 51,     // the control data hold no load step: the run would compute nothing (log: why)
    SDRV_NO_RESULT_FILES = 52,   // no result file of a static run may be written: it would keep nothing (log: why)
    SDRV_DECOMPOSITION = 100,    // run: the tangent has a zero pivot (log: " decomp_sky err")
    SDRV_STAGE_NODES = 101,      // a displacement or arc-length stage names a node or freedom that does not exist
    SDRV_NOT_A_NUMBER = 102,     // run: a step's response is not a number or infinite; nothing of it is written
    SDRV_UNRECORDABLE = 103,     // run: a displacement or a member's plasticity ratio lies beyond the 4-byte
                                 // reals of disp_s or stsp_s (log: the file, step, unknown or member, value); the
                                 // run's results are discarded, the old stay
};

// A model of fewer unknowns runs on one thread whatever thread count it is
// given: its step's work is done in less time than a team of threads takes
// to wake and meet, and on a busy machine a team waits for its slowest
// member at every meeting.
inline constexpr int SERIAL_MODEL_BELOW = 2000;

// Steps a run tolerates that could not iterate (SCHEME_NOT_CONVERGED); the
// first step beyond stops the run with SDRV_NOT_CONVERGED after the step
// has been written. A step whose iterations ran out (SCHEME_CARRIED) is no
// such step: it carries its unbalanced force on.
inline constexpr int NON_CONVERGED_STEPS_ALLOWED = 0;

// A step whose iterations ran out (SCHEME_CARRIED) has diverged when even
// its best iterate is followed by a correction of a norm above this: a
// correction larger than the whole displacement the structure had reached
// (or, at the first step, a mean correction of more than 1 cm while the
// iterations stand still) leaves the iterate no solution of the step, and
// carrying it on would take a step of no equilibrium for one. The run stops
// there (SDRV_DIVERGED).
inline constexpr double DIVERGED_NORM = 1.0;

// The window layer's display arrays, owned by it; empty views are allowed
// when the matching switch is 0.
struct StaticDisplays {
    int disp_on = 0;
    Vec1<float> disp;        // 3 per node
    int force_on = 0;
    Vec1<float> force;       // 3 per node
    int member_on = 0;
    Vec1<float> ratio, n, my, mz;   // 5 per member
    Vec1<std::int32_t> state;       // 5 per member
    Vec1<std::int32_t> kind;        // 1 per member
    Fixed1<float, 2> load_factor;   // S1, S2 after the last run call
};

// AXIAL_INITIAL_FORCES_STATIC  The initial-stress file gives a member one
// force, its axial force (tension positive), which READ_INISTR stores in
// places 1 and 9 of the section forces (state_block). Beams (types 0 and
// 1), trusses (3) and cables (4) keep their end forces in member axes
// there, the axial force in places 1 (i end) and 7 (j end) and the j end's
// z force in place 9: for them place 7 takes place 1's force and place 9 is
// cleared, so that the member starts with the axial force at both ends and
// no transverse force. Other members keep what the reader stored. Run once
// after READ_INISTR, on the set-up's state (places 7 and 9 are 0 there).
// From the first step's commit on, the forces take part in the equilibrium
// of the iterating analyses (AnalysisType 2 to 4): a pre-stressed member
// deforms the structure until its force is balanced. The linear analysis
// solves each step once and adds the step's forces to them.
void AXIAL_INITIAL_FORCES_STATIC(Array1<dyn::MemberData>& members, const std::int32_t& count);

// SUBMAIN_STATIC_PA
// analysis_type   in      AnalysisType; overrides the hand-off file's.
// finished        out     1 after the finish, 0 after a run call that leaves steps.
// mode            in      0, 1, 98, 99.
// error_code      in/out  a StaticDriverCode; the caller sets 0 before each run call.
// step_counter    in/out  steps begun since the start of the run.
// steps_per_call  mode 0 out: the number of stages; mode 1 in: the chunk.
// start_step      in/out  element 1: the step of the current stage the next
//                         run call begins with.
// max_disp, max_disp_node  out  running largest |displacement| and its node.
// displays        in/out  the window layer's arrays.
// thread_count    in      threads of every parallel region; the run keeps the
//                         count of mode 0 (its work arrays are sized with it),
//                         whatever later calls pass; 1 for a model of fewer
//                         than SERIAL_MODEL_BELOW unknowns.
void SUBMAIN_STATIC_PA(std::int32_t& analysis_type, std::int32_t& finished, std::int32_t& mode,
                       std::int32_t& error_code, std::int32_t& step_counter, std::int32_t& steps_per_call,
                       Fixed1<std::int32_t, 2>& start_step, double& max_disp, std::int32_t& max_disp_node,
                       StaticDisplays& displays, const std::int32_t& thread_count);

}  // namespace statsolve

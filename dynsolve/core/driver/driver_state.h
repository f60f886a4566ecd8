// dynsolve/core/driver/driver_state.h, namespace dyn
// The persistent variables of the time-history driver: what SUBMAIN_DYNAMIC
// keeps between its calls besides the run's arrays, held in the run record
// Dynamic_run (run_record.h) as Driver and ENERGY_RECORD. Mode 0 sets them,
// the mode-1 chunks read and advance them, mode 99 leaves them for the next
// mode 0. One analysis runs at a time (the window layer's analysis state
// guarantees it), so nothing here is locked.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dyn {

struct DriverState {
    // 1 iterative method (constant effective matrix, equilibrium iteration),
    // 2 implicit method (effective matrix of the current tangents, every step).
    int32_t SOLUTION_METHOD = 1;
    // Implicit steps still to run before the return to the iterative method;
    // -1 = implicit for the rest of the run (the user's choice).
    int32_t IMPLICIT_STEPS_LEFT = 1;
    // 1 before the first step of segment 2, 2 from it on: selects the nodal
    // mass, distributed mass and Rayleigh factors of every assembly.
    int32_t ANALYSIS_SEGMENT = 1;
    int32_t ACTIVE_CONTROL_ON = 0;
    int32_t ITERATION_NO = 0;
    // Brace size of the control set-up; kept when no control set-up runs.
    int32_t BRACE_SIZE = 0;
    double STEP_CLOCK = 0.0;      // wall-clock seconds since midnight [s]
    double PREP_CPU_TIME = 0.0;   // CPU seconds of mode 0 [s]
    double MAIN_CPU_TIME = 0.0;   // CPU seconds at step 1; at the end, of the main run [s]
    // Ground acceleration (x, y, z) of the current step after the rotation
    // by the incidence angle [cm/s²].
    std::array<double, 3> GROUND_ACC{};
    // Analysis code the run was set up with (7 to 10); the stamps of the
    // case control file use it at the end.
    int32_t SETUP_ANALYSIS_CODE = 0;
    // True from the end of a set-up that ran through to its last step until
    // the finishing work: only then do the run's arrays hold a model that
    // the steps can use.
    bool SETUP_COMPLETE = false;
    // The last step the run completed (0 until the first): the finishing
    // work stamps result files only of a run that computed steps.
    int32_t LAST_STEP_DONE = 0;
    // True once a step gave a value its result file cannot hold
    // (CODE_UNRECORDABLE_RESULT): the finishing work discards the run's
    // result files and stamps none.
    bool RESULTS_DISCARDED = false;
    // The output code of the step that stopped the run and that step (0
    // while it runs): a refused step is never begun again, so every later
    // chunk returns the code at once, and the finishing work keeps the
    // steps before it on file without stamping them as a whole run.
    int32_t STOPPED_CODE = 0;
    int32_t STOPPED_STEP = 0;
    // True once a mid-course eigenvalue analysis of the run wrote its modes
    // into T_Eign: the finishing work keeps an unticked T_Eign only then.
    bool T_EIGN_WRITTEN = false;
    // Records of each result slot once the set-up has written its headers:
    // a file that holds no more at the end holds no result of its kind.
    std::array<long, 30> HEADER_RECORDS{};
    // True when a Maxwell-form damper took a new coefficient after the last
    // factorisation of the iterative method's effective matrix: the next
    // step of that method forms and factors the matrix again.
    bool DAMPER_MATRICES_CHANGED = false;
    // Flags of the ten control kinds found by the controller set-up.
    std::array<int32_t, 10> CONTROL_KIND_USED{};
    // Path of the case control file (550 bytes) as the hand-off file gave
    // it; the finishing work reloads and stamps it.
    std::string CONTROL_PATH;
    // Breakpoint tables of the static loading stage (dcontl): direction d
    // at 10(d-1)+1 .. 10d; the nodal load history is built from them.
    std::array<double, 30> load_times{}, load_values{};
    std::array<int32_t, 30> load_shapes{};
    // The stress-output list of doutcl: count, then up to eleven members.
    std::array<int32_t, 12> stress_output_list{};
    // STBM_D_HEADER of the run (see output/member_records.h).
    std::array<int32_t, 124> STBM_D_HEADER{};
    void reset() { *this = DriverState{}; }
    bool operator==(const DriverState&) const = default;
};

// ENERGY_RECORD: ten energy kinds of three values each, kind k at
// 3(k-1)+1 .. 3(k-1)+3: the rate (or increment) of the previous step, the
// one being summed in the current step, and the running total.
//   1 kinetic, 2 damping, 3 element work, 4 ground-motion input,
//   5 dynamic-load input, 6 balance (4 + 5 - 2), 7-10 unused.
struct EnergyRecord {
    std::array<double, 30> v{};
    double& prev(int k) { return v[3 * (k - 1)]; }
    double& cur(int k) { return v[3 * (k - 1) + 1]; }
    double& total(int k) { return v[3 * (k - 1) + 2]; }
    void reset() { v.fill(0.0); }
    bool operator==(const EnergyRecord&) const = default;
};

}  // namespace dyn

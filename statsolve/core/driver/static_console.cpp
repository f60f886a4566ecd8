// statsolve/core/driver/static_console.cpp
#include "statsolve/core/driver/static_console.h"

#include <algorithm>

#include "casehub/case_records.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/static_case_files.h"
#include "platform/recio/recio.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "statsolve/core/case/case_access.h"
#include "structure/control/static_control_readers.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/eigen/eigen_run.h"

namespace statsolve {

// Runs one case from the hand-off file to its final code and turns such codes into console text. A
// linear-buckling case is one call of its own driver; other cases go through SUBMAIN_STATIC_PA,
// first with mode 0 to set up, then with mode 1 in a loop, then with mode 99 if the run is still
// unfinished. The calls share the global Static_run, which the finish resets, so the order in
// which results are copied out of it matters. The two summary functions only map numbers to fixed
// strings.
const char* static_code_summary(std::int32_t code)
{
    switch (code) {
    case SDRV_OK: return "the run ended by itself";
    case SDRV_ANALYSIS_TYPE: return "the analysis type is not a static one (1 to 4)";
    case SDRV_CASE_CONTROL: return "the case control file cannot be read";
    case SDRV_SCONTL: return "the static control data (scontl) cannot be read or are refused";
    case SDRV_SOUTCL: return "the output control data (soutcl) cannot be read, or its output interval is below 1";
    case SDRV_MENSIN: return "the isolation device file cannot be read";
    case SDRV_FIBERM_REOPEN: return "the section file cannot be opened a second time";
    case SDRV_STRUCT_OPEN: return "the structure file cannot be opened";
    case SDRV_PARAMETER: return "the structure file's counts are malformed";
    // These codes are matched by number: read_structure passes on the absolute value of the code
    // GET_STRUCTURE_STATIC sets, so 14 and -14 both arrive here as 14.
    case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        return "the structure file holds an error (the log names it)";
    case SDRV_SCOM: return "the static-condensation model file is missing or wrong";
    case SDRV_ROMODL_OPEN: return "the RO spring model file cannot be opened";
    case SDRV_ROMODL: return "the RO spring model file is malformed or short";
    case SDRV_LOAD_POINTS: return "a load file of an active load case cannot be opened or read";
    case SDRV_INIDIS: return "the imperfection file cannot be opened or read";
    // Several faults share this code: read_family_files returns it for a failed first open and for
    // malformed data, and set_up_families for a type-15 member whose sections differ in fibre
    // count.
    case SDRV_FIBERM: return "the section file cannot be opened or is malformed";
    case SDRV_RESULT_OPEN: return "a result file cannot be created in the case folder";
    case SDRV_ARC_NO_ROOT: return "the arc-length step has no real root; the run stopped";
    case SDRV_NOT_CONVERGED: return "a step did not converge; the run stopped";
    case SDRV_NOT_READY: return "the run was called without a completed set-up";
    case SDRV_DISPLACEMENT_BOUND:
        return "the largest displacement passed the bound of the output control data (soutcl); the run stopped there, "
               "its steps written and stamped";
    case SDRV_DIVERGED: return "a step's iteration diverged; the run stopped before writing it";
    case SDRV_MEMBER_NOT_CARRIED: return "a member of a type or rule the static loops do not carry (the log names it)";
    case SDRV_ELEMENT_SETUP: return "a member's set-up refused its data (the log names it)";
    case SDRV_NO_UNKNOWNS: return "the model has no free freedom";
    case SDRV_RECORD_IO: return "a file could not be read or written (the log says which and where)";
    case SDRV_MEMBER_FAMILY_STEP: return "a member's state could not be found in a step; the run stopped";
    case SDRV_SECTION_RECORD: return "a section listed for stbm_s has more fibres than one record holds";
    case SDRV_CONTROL_REWRITE: return "the case control file cannot be rewritten, so results could not be stamped";
    case SDRV_RESULT_WRITE: return "a result file could not be written to its end; the old file stays";
    case SDRV_NO_LOAD_STEPS: return "the static control data (scontl) hold no load step; nothing was computed";
    case SDRV_NO_RESULT_FILES: return "no result file of the case may be written; nothing was computed";
    case SDRV_SYSTEM_FAULT: return "the run could not go on (memory or a size past the library's; the log says which)";
    case SDRV_DECOMPOSITION: return "the tangent stiffness has a zero pivot; the run stopped";
    case SDRV_STAGE_NODES: return "a displacement stage names a node or freedom that does not exist";
    case SDRV_NOT_A_NUMBER: return "a step's response is not a finite number; the run stopped before writing it";
    case SDRV_UNRECORDABLE:
        return "a displacement or a member's plasticity ratio is beyond what its result file can hold (the log names "
               "it); the results are discarded";
    // An unlisted number still gets a string, so the result is never null; it points to a literal
    // and must not be freed.
    default: return "a code the static driver does not return";
    }
}

// The caller must choose between the two summaries by analysis_type, since ConsoleRunResult::code
// holds a StaticEigenResult for a buckling case and a StaticDriverCode for the others.
const char* buckling_code_summary(std::int32_t code)
{
    switch (code) {
    case SEIGEN_OK: return "the buckling modes are in place";
    case SEIGEN_CASE_CONTROL: return "the case control file cannot be read or rewritten";
    case SEIGEN_SCONTL: return "the static control data (scontl) cannot be read or are refused";
    case SEIGEN_SEIGEN: return "the eigenvalue or output control data (seigen, soutcl) cannot be read";
    case SEIGEN_STRUCT: return "the structure file cannot be opened or read (the log names the record)";
    case SEIGEN_INPUT: return "the imperfection or section file, or a result file, cannot be opened or read";
    case SEIGEN_LOAD_POINTS: return "the point loads cannot be read";
    case SEIGEN_SCOM: return "the static-condensation model file cannot be read";
    case SEIGEN_ELEMENT_SETUP: return "a member's set-up refused its data (the log names it)";
    case SEIGEN_SINGULAR: return "the elastic stiffness has a zero pivot: the model is a mechanism";
    case SEIGEN_SOLVER: return "the block iteration failed, or gave a load factor or mode that is not finite";
    case SEIGEN_ANALYSIS_TYPE: return "the analysis type is not linear buckling (5)";
    case SEIGEN_NO_MODES: return "the number of modes to compute (seigen) is 0";
    case SEIGEN_RECORD_IO: return "a file could not be read or written (the log says which and where)";
    case SEIGEN_SYSTEM_FAULT: return "the run could not go on (memory or a size past the library's; the log says which)";
    default: return "a code the linear-buckling run does not return";
    }
}

namespace {

// A run that failed because its case folder was removed while it went on:
// the reason says so, and no log is named, since the log went with the
// folder (as did every result the run wrote).
void say_if_folder_gone(ConsoleRunResult& out, const std::string& folder)
{
    // Nothing changes for a run with code 0, for an empty folder name (the current folder), or for
    // a folder that still exists, even if it has become read-only. The code must therefore be set
    // before this is called.
    if (out.code == 0 || folder.empty() || sys::folder_writable(folder) != sys::FolderWritable::Missing) return;
    out.reason = "the case folder " + folder +
                 " is gone: it was removed while the run went on, and the run's results and its log went with it";
    out.log_path.clear();
}

}  // namespace

ConsoleRunResult RUN_STATIC_CASE(const std::int32_t& threads)
{
    ConsoleRunResult out;
    std::int32_t type = 0;
    try {
        READ_HANDOFF_FILE_STATIC(out.case_path, type);
    } catch (const recio::Error& error) {
        // The run has opened no message log yet and log_path stays empty, so the exception's text
        // is the only account of the failure.
        out.code = SDRV_RECORD_IO;
        out.reason = error.what();
        return out;
    }
    SET_PROJECT_FOLDER_STATIC(out.case_path);
    // For a path of blanks alone, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole string is erased instead of the call going out of range.
    out.case_path.erase(out.case_path.find_last_not_of(' ') + 1);
    // Set before the first check that can fail, so that the caller can tell which set of codes an
    // early return uses.
    out.analysis_type = type;
    // Every step would be computed for results that cannot be written.
    const std::string folder = casehub::case_folder_of(out.case_path);
    if (const sys::FolderWritable w = sys::folder_writable(folder); w != sys::FolderWritable::Yes) {
        out.code = type == BUCKLING_ANALYSIS ? std::int32_t(SEIGEN_INPUT) : std::int32_t(SDRV_RESULT_OPEN);
        out.reason = (folder.empty() ? std::string("the current folder") : "the case folder " + folder) +
                     (w == sys::FolderWritable::Missing ? " does not exist" : " cannot take new files (read-only)");
        return out;
    }
    const auto log_of = [](int code) {
        std::string path;
        MESSAGE_LOG_PATH_STATIC(path, code);
        return std::string(text::rtrim(path));
    };
    if (type == BUCKLING_ANALYSIS) {
        // The incremental driver takes no eigen-only case: its own run does
        // it whole, as the window layer's worker calls it.
        std::int32_t finished = 0, driver_mode = 2, result = 0;
        SUBMAIN_EIGEN_STATIC(type, finished, driver_mode, result);
        out.code = result;
        out.reason = Static_run.failure;
        // The log path has to be filled in before say_if_folder_gone, which clears it again when
        // the folder has vanished.
        out.log_path = log_of(LOG_CODE_BUCKLING);
        say_if_folder_gone(out, folder);
        return out;
    }
    // Set ahead of the set-up so that a refused set-up also returns the log that names its fault.
    out.log_path = log_of(LOG_CODE_STATIC);

    std::int32_t finished = 0, mode = 0, error = 0, counter = 0, chunk = 0, node = 0;
    Fixed1<std::int32_t, 2> start;
    double max_disp = 0.0;
    StaticDisplays displays;
    // Mode 0 takes the dispatcher's default branch, preliminary, which also releases whatever an
    // earlier run left in Static_run. It writes the number of stages into chunk; the run calls
    // below pass per_call instead.
    SUBMAIN_STATIC_PA(type, finished, mode, error, counter, chunk, start, max_disp, node, displays, threads);
    // A failed result-file opening leaves a complete set-up: the run goes on
    // and the code is reported at the end.
    const std::int32_t setup_code = error;
    // A refused set-up still needs mode 99, which deletes result files already opened, resets
    // Static_run and closes the log. That call may write its own code into error, so setup_code is
    // what gets reported.
    if (error != SDRV_OK && error != SDRV_RESULT_OPEN) {
        mode = 99;
        SUBMAIN_STATIC_PA(type, finished, mode, error, counter, chunk, start, max_disp, node, displays, threads);
        out.code = setup_code;
        out.reason = Static_run.failure;
        say_if_folder_gone(out, folder);
        return out;
    }
    // The window layer's chunk: the output interval, on whose multiples every
    // stage ends.
    std::int32_t per_call = std::max(Static_control_images.soutcl.I(1), 1);
    // The loop ends when a call sets finished or returns an error. Both error and mode are passed
    // by reference, so each turn sets them afresh.
    while (finished == 0) {
        error = SDRV_OK;
        mode = 1;
        SUBMAIN_STATIC_PA(type, finished, mode, error, counter, per_call, start, max_disp, node, displays, threads);
        // FINISH_STATIC_RUN resets Static_run and with it carry, so the load factors are copied
        // from there only while the run is unfinished. Afterwards they come from displays, a local
        // object the reset does not touch.
        if (finished == 0) {
            out.s1 = Static_run.carry.S1;
            out.s2 = Static_run.carry.S2;
        } else {
            out.s1 = displays.load_factor(1);
            out.s2 = displays.load_factor(2);
        }
        if (error != SDRV_OK) break;
    }
    // The stopped run is finished with a mode and code of its own, so a failure while closing or
    // stamping files cannot hide the error that stopped the steps.
    if (finished == 0) {
        std::int32_t finish_mode = 99, finish_code = SDRV_OK;
        SUBMAIN_STATIC_PA(type, finished, finish_mode, finish_code, counter, per_call, start, max_disp, node,
                          displays, threads);
        if (error == SDRV_OK) error = finish_code;
    }
    // An error of the run or its finish comes first. With error at SDRV_OK and setup_code at
    // SDRV_RESULT_OPEN, the caller gets SDRV_RESULT_OPEN although the steps were run.
    out.code = error != SDRV_OK ? error : setup_code;
    // StaticRunState::reset leaves failure and unconverged_steps alone, so both can still be read
    // after the finish; the next set-up clears them.
    out.reason = Static_run.failure;
    out.steps = counter;
    out.unconverged = Static_run.unconverged_steps;
    out.max_disp = max_disp;
    out.max_node = node;
    say_if_folder_gone(out, folder);
    return out;
}

}  // namespace statsolve

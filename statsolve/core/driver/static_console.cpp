// statsolve/core/driver/static_console.cpp
#include "statsolve/core/driver/static_console.h"

#include <algorithm>

#include "structure/casefiles/case_files.h"
#include "platform/recio/recio.h"
#include "statsolve/core/case/case_access.h"
#include "statsolve/core/control/control_readers.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/eigen/eigen_run.h"

namespace statsolve {

ConsoleRunResult RUN_STATIC_CASE(const std::int32_t& threads)
{
    ConsoleRunResult out;
    std::int32_t type = 0;
    try {
        READ_HANDOFF_FILE_STATIC(out.case_path, type);
    } catch (const recio::Error&) {
        out.code = SDRV_RECORD_IO;
        return out;
    }
    SET_PROJECT_FOLDER_STATIC(out.case_path);
    out.case_path.erase(out.case_path.find_last_not_of(' ') + 1);
    out.analysis_type = type;
    if (type == BUCKLING_ANALYSIS) {
        // The incremental driver takes no eigen-only case: its own run does
        // it whole, as the window layer's worker calls it.
        std::int32_t finished = 0, driver_mode = 2, result = 0;
        SUBMAIN_EIGEN_STATIC(type, finished, driver_mode, result);
        out.code = result;
        return out;
    }

    std::int32_t finished = 0, mode = 0, error = 0, counter = 0, chunk = 0, node = 0;
    Fixed1<std::int32_t, 2> start;
    double max_disp = 0.0;
    StaticDisplays displays;
    SUBMAIN_STATIC_PA(type, finished, mode, error, counter, chunk, start, max_disp, node, displays, threads);
    // A failed result-file opening leaves a complete set-up: the run goes on
    // and the code is reported at the end.
    const std::int32_t setup_code = error;
    if (error != SDRV_OK && error != SDRV_RESULT_OPEN) {
        mode = 99;
        SUBMAIN_STATIC_PA(type, finished, mode, error, counter, chunk, start, max_disp, node, displays, threads);
        out.code = setup_code;
        return out;
    }
    // The window layer's chunk: the output interval, on whose multiples every
    // stage ends.
    std::int32_t per_call = std::max(Static_control_images.soutcl.I(1), 1);
    while (finished == 0) {
        error = SDRV_OK;
        mode = 1;
        SUBMAIN_STATIC_PA(type, finished, mode, error, counter, per_call, start, max_disp, node, displays, threads);
        if (finished == 0) {
            out.s1 = Static_run.carry.S1;
            out.s2 = Static_run.carry.S2;
        } else {
            out.s1 = displays.load_factor(1);
            out.s2 = displays.load_factor(2);
        }
        if (error != SDRV_OK) break;
    }
    if (finished == 0) {
        std::int32_t finish_mode = 99, ignored = 0;
        SUBMAIN_STATIC_PA(type, finished, finish_mode, ignored, counter, per_call, start, max_disp, node, displays,
                          threads);
    }
    out.code = error != SDRV_OK ? error : setup_code;
    out.steps = counter;
    out.max_disp = max_disp;
    out.max_node = node;
    return out;
}

}  // namespace statsolve

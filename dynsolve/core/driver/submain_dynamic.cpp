#include "dynsolve/core/driver/submain_dynamic.h"

#include <array>
#include <string>

#include "structure/control/control_data.h"
#include "dynsolve/core/driver/driver_modes.h"
#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/eigen/midcourse.h"
#include "structure/globals.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/output/result_slots.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace dyn {

void SUBMAIN_DYNAMIC(int32_t& DYN_ANALYSIS_CODE, int32_t& DYN_FINISHED, int32_t& DYN_MODE,
                     int32_t& error_code, double& DYN_TIME, double&, int32_t& DYN_CHUNK_STEPS,
                     int32_t& DYN_START_STEP, double& d_max_v, int32_t& DYN_MAX_NODE,
                     DynamicViews& views, int32_t& DYN_ITER_MAX, int32_t& DYN_IMPLICIT_COUNT,
                     int32_t& DYN_IMPLICIT_ON)
{
    // A file that ends early or holds a malformed field where its reader
    // has no error branch ends the call with a code, never the program; the
    // result files already written stay as they are.
    try {
        if ((DYN_MODE == 1 || DYN_MODE == 98) && !Driver.SETUP_COMPLETE) {
            log_text(" エラー：解析の準備計算が完了していない。");
            error_code = CODE_NO_ANALYSIS;
            return;
        }
        switch (DYN_MODE) {
        case 1:
            dynamic_chunk(DYN_ANALYSIS_CODE, DYN_FINISHED, error_code, DYN_TIME, DYN_CHUNK_STEPS,
                          DYN_START_STEP, d_max_v, DYN_MAX_NODE, views, DYN_ITER_MAX,
                          DYN_IMPLICIT_COUNT, DYN_IMPLICIT_ON);
            break;
        case 99:
            dynamic_finish(DYN_FINISHED);
            break;
        case 98: {
            error_code = 0;
            const double time = DYN_TIME;
            MIDCOURSE_EIGEN(DYN_ANALYSIS_CODE, DYN_FINISHED, error_code, Parameter_C, Node_data,
                            Run.NODE_MASS_COPY, Member_data, Run.skyline(), Run.Member_tangent, Run.NODE_AXES,
                            RESULT_SLOT.opened, RESULT_SLOT.unit, time);
            if (DYN_FINISHED == 1 && RESULT_SLOT.opened(SLOT_T_EIGN) == 1) Driver.T_EIGN_WRITTEN = true;
            break;
        }
        default:
            dynamic_setup(DYN_ANALYSIS_CODE, error_code, DYN_CHUNK_STEPS, DYN_START_STEP, d_max_v,
                          DYN_MAX_NODE, views);
            break;
        }
    } catch (const recio::Error& error) {
        error_code = CODE_RECORD_IO;
        // When the log itself cannot be written (a full disk), the reason
        // goes to standard error, which is all that is left to carry it.
        std::string failed_log;
        if (error.unit() == LOG_UNIT) {
            failed_log = error.what();
        } else {
            try {
                log_list(" エラー：", error.what());
            } catch (const recio::Error& log_error) {
                failed_log = std::string(error.what()) + "; " + log_error.what();
            }
        }
        if (!failed_log.empty()) text::print_err("Dynsolve: " + failed_log + "\n");
    } catch (const std::exception& fault) {
        // Memory that cannot be had or a size the library refuses, from any
        // routine of the call.
        error_code = CODE_ALLOCATION;
        log_fault(fault);
    }
}

void GET_COMPLEX_EIGEN_FLAG(int32_t& flag)
{
    std::array<int32_t, IMAGE_SLOTS> ints{};
    std::array<float, IMAGE_SLOTS> reals{};
    int result = 0;
    CTL_DATA_FILE_IO(result, "deigen", ints, reals);
    if (result == 0) flag = ints[5];
}

}  // namespace dyn

// dynsolve/core/driver/submain_dynamic.h, namespace dyn
// SUBMAIN_DYNAMIC, the one entry of Dynsolve's time-history calculation.
// The window layer calls it by mode: 0 reads the case and sets the whole
// model up, 1 runs one chunk of time steps, 98 a mid-course real eigenvalue
// analysis, 99 finishes the analysis. The model, the step vectors, the
// maxima, the energy sums and the open result files live in the core's
// global records from mode 0 until mode 99 releases them, so successive
// mode-1 calls continue one time history.
//
// Modes 0, 98 and 99 run on the window thread, mode 1 on one worker thread
// per chunk; the window layer's analysis state lets one call run at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "structure/casefiles/output_codes.h"
#include "structure/output/member_display.h"
#include "platform/num/array.h"

namespace dyn {

// The display buffers of the window layer (arguments 11 to 20 and 24): a
// buffer is written only when its switch is 1 and it holds the whole model
// (a buffer sized for another model is left alone, never written past).
struct DynamicViews {
    int32_t node_on = 0;            // DYN_NODE_VIEW_ON
    Vec1<float> node;               // DYN_NODE_VIEW: 3 per node
    int32_t force_on = 0;           // DYN_FORCE_VIEW_ON
    Vec1<float> force;              // DYN_FORCE_VIEW: 3 per node
    int32_t member_on = 0;          // DYN_MEMBER_VIEW_ON
    MemberDisplayArrays member;     // DYN_MEMBER_VIEW: 5 per member, layout per element

    bool node_fits(int32_t nodes) const { return node.size() >= 3 * std::size_t(nodes > 0 ? nodes : 0); }
    bool force_fits(int32_t nodes) const { return force.size() >= 3 * std::size_t(nodes > 0 ? nodes : 0); }
    bool member_fits(int32_t members) const
    {
        const std::size_t n = 5 * std::size_t(members > 0 ? members : 0);
        return member.axial.size() >= n && member.my.size() >= n && member.mz.size() >= n &&
               member.state.size() >= n && member.ratio.size() >= n;
    }
};

// SUBMAIN_DYNAMIC
// DYN_ANALYSIS_CODE   in      7 to 10; mode 1 copies it into Control.IANAL.
// DYN_FINISHED        out     1 when the finishing work has been done.
// DYN_MODE            in      0 (any value but 1, 98, 99), 1, 98, 99.
// DYN_ERROR_CODE      out     0, or the output code of the call
//                             (OutputCode, log/output_codes.h).
//                             Mode 1 writes it only on failure. A file that
//                             fails to read or write ends the call with
//                             CODE_RECORD_IO and its reason on the log, or
//                             on standard error when the log itself fails;
//                             no exception leaves the call.
// DYN_TIME            out     step number × dt of the step being computed.
// DYN_CHUNK_STEPS     in      steps of a mode-1 call (mode 0 sets 10).
// DYN_START_STEP      in/out  first step of the next chunk (mode 0 sets 1).
// d_max_v, DYN_MAX_NODE  out  largest |nodal translation| of the last step
//                             and its node.
// views               in/out  the window layer's display buffers.
// DYN_ITER_MAX        out     largest iteration count of the chunk (9999
//                             after a divergence).
// DYN_IMPLICIT_COUNT  in/out  divergences switched to the implicit pass.
// DYN_IMPLICIT_ON     in      1: the implicit method for the rest of the run.
void SUBMAIN_DYNAMIC(int32_t& DYN_ANALYSIS_CODE, int32_t& DYN_FINISHED, int32_t& DYN_MODE,
                     int32_t& DYN_ERROR_CODE, double& DYN_TIME, double& unused,
                     int32_t& DYN_CHUNK_STEPS, int32_t& DYN_START_STEP, double& d_max_v,
                     int32_t& DYN_MAX_NODE, DynamicViews& views, int32_t& DYN_ITER_MAX,
                     int32_t& DYN_IMPLICIT_COUNT, int32_t& DYN_IMPLICIT_ON);

// GET_COMPLEX_EIGEN_FLAG  flag = the fifth integer of the deigen control data
// when they can be read (1 selects the complex eigenvalue analysis);
// otherwise flag keeps its value.
void GET_COMPLEX_EIGEN_FLAG(int32_t& flag);

}  // namespace dyn

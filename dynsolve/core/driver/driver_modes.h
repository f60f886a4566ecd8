// dynsolve/core/driver/driver_modes.h, namespace dyn
// The modes of SUBMAIN_DYNAMIC, one routine each; the dispatcher is
// submain_dynamic.cpp. They share the run record Dynamic_run (run_record.h)
// and the model's global records.
#pragma once

#include <cstdint>

#include "dynsolve/core/driver/submain_dynamic.h"

namespace dyn {

// Mode 0: reads the case, sets the model up, opens the result files and
// writes their headers; leaves the start of the run. error_code 0 on
// success, else the code of the failing step (logged).
void dynamic_setup(const int32_t& analysis_code, int32_t& error_code, int32_t& chunk_steps,
                   int32_t& start_step, double& d_max_v, int32_t& max_node, DynamicViews& views);

// Mode 1: one chunk of steps (see SUBMAIN_DYNAMIC).
void dynamic_chunk(const int32_t& analysis_code, int32_t& finished, int32_t& error_code,
                   double& time, const int32_t& chunk_steps, int32_t& start_step, double& d_max_v,
                   int32_t& max_node, DynamicViews& views, int32_t& iter_max,
                   int32_t& implicit_count, const int32_t& implicit_on);

// Mode 99: the extreme-value files, closing of the result files, stamps of
// the case control file, release of the run arrays, closing of the log.
void dynamic_finish(int32_t& finished);

// Refusal of a model this build cannot run: 0 when every part of the model
// is run, else CODE_ELEMENT_TYPE_NOT_BUILT with a log line naming the first
// active member of an element family whose routines this build lacks. Every
// family runs under every analysis code (7 to 10): the link springs (type 8)
// keep their set-up stiffness under 7 and 8 and follow their hysteresis
// rules under 9 and 10; so the routine refuses nothing.
int32_t unsupported_model(const int32_t& analysis_code);

}  // namespace dyn

// dynsolve/core/globals.cpp
#include "dynsolve/core/globals.h"

#include "dynsolve/core/casefiles/case_files.h"
#include "dynsolve/core/control/control_data.h"
#include "dynsolve/core/control/control_record.h"
#include "dynsolve/core/control/newmark_record.h"
#include "dynsolve/core/driver/driver_state.h"
#include "dynsolve/core/driver/run_arrays.h"
#include "dynsolve/core/elements/chain_member.h"
#include "dynsolve/core/elements/hinge_tables.h"
#include "dynsolve/core/log/output_codes.h"
#include "dynsolve/core/model/isolation_file.h"
#include "dynsolve/core/model/model_records.h"
#include "dynsolve/core/results/result_files.h"
#include "dynsolve/core/vibration/iir_filter.h"

namespace dyn {

void reset_globals()
{
    CaseFileTable.reset();
    Control_data_images.reset();
    Control.reset();
    Newmark_P.reset();
    RESULT_SLOT.reset();
    reset_dyn_error_code();
    reset_model_records();
    Isolation_data.reset();
    IIR_filter.reset();
    Driver.reset();
    ENERGY_RECORD.reset();
    release_run_arrays();
    Run.reset();
    Chain_tables.reset();
    HINGE_SECTIONS.reset();
    ALLOC_GROUP_DONE.fill(0);
}

}  // namespace dyn

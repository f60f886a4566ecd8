// structure/globals.cpp
#include "structure/globals.h"

#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "structure/elements/chain_member.h"
#include "structure/elements/hinge_tables.h"
#include "structure/casefiles/output_codes.h"
#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "structure/vibration/iir_filter.h"

namespace dyn {

// Returns the shared records to their starting values by calling the reset of each in turn, with
// no result to check. Spring_family_states is not among the calls: it has its own reset and is
// released with the run arrays.
void reset_structure_globals()
{
    CaseFileTable.reset();
    Control_data_images.reset();
    Control.reset();
    Newmark_P.reset();
    reset_dyn_error_code();
    reset_model_records();
    Isolation_data.reset();
    IIR_filter.reset();
    Chain_tables.reset();
    HINGE_SECTIONS.reset();
}

}  // namespace dyn

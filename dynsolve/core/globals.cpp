// dynsolve/core/globals.cpp
#include "dynsolve/core/globals.h"

#include "dynsolve/core/driver/driver_state.h"
#include "dynsolve/core/driver/run_arrays.h"
#include "dynsolve/core/results/result_files.h"

namespace dyn {

void reset_globals()
{
    reset_structure_globals();
    RESULT_SLOT.reset();
    Driver.reset();
    ENERGY_RECORD.reset();
    release_run_arrays();
    Run.reset();
    ALLOC_GROUP_DONE.fill(0);
}

}  // namespace dyn

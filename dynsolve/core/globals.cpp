// dynsolve/core/globals.cpp
#include "dynsolve/core/globals.h"

#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/results/result_files.h"

namespace dyn {

void reset_globals()
{
    reset_structure_globals();
    RESULT_SLOT.reset();
    release_run_arrays();
    Dynamic_run.reset();
}

}  // namespace dyn

// dynsolve/core/globals.cpp
#include "dynsolve/core/globals.h"

#include "dynsolve/core/activecontrol/control_tables.h"
#include "dynsolve/core/driver/run_record.h"

namespace dyn {

// Releases the run arrays before resetting Dynamic_run, whose record sized them, then clears the
// control data.
void reset_globals()
{
    reset_structure_globals();
    release_run_arrays();
    Dynamic_run.reset();
    ACT_COUNTS.reset();
    ACT.reset();
}

}  // namespace dyn

// dynsolve/core/driver/run_record.h, namespace dyn
// Dynamic_run: everything the time-history driver keeps from one
// SUBMAIN_DYNAMIC call to the next, in one record. Mode 0 fills it, the
// mode-1 chunks advance it, mode 98 reads it, mode 99 releases its arrays
// and leaves the rest for the next mode 0. Only the driver, the mid-course
// eigenvalue call it dispatches and their tests reach it; the structure
// library below takes what it needs as arguments.
//
// The parts keep the names the driver's routines use for them (Driver,
// ENERGY_RECORD, Run, ALLOC_GROUP_DONE, RESULT_SLOT): references bound to
// the record's members, so a reset of the record is a reset of each of them.
#pragma once

#include <array>
#include <cstdint>

#include "dynsolve/core/driver/driver_state.h"
#include "dynsolve/core/driver/run_arrays.h"
#include "dynsolve/core/results/result_files.h"

namespace dyn {

struct DynamicRunRecord {
    DriverState driver;                       // clocks, method, segment, case path, stored tables
    EnergyRecord energy;                      // the energy sums of engy_d
    RunArrays arrays;                         // the seven allocation groups
    std::array<int32_t, 8> alloc_group_done{};   // (1..7): 1 once the set-up allocated the group
    ResultSlotTables result_slots;            // the result files flcheck opened for the run

    // The state at program start. The model records the groups also sized
    // are released by release_run_arrays(), which reads alloc_group_done:
    // call it first.
    void reset() { *this = DynamicRunRecord{}; }
    bool operator==(const DynamicRunRecord&) const = default;
};
extern DynamicRunRecord Dynamic_run;   // defined in run_record.cpp

inline DriverState& Driver = Dynamic_run.driver;
inline EnergyRecord& ENERGY_RECORD = Dynamic_run.energy;
inline RunArrays& Run = Dynamic_run.arrays;
inline std::array<int32_t, 8>& ALLOC_GROUP_DONE = Dynamic_run.alloc_group_done;
inline ResultSlotTables& RESULT_SLOT = Dynamic_run.result_slots;

}  // namespace dyn

// crossprogram/tests/gui/both_solvers.h
// One case run by either time-history solver, for the tests that hold
// their files side by side: the dynamic core as Dynsolve's window drives
// it, chunk by chunk, or Stepsolve as built (VARDO_BIN_DIR).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "platform/testkit/testkit.h"

namespace both_solvers {

enum class Solver { DynamicCore, Stepsolve };

// Writes `frame`'s case under `c` in `dir` (its folder in `f`) and runs it
// to its end by `solver`; every record reset afterwards.
inline void solve(Solver solver, const std::filesystem::path& dir, const drv::Frame& frame, const drv::Controls& c,
                  drv::CaseFolder& f)
{
    f = drv::write_case(dir, frame, c);
    if (solver == Solver::DynamicCore) {
        drv::Window win;
        win.setup(f, 7);
        ASSERT_EQ(win.error, 0);
        win.run(10);
        ASSERT_EQ(win.finished, 1);
    } else {
        ASSERT_EQ(testkit::run_in_folder(std::filesystem::path(VARDO_BIN_DIR) / "Stepsolve", dir), 0);
    }
    drv::reset_all();
}

}  // namespace both_solvers

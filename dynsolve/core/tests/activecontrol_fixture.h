// Controllers built in memory for the control tests: counts, one record per
// controller, and the tables allocated from them, as the set-up leaves them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dynsolve/core/activecontrol/control_tables.h"

namespace actfix {

// Tables for NC controllers of n_m actuators and n_s sensors each, kind
// `kind`, model type `model`; everything else 0.
inline void make_controllers(dyn::ActiveControlCounts& n, dyn::ActiveControlTables& t, int32_t NC, int32_t n_m,
                             int32_t n_s, int32_t kind = 1, int32_t model = 1, int32_t max_delay = 0)
{
    n.reset();
    n.NC = NC;
    n.nact = n_m;
    n.nsens = n_s;
    n.nrdim = 2;
    n.nstate = 4;
    n.max_delay_steps = max_delay;
    t.reset();
    t.allocate(n);
    for (int32_t c = 1; c <= NC; ++c) {
        dyn::ControllerRecord& r = t.controllers(c);
        r.kind = kind;
        r.model_type = model;
        r.n_m = n_m;
        r.n_s = n_s;
    }
}

}  // namespace actfix

#include <filesystem>
#include <string>

#include "dynsolve/core/tests/driver_fixture.h"

namespace actfix {

// A case control file naming the controller data, limit-condition and
// semi-active isolation files (Act_in.dat, Act_lm.dat, Act_mn.dat) in
// `dir`, loaded as the case of the test. The files themselves are the
// test's to write.
inline void control_case(const std::filesystem::path& dir)
{
    std::string ctl = text::fixed("||T||      ||control files", 120) + "\n";
    for (const char* k : {"Act_in", "Act_lm", "Act_mn"}) ctl += drv::ctl_record(k, std::string(k) + ".dat", true, false);
    for (const char* k : {"A_out1", "A_out2", "A_out3"}) ctl += drv::ctl_record(k, std::string(k) + ".dat", false, true);
    testkit::write_file(dir / "case.ctl", "       7\n" + ctl);
    ASSERT_EQ(fixture::load_case(dir, "case.ctl"), 0);
}

}  // namespace actfix

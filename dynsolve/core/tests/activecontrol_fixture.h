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

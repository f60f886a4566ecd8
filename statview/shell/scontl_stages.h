// statview/shell/scontl_stages.h, namespace statview
// The stages of the static control data ("scontl") as the static core's
// reader gives them: the start-up's load-step plan and the printed graph
// pages' parameter panel both read them here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/num/array.h"

namespace statview {

struct ScontlStages {
    int init_imperfection = 0;
    double amp_imperfection = 0.0;
    int pattern = 0;       // displacement-incremental pattern: 0 S1, 1 S2, 2 S1 + S2
    int load_count = 0;    // load-incremental stages
    Matrix1<double> load_amps;             // (12, 2): ratios of S1 and S2
    std::vector<std::int32_t> load_steps;  // 12
    int disp_count = 0;    // displacement-incremental stages
    Matrix1<std::int32_t> disp_stages;     // (10, 3): step, node, freedom
    std::vector<double> disp_amps;         // 10
};

// READ_SCONTL over `stages` with the output step interval `interval` (the
// steps cut down to its multiples; 1 keeps them as written), for any
// analysis but linear buckling. Returns the reader's err: 0 read, 1 not
// read or refused (the stages then as they were).
int read_scontl_stages(int interval, ScontlStages& stages);

}  // namespace statview

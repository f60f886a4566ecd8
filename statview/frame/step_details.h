// statview/frame/step_details.h, namespace statview
// ScontlDetails: what the text blocks of the printed pictures list of the
// static analysis: the input files (structure, static loads S1 and S2, the
// initial displacement) with their presence, the coefficient of the initial
// displacement, the stages of the load- and displacement-incremental
// methods as "scontl" gives them, and the S1 and S2 load factors reached at
// a load step.
#pragma once

#include <array>
#include <string>

#include "presenter/shell/case_access.h"
#include "statview/shell/result_store.h"

namespace statview {

struct ScontlDetails {
    int initial_disp_switch = 0;
    float initial_disp_coeff = 0.0f;
    int incremental_pattern = 0;          // 0 S1, 1 S2, 2 S1 + S2
    int load_stage_count = 0;             // 0..12
    int displacement_point_count = 0;     // 0..10
    std::array<int, 12> stage_steps{};
    std::array<float, 24> stage_ratios{}; // S1 of stages 1..12, then S2
    std::array<std::array<int, 3>, 10> point_rows{};   // steps, node, direction
    std::array<float, 10> point_ratios{};
    // Presence (1 or 0) and 50-byte names of struct, inidis (present and
    // switched on), sload1, sload2.
    int struct_present = 0, inidis_present = 0, sload1_present = 0, sload2_present = 0;
    std::string struct_name, inidis_name, sload1_name, sload2_name;
    // The load factors of S1 and S2 at the step asked for (0 at step 0).
    float s1_factor = 0.0f, s2_factor = 0.0f;
};

// READ_SCONTL_DETAILS  The files of the case and the stages of "scontl";
// a case without a readable "scontl" lists its files and no stage.
void READ_SCONTL_DETAILS(const dynview::DynCase& c, ScontlDetails& d);

// READ_SCONTL_STEP_DETAILS  The same, and the load factors of load step
// `step` (from 1) from "pd_s", read into the store unless it is loaded
// there (a step the file does not hold, or no file, gives 0).
void READ_SCONTL_STEP_DETAILS(const dynview::DynCase& c, ScontlDetails& d, int step, int n_result_steps,
                              StaticResultStore& store);

}  // namespace statview

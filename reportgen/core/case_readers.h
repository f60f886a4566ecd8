// reportgen/core/case_readers.h, namespace rg
// What the reports read of the case's control data and input waves: the
// dynamic stage of "dcalcl", the output interval of "soutcl", the static
// load stages of "scontl" and the title of a direction's wave. Each goes
// through the reader that owns the file (the structure model's control
// readers, the static core's, the display model's wave reader) over the case
// loaded into the case file table, so that the reports read these files as
// the solvers do.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/display_case.h"

namespace rg {

// LOCATE_DCALCL  The dynamic stage of "dcalcl".
// status          out  0 read; 1 the file is missing, not permitted, or
//                      refused by its reader (a method code without a beta, a
//                      negative duration, too many steps); nothing else set.
// step_count      out  the integer part of duration / calc_dt (single precision).
// calc_dt         out  real 2, or 0.005 when not positive [s].
// wave_use        out  per direction X, Y, Z: integer 1, 2, 3 when the
//                      direction's wave file (kinds 57..59) may be read, else 0.
// wave_max_acc    out  reals 3, 4, 5 [gal].
// incidence_angle in/out  real 12, except for the impact method (integer 4
//                      equal to 1), which keeps the former value.
void LOCATE_DCALCL(int& status, int& step_count, float& calc_dt, std::array<int32_t, 3>& wave_use,
                   std::array<float, 3>& wave_max_acc, float& incidence_angle);

// GET_SOUTCL  The output control of "soutcl".
// status    out  0 read; 1 not read, or refused: an interval below 1 (no
//                stored step could be counted); nothing else set.
// interval  out  the output step interval (integer 1).
// count2, count3      out  integers 2 and 3, raised to 1.
// selector4, selector5 out  integers 4 and 5 where they lie in 1..6, else 3.
void GET_SOUTCL(int& status, int& interval, int& count2, int& selector4, int& count3, int& selector5);

// The static load stages of the case as the reports use them.
struct StaticStageTable {
    int n_load = 0;                          // load-increment stages (integer 2)
    int n_disp = 0;                          // displacement-increment stages (integer 3)
    std::array<int32_t, 12> steps{};         // stage k's steps, cut to the interval
    std::array<std::array<double, 2>, 12> ratios{};   // stage k's load ratios of S1 and S2
};

// GET_SCONTL_STEPS  The load stages of "scontl" with their steps cut down
// to multiples of the output interval (125 steps at an interval of 10 give
// 120).
// status     out  0 read; 1 not read, or refused: more stages than the
//                 file may hold, or stages with an interval below 1 (nothing
//                 else set).
// integer1, real1, integer28  out  the items of those numbers.
// stage_sum  out  the sum of the cut-down steps (0 without stages).
// spare      unused.
// stages     out  the stage table.
void GET_SCONTL_STEPS(int& status, int& integer1, double& real1, int& integer28, int& stage_sum, int& spare,
                      const int& interval, StaticStageTable& stages);

// GET_SOUTCL_QD  GET_SOUTCL for the static Q-δ report.
void GET_SOUTCL_QD(int& status, int& interval, int& count2, int& selector4, int& count3, int& selector5);

// GET_SCONTL_STEPS_QD  The stored steps of the static run: each load
// stage's steps divided by the interval (12 stored steps for 125 steps at
// 10) into stages.steps, their sum into stage_sum, and each displacement
// stage's divided steps into disp_steps (its node, freedom and amplitude ×
// interval beside them), their sum into disp_sum. The Q-δ report's load
// steps are stage_sum + disp_sum.
// status  out  0 read; 1 not read or refused (outputs unchanged).
struct DispStageTable {
    std::array<std::array<int32_t, 3>, 10> stages{};   // stored steps, node, freedom
    std::array<double, 10> amplitudes{};                // amplitude × interval
};
void GET_SCONTL_STEPS_QD(int& integer1, double& real1, int& integer28, int& stage_sum, int& disp_sum,
                         const int& interval, StaticStageTable& stages, DispStageTable& disp_stages, int& status);

// READ_CASE_TITLE16  The first 15 bytes of the title line of the wave file
// of a direction (0 X, 1 Y, 2 Z), blank-padded to 16 and ended after its
// last non-blank byte: text holds `length` bytes, the text's bytes followed
// by a zero byte and blanks (all blanks but the zero byte at 0 when nothing
// was read).
// status  out  0 read; 1 the direction has no readable wave file.
void READ_CASE_TITLE16(const dyn::disp::DisplayCase& c, const int& direction, std::string& text, const int& length,
                       int& spare, int& status);

}  // namespace rg

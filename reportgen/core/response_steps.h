// reportgen/core/response_steps.h, namespace rg
// The node results the reports bring into memory: the node-response step
// files of the dynamic and static runs one stored step per call, and one
// mode's translations, each through the reader beside its writer.
#pragma once

#include <cstdint>
#include <span>

#include "structure/casefiles/result_case.h"

namespace rg {

// The static node files the reports read.
inline constexpr int RESULT_NOFC_S = 21;
inline constexpr int RESULT_DISP_S = 22;

// READ_RESPONSE_STEPS_REPORT  Kind code 2 vel_d, 3 acc_d, 4 absa_d, 5
// nofc_s, 6 disp_s, any other disp_d; array [slot][node][3] from index 0.
// status in   0 open: 0 opened (slots 0..step_count − 1 cleared), 1 the kind
//             is not in the case or does not open; −1 close; any other value
//             reads the next stored step into `slot`: unchanged, or −1 (the
//             file closed, step_count set to `slot`) when the file ended or
//             the step could not be read whole or lies past the array.
void READ_RESPONSE_STEPS_REPORT(const dyn::ResultCase& c, const int& code, std::span<float> array, int& status,
                                const int& slot, const int& node_count, int& step_count);

// READ_MODE_COUNT_REPORT  The number of modes of the case's omeg_d, 0 when
// it is not in the case or does not read.
void READ_MODE_COUNT_REPORT(const dyn::ResultCase& c, int& n_mode);

// READ_MODE_D  The X, Y, Z translations of every node in mode `mode`
// ([node][3]), through the eigenvalue run's mode-shape reader.
// error  out  0 read; 1 the mode files are not in the case; 2 the mode is
//             not in them or they do not read (the array then all 0).
void READ_MODE_D(const dyn::ResultCase& c, const int& node_count, const int& member_count, std::span<float> mode,
                 int& error, const int& mode_order);

}  // namespace rg

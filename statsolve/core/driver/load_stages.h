// statsolve/core/driver/load_stages.h, namespace statsolve
// The stage table of a static run: the load-increment stages first (each
// raises the load factors S1, S2 by its increments at every step), then the
// displacement-increment stages (each drives one freedom of one node, or,
// with the arc-length method, prescribes the arc length of every step, while
// the selected load cases follow). Filled once by the preliminary
// calculation, then only read by the stepping.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"
#include "statsolve/core/solver/arc_length.h"

namespace statsolve {

inline constexpr int STAGE_TABLE_SIZE = 100;

// StaticLoadRecord: one stage, six 8-byte words (the layout of
// LoadStepRecord, which the arc-length helpers read).
struct StaticLoadRecord {
    std::int32_t type_analysis = 0;   // 0 load increment, 1 displacement increment
    std::int32_t n_step = 0;          // steps of the stage
    Fixed1<double, 3> amp_load_static;   // load stage: increments of S1, S2 per step;
                                         // displacement stage: 1.0 / 0.0 by the selector
    std::int32_t nm_point = 0;        // node of the driven freedom (displacement stage)
    std::int32_t nm_free = 0;         // its freedom 1..6
    double amp_disp = 0.0;            // displacement increment factor; the arc length [cm]
    bool operator==(const StaticLoadRecord&) const = default;
};

struct StageTable {
    Fixed1<StaticLoadRecord, STAGE_TABLE_SIZE> stage;
    void reset() { *this = StageTable{}; }
};
extern StageTable Static_load;

// STAGE_VALUE  Word k (counted from 0) of a record over its six words:
// 1 amp_load_static(1), 2 amp_load_static(2), 3 amp_load_static(3), 5
// amp_disp; words 0 and 4 (the integer pairs) and any k outside 0..5 give 0.
double STAGE_VALUE(const StaticLoadRecord& record, const int& k);

// load_step_record  The same stage in the helpers' record.
LoadStepRecord load_step_record(const StaticLoadRecord& record);

// ECHO_STATIC_LOAD  Fills records 1 .. n_load + n_disp and echoes them.
// table          out  the stage table; records beyond are left as they are.
// n_load         in   load-increment stages, 0..12 (READ_SCONTL refuses more).
// load_amps      in   24: S1 increments of stages 1..12, then S2 increments.
// load_steps     in   12: steps of the load stages.
// n_disp         in   displacement stages, 0..10.
// disp_ints      in   3 per stage: steps, node, freedom.
// disp_amps      in   increment factor per stage.
// selector       in   the growing load: 0 or below S1, 1 S2, 2 or above both.
// The log gets two empty lines, " 構造体 Static_load " with the selector
// (I4), then eight labelled lines per record.
void ECHO_STATIC_LOAD(StageTable& table, const int& n_load, Vec1<const double> load_amps,
                      Vec1<const std::int32_t> load_steps, const int& n_disp, Vec1<const std::int32_t> disp_ints,
                      Vec1<const double> disp_amps, const int& selector);

// CHECK_DISP_INCREMENT_NODES  Checks the driven freedom of every
// displacement-increment stage, arc-length stages included (their root
// choice steers by it): node within 1..n_point and freedom within 1..6.
// status  out  0 all named freedoms exist; 1 otherwise, each bad stage with
//              its log line (" 増分変位法における節点番号が不適切(" ...).
void CHECK_DISP_INCREMENT_NODES(const ParameterRecord& parameter, int& status, const int& method,
                                const int& nm_disp, const int& nm_load, const StageTable& table);

// CLEAR_MEMBER_END_FORCES  The twelve committed end forces of members
// 1..count (columns of end_force, 12 rows, global axes) set to 0; the member
// records are not touched. count <= 0: nothing.
void CLEAR_MEMBER_END_FORCES(Mat1<double> end_force, const int& count);

}  // namespace statsolve

// reportgen/core/plasticity.h, namespace rg
// How far a member section went beyond yield, folded record by record from
// the section deformations of a dynamic run: the maximum plasticity ratio
// and the time it first occurred, the cumulative ratio (every rise above 1,
// each counted from the larger of the previous ratio and 1) and the number
// of plastic excursions (turns down from above 1 after a rise there). The
// yield level is a ratio of exactly 1.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "structure/casefiles/result_case.h"

namespace rg {

// SOSEI_POSITION_RECORD  1 Rmax, 2 its time [s], 3 Rcum, 4 the previous
// ratio, 5-7 the raw components of the last record (shear-type: the used
// one in 5). 0-based here: entry i is item i + 1.
using SOSEI_POSITION_RECORD = std::array<double, 7>;
// SOSEI_COUNTER  1 excursion count, 2 run state: positive, the successive
// steps rising or level above 1; negative, the successive falling steps
// after a counted excursion; 0 at the start.
using SOSEI_COUNTER = std::array<int32_t, 2>;

// The evaluation function (index 0..6 = types 1..7) of the normalised
// axial strain x and curvatures y, z; any other index is type 1.
double sosei_ratio(int function_index, double x, double y, double z);

// ACCUMULATE_SOSEI_STEP  Folds one record (raw εx, Φy, Φz and the three
// reciprocal yield values) at time t into one section position; returns
// the ratio.
double ACCUMULATE_SOSEI_STEP(const int& function_index, const double& time, const std::array<float, 3>& raw,
                             const std::array<double, 3>& reciprocals, SOSEI_POSITION_RECORD& record,
                             SOSEI_COUNTER& counter);

// ACCUMULATE_SOSEI_STEP_S  The shear-type form: the ratio is |raw(c)·r(c)|
// of component c = 2 (Uy) or 3 (Uz), the raw value kept in item 5.
double ACCUMULATE_SOSEI_STEP_S(const int& component, const double& time, const std::array<float, 3>& raw,
                               const std::array<double, 3>& reciprocals, SOSEI_POSITION_RECORD& record,
                               SOSEI_COUNTER& counter);

// Section positions kept per member.
inline constexpr int SOSEI_POSITIONS = 5;

// CAL_SOSEI_MAX  One pass over the member-section strain file of the kind
// (dibm_d): per member its section count and reciprocal yield values from
// its header, then every step record of members of kind 4 or below (the
// reports' member kinds) folded into its position with the function
// index; the sixth and later records of a step are read and passed over,
// and so are the records of other kinds.
// status       out  0 read; 1 the file could not be opened or an array is
//                   shorter than N asks (arrays untouched); 2 the file ended
//                   before the announced steps (what was read stands, the
//                   rest is 0).
// records, counters  5·N each, member k's positions at 5(k−1) .. 5k−1.
// counts, reciprocals, codes  N each. dt: time between recorded steps [s];
// S: recorded steps.
void CAL_SOSEI_MAX(const dyn::ResultCase& c, int& status, const int& file_kind, const int& function_index,
                   const int& N, std::span<SOSEI_POSITION_RECORD> records, std::span<SOSEI_COUNTER> counters,
                   std::span<int32_t> counts, std::span<std::array<double, 3>> reciprocals, const float& dt,
                   const int& S, std::span<const int32_t> codes);

// CAL_SOSEI_MAX_S  The same for members of kind 5 and above with the shear
// ratio of direction d (1 y, 2 z); all their records go to position 1.
void CAL_SOSEI_MAX_S(const dyn::ResultCase& c, int& status, const int& file_kind, const int& direction,
                     const int& N, std::span<SOSEI_POSITION_RECORD> records, std::span<SOSEI_COUNTER> counters,
                     std::span<int32_t> counts, std::span<std::array<double, 3>> reciprocals, const float& dt,
                     const int& S, std::span<const int32_t> codes);

}  // namespace rg

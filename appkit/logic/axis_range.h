// appkit/logic/axis_range.h, namespace appkit
// The fixed value-axis table of the presenters' graphs: the same range of
// values always gives the same axis end and tick step, so that two windows
// of one quantity compare at a glance. The section window, the time-history
// windows and the story-shear window draw int(maximum / step + 0.01) ticks;
// the frequency-response window reads the finer table for its abscissa.
#pragma once

#include <array>
#include <cstdint>

namespace appkit {

// AXIS_RANGE  Axis end and labelled tick step for a largest magnitude.
// value    in   the largest absolute value of the data (its sign is ignored
//               while a table row matches).
// maximum  out  the first row maximum >= |value| (a value equal to a row's
//               maximum takes that row; 0 takes the first row, 0.000005);
//               beyond the last row (1,000,000) the value itself, sign kept.
// step     out  that row's step; beyond the table value / 5.
// A value that is not a number matches no row and comes back unchanged.
void AXIS_RANGE(const float& value, float& maximum, float& step);

// AXIS_RANGE_FINE  The same over the finer table (0.4 ... 50,000) of the
// frequency-response window's abscissa span.
void AXIS_RANGE_FINE(const float& value, float& maximum, float& step);

// LOG_PERIOD_AXIS_TABLE  The Fourier spectrum window's logarithmic period
// axis: 27 periods 0.05 s ... 1000 s, each at position log10(period) + 1.5
// (10 s at 2.5), with a label flag; the axis ends at entry `end_index` = 19.
void LOG_PERIOD_AXIS_TABLE(std::array<float, 27>& positions, std::array<std::int32_t, 27>& labelled,
                           std::array<float, 27>& values, std::int32_t& end_index);

}  // namespace appkit

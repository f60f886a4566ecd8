// specan/core/axis.h, namespace sa
// The divisions of Specan's value axes: the largest value shown becomes a
// rounded axis top and a few equal tick steps, after the leading value of
// the maximum in its decade. Ticks are 1-based, room for 7.
#pragma once

#include "platform/num/array.h"

namespace sa {

// SPECTRUM_AXIS_TICKS  a = user_max when not 0, else data_max; range 0 for
// a ≤ 1, 1 above; exponent the decade. SPECTRUM_AXIS_TICKS_B is the same
// rule for the other panels' drawing code.
void SPECTRUM_AXIS_TICKS(const float& data_max, Vec1<float> ticks, int& count, const float& user_max, int& range,
                         int& exponent);
void SPECTRUM_AXIS_TICKS_B(const float& data_max, Vec1<float> ticks, int& count, const float& user_max, int& range,
                           int& exponent);

// GRAPH_AXIS_TICKS_SA  The printed wave panel's rule and table; range and
// exponent are set only when the table is used.
void GRAPH_AXIS_TICKS_SA(const int& unused, const float& data_max, Vec1<float> ticks, int& count,
                         const float& user_max, int& range, int& exponent);

}  // namespace sa

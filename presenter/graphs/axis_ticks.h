// presenter/graphs/axis_ticks.h, namespace dynview
// AXIS_TICKS  Divides an amplitude axis running from 0 to a little above a
// maximum into a few equal steps of round values, for the spectrum window's
// amplitude axis on screen and in print.
//
// The leading value d (1..29) of the maximum picks a row of a fixed table:
// a tick count C(d) and an axis top M(d) in leading-value units, M(d) at
// least d + 1 so that the top lies above every value with that leading
// value. Single precision throughout, as the labels are formatted from it.
//
// fallback   in   the maximum to use when `value` is 0.
// ticks      out  ticks(1..count): j * step by repeated addition; the last is
//                 the axis top. At least 7 entries (the largest C(d)).
// count      out  number of ticks; 1 (a single 0) when value and fallback
//                 are both 0.
// value      in   the maximum to cover.
// size_class out  0 when the maximum is at most 1, 1 above 1.
// decade     out  the search step at which the leading value was found; with
//                 size_class it picks the label format.
// A maximum the search cannot place (negative, or beyond 20 decades) gets
// five ticks of a fifth of it and leaves decade (and, above 1, size_class)
// as they were.
#pragma once

#include "platform/num/array.h"

namespace dynview {

inline constexpr int AXIS_TICKS_MAX = 7;

void AXIS_TICKS(const float& fallback, Vec1<float> ticks, int& count, const float& value, int& size_class,
                int& decade);

// The printf format of an amplitude label by size class and decade; nullptr
// for decade 5 and above (no labels).
const char* amplitude_label_format(int size_class, int decade);

}  // namespace dynview

// quakegen/core/target_spectrum_file.h, namespace qg
// The target spectrum file of an arbitrary target spectrum (record unit 7):
//   1     title (columns 1..30) and comment (31..180)
//   2     empty
//   3     N, quantity code (1 acceleration, 2 velocity), tb, tc, td
//         (2I12,3F12.4)
//   4..   N lines of period [s] and ordinate [gal or kine] (2F12.4)
// Read free-form after line 1: the five header numbers over any lines, then
// one pair from each following line (the rest of a line is ignored).
#pragma once

#include <string>

#include "platform/num/array.h"

namespace qg {

// The largest values a target spectrum may give: an envelope time (tb, tc,
// td) of a day, a period of 100 s, an ordinate of a billion gal or kine.
// Past them no earthquake wave fits, and the fitting's squares and sums
// leave the single-precision reals.
inline constexpr float MAX_ENVELOPE_TIME = 86400.0f;
inline constexpr float MAX_PERIOD = 100.0f;
inline constexpr float MAX_ORDINATE = 1.0e9f;

// READ_TARGET_SPECTRUM  Two calls make one read; the file is taken whole
// at the first, so that a file that ends early or holds a value that is
// not a number changes nothing.
// status  in/out  in 0: the first call. Out 0: quantity, N, comment (150
//                 bytes), title (30 bytes), tb, tc, td set, the points
//                 kept for the second call; −1: the file does not open,
//                 ends early, holds a value that is not a number, N below
//                 1, envelope times out of order (0 < tb ≤ tc < td) or past
//                 MAX_ENVELOPE_TIME (td 0: the three are the magnitude's,
//                 tb and tc need only be numbers), a period not above 0,
//                 not above the one before or past MAX_PERIOD, or an
//                 ordinate not above 0 (the log–log table needs them) or
//                 past MAX_ORDINATE: every output unchanged.
//                 in 1: the second call. Out 0: ordinates(1..N) and
//                 periods(1..N), firstPeriod and lastPeriod set; −1
//                 without a first call that succeeded.
// path            the file, its first pathLength characters used.
void READ_TARGET_SPECTRUM(int& status, const std::string& path, const int& pathLength, int& quantity, int& N,
                          Vec1<float> ordinates, Vec1<float> periods, float& firstPeriod, float& lastPeriod,
                          std::string& comment, std::string& title, float& tb, float& tc, float& td);

// WRITE_TARGET_SPECTRUM  Creates or replaces the file with N points, whole
// or not at all; title and comment cut or padded to 30 and 150 bytes. A
// value that would fill its 12 columns is written with fewer decimals, so
// that it stays apart from the one before.
// status  out  0 written; −1 the file could not be written (an earlier
//              file stays).
void WRITE_TARGET_SPECTRUM(int& status, const std::string& path, const int& pathLength, const int& quantity,
                           const int& N, Vec1<const float> ordinates, Vec1<const float> periods,
                           const std::string& comment, const std::string& title, const float& tb, const float& tc,
                           const float& td);

}  // namespace qg

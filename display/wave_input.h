// display/wave_input.h, namespace dyn::disp
// The earthquake waves of the wave windows: the head of a direction's wave
// file (title, count, time step), and its values after a lead-in of zeros,
// scaled to a peak magnitude of 1. Direction 1 X (kind 57), 2 Y (58), any
// other value up-down (59).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/display_case.h"
#include "platform/num/array.h"

namespace dyn::disp {

inline constexpr int WAVE_UNIT = 7;
inline constexpr std::size_t WAVE_TITLE_WIDTH = 76;

// File kind of a direction: 57, 58, else 59.
int wave_kind(int direction);

// READ_WAVE_HEADER  status 0 read: title (the first 76 bytes of line 1), N
// and dt written; 1 the direction is not 1..3, its flag is not 1, the kind is
// not listed or does not open, or the count and time step cannot be read (N
// stays 0, nothing else written).
void READ_WAVE_HEADER(const DisplayCase& c, const int& direction, int& n, float& dt,
                      const std::array<std::int32_t, 3>& direction_flags, int& status, std::string& title);

// READ_WAVE_NORMALISED  buffer(1..k) = 0, buffer(k + 1..k + N) the N values
// (those beyond the buffer not stored), then divided by their largest
// magnitude (a record of zeros stays zeros).
// status      out  0 read; 1 otherwise. A file that holds fewer than N
//                  values, or one that is not a number, gives 1 with the
//                  values read so far in place (unscaled).
// dt          out  0 at the start; the file's time step once read.
// open_error  out  0 opened; 1 the kind is not listed; 2 it did not open.
void READ_WAVE_NORMALISED(const DisplayCase& c, int& status, const int& direction, Vec1<float> buffer,
                          const int& capacity, const int& k, float& dt, int& open_error);

}  // namespace dyn::disp

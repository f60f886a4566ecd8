// reportgen/core/waves.h, namespace rg
// The input waves of the wave and spectrum report, read through the display
// model's wave reader, and the report's axis scale. The response
// spectrum itself is the numeric kernel's MAKE_PERIOD_AXIS (numeric/spectral),
// which refuses a damping ratio of 1 or more and a start period of 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "display/display_case.h"

namespace rg {

// The most points of a wave the report's response spectrum takes: as many
// as any wave reader of the suite takes (the generator's longest wave), so
// that every wave the wave tools write at their settings is reported.
inline constexpr int MAX_WAVE_POINTS = 131072;

// The wave file kind of a direction: 1 X (57), 2 Y (58), any other UD (59).
int report_wave_kind(int direction);

// READ_INPUT_WAVE_HEADER_REPORT  N and dt of the direction's wave file and
// its file name (trailing blanks cut).
// status  out  0 read; 1 the direction's switch in wave_use is not 1, the
//              kind is not in the case, or the file does not open or has no
//              readable count and step (N 0); 2 the wave has more than
//              MAX_WAVE_POINTS points or a step that is not positive (N and
//              dt as read, so that the message can name them).
void READ_INPUT_WAVE_HEADER_REPORT(const dyn::disp::DisplayCase& c, const int& direction, int& N, float& dt,
                                   const std::array<int32_t, 3>& wave_use, int& status, std::string& name);

// READ_INPUT_WAVE_REPORT  values(1..z) = 0, values(z + 1 .. z + N) the
// file's N values scaled to a unit peak (an all-zero wave stays zero).
// status  out  0 read; 1 not read: code 1 the kind is not in the case, 2 the
//              file did not open or its count line does not read, 3 it ends
//              early or holds a value that is not a number, or values cannot
//              hold z + N.
void READ_INPUT_WAVE_REPORT(const dyn::disp::DisplayCase& c, int& status, const int& direction,
                            std::span<double> values, const int& z, float& dt, int& code);

// NICE_SCALE_REPORT  maximum: the largest |values[index + k·stride]|, k =
// 0..n−1 (entries past the array are not read); axis_max and tick from the
// report's axis table for a maximum above 1, (1, 0.5) above 0.6, else
// (0.6, 0.3); above 10000 (maximum, maximum / 5).
void NICE_SCALE_REPORT(std::span<const float> values, const int& n, const int& stride, const int& index,
                       float& maximum, float& axis_max, float& tick);

// The points of the report's response spectrum: 200 linear steps of period.
inline constexpr int REPORT_SPECTRUM_POINTS = 201;

// REPORT_RESPONSE_SPECTRUM  The response spectrum of the wave (N values, dt
// apart) for damping h at the REPORT_SPECTRUM_POINTS periods from start to
// end: T [s], f [Hz], Sa, Sv, Sd (the arrays resized to hold them).
// status  out  MAKE_PERIOD_AXIS's: 0 done; 1 damping outside 0 <= h < 1 or
//              dt not positive; 2 start or end not positive; 3 the wave
//              shorter than N.
void REPORT_RESPONSE_SPECTRUM(const double& h, std::span<const double> wave, const float& dt, const int& N,
                              const double& start, const double& end, std::vector<double>& T, std::vector<double>& f,
                              std::vector<double>& Sa, std::vector<double>& Sv, std::vector<double>& Sd, int& status);

}  // namespace rg

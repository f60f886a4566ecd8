// specan/core/csv_output.h, namespace sa
// Specan's results as comma-separated text for the spreadsheet: the
// results file of an analysis (the three response spectra per damping with
// the energy spectrum, the Fourier spectrum and the wave of the shown kind)
// and the stop-motion file of an animation. Numbers are fixed-width
// (I8, I10, F10.4, F6.3, E18.8, E15.7); lines end with CR LF. A file is
// replaced whole or not at all, and not at all for a value that is not
// finite. status 0 written, -1 not.
#pragma once

#include <string>

#include "platform/num/array.h"

namespace sa {

inline constexpr int CSV_UNIT = 10;
inline constexpr int CSV_PATH_WIDTH = 550;
inline constexpr int CSV_COMMENT_WIDTH = 100;

// The wave section writes the values that exist: N of the acceleration,
// at most NFFT of the frequency-domain velocity and displacement.
void WRITE_RESULTS_CSV(const std::string& path, const int& path_length, const int& N, const float& dt,
                       Vec1<const float> WaveAcc, const std::string& comment, int& status, Vec1<const float> RespAcc,
                       Vec1<const float> RespVel, Vec1<const float> RespDisp, Vec1<const float> FourierRaw,
                       Vec1<const float> FourierSmooth, Vec1<const float> PeriodList, Vec1<const float> dampings,
                       const float& header_dt, const int& NP, const int& damping_count, const int& nlines,
                       const int& NFFT, const int& frequency_axis, const int& linear_period_axis,
                       const int& wave_kind, Vec1<const float> WaveDispFd, Vec1<const float> WaveVelFd);

void WRITE_STM_CSV(const std::string& path, const int& path_length, int& status, const int& M, const int& NP,
                   Vec1<const float> times, Vec1<const float> PeriodList, Vec1<const float> AnimEnergy,
                   Vec1<const float> AnimAcc, Vec1<const float> AnimVel, Vec1<const float> AnimDisp,
                   Vec1<const float> StopEnergy, Vec1<const float> StopAcc, Vec1<const float> StopVel,
                   Vec1<const float> StopDisp);

}  // namespace sa

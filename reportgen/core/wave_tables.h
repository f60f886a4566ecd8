// reportgen/core/wave_tables.h, namespace rg
// The tables of the wave and spectrum report: the Fourier spectra of node
// responses with their histories, and the input wave with its response
// spectrum, each as CSV and as fixed-column text, written whole or not at
// all. status out: 0 written; 1 the file could not be written (or the
// arrays do not hold what the counts name).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rg {

// Responses of the Fourier tables, whose texts name them: 0 displacement
// (cm), 1 velocity (kine), 2 relative and 3 absolute acceleration (gal);
// another response is refused.
// WRITE_FFT_SPC_CSV, WRITE_FFT_SPC_OUT
// histories  [step][node][3] of the P nodes, N_s stored steps, dt_out apart;
//            row j (from 0) is stored step j + 1, listed at (j + 1)·dt_out.
// component  1..3 (X, Y, Z) of the histories listed.
// nodes      the K node numbers (1-based in the model).
// spectra    K blocks of M amplitudes, line k (0-based) at frequency k·df.
// Row i = 1..R lists the line i, frequency i·df and period 1/(i·df), with
// R the integer part of the smaller of M − 1 and f_max / df.
void WRITE_FFT_SPC_CSV(const std::string& path, const int& length, const float& dt_out, const int& N_s,
                       std::span<const float> histories, int& status, const int& component,
                       std::span<const int32_t> nodes, const int& K, const double& df, std::span<const double> spectra,
                       const int& M, const int& P, const double& f_max, const int& response);
void WRITE_FFT_SPC_OUT(const std::string& path, const int& length, const float& dt_out, const int& N_s,
                       std::span<const float> histories, int& status, const int& component,
                       std::span<const int32_t> nodes, const int& K, const double& df, std::span<const double> spectra,
                       const int& M, const int& P, const double& f_max, const int& response);

// WRITE_WAVE_SPC_CSV, WRITE_WAVE_SPC_OUT  The wave (N values, dt apart,
// gal; value i from 1 listed at i·dt, the time the solvers give it after
// the record's start) and `points` spectrum values at their periods; kind 0
// acceleration, 1 velocity, 2 displacement.
void WRITE_WAVE_SPC_CSV(const std::string& path, const int& length, std::span<const double> wave, const float& dt,
                        const int& N, std::span<const double> spectrum, std::span<const double> periods,
                        const int& points, const int& kind, int& status);
void WRITE_WAVE_SPC_OUT(const std::string& path, const int& length, std::span<const double> wave, const float& dt,
                        const int& N, std::span<const double> spectrum, std::span<const double> periods,
                        const int& points, const int& kind, int& status);

}  // namespace rg

// numeric/spectral/spectral.h, namespace num
// The frequency-domain kernel of the presenters: the transform length, the
// radix-2 FFT, the one-sided Fourier amplitude spectrum of a block of a
// sampled record and its smoothing by a spectral window. Arithmetic is single
// precision, as the spectra the engineers compare against were computed; the
// amplitudes alone use a double-precision modulus. Arrays are 1-based views.
//
// Units: an amplitude is |X(f)|·Δt, the record's unit times seconds (cm/s for
// an acceleration record in gal). Point j (1 .. N/2 + 1) of a spectrum of N
// samples lies at the frequency (j − 1)/(N·Δt) Hz.
#pragma once

#include <complex>

#include "platform/num/array.h"

namespace num {

// Single-precision constants of the kernel: π one unit in the last place
// below the nearest float (the value the transforms were tuned with), its
// half, and the Parzen window's band constant 280/151 and amplitude factor.
inline constexpr float PI_SINGLE = 3.1415925f;
inline constexpr float HALF_PI_SINGLE = 1.570796f;
inline constexpr float PARZEN_BAND = 1.854305f;
inline constexpr float PARZEN_AMPLITUDE = 0.75f;
// Longest transform: records beyond it are cut by the caller's use of N.
inline constexpr int FFT_LONGEST = 262144;
// Weights of the Parzen window beyond its centre, at most.
inline constexpr int PARZEN_MAX_WEIGHTS = 200;

// SpectralWindowKind, read modulo 10 (11 acts as 1); any other remainder
// smooths nothing.
enum SpectralWindowKind : int { WINDOW_NONE = 0, WINDOW_PARZEN = 1, WINDOW_HANNING = 2, WINDOW_HAMMING = 3 };

// FFT_LENGTH  N = the smallest of 128, 256, ..., 262144 not below n;
// 262144 when n is larger (the caller then uses the first 262144 values).
void FFT_LENGTH(const int& n, int& N);

// FFT_RADIX2  In-place discrete Fourier transform of N values,
// X(k) = Σ x(m)·exp(sign·i·2π·(m−1)(k−1)/N), m, k = 1..N, unscaled: the
// caller scales (by Δt for a spectrum, by 1/N for a round trip).
// N     in      a power of two; nothing is done for N < 2.
// x     in/out  N complex values.
// sign  in      −1 forward, +1 backward.
// Nothing is done either when x holds fewer than N values. Each twiddle
// factor is evaluated directly, not by recurrence, so that long transforms
// keep their accuracy in single precision; the factors of a length, sign and
// π are evaluated once and kept for the next transform of the same kind,
// and each thread keeps a work array as long as the longest spectrum. Where
// the memory for those cannot be had, the transform goes on without them:
// it has no failure, and the values are the same.
void FFT_RADIX2(const int& N, Vec1<std::complex<float>> x, const int& sign);
// The same in double precision (twiddle angles with the double π), for the
// report's spectra.
void FFT_RADIX2(const int& N, Vec1<std::complex<double>> x, const int& sign);
// The single-precision transform with the caller's value of π in the
// twiddle angles, for the generators that fix their own constant.
void FFT_RADIX2(const int& N, Vec1<std::complex<float>> x, const int& sign, const float& pi);
// For the transform's tests only: forbids (false) or allows again (true,
// the default) the 512-bit registers where the processor has them, so that
// both widths are checked on such a processor; returns the setting it
// replaces. The values are the same either way.
bool fft_allow_wide_registers(bool allowed);

// WAVE_FOURIER_SPECTRUM  The amplitude spectrum of samples start ..
// start + N − 1 of a record (zeros past its end), raw and smoothed.
// dt            in      time step [s].
// n             in      samples in the record.
// start         in/out  1-based first sample; below 1 it is set to 1.
// N             in      transform length (a power of two, from FFT_LENGTH).
// nfreq         out     N/2 + 1.
// record        in      n values, multiplied by scale before the transform.
// raw, smoothed out     nfreq values each: |X|·Δt, and the same smoothed by
//                       the window (a refused Parzen band leaves it raw).
// window_kind   in      SpectralWindowKind (modulo 10).
// band          in      Parzen: band width [Hz]; Hanning and Hamming: the
//                       number of three-point passes, rounded; 0 smooths
//                       nothing.
// max_amplitude out     the largest raw amplitude (0 for an all-zero block).
// scale         in      factor of the record's values.
// The work arrays live for the call.
void WAVE_FOURIER_SPECTRUM(const float& dt, const int& n, int& start, const int& N, int& nfreq,
                           Vec1<const float> record, Vec1<float> raw, Vec1<float> smoothed,
                           const int& window_kind, const float& band, float& max_amplitude,
                           const float& scale);

// PARZEN_SPECTRAL_WINDOW  Smooths an amplitude spectrum in place with the
// Parzen window W(f) = 0.75·u·[sin(πuf/2)/(πuf/2)]⁴, u = 1.854305/band,
// cut at its first zero (L points each side) and sampled at Δf = 1/T; what
// spreads below zero frequency or beyond the last point is folded back.
// n             in      points of A.
// band          in      band width [Hz]; 0 leaves A unchanged (status 0).
// A             in/out  n amplitudes; unchanged unless status is 0.
// T             in      record length N·Δt [s].
// work1, work2  work    at least n + 4L values each.
// status        out     0 smoothed (or band 0); 1 band too narrow for the
//                       frequency step (u·Δf > 0.5); 2 band too wide (more
//                       than 200 weights beyond the centre) or work arrays
//                       shorter than n + 4L.
void PARZEN_SPECTRAL_WINDOW(const int& n, const float& band, Vec1<float> A, const float& T,
                            Vec1<float> work1, Vec1<float> work2, int& status);

// PARZEN_WEIGHTS  The weights of the Parzen window above: u = 1.854305/band
// /T (single precision, the window's length times the frequency step),
// L = int(2/u) weights each side, W(1) = 0.75·u and W(j + 1) = W(1)·(sin x/x)⁴,
// x = 1.570796·u·j. status 0; 2 when L exceeds max_lags or W holds fewer
// than L + 1 values (W then unchanged). band and T must be positive.
void PARZEN_WEIGHTS(const float& band, const float& T, const int& max_lags, float& u, int& L, Vec1<float> W,
                    int& status);

// PARZEN_CONVOLVE  The convolution and end folding of the Parzen window
// above in single precision, for callers that allow other widths.
void PARZEN_CONVOLVE(const int& n, const int& L, Vec1<const float> W, Vec1<float> A, Vec1<float> work1,
                     Vec1<float> work2);

// PARZEN_CONVOLVE  The convolution and end folding of the Parzen window
// above in double precision, for callers that form their own weights.
// n             in      points of A.
// L             in      weights beyond the centre (0 leaves A(k)·W(1)).
// W             in      L + 1 weights, W(1) the centre.
// A             in/out  n values, replaced by the smoothed ones.
// work1, work2  work    at least n + 4L values each.
void PARZEN_CONVOLVE(const int& n, const int& L, Vec1<const double> W, Vec1<double> A, Vec1<double> work1,
                     Vec1<double> work2);

}  // namespace num

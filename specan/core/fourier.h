// specan/core/fourier.h, namespace sa
// The Fourier analysis of Specan: the amplitude spectrum of the first
// npoints accelerations of a wave (zero-padded to NFFT), integrated in the
// frequency domain by 1/(iω) to the velocity and displacement spectra and
// waves, optionally through the Kurata filter, which removes the long-period
// drift of the integration, and smoothed by a spectral window. Arrays are
// 1-based views; spectrum entry k + 1 belongs to the frequency k/(NFFT·dt).
#pragma once

#include <complex>

#include "platform/num/array.h"

namespace sa {

inline constexpr int FFT_SHORTEST = 1024;
inline constexpr int FFT_LONGEST_SA = 131072;
// Lags of the Parzen weight table each side of its centre.
inline constexpr int PARZEN_LAGS = 1200;

// FFT_LENGTH_SA  nfft = the first of 1024, 2048, ..., 131072 not below n;
// 131072 when n is larger.
void FFT_LENGTH_SA(const int& n, int& nfft);

// KURATA_FILTER  H(f) = sqrt(1 + (0.1/f)²)·((1 − (fc/f)²) − i·1.104·fc/f),
// fc = 0.1666667 Hz; the spectrum is divided by it. f > 0.
std::complex<double> KURATA_FILTER(const double& f);

// Status of FOURIER_SPECTRUM and PARZEN_SMOOTH.
inline constexpr int FOURIER_DONE = 0;
inline constexpr int FOURIER_BAD_POINTS = 1;   // npoints < 0 or beyond N or NFFT, NFFT no power of two in range
inline constexpr int FOURIER_BAD_WIDTH = 2;    // Parzen: more than 1200 lags, or n + 4L beyond the work

// FOURIER_SPECTRUM
// dt            in   time step [s].
// npoints       in   values analysed, from the first.
// FourierMax    out  3: the largest raw entry 1 .. NFFT/2 of each block.
// NFFT          in   transform length (FFT_LENGTH_SA).
// WaveAcc       in   N accelerations [gal] (N = its size).
// FourierRaw    out  3·NFFT: acceleration, velocity, displacement blocks,
//                    entries 1 .. NFFT/2 + 1 of each the amplitudes.
// FourierSmooth out  the same after the window.
// window        in   kind modulo 10: 0 none, 1 Parzen, 2 Hanning, 3 Hamming.
// band          in   Parzen band width [Hz]; passes of 2 and 3; 0 none.
// WaveDispFd, WaveVelFd out NFFT each: displacement and velocity waves.
// kurata        in   1 applies the Kurata filter at each integration.
// WaveMax       out  3: largest |a| over npoints, |v|, |d| over NFFT (0 → 1).
// status        out  FOURIER_DONE, or a refusal before anything is written.
void FOURIER_SPECTRUM(const float& dt, const int& npoints, Vec1<float> FourierMax, const int& NFFT,
                      Vec1<const float> WaveAcc, Vec1<float> FourierRaw, Vec1<float> FourierSmooth, const int& window,
                      const float& band, Vec1<float> WaveDispFd, Vec1<float> WaveVelFd, const int& kurata,
                      Vec1<float> WaveMax, int& status);

// PARZEN_BAND_FITS  Whether the Parzen window of band b [Hz] over a
// transform of NFFT values at dt [s] (T = NFFT·dt) keeps within the weight
// table (L ≤ 1200) and the work arrays (NFFT/2 + 1 + 4L ≤ NFFT); L out: the
// lags it asks for (saturated), also when it does not fit.
bool PARZEN_BAND_FITS(const float& b, const float& dt, const int& NFFT, int& L);
// PARZEN_WIDEST_BAND  The widest band, at three significant digits rounded
// down, that PARZEN_BAND_FITS takes for this dt and NFFT; lags out: the
// largest lag count the bounds allow (1200 or the work arrays' limit).
float PARZEN_WIDEST_BAND(const float& dt, const int& NFFT, int& lags);

// PARZEN_SMOOTH  The Parzen window of band b [Hz] over n entries of a
// spectrum of a record T seconds long, the convolution of the numeric
// kernel with up to 1200 lags. work1, work2 at least n + 4L each. b = 0
// changes nothing. status 0, or FOURIER_BAD_WIDTH (spectrum unchanged).
void PARZEN_SMOOTH(const int& n, const float& b, Vec1<float> spectrum, const float& T, Vec1<float> work1,
                   Vec1<float> work2, int& status);

// HANNING_SMOOTH, HAMMING_SMOOTH  round(passes) cyclic three-point passes
// with weights (0.25, 0.5, 0.25) and (0.23, 0.54, 0.23). status 1 when no
// pass is made, else 0.
void HANNING_SMOOTH(const int& n, const float& passes, Vec1<float> spectrum, int& status);
void HAMMING_SMOOTH(const int& n, const float& passes, Vec1<float> spectrum, int& status);

}  // namespace sa

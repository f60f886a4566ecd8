// reportgen/core/spectra.h
// The report's frequency-domain routines: the radix-2 transform on complex
// doubles (0-based, in place) and the Parzen smoothing of an amplitude
// spectrum through its power spectrum. All arithmetic in double precision.
#pragma once

#include <complex>
#include <span>
#include <vector>

namespace rg {

// fft_radix2  In place, X_k = Σ x_j·exp(sign·2πi·jk/n), j, k = 0..n−1; no 1/n.
// n is a power of two (not checked); nothing is done for n < 2.
void fft_radix2(int n, std::complex<double>* x, int sign);

// fft_forward  fft_radix2 with sign −1, then every value times scale (Δt for
// an approximation of the continuous transform).
void fft_forward(int n, std::complex<double>* x, double scale);

// swin  Smooths the amplitudes amp[0..n−1] (line spacing df [Hz]) with the
// Parzen spectral window of band width b [Hz], through the power spectrum
// power[0..n−1] (written: amp²·df, the inner lines doubled, then smoothed).
// b = 0 leaves amp unchanged. Returns false, with amp and the unsmoothed
// power as they were, when the work arrays cannot be had; the caller reports
// it.
bool swin(int n, double df, double* amp, double b, double* power);

// fourier_length  The transform length of N samples: the smallest power of
// two not below 2N (2 for N < 2).
int fourier_length(int N);

// fourier_amplitude_spectrum  The one-sided amplitude spectrum of the
// samples (dt apart): zero-padded to fourier_length, transformed with the
// scale dt, |X_k| smoothed with swin of band width b; amplitudes gets the
// n/2 lines k·df, df = 1/(n·dt), largest their largest. False, with nothing
// kept, when the smoothing could not be done.
bool fourier_amplitude_spectrum(std::span<const double> samples, double dt, double b, std::vector<double>& amplitudes,
                                double& df, double& largest);

}  // namespace rg

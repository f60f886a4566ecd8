// presenter/graphs/spectrum_numbers.h, namespace dynview
// The numbers of the Fourier spectrum window: which block of the curve is
// transformed, how many spectrum points are shown, the frequency axis's
// step, where a harmonic stands on the logarithmic period axis, and the
// factor that gives the spectrum the unit of the curve's quantity.
#pragma once

namespace dynview {

// The 1-based start sample of a block starting at `start_time` s:
// trunc(start_time / dt + 1); 1 for a step of 0 or less.
int spectrum_start_index(float start_time, float dt);

// F, the points shown of an N-point transform at step dt: N / 2, or with a
// maximum frequency (taken in whole hertz; 0 none) the harmonics below it,
// trunc(N dt f), when that is fewer.
int spectrum_points_shown(int n_fft, float dt, float max_frequency);

// The end of the frequency axis, F / (N dt) Hz (0 for an empty transform).
float spectrum_axis_end(int points, int n_fft, float dt);

// The step of the frequency labels for an axis ending at f_end Hz: 0.1 up
// to 1 Hz, 1 up to 10, 2 up to 20, 3 up to 30, 5 up to 50, 10 up to 100,
// 100 up to 1000, a tenth of the end above.
float spectrum_frequency_step(float f_end);

// PERIOD_POSITION  Position of harmonic j of a record T = N dt long on the
// period axis, log10(T / j) + 1.5 (log10(2T) + 1.5 for j = 0, the
// zero-frequency point drawn at twice the record length). The axis runs
// from position 0 (10^-1.5 s) to 2.5 (10 s).
float PERIOD_POSITION(const float& record_length, const int& j);

// The first harmonic that lies within the period axis (position at most
// 2.5); `points` when none does.
int spectrum_first_period_point(float record_length, int points);

// The factor the samples of a graph's curve are multiplied by before the
// transform, so that the spectrum is that of the quantity the caption
// names. A curve kept normalised to a peak of 1 gets back the maximum it
// was divided by: input and node waves (kinds 0, 1) `max_value`; the
// device histories (kind 9: curve 3 by `max_value`, curve 0 by
// `second_max`, curves 1 and 2 by their own maxima, given in
// `own_max`; kind 10: curves 0 to 2 by `second_max`, curve 3 by
// `max_value`). Member-stress histories and loops keep their values in
// their own units: factor 1.
float spectrum_scale(int graph_kind, int curve, float max_value, float second_max, float own_max);

}  // namespace dynview

// quakegen/core/wave_fit.h, namespace qg
// The spectrum-fitting pass: a trial wave built from Fourier amplitudes and
// phases, shaped by the envelope on the first pass, corrected to end at
// rest, measured by its response spectrum at the harmonics' periods and its
// amplitudes corrected towards the target, pass by pass. The pass keeps its
// work arrays between calls (one generation at a time, on one thread).
#pragma once

#include "platform/num/array.h"

namespace qg {

// The status word of WAVE_FIT_ITERATION.
// In: FIT_SETUP sets up and runs pass 1, FIT_RELEASE releases the work
// arrays, any other value runs the next pass.
// Out: FIT_CONVERGED or FIT_NOT_CONVERGED for the pass's wave;
// FIT_NOTHING_TO_JUDGE when the trial wave is all zeros or no ratio of the
// band could be formed (not converged: the wave has no response to judge);
// FIT_NO_MEMORY when the work arrays could not be had (or a pass is asked
// for with none set up). The release leaves the status as it was.
inline constexpr int FIT_SETUP = 0;
inline constexpr int FIT_RELEASE = -1;
inline constexpr int FIT_CONVERGED = 0;
inline constexpr int FIT_NOT_CONVERGED = -1;
inline constexpr int FIT_NOTHING_TO_JUDGE = -2;
inline constexpr int FIT_NO_MEMORY = -3;

// The number of envelope samples and phase-difference bins.
inline constexpr int ENVELOPE_SAMPLES = 33;

// The arguments of WAVE_FIT_ITERATION after the status word, in their
// order. NF = NN/2 + 1.
struct WaveFitArguments {
    int quantity = 2;                 // SpectrumQuantity: 1 acceleration, 2 velocity
    int spectrumKind = 0;             // SpectrumKind
    int level = 1;                    // 1 or 2
    float magnitude = 7.0f, distance = 0.0f, depth = 0.0f;
    int NN = 0;                       // a power of two, at least 4
    int NNcopy = 0;                   // not read
    int seed = 0;
    Vec1<float> baseWave;             // NN, out: the trial wave
    float dt = 0.0f;
    float maxAcceleration = 0.0f;     // out
    float maxVelocity = 0.0f;         // out
    float alpha2Max = 0.0f;
    int passIndex = 0;                // in: passes run; out: this pass
    float tb = 0.0f, tc = 0.0f;       // EnvelopeTimes
    float TL = 0.0f;                  // the wave length, NN·dt
    float td = 0.0f;                  // NominalDuration
    Vec1<float> fitSpectrumA;         // NF, out: response spectrum
    Vec1<float> fitSpectrumB;         // NF, out (set-up): target
    Vec1<float> fourierAmplitude;     // NF, in/out
    int NF = 0;                       // not read
    Vec1<const float> envelopeCurve;  // 33
    float passAlpha2 = 0.0f;          // out: the PassHistory entry of this pass
    int envelopeCount = ENVELOPE_SAMPLES;
    int alpha1On = 1, alpha2On = 0, alpha3On = 0;
    float alpha1Min = 0.85f;
    float alpha3Max = 0.0f;
    int criteriaMode = 0;             // 0 OR, other AND
    int dampingCorrection = 0;        // 1: use damping
    int phaseMethod = 0;              // PhaseMethod
    float damping = 0.05f;
    int component = 1, region = 1;
    float activity = 1.0f;
    Vec1<const float> recordPhases;   // phase method 2
    Vec1<const float> arbitraryValues, arbitraryPeriods;
    int arbitraryCount = 0;
    int limitState = 1;
    float zoneFactor = 1.0f;
    float periodMin = 0.0f, periodMax = 0.0f;
    float alpha1 = 0.0f;              // out: FitMeasures α1
    float alpha3 = 0.0f;              // out: FitMeasures α3
};

// WAVE_FIT_ITERATION  See the status word above.
void WAVE_FIT_ITERATION(int& status, WaveFitArguments& args);

// The three convergence measures over ratios(first..last), count the
// divisor of the means; a ratio of 0 was not formed. flag 0 when the
// criterion holds, −1 otherwise.
// CHECK_MIN_SPECTRUM_RATIO  value = the smallest |r| ≠ 0 (1e6 when none);
// holds when value >= limit and the largest |r| <= 2 − limit.
void CHECK_MIN_SPECTRUM_RATIO(int& flag, const int& first, const int& last, const float& limit,
                              Vec1<const float> ratios, const int& count, float& value);
// CHECK_VARIATION_COEFFICIENT  value = √(Σ(1 − 1/r)²/count); holds when
// value <= limit.
void CHECK_VARIATION_COEFFICIENT(int& flag, const int& first, const int& last, const float& limit,
                                 Vec1<const float> ratios, const int& count, float& value);
// CHECK_MEAN_ERROR  value = |Σ(1 − |1/r|)/count|; holds when value <= limit.
void CHECK_MEAN_ERROR(int& flag, const int& first, const int& last, const float& limit,
                      Vec1<const float> ratios, const int& count, float& value);

}  // namespace qg

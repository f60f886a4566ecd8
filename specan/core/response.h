// specan/core/response.h, namespace sa
// Response spectra of Specan: for every period of the list and one damping
// ratio at a time, the oscillator x'' + 2hωx' + ω²x = −a(t) stepped through
// the record from rest (single precision, one step per sample), its largest
// relative displacement, relative velocity and absolute acceleration at the
// samples, and the input energy as the energy equivalent velocity
// V_E = sqrt(2|E|). Each step is the exact one of a ground acceleration
// linear between the samples (numeric/spectral's single-precision exact
// step): the linear acceleration method at the record's step lengthens the
// period by about (ωdt)²/24, which put Sa 5 % high at 0.1 s and 10 % at
// 0.06 s on a record sampled at 100 Hz, and which an undamped oscillator
// accumulates over its cycles at every period (0.8 % in Sv at 100 steps
// to the period on a 40 s record). The period loop runs in parallel
// (OpenMP, static schedule) over blocks of eight periods stepped side by
// side, each period's values those of OSCILLATOR_PEAKS to the bit; each
// iteration writes only its own entries. Arrays are 1-based views.
#pragma once

#include "numeric/spectral/sdof.h"
#include "platform/num/array.h"

namespace sa {

inline constexpr int PERIOD_TICKS = 27;

// The largest values of one oscillator over the record.
struct OscillatorPeaks {
    float disp = 0.0f, vel = 0.0f, acc = 0.0f, energy_velocity = 0.0f;
};

// The per-period coefficients the animation keeps: ω² = 4π²/T² (from
// which ω and the exact step are formed), and those of the linear
// acceleration method, J = 1 + hωdt + ω²dt²/6, K = ω²dt²/3 + hωdt and
// I = ω²dt + 2hω, which its work arrays hold.
struct OscillatorCoefficients {
    float w2 = 0.0f, K = 0.0f, I = 0.0f, J = 0.0f;
};
// The oscillator's state: relative displacement, velocity, acceleration and
// the input energy per unit mass.
struct OscillatorState {
    float x = 0.0f, v = 0.0f, acc = 0.0f, E = 0.0f;
};
OscillatorCoefficients OSCILLATOR_COEFFICIENTS(const float& T, const float& h, const float& dt);
// The exact step of the oscillator of the coefficients c (ω = sqrt(ω²)).
num::ExactStepSingle OSCILLATOR_EXACT_STEP(const OscillatorCoefficients& c, const float& h, const float& dt);
// One step from ground acceleration a_start to a_new; the energy increment,
// with e_start as the ground at the step's start (0 in the record's first
// step). The relative acceleration of the state follows from the equation
// of motion.
float OSCILLATOR_EXACT_ADVANCE(const num::ExactStepSingle& e, const float& dt, OscillatorState& s,
                               const float& a_start, const float& e_start, const float& a_new);

// One oscillator of period T and damping h over N samples at dt.
OscillatorPeaks OSCILLATOR_PEAKS(const float& T, const float& h, Vec1<const float> a, const float& dt, const int& N);

// PERIOD_AXIS_SA  Abscissae of the periods (log10(T) + 1.5 on a
// logarithmic axis, axis kind 0; T on a linear one) in PeriodAxis(1..NP),
// the 0-based index of the axis end in PeriodAxis(NP + 1); the tick table
// (positions, label flags, values: 27 each) and the axis maximum (0 beyond
// 100 s).
void PERIOD_AXIS_SA(Vec1<const float> PeriodList, const int& NP, Vec1<float> PeriodAxis, Vec1<float> positions,
                    Vec1<int> labels, Vec1<float> values, const int& axis_kind, float& axis_max);

// WAVE_INTEGRATION_TD  The time-domain velocity and displacement of the
// wave (trapezoid, and the linear-acceleration displacement), and WaveMax:
// the largest |a|, |v|, |d| (no replacement of 0).
void WAVE_INTEGRATION_TD(Vec1<const float> WaveAcc, const float& dt, const int& N, Vec1<float> WaveDispTd,
                         Vec1<float> WaveVelTd, Vec1<float> WaveMax);

// RESPON  f = 0: axis and ticks only; f = 1: those, the time-domain
// integration and block 1; f ≥ 2: block f. Blocks hold NP values; RespVel
// has block damping_count + 1 for the energy spectrum: 0 when f is 1, V_E
// when 0.09 < h ≤ 0.11 and f ≥ 2.
// status out 0 done; 1 refused before anything is written: a period not
// positive, f outside 0 .. damping_count, arrays shorter than their blocks,
// dt not positive or N beyond the wave.
void RESPON(const float& h, Vec1<const float> PeriodList, const int& NP, Vec1<const float> WaveAcc, const float& dt,
            const int& N, Vec1<float> RespDisp, Vec1<float> RespVel, Vec1<float> RespAcc, const int& f,
            Vec1<float> PeriodAxis, Vec1<float> positions, Vec1<int> labels, Vec1<float> values, Vec1<float> WaveMax,
            Vec1<float> WaveDispTd, Vec1<float> WaveVelTd, const int& axis_kind, float& axis_max,
            const int& damping_count, int& status);

// The per-period state of the animation, kept by the view between frames:
// relative acceleration, velocity, displacement, ω², K, I, J and E.
struct AnimationWork {
    Vec1<float> acc, vel, disp, w2, K, I, J, E;
};

// RESPON_ANIM  S = 0: axis, ticks and time-domain integration, and block 3
// (the whole record) of AnimDisp, AnimVel, AnimAcc and AnimEnergy; the
// step kept for the frames. S ≥ 1: every oscillator advanced from
// (S − 1)·dt to S·dt (ground at rest past the record): block 1 the largest
// so far, block 2 the last step's values, AnimEnergy block 1 V_E so far and
// block 2 the energy input added. status 1 refused (a period not positive,
// arrays shorter than their blocks, a frame before the initialising call),
// nothing written; else 0.
void RESPON_ANIM(const float& h, Vec1<const float> PeriodList, const int& NP, Vec1<const float> WaveAcc,
                 const float& dt, const int& N, Vec1<float> AnimDisp, Vec1<float> AnimVel, Vec1<float> AnimAcc,
                 Vec1<float> AnimEnergy, Vec1<float> PeriodAxis, Vec1<float> positions, Vec1<int> labels,
                 Vec1<float> values, Vec1<float> WaveMax, Vec1<float> WaveDispTd, Vec1<float> WaveVelTd,
                 const int& S, AnimationWork work, const int& axis_kind, int& status);

// ENERGY_EQUIV_VELOCITY  Block 2 of AnimEnergy: mode 0 zeros, else each E
// becomes sqrt(2|E|).
void ENERGY_EQUIV_VELOCITY(const int& mode, Vec1<float> AnimEnergy, const int& NP);

}  // namespace sa

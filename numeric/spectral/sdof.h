// numeric/spectral/sdof.h, namespace num
// The elastic response of a damped single-degree-of-freedom oscillator to a
// ground acceleration sampled at a constant step and taken as linear between
// the samples, by the exact step recurrence of that piecewise-linear load
// (no integration error beyond the load's interpolation), and the response
// spectrum over a period or frequency axis built on it. Double precision;
// arrays are 1-based views.
//
// Units follow the wave: for a wave in gal and steps in seconds, absolute
// acceleration in gal, relative velocity in cm/s, relative displacement in cm.
#pragma once

#include <span>

#include "platform/num/array.h"

namespace num {

// NJ_STEP_COEFFICIENTS  The step matrices of x'' + 2hωx' + ω²x = −a(t):
// (x, v)(k+1) = A·(x, v)(k) + B·(a(k), a(k+1)), A = [a11 a12; a21 a22],
// B = [b11 b12; b21 b22]. Requires ω > 0, dt > 0 and 0 <= h < 1.
void NJ_STEP_COEFFICIENTS(const double& omega, const double& h, const double& dt, double& a11, double& a12,
                          double& a21, double& a22, double& b11, double& b12, double& b21, double& b22);

// SDOF_RESPONSE_HISTORY  Absolute acceleration z, relative velocity v and
// relative displacement x at the N samples of the wave a, from rest.
// status  out  0 done; 1 damping outside 0 <= h < 1, ω or dt not positive
//              and finite; 2 an array shorter than N. On a refusal nothing
//              is written.
void SDOF_RESPONSE_HISTORY(const double& omega, const double& h, Vec1<const double> a, const double& dt,
                           const int& N, Vec1<double> z, Vec1<double> v, Vec1<double> x, int& status);

// MAKE_PERIOD_AXIS  The response spectrum at n + 1 points, i = 0..n, stored
// at index i + 1: period T [s], frequency f [Hz] and the largest |z|, |v|, |x|
// of the N samples (Sa, Sv, Sd).
// axis_kind  in  0: start and end are periods [s]; 1: frequencies [Hz].
// spacing    in  0: linear steps; 1: logarithmic steps.
// status     out 0 done; 1 damping outside 0 <= h < 1 or dt not positive;
//                2 start or end not positive, or n < 0; 3 an output array
//                shorter than n + 1 or the wave shorter than N.
void MAKE_PERIOD_AXIS(const double& h, Vec1<const double> a, const double& dt, const int& N, Vec1<double> T,
                      Vec1<double> f, Vec1<double> Sa, Vec1<double> Sv, Vec1<double> Sd, const double& start,
                      const double& end, const int& n, const int& axis_kind, const int& spacing, int& status);

// The single-precision exact step of the spectrum programs: the step
// matrices of NJ_STEP_COEFFICIENTS (formed in double precision) rounded to
// single precision, and 2hω and ω² of the absolute acceleration
// −(2hω·v + ω²·x).
struct ExactStepSingle {
    float a11 = 0, a12 = 0, a21 = 0, a22 = 0, b11 = 0, b12 = 0, b21 = 0, b22 = 0;
    float damp = 0, stiff = 0;
};
// EXACT_STEP_SINGLE  The step of the oscillator of circular frequency omega
// [rad/s] (single precision, as the caller forms it) and damping h over dt;
// damp = 2·h·omega and stiff = omega·omega in single precision. The
// requirements of NJ_STEP_COEFFICIENTS hold.
ExactStepSingle EXACT_STEP_SINGLE(const float& omega, const float& h, const float& dt);

// EXACT_STEP  One step of x (relative displacement) and v (relative
// velocity) under a ground acceleration linear from a_start to a_end, in
// the order of operations that EXACT_STEP_PEAKS keeps in each lane.
inline void EXACT_STEP(const ExactStepSingle& c, float& x, float& v, const float& a_start, const float& a_end)
{
    const float xn = c.a11 * x + c.a12 * v + c.b11 * a_start + c.b12 * a_end;
    const float vn = c.a21 * x + c.a22 * v + c.b21 * a_start + c.b22 * a_end;
    x = xn;
    v = vn;
}

// The increment of the input energy per unit mass over one step, from the
// velocities at its ends and the ground accelerations e_start and a_end
// (e_start 0 in the first step of a record: the record is taken to rise
// from rest), in the order of operations EXACT_STEP_PEAKS keeps.
inline float ENERGY_STEP(const float& dt, const float& v_start, const float& v_end, const float& e_start,
                         const float& a_end)
{
    return dt * (v_start * (e_start / 6.0f + a_end / 3.0f) + v_end * (e_start / 3.0f + a_end / 6.0f));
}

// The most oscillators EXACT_STEP_PEAKS steps side by side.
inline constexpr int EXACT_STEP_BLOCK = 8;

// Peaks of one oscillator over a record: relative displacement, relative
// velocity, absolute acceleration, and the input energy per unit mass at
// the end (the energy equivalent velocity is sqrt(2|E|)).
struct SpectralPeaks {
    float sd = 0.0f, sv = 0.0f, sa = 0.0f, energy = 0.0f;
};

// EXACT_STEP_PEAKS  Up to EXACT_STEP_BLOCK oscillators stepped side by side
// through the record a(1..N) from rest (x = v = 0 at sample 1), each by
// EXACT_STEP with the coefficients of its own step; the peaks |x|, |v| and
// |2hω·v + ω²·x| after each of the first `steps` steps (steps <= N − 1:
// the peaks at the samples 2 .. steps + 1), and with `energy` the input
// energy summed by ENERGY_STEP. Each lane does the one-oscillator loop's
// operations in its order, so each value is that loop's to the last bit.
// steps            in   0 .. N − 1; 0 leaves all peaks 0.
// step             in   the coefficients of each oscillator, 1 to
//                       EXACT_STEP_BLOCK of them.
// peaks            out  as many entries as step.
void EXACT_STEP_PEAKS(std::span<const ExactStepSingle> step, Vec1<const float> a, const float& dt, const int& steps,
                      const bool& energy, std::span<SpectralPeaks> peaks);

}  // namespace num

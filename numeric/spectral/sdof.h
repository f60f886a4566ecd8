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

}  // namespace num

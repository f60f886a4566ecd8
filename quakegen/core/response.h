// quakegen/core/response.h, namespace qg
// What the fitting pass does to every trial wave a(1..N) of step dt: the
// removal of a linear baseline (the wave ends at rest) with the peak kept,
// the peaks of its velocity and displacement, and its response spectrum by
// the exact step of a load linear within each step (numeric/spectral's
// single-precision exact step). Single precision; gal, kine, cm, s;
// t(i) = (i − 1)·dt.
#pragma once

#include "platform/num/array.h"

namespace qg {

// The response quantity of RESPONSE_SPECTRUM.
enum ResponseCode : int { RESPONSE_ACCELERATION = 1, RESPONSE_VELOCITY = 2, RESPONSE_DISPLACEMENT = 3 };

// BASELINE_CORRECTION  a(i) −= c0 + c1·t(i), the line for which the
// trapezoid velocity ends at 0 and the t²(3T − 2t)-weighted displacement
// integral vanishes; then a is scaled so that its largest |a| is peak. v and
// d are work arrays (N values each). N < 2, a wave that is all zeros after
// the subtraction, or a dt that is not positive leave a unchanged.
void BASELINE_CORRECTION(const float& dt, const int& N, const float& peak, Vec1<float> a, Vec1<float> v,
                         Vec1<float> d);

// GROUND_MOTION_MAXIMA  v and d = the velocity (trapezoid) and displacement
// (linear acceleration) of a, from 0; vmax, dmax their largest magnitudes
// (0 for N < 2).
void GROUND_MOTION_MAXIMA(const float& dt, const int& N, Vec1<const float> a, Vec1<float> v, Vec1<float> d,
                          float& vmax, float& dmax);

// RESPONSE_SPECTRUM  S(k), k = 1..count: the peak absolute acceleration
// (code 1), relative velocity (2) or relative displacement (3) of the
// oscillator x'' + 2hωx' + ω²x = −a(t), ω = 2π/periods(k), from rest at
// the first sample, the peaks taken at the samples that follow (N < 2
// gives 0). From rest, the first sample acts only through the first step,
// as it does in every other spectrum of the suite: an oscillator that
// took a step of it before the record began would receive it twice. A
// period of 0 or less gives the peak |a| for code 1 and 0 otherwise. A
// damping outside 0 <= h < 1 or a dt that is not positive leaves S as it
// was.
void RESPONSE_SPECTRUM(const float& h, Vec1<const float> periods, const int& count, const float& dt,
                       const int& N, Vec1<const float> a, const int& code, Vec1<float> S);

}  // namespace qg

// quakegen/core/transform.h, namespace qg
// The generator's discrete Fourier transform: in place, radix 2, single
// precision, unscaled in both directions (the caller scales), with π held
// as 3.141593 in the twiddle angles. Arrays are 1-based views.
#pragma once

#include <complex>

#include "platform/num/array.h"

namespace qg {

// The generator's single-precision π and 2π.
inline constexpr float QG_PI = 3.141593f;
inline constexpr float QG_TWO_PI = 6.283185f;

// FFT_RADIX2_QG  x(k) = Σ x(j)·exp(s·2πi·(j − 1)(k − 1)/n), j, k = 1..n.
// n       in      a power of two; nothing is done for n < 2.
// x       in/out  n complex values.
// nAgain  in      not read (the callers pass n again).
// s       in      −1 forward, +1 inverse.
void FFT_RADIX2_QG(const int& n, Vec1<std::complex<float>> x, const int& nAgain, const int& s);

}  // namespace qg

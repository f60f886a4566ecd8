/*
 * Passes the transform on to num::FFT_RADIX2 with QG_PI for π.
 */
#include "quakegen/core/transform.h"

#include "numeric/spectral/spectral.h"

namespace qg {

void FFT_RADIX2_QG(const int& n, Vec1<std::complex<float>> x, const int& /*nAgain*/, const int& s)
{
    num::FFT_RADIX2(n, x, s, QG_PI);
}

}  // namespace qg

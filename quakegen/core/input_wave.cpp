/*
 * Sizes wave arrays by doubling from 1024 and turns a wave's samples into scaled Fourier
 * amplitudes with one forward transform.
 */
#include "quakegen/core/input_wave.h"

#include <cmath>
#include <complex>
#include <vector>

#include "quakegen/core/transform.h"
#include "waves/wave_file.h"

namespace qg {

void WAVE_ARRAY_SIZE(int& count)
{
    // A count of 3000 passes 1024 and 2048 and stops at 4096.
    int size = 1024;
    while (size < count && size < WAVE_LONGEST) size *= 2;
    count = size;
}

void INPUT_WAVE_SPECTRUM(Vec1<const float> wave, const int& NN, Vec1<float> amplitude)
{
    if (NN < 1) return;
    std::vector<std::complex<float>> x(static_cast<std::size_t>(NN));
    for (int j = 1; j <= NN; ++j) x[std::size_t(j - 1)] = std::complex<float>(wave(j), 0.0f);
    FFT_RADIX2_QG(NN, Vec1<std::complex<float>>(x), NN, -1);
    const float scale = 1.0f / float(NN);
    // The loop includes NN/2, so amplitude needs NN/2 + 1 entries.
    for (int k = 0; k <= NN / 2; ++k) {
        const std::complex<float> X = x[std::size_t(k)] * scale;
        const double re = X.real(), im = X.imag();
        amplitude(k + 1) = float(std::sqrt(re * re + im * im));
    }
}

}  // namespace qg

// quakegen/core/input_wave.h, namespace qg
// What the generator's wave input computes from a wave read from its file
// (waves/wave_file.h): the size of the arrays that hold it and its Fourier
// amplitudes.
#pragma once

#include "platform/num/array.h"

namespace qg {

// WAVE_ARRAY_SIZE  count = the smallest of 1024, 2048, ..., 131072 not below
// it; 131072 when it is larger.
void WAVE_ARRAY_SIZE(int& count);

// INPUT_WAVE_SPECTRUM  Fourier amplitudes |X(k)|/NN of a wave,
// amplitude(k + 1) for the frequency index k = 0..NN/2 (the entry of the
// zero frequency, amplitude(1), is the modulus of the mean).
void INPUT_WAVE_SPECTRUM(Vec1<const float> wave, const int& NN, Vec1<float> amplitude);

}  // namespace qg

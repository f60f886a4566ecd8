// quakegen/core/record_phases.h, namespace qg
// The phases of a recorded wave for the generator (phase method 2): the
// record read from an earthquake wave file, brought to the generator's
// step, transformed, and its coefficients' phases and moduli kept.
#pragma once

#include <string>

#include "platform/num/array.h"

namespace qg {

// READ_PHASE_WAVE  wave(1..NN) = 0, then the first min(NN, n) values of the
// file path(1..pathLength); dtRecord = the file's step.
// status  out  0 read; −1 the file does not open, or its count, step or
//              values cannot be read (the file ending early, a value that
//              is no number): the wave then stays all zeros and dtRecord
//              unchanged.
void READ_PHASE_WAVE(int& status, const std::string& path, const int& pathLength, const int& NN, float& dtRecord,
                     Vec1<float> wave);

// RECORD_PHASES  Resamples wave to dt when dtRecord differs (sample i at
// (i + 1)·dtRecord, a ramp from 0 before the first), transforms it and
// writes for the coefficients k = 0..NN/2 − 1, at index k + 1, the modulus
// and the phase atan2(Im, Re) (the phase a coefficient has in the inverse
// transform that rebuilds the wave).
void RECORD_PHASES(Vec1<float> wave, Vec1<float> phases, const int& NN, const float& dt, const float& dtRecord,
                   Vec1<float> amplitudes);

}  // namespace qg

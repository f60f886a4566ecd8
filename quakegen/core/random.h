// quakegen/core/random.h, namespace qg
// The generator's seeded uniform source: SRAND(seed) starts a sequence,
// RAND(0) returns its next value in [0, 1). Equal seeds give equal
// sequences on every platform (a 32-bit Mersenne twister whose top 24 bits
// make the value), so equal seeds give equal waves. One sequence for the
// process; the generator runs on one thread.
#pragma once

namespace qg {

void SRAND(const int& seed);
float RAND(const int& unused);

}  // namespace qg

// quakegen/core/phases.h, namespace qg
// The phases of the harmonics of a trial wave, the envelope of the first
// trial wave and the lookup of an arbitrary target table. Single precision,
// 1-based arrays, angles in radians. Harmonics 1 (the mean) and 2 (the
// period of the whole wave) always get phase 0.
#pragma once

#include "platform/num/array.h"

namespace qg {

// RANDOM_PHASES_SEEDED  phi(k) = (RAND − 0.5)·2π for k = 3..n after
// SRAND(seed).
void RANDOM_PHASES_SEEDED(Vec1<float> phi, const int& n, const int& seed);

// PHASE_DIFFERENCE_PHASES  Phases whose steps −2π·x are drawn from the
// piecewise-linear distribution cdf(1..M) over the bin edges bins(1..M)
// (bin width 1/32); phi(s + 2) = the running sum modulo 2π.
// steps  work  at least n − 2 values.
void PHASE_DIFFERENCE_PHASES(Vec1<float> phi, Vec1<const float> cdf, Vec1<const float> bins,
                             Vec1<float> steps, const int& n, const int& M, const int& seed);

// COPY_RECORD_PHASES  phi(k) = source(k) for k = 3..n.
void COPY_RECORD_PHASES(Vec1<float> phi, Vec1<const float> source, const int& n);

// ENVELOPE_JENNINGS  a(i) times the envelope at t = (i − 1)·dt: (t/tb)² up to
// tb, 1 up to tc, exp(−c·(t − tc)) after, with c = 0.066 (level 1) or 0.027
// (other levels) for kindCode 5, else ln 10/(td − tc).
// spareValue and phaseMethod are not read.
void ENVELOPE_JENNINGS(const int& kindCode, const int& level, Vec1<float> a, const float& dt, const int& N,
                       const float& spareValue, const float& tb, const float& tc, const float& td,
                       const int& phaseMethod);

// LOGLOG_TABLE_INTERPOLATE  out = the table y(xt) at x, straight in log–log
// between the bracketing points; y(1) at or below xt(1), y(n) beyond xt(n).
void LOGLOG_TABLE_INTERPOLATE(const float& x, float& out, Vec1<const float> y, Vec1<const float> xt,
                              const int& n);

}  // namespace qg

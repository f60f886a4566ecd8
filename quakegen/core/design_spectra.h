// quakegen/core/design_spectra.h, namespace qg
// The target spectra of the generator at one period, and the set-up of a
// generation from the chosen kind: envelope times and samples, the wave's
// length and step, and the period range of the fit. Velocity spectra in
// kine, the code's acceleration spectrum in gal; periods in s; single
// precision.
#pragma once

#include "platform/num/array.h"

namespace qg {

// SpectrumKind.
enum SpectrumKind : int {
    SPECTRUM_OSAKI = 0,
    SPECTRUM_ANNAKA = 1,
    SPECTRUM_OSAKI_NUCLEAR = 2,
    SPECTRUM_BUILDING_STANDARD_LAW = 3,
    SPECTRUM_BUILDING_CENTER = 4,
    SPECTRUM_ARBITRARY = 5,
};

// SizePriority of WAVE_LENGTH_SETUP.
enum SizePriority : int { SIZE_COUNT_FIRST = 0, SIZE_STEP_FIRST = 1, SIZE_BOTH = 2 };

// OSAKI_SPECTRUM  The Osaki velocity spectrum for general buildings at
// period T: M magnitude, delta epicentral distance [km], h damping ratio.
// flag 0 derives the control values from M, delta and h and keeps them;
// any other flag reuses the kept ones (the first call of a sweep passes 0).
void OSAKI_SPECTRUM(const float& M, const float& delta, const float& h, const float& T, float& out,
                    const int& flag);
// OSAKI_SPECTRUM_NUCLEAR  The same with the table for nuclear facilities
// (control values kept apart from the general one's).
void OSAKI_SPECTRUM_NUCLEAR(const float& M, const float& delta, const float& h, const float& T, float& out,
                            const int& flag);

// BSL_ACCEL_SPECTRUM  The Building Standard Law acceleration spectrum [gal]:
// Z zone factor, limitState 1 damage limit, 2 safety limit.
void BSL_ACCEL_SPECTRUM(const float& h, const float& T, float& out, const float& Z, const int& limitState);

// BUILDING_CENTER_SPECTRUM  The Building Center velocity spectrum: level 1
// or 2, component 1 horizontal or 2 vertical, region 1..3, activity factor.
// 0 for T <= 0.02 and T > 10.
void BUILDING_CENTER_SPECTRUM(const float& h, const float& T, float& out, const int& level,
                              const int& component, const int& region, const float& activity);

// WAVE_LENGTH_SETUP  NN a size of 1024..131072 (2048.. for priority 1) and
// dt or td as the priority says: 0 dt = td/NN; 1 NN from int(td/dt),
// td = NN·dt; 2 td = NN·dt.
void WAVE_LENGTH_SETUP(float& dt, int& NN, float& td, const int& sizePriority);

// TARGET_SPECTRUM_SETUP  Envelope times tb, tc, td of the kind (kind 5
// keeps the file's times unless td is 0), nominalDuration = td before the
// wave length is fixed, the wave length (WAVE_LENGTH_SETUP), the n envelope
// samples E(1..n) over 0..td, periodMin = 2·dt and periodMax = 2 s (kinds
// 0..2) or 10 s.
void TARGET_SPECTRUM_SETUP(const int& kind, const int& level, const int& limitState, const float& M, float& tb,
                           float& tc, float& td, const int& n, Vec1<float> E, float& dt, int& NN,
                           const int& sizePriority, float& nominalDuration, float& periodMin, float& periodMax);

// FRSANN  The Annaka accelerations S(1..81) [gal] at the table's periods
// 0.04..4 s: M magnitude, delta epicentral distance, H focal depth [km].
void FRSANN(const float& M, const float& delta, const float& H, Vec1<float> S);

// ANNAKA_VELOCITY  The pseudo-velocity T·Sa/2π at period T from the 81
// accelerations, Sa linear in T between the table's periods; 0 beyond 4 s.
// Returns the index of the upper bracketing period (0 when out is 0).
int ANNAKA_VELOCITY(Vec1<const float> S, const float& T, float& out);

// The Annaka table's period k (1..81).
float annaka_period(int k);

}  // namespace qg

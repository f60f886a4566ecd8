/*
 * Steps damped oscillators through an acceleration record and collects their peaks, either for a
 * whole record at once or one time step per animation frame. Both routes form their step from the
 * same coefficients and use the same first-step convention. Whole-record work is split into blocks
 * of periods run in parallel, and a callback stores each period's result in its own entries. The
 * animation keeps its oscillator state in arrays owned by the caller, but its time step in a
 * variable of this namespace set by the S = 0 call, so that call must come before any frame, and
 * frames must follow in order from S = 1.
 */
#include "specan/core/response.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "numeric/spectral/sdof.h"

namespace sa {

namespace {

// The values must stay in ascending order, since PERIOD_AXIS_SA takes the first one that is not
// below the last period.
constexpr float TICK_VALUES[PERIOD_TICKS] = {0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f,
                                             0.9f,  1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f,
                                             9.0f,  10.0f, 12.0f, 15.0f, 20.0f, 30.0f, 40.0f, 50.0f, 100.0f};
// Runs parallel to TICK_VALUES, with 1 at 0.1, 0.5, 1, 5, 10, 12, 15, 40, 50 and 100.
constexpr int TICK_LABELS[PERIOD_TICKS] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1};

// The shift of 1.5 keeps the smallest tick positive: 0.05 gives −1.301 + 1.5 = 0.199. T must be
// above 0 on the logarithmic axis.
float abscissa(float T, int axis_kind) { return axis_kind == 0 ? std::log10(T) + 1.5f : T; }

}  // namespace

OscillatorCoefficients OSCILLATOR_COEFFICIENTS(const float& T, const float& h, const float& dt)
{
    OscillatorCoefficients c;
    // T is squared in the divisor, so it must not be 0; RESPON and RESPON_ANIM refuse such periods
    // beforehand. T = 1 gives 39.478, and with h = 0.05 hw is about 0.314.
    c.w2 = 39.47842f / (T * T);
    const float hw = h * std::sqrt(c.w2);
    const float h2w = 2.0f * hw;
    c.J = 1.0f + hw * dt + c.w2 * dt * dt / 6.0f;
    c.K = c.w2 * dt * dt / 3.0f + hw * dt;
    c.I = c.w2 * dt + h2w;
    return c;
}

num::ExactStepSingle OSCILLATOR_EXACT_STEP(const OscillatorCoefficients& c, const float& h, const float& dt)
{
    // Of the coefficients only w2 is read, so a step rebuilt from the animation's stored w2 equals
    // the one formed from the period.
    return num::EXACT_STEP_SINGLE(std::sqrt(c.w2), h, dt);
}

float OSCILLATOR_EXACT_ADVANCE(const num::ExactStepSingle& e, const float& dt, OscillatorState& s,
                               const float& a_start, const float& e_start, const float& a_new)
{
    // Saved first because the step overwrites s.v, and the energy increment needs the velocity at
    // both ends.
    const float v_start = s.v;
    num::EXACT_STEP(e, s.x, s.v, a_start, a_new);
    const float dE = num::ENERGY_STEP(dt, v_start, s.v, e_start, a_new);
    s.acc = -a_new - (e.damp * s.v + e.stiff * s.x);
    s.E += dE;
    return dE;
}

OscillatorPeaks OSCILLATOR_PEAKS(const float& T, const float& h, Vec1<const float> a, const float& dt, const int& N)
{
    OscillatorPeaks p;
    if (N < 1) return p;
    const num::ExactStepSingle e = OSCILLATOR_EXACT_STEP(OSCILLATOR_COEFFICIENTS(T, h, dt), h, dt);
    OscillatorState s;
    s.acc = -a(1);
    float a_old = 0.0f;
    // The bound N − 1 keeps a(n + 2) from going past a(N) however the float expression rounds. A
    // single sample gives no steps and peaks of 0. peaks_block forms the same count.
    const int end = std::min(int(float(N) * dt / dt) - 1, N - 1);
    for (int n = 0; n < end; ++n) {
        const float a_new = a(n + 2);
        // a_old differs from a(n + 1) only in the first step, where the energy starts from ground
        // at rest: it is 0 while the motion starts from a(1).
        OSCILLATOR_EXACT_ADVANCE(e, dt, s, a(n + 1), a_old, a_new);
        p.disp = std::max(p.disp, std::fabs(s.x));
        p.vel = std::max(p.vel, std::fabs(s.v));
        // By the equation of motion, relative plus ground acceleration equals −(damp·v + stiff·x),
        // so this is the absolute acceleration without adding the ground term.
        p.acc = std::max(p.acc, std::fabs(e.damp * s.v + e.stiff * s.x));
        a_old = a_new;
    }
    p.energy_velocity = std::sqrt(2.0f * std::fabs(s.E));
    return p;
}

namespace {

// Periods stepped side by side.
constexpr int BLOCK = num::EXACT_STEP_BLOCK;

// OSCILLATOR_PEAKS of count <= BLOCK periods T[0 .. count − 1] at once into
// out[0 .. count − 1].
void peaks_block(const float* T, const int count, const float h, Vec1<const float> a, const float dt, const int N,
                 OscillatorPeaks* out)
{
    // Cleared before the early return, so an empty record yields zero peaks instead of stale ones.
    for (int k = 0; k < count; ++k) out[k] = OscillatorPeaks{};
    if (N < 1 || count < 1) return;
    num::ExactStepSingle step[BLOCK];
    for (int k = 0; k < count; ++k) step[k] = OSCILLATOR_EXACT_STEP(OSCILLATOR_COEFFICIENTS(T[k], h, dt), h, dt);
    num::SpectralPeaks peaks[BLOCK];
    const int end = std::min(int(float(N) * dt / dt) - 1, N - 1);
    num::EXACT_STEP_PEAKS(std::span<const num::ExactStepSingle>(step, std::size_t(count)), a, dt, end, true,
                          std::span<num::SpectralPeaks>(peaks, std::size_t(count)));
    for (int k = 0; k < count; ++k)
        out[k] = OscillatorPeaks{peaks[k].sd, peaks[k].sv, peaks[k].sa, std::sqrt(2.0f * std::fabs(peaks[k].energy))};
}

// The periods of the list in blocks, the blocks in parallel (static
// schedule); store(i, peaks) for every period i = 1..NP, each from the
// thread of its block.
template <class Store>
void peaks_of_periods(Vec1<const float> PeriodList, const int NP, const float h, Vec1<const float> WaveAcc,
                      const float dt, const int N, Store store)
{
    // Rounds up so that a partial block is counted: 20 periods in blocks of eight give 3 blocks,
    // starting at periods 1, 9 and 17, the last holding 4. NP = 0 gives none.
    const int blocks = (NP + BLOCK - 1) / BLOCK;
#pragma omp parallel for schedule(static)
    for (int b = 0; b < blocks; ++b) {
        const int first = b * BLOCK + 1, count = std::min(BLOCK, NP - first + 1);
        // Declared inside the loop so that each thread has its own. The store callback runs
        // concurrently and may write only to places that belong to its period.
        OscillatorPeaks p[BLOCK];
        peaks_block(&PeriodList(first), count, h, WaveAcc, dt, N, p);
        for (int k = 0; k < count; ++k) store(first + k, p[k]);
    }
}

}  // namespace

void PERIOD_AXIS_SA(Vec1<const float> PeriodList, const int& NP, Vec1<float> PeriodAxis, Vec1<float> positions,
                    Vec1<int> labels, Vec1<float> values, const int& axis_kind, float& axis_max)
{
    for (int i = 1; i <= NP; ++i) PeriodAxis(i) = abscissa(PeriodList(i), axis_kind);
    for (int t = 0; t < PERIOD_TICKS; ++t) {
        values(t + 1) = TICK_VALUES[t];
        labels(t + 1) = TICK_LABELS[t];
        positions(t + 1) = abscissa(TICK_VALUES[t], axis_kind);
    }
    // The last entry is taken as the longest period, so the axis end fits the data only when the
    // list is in ascending order.
    const float last = NP >= 1 ? PeriodList(NP) : 0.0f;
    int index = PERIOD_TICKS;
    // Covers the ticks up to 30. A last period of 2.5 stops at index 12, the tick 3.0, while 35
    // finds none here and gets index 24, the tick 40, below.
    for (int t = 0; t < 24 && index == PERIOD_TICKS; ++t)
        if (TICK_VALUES[t] >= last) index = t;
    if (index == PERIOD_TICKS) {
        if (last <= 40.0f) index = 24;
        else if (last <= 50.0f) index = 25;
        else if (last <= 100.0f) index = 26;
    }
    // The index takes the slot after the periods, which is why PeriodAxis needs NP + 1 entries. It
    // counts from 0, so the matching tick is positions(index + 1).
    PeriodAxis(NP + 1) = float(index);
    axis_max = index < PERIOD_TICKS ? TICK_VALUES[index] : 0.0f;
}

void WAVE_INTEGRATION_TD(Vec1<const float> WaveAcc, const float& dt, const int& N, Vec1<float> WaveDispTd,
                         Vec1<float> WaveVelTd, Vec1<float> WaveMax)
{
    if (N < 1) return;
    float v = 0.0f, d = 0.0f;
    WaveVelTd(1) = WaveDispTd(1) = 0.0f;
    // Seeded with the first sample because the loop only examines the later one of each pair.
    float ma = std::fabs(WaveAcc(1)), mv = 0.0f, md = 0.0f;
    const float d3 = dt * dt / 3.0f, d6 = dt * dt / 6.0f;
    for (int i = 1; i < N; ++i) {
        const float a0 = WaveAcc(i), a1 = WaveAcc(i + 1);
        // Displacement goes before velocity since it needs v at the start of the step. For a
        // constant acceleration of 6 from rest and dt = 0.1, d becomes 0.02 + 0.01 = 0.03 and v
        // 0.6.
        d = d + v * dt + a0 * d3 + a1 * d6;
        v = v + 0.5f * dt * (a0 + a1);
        WaveVelTd(i + 1) = v;
        WaveDispTd(i + 1) = d;
        ma = std::max(ma, std::fabs(a1));
        mv = std::max(mv, std::fabs(v));
        md = std::max(md, std::fabs(d));
    }
    WaveMax(1) = ma;
    WaveMax(2) = mv;
    WaveMax(3) = md;
}

void RESPON(const float& h, Vec1<const float> PeriodList, const int& NP, Vec1<const float> WaveAcc, const float& dt,
            const int& N, Vec1<float> RespDisp, Vec1<float> RespVel, Vec1<float> RespAcc, const int& f,
            Vec1<float> PeriodAxis, Vec1<float> positions, Vec1<int> labels, Vec1<float> values, Vec1<float> WaveMax,
            Vec1<float> WaveDispTd, Vec1<float> WaveVelTd, const int& axis_kind, float& axis_max,
            const int& damping_count, int& status)
{
    const std::size_t np = std::size_t(std::max(NP, 0));
    const std::size_t blocks = std::size_t(std::max(damping_count, 0));
    bool ok = NP >= 0 && PeriodList.size() >= np && PeriodAxis.size() >= np + 1 && positions.size() >= PERIOD_TICKS &&
              labels.size() >= PERIOD_TICKS && values.size() >= PERIOD_TICKS && f >= 0 && f <= damping_count;
    for (std::size_t i = 1; ok && i <= np; ++i) ok = PeriodList(int(i)) > 0.0f && std::isfinite(PeriodList(int(i)));
    // With f = 0 the wave and response arrays are not used, so their sizes are checked only from f
    // = 1 on. RespVel needs one block more than the others, for the energy.
    if (ok && f >= 1)
        ok = dt > 0.0f && N >= 0 && WaveAcc.size() >= std::size_t(N) && RespDisp.size() >= blocks * np &&
             RespAcc.size() >= blocks * np && RespVel.size() >= (blocks + 1) * np && WaveMax.size() >= 3 &&
             WaveDispTd.size() >= std::size_t(N) && WaveVelTd.size() >= std::size_t(N);
    if (!ok) {
        status = 1;
        return;
    }
    status = 0;
    if (f <= 1) PERIOD_AXIS_SA(PeriodList, NP, PeriodAxis, positions, labels, values, axis_kind, axis_max);
    if (f == 0) return;
    if (f == 1) WAVE_INTEGRATION_TD(WaveAcc, dt, N, WaveDispTd, WaveVelTd, WaveMax);
    // For NP = 100, damping_count = 5 and f = 3, the results go to entries 201 to 300 and the
    // energy block is 501 to 600.
    const int base = (f - 1) * NP;
    const int energy = damping_count * NP;
    // The call with f = 1 zeroes the energy block, so it has to come before the call whose damping
    // falls in this range, or it would erase that result.
    const bool energy_here = f >= 2 && h > 0.09f && h <= 0.11f;
    peaks_of_periods(PeriodList, NP, h, WaveAcc, dt, N, [&](int i, const OscillatorPeaks& p) {
        RespDisp(base + i) = p.disp;
        RespVel(base + i) = p.vel;
        RespAcc(base + i) = p.acc;
        if (f == 1) RespVel(energy + i) = 0.0f;
        else if (energy_here) RespVel(energy + i) = p.energy_velocity;
    });
}

namespace {

// The time step of the initialising call, which the frame calls use.
float animation_dt = 0.0f;

}  // namespace

void RESPON_ANIM(const float& h, Vec1<const float> PeriodList, const int& NP, Vec1<const float> WaveAcc,
                 const float& dt, const int& N, Vec1<float> AnimDisp, Vec1<float> AnimVel, Vec1<float> AnimAcc,
                 Vec1<float> AnimEnergy, Vec1<float> PeriodAxis, Vec1<float> positions, Vec1<int> labels,
                 Vec1<float> values, Vec1<float> WaveMax, Vec1<float> WaveDispTd, Vec1<float> WaveVelTd,
                 const int& S, AnimationWork work, const int& axis_kind, int& status)
{
    const std::size_t np = std::size_t(std::max(NP, 0));
    bool ok = NP >= 0 && S >= 0 && PeriodList.size() >= np && N >= 0 && WaveAcc.size() >= std::size_t(N) &&
              AnimDisp.size() >= 3 * np && AnimVel.size() >= 3 * np && AnimAcc.size() >= 3 * np &&
              AnimEnergy.size() >= 3 * np;
    for (Vec1<float> w : {work.acc, work.vel, work.disp, work.w2, work.K, work.I, work.J, work.E})
        ok = ok && w.size() >= np;
    for (std::size_t i = 1; ok && i <= np; ++i) ok = PeriodList(int(i)) > 0.0f && std::isfinite(PeriodList(int(i)));
    if (ok && S == 0)
        ok = dt > 0.0f && PeriodAxis.size() >= np + 1 && positions.size() >= PERIOD_TICKS &&
             labels.size() >= PERIOD_TICKS && values.size() >= PERIOD_TICKS && WaveMax.size() >= 3 &&
             WaveDispTd.size() >= std::size_t(N) && WaveVelTd.size() >= std::size_t(N);
    // animation_dt is 0 until an S = 0 call succeeds, so earlier frames are refused. Frames use
    // that stored step and ignore the dt passed with them.
    if (ok && S >= 1) ok = animation_dt > 0.0f && N >= 1;
    if (!ok) {
        status = 1;
        return;
    }
    status = 0;
    if (S == 0) {
        float unused = 0.0f;
        PERIOD_AXIS_SA(PeriodList, NP, PeriodAxis, positions, labels, values, axis_kind, unused);
        WAVE_INTEGRATION_TD(WaveAcc, dt, N, WaveDispTd, WaveVelTd, WaveMax);
        peaks_of_periods(PeriodList, NP, h, WaveAcc, dt, N, [&](int i, const OscillatorPeaks& p) {
            AnimDisp(2 * NP + i) = p.disp;
            AnimVel(2 * NP + i) = p.vel;
            AnimAcc(2 * NP + i) = p.acc;
            AnimEnergy(2 * NP + i) = p.energy_velocity;
        });
        // There is one such variable for all callers: initialising with another dt changes the
        // step of every later frame, whichever arrays it works on.
        animation_dt = dt;
        return;
    }
    if (NP < 1) return;
    // Past the end of the record the oscillators vibrate freely.
    const float a_old = S - 1 >= 1 && S - 1 < N ? WaveAcc(S) : 0.0f;
    // At S = 1 the step runs from sample 1 to sample 2 with a_old = 0, as in OSCILLATOR_PEAKS. At
    // S = N it runs from the last sample to 0, and beyond that all three values are 0.
    const float a_new = S < N ? WaveAcc(S + 1) : 0.0f;
    const float a_start = S - 1 < N ? WaveAcc(S) : 0.0f;
    const float step = animation_dt;
    for (int i = 1; i <= NP; ++i) {
        OscillatorCoefficients c;
        OscillatorState s;
        // The first frame starts from rest and fills the work arrays; later ones resume from them,
        // so skipping or repeating a frame number pairs the state with the wrong samples. h is
        // still read on each frame and must stay the same throughout.
        if (S == 1) {
            c = OSCILLATOR_COEFFICIENTS(PeriodList(i), h, step);
            work.w2(i) = c.w2;
            work.K(i) = c.K;
            work.I(i) = c.I;
            work.J(i) = c.J;
            s.acc = -WaveAcc(1);
        } else {
            c.w2 = work.w2(i);
            c.K = work.K(i);
            c.I = work.I(i);
            c.J = work.J(i);
            s = OscillatorState{work.disp(i), work.vel(i), work.acc(i), work.E(i)};
        }
        // The frames step each oscillator as the whole record's spectrum
        // does, so that the last frame of the record meets it.
        const num::ExactStepSingle e = OSCILLATOR_EXACT_STEP(c, h, step);
        const float dE = OSCILLATOR_EXACT_ADVANCE(e, step, s, a_start, a_old, a_new);
        const float ad = std::fabs(s.x), av = std::fabs(s.v), aa = std::fabs(e.damp * s.v + e.stiff * s.x);
        // Block 1 of these three arrays grows from whatever it already holds. Nothing here clears
        // it, even at S = 1, so the caller must do so before a new run.
        AnimDisp(i) = std::max(AnimDisp(i), ad);
        AnimVel(i) = std::max(AnimVel(i), av);
        AnimAcc(i) = std::max(AnimAcc(i), aa);
        AnimDisp(NP + i) = ad;
        AnimVel(NP + i) = av;
        AnimAcc(NP + i) = aa;
        work.acc(i) = s.acc;
        work.vel(i) = s.v;
        work.disp(i) = s.x;
        work.E(i) = s.E;
        AnimEnergy(i) = std::sqrt(2.0f * std::fabs(s.E));
        // Adds up plain energy over the frames until ENERGY_EQUIV_VELOCITY clears or converts the
        // block.
        AnimEnergy(NP + i) += dE;
    }
}

void ENERGY_EQUIV_VELOCITY(const int& mode, Vec1<float> AnimEnergy, const int& NP)
{
    if (NP < 1 || AnimEnergy.size() < 2 * std::size_t(NP)) return;
    // The conversion is made in place, so it may be applied only once per accumulation: an energy
    // of 8 becomes 4, but a second call would turn that into 2.83. Mode 0 readies the block for a
    // new sum.
    for (int i = NP + 1; i <= 2 * NP; ++i) AnimEnergy(i) = mode == 0 ? 0.0f : std::sqrt(2.0f * std::fabs(AnimEnergy(i)));
}

}  // namespace sa

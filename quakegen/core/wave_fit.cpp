/*
 * Fits a synthetic wave to a target response spectrum by repeated correction of its Fourier
 * amplitudes. WAVE_FIT_ITERATION owns one static FitState: set_up fills it with phases, periods,
 * band and target, and run_pass then turns the spectrum into a wave, measures it, scales the
 * amplitudes and judges the ratios with the three CHECK functions. Each pass continues from the
 * spectrum the last one left in FitState and in the caller's fourierAmplitude, so a set-up must
 * come first and the caller's arrays must stay in place until the fit ends.
 */
#include "quakegen/core/wave_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <exception>
#include <memory>
#include <vector>

#include "quakegen/core/design_spectra.h"
#include "quakegen/core/phases.h"
#include "quakegen/core/response.h"
#include "quakegen/core/transform.h"

namespace qg {

namespace {

using cf = std::complex<float>;

// The pass's own storage from a set-up to the release.
struct FitState {
    std::vector<cf> work;                 // WorkSpectrum, NN
    std::vector<float> phases;            // FitPhases, NF + 1
    std::vector<float> periods;           // HarmonicPeriods, NF + 1
    std::vector<float> ratio;             // SpectrumRatio, NF + 1
    std::vector<float> velocity, displacement;   // NN each
    std::array<float, ENVELOPE_SAMPLES> bins{}, cdf{};
    std::vector<float> steps;             // PhaseSteps, NF + 1
    // First above last describes an empty band until set_up finds the real one.
    int bandFirst = 1, bandLast = 0, bandCount = 0;
    float fittingDamping = 0.05f;
    float inverseNN = 0.0f;
    int kindCode = 1;
};

// A null pointer means that nothing is set up; WAVE_FIT_ITERATION tests for it before a pass.
std::unique_ptr<FitState>& state()
{
    static std::unique_ptr<FitState> s;
    return s;
}

Vec1<float> view(std::vector<float>& v) { return Vec1<float>(v); }

void set_up(FitState& s, WaveFitArguments& g)
{
    const int NN = g.NN, n = NN / 2, NF = n + 1;
    // The phase-difference distribution: bin j − 1 weighted by the envelope
    // sample at its right edge.
    for (int j = 1; j <= ENVELOPE_SAMPLES; ++j) s.bins[std::size_t(j - 1)] = float(j - 1) * 0.03125f;
    s.cdf[0] = 0.0f;
    for (int j = 2; j <= ENVELOPE_SAMPLES; ++j)
        s.cdf[std::size_t(j - 1)] = s.cdf[std::size_t(j - 2)] + g.envelopeCurve(j);
    const float total = s.cdf[ENVELOPE_SAMPLES - 1];
    // Dividing by the total makes the last entry 1. An envelope that sums to 0 stays undivided.
    if (total != 0.0f)
        for (int j = 2; j <= ENVELOPE_SAMPLES; ++j) s.cdf[std::size_t(j - 1)] /= total;

    Vec1<float> phi = view(s.phases);
    if (g.phaseMethod == 0) {
        RANDOM_PHASES_SEEDED(phi, n, g.seed);
    } else if (g.phaseMethod == 1) {
        PHASE_DIFFERENCE_PHASES(phi, Vec1<const float>(s.cdf.data(), s.cdf.size()),
                                Vec1<const float>(s.bins.data(), s.bins.size()), view(s.steps), n,
                                ENVELOPE_SAMPLES, g.seed);
    } else {
        COPY_RECORD_PHASES(phi, g.recordPhases, n);
    }
    phi(1) = 0.0f;
    if (n >= 2) phi(2) = 0.0f;

    Vec1<float> P = view(s.periods);
    // Index 1 is the mean, whose period TL/0 does not exist. It gets a finite value above P(2) =
    // TL, since the response spectrum is computed for all NF periods.
    P(1) = 2.0f * g.TL;
    for (int k = 2; k <= NF; ++k) P(k) = g.TL / float(k - 1);

    // The band: from one harmonic beyond periodMax down to periodMin.
    int j0 = 0;
    for (int k = 2; k <= NF; ++k) {
        if (P(k) <= g.periodMax) {
            j0 = k;
            break;
        }
    }
    // Periods fall as k rises. With TL = 40.96 and periodMax = 10, P(6) = 8.192 is the first
    // within the limit, so the band starts at 5 (10.24 s). With periodMin = 0.05, P(821) is the
    // first below it, so the band ends at 820 and bandCount is 816. If no period is within
    // periodMax, the band starts at NF.
    s.bandFirst = NF < 2 ? 1 : (j0 == 0 ? NF : j0 - 1);
    s.bandLast = NF;
    for (int k = s.bandFirst; k <= NF; ++k) {
        if (P(k) < g.periodMin) {
            s.bandLast = k - 1;
            break;
        }
    }
    s.bandCount = s.bandLast - s.bandFirst + 1;
    s.fittingDamping = g.dampingCorrection == 1 ? g.damping : 0.05f;
    s.kindCode = g.spectrumKind + 1;

    // Target and starting amplitudes.
    auto in_band = [&](int k) { return k >= s.bandFirst && k <= s.bandLast; };
    Vec1<float> A = g.fourierAmplitude, B = g.fitSpectrumB;
    A(1) = 0.0f;
    const int kind = g.spectrumKind;
    if (kind == SPECTRUM_OSAKI || kind == SPECTRUM_OSAKI_NUCLEAR) {
        auto osaki = kind == SPECTRUM_OSAKI ? OSAKI_SPECTRUM : OSAKI_SPECTRUM_NUCLEAR;
        const float undamped = 0.0f;
        for (int k = 2; k <= NF; ++k) {
            // The last argument is 0 at the first harmonic, where magnitude and distance are taken
            // in, and nonzero afterwards, where they are reused. The loop must therefore start at
            // k = 2. B(1) is scratch here; run_pass reads B from index 2 on.
            osaki(g.magnitude, g.distance, undamped, P(k), B(1), k - 2);
            // The undamped velocity response over TL is the starting amplitude. The next loop
            // computes the target itself at the fitting damping.
            A(k) = in_band(k) ? B(1) / g.TL : 0.0f;
        }
        for (int k = 2; k <= NF; ++k) {
            osaki(g.magnitude, g.distance, s.fittingDamping, P(k), B(k), k - 2);
            if (!in_band(k)) B(k) = 0.0f;
        }
    } else if (kind == SPECTRUM_ANNAKA) {
        std::array<float, 81> S{};
        // The 81-value table depends on magnitude, distance and depth but not on the period, so it
        // is built once and interpolated for each harmonic.
        FRSANN(g.magnitude, g.distance, g.depth, Vec1<float>(S.data(), S.size()));
        const Vec1<const float> Sv(S.data(), S.size());
        for (int k = 2; k <= NF; ++k) {
            ANNAKA_VELOCITY(Sv, P(k), B(1));
            A(k) = in_band(k) ? B(1) / g.TL : 0.0f;
        }
        for (int k = 2; k <= NF; ++k) {
            ANNAKA_VELOCITY(Sv, P(k), B(k));
            if (!in_band(k)) B(k) = 0.0f;
        }
    } else {
        for (int k = 2; k <= NF; ++k) {
            if (kind == SPECTRUM_BUILDING_STANDARD_LAW)
                BSL_ACCEL_SPECTRUM(s.fittingDamping, P(k), B(k), g.zoneFactor, g.limitState);
            else if (kind == SPECTRUM_BUILDING_CENTER)
                BUILDING_CENTER_SPECTRUM(s.fittingDamping, P(k), B(k), g.level, g.component, g.region, g.activity);
            else
                LOGLOG_TABLE_INTERPOLATE(P(k), B(k), g.arbitraryValues, g.arbitraryPeriods, g.arbitraryCount);
            if (!in_band(k)) B(k) = 0.0f;
            // The target doubles as the starting amplitude without any scaling, so at first its
            // shape matters and the ratio corrections of the passes bring the level.
            A(k) = B(k);
        }
    }
    s.inverseNN = 1.0f / float(NN);
    // Makes the following run_pass count itself as pass 1, the one that builds W and applies the
    // envelope.
    g.passIndex = 0;
}

void run_pass(FitState& s, int& status, WaveFitArguments& g)
{
    const int NN = g.NN, n = NN / 2, NF = n + 1;
    const int p = ++g.passIndex;
    Vec1<cf> W(s.work);
    Vec1<float> A = g.fourierAmplitude, a = g.baseWave;
    // Phase methods 0 and 2 build W once and then carry it from pass to pass, with the phases the
    // shaped wave gave it. Other methods rebuild it each time from A and the stored phases.
    if (p == 1 || (g.phaseMethod != 0 && g.phaseMethod != 2)) {
        W(1) = cf(0.0f, 0.0f);
        for (int k = 2; k <= n; ++k) {
            const float phi = s.phases[std::size_t(k - 1)];
            W(k) = A(k) * cf(std::cos(phi), std::sin(phi));
            // Conjugate pairs make the inverse transform real. For NN = 8, index 2 pairs with 8
            // and 4 with 6, while 5 = NF is its own mirror and must be real.
            W(NN + 2 - k) = std::conj(W(k));
        }
        W(NF) = cf(A(NF), 0.0f);
    }
    FFT_RADIX2_QG(NN, W, NN, 1);
    float A0 = 0.0f;
    for (int i = 1; i <= NN; ++i) {
        a(i) = W(i).real();
        A0 = std::max(A0, std::fabs(a(i)));
    }
    // Carried on in W, the wave already has the envelope's shape, and applying it again would
    // multiply it in a second time. A0 was taken before this step.
    if (p == 1)
        ENVELOPE_JENNINGS(s.kindCode, g.level, a, g.dt, NN, g.magnitude, g.tb, g.tc, g.td, g.phaseMethod);
    Vec1<float> v = view(s.velocity), d = view(s.displacement);
    BASELINE_CORRECTION(g.dt, NN, A0, a, v, d);
    g.maxAcceleration = A0;

    // Transformed back after the envelope and baseline steps, so that the amplitudes corrected
    // below belong to the wave that is measured.
    for (int i = 1; i <= NN; ++i) W(i) = cf(a(i), 0.0f);
    FFT_RADIX2_QG(NN, W, NN, -1);
    // The mean is scaled with the other harmonics, so that the next pass's
    // inverse transform rebuilds this wave. Left as the plain sum of the
    // samples it came back as NN times the mean, an offset of (a(1) +
    // a(NN))/2 on every sample (several gal once the ends have drifted),
    // which the peak A0 of the next pass took in and the baseline correction
    // then scaled the whole wave up by: 5 to 10 % a pass, as much as the
    // correction takes off, so that the damage-limit fit of the code
    // spectrum stayed about 11 % above its target and never converged.
    for (int k = 1; k <= NF; ++k) W(k) *= s.inverseNN;
    for (int k = 2; k <= NF; ++k) {
        // Double precision keeps the squares from leaving the float range.
        const double re = W(k).real(), im = W(k).imag();
        A(k) = float(std::sqrt(re * re + im * im));
    }
    float vmax = 0.0f, dmax = 0.0f;
    GROUND_MOTION_MAXIMA(g.dt, NN, Vec1<const float>(a.data(), a.size()), v, d, vmax, dmax);
    g.maxVelocity = vmax;

    RESPONSE_SPECTRUM(s.fittingDamping, Vec1<const float>(s.periods.data(), s.periods.size()), NF, g.dt, NN,
                      Vec1<const float>(a.data(), a.size()), g.quantity, g.fitSpectrumA);

    Vec1<float> r = view(s.ratio);
    r(1) = 0.0f;
    for (int k = 2; k <= NF; ++k) {
        // Avoids a division by zero. The 0 marks a ratio that was not formed, and the amplitude
        // stays as it is.
        if (A(k) == 0.0f || g.fitSpectrumA(k) == 0.0f) {
            r(k) = 0.0f;
            continue;
        }
        const float q = g.fitSpectrumB(k) / g.fitSpectrumA(k);
        r(k) = q;
        // Takes 80 % of the correction: target 100 against response 80 gives q = 1.25 and f = 1.2.
        // Outside the band the target is 0, so f = 0.2 and whatever the envelope spread there
        // shrinks to a fifth.
        const float f = 1.0f - 0.8f * (1.0f - q);
        A(k) *= f;
        // The same real factor on W changes its size and keeps its phase. baseWave is not touched,
        // so the caller holds the wave that was judged, while A and W are already one correction
        // ahead.
        W(k) *= f;
    }
    // The upper half still holds the unscaled forward transform, and the next inverse transform
    // reads all NN values.
    for (int k = 2; k <= NF; ++k) W(NN + 2 - k) = std::conj(W(k));

    const Vec1<const float> ratios(s.ratio.data(), s.ratio.size());
    int f1 = -1, f2 = -1, f3 = -1;
    float alpha1 = 0.0f, alpha2 = 0.0f, alpha3 = 0.0f;
    CHECK_MIN_SPECTRUM_RATIO(f1, s.bandFirst, s.bandLast, g.alpha1Min, ratios, s.bandCount, alpha1);
    CHECK_VARIATION_COEFFICIENT(f2, s.bandFirst, s.bandLast, g.alpha2Max, ratios, s.bandCount, alpha2);
    CHECK_MEAN_ERROR(f3, s.bandFirst, s.bandLast, g.alpha3Max, ratios, s.bandCount, alpha3);
    g.alpha1 = alpha1;
    g.passAlpha2 = alpha2;
    g.alpha3 = alpha3;

    // A wave of zeros, or a band without one ratio, has nothing to judge.
    bool formed = false;
    for (int k = std::max(s.bandFirst, 1); k <= s.bandLast; ++k) formed = formed || r(k) != 0.0f;
    // Without this exit such a pass could count as converged, since with no ratio formed the two
    // means are 0 and the smallest ratio is 1e6. The negated test also catches a NaN A0.
    if (!(A0 > 0.0f) || !formed) {
        status = FIT_NOTHING_TO_JUDGE;
        return;
    }
    const bool on[3] = {g.alpha1On == 1, g.alpha2On == 1, g.alpha3On == 1};
    const bool holds[3] = {f1 == 0, f2 == 0, f3 == 0};
    // In OR mode one enabled criterion that holds is enough, and with none enabled the result is
    // not converged. In AND mode one enabled criterion that fails decides, and with none enabled
    // the result is converged.
    if (g.criteriaMode == 0) {
        status = FIT_NOT_CONVERGED;
        for (int c = 0; c < 3; ++c)
            if (on[c] && holds[c]) {
                status = FIT_CONVERGED;
                break;
            }
    } else {
        status = FIT_CONVERGED;
        for (int c = 0; c < 3; ++c)
            if (on[c] && !holds[c]) status = FIT_NOT_CONVERGED;
    }
}

}  // namespace

// The in and out codes share numbers: FIT_CONVERGED equals FIT_SETUP and FIT_NOT_CONVERGED equals
// FIT_RELEASE. A caller must set status anew before each call, or a returned value would restart
// the fit or free its arrays.
void WAVE_FIT_ITERATION(int& status, WaveFitArguments& g)
{
    std::unique_ptr<FitState>& s = state();
    if (status == FIT_RELEASE) {
        s.reset();
        return;
    }
    if (status == FIT_SETUP) {
        // Frees the old arrays before the new ones are allocated, so the two sets do not exist
        // together. If allocation fails, the state stays null.
        s.reset();
        const std::size_t NN = std::size_t(std::max(g.NN, 0)), NF = NN / 2 + 1;
        try {
            auto fresh = std::make_unique<FitState>();
            fresh->work.assign(NN, cf(0.0f, 0.0f));
            fresh->phases.assign(NF + 1, 0.0f);
            fresh->periods.assign(NF + 1, 0.0f);
            fresh->ratio.assign(NF + 1, 0.0f);
            fresh->velocity.assign(NN, 0.0f);
            fresh->displacement.assign(NN, 0.0f);
            fresh->steps.assign(NF + 1, 0.0f);
            s = std::move(fresh);
        } catch (const std::exception&) {   // bad_alloc, length_error
            status = FIT_NO_MEMORY;
            return;
        }
        set_up(*s, g);
    } else if (!s || s->work.size() != std::size_t(std::max(g.NN, 0))) {
        // run_pass indexes the arrays up to g.NN, so a length changed since the set-up is refused
        // here.
        status = FIT_NO_MEMORY;
        return;
    }
    run_pass(*s, status, g);
}

void CHECK_MIN_SPECTRUM_RATIO(int& flag, const int& first, const int& last, const float& limit,
                              Vec1<const float> ratios, const int& /*count*/, float& value)
{
    // Zero ratios are left out of the minimum. With limit 0.85 the ratios must lie within 0.85 to
    // 1.15, so 0.9 and 1.1 hold while 1.2 fails.
    double smallest = 1000000.0, largest = 0.0;
    for (int k = first; k <= last; ++k) {
        const double r = std::fabs(double(ratios(k)));
        if (r != 0.0 && r < smallest) smallest = r;
        largest = std::max(largest, r);
    }
    value = float(smallest);
    const float upper = 2.0f - limit;
    flag = double(value) >= double(limit) && largest <= double(upper) ? 0 : -1;
}

void CHECK_VARIATION_COEFFICIENT(int& flag, const int& first, const int& last, const float& limit,
                                 Vec1<const float> ratios, const int& count, float& value)
{
    double sum = 0.0;
    for (int k = first; k <= last; ++k) {
        if (ratios(k) == 0.0f) continue;
        // 1/r is response over target, so e is the relative error. Ratios 1.25 and 0.8 give 0.2
        // and −0.25, and with count 2 the value is √(0.1025/2) ≈ 0.226.
        const float e = 1.0f - 1.0f / ratios(k);
        sum += double(e * e);
    }
    value = count > 0 ? float(std::sqrt(sum / double(count))) : 0.0f;
    flag = double(limit) >= double(value) ? 0 : -1;
}

void CHECK_MEAN_ERROR(int& flag, const int& first, const int& last, const float& limit,
                      Vec1<const float> ratios, const int& count, float& value)
{
    double sum = 0.0;
    for (int k = first; k <= last; ++k) {
        if (ratios(k) == 0.0f) continue;
        // Signed errors cancel here: the same two ratios give |0.2 − 0.25|/2 = 0.025. This
        // measures an overall bias, not the scatter.
        sum += double(1.0f - std::fabs(1.0f / ratios(k)));
    }
    value = count > 0 ? float(std::fabs(sum / double(count))) : 0.0f;
    flag = value <= limit ? 0 : -1;
}

}  // namespace qg

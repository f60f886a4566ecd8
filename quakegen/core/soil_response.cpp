/*
 * Carries a wave through a stack of damped soil layers in the frequency domain and transforms the
 * result back into time histories. SOIL_RESPONSE drives the work by control.stage: the first call
 * allocates the work arrays, takes the wave's spectrum and runs a linear pass; later calls rerun
 * the layers with moduli updated from the previous call's strains. TRANSFER_AT_FREQUENCY solves
 * one frequency, and transfer_frame repeats it with the layer table its caller supplies. Between
 * passes the caller must keep maxStrain, and it makes the release call. The work arrays are one
 * static set, so analyses cannot overlap.
 */
#include "quakegen/core/soil_response.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <vector>

#include "numeric/spectral/spectral.h"
#include "platform/recio/recio.h"

namespace qg {

namespace {

using cf = std::complex<float>;

// a/b formed in double and rounded back.
cf cdiv(cf a, cf b)
{
    const std::complex<double> A(a), B(b);
    const double m = std::norm(B);
    const std::complex<double> q = A * std::conj(B) / m;
    return cf(float(q.real()), float(q.imag()));
}

float modulus(cf z)
{
    const double re = z.real(), im = z.imag();
    return float(std::sqrt(re * re + im * im));
}

constexpr int UNIT1 = 1;

}  // namespace

void WRITE_UNIT1_LINE(const std::string& line)
{
    // A unit 1 that is already open stays open after the line; otherwise the fallback file is
    // opened and closed again for this one line. Write errors are swallowed, so a failed message
    // does not stop the analysis.
    try {
        if (recio::opened(UNIT1)) {
            recio::write(UNIT1, "(A)", line);
            return;
        }
        recio::OpenOptions o;
        o.status = recio::Status::Unknown;
        o.access = recio::Access::Append;
        std::error_code ec;
        const std::string path = (std::filesystem::temp_directory_path(ec) / "fort.1").string();
        if (ec || !recio::try_open(UNIT1, path, o).ok()) return;
        recio::write(UNIT1, "(A)", line);
        recio::close(UNIT1);
    } catch (const recio::Error&) {
        (void)recio::try_close(UNIT1);
    }
}

void SMOOTH_SPECTRUM_BAND(const int& n, Vec1<float> S, const float& df, const float& b)
{
    if (n < 2 || !(b > 0.0f) || !(df > 0.0f)) return;
    const float v = (1.854305f / b) * df;
    const float T = 1.0f / df;
    const double reach = std::floor(2.0 / double(v));
    // The negated test also stops an infinite or undefined reach, which must not be converted to
    // int.
    if (!(reach < 1e6)) return;   // a band so wide that the window has no end
    const int L = int(reach);
    if (v >= 0.5f) WRITE_UNIT1_LINE("BAND WIDTH IS TOO SHALLOW.");
    std::vector<double> W(static_cast<std::size_t>(L) + 1), P(static_cast<std::size_t>(n)), work1, work2;
    const std::size_t padded = std::size_t(n) + 4 * std::size_t(L);
    work1.resize(padded);
    work2.resize(padded);
    // The weight is 0.75·v·(sin q/q)⁴ with q = l·v·π/2, which first falls to zero at l = 2/v;
    // hence the cut at L. With b = 1 and df = 0.05, v is 0.0927 and L is 21.
    const float W0 = 0.75f * v, theta = 1.570796f * v;
    W[0] = W0;
    for (int l = 1; l <= L; ++l) {
        const float q = std::sin(float(l) * theta) / (float(l) * theta);
        W[std::size_t(l)] = double(W0 * q * q * q * q);
    }
    // Interior points stand for both signs of frequency and count twice, the two ends once. The
    // way back undoes the same factors: an interior S = 3 with T = 2 gives P = 9, then √(9 · 0.5 ·
    // 2) = 3.
    P[0] = double(S(1) * S(1) / T);
    for (int k = 2; k <= n - 1; ++k) P[std::size_t(k - 1)] = double(2.0f * S(k) * S(k) / T);
    P[std::size_t(n - 1)] = double(S(n) * S(n) / T);
    num::PARZEN_CONVOLVE(n, L, Vec1<const double>(W), Vec1<double>(P), Vec1<double>(work1), Vec1<double>(work2));
    S(1) = float(std::sqrt(std::max(P[0], 0.0) * T));
    for (int k = 2; k <= n - 1; ++k) S(k) = float(std::sqrt(std::max(P[std::size_t(k - 1)], 0.0) * (0.5 * T)));
    S(n) = float(std::sqrt(std::max(P[std::size_t(n - 1)], 0.0) * T));
}

void TRANSFER_AT_FREQUENCY(const float& omega, const SoilAnalysisControl& control, const int& n,
                           const SoilLayerRecord* layers, cf& tf, cf* strain)
{
    const int m = control.targetLayer;
    if (n < 1 || n > SOIL_MAX_LAYERS || m < 1 || m > n || !(omega > 0.0f)) {
        tf = cf(0.0f, 0.0f);
        for (int k = 0; k < std::clamp(n, 0, SOIL_MAX_LAYERS); ++k) strain[k] = cf(0.0f, 0.0f);
        return;
    }
    std::array<cf, SOIL_MAX_LAYERS> Gs{}, p{}, a{}, E{}, F{};
    const cf i(0.0f, 1.0f);
    for (int k = 0; k < n; ++k) {
        const SoilLayerRecord& l = layers[k];
        // The α term falls with frequency: α = 0.5 and β = 0.02 give h = 0.07 at ω = 10 and 0.025
        // at ω = 100. It enters the complex modulus as G·(1 + 2ih), and the division is one reason
        // ω = 0 is refused above.
        const float h = l.alpha / omega + l.beta;
        Gs[std::size_t(k)] = cf(l.G, 2.0f * h * l.G);
        p[std::size_t(k)] = i * std::sqrt(cdiv(cf(l.rho, 0.0f), Gs[std::size_t(k)]));
    }
    for (int k = 0; k < n - 1; ++k) {
        const std::size_t s = std::size_t(k);
        // Impedance ratio of this layer to the one below. At 1, as between equal layers, the mixed
        // terms of the recursion vanish and nothing is reflected.
        a[s] = cdiv(cdiv(Gs[s], Gs[s + 1]) * p[s], p[s + 1]);
    }
    // E and F are the upgoing and downgoing wave amplitudes at the top of each layer. They are
    // equal at the surface because it is free of stress, and their common size cancels in the
    // quotients by R.
    E[0] = F[0] = cf(1.0f, 0.0f);
    const cf one(1.0f, 0.0f);
    for (int k = 0; k < n - 1; ++k) {
        const std::size_t s = std::size_t(k);
        const cf e = std::exp((layers[k].H * omega) * p[s]);
        const cf up = E[s] * e, down = cdiv(F[s], e);
        E[s + 1] = ((one + a[s]) * up + (one - a[s]) * down) / 2.0f;
        F[s + 1] = ((one - a[s]) * up + (one + a[s]) * down) / 2.0f;
    }
    const std::size_t t = std::size_t(m - 1), b = std::size_t(n - 1);
    cf R, top;
    // An outcrop motion is 2E, since the downgoing wave there equals the upgoing one; a motion
    // within the column is E + F. The inverse direction takes the surface as reference. With a
    // single layer E = F = 1, so tf is 1 in each case.
    if (control.direction == 0) {
        R = control.baseBoundary == 0 ? 2.0f * E[b] : E[b] + F[b];
        top = E[t] + F[t];
    } else {
        R = E[0] + F[0];
        top = control.baseBoundary == 0 ? 2.0f * E[t] : E[t] + F[t];
    }
    tf = cdiv(top, R);
    for (int k = 0; k < n; ++k) {
        const std::size_t s = std::size_t(k);
        // Half the thickness takes both waves to mid-depth. Strain is the depth derivative of
        // displacement, and displacement is −acceleration/ω², which leaves the factor −p/ω.
        // Accelerations in gal with lengths in m make the value percent directly.
        const cf half = std::exp(((layers[k].H * omega) * p[s]) / 2.0f);
        const cf D = E[s] * half - cdiv(F[s], half);
        strain[k] = -cdiv(cdiv(p[s], cf(omega, 0.0f)) * D, R);
    }
}

namespace {

// The shared frame of the three transfer-function routines; `table`
// returns the layer table of frequency k.
template <class Table>
void transfer_frame(const SoilAnalysisControl& control, int n, int NF, cf* accTF, cf* strainTF, Table table)
{
    if (NF < 1) return;
    // At zero frequency the column moves as a rigid body: unit transfer, no strain.
    accTF[0] = cf(1.0f, 0.0f);
    for (int j = 0; j < n; ++j) strainTF[std::size_t(j) * std::size_t(NF)] = cf(0.0f, 0.0f);
    float omega = 0.0f;
    std::array<cf, SOIL_MAX_LAYERS> strain{};
    for (int k = 2; k <= NF; ++k) {
        omega = omega + control.dw;
        const SoilLayerRecord* layers = table(k);
        TRANSFER_AT_FREQUENCY(omega, control, n, layers, accTF[k - 1], strain.data());
        for (int j = 0; j < std::min(n, SOIL_MAX_LAYERS); ++j)
            strainTF[std::size_t(j) * std::size_t(NF) + std::size_t(k - 1)] = strain[std::size_t(j)];
    }
}

// The modulus and damping of layer j from its effective strain gamma.
// The layer's properties at its effective strain: C·γmax of the last pass,
// times the strain ratio of the frequency when one is given (FDEL).
void update_layer(int j, float maxStrain, const float* ratio, const SoilNonlinearModel& model,
                  const SoilLayerRecord& given, SoilLayerRecord& copy)
{
    const std::size_t s = std::size_t(j);
    // A layer of any other kind keeps its given properties. In both branches α stays as given.
    if (model.kind[s] == SOIL_MODEL_CURVE) {
        float x = 0.0f;
        EFFECTIVE_STRAIN(1, maxStrain, model.C, x, ratio);
        // The reduction starts from the given modulus at each pass and does not accumulate: with G
        // = 80000 and a curve value of 0.5 the result is 40000, however many passes have run.
        float G = given.G, h = copy.beta;
        CURVE_LAYER_PROPERTIES(x, model.curve[s], G, h);
        copy.G = G;
        copy.beta = h;
    } else if (model.kind[s] == SOIL_MODEL_HYPERBOLIC) {
        float gamma = 0.0f, G = 0.0f, h = 0.0f;
        // The strain itself, not its logarithm, goes into this model. At gamma = γr the modulus is
        // halved, and hmax = 0.2 gives h = 0.1.
        EFFECTIVE_STRAIN(0, maxStrain, model.C, gamma, ratio);
        HYPERBOLIC_LAYER_PROPERTIES(gamma, given.G, model.hmax[s], model.gammaR[s], G, h);
        copy.G = G;
        copy.beta = h;
    }
}

}  // namespace

void LINEAR_TRANSFER_FUNCTIONS(const SoilAnalysisControl& control, const int& n, const SoilLayerRecord* layers,
                               const int& NF, cf* accTF, cf* strainTF)
{
    transfer_frame(control, n, NF, accTF, strainTF, [&](int) { return layers; });
}

void SHAKE_TRANSFER_FUNCTIONS(const SoilAnalysisControl& control, const int& n, const SoilLayerRecord* layers,
                              const float* maxStrain, const SoilNonlinearModel& model, const int& NF, cf* accTF,
                              cf* strainTF)
{
    std::array<SoilLayerRecord, SOIL_MAX_LAYERS> copy{};
    const int count = std::clamp(n, 0, SOIL_MAX_LAYERS);
    for (int j = 0; j < count; ++j) {
        copy[std::size_t(j)] = layers[j];
        update_layer(j, maxStrain[j], nullptr, model, layers[j], copy[std::size_t(j)]);
    }
    transfer_frame(control, n, NF, accTF, strainTF, [&](int) { return copy.data(); });
}

void FDEL_STRAIN_RATIO(const int& n, const int& NF, const cf* strain, const float& df, const float& bandWidth,
                       float* ratio)
{
    for (int j = 0; j < n; ++j) {
        float* r = ratio + std::size_t(j) * std::size_t(NF);
        const cf* s = strain + std::size_t(j) * std::size_t(NF);
        for (int k = 0; k < NF; ++k) r[k] = modulus(s[k]);
        SMOOTH_SPECTRUM_BAND(NF, Vec1<float>(r, std::size_t(NF)), df, bandWidth);
        // Smoothed amplitudes 0.02, 0.08 and 0.04 become 0.25, 1 and 0.5, so the strongest
        // frequency takes the full effective strain and the others less.
        float m = -std::numeric_limits<float>::infinity();
        for (int k = 0; k < NF; ++k) m = std::max(m, r[k]);
        // A layer strained nowhere keeps its effective strain (ratio 1).
        for (int k = 0; k < NF; ++k) r[k] = m > 0.0f ? r[k] / m : 1.0f;
    }
}

void FDEL_TRANSFER_FUNCTIONS(const SoilAnalysisControl& control, const int& n, const SoilLayerRecord* layers,
                             const float* maxStrain, const SoilNonlinearModel& model, const int& NF,
                             const float* ratio, cf* accTF, cf* strainTF)
{
    std::array<SoilLayerRecord, SOIL_MAX_LAYERS> copy{};
    const int count = std::clamp(n, 0, SOIL_MAX_LAYERS);
    transfer_frame(control, n, NF, accTF, strainTF, [&](int k) {
        for (int j = 0; j < count; ++j) {
            // Each frequency starts again from the given layer, because the table still holds the
            // values of the frequency before.
            copy[std::size_t(j)] = layers[j];
            const float* r = ratio + std::size_t(j) * std::size_t(NF) + std::size_t(k - 1);
            update_layer(j, maxStrain[j], r, model, layers[j], copy[std::size_t(j)]);
        }
        return copy.data();
    });
}

void SOIL_FFT_SIZE(const int& N, int& NFFT, int& NF)
{
    // N = 600 gives NFFT = 1024 and NF = 513, the points from zero to half the sampling frequency.
    // The cap at 2³⁰ keeps the doubling from overflowing int.
    NFFT = 512;
    while (NFFT < N && NFFT < (1 << 30)) NFFT *= 2;
    NF = NFFT / 2 + 1;
}

void SOIL_FREQUENCY_STEP(const float& dt, const int& NFFT, float& dw)
{
    dw = 6.283185f / dt / float(NFFT);
}

void COPY_REAL_VECTOR(const int& n, const float* source, float* destination)
{
    for (int i = 0; i < n; ++i) destination[i] = source[i];
}

void SOIL_INPUT_SPECTRUM(const int& N, const float* wave, const int& NFFT, cf* spectrum)
{
    for (int k = 0; k < NFFT; ++k) spectrum[k] = cf(0.0f, 0.0f);
    // The division by NFFT is made here so that the inverse transform in synthesise needs no
    // scaling. Samples past NFFT are dropped.
    for (int j = 0; j < std::min(N, NFFT); ++j) spectrum[j] = cf(wave[j] / float(NFFT), 0.0f);
    num::FFT_RADIX2(NFFT, Vec1<cf>(spectrum, std::size_t(NFFT)), -1);
}

namespace {

// The analysis' arrays from the first call to the release.
struct SoilWork {
    std::vector<cf> base;      // C_orgnl_data_frr_cff
    // Holds transfer functions only until the synthesis multiplies them in place by the wave's
    // spectrum; between calls it holds strain spectra.
    std::vector<cf> strain;    // C_strain_transfer_function
    std::vector<cf> acc;       // C_acc_transfer_function
    std::vector<float> ratio;  // frr_strain_ratio
    std::vector<cf> full;      // one synthesis
};

SoilWork& work()
{
    static SoilWork w;
    return w;
}

// Hermitian extension of S(1..NF) to NFFT values, the unscaled inverse
// transform, the real parts into history; returns their largest magnitude.
float synthesise(const cf* S, int NF, int NFFT, std::vector<cf>& Z, float* history)
{
    for (int k = 0; k < NFFT; ++k) Z[std::size_t(k)] = cf(0.0f, 0.0f);
    for (int k = 1; k <= std::min(NF, NFFT); ++k) Z[std::size_t(k - 1)] = S[k - 1];
    // With NFFT = 8 and NF = 5, points 2, 3 and 4 are mirrored to 8, 7 and 6, while 1 and 5 have
    // no partner. The fill relies on NF = NFFT/2 + 1.
    for (int k = 2; k <= NF - 1; ++k) Z[std::size_t(NFFT + 1 - k)] = std::conj(S[k - 1]);
    num::FFT_RADIX2(NFFT, Vec1<cf>(Z), 1);
    float peak = 0.0f;
    for (int i = 0; i < NFFT; ++i) {
        history[i] = Z[std::size_t(i)].real();
        peak = std::max(peak, std::fabs(history[i]));
    }
    return peak;
}

bool allocate(std::vector<cf>& v, std::size_t n, const char* name)
{
    try {
        v.assign(n, cf(0.0f, 0.0f));
        return true;
    } catch (const std::exception&) {   // bad_alloc, length_error
        WRITE_UNIT1_LINE(std::string("FAILURE ") + name + " ALLOCATE.");
        return false;
    }
}

}  // namespace

void SOIL_RESPONSE(SoilAnalysisControl& control, const int& layerCount, const SoilLayerRecord* layers,
                   const int& N, const float* wave, const SoilNonlinearModel& model, const int& NF, float* tfAmp,
                   float* specAmp, const int& NFFT, float* history, float& peak, float* maxStrain, int& status)
{
    status = SOIL_DONE;
    SoilWork& w = work();
    if (control.stage == SOIL_RELEASE) {
        w = SoilWork{};
        return;
    }
    const int n = std::clamp(layerCount, 0, SOIL_MAX_LAYERS);
    const std::size_t cells = std::size_t(std::max(NF, 0)) * std::size_t(n);
    if (control.stage == SOIL_FIRST_CALL) {
        w = SoilWork{};
        bool ok = allocate(w.base, std::size_t(std::max(NFFT, 0)), "C_orgnl_data_frr_cff") &&
                  allocate(w.strain, cells, "C_strain_transfer_function") &&
                  allocate(w.acc, std::size_t(std::max(NF, 0)), "C_acc_transfer_function");
        if (ok && control.method == SOIL_FDEL) {
            try {
                w.ratio.assign(cells, 0.0f);
            } catch (const std::exception&) {
                WRITE_UNIT1_LINE("FAILURE frr_strain_ratio ALLOCATE.");
                ok = false;
            }
        }
        ok = ok && allocate(w.full, std::size_t(std::max(NFFT, 0)), "C_orgnl_data_frr_cff");
        if (!ok) {
            w = SoilWork{};
            status = SOIL_NO_MEMORY;
            return;
        }
        SOIL_INPUT_SPECTRUM(N, wave, NFFT, w.base.data());
        LINEAR_TRANSFER_FUNCTIONS(control, n, layers, NF, w.acc.data(), w.strain.data());
        // The stage moves on before the synthesis below, which still runs in this call. Nothing
        // here ends the equivalent passes; the caller sets the release stage.
        control.stage = control.method == SOIL_LINEAR ? SOIL_RELEASE : SOIL_EQUIVALENT_PASS;
    } else {
        if (w.base.size() != std::size_t(std::max(NFFT, 0)) || w.strain.size() != cells) {
            status = SOIL_NO_MEMORY;   // no first call made, or another grid
            return;
        }
        if (control.method == SOIL_SHAKE) {
            SHAKE_TRANSFER_FUNCTIONS(control, n, layers, maxStrain, model, NF, w.acc.data(), w.strain.data());
        } else if (control.method == SOIL_FDEL) {
            // The ratios must be taken first, while the array still has the strain spectra of the
            // last call, since the next routine overwrites it.
            FDEL_STRAIN_RATIO(n, NF, w.strain.data(), control.df, model.bandWidth, w.ratio.data());
            FDEL_TRANSFER_FUNCTIONS(control, n, layers, maxStrain, model, NF, w.ratio.data(), w.acc.data(),
                                    w.strain.data());
        }
    }
    // Synthesis: each layer's strain history (its maximum kept), then the
    // acceleration at the top of the target layer.
    for (int j = 0; j < n; ++j) {
        // history serves as scratch for each strain synthesis, so the acceleration must be
        // synthesised last. maxStrain, which the passes above read, is replaced here for the next
        // one.
        cf* T = w.strain.data() + std::size_t(j) * std::size_t(NF);
        for (int k = 0; k < NF; ++k) T[k] = w.base[std::size_t(k)] * T[k];
        maxStrain[j] = synthesise(T, NF, NFFT, w.full, history);
    }
    std::vector<cf> R(std::size_t(std::max(NF, 0)));
    for (int k = 0; k < NF; ++k) {
        tfAmp[k] = modulus(w.acc[std::size_t(k)]);
        R[std::size_t(k)] = w.base[std::size_t(k)] * w.acc[std::size_t(k)];
        specAmp[k] = modulus(R[std::size_t(k)]);
    }
    peak = synthesise(R.data(), NF, NFFT, w.full, history);
}

void SOIL_CONVERGENCE_CHECK(const int& iteration, int& converged, const int& n, const float* newValues,
                            float* oldValues, const float& threshold, float& error)
{
    if (iteration == 1) {
        converged = 0;
        error = 0.0f;
        for (int i = 0; i < n; ++i) oldValues[i] = newValues[i];
        return;
    }
    // The error is a sum over the values, not a mean: old 0.10 and 0.20 against new 0.11 and 0.19
    // give 0.1 + 0.05 = 0.15. On convergence oldValues keeps the previous pass.
    error = 0.0f;
    for (int i = 0; i < n; ++i)
        if (oldValues[i] != 0.0f) error += std::fabs(oldValues[i] - newValues[i]) / oldValues[i];
    if (threshold >= error) {
        converged = 1;
        return;
    }
    converged = 0;
    for (int i = 0; i < n; ++i) oldValues[i] = newValues[i];
}

}  // namespace qg

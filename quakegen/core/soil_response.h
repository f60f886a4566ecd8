// quakegen/core/soil_response.h, namespace qg
// The site response of a horizontally layered soil column to a base wave:
// vertically travelling shear waves by multiple reflection with complex
// moduli, in the frequency domain, linear or with equivalent linearisation
// of the strain-dependent layers (one effective strain per layer, SHAKE
// type, or one per layer and frequency from the smoothed strain spectrum,
// FDEL type), and the band smoothing the latter uses. Single precision,
// complex quotients in double; accelerations in gal, lengths in m, strains
// in percent. Layer 1 is at the surface, the last layer is the base.
#pragma once

#include <array>
#include <complex>
#include <string>

#include "platform/num/array.h"
#include "quakegen/core/soil_curves.h"

namespace qg {

inline constexpr int SOIL_MAX_LAYERS = 15;

// SoilAnalysisStage and SoilMethod.
enum SoilAnalysisStage : int { SOIL_FIRST_CALL = 0, SOIL_EQUIVALENT_PASS = 1, SOIL_RELEASE = 2 };
enum SoilMethod : int { SOIL_LINEAR = 0, SOIL_SHAKE = 1, SOIL_FDEL = 2 };
// SoilModelKind.
enum SoilModelKind : int { SOIL_MODEL_NONE = 0, SOIL_MODEL_CURVE = 1, SOIL_MODEL_HYPERBOLIC = 2 };

// The status SOIL_RESPONSE reports besides its stage.
inline constexpr int SOIL_DONE = 0;
inline constexpr int SOIL_NO_MEMORY = -1;

struct SoilAnalysisControl {
    int stage = SOIL_FIRST_CALL;
    int method = SOIL_LINEAR;
    int baseBoundary = 0;   // 0 outcrop, other within
    int direction = 0;      // 0 forward, other inverse
    int N = 0;
    float dt = 0.0f;
    int NFFT = 0;
    int NF = 0;
    float df = 0.0f;        // Hz
    float dw = 0.0f;        // rad/s
    int layerCount = 0;
    int targetLayer = 1;
};

struct SoilLayerRecord {
    float H = 0.0f;         // thickness [m]
    float rho = 0.0f;       // density
    float G = 0.0f;         // shear modulus
    float alpha = 0.0f;     // scattering damping [1/s]
    float beta = 0.0f;      // material damping ratio
};

struct SoilNonlinearModel {
    float C = 0.65f;                 // effective-strain coefficient
    float bandWidth = 1.0f;          // FDEL smoothing band [Hz]
    int curveLayers = 0, hyperbolicLayers = 0;   // not read by the analysis
    std::array<int, SOIL_MAX_LAYERS> kind{};     // SoilModelKind per layer
    std::array<SoilCurveTable, SOIL_MAX_LAYERS> curve{};
    std::array<float, SOIL_MAX_LAYERS> hmax{}, gammaR{};
};

// SMOOTH_SPECTRUM_BAND  Smooths the amplitudes S(1..n) (step df [Hz]) with
// the Parzen window of band b [Hz] through the one-sided power spectrum;
// what the window spreads below zero frequency or beyond the last point is
// folded back into the spectrum (the end values are not counted twice).
// A band too narrow for the step writes "BAND WIDTH IS TOO SHALLOW." to
// unit 1 and smooths with the short window. n < 2, b <= 0 or df <= 0
// leave S unchanged.
void SMOOTH_SPECTRUM_BAND(const int& n, Vec1<float> S, const float& df, const float& b);

// TRANSFER_AT_FREQUENCY  At ω > 0: tf = the acceleration transfer value
// between the reference motion and the top of the target layer (as the
// control's base boundary and direction select), strain(1..n) the strain
// at mid-depth of each layer per unit reference acceleration. n in 1..15;
// other n, a target outside 1..n or ω <= 0 give tf = 0 and zero strains.
void TRANSFER_AT_FREQUENCY(const float& omega, const SoilAnalysisControl& control, const int& n,
                           const SoilLayerRecord* layers, std::complex<float>& tf,
                           std::complex<float>* strain);

// The transfer functions of one pass over k = 1..NF (ω = (k − 1)·dω,
// accumulated): accTF(NF) and strainTF(NF × n, layer j at (j − 1)·NF + k).
void LINEAR_TRANSFER_FUNCTIONS(const SoilAnalysisControl& control, const int& n, const SoilLayerRecord* layers,
                               const int& NF, std::complex<float>* accTF, std::complex<float>* strainTF);
void SHAKE_TRANSFER_FUNCTIONS(const SoilAnalysisControl& control, const int& n, const SoilLayerRecord* layers,
                              const float* maxStrain, const SoilNonlinearModel& model, const int& NF,
                              std::complex<float>* accTF, std::complex<float>* strainTF);
// FDEL_STRAIN_RATIO  ratio(·, j) = the smoothed |S(·, j)| over its largest
// value (1 everywhere when that is 0: a wave of zeros strains nothing).
void FDEL_STRAIN_RATIO(const int& n, const int& NF, const std::complex<float>* strain, const float& df,
                       const float& bandWidth, float* ratio);
void FDEL_TRANSFER_FUNCTIONS(const SoilAnalysisControl& control, const int& n, const SoilLayerRecord* layers,
                             const float* maxStrain, const SoilNonlinearModel& model, const int& NF,
                             const float* ratio, std::complex<float>* accTF, std::complex<float>* strainTF);

// SOIL_FFT_SIZE  NFFT = the smallest power of two from 512 not below N.
void SOIL_FFT_SIZE(const int& N, int& NFFT, int& NF);
// SOIL_FREQUENCY_STEP  dω = 2π/dt/NFFT.
void SOIL_FREQUENCY_STEP(const float& dt, const int& NFFT, float& dw);
void COPY_REAL_VECTOR(const int& n, const float* source, float* destination);
// SOIL_INPUT_SPECTRUM  spectrum(1..NFFT) = the forward transform of
// wave(1..N)/NFFT, zero-padded.
void SOIL_INPUT_SPECTRUM(const int& N, const float* wave, const int& NFFT, std::complex<float>* spectrum);

// SOIL_RESPONSE  One call of the analysis, by control.stage: 0 the linear
// pass (then stage 2 for the linear method, 1 for the others), 1 one
// equivalent-linear pass, 2 the release. A computing call leaves tfAmp,
// specAmp (NF), history (NFFT), peak and maxStrain (layer count).
// status  out  SOIL_DONE, or SOIL_NO_MEMORY when the work arrays could not
//              be had at the first call (a line on unit 1 names the array;
//              the stage stays 0 and no output is touched).
void SOIL_RESPONSE(SoilAnalysisControl& control, const int& layerCount, const SoilLayerRecord* layers,
                   const int& N, const float* wave, const SoilNonlinearModel& model, const int& NF, float* tfAmp,
                   float* specAmp, const int& NFFT, float* history, float& peak, float* maxStrain, int& status);

// SOIL_CONVERGENCE_CHECK  error = Σ |old − new|/old over old ≠ 0; converged
// (1) when threshold >= error, else 0 and old = new. Iteration 1 only
// copies.
void SOIL_CONVERGENCE_CHECK(const int& iteration, int& converged, const int& n, const float* newValues,
                            float* oldValues, const float& threshold, float& error);

// A line for unit 1: the file opened on it, else "fort.1" in the
// temporary folder (appended).
void WRITE_UNIT1_LINE(const std::string& line);

}  // namespace qg

// quakegen/app/logic/soil_analysis.cpp, namespace qg::app
#include "quakegen/app/logic/soil_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace qg::app {

// The placeholders of both messages are filled by one call in RunSoilAnalysis with the pass count,
// the threshold and the error, so their order and types must stay alike.
const char* const MSG_SOIL_CONVERGED = "収束：反復回数 = %d   誤差閾値　=%f 現在誤差 =%f";
const char* const MSG_SOIL_NOT_CONVERGED = "エラー：未収束　反復回数 = %d　誤差閾値　=%f 現在誤差 =%f";

const char* const MSG_SOIL_LAYER_COUNT = "Error! Please input 'number of layer' greater than 2 and smaller than 15";

namespace {

std::string numbered(const char* format, int k)
{
    // The format must hold exactly one %d. A text longer than 159 bytes would be cut, not overrun
    // the buffer.
    char b[160];
    std::snprintf(b, sizeof b, format, k);
    return b;
}

}  // namespace

SoilStructureInput soil_dialog_defaults()
{
    SoilStructureInput in;
    // All layers are reset first, so those beyond the four filled below hold the record's own
    // defaults.
    for (SoilLayerFileRecord& l : in.layers) l = SoilLayerFileRecord{};
    const float depth[] = {3.8f, 7.0f, 10.9f, 21.8f}, vs[] = {88.5f, 130.5f, 173.8f, 501.3f},
                gamma[] = {15.0f, 16.7f, 18.5f, 19.5f};
    for (int k = 0; k < 4; ++k) {
        SoilLayerFileRecord& l = in.layers[std::size_t(k)];
        l.depth = depth[k];
        l.Vs = vs[k];
        l.unitWeight = gamma[k];
        l.alpha = 2.0f;
        l.beta = 0.02f;
    }
    return in;
}

// Returns the message for the first fault found, or an empty text when the input can be used.
// ApplySoilData does not repeat these checks and indexes by the layer count, so this must be
// passed first.
std::string soil_input_refusal(const SoilStructureInput& in)
{
    const int n = in.layerCount;
    // The count is tested before anything else because the checks below index layers n - 2 and n -
    // 1.
    if (n < 2 || n > SOIL_MAX_LAYERS) return MSG_SOIL_LAYER_COUNT;
    float above = in.surfaceDepth;
    for (int j = 2; j <= n; ++j) {
        const float d = in.layers[std::size_t(j - 2)].depth;
        // Each depth is the bottom of its layer and must exceed the one above, the first the
        // surface depth. Written as a negated comparison, the test also refuses a NaN. The bottom
        // layer's own depth is not looked at.
        if (!(d > above))
            return numbered("Error!：Please input the ' %d th depth ' value greater than upper-layer depth.", j);
        above = d;
    }
    // The bottom layer is a half-space a tenth of its top depth thick: that
    // depth must lie below the surface of the ground.
    if (!(in.layers[std::size_t(n - 2)].depth > 0.0f))
        return numbered("Error!：Please input the ' %d th depth ' value greater than upper-layer depth.", n);
    for (int k = 1; k <= n; ++k) {
        const SoilLayerFileRecord& l = in.layers[std::size_t(k - 1)];
        // A layer without stiffness or mass (or with a value that is no
        // number) has no wave speed: the response would divide by zero.
        if (!(l.Vs > 0)) return numbered("Error!：Please input non-negative ' %d th shear-velocity' value.", k);
        if (!(l.unitWeight > 0)) return numbered("Error!：Please input non-negative ' %d th unit-weight' value.", k);
        if (!(l.beta >= 0) || !std::isfinite(l.alpha) || !std::isfinite(l.Vs) || !std::isfinite(l.unitWeight) ||
            !std::isfinite(l.beta))
            return numbered("Error!：Please input non-negative ' %d th material-damping' value.", k);
        if (l.curveKind == CURVE_HYPERBOLIC) {
            if (!(l.gammaR >= 0) || !std::isfinite(l.gammaR))
                return numbered("Error!：Please input non-negative ' %d th reference-strain' value.", k);
            if (!(l.hmax >= 0) || !std::isfinite(l.hmax))
                return numbered("Error!：Please input non-negative ' %d th max-material-damp.", k);
        }
    }
    // The response is wanted at the top of a layer above the base, and an
    // Akima curve needs three points: what is shown is what is used.
    if (in.targetLayer < 0 || in.targetLayer > n - 2)
        return numbered("Error! Please choose a target layer from No. 1 to No. %d.", n - 1);
    // Curves matter only to the methods other than the linear one, as only for those does
    // ApplySoilData copy them.
    if (in.method != SOIL_LINEAR)
        for (int k = 1; k <= n; ++k)
            if (in.modelKind[std::size_t(k - 1)] == SOIL_MODEL_CURVE && in.layers[std::size_t(k - 1)].curve.n < 3)
                return numbered("Error! The ' %d th soil curve' needs at least three points.", k);
    return {};
}

const char* ApplySoilData(QuakegenState& s, const SoilStructureInput& in)
{
    // The new records are built in a copy and moved into the state at the end, so a failed
    // allocation of the arrays below returns with the state as it was.
    SoilRecords r = s.soil;
    const int n = in.layerCount;
    int NFFT = 0, NF = 0;
    SOIL_FFT_SIZE(s.params.NN, NFFT, NF);
    float dw = 0.0f;
    SOIL_FREQUENCY_STEP(s.display.dt, NFFT, dw);
    try {
        r.TargetLayerWave.assign(std::size_t(NFFT), 0.0f);
        for (auto* a : {&r.LinearTfAmp, &r.LinearSpecAmp, &r.EqlinTfAmp, &r.EqlinSpecAmp}) a->assign(std::size_t(NF), 0.0f);
    } catch (const std::bad_alloc&) {
        return MSG_NO_MEMORY;
    }
    SoilAnalysisControl& c = r.control;
    c.stage = SOIL_FIRST_CALL;
    c.method = in.method;
    c.baseBoundary = in.baseBoundary;
    c.direction = in.direction;
    c.N = s.params.NN;
    c.dt = s.display.dt;
    c.NFFT = NFFT;
    c.NF = NF;
    // The constant is 1/(2π), turning the angular frequency step into one in Hz.
    c.df = dw * 0.15915494f;
    c.dw = dw;
    c.layerCount = n;
    // The analysis counts the target layer from 1, the input from 0.
    c.targetLayer = in.targetLayer + 1;
    r.layerCount = n;
    r.iterationLimit = in.iterationLimit;
    r.threshold = in.threshold;
    for (int k = 1; k <= n; ++k) {
        const SoilLayerFileRecord& l = in.layers[std::size_t(k - 1)];
        // A layer's top is the bottom of the layer above. With a surface depth of 0 and bottoms
        // 3.8 and 7.0, layer 2 starts at 3.8 and comes out 3.2 thick below.
        r.topDepth[std::size_t(k - 1)] = k == 1 ? in.surfaceDepth : in.layers[std::size_t(k - 2)].depth;
        r.unitWeight[std::size_t(k - 1)] = l.unitWeight;
        r.Vs[std::size_t(k - 1)] = l.Vs;
        r.alpha[std::size_t(k - 1)] = l.alpha;
        r.beta[std::size_t(k - 1)] = l.beta;
    }
    if (in.method != SOIL_LINEAR) {
        SoilNonlinearModel& m = r.model;
        // The model is cleared first because the loop only counts up its layer totals and fills
        // only the entries its kind needs.
        m = SoilNonlinearModel{};
        m.C = in.C;
        m.bandWidth = 1.0f;
        for (int k = 0; k < n; ++k) {
            const std::size_t i = std::size_t(k);
            m.kind[i] = in.modelKind[i];
            if (m.kind[i] == SOIL_MODEL_CURVE) {
                m.curve[i] = in.layers[i].curve;
                // The coefficients are worked out in the copied curve, so the caller's input stays
                // unchanged.
                SOIL_CURVE_COEFFICIENTS(m.curve[i]);
                ++m.curveLayers;
            } else if (m.kind[i] == SOIL_MODEL_HYPERBOLIC) {
                m.hmax[i] = in.layers[i].hmax;
                m.gammaR[i] = in.layers[i].gammaR;
                ++m.hyperbolicLayers;
            }
        }
    }
    // The bottom layer is a half-space: a nominal tenth of its top depth.
    for (int k = 1; k <= n; ++k) {
        const std::size_t i = std::size_t(k - 1);
        const float top = r.topDepth[i];
        // With four layers and a base top at 10.9, the base gets H = 1.09. The formula gives zero
        // thickness for a top at 0, which is why the input check demands a positive depth there.
        const float H = k < n ? r.topDepth[i + 1] - top : 0.1f * top;
        r.layers[i] = {H, r.unitWeight[i] / 9.80665f, r.unitWeight[i] / 9.8f * r.Vs[i] * r.Vs[i], r.alpha[i], r.beta[i]};
    }
    // This closes the list with the bottom of the base, 10.9 + 1.09 = 11.99 in the same example;
    // topDepth therefore holds one entry more than there are layers.
    r.topDepth[std::size_t(n)] = 1.1f * r.topDepth[std::size_t(n - 1)];
    s.soil = std::move(r);
    // Graphs 5 to 9 show soil results, which no longer belong to the data just set.
    for (int g = 5; g <= 9; ++g) s.graphValid[std::size_t(g)] = 0;
    s.soilPageShown = true;
    s.WorkflowStage = STAGE_SOIL_DATA_SET;
    return nullptr;
}

// Needs the records prepared by ApplySoilData. The returned text is empty after a linear run, and
// otherwise tells of convergence, its absence or a failure.
std::string RunSoilAnalysis(QuakegenState& s, const std::function<void()>& after_pass)
{
    SoilRecords& r = s.soil;
    SoilAnalysisControl& c = r.control;
    s.WorkflowStage = STAGE_SOIL_RUNNING;
    s.soilPageShown = true;
    r.lastMethod = c.method;
    r.lastTarget = c.targetLayer;
    const int n = r.layerCount;
    float peak = 0.0f;
    int status = SOIL_DONE;
    // Every pass starts from the same base wave and overwrites the target layer's wave, `peak` and
    // `status`; only the spectra and strains go where the caller says.
    const auto pass = [&](std::vector<float>& tf, std::vector<float>& spec, float* strain) {
        SOIL_RESPONSE(c, n, r.layers.data(), c.N, s.BaseWave.data(), r.model, c.NF, tf.data(), spec.data(), c.NFFT,
                      r.TargetLayerWave.data(), peak, strain, status);
    };
    pass(r.LinearTfAmp, r.LinearSpecAmp, r.LinearMaxStrain.data());
    if (status == SOIL_NO_MEMORY) {
        s.WorkflowStage = STAGE_SOIL_DATA_SET;
        return MSG_NO_MEMORY;
    }
    // The peak and the graph flags are set before the callback, so that it finds the state of the
    // pass just made. An empty callback is allowed.
    const auto shown = [&] {
        s.display.surfaceAmax = s.surfacePeak = peak;
        for (int g = 5; g <= 9; ++g) s.graphValid[std::size_t(g)] = 1;
        if (after_pass) after_pass();
    };
    shown();
    std::string message;
    if (c.method != SOIL_LINEAR) {
        // The strains of the linear pass are the first estimate for the iteration, so the linear
        // pass has to come first whatever the method.
        COPY_REAL_VECTOR(n, r.LinearMaxStrain.data(), r.EqlinMaxStrain.data());
        int counter = 0, converged = 0;
        float error = 0.0f;
        // The loop runs at least once, even with an iteration limit of 0, and otherwise ends at
        // convergence or when the counter reaches the limit.
        do {
            pass(r.EqlinTfAmp, r.EqlinSpecAmp, r.EqlinMaxStrain.data());
            shown();
            ++counter;
            converged = 0;
            SOIL_CONVERGENCE_CHECK(counter, converged, n, r.EqlinMaxStrain.data(), r.PreviousMaxStrain.data(),
                                   r.threshold, error);
        } while (converged != 1 && counter < r.iterationLimit);
        char b[200];
        std::snprintf(b, sizeof b, converged == 1 ? MSG_SOIL_CONVERGED : MSG_SOIL_NOT_CONVERGED, counter,
                      double(r.threshold), double(error));
        message = b;
        // The stage must be set before the closing pass below, which hands it to SOIL_RESPONSE in
        // the control record.
        c.stage = SOIL_RELEASE;
    }
    pass(r.EqlinTfAmp, r.EqlinSpecAmp, r.EqlinMaxStrain.data());
    // A response that left the reals is no site response: it is not shown
    // as converged, nor offered for the wave output.
    const auto finite = [](const std::vector<float>& v) {
        return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
    };
    if (!std::isfinite(peak) || !finite(r.TargetLayerWave) || !finite(r.LinearTfAmp) || !finite(r.EqlinTfAmp)) {
        // The wave is zeroed and the graph flags and peaks are withdrawn, because the passes above
        // had already published them. The stage falls back to data set, so a run can follow new
        // input.
        std::fill(r.TargetLayerWave.begin(), r.TargetLayerWave.end(), 0.0f);
        for (int g = 5; g <= 9; ++g) s.graphValid[std::size_t(g)] = 0;
        s.display.surfaceAmax = s.surfacePeak = 0.0f;
        s.WorkflowStage = STAGE_SOIL_DATA_SET;
        s.soilResultReady = false;
        return MSG_WAVE_NOT_FINITE;
    }
    s.display.surfaceAmax = s.surfacePeak = peak;
    // An iteration that stopped at its limit also ends here as done and ready; only the message
    // tells it from a converged one.
    s.WorkflowStage = STAGE_SOIL_DONE;
    s.soilResultReady = true;
    return message;
}

}  // namespace qg::app

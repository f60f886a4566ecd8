// The soil data and soil analysis steps: the layer records derived from the
// dialog's data, the checks of the data in their order, a column whose
// response at the base is the base motion itself, and the equivalent-
// linear iteration's message.
#include "quakegen/app/logic/soil_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qg;
using namespace qg::app;

namespace {

// A base wave present (stage 2): a decaying 2 Hz sine of 1024 samples.
QuakegenState with_wave()
{
    QuakegenState s;
    s.params.NN = 1024;
    s.display.dt = 0.01f;
    s.BaseWave.assign(1024, 0.0f);
    for (int k = 0; k < 1024; ++k) {
        const double t = 0.01 * k;
        s.BaseWave[std::size_t(k)] = float(100.0 * std::sin(2 * M_PI * 2.0 * t) * std::exp(-0.5 * t) * std::min(1.0, t));
    }
    s.WorkflowStage = STAGE_WAVE_EXISTS;
    s.waveReady = true;
    return s;
}

SoilStructureInput four_layers()
{
    SoilStructureInput in;
    const float depth[] = {3.8f, 7.0f, 10.9f, 21.8f}, vs[] = {88.5f, 130.5f, 173.8f, 501.3f},
                gamma[] = {15.0f, 16.7f, 18.5f, 19.6133f};
    for (int k = 0; k < 4; ++k) {
        SoilLayerFileRecord& l = in.layers[std::size_t(k)];
        l.depth = depth[k];
        l.Vs = vs[k];
        l.unitWeight = gamma[k];
        l.alpha = 2.0f;
        l.beta = 0.02f;
    }
    in.layers[3].Vs = 100.0f;
    return in;
}

}  // namespace

TEST(SoilData, LayerRecordsFromTheColumn)
{
    QuakegenState s = with_wave();
    ASSERT_EQ(ApplySoilData(s, four_layers()), nullptr);
    EXPECT_EQ(s.WorkflowStage, STAGE_SOIL_DATA_SET);
    const SoilRecords& r = s.soil;
    const float H[] = {3.8f, 3.2f, 3.9f, 1.09f};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(r.layers[std::size_t(k)].H, H[k], 1e-5f) << k;
    EXPECT_NEAR(r.topDepth[4], 11.99f, 1e-5f);
    EXPECT_NEAR(r.layers[3].rho, 2.0f, 1e-6f);
    EXPECT_NEAR(r.layers[3].G, 19.6133f / 9.8f * 10000.0f, 0.5f);
    EXPECT_FLOAT_EQ(r.layers[0].alpha, 2.0f);
    EXPECT_FLOAT_EQ(r.layers[0].beta, 0.02f);
    // 1024 samples: the smallest power of two from 512 not below them.
    EXPECT_EQ(r.control.NFFT, 1024);
    EXPECT_NEAR(r.control.dw, 2 * M_PI / 0.01 / 1024, 1e-4);
    EXPECT_NEAR(r.control.df, 1.0 / 0.01 / 1024, 1e-5);
    EXPECT_EQ(r.control.targetLayer, 1);   // radio "No. 1": the ground surface
}

TEST(SoilData, ChecksInTheirOrder)
{
    struct Case {
        const char* what;
        void (*change)(SoilStructureInput&);
        std::string message;
    };
    const Case cases[] = {
        {"defaults", [](SoilStructureInput&) {}, ""},
        {"one layer", [](SoilStructureInput& in) { in.layerCount = 1; },
         "Error! Please input 'number of layer' greater than 2 and smaller than 15"},
        {"sixteen", [](SoilStructureInput& in) { in.layerCount = 16; },
         "Error! Please input 'number of layer' greater than 2 and smaller than 15"},
        {"equal depths, three layers",
         [](SoilStructureInput& in) {
             in.layerCount = 3;
             in.layers[1].depth = 3.8f;
         },
         "Error!：Please input the ' 3 th depth ' value greater than upper-layer depth."},
        {"equal depths, two layers (last bottom not tested)",
         [](SoilStructureInput& in) {
             in.layerCount = 2;
             in.layers[1].depth = 3.8f;
         },
         ""},
        {"layer by layer: layer 2's β before layer 3's Vs",
         [](SoilStructureInput& in) {
             in.layers[2].Vs = -1;
             in.layers[1].beta = -1;
         },
         "Error!：Please input non-negative ' 2 th material-damping' value."},
        {"negative unit weight", [](SoilStructureInput& in) { in.layers[2].unitWeight = -1; },
         "Error!：Please input non-negative ' 3 th unit-weight' value."},
        {"hyperbolic γr", [](SoilStructureInput& in) {
             in.layers[0].curveKind = CURVE_HYPERBOLIC;
             in.layers[0].gammaR = -0.1f;
         },
         "Error!：Please input non-negative ' 1 th reference-strain' value."},
        {"target at the base", [](SoilStructureInput& in) { in.targetLayer = 3; },
         "Error! Please choose a target layer from No. 1 to No. 3."},
        {"two-point curve under SHAKE",
         [](SoilStructureInput& in) {
             in.method = SOIL_SHAKE;
             in.modelKind[1] = SOIL_MODEL_CURVE;
             in.layers[1].curve.n = 2;
         },
         "Error! The ' 2 th soil curve' needs at least three points."},
        {"two-point curve, linear", [](SoilStructureInput& in) {
             in.modelKind[1] = SOIL_MODEL_CURVE;
             in.layers[1].curve.n = 2;
         },
         ""},
        // A layer without stiffness or mass, or a value that is no number,
        // has no wave speed: its response would divide by zero.
        {"Vs 0", [](SoilStructureInput& in) { in.layers[1].Vs = 0; },
         "Error!：Please input non-negative ' 2 th shear-velocity' value."},
        {"unit weight 0", [](SoilStructureInput& in) { in.layers[2].unitWeight = 0; },
         "Error!：Please input non-negative ' 3 th unit-weight' value."},
        {"Vs of nan", [](SoilStructureInput& in) { in.layers[3].Vs = std::nanf(""); },
         "Error!：Please input non-negative ' 4 th shear-velocity' value."},
        {"α of inf", [](SoilStructureInput& in) { in.layers[0].alpha = INFINITY; },
         "Error!：Please input non-negative ' 1 th material-damping' value."},
        // The bottom layer's nominal thickness is a tenth of its top depth.
        {"the base layer above the ground surface",
         [](SoilStructureInput& in) {
             in.surfaceDepth = -30.0f;
             in.layers[0].depth = -20.0f;
             in.layers[1].depth = -10.0f;
             in.layers[2].depth = -1.0f;
         },
         "Error!：Please input the ' 4 th depth ' value greater than upper-layer depth."},
    };
    for (const Case& c : cases) {
        SoilStructureInput in = four_layers();
        c.change(in);
        EXPECT_EQ(soil_input_refusal(in), c.message) << c.what;
    }
}

// One layer over the base, the base boundary within and the response
// wanted at the top of the base: the transfer is exactly 1 at every
// frequency, so the wave there is the base wave.
TEST(SoilAnalysis, ResponseAtTheBaseWithinIsTheBaseWave)
{
    QuakegenState s = with_wave();
    SoilStructureInput in = four_layers();
    in.layerCount = 2;
    in.baseBoundary = 1;
    in.targetLayer = 1;   // layer 2, the base: past the dialog's check on purpose
    ASSERT_EQ(ApplySoilData(s, in), nullptr);
    int passes = 0;
    EXPECT_EQ(RunSoilAnalysis(s, [&] { ++passes; }), "");
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(s.WorkflowStage, STAGE_SOIL_DONE);
    EXPECT_TRUE(s.soilResultReady);
    float peak = 0.0f;
    for (int k = 0; k < 1024; ++k) {
        EXPECT_NEAR(s.soil.TargetLayerWave[std::size_t(k)], s.BaseWave[std::size_t(k)], 1e-3f) << k;
        peak = std::max(peak, std::fabs(s.BaseWave[std::size_t(k)]));
    }
    EXPECT_NEAR(s.surfacePeak, peak, 1e-3f * peak);
    EXPECT_FLOAT_EQ(s.display.surfaceAmax, s.surfacePeak);
    for (int g = 5; g <= 9; ++g) EXPECT_EQ(s.graphValid[std::size_t(g)], 1) << g;
}

TEST(SoilAnalysis, ShakeWithOnePassReportsNotConverged)
{
    QuakegenState s = with_wave();
    SoilStructureInput in = four_layers();
    in.method = SOIL_SHAKE;
    in.iterationLimit = 1;
    for (int k = 0; k < 3; ++k) {
        in.modelKind[std::size_t(k)] = SOIL_MODEL_HYPERBOLIC;
        in.layers[std::size_t(k)].gammaR = 0.1f;
        in.layers[std::size_t(k)].hmax = 0.2f;
    }
    ASSERT_EQ(soil_input_refusal(in), "");
    ASSERT_EQ(ApplySoilData(s, in), nullptr);
    int passes = 0;
    EXPECT_EQ(RunSoilAnalysis(s, [&] { ++passes; }),
              "エラー：未収束　反復回数 = 1　誤差閾値　=0.000100 現在誤差 =0.000000");
    EXPECT_EQ(passes, 2);   // the linear pass and one equivalent-linear pass
    EXPECT_EQ(s.WorkflowStage, STAGE_SOIL_DONE);
    EXPECT_EQ(s.soil.lastMethod, SOIL_SHAKE);
    // The strains soften the layers: an equivalent-linear result differs
    // from the linear one.
    EXPECT_NE(s.soil.EqlinMaxStrain[0], 0.0f);
}

// The output of the target layer's wave writes the site response, not the
// base wave; before any analysis it is refused.
TEST(SoilAnalysis, TargetLayerOutputIsTheSiteResponse)
{
    QuakegenState s = with_wave();
    OutputInput out;
    out.waveChoice = 1;
    out.outputCount = 1024;
    out.outputStep = 0.01f;
    std::vector<float> wave;
    EXPECT_NE(PrepareOutput(s, out, wave), nullptr);
    ASSERT_EQ(ApplySoilData(s, four_layers()), nullptr);
    RunSoilAnalysis(s);
    ASSERT_EQ(PrepareOutput(s, out, wave), nullptr);
    ASSERT_EQ(wave.size(), 1024u);
    bool differs = false;
    for (int k = 0; k < 1024; k += 7) {
        EXPECT_NEAR(wave[std::size_t(k)], s.soil.TargetLayerWave[std::size_t(k)], 1e-3f) << k;
        differs = differs || std::fabs(wave[std::size_t(k)] - s.BaseWave[std::size_t(k)]) > 1.0f;
    }
    EXPECT_TRUE(differs);
}

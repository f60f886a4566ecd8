// The soil structure dialog's decisions: the soil-type estimates of Vs and
// unit weight against the formulas written here, what each curve kind does
// to a layer (what the list shows is what the analysis uses), and a soil
// file's published curves reaching the analysis with their coefficients.
#include "quakegen/app/logic/soil_structure_input.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qg;
using namespace qg::app;

TEST(SoilStructureInput, EstimatesFromTheSoilType)
{
    SoilStructureInput in = soil_dialog_defaults();
    SoilLayerFileRecord& l = in.layers[1];
    l.depth = 5.0f;
    l.N = 10;
    l.soilType = 6;   // "沖積層・細砂"
    apply_soil_type(in, 2);
    const double fine_sand = 69.0 * std::pow(10.0, 0.17) * std::pow(5.0, 0.2) * 1.09;   // ≈ 153.49
    EXPECT_NEAR(l.Vs, fine_sand, 1e-4 * fine_sand);
    EXPECT_NEAR(l.Vs, 153.49, 0.01);
    EXPECT_EQ(l.unitWeight, 18.5f);
    l.soilType = 13;   // "洪積層・細砂"
    apply_soil_type(in, 2);
    EXPECT_NEAR(l.Vs, 1.3 * fine_sand, 1e-4 * fine_sand);
    l.N = 0;
    estimate_layer_vs(in, 2, false);
    EXPECT_EQ(l.Vs, 0.0f);
    l.soilType = 1;   // "特種土・腐植土": no N term
    apply_soil_type(in, 2);
    EXPECT_EQ(l.Vs, 95.67f);
    EXPECT_EQ(l.unitWeight, 13.0f);
    // No soil type: Vs and unit weight as typed.
    l.soilType = -1;
    l.Vs = 222.0f;
    l.unitWeight = 17.25f;
    apply_soil_type(in, 2);
    EXPECT_EQ(l.Vs, 222.0f);
    EXPECT_EQ(l.unitWeight, 17.25f);
    // Row 1's depth field refuses a depth of 0 and estimates nothing.
    in.layers[0].depth = 0.0f;
    in.layers[0].soilType = 6;
    in.layers[0].N = 10;
    EXPECT_STREQ(estimate_layer_vs(in, 1, true), "Error!：Please input non-negative value.");
    EXPECT_EQ(in.layers[0].Vs, 88.5f);
    EXPECT_EQ(estimate_layer_vs(in, 1, false), nullptr);
    EXPECT_EQ(in.layers[0].Vs, 0.0f);   // the N field's estimate at depth 0
}

TEST(SoilStructureInput, CurveKindsSetTheLayersModel)
{
    struct Case { int kind; int model; bool dialog; int n; float x1; };
    const Case cases[] = {
        {0, SOIL_MODEL_NONE, false, 0, 0.0f},
        {1, SOIL_MODEL_CURVE, false, 9, -4.0f},
        {2, SOIL_MODEL_CURVE, false, 9, -4.0f},
        {3, SOIL_MODEL_CURVE, false, 9, -3.0f},
        {4, SOIL_MODEL_CURVE, false, 9, -3.0f},
        {5, SOIL_MODEL_HYPERBOLIC, false, 0, 0.0f},
        {6, SOIL_MODEL_CURVE, true, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SoilStructureInput in = soil_dialog_defaults();
        in.layers[2].curveKind = c.kind;
        EXPECT_EQ(apply_curve_kind(in, 3), c.dialog);
        EXPECT_EQ(in.modelKind[2], c.model);
        EXPECT_EQ(in.layers[2].curve.n, c.n);
        EXPECT_EQ(in.layers[2].curve.x[0], c.x1);
    }
    // None chosen: nothing changes.
    SoilStructureInput in = soil_dialog_defaults();
    in.modelKind[0] = SOIL_MODEL_HYPERBOLIC;
    EXPECT_FALSE(apply_curve_kind(in, 1));
    EXPECT_EQ(in.modelKind[0], SOIL_MODEL_HYPERBOLIC);

    // A user curve cancelled: the row and the analysis both elastic.
    in.layers[1].curveKind = CURVE_USER;
    apply_curve_kind(in, 2);
    user_curve_done(in, 2, nullptr);
    EXPECT_EQ(in.layers[1].curveKind, CURVE_ELASTIC);
    EXPECT_EQ(in.modelKind[1], SOIL_MODEL_NONE);
    // Accepted: the table of the last data set with its own count, even
    // when the count field was changed after it.
    SoilCurveInput curve;
    curve.referenceCurve = 1;
    apply_curve_kind(in, 2);
    apply_reference_curve(curve);
    ASSERT_EQ(soil_curve_data_set(curve), "");
    curve.n = 4;
    in.layers[1].curveKind = CURVE_USER;
    apply_curve_kind(in, 2);
    user_curve_done(in, 2, &curve);
    EXPECT_EQ(in.layers[1].curve.n, 9);
    EXPECT_EQ(in.layers[1].curve, curve.table);
    EXPECT_EQ(in.modelKind[1], SOIL_MODEL_CURVE);

    // A new layer count resets the kinds of rows 1..n, models included.
    in.layerCount = 3;
    in.layers[3].curveKind = CURVE_HYPERBOLIC;
    in.modelKind[3] = SOIL_MODEL_HYPERBOLIC;
    reset_curve_kinds(in);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(in.layers[std::size_t(k)].curveKind, CURVE_ELASTIC);
        EXPECT_EQ(in.modelKind[std::size_t(k)], SOIL_MODEL_NONE);
    }
    EXPECT_EQ(in.modelKind[3], SOIL_MODEL_HYPERBOLIC);
}

// A SHAKE column of a file naming "Seed,Idriss : 砂質土曲線" in layer 1:
// its table is the published sand curve, and the analysis receives it
// with the Akima coefficients of those points.
TEST(SoilStructureInput, PublishedCurveOfAFileReachesTheAnalysis)
{
    SoilStructureInput in = soil_dialog_defaults();
    in.targetLayer = 2;
    SoilLayerFile records = in.layers;
    records[0].curveKind = 2;
    records[1].curveKind = CURVE_HYPERBOLIC;
    records[1].gammaR = 0.1f;
    records[1].hmax = 0.2f;
    soil_input_from_file(in, SOIL_SHAKE, 4, records);
    EXPECT_EQ(in.layerCount, 4);
    EXPECT_EQ(in.targetLayer, 0);
    EXPECT_EQ(in.modelKind[0], SOIL_MODEL_CURVE);
    EXPECT_EQ(in.modelKind[1], SOIL_MODEL_HYPERBOLIC);
    EXPECT_EQ(in.modelKind[2], SOIL_MODEL_NONE);
    ASSERT_EQ(soil_input_refusal(in), "");

    QuakegenState s;
    s.params.NN = 1024;
    s.display.dt = 0.01f;
    s.BaseWave.assign(1024, 1.0f);
    s.WorkflowStage = STAGE_WAVE_EXISTS;
    ASSERT_EQ(ApplySoilData(s, in), nullptr);
    const SoilNonlinearModel& m = s.soil.model;
    EXPECT_EQ(m.curveLayers, 1);
    EXPECT_EQ(m.hyperbolicLayers, 1);
    const SoilCurveTable& t = m.curve[0];
    // Seed and Idriss, sand, as published.
    const float g[] = {1.0f, 0.984f, 0.934f, 0.826f, 0.656f, 0.443f, 0.246f, 0.115f, 0.049f};
    const float h[] = {0.005f, 0.008f, 0.017f, 0.032f, 0.056f, 0.1f, 0.155f, 0.21f, 0.246f};
    ASSERT_EQ(t.n, 9);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(t.x[std::size_t(k)], -4.0f + 0.5f * float(k));
        EXPECT_EQ(t.g[std::size_t(k)], g[k]);
        EXPECT_EQ(t.h[std::size_t(k)], h[k]);
    }
    // Each segment's cubic runs from one sample to the next.
    for (int i = 0; i < 8; ++i) {
        const float d = 0.5f;
        EXPECT_EQ(t.gA[std::size_t(i)], g[i]);
        EXPECT_NEAR(((t.gD[std::size_t(i)] * d + t.gC[std::size_t(i)]) * d + t.gB[std::size_t(i)]) * d + t.gA[std::size_t(i)],
                    g[i + 1], 1e-5f) << i;
        EXPECT_NEAR(((t.hD[std::size_t(i)] * d + t.hC[std::size_t(i)]) * d + t.hB[std::size_t(i)]) * d + t.hA[std::size_t(i)],
                    h[i + 1], 1e-5f) << i;
    }
    EXPECT_EQ(m.gammaR[1], 0.1f);
    EXPECT_EQ(m.hmax[1], 0.2f);
}

// quakegen/app/logic/soil_structure_input.cpp, namespace qg::app
#include "quakegen/app/logic/soil_structure_input.h"

#include <algorithm>

#include "quakegen/core/soil_curve_file.h"

namespace qg::app {

// Keeps each row of a soil column consistent: a chosen soil type leads to estimates of Vs and unit
// weight, and a chosen curve kind sets the row's modelKind and, for a published curve, its table.
// A user curve takes two steps, apply_curve_kind returning true and user_curve_done later storing
// the table or making the row elastic. soil_input_from_file replaces the whole column and runs the
// same curve step on the rows in use.
const char* const SOIL_TYPE_TEXTS[20] = {
    "特種土・ローム、シラス", "特種土・腐植土", "特種土・盛土（粘性土）", "特種土・盛土（砂質土）",
    "沖積層・粘土", "沖積層・シルト", "沖積層・細砂", "沖積層・中砂", "沖積層・粗砂", "沖積層・砂礫", "沖積層・礫",
    "洪積層・粘土", "洪積層・シルト", "洪積層・細砂", "洪積層・中砂", "洪積層・粗砂", "洪積層・砂礫", "洪積層・礫",
    "新第三紀層・土丹", "新第三紀層・粘性、砂質土",
};
// The position in this list is the curveKind value that apply_curve_kind switches on, so the two
// must change together.
const char* const SOIL_CURVE_KIND_TEXTS[7] = {
    "設定なし（弾性層と仮定）", "Seed,Idriss : 粘性土曲線", "Seed,Idriss : 砂質土曲線", "告示1457号 : 粘性土曲線",
    "告示1457号 : 砂質土曲線", "Hardin,Drnevich:双曲線モデル", "ユーザー定義曲線",
};

const char* const MSG_SOIL_DEPTH = "Error!：Please input non-negative value.";

namespace {

// Rows count from 1 and the array from 0; k is not checked, so callers must pass at least 1.
SoilLayerFileRecord& row(SoilStructureInput& in, int k) { return in.layers[std::size_t(k - 1)]; }

}  // namespace

const char* estimate_layer_vs(SoilStructureInput& in, int k, bool depth_field)
{
    SoilLayerFileRecord& l = row(in, k);
    if (depth_field && k == 1 && !(l.depth > 0)) return MSG_SOIL_DEPTH;
    // The conversion works on a local copy, which leaves the list index in soilType unchanged.
    int code = l.soilType;
    SOIL_TYPE_CODE(code);
    VS_FROM_N_VALUE(l.N, l.depth, code, l.Vs);
    return nullptr;
}

void apply_soil_type(SoilStructureInput& in, int k)
{
    // With depth_field false no refusal is possible, so the result can be dropped.
    estimate_layer_vs(in, k, false);
    SoilLayerFileRecord& l = row(in, k);
    int code = l.soilType;
    SOIL_TYPE_CODE(code);
    SOIL_UNIT_WEIGHT(code, l.unitWeight);
}

bool apply_curve_kind(SoilStructureInput& in, int k)
{
    SoilLayerFileRecord& l = row(in, k);
    int& model = in.modelKind[std::size_t(k - 1)];
    switch (l.curveKind) {
    case CURVE_ELASTIC: model = SOIL_MODEL_NONE; return false;
    case 1:
    case 2:
    case 3:
    case 4:
        PUBLISHED_SOIL_CURVE(l.curveKind, l.curve);
        model = SOIL_MODEL_CURVE;
        return false;
    case CURVE_HYPERBOLIC: model = SOIL_MODEL_HYPERBOLIC; return false;
    case CURVE_USER: model = SOIL_MODEL_CURVE; return true;
    default: return false;
    }
}

void user_curve_done(SoilStructureInput& in, int k, const SoilCurveInput* accepted)
{
    SoilLayerFileRecord& l = row(in, k);
    if (accepted) {
        // The table of the last data set with its own count: a count typed
        // after it has no coefficients behind it.
        l.curve = accepted->table;
        return;
    }
    l.curveKind = CURVE_ELASTIC;
    in.modelKind[std::size_t(k - 1)] = SOIL_MODEL_NONE;
}

void reset_curve_kinds(SoilStructureInput& in)
{
    for (int k = 1; k <= std::clamp(in.layerCount, 0, SOIL_MAX_LAYERS); ++k) {
        row(in, k).curveKind = CURVE_ELASTIC;
        in.modelKind[std::size_t(k - 1)] = SOIL_MODEL_NONE;
    }
}

void soil_input_from_file(SoilStructureInput& in, int method, int count, const SoilLayerFile& records)
{
    in.method = method;
    in.layerCount = count;
    in.layers = records;
    in.targetLayer = 0;
    // Runs after the layers are copied, because apply_curve_kind reads curveKind from them.
    // Clearing modelKind first covers rows past the count and kinds the switch does not know.
    for (int k = 1; k <= SOIL_MAX_LAYERS; ++k) {
        in.modelKind[std::size_t(k - 1)] = SOIL_MODEL_NONE;
        if (k <= count) apply_curve_kind(in, k);
    }
}

}  // namespace qg::app

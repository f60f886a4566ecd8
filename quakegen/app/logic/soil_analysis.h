// quakegen/app/logic/soil_analysis.h, namespace qg::app
// The site response steps of the generator: the soil column as the soil
// structure dialog hands it over (or a soil structure file gives it), its
// checks, the records the analysis works on (ApplySoilData) and the
// analysis of the present base wave with the equivalent-linear iteration
// (RunSoilAnalysis). No windows.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "quakegen/app/logic/quakegen_state.h"
#include "quakegen/core/soil_file.h"

namespace qg::app {

// What the soil structure dialog hands over on OK.
struct SoilStructureInput {
    int method = SOIL_LINEAR;
    int direction = 0;
    int baseBoundary = 0;
    int layerCount = 4;
    int targetLayer = 0;              // 0-based, as the radios
    float C = 0.65f;
    int iterationLimit = 20;
    float threshold = 0.0001f;
    float surfaceDepth = 0.0f;
    SoilLayerFile layers{};           // bottom depth, Vs, unit weight, α, β, curve kind, γr, hmax, table
    std::array<int, SOIL_MAX_LAYERS> modelKind{};   // SoilModelKind per layer
};

// The soil structure dialog's starting data: four layers (bottoms 3.8,
// 7.0, 10.9 and 21.8 m), linear, target "No. 1".
SoilStructureInput soil_dialog_defaults();

// The messages of the soil commands.
extern const char* const MSG_SOIL_CONVERGED;       // "収束：反復回数 = %d ..."
extern const char* const MSG_SOIL_NOT_CONVERGED;   // "エラー：未収束 ..."
extern const char* const MSG_SOIL_LAYER_COUNT;     // "Error! Please input 'number of layer' ..."

// soil_input_refusal  The checks of OK, in their order (count 2..15, depth
// boundaries increasing, the bottom layer's top below the surface, Vs and
// unit weight above 0, β, γr, hmax not negative, every value finite), and
// those the analysis needs: a target above the bottom layer, and a curve
// table of at least three points for a layer of SoilModelKind 1. nullptr
// when the data are usable, else the message.
std::string soil_input_refusal(const SoilStructureInput& in);

// ApplySoilData  The records of the analysis from the dialog's data for
// the present base wave (N = NN, the working step): control at stage 0,
// layer table and layer records, the strain-dependence block (curve
// coefficients computed), output arrays sized; graphs 5 to 9 withdrawn,
// stage 3. Call it from stage 2 on with data soil_input_refusal passed.
// Returns 0 or MSG_NO_MEMORY with the state unchanged.
const char* ApplySoilData(QuakegenState& s, const SoilStructureInput& in);

// RunSoilAnalysis  The linear pass and, for SHAKE and FDEL, equivalent-
// linear passes until the strains converge or the iteration limit is
// reached, then the release; after_pass runs after each computing pass
// (graphs 5 to 9 valid). Stage 5 and the site response ready afterwards.
// Returns the convergence message (empty for the linear method), or
// MSG_NO_MEMORY, or MSG_WAVE_NOT_FINITE when the response is not finite
// (no site response kept), with the state back at stage 3.
std::string RunSoilAnalysis(QuakegenState& s, const std::function<void()>& after_pass = {});

}  // namespace qg::app

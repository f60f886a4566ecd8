// modelwork/store/view_setup.h, namespace mw
// What the perspective and solid views start from: the case's perspective
// control data ("perscl"), the centre of the model or of its grid, and the
// scale that fits the model to a window; and the work files of the case
// folder, and the second path the active-control writers use.
#pragma once

#include <array>
#include <string>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr int KIND_PERSCL = 17;

// The perspective settings of READ_PERSPECTIVE_CONTROL.
struct PerspectiveSettings {
    std::array<int, 3> centre_modes{};      // per axis: 2 the middle of the model, else 0
    std::array<float, 3> view_target{};
    std::array<float, 3> view_eye{};
    float perspective_scale = 60.0f;        // 60 when the data give 0
    float arrow_scale = 0.0f;               // load and axis arrows of a new window
};

// READ_PERSPECTIVE_CONTROL: status 0 read; 1 the data cannot be read (not
// listed, missing or malformed; the message says why), settings unchanged.
void READ_PERSPECTIVE_CONTROL(const ModelCase& c, PerspectiveSettings& p, int& status, std::string& message);

// MODEL_CENTRE_FROM_NODES, GRID_CENTRE_FROM_NODES: per axis of mode 2 the
// middle of the smallest and largest coordinate of the nodes (of the grid
// nodes, base + offset), 0 on the other axes; nothing without nodes.
void MODEL_CENTRE_FROM_NODES(const ModelStore& s, const std::array<int, 3>& modes, std::array<float, 3>& centre);
void GRID_CENTRE_FROM_NODES(const ModelStore& s, const std::array<int, 3>& modes, std::array<float, 3>& centre);

// VIEW_EXTENT: unit / d with d the largest |coordinate - centre| of the
// grid nodes (when there are any) or of the nodes; 0 when d is 0; 0.003
// without either.
void VIEW_EXTENT(float& scale, const ModelStore& s, const std::array<float, 3>& centre, const float& unit);

// WORK_FILE_PATH_B: the case folder's work file of a code: -3
// "ELEMENT_output", -2 "MDoutput", -1 "DAMMY.dat", 0 "openglcolor.rgb",
// 1-4 "SOUTPUT", 5 "SEOUTPUT", 6 "EN_S.dat"; "" for another code.
std::string WORK_FILE_PATH_B(const ModelCase& c, int code);

// ACTIVE_FILE_PATHS: the kind's path, and beside it the same with two
// underscores (three in mode 3) before its last period and at most three
// characters of extension ("abc.dat" -> "abc__.dat"); a name without a
// period gets the underscores at its end.
void ACTIVE_FILE_PATHS(const ModelCase& c, const int& mode, const int& kind, std::string& path, std::string& second);

}  // namespace mw

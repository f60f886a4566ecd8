// statview/graphs/mode_shape.h, namespace statview
// CDynviewmode (Statview form): the linear buckling mode a structure window
// shows, read from "mode_s" for the buckling-mode picture.
#pragma once

#include <string>
#include <vector>

#include "presenter/shell/case_access.h"

namespace statview {

enum BucklingModeStatus : int { MODE_READ = 0, MODE_NOT_READ = 1, MODE_NO_MEMORY = 2 };

class CDynviewmode {
public:
    // LoadBucklingMode  Mode `mode` of value_count / 3 nodes. MODE_READ with
    // the shape in modeValues; MODE_NOT_READ when the mode number is below
    // 1, the file is not listed, does not open, or ends or is damaged
    // before the mode is whole; MODE_NO_MEMORY when the shape cannot be
    // had. On either failure the shape held before stays as it was, whole,
    // so that a window showing it is not drawn from half a mode. `why`,
    // when given: on MODE_NOT_READ, READ_MODE_S's reason.
    int LoadBucklingMode(const dynview::DynCase& c, int value_count, int mode, std::string* why = nullptr);

    std::vector<float> modeValues;   // x, y, z of node 1, then node 2 ...
    int modeNumber = 0;
    float modeAmplitude = 0.1f;
    double modeLoadFactor = 0.0;     // the mode's critical load factor
};

}  // namespace statview

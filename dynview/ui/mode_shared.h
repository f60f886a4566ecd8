// dynview/ui/mode_shared.h, namespace dynview
// What the mode and spectrum windows share across windows: the node masses
// that the response estimate loads once for the rest of the run.
#pragma once

#include <vector>

namespace dynview {

struct ModeShared {
    std::vector<float> node_masses;   // the second mass of each node, node 1 first
    bool masses_loaded = false;
};

}  // namespace dynview

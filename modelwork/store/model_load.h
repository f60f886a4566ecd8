// modelwork/store/model_load.h, namespace mw
// The start-up load of a case's model into the store, file by file: the
// structure with its sensors and actuators, the special sections, the
// member kinds and the grid position of the nodes from the member codes,
// the information file, the arbitrary sections, the masses, loads and
// initial states, and the element shape labels.
#pragma once

#include <array>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/structure_data.h"

namespace mw {

struct LoadReport {
    ReadReport structure;           // load_structure
    ReadReport sections;            // load_special_sections
    ReadReport info;                // load_info_file
    ReadReport arb_sections;        // load_arb_sections
    ReadReport values;              // load_node_values
    std::array<float, 5> load_scale{};
    // True when every file that is there was read (a missing one is no fault).
    bool ok() const
    {
        return structure.status <= 2 && sections.status <= 0 && info.status <= 0 && arb_sections.status <= 0 &&
               values.status <= 0;
    }
};

void load_case_model(const ModelCase& c, ModelStore& s, LoadReport& report);

}  // namespace mw

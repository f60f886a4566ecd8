// planemodel/app/logic/horizontal_loads.h, namespace pm::app
// The static horizontal loads of a shear-type model typed node by node for
// X or Y into static load 1 (what "sload1" gets): the values of dialog 248,
// which keep from one run to the next, and its rules. Row k (1..40) stands
// for node nodes - k + 1, from the top node down; node 1, the base, has no
// row, and of more than 41 nodes only the top 40 have rows.
#pragma once

#include <array>
#include <string>

#include "planemodel/core/plane_model.h"

namespace pm::app {

inline constexpr int LOAD_ROWS = 40;

struct HorizontalLoads {
    int nodes = 0;
    int direction = 0;   // the direction whose values the rows show: 0 X, 1 Y
    int dirShown = 1;    // the direction number shown
    int dirRadio = 0;    // the direction chosen
    std::array<float, LOAD_ROWS> load{};
    std::array<std::string, LOAD_ROWS> label{};   // overwritten for enabled rows only
};

// The rows enabled: min(nodes - 1, 40), none below 2 nodes.
int load_rows(const HorizontalLoads& h);

// Opening with a node count: direction X shown, the rows labelled "%3dFL"
// with their node numbers and filled from the model. The chosen direction
// stays as the last run left it.
void open_loads(HorizontalLoads& h, const PlaneModel& model, int nodes);

// The load rule: each enabled row shows component d (0 x, 1 y) of its
// node's static load 1.
void show_loads(HorizontalLoads& h, const PlaneModel& model, int d);

// The store rule: component d of each enabled row's node = the row's value;
// the other components and the nodes without a row keep theirs.
void store_loads(const HorizontalLoads& h, PlaneModel& model, int d);

// "データ設定": the chosen direction becomes the shown one, its values are
// stored, then shown again.
void set_loads(HorizontalLoads& h, PlaneModel& model);
// "データ表示変更": the chosen direction's stored values shown; what was
// typed since is dropped.
void change_shown_loads(HorizontalLoads& h, const PlaneModel& model);

}  // namespace pm::app

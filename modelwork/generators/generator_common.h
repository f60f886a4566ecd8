// modelwork/generators/generator_common.h, namespace mw
// What every model generator shares: the outcome of a generation, the fresh
// arrays a generated model is written into, the one-level roof grid, the
// placement of a roof onto the grid node of a lower structure, and the
// circular arc of vaults and domes through a springing and a crown.
#pragma once

#include <string>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// The outcome of a generator: ok, or the message that refused its input
// (nothing in the store changed then).
struct GeneratorResult {
    bool ok = true;
    std::string message;
};
inline GeneratorResult refused(const char* message) { return {false, message}; }

// Message of refused sizes: a division count too small for the pattern or
// a length or height not above zero.
inline constexpr const char* MSG_BAD_BASIC_DATA = "!! 基本データが設定されていません。\n 設定して下さい。";
// Message of a roof that should stand on a lower structure whose grid was
// never built.
inline constexpr const char* MSG_NO_LOWER_GRID = " !! 先に、下部構造通り芯座標を設定して下さい。";

// The placement of a roof on a lower structure.
struct RoofPlacement {
    int lower = 0;                   // 0 none, 1 on the grid of a lower structure
    int storeys = 0, x_spans = 0, y_spans = 0;
    int floor = 1, x_line = 1, y_line = 1;   // joining grid node, 1-based
    float offset[3] = {};            // X, Y, Z from that grid node
    int orientation = 0;             // 0 as drawn, 1 x and y exchanged
};

// The storey index of the roof's nodes: above the lower structure, or 1.
inline int roof_level(const RoofPlacement& p) { return p.lower != 0 ? p.storeys + 1 : 1; }

// Sets the record counts of a generated model and gives it fresh, cleared
// arrays (the counts routine has set the other counts).
// False when the arrays could not be had.
bool start_generated_model(ModelStore& s, int n_node, int n_member, int n_boundary);

// The grid of a roof standing alone: one level and two lines each way.
void set_single_roof_grid_counts(ModelCounts& c);

// A 5-byte grid label: the text blank-padded, ended behind its last non-blank.
void set_grid_label(char (&field)[5], const char* text);

// Writes the grid tables of a roof standing alone: the level "Rfl" of
// height `level_height`, X lines 1x and 2x with the spans x_span and 0, Y
// lines 1y and 2y with y_span and 0.
void write_single_roof_grid(ModelStore& s, float level_height, float x_span, float y_span);

// The base point of a roof on a lower structure: the grid node at floor,
// Y line, X line (the last one when the index runs past them) plus its
// offsets. False when the lower structure has no grid nodes.
bool lower_structure_base_point(const ModelStore& s, const RoofPlacement& p, float base[3]);

// Moves nodes 1..n so that node `ref` lands on offset + base; orientation 1
// exchanges the x and y distances.
void place_on_lower_structure(std::vector<NodeRecord>& nodes, int n, int ref, const RoofPlacement& p,
                              const float base[3]);

// Moves nodes 1..n so that node `ref` lands at the origin.
void move_to_origin(std::vector<NodeRecord>& nodes, int n, int ref);

// Support code of the condition radios: 0 pin, 1 roller free in X, 2 in Y.
int support_code(int condition);

// The circular arc through (+-span/2, 0) and (0, rise): its radius and its
// half opening angle (radians), taken in the full quadrant so that a rise
// above span/2 gives the larger arc rather than its complement.
struct Arc {
    double radius = 0, half_angle = 0;
};
Arc arc_through(double span, double rise);

}  // namespace mw

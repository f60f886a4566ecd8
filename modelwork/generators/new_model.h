// modelwork/generators/new_model.h, namespace mw
// The data side of the new-model wizard: the size of a regular frame (plane
// or three-dimensional) written into the grid block, the eleven roof shapes
// of the shape page with the zone pattern each registers, and the zones of a
// newly generated model.
#pragma once

#include <functional>

#include "modelwork/generators/generator_common.h"

namespace mw {

inline constexpr int MAX_FRAME_SPANS = 100;
inline constexpr int MAX_FRAME_STOREYS = 100;
inline constexpr const char* MSG_FRAME_SIZE = "!! スパン数は1～100、階数は0～100の範囲で入力して下さい。";

// A plane frame of `spans` spans and `storeys` storeys (0: a beam) in the
// X-Z plane (plane 0) or the Y-Z plane (plane 1).
GeneratorResult plane_frame_size(ModelCounts& c, int plane, int spans, int storeys);
// A three-dimensional frame (0 storeys: a grillage).
GeneratorResult solid_frame_size(ModelCounts& c, int x_spans, int y_spans, int storeys);

enum ZonePattern : int { ZONES_FRAME = 0, ZONES_HP_ROOF = 1, ZONES_DOME = 2 };

// The shapes of the shape page in the order of its radio buttons.
enum RoofShape : int {
    SHAPE_PARALLEL_LAMELLA_DOME = 0, SHAPE_DOUBLE_LAYER_VAULT, SHAPE_DOUBLE_LAYER_FLAT, SHAPE_SINGLE_VAULT,
    SHAPE_TRUSS_VAULT, SHAPE_EP_SHELL, SHAPE_HP_SHELL, SHAPE_HP_SHELL_DIAGONAL, SHAPE_DOUBLE_LAYER_DOME,
    SHAPE_LAMELLA_DOME, SHAPE_NETWORK_DOME, SHAPE_COUNT
};
ZonePattern zone_pattern_of_shape(int shape);

// The grid-line dialog run on the grid tables just allocated for a frame of
// `kind` (1 X-Z plane frame, 2 Y-Z plane frame, 3 three-dimensional); true
// when it was confirmed. Empty: the grid stands as allocated.
using GridLineStep = std::function<bool(ModelStore& s, int kind)>;

// What the new-model command does with the model it finds, by its state:
// a new case (state 0, no node and no member) gets its title and then the
// wizard; state 1 the wizard; state 2 only the element registration; a case
// that holds its model is left alone. A model read without its information
// file also reads as state 0, but it has nodes or members of its own: it
// is a loaded model, never one for the wizard to replace.
enum NewModelAction : int { NEW_MODEL_NOTHING = 0, NEW_MODEL_TITLE_AND_WIZARD, NEW_MODEL_WIZARD, NEW_MODEL_REGISTRATION };
NewModelAction new_model_action(const ModelCounts& c);

// A frame from the size pages: one zone of kind 0 over every line.
bool register_frame_zone(ModelStore& s);

// The grid a new frame's grid-line dialog starts from, so that OK at once
// builds a frame: every span not yet set 600 cm, every storey height not
// yet set 350 cm (the last line of each direction has no span).
inline constexpr float NEW_FRAME_SPAN = 600.0f, NEW_FRAME_STOREY_HEIGHT = 350.0f;
void start_frame_grid(ModelStore& s);
// The zones of a generated roof by its pattern, over the grid it left.
// False when the zone table could not take them.
bool register_generated_zones(ModelStore& s, ZonePattern pattern);

}  // namespace mw

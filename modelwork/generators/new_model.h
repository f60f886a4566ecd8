// modelwork/generators/new_model.h, namespace mw
// The data side of the new-model wizard: the size of a regular frame (plane
// or three-dimensional) written into the grid block, the eleven roof shapes
// of the shape page with the zone pattern each registers, and the zones of a
// newly generated model.
#pragma once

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

// A frame from the size pages: one zone of kind 0 over every line.
bool register_frame_zone(ModelStore& s);
// The zones of a generated roof by its pattern, over the grid it left.
// False when the zone table could not take them.
bool register_generated_zones(ModelStore& s, ZonePattern pattern);

}  // namespace mw

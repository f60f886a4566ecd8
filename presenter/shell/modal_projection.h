// presenter/shell/modal_projection.h, namespace dynview
// The mode window's free vibration factors and the projections of a loaded
// displacement history onto mode shapes: a modal coordinate is the dot
// product of the shape with the step's displacements, summed in double
// precision. Arrays are [steps][nodes][3] and [nodes][3] from index 0.
#pragma once

#include <span>

namespace dynview {

// MODE_SIN, MODE_COS, MODE_DECAY  sin(t·ω), cos(t·ω) and exp(−h·t·ω).
void MODE_SIN(const float& omega, float& result, const float& time);
void MODE_COS(const float& omega, float& result, const float& time);
void MODE_DECAY(const float& omega, float& result, const float& time, const float& damping);

// MODAL_COORDINATE_HISTORY  history[k] = shape · displacement of step k for
// the step_count loaded steps; largest out the largest |history|; with
// keep_scale 0 and largest not 0, the history is divided by it. Steps the
// arrays do not hold are left out.
void MODAL_COORDINATE_HISTORY(const int& step_count, std::span<const float> displacement, std::span<float> history,
                              std::span<const float> shape, const int& node_count, float& largest,
                              const int& keep_scale);

// MODAL_DECOMPOSITION  result[k·n + j] = shape j · displacement of step k
// for n selected (unit) shapes, [n][nodes][3]: the selected modes vary
// fastest. Steps the arrays do not hold are left out.
void MODAL_DECOMPOSITION(const int& n, const int& step_count, std::span<const float> displacement,
                         std::span<const float> shapes, std::span<float> result, const int& node_count);

}  // namespace dynview

/*
 * Evaluates free vibration factors and projects displacement histories onto mode shapes. Both
 * projections use dot on one step of three values per node, one for a single shape with optional
 * scaling, the other for several shapes without scaling.
 */
#include "presenter/shell/modal_projection.h"

#include <algorithm>
#include <cmath>

namespace dynview {

namespace {

double dot(const float* a, const float* b, std::size_t n)
{
    // Products are summed in double so that long single-precision vectors lose little to rounding.
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += double(a[i]) * double(b[i]);
    return sum;
}

}  // namespace

void MODE_SIN(const float& omega, float& result, const float& time) { result = std::sin(time * omega); }

void MODE_COS(const float& omega, float& result, const float& time) { result = std::cos(time * omega); }

void MODE_DECAY(const float& omega, float& result, const float& time, const float& damping)
{
    // Damping 0.05, omega 10 and time 2 give exp(-1), about 0.368.
    result = std::exp(-(damping * time * omega));
}

void MODAL_COORDINATE_HISTORY(const int& step_count, std::span<const float> displacement, std::span<float> history,
                              std::span<const float> shape, const int& node_count, float& largest,
                              const int& keep_scale)
{
    largest = 0.0f;
    const std::size_t per = 3 * std::size_t(std::max(node_count, 0));
    // With no nodes or too short a shape, largest is 0 and history is untouched.
    if (per == 0 || shape.size() < per) return;
    const std::size_t steps =
        std::min({std::size_t(std::max(step_count, 0)), displacement.size() / per, history.size()});
    for (std::size_t k = 0; k < steps; ++k) {
        history[k] = float(dot(shape.data(), displacement.data() + k * per, per));
        largest = std::max(largest, std::abs(history[k]));
    }
    // The peak returned is the one before scaling: a history reaching -4 returns 4 and then
    // reaches -1. An all-zero history is not divided.
    if (keep_scale == 0 && largest != 0.0f) {
        const float scale = 1.0f / largest;
        for (std::size_t k = 0; k < steps; ++k) history[k] *= scale;
    }
}

void MODAL_DECOMPOSITION(const int& n, const int& step_count, std::span<const float> displacement,
                         std::span<const float> shapes, std::span<float> result, const int& node_count)
{
    const std::size_t per = 3 * std::size_t(std::max(node_count, 0));
    const std::size_t modes = std::size_t(std::max(n, 0));
    if (per == 0 || modes == 0 || shapes.size() < modes * per) return;
    // Dividing by modes admits only whole rows of result; with 3 modes, step 2 and shape 1 land at
    // index 7.
    const std::size_t steps =
        std::min({std::size_t(std::max(step_count, 0)), displacement.size() / per, result.size() / modes});
    for (std::size_t k = 0; k < steps; ++k)
        for (std::size_t j = 0; j < modes; ++j)
            result[k * modes + j] = float(dot(shapes.data() + j * per, displacement.data() + k * per, per));
}

}  // namespace dynview

// builderkit/app/tests/logic/view_fixture.h, namespace smfix
// A builder's window seen in front elevation, as a case's presentation
// data would name the view: the eye 1e7 out from `centre` along +x (y
// across the window) or along +y (x across), z up, `centre` drawn at the
// window's centre (the origin choice "画面中央" on every axis) at `scale`
// pixels per model unit. Points in the plane through `centre` across the
// eye are drawn at centre + scale x offset, to a few millionths.
#pragma once

#include <array>

#include "builderkit/app/logic/structure_view.h"

namespace smfix {

enum class Across { y, x };

inline sm::app::StructureView front_view(const std::array<float, 3>& centre, Across across, float scale, int width,
                                         int height)
{
    std::array<float, 3> eye = centre;
    eye[across == Across::y ? 0 : 1] += 1e7f;
    sm::app::StructureView v = sm::app::open_structure_view({}, eye, centre, scale, width, height);
    sm::app::set_graph_origin(v, {1, 1, 1}, centre);
    return v;
}

}  // namespace smfix

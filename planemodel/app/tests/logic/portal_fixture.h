// planemodel/app/tests/logic/portal_fixture.h, namespace pmtest
// The portal the picture tests draw: nodes 1 (0, 0), 2 (0, 300), 3 (600,
// 300), 4 (600, 0) in the x-z plane, the columns 1-2 and 3-4 and the beam
// 2-3, one element, nodes 1 and 4 fixed (restraint class 1); and its front
// elevation.
#pragma once

#include "builderkit/app/tests/logic/view_fixture.h"
#include "planemodel/core/plane_model.h"

namespace pmtest {

inline pm::PlaneModel portal()
{
    pm::PlaneModel p;
    pm::allocate_plane_model(p, 4, 1, 3, 0, 0, 0);
    const float xs[] = {0, 0, 600, 600}, zs[] = {0, 300, 300, 0};
    for (int k = 0; k < 4; ++k) p.m.nodeXyzFile[k] = {xs[k], 0.0f, zs[k]};
    p.m.memberNodes[0] = {1, 2};
    p.m.memberNodes[1] = {2, 3};
    p.m.memberNodes[2] = {3, 4};
    p.restraintClass[0] = p.restraintClass[3] = 1;
    return p;
}

// The portal's front elevation as a case's presentation data name it: the
// eye 1e7 out along +y from the portal's centre (300, 0, 150), which the
// origin choice "画面中央" draws at the centre of the w x h window, at
// `scale` pixels per model unit: x across, z up. At the default scale the
// portal fills 760 x 460 but for margins of 40 pixels: columns at x = 40
// and 720, the beam at y = 60.
inline constexpr float ELEVATION_SCALE = 680.0f / 600.0f;
inline sm::app::StructureView elevation_view(int w = 760, int h = 460, float scale = ELEVATION_SCALE)
{
    return smfix::front_view({300.0f, 0.0f, 150.0f}, smfix::Across::x, scale, w, h);
}
inline sm::app::PictureMap elevation(int w = 760, int h = 460, float scale = ELEVATION_SCALE)
{
    return sm::app::window_map(elevation_view(w, h, scale), w, h);
}

}  // namespace pmtest

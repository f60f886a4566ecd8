// planemodel/app/tests/logic/portal_fixture.h, namespace pmtest
// The portal the picture tests draw: nodes 1 (0, 0), 2 (0, 300), 3 (600,
// 300), 4 (600, 0) in the x-z plane, the columns 1-2 and 3-4 and the beam
// 2-3, one element, nodes 1 and 4 fixed (restraint class 1).
#pragma once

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

}  // namespace pmtest

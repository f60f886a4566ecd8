// The small model of the printed structure window's tests (the kit's
// printed model and Shearmodel's printed page).
#pragma once

#include "builderkit/core/builder_model.h"

namespace smfix {

// Three nodes, two members; symbol codes 1, 3 and 6; masses (0, 5),
// (-1, 0), (2, 0); member groups 1 and 2.
inline sm::BuilderModel small_model()
{
    sm::BuilderModel m;
    m.nNodes = 3;
    m.nMembers = 2;
    m.memberNodes = {{1, 2}, {2, 3}};
    m.memberGroup = {1, 2};
    m.nodeHasRestraint = {1, 3, 6};
    m.nodeMass = {{0.0f, 5.0f}, {-1.0f, 0.0f}, {2.0f, 0.0f}};
    return m;
}

}  // namespace smfix

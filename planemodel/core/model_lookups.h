// planemodel/core/model_lookups.h, namespace pm
// The member search of the editor by the member position code.
#pragma once

#include <vector>

#include "planemodel/core/plane_model.h"

namespace pm {

// What a search asks for: a criterion counts when its flag and its value
// are both non-zero. kind is a selector of the search list, 1..6 for the
// kinds 0, 1, 2, -1, -2, -3; a selector outside the list matches nothing.
struct MemberSearch {
    int useX = 0, useY = 0, useLayer = 0, usePosition = 0, useKind = 0;
    int x = 0, y = 0, layer = 0, position = 0, kind = 0;
};

// SEARCH_MEMBERS_BY_CODE_PF: the live members (node i not 0), in order,
// whose position code matches every counting criterion; 1-based numbers.
std::vector<int> SEARCH_MEMBERS_BY_CODE_PF(const PlaneModel& pm, const MemberSearch& c);

}  // namespace pm

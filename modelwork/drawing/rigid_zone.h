// modelwork/drawing/rigid_zone.h, namespace mw
// The rigid zone at one end of a member as a segment along the member, for
// the perspective drawing's rigid-zone layer.
#pragma once

#include "modelwork/store/model_store.h"

namespace mw {

// rigid_zone_segment  The segment of the given length that starts at the
// i end (mode 1) or ends at the j end (any other mode) and runs along the
// member, in `out` as (start, end). The length is measured along the
// member, whatever its direction: a zone of 0.5 on a diagonal member is
// 0.5 long. A member whose ends coincide has no direction: mode becomes 0
// and nothing is written.
void rigid_zone_segment(int& mode, const NodeRecord& i_node, const NodeRecord& j_node, const float& length,
                        float (&out)[6]);

}  // namespace mw

// presenter/section/axis_range.h, namespace dynview
// The presenter's graphs take their value axes from the kit's table, which
// Shearmodel's section window shares (appkit/logic/axis_range.h).
#pragma once

#include "appkit/logic/axis_range.h"

namespace dynview {

using appkit::AXIS_RANGE;
using appkit::AXIS_RANGE_FINE;
using appkit::LOG_PERIOD_AXIS_TABLE;

}  // namespace dynview

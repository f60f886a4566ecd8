// display/result_values.cpp, namespace dyn::disp
#include "display/result_values.h"

#include <cmath>

namespace dyn::disp {

bool showable(double v) { return std::isfinite(v) && std::fabs(v) < UNSHOWABLE_MAGNITUDE; }

}  // namespace dyn::disp

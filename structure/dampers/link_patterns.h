// structure/dampers/link_patterns.h, namespace dyn
// The two-node pattern shared by the damper and link elements: a spring or
// dashpot s in local freedom f (1..6) puts +s at (f, f) and (f+6, f+6) and
// -s at (f, f+6) and (f+6, f) of the 12 x 12 member matrix.
#pragma once

#include "structure/model/model_records.h"

namespace dyn {

inline void add_link_pattern(MemberMatrix& matrix, int f, double s)
{
    matrix(f, f) += s;
    matrix(f + 6, f + 6) += s;
    matrix(f, f + 6) -= s;
    matrix(f + 6, f) -= s;
}

}  // namespace dyn

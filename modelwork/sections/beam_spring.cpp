// modelwork/sections/beam_spring.cpp, namespace mw
#include "modelwork/sections/beam_spring.h"

namespace mw {

bool recalculate_bending_spring(BeamBendingSpring& s, double ei)
{
    if (!(s.length > 0)) return false;   // k would be infinite or undefined
    s.ratio = 1.0f / 3.0f;               // the one cracking-moment method there is
    const double k = 4 * ei / double(s.length);
    s.k1 = float(k * double(s.alpha1));
    s.k2 = float(k * double(s.alpha2));
    s.k3 = float(k * double(s.alpha3));
    s.mc_lower = s.ratio * s.my_lower;
    s.mc_upper = s.ratio * s.my_upper;
    return true;
}

}  // namespace mw

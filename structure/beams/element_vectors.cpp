// structure/beams/element_vectors.cpp
#include "structure/beams/element_vectors.h"

namespace dyn {

using vectors_detail::triple;

void TRANSFORM_VEC6(const int& mode, Vec1<const double> v, Mat1<const double> R, Vec1<double> w)
{
    // Mode 0 or 2 turns by Rᵀ just as any value but 1 does.
    const bool forward = mode == 1;
    double out[6];
    triple(forward, R.data(), v.data(), out);
    triple(forward, R.data(), v.data() + 3, out + 3);
    // w is written only after both triples of v have been read, so overlapping storage cannot feed
    // a turned value back in.
    for (int k = 1; k <= 6; ++k) w(k) = out[k - 1];
}

void ROTATE_VEC3(const int& mode, Vec1<const double> v, Mat1<const double> R, Vec1<double> w)
{
    double out[3];
    triple(mode == 1, R.data(), v.data(), out);
    for (int k = 1; k <= 3; ++k) w(k) = out[k - 1];
}

}  // namespace dyn

// structure/beams/element_vectors.cpp
#include "structure/beams/element_vectors.h"

namespace dyn {

namespace {

// One triple out of v at offset o (0-based) into out, by R or by Rᵀ; written
// out in full, as it runs for every member in every iteration.
inline void triple(bool forward, const double* R, const double* v, double* out)
{
    const double a = v[0], b = v[1], c = v[2];
    if (forward) {
        out[0] = R[0] * a + R[3] * b + R[6] * c;
        out[1] = R[1] * a + R[4] * b + R[7] * c;
        out[2] = R[2] * a + R[5] * b + R[8] * c;
    } else {
        out[0] = R[0] * a + R[1] * b + R[2] * c;
        out[1] = R[3] * a + R[4] * b + R[5] * c;
        out[2] = R[6] * a + R[7] * b + R[8] * c;
    }
}

}  // namespace

void TRANSFORM_VEC12(const int& mode, Vec1<const double> v, Mat1<const double> Li,
                     Mat1<const double> Lj, Vec1<double> w)
{
    const bool forward = mode == 1;
    double out[12];
    const double* in = v.data();
    triple(forward, Li.data(), in, out);
    triple(forward, Li.data(), in + 3, out + 3);
    triple(forward, Lj.data(), in + 6, out + 6);
    triple(forward, Lj.data(), in + 9, out + 9);
    for (int k = 1; k <= 12; ++k) w(k) = out[k - 1];
}

void TRANSFORM_VEC6(const int& mode, Vec1<const double> v, Mat1<const double> R, Vec1<double> w)
{
    const bool forward = mode == 1;
    double out[6];
    triple(forward, R.data(), v.data(), out);
    triple(forward, R.data(), v.data() + 3, out + 3);
    for (int k = 1; k <= 6; ++k) w(k) = out[k - 1];
}

void ROTATE_VEC3(const int& mode, Vec1<const double> v, Mat1<const double> R, Vec1<double> w)
{
    double out[3];
    triple(mode == 1, R.data(), v.data(), out);
    for (int k = 1; k <= 3; ++k) w(k) = out[k - 1];
}

}  // namespace dyn

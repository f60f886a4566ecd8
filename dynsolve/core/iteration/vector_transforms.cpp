/*
 * Turns a member's four triples between node axes and member axes, one 3 x 3 product each, with
 * the matrix chosen by end and transposed by mode.
 */
#include "dynsolve/core/iteration/vector_transforms.h"

namespace dyn {

void TRANSFORM_VEC12(const int& mode, Vec1<const double> v, Mat1<const double> Li,
                     Mat1<const double> Lj, Vec1<double> w)
{
    double out[12];
    for (int block = 0; block < 4; ++block) {
        const Mat1<const double>& L = block < 2 ? Li : Lj;
        // Block 2 gives o = 6, so it reads v(7) to v(9).
        const int o = 3 * block;
        for (int r = 1; r <= 3; ++r) {
            double s = 0.0;
            for (int c = 1; c <= 3; ++c) s += (mode == 1 ? L(r, c) : L(c, r)) * v(o + c);
            out[o + r - 1] = s;
        }
    }
    for (int k = 1; k <= 12; ++k) w(k) = out[k - 1];
}

}  // namespace dyn

// structure/eigen/projection_samples.h, namespace dyn
// Fixed small damped spring-mass problems in the first-order form that
// COMPLEX_PROJECTION takes (AR = [−K 0; 0 M], BR = [C M; M 0], λ the
// exponent of the free motion), for checking the dense eigensolution by
// hand, and the rounding measure of a value. Each sample fills the leading
// n x n part of AR and BR (nm rows of storage, nm >= n) and lists both in
// the message log (" PROJECTION OF A (MATRIX AR) ", " PROJECTION OF B
// (MATRIX BR) ", rows in 12E11.4). Values given in single precision are
// stored as those floats widened.
//   SAMPLE_10  five masses 0.002 on springs 3.79 (a chain fixed at one
//              end), stiffness-proportional C: n = 10.
//   SAMPLE_6   three such masses, undamped: n = 6.
//   SAMPLE_4   two masses 100 on springs 100, C = 0.0647 K: n = 4.
#pragma once

#include "platform/num/array.h"

namespace dyn {

// SCALED_EPSILON  |x| × 2⁻⁵².
double SCALED_EPSILON(const double& x);

void PROJECTION_SAMPLE_10(const int& nm, int& n, Mat1<double> AR, Mat1<double> BR);
void PROJECTION_SAMPLE_6(const int& nm, int& n, Mat1<double> AR, Mat1<double> BR);
void PROJECTION_SAMPLE_4(const int& nm, int& n, Mat1<double> AR, Mat1<double> BR);

}  // namespace dyn

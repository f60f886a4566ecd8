// structure/members/yield_surface.h, namespace dyn
// The return of a generalised plastic hinge's forces onto its yield surface
// when the hinge first yields (hinge_yield.h: the records, the functions
// and the single-precision constants).
#pragma once

#include <cstdint>

namespace dyn {

// SCALE_TO_YIELD_SURFACE  The forces N, My, Mz of a hinge that has just
// passed its surface, brought back onto it; Np, Mpy, Mpz the full-plastic
// values (0: that component carries no share, as in the checks).
// code 12, 13  the forces become 0.
// any other    the second form of function 11 (break |n| = 0.99, caps of
//              radius 0.044142 about ±0.9506): the three forces scaled by c
//              along the ray from the origin, c = (√(4 n² + m²) - m) /
//              (2 n²) on the middle part (m = √(my² + mz²); 1/m for n² <=
//              1e-4), c = (|n| a + √(a² n² - (a² - r²)(m² + n²))) / (m² +
//              n²) on a cap. Where that root's argument is negative the ray
//              passes beside the cap: the moments are kept and N alone
//              moves to the surface point of the same moments (c the factor
//              on N), or, where the moments alone lie beyond the surface
//              (m > 1), N becomes 0 and the moments are scaled by 1/m.
// Returns c (0 for codes 12 and 13; 1 for a hinge without moments and
// n² <= 1e-4, which lies inside the surface and is left as it is).
double SCALE_TO_YIELD_SURFACE(const int32_t& code, double& N, double& My, double& Mz, const double& Np,
                              const double& Mpy, const double& Mpz);

}  // namespace dyn

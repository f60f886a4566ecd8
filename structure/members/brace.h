// structure/members/brace.h, namespace dyn
// Set-up of buckling braces (axial members, element type 3, hysteresis
// codes 1, 2 and 6) and two small solvers of the member models.
//
// From the axial member's element record: E, the second modulus E2 (in
// place of G), A, the second moment I for buckling (in place of RIX) and
// the material strength F (in place of RIY). Derived: slenderness
// λ = L' sqrt(A / I), limit slenderness Λ = π_s sqrt(E / (0.6 F)), yield
// force Ny = F A; π_s and the decimal constants are single-precision
// values widened to double, as the brace rules were calibrated with them.
#pragma once

#include "structure/members/member_words.h"
#include "platform/num/array.h"

namespace dyn {

// BRACE_BUCKLING_INIT  Brace block of rule code 6 (π_s = 3.141592):
// state 0, λ, k0, E2 A / L', Ny, the compression limit Nc = -Ny below Λ
// (compression parameter 10) and the Euler load -(π_s / λ)² E A from Λ on
// (parameter 0), β = (0.015833333 - 0.00009722222 λ) λ below λ = 120 and
// 0.5 from there, |Ny / k0| as the stiffness ratio, the other states 0.
// Ny and Nc depend on the member's length, so they stay in the member's own
// block; the code-6 rule reads them from there.
//
// words    out  brace block of the member.
// element  in   the axial member's element record.
// k0       in   E A / L', formed by the axial member's set-up.
// Lc       in   clear length L' = length - rigid_i - rigid_j.
void BRACE_BUCKLING_INIT(MemberModelWords& words, const ElementData& element, const double& k0,
                         const double& Lc);

// BRACE_BUCKLING_INIT_2  Brace block of rule codes 1 (variant 1) and 2
// (variant 2), π_s = 3.1415925: state 0, λ, k0, E2 A / L', Ny, the yield
// elongation F L' / E, h = π_s² E / (λ² F), states (a) = (d) = 1, the
// stiffness ratio E2 A / L' / k0 (1e-5 in single precision when 0), the
// compression parameter nc = -(1 - 0.4 r²) / (1 + 4 r² / 9), r = λ / Λ,
// below Λ (p8 = 10) and -h from Λ on (p8 = 0), p1..p6 from h, p7 = x the
// root of (p1 x + p2) x² = 1 (SOLVE_CUBIC_STEP); variant 2 takes nc = -x;
// p9 = |nc / x| and five pairs (1, nc).
void BRACE_BUCKLING_INIT_2(const int& variant, MemberModelWords& words, const ElementData& element,
                           const double& k0, const double& Lc);

// SOLVE_CUBIC_STEP  x = a positive root of (a x + b) x² = 1, found by
// stepping from 0 with step 0.1 (single precision), halving and reversing
// the step at every sign change, until |residual| < 1e-6.
// Where the cubic has no positive root (a < 0 with 4 b³ < 27 a²: a stocky
// brace, h above about 33.7) the stepping would never end; x is then the
// point where (a x + b) x² is largest, x = -2 b / (3 a), the double root the
// cubic has at the border of that range, so x is continuous across it.
// The stepping is bounded (1e6 steps) for inputs that are not numbers.
void SOLVE_CUBIC_STEP(double& x, const double& a, const double& b);

// SLOPE_DEFLECTION_MOMENTS  The end curvatures of the cubic segment of
// length L under the 12 end displacements d: out1, out3 = w'' at ends i, j;
// out2, out4 = v'' at ends i, j.
void SLOPE_DEFLECTION_MOMENTS(double& out1, double& out2, double& out3, double& out4,
                              const double& L, Vec1<const double> d);

}  // namespace dyn

// structure/hysteresis/brace_rules.h, namespace dyn
// Axial rules of buckling braces (element type 3): BRACE_BUCKLING_RULE for
// rule codes 1 and 2 (normalised, with a post-buckling envelope) and
// BRACE_BUCKLING_RULE_2 for code 6 (absolute units, exponential branches).
// The brace set-up (BRACE_BUCKLING_INIT_2 and BRACE_BUCKLING_INIT, member
// models) gives the parameters and first values; the state update runs the
// rule after every converged step of an elasto-plastic analysis, having
// already advanced the force by k delta (the trial force of the step).
#pragma once

#include <cstdint>

namespace dyn {

// The brace values of rule codes 1 and 2, as BRACE_BUCKLING_INIT_2 leaves
// them. Elongations u are in units of the yield elongation dy, forces n in
// units of the yield force Ny, stiffnesses in units of k0.
//   Post-buckling envelope: n_env(u) = -r / sqrt(m (u_b - u + s) + l); it
//   passes through (u_b, nb).
//   Tension reload curve: n_ten(u) = (1 + c1 (u_t - u))^(-3/2); it reaches 1
//   at u_t.
struct BraceBucklingRecord {
    double N = 0.0;        // axial force, tension positive; on entry the trial force
    double D = 0.0;        // the member's accumulated elongation before the step (absolute)
    double Ny = 0.0;       // yield force
    double dy = 0.0;       // yield elongation
    double kappa_e = 1.0;  // normalised elastic stiffness
    double kappa2 = 0.0;   // normalised second stiffness k2 / k0
    double ny = 1.0;       // normalised tension yield force
    double nb = 0.0;       // normalised buckling force (negative)
    double u_t = 1.0;      // where the tension reload curve reaches the yield force
    double u_t0 = 1.0;     // the previous u_t
    double u_b = 0.0;      // buckling point elongation: the envelope passes (u_b, nb)
    double u_e = 0.0;      // envelope point an unloading line from tension aims at
    double u_r = 1.0;      // target of a line towards the tension curve, or its last reversal
    double n_t = 1.0;      // force at u_r on the tension curve (upper end of the line)
    double n_c = 0.0;      // force where the current line meets the envelope (lower end)
    double m = 0.0, l = 0.0, s = 0.0, r = 0.0;   // envelope: (m s + l) s^2 = 1, r = |nb / s|
    double c1 = 0.0;                             // tension reload curve constant
    double c2 = 0.0, c3 = 0.0, c4 = 0.0;         // shift of u_t and of the line targets
};

// BRACE_BUCKLING_RULE  Rule codes 1 and 2.
// state   in/out  0 elastic, 2 on the post-buckling envelope, 3 on a line
//                 between the branches, 4 on the tension reload curve, 5
//                 yielding in tension; 1 and values above 5 do nothing.
// kappa   in/out  normalised stiffness k / k0; the caller sets k = kappa k0.
// brace   in/out  the brace values; N in and out.
// delta   in/out  elongation increment. A line steeper than the tangent of
//                 the step keeps the step's force change and shortens delta
//                 to the elongation that gives it on the line; the reversal
//                 from tension yield, whose force change is made on kappa2,
//                 returns delta kappa2 / kappa_e, the elongation that gives
//                 it on the elastic line. The caller adds delta to the
//                 member's accumulated elongation brace.D.
// A zero increment changes nothing.
void BRACE_BUCKLING_RULE(int32_t& state, double& kappa, BraceBucklingRecord& brace, double& delta);

// BRACE_BUCKLING_RULE_2  Rule code 6, all by reference, absolute units.
// k       in/out  axial stiffness.
// state   in/out  0 elastic, 1 buckling plateau, 2 compression branch, 3
//                 unloading line, 4 tension reload branch, 5 tension yield;
//                 above 5 nothing happens.
// k0, k2  in      initial and second stiffness.
// Ncr     in      compressive strength (negative): -Ny (stocky) or minus the
//                 Euler load (slender).
// Ny      in      tension yield force.
// delta   in      elongation increment (0: nothing happens).
// D       in/out  accumulated elongation; the rule writes D + delta (the
//                 end of the plateau when the step leaves it).
// N       in/out  axial force; on entry the trial force of the step.
// u_c     in/out  zero-force point of the current branch; moves with delta
//                 in states 1, 2 and 4.
// dy      in/out  yield elongation |Ny / k0|.
// lambda  in      slenderness.
// f       in      branch ratio.
// u_g     in/out  origin of the exponential branches (u_c at buckling).
// H       in/out  states 0, 5: tension yield level; 1: elongation at
//                 buckling; 3: force at which the line returns to the
//                 tension branch, or -100000 when it ends on the branch.
// L       in/out  state 0: compressive limit force; 1: elongation at the end
//                 of the plateau; 3: force at which the line returns to the
//                 compression branch, or -100000 when it ends on the branch.
// M       in/out  10: the next buckling goes straight to the compression
//                 branch; 0: it starts on the plateau.
// Compression branch: Ncr ((1 - f) + f exp(-|dy + u - u_g|)); tension reload
// branch: f Ny exp(-|u - dy - u_g|) - (1 - f) Ncr, u the elongation.
void BRACE_BUCKLING_RULE_2(double& k, int32_t& state, const double& k0, const double& k2, const double& Ncr,
                           const double& Ny, const double& delta, double& D, double& N, double& u_c, double& dy,
                           const double& lambda, const double& f, double& u_g, double& H, double& L,
                           double& M);

}  // namespace dyn

// structure/hysteresis/shear_modified.h, namespace dyn
// The modified rules of the shear spring element for rubber bearings, whose
// parameters come from the spring's model record of the "romodl" file:
// modified bilinear ("修正BiLinear", code 11 and every other decade-1 code
// but 12) and modified Ramberg-Osgood ("修正R-O", code 12). Both treat the y
// and the z spring one after the other, each with its own state and memory;
// the shear strain is deformation / member length L.
//
// Model record words (w0 first, at model(1)): modified bilinear γ1 = |w0|,
// S = w3, R = w4, damping law γa = w9, γb = w10, γc = w11 with h-coefficients
// w15, w16, w17, w18, w21, w22, w23; modified R-O c1 .. c5 = w3 .. w7 and the
// rubber area A from the element's ninth real.
//
// Memory words per direction, modified bilinear: 1 δr, 2 Fr the current loop
// corner; 3 δb, 4 Fb the break of the current unloading line (the target
// while on the second side); 5 δt, 6 Ft the target corner; 7 δp, 8 Fp the
// remembered corner. Modified R-O: 1 δs, 2 Fs the start of the current
// branch; 3 δe, 4 Fe its end; 5 δo, 6 Fo and 7 δq, 8 Fq the remembered
// outer branch's end and start; 9 δ0 the deformation at the last reversal;
// the integer word the branch parity σ.
//
// First call (both states 0): states 100, memory and forces 0, and then the
// step from there. A direction whose increment is exactly 0 is skipped, and
// state 100 starts the skeleton in the direction of the increment (±10), so
// that a first step ends on the skeleton.
#pragma once

#include "structure/hysteresis/spring_records.h"
#include "structure/model/ro_models.h"

namespace dyn {

// SHEAR_RULE_MOD_BILINEAR  Skeleton F = sign(δ) L S γ^0.7 up to γ1, then
// sign(δ) L R γ^0.47 (single-precision exponents); its stored tangent
// L 0.7 S γ^-0.3 or L 0.47 R γ^-0.53. A reversal sets up a loop from an
// equivalent stiffness and damping (SHEAR_RULE_POWER_STEP): the
// parallelogram of slopes Ku = 4 keq and K3 through the corners (δr, Fr) and
// (-δr, -Fr). On a line the force moves with the end-force routine's
// tangent x increment; a step that reverses or passes a line's end ends on
// the line it has reached, however many it crosses.
void SHEAR_RULE_MOD_BILINEAR(ShearSpringState& spring, const ElementData& element, const RoModel& model,
                             const double& member_length, Vec1<const double> du, Vec1<const double> d);

// SHEAR_RULE_POWER_STEP  Loop set-up of direction c at a reversal from the
// skeleton at corner (δr, Fr): with kr = keq(γ) and hr = heq(γ) in single
// precision, e = hr kr π δr² / |Ku δr - Fr|; the break δb = δr ∓ e (∓ by the
// direction of the state being left), Fb = Ku (δb - δr) + Fr, the target
// corner (-δr, -Fr), tangent Ku and state ∓21.
void SHEAR_RULE_POWER_STEP(const int& c, ShearSpringState& spring, const RoModel& model, const double& gamma,
                           const double& Ku, const double& dr, const double& Fr);

// SHEAR_RULE_MOD_RO  Skeleton F = sign(δ) A w (c1 - c2 w + c3 w² - c4 w³ +
// c5 w⁴), w = |δ|/L; Masing branches from a start point, twice the skeleton
// at half the excursion, force and tangent in single precision. The rule
// sets the force of every step itself.
void SHEAR_RULE_MOD_RO(ShearSpringState& spring, const ElementData& element, const RoModel& model,
                       const double& member_length, Vec1<const double> du, Vec1<const double> d);

}  // namespace dyn

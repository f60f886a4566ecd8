// structure/hysteresis/rc_slip.h, namespace dyn
// The asymmetric axial slip rules of the RC springs, driven by the element's
// axial relative increment whatever the spring's direction.
//
// Both rules, all by reference: k tangent; state (-1: first call, the words
// to their first values, k := K1, the force of the step from 0); K1, K2, K3;
// p4, p5 the fourth and fifth parameters (spring slots 5 and 6); dx in/out
// (a transition into a break point puts the deformation exactly on it,
// dx := point - delta; an unloading from yield drops it); Q force; delta
// the accumulated deformation before the step (read only); h1 to h4.
#pragma once

#include <cstdint>

namespace dyn {

// ASYM_COMP_SLIP_RULE  Rule 38 "非対称圧縮側一部スリップモデル": slides on the
// line K1 through the origin until the compression clearance Uslip (p4) is
// closed, is stiff (K2) in contact up to the compressive yield force Ny (p5),
// then K3; unloading from yield moves the contact point. h1 F0 and h2 D0 the
// contact point; h3 Fy (negative) and h4 Uy the yield point. States 0 slip,
// 1 contact, 2 compressive yield (any other state counts as 0).
void ASYM_COMP_SLIP_RULE(double& k, std::int32_t& state, const double& K1, const double& K2, const double& K3,
                         const double& p4, const double& p5, double& dx, double& Q, const double& delta,
                         double& h1, double& h2, double& h3, double& h4);

// ASYM_TENSION_SLIP_RULE  Rule 39 "非対称引張側スリップモデル": elastic (K1)
// between the compressive yield force Ny (p4) and the tensile slip force
// Nslip (p5, signed), slides on K3 beyond Nslip, yields onto K2 in
// compression; unloading from yield moves the slip point. h1 Fs and h2 Ds the
// slip point; h3 Fy and h4 Uy the yield point. States 0 slip in tension,
// 1 elastic, 2 compressive yield (any other state counts as 0).
void ASYM_TENSION_SLIP_RULE(double& k, std::int32_t& state, const double& K1, const double& K2, const double& K3,
                            const double& p4, const double& p5, double& dx, double& Q, const double& delta,
                            double& h1, double& h2, double& h3, double& h4);

}  // namespace dyn

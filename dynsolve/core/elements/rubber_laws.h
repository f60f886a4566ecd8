// dynsolve/core/elements/rubber_laws.h, namespace dyn
// Restoring-force laws of seismic-isolation rubber bearings whose properties
// depend on the shear strain reached (high-damping laminated rubber, device
// categories 11-20; lead-plug laminated rubber, 21-30). Each law acts on one
// shear spring of a multi-spring bearing (isolator_element.h). The strain-
// dependent properties come from the device tables of the isolation file
// (model/isolation_file.h): a device's rows form consecutive property
// groups, group g starting on row active_list(d, g) and holding
// entry_switch(d, start) rows; row e covers the strains up to its
// breakpoint entry_value(1, d, e) with the coefficients c1..c6 =
// entry_value(2..7, d, e).
#pragma once

#include <cstdint>

#include "dynsolve/core/model/isolation_file.h"

namespace dyn {

// π as the rubber laws take it (single precision 3.1415925).
inline constexpr double PI_RUBBER = static_cast<double>(3.1415925f);

// STRAIN_FUNCTION  c1 ≠ 0: c1 + c2 γ + c3 γ² + c4 γ³ + c5 γ⁴ + c6 γ⁵;
// c1 = 0: c2 γ^c3.
void STRAIN_FUNCTION(double& value, const double& gamma, const double& c1, const double& c2, const double& c3,
                     const double& c4, const double& c5, const double& c6);

// TABLE_INTERVAL  The row of group start s of device d whose breakpoint is
// the first >= gamma (beyond 0); when none is, the group's last row and
// beyond 1. A group length below 1 gives row s + m - 1 and beyond 1; the
// row is kept within the device's rows.
void TABLE_INTERVAL(int& row, const double& gamma, const int& s, const IsolationRecord& table, const int& d,
                    int& beyond);

// Family of the strain warnings: 1 high-damping, 2 lead-plug, 0 none.
// property_at  The value of property group g of device d at strain gamma
// (TABLE_INTERVAL, then STRAIN_FUNCTION). Beyond the last breakpoint the
// last row serves and, with a family, two lines go to the log: the family
// text and "      履歴が適切でない場合があります。" with label and γ (F12.4).
double property_at(const IsolationRecord& table, int d, int g, double gamma, int family, const char* label);

// RUBBER_BILINEAR_PARAMETERS  The modified bilinear rebuild of one spring
// at the amplitude x_max with the force F_max there.
// k1, k2, Qy        in/out  per-spring first and second stiffness and yield
//                           force; unchanged for other categories.
// Hr, D             in      total rubber thickness, bearing diameter.
// d                 in      device number (1..device count).
// Kd, Qd, ratio     in      lead-plug reference values and GK1 / GK2.
// sum_abs_cos, sum_cos2 in  Σ|cos θ| and Σcos²θ of the bearing's springs.
// High-damping: Keq = Geq π (D/2)² / Hr; u kept off 2u = π heq (at most 25
// steps of 2 %); K2 = (1 - u) Keq; K1 = (2u - (1 - u) π heq) Keq / |2u - π
// heq|, at most 10 K2; Qy = |u F_max K1 / (K1 - K2)|; per spring by Σcos²θ;
// k2 > k1 is logged and kept. Lead-plug: k2 = Ck Kd / Σcos²θ, k1 = ratio
// k2, Qy = k1 (Cq Qd / Σ|cos θ|) / (k1 - k2).
void RUBBER_BILINEAR_PARAMETERS(double& k1, double& k2, double& Qy, const IsolationRecord& table,
                                const double& Hr, const double& D, const int& d, const double& x_max,
                                const double& F_max, const double& Kd, const double& Qd, const double& ratio,
                                const double& sum_abs_cos, const double& sum_cos2);

// KIKUCHI_SHAPE_A  The shape parameter a of the Kikuchi loop: the root of
// 1 - e^(-2a) - β a = 0, β = (2u - π heq) / (2u), by Newton's method from a
// (10 < |a| < 20), 20 (|a| >= 20) or 80 (|a| <= 10); a step of at most
// 0.0001 ends the iteration unapplied; at most 100 steps are applied.
void KIKUCHI_SHAPE_A(double& a, const double& u, const double& heq);

}  // namespace dyn

// structure/elements/rubber_laws.h, namespace dyn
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

#include "structure/model/isolation_file.h"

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

// The loop record of one spring under the Kikuchi model.
struct KikuchiLoop {
    double xm = 0.0, Fm = 0.0;       // amplitude and force amplitude
    double a = 0.0, b = 0.0, c = 0.0;  // loop shape
    double force = 0.0, tangent = 0.0;
    double u = 0.0, n = 0.0;         // load-intercept ratio, skeleton exponent
    double a0 = 0.0;                 // a at the strain γ0
    double Fr = 0.0, xr = 0.0;       // reference point
    double u_loop = 0.0;             // loop scale u'
    double upper = 0.0;              // upper band force Fy+, also the secant target force Fb
    double lower = 0.0;              // lower band force Fy-, also the secant start force
    double g1 = 0.0, g2 = 0.0;       // strains γ1, γ2
    double Fr_prev = 0.0, xr_prev = 0.0;
    double x_off = 0.0;              // loop offset
    double xa = 0.0, Fa = 0.0;       // inner reversal point
    double xb = 0.0;                 // secant target deformation
};

// KIKUCHI_PARAMETERS  The shape parameters for the amplitude (xm, Fm): by
// the device's category (high-damping: c, γ0, γ1, γ2 from row 1, heq, u, n
// from groups 3-5, a by KIKUCHI_SHAPE_A up to γ0 and frozen beyond with b
// from heq; xm <= 0 is the first call, at γ0; lead-plug: γ1, γ2 from row 1,
// n 1, heq and u from Ck and Cq of groups 2, 3; categories 1-10: u of group
// 3 only; above 30 nothing).
void KIKUCHI_PARAMETERS(const IsolationRecord& table, const double& Hr, const double& D, const int& device,
                        const double& xm, const double& Fm, const double& Kd, const double& Qd,
                        const double& ratio, const double& sum_abs_cos, const double& sum_cos2, double& a,
                        double& b, double& c, double& u, double& n, double& a0, double& g1, double& g2);

// KIKUCHI_TANGENT  selector 1: tangent on the main loop; 2: on the loop
// offset by x_off; 3: force on the main loop (skeleton exponent 1). branch
// 1 the upper (loading) curve, 2 the lower. A main-loop tangent <= 0 is
// logged and returned as computed.
void KIKUCHI_TANGENT(const int& selector, const int& branch, double& result, const double& x, const double& xm,
                     const double& Fm, const double& a, const double& b, const double& c, const double& u,
                     const double& n, const double& Fr, const double& xr, const double& u_loop,
                     const double& x_off);

// KIKUCHI_SPRING_STEP  One step of one spring under the Kikuchi model: the
// bilinear start (states 0-2, k1, k2, Qy) until the strain passes γ2 while
// yielding or γ1 at a reversal, then the main loop (3 upper, 4 lower), its
// inner loops (5-8) and the secants between them (9, 10). On a loop curve
// the step's force is the curve's integral from the step's start (a
// reversing step on the curve it turns onto; the loop from γ2 itself when
// a yielding step passes it), a reversal from the bilinear start unloads
// the whole step on k1, and a step that passes a point where the law fixes
// the force (a yield, a return to a reference or to an inner loop's start,
// a secant's end) goes on along the branch taken there: a step ends on the
// law whatever its length.
// state    in/out  -1 starts the spring.
// du       in      deformation increment of the step.
// x_start  in      deformation at the step start.
void KIKUCHI_SPRING_STEP(int32_t& state, const double& k1, const double& k2, const double& Qy, const double& du,
                         const double& x_start, KikuchiLoop& r, const IsolationRecord& table, const double& Hr,
                         const double& D, const int& device, const double& Kd, const double& Qd,
                         const double& ratio, const double& sum_abs_cos, const double& sum_cos2);

}  // namespace dyn

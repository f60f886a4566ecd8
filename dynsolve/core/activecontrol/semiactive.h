// dynsolve/core/activecontrol/semiactive.h, namespace dyn
// Semi-active isolation with MR dampers: the desired force of every actuator
// of one controller by its control type number T (output feedback, or a
// reduced-velocity feedback whose control-mode gain is made non-linear by
// the FF, SR-beta or SR-alpha rule), realised through the actuator's MR
// damper (or passed on directly when T is negative).
#pragma once

#include <cstdint>

#include "dynsolve/core/activecontrol/control_tables.h"

namespace dyn {

// NONLINEAR_GAIN_LIMIT  The gain of a non-linear rule held to |x| <= limit,
// keeping the sign of x; |x| equal to the limit is kept.
double NONLINEAR_GAIN_LIMIT(const double& x, const double& limit);

// MR_DAMPER_FORCE  The force the MR damper of the parameters (C0, a0, a1,
// a2) gives for the desired force f when it may act (switch > 0), and the
// current it needs: the friction law a2 I² + a1 I + base, base = a0 +
// |C0 qv|, solved for I >= 0; otherwise (switch <= 0, an unreachable force)
// the zero-current force sign(f) base. a1 = a2 = 0 (a damper whose force
// ignores the current) gives sign(f) base with I = 0.
void MR_DAMPER_FORCE(const double& f, const double& base, const double& a1, const double& a2,
                     const int32_t& sw, double& command, double& current);

// MR_DAMPER_SWITCH  Switch of actuators 1..n of controller c: -1 when the
// desired force (slot 1 of SemiActiveState) along the actuator's dominant
// direction, with the sign of its end, and the node's velocity have the same
// sign (a damper cannot push along the motion), else +1. Single precision.
void MR_DAMPER_SWITCH(const int32_t& n, const int32_t& c, ActiveControlTables& t, Vec1<const double> vel);

// trans_beta  Force commands u(1..n_m) of semi-active controller c.
// qv       in   reduced velocities (1..L), all 0 when T <= 0.
// yd, yv   in   the controller's sensor displacements and velocities.
// u        out  commands.
// step     in   step number (1 captures the base gains).
// disp, vel in  nodal displacement and velocity vectors of the previous step.
// Writes slots 1, 2, 9, 10 of SemiActiveState, the control-mode column of
// StateGain for the non-linear rules, the switches and trace lines.
void trans_beta(const int32_t& c, ActiveControlTables& t, Vec1<const double> qv, Vec1<const double> yd,
                Vec1<const double> yv, Vec1<double> u, const int32_t& step, Vec1<const double> disp,
                Vec1<const double> vel);

}  // namespace dyn

// modelwork/control/velocity_damper.h, namespace mw
// The velocity-proportional (Maxwell) damper calculator: a one-mass frame
// of mass M and stiffness K in parallel with a spring Kd = N K in series
// with a dashpot c, swept over the damper value, with the damping ratio and
// period of the frame with the damper at each point.
#pragma once

#include <span>
#include <vector>

namespace mw {

// MODAL_MASS_AT_DRIFT  Scales the mode shape (3 slots per node, slot
// 3(k-1) + d - 1 for node k, direction d = 1..3) so the drift between the
// I-end and J-end nodes in direction d is 1, and returns the modal mass
// sum mass(k) shape(k, d)^2. status out: 0 done; 1 the two nodes move
// alike (no drift to scale by) or a node or the direction is out of range
// (shape and mass unchanged then).
double modal_mass_at_drift(std::span<double> shape, std::span<const double> mass, int i_node,
                           int j_node, int direction, int& status);

struct DamperSweepPoint {
    double value = 0;        // damper value x; the dashpot is c = x omega M
    double zeta = 0;         // damping ratio of the frame with the damper
    double period = 0;       // damped period 2 pi / (rho sqrt(1 - zeta^2)); 0 if none
    bool oscillates = true;  // false: three real roots, the frame creeps back
};

struct DamperSweep {
    std::vector<DamperSweepPoint> points;
    double h = 0;                   // the largest damping ratio of the oscillating
                                    // points (the first of equals)
    double cd = 0;                  // its dashpot coefficient
    double hd = 0;                  // its damper value
    double period_with_damper = 0;  // its period
    double longest = 0;             // over the oscillating points
    double shortest = 0;
    int overdamped = 0;             // points without an oscillating pair
};

// MAXWELL_DAMPER_SWEEP  n points from `initial` by `increment`. Per point the
// characteristic cubic M c s^3 + M Kd s^2 + (K + Kd) c s + K Kd = 0 gives
// one real root and a complex pair -zeta rho +- i rho sqrt(1 - zeta^2); a
// point with three real roots has no period and is counted in overdamped
// (its zeta is 1, its period 0). A damper value of 0 leaves the frame alone
// (zeta 0, the frame's own period). status out: 0 swept; 1 M, K or omega not
// positive, N negative or n below 1.
DamperSweep maxwell_damper_sweep(double M, double K, double omega, double N, int n,
                                 double initial, double increment, int& status);

} // namespace mw

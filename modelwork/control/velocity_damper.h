// modelwork/control/velocity_damper.h, namespace mw
// The velocity-proportional (Maxwell) damper calculator: a one-mass frame
// of mass M and stiffness K in parallel with a spring Kd = N K in series
// with a dashpot c, swept over the damper value, with the damping ratio and
// period of the frame with the damper at each point.
#pragma once

#include <span>
#include <string>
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
// The same with the drift taken in the device's direction and scaled to
// `drift` (the devices' count), the modal mass summed in the frame's.
double modal_mass_at_drift(std::span<double> shape, std::span<const double> mass, int i_node, int j_node,
                           int device_direction, int frame_direction, double drift, int& status);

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

// The per-device values of the design from a mode: the whole Maxwell spring
// N K and the optimum dashpot Cd shared among D concentrated devices, or,
// over several stories, weighted by r = G / (D + G) over G distributed ones;
// a brace of stiffness Kb (0: rigid) in series takes its part of the spring.
struct DamperDeviceInput {
    double N = 0, K = 0, cd = 0;
    int concentrated = 1;   // D
    int distributed = 0;    // G
    bool several_stories = false;
    double brace = 0;       // Kb
};
struct DamperDevice {
    double stiffness = 0;  // the device's own spring
    double cd = 0;         // its dashpot
};
// DAMPER_PER_DEVICE  status out: 0 done; 1 a count not positive (D, or G
// over several stories); 2 the spring comes out not positive or unbounded
// (the brace not stiffer than the device's share).
DamperDevice damper_per_device(const DamperDeviceInput& in, int& status);

// WRITE_DAMPER_SWEEP_CSV  The sweep as CSV text (CP932):
//   "速度比例型制振装置の骨組減衰定数計算"
//   "No.ステップ,TMDの減衰定数hd,骨組の減衰定数hf,固有周期比T"
//   per point i = 1 .. n: i (I10), ",", the damper value, ",", the damping
//   ratio, ",", the period (F16.6 each); a point without an oscillating
//   pair shows its ratio 1 and period 0.
// path: trailing blanks ignored. status out 0 written; 1 the file cannot be
// written (an old file stays as it was).
void WRITE_DAMPER_SWEEP_CSV(const std::string& path, const DamperSweep& sweep, int& status);

// AXIS_FLOOR  The lower end of a graph axis of step s below v: (k - 1) s
// for the first k = 1 .. 999 with k s not below v, 0 when that is not
// positive, 1000 s when no such k; 0 for v or s not positive.
void AXIS_FLOOR(const double& value, const double& step, double& result);

} // namespace mw

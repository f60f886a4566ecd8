// modelwork/control/connected_damper.h, namespace mw
// The connecting damper between two neighbouring structures, each reduced
// to one mass on one spring (main m1, k1; sub m2, k2), joined by a spring
// k0 in parallel with a dashpot c0, the ground moving under both. The
// response curves of both masses pass through fixed points whose
// frequencies and heights do not depend on c0: k0 makes a chosen pair of
// them equally high, c0 is the optimum at those points (fixed-point method).
#pragma once

namespace mw {

struct ConnectedModel {
    double m1 = 0, k1 = 0;  // main structure
    double m2 = 0, k2 = 0;  // sub structure
};

// pair: 1 P1 and Q1, 2 P2 and Q1, 3 P2 and Q2.
// disturbance: 1 ground displacement, 2 ground velocity, 3 ground acceleration.
// choice: 1 the first point's damping, 2 the second's, 3 their mean.

struct ConnectionFixedPoints {
    double P1 = 0, Q1 = 0, T1 = 0;        // main curve; T1 = sqrt(k2/m2)
    double P2 = 0, Q2 = 0, T2 = 0;        // sub curve; T2 = sqrt(k1/m1)
    double X1P1 = 0, X1Q1 = 0, X1T1 = 0;  // heights |w^r M / (K - w^2 M)|
    double X2P2 = 0, X2Q2 = 0, X2T2 = 0;
};

// OPTIMUM_CONNECTION_STIFFNESS  k0 for pair 2 or 3 (pair 1 by
// connection_stiffness_p1q1). P2-Q1 under ground displacement or velocity is
// iterated: iterations out is the count of evaluations (0 when none ran),
// not_converged out 1 when it stopped at 100. status out: 0 done; 2 the pair
// or disturbance out of range; 3 a step met no real fixed point or equal
// fixed points (no k0 to take).
double optimum_connection_stiffness(const ConnectedModel& s, int pair, int disturbance,
                                    int& iterations, int& not_converged, int& status);

// The closed form of k0 for the pair P1-Q1.
double connection_stiffness_p1q1(const ConnectedModel& s, int disturbance);

// CONNECTION_FIXED_POINTS  status out: 0 done; 3 a curve has no real
// fixed points for this k0 (a negative discriminant).
ConnectionFixedPoints connection_fixed_points(const ConnectedModel& s, int disturbance, double k0,
                                              int& status);

// The squared optimum damping coefficient at the fixed point of frequency w
// on the main (main = true) or sub structure's curve; status out 0, or 4
// when the quadratic for c^2 has no positive root (no real optimum).
double optimum_damping_at(const ConnectedModel& s, int disturbance, double k0, double w, bool main,
                          int& status);

struct ConnectedDesign {
    double mu = 0, kappa = 0;
    double k0 = 0;
    ConnectionFixedPoints points;
    double c01 = 0, c02 = 0, c0 = 0;
    bool c01_found = false;    // false: no real optimum at that point (0 shown)
    bool c02_found = false;
    double damping_ratio = 0;  // c0 / (2 sqrt(k2 m2))
    int iterations = 0;
    int not_converged = 0;     // the k0 iteration stopped at its limit
};

// The whole design as the dialog runs it: k0, the fixed points, the damping
// at the pair's two fixed points (P1 and Q1, P2 and Q1; for the third
// pair P2 and T2, the two its k0 equalises; T2 = sqrt(k1/m1) is a fixed
// point of the sub structure's curve as well) and the
// adopted c0. status out: 0 designed; 1 a mass or stiffness not positive;
// 2 pair, disturbance or choice outside 1..3; 3 no real fixed points;
// 4 no real optimum damping at a point the choice needs (a point the
// choice does not need may lack one: its flag says so). On a non-zero status nothing in the result is
// to be used; no value is ever infinite or not a number.
ConnectedDesign design_connection(const ConnectedModel& s, int pair, int disturbance, int choice,
                                  int& status);

} // namespace mw

// modelwork/control/hysteretic_damper.h, namespace mw
// The steady-state response estimate of a frame mode with bilinear
// hysteretic dampers, by equivalent linearisation: beyond yield a device
// acts through its secant stiffness and the damping of its hysteresis
// loop. Three families of curves per trial: the skeleton (equivalent
// period against amplitude), the amplitude at resonance against the
// disturbance amplitude, and the total damping ratio against the same.
#pragma once

#include <string>
#include <vector>

namespace mw {

struct HystereticInput {
    // The frame and devices, from the damper calculator.
    double T = 0;          // frame period (s)
    double beta = 0;       // device stiffness ratio of one device
    double dm = 0;         // member displacement at device yield (cm)
    double h = 0;          // frame damping ratio
    double rho = 1;        // displacement ratio (member / display node)
    double J = 0;          // Kd / Ka
    bool stud_column = false;
    bool rigid_auxiliary = false;
    double xi_p = 1, xi_u = 1;
    double alpha_ratio = 1;  // alpha-p / alpha-u
    int devices = 1;         // 0 counts as 1
    // The sweeps.
    int n = 200;             // displacement steps
    double dx = 0.03;        // displacement increment (cm)
    double x_max = 5;        // largest displacement (cm)
    int m = 300;             // acceleration steps
    double da = 1;           // acceleration increment (gal)
    // Trials: 0 none (one curve), 1 beta, 2 yield displacement.
    int trial = 0;
    int trials = 0;
    double trial_initial = 0, trial_increment = 0;
};

struct HystereticCurve {
    std::vector<double> period, skeleton_u;          // skeleton
    std::vector<double> accel, damping, response_u;  // disturbance and damping
};

struct HystereticCurves {
    std::vector<HystereticCurve> curves;
    double max_period = 0, max_skeleton_u = 0;
    double max_accel = 0, max_damping = 0, max_response_u = 0;
};

// HYSTERETIC_RESPONSE_CURVES  status out: 0 computed; 1 the frame or the
// sweep cannot be swept (T, dx, x_max, da, rho or the yield displacement not
// positive, n or m below 1, J, xi or the stiffness sum negative); 2 trials
// outside 1..5 with a trial parameter. No value is infinite.
HystereticCurves hysteretic_response_curves(const HystereticInput& in, int& status);

// WRITE_HYSTERETIC_CSV  The curves as CSV text (CP932) in three sections,
// skeleton, disturbance, damping, each:
//   its title ("骨組骨格曲線", "周期外乱と最大応答", "減衰定数と最大応答");
//   "No.ステップ," then five curve names, each followed by ",変位(cm),"
//   (always all five), then the curve count (I5);
//   rows i = 1 .. the largest point count of the section: i (I10), then per
//   curve "," x "," u (F16.6 each); a curve with fewer points shows 0.
// path: trailing blanks ignored. status out 0 written; 1 the file cannot be
// written (an old file stays as it was).
void WRITE_HYSTERETIC_CSV(const std::string& path, const HystereticCurves& curves, int& status);

} // namespace mw

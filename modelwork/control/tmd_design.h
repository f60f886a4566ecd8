// modelwork/control/tmd_design.h, namespace mw
// The tuned mass damper design: the closed-form tuning of a single damper
// (TMD) or of N equal dampers spread over a bandwidth (MTMD), and the
// frequency response of the target mode's frame with its damper(s) under
// harmonic excitation over a range of periods. Plain code: the design
// dialog takes its values from here.
#pragma once

#include <vector>

namespace mw {

// Kinds of excitation the single-damper tuning is optimised for.
enum class TmdExcitation {
    harmonic_force = 0,    // "調和外力振動" (and any unknown index)
    harmonic_ground = 1,   // "調和地震振動"
    free_vibration = 2,    // "自由振動"
    self_excited = 3,      // "自励振動"
    random_stationary = 4  // "定常不規則強制振動"
};

struct TmdDesignInput {
    int selection = 0;          // 0 a single TMD, otherwise an MTMD
    int excitation = 0;         // TmdExcitation index; beyond 4 as 0
    int dampers = 1;            // N, MTMD only
    double mu = 0.01;           // mass ratio (of one damper, for an MTMD)
    double bandwidth = 0;       // B, MTMD; not positive: take Bc
    double tuning = 0;          // f; 0: from the excitation type (TMD)
    double modal_mass = 0;      // M
    double omega = 0;           // target circular frequency
};

struct TmdDesignResult {
    double tuning = 0;                 // f
    double damper_damping = 0;         // TMD: the optimum; MTMD: untouched (0)
    double optimum_damping = 0;        // zeta
    double effective_damping = 0;
    double bandwidth = 0;              // B used (MTMD)
    double bc = 0, br = 0;             // MTMD: Bc and B - Bc
    double spacing_rule_damping = 0;   // MTMD: 0.551 s
    double damper_mass = 0;            // m
    double total_mass = 0;
    double total_weight = 0;           // 980 x total mass
    double spring = 0;                 // k
};

// TMD_DESIGN  status out: 0 designed; 1 mass ratio, modal mass or target
// frequency not positive; 2 an MTMD of fewer than 2 dampers (the spacing
// of the dampers' frequencies would be unbounded: a single damper is
// designed as a TMD). On a non-zero status the result is all zero.
TmdDesignResult tmd_design(const TmdDesignInput& in, int& status);

// The frequency response over a period range: periods[i], i = 0 .. n-1,
// are start + i (end - start) / n, periods[n] = end; rows[r][i] the
// amplitude |H| x amplitude at point i, row 0 the frame, rows 1.. the
// dampers. finite is false when any response is not finite (a vanishing
// determinant: an undamped damper exactly at resonance); those values are
// set to 0 so no table or file receives an infinite value.
struct FrequencyResponse {
    std::vector<double> periods;
    std::vector<std::vector<double>> rows;
    bool finite = true;
};

// TMD_FREQUENCY_RESPONSE  The frame (mass M, stiffness K, undamped) with one
// damper (mass m, stiffness k, dashpot c). Row 1 is the damper's own
// displacement. status out: 0 computed; 1 n below 1 or start not below end
// or start not positive.
FrequencyResponse tmd_frequency_response(int n, double start, double end, double M, double m,
                                         double c, double K, double k, double amplitude,
                                         int& status);

// MTMD_FREQUENCY_RESPONSE  The frame (modal mass M, frequency omega, damping
// ratio frame_zeta) with N equal dampers of mass m and damping ratio
// damper_zeta, tuned from omega (1 - B/2) to omega (1 + B/2). Rows 1..N are
// the dampers' displacements relative to the frame. status out: 0 computed;
// 1 the range as above; 2 N below 1 or B not positive (no spread to take).
FrequencyResponse mtmd_frequency_response(int N, int n, double start, double end, double M,
                                          double m, double frame_zeta, double damper_zeta,
                                          double omega, double B, double amplitude, int& status);

// The natural circular frequency of MTMD damper j (0 .. N-1).
double mtmd_damper_omega(int N, int j, double omega, double B);

} // namespace mw

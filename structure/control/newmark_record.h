// structure/control/newmark_record.h, namespace dyn
// Newmark_P: the time integration of a dynamic run. SET_NEWMARK_P fills it
// once per set-up from the control data and derives the constants; the
// Rayleigh damping step later replaces the four damping ratios alf1_1 ..
// alf2_2 with the damping coefficients; the step loop reads it at every step.
#pragma once

#include <cstdint>

namespace dyn {

struct NewmarkRecord {
    double t_total = 0.0;              // t1 + t2 [s]
    double t1 = 0.0;                   // static loading stage [s]
    double t2 = 0.0;                   // dynamic stage [s]
    std::int32_t nn_step = 0;          // the last step, at t1 + t2: casehub::run_step_count
    std::int32_t first_dynamic_step = 0;  // t1 / dt + 1, truncated
    std::int32_t n_damp_type = 0;      // 1 mass, 2 stiffness, 3 Rayleigh, 4 table
    std::int32_t n_damp_1 = 0;
    std::int32_t n_damp_2 = 0;
    double alf1_1 = 0.0, alf1_2 = 0.0; // segment 1 (up to t1)
    double alf2_1 = 0.0, alf2_2 = 0.0; // segment 2 (from t1)
    double dt = 0.0;                   // [s]
    double dt2 = 0.0;                  // dt * dt
    double beta = 0.0;
    double delta = 0.0;                // Newmark gamma: 0.6f when beta > 0.3f, else 0.5
    double delta_dt = 0.0;             // delta * dt
    double beta_dt2 = 0.0;             // (dt * beta) * dt
    double one_minus_delta_dt = 0.0;   // (1 - delta) * dt
    double half_minus_beta_dt2 = 0.0;  // ((0.5 - beta) * dt) * dt
    double half_dt2 = 0.0;             // (0.5 * dt) * dt
    double eps_v = 0.0;                // convergence tolerance of the iteration
    std::int32_t iroop = 0;            // iteration limit
    double gumma = 0.0;                // relaxation weight of the trial state

    void reset() { *this = NewmarkRecord{}; }
    bool operator==(const NewmarkRecord&) const = default;
};
// Newmark_P, the driver's instance, is declared in structure/globals.h.

// SET_NEWMARK_P  Stores the values, derives delta and the products (their
// grouping fixes the last bit), the two step counts (truncated toward zero;
// a count beyond 32 bits is held at the largest 32-bit value) and echoes
// everything on the message log under " 構造体：Newmark_P ". All arguments in
// except newmark.
void SET_NEWMARK_P(NewmarkRecord& newmark, const double& t1, const double& t2, const double& first1,
                   const double& first2, const double& second1, const double& second2, const double& dt,
                   const double& beta, const double& eps_v, const int& iroop, const double& gumma,
                   const int& n_damp_type, const int& n_damp_1, const int& n_damp_2);

}  // namespace dyn

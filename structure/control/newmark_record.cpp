/*
 * Stores the time-integration input in a NewmarkRecord, derives the factors and step counts from
 * it, then echoes them on the message log. The order of statements matters: delta is chosen from
 * beta, and the products are built from delta. dt is a divisor here and must be positive.
 */
#include "structure/control/newmark_record.h"

#include <cmath>
#include <limits>

#include "casehub/dcalcl.h"
#include "structure/casefiles/message_log.h"
#include "platform/num/convert.h"

namespace dyn {

NewmarkRecord Newmark_P;

namespace {

}  // namespace

void SET_NEWMARK_P(NewmarkRecord& newmark, const double& t1, const double& t2, const double& first1,
                   const double& first2, const double& second1, const double& second2, const double& dt,
                   const double& beta, const double& eps_v, const int& iroop, const double& gumma,
                   const int& n_damp_type, const int& n_damp_1, const int& n_damp_2)
{
    NewmarkRecord& n = newmark;
    n.t1 = t1;
    n.t2 = t2;
    n.t_total = t1 + t2;
    // These four hold damping ratios only until the Rayleigh damping step overwrites them with
    // coefficients. Calling SET_NEWMARK_P again on the same record puts ratios back, so that step
    // has to be repeated.
    n.alf1_1 = first1;
    n.alf1_2 = first2;
    n.alf2_1 = second1;
    n.alf2_2 = second2;
    n.dt = dt;
    n.beta = beta;
    n.eps_v = eps_v;
    n.iroop = iroop;
    n.gumma = gumma;
    n.n_damp_type = n_damp_type;
    n.n_damp_1 = n_damp_1;
    n.n_damp_2 = n_damp_2;

    // 0.3 and 0.6 are the single-precision values widened: a beta of exactly
    // 0.3 as a double lies below the limit and keeps delta 0.5.
    n.delta = n.beta > static_cast<double>(0.3f) ? static_cast<double>(0.6f) : 0.5;
    n.dt2 = n.dt * n.dt;
    // With beta 0.25 and dt 0.01, delta is 0.5, delta_dt 0.005, beta_dt2 2.5e-5 and half_dt2 5e-5.
    n.delta_dt = n.delta * n.dt;
    n.beta_dt2 = (n.dt * n.beta) * n.dt;
    n.one_minus_delta_dt = (1.0 - n.delta) * n.dt;
    n.half_minus_beta_dt2 = ((0.5 - n.beta) * n.dt) * n.dt;
    n.half_dt2 = (0.5 * n.dt) * n.dt;

    // For t1 = 1.0 and dt = 0.01 this is 101, the step after the 100 static ones; without a static
    // stage (t1 = 0) it is 1.
    n.first_dynamic_step = num::saturating_int32(n.t1 / n.dt + 1.0);
    n.nn_step = casehub::run_step_count(n.t1, n.t2, n.dt);

    log_section(" 構造体：Newmark_P ");
    log_echo(n.t1, "=  t1");
    log_echo(n.t2, "=  t2");
    log_echo(n.t_total, "=  t1 + t2");
    log_echo(n.first_dynamic_step, "=  t1/dt + 1");
    log_echo(n.nn_step, "=  (t1 + t2)/dt");
    log_echo(n.n_damp_type, "=  n_damp_type");
    log_echo(n.n_damp_1, "=  n_damp_1");
    log_echo(n.n_damp_2, "=  n_damp_2");
    // The log labels the four alf members bet1_1 to bet2_2.
    log_echo(n.alf1_1, "=  bet1_1");
    log_echo(n.alf1_2, "=  bet1_2");
    log_echo(n.alf2_1, "=  bet2_1");
    log_echo(n.alf2_2, "=  bet2_2");
    log_echo(n.dt, "=  dt");
    log_echo(n.beta, "=  beta");
    log_echo(n.delta, "=  delta");
    log_echo(n.eps_v, "=  eps_v");
    log_echo(n.iroop, "=  iroop");
    log_echo(n.gumma, "=  gumma");
    log_echo(n.dt2, "=  dt*dt");
    log_echo(n.delta_dt, "=  delta*dt");
    log_echo(n.beta_dt2, "=  beta*dt*dt");
    log_echo(n.one_minus_delta_dt, "=  (1. - delta)*dt");
    log_echo(n.half_minus_beta_dt2, "=  (0.5- beta )*dt*dt");
    log_echo(n.half_dt2, "=  0.5*dt*dt");
}

}  // namespace dyn

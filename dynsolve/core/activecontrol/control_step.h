// dynsolve/core/activecontrol/control_step.h, namespace dyn
// The control forces of a time step: for every controller the delay slot
// advances, the sensors are sampled from the previous step's response, the
// law gives one command per actuator, the command passes the controller's
// delay, is switched off after its power-loss time, clipped to each
// actuator's limit force, and added along the actuator's direction to the
// load vector (+ at the i end, - at the j end). The forces enter the load,
// never the stiffness.
#pragma once

#include <cstdint>
#include <functional>

#include "dynsolve/core/activecontrol/control_tables.h"

namespace dyn {

// The slot a controller's delay ring uses in this step: 0 without delay,
// otherwise 1, 2, ..., N, 1, 2, ... (1 in every step when N <= 1).
int32_t ADVANCE_DELAY_SLOT(const int32_t& delay_type, const int32_t& N, int32_t& slot);

// CONTROL_DELAY  The force of one actuator from its command u: a pure delay
// of N steps. Delay type 0 or N = 0: the command itself. Type 2 (step):
// the force changes only in steps whose slot is 1, to the command of N steps
// earlier, and is held between. Any other type (continuous): the command of
// N steps earlier in every step. Both reduced-order model types delay alike.
// ring(1..N) is the actuator's delay ring; force keeps its value between
// changes. The ring starts at 0, so the first N steps deliver 0.
void CONTROL_DELAY(const int32_t& delay_type, const int32_t& N, const int32_t& slot, const double& u,
                   double& force, const std::function<double&(int32_t)>& ring);

// LIMIT_CONTROL_FORCE  Power loss and limit of one actuator's force:
// 0 once t exceeds a non-zero power-loss time; otherwise held to
// |F| <= limit when the limit is not 0.
double LIMIT_CONTROL_FORCE(const double& F, const double& limit, const double& power_loss, const double& t);

// ACTIVE_CONTROL_FORCES  Once per step, before the solution.
// disp, vel  in      response of the previous step (one per unknown).
// load       in/out  load vector of the step, increased by the forces.
// time       in      step number × dt; step in: step number.
// Writes the delay slots, SensorDisp/SensorVel, DelayBuffer, ControlForce
// and one report line per controller.
void ACTIVE_CONTROL_FORCES(const ActiveControlCounts& n, ActiveControlTables& t, Vec1<const double> disp,
                           Vec1<const double> vel, Vec1<double> load, const double& time, const int32_t& step);

// RESET_CONTROL_STATE  Sensor readings, delay ring and delay slots to 0.
void RESET_CONTROL_STATE(const ActiveControlCounts& n, ActiveControlTables& t);

// WRITE_CONTROL_OUTPUT  One unformatted record of 4-byte reals per
// requested file, controller after controller, actuator after actuator:
// unit_forces (when on_forces is 1) the forces of the step, unit_elong
// (when on_elong is 1) each actuator's elongation along its direction from
// disp. Nothing when result_code is not 0 (a failed step, or a step the
// output interval does not store) or NC is 0.
void WRITE_CONTROL_OUTPUT(const ActiveControlCounts& n, const ActiveControlTables& t, Vec1<const double> disp,
                          const int32_t& on_forces, const int32_t& unit_forces, const int32_t& on_elong,
                          const int32_t& unit_elong, const int32_t& result_code);

}  // namespace dyn

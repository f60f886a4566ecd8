/*
 * Defines the single shared instances of the driver's state and energy sums, both starting from
 * their member defaults.
 */
#include "dynsolve/core/driver/driver_state.h"

namespace dyn {

DriverState Driver;
EnergyRecord ENERGY_RECORD;

}  // namespace dyn

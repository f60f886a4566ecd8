/*
 * Defines the one record that the driver's named references bind to.
 */
#include "dynsolve/core/driver/run_record.h"

namespace dyn {

DynamicRunRecord Dynamic_run;

}  // namespace dyn

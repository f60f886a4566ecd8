// dynsolve/core/activecontrol/brace_transfer.h, namespace dyn
// Active braces (controller kind 3): the braces of one group form a line
// through the storeys, the braces of one storey a layer (equal group and
// serial numbers). With the control-force independent method (method 1)
// part of each brace's command passes on to the next layer of its group,
// weighted by the direction cosine between the two braces.
#pragma once

#include <cstdint>

#include "dynsolve/core/activecontrol/control_tables.h"

namespace dyn {

// SETUP_BRACE_GROUPS
// mode     in      0: clears row 5 of BraceGroups of the brace controllers,
//                  sets each controller's max_group and returns maxsame
//                  (largest row-4 layer count, at least 1) and max_group
//                  (at least 1) in n, for the allocation of the lists.
//                  1: builds BraceLayerList, BraceTransferCoef and row 5,
//                  and logs them.
// n        in/out  counts; mode 0 writes maxsame and max_group.
// t        in/out  the controller tables (lists allocated with n.maxsame
//                  before mode 1).
// status   out     0 done; 1 a layer count of row 4 is negative, above
//                  nact or differs from the number of braces of its layer
//                  (the log names controller and actuator); the lists are
//                  then not to be used.
void SETUP_BRACE_GROUPS(const int32_t& mode, ActiveControlCounts& n, ActiveControlTables& t,
                        int32_t& status);

// BRACE_FORCE_TRANSFER  u(1..n_m) of controller c changed in place: for the
// positions in control order, the command of the brace at that position,
// divided by its next-layer count, is added times the coefficient to each
// receiver. A receiver later in the order passes on its increased command.
void BRACE_FORCE_TRANSFER(const int32_t& c, const int32_t& n_m, const ActiveControlTables& t,
                          Vec1<double> u);

}  // namespace dyn

// consolesolvers/common/nodal_response.h, namespace con
// The node records of the dynamic result files: per written step, one
// unformatted record of three 32-bit reals (x, y, z in global axes) per node,
// in node order, to "disp_d", "vel_d", "acc_d" and "absa_d".
#pragma once

#include <array>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/model.h"
#include "consolesolvers/common/records.h"
#include "platform/num/array.h"

namespace con {

// NODAL_RESPONSE_RECORDS_CON  Writes the displacement, velocity and
// relative acceleration of every node, and the relative acceleration plus
// the ground acceleration ag (x, y, up-down), to the open files among kinds
// 38, 46, 45 and 48 of `units`; nothing when skip is not 0.
void NODAL_RESPONSE_RECORDS_CON(const Array1<NodeData>& nodes, const int& n_point,
                                const ParameterRecord& parameter, Vec1<const double> d,
                                Vec1<const double> v, Vec1<const double> a,
                                const std::vector<double>& local_systems, const ResultUnits& units,
                                const std::array<double, 3>& ag, const int& skip);

}  // namespace con
